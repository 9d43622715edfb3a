// The geometric operations the edit dialogs apply to the elements selected in
// the input drawing: move, duplicate, mirror, rotate, and the automatic bars.
//
// Element kinds: 1 vertex of section 1, 6 vertex of section 2, 2 type A bar,
// 4 type B bar (other kinds in a selection are left alone). Indices are 1-based.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "dorvan/core/DatiVerifica.h"

namespace dorvan {

struct BufferEdit;

/// One selected element: its index and its kind.
struct ElementoSelezione {
    int Indice = 0;
    int Tipo = 0;
    bool operator==(const ElementoSelezione&) const = default;
};
using Selezione = std::vector<ElementoSelezione>;

/// Kinds of the four tables a change touches, as bits.
enum : int { TabellaSez1 = 1, TabellaSez2 = 2, TabellaArmA = 4, TabellaArmB = 8 };
/// The table bit of an element kind; 0 for the kinds of no table.
int TabellaDiTipo(int tipo);

/// Room for copies of the selection: the message with which duplication is
/// refused ("" when every kind has room). `tipi` limits the kinds looked at
/// (bits of TabellaDiTipo). Vertex messages end in " 1" or " 2".
std::string SpazioCopie(const DatiVerifica& v, const Selezione& s, int tipi);

/// Adds (dx, dy) to every selected element. Returns the tables touched.
int SpostaSelezione(DatiVerifica& v, const Selezione& s, double dx, double dy);
/// Appends, in selection order, a copy of every selected element displaced by
/// (dx, dy) to the end of its own list; bars keep their area, diameter and
/// number. The caller checked the room (SpazioCopie). Returns the tables touched.
int DuplicaSelezione(DatiVerifica& v, const Selezione& s, double dx, double dy);
/// Turns every selected element by `theta` (radians, anticlockwise) about (xc, yc).
int RuotaSelezione(DatiVerifica& v, const Selezione& s, double xc, double yc, double theta);

/// The reflection of (x, y) about the line through P1 and P2; the point itself
/// when P1 and P2 coincide.
std::pair<double, double> SpecchiaPunto(double x, double y, double x1, double y1, double x2, double y2);

/// A mirror in progress: the selected elements of one kind (1 or 2) sorted by
/// index, and the index each one's copy takes in the buffer.
struct Specchio {
    int Tipo = 1;                    ///< 1 vertices of section 1, 2 type A bars
    std::vector<int> Indici;         ///< [1..count] sorted ascending
    std::vector<int> IndiciCopie;    ///< [1..count]
    int Conteggio() const { return static_cast<int>(Indici.size()) - 1; }
};

/// Sorts the selection's elements of the kind and numbers their copies from
/// the end of the list in reverse order.
Specchio PreparaSpecchio(const DatiVerifica& v, const Selezione& s, int tipo);
/// Every element of the kind into the buffer, room for the copies after them;
/// with `cancellaOriginali` the originals leave the buffer and the copies' indices follow.
void PreparaBufferSpecchio(const DatiVerifica& v, Specchio& m, BufferEdit& b, bool cancellaOriginali);
/// The reflection of each selected element (as the check holds it) into its
/// copy's place in the buffer.
void SpecchiaSelezione(const DatiVerifica& v, const Specchio& m, BufferEdit& b, double x1, double y1, double x2,
                       double y2);
/// The buffer back into the check; with `cancellaOriginali` the dimension-line
/// ends of the kind follow their elements (an original to its copy, a later
/// element to its new index) and a line whose two ends went to copies has its
/// ends exchanged.
void ApplicaSpecchio(DatiVerifica& v, const Specchio& m, const BufferEdit& b, bool cancellaOriginali);

/// The automatic bars: the three layouts and their values.
struct RichiestaAutoArm {
    int Schema = 1;          ///< 1 top and bottom bar, 2 mesh, 3 circle
    int Tipo = 1;            ///< 1 type A, 2 type B
    int Inizio = 1;          ///< index of the first bar generated
    ArmaturaAutomatica P;    ///< the values (lengths in current units, angle in the current unit)
};

/// Validation of a request by its layout: 0 valid, 2 covers beyond the
/// section's height, 3 more than 1000 bars (1, bad input, is the dialog's).
/// `campo`: 1 the covers, 2 the start number, 3 the circle's count.
int ControllaAutoArm(const DatiVerifica& v, const RichiestaAutoArm& r, int& campo);
/// Bars of a mesh of nx x ny: all with interior bars, else the border only.
int BarreMaglia(int nx, int ny, bool centrali);
/// Writes the bars at indices Inizio, Inizio + 1, ... of the type, each one
/// setting the type's count to its index. `fattoreLunghezza`, `fattoreAngolo`:
/// current units per cm and per radian.
void GeneraAutoArm(DatiVerifica& v, const RichiestaAutoArm& r, double fattoreLunghezza, double fattoreAngolo);

}  // namespace dorvan
