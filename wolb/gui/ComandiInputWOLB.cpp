#include "wolb/gui/ComandiInputWOLB.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QShortcut>
#include <QSlider>
#include <QTreeWidget>
#include <QWheelEvent>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <optional>

#include "foundation/GeneralProc.h"
#include "foundation/Geometria.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "foundation/Unita.h"
#include "foundation/gui/Bozza.h"
#include "foundation/gui/FileDialog.h"
#include "foundation/gui/Info.h"
#include "foundation/gui/PropEti.h"
#include "foundation/gui/TestoQt.h"
#include "platform/Cartelle.h"
#include "wolb/core/FileModelloVOMA.h"
#include "wolb/core/FilePiastra.h"
#include "wolb/core/ProgettoPiastra.h"
#include "wolb/core/RoutineWOLB.h"
#include "wolb/core/UnitaPiastra.h"
#include "wolb/gui/BottoneWOLB.h"
#include "wolb/input/SceltaInput.h"

namespace wolb {

namespace fs = std::filesystem;

namespace {

constexpr double pi = std::numbers::pi;
constexpr int NumeroIcone = 8;

std::string T(const char* letterale) { return suite::TestoNumerato(letterale); }

void ErroreSalvataggio() {
    suite::Bip();
    suite::MostraErrore(T("0000Errore di salvataggio dati"));
}

/// Upper-case absolute form of a path, for "the same file in another letter case".
std::string PercorsoConfronto(const std::string& nome) {
    std::error_code errore;
    std::string s = fs::weakly_canonical(fs::absolute(nome), errore).string();
    if (errore) s = fs::absolute(nome).string();
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

}  // namespace

ComandiInputWOLB::ComandiInputWOLB(TfrmInputWOLB& finestra, ProgrammaWOLB& programma, ServiziWOLB& servizi,
                                   DisegniWOLB& disegni)
    : finestra_(finestra), programma_(programma), servizi_(servizi), disegni_(disegni),
      sposta_(new TfrmSposta(&finestra)) {
    SceltaFile = [this](const std::string& filtro, const std::string& estensione, const std::string& iniziale,
                        bool salva) {
        QFileDialog dialogo(&finestra_);
        dialogo.setAcceptMode(salva ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialogo.setFileMode(salva ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        // "Name (*.x)|*.X|..." into Qt's "Name (*.x);;..."
        QStringList filtri;
        const QStringList parti = QString::fromStdString(filtro).split('|', Qt::SkipEmptyParts);
        for (int k = 0; k + 1 < parti.size(); k += 2) filtri << parti[k] + " (" + parti[k + 1] + ")";
        dialogo.setNameFilters(filtri);
        dialogo.setDefaultSuffix(QString::fromStdString(estensione).remove('.'));
        // Where the project is, or else its folder; a save onto a file whose
        // name differs only in case asks first (RunFileDialog).
        const std::string cartella = platform::DialogFolder(iniziale, programma_.opzioni.CartellaProgetto);
        return suite::RunFileDialog(dialogo, cartella, fs::path(iniziale).filename().string());
    };
    sposta_->Applica = [this](double dx, double dy) { ApplicaSpostamento(dx, dy); };
    sposta_->Chiusura = [this] {
        finestra_.ImpostaModo(0);
        Ridisegna();
    };
    ModelloLetto();   // the project named on the command line

    Comando("Nuovapiastra1", [this] { Nuovapiastra1Click(); });
    Comando("Caricapiastra1", [this] { Caricapiastra1Click(); });
    Comando("Salvapiastra1", [this] { Salvapiastra1Click(); });
    Comando("Salvapiastracome1", [this] { Salvapiastracome1Click(); });
    Comando("CaricamodelloVOMA1", [this] { CaricamodelloVOMA1Click(); });
    Comando("SalvamodelloVOMAcome1", [this] { SalvamodelloVOMAcome1Click(); });
    Comando("Stampagrafico1", [this] { Stampagrafico1Click(); });
    Comando("Copiagrafico1", [this] { Copiagrafico1Click(); });
    Comando("Copiagrafico2", [this] { Copiagrafico1Click(); });
    Comando("Unitadimisura1", [this] { Unitadimisura1Click(); });
    Comando("Combinazionidicarico1", [this] { Combinazionidicarico1Click(); });
    Comando("Paramgenmodello1", [this] { Paramgenmodello1Click(); });
    Comando("Creamodello1", [this] { Creamodello1Click(); });
    Comando("Calcolo2", [this] { Calcolo2Click(); });
    Comando("Image26", [this] { ModoPiastra(true); });
    Comando("Image27", [this] { ModoPiastra(false); });
    Comando("ZoomTutto1", [this] { ZoomTutto1Click(); });
    Comando("ZoomInwheel1", [this] { ZoomInOut(1 / 1.1); });
    Comando("ZoomOutwheel1", [this] { ZoomInOut(1.1); });
    Comando("ZoomWindow1", [this] { ZoomWindow1Click(); });
    Comando("ZoomPrecedente1", [this] { ZoomPrecedente1Click(); });
    Comando("Assonometriadestra1", [this] { RuotaA(AssonometriaX, AssonometriaZ, true, 1); });
    Comando("Assonometriasinistra1", [this] { RuotaA(AssonometriaX, -AssonometriaZ, true, 2); });
    Comando("Pianta1", [this] { RuotaA(0, 0, true, 3); });
    const auto ruota = [this](double dx, double dz) {
        const ProgettoPiastra& p = programma_.progetto;
        RuotaA(p.RotazioneXVista[0] + dx, p.RotazioneZVista[0] + dz, false, 0);
    };
    Comando("RotX1", [=] { ruota(-PassoRotazione, 0); });
    Comando("RotX2", [=] { ruota(PassoRotazione, 0); });
    Comando("RotZ1", [=] { ruota(0, -PassoRotazione); });
    Comando("RotZ2", [=] { ruota(0, PassoRotazione); });
    Comando("Info1", [this] { Info1Click(); });

    // Display switches; their check marks follow the flags when the menu opens.
    ProgettoPiastra& p = programma_.progetto;
    struct Interruttore {
        const char* voce;
        bool* flag;
    };
    const std::vector<Interruttore> interruttori = {
        {"Piastra1", &p.OpzioniVistaInput[1]},           {"ModelloFEM1", &p.OpzioniVistaInput[2]},
        {"Griglia1", &programma_.opzioni.GrigliaVisibile}, {"Nodipiastra1", &p.OpzioniVistaInput[3]},
        {"Visualizzaspessore1", &p.OpzioniVistaInput[4]}, {"NumerazioneZone1", &p.OpzioniVistaInput[5]},
        {"Carichi3", &p.OpzioniVistaInput[6]},           {"Numerazionenodi1", &p.OpzioniVistaModello[1][0]},
        {"Evidenzianodi1", &p.OpzioniVistaModello[2][0]}, {"Numerazioneelementi1", &p.OpzioniVistaModello[3][0]},
        {"Coloraelementi1", &p.OpzioniVistaModello[4][0]}, {"Vincoli1", &p.OpzioniVistaModello[6][0]},
        {"Solobordi1", &p.OpzioniVistaModello[8][0]},     {"Carichi4", &p.OpzioniVistaModello[5][0]}};
    for (const Interruttore& i : interruttori)
        Comando(i.voce, [this, f = i.flag] {
            *f = !*f;
            Ridisegna();
        });
    const auto riquadro = [this](int k) {
        ProgettoPiastra& q = programma_.progetto;
        bool& v = q.ParametriCreazione.InputDaPiastra ? q.StatoSelezione.Input[k + 1].Visibile
                                                      : q.StatoSelezione.Viste[0][k + 1].Visibile;
        v = !v;
        Ridisegna();
        finestra_.PaintBox1->repaint();
    };
    Comando("Menselezelemstrutturali1", [=] { riquadro(0); });
    Comando("Menselezionecondizioni1", [=] { riquadro(1); });
    connect(finestra_.Menu("Visualizza1"), &QMenu::aboutToShow, this, [this, interruttori] {
        for (const Interruttore& i : interruttori) finestra_.Voce(i.voce)->setChecked(*i.flag);
        const ProgettoPiastra& q = programma_.progetto;
        const bool piastra = q.ParametriCreazione.InputDaPiastra;
        for (int k = 0; k < 2; ++k)
            finestra_.Voce(k == 0 ? "Menselezelemstrutturali1" : "Menselezionecondizioni1")
                ->setChecked(piastra ? q.StatoSelezione.Input[k + 1].Visibile : q.StatoSelezione.Viste[0][k + 1].Visibile);
    });

    // Selections and their pop-up commands.
    for (const char* voce : {"Selezionaetichette1", "Selezionaetichette2"})
        Comando(voce, [this] { finestra_.ImpostaModo(7); });
    for (const char* voce : {"Selezionacaricodistgen1", "Selezionacaricodistribuitogenerico1"})
        Comando(voce, [this] { finestra_.ImpostaModo(13); });
    for (const char* voce : {"Annulla1", "Annulla6"})
        Comando(voce, [this] {
            finestra_.ImpostaModo(0);
            Ridisegna();
        });
    Comando("Rendiinvisibile1", [this] {
        for (int k = 1; k <= disegni_.Modi.NumSelezionati; ++k) {
            const VoceSelezionata& v = disegni_.Modi.Selezionati[k];
            if (Etichetta* e = LabelOf(programma_.progetto, v.Tipo, v.Numero)) e->Visibile = false;
        }
        finestra_.ImpostaModo(0);
        Ridisegna();
        suite::Condivisi().DatiSalvati = false;
    });
    Comando("Sposta1", [this] {
        ancoraX_ = x_;
        ancoraY_ = y_;
        spostX_ = spostY_ = 0;
        finestra_.ImpostaModo(72);
    });
    Comando("Riposiziona1", [this] {
        SpostaEtichette(0, 0, true);
        finestra_.ImpostaModo(0);
        Ridisegna();
    });
    Comando("Propriet1", [this] {
        if (ProprietaEtichette) ProprietaEtichette();
        finestra_.ImpostaModo(0);
        Ridisegna();
    });
    Comando("Sposta4", [this] {
        finestra_.ImpostaModo(55);
        mirinoDisegnato_ = false;
        sposta_->Mostra(finestra_);
    });
    connect(finestra_.PopupMenu4, &QMenu::aboutToShow, this, [this] {
        const QList<QAction*> voci = finestra_.PopupMenu4->actions();
        for (int k = 1; k < voci.size(); ++k) voci[k]->setEnabled(disegni_.Modi.NumSelezionati > 0);
    });

    Adesso = [] {
        const auto t = std::chrono::steady_clock::now().time_since_epoch();
        return std::chrono::duration<double>(t).count() / 86400.0;
    };
    finestra_.StatusBar1->installEventFilter(this);
    finestra_.StatusBar1->setMouseTracking(true);
    connect(&finestra_.Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    ProprietaEtichette = [this] {
        suite::TfrmPropEti dialogo(&finestra_);
        dialogo.Tag = 0;
        dialogo.Selezione.N = disegni_.Modi.NumSelezionati;
        dialogo.Selezione.CampoEtichetta = [this](int k, int campo) {
            const VoceSelezionata& v = disegni_.Modi.Selezionati[k];
            const Etichetta* e = LabelOf(programma_.progetto, v.Tipo, v.Numero);
            return e && e->Contenuto[campo];
        };
        dialogo.Selezione.ImpostaCampoEtichetta = [this](int k, int campo, bool valore) {
            const VoceSelezionata& v = disegni_.Modi.Selezionati[k];
            if (Etichetta* e = LabelOf(programma_.progetto, v.Tipo, v.Numero)) e->Contenuto[campo] = valore;
        };
        dialogo.exec();
    };
    finestra_.PaintBox1->installEventFilter(this);
    finestra_.PaintBox1->setMouseTracking(true);
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), &finestra_);
    connect(esc, &QShortcut::activated, this, [this] { Esc(); });
    connect(finestra_.TrackBar1, &QSlider::valueChanged, this, [this](int posizione) {
        suite::StatoCondiviso& c = suite::Condivisi();
        if (!c.GestoriAttivi) return;
        const double dimensione = posizione * suite::Impostazioni().FattoriUnita[suite::Lunghezza];
        c.GestoriAttivi = false;
        finestra_.Edit2->setText(QString::fromStdString(
            suite::FormatoFisso(dimensione, 7, programma_.opzioni.Decimali[DecLunghezze])));
        c.GestoriAttivi = true;
        ImpostaDimensioneMirino(dimensione);
    });
    connect(finestra_.Edit2, &QLineEdit::textChanged, this, [this](const QString& testo) {
        suite::StatoCondiviso& c = suite::Condivisi();
        if (!c.GestoriAttivi) return;
        const auto valore = suite::ConvertiReale(testo.toStdString());
        if (!valore) {
            suite::Bip();
            return;
        }
        ImpostaDimensioneMirino(*valore);
        const double fattore = suite::Impostazioni().FattoriUnita[suite::Lunghezza];
        const double posizione = fattore > 0 ? std::round(*valore / fattore) : 0;
        if (posizione >= finestra_.TrackBar1->minimum() && posizione <= finestra_.TrackBar1->maximum()) {
            c.GestoriAttivi = false;
            finestra_.TrackBar1->setValue(static_cast<int>(posizione));
            c.GestoriAttivi = true;
        }
    });
}

ComandiInputWOLB::~ComandiInputWOLB() {
    // The dialog belongs to the main window, which may outlive these commands.
    if (sposta_) {
        sposta_->Applica = nullptr;
        sposta_->Chiusura = nullptr;
    }
}

void ComandiInputWOLB::Comando(const char* voce, std::function<void()> comando) {
    finestra_.ImpostaComando(QString::fromLatin1(voce), std::move(comando));
}

void ComandiInputWOLB::ApriGrafico() { finestra_.Grafici().ApriGrafico(GraficoInput); }

void ComandiInputWOLB::Ridisegna() { finestra_.PaintBox1->invalidate(); }

void ComandiInputWOLB::ChiudiFinestre() {
    if (servizi_.frmOutputWOLB && servizi_.frmOutputWOLB->isVisible()) servizi_.frmOutputWOLB->close();
    if (finestra_.frmBozza && finestra_.frmBozza->isVisible()) finestra_.frmBozza->close();
}

// Files.

void ComandiInputWOLB::Nuovapiastra1Click() {
    if (!ConfermaDatiNonSalvati(suite::Condivisi().DatiSalvati)) return;
    suite::ImpostaUnitaCorrenti();
    suite::InvertiFattoriUnita();
    suite::ScalaCostantiMateriali();
    AzzeraDatiPiastra(programma_);
    ImpostaElenchiNomi(programma_);
    suite::ImpostaUnitaCorrenti();
    suite::ScalaCostantiMateriali();
    ConvertiUnitaDati(programma_.progetto);
    AzzeraFinestreGrafiche(programma_.disegno);
    ModelloLetto();
    if (servizi_.CostruisciLatiModello) servizi_.CostruisciLatiModello();
    programma_.disegno.VistaImpostata = -1;
    finestra_.AggiornaToolBar();
    finestra_.AggiornaStatusBar(finestra_.Menu("File1")->isEnabled(), false);
    Ridisegna();
    ChiudiFinestre();
}

void ComandiInputWOLB::ModelloLetto() {
    const ProgettoPiastra& p = programma_.progetto;
    modelloGenerato_ = p.NumNodi > 0 && p.ModelloGenerato ? TestoModelloVOMA(programma_) : std::string();
    // The results in memory are the previous project's: drawn over this one
    // (its reactions in the model view) or shown by a refresh they would pass
    // for its own.
    programma_.disegno.ModelloVOMAModificato = false;
    if (servizi_.AzzeraRisultati) servizi_.AzzeraRisultati();
}

void ComandiInputWOLB::DopoLettura() {
    ModelloLetto();
    if (servizi_.CostruisciLatiModello) servizi_.CostruisciLatiModello();
    finestra_.AggiornaToolBar();
    finestra_.AggiornaStatusBar(finestra_.Menu("File1")->isEnabled(), false);
    programma_.disegno.VistaImpostata = -1;
    suite::Condivisi().DatiSalvati = true;
    finestra_.Zoomestensione1Click();
    AzzeraStoria();
    ChiudiFinestre();
}

void ComandiInputWOLB::Caricapiastra1Click() {
    suite::StatoCondiviso& c = suite::Condivisi();
    if (!ConfermaDatiNonSalvati(c.DatiSalvati)) return;
    const std::string iniziale = !c.NomeFileProgetto.empty() ? c.NomeFileProgetto : programma_.opzioni.UltimoProgetto;
    const std::string scelto = SceltaFile(T("0000File di piastre/platee") + "(*.wlb)|*.WLB|" + T("0000Tutti i file") +
                                              " (*.*)|*.*",
                                          ".WLB", iniziale, false);
    if (scelto.empty()) return;
    // 2. Material constants and length settings into base units.
    suite::ImpostaUnitaCorrenti();
    suite::InvertiFattoriUnita();
    suite::ScalaCostantiMateriali();
    ConvertiUnitaOpzioni(programma_.opzioni);
    // 3-5.
    AzzeraDatiPiastra(programma_);
    ImpostaElenchiNomi(programma_);
    const fs::path percorso(scelto);
    const std::string cartella = percorso.parent_path().string();
    programma_.opzioni.CartellaProgetto = cartella.empty() ? std::string() : cartella + "/";
    LeggiFilePiastra(programma_, programma_.opzioni.CartellaProgetto + percorso.filename().string());
    c.NomeFileProgetto = OperazioneRiuscita() ? percorso.filename().string() : std::string();
    // 6. Back to the current units.
    suite::ImpostaUnitaCorrenti();
    suite::ScalaCostantiMateriali();
    ConvertiUnitaOpzioni(programma_.opzioni);
    ConvertiUnitaDati(programma_.progetto);
    // 7-8.
    DopoLettura();
}

void ComandiInputWOLB::Salvapiastra1Click() {
    suite::StatoCondiviso& c = suite::Condivisi();
    if (c.NomeFileProgetto.empty()) {
        Salvapiastracome1Click();
        return;
    }
    ScriviFilePiastra(programma_, programma_.opzioni.CartellaProgetto + c.NomeFileProgetto);
    c.DatiSalvati = OperazioneRiuscita();
    if (!OperazioneRiuscita())
        ErroreSalvataggio();
    else
        finestra_.CancellaPannelloFile();
}

void ComandiInputWOLB::Salvapiastracome1Click() {
    suite::StatoCondiviso& c = suite::Condivisi();
    // The project's own name where it has one, so the dialog opens beside it.
    const std::string progetto =
        c.NomeFileProgetto.empty() ? std::string() : programma_.opzioni.CartellaProgetto + c.NomeFileProgetto;
    const std::string scelto = SceltaFile(T("0000File di WOLB") + "(*.wlb)|*.WLB", ".WLB", progetto, true);
    if (scelto.empty()) return;
    ScriviFilePiastra(programma_, scelto);
    if (!OperazioneRiuscita()) {
        ErroreSalvataggio();
        return;
    }
    // Companion files: the old full name plus a further extension, copied under the new name.
    if (!c.NomeFileProgetto.empty()) {
        const std::string vecchio = programma_.opzioni.CartellaProgetto + c.NomeFileProgetto;
        if (PercorsoConfronto(vecchio) != PercorsoConfronto(scelto)) {
            const fs::path cartella = fs::path(vecchio).parent_path().empty() ? fs::path(".") : fs::path(vecchio).parent_path();
            const std::string base = fs::path(vecchio).filename().string() + ".";
            std::error_code errore;
            for (const auto& voce : fs::directory_iterator(cartella, errore)) {
                if (!voce.is_regular_file()) continue;
                const std::string nome = voce.path().filename().string();
                if (nome.size() <= base.size() || nome.compare(0, base.size(), base) != 0) continue;
                fs::copy_file(voce.path(), scelto + nome.substr(base.size() - 1), fs::copy_options::overwrite_existing,
                              errore);
            }
        }
    }
    const fs::path percorso(scelto);
    const std::string cartella = percorso.parent_path().string();
    programma_.opzioni.CartellaProgetto = cartella.empty() ? std::string() : cartella + "/";
    c.NomeFileProgetto = percorso.filename().string();
    // As after Save, the name is wiped from the status bar and shown again:
    // the new one, so a wipe of the old still under way ends first.
    finestra_.TimerCancellazione.stop();
    finestra_.AggiornaStatusBar(finestra_.Menu("File1")->isEnabled(), false);
    finestra_.CancellaPannelloFile();
    OperazioneRiuscita() = true;
    c.DatiSalvati = true;
}

void ComandiInputWOLB::CaricamodelloVOMA1Click() {
    const std::string scelto = SceltaFile(T("0000File VOMA plate bending") + "(*.pbb)|*.PBB|" + T("0000Tutti i file") +
                                              " (*.*)|*.*",
                                          ".PBB", std::string(), false);
    if (scelto.empty()) return;
    const fs::path percorso(scelto);
    const std::string cartella = percorso.parent_path().string();
    programma_.opzioni.CartellaProgetto = cartella.empty() ? std::string() : cartella + "/";
    LeggiFileVOMA(programma_, programma_.opzioni.CartellaProgetto + percorso.filename().string());
    // The stored results belong to the previous model.
    programma_.disegno.ModelloVOMAModificato = false;
    DopoLettura();
    // A model read from its own file was not generated from the slab.
    modelloGenerato_.clear();
}

void ComandiInputWOLB::SalvamodelloVOMAcome1Click() {
    const std::string scelto =
        SceltaFile(T("0000File VOMA plate bending") + "(*.pbb)|*.PBB", ".PBB", std::string(), true);
    if (scelto.empty()) return;
    ScriviModelloVOMA(programma_, scelto);
    if (!OperazioneRiuscita()) ErroreSalvataggio();
}

// Output.

void ComandiInputWOLB::Stampagrafico1Click() {
    if (finestra_.Grafici().ApriGrafico(GraficoInputStampa) > 0 && servizi_.DisegnaVista) servizi_.DisegnaVista(0, 0, 0);
    finestra_.Grafici().ConcludiGrafico();
    Ridisegna();
}

void ComandiInputWOLB::Copiagrafico1Click() {
    finestra_.Grafici().ApriGrafico(GraficoInputAppunti);
    if (servizi_.DisegnaVista) servizi_.DisegnaVista(0, 0, 0);
    finestra_.Grafici().ConcludiGrafico();
    Ridisegna();
}

// Units, combinations, generation and analysis.

void ComandiInputWOLB::Unitadimisura1Click() {
    if (!DialogoUnita) return;
    suite::Impostazioni().PaginaUnita = 0;
    OperazioneRiuscita() = false;
    DialogoUnita->exec();
    if (!OperazioneRiuscita()) return;
    ApplicaUnita(
        programma_,
        [this] {
            finestra_.AggiornaToolBar();
            finestra_.AggiornaStatusBar(finestra_.Menu("File1")->isEnabled(), false);
        },
        servizi_.EseguiAnalisi);
    Ridisegna();
}

void ComandiInputWOLB::Combinazionidicarico1Click() {
    if (programma_.progetto.NumCondizioni < 1) {
        suite::Bip();
        suite::MostraErrore(T("0000Numero condizioni di carico = 0"));
        return;
    }
    QDialog* dialogo = programma_.progetto.IndiceNormativa == 0 ? DialogoCombTA : DialogoCombSL;
    if (!dialogo) return;
    OperazioneRiuscita() = false;
    dialogo->exec();
    if (OperazioneRiuscita() && servizi_.EseguiAnalisi) servizi_.EseguiAnalisi();
}

void ComandiInputWOLB::Paramgenmodello1Click() {
    if (!servizi_.ParamCreazModello || !servizi_.ParamCreazModello()) return;
    if (servizi_.EseguiAnalisi) servizi_.EseguiAnalisi();
    Ridisegna();
}

std::string ComandiInputWOLB::DomandaSostituzione(const ProgettoPiastra& precedente) const {
    // A model generated in this session and then changed holds the user's
    // edits. A model as read from the file may hold edits or simply predate a
    // change of the slab: the file cannot tell, so the user is told what
    // differs and decides.
    if (!modelloGenerato_.empty())
        return T("0000Il modello VOMA in memoria è diverso da quello generato dalla piastra: "
                 "le sue modifiche andranno perse. Sostituirlo?");
    const std::string differenze = DifferenzeModelli(precedente, programma_.progetto);
    return T("0000Il modello VOMA letto dal file è diverso da quello generato dalla piastra") +
           (differenze.empty() ? std::string() : " (" + differenze + ")") + ". " + T("0000Sostituirlo?");
}

bool ComandiInputWOLB::Creamodello1Click() {
    ProgettoPiastra& p = programma_.progetto;
    // Generation is deterministic: a stored model that differs from what the
    // slab gives holds edits made in the model dialogs, which a new model
    // would drop without a word, unless the slab changed since the model was
    // generated (or read, marked generated) and the model is still as it was
    // then. The user is asked before the edits are replaced.
    std::optional<ProgettoPiastra> precedente;
    std::string testoPrecedente;
    if (p.NumNodi > 0) {
        testoPrecedente = TestoModelloVOMA(programma_);
        const bool intatto = !p.ModelloGenerato && ModelliUguali(testoPrecedente, modelloGenerato_);
        if (!intatto) precedente = p;
    }
    if (!CreaModelloVOMA || !CreaModelloVOMA()) return false;
    LeggiFileVOMA(programma_, programma_.opzioni.CartellaProgetto + "LAST.PBB");
    const std::string generato = TestoModelloVOMA(programma_);
    if (precedente && !ModelliUguali(testoPrecedente, generato) &&
        suite::Messaggi().Messaggio(suite::IconaMessaggio::Domanda, DomandaSostituzione(*precedente),
                                    suite::PulsanteSi | suite::PulsanteNo, suite::PulsanteNo) != suite::PulsanteSi) {
        p = std::move(*precedente);
        return false;
    }
    modelloGenerato_ = generato;
    if (servizi_.CostruisciLatiModello) servizi_.CostruisciLatiModello();
    programma_.disegno.VistaImpostata = -1;
    programma_.progetto.ParametriCreazione.InputDaPiastra = false;
    finestra_.AggiornaToolBar();
    Ridisegna();
    return true;
}

void ComandiInputWOLB::Calcolo2Click() {
    ProgettoPiastra& p = programma_.progetto;
    // A generation that stopped leaves the previous model in memory: solving
    // it would show results that pass for the slab's as entered.
    if (p.ParametriCreazione.InputDaPiastra && !p.ModelloGenerato && !Creamodello1Click()) return;
    programma_.disegno.CalcoloRichiesto = true;
    if (servizi_.EseguiAnalisi) servizi_.EseguiAnalisi();
}

void ComandiInputWOLB::ModoPiastra(bool piastra) {
    ProgettoPiastra& p = programma_.progetto;
    if (!piastra && !p.ModelloGenerato) Creamodello1Click();
    p.ParametriCreazione.InputDaPiastra = piastra;
    p.OpzioniVistaInput[piastra ? 1 : 2] = true;
    finestra_.AggiornaToolBar();
    Ridisegna();
}

// Zoom and views.

void ComandiInputWOLB::SalvaStoria(bool arma) {
    if (SalvaStoriaZoom(programma_.disegno, arma)) {
        finestra_.Voce("ZoomPrecedente1")->setEnabled(true);
        finestra_.ImpostaStatoBottone(2, 3, 2);
    }
    Ridisegna();
}

void ComandiInputWOLB::AzzeraStoria() {
    finestra_.Voce("ZoomPrecedente1")->setEnabled(false);
    finestra_.ImpostaStatoBottone(2, 3, 0);
    wolb::AzzeraStoriaZoom(programma_.disegno);
    Ridisegna();
}

void ComandiInputWOLB::ZoomTutto1Click() {
    SalvaStoria(false);
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    if (servizi_.CalcolaEstensione) servizi_.CalcolaEstensione(-1, xmin, ymin, xmax, ymax);
    FinestraSuEstensione(programma_.disegno, xmin, ymin, xmax, ymax);
    if (servizi_.ImpostaTolleranze) servizi_.ImpostaTolleranze(xmax - xmin, ymax - ymin);
    Ridisegna();
}

void ComandiInputWOLB::ZoomInOut(double fattore) {
    SalvaStoria(false);
    auto& f = programma_.disegno.FinestraInput;
    f[2] *= fattore;
    f[3] *= fattore;
    Ridisegna();
}

void ComandiInputWOLB::ZoomPrecedente1Click() {
    if (!ZoomIndietro(AnelloInput(programma_.disegno))) {
        finestra_.Zoomestensione1Click();
        AzzeraStoria();
        return;
    }
    Ridisegna();
}

void ComandiInputWOLB::ZoomWindow1Click() {
    if (statoZoomPan_ >= 4) return;
    if (statoZoomPan_ == 0) {
        statoZoomPan_ = 1;
        finestra_.AbilitaMenu(false);
        cursoreSalvato_ = finestra_.PaintBox1->cursor();
        menuSalvato_ = finestra_.PaintBox1->contextMenuPolicy();
        finestra_.PaintBox1->setCursor(Qt::CrossCursor);
        finestra_.PaintBox1->setContextMenuPolicy(Qt::NoContextMenu);
        finestra_.ImpostaStatoBottone(2, 2, 3);
        return;
    }
    if (statoZoomPan_ == 2) {
        ApriGrafico();
        disegni_.Simboli.DisegnaFinestraZoom(angoloX_, angoloY_, ultimoX_, ultimoY_);
        finestra_.PaintBox1->update();
    }
    statoZoomPan_ = 0;
    finestra_.AbilitaMenu(finestra_.ModoInput() == 0);
    finestra_.PaintBox1->setCursor(cursoreSalvato_);
    finestra_.PaintBox1->setContextMenuPolicy(menuSalvato_);
    finestra_.ImpostaStatoBottone(2, 2, 2);
}

void ComandiInputWOLB::Pan1Click() {
    QWidget* box = finestra_.PaintBox1;
    if (statoZoomPan_ < 4) {
        statoZoomPan_ += 4;
        if (statoZoomPan_ == 4) {
            finestra_.AbilitaMenu(false);
            cursoreSalvato_ = box->cursor();
            menuSalvato_ = box->contextMenuPolicy();
            box->setContextMenuPolicy(Qt::NoContextMenu);
        }
        finestra_.Voce("ZoomWindow1")->setEnabled(false);
        finestra_.ImpostaStatoBottone(2, 2, 0);
        box->setCursor(CursoreWOLB(1));
        return;
    }
    statoZoomPan_ -= 4;
    if (statoZoomPan_ > 0) {
        box->setCursor(Qt::CrossCursor);
        finestra_.ImpostaStatoBottone(2, 2, 3);
    } else {
        finestra_.AbilitaMenu(finestra_.ModoInput() == 0);
        box->setCursor(cursoreSalvato_);
        box->setContextMenuPolicy(menuSalvato_);
        finestra_.ImpostaStatoBottone(2, 2, 2);
    }
    finestra_.Voce("ZoomWindow1")->setEnabled(true);
}

void ComandiInputWOLB::RuotaA(double x, double z, bool storia, int bottone) {
    AmbienteRotazione a = Rotazione;
    if (!a.ApriGrafico) a.ApriGrafico = [this](int) { ApriGrafico(); };
    if (!a.DimensioniDispositivo)
        a.DimensioniDispositivo = [this] {
            return suite::PointD{double(finestra_.PaintBox1->width()), double(finestra_.PaintBox1->height())};
        };
    if (!a.Aggiorna)
        a.Aggiorna = [this] {
            finestra_.PaintBox1->invalidate();
            finestra_.PaintBox1->repaint();
        };
    disegni_.Viste.RuotaVista(0, GraficoInput, x, z, a);
    if (storia) {
        AzzeraStoria();
        for (int b = 1; b <= 3; ++b) finestra_.ImpostaStatoBottone(7, b, b == bottone ? 1 : 2);
    }
    Ridisegna();
}

// About box.

std::vector<std::string> ComandiInputWOLB::RigheInfo() const {
    std::string descrizione, versione;
    LeggiVersioneFile(descrizione, versione);
    const long long maniglia = ManigliaRisultati ? ManigliaRisultati() : 0;
    return {"Name " + suite::Impostazioni().TitoloApplicazione,
            "Version " + descrizione + " (v." + versione + ")",
            "WOLB handle: " + std::to_string(maniglia),
            ",FSAL: " + std::string(suite::Condivisi().DatiSalvati ? "True" : "False")};
}

void ComandiInputWOLB::Info1Click() {
    if (!DialogoInfo) return;
    const std::vector<std::string> righe = RigheInfo();
    for (const std::string& r : righe) DialogoInfo->AggiungiRigaInfo(QString::fromStdString(r));
    for (int k = 1; k <= 3; ++k) DialogoInfo->ListView1->resizeColumnToContents(k);
    DialogoInfo->exec();
    DialogoInfo->SvuotaRigheInfo();
}

// The status bar.

int ComandiInputWOLB::SlotIcone(int x) const {
    const PannelliStato& p = finestra_.StatusBar1->Pannelli();
    int fine7 = 0;
    for (int k = 0; k <= 7; ++k) fine7 += p.Larghezze[k];
    if (x < fine7) return -1;
    if (x < fine7 + 28) return 0;
    const int slot = 1 + (x - fine7 - 28) / 20;
    return slot <= NumeroIcone ? slot : 9;
}

void ComandiInputWOLB::LarghezzaPannelloIcone(int larghezza) {
    PannelliStato p = finestra_.StatusBar1->Pannelli();
    const int passo = larghezza > p.Larghezze[8] ? 1 : -1;
    // One pixel at a time, the bar refreshed at each step.
    while (p.Larghezze[8] != larghezza) {
        p.Larghezze[8] += passo;
        p.Larghezze[0] = std::max(p.Larghezze[0] - passo, 0);
        finestra_.StatusBar1->Imposta(p);
        finestra_.StatusBar1->repaint();
    }
}

void ComandiInputWOLB::ApriPannelloIcone() {
    LarghezzaPannelloIcone(20 * NumeroIcone + 47);
    finestra_.Timer1.start();
    tempoPannelloIcone_ = Adesso();
}

void ComandiInputWOLB::Timer1Timer() {
    if (Adesso() - tempoPannelloIcone_ <= 2.3e-5) return;
    LarghezzaPannelloIcone(34);
    tempoPannelloIcone_ = 0;
    finestra_.Timer1.stop();
}

void ComandiInputWOLB::StatusBar1MouseDown(int x) {
    const PannelliStato& p = finestra_.StatusBar1->Pannelli();
    int inizio = p.Larghezze[0];
    if (x < inizio) return;
    for (int k = 1; k <= 6; ++k) {
        if (x < inizio + p.Larghezze[k]) {
            if (!finestra_.Menu("File1")->isEnabled()) {
                suite::Bip();
                return;
            }
            if (DialogoUnita) {
                suite::Impostazioni().PaginaUnita = k;
                OperazioneRiuscita() = false;
                DialogoUnita->exec();
                if (OperazioneRiuscita())
                    ApplicaUnita(
                        programma_,
                        [this] {
                            finestra_.AggiornaToolBar();
                            finestra_.AggiornaStatusBar(finestra_.Menu("File1")->isEnabled(), false);
                        },
                        servizi_.EseguiAnalisi);
            }
            Ridisegna();
            return;
        }
        inizio += p.Larghezze[k];
    }
    ProgettoPiastra& q = programma_.progetto;
    OpzioniWOLB& o = programma_.opzioni;
    switch (SlotIcone(x)) {
    case 1: q.OpzioniVistaModello[1][0] = !q.OpzioniVistaModello[1][0]; break;
    case 2: q.OpzioniVistaModello[3][0] = !q.OpzioniVistaModello[3][0]; break;
    case 5: o.GrigliaVisibile = !o.GrigliaVisibile; break;
    case 6:
        o.Mirino = !o.Mirino;
        finestra_.AggiornaToolBar();
        break;
    case 7: finestra_.Sceltacoloriefont1Click(); break;
    default: break;
    }
    Ridisegna();
}

QString ComandiInputWOLB::SuggerimentoStatusBar(int x) {
    const PannelliStato& p = finestra_.StatusBar1->Pannelli();
    using suite::Q;
    if (x < p.Larghezze[0]) return Q(suite::Condivisi().NomeFileProgetto);
    int fine6 = 0;
    for (int k = 0; k <= 6; ++k) fine6 += p.Larghezze[k];
    if (x < fine6) return finestra_.Menu("File1")->isEnabled() ? finestra_.Bottone(1, 4)->toolTip() : QString();
    const OpzioniWOLB& o = programma_.opzioni;
    switch (SlotIcone(x)) {
    case 5: return Q(T(o.GrigliaVisibile ? "0362Nascondi griglia" : "0363Mostra griglia"));
    case 6: return Q(T(o.Mirino ? "0364Nascondi mirino" : "0365Regola mirino"));
    case 7: return Q(suite::TogliAcceleratore(finestra_.Voce("Sceltacoloriefont1")->text().toStdString()));
    default: return {};
    }
}

// The pointer.

std::pair<std::string, std::string> ComandiInputWOLB::LetturaCoordinate(double x, double y, double passo, int decimali) {
    if (passo > 0) {
        x = passo * static_cast<double>(suite::Arrotonda(x / passo));
        y = passo * static_cast<double>(suite::Arrotonda(y / passo));
    }
    return {"x=" + suite::FormatoFisso(x, 7, decimali), "y=" + suite::FormatoFisso(y, 7, decimali)};
}

void ComandiInputWOLB::AgganciaVerticeZona(double& x, double& y, Qt::KeyboardModifiers tasti) const {
    if ((tasti & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier) return;
    const ProgettoPiastra& p = programma_.progetto;
    const double mezzo = programma_.opzioni.DimensioneMirino / 2;
    double migliore = 1e300, bx = x, by = y;
    for (int i = 1; i <= std::min(p.NumZone, MaxZone); ++i)
        for (int k = 1; k <= p.Zone[i].NumVertici; ++k) {
            const Punto2& v = p.Zone[i].Vertici[k];
            const double dx = std::abs(v.X - x), dy = std::abs(v.Y - y);
            if (dx >= mezzo || dy >= mezzo) continue;
            const double d = dx * dx + dy * dy;
            if (d < migliore) {
                migliore = d;
                bx = v.X;
                by = v.Y;
            }
        }
    x = bx;
    y = by;
}

bool ComandiInputWOLB::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == finestra_.StatusBar1) {
        if (evento->type() == QEvent::MouseButtonPress) {
            StatusBar1MouseDown(static_cast<int>(static_cast<QMouseEvent*>(evento)->position().x()));
            return true;
        }
        if (evento->type() == QEvent::MouseMove) {
            const int x = static_cast<int>(static_cast<QMouseEvent*>(evento)->position().x());
            if (SlotIcone(x) >= 0) ApriPannelloIcone();
            finestra_.StatusBar1->setToolTip(SuggerimentoStatusBar(x));
        }
        return false;
    }
    if (oggetto == finestra_.PaintBox1) {
        switch (evento->type()) {
        case QEvent::MouseButtonPress: MouseDown(static_cast<QMouseEvent*>(evento)); return false;
        case QEvent::MouseMove: MouseMove(static_cast<QMouseEvent*>(evento)); return false;
        case QEvent::MouseButtonRelease: MouseUp(static_cast<QMouseEvent*>(evento)); return false;
        case QEvent::Wheel: Wheel(static_cast<QWheelEvent*>(evento)); return true;
        default: break;
        }
    }
    return QObject::eventFilter(oggetto, evento);
}

void ComandiInputWOLB::Wheel(QWheelEvent* e) {
    const double f = std::pow(1.1, e->angleDelta().y() / 360.0);
    auto& w = programma_.disegno.FinestraInput;
    w[2] /= f;
    w[3] /= f;
    const suite::PointD m = disegni_.Viste.ProiettaVista(x_, y_, 0);
    w[0] = m.x + (w[0] - m.x) / f;
    w[1] = m.y + (w[1] - m.y) / f;
    e->accept();
    Ridisegna();
}

void ComandiInputWOLB::Esc() {
    if (statoZoomPan_ == 1 || statoZoomPan_ == 2) {
        ZoomWindow1Click();
        return;
    }
    if (statoZoomPan_ >= 4) {
        Pan1Click();
        return;
    }
    const int modo = finestra_.ModoInput();
    if (modo == 0) return;
    if (modo == 55 || modo == 551) {
        sposta_->reject();
        return;
    }
    finestra_.ImpostaModo(0);
    Ridisegna();
}

bool ComandiInputWOLB::ClicRiquadri(int x, int y) {
    ProgettoPiastra& p = programma_.progetto;
    const bool piastra = p.ParametriCreazione.InputDaPiastra;
    for (int k = 0; k < 2; ++k) {
        Riquadro r;
        bool mostrato = false;
        if (piastra) {
            // The slab drawing shows the conditions' box only.
            if (k == 1) {
                r = disegni_.Piastra.RiquadroLegenda;
                mostrato = r.Destra > r.Sinistra;
            }
        } else {
            r = disegni_.Modello.RiquadriMenu[0][k];
            mostrato = p.StatoSelezione.Viste[0][k + 1].Visibile;
        }
        if (!mostrato || !(x > r.Sinistra && x < r.Destra && y > r.Alto && y < r.Basso)) continue;
        if (y < r.Alto + 10) {
            pressioneX_ = x;
            pressioneY_ = y;
            riquadro_ = k;
            contornoDisegnato_ = false;
            finestra_.ImpostaModo(10);
            return true;
        }
        const int n = k == 0 ? p.ElementiStrutturali.Num : std::min(p.NumCondizioni, MaxCondizioni);
        if (n <= 0) return true;
        const double h = double(r.Basso - r.Alto - 13) / n;
        for (int e = 1; e <= n; ++e)
            if (y < r.Alto + 10 + e * h) {
                bool& v = k == 0 ? p.ElementiStrutturali.Visibili[0][e] : p.CondizioniVisibili[0][e];
                v = !v;
                Ridisegna();
                break;
            }
        return true;
    }
    return false;
}

void ComandiInputWOLB::OggettoNelPunto(double px, double py, int& tipo, int& indice) {
    const VoceSelezionata v = wolb::OggettoNelPunto(programma_.progetto, disegni_.Piastra, disegni_.Viste,
                                                    ModeOf(finestra_.ModoInput()), px, py);
    tipo = v.Tipo;
    indice = v.Numero;
}

void ComandiInputWOLB::SelezionaNellaFinestra(bool shift, double x1, double y1, double x2, double y2) {
    for (const VoceSelezionata& v : wolb::SelezionaNellaFinestra(disegni_.Modi, programma_.progetto, disegni_.Piastra,
                                                                 disegni_.Viste, ModeOf(finestra_.ModoInput()), shift, x1,
                                                                 y1, x2, y2)) {
        if (v.Tipo == SelCarichiDistribuiti)
            disegni_.EvidenziaCaricoDistribuito(v.Numero, 0, 0);
        else
            disegni_.DisegnaTrascinamento(v.Tipo, v.Numero, 0, 0);
    }
    finestra_.PaintBox1->update();
}

void ComandiInputWOLB::DisegnaSelezionate(double dx, double dy) {
    for (int k = 1; k <= disegni_.Modi.NumSelezionati; ++k) {
        const VoceSelezionata& v = disegni_.Modi.Selezionati[k];
        if (v.Tipo == SelCarichiDistribuiti)
            disegni_.EvidenziaCaricoDistribuito(v.Numero, dx, dy);
        else
            disegni_.DisegnaTrascinamento(v.Tipo, v.Numero, dx, dy);
    }
}

void ComandiInputWOLB::SpostaEtichette(double dx, double dy, bool azzera) {
    for (int k = 1; k <= disegni_.Modi.NumSelezionati; ++k) {
        const VoceSelezionata& v = disegni_.Modi.Selezionati[k];
        Etichetta* e = LabelOf(programma_.progetto, v.Tipo, v.Numero);
        if (!e) continue;
        if (azzera) {
            e->Posizione[0] = e->Posizione[1] = 0;
        } else {
            e->Posizione[0] += dx;
            e->Posizione[1] += dy;
        }
    }
}

void ComandiInputWOLB::Mirino(double x, double y) {
    disegni_.Simboli.DisegnaMirino(x, y);
    disegni_.Simboli.DisegnaQuadratoCattura(programma_.opzioni.DimensioneMirino, x, y);
}

void ComandiInputWOLB::ImpostaDimensioneMirino(double dimensione) {
    const int modo = finestra_.ModoInput();
    if ((modo == 55 || modo == 551) && mirinoDisegnato_) {
        ApriGrafico();
        disegni_.Simboli.DisegnaQuadratoCattura(programma_.opzioni.DimensioneMirino, mirinoX_, mirinoY_);
        disegni_.Simboli.DisegnaQuadratoCattura(dimensione, mirinoX_, mirinoY_);
        finestra_.PaintBox1->update();
    }
    programma_.opzioni.DimensioneMirino = dimensione;
}

void ComandiInputWOLB::ApplicaSpostamento(double dx, double dy) {
    ProgettoPiastra& p = programma_.progetto;
    if (finestra_.ModoInput() == 551)
        for (int k = 1; k <= disegni_.Modi.NumSelezionati; ++k) {
            const VoceSelezionata& v = disegni_.Modi.Selezionati[k];
            if (v.Tipo != SelCarichiDistribuiti || v.Numero < 1 || v.Numero > p.CarichiDistribuiti.Num) continue;
            CaricoDistribuito& c = p.CarichiDistribuiti.Voci[v.Numero];
            for (int j = 1; j <= c.NumVertici; ++j) {
                c.Vertici[j].X += dx;
                c.Vertici[j].Y += dy;
            }
        }
    suite::Condivisi().DatiSalvati = false;
    programma_.disegno.ModelloVOMAModificato = false;
    // The generated model no longer carries the moved loads.
    p.ModelloGenerato = false;
    sposta_->reject();
    if (servizi_.EseguiAnalisi) servizi_.EseguiAnalisi();
}

void ComandiInputWOLB::MouseDown(QMouseEvent* e) {
    QWidget* box = finestra_.PaintBox1;
    box->repaint();
    ApriGrafico();
    const QPointF pos = e->position();
    const suite::PointD m = disegni_.Viste.SchermoAVista(0, pos.x(), pos.y());
    x_ = m.x;
    y_ = m.y;
    const Qt::MouseButton b = e->button();
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    // Pan: middle button, or left with Ctrl.
    if (b == Qt::MiddleButton || (b == Qt::LeftButton && ctrl && finestra_.ModoInput() != 55 && finestra_.ModoInput() != 551)) {
        if (statoZoomPan_ != 1 && statoZoomPan_ != 2) {
            Pan1Click();
            if (statoZoomPan_ >= 4) {
                box->setCursor(CursoreWOLB(2));
                ancoraX_ = x_;
                ancoraY_ = y_;
            }
            return;
        }
    }
    if (statoZoomPan_ == 1) {
        if (b != Qt::LeftButton) {
            suite::Bip();
            return;
        }
        angoloX_ = ultimoX_ = x_;
        angoloY_ = ultimoY_ = y_;
        disegni_.Simboli.DisegnaFinestraZoom(angoloX_, angoloY_, ultimoX_, ultimoY_);
        box->update();
        statoZoomPan_ = 2;
        return;
    }
    if (statoZoomPan_ == 2) {
        if (b == Qt::LeftButton) {
            const double x1 = angoloX_, y1 = angoloY_, x2 = x_, y2 = y_;
            ZoomWindow1Click();
            SalvaStoria(true);
            const suite::PointD a = disegni_.Viste.ProiettaVista(x1, y1, 0), c = disegni_.Viste.ProiettaVista(x2, y2, 0);
            programma_.disegno.FinestraInput = {(a.x + c.x) / 2, (a.y + c.y) / 2, std::abs(c.x - a.x), std::abs(c.y - a.y)};
            Ridisegna();
        } else if (b == Qt::RightButton) {
            disegni_.Simboli.DisegnaFinestraZoom(angoloX_, angoloY_, ultimoX_, ultimoY_);
            box->update();
            statoZoomPan_ = 1;
        } else {
            suite::Bip();
        }
        return;
    }
    if (statoZoomPan_ >= 4) return;
    const int px = static_cast<int>(pos.x()), py = static_cast<int>(pos.y());
    switch (finestra_.ModoInput()) {
    case 0:
        if (b == Qt::LeftButton) ClicRiquadri(px, py);
        break;
    case 7:
    case 13:
        if (b == Qt::LeftButton) {
            int tipo = 0, indice = 0;
            OggettoNelPunto(pos.x(), pos.y(), tipo, indice);
            if (tipo) {
                CommutaSelezione(disegni_.Modi, tipo, indice);
                if (tipo == SelCarichiDistribuiti)
                    disegni_.EvidenziaCaricoDistribuito(indice, 0, 0);
                else
                    disegni_.DisegnaTrascinamento(tipo, indice, 0, 0);
                box->update();
            } else {
                angoloX_ = ultimoX_ = x_;
                angoloY_ = ultimoY_ = y_;
                finestra_.ImpostaModo(finestra_.ModoInput() == 7 ? 71 : 131);
            }
        }
        break;
    case 71:
    case 131: {
        const bool etichette = finestra_.ModoInput() == 71;
        if (etichette)
            disegni_.Simboli.DisegnaFinestraZoom(angoloX_, angoloY_, ultimoX_, ultimoY_);
        else
            disegni_.Simboli.DisegnaFinestraSelezione(angoloX_, angoloY_, ultimoX_, ultimoY_);
        finestra_.ImpostaModo(etichette ? 7 : 13);
        if (b == Qt::LeftButton) {
            const suite::PointD a = disegni_.Viste.ProiettaSchermo(angoloX_, angoloY_, 0);
            const suite::PointD c = disegni_.Viste.ProiettaSchermo(x_, y_, 0);
            SelezionaNellaFinestra(e->modifiers() & Qt::ShiftModifier, a.x, a.y, c.x, c.y);
        }
        box->update();
        break;
    }
    case 72:
        if (b == Qt::LeftButton)
            SpostaEtichette(x_ - ancoraX_, y_ - ancoraY_, false);
        else
            suite::Bip();
        finestra_.ImpostaModo(0);
        Ridisegna();
        box->repaint();
        suite::Condivisi().DatiSalvati = false;
        break;
    case 55:
        if (b == Qt::LeftButton) {
            double x = x_, y = y_;
            AgganciaVerticeZona(x, y, e->modifiers());
            ancoraX_ = x;
            ancoraY_ = y;
            spostX_ = spostY_ = 0;
            finestra_.ImpostaModo(551);
        } else {
            suite::Bip();
        }
        break;
    case 551:
        if (b == Qt::LeftButton) {
            sposta_->Button1Click();
        } else if (b == Qt::RightButton) {
            if (mirinoDisegnato_) Mirino(mirinoX_, mirinoY_);
            mirinoDisegnato_ = false;
            DisegnaSelezionate(spostX_, spostY_);
            box->update();
            finestra_.ImpostaModo(55);
        } else {
            suite::Bip();
        }
        break;
    default: break;
    }
}

void ComandiInputWOLB::MouseMove(QMouseEvent* e) {
    QWidget* box = finestra_.PaintBox1;
    ApriGrafico();
    const QPointF pos = e->position();
    const suite::PointD m = disegni_.Viste.SchermoAVista(0, pos.x(), pos.y());
    const auto [tx, ty] = LetturaCoordinate(m.x, m.y, programma_.opzioni.PassoSnap, programma_.opzioni.Decimali[DecLunghezze]);
    finestra_.Label3->setText(QString::fromStdString(tx));
    finestra_.Label4->setText(QString::fromStdString(ty));
    x_ = m.x;
    y_ = m.y;
    if (statoZoomPan_ == 2) {
        box->repaint();
        ApriGrafico();
        disegni_.Simboli.DisegnaFinestraZoom(angoloX_, angoloY_, ultimoX_, ultimoY_);
        ultimoX_ = x_;
        ultimoY_ = y_;
        disegni_.Simboli.DisegnaFinestraZoom(angoloX_, angoloY_, ultimoX_, ultimoY_);
        box->update();
        return;
    }
    if (statoZoomPan_ >= 4) {
        const bool ctrl = e->modifiers() & Qt::ControlModifier;
        if ((e->buttons() & Qt::MiddleButton) || ((e->buttons() & Qt::LeftButton) && ctrl)) {
            SalvaStoria(false);
            // The grabbed point stays under the pointer.
            const suite::PointD a = disegni_.Viste.ProiettaVista(ancoraX_, ancoraY_, 0);
            const suite::PointD b = disegni_.Viste.ProiettaVista(x_, y_, 0);
            auto& w = programma_.disegno.FinestraInput;
            w[0] -= b.x - a.x;
            w[1] -= b.y - a.y;
            Ridisegna();
        }
        return;
    }
    if (statoZoomPan_ != 0) return;
    const int px = static_cast<int>(pos.x()), py = static_cast<int>(pos.y());
    switch (finestra_.ModoInput()) {
    case 0: {
        bool sopra = false;
        const ProgettoPiastra& p = programma_.progetto;
        for (int k = 0; k < 2; ++k) {
            Riquadro r;
            bool mostrato = false;
            if (p.ParametriCreazione.InputDaPiastra) {
                if (k == 1) {
                    r = disegni_.Piastra.RiquadroLegenda;
                    mostrato = r.Destra > r.Sinistra;
                }
            } else {
                r = disegni_.Modello.RiquadriMenu[0][k];
                mostrato = p.StatoSelezione.Viste[0][k + 1].Visibile;
            }
            if (mostrato && px > r.Sinistra && px < r.Destra && py >= r.Alto && py <= r.Alto + 9) sopra = true;
        }
        if (sopra)
            box->setCursor(Qt::PointingHandCursor);
        else
            box->unsetCursor();
        break;
    }
    case 10: {
        if (riquadro_ < 0) break;
        const ProgettoPiastra& p = programma_.progetto;
        const Riquadro r = p.ParametriCreazione.InputDaPiastra ? disegni_.Piastra.RiquadroLegenda
                                                                : disegni_.Modello.RiquadriMenu[0][riquadro_];
        box->repaint();
        ApriGrafico();
        suite::GrafA& g = finestra_.Grafici().Grafica();
        const auto contorno = [&] {
            g.ColorePenna(suite::ColoreXor);
            g.SpessorePenna(2);
            g.ColorePennello(0xFFFFFFFF);
            g.Rettangolo(contorno_.Sinistra, contorno_.Alto, contorno_.Destra, contorno_.Basso);
            g.SpessorePenna(1);
        };
        if (contornoDisegnato_) contorno();
        const int w = r.Destra - r.Sinistra, h = r.Basso - r.Alto;
        const int sx = r.Sinistra + px - pressioneX_, sy = r.Alto + py - pressioneY_;
        const int W = box->width() - 1, H = box->height() - 1;
        const auto vicino = [](int ax, int ay, int bx, int by) { return (ax - bx) * (ax - bx) + (ay - by) * (ay - by) < 400; };
        int nx = sx, ny = sy;
        codiceAngolo_ = 0;
        if (vicino(sx, sy, 0, 0)) { nx = 0; ny = 0; codiceAngolo_ = 1; }
        if (vicino(sx, sy + h, 0, H)) { nx = 0; ny = H - h; codiceAngolo_ = 2; }
        if (vicino(sx + w, sy, W, 0)) { nx = W - w; ny = 0; codiceAngolo_ = 3; }
        if (vicino(sx + w, sy + h, W, H)) { nx = W - w; ny = H - h; codiceAngolo_ = 4; }
        contorno_ = {nx, ny, nx + w, ny + h};
        contorno();
        contornoDisegnato_ = true;
        box->update();
        break;
    }
    case 71:
    case 131: {
        const bool etichette = finestra_.ModoInput() == 71;
        const auto banda = [&] {
            if (etichette)
                disegni_.Simboli.DisegnaFinestraZoom(angoloX_, angoloY_, ultimoX_, ultimoY_);
            else
                disegni_.Simboli.DisegnaFinestraSelezione(angoloX_, angoloY_, ultimoX_, ultimoY_);
        };
        banda();
        ultimoX_ = x_;
        ultimoY_ = y_;
        banda();
        box->update();
        break;
    }
    case 72:
        DisegnaSelezionate(spostX_, spostY_);
        spostX_ = x_ - ancoraX_;
        spostY_ = y_ - ancoraY_;
        DisegnaSelezionate(spostX_, spostY_);
        box->update();
        break;
    case 55: {
        double x = x_, y = y_;
        AgganciaVerticeZona(x, y, e->modifiers());
        if (mirinoDisegnato_) Mirino(mirinoX_, mirinoY_);
        mirinoX_ = x;
        mirinoY_ = y;
        Mirino(x, y);
        mirinoDisegnato_ = true;
        box->update();
        break;
    }
    case 551: {
        DisegnaSelezionate(spostX_, spostY_);
        spostX_ = x_ - ancoraX_;
        spostY_ = y_ - ancoraY_;
        suite::StatoCondiviso& c = suite::Condivisi();
        c.GestoriAttivi = false;
        sposta_->Edit1->setText(QString::number(spostX_, 'g', 15));
        sposta_->Edit2->setText(QString::number(spostY_, 'g', 15));
        c.GestoriAttivi = true;
        DisegnaSelezionate(spostX_, spostY_);
        box->update();
        break;
    }
    default: break;
    }
}

void ComandiInputWOLB::MouseUp(QMouseEvent*) {
    if (statoZoomPan_ >= 4) {
        Pan1Click();
        return;
    }
    if (statoZoomPan_ != 0 || finestra_.ModoInput() != 10) return;
    ProgettoPiastra& p = programma_.progetto;
    if (riquadro_ >= 0 && contornoDisegnato_) {
        VoceSelezione& box = p.ParametriCreazione.InputDaPiastra ? p.StatoSelezione.Input[DisegnoPiastra::BoxCondizioni]
                                                                 : p.StatoSelezione.Viste[0][riquadro_ + 1];
        box.Posizione = codiceAngolo_;
        if (codiceAngolo_ == 0) {
            ApriGrafico();
            const suite::PointD a = disegni_.Viste.SchermoAVista(0, contorno_.Sinistra, contorno_.Alto);
            box.X = a.x;
            box.Y = a.y;
        }
    }
    riquadro_ = -1;
    contornoDisegnato_ = false;
    finestra_.ImpostaModo(0);
    Ridisegna();
}

}  // namespace wolb
