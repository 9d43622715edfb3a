// A project's file dialog as every program runs it: where it opens, and what a
// save may replace. The programs' writers find a file without regard to letter
// case, so "FLAT.WLB" typed where "flat.WLB" lies replaces "flat.WLB", a file
// the dialog itself, comparing exact names, never asked about.
#pragma once

#include <string>

class QFileDialog;

namespace suite {

/// Runs `dialogo` (filters, mode and suffix set by the caller) opened in
/// `cartella` with `nome` proposed, and returns the file chosen; "" when the
/// user cancels. In save mode a name that matches an existing file only
/// without regard to letter case is asked about by that file's own name (the
/// dialog asks about an exact name itself): Yes returns that file's name, the
/// one the writer will replace, so the program saves and shows that name; No
/// opens the dialog again. A name that is a folder's, whatever its case, is
/// said to be one, and the dialog opens again.
std::string RunFileDialog(QFileDialog& dialogo, const std::string& cartella, const std::string& nome);

}  // namespace suite
