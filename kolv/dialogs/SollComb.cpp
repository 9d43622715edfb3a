/*
 * Edits the combinations of one kind, chosen by Tag, as pages holding a table of values per sample
 * point and a small envelope diagram. FormShow takes a working copy, Copia; cell edits enter it
 * through ModelloSollComb::setData, and Button1Click writes it to the project. Corrente is the
 * 1-based page, 0 when there is none; SetMostrato is the set of five values on show. Before moving
 * to another page or set, LeggiControlli must accept the controls, because ScriviControlli
 * overwrites them and drops texts that are not numbers. CalcolaInviluppoColonna refreshes the
 * envelope behind the max/min marks and the diagram.
 */
#include "kolv/dialogs/SollComb.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QPainter>
#include <QPushButton>
#include <QAbstractButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionHeader>

#include <algorithm>
#include <cmath>

#include "foundation/GeneralProc.h"
#include "foundation/GrafA.h"
#include "foundation/GrafB.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "foundation/gui/GeneralProcLayout.h"
#include "foundation/gui/GraphView.h"
#include "foundation/gui/QtGraphDevices.h"
#include "foundation/gui/TestoQt.h"
#include "kolv/dialogs/Aggeggi.h"
#include "kolv/views/MarcheInput.h"

namespace kolv {
namespace {

// Grid columns are counted from 1 here, while Qt's indexes start at 0; the model adds 1 on the way
// in. Value index = column - 3, so column 4 (V) is value 1.
constexpr int PrimaColonnaValori = 3;  // grid columns 3..7: M V T N f
const char* const Lettere[5] = {"M", "V", "T", "N", "f"};
const QColor CianoChiaro(221, 255, 255);
/// Grid columns 1..7 at least [pixel].
constexpr int LarghezzeColonne[7] = {80, 120, 90, 90, 90, 90, 90};

// Packs a cell into one key with the column in the low 8 bits: point 2, column 3 gives 2 * 256 + 3
// = 515. Keys stay distinct as long as columns are below 256.
quint64 Chiave(int punto, int colonna) { return (static_cast<quint64>(punto) << 8) | static_cast<quint64>(colonna); }

using suite::Q;

/// Value k (0..9) of point p of a combination.
double Valore(const CombinazioneLocale& c, int k, int p) { return c.Valore(k, p); }

}  // namespace

// ---------------------------------------------------------------- model

ModelloSollComb::ModelloSollComb(TfrmSollComb& finestra) : QAbstractTableModel(&finestra), f_(finestra) {}

// Without a current combination the table is empty even when sample points exist, so nothing
// indexes Copia with 0.
int ModelloSollComb::rowCount(const QModelIndex&) const { return f_.Corrente > 0 ? f_.Copia.NPunti : 0; }

// The text for editing and for the clipboard, not the rounded one on show. A text that was not a
// number comes back as it was typed, so the user can correct it.
QString ModelloSollComb::Testo(int colonna, int punto) const {
    if (colonna >= PrimaColonnaValori) {
        if (auto it = nonValidi_.find(Chiave(punto, colonna)); it != nonValidi_.end()) return *it;
        // The second set counts only for an envelope combination; others read set 0 whatever the
        // list says. Column 4 with set 1 reads value 4 - 3 + 5 = 6.
        const int set = f_.Copia[f_.Corrente].Inviluppo ? f_.SetMostrato : 0;
        return TestoReale(Valore(f_.Copia[f_.Corrente], colonna - PrimaColonnaValori + 5 * set, punto));
    }
    if (colonna == 1) return TestoReale(f_.programma_.progetto.XPuntoCampione[static_cast<std::size_t>(punto)]);
    return {};
}

QVariant ModelloSollComb::data(const QModelIndex& index, int role) const {
    const int punto = index.row() + 1, colonna = index.column() + 1;
    if (f_.Corrente < 1 || punto > f_.Copia.NPunti) return {};
    if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::BackgroundRole && colonna == 1) return CianoChiaro;
    if (role == Qt::EditRole) return Testo(colonna, punto);
    if (role != Qt::DisplayRole) return {};
    // Column 2 holds no stored data: it marks the rows where the envelope of the chosen column
    // peaks, such as "Vmax". When one row is both, the maximum is shown.
    if (colonna == 2) {
        const QString lettera = Lettere[f_.ColonnaInviluppo - PrimaColonnaValori];
        if (punto == f_.Inviluppo.RigaMassimo) return lettera + "max";
        if (punto == f_.Inviluppo.RigaMinimo) return lettera + "min";
        return {};
    }
    if (colonna == 1) return f_.Formatta(1, f_.programma_.progetto.XPuntoCampione[static_cast<std::size_t>(punto)]);
    // A text that is not a number shows 0 until it is read and reported.
    if (nonValidi_.contains(Chiave(punto, colonna))) return f_.Formatta(colonna, 0);
    const int set = f_.Copia[f_.Corrente].Inviluppo ? f_.SetMostrato : 0;
    return f_.Formatta(colonna, Valore(f_.Copia[f_.Corrente], colonna - PrimaColonnaValori + 5 * set, punto));
}

bool ModelloSollComb::setData(const QModelIndex& index, const QVariant& value, int role) {
    const int punto = index.row() + 1, colonna = index.column() + 1;
    if (role != Qt::EditRole || colonna < PrimaColonnaValori || f_.Corrente < 1) return false;
    const QString testo = value.toString();
    CombinazioneLocale& c = f_.Copia[f_.Corrente];
    // Ticking the box does not touch the combination by itself, so the flag is copied here first
    // and the combination handed to ScriviValore agrees with the box.
    c.Inviluppo = f_.CheckBox1->isChecked();
    if (const auto v = ValoreCella(testo.toStdString())) {
        nonValidi_.remove(Chiave(punto, colonna));
        ScriviValore(c, colonna - PrimaColonnaValori, punto, f_.SetMostrato, *v);
    } else {
        // The combination keeps its former number; the bad text waits in nonValidi_ until a valid
        // one replaces it or Rinnova clears it. LeggiControlli finds it there and refuses to go
        // on.
        nonValidi_.insert(Chiave(punto, colonna), testo);
    }
    emit dataChanged(index, index);
    // While a block is pasted the follow-up is held back; TastoTabella then calls DopoModifica
    // once itself.
    if (!sospeso_) f_.DopoModifica();
    return true;
}

Qt::ItemFlags ModelloSollComb::flags(const QModelIndex& index) const {
    const Qt::ItemFlags base = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return index.column() + 1 >= PrimaColonnaValori ? base | Qt::ItemIsEditable : base;
}

QVariant ModelloSollComb::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    static const char* const titoli[7] = {"X", "0153Descrizione", "M", "V", "T", "N", "f"};
    // Only the second title is a numbered text to be looked up. The kolv:: prefix is needed
    // because the model's own Testo hides the free function.
    return section == 1 ? kolv::Testo(titoli[1]) : QString::fromLatin1(titoli[section]);
}

// Call this when the table shows another combination or set: keys hold only point and column, so a
// bad text left over would turn up in the same cell of the next page. The reset also clears the
// view's current cell.
void ModelloSollComb::Rinnova() {
    beginResetModel();
    nonValidi_.clear();
    endResetModel();
}

// ---------------------------------------------------------------- window

TfrmSollComb::TfrmSollComb(ProgrammaKOLV& programma, QWidget* parent)
    : DialogoKOLV(programma, parent),
      grafica_(std::make_unique<suite::GrafA>()),
      dispositivi_(std::make_unique<suite::QtGraphDevices>()),
      grafico_(std::make_unique<suite::GrafB>(*grafica_, *dispositivi_)),
      sfoglio_([this](int offset) { MostraStriscia(offset); },
               [this] { MostraStriscia(OffsetAngoloPagine(Copia.N(), Corrente)); }) {
    const int larghezza = 812;
    Label1 = new QLabel(this);
    Label1->setAlignment(Qt::AlignCenter);
    // The widest text expected sets the label's width, and the arrows are placed from it, so they
    // stay put while the numbers change.
    Label1->setText(Testo("0715Combinazione n.") + " 0000/0000");
    Label1->adjustSize();
    const int lc = Label1->width() + 10;
    Label1->setGeometry(larghezza / 2 - lc / 2, 8, lc, 20);
    Image1 = new QLabel(this);
    Image2 = new QLabel(this);
    Image1->setGeometry(larghezza / 2 - lc / 2 - 34, 3, 30, 30);
    Image2->setGeometry(larghezza / 2 + lc / 2 + 4, 3, 30, 30);
    Image1->installEventFilter(this);
    Image2->installEventFilter(this);

    Label9 = new QLabel("<" + Testo("0709inserire una nuova combinazione") + ">", this);
    Label9->setAlignment(Qt::AlignCenter);

    Panel1 = new QWidget(this);
    // The page's pictures first, so that the controls lie on them.
    auto immagine = [this](QWidget* genitore, int n) {
        auto* l = new QLabel(genitore);
        l->setScaledContents(true);
        // Number 0 leaves the label without a picture; MostraPagine gives Image3 and Image4
        // theirs, which depend on how many combinations there are.
        if (n > 0) l->setPixmap(frmAggeggi().Immagine(n));
        return l;
    };
    Image9 = immagine(Panel1, 16);
    Image5 = immagine(Panel1, 13);
    Image6 = immagine(Panel1, 14);
    Image3 = immagine(Panel1, 0);
    Image4 = immagine(Panel1, 0);
    Panel5 = new QWidget(Panel1);
    Image7 = new QLabel(Panel5);
    Image7->setGeometry(0, 0, LatoAngoloPagine, LatoAngoloPagine);
    auto* etichetta = new QLabel(Testo("0153Descrizione"), Panel1);
    etichetta->setGeometry(10, 8, 90, 22);
    Edit1 = new QLineEdit(Panel1);
    Edit1->setGeometry(104, 8, 420, 22);
    CheckBox1 = new QCheckBox(Testo("0711Inviluppo"), Panel1);
    CheckBox1->setGeometry(10, 36, 120, 22);
    Label3 = new QLabel(Testo("0710Sottocaso"), Panel1);
    Label3->setGeometry(140, 36, 80, 22);
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->addItems({"inviluppo massimo", "inviluppo minimo"});
    ComboBox1->setGeometry(224, 36, 160, 22);
    for (int k = 0; k < 3; ++k) {
        RadioButton[static_cast<std::size_t>(k)] = new QRadioButton(Panel1);
        RadioButton[static_cast<std::size_t>(k)]->setGeometry(10, 64 + 22 * k, 500, 22);
    }
    // The other two captions contain a day taken from the project, so FormShow writes them.
    RadioButton[2]->setText(Testo("0714comb. attiva a t=inf."));
    PaintBox1 = new suite::GraphView(Panel1);
    PaintBox1->setGeometry(larghezza - 240 - 24 - 8, 8, 240, 66);
    PaintBox1->installEventFilter(this);
    // The surface name must match d.surface below, and graph number 200 the one DisegnaDiagramma
    // opens.
    dispositivi_->addSurface("PaintBox1", PaintBox1);
    connect(PaintBox1, &suite::GraphView::paintRequested, this, [this] { DisegnaDiagramma(); });
    {
        // The drawing routine writes the window before it opens the graph.
        suite::GraphDefinition d;
        d.number = 200;
        d.device = suite::GraphDevice::Screen;
        d.surface = "PaintBox1";
        d.fill = 0.9;
        d.window = [this] { return grafico_->FinestraMondo[1]; };
        grafico_->RegistraGrafico(d);
    }

    StringGrid1 = new QTableView(Panel1);
    modello_ = new ModelloSollComb(*this);
    // Setting the model gives the view a new selection model, so this has to come before the
    // currentChanged connection below.
    StringGrid1->setModel(modello_);
    for (int c = 0; c < 7; ++c) StringGrid1->setColumnWidth(c, LarghezzeColonne[c]);
    StringGrid1->verticalHeader()->setDefaultSectionSize(20);
    StringGrid1->verticalHeader()->setFixedWidth(50);
    StringGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    StringGrid1->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    StringGrid1->installEventFilter(this);
    // The menu point arrives in the table's coordinates, headers included, while columnAt wants
    // those of the viewport; without the mapping the column would be off by the width of the row
    // header.
    connect(StringGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { MenuDecimali(StringGrid1->viewport()->mapFrom(StringGrid1, p)); });
    connect(StringGrid1->horizontalHeader(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { MenuDecimali(QPoint(p.x(), 0)); });
    connect(StringGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i) {
                // Moving to X or the description keeps the last value column in the diagram.
                // Moving within the same column needs no new envelope, only the repaint of the row
                // marker.
                if (i.column() + 1 >= PrimaColonnaValori && i.column() + 1 != ColonnaInviluppo)
                    CalcolaInviluppoColonna(i.column() + 1);
                PaintBox1->invalidate();
            });
    // The diagram shows which rows the grid shows.
    connect(StringGrid1->verticalScrollBar(), &QScrollBar::valueChanged, PaintBox1, [this] { PaintBox1->invalidate(); });
    // The title of the point numbers, in the table's corner.
    if (auto* angolo = StringGrid1->findChild<QAbstractButton*>()) angolo->installEventFilter(this);
    Label4 = new QLabel(Panel1);
    Label4->setAlignment(Qt::AlignCenter);
    Label4->setText("<" + Testo("0716Definire i punti campione al menù:  ") + Testo("0370Dati problema").remove('&') +
                    " - " + QStringLiteral("Sollecitazioni") + " - " +
                    Testo("0380&X punti campione sollecitazioni").remove('&') + ">");

    // clicked comes from the user only, so the setChecked in ScriviControlli does not run this.
    // The flag itself reaches the combination later, in setData or LeggiControlli.
    connect(CheckBox1, &QCheckBox::clicked, this, [this] {
        ComboBox1->setEnabled(CheckBox1->isChecked());
        Label3->setEnabled(CheckBox1->isChecked());
    });
    // activated is not sent when code sets the index, so ComboBox1Click can put the old choice
    // back without calling itself.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Click(); });

    Button3 = new QPushButton(Testo("0707Nuova combinazione"), this);
    Button4 = new QPushButton(Testo("0708Cancella combinazione"), this);
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    for (QPushButton* b : {Button1, Button2}) b->resize(90, 26);
    for (QPushButton* b : {Button3, Button4}) b->resize(160, 26);
    CreaInterruttore();

    const OpzioniMiscellaneaKOLV& o = programma.impostazioni.OpzioniMiscellanea;
    // Indexed by grid column, with entry 0 as filler: M and T share one setting, V and N another.
    // A value of -1 means the general format.
    Decimali = {-1, o.DecimaliLunghezze, 0, o.DecimaliSollecitazioni, o.DecimaliForze, o.DecimaliSollecitazioni,
                o.DecimaliForze, o.DecimaliSpostamenti};
    Timer1.setInterval(500);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    // Equal minimum and maximum fix the width, so only the height can be changed by the user.
    setMinimumWidth(larghezza);
    setMaximumWidth(larghezza);
    resize(larghezza, 560);
}

TfrmSollComb::~TfrmSollComb() = default;

void TfrmSollComb::resizeEvent(QResizeEvent* event) {
    DialogoKOLV::resizeEvent(event);
    // The panel runs from 36 to 8 pixels above the button strip: at a height of 560, basso is 520
    // and the panel is 476 high. Label9 fills the same area because the two are shown in turn.
    const int basso = height() - 40;
    Panel1->setGeometry(0, 36, width(), basso - 36 - 8);
    Label9->setGeometry(0, 36, width(), basso - 36 - 8);
    // The page: its corner at the bottom right, the edges along the bottom
    // and right sides up to it, the borders along the top and left.
    const int w = Panel1->width(), h = Panel1->height(), l = LatoAngoloPagine, bordo = 24;
    Image9->setGeometry(3, 4, w - bordo - 3, h - bordo - 4);
    Image5->setGeometry(0, 0, w - bordo, 4);
    Image6->setGeometry(0, 0, 3, h - bordo);
    Image3->setGeometry(0, h - bordo, w - l, bordo);
    Image4->setGeometry(w - bordo, 0, bordo, h - l);
    Panel5->setGeometry(w - l, h - l, l, l);
    // The grid ends above the page's corner, which would otherwise lie over
    // its scroll bars.
    StringGrid1->setGeometry(10, 134, w - bordo - 20, h - 134 - std::max(bordo, l) - 5);
    // The notice about missing sample points takes the grid's place; ScriviControlli shows one or
    // the other.
    Label4->setGeometry(StringGrid1->geometry());
    suite::DisponiPulsanti(*this, 4, Button1, Button2, Button3, Button4, ImageOV);
}

QString TfrmSollComb::Formatta(int colonna, double valore) const {
    const int d = Decimali[static_cast<std::size_t>(colonna)];
    // A negative count of decimals selects the general format, otherwise the value gets exactly d
    // decimals.
    return QString::fromStdString(d < 0 ? suite::FormatoGenerale(valore, 15) : suite::FormatoFisso(valore, 15, d));
}

void TfrmSollComb::ImpostaDecimali(int colonna, int decimali) {
    if (colonna < 1 || colonna > 7) return;
    // The limits match the menu: -1 for the general format, 0 to 5 for fixed decimals; a request
    // for 7 becomes 5. Widths are fitted again because the displayed texts change length.
    Decimali[static_cast<std::size_t>(colonna)] = std::clamp(decimali, -1, 5);
    AdattaColonne();
    StringGrid1->viewport()->update();
}

void TfrmSollComb::AdattaColonne() {
    // Every value shown whole: a moment in N cm has nine digits before its
    // decimals, more than the column's width takes.
    const QFontMetrics metrica(StringGrid1->font());
    const int margine = 2 * StringGrid1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, StringGrid1) + 8;
    for (int c = 0; c < 7; ++c) {
        // Starting from the minimum width lets a column shrink again once a long value is gone.
        // The text measured is the displayed one, so the result depends on Decimali.
        int larghezza = LarghezzeColonne[c];
        for (int r = 0; r < modello_->rowCount(); ++r)
            larghezza = std::max(larghezza, metrica.horizontalAdvance(modello_->index(r, c).data().toString()) + margine);
        if (StringGrid1->columnWidth(c) != larghezza) StringGrid1->setColumnWidth(c, larghezza);
    }
}

void TfrmSollComb::MenuDecimali(const QPoint& punto) {
    // columnAt gives -1 beside the last column, which becomes 0 here and opens no menu.
    const int colonna = StringGrid1->columnAt(punto.x()) + 1;
    if (colonna < 1) return;
    QMenu menu(this);
    const char* const voci[7] = {"0", "0.0", "0.00", "0.000", "0.0000", "0.00000", "0..."};
    const int attuale = Decimali[static_cast<std::size_t>(colonna)];
    for (int k = 0; k < 7; ++k) {
        QAction* a = menu.addAction(voci[k]);
        a->setCheckable(true);
        a->setChecked(k == 6 ? attuale < 0 : attuale == k);
        // The seventh entry, "0...", stands for -1; the others carry their own index as the number
        // of decimals.
        a->setData(k == 6 ? -1 : k);
    }
    // exec returns null when the menu is dismissed, and the decimals then stay as they are.
    if (QAction* scelta = menu.exec(QCursor::pos())) ImpostaDecimali(colonna, scelta->data().toInt());
}

// ---------------------------------------------------------------- showing

void TfrmSollComb::FormShow() {
    const ProgettoKOLV& p = programma_.progetto;
    setWindowTitle(Testo("0718Combinazioni") + " " + Q(programma_.stato.NomiTipiComb[static_cast<std::size_t>(std::clamp(Tag, 0, 8))]));
    // The day follows the project open now.
    const QString giorno = QString::number(p.TempiCostruzione[3] + 28);
    RadioButton[0]->setText(Testo("0712comb. permanente inserita al giorno") + " " + giorno);
    RadioButton[1]->setText(Testo("0713comb. istantanea inserita al giorno") + " " + giorno);
    // Edits work on this copy, so the project stays unchanged until Button1Click.
    Copia = CopiaDelTipo(p, Tag);
    if (Corrente == 0 && Copia.N() > 0) Corrente = 1;
    // The page from the last showing is kept when it still exists: with 2 combinations left, page
    // 5 becomes 2, and with none it becomes 0.
    Corrente = std::min(Corrente, Copia.N());
    SetMostrato = ComboBox1->currentIndex() < 0 ? 0 : ComboBox1->currentIndex();
    // The page turn is stopped before the controls are written, because MostraPagine puts the
    // corner at rest only when no turn is in progress.
    sfoglio_.Ferma();
    ScriviControlli(Corrente);
    CalcolaInviluppoColonna(ColonnaInviluppo);
    // An arrow may still have been held when the window was last left, so the repetition is
    // cleared as well.
    Timer1.stop();
    Timer1.setInterval(500);
    passo_ = 0;
    MostraAvanzamento();
}

// Fills the controls from combination i without reading them first. A caller that wants to keep
// what was typed must call LeggiControlli beforehand: the description is overwritten here and
// Rinnova discards the texts that are not numbers.
void TfrmSollComb::ScriviControlli(int i) {
    const int n = Copia.N();
    Panel1->setVisible(n > 0);
    Label1->setVisible(n > 0);
    Image1->setVisible(n > 0);
    Image2->setVisible(n > 0);
    Label9->setVisible(n == 0);
    if (n > 0 && i >= 1) {
        const CombinazioneLocale& c = Copia[i];
        Label1->setText(Testo("0715Combinazione n.") + " " + QString::number(i) + "/" + QString::number(n));
        MostraPagine(i, n);
        Edit1->setText(Q(c.Descrizione));
        CheckBox1->setChecked(c.Inviluppo);
        ComboBox1->setEnabled(c.Inviluppo);
        Label3->setEnabled(c.Inviluppo);
        for (int k = 0; k < 3; ++k) {
            QRadioButton* r = RadioButton[static_cast<std::size_t>(k)];
            // Qt does not let the checked button of an exclusive group be unchecked, so
            // exclusivity is lifted while the state is written. An Applicazione outside 1..3 then
            // leaves the three buttons unchecked.
            r->setAutoExclusive(false);
            r->setChecked(c.Applicazione == k + 1);
            r->setAutoExclusive(true);
        }
    }
    StringGrid1->setVisible(Copia.NPunti > 0);
    Label4->setVisible(Copia.NPunti == 0);
    // The reset makes the view read the new page's values; the widths can be fitted only after it.
    modello_->Rinnova();
    AdattaColonne();
    PaintBox1->invalidate();
}

bool TfrmSollComb::LeggiControlli(int i, int set) {
    // With no such combination there is nothing to refuse, so callers may go on.
    if (i < 1 || i > Copia.N()) return true;
    CombinazioneLocale& c = Copia[i];
    // Description, application and envelope flag are stored before the cells are checked, so they
    // are kept even when the result is false.
    c.Descrizione = Edit1->text().toStdString();
    for (int k = 0; k < 3; ++k)
        if (RadioButton[static_cast<std::size_t>(k)]->isChecked()) c.Applicazione = k + 1;
    c.Inviluppo = CheckBox1->isChecked();
    (void)set;  // the values were stored with the set shown as each cell was typed
    for (int p = 1; p <= Copia.NPunti; ++p)
        for (int col = PrimaColonnaValori; col <= 7; ++col) {
            // Numbers are already in Copia, so only the texts setData could not read matter. The
            // search goes row by row, and the first one found stops it.
            if (!modello_->nonValidi_.contains(Chiave(p, col))) continue;
            suite::Bip();
            // The cell is made current before the message appears, so the user sees which one is
            // meant. This also moves the envelope to its column.
            StringGrid1->setCurrentIndex(modello_->index(p - 1, col - 1));
            suite::MostraErrore(suite::TestoNumerato("0090Input non valido"));
            StringGrid1->setFocus(Qt::OtherFocusReason);
            return false;
        }
    return true;
}

void TfrmSollComb::CalcolaInviluppoColonna(int colonna) {
    // Accepts any column and brings it into 3..7, so the component handed on is 0..4: column 5 (T)
    // gives 2.
    ColonnaInviluppo = std::clamp(colonna, PrimaColonnaValori, 7);
    // The qualified name picks the free function instead of this method. It gets the whole working
    // copy, not just the current combination.
    Inviluppo = kolv::CalcolaInviluppoColonna(Copia, ColonnaInviluppo - PrimaColonnaValori);
    // Only the max/min marks in the description column depend on the envelope, so the other cells
    // need not be redrawn.
    if (Copia.NPunti > 0 && Corrente > 0)
        emit modello_->dataChanged(modello_->index(0, 1), modello_->index(Copia.NPunti - 1, 1), {Qt::DisplayRole});
    PaintBox1->invalidate();
}

void TfrmSollComb::ComboBox1Click() {
    const int nuovo = ComboBox1->currentIndex();
    // SetMostrato still names the old set here. If a bad text blocks the change, the list is put
    // back to it, so list and table keep showing the same set.
    if (!LeggiControlli(Corrente, SetMostrato)) {
        ComboBox1->setCurrentIndex(SetMostrato);
        return;
    }
    // Must be set before ScriviControlli, because the model uses it to choose the values.
    SetMostrato = nuovo;
    ScriviControlli(Corrente);
    CalcolaInviluppoColonna(ColonnaInviluppo);
}

void TfrmSollComb::DopoModifica() {
    // Every edit is read at once, so a bad text is pointed out right away.
    LeggiControlli(Corrente, SetMostrato);
    // The result of the reading is not needed: the message has been given, and the diagram must
    // follow the stored values either way.
    CalcolaInviluppoColonna(ColonnaInviluppo);
    AdattaColonne();
}

// ---------------------------------------------------------------- moving

bool TfrmSollComb::Muovi(int s) {
    // Pages do not wrap round: back from page 1 and forward from the last one are refused with a
    // beep.
    if ((s < 0 && Corrente < 2) || (s > 0 && Corrente >= Copia.N())) {
        suite::Bip();
        return false;
    }
    // A bad text holds the user on this page, since showing another one would discard it.
    if (Corrente > 0 && !LeggiControlli(Corrente, SetMostrato)) {
        suite::Bip();
        return false;
    }
    Corrente += s;
    ScriviControlli(Corrente);
    // Started after the controls are written: MostraPagine has then set the pictures and arrows
    // for the new page, and the turn of the corner runs over them.
    sfoglio_.Avvia(s);
    return true;
}

void TfrmSollComb::MostraPagine(int i, int n) {
    // The edge pictures grow with the pile of pages up to four: 2 combinations use pictures 2 and
    // 6, 7 combinations use 4 and 8.
    const int v = std::clamp(n, 1, 4);
    Image3->setPixmap(frmAggeggi().Immagine(v));
    Image4->setPixmap(frmAggeggi().Immagine(v + 4));
    if (!sfoglio_.InCorso()) MostraStriscia(OffsetAngoloPagine(n, i));
    // The state is the offset into a strip of three arrow pictures: 0 at rest, -30 pressed, -60
    // when there is no page that way.
    StatoFrecce[0] = i < 2 ? -60 : 0;
    StatoFrecce[1] = i >= n ? -60 : 0;
    MostraFrecce();
}

void TfrmSollComb::MostraStriscia(int offset) {
    OffsetStriscia = offset;
    Image7->setPixmap(AngoloPagine(Copia.N(), offset));
}

void TfrmSollComb::MostraFrecce() {
    // The strips are made once, on the first call, when the application that pixmaps need already
    // exists. The copy below cuts 30 rows: state -60 takes rows 60 to 89.
    static const QPixmap indietro = FrecciaPagine(false), avanti = FrecciaPagine(true);
    Image1->setPixmap(indietro.copy(0, -StatoFrecce[0], 30, 30));
    Image2->setPixmap(avanti.copy(0, -StatoFrecce[1], 30, 30));
}

void TfrmSollComb::FrecciaGiu(int s) {
    // The arrow is drawn pressed before the move, but only if there is a page that way; at the end
    // of the pile it keeps its disabled picture.
    if (Copia.N() > 0 && ((s < 0 && Corrente >= 2) || (s > 0 && Corrente < Copia.N()))) {
        StatoFrecce[s < 0 ? 0 : 1] = -30;
        MostraFrecce();
    }
    // A refused move starts no repetition.
    if (!Muovi(s)) return;
    // Muovi showed the arrows at rest: the one held stays pressed.
    StatoFrecce[s < 0 ? 0 : 1] = -30;
    MostraFrecce();
    passo_ = s;
    // The first repeat comes after half a second, so a short click turns a single page;
    // Timer1Timer then shortens the interval.
    Timer1.setInterval(500);
    Timer1.start();
}

void TfrmSollComb::Timer1Timer() {
    if (passo_ == 0) return;
    // From the first repeat on, pages turn every 100 ms until FrecciaSu stops the timer.
    Timer1.setInterval(100);
    if (!Muovi(passo_)) return;
    // Muovi has put the arrows back to rest or disabled, so the pressed picture is restored after
    // each page.
    StatoFrecce[passo_ < 0 ? 0 : 1] = -30;
    MostraFrecce();
}

// Advances the page turn begun by Muovi; the corner is redrawn through the callbacks given to
// sfoglio_ in the constructor.
void TfrmSollComb::PassoAnimazione() { sfoglio_.Passo(); }

void TfrmSollComb::FrecciaSu() {
    passo_ = 0;
    Timer1.stop();
    Timer1.setInterval(500);
    // Writing the controls again returns the arrow to rest, or to disabled when the first or last
    // page has been reached.
    ScriviControlli(Corrente);
}

// ---------------------------------------------------------------- combinations

void TfrmSollComb::Button3Click() {
    // The current page must be readable first, because showing the new one discards its bad texts.
    if (Corrente > 0 && !LeggiControlli(Corrente, SetMostrato)) return;
    const int nuova = NuovaCombinazione(Copia, Corrente);
    // 0 means that no combination was added; the page on show stays as it is.
    if (nuova == 0) {
        suite::Bip();
        return;
    }
    // The new page opens on the first set. Setting the list in code does not call ComboBox1Click,
    // so SetMostrato is set by hand.
    ComboBox1->setCurrentIndex(0);
    SetMostrato = 0;
    Corrente = nuova;
    ScriviControlli(Corrente);
    CalcolaInviluppoColonna(ColonnaInviluppo);
    // A new combination is typed from its first point: left where the last
    // one was scrolled to, the first row in sight was another one, and the
    // values typed there landed rows away from where the user meant them.
    if (Copia.NPunti > 0) {
        // This comes after ScriviControlli, whose model reset would clear the current cell. Index
        // 2 is grid column 3, the moment.
        StringGrid1->setCurrentIndex(modello_->index(0, PrimaColonnaValori - 1));
        StringGrid1->scrollToTop();
        StringGrid1->horizontalScrollBar()->setValue(0);
    }
}

void TfrmSollComb::Button4Click() {
    // The controls are not read first, so a bad text on the page cannot keep it from being
    // deleted. A negative result is a refusal, while 0 is valid and shows the empty window.
    const int nuova = CancellaCombinazione(Copia, Corrente);
    if (nuova < 0) {
        suite::Bip();
        return;
    }
    Corrente = nuova;
    ScriviControlli(Corrente);
    // The deleted values may have set a maximum or minimum, so the envelope is worked out again.
    CalcolaInviluppoColonna(ColonnaInviluppo);
}

void TfrmSollComb::Button1Click() {
    // With a bad text the project is not written and Conferma is not reached, so the user can
    // correct the cell.
    if (Corrente > 0 && !LeggiControlli(Corrente, SetMostrato)) return;
    ScriviCombinazioni(programma_.progetto, Copia);
    Conferma();
}

// ---------------------------------------------------------------- keys

void TfrmSollComb::AvanzaCella() {
    const QModelIndex corrente = StringGrid1->currentIndex();
    const int righe = modello_->rowCount(), colonne = modello_->columnCount();
    if (!corrente.isValid() || righe < 1) return;
    int r = corrente.row(), c = corrente.column();
    // The option moves right and then to the next row; without it the move is down and then to the
    // next column. Both wrap: with 10 points, the last row of column 3 leads to the first row of
    // column 4.
    if (programma_.impostazioni.AvanzamentoAutomaticoCursore) {
        if (++c >= colonne) c = 0, r = (r + 1) % righe;
    } else if (++r >= righe) {
        r = 0, c = (c + 1) % colonne;
    }
    StringGrid1->setCurrentIndex(modello_->index(r, c));
}

void TfrmSollComb::TastoTabella(QKeyEvent* e) {
    const QModelIndex corrente = StringGrid1->currentIndex();
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    const bool maiuscole = e->modifiers() & Qt::ShiftModifier;
    const int righe = modello_->rowCount(), colonne = modello_->columnCount();
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        QWidget* fuoco = QApplication::focusWidget();
        // Focus on a child of the table means that a cell is being edited.
        if (fuoco && fuoco != StringGrid1 && StringGrid1->isAncestorOf(fuoco)) {
            // From a cell editor: the move waits for the editor's own commit.
            QMetaObject::invokeMethod(this, [this] { AvanzaCella(); }, Qt::QueuedConnection);
            return;
        }
        AvanzaCella();
    } else if (e->key() == Qt::Key_Delete) {
        // Each cell goes through setData like a typed text, so the X and description columns are
        // refused there and stay untouched.
        for (const QModelIndex& i : StringGrid1->selectionModel()->selectedIndexes()) modello_->setData(i, QString(), Qt::EditRole);
    } else if ((ctrl && e->key() == Qt::Key_C) || (e->key() == Qt::Key_Insert && !maiuscole)) {
        const QModelIndexList scelte = StringGrid1->selectionModel()->selectedIndexes();
        if (scelte.isEmpty()) return;
        // The bounds start inverted so that the first selected cell sets them all. What is copied
        // is the rectangle round the selection: cells at row 1, column 3 and row 3, column 5 give
        // 3 x 3 cells, including those not selected.
        int r0 = righe, r1 = -1, c0 = colonne, c1 = -1;
        for (const QModelIndex& i : scelte) {
            r0 = std::min(r0, i.row()), r1 = std::max(r1, i.row());
            c0 = std::min(c0, i.column()), c1 = std::max(c1, i.column());
        }
        QString testo;
        for (int r = r0; r <= r1; ++r) {
            // Testo supplies the unrounded values, so pasting back does not lose decimals hidden
            // on screen. Its columns and points count from 1.
            for (int c = c0; c <= c1; ++c) testo += modello_->Testo(c + 1, r + 1) + (c < c1 ? "\t" : "");
            testo += "\r\n";
        }
        QApplication::clipboard()->setText(testo);
    } else if ((ctrl && e->key() == Qt::Key_V) || (e->key() == Qt::Key_Insert && maiuscole)) {
        if (!corrente.isValid()) return;
        // The block is cut at the grid's edges.
        const QStringList righeTesto = QApplication::clipboard()->text().split("\r\n");
        {
            // One reading after the whole block, not one per cell.
            modello_->sospeso_ = true;
            for (int k = 0; k < righeTesto.size() && corrente.row() + k < righe; ++k) {
                // A copied block ends with a line break, which leaves an empty last piece after
                // the split. Writing it would put an empty text in the cell below the block; empty
                // lines in the middle are still written.
                if (righeTesto[k].isEmpty() && k == righeTesto.size() - 1) break;
                const QStringList celle = righeTesto[k].split('\t');
                for (int j = 0; j < celle.size() && corrente.column() + j < colonne; ++j)
                    modello_->setData(modello_->index(corrente.row() + k, corrente.column() + j), celle[j],
                                      Qt::EditRole);
            }
            // Must be lowered again before any later edit, or setData would no longer trigger the
            // reading and the new envelope.
            modello_->sospeso_ = false;
        }
        DopoModifica();
    }
}

bool TfrmSollComb::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Image1 || watched == Image2) {
        // Press and release work as a pair: the press turns a page and starts the repetition, the
        // release ends it.
        if (event->type() == QEvent::MouseButtonPress) FrecciaGiu(watched == Image1 ? -1 : +1);
        if (event->type() == QEvent::MouseButtonRelease) FrecciaSu();
    }
    if (watched == StringGrid1 && event->type() == QEvent::KeyPress) {
        auto* e = static_cast<QKeyEvent*>(event);
        const int k = e->key();
        const bool ctrl = e->modifiers() & Qt::ControlModifier;
        if (k == Qt::Key_F4) {
            CommutaAvanzamento();
            return true;
        }
        // These keys are handled here and consumed, so the table's own handling of them does not
        // run as well.
        if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Delete || k == Qt::Key_Insert ||
            (ctrl && (k == Qt::Key_C || k == Qt::Key_V))) {
            TastoTabella(e);
            return true;
        }
    }
    // The corner button has no text of its own, so its painting is replaced: first the header
    // background, then the title wrapped over it.
    if (event->type() == QEvent::Paint && qobject_cast<QAbstractButton*>(watched) &&
        watched->parent() == StringGrid1) {
        auto* angolo = static_cast<QAbstractButton*>(watched);
        QPainter p(angolo);
        QStyleOptionHeader opzione;
        opzione.initFrom(angolo);
        opzione.rect = angolo->rect();
        angolo->style()->drawControl(QStyle::CE_HeaderSection, &opzione, &p, angolo);
        QFont f = p.font();
        // At least 6 points, which also covers a font sized in pixels: its point size is -1, and
        // -3 would not be valid.
        f.setPointSize(std::max(f.pointSize() - 2, 6));
        p.setFont(f);
        p.drawText(angolo->rect().adjusted(2, 0, -2, 0), Qt::AlignCenter | Qt::TextWordWrap, kolv::Testo("0717punto campione"));
        return true;
    }
    if (watched == PaintBox1 && event->type() == QEvent::MouseButtonPress && Copia.NPunti > 0) {
        // The transform is the one the diagram was last drawn with.
        PaintBox1->flush();
        const QPointF punto = static_cast<QMouseEvent*>(event)->position();
        // Only the abscissa matters; the height of the click within the diagram is ignored.
        ClickDiagramma(grafica_->PixelAMondo(punto.x(), punto.y()).x);
        return true;
    }
    return DialogoKOLV::eventFilter(watched, event);
}

// ---------------------------------------------------------------- diagram

std::pair<int, int> TfrmSollComb::RigheVisibili() const {
    const int n = modello_->rowCount();
    if (n < 1 || !StringGrid1->isVisible()) return {0, 0};
    // Rows count from 1, and {0, 0} means that none is in view. rowAt gives -1 below the last row,
    // so a grid taller than its 5 rows yields {1, 5}. Rows partly in view are included.
    const int prima = StringGrid1->rowAt(0) + 1;
    const int ultima = StringGrid1->rowAt(StringGrid1->viewport()->height() - 1) + 1;
    return {std::max(prima, 1), ultima >= 1 ? ultima : n};
}

void TfrmSollComb::ClickDiagramma(double x) {
    if (Copia.NPunti < 1) return;
    int p = 1;
    while (p < Copia.NPunti && programma_.progetto.XPuntoCampione[static_cast<std::size_t>(p)] < x) ++p;
    // Picks the first point at or beyond x, not the nearest: with points at 0, 100 and 200, a
    // click at 120 selects the third, and one at 250 stays on the last. The points must be in
    // ascending order. Without a current cell the column is -1, and the first one is used.
    const int colonna = std::max(StringGrid1->currentIndex().column(), 0);
    StringGrid1->setCurrentIndex(modello_->index(p - 1, colonna));
}

void TfrmSollComb::DisegnaDiagramma() {
    const int n = Copia.NPunti;
    if (n < 1 || Corrente < 1) {
        grafico_->ApriGrafico(0);
        return;
    }
    const auto& xs = programma_.progetto.XPuntoCampione;
    auto X = [&](int p) { return xs[static_cast<std::size_t>(p)]; };
    const double x0 = X(1), x1 = X(n);
    const int componente = ColonnaInviluppo - PrimaColonnaValori;
    // Starting from 0 keeps the zero line inside the diagram even when the values all have the
    // same sign.
    double minimo = 0, massimo = 0;
    for (int p = 1; p <= n; ++p) {
        minimo = std::min(minimo, Inviluppo.Minimo[static_cast<std::size_t>(p)]);
        massimo = std::max(massimo, Inviluppo.Massimo[static_cast<std::size_t>(p)]);
    }
    // The envelope's range fills the height as the abscissae fill the width;
    // positive moments are drawn downward.
    const double rapporto = static_cast<double>(PaintBox1->height()) / PaintBox1->width();
    // With a 240 x 66 box, rapporto is 0.275; for abscissae over 1000 and an envelope from -100 to
    // 400, the scale is 0.275 * 1000 / 500 = 0.55. A flat envelope would divide by zero, so it
    // takes rapporto alone.
    double scala = massimo > minimo ? rapporto * (x1 - x0) / (massimo - minimo) : rapporto;
    if (componente == 0) scala = -scala;
    // The negative scale of the moments swaps the ends: with -0.55, the range -100..400 becomes 55
    // and -220, so the lower one must be looked for.
    const double basso = std::min(scala * minimo, scala * massimo), alto = std::max(scala * minimo, scala * massimo);
    // Centre, width and height in scaled units: the figures above give (500, -82.5), 1000 and 275.
    // ApriGrafico reads this window, so it must be filled before the call.
    grafico_->FinestraMondo[1] = {(x0 + x1) / 2, (basso + alto) / 2, x1 - x0, alto - basso};
    if (grafico_->ApriGrafico(200) != 200) return;
    suite::GrafA& g = *grafica_;
    std::vector<double> px, py;
    auto punto = [&](double x, double v) {
        // Values are multiplied by the same scale as the window; an unscaled one would land at the
        // wrong height.
        const suite::PointD q = g.MondoAPixel(x, scala * v);
        px.push_back(q.x);
        py.push_back(q.y);
    };
    for (const std::vector<double>* bordo : {&Inviluppo.Minimo, &Inviluppo.Massimo}) {
        px.clear();
        py.clear();
        // Each outline starts and ends on the zero line, so the polygon fills the area between
        // that line and the envelope.
        punto(x0, 0);
        for (int p = 1; p <= n; ++p) punto(X(p), (*bordo)[static_cast<std::size_t>(p)]);
        punto(x1, 0);
        g.SpessorePenna(1);
        g.ColorePenna(suite::RGB(190, 170, 0));
        g.ColorePennello(suite::RGB(255, 255, 0));
        g.Poligono(px, py);
    }
    g.ColorePenna(suite::Nero);
    const CombinazioneLocale& c = Copia[Corrente];
    // An envelope combination draws both its sets, others just the first. The second set lies five
    // values further on: N, component 3, is read at 8. Drawn after the polygons, the curves stay
    // visible on the fill.
    for (int set = 0; set < (c.Inviluppo ? 2 : 1); ++set) {
        px.clear();
        py.clear();
        for (int p = 1; p <= n; ++p) punto(X(p), c.Valore(componente + 5 * set, p));
        g.MuoviPenna(px[0], py[0]);
        for (std::size_t k = 1; k < px.size(); ++k) g.TracciaA(px[k], py[k]);
    }
    // The markers: the rows the grid shows and its current row, in
    // exclusive-or so that drawing them again takes them away.
    double sopra = g.MondoAPixel(x0, alto).y, sotto = g.MondoAPixel(x0, basso).y;
    // With a flat envelope both ends fall on the same pixel row and the markers would vanish, so
    // they are stretched to at least 8 pixels: 33 and 33 become 29 and 37.
    if (std::abs(sotto - sopra) < 1) {
        sopra -= 4;
        sotto += 4;
    }
    const auto [prima, ultima] = RigheVisibili();
    // A single row in view would give a rectangle without width, and {0, 0} means that there are
    // no rows; neither is drawn.
    if (prima >= 1 && prima < ultima) {
        g.StilePenna(suite::PenStyle::Dot);
        g.ColorePenna(ColoreXorDi(suite::RGB(128, 128, 128)));
        g.ColorePennello(0xFFFFFFFFu);
        g.Rettangolo(g.MondoAPixel(X(prima), 0).x, sopra, g.MondoAPixel(X(ultima), 0).x, sotto);
    }
    // Without a current cell the row is -1, which gives 0 here and draws no line.
    const int riga = StringGrid1->currentIndex().row() + 1;
    if (riga >= 1 && riga <= n) {
        g.StilePenna(suite::PenStyle::Dot);
        g.ColorePenna(ColoreXorDi(suite::RGB(0, 0, 255)));
        const double x = g.MondoAPixel(X(riga), 0).x;
        g.Linea(x, sopra, x, sotto);
    }
    grafico_->ApriGrafico(0);
}

}  // namespace kolv
