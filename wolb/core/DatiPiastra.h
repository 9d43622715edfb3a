// The running slab program's data: the slab project (geometry, general data,
// conditions, loads, combinations, view state saved with the project, labels and
// the finite-element model), the name lists, and the state of the drawings that
// the project's resets and the unit conversion touch.
//
// One ProgrammaWOLB exists per running program (Programma()). Lists keep their
// items in slots 1..count; slot 0 exists and holds the reset value. The small
// lists are fixed tables of their capacity; the lists of the finite-element model
// (tens of thousands of entries at capacity) are sized to the data, so a new
// project costs little memory; their capacities stay as checks.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/GeneralProc.h"
#include "wolb/core/OpzioniWOLB.h"
#include "wolb/core/LimitiVOMA.h"

namespace wolb {

/// An array indexed 0..N whose items live in slots 1..N.
template <class T, std::size_t N>
using UpTo = std::array<T, N + 1>;

// Capacities of the project's lists.
constexpr int MaxZone = 10;
constexpr int MaxFori = 10;
constexpr int MaxNervature = 30;
constexpr int MaxPilastri = 1200;
constexpr int MaxPareti = 30;
constexpr int MaxCondizioni = 48;
constexpr int MaxCombinazioni = 200;
constexpr int MaxVerticiZona = 100;   ///< zones, holes and ribs
constexpr int MaxVerticiParete = 50;  ///< wall axes
constexpr int MaxCarichiPilastri = 400;
constexpr int MaxCarichiZone = 20;
constexpr int MaxCarichiPareti = 60;
constexpr int MaxCarichiConcentrati = 200;
constexpr int MaxCarichiDistribuiti = 50;
constexpr int MaxVerticiDistribuiti = 50;
constexpr int MaxCarichiLineari = 100;
constexpr int MaxVociRiservate = 10;
constexpr int MaxCategorieAzioni = 20;
constexpr int NumTipiCombinazione = 8;
constexpr int NumCoefficientiSL = 43;
constexpr int NumViste = 6;  ///< view slot 0 the input drawing, 1..5 the result drawings
constexpr int MaxProfiliParametri = 10;
constexpr int MaxNodi = 10000;
constexpr int MaxElementi = 2000;
constexpr int MaxGruppiProprieta = 20;
constexpr int MaxSpostImposti = 1000;
constexpr int MaxCarichiNodali = 500;
constexpr int MaxCarichiLinea = 500;
constexpr int MaxCarichiSuperficie = 4000;
constexpr int MaxCarichiVariabili = 4000;
constexpr int MaxCarichiTermici = 5000;
constexpr int MaxElementiStrutturali = 100;
constexpr int MaxRifCasi = 100;
constexpr int VociSelezioneElementi = 2001;  ///< entries per view slot, 1..2000 used

/// Indexes of NumeriCarichiVOMA (the order of the file's count line).
enum TipoCaricoVOMA : int {
    CarSpostImposti = 0, CarNodali = 1, CarLinea = 2, CarSuperficie = 3, CarVariabili = 4, CarTermici = 5
};
/// Indexes of DescrizioniCarichiVOMA (the order of the file's description block).
enum DescrizioneCaricoVOMA : int {
    DescNodali = 0, DescLinea = 1, DescSuperficie = 2, DescVariabili = 3, DescTermici = 4, DescSpostImposti = 5
};
/// Indexes of EtichetteVOMA.
enum FamigliaEtichetteVOMA : int {
    EtElementi = 0, EtNodali = 1, EtLinea = 2, EtSuperficie = 3, EtVariabili = 4, EtTermici = 5, EtSpostImposti = 6
};
constexpr std::array<int, 7> CapacitaEtichetteVOMA = {MaxElementi,          MaxCarichiNodali,    MaxCarichiLinea,
                                                      MaxCarichiSuperficie, MaxCarichiVariabili, MaxCarichiTermici,
                                                      MaxSpostImposti};

struct Punto2 {
    double X = 0, Y = 0;
    bool operator==(const Punto2&) const = default;
};

/// One zone of constant thickness.
struct TZONE {
    double Spessore = 0;
    int NumVertici = 0;                     ///< n, vertices 1..n (0 is written and read too)
    UpTo<Punto2, MaxVerticiZona> Vertici{};
    int Riservato = 0;                      ///< kept through the file; nothing uses it
    int GruppoProprieta = 0;                ///< assigned by the model generator
    std::string Descrizione;
    bool operator==(const TZONE&) const = default;
};

/// One hole.
struct TFORI {
    int NumVertici = 0;
    UpTo<Punto2, MaxVerticiZona> Vertici{};
    std::string Descrizione;
    bool operator==(const TFORI&) const = default;
};

/// One column.
struct TPILASTRI {
    double X = 0, Y = 0;            ///< centre [L]
    double LatoX = 0, LatoY = 0;    ///< sides before rotation [L]
    double Rotazione = 0;           ///< [A]
    int Tipo = 0;                   ///< 0 below the slab, 1 above, 2 both
    double ModuloElastico = 0;      ///< [F/L²]
    double AltezzaInferiore = 0;    ///< height below the slab [L]
    int Riservato = 0;
    std::string Descrizione;
    bool operator==(const TPILASTRI&) const = default;
};

/// One wall; its axis is the polyline of vertices 0..NumVertici.
struct TPARETI {
    int NumVertici = 0;
    UpTo<Punto2, MaxVerticiParete> Vertici{};
    UpTo<double, MaxVerticiParete> Spessori{};      ///< thickness stored with each axis vertex [L]
    UpTo<int, MaxVerticiParete> InteriVertici{};    ///< kept through the file; nothing uses them
    int Tipo = 0;
    double ModuloElastico = 0;
    double Altezza = 0;
    int Riservato = 0;
    int GruppoProprieta = 0;
    std::string Descrizione;
    bool operator==(const TPARETI&) const = default;
};

/// One rib; its trace is the polyline of vertices 0..NumVertici.
struct TNERVATURE {
    int NumVertici = 0;
    UpTo<Punto2, MaxVerticiZona> Vertici{};
    int Tipo = 0;
    double Larghezza = 0;
    double Altezza = 0;
    int Riservato = 0;
    int GruppoProprieta = 0;
    std::string Descrizione;
    bool operator==(const TNERVATURE&) const = default;
};

// Slab loads.
struct CaricoPilastro {
    std::string Descrizione;
    int Pilastro = 0;
    std::array<double, 3> Valori{};   ///< force [F], two moments [F·L]
    int Condizione = 0;
    bool operator==(const CaricoPilastro&) const = default;
};
struct CaricoZona {
    std::string Descrizione;
    int Zona = 0;
    double Pressione = 0;
    int Condizione = 0;
    bool operator==(const CaricoZona&) const = default;
};
struct CaricoParete {
    std::string Descrizione;
    int Parete = 0;
    /// Per axis segment 1..n of the wall: qi, qf [F/L], mi, mf [F].
    UpTo<std::array<double, 4>, MaxVerticiParete> Valori{};
    int Condizione = 0;
    bool operator==(const CaricoParete&) const = default;
};
struct CaricoConcentrato {
    std::string Descrizione;
    double X = 0, Y = 0;
    std::array<double, 3> Valori{};
    int Condizione = 0;
    bool operator==(const CaricoConcentrato&) const = default;
};
struct CaricoDistribuito {
    std::string Descrizione;
    double Pressione = 0;
    int NumVertici = 0;                             ///< footprint vertices 1..m
    UpTo<Punto2, MaxVerticiDistribuiti> Vertici{};
    int Condizione = 0;
    bool operator==(const CaricoDistribuito&) const = default;
};
struct CaricoLineare {
    std::string Descrizione;
    double Larghezza = 0;             ///< footprint width [L]
    std::array<double, 4> Valori{};   ///< qi, qf [F/L], mi, mf [F]
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int Condizione = 0;
    bool operator==(const CaricoLineare&) const = default;
};
struct VoceRiservata {
    std::string Nome;
    int Intero1 = 0;
    double Reale1 = 0;   ///< a temperature [T]
    double Reale2 = 0;   ///< a length [L]
    int Intero2 = 0;
    bool operator==(const VoceRiservata&) const = default;
};

/// A list with a count and its items in slots 1..Num.
template <class T, int Cap>
struct Lista {
    static constexpr int Capacita = Cap;
    int Num = 0;
    UpTo<T, Cap> Voci{};
    bool operator==(const Lista&) const = default;
};

/// Coefficients [combination 0..200][condition 0..48].
using TabellaCombinazioni = std::array<std::array<double, MaxCondizioni + 1>, MaxCombinazioni + 1>;

struct CombinazioniLibere {
    int Num = 0;
    TabellaCombinazioni Coefficienti{};
    UpTo<std::string, MaxCombinazioni> Nomi;
    bool operator==(const CombinazioniLibere&) const = default;
};

struct CombinazioniStatiLimite {
    UpTo<int, NumTipiCombinazione> Num{};                       ///< per kind 1..8
    UpTo<TabellaCombinazioni, NumTipiCombinazione> Coefficienti{};
    bool operator==(const CombinazioniStatiLimite&) const = default;
};

struct Categorie {
    int Num = 0;
    UpTo<double, MaxCategorieAzioni> Psi0{}, Psi1{}, Psi2{};
    UpTo<std::string, MaxCategorieAzioni> Nomi;
    UpTo<bool, MaxCategorieAzioni> Guida{};   ///< the category may lead a combination
    bool operator==(const Categorie&) const = default;
};

/// What a result drawing shows: the codes `SceltaRisultati::Modo` stores.
enum ResultDrawing : int { Result3D = 0, ResultVerticalVectors = 1, ResultIsolines = 2, ResultHorizontalVectors = 3 };

struct SceltaRisultati {
    std::array<int, NumViste> Grandezza{};
    std::array<int, NumViste> Modo{};            ///< what the drawing shows (ResultDrawing)
    std::array<int, NumViste> TipoCombinazione{};
    std::array<bool, 2> Interruttori{};
    bool operator==(const SceltaRisultati&) const = default;
};

struct ParametriMesh {
    int LineeX = 0, LineeY = 0;
    double SpaziaturaMinima = 0;   ///< [L]
    bool InputDaPiastra = false;   ///< the main window edits the slab (true) or the model
    bool RigeneraMesh = false, RigeneraCarichi = false, RigeneraVincoli = false;
    bool operator==(const ParametriMesh&) const = default;
};

struct Profili {
    int Num = 0;
    UpTo<std::string, MaxProfiliParametri> Nomi;
    UpTo<std::array<double, 3>, MaxProfiliParametri> Valori{};   ///< two lengths and an angle
    bool operator==(const Profili&) const = default;
};

/// One on-drawing selection box.
struct VoceSelezione {
    bool Visibile = false;
    double X = 0, Y = 0;   ///< place of the box on the drawing [L]
    int Posizione = 0;     ///< docking code used by the drawing
    bool operator==(const VoceSelezione&) const = default;
};

struct StatiSelezione {
    UpTo<VoceSelezione, 4> Input{};                       ///< boxes 1..4 of the input drawing
    std::array<UpTo<VoceSelezione, 5>, NumViste> Viste{}; ///< per view slot boxes 1..5
    bool operator==(const StatiSelezione&) const = default;
};

/// Label of one drawn item: which of its five fields show, whether it shows,
/// and its placement (two drag offsets and an offset the slab drawing adds).
struct Etichetta {
    std::array<bool, 5> Contenuto{true, true, true, true, true};
    bool Visibile = true;
    std::array<double, 3> Posizione{};
    bool operator==(const Etichetta&) const = default;
};

// The finite-element model.
struct VincoloNodo {
    std::array<int, 3> Codici{};      ///< Wz, Rx, Ry: 0 free, 1 restrained
    std::array<double, 3> Molle{};    ///< spring constants of Wz [F/L], Rx, Ry [F·L/A]
    bool operator==(const VincoloNodo&) const = default;
};
struct Terreno {
    std::string Tipo = "-";           ///< "W" Winkler, "B" Boussinesq, "-" none
    std::array<double, 3> Costanti{};
    bool operator==(const Terreno&) const = default;
};
struct CaricoNodale {
    int Condizione = 0, Nodo = 0;
    std::array<double, 3> Valori{};   ///< Fz, Mx, My
    bool operator==(const CaricoNodale&) const = default;
};
struct CaricoLinea {
    int Condizione = 0, NumNodi = 0;
    UpTo<int, MaxNodiCaricoLinea> Nodi{};
    std::array<double, 4> Valori{};
    bool operator==(const CaricoLinea&) const = default;
};
struct CaricoSuperficie {
    int Condizione = 0, Elemento = 0;
    double Pressione = 0;
    bool operator==(const CaricoSuperficie&) const = default;
};
struct CaricoVariabile {
    int Condizione = 0, Elemento = 0;
    std::array<double, 4> Valori{};   ///< at element nodes I..IV
    bool operator==(const CaricoVariabile&) const = default;
};
struct CaricoTermico {
    int Condizione = 0, Nodo = 0;
    double DeltaT = 0;
    double Secondo = 0;               ///< only stored in and read from the project file
    bool operator==(const CaricoTermico&) const = default;
};
struct SpostImposto {
    int Condizione = 0, Nodo = 0;
    int Componente = 0;               ///< 0 Wz, 1 Rx, 2 Ry
    double Valore = 0;
    bool operator==(const SpostImposto&) const = default;
};

/// Structural elements: names and, per view slot, whether each is selected.
struct ElencoElementiStrutturali {
    int Num = 0;
    UpTo<std::string, MaxElementiStrutturali> Nomi;
    std::array<UpTo<bool, MaxElementiStrutturali>, NumViste> Visibili{};
    bool operator==(const ElencoElementiStrutturali&) const = default;
};

/// One cell of the per-element settings tables.
struct CellaElementoStrutturale {
    std::array<int, 2> Interi{};
    std::array<bool, 6> Flag{true, true, true, true, true, true};
    std::array<double, 3> Reali{};   ///< lengths
    bool operator==(const CellaElementoStrutturale&) const = default;
};
/// [a 0..8][b 0..5][c 0..1][element 0..100].
using TabelleElementi =
    std::array<std::array<std::array<UpTo<CellaElementoStrutturale, MaxElementiStrutturali>, 2>, 6>, 9>;

struct RifCaso {
    std::array<int, 5> Interi{};
    std::array<bool, 5> Flag{true, true, false, false, false};
    std::array<double, 3> Reali{};   ///< lengths
    bool operator==(const RifCaso&) const = default;
};

/// The slab project: everything the .WLB file carries.
struct ProgettoPiastra {
    // 1. Identification.
    std::string Opera, Codice;
    UpTo<std::string, 5> Annotazioni;

    // 2-3. Geometry.
    int NumZone = 0, NumFori = 0, NumNervature = 0, NumPilastri = 0, NumPareti = 0;
    int NumCondizioni = 0;
    int NumCombinazioni = 0;   ///< set only by the older-file reader; kept through the file
    UpTo<TZONE, MaxZone> Zone{};
    UpTo<TFORI, MaxFori> Fori{};
    UpTo<TPILASTRI, MaxPilastri> ElencoPilastri{};
    UpTo<TPARETI, MaxPareti> Pareti{};
    UpTo<TNERVATURE, MaxNervature> ElencoNervature{};

    // 4. General data: 0 structure kind, 1 soil model, 2-4 soil data, 5 E, 6 nu,
    // 7 shear deformability, 8 shear factor, 9 unit weight, 10 thermal expansion,
    // 11-13 mesh parameters of older files, 14-15 unused.
    std::array<double, 16> DatiGeneraliPiastra{};
    bool PesoProprioAutomatico = true;

    // 5. Load conditions.
    UpTo<std::string, MaxCondizioni> NomiCondizioni;
    UpTo<int, MaxCondizioni> CategoriaCondizione{};
    int InteroRiservatoCondizioni = 5;

    // 6. Slab loads.
    Lista<CaricoPilastro, MaxCarichiPilastri> CarichiPilastri;
    Lista<CaricoZona, MaxCarichiZone> CarichiZone;
    Lista<CaricoParete, MaxCarichiPareti> CarichiPareti;
    Lista<CaricoConcentrato, MaxCarichiConcentrati> CarichiConcentrati;
    Lista<CaricoDistribuito, MaxCarichiDistribuiti> CarichiDistribuiti;
    Lista<CaricoLineare, MaxCarichiLineari> CarichiLineari;
    Lista<VoceRiservata, MaxVociRiservate> VociRiservate;

    // 7. Combinations and design code.
    int IndiceNormativa = 3;
    CombinazioniLibere CombinazioniTA;
    std::array<std::array<bool, MaxCombinazioni + 2>, 5> CombinazioniTAVisibili{};  ///< [view 0..4][row 0..201]
    CombinazioniStatiLimite CombinazioniSL;
    UpTo<std::string, MaxCombinazioni> NomiCombinazioniSL;
    /// Flags of kinds 1, 8, 2, 6, 3, 4, 5, 7 in this order.
    std::array<bool, NumTipiCombinazione> StatiLimiteAttivi{};
    std::array<double, NumCoefficientiSL> CoefficientiSL{};
    Categorie CategorieAzioni;
    std::array<std::array<bool, MaxCondizioni + 1>, MaxCondizioni + 1> Contemporaneita{};  ///< [a][b], a < b

    // 8. View state saved with the project.
    int IndiceVista = 1;
    UpTo<bool, 6> OpzioniVistaInput{};
    std::array<double, NumViste> RotazioneZVista{}, RotazioneXVista{};
    /// [switch 1..8][view slot 0..5].
    UpTo<std::array<bool, NumViste>, 8> OpzioniVistaModello{};
    std::array<UpTo<bool, MaxCondizioni>, NumViste> CondizioniVisibili{};
    UpTo<double, 7> ScaleRisultati{};
    SceltaRisultati SceltaRisultato;
    ParametriMesh ParametriCreazione;
    Profili ProfiliParametri;
    int ProfiloParametriScelto = 1;
    UpTo<bool, 8> CapitoliRelazione{};
    StatiSelezione StatoSelezione;
    std::array<std::vector<bool>, NumViste> SelezioneElementi;

    // 9. Labels.
    UpTo<Etichetta, MaxZone> EtichetteZone{};
    UpTo<Etichetta, MaxPilastri> EtichettePilastri{};
    UpTo<Etichetta, MaxPareti> EtichettePareti{};
    UpTo<Etichetta, MaxNervature> EtichetteNervature{};
    UpTo<Etichetta, MaxCarichiZone> EtichetteCarichiZone{};
    UpTo<Etichetta, MaxCarichiPilastri> EtichetteCarichiPilastri{};
    UpTo<Etichetta, MaxCarichiPareti> EtichetteCarichiPareti{};
    UpTo<Etichetta, MaxCarichiConcentrati> EtichetteCarichiConcentrati{};
    UpTo<Etichetta, MaxCarichiDistribuiti> EtichetteCarichiDistribuiti{};
    UpTo<Etichetta, MaxCarichiLineari> EtichetteCarichiLineari{};
    /// The seven model families (FamigliaEtichetteVOMA), sized to their lists.
    std::array<std::vector<Etichetta>, 7> EtichetteVOMA;

    // 10. Finite-element model; the vectors hold entries 0..count.
    bool ModelloGenerato = false;
    std::array<std::string, 2> IntestazioneModello;
    int NumNodi = 0, NumElementi = 0, NumGruppiProprieta = 0;
    std::array<int, 6> NumeriCarichiVOMA{};   ///< indexed by TipoCaricoVOMA
    std::vector<double> NodoX, NodoY;
    std::vector<VincoloNodo> VincoliNodi;
    std::vector<int> ElemNumNodi;
    std::vector<std::array<int, 9>> ElemNodi;
    std::vector<int> ElemRegola;
    std::vector<int> ElemGruppo;
    /// E, nu, shear factor, thickness, unit weight, thermal expansion, Dx, D1, Dy, Dxy, Dtx, Dty.
    UpTo<std::array<double, 12>, MaxGruppiProprieta> GruppiProprieta{};
    Terreno TerrenoModello;
    std::vector<CaricoNodale> CarichiNodali;
    std::vector<CaricoLinea> CarichiLinea;
    std::vector<CaricoSuperficie> CarichiSuperficie;
    std::vector<CaricoVariabile> CarichiVariabili;
    std::vector<CaricoTermico> CarichiTermici;
    std::vector<SpostImposto> SpostImposti;
    std::array<std::vector<std::string>, 6> DescrizioniCarichiVOMA;   ///< indexed by DescrizioneCaricoVOMA
    ElencoElementiStrutturali ElementiStrutturali;
    std::vector<int> ElemStrutturale;
    TabelleElementi TabelleElementiStrutturali{};
    Lista<RifCaso, MaxRifCasi> ElencoRifCasi;

    bool operator==(const ProgettoPiastra&) const = default;
};

/// Name lists, filled by ImpostaElenchiNomi; never stored in the file.
struct NomiWOLB {
    std::array<std::string, 42> NomiRisultati;
    UpTo<std::string, 8> NomiStatiLimite;
    std::array<std::string, 13> NomiTipiAzione;
};

/// A world window: centre x, centre y, width, height [L].
using FinestraGrafica = std::array<double, 4>;

/// State of the drawings and of the results that the project's resets clear and
/// the unit conversion scales; the main window, the drawings and the results
/// read and set it.
struct StatoDisegnoWOLB {
    bool CalcoloRichiesto = false;
    /// True while the stored results belong to the current data (RisultatiValidi).
    bool ModelloVOMAModificato = false;
    int VistaImpostata = -1;      ///< view slot last prepared; -1 forces a new preparation
    int NumLatiModello = 0;       ///< edge count of the model's edge tables; 0 rebuilds them
    std::array<int, NumViste> UltimaGrandezzaVista{};
    struct {
        std::array<int, NumViste> Interi{};                    ///< slots 1..5
        std::array<std::array<double, 3>, NumViste> Reali{};
    } ImpostazioniIsolinee;
    int DimensioneCarattereRelazione = 9;
    FinestraGrafica FinestraInput{};
    std::array<FinestraGrafica, 10> StoriaZoomInput{};
    int IndiceStoriaZoom = -1;   ///< next slot of the ring, bit-inverted (negative) while not armed
    int InizioStoriaZoom = 0;    ///< slot at which going back stops; -1 none
    std::array<FinestraGrafica, NumViste> FinestraVista{};
    std::array<std::array<FinestraGrafica, 10>, NumViste> StoriaZoom{};
    /// Per slot: the ring position of StoriaZoom (bit-inverted while not
    /// confirmed) and the oldest usable entry (-1 none), as for the input window.
    std::array<int, NumViste> PosizioneZoom{-1, -1, -1, -1, -1, -1};
    std::array<int, NumViste> InizioZoom{};
    /// The length tolerances of the drawings (picking, symbol size ...) [L].
    std::array<double, 4> TolleranzeGrafiche{};
};

struct ProgrammaWOLB {
    OpzioniWOLB opzioni;
    ProgettoPiastra progetto;
    NomiWOLB nomi;
    StatoDisegnoWOLB disegno;
};

/// Item counts of the seven model label families, in FamigliaEtichetteVOMA order.
inline std::array<int, 7> ContiEtichetteVOMA(const ProgettoPiastra& p) {
    const auto& n = p.NumeriCarichiVOMA;
    return {p.NumElementi, n[CarNodali], n[CarLinea], n[CarSuperficie], n[CarVariabili], n[CarTermici],
            n[CarSpostImposti]};
}

/// Capacities of the model's load lists, indexed by TipoCaricoVOMA.
constexpr std::array<int, 6> CapacitaCarichiVOMA = {MaxSpostImposti,     MaxCarichiNodali,    MaxCarichiLinea,
                                                    MaxCarichiSuperficie, MaxCarichiVariabili, MaxCarichiTermici};

/// Grows the model's lists (with their descriptions and labels) to hold the
/// given counts; counts must be within their capacities. Lists never shrink.
void DimensionaModello(ProgettoPiastra& p, int nodi, int elementi, const std::array<int, 6>& carichi);

/// The running program's data, created on first use.
ProgrammaWOLB& Programma();

/// Outcome of the last dialog or file operation: the suite's shared success flag.
inline bool& OperazioneRiuscita() { return suite::Condivisi().EsitoOK; }

}  // namespace wolb
