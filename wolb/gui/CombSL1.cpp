/*
 * Edits the limit-state settings of the project: which kinds are switched on, the partial factors,
 * the psi coefficients and dominant mark of each action category, and which variable conditions
 * may act together. FormShow loads the widgets and takes its working data, variabili_ and
 * matrice_, from the project. Painting, hover and click all use that data through pairs (i, j)
 * with i < j, which are positions counted from 1 in variabili_ and not condition numbers.
 * Button1Click reads every number before it stores anything, so an invalid entry leaves the
 * project unchanged.
 */
#include "wolb/gui/CombSL1.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "foundation/gui/TestoQt.h"
#include "wolb/core/CombinazioniSL.h"
#include "wolb/core/RoutineWOLB.h"
#include "wolb/gui/FormeWOLB.h"
#include "wolb/gui/GrigliaWOLB.h"

namespace wolb {

namespace {

using suite::T;
using suite::Q;

constexpr suite::Colore VerdeInsieme = 85 << 16 | 242 << 8 | 132;   // RGB(132, 242, 85)
constexpr suite::Colore RossoMai = 102 << 16 | 102 << 8 | 255;      // RGB(255, 102, 102)
constexpr suite::Colore Argento = 0xC0C0C0;

/// The kinds of the check boxes CheckBox1..CheckBox8 and their flags.
constexpr std::array<int, 8> FlagCheckBox = {0, 2, 4, 5, 6, 3, 1, 7};
// The two tables are read together by element: CheckBox7, element 6, shows the name of kind 8 and
// switches flag 1.
constexpr std::array<int, 8> TipoCheckBox = {1, 2, 3, 4, 5, 6, 8, 7};

/// The panels of the partial factors: title, symbols, and the entries of
/// EQU inf, EQU sup, STR inf, STR sup, GEO inf, GEO sup (-1 none).
struct DatiPannello {
    const char* titolo;
    const char* simbolo;
    // Laid out in pairs, so the entry for column c (0 EQU, 1 STR, 2 GEO) and row f (0 inf, 1 sup)
    // is voci[2 * c + f].
    std::array<int, 6> voci;
};
// The numbers are indices into CoefficientiSL. Entries 6 to 11 appear in no panel, so they have no
// edit; 16 to 21 all belong to the second panel, which Button1Click relies on when that panel is
// hidden.
const std::array<DatiPannello, 6> Pannelli = {{
    {"0000Permanenti", "G", {15, 14, 1, 0, 13, 12}},
    {"0000Permanenti non strutturali", "G2", {21, 20, 17, 16, 19, 18}},
    {"0000Azioni variabili", "Q", {25, 24, 5, 4, 23, 22}},
    {"0000Azioni traffico stradale", "traff", {26, 27, 28, 29, 30, 31}},
    {"0000Precompressione", "P", {-1, -1, 3, 2, -1, -1}},
    {"0000Viscosità, cedimenti", "T", {33, 32, 35, 34, 37, 36}},
}};

/// World place of the staircase: label i (1..m) at row i; the pair (i, j) a
/// diamond centred at x = j - i, y = -(i + j) / 2, of half-diagonal 1/2.
struct Scala {
    // Pair (1, 2) is centred at (1, -1.5), pair (1, 3) at (2, -2) and pair (2, 3) at (1, -2.5): x
    // grows with the distance between the two labels, and y lies halfway between their rows.
    static double X(int i, int j) { return j - i; }
    static double Y(int i, int j) { return -(i + j) / 2.0; }
};

}  // namespace

TfrmCombSL1::TfrmCombSL1(ProgrammaWOLB& programma, QWidget* parent) : QDialog(parent), programma_(programma) {
    setObjectName("frmCombSL1");
    setWindowTitle(QStringLiteral(" ") + T("0000Coefficienti S.L."));
    auto* layout = new QVBoxLayout(this);
    auto* attivazione = new QGroupBox(T("0000Attivazione situazioni"), this);
    auto* la = new QGridLayout(attivazione);
    la->addWidget(new QLabel(QStringLiteral("S.L.U."), attivazione), 0, 0);
    la->addWidget(new QLabel(QStringLiteral("S.L.E."), attivazione), 0, 1);
    // Ultimate kinds 1, 8, 2, 6 on the left; service kinds 3, 4, 5, 7 on the right.
    const std::array<std::pair<int, int>, 8> posto = {{{1, 0}, {3, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 0}, {2, 0}, {4, 1}}};
    for (int k = 0; k < 8; ++k) {
        CheckBox[k] = new QCheckBox(Q(programma_.nomi.NomiStatiLimite[TipoCheckBox[k]]), attivazione);
        CheckBox[k]->setObjectName(QStringLiteral("CheckBox%1").arg(k + 1));
        la->addWidget(CheckBox[k], posto[k].first, posto[k].second);
    }
    layout->addWidget(attivazione);

    PageControl1 = new QTabWidget(this);
    // Every tab shows its whole caption: the form is as wide as the tabs need.
    PageControl1->setUsesScrollButtons(false);
    layout->addWidget(PageControl1, 1);
    auto* tab1 = new QWidget;
    // The six panels in two columns of three, each under its own column
    // titles: in one column they would make the form taller than a screen.
    auto* l1 = new QHBoxLayout(tab1);
    std::array<QVBoxLayout*, 2> colonne{};
    for (QVBoxLayout*& c : colonne) {
        c = new QVBoxLayout;
        auto* intestazione = new QGridLayout;
        intestazione->addWidget(new QLabel(QStringLiteral("EQU")), 0, 1);
        intestazione->addWidget(new QLabel(QStringLiteral("STR")), 0, 2);
        intestazione->addWidget(new QLabel(QStringLiteral("GEO")), 0, 3);
        c->addLayout(intestazione);
        l1->addLayout(c);
    }
    for (int k = 0; k < 6; ++k) {
        const DatiPannello& d = Pannelli[k];
        auto* pannello = new QGroupBox(T(d.titolo), tab1);
        pannello->setObjectName(QStringLiteral("Panel%1").arg(k + 1));
        auto* lp = new QGridLayout(pannello);
        for (int fila = 0; fila < 2; ++fila) {
            auto* simbolo = new QLabel(QStringLiteral("γ%1,%2").arg(QString::fromLatin1(d.simbolo), fila ? "sup" : "inf"),
                                       pannello);
            lp->addWidget(simbolo, fila, 0);
            if (k == 0) SimboliPermanenti[fila] = simbolo;
            for (int colonna = 0; colonna < 3; ++colonna) {
                const int voce = d.voci[2 * colonna + fila];
                // No edit is made here and the element stays null, so every loop over Edit has to
                // test the pointer.
                if (voce < 0) continue;
                Edit[voce] = new QLineEdit(pannello);
                Edit[voce]->setObjectName(QStringLiteral("Edit%1").arg(voce));
                lp->addWidget(Edit[voce], fila, colonna + 1);
            }
        }
        Panel[k] = pannello;
        colonne[static_cast<std::size_t>(k / 3)]->addWidget(pannello);
    }
    for (QVBoxLayout* c : colonne) c->addStretch(1);
    PageControl1->addTab(tab1, T("0000Fattori di sicurezza parziali"));

    auto* tab2 = new QWidget;
    auto* l2 = new QVBoxLayout(tab2);
    StringGrid1 = new suite::StringGrid(tab2);
    StringGrid1->setObjectName("StringGrid1");
    Label32 = new QLabel(T("0000<Nessuna azione variabile inserita nel problema>"), tab2);
    CheckBox9 = new QCheckBox(T("0000Cancella azioni non utilizzate"), tab2);
    l2->addWidget(StringGrid1, 1);
    l2->addWidget(Label32);
    l2->addWidget(CheckBox9);
    PageControl1->addTab(tab2, T("0000Azioni variabili - Coefficienti") + QStringLiteral(" psi"));
    CollegaTastiGriglia(*StringGrid1, programma_.opzioni.AvanzamentoAutomatico);
    // The signal counts rows and columns from 0, one below the indices of Cell: a press in table
    // row 0, column 4 toggles Cell(5, 1). The mark is a single space and an empty text means not
    // dominant; Button1Click reads the flag back by the same comparison, so the two must agree.
    connect(StringGrid1, &QTableWidget::cellPressed, this, [this](int riga, int colonna) {
        if (colonna != 4) return;   // the dominant column
        const QString v = StringGrid1->Cell(5, riga + 1);
        StringGrid1->SetCell(5, riga + 1, v == QStringLiteral(" ") ? QString() : QStringLiteral(" "));
    });

    auto* tab3 = new QWidget;
    auto* l3 = new QVBoxLayout(tab3);
    PaintBox1 = new suite::GraphView(tab3);
    PaintBox1->setObjectName("PaintBox1");
    // Without tracking, Qt sends move events only while a button is held, and the pair under the
    // pointer would not be followed.
    PaintBox1->setMouseTracking(true);
    PaintBox1->installEventFilter(this);
    PaintBox1->setMinimumSize(300, 240);
    Label33 = new QLabel(T("0000<Matrice di contemporaneità non significativa>"), tab3);
    Label34 = new QLabel(tab3);
    l3->addWidget(PaintBox1, 1);
    l3->addWidget(Label33);
    l3->addWidget(Label34);
    PageControl1->addTab(tab3, T("0000Condizioni non contemporanee"));
    dispositivi_.addSurface(SuperficieContemporaneita, PaintBox1);
    grafici_ = std::make_unique<GraficiWOLB>(programma_, grafica_, dispositivi_);
    connect(PaintBox1, &suite::GraphView::paintRequested, this, &TfrmCombSL1::PaintBox1Paint);

    PulsantiOkAnnulla(*this, *layout, Button1, Button2, "0000Ok", "0000Annulla");
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

TfrmCombSL1::~TfrmCombSL1() = default;

void TfrmCombSL1::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TfrmCombSL1::FormShow() {
    const ProgettoPiastra& p = programma_.progetto;
    const bool g2Apart = NonStructuralPermanentApart(p.IndiceNormativa);
    for (int k = 0; k < 8; ++k) CheckBox[k]->setChecked(p.StatiLimiteAttivi[FlagCheckBox[k]]);
    // Hiding the panel does not clear its edits; Button1Click leaves their entries out under the
    // same condition. The symbols of the first panel take the 1 only when there is a G2 to tell
    // them from.
    Panel[1]->setVisible(g2Apart);
    SimboliPermanenti[0]->setText(g2Apart ? QStringLiteral("γG1,inf") : QStringLiteral("γG,inf"));
    SimboliPermanenti[1]->setText(g2Apart ? QStringLiteral("γG1,sup") : QStringLiteral("γG,sup"));
    for (int v = 0; v < NumCoefficientiSL; ++v)
        if (Edit[v]) Edit[v]->setText(Q(suite::FormatoGenerale(p.CoefficientiSL[v])));

    const Categorie& cat = p.CategorieAzioni;
    suite::StringGrid& g = *StringGrid1;
    const bool categorie = cat.Num > 0;
    Label32->setVisible(!categorie);
    CheckBox9->setVisible(categorie);
    g.setVisible(categorie);
    g.SetColCount(6);
    g.SetRowCount(cat.Num + 1);
    g.SetColWidth(0, 0);
    // From nine categories on, the name column gives up the width of a scroll bar, so that the
    // other columns keep theirs.
    g.SetColWidth(1, cat.Num >= 9 ? 170 - suite::LarghezzaScrollBar(g) : 170);
    for (int c = 2; c <= 4; ++c) g.SetColWidth(c, 50);
    g.SetColWidth(5, 60);
    suite::ImpostaIntestazioneGriglia({"", "", QStringLiteral("ψ0"), QStringLiteral("ψ1"), QStringLiteral("ψ2"),
                                       T("0000Dominante")},
                                      g, QFont("Arial", 9));
    for (int r = 1; r <= cat.Num; ++r) {
        g.SetCell(1, r, Q(cat.Nomi[r]));
        g.SetCell(2, r, Q(suite::FormatoGenerale(cat.Psi0[r])));
        g.SetCell(3, r, Q(suite::FormatoGenerale(cat.Psi1[r])));
        g.SetCell(4, r, Q(suite::FormatoGenerale(cat.Psi2[r])));
        g.SetCell(5, r, cat.Guida[r] ? QStringLiteral(" ") : QString());
    }

    // Keeps the numbers of the conditions with a category from 6 to 50, in ascending order: with
    // categories 1, 6, 50 and 51 for conditions 1 to 4, it holds 2 and 3. A position in this list
    // is what the drawing calls i and j.
    variabili_.clear();
    for (int i = 1; i <= p.NumCondizioni; ++i)
        if (p.CategoriaCondizione[i] >= 6 && p.CategoriaCondizione[i] <= 50) variabili_.push_back(i);
    const bool matrice = variabili_.size() >= 2;
    Label33->setVisible(!matrice);
    PaintBox1->setVisible(matrice);
    matrice_ = p.Contemporaneita;
    const int m = static_cast<int>(variabili_.size());
    // The first two values are the middle of the staircase, whose centres and labels lie within x
    // from 0 to m - 1 and y from -1 to -m; the other two leave a margin around it. For m = 4 this
    // gives 1.5, -2.5, 5 and 5.
    grafici_->FinestraContemporaneita = {(m - 1) / 2.0, -(m + 1) / 2.0, m + 1.0, m + 1.0};
    coppiaSotto_ = {0, 0};
    Label34->clear();
    Button2->setEnabled(true);
    OperazioneRiuscita() = false;
}

void TfrmCombSL1::PaintBox1Paint() {
    if (variabili_.size() < 2) return;
    grafici_->ApriGrafico(GraficoContemporaneita);
    suite::GrafA& g = grafica_;
    const int m = static_cast<int>(variabili_.size());
    const ProgettoPiastra& p = programma_.progetto;
    // Turns positions counted from 1 into condition numbers. Position a must be below b, because
    // only that half of the matrix is edited and stored.
    auto colore = [&](int a, int b) { return matrice_[variabili_[a - 1]][variabili_[b - 1]] ? VerdeInsieme : RossoMai; };
    g.NomeFont("Arial");
    g.DimensioneFont(m > 8 ? 9 : 11);
    for (int i = 1; i <= m; ++i) {
        // The label of variable i, left of its first diamond.
        const bool evidenziata = coppiaSotto_.first == i || coppiaSotto_.second == i;
        const suite::Colore fondo =
            evidenziata ? colore(coppiaSotto_.first, coppiaSotto_.second) : static_cast<suite::Colore>(Argento);
        g.ColorePennello(fondo);
        g.ColorePenna(0);
        // The left edge moves out with m, from -0.6 for two conditions to -1 for ten, while the
        // right edge stops at 0.4, short of the nearest diamonds, whose left corners are at 0.5.
        const suite::PointD a = g.MondoAPixel(-0.5 - 0.05 * m, -i + 0.3), b = g.MondoAPixel(0.4, -i - 0.3);
        g.Rettangolo(a.x, a.y, b.x, b.y);
        const int c = variabili_[i - 1];
        const std::string nome = p.NomiCondizioni[c].empty()
                                     ? "<" + suite::TestoNumerato("0000cond.") + std::to_string(c) + ">"
                                     : p.NomiCondizioni[c];
        g.ScriviTesto(nome, a.x + 2, a.y + 1);
    }
    for (int i = 1; i <= m; ++i)
        for (int j = i + 1; j <= m; ++j) {
            const double x = Scala::X(i, j), y = Scala::Y(i, j);
            const suite::Colore c = colore(i, j);
            const suite::PointD n = g.MondoAPixel(x, y + 0.5), e = g.MondoAPixel(x + 0.5, y),
                                s = g.MondoAPixel(x, y - 0.5), o = g.MondoAPixel(x - 0.5, y);
            const std::array<double, 4> px{n.x, e.x, s.x, o.x}, py{n.y, e.y, s.y, o.y};
            g.ColorePennello(c);
            g.ColorePenna(c);
            g.Poligono(px, py);
            // Light and dark edges: raised for a pair acting together, sunken otherwise.
            const bool insieme = c == VerdeInsieme;
            g.ColorePenna(insieme ? suite::GrafA::SchiarisciColore(c) : suite::GrafA::ScurisciColore(c));
            g.Linea(o.x, o.y, n.x, n.y);
            g.Linea(n.x, n.y, e.x, e.y);
            g.ColorePenna(insieme ? suite::GrafA::ScurisciColore(c) : suite::GrafA::SchiarisciColore(c));
            g.Linea(e.x, e.y, s.x, s.y);
            g.Linea(s.x, s.y, o.x, o.y);
        }
}

std::pair<int, int> TfrmCombSL1::CoppiaInPunto(QPoint pixel) {
    const int m = static_cast<int>(variabili_.size());
    if (m < 2) return {0, 0};
    // Opened here as well as in the paint handler, so that the pixel is converted with the window
    // the drawing uses.
    grafici_->ApriGrafico(GraficoContemporaneita);
    const suite::PointD w = grafica_.PixelAMondo(pixel.x(), pixel.y());
    // A point is inside a diamond when its horizontal and vertical distances from the centre add
    // up to at most 0.5: (1.2, -1.6) is 0.2 + 0.1 = 0.3 from pair (1, 2). On a corner shared by
    // two diamonds the first pair in this order wins.
    for (int i = 1; i <= m; ++i)
        for (int j = i + 1; j <= m; ++j)
            if (std::abs(w.x - Scala::X(i, j)) + std::abs(w.y - Scala::Y(i, j)) <= 0.5) return {i, j};
    return {0, 0};
}

void TfrmCombSL1::PaintBox1MouseMove(QPoint pixel) {
    const auto coppia = CoppiaInPunto(pixel);
    if (coppia == coppiaSotto_) return;
    coppiaSotto_ = coppia;
    // The test on first must come before the indexing: with no pair, position 0 would read element
    // -1.
    const bool mai = coppia.first > 0 && !matrice_[variabili_[coppia.first - 1]][variabili_[coppia.second - 1]];
    Label34->setText(mai ? T("0000(mai contemporanee)") : QString());
    PaintBox1->invalidate();
}

// A press of any mouse button toggles the pair, and only in matrice_, so Annulla drops the change.
void TfrmCombSL1::PaintBox1MouseDown(QPoint pixel) {
    const auto [a, b] = CoppiaInPunto(pixel);
    if (a == 0) return;
    bool& v = matrice_[variabili_[a - 1]][variabili_[b - 1]];
    v = !v;
    Label34->setText(!v ? T("0000(mai contemporanee)") : QString());
    PaintBox1->invalidate();
}

bool TfrmCombSL1::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == PaintBox1) {
        if (evento->type() == QEvent::MouseMove)
            PaintBox1MouseMove(static_cast<QMouseEvent*>(evento)->position().toPoint());
        else if (evento->type() == QEvent::MouseButtonPress)
            PaintBox1MouseDown(static_cast<QMouseEvent*>(evento)->position().toPoint());
    }
    return QDialog::eventFilter(oggetto, evento);
}

void TfrmCombSL1::Button1Click() {
    ProgettoPiastra& p = programma_.progetto;
    const bool g2Apart = NonStructuralPermanentApart(p.IndiceNormativa);
    auto errore = [](QWidget* dove) {
        suite::Bip();
        suite::MostraErrore(suite::TestoNumerato("0000Input non valido"));
        dove->setFocus();
    };
    // 1-2. Every number first.
    std::array<double, NumCoefficientiSL> valori = p.CoefficientiSL;
    for (int v = 0; v < NumCoefficientiSL; ++v) {
        if (!Edit[v] || (!g2Apart && v >= 16 && v <= 21)) continue;
        const auto x = suite::ConvertiRealeSistema(suite::NormalizzaNumero(Edit[v]->text().toStdString()));
        if (!x) {
            PageControl1->setCurrentIndex(0);
            errore(Edit[v]);
            return;
        }
        valori[v] = *x;
    }
    suite::StringGrid& g = *StringGrid1;
    const int nc = p.CategorieAzioni.Num;
    // One element more than the categories, to keep their numbering from 1; grid columns 2 to 4 go
    // to elements 0 to 2.
    std::vector<std::array<double, 3>> psi(static_cast<std::size_t>(nc) + 1);
    for (int r = 1; r <= nc; ++r)
        for (int c = 2; c <= 4; ++c) {
            const auto x = suite::ConvertiRealeSistema(suite::NormalizzaNumero(g.Cell(c, r).toStdString()));
            if (!x) {
                PageControl1->setCurrentIndex(1);
                g.SetCurrent(c, r);
                errore(&g);
                return;
            }
            psi[r][c - 2] = *x;
        }
    // 3-7.
    for (int k = 0; k < 8; ++k) {
        bool& flag = p.StatiLimiteAttivi[FlagCheckBox[k]];
        if (flag != CheckBox[k]->isChecked()) {
            flag = CheckBox[k]->isChecked();
            // The shared flag rises only when a kind is switched on or off; changed coefficients
            // alone leave it down.
            OperazioneRiuscita() = true;
        }
    }
    p.CoefficientiSL = valori;
    for (int r = 1; r <= nc; ++r) {
        p.CategorieAzioni.Psi0[r] = psi[r][0];
        p.CategorieAzioni.Psi1[r] = psi[r][1];
        p.CategorieAzioni.Psi2[r] = psi[r][2];
        p.CategorieAzioni.Guida[r] = g.Cell(5, r) == QStringLiteral(" ");
    }
    // Copies just the half with a below b, the one the clicks change. With fewer than two variable
    // conditions the drawing was hidden, so nothing is copied.
    if (variabili_.size() >= 2)
        for (int a = 1; a <= p.NumCondizioni; ++a)
            for (int b = a + 1; b <= p.NumCondizioni; ++b) p.Contemporaneita[a][b] = matrice_[a][b];
    // isHidden tells whether FormShow hid the box itself; isVisible would be false as well
    // whenever another tab is in front. The removal comes last because the rows stored above
    // follow the category numbering the grid was filled with.
    if (!CheckBox9->isHidden() && CheckBox9->isChecked()) EliminaCategorieNonUsate(p);
    // 8.
    suite::Condivisi().DatiSalvati = false;
    accept();
}

}  // namespace wolb
