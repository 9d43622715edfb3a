#include "kolv/dialogs/Tempi.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kolv {

TfrmTempi::TfrmTempi(ProgrammaKOLV& programma, QWidget* parent) : DialogoKOLV(programma, parent) {
    setWindowTitle(" " + Testo("0764Tempi di costruzione"));
    const char* etichette[5] = {"0204Sollevamento", "0205Trasporto", "0765Getto soletta", "0766Maturazione soletta",
                                "0767Carichi permanenti"};
    QLineEdit** edit[5] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit7};
    for (int i = 0; i < 5; ++i) {
        const int y = 12 + 28 * i;
        (new QLabel(Testo(etichette[i]), this))->setGeometry(12, y + 2, 150, 18);
        *edit[i] = new QLineEdit(this);
        (*edit[i])->setGeometry(166, y, 70, 21);
        (new QLabel(Testo("0768[giorni]"), this))->setGeometry(242, y + 2, 60, 18);
    }
    Button1->setGeometry(70, 160, 80, 25);
    Button2->setGeometry(156, 160, 80, 25);
    setFixedSize(306, 194);
}

void TfrmTempi::FormShow() {
    const auto& t = programma_.progetto.TempiCostruzione;
    const auto e = Edit();
    for (std::size_t i = 0; i < 5; ++i) e[i]->setText(QString::number(t[i + 1]));
}

void TfrmTempi::Button1Click() {
    std::array<int, 5> v{};
    const auto e = Edit();
    for (std::size_t i = 0; i < 5; ++i)
        if (!LeggiEditIntero(*e[i], v[i])) return;
    for (std::size_t i = 0; i < 5; ++i) programma_.progetto.TempiCostruzione[i + 1] = v[i];
    Conferma();
}

}  // namespace kolv
