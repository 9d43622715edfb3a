// The half of the beam project kept in the main project file: general data,
// geometry of the precast beams and of the cast-in-place parts, supports,
// internal forces given by the user and archive references.
//
// Physical values are held in the current units; the unit kind of each real is
// given as L, F, F·L, P (F/L²), W (F/L³), A (angle) or - (pure number).
// Arrays are 1-based (UpTo): slot 0 exists and holds no data; entries beyond the
// count beside an array keep what they hold and are neither shown nor saved.
#pragma once

#include <array>
#include <string>

#include "kolv/project/MascheraTrefoli.h"
#include "kolv/project/ProjectTypes.h"
#include "kolv/project/SollPuntoComb.h"

namespace kolv {

constexpr int MaxPref = 10;              ///< precast beams
constexpr int MaxGetti = 24;             ///< cast-in-place parts
constexpr int MaxTratti = 6;             ///< segments of a beam or cast part
constexpr int MaxVertici = 100;          ///< vertices of a section polygon
constexpr int MaxQuoteTratto = 20;       ///< default dimension lines of a segment's section
constexpr int MaxAppoggi = 10;           ///< second-phase supports
constexpr int MaxPuntiCampione = TabellaSollPuntoComb::MaxPunti;          ///< 5000
constexpr int MaxCombinazioni = TabellaSollPuntoComb::MaxCombinazioni;    ///< 1000
constexpr int MaxPuntiFase1 = 101;       ///< points of a phase-1 internal-force table
constexpr int MaxRigheLunghezze = 5;     ///< rows of TabellaLunghezzePref
constexpr int MaxSezioniArchivio = 34;   ///< archive references: 10 beams, then 24 casts

/// One default dimension line of a segment's section.
struct QuotaTratto {
    int Vertice1 = 0;     ///< first vertex measured, 1..100
    int Vertice2 = 0;     ///< second vertex measured, 1..100
    int Modo = 0;         ///< 0 horizontal, 1 vertical, other: along the joining line
    double Distanza = 0;  ///< offset of the dimension line [L]

    bool operator==(const QuotaTratto&) const = default;
};

/// Per-segment section kind and default dimension lines.
struct ListaTratto {
    bool SezioneCampata = true;  ///< precast beams only: span section (True) or end-block section
    int N = 0;                   ///< dimension lines, 0..20
    UpTo<QuotaTratto, MaxQuoteTratto> Quote;

    bool operator==(const ListaTratto&) const = default;
};

/// Rows of four lengths carried with each precast beam; the fourth is a width
/// centred on the global axis that widens the model's transverse extents.
struct TabellaLunghezze {
    int N = 0;                                            ///< rows, 0..5
    UpTo<UpTo<double, 4>, MaxRigheLunghezze> Righe{};     ///< [row 1..5][value 1..4] [L]

    bool operator==(const TabellaLunghezze&) const = default;
};

/// One block of a phase-1 internal-force table: four values per point and two
/// further values.
struct BloccoFase1 {
    /// [value 1..4][point 1..101]: bending moment [F·L], shear [F], a value of
    /// moment kind [F·L], deflection [L].
    UpTo<UpTo<double, MaxPuntiFase1>, 4> Valori{};
    std::array<double, 2> Estremi{};  ///< the two further values of the block [F]

    bool operator==(const BloccoFase1&) const = default;
};

/// One set of phase-1 internal-force tables of a precast beam.
template <int NBlocchi>
struct TabellaFase1 {
    int NPunti = 0;                            ///< points, 0..101
    UpTo<double, MaxPuntiFase1> X{};           ///< abscissa of each point [L]
    UpTo<int, 13> Indicatori{};                ///< thirteen flags, carried for the calculation
    UpTo<BloccoFase1, NBlocchi> Blocchi{};     ///< blocks 1..NBlocchi

    bool operator==(const TabellaFase1&) const = default;
};

/// Phase-1 internal-force tables of one precast beam: the first set (block 1
/// upper and 2 lower partial factor of the permanent loads, 6 the rare SLS
/// combination) and the second set of eight blocks.
struct TabelleFase1 {
    TabellaFase1<6> Set1;
    TabellaFase1<8> Set2;

    bool operator==(const TabelleFase1&) const = default;
};

/// A section chosen from the archives for a beam (items 1..10) or a cast part
/// (items 11..34).
struct SezioneArchivioRif {
    int Tipo = -1;                  ///< archive shape kind; -1 none
    std::string Nome;               ///< archive section name
    UpTo<double, 13> Parametri{};   ///< shape parameters; which are lengths depends on Tipo

    bool operator==(const SezioneArchivioRif&) const = default;
};

struct DatiProgettoJWX {
    // General data.
    std::array<std::string, 5> TitoliLavoro;   ///< job title lines 0..4
    int Normativa = 3;                         ///< design code 0..3, index of NomiNormative
    bool SpecificaRFI = true;                  ///< kept negated: false when the railway-overpass rules also apply
    double ModuloElasticoPrefJWX = 0;          ///< elastic modulus of the precast beams kept in this file [P]
    double ModuloElasticoGettoJWX = 0;         ///< the same for the cast-in-place parts [P]
    int ModoInputSoll = 0;                     ///< 1 forces per elementary load condition (Sk), 0 combined (Sd)
    /// 0 ULS persistent/transient, 1 ULS exceptional, 2 ULS seismic, 3 SLS rare,
    /// 4 SLS frequent, 5 SLS quasi-permanent, 6 SLS seismic, 7 axial force in ULS
    /// checks, 8 axial force in SLS checks.
    std::array<bool, 9> SituazioniAttive{true, true, true, true, true, true, true, true, true};
    bool SollecitazioniEsterne = false;        ///< phase-1 forces of the beams given from outside
    double PassoPuntiCalcolo = 0;              ///< spacing of additional calculation points [L]; 0 none; not stored
    SezioniVerifica ZurivovVerificaJWX;        ///< check sections as kept in the main file

    // Precast beams.
    int NPref = 0;                                                ///< precast beams, 0..10
    UpTo<std::string, MaxPref> NomePref;                          ///< description of each beam
    UpTo<int, MaxPref> NVerticiPref{};                            ///< vertices of its section polygons, 0..100
    UpTo<int, MaxPref> NTrattiPref{};                             ///< segments, 0..6
    UpTo<UpTo<SegmentRange, MaxTratti>, MaxPref> XTrattoPref{};   ///< [b][s] local start and end [L]
    UpTo<UpTo<UpTo<PointYZ, MaxVertici>, MaxTratti>, MaxPref> VerticiPref{};  ///< [b][s][v] [L]
    UpTo<UpTo<ListaTratto, MaxTratti>, MaxPref> ListeTrattoPref;  ///< [b][s] section kind and dimension lines
    UpTo<Point3, MaxPref> OrigineAssiPref{};                      ///< origin of the local axes, global [L]
    UpTo<TabellaLunghezze, MaxPref> TabellaLunghezzePref{};       ///< rows of four lengths [L]
    UpTo<MascheraTrefoli, MaxPref> MascheraTrefoliJWX{};          ///< strand templates as kept in this file

    // Cast-in-place parts.
    int NGetti = 0;                                               ///< cast parts, 0..24
    UpTo<std::string, MaxGetti> NomeGetto;                        ///< description
    UpTo<int, MaxGetti> NVerticiGetto{};                          ///< vertices, 0..100
    UpTo<int, MaxGetti> NTrattiGetto{};                           ///< segments, 0..6
    UpTo<UpTo<SegmentRange, MaxTratti>, MaxGetti> XTrattoGetto{}; ///< [g][s] local start and end [L]
    UpTo<UpTo<UpTo<PointYZ, MaxVertici>, MaxTratti>, MaxGetti> VerticiGetto{};  ///< [g][s][v] [L]
    UpTo<UpTo<ListaTratto, MaxTratti>, MaxGetti> ListeTrattoGetto; ///< dimension lines (flag unused)
    UpTo<Point3, MaxGetti> OrigineAssiGetto{};                    ///< origin of the local axes [L]

    // Supports of the second-phase structure.
    int NAppoggi = 0;                                     ///< supports, 0..10
    UpTo<double, MaxAppoggi> XAppoggio{};                 ///< abscissa on the global axis [L]
    UpTo<std::string, MaxAppoggi> NomeAppoggio;           ///< label of each support
    UpTo<std::string, MaxAppoggi> NomeAppoggioJWX;        ///< labels as read from the main file
    /// Restrained components: [0] horizontal, [1] vertical translation, [2] rotation.
    UpTo<std::array<bool, 3>, MaxAppoggi> VincoloAppoggio{};
    /// Elastic stiffness of those components: [0], [1] [F/L], [2] [F·L/A];
    /// used only where the component is not restrained.
    UpTo<std::array<double, 3>, MaxAppoggi> MollaAppoggio{};
    /// Thirteen integers per support filled by the calculation, [a 1..10][1..13].
    UpTo<UpTo<int, 13>, MaxAppoggi> TabellaAppoggiCalcolo{};

    // Internal forces given by the user.
    UpTo<TabelleFase1, MaxPref> TabelleFase1Pref{};       ///< phase-1 force tables of each beam
    UpTo<double, MaxPref> AscissaRiferimentoPref{};       ///< reference abscissa of those tables [L]
    std::array<double, 2> CoeffCarichiFase1{};            ///< partial factors of phase-1 permanent loads: [0] upper, [1] lower [-]
    int NPuntiCampione = 0;                               ///< sample points of the phase-2 forces, 0..5000
    UpTo<double, MaxPuntiCampione> XPuntoCampione{};      ///< abscissa of each sample point [L]
    int NCombinazioni = 0;                                ///< phase-2 combinations, 0..1000
    UpTo<std::string, MaxCombinazioni> DescrCombinazione; ///< description
    UpTo<int, MaxCombinazioni> TipoCombinazione{};        ///< kind 0..8, index of NomiTipiComb; 0 undefined
    /// Sub-case: 1 permanent inserted at a day, 2 instantaneous inserted at a
    /// day, 3 active at t=inf; other values none.
    UpTo<int, MaxCombinazioni> SottocasoCombinazione{};
    UpTo<bool, MaxCombinazioni> CombAttivaTinf{};         ///< envelope: a maximum and a minimum set
    TabellaSollPuntoComb SollPuntoComb;                   ///< values 1..10 per combination and point
    /// Two values per combination and support [F], [c 1..1000][a 1..10][0..1].
    UpTo<UpTo<std::array<double, 2>, MaxAppoggi>, MaxCombinazioni> ValoriAppoggioComb{};

    // Archive references: items 1..10 the beams, 10 + g the cast parts.
    UpTo<SezioneArchivioRif, MaxSezioniArchivio> SezioneArchivio;

    bool operator==(const DatiProgettoJWX&) const = default;
};

}  // namespace kolv
