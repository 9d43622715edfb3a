/*
 * Builds and runs the one dialog behind both material kinds, with the acciaio flag choosing rows,
 * captions, list and law. Showing it makes FormShow copy the material picked by Tag into Nome,
 * Valori and Legge, then fill the edits from them. Typing goes through the change handlers, which
 * rebuild Legge and request a repaint of the stress-strain preview. Nothing reaches the check or
 * the archive lists until Button1Click has read every number. The program-wide flag GestoriAttivi
 * mutes most handlers while code fills the edits, and EsitoOK tells the caller whether the dialog
 * was confirmed.
 */
#include "dorvan/gui/DatiMateriali.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "dorvan/core/ProgrammaDORVAN.h"
#include "dorvan/gui/PannelliDORVAN.h"
#include "dorvan/input/TabelleDORVAN.h"
#include "dorvan/output/DiagrammiMateriali.h"
#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Testi.h"
#include "foundation/Unita.h"
#include "foundation/gui/GeneralProcInput.h"
#include "foundation/gui/GuardedCommand.h"
#include "foundation/gui/QtCanvas.h"
#include "foundation/gui/TestoQt.h"

namespace dorvan {
namespace {

using suite::T;
using suite::Q;
// FormShow and Edit5Change both write numbers through here, so loaded and derived values share one
// format.
QString Numero(double x) { return Q(TestoCella(x)); }

}  // namespace

// Creates and connects the widgets without any material data: Tag is not known yet, so FormShow
// fills them at each showing.
TfrmDatiMateriale::TfrmDatiMateriale(ProgrammaDORVAN& programma, bool acciaio, QWidget* parent)
    : QDialog(parent), programma_(programma), acciaio_(acciaio) {
    setObjectName(acciaio ? "frmDatiAcc" : "frmDatiCls");
    setWindowTitle(T("0203Parametri del materiale"));
    auto* griglia = new QGridLayout;
    // Adds one label and edit pair to row r of the grid. The pair it returns lets std::tie store
    // both pointers in the members; rows whose label is not needed later drop it.
    auto riga = [&](const char* nomeEtichetta, const QString& testo, const char* nomeEdit, int r) {
        auto* l = new QLabel(testo, this);
        l->setObjectName(nomeEtichetta);
        auto* e = new QLineEdit(this);
        e->setObjectName(nomeEdit);
        griglia->addWidget(l, r, 0);
        griglia->addWidget(e, r, 1);
        return std::pair{l, e};
    };
    QLabel* label6 = nullptr;
    std::tie(label6, Edit6) = riga("Label6", T("0204materiale"), "Edit6", 0);
    QFont grassetto = Edit6->font();
    grassetto.setBold(true);
    Edit6->setFont(grassetto);
    std::tie(Label1, Edit5) = riga("Label1", acciaio ? T("0205tensione di snervamento") + " fyk" : T("0219Rck 28gg"), "Edit5", 1);
    std::tie(Label2, Edit1) = riga("Label2", T("0206tensione limite comb. rare"), "Edit1", 2);
    std::tie(Label3, Edit2) =
        riga("Label3", acciaio ? T("0207modulo elastico") : T("0214tensione limite comb. quasi perm."), "Edit2", 3);
    // Steel has no such rows, so its Edit3 and Edit4 stay null from the header's initialisers.
    // Code that loops over the edits of both kinds has to test for null.
    if (!acciaio) {
        riga("Label4", T("0215Ecm"), "Edit3", 4).second->setObjectName("Edit3");
        Edit3 = findChild<QLineEdit*>("Edit3");
        riga("Label5", T("0216fctm"), "Edit4", 5);
        Edit4 = findChild<QLineEdit*>("Edit4");
    }
    CheckBox1 = new QCheckBox(this);
    CheckBox1->setObjectName("CheckBox1");
    // Ticked here and not touched by FormShow, so the user's choice lasts from one showing of the
    // same dialog object to the next.
    CheckBox1->setChecked(true);
    CheckBox1->setToolTip(T("0212valori calcolati automaticamente"));
    PaintBox2 = new QWidget(this);
    PaintBox2->setObjectName("PaintBox2");
    PaintBox2->setFixedWidth(16);
    // PaintBox2 is a plain QWidget with no paint code of its own; this dialog's eventFilter
    // catches its paint event and draws the arrows.
    PaintBox2->installEventFilter(this);
    auto* automatici = new QVBoxLayout;
    automatici->addWidget(CheckBox1);
    automatici->addWidget(PaintBox2, 1);
    // The box and its arrows span the rows of the derived edits: rows 2 and 3 for steel (span 2),
    // rows 2 to 5 for concrete (span 4). Adding a derived row means changing the span and the list
    // in DisegnaFrecce too.
    griglia->addLayout(automatici, 2, 2, acciaio ? 2 : 4, 1);

    GroupBox2 = new QGroupBox(T("0208limiti di deformazione a rottura"), this);
    GroupBox2->setObjectName("GroupBox2");
    auto* deformazioni = new QGridLayout(GroupBox2);
    // Adds a strain row: the epsilon in column 0 and the edit in column 2. The subscript label is
    // created but put in no layout, and FormShow looks it up later by its object name.
    auto epsilon = [&](const char* nome, const char* pedice, const char* nomePedice, const char* edit, int r) {
        auto* e = new QLabel(QString::fromUtf8("\u03B5"), GroupBox2);
        e->setObjectName(nome);
        QFont f = e->font();
        f.setPointSize(11);
        e->setFont(f);
        // The subscript is placed after the layout, by ImpostaPedice.
        auto* p = new QLabel(pedice, GroupBox2);
        p->setObjectName(nomePedice);
        auto* ed = new QLineEdit(GroupBox2);
        ed->setObjectName(edit);
        deformazioni->addWidget(e, r, 0);
        // Column 1 holds no widget; its 28 pixels keep room for the subscript beside the epsilon.
        deformazioni->setColumnMinimumWidth(1, 28);
        deformazioni->addWidget(ed, r, 2);
        return ed;
    };
    Edit12 = epsilon("Label14", "max", "Label15", "Edit12", 0);
    Edit13 = epsilon("Label16", "min", "Label17", "Edit13", 1);

    GroupBox1 = new QGroupBox(acciaio ? T("0209Archivio materiali") : T("0217Archivio classi calcestruzzo"), this);
    GroupBox1->setObjectName("GroupBox1");
    auto* archivio = new QVBoxLayout(GroupBox1);
    CheckBox2 = new QCheckBox(T("0210inserire questo materiale in archivio"), GroupBox1);
    CheckBox2->setObjectName("CheckBox2");
    CheckBox3 = new QCheckBox(T("0211cancellare questo materiale dall'archivio"), GroupBox1);
    CheckBox3->setObjectName("CheckBox3");
    archivio->addWidget(CheckBox2);
    archivio->addWidget(CheckBox3);

    LabelDidascalia = new QLabel(this);
    // The caption's object name differs by kind because the concrete dialog already uses Label4
    // for its Ecm row.
    LabelDidascalia->setObjectName(acciaio ? "Label4" : "Label7");
    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    Panel1->setAutoFillBackground(true);
    auto* cornice = new QVBoxLayout(Panel1);
    cornice->setContentsMargins(4, 4, 4, 4);
    PaintBox1 = new suite::GraphView(Panel1);
    PaintBox1->setObjectName("PaintBox1");
    PaintBox1->setMinimumSize(260, 200);
    PaintBox1->setBackground(suite::Bianco);
    cornice->addWidget(PaintBox1);
    PopupMenu1 = new QMenu(this);
    QAction* copia = PopupMenu1->addAction(T("0033Copia grafico"));
    copia->setObjectName("Copiagrafico1");
    suite::ConnectCommand(copia, this, &TfrmDatiMateriale::Copiagrafico1Click);
    // Qt emits customContextMenuRequested only under this policy, so the copy menu depends on it.
    PaintBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(PaintBox1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(PaintBox1->mapToGlobal(p)); });

    Button1 = new QPushButton(T("0011Ok"), this);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);
    Button2 = new QPushButton(T("0012Annulla"), this);
    Button2->setObjectName("Button2");
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(Button1);
    pulsanti->addWidget(Button2);

    auto* sinistra = new QVBoxLayout;
    sinistra->addLayout(griglia);
    sinistra->addWidget(GroupBox2);
    sinistra->addWidget(GroupBox1);
    sinistra->addStretch();
    auto* destra = new QVBoxLayout;
    destra->addWidget(LabelDidascalia);
    destra->addWidget(Panel1, 1);
    auto* corpo = new QHBoxLayout;
    corpo->addLayout(sinistra);
    corpo->addLayout(destra, 1);
    auto* tutto = new QVBoxLayout(this);
    tutto->addLayout(corpo);
    tutto->addLayout(pulsanti);

    // The preview on screen (20, 30) and as a clipboard picture (21, 31).
    grafica_ = std::make_unique<suite::GrafA>();
    dispositivi_ = std::make_unique<suite::QtGraphDevices>();
    // The graph object is built on the other two, so they must exist first. The header declares
    // the three members in the same order, which makes grafico_ the first to be destroyed.
    grafico_ = std::make_unique<suite::GrafB>(*grafica_, *dispositivi_);
    dispositivi_->addSurface("PaintBox1", PaintBox1);
    const int base = acciaio ? 30 : 20;
    for (auto [numero, dispositivo] : {std::pair{base, suite::GraphDevice::Screen}, std::pair{base + 1, suite::GraphDevice::Clipboard}}) {
        suite::GraphDefinition d;
        d.number = numero;
        d.device = dispositivo;
        d.surface = "PaintBox1";
        d.fill = 0.8;
        d.window = [] { return suite::WorldWindow{0, 0, 1, 1}; };
        grafico_->RegistraGrafico(d);
    }
    // The handlers never draw directly: they call invalidate(), and the view asks for the picture
    // through this signal. The base number is captured by value because the local is gone by then.
    connect(PaintBox1, &suite::GraphView::paintRequested, this, [this, base] { DisegnaAnteprima(base); });

    for (QLineEdit* e : findChildren<QLineEdit*>()) e->setMinimumWidth(110);
    // The strength, and for steel also the modulus, are the inputs from which the law is rebuilt.
    // For concrete Edit2 is a derived limit, so it is connected further down to ArchivioModificato
    // instead.
    for (QLineEdit* e : {Edit5, acciaio ? Edit2 : nullptr})
        if (e) connect(e, &QLineEdit::textChanged, this, &TfrmDatiMateriale::Edit5Change);
    connect(Edit6, &QLineEdit::textChanged, this, &TfrmDatiMateriale::Edit6Change);
    for (QLineEdit* e : {Edit12, Edit13})
        connect(e, &QLineEdit::textChanged, this, [this, e] { EditDeformazioneChange(e); });
    // ArchivioModificato does not look at GestoriAttivi, so these edits run it even when code sets
    // their text.
    for (QLineEdit* e : {Edit1, acciaio ? nullptr : Edit2, Edit3, Edit4})
        if (e) connect(e, &QLineEdit::textChanged, this, &TfrmDatiMateriale::ArchivioModificato);
    connect(CheckBox1, &QCheckBox::clicked, this, &TfrmDatiMateriale::CheckBox1Click);
    connect(Button1, &QPushButton::clicked, this, &TfrmDatiMateriale::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmDatiMateriale::~TfrmDatiMateriale() = default;

// A dynamic property named Tag, when set, replaces the member. It has to be read before FormShow,
// which picks the material by Tag.
void TfrmDatiMateriale::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (property("Tag").isValid()) Tag = property("Tag").toInt();
    FormShow();
}

// Once a value has changed, the material may be added to the archive but no longer deleted from
// it. FormShow sets both boxes again at the next showing.
void TfrmDatiMateriale::ArchivioModificato() {
    CheckBox2->setEnabled(true);
    CheckBox3->setEnabled(false);
}

// Reloads everything from the check, so edits left by a cancelled showing are dropped. The order
// matters: the working copy comes before the edits, and the edits before the archive boxes.
void TfrmDatiMateriale::FormShow() {
    const DatiVerifica& v = programma_.verifica;
    const PreferenzeDORVAN& pr = programma_.preferenze;
    // 1. Captions.
    if (!acciaio_) Label1->setText(v.ParametriGenerali.CodiceNorma == 2 ? T("0218fck,cube 28") : T("0219Rck 28gg"));
    LabelDidascalia->setText(T("0213curva tensioni-deformazioni") +
                             (v.ProceduraSLU == 1 ? " - proc. LIMD,LIMP" : " - proc. DoziZOV"));
    // 2. The working copy.
    Valori.fill(0);
    Legge.fill(0);
    Nome.clear();
    if (!acciaio_ && (Tag == 1 || Tag == 2)) {
        const MaterialeSezione& m = Tag == 1 ? v.MaterialeSez1 : v.MaterialeSez2;
        Nome = m.Nome;
        // Positions in Valori are fixed by kind, and the edits, the preview and Button1Click all
        // rely on them. Concrete keeps its strains at 5 and 6; steel keeps them at 3 and 4 and
        // pads the last two places with zero.
        Valori = {m.Resistenza, m.LimiteRare, m.LimiteQuasiPerm, m.Ecm, m.Fctm, m.EpsMin, m.EpsMax};
        // Outside procedure 1, section 1 shows these fixed strains instead of its stored ones, and
        // confirming writes back what the edits show. Section 2 keeps its stored strains.
        if (Tag == 1 && v.ProceduraSLU != 1) {
            Valori[5] = -0.0035;
            Valori[6] = 1.0;
        }
        Legge = CaricaLeggeLavoro(Tag == 1 ? v.LegameSez1 : v.LegameSez2);
    } else if (acciaio_ && (Tag == 1 || Tag == 2)) {
        const MaterialeArmature& m = Tag == 1 ? v.MaterialeArmatureA : v.MaterialeArmatureB;
        Nome = m.Nome;
        Valori = {m.Fyk, m.LimiteRare, m.Es, m.EpsMin, m.EpsMax, 0, 0};
        // The stored law is used only with procedure 1. Otherwise the law follows from the
        // strains, Es and fyk, which is why Button1Click does not save it in that case.
        if (v.ProceduraSLU == 1) Legge = CaricaLeggeLavoro(Tag == 1 ? v.LegameArmatureA : v.LegameArmatureB);
        else LeggeAcciaioBilineare(Legge, m.EpsMax, m.EpsMin, m.Es, m.Fyk);
    }
    // 3. The preview's frame in the material's colour.
    suite::Colore colore = 0;
    int schiarimenti = 0;
    if (Tag == 1 || Tag == 2) {
        colore = acciaio_ ? pr.Colori[Tag == 1 ? ColoreArmatureA : ColoreArmatureB]
                          : pr.Colori[Tag == 1 ? ColoreRiempimentoSez1 : ColoreRiempimentoSez2];
        schiarimenti = acciaio_ ? 3 : 2;
    }
    for (int i = 0; i < schiarimenti; ++i) colore = suite::GrafA::SchiarisciColore(colore);
    QPalette tavolozza = Panel1->palette();
    // With a Tag other than 1 or 2 no lightening is counted, and the frame falls back to the
    // dialog's button colour.
    tavolozza.setColor(QPalette::Window, schiarimenti ? suite::ColoreQt(colore) : palette().color(QPalette::Button));
    Panel1->setPalette(tavolozza);
    // 4. The edits, without running their handlers.
    bool& gestori = suite::Condivisi().GestoriAttivi;
    // Without this, setting Edit5 would run Edit5Change, which overwrites the derived values and
    // marks the name as modified. The flag is shared by the whole program, so no early return may
    // come before it is set back to true.
    gestori = false;
    Edit6->setText(Q(Nome));
    Edit5->setText(Numero(Valori[0]));
    Edit1->setText(Numero(Valori[1]));
    Edit2->setText(Numero(Valori[2]));
    if (!acciaio_) {
        Edit3->setText(Numero(Valori[3]));
        Edit4->setText(Numero(Valori[4]));
        // For concrete the edit labelled max shows Valori[5], loaded from EpsMin, and the one
        // labelled min shows Valori[6]. Steel pairs max with EpsMax. Button1Click reads them back
        // with the same pairing.
        Edit12->setText(Numero(Valori[5]));
        Edit13->setText(Numero(Valori[6]));
    } else {
        Edit12->setText(Numero(Valori[4]));
        Edit13->setText(Numero(Valori[3]));
    }
    gestori = true;
    // 5. The strain edits only with the interaction domain (concrete).
    if (!acciaio_) {
        const bool dominio = v.ProceduraSLU == 1;
        for (QWidget* w : GroupBox2->findChildren<QWidget*>()) w->setEnabled(dominio);
    } else {
        // CheckBox1 keeps its state between showings, so this call brings the enabled state of the
        // derived steel edits into line with it.
        CheckBox1Click();
    }
    // 6. The archive boxes. The delete box starts unticked at every showing,
    // so that no later confirmation removes a material unasked.
    const ListaMateriali& lista = acciaio_ ? programma_.materiali.ListaAcciai : programma_.materiali.ListaCls;
    const bool inLista = CercaMateriale(lista, Nome) != 0;
    // This must follow the filling of the edits: changing Edit1 there runs ArchivioModificato,
    // which would otherwise leave the two boxes in the wrong state.
    CheckBox2->setChecked(false);
    CheckBox2->setEnabled(!inLista);
    CheckBox3->setChecked(false);
    CheckBox3->setEnabled(inLista);
    // The subscripts of the two epsilons.
    GroupBox2->layout()->activate();
    for (auto [e, p, testo] : {std::tuple{"Label14", "Label15", "max"}, std::tuple{"Label16", "Label17", "min"}})
        ImpostaPedice(*GroupBox2->findChild<QLabel*>(e), *GroupBox2->findChild<QLabel*>(p), testo);
    // 7.
    suite::Condivisi().EsitoOK = false;
    PaintBox1->invalidate();
}

// Runs when the strength, or the steel modulus, changes. Text that does not read as a number ends
// it early, leaving the derived edits, the law and the name as they were.
void TfrmDatiMateriale::Edit5Change() {
    if (!suite::Condivisi().GestoriAttivi) return;
    double f = 0, es = 0;
    if (!suite::LeggiRealeControllo(*Edit5, f, NormalizzaNumeroDORVAN)) return;
    if (acciaio_ && !suite::LeggiRealeControllo(*Edit2, es, NormalizzaNumeroDORVAN)) return;
    suite::ImpostaUnitaCorrenti();
    const auto& fattori = suite::Impostazioni().FattoriUnita;
    // Factor of a stress, force over length squared. Dividing by s takes a value out of the
    // current units and multiplying brings it back. With a force factor of 10 and a length factor
    // of 100, s is 0.001, so an f of 30 is passed on as 30000.
    const double s = fattori[suite::Forza] / (fattori[suite::Lunghezza] * fattori[suite::Lunghezza]);
    bool& gestori = suite::Condivisi().GestoriAttivi;
    if (CheckBox1->isChecked()) {
        // For steel, writing Edit2 would otherwise call this same method again from inside itself.
        gestori = false;
        if (!acciaio_) {
            // Both limits are plain fractions of f, so no unit conversion is needed: an f of 30
            // gives 14.94 and 11.205.
            Edit1->setText(Numero(0.498 * f));
            Edit2->setText(Numero(0.3735 * f));
            Edit3->setText(Numero(ModuloElasticoCls(f / s) * s));
            Edit4->setText(Numero(ResistenzaTrazioneMedia(f / s) * s));
        } else {
            Edit1->setText(Numero(0.8 * f));
            // The automatic modulus replaces the one read from Edit2. It is assigned to es, not
            // just shown, because the law below is rebuilt from es.
            es = 2e7 * s;
            Edit2->setText(Numero(es));
        }
        gestori = true;
    }
    const QString marca = acciaio_ ? " *Modif*" : " *M*";
    // The endsWith test keeps the mark from being added again at each keystroke. The handlers are
    // active again here on purpose: setText runs Edit6Change, which copies the marked name into
    // Nome.
    if (!Edit6->text().endsWith(marca)) Edit6->setText(Edit6->text() + marca);
    if (!acciaio_) {
        // The law is rebuilt from the new strength even when the automatic box is unticked; that
        // box governs the derived edits alone.
        LeggeClsAutomatica(Legge, f);
    } else {
        RicostruisciLeggeAcciaio(f, es);
    }
    PaintBox1->invalidate();
    ArchivioModificato();
}

// Strain text that does not read counts as 0, so a law is still built while the user is halfway
// through typing.
void TfrmDatiMateriale::RicostruisciLeggeAcciaio(double f, double es) {
    const double epsMax = LeggiRealeDORVAN(Edit12->text().toStdString()).value_or(0);
    const double epsMin = LeggiRealeDORVAN(Edit13->text().toStdString()).value_or(0);
    LeggeAcciaioBilineare(Legge, epsMax, epsMin, es, f);
}

void TfrmDatiMateriale::Edit6Change() {
    if (!suite::Condivisi().GestoriAttivi) return;
    Nome = Edit6->text().toStdString();
    PaintBox1->invalidate();
    ArchivioModificato();
}

// Redraws only when the strain reads as a number, but updates the archive boxes in either case.
// The steel law is rebuilt here only under procedure 2.
void TfrmDatiMateriale::EditDeformazioneChange(QLineEdit* edit) {
    if (!suite::Condivisi().GestoriAttivi) return;
    double e = 0;
    if (suite::LeggiRealeControllo(*edit, e, NormalizzaNumeroDORVAN)) {
        if (acciaio_ && programma_.verifica.ProceduraSLU == 2)
            RicostruisciLeggeAcciaio(LeggiRealeDORVAN(Edit5->text().toStdString()).value_or(0),
                                     LeggiRealeDORVAN(Edit2->text().toStdString()).value_or(0));
        PaintBox1->invalidate();
    }
    ArchivioModificato();
}

// Ticking the box computes nothing by itself: the derived values follow at the next change handled
// by Edit5Change. For steel they are locked while automatic; for concrete they stay editable, and
// only the arrows change.
void TfrmDatiMateriale::CheckBox1Click() {
    PaintBox2->update();
    if (!acciaio_) return;
    const bool manuali = !CheckBox1->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Edit2), static_cast<QWidget*>(Label2),
                       static_cast<QWidget*>(Label3)})
        w->setEnabled(manuali);
}

// Red lightened twice while the values are automatic and four times when they are not, so the
// arrows fade as the link is switched off.
suite::Colore TfrmDatiMateriale::ColoreFrecce() const {
    suite::Colore c = suite::RGB(255, 0, 0);
    for (int i = 0, n = CheckBox1->isChecked() ? 2 : 4; i < n; ++i) c = suite::GrafA::SchiarisciColore(c);
    return c;
}

void TfrmDatiMateriale::DisegnaFrecce(QWidget& area) {
    // From the box down to each derived edit, a line ending in an arrow head.
    QPainter p(&area);
    const suite::Colore penna = ColoreFrecce();
    const QColor pennello = suite::ColoreQt(suite::GrafA::SchiarisciColore(penna));
    p.setPen(suite::ColoreQt(penna));
    p.setBrush(pennello);
    const QList<QLineEdit*> derivati = acciaio_ ? QList<QLineEdit*>{Edit1, Edit2} : QList<QLineEdit*>{Edit1, Edit2, Edit3, Edit4};
    // The vertical line runs 4 pixels from the right edge. With the fixed width of 16, x is 12,
    // the base of each arrow head lies at 8 and its tip at 0, pointing left towards the edits.
    const int x = area.width() - 4;
    int ultimo = 0;
    for (QLineEdit* e : derivati) {
        // The edits and the area are siblings, so both are mapped to the dialog first. An edit
        // centred at 90 with the area starting at 60 gives y 30. Rows outside the area are
        // skipped.
        const int y = e->mapTo(this, QPoint(0, e->height() / 2)).y() - area.mapTo(this, QPoint(0, 0)).y();
        if (y < 0 || y > area.height()) continue;
        p.drawLine(x - 4, y, x, y);
        const QPoint punta[] = {{x - 12, y}, {x - 4, y - 3}, {x - 4, y + 3}};
        p.drawPolygon(punta, 3);
        ultimo = std::max(ultimo, y);
    }
    // Drawn last because it ends at the lowest arrow found in the loop.
    p.drawLine(x, 0, x, ultimo);
}

bool TfrmDatiMateriale::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == PaintBox2 && evento->type() == QEvent::Paint) {
        DisegnaFrecce(*PaintBox2);
        // Returning true stops the event here, so the widget's own paint handler does not run
        // after the arrows are drawn.
        return true;
    }
    return QDialog::eventFilter(oggetto, evento);
}

// Draws the law either on screen or for the clipboard, depending on the graph number. A graph that
// does not open under the requested number is given up, and both ways out finish with
// ApriGrafico(0).
void TfrmDatiMateriale::DisegnaAnteprima(int grafico) {
    if (grafico_->ApriGrafico(grafico) != grafico) {
        grafico_->ApriGrafico(0);
        return;
    }
    const PreferenzeDORVAN& pr = programma_.preferenze;
    // The drawing arguments hold a pointer to a vector, while Legge is a member of another type.
    // This copy must stay alive until DisegnaDiagrammiMateriali returns.
    const std::vector<double> legge(Legge.begin(), Legge.end());
    ArgomentiDiagramma a;
    a.Collocazione = 1;
    a.LarghezzaDisegno = a.Larghezza = grafico_->AreaDispositivo.x;
    a.AltezzaDisegno = a.Altezza = grafico_->AreaDispositivo.y;
    a.Font = pr.Font[4];
    // The screen and the concrete's copy darken the font colour; the steel's
    // copy keeps it as stored.
    if (!(acciaio_ && grafico == 31))
        a.Font.Colore = static_cast<int>(suite::GrafA::ScurisciColore(static_cast<suite::Colore>(a.Font.Colore)));
    a.Legge = &legge;
    a.FattoreTensione = acciaio_ ? 1.0 : 0.83;
    // The indices follow the two layouts of Valori: EpsMax is at 4 for steel and 6 for concrete,
    // EpsMin at 3 and 5.
    a.Deformazione1 = acciaio_ ? Valori[4] : Valori[6];
    a.Deformazione2 = acciaio_ ? Valori[3] : Valori[5];
    a.Marcatori = programma_.verifica.ProceduraSLU == 1;
    a.DecimaliTensioni = pr.DecimaliPressioni;
    a.Titolo = Edit6->text().toStdString();
    a.NomePrimo = acciaio_ ? "" : "fck,cil";
    a.NomeUltimo = acciaio_ ? (Tag == 2 ? "fpk" : "fyk") : "";
    DisegnaDiagrammiMateriali(*grafica_, a);
    grafico_->ApriGrafico(0);
}

// The clipboard graphs are registered one number above the screen ones, so the copy goes through
// the same drawing code as the preview.
void TfrmDatiMateriale::Copiagrafico1Click() { DisegnaAnteprima(acciaio_ ? 31 : 21); }

// All edits are read into a local array first, so a number that does not read leaves the dialog
// open with the working copy, the archive and the check unchanged. Disabled edits are read as
// well.
void TfrmDatiMateriale::Button1Click() {
    // 1. Every number, stopping at the first that does not read.
    const QList<QLineEdit*> ordine = acciaio_ ? QList<QLineEdit*>{Edit5, Edit1, Edit2, Edit12, Edit13}
                                              : QList<QLineEdit*>{Edit5, Edit1, Edit2, Edit3, Edit4, Edit12, Edit13};
    std::array<double, 7> letti{};
    for (int i = 0; i < ordine.size(); ++i)
        if (!suite::LeggiRealeControllo(*ordine[i], letti[static_cast<std::size_t>(i)], NormalizzaNumeroDORVAN)) return;
    // 2. The working copy.
    Nome = Edit6->text().toStdString();
    // The edits are read with max before min, while steel's Valori wants min first, hence the
    // swap. Edit12 at 0.01 and Edit13 at -0.01 arrive as letti[3] and letti[4] and end up in
    // Valori[4] and Valori[3].
    if (acciaio_) Valori = {letti[0], letti[1], letti[2], letti[4], letti[3], 0, 0};
    else Valori = letti;
    // 3, 4. The list of its kind.
    ListaMateriali& lista = acciaio_ ? programma_.materiali.ListaAcciai : programma_.materiali.ListaCls;
    // Adding takes precedence if both boxes are ticked. Either choice changes the archive list
    // only; the material is still written to the check below.
    if (CheckBox2->isChecked()) InserisciMaterialeLista(lista, Nome, Legge, Valori[0]);
    else if (CheckBox3->isChecked()) TogliMaterialeLista(lista, Nome);
    // 5. Back into the check.
    DatiVerifica& v = programma_.verifica;
    // With a Tag other than 1 or 2 neither branch runs, so a confirmation can change the archive
    // but not the check.
    if (!acciaio_ && (Tag == 1 || Tag == 2)) {
        MaterialeSezione& m = Tag == 1 ? v.MaterialeSez1 : v.MaterialeSez2;
        m.Nome = Nome;
        m.Resistenza = Valori[0];
        m.LimiteRare = Valori[1];
        m.LimiteQuasiPerm = Valori[2];
        m.Ecm = Valori[3];
        m.Fctm = Valori[4];
        m.EpsMin = Valori[5];
        m.EpsMax = Valori[6];
        // The concrete law is stored under every procedure, unlike the steel one, which is saved
        // only under procedure 1 because FormShow rebuilds it otherwise.
        ScriviLeggeLavoro(Legge, Tag == 1 ? v.LegameSez1 : v.LegameSez2);
    } else if (acciaio_ && (Tag == 1 || Tag == 2)) {
        MaterialeArmature& m = Tag == 1 ? v.MaterialeArmatureA : v.MaterialeArmatureB;
        m.Nome = Nome;
        m.Fyk = Valori[0];
        m.LimiteRare = Valori[1];
        m.Es = Valori[2];
        m.EpsMin = Valori[3];
        m.EpsMax = Valori[4];
        if (v.ProceduraSLU == 1) ScriviLeggeLavoro(Legge, Tag == 1 ? v.LegameArmatureA : v.LegameArmatureB);
    }
    // 6.
    suite::Condivisi().EsitoOK = true;
    // accept() emits its signals at once, so EsitoOK has to be true before the call.
    accept();
}

}  // namespace dorvan
