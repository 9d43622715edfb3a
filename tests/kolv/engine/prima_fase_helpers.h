// A precast beam for the first-phase steps of the verification run: one
// rectangle on its ends, a straight strand group on request, the run and the
// look-up of a section's results.
#pragma once

#include "modelli_helpers.h"

#include "foundation/Testi.h"
#include "kolv/engine/Verifiche.h"

#include <cmath>

namespace kolv::test {

/// One 30 x 60 precast beam of 1000 on its ends, with the materials and
/// instant names the first-phase steps read.
class PrimaFaseTest : public ModelliFaseTest {
protected:
    void SetUp() override {
        ModelliFaseTest::SetUp();
        const char* const istanti[] = {"0927t=0 dopo taglio trefoli", "0928t=0 dopo applicaz. cavi postesi A",
                                       "0929t=0 in sollevamento", "0930in trasporto", "0931dopo getto in opera",
                                       "0932dopo iniezione cavi postesi B", "0933t=inf.",
                                       "0934dopo postensione + cambio vincoli"};
        for (int i = 1; i <= 8; ++i) programma.stato.NomiIstanti[i] = suite::TestoNumerato(istanti[i - 1]);
        p.NPuntiCampione = 2;
        p.XPuntoCampione[1] = 0;
        p.XPuntoCampione[2] = 1000;
        p.CalcestruzzoPref.Rck = 4000;
        p.CalcestruzzoPref.Rckj = 3000;
        p.CalcestruzzoPref.SafetyFactor = 1.5;
        p.AcciaioLento = {.Name = "B450C", .Fyk = 45000, .E = 2e7, .N = 15, .SafetyFactor = 1.15};
        for (int a = 1; a <= 2; ++a) {
            p.AcciaioPrec[a].Fp1k = 160000;
            p.AcciaioPrec[a].E = 1.95e7;
            p.AcciaioPrec[a].SafetyFactor = 1.15;
        }
        p.AcciaioPrec[1].N = 6;
        p.AcciaioPrec[2].N = 9;
        p.NAcciaiPrec = 2;  // the check refuses a group whose steel is not in the list
        p.CoeffCarichiFase1 = {1.0, 1.0};
        Segmento(1, 1, 0, 1000, 30, 60);
        Appoggio(0, true);
        Appoggio(1000, false);
    }
    /// One straight strand group of n strands of area 1 at ordinate y.
    void Trefoli(double y, int n, double sigma0, int acciaio = 1) {
        p.MascheraTrefoliPref[1].NLivelliMaschera = 1;
        p.MascheraTrefoliPref[1].YLivello[1] = y;
        p.NGruppiTrefoli[1] = 1;
        auto& g = p.GruppoTrefoli[1][1];
        g.Area = 1;
        g.InitialStress = sigma0;
        g.Material = acciaio;
        g.StrandType = "T15";
        p.LivelliTrefoli[1].Gruppi[1][1].Strands = n;
    }
    /// Four strands at 10 at 10000 with a quarter of a shrinkage of 0.0002
    /// before their cutting, run; the mid-span section.
    int TrefoliARitiroInMezzeria() {
        Trefoli(10, 4, 10000);
        p.CalcestruzzoPref.Shrinkage = -0.0002;
        p.CalcestruzzoPref.ShrinkageBeforeCutting = 25;
        Esegui();
        return S(500);
    }
    /// Four strands at 10 at 10000 and a 100 x 20 slab (Rck 3000) on the
    /// beam, both concretes reacting in tension, sample sections every 250;
    /// run. The second-phase section at x.
    int TraveConSoletta(double x) {
        Trefoli(10, 4, 10000);
        Getto(1, 0, 1000, 100, 20, 60);
        p.CalcestruzzoGetto.Rck = 3000;
        p.CalcestruzzoGetto.SafetyFactor = 1.5;
        p.ScelteStampa.Voci[19] = p.ScelteStampa.Voci[20] = true;
        p.PassoPuntiCalcolo = 250;
        Esegui();
        int q = 1;
        while (q < calcolo.Verifiche.NPuntiFase2 && calcolo.Verifiche.XPuntiFase2[q] != x) ++q;
        EXPECT_EQ(calcolo.Verifiche.XPuntiFase2[q], x);
        return q;
    }
    /// The increment plane of that beam with its slab under N and M, from the
    /// transformed section about y = 0: beam 30 x 60 from 0, slab nc x 100 x
    /// 20 from 60, strands np x 4 at 10. N acts on the final model's member
    /// axis, the centroid of the castings weighted by their moduli (not the
    /// unweighted one the stress routine takes M about); a positive M
    /// stretches the bottom fibres.
    static PianoTensioni IncrementoTraveSoletta(double N, double M, double nc, double np) {
        const double A1 = 1800, y1 = 30, I1 = 30 * 60.0 * 60 * 60 / 12;
        const double A2 = 2000, y2 = 70, I2 = 100 * 20.0 * 20 * 20 / 12;
        const double A = A1 + nc * A2 + np * 4, S = A1 * y1 + nc * A2 * y2 + np * 4 * 10;
        const double J = I1 + A1 * y1 * y1 + nc * (I2 + A2 * y2 * y2) + np * 4 * 100;
        const double yAsse = (A1 * y1 + nc * A2 * y2) / (A1 + nc * A2);
        const double Mk = -M + N * yAsse, det = A * J - S * S;
        return {(A * Mk - S * N) / det, (N * J - S * Mk) / det};
    }
    void Esegui() {
        Genera();
        ASSERT_TRUE(calcolo.ModelliGenerati) << (messaggi.empty() ? "" : messaggi.front());
        messaggi.clear();
        EseguiVerifiche(programma, calcolo);
        ASSERT_TRUE(calcolo.CalcoloCompleto);
    }
    /// The first-phase section at abscissa x.
    int S(double x) const {
        const auto& xs = calcolo.Verifiche.XPuntiFase1[1];
        for (int s = 1; s <= calcolo.Verifiche.NPuntiFase1[1]; ++s)
            if (std::abs(xs[s] - x) < 1e-9) return s;
        ADD_FAILURE() << "no section at " << x;
        return 1;
    }
    const RisultatiVerifiche& r = calcolo.Verifiche;
    const R6& Tens(int c, int s) const { return r.TensioniFase1[c][1][s]; }
    const R6& Acciaio(int c, int k, int s) const { return r.TensioniAcciaiFase1[c][1][k][s]; }
    const R4& Tcp(int k, int s) const { return calcolo.TensioniCaviPunti[1][k][s]; }
    PianoTensioni Piano(int s, int e) const { return {Tens(1, s)[e], Tens(2, s)[e]}; }
};

}  // namespace kolv::test
