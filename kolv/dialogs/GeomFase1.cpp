/*
 * Edits the first-phase support schemes of the precast beams, one table row per beam, with a drawn
 * preview of the current row under each table. FormShow copies the project into the cells. From
 * then on the previews, the editable columns and the column layout are worked out from the cell
 * texts, so edits show at once while the project stays unchanged. Button1Click checks every
 * editable cell first and only then writes the project and confirms. Pages are numbered 1 to 4,
 * one more than their tab index; page 3 is kept hidden.
 */
#include "kolv/dialogs/GeomFase1.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <cmath>

#include "foundation/GeneralProc.h"
#include "foundation/GrafA.h"
#include "foundation/GrafB.h"
#include "foundation/Initiera.h"
#include "foundation/gui/GeneralProcInput.h"
#include "foundation/gui/GeneralProcLayout.h"
#include "foundation/gui/GraphView.h"
#include "foundation/gui/QtGraphDevices.h"
#include "kolv/views/DisegnoTelaio.h"

namespace kolv {
namespace {

constexpr int RigheMostrate = 6;
constexpr int AltezzaAnteprima = 145;
// Counts the number column too, so the grid's columns run from 0 to 10: five fixed ones, then a
// distance and a stiffness for each of up to three props.
constexpr int ColonnePuntelli = 11;
/// The graph of each page's preview; page 3 draws with page 1's routine.
constexpr int Grafico[5] = {0, 21, 22, 21, 23};

std::size_t I(int i) { return static_cast<std::size_t>(i); }

/// A cell as a real; what does not convert counts as 0.
double Valore(const suite::StringGrid& g, int colonna, int riga) {
    return RealeDigitato(g.Cell(colonna, riga)).value_or(0);
}

}  // namespace

// grafico_ is built from the other two objects, so they have to exist first. The handlers set for
// each grid look up PaintBox when they run, which is why they can be connected before the preview
// of their page is created.
TfrmGeomFase1revB::TfrmGeomFase1revB(ProgrammaKOLV& programma, QWidget* parent)
    : DialogoKOLV(programma, parent),
      grafica_(std::make_unique<suite::GrafA>()),
      dispositivi_(std::make_unique<suite::QtGraphDevices>()),
      grafico_(std::make_unique<suite::GrafB>(*grafica_, *dispositivi_)) {
    setWindowTitle(Testo("0248Schemi statici in prima fase - sola trave"));
    PageControl1 = new QTabWidget(this);
    PageControl1->move(0, 0);
    const char* const titoli[5] = {nullptr, "0249Al taglio trefoli e in stoccaggio", "0250In sollevamento",
                                   "0251In trasporto", "0252In opera per getto 2a fase"};
    for (int t = 1; t <= 4; ++t) {
        auto* pagina = new QWidget;
        StringGrid[I(t)] = new suite::StringGrid(pagina);
        StringGrid[I(t)]->move(4, 4);
        suite::StringGrid& g = *StringGrid[I(t)];
        g.OnDrawCell = [this, t](QPainter& p, const QRect& r, int c, int riga) { return DisegnaCella(t, p, r, c, riga); };
        g.OnGetEditText = [this, t](int c, int riga) { return Modificabile(t, c, riga); };
        // Qt reports cells from 0, while MouseDown and the grid's own calls count the title row
        // and the number column.
        connect(&g, &QTableWidget::cellPressed, this, [this, t](int riga, int colonna) { MouseDown(t, colonna + 1, riga + 1); });
        // The preview shows the current row, so moving to another one has to redraw it.
        connect(&g, &QTableWidget::currentCellChanged, this, [this, t] { PaintBox[I(t)]->invalidate(); });
        // The preview reads the cells: it follows a typed value when its editor closes.
        connect(&g, &suite::StringGrid::CellEdited, this, [this, t] { PaintBox[I(t)]->invalidate(); });
        auto* pannello = new QWidget(pagina);
        pannello->setObjectName("Pannello");
        pannello->setAutoFillBackground(true);
        QPalette bianco = pannello->palette();
        bianco.setColor(QPalette::Window, Qt::white);
        pannello->setPalette(bianco);
        PaintBox[I(t)] = new suite::GraphView(pannello);
        const std::string nome = "PaintBox" + std::to_string(t);
        // The name ties the widget to the graph definitions below, which refer to their surface by
        // this text.
        dispositivi_->addSurface(nome, PaintBox[I(t)]);
        connect(PaintBox[I(t)], &suite::GraphView::paintRequested, this, [this, t] { Disegna(t); });
        PageControl1->addTab(pagina, Testo(titoli[t]));
    }
    // Every beam at one scale: x 0..E, y 0..0.15 E.
    for (int numero : {21, 22, 23}) {
        suite::GraphDefinition d;
        d.number = numero;
        d.device = suite::GraphDevice::Screen;
        d.surface = numero == 21 ? "PaintBox1" : numero == 22 ? "PaintBox2" : "PaintBox4";
        d.fill = 0.9;
        // Given as a function, so the window follows the beam lengths of the project. The first
        // two values are the centre and the last two the size: with E = 20 the centre is (10, 1.5)
        // and the window 20 by 3.
        d.window = [this] {
            const double e = Estensione();
            return suite::WorldWindow{e / 2, 0.075 * e, e, 0.15 * e};
        };
        grafico_->RegistraGrafico(d);
    }
    QWidget* pagina2 = PageControl1->widget(1);
    Edit1 = new QLineEdit(pagina2);
    Label1 = new QLabel(Testo("0256Coefficiente di incremento dinamico"), pagina2);
    ComboBox1 = new QComboBox(PageControl1->widget(3));
    ComboBox1->addItems({"0", "1", "2", "3"});
    ComboBox1->hide();
    // activated is emitted only for a choice by the user, also when the same entry is picked
    // again. The setCurrentIndex in MouseDown therefore does not run SceltaPuntelli.
    connect(ComboBox1, &QComboBox::activated, this, [this] { SceltaPuntelli(); });
    CreaInterruttore();
    for (QPushButton* b : {Button1, Button2}) b->resize(90, 26);
    // The dialog filters its own events, so that eventFilter sees its key presses before they are
    // handled.
    installEventFilter(this);
}

TfrmGeomFase1revB::~TfrmGeomFase1revB() = default;

// The longest beam sets the scale: lengths 12, 18 and 15 give 18. The count is clamped because it
// indexes fixed arrays, and 1 is returned when no length is positive, so that the drawing window
// never has zero size.
double TfrmGeomFase1revB::Estensione() const {
    const ProgettoKOLV& p = programma_.progetto;
    double e = 0;
    for (int b = 1; b <= std::clamp(p.NPref, 0, MaxPref); ++b) e = std::max(e, p.LunghezzaPref[I(b)]);
    return e > 0 ? e : 1;
}

// Read from the cell rather than the project, so a new choice counts before OK. Text that is not a
// number gives 0, and 5 would give 3.
int TfrmGeomFase1revB::Puntelli(int riga) const {
    const auto n = InteroDigitato(StringGrid[4]->Cell(4, riga));
    return std::clamp(n.value_or(0), 0, 3);
}

// Qt's column count leaves out the number column, which the final + 1 adds. With at most one prop
// in any row, 6 columns are shown and the result is 7.
int TfrmGeomFase1revB::ColonneVisibili() const {
    int n = 0;
    for (int c = 0; c < StringGrid[4]->columnCount(); ++c) n += StringGrid[4]->isColumnHidden(c) ? 0 : 1;
    return n + 1;
}

void TfrmGeomFase1revB::FormShow() {
    const ProgettoKOLV& p = programma_.progetto;
    const int n = std::clamp(p.NPref, 0, MaxPref);
    const std::string forza = suite::Impostazioni().NomiUnita[suite::Forza];
    const std::string lunghezza = suite::Impostazioni().NomiUnita[suite::Lunghezza];
    const QString unita = QString::fromStdString(" [" + forza + "/" + lunghezza + "]");
    const QStringList titoli12{Testo("0253campata"), Testo("0224Prefabbricato"), Testo("0254Sbalzo sinistro"),
                               Testo("0255Sbalzo destro"), Testo("0018Lunghezza"), Testo("0257Verifica")};
    ImpostaGriglia(*StringGrid[1], titoli12.mid(0, 5), {60, 100, 90, 90, 90}, 23);
    ImpostaGriglia(*StringGrid[2], titoli12, {60, 100, 90, 90, 90, 60}, 23);
    ImpostaGriglia(*StringGrid[3], titoli12.mid(0, 5), {60, 100, 90, 90, 90}, 23);
    ImpostaGriglia(*StringGrid[4],
                   {Testo("0253campata"), Testo("0224Prefabbricato"), Testo("0258Sbalzo          sinistro"),
                    Testo("0259Sbalzo           destro"), Testo("0260n. rompitratta"),
                    "x             " + Testo("0261romp.") + " 1", "K1" + unita,
                    "Lc-x             " + Testo("0261romp.") + " 2", "K2" + unita, "x3-x1", "K3" + unita},
                   {50, 100, 60, 60, 60, 45, 60, 45, 60, 45, 60}, 23);
    for (int t = 1; t <= 4; ++t) {
        suite::StringGrid& g = *StringGrid[I(t)];
        // Removes the texts and items of an earlier showing, so nothing cancelled then can
        // reappear; the items are created again below.
        g.clearContents();
        // Only the title row is added to the n beams: these tables have no spare row, as beams are
        // not added or removed here.
        g.SetRowCount(n + 1);
        for (int r = 1; r <= n; ++r) {
            // Every cell takes clicks and shows the selection, empty or not.
            for (int c = 1; c < g.ColCount(); ++c)
                if (!g.item(r - 1, c - 1)) g.setItem(r - 1, c - 1, new QTableWidgetItem);
            g.SetCell(0, r, QString::number(r));
            g.SetCell(1, r, QString::fromStdString(p.NomePref[I(r)]));
            if (t <= 2) g.SetCell(4, r, TestoReale(p.LunghezzaPref[I(r)]));
        }
        g.SetCurrent(2, 1);
    }
    // The distances do not follow the column order: columns 2, 3, 5, 7 and 9 hold Lengths 1, 6, 2,
    // 5 and 3. Button1Click writes them back by the same pairing, so a change here must be made
    // there too.
    for (int r = 1; r <= n; ++r) {
        StringGrid[1]->SetCell(2, r, TestoReale(p.LimitiFase1Pref[I(r)][0]));
        StringGrid[1]->SetCell(3, r, TestoReale(p.LimitiFase1Pref[I(r)][1]));
        StringGrid[2]->SetCell(2, r, TestoReale(p.SchemaSollevamento.LeftOverhang[I(r)]));
        StringGrid[2]->SetCell(3, r, TestoReale(p.SchemaSollevamento.RightOverhang[I(r)]));
        // A single blank stands for a ticked box and an empty text for a clear one; drawing,
        // clicking and saving all compare with that blank.
        StringGrid[2]->SetCell(5, r, p.SchemaSollevamento.Check[I(r)] ? " " : "");
        const SchemaFase1Trave& s = p.SchemaFase1[I(r)];
        suite::StringGrid& g = *StringGrid[4];
        g.SetCell(2, r, TestoReale(s.Lengths[1]));
        g.SetCell(3, r, TestoReale(s.Lengths[6]));
        g.SetCell(4, r, QString::number(std::clamp(s.Props, 0, 3)));
        g.SetCell(5, r, TestoReale(s.Lengths[2]));
        g.SetCell(6, r, TestoReale(s.Springs[1]));
        g.SetCell(7, r, TestoReale(s.Lengths[5]));
        g.SetCell(8, r, TestoReale(s.Springs[2]));
        g.SetCell(9, r, TestoReale(s.Lengths[3]));
        g.SetCell(10, r, TestoReale(s.Springs[3]));
    }
    Edit1->setText(TestoReale(p.SchemaSollevamento.DynamicIncrement));
    // The hidden tab keeps its index, so page 4 is still at index 3 and the page numbers remain
    // valid.
    PageControl1->setTabVisible(2, false);
    if (PageControl1->currentIndex() == 2) PageControl1->setCurrentIndex(0);
    ComboBox1->hide();
    // Heights come first: ImpostaColonnePuntelli keeps the page height set here and derives the
    // height of the dialog from it.
    Dimensiona();
    ImpostaColonnePuntelli();
    MostraAvanzamento();
}

void TfrmGeomFase1revB::Dimensiona() {
    for (int t = 1; t <= 4; ++t) suite::DimensionaGriglia(*StringGrid[I(t)], RigheMostrate);
    suite::StringGrid& g2 = *StringGrid[2];
    Edit1->setGeometry(g2.x() + 250, g2.geometry().bottom() + 8, 80, 22);
    Label1->setGeometry(g2.x(), Edit1->y() + 4, 244, 18);
    // The previews stand at one height on every page, below the tallest page's
    // controls: the lifting page has its edit box under the grid, while the
    // in-place page's titles take more lines.
    int altoPannello = Edit1->geometry().bottom() + 8;
    for (int t = 1; t <= 4; ++t) altoPannello = std::max(altoPannello, StringGrid[I(t)]->geometry().bottom() + 8);
    const int alto = altoPannello + AltezzaAnteprima + 16 + PageControl1->tabBar()->sizeHint().height();
    PageControl1->resize(PageControl1->width(), alto);
    for (int t = 1; t <= 4; ++t) {
        QWidget* pannello = PaintBox[I(t)]->parentWidget();
        pannello->setGeometry(4, altoPannello, 600, AltezzaAnteprima);
        PaintBox[I(t)]->setGeometry(0, 0, pannello->width(), AltezzaAnteprima);
    }
}

// Fits the in-place table, the pages and the dialog to the largest number of props in any row. It
// must run again whenever a count in column 4 changes.
void TfrmGeomFase1revB::ImpostaColonnePuntelli() {
    suite::StringGrid& g = *StringGrid[4];
    int massimo = 0;
    for (int r = 1; r < g.RowCount(); ++r) massimo = std::max(massimo, Puntelli(r));
    // With a largest count of 2 the limit is 9: columns 5 to 8 are shown, 9 and 10 hidden. A count
    // of 0 hides all six, 3 shows them all.
    const int colonne = 5 + 2 * massimo;
    for (int c = 5; c < ColonnePuntelli; ++c) g.setColumnHidden(c - 1, c >= colonne);
    suite::DimensionaGriglia(g, RigheMostrate);
    // The pages as wide as the widest table.
    int larghezza = 0;
    // Page 3 is left out because it is never shown. The 16 pixels added are taken off again for
    // the preview panels.
    for (int t : {1, 2, 4}) larghezza = std::max(larghezza, StringGrid[I(t)]->width());
    larghezza += 8 + 8;
    PageControl1->resize(larghezza, PageControl1->height());
    for (int t = 1; t <= 4; ++t) {
        QWidget* pannello = PaintBox[I(t)]->parentWidget();
        pannello->resize(larghezza - 16, AltezzaAnteprima);
        PaintBox[I(t)]->resize(pannello->size());
        PaintBox[I(t)]->invalidate();
    }
    // Room for the buttons under the pages: at a button height of 26, 31.2 is rounded to 31.
    const int strisciaPulsanti = static_cast<int>(std::lround(1.2 * Button1->height()));
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setFixedSize(larghezza, PageControl1->height() + 1 + strisciaPulsanti);
    // Comes after the dialog has its new size, so that the buttons are arranged within it.
    suite::DisponiPulsanti(*this, 2, Button1, Button2, nullptr, nullptr, ImageOV);
    g.viewport()->update();
}

// Decides both which cells can be typed in and which ones OK checks. On page 4 a row with one prop
// opens columns 5 and 6 only, even if another row makes more columns visible. Column 4 is refused
// because its value comes from the drop-down.
bool TfrmGeomFase1revB::Modificabile(int t, int colonna, int riga) const {
    if (riga < 1 || t == 3) return false;
    if (colonna == 2 || colonna == 3) return true;
    if (t != 4 || colonna < 5) return false;
    return colonna < 5 + 2 * Puntelli(riga);
}

// Returns true for a cell drawn here and false to leave it to the grid. Prop columns that a row
// does not use are filled without their text, although the cell may still hold one.
bool TfrmGeomFase1revB::DisegnaCella(int t, QPainter& painter, const QRect& rect, int colonna, int riga) {
    suite::StringGrid& g = *StringGrid[I(t)];
    const bool solaLettura = colonna == 1 || (t <= 2 && colonna == 4);
    if (solaLettura) {
        suite::ColoraCella(painter, rect, ColoreCelleNonEditabili);
        painter.setPen(Qt::black);
        painter.drawText(rect.adjusted(2, 0, -3, 0), Qt::AlignRight | Qt::AlignVCenter, g.Cell(colonna, riga));
        return true;
    }
    if (t == 2 && colonna == 5) {
        const QTableWidgetItem* item = g.item(riga - 1, colonna - 1);
        painter.fillRect(rect, item && item->isSelected() ? g.palette().highlight() : g.palette().base());
        suite::ImmagineCentrataInCella(painter, suite::ImmagineSpunta(g.Cell(5, riga) == " "), rect);
        return true;
    }
    if (t == 4 && colonna >= 5 && !Modificabile(4, colonna, riga)) {
        suite::ColoraCella(painter, rect, ColoreCelleNonEditabili);
        return true;
    }
    if (t == 4 && colonna == 4) {
        CellaTendina(painter, rect, g, g.Cell(4, riga));
        return true;
    }
    return false;
}

void TfrmGeomFase1revB::MouseDown(int t, int colonna, int riga) {
    suite::StringGrid& g = *StringGrid[I(t)];
    if (riga < 1 || riga >= g.RowCount()) return;
    if (t == 2 && colonna == 5) {
        // The keyboard comes here too: TastoDialogo calls this method for Space on the check
        // column.
        g.SetCell(5, riga, g.Cell(5, riga) == " " ? QString() : QStringLiteral(" "));
        return;
    }
    if (t != 4 || colonna != 4) return;
    // The choice arrives later through a signal that carries no row, so the row is remembered for
    // SceltaPuntelli.
    rigaCombo_ = riga;
    QTableWidgetItem* item = g.item(riga - 1, colonna - 1);
    const QRect cella = item ? g.visualItemRect(item) : QRect();
    // The combo box is a child of the page and not of the grid, so the cell's corner has to be
    // converted to page coordinates. The box is then centred on the height of the cell.
    const QPoint origine = g.viewport()->mapTo(ComboBox1->parentWidget(), cella.topLeft());
    const int alto = ComboBox1->sizeHint().height();
    ComboBox1->setGeometry(origine.x(), origine.y() + (cella.height() - alto) / 2, cella.width(), alto);
    ComboBox1->setCurrentIndex(ComboBox1->findText(g.Cell(4, riga)));
    ComboBox1->raise();
    ComboBox1->show();
    ComboBox1->setFocus(Qt::MouseFocusReason);
    ComboBox1->showPopup();
}

// The count is stored in the cell before the columns are laid out again, because the layout reads
// it there. Lowering a count only hides or greys cells: their texts remain and show again if the
// count is raised.
void TfrmGeomFase1revB::SceltaPuntelli() {
    suite::StringGrid& g = *StringGrid[4];
    if (rigaCombo_ >= 1 && rigaCombo_ < g.RowCount()) g.SetCell(4, rigaCombo_, ComboBox1->currentText());
    ComboBox1->hidePopup();
    ComboBox1->hide();
    ImpostaColonnePuntelli();
    g.setFocus(Qt::OtherFocusReason);
    // On as after Enter.
    g.PremiTasto(Qt::Key_Return);
    PaintBox[4]->invalidate();
}

void TfrmGeomFase1revB::TastoDialogo(suite::StringGrid& g, int tasto, Qt::KeyboardModifiers) {
    // Any key except Shift puts away a drop-down left open over the cell, which might no longer be
    // the current one.
    if (&g == StringGrid[4] && tasto != Qt::Key_Shift) ComboBox1->hide();
    if (&g == StringGrid[2] && tasto == Qt::Key_Space && g.Col() == 5 && g.Row() >= 1) MouseDown(2, 5, g.Row());
    for (int t = 1; t <= 4; ++t)
        if (&g == StringGrid[I(t)]) PaintBox[I(t)]->invalidate();
}

bool TfrmGeomFase1revB::eventFilter(QObject* watched, QEvent* event) {
    if (watched == this && event->type() == QEvent::KeyPress) {
        // Tab stays where it is.
        const int k = static_cast<QKeyEvent*>(event)->key();
        if (k == Qt::Key_Tab || k == Qt::Key_Backtab) return true;
    }
    return DialogoKOLV::eventFilter(watched, event);
}

// Takes the overhangs and prop distances from the cells, but the length from the project, as it
// cannot be edited here. A row outside the beams gives the default scheme. The stiffnesses are not
// passed on.
RigaSchemaFase1 TfrmGeomFase1revB::RigaSchema(int pagina, int riga) const {
    RigaSchemaFase1 s;
    const ProgettoKOLV& p = programma_.progetto;
    if (riga < 1 || riga > std::clamp(p.NPref, 0, MaxPref)) return s;
    s.lunghezza = p.LunghezzaPref[I(riga)];
    const suite::StringGrid& g = *StringGrid[I(pagina == 3 ? 1 : pagina)];
    s.sbalzoSinistro = Valore(g, 2, riga);
    s.sbalzoDestro = Valore(g, 3, riga);
    if (pagina == 4) {
        s.puntelli = Puntelli(riga);
        s.x1 = Valore(g, 5, riga);
        s.lcx = Valore(g, 7, riga);
        s.x3x1 = Valore(g, 9, riga);
    }
    return s;
}

void TfrmGeomFase1revB::Disegna(int pagina) {
    const int riga = StringGrid[I(pagina)]->Row();
    const int numero = Grafico[pagina];
    // Page 3 is never shown: it has no graph of its own.
    if (pagina == 3 || riga < 1) return;
    const PaginaSchema schema = pagina == 2 ? PaginaSchema::Sollevamento
                                : pagina == 4 ? PaginaSchema::Opera
                                              : PaginaSchema::Stoccaggio;
    // The model is rebuilt from the cells at every paint, so asking for a repaint is enough to
    // show a changed value.
    ModelloSchemaFase1(modello_, NodiSchemaFase1(schema, RigaSchema(pagina, riga)), Estensione());
    if (grafico_->ApriGrafico(numero) == numero) {
        OpzioniDisegnoTelaio o;
        const OpzioniMiscellaneaKOLV& m = programma_.impostazioni.OpzioniMiscellanea;
        o.DecimaliLunghezze = m.DecimaliLunghezze;
        o.DecimaliForzeMomenti = m.DecimaliSollecitazioni;
        TBoxCarichiTelaio box;
        DisegnaTelaio(*grafico_, modello_, o, box);
    }
    // Called whether or not the graph could be opened, so that no graph stays current after the
    // paint.
    grafico_->ApriGrafico(0);
}

void TfrmGeomFase1revB::Button1Click() {
    const int n = StringGrid[1]->RowCount() - 1;
    // Stops at the first editable cell that is not a number. Its page is brought forward before
    // ControllaCellaReale runs, as the cell it reports has to be visible. Passing columns 2 to 10
    // for page 4 is harmless: column 4 and the unused prop cells are skipped by Modificabile.
    auto controlla = [&](int t, int da, int a, int pagina) {
        suite::StringGrid& g = *StringGrid[I(t)];
        for (int r = 1; r <= n; ++r)
            for (int c = da; c <= a; ++c) {
                if (!Modificabile(t, c, r) || RealeDigitato(g.Cell(c, r))) continue;
                PageControl1->setCurrentIndex(pagina - 1);
                suite::ControllaCellaReale(g, c, r);
                return false;
            }
        return true;
    };
    if (!controlla(1, 2, 3, 1)) return;
    if (!RealeDigitato(Edit1->text())) {
        PageControl1->setCurrentIndex(1);
        suite::ControllaEditReale(*Edit1);
        return;
    }
    // All checks end here, before the first write, so a refused value leaves the whole project as
    // it was.
    if (!controlla(2, 2, 3, 2) || !controlla(4, 2, 10, 4)) return;
    ProgettoKOLV& p = programma_.progetto;
    // Cells of props a row does not have keep what they hold; one the user
    // can no longer see or correct never stops the dialog.
    auto reale = [](const suite::StringGrid& g, int c, int r, double& dato) {
        if (const auto v = RealeDigitato(g.Cell(c, r))) dato = *v;
    };
    for (int r = 1; r <= n; ++r) {
        const auto i = I(r);
        reale(*StringGrid[1], 2, r, p.LimitiFase1Pref[i][0]);
        reale(*StringGrid[1], 3, r, p.LimitiFase1Pref[i][1]);
        reale(*StringGrid[2], 2, r, p.SchemaSollevamento.LeftOverhang[i]);
        reale(*StringGrid[2], 3, r, p.SchemaSollevamento.RightOverhang[i]);
        p.SchemaSollevamento.Check[i] = StringGrid[2]->Cell(5, r) == " ";
        const suite::StringGrid& g = *StringGrid[4];
        SchemaFase1Trave& s = p.SchemaFase1[i];
        // If a row goes from 3 props to 1, Props becomes 1 while the distances and stiffnesses of
        // the other two are still written from their cells, ready for a later increase.
        s.Props = Puntelli(r);
        reale(g, 2, r, s.Lengths[1]);
        reale(g, 3, r, s.Lengths[6]);
        reale(g, 5, r, s.Lengths[2]);
        reale(g, 6, r, s.Springs[1]);
        reale(g, 7, r, s.Lengths[5]);
        reale(g, 8, r, s.Springs[2]);
        reale(g, 9, r, s.Lengths[3]);
        reale(g, 10, r, s.Springs[3]);
    }
    p.SchemaSollevamento.DynamicIncrement = RealeDigitato(Edit1->text()).value_or(0);
    // Comes last, because the caller takes the flag it sets as a sign that the project holds the
    // new data.
    Conferma();
}

}  // namespace kolv
