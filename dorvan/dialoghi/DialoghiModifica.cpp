/*
 * Runs three modeless tools that move, duplicate, mirror or rotate the elements selected in the
 * input drawing. Every showing goes through DialogoVerifica::showEvent to the dialog's FormShow,
 * which turns the drawing's edit mode into the picking mode of that operation. Ok reads the edits,
 * hands the work on DatiVerifica to the core functions and closes. The main window is reached
 * through the hooks in AgganciModifica, each tested before it is called. Closing emits finished,
 * whose FormClose sets the mode back to 0, so what depends on the mode has to run before close().
 */
#include "dorvan/dialoghi/DialoghiModifica.h"
#include "dorvan/dialoghi/ControlliDialoghi.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dorvan/core/PreferenzeDORVAN.h"
#include "dorvan/core/ProgrammaDORVAN.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "foundation/GeneralProc.h"
#include "foundation/Unita.h"
#include "foundation/gui/GeneralProcInput.h"

namespace dorvan {

namespace {

using namespace dialoghi;

/// After a confirmed operation: the drawing, the tables, the output and the
/// unsaved state.
void DopoOperazione(AgganciModifica& a, int tabelle) {
    // Calling an empty std::function throws std::bad_function_call, so each hook is tested and a
    // host may leave some unset. tabelle is the mask returned by the core function, passed on as
    // it is.
    if (a.Ridisegna) a.Ridisegna();
    if (a.Riempi) a.Riempi(tabelle);
    if (a.AggiornaOutput) a.AggiornaOutput(true, true, true, true);
    if (a.SegnalaModifica) a.SegnalaModifica();
}

// Bound to finished by all three dialogs. Mode 0 comes first, so that the repaint already finds
// the picking over.
void Chiusura(AgganciModifica& a) {
    if (a.ImpostaModo) a.ImpostaModo(0);
    if (a.Ridisegna) a.Ridisegna();
}

// Without a hook the mode reads 0, which no FormShow accepts, so the dialog opens without starting
// any picking.
int Modo(const AgganciModifica& a) { return a.Modo ? a.Modo() : 0; }
Selezione SelezioneDi(const AgganciModifica& a) { return a.SelezioneCorrente ? a.SelezioneCorrente() : Selezione{}; }

}  // namespace

// Both references are kept, not copied: the check data and the hooks must outlive the dialog, and
// hooks set after construction are still seen.
DialogoVerifica::DialogoVerifica(DatiVerifica& verifica, AgganciModifica& agganci, QWidget* parent,
                                 Qt::WindowFlags flag)
    : QDialog(parent, flag), verifica_(verifica), agganci_(agganci) {}

// FormShow runs here and not in a constructor, where the derived part would not exist yet. A
// dialog kept and reopened thus picks up the current mode and selection.
void DialogoVerifica::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

// With the main window at left 100 and 1000 wide, a dialog 300 wide goes to x = 100 + 1000 - 300 -
// 6 = 794, and 6 below the top. Without a main window it is not moved.
void PosizionaInAltoADestra(QWidget& dialogo, const QWidget* principale) {
    if (!principale) return;
    const QRect g = principale->geometry();
    dialogo.move(g.left() + g.width() - dialogo.width() - 6, g.top() + 6);
}

// ------------------------------------------------------------ move / duplicate

TfrmSpostaDuplica::TfrmSpostaDuplica(DatiVerifica& verifica, const PreferenzeDORVAN& preferenze,
                                     AgganciModifica& agganci, QWidget* parent)
    : DialogoVerifica(verifica, agganci, parent), preferenze_(preferenze) {
    setObjectName("frmSpostaDuplica");
    auto* colonna = new QVBoxLayout(this);
    RadioButton1 = new QRadioButton(this);
    RadioButton1->setObjectName("RadioButton1");
    // The dialog starts on the two points way. FormShow does not touch the choice, so a reopened
    // dialog keeps the last one used.
    RadioButton1->setChecked(true);
    colonna->addWidget(RadioButton1);
    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    auto* g1 = new QGridLayout(Panel1);
    Label1 = NuovaEtichetta("Label1", "X " + T("0156origine"), Panel1);
    Label2 = NuovaEtichetta("Label2", "Y " + T("0156origine"), Panel1);
    Label3 = NuovaEtichetta("Label3", "X " + T("0157destinazione"), Panel1);
    Label4 = NuovaEtichetta("Label4", "Y " + T("0157destinazione"), Panel1);
    Edit1 = NuovoEdit("Edit1", Panel1);
    Edit2 = NuovoEdit("Edit2", Panel1);
    Edit3 = NuovoEdit("Edit3", Panel1);
    Edit4 = NuovoEdit("Edit4", Panel1);
    RigheEtichettaEdit(*g1, {{Label1, Edit1}, {Label2, Edit2}, {Label3, Edit3}, {Label4, Edit4}});
    colonna->addWidget(Panel1);
    RadioButton2 = new QRadioButton(this);
    RadioButton2->setObjectName("RadioButton2");
    colonna->addWidget(RadioButton2);
    Panel2 = new QWidget(this);
    Panel2->setObjectName("Panel2");
    auto* g2 = new QGridLayout(Panel2);
    // Delta X and delta Y, as the Symbol font shows "DC" and "DU".
    Label5 = NuovaEtichetta("Label5", QStringLiteral("\u0394X"), Panel2);
    Label6 = NuovaEtichetta("Label6", QStringLiteral("\u0394Y"), Panel2);
    Edit5 = NuovoEdit("Edit5", Panel2);
    Edit6 = NuovoEdit("Edit6", Panel2);
    RigheEtichettaEdit(*g2, {{Label5, Edit5}, {Label6, Edit6}});
    colonna->addWidget(Panel2);
    // This call fills both pointers, so the connections on Button1 (Ok) and Button2 (Annulla) have
    // to come after it.
    PulsantiOkAnnulla(*this, *colonna, Button1, Button2);

    // textChanged fires for setText as well as for typing, so coordinates put into the edits by
    // code also refresh the displacement. Edit5 and Edit6 are left out: AggiornaDelta writes them
    // and they feed nothing back.
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4})
        connect(e, &QLineEdit::textChanged, this, &TfrmSpostaDuplica::Edit1Change);
    connect(RadioButton1, &QRadioButton::clicked, this, &TfrmSpostaDuplica::RadioButton1Click);
    connect(RadioButton2, &QRadioButton::clicked, this, &TfrmSpostaDuplica::RadioButton1Click);
    connect(Button1, &QPushButton::clicked, this, &TfrmSpostaDuplica::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TfrmSpostaDuplica::Button2Click);
    // close() on a visible dialog ends in reject(), which emits finished, so both buttons and the
    // window's own close button reach FormClose. The result code is therefore Rejected even after
    // Ok and cannot tell the two apart.
    connect(this, &QDialog::finished, this, &TfrmSpostaDuplica::FormClose);
    gestori_ = true;
}

// Tag must be set before the dialog is shown: it chooses the title and whether room for copies is
// needed. The rows are disabled first, so the early returns below leave them that way.
void TfrmSpostaDuplica::FormShow() {
    PosizionaInAltoADestra(*this, agganci_.Principale);
    setWindowTitle(" " + (Tag == 1 ? T("0158Sposta") : T("0159Duplica")));
    AbilitaSpostaDuplica(0, false);
    const int modo = Modo(agganci_);
    int nuovo = 0;
    int tipi = 0;
    // Each selection mode leads to the mode that picks the origin and to the lists that would
    // receive copies: 1 gives 2 and section 1, 23 gives 58 and all four lists. The bar modes 4 and
    // 42 share 5 and differ only in the list.
    switch (modo) {
        case 1: nuovo = 2; tipi = TabellaSez1; break;
        case 41: nuovo = 45; tipi = TabellaSez2; break;
        case 4: nuovo = 5; tipi = TabellaArmA; break;
        case 42: nuovo = 5; tipi = TabellaArmB; break;
        case 23: nuovo = 58; tipi = TabellaSez1 | TabellaSez2 | TabellaArmA | TabellaArmB; break;
        default: return;
    }
    // A move adds no elements, so room matters only to a duplicate. An empty message means that
    // the copies fit; otherwise the mode stays unchanged and no picking starts.
    if (Tag != 1) {
        const std::string messaggio = SpazioCopie(verifica_, SelezioneDi(agganci_), tipi);
        if (!messaggio.empty()) {
            Errore(messaggio);
            return;
        }
    }
    if (agganci_.ImpostaModo) agganci_.ImpostaModo(nuovo);
    AbilitaSpostaDuplica(nuovo, RadioButton1->isChecked());
}

// Picking goes through two modes, the second written as the first with a 2 at its end: 2 and 22, 5
// and 52, 45 and 452, 58 and 582. The first opens the origin, the second the destination: modo 22
// with punti true enables Edit3 and Edit4 but not Edit1 and Edit2. With punti false a mode above 0
// opens the displacement; modo 0 disables all the rows.
void TfrmSpostaDuplica::AbilitaSpostaDuplica(int modo, bool punti) {
    const bool origine = punti && (modo == 2 || modo == 5 || modo == 45 || modo == 58);
    const bool destinazione = punti && (modo == 22 || modo == 52 || modo == 452 || modo == 582);
    const bool delta = !punti && modo > 0;
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2), static_cast<QWidget*>(Edit1),
                       static_cast<QWidget*>(Edit2)})
        w->setEnabled(origine);
    for (QWidget* w : {static_cast<QWidget*>(Label3), static_cast<QWidget*>(Label4), static_cast<QWidget*>(Edit3),
                       static_cast<QWidget*>(Edit4)})
        w->setEnabled(destinazione);
    for (QWidget* w : {static_cast<QWidget*>(Label5), static_cast<QWidget*>(Label6), static_cast<QWidget*>(Edit5),
                       static_cast<QWidget*>(Edit6)})
        w->setEnabled(delta);
}

// While the points are in use this is display only: Button1Click subtracts the four coordinates
// itself, so the rounding does not enter the move. The two edits count once RadioButton2 is
// chosen.
void TfrmSpostaDuplica::AggiornaDelta(double dx, double dy) {
    const int decimali = preferenze_.DecimaliLunghezze;
    Edit5->setText(QString::fromStdString(suite::FormatoFisso(dx, 15, decimali)));
    Edit6->setText(QString::fromStdString(suite::FormatoFisso(dy, 15, decimali)));
}

void TfrmSpostaDuplica::Edit1Change() {
    if (!gestori_) return;
    // A text that does not read counts as 0, silently: a message at every
    // keystroke of a number being typed ("-", "1e") would stop the typing.
    std::array<double, 4> v{};
    std::array<QLineEdit*, 4> e{Edit1, Edit2, Edit3, Edit4};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto numero = suite::ConvertiRealeSistema(suite::NormalizzaNumero(e[i]->text().toStdString()));
        v[i] = numero ? *numero : 0;
    }
    const int modo = Modo(agganci_);
    // The difference means something only once a destination is being picked, hence the four
    // destination modes. Origin (10, 20) and destination (35, 15) give 25 and -5.
    if (modo == 22 || modo == 52 || modo == 452 || modo == 582) AggiornaDelta(v[2] - v[0], v[3] - v[1]);
}

// The mode is asked afresh, since it may have gone from origin to destination after FormShow.
void TfrmSpostaDuplica::RadioButton1Click() { AbilitaSpostaDuplica(Modo(agganci_), RadioButton1->isChecked()); }

// With the points chosen the displacement is destination minus origin; otherwise it is read
// directly. When LeggiEdit fails nothing has been changed yet, and the dialog stays open for a
// correction.
void TfrmSpostaDuplica::Button1Click() {
    double dx = 0, dy = 0;
    if (RadioButton1->isChecked()) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (!LeggiEdit({{Edit1, &x1}, {Edit2, &y1}, {Edit3, &x2}, {Edit4, &y2}})) return;
        dx = x2 - x1;
        dy = y2 - y1;
    } else if (!LeggiEdit({{Edit5, &dx}, {Edit6, &dy}})) {
        return;
    }
    const Selezione s = SelezioneDi(agganci_);
    // The room was checked when the dialog opened; the selection cannot grow
    // while it is open, but the check costs nothing and keeps the lists whole.
    if (Tag != 1) {
        // FormShow checked the lists of the mode it opened in; that mode has since been replaced
        // by a picking one, so all four lists are passed here.
        const std::string messaggio =
            SpazioCopie(verifica_, s, TabellaSez1 | TabellaSez2 | TabellaArmA | TabellaArmB);
        if (!messaggio.empty()) {
            Errore(messaggio);
            return;
        }
    }
    // The returned mask tells which tables to refill. The refresh comes before close(), whose
    // FormClose resets the mode and repaints once more.
    const int tabelle = Tag == 1 ? SpostaSelezione(verifica_, s, dx, dy) : DuplicaSelezione(verifica_, s, dx, dy);
    DopoOperazione(agganci_, tabelle);
    close();
}

void TfrmSpostaDuplica::Button2Click() { close(); }

void TfrmSpostaDuplica::FormClose() { Chiusura(agganci_); }

// ------------------------------------------------------------------ mirror

TfrmSpecchia::TfrmSpecchia(DatiVerifica& verifica, BufferEdit& buffer, AgganciModifica& agganci, QWidget* parent)
    : DialogoVerifica(verifica, agganci, parent), buffer_(buffer) {
    setObjectName("frmSpecchia");
    setWindowTitle(T("0147Specchia"));
    auto* colonna = new QVBoxLayout(this);
    GroupBox1 = new QGroupBox(T("0148 asse di simmetria "), this);
    GroupBox1->setObjectName("GroupBox1");
    auto* g = new QGridLayout(GroupBox1);
    Label1 = NuovaEtichetta("Label1", T("0149Punto 1"), GroupBox1);
    Label4 = NuovaEtichetta("Label4", T("0150Punto 2"), GroupBox1);
    Edit1 = NuovoEdit("Edit1", GroupBox1);
    Edit2 = NuovoEdit("Edit2", GroupBox1);
    Edit3 = NuovoEdit("Edit3", GroupBox1);
    Edit4 = NuovoEdit("Edit4", GroupBox1);
    g->addWidget(Label1, 0, 0, 1, 4);
    g->addWidget(new QLabel("X", GroupBox1), 1, 0);
    g->addWidget(Edit1, 1, 1);
    g->addWidget(new QLabel("Y", GroupBox1), 1, 2);
    g->addWidget(Edit2, 1, 3);
    g->addWidget(Label4, 2, 0, 1, 4);
    g->addWidget(new QLabel("X", GroupBox1), 3, 0);
    g->addWidget(Edit3, 3, 1);
    g->addWidget(new QLabel("Y", GroupBox1), 3, 2);
    g->addWidget(Edit4, 3, 3);
    // The axis edits hold numbers from the start. FormShow does not reset them, so a reopened
    // dialog shows the last axis.
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4}) e->setText("0");
    colonna->addWidget(GroupBox1);
    CheckBox1 = new QCheckBox(T("0151Cancella originali"), this);
    CheckBox1->setObjectName("CheckBox1");
    colonna->addWidget(CheckBox1);
    PulsantiOkAnnulla(*this, *colonna, Button1, Button2);
    connect(CheckBox1, &QCheckBox::clicked, this, &TfrmSpecchia::CheckBox1Click);
    connect(Button1, &QPushButton::clicked, this, &TfrmSpecchia::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TfrmSpecchia::Button2Click);
    connect(this, &QDialog::finished, this, &TfrmSpecchia::FormClose);
}

// Everything is enabled first because an earlier showing may have ended in the branch that
// disables these same controls. Only modes 1 and 4 start a mirror; in the others the dialog opens
// and the mode stays as it is.
void TfrmSpecchia::FormShow() {
    PosizionaInAltoADestra(*this, agganci_.Principale);
    const std::array<QWidget*, 8> controlli{Label1, Label4, Edit1, Edit2, Edit3, Edit4, CheckBox1, Button1};
    for (QWidget* w : controlli) w->setEnabled(true);
    const int modo = Modo(agganci_);
    if (modo != 1 && modo != 4) return;
    const Selezione s = SelezioneDi(agganci_);
    std::string messaggio;
    if (modo == 1) {
        messaggio = SpazioCopie(verifica_, s, TabellaSez1);
        // Section 1 is named only when there is a section 2.
        if (!messaggio.empty() && verifica_.NVerticiSez2 == 0) messaggio.resize(messaggio.size() - 2);
    } else {
        messaggio = SpazioCopie(verifica_, s, TabellaArmA);
        if (!messaggio.empty() && verifica_.NArmatureB > 0) messaggio += suite::TestoNumerato("0154tipo 1");
    }
    if (!messaggio.empty()) {
        Errore(messaggio);
        // Annulla is not among these controls, so the dialog can still be closed with its own
        // button.
        for (QWidget* w : controlli) w->setEnabled(false);
        return;
    }
    if (agganci_.ImpostaModo) agganci_.ImpostaModo(modo + 30);
    // Built once from the selection at opening and used by all the later calls, so it must be
    // ready before the buffer is prepared. The last argument is 1 for vertices and 2 for bars.
    specchio_ = PreparaSpecchio(verifica_, s, modo == 1 ? 1 : 2);
    PreparaBufferSpecchio();
    SpecchiaSelezione(0, 0, 0, 0);
}

// The dorvan:: prefix is needed: inside the class the plain name finds this member, which hides
// the free function. The check box state is an input of the buffer, so CheckBox1Click has to
// prepare it again.
void TfrmSpecchia::PreparaBufferSpecchio() {
    dorvan::PreparaBufferSpecchio(verifica_, specchio_, buffer_, CheckBox1->isChecked());
}

void TfrmSpecchia::SpecchiaSelezione(double x1, double y1, double x2, double y2) {
    dorvan::SpecchiaSelezione(verifica_, specchio_, buffer_, x1, y1, x2, y2);
}

void TfrmSpecchia::CheckBox1Click() { PreparaBufferSpecchio(); }

// The buffer is computed again from the typed axis before ApplicaSpecchio takes it, so the copies
// follow the edits and not an earlier preview. FormShow leaves the mode at 31 or 34; the copies
// are applied once it has become 310 or 340, and it also chooses the table to refill.
void TfrmSpecchia::Button1Click() {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!LeggiEdit({{Edit1, &x1}, {Edit2, &y1}, {Edit3, &x2}, {Edit4, &y2}})) return;
    SpecchiaSelezione(x1, y1, x2, y2);
    const int modo = Modo(agganci_);
    if (modo == 310 || modo == 340) {
        ApplicaSpecchio(verifica_, specchio_, buffer_, CheckBox1->isChecked());
        if (agganci_.Riempi) agganci_.Riempi(modo == 310 ? TabellaSez1 : TabellaArmA);
    }
    if (agganci_.SegnalaModifica) agganci_.SegnalaModifica();
    close();
    // Runs after close(), so the output is updated with the mode already back to 0. The repaint
    // comes from FormClose, as DopoOperazione is not used here.
    if (agganci_.AggiornaOutput) agganci_.AggiornaOutput(true, true, true, true);
}

void TfrmSpecchia::Button2Click() { close(); }

void TfrmSpecchia::FormClose() { Chiusura(agganci_); }

// ------------------------------------------------------------------ rotate

TfrmRuota::TfrmRuota(DatiVerifica& verifica, AgganciModifica& agganci, QWidget* parent)
    : DialogoVerifica(verifica, agganci, parent) {
    setObjectName("frmRuota");
    setWindowTitle(T("0144Ruota nodi"));
    auto* colonna = new QVBoxLayout(this);
    auto* centro = new QGroupBox(T("0145Centro di rotazione"), this);
    auto* g = new QGridLayout(centro);
    Edit1 = NuovoEdit("Edit1", centro);
    Edit2 = NuovoEdit("Edit2", centro);
    // X and Y, as the Symbol font shows "C" and "U".
    g->addWidget(new QLabel(QStringLiteral("\u03A7"), centro), 0, 0);
    g->addWidget(Edit1, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("\u03A5"), centro), 0, 2);
    g->addWidget(Edit2, 0, 3);
    colonna->addWidget(centro);
    auto* riga = new QHBoxLayout;
    riga->addWidget(new QLabel(T("0146angolo (+ orario / - antiorario)"), this));
    Edit3 = NuovoEdit("Edit3", this);
    riga->addWidget(Edit3);
    colonna->addLayout(riga);
    for (QLineEdit* e : {Edit1, Edit2, Edit3}) e->setText("0");
    PulsantiOkAnnulla(*this, *colonna, Button1, Button2);
    connect(Button1, &QPushButton::clicked, this, &TfrmRuota::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TfrmRuota::Button2Click);
    connect(this, &QDialog::finished, this, &TfrmRuota::FormClose);
}

// Unlike the move, the rotation has a separate mode for each kind of selection: 4 gives 55 and 42
// gives 56. A mode not listed is left as it is.
void TfrmRuota::FormShow() {
    PosizionaInAltoADestra(*this, agganci_.Principale);
    int nuovo = 0;
    switch (Modo(agganci_)) {
        case 1: nuovo = 53; break;
        case 41: nuovo = 54; break;
        case 4: nuovo = 55; break;
        case 42: nuovo = 56; break;
        case 23: nuovo = 57; break;
        default: return;
    }
    if (agganci_.ImpostaModo) agganci_.ImpostaModo(nuovo);
}

void TfrmRuota::Button1Click() {
    double xc = 0, yc = 0, angolo = 0;
    if (!LeggiEdit({{Edit1, &xc}, {Edit2, &yc}, {Edit3, &angolo}})) return;
    // The current angle unit per radian, without leaving the shared factors inverted.
    suite::ImpostaUnitaCorrenti();
    // The factor counts the current units in one radian, so the typed angle is divided by it. The
    // sign is turned because the caption takes clockwise as positive. In degrees the factor is
    // about 57.296, and 90 gives about -1.571. A factor of 0 is replaced by 1, which avoids the
    // division by zero and takes the angle as radians.
    const double fattore = suite::Impostazioni().FattoriUnita[suite::Angolo];
    const double theta = -angolo / (fattore != 0 ? fattore : 1);
    const int tabelle = RuotaSelezione(verifica_, SelezioneDi(agganci_), xc, yc, theta);
    DopoOperazione(agganci_, tabelle);
    close();
}

void TfrmRuota::Button2Click() { close(); }

void TfrmRuota::FormClose() { Chiusura(agganci_); }

}  // namespace dorvan
