// Random small projects within the data bounds (and the final model's 50
// conditions and 200 nodes) through the whole calculation: every run ends,
// a complete run has its sections and envelopes, and a second run of the
// same data gives the same results. Built with the sanitizers
// (scripts/sanitize.sh) it also checks every access of the run.
#include "modelli_helpers.h"

#include "foundation/Initiera.h"
#include "foundation/Unita.h"
#include "kolv/engine/ModelliFase.h"
#include "kolv/engine/Verifiche.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace kolv {
namespace {

// Writes a w by h rectangle centred on zero, clockwise from the bottom left. Vertices are numbered
// from 1 and slot 0 is left alone: w = 40, z0 = 0, h = 100 gives (-20, 0), (-20, 100), (20, 100),
// (20, 0). The ring is not closed here, and the caller sets the vertex count to 4 itself.
template <class Vertici>
void Rettangolo(Vertici& v, double w, double z0, double h) {
    v[1] = {-w / 2, z0};
    v[2] = {-w / 2, z0 + h};
    v[3] = {w / 2, z0 + h};
    v[4] = {w / 2, z0};
}

// All draws advance one generator, so the order of the calls decides the project. A draw added or
// removed shifts every value after it and turns each seed into a different project. The standard
// leaves the distributions' algorithms open, so a seed may give other values under another
// standard library.
class Casuale {
public:
    explicit Casuale(unsigned seme) : g_(seme) {}
    // Both ends are included; a must not exceed b.
    int Intero(int a, int b) { return std::uniform_int_distribution<int>(a, b)(g_); }
    double Reale(double a, double b) { return std::uniform_real_distribution<double>(a, b)(g_); }
    bool Vero(double p = 0.5) { return Reale(0, 1) < p; }

private:
    std::mt19937 g_;
};

// Builds the project from the beams outwards: the cast part, supports, tendons and sample points
// take their positions from the beams drawn before them. Arrays are filled from index 1.
std::unique_ptr<ProgrammaKOLV> ProgettoCasuale(Casuale& c) {
    auto programma = std::make_unique<ProgrammaKOLV>();
    ProgettoKOLV& p = programma->progetto;
    // Braced initialisers are evaluated left to right, so these draws have a fixed order.
    p.CalcestruzzoPref = {.ClassName = "", .UnitWeight = 0.0025, .Rck = c.Reale(2500, 8000), .Rckj = c.Reale(2000, 5000),
                          .E = c.Reale(2e5, 4e5), .Shrinkage = c.Reale(0, 0.0005), .Creep = c.Reale(0, 3),
                          .SafetyFactor = 1.5};
    p.CalcestruzzoGetto = {.ClassName = "", .UnitWeight = 0.0025, .Rck = c.Reale(2000, 6000), .E = c.Reale(2e5, 4e5),
                           .Shrinkage = c.Reale(0, 0.0005), .Creep = c.Reale(0, 3), .SafetyFactor = 1.5};
    p.AcciaioLento = {.Name = "B450C", .Fyk = 45000, .E = 2e7, .N = c.Vero() ? 15.0 : -1.0, .SafetyFactor = 1.15};
    p.NAcciaiPrec = c.Intero(1, 2);
    // Both slots are filled even when only one steel is in use, which keeps the number of draws
    // the same. The materials chosen further down stay within NAcciaiPrec.
    for (int a = 1; a <= 2; ++a) {
        p.AcciaioPrec[a].Fp1k = c.Reale(140000, 170000), p.AcciaioPrec[a].E = 1.95e7;
        p.AcciaioPrec[a].SafetyFactor = 1.15, p.AcciaioPrec[a].N = c.Vero() ? 6 : -1;
        p.AcciaioPrec[a].RelaxationClass = c.Intero(0, 3);
    }
    p.Normativa = c.Intero(0, 3);
    p.SpecificaRFI = c.Vero();
    for (bool& s : p.SituazioniAttive) s = c.Vero(0.7);
    p.ScelteStampa.Voci[19] = c.Vero(), p.ScelteStampa.Voci[20] = c.Vero();
    p.SollecitazioniCambioAppoggi = c.Vero();
    p.PassoPuntiCalcolo = c.Vero() ? c.Reale(50, 400) : 0;

    const int travi = c.Intero(0, 3);
    // Without beams the cast part is compulsory, so the project always has some concrete.
    const bool getto = travi == 0 || c.Vero(0.7);
    double x = 0;
    p.NPref = travi;
    for (int b = 1; b <= travi; ++b) {
        const double L = c.Reale(500, 2000), h = c.Reale(40, 120), w = c.Reale(20, 60);
        p.OrigineAssiPref[b].X = x;
        p.NTrattiPref[b] = 1;
        p.NVerticiPref[b] = 4;
        p.XTrattoPref[b][1] = {0, L};
        Rettangolo(p.VerticiPref[b][1], w, 0, h);
        p.XInizioPref[b] = x;
        p.LunghezzaPref[b] = L;
        auto& dati = p.MascheraTrefoliPref[b].DatiMaschera;
        // Fills entries 1, 2, 4 and 5, then 6, 7, 9 and 10. Entries 3 and 8 keep their initial
        // value, as the whole mask does in about a fifth of the beams.
        if (c.Vero(0.8))
            for (int s : {0, 5}) dati[s + 1] = w * h * 0.6, dati[s + 2] = w, dati[s + 4] = w / 4, dati[s + 5] = 2 * (w + h);
        const int livelli = c.Intero(1, 3);
        p.MascheraTrefoliPref[b].NLivelliMaschera = livelli;
        // Levels at 4, 8 and 12 stay inside the section, since h is at least 40.
        for (int k = 1; k <= livelli; ++k) p.MascheraTrefoliPref[b].YLivello[k] = 4.0 * k;
        p.NGruppiTrefoli[b] = c.Intero(0, 3);
        for (int g = 1; g <= p.NGruppiTrefoli[b]; ++g) {
            auto& gr = p.GruppoTrefoli[b][g];
            gr.Area = 1.39, gr.InitialStress = c.Reale(0, 15000), gr.Material = c.Intero(1, p.NAcciaiPrec);
            gr.StrandType = "T15";
            // Each group puts strands on a single level, one of those declared above.
            auto& l = p.LivelliTrefoli[b].Gruppi[g][c.Intero(1, livelli)];
            l.Strands = c.Intero(0, 8);
            // Drawn after Strands, which is its upper limit; with no strands it can only be 0.
            l.Sheathed = c.Intero(0, l.Strands);
            l.SheathLength = c.Reale(0, L / 3);
        }
        p.NCaviA[b] = c.Intero(0, 1);
        if (p.NCaviA[b] == 1) {
            auto& t = p.CavoA[b][1];
            t.Strands = c.Intero(1, 12), t.Area = 1.39, t.InitialStress = c.Reale(5000, 14000);
            t.Material = c.Intero(1, p.NAcciaiPrec), t.JackingEnd = c.Intero(1, 3);
            t.Path.N = 3;
            t.Path.Points[1] = {0, 0, h / 2};
            // h / 2 is at least 20, so the range from 5 is valid and the midspan point never rises
            // above the end points.
            t.Path.Points[2] = {L / 2, 0, c.Reale(5, h / 2)};
            t.Path.Points[3] = {L, 0, h / 2};
        }
        p.NBarreLongPref[b] = c.Intero(0, 3);
        for (int i = 1; i <= p.NBarreLongPref[b]; ++i) {
            auto& bar = p.BarraLongPref[b][i];
            bar.Count = c.Intero(1, 4), bar.Diameter = 16, bar.Z = c.Reale(3, h - 3);
            bar.StartRef = 1, bar.EndRef = 3, bar.StartDistance = c.Reale(0, 50), bar.EndDistance = -c.Reale(0, 50);
        }
        p.NZoneStaffePref[b] = c.Intero(0, 2);
        for (int z = 1; z <= p.NZoneStaffePref[b]; ++z) {
            auto& zs = p.ZonaStaffePref[b][z];
            zs.Legs = 2, zs.Diameter = 10, zs.Spacing = c.Reale(5, 40), zs.Roles = c.Intero(1, 3);
            zs.Symmetric = c.Vero(), zs.StartRef = 1, zs.EndRef = 2, zs.StartDistance = c.Reale(0, 100);
        }
        // The gap is added after the last beam too, so the total length can pass that beam's end
        // by up to 30.
        x += L + c.Reale(0, 30);
    }
    const double fine = travi >= 1 ? x : c.Reale(500, 3000);
    if (getto) {
        p.NGetti = 1;
        p.NTrattiGetto[1] = 1;
        p.NVerticiGetto[1] = 4;
        p.XTrattoGetto[1][1] = {0, fine};
        double quota = 0;
        // Vertex 2 is a top corner, so the cast part starts at the top of the tallest beam:
        // heights 60 and 90 give 90. With no beams it starts at 0.
        for (int b = 1; b <= travi; ++b) quota = std::max(quota, p.VerticiPref[b][1][2].Z);
        Rettangolo(p.VerticiGetto[1][1], c.Reale(50, 250), quota, c.Reale(10, 30));
        p.XInizioGetto[1] = 0;
        p.NBarreLongGetto = c.Intero(0, 2);
        for (int i = 1; i <= p.NBarreLongGetto; ++i) {
            auto& bar = p.BarraLongGetto[i];
            bar.Count = 4, bar.Diameter = 12, bar.Z = quota + 5, bar.StartRef = 1, bar.EndRef = 2;
        }
    }
    // Supports at the ends of the beams (or of the cast part alone).
    p.NAppoggi = 0;
    // The count goes up before it is compared, so only the first support gets the first flag.
    const auto appoggio = [&](double xa) {
        ++p.NAppoggi;
        p.XAppoggio[p.NAppoggi] = xa;
        p.VincoloAppoggio[p.NAppoggi] = {p.NAppoggi == 1, true, false};
    };
    if (travi == 0) {
        appoggio(0);
        appoggio(fine);
    } else {
        // One support near the start of each beam and one before the end: three beams give four
        // supports, hence the three spans the test expects.
        for (int b = 1; b <= travi; ++b) appoggio(p.XInizioPref[b] + 10);
        appoggio(fine - 10);
    }
    // These tendons take their height from the cast part's first vertex, so they need one to
    // exist.
    p.NCaviB = getto ? c.Intero(0, 2) : 0;
    for (int k = 1; k <= p.NCaviB; ++k) {
        p.CavoB[k].Strands = c.Intero(1, 12), p.CavoB[k].Area = 1.39, p.CavoB[k].InitialStress = c.Reale(5000, 14000);
        p.CavoB[k].Material = c.Intero(1, p.NAcciaiPrec);
        p.TracciatoCavoB[k].N = 2;
        const double z = p.VerticiGetto[1][1][1].Z + 5;
        // The two points are drawn in the first and last third, which keeps X increasing along the
        // tendon.
        p.TracciatoCavoB[k].Points[1] = {c.Reale(0, fine / 3), 0, z};
        p.TracciatoCavoB[k].Points[2] = {c.Reale(2 * fine / 3, fine), 0, z};
    }
    p.EstensioniModello[EstMinX] = 0;
    p.EstensioniModello[EstMaxX] = fine;
    // Covers the extremes drawn above: a 120 beam under a 30 cast part reaches 150, and a 250 wide
    // cast part reaches 125 on each side.
    p.EstensioniModello[EstMaxZ] = 150;
    p.EstensioniModello[EstMinY] = -150, p.EstensioniModello[EstMaxY] = 150;
    p.NPuntiCampione = c.Intero(0, 30);
    for (int k = 1; k <= p.NPuntiCampione; ++k)
        p.XPuntoCampione[k] = p.NPuntiCampione == 1 ? 0 : fine * (k - 1) / (p.NPuntiCampione - 1);
    p.NCombinazioni = c.Intero(0, 10);
    // Receives both counts before the first Imposta; keep this ahead of the loop.
    p.SollPuntoComb.Prevedi(p.NCombinazioni, p.NPuntiCampione);
    for (int k = 1; k <= p.NCombinazioni; ++k) {
        p.TipoCombinazione[k] = c.Intero(1, 8);
        p.SottocasoCombinazione[k] = c.Intero(1, 3);
        for (int s = 1; s <= p.NPuntiCampione; ++s)
            for (int q = 1; q <= 10; ++q) p.SollPuntoComb.Imposta(q, k, s, c.Reale(-1e6, 1e6));
    }
    return programma;
}

// A project that stops early is skipped, not failed; the final count keeps the test from passing
// with too few complete runs.
TEST(ProgettiCasuali, EveryRunEndsAndRepeatsItself) {
    suite::ConfigurazioneDefault();
    suite::ImpostaUnitaCorrenti();
    int complete = 0;
    for (unsigned seme = 1; seme <= 40; ++seme) {
        Casuale c(seme);
        const auto programma = ProgettoCasuale(c);
        CalcoloKOLV calcolo;
        std::vector<std::string> messaggi;
        calcolo.Telaio.Messaggi = [&](const std::string& m) { messaggi.push_back(m); };
        GeneraModelliFase(*programma, calcolo);
        if (!calcolo.ModelliGenerati) continue;
        EseguiVerifiche(*programma, calcolo);
        if (!calcolo.CalcoloCompleto) continue;
        ++complete;
        const RisultatiVerifiche& r = calcolo.Verifiche;
        EXPECT_GE(r.NPuntiFase2, 1) << seme;
        EXPECT_EQ(calcolo.Inviluppi.NCampateInviluppo, programma->progetto.NAppoggi - 1) << seme;
        // A copy is needed, because r refers to the results inside calcolo, which the second run
        // writes again.
        const RisultatiVerifiche prima = r;
        const auto primi = messaggi;
        messaggi.clear();
        // Reuses the same calcolo on purpose of the comparison: anything left over from the first
        // run that affected the second would show as a difference.
        GeneraModelliFase(*programma, calcolo);
        EseguiVerifiche(*programma, calcolo);
        EXPECT_EQ(messaggi, primi) << seme;
        EXPECT_TRUE(test::StessiRisultati(r.TensioniFase2, prima.TensioniFase2)) << seme;
        EXPECT_TRUE(test::StessiRisultati(r.TaglioTorsioneFase2, prima.TaglioTorsioneFase2)) << seme;
        EXPECT_TRUE(test::StessiRisultati(r.SpostamentiFase2, prima.SpostamentiFase2)) << seme;
        EXPECT_TRUE(test::StessiRisultati(r.InterfacciaGettiRis, prima.InterfacciaGettiRis)) << seme;
    }
    // Most random projects are sound enough to reach the end.
    EXPECT_GT(complete, 10);
}

}  // namespace
}  // namespace kolv
