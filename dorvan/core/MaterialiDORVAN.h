// Material laws, the built-in material archive and the two material lists.
//
// A law (TDynDblArr) of P pieces, piece k with n_k coefficients, is laid out as:
// [0] unused (the material dialog keeps the index of the last element there);
// [1] P; [2..P+1] n_1..n_P; then per piece its start strain and its n_k
// coefficients (sigma = c1 + c2 eps + c3 eps^2 ...); then the end strain of the
// last piece; list and archive laws end with the reference strength R.
// Compression is negative. A law of three values or fewer has no pieces.
#pragma once

#include <array>

#include "dorvan/core/TipiDORVAN.h"

namespace dorvan {

struct DatiVerifica;
struct PreferenzeDORVAN;

/// A material list: names and laws, entries 1..N.
struct ListaMateriali {
    int N = 0;
    TDynStrArr Nomi;      ///< 0..N; entry 0 unused (empty)
    TDynDblArrArr Leggi;  ///< 0..N; laws with the reference strength appended

    bool operator==(const ListaMateriali&) const = default;
};

/// The built-in archive, groups 1 (concrete classes) and 2 (steels); group 0 is
/// empty. It lives from ImpostaListeMateriali to the end of the settings reading.
struct ArchivioMaterialiDORVAN {
    std::array<int, 3> Conteggi{};
    std::array<TDynStrArr, 3> Nomi;
    std::array<TDynDblArrArr, 3> Leggi;

    bool operator==(const ArchivioMaterialiDORVAN&) const = default;
};

struct MaterialiDORVAN {
    ListaMateriali ListaCls;       ///< concrete classes (NListaCls = ListaCls.N)
    ListaMateriali ListaAcciai;    ///< steels (NListaAcciai = ListaAcciai.N)
    ArchivioMaterialiDORVAN ArchivioMateriali;

    bool operator==(const MaterialiDORVAN&) const = default;
};

/// Builds the archive: 17 concrete classes and 5 steels.
void CostruisciArchivioMateriali(ArchivioMaterialiDORVAN& archivio);
/// Sets the settings defaults, builds the archive, fills both lists from it and
/// sets the four default material names of the settings.
void ImpostaListeMateriali(MaterialiDORVAN& materiali, PreferenzeDORVAN& preferenze);

/// Copies a list law into a material: the target becomes a copy of its own of
/// the source without its last value; strength = that value, eps_min = start
/// strain of the first piece, eps_max = end strain of the last piece. A source of
/// three values or fewer gives strength and limits 0 (an empty target for fewer
/// than two values).
void ImpostaLegameMateriale(const TDynDblArr& sorgente, TDynDblArr& destinazione, double& resistenza,
                            double& epsMin, double& epsMax);

/// The six law setters: entry k (0..count) of their list into the material's
/// strength, law and limit strains. An index outside the list takes an empty law.
void LegameClsSezione1(const MaterialiDORVAN& m, DatiVerifica& v, int k);
void LegameAcciaioSezione1(const MaterialiDORVAN& m, DatiVerifica& v, int k);
void LegameClsSezione2(const MaterialiDORVAN& m, DatiVerifica& v, int k);
void LegameAcciaioSezione2(const MaterialiDORVAN& m, DatiVerifica& v, int k);
void LegameAcciaioArmatureA(const MaterialiDORVAN& m, DatiVerifica& v, int k);
void LegameAcciaioArmatureB(const MaterialiDORVAN& m, DatiVerifica& v, int k);

/// Secant elastic modulus of a concrete from its cube strength R [N/cm²].
double ModuloElasticoCls(double resistenza);
/// Mean tensile strength of a concrete from its cube strength R [N/cm²].
double ResistenzaTrazioneMedia(double resistenza);

/// The index of the last entry of the list named exactly `nome`; 0 when none.
int CercaMateriale(const ListaMateriali& lista, const std::string& nome);

}  // namespace dorvan
