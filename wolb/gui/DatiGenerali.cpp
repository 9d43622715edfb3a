/*
 * Runs two dialogs that copy the project into their fields when shown and write it back on OK. The
 * first edits title, code, notes and the list of structural elements, and keeps in
 * RigaElementoStrutturale the row each element of the opening has moved to, so that Button1Click
 * can carry its settings along. The second edits structure type, soil model and constants, which
 * live in the array DatiGeneraliPiastra at fixed indexes shared by FormShow and Button1Click. Both
 * clear OperazioneRiuscita when shown and set it, with the data marked unsaved, when OK succeeds.
 */
#include "wolb/gui/DatiGenerali.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Testi.h"
#include "foundation/gui/GeneralProcInput.h"
#include "wolb/gui/FormeWOLB.h"
#include "wolb/gui/GrigliaWOLB.h"

namespace wolb {

namespace {

// Data rows the panel grid shows before it scrolls; with the heading that makes 9 rows, the n + 1
// tested by the row helpers.
constexpr int RighePannello = 8;
// Width of the names column without a scroll bar; when the rows exceed the visible ones, the bar's
// width is taken from it.
constexpr int LarghezzaNomi = 350;

/// The five notes as the memo's lines.
void MostraNote(QPlainTextEdit& memo, const UpTo<std::string, 5>& note) {
    memo.clear();
    QStringList righe;
    // The notes are numbered from 1, while the lines of the memo start from 0.
    for (int i = 1; i <= 5; ++i) righe << QString::fromStdString(note[static_cast<std::size_t>(i)]);
    memo.setPlainText(righe.join(QLatin1Char('\n')));
}

/// Lines 1 to 5 of the memo; a missing line is an empty note, lines after the fifth are dropped.
void LeggiNote(const QPlainTextEdit& memo, UpTo<std::string, 5>& note) {
    // Empty lines are kept by the split, so a blank second line stays note 2 and the later notes
    // do not move up.
    const QStringList righe = memo.toPlainText().split(QLatin1Char('\n'));
    for (int i = 1; i <= 5; ++i) note[static_cast<std::size_t>(i)] = i <= righe.size() ? righe[i - 1].toStdString() : std::string();
}

// The width is fixed to the text because AccostaEtichetta puts the symbol at the label's right
// edge; a label stretched by the layout would push the symbol away from its caption.
QLabel* Didascalia(const char* testo, QWidget* parent) {
    auto* l = new QLabel(TestoQ(testo), parent);
    l->setFixedWidth(l->sizeHint().width());
    return l;
}

}  // namespace

// --------------------------------------------------------- panel grid rows

int InserisciRigaPannello(suite::StringGrid& griglia, int n, int massimo) {
    // Counted before the insertion, with the heading and the blank last row: massimo elements take
    // massimo + 2 rows, and at that size the request is refused with a beep and 0.
    const int righe = griglia.RowCount();
    if (righe >= massimo + 2) {
        suite::Bip();
        return 0;
    }
    // Up to the visible rows the grid grows, after that it scrolls. With n = 8 and 6 elements
    // there are 8 rows, so it gets one row taller; with 7 elements there are 9, so the height
    // stays and the names column makes room for the scroll bar instead.
    if (righe < n + 1) griglia.resize(griglia.width(), griglia.height() + griglia.DefaultRowHeight());
    if (righe == n + 1) griglia.SetColWidth(1, griglia.ColWidth(1) - suite::LarghezzaScrollBar(griglia));
    return suite::InserisciRigaVuota(griglia);
}

int CancellaRigaPannello(suite::StringGrid& griglia, int n) {
    const int r = suite::TogliRigaCorrente(griglia);
    if (r == 0) return 0;
    // Counted after the removal, so the thresholds undo exactly what the insertion did: going from
    // 10 rows to 9 gives the names column its width back, going from 9 to 8 makes the grid one row
    // shorter.
    const int righe = griglia.RowCount();
    if (righe < n + 1) griglia.resize(griglia.width(), griglia.height() - griglia.DefaultRowHeight());
    if (righe == n + 1) griglia.SetColWidth(1, griglia.ColWidth(1) + suite::LarghezzaScrollBar(griglia));
    return r;
}

// ------------------------------------------- general data of the FE model

TfrmDatiGenVOMA::TfrmDatiGenVOMA(ProgrammaWOLB& programma, QWidget* parent) : QDialog(parent), programma_(programma) {
    setObjectName("frmDatiGenVOMA");
    setWindowTitle(QStringLiteral(" ") + TestoQ("0000Dati generali modello FEM"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    auto* campi = new QFormLayout;
    Label1 = new QLabel(TestoQ("0000Titolo"), this);
    Edit1 = new QLineEdit(this);
    Label2 = new QLabel(this);
    Edit2 = new QLineEdit(this);
    Label6 = new QLabel(TestoQ("0000Note"), this);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Height for the five lines that are kept, plus 12 pixels for the frame and margins.
    Memo1->setFixedHeight(5 * Memo1->fontMetrics().lineSpacing() + 12);
    campi->addRow(Label1, Edit1);
    campi->addRow(Label2, Edit2);
    campi->addRow(Label6, Memo1);
    layout->addLayout(campi);

    Panel1 = new QWidget(this);
    StringGrid1 = new GrigliaDialogo(Panel1);
    StringGrid1->setObjectName("StringGrid1");
    Label4 = new QLabel(Panel1);
    Button3 = new QPushButton(TestoQ("0000Inserisci"), Panel1);
    Button4 = new QPushButton(TestoQ("0000Cancella"), Panel1);
    GrigliaDialogo& g = *StringGrid1;
    g.SetColCount(2);
    // Just the heading and the blank last row; FormShow sets the real number.
    g.SetRowCount(2);
    g.SetColWidth(0, 70);
    g.SetColWidth(1, LarghezzaNomi - suite::LarghezzaScrollBar(g));
    // The minimum is lowered first, so that it does not stand in the way of the 20 pixel rows.
    g.verticalHeader()->setMinimumSectionSize(std::min(g.verticalHeader()->minimumSectionSize(), 20));
    g.verticalHeader()->setDefaultSectionSize(20);
    suite::ImpostaIntestazioneGriglia({TestoQ("0000n. elem."), TestoQ("0000Nome elemento strutturale")}, g,
                                      QFont("Arial", 8));
    // The heading and the blank last row take no text; a new element needs the insert button,
    // which also updates the row map.
    g.Modificabile = [this](int, int r) { return r >= 1 && r <= StringGrid1->RowCount() - 2; };
    // Greys the blank last row from column 1 on; its number cell is left to the normal drawing,
    // and Numera keeps it empty.
    g.OnDrawCell = [this](QPainter& p, const QRect& rect, int c, int r) {
        if (r == StringGrid1->RowCount() - 1 && c >= 1) {
            suite::CellaGrigia(p, rect, *StringGrid1);
            return true;
        }
        return false;
    };
    ImageOV = InterruttoreAvanzamento(*this, programma_.opzioni.AvanzamentoAutomatico);
    CollegaTastiGriglia(g, programma_.opzioni.AvanzamentoAutomatico, ImageOV);
    suite::DimensionaGriglia(g, RighePannello);
    // Right of the grid at its widest, with the full names column.
    const int destra = 8 + g.width() + suite::LarghezzaScrollBar(g) + 12;
    Label4->move(destra, 8);
    Button3->move(destra, 40);
    Button4->move(destra, 72);
    // The insert helper makes the grid taller inside this fixed panel, so the height reserves
    // eight further rows and a 16 pixel margin.
    Panel1->setFixedSize(destra + Button3->sizeHint().width() + 8, g.height() + 8 * g.DefaultRowHeight() + 16);
    g.move(8, 8);
    layout->addWidget(Panel1);

    auto* riga = new QHBoxLayout;
    riga->addWidget(ImageOV);
    riga->addStretch();
    Button1 = new QPushButton(TestoQ("0000Ok"), this);
    Button2 = new QPushButton(TestoQ("0000Annulla"), this);
    // An auto-default button in a QDialog is pressed by Enter, which here would close the dialog
    // or change the rows while the user is typing.
    for (QPushButton* b : {Button1, Button2, Button3, Button4}) b->setAutoDefault(false);
    riga->addWidget(Button1);
    riga->addWidget(Button2);
    riga->addStretch();
    layout->addLayout(riga);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
}

void TfrmDatiGenVOMA::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}


// Numbers the rows again from 1 after each change; the last row stays without number because it is
// not an element.
void TfrmDatiGenVOMA::Numera() {
    suite::StringGrid& g = *StringGrid1;
    for (int r = 1; r < g.RowCount(); ++r) g.SetCell(0, r, r < g.RowCount() - 1 ? QString::number(r) : QString());
}

// Shows the count in brackets once the list fills the visible rows, for example "(8)". The label
// is placed by hand and not by a layout, so it has to be resized to its new text.
void TfrmDatiGenVOMA::Etichetta4() {
    const int n = StringGrid1->RowCount() - 2;
    Label4->setText(n >= RighePannello ? QStringLiteral("(%1)").arg(n) : QString());
    Label4->adjustSize();
}

void TfrmDatiGenVOMA::FormShow() {
    const ProgettoPiastra& p = programma_.progetto;
    Edit1->setText(QString::fromStdString(p.Opera));
    Edit2->setText(QString::fromStdString(p.Codice));
    MostraNote(*Memo1, p.Annotazioni);
    suite::StringGrid& g = *StringGrid1;
    const int n = p.ElementiStrutturali.Num;
    // Number of elements the row map speaks of; it stays fixed while rows come and go, until the
    // next opening.
    elementiApertura_ = n;
    g.SetRowCount(n + 2);
    // More than 9 rows need the scroll bar, so 8 elements (10 rows) already open with the narrower
    // column. The row helpers then start from a matching width.
    g.SetColWidth(1, LarghezzaNomi - (g.RowCount() > RighePannello + 1 ? suite::LarghezzaScrollBar(g) : 0));
    for (int r = 1; r <= n + 1; ++r)
        g.SetCell(1, r, r <= n ? QString::fromStdString(p.ElementiStrutturali.Nomi[static_cast<std::size_t>(r)]) : QString());
    Numera();
    Etichetta4();
    suite::DimensionaGriglia(g, RighePannello);
    // Each element starts on its own row, and the entries past the last one are cleared of what an
    // earlier opening left.
    for (int e = 1; e <= MaxElementiStrutturali; ++e) RigaElementoStrutturale[static_cast<std::size_t>(e)] = e <= n ? e : 0;
    MostraInterruttore(*ImageOV, programma_.opzioni.AvanzamentoAutomatico);
    OperazioneRiuscita() = false;
}

void TfrmDatiGenVOMA::Button3Click() {
    const int r = InserisciRigaPannello(*StringGrid1, RighePannello, MaxElementiStrutturali);
    if (r == 0) return;
    // Elements at or below the new row move down: with three elements, inserting at row 2 turns 1,
    // 2, 3 into 1, 3, 4. Deleted ones hold 0 and are not touched, as r is at least 1.
    for (int e = 1; e <= elementiApertura_; ++e)
        if (RigaElementoStrutturale[static_cast<std::size_t>(e)] >= r) ++RigaElementoStrutturale[static_cast<std::size_t>(e)];
    StringGrid1->SetCell(1, r, QString());
    Numera();
    Etichetta4();
}

void TfrmDatiGenVOMA::Button4Click() {
    suite::StringGrid& g = *StringGrid1;
    // Taken before the removal, which may change the current row; the message and the map both
    // need the old number.
    const int d = g.Row();
    for (int e = 1; e <= elementiApertura_; ++e) {
        // Looks for an element of the opening on this row; a row added in this session matches
        // none and goes without a message. Two elements never share a row, so the loop ends at the
        // first match.
        if (d < 1 || RigaElementoStrutturale[static_cast<std::size_t>(e)] != d) continue;
        const QString nome = g.Cell(1, d).isEmpty() ? QString::number(d) : g.Cell(1, d);
        suite::Bip();
        suite::Messaggi().Messaggio(suite::IconaMessaggio::Avviso,
                                    suite::TestoNumerato("0000L'elemento strutturale") + " \"" + nome.toStdString() +
                                        "\" " + suite::TestoNumerato("0000verrà cancellato"),
                                    suite::PulsanteOK, suite::PulsanteOK);
        break;
    }
    // When nothing was removed the map must stay as it is, so it is updated only past this point.
    if (CancellaRigaPannello(g, RighePannello) == 0) return;
    Numera();
    Etichetta4();
    // Continuing from 1, 3, 4, deleting row 3 gives 1, 0, 3: the second element is lost and the
    // third moves up, while row 2 still belongs to a new element.
    for (int e = 1; e <= elementiApertura_; ++e) {
        int& riga = RigaElementoStrutturale[static_cast<std::size_t>(e)];
        if (riga == d) riga = 0;
        else if (riga > d) --riga;
    }
}

void TfrmDatiGenVOMA::Button1Click() {
    ProgettoPiastra& p = programma_.progetto;
    p.Opera = Edit1->text().toStdString();
    p.Codice = Edit2->text().toStdString();
    LeggiNote(*Memo1, p.Annotazioni);
    ElencoElementiStrutturali& e = p.ElementiStrutturali;
    const int n = StringGrid1->RowCount() - 2;
    // Elements 1 to n become visible in each view, whatever was hidden before.
    for (auto& vista : e.Visibili)
        for (int k = 1; k <= n; ++k) vista[static_cast<std::size_t>(k)] = true;
    e.Num = n;
    for (int k = 1; k <= n; ++k) e.Nomi[static_cast<std::size_t>(k)] = StringGrid1->Cell(1, k).toStdString();
    // Each element's settings follow it to its new row; new rows start from the defaults.
    const TabelleElementi vecchie = p.TabelleElementiStrutturali;
    // Reads from the copy and writes to the project: moving in place could overwrite the settings
    // of an element not yet moved.
    for (std::size_t a = 0; a < vecchie.size(); ++a)
        for (std::size_t b = 0; b < vecchie[a].size(); ++b)
            for (std::size_t c = 0; c < vecchie[a][b].size(); ++c) {
                auto& tabella = p.TabelleElementiStrutturali[a][b][c];
                // Clears the whole table first, so new rows and those past the last element do not
                // keep the settings of a former occupant.
                for (int k = 1; k <= MaxElementiStrutturali; ++k) tabella[static_cast<std::size_t>(k)] = {};
                // With the map 1, 0, 3, the first element keeps row 1, the settings of the second
                // are dropped, the third goes to row 3, and row 2 stays at the defaults.
                for (int k = 1; k <= elementiApertura_; ++k) {
                    const int riga = RigaElementoStrutturale[static_cast<std::size_t>(k)];
                    if (riga >= 1 && riga <= n)
                        tabella[static_cast<std::size_t>(riga)] = vecchie[a][b][c][static_cast<std::size_t>(k)];
                }
            }
    suite::Condivisi().DatiSalvati = false;
    OperazioneRiuscita() = true;
    accept();
}

// --------------------------------------------------- general data of the slab

void AccostaEtichetta(QLabel& simbolo, const QLabel& didascalia) {
    // The symbol goes 3 pixels to the right of the caption. The two labels must have the same
    // parent, since positions are relative to it.
    simbolo.move(didascalia.x() + didascalia.width() + 3, didascalia.y());
}

TfrmDatiGenWOLB::TfrmDatiGenWOLB(ProgrammaWOLB& programma, QWidget* parent) : QDialog(parent), programma_(programma) {
    setObjectName("frmDatiGenWOLB");
    setWindowTitle(QStringLiteral(" ") + TestoQ("0000Dati generali piastra"));
    auto* layout = new QVBoxLayout(this);
    GroupBox1 = new QGroupBox(TestoQ("0000Tipo di struttura"), this);
    RadioButton1 = new QRadioButton(TestoQ("0000PIASTRA"), GroupBox1);
    RadioButton2 = new QRadioButton(TestoQ("0000PLATEA APPOGGIATA SU SUOLO"), GroupBox1);
    auto* l1 = new QVBoxLayout(GroupBox1);
    l1->addWidget(RadioButton1);
    l1->addWidget(RadioButton2);
    layout->addWidget(GroupBox1);

    GroupBox2 = new QGroupBox(TestoQ("0000Modello terreno"), this);
    // Radio buttons with the same parent exclude each other, so this pair inside GroupBox2 is
    // independent of the structure type in GroupBox1.
    RadioButton3 = new QRadioButton(TestoQ("0000Winkler"), GroupBox2);
    RadioButton4 = new QRadioButton(TestoQ("0000Boussinesq"), GroupBox2);
    GroupBox3 = new QGroupBox(TestoQ("0000Dati piastra"), this);
    QFont simboli = font();
    simboli.setPixelSize(13);
    // Addresses of the members, not their values: campo creates the fields later, and finds the
    // number of a field by comparing the address of the member it was given.
    const std::array<QLineEdit**, 8> edit_ = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8};
    // caption, symbol, symbol text (Greek where the original drew Symbol letters), edit
    auto campo = [&](QGroupBox* box, QVBoxLayout* colonna, int didascalia, const char* testo, int simbolo,
                     const QString& lettera, bool greca, QLineEdit*& edit) {
        Label[static_cast<std::size_t>(didascalia)] = Didascalia(testo, box);
        auto* s = new QLabel(lettera, box);
        if (greca) s->setFont(simboli);
        // The symbol is in no layout, so it has to take its size here; the spacing in the row
        // below is computed from it.
        s->adjustSize();
        Label[static_cast<std::size_t>(simbolo)] = s;
        edit = new QLineEdit(box);
        edit->setFixedWidth(110);
        // The value's unit right of the field, filled at each opening.
        auto* unita = new QLabel(box);
        unita->setMinimumWidth(QFontMetrics(unita->font()).horizontalAdvance(QStringLiteral("daN/cm³ ")));
        // The position in edit_ plus one gives the unit's index: Edit4 is found at position 3, so
        // its unit is Unita[4].
        Unita[static_cast<std::size_t>(std::find(edit_.begin(), edit_.end(), &edit) - edit_.begin() + 1)] = unita;
        auto* riga = new QHBoxLayout;
        riga->addWidget(Label[static_cast<std::size_t>(didascalia)]);
        // Keeps a free gap as wide as the symbol plus 12 pixels, where AccostaEtichette places it.
        riga->addSpacing(s->width() + 12);
        riga->addStretch();
        riga->addWidget(edit);
        riga->addWidget(unita);
        colonna->addLayout(riga);
    };
    auto* l2 = new QVBoxLayout(GroupBox2);
    auto* scelta = new QHBoxLayout;
    scelta->addWidget(RadioButton3);
    scelta->addWidget(RadioButton4);
    l2->addLayout(scelta);
    campo(GroupBox2, l2, 1, "0000Costante elastica", 4, QStringLiteral("Kw"), false, Edit1);
    campo(GroupBox2, l2, 2, "0000Modulo elastico", 5, QStringLiteral("E"), false, Edit2);
    campo(GroupBox2, l2, 3, "0000Coefficiente di Poisson", 6, QStringLiteral("ν"), true, Edit3);
    layout->addWidget(GroupBox2);
    auto* l3 = new QVBoxLayout(GroupBox3);
    campo(GroupBox3, l3, 7, "0000Modulo elastico", 9, QStringLiteral("E"), false, Edit4);
    campo(GroupBox3, l3, 8, "0000Coefficiente di Poisson", 10, QStringLiteral("ν"), true, Edit5);
    campo(GroupBox3, l3, 11, "0000Peso specifico", 13, QStringLiteral("γ"), true, Edit6);
    campo(GroupBox3, l3, 12, "0000Coeff. dilatazione termica", 14, QStringLiteral("α"), true, Edit7);
    CheckBox1 = new QCheckBox(TestoQ("0000Deformabilità a taglio"), GroupBox3);
    l3->addWidget(CheckBox1);
    campo(GroupBox3, l3, 15, "0000Fattore di taglio", 16, QStringLiteral("χ"), true, Edit8);
    layout->addWidget(GroupBox3);

    auto* lavoro = new QFormLayout;
    Label[17] = new QLabel(TestoQ("0000Opera"), this);
    Edit9 = new QLineEdit(this);
    Label[18] = new QLabel(TestoQ("0000Codice"), this);
    Edit10 = new QLineEdit(this);
    Label[20] = new QLabel(TestoQ("0000Annotazioni"), this);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setFixedHeight(5 * Memo1->fontMetrics().lineSpacing() + 12);
    lavoro->addRow(Label[17], Edit9);
    lavoro->addRow(Label[18], Edit10);
    lavoro->addRow(Label[20], Memo1);
    layout->addLayout(lavoro);
    CheckBox2 = new QCheckBox(TestoQ("0000Calcolo automatico peso proprio piastra"), this);
    layout->addWidget(CheckBox2);
    PulsantiOkAnnulla(*this, *layout, Button1, Button2, "0000Ok", "0000Annulla");
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8}) e->clear();
    Memo1->clear();

    // Connected after all widgets exist, because the handlers use labels, units and fields from
    // the three groups.
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // A change of choice toggles both buttons of a pair, so the handler runs twice; it works from
    // the current state alone, so the second run gives the same result.
    for (QRadioButton* r : {RadioButton1, RadioButton2})
        connect(r, &QRadioButton::toggled, this, [this] { RadioButton1Click(); });
    for (QRadioButton* r : {RadioButton3, RadioButton4})
        connect(r, &QRadioButton::toggled, this, [this] { RadioButton3Click(); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
}

void TfrmDatiGenWOLB::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

// The layout moves the captions but does not know the symbols, which must be put back beside them
// after each resize.
void TfrmDatiGenWOLB::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    AccostaEtichette();
}

void TfrmDatiGenWOLB::AccostaEtichette() {
    // Each pair is symbol, then caption, with the label numbers given to campo in the constructor;
    // a field added there needs its pair here.
    for (auto [simbolo, didascalia] : {std::pair{4, 1}, {5, 2}, {6, 3}, {9, 7}, {10, 8}, {13, 11}, {14, 12}, {16, 15}})
        AccostaEtichetta(*Label[static_cast<std::size_t>(simbolo)], *Label[static_cast<std::size_t>(didascalia)]);
}

void TfrmDatiGenWOLB::FormShow() {
    const ProgettoPiastra& p = programma_.progetto;
    const auto& g = p.DatiGeneraliPiastra;
    (g[0] > 0 ? RadioButton1 : RadioButton2)->setChecked(true);
    (g[1] == 0 ? RadioButton3 : RadioButton4)->setChecked(true);
    // Pairs of field and index in DatiGeneraliPiastra. The order is not regular: Edit6 and Edit7
    // use 9 and 10, Edit8 uses 8, and index 7 holds the shear flag. Button1Click must write to the
    // same places.
    const std::array<std::pair<QLineEdit*, int>, 8> campi = {
        {{Edit1, 2}, {Edit2, 3}, {Edit3, 4}, {Edit4, 5}, {Edit5, 6}, {Edit6, 9}, {Edit7, 10}, {Edit8, 8}}};
    for (const auto& [edit, indice] : campi) edit->setText(NumeroQ(g[static_cast<std::size_t>(indice)]));
    // The constants are in the current units: their units say which.
    const auto& nomi = suite::Impostazioni().NomiUnita;
    const QString forza = QString::fromStdString(nomi[suite::Forza]), l = QString::fromStdString(nomi[suite::Lunghezza]);
    const QString perArea = forza + "/" + l + QStringLiteral("²"), perVolume = forza + "/" + l + QStringLiteral("³");
    // Indexed like Unita, with element 0 unused. The two Poisson coefficients and the shear factor
    // (3, 5 and 8) are pure numbers and stay without unit; with daN and cm the first reads
    // daN/cm³.
    const std::array<QString, 9> unita = {QString(), perVolume, perArea, QString(), perArea, QString(), perVolume,
                                          "1/" + QString::fromStdString(nomi[suite::Temperatura]), QString()};
    for (std::size_t k = 1; k < Unita.size(); ++k) Unita[k]->setText(unita[k]);
    CheckBox1->setChecked(g[7] == 1.0);
    Edit9->setText(QString::fromStdString(p.Opera));
    Edit10->setText(QString::fromStdString(p.Codice));
    MostraNote(*Memo1, p.Annotazioni);
    CheckBox2->setChecked(p.PesoProprioAutomatico);
    // Called directly because toggled is not emitted when a button already had the state just set.
    // This call also runs RadioButton3Click, so both soil models are brought up to date.
    RadioButton1Click();
    CheckBox1Click();
    AccostaEtichette();
    // The dialog opens on its first field that takes a value, its text
    // selected, so that the user sees where typing goes.
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8})
        if (e->isEnabled()) {
            // Needs the enabled states set above. A slab has its soil fields off and starts at
            // Edit4, the Winkler model starts at Edit1, the Boussinesq model at Edit2.
            e->setFocus(Qt::TabFocusReason);
            e->selectAll();
            break;
        }
    OperazioneRiuscita() = false;
}

// The soil group applies to a foundation on soil. For a slab it is disabled, but the chosen model
// stays checked and comes back when the user returns to the foundation.
void TfrmDatiGenWOLB::RadioButton1Click() {
    const bool platea = RadioButton2->isChecked();
    GroupBox2->setEnabled(platea);
    RadioButton3->setEnabled(platea);
    RadioButton4->setEnabled(platea);
    RadioButton3Click();
}

// Each soil model enables its own constants: Winkler the elastic constant, Boussinesq modulus and
// Poisson coefficient. With a slab both conditions are false and all of them are off, whichever
// model is checked.
void TfrmDatiGenWOLB::RadioButton3Click() {
    const bool platea = RadioButton2->isChecked();
    const bool winkler = RadioButton3->isChecked() && platea;
    const bool boussinesq = RadioButton4->isChecked() && platea;
    for (QWidget* w : {static_cast<QWidget*>(Label[1]), static_cast<QWidget*>(Label[4]), static_cast<QWidget*>(Edit1),
                       static_cast<QWidget*>(Unita[1])})
        w->setEnabled(winkler);
    for (QWidget* w : {static_cast<QWidget*>(Label[2]), static_cast<QWidget*>(Label[5]), static_cast<QWidget*>(Edit2),
                       static_cast<QWidget*>(Unita[2]), static_cast<QWidget*>(Label[3]), static_cast<QWidget*>(Label[6]),
                       static_cast<QWidget*>(Edit3)})
        w->setEnabled(boussinesq);
}

// The shear factor has a use only with shear deformability on; switching it off disables the field
// but leaves its value in place.
void TfrmDatiGenWOLB::CheckBox1Click() {
    const bool taglio = CheckBox1->isChecked();
    Label[15]->setEnabled(taglio);
    Label[16]->setEnabled(taglio);
    Edit8->setEnabled(taglio);
}

void TfrmDatiGenWOLB::Button1Click() {
    // The numbers are collected here first: a field that fails the check ends the method before
    // the project is touched, so no partial change remains and the dialog stays open.
    std::array<double, 8> v{};
    const std::array<QLineEdit*, 8> edit = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8};
    // Every constant is checked and kept, whether its field is enabled or not.
    for (std::size_t k = 0; k < edit.size(); ++k)
        if (!suite::LeggiRealeControllo(*edit[k], v[k])) return;
    ProgettoPiastra& p = programma_.progetto;
    auto& g = p.DatiGeneraliPiastra;
    // Choices are stored as 1.0 or 0.0 among the constants, the form FormShow tests: above zero at
    // index 0 is a slab, zero at index 1 is Winkler.
    g[0] = RadioButton1->isChecked() ? 1.0 : 0.0;
    g[1] = RadioButton4->isChecked() ? 1.0 : 0.0;
    g[2] = v[0];
    g[3] = v[1];
    g[4] = v[2];
    g[5] = v[3];
    g[6] = v[4];
    // From here the field order and the array order differ: v[5] goes to 9, v[6] to 10 and v[7]
    // back to 8, the reverse of the table in FormShow.
    g[9] = v[5];
    g[10] = v[6];
    g[8] = v[7];
    g[7] = CheckBox1->isChecked() ? 1.0 : 0.0;
    p.Opera = Edit9->text().toStdString();
    p.Codice = Edit10->text().toStdString();
    LeggiNote(*Memo1, p.Annotazioni);
    p.PesoProprioAutomatico = CheckBox2->isChecked();
    suite::Condivisi().DatiSalvati = false;
    // The slab's material and soil feed the generated model: it must be generated again.
    p.ModelloGenerato = false;
    OperazioneRiuscita() = true;
    accept();
}

}  // namespace wolb
