/*
 * Runs the dialog that edits the precast beams or the cast-in-place parts, the two cases differing
 * by a constant table of texts and limits and by small subclasses that load and store the
 * elements. FormShow copies the project's elements into Lavoro, the page shows one of them at a
 * time, and only Button1Click writes the copy back. Name, origin and x' values live in the
 * controls until LeggiControlli reads them, while section polygons are changed directly in the
 * working copy. So the steps that leave or insert an element read the page first, and
 * ScriviControlli fills it again afterwards.
 */
#include "kolv/dialogs/GeomPref.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Testi.h"
#include "foundation/gui/GeneralProcInput.h"
#include "foundation/gui/TestoQt.h"
#include "kolv/dialogs/Aggeggi.h"
#include "kolv/dialogs/TravePrefKOLV.h"
#include "sections/ZurivovStato.h"

namespace kolv {
namespace {

constexpr int LatoAngolo = LatoAngoloPagine;

// The initialisers follow the field order of VarianteGeometria. The dialog keeps a reference to
// this object instead of a copy, which holds because both tables live as long as the program.
const VarianteGeometria Prefabbricati{true,
                                      MaxPref,
                                      "0283Geometria prefabbricati",
                                      "0289Trave n.",
                                      "0284Nuovo prefabbricato",
                                      "0285Cancella prefabbricato",
                                      "0286Copia prefabbricato",
                                      "0287Incolla prefabbricato",
                                      "0291trave"};
const VarianteGeometria Getti{false,
                              MaxGetti,
                              "0262Geometria getto in opera",
                              "0269Prisma n.",
                              "0263Nuovo prisma",
                              "0264Cancella prisma",
                              "0265Copia prisma",
                              "0266Incolla prisma",
                              "0274prisma"};
constexpr int MassimoTratti = MaxTratti;

using suite::T;

// Ctrl+C or Ctrl+Ins. The modifiers are tested as bits, so the key still counts when another
// modifier is held as well.
bool ChiedeCopia(int key, Qt::KeyboardModifiers shift) {
    return (shift & Qt::ControlModifier) && (key == Qt::Key_C || key == Qt::Key_Insert);
}

// Ctrl+V or Shift+Ins, the partner of Ctrl+Ins in ChiedeCopia.
bool ChiedeIncolla(int key, Qt::KeyboardModifiers shift) {
    return ((shift & Qt::ControlModifier) && key == Qt::Key_V) || ((shift & Qt::ShiftModifier) && key == Qt::Key_Insert);
}

}  // namespace

// Lavoro gets one slot more than the maximum: elements use 1..Massimo and slot 0 is the clipboard,
// so element numbers index it without an offset. No element is loaded here, because LeggiElemento
// is pure virtual and the derived class does not exist yet; FormShow does it.
TfrmGeometria::TfrmGeometria(const VarianteGeometria& variante, ProgrammaKOLV& programma,
                             sections::SectionEditorState& editore, QWidget* parent)
    : DialogoKOLV(programma, parent),
      Lavoro(static_cast<std::size_t>(variante.Massimo) + 1),
      editore_(editore),
      variante_(variante),
      sfoglio_([this](int offset) { MostraStriscia(offset); },
               [this] {
                   // Completes a release of the mouse that came while the pages were still
                   // turning: FrecciaSu then only sets the flag, and the controls are filled here.
                   // If the button is still down the flag is false and FrecciaSu fills them on
                   // release.
                   if (!scriviDopo_) return;
                   scriviDopo_ = false;
                   ScriviControlli(PrefCorrente);
               }) {
    CreaControlli();
    PrefCorrente = 0;
}

void TfrmGeometria::CreaControlli() {
    setWindowTitle(T(variante_.Titolo));
    // The page holds two columns of buttons left of its turned corner; in
    // wider fonts it grows to hold them whole, the paste button naming the
    // element copied ("... (10)") included.
    const auto bisogno = [](const QString& testo) { return QPushButton(testo).sizeHint().width(); };
    // The first column holds the insert, copy and generate buttons, the second the delete and
    // paste ones. The paste text is measured with the largest number it can carry, since
    // Button5Click appends the number of the copied element to it.
    const int colonna1 = std::max({140, bisogno(T("0267Inserisci tratto")), bisogno(T(variante_.Copia)),
                                   bisogno(T("0288Genera prefabbricato"))});
    const int colonna2 = std::max({140, bisogno(T("0268Cancella tratto")),
                                   bisogno(T(variante_.Incolla) + " (" + QString::number(variante_.Massimo) + ")")});
    // Left margin 12, the two columns with a gap of 6 after each, then the corner. With both
    // columns at their minimum of 140 this makes 304 plus LatoAngolo, and 370 holds as long as
    // that sum is smaller.
    const int larghezza = std::max(370, 12 + colonna1 + 6 + colonna2 + 6 + LatoAngolo);
    Panel4 = new QWidget(this);
    Panel4->setGeometry(0, 0, larghezza, 36);
    Label1 = new QLabel(Panel4);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(larghezza / 2 - 70, 8, 140, 20);
    Panel2 = new QWidget(Panel4);
    Panel3 = new QWidget(Panel4);
    Panel2->setGeometry(larghezza / 2 - 100 - 15, 3, 30, 30);
    Panel3->setGeometry(larghezza / 2 + 100 - 15, 3, 30, 30);
    Image1 = new QLabel(Panel2);
    Image2 = new QLabel(Panel3);
    Image1->setGeometry(0, 0, 30, 30);
    Image2->setGeometry(0, 0, 30, 30);
    // A QLabel has no pressed or released signals, so eventFilter catches the mouse on the two
    // arrows and, below, on the page corner.
    Image1->installEventFilter(this);
    Image2->installEventFilter(this);

    Panel1 = new QWidget(this);
    Panel1->setGeometry(0, 36, larghezza, 340);
    Image9 = new QLabel(Panel1);
    Image9->setGeometry(3, 4, larghezza - 27, 312);
    Image9->setScaledContents(true);
    Image9->setPixmap(frmAggeggi().Immagine(16));
    Image5 = new QLabel(Panel1);
    Image5->setGeometry(0, 0, larghezza - 24, 4);
    Image5->setScaledContents(true);
    Image5->setPixmap(frmAggeggi().Immagine(13));
    Image6 = new QLabel(Panel1);
    Image6->setGeometry(0, 0, 3, 316);
    Image6->setScaledContents(true);
    Image6->setPixmap(frmAggeggi().Immagine(14));
    Image3 = new QLabel(Panel1);
    // The bottom strip ends where the corner panel begins. Its picture and that of the right-hand
    // strip depend on the number of elements, so ImmaginiStack sets them later.
    Image3->setGeometry(0, 316, larghezza - 24 - LatoAngolo + 24, 24);
    Image3->setScaledContents(true);
    Image4 = new QLabel(Panel1);
    Image4->setGeometry(larghezza - 24, 0, 24, 340 - LatoAngolo + 24);
    Image4->setScaledContents(true);
    Panel5 = new QWidget(Panel1);
    // Created after the edge strips, so it lies above them where the right-hand one runs 24 pixels
    // under the corner.
    Panel5->setGeometry(larghezza - LatoAngolo, 340 - LatoAngolo, LatoAngolo, LatoAngolo);
    Image7 = new QLabel(Panel5);
    Image7->setGeometry(0, 0, LatoAngolo, LatoAngolo);
    Image7->installEventFilter(this);

    Label10 = new QLabel(T("0153Descrizione"), Panel1);
    Label10->setGeometry(12, 10, 80, 20);
    Edit1 = new QLineEdit(Panel1);
    Edit1->setGeometry(95, 10, 240, 22);
    Label8 = new QLabel(T("0271Posizione origine assi locali") + " x',y',z'", Panel1);
    Label8->setGeometry(12, 36, 320, 18);
    Label2 = new QLabel("X", Panel1);
    Label3 = new QLabel("Y", Panel1);
    Label4 = new QLabel("Z", Panel1);
    Label5 = new QLabel("o'", Panel1);
    Label6 = new QLabel("o'", Panel1);
    Label7 = new QLabel("o'", Panel1);
    Edit2 = new QLineEdit(Panel1);
    Edit3 = new QLineEdit(Panel1);
    Edit4 = new QLineEdit(Panel1);
    // Each axis takes 108 pixels, so the groups start at x = 12, 120 and 228 and the last field
    // ends at 254 + 76 = 330.
    QLabel* assi[3][2] = {{Label2, Label5}, {Label3, Label6}, {Label4, Label7}};
    QLineEdit* origini[3] = {Edit2, Edit3, Edit4};
    for (int k = 0; k < 3; ++k) {
        const int x = 12 + k * 108;
        assi[k][0]->setGeometry(x, 58, 10, 20);
        assi[k][1]->setGeometry(x + 10, 58, 14, 20);
        origini[k]->setGeometry(x + 26, 58, 76, 22);
    }

    StringGrid1 = new suite::StringGrid(Panel1);
    StringGrid1->move(12, 86);
    ImpostaGriglia(*StringGrid1, {T("0272Tratto"), "x'i", "x'f", T("0273sezione") + " y',z'"}, {46, 80, 80, 80}, 34);
    StringGrid1->OnDrawCell = [this](QPainter& p, const QRect& r, int c, int riga) { return DisegnaCella(p, r, c, riga); };
    // Qt counts cells from 0 without the headings and gives the row first. The handlers here count
    // from 1, with 0 for the headings, and take the column first, hence the + 1 and the swap.
    connect(StringGrid1, &QTableWidget::cellPressed, this,
            [this](int riga, int colonna) { StringGrid1MouseDown(colonna + 1, riga + 1); });
    // Without mouse tracking cellEntered would come only while a button is held, and the cursor
    // would not change on a plain hover.
    StringGrid1->setMouseTracking(true);
    connect(StringGrid1, &QTableWidget::cellEntered, this, [this](int riga, int colonna) {
        // The hand appears only over the section cells of real segments. The table has a heading
        // row and a closing row around them: with 3 segments RowCount is 5, so rows 1..3 qualify
        // and row 4 does not.
        const bool mano = colonna + 1 == 3 && riga + 1 < StringGrid1->RowCount() - 1;
        StringGrid1->viewport()->setCursor(mano ? Qt::PointingHandCursor : Qt::ArrowCursor);
    });

    Button7 = new QPushButton(T("0267Inserisci tratto"), Panel1);
    Button8 = new QPushButton(T("0268Cancella tratto"), Panel1);
    Button5 = new QPushButton(T(variante_.Copia), Panel1);
    Button6 = new QPushButton(T(variante_.Incolla), Panel1);
    Button10 = new QPushButton(T("0288Genera prefabbricato"), Panel1);
    const int destra = 12 + colonna1 + 6;
    Button7->setGeometry(12, 250, colonna1, 24);
    Button8->setGeometry(destra, 250, colonna2, 24);
    Button5->setGeometry(12, 278, colonna1, 24);
    Button6->setGeometry(destra, 278, colonna2, 24);
    Button10->setGeometry(12, 306, colonna1, 24);
    Button10->setVisible(variante_.Prefabbricati);

    Label9 = new QLabel(this);
    Label9->setAlignment(Qt::AlignCenter);
    Label9->setWordWrap(true);
    // Covers the same area as the page. ScriviControlli shows either this message or the two
    // panels, never both.
    Label9->setGeometry(10, 36, larghezza - 20, 340);

    Button3 = new QPushButton(T(variante_.Nuovo), this);
    Button4 = new QPushButton(T(variante_.Cancella), this);
    // The hint for beams quotes the text of Button3, so that button must exist before this line
    // and the two stay in step.
    Label9->setText(variante_.Prefabbricati ? "<" + T("0290premere bottone") + " " + Button3->text() + ">"
                                            : T("0270<inserire un nuovo prisma>"));
    // The bottom row centred as a group, each button as wide as its text needs.
    const int gap = 4, y = 36 + 340 + 4;
    QPushButton* riga[4] = {Button3, Button4, Button1, Button2};
    int totale = 3 * gap;
    for (QPushButton* b : riga) totale += std::max(b->sizeHint().width(), 60);
    // With a page of 370 and four buttons of 80, totale is 332 and the row starts at 19. With four
    // of 100, totale is 412, the centred start would be negative and 2 is used instead.
    int x = std::max((larghezza - totale) / 2, 2);
    for (QPushButton* b : riga) {
        const int w = std::max(b->sizeHint().width(), 60);
        b->setGeometry(x, y, w, 26);
        x += w + gap;
    }
    // After the loop x is one gap past the last button. In the example with four buttons of 100 it
    // is 418, so the dialog becomes 420 wide and the page moves right by 25 below.
    setFixedSize(std::max(larghezza, x + 2), y + 26 + 8);
    // When the buttons need more room than the page, the page stands in the
    // middle above them.
    const int margine = (width() - larghezza) / 2;
    // The casts give the list a single element type, which the loop needs to deduce it.
    for (QWidget* w : {static_cast<QWidget*>(Panel4), static_cast<QWidget*>(Panel1), static_cast<QWidget*>(Label9)})
        w->move(w->x() + margine, w->y());

    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
}

// ---------------------------------------------------------------- showing

void TfrmGeometria::FormShow() {
    // The count is held within the slots of Lavoro before any element is read. PrefCorrente
    // survives from the previous showing: it becomes 1 if it was 0 and there are elements, and is
    // lowered to the last element, or to 0 when there are none.
    NLavoro = std::clamp(NumeroElementi(), 0, variante_.Massimo);
    for (int i = 1; i <= NLavoro; ++i) LeggiElemento(i, Lavoro[static_cast<std::size_t>(i)]);
    if (PrefCorrente == 0 && NLavoro > 0) PrefCorrente = 1;
    PrefCorrente = std::min(PrefCorrente, NLavoro);
    ScriviControlli(PrefCorrente);
    // The whole-element clipboard starts empty at each showing, so the paste button loses the
    // number of the element copied before.
    Button6->setText(T(variante_.Incolla));
    SvuotaElemento(Lavoro[0]);
}

void TfrmGeometria::ImmaginiStack() {
    // Pictures 1..4 are for the bottom edge and 5..8 for the right one, the stack growing no
    // further after four elements: with 7 elements v is 4 and pictures 4 and 8 are shown.
    const int v = std::clamp(NLavoro, 1, 4);
    Image3->setPixmap(frmAggeggi().Immagine(v));
    Image4->setPixmap(frmAggeggi().Immagine(v + 4));
}

// Called by ScriviControlli for the resting position and by sfoglio_ for the frames in between.
void TfrmGeometria::MostraStriscia(int offset) {
    OffsetStriscia = offset;
    Image7->setPixmap(AngoloPagine(NLavoro, offset));
}

void TfrmGeometria::MostraFrecce() {
    // Built once at the first call and shared by both dialogs. Each picture holds three states one
    // above the other, 30 pixels high, so a state of -60 copies the square that starts at y = 60.
    static const QPixmap indietro = FrecciaPagine(false), avanti = FrecciaPagine(true);
    Image1->setPixmap(indietro.copy(0, -StatoFrecce[0], 30, 30));
    Image2->setPixmap(avanti.copy(0, -StatoFrecce[1], 30, 30));
}

// Fills the page from slot n. The previews and the section cells are taken from Corrente(), so n
// must be equal to PrefCorrente, as it is in the calls here.
void TfrmGeometria::ScriviControlli(int n) {
    const bool vuoto = NLavoro == 0;
    Panel1->setVisible(!vuoto);
    Panel4->setVisible(!vuoto);
    Label9->setVisible(vuoto);
    if (vuoto) return;
    const ElementoGeometria& e = Lavoro[static_cast<std::size_t>(n)];
    Label1->setText(T(variante_.Numero) + " " + QString::number(n) + "/" + QString::number(NLavoro));
    ImmaginiStack();
    MostraStriscia(OffsetAngoloPagine(NLavoro, n));
    // An arrow that has no element to lead to is drawn disabled: on 1 of 3 only the previous one,
    // on 3 of 3 only the next one, on 1 of 1 both.
    StatoFrecce[0] = n < 2 ? -60 : 0;
    StatoFrecce[1] = n >= NLavoro ? -60 : 0;
    MostraFrecce();
    Edit1->setText(QString::fromStdString(e.Nome));
    Edit2->setText(TestoReale(e.Origine.X));
    Edit3->setText(TestoReale(e.Origine.Y));
    Edit4->setText(TestoReale(e.Origine.Z));
    RigheGriglia(*StringGrid1, e.NTratti, {3});
    for (int k = 1; k <= e.NTratti; ++k) {
        StringGrid1->SetCell(1, k, TestoReale(e.X[static_cast<std::size_t>(k)].Start));
        StringGrid1->SetCell(2, k, TestoReale(e.X[static_cast<std::size_t>(k)].End));
        // The section column carries no text; DisegnaCella paints the polygon there.
        StringGrid1->SetCell(3, k, QString());
    }
    AggiornaAnteprime();
    suite::DimensionaGriglia(*StringGrid1, 4);
}

void TfrmGeometria::AggiornaAnteprime() {
    // One scale serves all segments of the element, so their sections can be compared by size. It
    // depends on the polygons and on the cell size, so call this after a change of either.
    Anteprime = ScalaAnteprimeZurivov(Corrente(), StringGrid1->ColWidth(3), StringGrid1->DefaultRowHeight());
    StringGrid1->viewport()->update();
}

// Reads the page into slot n, which need not be the current one: Button5Click passes 0 to fill the
// clipboard. It stops at the first value that cannot be read and returns false, and the values
// before it may already be in the slot, so a failed read is not undone.
bool TfrmGeometria::LeggiControlli(int n) {
    ElementoGeometria& e = Lavoro[static_cast<std::size_t>(n)];
    if (!suite::LeggiRealeControllo(*Edit2, e.Origine.X)) return false;
    if (!suite::LeggiRealeControllo(*Edit3, e.Origine.Y)) return false;
    if (!suite::LeggiRealeControllo(*Edit4, e.Origine.Z)) return false;
    e.Nome = Edit1->text().toStdString();
    // The heading and closing rows are not segments: RowCount 5 means 3 segments.
    e.NTratti = StringGrid1->RowCount() - 2;
    for (int k = 1; k <= e.NTratti; ++k) {
        if (!LeggiCellaReale(*StringGrid1, 1, k, e.X[static_cast<std::size_t>(k)].Start)) return false;
        if (!LeggiCellaReale(*StringGrid1, 2, k, e.X[static_cast<std::size_t>(k)].End)) return false;
    }
    return true;
}

// ---------------------------------------------------------------- arrows

bool TfrmGeometria::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        // The page corner acts as the previous arrow. The events are not consumed here but go on
        // to the base class.
        if (watched == Image1 || watched == Image7) FrecciaGiu(-1);
        if (watched == Image2) FrecciaGiu(+1);
    } else if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == Image1 || watched == Image2 || watched == Image7) FrecciaSu();
    }
    return DialogoKOLV::eventFilter(watched, event);
}

void TfrmGeometria::FrecciaGiu(int s) {
    // A press during the animation is ignored, as PrefCorrente has already moved on while the
    // controls still show the element before it.
    if (sfoglio_.InCorso() || NLavoro == 0) return;
    if ((s < 0 && PrefCorrente <= 1) || (s > 0 && PrefCorrente >= NLavoro)) {
        suite::Bip();
        return;
    }
    StatoFrecce[s < 0 ? 0 : 1] = -30;
    MostraFrecce();
    // The page must be read before PrefCorrente changes, or its values would be lost or end up in
    // the neighbouring element. When the read fails the dialog stays on the same element.
    if (!LeggiControlli(PrefCorrente)) {
        suite::Bip();
        return;
    }
    // From here on the current element is the new one, though the page is filled only by FrecciaSu
    // or, if the button is released early, at the end of the animation.
    PrefCorrente += s;
    sfoglio_.Avvia(s);
}

void TfrmGeometria::PassoAnimazione() { sfoglio_.Passo(); }

void TfrmGeometria::FrecciaSu() {
    if (sfoglio_.InCorso()) {
        scriviDopo_ = true;
        return;
    }
    ScriviControlli(PrefCorrente);
}

// ---------------------------------------------------------------- beams

void TfrmGeometria::Button3Click() {
    if (NLavoro >= variante_.Massimo) {
        suite::Bip();
        return;
    }
    // ScriviControlli below overwrites the controls, so the values typed for the current element
    // are saved first. If they cannot be read, nothing is inserted.
    if (NLavoro > 0 && !LeggiControlli(PrefCorrente)) {
        suite::Bip();
        return;
    }
    // Runs from the last element down so that no slot is overwritten before it has been copied.
    // With 4 elements and the second current, 4 goes to 5 and 3 to 4, and the new one takes slot
    // 3. With no elements the loop is skipped and slot 1 is used. The check on Massimo keeps i + 1
    // inside Lavoro.
    for (int i = NLavoro; i > PrefCorrente; --i) Lavoro[static_cast<std::size_t>(i + 1)] = Lavoro[static_cast<std::size_t>(i)];
    ElementoGeometria& nuovo = Lavoro[static_cast<std::size_t>(PrefCorrente + 1)];
    // The slot may still hold the element just moved up, archive reference included.
    nuovo.Archivio = SezioneArchivioRif{};
    SvuotaElemento(nuovo);
    ++NLavoro;
    ++PrefCorrente;
    ScriviControlli(PrefCorrente);
}

void TfrmGeometria::Button4Click() {
    if (NLavoro == 0) {
        suite::Bip();
        return;
    }
    // The page is not read, since its element goes away. Deleting 2 of 4 moves 3 to 2 and 4 to 3,
    // and the former third becomes current. Deleting the last shows the one before it, and
    // deleting the only one leaves PrefCorrente at 0 and the empty message.
    for (int i = PrefCorrente; i < NLavoro; ++i) Lavoro[static_cast<std::size_t>(i)] = Lavoro[static_cast<std::size_t>(i + 1)];
    --NLavoro;
    PrefCorrente = std::min(PrefCorrente, NLavoro);
    ScriviControlli(PrefCorrente);
}

void TfrmGeometria::Button5Click() {
    // Name, origin and x' values come from the controls as they stand, even if not yet stored in
    // the current slot. The polygons are not in the controls, so the lines below copy them from
    // the current element.
    if (NLavoro == 0 || !LeggiControlli(0)) return;
    ElementoGeometria& a = Lavoro[0];
    const ElementoGeometria& c = Corrente();
    a.NVertici = c.NVertici;
    a.Vertici = c.Vertici;
    a.Liste = c.Liste;
    // Only the precast beams carry these two fields over.
    if (variante_.Prefabbricati) {
        a.Maschera = c.Maschera;
        a.Quaterne = c.Quaterne;
    }
    a.Archivio = c.Archivio;
    Button6->setText(T(variante_.Incolla) + " (" + QString::number(PrefCorrente) + ")");
}

void TfrmGeometria::Button6Click() {
    if (NLavoro == 0) return;
    // Replaces the whole element, name and origin included. Slot 0 is left as it is, so the same
    // copy can be pasted into several elements.
    Corrente() = Lavoro[0];
    ScriviControlli(PrefCorrente);
}

// ---------------------------------------------------------------- segments

void TfrmGeometria::Button7Click() {
    suite::StringGrid& g = *StringGrid1;
    // RowCount is the number of segments plus 2, so this refuses once the limit is reached: with a
    // limit of 6, 6 segments give 8 > 7, while 5 give 7 and pass.
    if (g.RowCount() > MassimoTratti + 1) {
        suite::Bip();
        return;
    }
    const int n = g.RowCount() - 2;
    // The new segment goes in at the current row and pushes the others down. On the closing row, n
    // + 1, it is added at the end.
    const int r = std::clamp(g.Row(), 1, n + 1);
    const int colonna = std::max(g.Col(), 1);
    // Sections are kept in the element and x' values in the cells, so both must be shifted at the
    // same row r and with the old count n, before NTratti and the table grow. Otherwise a section
    // would end up beside the x' values of another segment.
    InserisciSezioneTratto(Corrente(), r, n);
    ApriRiga(g, n, r, 2);
    Corrente().NTratti = n + 1;
    RigheGriglia(g, n + 1, {3});
    g.SetCurrent(colonna, r);
    AggiornaAnteprime();
    suite::DimensionaGriglia(g, 4);
}

void TfrmGeometria::Button8Click() {
    suite::StringGrid& g = *StringGrid1;
    const int n = g.RowCount() - 2;
    const int r = g.Row();
    // Unlike an insertion, a deletion needs a real segment under the cursor: the closing row and
    // an empty table only beep.
    if (n < 1 || r < 1 || r > n) {
        suite::Bip();
        return;
    }
    // Same pairing as in Button7Click: the element and the table close the same row, both with the
    // count before the deletion.
    CancellaSezioneTratto(Corrente(), r, n);
    ChiudiRiga(g, n, r, 2);
    Corrente().NTratti = n - 1;
    RigheGriglia(g, n - 1, {3});
    AggiornaAnteprime();
    suite::DimensionaGriglia(g, 4);
}

void TfrmGeometria::StringGrid1MouseDown(int colonna, int riga) {
    const int n = StringGrid1->RowCount() - 2;
    // Clicks outside the section cells of real segments do nothing, nor do any clicks while no
    // section editor has been assigned to EditoreSezioni.
    if (colonna != 3 || riga < 1 || riga > n || !EditoreSezioni) return;
    // The section travels through editore_: it is loaded before the editor opens and applied to
    // the segment only after the editor's OK. When the editor is cancelled the segment is left
    // alone.
    PreparaEditoreSezioni(Corrente(), riga, editore_, 3, variante_.Prefabbricati);
    if (!EditoreSezioni(editore_)) return;
    ApplicaSezioneEditor(Corrente(), riga, editore_, variante_.Prefabbricati);
    AggiornaAnteprime();
}

void TfrmGeometria::TastoDialogo(suite::StringGrid& g, int tasto, Qt::KeyboardModifiers shift) {
    const QRect sel = g.Selection();
    // True when the selected block includes the section column, even if it spans others too.
    // Delete and copy of sections depend on it; paste does not.
    const bool colonnaSezione = sel.left() <= 3 && sel.right() >= 3;
    const int n = g.RowCount() - 2;
    ElementoGeometria& e = Corrente();
    // The section routines work on the element, so its count is first aligned with the rows of the
    // table.
    e.NTratti = n;
    if (colonnaSezione && tasto == Qt::Key_Delete && shift == Qt::NoModifier) {
        AzzeraSezioniTratti(e, sel.top(), sel.bottom());
        AggiornaAnteprime();
    } else if (colonnaSezione && ChiedeCopia(tasto, shift)) {
        CopiaSezioniTratti(e, sel.top(), sel.bottom(), AppuntiZurivov);
    }
    if (ChiedeIncolla(tasto, shift)) {
        // All segments of an element share one vertex count, NVertici, so pasting a section with
        // another count affects the other segments too. The user is asked first, and any answer
        // but yes leaves the element as it was.
        if (IncollaRichiedeConferma(e, AppuntiZurivov)) {
            suite::Bip();
            const std::string domanda =
                suite::TestoNumerato("0280n. vertici nuova sezione") + " (" + std::to_string(AppuntiZurivov.NVertici) +
                ") <> " + suite::TestoNumerato("0281n. vertici altri tratti") + " (" + std::to_string(e.NVertici) +
                ")" + "\r\n" + suite::TestoNumerato("0282Confermare nuovo n. vertici?");
            if (suite::Messaggi().Messaggio(suite::IconaMessaggio::Errore, domanda, suite::PulsanteSi | suite::PulsanteNo,
                                            suite::PulsanteSi) != suite::PulsanteSi)
                return;
        }
        // Pasting starts at the current row, or at the first segment if the cursor is on the
        // headings. AppuntiZurivov is separate from slot 0 and is not cleared on a change of
        // element, so sections can be carried from one element to another.
        IncollaSezioniTratti(e, std::max(g.Row(), 1), AppuntiZurivov);
        AggiornaAnteprime();
    }
}

// Returns true when the cell has been painted here and false to leave it to the table, as for the
// x' columns.
bool TfrmGeometria::DisegnaCella(QPainter& painter, const QRect& rect, int colonna, int riga) {
    if (CellaRigaFinale(painter, rect, *StringGrid1, riga)) return true;
    if (colonna != 3) return false;
    painter.fillRect(rect, StringGrid1->palette().base());
    const ElementoGeometria& e = Corrente();
    // The background is already painted, so a cell without a section or without a usable scale
    // stays blank.
    if (riga > e.NTratti || e.NVertici < 1 || Anteprime.Scala <= 0) return true;
    const auto punti = MappaPoligono(e, riga, Anteprime, rect.center().x(), rect.center().y());
    QPolygon poligono;
    for (const auto& [x, y] : punti) poligono << QPoint(x, y);
    // The polygon is filled without an outline, and then only the edges listed by SpigoliVisibili
    // are drawn. With the odd-even rule an area enclosed twice by the outline stays unfilled.
    painter.setPen(Qt::NoPen);
    painter.setBrush(variante_.Prefabbricati ? QColor(Qt::gray) : QColor(192, 192, 192));
    painter.drawPolygon(poligono, Qt::OddEvenFill);
    painter.setPen(Qt::black);
    const int m = static_cast<int>(punti.size());
    // Edge i joins point i to the next, and the remainder closes the outline: with 4 points, edge
    // 3 goes from point 3 back to point 0.
    for (int i : SpigoliVisibili(punti))
        painter.drawLine(poligono[i], poligono[(i + 1) % m]);
    return true;
}

// ---------------------------------------------------------------- OK

void TfrmGeometria::Button1Click() {
    // A value that cannot be read keeps the dialog open with nothing written to the project.
    if (NLavoro > 0 && !LeggiControlli(PrefCorrente)) return;
    // The checks cover all elements of the working copy, not only the one shown. An error stops
    // the OK, while warnings are shown one after the other and do not.
    const EsitoControlloTratti esito = ControllaTratti(Lavoro, NLavoro, variante_.Parola);
    if (!esito.Errore.empty()) {
        suite::Bip();
        suite::Messaggi().Messaggio(suite::IconaMessaggio::Errore, esito.Errore, suite::PulsanteOK, suite::PulsanteOK);
        return;
    }
    for (const std::string& avviso : esito.Avvisi) {
        suite::Bip();
        suite::Messaggi().Messaggio(suite::IconaMessaggio::Avviso, avviso, suite::PulsanteOK, suite::PulsanteOK);
    }
    // The project is changed only here, through the derived class, and before Conferma ends the
    // dialog's work.
    ScriviElementi();
    Conferma();
}

int TfrmGeometria::NumeroElementi() const {
    return variante_.Prefabbricati ? programma_.progetto.NPref : programma_.progetto.NGetti;
}

// ---------------------------------------------------------------- precast beams

TfrmGeomPref::TfrmGeomPref(ProgrammaKOLV& programma, sections::SectionEditorState& editore,
                           TfrmTravePrefKOLV& generatore, QWidget* parent)
    : TfrmGeometria(Prefabbricati, programma, editore, parent), generatore_(generatore) {
    // The default shows the real generator; being a std::function, it can be replaced from
    // outside.
    MostraGeneratore = [this] { return generatore_.Mostra(); };
    // Connected here and not in CreaControlli because the handler belongs to this class. In the
    // twin dialog the button is hidden.
    connect(Button10, &QPushButton::clicked, this, [this] { Button10Click(); });
}

void TfrmGeomPref::LeggiElemento(int i, ElementoGeometria& e) const { LeggiPrefabbricato(programma_.progetto, i, e); }

void TfrmGeomPref::ScriviElementi() {
    ProgettoKOLV& p = programma_.progetto;
    // The count is written together with the elements 1..NLavoro. Slot 0, the clipboard, never
    // reaches the project.
    p.NPref = NLavoro;
    for (int i = 1; i <= NLavoro; ++i) ScriviPrefabbricato(p, i, Lavoro[static_cast<std::size_t>(i)]);
}

void TfrmGeomPref::Button10Click() {
    if (NLavoro == 0) return;
    PreparaGeneratore(Corrente(), editore_);
    const bool confermato = MostraGeneratore && MostraGeneratore();
    // The small dialog's outcome is not this dialog's, which is still open.
    suite::Condivisi().EsitoOK = false;
    if (!confermato) return;
    // The beam is rebuilt in the working copy from the state the generator left in editore_ and
    // its lengths, so the page has to be filled again. The project still waits for this dialog's
    // OK.
    GeneraTrave(Corrente(), editore_, generatore_.Lunghezze());
    ScriviControlli(PrefCorrente);
}

// ---------------------------------------------------------------- cast-in-place parts

TfrmGeomG2::TfrmGeomG2(ProgrammaKOLV& programma, sections::SectionEditorState& editore, QWidget* parent)
    : TfrmGeometria(Getti, programma, editore, parent) {}

void TfrmGeomG2::LeggiElemento(int j, ElementoGeometria& e) const { LeggiGetto(programma_.progetto, j, e); }

void TfrmGeomG2::ScriviElementi() {
    ProgettoKOLV& p = programma_.progetto;
    // Same scheme as for the beams, on the project's cast-in-place parts.
    p.NGetti = NLavoro;
    for (int j = 1; j <= NLavoro; ++j) ScriviGetto(p, j, Lavoro[static_cast<std::size_t>(j)]);
}

}  // namespace kolv
