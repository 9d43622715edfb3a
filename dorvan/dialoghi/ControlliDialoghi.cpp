/*
 * Small helpers that the dialogs share to create named edits and labels, lay them out, add the Ok
 * and Cancel row, report errors and read numbers. Widgets get a Qt parent, which owns and deletes
 * them.
 */
#include "dorvan/dialoghi/ControlliDialoghi.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Testi.h"
#include "foundation/gui/GeneralProcInput.h"

namespace dorvan::dialoghi {

QLineEdit* NuovoEdit(const char* nome, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(nome);
    e->setFixedWidth(90);
    return e;
}

QLabel* NuovaEtichetta(const char* nome, const QString& testo, QWidget* parent) {
    auto* l = new QLabel(testo, parent);
    l->setObjectName(nome);
    return l;
}

// Rows are numbered from 0 at each call, so a second call on the same grid would use the same
// cells.
void RigheEtichettaEdit(QGridLayout& griglia, std::initializer_list<std::pair<QWidget*, QWidget*>> righe) {
    int r = 0;
    for (const auto& [etichetta, edit] : righe) {
        griglia.addWidget(etichetta, r, 0);
        griglia.addWidget(edit, r, 1);
        ++r;
    }
}

// Hands the new buttons back through the references; they are not connected here, so the caller
// must do it.
void PulsantiOkAnnulla(QDialog& d, QVBoxLayout& colonna, QPushButton*& ok, QPushButton*& annulla) {
    ok = new QPushButton(T("0011Ok"), &d);
    ok->setObjectName("Button1");
    ok->setDefault(true);
    annulla = new QPushButton(T("0012Annulla"), &d);
    annulla->setObjectName("Button2");
    auto* riga = new QHBoxLayout;
    riga->addStretch();
    riga->addWidget(ok);
    riga->addWidget(annulla);
    riga->addStretch();
    colonna.addLayout(riga);
}

void Errore(const std::string& testo) {
    suite::Bip();
    suite::MostraErrore(testo);
}

// Stops at the first edit that fails, when the values before it may already have been replaced.
bool LeggiEdit(std::initializer_list<std::pair<QLineEdit*, double*>> edit) {
    for (const auto& [e, v] : edit)
        if (!suite::LeggiRealeControllo(*e, *v)) return false;
    return true;
}

}  // namespace dorvan::dialoghi
