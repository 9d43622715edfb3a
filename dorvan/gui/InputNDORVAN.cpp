#include "dorvan/gui/InputNDORVAN.h"
#include "dorvan/output/EstensioneDisegno.h"

#include <QAbstractItemView>
#include <QAction>
#include <QDialog>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QPixmap>
#include <QRadioButton>
#include <QFrame>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyleOption>
#include <qdrawutil.h>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <tuple>

#include "dorvan/core/FileVerifica.h"
#include "dorvan/core/GeometriaDORVAN.h"
#include "dorvan/core/ImpostazioniDORVAN.h"
#include "dorvan/core/UnitaDORVAN.h"
#include "dorvan/gui/DatiMateriali.h"
#include "dorvan/gui/PannelliDORVAN.h"
#include "dorvan/gui/PreferenzeDialoghi.h"
#include "dorvan/input/AvvioDORVAN.h"
#include "dorvan/input/ModuloDORVAN.h"
#include "dorvan/input/MouseEditing.h"
#include "foundation/GeneralProc.h"
#include "foundation/Geometria.h"
#include "foundation/Messaggi.h"
#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "foundation/Unita.h"
#include "foundation/gui/GeneralProcLayout.h"
#include "foundation/gui/Bozza.h"
#include "foundation/gui/GuardedCommand.h"
#include "foundation/gui/ImmaginiPronte.h"
#include "foundation/gui/PostoFinestra.h"
#include "foundation/gui/Info.h"
#include "foundation/gui/ModalDialog.h"
#include "foundation/gui/TelCasa.h"
#include "foundation/gui/TestoQt.h"
#include "foundation/gui/Unita.h"
#include "sections/ZurivovStato.h"
#include "sections/gui/Zurivov.h"
#include "platform/gui/WindowMessages.h"

namespace dorvan {

/// The tool-bar pictures drawn at build time from resources/dorvan/toolbar,
/// named after the buttons' pictures.
extern const suite::ImmaginePronta ImmaginiPronte[];
extern const int LatoImmaginiPronte;

namespace {

using suite::T;

/// The handle of the splitter beside the data pane: drawn bevelled while
/// its property "smussata" is set (the pane squeezed below its minimum).
class ManigliaDati : public QSplitterHandle {
public:
    using QSplitterHandle::QSplitterHandle;

protected:
    void paintEvent(QPaintEvent* event) override {
        if (!property("smussata").toBool()) {
            QSplitterHandle::paintEvent(event);
            return;
        }
        QPainter p(this);
        qDrawShadePanel(&p, rect(), palette(), false, 1);
    }
};

class SplitterDati : public QSplitter {
public:
    using QSplitter::QSplitter;

protected:
    QSplitterHandle* createHandle() override { return new ManigliaDati(orientation(), this); }
};

/// One item of the menu bar: its name, numbered caption, " ..." and shortcut.
struct VoceMenu {
    const char* nome;
    const char* testo;
    bool puntini;
    const char* scorciatoia;
    int livello;  ///< 0 menu of the bar, 1 item, 2 item of a sub-menu; -1 a separator
};

// The menu bar in its order; sub-menus are the items followed by level 2.
constexpr VoceMenu MenuBar[] = {
    {"File1", "0235&File", false, "", 0},
    {"Nuovaverifica1", "0236&Nuova verifica", false, "", 1},
    {"Caricaverifica1", "0237&Carica verifica", true, "", 1},
    {"Salvaverifica1", "0238&Salva verifica", false, "", 1},
    {"Salvaverificacome1", "0239Salva verifica c&ome", true, "", 1},
    {"", "", false, "", -1},
    {"ImportaDXF1", "0240Importa file D&XF", true, "", 1},
    {"Stampagrafico1", "0241S&tampa grafico", true, "F10", 1},
    {"Unitadimisura1", "0242&Preferenze", false, "", 1},
    {"Unitadimisura2", "0243&Unità di misura", true, "F7", 2},
    {"Grigliadisegno1", "0244&Griglia disegno", true, "", 2},
    {"Sceltacolori1", "0245Scelta &colori e font", true, "", 2},
    {"Miscellanea1", "0246&Miscellanea", true, "", 2},
    {"", "", false, "", -1},
    {"UscireQuit1", "0247Uscire (&Quit)", false, "", 1},
    {"CaricadatidafileGU1", "", false, "", 1},
    {"Editgrafico1", "0248&Edit grafico", false, "", 0},
    {"Inseriscisezione1", "0362Inserisci &sezione", false, "", 1},
    {"Inseriscisezione21", "0364Inserisci se&zione 2", false, "", 1},
    {"Inserisciarmature1", "0366Inserisci &armature", false, "", 1},
    {"Inserisciarmaturetipo21", "0368Inserisci armature tipo &2", false, "", 1},
    {"Inseriscimagliaarmature1", "0370Inserisci &maglia armature", false, "", 1},
    {"Inserisciquotature1", "0371Inserisci &quotature", false, "", 1},
    {"", "", false, "", -1},
    {"Selezionavertici1", "0249Seleziona &vertici", false, "Ctrl+E", 1},
    {"Selezionavertici21", "0250Seleziona vertici se&zione 2", false, "", 1},
    {"Selezionaarmature1", "0251Seleziona a&rmature", false, "Ctrl+M", 1},
    {"Selezionaarmature21", "0252Seleziona armature tipo &2", false, "", 1},
    {"Selezionaquotature1", "0253Seleziona q&uotature", false, "Ctrl+Q", 1},
    {"Selezionaetichette1", "0439Seleziona etichette", false, "", 1},
    {"", "", false, "", -1},
    {"Copiaimmagine1", "0254&Copia immagine", false, "Ctrl+C", 1},
    {"Datisezione1", "0255&Dati sezione", false, "", 0},
    {"Datigenerali1", "0256Dati &generali", false, "", 1},
    {"Verticisezione11", "0257&Vertici sezione", false, "", 1},
    {"Verticisezione21", "0258&Vertici sezione 2", false, "", 1},
    {"Armature11", "0259&Armature", false, "", 1},
    {"Armature21", "0260&Armature 2", false, "", 1},
    {"ParametriVrd1", "0261Parametri calcolo V&rd", false, "", 1},
    {"Parametrifessurazione1", "0262Parametri verifica a &fessurazione", false, "", 1},
    {"", "", false, "", -1},
    {"SollSLU1", "0263Sollecitazioni SL&U", false, "", 1},
    {"SollSLErare1", "0264Sollecitazioni SL&E Rare", false, "", 1},
    {"SollSLEfreq1", "0265Sollecitazioni SL&E Frequenti", false, "", 1},
    {"SollSLEqper1", "0266Sollecitazioni SL&E Quasi Permanenti", false, "", 1},
    {"Calcolo1", "0267&Calcolo", false, "", 0},
    {"Calcolo2", "0267&Calcolo", false, "F3", 1},
    {"Vista1", "0268&Vista", false, "", 0},
    {"Vista2", "0268&Vista", false, "", 1},
    {"ZoomEstensione1", "0269Zoom &Estensione", false, "", 2},
    {"ZoomWindow1", "0270Zoom &Window", false, "", 2},
    {"ZoomTutto1", "0271Zoom &Tutto", false, "", 2},
    {"ZoomIn1", "0272Zoom &In (rotella)", false, "Shift+Ctrl+F", 2},
    {"ZoomOut1", "0273Zoom O&ut (rotella)", false, "Shift+Ctrl+A", 2},
    {"Pan1", "0274P&an (Ctrl+Click sx)", false, "", 2},
    {"PanNord1", "0275Pan &Nord", false, "Shift+Ctrl+E", 2},
    {"PanSud1", "0276Pan Su&d", false, "Shift+Ctrl+X", 2},
    {"PanEst1", "0277Pan E&st", false, "Shift+Ctrl+D", 2},
    {"PanOvest1", "0278Pan &Ovest", false, "Shift+Ctrl+S", 2},
    {"", "", false, "", -2},
    {"Vista3D1", "0279&Vista 3D", false, "", 2},
    {"Visualizza1", "0280&Visualizza", false, "", 1},
    {"Numerazionevertici1", "0281Numerazione &vertici", false, "Ctrl+V", 2},
    {"Numerazionearmature1", "0282Etichette &armature", false, "Ctrl+A", 2},
    {"Baricentrosezionecls1", "0283&Baricentro sezione", false, "Ctrl+B", 2},
    {"Griglia1", "0284Griglia", false, "Ctrl+R", 2},
    {"Getto11", "0000Getto 1", false, "", 2},
    {"Getto21", "0000Getto 2", false, "", 2},
    {"", "", false, "", -1},
    {"Resetetichettearmature1", "0620Reset etichette armature", false, "", 1},
    {"Aiuto1", "0285&Aiuto", false, "", 0},
    {"Sitoweb1", "0286www.vux.it", true, "", 1},
    {"Cercaaggiornamentiallavvio1", "0287&Cerca aggiornamenti all'avvio", false, "", 1},
    {"Scaricanuovarevisione1", "0288&Scarica nuova revisione", true, "", 1},
    {"Info1", "0289&Info", true, "", 1},
};

// The edit operations (PopupMenu1) and the drawing's pop-up (PopupMenu2,
// captions of their menu-bar counterparts).
constexpr std::pair<const char*, const char*> Operazioni[] = {
    {"Annulla1", "0012Annulla"}, {"Cancella1", "0083Cancella"}, {"Sposta1", "0158Sposta"},
    {"Duplica1", "0159Duplica"}, {"Specchia1", "0147Specchia"}, {"Ruota1", "0290Ruota"},
    {"Proprieta1", "0291Proprietà"}};
constexpr std::pair<const char*, const char*> VociPopup2[] = {
    {"Inseriscisezione2", "Inseriscisezione1"}, {"Inseriscisezione22", "Inseriscisezione21"},
    {"Inserisciarmature2", "Inserisciarmature1"}, {"Inserisciarmaturetipo22", "Inserisciarmaturetipo21"},
    {"Inserisciquotature2", "Inserisciquotature1"}, {"", ""},
    {"Selezionavertici2", "Selezionavertici1"}, {"Selezionaverticisezione21", "Selezionavertici21"},
    {"Selezionaarmature2", "Selezionaarmature1"}, {"Selezionaarmaturetipo21", "Selezionaarmature21"},
    {"Selezionaquotature2", "Selezionaquotature1"}, {"Selezionaetichette2", "Selezionaetichette1"},
    {"Selezionasezione1", ""}};

// Titles of the data panels, in pane order.
constexpr const char* TitoliPannelli[NumeroPannelliDatiDORVAN + 1] = {
    "", "0256Dati &generali", "0305 sezione di calcestruzzo ", "0314 sezione getto in opera ", "0259&Armature",
    "0260&Armature 2", "0321 parametri per calcolo Vrd ", "0262Parametri verifica a &fessurazione",
    "0263Sollecitazioni SL&U", "0264Sollecitazioni SL&E Rare", "0265Sollecitazioni SL&E Frequenti",
    "0266Sollecitazioni SL&E Quasi Permanenti"};

// The toolbar panels in flow order, with the size of their contents.
struct VoceBarra {
    const char* nome;
    int larghezza, altezza;
};
constexpr VoceBarra VociBarra[] = {{"Panel11", 4 * 40, 40}, {"Panel16", 6 * 40, 40},
                                    {"Panel17", 3 * 40, 40}, {"Panel18", 7 * 40, 40},
                                    {"Panel45", 40, 40},     {"Panel43", 150, 40},
                                    {"Panel44", 70, 40},     {"Panel14", 90, 40},
                                    {"Panel15", 150, 40}};

/// The toolbar buttons: group, panel, picture names, the menu item whose
/// caption is the hint, and the glyph drawn on the button.
struct PulsanteBarra {
    int gruppo;
    const char* pannello;
    const char* immagine;
    const char* voce;
    const char* simbolo;
};
constexpr PulsanteBarra PulsantiBarra[] = {
    {1, "Panel11", "Image7", "Caricaverifica1", "\u2197"},  {1, "Panel11", "Image8", "Salvaverifica1", "\u2193"},
    {1, "Panel11", "Image9", "Stampagrafico1", "P"},   {1, "Panel11", "Image10", "Unitadimisura1", "u"},
    {2, "Panel16", "Image12", "ZoomEstensione1", "E"},      {2, "Panel16", "Image13", "ZoomWindow1", "W"},
    {2, "Panel16", "Image15", "ZoomTutto1", "T"},           {2, "Panel16", "Image16", "ZoomIn1", "+"},
    {2, "Panel16", "Image17", "ZoomOut1", "\u2212"},        {2, "Panel16", "Image18", "Pan1", "\u2194"},
    {3, "Panel17", "Image24", "Vista3D1", "3D"},            {3, "Panel17", "Image47", "", "1"},
    {3, "Panel17", "Image48", "", "2"},                     {4, "Panel18", "Image14", "", "\u2196"},
    {4, "Panel18", "Image19", "", "\u25A1"},                {4, "Panel18", "Image20", "Inseriscimagliaarmature1", "#"},
    {4, "Panel18", "Image21", "Inseriscisezione1", "\u25B1"}, {4, "Panel18", "Image22", "Inserisciarmature1", "\u25CF"},
    {4, "Panel18", "Image25", "Inserisciarmaturetipo21", "\u25CB"},
    {4, "Panel18", "Image23", "Inserisciquotature1", "\u2194"}, {5, "Panel45", "Image49", "Calcolo2", "\u03A3"}};

}  // namespace

// ------------------------------------------------------------ status bar

StatusBarDORVAN::StatusBarDORVAN(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setFixedHeight(fontMetrics().height() + 8);
    // A concrete section with four bars, as high as the panel.
    const int h = height() - 1, w = std::min(LarghezzaPannelloImmagine - 10, h * 3 / 2);
    image50_ = QPixmap(w, h);
    image50_.fill(Qt::transparent);
    QPainter p(&image50_);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF sezione(w / 2.0 - h * 0.35, 1.5, h * 0.7, h - 3);
    p.setPen(QPen(QColor(70, 70, 70), 1));
    p.setBrush(QColor(190, 190, 190));
    p.drawRect(sezione);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    const double d = std::max(1.5, h * 0.09), m = d + 2;
    for (const QPointF c : {sezione.topLeft() + QPointF(m, m), sezione.topRight() + QPointF(-m, m),
                            sezione.bottomLeft() + QPointF(m, -m), sezione.bottomRight() + QPointF(-m, -m)})
        p.drawEllipse(c, d, d);
}

void StatusBarDORVAN::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    int x = 0;
    for (int k = 0; k < PannelliBarraStatoDORVAN; ++k) {
        const int w = Barra.Larghezze[static_cast<std::size_t>(k)];
        if (w <= 0) continue;
        const QRect r(x, 0, w - 2, height() - 1);
        if (k < 7) {
            p.setPen(palette().mid().color());
            p.drawRect(r);
        }
        const int allineamento = k >= 1 && k <= 6 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
        if (k == 8) {
            p.drawPixmap(x + 8, 0, image50_);
        } else {
            p.setPen(palette().windowText().color());
            p.drawText(r.adjusted(3, 0, -3, 0), allineamento, QString::fromStdString(Barra.Testi[static_cast<std::size_t>(k)]));
        }
        x += w;
    }
}

void StatusBarDORVAN::mousePressEvent(QMouseEvent* event) {
    emit PressioneMouse(PannelloInPosizione(Barra, static_cast<int>(event->position().x())));
}

void StatusBarDORVAN::mouseMoveEvent(QMouseEvent* event) {
    const int k = PannelloInPosizione(Barra, static_cast<int>(event->position().x()));
    if (k == 0) setToolTip(QString::fromStdString(Barra.Suggerimento));
    else if (k >= 1 && k <= 6) setToolTip(T("0313parametri materiale"));
    else if (k == 7) setToolTip(QString::fromStdString(suite::TogliAcceleratore(suite::TestoNumerato("0288&Scarica nuova revisione"))));
}

void StatusBarDORVAN::resizeEvent(QResizeEvent*) { emit Ridimensionata(); }

namespace {

/// The windows of the results as the driver sees them; the report options
/// dialog rewrites the preview.
class UscitaFinestre final : public UscitaDORVAN {
public:
    UscitaFinestre(TfrmOutputNDORVAN& risultati, QWidget& bozza, TfrmStampeKESTRO& stampe, TfrmAttesaCalcolo& attesa)
        : risultati_(risultati), bozza_(bozza), stampe_(stampe), attesa_(attesa) {}
    bool RisultatiVisibili() override { return risultati_.isVisible(); }
    void MostraRisultati() override { risultati_.show(); }
    void ChiudiRisultati() override { risultati_.hide(); }
    void DisponiPannelliOutput() override { risultati_.DisponiPannelliOutput(); }
    void RiempiCombinazioni(int lista, const std::vector<std::string>& voci, int scelta) override {
        risultati_.RiempiCombinazioni(lista, voci, scelta);
    }
    void AbilitaMenu(bool grafico1, bool grafico2, bool grafico6, bool verificheSLU, bool verificheSLE) override {
        risultati_.AbilitaMenu(grafico1, grafico2, grafico6, verificheSLU, verificheSLE);
    }
    void RidisegnaRisultati() override {
        risultati_.Panel1Resize();
        risultati_.Ridisegna();
    }
    bool BozzaVisibile() override { return bozza_.isVisible(); }
    void MostraBozza() override { bozza_.show(); }
    void ChiudiBozza() override { bozza_.hide(); }
    bool AggiornaBozza(const std::string& nomeFile) override { return stampe_.AggiornaBozza(nomeFile); }
    bool AttesaVisibile() override { return attesa_.isVisible(); }
    void MostraAttesa() override { attesa_.show(); }
    void ChiudiAttesa() override { attesa_.hide(); }
    bool AggiornaAttesa(double x) override { return attesa_.AggiornaAttesa(x); }

private:
    TfrmOutputNDORVAN& risultati_;
    QWidget& bozza_;
    TfrmStampeKESTRO& stampe_;
    TfrmAttesaCalcolo& attesa_;
};

/// The engine table, filled once by each family of engines.
MotoriDORVAN& Motori() {
    static MotoriDORVAN motori = MotoriCompleti();
    return motori;
}

}  // namespace

// ------------------------------------------------------------ main window

TfrmInputNDORVAN::TfrmInputNDORVAN(ProgrammaDORVAN& programma, QWidget* parent)
    : QMainWindow(parent), programma_(programma) {
    setObjectName("frmInputNDORVAN");
    resize(800, 600);
    // The tool panels and the data column are laid out to show whole from
    // this size up; a smaller window would cut their captions and boxes.
    setMinimumSize(800, 600);
    CreaMenu();
    CreaBarra();

    auto* centrale = new QWidget(this);
    auto* colonna = new QVBoxLayout(centrale);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(0);
    colonna->addWidget(Panel1);
    Splitter1 = new SplitterDati(Qt::Horizontal, centrale);
    Splitter1->setObjectName("Splitter1");
    PaintBox1 = new suite::GraphView(Splitter1);
    PaintBox1->setObjectName("PaintBox1");
    PaintBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(PaintBox1, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        if (popupSoppresso_) {
            popupSoppresso_ = false;
            return;
        }
        if (popupDisegno_) popupDisegno_->popup(PaintBox1->mapToGlobal(p));
    });
    PaintBox1->setMouseTracking(true);
    PaintBox1->installEventFilter(this);
    Panel57 = new QWidget(Splitter1);
    Panel57->setObjectName("Panel57");
    auto* dati = new QHBoxLayout(Panel57);
    dati->setContentsMargins(0, 0, 0, 0);
    ScrollBox1 = new QScrollArea(Panel57);
    ScrollBox1->setObjectName("ScrollBox1");
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A click on a button, a label or the bare panel keeps the focus where it
    // was: the scroll box taking it would hand the next key to the first
    // control of the column instead of the table the user works in.
    ScrollBox1->setFocusPolicy(Qt::NoFocus);
    ScrollBox1->setWidgetResizable(false);
    dati->addWidget(ScrollBox1);
    Splitter1->addWidget(PaintBox1);
    Splitter1->addWidget(Panel57);
    Splitter1->setStretchFactor(0, 1);
    colonna->addWidget(Splitter1, 1);
    StatusBar1 = new StatusBarDORVAN(centrale);
    StatusBar1->setObjectName("StatusBar1");
    colonna->addWidget(StatusBar1);
    setCentralWidget(centrale);
    connect(StatusBar1, &StatusBarDORVAN::Ridimensionata, this, &TfrmInputNDORVAN::AggiornaBarraStato);
    connect(StatusBar1, &StatusBarDORVAN::PressioneMouse, this, &TfrmInputNDORVAN::StatusBar1MouseDown);

    CreaPannelliDati();
    CreaGrafici();
    CreaPulsanti();
    Dati = new PannelliDatiDORVAN(*this, programma_);
    ScrollBox1->viewport()->installEventFilter(this);
    Panel1->installEventFilter(this);
    Splitter1->installEventFilter(this);
    connect(Splitter1, &QSplitter::splitterMoved, this, &TfrmInputNDORVAN::MemorizzaRapportoDati);

    // FormCreate: the form takes the drawing's background colour; the file
    // commands are the host's in host mode.
    PaintBox1->setBackground(programma_.preferenze.Colori[ColoreSfondo]);
    CreaAgganciModifica();
    CreaForme();
    CollegaComandi();
    Voce("Inseriscimagliaarmature1")->setEnabled(true);
    suite::ConnectCommand(Voce("Inseriscimagliaarmature1"), this, &TfrmInputNDORVAN::Inseriscimagliaarmature1Click);
    suite::ConnectCommand(Voce("ImportaDXF1"), this, &TfrmInputNDORVAN::ImportaDXF1Click);
    uscita_ = std::make_unique<UscitaFinestre>(*frmOutputNDORVAN, *frmBozza, *frmStampeKESTRO, *frmAttesaCalcolo);
}

void TfrmInputNDORVAN::CreaForme() {
    // The forms of the program block, in its order after the main window.
    statoEditor_ = std::make_unique<sections::SectionEditorState>();
    auto aggiungi = [this](const QString& classe, QWidget* w) {
        w->hide();
        forme_.insert(classe, w);
        ordineForme_ << classe;
    };
    aggiungi("TfrmDatiCls", new TfrmDatiCls(programma_, this));
    aggiungi("TfrmZurivov", new sections::TfrmZurivov(*statoEditor_, this));
    aggiungi("TfrmZurivovBozza", new sections::TfrmZurivovBozza(this));
    aggiungi("TfrmZurivovGetto2", new sections::TfrmZurivovGetto2(this));
    frmOutputNDORVAN = new TfrmOutputNDORVAN(programma_, risultati_, this);
    // The results window edits labels kept in the check with the main
    // window's selection list and dialogs.
    frmOutputNDORVAN->SelezioneInput = &Edit.SelezioneInput;
    frmOutputNDORVAN->SegnalaModifica = [this] { SegnalaModifica(); };
    frmOutputNDORVAN->MostraProprietaEtichette = [this](const Selezione& s) {
        frmPropEti->Elementi = s;
        suite::RunModal(*frmPropEti);
    };
    frmOutputNDORVAN->ApriRelazione = [this] { ApriRelazione(); };
    aggiungi("TfrmOutputNDORVAN", frmOutputNDORVAN);
    frmBozza = new suite::TfrmBozza(suite::TestiBozzaDorvan, this);
    aggiungi("TfrmBozza", frmBozza);
    frmDxfKESTRO = new TfrmDxfKESTRO(programma_.verifica, programma_.preferenze.UltimoFileDXF, this);
    aggiungi("TfrmDxfKESTRO", frmDxfKESTRO);
    aggiungi("TfrmUnita", new suite::TfrmUnita(this));
    aggiungi("TfrmGriglia", new TfrmGriglia(programma_.preferenze, this));
    aggiungi("TfrmColoriNDORVAN", new TfrmColoriNDORVAN(programma_.preferenze, this));
    aggiungi("TfrmMiscellaneaNDORVAN", new TfrmMiscellaneaNDORVAN(programma_.preferenze, this));
    frmTipoQuota = new TfrmTipoQuota(Edit.TipoQuotaCorrente, this);
    aggiungi("TfrmTipoQuota", frmTipoQuota);
    frmSpecchia = new TfrmSpecchia(programma_.verifica, programma_.stato.Buffer, agganciModifica_, this);
    aggiungi("TfrmSpecchia", frmSpecchia);
    frmSpostaDuplica = new TfrmSpostaDuplica(programma_.verifica, programma_.preferenze, agganciModifica_, this);
    aggiungi("TfrmSpostaDuplica", frmSpostaDuplica);
    frmAutoArm = new TfrmAutoArm(programma_.verifica, programma_.preferenze, agganciModifica_, this);
    aggiungi("TfrmAutoArm", frmAutoArm);
    frmStampeKESTRO = new TfrmStampeKESTRO(programma_, risultati_, *static_cast<suite::TfrmBozza*>(frmBozza), this);
    aggiungi("TfrmStampeKESTRO", frmStampeKESTRO);
    aggiungi("TfrmInfo", new suite::TfrmInfo(this));
    frmPropArma = new TfrmPropArma(programma_.verifica, agganciModifica_, this);
    aggiungi("TfrmPropArma", frmPropArma);
    frmPropEti = new TfrmPropEti(programma_.verifica, agganciModifica_, this);
    aggiungi("TfrmPropEti", frmPropEti);
    frmPropVert = new TfrmPropVert(programma_.verifica, programma_.preferenze, agganciModifica_, this);
    aggiungi("TfrmPropVert", frmPropVert);
    aggiungi("TfrmDatiAcc", new TfrmDatiAcc(programma_, this));
    frmAttesaCalcolo = new TfrmAttesaCalcolo(this);
    aggiungi("TfrmAttesaCalcolo", frmAttesaCalcolo);
    frmRuota = new TfrmRuota(programma_.verifica, agganciModifica_, this);
    aggiungi("TfrmRuota", frmRuota);
    aggiungi("TfrmTelCasa", new suite::TfrmTelCasa(this));
    frmPropQuotNDORVAN = new TfrmPropQuotNDORVAN(programma_.verifica, agganciModifica_, this);
    aggiungi("TfrmPropQuotNDORVAN", frmPropQuotNDORVAN);
    Dati->CollegaPreferenze();
}

void TfrmInputNDORVAN::RicalcolaTutto() {
    AgganciDriver agganci;
    agganci.AggiornaBarraStato = [this] { AggiornaBarraStato(); };
    agganci.AggiornaTitolo = [this] { AggiornaTitolo(); };
    agganci.AggiornaGriglie = [this] { Dati->AggiornaGriglie(); };
    dorvan::RicalcolaTutto(programma_, risultati_, Motori(), *uscita_, agganci);
}

void TfrmInputNDORVAN::AggiornaOutput(bool flessioneSLU, bool taglio, bool flag3, bool flag4) {
    dorvan::AggiornaOutput(programma_, risultati_, Motori(), *uscita_, flessioneSLU, taglio, flag3, flag4);
}

bool OsservatoreMouse::eventFilter(QObject* oggetto, QEvent* evento) {
    switch (evento->type()) {
    case QEvent::MouseMove:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::Wheel:
        Mosso = true;
        if (Risveglio) Risveglio();
        break;
    default:
        break;
    }
    return QObject::eventFilter(oggetto, evento);
}

TfrmInputNDORVAN::~TfrmInputNDORVAN() {
    qApp->removeEventFilter(&osservatoreMouse_);
    qApp->removeEventFilter(&guardiaTasti_);
    // The panels filter the events of child widgets that are destroyed after
    // this window's own part: the filter goes first, so no late focus event
    // reaches a window that is no longer whole.
    delete Dati;
    Dati = nullptr;
}

void TfrmInputNDORVAN::CreaMenu() {
    QMenu* menu = nullptr;
    QMenu* sotto = nullptr;
    for (const VoceMenu& v : MenuBar) {
        if (v.livello == -1) {
            menu->addSeparator();
            continue;
        }
        if (v.livello == -2) {
            sotto->addSeparator();
            continue;
        }
        QString testo = T(v.testo);
        if (v.puntini) testo += " ...";
        if (v.livello == 0) {
            menu = menuBar()->addMenu(testo);
            menu->setObjectName(v.nome);
            voci_.insert(v.nome, menu->menuAction());
            continue;
        }
        QMenu* genitore = v.livello == 1 ? menu : sotto;
        QAction* a = nullptr;
        // An item followed by level-2 items opens a sub-menu.
        const VoceMenu* dopo = &v + 1;
        if (v.livello == 1 && dopo < std::end(MenuBar) && dopo->livello == 2) {
            sotto = genitore->addMenu(testo);
            sotto->setObjectName(v.nome);
            a = sotto->menuAction();
        } else {
            a = genitore->addAction(testo);
            if (*v.scorciatoia) a->setShortcut(QKeySequence(v.scorciatoia));
            // The commands arrive with the main window's commands; until then
            // only Quit works.
            a->setEnabled(false);
        }
        a->setObjectName(v.nome);
        voci_.insert(v.nome, a);
    }
    Voce("CaricadatidafileGU1")->setVisible(false);
    Voce("Cercaaggiornamentiallavvio1")->setVisible(false);
    Voce("Scaricanuovarevisione1")->setVisible(false);
    QAction* esci = Voce("UscireQuit1");
    esci->setEnabled(true);
    suite::ConnectCommand(esci, this, &QWidget::close);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    for (const auto& [nome, testo] : Operazioni) {
        QAction* a = PopupMenu1->addAction(T(testo) + (std::string_view(nome) == "Proprieta1" ? " ..." : ""));
        a->setObjectName(nome);
        a->setEnabled(false);
        voci_.insert(nome, a);
    }
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName("PopupMenu2");
    popupDisegno_ = PopupMenu2;
    for (const auto& [nome, origine] : VociPopup2) {
        if (!*nome) {
            PopupMenu2->addSeparator();
            continue;
        }
        const QString testo = *origine ? Voce(origine)->text() : T("0619Seleziona sezione");
        QAction* a = PopupMenu2->addAction(testo);
        a->setObjectName(nome);
        a->setEnabled(false);
        voci_.insert(nome, a);
    }
    // Copy and paste of the tables; their commands come with the tables.
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName("PopupMenu3");
    for (const auto& [nome, testo, tasti] : {std::tuple{"Copia1", "Copia", "Ctrl+C"}, std::tuple{"Incolla1", "Incolla", "Ctrl+V"}}) {
        QAction* a = PopupMenu3->addAction(QString::fromUtf8(testo));
        a->setObjectName(nome);
        a->setShortcut(QKeySequence(QString::fromLatin1(tasti)));
        a->setEnabled(false);
        voci_.insert(nome, a);
    }
    connect(PopupMenu2, &QMenu::aboutToShow, this, [this] {
        const DatiVerifica& v = programma_.verifica;
        for (const char* n : {"Inseriscisezione22", "Selezionaverticisezione21"}) Voce(n)->setVisible(v.AbilitaSezione2);
        for (const char* n : {"Inserisciarmaturetipo22", "Selezionaarmaturetipo21"}) Voce(n)->setVisible(v.AbilitaArmatureB);
    });
}

void TfrmInputNDORVAN::CreaBarra() {
    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    for (const VoceBarra& b : VociBarra) {
        auto* p = new QFrame(Panel1);
        p->setObjectName(b.nome);
        p->setFrameShape(QFrame::StyledPanel);
        p->setFixedSize(b.larghezza, b.altezza);
        barra_.insert(b.nome, p);
    }
    // The read-out of the snapped mouse position.
    // The read-out of the snapped mouse position; named before the mouse
    // first moves over the drawing, so that its panel is not an empty frame.
    for (const auto& [nome, y, testo] : {std::tuple{"Label45", 3, "x="}, std::tuple{"Label46", 20, "y="}}) {
        auto* coordinate = new QLabel(QString::fromLatin1(testo), barra_.value("Panel43"));
        coordinate->setObjectName(nome);
        coordinate->setGeometry(4, y, 142, 16);
    }
}

QWidget* TfrmInputNDORVAN::PannelloBarra(const QString& nome) const { return barra_.value(nome, nullptr); }

void TfrmInputNDORVAN::CreaPulsanti() {
    pulsanti_ = std::make_unique<PulsantiAnimati>(
        [this](int g, int b) {
            const QLabel* l = Immagine(g, b);
            if (!l || !l->isVisible()) return false;
            const GruppoPulsanti& gr = TabellaGruppiPulsanti()[static_cast<std::size_t>(g)];
            // The cursor is measured from the picture across and from its panel downwards.
            // Asking the display for it is a round trip: a tick asks once for
            // all its buttons.
            const QPoint cursore = cursoreTick_ ? *cursoreTick_ : QCursor::pos();
            const QPoint inImmagine = l->mapFromGlobal(cursore);
            const QPoint inPannello = l->parentWidget()->mapFromGlobal(cursore);
            return inImmagine.x() >= 0 && inImmagine.x() <= gr.LarghezzaFotogramma - 1 && inPannello.y() >= 0 &&
                   inPannello.y() <= gr.AltezzaFotogramma - 1;
        },
        [this](int g, int b, int fotogramma, bool abilitato) {
            QLabel* l = Immagine(g, b);
            if (!l) return;
            const GruppoPulsanti& gr = TabellaGruppiPulsanti()[static_cast<std::size_t>(g)];
            l->move(l->x(), -fotogramma * gr.AltezzaFotogramma);
            l->setEnabled(abilitato);
        });
    int indice[6] = {0, 0, 0, 0, 0, 0};
    for (const PulsanteBarra& p : PulsantiBarra) {
        const int b = ++indice[p.gruppo];
        const GruppoPulsanti& gr = TabellaGruppiPulsanti()[static_cast<std::size_t>(p.gruppo)];
        auto* l = new QLabel(barra_.value(p.pannello));
        l->setObjectName(p.immagine);
        // The picture drawn at build time; the glyph stays as the button's name.
        const QString simbolo = QString::fromUtf8(p.simbolo);
        l->setPixmap(StrisciaPulsante(gr.LarghezzaFotogramma, gr.AltezzaFotogramma, simbolo, false,
                                      suite::ImmagineDaTabella(ImmaginiPronte, LatoImmaginiPronte, p.immagine, false),
                                      suite::ImmagineDaTabella(ImmaginiPronte, LatoImmaginiPronte, p.immagine, true)));
        l->setAccessibleName(simbolo);
        l->setGeometry((b - 1) * gr.LarghezzaFotogramma, 0, gr.LarghezzaFotogramma,
                       gr.AltezzaFotogramma * FotogrammiStriscia);
        l->setProperty("filmStrip", true);  // the panel shows one picture of the strip at a time
        if (*p.voce) {
            QString suggerimento = QString::fromStdString(suite::TogliAcceleratore(Voce(p.voce)->text().toStdString()));
            if (suggerimento.endsWith(" ...")) suggerimento.chop(4);
            if (std::string_view(p.immagine) == "Image49") suggerimento += " (F3)";
            l->setToolTip(suggerimento);
        }
        immagini_[static_cast<std::size_t>(p.gruppo)][static_cast<std::size_t>(b)] = l;
        pulsanti_->Registra(p.gruppo, b);
        pulsantiBarra_.insert(l, {p.gruppo, b});
        l->installEventFilter(this);
    }
    TimerCancellazione.setInterval(5);
    connect(&TimerCancellazione, &QTimer::timeout, this, &TfrmInputNDORVAN::PassoCancellazione);
    CurMano = QCursor(Qt::OpenHandCursor);
    CurPugno = QCursor(Qt::ClosedHandCursor);
    // The buttons answer the mouse for as long as the window lives, but a
    // still mouse over still buttons leaves nothing to do: the timer stops at
    // the first tick that finds it so, and starts again when the mouse moves
    // (or enters or leaves a window, or the wheel turns) or a button's state
    // is set, so an idle window costs no ticks. The register polls the
    // cursor, so any move of it counts, not only those over a button.
    const auto sveglia = [this] { buttonTimer_.Wake(); };
    osservatoreMouse_.Risveglio = sveglia;
    pulsanti_->Risveglio = sveglia;
    qApp->installEventFilter(&osservatoreMouse_);
    guardiaTasti_.Filtro = [this](QObject* oggetto, QEvent* evento) { return TastoFuoriVista(oggetto, evento); };
    qApp->installEventFilter(&guardiaTasti_);
    buttonTimer_.Add([this] {
        if (!osservatoreMouse_.Mosso && pulsanti_->Fermi()) return false;
        osservatoreMouse_.Mosso = false;
        cursoreTick_ = QCursor::pos();
        pulsanti_->Timer15msTimer();
        cursoreTick_.reset();
        return true;
    });
    Timer15ms.start();
    TimerControlloHost.setInterval(IntervalloControlloHostMs);
    connect(&TimerControlloHost, &QTimer::timeout, this, &TfrmInputNDORVAN::ControllaHost);
    if (programma_.stato.ModoOspite) TimerControlloHost.start();
}

void TfrmInputNDORVAN::RegistraPulsante(int g, int b, QLabel* immagine) {
    if (g < 1 || g > GruppiPulsanti || b < 1 || b > MaxPulsantiGruppo) return;
    immagini_[static_cast<std::size_t>(g)][static_cast<std::size_t>(b)] = immagine;
    pulsanti_->Registra(g, b);
}

QLabel* TfrmInputNDORVAN::Immagine(int g, int b) const {
    if (g < 1 || g > GruppiPulsanti || b < 1 || b > MaxPulsantiGruppo) return nullptr;
    return immagini_[static_cast<std::size_t>(g)][static_cast<std::size_t>(b)];
}

void TfrmInputNDORVAN::CreaPannelliDati() {
    contenutoScroll_ = new QWidget;
    contenutoScroll_->setObjectName("ScrollBox1Contenuto");
    for (int i = 1; i <= NumeroPannelliDatiDORVAN; ++i) {
        auto* p = new QFrame(contenutoScroll_);
        p->setObjectName(NomiPannelliDati[static_cast<std::size_t>(i)]);
        p->setFrameShape(QFrame::StyledPanel);
        auto* titolo = new QLabel(QString::fromStdString(suite::TogliAcceleratore(suite::TestoNumerato(TitoliPannelli[i]))), p);
        titolo->setObjectName(QString("Titolo") + NomiPannelliDati[static_cast<std::size_t>(i)]);
        titolo->move(6, 6);
        pannelli_[static_cast<std::size_t>(i)] = p;
    }
    ScrollBox1->setWidget(contenutoScroll_);
    connect(ScrollBox1->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        ScrollBox1Resize();
        FuocoFuoriVista();
    });
}

bool TfrmInputNDORVAN::FuoriVista(const QWidget* controllo) const {
    if (!controllo || !contenutoScroll_->isAncestorOf(controllo)) return false;
    const QWidget* vista = ScrollBox1->viewport();
    QRect area(controllo->mapTo(vista, QPoint(0, 0)), controllo->size());
    // In a table (or the editor of one of its cells) what the keys change is
    // the current cell, not the whole table: the part of it the table's own
    // scrolling leaves in view.
    for (const QWidget* w = controllo; w && w != contenutoScroll_; w = w->parentWidget())
        if (auto* t = qobject_cast<const QAbstractItemView*>(w)) {
            const QRect cella = t->visualRect(t->currentIndex()).intersected(t->viewport()->rect());
            if (t->currentIndex().isValid())
                area = cella.isEmpty() ? QRect() : QRect(t->viewport()->mapTo(vista, cella.topLeft()), cella.size());
            break;
        }
    return !vista->rect().intersects(area);
}

void TfrmInputNDORVAN::LasciaFuoco(QWidget* controllo) {
    // A table that loses the focus puts the pane back where it was when the
    // table took it: the pane stays where the user has moved it.
    QScrollBar* barra = ScrollBox1->verticalScrollBar();
    const int posizione = barra->value();
    controllo->clearFocus();
    barra->setValue(posizione);
}

void TfrmInputNDORVAN::FuocoFuoriVista() {
    QWidget* fuoco = QApplication::focusWidget();
    // Typing must never change a value the user cannot see.
    if (FuoriVista(fuoco)) LasciaFuoco(fuoco);
}

bool TfrmInputNDORVAN::TastoFuoriVista(QObject* oggetto, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    if (tipo != QEvent::KeyPress && tipo != QEvent::ShortcutOverride) return false;
    auto* controllo = qobject_cast<QWidget*>(oggetto);
    if (!FuoriVista(controllo)) return false;
    // However the pane came to hide the control that has the focus (a
    // scroll, a file opened and the focus given back to the first control
    // of the window), the key is the window's, as with no control focused:
    // its Delete and Esc still work, and a menu's shortcut still fires.
    QWidget* fuoco = QApplication::focusWidget();
    LasciaFuoco(fuoco && (fuoco->isAncestorOf(controllo) || controllo->isAncestorOf(fuoco)) ? fuoco : controllo);
    if (tipo == QEvent::KeyPress) {
        QApplication::sendEvent(this, evento);
        evento->accept();
    }
    return true;
}

QFrame* TfrmInputNDORVAN::PannelloDati(const QString& nome) const {
    for (QFrame* p : pannelli_)
        if (p && p->objectName() == nome) return p;
    return nullptr;
}

void TfrmInputNDORVAN::CreaGrafici() {
    grafica_ = std::make_unique<suite::GrafA>();
    dispositivi_ = std::make_unique<suite::QtGraphDevices>();
    grafico_ = std::make_unique<suite::GrafB>(*grafica_, *dispositivi_);
    dispositivi_->addSurface("PaintBox1", PaintBox1);
    // dorvan's graphs: the input drawing on screen (1), on the printer after
    // the printer set-up dialog (5) and as a clipboard picture (1001).
    for (auto [numero, dispositivo] : {std::pair{1, suite::GraphDevice::Screen}, std::pair{5, suite::GraphDevice::Printer},
                                       std::pair{1001, suite::GraphDevice::Clipboard}}) {
        suite::GraphDefinition d;
        d.number = numero;
        d.device = dispositivo;
        d.surface = "PaintBox1";
        d.fill = numero == 1 ? 0.85 : 0.8;
        d.window = [this] { return programma_.stato.FinestraGrafico1; };
        d.printTitle = [] { return suite::TestoNumerato("0064grafico input DORVAN"); };
        grafico_->RegistraGrafico(d);
    }
    // Printed drawings are black and white when the preferences ask for it.
    grafico_->StampanteBN = [this] { return programma_.preferenze.StampanteBN; };
    connect(PaintBox1, &suite::GraphView::paintRequested, this, &TfrmInputNDORVAN::PaintBox1Paint);
}

void TfrmInputNDORVAN::AggiornaTitolo() {
    const std::string testo = programma_.stato.ModoModulo ? suite::TestoNumerato("0375Definizione geometria sezione")
                                                          : suite::TestoNumerato("0376verifica sezione in c.a.");
    setWindowTitle(QString::fromStdString(" " + suite::Impostazioni().TitoloApplicazione + " - " + testo));
    if (Dati) Dati->RiempiBarra();
    const PreferenzeDORVAN& p = programma_.preferenze;
    PannelloBarra("Panel16")->setVisible(p.BottoniZoom);
    PannelloBarra("Panel14")->setVisible(p.CasellaSnap);
    PannelloBarra("Panel15")->setVisible(p.CasellaMirino);
    const DatiVerifica& v = programma_.verifica;
    pulsanti_->ImpostaStatoPulsante(3, 1, v.OpzioniVista.Vista3D ? 3 : 2);
    pulsanti_->ImpostaStatoPulsante(4, 6, v.AbilitaArmatureB ? 2 : 3);
    if (v.AbilitaSezione2) {
        pulsanti_->ImpostaStatoPulsante(3, 2, v.OpzioniVista.GettiAttivi == 2 ? 2 : 3);
        pulsanti_->ImpostaStatoPulsante(3, 3, v.OpzioniVista.GettiAttivi == 1 ? 2 : 3);
    } else {
        pulsanti_->ImpostaStatoPulsante(3, 2, 0);
        pulsanti_->ImpostaStatoPulsante(3, 3, 0);
    }
    Panel1Resize();
}

void TfrmInputNDORVAN::Panel1Resize() {
    if (inPanel1Resize_) return;
    inPanel1Resize_ = true;
    const int larghezza = Panel1->width() > 0 ? Panel1->width() : width();
    // The first panel starts a row at the top.
    int x = larghezza, y = -1;
    int fondo = 0;
    for (const VoceBarra& b : VociBarra) {
        QWidget* w = barra_.value(b.nome);
        suite::DisponiInRiga(x, y, larghezza, *w);
        if (!w->isHidden()) fondo = std::max(fondo, w->y() + w->height());
    }
    Panel1->setFixedHeight(fondo + 1);
    inPanel1Resize_ = false;
}

void TfrmInputNDORVAN::AggiornaBarraStato() {
    std::array<std::string, 6> nomi;
    for (int k = 0; k < 6; ++k) nomi[static_cast<std::size_t>(k)] = suite::Impostazioni().NomiUnita[static_cast<std::size_t>(k)];
    const QFontMetrics metrica = StatusBar1->fontMetrics();
    dorvan::AggiornaBarraStato(StatusBar1->Barra, StatusBar1->width(), Voce("Scaricanuovarevisione1")->isVisible(), nomi,
                               suite::Impostazioni().UnitaNonUsate, suite::Condivisi().NomeFileProgetto,
                               [&metrica](const std::string& t) {
                                   return metrica.horizontalAdvance(QString::fromStdString(t));
                               });
    StatusBar1->setToolTip(QString::fromStdString(StatusBar1->Barra.Suggerimento));
    StatusBar1->update();
}

void TfrmInputNDORVAN::CreaAgganciModifica() {
    AgganciModifica& a = agganciModifica_;
    a.Modo = [this] { return programma_.stato.ModoEditInput; };
    a.ImpostaModo = [this](int modo) { ImpostaModoEditInput(modo); };
    a.SelezioneCorrente = [this] { return Edit.SelezioneInput; };
    // The dialogs change the data: the drawing is drawn again, not only
    // repainted from its last picture.
    a.Ridisegna = [this] { PaintBox1->invalidate(); };
    // An edit refills the tables of the data pane it touched.
    a.Riempi = [this](int tabelle) {
        if (!Dati) return;
        const std::pair<int, int> quali[] = {{TabellaSez1, TabellaVertici1}, {TabellaSez2, TabellaVertici2},
                                             {TabellaArmA, TabellaArmatureA}, {TabellaArmB, TabellaArmatureB}};
        for (const auto& [bit, codice] : quali)
            if (tabelle & bit) Dati->RiempiTabella(codice);
    };
    a.SegnalaModifica = [this] { SegnalaModifica(); };
    a.AggiornaOutput = [this](bool f1, bool f2, bool f3, bool f4) { AggiornaOutput(f1, f2, f3, f4); };
    a.Principale = this;
    // The selection pop-up's operations, enabled by the drawing's edit modes.
    auto mostra = [this](QDialog* d) {
        d->show();
        d->raise();
    };
    suite::ConnectCommand(Voce("Sposta1"), this, &TfrmInputNDORVAN::Sposta1Click);
    suite::ConnectCommand(Voce("Duplica1"), this, [this, mostra] {
        frmSpostaDuplica->Tag = 2;
        mostra(frmSpostaDuplica);
    });
    suite::ConnectCommand(Voce("Specchia1"), this, [this, mostra] { mostra(frmSpecchia); });
    suite::ConnectCommand(Voce("Ruota1"), this, [this, mostra] { mostra(frmRuota); });
    suite::ConnectCommand(Voce("Proprieta1"), this, &TfrmInputNDORVAN::Proprieta1Click);
}

void TfrmInputNDORVAN::Proprieta1Click() {
    suite::StatoCondiviso& c = suite::Condivisi();
    auto scelti = [this](std::initializer_list<int> tipi) {
        Selezione s;
        for (const ElementoSelezione& e : Edit.SelezioneInput)
            if (std::find(tipi.begin(), tipi.end(), e.Tipo) != tipi.end()) s.push_back(e);
        return s;
    };
    const EditMode modo = ModeOf(programma_.stato.ModoEditInput);
    if (modo == EditMode::SelectVertices1 || modo == EditMode::SelectVertices2) {
        frmPropVert->Elementi = scelti({1, 6});
        frmPropVert->exec();
        agganciModifica_.Riempi(modo == EditMode::SelectVertices1 ? TabellaSez1 : TabellaSez2);
    } else if (modo == EditMode::SelectBarsA || modo == EditMode::SelectBarsB) {
        frmPropArma->Elementi = scelti({2, 4});
        frmPropArma->exec();
        agganciModifica_.Riempi(TabellaArmA | TabellaArmB);
    } else if (modo == EditMode::SelectDimensionLines) {
        frmPropQuotNDORVAN->Elementi = scelti({3});
        frmPropQuotNDORVAN->exec();
        c.EsitoOK = false;
    } else if (modo == EditMode::SelectLabels) {
        frmPropEti->Elementi = scelti({10, 11, 13, 15});
        frmPropEti->exec();
        c.EsitoOK = false;
    } else {
        return;
    }
    ImpostaModoEditInput(0);
    PaintBox1->invalidate();
    if (c.EsitoOK) AggiornaOutput(true, true, true, true);
}

void TfrmInputNDORVAN::Inseriscimagliaarmature1Click() {
    frmAutoArm->RadioButton1->setEnabled(true);
    frmAutoArm->RadioButton2->setEnabled(true);
    frmAutoArm->show();
    frmAutoArm->raise();
}

void TfrmInputNDORVAN::ImportaDXF1Click() {
    suite::StatoCondiviso& c = suite::Condivisi();
    if (!ConfermaDatiNonSalvati(c.DatiSalvati)) return;
    frmDxfKESTRO->Button3Click();
    if (!c.EsitoOK) return;
    frmDxfKESTRO->exec();
    if (!c.EsitoOK) return;
    ChiudiUscita();
    Dati->RiempiSezione1();
    Dati->RiempiArmatureA();
    ZoomEstensione1Click();
    c.NomeFileProgetto.clear();
    AggiornaBarraStato();
    c.DatiSalvati = false;
}

void TfrmInputNDORVAN::SegnalaModifica() { SegnalaModificaOspite(programma_, Ospite); }

void TfrmInputNDORVAN::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    // FormPaint: the host's command file is looked for at every paint.
    if (programma_.stato.ModoOspite) QTimer::singleShot(0, this, &TfrmInputNDORVAN::CaricadatidafileGU1Click);
}

void TfrmInputNDORVAN::ScrollBox1Resize() {
    std::array<PosizionePannello, NumeroPannelliDatiDORVAN + 1> posizioni{};
    const int larghezza = ScrollBox1->viewport()->width();
    // The panels are laid out in the content's own coordinates; the scroll
    // area moves the content.
    const int fondo = DisponiPannelliDati(programma_.verifica, programma_.stato.AltezzePannelli, larghezza, 0, posizioni);
    for (int i = 1; i <= NumeroPannelliDatiDORVAN; ++i) {
        QFrame* p = pannelli_[static_cast<std::size_t>(i)];
        const PosizionePannello& q = posizioni[static_cast<std::size_t>(i)];
        p->setVisible(q.Visibile);
        if (q.Visibile) p->setGeometry(0, q.Top, q.Larghezza, q.Altezza);
    }
    contenutoScroll_->resize(std::max(larghezza, 380), fondo + 4);
}

void TfrmInputNDORVAN::ZoomEstensione1Click() {
    const DatiVerifica& v = programma_.verifica;
    const BufferEdit& b = programma_.stato.Buffer;
    const Estensione e = EstensioneDisegno(
        v, programma_.preferenze, programma_.stato.ScalaGrafica, false, false,
        [this, &v, &b](int i, double& x1, double& y1, double& x2, double& y2) {
            if (i < 1 || i > MaxQuotature) return false;
            const Quotatura& q = v.Quotature[static_cast<std::size_t>(i)];
            // A line the drawing leaves out (an end not there) takes no room.
            PuntoEdit e1, e2;
            if (!PosizioneElemento(v, &b, q.Tipo1, q.Elemento1, &Disegno, e1) ||
                !PosizioneElemento(v, &b, q.Tipo2, q.Elemento2, &Disegno, e2))
                return false;
            GeometriaQuota(v, b, q.Elemento1, q.Tipo1, q.Elemento2, q.Tipo2, q.Direzione, q.Offset, e1, e2, &Disegno);
            x1 = e1.x, y1 = e1.y, x2 = e2.x, y2 = e2.y;
            return true;
        });
    const double xmin = e.XMin, ymin = e.YMin, xmax = e.XMax, ymax = e.YMax;
    suite::WorldWindow& w = programma_.stato.FinestraGrafico1;
    w.width = xmax - xmin;
    w.height = ymax - ymin;
    w.cx = xmin + w.width / 2;
    w.cy = ymin + w.height / 2;
    programma_.stato.ScalaGrafica[4] = std::sqrt(w.width * w.width + w.height * w.height) / 50;
    PaintBox1->invalidate();
}

void TfrmInputNDORVAN::ApplicaRapportoDati() {
    // The data pane keeps its share of the splitter at every size: the share
    // is laid on the width the splitter really has, also when the window is
    // maximised only after it was shown.
    const int utile = Splitter1->width() - Splitter1->handleWidth();
    if (utile <= 0) return;
    const int dati = static_cast<int>(suite::Arrotonda(utile * programma_.preferenze.RapportoPannelloDati));
    Splitter1->setSizes({std::max(utile - dati, 0), dati});
}

void TfrmInputNDORVAN::MemorizzaRapportoDati() {
    const int utile = Splitter1->width() - Splitter1->handleWidth();
    if (utile <= 0) return;
    const double r = static_cast<double>(Panel57->width()) / utile;
    if (RapportoMemorizzabile(r)) programma_.preferenze.RapportoPannelloDati = r;
}

void TfrmInputNDORVAN::FormShow() {
    const PreferenzeDORVAN& p = programma_.preferenze;
    auto posiziona = [](QWidget* w, const PosizioneFinestra& f) {
        suite::ApplicaPostoFinestra(*w, {f.Stato, QRect(f.Left, f.Top, f.Width, f.Height)});
    };
    posiziona(this, p.FinestraPrincipale);
    posiziona(frmOutputNDORVAN, p.FinestraOutput);
    posiziona(frmBozza, p.FinestraBozza);
    ApplicaRapportoDati();
    AggiornaTitolo();
    AggiornaBarraStato();
    Dati->RiempiListeMateriali();
    Dati->AggiornaGriglie();
    ScrollBox1Resize();
    ZoomEstensione1Click();
    Dati->Controllo("Edit5")->setFocus();
}

void TfrmInputNDORVAN::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (mostrata_) return;
    mostrata_ = true;
    FormShow();
}

bool TfrmInputNDORVAN::FormCloseQuery() {
    const StatoDORVAN& s = programma_.stato;
    if (s.ModoOspite) {
        if (!chiusuraInAttesa_) ChiusuraOspite(programma_, Ospite);
        if (!PitturaOspiteDaConsegnare(programma_, Ospite)) return true;
        // The host is there but takes no messages now: the program stays,
        // out of sight, until the host checks deliver the paint of the last
        // answer or find the host gone, and then closes.
        chiusuraInAttesa_ = true;
        NascondiFinestre();
        return false;
    }
    // Hand-off mode never asks.
    if (s.ModoModulo) return true;
    return ConfermaDatiNonSalvati(suite::Condivisi().DatiSalvati);
}

void TfrmInputNDORVAN::NascondiFinestre() {
    for (QWidget* w : {static_cast<QWidget*>(frmOutputNDORVAN), frmBozza, Forma("TfrmUnita"), Forma("TfrmInfo")})
        if (w) w->hide();
    hide();
}

void TfrmInputNDORVAN::FormClose() {
    PreferenzeDORVAN& p = programma_.preferenze;
    auto memorizza = [](const QWidget* w, PosizioneFinestra& f) {
        const suite::PostoFinestra p = suite::LeggiPostoFinestra(*w);
        const QRect& r = p.Rettangolo;
        f.Left = r.x();
        f.Top = r.y();
        f.Width = r.width();
        f.Height = r.height();
        f.Stato = p.Stato;
    };
    memorizza(this, p.FinestraPrincipale);
    // The data pane's share is kept as the splitter was last moved (see
    // ApplicaRapportoDati), not measured now: a window closed maximised or at
    // another size must not hand a smaller share to the next start.
    memorizza(frmOutputNDORVAN, p.FinestraOutput);
    // The shares of the results window's boxes, from a window on screen only:
    // a window never laid out would store the sizes it was created with.
    const TfrmOutputNDORVAN& o = *frmOutputNDORVAN;
    if (o.Panel2->isVisible() && o.width() > 0 && o.Panel2->height() > 0) {
        const double larghezza = static_cast<double>(o.Panel2->width()) / o.width();
        const double altezza = static_cast<double>(o.PaintBox3->height()) / o.Panel2->height();
        if (RapportoMemorizzabile(larghezza)) p.RapportoPannelloGrafici = larghezza;
        if (RapportoMemorizzabile(altezza)) p.RapportoTestoGrafici = altezza;
    }
    memorizza(frmBozza, p.FinestraBozza);
    ScriviImpostazioniDORVAN(programma_);
    // The section editor that handed the section over reads the answer on
    // its next paint.
    if (programma_.stato.ModoModulo) {
        ScriviRispostaModulo(programma_.verifica);
        platform::PostPaintMessage(programma_.stato.HandleChiamante);
    }
}

void TfrmInputNDORVAN::closeEvent(QCloseEvent* event) {
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    for (QWidget* w : {static_cast<QWidget*>(frmOutputNDORVAN), frmBozza, static_cast<QWidget*>(frmAttesaCalcolo)}) w->close();
    event->accept();
    emit Chiusa();
}

void TfrmInputNDORVAN::AbilitaPopup1() {
    const int m = programma_.stato.ModoEditInput;
    const bool vuota = Edit.SelezioneInput.empty();
    for (const auto& [nome, testo] : Operazioni) Voce(nome)->setEnabled(EditOperationEnabled(m, vuota, nome));
}

void TfrmInputNDORVAN::CancellaBarraStato() { TimerCancellazione.start(); }

void TfrmInputNDORVAN::PassoCancellazione() {
    std::string& testo = StatusBar1->Barra.Testi[0];
    if (testo.empty()) {
        TimerCancellazione.stop();
        // The bar comes back as things are now, not as they were when the
        // wipe began: a save under another name has named the new file since.
        AggiornaBarraStato();
    } else {
        // Whole UTF-8 characters go.
        std::size_t n = 1;
        while (n < testo.size() && (static_cast<unsigned char>(testo[n]) & 0xC0) == 0x80) ++n;
        testo.erase(0, n);
    }
    StatusBar1->repaint();
}

bool TfrmInputNDORVAN::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == PaintBox1) {
        switch (evento->type()) {
        case QEvent::MouseButtonPress:
            PaintBox1MouseDown(static_cast<QMouseEvent*>(evento));
            break;
        case QEvent::MouseMove:
            PaintBox1MouseMove(static_cast<QMouseEvent*>(evento));
            break;
        case QEvent::MouseButtonRelease:
            PaintBox1MouseUp(static_cast<QMouseEvent*>(evento));
            break;
        default:
            break;
        }
    }
    if (evento->type() == QEvent::MouseButtonPress && pulsantiBarra_.contains(oggetto) &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        const auto [g, b] = pulsantiBarra_.value(oggetto);
        suite::RunGuarded([this, g = g, b = b] { PremiPulsanteBarra(g, b); });
        return true;
    }
    if (evento->type() == QEvent::Resize) {
        if (oggetto == Splitter1) ApplicaRapportoDati();
        else if (oggetto == ScrollBox1->viewport()) ScrollBox1Resize();
        else if (oggetto == Panel1) Panel1Resize();
    }
    return QMainWindow::eventFilter(oggetto, evento);
}

void TfrmInputNDORVAN::StatusBar1MouseDown(int pannello) {
    if (pannello == 7) {
        Scaricanuovarevisione1Click();
    } else if (pannello >= 1 && pannello <= 6) {
        // The units change only while the File menu may be used.
        if (!Voce("File1")->isEnabled()) {
            suite::Bip();
            return;
        }
        suite::Impostazioni().PaginaUnita = pannello;
        // The units dialog leaves the old-to-new ratios in FattoriUnita, which
        // the recalculation converts with.
        static_cast<QDialog*>(Forma("TfrmUnita"))->exec();
        if (suite::Condivisi().EsitoOK) RicalcolaTutto();
    } else {
        return;
    }
    PaintBox1->invalidate();
}

}  // namespace dorvan
