// The model generator: turns the slab's geometry into a plate mesh of 6-node
// triangles and 8-node quadrilaterals. The slab program's core fills the input
// record (its own records stay in the core); the generator keeps its working
// tables in GeneratoreVOMA, rebuilt at every run.
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "wolb/output/geometry/ContorniPiastra.h"

namespace wolb {

/// The generation parameters edited by the parameters dialog.
struct TParametriCreazione {
    int LineeX = 20;              ///< intervals of the y-extent (lines parallel to x)
    int LineeY = 20;              ///< intervals of the x-extent
    double MinimaSpaziatura = 0;  ///< [L] clustering distance of the points
    bool RigeneraMaglia = true, RigeneraCarichi = true, RigeneraVincoli = true;
};

/// The slab geometry the generator reads (filled by the slab program's core).
struct IngressoGeneratore {
    struct Zona {
        double Spessore = 0;               ///< [L]
        std::vector<PuntoPiano> Vertici;   ///< 1..n as 0..n-1
    };
    struct Nervatura {
        std::vector<PuntoPiano> Vertici;   ///< axis vertices 0..N
        double Larghezza = 0, Altezza = 0;  ///< [L]
    };
    struct Parete {
        std::vector<PuntoPiano> Asse;      ///< axis vertices 0..N (closed: last = first)
        std::vector<double> Spessori;      ///< [1..N] per segment [L], index 0 unused
    };
    struct CaricoLineare {
        double Larghezza = 0;              ///< [L]
        PuntoPiano Inizio, Fine;
    };
    std::vector<Zona> Zone;
    std::vector<std::vector<PuntoPiano>> Fori;
    std::vector<Nervatura> Nervature;
    std::vector<Parete> Pareti;
    std::vector<PuntoPiano> Pilastri;                 ///< column positions
    std::vector<std::vector<PuntoPiano>> CarichiDistribuiti;  ///< load polygons
    std::vector<CaricoLineare> CarichiLineari;
    std::vector<PuntoPiano> CarichiConcentrati;       ///< load positions
    TParametriCreazione ParametriCreazione;
};

/// Kinds of geometry items.
enum TipoVoce : int {
    VoceZona = 1, VoceForo = 2, VoceParete = 3, VocePilastro = 4, VoceCaricoDistribuito = 5,
    VoceNervatura = 6, VoceCaricoLineare = 7, VoceCaricoConcentrato = 8
};

struct TVoceGeometria {
    int Tipo = 0;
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
/// mid-side node of side c at 2c, corner 1 repeated at 2 nv + 1).
struct TElementoGen {
    int NumVertici = 0;
    std::array<int, 10> Nodi{};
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

    int NumVoci() const { return static_cast<int>(VociGeometria.size()) - 1; }
};

/// Wall segments' footprints from the walls' outlines.
void ContorniSegmentiParete(const IngressoGeneratore& in, GeneratoreVOMA& g);
/// The items and their points, in the binding order of the item list.
void RaccogliGeometria(const IngressoGeneratore& in, GeneratoreVOMA& g);

/// Snaps points 1..P of X, Y: points within 2 s coincide, coordinates within s align.
void AllineaPunti(int P, std::vector<double>& X, std::vector<double>& Y, double s);
/// The internode lines through every point, gaps subdivided by nx / ny over the extent.
void CalcolaLineeInternodo(int P, const std::vector<double>& X, const std::vector<double>& Y, double t,
                           int nx, int ny, std::vector<double>& lineeY, std::vector<double>& lineeX);

/// Mesh of the grid cells along the item outlines (steps A1..A7); throws
/// LimiteGeneratore at the first limit.
void GeneraMaglia(const IngressoGeneratore& in, GeneratoreVOMA& g);
/// Model node and element tables, mid-side nodes and the node order.
void CompletaElementi(GeneratoreVOMA& g);

}  // namespace wolb
