// A modal dialog run from whichever window the user is in. A dialog belongs
// to the program's main window, so when it closes the desktop hands the
// activation to the main window: a dialog opened from another window (the
// results window's report dialog) left the user looking at the main window.
#pragma once

class QDialog;

namespace suite {

/// Runs `dialog` modally (QDialog::exec), standing over the window that was
/// active when it opened, and, when it closes, gives the activation back to
/// that window, raised over the others. A window the dialog showed or brought
/// forward meanwhile (a report preview) is what the user asked for: it comes
/// in front of that window and is the active one. Returns the dialog's result.
int RunModal(QDialog& dialog);

}  // namespace suite
