// Results of the two ultimate bending procedures: the interaction domain with
// its mesh, axis intercepts and traced plane sections (RisultatiLIMD), and the
// limit search (RisultatiDoziZOV), whose first two fields the domain tracing
// also fills. Drawings, results window and report only read them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dorvan/engines/IntegrazioneSezione.h"

namespace dorvan {

/// The progress bar at x per cent; false once the user asked to stop.
using AggiornaAttesaFn = std::function<bool(double)>;

/// Mesh points: 18 directions x 40 rays, direction 0 once more mirrored, and a
/// copy of point 40 (points 761..800 unused).
constexpr int PuntiDominioSLU = 801;

/// Two pivot markers of a mesh point: 1..4 concrete pivots, 5..8 bar pivots, 0 none.
struct CoppiaPivot {
    std::int32_t Secondo = 0;  ///< low half: the marker of the corners' second pivots
    std::int32_t Primo = 0;    ///< high half: the marker of the corners' first pivots
};

/// The ultimate domain as a mesh in (N, Mx, My). Point i = k x 40 + s - 1 is
/// ray s of direction k; moments about the centroid of the gross outline, My
/// in the user's sign (the one of the combinations and of the service
/// stresses: My = -sum F (x - xG)). Sized for 801 points; the tracing reads
/// as many as the domain parameters name, within the size.
struct DominioSLU {
    std::vector<double> N, Mx, My;                  ///< [F], [M], [M]
    std::vector<double> EpsClsMin, EpsClsMax;       ///< lowest, highest concrete fibre [-]
    std::vector<double> EpsArmMin, EpsArmMax;       ///< lowest, highest bar [-]
    std::vector<CoppiaPivot> Pivot;

    DominioSLU() { Dimensiona(PuntiDominioSLU); }
    /// n points, all zero.
    void Dimensiona(std::size_t n) {
        for (auto* a : {&N, &Mx, &My, &EpsClsMin, &EpsClsMax, &EpsArmMin, &EpsArmMax}) a->assign(n, 0.0);
        Pivot.assign(n, CoppiaPivot{});
    }
    std::size_t Punti() const { return N.size(); }
};

/// One point where a mesh edge crosses a cutting plane.
struct PuntoTracciato {
    double N = 0, Mx = 0, My = 0;  ///< [F], [M], [M]
    double U = 0, V = 0;           ///< in-plane coordinates
    double Angolo = 0;             ///< polar angle of (U, V) about the plane's origin [rad]
    std::int64_t Lato = 0;         ///< first mesh point x 2^32 + second mesh point
    std::int64_t Codice = 0;       ///< limiting material (1 concrete, 2 bars, 0 undecided) x 2^32 + discovery index
};

/// What the tracing found for one combination in one plane.
struct DatoTracciato {
    double N = 0, Mx = 0, My = 0;  ///< the combination, moments about the centroid
    double U = 0, V = 0;           ///< the combination's point in the plane
    double Angolo = 0;             ///< its polar angle [rad]
    double Coefficiente = -1;      ///< safety coefficient; -1 without a trace or at the origin
    std::int64_t Codice = 0;       ///< code x 2^32 + discovery index of the segment met; 0 when none
};

/// Plane p (1..6 (NCombSLU + 1)) of combination t and kind k is p = 6 (t - 1) + k,
/// stored at index p - 1.
struct RisultatiLIMD {
    std::vector<std::int32_t> NPuntiTracciati;  ///< points of the trace; 0 none; -q: plane q's points
    std::vector<DatoTracciato> DatiTracciati;
    /// The trace in drawing order, its first point repeated at the end; empty
    /// for a plane without a trace of its own (see PuntiPiano).
    std::vector<std::vector<PuntoTracciato>> PuntiTracciati;
    std::array<double, 5> SollMinima{}, SollMassima{};           ///< [1] N, [2] Mx, [3] My
    std::array<std::string, 5> DefLimiteMinima, DefLimiteMassima; ///< [1..3] limit-strain labels
    std::array<std::string, 5> NomiAssi;                           ///< [1..3] "N", "Mx", "My"

    DominioSLU Dominio;
    std::array<double, 15> ParametriDominio{};  ///< [13] directions, [14] rays per direction
    TPianoDeformazione PianoDeformazione{};     ///< [8], [9] concrete and [10], [11] steel failure strains

    /// The points of plane p (1-based), following a reused plane to the one it repeats.
    const std::vector<PuntoTracciato>& PuntiPiano(int p) const {
        static const std::vector<PuntoTracciato> nessuno;
        if (p < 1 || p > static_cast<int>(NPuntiTracciati.size())) return nessuno;
        const int n = NPuntiTracciati[static_cast<std::size_t>(p - 1)];
        const int q = n < 0 ? -n : p;
        if (q < 1 || q > static_cast<int>(PuntiTracciati.size())) return nessuno;
        return PuntiTracciati[static_cast<std::size_t>(q - 1)];
    }
};

/// The bars of the limit search, heights above the lowest outline point.
struct BarreDoziZOV {
    int NA = 0;
    std::vector<double> AltezzaA{0.0}, AreaA{0.0};                        ///< 1..NA [L], [A]
    int NB = 0;                                                            ///< 0 when type B bars are off
    std::vector<double> AltezzaB{0.0}, AreaB{0.0}, DeformazioneInizialeB{0.0};  ///< 1..NB
};

/// Per-combination arrays indexed 0..NCombSLU (0 the pure-bending case); the
/// strip arrays 1..NStrisce. Sense 1 compresses the upper side, sense 2 the
/// lower one. Values in current units.
struct RisultatiDoziZOV {
    std::vector<double> CoeffSicurezza;
    std::vector<std::int64_t> CodiceLimite;  ///< limiting material of the domain tracing; 0 here
    int NStrisce = 0;
    std::vector<double> AltezzeStrisce, LarghezzeInferiori, LarghezzeSuperiori;  ///< [L]
    double AreaCls = 0;        ///< [A]
    double BaricentroCls = 0;  ///< above YMinSezione [L]
    double YMinSezione = 0;    ///< [L]
    std::vector<double> AsseNeutro1, AsseNeutro2;  ///< absolute y [L]
    std::vector<double> NLimite1, NLimite2;        ///< [F]
    std::vector<double> MLimite1, MLimite2;        ///< about the concrete centroid [M]
    std::vector<double> EpsBordo1, YBordo1, EpsArmatura1, YArmatura1;
    std::vector<double> EpsArmatura2, YArmatura2, EpsBordo2, YBordo2;

    // State of the unit, kept until the next run.
    BarreDoziZOV Barre;
    double NEdCorrente = 0;  ///< axial force of the combination under search [F]
};

}  // namespace dorvan
