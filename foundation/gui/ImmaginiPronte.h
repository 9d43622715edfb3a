// Tool-button pictures drawn from SVG files once at build time (the build step
// foundation/gui/genera/ImmaginiPulsanti.cpp writes a table of them per
// program), so that a program's start parses no SVG.
#pragma once

#include <QImage>

namespace suite {

/// A picture drawn at build time: the file name without ".svg" and its
/// lato x lato pixels, in its own and in its greyed look (ARGB32
/// premultiplied, the format a pixmap keeps).
struct ImmaginePronta {
    const char* nome;
    const unsigned char* pixel;
    const unsigned char* grigi;
};

/// The picture of `tabella` (up to an entry with no name) named `nome`, in the
/// look asked for, reading the table's own constant pixels; a null image when
/// there is none.
inline QImage ImmagineDaTabella(const ImmaginePronta* tabella, int lato, const char* nome, bool grigia) {
    for (const ImmaginePronta* i = tabella; i->nome; ++i)
        if (qstrcmp(i->nome, nome) == 0)
            return QImage(grigia ? i->grigi : i->pixel, lato, lato, lato * 4, QImage::Format_ARGB32_Premultiplied);
    return {};
}

}  // namespace suite
