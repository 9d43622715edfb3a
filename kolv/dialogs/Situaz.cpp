/*
 * Shows ten check boxes in an ultimate and a serviceability group and exchanges nine of them with
 * SituazioniAttive in the project. FormShow loads captions and ticks; Button1Click writes the
 * ticks back, so until then a change lives only in the widgets. Both go through the Casella table,
 * because the order of the flags differs from the numbering of the boxes.
 */
#include "kolv/dialogs/Situaz.h"

#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QPushButton>

namespace kolv {
namespace {

/// The check box of each flag of SituazioniAttive 0..8.
constexpr int Casella[9] = {1, 2, 6, 3, 4, 5, 8, 9, 10};

}  // namespace

TfrmSituaz::TfrmSituaz(ProgrammaKOLV& programma, QWidget* parent) : DialogoKOLV(programma, parent) {
    setWindowTitle(Testo("0702Attivazione Situazioni S.L."));
    for (int c = 1; c <= 10; ++c) {
        CheckBox[static_cast<std::size_t>(c)] = new QCheckBox(this);
        // The situations carry their caption on the left of the box.
        if (c <= 8) CheckBox[static_cast<std::size_t>(c)]->setLayoutDirection(Qt::RightToLeft);
    }
    // Box 7 has no entry in Casella, so it stays greyed and unticked and no flag is tied to it.
    CheckBox[7]->setEnabled(false);
    Label1 = new QLabel(Testo("0705S.L.U."), this);
    Label2 = new QLabel(Testo("0706S.L.E."), this);
    QFont grassetto = Label1->font();
    grassetto.setBold(true);
    Label1->setFont(grassetto);
    Label2->setFont(grassetto);
    // Ultimate group: STR, GEO, exceptional, SLV, axial force; then serviceability.
    const int ultimi[] = {1, 7, 2, 6}, esercizio[] = {3, 4, 5, 8};
    Label1->setGeometry(12, 8, 200, 20);
    for (int i = 0; i < 4; ++i) CheckBox[static_cast<std::size_t>(ultimi[i])]->setGeometry(12, 30 + 24 * i, 300, 22);
    CheckBox[9]->setGeometry(12, 30 + 24 * 4, 340, 22);
    Label2->setGeometry(12, 160, 200, 20);
    for (int i = 0; i < 4; ++i)
        CheckBox[static_cast<std::size_t>(esercizio[i])]->setGeometry(12, 182 + 24 * i, 300, 22);
    CheckBox[10]->setGeometry(12, 182 + 24 * 4, 340, 22);
    Button1->setDefault(true);
    Button1->setGeometry(90, 316, 80, 26);
    Button2->setGeometry(186, 316, 80, 26);
    setFixedSize(356, 352);
}

void TfrmSituaz::FormShow() {
    // The captions follow the names of the combination kinds, which the
    // language of the program decides.
    const auto& nomi = programma_.stato.NomiTipiComb;
    // Boxes 7 and 8 take names 8 and 7, crossed over. Entries 0, 9 and 10 are fillers the loop
    // does not read.
    const int nome[11] = {0, 1, 2, 3, 4, 5, 6, 8, 7, 0, 0};
    for (int c = 1; c <= 8; ++c)
        CheckBox[static_cast<std::size_t>(c)]->setText(QString::fromStdString(nomi[static_cast<std::size_t>(nome[c])]));
    CheckBox[9]->setText(Testo("0703Considerare sforzo normale  in verifiche SLU"));
    CheckBox[10]->setText(Testo("0704Considerare sforzo normale  in verifiche SLE"));
    const auto& attive = programma_.progetto.SituazioniAttive;
    // Flag 2 belongs to box 6 and flag 6 to box 8, so a box must not be indexed with the flag
    // number itself.
    for (int i = 0; i < 9; ++i) CheckBox[static_cast<std::size_t>(Casella[i])]->setChecked(attive[static_cast<std::size_t>(i)]);
    CheckBox[7]->setChecked(false);
}

void TfrmSituaz::Button1Click() {
    auto& attive = programma_.progetto.SituazioniAttive;
    for (int i = 0; i < 9; ++i) attive[static_cast<std::size_t>(i)] = CheckBox[static_cast<std::size_t>(Casella[i])]->isChecked();
    Conferma();
}

}  // namespace kolv
