/*
 * Edits the five parameters of the interface check as plain numbers. FormShow loads them from the
 * project, a choice in the surface list overwrites the first two fields with tabulated factors,
 * and Button1Click validates all five fields before storing them together. The chosen surface kind
 * itself is not stored, only the resulting numbers.
 */
#include "kolv/dialogs/DatiInterfaccia.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

#include "foundation/gui/GeneralProcInput.h"

namespace kolv {
namespace {

// One entry of the surface list: its text and the cohesion and friction factors it fills in. The
// position in the table is also the item index in ComboBox1.
struct Superficie {
    const char* testo;
    double coesione, attrito;
};
// Item 0 assigns nothing; the others give the factors of their surface kind.
constexpr Superficie Superfici[5] = {
    {"0235<assegna valori standard>", 0, 0},
    {"0236molto liscia - gettata contro cassero", 0.25, 0.5},
    {"0237liscia - superficie libera gettata e vibrata", 0.35, 0.6},
    {"0238scabra - graffiata h=3mm / passo=40mm", 0.45, 0.7},
    {"0239dentata - h>=5mm", 0.5, 0.9},
};

// Makes a label at a position relative to `parent`; the parent owns it, so callers may ignore the
// returned pointer.
QLabel* Etichetta(const char* testo, QWidget* parent, int x, int y, int w) {
    auto* l = new QLabel(Testo(testo), parent);
    l->setGeometry(x, y, w, 18);
    return l;
}

}  // namespace

// Lays out the dialog from two measures, its width and the left edge of the edits.
TfrmDatiInterfaccia::TfrmDatiInterfaccia(ProgrammaKOLV& programma, QWidget* parent) : DialogoKOLV(programma, parent) {
    setWindowTitle(" " + Testo("0226Verifica collegamento tra i getti"));
    const int larghezza = 440, xEdit = 340;
    Label5 = new QLabel(Testo("0227Verifica secondo") + " EN1991-1-1-6.2.5", this);
    QFont f = Label5->font();
    f.setPointSize(13);
    Label5->setFont(f);
    Label5->setStyleSheet("color: maroon");
    Label5->setAlignment(Qt::AlignHCenter);
    Label5->setGeometry(8, 8, larghezza - 16, 26);

    GroupBox1 = new QGroupBox(Testo("0228Parametri superficie getto 1"), this);
    GroupBox1->setGeometry(8, 40, larghezza - 16, 110);
    Etichetta("0229Tipo di superficie", GroupBox1, 8, 24, 120);
    ComboBox1 = new QComboBox(GroupBox1);
    ComboBox1->setGeometry(130, 20, larghezza - 16 - 138, 22);
    Etichetta("0230Fattore di coesione tra le superfici", GroupBox1, 8, 54, 300);
    Edit1 = new QLineEdit(GroupBox1);
    // Positions inside the group box count from its own left edge, which is at 8; subtracting 8
    // lines these edits up with those placed directly on the dialog.
    Edit1->setGeometry(xEdit - 8, 50, 80, 21);
    Etichetta("0231Coefficiente di attrito tra le superfici", GroupBox1, 8, 82, 300);
    Edit2 = new QLineEdit(GroupBox1);
    Edit2->setGeometry(xEdit - 8, 78, 80, 21);

    Etichetta("0232Compressione normale alle superfici", this, 16, 164, 310);
    Edit3 = new QLineEdit(this);
    Edit3->setGeometry(xEdit, 160, 80, 21);
    Etichetta("0233Larghezza superficie contatto / spess. tot. anime", this, 16, 192, 310);
    Edit4 = new QLineEdit(this);
    Edit4->setGeometry(xEdit, 188, 80, 21);
    Etichetta("0234Aliquota taglio/torsione di 1a fase", this, 16, 220, 310);
    Edit5 = new QLineEdit(this);
    Edit5->setGeometry(xEdit, 216, 80, 21);

    Button1->setGeometry(larghezza / 2 - 84, 252, 80, 25);
    Button2->setGeometry(larghezza / 2 + 4, 252, 80, 25);
    setFixedSize(larghezza, 285);
    // The activated signal comes only from a choice by the user, not from setCurrentIndex, so
    // FormShow can reset the list without overwriting the stored factors. It also comes when the
    // same item is chosen again, which restores its factors after manual changes.
    connect(ComboBox1, &QComboBox::activated, this, [this](int) { ComboBox1Click(); });
}

// Always starts the list at item 0, since the project holds no surface kind; the edits show the
// stored factors, whether they came from the table or were typed.
void TfrmDatiInterfaccia::FormShow() {
    ComboBox1->clear();
    for (const Superficie& s : Superfici) ComboBox1->addItem(Testo(s.testo));
    ComboBox1->setCurrentIndex(0);
    const DatiInterfaccia& d = programma_.progetto.DatiInterfacciaGetti;
    Edit1->setText(TestoReale(d.Cohesion));
    Edit2->setText(TestoReale(d.Friction));
    Edit3->setText(TestoReale(d.NormalCompression));
    Edit4->setText(TestoReale(d.WidthRatio));
    Edit5->setText(TestoReale(d.PhaseOneShare));
}

void TfrmDatiInterfaccia::ComboBox1Click() {
    const int i = ComboBox1->currentIndex();
    // Item 0 and an empty selection (-1) leave the edits alone. Item 3, for example, writes 0.45
    // and 0.7.
    if (i < 1 || i > 4) return;
    Edit1->setText(TestoReale(Superfici[i].coesione));
    Edit2->setText(TestoReale(Superfici[i].attrito));
}

void TfrmDatiInterfaccia::Button1Click() {
    std::array<double, 5> v{};
    // The order of the edits fixes the meaning of v[0]..v[4] in the assignments below; change both
    // together.
    QLineEdit* edit[5] = {Edit1, Edit2, Edit3, Edit4, Edit5};
    // The first field that fails ends the method with the project still unchanged, so the five
    // values are stored all or none.
    for (std::size_t i = 0; i < 5; ++i)
        if (!suite::LeggiRealeControllo(*edit[i], v[i])) return;
    DatiInterfaccia& d = programma_.progetto.DatiInterfacciaGetti;
    d.Cohesion = v[0];
    d.Friction = v[1];
    d.NormalCompression = v[2];
    d.WidthRatio = v[3];
    d.PhaseOneShare = v[4];
    Conferma();
}

}  // namespace kolv
