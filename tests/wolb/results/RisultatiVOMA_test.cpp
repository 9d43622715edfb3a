// The result store: the reader on files written by hand, the extremes and
// ranges, and a whole analysis of the slab program's model checked against the
// beam solution of a plate strip.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <type_traits>

#include "foundation/Initiera.h"
#include "foundation/Unita.h"
#include "tests/wolb/fem/fem_helpers.h"
#include "wolb/core/FileModelloVOMA.h"
#include "wolb/core/ProgettoPiastra.h"
#include "wolb/fem/CalcoloVOMA.h"
#include "wolb/fem/FileRisultatiVOMA.h"
#include "wolb/results/EstremiRisultati.h"
#include "wolb/results/RisultatiVOMA.h"

namespace wolb {
namespace {

using suite::test::ScriviFile;

/// A program with the model counts the reader needs: nodes, elements of the
/// given node counts and rules, conditions, a soil word.
std::unique_ptr<ProgrammaWOLB> Modello(int nodi, const std::vector<std::pair<int, int>>& elementi, int condizioni,
                                       const char* terreno = "-") {
    auto programma = std::make_unique<ProgrammaWOLB>();
    ImpostaElenchiNomi(*programma);
    AzzeraDatiPiastra(*programma);
    ProgettoPiastra& p = programma->progetto;
    p.NumNodi = nodi;
    p.NumElementi = static_cast<int>(elementi.size());
    p.NumCondizioni = condizioni;
    p.TerrenoModello.Tipo = terreno;
    DimensionaModello(p, nodi, p.NumElementi, p.NumeriCarichiVOMA);
    for (std::size_t e = 0; e < elementi.size(); ++e) {
        p.ElemNumNodi[e + 1] = elementi[e].first;
        p.ElemRegola[e + 1] = elementi[e].second;
    }
    return programma;
}

/// Doubles as a result file: 8 little-endian bytes each.
std::string Doppi(const std::vector<double>& v) {
    std::string byte;
    for (double x : v) AggiungiDoppio(byte, x);
    return byte;
}

class Lettore : public ::testing::Test {
protected:
    void SetUp() override { suite::test::AzzeraImpostazioni(); }
    std::string Cartella() const { return cartella.Percorso().string() + "/"; }
    void File(const std::string& nome, const std::vector<double>& v) { ScriviFile(Cartella() + nome, Doppi(v)); }
    /// Every file of condition c for n nodes and the model's points and element nodes, value `base`.
    void Files(int c, int nodi, int punti, int nodiElementi, double base) {
        const std::string n = std::to_string(c);
        File("LAST.SP" + n, std::vector<double>(std::size_t(3 * nodi), base));
        File("LAST.RZ" + n, std::vector<double>(std::size_t(3 * nodi), base));
        File("LAST.TE" + n, std::vector<double>(std::size_t(5 * punti), base));
        File("LAST.TN" + n, std::vector<double>(std::size_t(5 * nodiElementi), base));
        File("LAST.TP" + n, std::vector<double>(std::size_t(3 * punti), base));
        File("LAST.PT" + n, std::vector<double>(std::size_t(nodi), base));
    }

    suite::test::CartellaTemporanea cartella;
    suite::test::MessaggiRegistrati box;
    RisultatiVOMA r;
};

TEST_F(Lettore, ReadsEveryFileIntoTheCurrentUnits) {
    // One 8-node element (rule 12: 4 points) and one 6-node element (rule 2: 3
    // points) sharing a side: 10 nodes, 7 points, 14 element nodes.
    auto programma = Modello(10, {{8, 12}, {6, 2}}, 2, "W");
    std::vector<double> sam;
    for (int k = 1; k <= 7; ++k) sam.insert(sam.end(), {100.0 * k, -100.0 * k});
    File("LAST.SAM", sam);
    Files(1, 10, 7, 14, 0);
    Files(2, 10, 7, 14, 0);
    std::vector<double> sp(30, 0), rz(30, 0), te(35, 0), tn(70, 0), tp(21, 0), pt(10, 0);
    sp[3 * 3 + 0] = 100;   // Wz of node 4: 100 cm
    sp[3 * 3 + 1] = 0.5;   // Rx of node 4 [rad]
    rz[3 * 9 + 2] = 1e5;   // My reaction of node 10: 1e5 N cm
    rz[3 * 9 + 0] = 2000;  // Z reaction of node 10: 2000 N
    te[5 * 4 + 3] = 7;     // Vx at point 1 of element 2 (global point 5)
    te[5 * 4 + 0] = 3000;  // Mx there [N cm / cm]
    tn[5 * 13 + 4] = 2;    // Vy at the last node of element 2
    tp[3 * 6 + 1] = -4000; // M2 at the last point
    pt[0] = 0.5;           // soil pressure at node 1 [N/cm^2]
    File("LAST.SP2", sp);
    File("LAST.RZ2", rz);
    File("LAST.TE2", te);
    File("LAST.TN2", tn);
    File("LAST.TP2", tp);
    File("LAST.PT2", pt);
    auto& imp = suite::Impostazioni();
    imp.Unita[suite::Lunghezza] = {1, {"cm", "m"}, {0, 0.01}};
    imp.Unita[suite::Forza] = {1, {"N", "kN"}, {0, 0.001}};
    imp.NomiUnita[suite::Lunghezza] = "m";
    imp.NomiUnita[suite::Forza] = "kN";
    imp.FattoriUnita = {7, 7, 7, 7, 7, 7};   // ratios of a units change still in place
    LeggiRisultatiVOMA(programma->progetto, Cartella(), r);
    EXPECT_TRUE(OperazioneRiuscita());
    EXPECT_TRUE(box.testi.empty());
    ASSERT_EQ(r.NPuntiTotale, 7);
    EXPECT_EQ(r.PuntoIntIndice(2, 1), 5);
    EXPECT_DOUBLE_EQ(r.PuntoIntX[5], 5);
    EXPECT_DOUBLE_EQ(r.PuntoIntY[7], -7);
    EXPECT_DOUBLE_EQ(r.Valore(r.SpostamentoWz, 2, 4), 1);
    EXPECT_DOUBLE_EQ(r.Valore(r.RotazioneRx, 2, 4), 0.5);
    EXPECT_DOUBLE_EQ(r.Valore(r.ReazioneMy, 2, 10), 1);
    EXPECT_DOUBLE_EQ(r.Valore(r.ReazioneZ, 2, 10), 2);
    EXPECT_DOUBLE_EQ(r.Sforzi(2, 2, 1)[3], 0.7);    // Vx x F/L = 0.1
    EXPECT_DOUBLE_EQ(r.Sforzi(2, 2, 1)[0], 3);      // Mx x F
    EXPECT_DOUBLE_EQ(r.SforziNodo(2, 2, 6)[4], 0.2);
    EXPECT_DOUBLE_EQ(r.ValorePunto(r.MomentoM2, 2, 2, 3), -4);
    EXPECT_DOUBLE_EQ(r.Valore(r.PressioneSuolo, 2, 1), 5);   // x F/L^2 = 10
    EXPECT_EQ(r.Valore(r.SpostamentoWz, 1, 4), 0);
    // Outside the store: 0, never past its end.
    EXPECT_EQ(r.Valore(r.SpostamentoWz, 3, 4), 0);
    EXPECT_EQ(r.Valore(r.SpostamentoWz, 2, 11), 0);
    EXPECT_EQ(r.Sforzi(2, 3, 1)[0], 0);
    EXPECT_EQ(r.Sforzi(2, 2, 4)[0], 0);
    EXPECT_EQ(imp.FattoriUnita[suite::Lunghezza], 0.01);
}

TEST_F(Lettore, MissingAndShortFilesGiveOneBoxEachAndZeros) {
    auto programma = Modello(3, {{6, 2}}, 12);
    File("LAST.SAM", {1, 2, 3, 4, 5, 6});
    for (int c = 1; c <= 12; ++c) Files(c, 3, 3, 6, c);
    std::filesystem::remove(Cartella() + "LAST.RZ3");
    File("LAST.TE5", std::vector<double>(12, 9));   // two points and two values of the third
    LeggiRisultatiVOMA(programma->progetto, Cartella(), r);
    EXPECT_FALSE(OperazioneRiuscita());
    ASSERT_EQ(box.testi.size(), 2u);
    EXPECT_EQ(box.testi[0], "Impossibile leggere il file " + Cartella() + "LAST.RZ3");
    EXPECT_EQ(box.testi[1], "Errore in lettura file " + Cartella() + "LAST.TE5");
    EXPECT_EQ(box.bip, 2);
    EXPECT_EQ(r.Valore(r.ReazioneZ, 3, 2), 0);
    EXPECT_EQ(r.Valore(r.SpostamentoWz, 3, 2), 3);
    EXPECT_EQ(r.Sforzi(5, 1, 2)[4], 9);
    EXPECT_EQ(r.Sforzi(5, 1, 3)[0], 0);   // the short record is not taken
    // The twelfth condition reads "LAST.SP12"; without soil no "LAST.PT" is read.
    EXPECT_EQ(r.Valore(r.SpostamentoWz, 12, 3), 12);
    EXPECT_EQ(r.Valore(r.PressioneSuolo, 12, 3), 0);
}

// ------------------------------------------------------ a store read again

/// What a reader that clears each table, copies in the whole records each file
/// holds and then multiplies the whole table by its unit factor (when that is
/// not 1) makes of one quantity: value `colonna` of the records of `larghezza`
/// values of the file of each row, `record` records a row after an entry 0.
std::vector<double> Attesa(const std::function<std::string(int)>& file, int righe, int primaRiga, std::size_t record,
                           std::size_t larghezza, std::size_t colonna, double fattore) {
    std::vector<double> t(std::size_t(righe) * (record + 1), 0.0);
    for (int c = primaRiga; c < righe; ++c) {
        const std::vector<double> v = test::LeggiDoppi(file(c));
        for (std::size_t i = 0; i < std::min(record, v.size() / larghezza); ++i)
            t[std::size_t(c) * (record + 1) + 1 + i] = v[i * larghezza + colonna];
    }
    if (fattore != 1)
        for (double& x : t) x *= fattore;
    return t;
}

/// The bits of every entry of a table of doubles, or of one value of each entry of resultants.
template <class Tabella>
std::vector<std::uint64_t> Bit(const Tabella& tabella, std::size_t valore = 0) {
    std::vector<std::uint64_t> b;
    for (const auto& x : tabella) {
        if constexpr (std::is_same_v<typename Tabella::value_type, double>)
            b.push_back(std::bit_cast<std::uint64_t>(x));
        else
            b.push_back(std::bit_cast<std::uint64_t>(x[valore]));
    }
    return b;
}

TEST_F(Lettore, AStoreReadAgainHoldsWhatAClearedStoreWould) {
    // One store read again and again, as the program does after each analysis,
    // against a reader that clears each table first: a larger model (its nodal
    // tables past 2 MiB), a smaller one, files missing or short, the soil model
    // switched off, other units. Every bit of every table must agree, NaN,
    // -0 and infinities included; the boxes are those of each reading.
    struct Lettura {
        int nodi, condizioni;
        std::vector<std::pair<int, int>> elementi;
        const char* terreno;
        bool unitaCorrenti;   // m, kN, degrees; else the base units
        std::vector<std::string> mancanti, corti;
        std::vector<std::string> box;
    };
    const std::vector<Lettura> letture = {
        {10, 3, {{8, 13}, {6, 2}}, "W", true, {}, {}, {}},
        {10, 3, {{8, 13}, {6, 2}}, "-", false, {"LAST.SP2", "LAST.TP2"}, {"LAST.RZ1", "LAST.TE3", "LAST.SAM"},
         {"Errore in lettura file LAST.SAM", "Errore in lettura file LAST.RZ1", "Impossibile leggere il file LAST.SP2",
          "Impossibile leggere il file LAST.TP2", "Errore in lettura file LAST.TE3"}},
        {6000, 48, {{8, 13}, {8, 12}, {6, 2}}, "W", true, {"LAST.PT7"}, {"LAST.TN48"},
         {"Errore in lettura file LAST.TN48", "Impossibile leggere il file LAST.PT7"}},
        {5, 4, {{6, 2}}, "W", true, {"LAST.TN4"}, {"LAST.SP4"},
         {"Errore in lettura file LAST.SP4", "Impossibile leggere il file LAST.TN4"}},
        {10, 3, {{8, 13}, {6, 2}}, "W", false, {}, {}, {}},
    };
    unsigned seme = 1;
    for (std::size_t l = 0; l < letture.size(); ++l) {
        SCOPED_TRACE(l);
        const Lettura& x = letture[l];
        std::filesystem::remove_all(cartella.Percorso());
        std::filesystem::create_directories(cartella.Percorso());
        auto programma = Modello(x.nodi, x.elementi, x.condizioni, x.terreno);
        int punti = 0, nodiElementi = 0;
        for (auto [n, regola] : x.elementi) {
            nodiElementi += n;
            punti += regola == 13 ? 9 : regola == 12 ? 4 : 3;
        }
        auto valori = [&](std::size_t n) {
            std::vector<double> v(n);
            for (double& d : v) {
                seme = seme * 1103515245u + 12345u;
                const unsigned k = (seme >> 8) % 1000;
                d = k == 0 ? std::nan("") : k == 1 ? -0.0 : k == 2 ? -INFINITY : k == 3 ? 5e-320 : k * 0.37 - 180;
            }
            return v;
        };
        File("LAST.SAM", valori(std::size_t(2 * punti)));
        for (int c = 1; c <= x.condizioni; ++c) {
            const std::string n = std::to_string(c);
            for (auto [radice, larghezza] : {std::pair{"LAST.SP", 3 * x.nodi}, {"LAST.RZ", 3 * x.nodi},
                                             {"LAST.TE", 5 * punti}, {"LAST.TN", 5 * nodiElementi},
                                             {"LAST.TP", 3 * punti}, {"LAST.PT", x.nodi}})
                File(radice + n, valori(std::size_t(larghezza)));
        }
        for (const std::string& f : x.mancanti) std::filesystem::remove(Cartella() + f);
        for (const std::string& f : x.corti)   // seven values less: the last record(s) and part of one
            std::filesystem::resize_file(Cartella() + f, std::filesystem::file_size(Cartella() + f) - 8 * 7);
        auto& imp = suite::Impostazioni();
        imp.Unita[suite::Lunghezza] = {1, {"cm", "m"}, {0, 0.01}};
        imp.Unita[suite::Forza] = {1, {"N", "kN"}, {0, 0.001}};
        imp.Unita[suite::Angolo] = {1, {"rad", "deg"}, {0, 180 / 3.141592653589793}};
        imp.NomiUnita[suite::Lunghezza] = x.unitaCorrenti ? "m" : "cm";
        imp.NomiUnita[suite::Forza] = x.unitaCorrenti ? "kN" : "N";
        imp.NomiUnita[suite::Angolo] = x.unitaCorrenti ? "deg" : "rad";
        const double L = x.unitaCorrenti ? 0.01 : 1, F = x.unitaCorrenti ? 0.001 : 1,
                     A = x.unitaCorrenti ? 180 / 3.141592653589793 : 1;

        box.testi.clear();
        LeggiRisultatiVOMA(programma->progetto, Cartella(), r);
        std::vector<std::string> attesi;
        for (const std::string& b : x.box) attesi.push_back(b.substr(0, b.find("LAST.")) + Cartella() + b.substr(b.find("LAST.")));
        EXPECT_EQ(box.testi, attesi);
        EXPECT_EQ(OperazioneRiuscita(), attesi.empty());

        const int C1 = x.condizioni + 1;
        const std::size_t N = std::size_t(x.nodi), P = std::size_t(punti), T = std::size_t(nodiElementi);
        auto cond = [&](const char* radice) { return [&, radice](int c) { return Cartella() + radice + std::to_string(c); }; };
        auto sam = [&](int) { return Cartella() + "LAST.SAM"; };
        EXPECT_EQ(Bit(r.PuntoIntX), Bit(Attesa(sam, 1, 0, P, 2, 0, L)));
        EXPECT_EQ(Bit(r.PuntoIntY), Bit(Attesa(sam, 1, 0, P, 2, 1, L)));
        EXPECT_EQ(Bit(r.SpostamentoWz), Bit(Attesa(cond("LAST.SP"), C1, 1, N, 3, 0, L)));
        EXPECT_EQ(Bit(r.RotazioneRx), Bit(Attesa(cond("LAST.SP"), C1, 1, N, 3, 1, A)));
        EXPECT_EQ(Bit(r.RotazioneRy), Bit(Attesa(cond("LAST.SP"), C1, 1, N, 3, 2, A)));
        EXPECT_EQ(Bit(r.ReazioneZ), Bit(Attesa(cond("LAST.RZ"), C1, 1, N, 3, 0, F)));
        EXPECT_EQ(Bit(r.ReazioneMx), Bit(Attesa(cond("LAST.RZ"), C1, 1, N, 3, 1, F * L)));
        EXPECT_EQ(Bit(r.ReazioneMy), Bit(Attesa(cond("LAST.RZ"), C1, 1, N, 3, 2, F * L)));
        // Without a soil model no "LAST.PT" file is read: zeros.
        const int primaSuolo = std::string(x.terreno) == "-" ? C1 : 1;
        EXPECT_EQ(Bit(r.PressioneSuolo), Bit(Attesa(cond("LAST.PT"), C1, primaSuolo, N, 1, 0, F / (L * L))));
        EXPECT_EQ(Bit(r.MomentoM1), Bit(Attesa(cond("LAST.TP"), C1, 1, P, 3, 0, F)));
        EXPECT_EQ(Bit(r.MomentoM2), Bit(Attesa(cond("LAST.TP"), C1, 1, P, 3, 1, F)));
        EXPECT_EQ(Bit(r.AngoloAlfa), Bit(Attesa(cond("LAST.TP"), C1, 1, P, 3, 2, A)));
        // The five resultants are multiplied together, a factor of 1 included,
        // when the length or the force unit is not the base one.
        const bool converti = F != 1 || L != 1;
        const std::array<double, 5> fattori = {F, F, F, F / L, F / L};
        for (std::size_t k = 0; k < 5; ++k) {
            auto sforzi = [&](const char* radice, std::size_t record) {
                std::vector<double> t = Attesa(cond(radice), C1, 1, record, 5, k, 1);
                if (converti)
                    for (double& v : t) v *= fattori[k];
                return t;
            };
            EXPECT_EQ(Bit(r.SollecitazioniPunti, k), Bit(sforzi("LAST.TE", P))) << k;
            EXPECT_EQ(Bit(r.SollecitazioniNodi, k), Bit(sforzi("LAST.TN", T))) << k;
        }
    }
}

// ----------------------------------------------------------------- extremes

TEST_F(Lettore, ExtremesKeepTheFirstOfEqualValuesAndOnlyFilledGroups) {
    auto programma = Modello(4, {{6, 2}, {6, 2}}, 2);
    ProgettoPiastra& p = programma->progetto;
    p.ElementiStrutturali.Num = 2;
    p.ElemStrutturale[1] = 1;
    p.ElemStrutturale[2] = 1;   // structural element 2 has no elements
    File("LAST.SAM", std::vector<double>(12, 0));
    Files(1, 4, 6, 12, 0);
    Files(2, 4, 6, 12, 0);
    File("LAST.SP1", {1, 0, 0, 5, 0, 0, 5, 0, 0, -2, 0, 0});
    std::vector<double> te(30, 0);
    te[5 * 4 + 1] = -8;   // My at point 2 of element 2
    File("LAST.TE1", te);
    File("LAST.TP1", {1, -1, 0, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    LeggiRisultatiVOMA(p, Cartella(), r);
    EstremiRisultati x;
    x.CalcolaEstremi(p, r);
    EXPECT_EQ(x.EstremiElemento(0, 1, 1, 0, 0, 0), 2);   // 5 at nodes 2 and 3: the lower node
    EXPECT_EQ(x.EstremiElemento(0, 1, 1, 0, 2, 1), 4);   // nodal: the same for every structural element
    EXPECT_EQ(x.EstremiElemento(0, 2, 1, 0, 1, 0), 1);   // all zero: node 1 both ways
    EXPECT_EQ(x.EstremiElemento(0, 2, 1, 0, 1, 1), 1);
    EXPECT_EQ(x.EstremiElemento(0, 1, 2, 1, 1, 1), 2);   // My minimum: element 2, point 2
    EXPECT_EQ(x.EstremiPunto(0, 1, 2, 1, 1, 1), 2);
    EXPECT_EQ(x.EstremiElemento(0, 1, 2, 5, 1, 0), 1);   // max(M1, M2): 3 at point 2
    EXPECT_EQ(x.EstremiPunto(0, 1, 2, 5, 1, 0), 2);
    EXPECT_EQ(x.EstremiPunto(0, 1, 2, 5, 1, 1), 1);      // min(M1, M2): -1 at point 1
    EXPECT_EQ(x.EstremiElemento(0, 1, 2, 1, 2, 1), 0);   // no elements: nothing
    EXPECT_EQ(x.EstremiElemento(0, 1, 2, 1, 0, 1), 0);
    EXPECT_EQ(x.EstremiElemento(1, 1, 1, 0, 0, 0), 0);   // limit-state kinds are never filled
    EXPECT_EQ(x.EstremiElemento(0, 3, 1, 0, 0, 0), 0);   // nor combinations

    EXPECT_EQ(x.IntervalloSpostamenti[1], (TIntervalloRisultato{5, -2, 5}));
    EXPECT_EQ(x.IntervalloSpostamenti[2], (TIntervalloRisultato{0, 0, 0}));
    EXPECT_EQ(x.IntervalloSpostamenti[0], (TIntervalloRisultato{5, -2, 5}));
    EXPECT_EQ(x.IntervalloMomenti[0].Assoluto, 8);

    // No condition: entry 0 keeps its sentinels.
    p.NumCondizioni = 0;
    LeggiRisultatiVOMA(p, Cartella(), r);
    x.CalcolaEstremi(p, r);
    EXPECT_EQ(x.IntervalloReazioni[0], (TIntervalloRisultato{1e30, 1e30, -1e30}));
    EXPECT_EQ(x.IntervalloReazioni[1], (TIntervalloRisultato{0, 0, 0}));   // untouched
}

// ---------------------------------------------------- a whole analysis

TEST(AnalisiPiastra, APlateStripOnTwoSupportsBehavesAsABeam) {
    // A strip L x b on line supports along x = 0 and x = L, free along its long
    // sides, Poisson ratio 0: under a uniform pressure it bends as a beam.
    constexpr double L = 400, B = 100, T = 20, E = 3e6, Kappa = 1.2, Q = 0.05;
    test::Ambiente amb;
    test::Maglia m = test::MagliaRettangolare(8, 2, L, B, false);
    auto programma = Modello(m.d.NNodi, std::vector<std::pair<int, int>>(std::size_t(m.d.NElementi), {8, 12}), 1);
    ProgettoPiastra& p = programma->progetto;
    p.IntestazioneModello = {"Striscia", "trave"};
    p.NomiCondizioni[1] = "Uniforme";
    for (int n = 1; n <= p.NumNodi; ++n) {
        p.NodoX[std::size_t(n)] = m.X(n);
        p.NodoY[std::size_t(n)] = m.Y(n);
    }
    m.PerNodo([&](int i, int, int n) {
        if (i == 0 || i == 16) p.VincoliNodi[std::size_t(n)].Codici[0] = 1;
    });
    const double D = E * T * T * T / 12, S = E * T / (2 * Kappa);
    p.NumGruppiProprieta = 1;
    p.GruppiProprieta[1] = {E, 0, Kappa, T, 0, 0, D, 0, D, D / 2, S, S};
    p.NumeriCarichiVOMA[CarSuperficie] = p.NumElementi;
    DimensionaModello(p, p.NumNodi, p.NumElementi, p.NumeriCarichiVOMA);
    for (int e = 1; e <= p.NumElementi; ++e) {
        p.ElemGruppo[std::size_t(e)] = 1;
        p.ElemNodi[std::size_t(e)] = m.d.ElNodi[std::size_t(e)];
        p.CarichiSuperficie[std::size_t(e)] = {1, e, Q};
    }
    ScriviModelloVOMA(*programma, amb.Nome("LAST.PBB"));
    ASSERT_TRUE(OperazioneRiuscita());
    DatiVOMA d;
    CalcoloVOMA(d, amb.ctx, amb.ctx.CartellaProgetto, false);
    ASSERT_TRUE(amb.ok) << amb.messaggio;

    RisultatiVOMA r;
    LeggiRisultatiVOMA(p, amb.ctx.CartellaProgetto, r);
    ASSERT_TRUE(OperazioneRiuscita());
    EstremiRisultati x;
    x.CalcolaEstremi(p, r);

    // Deflection at mid-span: bending plus shear of a simply supported beam.
    const double w = 5 * Q * std::pow(L, 4) / (384 * D) + Q * L * L / (8 * S);
    const double largest = x.IntervalloSpostamenti[1].Assoluto;
    EXPECT_NEAR(largest, w, 0.005 * w);
    const int estremo = x.EstremiElemento(0, 1, 1, 0, 0, std::signbit(x.IntervalloSpostamenti[1].Minimo) ? 1 : 0);
    EXPECT_DOUBLE_EQ(p.NodoX[std::size_t(estremo)], L / 2);
    // Every node of a cross-section deflects alike.
    for (int j = 0; j <= 4; ++j) EXPECT_NEAR(std::fabs(r.Valore(r.SpostamentoWz, 1, m.Nodo(8, j))), w, 0.005 * w);

    // Bending moment per unit width at the integration points: the parabola of
    // the beam, M(x) = q x (L - x) / 2, and no moment across the strip.
    for (int e = 1; e <= r.NumElementi; ++e)
        for (int k = 1; k <= r.NumPunti[std::size_t(e)]; ++k) {
            const double px = r.PuntoIntX[std::size_t(r.PuntoIntIndice(e, k))];
            const double mx = Q * px * (L - px) / 2;
            EXPECT_NEAR(std::fabs(r.Sforzi(1, e, k)[0]), mx, 0.005 * Q * L * L / 8) << e << " " << k;
            EXPECT_NEAR(r.Sforzi(1, e, k)[1], 0, 1e-6 * Q * L * L);
        }
    // Statics: the reactions carry the whole load.
    double somma = 0;
    for (int n = 1; n <= r.NumNodi; ++n) somma += r.Valore(r.ReazioneZ, 1, n);
    EXPECT_NEAR(std::fabs(somma), Q * L * B, 1e-9 * Q * L * B);
    EXPECT_NEAR(x.IntervalloReazioni[0].Assoluto, x.IntervalloReazioni[1].Assoluto, 0);
}

}  // namespace
}  // namespace wolb
