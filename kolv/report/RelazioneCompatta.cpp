// The compact report: only the service check of the longitudinal stresses,
// at the check sections of the first group. The sections' data (strands,
// second-phase tendons, concrete properties), then the internal forces and
// the edge stresses of the construction instants a) to e), one row per check
// section in every table.
//
// A table as the reader sees it is written by several calls of the table
// writer, one header row each (title and group rows, column headers, then the
// units over the data rows); every cell is written before its table, so the
// shared cell arrays carry nothing over from an earlier writer.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "foundation/GeneralProcRTF.h"
#include "kolv/engine/KOLVCalcolo.h"
#include "kolv/engine/ValoreInAscissa.h"
#include "kolv/geometry/GeometriaTrave.h"
#include "kolv/report/ColonneRelazione.h"
#include "kolv/report/KOLVRTF.h"
#include "kolv/report/LetturaRisultati.h"
#include "kolv/report/RelazioniKOLV.h"
#include "kolv/report/VerificheSezione.h"

namespace kolv {

namespace {

using namespace colonne;
using lettura::At;

// Stands in for a value that does not exist at a section, such as a strand figure where no precast
// beam lies; a printed zero is a real result.
constexpr const char* NonApplicabile = " - ";

/// The unit labels of the compact tables.
struct UnitaCompatta {
    // Apart from the bare length unit `l`, these are finished header texts; `inerzia` also carries
    // the "k." prefix that goes with a negative column width.
    std::string l, x, lunghezza, area, momento, forza, tensione, inerzia;
};
// Reads the current unit names once, so the tables of one report share the same labels. With cm
// and kN, `momento` becomes "[kN·cm]" and `tensione` "[kN/cm²]".
UnitaCompatta Unita() {
    UnitaCompatta u;
    u.l = UnitaL();
    const std::string f = UnitaF();
    u.x = "X [" + u.l + "]";
    u.lunghezza = "[" + u.l + "]";
    u.area = "[" + u.l + "²]";
    u.momento = "[" + f + "·" + u.l + "]";
    u.forza = "[" + f + "]";
    u.tensione = "[" + f + "/" + u.l + "²]";
    const std::string inerzia = "[" + u.l + "{\\super 4}]";
    // The superscript markup makes the text longer than what the reader sees, and the unit name
    // varies, so the prefix is computed from the visible length instead of being typed like the
    // "2." and "3." of the fixed headers.
    u.inerzia = Intero(suite::VisibleLength(inerzia)) + "." + inerzia;
    return u;
}

/// The check sections of the first group, X[0..n-1].
std::vector<double> AscisseVerifica(const ProgettoKOLV& p) {
    const GruppoSezioniVerifica& g = p.ZurivovVerifica.Gruppi[1];
    // A count below zero gives an empty list and one beyond the array stops at its end. The stored
    // abscissae run from 1 and the returned list from 0, so element i of the list belongs to table
    // row i + 1.
    const int n = std::clamp(g.N, 0, MaxSezioniVerifica);
    std::vector<double> x;
    for (int i = 1; i <= n; ++i) x.push_back(g.X[std::size_t(i)]);
    return x;
}

/// A header-row cell (no data): the text and the width, centred.
Colonna Intestazione(std::string h, int w) { return Testo(std::move(h), w, static_cast<const std::string*>(nullptr), "qc"); }
/// The row-number cell over the section column, shown by the title tables.
Colonna Angolo(std::string h = {}) { return Intestazione(std::move(h), 900); }
/// The row-number column, left out.
Colonna Nascosta() { return Intestazione({}, 0); }
/// The section column of the data rows: the abscissae with the length decimals.
Colonna ColonnaSezioni(const RelazioneKOLV& r, const std::string& unita, const std::vector<double>& x,
                       const std::string& allineamento) {
    // The column holds a pointer into `x`, not a copy, so the vector must stay alive and unresized
    // until the table is written.
    return Colonna{unita, 900, "qc", allineamento, suite::ColonnaReale, x.data(), Opzioni(r).DecimaliLunghezze};
}

/// Writes one header row with no data rows.
void RigaIntestazione(RelazioneKOLV& r, std::string_view didascalia, const Colonna& numeri,
                      const std::vector<Colonna>& colonne) {
    // With zero rows the writer has no cells to read, which is why the columns from Intestazione
    // may carry a null data pointer.
    r.TabellaEstesa(didascalia, 4, 0, numeri, colonne, true);
}

/// The three values of a group of steel items at one check section.
struct Acciaio {
    // `momento` sums area times ordinate, so items can be added one by one in any order and the
    // centroid taken at the end.
    long long conta = 0;
    double area = 0, momento = 0;
    // Areas 2 at ordinate 10 and 1 at ordinate 40 give momento 60 over area 3, centroid 20. An
    // item without area returns 0 instead of dividing by zero.
    double Baricentro() const { return area > 0 ? momento / area : 0; }
};

/// Writes the cells of a steel item (count, area, centroid) into columns
/// c..c+2 of row `riga`, or " - " in all three.
void CelleAcciaio(RelazioneKOLV& r, int c, int riga, const Acciaio* a) {
    const int dl = Opzioni(r).DecimaliLunghezze;
    r.Cella(c, riga) = a ? Intero(a->conta) : NonApplicabile;
    // Steel areas are printed with one decimal more than lengths; the centroid below uses the
    // plain length decimals.
    r.Cella(c + 1, riga) = a ? Fisso(a->area, dl + 1) : NonApplicabile;
    r.Cella(c + 2, riga) = a ? Fisso(a->Baricentro(), dl) : NonApplicabile;
}

// ---- Section data

/// The pretensioned strands at the check sections, group by group: three
/// groups to a block of tables, the cells of block k in rows k n + 1 ..
void TabelleTrefoli(RelazioneKOLV& r, const std::vector<double>& x, const UnitaCompatta& u) {
    const ProgettoKOLV& p = r.progetto;
    const int n = static_cast<int>(x.size());
    // One array per check section, indexed by group number from 1, with entry 0 unused. The
    // entries start at zero, so a group absent from a section prints zeros, not dashes.
    std::vector<std::array<Acciaio, MaxGruppiTrefoli + 1>> sezioni(x.size());
    int G = 0;
    SezioneCorrente s;
    for (int i = 0; i < n; ++i) {
        // Mode 1 is the composition TabelleProprieta uses for the precast beam alone. The call
        // refills `s` for each section, so what is needed must be taken from it before the next
        // turn.
        SezioneInAscissa(p, 1, x[std::size_t(i)], s, r.LengthFactor());
        const int b = s.TraveCorrente;
        auto& gruppi = sezioni[std::size_t(i)];
        // Several levels may belong to the same group, so count, area and moment are accumulated
        // instead of assigned.
        for (int k = 1; k <= s.NLivelliTrefoliSezione; ++k) {
            const int g = At(s.GruppoLivelloTrefoli, k);
            // The group number comes from the section data and indexes a fixed array without its
            // own bounds check, so a number outside 1..MaxGruppiTrefoli ends the report here.
            if (g < 1 || g > MaxGruppiTrefoli) throw std::out_of_range("strand group of the report");
            // G ends as the highest group number met at any section, not as a count of groups: if
            // just groups 1 and 4 occur, G is 4 and groups 2 and 3 get columns too.
            G = std::max(G, g);
            const double area = At(s.AreaLivelloTrefoli, k);
            // The strand area is that of the beam found at this section, since the same group
            // number may mean another strand on another beam. If it is not positive, the level
            // still adds area and moment but no count.
            const double trefolo = p.GruppoTrefoli.at(std::size_t(b)).at(std::size_t(g)).Area;
            Acciaio& a = gruppi[std::size_t(g)];
            // A level holds whole strands; the quotient is rounded up by a
            // hair so that a product like 3 x 1.39 / 1.39 counts 3, not 2.
            if (trefolo > 0) a.conta += static_cast<long long>(std::trunc(area / trefolo * (1 + 1e-12)));
            a.area += area;
            a.momento += area * At(s.ZLivelloTrefoli, k);
        }
    }
    // Without strands at any section the whole part is left out, titles included; TabelleCavi
    // differs and writes its first block regardless.
    if (G == 0) return;

    // Rounds up to whole blocks of three: G = 3 gives 1 block, G = 4 gives 2.
    const int blocchi = (G + 2) / 3;
    // The blocks lie one below the other in the same nine cell columns. With n = 4 sections, group
    // 5 at the third section (i = 2) has k = 1 and j = 1, so its cells go to columns 3..5 of row 1
    // x 4 + 2 + 1 = 7.
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < blocchi; ++k)
            for (int j = 0; j < 3; ++j)
                CelleAcciaio(r, 3 * j, k * n + i + 1, &sezioni[std::size_t(i)][std::size_t(3 * k + j + 1)]);

    // Entries 1..10 hold the titles and 11..20 the units, so a unit sits ten places after its
    // title. Resizing also clears what an earlier writer left.
    r.DimensionaTestiColonna(21);
    r.TestoColonna(1) = T("0273sezione");
    r.TestoColonna(11) = u.x;
    for (int j = 0; j < 3; ++j) {
        r.TestoColonna(2 + 3 * j) = T("1385trefoli");
        r.TestoColonna(3 + 3 * j) = "A{\\sub s}";
        r.TestoColonna(4 + 3 * j) = "d{\\sub s}";
        r.TestoColonna(12 + 3 * j) = T("1516attivi");
        r.TestoColonna(13 + 3 * j) = u.area;
        r.TestoColonna(14 + 3 * j) = u.lunghezza;
    }
    for (int k = 0; k < blocchi; ++k) {
        // Groups shown in this block: with G = 4, block 0 shows three and block 1 shows one.
        const int c = std::min(3, G - 3 * k);
        // Each group takes three columns of 1000, so the title spans c x 3000 beside the 900 of
        // the section column; these widths must change together or the stacked header rows no
        // longer line up.
        RigaIntestazione(r, "", Angolo(), {Intestazione(T("1517Armatura di pretensione"), c * 3000)});
        // A single group needs no numbered header, so this row appears from two groups up.
        if (G > 1) {
            std::vector<Colonna> gruppi{Intestazione({}, 900)};
            for (int j = 1; j <= c; ++j) gruppi.push_back(Intestazione(T("0558gruppo") + " " + Intero(3 * k + j), 3000));
            RigaIntestazione(r, "", Nascosta(), gruppi);
        }
        std::vector<Colonna> titoli{Intestazione(r.TestoColonna(1), 900)};
        std::vector<Colonna> dati{ColonnaSezioni(r, r.TestoColonna(11), x, "qc")};
        for (int j = 0; j < c; ++j)
            for (int m = 0; m < 3; ++m) {
                titoli.push_back(Intestazione(r.TestoColonna(2 + 3 * j + m), 1000));
                // The data start at row k n + 1, the first row this block was given above, and run
                // for n rows.
                dati.push_back(Testo(r.TestoColonna(12 + 3 * j + m), 1000, r.Celle(3 * j + m, k * n + 1, n), "qc"));
            }
        RigaIntestazione(r, "", Nascosta(), titoli);
        r.TabellaEstesa("", 4, n, Nascosta(), dati, true);
        r.Riga("\\par");
    }
}

/// The second-phase tendons crossing the check sections: three tendons to a
/// block of tables, the cells of block k in rows k n + 1 ..
void TabelleCavi(RelazioneKOLV& r, const std::vector<double>& x, const UnitaCompatta& u) {
    const ProgettoKOLV& p = r.progetto;
    const int n = static_cast<int>(x.size());
    // The limit keeps tendon numbers inside the per-section arrays, which have MaxCaviB + 1
    // entries.
    const int nCavi = std::clamp(p.NCaviB, 0, MaxCaviB);
    std::vector<std::array<Acciaio, MaxCaviB + 1>> sezioni(x.size());
    int K = 0;
    SezioneCorrente s;
    for (int i = 0; i < n; ++i) {
        // Mode 7 is the composition TabelleProprieta uses for the composite section of phase E,
        // before the second-phase tendons are grouted.
        SezioneInAscissa(p, 7, x[std::size_t(i)], s, r.LengthFactor());
        auto& cavi = sezioni[std::size_t(i)];
        for (int k = 1; k <= s.NCaviSezione; ++k) {
            const int t = At(s.CodiceCavo, k);
            if (t < 1 || t > nCavi) continue;  // a tendon of a precast beam
            // The highest tendon number met at any check section sets the number of columns; a
            // tendon beyond it that crosses none of them is not shown.
            K = std::max(K, t);
            const double area = s.AreaCavo(k);
            Acciaio& a = cavi[std::size_t(t)];
            a.conta += p.CavoB[std::size_t(t)].Strands;
            a.area += area;
            a.momento += area * At(s.ZCavo, k);
        }
    }
    // Block 0 is written even without a tendon at any check section.
    const int blocchi = K > 0 ? (K + 2) / 3 : 1;
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < blocchi; ++k)
            for (int j = 0; j < 3; ++j) {
                const int t = 3 * k + j + 1;
                // Tendon numbers past K fill up the last block and get a null pointer, so their
                // cells are written as dashes and hold nothing from an earlier writer.
                const Acciaio* a = t <= K ? &sezioni[std::size_t(i)][std::size_t(t)] : nullptr;
                // A strand count of zero marks a tendon that does not reach this section, which
                // prints dashes. The same tendon can have figures in one row and dashes in the
                // next.
                CelleAcciaio(r, 3 * j, k * n + i + 1, a && a->conta > 0 ? a : nullptr);
            }

    // The tendons share one set of titles (2..4) and units (15..17), unlike the strand tables,
    // which keep a set per group; entries 27..29 hold the tendon names of the current block.
    r.DimensionaTestiColonna(31);
    r.TestoColonna(1) = T("0273sezione");
    r.TestoColonna(2) = T("1518totale");
    r.TestoColonna(3) = "2.A{\\sub s}";
    r.TestoColonna(4) = "2.d{\\sub s}";
    r.TestoColonna(14) = u.x;
    r.TestoColonna(15) = T("1385trefoli");
    r.TestoColonna(16) = u.area;
    r.TestoColonna(17) = u.lunghezza;
    for (int k = 0; k < blocchi; ++k) {
        // When no tendon crosses any section, c is 0 and the data table of block 0 lists the
        // abscissae alone.
        const int c = std::min(3, K - 3 * k);
        // The names are rewritten at each block before its headers are built: block 1 shows
        // tendons 4, 5 and 6.
        for (int j = 0; j < 3; ++j) r.TestoColonna(27 + j) = T("0141cavo") + " " + Intero(3 * k + j + 1);
        RigaIntestazione(r, "", Angolo(), {Intestazione(T("1519Armatura di postensione"), c * 3000)});
        std::vector<Colonna> cavi{Intestazione({}, 900)}, titoli{Intestazione(r.TestoColonna(1), 900)};
        std::vector<Colonna> dati{ColonnaSezioni(r, r.TestoColonna(14), x, "qc")};
        for (int j = 0; j < c; ++j) {
            cavi.push_back(Intestazione(r.TestoColonna(27 + j), 3000));
            titoli.push_back(Intestazione(r.TestoColonna(2), 1000));
            // The negative width goes with the "2." prefix of the header text; one must not be
            // changed without the other.
            titoli.push_back(Intestazione(r.TestoColonna(3), -1000));
            titoli.push_back(Intestazione(r.TestoColonna(4), -1000));
            for (int m = 0; m < 3; ++m)
                dati.push_back(Testo(r.TestoColonna(15 + m), 1000, r.Celle(3 * j + m, k * n + 1, n), "qc"));
        }
        RigaIntestazione(r, "", Nascosta(), cavi);
        RigaIntestazione(r, "", Nascosta(), titoli);
        r.TabellaEstesa("", 4, n, Nascosta(), dati, true);
        r.Riga("\\par");
    }
}

/// The concrete properties at the check sections: the precast beam, and the
/// composite section before (phase E) and after (phase F) the second-phase
/// tendons are grouted.
void TabelleProprieta(RelazioneKOLV& r, const std::vector<double>& x, const UnitaCompatta& u) {
    const ProgettoKOLV& p = r.progetto;
    const int n = static_cast<int>(x.size());
    const int dl = Opzioni(r).DecimaliLunghezze;
    // At most three blocks of seven entries fill 0..20, and the section label and its unit follow
    // at 21 and 22, so 24 entries suffice.
    r.DimensionaTestiColonna(24);
    // The blocks: title, symbols and the composition mode of each.
    struct Blocco {
        int modo;
        // Marks the block that has no meaning where no precast beam lies; its cells are then
        // dashes, while the composite blocks are still computed there.
        bool soloTrave;
    };
    std::vector<Blocco> blocchi;
    // First free entry of the labels. It moves on by seven with each block, and after the last one
    // it is where the section label goes, so it must not be changed before the headers are
    // written.
    int e = 0;
    const auto blocco = [&](const std::string& titolo, const std::string& simbolo, Blocco b) {
        r.TestoColonna(e) = titolo;
        r.TestoColonna(e + 1) = "A" + simbolo;
        r.TestoColonna(e + 2) = "J" + simbolo;
        r.TestoColonna(e + 3) = "D" + simbolo;
        r.TestoColonna(e + 4) = u.area;
        r.TestoColonna(e + 5) = u.inerzia;
        r.TestoColonna(e + 6) = u.lunghezza;
        blocchi.push_back(b);
        e += 7;
    };
    // The order of these calls is the order of the columns. Phase E needs second-phase tendons,
    // while phase F is shown whenever there is cast concrete, so a project has from none to three
    // blocks.
    if (p.NPref > 0) blocco(T("1520TRAVE PREFABBRICATA"), "T", {1, true});
    if (p.NGetti > 0) {
        const std::string prefisso = p.NPref > 0 ? T("1521PREFABB.") + "+" + T("1522GETTO 2") + "-" : "";
        if (p.NCaviB > 0) blocco(prefisso + T("1523FASE E"), "TS", {7, false});
        blocco(prefisso + T("1524FASE F"), "TS", {6, false});
    }
    r.TestoColonna(e) = T("0273sezione");
    r.TestoColonna(e + 1) = u.x;
    const int m = static_cast<int>(blocchi.size());

    // The check comes after the labels are set but before any section is composed, and the notice
    // takes the place of the tables.
    if (n == 0) {
        r.Riga("<" + T("1525nessuna sezione X selezionata") + ">" + "\\par");
        return;
    }
    SezioneCorrente s;
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < m; ++k) {
            const Blocco& b = blocchi[std::size_t(k)];
            // The section is composed anew for each block, because the mode decides which parts
            // its outline contains.
            SezioneInAscissa(p, b.modo, x[std::size_t(i)], s, r.LengthFactor());
            // Block k owns columns 3k..3k + 2; the third block ends at column 8, the last of the
            // shared text columns.
            const int c = 3 * k, riga = i + 1;
            if (b.soloTrave && s.TraveCorrente <= 0) {
                for (int j = 0; j < 3; ++j) r.Cella(c + j, riga) = NonApplicabile;
                continue;
            }
            // The outline coordinates count from 1, so a section of nv vertices needs lists of at
            // least nv + 1 elements. The test runs before the lists are handed on.
            const int nv = std::max(s.NVerticiSezione, 0);
            if (static_cast<int>(s.YSezione.size()) <= nv || static_cast<int>(s.ZSezione.size()) <= nv)
                throw std::out_of_range("section outline of the report");
            // The concrete alone: steel with ratio 0, the cast weighted.
            const CaratteristicheIdeali c0 =
                SezioneIdeale(nv, s.FineContornoTrave, RapportoGetto(p, s), s.YSezione, s.ZSezione, {}, {});
            // Area and inertia use the plain length decimals here, without the extra one that
            // CelleAcciaio gives to steel areas.
            r.Cella(c, riga) = Fisso(c0.Ai, dl);
            r.Cella(c + 1, riga) = Fisso(c0.Ji, dl);
            r.Cella(c + 2, riga) = Fisso(c0.yGi, dl);
        }

    std::vector<Colonna> titoli, simboli, dati{ColonnaSezioni(r, r.TestoColonna(e + 1), x, "qc")};
    for (int k = 0; k < m; ++k) {
        titoli.push_back(Intestazione(r.TestoColonna(7 * k), 3000));
        for (int j = 1; j <= 3; ++j) simboli.push_back(Intestazione(r.TestoColonna(7 * k + j), 1000));
        // Entries 4..6 are the units of the first block and serve the others as well, since
        // `blocco` writes the same three units each time.
        dati.push_back(Testo(r.TestoColonna(4), 1000, r.Celle(3 * k, 1, n), "qc"));
        dati.push_back(Testo(r.TestoColonna(5), -1000, r.Celle(3 * k + 1, 1, n), "qc"));
        dati.push_back(Testo(r.TestoColonna(6), 1000, r.Celle(3 * k + 2, 1, n), "qc"));
    }
    RigaIntestazione(r, "", Angolo(), titoli);
    RigaIntestazione(r, "", Angolo(r.TestoColonna(e)), simboli);
    r.TabellaEstesa("", 4, n, Nascosta(), dati, true);
    r.Riga("\\par");
}

// ---- Internal forces and stresses of the phases

/// Where a check section reads the first-phase samples: its precast beam (0
/// for none) and the sample interval there.
struct LetturaFase1 {
    // While `b` is 0 the interval keeps its zeros and refers to no sample, so readers must test
    // `b` before using it.
    int b = 0;
    lettura::Intervallo in;
};

/// The header texts of the phase tables, entries 0..16 of TestiColonna.
void TestiFasi(RelazioneKOLV& r, const UnitaCompatta& u) {
    // Each unit sits eight entries after its title (title 2, unit 10). TabellePrimaFase and
    // TabelleSecondaFase later overwrite some of these entries, so they rely on this call coming
    // first.
    r.DimensionaTestiColonna(24);
    r.TestoColonna(1) = T("0273sezione");
    r.TestoColonna(9) = u.x;
    r.TestoColonna(2) = "2.M{\\sub d}";
    r.TestoColonna(10) = u.momento;
    r.TestoColonna(3) = "2.M{\\sub p}";
    r.TestoColonna(11) = u.momento;
    r.TestoColonna(4) = "2.N{\\sub p}";
    r.TestoColonna(12) = u.forza;
    r.TestoColonna(5) = "3." + suite::SimboliRTF("Ds", "e");
    r.TestoColonna(13) = u.tensione;
    r.TestoColonna(6) = "3." + suite::SimboliRTF("Ds", "i");
    r.TestoColonna(14) = u.tensione;
    r.TestoColonna(7) = "2." + suite::SimboliRTF("s", "e");
    r.TestoColonna(15) = u.tensione;
    r.TestoColonna(8) = "2." + suite::SimboliRTF("s", "i");
    r.TestoColonna(16) = u.tensione;
}

/// The two tables of an instant with seven value columns: the column headers
/// (entries 0..8) under the caption, then the units and the rows.
void TabellaIstante(RelazioneKOLV& r, const std::string& didascalia, const std::vector<double>& x,
                    const std::array<std::string, 8>& unita, int colonne) {
    const int n = static_cast<int>(x.size());
    std::vector<Colonna> titoli{Intestazione(r.TestoColonna(1), 900)};
    // `unita[0]` belongs to the section column and `unita[c + 1]` to value column c. The titles
    // are instead read from TestiColonna as they stand now, so the caller changes them before the
    // call.
    std::vector<Colonna> dati{ColonnaSezioni(r, unita[0], x, "qr")};
    for (int c = 0; c < colonne; ++c) {
        // Three columns of 1400 and four of 1225 make 9100, which with the 900 of the section
        // column gives a table 10000 wide.
        const int w = c < 3 ? 1400 : 1225;
        titoli.push_back(Intestazione(r.TestoColonna(2 + c), -w));
        dati.push_back(Colonna{unita[std::size_t(c + 1)], w, "qc", "qr", suite::ColonnaTesto, r.Celle(c, 1, n), 0});
    }
    RigaIntestazione(r, didascalia, Nascosta(), titoli);
    r.TabellaEstesa("", 4, n, Nascosta(), dati, true);
    r.Riga("\\par");
}

// Writes the nominal prestress table and then those of instants a) to d). `se0` and `si0` are both
// input and output: they come in as zeros, carry the edge stresses from one instant to the next,
// and leave with those of d), where TabelleSecondaFase takes over.
void TabellePrimaFase(RelazioneKOLV& r, const std::vector<double>& x, const std::vector<LetturaFase1>& letture,
                      std::vector<double>& se0, std::vector<double>& si0) {
    const ProgettoKOLV& p = r.progetto;
    const RisultatiVerifiche& ris = r.risultati;
    const auto& o = Opzioni(r);
    const int ds = o.DecimaliSollecitazioni, df = o.DecimaliForze, dp = o.DecimaliPressioni;
    const int n = static_cast<int>(x.size());
    // Interpolates a per-sample list on the interval already found for the section, so the samples
    // of its beam are not searched again for each quantity.
    const auto I = [](const LetturaFase1& l, const Lista<double>& v, double xi) {
        return lettura::I(v, l.in.i1, l.in.i2, l.in.x1, l.in.x2, xi);
    };

    // Nominal prestress of strand groups 1 and 2, and their sum.
    int G2 = 0;
    // The largest group count among the beams that the check sections actually touch decides the
    // table's form: one pair of columns, or three with group 2 and the sum.
    for (const LetturaFase1& l : letture)
        if (l.b > 0) G2 = std::max(G2, p.NGruppiTrefoli.at(std::size_t(l.b)));
    for (int i = 0; i < n; ++i) {
        const LetturaFase1& l = letture[std::size_t(i)];
        const int riga = i + 1;
        // Six cells are written even when the table shows two, because G2 and not this section
        // decides how many are read.
        if (l.b == 0) {
            for (int c = 0; c < 6; ++c) r.Cella(c, riga) = NonApplicabile;
            continue;
        }
        // A beam with fewer groups has nothing of the missing ones (the next
        // components of the store belong to its tendons).
        const int gruppi = p.NGruppiTrefoli.at(std::size_t(l.b));
        // Selects the quantity first (2 for the moment columns, 1 for the force columns), then the
        // beam, then component k. On a beam with one group beside another with two, group 2 prints
        // 0 and the total equals group 1.
        const auto nominale = [&](int valore, int k) {
            return k <= gruppi ? I(l, At(At(ris.ValoriFase1Punti[std::size_t(valore)], l.b), k), x[std::size_t(i)])
                               : 0.0;
        };
        const double m1 = nominale(2, 1), n1 = nominale(1, 1);
        r.Cella(0, riga) = Fisso(m1, ds);
        r.Cella(1, riga) = Fisso(n1, df);
        if (G2 > 1) {
            const double m2 = nominale(2, 2), n2 = nominale(1, 2);
            r.Cella(2, riga) = Fisso(m2, ds);
            r.Cella(3, riga) = Fisso(n2, df);
            r.Cella(4, riga) = Fisso(m1 + m2, ds);
            r.Cella(5, riga) = Fisso(n1 + n2, df);
        }
    }
    // Pair k takes its moment from cell column 2k and its force from 2k + 1, so the total, pair 2,
    // is in columns 4 and 5.
    const int coppie = G2 > 1 ? 3 : 1;
    const std::string nominale = T("1526Precompressione nominale");
    if (G2 > 1)
        RigaIntestazione(r, nominale, Nascosta(),
                         {Intestazione({}, 900), Intestazione(T("1527Gruppo 1"), 2800),
                          Intestazione(T("1528Gruppo 2"), 2800), Intestazione(T("1529Totale"), 2800)});
    {
        std::vector<Colonna> titoli{Intestazione(r.TestoColonna(1), 900)};
        std::vector<Colonna> dati{ColonnaSezioni(r, r.TestoColonna(9), x, "qr")};
        for (int k = 0; k < coppie; ++k) {
            titoli.push_back(Intestazione("2.M{\\sub p}", -1400));
            titoli.push_back(Intestazione("2.N{\\sub p}", -1400));
            dati.push_back(Colonna{r.TestoColonna(10), 1400, "qc", "qr", suite::ColonnaTesto, r.Celle(2 * k, 1, n), 0});
            dati.push_back(Colonna{r.TestoColonna(12), 1400, "qc", "qr", suite::ColonnaTesto, r.Celle(2 * k + 1, 1, n), 0});
        }
        // With two groups the caption already stands above the group row, so it is passed here
        // just for the single-pair form and never appears twice.
        RigaIntestazione(r, G2 > 1 ? "" : nominale, Nascosta(), titoli);
        r.TabellaEstesa("", 4, n, Nascosta(), dati, true);
        r.Riga("\\par");
    }

    // The instants a) to d): release, before the cast, at the cast, after curing.
    const std::array<std::string, 8> unita{r.TestoColonna(9),  r.TestoColonna(10), r.TestoColonna(11),
                                           r.TestoColonna(12), r.TestoColonna(13), r.TestoColonna(14),
                                           r.TestoColonna(15), r.TestoColonna(16)};
    for (int istante = 0; istante < 4; ++istante) {
        // From b) on, the prestress columns show changes instead of values, so their titles get
        // the delta. Setting them once is enough, as they stay in place for c) and d).
        if (istante == 1) {
            const std::string delta = suite::SimboliRTF("D", "");
            r.TestoColonna(3) = "3." + delta + "M{\\sub p}";
            r.TestoColonna(4) = "3." + delta + "N{\\sub p}";
        }
        // Field of the stress records that each instant reads: a) 0, b) 3, c) 4, d) 5.
        static constexpr std::array<int, 4> campo{0, 3, 4, 5};
        for (int i = 0; i < n; ++i) {
            const LetturaFase1& l = letture[std::size_t(i)];
            const double xi = x[std::size_t(i)];
            const int riga = i + 1;
            // A section off the beams skips the rest of the turn, so its `se0` and `si0` stay at
            // zero.
            if (l.b == 0) {
                for (int c = 1; c < 7; ++c) r.Cella(c, riga) = NonApplicabile;
                r.Cella(0, riga) = istante == 3 ? Fisso(0, ds) : NonApplicabile;
                continue;
            }
            const auto f = [&](int k) { return I(l, At(ris.SollecitazioniFase1[std::size_t(k)], l.b), xi); };
            // The result is the maximum; the minimum and the found flag are not used. Since `vmax`
            // starts at 0, that is what prints if the call leaves it untouched.
            const auto md = [&](int istanteCalcolo) {
                bool trovato = false;
                double vmax = 0, vmin = 0;
                ValoreInAscissa(p, ris, QMomento, istanteCalcolo, 3, xi, trovato, vmax, vmin);
                return vmax;
            };
            const int k = campo[std::size_t(istante)];
            const double se = lettura::I(At(ris.TensioniFase1[5], l.b), k, l.in.i1, l.in.i2, l.in.x1, l.in.x2, xi);
            const double si = lettura::I(At(ris.TensioniFase1[7], l.b), k, l.in.i1, l.in.i2, l.in.x1, l.in.x2, xi);
            // References to the stresses of the previous instant: they are read for the increments
            // below and overwritten just after, so that order must be kept.
            double& pe = se0[std::size_t(i)];
            double& pi = si0[std::size_t(i)];
            switch (istante) {
                case 0:
                    r.Cella(0, riga) = Fisso(md(0), ds);
                    r.Cella(1, riga) = Fisso(f(2), ds);
                    r.Cella(2, riga) = Fisso(f(1), ds);
                    break;
                case 1:
                    r.Cella(0, riga) = Fisso(0, ds);
                    // Prestress moments step through lists 2, 8 and 11, forces through 1, 7 and
                    // 10: b) takes the first step and d) the second, which starts from the list
                    // where b) ended.
                    r.Cella(1, riga) = Fisso(f(2) - f(8), ds);
                    r.Cella(2, riga) = Fisso(f(1) - f(7), df);
                    break;
                case 2:
                    // At the cast the moment comes from calculation instant 4 while the prestress
                    // changes are written as zero; b) and d) do the opposite.
                    r.Cella(0, riga) = Fisso(md(4), ds);
                    r.Cella(1, riga) = Fisso(0, ds);
                    r.Cella(2, riga) = Fisso(0, df);
                    break;
                default:
                    r.Cella(0, riga) = Fisso(0, ds);
                    r.Cella(1, riga) = Fisso(f(8) - f(11), ds);
                    r.Cella(2, riga) = Fisso(f(7) - f(10), df);
                    break;
            }
            // Instant a) has nothing before it and prints dashes. Later ones subtract the previous
            // stress: -12 after -10 prints -2.
            r.Cella(3, riga) = istante == 0 ? NonApplicabile : Fisso(se - pe, dp);
            r.Cella(4, riga) = istante == 0 ? NonApplicabile : Fisso(si - pi, dp);
            r.Cella(5, riga) = Fisso(se, dp);
            r.Cella(6, riga) = Fisso(si, dp);
            // Done after the cells are written, so the next instant, and after d) the second
            // phase, measures its increments from here.
            pe = se;
            pi = si;
        }
        TabellaIstante(r, T("1530Fase") + " " + std::string(1, char('a' + istante)) + ")", x, unita, 7);
    }
}

// Writes instant e) as two tables, forces alone and then forces with stresses. It needs the labels
// set by TestiFasi and the stresses that TabellePrimaFase left in `se0` and `si0`.
void TabelleSecondaFase(RelazioneKOLV& r, const std::vector<double>& x, const UnitaCompatta& u,
                        const std::vector<double>& se0, const std::vector<double>& si0) {
    const RisultatiVerifiche& ris = r.risultati;
    const auto& o = Opzioni(r);
    const int ds = o.DecimaliSollecitazioni, df = o.DecimaliForze, dp = o.DecimaliPressioni;
    const int n = static_cast<int>(x.size());
    const std::string delta = suite::SimboliRTF("D", "");
    // Entries 2..4 and 10..12 are replaced for the second phase, while the stress titles in 5..8
    // stay as TestiFasi wrote them and serve the second table.
    r.TestoColonna(2) = "5.M{\\sub d,max}";
    r.TestoColonna(10) = u.momento;
    r.TestoColonna(3) = "5.M{\\sub d,min}";
    r.TestoColonna(11) = u.momento;
    r.TestoColonna(4) = "3." + delta + "M{\\sub p}";
    r.TestoColonna(12) = u.momento;

    std::vector<lettura::Intervallo> intervalli;
    for (int i = 0; i < n; ++i) {
        const double xi = x[std::size_t(i)];
        // Second-phase samples run along the whole structure, so the interval is found from x
        // alone, without a beam, and also for sections off the beams. It is kept for the stress
        // loop.
        const lettura::Intervallo in = lettura::IntervalloCampioni(ris.XPuntiFase2, ris.NPuntiFase2, xi);
        intervalli.push_back(in);
        const auto f = [&](int k) {
            return lettura::I(ris.SollecitazioniFase2[std::size_t(k)], in.i1, in.i2, in.x1, in.x2, xi);
        };
        r.Cella(0, i + 1) = Fisso(f(17), ds);
        r.Cella(1, i + 1) = Fisso(f(14), ds);
        r.Cella(2, i + 1) = Fisso(f(13), df);
    }
    const std::string fase = T("1530Fase") + " e)";
    const std::array<std::string, 8> unita{u.x,        u.momento,  u.momento,  u.momento,
                                           u.tensione, u.tensione, u.tensione, u.tensione};
    // Three columns are shown because the stress cells 3..6 still hold the first-phase values at
    // this point.
    TabellaIstante(r, fase, x, unita, 3);

    r.TitoloSottocapitolo("1.4.1.3.2 ", T("1534Tensioni"), 4);
    // Fills just columns 3..6; the table after the loop shows columns 0..2 again from the cells of
    // the first loop, so nothing in between may overwrite them.
    for (int i = 0; i < n; ++i) {
        const double xi = x[std::size_t(i)];
        const lettura::Intervallo& in = intervalli[std::size_t(i)];
        const double se = lettura::I(ris.TensioniFase2[9], 0, in.i1, in.i2, in.x1, in.x2, xi);
        const double si = lettura::I(ris.TensioniFase2[11], 0, in.i1, in.i2, in.x1, in.x2, xi);
        // The increment is measured from instant d): -8.5 after -6 prints -2.5. Off the beams
        // `se0` is 0 and the whole -8.5 appears as increment.
        r.Cella(3, i + 1) = Fisso(se - se0[std::size_t(i)], dp);
        r.Cella(4, i + 1) = Fisso(si - si0[std::size_t(i)], dp);
        r.Cella(5, i + 1) = Fisso(se, dp);
        r.Cella(6, i + 1) = Fisso(si, dp);
    }
    TabellaIstante(r, fase, x, unita, 7);
}

}  // namespace

// Fixes the check sections and units once and passes them to every table writer, so row i + 1
// means the same section throughout the report.
void ContenutoRelazioneCompatta(RelazioneKOLV& r) {
    const ProgettoKOLV& p = r.progetto;
    const std::vector<double> x = AscisseVerifica(p);
    const UnitaCompatta u = Unita();

    // The headings must go from shallow to deep in this order, since each sub-chapter is placed
    // under the last heading of the depth above it.
    r.TitoloCapitolo("1 ", T("1506Risultati"));
    r.TitoloSottocapitolo("1.4 ", T("1507STATI LIMITE DI ESERCIZIO"), 1);
    r.TitoloSottocapitolo("1.4.1 ", T("1508Calcolo delle tensioni longitudinali"), 2);
    r.Riga(T("1147PRIMA FASE"));
    r.Riga("\\par a) " + T("1262al manifestarsi della precompressione") + "\\par");
    r.Riga("\\par b) " + T("1263prima del getto in opera") + "\\par");
    r.Riga("\\par c) " + T("1264subito dopo il getto in opera") + "\\par");
    r.Riga("\\par");
    r.Riga(T("1150SECONDA FASE"));
    r.Riga("\\par d) " + T("1509dopo il getto in opera, a maturazione avvenuta") + "\\par");
    r.Riga("\\par e) " + T("1510dopo l'inserimento della postensione e cambio vincoli") + "\\par");
    r.Riga("\\par f) " + T("1511a effetti differiti completati") + "\\par");
    r.Riga("\\par g) " + T("1512impalcato scarico a tempo infinito (SLE comb. Quasi perm.)") + "\\par");
    r.Riga("\\par h) " + T("1513impalcato scarico a tempo infinito (SLE comb. Rara)") + "\\par");
    r.Riga("\\par i) " + T("1514impalcato scarico a tempo infinito (SLE comb. Frequente)") + "\\par");

    r.TitoloSottocapitolo("1.4.1.1 ", T("1515Parametri delle sezioni"), 3);
    TabelleTrefoli(r, x, u);
    if (p.NCaviB > 0) TabelleCavi(r, x, u);
    TabelleProprieta(r, x, u);

    // The phase tables take their first-phase values from the samples of the precast beams, so
    // without beams the chapter ends with its heading.
    if (p.NPref <= 0) {
        r.TitoloSottocapitolo("1.4.1.2 ", T("1535Sollecitazioni e tensioni"), 3);
        return;
    }
    std::vector<LetturaFase1> letture;
    for (double xi : x) {
        LetturaFase1 l;
        l.b = LocalizzaAscissaVista(p, xi).b;
        // The beam's samples are read just when a beam was found; looking them up for beam 0 could
        // end the report with an exception instead of printing dashes.
        if (l.b > 0)
            l.in = lettura::IntervalloCampioni(At(r.risultati.XPuntiFase1, l.b), At(r.risultati.NPuntiFase1, l.b), xi);
        letture.push_back(l);
    }
    // The edge stresses of the previous instant, from which each instant's
    // increments are taken; a section off the beams starts the second phase
    // from zero.
    std::vector<double> se0(x.size(), 0.0), si0(x.size(), 0.0);
    // Comes after the section tables, because they resize and clear the same labels; called
    // earlier, its titles would be lost.
    TestiFasi(r, u);
    r.TitoloSottocapitolo("1.4.1.2 ", T("0199Prima fase"), 3);
    // Must run before TabelleSecondaFase, which subtracts the stresses this call leaves in `se0`
    // and `si0`.
    TabellePrimaFase(r, x, letture, se0, si0);
    r.TitoloSottocapitolo("1.4.1.3 ", T("1009Seconda fase"), 3);
    r.TitoloSottocapitolo("1.4.1.3.1 ", T("0538Sollecitazioni"), 4);
    TabelleSecondaFase(r, x, u, se0, si0);
}

}  // namespace kolv
