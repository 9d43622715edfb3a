#include "kolv/results/EsportaDORVAN.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "dorvan/core/FileVerifica.h"
#include "dorvan/engines/TensioniDueGetti.h"
#include "dorvan/engines/TensioniSLE.h"
#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "foundation/Unita.h"
#include "kolv/engine/KOLVCalcolo.h"
#include "kolv/engine/MaterialiCalcolo.h"
#include "kolv/engine/ValoreInAscissa.h"
#include "tests/foundation/Supporto.h"
#include "tests/kolv/engine/prima_fase_helpers.h"

namespace kolv {
namespace {

using suite::RealeFile;

std::vector<std::string> Righe(const std::string& nome) {
    std::ifstream f(nome, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    std::vector<std::string> r;
    std::string t = s.str();
    std::size_t i = 0;
    while (i < t.size()) {
        const std::size_t j = t.find("\r\n", i);
        if (j == std::string::npos) {
            r.push_back(t.substr(i));
            break;
        }
        r.push_back(t.substr(i, j - i));
        i = j + 2;
    }
    return r;
}

std::string R2(double a, double b) { return RealeFile(a) + " " + RealeFile(b); }

TEST(LeggiMateriali, ParabolaRectangleAndElasticPlastic) {
    const std::array<double, 15> c = LeggeCalcestruzzo(5000);
    const double g = 0.83 * 0.85 * 5000;
    EXPECT_DOUBLE_EQ(g, 3527.5);
    EXPECT_DOUBLE_EQ(c[9], 3527500);
    EXPECT_DOUBLE_EQ(c[10], 881875000);
    EXPECT_EQ(c[6], -g);
    // sigma(-0.002) = g (1000 e + 250000 e^2) reaches -g at the end of the parabola.
    const double e = -0.002;
    EXPECT_NEAR(c[9] * e + c[10] * e * e, -g, 1e-9);
    const std::array<double, 18> a = LeggeAcciaio(45000);
    EXPECT_EQ(a[7], -45000);
    EXPECT_DOUBLE_EQ(a[14], 45000 / 20600000.0);
    EXPECT_EQ(a[16], 0.01);
}

TEST(LeggiMateriali, EurocodeModulusAndTensileStrength) {
    suite::test::AzzeraImpostazioni();
    // Rck 5000 N/cm2 = 50 MPa, fck = 0.83 Rck.
    const double fck = 0.83 * 50;
    const double ecm = 22000 * std::pow((fck + 8) / 10, 0.3);
    const double fctm = 0.3 * std::pow(fck, 2.0 / 3.0);
    EXPECT_NEAR(ecm, 35547, 0.5);
    EXPECT_NEAR(fctm, 3.596, 5e-4);
    EXPECT_NEAR(EcmEC2(5000), ecm * 100, 1e-6);    // N/cm2
    EXPECT_NEAR(FctmEC2(5000), fctm * 100, 1e-9);  // N/cm2, the current unit here
}

struct Esportazione : ::testing::Test {
    suite::test::CartellaTemporanea cartella;
    suite::test::MessaggiRegistrati messaggi;
    ProgrammaKOLV programma;
    RisultatiVerifiche ris;
    SezioneCorrente s;

    /// A 30 x 60 precast ring, two bars, one strand, one dimension line, one
    /// rare combination with its envelope and one ultimate one, in units
    /// scaled by k for lengths and q for stresses.
    void Prepara(double k, double q, double f) {
        suite::test::AzzeraImpostazioni();
        suite::ImpostazioniSuite& imp = suite::Impostazioni();
        imp.Unita[0].N = 1, imp.Unita[0].Nomi[1] = "m", imp.Unita[0].Fattori[1] = 0.01;
        imp.Unita[2].N = 1, imp.Unita[2].Nomi[1] = "kN", imp.Unita[2].Fattori[1] = 0.001;
        imp.NomiUnita[0] = k == 1 ? "cm" : "m";
        imp.NomiUnita[2] = f == 1 ? "N" : "kN";
        suite::ImpostaUnitaCorrenti();
        programma.impostazioni.OpzioniMiscellanea.DecimaliLunghezze = 2;
        ProgettoKOLV& p = programma.progetto;
        p.NPref = 1;
        p.SezioneArchivio[1].Tipo = 3;
        p.SezioneArchivio[1].Nome = "R30x60";
        p.SezioneArchivio[1].Parametri[1] = 30;
        p.Normativa = 2;
        p.CalcestruzzoPref = {"C40/50", 0, 5000 * q, 0, 3.6e6 * q, 0, 0, 0, 0, 0, 1.5};
        p.CalcestruzzoGetto.ClassName = "C30/37";
        p.CalcestruzzoGetto.Rck = 3700 * q;
        p.CalcestruzzoGetto.E = 3.2e6 * q;
        p.CalcestruzzoGetto.SafetyFactor = 1.5;
        p.AcciaioLento = {"B450C", 45000 * q, 2.06e7 * q, 15, 1.15};
        p.AcciaioPrec[1].Name = "Trefolo";
        p.AcciaioPrec[1].Fp1k = 167000 * q;
        p.AcciaioPrec[1].E = 1.95e7 * q;
        p.AcciaioPrec[1].N = -1;
        p.AcciaioPrec[1].SafetyFactor = 1.15;
        p.QuoteUtente[2].N = 1;
        p.QuoteUtente[2].Quote[1].Ends = {EstremoQuota{1, 0, 0, -2}, EstremoQuota{2, 0, 0, 3}};
        p.QuoteUtente[2].Quote[1].Mode = 1;
        p.QuoteUtente[2].Quote[1].Offset = 5 * k;
        p.NCombinazioni = 2;
        p.DescrCombinazione[1] = "Rara 1", p.TipoCombinazione[1] = 3, p.SottocasoCombinazione[1] = 3;
        p.CombAttivaTinf[1] = true;
        p.DescrCombinazione[2] = "SLU 1", p.TipoCombinazione[2] = 1, p.SottocasoCombinazione[2] = 3;

        s.TraveCorrente = 1;
        const double y[] = {-15, 15, 15, -15}, z[] = {0, 0, 60, 60};
        s.NVerticiSezione = 4;
        s.FineContornoTrave = 5;
        for (int i = 1; i <= 4; ++i) {
            PoniInLista(s.YSezione, i, y[i - 1] * k);
            PoniInLista(s.ZSezione, i, z[i - 1] * k);
        }
        s.ZMinSezione1 = 0, s.ZMaxSezione1 = 60 * k;
        s.AggiungiBarra(-10 * k, 5 * k, 3.14 * k * k, 1);
        s.AggiungiBarra(10 * k, 5 * k, 3.14 * k * k, 1);
        s.NTrefoliSezione = 1;
        PoniInLista(s.YTrefolo, 1, 0.0);
        PoniInLista(s.ZTrefolo, 1, 10 * k);
        PoniInLista(s.AreaTrefolo, 1, 1.39 * k * k);
        PoniInLista(s.QuotaVisibile, 1, 1);

        // The precast concrete's stress law after the change of restraints at
        // both samples (curvature in record 1, constant in record 3); the
        // later stages and the minimum branch's copies hold other values.
        ris.NPuntiFase2 = 2;
        ris.XPuntiFase2 = {0, 0, 1000 * k};
        for (int a = 1; a <= 8; ++a) ris.TensioniFase2[static_cast<std::size_t>(a)].assign(3, R5{});
        for (int j = 1; j <= 2; ++j) {
            auto piano = [&](int a) -> R5& { return ris.TensioniFase2[static_cast<std::size_t>(a)][static_cast<std::size_t>(j)]; };
            piano(1) = {0.5 * q / k, 0.7 * q / k, 0.9 * q / k, 0, 0};
            piano(2) = {0.6 * q / k, 0.8 * q / k, 0, 0, 0};
            piano(3) = {-100 * q, -300 * q, -400 * q, 0, 0};
            piano(4) = {-200 * q, -500 * q, 0, 0, 0};
        }
    }
    bool Esporta(int c) {
        return EsportaSezioneDORVAN({programma, ris, s, 4}, FileSezioneDORVAN, "Viadotto - t=inf.", c,
                                    500 * (suite::Impostazioni().NomiUnita[0] == "m" ? 0.01 : 1));
    }
};

TEST_F(Esportazione, GoldenFileOfTheRing) {
    Prepara(1, 1, 1);
    ASSERT_TRUE(Esporta(6));
    EXPECT_TRUE(suite::Condivisi().EsitoOK);
    std::vector<std::string> e{"vuxdqy0814", "Viadotto - t=inf.", "Sezione X=500.00 cm", "4",
                               R2(-15, 0), R2(15, 0), R2(15, 60), R2(-15, 60), "3", "R30x60"};
    std::string parametri = RealeFile(30) + " ";
    for (int i = 2; i <= 12; ++i) parametri += RealeFile(0) + " ";
    e.push_back(parametri);
    e.push_back("0");
    e.push_back("2");
    e.push_back(RealeFile(-10) + " " + RealeFile(5) + " " + RealeFile(3.14) + " 0.0  0");
    e.push_back(RealeFile(10) + " " + RealeFile(5) + " " + RealeFile(3.14) + " 0.0  0");
    e.push_back("1");
    e.push_back(RealeFile(0) + " " + RealeFile(10) + " " + RealeFile(1.39) + " 0.0  0");
    e.push_back("1");
    e.push_back("2 1 3 4 1 " + RealeFile(5));
    // Material 1: the precast concrete, reacting in tension only where asked.
    const double R = 5000, Ecm = EcmEC2(5000), fctm = FctmEC2(5000);
    e.push_back("C40/50");
    e.push_back(RealeFile(R) + " " + RealeFile(0.498 * R) + " " + RealeFile(0.3735 * R) + " " + RealeFile(Ecm) + " " +
                RealeFile(fctm) + " " + RealeFile(1.5));
    e.push_back("FALSE");
    e.push_back(RealeFile(0) + " " + RealeFile(-100) + " " + RealeFile(60) + " " + RealeFile(0.5 * 60 - 100));
    e.push_back("14");
    const double g = 0.83 * 0.85 * R;
    for (double v : {3.0, 1.0, 3.0, 1.0, -0.0035, -g, -0.002, 0.0, 1000 * g, 250000 * g, 0.0, 0.0, 1.0, g})
        e.push_back(RealeFile(v));
    e.push_back("-0.0035  1.0");
    // Material 2: the cast concrete, here with no ring and no stresses.
    const double R2c = 3700;
    e.push_back("C30/37");
    e.push_back(RealeFile(R2c) + " " + RealeFile(0.498 * R2c) + " " + RealeFile(0.3735 * R2c) + " " +
                RealeFile(EcmEC2(3700)) + " " + RealeFile(FctmEC2(3700)) + " " + RealeFile(3.2e6 / 3.6e6) + " " +
                RealeFile(1.5));
    // The cast concrete's option "reacting in tension where prestressed".
    e.push_back("");
    ASSERT_GE(static_cast<int>(Righe(FileSezioneDORVAN).size()), static_cast<int>(e.size()));
    const std::vector<std::string> r = Righe(FileSezioneDORVAN);
    for (std::size_t i = 0; i + 1 < e.size(); ++i) EXPECT_EQ(r[i], e[i]) << "line " << i + 1;
    EXPECT_EQ(r[e.size() - 1], programma.progetto.ScelteStampa.Voci[19] ? "TRUE" : "FALSE");
    // General data, then the switches: no second section, bars B present.
    const auto generali = std::find(r.begin(), r.end(), "0.03  0.02");
    ASSERT_NE(generali, r.end());
    EXPECT_EQ(*(generali - 3), "2");  // the design code
    EXPECT_EQ(*(generali + 5), "True");
    EXPECT_EQ(*(generali + 6), "False");
    EXPECT_EQ(*(generali + 7), "True");
    // Further on: the switches, the actions and their label groups.
    const auto da = [&](const std::string& t) {
        for (std::size_t i = 0; i < r.size(); ++i)
            if (r[i] == t) return static_cast<int>(i);
        return -1;
    };
    const int rara = da("Rara 1 max");
    ASSERT_GT(rara, 0);
    EXPECT_EQ(r[static_cast<std::size_t>(rara - 1)], "2");  // counted twice
    const std::string cinque = RealeFile(0) + "  0  0  " + RealeFile(0) + "  0  ";
    EXPECT_EQ(r[static_cast<std::size_t>(rara + 1)], cinque);
    EXPECT_EQ(r[static_cast<std::size_t>(rara + 2)], "Rara 1 min");
    EXPECT_EQ(r[static_cast<std::size_t>(rara + 4)], "0");  // no frequent
    EXPECT_EQ(r[static_cast<std::size_t>(rara + 5)], "0");  // no quasi-permanent
    EXPECT_EQ(r[static_cast<std::size_t>(rara + 6)], "1");
    EXPECT_EQ(r[static_cast<std::size_t>(rara + 7)], "SLU 1");
    EXPECT_EQ(r[static_cast<std::size_t>(rara + 8)], cinque + RealeFile(0));  // six values
    const int etichette = da("Etichette ------------------------------------------");
    ASSERT_GT(etichette, 0);
    // Three bar labels of six lines, "0" free labels, then 9 x 2 + 6 x 1 groups.
    EXPECT_EQ(r[static_cast<std::size_t>(etichette + 3 * 6 + 1)], "0");
    const std::size_t fineGruppi = static_cast<std::size_t>(etichette + 3 * 6 + 1 + 24 * 6);
    EXPECT_EQ(r[fineGruppi], "0  0");
    EXPECT_EQ(r[fineGruppi + 1], "0.2");
    EXPECT_EQ(r.back(), "True");
    EXPECT_EQ(r[r.size() - 8], "cm");
    // pi/2 and pi/4 of the procedures.
    EXPECT_NE(da(RealeFile(std::numbers::pi / 2)), -1);
    // The section-check program's reader takes the whole file.
    dorvan::DatiVerifica letta;
    EXPECT_TRUE(dorvan::LeggiFileVerifica(letta, FileSezioneDORVAN));
}

TEST_F(Esportazione, SameSectionInMetresAndKilonewtonsWritesTheSameFile) {
    Prepara(1, 1, 1);
    ASSERT_TRUE(Esporta(6));
    const std::vector<std::string> base = Righe(FileSezioneDORVAN);
    // 1 m = 100 cm, 1 kN = 1000 N: stresses x 1000 / 10000.
    programma = {};
    ris = {};
    s = {};
    Prepara(0.01, 10, 0.001);
    const auto fattori = suite::Impostazioni().FattoriUnita;
    ASSERT_TRUE(Esporta(6));
    EXPECT_EQ(suite::Impostazioni().FattoriUnita, fattori);
    const std::vector<std::string> metri = Righe(FileSezioneDORVAN);
    ASSERT_EQ(metri.size(), base.size());
    int diverse = 0;
    for (std::size_t i = 0; i < base.size(); ++i) {
        if (metri[i] == base[i]) continue;
        ++diverse;
        const bool unita = i == 2 || i >= base.size() - 8;
        EXPECT_TRUE(unita) << "line " << i + 1 << ": " << metri[i] << " / " << base[i];
    }
    EXPECT_EQ(diverse, 3);  // the description, the length and the force unit
}

TEST_F(Esportazione, WithoutActionsAndWithTheAxialForceOff) {
    Prepara(1, 1, 1);
    ASSERT_TRUE(Esporta(-1));
    const std::vector<std::string> r = Righe(FileSezioneDORVAN);
    const auto pos = [&](const std::string& t) {
        for (std::size_t i = 0; i < r.size(); ++i)
            if (r[i] == t) return static_cast<int>(i);
        return -1;
    };
    // Four action groups of "0" right after the procedures' last "False".
    const int viste = pos("FALSE") >= 0 ? pos("Etichette ------------------------------------------") : -1;
    ASSERT_GT(viste, 0);
    EXPECT_EQ(pos("Rara 1 max"), -1);
    // Labels: three bar entries and no combination groups.
    EXPECT_EQ(r[static_cast<std::size_t>(viste + 3 * 6 + 1)], "0");
    EXPECT_EQ(r[static_cast<std::size_t>(viste + 3 * 6 + 2)], "0.2");
}

// The calculation's section holds its strands as items by group and level
// (a sheathed level with less area, a fully sheathed one with none): made
// the section's strands they are what the file lists as bars B, at Y = 0,
// with the tendons after them.
TEST_F(Esportazione, TheCalculationsStrandItemsAreTheBarsB) {
    Prepara(1, 1, 1);
    s.NTrefoliSezione = 0;
    const double z[] = {5, 10, 15}, a[] = {4 * 0.93, 2 * 0.93, 0};
    const int g[] = {1, 1, 2};
    for (int i = 1; i <= 3; ++i) {
        PoniInLista(s.ZLivelloTrefoli, i, z[i - 1]);
        PoniInLista(s.AreaLivelloTrefoli, i, a[i - 1]);
        PoniInLista(s.GruppoLivelloTrefoli, i, g[i - 1]);
    }
    s.NLivelliTrefoliSezione = 3;
    s.AggiungiCavo(-1, 3, 20, 7, 1.39, 6);
    TrefoliDaLivelli(s);
    ASSERT_EQ(s.NTrefoliSezione, 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(s.YTrefolo[std::size_t(i)], 0);
        EXPECT_EQ(s.GruppoTrefolo[std::size_t(i)], g[i - 1]);
    }
    ASSERT_TRUE(Esporta(6));
    const std::vector<std::string> r = Righe(FileSezioneDORVAN);
    std::size_t b = 0;
    while (b < r.size() && r[b] != R2(10, 5) + " " + RealeFile(3.14) + " 0.0  0") ++b;
    ASSERT_LT(b + 6, r.size());
    EXPECT_EQ(r[b + 1], "4");  // three strand items and the tendon
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(r[b + 1 + std::size_t(i)], R2(0, z[i - 1]) + " " + RealeFile(a[i - 1]) + " 0.0  0");
    EXPECT_EQ(r[b + 5], R2(3, 20) + " " + RealeFile(7 * 1.39) + " 0.0  0");
}

TEST_F(Esportazione, AFailedWriteBeepsAndReports) {
    Prepara(1, 1, 1);
    EXPECT_FALSE(EsportaSezioneDORVAN({programma, ris, s, 4}, "cartella-assente/DORVAN.GU_", "t", -1, 0));
    EXPECT_FALSE(suite::Condivisi().EsitoOK);
    EXPECT_EQ(messaggi.bip, 1);
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "KOLV - Impossibile scrivere il file cartella-assente/DORVAN.GU_");
}

}  // namespace
}  // namespace kolv

namespace kolv::test {
namespace {

/// The line of stresses a concrete's block of the file carries (its name,
/// its values, its tension flag, then z1 s1 z2 s2).
std::array<double, 4> LineaTensioni(const std::string& file, const std::string& calcestruzzo) {
    std::ifstream f(file, std::ios::binary);
    std::string riga;
    while (std::getline(f, riga))
        if (riga == calcestruzzo + "\r") break;
    std::getline(f, riga);
    std::getline(f, riga);
    std::getline(f, riga);
    std::istringstream in(riga);
    std::array<double, 4> v{};
    for (double& x : v) in >> x;
    EXPECT_FALSE(in.fail()) << riga;
    return v;
}

// A 30 x 60 girder with four strands at 10 and a 100 x 20 slab on it, both
// concretes reacting in tension: at a second-phase instant the file hands
// over the planes locked in after the change of restraints. The beam's is its
// first-phase end plane plus the increment of the composite section under the
// restraint-change forces, the slab's that increment in the slab concrete's
// own stress (nc times the plane), as the check adds its actions to them.
using EsportazioneSecondaFase = PrimaFaseTest;

TEST_F(EsportazioneSecondaFase, TheStagePlanesAfterTheRestraintChange) {
    p.CalcestruzzoPref.ClassName = "C40/50";
    p.CalcestruzzoGetto.ClassName = "C30/37";
    const double x = 750;
    const int q = TraveConSoletta(x);
    // The forces the change of restraints leaves at the section.
    const double N = -50000, M = 2e6;
    calcolo.Verifiche.SollecitazioniFase2[18][q] = N;
    calcolo.Verifiche.SollecitazioniFase2[17][q] = M;
    messaggi.clear();
    StatoDopoPostTensione(programma, calcolo, q);
    for (const auto& m : messaggi) ADD_FAILURE() << m;

    // The first phase's end plane at x, between the first-phase sections
    // about it.
    const auto& x1 = r.XPuntiFase1[1];
    int k = 2;
    while (k < r.NPuntiFase1[1] && x1[k] < x) ++k;
    const double t = (x - x1[k - 1]) / (x1[k] - x1[k - 1]);
    const auto fine = [&](int c) { return Tens(c, k - 1)[5] + t * (Tens(c, k)[5] - Tens(c, k - 1)[5]); };
    const double kappa1 = fine(1), sigma1 = fine(2);
    ASSERT_TRUE(Convergente(kappa1));
    // The increment of the composite section.
    const double nc = 150000.0 / 300000.0;
    ASSERT_GT(calcolo.Np1, 0);
    const auto [kappaI, sigmaI] = IncrementoTraveSoletta(N, M, nc, calcolo.Np1);
    const auto trave = [&](double y) { return sigma1 + sigmaI + (kappa1 + kappaI) * y; };
    const auto soletta = [&](double y) { return nc * (sigmaI + kappaI * y); };

    SezioneCorrente sez;
    SezioneInAscissa(p, 7, x, sez, calcolo.LengthFactor());
    ASSERT_EQ(sez.TraveCorrente, 1);
    ASSERT_DOUBLE_EQ(sez.ZMaxSezione2, 80);
    suite::test::CartellaTemporanea cartella;
    // Every second-phase instant of the stress diagrams: the restraint change, t = infinity.
    for (const int c : {5, 6}) {
        SCOPED_TRACE(c);
        ASSERT_TRUE(EsportaSezioneDORVAN({programma, r, sez, 4}, FileSezioneDORVAN, "Trave", c, x));
        const std::array<double, 4> t1 = LineaTensioni(FileSezioneDORVAN, "C40/50");
        EXPECT_EQ(t1[0], 0);
        EXPECT_EQ(t1[2], 60);
        EXPECT_NEAR(t1[1], trave(0), 1e-6 * std::abs(trave(0)));
        EXPECT_NEAR(t1[3], trave(60), 1e-6 * std::abs(trave(60)));
        const std::array<double, 4> t2 = LineaTensioni(FileSezioneDORVAN, "C30/37");
        EXPECT_EQ(t2[0], 60);
        EXPECT_EQ(t2[2], 80);
        EXPECT_NEAR(t2[1], soletta(60), 1e-6 * std::abs(soletta(60)));
        EXPECT_NEAR(t2[3], soletta(80), 1e-6 * std::abs(soletta(80)));
        // The slab's fibre stresses kolv shows at that stage.
        EXPECT_NEAR(t2[1], r.TensioniFase2[15][q][0], 1e-9 * std::abs(t2[1]));
        EXPECT_NEAR(t2[3], r.TensioniFase2[13][q][0], 1e-9 * std::abs(t2[3]));
    }
}


/// What dorvan makes of the file: its check as read, and the service
/// stresses its engines give, as its "calcola" runs them.
struct VerificaDorvan {
    dorvan::DatiVerifica v;
    dorvan::RisultatiTensioniSLE r;

    explicit VerificaDorvan(const std::string& file) {
        EXPECT_TRUE(dorvan::LeggiFileVerifica(v, file));
        const dorvan::IngressiSLE in = dorvan::IngressiDaVerifica(v);
        suite::Condivisi().EsitoOK = true;
        dorvan::CalcolaTensioniSLE(in, v, r, 0, 0);
        if (v.NCombSLE() == 0) return;
        if (v.ProceduraSLE == 2)
            dorvan::CalcolaTensioniDueGetti(in, v, r);
        else
            dorvan::CalcolaTensioniSLE(in, v, r, 1, v.NCombSLE());
        EXPECT_TRUE(suite::Condivisi().EsitoOK) << suite::Condivisi().MessaggioCalcolo;
    }
    /// The stress of combination k at the vertex of section 1 (2) at height y.
    double Sezione1(int k, double y) const { return Vertice(k, y, v.NVerticiSez1, v.YVerticiSez1, r.TensioniVertici1); }
    double Sezione2(int k, double y) const { return Vertice(k, y, v.NVerticiSez2, v.YVerticiSez2, r.TensioniVertici2); }

private:
    template <class Y>
    static double Vertice(int k, double y, int n, const Y& ys, const std::vector<std::vector<double>>& t) {
        for (int i = 1; i <= n; ++i)
            if (ys[static_cast<std::size_t>(i)] == y) return t.at(static_cast<std::size_t>(k)).at(static_cast<std::size_t>(i));
        ADD_FAILURE() << "no vertex at " << y;
        return 0;
    }
};

// The 30 x 60 girder with four strands and its 100 x 20 slab, a rare and an
// ultimate combination of the second phase (a moment M along the whole
// beam), exported at mid-span from the stress diagram as the results window
// does, and checked by dorvan's own engines on the file. At a first-phase
// instant the file's stress law is the whole state of the instant, its loads
// included: dorvan's rare check must show the stresses kolv stores there.
// At t = inf the law is the state at the start of the second phase, on
// which the rare combination's M acts on the composite section.
class EsportazioneVerificata : public PrimaFaseTest {
protected:
    static constexpr double X = 500, M = 3e6;

    int Prepara(bool sollevamento = false) {
        p.CalcestruzzoPref.ClassName = "C40/50";
        p.CalcestruzzoGetto.ClassName = "C30/37";
        p.NCombinazioni = 2;
        p.DescrCombinazione[1] = "Rara", p.TipoCombinazione[1] = 3, p.SottocasoCombinazione[1] = 3;
        p.DescrCombinazione[2] = "SLU", p.TipoCombinazione[2] = 1, p.SottocasoCombinazione[2] = 3;
        p.SituazioniAttive[0] = p.SituazioniAttive[3] = true;
        // A user sample at mid-span makes it a second-phase section too.
        p.NPuntiCampione = 3;
        p.XPuntoCampione[2] = X;
        p.XPuntoCampione[3] = 1000;
        p.SollPuntoComb.Prevedi(2, p.NPuntiCampione);
        for (int c = 1; c <= 2; ++c)
            for (int k = 1; k <= p.NPuntiCampione; ++k)
                for (int s = 0; s <= 1; ++s) p.SollPuntoComb.Imposta(1 + 5 * s, c, k, c == 1 ? M : 1.5 * M);
        if (sollevamento) {
            p.SchemaSollevamento.Check[1] = true;
            p.SchemaSollevamento.LeftOverhang[1] = p.SchemaSollevamento.RightOverhang[1] = 200;
            p.SchemaSollevamento.DynamicIncrement = 0.15;
        }
        return TraveConSoletta(X);
    }
    /// The export from the stress diagram (kind 4) at time code c.
    void Esporta(int c) {
        SezioneCorrente sez;
        SezioneInAscissa(p, IstanteTempo(4, c), X, sez, calcolo.LengthFactor());
        TrefoliDaLivelli(sez);
        ASSERT_TRUE(EsportaSezioneDORVAN({programma, r, sez, 4}, FileSezioneDORVAN, "Trave", c, X));
    }
    suite::test::CartellaTemporanea cartella;
};

TEST_F(EsportazioneVerificata, AtAFirstPhaseInstantDorvanShowsKolvsStresses) {
    Prepara();
    const int s = S(X);
    for (const int c : {0, 4}) {
        SCOPED_TRACE(c == 0 ? "strand cutting" : "after the cast");
        Esporta(c);
        const VerificaDorvan d(FileSezioneDORVAN);
        // The rare group as before, its actions in the law.
        ASSERT_EQ(d.v.NCombRare, 1);
        EXPECT_EQ(d.v.CombRare[1].Nome, "Rara");
        EXPECT_EQ(d.v.CombRare[1].Mx, 0);
        EXPECT_EQ(d.v.CombRare[1].N, 0);
        const double sotto = Tens(7, s)[static_cast<std::size_t>(c)], sopra = Tens(5, s)[static_cast<std::size_t>(c)];
        ASSERT_LT(sotto, 0);
        EXPECT_NEAR(d.Sezione1(1, 0), sotto, 1e-9 * std::abs(sotto)) << "bottom";
        EXPECT_NEAR(d.Sezione1(1, 60), sopra, 1e-9 * std::abs(sotto)) << "top";
        // The ultimate group keeps the instant's factored first-phase moment.
        ASSERT_EQ(d.v.NCombSLU, 1);
        bool trovato = false;
        double mMax = 0, mMin = 0;
        ValoreInAscissa(p, r, QMomento, c, 1, X, trovato, mMax, mMin);
        ASSERT_TRUE(trovato);
        ASSERT_GT(mMax, 0);
        EXPECT_NEAR(d.v.CombSLU[1].Mx, -mMax, 1e-9 * mMax);
    }
}

TEST_F(EsportazioneVerificata, AtTInfinityTheRareMomentActsOnTheCompositeSection) {
    const int q = Prepara();
    Esporta(6);
    const VerificaDorvan d(FileSezioneDORVAN);
    ASSERT_EQ(d.v.NCombRare, 1);
    EXPECT_NEAR(d.v.CombRare[1].Mx, -M, 1e-9 * M);
    // Entry 1 of the second-phase planes: the beam's, and the slab's in the
    // beam concrete's stress.
    const auto piano = [&](int a) { return r.TensioniFase2[static_cast<std::size_t>(a)][static_cast<std::size_t>(q)][0]; };
    const double nc = 150000.0 / 300000.0;
    const auto [kappaI, sigmaI] = IncrementoTraveSoletta(0, M, nc, calcolo.Np1);
    const auto trave = [&](double y) { return piano(1) * y + piano(3) + kappaI * y + sigmaI; };
    const auto soletta = [&](double y) { return nc * (piano(5) * y + piano(7) + kappaI * y + sigmaI); };
    ASSERT_GT(trave(0), piano(3)) << "M stretches the bottom";
    EXPECT_NEAR(d.Sezione1(1, 0), trave(0), 1e-6 * std::abs(trave(0))) << "bottom";
    EXPECT_NEAR(d.Sezione1(1, 60), trave(60), 1e-6 * std::abs(trave(0))) << "beam top";
    EXPECT_NEAR(d.Sezione2(1, 80), soletta(80), 1e-6 * std::abs(trave(0))) << "slab top";
}

TEST_F(EsportazioneVerificata, AtLiftingOnlyTheUltimateGroupIsHandedOver) {
    // kolv keeps no stress law of the lifting instant (it has two, one for
    // either dynamic case) and dorvan would show the lifting moment on a
    // section without its prestress: the service groups stay out, the
    // ultimate group carries the lifting moment, (1 + phi) times the self
    // weight's on the lifting supports.
    Prepara(true);
    Esporta(2);
    const VerificaDorvan d(FileSezioneDORVAN);
    EXPECT_EQ(d.v.NCombSLE(), 0);
    EXPECT_EQ(d.v.MaterialeSez1.PresollSigma1, 0);
    EXPECT_EQ(d.v.MaterialeSez1.PresollSigma2, 0);
    ASSERT_EQ(d.v.NCombSLU, 1);
    const double q = 0.0025 * 30 * 60, a = 200, L = 1000;
    const double Mg = q * (L - 2 * a) * (L - 2 * a) / 8 - q * a * a / 2;
    EXPECT_NEAR(d.v.CombSLU[1].Mx, -1.15 * Mg, 1e-9 * Mg);
}

}  // namespace
}  // namespace kolv::test
