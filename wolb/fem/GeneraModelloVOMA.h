// The model generator: turns the slab's geometry into a plate mesh of 6-node
// triangles and 8-node quadrilaterals. The slab program's core fills the input
// record (its own records stay in the core); the generator keeps its working
// tables in GeneratoreVOMA, rebuilt at every run.
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "wolb/fem/VOMAProg.h"
#include "wolb/geometry/ContorniPiastra.h"

namespace wolb {

/// The generation parameters edited by the parameters dialog.
struct TParametriCreazione {
    int LineeX = 20;              ///< intervals of the y-extent (lines parallel to x)
    int LineeY = 20;              ///< intervals of the x-extent
    double MinimaSpaziatura = 0;  ///< [L] clustering distance of the points
    bool RigeneraMaglia = true, RigeneraCarichi = true, RigeneraVincoli = true;
};

/// The slab data the generator reads, in the current units (filled by the slab
/// program's core; its own records stay there). Lists are 0-based: object k of
/// the slab is entry k - 1.
struct IngressoGeneratore {
    struct Zona {
        double Spessore = 0;               ///< [L]
        std::vector<PuntoPiano> Vertici;   ///< vertices 1..n
        std::string Descrizione;
    };
    struct Nervatura {
        std::vector<PuntoPiano> Vertici;   ///< axis vertices 0..N
        double Larghezza = 0, Altezza = 0;  ///< [L]
        std::string Descrizione;
    };
    struct Parete {
        std::vector<PuntoPiano> Asse;      ///< axis vertices 0..N (closed: last = first)
        std::vector<double> Spessori;      ///< [1..N] per segment [L], index 0 unused
        int Tipo = 0;                      ///< 0 below the slab, 1 above, 2 both
        double E = 0, Altezza = 0;         ///< [F/L^2], [L]
        std::string Descrizione;
    };
    struct Pilastro {
        PuntoPiano Posizione;
        double A = 0, B = 0, Rotazione = 0;  ///< sides [L], rotation [rad]
        int Tipo = 0;                        ///< 0 below the slab, 1 above, 2 both
        double E = 0, Altezza = 0;           ///< [F/L^2], height below the slab [L]
    };
    struct CaricoZona {
        int Zona = 0, Condizione = 1;
        double Pressione = 0;  ///< [F/L^2]
    };
    struct CaricoPilastro {
        int Pilastro = 0, Condizione = 1;
        std::array<double, 3> Valori{};  ///< force [F], two moments [F L]
    };
    struct CaricoParete {
        int Parete = 0, Condizione = 1;
        /// Per segment 1..N (index 0 unused): force per length at start and end
        /// [F/L], moment per length at start and end [F].
        std::vector<std::array<double, 4>> Valori;
    };
    struct CaricoConcentrato {
        PuntoPiano Posizione;
        double Fz = 0, Mx = 0, My = 0;
        int Condizione = 1;
    };
    struct CaricoDistribuito {
        double Pressione = 0;
        std::vector<PuntoPiano> Vertici;
        int Condizione = 1;
    };
    struct CaricoLineare {
        double Larghezza = 0;              ///< [L]
        double V1 = 0, V2 = 0, M1 = 0, M2 = 0;  ///< force and moment per length at start and end
        PuntoPiano Inizio, Fine;
        int Condizione = 1;
    };
    std::vector<Zona> Zone;
    std::vector<std::vector<PuntoPiano>> Fori;
    std::vector<Nervatura> Nervature;
    std::vector<Parete> Pareti;
    std::vector<Pilastro> Pilastri;
    std::vector<CaricoZona> CarichiZone;
    std::vector<CaricoPilastro> CarichiPilastri;
    std::vector<CaricoParete> CarichiPareti;
    std::vector<CaricoConcentrato> CarichiConcentrati;
    std::vector<CaricoDistribuito> CarichiDistribuiti;
    std::vector<CaricoLineare> CarichiLineari;
    std::vector<std::string> NomiCondizioni;  ///< conditions 1..C
    /// Structure kind, soil switch, soil modulus [F/L^3], soil E [F/L^2], soil nu,
    /// slab E [F/L^2], slab nu, shear-deformation value, shear factor, unit weight
    /// [F/L^3], thermal expansion [1/C].
    std::array<double, 11> DatiGeneraliPiastra{1, 0, 0, 0, 0, 0, 0, 1.0, 1.2, 0, 0};
    std::array<std::string, 2> IntestazioneModello;
    TParametriCreazione ParametriCreazione;
    /// Whether the model carries the slab's own weight (its unit weight);
    /// off, the user enters it as a load and the model's unit weight is 0.
    bool PesoProprioAutomatico = true;
};

/// Kinds of geometry items.
enum TipoVoce : int {
    VoceZona = 1, VoceForo = 2, VoceParete = 3, VocePilastro = 4, VoceCaricoDistribuito = 5,
    VoceNervatura = 6, VoceCaricoLineare = 7, VoceCaricoConcentrato = 8
};

struct TVoceGeometria {
    int Tipo = 0;
    int Oggetto = 0;  ///< zone, hole, rib segment, wall segment, load or column number of its kind
    int NumPunti = 0;
    int PrimoPunto = 0, UltimoPunto = 0;  ///< positions in PuntiX / PuntiY
};

struct TSegmentoParete {
    std::array<PuntoPiano, 4> Spigoli;  ///< left start, left end, right end, right start
    double Spessore = 0;
    int Parete = 0, Segmento = 0;
};

struct TNodoMaglia {
    double x = 0, y = 0;
    /// The column or concentrated-load item at the node (the last in item order), 0 if none.
    int Voce = 0;
    /// The last column item standing at the node, 0 if none (for its restraint).
    int Pilastro = 0;
    /// Every column and concentrated-load item marking the node, in item order.
    std::vector<int> Marcatori;
};

struct TElementoMaglia {
    int NumVertici = 0;               ///< 3 or 4
    std::array<int, 5> Vertici{};     ///< mesh nodes 1..nv in face order
    std::vector<int> Voci;            ///< items containing the reference point, in item order
};

/// A generated element: node positions 1..2 nv + 1 (corner c at 2c - 1, the
/// mid-side node of side c at 2c, corner 1 repeated at 2 nv + 1), and what
/// governs it.
struct TElementoGen {
    int NumVertici = 0;
    std::array<int, 10> Nodi{};
    int TipoDecisivo = 0;  ///< 1 zone, 2 rib, 3 wall, 4 distributed load, 5 line load
    int Voce = 0;          ///< number of that object
    int Gruppo = 0, Zona = 0, SegmentoNervatura = 0, SegmentoParete = 0;
    std::vector<int> CarichiDistribuiti, CarichiLineari;
};

/// A limit of the generator was reached: the run stops with this message.
struct LimiteGeneratore : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Limits of the generator's tables.
inline constexpr int MaxPunti = 2000, MaxLinee = 2000, MaxNodiMaglia = 8000, MaxElementiMaglia = 2000,
                     MaxVociElemento = 10, MaxVerticiFaccia = 15, MaxCordeSospese = 10;

/// The generator's working tables (1-based where the numbering is the items' or
/// the nodes': index 0 unused).
struct GeneratoreVOMA {
    std::vector<TVoceGeometria> VociGeometria{1};
    std::vector<double> PuntiX{0}, PuntiY{0};
    std::vector<TSegmentoParete> SegmentiParete{1};
    int NumSegmentiParete = 0, NumSegmentiNervature = 0;
    std::vector<double> LineeX, LineeY;  ///< ascending, 0-based
    double M = 0;                        ///< largest absolute coordinate of the snapped points
    std::vector<TNodoMaglia> MagliaNodi{1};
    std::vector<TElementoMaglia> MagliaElementi{1};
    std::vector<TNodoMaglia> NodiGen{1};
    std::vector<TElementoGen> ElementiGen{1};
    std::vector<int> OrdineNodi, NuovoNumeroNodo;  ///< [1..NN]
    std::vector<int> NervaturaSegmento{0};         ///< rib of each rib segment
    int NumGruppiGen = 0;
    std::vector<double> ValoreGruppo{0};           ///< thickness of each group [L]
    std::vector<int> GruppoZona, GruppoNervatura, GruppoParete;  ///< [1..] group of each object

    int NumVoci() const { return static_cast<int>(VociGeometria.size()) - 1; }
};

/// Wall segments' footprints from the walls' outlines.
void ContorniSegmentiParete(const IngressoGeneratore& in, GeneratoreVOMA& g);
/// The items and their points, in the binding order of the item list.
void RaccogliGeometria(const IngressoGeneratore& in, GeneratoreVOMA& g);

/// The columns, walls, ribs and loads that lie wholly outside the slab
/// (outside every zone, or inside a hole), one line each naming the item's
/// kind, number and position, in item order; empty when every item is on the
/// slab. Reads the items RaccogliGeometria collected; a hole that covers a
/// whole zone is left to ForiSenzaPiastra.
std::vector<std::string> VociFuoriPiastra(const IngressoGeneratore& in, const GeneratoreVOMA& g);

/// The holes that cover a whole zone, one line each naming the hole and its
/// first vertex: the zone gives no slab, and what stands on it has none.
/// VociFuoriPiastra judges the items as if these holes were not there.
std::vector<std::string> ForiSenzaPiastra(const IngressoGeneratore& in, const GeneratoreVOMA& g);

/// The line loads of no width (`negativa` false: zero or not a number) or of a
/// negative width (`negativa` true), one line each naming the load and its
/// start: their force would be spread over no area.
std::vector<std::string> CarichiLineariLarghezza(const IngressoGeneratore& in, bool negativa);

/// The walls the generator cannot use, one line each naming the wall and its
/// first axis vertex: a height below zero or not a number (its group would be
/// a thickness the solver refuses), or a modulus not a number or infinite.
std::vector<std::string> ParetiNonUtilizzabili(const IngressoGeneratore& in);

/// A wall with no height holds (or loads) the slab on its footprint without
/// being a thickness of it: it takes no element's group.
inline bool SenzaAltezza(const IngressoGeneratore::Parete& w) { return !(w.Altezza > 0); }

/// What the merge of points closer than the minimum spacing took away, one
/// line each: the distributed, line and wall loads, then the ribs and walls,
/// whose footprint has no area left, then the zones whose outline as meshed
/// lacks part of the outline as drawn (beyond rounding). `prima` holds the items' points before the merge
/// (as RaccogliGeometria collected them), g the merged ones.
std::vector<std::string> PerditeFusione(const IngressoGeneratore& in, const GeneratoreVOMA& g,
                                        const std::vector<double>& primaX, const std::vector<double>& primaY);

/// Snaps points 1..P of X, Y: points within 2 s coincide, coordinates within s align.
void AllineaPunti(int P, std::vector<double>& X, std::vector<double>& Y, double s);
/// The internode lines through every point, gaps subdivided by nx / ny over the extent.
void CalcolaLineeInternodo(int P, const std::vector<double>& X, const std::vector<double>& Y, double t,
                           int nx, int ny, std::vector<double>& lineeY, std::vector<double>& lineeX);

/// Mesh of the grid cells along the item outlines (steps A1..A7); throws
/// LimiteGeneratore at the first limit.
void GeneraMaglia(const IngressoGeneratore& in, GeneratoreVOMA& g);
/// Model node and element tables, mid-side nodes, the property group of each
/// element and the node order.
void CompletaElementi(const IngressoGeneratore& in, GeneratoreVOMA& g);

/// Numbers the groups: zones, then ribs, then walls.
void OggettiStrutturali(const IngressoGeneratore& in, GeneratoreVOMA& g);
/// The governing object of element e from its containing items. A wall of no
/// height marks its segment on the element (for its restraint and loads)
/// without taking the element's group, unless a wall with a height has it.
void AssegnaGruppoElemento(const IngressoGeneratore& in, GeneratoreVOMA& g, std::size_t e);

/// Restraints and springs by new node number [1..NN]: codes and springs of Wz, Rx, Ry.
struct VincoliGenerati {
    std::vector<std::array<int, 3>> Codici;
    std::vector<std::array<double, 3>> Molle;
};
VincoliGenerati CalcolaVincoli(const IngressoGeneratore& in, const GeneratoreVOMA& g);

/// The generated loads.
struct CarichiGenerati {
    std::vector<TRecCaricoNodale> Nodali;          ///< one node per record, new numbering
    std::vector<TRecCaricoSuperficie> Uniformi;    ///< runs of elements
    std::vector<TRecCaricoVariabile> Variabili;
    /// The force each distributed, line and wall load puts into the model, by
    /// load in input order: its records integrated over their elements (a wall
    /// load, its share of the records of its wall, which sum the wall's loads).
    std::vector<double> ForzaDistribuiti, ForzaLineari, ForzaPareti;
    /// The force of each distributed load that a wall under it takes off by
    /// its kind (CaricoSuParete): withheld on purpose, not lost.
    std::vector<double> EsclusaDistribuiti;
};
CarichiGenerati CalcolaCarichi(const IngressoGeneratore& in, const GeneratoreVOMA& g);
/// The distributed, line and wall loads whose force the generated model does
/// not carry whole (a part outside the slab the mesh makes: outside every
/// zone, rib and wall, or in a hole no load item covers), one line each naming
/// the load, its position and the force not applied. Compares each load's
/// force over its own figure with what CalcolaCarichi put into the model;
/// line loads of no width are left to CarichiLineariLarghezza.
std::vector<std::string> CarichiNonApplicati(const IngressoGeneratore& in, const GeneratoreVOMA& g,
                                             const CarichiGenerati& car);
/// The force of corner pressures p (one per corner, the fourth unused on a
/// triangle) over element e, linear between the corners as the solver takes
/// a load plane; a uniform pressure when all four are equal.
double ForzaSuElemento(const GeneratoreVOMA& g, std::size_t e, const std::array<double, 4>& p);
/// Whether a pressure p acts on element e, given the wall under it.
bool CaricoSuParete(const IngressoGeneratore& in, const GeneratoreVOMA& g, std::size_t e, double p);
/// The corner pressures (left start, left end, right end, right start) of a
/// strip t wide carrying force S1, S2 and moment S3, S4 per length at its start
/// and end: the force over the width, the moment as a linear pressure across it.
std::array<double, 4> PressioniStriscia(double S1, double S2, double S3, double S4, double t);
/// z = a x + b y + c through three points; false when they are collinear.
bool PianoPerTrePunti(const std::array<std::array<double, 3>, 3>& p, double& a, double& b, double& c);

/// What a generation gives back to the slab program.
struct UscitaGeneratore {
    bool Scritto = false;          ///< "LAST.PBB" was written: the model is generated
    std::string Messaggio;         ///< the limit or error that stopped the run
    std::string Avviso;            ///< the warning of a run that went on (loads partly off the slab)
    std::vector<int> GruppoZona, GruppoNervatura, GruppoParete;  ///< [1..]
    std::vector<std::string> ElementiStrutturali;                ///< names 1..count
    std::vector<int> ElemStrutturale;                            ///< group of each element [1..E]
    TModelloTerreno TerrenoModello;
};

/// The whole generation into cartella + "LAST.PBB" (base units); a limit, an
/// item off the slab, a line load of no width, a wall it cannot use or a
/// refused group stops it with one box and writes nothing. When the merge of
/// close points takes a load's footprint or part of a zone away, a question
/// box names them and No (the preselected answer) stops it, writing nothing.
/// Loads partly off the slab give one warning box once the model is written.
UscitaGeneratore CreaModelloVOMA(const IngressoGeneratore& in, const std::string& cartella,
                                 GeneratoreVOMA& g);

}  // namespace wolb
