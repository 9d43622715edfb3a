// Where a calculation report goes besides the preview: the word processor
// (a file in the user's documents folder, or the home folder, opened with the
// desktop's program for it) and an export under a name the user chooses.
#pragma once

#include <string>

class QWidget;

namespace suite {

/// The save dialog of an RTF report proposing `proposto`, with the filter
/// text already looked up; empty when cancelled.
std::string ChiediFileRelazioneRTF(QWidget* genitore, const std::string& filtro, const std::string& proposto);
/// The user's documents folder by its absolute name, with a trailing
/// separator; the home folder when the desktop has no documents folder.
std::string CartellaDocumentiUtente();
/// Opens a document with the desktop's program for it; false when nothing
/// could open it.
bool ApriDocumentoDesktop(const std::string& file);

}  // namespace suite
