#include "sections/gui/Zurivov.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "foundation/GeneralProc.h"
#include "foundation/GeneralProcQuote.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "foundation/Unita.h"
#include "foundation/gui/Bozza.h"
#include "foundation/gui/GeneralProcInput.h"
#include "foundation/gui/RtfReader.h"
#include "foundation/gui/TestoQt.h"
#include "platform/Cartelle.h"
#include "platform/gui/Processi.h"
#include "platform/gui/ServiziQt.h"
#include "platform/gui/WindowMessages.h"
#include "sections/ZurivovCostruttori.h"
#include "sections/ZurivovForme.h"
#include "sections/ZurivovRapporto.h"

namespace sections {

namespace {

using suite::T;
std::size_t U(std::int32_t i) { return static_cast<std::size_t>(i); }

/// The parameter edits of each shape button, in the order of the shape's parameters.
const std::array<std::vector<int>, 9> EditForma = {{
    {},
    {0, 1},
    {2, 3, 4, 5},
    {6, 7, 8, 9},
    {10, 11, 12, 13, 15, 16, 17, 18},
    {22, 23, 24, 25},
    {26, 27},
    {26, 28, 27},
    {},
}};

/// Where each parameter edit sits on the sketch (pixels of PaintBox1).
QPoint PosizioneEdit(int forma, int k) {
    static const std::array<std::vector<QPoint>, 9> posizioni = {{
        {},
        {{125, 248}, {250, 125}},
        {{125, 10}, {125, 248}, {270, 125}, {20, 60}},
        {{125, 248}, {125, 10}, {270, 125}, {20, 190}},
        {{40, 10}, {125, 130}, {210, 10}, {40, 250}, {210, 250}, {280, 40}, {280, 130}, {280, 215}},
        {{125, 10}, {125, 130}, {270, 125}, {20, 125}},
        {{125, 248}, {250, 15}},
        {{125, 248}, {125, 130}, {250, 15}},
        {},
    }};
    return posizioni[static_cast<std::size_t>(forma)][static_cast<std::size_t>(k)];
}

suite::DimensionRecords Quote(const std::vector<DimensionLine>& q, std::vector<int>& i, std::vector<int>& j,
                              std::vector<int>& k, std::vector<double>& o) {
    i.clear();
    j.clear();
    k.clear();
    o.clear();
    for (const DimensionLine& d : q) {
        i.push_back(d.I);
        j.push_back(d.J);
        k.push_back(d.Tipo);
        o.push_back(d.Scostamento);
    }
    const int m = q.empty() ? 0 : static_cast<int>(q.size()) - 1;
    return {m, i, j, k, o};
}

QString Numero(double v) { return QString::fromStdString(suite::FormatoGenerale(v)); }

/// A gap, cut-width or slab field read as Numero writes it, in the system's
/// format; an empty field is 0, a text that is no number nullopt.
std::optional<double> LeggiNumero(const QLineEdit* e) {
    const std::string t = e->text().trimmed().toStdString();
    if (t.empty()) return 0.0;
    return suite::ConvertiRealeSistema(suite::NormalizzaNumero(t));
}

void Testo(QLineEdit* e, const QString& t) {
    auto& c = suite::Condivisi();
    const bool prima = c.GestoriAttivi;
    c.GestoriAttivi = false;
    e->setText(t);
    c.GestoriAttivi = prima;
}

/// Reads an edit that must hold a whole number of at least `minimo` (the
/// number of sides).
bool LeggiIntero(QLineEdit* e, std::int32_t& n, std::int32_t minimo) {
    const auto v = suite::ConvertiIntero(e->text().trimmed().toStdString());
    if (v && *v >= minimo && *v <= 1'000'000) {
        n = static_cast<std::int32_t>(*v);
        return true;
    }
    suite::Bip();
    suite::MostraErrore("'" + e->text().toStdString() + "' non è un valore intero valido");
    e->setFocus();
    return false;
}

}  // namespace

// ---------------------------------------------------------------- report window

TfrmZurivovBozza::TfrmZurivovBozza(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName("frmZurivovBozza");
    resize(335, 225);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName("RichEdit1");
    RichEdit1->setFrameShape(QFrame::NoFrame);
    RichEdit1->setReadOnly(true);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    l->addWidget(RichEdit1);
}

void TfrmZurivovBozza::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    emit closed();
}

// ---------------------------------------------------------------- cast dialog

TfrmZurivovGetto2::TfrmZurivovGetto2(QWidget* parent) : QDialog(parent) {
    setObjectName("frmZurivovGetto2");
    setWindowTitle(T("0051Getto di seconda fase"));
    auto* l = new QVBoxLayout(this);
    auto riga = [&](QLabel*& label, QLineEdit*& edit, std::string_view testo, const char* nome) {
        auto* h = new QHBoxLayout;
        label = new QLabel(T(testo), this);
        edit = new QLineEdit(this);
        edit->setObjectName(nome);
        edit->setFixedWidth(60);
        h->addWidget(label);
        h->addWidget(edit);
        l->addLayout(h);
    };
    riga(Label1, Edit1, "0052H soletta", "Edit1");
    riga(Label2, Edit2, "0053B soletta", "Edit2");
    CheckBox1 = new QCheckBox(T("0054Quotatura spessore soletta"), this);
    CheckBox2 = new QCheckBox(T("0055Quotatura larghezza soletta"), this);
    Button1 = new QPushButton(T("0011Ok"), this);
    l->addWidget(CheckBox1);
    l->addWidget(CheckBox2);
    l->addWidget(Button1);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

// ---------------------------------------------------------------- editor

TfrmZurivov::TfrmZurivov(SectionEditorState& stato, QWidget* parent) : QDialog(parent), stato_(stato) {
    FormCreate();
}

TfrmZurivov::~TfrmZurivov() = default;

void TfrmZurivov::FormCreate() {
    setObjectName("frmZurivov");
    setWindowTitle(T("0019Sezione"));
    setFixedSize(414 + 200, 406 + 60);
    ProgrammaModulo = platform::PercorsoInstallazione("dorvan");

    RetinoCls = suite::RetinoTratteggio(suite::RGB(128, 128, 128), 4, false);
    RetinoAcciaio = suite::RetinoTratteggio(suite::RGB(0, 0, 160), 3, true);
    RetinoLegno = suite::RetinoTratteggio(suite::RGB(160, 100, 30), 5, false);
    RetinoCap = suite::RetinoTratteggio(suite::RGB(90, 90, 90), 3, false);

    auto* layout = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    layout->addWidget(PageControl1, 1);
    CreaPaginaCalcestruzzo();
    CreaPaginaAcciaio();
    CreaPaginaLegno();
    CreaPaginaCAP();

    auto* fondo = new QHBoxLayout;
    Button1 = new QPushButton(T("0011Ok"), this);
    Button2 = new QPushButton(T("0012Annulla"), this);
    Button3 = new QPushButton(T("0020Modifica coordinate vertici ..."), this);
    Button1->setObjectName("Button1");
    Button2->setObjectName("Button2");
    Button3->setObjectName("Button3");
    Button1->setDefault(true);
    fondo->addWidget(Button3);
    fondo->addStretch(1);
    fondo->addWidget(Button1);
    fondo->addWidget(Button2);
    layout->addLayout(fondo);
    connect(Button1, &QPushButton::clicked, this, &TfrmZurivov::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button3, &QPushButton::clicked, this, &TfrmZurivov::Button3Click);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });

    frmZurivovBozza = new TfrmZurivovBozza(this);
    frmZurivovGetto2 = new TfrmZurivovGetto2(this);
    connect(frmZurivovBozza, &TfrmZurivovBozza::closed, this, [this] {
        if (PageControl1->currentIndex() == PageSteel) stato_.RapportoAcciaioVisibile = false;
        if (PageControl1->currentIndex() == PagePrecast) stato_.RapportoCAPVisibile = false;
    });

    RegistraGrafici();

    auto& c = suite::Condivisi();
    c.GestoriAttivi = false;
    Edit1->clear();
    Edit2->clear();
    Edit5->clear();
    c.GestoriAttivi = true;
    Edit3->clear();
    Edit4->clear();
    SpeedButton[1]->setChecked(true);
    SpeedButtonClick(1);
    stato_.RotazioneAcciaio = 0;
    stato_.SpecchioAcciaio = false;
    SpeedButtonAcciaio[9]->setChecked(true);

    CaricaArchivi(stato_.ArchivioAcciaio, stato_.ArchivioCAP, suite::Impostazioni());
    RiempiAlberi();
    stato_.RapportoAcciaioVisibile = false;
    stato_.RapportoCAPVisibile = false;
    stato_.DecimaliSezione = 2;
}

void TfrmZurivov::CreaPaginaCalcestruzzo() {
    TabSheet1 = new QWidget;
    PageControl1->addTab(TabSheet1, T("0021Calcestruzzo"));
    auto* h = new QHBoxLayout(TabSheet1);
    PaintBox1 = new suite::GraphView(TabSheet1);
    PaintBox1->setObjectName("PaintBox1");
    h->addWidget(PaintBox1, 1);
    auto* colonna = new QVBoxLayout;
    GruppoForme = new QButtonGroup(this);
    static const char* simboli[9] = {"", "R", "T", "⊥", "I", "□", "○", "◎", "P"};
    for (int k = 1; k <= 8; ++k) {
        auto* b = new QToolButton(TabSheet1);
        b->setObjectName(QString("SpeedButton%1").arg(k));
        b->setCheckable(true);
        b->setFixedSize(44, 44);
        b->setText(QString::fromUtf8(simboli[k]));
        GruppoForme->addButton(b, k);
        SpeedButton[U(k)] = b;
        colonna->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, k] { SpeedButtonClick(k); });
    }
    colonna->addStretch(1);
    h->addLayout(colonna);
    for (int i = 0; i < 30; ++i) {
        auto* e = new QLineEdit(PaintBox1);
        e->setObjectName(QString("EditParametri%1").arg(i));
        e->setFixedSize(46, 21);
        e->hide();
        EditParametri[U(i)] = e;
    }
    Label1 = new QLabel(T("0025Numero lati poligono"), PaintBox1);
    Label1->setObjectName("Label1");
    Label1->hide();
    connect(PaintBox1, &suite::GraphView::paintRequested, this, &TfrmZurivov::DisegnaSchizzo);
}

void TfrmZurivov::CreaPaginaAcciaio() {
    TabSheet2 = new QWidget;
    PageControl1->addTab(TabSheet2, T("0022Acciaio"));
    auto* h = new QHBoxLayout(TabSheet2);
    TreeView1 = new QTreeWidget(TabSheet2);
    TreeView1->setObjectName("TreeView1");
    TreeView1->setHeaderHidden(true);
    h->addWidget(TreeView1, 2);
    auto* destra = new QVBoxLayout;
    auto* pannello = new QGridLayout;
    Label4 = new QLabel(T("0028Componi :"), TabSheet2);
    Label2 = new QLabel(T("0026Ruota :"), TabSheet2);
    Label3 = new QLabel(T("0027Specchia :"), TabSheet2);
    GruppoComposizione = new QButtonGroup(this);
    static const char* simboli[16] = {"", "", "", "", "", "", "", "", "", "I", "II", "I/I", "II/II", "↺", "↻", "⇋"};
    for (int k = 9; k <= 15; ++k) {
        auto* b = new QToolButton(TabSheet2);
        b->setObjectName(QString("SpeedButton%1").arg(k));
        b->setFixedSize(30, 26);
        b->setText(QString::fromUtf8(simboli[k]));
        SpeedButtonAcciaio[U(k)] = b;
        if (k <= 12) {
            b->setCheckable(true);
            GruppoComposizione->addButton(b, k);
            connect(b, &QToolButton::clicked, this, [this, k] { ComposizioneClick(k); });
        }
    }
    connect(SpeedButtonAcciaio[13], &QToolButton::clicked, this, &TfrmZurivov::SpeedButton13Click);
    connect(SpeedButtonAcciaio[14], &QToolButton::clicked, this, &TfrmZurivov::SpeedButton14Click);
    connect(SpeedButtonAcciaio[15], &QToolButton::clicked, this, &TfrmZurivov::SpeedButton15Click);
    pannello->addWidget(Label4, 0, 0);
    for (int k = 9; k <= 12; ++k) pannello->addWidget(SpeedButtonAcciaio[U(k)], 0, k - 8);
    pannello->addWidget(Label2, 1, 0);
    pannello->addWidget(SpeedButtonAcciaio[13], 1, 1);
    pannello->addWidget(SpeedButtonAcciaio[14], 1, 2);
    pannello->addWidget(Label3, 1, 3);
    pannello->addWidget(SpeedButtonAcciaio[15], 1, 4);
    Image1 = new QLabel("↔", TabSheet2);
    Image2 = new QLabel("↕", TabSheet2);
    Edit1 = new QLineEdit(TabSheet2);
    Edit2 = new QLineEdit(TabSheet2);
    Edit1->setObjectName("Edit1");
    Edit2->setObjectName("Edit2");
    Edit1->setFixedWidth(50);
    Edit2->setFixedWidth(50);
    pannello->addWidget(Image1, 2, 0);
    pannello->addWidget(Edit1, 2, 1, 1, 2);
    pannello->addWidget(Image2, 2, 3);
    pannello->addWidget(Edit2, 2, 4, 1, 2);
    destra->addLayout(pannello);
    PaintBox2 = new suite::GraphView(TabSheet2);
    PaintBox2->setObjectName("PaintBox2");
    destra->addWidget(PaintBox2, 1);
    h->addLayout(destra, 3);
    connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this] { TreeView1Change(); });
    auto cambio = [this] {
        if (suite::Condivisi().GestoriAttivi && RicostruisciAcciaio()) AggiornaRapportoAcciaio();
    };
    connect(Edit1, &QLineEdit::textChanged, this, cambio);
    connect(Edit2, &QLineEdit::textChanged, this, cambio);
    connect(PaintBox2, &suite::GraphView::paintRequested, this, [this] {
        const SteelPreview& p = stato_.SezioneAcciaio;
        if (stato_.SelezioneAcciaio.Selected())
            DisegnaPreview(102, p.VertexCount, p.SplitIndex, p.X, p.Y, p.Dimensions, true, 9, stato_.DecimaliSezione);
    });
    PopupMenu1 = new QMenu(this);
    auto* copia = PopupMenu1->addAction(T("0033Copia grafico"), this, &TfrmZurivov::Copiagrafico1Click);
    copia->setShortcut(QKeySequence("Ctrl+C"));
    PopupMenu1->addAction(T("0034Parametri sezione"), this, &TfrmZurivov::Parametrisezione1Click)
        ->setShortcut(QKeySequence(Qt::Key_F8));
    PaintBox2->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(PaintBox2, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        for (QAction* a : PopupMenu1->actions()) a->setEnabled(stato_.SelezioneAcciaio.Selected());
        PopupMenu1->popup(PaintBox2->mapToGlobal(p));
    });
}

void TfrmZurivov::CreaPaginaLegno() {
    TabSheet3 = new QWidget;
    PageControl1->addTab(TabSheet3, T("0023Legno"));
    auto* h = new QHBoxLayout(TabSheet3);
    PaintBox3 = new suite::GraphView(TabSheet3);
    PaintBox3->setObjectName("PaintBox3");
    h->addWidget(PaintBox3);
    Edit3 = new QLineEdit(PaintBox3);
    Edit4 = new QLineEdit(PaintBox3);
    Edit3->setObjectName("Edit3");
    Edit4->setObjectName("Edit4");
    Edit3->setFixedSize(46, 21);
    Edit4->setFixedSize(46, 21);
    connect(PaintBox3, &suite::GraphView::paintRequested, this, &TfrmZurivov::DisegnaLegno);
}

void TfrmZurivov::CreaPaginaCAP() {
    TabSheet4 = new QWidget;
    PageControl1->addTab(TabSheet4, T("0024C.A.P."));
    auto* h = new QHBoxLayout(TabSheet4);
    TreeView2 = new QTreeWidget(TabSheet4);
    TreeView2->setObjectName("TreeView2");
    TreeView2->setHeaderHidden(true);
    h->addWidget(TreeView2, 2);
    auto* destra = new QVBoxLayout;
    Label5 = new QLabel(TabSheet4);
    Label5->setObjectName("Label5");
    QFont f("Arial Narrow", 10);
    f.setBold(true);
    Label5->setFont(f);
    Label5->setWordWrap(true);
    destra->addWidget(Label5);
    auto* riga = new QHBoxLayout;
    Label7 = new QLabel(T("0029Larghezza taglio trave"), TabSheet4);
    Edit5 = new QLineEdit(TabSheet4);
    Edit5->setObjectName("Edit5");
    Edit5->setFixedWidth(50);
    Button4 = new QPushButton(T("0030Getto di 2a fase"), TabSheet4);
    Button4->setObjectName("Button4");
    riga->addWidget(Label7);
    riga->addWidget(Edit5);
    riga->addWidget(Button4);
    destra->addLayout(riga);
    auto* figure = new QHBoxLayout;
    auto* previews = new QVBoxLayout;
    PaintBox4 = new suite::GraphView(TabSheet4);
    PaintBox5 = new suite::GraphView(TabSheet4);
    PaintBox4->setObjectName("PaintBox4");
    PaintBox5->setObjectName("PaintBox5");
    previews->addWidget(PaintBox4, 1);
    previews->addWidget(PaintBox5, 1);
    figure->addLayout(previews, 1);
    auto* radio = new QVBoxLayout;
    RadioButton1 = new QRadioButton(TabSheet4);
    RadioButton2 = new QRadioButton(TabSheet4);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton2->setObjectName("RadioButton2");
    PaintBox6 = new QWidget(TabSheet4);
    PaintBox7 = new QWidget(TabSheet4);
    PaintBox6->installEventFilter(this);
    PaintBox7->installEventFilter(this);
    for (QWidget* w : {static_cast<QWidget*>(RadioButton1), PaintBox6, static_cast<QWidget*>(RadioButton2), PaintBox7})
        radio->addWidget(w);
    radio->addStretch(1);
    figure->addLayout(radio);
    destra->addLayout(figure, 1);
    h->addLayout(destra, 3);
    connect(TreeView2, &QTreeWidget::currentItemChanged, this, [this] { TreeView2Change(); });
    connect(Edit5, &QLineEdit::textChanged, this, [this] {
        if (suite::Condivisi().GestoriAttivi && RicostruisciCAP()) AggiornaRapportoCAP();
    });
    connect(Button4, &QPushButton::clicked, this, &TfrmZurivov::Button4Click);
    for (QRadioButton* r : {RadioButton1, RadioButton2})
        connect(r, &QRadioButton::toggled, this, [this] {
            PaintBox6->update();
            PaintBox7->update();
        });
    connect(PaintBox4, &suite::GraphView::paintRequested, this, [this] {
        const PrecastPreview& p = stato_.SezioneCAP;
        if (stato_.SelezioneCAP.Selected())
            DisegnaPreview(104, p.VertexCount, p.SplitIndex, p.X, p.Y, p.Dimensions, true, 8, stato_.DecimaliSezione);
    });
    connect(PaintBox5, &suite::GraphView::paintRequested, this, [this] {
        const PrecastPreview& p = stato_.TestataCAP;
        if (stato_.SelezioneCAP.Selected() && stato_.SezioneCAP.Variants == 2)
            DisegnaPreview(106, p.VertexCount, stato_.SezioneCAP.SplitIndex, p.X, p.Y, p.Dimensions, true, 8,
                           stato_.DecimaliSezione);
    });
    auto menu = [this](suite::GraphView* box, void (TfrmZurivov::*copia)()) {
        auto* m = new QMenu(this);
        m->addAction(T("0033Copia grafico"), this, copia)->setShortcut(QKeySequence("Ctrl+C"));
        m->addAction(T("0034Parametri sezione"), this, &TfrmZurivov::Parametrisezione2Click)
            ->setShortcut(QKeySequence(Qt::Key_F8));
        box->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(box, &QWidget::customContextMenuRequested, this, [this, m, box](const QPoint& p) {
            for (QAction* a : m->actions()) a->setEnabled(stato_.SelezioneCAP.Selected());
            m->popup(box->mapToGlobal(p));
        });
        return m;
    };
    PopupMenu2 = menu(PaintBox4, &TfrmZurivov::Copiagrafico2Click);
    PopupMenu3 = menu(PaintBox5, &TfrmZurivov::Copiagrafico3Click);
}

void TfrmZurivov::RegistraGrafici() {
    devices_.addSurface("PaintBox1", PaintBox1);
    devices_.addSurface("PaintBox2", PaintBox2);
    devices_.addSurface("PaintBox4", PaintBox4);
    devices_.addSurface("PaintBox5", PaintBox5);
    auto finestra = [this] { return grafB_.FinestraMondo[1]; };
    using suite::GraphDevice;
    grafB_.RegistraGrafico({100, GraphDevice::Screen, "PaintBox1", finestra, 0.8, {}, false});
    grafB_.RegistraGrafico({102, GraphDevice::Screen, "PaintBox2", finestra, 0.8, {}, false});
    grafB_.RegistraGrafico({103, GraphDevice::Clipboard, "PaintBox2", finestra, 0.8, {}, false});
    grafB_.RegistraGrafico({104, GraphDevice::Screen, "PaintBox4", finestra, 0.8, {}, false});
    grafB_.RegistraGrafico({105, GraphDevice::Clipboard, "PaintBox4", finestra, 0.8, {}, false});
    grafB_.RegistraGrafico({106, GraphDevice::Screen, "PaintBox5", finestra, 0.8, {}, false});
    grafB_.RegistraGrafico({107, GraphDevice::Clipboard, "PaintBox5", finestra, 0.8, {}, false});
}

QTreeWidgetItem* TfrmZurivov::NodoAssoluto(QTreeWidget* albero, int indice) {
    int k = 0;
    for (QTreeWidgetItemIterator it(albero); *it; ++it, ++k)
        if (k == indice) return *it;
    return nullptr;
}

int TfrmZurivov::IndiceAssoluto(QTreeWidgetItem* nodo) {
    if (!nodo) return -1;
    int k = 0;
    for (QTreeWidgetItemIterator it(nodo->treeWidget()); *it; ++it, ++k)
        if (*it == nodo) return k;
    return -1;
}

void TfrmZurivov::RiempiAlberi() {
    auto riempi = [](QTreeWidget* albero, const auto& archivio) {
        albero->clear();
        for (std::size_t g = 1; g < archivio.Groups.size(); ++g) {
            auto* ng = new QTreeWidgetItem(albero, {QString::fromStdString(archivio.Groups[g].Name)});
            const auto& tipi = archivio.Groups[g].Types;
            for (std::size_t t = 1; t < tipi.size(); ++t) {
                auto* nt = new QTreeWidgetItem(ng, {QString::fromStdString(tipi[t].Name)});
                for (std::size_t s = 1; s < tipi[t].Sections.size(); ++s)
                    new QTreeWidgetItem(nt, {QString::fromStdString(tipi[t].Sections[s].Name)});
            }
        }
    };
    riempi(TreeView1, stato_.ArchivioAcciaio);
    riempi(TreeView2, stato_.ArchivioCAP);
}

int TfrmZurivov::FormaCorrente() const {
    const int id = GruppoForme->checkedId();
    return id < 1 ? 1 : id;
}

void TfrmZurivov::SpeedButtonClick(int tag) {
    for (QLineEdit* e : EditParametri) e->hide();
    Label1->hide();
    PaintBox1->invalidate();
    const auto& edit = EditForma[U(tag)];
    for (std::size_t k = 0; k < edit.size(); ++k) {
        QLineEdit* e = EditParametri[U(edit[k])];
        e->move(PosizioneEdit(tag, static_cast<int>(k)));
        e->show();
    }
    if (tag == 6 || tag == 7) {
        // The caption stands to the left of the number of sides, clear of it
        // and of the stroke drawn beside it (20 pixels to its left): laid over
        // the field it took the clicks meant for it.
        const QLineEdit* lati = EditParametri[27];
        Label1->adjustSize();
        Label1->move(std::max(0, lati->x() - 24 - Label1->width()), lati->y() + (lati->height() - Label1->height()) / 2);
        Label1->show();
    }
    if (!edit.empty() && (tag != 1 || isVisible())) EditParametri[U(edit[0])]->setFocus();
}

// ---------------------------------------------------------------- showing

void TfrmZurivov::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

void TfrmZurivov::FormShow() {
    const int c = stato_.ChiamanteZurivov;
    Button4->setVisible(c == 0 || c == 2);
    const bool radio = c == 0 || c == 3;
    for (QWidget* w : {static_cast<QWidget*>(RadioButton1), static_cast<QWidget*>(RadioButton2), PaintBox6, PaintBox7})
        w->setVisible(radio);
    RadioButton1->setChecked(radio);
    if (!radio) {
        RadioButton1->setAutoExclusive(false);
        RadioButton1->setChecked(false);
        RadioButton2->setChecked(false);
        RadioButton1->setAutoExclusive(true);
    }
    Button3->setEnabled(c == 0 || c == 3);
    suite::ImpostaUnitaCorrenti();

    ActiveSection& s = stato_.SezioneAttiva;
    auto& par = s.ParametriSezione;
    auto& cond = suite::Condivisi();
    // The archive node of parameter 1, or the one whose text is the stored name.
    auto cerca = [&](QTreeWidget* albero, int massimo, bool soloPrimoTipo) {
        const std::string nome = NomeSenzaSuffisso(s.NomeSezione);
        int i = par[1] < 0 || par[1] > massimo ? 0 : static_cast<int>(par[1]);
        QTreeWidgetItem* n = NodoAssoluto(albero, i);
        if (i == 0 || !n || n->text(0).toStdString() != nome) {
            par[1] = -1;
            if (soloPrimoTipo) {
                QTreeWidgetItem* tipo = albero->topLevelItemCount() > 0 ? albero->topLevelItem(0)->child(0) : nullptr;
                for (int k = 0; tipo && k < tipo->childCount(); ++k)
                    if (tipo->child(k)->text(0).toStdString() == s.NomeSezione) {
                        par[1] = IndiceAssoluto(tipo->child(k));
                        break;
                    }
            } else {
                for (QTreeWidgetItemIterator it(albero); *it; ++it)
                    if ((*it)->text(0).toStdString() == s.NomeSezione) {
                        par[1] = IndiceAssoluto(*it);
                        break;
                    }
            }
        }
        if (par[1] > 1) {
            cond.GestoriAttivi = par[12] == 0;
            QTreeWidgetItem* nodo = NodoAssoluto(albero, static_cast<int>(par[1]));
            albero->setCurrentItem(nodo);
            if (albero == TreeView1) TreeView1Change(); else TreeView2Change();
            cond.GestoriAttivi = true;
            albero->setFocus();
        } else {
            albero->collapseAll();
        }
    };
    int conteggio1 = 0, conteggio2 = 0;
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it) ++conteggio1;
    for (QTreeWidgetItemIterator it(TreeView2); *it; ++it) ++conteggio2;

    switch (s.TipoSezione) {
        case KindRectangle: case KindT: case KindInvertedT: case KindDoubleT:
        case KindBox: case KindCircle: case KindRing: {
            PageControl1->setCurrentIndex(PageConcrete);
            const int forma = s.TipoSezione + 1;
            const auto& edit = EditForma[U(forma)];
            for (std::size_t k = 0; k < edit.size(); ++k) Testo(EditParametri[U(edit[k])], Numero(par[k + 1]));
            SpeedButton[U(forma)]->setChecked(true);
            SpeedButtonClick(forma);
            break;
        }
        case KindPolygon:
            PageControl1->setCurrentIndex(PageConcrete);
            SpeedButton[8]->setChecked(true);
            SpeedButtonClick(8);
            break;
        case KindSteelArchive: {
            PageControl1->setCurrentIndex(PageSteel);
            if (par[2] > 0) s.NomeSezione = s.NomeSezione.size() > 4 ? s.NomeSezione.substr(4) : std::string();
            cerca(TreeView1, conteggio1, true);
            stato_.RotazioneAcciaio = par[3];
            stato_.SpecchioAcciaio = par[4] == 1;
            Testo(Edit1, Numero(par[5]));
            Testo(Edit2, Numero(par[6]));
            const int comp = static_cast<int>(par[2]);
            if (comp >= 0 && comp <= 3) {
                SpeedButtonAcciaio[U(9 + comp)]->setChecked(true);
                cond.GestoriAttivi = false;
                ComposizioneClick(9 + comp);
                cond.GestoriAttivi = true;
            }
            AbilitaComposizione(par[12] == 0);
            break;
        }
        case KindWood:
            PageControl1->setCurrentIndex(PageWood);
            Edit3->setText(Numero(par[1]));
            Edit4->setText(Numero(par[2]));
            break;
        case KindPrecastArchive:
            PageControl1->setCurrentIndex(PagePrecast);
            Testo(Edit5, Numero(par[2]));
            if (c != 1 && c != 3) {
                frmZurivovGetto2->Edit1->setText(Numero(par[10]));
                frmZurivovGetto2->Edit2->setText(Numero(par[11]));
            }
            if (radio) (par[6] == 2 ? RadioButton2 : RadioButton1)->setChecked(true);
            cerca(TreeView2, conteggio2 - 1, false);
            Label5->setText(QString::fromStdString(s.NomeSezione));
            AbilitaCAP(par[12] == 0);
            break;
        default:
            if (PageControl1->currentIndex() == PageConcrete) {
                const auto& edit = EditForma[U(FormaCorrente())];
                if (!edit.empty()) EditParametri[U(edit[0])]->setFocus();
            }
    }
}

void TfrmZurivov::AbilitaComposizione(bool abilita) {
    for (int k = 9; k <= 15; ++k) SpeedButtonAcciaio[U(k)]->setEnabled(abilita);
    for (QWidget* w : {static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label3), static_cast<QWidget*>(Label4)})
        w->setEnabled(abilita);
    if (!abilita) {
        Edit1->setEnabled(false);
        Edit2->setEnabled(false);
    } else {
        const int id = GruppoComposizione->checkedId();
        Edit1->setEnabled(id == 10 || id == 12);
        Edit2->setEnabled(id == 11 || id == 12);
    }
    Image1->setEnabled(Edit1->isEnabled());
    Image2->setEnabled(Edit2->isEnabled());
}

void TfrmZurivov::AbilitaCAP(bool abilita) {
    Edit5->setEnabled(abilita);
    Label7->setEnabled(abilita);
    Button4->setEnabled(abilita);
}

// ---------------------------------------------------------------- OK

bool TfrmZurivov::RicostruisciCalcestruzzo(ActiveSection& s, bool cambiaTipo) {
    const int forma = FormaCorrente();
    if (forma == 8) return true;
    const auto& edit = EditForma[U(forma)];
    std::array<double, 8> v{};
    std::int32_t lati = 0;
    for (std::size_t k = 0; k < edit.size(); ++k) {
        QLineEdit* e = EditParametri[U(edit[k])];
        if (edit[k] == 27) {
            // Fewer than three sides enclose no area: refused like a count
            // that does not read.
            if (!LeggiIntero(e, lati, 3)) return false;
        } else if (!suite::LeggiRealeControllo(*e, v[k])) {
            return false;
        }
    }
    switch (forma) {
        case 1: GeneraRettangolo(s, v[0], v[1]); break;
        case 2: GeneraSezioneT(s, v[0], v[1], v[2], v[3]); break;
        case 3: GeneraSezioneTRovescia(s, v[0], v[1], v[2], v[3]); break;
        case 4: GeneraSezioneDoppioT(s, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]); break;
        case 5: GeneraSezioneScatolare(s, v[0], v[1], v[2], v[3]); break;
        case 6: GeneraSezioneCircolare(s, lati, v[0]); break;
        case 7: GeneraSezioneAnulare(s, lati, v[1], v[0]); break;
    }
    if (cambiaTipo) s.TipoSezione = forma - 1;
    return true;
}

void TfrmZurivov::Button1Click() {
    ActiveSection& s = stato_.SezioneAttiva;
    const auto& materiali = suite::Impostazioni().MaterialiBase;
    auto copiaInTestata = [this] {
        const ActiveSection& a = stato_.SezioneAttiva;
        stato_.XTestata = a.XSezione;
        stato_.YTestata = a.YSezione;
        stato_.NQuoteTestata = a.NQuoteSezione;
        stato_.QuotaVerticeITestata = a.QuotaVerticeI;
        stato_.QuotaVerticeJTestata = a.QuotaVerticeJ;
        stato_.QuotaTipoTestata = a.QuotaTipo;
        stato_.QuotaScostamentoTestata = a.QuotaScostamento;
        auto& p = stato_.ProprietaTestata;
        p[TestataInerziaX] = a.InerziaX;
        p[TestataCt] = a.Ct;
        p[TestataArea] = a.AreaSezione;
        p[TestataAltezza] = a.AltezzaSezione;
        p[TestataLarghezza] = a.LarghezzaSezione;
        p[TestataXBaricentro] = a.XBaricentro;
        p[TestataYBaricentro] = a.YBaricentro;
    };
    switch (PageControl1->currentIndex()) {
        case PageConcrete: {
            if (!RicostruisciCalcestruzzo(s, true)) return;
            if (FormaCorrente() == 8) {
                s.TipoSezione = KindPolygon;
                s.ParametriSezione.fill(0);
                SetPolygonProperties(s);
                s.InerziaTorsionale = 0;
                s.Ct = 0;
            }
            s.SetMaterial(materiali[1]);
            s.NomeSezione.clear();
            AzzeraDatiAcciaio(s.DatiAcciaio);
            InizializzaDatiSezione(s.DatiSezione);
            copiaInTestata();
            break;
        }
        case PageSteel: {
            const int id = GruppoComposizione->checkedId();
            double x = 0;
            if ((id == 10 || id == 12) && !suite::LeggiRealeControllo(*Edit1, x)) return;
            if ((id == 11 || id == 12) && !suite::LeggiRealeControllo(*Edit2, x)) return;
            ApplySteelPreview(stato_, OpzioniAcciaio(), materiali[2]);
            InizializzaDatiSezione(s.DatiSezione);
            copiaInTestata();
            break;
        }
        case PageWood: {
            double b = 0, h = 0;
            if (!suite::LeggiRealeControllo(*Edit3, b) || !suite::LeggiRealeControllo(*Edit4, h)) return;
            GeneraRettangoloLegno(s, b, h, materiali[3]);
            s.TipoSezione = KindWood;
            AzzeraDatiAcciaio(s.DatiAcciaio);
            InizializzaDatiSezione(s.DatiSezione);
            copiaInTestata();
            break;
        }
        case PagePrecast: {
            double w = 0;
            if (!suite::LeggiRealeControllo(*Edit5, w)) return;
            const int c = stato_.ChiamanteZurivov;
            ApplyPrecastPreview(stato_, w, materiali[1]);
            s.ParametriSezione[1] = stato_.SelezioneCAP.IndiceAssoluto;
            if (c == 0 || c == 2) {
                const PrecastOptions o = OpzioniCAP();
                s.ParametriSezione[10] = o.SlabThickness.value_or(0);
                s.ParametriSezione[11] = o.SlabWidth.value_or(0);
            }
            const PrecastPreview& testata = stato_.TestataCAP;
            auto testataDaCAP = [&](const PrecastPreview& p, std::int32_t limite) {
                const std::int32_t n = std::min(p.VertexCount, limite);
                stato_.XTestata.assign(p.X.begin(), p.X.begin() + std::min<std::ptrdiff_t>(n + 1, std::ssize(p.X)));
                stato_.YTestata.assign(p.Y.begin(), p.Y.begin() + std::min<std::ptrdiff_t>(n + 1, std::ssize(p.Y)));
                stato_.NQuoteTestata = static_cast<std::int32_t>(p.Dimensions.size()) - 1;
                stato_.QuotaVerticeITestata.assign(1, 0);
                stato_.QuotaVerticeJTestata.assign(1, 0);
                stato_.QuotaTipoTestata.assign(1, 0);
                stato_.QuotaScostamentoTestata.assign(1, 0.0);
                for (std::size_t k = 1; k < p.Dimensions.size(); ++k) {
                    stato_.QuotaVerticeITestata.push_back(p.Dimensions[k].I);
                    stato_.QuotaVerticeJTestata.push_back(p.Dimensions[k].J);
                    stato_.QuotaTipoTestata.push_back(p.Dimensions[k].Tipo);
                    stato_.QuotaScostamentoTestata.push_back(p.Dimensions[k].Scostamento);
                }
                auto& pr = stato_.ProprietaTestata;
                pr[TestataInerziaX] = p.Jx;
                pr[TestataCt] = p.Ct;
                pr[TestataArea] = p.A;
                pr[TestataAltezza] = p.H;
                pr[TestataLarghezza] = p.B;
                pr[TestataXBaricentro] = p.Xc;
                pr[TestataYBaricentro] = p.Yc;
            };
            if (c == 0 || c == 3) {
                if (RadioButton1->isChecked()) s.ParametriSezione[6] = 1;
                if (RadioButton2->isChecked()) {
                    s.ParametriSezione[6] = 2;
                    s.NVerticiSezione = testata.VertexCount;
                    testataDaCAP(testata, testata.VertexCount);
                } else {
                    copiaInTestata();
                }
            } else if (stato_.SezioneCAP.Variants == 2) {
                testataDaCAP(testata, s.NVerticiSezione);
            } else {
                copiaInTestata();
            }
            s.SetMaterial(materiali[1]);
            AzzeraDatiAcciaio(s.DatiAcciaio);
            break;
        }
    }
    accept();
}

// ---------------------------------------------------------------- steel page

SteelOptions TfrmZurivov::OpzioniAcciaio() const {
    SteelOptions o;
    const int id = GruppoComposizione->checkedId();
    o.Composition = id >= 9 ? static_cast<SteelComposition>(id - 9) : SteelComposition::Single;
    o.GapA = LeggiNumero(Edit1);
    o.GapB = LeggiNumero(Edit2);
    return o;
}

bool TfrmZurivov::RicostruisciAcciaio() {
    return CostruisciSezioneAcciaio(stato_, OpzioniAcciaio(), suite::Impostazioni().FattoriUnita[0]);
}

void TfrmZurivov::TreeView1Change() {
    QTreeWidgetItem* n = TreeView1->currentItem();
    if (!n || !n->parent() || !n->parent()->parent()) {
        stato_.SelezioneAcciaio.Gruppo = 0;
        PaintBox2->invalidate();
        return;
    }
    QTreeWidgetItem* tipo = n->parent();
    QTreeWidgetItem* gruppo = tipo->parent();
    stato_.SelezioneAcciaio = {TreeView1->indexOfTopLevelItem(gruppo) + 1, gruppo->indexOfChild(tipo) + 1,
                               tipo->indexOfChild(n) + 1, IndiceAssoluto(n)};
    if (suite::Condivisi().GestoriAttivi) {
        stato_.SezioneAttiva.ParametriSezione[12] = 0;
        AbilitaComposizione(true);
    }
    RicostruisciAcciaio();
    AggiornaRapportoAcciaio();
}

void TfrmZurivov::ComposizioneClick(int tag) {
    Edit1->setEnabled(tag == 10 || tag == 12);
    Edit2->setEnabled(tag == 11 || tag == 12);
    Image1->setEnabled(Edit1->isEnabled());
    Image2->setEnabled(Edit2->isEnabled());
    if (RicostruisciAcciaio()) AggiornaRapportoAcciaio();
}

void TfrmZurivov::SpeedButton13Click() {
    stato_.RotazioneAcciaio += std::numbers::pi / 2;
    if (RicostruisciAcciaio()) AggiornaRapportoAcciaio();
}

void TfrmZurivov::SpeedButton14Click() {
    stato_.RotazioneAcciaio -= std::numbers::pi / 2;
    if (RicostruisciAcciaio()) AggiornaRapportoAcciaio();
}

void TfrmZurivov::SpeedButton15Click() {
    stato_.SpecchioAcciaio = !stato_.SpecchioAcciaio;
    if (RicostruisciAcciaio()) AggiornaRapportoAcciaio();
}

// ---------------------------------------------------------------- precast page

PrecastOptions TfrmZurivov::OpzioniCAP() const {
    PrecastOptions o;
    o.CutWidth = LeggiNumero(Edit5);
    o.SlabThickness = LeggiNumero(frmZurivovGetto2->Edit1);
    o.SlabWidth = LeggiNumero(frmZurivovGetto2->Edit2);
    o.SlabThicknessDimension = frmZurivovGetto2->CheckBox1->isChecked();
    o.SlabWidthDimension = frmZurivovGetto2->CheckBox2->isChecked();
    return o;
}

bool TfrmZurivov::RicostruisciCAP() {
    return CostruisciSezioneCAP(stato_, OpzioniCAP(), suite::Impostazioni().FattoriUnita[0]);
}

void TfrmZurivov::TreeView2Change() {
    QTreeWidgetItem* n = TreeView2->currentItem();
    if (!n || !n->parent() || !n->parent()->parent()) {
        stato_.SelezioneCAP.Gruppo = 0;
        Label5->clear();
        PaintBox4->invalidate();
        PaintBox5->invalidate();
        return;
    }
    QTreeWidgetItem* tipo = n->parent();
    QTreeWidgetItem* gruppo = tipo->parent();
    PrecastSelection& sel = stato_.SelezioneCAP;
    sel.Gruppo = TreeView2->indexOfTopLevelItem(gruppo) + 1;
    sel.Tipo = gruppo->indexOfChild(tipo) + 1;
    sel.Sezione = tipo->indexOfChild(n) + 1;
    sel.IndiceAssoluto = IndiceAssoluto(n);
    if (suite::Condivisi().GestoriAttivi) {
        stato_.SezioneAttiva.ParametriSezione[12] = 0;
        AbilitaCAP(true);
    }
    RicostruisciCAP();
    AggiornaRapportoCAP();
    Label5->setText(QString::fromStdString(stato_.SezioneCAP.Name));
    const PrecastArchiveSection* a = stato_.ArchivioCAP.Find(sel.Gruppo, sel.Tipo, sel.Sezione);
    if (a && a->EndFlag != 2) {
        RadioButton1->setChecked(RadioButton1->isVisible() || RadioButton1->isChecked());
        RadioButton2->setEnabled(false);
    } else {
        RadioButton2->setEnabled(true);
    }
}

void TfrmZurivov::Button4Click() {
    frmZurivovGetto2->move(frameGeometry().right() + 1, frameGeometry().top());
    frmZurivovGetto2->exec();
    if (RicostruisciCAP()) AggiornaRapportoCAP();
}

// ---------------------------------------------------------------- report and pictures

bool TfrmZurivov::CaricaRapporto() {
    return suite::CaricaOChiudi(*frmZurivovBozza, [this] {
        suite::CaricaTestoRTF(*frmZurivovBozza->RichEdit1, std::string(NomeRapportoSezione));
    });
}

void TfrmZurivov::AggiornaRapportoAcciaio() {
    PaintBox2->invalidate();
    PaintBox2->repaint();
    if (!frmZurivovBozza->isVisible()) return;
    frmZurivovBozza->setWindowTitle(QString::fromStdString(stato_.SezioneAcciaio.Name));
    ScriviRapportoAcciaio(stato_, std::string(NomeRapportoSezione));
    if (!suite::Condivisi().EsitoOK || !CaricaRapporto()) frmZurivovBozza->close();
}

void TfrmZurivov::AggiornaRapportoCAP() {
    PaintBox4->invalidate();
    PaintBox5->invalidate();
    if (!frmZurivovBozza->isVisible()) return;
    frmZurivovBozza->setWindowTitle(QString::fromStdString(stato_.SezioneCAP.Name));
    ScriviRapportoCAP(stato_, std::string(NomeRapportoSezione));
    if (!suite::Condivisi().EsitoOK || !CaricaRapporto()) frmZurivovBozza->close();
}

void TfrmZurivov::MostraBozza() {
    const QRect g = frameGeometry();
    int x = g.right() + 1;
    if (const QScreen* schermo = screen()) {
        const int destra = schermo->availableGeometry().right();
        if (x + frmZurivovBozza->frameGeometry().width() > destra) x = destra - frmZurivovBozza->frameGeometry().width();
    }
    frmZurivovBozza->move(x, g.top());
    frmZurivovBozza->show();
}

void TfrmZurivov::Parametrisezione1Click() {
    MostraBozza();
    stato_.RapportoAcciaioVisibile = true;
    AggiornaRapportoAcciaio();
}

void TfrmZurivov::Parametrisezione2Click() {
    MostraBozza();
    stato_.RapportoCAPVisibile = true;
    AggiornaRapportoCAP();
}

void TfrmZurivov::PageControl1Change() {
    const int p = PageControl1->currentIndex();
    if (p == PageSteel && stato_.SelezioneAcciaio.Selected() && stato_.RapportoAcciaioVisibile) {
        MostraBozza();
        AggiornaRapportoAcciaio();
    } else if (p == PagePrecast && stato_.SelezioneCAP.Selected() && stato_.RapportoCAPVisibile) {
        MostraBozza();
        AggiornaRapportoCAP();
    } else {
        // Hidden, not closed: closing would clear the flag of the page.
        frmZurivovBozza->hide();
    }
}

void TfrmZurivov::DisegnaPreview(int grafico, int n, int m, const std::vector<double>& X,
                                 const std::vector<double>& Y, const std::vector<DimensionLine>& quote,
                                 bool schermo, double fontSize, int decimali) {
    if (n < 1 || X.size() < U(n) + 1 || Y.size() < U(n) + 1) return;
    std::vector<int> i, j, k;
    std::vector<double> o;
    const suite::DimensionRecords q = Quote(quote, i, j, k, o);
    suite::SectionPictureStyle stile;
    stile.dimensioneFont = fontSize;
    stile.decimali = decimali;
    stile.nomeFont = "Arial";
    stile.font = suite::Nero;
    stile.quote = suite::RGB(128, 128, 128);
    stile.bordo = suite::Nero;
    if (schermo) {
        const bool acciaio = grafico == 102;
        stile.retino1 = acciaio ? RetinoAcciaio : RetinoCap;
        stile.retino2 = RetinoCls;
        suite::TracciaSezioneRetini(grafB_, n, m, X, Y, grafico, stile, q);
    } else {
        stile.riempimento = suite::RGB(192, 192, 192);
        suite::TracciaSezione(grafB_, n, m, X, Y, grafico, stile, q);
        grafB_.ApriGrafico(0);
    }
}

void TfrmZurivov::Copiagrafico1Click() {
    if (!stato_.SelezioneAcciaio.Selected()) return;
    const SteelPreview& p = stato_.SezioneAcciaio;
    DisegnaPreview(103, p.VertexCount, p.SplitIndex, p.X, p.Y, p.Dimensions, false, 9, 1);
}

void TfrmZurivov::Copiagrafico2Click() {
    if (!stato_.SelezioneCAP.Selected()) return;
    const PrecastPreview& p = stato_.SezioneCAP;
    DisegnaPreview(105, p.VertexCount, p.SplitIndex, p.X, p.Y, p.Dimensions, false, 9, 1);
}

void TfrmZurivov::Copiagrafico3Click() {
    if (!stato_.SelezioneCAP.Selected() || stato_.SezioneCAP.Variants != 2) return;
    const PrecastPreview& p = stato_.TestataCAP;
    DisegnaPreview(107, p.VertexCount, stato_.SezioneCAP.SplitIndex, p.X, p.Y, p.Dimensions, false, 9, 1);
}

void TfrmZurivov::DisegnaSchizzo() {
    const int forma = FormaCorrente();
    const ActiveSection& s = stato_.SezioneAttiva;
    if (forma == 8) {
        DisegnaPreview(100, s.NVerticiSezione, static_cast<int>(suite::Arrotonda(s.ParametriSezione[9])),
                       s.XSezione, s.YSezione, s.Dimensions(), true, 9, stato_.DecimaliSezione);
        return;
    }
    // A fixed picture of the shape, in pixels, with the concrete pattern.
    ActiveSection schizzo;
    switch (forma) {
        case 1: GeneraRettangolo(schizzo, 140, 200); break;
        case 2: GeneraSezioneT(schizzo, 200, 60, 200, 50); break;
        case 3: GeneraSezioneTRovescia(schizzo, 60, 200, 200, 50); break;
        case 4: GeneraSezioneDoppioT(schizzo, 60, 50, 60, 30, 30, 40, 120, 40); break;
        case 5: GeneraSezioneScatolare(schizzo, 200, 120, 200, 120); break;
        case 6: GeneraSezioneCircolare(schizzo, 24, 200); break;
        case 7: GeneraSezioneAnulare(schizzo, 24, 100, 200); break;
    }
    suite::Canvas& c = PaintBox1->canvas();
    c.setPen({suite::Nero, 1, suite::PenStyle::Solid, suite::PenMode::Copy});
    suite::Brush b;
    b.pattern = RetinoCls;
    c.setBrush(b);
    double xMin = 1e300, yMax = -1e300;
    for (int k = 1; k <= schizzo.NVerticiSezione; ++k) {
        xMin = std::min(xMin, schizzo.XSezione[U(k)]);
        yMax = std::max(yMax, schizzo.YSezione[U(k)]);
    }
    std::vector<suite::Point> punti;
    for (int k = 1; k <= schizzo.NVerticiSezione; ++k)
        punti.push_back({static_cast<int>(40 + schizzo.XSezione[U(k)] - xMin),
                         static_cast<int>(35 + yMax - schizzo.YSezione[U(k)])});
    c.polygon(punti.data(), static_cast<int>(punti.size()));
    // Dimension strokes beside every edit.
    for (std::size_t k = 0; k < EditForma[U(forma)].size(); ++k) {
        const QPoint p = PosizioneEdit(forma, static_cast<int>(k));
        TrattinoQuota(p.x() - 4, p.y() + 10, 2, c);
    }
}

void TfrmZurivov::DisegnaLegno() {
    suite::Canvas& c = PaintBox3->canvas();
    c.setPen({suite::Nero, 1, suite::PenStyle::Solid, suite::PenMode::Copy});
    suite::Brush b;
    b.pattern = RetinoLegno;
    c.setBrush(b);
    const int x0 = 80, y0 = 40;
    c.rectangle(x0, y0, x0 + 120, y0 + 160);
    TrattinoQuota(x0, y0 + 180, 3, c);
    TrattinoQuota(x0 + 120, y0 + 180, 3, c);
    c.moveTo(x0, y0 + 180);
    c.lineTo(x0 + 120, y0 + 180);
    TrattinoQuota(x0 + 140, y0, 2, c);
    TrattinoQuota(x0 + 140, y0 + 160, 2, c);
    c.moveTo(x0 + 140, y0);
    c.lineTo(x0 + 140, y0 + 160);
    Edit3->move(x0 + 60 - 23, y0 + 186);
    Edit4->move(x0 + 146, y0 + 80 - 10);
}

bool TfrmZurivov::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && (watched == PaintBox6 || watched == PaintBox7)) {
        const bool campata = watched == PaintBox6;
        DisegnaEtichettaVerticale(static_cast<QWidget*>(watched), campata ? "0049CAMPATA" : "0050TESTATA",
                                  campata ? RadioButton1->isChecked() : RadioButton2->isChecked());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmZurivov::DisegnaEtichettaVerticale(QWidget* box, const std::string& testo, bool rossa) {
    const QString t = T(testo);
    QFont f("Arial", 9);
    const QFontMetrics fm(f);
    box->setFixedSize(fm.height(), fm.horizontalAdvance(t) + 2);
    QPainter p(box);
    p.setFont(f);
    p.setPen(rossa ? QColor(255, 0, 0) : QColor(128, 128, 128));
    p.translate(0, box->height());
    p.rotate(-90);
    p.drawText(0, fm.ascent(), t);
}

// ---------------------------------------------------------------- closing and keys

void TfrmZurivov::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        if (PageControl1->currentIndex() == PageSteel && stato_.SelezioneAcciaio.Selected()) Copiagrafico1Click();
        if (PageControl1->currentIndex() == PagePrecast && stato_.SelezioneCAP.Selected()) Copiagrafico2Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Closing the editor closes its report window too, which clears the report
// flag of the active page, so the report is not shown again unasked.
void TfrmZurivov::closeEvent(QCloseEvent* event) {
    if (frmZurivovBozza->isVisible()) frmZurivovBozza->close();
    QDialog::closeEvent(event);
}

void TfrmZurivov::done(int r) {
    if (frmZurivovBozza->isVisible()) frmZurivovBozza->close();
    QDialog::done(r);
}

// ---------------------------------------------------------------- hand-off

bool TfrmZurivov::ModuloTerminato() const { return platform::ProcessoTerminato(pidModulo_); }

void TfrmZurivov::Button3Click() {
    if (stato_.ModuloInEsecuzione) {
        // A checker that ended without its paint message reaching us must not
        // block every later hand-off: take what it left, then go on.
        if (!ModuloTerminato()) {
            suite::Bip();
            suite::MostraErrore(suite::TestoNumerato("0039Modulo DORVAN in esecuzione"));
            return;
        }
        PrendiRisposta();
        stato_.ModuloInEsecuzione = false;
    }
    ExchangedOutline o;
    const double L = suite::Impostazioni().FattoriUnita[0];
    switch (PageControl1->currentIndex()) {
        case PageConcrete:
            if (!RicostruisciCalcestruzzo(stato_.SezioneAttiva, false)) return;
            o = OutlineOfSection(stato_.SezioneAttiva);
            break;
        case PageWood:
            o = OutlineOfSection(stato_.SezioneAttiva);
            break;
        case PageSteel: {
            const SteelPreview& p = stato_.SezioneAcciaio;
            o.N = p.VertexCount;
            o.Split = p.SplitIndex;
            o.X = p.X;
            o.Y = p.Y;
            o.Dimensions = p.Dimensions;
            break;
        }
        case PagePrecast: {
            const PrecastPreview& p = RadioButton1->isChecked() ? stato_.SezioneCAP : stato_.TestataCAP;
            o.N = p.VertexCount;
            o.Split = stato_.SezioneCAP.SplitIndex;
            o.X = p.X;
            o.Y = p.Y;
            o.Dimensions = p.Dimensions;
            break;
        }
    }
    // Without a listening handle the checker's answer could never arrive.
    if (!Handle().listening()) {
        suite::Bip();
        suite::MostraErrore(suite::TestoNumerato("0040Impossibile lanciare il modulo") + " DORVAN:\n" +
                            platform::ServiziQtMancanti().toStdString());
        return;
    }
    // The checker must never start on a request left by an earlier hand-off.
    if (!ScriviSezioneModulo(o.N, o.Split, o.X, o.Y, o.Dimensions, L, suite::Impostazioni().NomiUnita[0])) return;
    std::remove(std::string(FileRispostaModulo).c_str());
    qint64 pid = 0;
    const QString argomento = QString::number(Handle().handle()) + "D";
    if (QProcess::startDetached(QString::fromStdString(ProgrammaModulo), {argomento}, QString(), &pid)) {
        pidModulo_ = pid;
        stato_.ModuloInEsecuzione = true;
    } else {
        suite::Bip();
        suite::MostraErrore(suite::TestoNumerato("0040Impossibile lanciare il modulo") + " DORVAN");
    }
}

platform::WindowHandle& TfrmZurivov::Handle() {
    if (!handle_) {
        // The hand-off answer arrives as a paint message to this window; one that
        // comes while the editor is hidden is taken when it is shown again.
        handle_ = std::make_unique<platform::WindowHandle>(this);
        paint_ = new platform::DeferredPaint(handle_.get(), this);
        connect(paint_, &platform::DeferredPaint::paint, this, &TfrmZurivov::FormPaint);
    }
    return *handle_;
}

void TfrmZurivov::FormPaint() {
    if (!stato_.ModuloInEsecuzione || !QFile::exists(QString::fromUtf8(FileRispostaModulo.data(), FileRispostaModulo.size())))
        return;
    PrendiRisposta();
    stato_.ModuloInEsecuzione = false;
}

void TfrmZurivov::PrendiRisposta() {
    const std::string nome(FileRispostaModulo);
    if (!QFile::exists(QString::fromStdString(nome))) return;
    ExchangedOutline o;
    // A bad answer leaves the section as it was; the message has been shown.
    if (LeggiRispostaModulo(o, suite::Impostazioni().FattoriUnita[0])) ApplicaRisposta(o);
    std::remove(nome.c_str());
}

void TfrmZurivov::ApplicaRisposta(const ExchangedOutline& o) {
    ActiveSection& s = stato_.SezioneAttiva;
    auto copia = [&o](auto& p) {
        p.VertexCount = o.N;
        p.X = o.X;
        p.Y = o.Y;
        p.Dimensions = o.Dimensions;
    };
    switch (PageControl1->currentIndex()) {
        case PageConcrete:
            ApplyOutlineToSection(s, o);
            SpeedButton[8]->setChecked(true);
            SpeedButtonClick(8);
            break;
        case PageWood:
            ApplyOutlineToSection(s, o);
            break;
        case PageSteel: {
            SteelPreview& p = stato_.SezioneAcciaio;
            copia(p);
            p.SplitIndex = o.Split;
            AbilitaComposizione(false);
            const SectionProperties pr = CaratteristicheSezione(p.VertexCount, p.X, p.Y);
            p.A = pr.A;
            p.Ix = pr.Ix;
            p.H = pr.H;
            p.B = pr.B;
            p.Xc = pr.xG;
            p.Yc = pr.yG;
            p.Name = NomeModificato(p.Name);
            s.ParametriSezione[12] = 1;
            AggiornaRapportoAcciaio();
            break;
        }
        case PagePrecast: {
            PrecastPreview& p = RadioButton1->isChecked() ? stato_.SezioneCAP : stato_.TestataCAP;
            copia(p);
            stato_.SezioneCAP.SplitIndex = o.Split;
            const SectionProperties pr = CaratteristicheSezione(p.VertexCount, p.X, p.Y);
            p.A = pr.A;
            p.Jx = pr.Ix;
            p.H = pr.H;
            p.B = pr.B;
            p.Xc = pr.xG;
            p.Yc = pr.yG;
            s.ParametriSezione[12] = 1;
            AbilitaCAP(false);
            stato_.SezioneCAP.Name = NomeModificato(stato_.SezioneCAP.Name);
            Label5->setText(QString::fromStdString(stato_.SezioneCAP.Name));
            AggiornaRapportoCAP();
            break;
        }
    }
}

}  // namespace sections
