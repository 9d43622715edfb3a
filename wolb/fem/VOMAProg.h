// Solver data of the plate finite-element program: the solver's own copy of the
// model read from the model file, the per-condition load data, the node
// numbering and stiffness profile, and the in-memory arrays that the phases hand
// on to each other. Everything is sized by the input phase at every calculation.
//
// Arrays keep the 1-based numbering of nodes, elements, materials and
// conditions: index 0 is allocated and never used, so the code reads like the
// numbering of the model file.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <functional>
#include <string>
#include <vector>

#include "wolb/core/LimitiVOMA.h"
#include "wolb/fem/MemoriaGrande.h"

namespace wolb {

/// Marks a degree of freedom without imposed displacement.
inline constexpr double ValoreLibero = 999999.0;
/// Degrees of freedom per node (Wz, Rx, Ry), coordinates per node, resultants per point.
inline constexpr int GdlNodo = 3;
inline constexpr int NCoordinate = 2;
inline constexpr int NComponenti = 5;

struct TModelloTerreno {
    std::string Parola = "-";            ///< "-" none, "W" Winkler, "B" elastic half-space
    std::array<double, 3> Costanti{};    ///< Winkler modulus [F/L^3]; soil E [F/L^2]; soil nu
};

struct TRecSpostImposto {
    int Condizione = 0, Primo = 0, Ultimo = 0, Passo = 0;
    std::string Componente;  ///< rest of the line after the step, leading blank included
    double Valore = 0;       ///< [L] for WZ, [rad] for RX and RY
};

struct TRecCaricoNodale {
    int Condizione = 0, Primo = 0, Ultimo = 0, Passo = 0;
    double Fz = 0, Mx = 0, My = 0;  ///< [F], [F L], [F L]
};

struct TRecCaricoLinea {
    int Condizione = 0;
    int NumNodi = 0;                 ///< path nodes 2..30
    std::array<int, MaxNodiCaricoLinea + 1> Nodi{};  ///< corner nodes 1..NumNodi
    std::array<double, 4> Valori{};  ///< force/length start, end; moment/length start, end
};

struct TRecCaricoSuperficie {
    int Condizione = 0, Primo = 0, Ultimo = 0, Passo = 0;
    double Pressione = 0;  ///< [F/L^2]
};

struct TRecCaricoVariabile {
    int Condizione = 0, Elemento = 0;
    std::array<double, 4> Pressioni{};  ///< at corners 1..4 of the element [F/L^2]
};

struct TRecCaricoTermico {
    int Condizione = 0, Primo = 0, Ultimo = 0, Passo = 0;
    double DeltaT = 0;  ///< lower minus upper face [C]
};

/// One line-load segment along an element side: corner, mid-side node, corner.
struct TSegmentoLinea {
    int Codice = 1;
    int NumNodi = 3;
    std::array<int, 3> Nodi{};
    std::array<std::array<double, 3>, 3> Valori{};  ///< [value kind][node]: force, moment, 0
};

/// Zero-filled doubles: a large block arrives as untouched zero pages (large
/// ones where the system has them), so sizing a table costs nothing until it is
/// written, and no pass clears it.
class VettoreZeri {
public:
    VettoreZeri() = default;
    VettoreZeri(const VettoreZeri& altro) { *this = altro; }
    VettoreZeri& operator=(const VettoreZeri& altro);
    VettoreZeri(VettoreZeri&& altro) noexcept { Scambia(altro); }
    VettoreZeri& operator=(VettoreZeri&& altro) noexcept {
        Scambia(altro);
        return *this;
    }
    ~VettoreZeri() { LiberaZeri(dati_, n_ * sizeof(double)); }

    /// n zeros; throws std::bad_alloc when the memory is not there.
    void Azzera(std::size_t n);
    std::size_t size() const { return n_; }
    bool empty() const { return n_ == 0; }
    double* data() { return dati_; }
    const double* data() const { return dati_; }
    double& operator[](std::size_t i) { return dati_[i]; }
    const double& operator[](std::size_t i) const { return dati_[i]; }
    double* begin() { return dati_; }
    double* end() { return dati_ + n_; }
    const double* begin() const { return dati_; }
    const double* end() const { return dati_ + n_; }

private:
    void Scambia(VettoreZeri& altro) noexcept {
        std::swap(dati_, altro.dati_);
        std::swap(n_, altro.n_);
    }
    double* dati_ = nullptr;
    std::size_t n_ = 0;
};

struct DatiVOMA {
    // ---- model, as read from the model file
    std::array<std::string, 2> TitoloModello;
    int NNodi = 0, NElementi = 0, NMateriali = 0, NRigheVincoli = 0, NCondizioni = 0;
    int NSpostImposti = 0, NCarNodali = 0, NCarLinea = 0, NCarSuperficie = 0, NCarVariabili = 0,
        NCarTermici = 0;
    TModelloTerreno ModelloTerreno;
    std::vector<std::string> NomiCondizioniCalcolo;        ///< [1..C]
    std::vector<double> CoordX, CoordY;                    ///< [1..N] [L]
    std::vector<int> ElNumNodi, ElRegola, ElMateriale;     ///< [1..E]
    std::vector<std::array<int, 9>> ElNodi;                ///< [1..E][1..8]
    std::vector<std::array<int, 3>> CodiciVincolo;         ///< [1..N] Wz, Rx, Ry; 1 = fixed
    std::vector<std::array<double, 3>> CostantiMolla;      ///< [1..N] springs of Wz, Rx, Ry
    std::vector<std::array<double, 12>> ValoriMateriali;   ///< [1..M] the twelve values in file order
    std::vector<TRecSpostImposto> RecSpostImposti;         ///< [1..]
    std::vector<TRecCaricoNodale> RecCarichiNodali;
    std::vector<TRecCaricoLinea> RecCarichiLinea;
    std::vector<TRecCaricoSuperficie> RecCarichiSuperficie;
    std::vector<TRecCaricoVariabile> RecCarichiVariabili;
    std::vector<TRecCaricoTermico> RecCarichiTermici;

    // ---- derived by the input phase
    std::vector<std::array<int, 3>> Lati;  ///< [1..] corner, mid-side, corner; corners ascending
    std::vector<int> NuovoNumero;          ///< [1..N] new number of each file node
    std::vector<int> BandaNodo;            ///< [1..N] by new number
    std::vector<int> UltimoElemento;       ///< [1..N] by new number
    std::vector<std::int64_t> InizioRiga;  ///< [1..N] by new number: first record in the profile
    int NEquazioni = 0;
    std::int64_t DimProfilo = 0;           ///< coefficients of the profile (64 bits: sized before it is allocated)
    /// The stiffness in 3 x 3 blocks, one for each pair of nodes of an element,
    /// upper triangle in the new numbering: row node i holds the blocks
    /// InizioBlocchi[i] .. InizioBlocchi[i + 1] - 1, of column nodes
    /// NodoBlocco[k] >= i ascending (its diagonal block first); block k is
    /// [9 k .. 9 k + 8], dof of the row node by dof of the column node.
    std::vector<std::int64_t> InizioBlocchi;  ///< [1..N + 1]
    std::vector<int> NodoBlocco;
    VettoreZeri BlocchiRigidezza;
    int NPuntiTotale = 0;
    /// Global number - 1 of the first integration point of each element [1..E + 1].
    std::vector<int> PrimoPunto;

    // ---- per condition [c = 1..C]
    std::vector<std::vector<std::array<double, 3>>> CarichiNodaliCond;  ///< [c][node] Fz, Mx, My
    std::vector<std::vector<double>> SpostImpostiCond;                 ///< [c][1..3N] file numbering
    std::vector<std::vector<double>> DeltaTNodi;                       ///< [c][node]
    std::vector<std::vector<TSegmentoLinea>> SegmentiLinea;            ///< [c][0..]
    std::vector<std::vector<std::array<double, 9>>> CaricoSuperficieNodi;  ///< [c][e][1..8]
    /// Initial resultants of the thermal loads: [c][(g - 1) * 6 + i], i = 1..5 (0 unused).
    std::vector<std::vector<double>> SforziPunti;
    std::vector<std::vector<double>> ReazioniTerreno;  ///< [c][0..N + 1] by new number [F/L^3]
    /// D B per element, point, element node: 15 values (5 resultants x 3 dof) each;
    /// element e's block starts at InizioMatrici[e].
    VettoreZeri MatriciPunti;
    std::vector<std::size_t> InizioMatrici;  ///< [1..E + 1]

    // ---- results kept in memory for the next phases
    std::vector<std::vector<double>> SpostamentoWz, RotazioneRx, RotazioneRy;  ///< [c][node]
    std::vector<std::vector<double>> SollecitazioniPunti;  ///< [c][(g - 1) * 5 + i], i = 0..4
};

/// The progress window's lines; the last one is extended by the phases. The GUI
/// installs Ridisegna to repaint between phases.
struct MemoProgresso {
    std::vector<std::string> Righe;
    std::function<void()> Ridisegna;

    void Aggiungi(std::string riga) { Righe.push_back(std::move(riga)); }
    void AccodaUltima(std::string_view testo);
};

/// Limits of the block solver's buffer (rows and values moved at once) and the
/// part of it that the pivot rows of one block may take (sized for the level-2
/// cache). The results do not depend on them.
struct ParametriSolutore {
    std::int64_t ValoriBuffer = 500000;
    int RigheBuffer = 8000;
    std::int64_t ValoriBloccoPivot = 32768;
    /// Factor once per distinct set of prescribed equations (false: once per condition).
    bool RiusaFattorizzazione = true;
};

/// What the solver needs of the program around it: the project folder, the
/// program's own outcome and message flags (referred to, never copied), the
/// progress memo and a clock.
struct ContestoVOMA {
    ContestoVOMA(bool& operazioneRiuscita, std::string& messaggioCalcolo, MemoProgresso& memo);

    std::string CartellaProgetto;  ///< ends in a path separator
    bool& OperazioneRiuscita;
    std::string& MessaggioCalcolo;
    MemoProgresso& Memo;
    std::function<double()> Orologio;  ///< seconds, any origin
    double InizioCalcolo = 0;
    double InizioFase = 0;
    /// Largest memory the solver may size [bytes]; by default what the machine and the
    /// process's limits leave at the start of the analysis.
    std::uint64_t BudgetMemoria = 0;
    /// What the dense kernels' work buffer adds to every need under the budget [bytes].
    std::uint64_t MemoriaAlgebra = 0;
    ParametriSolutore Solutore;
};

/// Elapsed seconds in the long time format, "hh:mm:ss".
std::string TempoTrascorso(double secondi);

/// The phase contract: constructing one sets OperazioneRiuscita false and appends
/// the title line; Riuscita() sets it true, appends " - " and the elapsed time
/// and restarts the phase clock.
class FaseVOMA {
public:
    FaseVOMA(ContestoVOMA& ctx, std::string_view titoloNumerato);
    void Riuscita();
    /// Fails with a message of the phase (OperazioneRiuscita stays false).
    void Errore(std::string messaggio);

private:
    ContestoVOMA& ctx_;
};

}  // namespace wolb
