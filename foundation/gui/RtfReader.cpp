#include "foundation/gui/RtfReader.h"

#include <QHash>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextTable>
#include <QUrl>

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <new>
#include <optional>
#include <vector>

#include "foundation/CodePage.h"
#include "foundation/TxtFls.h"
#include "platform/Cartelle.h"

namespace suite {

namespace {

// Twips (1/1440 inch) to the document's pixels (1/96 inch).
qreal Pixel(int twips) { return twips / 15.0; }

enum class Destinazione { Testo, Salta, Font, Colori, Istruzione, Immagine };

struct Carattere {
    int font = -1;
    int mezziPunti = 24;
    bool grassetto = false, corsivo = false, sottolineato = false, barrato = false;
    int colore = 0;
    int verticale = 0;  // 1 superscript, -1 subscript
    bool operator==(const Carattere&) const = default;
};

struct Paragrafo {
    int allineamento = 0;  // 0 left, 1 centre, 2 right, 3 justified
    int sinistra = 0, destra = 0, primaRiga = 0, prima = 0, dopo = 0;
    int interlinea = 0;
    bool multiplo = false;
    bool inTabella = false;
};

struct Stato {
    Carattere c;
    Paragrafo p;
    Destinazione dest = Destinazione::Testo;
    int uc = 1;
    int campo = -1;        // index of the field this group opened, -1 if none
    bool immagine = false; // this group opened the picture
};

struct Font {
    QString nome;
    QStringList sostituti;  // stand-ins of the family class when the named font is missing
    bool symbol = false;
    bool fisso = false;
};

struct Pezzo {
    QString testo;
    int formato = 0;      // index into the reader's char formats
    int immagine = -1;    // index into the reader's images, -1 for text
};

struct ParagrafoLetto {
    Paragrafo p;
    bool interruzione = false;  // page break before it
    std::vector<Pezzo> pezzi;
};

struct Cella {
    std::vector<ParagrafoLetto> paragrafi;
};

struct Campo {
    std::string istruzione;
    Carattere c;
};

struct Immagine {
    std::string esadecimale;
    int picw = 0, pich = 0, goalw = 0, goalh = 0;
    enum { Nessuno, Png, Jpeg, Dib } tipo = Nessuno;
};

QImage DecodificaImmagine(const Immagine& im) {
    QByteArray byte;
    byte.reserve(static_cast<qsizetype>(im.esadecimale.size() / 2));
    int alto = -1;
    for (char ch : im.esadecimale) {
        int v = (ch >= '0' && ch <= '9') ? ch - '0'
                : (ch >= 'a' && ch <= 'f') ? ch - 'a' + 10
                : (ch >= 'A' && ch <= 'F') ? ch - 'A' + 10
                                           : -1;
        if (v < 0) continue;
        if (alto < 0) {
            alto = v;
        } else {
            byte.append(static_cast<char>(alto * 16 + v));
            alto = -1;
        }
    }
    if (im.tipo == Immagine::Png) return QImage::fromData(byte, "PNG");
    if (im.tipo == Immagine::Jpeg) return QImage::fromData(byte, "JPG");
    if (im.tipo != Immagine::Dib || byte.size() < 40) return {};
    // A device-independent bitmap without its file header: put one in front.
    auto intero = [&byte](int at, int n) {
        quint32 v = 0;
        for (int k = n - 1; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(byte[at + k]);
        return v;
    };
    quint32 header = intero(0, 4);
    quint32 bit = intero(14, 2);
    quint32 compressione = intero(16, 4);
    quint32 usati = intero(32, 4);
    quint32 tavolozza = bit <= 8 ? (usati ? usati : (1u << bit)) * 4 : 0;
    if (compressione == 3) tavolozza += 12;
    quint32 offset = 14 + header + tavolozza;
    quint32 totale = 14 + static_cast<quint32>(byte.size());
    QByteArray file("BM", 2);
    for (quint32 v : {totale, 0u, offset})
        for (int k = 0; k < 4; ++k) file.append(static_cast<char>((v >> (8 * k)) & 0xFF));
    file.append(byte);
    return QImage::fromData(file, "BMP");
}

class Lettore {
public:
    explicit Lettore(QTextDocument& doc) : doc_(doc), cursore_(&doc) {
        std::string tutti(256, '\0');
        for (int i = 0; i < 256; ++i) tutti[static_cast<std::size_t>(i)] = static_cast<char>(i);
        QString testo = QString::fromStdString(DaCodePage(tutti, CodePage::Windows1252));
        for (int i = 0; i < 256; ++i) cp1252_[i] = testo.at(i).unicode();
    }

    void Leggi(std::string_view s);

private:
    Stato& S() { return pila_.back(); }
    void ParolaControllo(std::string_view parola, bool haParametro, int parametro);
    void Testo(char16_t c);
    void TestoByte(unsigned char b);
    void ChiudiGruppo();
    void FineParagrafo();
    void FineCella();
    void FineRiga();
    void ChiudiTabella();
    void ScriviParagrafo(const ParagrafoLetto& par, QTextCursor& cursore, bool primo);
    int Formato(const Carattere& c);
    QTextBlockFormat FormatoBlocco(const Paragrafo& p, bool interruzione) const;
    void ImpostaFont(int indice);

    QTextDocument& doc_;
    QTextCursor cursore_;
    char16_t cp1252_[256];
    std::vector<Stato> pila_{Stato{}};
    QHash<int, Font> font_;
    int fontCorrente_ = -1;   // entry being read in the font table
    std::vector<std::optional<QColor>> colori_;
    int rosso_ = 0, verde_ = 0, blu_ = 0;
    std::vector<Campo> campi_;
    std::vector<Immagine> immagini_;
    std::vector<QString> urlImmagini_;
    std::vector<std::pair<Carattere, QTextCharFormat>> formati_;

    ParagrafoLetto paragrafo_;
    bool interruzionePagina_ = false;
    bool primoBlocco_ = true;  // the document's first block is still unused
    int saltaCaratteri_ = 0;   // fallback characters of a \u still to skip

    // Table being read: the row definition, the cells of the row, the table.
    std::vector<int> cellx_;
    std::vector<bool> bordiCella_;
    bool bordoInArrivo_ = false;
    bool rigaIntestazione_ = false;
    int sinistraRiga_ = 0;
    std::vector<Cella> riga_;
    Cella cella_;
    std::vector<std::vector<Cella>> righeTabella_;  // rows of the table being read
    QTextTableFormat formatoTabella_;
    int righeIntestazione_ = 0;
};

int Lettore::Formato(const Carattere& c) {
    for (std::size_t i = formati_.size(); i-- > 0;)
        if (formati_[i].first == c) return static_cast<int>(i);
    QTextCharFormat f;
    auto it = font_.constFind(c.font);
    if (it != font_.constEnd()) {
        QStringList famiglie = it->sostituti;
        QString nome = it->nome.trimmed();
        if (!nome.isEmpty()) famiglie.prepend(nome);
        f.setFontFamilies(famiglie);
        if (it->fisso) {
            f.setFontFixedPitch(true);
            f.setFontStyleHint(QFont::TypeWriter);
        }
    }
    f.setFontPointSize(c.mezziPunti / 2.0);
    if (c.grassetto) f.setFontWeight(QFont::Bold);
    f.setFontItalic(c.corsivo);
    f.setFontUnderline(c.sottolineato);
    f.setFontStrikeOut(c.barrato);
    if (c.colore > 0 && c.colore < static_cast<int>(colori_.size()) && colori_[static_cast<std::size_t>(c.colore)])
        f.setForeground(*colori_[static_cast<std::size_t>(c.colore)]);
    if (c.verticale > 0) f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    if (c.verticale < 0) f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    formati_.emplace_back(c, f);
    return static_cast<int>(formati_.size()) - 1;
}

QTextBlockFormat Lettore::FormatoBlocco(const Paragrafo& p, bool interruzione) const {
    QTextBlockFormat b;
    static const Qt::Alignment allineamenti[4] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight,
                                                   Qt::AlignJustify};
    b.setAlignment(allineamenti[p.allineamento]);
    if (p.sinistra) b.setLeftMargin(Pixel(p.sinistra));
    if (p.destra) b.setRightMargin(Pixel(p.destra));
    if (p.primaRiga) b.setTextIndent(Pixel(p.primaRiga));
    if (p.prima) b.setTopMargin(Pixel(p.prima));
    if (p.dopo) b.setBottomMargin(Pixel(p.dopo));
    if (p.interlinea > 0 && p.multiplo)
        b.setLineHeight(p.interlinea * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
    else if (p.interlinea > 0)
        b.setLineHeight(Pixel(p.interlinea), QTextBlockFormat::MinimumHeight);
    else if (p.interlinea < 0)
        b.setLineHeight(Pixel(-p.interlinea), QTextBlockFormat::FixedHeight);
    if (interruzione) b.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    return b;
}

void Lettore::Testo(char16_t c) {
    if (saltaCaratteri_ > 0) {
        --saltaCaratteri_;
        return;
    }
    Stato& s = S();
    switch (s.dest) {
    case Destinazione::Testo: {
        int f = Formato(s.c);
        if (paragrafo_.pezzi.empty() || paragrafo_.pezzi.back().formato != f ||
            paragrafo_.pezzi.back().immagine >= 0)
            paragrafo_.pezzi.push_back({QString(), f, -1});
        paragrafo_.pezzi.back().testo.append(QChar(c));
        break;
    }
    case Destinazione::Font:
        if (c == u';') {
            fontCorrente_ = -1;
        } else if (fontCorrente_ >= 0) {
            font_[fontCorrente_].nome.append(QChar(c));
        }
        break;
    case Destinazione::Colori:
        if (c == u';') {
            colori_.push_back(QColor(rosso_, verde_, blu_));
            rosso_ = verde_ = blu_ = 0;
        }
        break;
    case Destinazione::Istruzione:
        if (!campi_.empty()) campi_.back().istruzione += static_cast<char>(c < 128 ? c : '?');
        break;
    case Destinazione::Immagine:
        if (!immagini_.empty() && c < 128) immagini_.back().esadecimale += static_cast<char>(c);
        break;
    case Destinazione::Salta:
        break;
    }
}

void Lettore::TestoByte(unsigned char b) {
    const Stato& s = S();
    auto it = font_.constFind(s.c.font);
    bool symbol = it != font_.constEnd() && it->symbol && s.dest == Destinazione::Testo;
    Testo(symbol ? CarattereSymbol(b) : cp1252_[b]);
}

void Lettore::ImpostaFont(int indice) {
    Stato& s = S();
    if (s.dest == Destinazione::Font) {
        fontCorrente_ = indice;
        font_[indice] = Font{};
    } else {
        s.c.font = indice;
    }
}

void Lettore::ParolaControllo(std::string_view w, bool haParametro, int n) {
    Stato& s = S();
    const bool attivo = !haParametro || n != 0;

    // Destinations.
    if (w == "fonttbl") { s.dest = Destinazione::Font; return; }
    if (w == "colortbl") { s.dest = Destinazione::Colori; return; }
    if (w == "stylesheet" || w == "info" || w == "header" || w == "footer" || w == "headerl" ||
        w == "headerr" || w == "headerf" || w == "footerl" || w == "footerr" || w == "footerf" ||
        w == "listtable" || w == "listoverridetable" || w == "listtext" || w == "pntext" ||
        w == "object" || w == "nonshppict" || w == "themedata" || w == "colorschememapping" ||
        w == "latentstyles" || w == "rsidtbl" || w == "generator" || w == "xmlnstbl") {
        s.dest = Destinazione::Salta;
        return;
    }
    if (s.dest == Destinazione::Salta) return;
    if (w == "field") {
        campi_.push_back({std::string(), s.c});
        s.campo = static_cast<int>(campi_.size()) - 1;
        return;
    }
    if (w == "fldinst") { s.dest = Destinazione::Istruzione; return; }
    if (w == "fldrslt") { s.dest = Destinazione::Testo; return; }
    if (w == "pict") {
        immagini_.push_back({});
        s.dest = Destinazione::Immagine;
        s.immagine = true;
        return;
    }

    if (s.dest == Destinazione::Font) {
        if (w == "f" && haParametro) ImpostaFont(n);
        else if (fontCorrente_ >= 0) {
            Font& f = font_[fontCorrente_];
            if (w == "fcharset" && n == 2) f.symbol = true;
            if (w == "fmodern") {
                // Fixed-pitch tables of the preview need a fixed-pitch stand-in.
                f.fisso = true;
                f.sostituti = {"Liberation Mono", "DejaVu Sans Mono", "monospace"};
            }
            if (w == "fswiss") f.sostituti = {"Liberation Sans", "DejaVu Sans", "sans-serif"};
            if (w == "froman") f.sostituti = {"Liberation Serif", "DejaVu Serif", "serif"};
        }
        return;
    }
    if (s.dest == Destinazione::Colori) {
        if (w == "red") rosso_ = n;
        else if (w == "green") verde_ = n;
        else if (w == "blue") blu_ = n;
        return;
    }
    if (s.dest == Destinazione::Immagine) {
        Immagine& im = immagini_.back();
        if (w == "picw") im.picw = n;
        else if (w == "pich") im.pich = n;
        else if (w == "picwgoal") im.goalw = n;
        else if (w == "pichgoal") im.goalh = n;
        else if (w == "pngblip") im.tipo = Immagine::Png;
        else if (w == "jpegblip") im.tipo = Immagine::Jpeg;
        else if (w == "dibitmap") im.tipo = Immagine::Dib;
        return;
    }
    if (s.dest == Destinazione::Istruzione) return;

    // Characters.
    if (w == "plain") { s.c = Carattere{}; return; }
    if (w == "f") { ImpostaFont(n); return; }
    if (w == "fs") { s.c.mezziPunti = haParametro && n > 0 ? n : 24; return; }
    if (w == "b") { s.c.grassetto = attivo; return; }
    if (w == "i") { s.c.corsivo = attivo; return; }
    if (w == "ul") { s.c.sottolineato = attivo; return; }
    if (w == "ulnone") { s.c.sottolineato = false; return; }
    if (w == "strike") { s.c.barrato = attivo; return; }
    if (w == "cf") { s.c.colore = n; return; }
    if (w == "super") { s.c.verticale = 1; return; }
    if (w == "sub") { s.c.verticale = -1; return; }
    if (w == "nosupersub") { s.c.verticale = 0; return; }
    if (w == "uc") { s.uc = n; return; }
    if (w == "u") {
        Testo(static_cast<char16_t>(n < 0 ? n + 65536 : n));
        saltaCaratteri_ = s.uc;
        return;
    }
    if (w == "tab") { Testo(u'\t'); return; }
    if (w == "line") { Testo(QChar::LineSeparator); return; }
    if (w == "emdash") { Testo(u'—'); return; }
    if (w == "endash") { Testo(u'–'); return; }
    if (w == "bullet") { Testo(u'•'); return; }
    if (w == "lquote") { Testo(u'‘'); return; }
    if (w == "rquote") { Testo(u'’'); return; }
    if (w == "ldblquote") { Testo(u'“'); return; }
    if (w == "rdblquote") { Testo(u'”'); return; }

    // Paragraphs.
    if (w == "pard") { s.p = Paragrafo{}; return; }
    if (w == "par") { FineParagrafo(); return; }
    if (w == "page") {
        if (!paragrafo_.pezzi.empty()) FineParagrafo();
        interruzionePagina_ = true;
        return;
    }
    if (w == "ql") { s.p.allineamento = 0; return; }
    if (w == "qc") { s.p.allineamento = 1; return; }
    if (w == "qr") { s.p.allineamento = 2; return; }
    if (w == "qj") { s.p.allineamento = 3; return; }
    if (w == "li") { s.p.sinistra = n; return; }
    if (w == "ri") { s.p.destra = n; return; }
    if (w == "fi") { s.p.primaRiga = n; return; }
    if (w == "sb") { s.p.prima = n; return; }
    if (w == "sa") { s.p.dopo = n; return; }
    if (w == "sl") { s.p.interlinea = n; return; }
    if (w == "slmult") { s.p.multiplo = n != 0; return; }
    if (w == "intbl") { s.p.inTabella = true; return; }

    // Tables.
    if (w == "trowd") {
        cellx_.clear();
        bordiCella_.clear();
        bordoInArrivo_ = false;
        rigaIntestazione_ = false;
        sinistraRiga_ = 0;
        return;
    }
    if (w == "trleft") { sinistraRiga_ = n; return; }
    if (w == "trhdr") { rigaIntestazione_ = true; return; }
    if (w.starts_with("clbrdr")) { bordoInArrivo_ = true; return; }
    if (w == "cellx") {
        cellx_.push_back(n);
        bordiCella_.push_back(bordoInArrivo_);
        bordoInArrivo_ = false;
        return;
    }
    if (w == "cell") { FineCella(); return; }
    if (w == "row") { FineRiga(); return; }
}

void Lettore::FineParagrafo() {
    paragrafo_.p = S().p;
    if (S().p.inTabella || !riga_.empty()) {
        cella_.paragrafi.push_back(std::move(paragrafo_));
        paragrafo_ = ParagrafoLetto{};
        return;
    }
    ChiudiTabella();
    paragrafo_.interruzione = interruzionePagina_;
    interruzionePagina_ = false;
    ScriviParagrafo(paragrafo_, cursore_, primoBlocco_);
    primoBlocco_ = false;
    paragrafo_ = ParagrafoLetto{};
}

void Lettore::ScriviParagrafo(const ParagrafoLetto& par, QTextCursor& cursore, bool primo) {
    QTextBlockFormat b = FormatoBlocco(par.p, par.interruzione);
    if (primo) cursore.setBlockFormat(b);
    else cursore.insertBlock(b);
    for (const Pezzo& pz : par.pezzi) {
        const QTextCharFormat& f = formati_[static_cast<std::size_t>(pz.formato)].second;
        if (pz.immagine >= 0) {
            QTextImageFormat im;
            im.merge(f);
            im.setName(urlImmagini_[static_cast<std::size_t>(pz.immagine)]);
            const Immagine& dati = immagini_[static_cast<std::size_t>(pz.immagine)];
            if (dati.goalw > 0 && dati.goalh > 0) {
                im.setWidth(Pixel(dati.goalw));
                im.setHeight(Pixel(dati.goalh));
            }
            cursore.insertImage(im);
        } else {
            cursore.insertText(pz.testo, f);
        }
    }
    if (par.pezzi.empty()) {
        // An empty paragraph keeps the height of its font.
        QTextCharFormat f = formati_[static_cast<std::size_t>(Formato(S().c))].second;
        cursore.setBlockCharFormat(f);
    }
}

void Lettore::FineCella() {
    if (!paragrafo_.pezzi.empty() || cella_.paragrafi.empty()) {
        paragrafo_.p = S().p;
        cella_.paragrafi.push_back(std::move(paragrafo_));
        paragrafo_ = ParagrafoLetto{};
    }
    riga_.push_back(std::move(cella_));
    cella_ = Cella{};
}

void Lettore::ChiudiTabella() {
    // The rows are gathered first and the table inserted whole: growing a table
    // row by row costs time in proportion to its size.
    if (righeTabella_.empty()) return;
    QTextTableFormat f = formatoTabella_;
    if (righeIntestazione_ > 0 && righeIntestazione_ < static_cast<int>(righeTabella_.size()))
        f.setHeaderRowCount(righeIntestazione_);
    const int colonne = static_cast<int>(f.columnWidthConstraints().size());
    const int righe = static_cast<int>(righeTabella_.size());
    QTextTable* tabella = cursore_.insertTable(righe, colonne, f);
    // Every edit makes the table rebuild its cell map, so the cell positions are
    // taken once and the cells filled from the last one back, which leaves the
    // positions of the cells before it unchanged.
    std::vector<int> posizioni(static_cast<std::size_t>(righe * colonne));
    for (int r = 0; r < righe; ++r)
        for (int c = 0; c < colonne; ++c)
            posizioni[static_cast<std::size_t>(r * colonne + c)] = tabella->cellAt(r, c).firstPosition();
    QTextCursor cc(&doc_);
    for (int r = righe - 1; r >= 0; --r) {
        const std::vector<Cella>& riga = righeTabella_[static_cast<std::size_t>(r)];
        for (int c = std::min<int>(static_cast<int>(riga.size()), colonne) - 1; c >= 0; --c) {
            cc.setPosition(posizioni[static_cast<std::size_t>(r * colonne + c)]);
            bool primo = true;
            for (const ParagrafoLetto& par : riga[static_cast<std::size_t>(c)].paragrafi) {
                ScriviParagrafo(par, cc, primo);
                primo = false;
            }
        }
    }
    righeTabella_.clear();
    cursore_.movePosition(QTextCursor::End);
    primoBlocco_ = false;
}

void Lettore::FineRiga() {
    if (!paragrafo_.pezzi.empty()) FineCella();
    const int colonne = std::max<int>(static_cast<int>(riga_.size()), static_cast<int>(cellx_.size()));
    if (colonne == 0) return;
    if (!righeTabella_.empty() && formatoTabella_.columnWidthConstraints().size() != colonne) ChiudiTabella();
    if (righeTabella_.empty()) {
        QTextTableFormat f;
        bool bordi = false;
        for (bool b : bordiCella_) bordi = bordi || b;
        f.setBorder(bordi ? 1 : 0);
        f.setBorderBrush(QColor(192, 192, 192));
        f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        f.setBorderCollapse(true);
        f.setCellSpacing(0);
        f.setCellPadding(2);
        f.setMargin(0);
        f.setLeftMargin(Pixel(std::max(sinistraRiga_, 0)));
        QList<QTextLength> larghezze;
        int x = sinistraRiga_;
        for (int c = 0; c < colonne; ++c) {
            int fine = c < static_cast<int>(cellx_.size()) ? cellx_[static_cast<std::size_t>(c)] : x + 1440;
            larghezze.append(QTextLength(QTextLength::FixedLength, Pixel(std::max(fine - x, 1))));
            x = fine;
        }
        f.setColumnWidthConstraints(larghezze);
        f.setAlignment(Qt::AlignLeft);
        formatoTabella_ = f;
        righeIntestazione_ = 0;
    }
    if (rigaIntestazione_ && static_cast<int>(righeTabella_.size()) == righeIntestazione_) ++righeIntestazione_;
    righeTabella_.push_back(std::move(riga_));
    riga_.clear();
    cella_ = Cella{};
    rigaIntestazione_ = false;
}

void Lettore::ChiudiGruppo() {
    if (pila_.size() <= 1) return;
    Stato chiuso = pila_.back();
    pila_.pop_back();
    if (chiuso.immagine) {
        const Immagine& im = immagini_.back();
        QImage immagine = DecodificaImmagine(im);
        if (!immagine.isNull() && S().dest == Destinazione::Testo) {
            QString url = QStringLiteral("rtfpict://%1").arg(immagini_.size());
            doc_.addResource(QTextDocument::ImageResource, QUrl(url), immagine);
            urlImmagini_.resize(immagini_.size());
            urlImmagini_.back() = url;
            paragrafo_.pezzi.push_back({QString(), Formato(S().c), static_cast<int>(immagini_.size()) - 1});
        }
    }
    if (chiuso.campo >= 0) {
        const Campo& campo = campi_[static_cast<std::size_t>(chiuso.campo)];
        std::string_view istr = campo.istruzione;
        while (!istr.empty() && istr.front() == ' ') istr.remove_prefix(1);
        if (istr.starts_with("SYMBOL")) {
            istr.remove_prefix(6);
            int codice = 0;
            bool cifre = false;
            for (char ch : istr) {
                if (ch == ' ' && !cifre) continue;
                if (ch < '0' || ch > '9') break;
                codice = codice * 10 + (ch - '0');
                cifre = true;
            }
            if (cifre && codice < 256 && S().dest == Destinazione::Testo) {
                Carattere salvato = S().c;
                S().c = campo.c;
                auto it = font_.constFind(campo.c.font);
                bool symbol = it == font_.constEnd() || it->symbol;
                Testo(symbol ? CarattereSymbol(static_cast<unsigned char>(codice))
                             : cp1252_[codice]);
                S().c = salvato;
            }
        }
        campi_.resize(static_cast<std::size_t>(chiuso.campo));
    }
}

void Lettore::Leggi(std::string_view s) {
    doc_.clear();
    doc_.setUndoRedoEnabled(false);
    cursore_ = QTextCursor(&doc_);
    cursore_.beginEditBlock();
    std::size_t i = 0;
    const std::size_t fine = s.size();
    while (i < fine) {
        char c = s[i];
        if (c == '{') {
            Stato nuovo = S();
            nuovo.campo = -1;
            nuovo.immagine = false;
            pila_.push_back(nuovo);
            ++i;
        } else if (c == '}') {
            saltaCaratteri_ = 0;
            ChiudiGruppo();
            ++i;
        } else if (c == '\r' || c == '\n') {
            ++i;
        } else if (c == '\\') {
            ++i;
            if (i >= fine) break;
            char d = s[i];
            if ((d >= 'a' && d <= 'z') || (d >= 'A' && d <= 'Z')) {
                std::size_t j = i;
                while (j < fine && ((s[j] >= 'a' && s[j] <= 'z') || (s[j] >= 'A' && s[j] <= 'Z'))) ++j;
                std::string_view parola = s.substr(i, j - i);
                bool haParametro = false;
                bool negativo = false;
                long long n = 0;
                if (j < fine && s[j] == '-' && j + 1 < fine && s[j + 1] >= '0' && s[j + 1] <= '9') {
                    negativo = true;
                    ++j;
                }
                while (j < fine && s[j] >= '0' && s[j] <= '9') {
                    if (n < 100000000) n = n * 10 + (s[j] - '0');
                    haParametro = true;
                    ++j;
                }
                if (j < fine && s[j] == ' ') ++j;
                i = j;
                if (saltaCaratteri_ > 0) {
                    --saltaCaratteri_;
                    continue;
                }
                ParolaControllo(parola, haParametro, static_cast<int>(negativo ? -n : n));
            } else if (d == '\'') {
                int v = 0;
                int cifre = 0;
                for (std::size_t k = i + 1; k < fine && cifre < 2; ++k, ++cifre) {
                    char h = s[k];
                    int x = (h >= '0' && h <= '9') ? h - '0'
                            : (h >= 'a' && h <= 'f') ? h - 'a' + 10
                            : (h >= 'A' && h <= 'F') ? h - 'A' + 10
                                                     : -1;
                    if (x < 0) break;
                    v = v * 16 + x;
                }
                i += 1 + static_cast<std::size_t>(cifre);
                TestoByte(static_cast<unsigned char>(v));
            } else if (d == '*') {
                // An ignorable destination we do not know is skipped whole.
                ++i;
                std::size_t j = i;
                if (j < fine && s[j] == '\\') ++j;
                std::size_t k = j;
                while (k < fine && s[k] >= 'a' && s[k] <= 'z') ++k;
                std::string_view parola = s.substr(j, k - j);
                if (parola != "fldinst" && parola != "listtable" && parola != "listoverridetable")
                    S().dest = Destinazione::Salta;
            } else {
                ++i;
                if (d == '\\' || d == '{' || d == '}') Testo(static_cast<char16_t>(d));
                else if (d == '~') Testo(u'\u00A0');
                else if (d == '_') Testo(u'\u2011');
                else if (d == '\r' || d == '\n') ParolaControllo("par", false, 0);
                else if (d == '\t') Testo(u'\t');
                // "\-" (optional hyphen), "\ " and other symbols show nothing.
            }
        } else {
            // A run of plain bytes.
            std::size_t j = i;
            while (j < fine && s[j] != '\\' && s[j] != '{' && s[j] != '}' && s[j] != '\r' && s[j] != '\n') ++j;
            for (std::size_t k = i; k < j; ++k) TestoByte(static_cast<unsigned char>(s[k]));
            i = j;
        }
    }
    // A document cut short still shows what was read.
    if (!riga_.empty() || !cella_.paragrafi.empty()) FineRiga();
    if (!paragrafo_.pezzi.empty()) FineParagrafo();
    ChiudiTabella();
    cursore_.endEditBlock();
}

}  // namespace

void ReadRtf(std::string_view rtf, QTextDocument& document) {
    Lettore lettore(document);
    lettore.Leggi(rtf);
}

namespace {

/// The whole file, in a string sized once from the file's size: reading into a
/// growing string would hold up to twice the file while it grows.
std::string LeggiTutto(const std::string& percorso) {
    std::unique_ptr<FILE, int (*)(FILE*)> f(ApriFileRegolare(percorso), std::fclose);
    struct stat info{};
    std::string byte;
    if (::fstat(::fileno(f.get()), &info) == 0 && info.st_size > 0) byte.resize(static_cast<std::size_t>(info.st_size));
    std::size_t letti = std::fread(byte.data(), 1, byte.size(), f.get());
    // A file that grew since: the rest as it comes.
    char buf[1 << 16];
    for (std::size_t n; letti == byte.size() && (n = std::fread(buf, 1, sizeof buf, f.get())) > 0;) {
        byte.append(buf, n);
        letti = byte.size();
    }
    if (std::ferror(f.get())) throw ErroreIO(101);
    byte.resize(letti);
    return byte;
}

}  // namespace

void CaricaTestoRTF(QTextEdit& controllo, const std::string& nomeFile) {
    std::unique_ptr<QTextDocument> documento;
    try {
        std::string byte = LeggiTutto(platform::RisolviFile(nomeFile));
        documento = std::make_unique<QTextDocument>();
        documento->setDefaultFont(controllo.document()->defaultFont());
        if (byte.starts_with("{\\rtf")) {
            ReadRtf(byte, *documento);
        } else {
            std::string testo = DaCodePage(byte, CodePage::Windows1252);
            std::string().swap(byte);  // the bytes go before the document's copy comes
            documento->setPlainText(QString::fromStdString(testo));
        }
    } catch (const std::bad_alloc&) {
        // A file too large for the memory left is one that cannot be loaded.
        throw ErroreIO(8);
    }
    // The control owns the new document and deletes the one it owned before.
    documento->setParent(&controllo);
    controllo.setDocument(documento.release());
}

}  // namespace suite
