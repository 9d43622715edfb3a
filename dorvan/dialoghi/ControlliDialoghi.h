// Small pieces the section checker's dialogs share: numbered captions, edits
// and labels made with their names, the Ok and Annulla row, error boxes.
#pragma once

#include <QString>

#include <initializer_list>
#include <string>
#include <utility>

#include "foundation/gui/TestoQt.h"

class QDialog;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace dorvan::dialoghi {

using suite::T;
QLineEdit* NuovoEdit(const char* nome, QWidget* parent);
QLabel* NuovaEtichetta(const char* nome, const QString& testo, QWidget* parent);
/// Label and edit pairs, one row each, from the grid's first row.
void RigheEtichettaEdit(QGridLayout& griglia, std::initializer_list<std::pair<QWidget*, QWidget*>> righe);
/// Ok and Annulla side by side under the dialog's controls.
void PulsantiOkAnnulla(QDialog& d, QVBoxLayout& colonna, QPushButton*& ok, QPushButton*& annulla);
/// Beep, then the error box.
void Errore(const std::string& testo);
/// Reads every edit in turn; false at the first that is not a number (the
/// message shown and the edit focused).
bool LeggiEdit(std::initializer_list<std::pair<QLineEdit*, double*>> edit);

}  // namespace dorvan::dialoghi
