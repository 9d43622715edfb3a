// The slab program's own routines for its table dialogs, next to the suite's
// grid (foundation/gui/GeneralProcGriglia.h): row insertion growing the form
// step by step, sorting by a column, the direction of Enter, and the action
// list of the load-conditions dialog.
#pragma once

#include <QEvent>
#include <QStringList>
#include <functional>
#include <vector>

#include "foundation/gui/GeneralProcGriglia.h"
#include "wolb/core/DatiPiastra.h"

class QComboBox;
class QPixmap;
class QLabel;

namespace wolb {

/// Inserts an empty row at the current row: refused with a beep (result 0) when
/// the grid holds `righeMassime` data rows; while fewer than `righeMostrate`
/// rows show, the form grows by one row in four steps keeping its bottom edge;
/// when the grid is about to scroll the form widens by a scroll bar. Returns
/// the current row.
int InserisciRigaGriglia(suite::StringGrid& griglia, QWidget& form, int righeMostrate, int righeMassime);

/// Kinds of a column for OrdinaGriglia.
enum TipoOrdinamento : int { NonOrdinabile = 0, OrdinaTesto = 1, OrdinaNumero = 2, OrdinaPosizione = 3 };

/// Sorts the data rows by column `colonna` (kinds[colonna - 1]); `direzione`
/// flips first (-1 gives an ascending first sort). A number cell that does not
/// convert stops the sort with a beep and "Input non valido" (false). In a
/// list-position sort a text not in `lista` takes position -1.
bool OrdinaGriglia(suite::StringGrid& griglia, const std::vector<int>& tipi, int& direzione, int colonna,
                   const QStringList& lista = {});

/// The suite's key handling with Enter moving as AvanzamentoAutomatico says;
/// the spare last row is never entered.
void TastoGriglia(suite::StringGrid& griglia, int& key, Qt::KeyboardModifiers shift, bool avanzamentoAutomatico);

/// The keys of a table dialog's grid: F4 toggles AvanzamentoAutomatico (and
/// shows it on `interruttore` when given); every other key goes to TastoGriglia.
void CollegaTastiGriglia(suite::StringGrid& griglia, bool& avanzamentoAutomatico, QLabel* interruttore = nullptr);
/// Shows the direction of Enter on the switch picture.
void MostraInterruttore(QLabel& interruttore, bool avanzamentoAutomatico);
/// The automatic cursor advance switch of a table dialog: a picture owned by
/// `form`, with its hint, showing the state. F4 that reaches the form and a
/// click on the picture toggle AvanzamentoAutomatico when `consenti`, asked
/// with QEvent::KeyPress or QEvent::MouseButtonPress at each, allows it
/// (unset: both do); F4 while the picture is hidden only beeps. The grids get
/// F4 through CollegaTastiGriglia or their own key handler.
QLabel* InterruttoreAvanzamento(QWidget& form, bool& avanzamentoAutomatico,
                                std::function<bool(QEvent::Type)> consenti = {});
/// For `consenti`: F4 on the form turns the switch, a click on the picture does not.
bool SoloTastoF4(QEvent::Type evento);

/// A column's width as chosen, or wider where a word of its title would not
/// fit whole in the heading font: a font a little wider than the one the
/// width was chosen for (a larger text scale) would cut "etichetta" in two.
int LarghezzaParoleIntere(int larghezza, const QString& titolo, const QFont& font);

/// The drop-down arrow drawn at the right of a cell that opens a pick list.
QPixmap FrecciaLista();
/// Fills a combo box with the actions of a design code (six items shown).
void ElencaAzioni(QComboBox& combo, const ProgrammaWOLB& programma, int indiceNormativa);
/// The action code of the chosen item; false when none is chosen.
bool CodiceAzioneScelta(const QComboBox& combo, int indiceNormativa, int& codice);

}  // namespace wolb
