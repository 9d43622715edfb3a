/*
 * Edits an archive of steel sections, arranged as groups, types and sections, through a tree, tabs
 * of fields and grids, and two drawings. Selecting a section fills the controls, which are then
 * read back into a working section at index 0,0,0 that the drawings use. Typing refreshes this
 * working copy and disables the tree until the edit is registered or cancelled. ControlliAttivi
 * silences the shared change handler while the program fills controls. Lengths in memory are in
 * the current unit and return to the file's units only while saving. An outside checker can edit
 * the outline through exchange files.
 */
#include "zurivov/gui/InputZURIVOV.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QProcess>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QThread>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "foundation/Unita.h"
#include "foundation/gui/GeneralProcGriglia.h"
#include "foundation/gui/DalPrimoCarattere.h"
#include "foundation/gui/GraphView.h"
#include "foundation/gui/GuardedCommand.h"
#include "foundation/gui/Info.h"
#include "foundation/gui/PaginaWeb.h"
#include "foundation/gui/PostoFinestra.h"
#include "foundation/gui/TestoQt.h"
#include "foundation/gui/TraduzioniQt.h"
#include "foundation/gui/Unita.h"
#include "platform/Cartelle.h"
#include "platform/gui/Processi.h"
#include "platform/gui/WindowMessages.h"
#include "zurivov/ZURIVOVDisegno.h"
#include "zurivov/ZURIVOVModulo.h"

#ifndef ZURIVOV_WEB_HOST
// Must be a string literal: it is joined to the neighbouring literals at compile time, in the menu
// caption and in the page address.
#define ZURIVOV_WEB_HOST "www.example.com"
#endif

namespace zurivov {
namespace {

using suite::T;
using suite::Q;
std::string S(const QString& s) { return s.toStdString(); }
std::string Virgolette(const QString& s) { return "\"" + S(s) + "\""; }

// Blocks the change handlers while the program fills the controls.
class ControlliSpenti {
public:
    // Keeps the earlier value instead of assuming true, so scopes can nest. TreeView1Selezione
    // opens one and calls CaricaDatiNeiControlli, which opens another: the inner destructor puts
    // back false, and only the outer one turns the handlers on again.
    explicit ControlliSpenti(bool& flag) : flag_(flag), prima_(flag) { flag_ = false; }
    ~ControlliSpenti() { flag_ = prima_; }

private:
    bool& flag_;
    bool prima_;
};

// Row height in pixels. The grids use it for their rows and for the amount they grow or shrink, so
// both have to come from this one value.
constexpr int AltezzaRiga = 23;

// Grows or shrinks a grid in four steps of a quarter, so the eye follows the
// new row coming in or the old one going.
void CambiaDimensione(QWidget& griglia, int dw, int dh) {
    // Each step is worked out from the starting size, so integer rounding does not add up: with dh
    // = 23 the added heights are 5, 11, 17 and 23.
    const QSize da = griglia.size();
    for (int k = 1; k <= 4; ++k) {
        griglia.setFixedSize(da.width() + dw * k / 4, da.height() + dh * k / 4);
        // The final size is left to the normal repaint. A hidden grid still passes through the
        // four sizes, but without the repaint and the pause.
        if (k == 4 || !griglia.isVisible()) continue;
        griglia.repaint();
        QThread::msleep(8);
    }
}

// The place of an input grid: the grid grows a row at a time as items are
// inserted, up to the rows it shows before it scrolls; its place keeps that
// room from the start (DimensionaGrigliaInput sizes it), so the buttons below
// the grid stay where they are.
QWidget* PostoGriglia(QWidget* padre, suite::StringGrid* griglia) {
    auto* posto = new QWidget(padre);
    // The grid must sit directly in this layout: DimensionaGrigliaInput looks it up in its
    // parent's layout before it reserves the room.
    auto* l = new QVBoxLayout(posto);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(griglia, 0, Qt::AlignLeft | Qt::AlignTop);
    l->addStretch(1);
    return posto;
}

// The pictures of a marked and an unmarked cell of the dimension grid.
QPixmap ImmagineMarca(bool marcata) { return suite::ImmagineSpunta(marcata); }

}  // namespace

TfrmInputZURIVOV::~TfrmInputZURIVOV() = default;

// Creates the handle and its deferred paint on the first call and returns the same handle
// afterwards. The paint signal leads to FormPaint, which collects the checker's answer.
platform::WindowHandle& TfrmInputZURIVOV::Handle() {
    if (!handle_) {
        handle_ = std::make_unique<platform::WindowHandle>(this);
        // The answer is taken on the checker's paint message, once this window shows.
        paint_ = new platform::DeferredPaint(handle_.get(), this);
        connect(paint_, &platform::DeferredPaint::paint, this, [this] { FormPaint(); });
    }
    return *handle_;
}

// Sets the replaceable callbacks first, then builds the controls, the menus and the contents.
// FormCreate must come last, because it writes captions on the controls and on the save item and
// fills the tree.
TfrmInputZURIVOV::TfrmInputZURIVOV(ProgrammaZurivov& p, QWidget* parent) : QMainWindow(parent), programma(p) {
    ProgrammaModulo = platform::PercorsoInstallazione("dorvan");
    // The checker is started detached, so it lives on if this window closes. Its process id comes
    // back through pid, and ModuloLibero uses it later to tell a running checker from one that has
    // ended.
    AvviaModulo = [this](const QStringList& argomenti, qint64& pid) {
        return QProcess::startDetached(Q(ProgrammaModulo), argomenti, QDir::currentPath(), &pid);
    };
    ApriIndirizzo = suite::ApriIndirizzoDesktop;
    ScegliFileUnione = [this] {
        QFileDialog dialogo(this);
        dialogo.setNameFilter(T("0148File di aggiornamento.") + QStringLiteral(" (*.ACC *.acc)"));
        dialogo.setDefaultSuffix(QStringLiteral("ACC"));
        dialogo.setFileMode(QFileDialog::ExistingFile);
        // An empty string stands for a cancelled dialog, which Importafile1Click tests before it
        // merges anything.
        return dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty() ? dialogo.selectedFiles()[0]
                                                                                         : QString();
    };
    CreaControlli();
    CreaMenu();
    FormCreate();
}

// ------------------------------------------------------------------ building

void TfrmInputZURIVOV::CreaControlli() {
    auto* centro = new QWidget(this);
    auto* riga = new QHBoxLayout(centro);

    // Left: the tree and the counts.
    auto* sinistra = new QVBoxLayout;
    TreeView1 = new QTreeWidget(centro);
    TreeView1->setHeaderHidden(true);
    TreeView1->setMouseTracking(true);  // hot track
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView1->setContextMenuPolicy(Qt::CustomContextMenu);
    TreeView1->setMinimumWidth(220);
    sinistra->addWidget(TreeView1, 1);
    GroupBox3 = new QGroupBox(centro);
    auto* conti = new QVBoxLayout(GroupBox3);
    Label16 = new QLabel(GroupBox3);
    Label17 = new QLabel(GroupBox3);
    Label18 = new QLabel(GroupBox3);
    for (QLabel* l : {Label16, Label17, Label18}) conti->addWidget(l);
    sinistra->addWidget(GroupBox3);
    riga->addLayout(sinistra);

    // Right: the name, the two buttons, the drawing and the tabs.
    auto* destra = new QVBoxLayout;
    auto* nome = new QHBoxLayout;
    Label15 = new QLabel(centro);
    Edit15 = new QLineEdit(centro);
    QFont narrow("Arial Narrow", 16);
    narrow.setBold(true);
    Edit15->setFont(narrow);
    QPalette navy = Edit15->palette();
    navy.setColor(QPalette::Text, QColor(0, 0, 128));
    Edit15->setPalette(navy);
    Button6 = new QPushButton(centro);
    Button10 = new QPushButton(centro);
    nome->addWidget(Label15);
    nome->addWidget(Edit15, 1);
    nome->addWidget(Button6);
    nome->addWidget(Button10);
    destra->addLayout(nome);

    Panel1 = new QWidget(centro);
    auto* pannello = new QVBoxLayout(Panel1);
    pannello->setContentsMargins(0, 0, 0, 0);
    PaintBox1 = new suite::GraphView(Panel1);
    PaintBox1->setMinimumHeight(160);
    pannello->addWidget(PaintBox1);
    destra->addWidget(Panel1, 1);

    PageControl1 = new QTabWidget(centro);
    // Puts a caption in column c and its edit in column c + 1, and hands the edit back through the
    // reference. The optional pointer also hands back the caption, for labels whose text or
    // enabled state changes later.
    auto linea = [](QWidget* padre, QLineEdit*& edit, const QString& etichetta, QGridLayout* g, int r, int c,
                    QLabel** label = nullptr) {
        auto* l = new QLabel(etichetta, padre);
        edit = new QLineEdit(padre);
        edit->setMaximumWidth(140);
        suite::CampoDalPrimoCarattere(*edit);
        g->addWidget(l, r, c);
        g->addWidget(edit, r, c + 1);
        if (label) *label = l;
    };

    // Geometry tab.
    auto* geometria = new QWidget;
    auto* gGeom = new QHBoxLayout(geometria);
    auto* colonnaVertici = new QVBoxLayout;
    StringGrid1 = new suite::StringGrid(geometria);
    colonnaVertici->addWidget(PostoGriglia(geometria, StringGrid1));
    auto* pulsantiVertici = new QHBoxLayout;
    Button1 = new QPushButton(geometria);
    Button2 = new QPushButton(geometria);
    pulsantiVertici->addWidget(Button1);
    pulsantiVertici->addWidget(Button2);
    colonnaVertici->addLayout(pulsantiVertici);
    Button5 = new QPushButton(geometria);
    colonnaVertici->addWidget(Button5);
    colonnaVertici->addStretch();
    gGeom->addLayout(colonnaVertici);
    auto* parametri = new QGroupBox(T("0059Parametri di calcolo"), geometria);
    auto* gPar = new QGridLayout(parametri);
    linea(parametri, Edit2, QStringLiteral("X ") + T("0060baricentro"), gPar, 0, 0);
    linea(parametri, Edit3, QStringLiteral("Y ") + T("0060baricentro"), gPar, 1, 0);
    linea(parametri, Edit4, T("0061Area"), gPar, 2, 0);
    linea(parametri, Edit5, QStringLiteral("Jx"), gPar, 3, 0);
    linea(parametri, Edit6, QStringLiteral("Jy"), gPar, 4, 0);
    linea(parametri, Edit7, QStringLiteral("Jt"), gPar, 5, 0);
    Button7 = new QPushButton(parametri);
    gPar->addWidget(Button7, 6, 0, 1, 2);
    Label19 = new QLabel(parametri);
    gPar->addWidget(Label19, 7, 0, 1, 2);
    gPar->setRowStretch(8, 1);
    gGeom->addWidget(parametri);
    gGeom->addStretch();
    PageControl1->addTab(geometria, T("0056Geometria"));

    // Check-parameter tab.
    auto* verifica = new QWidget;
    auto* gVer = new QHBoxLayout(verifica);
    auto* campi = new QGridLayout;
    campi->addWidget(new QLabel(T("0064Tabella coefficienti Omega"), verifica), 0, 0);
    ComboBox1 = new QComboBox(verifica);
    // The position in this list is what ElementoOmega holds, A being 0 and D being 3, so
    // reordering the items would change the meaning of stored sections.
    ComboBox1->addItems({"A", "B", "C", "D"});
    campi->addWidget(ComboBox1, 0, 1);
    linea(verifica, Edit8, T("0065Coeff. adattamento plastico"), campi, 1, 0);
    linea(verifica, Edit9, T("0066Aeff/Anominale (trazione)"), campi, 2, 0);
    linea(verifica, Edit10, T("0067J minimo"), campi, 3, 0);
    RadioButton1 = new QRadioButton(T("0068Torsione: sezione aperta"), verifica);
    RadioButton2 = new QRadioButton(T("0069Torsione: sezione chiusa"), verifica);
    campi->addWidget(RadioButton1, 4, 0, 1, 2);
    campi->addWidget(RadioButton2, 5, 0, 1, 2);
    campi->setRowStretch(6, 1);
    gVer->addLayout(campi);
    auto* colonnaPunti = new QVBoxLayout;
    StringGrid2 = new suite::StringGrid(verifica);
    colonnaPunti->addWidget(PostoGriglia(verifica, StringGrid2));
    auto* pulsantiPunti = new QHBoxLayout;
    Button3 = new QPushButton(verifica);
    Button4 = new QPushButton(verifica);
    pulsantiPunti->addWidget(Button3);
    pulsantiPunti->addWidget(Button4);
    colonnaPunti->addLayout(pulsantiPunti);
    colonnaPunti->addStretch();
    gVer->addLayout(colonnaPunti);
    gVer->addStretch();
    PageControl1->addTab(verifica, T("0063Param. CNR 10011"));

    // Sheet-pile tab. The radio buttons of the couplings are grouped apart
    // from the torsion pair.
    auto* palancole = new QWidget;
    auto* gPal = new QHBoxLayout(palancole);
    auto* accostamento = new QGroupBox(T("0073Parametri per accostamento sezioni (palancola)"), palancole);
    auto* gAcc = new QGridLayout(accostamento);
    linea(accostamento, Edit11, QString(), gAcc, 0, 0, &Label11);
    linea(accostamento, Edit12, QString(), gAcc, 1, 0, &Label12);
    linea(accostamento, Edit13, T("0076Y baricentro parete"), gAcc, 2, 0);
    linea(accostamento, Edit14, T("0077passo X"), gAcc, 3, 0);
    RadioButton3 = new QRadioButton(QStringLiteral("1"), accostamento);
    RadioButton4 = new QRadioButton(QStringLiteral("2"), accostamento);
    RadioButton5 = new QRadioButton(QStringLiteral("3"), accostamento);
    gAcc->addWidget(RadioButton3, 4, 0);
    gAcc->addWidget(RadioButton4, 4, 1);
    gAcc->addWidget(RadioButton5, 4, 2);
    linea(accostamento, Edit17, QString::fromUtf8("\u0394"), gAcc, 5, 0, &Label17Delta);
    linea(accostamento, Edit18, QString::fromUtf8("\u03a3"), gAcc, 6, 0, &Label18Sigma);
    gAcc->setRowStretch(7, 1);
    gPal->addWidget(accostamento);
    PaintBox2 = new suite::GraphView(palancole);
    PaintBox2->setMinimumSize(200, 150);
    gPal->addWidget(PaintBox2, 1);
    PageControl1->addTab(palancole, T("0072Param. palancole"));

    // Dimension tab.
    auto* quote = new QWidget;
    auto* gQuo = new QVBoxLayout(quote);
    StringGrid3 = new suite::StringGrid(quote);
    gQuo->addWidget(PostoGriglia(quote, StringGrid3));
    auto* pulsantiQuote = new QHBoxLayout;
    Button8 = new QPushButton(quote);
    Button9 = new QPushButton(quote);
    pulsantiQuote->addWidget(Button8);
    pulsantiQuote->addWidget(Button9);
    pulsantiQuote->addStretch();
    gQuo->addLayout(pulsantiQuote);
    gQuo->addStretch();
    PageControl1->addTab(quote, T("0078Quotature"));
    destra->addWidget(PageControl1);
    riga->addLayout(destra, 1);
    setCentralWidget(centro);

    // Every edit, the combo box and every radio button share one handler.
    for (QLineEdit* e : {Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12, Edit13,
                         Edit14, Edit15, Edit17, Edit18})
        connect(e, &QLineEdit::textChanged, this, [this] { Edit15Change(); });
    // This signal, like textChanged above, also comes when the program sets the value, so the
    // controls have to be filled with ControlliAttivi off.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { Edit15Change(); });
    // Unlike textChanged, clicked does not come from setChecked, so filling the buttons from a
    // section does not reach the handler.
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5})
        connect(r, &QRadioButton::clicked, this, [this] { Edit15Change(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(Button10, &QPushButton::clicked, this, [this] { Button10Click(); });
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    // The 7 is the number of rows shown below the header before the grid scrolls, the same as in
    // the DimensionaGrigliaInput calls. The last argument is the largest number of items the grid
    // accepts.
    connect(Button1, &QPushButton::clicked, this, [this] { InserisciRigaInput(*StringGrid1, 7, MaxVertici); });
    connect(Button2, &QPushButton::clicked, this, [this] { CancellaRigaInput(*StringGrid1); });
    connect(Button3, &QPushButton::clicked, this, [this] { InserisciRigaInput(*StringGrid2, 7, MaxPuntiVerifica); });
    connect(Button4, &QPushButton::clicked, this, [this] { CancellaRigaInput(*StringGrid2); });
    connect(Button8, &QPushButton::clicked, this, [this] { InserisciRigaInput(*StringGrid3, 7, MaxQuotature); });
    connect(Button9, &QPushButton::clicked, this, [this] { CancellaRigaInput(*StringGrid3); });
    // Comes for changes made by the program as well as by the user. The methods that rebuild the
    // tree or insert nodes therefore block the tree's signals while they work.
    connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this] { TreeView1Change(); });
    // The surface names tie the views to the graph registrations below, so the strings must stay
    // the same in both places.
    devices_.addSurface("PaintBox1", PaintBox1);
    devices_.addSurface("PaintBox2", PaintBox2);
    // The lambda reads finestraSezione_ each time it is called, so it follows the later changes of
    // the member and not the value it had at registration.
    grafB_.RegistraGrafico({GraficoSezione, suite::GraphDevice::Screen, "PaintBox1",
                            [this] { return finestraSezione_; }, 0.8, {}, false});
    grafB_.RegistraGrafico({GraficoPalancole, suite::GraphDevice::Screen, "PaintBox2",
                            [this] { return finestraPalancole_; }, 0.5, {}, false});
    connect(PaintBox1, &suite::GraphView::paintRequested, this, [this] { PaintBox1Paint(); });
    connect(PaintBox2, &suite::GraphView::paintRequested, this, [this] { PaintBox2Paint(); });
    // For a scrolling view Qt gives the point in viewport coordinates, so it must be mapped
    // through viewport() and not through the tree itself, or the menu would open off the click by
    // the frame.
    connect(TreeView1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& punto) { PopupMenu1->popup(TreeView1->viewport()->mapToGlobal(punto)); });
}

void TfrmInputZURIVOV::CreaMenu() {
    File1 = menuBar()->addMenu(T("0081&File"));
    // Left without a caption until FormCreate, which knows the path of the archive that the
    // caption shows.
    Salva1 = File1->addAction(QString());
    suite::ConnectCommand(Salva1, this, [this] { Salva1Click(); });
    Importafile1 = File1->addAction(T("0083&Merge file") + QStringLiteral(" ..."));
    suite::ConnectCommand(Importafile1, this, [this] { Importafile1Click(); });
    File1->addSeparator();
    Sitoweb1 = File1->addAction(T("0085&Sito web") + QStringLiteral(" " ZURIVOV_WEB_HOST " ..."));
    suite::ConnectCommand(Sitoweb1, this, [this] { ApriPagina("/vux2kusr.htm"); });
    Scaricanuovarevisione1 = File1->addAction(T("0087&Scarica nuova revisione") + QStringLiteral(" ..."));
    suite::ConnectCommand(Scaricanuovarevisione1, this, [this] { ApriPagina("/sito_nuovo/download.php"); });
    Scaricanuovarevisione1->setVisible(false);
    Cercaaggiornamentiallavvio1 = File1->addAction(T("0086&Cerca aggiornamenti all' avvio"));
    Cercaaggiornamentiallavvio1->setCheckable(true);
    Cercaaggiornamentiallavvio1->setVisible(false);
    suite::ConnectCommand(Cercaaggiornamentiallavvio1, this, [this] { Cercaaggiornamentiallavvio1Click(); });
    File1->addSeparator();
    UscireQuit1 = File1->addAction(T("0089Esci senza registrare (&Quit)"));
    // Closing goes through closeEvent, so leaving from this item still asks about changes not
    // saved to the file.
    suite::ConnectCommand(UscireQuit1, this, [this] { close(); });
    connect(File1, &QMenu::aboutToShow, this, [this] { File1Click(); });

    Edit1 = menuBar()->addMenu(T("0090&Modifica lista"));
    PopupMenu1 = new QMenu(this);
    // One table row for each list command. It holds the address of the member pointer, and not the
    // pointer itself, because the action is only created in the loop below and has to be stored
    // back into the member.
    struct Voce {
        QAction** azione;
        const char* testo;
        std::function<void()> fai;
    };
    // The insert commands pass the current position, so the new entry goes before the selected
    // one; the add commands pass the count plus one. With three groups, adding gives position 4.
    // The positions are worked out inside the lambdas, at the moment of the click, because
    // selection and counts change after the menu is built.
    const Voce voci[] = {
        {&Inseriscigruppo1, "0091Inserisci &gruppo", [this] { NuovoGruppo(programma.GruppoCorrente, false); }},
        {&Aggiungigruppo1, "0092Aggiungi g&ruppo",
         [this] { NuovoGruppo(programma.archivio.NGruppi() + 1, true); }},
        {&Inseriscitipo1, "0093Inserisci &tipo", [this] { NuovoTipo(programma.TipoCorrente, false); }},
        {&Aggiungitipo1, "0094Aggiungi t&ipo",
         [this] {
             const ArchivioZurivov& a = programma.archivio;
             if (!a.Contiene(programma.GruppoCorrente)) return;
             NuovoTipo(a.Gruppi[static_cast<std::size_t>(programma.GruppoCorrente)].NTipi() + 1, true);
         }},
        {&Inseriscisezione1, "0095Inserisci &sezione", [this] { NuovaSezione(programma.SezioneCorrente, false); }},
        {&Aggiungisezione1, "0096Aggiungi s&ezione",
         [this] {
             const ArchivioZurivov& a = programma.archivio;
             const int g = programma.GruppoCorrente, t = programma.TipoCorrente;
             // The selection code passes 0 to Contiene for the levels that are not selected, so a
             // missing type has to be ruled out separately before it is used as an index.
             if (t < 1 || !a.Contiene(g, t)) return;
             NuovaSezione(a.Gruppi[static_cast<std::size_t>(g)].Tipi[static_cast<std::size_t>(t)].NZurivov() + 1, true);
         }},
        {&Cancellagruppo1, "0097Cancella &gruppo", [this] { CancellaNodo(); }},
        {&Cancellatipo1, "0098Cancella &tipo", [this] { CancellaNodo(); }},
        {&Cancellasezione1, "0099Cancella &sezione", [this] { CancellaNodo(); }},
    };
    for (const Voce& v : voci) {
        *v.azione = Edit1->addAction(T(v.testo));
        suite::ConnectCommand(*v.azione, this, v.fai);
        // The pop-up item carries its twin's caption and action.
        PopupMenu1->addAction(*v.azione);
        // A separator after each add command splits the menu into groups, types, sections and
        // deletions.
        if (v.azione == &Aggiungigruppo1 || v.azione == &Aggiungitipo1 || v.azione == &Aggiungisezione1) {
            Edit1->addSeparator();
            PopupMenu1->addSeparator();
        }
    }
    // Both menus show the same actions, so each refreshes their enabled state just before it
    // opens.
    connect(Edit1, &QMenu::aboutToShow, this, [this] { Edit1Click(); });
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { Edit1Click(); });

    Unitdimisura1 = menuBar()->addAction(T("0084&Unità di misura"));
    Unitdimisura1->setShortcut(QKeySequence(Qt::Key_F7));
    addAction(Unitdimisura1);
    suite::ConnectCommand(Unitdimisura1, this, [this] { Unitdimisura1Click(); });
    Info1 = menuBar()->addAction(T("0088&Info") + QStringLiteral(" ..."));
    suite::ConnectCommand(Info1, this, [this] { Info1Click(); });
    // Each item known by its name, whatever its caption says (the file's name).
    const std::pair<QAction*, const char*> nomi[] = {
        {Salva1, "Salva1"}, {Importafile1, "Importafile1"}, {Sitoweb1, "Sitoweb1"},
        {Scaricanuovarevisione1, "Scaricanuovarevisione1"}, {Cercaaggiornamentiallavvio1, "Cercaaggiornamentiallavvio1"},
        {UscireQuit1, "UscireQuit1"}, {Inseriscigruppo1, "Inseriscigruppo1"}, {Aggiungigruppo1, "Aggiungigruppo1"},
        {Inseriscitipo1, "Inseriscitipo1"}, {Aggiungitipo1, "Aggiungitipo1"}, {Inseriscisezione1, "Inseriscisezione1"},
        {Aggiungisezione1, "Aggiungisezione1"}, {Cancellagruppo1, "Cancellagruppo1"}, {Cancellatipo1, "Cancellatipo1"},
        {Cancellasezione1, "Cancellasezione1"}, {Unitdimisura1, "Unitdimisura1"}, {Info1, "Info1"}};
    for (const auto& [azione, nome] : nomi) azione->setObjectName(QString::fromLatin1(nome));
}

void TfrmInputZURIVOV::ImpostaGriglie() {
    // In the three grids row 0 and column 0 are the headers, so Qt's own row and column numbers
    // are one less than the grid's. The last row is a spare, empty one: n items make RowCount()
    // equal to n + 2.
    QFont arial("Arial", 8);
    struct Griglia {
        suite::StringGrid* g;
        std::vector<int> larghezze;
        QStringList titoli;
    };
    const Griglia griglie[] = {
        {StringGrid1, {40, 70, 70}, {T("0100vertice"), T("0101coordinata X"), T("0102coordinata Y")}},
        {StringGrid2, {40, 70, 70}, {T("0103punto"), T("0104Quota Y"), T("0105CtPV")}},
        {StringGrid3,
         {60, 60, 60, 51, 51, 51, 100},
         {T("0106quota"), T("0107vertice 1"), T("0108vertice 2"), "X", "Y", "=", T("0109Distanza")}},
    };
    for (const Griglia& d : griglie) {
        suite::StringGrid& g = *d.g;
        g.setFont(arial);
        g.SetColCount(static_cast<int>(d.larghezze.size()));
        // The header and the spare row only, which is a grid with no items.
        g.SetRowCount(2);
        g.verticalHeader()->setDefaultSectionSize(AltezzaRiga);
        for (int c = 0; c < g.ColCount(); ++c) g.SetColWidth(c, d.larghezze[static_cast<std::size_t>(c)]);
        suite::ImpostaIntestazioneGriglia(d.titoli, g, arial);
        g.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // g is bound to the grid itself and not to the loop variable, so the lambdas that capture
        // it stay valid after the loop, as long as the grid exists.
        g.OnKeyDown = [this, &g](int& key, Qt::KeyboardModifiers shift) { TastoInput(g, key, shift); };
        g.OnDrawCell = [this, &g](QPainter& painter, const QRect& rect, int col, int row) {
            // The spare row is painted grey, to show that it holds no item. The cells painted in
            // this handler return true, the others false.
            if (row == g.RowCount() - 1) {
                suite::CellaGrigia(painter, rect, g);
                return true;
            }
            if (&g == StringGrid3 && col >= 3 && col <= 5) {
                painter.fillRect(rect, Qt::white);
                static const QPixmap si = ImmagineMarca(true), no = ImmagineMarca(false);
                // A single blank is the mark: a cell holding " " is chosen, an empty one is not.
                // ClickMarca writes the same two texts.
                suite::ImmagineCentrataInCella(painter, g.Cell(col, row) == " " ? si : no, rect);
                return true;
            }
            return false;
        };
        // No cell editor on the spare row, nor on the mark columns.
        const auto triggers = g.editTriggers();
        // The triggers were read before any change, so an editable cell gets back the grid's
        // original ones. The row and column come from Qt and start at 0. With two vertices
        // RowCount() is 4 and riga 2, the third row, is the spare one: 2 + 1 >= 3. Columns 2 to 4
        // are the grid's mark columns 3 to 5.
        connect(&g, &QTableWidget::currentCellChanged, this, [this, &g, triggers](int riga, int colonna) {
            const bool chiusa = riga + 1 >= g.RowCount() - 1 || (&g == StringGrid3 && colonna >= 2 && colonna <= 4);
            g.setEditTriggers(chiusa ? QAbstractItemView::NoEditTriggers : triggers);
            // The highlighted vertex is the grid's current row, so moving to another cell changes
            // the drawing even when no value changes.
            if (&g == StringGrid1) RidisegnaSezione();
        });
        connect(&g, &QTableWidget::itemChanged, this, [this] { Edit15Change(); });
        DimensionaGrigliaInput(g, 7);
    }
    // Qt counts the clicked cell from 0, while ClickMarca expects grid numbers with the headers at
    // 0.
    connect(StringGrid3, &QTableWidget::cellClicked, this, [this](int riga, int colonna) { ClickMarca(colonna + 1, riga + 1); });
    connect(StringGrid1, &QTableWidget::cellClicked, this, [this] { RidisegnaSezione(); });
    // Leaving the vertex grid takes the highlight off the drawing.
    StringGrid1->installEventFilter(this);
    PaintBox1->installEventFilter(this);
    PaintBox2->installEventFilter(this);
}

// The double clicks on the drawings end here, since they start a hand-off to the checker. The loss
// of focus is only noted and then passed on, so that the grid still handles it.
bool TfrmInputZURIVOV::eventFilter(QObject* watched, QEvent* event) {
    if (watched == StringGrid1 && event->type() == QEvent::FocusOut) RidisegnaSezione();
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == PaintBox1) {
            PaintBox1DblClick();
            return true;
        }
        if (watched == PaintBox2) {
            PaintBox2DblClick();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// ------------------------------------------------------------------ start and close

void TfrmInputZURIVOV::FormCreate() {
    suite::ImpostazioniSuite& imp = suite::Impostazioni();
    // A title that is already set is kept; the archive's own title is only a fallback.
    if (imp.TitoloApplicazione.empty()) imp.TitoloApplicazione = std::string(TitoloZurivov);
    imp.LookupConIdTesti = false;
    // The defaults come first and the stored configuration is read over them. The translations
    // have to follow, because they need the language code found there.
    suite::ConfigurazioneDefault();
    suite::LeggiConfigurazione();
    suite::CaricaTraduzioniQt(imp.CodiceLingua);
    imp.UnitaNonUsate = 62;
    programma.impostazioni = ImpostazioniZurivov{};
    programma.totali = TotaliArchivio{};
    // The path is built from the archive folder, so the configuration must have been read by now.
    // The title, the save item and the reading below all depend on it.
    programma.FileArchivio = NomeFileArchivio(imp.CartellaArchivioAcciaio);
    LeggiZurivovIni(programma.impostazioni);
    QCoreApplication::setApplicationName(QStringLiteral("ZURIVOV"));

    setWindowTitle(T("0053 Archivio sezioni in acciaio") + QStringLiteral(": ") + Q(imp.CartellaArchivioAcciaio) +
                   QStringLiteral("ZURIVOV.ACC"));
    Salva1->setText(T("0082&Registra file") + QStringLiteral(" ") + Q(programma.FileArchivio));
    GroupBox3->setTitle(QStringLiteral(" ") + T("0054Dati in memoria") + QStringLiteral(" "));
    Button1->setText(T("0057Inserisci vertice"));
    Button2->setText(T("0058Cancella vertice"));
    Button3->setText(T("0070Inserisci punto"));
    Button4->setText(T("0071Cancella punto"));
    Button5->setText(T("0055Importa DXF") + QStringLiteral(" ..."));
    Button7->setText(T("0062Calcola parametri"));
    Button8->setText(T("0079Inserisci quota"));
    Button9->setText(T("0080Cancella quota"));
    Label15->setText(T("0111Sezione"));
    Button6->setText(T("0112Registra sezione"));
    Button10->setText(T("0012Annulla"));
    ImpostaGriglie();

    // The last argument receives whether the file could be read only in part. Salva1Click looks at
    // that flag before it replaces the file.
    LeggiArchivioZurivov(programma.FileArchivio, programma.archivio, &programma.ArchivioLettoInParte);
    programma.totali = ContaArchivio(programma.archivio);
    programma.ArchivioSalvato = true;

    suite::ImpostaUnitaCorrenti();
    // The archive arrives in the file's units and is brought to the current one here, once the
    // unit factors are set. From now on memory is in the current unit, so any code that reads or
    // writes the file has to convert.
    ScalaArchivio(programma.archivio, imp.FattoriUnita[suite::Lunghezza]);
    CostruisciAlbero();
    resize(980, 700);
}

void TfrmInputZURIVOV::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // A window can be shown more than once. The flag lets FormShow run only the first time, so a
    // later showing does not move the window or change the selection.
    if (!mostrata_) {
        mostrata_ = true;
        FormShow();
    }
}

void TfrmInputZURIVOV::FormShow() {
    const ImpostazioniZurivov& k = programma.impostazioni;
    // The settings keep the corner of the client area (the window keeps its size).
    suite::ApplicaPostoFinestra(*this, {k.StatoFinestra, QRect(k.Left, k.Top, 0, 0)});
    // Shows the working section before any node is selected, so the fields and grids are filled
    // even when the tree is empty and no selection follows.
    CaricaDatiNeiControlli(0, 0, 0);
    EtichetteUnita();
    // New buttons are enabled by default, so the window is put explicitly into the state in which
    // no edit is in progress.
    Button6->setEnabled(false);
    Button10->setEnabled(false);
    TreeView1->setEnabled(true);
    AggiornaInfoFile();
    const int n = NumeroNodi();
    if (n > 0) {
        // The archive may have fewer nodes than when the index was saved, so the index is brought
        // into range: a saved 12 with 10 nodes selects node 9. The explicit call after it covers
        // the case in which the node was already current and the tree gives no signal.
        TreeView1->setCurrentItem(Nodo(std::clamp(k.NodoSelezionato, 0, n - 1)));
        TreeView1Change();
    }
    // With an empty tree TreeView1Change is not called above, and the row buttons still have to go
    // off.
    AbilitaComandiSezione();
}

void TfrmInputZURIVOV::closeEvent(QCloseEvent* event) {
    // The question comes before anything is stored: if the user stays, the event is ignored and
    // the settings file is left as it was.
    if (!AvvisoArchivioNonSalvato(programma.ArchivioSalvato)) {
        event->ignore();
        return;
    }
    ImpostazioniZurivov& k = programma.impostazioni;
    // A maximized or minimized window keeps the place it returns to.
    const suite::PostoFinestra posto = suite::LeggiPostoFinestra(*this);
    k.StatoFinestra = posto.Stato;
    k.Left = posto.Rettangolo.left();
    k.Top = posto.Rettangolo.top();
    ScriviZurivovIni(k);
    event->accept();
}

// Returns true when the window may close: either the archive is saved and nothing is asked, or the
// user accepts the loss with OK. The captions quoted in the text are taken from the live controls,
// so they agree with the language in use.
bool TfrmInputZURIVOV::AvvisoArchivioNonSalvato(bool salvato) {
    if (salvato) return true;
    std::string testo;
    // An enabled tree means that no section is being edited, so the text points to the save item
    // of the menu. Otherwise it names the section and the buttons that register or cancel the
    // edit.
    if (TreeView1->isEnabled()) {
        testo = S(T("0029ATTENZIONE: i dati delle sezioni non sono stati ")) +
                S(T("0030salvati nel file dopo le ultime modifiche.")) + "\r\n\r\n" +
                S(T("0031Per registrare l'archivio premere")) + " \"" +
                suite::Messaggi().TestoPulsante(suite::PulsanteAnnulla) + "\", " +
                S(T("0032scegliere la voce di menù")) + " " +
                Virgolette(Q(suite::TogliAcceleratore(S(File1->title())))) + " " + S(T("0033e poi")) + " " +
                Virgolette(Q(suite::TogliAcceleratore(S(Salva1->text())))) + "\r\n" +
                S(T("0034Se proseguite con \"OK\", le ultime ")) + S(T("0035modifiche andranno perse."));
    } else {
        testo = S(T("0036ATTENZIONE: i nuovi dati della sezione")) + " " + Virgolette(Edit15->text()) + " " +
                S(T("0037non sono stati salvati nell'archivio dopo le ultime modifiche.")) + "\r\n\r\n" +
                S(T("0038Per salvare i nuovi dati premere")) + " " + Virgolette(Button6->text()) + " ," +
                S(T("0039altrimenti premere")) + " " + Virgolette(Button10->text()) + ".";
    }
    suite::Bip();
    return suite::Messaggi().Messaggio(suite::IconaMessaggio::Avviso, testo, suite::PulsanteOK | suite::PulsanteAnnulla,
                                       suite::PulsanteAnnulla) == suite::PulsanteOK;
}

// ------------------------------------------------------------------ menus

void TfrmInputZURIVOV::Salva1Click() {
    // The file holds more than was read: replacing it is the user's choice.
    if (programma.ArchivioLettoInParte) {
        suite::Bip();
        const std::string testo =
            S(T("0154L'archivio è stato letto solo in parte: registrandolo, le sezioni non lette andranno perse.")) +
            "\r\n\r\n" + S(T("0155Registrare comunque l'archivio?"));
        if (suite::Messaggi().Messaggio(suite::IconaMessaggio::Avviso, testo, suite::PulsanteOK | suite::PulsanteAnnulla,
                                        suite::PulsanteAnnulla) != suite::PulsanteOK)
            return;
    }
    suite::ImpostazioniSuite& imp = suite::Impostazioni();
    // Memory is in the current unit and the file in its own, so the archive is scaled with
    // inverted factors just for the writing. With a factor of 100, a length of 0.2 in the file is
    // 20 in memory, and 20 times 0.01 writes 0.2 again.
    suite::ImpostaUnitaCorrenti();
    suite::InvertiFattoriUnita();
    ScalaArchivio(programma.archivio, imp.FattoriUnita[suite::Lunghezza]);
    const bool scritto = ScriviArchivioZurivov(programma.FileArchivio, programma.archivio);
    // Both the factors and the archive are turned back before the result is looked at. Returning
    // earlier on a failed write would leave the lengths in memory in the wrong unit.
    suite::InvertiFattoriUnita();
    ScalaArchivio(programma.archivio, imp.FattoriUnita[suite::Lunghezza]);
    // After a failed write the flags keep their values, so closing still warns and a partly read
    // archive still asks before it is replaced.
    if (!scritto) return;
    // Inserting and deleting in the tree do not update these totals, which the information window
    // shows, so they are counted again once the file is written.
    programma.totali = ContaArchivio(programma.archivio);
    programma.ArchivioSalvato = true;
    programma.ArchivioLettoInParte = false;
    suite::Messaggi().Messaggio(suite::IconaMessaggio::Informazione, S(T("0110Archivio aggiornato")),
                                suite::PulsanteOK, suite::PulsanteOK);
}

void TfrmInputZURIVOV::Importafile1Click() {
    const QString nome = ScegliFileUnione ? ScegliFileUnione() : QString();
    if (nome.isEmpty()) return;
    UnisciArchivio(S(nome), programma.archivio, programma.ArchivioSalvato);
    CostruisciAlbero();
    // The rebuilt tree has no selection, and its signals were blocked, so TreeView1Change has not
    // cleared the current indices. Left alone they would point to entries that may have moved.
    programma.GruppoCorrente = programma.TipoCorrente = programma.SezioneCorrente = 0;
    AggiornaInfoFile();
}

void TfrmInputZURIVOV::Unitdimisura1Click() {
    if (!frmUnita) return;
    suite::Impostazioni().PaginaUnita = 0;
    frmUnita->exec();
    // The dialog reports through the shared EsitoOK; without a confirmation nothing is scaled.
    if (!suite::Condivisi().EsitoOK) return;
    // The archive is already in the previous unit, so the factor used here has to lead from that
    // unit to the new one, not from the file's unit.
    ScalaArchivio(programma.archivio, suite::Impostazioni().FattoriUnita[suite::Lunghezza]);
    EtichetteUnita();
    // The controls hold texts, which scaling the archive does not touch, so they are written again
    // from the working section.
    CaricaDatiNeiControlli(0, 0, 0);
    RidisegnaSezione();
}

void TfrmInputZURIVOV::Info1Click() {
    if (!frmInfo) return;
    const TotaliArchivio& t = programma.totali;
    frmInfo->ContatoreEsecuzioni = programma.impostazioni.ContatoreEsecuzioni;
    frmInfo->AggiungiRigaInfo(T("0150Archivio_travi_acciaio") + QStringLiteral(": ") +
                              Q(Virgolette(Q(programma.FileArchivio))));
    frmInfo->AggiungiRigaInfo(T("0151Numero_di_gruppi") + QStringLiteral(": ") + QString::number(t.Gruppi));
    frmInfo->AggiungiRigaInfo(T("0152Numero_di_tipi") + QStringLiteral(": ") + QString::number(t.Tipi));
    frmInfo->AggiungiRigaInfo(T("0153Numero_di_sezioni") + QStringLiteral(": ") + QString::number(t.Sezioni));
    frmInfo->exec();
    // The rows are appended at each opening, so they are cleared after the window closes;
    // otherwise the next opening would list them twice.
    frmInfo->SvuotaRigheInfo();
}

void TfrmInputZURIVOV::File1Click() {
    const ImpostazioniZurivov& k = programma.impostazioni;
    // The check counts as on when the counter is 0 and the stored text is empty, the very state
    // that the click handler sets. An item already ticked is disabled, so a click can turn it on
    // but not off.
    const bool segno = k.ControlloAggiornamenti == 0 && k.TestoAggiornamenti2.empty();
    Cercaaggiornamentiallavvio1->setChecked(segno);
    Cercaaggiornamentiallavvio1->setEnabled(!segno);
}

void TfrmInputZURIVOV::Cercaaggiornamentiallavvio1Click() {
    programma.impostazioni.ControlloAggiornamenti = 0;
    programma.impostazioni.TestoAggiornamenti2.clear();
}

// The path is joined directly to the host name, so it has to begin with a slash, as both menu
// commands pass it.
void TfrmInputZURIVOV::ApriPagina(const char* percorso) {
    suite::ApriPaginaWeb(ApriIndirizzo, QUrl(QStringLiteral("http://" ZURIVOV_WEB_HOST) + QLatin1String(percorso)));
}

void TfrmInputZURIVOV::AggiornaInfoFile() {
    // Counts the nodes of the tree and not the archive, so it must be called after the tree has
    // been updated.
    int gruppi = TreeView1->topLevelItemCount(), tipi = 0, sezioni = 0;
    for (int g = 0; g < gruppi; ++g) {
        QTreeWidgetItem* gruppo = TreeView1->topLevelItem(g);
        tipi += gruppo->childCount();
        for (int t = 0; t < gruppo->childCount(); ++t) sezioni += gruppo->child(t)->childCount();
    }
    Label16->setText(T("0141Numero di gruppi") + QStringLiteral(": ") + QString::number(gruppi));
    Label17->setText(T("0142Numero di tipi") + QStringLiteral(": ") + QString::number(tipi));
    Label18->setText(T("0143Numero di sezioni") + QStringLiteral(": ") + QString::number(sezioni));
}

void TfrmInputZURIVOV::EtichetteUnita() {
    // The labels carry the name of the unit, so this has to run again after each change of unit.
    // Areas are shown with the unit followed by 2, second moments with the unit followed by 4.
    const QString l = Q(suite::Impostazioni().NomiUnita[suite::Lunghezza]);
    Label19->setText(T("0144Unità lunghezze") + QStringLiteral(" : [") + l + QStringLiteral("]"));
    Label11->setText(T("0145Area parete") + QStringLiteral(" : [") + l + QStringLiteral("2/m ") + T("0146parete") +
                     QStringLiteral("]"));
    Label12->setText(T("0147J parete") + QStringLiteral(" : [") + l + QStringLiteral("4/m ") + T("0146parete") +
                     QStringLiteral("]"));
}

// ------------------------------------------------------------------ tree

void TfrmInputZURIVOV::CostruisciAlbero() {
    ControlliSpenti spenti(ControlliAttivi);
    // Clearing the tree would otherwise signal a change of the current item, and the selection
    // handler would overwrite the current indices while the tree is still being built.
    const QSignalBlocker blocco(TreeView1);
    TreeView1->clear();
    const ArchivioZurivov& a = programma.archivio;
    // Entry 0 of the archive leads to the working section, so the loops start at 1 and it gets no
    // node. A child at position k in the tree therefore stands for entry k + 1 in the archive,
    // which the selection and insertion code rely on.
    for (int g = 1; g <= a.NGruppi(); ++g) {
        const GruppoZurivov& gruppo = a.Gruppi[static_cast<std::size_t>(g)];
        auto* nodoG = new QTreeWidgetItem(TreeView1, {Q(gruppo.Nome)});
        for (int t = 1; t <= gruppo.NTipi(); ++t) {
            const TipoZurivov& tipo = gruppo.Tipi[static_cast<std::size_t>(t)];
            auto* nodoT = new QTreeWidgetItem(nodoG, {Q(tipo.Nome)});
            for (int s = 1; s <= tipo.NZurivov(); ++s)
                new QTreeWidgetItem(nodoT, {Q(tipo.Sezioni[static_cast<std::size_t>(s)].Nome)});
        }
    }
}

// Counts groups, types and sections together, whether expanded or not. NumeroNodi, Nodo and
// IndiceNodo share one numbering, from top to bottom starting at 0: a group with one type of two
// sections takes 0 to 3, and the next group is 4.
int TfrmInputZURIVOV::NumeroNodi() const {
    int n = 0;
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it) ++n;
    return n;
}

// Gives nullptr for an index outside the tree, so FormShow limits the saved index first.
QTreeWidgetItem* TfrmInputZURIVOV::Nodo(int indice) const {
    int n = 0;
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it, ++n)
        if (n == indice) return *it;
    return nullptr;
}

// The inverse of Nodo, with -1 for a node that is not in the tree. The number is a position:
// inserting a node above shifts it, so a saved index does not identify a particular section.
int TfrmInputZURIVOV::IndiceNodo(QTreeWidgetItem* nodo) const {
    int n = 0;
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it, ++n)
        if (*it == nodo) return n;
    return -1;
}

void TfrmInputZURIVOV::AbilitaComandiSezione() {
    // The buttons that edit a section's rows, or replace its outline, act on
    // the selected section: with none (an empty tree) they would put the
    // window into its edit state with nothing to register.
    const bool sezione = programma.SezioneCorrente > 0;
    for (QPushButton* b : {Button1, Button2, Button3, Button4, Button8, Button9}) b->setEnabled(sezione);
    // Importing also needs a dialog plugged in. This may happen after the window is built, so it
    // is looked at on each call.
    Button5->setEnabled(sezione && static_cast<bool>(DialogoDXF));
}

// Keeps the button update apart from the selection, which has several early returns: with no node
// selected, for instance, the indices are cleared and the row buttons must still be disabled.
void TfrmInputZURIVOV::TreeView1Change() {
    TreeView1Selezione();
    AbilitaComandiSezione();
}

// Turns the current node into group, type and section numbers by its depth: without a parent it is
// a group, without a grandparent a type, otherwise a section. Levels below the selected one become
// 0. The third section of the first type in the second group gives 2, 1, 3; that type alone gives
// 2, 1, 0.
void TfrmInputZURIVOV::TreeView1Selezione() {
    QTreeWidgetItem* nodo = TreeView1->currentItem();
    if (!nodo) {
        programma.GruppoCorrente = programma.TipoCorrente = programma.SezioneCorrente = 0;
        return;
    }
    // The setText calls below would otherwise count as typing and start an edit with each
    // selection.
    ControlliSpenti spenti(ControlliAttivi);
    QTreeWidgetItem* padre = nodo->parent();
    QTreeWidgetItem* nonno = padre ? padre->parent() : nullptr;
    if (!padre) {
        programma.GruppoCorrente = TreeView1->indexOfTopLevelItem(nodo) + 1;
        programma.TipoCorrente = programma.SezioneCorrente = 0;
    } else if (!nonno) {
        programma.GruppoCorrente = TreeView1->indexOfTopLevelItem(padre) + 1;
        programma.TipoCorrente = padre->indexOfChild(nodo) + 1;
        programma.SezioneCorrente = 0;
    } else {
        programma.GruppoCorrente = TreeView1->indexOfTopLevelItem(nonno) + 1;
        programma.TipoCorrente = nonno->indexOfChild(padre) + 1;
        programma.SezioneCorrente = padre->indexOfChild(nodo) + 1;
    }
    programma.impostazioni.NodoSelezionato = IndiceNodo(nodo);
    const int g = programma.GruppoCorrente, t = programma.TipoCorrente, s = programma.SezioneCorrente;
    const ArchivioZurivov& a = programma.archivio;
    if (!a.Contiene(g, t, s)) return;
    // A group or a type has only a name to edit, so the tabs and the drawing are hidden and the
    // name field and the register button are relabelled for that level.
    if (s == 0) {
        const bool gruppo = t == 0;
        Edit15->setText(Q(gruppo ? a.Gruppi[static_cast<std::size_t>(g)].Nome
                                 : a.Gruppi[static_cast<std::size_t>(g)].Tipi[static_cast<std::size_t>(t)].Nome));
        PageControl1->setVisible(false);
        Panel1->setVisible(false);
        Label15->setText(gruppo ? T("0115Gruppo") : T("0113Tipo"));
        Button6->setText(gruppo ? T("0116Registra gruppo") : T("0114Registra tipo"));
    } else {
        CaricaDatiNeiControlli(g, t, s);
        PageControl1->setVisible(true);
        Panel1->setVisible(true);
        Label15->setText(T("0111Sezione"));
        Button6->setText(T("0112Registra sezione"));
        // The drawings, the property calculation and the hand-off use the working section, not the
        // selected one. The controls were filled with the handlers off, so they are copied into it
        // explicitly here.
        CaricaDatiNelleVariabili(0, 0, 0);
        RidisegnaSezione();
    }
    Button10->setText(T("0012Annulla"));
}

// Switches off all the list commands and then enables those that fit the selected level: its own
// insert and delete commands, and adding at its own level or one level below. With a type
// selected, for example, a section can be added but not inserted.
void TfrmInputZURIVOV::Edit1Click() {
    for (QAction* a : {Inseriscigruppo1, Aggiungigruppo1, Inseriscitipo1, Aggiungitipo1, Inseriscisezione1,
                       Aggiungisezione1, Cancellagruppo1, Cancellatipo1, Cancellasezione1})
        a->setEnabled(false);
    // An edit in progress keeps the tree as it is.
    if (!TreeView1->isEnabled()) return;
    if (!TreeView1->currentItem()) {
        Inseriscigruppo1->setEnabled(true);
        // The insert command takes its position from GruppoCorrente. In an empty tree that is 0,
        // which NuovoGruppo rejects, so it is set to 1, the only valid position.
        programma.GruppoCorrente = 1;
    } else if (programma.SezioneCorrente > 0) {
        for (QAction* a : {Inseriscisezione1, Aggiungisezione1, Cancellasezione1}) a->setEnabled(true);
    } else if (programma.TipoCorrente > 0) {
        for (QAction* a : {Aggiungisezione1, Inseriscitipo1, Aggiungitipo1, Cancellatipo1}) a->setEnabled(true);
    } else {
        for (QAction* a : {Aggiungitipo1, Inseriscigruppo1, Aggiungigruppo1, Cancellagruppo1}) a->setEnabled(true);
    }
}

// Puts a new group at posizione, from 1 to the count plus one, in the archive and in the tree.
// Both must change together, because the position in the tree is later used as the index into the
// archive.
void TfrmInputZURIVOV::NuovoGruppo(int posizione, bool aggiungi) {
    ArchivioZurivov& a = programma.archivio;
    if (posizione < 1 || posizione > a.NGruppi() + 1) return;
    if (a.NGruppi() >= MaxGruppi) {
        suite::Bip();
        suite::MostraErrore(S(T("0118Raggiunto massimo numero di gruppi")));
        return;
    }
    InserisciGruppo(a, posizione);
    programma.ArchivioSalvato = false;
    auto* nodo = new QTreeWidgetItem(QStringList{Q(a.Gruppi[static_cast<std::size_t>(posizione)].Nome)});
    const QSignalBlocker blocco(TreeView1);
    // Appending, or inserting with nothing selected, leaves the current index alone. Inserting
    // before the selected group pushes it down by one, so the index follows: with group 2 selected
    // the new one takes place 2 and the selected one becomes 3.
    if (aggiungi || !TreeView1->currentItem()) {
        TreeView1->insertTopLevelItem(aggiungi ? TreeView1->topLevelItemCount() : posizione - 1, nodo);
    } else {
        ++programma.GruppoCorrente;
        TreeView1->insertTopLevelItem(posizione - 1, nodo);
    }
    AggiornaInfoFile();
}

// Adds a type to the current group. With a type selected, posizione decides the place; with only
// the group selected, posizione is ignored and the type goes to the end of the group, which is
// then expanded to show it.
void TfrmInputZURIVOV::NuovoTipo(int posizione, bool aggiungi) {
    ArchivioZurivov& a = programma.archivio;
    const int g = programma.GruppoCorrente;
    QTreeWidgetItem* nodoGruppo = TreeView1->topLevelItem(g - 1);
    if (!a.Contiene(g) || !nodoGruppo) return;
    GruppoZurivov& gruppo = a.Gruppi[static_cast<std::size_t>(g)];
    if (gruppo.NTipi() >= MaxTipi) {
        suite::Bip();
        suite::MostraErrore(S(T("0119Raggiunto massimo numero di tipi")) + " \"" + gruppo.Nome + "\"");
        return;
    }
    if (programma.TipoCorrente > 0 && (posizione < 1 || posizione > gruppo.NTipi() + 1)) return;
    // The current index is adjusted by hand below, so the selection handler must not run while the
    // archive and the tree are being changed.
    const QSignalBlocker blocco(TreeView1);
    if (programma.TipoCorrente > 0) {
        InserisciTipo(a, g, posizione);
        auto* nodo = new QTreeWidgetItem(QStringList{Q(gruppo.Tipi[static_cast<std::size_t>(posizione)].Nome)});
        nodoGruppo->insertChild(posizione - 1, nodo);
        // The selected type has moved down by one place. The index follows it, so that registering
        // or deleting still acts on the node the user sees selected.
        if (!aggiungi) ++programma.TipoCorrente;
    } else {
        // The end is worked out before the insertion; taken afterwards, the count would already
        // include the new type and lead one place too far.
        const int fine = gruppo.NTipi() + 1;
        InserisciTipo(a, g, fine);
        nodoGruppo->addChild(new QTreeWidgetItem(QStringList{Q(gruppo.Tipi[static_cast<std::size_t>(fine)].Nome)}));
        nodoGruppo->setExpanded(true);
    }
    programma.ArchivioSalvato = false;
    AggiornaInfoFile();
}

// The same scheme as NuovoTipo, one level down: with a section selected the given position counts,
// with only a type selected the section is appended. A group without a current type is refused,
// because there is nowhere to put it.
void TfrmInputZURIVOV::NuovaSezione(int posizione, bool aggiungi) {
    ArchivioZurivov& a = programma.archivio;
    const int g = programma.GruppoCorrente, t = programma.TipoCorrente;
    QTreeWidgetItem* nodoGruppo = TreeView1->topLevelItem(g - 1);
    QTreeWidgetItem* nodoTipo = nodoGruppo ? nodoGruppo->child(t - 1) : nullptr;
    if (t < 1 || !a.Contiene(g, t) || !nodoTipo) return;
    TipoZurivov& tipo = a.Gruppi[static_cast<std::size_t>(g)].Tipi[static_cast<std::size_t>(t)];
    // The limit is tested before anything changes, so a refused section leaves the archive, the
    // tree and the saved flag as they were.
    if (tipo.NZurivov() >= MaxZurivov) {
        suite::Bip();
        suite::MostraErrore(S(T("0120Raggiunto massimo numero di sezioni di tipo")) + " \"" + tipo.Nome + "\"");
        return;
    }
    if (programma.SezioneCorrente > 0 && (posizione < 1 || posizione > tipo.NZurivov() + 1)) return;
    const QSignalBlocker blocco(TreeView1);
    if (programma.SezioneCorrente > 0) {
        InserisciSezione(a, g, t, posizione);
        auto* nodo = new QTreeWidgetItem(QStringList{Q(tipo.Sezioni[static_cast<std::size_t>(posizione)].Nome)});
        nodoTipo->insertChild(posizione - 1, nodo);
        if (!aggiungi) ++programma.SezioneCorrente;
    } else {
        const int fine = tipo.NZurivov() + 1;
        InserisciSezione(a, g, t, fine);
        nodoTipo->addChild(new QTreeWidgetItem(QStringList{Q(tipo.Sezioni[static_cast<std::size_t>(fine)].Nome)}));
        nodoTipo->setExpanded(true);
    }
    programma.ArchivioSalvato = false;
    AggiornaInfoFile();
}

void TfrmInputZURIVOV::CancellaNodo() {
    QTreeWidgetItem* nodo = TreeView1->currentItem();
    const int g = programma.GruppoCorrente, t = programma.TipoCorrente, s = programma.SezioneCorrente;
    if (!nodo || !programma.archivio.Contiene(g, t, s)) return;
    // The deepest level that is not 0 decides what is deleted, so selecting a type removes it and
    // not its group.
    if (s > 0)
        CancellaSezione(programma.archivio, g, t, s);
    else if (t > 0)
        CancellaTipo(programma.archivio, g, t);
    else
        CancellaGruppo(programma.archivio, g);
    programma.ArchivioSalvato = false;
    delete nodo;  // the tree selects a neighbour, which shows its data
    // With the last node gone there is nothing left to act on, and zeros keep the other commands
    // from using old indices.
    if (!TreeView1->currentItem()) programma.GruppoCorrente = programma.TipoCorrente = programma.SezioneCorrente = 0;
    AggiornaInfoFile();
}

void TfrmInputZURIVOV::Button6Click() {
    const int g = programma.GruppoCorrente, t = programma.TipoCorrente, s = programma.SezioneCorrente;
    QTreeWidgetItem* nodo = TreeView1->currentItem();
    ArchivioZurivov& a = programma.archivio;
    // The indices are checked against the archive before any of them is used to reach an entry.
    // For a group, t and s are 0; for a type, s is 0.
    if (!nodo || !a.Contiene(g, t, s)) return;
    if (s > 0) {
        // If a value is refused, the error has been shown and the method ends here: the edit state
        // stays on, so the user can correct the field and register again.
        if (!CaricaDatiNelleVariabili(g, t, s)) return;
        // The name is taken from the section just stored, so the tree shows what the archive
        // holds.
        nodo->setText(0, Q(a.Sezione(g, t, s).Nome));
    } else if (t > 0) {
        a.Gruppi[static_cast<std::size_t>(g)].Tipi[static_cast<std::size_t>(t)].Nome = S(Edit15->text());
        nodo->setText(0, Edit15->text());
    } else {
        a.Gruppi[static_cast<std::size_t>(g)].Nome = S(Edit15->text());
        nodo->setText(0, Edit15->text());
    }
    FineModifica();
    // Only the archive in memory has changed. The flag makes closing ask until Salva1Click writes
    // the file.
    programma.ArchivioSalvato = false;
}

void TfrmInputZURIVOV::Button10Click() {
    const int g = programma.GruppoCorrente, t = programma.TipoCorrente, s = programma.SezioneCorrente;
    // With nothing selected (an empty archive, where opening the list menu
    // makes group 1 current) there is nothing to go back to: the edit only ends.
    if (programma.archivio.Contiene(g, t, s)) {
        if (s > 0) {
            CaricaDatiNeiControlli(g, t, s);
            // Typing has already changed the working section, so restoring the controls is not
            // enough: the drawings would still show the cancelled values.
            CaricaDatiNelleVariabili(0, 0, 0);
            RidisegnaSezione();
        } else {
            ControlliSpenti spenti(ControlliAttivi);
            const GruppoZurivov& gruppo = programma.archivio.Gruppi[static_cast<std::size_t>(g)];
            Edit15->setText(Q(t > 0 ? gruppo.Tipi[static_cast<std::size_t>(t)].Nome : gruppo.Nome));
        }
    }
    FineModifica();
}

void TfrmInputZURIVOV::FineModifica() {
    // Undoes StatoModifica: the register and cancel buttons go off and the tree can be used again.
    Button6->setEnabled(false);
    Button10->setEnabled(false);
    TreeView1->setEnabled(true);
}

// ------------------------------------------------------------------ controls

void TfrmInputZURIVOV::StatoModifica() {
    Button6->setEnabled(true);
    Button10->setEnabled(true);
    // The disabled tree is also the sign of an edit in progress: Edit1Click and
    // AvvisoArchivioNonSalvato test it. Disabling the tree for some other reason would therefore
    // block the list commands and change the closing message.
    TreeView1->setEnabled(false);
}

void TfrmInputZURIVOV::AbilitaAccostamento() {
    // Edit17 is enabled for the second and third coupling, and also when no button is chosen,
    // since the test is only that the first one is off. Edit18 belongs to the third coupling
    // alone.
    const bool delta = !RadioButton3->isChecked(), sigma = RadioButton5->isChecked();
    Edit17->setEnabled(delta);
    Label17Delta->setEnabled(delta);
    Edit18->setEnabled(sigma);
    Label18Sigma->setEnabled(sigma);
}

void TfrmInputZURIVOV::RidisegnaSezione() {
    // The counters record the redraws asked for, not the paints carried out. The drawing itself is
    // done in PaintBox1Paint and PaintBox2Paint.
    ++RidisegniPaintBox1;
    ++RidisegniPaintBox2;
    PaintBox1->invalidate();
    PaintBox2->invalidate();
}

int TfrmInputZURIVOV::VerticeEvidenziato() const {
    const int riga = StringGrid1->Row();
    const bool mostrata = PageControl1->currentIndex() == 0 && StringGrid1->hasFocus();
    // 0 means no highlight: the geometry tab is not in front, the grid has no focus, or the row
    // holds no vertex. With four vertices, row 5 is the spare row and gives 0.
    return mostrata && riga >= 1 && riga <= programma.archivio.Gruppi[0].Tipi[0].Sezioni[0].NVertici() ? riga : 0;
}

void TfrmInputZURIVOV::PaintBox1Paint() {
    DisegnaSezione(grafB_, programma.archivio.SezioneDiLavoro(), StileSezione{}, GraficoSezione, VerticeEvidenziato(),
                   finestraSezione_);
    grafB_.ApriGrafico(0);
}

void TfrmInputZURIVOV::PaintBox2Paint() {
    auto reale = [](const QLineEdit* e) {
        // A text that is not a number counts as 0, so a field left empty or half typed does not
        // stop the drawing.
        return suite::ConvertiRealeSistema(suite::NormalizzaNumero(S(suite::TestoCampo(*e)))).value_or(0.0);
    };
    // The three couplings are passed as 0.1, 0.2 and 0.3; with no button chosen the first one is
    // used.
    const double codice = RadioButton5->isChecked() ? 0.3 : RadioButton4->isChecked() ? 0.2 : 0.1;
    DisegnaPalancole(grafB_, programma.archivio.SezioneDiLavoro(), reale(Edit14), codice, reale(Edit17),
                     reale(Edit18), finestraPalancole_);
    grafB_.ApriGrafico(0);
}

// The shared handler for fields, buttons and grids. It copies all the controls into the working
// section, redraws from it and starts the edit state. The result of the copy is not looked at, so
// a value that is not valid yet also starts the edit and can be completed or cancelled.
void TfrmInputZURIVOV::Edit15Change() {
    if (!ControlliAttivi) return;
    CaricaDatiNelleVariabili(0, 0, 0);
    RidisegnaSezione();
    AbilitaAccostamento();
    StatoModifica();
}

void TfrmInputZURIVOV::MostraControlli(const TestiSezione& t) {
    Edit15->setText(Q(t.Nome));
    auto riempi = [this](suite::StringGrid& g, const auto& righe, int colonne) {
        // The header and the spare row are added to the items: three vertices give five rows, with
        // the items in rows 1 to 3 and the spare one in row 4.
        g.SetRowCount(static_cast<int>(righe.size()) + 2);
        for (int r = 1; r < g.RowCount(); ++r) {
            g.SetCell(0, r, r < g.RowCount() - 1 ? QString::number(r) : QString());
            for (int c = 1; c <= colonne; ++c) {
                // The spare row is written too, with empty texts, because it may still hold the
                // values of a longer section shown before.
                QString testo;
                if (r < g.RowCount() - 1) {
                    const auto& riga = righe[static_cast<std::size_t>(r - 1)];
                    // Rows of seven texts, the dimension lines, are indexed by column with entry 0
                    // left unused. The rows of the other two grids start at entry 0, so column 1
                    // reads entry 0.
                    testo = Q(riga[static_cast<std::size_t>(riga.size() == 7 ? c : c - 1)]);
                }
                g.SetCell(c, r, testo);
            }
        }
        DimensionaGrigliaInput(g, 7);
    };
    riempi(*StringGrid1, t.Vertici, 2);
    QLineEdit* geometria[] = {Edit2, Edit3, Edit4, Edit5, Edit6, Edit7};
    for (std::size_t i = 0; i < 6; ++i) geometria[i]->setText(Q(t.Geometria[i]));
    ComboBox1->setCurrentIndex(t.ElementoOmega);
    QLineEdit* verifica[] = {Edit8, Edit9, Edit10};
    for (std::size_t i = 0; i < 3; ++i) verifica[i]->setText(Q(t.Verifica[i]));
    RadioButton1->setChecked(!t.TorsioneChiusa);
    RadioButton2->setChecked(t.TorsioneChiusa);
    riempi(*StringGrid2, t.Punti, 2);
    QLineEdit* parete[] = {Edit11, Edit12, Edit13, Edit14};
    for (std::size_t i = 0; i < 4; ++i) parete[i]->setText(Q(t.Parete[i]));
    Edit17->setText(Q(t.Delta));
    Edit18->setText(Q(t.Sigma));
    // A coupling code other than the three leaves every button unselected.
    for (QRadioButton* r : {RadioButton3, RadioButton4, RadioButton5}) r->setAutoExclusive(false);
    RadioButton3->setChecked(t.Accostamento == 1);
    RadioButton4->setChecked(t.Accostamento == 2);
    RadioButton5->setChecked(t.Accostamento == 3);
    // Qt does not let the chosen button of an exclusive set be switched off on its own, hence the
    // pause in exclusivity. It has to come back here, or the user could choose several couplings
    // at once.
    for (QRadioButton* r : {RadioButton3, RadioButton4, RadioButton5}) r->setAutoExclusive(true);
    // setChecked does not reach the click handler, so the two dependent fields are enabled or
    // disabled explicitly.
    AbilitaAccostamento();
    riempi(*StringGrid3, t.Quote, 6);
}

void TfrmInputZURIVOV::CaricaDatiNeiControlli(int g, int t, int s) {
    // Shows section g, t, s, where 0, 0, 0 is the working section. The flag stops the shared
    // handler, and the blockers also stop the grids' signals for the current cell. Without them
    // each cell written would read a half-filled window back into the working section.
    ControlliSpenti spenti(ControlliAttivi);
    const QSignalBlocker b1(StringGrid1), b2(StringGrid2), b3(StringGrid3);
    MostraControlli(CaricaTestiSezione(programma.archivio.Sezione(g, t, s)));
    // With the grids' signals blocked, a repaint is asked for explicitly.
    for (suite::StringGrid* griglia : {StringGrid1, StringGrid2, StringGrid3}) griglia->viewport()->update();
}

TestiSezione TfrmInputZURIVOV::LeggiControlli() const {
    // The inverse of MostraControlli: it gathers the texts as they stand, and
    // CaricaSezioneDaiTesti judges them later. The loops over the grids stop before the last row,
    // because the spare row is not an item.
    TestiSezione t;
    t.Nome = S(Edit15->text());
    for (int r = 1; r < StringGrid1->RowCount() - 1; ++r)
        t.Vertici.push_back({S(StringGrid1->Cell(1, r)), S(StringGrid1->Cell(2, r))});
    const QLineEdit* geometria[] = {Edit2, Edit3, Edit4, Edit5, Edit6, Edit7};
    for (std::size_t i = 0; i < 6; ++i) t.Geometria[i] = S(suite::TestoCampo(*geometria[i]));
    t.ElementoOmega = ComboBox1->currentIndex();
    const QLineEdit* verifica[] = {Edit8, Edit9, Edit10};
    for (std::size_t i = 0; i < 3; ++i) t.Verifica[i] = S(suite::TestoCampo(*verifica[i]));
    t.TorsioneChiusa = RadioButton2->isChecked();
    for (int r = 1; r < StringGrid2->RowCount() - 1; ++r)
        t.Punti.push_back({S(StringGrid2->Cell(1, r)), S(StringGrid2->Cell(2, r))});
    const QLineEdit* parete[] = {Edit11, Edit12, Edit13, Edit14};
    for (std::size_t i = 0; i < 4; ++i) t.Parete[i] = S(suite::TestoCampo(*parete[i]));
    t.Delta = S(suite::TestoCampo(*Edit17));
    t.Sigma = S(suite::TestoCampo(*Edit18));
    // 0 stands for no button chosen, which MostraControlli shows again as three buttons off.
    t.Accostamento = RadioButton5->isChecked() ? 3 : RadioButton4->isChecked() ? 2 : RadioButton3->isChecked() ? 1 : 0;
    for (int r = 1; r < StringGrid3->RowCount() - 1; ++r) {
        // Entry 0 stays empty so that the index equals the column, the layout MostraControlli
        // expects for rows of seven.
        std::array<std::string, 7> riga;
        for (int c = 1; c <= 6; ++c) riga[static_cast<std::size_t>(c)] = S(StringGrid3->Cell(c, r));
        t.Quote.push_back(riga);
    }
    return t;
}

// Reads the controls into section g, t, s and returns whether that worked; the same result goes
// into the shared EsitoOK. Zeros address the working section. The last argument of the conversion
// tells a real section, g >= 1, from the working copy.
bool TfrmInputZURIVOV::CaricaDatiNelleVariabili(int g, int t, int s) {
    bool& esito = suite::Condivisi().EsitoOK;
    // Cleared before the conversion, so the early return for a refused value already leaves the
    // shared result at false.
    esito = false;
    const EsitoRegistrazione e =
        CaricaSezioneDaiTesti(LeggiControlli(), programma.archivio.Sezione(g, t, s), g >= 1);
    if (!e.Riuscito()) {
        MostraErroreRegistrazione(e);
        return false;
    }
    esito = true;
    return true;
}

void TfrmInputZURIVOV::MostraErroreRegistrazione(const EsitoRegistrazione& e) {
    suite::Bip();
    // The tab has to come forward first, because a cell or a field on a hidden page could not take
    // the focus.
    PageControl1->setCurrentIndex(e.Pagina);
    if (e.Griglia > 0) {
        suite::StringGrid* g = e.Griglia == 1 ? StringGrid1 : e.Griglia == 2 ? StringGrid2 : StringGrid3;
        g->SetCurrent(e.Colonna, e.Riga);
        g->setFocus();
        // Qt counts cells from 0, hence the subtraction. A cell that was not filled may have no
        // item, and then there is nothing to open for editing.
        if (QTableWidgetItem* cella = g->item(e.Riga - 1, e.Colonna - 1)) g->editItem(cella);
    } else {
        // The position in this table is the number in the field's name, so e.Edit can be used as
        // the index. Places 0, 1 and 16 have no field and stay null, which the test below skips.
        QLineEdit* edits[] = {nullptr, nullptr, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9,
                              Edit10, Edit11, Edit12, Edit13, Edit14, Edit15, nullptr, Edit17, Edit18};
        if (e.Edit >= 2 && e.Edit <= 18 && edits[e.Edit]) edits[e.Edit]->setFocus();
    }
    const std::string testo = e.errore == EsitoRegistrazione::QuotaPunto      ? "Quota punto di verifica non valida"
                              : e.errore == EsitoRegistrazione::NumeroVertice ? "Numero vertice non valido"
                                                                               : S(T("0028Input non valido"));
    suite::MostraErrore(testo);
}

void TfrmInputZURIVOV::Button7Click() {
    SezioneZurivov& s = programma.archivio.SezioneDiLavoro();
    // The properties are worked out before any field is written: each setText that changes a text
    // runs the shared handler, which rewrites the working section from the controls.
    const ProprietaSezione p = ProprietaPoligono(std::min(s.NVertici(), MaxVertici), s.XVertici, s.YVertici);
    // The sign of the area gives the direction of the outline: it is negative when the vertices
    // run anticlockwise.
    if (p.A < 0) {
        suite::Bip();
        suite::MostraErrore(S(T("0117Descrivere la sezione in senso orario")));
    }
    // Seven significant digits, with an exponent where fixed decimals would
    // lose them: in metres a second moment is a few ten-thousandths, and the
    // section keeps what the fields show.
    auto testo = [](double x) { return Q(suite::FormatoGenerale(x, 7)); };
    Edit2->setText(testo(p.xG));
    Edit3->setText(testo(p.yG));
    Edit4->setText(testo(p.A));
    Edit5->setText(testo(p.Jx));
    Edit6->setText(testo(p.Jy));
    // No torsion constant is worked out here, so an earlier one is overwritten by 0 and has to be
    // typed after the button is pressed, not before.
    Edit7->setText(QStringLiteral("0"));
}

void TfrmInputZURIVOV::Button5Click() {
    if (!DialogoDXF) return;
    std::vector<double> X{0.0}, Y{0.0};
    if (!DialogoDXF(programma.impostazioni.UltimoFileDXF, X, Y)) return;
    // Entry 0 is a filler, so the number of vertices is one less than the size: five entries make
    // four vertices.
    ContornoDaDXF(programma.archivio.SezioneDiLavoro(), static_cast<int>(X.size()) - 1, X, Y);
    CaricaDatiNeiControlli(0, 0, 0);
    RidisegnaSezione();
    // The controls were filled with the handlers off, so the edit state is started by hand;
    // otherwise the imported outline could not be registered.
    StatoModifica();
}

// ------------------------------------------------------------------ grids

void TfrmInputZURIVOV::TastoInput(suite::StringGrid& g, int& key, Qt::KeyboardModifiers shift) {
    // On the mark columns the space bar chooses the mark as a click does. These columns have no
    // cell editor, so it has no other use there.
    if (&g == StringGrid3 && key == Qt::Key_Space && g.Col() >= 3 && g.Col() <= 5) {
        ClickMarca(g.Col(), g.Row());
        key = 0;
        return;
    }
    // Kept so that the test below looks at the key that was pressed, whatever key holds after
    // TastoGriglia.
    const int tasto = key;
    suite::TastoGriglia(g, key, shift, false, false);
    // Shift and Control pressed on their own do not start an edit. In the dimension grid it starts
    // from the change of a cell or from ClickMarca instead.
    if (&g != StringGrid3 && tasto != Qt::Key_Shift && tasto != Qt::Key_Control && ControlliAttivi) StatoModifica();
}

// Keeps exactly one of the three marks in the clicked row: the chosen column gets the blank, the
// other two are emptied. Clicks on the header, the spare row or other columns are ignored.
void TfrmInputZURIVOV::ClickMarca(int col, int row) {
    suite::StringGrid& g = *StringGrid3;
    if (row < 1 || row >= g.RowCount() - 1 || col < 3 || col > 5) return;
    // The mark is already there, so nothing would change and no edit should start.
    if (g.Cell(col, row) == " ") return;
    {
        // While the three cells are being written a row can hold two marks or none. With the
        // handlers off, the working section does not take in such a state.
        ControlliSpenti spenti(ControlliAttivi);
        for (int c = 3; c <= 5; ++c) g.SetCell(c, row, c == col ? QStringLiteral(" ") : QString());
    }
    g.viewport()->update();
    // Has to stand outside the block above: while ControlliAttivi is off, the handler returns at
    // once.
    Edit15Change();
}

// Gives the grid the exact size of its contents, with at most righe rows below the header. The
// spare row counts among them: five items make voci 6 and a height of 6 times 23 below the header,
// while ten make voci 11, a height of 7 times 23 and the scroll bar.
void TfrmInputZURIVOV::DimensionaGrigliaInput(suite::StringGrid& g, int righe) {
    int larghezza = g.BorderWidth();
    for (int c = 0; c < g.ColCount(); ++c) larghezza += g.ColWidth(c);
    const int voci = g.RowCount() - 1;
    if (voci > righe) larghezza += g.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int altezza = g.BorderWidth() + g.RowHeight(0) + std::min(voci, righe) * AltezzaRiga;
    g.setFixedSize(larghezza, altezza);
    // Its place: the grid at its largest, before it scrolls, with the scroll bar.
    if (QWidget* posto = g.parentWidget(); posto && posto->layout() && posto->layout()->indexOf(&g) >= 0) {
        // The width of the scroll bar is added only if larghezza does not include it yet, so the
        // reserved room is the same with few rows and with many.
        const int piena = larghezza + (voci > righe ? 0 : g.style()->pixelMetric(QStyle::PM_ScrollBarExtent));
        posto->setMinimumSize(piena, g.BorderWidth() + g.RowHeight(0) + righe * AltezzaRiga);
    }
}

void TfrmInputZURIVOV::InserisciRigaInput(suite::StringGrid& g, int righe, int massimo) {
    // The header and the spare row are counted in RowCount(), so this is reached when the grid
    // already holds massimo items.
    if (g.RowCount() >= massimo + 2) {
        suite::Bip();
        return;
    }
    const int barra = g.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Looks at the size before the new row goes in. With righe = 7, fewer than 8 rows leave room
    // for one more, so the height grows. At 8 the new row makes the grid scroll, so the width
    // grows by the scroll bar. Beyond that the size stays.
    if (g.RowCount() < righe + 1)
        CambiaDimensione(g, 0, AltezzaRiga);
    else if (g.RowCount() == righe + 1)
        CambiaDimensione(g, barra, 0);
    // The new item goes before the current row. On the spare row it takes that place and the spare
    // row moves down, which appends it; without a valid current row the same happens.
    int riga = g.Row();
    if (riga < 1 || riga >= g.RowCount()) riga = g.RowCount() - 1;
    {
        ControlliSpenti spenti(ControlliAttivi);
        // The new row is empty and unnumbered at first, so neither the flag nor the grid's signals
        // may let the shared handler read it until it is complete.
        const QSignalBlocker blocco(&g);
        g.insertRow(riga - 1);
        g.SetRowCount(g.RowCount());
        // The rows below have moved, so all of them are numbered again and the spare row is left
        // without a number.
        for (int r = 1; r < g.RowCount(); ++r) g.SetCell(0, r, r < g.RowCount() - 1 ? QString::number(r) : QString());
        // A new dimension line starts with its third mark set, so the row has one choice from the
        // start, as ClickMarca keeps it.
        if (&g == StringGrid3) g.SetCell(5, riga, QStringLiteral(" "));
        g.SetCurrent(1, riga);
    }
    g.EntraNellaRiga(riga);
    g.viewport()->update();
    Edit15Change();
}

void TfrmInputZURIVOV::CancellaRigaInput(suite::StringGrid& g) {
    const int riga = g.Row();
    // The header and the spare row are not items and cannot be deleted; the spare row has to
    // remain for appending.
    if (riga < 1 || riga >= g.RowCount() - 1) {
        suite::Bip();
        return;
    }
    {
        ControlliSpenti spenti(ControlliAttivi);
        const QSignalBlocker blocco(&g);
        g.removeRow(riga - 1);
        for (int r = 1; r < g.RowCount(); ++r) g.SetCell(0, r, r < g.RowCount() - 1 ? QString::number(r) : QString());
    }
    const int barra = g.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The reverse of the steps in InserisciRigaInput, but looked at after the removal. Now 8 rows
    // are the header and seven others, which fit without scrolling, so the width of the bar goes.
    // With fewer, the height loses a row. The 8 follows from the 7 visible rows passed elsewhere
    // and has to change with it.
    if (g.RowCount() < 8)
        CambiaDimensione(g, 0, -AltezzaRiga);
    else if (g.RowCount() == 8)
        CambiaDimensione(g, -barra, 0);
    g.viewport()->update();
    Edit15Change();
}

// ------------------------------------------------------------------ hand-off

bool TfrmInputZURIVOV::ModuloLibero() {
    // Tells whether a new hand-off may start. While a checker that owes an answer is still running
    // the reply is false, because its answer will change the working section.
    if (!ModuloDORVANAttivo) return true;
    // A checker that ended without its paint message reaching us must not
    // block every later hand-off: take what it left, then go on.
    if (!platform::ProcessoTerminato(pidModulo)) {
        suite::Bip();
        suite::MostraErrore(S(T("0124Modulo DORVAN in esecuzione")));
        return false;
    }
    // The answer has to be taken while the flag is still on, since FormPaint returns at once
    // without it. FormPaint clears the flag only when it finds an answer, so the next line clears
    // it also for a checker that left none.
    FormPaint();
    ModuloDORVANAttivo = false;
    return true;
}

void TfrmInputZURIVOV::PaintBox1DblClick() {
    if (!ModuloLibero()) return;
    const SezioneZurivov& s = programma.archivio.SezioneDiLavoro();
    // The checker must never start on a stale or partial request.
    if (!ScriviModuloSezione(std::string(FileModulo), std::min(s.NVertici(), MaxVertici), s.XVertici, s.YVertici,
                             s.NQuotature, s.Quotature, true, false))
        return;
    // FormPaint takes the existence of this file as the sign of an answer, so one left from an
    // earlier run has to go before the checker starts, or it would be read as the new result.
    QFile::remove(QString::fromLatin1(FileRispostaModulo.data(), static_cast<int>(FileRispostaModulo.size())));
    qint64 pid = 0;
    // The order of the tests matters: the checker is started only if the window handle is
    // listening, since the message that announces the answer needs a receiver. The handle's number
    // goes along in the argument.
    ModuloDORVANAttivo = Handle().listening() && AvviaModulo &&
                         AvviaModulo({QString::number(Handle().handle()) + QStringLiteral("D")}, pid);
    if (!ModuloDORVANAttivo) {
        suite::Bip();
        suite::MostraErrore(S(T("0125Impossibile lanciare il modulo DORVAN")));
        return;
    }
    // Stored only after a successful start, for the moment when ModuloLibero asks whether this
    // checker has ended.
    pidModulo = pid;
    // The answer will change the working section.
    StatoModifica();
}

void TfrmInputZURIVOV::PaintBox2DblClick() {
    // Both hand-offs write the same FileModulo, so this one also waits until a checker that owes
    // an answer has finished.
    if (!ModuloLibero()) return;
    const SezioneZurivov& s = programma.archivio.SezioneDiLavoro();
    int n = std::min(s.NVertici(), MaxVertici);
    // Copies entry 0 and the n vertices, five entries for four vertices. The coupling works on
    // these copies, so the working section keeps the outline of the single profile.
    std::vector<double> X(s.XVertici.begin(), s.XVertici.begin() + n + 1);
    std::vector<double> Y(s.YVertici.begin(), s.YVertici.begin() + n + 1);
    AccostaPalancole(n, X, Y, s.Passo, s.Accostamento, s.Delta, s.Sigma);
    if (!ScriviModuloSezione(std::string(FileModulo), n, X, Y, s.NQuotature, s.Quotature, false, true)) return;
    // The check program opens the file as a check of its own, with no answer.
    qint64 pid = 0;
    // The process id is not kept and ModuloDORVANAttivo stays off, so this check does not hold up
    // the next hand-off.
    if (AvviaModulo) AvviaModulo({QString::fromLatin1(FileModulo.data(), static_cast<int>(FileModulo.size()))}, pid);
}

void TfrmInputZURIVOV::FormPaint() {
    const QString risposta =
        QString::fromLatin1(FileRispostaModulo.data(), static_cast<int>(FileRispostaModulo.size()));
    // A paint message can also come with no checker started or before its answer is written.
    // Nothing is done until both the flag and the file are there.
    if (!ModuloDORVANAttivo || !QFile::exists(risposta)) return;
    LeggiRispostaModulo(std::string(FileRispostaModulo), programma.archivio.SezioneDiLavoro());
    // Removing the file and clearing the flag make sure that a later paint message does not read
    // the same answer again over newer edits.
    QFile::remove(risposta);
    ModuloDORVANAttivo = false;
    // The controls have to be filled from the answer first. Edit15Change reads them back into the
    // working section, so with the old texts still in place it would overwrite what the checker
    // returned.
    CaricaDatiNeiControlli(0, 0, 0);
    // As if typed: the working section follows the controls, the edit state starts.
    Edit15Change();
    RidisegnaSezione();
}

}  // namespace zurivov
