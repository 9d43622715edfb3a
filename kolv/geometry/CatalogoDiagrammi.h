// The vocabulary of the results diagrams: the instants and rows offered for
// each of the nine diagram kinds, rebuilt from the project after every
// calculation, and the integer codes by which the results window, the
// envelopes, the reports and the section export name an instant and a row.
#pragma once

#include "kolv/project/ProgettoKOLV.h"

#include <array>
#include <string>

namespace kolv {

constexpr int MaxTempiDiagramma = 10;  ///< instants offered for one kind
constexpr int MaxRigheDiagramma = 50;  ///< rows offered for one kind

/// Codes and texts of one list, entries 1..N (entry 0 unused).
template <int Max>
struct ListaCodici {
    int N = 0;
    std::array<int, Max + 1> Codici{};
    std::array<std::string, Max + 1> Nomi;

    /// Appends an entry; false (nothing added) when the list is full.
    bool Aggiungi(int codice, std::string nome) {
        if (N >= Max) return false;
        ++N;
        Codici[static_cast<std::size_t>(N)] = codice;
        Nomi[static_cast<std::size_t>(N)] = std::move(nome);
        return true;
    }
    /// The code of entry i (1-based); 0 outside the list.
    int Codice(int i) const { return i >= 1 && i <= N ? Codici[static_cast<std::size_t>(i)] : 0; }
    /// The 1-based position of code c, searching from the last entry; 0 when absent.
    int Posizione(int c) const {
        for (int i = N; i >= 1; --i)
            if (Codici[static_cast<std::size_t>(i)] == c) return i;
        return 0;
    }
};

/// The instant and row lists of every diagram kind.
struct CatalogoDiagrammi {
    std::array<ListaCodici<MaxTempiDiagramma>, NumeroTipiDiagramma> TempiDiagramma;
    std::array<ListaCodici<MaxRigheDiagramma>, NumeroTipiDiagramma> RigheDiagramma;
};

/// Rebuilds the instant list of kind `tipo` from the project.
void ListaTempiDiagrammi(const ProgrammaKOLV& programma, CatalogoDiagrammi& catalogo, int tipo);
/// Rebuilds the row list of kind `tipo` (the summary or the extended steel
/// rows after MenuAcciaiSintetico).
void ListaRigheDiagrammi(const ProgrammaKOLV& programma, CatalogoDiagrammi& catalogo, int tipo);

/// Position 1..N of a code in the kind's list, 0 when not offered.
int PosizioneTempo(const CatalogoDiagrammi& catalogo, int tipo, int codice);
int PosizioneRiga(const CatalogoDiagrammi& catalogo, int tipo, int codice);

/// The combination kind of a time code of a diagram kind: 1 ultimate, 3 rare,
/// 4 frequent, 5 quasi-permanent, 41 the railway deflection; 0 for no pair.
int CombinazioneTempo(int tipo, int codice);
/// The construction instant (0..7) of a time code of a diagram kind.
int IstanteTempo(int tipo, int codice);
/// Whether the instant of the code is a first-phase instant, whose results
/// are held per precast beam; always false for kinds 3 and 8.
bool RigaConVerifica(int tipo, int codice);

/// Some precast beam has a strand group, respectively a post-tensioned tendon.
bool EsistonoTrefoli(const ProgettoKOLV& progetto);
bool EsistonoCaviA(const ProgettoKOLV& progetto);

inline void AggiornaMinimo(double& x, double v) {
    if (v < x) x = v;
}
inline void AggiornaMassimo(double& x, double v) {
    if (v > x) x = v;
}

}  // namespace kolv
