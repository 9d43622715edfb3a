// The half of the beam project kept in the companion file: materials, phase-1
// schemes and loads, construction times, strands, tendons, passive
// reinforcement, dimension lines, labels, view and report options, and the
// calculation parameters reset with the project.
//
// Conventions as in DatiProgettoJWX.h: current units, 1-based arrays, unit kinds
// L, F, P (F/L²), W (F/L³), A (angle), - (pure number).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "kolv/project/MascheraTrefoli.h"
#include "kolv/project/ProjectTypes.h"

namespace kolv {

constexpr int MaxGruppiTrefoli = 12;       ///< strand groups of one beam
constexpr int MaxPuntiDeviazione = 5;      ///< deviation points of a strand group
constexpr int MaxCaviB = 20;               ///< second-phase tendons
constexpr int MaxCaviA = 10;               ///< tendons of one precast beam
constexpr int MaxPuntiTracciato = 100;     ///< path points of a tendon
constexpr int MaxTrattiGenerazione = 4;    ///< path-generation stretches of a tendon
constexpr int MaxBarreLong = 70;           ///< longitudinal bar groups (beam or slab)
constexpr int MaxZoneStaffePref = 20;      ///< stirrup zones of a precast beam
constexpr int MaxZoneStaffeGetto = 70;     ///< stirrup zones of the cast part
constexpr int MaxArmatureSupplementari = 20;
constexpr int MaxCarichiFase1 = 5;         ///< phase-1 loads of each kind per beam
constexpr int MaxAcciaiPrec = 4;           ///< prestressing steels of the project
constexpr int MaxQuoteUtente = 100;        ///< user dimension lines of one view
constexpr int MaxEtichetteDiagramma = 50;  ///< user labels of the results diagrams
constexpr int NumeroTipiDiagramma = 9;     ///< results diagram kinds 0..8
constexpr int SpanLabelTableSpans = 10;    ///< spans the label tables are sized for by a reset

/// Concrete of the precast beams.
struct CalcestruzzoPrefabbricato {
    std::string ClassName;              ///< concrete class, e.g. "C45/55"
    double UnitWeight = 0;              ///< [W]
    double Rck = 0;                     ///< cube strength at 28 days [P]
    double Rckj = 0;                    ///< cube strength at strand cutting [P]
    double E = 0;                       ///< elastic modulus at 28 days [P]
    double Shrinkage = 0;               ///< total shrinkage strain [-]
    double Creep = 0;                   ///< creep coefficient [-]
    double ShrinkageBeforeCutting = 0;  ///< percent of shrinkage during curing, 0..100
    int DurationChoice = 0;             ///< choice of the total-development duration (hidden list)
    double ShrinkageToCast = 0;         ///< percent from strand cutting to the slab cast, 0..100
    double SafetyFactor = 0;            ///< partial factor of ultimate checks [-]

    bool operator==(const CalcestruzzoPrefabbricato&) const = default;
};

/// Concrete cast in place.
struct CalcestruzzoInOpera {
    std::string ClassName;              ///< concrete class
    double UnitWeight = 0;              ///< [W]
    double Rck = 0;                     ///< cube strength [P]
    double E = 0;                       ///< elastic modulus [P]
    double Shrinkage = 0;               ///< total shrinkage strain [-]
    double Creep = 0;                   ///< creep coefficient [-]
    double ShrinkageDuringCuring = 0;   ///< percent, 0..100
    int DayCount = 0;                   ///< a day count, carried only
    double SafetyFactor = 0;            ///< [-]
    bool DifferentialShrinkage = false; ///< consider beam-slab differential shrinkage

    bool operator==(const CalcestruzzoInOpera&) const = default;
};

/// Reinforcing steel.
struct AcciaioLentoProgetto {
    std::string Name;        ///< grade, e.g. "B450C"
    double Fyk = 0;          ///< yield strength [P]
    double E = 0;            ///< elastic modulus [P]
    double N = 0;            ///< homogenisation coefficient [-]; negative: use Es/Ec
    double SafetyFactor = 0; ///< [-]

    bool operator==(const AcciaioLentoProgetto&) const = default;
};

/// One prestressing steel of the project.
struct AcciaioPrecProgetto {
    std::string Name;                   ///< catalogue name
    double Fp1k = 0;                    ///< stress at 1 % residual strain [P]
    double E = 0;                       ///< elastic modulus [P]
    double N = 0;                       ///< homogenisation coefficient [-]; negative: Es/Ec
    double SafetyFactor = 0;            ///< [-]
    double RelaxationBeforeCutting = 0; ///< percent of relaxation during curing, 0..100
    int RelaxationChoice = 0;           ///< choice of the relaxation development (hidden list)
    double RelaxationToCast = 0;        ///< percent from strand cutting to the slab cast, 0..100
    int RelaxationClass = 0;            ///< 1..3, index of NomiTipiAcciaioPrec

    bool operator==(const AcciaioPrecProgetto&) const = default;
};

/// Phase-1 scheme of one beam in place for the second-phase cast.
struct SchemaFase1Trave {
    int Props = 0;                 ///< intermediate props ("rompitratta"), 0..3
    /// 1 left overhang, 2 position of prop 1, 3 distance x3-x1, 4 unused by the
    /// dialog, 5 position of prop 2 from the span end, 6 right overhang [L].
    UpTo<double, 6> Lengths{};
    UpTo<double, 3> Springs{};     ///< stiffness of the props K1, K2, K3 [F/L]

    bool operator==(const SchemaFase1Trave&) const = default;
};

struct SchemaSollevamentoProgetto {
    UpTo<bool, 10> Check{};              ///< check at lifting, per beam
    UpTo<double, 10> LeftOverhang{};     ///< [L]
    UpTo<double, 10> RightOverhang{};    ///< [L]
    double DynamicIncrement = 0;         ///< one for all beams [-]

    bool operator==(const SchemaSollevamentoProgetto&) const = default;
};

struct SchemaTrasportoProgetto {
    UpTo<bool, 10> Check{};              ///< check at transport, per beam
    /// Per beam: 1 front overhang, 2 fifth-wheel centre to front support,
    /// 3 fifth-wheel centre to rear support, 4 rear overhang [L].
    UpTo<UpTo<double, 4>, 10> Lengths{};
    double DynamicIncrement = 0;         ///< one for all beams [-]

    bool operator==(const SchemaTrasportoProgetto&) const = default;
};

struct CaricoDistribuitoFase1 {
    std::string Description;
    double Intensity = 0;   ///< [F/L]
    double Start = 0;       ///< start abscissa [L]
    double End = 0;         ///< end abscissa [L]
    double Fourth = 0;      ///< a fourth length, carried only [L]
    int Stage = 3;          ///< acts from 1 lifting, 2 transport, 3 slab cast

    bool operator==(const CaricoDistribuitoFase1&) const = default;
};

struct CaricoConcentratoFase1 {
    std::string Description;
    double Intensity = 0;   ///< [F]
    double X = 0;           ///< abscissa [L]
    double Further = 0;     ///< a further length, carried only [L]
    int Stage = 3;          ///< acts from 1 lifting, 2 transport, 3 slab cast

    bool operator==(const CaricoConcentratoFase1&) const = default;
};

struct CarichiDistribuitiTrave {
    int N = 0;                                            ///< loads, 0..5
    UpTo<CaricoDistribuitoFase1, MaxCarichiFase1> Carichi;

    bool operator==(const CarichiDistribuitiTrave&) const = default;
};

struct CarichiConcentratiTrave {
    int N = 0;                                            ///< loads, 0..5
    UpTo<CaricoConcentratoFase1, MaxCarichiFase1> Carichi;

    bool operator==(const CarichiConcentratiTrave&) const = default;
};

/// Phase-1 check combinations switched on.
struct CombinazioniFase1 {
    /// 1..3 at strand cutting, 4..6 at the slab cast.
    UpTo<bool, 6> FirstPhase{false, true, true, true, true, true, true};
    /// 1..4 lifting, 5..8 transport.
    UpTo<bool, 8> Transient{false, true, true, true, true, true, true, true, true};

    bool operator==(const CombinazioniFase1&) const = default;
};

/// A strand group of one level of a beam's template.
struct LivelloGruppoTrefoli {
    int Strands = 0;                  ///< strands of the group at the level
    int Sheathed = 0;                 ///< sheathed strands (both ends when symmetric, else left)
    double SheathLength = 0;          ///< their sheath length [L]
    double LeftSheathDistance = 0;    ///< unsymmetric: left sheaths' distance from the left end [L]
    int RightSheathed = 0;            ///< unsymmetric: sheathed strands at the right end
    double RightSheathLength = 0;     ///< unsymmetric: their sheath length [L]
    double RightSheathDistance = 0;   ///< unsymmetric: their distance from the right end [L]

    bool operator==(const LivelloGruppoTrefoli&) const = default;
};

/// Occupation of one beam's strand template.
struct LivelliTrefoliTrave {
    /// Group occupying each hole, [level 1..25][hole 1..40].
    UpTo<UpTo<int, MaxForiLivello>, MaxLivelliMaschera> Occupazione{};
    /// Per group and level, [group 1..12][level 1..25].
    UpTo<UpTo<LivelloGruppoTrefoli, MaxLivelliMaschera>, MaxGruppiTrefoli> Gruppi{};

    bool operator==(const LivelliTrefoliTrave&) const = default;
};

struct GruppoTrefoliProgetto {
    std::string Description;
    std::string StrandType;     ///< a NomeTipoTrefolo of the catalogue
    bool Straight = true;       ///< straight (True) or deviated strands
    double Area = 0;            ///< area of one strand [L²]
    int Material = 1;           ///< 1..4, index of AcciaioPrec
    double InitialStress = 0;   ///< [P]

    bool operator==(const GruppoTrefoliProgetto&) const = default;
};

struct GuaineTrefoliGruppo {
    int Deviated = 0;                                   ///< deviated strands
    bool JackingLeft = true;                            ///< jacking end: left (True) or right
    double Friction = 0.2;                              ///< friction on the deviators [-]
    int NPoints = 0;                                    ///< deviation points, 0..5
    UpTo<Point3, MaxPuntiDeviazione> Points{};          ///< x', y', z' of each point [L]

    bool operator==(const GuaineTrefoliGruppo&) const = default;
};

/// A post-tensioned tendon's data.
struct CavoPosteso {
    std::string Description;
    std::string StrandType;     ///< a NomeTipoTrefolo of the catalogue
    double Area = 0;            ///< steel area [L²]
    int Strands = 0;            ///< number of strands
    int Material = 0;           ///< 1..4, index of AcciaioPrec
    int ReportInteger = 0;      ///< printed by the report; no dialog edits it
    double InitialStress = 0;   ///< jacking stress [P]
    int JackingEnd = 3;         ///< 1 left end, 2 right end, other: neither in the dialog
    double DuctDiameter = 0;    ///< [L]
    double Friction = 0.3;      ///< per radian [1/A]
    double Wobble = 0.0001;     ///< [A/L]
    int DistributedForces = 1;  ///< non-zero: distributed forces on (stored as 1)
    int FinalInteger = 0;       ///< one more integer of the tendon, carried only

    bool operator==(const CavoPosteso&) const = default;
};

struct TracciatoCavo {
    int N = 0;                                  ///< path points, 0..100
    UpTo<Point3, MaxPuntiTracciato> Points{};   ///< longitudinal, transverse, vertical [L]

    bool operator==(const TracciatoCavo&) const = default;
};

/// One stretch of automatic path generation.
struct TrattoGenerazioneCavo {
    /// 1..3 start point X, Z, Y from the left, 4..6 end point X, Z, Y from the
    /// right, 7 vertex level Zv, 8 spacing of the generated points [L].
    UpTo<double, 8> Values{};
    int Shape = 0;              ///< 0 parabolic, other straight

    bool operator==(const TrattoGenerazioneCavo&) const = default;
};

struct GenerazioneCavo {
    int N = 0;                                               ///< stretches, 0..4
    UpTo<TrattoGenerazioneCavo, MaxTrattiGenerazione> Tratti{};

    bool operator==(const GenerazioneCavo&) const = default;
};

/// A tendon of a precast beam, with its path in the beam's local axes.
struct CavoPostesoA : CavoPosteso {
    TracciatoCavo Path;

    bool operator==(const CavoPostesoA&) const = default;
};

struct BarraLongitudinale {
    std::string Description;
    int Count = 0;               ///< number of bars
    double Diameter = 16;        ///< bar diameter in millimetres, never converted
    double StartDistance = 0;    ///< [L]
    double EndDistance = 0;      ///< [L]
    int StartRef = 1;            ///< beam: 1 left end, 2 mid-span, 3 right end; slab: support or 100+span
    int EndRef = 3;
    double Y = 0;                ///< position in the cross-section [L]
    double Z = 0;                ///< [L]
    bool Symmetric = false;      ///< symmetric about mid-span

    bool operator==(const BarraLongitudinale&) const = default;
};

struct ZonaStaffe {
    std::string Description;
    int Legs = 2;                ///< number of legs
    double Diameter = 10;        ///< millimetres, never converted
    double Spacing = 0;          ///< [L]
    double StartDistance = 0;    ///< [L]
    int StartRef = 1;
    double EndDistance = 0;      ///< [L]
    int EndRef = 1;
    int Roles = 0;               ///< bit 1 web stirrups, bit 2 beam-slab connection
    bool Symmetric = true;       ///< symmetric about mid-span

    bool operator==(const ZonaStaffe&) const = default;
};

struct BarreAppoggio {
    int Count = 4;          ///< bottom bars at the support
    double Diameter = 16;   ///< millimetres, never converted
    double Length = 0;      ///< length of the longitudinal stretch [L]
    double Z = 3;           ///< level [L]

    bool operator==(const BarreAppoggio&) const = default;
};

struct RigaArmaturaSupplementare {
    std::string Name;
    int First = 1;
    int Second = 1;
    double Diameter = 12;   ///< millimetres
    int Last = 1;

    bool operator==(const RigaArmaturaSupplementare&) const = default;
};

/// Supplementary reinforcement data of one beam, carried only.
struct ArmatureSupplementari {
    int N = 0;                                                    ///< rows, 0..20
    UpTo<RigaArmaturaSupplementare, MaxArmatureSupplementari> Rows;
    /// [0] a length [L], [1] an angle [A], [2] a diameter in millimetres, [3] a number.
    std::array<double, 4> Values{20, 0.785398, 12, 0};
    int Integer = 2;
    double Stress = 0;      ///< [P]

    bool operator==(const ArmatureSupplementari&) const = default;
};

/// One end of a user dimension line.
struct EstremoQuota {
    int Kind = 0;        ///< object kind 1..10 (vertices of beams, strands, ..., deviated strands)
    int Element = 0;
    int SubElement = 0;
    int Index = 0;

    bool operator==(const EstremoQuota&) const = default;
};

struct QuotaUtente {
    std::array<EstremoQuota, 2> Ends{};
    int Mode = 0;            ///< 0 horizontal, 1 vertical, other along the joining line
    double Offset = 0;       ///< [L]
    std::string Text;

    bool operator==(const QuotaUtente&) const = default;
};

struct ListaQuoteUtente {
    int N = 0;                                      ///< lines, 0..100
    UpTo<QuotaUtente, MaxQuoteUtente> Quote;

    bool operator==(const ListaQuoteUtente&) const = default;
};

/// Label of one element drawn in the input views.
struct EtichettaElemento {
    std::array<bool, 5> ContenutoEtichetta{true, true, true, true, true};  ///< what the label shows
    UpTo<bool, 2> EtichettaMostrata{true, true, true};  ///< shown in view 1 (longitudinal), 2 (cross-section)
    UpTo<Offset2, 2> SpostamentoEtichetta{};            ///< displacement in each view [L]

    bool operator==(const EtichettaElemento&) const = default;
};

/// Display layers of the input views, named after the menu items that toggle them.
struct OpzioniVistaInputProgetto {
    UpTo<UpTo<bool, MaxGruppiTrefoli>, 10> Cavipretesi2{};  ///< longitudinal: strand group shown [b][g]
    UpTo<bool, MaxCaviB> Cavipostesi2{};                     ///< longitudinal: tendon B shown
    bool CavipostA1 = false;                               ///< longitudinal: tendons A shown
    bool Armaturalentalongitudinale1 = true;
    bool Staffe3 = true;
    bool Etichetteassipile1 = true;
    bool Etichettecavidiprecompressione1 = true;
    bool Etichettearmaturalentalongitudinale1 = true;
    bool Etichettestaffe1 = true;
    bool Griglia1 = true;
    UpTo<UpTo<bool, MaxGruppiTrefoli>, 10> Cavipretesi3{};  ///< cross-section: strand group shown
    UpTo<bool, MaxCaviB> Cavipostesi3{};                     ///< cross-section: tendon B shown
    bool Armaturalentalongitudinale2 = true;
    bool Staffe4 = true;
    bool forifermagetto1 = true;                           ///< holes of the strand template
    bool Numerazionevertici1 = false;                      ///< vertex numbers
    bool Etichettecavidiprecompressione2 = true;
    bool Etichettearmaturalentalongitudinale2 = true;
    bool Etichettestaffe2 = true;
    bool Assidiriferimentoglobale1 = true;
    bool Assidiriferimentolocale1 = false;
    bool Griglia2 = true;
    bool Forzediprecompressione1 = true;                   ///< static scheme: prestressing forces
    bool Reazioniappoggiprovvisori1 = true;                ///< static scheme: temporary support reactions

    bool operator==(const OpzioniVistaInputProgetto&) const = default;
};

/// Grid of one input view as kept with the project.
struct GrigliaVista {
    bool Shown = true;
    double Spacing1 = 0;   ///< [L]
    double Spacing2 = 0;   ///< [L]
    int Integer = 1;

    bool operator==(const GrigliaVista&) const = default;
};

/// One cell of a diagram label table: a pair of reals [L].
using CellaEtichette = std::array<double, 2>;
/// Label table of one diagram kind, by span 1..spans, row 0..8, column 0..3.
using TabellaEtichetteCampate = std::vector<std::array<std::array<CellaEtichette, 4>, 9>>;

/// Display options of one results diagram kind.
struct OpzioniDiagramma {
    int TempoDiagramma = 4;                    ///< selected instant code
    int RigaDiagramma = 0;                     ///< selected row code
    double SuddivisioniDiagramma = 20;         ///< divisions of the value axis [-]
    UpTo<bool, 10> ElementiDiagramma{};        ///< precast beam j shown
    bool GrigliaDiagramma = true;              ///< reference grid drawn
    bool StrutturaDiagramma = false;           ///< the "Struttura" option
    double ScalaOrdinateDiagramma = 0;         ///< result units per drawing length; 0 not yet set
    std::array<bool, 2> MenuSelezioneDiagramma{true, true};  ///< selection boxes (0 instants, 1 rows) drawn
    std::array<Offset2, 2> PosizioneBox{};     ///< their positions [L]
    std::array<int, 2> AncoraggioBox{1, 4};    ///< their anchors
    std::array<TabellaEtichetteCampate, 2> TabelleEtichette;  ///< label offsets per span [L]

    bool operator==(const OpzioniDiagramma&) const = default;
};

struct EtichettaDiagramma {
    std::array<int, 4> Integers{};
    std::array<double, 3> Reals{};             ///< [L]
    std::array<bool, 5> Flags{true, true, true, true, true};

    bool operator==(const EtichettaDiagramma&) const = default;
};

struct EtichetteUtenteDiagrammaLista {
    int N = 0;                                                   ///< labels, 0..50
    UpTo<EtichettaDiagramma, MaxEtichetteDiagramma> Etichette;

    bool operator==(const EtichetteUtenteDiagrammaLista&) const = default;
};

struct OpzioniVistaOutputProgetto {
    int DiagrammaCorrente = 0;                                  ///< kind shown 0..8
    std::array<OpzioniDiagramma, NumeroTipiDiagramma> Diagrammi;
    EtichetteUtenteDiagrammaLista EtichetteUtenteDiagramma;

    bool operator==(const OpzioniVistaOutputProgetto&) const = default;
};

/// Report choices and two material options.
struct ScelteStampaProgetto {
    bool Sintetica = true;        ///< summary report
    bool DatiInput = true;        ///< print the input data
    bool AccodaImpalcato = true;  ///< append to the deck report
    /// 1 check at lifting, 2 at transport, 18 extended report, 19 cast concrete
    /// and 20 precast concrete react in tension where prestressed.
    UpTo<bool, 20> Voci{false, true, true, true, true, true, true, true, true, true, true,
                        true, true, true, true, true, true, true, true, true, true};
    /// 1 draw the cross-section of the deck.
    UpTo<bool, 20> Disegni{false, true, true, true, true, true, true, true, true, true, true,
                           true, true, true, true, true, true, true, true, true, true};

    bool operator==(const ScelteStampaProgetto&) const = default;
};

/// Interface shear check between the casts.
struct DatiInterfaccia {
    double NormalCompression = 14;  ///< compression normal to the surfaces [P]
    double WidthRatio = 1.0;        ///< contact width / total web thickness [-]
    double Cohesion = 0.35;         ///< cohesion factor c [-]
    double Friction = 0.6;          ///< friction coefficient mu [-]
    double PhaseOneShare = 0;       ///< share of the phase-1 shear and torsion [-]

    bool operator==(const DatiInterfaccia&) const = default;
};

struct DatiProgettoKQV {
    // Titles and materials.
    std::array<std::string, 2> IntestazioneKQV;         ///< the companion file's job titles
    CalcestruzzoPrefabbricato CalcestruzzoPref;
    CalcestruzzoInOpera CalcestruzzoGetto;
    AcciaioLentoProgetto AcciaioLento;
    int NAcciaiPrec = 1;                                 ///< prestressing steels, 0..4
    UpTo<AcciaioPrecProgetto, MaxAcciaiPrec> AcciaioPrec;
    std::array<double, 2> SviluppoViscosita{33, 67};     ///< creep percent: cutting to cast, cast to t=inf

    // Phase-1 schemes, loads, combinations and times.
    UpTo<std::array<double, 2>, 10> LimitiFase1Pref{};   ///< left, right overhang at cutting and storage [L]
    UpTo<SchemaFase1Trave, 10> SchemaFase1{};
    SchemaSollevamentoProgetto SchemaSollevamento;
    SchemaTrasportoProgetto SchemaTrasporto;
    UpTo<CarichiDistribuitiTrave, 10> CarichiDistrFase1;
    UpTo<CarichiConcentratiTrave, 10> CarichiConcFase1;
    CombinazioniFase1 CombFase1;
    /// Days: 1 lifting, 2 transport, 3 slab cast, 4 slab curing, 5 permanent loads.
    UpTo<int, 5> TempiCostruzione{0, 0, 30, 42, 28, 10000};

    // Pre-tensioned strands.
    UpTo<int, 10> NGruppiTrefoli{};                                   ///< groups per beam, 0..12
    UpTo<MascheraTrefoli, 10> MascheraTrefoliPref{};                  ///< strand template of each beam
    UpTo<LivelliTrefoliTrave, 10> LivelliTrefoli{};                   ///< occupation of the templates
    UpTo<bool, 10> GuaineSimmetriche{};                               ///< sheaths symmetric about mid-span
    UpTo<UpTo<GruppoTrefoliProgetto, MaxGruppiTrefoli>, 10> GruppoTrefoli;  ///< [b][g]
    UpTo<UpTo<GuaineTrefoliGruppo, MaxGruppiTrefoli>, 10> GuaineTrefoli;    ///< deviated strands [b][g]

    // Post-tensioned tendons B (second phase) and A (per precast beam).
    int NCaviB = 0;                                                   ///< 0..20
    UpTo<CavoPosteso, MaxCaviB> CavoB;
    UpTo<TracciatoCavo, MaxCaviB> TracciatoCavoB{};                   ///< path of each tendon, global [L]
    UpTo<GenerazioneCavo, MaxCaviB> GenerazioneCavoB{};
    UpTo<int, 10> NCaviA{};                                           ///< tendons per beam, 0..10
    UpTo<UpTo<CavoPostesoA, MaxCaviA>, 10> CavoA;                     ///< [b][t]
    UpTo<UpTo<GenerazioneCavo, MaxCaviA>, 10> GenerazioneCavoA{};     ///< [b][t], local axes

    // Passive reinforcement.
    UpTo<int, 10> NBarreLongPref{};                                   ///< 0..70 per beam
    UpTo<UpTo<BarraLongitudinale, MaxBarreLong>, 10> BarraLongPref;
    UpTo<int, 10> NZoneStaffePref{};                                  ///< 0..20 per beam
    UpTo<UpTo<ZonaStaffe, MaxZoneStaffePref>, 10> ZonaStaffePref;
    UpTo<BarreAppoggio, 10> BarreAppoggioPref;
    UpTo<ArmatureSupplementari, 10> ArmatureSupplementariPref;
    int NBarreLongGetto = 0;                                          ///< 0..70
    UpTo<BarraLongitudinale, MaxBarreLong> BarraLongGetto;
    int NZoneStaffeGetto = 0;                                         ///< 0..70
    UpTo<ZonaStaffe, MaxZoneStaffeGetto> ZonaStaffeGetto;

    // Dimension lines, labels and view state.
    /// Views 1 longitudinal, 2 cross-section (both stored), 3 static scheme
    /// (converted with the others, not stored).
    UpTo<ListaQuoteUtente, 3> QuoteUtente;
    UpTo<UpTo<EtichettaElemento, MaxGruppiTrefoli>, 10> EtichetteTrefoli;
    UpTo<EtichettaElemento, MaxCaviB> EtichetteCaviB;
    UpTo<UpTo<EtichettaElemento, MaxBarreLong>, 10> EtichetteBarrePref;
    UpTo<UpTo<EtichettaElemento, MaxZoneStaffePref>, 10> EtichetteStaffePref;
    UpTo<EtichettaElemento, MaxBarreLong> EtichetteBarreGetto;
    UpTo<EtichettaElemento, MaxZoneStaffeGetto> EtichetteStaffeGetto;
    UpTo<UpTo<EtichettaElemento, MaxCaviA>, 10> EtichetteCaviA;
    int PercentualeVistaTrasversale = 35;      ///< width of the cross-section pane [%]
    int PercentualeVistaLongitudinale = 60;    ///< height of the longitudinal pane [%]
    bool MostraVistaTrasversale = true;
    bool MostraVistaLongitudinale = true;
    bool MostraSchemaStatico = false;
    OpzioniVistaInputProgetto OpzioniVistaInput;
    UpTo<GrigliaVista, 3> GriglieVista;        ///< per input view 1..3
    double AscissaSezioneTrasversale = 0;      ///< abscissa of the section shown [L]
    double PosizioneSezioneLongitudinale = 0;  ///< level used by the longitudinal view [L]
    int PrefVisualizzato = 1;                  ///< beam shown, 1..10
    int FaseVisualizzata = 2;                  ///< phase shown, 1 or 2
    int IstanteFase1Visualizzato = 4;
    int IstanteFase2Visualizzato = 6;
    OpzioniVistaOutputProgetto OpzioniVistaOutput;
    ScelteStampaProgetto ScelteStampa;
    SezioniVerifica ZurivovVerifica;           ///< check sections of the detailed report
    DatiInterfaccia DatiInterfacciaGetti;
    bool SollecitazioniCambioAppoggi = false;  ///< compute forces for the change of supports
    std::string FileImportazione;              ///< last file of the import dialog
    UpTo<bool, 8> ScelteImportazione{false, true, true, true, true, true, true, true, true};

    // Calculation parameters reset with the project, not stored.
    /// Stress limit factors: 1 concrete rare (x fck), 2 quasi-permanent (x fck),
    /// 3 at strand cutting (x fckj), 4 prestressing steel (x fp(1)k), 5 second steel factor.
    UpTo<double, 5> CoeffLimitiTensione{0, 0.6, 0.45, 0.7, 0.8, 0.8};

    bool operator==(const DatiProgettoKQV&) const = default;
};

}  // namespace kolv
