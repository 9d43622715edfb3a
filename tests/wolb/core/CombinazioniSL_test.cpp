// The limit-state combination generator: the Part's cases, a hand-worked
// EN 1990 example, and an independent brute-force enumerator on random projects.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "wolb/core/CombinazioniSL.h"
#include "wolb/core/ProgettoPiastra.h"
#include "wolb_core_helpers.h"

namespace wolb {
namespace {

using Riga = std::vector<double>;

// Runs the limit-state generator on small projects and compares its rows with literal or
// independently built ones. A test adds categories with Categoria and conditions with Condizione,
// sets the factors it needs, then calls Genera with a combination kind from 1 to 8. SetUp puts
// each factor at 1.0, so a favourable and an unfavourable factor are equal, and add no row, until
// a test makes them differ. Project, table and message recorder are shared by the calls within one
// test, which is why some tests reset counts or clear the messages midway.
class Generatore : public ::testing::Test {
protected:
    void SetUp() override {
        p.CoefficientiSL.fill(1.0);
        p.IndiceNormativa = 3;
    }
    /// Adds a condition of the given code; returns its number.
    int Condizione(int codice) {
        // Conditions count from 1, so the counter moves before the write and slot 0 stays unused.
        // Setting NumCondizioni back to 0 makes the next call start again at slot 1.
        p.CategoriaCondizione[++p.NumCondizioni] = codice;
        return p.NumCondizioni;
    }
    // The result is the code to hand to Condizione, not the category number: category 1 has code
    // 6, category 2 has code 7.
    int Categoria(const std::string& nome, double psi0, double psi1, double psi2, bool guida = true) {
        Categorie& c = p.CategorieAzioni;
        ++c.Num;
        c.Nomi[c.Num] = nome;
        c.Psi0[c.Num] = psi0;
        c.Psi1[c.Num] = psi1;
        c.Psi2[c.Num] = psi2;
        c.Guida[c.Num] = guida;
        return c.Num + 5;
    }
    // n starts at -1, so a generator that set no count would give no rows here and the comparison
    // would fail. Column 0 is dropped: condition k stands at index k - 1 of a returned row.
    // Success is expected of each call, also of those that warn or stop at the row limit.
    std::vector<Riga> Genera(int tipo) {
        int n = -1;
        GeneraCombinazioniSL(*programma, tipo, n, tabella);
        EXPECT_TRUE(OperazioneRiuscita());
        std::vector<Riga> righe;
        for (int r = 1; r <= n; ++r) righe.emplace_back(tabella[r].begin() + 1, tabella[r].begin() + 1 + p.NumCondizioni);
        return righe;
    }
    // Must stay declared before p: members are initialised in declaration order, and p is bound
    // through this pointer.
    std::unique_ptr<ProgrammaWOLB> programma = test::ProgrammaAvviato();
    ProgettoPiastra& p = programma->progetto;
    TabellaCombinazioni tabella{};
    test::RegistroMessaggi messaggi;
};

TEST_F(Generatore, TheCasesOfTheGenerator) {
    Condizione(0);
    EXPECT_EQ(Genera(3), (std::vector<Riga>{{1.0}}));
    p.CoefficientiSL[0] = 1.3;
    p.CoefficientiSL[1] = 1.0;
    // Unequal entries 0 and 1 add a copy of the row with the favourable factor, placed after the
    // unfavourable one.
    EXPECT_EQ(Genera(1), (std::vector<Riga>{{1.3}, {1.0}}));

    // One G1 and two dominant variables: 5 rows, 3 when never simultaneous.
    p.CoefficientiSL[1] = 1.3;
    const int q = Categoria("Cat", 0.7, 0.5, 0.3);
    Condizione(q);
    Condizione(q);
    // The permanent row, then for each of the two leaders one row alone and one with the other
    // variable: 1 + 2 x 2 = 5.
    EXPECT_EQ(Genera(1).size(), 5u);
    // The indices are condition numbers, not category codes, with the lower number first.
    p.Contemporaneita[2][3] = false;
    EXPECT_EQ(Genera(1).size(), 3u);
    p.Contemporaneita[2][3] = true;
    // Kind 5 with three variables: 1 + 7 rows, each variable at psi2.
    Condizione(q);
    const auto qp = Genera(5);
    ASSERT_EQ(qp.size(), 8u);
    // With a single permanent row, the row index equals the bit mask of the variables present; 7
    // is the mask with the three of them.
    EXPECT_EQ(qp[7], (Riga{1.0, 0.3, 0.3, 0.3}));
    EXPECT_EQ(messaggi.testi.size(), 0u);
}

TEST_F(Generatore, SeismicTrafficSettlementsAndTheAccidentalWarning) {
    p.CoefficientiSL[11] = 1.0;
    Condizione(5);
    // The first row leaves the code 5 condition out, the second is its copy with entry 11 applied.
    EXPECT_EQ(Genera(6), (std::vector<Riga>{{0.0}, {1.0}}));

    ProgettoPiastra vuoto = p;
    p.NumCondizioni = 0;
    // Entries 4 and 29 are set apart so that the expected 1.35 proves that a name starting with
    // "(R" takes entry 29.
    p.CoefficientiSL[4] = 1.5;
    p.CoefficientiSL[29] = 1.35;
    const int traffico = Categoria("(R) Traffico", 0.75, 0.75, 0);
    Condizione(traffico);
    EXPECT_EQ(Genera(1), (std::vector<Riga>{{0.0}, {1.35}}));

    // Settlement with base 2: rows 3-4 entry 34, rows 5-6 entry 35.
    p.NumCondizioni = 0;
    p.CategorieAzioni.Num = 0;
    p.CoefficientiSL[0] = 1.3;
    p.CoefficientiSL[1] = 1.0;
    p.CoefficientiSL[34] = 1.2;
    p.CoefficientiSL[35] = 0.5;
    Condizione(0);
    Condizione(57);
    // Each settlement factor appends a copy of the two base rows: 2 + 2 x 2 = 6. Entry 35 adds its
    // block only because it is not zero.
    EXPECT_EQ(Genera(1), (std::vector<Riga>{{1.3, 0}, {1.0, 0}, {1.3, 1.2}, {1.0, 1.2}, {1.3, 0.5}, {1.0, 0.5}}));

    // Kind 2 without accidental conditions: the warning, then the table.
    messaggi.testi.clear();
    // One row without the settlement and one with it at 1.0. Entry 35 plays no part in this kind,
    // so there is no third row.
    EXPECT_EQ(Genera(2).size(), 2u);
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "Nessuna condizione Accidentale definita.");
    (void)vuoto;
}

TEST_F(Generatore, HandWorkedAgainstTheEurocodeCombinations) {
    p.CoefficientiSL[0] = 1.3;
    p.CoefficientiSL[1] = 1.0;
    p.CoefficientiSL[4] = 1.5;
    Condizione(0);
    Condizione(Categoria("Q1", 0.7, 0.5, 0.3));
    Condizione(Categoria("Q2", 0.5, 0.2, 0.0));
    const auto slu = Genera(1);
    // Two permanent rows (1.3 and 1.0), then a pair for each of Q1 alone, Q1 with Q2, Q2 alone and
    // Q2 with Q1: 2 + 4 x 2 = 10. Within a pair the favourable row comes second, hence the odd
    // indices 5 and 9 below.
    ASSERT_EQ(slu.size(), 10u);
    // 6.10: gammaG G + gammaQ Q1 + gammaQ psi0 Q2, and the other way round.
    EXPECT_EQ(slu[5], (Riga{1.0, 1.5, 1.5 * 0.5}));
    EXPECT_DOUBLE_EQ(slu[9][1], 1.5 * 0.7);
    EXPECT_EQ(slu[9][0], 1.0);
    EXPECT_EQ(slu[9][2], 1.5);
    EXPECT_EQ(Genera(3).size(), 5u);   // 6.14: G + Q1 + psi0 Q2 ...
    EXPECT_EQ(Genera(4)[4], (Riga{1.0, 0.3, 0.2}));   // 6.15: G + psi1 Q2 + psi2 Q1
    // Q2 has psi2 = 0, so the row with Q2 alone equals the permanent one. Repeated rows are kept,
    // which is why four are expected and not two.
    EXPECT_EQ(Genera(5), (std::vector<Riga>{{1, 0, 0}, {1, 0.3, 0}, {1, 0, 0}, {1, 0.3, 0}}));   // 6.16
}

// A permanent structural load G1, a non-structural permanent load G2 and one
// imposed load Q (category B, offices: psi 0.7 / 0.5 / 0.3) under each design
// code with limit states, the factors loaded from the suite's defaults. The
// expected rows are built from the partial factors of the codes' own tables:
// NTC 2008 and NTC 2018 Tab. 2.6.I (A1 for STR, A2 for GEO; G2 may be left out
// of the service combinations where favourable), EN 1990 Table A1.2(B)/(C)
// (G2 is a permanent action like G1).
TEST_F(Generatore, ANonStructuralPermanentLoadTakesTheFactorsOfEachCode) {
    // When g2Apart is false, prodotto ignores the g2 columns and gives G2 the factor of G1; the
    // flag also decides whether G2 may drop to zero in the service kinds.
    struct Norma {
        int indice;
        double g1Sup, g1Inf, g2Sup, g2Inf, q;   // STR (6.10)
        double g1Geo, g2GeoSup, g2GeoInf, qGeo;  // GEO
        bool g2Apart;
    };
    const Norma norme[] = {
        {1, 1.3, 1.0, 1.5, 0.0, 1.5, 1.0, 1.3, 0.0, 1.3, true},     // NTC 2008
        {2, 1.35, 1.0, 1.35, 1.0, 1.5, 1.0, 1.0, 1.0, 1.3, false},  // EN 1990
        {3, 1.3, 1.0, 1.5, 0.8, 1.5, 1.0, 1.3, 0.8, 1.3, true},     // NTC 2018
    };
    Condizione(0);
    Condizione(51);
    Condizione(Categoria("Cat. B", 0.7, 0.5, 0.3));
    // Makes a set of the rows, so order and repetitions don't count in the comparisons. The sort
    // must come first, because std::unique removes only neighbouring equals.
    auto insieme = [](std::vector<Riga> righe) {
        std::sort(righe.begin(), righe.end());
        righe.erase(std::unique(righe.begin(), righe.end()), righe.end());
        return righe;
    };
    // Every choice of G1 factor, G2 factor and Q factor; under the Eurocode G2
    // takes whatever factor G1 takes.
    auto prodotto = [&](std::vector<double> g1, std::vector<double> g2, std::vector<double> q, bool apart) {
        std::vector<Riga> righe;
        // With apart false the middle loop runs once on a dummy value and G2 copies a. For kind 1
        // this gives 2 x 2 x 2 = 8 rows with separate factors and 2 x 2 = 4 without.
        for (double a : g1)
            for (double b : apart ? g2 : std::vector<double>{0})
                for (double c : q) righe.push_back({a, apart ? b : a, c});
        return insieme(righe);
    };
    for (const Norma& n : norme) {
        SCOPED_TRACE(n.indice);
        p.IndiceNormativa = n.indice;
        // Replaces the 1.0 factors of SetUp. The index above has to be set as well, because the
        // generator itself branches on IndiceNormativa.
        CaricaCoefficientiSL(p, n.indice);
        const std::vector<double> g2Rare = n.g2Apart ? std::vector<double>{1.0, 0.0} : std::vector<double>{1.0};
        EXPECT_EQ(insieme(Genera(1)), prodotto({n.g1Sup, n.g1Inf}, {n.g2Sup, n.g2Inf}, {0.0, n.q}, n.g2Apart));
        EXPECT_EQ(insieme(Genera(8)), prodotto({n.g1Geo}, {n.g2GeoSup, n.g2GeoInf}, {0.0, n.qGeo}, n.g2Apart));
        // apart is true for each code here: G1 stays at 1.0 while G2 takes its values from g2Rare,
        // which is just {1.0} where it may not be left out.
        EXPECT_EQ(insieme(Genera(3)), prodotto({1.0}, g2Rare, {0.0, 1.0}, true));
        EXPECT_EQ(insieme(Genera(4)), prodotto({1.0}, g2Rare, {0.0, 0.5}, true));
        EXPECT_EQ(insieme(Genera(5)), prodotto({1.0}, g2Rare, {0.0, 0.3}, true));
    }
}

TEST_F(Generatore, TheRowLimitEndsWithTheMessageAndWholeBlocks) {
    Condizione(0);
    const int q = Categoria("Q", 0.7, 0.5, 0.3);
    for (int k = 0; k < 8; ++k) Condizione(q);
    // Eight variables would need 1 + 255 rows, so the table is cut at 200. Genera still expects
    // success: reaching the limit is reported by a message, not as a failure.
    EXPECT_EQ(Genera(5).size(), 200u);
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "Situazione SLE Quasi Permanenti\r\nRaggiunto n. massimo combinazioni.\r\n"
                                 "Non tutte le combinazioni necessarie sono state generate.");

    // 48 variables never simultaneous: one row per variable after the permanent one.
    p.NumCondizioni = 0;
    for (int k = 0; k < 48; ++k) Condizione(q);
    for (int a = 1; a <= 48; ++a)
        for (int b = a + 1; b <= 48; ++b) p.Contemporaneita[a][b] = false;
    messaggi.testi.clear();
    // 48 variables have 2^48 subsets, so a walk over each mask as in ForzaBruta would not end in a
    // useful time. This case requires the generator to pass over the incompatible ones without
    // visiting each.
    EXPECT_EQ(Genera(5).size(), 49u);
    EXPECT_TRUE(messaggi.testi.empty());
    // A code naming a category beyond the 20 slots is no variable action.
    p.CategoriaCondizione[48] = 40;
    // Code 40 would be category 35. The condition drops out of the variables, leaving 1 + 47 rows,
    // and its column, index 47, stays at zero.
    const auto righe = Genera(5);
    EXPECT_EQ(righe.size(), 48u);
    for (const Riga& r : righe) EXPECT_EQ(r[47], 0.0);
}

/// The generator as the steps read, with plain loops over every mask.
std::vector<Riga> ForzaBruta(const ProgettoPiastra& p, int tipo) {
    // Rows are appended in the same order as the generator's, because the caller compares the two
    // tables row by row. Reordering the steps below would break the comparison even with the same
    // set of rows.
    const int nc = p.NumCondizioni;
    const auto& c = p.CoefficientiSL;
    auto codice = [&](int i) { return p.CategoriaCondizione[i]; };
    auto cat = [&](int i) { return codice(i) - 5; };
    // Only the half of the matrix with the lower condition number first is filled, so the pair is
    // put in order before the lookup.
    auto insieme = [&](int a, int b) { return a < b ? p.Contemporaneita[a][b] : p.Contemporaneita[b][a]; };
    std::vector<int> var;
    bool g1 = false, g2 = false;
    for (int i = 1; i <= nc; ++i) {
        if (codice(i) == 0) g1 = true;
        if (codice(i) == 51) g2 = true;
        // Codes 6 to 25 are the 20 category slots. A higher code must not get in here, since cat()
        // would then index past them.
        if (codice(i) >= 6 && codice(i) <= 25) var.push_back(i);
    }
    // Column 0 is kept unused so that conditions index the row directly; the last loop of the
    // function strips it.
    std::vector<Riga> t(1, Riga(nc + 1, 0.0));
    bool fine = false;
    // Appends a changed copy of each present row, or nothing when the result would pass 200: 100
    // rows become 200, 101 stay as they are. A refusal sets fine, which also stops the later
    // steps. base is fixed beforehand because t grows inside the loop.
    auto duplica = [&](auto cambia) {
        if (fine) return;
        if (2 * t.size() > 200) {
            fine = true;
            return;
        }
        const std::size_t base = t.size();
        for (std::size_t r = 0; r < base; ++r) {
            t.push_back(t[r]);
            cambia(t.back());
        }
    };
    auto aCodice = [&](int cod, double v) {
        return [=, &codice](Riga& r) {
            for (int i = 1; i <= nc; ++i)
                if (codice(i) == cod) r[i] = v;
        };
    };
    // Under indices 1 and 3 G2 (code 51) has factors of its own; under index 2 it follows G1.
    const bool n1 = p.IndiceNormativa == 1 || p.IndiceNormativa == 3;
    if (tipo >= 5 && tipo <= 7) {
        bool tirante = false;
        for (int i = 1; i <= nc; ++i) {
            const int k = codice(i);
            if (k == 0 || k == 51 || k == 52 || k == 53 || k == 54) t[0][i] = 1;
            if (k == 55) {
                t[0][i] = tipo == 6 ? 1.0 : c[39];
                tirante = tirante || tipo != 6;
            }
        }
        // Doubled only when the two factors differ, otherwise the copies would repeat the rows.
        if (tirante && c[38] != c[39]) duplica(aCodice(55, c[38]));
        if (n1 && g2 && tipo != 6) duplica(aCodice(51, 0));
        // Taken before the next doubling. In kinds 6 and 7 the table then holds base rows without
        // the special action followed by base rows with it, and sorgente points the variable rows
        // at the second half.
        const std::size_t base = t.size();
        std::size_t sorgente = 0;
        if (tipo != 5) {
            duplica(aCodice(tipo == 6 ? 5 : 56, c[11]));
            sorgente = base;
        }
        const int nv = static_cast<int>(var.size());
        // Starts at 1 because the empty mask is already there as the permanent rows.
        for (std::uint64_t m = 1; !fine && m < (std::uint64_t{1} << nv); ++m) {
            bool ok = true;
            for (int a = 0; a < nv && ok; ++a)
                for (int b = a + 1; b < nv && ok; ++b)
                    if ((m >> a & 1) && (m >> b & 1) && !insieme(var[a], var[b])) ok = false;
            if (!ok) continue;
            // Room is checked for a whole block, so a choice of variables is never left with only
            // part of its base rows.
            if (t.size() + base > 200) break;
            for (std::size_t r = 0; r < base; ++r) {
                Riga nuova = t[sorgente + r];
                for (int k = 0; k < nv; ++k)
                    if (m >> k & 1) nuova[var[k]] = p.CategorieAzioni.Psi2[cat(var[k])];
                t.push_back(nuova);
            }
        }
    } else {
        for (int i = 1; i <= nc; ++i) {
            const int k = codice(i);
            double v = 0;
            if (k == 0) v = tipo == 1 ? c[0] : tipo == 2 ? c[8] : tipo == 8 ? c[12] : 1;
            if (k == 51) v = tipo == 1 ? (n1 ? c[16] : c[0]) : tipo == 2 ? c[8] : tipo == 8 ? (n1 ? c[18] : c[12]) : 1;
            if (k == 52) v = tipo == 1 ? c[41] : 1;
            if (k == 53) v = tipo == 1 ? c[40] : 1;
            if (k == 54) v = c[42];
            t[0][i] = v;
        }
        if ((tipo == 3 || tipo == 4) && n1 && g2) duplica(aCodice(51, 0));
        if (tipo == 1 || tipo == 8) {
            const double inf = tipo == 1 ? c[1] : c[13], sup = tipo == 1 ? c[0] : c[12];
            const double g2i = tipo == 1 ? c[17] : c[19], g2s = tipo == 1 ? c[16] : c[18];
            // Without separate G2 factors, codes 0 and 51 change together in one copy. With them,
            // 1.3/1.0 for G1 and 1.5/0.8 for G2 give (1.3, 1.5), (1.0, 1.5), (1.3, 0.8), (1.0,
            // 0.8).
            if (g1 && inf != sup)
                duplica([&](Riga& r) {
                    for (int i = 1; i <= nc; ++i)
                        if (codice(i) == 0 || (!n1 && codice(i) == 51)) r[i] = inf;
                });
            if (n1 && g2 && g2i != g2s) duplica(aCodice(51, g2i));
        }
        bool pre = false;
        for (int i = 1; i <= nc; ++i)
            if (codice(i) == 2) {
                pre = true;
                for (Riga& r : t) r[i] = tipo == 2 ? 1.0 : c[2];
            }
        if (pre && tipo != 2 && c[3] != c[2]) duplica(aCodice(2, c[3]));
        // Each settlement block copies these first b rows, where code 57 is still zero, so two
        // settlement conditions never share a row.
        const std::size_t b = t.size();
        for (int i = 1; i <= nc && !fine; ++i) {
            if (codice(i) != 57) continue;
            std::vector<double> valori{tipo == 1 ? c[34] : tipo == 8 ? c[36] : 1.0};
            if (tipo == 1 && c[35] != 0) valori.push_back(c[35]);
            if (tipo == 8 && c[37] != 0) valori.push_back(c[37]);
            for (double v : valori) {
                if (t.size() + b > 200) {
                    fine = true;
                    break;
                }
                for (std::size_t r = 0; r < b; ++r) {
                    t.push_back(t[r]);
                    t.back()[i] = v;
                }
            }
        }
        // Counts the settlement rows too, so each choice of variables below is repeated for them.
        const std::size_t base = t.size();
        for (int i = 1; i <= nc; ++i)
            if (codice(i) == 4)
                for (Riga& r : t) r[i] = tipo == 2 ? 1.0 : 0.0;
        const int nv = static_cast<int>(var.size());
        for (int kd = 0; kd < nv && !fine; ++kd) {
            const int d = var[kd];
            // A category without the flag never leads, but its conditions stay in altri and can
            // accompany another leader.
            if (!p.CategorieAzioni.Guida[cat(d)]) continue;
            std::vector<int> altri;
            for (int k = 0; k < nv; ++k)
                if (k != kd) altri.push_back(var[k]);
            const int na = static_cast<int>(altri.size());
            auto gamma = [&](int i) { return p.CategorieAzioni.Nomi[cat(i)].rfind("(R", 0) == 0 ? c[29] : c[4]; };
            auto gammaGeo = [&](int i) { return p.CategorieAzioni.Nomi[cat(i)].rfind("(R", 0) == 0 ? c[31] : c[22]; };
            const auto& ca = p.CategorieAzioni;
            // Starts at 0, unlike the loop of kinds 5 to 7: the leader alone is a row of its own.
            for (std::uint64_t m = 0; !fine && m < (std::uint64_t{1} << na); ++m) {
                bool ok = true;
                for (int a = 0; a < na && ok; ++a) {
                    if ((m >> a & 1) && !insieme(altri[a], d)) ok = false;
                    for (int bb = a + 1; bb < na && ok; ++bb)
                        if ((m >> a & 1) && (m >> bb & 1) && !insieme(altri[a], altri[bb])) ok = false;
                }
                if (!ok) continue;
                if (t.size() + base > 200) {
                    fine = true;
                    break;
                }
                for (std::size_t r = 0; r < base; ++r) {
                    Riga nuova = t[r];
                    const int kd2 = cat(d);
                    // The leader takes its full factor in kinds 1, 3 and 8, psi1 in kind 4 and
                    // psi2 in kind 2. The accompanying variables below take psi0 in kinds 1, 3 and
                    // 8 and psi2 in kinds 2 and 4.
                    nuova[d] = tipo == 1 ? gamma(d) : tipo == 2 ? ca.Psi2[kd2] : tipo == 3 ? 1.0 : tipo == 4 ? ca.Psi1[kd2] : gammaGeo(d);
                    for (int a = 0; a < na; ++a)
                        if (m >> a & 1) {
                            const int h = altri[a], kh = cat(h);
                            nuova[h] = tipo == 1 ? gamma(h) * ca.Psi0[kh]
                                       : tipo == 2 || tipo == 4 ? ca.Psi2[kh]
                                       : tipo == 3 ? ca.Psi0[kh]
                                                   : gammaGeo(h) * ca.Psi0[kh];
                        }
                    t.push_back(nuova);
                }
            }
        }
    }
    std::vector<Riga> righe;
    for (const Riga& r : t) righe.emplace_back(r.begin() + 1, r.end());
    return righe;
}

TEST_F(Generatore, AgreesWithABruteForceEnumeratorOnRandomProjects) {
    // The fixed seed repeats the same projects at each run of a build, so a failing prova can be
    // run again.
    std::mt19937 caso(20260101);
    auto uno = [&](int n) { return static_cast<int>(caso() % static_cast<unsigned>(n)); };
    // The codes that are no category. The draw below uses uno(12), which has to follow the length
    // of this list.
    const int fissi[] = {0, 2, 3, 4, 5, 51, 52, 53, 54, 55, 56, 57};
    for (int prova = 0; prova < 60; ++prova) {
        SCOPED_TRACE(prova);
        p.NumCondizioni = 0;
        p.CategorieAzioni.Num = 0;
        p.IndiceNormativa = 1 + uno(3);
        // Three possible values make equal pairs frequent, so the branches that skip a doubling
        // are exercised too.
        for (double& c : p.CoefficientiSL) c = 1.0 + 0.1 * uno(3);
        // The loop above never draws zero, so the case without a second settlement factor has to
        // be forced here.
        p.CoefficientiSL[35] = uno(2) ? 0.0 : 0.9;
        // At least one category, because uno(categorie) takes a remainder by this number.
        const int categorie = 1 + uno(4);
        for (int k = 0; k < categorie; ++k)
            Categoria(uno(3) ? "C" + std::to_string(k) : "(R)" + std::to_string(k), 0.1 * uno(10), 0.1 * uno(10),
                      0.1 * uno(10), uno(4) != 0);
        // Up to 12 variables: enough for projects that run into the 200-row limit, few enough for
        // the plain loops over the masks.
        const int variabili = uno(13);
        const int altri = uno(5);
        for (int k = 0; k < variabili + altri; ++k)
            Condizione(k < variabili ? 6 + uno(categorie) : fissi[uno(12)]);
        for (int a = 1; a <= p.NumCondizioni; ++a)
            for (int b = a + 1; b <= p.NumCondizioni; ++b) p.Contemporaneita[a][b] = uno(3) != 0;
        for (int tipo = 1; tipo <= 8; ++tipo) {
            SCOPED_TRACE(tipo);
            EXPECT_EQ(Genera(tipo), ForzaBruta(p, tipo));
        }
    }
}

TEST(EliminaCategorieNonUsate, ShiftsTheLaterCategoriesAndTheirCodes) {
    auto programma = test::ProgrammaAvviato();
    ProgettoPiastra& p = programma->progetto;
    Categorie& c = p.CategorieAzioni;
    c.Num = 3;
    for (int k = 1; k <= 3; ++k) {
        c.Nomi[k] = "C" + std::to_string(k);
        c.Psi0[k] = 0.1 * k;
        // Only category 3 lacks the flag, so finding it false in slot 2 shows that the flag moved
        // with the name.
        c.Guida[k] = k != 3;
    }
    p.NumCondizioni = 2;
    p.CategoriaCondizione[1] = 6;
    p.CategoriaCondizione[2] = 8;
    // Codes 6 and 8 use categories 1 and 3. Category 2 goes, category 3 takes its slot, and code 8
    // has to become 7 to keep naming it.
    EliminaCategorieNonUsate(p);
    EXPECT_EQ(c.Num, 2);
    EXPECT_EQ(c.Nomi[2], "C3");
    EXPECT_DOUBLE_EQ(c.Psi0[2], 0.3);
    EXPECT_FALSE(c.Guida[2]);
    EXPECT_EQ(p.CategoriaCondizione[2], 7);
    EXPECT_EQ(p.CategoriaCondizione[1], 6);
}

TEST(EliminaCarichiPilastri, RemovesTheLoadsOfAConditionWithTheirLabels) {
    auto programma = test::ProgrammaAvviato();
    ProgettoPiastra& p = programma->progetto;
    auto& l = p.CarichiPilastri;
    l.Num = 4;
    for (int i = 1; i <= 4; ++i) {
        // The last value is the condition: i % 2 + 1 puts loads 1 and 3 in condition 2, loads 2
        // and 4 in condition 1.
        l.Voci[i] = {"L" + std::to_string(i), i, {1.0 * i, 0, 0}, i % 2 + 1};
        p.EtichetteCarichiPilastri[i].Posizione[0] = i;
    }
    EliminaCarichiPilastri(p, 2);   // loads 1 and 3
    ASSERT_EQ(l.Num, 2);
    EXPECT_EQ(l.Voci[1].Descrizione, "L2");
    EXPECT_EQ(l.Voci[2].Descrizione, "L4");
    // The labels are a parallel list and must close up with the loads: load 4 is now second, and
    // so is its label.
    EXPECT_EQ(p.EtichetteCarichiPilastri[2].Posizione[0], 4);
    p.ElencoRifCasi.Num = 3;
    for (int i = 1; i <= 3; ++i) p.ElencoRifCasi.Voci[i].Interi[1] = 10 * i;
    // The argument is the position in the list, so entry 3 with its value 30 moves up to position
    // 2.
    EliminaRifCaso(p, 2);
    EXPECT_EQ(p.ElencoRifCasi.Num, 2);
    EXPECT_EQ(p.ElencoRifCasi.Voci[2].Interi[1], 30);
}

}  // namespace
}  // namespace wolb
