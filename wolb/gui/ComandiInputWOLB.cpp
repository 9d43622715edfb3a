/*
 * Connects the main window's menus, status bar and drawing area to the operations on the slab
 * project. The constructor registers the menu commands and installs this object as event filter;
 * mouse events on the picture go first to Strumenti, where a zoom window or pan may consume them,
 * and then to the input mode's functions, whose outcome says what to erase, draw and repaint. The
 * handlers share the project and settings in programma_, the pointer state in drag_, and the flags
 * OperazioneRiuscita and DatiSalvati. Clearing or loading a slab is enclosed between two unit
 * conversions whose order has to be kept.
 */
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
#include "foundation/ProjectFilesSeen.h"
#include "foundation/Testi.h"
#include "foundation/TxtFls.h"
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
#include "wolb/input/MouseInput.h"
#include "wolb/input/SceltaInput.h"

namespace wolb {

namespace fs = std::filesystem;

namespace {

constexpr double pi = std::numbers::pi;
// SlotIcone numbers the icons from 1 to this value, and the width of the opened icon panel is
// computed from it.
constexpr int NumeroIcone = 8;

std::string T(const char* letterale) { return suite::TestoNumerato(letterale); }

/// Ctrl held without Shift or Alt: the vertex snap is off.
bool SoloCtrl(Qt::KeyboardModifiers tasti) {
    // The mask leaves out other modifiers, such as the keypad's, so they do not spoil the test;
    // Ctrl with Shift gives false.
    return (tasti & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
}

void ErroreSalvataggio() {
    suite::Bip();
    suite::MostraErrore(T("0000Errore di salvataggio dati"));
}

/// A companion file not copied by Save as: the slab's own file stands under the
/// new name all the same, so the user is told which of them is missing.
void ErroreCopiaCompagno(const std::string& compagno, const std::string& progetto, const std::string& aperto) {
    suite::Bip();
    suite::MostraErrore(T("0000Errore di salvataggio dati nel file") + " \"" + compagno + "\".\n" + T("0000Il file") +
                        " \"" + progetto + "\" " + T("0000è stato scritto, ma senza questo file: il progetto aperto resta") +
                        " \"" + aperto + "\".");
}

/// Upper-case absolute form of a path, for "the same file in another letter case".
std::string PercorsoConfronto(const std::string& nome) {
    std::error_code errore;
    // weakly_canonical resolves as much of the path as exists, so a file not yet written can be
    // compared too. If it fails, the plain absolute path is used.
    std::string s = fs::weakly_canonical(fs::absolute(nome), errore).string();
    if (errore) s = fs::absolute(nome).string();
    // The unsigned char parameter keeps bytes above 127 from reaching toupper as negative values,
    // for which its behaviour is undefined.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

}  // namespace

ComandiInputWOLB::ComandiInputWOLB(TfrmInputWOLB& finestra, ProgrammaWOLB& programma, ServiziWOLB& servizi,
                                   DisegniWOLB& disegni)
    : finestra_(finestra), programma_(programma), servizi_(servizi), disegni_(disegni),
      sposta_(new TfrmSposta(&finestra)) {
    // An empty string returned from here means that the user cancelled; the file commands test for
    // it before they change anything.
    SceltaFile = [this](const std::string& filtro, const std::string& estensione, const std::string& iniziale,
                        bool salva) {
        QFileDialog dialogo(&finestra_);
        dialogo.setAcceptMode(salva ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialogo.setFileMode(salva ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        // "Name (*.x)|*.X|..." into Qt's "Name (*.x);;..."
        QStringList filtri;
        const QStringList parti = QString::fromStdString(filtro).split('|', Qt::SkipEmptyParts);
        // Names and patterns alternate: "A|*.WLB|B|*.*" splits into four parts and gives "A
        // (*.WLB)" and "B (*.*)". The bound k + 1 drops a last name that has no pattern.
        for (int k = 0; k + 1 < parti.size(); k += 2) filtri << parti[k] + " (" + parti[k + 1] + ")";
        dialogo.setNameFilters(filtri);
        // Callers pass the extension with its dot, as ".WLB"; it is removed to give Qt the bare
        // suffix.
        dialogo.setDefaultSuffix(QString::fromStdString(estensione).remove('.'));
        // Where the project is, or else its folder; a save onto a file whose
        // name differs only in case asks first (RunFileDialog).
        const std::string cartella = platform::DialogFolder(iniziale, programma_.opzioni.CartellaProgetto);
        return suite::RunFileDialog(dialogo, cartella, fs::path(iniziale).filename().string());
    };
    sposta_->Applica = [this](double dx, double dy) { ApplicaSpostamento(dx, dy); };
    // Leaving the move mode is done here: ApplicaSpostamento and Esc just call reject() on the
    // dialog and do not reset the mode themselves.
    sposta_->Chiusura = [this] {
        finestra_.ImpostaModo(InputMode::Normal);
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
    // The step commands turn the view from its present angles. They pass storia false, so the zoom
    // history and the view buttons stay as they are.
    const auto ruota = [this](double dx, double dz) {
        const ProgettoPiastra& p = programma_.progetto;
        RuotaA(p.RotazioneXVista[0] + dx, p.RotazioneZVista[0] + dz, false, 0);
    };
    // [=] copies ruota into the command; a reference to this local would dangle once the
    // constructor returns.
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
    // The commands keep these pointers for as long as they are registered, so the project and the
    // settings have to be changed in place, with the flags staying at the same addresses.
    const std::vector<Interruttore> interruttori = {
        {"Piastra1", &p.OpzioniVistaInput[1]},           {"ModelloFEM1", &p.OpzioniVistaInput[2]},
        {"Griglia1", &programma_.opzioni.GrigliaVisibile}, {"Nodipiastra1", &p.OpzioniVistaInput[3]},
        {"Visualizzaspessore1", &p.OpzioniVistaInput[4]}, {"NumerazioneZone1", &p.OpzioniVistaInput[5]},
        {"Carichi3", &p.OpzioniVistaInput[6]},           {"Numerazionenodi1", &p.OpzioniVistaModello[1][0]},
        {"Evidenzianodi1", &p.OpzioniVistaModello[2][0]}, {"Numerazioneelementi1", &p.OpzioniVistaModello[3][0]},
        {"Coloraelementi1", &p.OpzioniVistaModello[4][0]}, {"Vincoli1", &p.OpzioniVistaModello[6][0]},
        {"Solobordi1", &p.OpzioniVistaModello[8][0]},     {"Carichi4", &p.OpzioniVistaModello[5][0]}};
    // f copies the pointer out of i, because i refers into a vector local to the constructor,
    // which is gone when the command runs.
    for (const Interruttore& i : interruttori)
        Comando(i.voce, [this, f = i.flag] {
            *f = !*f;
            Ridisegna();
        });
    const auto riquadro = [this](int k) {
        ProgettoPiastra& q = programma_.progetto;
        // Slab input and model view keep separate visibility flags for the two on-screen boxes, so
        // the switch acts on the set of the current mode. Box k is stored at index k + 1.
        bool& v = q.ParametriCreazione.InputDaPiastra ? q.StatoSelezione.Input[k + 1].Visibile
                                                      : q.StatoSelezione.Viste[0][k + 1].Visibile;
        v = !v;
        Ridisegna();
        // Ridisegna calls just invalidate(); repaint() paints at once instead of waiting for the
        // event loop.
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
        Comando(voce, [this] { finestra_.ImpostaModo(InputMode::SelectLabels); });
    for (const char* voce : {"Selezionacaricodistgen1", "Selezionacaricodistribuitogenerico1"})
        Comando(voce, [this] { finestra_.ImpostaModo(InputMode::SelectLoads); });
    for (const char* voce : {"Annulla1", "Annulla6"})
        Comando(voce, [this] {
            finestra_.ImpostaModo(InputMode::Normal);
            Ridisegna();
        });
    Comando("Rendiinvisibile1", [this] {
        // The selection is filled from index 1, hence the inclusive upper bound. LabelOf can
        // return null, and such an entry is passed over.
        for (int k = 1; k <= disegni_.Modi.NumSelezionati; ++k) {
            const VoceSelezionata& v = disegni_.Modi.Selezionati[k];
            if (Etichetta* e = LabelOf(programma_.progetto, v.Tipo, v.Numero)) e->Visibile = false;
        }
        finestra_.ImpostaModo(InputMode::Normal);
        Ridisegna();
        suite::Condivisi().DatiSalvati = false;
    });
    Comando("Sposta1", [this] { finestra_.ImpostaModo(StartLabelMove(drag_)); });
    Comando("Riposiziona1", [this] {
        ResetSelectedLabels(programma_.progetto, disegni_.Modi);
        finestra_.ImpostaModo(InputMode::Normal);
        Ridisegna();
    });
    Comando("Propriet1", [this] {
        if (ProprietaEtichette) ProprietaEtichette();
        finestra_.ImpostaModo(InputMode::Normal);
        Ridisegna();
    });
    // Unlike a label move, a load move also shows the sposta_ dialog, whose two fields MouseMove
    // fills with the current offset.
    Comando("Sposta4", [this] {
        finestra_.ImpostaModo(StartLoadMove(drag_));
        sposta_->Mostra(finestra_);
    });
    connect(finestra_.PopupMenu4, &QMenu::aboutToShow, this, [this] {
        const QList<QAction*> voci = finestra_.PopupMenu4->actions();
        // The loop starts at 1, so the first entry of the pop-up menu stays available with nothing
        // selected; the others need a selection.
        for (int k = 1; k < voci.size(); ++k) voci[k]->setEnabled(disegni_.Modi.NumSelezionati > 0);
    });

    // The time is given in days, seconds divided by 86400, and Timer1Timer's limit is in the same
    // unit. The steady clock keeps the interval right when the system time is changed.
    Adesso = [] {
        const auto t = std::chrono::steady_clock::now().time_since_epoch();
        return std::chrono::duration<double>(t).count() / 86400.0;
    };
    finestra_.StatusBar1->installEventFilter(this);
    // Without tracking Qt sends move events only while a button is held, and the tooltip and the
    // opening of the icon panel depend on plain moves.
    finestra_.StatusBar1->setMouseTracking(true);
    connect(&finestra_.Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    ProprietaEtichette = [this] {
        suite::TfrmPropEti dialogo(&finestra_);
        dialogo.Tag = 0;
        dialogo.Selezione.N = disegni_.Modi.NumSelezionati;
        // The dialog reaches the labels through these two callbacks, which look the label up again
        // at each call. An entry without a label reads as false and ignores writes.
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
    // After the window's own paint handler (connected when the window was
    // made): a picture drawn again keeps the zoom window's band on it.
    connect(finestra_.PaintBox1, &suite::GraphView::paintRequested, this, [this] {
        if (banda_) FinestraZoom(*banda_);
    });
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), &finestra_);
    connect(esc, &QShortcut::activated, this, [this] { Esc(); });
    connect(finestra_.TrackBar1, &QSlider::valueChanged, this, [this](int posizione) {
        suite::StatoCondiviso& c = suite::Condivisi();
        // GestoriAttivi breaks the loop between slider and field: each handler turns it off while
        // it sets the other control, whose own handler then returns here. Without it a value typed
        // in the field would come back rounded to a slider step.
        if (!c.GestoriAttivi) return;
        // The slider counts whole steps of one length unit: with a factor of 0.5, position 6
        // stands for 3.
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
        const auto valore = suite::ConvertiRealeSistema(testo.toStdString());
        // Text that is not a number, as may occur halfway through typing, gives a beep and leaves
        // the last valid size in force.
        if (!valore) {
            suite::Bip();
            return;
        }
        ImpostaDimensioneMirino(*valore);
        const double fattore = suite::Impostazioni().FattoriUnita[suite::Lunghezza];
        // The inverse of the slider's conversion, rounded to a whole step: 3.2 with a factor of
        // 0.5 is 6.4 and gives position 6. A factor that is not positive would spoil the division,
        // so position 0 is taken.
        const double posizione = fattore > 0 ? std::round(*valore / fattore) : 0;
        // A size outside the slider's range has already been applied; just the slider stays where
        // it was.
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
        // Both functions capture this object, so a dialog that lived on with them set would call
        // into a destroyed one.
        sposta_->Applica = nullptr;
        sposta_->Chiusura = nullptr;
    }
}

void ComandiInputWOLB::Comando(const char* voce, std::function<void()> comando) {
    finestra_.ImpostaComando(QString::fromLatin1(voce), std::move(comando));
}

// Called before anything is drawn straight onto the picture, such as bands, the viewfinder or
// dragged items, so that the drawing goes to the input graphic.
void ComandiInputWOLB::ApriGrafico() { finestra_.Grafici().ApriGrafico(GraficoInput); }

// Asks for the picture to be drawn anew. Handlers that have just drawn a band or an outline onto
// it call update() on the box instead.
void ComandiInputWOLB::Ridisegna() { finestra_.PaintBox1->invalidate(); }

void ComandiInputWOLB::ChiudiFinestre() {
    if (servizi_.frmOutputWOLB && servizi_.frmOutputWOLB->isVisible()) servizi_.frmOutputWOLB->close();
    if (finestra_.frmBozza && finestra_.frmBozza->isVisible()) finestra_.frmBozza->close();
}

// Files.

void ComandiInputWOLB::Nuovapiastra1Click() {
    if (!ConfermaDatiNonSalvati(suite::Condivisi().DatiSalvati)) return;
    suite::ImpostaUnitaCorrenti();
    // With the factors inverted, the scaling below takes the material constants back to base
    // units. After the reset the current factors are set again and the constants scaled forward;
    // leaving out the first pass would scale constants that are already in current units a second
    // time.
    suite::InvertiFattoriUnita();
    suite::ScalaCostantiMateriali();
    AzzeraDatiPiastra(programma_);
    ImpostaElenchiNomi(programma_);
    suite::ImpostaUnitaCorrenti();
    suite::ScalaCostantiMateriali();
    // The fresh project data is converted just once, after the current factors are back in force.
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
    // Text of the model as generated, kept to detect later edits. It stays empty when there are no
    // nodes or the model is not marked as generated, and Creamodello1Click and DomandaSostituzione
    // take an empty text to mean that no generated version is known.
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
    // Cleared after the zoom to the extents, so that the previous-zoom command cannot lead back to
    // a window of the former project.
    AzzeraStoria();
    ChiudiFinestre();
}

std::string ComandiInputWOLB::FileProgettoDialoghi() const {
    // The names are kept without their folder, which is the project folder's.
    const std::string& nome = suite::Condivisi().NomeFileProgetto;
    // The folder is kept either empty or with its final "/", so the name can be appended directly.
    // With no project open, the name of the last one is offered.
    return programma_.opzioni.CartellaProgetto + (!nome.empty() ? nome : programma_.opzioni.UltimoProgetto);
}

void ComandiInputWOLB::Caricapiastra1Click() {
    suite::StatoCondiviso& c = suite::Condivisi();
    if (!ConfermaDatiNonSalvati(c.DatiSalvati)) return;
    const std::string iniziale = FileProgettoDialoghi();
    const std::string scelto = SceltaFile(T("0000File di piastre/platee") + "(*.wlb)|*.WLB|" + T("0000Tutti i file") +
                                              " (*.*)|*.*",
                                          ".WLB", iniziale, false);
    // Up to here a cancel leaves the project untouched; the steps below discard it.
    if (scelto.empty()) return;
    // 2. Material constants and length settings into base units.
    suite::ImpostaUnitaCorrenti();
    // The same passage through base units as for a new slab, here with the length settings
    // included: the file is read between the two conversions, and settings and data are converted
    // together afterwards.
    suite::InvertiFattoriUnita();
    suite::ScalaCostantiMateriali();
    ConvertiUnitaOpzioni(programma_.opzioni);
    // 3-5.
    AzzeraDatiPiastra(programma_);
    ImpostaElenchiNomi(programma_);
    const fs::path percorso(scelto);
    const std::string cartella = percorso.parent_path().string();
    // A bare file name has no parent path and leaves the folder empty; a lone "/" would point to
    // the root instead.
    programma_.opzioni.CartellaProgetto = cartella.empty() ? std::string() : cartella + "/";
    const std::string file = programma_.opzioni.CartellaProgetto + percorso.filename().string();
    // Taken before the file is read: if another program writes to it during the reading, the older
    // fingerprint is the one remembered, and the check before the next save can notice the change.
    const suite::FileFingerprint visto = suite::TakeFingerprint(file);
    LeggiFilePiastra(programma_, file);
    // After a failed read the name stays empty, so the next Save goes through Save as instead of
    // writing over the file that could not be read.
    c.NomeFileProgetto = OperazioneRiuscita() ? percorso.filename().string() : std::string();
    if (OperazioneRiuscita()) c.SeenProjectFiles.Remember(file, visto);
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
    // A project without a name is saved through Save as, which asks for one.
    if (c.NomeFileProgetto.empty()) {
        Salvapiastracome1Click();
        return;
    }
    const std::string file = programma_.opzioni.CartellaProgetto + c.NomeFileProgetto;
    // A refusal ends the command before anything is written and leaves the unsaved mark as it was.
    if (!suite::ConfirmReplaceChanged(c.SeenProjectFiles, {file})) return;
    ScriviFilePiastra(programma_, file);
    // The fingerprint is renewed after our own write; otherwise the next save would take that
    // write for a change made by someone else.
    if (OperazioneRiuscita()) c.SeenProjectFiles.Remember(file);
    // A failed write marks the data as unsaved even if it was marked saved before, so that leaving
    // the project asks first.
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
    if (!suite::ConfirmReplaceChanged(c.SeenProjectFiles, {scelto})) return;
    ScriviFilePiastra(programma_, scelto);
    if (!OperazioneRiuscita()) {
        ErroreSalvataggio();
        return;
    }
    // Remembered as soon as the slab's file is written, before the companions, because the file on
    // disk is already the new one even if a copy below fails.
    c.SeenProjectFiles.Remember(scelto);
    // Companion files: the old full name plus a further extension, copied under
    // the new name as a save writes. One that fails leaves the project as it
    // was before the command, its name and its unsaved mark.
    if (!c.NomeFileProgetto.empty()) {
        const std::string vecchio = programma_.opzioni.CartellaProgetto + c.NomeFileProgetto;
        // Saving under the same name needs no copies: source and target of each companion would be
        // the same file.
        if (PercorsoConfronto(vecchio) != PercorsoConfronto(scelto)) {
            const fs::path cartella = fs::path(vecchio).parent_path().empty() ? fs::path(".") : fs::path(vecchio).parent_path();
            // The final dot separates companions from files that merely begin alike: with "x.wlb"
            // the base is "x.wlb.", which "x.wlb.abc" matches and "x.wlb2" does not.
            const std::string base = fs::path(vecchio).filename().string() + ".";
            std::error_code errore;
            // With the error code given, a folder that cannot be opened yields an empty loop
            // instead of an exception.
            for (const auto& voce : fs::directory_iterator(cartella, errore)) {
                if (!voce.is_regular_file()) continue;
                const std::string nome = voce.path().filename().string();
                // A name no longer than the base has no further extension to carry over; this also
                // leaves out the slab's own file.
                if (nome.size() <= base.size() || nome.compare(0, base.size(), base) != 0) continue;
                // Taking the text from the base's final dot keeps that dot: for "x.wlb.abc" the
                // base has 6 characters, substr(5) is ".abc", and "y.wlb" becomes "y.wlb.abc".
                const std::string compagno = scelto + nome.substr(base.size() - 1);
                try {
                    suite::CopiaFile(voce.path().string(), compagno);
                } catch (const suite::ErroreIO&) {
                    OperazioneRiuscita() = false;
                    ErroreCopiaCompagno(compagno, scelto, vecchio);
                    // The loop stops at the first failure; companions copied before it remain
                    // under the new name.
                    return;
                }
            }
        }
    }
    const fs::path percorso(scelto);
    const std::string cartella = percorso.parent_path().string();
    // Folder and name change just now, after the copies, since the old full name was needed to
    // find the companions.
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
    // Beside the project's file, with no name of its own to offer.
    const std::string cartella = fs::path(FileProgettoDialoghi()).parent_path().string();
    // The starting path ends with "/", so its file name part is empty and SceltaFile offers a
    // folder without a name.
    const std::string scelto = SceltaFile(T("0000File VOMA plate bending") + "(*.pbb)|*.PBB", ".PBB",
                                          cartella.empty() ? std::string() : cartella + "/", true);
    if (scelto.empty()) return;
    ScriviModelloVOMA(programma_, scelto);
    if (!OperazioneRiuscita()) ErroreSalvataggio();
}

// Output.

void ComandiInputWOLB::Stampagrafico1Click() {
    // The view is drawn only when the print graphic opens with a positive result; ConcludiGrafico
    // is called in either case.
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
    // The dialog reports acceptance through this shared flag, so it is cleared first; a value left
    // true by an earlier command would make a cancel look like OK.
    OperazioneRiuscita() = false;
    DialogoUnita->exec();
    if (!OperazioneRiuscita()) return;
    // The refresh of toolbar and status bar is handed over as a function, so ApplicaUnita can run
    // it at its own point of the change, along with the analysis.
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
    // The code index picks the dialog: 0 opens DialogoCombTA, other values DialogoCombSL. Either
    // may be null, and the command then does nothing.
    QDialog* dialogo = programma_.progetto.IndiceNormativa == 0 ? DialogoCombTA : DialogoCombSL;
    if (!dialogo) return;
    OperazioneRiuscita() = false;
    dialogo->exec();
    // The analysis is run again only after OK, because a cancelled dialog leaves the combinations
    // as they were.
    if (OperazioneRiuscita() && servizi_.EseguiAnalisi) servizi_.EseguiAnalisi();
}

void ComandiInputWOLB::Paramgenmodello1Click() {
    // A missing service and a cancelled dialog are treated alike: no analysis and no redraw.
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
    // When DifferenzeModelli finds nothing to name, the parenthesis is left out of the question.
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
        // The model is untouched when the slab has lost its generated mark but the stored text
        // still equals what generation gave. Replacing it then loses no edits, so no copy is kept
        // and no question follows.
        const bool intatto = !p.ModelloGenerato && ModelliUguali(testoPrecedente, modelloGenerato_);
        // The whole project is copied because LeggiFileVOMA below overwrites it, and the question
        // can be put only once the new model is there to compare.
        if (!intatto) precedente = p;
    }
    // A generation that stops returns before anything in memory is replaced.
    if (!CreaModelloVOMA || !CreaModelloVOMA()) return false;
    LeggiFileVOMA(programma_, programma_.opzioni.CartellaProgetto + "LAST.PBB");
    const std::string generato = TestoModelloVOMA(programma_);
    // The tests run from left to right, so the question appears only when there is a copy to go
    // back to and the two models differ. No is the preset answer, and anything but Yes keeps the
    // old model.
    if (precedente && !ModelliUguali(testoPrecedente, generato) &&
        suite::Messaggi().Messaggio(suite::IconaMessaggio::Domanda, DomandaSostituzione(*precedente),
                                    suite::PulsanteSi | suite::PulsanteNo, suite::PulsanteNo) != suite::PulsanteSi) {
        // Puts back the whole project, marks included. modelloGenerato_ has not been touched yet
        // and still belongs to it.
        p = std::move(*precedente);
        return false;
    }
    modelloGenerato_ = generato;
    if (servizi_.CostruisciLatiModello) servizi_.CostruisciLatiModello();
    programma_.disegno.VistaImpostata = -1;
    // After a generation the program goes over to the model view.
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
    // The outcome is not tested: the view changes to the model even if no new one was created.
    if (!piastra && !p.ModelloGenerato) Creamodello1Click();
    p.ParametriCreazione.InputDaPiastra = piastra;
    // These are the flags of the Piastra1 and ModelloFEM1 switches: the drawing being entered is
    // made visible even if it had been switched off.
    p.OpzioniVistaInput[piastra ? 1 : 2] = true;
    finestra_.AggiornaToolBar();
    Ridisegna();
}

// Zoom and views.

void ComandiInputWOLB::SalvaStoria(bool arma) {
    // The commands call this before they change the window, so the step recorded is the one to
    // come back to. The command and its button are enabled only if a step was in fact stored.
    if (SalvaStoriaZoom(programma_.disegno, arma)) {
        finestra_.Voce("ZoomPrecedente1")->setEnabled(true);
        // Button states as used in this class: 0 goes with a command that is not available, 2 with
        // one that is, 3 with a zoom window under way, and 1 marks the standard view in use.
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
    // The zeros stand as the extent when no service is set to compute it.
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    if (servizi_.CalcolaEstensione) servizi_.CalcolaEstensione(-1, xmin, ymin, xmax, ymax);
    FinestraSuEstensione(programma_.disegno, xmin, ymin, xmax, ymax);
    // Catch tolerances follow the size of the drawing, so they are given its width and height and
    // not its corners.
    if (servizi_.ImpostaTolleranze) servizi_.ImpostaTolleranze(xmax - xmin, ymax - ymin);
    Ridisegna();
}

void ComandiInputWOLB::ZoomInOut(double fattore) {
    SalvaStoria(false);
    // The window is held as centre x, centre y, width and height. Scaling the last two keeps the
    // centre in place, and a factor below 1 enlarges the picture: a width of 110 times 1/1.1
    // becomes 100.
    auto& f = programma_.disegno.FinestraInput;
    f[2] *= fattore;
    f[3] *= fattore;
    Ridisegna();
}

void ComandiInputWOLB::ZoomPrecedente1Click() {
    // With no step left to go back to, the view returns to the full extents and the empty history
    // disables the command.
    if (!ZoomIndietro(AnelloInput(programma_.disegno))) {
        finestra_.Zoomestensione1Click();
        AzzeraStoria();
        return;
    }
    Ridisegna();
}

void ComandiInputWOLB::ZoomWindow1Click() {
    Strumenti([](suite::ZoomPan& z) { return z.ZoomWindowCommand(); });
}

void ComandiInputWOLB::Pan1Click() {
    Strumenti([](suite::ZoomPan& z) { return z.PanCommand(); });
}

bool ComandiInputWOLB::Strumenti(const std::function<suite::ZoomPanEffects(suite::ZoomPan&)>& evento) {
    // The state machine in zoomPan_ decides and this function carries out the effects. The order
    // matters: the old band goes first, then the change of tool, the new band, and last the
    // changes of the view. The return value tells mouse and Esc handlers whether the event was
    // consumed.
    const suite::ZoomPanEffects e = evento(zoomPan_);
    QWidget* box = finestra_.PaintBox1;
    if (e.EraseBand || e.DrawBand) {
        // A band that follows the pointer goes onto the picture as the user sees it.
        if (e.EraseBand && e.DrawBand) box->repaint();
        ApriGrafico();
    }
    // The record changes with the picture's band, so that a repaint at any
    // point draws the band again exactly where the next erase expects it.
    if (e.EraseBand) {
        // Drawing the band a second time in the same place removes it, which is why its exact
        // corners are kept in banda_.
        if (banda_) FinestraZoom(*banda_);
        banda_.reset();
        box->update();
    }
    // Run only when a tool starts from idle. A pan begun over a zoom window must not save again,
    // or the cross cursor and the blocked menu would be stored as the state to restore.
    const auto prendi = [&] {
        finestra_.AbilitaMenu(false);
        cursoreSalvato_ = box->cursor();
        menuSalvato_ = box->contextMenuPolicy();
        // Keeps the right button for the tool instead of opening the pop-up menu.
        box->setContextMenuPolicy(Qt::NoContextMenu);
    };
    const auto restituisci = [&] {
        // The menus come back only in the normal mode; if a selection or move was interrupted,
        // they stay disabled for it.
        finestra_.AbilitaMenu(finestra_.ModoInput() == InputMode::Normal);
        box->setCursor(cursoreSalvato_);
        box->setContextMenuPolicy(menuSalvato_);
        finestra_.ImpostaStatoBottone(2, 2, 2);
    };
    const auto finestraZoom = [&] {
        box->setCursor(Qt::CrossCursor);
        finestra_.ImpostaStatoBottone(2, 2, 3);
    };
    const auto pan = [&] {
        // A zoom window cannot be started while panning; the command is enabled again when the pan
        // ends or goes back to the window.
        finestra_.Voce("ZoomWindow1")->setEnabled(false);
        finestra_.ImpostaStatoBottone(2, 2, 0);
        box->setCursor(CursoreWOLB(1));
    };
    switch (e.Change) {
    case suite::ZoomPanChange::None: break;
    case suite::ZoomPanChange::WindowStarted:
        prendi();
        finestraZoom();
        break;
    case suite::ZoomPanChange::WindowEnded: restituisci(); break;
    case suite::ZoomPanChange::PanStarted:
        prendi();
        pan();
        break;
    // A pan inside a zoom window changes just cursor and buttons; PanBackToWindow then brings the
    // window's own state back.
    case suite::ZoomPanChange::PanOverWindow: pan(); break;
    case suite::ZoomPanChange::PanEnded:
        restituisci();
        finestra_.Voce("ZoomWindow1")->setEnabled(true);
        break;
    case suite::ZoomPanChange::PanBackToWindow:
        finestraZoom();
        finestra_.Voce("ZoomWindow1")->setEnabled(true);
        break;
    }
    if (e.DrawBand) {
        FinestraZoom(e.DrawnBand);
        banda_ = e.DrawnBand;
        box->update();
    }
    if (e.ZoomToWindow) {
        // The history has to receive the old window before it is replaced below.
        SalvaStoria(true);
        const suite::PointD a = disegni_.Viste.ProiettaVista(e.ZoomCorners[0].x, e.ZoomCorners[0].y, 0);
        const suite::PointD c = disegni_.Viste.ProiettaVista(e.ZoomCorners[1].x, e.ZoomCorners[1].y, 0);
        // The absolute values let the corners be picked in any order: projected at (10, 40) and
        // (30, 20) they give centre (20, 30) and size 20 by 20.
        programma_.disegno.FinestraInput = {(a.x + c.x) / 2, (a.y + c.y) / 2, std::abs(c.x - a.x), std::abs(c.y - a.y)};
        Ridisegna();
    }
    if (e.Grab) box->setCursor(CursoreWOLB(2));
    if (e.PanView) {
        SalvaStoria(false);
        // The grabbed point stays under the pointer.
        const suite::PointD a = disegni_.Viste.ProiettaVista(zoomPan_.PanAnchor().x, zoomPan_.PanAnchor().y, 0);
        const suite::PointD b = disegni_.Viste.ProiettaVista(drag_.Pointer.x, drag_.Pointer.y, 0);
        auto& w = programma_.disegno.FinestraInput;
        // The window's centre moves against the drag: with the anchor at x 5 and the pointer at 8
        // it goes 3 to the left, so the drawing moves 3 to the right. The pointer's pixel then
        // reads 5 again, and the anchor needs no update.
        w[0] -= b.x - a.x;
        w[1] -= b.y - a.y;
        Ridisegna();
    }
    if (e.Beep) suite::Bip();
    return e.Handled;
}

void ComandiInputWOLB::FinestraZoom(const std::array<suite::PointD, 2>& angoli) {
    disegni_.Simboli.DisegnaFinestraZoom(angoli[0].x, angoli[0].y, angoli[1].x, angoli[1].y);
}

void ComandiInputWOLB::RuotaA(double x, double z, bool storia, int bottone) {
    // Works on a copy: functions already set in Rotazione are kept, the missing ones are filled in
    // for this call, and the member itself is not changed.
    AmbienteRotazione a = Rotazione;
    if (!a.ApriGrafico) a.ApriGrafico = [this](int) { ApriGrafico(); };
    if (!a.DimensioniDispositivo)
        a.DimensioniDispositivo = [this] {
            return suite::PointD{double(finestra_.PaintBox1->width()), double(finestra_.PaintBox1->height())};
        };
    if (!a.Aggiorna)
        a.Aggiorna = [this] {
            finestra_.PaintBox1->invalidate();
            // Paints at once, so each step of the rotation can be seen before the next is
            // computed.
            finestra_.PaintBox1->repaint();
        };
    disegni_.Viste.RuotaVista(0, GraficoInput, x, z, a);
    if (storia) {
        // Windows stored for the former view do not suit the new one, so a standard view starts
        // with an empty history.
        AzzeraStoria();
        // Marks the button of the chosen view among the three of group 7 and releases the other
        // two.
        for (int b = 1; b <= 3; ++b) finestra_.ImpostaStatoBottone(7, b, b == bottone ? 1 : 2);
    }
    Ridisegna();
}

// About box.

std::vector<std::string> ComandiInputWOLB::RigheInfo() const {
    std::string descrizione, versione;
    LeggiVersioneFile(descrizione, versione);
    // Shown as 0 when no function supplies the handle.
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
    // Emptied after closing, or the next opening would show these rows twice.
    DialogoInfo->SvuotaRigheInfo();
}

// The status bar.

int ComandiInputWOLB::SlotIcone(int x) const {
    const PannelliStato& p = finestra_.StatusBar1->Pannelli();
    // The icon panel is number 8 and starts where panels 0 to 7 end. The result is -1 to its left,
    // 0 in its first 28 pixels, 1 to 8 on an icon and 9 beyond the last one.
    int fine7 = 0;
    for (int k = 0; k <= 7; ++k) fine7 += p.Larghezze[k];
    if (x < fine7) return -1;
    if (x < fine7 + 28) return 0;
    // Icons are 20 pixels wide: 45 pixels past the first 28 gives 1 + 45 / 20 = 3.
    const int slot = 1 + (x - fine7 - 28) / 20;
    return slot <= NumeroIcone ? slot : 9;
}

void ComandiInputWOLB::LarghezzaPannelloIcone(int larghezza) {
    PannelliStato p = finestra_.StatusBar1->Pannelli();
    // Steps of one pixel always meet the target width exactly, so the loop below ends; if the
    // width is already right it does not run.
    const int passo = larghezza > p.Larghezze[8] ? 1 : -1;
    // One pixel at a time, the bar refreshed at each step.
    while (p.Larghezze[8] != larghezza) {
        p.Larghezze[8] += passo;
        // Panel 0 gives up what the icon panel takes: opening from 34 to 207 takes 173 steps, and
        // a panel 0 of 400 pixels shrinks to 227. It stops at 0 if it is narrower than that.
        p.Larghezze[0] = std::max(p.Larghezze[0] - passo, 0);
        finestra_.StatusBar1->Imposta(p);
        finestra_.StatusBar1->repaint();
    }
}

void ComandiInputWOLB::ApriPannelloIcone() {
    // With eight icons this is 20 * 8 + 47 = 207 pixels.
    LarghezzaPannelloIcone(20 * NumeroIcone + 47);
    finestra_.Timer1.start();
    // Taken again at each move over the icons, so the closing delay counts from the last of them.
    tempoPannelloIcone_ = Adesso();
}

void ComandiInputWOLB::Timer1Timer() {
    // The limit is in days, as Adesso gives: 2.3e-5 * 86400 is about 2 seconds. Until then the
    // timer keeps running and the panel stays open.
    if (Adesso() - tempoPannelloIcone_ <= 2.3e-5) return;
    LarghezzaPannelloIcone(34);
    tempoPannelloIcone_ = 0;
    finestra_.Timer1.stop();
}

void ComandiInputWOLB::StatusBar1MouseDown(int x) {
    const PannelliStato& p = finestra_.StatusBar1->Pannelli();
    // inizio holds the left edge of the panel under test. With widths 200 and 60, panel 1 covers
    // 200 to 259 and panel 2 starts at 260. Clicks on panel 0 do nothing.
    int inizio = p.Larghezze[0];
    if (x < inizio) return;
    for (int k = 1; k <= 6; ++k) {
        if (x < inizio + p.Larghezze[k]) {
            // While the File menu is disabled the units cannot be changed from here either; the
            // click just beeps.
            if (!finestra_.Menu("File1")->isEnabled()) {
                suite::Bip();
                return;
            }
            if (DialogoUnita) {
                // The panel's number is also the page at which the units dialog opens, whereas the
                // menu command asks for page 0.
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
    // Slots 1 and 2 turn over the same flags as the menu's node and element numbering. Slots
    // without a case change nothing, but the picture is still redrawn.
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
    // Over the unit panels the toolbar button's own tip is shown, and none while the File menu is
    // disabled, when a click would be refused.
    if (x < fine6) return finestra_.Menu("File1")->isEnabled() ? finestra_.Bottone(1, 4)->toolTip() : QString();
    const OpzioniWOLB& o = programma_.opzioni;
    switch (SlotIcone(x)) {
    // The tip names what a click would do now, so it depends on the present state.
    case 5: return Q(T(o.GrigliaVisibile ? "0362Nascondi griglia" : "0363Mostra griglia"));
    case 6: return Q(T(o.Mirino ? "0364Nascondi mirino" : "0365Regola mirino"));
    case 7: return Q(suite::TogliAcceleratore(finestra_.Voce("Sceltacoloriefont1")->text().toStdString()));
    default: return {};
    }
}

// The pointer.

bool ComandiInputWOLB::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == finestra_.StatusBar1) {
        if (evento->type() == QEvent::MouseButtonPress) {
            // The press is consumed, so the status bar does not handle it a second time.
            StatusBar1MouseDown(static_cast<int>(static_cast<QMouseEvent*>(evento)->position().x()));
            return true;
        }
        if (evento->type() == QEvent::MouseMove) {
            const int x = static_cast<int>(static_cast<QMouseEvent*>(evento)->position().x());
            // Slots 0 and 9 count too: the pointer anywhere from the start of the icon panel opens
            // it or keeps it open.
            if (SlotIcone(x) >= 0) ApriPannelloIcone();
            finestra_.StatusBar1->setToolTip(SuggerimentoStatusBar(x));
        }
        return false;
    }
    if (oggetto == finestra_.PaintBox1) {
        switch (evento->type()) {
        // Returning false lets the widget process the event as well; the wheel returns true, so no
        // scrolling follows the zoom.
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
    // The zoom takes the pointer position of the last press or move, projected onto the view. The
    // sign of the angle gives the direction.
    ZoomRotella(programma_.disegno.FinestraInput, disegni_.Viste.ProiettaVista(drag_.Pointer.x, drag_.Pointer.y, 0),
                e->angleDelta().y());
    e->accept();
    Ridisegna();
}

void ComandiInputWOLB::Esc() {
    // An active zoom window or pan takes Esc first, and the input mode under it stays as it was; a
    // second Esc can then reach the mode.
    if (Strumenti([](suite::ZoomPan& z) { return z.Escape(); })) return;
    switch (EscapeKey(finestra_.ModoInput())) {
    case EscapeOutcome::Nothing: break;
    case EscapeOutcome::CancelMove: sposta_->reject(); break;
    case EscapeOutcome::LeaveMode:
        finestra_.ImpostaModo(InputMode::Normal);
        Ridisegna();
        break;
    }
}

std::array<OnScreenBox, 2> ComandiInputWOLB::Riquadri() const {
    return OnScreenBoxes(programma_.progetto, disegni_.Piastra.RiquadroLegenda, disegni_.Modello.RiquadriMenu[0]);
}

void ComandiInputWOLB::DisegnaVoce(const VoceSelezionata& v, suite::PointD scostamento) {
    // Distributed loads have their own highlighting; the other kinds share the drag drawing. Both
    // take the offset from the item's stored position.
    if (v.Tipo == SelCarichiDistribuiti)
        disegni_.EvidenziaCaricoDistribuito(v.Numero, scostamento.x, scostamento.y);
    else
        disegni_.DisegnaTrascinamento(v.Tipo, v.Numero, scostamento.x, scostamento.y);
}

void ComandiInputWOLB::DisegnaSelezionate(suite::PointD scostamento) {
    // Serves for erasing and for drawing: MouseMove calls it with the old offset and then with the
    // new one, and the second drawing at an offset removes the first.
    for (int k = 1; k <= disegni_.Modi.NumSelezionati; ++k) DisegnaVoce(disegni_.Modi.Selezionati[k], scostamento);
}

void ComandiInputWOLB::Banda(InputMode modo, const Band& b) {
    // The mode decides the kind of rectangle, so a band has to be erased with the mode it was
    // drawn in. MouseDown therefore reads the mode before it sets a new one.
    if (modo == InputMode::LabelWindow)
        disegni_.Simboli.DisegnaFinestraZoom(b.From.x, b.From.y, b.To.x, b.To.y);
    else
        disegni_.Simboli.DisegnaFinestraSelezione(b.From.x, b.From.y, b.To.x, b.To.y);
}

// The square takes its size from the settings, so the size must not change between drawing and
// erasing; ImpostaDimensioneMirino sees to that.
void ComandiInputWOLB::Mirino(suite::PointD punto) {
    disegni_.Simboli.DisegnaMirino(punto.x, punto.y);
    disegni_.Simboli.DisegnaQuadratoCattura(programma_.opzioni.DimensioneMirino, punto.x, punto.y);
}

void ComandiInputWOLB::ImpostaDimensioneMirino(double dimensione) {
    if (const std::optional<suite::PointD> mirino = ViewfinderOnScreen(finestra_.ModoInput(), drag_)) {
        ApriGrafico();
        // The square of the old size is drawn once more to remove it, then the new one. The
        // setting is updated only afterwards, as the old size is needed here.
        disegni_.Simboli.DisegnaQuadratoCattura(programma_.opzioni.DimensioneMirino, mirino->x, mirino->y);
        disegni_.Simboli.DisegnaQuadratoCattura(dimensione, mirino->x, mirino->y);
        finestra_.PaintBox1->update();
    }
    programma_.opzioni.DimensioneMirino = dimensione;
}

void ComandiInputWOLB::ApplicaSpostamento(double dx, double dy) {
    // This comes before reject(), since closing the dialog leaves the move mode that is passed
    // here.
    ApplyLoadMove(finestra_.ModoInput(), programma_.progetto, disegni_.Modi, dx, dy);
    suite::Condivisi().DatiSalvati = false;
    programma_.disegno.ModelloVOMAModificato = false;
    sposta_->reject();
    // Loads have moved, so the analysis is run again once the dialog is closed.
    if (servizi_.EseguiAnalisi) servizi_.EseguiAnalisi();
}

void ComandiInputWOLB::MouseDown(QMouseEvent* e) {
    QWidget* box = finestra_.PaintBox1;
    // Carries out any pending paint first, so that what is drawn or erased below meets the picture
    // as it now stands.
    box->repaint();
    ApriGrafico();
    const QPointF pos = e->position();
    // Stored before the tools are asked, because panning in Strumenti reads the pointer from
    // drag_.
    drag_.Pointer = disegni_.Viste.SchermoAVista(0, pos.x(), pos.y());
    const InputMode modo = finestra_.ModoInput();
    const Qt::MouseButton b = e->button();
    const PressButton tasto = b == Qt::LeftButton     ? PressButton::Left
                              : b == Qt::RightButton  ? PressButton::Right
                              : b == Qt::MiddleButton ? PressButton::Middle
                                                      : PressButton::Other;
    const bool gestoPan = PanGesture(modo, tasto, e->modifiers() & Qt::ControlModifier);
    // The middle button counts as Other here; its part in panning is carried by gestoPan.
    const auto strumento = tasto == PressButton::Left    ? suite::ZoomPanButton::Left
                           : tasto == PressButton::Right ? suite::ZoomPanButton::Right
                                                         : suite::ZoomPanButton::Other;
    if (Strumenti([&](suite::ZoomPan& z) { return z.Press(strumento, gestoPan, drag_.Pointer); })) return;

    PressContext c;
    c.Button = tasto;
    c.Pixel = {pos.x(), pos.y()};
    c.Shift = e->modifiers() & Qt::ShiftModifier;
    c.CtrlAlone = SoloCtrl(e->modifiers());
    c.ViewfinderSize = programma_.opzioni.DimensioneMirino;
    c.Boxes = Riquadri();
    c.Piastra = &disegni_.Piastra;
    c.Viste = &disegni_.Viste;
    // MousePress updates the selection and drag_ and draws nothing itself; the steps below carry
    // out what it asks for.
    const PressOutcome r = MousePress(modo, c, programma_.progetto, disegni_.Modi, drag_);
    // Erasing comes before the change of mode, because setting a mode may alter what is on the
    // picture, and each erase has to meet exactly what was drawn.
    if (r.EraseBand) Banda(modo, *r.EraseBand);
    if (r.EraseViewfinder) Mirino(*r.EraseViewfinder);
    if (r.EraseSelectionAt) DisegnaSelezionate(*r.EraseSelectionAt);
    if (r.NewMode) finestra_.ImpostaModo(*r.NewMode);
    // A zero offset draws the items at their own place.
    for (const VoceSelezionata& v : r.Redraw) DisegnaVoce(v, {});
    if (r.EraseBand || r.EraseViewfinder || r.EraseSelectionAt || !r.Redraw.empty()) box->update();
    // A click that ends a move goes through the dialog's own button, so it takes the same path as
    // confirming there.
    if (r.ConfirmMove) sposta_->Button1Click();
    if (r.Repaint) Ridisegna();
    if (r.RepaintNow) box->repaint();
    if (r.Modified) suite::Condivisi().DatiSalvati = false;
    if (r.Beep) suite::Bip();
}

void ComandiInputWOLB::MouseMove(QMouseEvent* e) {
    QWidget* box = finestra_.PaintBox1;
    ApriGrafico();
    const QPointF pos = e->position();
    drag_.Pointer = disegni_.Viste.SchermoAVista(0, pos.x(), pos.y());
    // The readout is updated before the tools are asked, so it also follows the pointer during a
    // pan or a zoom window.
    const auto [tx, ty] = LetturaCoordinate(drag_.Pointer.x, drag_.Pointer.y, programma_.opzioni.PassoSnap,
                                            programma_.opzioni.Decimali[DecLunghezze]);
    finestra_.Label3->setText(QString::fromStdString(tx));
    finestra_.Label4->setText(QString::fromStdString(ty));
    const Qt::MouseButtons tasti = e->buttons();
    // A move event has no single button of its own, so the held buttons are tested: the middle
    // one, or the left with Ctrl. Releasing Ctrl during the drag therefore also ends the held
    // state.
    const bool panTenuto =
        (tasti & Qt::MiddleButton) || ((tasti & Qt::LeftButton) && (e->modifiers() & Qt::ControlModifier));
    if (Strumenti([&](suite::ZoomPan& z) { return z.Move(drag_.Pointer, panTenuto); })) return;

    const InputMode modo = finestra_.ModoInput();
    MoveContext c;
    c.Pixel = {pos.x(), pos.y()};
    c.CtrlAlone = SoloCtrl(e->modifiers());
    c.ViewfinderSize = programma_.opzioni.DimensioneMirino;
    c.Boxes = Riquadri();
    c.Width = box->width();
    c.Height = box->height();
    // The qualifier is needed because the member of the same name hides the free function.
    const MoveOutcome r = wolb::MouseMove(modo, c, programma_.progetto, drag_);
    if (r.EraseOutline || r.DrawOutline) {
        // The outline goes onto the picture as the user sees it.
        box->repaint();
        ApriGrafico();
    }
    // Old marks are removed before new ones are drawn; mixing the two could erase pixels that a
    // new mark shares with an old one.
    if (r.EraseOutline) disegni_.Simboli.DisegnaContornoRiquadro(*r.EraseOutline);
    if (r.EraseBand) Banda(modo, *r.EraseBand);
    if (r.EraseSelectionAt) DisegnaSelezionate(*r.EraseSelectionAt);
    if (r.EraseViewfinder) Mirino(*r.EraseViewfinder);
    if (r.MoveDelta) {
        suite::StatoCondiviso& condivisi = suite::Condivisi();
        // Stops the handlers that heed this flag while the program, not the user, fills in the two
        // fields.
        condivisi.GestoriAttivi = false;
        sposta_->Edit1->setText(QString::fromStdString(suite::FormatoGenerale(r.MoveDelta->x)));
        sposta_->Edit2->setText(QString::fromStdString(suite::FormatoGenerale(r.MoveDelta->y)));
        condivisi.GestoriAttivi = true;
    }
    if (r.DrawOutline) disegni_.Simboli.DisegnaContornoRiquadro(*r.DrawOutline);
    if (r.DrawBand) Banda(modo, *r.DrawBand);
    if (r.DrawSelectionAt) DisegnaSelezionate(*r.DrawSelectionAt);
    if (r.DrawViewfinder) Mirino(*r.DrawViewfinder);
    if (r.DrawOutline || r.DrawBand || r.DrawSelectionAt || r.DrawViewfinder) box->update();
    switch (r.Cursor) {
    case PointerShape::Unchanged: break;
    case PointerShape::Default: box->unsetCursor(); break;
    case PointerShape::PointingHand: box->setCursor(Qt::PointingHandCursor); break;
    }
}

void ComandiInputWOLB::MouseUp(QMouseEvent*) {
    // A release that ends a pan or completes a zoom window goes no further.
    if (Strumenti([](suite::ZoomPan& z) { return z.Release(); })) return;
    // A zoom window under way keeps the release from the drawing's modes.
    if (!zoomPan_.IsIdle()) return;
    ApriGrafico();
    // The mode set on the window is passed as it is; MouseRelease may give a new one, applied
    // before the redraw so that the picture shows it.
    const ReleaseOutcome r = MouseRelease(finestra_.ModoInput(), programma_.progetto, disegni_.Viste, drag_);
    if (r.NewMode) finestra_.ImpostaModo(*r.NewMode);
    if (r.Repaint) Ridisegna();
}

}  // namespace wolb
