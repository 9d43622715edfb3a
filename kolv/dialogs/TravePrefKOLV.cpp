#include "kolv/dialogs/TravePrefKOLV.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "foundation/gui/GeneralProcInput.h"
#include "sections/ZurivovStato.h"

namespace kolv {

TfrmTravePrefKOLV::TfrmTravePrefKOLV(ProgrammaKOLV& programma, sections::SectionEditorState& editore,
                                     QWidget* parent)
    : DialogoKOLV(programma, parent), editore_(editore) {
    setWindowFlag(Qt::Tool);
    setWindowTitle(Testo("0769Genera trave prefabbricata"));
    Button3 = new QPushButton(Testo("0770Tipo trave") + "...", this);
    Button3->setGeometry(12, 12, 120, 26);
    Label1 = new QLabel(this);
    Label1->setGeometry(140, 14, 200, 22);
    Label4 = new QLabel(Testo("0773Lunghezza totale trave"), this);
    Label2 = new QLabel(Testo("0771Lunghezza ringrosso testata"), this);
    Label3 = new QLabel(Testo("0772Lunghezza zona di svasatura"), this);
    // Emptied once here; the user's lengths are kept between openings.
    Edit3 = new QLineEdit(this);
    Edit1 = new QLineEdit(this);
    Edit2 = new QLineEdit(this);
    QLabel* etichette[3] = {Label4, Label2, Label3};
    QLineEdit* edit[3] = {Edit3, Edit1, Edit2};
    for (int k = 0; k < 3; ++k) {
        etichette[k]->setGeometry(12, 50 + 30 * k, 220, 22);
        edit[k]->setGeometry(236, 50 + 30 * k, 100, 22);
    }
    Button1->setDefault(true);
    Button1->setGeometry(92, 148, 80, 26);
    Button2->setGeometry(180, 148, 80, 26);
    setFixedSize(350, 184);
    if (const QScreen* schermo = QGuiApplication::primaryScreen())
        move(schermo->geometry().center() - rect().center());
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
}

void TfrmTravePrefKOLV::FormShow() { Label1->setText(QString::fromStdString(editore_.SezioneAttiva.NomeSezione)); }

void TfrmTravePrefKOLV::Button3Click() {
    if (EditoreSezioni && EditoreSezioni(editore_))
        Label1->setText(QString::fromStdString(editore_.SezioneAttiva.NomeSezione));
}

void TfrmTravePrefKOLV::Button1Click() {
    LunghezzeGeneratore l;
    if (!suite::LeggiRealeControllo(*Edit3, l.L)) return;
    if (!suite::LeggiRealeControllo(*Edit1, l.a)) return;
    if (!suite::LeggiRealeControllo(*Edit2, l.t)) return;
    lunghezze_ = l;
    Conferma();
}

}  // namespace kolv
