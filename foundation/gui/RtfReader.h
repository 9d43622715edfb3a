// Our stand-in for the rich-text control's RTF loading: a reader for the RTF
// that the suite's writer emits (paragraph and character formatting, fonts,
// colours, tables with header rows, Symbol-font fields, page breaks and
// hexadecimal pictures) into a QTextDocument. It is not a reader of arbitrary
// RTF: what the writer never emits (page headers and footers, lists, objects,
// metafiles) is skipped.
#pragma once

#include <string>
#include <string_view>

#include "foundation/Canvas.h"  // CarattereSymbol

class QTextDocument;
class QTextEdit;

namespace suite {

/// Replaces the content of `document` with the RTF `rtf` (bytes as on disk).
void ReadRtf(std::string_view rtf, QTextDocument& document);

/// Loads the file into the control: as formatted text when it is RTF, as plain
/// Windows-1252 text otherwise. Throws ErroreIO when the file cannot be read;
/// the control is then left as it was.
void CaricaTestoRTF(QTextEdit& controllo, const std::string& nomeFile);

}  // namespace suite
