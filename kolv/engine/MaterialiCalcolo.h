// Material laws of EN 1992-1-1 and the small helpers the verification stages
// share, and the loss, creep and modular-ratio values worked out once per run.
#pragma once

#include "kolv/engine/ModelliFase.h"
#include "kolv/engine/RevIzez.h"
#include "kolv/engine/RisultatiVerifiche.h"
#include "kolv/frame/TdatiGOLP.h"
#include "kolv/geometry/SezioneCorrente.h"
#include "kolv/project/ProgettoKOLV.h"

#include <vector>

namespace kolv {

/// Concrete strength reduction of the long-term checks.
constexpr double RiduzioneResistenzaCls = 0.5;

/// Relaxation loss after 500 000 h as a fraction of the initial stress, for
/// relaxation class 1, 2 or 3 and mu = initial stress / characteristic
/// strength; any other class gives 0.
double RilassamentoEC2(int classe, double mu);
/// Mean tensile strength of a concrete of cube strength Rck, both in current units.
double FctmEC2(double rck);
/// Secant modulus from Rck in current units, returned in base units (N/cm²).
double EcmEC2(double rck);

struct ResistenzeTorsione {
    double TRd = 0, TRdmax = 0, TRds = 0, Asl = 0, NuFcd = 0;
};
/// Torsion resistance of the thin-walled section (Ak, tef, uk); theta in radians,
/// aswS the area of one stirrup leg per unit length.
ResistenzeTorsione ResistenzaTorsione(double ak, double tef, double uk, double fck, double alphaCC, double gammaC,
                                      double fyk, double gammaS, double theta, double aswS, double alphaCW);

struct CalcestruzziSezione {
    double RckTop = 0, GammaTop = 1.0, RckBottom = 0, GammaBottom = 1.0;
};
/// The concrete at the top and at the bottom fibre of a section with precast
/// beam `trave` and cast part `getto` (0 for none) and their ordinate ranges.
CalcestruzziSezione CalcestruzziFibre(const ProgettoKOLV& progetto, int trave, int getto, double yminPref,
                                      double ymaxPref, double yminGetto, double ymaxGetto);

/// a when (x1 + x2) / 2 > x, otherwise b.
int ScegliLato(int a, int b, double x1, double x2, double x);

/// The member m of the model that holds abscissa x and the distance d along it
/// from its first node. Beyond the last member: the last member, with internal
/// error 9906 in calcolo.MessaggioCalcolo.
void AstaInAscissa(CalcoloKOLV& calcolo, const TdatiGOLP& modello, double x, int& m, double& d);

// ---- One reference axis for the actions of the frame models
//
// A frame model's internal forces act on its member axis (the centroid of the
// section the builder gave the member, casts weighted by their moduli, ducts
// not cut out), while the stress routine takes M about the centroid of the
// gross castings it is handed. An action of a frame model enters the routine
// with its moment moved to the routine's axis.

/// The ordinate of member m's axis at abscissa x (0 without such a member).
double AsseAsta(const TdatiGOLP& modello, int m, double x);
/// The member of a chain model that holds x, the member that starts there
/// when x lies on a node; 0 before the first node.
int AstaCheIniziaIn(const TdatiGOLP& modello, double x);
/// The member of a chain model that holds x, the member that ends there when
/// x lies on a node; the first member up to its end, the last beyond it.
int AstaCheFinisceIn(const TdatiGOLP& modello, double x);
/// The distance along member m of a chain model at which the section at
/// distance d is read: d itself, but on the far end of the last member the
/// same tiny step (1e-9 of its length) inside it as a beam's end section.
/// The frame counts a concentrated load or couple as acting on the sections
/// from its own abscissa on: a load standing on the structure's far end face
/// (a tendon's anchorage) would count as already passed there, leaving that
/// end none of its force, while at the first end the same load acts.
double DistanzaLetturaAsta(const TdatiGOLP& modello, int m, double d);
/// The centroid ordinate of the two unweighted castings of a section (duct
/// holes cut out), about which the stress routine takes M; `senzaArea` when the
/// castings have no area.
double BaricentroGetti(const SezioneCorrente& sezione, double senzaArea);
/// A moment (frame sign: positive stretches the bottom) with its axial force N
/// (tension positive) acting at yDa, taken about yA instead.
inline double MomentoSuAsse(double m, double n, double yDa, double yA) { return m - n * (yDa - yA); }

/// A prestressing list: ordinates and areas from index 1.
struct ListaPrecompressione {
    int N = 0;
    std::vector<double> Y{0.0}, A{0.0};
    void Aggiungi(double y, double a);
};
/// The strands and tendons of the section split by steel: list 1 those of
/// prestressing steel 1, list 2 the others; second-phase tendons only when
/// asked. Strands first, then tendons.
void PrecompressionePerAcciaio(const ProgettoKOLV& progetto, const SezioneCorrente& sezione, bool includiB,
                               ListaPrecompressione& lista1, ListaPrecompressione& lista2);
/// Every strand item, then every tendon item of the section.
ListaPrecompressione PrecompressioneUnica(const SezioneCorrente& sezione);

/// Stirrup area per unit length of stirrup zone `zona` of precast beam `trave`
/// at abscissa x (the zone and, when symmetric, its mirror; ends included);
/// fattoreLunghezza turns the diameter (mm) into the current length unit.
double AreaStaffeInAscissa(const ProgettoKOLV& progetto, int trave, int zona, double x, double fattoreLunghezza);

/// Appends a second-phase sample section when x lies within the sample points.
void AggiungiPuntoFase2(const ProgettoKOLV& progetto, RisultatiVerifiche& r, double x);

/// The value, or 0 when its size is below the tolerance (a value equal to
/// the tolerance counts).
double AzzeraSottoTolleranza(double valore, double tolleranza);
/// An axial force or a moment below the run's tolerances zeroed.
double AzzeraNTrascurabile(const CalcoloKOLV& calcolo, double n);
double AzzeraMTrascurabile(const CalcoloKOLV& calcolo, double m);

/// What the shear routine takes of the run: the unit factors the run started
/// with, the angle decimals of the display and the run's tolerances.
UnitaTaglio UnitaTaglioCalcolo(const ProgrammaKOLV& programma, const CalcoloKOLV& calcolo);

// ---- Loss and creep shares

/// The share of the after-cast development (cast on day tcast, t = inf on day
/// 10000, linear in time) that falls in the 28 days after the cast; all of it
/// when fewer than 28 days remain.
double FrazioneVentottoGiorni(double tGetto);

/// Shrinkage and relaxation shares of every strand group and tendon (the loss
/// arrays are sized here).
void QuoteRitiroRilassamento(const ProgettoKOLV& progetto, RisultatiVerifiche& r);
/// Creep shares after the slab cast (C28, CRest) and SDopoGetto.
void QuoteViscosita(const ProgettoKOLV& progetto, CalcoloKOLV& calcolo);
/// Modular ratios Ns, Np1, Np2 with respect to the precast concrete.
void RapportiOmogeneizzazione(const ProgettoKOLV& progetto, CalcoloKOLV& calcolo);

}  // namespace kolv
