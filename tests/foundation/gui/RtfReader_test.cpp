#include "foundation/gui/RtfReader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QBuffer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextTable>

#include <filesystem>
#include <fstream>

#include "foundation/GeneralProcRTF.h"
#include "foundation/TxtFls.h"
#include "tests/foundation/Supporto.h"
#include "tests/support/LimiteMemoria.h"

namespace suite {
namespace {

std::vector<QTextTable*> Tabelle(QTextDocument& doc) {
    std::vector<QTextTable*> t;
    for (QTextFrame* f : doc.rootFrame()->childFrames())
        if (auto* tab = qobject_cast<QTextTable*>(f)) t.push_back(tab);
    return t;
}

QString TestoCella(QTextTable* t, int r, int c) {
    QTextTableCell cella = t->cellAt(r, c);
    QTextCursor cur = cella.firstCursorPosition();
    cur.setPosition(cella.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cur.selectedText();
}

// Blocks of the main flow (outside tables), in order.
std::vector<QTextBlock> Blocchi(QTextDocument& doc) {
    std::vector<QTextBlock> b;
    for (QTextBlock blocco = doc.begin(); blocco.isValid(); blocco = blocco.next())
        if (!QTextCursor(blocco).currentTable()) b.push_back(blocco);
    return b;
}

QTextCharFormat FormatoDi(QTextDocument& doc, const QString& testo) {
    QTextCursor c = doc.find(testo, 0, QTextDocument::FindCaseSensitively);
    EXPECT_FALSE(c.isNull()) << testo.toStdString();
    QTextCursor dentro(c);
    dentro.setPosition(c.selectionStart() + 1);
    return dentro.charFormat();
}

struct Relazione {
    std::vector<std::string> h{"n.", "Nome", "3.A{\\sub s}", "Conta"};
    std::vector<int> w{600, 2400, -1200, 1000}, k{ColonnaTesto, ColonnaReale, ColonnaIntera}, dec{0, 2, 0};
    std::vector<std::string> nomi{EscapeRtf("trave {A}"), EscapeRtf("perché")};
    std::vector<double> aree{1.5, 12.125};
    std::vector<int> conte{3, -40};
    std::vector<DatiColonnaRTF> d{nomi.data(), aree.data(), conte.data()};

    std::string Scrivi(bool fisso) {
        DocumentoRTF doc;
        doc.TestoFissoRTF = fisso;
        doc.IntestazioneRTF("Studio Rossi", "KOLV ed. 9.4", 1, 26, {"Arial", 10, 1},
                            {"Unità di misura :", {"m", "kg", "kN", "MPa", "°C", "deg"}});
        doc.Riga("{" + doc.StileParagrafoRTF(0));
        doc.Riga("{" + doc.StileTitoloRTF(0) + "RELAZIONE\\par}");
        doc.Riga("{" + doc.StileTitoloRTF(1) + " 1 " + EscapeRtf("Trave \\ {prova} è") + "\\par}");
        doc.TabellaRTF("Aree", 4, 2, 3, h, w, k, d, dec);
        doc.Riga("Tensione " + SimboliRTF("s", "x") + " = 12.5 {\\cf6 rosso}\\par");
        doc.Riga("\\page");
        doc.Riga("Seconda pagina {\\super 2}\\par");
        doc.Riga("}");
        doc.Riga("}");
        return doc.Testo();
    }
};

TEST(ReadRtf, WordProcessorReportShowsParagraphsTablesAndFormatting) {
    Relazione r;
    QTextDocument doc;
    ReadRtf(r.Scrivi(false), doc);

    std::vector<QTextBlock> blocchi = Blocchi(doc);
    std::vector<QString> testi;
    for (const QTextBlock& b : blocchi) testi.push_back(b.text());
    std::vector<QString> attesi = {"RELAZIONE", "1 Trave \\ {prova} è", "Aree : ", "", "Tensione σx = 12.5 rosso",
                                   "Seconda pagina 2"};
    // The empty block is the one that follows the table.
    ASSERT_EQ(testi.size(), attesi.size()) << doc.toPlainText().toStdString();
    for (std::size_t i = 0; i < attesi.size(); ++i) EXPECT_EQ(testi[i], attesi[i]) << i;
    EXPECT_EQ(blocchi[0].blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(blocchi[5].blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore);
    EXPECT_EQ(blocchi[4].blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_Auto);

    std::vector<QTextTable*> tabelle = Tabelle(doc);
    ASSERT_EQ(tabelle.size(), 1u);
    QTextTable* t = tabelle[0];
    ASSERT_EQ(t->rows(), 3);
    ASSERT_EQ(t->columns(), 4);
    EXPECT_EQ(t->format().headerRowCount(), 1);
    const char* celle[3][4] = {{"n.", "Nome", "As", "Conta"}, {"1", "trave {A}", "1.50", "3"},
                               {"2", "perché", "12.13", "-40"}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_EQ(TestoCella(t, i, j), QString::fromUtf8(celle[i][j])) << i << "," << j;
    // Column widths come from the cell boundaries: 600, 2400, 1200, 1000 twips.
    QList<QTextLength> larghezze = t->format().columnWidthConstraints();
    ASSERT_EQ(larghezze.size(), 4);
    EXPECT_DOUBLE_EQ(larghezze[1].rawValue() / larghezze[0].rawValue(), 4.0);
    EXPECT_GT(t->format().border(), 0);

    EXPECT_EQ(FormatoDi(doc, "RELAZIONE").fontWeight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(FormatoDi(doc, "RELAZIONE").fontPointSize(), 18.0);
    EXPECT_TRUE(FormatoDi(doc, "rosso").foreground().color() == QColor(255, 0, 0));
    EXPECT_EQ(FormatoDi(doc, "σ").fontPointSize(), 13.0);
    EXPECT_EQ(FormatoDi(doc, "2").verticalAlignment(), QTextCharFormat::AlignNormal);
    QTextCursor apice = doc.find("pagina 2");
    apice.setPosition(apice.selectionEnd());
    EXPECT_EQ(apice.charFormat().verticalAlignment(), QTextCharFormat::AlignSuperScript);
    QTextCursor pedice = doc.find("σx");
    pedice.setPosition(pedice.selectionEnd());
    EXPECT_EQ(pedice.charFormat().verticalAlignment(), QTextCharFormat::AlignSubScript);
    // Body text is the report font (f9 Arial, bold style bit).
    EXPECT_TRUE(FormatoDi(doc, "Tensione").fontFamilies().toStringList().contains("Arial"));
    EXPECT_EQ(FormatoDi(doc, "Tensione").fontWeight(), QFont::Bold);
    // Neither the page header nor the footer belongs to the body.
    EXPECT_FALSE(doc.toPlainText().contains("Studio Rossi"));
    EXPECT_FALSE(doc.toPlainText().contains("misura"));
}

TEST(ReadRtf, PreviewReportKeepsItsFixedPitchLinesBlankForBlank) {
    Relazione r;
    QTextDocument doc;
    ReadRtf(r.Scrivi(true), doc);
    EXPECT_TRUE(Tabelle(doc).empty());
    std::vector<QTextBlock> blocchi = Blocchi(doc);
    std::vector<QString> testi;
    for (const QTextBlock& b : blocchi) testi.push_back(b.text());
    std::vector<QString> attesi = {"RELAZIONE",
                                   "1 Trave \\ {prova} è",
                                   "Aree : ",
                                   "   n.                Nome       As   Conta ",
                                   "    1           trave {A}      1.50       3 ",
                                   "    2              perché     12.13     -40 ",
                                   "Tensione σx = 12.5 rosso",
                                   "Seconda pagina 2"};
    ASSERT_EQ(testi.size(), attesi.size()) << doc.toPlainText().toStdString();
    for (std::size_t i = 0; i < attesi.size(); ++i) EXPECT_EQ(testi[i], attesi[i]) << i;
    QTextCharFormat f = FormatoDi(doc, "trave");
    EXPECT_TRUE(f.fontFixedPitch());
    EXPECT_EQ(f.fontFamilies().toStringList().first(), "Courier New");
    EXPECT_DOUBLE_EQ(f.fontPointSize(), 9.0);
    EXPECT_EQ(FormatoDi(doc, "Nome").fontWeight(), QFont::Bold);
}

TEST(ReadRtf, UnicodeEscapesSkipTheirFallbackAndUnknownDestinationsAreSkipped) {
    QTextDocument doc;
    ReadRtf("{\\rtf1\\ansi{\\*\\unknowndest secret}{\\info{\\title T}}\\u945?\\u-10179?\\u-8704?x\\'80 "
            "a\\~b\\\\\\{\\}\\par}",
            doc);
    EXPECT_EQ(doc.toRawText(), QString::fromUtf8("α😀x€ a\u00A0b\\{}"));
}

TEST(ReadRtf, HexadecimalPicturesBecomeImages) {
    // A 3 x 2 device-independent bitmap, 24 bits, rows bottom-up padded to 4 bytes:
    // bottom row blue, green, red; top row white, black, grey.
    std::vector<unsigned char> dib = {40, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0,
                                      24, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const unsigned char righe[] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0,
                                   255, 255, 255, 0, 0, 0, 128, 128, 128, 0, 0, 0};
    dib.insert(dib.end(), std::begin(righe), std::end(righe));
    std::string esadecimale;
    char buf[3];
    for (std::size_t i = 0; i < dib.size(); ++i) {
        std::snprintf(buf, sizeof buf, "%02X", dib[i]);
        esadecimale += buf;
        if (i % 38 == 37) esadecimale += "\r\n";
    }
    QImage png(2, 2, QImage::Format_RGB32);
    png.fill(QColor(10, 20, 30));
    QByteArray pngByte;
    QBuffer b(&pngByte);
    b.open(QIODevice::WriteOnly);
    png.save(&b, "PNG");
    std::string rtf = "{\\rtf1\\ansi Prima\\par\r\n{\\pict\\picw3\\pich2\\picwgoal450\\pichgoal300\r\n"
                      "\\dibitmap0\\wbmbitspixel24\\wbmplanes1\\wbmwidthbytes12\r\n" +
                      esadecimale + "\r\n}\r\n{\\pict\\pngblip " + pngByte.toHex().toStdString() + "}\\par}";
    QTextDocument doc;
    ReadRtf(rtf, doc);
    std::vector<QImage> immagini;
    std::vector<QTextImageFormat> formati;
    for (QTextBlock blocco = doc.begin(); blocco.isValid(); blocco = blocco.next())
        for (auto it = blocco.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) {
                QTextImageFormat f = it.fragment().charFormat().toImageFormat();
                formati.push_back(f);
                immagini.push_back(doc.resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>());
            }
    ASSERT_EQ(immagini.size(), 2u);
    ASSERT_EQ(immagini[0].size(), QSize(3, 2));
    EXPECT_EQ(immagini[0].pixelColor(0, 1), QColor(0, 0, 255));
    EXPECT_EQ(immagini[0].pixelColor(1, 1), QColor(0, 255, 0));
    EXPECT_EQ(immagini[0].pixelColor(2, 1), QColor(255, 0, 0));
    EXPECT_EQ(immagini[0].pixelColor(0, 0), QColor(255, 255, 255));
    EXPECT_EQ(immagini[0].pixelColor(2, 0), QColor(128, 128, 128));
    EXPECT_DOUBLE_EQ(formati[0].width(), 30.0);  // 450 twips at 96 pixels an inch
    EXPECT_DOUBLE_EQ(formati[0].height(), 20.0);
    EXPECT_EQ(immagini[1].pixelColor(1, 1), QColor(10, 20, 30));
}

TEST(ReadRtf, TruncatedDocumentShowsWhatWasRead) {
    Relazione r;
    std::string rtf = r.Scrivi(false);
    std::size_t taglio = rtf.find("perch");
    ASSERT_NE(taglio, std::string::npos);
    rtf.resize(taglio + 4);
    QTextDocument doc;
    ReadRtf(rtf, doc);
    EXPECT_TRUE(doc.toPlainText().contains("trave {A}"));
    EXPECT_TRUE(doc.toPlainText().contains("perc"));
}

TEST(CaricaTestoRTF, LoadsRtfFormattedAndPlainTextOnce) {
    test::CartellaTemporanea cartella;
    Relazione r;
    {
        ScritturaTesto f("REL1KQV.RTF");
        f.ScriviByte(r.Scrivi(true));
        f.Conferma();
        std::ofstream piano("NOTE.TXT", std::ios::binary);
        piano << "{\\rtf finta\r\nriga \xE8\r\n";  // starts like RTF but is not "{\rtf1"
    }
    QTextEdit controllo;
    CaricaTestoRTF(controllo, "rel1kqv.rtf");  // found whatever the case
    EXPECT_TRUE(controllo.toPlainText().startsWith("RELAZIONE\n1 Trave"));

    std::ofstream("PIANO.TXT", std::ios::binary) << "prima riga\r\nseconda \xE8 {\\b no}\r\n";
    CaricaTestoRTF(controllo, "PIANO.TXT");
    EXPECT_EQ(controllo.toPlainText(), QString::fromUtf8("prima riga\r\nseconda è {\\b no}\r\n").replace("\r\n", "\n"));
}

// A report larger than the memory left (here 2 GB under a limit of 256 MB) is
// one that cannot be loaded: an error for the caller, the shown text kept.
TEST(CaricaTestoRTF, AFileLargerThanTheMemoryLeftIsALoadError) {
    if (test::ConSanitizer()) GTEST_SKIP() << "a sanitizer's shadow memory defeats the address-space limit";
    test::CartellaTemporanea cartella;
    ASSERT_TRUE(test::FileEnormi("REL", "{\\rtf1\\ansi "));
    // The control is made here: the child only reads, which fails before any
    // object of the document is made.
    QTextEdit controllo;
    controllo.setPlainText("prima");
    for (const char* nome : {"REL.riga", "REL.nul"}) {
        EXPECT_EQ(test::ConLimiteMemoria([&] {
                      try {
                          CaricaTestoRTF(controllo, nome);
                      } catch (const ErroreIO& e) {
                          return e.Codice() == 8 && controllo.toPlainText() == "prima" ? 0 : 2;
                      }
                      return 1;
                  }),
                  0)
            << nome;
    }
}

TEST(CaricaTestoRTF, MissingFileThrowsAndKeepsTheShownText) {
    test::CartellaTemporanea cartella;
    QTextEdit controllo;
    controllo.setPlainText("prima");
    try {
        CaricaTestoRTF(controllo, "NESSUNO.RTF");
        FAIL() << "no error";
    } catch (const ErroreIO& e) {
        EXPECT_EQ(e.Codice(), 2);
    }
    EXPECT_EQ(controllo.toPlainText(), "prima");
}

TEST(CaricaTestoRTF, AFifoOrADeviceIsRefusedLikeAnUnreadableFile) {
    // Read to its end, /dev/zero grows the text without end and a FIFO without
    // a writer never answers.
    test::CartellaTemporanea cartella;
    ASSERT_EQ(::mkfifo("REL1KQV.RTF", 0600), 0);
    std::filesystem::create_symlink("/dev/zero", "REL2KQV.RTF");
    QTextEdit controllo;
    controllo.setPlainText("prima");
    for (const char* nome : {"REL1KQV.RTF", "REL2KQV.RTF"}) {
        try {
            CaricaTestoRTF(controllo, nome);
            ADD_FAILURE() << nome << ": no error";
        } catch (const ErroreIO& e) {
            EXPECT_EQ(e.Codice(), 5) << nome;
        }
    }
    EXPECT_EQ(controllo.toPlainText(), "prima");
}

TEST(CarattereSymbol, MapsLatinKeysToGreek) {
    EXPECT_EQ(CarattereSymbol('s'), u'σ');
    EXPECT_EQ(CarattereSymbol('D'), u'Δ');
    EXPECT_EQ(CarattereSymbol('y'), u'ψ');
    EXPECT_EQ(CarattereSymbol('q'), u'θ');
    EXPECT_EQ(CarattereSymbol('W'), u'Ω');
    EXPECT_EQ(CarattereSymbol(0xB3), u'≥');
    EXPECT_EQ(CarattereSymbol('1'), u'1');
}

}  // namespace
}  // namespace suite
