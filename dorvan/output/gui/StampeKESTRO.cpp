/*
 * Lets the user choose the contents, heading, paragraph level and font of the section check's
 * report, and writes that report to a file or into the draft window. The constructor builds the
 * controls and FormCreate gives them their texts; FormShow fills them from the stored choices and
 * MemorizzaScelte writes them back. The report writer receives the program's data and not the
 * controls, so a choice counts only after MemorizzaScelte has run. Success or refusal is passed on
 * through the shared EsitoOK flag as well as through return values.
 */
#include "dorvan/output/gui/StampeKESTRO.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>

#include <climits>
#include <exception>

#include "dorvan/core/ProgrammaDORVAN.h"
#include "dorvan/output/RelazioneCompattaDQY.h"
#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Testi.h"
#include "foundation/gui/Bozza.h"
#include "foundation/gui/DataOraSistema.h"
#include "foundation/gui/GeneralProcInput.h"
#include "foundation/gui/QtGraphDevices.h"
#include "foundation/gui/TestoQt.h"

namespace dorvan {
namespace {

using suite::Q;

// Format_RGB32 expects the top byte to be 0xFF, so it is added to each colour: 0x00FF80 becomes
// 0xFF00FF80.
QImage ImmagineQt(const suite::PixelImage& p) {
    QImage immagine(p.width, p.height, QImage::Format_RGB32);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) immagine.setPixel(x, y, 0xFF000000u | p.at(x, y));
    return immagine;
}

// The way back from ImmagineQt. Converting first gives one known pixel layout whatever the source
// was; the mask then drops the top byte. Pixels are stored row by row, so (x, y) lands at y *
// width + x.
suite::PixelImage ImmaginePixel(const QImage& sorgente) {
    const QImage immagine = sorgente.convertToFormat(QImage::Format_RGB32);
    suite::PixelImage p;
    p.width = immagine.width();
    p.height = immagine.height();
    p.pixels.reserve(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height));
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) p.pixels.push_back(immagine.pixel(x, y) & 0xFFFFFFu);
    return p;
}

}  // namespace

// The draft window is held by reference and must outlive the dialog. The graph devices belong to
// the dialog, which lends them to the report writer through Ambiente.
TfrmStampeKESTRO::TfrmStampeKESTRO(ProgrammaDORVAN& programma, const RisultatiDORVAN& risultati,
                                   suite::TfrmBozza& bozza, QWidget* parent)
    : suite::DialogoStampe(parent, "0432File RichTextFormat", NomeFileWordProcessorDQY, suite::DopoBozzaFallita::Resta),
      programma_(programma),
      risultati_(risultati),
      bozza_(bozza),
      dispositivi_(std::make_unique<suite::QtGraphDevices>()) {
    setObjectName("frmStampeKESTRO");
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint & ~Qt::WindowMinMaxButtonsHint) |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(420, 241);

    // Names a control and hands back the same pointer with its own type, so that creation, naming
    // and assignment fit on one line.
    const auto nome = [](auto* w, const char* n) {
        w->setObjectName(n);
        return w;
    };
    GroupBox1 = nome(new QGroupBox(this), "GroupBox1");
    GroupBox1->setGeometry(6, 4, 230, 198);
    RadioButton1 = nome(new QRadioButton(GroupBox1), "RadioButton1");
    RadioButton2 = nome(new QRadioButton(GroupBox1), "RadioButton2");
    RadioButton1->setGeometry(10, 18, 210, 17);
    RadioButton2->setGeometry(10, 152, 210, 17);
    for (QRadioButton* r : {RadioButton1, RadioButton2}) {
        QFont f = r->font();
        f.setBold(true);
        r->setFont(f);
    }
    CheckBox1 = nome(new QCheckBox(GroupBox1), "CheckBox1");
    CheckBox2 = nome(new QCheckBox(GroupBox1), "CheckBox2");
    CheckBox3 = nome(new QCheckBox(GroupBox1), "CheckBox3");
    CheckBox4 = nome(new QCheckBox(GroupBox1), "CheckBox4");
    CheckBox5 = nome(new QCheckBox(GroupBox1), "CheckBox5");
    // The five boxes fall at 40, 61, 82, 103 and 124, between the two radio buttons at 18 and 152;
    // a sixth at this step would run into the second button.
    int y = 40;
    for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5}) {
        c->setGeometry(26, y, 196, 17);
        y += 21;
    }
    CheckBox6 = nome(new QCheckBox(GroupBox1), "CheckBox6");
    CheckBox6->setGeometry(26, 174, 196, 17);
    Image1 = nome(new QLabel(this), "Image1");
    Image2 = nome(new QLabel(this), "Image2");
    Image3 = nome(new QLabel(this), "Image3");
    // The three pictures stay hidden: the labels merely hold them until Ambiente reads them back
    // for the report.
    int k = 1;
    for (QLabel* immagine : {Image1, Image2, Image3}) {
        immagine->setGeometry(0, 0, LatoImmagineVerifica, LatoImmagineVerifica);
        immagine->setPixmap(QPixmap::fromImage(ImmagineQt(ImmagineVerificaDQY(k++))));
        immagine->hide();
    }

    GroupBox2 = nome(new QGroupBox(this), "GroupBox2");
    GroupBox2->setGeometry(242, 4, 172, 198);
    Label2 = nome(new QLabel(GroupBox2), "Label2");
    Label2->setGeometry(10, 22, 100, 13);
    SpinEdit1 = nome(new QSpinBox(GroupBox2), "SpinEdit1");
    SpinEdit1->setGeometry(112, 18, 50, 21);
    // A QSpinBox starts with the range 0 to 99 and would silently clamp a stored level outside it;
    // FormShow then couldn't show the real value.
    SpinEdit1->setRange(INT_MIN, INT_MAX);
    Label1 = nome(new QLabel(GroupBox2), "Label1");
    Label1->setGeometry(10, 50, 150, 13);
    Edit2 = nome(new QLineEdit(GroupBox2), "Edit2");
    Edit2->setGeometry(10, 66, 152, 21);
    Panel2 = nome(new QLabel(GroupBox2), "Panel2");
    Panel2->setGeometry(10, 100, 152, 88);
    PreparaPannelloFont(*Panel2);
    Panel2->setWordWrap(true);

    // Must come before the loop, which places the four buttons at 6, 110, 214 and 318.
    CreaPulsanti();
    int x = 6;
    for (QPushButton* b : {Button1, Button2, Button3, Button4}) {
        b->setGeometry(x, 210, 98, 25);
        x += 104;
    }

    // The toggled signal also follows changes made by code, not just clicks. Switching the pair
    // runs the handler twice, which does no harm as it just reads the current state.
    connect(RadioButton1, &QRadioButton::toggled, this, [this] { RadioButton1Click(); });
    connect(RadioButton2, &QRadioButton::toggled, this, [this] { RadioButton1Click(); });

    FormCreate();
}

TfrmStampeKESTRO::~TfrmStampeKESTRO() = default;

void TfrmStampeKESTRO::FormCreate() {
    setWindowTitle(T("0409Stampa relazione"));
    GroupBox1->setTitle(T("0410Argomenti"));
    RadioButton1->setText(T("0429Relazione estesa"));
    RadioButton2->setText(T("0430Stampa compatta"));
    CheckBox1->setText(T("0416Stampa completa"));
    CheckBox1->setToolTip(T("0417Dati generali e formule utilizzate"));
    CheckBox2->setText(T("0418Geometria"));
    CheckBox2->setToolTip(T("0419Geometria della sezione e armature"));
    CheckBox3->setText(T("0420Sollecitazioni"));
    CheckBox3->setToolTip(T("0421Sollecitazioni di tutte le combinazioni"));
    CheckBox4->setText(T("0422Tensioni complete"));
    CheckBox4->setToolTip(T("0423Su tutti i vertici della sezione e su tutte le armature"));
    CheckBox5->setText(T("0424Tensioni massime"));
    CheckBox5->setToolTip(T("0425Tensioni massime sui materiali"));
    CheckBox6->setText(T("0426Simboli grafici di verifica"));
    GroupBox2->setTitle(T("0411Impaginazione"));
    Label2->setText(T("0428Livello paragrafi"));
    Label1->setText(T("0427Intestazione"));
    Panel2->setToolTip(T("0431Cambia font relazione"));
    Button1->setText(T("0412Bozza"));
    Button2->setText(T("0413WordProcessor"));
    Button3->setText(T("0414Esporta") + " ...");
    Button4->setText(T("0415Chiudi"));
    Panel2->setText(QString());
}

// Centres the dialog on the free area of its screen each time it is shown, so a position the user
// dragged it to isn't kept.
void TfrmStampeKESTRO::showEvent(QShowEvent* event) {
    if (const QScreen* schermo = screen()) move(schermo->availableGeometry().center() - rect().center());
    suite::DialogoStampe::showEvent(event);
}

void TfrmStampeKESTRO::FormShow() {
    const DatiVerifica& v = programma_.verifica;
    const std::array<bool, 6>& scelte = v.OpzioniVista.ScelteRelazione;
    CheckBox1->setChecked(scelte[1]);
    CheckBox2->setChecked(scelte[2]);
    CheckBox3->setChecked(scelte[3]);
    CheckBox4->setChecked(scelte[4]);
    CheckBox5->setChecked(scelte[5]);
    const bool compatta = v.OpzioniGraficiFile.StampaCompatta;
    // Qt ignores unchecking the checked button of an exclusive pair, so for a compact report it is
    // the next line that really switches. Both lines are needed to cover the two cases.
    RadioButton1->setChecked(!compatta);
    RadioButton2->setChecked(compatta);
    // Called directly because toggled isn't emitted when the buttons already had the right state,
    // and the check boxes would keep their old enabling.
    RadioButton1Click();
    CheckBox6->setChecked(v.OpzioniGraficiFile.SimboliGrafici);
    SpinEdit1->setValue(programma_.preferenze.LivelloParagrafi);
    Edit2->setText(Q(suite::Impostazioni().NomeSocieta));

    const FontDORVAN& f = programma_.preferenze.FontRelazione();
    ImpostaFontPannello(suite::FontConStile(f.Nome, f.Dimensione, f.Stile), f.Colore);
}

// The topics go with the extended report, the graphic symbols with the compact one. Disabled boxes
// keep their ticks, so MemorizzaScelte still stores them.
void TfrmStampeKESTRO::RadioButton1Click() {
    const bool estesa = RadioButton1->isChecked();
    for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5}) c->setEnabled(estesa);
    CheckBox6->setEnabled(RadioButton2->isChecked());
}

// Stores the choices before testing them, so they remain stored even when the request is refused.
// Elements 1 to 5 of the array match the five check boxes; element 0 is not touched.
void TfrmStampeKESTRO::MemorizzaScelte() {
    DatiVerifica& v = programma_.verifica;
    std::array<bool, 6>& scelte = v.OpzioniVista.ScelteRelazione;
    scelte[1] = CheckBox1->isChecked();
    scelte[2] = CheckBox2->isChecked();
    scelte[3] = CheckBox3->isChecked();
    scelte[4] = CheckBox4->isChecked();
    scelte[5] = CheckBox5->isChecked();
    v.OpzioniGraficiFile.StampaCompatta = RadioButton2->isChecked();
    v.OpzioniGraficiFile.SimboliGrafici = CheckBox6->isChecked();
    programma_.preferenze.LivelloParagrafi = SpinEdit1->value();
    suite::Impostazioni().NomeSocieta = Edit2->text().toStdString();
    const QFont font = Panel2->font();
    FontDORVAN& f = programma_.preferenze.FontRelazione();
    f.Nome = font.family().toStdString();
    f.Dimensione = font.pointSize();
    f.Colore = ColorePannello();
    f.Stile = suite::StileFont(font) & 0xFF;

    bool& esito = suite::Condivisi().EsitoOK;
    // Set to true first, so that a failure left by an earlier operation doesn't count against this
    // one.
    esito = true;
    if (!scelte[1] && !scelte[2] && !scelte[3] && !scelte[4] && !scelte[5]) {
        suite::Bip();
        suite::MostraErrore(suite::TestoNumerato("0433Non è stato selezionato nessun argomento"));
        esito = false;
    }
}

// Gathers what the report writer needs besides the data. `capitoli` and the devices are passed as
// plain pointers, so both must live until the writing ends. Date and time are those of the call,
// and the pictures fill places 1 to 3.
AmbienteRelazioneDQY TfrmStampeKESTRO::Ambiente(suite::ReportChapters* capitoli) const {
    AmbienteRelazioneDQY a;
    a.Dispositivi = dispositivi_.get();
    a.Capitoli = capitoli;
    a.Data = suite::DataSistema();
    a.Ora = suite::OraSistema();
    int k = 1;
    for (const QLabel* immagine : {Image1, Image2, Image3})
        a.ImmaginiVerifica[static_cast<std::size_t>(k++)] = ImmaginePixel(immagine->pixmap().toImage());
    return a;
}

// Returns the preference itself and not a copy, so a name assigned through it is remembered.
std::string& TfrmStampeKESTRO::FileEsportato() { return programma_.preferenze.FileRelazioneEsportata; }

bool TfrmStampeKESTRO::ScriviRelazione(const std::string& nomeFile) {
    // The writer needs somewhere to put the chapters; for a plain file they are dropped on return.
    suite::ReportChapters capitoli;
    return ScriviRelazioneDQY(nomeFile, programma_, risultati_, Ambiente(&capitoli));
}

// Writes the report, then loads the file into the draft window together with the chapters gathered
// while writing. If the writing fails the draft window isn't touched; if the loading fails,
// EsitoOK is cleared as well.
bool TfrmStampeKESTRO::AggiornaBozza(const std::string& nomeFile) {
    suite::ReportChapters capitoli;
    if (!ScriviRelazioneDQY(nomeFile, programma_, risultati_, Ambiente(&capitoli))) return false;
    if (!bozza_.isVisible()) bozza_.show();
    // Open already behind other windows, it still comes in front: seeing it
    // is what the user asked for.
    bozza_.raise();
    if (suite::CaricaOChiudi(bozza_, [&] { bozza_.CaricaRelazione(nomeFile, capitoli); })) return true;
    suite::Condivisi().EsitoOK = false;
    return false;
}

}  // namespace dorvan
