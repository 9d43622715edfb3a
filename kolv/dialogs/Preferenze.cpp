#include "kolv/dialogs/Preferenze.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include "foundation/GeneralProc.h"
#include "foundation/Numeri.h"
#include "foundation/gui/GeneralProcInput.h"
#include "foundation/gui/GeneralProcLayout.h"
#include "foundation/gui/TestoQt.h"

namespace kolv {
namespace {

using suite::T;

double Reale(const QLineEdit& e) {
    return suite::ConvertiRealeSistema(suite::NormalizzaNumero(e.text().toStdString())).value_or(0);
}

// The font panels 11..18 and the settings font each shows.
constexpr int FontDiPannello[9] = {0, 2, 3, 4, 5, 6, 10, 7, 8};  // panel 10 + k -> Fonts[k-th]

/// A sample panel that reports its clicks.
class Campione : public QFrame {
public:
    Campione(int tag, QWidget* parent, std::function<void(int)> click)
        : QFrame(parent), tag_(tag), click_(std::move(click)) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(2);
        setAutoFillBackground(true);
        setCursor(Qt::PointingHandCursor);
        auto* testo = new QLabel(this);
        testo->setObjectName("testo");
        testo->setAlignment(Qt::AlignCenter);
        testo->setGeometry(2, 2, 1, 1);
    }
    QLabel* Testo() const { return findChild<QLabel*>("testo"); }

protected:
    void resizeEvent(QResizeEvent*) override { Testo()->setGeometry(2, 2, width() - 4, height() - 4); }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) click_(tag_);
    }

private:
    int tag_;
    std::function<void(int)> click_;
};

}  // namespace

// ---------------------------------------------------------------- grids

TfrmGriglieKOLV::TfrmGriglieKOLV(ProgrammaKOLV& programma, QWidget* parent) : DialogoKOLV(programma, parent) {
    setWindowTitle(" " + T("0056Parametri griglie grafici"));
    PageControl1 = new QTabWidget(this);
    PageControl1->setGeometry(8, 8, 384, 230);
    const char* pagine[3] = {"0057Sez. longitudinale", "0058Sez. trasversale", "0059Schema statico"};
    const char* etichette[5] = {"0061X minima", "0062Y minima", "0063X massima", "0064Y massima", "0065Passo"};
    for (int v = 1; v <= 3; ++v) {
        auto* pagina = new QWidget;
        PageControl1->addTab(pagina, T(pagine[v - 1]));
        CheckBox[static_cast<std::size_t>(v)] = new QCheckBox(T("0060Disegno griglia"), pagina);
        CheckBox[static_cast<std::size_t>(v)]->setGeometry(12, 10, 250, 22);
        for (int k = 0; k < 5; ++k) {
            const int n = 5 * (v - 1) + k + 1;
            auto* l = new QLabel(pagina);
            l->setGeometry(12, 40 + 28 * k, 180, 22);
            l->setText(suite::RiempiPuntini(T(etichette[k]), 180, l->fontMetrics()));
            auto* e = new QLineEdit(pagina);
            e->setGeometry(196, 40 + 28 * k, 160, 22);
            Label[static_cast<std::size_t>(n)] = l;
            Edit[static_cast<std::size_t>(n)] = e;
        }
    }
    Button1->setGeometry(116, 248, 80, 26);
    Button2->setGeometry(204, 248, 80, 26);
    setFixedSize(400, 284);
}

void TfrmGriglieKOLV::FormShow() {
    const ImpostazioniKOLV& imp = programma_.impostazioni;
    const int decimali = imp.OpzioniMiscellanea.DecimaliLunghezze;
    for (int v = 1; v <= 3; ++v) {
        const GrigliaGrafico& g = imp.GriglieGrafici[static_cast<std::size_t>(v)];
        CheckBox[static_cast<std::size_t>(v)]->setChecked(g.Draw);
        const double valori[5] = {g.XMin, g.YMin, g.XMax, g.YMax, g.Step};
        for (int k = 0; k < 5; ++k)
            Edit[static_cast<std::size_t>(5 * (v - 1) + k + 1)]->setText(
                QString::fromStdString(suite::FormatoFisso(valori[k], 15, decimali)));
    }
}

void TfrmGriglieKOLV::Button1Click() {
    for (int n = 1; n <= 15; ++n) {
        if (!suite::ControllaEditReale(*Edit[static_cast<std::size_t>(n)])) {
            PageControl1->setCurrentIndex((n - 1) / 5);
            Edit[static_cast<std::size_t>(n)]->setFocus();
            return;
        }
    }
    ImpostazioniKOLV& imp = programma_.impostazioni;
    for (int v = 1; v <= 3; ++v) {
        GrigliaGrafico& g = imp.GriglieGrafici[static_cast<std::size_t>(v)];
        const auto e = [&](int k) { return Reale(*Edit[static_cast<std::size_t>(5 * (v - 1) + k)]); };
        g = {e(1), e(2), e(3), e(4), e(5), CheckBox[static_cast<std::size_t>(v)]->isChecked()};
    }
    ProgettoKOLV& p = programma_.progetto;
    p.OpzioniVistaInput.Griglia1 = CheckBox[1]->isChecked();
    p.OpzioniVistaInput.Griglia2 = CheckBox[2]->isChecked();
    const bool schema = CheckBox[3]->isChecked();
    ModelliTelaioKOLV& m = programma_.modelli;
    m.ModelloFase2.OpzioniDisegno[3] = schema;
    for (int i = 1; i <= std::min(p.NPref, MaxPref); ++i) {
        const auto I = static_cast<std::size_t>(i);
        for (TdatiGOLP* modello : {&m.ModelliFase1T0[I], &m.ModelliGettoSoletta[I], &m.ModelliSollevamento[I],
                                   &m.ModelliTrasporto[I]})
            modello->OpzioniDisegno[3] = schema;
    }
    Conferma();
}

// ---------------------------------------------------------------- miscellaneous

TfrmMiscellaneaGOLP::TfrmMiscellaneaGOLP(ProgrammaKOLV& programma, QWidget* parent) : DialogoKOLV(programma, parent) {
    setWindowTitle(T("0096Preferenze"));
    PageControl1 = new QTabWidget(this);
    PageControl1->setGeometry(8, 8, 384, 290);
    auto* p1 = new QWidget;
    auto* p2 = new QWidget;
    auto* p3 = new QWidget;
    PageControl1->addTab(p1, T("0097Gestione input"));
    PageControl1->addTab(p2, T("0098Gestione output"));
    PageControl1->addTab(p3, T("0099Stampe grafici"));
    auto* g1 = new QGroupBox(T("0100Bottoniera superiore"), p1);
    g1->setGeometry(8, 8, 310, 110);
    const char* testi1[3] = {"0102Bottoni per zoom", "0103Casella snap", "0104Casella e cursore mirino"};
    for (int k = 1; k <= 3; ++k) {
        CheckBox[static_cast<std::size_t>(k)] = new QCheckBox(T(testi1[k - 1]), g1);
        CheckBox[static_cast<std::size_t>(k)]->setGeometry(12, 22 + 28 * (k - 1), 280, 22);
    }
    auto* g2 = new QGroupBox(T("0101Formato numeri"), p2);
    g2->setGeometry(8, 8, 320, 216);
    const char* testi2[7] = {"0105n. decimali per lunghezze",    "0106n. decimali per forze",
                             "0108n. decimali per angoli",        "0109n. decimali per pressioni",
                             "0110n. decimali per spostamenti",   "0111n. decimali per carichi lineari",
                             "0107n. decimali per forze e momenti"};
    for (int k = 1; k <= 7; ++k) {
        auto* l = new QLabel(g2);
        l->setGeometry(10, 22 + 27 * (k - 1), 250, 22);
        l->setText(suite::RiempiPuntini(T(testi2[k - 1]), 250, l->fontMetrics()));
        auto* s = new QSpinBox(g2);
        s->setGeometry(262, 22 + 27 * (k - 1), 48, 22);
        // Forces and moments have no upper limit; the others one digit, 0..6.
        s->setRange(0, k == 7 ? 2147483647 : 6);
        SpinEdit[static_cast<std::size_t>(k)] = s;
    }
    CheckBox[4] = new QCheckBox(T("0112Bozza output automatica"), p2);
    CheckBox[4]->setGeometry(16, 232, 280, 22);
    auto* g3 = new QGroupBox(T("0114Didascalie in grafici"), p3);
    g3->setGeometry(8, 8, 310, 110);
    CheckBox[8] = new QCheckBox(T("0115Titoli"), g3);
    CheckBox[7] = new QCheckBox(T("0116Nome file"), g3);
    CheckBox[6] = new QCheckBox(T("0117Data e ora"), g3);
    CheckBox[8]->setGeometry(12, 22, 280, 22);
    CheckBox[7]->setGeometry(12, 50, 280, 22);
    CheckBox[6]->setGeometry(12, 78, 280, 22);
    CheckBox[9] = new QCheckBox(T("0118Stampante b/n"), p3);
    CheckBox[9]->setGeometry(16, 130, 280, 22);
    CheckBox[5] = new QCheckBox(p3);  // not used by this program
    CheckBox[5]->hide();
    Button1->setGeometry(116, 306, 80, 26);
    Button2->setGeometry(204, 306, 80, 26);
    setFixedSize(400, 342);
}

void TfrmMiscellaneaGOLP::FormShow() {
    const OpzioniMiscellaneaKOLV& o = programma_.impostazioni.OpzioniMiscellanea;
    CheckBox[1]->setChecked(o.ZoomButtons);
    CheckBox[2]->setChecked(o.SnapBox);
    CheckBox[3]->setChecked(o.CrossHair);
    CheckBox[4]->setChecked(o.AutoPreview);
    CheckBox[8]->setChecked(o.CaptionTitles);
    CheckBox[7]->setChecked(o.CaptionFileName);
    CheckBox[6]->setChecked(o.CaptionDateTime);
    CheckBox[9]->setChecked(o.StampanteBN);
    const int valori[8] = {0, o.DecimaliLunghezze, o.DecimaliForze, o.DecimaliAngoli, o.DecimaliPressioni,
                           o.DecimaliSpostamenti, o.DecimaliCarichiLineari, o.DecimaliSollecitazioni};
    for (int k = 1; k <= 7; ++k) SpinEdit[static_cast<std::size_t>(k)]->setValue(valori[k]);
}

void TfrmMiscellaneaGOLP::Button1Click() {
    OpzioniMiscellaneaKOLV& o = programma_.impostazioni.OpzioniMiscellanea;
    o.ZoomButtons = CheckBox[1]->isChecked();
    o.SnapBox = CheckBox[2]->isChecked();
    o.CrossHair = CheckBox[3]->isChecked();
    o.AutoPreview = CheckBox[4]->isChecked();
    o.CaptionTitles = CheckBox[8]->isChecked();
    o.CaptionFileName = CheckBox[7]->isChecked();
    o.CaptionDateTime = CheckBox[6]->isChecked();
    o.StampanteBN = CheckBox[9]->isChecked();
    o.DecimaliLunghezze = SpinEdit[1]->value();
    o.DecimaliForze = SpinEdit[2]->value();
    o.DecimaliAngoli = SpinEdit[3]->value();
    o.DecimaliPressioni = SpinEdit[4]->value();
    o.DecimaliSpostamenti = SpinEdit[5]->value();
    o.DecimaliCarichiLineari = SpinEdit[6]->value();
    o.DecimaliSollecitazioni = SpinEdit[7]->value();
    Conferma();
}

// ---------------------------------------------------------------- colours

QColor ColoreWindows(int c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

int NumeroColore(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

TfrmColoriKOLV::TfrmColoriKOLV(ProgrammaKOLV& programma, QWidget* parent) : DialogoKOLV(programma, parent) {
    setWindowTitle(" " + T("0119Scelta colori e font"));
    ScegliColore = [this](const QColor& c) { return suite::ScegliColoreStandard(c, this); };
    ScegliFont = [this](const QFont& f) { return suite::ScegliFontStandard(f, this); };
    int top = 10;
    for (int tag = 1; tag <= 18; ++tag) {
        auto* p = new Campione(tag, this, [this](int t) { PannelloClick(t); });
        const bool colore = tag <= 9;
        p->setGeometry(colore ? 274 : 204, top, colore ? 40 : 110, 25);
        Pannello[static_cast<std::size_t>(tag)] = p;
        if (tag == 9 || tag == 10) {
            p->hide();
            top += 72;
        } else {
            top += 24;
        }
    }
    const char* testi[17] = {nullptr,
                             "0120Sfondo finestra input",
                             "0121Sfondo finestra output",
                             "0122Linea di sezione",
                             "0123Griglie in input",
                             "0124Griglie di riferimento grafici",
                             "0125Quotature",
                             "0126Vincoli in schema statico",
                             "0127Armatura lenta",
                             "0128Griglie di riferimento",
                             "0129Vetrofanie",
                             "0125Quotature",
                             "0130Etichette massimi e minimi",
                             "0131Etichette interrogazione",
                             "0132Etichette aste",
                             "0133Etichette assi appoggi",
                             "0134Titoli grafici"};
    for (int k = 1; k <= 16; ++k) {
        QWidget* pannello = Pannello[static_cast<std::size_t>(k <= 8 ? k : k + 2)];
        auto* l = new QLabel(this);
        const int larghezza = pannello->x() - 12;
        l->setGeometry(8, pannello->y() + 3, larghezza, 20);
        l->setText(suite::RiempiPuntini(T(testi[k]), larghezza, l->fontMetrics()));
        Label[static_cast<std::size_t>(k)] = l;
    }
    // The two colour tables sit in the gaps left by panels 9 and 10.
    suite::StringGrid* griglie[2];
    const char* titoli[2] = {"0135gruppo di trefoli", "0137cavo posteso"};
    for (int t = 0; t < 2; ++t) {
        auto* g = new suite::StringGrid(this);
        g->SetColCount(11);
        g->SetRowCount(2);
        g->SetColWidth(0, 98);
        for (int c = 1; c <= 10; ++c) {
            g->SetColWidth(c, 28);
            g->SetCell(c, 0, QString::number(c));
        }
        g->SetCell(0, 0, T(titoli[t]));
        g->SetCell(0, 1, T("0136Colore"));
        g->verticalHeader()->setDefaultSectionSize(22);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setMouseTracking(true);
        g->viewport()->setCursor(Qt::PointingHandCursor);
        g->OnDrawCell = [g](QPainter& painter, const QRect& r, int c, int riga) {
            if (riga != 1 || c < 1) return false;
            painter.fillRect(r, ColoreWindows(g->Cell(c, riga).toInt()));
            return true;
        };
        connect(g, &QTableWidget::cellPressed, this, [this, g](int riga, int colonna) {
            CellaClick(*g, colonna + 1, riga + 1);
        });
        suite::DimensionaGriglia(*g, 1);
        griglie[t] = g;
    }
    StringGrid1 = griglie[0];
    StringGrid2 = griglie[1];
    StringGrid1->move(8, Pannello[8]->y() + 26);
    DisponiCampioniFont();
}

// The font samples' rows, the second colour table and the buttons: each
// sample as tall as its text needs in its font (the same font is taller in
// some families than in others), at least as tall as a colour sample.
void TfrmColoriKOLV::DisponiCampioniFont() {
    int top = Pannello[11]->y();
    for (int tag = 11; tag <= 18; ++tag) {
        QWidget* p = Pannello[static_cast<std::size_t>(tag)];
        const int altezza = std::max(25, QFontMetrics(font_[static_cast<std::size_t>(tag)]).height() + 4);
        p->setGeometry(p->x(), top, p->width(), altezza);
        Label[static_cast<std::size_t>(tag - 2)]->move(8, top + (altezza - 19) / 2);
        top += altezza - 1;
    }
    StringGrid2->move(8, Pannello[18]->geometry().bottom() + 6);
    const int fondo = StringGrid2->y() + StringGrid2->height() + 10;
    const int larghezza = std::max(330, StringGrid1->width() + 16);
    Button1->setGeometry(larghezza / 2 - 84, fondo, 80, 26);
    Button2->setGeometry(larghezza / 2 + 4, fondo, 80, 26);
    setFixedSize(larghezza, fondo + 36);
}

void TfrmColoriKOLV::Sfondo(int tag, const QColor& c) {
    QPalette pal = Pannello[static_cast<std::size_t>(tag)]->palette();
    pal.setColor(QPalette::Window, c);
    Pannello[static_cast<std::size_t>(tag)]->setPalette(pal);
}

QColor TfrmColoriKOLV::SfondoPannello(int tag) const {
    return Pannello[static_cast<std::size_t>(tag)]->palette().color(QPalette::Window);
}

QColor TfrmColoriKOLV::ColorePannello(int tag) const { return SfondoPannello(tag); }

void TfrmColoriKOLV::ImpostaFont(int tag, const QFont& font, int colore) {
    const auto T = static_cast<std::size_t>(tag);
    font_[T] = font;
    coloreFont_[T] = colore;
    QLabel* testo = static_cast<Campione*>(Pannello[T])->Testo();
    testo->setFont(font);
    QPalette pal = testo->palette();
    pal.setColor(QPalette::WindowText, ColoreWindows(colore));
    testo->setPalette(pal);
    testo->setText(font.family() + " " + QString::number(font.pointSize()));
    DisponiCampioniFont();
}

void TfrmColoriKOLV::FormShow() {
    const ImpostazioniKOLV& imp = programma_.impostazioni;
    const ColoriKOLVImpostazioni& c = imp.ColoriKOLV;
    Sfondo(1, ColoreWindows(imp.ColoreSfondoInput));
    Sfondo(2, ColoreWindows(imp.ColoreSfondoOutput));
    for (int k = 1; k <= 6; ++k) Sfondo(k + 2, ColoreWindows(c.Drawing[static_cast<std::size_t>(k)]));
    for (int tag = 11; tag <= 18; ++tag) {
        const FontKOLV& f = c.Fonts[static_cast<std::size_t>(FontDiPannello[tag - 10])];
        const QFont font = suite::FontConStile(f.Name, f.Size, f.Style);
        ImpostaFont(tag, font, f.Colour);
        Sfondo(tag, tag <= 17 ? ColoreWindows(imp.ColoreSfondoInput) : QColor(Qt::white));
    }
    for (int k = 1; k <= 10; ++k) {
        StringGrid1->SetCell(k, 1, QString::number(c.StrandGroups[static_cast<std::size_t>(k)]));
        StringGrid2->SetCell(k, 1, QString::number(c.Tendons[static_cast<std::size_t>(k)]));
    }
}

void TfrmColoriKOLV::PannelloClick(int tag) {
    if (tag > 10) {
        const auto scelto = ScegliFont(font_[static_cast<std::size_t>(tag)]);
        if (scelto) ImpostaFont(tag, *scelto, coloreFont_[static_cast<std::size_t>(tag)]);
        return;
    }
    const auto scelto = ScegliColore(ColorePannello(tag));
    if (!scelto) return;
    Sfondo(tag, *scelto);
    if (tag == 1)
        for (int t = 11; t <= 17; ++t) Sfondo(t, *scelto);
}

void TfrmColoriKOLV::CellaClick(suite::StringGrid& griglia, int colonna, int riga) {
    if (colonna < 1 || riga < 1) return;
    const auto scelto = ScegliColore(ColoreWindows(griglia.Cell(colonna, riga).toInt()));
    if (scelto) griglia.SetCell(colonna, riga, QString::number(NumeroColore(*scelto)));
}

void TfrmColoriKOLV::Button1Click() {
    ImpostazioniKOLV& imp = programma_.impostazioni;
    ColoriKOLVImpostazioni& c = imp.ColoriKOLV;
    imp.ColoreSfondoInput = NumeroColore(ColorePannello(1));
    imp.ColoreSfondoOutput = NumeroColore(ColorePannello(2));
    for (int k = 1; k <= 6; ++k) c.Drawing[static_cast<std::size_t>(k)] = NumeroColore(ColorePannello(k + 2));
    for (int tag = 11; tag <= 18; ++tag) {
        const QFont& f = font_[static_cast<std::size_t>(tag)];
        FontKOLV& d = c.Fonts[static_cast<std::size_t>(FontDiPannello[tag - 10])];
        d.Name = f.family().toStdString();
        d.Size = f.pointSize();
        d.Colour = coloreFont_[static_cast<std::size_t>(tag)];
        d.Style = suite::StileFont(f);
    }
    c.Fonts[1] = c.Fonts[2];
    c.Fonts[9] = c.Fonts[10];
    for (int k = 1; k <= 10; ++k) {
        c.StrandGroups[static_cast<std::size_t>(k)] = StringGrid1->Cell(k, 1).toInt();
        c.Tendons[static_cast<std::size_t>(k)] = StringGrid2->Cell(k, 1).toInt();
    }
    Conferma();
}

}  // namespace kolv
