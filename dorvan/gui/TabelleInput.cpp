// The eight input tables of the main window (PannelliDatiDORVAN, tables half).
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include "dorvan/gui/InputNDORVAN.h"
#include "dorvan/gui/PannelliDORVAN.h"
#include "foundation/GeneralProc.h"
#include "foundation/GrafA.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "foundation/Unita.h"
#include "foundation/gui/GeneralProcGriglia.h"
#include "foundation/gui/GeneralProcInput.h"
#include "foundation/gui/GuardedCommand.h"
#include "foundation/gui/QtCanvas.h"
#include "foundation/gui/TestoQt.h"

namespace dorvan {
namespace {

using suite::T;
using suite::Q;

constexpr int AltezzaRiga = 18;      ///< default row height of the tables [px]
constexpr int TopGriglia = 30;       ///< the tables start below their buttons
constexpr int XPulsanti = 4;         ///< the buttons' row starts here
constexpr int FineBottoni = 72;      ///< the count box starts 4 px right of the buttons

/// The fixed colour of table `codice` from the settings.
QColor ColoreFisso(const PreferenzeDORVAN& p, int codice) {
    using suite::GrafA;
    suite::Colore c = 0;
    switch (codice) {
    case TabellaVertici1: c = p.Colori[ColoreRiempimentoSez1]; break;
    case TabellaVertici2: c = p.Colori[ColoreRiempimentoSez2]; break;
    case TabellaArmatureA: c = GrafA::SchiarisciColore(p.Colori[ColoreArmatureA]); break;
    case TabellaArmatureB: c = GrafA::SchiarisciColore(p.Colori[ColoreArmatureB]); break;
    case TabellaSLU: c = GrafA::SchiarisciColore(suite::RGB(255, 0, 0)); break;
    case TabellaRare: c = GrafA::SchiarisciColore(suite::RGB(255, 255, 0)); break;
    case TabellaFrequenti: c = GrafA::SchiarisciColore(GrafA::SchiarisciColore(suite::RGB(255, 255, 0))); break;
    default:
        c = GrafA::SchiarisciColore(GrafA::SchiarisciColore(GrafA::SchiarisciColore(suite::RGB(255, 255, 0))));
        break;
    }
    return suite::ColoreQt(c);
}

Combinazione* Voce(DatiVerifica& v, int codice, int k) {
    switch (codice) {
    case TabellaSLU: return &v.CombSLU[k];
    case TabellaRare: return &v.CombRare[k];
    case TabellaFrequenti: return &v.CombFrequenti[k];
    default: return &v.CombQuasiPerm[k];
    }
}

/// The numeric values of a combination in the order of the table's columns.
std::array<double*, 6> Valori(Combinazione& c) { return {&c.N, &c.X, &c.Y, &c.Mx, &c.My, &c.Vy}; }

}  // namespace

// ------------------------------------------------------------ picture buttons

PulsanteImmagine::PulsanteImmagine(const QString& nome, int larghezza, int altezza, const QString& simbolo,
                                   QWidget* pannello)
    : QLabel(new QWidget(pannello)) {
    setObjectName(nome);
    Cornice()->setObjectName(nome + "Cornice");
    Cornice()->resize(larghezza, altezza);
    setPixmap(StrisciaPulsante(larghezza, altezza, simbolo));
    setGeometry(0, 0, larghezza, altezza * FotogrammiStriscia);
    setProperty("filmStrip", true);  // the frame shows one picture of the strip at a time
}

void PulsanteImmagine::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit Premuto();
}

void PulsanteImmagine::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit Rilasciato();
}

PulsanteImmagine* PannelliDatiDORVAN::CreaPulsante(QFrame* pannello, const QString& nome, int gruppo, int larghezza,
                                                   int altezza, const QString& simbolo) {
    auto* p = new PulsanteImmagine(nome, larghezza, altezza, simbolo, pannello);
    finestra_.RegistraPulsante(gruppo, 1, p);
    return p;
}

void PannelliDatiDORVAN::PremiPulsante(int gruppo) { finestra_.Pulsanti().ImpostaStatoPulsante(gruppo, 1, -4); }

// ------------------------------------------------------------ creation

void PannelliDatiDORVAN::CreaTabelle() {
    fontIntestazioni_ = QFont("Arial");
    fontIntestazioni_.setPixelSize(9);
    Timer1.setInterval(0);
    connect(&Timer1, &QTimer::timeout, this, &PannelliDatiDORVAN::Timer1Timer);
    for (int codice = 1; codice <= NumeroTabelle; ++codice) CreaTabella(codice);
    ColoraTabelle();
    // The ultimate table's buttons are also registered as groups 19 and 28.
    finestra_.RegistraPulsante(19, 1, Tabella(TabellaSLU).Pulsanti[0]);
    finestra_.RegistraPulsante(28, 1, Tabella(TabellaSLU).Pulsanti[1]);
    QAction* copia = finestra_.Voce("Copia1");
    QAction* incolla = finestra_.Voce("Incolla1");
    copia->setEnabled(true);
    incolla->setEnabled(true);
    suite::ConnectCommand(copia, this, &PannelliDatiDORVAN::Copia1Click);
    suite::ConnectCommand(incolla, this, &PannelliDatiDORVAN::Incolla1Click);
}

void PannelliDatiDORVAN::CreaTabella(int codice) {
    const DescrizioneTabella& d = DescrizioneDi(codice);
    TabellaInput& t = Tabella(codice);
    t.Codice = codice;
    t.Pannello = finestra_.PannelloDati(d.Pannello);
    t.Pannello->installEventFilter(this);
    // Headings that start with four digits are numbered texts; "X", "Mx" are literals.
    for (const char* titolo : d.Titoli) {
        const QString testo = QString::fromUtf8(titolo);
        const bool numerato = testo.size() > 4 && testo.first(4).toStdString().find_first_not_of("0123456789") == std::string::npos;
        t.Titoli << (numerato ? T(titolo) : testo);
    }
    auto* g = new suite::StringGrid(t.Pannello);
    t.Griglia = g;
    g->setObjectName(d.Griglia);
    g->verticalHeader()->setDefaultSectionSize(AltezzaRiga);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setFont(fontIntestazioni_);
    g->SetColCount(d.Quote[0]);
    g->SetRowCount(2);
    g->ContaUltimaRiga = false;
    g->setGeometry(4, TopGriglia, 200, 60);
    if (auto* angolo = g->findChild<QAbstractButton*>()) {
        angolo->setCursor(Qt::PointingHandCursor);
        angolo->installEventFilter(this);
    }
    g->setCornerButtonEnabled(false);
    // The grey last row is never typed into.
    g->OnGetEditText = [g](int, int riga) { return riga < g->RowCount() - 1; };
    g->OnDrawCell = [g](QPainter& p, const QRect& r, int, int riga) {
        if (riga != g->RowCount() - 1) return false;
        suite::CellaGrigia(p, r, *g);
        return true;
    };
    g->OnKeyDown = [this, g, codice](int& tasto, Qt::KeyboardModifiers shift) {
        const bool incolla = (tasto == Qt::Key_V && (shift & Qt::ControlModifier)) ||
                             (tasto == Qt::Key_Insert && (shift & Qt::ShiftModifier));
        const bool cancella = tasto == Qt::Key_Delete;
        if (incolla && g->Row() >= 1) RigheIncollate(codice, QApplication::clipboard()->text());
        suite::TastoGriglia(*g, tasto, shift, programma_.preferenze.InvioLungoRiga, false);
        if (incolla) {
            // Pasted text that fell on the grey row is not data.
            for (int c = 1; c < g->ColCount(); ++c) g->SetCell(c, g->RowCount() - 1, {});
        }
        if (incolla || cancella) Tabella(codice).Modificata = true;
    };
    connect(g, &suite::StringGrid::CellEdited, this, [this, codice] { Tabella(codice).Modificata = true; });
    // StringGrid3Click: a new cell in any table schedules the typed tables.
    connect(g, &QTableWidget::currentCellChanged, this, [this] {
        for (int k = 1; k <= NumeroTabelle; ++k) {
            if (!Tabella(k).Modificata) continue;
            Tabella(k).Modificata = false;
            LetturaDifferita(k, RitardoLettura());
        }
    });
    g->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(g, &QWidget::customContextMenuRequested, this, [this, g, codice](const QPoint& p) {
        GrigliaCorrente = codice;
        finestra_.PopupMenu3->popup(g->viewport()->mapToGlobal(p));
    });
    g->installEventFilter(this);

    // The buttons: add, delete, and less and more space stacked beside them.
    const auto& nomi = d.Pulsanti;
    const auto& gruppi = d.Gruppi;
    const bool combinazioni = codice >= TabellaSLU;
    t.Pulsanti[0] = CreaPulsante(t.Pannello, nomi[0], gruppi[0], 20, 20, "+");
    t.Pulsanti[1] = CreaPulsante(t.Pannello, nomi[1], gruppi[1], 20, 20, "\u2212");
    t.Pulsanti[2] = CreaPulsante(t.Pannello, nomi[2], gruppi[2], 20, 10, "\u25B4");
    t.Pulsanti[3] = CreaPulsante(t.Pannello, nomi[3], gruppi[3], 20, 10, "\u25BE");
    t.Pulsanti[0]->Cornice()->move(XPulsanti, 4);
    t.Pulsanti[1]->Cornice()->move(XPulsanti + 22, 4);
    t.Pulsanti[2]->Cornice()->move(XPulsanti + 44, 4);
    t.Pulsanti[3]->Cornice()->move(XPulsanti + 44, 14);
    t.Pulsanti[0]->setToolTip(combinazioni ? T("0342inserisci nuova combinazione") : QString());
    t.Pulsanti[1]->setToolTip(combinazioni ? T("0343cancella combinazione") : QString());
    t.Pulsanti[2]->setToolTip(T("0344diminuisci spazio per tabella"));
    t.Pulsanti[3]->setToolTip(T("0345aumenta spazio per tabella"));
    if (combinazioni) {
        connect(t.Pulsanti[0], &PulsanteImmagine::Premuto, this, [this, codice] { PressioneAggiungi(codice); });
        connect(t.Pulsanti[0], &PulsanteImmagine::Rilasciato, this, [this, codice] { RilascioAggiungi(codice); });
    } else {
        connect(t.Pulsanti[0], &PulsanteImmagine::Premuto, this, [this, codice, gruppo = gruppi[0]] {
            PremiPulsante(gruppo);
            AggiungiRigaTabella(codice);
            LetturaDifferita(codice, RitardoLettura());
        });
    }
    connect(t.Pulsanti[1], &PulsanteImmagine::Premuto, this, [this, codice] {
        TogliRigaTabella(codice);
        LetturaDifferita(codice, RitardoLettura());
    });
    connect(t.Pulsanti[2], &PulsanteImmagine::Premuto, this, [this, codice] { RiduciSpazioTabella(codice); });
    connect(t.Pulsanti[3], &PulsanteImmagine::Premuto, this, [this, codice] { AumentaSpazioTabella(codice); });

    // The count box and its label, hidden until asked for.
    t.CasellaNumero = new QLineEdit(t.Pannello);
    t.CasellaNumero->setObjectName(d.CasellaNumero);
    t.CasellaNumero->setGeometry(FineBottoni, 4, 50, 20);
    t.CasellaNumero->hide();
    t.CasellaNumero->installEventFilter(this);
    t.EtichettaNumero = new QLabel(T(d.TestoEtichetta), t.Pannello);
    t.EtichettaNumero->setObjectName(d.EtichettaNumero);
    QPalette oliva = t.EtichettaNumero->palette();
    oliva.setColor(QPalette::WindowText, QColor(128, 128, 0));
    t.EtichettaNumero->setPalette(oliva);
    t.EtichettaNumero->adjustSize();
    t.EtichettaNumero->hide();
    // The panel's title follows the buttons.
    t.Titolo = t.Pannello->findChild<QLabel*>(QString("Titolo") + d.Pannello);
    if (t.Titolo) t.Titolo->move(FineBottoni + 4, 6);
}

void PannelliDatiDORVAN::ColoraTabelle() {
    for (int codice = 1; codice <= NumeroTabelle; ++codice) {
        TabellaInput& t = Tabella(codice);
        t.ColoreFisso = ColoreFisso(programma_.preferenze, codice);
        // The fixed cells take the table's colour.
        QPalette tavolozza = t.Griglia->horizontalHeader()->palette();
        tavolozza.setColor(QPalette::Button, t.ColoreFisso);
        tavolozza.setColor(QPalette::Window, t.ColoreFisso);
        t.Griglia->horizontalHeader()->setPalette(tavolozza);
        t.Griglia->verticalHeader()->setPalette(tavolozza);
        if (auto* angolo = t.Griglia->findChild<QAbstractButton*>()) angolo->setPalette(tavolozza);
    }
}

int PannelliDatiDORVAN::RitardoLettura() const { return programma_.preferenze.RitardoRicalcolo; }

// ------------------------------------------------------------ layout

void PannelliDatiDORVAN::RicostruisciTabella(int codice) {
    TabellaInput& t = Tabella(codice);
    suite::StringGrid& g = *t.Griglia;
    const DescrizioneTabella& d = DescrizioneDi(codice);
    const int elementi = g.RowCount() - 2;
    // Row numbers: the data rows only.
    for (int r = 1; r < g.RowCount(); ++r) g.SetCell(0, r, r < g.RowCount() - 1 ? QString::number(r) : QString());
    QStringList titoli = t.Titoli;
    titoli[0] += Q(TestoConteggioRighe(elementi, t.RigheVisibili));
    // Sections include their grid line: the usable width is the client width.
    int utile = g.width() - g.BorderWidth();
    if (g.RowCount() - 1 > t.RigheVisibili) utile -= suite::LarghezzaScrollBar(g);
    std::vector<int> larghezze;
    const bool ok = LarghezzeColonne(d.Quote, utile, larghezze);
    for (int c = 1; c < static_cast<int>(larghezze.size()); ++c) g.SetColWidth(c, larghezze[static_cast<std::size_t>(c)]);
    if (ok) {
        g.SetColWidth(0, larghezze[0]);
    } else {
        suite::Bip();
        suite::MostraErrore(suite::TestoNumerato("0086Errore interno") + " 002");
    }
    suite::ImpostaIntestazioneGriglia(titoli, g, fontIntestazioni_);
    suite::DimensionaAltezzaGriglia(g, t.RigheVisibili);
    g.viewport()->update();
}

void PannelliDatiDORVAN::DisponiTabella(int codice) {
    TabellaInput& t = Tabella(codice);
    const int w = t.Pannello->width();
    // Beside a material group the grid takes the room left of it.
    const int gruppo = LarghezzaGruppoMateriale(t.Pannello->objectName(), w);
    const int larghezza = codice >= TabellaSLU ? w - 8
                          : gruppo > 0         ? w - gruppo - 12
                                               : static_cast<int>(suite::Arrotonda(0.45 * w)) - 8;
    t.Griglia->setGeometry(4, TopGriglia, std::max(larghezza, 40), t.Griglia->height());
    t.RigheVisibili =
        std::max(RigheCheStanno(t.Pannello->height(), TopGriglia, t.Griglia->RowHeight(0), t.Griglia->DefaultRowHeight()), 0);
    RicostruisciTabella(codice);
}

// ------------------------------------------------------------ fill and read

void PannelliDatiDORVAN::RiempiTabella(int codice) {
    PannelliAttivi = false;
    DatiVerifica& v = programma_.verifica;
    suite::StringGrid& g = *Griglia(codice);
    const int n = ElementiTabella(v, codice);
    g.clearContents();
    g.SetRowCount(n + 2);
    for (int k = 1; k <= n; ++k) {
        switch (codice) {
        case TabellaVertici1:
        case TabellaVertici2: {
            const bool uno = codice == TabellaVertici1;
            g.SetCell(1, k, Q(TestoCella((uno ? v.XVerticiSez1 : v.XVerticiSez2)[static_cast<std::size_t>(k)])));
            g.SetCell(2, k, Q(TestoCella((uno ? v.YVerticiSez1 : v.YVerticiSez2)[static_cast<std::size_t>(k)])));
            break;
        }
        case TabellaArmatureA:
        case TabellaArmatureB: {
            const Armatura& a = codice == TabellaArmatureA ? v.ArmatureA[k] : v.ArmatureB[k];
            g.SetCell(1, k, Q(TestoCella(a.X)));
            g.SetCell(2, k, Q(TestoCella(a.Y)));
            g.SetCell(3, k, Q(TestoCellaArmatura(a)));
            break;
        }
        default: {
            Combinazione& c = *Voce(v, codice, k);
            const auto valori = Valori(c);
            const int numeriche = g.ColCount() - 2;
            for (int col = 1; col <= numeriche; ++col)
                g.SetCell(col, k, Q(TestoCella(*valori[static_cast<std::size_t>(col - 1)])));
            g.SetCell(g.ColCount() - 1, k, Q(c.Nome));
            break;
        }
        }
    }
    RicostruisciTabella(codice);
    g.viewport()->update();
    PannelliAttivi = true;
}

void PannelliDatiDORVAN::LeggiGriglia(int codice, int& errori) {
    DatiVerifica& v = programma_.verifica;
    suite::StringGrid& g = *Griglia(codice);
    const int massimo = DescrizioneDi(codice).RigheMassime;
    const int n = std::clamp(g.RowCount() - 2, 0, massimo);
    ElementiTabella(v, codice) = n;
    auto reale = [&](int col, int k, double& valore) {
        if (!suite::LeggiRealeCella(g, col, k, valore, NormalizzaNumeroDORVAN)) ++errori;
    };
    double fattore = 1;
    if (codice == TabellaArmatureA || codice == TabellaArmatureB) {
        suite::ImpostaUnitaCorrenti();
        fattore = suite::Impostazioni().FattoriUnita[suite::Lunghezza];
    }
    for (int k = 1; k <= n; ++k) {
        switch (codice) {
        case TabellaVertici1:
        case TabellaVertici2: {
            const bool uno = codice == TabellaVertici1;
            reale(1, k, (uno ? v.XVerticiSez1 : v.XVerticiSez2)[static_cast<std::size_t>(k)]);
            reale(2, k, (uno ? v.YVerticiSez1 : v.YVerticiSez2)[static_cast<std::size_t>(k)]);
            break;
        }
        case TabellaArmatureA:
        case TabellaArmatureB: {
            Armatura& a = codice == TabellaArmatureA ? v.ArmatureA[k] : v.ArmatureB[k];
            reale(1, k, a.X);
            reale(2, k, a.Y);
            if (const auto cella = LeggiCellaArmatura(g.Cell(3, k).toStdString(), fattore)) {
                a.Area = cella->Area;
                a.Diametro = cella->Diametro;
                a.Numero = cella->Numero;
            } else {
                suite::InputNonValido();
                g.SetCurrent(3, k);
                g.setFocus(Qt::OtherFocusReason);
                ++errori;
            }
            break;
        }
        default: {
            Combinazione& c = *Voce(v, codice, k);
            const auto valori = Valori(c);
            const int numeriche = g.ColCount() - 2;
            for (int col = 1; col <= numeriche; ++col) reale(col, k, *valori[static_cast<std::size_t>(col - 1)]);
            const int colNome = g.ColCount() - 1;
            QString nome = g.Cell(colNome, k);
            if (nome.isEmpty()) {
                nome = T("0380Combinazione") + " " + QString::number(k);
                g.SetCell(colNome, k, nome);
            }
            c.Nome = nome.toStdString();
            break;
        }
        }
        if (errori > 1) break;
    }
}

// ------------------------------------------------------------ deferred reading

void PannelliDatiDORVAN::LetturaDifferita(int codice, int ritardo) {
    if (CodiceTimer1 != 0) Timer1Timer();
    CodiceTimer1 = codice;
    Timer1.start(ritardo);
}

void PannelliDatiDORVAN::Timer1Timer() {
    const int codice = CodiceTimer1;
    const bool tabella = codice >= 1 && codice <= NumeroTabelle;
    if (codice >= 1 && codice <= 9) Timer1.stop();
    if (tabella) finestra_.SegnalaModifica();
    int errori = 0;
    if (tabella) {
        LeggiGriglia(codice, errori);
    } else if (codice == 100 || codice == 101) {
        QScrollBar* barra = finestra_.ScrollBox1->verticalScrollBar();
        for (int i = 0; i < 8; ++i) barra->setValue(barra->value() + (codice == 100 ? -2 : 2));
    } else if (codice >= -4 && codice <= -1) {
        MostraCasellaNumero(TabellaSLU - 1 - codice);
    } else {
        Timer1.stop();
    }
    if (codice >= 1 && codice <= 4 && RidisegnaInput) RidisegnaInput();
    if (tabella) {
        if (errori != 0) {
            ChiudiRisultati();
        } else if (AggiornaOutput) {
            const auto f = FlagLetturaTabella(codice);
            AggiornaOutput(f[0], f[1], f[2], f[3]);
        }
    }
    CodiceTimer1 = 0;
}

void PannelliDatiDORVAN::ChiudiRisultati() {
    for (QWidget* w : {static_cast<QWidget*>(finestra_.frmOutputNDORVAN), finestra_.frmBozza})
        if (w && w->isVisible()) w->hide();
}

// ------------------------------------------------------------ rows

void PannelliDatiDORVAN::AdattaRigheVisibili(int codice) {
    // The largest number of visible rows whose grid stays inside the panel.
    TabellaInput& t = Tabella(codice);
    const suite::StringGrid& g = *t.Griglia;
    int visibili = t.RigheVisibili;
    for (;;) {
        t.RigheVisibili = visibili;
        RicostruisciTabella(codice);
        if (g.y() + g.height() < t.Pannello->height() || visibili <= 0) break;
        --visibili;
    }
}

bool PannelliDatiDORVAN::AggiungiRigaTabella(int codice) {
    TabellaInput& t = Tabella(codice);
    suite::StringGrid& g = *t.Griglia;
    const int altezza = g.height();
    if (g.RowCount() - 2 < t.RigheVisibili) g.resize(g.width(), altezza + g.DefaultRowHeight() + 1);
    if (g.RowCount() >= DescrizioneDi(codice).RigheMassime + 2) {
        suite::Bip();
        g.resize(g.width(), altezza);
        return false;
    }
    g.ChiudiEditor();
    suite::InserisciRigaVuota(g);
    AdattaRigheVisibili(codice);
    // The keys go to the new row next: the pane shows it, moving no more
    // than it must (the pane keeps keys from a cell it hides).
    g.scrollTo(g.currentIndex());
    const QRect cella = g.visualRect(g.currentIndex());
    if (cella.isValid()) {
        const QPoint centro = g.viewport()->mapTo(finestra_.ScrollBox1->widget(), cella.center());
        finestra_.ScrollBox1->ensureVisible(centro.x(), centro.y(), cella.width() / 2, cella.height() / 2);
    }
    return true;
}

void PannelliDatiDORVAN::TogliRigaTabella(int codice) {
    TabellaInput& t = Tabella(codice);
    const auto& gruppi = DescrizioneDi(codice).Gruppi;
    PremiPulsante(gruppi[1]);
    t.Griglia->ChiudiEditor();
    if (suite::TogliRigaCorrente(*t.Griglia) == 0) return;
    RicostruisciTabella(codice);
}

void PannelliDatiDORVAN::RigheIncollate(int codice, const QString& testo) {
    // Rows pasted past the last data row are new rows of the table, up to
    // its most rows; what still falls past them is dropped, with a beep as
    // an add refused at the most rows.
    suite::StringGrid& g = *Griglia(codice);
    const int dati = g.RowCount() - 2;
    const int mancanti = g.Row() + suite::RigheTestoIncollato(testo) - 1 - dati;
    if (mancanti <= 0) return;
    const int nuove = std::min(mancanti, DescrizioneDi(codice).RigheMassime - dati);
    if (nuove < mancanti) suite::Bip();
    if (nuove <= 0) return;
    g.ChiudiEditor();
    const int colonna = g.Col(), riga = g.Row();
    for (int i = 0; i < nuove; ++i) g.insertRow(dati);  // before the grey row
    g.SetRowCount(g.RowCount());                        // header items of the new rows
    g.SetCurrent(colonna, riga);
    AdattaRigheVisibili(codice);
}

void PannelliDatiDORVAN::ImpostaNumeroRighe(int codice, int obiettivo) {
    // The same rows as adding or deleting one at a time on the current row,
    // done at once: a count box of 2000 must not take seconds.
    TabellaInput& t = Tabella(codice);
    suite::StringGrid& g = *t.Griglia;
    const int n = ElementiTabella(programma_.verifica, codice);
    const int massimo = DescrizioneDi(codice).RigheMassime;
    obiettivo = std::max(obiettivo, 0);
    g.ChiudiEditor();
    const int corrente = g.Row();
    const int colonna = std::max(g.Col(), 1);
    if (obiettivo > n) {
        const int righe = g.RowCount() - 2;
        const int nuove = std::min(obiettivo - n, massimo - righe);
        const int r = std::max(corrente, 1);
        for (int i = 0; i < nuove; ++i) g.insertRow(r - 1);
        if (nuove < obiettivo - n) suite::Bip();
        g.SetRowCount(g.RowCount());  // header items of the new rows
        g.SetCurrent(colonna, r);
        AdattaRigheVisibili(codice);
    } else if (n > obiettivo) {
        const int righe = g.RowCount() - 2;
        const int togliere = n - obiettivo;
        // From the current row down to the last data row; past it each deletion is refused.
        const int possibili = corrente >= 1 && corrente <= righe ? righe - corrente + 1 : 0;
        const int tolte = std::min(togliere, possibili);
        for (int i = 0; i < tolte; ++i) g.removeRow(corrente - 1);
        for (int i = tolte; i < togliere; ++i) suite::Bip();
        if (tolte > 0) g.SetCurrent(colonna, std::min(corrente, g.RowCount() - 2));
        RicostruisciTabella(codice);
    }
    LetturaDifferita(codice, 100);
}

void PannelliDatiDORVAN::RiduciSpazioTabella(int codice) {
    const DescrizioneTabella& d = DescrizioneDi(codice);
    PremiPulsante(d.Gruppi[2]);
    int& altezza = programma_.stato.AltezzePannelli[static_cast<std::size_t>(d.IndicePannello)];
    if (!RiduciAltezza(altezza, d.AltezzaMinima, AltezzaRiga)) {
        suite::Bip();
        return;
    }
    finestra_.ScrollBox1Resize();
}

void PannelliDatiDORVAN::AumentaSpazioTabella(int codice) {
    const DescrizioneTabella& d = DescrizioneDi(codice);
    PremiPulsante(d.Gruppi[3]);
    int& altezza = programma_.stato.AltezzePannelli[static_cast<std::size_t>(d.IndicePannello)];
    if (!AumentaAltezza(altezza, AltezzaRiga)) {
        suite::Bip();
        return;
    }
    finestra_.ScrollBox1Resize();
}

// ------------------------------------------------------------ holding an add button

void PannelliDatiDORVAN::PressioneAggiungi(int codice) {
    PremiPulsante(DescrizioneDi(codice).Gruppi[0]);
    // A reading still pending is done first, so that no typed cell is lost.
    if (CodiceTimer1 > 0) Timer1Timer();
    CodiceTimer1 = TabellaSLU - 1 - codice;
    Timer1.start(1000);
}

void PannelliDatiDORVAN::RilascioAggiungi(int codice) {
    if (CodiceTimer1 == 0) {
        Timer1.stop();
        return;
    }
    Timer1.stop();
    AggiungiRigaTabella(codice);
    CodiceTimer1 = 0;
    ElementiTabella(programma_.verifica, codice) = std::clamp(Griglia(codice)->RowCount() - 2, 0,
                                                        DescrizioneDi(codice).RigheMassime);
}

// ------------------------------------------------------------ count box

int PannelliDatiDORVAN::InizioCasellaNumero(int codice) {
    // The box and its label go beside the panel's caption, which follows the
    // buttons; a panel too narrow for the three side by side has its caption
    // hidden while the box is open, so that nothing is written over it.
    TabellaInput& t = Tabella(codice);
    QLabel* titolo = t.Titolo;
    if (!titolo || titolo->isHidden()) return FineBottoni;
    const int dopo = titolo->x() + titolo->sizeHint().width() + 8;
    // Up to the panel's own buttons on the right of the same strip.
    int limite = t.Pannello->width() - 4;
    for (const QWidget* w : t.Pannello->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible() && w != t.CasellaNumero && w != t.EtichettaNumero && w->y() < TopGriglia && w->x() >= dopo)
            limite = std::min(limite, w->x() - 4);
    t.EtichettaNumero->adjustSize();
    if (dopo + t.EtichettaNumero->width() + 4 + t.CasellaNumero->width() <= limite) return dopo;
    titolo->hide();
    return FineBottoni;
}

void PannelliDatiDORVAN::MostraCasellaNumero(int codice) {
    TabellaInput& t = Tabella(codice);
    QLineEdit& casella = *t.CasellaNumero;
    casella.setText(QString::number(t.Griglia->RowCount() - 2));
    const int inizio = casella.isVisible() ? t.EtichettaNumero->x() : InizioCasellaNumero(codice);
    casella.move(inizio, 4);
    casella.show();
    casella.raise();
    t.EtichettaNumero->adjustSize();
    const int passi = t.EtichettaNumero->width() + 4;
    for (int i = 1; i <= passi; ++i) casella.move(inizio + i, 4);
    t.EtichettaNumero->move(inizio, 7);
    t.EtichettaNumero->show();
    t.EtichettaNumero->raise();
    casella.setFocus(Qt::OtherFocusReason);
    casella.selectAll();
}

void PannelliDatiDORVAN::NascondiCasellaNumero(int codice) {
    TabellaInput& t = Tabella(codice);
    bool& gestori = suite::Condivisi().GestoriAttivi;
    const bool prima = gestori;
    gestori = false;
    t.EtichettaNumero->hide();
    QLineEdit& casella = *t.CasellaNumero;
    for (int x = casella.x() - 1; x >= std::max(t.EtichettaNumero->x(), FineBottoni); --x) casella.move(x, 4);
    // A focused box that hides hands the focus to the next control of the
    // column, and the column scrolls to show that one: the table the user
    // is working on would move away from under the mouse. Its own table
    // takes the focus back, and the column stays where it was.
    QScrollBar* barra = finestra_.ScrollBox1->verticalScrollBar();
    const int posizione = barra->value();
    if (casella.hasFocus()) t.Griglia->setFocus(Qt::OtherFocusReason);
    casella.hide();
    barra->setValue(posizione);
    if (t.Titolo) t.Titolo->show();
    gestori = prima;
}

void PannelliDatiDORVAN::CasellaNumeroInvio(int codice) {
    TabellaInput& t = Tabella(codice);
    QLineEdit& casella = *t.CasellaNumero;
    const auto letto = LeggiInteroDORVAN(casella.text().toStdString());
    if (!letto) {
        // A typo is refused; the table stays as it was.
        suite::InputNonValido();
        casella.setFocus(Qt::OtherFocusReason);
        casella.selectAll();
        return;
    }
    int valore = std::max(*letto, 0);
    const int massimo = DescrizioneDi(codice).RigheMassime;
    if (codice < TabellaSLU) {
        if (valore > massimo) {
            suite::Bip();
            valore = massimo;
            casella.setText(QString::number(massimo));
        }
        t.Griglia->ChiudiEditor();
        t.Griglia->SetRowCount(valore + 2);
        for (int c = 1; c < t.Griglia->ColCount(); ++c) t.Griglia->SetCell(c, valore + 1, {});
        RicostruisciTabella(codice);
        LetturaDifferita(codice, 100);
    } else {
        ImpostaNumeroRighe(codice, std::min(valore, massimo));
    }
    NascondiCasellaNumero(codice);
}

// ------------------------------------------------------------ copy and paste

void PannelliDatiDORVAN::Copia1Click() {
    if (GrigliaCorrente < 1) return;
    int tasto = Qt::Key_Insert;
    suite::TastoGriglia(*Griglia(GrigliaCorrente), tasto, Qt::ControlModifier, programma_.preferenze.InvioLungoRiga, false);
}

void PannelliDatiDORVAN::Incolla1Click() {
    if (GrigliaCorrente < 1) return;
    suite::StringGrid& g = *Griglia(GrigliaCorrente);
    int tasto = Qt::Key_Insert;
    g.OnKeyDown(tasto, Qt::ShiftModifier);
    Tabella(GrigliaCorrente).Modificata = false;
    LetturaDifferita(GrigliaCorrente, RitardoLettura());
}

// ------------------------------------------------------------ events

bool PannelliDatiDORVAN::eventFilter(QObject* oggetto, QEvent* evento) {
    if (FiltroPannelli(oggetto, evento)) return true;
    for (int codice = 1; codice <= NumeroTabelle; ++codice) {
        TabellaInput& t = Tabella(codice);
        if (oggetto == t.Pannello && evento->type() == QEvent::Resize) {
            DisponiTabella(codice);
            break;
        }
        if (oggetto == t.Griglia) {
            QScrollBar* barra = finestra_.ScrollBox1->verticalScrollBar();
            if (evento->type() == QEvent::FocusIn) {
                GrigliaCorrente = codice;
                PosizioneScorrimento = barra->value();
            } else if (evento->type() == QEvent::FocusOut) {
                // Another window taking the activation (a message box, the
                // results window, a pop-up menu) is no exit from the table:
                // the table still has the focus of its window. Read then, the
                // table would be read again under a message box it raised, and
                // the recalculation's progress window would take the front
                // from the window the user went to.
                const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
                if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason) return false;
                // The cell editor is part of the table.
                QWidget* fuoco = QApplication::focusWidget();
                if (fuoco && t.Griglia->isAncestorOf(fuoco)) return false;
                // Back to where the column was when the table took the focus,
                // unless the focus went to another control of the column: the
                // click that took it there must not see the column move away
                // under the mouse (its press would land on another table).
                if (!fuoco || !finestra_.ScrollBox1->widget()->isAncestorOf(fuoco))
                    barra->setValue(PosizioneScorrimento);
                t.Modificata = false;
                LetturaDifferita(codice, RitardoLettura());
            }
            return false;
        }
        if (oggetto == t.CasellaNumero) {
            if (evento->type() == QEvent::KeyPress) {
                const int tasto = static_cast<QKeyEvent*>(evento)->key();
                if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
                    CasellaNumeroInvio(codice);
                    return true;
                }
                if (tasto == Qt::Key_Escape) {
                    NascondiCasellaNumero(codice);
                    return true;
                }
            } else if (evento->type() == QEvent::FocusOut && suite::Condivisi().GestoriAttivi && t.CasellaNumero->isVisible()) {
                NascondiCasellaNumero(codice);
            }
            return false;
        }
        if (evento->type() == QEvent::MouseButtonPress && t.Griglia &&
            oggetto == t.Griglia->findChild<QAbstractButton*>()) {
            MostraCasellaNumero(codice);
            return true;
        }
    }
    return QObject::eventFilter(oggetto, evento);
}

}  // namespace dorvan
