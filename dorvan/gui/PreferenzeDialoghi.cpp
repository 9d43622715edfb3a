/*
 * Three settings dialogs, for the drawing grid, the colours and fonts, and the general options,
 * work on the PreferenzeDORVAN passed to their constructors. Being shown reloads the controls from
 * the settings and clears the shared EsitoOK flag. OK copies the controls back, sets the flag and
 * accepts, except that the grid dialog stays open while a box does not read. Cancel rejects and
 * leaves the flag false, so that flag tells the outcome. Controls are held in arrays counted from
 * 1, and the lists of captions, values and pointers beside them must keep the same order.
 */
#include "dorvan/gui/PreferenzeDialoghi.h"

#include <algorithm>

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <limits>

#include "dorvan/core/DialoghiDORVAN.h"
#include "dorvan/core/PreferenzeDORVAN.h"
#include "dorvan/input/TabelleDORVAN.h"
#include "foundation/GeneralProc.h"
#include "foundation/Messaggi.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "foundation/gui/GeneralProcInput.h"
#include "foundation/gui/GeneralProcLayout.h"
#include "foundation/gui/QtCanvas.h"
#include "foundation/gui/TestoQt.h"

namespace dorvan {
namespace {

using suite::T;

/// OK and Cancel along the bottom.
QHBoxLayout* Pulsanti(QDialog* d, QPushButton*& ok, QPushButton*& annulla) {
    // Both buttons are handed back through the reference parameters because only Cancel is wired
    // here. Each dialog connects OK to its own Button1Click, which stores the values before
    // accepting.
    ok = new QPushButton(T("0011Ok"), d);
    ok->setObjectName("Button1");
    ok->setDefault(true);
    annulla = new QPushButton(T("0012Annulla"), d);
    annulla->setObjectName("Button2");
    QObject::connect(annulla, &QPushButton::clicked, d, &QDialog::reject);
    auto* riga = new QHBoxLayout;
    // The stretch comes first, so it takes the spare width and pushes both buttons to the right
    // edge.
    riga->addStretch();
    riga->addWidget(ok);
    riga->addWidget(annulla);
    // The row has no parent yet; it gets one when the caller adds it to the dialog's main layout.
    return riga;
}

/// The Windows colour order of the settings and Qt's colours.
QColor Colore(int c) { return suite::ColoreQt(static_cast<suite::Colore>(c)); }
// Red goes in the lowest byte and blue in the third: pure red gives 255, pure blue 255 * 65536 =
// 16711680. Alpha is not carried over.
int ColoreWindows(const QColor& c) { return static_cast<int>(suite::RGB(c.red(), c.green(), c.blue())); }

}  // namespace

// ------------------------------------------------------------ grid

TfrmGriglia::TfrmGriglia(PreferenzeDORVAN& preferenze, QWidget* parent) : QDialog(parent), p_(preferenze) {
    setObjectName("frmGriglia");
    setWindowTitle(" " + T("0056Parametri griglia di disegno"));
    auto* modulo = new QGridLayout;
    const QFontMetrics metrica(font());
    const int larghezza = 150;
    // The width of a text depends on the font, so the dialog's own metrics go along with the
    // target width, here 150 - 3 = 147.
    CheckBox1 = new QCheckBox(suite::RiempiPuntini(T("0057Disegno griglia"), larghezza - 3, metrica), this);
    CheckBox1->setObjectName("CheckBox1");
    modulo->addWidget(CheckBox1, 0, 0, 1, 2);
    // The empty entry 0 lets i serve as caption index, box number and grid row at once; row 0 is
    // already taken by the check box.
    const char* testi[] = {"", "0058X minima", "0059Y minima", "0060X massima", "0061Y massima", "0062Passo"};
    for (int i = 1; i <= 5; ++i) {
        auto* l = new QLabel(suite::RiempiPuntini(T(testi[i]), larghezza - 3, metrica), this);
        l->setObjectName(QString("Label%1").arg(i));
        Edit[static_cast<std::size_t>(i)] = new QLineEdit(this);
        Edit[static_cast<std::size_t>(i)]->setObjectName(QString("Edit%1").arg(i));
        modulo->addWidget(l, i, 0);
        modulo->addWidget(Edit[static_cast<std::size_t>(i)], i, 1);
    }
    // Constructed on the dialog, this layout becomes the dialog's own; the grid layout and the
    // button row have no owner until they are added to it.
    auto* tutto = new QVBoxLayout(this);
    tutto->addLayout(modulo);
    tutto->addLayout(Pulsanti(this, Button1, Button2));
    connect(Button1, &QPushButton::clicked, this, &TfrmGriglia::Button1Click);
}

// Loading the values here rather than in the constructor means a dialog object that is shown again
// starts from the current settings.
void TfrmGriglia::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TfrmGriglia::FormShow() {
    CheckBox1->setChecked(p_.DisegnoGriglia);
    // The order X min, Y min, X max, Y max, step must match the captions in the constructor and
    // the pointers in Button1Click; a swap in one place alone would store a value in the wrong
    // setting.
    const double valori[] = {0, p_.GrigliaXMin, p_.GrigliaYMin, p_.GrigliaXMax, p_.GrigliaYMax, p_.PassoGriglia};
    // Besides showing the value, setText clears the box's modified flag, which Button1Click relies
    // on to tell typed boxes from loaded ones.
    for (int i = 1; i <= 5; ++i)
        Edit[static_cast<std::size_t>(i)]->setText(
            QString::fromStdString(suite::FormatoFisso(valori[i], 7, p_.DecimaliLunghezze)));
    // Cleared on show, so closing by any way other than a successful OK leaves the result false.
    suite::Condivisi().EsitoOK = false;
}

void TfrmGriglia::Button1Click() {
    p_.DisegnoGriglia = CheckBox1->isChecked();
    // Pointers into the settings, so the loop can write the box numbered i straight to its field;
    // entry 0 is a filler and is not dereferenced.
    double* valori[] = {nullptr, &p_.GrigliaXMin, &p_.GrigliaYMin, &p_.GrigliaXMax, &p_.GrigliaYMax, &p_.PassoGriglia};
    bool errore = false;
    // Only what the user changed is read: the shown texts are rounded.
    for (int i = 1; i <= 5; ++i) {
        QLineEdit* e = Edit[static_cast<std::size_t>(i)];
        // With two decimals, a stored 1.2345 is shown as 1.23. Reading an untouched box back would
        // replace the exact value with the rounded one.
        if (!e->isModified()) continue;
        if (const auto x = LeggiRealeDORVAN(e->text().toStdString())) {
            *valori[i] = *x;
        } else {
            // The loop goes on after a failure, so the boxes that follow are still read and, with
            // several bad ones, the last keeps the focus.
            e->setFocus(Qt::OtherFocusReason);
            errore = true;
        }
    }
    // One message covers however many boxes failed. Returning before accept keeps the dialog open
    // with the typed text in place.
    if (errore) {
        suite::InputNonValido();
        return;
    }
    // Runs after the whole loop, when the limits and the step have all taken their new values, and
    // before the caller learns of the success.
    OrdinaGriglia(p_);
    suite::Condivisi().EsitoOK = true;
    accept();
}

// ------------------------------------------------------------ colours and fonts

int TfrmColoriNDORVAN::ColorePannello(int pannello) {
    // Turns a sample's number into its index in the settings' colour array. The order follows the
    // first twenty captions of the constructor, so a colour added or moved here needs the same
    // change there.
    static const int colori[21] = {0,
                                   ColoreSfondo,
                                   ColoreGriglia,
                                   ColoreQuote,
                                   ColoreBordoSez1,
                                   ColoreRiempimentoSez1,
                                   ColoreBordoSez2,
                                   ColoreRiempimentoSez2,
                                   ColoreArmatureA,
                                   ColoreArmatureB,
                                   ColoreReagenteSez1,
                                   ColoreReagenteSez2,
                                   ColoreFessureSez1,
                                   ColorePretensioneSez1Trazione,
                                   ColorePretensioneSez1Compressione,
                                   ColorePretensioneSez2Trazione,
                                   ColorePretensioneSez2Compressione,
                                   ColoreTensioneSez1Trazione,
                                   ColoreTensioneSez1Compressione,
                                   ColoreTensioneSez2Trazione,
                                   ColoreTensioneSez2Compressione};
    // The range test keeps the lookup inside the 21 entries: 0 and 21, for example, both give 0.
    return pannello >= 1 && pannello <= 20 ? colori[pannello] : 0;
}

// Builds 32 sample labels on two tabs, 1 to 20 for colours and 21 to 32 for fonts. The samples are
// also the working store: the pickers change a label's palette or font, and Button1Click reads the
// settings back from there.
TfrmColoriNDORVAN::TfrmColoriNDORVAN(PreferenzeDORVAN& preferenze, QWidget* parent) : QDialog(parent), p_(preferenze) {
    setObjectName("frmColoriNDORVAN");
    setWindowTitle(" " + T("0109Scelta colori e font"));
    PageControl1 = new QTabWidget(this);
    // Both pages are created without a parent; addTab hands them to the tab widget, which then
    // owns them.
    auto* colori = new QWidget;
    colori->setObjectName("TabSheet1");
    auto* font = new QWidget;
    font->setObjectName("TabSheet2");
    PageControl1->addTab(colori, T("0110Colori"));
    PageControl1->addTab(font, T("0111Font"));
    const char* testi[] = {"",
                           "0112Colore sfondo tutti i disegni",
                           "0113Colore linee griglia",
                           "0114Colore linee quotatura",
                           "0115Colore bordo sezione poligonale 1",
                           "0116Colore riempimento sezione poligonale 1",
                           "0117Colore bordo sezione poligonale 2",
                           "0118Colore riempimento sezione poligonale 2",
                           "0119Colore armature tipo A",
                           "0120Colore armature tipo B",
                           "0121Colore parte reagente sezione 1",
                           "0122Colore parte reagente sezione 2",
                           "0123Colore aree efficaci a fessurazione",
                           "0124Colore pretensione sez. 1 (trazione)",
                           "0125Colore pretensione sez. 1 (compressione)",
                           "0126Colore pretensione sez. 2 (trazione)",
                           "0127Colore pretensione sez. 2 (compressione)",
                           "0128Colore tensione sez. 1 (trazione)",
                           "0129Colore tensione sez. 1 (compressione)",
                           "0130Colore tensione sez. 2 (trazione)",
                           "0131Colore tensione sez. 2 (compressione)",
                           "0132Etichette numeri vertici",
                           "0133Etichette armature",
                           "0134Quotature",
                           "0135Griglia di riferimento grafici",
                           "0136Etichette su combinazioni SLU",
                           "0137Etichette comb. SLE interrogazione sezione",
                           "0138Etichette comb. SLE interrogazione acciaio",
                           "0139Etichette su combinazioni SLE max e min sezione",
                           "0140Etichette su combinazioni SLE max e min acciaio",
                           "0141Didascalie",
                           "0142Testo verifica SLE",
                           "0143Relazione di calcolo"};
    auto* grigliaColori = new QGridLayout(colori);
    auto* grigliaFont = new QGridLayout(font);
    for (int i = 1; i <= 32; ++i) {
        QWidget* pagina = i <= 20 ? colori : font;
        auto* p = new QLabel(pagina);
        p->setObjectName(QString("Panel%1").arg(i));
        // Without this a child label would not paint the Window colour of its palette, and the
        // chosen colour would stay invisible.
        p->setAutoFillBackground(true);
        p->setFrameShape(QFrame::Panel);
        p->setFrameShadow(QFrame::Sunken);
        p->setMinimumSize(i <= 20 ? 40 : 160, 20);
        p->setCursor(Qt::PointingHandCursor);
        // A QLabel has no clicked signal, so the dialog watches the mouse events of each sample
        // and handles the press in eventFilter.
        p->installEventFilter(this);
        auto* l = new QLabel(T(testi[i]), pagina);
        l->setObjectName(QString("Label%1").arg(i));
        Panel[static_cast<std::size_t>(i)] = p;
        if (i <= 20) {
            // Two columns of ten.
            const int r = (i - 1) % 10, c = (i - 1) / 10 * 2;
            grigliaColori->addWidget(p, r, c);
            grigliaColori->addWidget(l, r, c + 1);
        } else {
            // Font samples restart at the top of their page: 21 goes to row 0 and 32 to row 11.
            grigliaFont->addWidget(p, i - 21, 0);
            grigliaFont->addWidget(l, i - 21, 1);
        }
    }
    auto* tutto = new QVBoxLayout(this);
    tutto->addWidget(PageControl1);
    tutto->addLayout(Pulsanti(this, Button1, Button2));
    connect(Button1, &QPushButton::clicked, this, &TfrmColoriNDORVAN::Button1Click);
    // The mouse handlers call the pickers through these two members, so another picker can be put
    // in their place. A picker that returns no value leaves the sample as it was.
    ScegliColore = [this](const QColor& c) { return suite::ScegliColoreStandard(c, this); };
    ScegliFont = [this](const QFont& f) { return suite::ScegliFontStandard(f, this); };
}

void TfrmColoriNDORVAN::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

// Puts font, text colour and a descriptive text on a font sample, both at loading and after a
// pick. Only the WindowText role of the palette changes, so the background set by FormShow
// survives.
void TfrmColoriNDORVAN::MostraFont(int i, const QFont& font, const QColor& colore) {
    QLabel* p = Panel[static_cast<std::size_t>(i)];
    p->setFont(font);
    QPalette tavolozza = p->palette();
    tavolozza.setColor(QPalette::WindowText, colore);
    p->setPalette(tavolozza);
    p->setText(font.family() + " " + QString::number(font.pointSize()));
    // As tall as the sample needs in its font (taller in some families than
    // in others): the page, and with it the dialog, grows to hold it.
    p->setMinimumHeight(std::max(20, p->sizeHint().height()));
}

void TfrmColoriNDORVAN::FormShow() {
    for (int i = 1; i <= 20; ++i) {
        QLabel* p = Panel[static_cast<std::size_t>(i)];
        QPalette tavolozza = p->palette();
        tavolozza.setColor(QPalette::Window, suite::ColoreQt(p_.Colori[static_cast<std::size_t>(ColorePannello(i))]));
        p->setPalette(tavolozza);
    }
    // Sample 1 holds the drawing background, so the fonts are shown on the colour they will be
    // drawn over. It is read after the loop above, which has just set it.
    const QColor sfondo = Panel[1]->palette().color(QPalette::Window);
    for (int i = 21; i <= 32; ++i) {
        // Font settings count from 1, so sample 21 shows entry 1 and sample 32 entry 12.
        const FontDORVAN& f = p_.Font[static_cast<std::size_t>(i - 20)];
        const QFont font = suite::FontConStile(f.Nome, f.Dimensione, f.Stile);
        QLabel* p = Panel[static_cast<std::size_t>(i)];
        QPalette tavolozza = p->palette();
        tavolozza.setColor(QPalette::Window, sfondo);
        p->setPalette(tavolozza);
        MostraFont(i, font, Colore(f.Colore));
    }
    suite::Condivisi().EsitoOK = false;
}

// Changes the sample alone; the settings take the new colour when OK is pressed.
void TfrmColoriNDORVAN::Panel1MouseDown(int i) {
    QLabel* p = Panel[static_cast<std::size_t>(i)];
    if (const auto c = ScegliColore(p->palette().color(QPalette::Window))) {
        QPalette tavolozza = p->palette();
        tavolozza.setColor(QPalette::Window, *c);
        p->setPalette(tavolozza);
    }
}

void TfrmColoriNDORVAN::Panel21MouseDown(int i) {
    QLabel* p = Panel[static_cast<std::size_t>(i)];
    // The picker returns a font without a colour, so the sample's current text colour is passed
    // back in and kept.
    if (const auto f = ScegliFont(p->font())) MostraFont(i, *f, p->palette().color(QPalette::WindowText));
}

// Saves by reversing FormShow: background colours of samples 1 to 20 through ColorePannello, then
// name, text colour, size and style of the fonts from samples 21 to 32.
void TfrmColoriNDORVAN::Button1Click() {
    for (int i = 1; i <= 20; ++i) {
        const QColor c = Panel[static_cast<std::size_t>(i)]->palette().color(QPalette::Window);
        p_.Colori[static_cast<std::size_t>(ColorePannello(i))] = static_cast<suite::Colore>(ColoreWindows(c));
    }
    for (int i = 21; i <= 32; ++i) {
        const QLabel* p = Panel[static_cast<std::size_t>(i)];
        FontDORVAN& f = p_.Font[static_cast<std::size_t>(i - 20)];
        const QFont font = p->font();
        f.Nome = font.family().toStdString();
        f.Colore = ColoreWindows(p->palette().color(QPalette::WindowText));
        f.Dimensione = font.pointSize();
        f.Stile = suite::StileFont(font);
    }
    suite::Condivisi().EsitoOK = true;
    accept();
}

// Finds which sample was pressed by comparing pointers, then opens the colour or font picker for
// it. Any mouse button counts.
bool TfrmColoriNDORVAN::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonPress)
        for (int i = 1; i <= 32; ++i)
            if (oggetto == Panel[static_cast<std::size_t>(i)]) {
                if (i <= 20) Panel1MouseDown(i);
                else Panel21MouseDown(i);
                // Returning true ends the event here, so the label does not process the press as
                // well.
                return true;
            }
    return QDialog::eventFilter(oggetto, evento);
}

// ------------------------------------------------------------ preferences

TfrmMiscellaneaNDORVAN::TfrmMiscellaneaNDORVAN(PreferenzeDORVAN& preferenze, QWidget* parent)
    : QDialog(parent), p_(preferenze) {
    setObjectName("frmMiscellaneaNDORVAN");
    setWindowTitle(T("0092Preferenze"));
    // Creates a check box and files it under its number. That number, not the place on the page,
    // ties it to its setting in FormShow and Button1Click, so boxes can be laid out in any order,
    // as 8 before 7 below.
    auto casella = [this](QWidget* g, int i, const char* testo) {
        auto* c = new QCheckBox(T(testo), g);
        c->setObjectName(QString("CheckBox%1").arg(i));
        CheckBox[static_cast<std::size_t>(i)] = c;
        return c;
    };
    auto* bottoniera = new QGroupBox(T("0093Bottoniera superiore"), this);
    bottoniera->setObjectName("GroupBox1");
    auto* b = new QVBoxLayout(bottoniera);
    b->addWidget(casella(bottoniera, 1, "0095Bottoni per zoom"));
    b->addWidget(casella(bottoniera, 2, "0096Casella snap"));
    b->addWidget(casella(bottoniera, 3, "0097Casella e cursore mirino"));
    auto* output = new QGroupBox(T("0094Parametri di output"), this);
    output->setObjectName("GroupBox2");
    auto* o = new QGridLayout(output);
    const QFontMetrics metrica(font());
    const char* testi[] = {"", "0098n. decimali per lunghezze", "0099n. decimali per pressioni",
                           "0100n. decimali per forze e momenti", "0101Parametro linee di riferimento diagrammi"};
    for (int i = 1; i <= 4; ++i) {
        auto* l = new QLabel(suite::RiempiPuntini(T(testi[i]), 230, metrica), output);
        auto* s = new QSpinBox(output);
        s->setObjectName(QString("SpinEdit%1").arg(i));
        // A spin box clamps what it is given: a stored 8 decimals would show as 6, and OK would
        // then save 6. The fourth box gets the full int range because the default range of 0 to 99
        // would clamp its value too.
        if (i <= 3) s->setRange(0, 6);
        else s->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        SpinEdit[static_cast<std::size_t>(i)] = s;
        o->addWidget(l, i - 1, 0);
        o->addWidget(s, i - 1, 1);
    }
    // The spin boxes fill rows 0 to 3, so the two check boxes take rows 4 and 5 across both
    // columns.
    o->addWidget(casella(output, 8, "0107Bozza output automatica"), 4, 0, 1, 2);
    o->addWidget(casella(output, 7, "0106Stampante b/n"), 5, 0, 1, 2);
    auto* didascalie = new QGroupBox(T("0102Didascalie in grafici"), this);
    didascalie->setObjectName("GroupBox3");
    auto* d = new QVBoxLayout(didascalie);
    d->addWidget(casella(didascalie, 4, "0103Titoli"));
    d->addWidget(casella(didascalie, 5, "0104Nome file"));
    d->addWidget(casella(didascalie, 6, "0105Data e ora"));
    Label5 = new QLabel(T("0108Ritardo ricalcolo automatico"), this);
    Label5->setObjectName("Label5");
    TrackBar1 = new QSlider(Qt::Horizontal, this);
    TrackBar1->setObjectName("TrackBar1");
    TrackBar1->setRange(0, 10);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    connect(TrackBar1, &QSlider::valueChanged, this, &TfrmMiscellaneaNDORVAN::TrackBar1Change);
    auto* tutto = new QVBoxLayout(this);
    tutto->addWidget(bottoniera);
    tutto->addWidget(output);
    tutto->addWidget(didascalie);
    tutto->addWidget(Label5);
    tutto->addWidget(TrackBar1);
    tutto->addLayout(Pulsanti(this, Button1, Button2));
    connect(Button1, &QPushButton::clicked, this, &TfrmMiscellaneaNDORVAN::Button1Click);
}

void TfrmMiscellaneaNDORVAN::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TfrmMiscellaneaNDORVAN::FormShow() {
    // Entry i belongs to CheckBox i, with a filler at 0. The pointer list in Button1Click repeats
    // this order and must change together with it.
    const bool valori[] = {false, p_.BottoniZoom, p_.CasellaSnap, p_.CasellaMirino, p_.Titoli,
                           p_.NomeFile, p_.DataOra, p_.StampanteBN, p_.BozzaAutomatica};
    for (int i = 1; i <= 8; ++i) CheckBox[static_cast<std::size_t>(i)]->setChecked(valori[i]);
    SpinEdit[1]->setValue(p_.DecimaliLunghezze);
    SpinEdit[2]->setValue(p_.DecimaliPressioni);
    SpinEdit[3]->setValue(p_.DecimaliForze);
    SpinEdit[4]->setValue(p_.ParametroLineeRiferimento);
    // The slider works in whole seconds from 0 to 10, while the setting is kept in thousandths, so
    // the value is converted here and back in Button1Click.
    TrackBar1->setValue(SecondiRitardo(p_.RitardoRicalcolo));
    suite::Condivisi().EsitoOK = false;
}

void TfrmMiscellaneaNDORVAN::TrackBar1Change() {
    Label5->setText(T("0108Ritardo ricalcolo automatico") + " " + QString::number(TrackBar1->value()) + " [sec]");
}

void TfrmMiscellaneaNDORVAN::Button1Click() {
    bool* valori[] = {nullptr, &p_.BottoniZoom, &p_.CasellaSnap, &p_.CasellaMirino, &p_.Titoli,
                      &p_.NomeFile, &p_.DataOra, &p_.StampanteBN, &p_.BozzaAutomatica};
    for (int i = 1; i <= 8; ++i) *valori[i] = CheckBox[static_cast<std::size_t>(i)]->isChecked();
    p_.DecimaliLunghezze = SpinEdit[1]->value();
    p_.DecimaliPressioni = SpinEdit[2]->value();
    p_.DecimaliForze = SpinEdit[3]->value();
    p_.ParametroLineeRiferimento = SpinEdit[4]->value();
    // Seconds back to milliseconds: position 3 is stored as 3000, and the end of the slider, 10,
    // as 10000.
    p_.RitardoRicalcolo = TrackBar1->value() * 1000;
    suite::Condivisi().EsitoOK = true;
    accept();
}

}  // namespace dorvan
