/*
 * Edits the project's free load combinations, each with a number, a description and one
 * coefficient per condition, in a single grid; it also defines IntestazioneRighe, the header
 * routine shared with the limit-state dialog. FormShow copies the project into the grid, the
 * buttons insert and delete rows there, and Button1Click gathers the rows and hands them to
 * ApplicaCombinazioniTA in one call. Row 0 is the header and the last row a grey placeholder
 * closed to typing, so combinations are rows 1 to RowCount() - 2, and condition j is in column j +
 * 1.
 */
#include "wolb/gui/CombTA.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "foundation/gui/TestoQt.h"
#include "wolb/core/CombinazioniSL.h"
#include "wolb/gui/FormeWOLB.h"
#include "wolb/gui/GrigliaWOLB.h"

namespace wolb {

namespace {

using suite::T;
constexpr int RigheMostrate = 5;

}  // namespace

// Sets the header first, then shortens the titles that take more than massimo lines. The row
// height is changed only if a title was cut; otherwise the one already set stays.
void IntestazioneRighe(const QStringList& titoli, suite::StringGrid& griglia, const QFont& font, int massimo) {
    suite::ImpostaIntestazioneGriglia(titoli, griglia, font);
    bool tagliato = false;
    for (suite::IntestazioneColonna& t : griglia.Intestazione) {
        // With massimo 4, a longer title is cut one character before Interruzioni[5], the break
        // that opens its fifth line: a value of 41 there keeps the first 40 characters.
        if (t.Righe <= massimo) continue;
        // The last line kept ends with "..." in place of what follows.
        t.Titolo = t.Titolo.left(t.Interruzioni[massimo + 1] - 1).trimmed() + QStringLiteral("...");
        t.Righe = massimo;
        tagliato = true;
    }
    if (tagliato) {
        // Height for the tallest title left, at 1.2 times the font height per line: four lines of
        // 14 pixels give 67.2, rounded to 67.
        int righe = 1;
        for (const suite::IntestazioneColonna& t : griglia.Intestazione) righe = std::max(righe, t.Righe);
        griglia.SetRowHeight(0, static_cast<int>(std::lround(1.2 * righe * QFontMetrics(font).height())));
    }
}

TfrmCombTA::TfrmCombTA(ProgrammaWOLB& programma, QWidget* parent) : QDialog(parent), programma_(programma) {
    setObjectName("frmCombTA");
    setWindowTitle(QStringLiteral(" ") + T("0000Combinazioni di carico"));
    auto* layout = new QVBoxLayout(this);
    StringGrid1 = new suite::StringGrid(this);
    StringGrid1->setObjectName("StringGrid1");
    layout->addWidget(StringGrid1, 1);
    auto* riga = new QHBoxLayout;
    ImageOV = InterruttoreAvanzamento(*this, programma_.opzioni.AvanzamentoAutomatico);
    Button3 = new QPushButton(T("0000Inserisci"), this);
    Button4 = new QPushButton(T("0000Cancella"), this);
    riga->addWidget(ImageOV);
    riga->addWidget(Button3);
    riga->addWidget(Button4);
    riga->addStretch();
    layout->addLayout(riga);
    PulsantiOkAnnulla(*this, *layout, Button1, Button2, "0000Ok", "0000Annulla");
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    CollegaTastiGriglia(*StringGrid1, programma_.opzioni.AvanzamentoAutomatico, ImageOV);
    // The empty last row only stands for the next combination, which comes
    // from Inserisci: what was typed there would be dropped by OK.
    StringGrid1->OnGetEditText = [this](int col, int row) {
        // With three combinations the grid has five rows: rows 1 to 3 can be edited, row 4 and the
        // number column cannot.
        return col >= 1 && row >= 1 && row <= StringGrid1->RowCount() - 2;
    };
    StringGrid1->OnDrawCell = [this](QPainter& p, const QRect& rect, int col, int row) {
        if (row != StringGrid1->RowCount() - 1 || col < 1) return false;
        suite::CellaGrigia(p, rect, *StringGrid1);
        return true;
    };
}

void TfrmCombTA::MostraInterruttore() { wolb::MostraInterruttore(*ImageOV, programma_.opzioni.AvanzamentoAutomatico); }

void TfrmCombTA::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TfrmCombTA::FormShow() {
    const ProgettoPiastra& p = programma_.progetto;
    const CombinazioniLibere& ta = p.CombinazioniTA;
    const int n = p.NumCondizioni;
    suite::StringGrid& g = *StringGrid1;
    g.SetColCount(n + 2);
    g.SetRowCount(ta.Num + 2);
    g.SetColWidth(0, 40);
    g.SetColWidth(1, 120);
    // Divides 240 pixels among the conditions but never goes below 70: two get 120 each, four
    // would get 60 and are raised to 70. The max covers a project without conditions.
    const int larghezza = std::max(70, static_cast<int>(std::lround(240.0 / std::max(n, 1))));
    for (int j = 1; j <= n; ++j) g.SetColWidth(j + 1, larghezza);
    QStringList titoli{T("0000comb.    n."), T("0000Descrizione")};
    for (int j = 1; j <= n; ++j) titoli << QString::fromStdString(p.NomiCondizioni[j]);
    QFont font("Arial", 8);
    IntestazioneRighe(titoli, g, font, 4);
    // Every cell is written, the empty last row too: the dialog is shown
    // again and again, and a text left in a cell from the last time it was
    // open would pass for a stored combination.
    for (int i = 1; i <= ta.Num + 1; ++i) {
        const bool memorizzata = i <= ta.Num;
        g.SetCell(0, i, QString::number(i));
        g.SetCell(1, i, memorizzata ? QString::fromStdString(ta.Nomi[i]) : QString());
        for (int j = 1; j <= n; ++j)
            g.SetCell(j + 1, i,
                      memorizzata ? QString::fromStdString(suite::FormatoGenerale(ta.Coefficienti[i][j])) : QString());
    }
    // Every condition's column in reach: the form is fitted around the grid,
    // which scrolls sideways only when the screen cannot hold it.
    suite::DimensionaGrigliaNelLayout(g, RigheMostrate);
    adjustSize();
    MostraInterruttore();
    OperazioneRiuscita() = false;
}

void TfrmCombTA::Button3Click() {
    // The numbers are rewritten only when the insertion returns a positive result, and for the
    // whole grid, because a new row shifts those below it.
    if (wolb::InserisciRigaGriglia(*StringGrid1, *this, RigheMostrate, MaxCombinazioni) > 0)
        for (int i = 1; i < StringGrid1->RowCount(); ++i) StringGrid1->SetCell(0, i, QString::number(i));
}

void TfrmCombTA::Button4Click() { suite::CancellaRigaGriglia(*StringGrid1, *this, RigheMostrate); }

void TfrmCombTA::Button1Click() {
    suite::StringGrid& g = *StringGrid1;
    const int n = programma_.progetto.NumCondizioni;
    const int righe = g.RowCount() - 2;
    std::vector<std::string> nomi;
    std::vector<std::vector<double>> coefficienti;
    // The values go into local lists first. A coefficient that cannot be read ends the handler
    // with its cell selected and the project untouched; descriptions are taken as typed, empty
    // ones too.
    for (int i = 1; i <= righe; ++i) {
        std::vector<double> riga;
        for (int j = 1; j <= n; ++j) {
            const auto valore = suite::ConvertiRealeSistema(suite::NormalizzaNumero(g.Cell(j + 1, i).toStdString()));
            if (!valore) {
                g.SetCurrent(j + 1, i);
                suite::Bip();
                suite::MostraErrore(suite::TestoNumerato("0000Input non valido"));
                g.setFocus();
                return;
            }
            riga.push_back(*valore);
        }
        nomi.push_back(g.Cell(1, i).toStdString());
        coefficienti.push_back(std::move(riga));
    }
    ApplicaCombinazioniTA(programma_, nomi, coefficienti);
    accept();
}

}  // namespace wolb
