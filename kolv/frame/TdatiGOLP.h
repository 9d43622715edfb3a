// The plane-frame model: input, drawing/report/model-file settings and the
// results of its last analysis.
//
// Counted tables are used from 1 to their count; entry 0 is unused unless a
// field says otherwise. Dimensioned values are in the user's current units
// (L length, F force, T temperature, A angle). Tables indexed by node, member,
// load or combination are Tabella objects: they keep the index ranges of the
// model but only hold the entries written, so an empty model costs a few
// kilobytes. Small tables (per condition, per structural element) are plain
// arrays.
#pragma once

#include "kolv/frame/Tabella.h"

#include <array>
#include <string>
#include <vector>

namespace suite {
struct ImpostazioniSuite;
}

namespace kolv {

constexpr int MaxNodiTelaio = 200;
constexpr int MaxAsteTelaio = 200;
constexpr int MaxCondizioniTelaio = 50;
constexpr int MaxCombinazioniTelaio = 100;      ///< free combinations and combinations per kind
constexpr int MaxTipiCombinazione = 6;          ///< combination kinds 1..6 (0 = free combinations)
constexpr int MaxElementiStrutturaliTelaio = 2;
constexpr int MaxCarichiNodaliTelaio = 100;
constexpr int MaxCarichiDistribuitiTelaio = 200;
constexpr int MaxCarichiParzialiTelaio = 1000;  ///< also concentrated loads and couples
constexpr int MaxCarichiTermiciTelaio = 1;
constexpr int MaxCedimentiTelaio = 10;
constexpr int MaxCampateTelaio = 50;
constexpr int MaxAzioniVariabiliTelaio = 20;
constexpr int MaxPuntiAsta = 12;
constexpr int MaxDimSezione = 12;

/// Five switches choosing what a label of the drawing shows.
using ContenutoEtichetta = std::array<bool, 5>;
constexpr ContenutoEtichetta EtichettaTutta{true, true, true, true, true};
constexpr ContenutoEtichetta EtichettaCarico{true, false, true, false, false};

/// Section sub-record of a named section (shape 8); only travels to the model file.
struct TDatiSezioneA {
    double Dato1A = 0;
    int Dato2A = 0;
    double Dato3A = 1.0;
    double Dato4A = 1.0;
    bool Dato5A = false;
    double Dato6A = 0;
    double Dato7A = 0;
    int NPuntiA = 0;                     ///< 0..10
    std::array<double, 11> XPuntoA{};    ///< 1..NPuntiA
    std::array<double, 11> YPuntoA{};
    bool operator==(const TDatiSezioneA&) const = default;
};

/// Section sub-record of a polygon section of the phase models (shape 11); only
/// travels to the model file.
struct TDatiSezioneB {
    std::array<double, 4> Dato1B{};
    std::array<double, 4> Dato2B{};
    int NPoligoniB = 0;                             ///< 0..25
    std::array<int, 26> NValoriPoligonoB{};         ///< 0..40 each
    std::array<double, 26> DatoPoligonoB{};
    Tabella<std::array<double, 41>, 25> ValorePoligonoB;  ///< [polygon][value]
    int Dato3B = 0;
    bool operator==(const TDatiSezioneB&) const = default;
};

/// A load acting on a member, as the evaluation along members reads it.
struct MemberLoadRef {
    enum Kind : int { Distributed, Partial, Concentrated, Couple, Thermal };
    int condition = 0;
    Kind kind = Distributed;
    int index = 0;  ///< in the table of its kind
    bool operator==(const MemberLoadRef&) const = default;
};

/// The loads of every member, sorted by condition (load order kept within a
/// condition). Built by the analysis; `counts` are the load counts it was
/// built from, so an index that no longer matches the tables is not used.
struct MemberLoadIndex {
    std::vector<std::vector<MemberLoadRef>> byMember;  ///< [member]
    std::array<int, 6> counts{-1, -1, -1, -1, -1, -1};  ///< NAste and the five load counts
    bool operator==(const MemberLoadIndex&) const = default;
};

/// Defaults of one section sub-record.
void InizializzaDatiSezioneA(TDatiSezioneA& dati);
void InizializzaDatiSezioneB(TDatiSezioneB& dati);

struct TdatiGOLP {
    // ---- Heading and structural elements
    std::string Titolo;     ///< first title line; appended to every analysis message
    std::string Sottotitolo;
    int NElementiStrutturali = 0;  ///< 0..2, the highest ElementoAsta of the members
    std::array<std::string, MaxElementiStrutturaliTelaio + 1> NomeElemento;  ///< [0] "<non assegnato>"
    /// [0][e] general switch of element e; [1+q][e] diagram of quantity q
    /// (0 moment, 1 shear, 2 normal force, 3 displacement, 4 contact pressure).
    std::array<std::array<bool, MaxElementiStrutturaliTelaio + 1>, 6> OpzioniElemento{
        {{true, true, true}, {true, true, true}, {true, true, true},
         {true, true, true}, {true, true, true}, {true, true, true}}};

    // ---- Load conditions
    int NCondizioni = 1;  ///< 1..50
    std::array<std::string, MaxCondizioniTelaio + 1> NomeCondizione;  ///< [0] unassigned, [1] self weight
    /// [s][c], six switches per condition for the model file: [0][c] true,
    /// [1..5][c] false except condition 1.
    std::array<std::array<bool, MaxCondizioniTelaio + 1>, 6> OpzioniCondizione = OpzioniCondizioneIniziali();

    // ---- Free combinations (NormativaModello = 0)
    int NCombinazioniUtente = 0;  ///< 0..100; 0 = every condition on its own
    Tabella<std::string, MaxCombinazioniTelaio> NomeCombinazioneUtente;
    /// [j][c] coefficient of condition c in combination j
    Tabella<std::array<double, MaxCondizioniTelaio + 1>, MaxCombinazioniTelaio> CoeffCombinazioneUtente;
    std::array<std::array<bool, MaxCombinazioniTelaio + 2>, 5> OpzioniCombinazioneUtente{};  ///< [s][j], model file

    // ---- Nodes
    int NNodi = 0;  ///< 1..200
    Tabella<double, MaxNodiTelaio> XNodo, YNodo;  ///< [L]
    /// 1 fixed restraint of X translation, Y translation, rotation; any other value free
    Tabella<int, MaxNodiTelaio> VincoloXNodo, VincoloYNodo, VincoloRotNodo;
    Tabella<double, MaxNodiTelaio> MollaXNodo, MollaYNodo;  ///< spring stiffness [F/L], 0 none
    Tabella<double, MaxNodiTelaio> MollaRotNodo;            ///< rotational spring [F·L/A], 0 none

    // ---- Members
    int NAste = 0;  ///< 1..200
    Tabella<int, MaxAsteTelaio> NodoI, NodoJ;
    Tabella<int, MaxAsteTelaio> CerniereAsta;  ///< 0 none, 1 hinge at i, 2 hinge at j, 3 both
    Tabella<int, MaxAsteTelaio> ElementoAsta;  ///< structural element 0..2
    /// [0] member number, [1] area, [2] second moment, [3], [4] unused by the drawing
    Tabella<ContenutoEtichetta, MaxAsteTelaio> ContenutoEtichettaAsta{ContenutoEtichetta{true, false, false, false, false}};
    Tabella<bool, MaxAsteTelaio> EtichettaAsta{true};
    Tabella<bool, MaxAsteTelaio> EtichettaAsta2{true};          ///< model file only
    Tabella<double, MaxAsteTelaio> DxEtichettaAsta, DyEtichettaAsta;    ///< [L] along/across from midpoint
    Tabella<double, MaxAsteTelaio> DxEtichettaAsta2, DyEtichettaAsta2;  ///< [L] model file only
    /// -1 none, 0 rectangle, 1-2 tee, 3 I, 4 hollow rectangle, 5 circle, 6 ring,
    /// 7 polygon, 8 named section, 9-10 printed as rectangle, 11 phase-model polygon
    Tabella<int, MaxAsteTelaio> FormaSezione{-1};
    Tabella<std::string, MaxAsteTelaio> NomeSezione;
    Tabella<double, MaxAsteTelaio> AreaAsta;           ///< [L²]
    Tabella<double, MaxAsteTelaio> InerziaAsta;        ///< [L⁴]
    Tabella<double, MaxAsteTelaio> ModuloEAsta;        ///< [F/L²]
    Tabella<double, MaxAsteTelaio> PesoSpecificoAsta;  ///< [F/L³] for the automatic self weight
    Tabella<double, MaxAsteTelaio> AltezzaSezione, LarghezzaSezione;        ///< [L] model file only
    Tabella<double, MaxAsteTelaio> BaricentroYSezione, BaricentroZSezione;  ///< [L] model file only
    Tabella<double, MaxAsteTelaio> KWinklerAsta;     ///< subgrade modulus [F/L³], 0 none
    Tabella<double, MaxAsteTelaio> BaseWinklerAsta;  ///< foundation strip width [L]
    Tabella<std::array<double, MaxDimSezione + 1>, MaxAsteTelaio> DimSezione;  ///< [m][k] by FormaSezione
    Tabella<int, MaxAsteTelaio> NVerticiSezione;
    Tabella<std::vector<double>, MaxAsteTelaio> XVerticiSezione, YVerticiSezione;  ///< [L] 1..NVerticiSezione
    Tabella<int, MaxAsteTelaio> NPuntiAsta;  ///< 0..12, model file only
    Tabella<std::array<int, MaxPuntiAsta + 1>, MaxAsteTelaio> DatoPuntoAsta1, DatoPuntoAsta2;
    Tabella<std::array<int, MaxPuntiAsta + 1>, MaxAsteTelaio> DatoPuntoAsta3{PuntiAstaIniziali(2)};
    Tabella<std::array<double, MaxPuntiAsta + 1>, MaxAsteTelaio> PosizionePuntoAsta;  ///< [L]

    // ---- Nodal loads
    int NCarichiNodali = 0;  ///< 0..100
    Tabella<std::string, MaxCarichiNodaliTelaio> DescrCaricoNodale;
    Tabella<int, MaxCarichiNodaliTelaio> CondCaricoNodale, NodoCaricoNodale;
    Tabella<double, MaxCarichiNodaliTelaio> ValoreCaricoNodale;  ///< [F], [F·L] for a couple
    Tabella<int, MaxCarichiNodaliTelaio> DirCaricoNodale;        ///< 0 X, 1 Y, 2 couple
    Tabella<ContenutoEtichetta, MaxCarichiNodaliTelaio> ContenutoEtichettaCaricoNodale{EtichettaTutta};
    Tabella<bool, MaxCarichiNodaliTelaio> EtichettaCaricoNodale{true};
    Tabella<double, MaxCarichiNodaliTelaio> DxEtichettaCaricoNodale, DyEtichettaCaricoNodale;  ///< [L] global

    // ---- Distributed loads over a whole member
    int NCarichiDistribuiti = 0;  ///< 0..200
    Tabella<std::string, MaxCarichiDistribuitiTelaio> DescrCaricoDistribuito;
    Tabella<int, MaxCarichiDistribuitiTelaio> CondCaricoDistribuito, AstaCaricoDistribuito;
    Tabella<int, MaxCarichiDistribuitiTelaio> RifCaricoDistribuito;  ///< 0 LL, 1 GG, 2 GL
    /// [F/L] first component (local axial or global X) at node i and node j
    Tabella<double, MaxCarichiDistribuitiTelaio> Q1InizCaricoDistribuito, Q1FinCaricoDistribuito;
    /// [F/L] second component (local transverse or global Y) at node i and node j
    Tabella<double, MaxCarichiDistribuitiTelaio> Q2InizCaricoDistribuito, Q2FinCaricoDistribuito;
    Tabella<ContenutoEtichetta, MaxCarichiDistribuitiTelaio> ContenutoEtichettaCaricoDistribuito{EtichettaCarico};
    Tabella<bool, MaxCarichiDistribuitiTelaio> EtichettaCaricoDistribuito{true};
    Tabella<double, MaxCarichiDistribuitiTelaio> DxEtichettaCaricoDistribuito, DyEtichettaCaricoDistribuito;

    // ---- Partial loads over part of a member
    int NCarichiParziali = 0;  ///< 0..1000
    Tabella<std::string, MaxCarichiParzialiTelaio> DescrCaricoParziale;
    Tabella<int, MaxCarichiParzialiTelaio> CondCaricoParziale, AstaCaricoParziale;
    Tabella<int, MaxCarichiParzialiTelaio> RifCaricoParziale;   ///< 0 LL, 1 GG, 2 GL
    Tabella<int, MaxCarichiParzialiTelaio> CompCaricoParziale;  ///< 0 X, 1 Y
    Tabella<double, MaxCarichiParzialiTelaio> QInizCaricoParziale, QFinCaricoParziale;  ///< [F/L]
    Tabella<double, MaxCarichiParzialiTelaio> XInizCaricoParziale, XFinCaricoParziale;  ///< [L] from node i
    Tabella<ContenutoEtichetta, MaxCarichiParzialiTelaio> ContenutoEtichettaCaricoParziale{EtichettaCarico};
    Tabella<bool, MaxCarichiParzialiTelaio> EtichettaCaricoParziale{true};
    Tabella<double, MaxCarichiParzialiTelaio> DxEtichettaCaricoParziale, DyEtichettaCaricoParziale;

    // ---- Concentrated loads on members
    int NCarichiConcentrati = 0;  ///< 0..1000
    Tabella<std::string, MaxCarichiParzialiTelaio> DescrCaricoConcentrato;
    Tabella<int, MaxCarichiParzialiTelaio> CondCaricoConcentrato, AstaCaricoConcentrato;
    /// 0 local (P1 axial, P2 transverse); any other value global (P1 X, P2 Y)
    Tabella<int, MaxCarichiParzialiTelaio> RifCaricoConcentrato;
    Tabella<double, MaxCarichiParzialiTelaio> P1CaricoConcentrato, P2CaricoConcentrato;  ///< [F]
    Tabella<double, MaxCarichiParzialiTelaio> XCaricoConcentrato;                        ///< [L] from node i
    Tabella<ContenutoEtichetta, MaxCarichiParzialiTelaio> ContenutoEtichettaCaricoConcentrato{EtichettaCarico};
    Tabella<bool, MaxCarichiParzialiTelaio> EtichettaCaricoConcentrato{true};
    Tabella<double, MaxCarichiParzialiTelaio> DxEtichettaCaricoConcentrato, DyEtichettaCaricoConcentrato;

    // ---- Concentrated couples on members
    int NCoppie = 0;  ///< 0..1000
    Tabella<std::string, MaxCarichiParzialiTelaio> DescrCoppia;
    Tabella<int, MaxCarichiParzialiTelaio> CondCoppia, AstaCoppia;
    Tabella<double, MaxCarichiParzialiTelaio> ValoreCoppia;  ///< [F·L] anticlockwise positive
    Tabella<double, MaxCarichiParzialiTelaio> XCoppia;       ///< [L] from node i
    Tabella<ContenutoEtichetta, MaxCarichiParzialiTelaio> ContenutoEtichettaCoppia{EtichettaTutta};
    Tabella<bool, MaxCarichiParzialiTelaio> EtichettaCoppia{true};
    Tabella<double, MaxCarichiParzialiTelaio> DxEtichettaCoppia, DyEtichettaCoppia;

    // ---- Thermal loads (at most one)
    int NCarichiTermici = 0;  ///< 0..1
    std::array<std::string, MaxCarichiTermiciTelaio + 1> DescrCaricoTermico;
    std::array<int, MaxCarichiTermiciTelaio + 1> CondCaricoTermico{}, AstaCaricoTermico{};
    /// [T] change of the bottom and of the top fibre
    std::array<double, MaxCarichiTermiciTelaio + 1> DeltaTInfCaricoTermico{}, DeltaTSupCaricoTermico{};
    std::array<double, MaxCarichiTermiciTelaio + 1> AlfaCaricoTermico{};     ///< [1/T]
    std::array<double, MaxCarichiTermiciTelaio + 1> HSezioneCaricoTermico{};  ///< [L] section depth

    // ---- Imposed displacements of nodes
    int NCedimenti = 0;  ///< 0..10
    std::array<std::string, MaxCedimentiTelaio + 1> DescrCedimento;
    std::array<int, MaxCedimentiTelaio + 1> CondCedimento{}, NodoCedimento{};
    std::array<double, MaxCedimentiTelaio + 1> ValoreCedimento{};  ///< [L], [A] for a rotation
    std::array<int, MaxCedimentiTelaio + 1> DirCedimento{};        ///< 0 X, 1 Y, 2 rotation
    std::array<ContenutoEtichetta, MaxCedimentiTelaio + 1> ContenutoEtichettaCedimento = Riempi<ContenutoEtichetta, MaxCedimentiTelaio + 1>(EtichettaTutta);
    std::array<bool, MaxCedimentiTelaio + 1> EtichettaCedimento = Riempi<bool, MaxCedimentiTelaio + 1>(true);
    std::array<double, MaxCedimentiTelaio + 1> DxEtichettaCedimento{}, DyEtichettaCedimento{};

    // ---- Spans of the drawing's dimension lines: the chains of members (the
    // structural elements of the beam's models) kept in the project file.
    // InizializzaTelaio leaves them alone.
    int NCampate = 0;  ///< 0..50
    std::array<int, MaxCampateTelaio + 1> NodoInizCampata{}, NodoFinCampata{}, DatoCampata{};
    std::array<double, MaxCampateTelaio + 1> QuotaCampata{};  ///< [L] offset of the dimension line

    // ---- Design code and load classification
    int NormativaModello = 0;  ///< 0..3; 0 free combinations, 1..3 the combination kinds
    std::array<bool, MaxTipiCombinazione> TipoCombAttivo{false, true, true, true, true, true};  ///< [1..5]
    std::array<double, 11> CoeffNormativa{};  ///< model file only
    int NAzioniVariabili = 0;                 ///< 0..20
    std::array<double, MaxAzioniVariabiliTelaio + 1> Psi0Azione{}, Psi1Azione{}, Psi2Azione{};
    std::array<std::string, MaxAzioniVariabiliTelaio + 1> NomeAzione;
    std::array<bool, MaxAzioniVariabiliTelaio + 1> AzioneDominante = AzioniDominantiIniziali();
    /// 0..5 fixed kinds of action, 6 and above variable action (code - 5)
    std::array<int, MaxCondizioniTelaio + 1> AzioneCondizione{};
    /// [i][k], i < k: false = condition i is not simultaneous with condition k
    std::array<std::array<bool, MaxCondizioniTelaio + 1>, MaxCondizioniTelaio + 1> CondizioniCompatibili =
        CompatibilitaIniziali();
    bool TipoComb6Attivo = true;
    std::array<int, MaxTipiCombinazione + 1> NCombinazioniTipo{};  ///< [t] 0..100
    /// [t][j][c] coefficient of condition c in combination j of kind t
    std::array<Tabella<std::array<double, MaxCondizioniTelaio + 1>, MaxCombinazioniTelaio>, MaxTipiCombinazione + 1>
        CoeffCombinazioneTipo;

    // ---- Drawing switches and settings kept for the model file
    /// [0] node numbers, [1] member labels, [2] load labels, [3] grid; kept in
    /// the project file; InizializzaTelaio leaves them alone.
    std::array<bool, 4> OpzioniDisegno{true, true, true, true};
    std::array<bool, 8> OpzioniModello{true, true, true, true, false, false, false, false};
    bool PesoProprioAste = true;  ///< self weight of every member added to condition 1
    int ParametroModelloA = 3;
    std::array<std::array<bool, 5>, 5> TabellaOpzioniA{
        {{false, false, false, false, false}, {false, false, false, false, false},
         {false, false, false, false, false}, {true, true, true, true, true},
         {false, false, false, false, false}}};
    std::array<int, 5> ValoriTabellaA{};
    std::array<bool, 2> OpzioniCoppiaB{true, true};
    std::array<double, 2> XCoppiaB{}, YCoppiaB{};  ///< [L]
    std::array<int, 2> TipoCoppiaB{1, 3};
    std::array<std::array<bool, 3>, 5> OpzioniTabellaC{
        {{true, true, true}, {true, true, true}, {true, true, true}, {true, true, true}, {true, true, true}}};
    std::array<std::array<double, 3>, 5> XTabellaC{}, YTabellaC{};  ///< [L]
    std::array<std::array<int, 3>, 5> TipoTabellaC{
        {{1, 3, 2}, {1, 3, 2}, {1, 3, 2}, {1, 3, 2}, {1, 3, 2}}};
    int NVociD = 1;  ///< 0..1
    std::array<std::string, 2> NomeVoceD{"", "Standard"};
    std::array<double, 2> Valore1VoceD{}, Valore2VoceD{};  ///< [L]
    std::array<double, 2> AngoloVoceD{};                   ///< [A]
    int ParametroModelloB = 1;
    int ParametroModelloC = 0;
    int NValoriE = 3, NValoriF = 3;  ///< 0..3
    std::array<double, 4> ValoriE{}, ValoriF{};  ///< [L] 1..count
    std::array<bool, 2> OpzioniG{true, true};
    std::array<double, 5> ValoriG{};  ///< [L]
    int NValoriH = 3;                 ///< 0..3
    std::array<double, 4> ValoriH{};  ///< [L]
    std::array<bool, 2> OpzioniI{true, true};
    std::array<double, 2> ValoriI{};  ///< [L]
    bool OpzioneStampaJ = true;
    std::array<bool, 5> OpzioniStampaK{};  ///< [1..4]; InizializzaTelaio leaves them alone
    double ValoreL1 = 0;  ///< [F]
    double ValoreL2 = 0;  ///< [F/L]
    double ValoreL3 = 0;  ///< [F/L]
    double ValoreL4 = 0;  ///< no unit
    double ValoreL5 = 0;  ///< [F/L³]
    std::array<bool, 5> OpzioniM{};
    int NRigheN = 0;  ///< 0..50
    std::array<int, MaxCampateTelaio + 1> Intero1RigaN{}, Intero2RigaN{}, Intero3RigaN{};
    std::array<double, MaxCampateTelaio + 1> ValoreRigaN{};  ///< [L]
    std::array<ContenutoEtichetta, MaxCampateTelaio + 1> ContenutoEtichettaRigaN =
        Riempi<ContenutoEtichetta, MaxCampateTelaio + 1>(ContenutoEtichetta{true, true, false, false, false});
    std::array<double, MaxCampateTelaio + 1> DxEtichettaRigaN{}, DyEtichettaRigaN{};  ///< [L]
    double ParametroModelloD = 1.0;
    int ParametroModelloE = 5;
    int NRigheO = 0;  ///< 0..20
    std::array<int, 21> NValoriRigaO{};                    ///< 0..20
    std::array<std::array<int, 21>, 21> ValoriRigaO{};     ///< [row][k]
    std::array<double, 21> Lunghezza1RigaO{}, Lunghezza2RigaO{};  ///< [L]
    /// Drawing colour (Windows colour value) of condition c, filled by the
    /// phase-model builder; InizializzaTelaio leaves it alone.
    std::array<int, 17> ColoreCondizione{};

    // ---- Report options
    bool StampaGeometria = true, StampaCarichi = true;
    bool StampaSpostCondizioni = true, StampaSpostCombinazioni = false, StampaSpostInviluppo = false;
    bool StampaSollCondizioni = true, StampaSollCombinazioni = false, StampaSollInviluppo = false;
    double PassoStampa = 50.0;  ///< [L] print step along members
    double XSpecifica = 0;      ///< [L] abscissa inserted among the printed points
    bool StampaPuntiSingolari = false, StampaMassimiMinimi = false;
    int GrandezzaMassimi = 3;          ///< 0 moment .. 4 pressure, 5 all
    double FrazioneRicercaMax = 10.0;  ///< search intervals per member of the singular-point search
    bool SoloAsteVisibili = false;
    int PrimaPaginaRelazione = 1;  ///< 0 = not set

    // ---- Extreme tables: [kind t 0..6][quantity q 0..4][0 max / 1 min][element 0..2]
    template <class T>
    using TabellaEstremi = std::array<std::array<std::array<std::array<T, MaxElementiStrutturaliTelaio + 1>, 2>, 5>,
                                      MaxTipiCombinazione + 1>;
    TabellaEstremi<int> AstaEstremo{};
    TabellaEstremi<double> AscissaEstremo{};  ///< [L]
    TabellaEstremi<std::array<bool, 6>> ContenutoEtichettaEstremo =
        RiempiEstremi<std::array<bool, 6>>({true, true, false, false, false, false});
    TabellaEstremi<double> DxEtichettaEstremo{}, DyEtichettaEstremo{};  ///< [L]
    TabellaEstremi<double> ValoreEtichettaEstremo{};

    // ---- Section sub-records (model file only, shapes 8 and 11)
    Tabella<TDatiSezioneA, MaxAsteTelaio> DatiSezioneA;
    Tabella<TDatiSezioneB, MaxAsteTelaio> DatiSezioneB;

    // ---- Derived member geometry (GeometriaAste)
    Tabella<double, MaxAsteTelaio> LunghezzaAsta;  ///< [L]
    Tabella<double, MaxAsteTelaio> AngoloAsta;     ///< direction i -> j [rad], 0..2π
    Tabella<double, MaxAsteTelaio> CosAsta, SinAsta;

    // ---- Drawing sizes, set by the caller of the drawing [L]
    double DimensioneDisegno0 = 0, DimensioneNodi = 0, AltezzaTestoQuote = 0, DimensioneCarichi = 0,
           DimensioneSimboli = 0;

    // ---- Results of the last analysis (resized at every analysis; [c][n] with
    // c 1..NCondizioni, row 0 empty)
    std::vector<std::vector<double>> SpostXNodo, SpostYNodo;  ///< [c][node] [L]
    std::vector<std::vector<double>> RotNodo;                 ///< [c][node] rotation × angle factor
    /// [c][member] local end forces at node i and node j; for a member on a
    /// foundation TI, MI, TJ, MJ hold the constants C1..C4 of its elastic line.
    std::vector<std::vector<double>> NI, TI, MI, NJ, TJ, MJ;
    std::vector<std::vector<double>> ReazXNodo, ReazYNodo, ReazRotNodo;  ///< [c][node]
    std::array<double, 5> MassimoAssoluto{};  ///< largest absolute extreme per quantity
    std::vector<int> NStazioniAsta;                  ///< [member]
    std::vector<std::vector<double>> StazioniAsta;   ///< [member][1..NStazioniAsta] [L]
    /// [member][c][station]
    std::vector<std::vector<std::vector<double>>> MStazione, NStazione, TStazione, SpostStazione, PressioneStazione;
    /// [member][0..13]: [1] first, [2] last, [3] at δ, [4] at L-δ, [5] 1, [6] last,
    /// [7] midspan, [8]/[9] max/min moment, [10]/[11] shear, [12]/[13] displacement
    std::vector<std::array<int, 14>> IndiciStazioniAsta;
    /// Loads per member, rebuilt by every analysis (BuildMemberLoadIndex).
    MemberLoadIndex LoadIndex;

    bool operator==(const TdatiGOLP&) const = default;

private:
    template <class T, std::size_t N>
    static constexpr std::array<T, N> Riempi(const T& v) {
        std::array<T, N> a{};
        a.fill(v);
        return a;
    }
    template <class T>
    static constexpr TabellaEstremi<T> RiempiEstremi(const T& v) {
        TabellaEstremi<T> a{};
        for (auto& t : a)
            for (auto& q : t)
                for (auto& mm : q) mm.fill(v);
        return a;
    }
    static constexpr std::array<int, MaxPuntiAsta + 1> PuntiAstaIniziali(int v) {
        return Riempi<int, MaxPuntiAsta + 1>(v);
    }
    static constexpr std::array<std::array<bool, MaxCondizioniTelaio + 1>, 6> OpzioniCondizioneIniziali() {
        std::array<std::array<bool, MaxCondizioniTelaio + 1>, 6> a{};
        a[0].fill(true);
        for (int s = 1; s <= 5; ++s) a[s][1] = true;
        return a;
    }
    static constexpr std::array<bool, MaxAzioniVariabiliTelaio + 1> AzioniDominantiIniziali() {
        std::array<bool, MaxAzioniVariabiliTelaio + 1> a{};
        for (int k = 1; k <= MaxAzioniVariabiliTelaio; ++k) a[k] = true;
        return a;
    }
    static constexpr std::array<std::array<bool, MaxCondizioniTelaio + 1>, MaxCondizioniTelaio + 1>
    CompatibilitaIniziali() {
        std::array<std::array<bool, MaxCondizioniTelaio + 1>, MaxCondizioniTelaio + 1> a{};
        for (int i = 1; i <= MaxCondizioniTelaio; ++i)
            for (int k = i + 1; k <= MaxCondizioniTelaio; ++k) a[i][k] = true;
        return a;
    }
};

/// Sets every field of the model to its default, except OpzioniDisegno,
/// OpzioniStampaK, ColoreCondizione and the span table, which keep their
/// values. `normativa` (0..3) becomes NormativaModello and chooses the column of
/// the suite's code parameters copied into CoeffNormativa. Default names go
/// through the numbered-text lookup.
void InizializzaTelaio(TdatiGOLP& modello, int normativa, const suite::ImpostazioniSuite& impostazioni);

/// Recomputes LunghezzaAsta, AngoloAsta, CosAsta, SinAsta of members 1..NAste
/// from the node coordinates; two coincident nodes give length 0 and angle 0.
void GeometriaAste(TdatiGOLP& modello);

/// Rescales every dimensioned input value of the model in place by the six
/// unit factors (length, mass, force, pressure, temperature, angle) as given;
/// the caller chooses the direction by the factors it passes. Results of the
/// last analysis and dimensionless fields are left alone.
void ConvertiUnitaTelaio(TdatiGOLP& modello, const std::array<double, 6>& fattoriUnita);

}  // namespace kolv
