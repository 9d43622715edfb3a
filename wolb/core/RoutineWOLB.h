// Small routines of the slab program: names and codes of load actions, a few
// geometric helpers and the version of the program.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "wolb/core/DatiPiastra.h"

namespace wolb {

/// True for the design codes that class non-structural permanent loads (G2)
/// apart, with factors of their own: the Italian codes of 2008 (index 1) and
/// 2018 (index 3). Under the others a G2 condition is combined as G1.
bool NonStructuralPermanentApart(int indiceNormativa);

/// Name of an action code: with `completo` false "Permanente" for 0 and
/// "Variabile" for any other code; with it true the action kind, the variable
/// category or "<non riconosciuta>". The project's design code names code 51,
/// or the one given.
std::string NomeAzione(const ProgrammaWOLB& programma, int codice, bool completo);
std::string NomeAzione(const ProgrammaWOLB& programma, int codice, bool completo, int indiceNormativa);

/// The actions offered for a design code (0..3), in list order.
std::vector<std::string> ElencaAzioni(const ProgrammaWOLB& programma, int indiceNormativa);

/// The action code of list item `voce` (-1: nothing chosen, result false) for
/// the project's design code; another design code leaves `codice` unchanged.
bool CodiceAzioneScelta(int voce, int indiceNormativa, int& codice);

double DistanzaPunti(double x1, double y1, double x2, double y2);

/// An index and its value, swapped as one pair by the sorts.
struct Coppia {
    std::int32_t Indice = 0;
    std::int32_t Valore = 0;
};
void ScambiaCoppia(Coppia& a, Coppia& b);

/// Signed area and centroid of the polygon of vertices 1..n (closed back to 1),
/// positive when the vertices run clockwise with x to the right and y up. A
/// polygon of no area gives area 0 and centroid (0, 0).
void AreaBaricentroPoligono(int n, const Punto2* vertici, double& area, double& xg, double& yg);

/// Description and version ("9.4.0.0") of the running program, compiled in.
void LeggiVersioneFile(std::string& descrizione, std::string& versione);

/// Widens the extents by the vertices 1..n of every zone; true when a vertex was seen.
bool EstensioneZone(const ProgettoPiastra& p, double& xmin, double& ymin, double& xmax, double& ymax);

/// True when the data are saved; otherwise beeps and asks whether to discard
/// the last changes (OK and Cancel, Cancel preselected); true only for OK.
bool ConfermaDatiNonSalvati(bool datiSalvati);

}  // namespace wolb
