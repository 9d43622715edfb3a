// Solver phases in detail: reactions, imposed values, springs, block sizes and
// factor reuse, element-level loads, smoothing, result files and the driver.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "fem_helpers.h"
#include "wolb/fem/FasiVOMA.h"
#include "wolb/fem/SforziVOMA.h"

namespace wolb {
namespace {

using suite::test::LeggiFile;
using test::Analisi;
using test::Maglia;
using test::MagliaRettangolare;

constexpr double EPiastra = 3e6, NuPiastra = 0.2;

// Builds nx by ny square elements of side 100 with one material and supported edges. Node indices
// given to Nodo count half sides, so a 4 by 4 plate runs from 0 to 8 each way and (4, 4) is its
// centre.
Maglia Piastra(int nx, int ny, int condizioni = 1) {
    Maglia m = MagliaRettangolare(nx, ny, 100.0 * nx, 100.0 * ny, false, condizioni);
    test::Materiale(m.d, 1, 20, EPiastra, NuPiastra);
    test::AppoggiBordo(m);
    return m;
}

TEST(SOLUTOR2, RestrainedLoadedNodeImposedValueAndSpring) {
    Analisi an;
    Maglia m = Piastra(4, 4, 3);
    const int bordo = m.Nodo(0, 4), centro = m.Nodo(4, 4), molla = m.Nodo(2, 2);
    m.d.CostantiMolla[molla][0] = 2e4;
    m.d.NCarNodali = 2;
    // Here the node number is repeated and followed by 1; later tests load a single node with 0, 0
    // in the same places.
    m.d.RecCarichiNodali.push_back({1, bordo, bordo, 1, -500, 0, 0});
    m.d.RecCarichiNodali.push_back({3, centro, centro, 1, -800, 0, 0});
    m.d.NSpostImposti = 1;
    m.d.RecSpostImposti.push_back({2, centro, centro, 1, " WZ", 0.01});
    ASSERT_TRUE(an.Calcola(m.d)) << an.messaggio;

    // Condition 1: the load stands on a support: nothing moves, the support takes it.
    for (double x : an.File("LAST.SP", 1)) EXPECT_EQ(x, 0.0);
    // Result files hold three values per node and node numbers start at 1, so the first value of
    // node n is at 3 * (n - 1). The support answers the load of -500 with +500.
    EXPECT_NEAR(an.File("LAST.RZ", 1)[static_cast<std::size_t>(3 * (bordo - 1))], 500, 1e-9);

    // Condition 2: the imposed value holds and the reactions are in equilibrium.
    EXPECT_EQ(an.Spost(2, centro, 0), 0.01);
    // No load acts in condition 2, so the force that holds the centre at 0.01 must be balanced by
    // the supports and the spring. Both count in the sum over all nodes, and the tolerance is
    // relative to that holding force.
    const auto rz2 = an.File("LAST.RZ", 2);
    double somma = 0;
    for (int n = 1; n <= m.d.NNodi; ++n) somma += rz2[static_cast<std::size_t>(3 * (n - 1))];
    EXPECT_NEAR(somma, 0, 1e-9 * std::fabs(rz2[static_cast<std::size_t>(3 * (centro - 1))]));
    // A displacement towards positive z needs a force of the same sign; a reversed sign convention
    // would pass the sum check but fail here.
    EXPECT_GT(rz2[static_cast<std::size_t>(3 * (centro - 1))], 0);

    // Condition 3: a spring reacts with -k x.
    const auto rz3 = an.File("LAST.RZ", 3);
    EXPECT_DOUBLE_EQ(rz3[static_cast<std::size_t>(3 * (molla - 1))], -2e4 * an.Spost(3, molla, 0));
    // Without this check the spring equality above would also hold for a node that never moved.
    EXPECT_NE(an.Spost(3, molla, 0), 0.0);
}

TEST(SOLUTOR2, ZeroLoadConditionWarnsAndSolves) {
    Analisi an;
    Maglia m = Piastra(2, 2, 2);
    // Only condition 1 gets a load, so condition 2 is the one the warning must name.
    test::CaricoUniforme(m.d, 1.0, 1);
    ASSERT_TRUE(an.Calcola(m.d));
    // Stops the test when the count is wrong, because the next lines index the first message.
    ASSERT_EQ(an.box.testi.size(), 1u);
    EXPECT_EQ(an.box.testi[0],
              "VOMA 6.0 - SOLUTOR2: Condizione di carico 2 con carichi tutti nulli!\r\nL'elaborazione continua.");
    EXPECT_EQ(an.box.icone[0], suite::IconaMessaggio::Avviso);
    for (const char* f : {"LAST.SP", "LAST.RZ"})
        for (double x : an.File(f, 2)) EXPECT_EQ(x, 0.0);
    // rfind with position 0 is a prefix test: the elapsed time after the dash is left out of the
    // comparison.
    EXPECT_EQ(an.memo.Righe.back().rfind("Fine calcolo Piastra di prova - ", 0), 0u);
}

TEST(SOLUTOR2, EveryEquationRestrainedGivesTheLoadsBackAsReactions) {
    // No free equation at all: nothing moves and each restraint takes its own
    // node's load (R = K x - b with x = 0).
    Analisi an;
    Maglia m = Piastra(1, 1);
    for (int n = 1; n <= m.d.NNodi; ++n) m.d.CodiciVincolo[static_cast<std::size_t>(n)] = {1, 1, 1};
    // Half-side index (2, 1) on a single element is the middle node of the side opposite to index
    // 0.
    const int carico = m.Nodo(2, 1);
    m.d.NCarNodali = 1;
    m.d.RecCarichiNodali.push_back({1, carico, carico, 1, -300, 40, -50});
    ASSERT_TRUE(an.Calcola(m.d)) << an.messaggio;
    for (double x : an.File("LAST.SP", 1)) EXPECT_EQ(x, 0.0);
    const auto rz = an.File("LAST.RZ", 1);
    for (int n = 1; n <= m.d.NNodi; ++n)
        for (int g = 0; g < 3; ++g) {
            // The expected reactions are the node's loads with opposite sign: -300, 40, -50 become
            // 300, -40, 50. The other nodes must hold exact zeros.
            const double atteso = n != carico ? 0.0 : g == 0 ? 300 : g == 1 ? -40 : 50;
            EXPECT_EQ(rz[static_cast<std::size_t>(3 * (n - 1) + g)], atteso) << "node " << n << " dof " << g;
        }
}

/// Every byte of the displacement and reaction files of every condition.
std::string Risultati(const Analisi& an, int condizioni) {
    std::string s;
    for (int c = 1; c <= condizioni; ++c) s += LeggiFile(an.Nome("LAST.SP" + std::to_string(c))) + LeggiFile(an.Nome("LAST.RZ" + std::to_string(c)));
    return s;
}

TEST(SOLUTOR2, ResultsDoNotDependOnBlockSizesOrFactorReuse) {
    // Conditions 1 and 3 carry pressure and condition 2 a nodal load, all with the same
    // restraints. Condition 4 also prescribes a rotation, so its set of free equations differs and
    // a factor from the earlier conditions does not fit it as it stands.
    Maglia m = Piastra(6, 3, 4);
    test::CaricoUniforme(m.d, 1.0, 1);
    test::CaricoUniforme(m.d, -2.0, 3);
    m.d.NCarNodali = 1;
    m.d.RecCarichiNodali.push_back({2, m.Nodo(4, 3), 0, 0, 100, 30, -20});
    m.d.NSpostImposti = 1;
    m.d.RecSpostImposti.push_back({4, m.Nodo(6, 3), 0, 0, " RX", 0.001});
    Analisi base;
    ASSERT_TRUE(base.Calcola(m.d));
    const std::string atteso = Risultati(base, 4);
    // The 6 by 3 mesh has 13 * 7 - 18 = 73 nodes and 219 equations, so a buffer of 5 rows has to
    // be refilled many times, which a small model might never do with the default sizes.
    ParametriSolutore piccoli;
    piccoli.RigheBuffer = 5;
    piccoli.ValoriBuffer = 200;
    piccoli.ValoriBloccoPivot = 60;
    ParametriSolutore senzaRiuso;
    senzaRiuso.RiusaFattorizzazione = false;
    for (const ParametriSolutore& p : {piccoli, senzaRiuso}) {
        Analisi an;
        an.ctx.Solutore = p;
        ASSERT_TRUE(an.Calcola(m.d));
        // The comparison is on bytes, stricter than on doubles: 0.0 and -0.0 would count as
        // different. A change that only reorders the sums in the solver can therefore break this
        // test.
        EXPECT_TRUE(Risultati(an, 4) == atteso);
    }
}

TEST(SOLUTOR2, NodeInNoElementIsAZeroPivot) {
    Analisi an;
    Maglia m = Piastra(2, 1);
    test::CaricoUniforme(m.d, 1.0);
    // The extra node needs an entry in each per-node array, or the arrays would no longer match
    // NNodi.
    m.d.NNodi += 1;
    for (auto* v : {&m.d.CoordX, &m.d.CoordY}) v->push_back(0);
    // Only the first equation of the new node is free, so exactly one diagonal term has no
    // stiffness.
    m.d.CodiciVincolo.push_back({0, 1, 1});
    m.d.CostantiMolla.push_back({});
    ASSERT_FALSE(an.Calcola(m.d));
    // The 2 by 1 mesh has 13 nodes and the added one is number 14, so the message must name
    // equation 3 * 13 + 1 = 40. The number follows the file's node order, not the renumbered one.
    const std::string atteso = "Elemento diagonale nullo! eq." + std::to_string(3 * (m.d.NNodi - 1) + 1) +
                               "\r\nProbabile labilita'.";
    EXPECT_EQ(an.box.testi.back(), "VOMA 6.0 - SOLUTOR2: " + atteso);
    // The loose node first makes the renumbering give up with a warning, and the run goes on until
    // the solver meets the zero pivot. That is why the two texts are looked for at opposite ends
    // of the list.
    EXPECT_EQ(an.box.testi.front(), "Rinumerazione nodi impossibile !\r\nIl calcolo continua");
    EXPECT_EQ(an.memo.Righe.back().rfind("Calcolo interrotto", 0), 0u);
}

TEST(SOLUTOR2, ResultFileThatCannotBeCreatedFailsThePhase) {
    Analisi an;
    Maglia m = Piastra(2, 1);
    test::CaricoUniforme(m.d, 1.0);
    // A directory under the result file's name blocks its creation even for root, whom permission
    // bits would not stop.
    std::filesystem::create_directory(an.Nome("LAST.RZ1"));
    ASSERT_FALSE(an.Calcola(m.d));
    EXPECT_EQ(an.box.testi.back(), "VOMA 6.0 - SOLUTOR2: Impossibile aprire il file " + an.Nome("LAST.RZ1"));
}

TEST(SOLUTOR2, AFifoOrAPlantedLinkInPlaceOfAResultFileIsReplaced) {
    Analisi an;
    Maglia m = Piastra(2, 1);
    test::CaricoUniforme(m.d, 1.0);
    ASSERT_EQ(::mkfifo(an.Nome("LAST.SP1").c_str(), 0600), 0);  // opening it for writing would wait for a reader
    const std::string vittima = an.Nome("vittima");
    suite::test::ScriviFile(vittima, "intatto");
    std::filesystem::create_symlink(vittima, an.Nome("LAST.RZ1"));
    // lchown changes the owner of the link itself, not of its target. It needs privileges, so for
    // an ordinary user it fails and the checks on a link owned by somebody else are skipped.
    const bool altroUtente = ::lchown(an.Nome("LAST.RZ1").c_str(), 12345, 12345) == 0;
    ASSERT_TRUE(an.Calcola(m.d)) << an.messaggio;
    // symlink_status does not follow links, so this sees the entry itself and proves that the fifo
    // has been replaced by a regular file.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(an.Nome("LAST.SP1"))));
    EXPECT_EQ(an.File("LAST.SP", 1).size(), static_cast<std::size_t>(3 * m.d.NNodi));
    if (altroUtente) {  // a link of somebody else is replaced, never written through
        EXPECT_EQ(suite::test::LeggiFile(vittima), "intatto");
        EXPECT_FALSE(std::filesystem::is_symlink(an.Nome("LAST.RZ1")));
    }
    // Holds whoever owns the link, since the name must lead to a complete file of three values per
    // node in either case.
    EXPECT_EQ(an.File("LAST.RZ", 1).size(), static_cast<std::size_t>(3 * m.d.NNodi));
}

TEST(SOLUTOR2, AResultFileThatCannotBeWrittenWholeLeavesTheOldOne) {
    // A file-size limit stops the writes part-way, as a full disk or a kill would:
    // the previous file stays whole and nothing else is left beside it.
    Analisi an;
    Maglia m = Piastra(8, 8);
    test::CaricoUniforme(m.d, 1.0);
    // The model is written before the fork, while no size limit applies, so that the child only
    // has to read it.
    ASSERT_TRUE(an.Scrivi(m.d));
    const std::string vecchio(64, 'v');
    suite::test::ScriviFile(an.Nome("LAST.SP1"), vecchio);
    // The points file fits under the limit (the model file is only read), the displacements do not.
    const rlim_t spostamenti = 3 * 8 * static_cast<rlim_t>(m.d.NNodi);
    // Two doubles are stored per integration point. The displacements take three per node: with 17
    // * 17 - 64 = 225 nodes that is 5400 bytes, and the limit set below is 5392, one value short.
    const rlim_t punti = 2 * 8 * static_cast<rlim_t>(m.d.NElementi * NumPuntiIntegrazione(m.d.ElRegola[1]));
    ASSERT_LT(punti, spostamenti - 8);
    // The limit is set in a child process because a lowered hard limit cannot normally be raised
    // again and would hit the tests that follow.
    const pid_t figlio = ::fork();
    // Failed expectations in the child would not reach the parent, so the outcome travels in the
    // exit code: 42 for the expected write error, 1 for anything else. _exit skips the destructors
    // and exit handlers, which are left to the parent.
    if (figlio == 0) {
        const rlimit limite{spostamenti - 8, spostamenti - 8};
        ::setrlimit(RLIMIT_FSIZE, &limite);
        CalcoloVOMA(an.r, an.ctx, an.ctx.CartellaProgetto, false);
        ::_exit(!an.ok && an.box.testi.back().find("Impossibile scrivere il file") != std::string::npos ? 42 : 1);
    }
    int stato = 0;
    ASSERT_EQ(::waitpid(figlio, &stato, 0), figlio);
    // Writing past the limit raises SIGXFSZ, which by default ends the process. A normal exit
    // shows that the solver got an error back from the write and could report it.
    ASSERT_TRUE(WIFEXITED(stato)) << "ended by signal " << WTERMSIG(stato);
    EXPECT_EQ(WEXITSTATUS(stato), 42);
    EXPECT_EQ(suite::test::LeggiFile(an.Nome("LAST.SP1")), vecchio);
    // No name containing \".~\" may remain in the project folder after the failed write.
    for (const auto& voce : std::filesystem::directory_iterator(an.ctx.CartellaProgetto))
        EXPECT_EQ(voce.path().filename().string().find(".~"), std::string::npos) << voce.path();
}

// Runs one phase on its own: the model is written to disk, read back into d by the input phase and
// then handed to the given phase. A failed ASSERT leaves only Fino, not the calling test, so
// callers must check ok themselves before using d.
struct Fasi : test::Ambiente {
    DatiVOMA d;
    void Fino(const DatiVOMA& modello, void (*fase)(DatiVOMA&, ContestoVOMA&)) {
        ASSERT_TRUE(Scrivi(modello));
        FaseLetturaDati(d, ctx, false);
        ASSERT_TRUE(ok) << messaggio;
        fase(d, ctx);
    }
};

/// The assembled stiffness as a dense matrix in the file's numbering, equations 0..3N-1.
std::vector<std::vector<long double>> RigidezzaDensa(const DatiVOMA& d) {
    const auto M = static_cast<std::size_t>(3 * d.NNodi);
    std::vector<std::vector<long double>> K(M, std::vector<long double>(M, 0.0L));
    // Inverse of NuovoNumero: the blocks are stored by renumbered node, while the dense matrix
    // uses the numbers of the file.
    std::vector<int> originale(static_cast<std::size_t>(d.NNodi) + 1);
    for (int n = 1; n <= d.NNodi; ++n) originale[static_cast<std::size_t>(d.NuovoNumero[n])] = n;
    for (int a = 1; a <= d.NNodi; ++a)
        for (auto k = d.InizioBlocchi[static_cast<std::size_t>(a)]; k < d.InizioBlocchi[static_cast<std::size_t>(a) + 1]; ++k) {
            const int b = d.NodoBlocco[static_cast<std::size_t>(k)];
            for (int g = 0; g < 3; ++g)
                for (int h = a == b ? g : 0; h < 3; ++h) {
                    const auto i = static_cast<std::size_t>(3 * (originale[static_cast<std::size_t>(a)] - 1) + g);
                    const auto j = static_cast<std::size_t>(3 * (originale[static_cast<std::size_t>(b)] - 1) + h);
                    // Writing both places fills the other half of the symmetric matrix. For
                    // example, dof 1 of original node 4 lands in equation 3 * 3 + 1 = 10.
                    K[i][j] = K[j][i] = d.BlocchiRigidezza[static_cast<std::size_t>(9 * k + 3 * g + h)];
                }
        }
    return K;
}

/// One model of the dense comparison below, with a spring of stiffness k.
void SoluzioneDensaAConfronto(double k) {
    Fasi f;
    Maglia m = Piastra(4, 3);
    const int molla = m.Nodo(4, 3), imposto = m.Nodo(6, 2);
    m.d.CostantiMolla[molla][0] = k;
    m.d.NCarNodali = 3;
    m.d.RecCarichiNodali.push_back({1, m.Nodo(2, 2), 0, 0, -700, 0, 0});
    m.d.RecCarichiNodali.push_back({1, m.Nodo(5, 2), 0, 0, 300, 2e4, -1e4});
    m.d.RecCarichiNodali.push_back({1, m.Nodo(0, 3), 0, 0, -200, 0, 0});  // on a support
    m.d.NSpostImposti = 1;
    m.d.RecSpostImposti.push_back({1, imposto, 0, 0, " RX", 0.002});
    f.Fino(m.d, PBSTIFAS);
    ASSERT_TRUE(f.ok) << f.messaggio;
    // Copied before the solver runs, so nothing the solver does to the blocks can affect the
    // reference solution.
    const auto K = RigidezzaDensa(f.d);
    SOLUTOR2(f.d, f.ctx);
    ASSERT_TRUE(f.ok) << f.messaggio;

    const std::size_t M = K.size();
    std::vector<long double> x(M, 0.0L), b(M, 0.0L);
    std::vector<char> prescritta(M, 0);
    for (int n = 1; n <= m.d.NNodi; ++n)
        for (int g = 0; g < 3; ++g) {
            const auto t = static_cast<std::size_t>(3 * (n - 1) + g);
            // The loads come from the arrays filled by the phases, but the restraint codes from
            // the original model.
            b[t] = f.d.CarichiNodaliCond[1][static_cast<std::size_t>(n)][static_cast<std::size_t>(g)];
            prescritta[t] = m.d.CodiciVincolo[static_cast<std::size_t>(n)][static_cast<std::size_t>(g)] == 1;
        }
    // The RX rotation is dof 1 of its node. It becomes a prescribed equation with a known nonzero
    // value, whereas the restrained ones keep x = 0.
    prescritta[static_cast<std::size_t>(3 * (imposto - 1) + 1)] = 1;
    x[static_cast<std::size_t>(3 * (imposto - 1) + 1)] = 0.002L;
    std::vector<std::size_t> libere;
    for (std::size_t t = 0; t < M; ++t)
        if (!prescritta[t]) libere.push_back(t);
    const std::size_t n = libere.size();
    // Column n holds the right-hand side, so the elimination treats it together with the matrix.
    std::vector<std::vector<long double>> A(n, std::vector<long double>(n + 1));
    for (std::size_t i = 0; i < n; ++i) {
        A[i][n] = b[libere[i]];
        // Known displacements move to the right-hand side as -K x. Only the imposed 0.002
        // contributes, because the restrained values are zero.
        for (std::size_t t = 0; t < M; ++t)
            if (prescritta[t]) A[i][n] -= K[libere[i]][t] * x[t];
        for (std::size_t j = 0; j < n; ++j) A[i][j] = K[libere[i]][libere[j]];
    }
    for (std::size_t k = 0; k < n; ++k) {
        // Row exchange is needed for the spring of -1e9: the matrix is then not positive definite,
        // and a small pivot on the diagonal could destroy the accuracy of the reference.
        std::size_t p = k;
        for (std::size_t i = k + 1; i < n; ++i)
            if (std::fabs(A[i][k]) > std::fabs(A[p][k])) p = i;
        std::swap(A[k], A[p]);
        for (std::size_t i = k + 1; i < n; ++i) {
            // The factor must be saved before the inner loop, which starts at column k and
            // overwrites A[i][k].
            const long double l = A[i][k] / A[k][k];
            for (std::size_t j = k; j <= n; ++j) A[i][j] -= l * A[k][j];
        }
    }
    // The index is unsigned, so it is tested before being decremented; the loop runs from n - 1
    // down to 0 and does nothing when n is 0.
    for (std::size_t k = n; k-- > 0;) {
        long double s = A[k][n];
        for (std::size_t j = k + 1; j < n; ++j) s -= A[k][j] * x[libere[j]];
        x[libere[k]] = s / A[k][k];
    }
    const auto sp = test::LeggiDoppi(f.Nome("LAST.SP1")), rz = test::LeggiDoppi(f.Nome("LAST.RZ1"));
    ASSERT_EQ(sp.size(), M);
    ASSERT_EQ(rz.size(), M);
    long double xMax = 0, rMax = 0;
    std::vector<long double> R(M);
    for (std::size_t t = 0; t < M; ++t) {
        long double s = -b[t];
        for (std::size_t j = 0; j < M; ++j) s += K[t][j] * x[j];
        const auto nodo = static_cast<std::size_t>(t / 3 + 1);
        // A prescribed equation reacts with K x - b, a free one only with its spring force, which
        // is zero where there is no spring. For t = 10 the node is 4 and the dof 1.
        R[t] = prescritta[t] ? s : -m.d.CostantiMolla[nodo][t % 3] * x[t];
        xMax = std::max(xMax, std::fabs(x[t]));
        rMax = std::max(rMax, std::fabs(R[t]));
    }
    for (std::size_t t = 0; t < M; ++t) {
        // The tolerance is relative to the largest value of the whole vector, since single entries
        // may be zero or far smaller than the rest.
        EXPECT_NEAR(sp[t], static_cast<double>(x[t]), 1e-12 * static_cast<double>(xMax)) << "eq " << t + 1;
        EXPECT_NEAR(rz[t], static_cast<double>(R[t]), 1e-12 * static_cast<double>(rMax)) << "eq " << t + 1;
    }
    EXPECT_NE(rz[static_cast<std::size_t>(3 * (molla - 1))], 0.0);
}

TEST(SOLUTOR2, DisplacementsAndReactionsAgreeWithADenseSolution) {
    // The sparse factorisation against Gaussian elimination with partial pivoting
    // in extended precision on the same assembled matrix: restraints, an imposed
    // rotation, a spring and nodal forces and moments. A negative spring far
    // stiffer than the plate leaves the matrix regular but not positive
    // definite, which goes through the other factorisation.
    for (const double k : {5e4, -1e9}) {
        SCOPED_TRACE(k);
        SoluzioneDensaAConfronto(k);
    }
}

TEST(CarichiEquivalenti, UniformPressureOnOneRectangle) {
    Fasi f;
    Maglia m = MagliaRettangolare(1, 1, 300, 200, false);
    test::Materiale(m.d, 1, 20, EPiastra, NuPiastra);
    test::CaricoUniforme(m.d, 0.5);
    f.Fino(m.d, CarichiSuperficieEquivalenti);
    ASSERT_TRUE(f.ok);
    // The total load is 30000. In an eight-node rectangle each corner takes -1/12 of it, -2500,
    // and each mid-side node 1/3, 10000; together 4 * (10000 - 2500) = 30000. Odd local numbers
    // are the corners.
    const double pA = 0.5 * 300 * 200;
    for (int k = 1; k <= 8; ++k)
        EXPECT_NEAR(f.d.CarichiNodaliCond[1][m.d.ElNodi[1][k]][0], k % 2 ? -pA / 12 : pA / 3, 2e-7 * pA) << k;
}

TEST(CarichiEquivalenti, StraightLineLoadSumsToQL) {
    Fasi f;
    Maglia m = MagliaRettangolare(3, 1, 300, 100, false);
    test::Materiale(m.d, 1, 20, EPiastra, NuPiastra);
    m.d.NCarLinea = 1;
    TRecCaricoLinea r;
    r.Condizione = 1;
    r.NumNodi = 4;
    // The line is given by corner nodes only: half-side indices 0, 2, 4 and 6 along the edge j =
    // 2, which is 300 long.
    for (int k = 0; k < 4; ++k) r.Nodi[static_cast<std::size_t>(k + 1)] = m.Nodo(2 * k, 2);
    r.Valori = {-4, -4, 0, 0};
    m.d.RecCarichiLinea.push_back(r);
    f.Fino(m.d, CarichiLineaEquivalenti);
    double somma = 0;
    for (const auto& n : f.d.CarichiNodaliCond[1]) somma += n[0];
    // Only the resultant, -1200, is checked, not how it is shared among the nodes.
    EXPECT_NEAR(somma, -4 * 300, 1e-9);
}

TEST(CarichiEquivalenti, CounterClockwiseElementStopsTheSurfacePhase) {
    Analisi an;
    Maglia m = Piastra(3, 2);
    auto& n = m.d.ElNodi[5];
    // Reverses the direction of travel but keeps the first node, so corners stay at odd and
    // mid-side nodes at even positions. The element is valid except for the sign of its Jacobian.
    n = {0, n[1], n[8], n[7], n[6], n[5], n[4], n[3], n[2]};
    test::CaricoUniforme(m.d, 1.0);
    ASSERT_FALSE(an.Calcola(m.d));
    EXPECT_EQ(an.box.testi.back(), "VOMA 6.0 - PBSUEQND: Jacobiano negativo o nullo nell'elemento5 :\r\n"
                                   "Descrizione della geometria errata.");
}

TEST(PBSTIFAS, ProgressLineCountsElementsByFive) {
    Analisi an;
    Maglia m = Piastra(4, 3);
    test::CaricoUniforme(m.d, 1.0);
    ASSERT_TRUE(an.Calcola(m.d));
    const auto& r = an.memo.Righe;
    const auto titolo = std::find(r.begin(), r.end(), "Assemblaggio matrice di rigidezza");
    // The iterator is used on both sides below, so the test must stop if the title is missing.
    ASSERT_NE(titolo, r.end());
    // The line after the title shows the final count of 12 elements, not 5 or 10, so the progress
    // steps leave a single line in the memo.
    EXPECT_EQ(*(titolo + 1), "el. 12 - 00:00:00");
    EXPECT_EQ(*(titolo - 1), "Moduli reazione terreno");  // no soil: no elapsed time
}

TEST(Smoothing, ExtrapolationOfAUniformFieldAndOfTheTriangleCorners) {
    const ValoriNodo v{1.5, -2, 3, 0.25, 7};
    std::array<ValoriNodo, 9> nodi{};
    EstrapolaQuad8(std::vector<ValoriNodo>(4, v), nodi);
    for (int k = 1; k <= 8; ++k)
        for (int i = 0; i < 5; ++i) EXPECT_NEAR(nodi[k][i], v[i], 1e-14);
    // Corners 1, 3 and 5 take points 1, 3 and 2, and mid-side nodes the mean of their neighbours:
    // node 2 is (1 + 3) / 2 = 2, node 4 is (3 + 2) / 2 = 2.5, node 6 is (2 + 1) / 2 = 1.5. Place 0
    // is unused.
    EstrapolaTri6({{1, 0, 0, 0, 0}, {2, 0, 0, 0, 0}, {3, 0, 0, 0, 0}}, nodi);
    const double attesi[] = {0, 1, 2, 3, 2.5, 2, 1.5};  // corner 3 from point 3, corner 5 from point 2
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(nodi[k][0], attesi[k]) << k;
    // With equal moments and no twisting moment every direction is principal; the function then
    // has to return the fixed angle of 90 degrees.
    const MomentiPrincipali uguali = CalcolaMomentiPrincipali(2, 2, 0);
    EXPECT_EQ(uguali.Alfa, M_PI / 2);
    const MomentiPrincipali diversi = CalcolaMomentiPrincipali(3, 1, 0);
    EXPECT_EQ(diversi.M1, 3);
    EXPECT_EQ(diversi.Alfa, 0);
}

TEST(Smoothing, AveragesPerMaterialAndOverAnyNumberOfElements) {
    // Twelve triangles around node 1 (material 1) and one more of material 2.
    DatiVOMA d;
    d.NNodi = 40;
    d.NElementi = 13;
    d.NMateriali = 2;
    test::DimensionaProva(d);
    for (int e = 1; e <= 13; ++e) {
        d.ElNumNodi[e] = 6;
        d.ElMateriale[e] = e == 13 ? 2 : 1;
        // Node 1 is common to all thirteen triangles. The highest number used is 13 + 27 = 40,
        // which is why NNodi is 40.
        d.ElNodi[e] = {0, 1, e + 1, e + 14, e + 2, e + 27, e + 3};
    }
    ValoriNodaliElementi el, med;
    // Offsets are indexed by element from 1 and the loop writes e + 1, up to 14, so fifteen places
    // are needed. Thirteen elements of six nodes give the 78 values.
    el.Inizio.assign(15, 0);
    for (int e = 1; e <= 13; ++e) el.Inizio[e + 1] = el.Inizio[e] + 6;
    el.Valori.assign(78, ValoriNodo{});
    for (int e = 1; e <= 13; ++e) el.Valori[el.Inizio[e]] = {double(e), 0, 0, 0, 0};
    // The output starts as a copy, so it already has the offsets and the size of the input.
    med = el;
    MediaNodiGruppo(d, el, med);
    // The mean over material 1 is (1 + ... + 12) / 12 = 78 / 12 = 6.5. Including the element of
    // material 2 would give 91 / 13 = 7.
    for (int e = 1; e <= 12; ++e) EXPECT_EQ(med.Valori[med.Inizio[e]][0], 6.5) << e;
    EXPECT_EQ(med.Valori[med.Inizio[13]][0], 13.0);
}

TEST(FileRisultati, RecordSizesNamesAndOrder) {
    Analisi an;
    suite::test::ScriviFile(an.Nome("LAST.PBB"), LeggiFile(std::string(SUITE_TEST_DATA) + "/modello_programma.pbb"));
    CalcoloVOMA(an.r, an.ctx, an.ctx.CartellaProgetto, false);
    ASSERT_TRUE(an.ok) << an.messaggio;
    const auto sz = [&](const std::string& f) { return std::filesystem::file_size(an.Nome(f)); };
    // P counts integration points, two elements with four and one with three; N is the number of
    // nodes. The sizes below are bytes per record, in doubles of eight bytes: TE holds five values
    // per point, TP three, and TN five per node of each element.
    const std::uintmax_t P = 4 + 4 + 3, N = 16;
    EXPECT_EQ(sz("LAST.SAM"), 16 * P);
    for (const char* c : {"1", "2"}) {
        EXPECT_EQ(sz(std::string("LAST.SP") + c), 8 * 3 * N);
        EXPECT_EQ(sz(std::string("LAST.RZ") + c), 8 * 3 * N);
        EXPECT_EQ(sz(std::string("LAST.TE") + c), 40 * P);
        EXPECT_EQ(sz(std::string("LAST.TP") + c), 24 * P);
        EXPECT_EQ(sz(std::string("LAST.PT") + c), 8 * N);
        EXPECT_EQ(sz(std::string("LAST.TN") + c), 40 * (8 + 8 + 6));
    }
    // Nodes 1-3 are fixed; node 15 carries the imposed Wz of condition 2.
    const auto sp = an.File("LAST.SP", 2);
    EXPECT_EQ(sp[3 * 14], -0.25);
    EXPECT_EQ(sp[0], 0.0);

    Analisi senza;
    // Twelve conditions check that the number in the file name may have two digits.
    Maglia m = Piastra(2, 1, 12);
    for (int c = 1; c <= 12; ++c) test::CaricoUniforme(m.d, c, c);
    ASSERT_TRUE(senza.Calcola(m.d));
    EXPECT_TRUE(std::filesystem::exists(senza.Nome("LAST.SP12")));
    // This plate has no soil, and no LAST.PT file is expected for it, unlike the model above.
    EXPECT_FALSE(std::filesystem::exists(senza.Nome("LAST.PT1")));
    // Condition c has pressure c, so by linearity the displacement in condition 12 is twelve times
    // that in condition 1.
    EXPECT_NEAR(senza.File("LAST.SP", 12)[3 * (m.Nodo(2, 1) - 1)], 12 * senza.File("LAST.SP", 1)[3 * (m.Nodo(2, 1) - 1)],
                1e-12);
}

TEST(CalcoloVOMA, MissingAndMalformedModelFiles) {
    {
        Analisi an;
        CalcoloVOMA(an.r, an.ctx, an.ctx.CartellaProgetto, false);
        EXPECT_FALSE(an.ok);
        ASSERT_EQ(an.box.testi.size(), 1u);
        EXPECT_EQ(an.box.testi[0], "Impossibile aprire il file " + an.Nome("LAST.PBB"));
        EXPECT_EQ(an.memo.Righe.size(), 2u);
        EXPECT_EQ(an.memo.Righe.back().rfind("Calcolo interrotto", 0), 0u);
    }
    {
        Analisi an;
        // The first line is a valid-looking title, but the text breaks off after a few lines, with
        // a letter among the data.
        suite::test::ScriviFile(an.Nome("LAST.PBB"), "VOMA input file 4.0\r\nA\r\nB\r\n3\r\nx\r\n");
        CalcoloVOMA(an.r, an.ctx, an.ctx.CartellaProgetto, false);
        const std::string formato = "Errore di formato nel file " + an.Nome("LAST.PBB");
        // A format error is reported twice, first bare and then with the program and phase prefix,
        // while a missing file gives one message only.
        ASSERT_EQ(an.box.testi.size(), 2u);
        EXPECT_EQ(an.box.testi[0], formato);
        EXPECT_EQ(an.box.testi[1], "VOMA 6.0 - VQMPBP10: " + formato);
        EXPECT_EQ(an.box.icone[1], suite::IconaMessaggio::Errore);
    }
}

TEST(CalcoloVOMA, SuccessfulRunMemo) {
    Analisi an;
    Maglia m = Piastra(2, 2);
    test::CaricoUniforme(m.d, 1.0);
    ASSERT_TRUE(an.Calcola(m.d));
    EXPECT_TRUE(an.box.testi.empty());
    const std::vector<std::string> titoli = {
        "Lettura e trasformazione dati - 00:00:00", "Calcolo carichi di linea - 00:00:00",
        "Calcolo carichi di superficie - 00:00:00", "Calcolo carichi di volume - 00:00:00",
        "Moduli reazione terreno"};
    // The memo must begin with these lines in phase order. The model has neither line nor volume
    // loads, yet those phases still leave their line.
    for (std::size_t i = 0; i < titoli.size(); ++i) EXPECT_EQ(an.memo.Righe[i], titoli[i]);
    EXPECT_EQ(an.memo.Righe.back(), "Fine calcolo Piastra di prova - 00:00:00");
}

TEST(CalcoloVOMA, ModelAboveTheMemoryBudgetIsRefusedBeforeSizing) {
    Analisi an;
    Maglia m = Piastra(16, 16, 8);
    // The budget is in bytes; 1 << 20 is the 1 MB quoted in the message.
    an.ctx.BudgetMemoria = 1 << 20;
    ASSERT_FALSE(an.Calcola(m.d));
    // The amount required is left out of the comparison; only the text before and after it is
    // checked.
    EXPECT_EQ(an.messaggio.rfind("Memoria insufficiente: il modello richiede ", 0), 0u) << an.messaggio;
    EXPECT_NE(an.messaggio.find(" MB, il limite e' 1 MB.\r\nElaborazione impossibile."), std::string::npos);
    // Empty arrays show that the refusal comes before the stiffness and result storage is
    // allocated.
    EXPECT_TRUE(an.r.BlocchiRigidezza.empty());
    EXPECT_TRUE(an.r.SforziPunti.empty());
}

TEST(CalcoloVOMA, HeaderOnlyEndsAfterTheInputPhase) {
    Analisi an;
    Maglia m = Piastra(2, 2);
    ASSERT_TRUE(an.Scrivi(m.d));
    // The last argument ends the run after the header: the node count is known, but the
    // coordinates are not loaded and no result file appears.
    CalcoloVOMA(an.r, an.ctx, an.ctx.CartellaProgetto, true);
    EXPECT_TRUE(an.ok);
    EXPECT_EQ(an.r.NNodi, m.d.NNodi);
    EXPECT_TRUE(an.r.CoordX.empty());
    EXPECT_EQ(an.memo.Righe.size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(an.Nome("LAST.SAM")));
}

TEST(ReazioneTerreno, SoilWordIsComparedExactly) {
    // A lower-case letter, a trailing blank and an unknown letter must all be refused, so the word
    // is neither trimmed nor converted to upper case.
    for (const char* parola : {"w", "W ", "X"}) {
        Analisi an;
        Maglia m = Piastra(2, 1);
        test::CaricoUniforme(m.d, 1.0);
        m.d.ModelloTerreno.Parola = parola;
        ASSERT_FALSE(an.Calcola(m.d));
        EXPECT_EQ(an.box.testi.back(), "VOMA 6.0 - SOILREAC: Codice modello terreno non previsto") << parola;
    }
}

TEST(Smoothing, NineOrMismatchedPointRulesGiveZerosThatEnterTheAverages) {
    for (int regola : {13, 3}) {  // nine points; a triangle rule on a quadrilateral
        Analisi an;
        Maglia m = Piastra(2, 1);
        test::CaricoUniforme(m.d, 1.0);
        // Only element 1 gets the unusual rule; element 2 keeps its own, so its smoothed values
        // remain nonzero.
        m.d.ElRegola[1] = regola;
        ASSERT_TRUE(an.Calcola(m.d)) << an.messaggio;
        const auto tn = an.File("LAST.TN", 1);
        const auto& a = m.d.ElNodi[1];
        const auto& b = m.d.ElNodi[2];
        for (int k = 1; k <= 8; ++k) {
            // The search skips place 0, which is unused and holds no node.
            const bool condiviso = std::find(b.begin() + 1, b.end(), a[k]) != b.end();
            const double mx = tn[static_cast<std::size_t>(5 * (k - 1))];
            if (!condiviso) {
                EXPECT_EQ(mx, 0.0) << regola << " " << k;
                continue;
            }
            // A shared node holds one average, the zeros included, in both records.
            for (int j = 1; j <= 8; ++j) {
                if (b[j] == a[k]) {
                    // The records of element 2 follow the eight of element 1, five values each, so
                    // its local node j starts at 5 * (8 + j - 1).
                    EXPECT_EQ(tn[static_cast<std::size_t>(5 * (8 + j - 1))], mx);
                }
            }
        }
        // Local node 5 of element 2 must not be zero; otherwise a file full of zeros would pass
        // all the checks above.
        EXPECT_NE(tn[5 * 8 + 5 * 4], 0.0);
    }
}

}  // namespace
}  // namespace wolb
