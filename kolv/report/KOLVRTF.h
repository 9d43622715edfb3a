// The beam program's calculation report: the state one report keeps while it
// is written (the document, the chapter tree of the preview, the shared cell
// arrays of the tables) and the chapter writers that fill it.
//
// Cell arrays. Tables are described column by column: a column starts at some
// element of CelleTabella (texts), ValoriTabella (reals) or TestiColonna (row
// labels), and table row r shows the element r - 1 places further. The arrays
// are scratch space shared by every writer and never cleared as a whole: a
// writer writes (or clears) every cell its table shows before the table. They
// grow with the table, so a table of any length is written whole.
//
// Texts: numbered literals go through TestoNumerato; every text typed by the
// user (names, descriptions, steel names) goes through EscapeRtf once, where
// it enters the report.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/GeneralProcRTF.h"
#include "foundation/Initiera.h"
#include "kolv/engine/KOLVCalcolo.h"
#include "kolv/engine/ModelliFase.h"
#include "kolv/engine/RisultatiVerifiche.h"
#include "kolv/geometry/SezioneCorrente.h"
#include "kolv/project/ProgettoKOLV.h"

namespace kolv {

/// The limits of a diagram quantity at a section: upper (tension) and lower
/// (compression); 1e30 and -1e30 mean none.
struct LimitiTensione {
    double Superiore = 1e30, Inferiore = -1e30;
};
/// The check limits of diagram kind `tipo`, time code `tempo` and row code
/// `riga` at abscissa x, `campione` the sample section after it; `sintetico`
/// the summary form of the reinforcement rows.
using TensioniSezioneKOLV =
    std::function<LimitiTensione(int tipo, int tempo, int riga, int campione, double x, bool sintetico)>;

/// One report being written.
class RelazioneKOLV {
public:
    RelazioneKOLV(suite::DocumentoRTF& documento, suite::ReportChapters& capitoli, const ProgrammaKOLV& programma,
                  const CalcoloKOLV& calcolo);

    suite::DocumentoRTF& doc;
    suite::ReportChapters& capitoli;
    const ProgrammaKOLV& programma;
    const ProgettoKOLV& progetto;
    const CalcoloKOLV& calcolo;
    const RisultatiVerifiche& risultati;
    /// The current units' factors, read from the settings as the report
    /// starts: the sections the report composes take their lengths from them.
    const std::array<double, suite::NumeroTipiUnita> UnitFactors;
    double LengthFactor() const { return UnitFactors[suite::Lunghezza]; }

    /// Writes `rtf` and a line end.
    void Riga(std::string_view rtf) { doc.Riga(rtf); }

    /// A chapter heading; `numero` with its trailing blank ("1 "). In the
    /// preview the number is written and the heading becomes a root node of
    /// the tree; elsewhere the heading style numbers it.
    void TitoloCapitolo(const std::string& numero, const std::string& titolo);
    /// A sub-chapter heading of depth 1..6, under the last heading of depth - 1.
    void TitoloSottocapitolo(const std::string& numero, const std::string& titolo, int livello);

    // ---- Cell arrays

    /// Text cell of column c (0..8), row r.
    std::string& Cella(int c, int r);
    /// Real cell of column c (0..5), row r.
    double& Valore(int c, int r);
    /// Row label r, the array grown as needed.
    std::string& TestoColonna(int r);
    /// Resizes the row labels to n entries, all cleared.
    void DimensionaTestiColonna(int n);

    /// Column data starting at element `inizio` of a cell column, for `righe` rows.
    suite::DatiColonnaRTF Celle(int c, int inizio, int righe);
    suite::DatiColonnaRTF Valori(int c, int inizio, int righe);
    suite::DatiColonnaRTF Testi(int inizio, int righe);

    // ---- Tables as the chapter writers describe them

    /// One column of a table: header, width (negative for a "k." header), the
    /// header and cell alignments, kind, data and decimals.
    struct Colonna {
        std::string intestazione;
        int larghezza = 0;
        std::string allineamentoIntestazione = "qr", allineamento = "qr";
        int tipo = suite::ColonnaTesto;
        suite::DatiColonnaRTF dati = static_cast<const std::string*>(nullptr);
        int decimali = 0;
    };
    /// The table writer with alignments; `numeri` is the row-number column
    /// (width 0 leaves it out).
    void TabellaEstesa(std::string_view didascalia, int livello, int righe, const Colonna& numeri,
                       const std::vector<Colonna>& colonne, bool intestazione);
    /// The plain table writer.
    void Tabella(std::string_view didascalia, int livello, int righe, const Colonna& numeri,
                 const std::vector<Colonna>& colonne);

    /// The note under a table that shows the mark of a value not converged.
    void NotaSotto();

    /// The check limits the stress tables mark against; unset: no limits.
    TensioniSezioneKOLV TensioniSezione;
    LimitiTensione Limiti(int tipo, int tempo, int riga, int campione, double x, bool sintetico) const {
        return TensioniSezione ? TensioniSezione(tipo, tempo, riga, campione, x, sintetico) : LimitiTensione{};
    }

    /// Last node written at each heading depth (0 the chapter), -1 for none.
    std::array<int, 7> NodiTitoli{};

private:
    std::array<std::vector<std::string>, 9> celle_;
    std::array<std::vector<double>, 6> valori_;
    std::vector<std::string> testiColonna_;
};

// ---- Number and text formats of the report

/// The display text of a numbered literal.
std::string T(std::string_view letterale);
/// Project text made safe for the report.
std::string E(std::string_view testo);
/// Fixed notation with d decimals (precision 15, no exponent); the mark for a
/// value not converged, counted for the report's closing note.
std::string Fisso(double x, int decimali);
/// A datum of the project (a material constant, a coefficient) in fixed
/// notation with d decimals, or in the general form with its exponent where
/// those decimals would show as 0 a value that is not (a unit weight in
/// N/mm3, a wobble in rad/mm).
std::string Dato(double x, int decimali);
/// The count of marks the text lines of the report printed: reset when a
/// report starts, read when it ends.
void AzzeraSegniNonConvergenti();
bool SegniNonConvergenti();
/// The shortest general notation (bar diameters).
std::string Generale(double x);
/// Decimal digits.
std::string Intero(long long n);
/// The names of the current length, force and angle units, as RTF (escaped).
std::string UnitaL();
std::string UnitaF();
std::string UnitaA();

// ---- Helpers shared by the chapter writers

/// The beam's name, or "trave n" when it has none (plain text).
std::string NomeTrave(const ProgettoKOLV& progetto, int n);
/// The concrete part of code 1..4; empty for any other code.
std::string NomeParteSezione(int codice);

/// Whether the railway-overpass rules apply: the project keeps that option
/// negated (true when they do not apply).
inline bool SpecificaRFIApplicata(const ProgettoKOLV& p) { return !p.SpecificaRFI; }
/// The stress unit of the reports: force + "/" + length + "²".
std::string UnitaTensione();
/// The tension limit of a concrete where precompressed, at long term (row 1
/// the precast concrete, 3 the cast concrete).
double LimiteTrazioneCls(const RelazioneKOLV& r, int riga);
/// The homogenisation coefficient of the passive reinforcement: the entered
/// one, or its modulus over the precast concrete's when that is negative.
double OmogeneizzazioneArmaturaLenta(const ProgettoKOLV& p);
/// A data list of label (left, 5160 twips) and value (right, 2000) rows,
/// written from text columns 0 and 1 at row 0: no header, no row numbers.
void TabellaElencoDati(RelazioneKOLV& r, const std::vector<std::pair<std::string, std::string>>& righe,
                       std::string_view didascalia = "", int livello = 0);
/// The label and value rows of the precast concrete's data list (13 rows).
std::vector<std::pair<std::string, std::string>> DatiCalcestruzzoPrefabbricato(const RelazioneKOLV& r);
/// The overhangs and span breaks of beam b's phase-1 scheme, the breaks in
/// the order left, right, middle; `rompitratta` leads each break's abscissa.
void SchemaFase1Relazione(RelazioneKOLV& r, int b, const std::string& rompitratta);

// ---- Reinforcement data

/// The block of strand group `gruppo` of beam `trave`.
void CapitoloTrefoliPretesi(RelazioneKOLV& r, int trave, int gruppo);
/// The table of the beam's longitudinal bar groups, when it has any.
void CapitoloArmaturaLongitudinale(RelazioneKOLV& r, int trave);
/// The table of the beam's stirrup zones, when it has any.
void CapitoloZoneStaffe(RelazioneKOLV& r, int trave);

/// One post-tensioned tendon as the tendon block prints it. The path and the
/// results are 1-based (point p, segment p joining points p and p + 1).
struct DatiCavoRelazione {
    std::string Titolo;  ///< RTF
    const CavoPosteso* Cavo = nullptr;
    const TracciatoCavo* Tracciato = nullptr;
    const RisultatiCavo* Risultati = nullptr;  ///< null: no results yet
};
void CapitoloCavoPostTeso(RelazioneKOLV& r, const DatiCavoRelazione& d);
/// The title of a tendon: its description, or "Cavo n".
std::string TitoloCavo(const CavoPosteso& cavo, int numero);
/// The data of tendon k of beam b (b = 0: second-phase tendon k).
DatiCavoRelazione DatiCavo(const RelazioneKOLV& r, int b, int k);

/// The tables of the bars and the stirrup zones of the cast-in-place part.
void CapitoloArmatureSoletta(RelazioneKOLV& r);

/// The reinforcement of the precast beams (when there are any) under heading
/// `numero` at depth `livello`: strands, tendons and passive bars, numbered
/// `numero`.j one depth below. A beam's title comes before the empty line
/// that opens its passive bars when `rigaPrimaDelTitolo`, after it otherwise.
void ArmatureTraviPrefabbricate(RelazioneKOLV& r, const std::string& numero, int livello, bool rigaPrimaDelTitolo);
/// The reinforcement of the cast-in-place part under heading `numero` at
/// depth `livello`, when it has tendons, bars or stirrup zones; false (and
/// nothing written) otherwise.
bool ArmatureGettoInOpera(RelazioneKOLV& r, const std::string& numero, int livello);

// ---- Loads, sections and losses

/// The phase-1 loads of every precast beam.
void CapitoloCarichiFase1(RelazioneKOLV& r);

/// The concrete outline (vertices 1..n, `inizio` the vertex closing the
/// precast ring; 1-based Y, Z) and its properties.
void CapitoloSezioneCls(RelazioneKOLV& r, int n, int inizio, const std::vector<double>& y,
                        const std::vector<double>& z, double m, bool reagentePref, bool reagenteGetto);

/// Point steel: ordinates and areas from index 1.
struct PuntiAcciaio {
    int N = 0;
    std::vector<double> Z{0.0}, A{0.0};
};
/// The transformed section: bars with ratio n, strands then tendons with
/// ratio n, the cast concrete weighted m.
CaratteristicheIdeali CaratteristicheSezioneIdeale(int nVertici, int inizio, const std::vector<double>& y,
                                                  const std::vector<double>& z, const PuntiAcciaio& barre,
                                                  const PuntiAcciaio& trefoli, const PuntiAcciaio& cavi, double n,
                                                  double m);
/// The one-row table of the transformed section: bars with ratio n, strands
/// then tendons with ratio n, the cast concrete weighted m.
void CapitoloSezioneIdeale(RelazioneKOLV& r, int nVertici, int inizio, const std::vector<double>& y,
                           const std::vector<double>& z, const PuntiAcciaio& barre, const PuntiAcciaio& trefoli,
                           const PuntiAcciaio& cavi, double n, double m);
/// The strands of a section (printed top first) and their resultant.
void CapitoloArmaturePrecompressione(RelazioneKOLV& r, const PuntiAcciaio& trefoli);
/// The tendons of a section: codes +i a second-phase tendon, -i tendon i of
/// the section's beam.
void CapitoloCaviSezione(RelazioneKOLV& r, int n, const std::vector<int>& codici, const std::vector<double>& z,
                         const std::vector<double>& area, int trave);
/// The bars of a section: code < 1 a cast-part group, above the beam's
/// count its support bars, else the beam's group.
void CapitoloArmatureLente(RelazioneKOLV& r, int trave, int n, const std::vector<double>& z,
                           const std::vector<int>& codici, const std::vector<double>& area);
/// The loss table of the strand groups at stage t (1..4); `viscosita2` and
/// `viscosita3` the creep fractions of stages 2 and 3 per group (from 1).
void CapitoloCaduteTrefoli(RelazioneKOLV& r, int t, int trave, const std::vector<double>& viscosita2,
                           const std::vector<double>& viscosita3, const std::string& didascalia);
/// The loss table of second-phase tendon i.
void CapitoloCaduteCavo(RelazioneKOLV& r, const std::string& didascalia, int i);

// ---- Internal forces and stresses at a check section
//
// i1, i2: the samples of the phase that enclose x (x1, x2 their abscissae);
// s the side code of the section in the first phase (ScegliLato).

/// The number of combinations of each kind (entry 9 every other kind).
using ConteggioCombinazioni = std::array<int, 10>;

void CapitoloSollecitazioniFase1(RelazioneKOLV& r, int b, int i1, int i2, int s, double x1, double x2, double x);
void CapitoloTensioniClsFase1(RelazioneKOLV& r, int b, int i1, int i2, int s, double x1, double x2, double x);
void CapitoloTensioniAcciaiFase1(RelazioneKOLV& r, int b, int i1, int i2, int s, double x1, double x2, double x,
                                 int trefoli, int barre);
/// Row `riga` of the first-phase steel table at instant field a (0, 3, 4).
void RigaTensioniAcciaiFase1(RelazioneKOLV& r, int a, int riga, int b, int i1, int i2, double x1, double x2, double x);
void CapitoloSollecitazioniFase2(RelazioneKOLV& r, int i1, int i2, double x1, double x2, double x);
void CapitoloTensioniClsPostensione(RelazioneKOLV& r, int b, int g, int i1, int i2, double x1, double x2, double x);
void CapitoloTensioniClsFase2(RelazioneKOLV& r, int b, int g, int i1, int i2, double x1, double x2, double x,
                              const ConteggioCombinazioni& conteggi);
/// `rif` the bar origins of the section composed for the service stages
/// (RifBarraSezione, entries 1..n).
void CapitoloTensioniAcciaiFase2(RelazioneKOLV& r, int b, int n, const std::vector<int>& rif, int i1, int i2,
                                 double x1, double x2, double x, const ConteggioCombinazioni& conteggi);

// ---- Interface shear, deformations and transitional checks

/// The interface shear at x, between second-phase samples i and i + 1;
/// `introduzione` writes the three lead-in lines first.
void CapitoloScorrimentoGetti(RelazioneKOLV& r, int i, bool introduzione, double x);
/// The deformation sub-chapters under heading `prefisso` at depth `livello`.
void CapitoloDeformazioni(RelazioneKOLV& r, const std::string& prefisso, int livello);
/// The lifting and transport checks of beam b at the sections of their groups.
void CapitoloSollevamento(RelazioneKOLV& r, int b, int livello, const std::string& numero, const std::string& suffisso);
void CapitoloTrasporto(RelazioneKOLV& r, int b, int livello, const std::string& numero, const std::string& suffisso);

// ---- The summary report

/// The combinations of the project by kind (kinds from 9 up in entry 9).
ConteggioCombinazioni ContaCombinazioni(const ProgettoKOLV& progetto);
/// The opening block: titles, the program and the units.
void AperturaRelazioneSintetica(RelazioneKOLV& r);
/// Chapter 1 of the summary report, the beam's input data.
void DatiTraveSintetica(RelazioneKOLV& r, const ConteggioCombinazioni& conteggi);
/// Seam: chapter 2, the check results, written by its own unit.
void RisultatiRelazioneSintetica(RelazioneKOLV& r, const ConteggioCombinazioni& conteggi);

// ---- Ultimate limit states at a section

/// The index of SituazioniAttive of the option "consider the axial force in
/// the ultimate checks".
constexpr int SforzoNormaleSLU = 7;

/// Bending at construction instant `istante` (0..4 first phase, 5 and 6
/// second phase) and global abscissa x.
void CapitoloFlessioneSLU(RelazioneKOLV& r, int istante, double x);
/// The fourteen shear quantities (entries 1..14) between samples i1 and i2.
std::array<double, 15> ValoriTaglioSLU(const RelazioneKOLV& r, int istante, int trave, int i1, double x, int i2);
void CapitoloTaglioSLU(RelazioneKOLV& r, int istante, int trave, int i1, int i2, double x);
void CapitoloTorsioneSLU(RelazioneKOLV& r, int istante, int i1, int i2, double x);
void CapitoloTaglioTorsioneSLU(RelazioneKOLV& r, int istante, int i1, double x);

}  // namespace kolv
