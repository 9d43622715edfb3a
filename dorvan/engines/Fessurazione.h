// Characteristic crack widths of the frequent and quasi-permanent service
// combinations by the Eurocode rule wk = sr,max (eps_sm - eps_cm), with the
// effective tension area built around the bars and clipped with the outline.
// The stress plane of each combination comes from the biaxial service stresses.
#pragma once

#include <string>
#include <vector>

#include "dorvan/engines/RisultatiTensioniSLE.h"
#include "dorvan/engines/TensioniSLE.h"

namespace dorvan {

struct DatiVerifica;

/// The most pieces of effective area one combination keeps.
constexpr int MaxPezziFessurazione = 35001;

/// Indexed by the service combination number 0..rare + frequent +
/// quasi-permanent; only frequent and quasi-permanent positions are filled.
/// Pieces are 1-based; a piece's points are 1..NPuntiPezzo and position 0 of
/// its x list holds its area. Values in current units.
struct RisultatiFessurazione {
    std::vector<int> NPezziEfficaci;
    std::vector<std::vector<int>> NPuntiPezzo;
    std::vector<std::vector<std::vector<double>>> PezziX, PezziY;
    std::vector<double> TensioneMaxFess, TensioneMinFess, RoEff, DeformazioneMedia, SrMax, Wk;
    std::vector<double> AreaArmatureEfficaci, WArmatureEfficaci, TensioneArmatura, AreaEfficace, Copriferro;
    std::vector<double> CoeffK2;
    std::vector<double> DiametroEquivalente;  ///< millimetres
    std::vector<std::string> MessaggioFessurazione;
    /// The bar nearest the stretched face when its cover is not positive, so
    /// that no width was computed; 0 otherwise.
    std::vector<int> BarraSenzaCopriferro;
};

/// The working state of one combination.
struct StatoFessurazione {
    int NPezzi = 0;
    std::vector<int> NPunti{0};
    std::vector<std::vector<double>> PezziX{{}}, PezziY{{}};  ///< [piece][0..]; x[0] = area
    double SigmaMax = 0, SigmaMin = 0, RoEff = 0, Deformazione = 0, SrMax = 0, Wk = 0;
    double As = 0, WG = 0, SigmaS = 0, AcEff = 0, Copriferro = 0, K2 = 0;
    double PhiEq = 0;  ///< millimetres at the end
    int BarraSenzaCopriferro = 0;  ///< the extreme bar with no positive cover; 0 when none
};

/// Material data of the procedure, in current units.
struct MaterialiFessurazione {
    double Ecm = 0, Fctm = 0, Es = 0, Kt = 0.6, K1 = 0.8;
    double AreaSezione = 0;  ///< gross area: pieces below 1e-9 of it are dropped
};

/// One combination on the closed outline 1..n (point n repeats point 1) with
/// its edge flags (1-based, false for bridges), bars 1..nb and the stress
/// plane sigma = r0 + rx x + ry y. Warnings go to `messaggio`; a warning
/// that concerns the combination names it as `combinazione`. A bar nearest the
/// stretched face with no positive cover stops the procedure with a warning:
/// no width is computed.
void AperturaFessure(int n, const double* X, const double* Y, const std::vector<bool>& lati, int nb,
                     const double* area, const double* xb, const double* yb, const double* diametro, double nOm,
                     double r0, double rx, double ry, const MaterialiFessurazione& m, StatoFessurazione& s,
                     std::string& messaggio, const std::string& combinazione = {});

/// Entry: sizes and clears `r`, checks the bars of the joined outline and bars
/// of `ingressi`, and runs every frequent and quasi-permanent combination on
/// the stress planes of `sle`.
void CalcolaFessurazione(const IngressiSLE& ingressi, const DatiVerifica& v, const RisultatiTensioniSLE& sle,
                         RisultatiFessurazione& r);

}  // namespace dorvan
