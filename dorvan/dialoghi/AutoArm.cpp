/*
 * Runs the automatic bars dialog, from building its controls to writing the bars into the check.
 * The constructor places four groups of edits, FormShow fills them from the request stored in the
 * check, and the layout buttons choose which groups are seen and which drawing mode is set. Ok
 * validates the chosen layout, merges the changed edits into a copy of the request, has it
 * checked, and only then stores it and generates the bars. The shared EsitoOK flag carries the
 * outcome to FormClose: FormShow clears it, Ok sets it before closing, and the tables are
 * refreshed only if it is set.
 */
#include "dorvan/dialoghi/AutoArm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include <cmath>
#include <optional>

#include "dorvan/core/PreferenzeDORVAN.h"
#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "foundation/Unita.h"
#include "foundation/gui/GeneralProcLayout.h"
#include "foundation/gui/TestoQt.h"

namespace dorvan {

namespace {

using suite::T;

constexpr int LarghezzaGruppo = 310;
constexpr int XEtichetta = 12, XEdit = 250;

/// Whether the value of an edit may be negative (coordinates and the angle).
bool PuoEssereNegativo(int e) { return e == 9 || e == 10 || e == 13 || e == 18 || e == 19; }

/// The edit's number; an empty edit is not one.
std::optional<double> Numero(const QLineEdit& e) { return suite::ConvertiRealeSistema(e.text().toStdString()); }

}  // namespace

TfrmAutoArm::TfrmAutoArm(DatiVerifica& verifica, PreferenzeDORVAN& preferenze, AgganciModifica& agganci,
                         QWidget* parent)
    : DialogoVerifica(verifica, agganci, parent), preferenze_(preferenze) {
    setObjectName("frmAutoArm");
    setWindowTitle(T("0181Generazione automatica armature"));
    const char* titoli[] = {"", "0183Armatura superiore", "0184Armatura inferiore",
                            "0185Armatura a maglia rettangolare", "0186Armatura circolare"};
    for (int g = 1; g <= 4; ++g) {
        GroupBox[g] = new QGroupBox(T(titoli[g]), this);
        GroupBox[g]->setObjectName(QString("GroupBox%1").arg(g));
    }
    const QString area = T("0188Area armatura"), nBarre = T("0189n. barre"), diametro = T("0190diametro");
    const QString diametroBarre = T("0195Diametro barre");
    const QString testi[20] = {"",
                               T("0187Distanza centro barre - lembo sup."), area, nBarre, diametro,
                               T("0191Distanza centro barre - lembo inf."), area, nBarre, diametro,
                               T("0193X punto di inserimento"), T("0194Y punto di inserimento"),
                               T("0062Passo") + " X'", T("0062Passo") + " Y'", T("0013Angolo") + " X-X'",
                               diametroBarre,
                               T("0196Numero barre"), T("0197Raggio"), diametroBarre,
                               "X " + T("0198centro"), "Y " + T("0198centro")};
    // Edits 1 to 4 go to group 1, 5 to 8 to group 2, 9 to 14 to group 3 and the rest to group 4.
    // The ranges checked in Button1Click follow the same split.
    auto gruppoDi = [](int e) { return e <= 4 ? 1 : e <= 8 ? 2 : e <= 14 ? 3 : 4; };
    for (int e = 1; e <= 19; ++e) {
        QGroupBox* g = GroupBox[gruppoDi(e)];
        L[e] = new QLabel(g);
        E[e] = new QLineEdit(g);
        E[e]->setObjectName(QString("E%1").arg(e));
        E[e]->resize(50, 21);
        // The plain text is kept as a property because the label finally shows it padded with
        // dots, which disponi works out from the font.
        L[e]->setProperty("testo", testi[e]);
    }
    // The hidden count and diameter of the top and bottom bars keep their values.
    for (int e : {3, 4, 7, 8}) {
        E[e]->hide();
        L[e]->hide();
    }
    SpinEdit2 = new QSpinBox(GroupBox[3]);
    SpinEdit3 = new QSpinBox(GroupBox[3]);
    for (QSpinBox* s : {SpinEdit2, SpinEdit3}) {
        s->setRange(1, MaxArmature);
        s->resize(50, 21);
    }
    SpinEdit2->setObjectName("SpinEdit2");
    SpinEdit3->setObjectName("SpinEdit3");
    auto* lx = new QLabel(GroupBox[3]);
    auto* ly = new QLabel(GroupBox[3]);
    lx->setProperty("testo", T("0192N. barre in") + " X'");
    ly->setProperty("testo", T("0192N. barre in") + " Y'");
    CheckBox1 = new QCheckBox(T("0199Inserire barre centrali"), GroupBox[3]);
    CheckBox1->setObjectName("CheckBox1");

    // Rows: labels at x 12 (y 34 + 25 per row), edits at x 250 (y 30 + 25 per row).
    auto disponi = [&](QGroupBox* g, const std::vector<std::pair<QLabel*, QWidget*>>& righe) {
        // Counts only the rows shown. The form is not visible yet, so isHidden is true just for
        // controls hidden explicitly, and the rows of E3, E4, E7 and E8 take no space.
        int r = 0;
        for (const auto& [l, w] : righe) {
            if (l && !l->isHidden() && !(w && w->isHidden())) {
                l->move(XEtichetta, 34 + 25 * r - 4);
                l->setText(suite::RiempiPuntini(l->property("testo").toString(), XEdit - XEtichetta - 4,
                                                l->fontMetrics()));
            }
            if (w && w->isHidden()) continue;
            // A row without a label, such as the central bars check box, starts at the label
            // column.
            if (w) w->move(l ? XEdit : XEtichetta, 30 + 25 * r);
            ++r;
        }
        g->resize(LarghezzaGruppo, 30 + 25 * r + 8);
    };
    disponi(GroupBox[1], {{L[1], E[1]}, {L[2], E[2]}, {L[3], E[3]}, {L[4], E[4]}});
    disponi(GroupBox[2], {{L[5], E[5]}, {L[6], E[6]}, {L[7], E[7]}, {L[8], E[8]}});
    disponi(GroupBox[3], {{lx, SpinEdit2}, {ly, SpinEdit3}, {L[9], E[9]}, {L[10], E[10]}, {L[11], E[11]},
                          {L[12], E[12]}, {L[13], E[13]}, {L[14], E[14]}, {nullptr, CheckBox1}});
    disponi(GroupBox[4], {{L[15], E[15]}, {L[16], E[16]}, {L[17], E[17]}, {L[18], E[18]}, {L[19], E[19]}});
    GroupBox[1]->move(4, 6 + 30);
    GroupBox[2]->move(4, GroupBox[1]->geometry().bottom() + 1 + 6);
    // Groups 3 and 4 take the same place as group 1, so SpeedButton1Click must hide the groups of
    // the other layouts.
    GroupBox[3]->move(4, 6 + 30);
    GroupBox[4]->move(4, 6 + 30);

    // The layout buttons, one group, the first down.
    auto* gruppo = new QButtonGroup(this);
    const char* simboli[] = {"", "=", "#", "O"};
    for (int t = 1; t <= 3; ++t) {
        SpeedButton[t] = new QToolButton(this);
        SpeedButton[t]->setObjectName(QString("SpeedButton%1").arg(t));
        SpeedButton[t]->setCheckable(true);
        SpeedButton[t]->setText(simboli[t]);
        SpeedButton[t]->setGeometry(4 + 30 * (t - 1), 4, 28, 26);
        // The button's id is the layout number, which idClicked hands to SpeedButton1Click. The
        // signal comes from user clicks only, not from setChecked, so FormShow calls the handler
        // itself.
        gruppo->addButton(SpeedButton[t], t);
    }
    SpeedButton[1]->setChecked(true);
    connect(gruppo, &QButtonGroup::idClicked, this, &TfrmAutoArm::SpeedButton1Click);

    // The controls below start under the tallest layout. Groups 1 and 2 have two shown rows each,
    // height 88, so group 2 ends at 217 and counts 187; the mesh has nine rows, 30 + 225 + 8 =
    // 263, and the circle five, 163. This gives y = 36 + 263 + 6 = 305.
    int y = 36 + std::max({GroupBox[2]->geometry().bottom() - 30, GroupBox[3]->height(), GroupBox[4]->height()}) + 6;
    Label1 = new QLabel(this);
    Label1->setText(T("0386Inserire armature a partire da n."));
    Label1->move(XEtichetta, y + 4);
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setObjectName("SpinEdit1");
    SpinEdit1->setRange(1, MaxArmature);
    SpinEdit1->setGeometry(XEdit + 4, y, 60, 21);
    RadioButton1 = new QRadioButton(this);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton2 = new QRadioButton(this);
    RadioButton2->setObjectName("RadioButton2");
    RadioButton1->setChecked(true);
    RadioButton1->move(XEtichetta, y + 26);
    RadioButton2->move(XEtichetta, y + 48);
    connect(RadioButton1, &QRadioButton::clicked, this, &TfrmAutoArm::RadioButton1Click);
    connect(RadioButton2, &QRadioButton::clicked, this, &TfrmAutoArm::RadioButton2Click);
    CheckBox2 = new QCheckBox(T("0182Salva come default"), this);
    CheckBox2->setObjectName("CheckBox2");
    Button1 = new QPushButton(T("0011Ok"), this);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);
    Button2 = new QPushButton(T("0012Annulla"), this);
    Button2->setObjectName("Button2");
    connect(Button1, &QPushButton::clicked, this, &TfrmAutoArm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TfrmAutoArm::Button2Click);
    // QDialog emits finished when it is closed from the title bar or with Escape too, so FormClose
    // restores the drawing mode in those cases as well.
    connect(this, &QDialog::finished, this, &TfrmAutoArm::FormClose);
    resize(LarghezzaGruppo + 8, y + 120);
    // The controls stand where the groups put them: a narrower form would cut
    // them off (its height follows the rows shown, in FormShow).
    setFixedWidth(LarghezzaGruppo + 8);
}

int TfrmAutoArm::Schema() const {
    for (int t = 1; t <= 3; ++t)
        if (SpeedButton[t]->isChecked()) return t;
    return 1;
}

void TfrmAutoArm::FormShow() {
    RadioButton1->setText(T("0377 armature") + T("0378 A ") + " " + QString::fromStdString(verifica_.MaterialeArmatureA.Nome));
    RadioButton2->setText(T("0319 armature B ") + " " + QString::fromStdString(verifica_.MaterialeArmatureB.Nome));
    RadioButton1->adjustSize();
    RadioButton2->adjustSize();
    // The bottom row under the radio buttons, or under the start number.
    const bool tipoB = verifica_.AbilitaArmatureB;
    RadioButton1->setVisible(tipoB);
    RadioButton2->setVisible(tipoB);
    // The added 1 is there because QRect::bottom is the last row inside the rectangle, not the
    // first one below it.
    const int sotto = (tipoB ? RadioButton2->geometry().bottom() : SpinEdit1->geometry().bottom()) + 1 + 8;
    CheckBox2->adjustSize();
    CheckBox2->move(width() - CheckBox2->width() - 4, sotto);
    // The gap is an eighth of a button's width, 9 for a width of 75. The two buttons are then
    // centred in the space left of the check box, but not closer than 4 to the edge.
    const int g = static_cast<int>(std::nearbyint(Button1->width() / 8.0));
    const int x = static_cast<int>(std::nearbyint((CheckBox2->x() - (Button1->width() + Button2->width() + g)) / 2.0));
    Button1->move(std::max(x, 4), sotto);
    Button2->move(Button1->x() + Button1->width() + g, sotto);
    setFixedHeight(Button1->geometry().bottom() + 1 + 8);

    // The next free place of the chosen type: no gap can be left before the new bars.
    const int conteggio = RadioButton1->isChecked() ? verifica_.NArmatureA : verifica_.NArmatureB;
    // The maximum is set before the value, which would otherwise be cut to the old limit. With 7
    // bars both become 8; with a full table the value is cut to MaxArmature.
    SpinEdit1->setMaximum(std::min(conteggio + 1, MaxArmature));
    SpinEdit1->setValue(conteggio + 1);

    const ArmaturaAutomatica& p = verifica_.ParametriArmaturaAutomatica;
    auto reale = [](double x) { return QString::fromStdString(suite::FormatoGenerale(x)); };
    const std::array<QString, 20> valori{"",
                                         reale(p.DistanzaSup), reale(p.AreaSup), QString::number(p.NBarreSup),
                                         reale(p.DiametroSup),
                                         reale(p.DistanzaInf), reale(p.AreaInf), QString::number(p.NBarreInf),
                                         reale(p.DiametroInf),
                                         reale(p.XMaglia), reale(p.YMaglia), reale(p.PassoMagliaX),
                                         reale(p.PassoMagliaY), reale(p.AngoloMaglia), reale(p.DiametroMaglia),
                                         QString::number(p.NBarreCerchio), reale(p.RaggioCerchio),
                                         reale(p.DiametroCerchio), reale(p.XCentroCerchio), reale(p.YCentroCerchio)};
    for (int e = 1; e <= 19; ++e) {
        E[e]->setText(valori[e]);
        // Button1Click reads an edit only if it is marked modified, so an untouched one keeps its
        // stored value whatever rounding the text has. Since setText clears the mark, code that
        // fills an edit for the user must set it again.
        E[e]->setModified(false);
    }
    // A stored count outside the range is shown at the nearest limit, and Ok stores what is shown:
    // 0 becomes 1.
    SpinEdit2->setValue(std::clamp(p.NBarreMagliaX, 1, MaxArmature));
    SpinEdit3->setValue(std::clamp(p.NBarreMagliaY, 1, MaxArmature));
    CheckBox1->setChecked(p.BarreCentrali);
    suite::ImpostaUnitaCorrenti();
    SpeedButton1Click(Schema());
    // Cleared on each showing, so that closing without Ok does not refresh the tables because of
    // an earlier success.
    suite::Condivisi().EsitoOK = false;
}

// Any tag other than 1 and 2 selects the circle. All groups are hidden first because the layouts
// overlap; the first edit of the chosen one takes the focus if the form is visible.
void TfrmAutoArm::SpeedButton1Click(int tag) {
    for (int g = 1; g <= 4; ++g) GroupBox[g]->hide();
    int modo = 112;
    QLineEdit* fuoco = E[1];
    if (tag == 1) {
        GroupBox[1]->show();
        GroupBox[2]->show();
    } else if (tag == 2) {
        GroupBox[3]->show();
        fuoco = E[9];
        modo = 12;
    } else {
        GroupBox[4]->show();
        fuoco = E[15];
        modo = 13;
    }
    if (isVisible()) fuoco->setFocus();
    if (agganci_.ImpostaModo) agganci_.ImpostaModo(modo);
}

// Moves the start number to the first free place of type A, replacing what was typed. Going from
// 12 bars to a type with 3, limit and value drop from 13 to 4.
void TfrmAutoArm::RadioButton1Click() {
    SpinEdit1->setMaximum(std::min(verifica_.NArmatureA + 1, MaxArmature));
    SpinEdit1->setValue(verifica_.NArmatureA + 1);
}

void TfrmAutoArm::RadioButton2Click() {
    SpinEdit1->setMaximum(std::min(verifica_.NArmatureB + 1, MaxArmature));
    SpinEdit1->setValue(verifica_.NArmatureB + 1);
}

// Stops at the first bad edit and leaves errato alone when all pass. An empty edit fails; -5 fails
// in E2 but passes in E9, which is a coordinate.
bool TfrmAutoArm::ControllaEdit(int primo, int ultimo, int& errato) const {
    for (int e = primo; e <= ultimo; ++e) {
        const auto x = Numero(*E[e]);
        if (!x || (*x < 0 && !PuoEssereNegativo(e))) {
            errato = e;
            return false;
        }
    }
    return true;
}

// Without a widget to blame, the focus goes to the start number.
void TfrmAutoArm::Errore(int codice, QWidget* fuoco) {
    suite::Bip();
    std::string testo;
    switch (codice) {
        case 1: testo = suite::TestoNumerato("0063Input non valido"); break;
        case 2: testo = suite::TestoNumerato("0201Copriferri non compatibili con altezza sezione"); break;
        default:
            testo = suite::TestoNumerato("0202Numero eccessivo di armature") + "\r" + " (" + " max=" + "1000" + " )";
            break;
    }
    suite::MostraErrore(testo);
    (fuoco ? fuoco : SpinEdit1)->setFocus();
}

void TfrmAutoArm::Button1Click() {
    const int schema = Schema();
    // Indexed by layout, with slot 0 unused. Only the edits of the chosen layout can block Ok; in
    // the others, a text that is not a number leaves the stored value.
    static constexpr std::array<std::pair<int, int>, 4> campi{{{0, 0}, {1, 8}, {9, 14}, {15, 19}}};
    int errato = 0;
    if (!ControllaEdit(campi[schema].first, campi[schema].second, errato)) {
        Errore(1, E[errato]);
        return;
    }
    // The request from the check's values and what the user changed.
    ArmaturaAutomatica p = verifica_.ParametriArmaturaAutomatica;
    auto reale = [this](int e, double& voce) {
        if (E[e]->isModified()) voce = Numero(*E[e]).value_or(voce);
    };
    auto intero = [this](int e, int& voce) {
        if (!E[e]->isModified()) return;
        const double x = Numero(*E[e]).value_or(voce);
        // The limit keeps the cast within int, and a NaN fails it too, leaving the stored count.
        // Rounding is to the nearest integer: 4.6 gives 5.
        voce = std::fabs(x) < 1e9 ? static_cast<int>(std::nearbyint(x)) : voce;
    };
    reale(1, p.DistanzaSup);
    reale(2, p.AreaSup);
    intero(3, p.NBarreSup);
    reale(4, p.DiametroSup);
    reale(5, p.DistanzaInf);
    reale(6, p.AreaInf);
    intero(7, p.NBarreInf);
    reale(8, p.DiametroInf);
    reale(9, p.XMaglia);
    reale(10, p.YMaglia);
    reale(11, p.PassoMagliaX);
    reale(12, p.PassoMagliaY);
    reale(13, p.AngoloMaglia);
    reale(14, p.DiametroMaglia);
    intero(15, p.NBarreCerchio);
    reale(16, p.RaggioCerchio);
    reale(17, p.DiametroCerchio);
    reale(18, p.XCentroCerchio);
    reale(19, p.YCentroCerchio);
    p.NBarreMagliaX = SpinEdit2->value();
    p.NBarreMagliaY = SpinEdit3->value();
    p.BarreCentrali = CheckBox1->isChecked();

    // Untouched edits show the stored values, so the request is the stored
    // group with what the user changed.
    RichiestaAutoArm r;
    r.Schema = schema;
    r.Tipo = RadioButton1->isChecked() ? 1 : 2;
    r.Inizio = SpinEdit1->value();
    r.P = p;
    int campo = 0;
    const int codice = ControllaAutoArm(verifica_, r, campo);
    if (codice != 0) {
        // The check names the field at fault: 1 leads to the top bar distance, 3 to the number of
        // bars on the circle, anything else to the start number.
        Errore(codice, campo == 1 ? static_cast<QWidget*>(E[1]) : campo == 3 ? static_cast<QWidget*>(E[15]) : nullptr);
        return;
    }
    // Zero passes ControllaEdit, which refuses only negatives, so a circle without bars is stopped
    // here; a typed 0.4 has been rounded to 0 and is stopped too.
    if (schema == 3 && p.NBarreCerchio == 0) {
        Errore(1, E[15]);
        return;
    }
    // First write to the check: up to here p is a copy, and any error above leaves the stored
    // request and the bars unchanged.
    verifica_.ParametriArmaturaAutomatica = p;
    if (CheckBox2->isChecked()) preferenze_.ArmaturaAutomaticaDefault = p;
    const auto& f = suite::Impostazioni().FattoriUnita;
    GeneraAutoArm(verifica_, r, f[suite::Lunghezza], f[suite::Angolo]);
    if (agganci_.SegnalaModifica) agganci_.SegnalaModifica();
    // Must come before close, which leads to FormClose, where the flag is read.
    suite::Condivisi().EsitoOK = true;
    close();
}

void TfrmAutoArm::Button2Click() { close(); }

// Leaving the drawing mode and redrawing happen on any closing; refilling the table of the chosen
// type and updating the output need a successful Ok.
void TfrmAutoArm::FormClose() {
    if (agganci_.ImpostaModo) agganci_.ImpostaModo(0);
    if (agganci_.Ridisegna) agganci_.Ridisegna();
    if (!suite::Condivisi().EsitoOK) return;
    if (agganci_.Riempi) agganci_.Riempi(RadioButton1->isChecked() ? TabellaArmA : TabellaArmB);
    if (agganci_.AggiornaOutput) agganci_.AggiornaOutput(true, true, true, true);
}

}  // namespace dorvan
