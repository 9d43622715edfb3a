/*
 * Builds the main input window of the beam program and keeps its parts in step with the project:
 * menus, tool buttons, three drawing views, message list and status bar. Actions, panels and
 * buttons are kept in maps by name or position, and menus, buttons and enabling rules meet through
 * those names. Construction runs panels, data start, menus, pop-ups, buttons and graphs in that
 * order; the first show then restores positions, calculates and zooms. Data changes pass through
 * AggiornaGraficiInput, which composes the visible views, recalculates and notifies the host.
 * Closing writes positions back to the settings.
 */
#include "kolv/gui/InputKOLV.h"

#include <algorithm>
#include <cctype>
#include <tuple>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>
#include <QSlider>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "foundation/gui/Bozza.h"
#include "foundation/gui/GuardedCommand.h"
#include "foundation/gui/TestoQt.h"
#include "kolv/geometry/QuoteElementi.h"
#include "kolv/gui/ImmaginiKOLV.h"
#include "kolv/gui/PosizioneFinestre.h"
#include "kolv/gui/PulsanteKOLV.h"
#include "kolv/gui/StatusBarKOLV.h"
#include "kolv/input/InputKOLVAvvio.h"
#include "kolv/input/InputKOLVBarra.h"
#include "kolv/project/KOLVProcFileKQV.h"
#include "kolv/project/KOLVProcImpostazioni.h"
#include "kolv/views/ComponiSezioneCorrente.h"
#include "platform/gui/IconeDifferite.h"

namespace kolv {
namespace {

// Set by the constructor and cleared by the destructor, so it is null while no window exists. A
// second window would take it over, which is why the destructor compares before it clears.
TfrmInputKOLV* istanza = nullptr;

using suite::Q;

/// One image button of a tool group: its image name, the command it runs
/// (which also names its picture), its own hint when it has one, and its
/// letters: the button's accessible name, shown in its hint too.
struct DefinizionePulsante {
    // Also the name by which AbilitaMenu looks up a button of Panel5 when it has to move it.
    const char* immagine;
    // Must match a name registered in voci_ by CreaMenu, because CreaPulsanti takes the button's
    // action from there. The same name with ".svg" added gives the picture's resource path.
    const char* comando;
    // A text with a leading four-digit number, passed through TestoNumerato when the button is
    // made. With nullptr the button is given an empty hint string.
    const char* suggerimento;
    // UTF-8 text: CreaPulsanti converts it with fromUtf8, so symbols outside ASCII, such as the
    // check mark, are allowed.
    const char* simbolo;
};

// A row of buttons on one panel. The order in the vector is the order on screen and also gives
// each button its number, counted from 1.
struct GruppoPulsanti {
    const char* pannello;
    std::vector<DefinizionePulsante> pulsanti;
};

// The position in this table is part of each button's key: group g is entry g - 1. Panel14 is the
// sixth entry, so the phase button is (6, 1), a pair written out in FormCreate and AggiornaToolBar
// and tested as g == 6 in CreaPulsanti. Inserting or reordering groups means changing those places
// and whatever else names buttons by number. The order on screen does not come from here but from
// the list in Panel1Resize.
const std::array<GruppoPulsanti, 9>& Gruppi() {
    static const std::array<GruppoPulsanti, 9> gruppi{{
        {"Panel15",
         {{"Image41", "Schemistatici1", nullptr, "S"},
          {"Image42", "Carichidistribuiti1", nullptr, "q"},
          {"Image43", "CarichiConc1", nullptr, "P"},
          {"Image44", "Combinazioni1", nullptr, "\u03A3"}}},
        {"Panel4",
         {{"Image5", "ZoomEstensione1", nullptr, "[ ]"},
          {"Image6", "ZoomWindow1", nullptr, "Zw"},
          {"Image7", "ZoomPrecedente1", nullptr, "Zp"},
          {"Image8", "ZoomTutto1", nullptr, "Zt"},
          {"Image9", "ZoomIn1", nullptr, "+"},
          {"Image10", "ZoomOut1", nullptr, "\u2212"}}},
        {"Panel5",
         {{"Image29", "Datigenerali1", nullptr, "Dg"},
          {"Image27", "Prefabbricati1", nullptr, "Pf"},
          {"Image28", "Gettoinopera1", nullptr, "Go"},
          {"Image12", "Denominazioneappoggi1", nullptr, "\u25B3"},
          {"Image13", "Materiali1", nullptr, "M"}}},
        {"Panel6", {{"Image25", "Verifica2", nullptr, "\u2713"}}},
        {"Panel13",
         {{"Image18", "Cavipretesi1", nullptr, "T"},
          {"Image36", "Staffe1", "0407Staffe prefabbricati", "St"},
          {"Image20", "Longitudinale1", "0405Armatura lenta longitudinale prefabbricati", "L"},
          {"Image21", "Longitallappoggio1", nullptr, "La"},
          {"Image22", "Verifichelocali1", nullptr, "Vl"},
          {"Image45", "Cavipostesiprefabbricati1", nullptr, "Cp"}}},
        {"Panel14", {{"Image4", "Image4", "0432Fase visualizzata", "F1"}}},
        {"Panel16",
         {{"Image23", "Longitudinale2", "0411Armatura lenta longitudinale getto di 2a fase", "L2"},
          {"Image24", "Staffe2", "0412Staffe getto di 2a fase", "S2"},
          {"Image14", "ParamInterfacciaGetti1", nullptr, "If"},
          {"Image17", "Cavipostesi1", nullptr, "C2"}}},
        {"Panel2",
         {{"Image15", "Carica1", nullptr, "Ap"},
          {"Image16", "Salva1", nullptr, "Sv"},
          {"Image19", "Image19", "0352Stampa grafico attivo", "Pr"},
          {"Image26", "Unitdimisura1", nullptr, "U"}}},
        {"Panel17",
         {{"Image30", "Ascissepunticampione1", nullptr, "X"},
          {"Image2", "Situazioni1", nullptr, "Si"},
          {"Image3", "Condizioni1", nullptr, "Co"},
          {"Image34", "SLUPTSTR1", nullptr, "U1"},
          {"Image11", "SLUeccezionali1", nullptr, "Ue"},
          {"Image39", "SLUsismicheSLV1", nullptr, "Us"},
          {"Image35", "SLErare1", nullptr, "Er"},
          {"Image37", "SLEfrequenti1", nullptr, "Ef"},
          {"Image38", "SLEquasipermanenti1", nullptr, "Eq"},
          {"Image40", "SLEsismicheSLD1", nullptr, "Es"}}},
    }};
    return gruppi;
}


}  // namespace

// Null before the window is constructed and after it is destroyed, so callers have to test the
// result.
TfrmInputKOLV* frmInputKOLV() { return istanza; }

// The instance pointer is set before anything else, so code reached during FormCreate can already
// find the window through frmInputKOLV. The seams are set before FormCreate for the same kind of
// reason: the start steps find them in place.
TfrmInputKOLV::TfrmInputKOLV(ProgrammaKOLV& programma, ServiziKOLV& servizi,
                             const std::vector<std::string>& argomenti, QWidget* parent)
    : QMainWindow(parent), programma_(programma), servizi_(servizi) {
    istanza = this;
    setObjectName("frmInputKOLV");
    // The converter is stored in the program object, which can outlive this window. It therefore
    // holds a weak pointer to the composed sections: once the window has released them, lock()
    // gives null and the converter does nothing, instead of reaching freed data or keeping it
    // alive.
    programma_.conversioniDerivati.push_back([viste = std::weak_ptr<VisteSezioneKOLV>(visteSezione_)] {
        if (const auto v = viste.lock()) {
            const double l = suite::Impostazioni().FattoriUnita[suite::Lunghezza];
            ScalaSezioneCorrente(v->Sezione, l);
            ScalaContorni(v->Contorni, l);
        }
    });
    ImpostaSeamPredefiniti();
    FormCreate(argomenti);
    // The callback captures this window, so it must not survive it; the destructor replaces it
    // with nullptr.
    ImpostaAnimazioneSalvataggio([this] { StatusBar1->ScorriPrimoPannello(); });
}

// Both globals are released only when they still belong to this window. If another window has been
// built meanwhile, it has set its own pointer and its own save animation, and clearing them here
// would disable it.
TfrmInputKOLV::~TfrmInputKOLV() {
    if (istanza == this) {
        istanza = nullptr;
        ImpostaAnimazioneSalvataggio(nullptr);
    }
}

// Gives null for an unknown name. Many callers in this file use the result without a test, so
// renaming an entry in CreaMenu means renaming it in the command lists, in the button table and in
// the direct calls as well.
QAction* TfrmInputKOLV::Voce(const std::string& nome) const {
    const auto i = voci_.find(nome);
    return i == voci_.end() ? nullptr : i->second;
}

// Both numbers count from 1, as CreaPulsanti stores them; a pair outside the table gives null.
PulsanteKOLV* TfrmInputKOLV::Pulsante(int gruppo, int pulsante) const {
    const auto i = pulsanti_.find({gruppo, pulsante});
    return i == pulsanti_.end() ? nullptr : i->second;
}

// Finds the tool groups and the option panels of the top bar, which are the widgets entered in
// pannelli_. Other widgets with a panel-like name, such as Panel10 or Panel20, are not in the map
// and give null.
QWidget* TfrmInputKOLV::Pannello(const std::string& nome) const {
    const auto i = pannelli_.find(nome);
    return i == pannelli_.end() ? nullptr : i->second;
}

// The steps depend on each other. CreaPopup copies texts from actions made by CreaMenu,
// CreaPulsanti attaches those same actions to the buttons, and CreaGrafici needs the three paint
// boxes made by CreaPannelli. Moving one of them earlier would make it work with null pointers.
void TfrmInputKOLV::FormCreate(const std::vector<std::string>& argomenti) {
    // The buttons' pictures are drawn on another core while the settings are
    // read and the menus made; the first paint takes them from there.
    QStringList immagini{PercorsoImmagineComando("Image4_2")};
    // A command without a picture gives an empty path here; PreparaImmaginiComandi leaves empty
    // paths out, so no filter is needed.
    for (const GruppoPulsanti& gruppo : Gruppi())
        for (const DefinizionePulsante& d : gruppo.pulsanti) immagini << PercorsoImmagineComando(d.comando);
    // Size and pixel ratio must be the ones the buttons ask for later. ImmagineComando takes the
    // prepared pictures only when both are equal, and otherwise draws each picture again on the
    // calling thread.
    PreparaImmaginiComandi(immagini, PulsanteKOLV::LatoImmagine, devicePixelRatioF());
    // Drawn when a platform first shows it (the offscreen one never does).
    setWindowIcon(platform::IconaDifferita(IconaKOLV));
    CreaPannelli();
    // The data steps first: the menus and the buttons take their texts from
    // the translation table that the settings load.
    AvvioDatiKOLV(programma_, argomenti, servizi_);
    CreaMenu();
    CreaPopup();
    CreaPulsanti();
    CreaGrafici();

    // Has to follow CreaPulsanti, since the map is empty before it.
    for (const auto& [chiave, pulsante] : pulsanti_) buttonTimer_.Add(pulsante);
    Timer15ms.start();
    TrackBar1->setRange(0, 50);
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { Edit2Change(); });
    connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
    // The phase button flashes and keeps the look of the phase it switched to.
    PulsanteKOLV* fase = Pulsante(6, 1);
    // The command runs first and the look is read afterwards, so any change of look made by the
    // command counts. The resting looks are 2 and 3, one for each phase; adding 7 gives 9 and 10,
    // so the flash still tells the two phases apart. The pointer is used without a test because
    // the table guarantees a button at (6, 1).
    fase->AlClic = [this, fase] {
        fase->Comando()->trigger();
        ImpostaStatoBottone(6, 1, fase->Stato() + 7);
    };
    // The interval goes with the 1987 ms limit tested in Timer1Timer: it must stay the longer of
    // the two, or the first tick after a single hover would come too early to narrow the panel.
    Timer1.setInterval(2000);
    connect(&Timer1, &QTimer::timeout, this, &TfrmInputKOLV::Timer1Timer);

    QApplication::setApplicationName("KOLV");

    for (suite::GraphView* v : {PaintBox1, PaintBox2, PaintBox3})
        v->setBackground(static_cast<suite::Colore>(programma_.impostazioni.ColoreSfondoInput));

    // This check box exists to hold the keyboard focus when no edit field is shown, as
    // AggiornaToolBar arranges. It is placed just left of the panel's edge instead of being
    // hidden, because a hidden widget cannot take the focus.
    CheckBox0Fittizio->move(-CheckBox0Fittizio->width(), 0);
    // A starting size for the time before the first show; FormShow then applies the stored
    // position.
    resize(1000, 700);
    // Raised as the last step, when the panels, menus, buttons and graphs all exist.
    suite::Condivisi().GestoriAttivi = true;
}

// Makes an action, owned by the window, and registers it by name. With a null menu the action
// appears in no menu but can still be found and attached to a button. A name used twice replaces
// the earlier map entry, and the first action could then no longer be reached by name, so names
// must be unique across menus and pop-ups.
QAction* TfrmInputKOLV::Azione(QMenu* menu, const std::string& nome, const std::string& letterale,
                               const std::string& suffisso) {
    // A first digit and more than four characters mark a numbered text: "0342&Nuova trave
    // precompressa" goes through TestoNumerato, while "Copia grafico" is used as it stands. The
    // cast matters because isdigit is undefined for negative values, which a char holding a UTF-8
    // byte can have. The suffix is added afterwards and so takes no part in the lookup.
    const std::string testo = letterale.size() > 4 && std::isdigit(static_cast<unsigned char>(letterale[0]))
                                  ? suite::TestoNumerato(letterale)
                                  : letterale;
    auto* a = new QAction(Q(testo + suffisso), this);
    a->setObjectName(Q(nome));
    if (menu) menu->addAction(a);
    voci_[nome] = a;
    return a;
}

// Treats the text as Azione does. A null parent puts the menu on the menu bar.
QMenu* TfrmInputKOLV::Sottomenu(QMenu* menu, const std::string& nome, const std::string& letterale) {
    const std::string testo = letterale.size() > 4 && std::isdigit(static_cast<unsigned char>(letterale[0]))
                                  ? suite::TestoNumerato(letterale)
                                  : letterale;
    QMenu* m = menu ? menu->addMenu(Q(testo)) : menuBar()->addMenu(Q(testo));
    m->setObjectName(Q(nome));
    m->menuAction()->setObjectName(Q(nome));
    // The menu's own action is registered, not the menu, so a submenu is enabled, disabled or
    // hidden by name just like a single entry.
    voci_[nome] = m->menuAction();
    return m;
}

// Ties an entry to a method of the window. A name that is not registered is passed over silently,
// so a misspelt name shows up as an entry that does nothing.
void TfrmInputKOLV::Collega(const std::string& nome, void (TfrmInputKOLV::*comando)()) {
    if (QAction* a = Voce(nome)) suite::ConnectCommand(a, this, [this, comando] { (this->*comando)(); });
}

// First creates all the entries, then connects them. The connecting part finds actions by name, so
// an entry has to be created above before it can appear in any of the lists below.
void TfrmInputKOLV::CreaMenu() {
    const std::string dlg = " ...";
    // Read once, while the menus are made: the texts chosen by it do not follow a later change of
    // the mode.
    const bool L = programma_.stato.ModoCollegato;

    QMenu* f = Sottomenu(nullptr, "Grafico1", L ? "0340&Grafico" : "0341&File");
    connect(f, &QMenu::aboutToShow, this, &TfrmInputKOLV::Grafico1Click);
    Azione(f, "Nuovo1", "0342&Nuova trave precompressa");
    Azione(f, "Carica1", "0343&Carica", dlg);
    Azione(f, "Salva1", "0344&Salva");
    Azione(f, "Salvacome1", "0345Salva c&ome", dlg);
    f->addSeparator();
    Azione(f, "Sezionelongitudinale1", "0346Sezione &longitudinale")->setShortcut(QKeySequence("Ctrl+L"));
    Azione(f, "Sezionetrasversale1", "0347Sezione &trasversale")->setShortcut(QKeySequence("Ctrl+T"));
    Azione(f, "Schemastatico1", "0348Sc&hema statico")->setShortcut(QKeySequence("Ctrl+S"));
    for (const char* v : {"Sezionelongitudinale1", "Sezionetrasversale1", "Schemastatico1"}) Voce(v)->setCheckable(true);
    f->addSeparator();
    Azione(f, "Stampasezionelongit1", "0349Stampa sezione longitudinale", dlg);
    Azione(f, "Stampasezionetrasv1", "0350Stampa sezione trasversale", dlg);
    Azione(f, "Stampamodellodicalcolo1", "0351Stampa modello di calcolo", dlg);
    f->addSeparator();
    QMenu* pref = Sottomenu(f, "Preferenze1", "0353&Preferenze");
    Azione(pref, "Unitdimisura1", "0354&Unit\u00e0 di misura", dlg)->setShortcut(QKeySequence("F7"));
    Azione(pref, "Griglie1", "0355&Griglie", dlg);
    Azione(pref, "Sceltacoloriefont1", "0356Scelta &colori e font", dlg);
    Azione(pref, "Miscellanea1", "0357&Miscellanea", dlg);
    Azione(pref, "Salvapartizionepaginacomedefault1", "0358Salva partizione pagina come default");
    // Separators normally have no name. This one is registered so that AbilitaMenu, which walks
    // through voci_, can show or hide it like an entry; N9 below is handled in the same way.
    QAction* n5 = f->addSeparator();
    n5->setObjectName("N5");
    voci_["N5"] = n5;
    // Created hidden. AbilitaMenu starts from the current visibility of each entry, so an entry
    // hidden here stays hidden unless the menu rules change it.
    Azione(f, "CaricadatidafileGU1", "Carica dati da file GU")->setVisible(false);
    Azione(f, "SalvadatiinfileKQV1", "Salva dati in file KQV")->setVisible(false);
    f->addSeparator();
    Azione(f, "Uscire1", "0359Uscire (&Quit)");

    QMenu* e = Sottomenu(nullptr, "Editgrafico1", "0360&Edit grafico");
    Azione(e, "Inseriscicavipretesi1", "0361Inserisci nuovo cavo pr&eteso");
    Azione(e, "Inseriscicavipostesi1", "0362Inserisci nuovo cavo p&osteso");
    Azione(e, "Inserisciarmaturalentalongitudinale1", "0363Inserisci nuova &armatura longitudinale");
    Azione(e, "Inseriscizonadistaffatura1", "0364Inserisci nuova &zona di staffatura");
    e->addSeparator();
    Azione(e, "Selezionacavi1", "0365Seleziona cavi di &postensione")->setShortcut(QKeySequence("Ctrl+V"));
    Azione(e, "Selezionaarmaturalenta1", "0366Seleziona armature &longitudinali");
    Azione(e, "Selezionasezione1", "0367Seleziona sezione");
    Azione(e, "Selezionaetichette1", "0368Seleziona e&tichette")->setShortcut(QKeySequence("Ctrl+A"));
    e->addSeparator();
    Azione(e, "Copiagrafico1", "Copia grafico")->setShortcut(QKeySequence("Ctrl+C"));
    Azione(e, "Resetquotature1", "Reset quotature");
    Azione(e, "Numerazionevertici1", "Numerazione vertici");

    QMenu* d = Sottomenu(nullptr, "Datiproblema1", "0370&Dati problema");
    Azione(d, "Datigenerali1", "0371Dati &generali", dlg);
    QMenu* geo = Sottomenu(d, "Geometria1", "0372Geo&metria trave");
    Azione(geo, "Prefabbricati1", "0373Geometria &prefabbricati", dlg);
    Azione(geo, "Gettoinopera1", "0374Geometria getto in &opera", dlg);
    Azione(d, "ParamTaglioTorsione1", "0375Parametri di verifica a &taglio/torsione", dlg);
    Azione(d, "ParamInterfacciaGetti1", "0376Parametri di verifica &interfaccia tra getti", dlg);
    Azione(d, "Denominazioneappoggi1", L ? "0377&Etichette assi appoggio" : "0378Vincoli d&ella trave", dlg);
    Azione(d, "Materiali1", "0379Mate&riali", dlg);
    d->addSeparator();
    QMenu* fase1 = Sottomenu(d, "Primafase1", "0393Dati prima &fase");
    Azione(fase1, "Schemistatici1", "0394Schemi &statici", dlg);
    Azione(fase1, "Carichidistribuiti1", "0395&Carichi distribuiti", dlg);
    Azione(fase1, "CarichiConc1", "0396Carichi c&oncentrati", dlg);
    Azione(fase1, "Combinazioni1", "0397Com&binazioni", dlg);
    QMenu* soll = Sottomenu(d, "Sollecitazioni1", "Sollecitazioni");
    Azione(soll, "Ascissepunticampione1", "0380&X punti campione sollecitazioni", dlg);
    Azione(soll, "Situazioni1", "0381Situazioni a&ttive", dlg);
    Azione(soll, "Condizioni1", "0382Sollecitazioni per condizioni &elementari", dlg);
    QMenu* comb = Sottomenu(soll, "Combinazioni2", "0383Sollecitazioni per com&binazioni");
    Azione(comb, "SLUPTSTR1", "0384SLU &P/T STR", dlg);
    Azione(comb, "SLUPTGEO1", "0385SLU P/T GEO", dlg)->setVisible(false);
    Azione(comb, "SLUeccezionali1", "0386SLU &Eccezionali", dlg);
    Azione(comb, "SLUsismicheSLV1", "0387SLU sismiche SL&V", dlg);
    Azione(comb, "SLErare1", "0388SLE &Rare", dlg);
    Azione(comb, "SLEfrequenti1", "0389SLE &Frequenti", dlg);
    Azione(comb, "SLEquasipermanenti1", "0390SLE &Quasi Permanenti", dlg);
    Azione(comb, "SLEsismicheSLD1", "0391SLE sismiche SL&D", dlg);
    Azione(d, "Tempidicostruzione1", "0398Tempi di &costruzione", dlg);
    d->addSeparator();
    QMenu* prec = Sottomenu(d, "Armaturediprecompressione1", "0399Armature di &precompressione");
    Azione(prec, "Cavipretesi1", "0400Cavi pr&etesi", dlg);
    Azione(prec, "Posizionetrefoliprefabricati1", "0392Po&sizione trefoli nei prefabbricati", dlg);
    Azione(prec, "Cavipostesiprefabbricati1", "0401Cavi p&ostesi nei prefabbricati", dlg);
    Azione(prec, "Cavipostesi1", "0402Cavi postesi nel &getto in opera", dlg);
    QMenu* lentaP = Sottomenu(d, "Armaturalentatraviprefabbricate1", "0403&Armatura lenta travi prefabbricate");
    Azione(lentaP, "Longitudinale1", "0404&Longitudinale", dlg);
    Azione(lentaP, "Staffe1", "0406&Staffe", dlg);
    Azione(lentaP, "Longitallappoggio1", "0408Longit. inferiore all'appo&ggio", dlg);
    Azione(lentaP, "Verifichelocali1", "0409&Verifiche locali nei prefabbricati", dlg);
    QMenu* lentaG = Sottomenu(d, "Armaturalentagettodisecondafase1", "0410Armatura lenta getto di &2a fase");
    Azione(lentaG, "Longitudinale2", "0404&Longitudinale", dlg);
    Azione(lentaG, "Staffe2", "0406&Staffe", dlg);
    d->addSeparator();
    Azione(d, "Quotaturesezlong1", "0413&Quotature in sez. longit.", dlg);
    Azione(d, "Quotatureseztrasv1", "0414Quotature in sez. tras&v.", dlg);
    d->addSeparator();
    Azione(d, "Importa1", "0415Importa &dati materiali ed armature da altro file KQV", dlg);

    QMenu* v = Sottomenu(nullptr, "Verifica1", "0416Verifi&ca");
    Azione(v, "Verifica2", "0416Verifi&ca")->setShortcut(QKeySequence("F3"));

    QMenu* w = Sottomenu(nullptr, "Vista1", "0417&Vista");
    Azione(w, "ZoomEstensione1", "0418Zoom &Estensione");
    Azione(w, "ZoomWindow1", "0419Zoom &Window");
    Azione(w, "ZoomPrecedente1", "0420Zoom &Precedente");
    Azione(w, "ZoomTutto1", "0421Zoom &Tutto");
    Azione(w, "ZoomIn1", "0422Zoom &In (rotella)")->setShortcut(QKeySequence("Ctrl+Shift+F"));
    Azione(w, "ZoomOut1", "0423Zoom O&ut (rotella)")->setShortcut(QKeySequence("Ctrl+Shift+A"));
    Azione(w, "Pan1", "0424P&an (Ctrl+Click sx)");
    Azione(w, "PanNord1", "0425Pan &Nord")->setShortcut(QKeySequence("Ctrl+Shift+E"));
    Azione(w, "PanSud1", "0426Pan Su&d")->setShortcut(QKeySequence("Ctrl+Shift+X"));
    Azione(w, "PanEst1", "0427Pan E&st")->setShortcut(QKeySequence("Ctrl+Shift+D"));
    Azione(w, "PanOvest1", "0428Pan &Ovest")->setShortcut(QKeySequence("Ctrl+Shift+S"));
    // These entries carry shortcuts, and Qt does not fire the shortcut of a disabled action, so
    // disabling them switches off the keys too, not just the menu lines.
    for (const char* p : {"Pan1", "PanNord1", "PanSud1", "PanEst1", "PanOvest1"}) {
        Voce(p)->setEnabled(false);
        Voce(p)->setVisible(false);
    }
    w->addSeparator();
    QMenu* vis = Sottomenu(w, "Visualizza1", "0429&Visualizza");
    Azione(vis, "VisualizzaFase11", "0430Fase 1 - al getto soletta");
    Azione(vis, "VisualizzaFase21", "0431Fase 2 - a tempo infinito");
    QAction* n9 = w->addSeparator();
    n9->setObjectName("N9");
    voci_["N9"] = n9;
    QMenu* sl = Sottomenu(w, "Sezionelongitudinale2", "0433in sezione &longitudinale");
    Azione(sl, "Cavipretesi2", "0400Cavi pr&etesi");
    Azione(sl, "CavipostA1", "0434Punti tracciato cavi p&ostesi dei prefabbricati");
    Azione(sl, "Cavipostesi2", "0435Punti tracciato cavi postesi del getto &in opera");
    Azione(sl, "Armaturalentalongitudinale1", "0436Armatura lenta &longitudinale");
    Azione(sl, "Staffe3", "0406&Staffe");
    Azione(sl, "Etichetteassipile1", "0437Etic&hette pile");
    Azione(sl, "Etichettecavidiprecompressione1", "0438Etichette cavi di &precompressione");
    Azione(sl, "Etichettearmaturalentalongitudinale1", "0439Etichette &armatura longitudinale");
    Azione(sl, "Etichettestaffe1", "0440Etichette sta&ffe");
    Azione(sl, "Griglia1", "0441&Griglia sistema di riferimento");
    QMenu* st = Sottomenu(w, "Sezionetrasversale2", "0442in sezione t&rasversale");
    Azione(st, "Cavipretesi3", "0400Cavi pr&etesi");
    Azione(st, "Cavipostesi3", "0435Punti tracciato cavi postesi del getto &in opera");
    Azione(st, "Armaturalentalongitudinale2", "0436Armatura lenta &longitudinale");
    Azione(st, "Staffe4", "0406&Staffe");
    Azione(st, "Etichettecavidiprecompressione2", "0438Etichette cavi di &precompressione");
    Azione(st, "Etichettearmaturalentalongitudinale2", "0439Etichette &armatura longitudinale");
    Azione(st, "Etichettestaffe2", "0440Etichette sta&ffe");
    Azione(st, "Griglia2", "0441&Griglia sistema di riferimento");
    Azione(st, "forifermagetto1", "0443Posizione fori sul fermagetto");
    Azione(st, "Assidiriferimentoglobale1", "0444Assi di riferimento gl&obale");
    Azione(st, "Assidiriferimentolocale1", "0445Assi di riferimento lo&cale");
    QMenu* ss = Sottomenu(w, "Schemastatico2", "0446in s&chema statico");
    Azione(ss, "Etichettenodi1", "0447Etichette n&odi")->setShortcut(QKeySequence("Ctrl+O"));
    Azione(ss, "Etichetteaste1", "0448Etichette as&te")->setShortcut(QKeySequence("Ctrl+M"));
    Azione(ss, "Etichettecarichi1", "0449Etichette caric&hi")->setShortcut(QKeySequence("Ctrl+H"));
    Azione(ss, "Griglia3", "0441&Griglia sistema di riferimento");
    Azione(ss, "Forzediprecompressione1", "0450Forze di &precompressione");
    Azione(ss, "Reazioniappoggiprovvisori1", "0451Rea&zioni appoggi provvisori");
    w->addSeparator();
    Azione(w, "Messaggiderrore1", "0452&Messaggi d'errore");

    QMenu* h = Sottomenu(nullptr, "Aiuto1", "0453&Aiuto");
    Azione(h, "Guida1", "0454&Guida");
    Azione(h, "Indice1", "0083In&dice");
    Azione(h, "Guida2", IndirizzoSito("/vux2kusr.htm"));
    h->addSeparator();
    Azione(h, "Cercaaggiornamentiallavvio1", "0455&Cerca aggiornamenti all' avvio")->setVisible(false);
    Voce("Cercaaggiornamentiallavvio1")->setCheckable(true);
    connect(h, &QMenu::aboutToShow, this, &TfrmInputKOLV::Aiuto1Click);
    connect(e, &QMenu::aboutToShow, this, &TfrmInputKOLV::Editgrafico1Click);
    Azione(h, "Scaricanuovarevisione1", "0456&Scarica nuova revisione", dlg)->setVisible(false);
    h->addSeparator();
    Azione(h, "Guida3", "0457&Info");

    // The phase button runs the phase item that is not the one shown.
    Azione(nullptr, "Image4", "0432Fase visualizzata");
    // Belongs to no menu. It exists because a tool button needs a registered action to carry its
    // command and its enabled state.
    Azione(nullptr, "Image19", "0352Stampa grafico attivo");

    // Entries with a method of their own. Those that only open a dialog, or that go to the drawing
    // commands, are connected by name in the two loops that follow.
    Collega("Nuovo1", &TfrmInputKOLV::Nuovo1Click);
    Collega("Carica1", &TfrmInputKOLV::Carica1Click);
    Collega("Salva1", &TfrmInputKOLV::Salva1Click);
    Collega("Salvacome1", &TfrmInputKOLV::Salvacome1Click);
    Collega("Sezionelongitudinale1", &TfrmInputKOLV::Sezionelongitudinale1Click);
    Collega("Sezionetrasversale1", &TfrmInputKOLV::Sezionetrasversale1Click);
    Collega("Schemastatico1", &TfrmInputKOLV::Schemastatico1Click);
    Collega("Stampasezionelongit1", &TfrmInputKOLV::Stampasezionelongit1Click);
    Collega("Stampasezionetrasv1", &TfrmInputKOLV::Stampasezionetrasv1Click);
    Collega("Stampamodellodicalcolo1", &TfrmInputKOLV::Stampamodellodicalcolo1Click);
    Collega("Image19", &TfrmInputKOLV::Image19Click);
    Collega("Unitdimisura1", &TfrmInputKOLV::Unitdimisura1Click);
    Collega("Salvapartizionepaginacomedefault1", &TfrmInputKOLV::Salvapartizionepaginacomedefault1Click);
    Collega("Uscire1", &TfrmInputKOLV::Uscire1Click);
    Collega("Verifica2", &TfrmInputKOLV::Verifica2Click);
    Collega("Copiagrafico1", &TfrmInputKOLV::Copiagrafico1Click);
    Collega("Guida2", &TfrmInputKOLV::Guida2Click);
    Collega("Scaricanuovarevisione1", &TfrmInputKOLV::Scaricanuovarevisione1Click);
    Collega("Cercaaggiornamentiallavvio1", &TfrmInputKOLV::Cercaaggiornamentiallavvio1Click);
    Collega("Guida3", &TfrmInputKOLV::Guida3Click);
    Collega("Messaggiderrore1", &TfrmInputKOLV::Messaggiderrore1Click);

    // All of these share one handler, Dialogo, which tells them apart by name. A new dialog entry
    // needs a line here besides its Azione call, or choosing it has no effect.
    for (const char* voce :
         {"Datigenerali1", "Prefabbricati1", "Gettoinopera1", "ParamTaglioTorsione1", "ParamInterfacciaGetti1",
          "Denominazioneappoggi1", "Materiali1", "Schemistatici1", "Carichidistribuiti1", "CarichiConc1",
          "Combinazioni1", "Ascissepunticampione1", "Situazioni1", "Condizioni1", "SLUPTSTR1", "SLUPTGEO1",
          "SLUeccezionali1", "SLUsismicheSLV1", "SLErare1", "SLEfrequenti1", "SLEquasipermanenti1",
          "SLEsismicheSLD1", "Tempidicostruzione1", "Cavipretesi1", "Cavipostesiprefabbricati1", "Cavipostesi1",
          "Posizionetrefoliprefabricati1", "Longitudinale1", "Staffe1", "Longitallappoggio1", "Longitudinale2",
          "Staffe2", "Quotaturesezlong1", "Quotatureseztrasv1", "Importa1", "Griglie1", "Sceltacoloriefont1",
          "Miscellanea1"}) {
        const std::string nome = voce;
        suite::ConnectCommand(Voce(nome), this, [this, nome] { Dialogo(nome); });
    }
    // Commands of the drawings: zoom, selection tools, view options, phases.
    for (const char* voce :
         {"ZoomWindow1", "ZoomPrecedente1", "ZoomTutto1", "ZoomIn1", "ZoomOut1", "Pan1", "PanNord1", "PanSud1",
          "PanEst1", "PanOvest1", "VisualizzaFase11", "VisualizzaFase21", "Inseriscicavipretesi1",
          "Inseriscicavipostesi1", "Inserisciarmaturalentalongitudinale1", "Inseriscizonadistaffatura1",
          "Selezionacavi1", "Selezionaarmaturalenta1", "Selezionasezione1", "Selezionaetichette1",
          "Resetquotature1", "Numerazionevertici1", "Cavipretesi2", "CavipostA1", "Cavipostesi2",
          "Armaturalentalongitudinale1", "Staffe3", "Etichetteassipile1", "Etichettecavidiprecompressione1",
          "Etichettearmaturalentalongitudinale1", "Etichettestaffe1", "Griglia1", "Cavipretesi3", "Cavipostesi3",
          "Armaturalentalongitudinale2", "Staffe4", "Etichettecavidiprecompressione2",
          "Etichettearmaturalentalongitudinale2", "Etichettestaffe2", "Griglia2", "forifermagetto1",
          "Assidiriferimentoglobale1", "Assidiriferimentolocale1", "Forzediprecompressione1",
          "Reazioniappoggiprovvisori1"}) {
        const std::string nome = voce;
        // The name is offered to one handler after another until one returns true: first the view
        // commands of the input window, then the editing commands, and last the ComandoViste hook,
        // if it is set. A name that two of them accept therefore goes to the earlier one.
        suite::ConnectCommand(Voce(nome), this, [this, nome] {
            if (!ComandoVisteInput(nome) && !ComandoEditInput(nome) && ComandoViste) ComandoViste(nome);
        });
    }
    // The static scheme's four switches live in each frame model: they act on
    // the model of the situation shown (the second-phase model's travel with
    // the project).
    const std::array<const char*, 4> schema{"Etichettenodi1", "Etichetteaste1", "Etichettecarichi1", "Griglia3"};
    // The position in the array is the index into OpzioniDisegno: 0 node labels, 1 bar labels, 2
    // load labels, 3 grid. Reordering the names would make each entry switch another option.
    for (int i = 0; i < 4; ++i) {
        QAction* a = Voce(schema[i]);
        a->setCheckable(true);
        suite::ConnectCommand(a, this, [this, i] {
            // The model is looked up at each click and not captured, because the instant shown may
            // have changed since the menu was made.
            auto& opzioni = ModelloSituazione(programma_, programma_.stato.IstanteVisualizzato).OpzioniDisegno;
            opzioni[i] = !opzioni[i];
            RidisegnaPaintBox(3);
        });
    }
    // The check marks are refreshed each time the menu opens, since the model shown may have
    // changed in between and each model has its own switches. The array of names is captured by
    // value because this runs long after CreaMenu has returned.
    connect(w, &QMenu::aboutToShow, this, [this, schema] {
        AggiornaModelloSchema();
        for (int i = 0; i < 4; ++i) Voce(schema[i])->setChecked(ModelloSchema().OpzioniDisegno[i]);
    });
    // Kept apart from the list above because it calls the same hook that ZoomEstensioneViste uses
    // for all three views; here it acts on the view that is active.
    suite::ConnectCommand(Voce("ZoomEstensione1"), this, [this] {
        if (ZoomEstensioneSeam) ZoomEstensioneSeam();
    });
    // With phase 1 shown the button runs "VisualizzaFase21"; with any other value it runs
    // "VisualizzaFase11". It passes through the same handlers as those menu entries, except the
    // editing one, so button and menu give the same result.
    suite::ConnectCommand(Voce("Image4"), this, [this] {
        const std::string voce = programma_.progetto.FaseVisualizzata == 1 ? "VisualizzaFase21" : "VisualizzaFase11";
        if (!ComandoVisteInput(voce) && ComandoViste) ComandoViste(voce);
    });
    CollegaOpzioniViste();
}

// Makes the context menus and hooks them to the views. It must run after CreaMenu, from whose
// entries it reads texts without testing for null.
void TfrmInputKOLV::CreaPopup() {
    const auto copia = [this](QMenu* m, const char* nome, const char* letterale) {
        Azione(m, nome, letterale);
    };
    // Pop-up entries go to the editing commands first and then to the ComandoViste hook. Unlike
    // the main menu's entries they are not offered to ComandoVisteInput.
    const auto vista = [this](const std::string& nome) {
        suite::ConnectCommand(Voce(nome), this, [this, nome] {
            if (!ComandoEditInput(nome) && ComandoViste) ComandoViste(nome);
        });
    };
    // The text is read from the finished menu entry, already translated, and its accelerator is
    // removed. The pop-ups thus use the same wording as the Edit menu without a lookup of their
    // own.
    const std::string sel1 = suite::TogliAcceleratore(Voce("Selezionaetichette1")->text().toStdString());
    const std::string sel2 = suite::TogliAcceleratore(Voce("Selezionacavi1")->text().toStdString());
    const std::string sel3 = suite::TogliAcceleratore(Voce("Selezionaarmaturalenta1")->text().toStdString());

    PopupMenu01 = new QMenu(this);
    PopupMenu01->setObjectName("PopupMenu01");
    Azione(PopupMenu01, "Selezionaetichette3", sel1);
    Azione(PopupMenu01, "Selezionacavi2", sel2);
    Azione(PopupMenu01, "Selezionapunticavi1", "Seleziona punti cavi");
    Azione(PopupMenu01, "Selezionaarmaturalenta2", sel3);
    PopupMenu01->addSeparator();
    copia(PopupMenu01, "Resetquotature2", "0458Reset quotature");
    copia(PopupMenu01, "Resetetichette1", "0459Reset etichette");
    PopupMenu01->addSeparator();
    copia(PopupMenu01, "Copiagrafico4", "0033Copia grafico");

    PopupMenu02 = new QMenu(this);
    PopupMenu02->setObjectName("PopupMenu02");
    Azione(PopupMenu02, "Selezionaetichette4", sel1);
    Azione(PopupMenu02, "Selezionacavi3", sel2);
    Azione(PopupMenu02, "Selezionaarmaturalenta3", sel3);
    PopupMenu02->addSeparator();
    copia(PopupMenu02, "Resetquotature3", "0458Reset quotature");
    copia(PopupMenu02, "Resetetichette2", "0459Reset etichette");
    copia(PopupMenu02, "Resetdisposizionetrefoli1", "0460Reset disposizione trefoli");
    PopupMenu02->addSeparator();
    copia(PopupMenu02, "Copiagrafico3", "0033Copia grafico");
    PopupMenu02->addSeparator();
    Azione(PopupMenu02, "Esportasezione1", "0461Esporta sezione", " (DORVAN)");

    PopupMenu03 = new QMenu(this);
    PopupMenu03->setObjectName("PopupMenu03");
    Azione(PopupMenu03, "Selezionaetichette2", sel1);
    Azione(PopupMenu03, "Resetquotature4", "Reset quotature");
    Azione(PopupMenu03, "Resetetichette3", "Reset etichette");
    PopupMenu03->addSeparator();
    Azione(PopupMenu03, "Copiagrafico2", "Copia grafico");
    PopupMenu03->addSeparator();
    Azione(PopupMenu03, "Esportamodello1", "0462Esporta modello di calcolo", " (GOLP)");

    PopupMenu011 = new QMenu(this);
    PopupMenu011->setObjectName("PopupMenu011");
    PopupMenu021 = new QMenu(this);
    PopupMenu021->setObjectName("PopupMenu021");
    // The two menus have the same five commands under different names, and the numbering is not
    // uniform. The first gets Annulla2, Sposta2, Cancella1, Duplica1 and Propriet1; the second
    // Annulla3, Sposta3, Cancella2, Duplica2 and Propriet2. The list of names connected further
    // down has to match these.
    for (auto [menu, n] : {std::pair{PopupMenu011, std::string("2")}, std::pair{PopupMenu021, std::string("3")}}) {
        Azione(menu, "Annulla" + n, "0012Annulla");
        Azione(menu, "Sposta" + n, "0138Sposta");
        Azione(menu, "Cancella" + std::string(n == "2" ? "1" : "2"), "0087Cancella");
        Azione(menu, "Duplica" + std::string(n == "2" ? "1" : "2"), "0086Copia");
        if (n == "2") Azione(menu, "Propriet1", "0465Propriet\u00e0", " ...");
        else Azione(menu, "Propriet2", "Propriet\u00e0");
    }
    PopupMenu4 = new QMenu(this);
    PopupMenu4->setObjectName("PopupMenu4");
    Azione(PopupMenu4, "Annulla1", "0012Annulla");
    Azione(PopupMenu4, "Rendiinvisibile1", "0463Rendi invisibile");
    Azione(PopupMenu4, "Sposta1", "0138Sposta");
    Azione(PopupMenu4, "Riposiziona1", "0464Riposiziona");
    Azione(PopupMenu4, "Composizione1", "Composizione");

    for (const char* v : {"Copiagrafico4", "Copiagrafico3", "Copiagrafico2"})
        suite::ConnectCommand(Voce(v), this, [this] {
            // A pop-up copies the view it was opened on.
            const int attiva = programma_.stato.VistaAttiva;
            // The copy command works on the active view, so that value is changed for the length
            // of the call and then put back. With no pop-up open vistaPopup_ is 0 and the active
            // view is left as it is.
            if (vistaPopup_ > 0) programma_.stato.VistaAttiva = vistaPopup_;
            Copiagrafico1Click();
            programma_.stato.VistaAttiva = attiva;
        });
    Collega("Esportasezione1", &TfrmInputKOLV::Esportasezione1Click);
    Collega("Esportamodello1", &TfrmInputKOLV::Esportamodello1Click);
    Collega("Annulla1", &TfrmInputKOLV::Annulla1Click);
    connect(PopupMenu01, &QMenu::aboutToShow, this, &TfrmInputKOLV::PopupMenu01Popup);
    for (const char* v :
         {"Selezionaetichette3", "Selezionacavi2", "Selezionapunticavi1", "Selezionaarmaturalenta2",
          "Resetquotature2", "Resetetichette1", "Selezionaetichette4", "Selezionacavi3", "Selezionaarmaturalenta3",
          "Resetquotature3", "Resetetichette2", "Resetdisposizionetrefoli1", "Selezionaetichette2",
          "Resetquotature4", "Resetetichette3", "Sposta2", "Cancella1", "Duplica1", "Propriet1", "Sposta3",
          "Cancella2", "Duplica2", "Propriet2", "Annulla2", "Annulla3"})
        vista(v);
    Collega("Rendiinvisibile1", &TfrmInputKOLV::Rendiinvisibile1Click);
    Collega("Sposta1", &TfrmInputKOLV::Sposta1Click);
    Collega("Riposiziona1", &TfrmInputKOLV::Riposiziona1Click);
    Collega("Composizione1", &TfrmInputKOLV::Composizione1Click);

    // Entry 0 is null so that the index equals the view number, 1 to 3.
    popupViste_ = {nullptr, PopupMenu01, PopupMenu02, PopupMenu03};
    for (int k = 1; k <= 3; ++k) {
        suite::GraphView* paintBox = PaintBox(k);
        paintBox->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(paintBox, &QWidget::customContextMenuRequested, this, [this, k, paintBox](const QPoint& p) {
            QMenu* menu = popupViste_[static_cast<std::size_t>(k)];
            if (!menu) return;
            // exec() blocks until the menu is closed, so the view number is set exactly while the
            // menu is open. It is returned to 0 afterwards, or later commands would believe a
            // pop-up was still in use.
            vistaPopup_ = k;
            menu->exec(paintBox->mapToGlobal(p));
            vistaPopup_ = 0;
        });
    }
}

// Builds the widget tree from top to bottom: tool bar Panel1, the splitters with the views, the
// message panel and the status bar. Splitter1 has Panel20 on the left and PaintBox2 on the right;
// inside Panel20, Splitter2 has PaintBox1 above PaintBox3. The order in which the splitter
// children are created fixes their index, and DisponiPannelli passes its sizes in that order.
void TfrmInputKOLV::CreaPannelli() {
    auto* centrale = new QWidget(this);
    auto* colonna = new QVBoxLayout(centrale);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(0);

    Panel1 = new QWidget(centrale);
    Panel1->setObjectName("Panel1");
    Panel1->setAutoFillBackground(true);
    QPalette bianco = Panel1->palette();
    bianco.setColor(QPalette::Window, Qt::white);
    Panel1->setPalette(bianco);
    colonna->addWidget(Panel1);

    Splitter1 = new QSplitter(Qt::Horizontal, centrale);
    Splitter1->setObjectName("Splitter1");
    // The user cannot drag a pane down to nothing. Views disappear only when DisponiPannelli hides
    // them from the project's settings, so a dragged handle cannot contradict those settings.
    Splitter1->setChildrenCollapsible(false);
    Panel20 = new QWidget(Splitter1);
    Panel20->setObjectName("Panel20");
    auto* sinistra = new QVBoxLayout(Panel20);
    sinistra->setContentsMargins(0, 0, 0, 0);
    Splitter2 = new QSplitter(Qt::Vertical, Panel20);
    Splitter2->setObjectName("Splitter2");
    Splitter2->setChildrenCollapsible(false);
    sinistra->addWidget(Splitter2);
    PaintBox1 = new suite::GraphView(Splitter2);
    PaintBox1->setObjectName("PaintBox1");
    PaintBox3 = new suite::GraphView(Splitter2);
    PaintBox3->setObjectName("PaintBox3");
    PaintBox2 = new suite::GraphView(Splitter1);
    PaintBox2->setObjectName("PaintBox2");
    for (suite::GraphView* v : {PaintBox1, PaintBox2, PaintBox3}) {
        // Mouse tracking delivers moves even with no button held down. The event filter sends the
        // events of all three views through this window before the views handle them.
        v->setMinimumSize(0, 0);
        v->setMouseTracking(true);
        v->installEventFilter(this);
    }
    // The stretch factor gives the drawings whatever height the tool bar, the messages and the
    // status bar leave over.
    colonna->addWidget(Splitter1, 1);
    // Qt emits splitterMoved when a handle is moved, not when setSizes is called. DisponiPannelli
    // can therefore set the sizes without changing the stored percentages it has just worked from.
    connect(Splitter1, &QSplitter::splitterMoved, this, [this] { Splitter1Moved(); });
    connect(Splitter2, &QSplitter::splitterMoved, this, [this] { Splitter2Moved(); });

    Panel10 = new QWidget(centrale);
    Panel10->setObjectName("Panel10");
    auto* messaggi = new QHBoxLayout(Panel10);
    messaggi->setContentsMargins(2, 2, 2, 2);
    messaggi->setAlignment(Qt::AlignTop);
    auto* Panel3 = new QWidget(Panel10);
    Panel3->setObjectName("Panel3");
    auto* p3 = new QHBoxLayout(Panel3);
    p3->setContentsMargins(2, 0, 2, 0);
    SpeedButton1 = new QToolButton(Panel3);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton1->setText("\u00d7");
    SpeedButton1->setAutoRaise(true);
    Label1 = new QLabel(Panel3);
    Label1->setObjectName("Label1");
    QFont grassetto = Label1->font();
    grassetto.setBold(true);
    Label1->setFont(grassetto);
    // A palette, not a style sheet: the first style sheet of a program costs a
    // style of its own at start-up.
    QPalette rosso = Label1->palette();
    rosso.setColor(QPalette::WindowText, Qt::red);
    Label1->setPalette(rosso);
    p3->addWidget(SpeedButton1);
    p3->addWidget(Label1);
    ListBox1 = new QListWidget(Panel10);
    ListBox1->setObjectName("ListBox1");
    ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    messaggi->addWidget(Panel3);
    messaggi->addWidget(ListBox1, 1);
    // Starts hidden; MostraMessaggi shows it when there is something to list.
    Panel10->hide();
    colonna->addWidget(Panel10);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });

    StatusBar1 = new StatusBarKOLV(centrale);
    colonna->addWidget(StatusBar1);
    connect(StatusBar1, &StatusBarKOLV::PressioneMouse, this, [this](int x) { StatusBar1MouseDown(x); });
    connect(StatusBar1, &StatusBarKOLV::MovimentoMouse, this, [this](int x) { StatusBar1MouseMove(x); });
    connect(StatusBar1, &StatusBarKOLV::Ridimensionata, this, [this] { AggiornaBarraStato(); });
    // The number of the drawn frame is stored at the moment of drawing. MostraAvanzamento compares
    // against it to decide whether the panel needs a repaint, so the assignment must stay inside
    // this callback.
    StatusBar1->ImmaginePannello8 = [this] {
        FotogrammaDisegnato = FotogrammaAvanzamento();
        return FotogrammaCalcolo(FotogrammaDisegnato);
    };
    StatusBar1->ImmaginePannello7 = [] { return QPixmap(); };

    setCentralWidget(centrale);

    // The option panels of the top bar.
    auto opzione = [this](const char* nome) {
        // The panel is registered by name, which lets Panel1Resize place it and AbilitaMenu show
        // or hide it. Its layout is created here, and the callers add their widgets through
        // layout().
        auto* w = new QWidget(Panel1);
        w->setObjectName(nome);
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(4, 0, 4, 0);
        pannelli_[nome] = w;
        return w;
    };
    QWidget* Panel7 = opzione("Panel7");
    auto* Label3 = new QLabel(Q(suite::TestoNumerato("0466Snap")), Panel7);
    Label3->setObjectName("Label3");
    Edit1 = new QLineEdit(Panel7);
    Edit1->setObjectName("Edit1");
    Edit1->setFixedWidth(70);
    Panel7->layout()->addWidget(Label3);
    Panel7->layout()->addWidget(Edit1);
    QWidget* Panel8 = opzione("Panel8");
    auto* Label2 = new QLabel(Q(suite::TestoNumerato("0467Mirino")), Panel8);
    Label2->setObjectName("Label2");
    Edit2 = new QLineEdit(Panel8);
    Edit2->setObjectName("Edit2");
    Edit2->setFixedWidth(70);
    TrackBar1 = new QSlider(Qt::Horizontal, Panel8);
    TrackBar1->setObjectName("TrackBar1");
    TrackBar1->setFixedWidth(80);
    Panel8->layout()->addWidget(Label2);
    Panel8->layout()->addWidget(Edit2);
    Panel8->layout()->addWidget(TrackBar1);
    QWidget* Panel9 = opzione("Panel9");
    auto* Label5 = new QLabel("x=", Panel9);
    Label5->setObjectName("Label5");
    auto* Label6 = new QLabel("z=", Panel9);
    Label6->setObjectName("Label6");
    // Wide enough for the longest coordinate the fields show, seven
    // significant digits with sign and separator: the panel takes its width
    // from them, and a label sized on "x=" alone would cut every number off.
    const QString campione = "y=-" + QString(7, '0') + ".";
    for (QLabel* l : {Label5, Label6}) l->setMinimumWidth(l->fontMetrics().horizontalAdvance(campione) + 2);
    Panel9->layout()->addWidget(Label5);
    Panel9->layout()->addWidget(Label6);
    // The same height as a row of tool buttons, so that both kinds of panel line up when they
    // share a row.
    for (QWidget* w : {Panel7, Panel8, Panel9}) w->setFixedHeight(40);
    CheckBox0Fittizio = new QCheckBox(Panel1);
    CheckBox0Fittizio->setObjectName("CheckBox0Fittizio");
}

// Turns the table into widgets: one panel per group and one button per definition, registered
// under the 1-based pair (group, button). CreaMenu must have run, since each button takes its
// action from voci_.
void TfrmInputKOLV::CreaPulsanti() {
    for (int g = 1; g <= 9; ++g) {
        const GruppoPulsanti& gruppo = Gruppi()[g - 1];
        auto* pannello = new QWidget(Panel1);
        pannello->setObjectName(gruppo.pannello);
        pannelli_[gruppo.pannello] = pannello;
        const int n = static_cast<int>(gruppo.pulsanti.size());
        // Buttons are 40 pixels square and touch each other: the ten buttons of Panel17 make it
        // 400 pixels wide. AbilitaMenu may later set another width when some of the buttons are
        // not wanted.
        pannello->setFixedSize(n * 40, 40);
        for (int b = 1; b <= n; ++b) {
            const DefinizionePulsante& d = gruppo.pulsanti[b - 1];
            // The phase button has a second look: the other phase.
            const bool fase = g == 6;
            // The pictures are passed as paths. For a button outside group 6 the second path and
            // the second letters are empty, which leaves it with a single look.
            auto* p = new PulsanteKOLV(d.immagine, PercorsoImmagineComando(d.comando), QString::fromUtf8(d.simbolo),
                                       pannello, fase ? PercorsoImmagineComando("Image4_2") : QString(),
                                       fase ? QStringLiteral("F2") : QString());
            p->move((b - 1) * 40, 0);
            p->ImpostaComando(Voce(d.comando), d.suggerimento ? Q(suite::TestoNumerato(d.suggerimento)) : QString());
            pulsanti_[{g, b}] = p;
            // Look 2 is the starting one; for the phase button it stands for the first phase, as
            // AggiornaToolBar sets it again later.
            p->ImpostaStato(2);
        }
    }
}

// Registers each view three times, for screen, printer and clipboard, and connects the painting.
// Numbers follow a pattern: 1, 4 and 7 are the screen graphs of views 2, 1 and 3; adding 2 gives
// the printer graph and adding 1000 the clipboard one.
void TfrmInputKOLV::CreaGrafici() {
    // grafico_ is built on the two objects made just before it, so they have to exist first and
    // must not be replaced while it is in use.
    grafica_ = std::make_unique<suite::GrafA>();
    dispositivi_ = std::make_unique<suite::QtGraphDevices>();
    grafico_ = std::make_unique<suite::GrafB>(*grafica_, *dispositivi_);
    dispositivi_->addSurface("PaintBox1", PaintBox1);
    dispositivi_->addSurface("PaintBox2", PaintBox2);
    dispositivi_->addSurface("PaintBox3", PaintBox3);
    // The input views on screen, on the printer and as clipboard pictures.
    const std::array<std::tuple<int, suite::GraphDevice, const char*>, 9> grafici{{
        {1, suite::GraphDevice::Screen, "PaintBox2"},
        {3, suite::GraphDevice::Printer, "PaintBox2"},
        {1001, suite::GraphDevice::Clipboard, "PaintBox2"},
        {4, suite::GraphDevice::Screen, "PaintBox1"},
        {6, suite::GraphDevice::Printer, "PaintBox1"},
        {1004, suite::GraphDevice::Clipboard, "PaintBox1"},
        {7, suite::GraphDevice::Screen, "PaintBox3"},
        {9, suite::GraphDevice::Printer, "PaintBox3"},
        {1007, suite::GraphDevice::Clipboard, "PaintBox3"},
    }};
    for (const auto& [numero, dispositivo, superficie] : grafici) {
        suite::GraphDefinition d;
        d.number = numero;
        d.device = dispositivo;
        d.surface = superficie;
        // View numbers follow the paint box names and not the order of this table, where view 2
        // comes first. They are also the index into StatoViste and into the pop-up list.
        const int vista = std::string(superficie) == "PaintBox1" ? 1 : std::string(superficie) == "PaintBox2" ? 2 : 3;
        // The print job is named after the view and, for a section, where it cuts.
        d.printTitle = [this, vista] {
            // The title is made when it is asked for, so it shows the position of the cut at that
            // moment and not the one at start-up. The views are told apart by number, and view 3
            // has no cut to name.
            const ProgettoKOLV& p = programma_.progetto;
            const int decimali = programma_.impostazioni.OpzioniMiscellanea.DecimaliLunghezze;
            if (vista == 2)
                return suite::TestoNumerato("0066Sezione trasversale") + " X=" +
                       suite::FormatoFisso(p.AscissaSezioneTrasversale, 15, decimali);
            if (vista == 1)
                return suite::TestoNumerato("0067Sezione longitudinale") + " Y=" +
                       suite::FormatoFisso(p.PosizioneSezioneLongitudinale, 15, decimali);
            return suite::TestoNumerato("0068Schema di calcolo");
        };
        // A function and not a copy, so screen, printer and clipboard graphs follow each zoom of
        // their view.
        d.window = [this, vista] { return StatoViste.Finestra[static_cast<std::size_t>(vista)]; };
        grafico_->RegistraGrafico(d);
    }
    for (int k = 1; k <= 3; ++k) {
        suite::GraphView* v = k == 1 ? PaintBox1 : k == 2 ? PaintBox2 : PaintBox3;
        connect(v, &suite::GraphView::paintRequested, this, [this, k] {
            // View 2 is framed again after its pane has changed size, but only while its window is
            // still the one the last framing gave. After a zoom of the user's own the two differ,
            // and the chosen window is kept.
            if (k == 2 && StatoViste.Finestra[2] == StatoViste.Inquadrata[2] && PaintBox2->size() != paneInquadrato_)
                CalcolaEstensioneVista(2);
            const int numero = GraficoSchermo(k);
            // The graph counts as open when its own number comes back; otherwise nothing is drawn.
            // The closing call with 0 comes after the test, so it is made in both cases.
            if (grafico_->ApriGrafico(numero) == numero) {
                // The view's canvas keeps the pen of the exclusive-or marks
                // drawn over the last picture (a selection, a move's cross):
                // the picture starts from a plain pen, or the hatches filled
                // before any colour is chosen come out inverted, nearly black.
                grafico_->Grafica().ColorePenna(suite::Nero);
                // The picture itself comes from a hook, which may be unset. DisegnaSopraVista must
                // follow it, because what it adds has to lie on top of the picture.
                if (DisegnaVistaInput) DisegnaVistaInput(k, *grafico_);
                DisegnaSopraVista(k);
            }
            grafico_->ApriGrafico(0);
        });
    }
}

void TfrmInputKOLV::Larghezza(QWidget* pannello, int larghezza) {
    if (pannello) pannello->setFixedWidth(larghezza);
}

// Must run after any change in the visibility or width of the top bar's panels, since they are
// placed by hand and no layout manages them. The array below gives their order on screen; a panel
// missing from it is never placed.
void TfrmInputKOLV::Panel1Resize() {
    // Tool groups and option panels flow from left to right, wrapping.
    int x = 0, y = 0, riga = 0;
    static constexpr const char* pannelli[] = {"Panel2",  "Panel4", "Panel5", "Panel15", "Panel13", "Panel16",
                                               "Panel14", "Panel6", "Panel17", "Panel7",  "Panel8",  "Panel9"};
    // The window never gets narrower than its widest group: a group on a row
    // of its own must still show all its buttons.
    int largo = 200;
    // isHidden() is used because isVisible() is false for every child until the window itself is
    // shown, and the row must already be right before that.
    for (const char* nome : pannelli)
        if (QWidget* p = Pannello(nome); p && !p->isHidden()) largo = std::max(largo, p->width());
    Panel1->setMinimumWidth(largo);
    const int larghezza = std::max(Panel1->width(), largo);
    for (const char* nome : pannelli) {
        QWidget* p = Pannello(nome);
        if (!p || p->isHidden()) continue;
        // A panel that does not fit starts a new row, unless it is first in its row, where
        // wrapping would gain nothing. With 500 pixels available, Panel2 (160) leaves x at 162 and
        // Panel4 (240) ends at 402, leaving x at 404; Panel5 (200) would end at 604, so it goes to
        // x = 0, y = 40.
        if (x > 0 && x + p->width() > larghezza) {
            x = 0;
            y += riga;
            riga = 0;
        }
        p->move(x, y);
        x += p->width() + 2;
        riga = std::max(riga, p->height());
    }
    // With all panels hidden both y and riga are 0, and the bar still keeps the height of one row.
    Panel1->setFixedHeight(std::max(y + riga, 40));
    // The window's height never drops below the rows the groups wrap into,
    // or the bar would cover the drawings and the status bar under it.
    if (centralWidget() && centralWidget()->layout()) centralWidget()->layout()->activate();
    // The layout is activated just before, so that the size hint already counts the new height of
    // the bar; otherwise the minimum would still be that of the former rows.
    setMinimumHeight(minimumSizeHint().height());
}

// The bar comes first: its number of rows decides how much height is left for the views, which
// DisponiPannelli then divides.
void TfrmInputKOLV::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Panel1Resize();
    DisponiPannelli();
}

// Shares the space between the views from the project's percentages and visibility flags. The
// arithmetic is in the free function of the same name, which needs the kolv:: prefix because this
// method hides it. Handle sizes are subtracted from the totals, since the panes cannot use those
// pixels.
void TfrmInputKOLV::DisponiPannelli() {
    ProgettoKOLV& p = programma_.progetto;
    const int maniglia = Splitter1->handleWidth();
    const int cliente = Splitter1->width();
    // Splitter2 has no height until it has been laid out, for instance when its column was hidden;
    // the height of Splitter1 then stands in for it.
    const int colonna = Splitter2->height() > 0 ? Splitter2->height() : Splitter1->height();
    const PannelliViste v = kolv::DisponiPannelli(
        p.PercentualeVistaTrasversale, p.PercentualeVistaLongitudinale, p.MostraVistaTrasversale,
        p.MostraVistaLongitudinale, p.MostraSchemaStatico, cliente, cliente - maniglia, colonna,
        colonna - Splitter2->handleWidth());
    // Without a left column PaintBox2 is the only pane left and fills the splitter, so no sizes
    // are set.
    if (!v.ColonnaSinistra) {
        Panel20->hide();
        PaintBox2->show();
        ComponiVisteRiapparse();
        return;
    }
    Panel20->show();
    PaintBox2->setVisible(v.LarghezzaPaintBox2 > 0);
    // The two sizes add up to the width without the handle: with a width of 1000, a handle of 4
    // and 300 for PaintBox2, the left column gets 696. The lower limit of 0 covers a window
    // narrower than PaintBox2's share.
    if (v.LarghezzaPaintBox2 > 0)
        Splitter1->setSizes({std::max(cliente - maniglia - v.LarghezzaPaintBox2, 0), v.LarghezzaPaintBox2});
    PaintBox1->setVisible(v.AltezzaPaintBox1 > 0);
    PaintBox3->setVisible(p.MostraSchemaStatico);
    if (v.Splitter2Visibile)
        Splitter2->setSizes({v.AltezzaPaintBox1, std::max(colonna - Splitter2->handleWidth() - v.AltezzaPaintBox1, 0)});
    ComponiVisteRiapparse();
}

// Completes the work that ComponiVisteMostrate put off while a view was hidden. It is called after
// the panes have been shown, because isVisible() is false for as long as the view or one of its
// parents is hidden. Composing clears the flags, so further layouts cost nothing.
void TfrmInputKOLV::ComponiVisteRiapparse() {
    const bool longitudinale = contorniDaComporre_ && PaintBox1->isVisible();
    const bool trasversale = sezioneDaComporre_ && PaintBox2->isVisible();
    if (!longitudinale && !trasversale) return;
    ComponiVisteSezione(longitudinale, trasversale);
    if (longitudinale) PaintBox1->invalidate();
    if (trasversale) PaintBox2->invalidate();
}

// Turns the dragged width back into the stored percentage. The base is the splitter's width less
// its handle, the same figure DisponiPannelli uses, so the pane does not drift at the next layout.
void TfrmInputKOLV::Splitter1Moved() {
    programma_.progetto.PercentualeVistaTrasversale =
        PercentualeDaSplitter(PaintBox2->width(), Splitter1->width() - Splitter1->handleWidth());
}

// The same for the height of PaintBox1 within the left column.
void TfrmInputKOLV::Splitter2Moved() {
    programma_.progetto.PercentualeVistaLongitudinale =
        PercentualeDaSplitter(PaintBox1->height(), Splitter2->height() - Splitter2->handleWidth());
}

void TfrmInputKOLV::ImpostaStatoBottone(int gruppo, int pulsante, int stato) {
    if (PulsanteKOLV* p = Pulsante(gruppo, pulsante)) p->ImpostaStato(stato);
}

// Works in three steps: it collects the project's conditions and the present state of all entries,
// lets the free function kolv::AbilitaMenu apply the rules to that copy, and writes the result
// back. The rules themselves touch no widget.
void TfrmInputKOLV::AbilitaMenu(bool abilitato) {
    const ProgettoKOLV& p = programma_.progetto;
    CondizioniMenu c;
    c.ModoCollegato = programma_.stato.ModoCollegato;
    c.NPref = p.NPref;
    c.NGetti = p.NGetti;
    c.SollecitazioniEsterne = p.SollecitazioniEsterne;
    c.ModoInputSoll = p.ModoInputSoll;
    c.SituazioniAttive = p.SituazioniAttive;

    StatoMenuKOLV s;
    // The copy starts from the present state, so an entry that the rules do not mention is written
    // back unchanged.
    for (const auto& [nome, azione] : voci_) s.Voci[nome] = {azione->isEnabled(), azione->isVisible()};
    for (const auto& [nome, pannello] : pannelli_) s.Voci[nome] = {pannello->isEnabled(), !pannello->isHidden()};
    for (const auto& [chiave, pulsante] : pulsanti_) s.Voci[pulsante->objectName().toStdString()].Abilitata = pulsante->isEnabled();
    kolv::AbilitaMenu(abilitato, c, s);

    // Actions are looked up before panels. A name that is neither, such as that of an ordinary
    // button, is passed over here, and buttons get their look from StatiPulsanti below. For panels
    // only the visibility is applied, not the enabled state.
    for (const auto& [nome, stato] : s.Voci) {
        if (QAction* a = Voce(nome)) {
            a->setEnabled(stato.Abilitata);
            a->setVisible(stato.Visibile);
        } else if (QWidget* w = Pannello(nome)) {
            w->setVisible(stato.Visibile);
        }
    }
    for (const auto& [chiave, stato] : s.StatiPulsanti) ImpostaStatoBottone(chiave.first, chiave.second, stato);
    for (const auto& [nome, larghezza] : s.Larghezze) Larghezza(Pannello(nome), larghezza);
    // Moves buttons within Panel5 alone, to close the gaps when the rules leave some of them out.
    // An image name not found there is ignored.
    for (const auto& [immagine, sinistra] : s.PosizioniImmagini)
        if (auto* b = Pannello("Panel5")->findChild<PulsanteKOLV*>(Q(immagine))) b->move(sinistra, 0);
    // Comes last, because the visibility and widths set above decide where the rows break.
    Panel1Resize();
}

// Brings the title, the edit fields, the option panels and the phase button into line with the
// settings. It needs the menus and the buttons to exist.
void TfrmInputKOLV::AggiornaToolBar() {
    const ImpostazioniKOLV& k = programma_.impostazioni;
    setWindowTitle(Q(" " + suite::Impostazioni().TitoloApplicazione + " - " +
                     suite::TestoNumerato("0339precompressione")));
    const int decimali = k.OpzioniMiscellanea.DecimaliLunghezze;
    // setText emits textChanged when the text differs, so Edit1Change and Edit2Change also run
    // from here and not just when the user types.
    Edit1->setText(Q(suite::FormatoFisso(k.PassoSnap, 7, decimali)));
    Edit2->setText(Q(suite::FormatoFisso(k.DimensioneMirino, 7, decimali)));
    Pannello("Panel4")->setVisible(k.OpzioniMiscellanea.ZoomButtons);
    Pannello("Panel7")->setVisible(k.OpzioniMiscellanea.SnapBox);
    Pannello("Panel8")->setVisible(k.OpzioniMiscellanea.CrossHair);
    // Instants above 4 give the second look of the phase button, the others the first: instant 4
    // gives look 2 and instant 5 gives look 3.
    ImpostaStatoBottone(6, 1, programma_.stato.IstanteVisualizzato > 4 ? 3 : 2);
    // With neither field shown the check box outside the visible area takes the focus. Otherwise
    // the focus moves only if no widget has it, so that a refresh does not pull the cursor away
    // from where the user is typing.
    const bool nessunaOpzione = !k.OpzioniMiscellanea.SnapBox && !k.OpzioniMiscellanea.CrossHair;
    CheckBox0Fittizio->setVisible(nessunaOpzione);
    if (nessunaOpzione) {
        CheckBox0Fittizio->setFocus();
    } else if (!QApplication::focusWidget()) {
        if (k.OpzioniMiscellanea.SnapBox) Edit1->setFocus();
        else Edit2->setFocus();
    }
    Panel1Resize();
}

// Passes the window's facts to the free function, which works on the Barra data, and then asks for
// a repaint. Text widths are measured through the callback, so the free function needs no font of
// its own.
void TfrmInputKOLV::AggiornaBarraStato() {
    const auto& imp = suite::Impostazioni();
    const QFontMetrics metrica = StatusBar1->fontMetrics();
    const QAction* aggiornamento = Voce("Scaricanuovarevisione1");
    kolv::AggiornaBarraStato(StatusBar1->Barra, StatusBar1->width(), Voce("Grafico1")->isEnabled(),
                             aggiornamento && aggiornamento->isVisible(), imp.NomiUnita, imp.UnitaNonUsate,
                             programma_.stato.NomeFileProgetto,
                             [&metrica](const std::string& t) { return metrica.horizontalAdvance(Q(t)); });
    StatusBar1->setToolTip(Q(StatusBar1->Barra.Suggerimento));
    StatusBar1->update();
}

// Gives 0 while idle and 1 to 9 during a calculation. It depends on elapsed time alone, however
// often it is called: after 8.64 s the quotient is 10, 10 % 9 is 1, and frame 2 is shown.
// InizioCalcolo must be set when a calculation starts.
int TfrmInputKOLV::FotogrammaAvanzamento() const {
    if (!programma_.stato.CalcoloInCorso) return 0;
    // One frame every 0.86 s or so (1/100000 of a day).
    const double secondi = std::chrono::duration<double>(std::chrono::steady_clock::now() - InizioCalcolo).count();
    return static_cast<int>(suite::Arrotonda(secondi / 0.864) % 9) + 1;
}

// Compares with the frame that the panel's picture callback stored when it last drew. Until that
// repaint has taken place, further calls simply ask for it again.
void TfrmInputKOLV::MostraAvanzamento() {
    // A repaint of the same picture would only cost time: the engine calls
    // this thousands of times a second.
    if (FotogrammaAvanzamento() != FotogrammaDisegnato) StatusBar1->RidisegnaPannello(8);
}

// OraPassaggioStato does two jobs: an empty value means that the panel is narrow, any other is the
// time the mouse last passed. The first pass widens the panel and starts the timer; later passes
// only renew the time, which puts off the narrowing.
void TfrmInputKOLV::EspandiPannelloCalcolo() {
    if (OraPassaggioStato == std::chrono::steady_clock::time_point{}) {
        OraPassaggioStato = std::chrono::steady_clock::now();
        // Widened a pixel at a time, each step shown at once: a short animation.
        for (int w = StatusBar1->Barra.Larghezze[8] + 1; w <= LarghezzaCalcoloLargo; ++w) {
            // repaint() draws at once, whereas the update() inside AggiornaBarraStato only queues
            // a paint, and the queued ones would merge into a single jump to the final width.
            StatusBar1->Barra.Larghezze[8] = w;
            AggiornaBarraStato();
            StatusBar1->repaint();
        }
        Timer1.start();
    }
    OraPassaggioStato = std::chrono::steady_clock::now();
}

// Narrows the panel once the mouse has stayed away long enough. If the mouse last passed 0.5 s
// after the timer started, the tick at 2 s finds only 1.5 s gone and returns; the one at 4 s finds
// 3.5 s and narrows.
void TfrmInputKOLV::Timer1Timer() {
    if (std::chrono::steady_clock::now() <= OraPassaggioStato + std::chrono::milliseconds(1987)) return;
    for (int w = StatusBar1->Barra.Larghezze[8] - 1; w >= LarghezzaCalcoloStretto; --w) {
        StatusBar1->Barra.Larghezze[8] = w;
        AggiornaBarraStato();
        StatusBar1->repaint();
    }
    // The empty time marks the panel as narrow again. Without it the next pass of the mouse would
    // only renew the time and never widen.
    OraPassaggioStato = {};
    Timer1.stop();
}

// Panels 1 to 6 open the units dialog at the page of the same number, which has to be set before
// the dialog opens. While the first menu is disabled the units cannot be changed, and a beep says
// so.
void TfrmInputKOLV::StatusBar1MouseDown(int x) {
    const int k = PannelloInPosizione(StatusBar1->Barra, x);
    if (k >= 1 && k <= 6) {
        if (!Voce("Grafico1")->isEnabled()) {
            suite::Bip();
            return;
        }
        suite::Impostazioni().PaginaUnita = k;
        ApriUnita();
    } else if (k == 7) {
        Scaricanuovarevisione1Click();
    }
    // The spot just past panel 7 is the help command, which does nothing.
}

// Widens the calculation panel when the mouse reaches it and picks the hint for the panel under
// the mouse.
void TfrmInputKOLV::StatusBar1MouseMove(int x) {
    const BarraStatoKOLV& b = StatusBar1->Barra;
    int fine7 = 0;
    // Adds the widths of panels 0 to 7, which gives the left edge of panel 8, the one that widens.
    for (int k = 0; k <= 7; ++k) fine7 += b.Larghezze[k];
    if (x >= fine7) EspandiPannelloCalcolo();
    // Looked up after the widening on purpose: b refers to the live data, so the position is
    // judged with the widths now on screen.
    const int k = PannelloInPosizione(b, x);
    if (k == 0) StatusBar1->setToolTip(Q(b.FileCompagno));
    else if (k >= 1 && k <= 6) StatusBar1->setToolTip(QString());
    else if (k == 7) StatusBar1->setToolTip(Q(suite::TogliAcceleratore(Voce("Scaricanuovarevisione1")->text().toStdString())));
    else if (k == 8) StatusBar1->setToolTip(Q(suite::TogliAcceleratore(Voce("Guida1")->text().toStdString())));
}

// Replaces the whole list. An empty list hides the panel; otherwise a beep draws attention and the
// height is fitted to the number of messages. The views are arranged again in both cases, because
// the panel takes its height from theirs.
void TfrmInputKOLV::MostraMessaggi(const std::vector<std::string>& messaggi) {
    ListBox1->clear();
    for (const std::string& m : messaggi) ListBox1->addItem(Q(m));
    Label1->setText(QString::number(messaggi.size()) + " " + Q(suite::TestoNumerato("0991messaggi")));
    if (messaggi.empty()) {
        Panel10->hide();
    } else {
        suite::Bip();
        // sizeHintForRow can give a value that is not positive, in which case the font's height is
        // used for a row.
        const int riga = ListBox1->sizeHintForRow(0) > 0 ? ListBox1->sizeHintForRow(0) : ListBox1->fontMetrics().height();
        Panel10->setFixedHeight(AltezzaPannelloMessaggi(static_cast<int>(messaggi.size()), riga));
        Panel10->show();
    }
    DisponiPannelli();
}

// The calculation is reached through a hook. Without one, the pending request is cleared and the
// messages are emptied, so nothing old is left on show.
void TfrmInputKOLV::AggiornaCalcolo() {
    if (AggiornaCalcoloSeam) {
        AggiornaCalcoloSeam();
    } else {
        programma_.stato.VerificaRichiesta = false;
        MostraMessaggi({});
    }
}

// Numbers other than 1 to 3 are ignored.
void TfrmInputKOLV::RidisegnaPaintBox(int vista) {
    if (vista == 1) PaintBox1->invalidate();
    else if (vista == 2) PaintBox2->invalidate();
    else if (vista == 3) PaintBox3->invalidate();
}

// Composes the sections asked for, whether or not their views can be seen, and clears the matching
// flags. The results go into visteSezione_, the object that the unit converter set in the
// constructor also rescales.
void TfrmInputKOLV::ComponiVisteSezione(bool longitudinale, bool trasversale) {
    const ProgettoKOLV& p = programma_.progetto;
    if (longitudinale) {
        PoligoniGlobali(p, p.PosizioneSezioneLongitudinale, visteSezione_->Contorni, LatiVisibiliPoligono);
        contorniDaComporre_ = false;
    }
    if (trasversale) {
        ComponiSezioneCorrente(programma_, programma_.stato.IstanteVisualizzato, p.AscissaSezioneTrasversale,
                               visteSezione_->Sezione);
        sezioneDaComporre_ = false;
    }
}

// The choice between composing now and later. A view that is shown is composed at once; a hidden
// one is only flagged, and ComponiVisteRiapparse does the work when DisponiPannelli brings it
// back.
void TfrmInputKOLV::ComponiVisteMostrate(bool longitudinale, bool trasversale) {
    // Composing costs a hidden view its time for nothing; it is remembered
    // instead, or the view would show the beam as it was once shown again.
    if (longitudinale && !PaintBox1->isVisible()) contorniDaComporre_ = true;
    if (trasversale && !PaintBox2->isVisible()) sezioneDaComporre_ = true;
    ComponiVisteSezione(longitudinale && PaintBox1->isVisible(), trasversale && PaintBox2->isVisible());
}

// The usual path after a change of data; the flags say which views it concerns. The static scheme
// is invalidated after the calculation, so its repaint is asked for when the new results are
// there. The host is notified last, and on each call, even if no view was concerned.
void TfrmInputKOLV::AggiornaGraficiInput(bool longitudinale, bool trasversale, bool schema, bool ricalcolo) {
    ComponiVisteMostrate(longitudinale, trasversale);
    if (longitudinale && PaintBox1->isVisible()) PaintBox1->invalidate();
    if (trasversale && PaintBox2->isVisible()) PaintBox2->invalidate();
    if (ricalcolo) AggiornaCalcolo();
    if (schema && PaintBox3->isVisible()) PaintBox3->invalidate();
    NotificaModificaHost(programma_, servizi_);
}

// A window can be shown many times, for example after a linked host's close request has hidden it.
// FormShow must run just once, or it would reset position and zoom at each return.
void TfrmInputKOLV::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!mostrata_) {
        mostrata_ = true;
        FormShow();
    }
}

// Finishes the start-up that needs a visible window. The zoom comes last because it depends on the
// pane sizes, which depend on the restored position, on the rows of the tool bar and on
// DisponiPannelli.
void TfrmInputKOLV::FormShow() {
    ImpostazioniKOLV& k = programma_.impostazioni;
    ApplicaPosizione(*this, k.PosizioneFinestre[WindowMain]);
    PosizionaDettagli();
    PosizionaAnteprima();
    AggiornaCalcolo();
    // Calls the composing step directly, so both sections exist from the start even if one of the
    // views is hidden.
    ComponiVisteSezione(true, true);
    // Models read from a project keep their structural elements; the others get
    // the default chains.
    ModelliTelaioKOLV& modelli = programma_.modelli;
    // No spans means that no structural elements were read for this model. Testing each model on
    // its own keeps those that came with the project.
    if (modelli.ModelloFase2.NCampate == 0) ElementiStrutturaliFase2(programma_);
    // The count comes from project data, so it is limited to the range the arrays can hold. Models
    // are numbered from 1, and a count of 0 or less skips the loop.
    for (int a = 1; a <= std::clamp(programma_.progetto.NPref, 0, MaxPref); ++a) {
        if (modelli.ModelliFase1T0[a].NCampate == 0) ElementiStrutturaliFase1(programma_, a);
        if (modelli.ModelliGettoSoletta[a].NCampate == 0) ElementiStrutturaliGetto(programma_, a);
    }
    // AggiornaToolBar follows AbilitaMenu because both set the visibility of panels, and for the
    // zoom, snap and cross-hair panels the user's options are to have the last word.
    AbilitaMenu(true);
    AggiornaToolBar();
    AggiornaBarraStato();
    DisponiPannelli();
    ZoomEstensioneViste();
}

// Drawn at the first use and then kept, so start-up does not pay for it. The reference points into
// the window and is valid only as long as the window is.
const QCursor& TfrmInputKOLV::Cursore1() {
    if (!cursore1_) cursore1_ = CursoreMano();
    return *cursore1_;
}

const QCursor& TfrmInputKOLV::Cursore2() {
    if (!cursore2_) cursore2_ = CursorePugno();
    return *cursore2_;
}

void TfrmInputKOLV::PosizionaDettagli() {
    if (frmParaGeoKOLV) ApplicaPosizione(*frmParaGeoKOLV, programma_.impostazioni.PosizioneFinestre[WindowDetails]);
}

// Does nothing while the preview window does not exist.
void TfrmInputKOLV::PosizionaAnteprima() {
    if (!frmBozza) return;
    const ImpostazioniKOLV& k = programma_.impostazioni;
    ApplicaPosizione(*frmBozza, k.PosizioneFinestre[WindowPreview]);
    // A hidden chapter pane keeps the width to restore in the tag.
    if (k.LarghezzaIndiceAnteprima <= 0) {
        // The sign holds the hidden state: a stored -180 means that the pane is closed and was 180
        // wide. It gets width 0 and the tag gets 180; if it is still closed at the end, FormClose
        // stores -180 again.
        frmBozza->SetPanelWidth(0);
        frmBozza->Tag = -k.LarghezzaIndiceAnteprima;
    } else {
        frmBozza->SetPanelWidth(k.LarghezzaIndiceAnteprima);
    }
}

// The hook works on the active view, so that value is moved through 1, 2 and 3 and then restored.
// Without the hook the views keep their windows.
void TfrmInputKOLV::ZoomEstensioneViste() {
    if (!ZoomEstensioneSeam) return;
    // Each view in turn is made the active one; the active view is restored.
    const int attiva = programma_.stato.VistaAttiva;
    for (int v = 1; v <= 3; ++v) {
        programma_.stato.VistaAttiva = v;
        ZoomEstensioneSeam();
    }
    programma_.stato.VistaAttiva = attiva;
}

// Two ways of closing. With a host the window is hidden at once, and the close goes through only
// if ChiusuraConsentita is set; the question about unsaved data is not put. On its own the program
// asks that question, and a refusal cancels the close. Settings are written before FineProgramma
// runs.
void TfrmInputKOLV::closeEvent(QCloseEvent* event) {
    if (programma_.stato.ModoCollegato) {
        // While a host drives the program the close box only hides it.
        if (ChiudiFinestreUscita) ChiudiFinestreUscita();
        hide();
        // Only the host's close commands and the detach allow the close.
        if (!programma_.stato.ChiusuraConsentita) {
            event->ignore();
            return;
        }
    } else if (!suite::ConfermaDatiNonSalvati(programma_.stato.DatiSalvati)) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
    if (FineProgramma) FineProgramma();
}

// Copies the window positions into the settings and writes them. Windows that were never made keep
// the positions stored before, and the positions must be read while the windows still exist.
void TfrmInputKOLV::FormClose() {
    ImpostazioniKOLV& k = programma_.impostazioni;
    k.PosizioneFinestre[WindowMain] = LeggiPosizione(*this);
    if (frmParaGeoKOLV) k.PosizioneFinestre[WindowDetails] = LeggiPosizione(*frmParaGeoKOLV);
    if (frmBozza) {
        k.PosizioneFinestre[WindowPreview] = LeggiPosizione(*frmBozza);
        // The counterpart of PosizionaAnteprima: an open pane stores its width as a positive
        // number, a closed one the negative of the width kept in the tag.
        k.LarghezzaIndiceAnteprima = frmBozza->PanelWidth() > 0 ? frmBozza->PanelWidth() : -frmBozza->Tag;
    }
    ScriviImpostazioniKOLV(programma_);
}

}  // namespace kolv
