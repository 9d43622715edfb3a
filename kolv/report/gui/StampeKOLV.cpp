/*
 * Edits the choices of the calculation report in a dialog and writes the report from them. The
 * constructor builds the widgets, FormCreate captions and sizes them, FormShow copies project,
 * settings and program state into them, and MemorizzaScelte copies them back after checking the
 * abscissas. The writing methods read the stored data, not the widgets, so edits count only once
 * they are stored. Each of the three grids ends in a grey spare row, which is why its row count is
 * the section count plus two.
 */
#include "kolv/report/gui/StampeKOLV.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <climits>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "foundation/gui/Bozza.h"
#include "foundation/gui/GeneralProcGriglia.h"
#include "foundation/gui/GeneralProcInput.h"
#include "foundation/gui/TestoQt.h"
#include "kolv/report/RelazioniKOLV.h"
#include "kolv/report/gui/AnteprimaRelazione.h"

namespace kolv {
namespace {

using suite::Q;

constexpr int RigheMostrate = 5;

// Default results for when Calcolo is null; being static, the object outlives the reference handed
// out.
const CalcoloKOLV& CalcoloVuoto() {
    static const CalcoloKOLV vuoto;
    return vuoto;
}

}  // namespace

TfrmStampeKOLV::TfrmStampeKOLV(ProgrammaKOLV& programma, QWidget* parent)
    : suite::DialogoStampe(parent, "0741File RichTextFormat", NomeFileWordProcessorKOLV,
                           suite::DopoBozzaFallita::Chiude),
      programma_(programma) {
    setObjectName("frmStampeKOLV");
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint & ~Qt::WindowMinMaxButtonsHint) |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(502, 398);

    const auto nome = [](QWidget* w, const char* n) {
        w->setObjectName(n);
        return w;
    };
    RadioButton1 = static_cast<QRadioButton*>(nome(new QRadioButton(this), "RadioButton1"));
    RadioButton2 = static_cast<QRadioButton*>(nome(new QRadioButton(this), "RadioButton2"));
    RadioButton3 = static_cast<QRadioButton*>(nome(new QRadioButton(this), "RadioButton3"));
    RadioButton1->setGeometry(16, 5, 190, 17);
    RadioButton2->setGeometry(16, 29, 190, 17);
    RadioButton3->setGeometry(16, 53, 190, 17);
    Label2 = static_cast<QLabel*>(nome(new QLabel(this), "Label2"));
    Label2->setGeometry(8, 80, 200, 13);
    Panel1 = static_cast<QLabel*>(nome(new QLabel(this), "Panel1"));
    Panel1->setGeometry(8, 93, 201, 33);
    PreparaPannelloFont(*Panel1);

    GroupBox1 = static_cast<QGroupBox*>(nome(new QGroupBox(this), "GroupBox1"));
    GroupBox1->setGeometry(4, 133, 208, 129);
    CheckBox1 = static_cast<QCheckBox*>(nome(new QCheckBox(GroupBox1), "CheckBox1"));
    CheckBox3 = static_cast<QCheckBox*>(nome(new QCheckBox(GroupBox1), "CheckBox3"));
    CheckBox4 = static_cast<QCheckBox*>(nome(new QCheckBox(GroupBox1), "CheckBox4"));
    CheckBox5 = static_cast<QCheckBox*>(nome(new QCheckBox(GroupBox1), "CheckBox5"));
    int y = 22;
    for (QCheckBox* c : {CheckBox1, CheckBox3, CheckBox4, CheckBox5}) {
        c->setGeometry(10, y, 194, 17);
        y += 25;
    }

    GroupBox3 = static_cast<QGroupBox*>(nome(new QGroupBox(this), "GroupBox3"));
    GroupBox3->setGeometry(216, 5, 281, 257);
    PageControl1 = static_cast<QTabWidget*>(nome(new QTabWidget(GroupBox3), "PageControl1"));
    PageControl1->setGeometry(8, 18, 265, 200);
    for (std::size_t g = 0; g < 3; ++g) {
        auto* pagina = new QWidget;
        // The page owns its grid, and the tab widget takes over the page when it is added.
        StringGrid[g] = new suite::StringGrid(pagina);
        StringGrid[g]->setObjectName(QStringLiteral("StringGrid%1").arg(g + 1));
        StringGrid[g]->move(4, 4);
        PageControl1->addTab(pagina, QString());
    }
    Button5 = static_cast<QPushButton*>(nome(new QPushButton(GroupBox3), "Button5"));
    Button6 = static_cast<QPushButton*>(nome(new QPushButton(GroupBox3), "Button6"));
    Button5->setGeometry(40, 224, 90, 25);
    Button6->setGeometry(150, 224, 90, 25);

    GroupBox2 = static_cast<QGroupBox*>(nome(new QGroupBox(this), "GroupBox2"));
    GroupBox2->setGeometry(4, 276, 493, 82);
    CheckBox60 = static_cast<QCheckBox*>(nome(new QCheckBox(GroupBox2), "CheckBox60"));
    CheckBox60->setGeometry(10, 22, 200, 17);
    SpinEdit1 = static_cast<QSpinBox*>(nome(new QSpinBox(GroupBox2), "SpinEdit1"));
    SpinEdit1->setGeometry(214, 20, 60, 21);
    // A spin box is limited to 0 to 99 by default, which would clip stored values outside that
    // range.
    SpinEdit1->setRange(INT_MIN, INT_MAX);
    CheckBox2 = static_cast<QCheckBox*>(nome(new QCheckBox(GroupBox2), "CheckBox2"));
    CheckBox2->setGeometry(290, 22, 195, 17);
    Label1 = static_cast<QLabel*>(nome(new QLabel(GroupBox2), "Label1"));
    Label1->setGeometry(290, 40, 150, 13);
    SpinEdit2 = static_cast<QSpinBox*>(nome(new QSpinBox(GroupBox2), "SpinEdit2"));
    SpinEdit2->setGeometry(440, 38, 45, 21);
    SpinEdit2->setRange(INT_MIN, INT_MAX);
    Label15 = static_cast<QLabel*>(nome(new QLabel(GroupBox2), "Label15"));
    Label15->setGeometry(10, 52, 80, 13);
    Edit2 = static_cast<QLineEdit*>(nome(new QLineEdit(GroupBox2), "Edit2"));
    Edit2->setGeometry(94, 50, 391, 21);

    // Has to come before the loop and before FormCreate, which both use the four buttons. Placed
    // 122 apart from 14, the last one starts at 380 and ends at 490 of the dialog's 502.
    CreaPulsanti();
    int x = 14;
    for (QPushButton* b : {Button1, Button2, Button3, Button4}) {
        b->setGeometry(x, 366, 110, 25);
        x += 122;
    }

    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });

    FormCreate();
}

// Runs once, after the widgets exist, since it captions them and then measures the captions to
// widen the dialog.
void TfrmStampeKOLV::FormCreate() {
    setWindowTitle(T("0719Stampe verifica precompresso"));
    RadioButton1->setText(T("0724Relazione sintetica"));
    RadioButton2->setText(T("0725Relazione estesa"));
    RadioButton3->setText(T("0726Relazione compatta"));
    Label2->setText(T("0739Font relazione"));
    GroupBox1->setTitle(T("0729Inserire in relazione di calcolo"));
    CheckBox1->setText(T("0727Stampa dati di input"));
    CheckBox3->setText(T("0730Verifica in fase di sollevamento"));
    CheckBox4->setText(T("0731Verifica in fase di trasporto"));
    CheckBox5->setText(T("0732Disegno sezione trasversale impalcato"));
    GroupBox3->setTitle(T("0733Sezioni di verifica"));
    PageControl1->setTabText(0, T("07341a e 2a fase"));
    PageControl1->setTabText(1, T("0191sollevamento"));
    PageControl1->setTabText(2, T("0192trasporto"));
    Button5->setText(T("0142Inserisci"));
    Button6->setText(T("0087Cancella"));
    GroupBox2->setTitle(T("0735Impaginazione"));
    CheckBox60->setText(T("0736Numera pagine a partire da"));
    CheckBox2->setText(T("0728Accoda a relazione impalcato"));
    Label1->setText(T("0738Numera capitoli relazione a partire da"));
    Label15->setText(T("0737Intestazione"));
    Button1->setText(T("0720Bozza"));
    Button2->setText(T("0721WordProcessor"));
    Button3->setText(T("0722Esporta") + " ...");
    Button4->setText(T("0723Chiudi"));

    QFont font = StringGrid[0]->font();
    font.setFamily("Arial");
    font.setPointSize(8);
    const QStringList titoli{T("0740num."), "X", T("0153Descrizione")};
    for (suite::StringGrid* g : StringGrid) {
        g->SetColCount(3);
        g->SetColWidth(0, 50);
        g->SetColWidth(1, 50);
        g->SetColWidth(2, 120);
        for (int r = 0; r < g->RowCount(); ++r) g->SetRowHeight(r, 20);
        suite::ImpostaIntestazioneGriglia(titoli, *g, font);
        // The last row is the spare one: it is refused for editing here and painted grey below,
        // except in the number column.
        g->OnGetEditText = [g](int, int riga) { return riga < g->RowCount() - 1; };
        g->OnDrawCell = [g](QPainter& painter, const QRect& rect, int colonna, int riga) {
            if (riga != g->RowCount() - 1 || colonna < 1) return false;
            suite::CellaGrigia(painter, rect, *g);
            return true;
        };
        g->OnKeyDown = [this, g](int& key, Qt::KeyboardModifiers shift) {
            suite::TastoGriglia(*g, key, shift, programma_.impostazioni.AvanzamentoAutomaticoCursore, true);
        };
    }

    // This disabled box and the spin box and check box hidden below still take part in FormShow
    // and MemorizzaScelte, so their stored values pass through the dialog unchanged.
    CheckBox5->setEnabled(false);
    Label1->hide();
    SpinEdit2->hide();
    CheckBox2->hide();

    // The report contents box and the check sections' pages as wide as their
    // captions need in the machine's fonts: the dialog grows by what they take.
    int colonna = CheckBox1->width();
    // If the widest caption needs 214 instead of 194, the contents box grows from 208 to 228 and
    // the sections box moves right from 216 to 236, so that the two do not overlap.
    for (QCheckBox* c : {CheckBox1, CheckBox3, CheckBox4, CheckBox5}) colonna = std::max(colonna, c->sizeHint().width());
    const int contenuti = colonna - CheckBox1->width();
    if (contenuti > 0) {
        for (QCheckBox* c : {CheckBox1, CheckBox3, CheckBox4, CheckBox5}) c->resize(colonna, c->height());
        GroupBox1->resize(GroupBox1->width() + contenuti, GroupBox1->height());
        GroupBox3->move(GroupBox3->x() + contenuti, GroupBox3->y());
    }
    // The tabs are compared with the page width in the same way, with 4 to spare: tabs needing 281
    // against 265 widen the pages and their box by 20.
    const int schede = PageControl1->tabBar()->sizeHint().width() + 4;
    const int sezioni = std::max(schede - PageControl1->width(), 0);
    if (sezioni > 0) {
        PageControl1->resize(PageControl1->width() + sezioni, PageControl1->height());
        GroupBox3->resize(GroupBox3->width() + sezioni, GroupBox3->height());
    }
    // Both growths add up, because one box pushes the other to the right; the lower box, its
    // header field and the dialog follow by the sum.
    const int extra = std::max(contenuti, 0) + sezioni;
    if (extra > 0) {
        GroupBox2->resize(GroupBox2->width() + extra, GroupBox2->height());
        Edit2->resize(Edit2->width() + extra, Edit2->height());
        setFixedSize(width() + extra, height());
    }
}

void TfrmStampeKOLV::FormShow() {
    const ProgettoKOLV& p = programma_.progetto;
    const ScelteStampaProgetto& s = p.ScelteStampa;
    const ImpostazioniKOLV& k = programma_.impostazioni;
    RadioButton1->setChecked(s.Sintetica);
    // Exactly one of the three buttons is set to true. The summary wins over item 18, as in
    // RelazioneScelta, and compact is what remains when neither is set.
    RadioButton2->setChecked(!s.Sintetica && s.Voci[18]);
    RadioButton3->setChecked(!s.Sintetica && !s.Voci[18]);

    ImpostaFontPannello(suite::FontConStile(k.FontRelazione, k.DimensioneFontRelazione, k.StileFontRelazione),
                        k.ColoreFontRelazione);

    CheckBox1->setChecked(s.DatiInput);
    bool sollevamento = false, trasporto = false;
    for (int b = 1; b <= std::min(p.NPref, MaxPref); ++b) {
        sollevamento = sollevamento || p.SchemaSollevamento.Check[std::size_t(b)];
        trasporto = trasporto || p.SchemaTrasporto.Check[std::size_t(b)];
    }
    // The stored choice is shown even when no beam has the scheme; the box is then only disabled,
    // so storing brings the choice back as it was.
    CheckBox3->setChecked(s.Voci[1]);
    CheckBox3->setEnabled(sollevamento);
    CheckBox4->setChecked(s.Voci[2]);
    CheckBox4->setEnabled(trasporto);
    CheckBox5->setChecked(s.Disegni[1]);

    for (std::size_t g = 0; g < 3; ++g) {
        const GruppoSezioniVerifica& gruppo = p.ZurivovVerifica.Gruppi[g + 1];
        suite::StringGrid& griglia = *StringGrid[g];
        const int n = std::clamp(gruppo.N, 0, MaxSezioniVerifica);
        // Header row, n sections and the spare row: 3 sections make 5 rows. The loop goes on to n
        // + 1 to blank the spare row, which may hold text from an earlier showing.
        griglia.SetRowCount(n + 2);
        for (int i = 1; i <= n + 1; ++i) {
            const bool dato = i <= n;
            griglia.SetCell(1, i,
                            dato ? Q(suite::FormatoGenerale(gruppo.X[std::size_t(i)], 15, suite::SeparatoreDecimale()))
                                 : QString());
            griglia.SetCell(2, i, dato ? Q(gruppo.Nome[std::size_t(i)]) : QString());
        }
        Numera(griglia);
    }

    // PrimaPagina holds two answers: a positive value is the first page number, and anything else
    // means that the box is unticked.
    const int pagina = p.ZurivovVerifica.PrimaPagina;
    CheckBox60->setChecked(pagina > 0);
    SpinEdit1->setValue(pagina > 0 ? pagina : 0);
    SpinEdit2->setValue(programma_.stato.PrimoCapitoloRelazione);
    CheckBox2->setChecked(s.AccodaImpalcato);
    Edit2->setText(Q(suite::Impostazioni().NomeSocieta));
}

// To be called after a change in the number of rows: it renumbers the sections, leaves the spare
// row without a number and gives new rows their height.
void TfrmStampeKOLV::Numera(suite::StringGrid& griglia) {
    for (int r = 1; r < griglia.RowCount(); ++r)
        griglia.SetCell(0, r, r < griglia.RowCount() - 1 ? QString::number(r) : QString());
    for (int r = 1; r < griglia.RowCount(); ++r) griglia.SetRowHeight(r, 20);
    suite::DimensionaGriglia(griglia, RigheMostrate);
}

// Works in two passes, reading all grids and then storing, and leaves its verdict in the shared
// EsitoOK, which stays false on the early return.
void TfrmStampeKOLV::MemorizzaScelte() {
    bool& esito = suite::Condivisi().EsitoOK;
    esito = false;
    // Every abscissa is read before anything is stored: a cell that is not a
    // number is shown with the message and nothing changes.
    std::array<std::vector<double>, 3> ascisse;
    for (std::size_t g = 0; g < 3; ++g) {
        suite::StringGrid& griglia = *StringGrid[g];
        // Of 6 rows, 4 are sections. The vector then gets 5 elements with element 0 unused, so its
        // size less one gives the count back when storing.
        const int n = std::min(griglia.RowCount() - 2, MaxSezioniVerifica);
        ascisse[g].assign(std::size_t(std::max(n, 0)) + 1, 0.0);
        for (int i = 1; i <= n; ++i) {
            griglia.ChiudiEditor();
            if (!suite::ControllaCellaReale(griglia, 1, i)) {
                // Brings the page with the rejected cell to the front, since the grids are read in
                // turn and this one may be on a hidden page.
                PageControl1->setCurrentIndex(static_cast<int>(g));
                griglia.setFocus(Qt::OtherFocusReason);
                return;
            }
            ascisse[g][std::size_t(i)] =
                suite::ConvertiRealeSistema(suite::NormalizzaNumero(S(griglia.Cell(1, i)))).value_or(0);
        }
    }

    ProgettoKOLV& p = programma_.progetto;
    ScelteStampaProgetto& s = p.ScelteStampa;
    ImpostazioniKOLV& k = programma_.impostazioni;
    // The compact report needs no flag of its own: it is both of these false. Picking the summary
    // also clears item 18.
    s.Sintetica = RadioButton1->isChecked();
    s.Voci[18] = RadioButton2->isChecked();
    const QFont font = Panel1->font();
    k.FontRelazione = S(font.family());
    k.DimensioneFontRelazione = font.pointSize();
    k.ColoreFontRelazione = ColorePannello();
    k.StileFontRelazione = suite::StileFont(font);
    s.DatiInput = CheckBox1->isChecked();
    s.Voci[1] = CheckBox3->isChecked();
    s.Voci[2] = CheckBox4->isChecked();
    s.Disegni[1] = CheckBox5->isChecked();
    // An unticked box is stored as 0, and a ticked one with 0 reads back as unticked.
    p.ZurivovVerifica.PrimaPagina = CheckBox60->isChecked() ? SpinEdit1->value() : 0;
    programma_.stato.PrimoCapitoloRelazione = SpinEdit2->value();
    s.AccodaImpalcato = CheckBox2->isChecked();
    suite::Impostazioni().NomeSocieta = S(Edit2->text());
    for (std::size_t g = 0; g < 3; ++g) {
        GruppoSezioniVerifica& gruppo = p.ZurivovVerifica.Gruppi[g + 1];
        const int n = static_cast<int>(ascisse[g].size()) - 1;
        // Entries past the new count keep their old contents; FormShow does not reach them because
        // it stops at N.
        gruppo.N = n;
        for (int i = 1; i <= n; ++i) {
            gruppo.X[std::size_t(i)] = ascisse[g][std::size_t(i)];
            gruppo.Nome[std::size_t(i)] = S(StringGrid[g]->Cell(2, i));
        }
    }
    esito = true;
}

// The chapter list is dropped on return, since only the preview window shows chapters.
bool TfrmStampeKOLV::ScriviRelazione(const std::string& nomeFile) {
    suite::ReportChapters capitoli;
    return RelazioneScelta(nomeFile, programma_, Calcolo ? *Calcolo : CalcoloVuoto(), capitoli);
}

bool TfrmStampeKOLV::MostraBozza() {
    // With no preview window nothing is written and the answer is still true.
    if (!frmBozza) return true;
    frmBozza->show();
    frmBozza->raise();
    AnteprimaRelazione(*frmBozza, programma_, Calcolo ? *Calcolo : CalcoloVuoto());
    return suite::Condivisi().EsitoOK;
}

// currentIndex is -1 in a tab widget without pages; the clamp keeps the index within the three
// grids.
suite::StringGrid& TfrmStampeKOLV::GrigliaCorrente() const {
    return *StringGrid[std::size_t(std::clamp(PageControl1->currentIndex(), 0, 2))];
}

void TfrmStampeKOLV::Button5Click() {
    suite::StringGrid& griglia = GrigliaCorrente();
    griglia.ChiudiEditor();
    // RowCount includes the header and the spare row, so the limit is reached at
    // MaxSezioniVerifica + 2 rows; MemorizzaScelte would not store one more section.
    if (griglia.RowCount() >= MaxSezioniVerifica + 2) {
        suite::Bip();
        return;
    }
    suite::InserisciRigaVuota(griglia);
    Numera(griglia);
}

void TfrmStampeKOLV::Button6Click() {
    suite::StringGrid& griglia = GrigliaCorrente();
    griglia.ChiudiEditor();
    // A result of 0 means that no row was removed, so the numbering still holds.
    if (suite::TogliRigaCorrente(griglia) == 0) return;
    Numera(griglia);
}

}  // namespace kolv
