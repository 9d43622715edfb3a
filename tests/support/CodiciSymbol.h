// What a report still shows of the Symbol font's codes once the suite's own
// RTF reader has read it: the symbol runs (the Unicode text the symbol writer
// puts in the "Times New Roman" font, and any run in the "Symbol" font) must
// hold the signs themselves, never a Western character standing for a code of
// the font ("£" for less or equal, "³" for greater or equal, "Æ" for the
// diameter). Plain text runs are not looked at: "è" and "cm³" are text there.
#pragma once

#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextFragment>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/Canvas.h"
#include "foundation/gui/RtfReader.h"

namespace suite::test {

/// Each symbol run of the document that still holds a code of the font as a
/// Western character, as "font: text".
inline std::vector<std::string> CodiciSymbolRimasti(const QTextDocument& documento) {
    std::vector<std::string> r;
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QStringList famiglie = f.charFormat().fontFamilies().toStringList();
            const QString famiglia = famiglie.isEmpty() ? QString() : famiglie.front();
            if (famiglia != "Times New Roman" && famiglia != "Symbol") continue;
            for (const QChar c : f.text()) {
                const char16_t u = c.unicode();
                if (u < 0xA1 || u > 0xFE) continue;
                if (CarattereSymbol(static_cast<unsigned char>(u)) == u) continue;  // degree, plus-minus
                r.push_back((famiglia + ": " + f.text()).toStdString());
                break;
            }
        }
    return r;
}

/// The same for a report file, read as the preview reads it.
inline std::vector<std::string> CodiciSymbolRimasti(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    QTextDocument documento;
    ReadRtf(s.str(), documento);
    return CodiciSymbolRimasti(documento);
}

}  // namespace suite::test
