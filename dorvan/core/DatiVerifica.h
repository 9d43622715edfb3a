// The section check: every item in the order the check file keeps it.
//
// Units: between a load or reset and the next write the check is in the user's
// current units; while it is read, written or reset it is in base units (cm, N,
// N/cm², rad). L length, A area, F force, S stress (F/L²), M moment (F·L), Ang
// angle, mm millimetres (never converted), "-" no unit. Entries are used from 1
// to their count; entry 0 is never used.
#pragma once

#include <array>
#include <string>

#include "dorvan/core/TipiDORVAN.h"

namespace dorvan {

constexpr int MaxVertici = 200;          ///< vertices per section
constexpr int MaxArmature = 1000;        ///< bars per bar type
constexpr int MaxQuotature = 30;         ///< dimension lines
constexpr int MaxCombSLE = 500;          ///< combinations per serviceability list
constexpr int MaxCombSLU = 2000;         ///< ultimate combinations
constexpr int MaxEtichetteVarie = 20;    ///< free labels of the results graphs
constexpr int MaxTipiParametri = 10;     ///< parameter types
constexpr int GruppiEtichetteSLE = 9;    ///< serviceability label groups (result graphs)
constexpr int GruppiEtichetteSLU = 6;    ///< ultimate label groups
/// Labels of a serviceability group: one per combination of the three lists.
constexpr int MaxEtichetteSLE = 3 * MaxCombSLE;
/// Labels of an ultimate group: one per combination and eight more.
constexpr int MaxEtichetteSLU = MaxCombSLU + 8;
constexpr int NumeroParametriGenerazione = 12;

/// The parametric shape section 1 was last generated from.
struct GenerazioneSezione {
    int Tipo = -1;                     ///< shape kind; -1 = outline not generated
    std::string Nome;                  ///< shape name
    std::array<double, NumeroParametriGenerazione + 1> Parametri{};  ///< 1..12; lengths by kind [L or -]

    bool operator==(const GenerazioneSezione&) const = default;
};

/// One bar position.
struct Armatura {
    double X = 0, Y = 0;   ///< centre [L]
    double Area = 0;       ///< steel area [A]
    double Diametro = 0;   ///< diameter of an "n D d" entry [mm]; 0 when an area was entered
    int Numero = 0;        ///< bars n of such an entry; 0 when an area was entered

    bool operator==(const Armatura&) const = default;
};

/// One dimension line between two elements (kinds 1, 2, 4, 6, 8 of the drawing).
struct Quotatura {
    int Elemento1 = 0, Tipo1 = 0;  ///< element index and kind at the first end
    int Elemento2 = 0, Tipo2 = 0;  ///< element index and kind at the second end
    int Direzione = 0;             ///< horizontal, vertical or parallel
    double Offset = 0;             ///< distance from the first element [L]

    bool operator==(const Quotatura&) const = default;
};

/// Material of a concrete cast (section 1 or 2).
struct MaterialeSezione {
    std::string Nome;              ///< list entry name
    double Resistenza = 0;         ///< cube strength Rck (fyk of a steel) [S]
    double LimiteRare = 0;         ///< stress limit, rare combinations [S]
    double LimiteQuasiPerm = 0;    ///< stress limit, quasi-permanent combinations [S]
    double Ecm = 0;                ///< elastic modulus [S]
    double Fctm = 0;               ///< mean tensile strength [S]
    double CoeffOmogeneizzazione = 1.0;  ///< section 2 only: homogenisation with section 1 [-]
    double GammaC = 1.5;           ///< material safety coefficient [-]
    bool ReagenteTrazione = false; ///< the concrete resists tension
    double PresollY1 = 0;          ///< prestress ordinate 1 [L]
    double PresollSigma1 = 0;      ///< prestress at ordinate 1 [S]
    double PresollY2 = 0;          ///< prestress ordinate 2 [L]
    double PresollSigma2 = 0;      ///< prestress at ordinate 2 [S]
    double EpsMin = 0, EpsMax = 0; ///< first and last breakpoint strain of the law [-]

    bool operator==(const MaterialeSezione&) const = default;
};

/// Steel of a bar type (A or B).
struct MaterialeArmature {
    std::string Nome;                  ///< list entry name
    double Fyk = 0;                    ///< yield or characteristic strength [S]
    double LimiteRare = 0;             ///< stress limit, rare combinations [S]
    double N = 15.0;                   ///< homogenisation coefficient steel/concrete [-]
    double DeformazioneIniziale = 0;   ///< type B only: imposed initial strain [-]
    double Es = 20000000.0;            ///< elastic modulus [S]
    double GammaS = 1.15;              ///< material safety coefficient [-]
    double EpsMin = 0, EpsMax = 0;     ///< first and last breakpoint strain of the law [-]

    bool operator==(const MaterialeArmature&) const = default;
};

struct ParametriGeneraliVerifica {
    int CodiceNorma = 3;           ///< design code 0..3 (index into NomiNorme)
    double AlphaCC = 0.85;         ///< long-term load coefficient [-]
    double Kt = 0.6;               ///< load-duration factor, crack check [-]
    double K1 = 0.8;               ///< bond coefficient, crack check [-]
    double WkFrequenti = 0.03;     ///< crack-width limit, frequent combinations [L]
    double WkQuasiPerm = 0.02;     ///< crack-width limit, quasi-permanent combinations [L]

    bool operator==(const ParametriGeneraliVerifica&) const = default;
};

/// Shear parameters, in stored order.
struct ParametriVerificheTaglio {
    int BracciStaffe = 0;                   ///< stirrup legs
    double DiametroStaffe = 0;              ///< [mm]
    double PassoStaffe = 0;                 ///< [L]
    double InclinazioneStaffe = 1.5707963267948966;   ///< [Ang] pi/2
    int FerriPiegati = 0;                   ///< bent bars per position
    double DiametroPiegati = 0;             ///< [mm]
    double PassoPiegati = 0;                ///< [L]
    double InclinazionePiegati = 0.7853981633974483;  ///< [Ang] pi/4
    double InclinazioneBielle = 0.7853981633974483;   ///< strut inclination [Ang] pi/4
    double LarghezzaAnima = 0;              ///< web width [L]
    bool FlagInclinazioneBielle = true;     ///< strut inclination given
    bool FlagLarghezzaAnima = false;        ///< web width given

    bool operator==(const ParametriVerificheTaglio&) const = default;
};

/// One load combination. Vy is used by the ultimate list only.
struct Combinazione {
    std::string Nome;
    double N = 0;          ///< axial force [F]
    double X = 0, Y = 0;   ///< point of application of N from the centroid [L]
    double Mx = 0, My = 0; ///< [M]
    double Vy = 0;         ///< shear force [F], ultimate only

    bool operator==(const Combinazione&) const = default;
};

/// View and report options, items 1..20 in stored order.
struct OpzioniVistaVerifica {
    bool RicalcoloAutomatico = true;                       ///< 1
    std::array<bool, 6> ScelteRelazione{false, true, false, true, true, true};  ///< 2..6 in [1..5]
    bool NumerazioneVertici = true;                        ///< 7
    bool EtichetteArmature = true;                         ///< 8
    bool BaricentroSezione = true;                         ///< 9
    bool Vista3D = false;                                  ///< 10
    bool Opzione11 = false;                                ///< 11, kept in the file only
    int GraficoOutput = 1;                                 ///< 12, graph of the results window
    bool Opzione13 = true;                                 ///< 13, kept in the file only
    bool NumeriVerticiOutput = false;                      ///< 14
    bool NumeriArmatureOutput = false;                     ///< 15
    int GettiAttivi = 0;                                   ///< 16: 0 both casts, 1 section 1, 2 section 2
    int CombinazioneSLEScelta = 0;                         ///< 17, joint numbering
    int CombinazioneSLUScelta = 1;                         ///< 18
    bool EtichetteTutteSLU = false;                        ///< 19
    int SceltaRadioOutput = 0;                             ///< 20

    bool operator==(const OpzioniVistaVerifica&) const = default;
};

/// Last values of the automatic reinforcement dialog; the settings keep the
/// same group (without the three unnamed integers) as defaults.
struct ArmaturaAutomatica {
    double DistanzaSup = 0, DistanzaInf = 0;   ///< bars from the top and bottom edges [L]
    double AreaSup = 0, AreaInf = 0;           ///< [A]
    int NBarreSup = 0, NBarreInf = 0;
    double DiametroSup = 0, DiametroInf = 0;   ///< [mm]
    int Intero1 = 0;
    double RaggioCerchio = 0;                  ///< [L]
    int NBarreCerchio = 0;
    double DiametroCerchio = 0;                ///< [mm]
    double XCentroCerchio = 0, YCentroCerchio = 0;  ///< [L]
    int Intero2 = 0;
    double XMaglia = 0, YMaglia = 0;           ///< mesh insertion point [L]
    double AngoloMaglia = 0;                   ///< [Ang]
    int NBarreMagliaX = 0, NBarreMagliaY = 0;
    double PassoMagliaX = 0, PassoMagliaY = 0; ///< [L]
    double DiametroMaglia = 0;                 ///< [mm]
    int Intero3 = 0;
    bool BarreCentrali = false;

    bool operator==(const ArmaturaAutomatica&) const = default;
};

struct TipoParametri {
    std::string Nome;
    double R1 = 0, R2 = 0;   ///< [L]
    double R3 = 0;           ///< [Ang]

    bool operator==(const TipoParametri&) const = default;
};

/// Five label flags and the label's displacement.
struct Etichetta {
    std::array<bool, 5> Flag{true, true, true, true, true};
    double DX = 0, DY = 0;   ///< [L], or the graph's units for the ultimate graphs

    bool operator==(const Etichetta&) const = default;
};

/// A bar label: number, count and diameter, total area, material (off), visible.
struct EtichettaArmatura {
    std::array<bool, 5> Flag{true, true, true, false, true};
    double DX = 0, DY = 0;   ///< [L]

    bool operator==(const EtichettaArmatura&) const = default;
};

/// A free label of the results graphs.
struct EtichettaVaria {
    int Elemento = 0;         ///< index of the picked element
    std::array<bool, 5> Flag{true, true, true, true, true};
    int TipoElemento = 0;     ///< kind of the picked element
    int Combinazione = 0;     ///< serviceability combination shown at insertion
    double DX = 0, DY = 0;    ///< [L]

    bool operator==(const EtichettaVaria&) const = default;
};

/// Labels of the combination graphs. A serviceability group holds one label
/// per serviceability combination (joint numbering, up to 3 x 500); the file's
/// "entry 500" items of each group live in Voce500, apart from the label of
/// combination 500. The dx, dy of Voce500 of groups 1..6 are also the six
/// section labels of the input drawing.
struct EtichetteCombinazioniVerifica {
    std::array<Tabella<Etichetta, MaxEtichetteSLE>, GruppiEtichetteSLE + 1> SLE;  ///< groups 1..9
    std::array<Etichetta, GruppiEtichetteSLE + 1> Voce500;                        ///< groups 1..9
    std::array<Tabella<Etichetta, MaxEtichetteSLU>, GruppiEtichetteSLU + 1> SLU;  ///< groups 1..6

    bool operator==(const EtichetteCombinazioniVerifica&) const = default;
};

/// A box placed on the input drawing.
struct RiquadroGrafico {
    double X = 0, Y = 0;              ///< anchor point [L]
    double Larghezza = 0, Altezza = 0;  ///< sizes [L]
    int Codice = 0;                   ///< placement code

    bool operator==(const RiquadroGrafico&) const = default;
};

struct OpzioniGraficiFileVerifica {
    double Reale1 = 0.2;
    std::array<RiquadroGrafico, 5> Riquadri{{{},
                                              {-300, -300, 200, 150, 2},
                                              {-300, -300, 200, 150, 2},
                                              {90, 100, 200, 150, 4},
                                              {0, -40, 200, 150, 3}}};  ///< 1..4
    std::array<bool, 5> Flag{true, true, true, true, true};             ///< 1..4
    bool StampaCompatta = false;   ///< first report flag
    bool SimboliGrafici = true;    ///< second report flag
    std::array<Etichetta, 7> EtichetteDisegnoInput;  ///< six fixed labels of the input drawing, 1..6 [L]

    bool operator==(const OpzioniGraficiFileVerifica&) const = default;
};

/// The whole check.
struct DatiVerifica {
    std::string TitoloVerifica;
    std::string DescrizioneVerifica;

    int NVerticiSez1 = 0;                                  ///< 0..200
    std::array<double, MaxVertici + 1> XVerticiSez1{}, YVerticiSez1{};  ///< [L]
    GenerazioneSezione GenerazioneSez1;
    int NVerticiSez2 = 0;                                  ///< 0..200
    std::array<double, MaxVertici + 1> XVerticiSez2{}, YVerticiSez2{};  ///< [L]

    int NArmatureA = 0;                                    ///< 0..1000
    Tabella<Armatura, MaxArmature> ArmatureA;
    int NArmatureB = 0;                                    ///< 0..1000
    Tabella<Armatura, MaxArmature> ArmatureB;
    int NQuotature = 0;                                    ///< 0..30
    std::array<Quotatura, MaxQuotature + 1> Quotature{};

    MaterialeSezione MaterialeSez1;
    TDynDblArr LegameSez1;       ///< list law without its reference strength
    MaterialeSezione MaterialeSez2;
    TDynDblArr LegameSez2;
    MaterialeArmature MaterialeArmatureA;
    TDynDblArr LegameArmatureA;
    MaterialeArmature MaterialeArmatureB;
    TDynDblArr LegameArmatureB;

    ParametriGeneraliVerifica ParametriGenerali;

    bool AbilitaSLU = true;
    bool AbilitaTaglio = true;
    bool AbilitaTensioniSLE = true;
    bool AbilitaFessurazione = true;
    bool FlessioneRettaForzata = false;
    bool AbilitaSezione2 = false;
    bool AbilitaArmatureB = false;
    int ProceduraSLU = 1;   ///< 1 interaction domain, 2 limit search
    int ProceduraSLE = 1;   ///< 1 biaxial bending, 2 uniaxial with two casts

    ParametriVerificheTaglio ParametriVerifiche;

    int NCombRare = 0;                                     ///< 0..500
    Tabella<Combinazione, MaxCombSLE> CombRare;
    int NCombFrequenti = 0;                                ///< 0..500
    Tabella<Combinazione, MaxCombSLE> CombFrequenti;
    int NCombQuasiPerm = 0;                                ///< 0..500
    Tabella<Combinazione, MaxCombSLE> CombQuasiPerm;
    int NCombSLU = 0;                                      ///< 0..2000
    Tabella<Combinazione, MaxCombSLU> CombSLU;

    OpzioniVistaVerifica OpzioniVista;
    ArmaturaAutomatica ParametriArmaturaAutomatica;

    int NTipiParametri = 1;                                ///< 1..10
    std::array<TipoParametri, MaxTipiParametri + 1> TipiParametri{};
    int TipoParametriCorrente = 1;

    Tabella<EtichettaArmatura, MaxArmature> EtichetteArmatureA;
    Tabella<EtichettaArmatura, MaxArmature> EtichetteArmatureB;
    int NEtichetteVarie = 0;                               ///< 0..20
    std::array<EtichettaVaria, MaxEtichetteVarie + 1> EtichetteVarie{};
    EtichetteCombinazioniVerifica EtichetteCombinazioni;

    OpzioniGraficiFileVerifica OpzioniGraficiFile;

    /// Serviceability combinations of the three lists together.
    int NCombSLE() const { return NCombRare + NCombFrequenti + NCombQuasiPerm; }

    bool operator==(const DatiVerifica&) const = default;
};

}  // namespace dorvan
