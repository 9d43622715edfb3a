/*
 * Lists the load combinations of the limit states switched on in the project, one tab and grid per
 * kind, to be typed, inserted, deleted or generated. FormShow fills the grids from the project;
 * the edits then live in the grids alone until Button1Click checks them and writes them back. Row
 * 0 of a grid is the header and the last row a spare one, so the number of combinations is
 * RowCount() - 2 throughout. The shared flag OperazioneRiuscita() serves twice: it tells whether a
 * generation succeeded and, on closing, whether the dialog was accepted.
 */
#include "wolb/gui/CombSL.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>
#include <memory>
#include <thread>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "foundation/gui/TestoQt.h"
#include "wolb/core/CombinazioniSL.h"
#include "wolb/gui/CombTA.h"
#include "wolb/gui/FormeWOLB.h"
#include "wolb/gui/GrigliaWOLB.h"

namespace wolb {

namespace {

using suite::T;
using suite::Q;
constexpr int RigheMostrate = 10;

}  // namespace

TfrmCombSL::TfrmCombSL(ProgrammaWOLB& programma, QWidget* parent) : QDialog(parent), programma_(programma) {
    setObjectName("frmCombSL");
    setWindowTitle(QStringLiteral(" ") + T("0000Combinazioni di carico - Stati Limite"));
    auto* layout = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    // Every limit state one click away: the tabs show their whole names,
    // never behind scroll arrows.
    PageControl1->setUsesScrollButtons(false);
    PageControl1->setElideMode(Qt::ElideNone);
    layout->addWidget(PageControl1, 1);
    for (int k = 1; k <= NumTipiCombinazione; ++k) {
        // The grid is made without a parent: addTab gives it to the tab widget, which then owns
        // it. Kind k sits at tab index k - 1, a relation FormShow and Button1Click rely on.
        auto* g = new suite::StringGrid;
        g->setObjectName(QStringLiteral("StringGrid%1").arg(k));
        Griglie[k] = g;
        PageControl1->addTab(g, Q(programma_.nomi.NomiStatiLimite[k]));
    }
    auto* riga = new QHBoxLayout;
    ImageOV = InterruttoreAvanzamento(*this, programma_.opzioni.AvanzamentoAutomatico);
    for (int k = 1; k <= NumTipiCombinazione; ++k)
        CollegaTastiGriglia(*Griglie[k], programma_.opzioni.AvanzamentoAutomatico, ImageOV);
    Button3 = new QPushButton(T("0000Inserisci"), this);
    Button4 = new QPushButton(T("0000Cancella"), this);
    Button5 = new QPushButton(T("0000Genera combinazioni"), this);
    riga->addWidget(ImageOV);
    riga->addWidget(Button3);
    riga->addWidget(Button4);
    riga->addWidget(Button5);
    riga->addStretch();
    layout->addLayout(riga);
    PulsantiOkAnnulla(*this, *layout, Button1, Button2, "0000Ok", "0000Annulla");
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] {
        wolb::InserisciRigaGriglia(*Griglie[TipoAttivo()], *this, RigheMostrate, MaxCombinazioni);
        IntestazioneNumero(TipoAttivo());
    });
    connect(Button4, &QPushButton::clicked, this, [this] {
        suite::CancellaRigaGriglia(*Griglie[TipoAttivo()], *this, RigheMostrate);
        IntestazioneNumero(TipoAttivo());
    });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { IntestazioneNumero(TipoAttivo()); });
    AttendiFino = [](std::chrono::steady_clock::time_point fine) { std::this_thread::sleep_until(fine); };
}

int TfrmCombSL::TipoAttivo() const {
    for (int k = 1; k <= NumTipiCombinazione; ++k)
        if (PageControl1->currentWidget() == Griglie[k]) return k;
    return 1;
}

void TfrmCombSL::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}


// The count appears only from ten combinations on: a grid of 14 rows holds 12 and reads "comb.
// (12)", one of 8 rows keeps the bare title.
void TfrmCombSL::IntestazioneNumero(int tipo) {
    suite::StringGrid& g = *Griglie[tipo];
    const int n = g.RowCount() - 2;
    QString titolo = T("0000comb.");
    if (n >= 10) titolo += QStringLiteral(" (%1)").arg(n);
    g.SetCell(0, 0, titolo);
}

void TfrmCombSL::Riempi(int tipo) {
    const ProgettoPiastra& p = programma_.progetto;
    const int n = p.NumCondizioni;
    suite::StringGrid& g = *Griglie[tipo];
    g.SetColCount(n + 1);
    g.SetRowCount(p.CombinazioniSL.Num[tipo] + 2);
    g.SetColWidth(0, 40);
    const int w = static_cast<int>(std::lround(4 * Button1->sizeHint().width() * 1.125)) +
                  Button5->sizeHint().width() + 80;
    // Shares the estimated width of the button row among the conditions, within 70 to 200 pixels:
    // with w = 660, four conditions get 150 each, two would get 300 and are held to 200, ten would
    // get 60 and are raised to 70. The max avoids a division by zero when there are no conditions.
    const int larghezza = std::clamp(static_cast<int>(std::lround((w - 60.0) / std::max(n, 1))), 70, 200);
    QStringList titoli{T("0000comb.")};
    for (int j = 1; j <= n; ++j) {
        g.SetColWidth(j, larghezza);
        titoli << Q(p.NomiCondizioni[j]);
    }
    // Rewrites the whole header, column 0 included, so IntestazioneNumero must run after it to put
    // the count back.
    IntestazioneRighe(titoli, g, QFont("Arial", 8), 5);
    for (int i = 1; i <= p.CombinazioniSL.Num[tipo]; ++i) {
        g.SetCell(0, i, QString::number(i));
        for (int j = 1; j <= n; ++j)
            g.SetCell(j, i, Q(suite::FormatoGenerale(p.CombinazioniSL.Coefficienti[tipo][i][j])));
    }
    IntestazioneNumero(tipo);
}

void TfrmCombSL::FormShow() {
    const ProgettoPiastra& p = programma_.progetto;
    for (int k = 1; k <= NumTipiCombinazione; ++k) {
        const bool attivo = p.StatiLimiteAttivi[FlagTipo[k]];
        // Hiding a tab leaves the indices of the others unchanged, so k - 1 still finds kind k.
        PageControl1->setTabVisible(k - 1, attivo);
        if (!attivo) continue;
        Riempi(k);
        // However short the user makes the form, the grid keeps rows to work in.
        Griglie[k]->setMinimumHeight(suite::MinimumGridHeight(*Griglie[k], true));
    }
    for (int k = 1; k <= NumTipiCombinazione; ++k)
        if (p.StatiLimiteAttivi[FlagTipo[k]]) {
            PageControl1->setCurrentIndex(k - 1);
            break;
        }
    MostraInterruttore(*ImageOV, programma_.opzioni.AvanzamentoAutomatico);
    OperazioneRiuscita() = false;
}

void TfrmCombSL::Button5Click() {
    const int tipo = TipoAttivo();
    // The table is the handler's own: a large block, off the stack.
    auto generate = std::make_unique<TabellaCombinazioni>();
    int conta = 0;
    GeneraCombinazioniSL(programma_, tipo, conta, *generate);
    if (OperazioneRiuscita()) {
        suite::StringGrid& g = *Griglie[tipo];
        g.SetRowCount(2);
        for (int j = 1; j < g.ColCount(); ++j) g.SetCell(j, 1, {});
        IntestazioneNumero(tipo);
        const auto fineGenerazione = std::chrono::steady_clock::now();
        for (int i = 1; i <= conta; ++i) {
            // Room for the header, i combinations and the spare row, which is numbered i + 1 and
            // becomes the next combination on the following turn: three combinations end in five
            // rows.
            g.SetRowCount(i + 2);
            g.SetCell(0, i, QString::number(i));
            g.SetCell(0, i + 1, QString::number(i + 1));
            for (int j = 1; j < g.ColCount(); ++j) {
                g.SetCell(j, i, Q(suite::FormatoGenerale((*generate)[i][j])));
                g.SetCell(j, i + 1, {});
            }
            IntestazioneNumero(tipo);
            // A direct repaint, because an update request would wait for the event loop, which
            // does not run until this handler returns.
            g.repaint();
            // Each deadline is counted from the common start, not from the previous row, so time
            // spent drawing does not add up: row 10 is due 432 ms after the start.
            AttendiFino(fineGenerazione + std::chrono::microseconds(43200) * i);
        }
    }
    // The same flag stands for OK in Button1Click; left raised after a generation, it would make a
    // later Annulla look like an acceptance.
    OperazioneRiuscita() = false;
}

void TfrmCombSL::Button1Click() {
    ProgettoPiastra& p = programma_.progetto;
    const int n = p.NumCondizioni;
    // Every grid of a kind switched on is checked before anything is stored.
    for (int k = 1; k <= NumTipiCombinazione; ++k) {
        if (!p.StatiLimiteAttivi[FlagTipo[k]]) continue;
        suite::StringGrid& g = *Griglie[k];
        // The spare last row is left out of the check. The first bad cell brings its tab to the
        // front, becomes current and ends the handler before anything is stored.
        for (int i = 1; i <= g.RowCount() - 2; ++i)
            for (int j = 1; j <= n; ++j)
                if (!suite::ConvertiRealeSistema(suite::NormalizzaNumero(g.Cell(j, i).toStdString()))) {
                    PageControl1->setCurrentIndex(k - 1);
                    g.SetCurrent(j, i);
                    suite::Bip();
                    suite::MostraErrore(suite::TestoNumerato("0000Input non valido"));
                    g.setFocus();
                    return;
                }
    }
    for (int k = 1; k <= NumTipiCombinazione; ++k) {
        // A kind switched off keeps the combinations it has stored.
        if (!p.StatiLimiteAttivi[FlagTipo[k]]) continue;
        suite::StringGrid& g = *Griglie[k];
        const int righe = std::min(g.RowCount() - 2, MaxCombinazioni);
        p.CombinazioniSL.Num[k] = righe;
        // The conversions are dereferenced without a test: the first pass has accepted these same
        // cells, and righe is never above the number of rows it went through.
        for (int i = 1; i <= righe; ++i)
            for (int j = 1; j <= n; ++j)
                p.CombinazioniSL.Coefficienti[k][i][j] =
                    *suite::ConvertiRealeSistema(suite::NormalizzaNumero(g.Cell(j, i).toStdString()));
    }
    suite::Condivisi().DatiSalvati = false;
    OperazioneRiuscita() = true;
    accept();
}

}  // namespace wolb
