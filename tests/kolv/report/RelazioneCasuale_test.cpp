// Random small projects within the data bounds run every chapter writer of the
// report, in both flavours: nothing may crash or read beyond the data (run
// under the sanitizers by scripts/sanitize.sh). A writer may refuse data it
// cannot read only by throwing, which ends the report with its message.
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

#include "kolv/engine/KOLVCalcolo.h"
#include "kolv/results/ControllaAppoggi.h"
#include "report_helpers.h"
#include "tests/support/RegistroMessaggi.h"

namespace kolv {
namespace {

class Caso {
public:
    explicit Caso(unsigned seme) : g_(seme) {}
    int I(int a, int b) { return std::uniform_int_distribution<int>(a, b)(g_); }
    double R(double a, double b) { return std::uniform_real_distribution<double>(a, b)(g_); }
    bool B() { return I(0, 1) == 1; }

private:
    std::mt19937 g_;
};

void ProgettoCasuale(Caso& c, ProgrammaKOLV& programma, CalcoloKOLV& calcolo) {
    ProgettoKOLV& p = programma.progetto;
    p.NAcciaiPrec = c.I(0, MaxAcciaiPrec);
    for (int s = 0; s <= MaxAcciaiPrec; ++s) {
        p.AcciaioPrec[s].Name = c.B() ? "Y{1860}\\" : "";
        p.AcciaioPrec[s].Fp1k = c.B() ? c.R(100000, 170000) : 0;
        p.AcciaioPrec[s].E = c.R(0, 2e7);
        p.AcciaioPrec[s].RelaxationClass = c.I(0, 4);
    }
    p.CalcestruzzoPref.Shrinkage = c.R(-0.001, 0.001);
    p.NPref = c.I(0, 3);
    double x = 0;
    for (int b = 1; b <= p.NPref; ++b) {
        p.NomePref[b] = c.B() ? "Trave àè{}" : "";
        const int nt = c.I(1, 3);
        p.NTrattiPref[b] = nt;
        p.NVerticiPref[b] = 4;
        double a = 0;
        for (int s = 1; s <= nt; ++s) {
            const double e = a + c.R(10, 800), w = c.R(5, 60), h = c.R(5, 120);
            p.XTrattoPref[b][s] = {a, e};
            const PointYZ v[] = {{-w / 2, 0}, {-w / 2, h}, {w / 2, h}, {w / 2, 0}};
            for (int i = 0; i < 4; ++i) p.VerticiPref[b][s][i + 1] = v[i];
            a = e;
        }
        p.OrigineAssiPref[b].X = x;
        x += a + c.R(0, 50);
        MascheraTrefoli& m = p.MascheraTrefoliPref[b];
        m.NLivelliMaschera = c.I(0, 4);
        for (int l = 1; l <= m.NLivelliMaschera; ++l) m.YLivello[l] = c.R(0, 100);
        p.NGruppiTrefoli[b] = c.I(0, 3);
        for (int k = 1; k <= p.NGruppiTrefoli[b]; ++k) {
            GruppoTrefoliProgetto& gr = p.GruppoTrefoli[b][k];
            gr.Straight = c.I(0, 3) > 0;
            gr.Area = c.R(0, 2);
            gr.Material = c.I(0, MaxAcciaiPrec);
            gr.InitialStress = c.R(-1000, 150000);
            gr.Description = c.B() ? "gruppo {x}" : "";
            p.GuaineTrefoli[b][k].Deviated = c.I(0, 12);
            for (int l = 1; l <= m.NLivelliMaschera; ++l) {
                LivelloGruppoTrefoli& lv = p.LivelliTrefoli[b].Gruppi[k][l];
                lv.Strands = c.I(0, 6);
                lv.Sheathed = c.I(0, 2);
                lv.SheathLength = c.R(0, 200);
                lv.LeftSheathDistance = c.R(0, 30);
            }
        }
        p.NBarreLongPref[b] = c.I(0, 4);
        for (int k = 1; k <= p.NBarreLongPref[b]; ++k) {
            BarraLongitudinale& br = p.BarraLongPref[b][k];
            br.Count = c.I(1, 8);
            br.Diameter = c.R(0, 30);
            br.StartRef = c.I(0, 4);
            br.EndRef = c.I(0, 4);
            br.StartDistance = c.R(-50, 300);
            br.EndDistance = c.R(-50, 300);
            br.Y = c.R(-20, 20);
            br.Z = c.R(0, 100);
            br.Symmetric = c.B();
        }
        p.NZoneStaffePref[b] = c.I(0, 3);
        for (int z = 1; z <= p.NZoneStaffePref[b]; ++z) {
            ZonaStaffe& zs = p.ZonaStaffePref[b][z];
            zs.StartRef = c.I(0, 4);
            zs.EndRef = c.I(0, 4);
            zs.Roles = c.I(0, 5);
            zs.Symmetric = c.B();
            zs.Spacing = c.R(0, 30);
        }
        p.NCaviA[b] = c.I(0, 2);
        for (int k = 1; k <= p.NCaviA[b]; ++k) {
            CavoPostesoA& ca = p.CavoA[b][k];
            ca.Path.N = c.I(0, 4);
            for (int i = 1; i <= ca.Path.N; ++i) ca.Path.Points[i] = {a * i / 4, c.R(-5, 5), c.R(5, 50)};
            ca.Strands = c.I(0, 12);
            ca.Area = c.R(0, 2);
            ca.Material = c.I(0, MaxAcciaiPrec);
            ca.JackingEnd = c.I(0, 4);
            ca.DuctDiameter = c.R(0, 8);
        }
        CarichiDistribuitiTrave& d = p.CarichiDistrFase1[b];
        d.N = c.I(0, MaxCarichiFase1);
        for (int i = 1; i <= d.N; ++i) d.Carichi[i].Stage = c.I(0, 4);
        p.CarichiConcFase1[b].N = c.I(0, MaxCarichiFase1);
    }
    p.NAppoggi = c.I(0, 4);
    for (int i = 1; i <= p.NAppoggi; ++i) p.XAppoggio[i] = x * i / 4;
    if (c.B()) {
        p.NGetti = 1;
        p.NTrattiGetto[1] = 1;
        p.NVerticiGetto[1] = 4;
        p.XTrattoGetto[1][1] = {0, x};
        const PointYZ v[] = {{-50, 120}, {-50, 130}, {50, 130}, {50, 120}};
        for (int i = 0; i < 4; ++i) p.VerticiGetto[1][1][i + 1] = v[i];
    }
    p.NBarreLongGetto = c.I(0, 4);
    for (int k = 1; k <= p.NBarreLongGetto; ++k) {
        p.BarraLongGetto[k].StartRef = c.I(0, 110);
        p.BarraLongGetto[k].EndRef = c.I(0, 110);
        p.BarraLongGetto[k].Diameter = c.R(0, 20);
    }
    p.NZoneStaffeGetto = c.I(0, 3);
    for (int z = 1; z <= p.NZoneStaffeGetto; ++z) {
        p.ZonaStaffeGetto[z].StartRef = c.I(-1, 12);
        p.ZonaStaffeGetto[z].EndRef = c.I(-1, 12);
    }
    p.NCaviB = c.I(0, 3);
    for (int k = 1; k <= p.NCaviB; ++k) {
        p.TracciatoCavoB[k].N = c.I(0, 3);
        for (int i = 1; i <= p.TracciatoCavoB[k].N; ++i)
            p.TracciatoCavoB[k].Points[i] = {x * (i - 1) / 2, c.R(-20, 20), c.R(10, 125)};
        p.CavoB[k].Strands = c.I(0, 12);
        p.CavoB[k].Area = c.R(0, 2);
        p.CavoB[k].Material = c.I(0, MaxAcciaiPrec);
    }
    ControllaAppoggi(programma);

    RisultatiVerifiche& r = calcolo.Verifiche;
    DimensionaPuntiCampione(p, r);
    DimensionaCadute(p, r);
    for (int b = 1; b <= p.NPref; ++b)
        for (std::size_t k = 1; k < r.RitiroCavi[b].size(); ++k) {
            for (double& v : r.RitiroCavi[b][k]) v = c.R(-0.1, 0.1);
            for (double& v : r.RilassamentoCavi[b][k]) v = c.R(-0.1, 0.1);
            r.CaduteCaviValori[b][k] = c.R(-0.1, 0.1);
        }
    for (int k = 1; k <= p.NCaviB; ++k) r.RitiroCaviB[k] = c.R(-0.1, 0.1);
    // Phase-model results for some tendons only, some shorter than their paths.
    RisultatiModelliFase& m = calcolo.Risultati;
    m.CaviA.assign(std::size_t(p.NPref) + 1, {});
    for (int b = 1; b <= p.NPref; ++b)
        if (c.B()) m.CaviA[b].resize(std::size_t(c.I(0, p.NCaviA[b] + 1)));
    m.CaviB.resize(std::size_t(c.I(0, p.NCaviB + 1)));
    for (RisultatiCavo& rc : m.CaviB) rc.Tensione.assign(std::size_t(c.I(0, 4)), c.R(0, 1e5));
}

/// Every writer, as the report variants call them, over the beams and at
/// sections composed at random abscissae.
void TuttiICapitoli(Caso& c, RelazioneKOLV& r) {
    const ProgettoKOLV& p = r.progetto;
    CapitoloCarichiFase1(r);
    for (int b = 1; b <= p.NPref; ++b) {
        for (int g = 1; g <= p.NGruppiTrefoli[b]; ++g) CapitoloTrefoliPretesi(r, b, g);
        CapitoloArmaturaLongitudinale(r, b);
        CapitoloZoneStaffe(r, b);
        for (int k = 1; k <= p.NCaviA[b]; ++k) CapitoloCavoPostTeso(r, DatiCavo(r, b, k));
        if (p.NGruppiTrefoli[b] > 0) {
            std::vector<double> v2(std::size_t(p.NGruppiTrefoli[b]) + 1, 0.01), v3 = v2;
            for (int t = 1; t <= 4; ++t) CapitoloCaduteTrefoli(r, t, b, v2, v3, "Cadute");
        }
    }
    for (int k = 1; k <= p.NCaviB; ++k) {
        CapitoloCavoPostTeso(r, DatiCavo(r, 0, k));
        CapitoloCaduteCavo(r, "Cadute cavo", k);
    }
    CapitoloArmatureSoletta(r);
    const double fine = std::max(p.EstensioniModello[EstMaxX], 1.0);
    for (int s = 0; s < 4; ++s) {
        SezioneCorrente sez;
        const int istante = std::array{1, 6, 7}[std::size_t(c.I(0, 2))];
        SezioneInAscissa(p, istante, c.R(-10, fine + 10), sez);
        CapitoloSezioneCls(r, sez.NVerticiSezione, sez.FineContornoTrave, sez.YSezione, sez.ZSezione, c.R(0, 1),
                           c.B(), c.B());
        PuntiAcciaio barre, trefoli, cavi;
        barre.N = sez.NBarreSezione;
        barre.Z = sez.ZBarraSezione;
        barre.A = sez.AreaBarraSezione;
        trefoli.N = sez.NLivelliTrefoliSezione;
        trefoli.Z = sez.ZLivelloTrefoli;
        trefoli.A = sez.AreaLivelloTrefoli;
        cavi.N = sez.NCaviSezione;
        cavi.Z = sez.ZCavo;
        for (int k = 1; k <= sez.NCaviSezione; ++k) cavi.A.push_back(sez.AreaCavo(k));
        CapitoloSezioneIdeale(r, sez.NVerticiSezione, sez.FineContornoTrave, sez.YSezione, sez.ZSezione, barre,
                              trefoli, cavi, 15, c.R(0, 1));
        CapitoloArmaturePrecompressione(r, trefoli);
        if (sez.TraveCorrente > 0) {
            CapitoloCaviSezione(r, cavi.N, sez.CodiceCavo, cavi.Z, cavi.A, sez.TraveCorrente);
            CapitoloArmatureLente(r, sez.TraveCorrente, barre.N, barre.Z, sez.RifBarraSezione, barre.A);
        }
    }
}

TEST(RelazioneCasuale, EveryWriterOnRandomSmallProjects) {
    suite::test::RegistroMessaggi messaggi;  // the supports check reports what it finds
    int scritte = 0, rifiutate = 0;
    for (unsigned seme = 1; seme <= 60; ++seme) {
        prova::Banco banco;
        Caso c(seme);
        ProgettoCasuale(c, *banco.programma, *banco.calcolo);
        banco.doc.TestoFissoRTF = seme % 2 == 0;
        try {
            TuttiICapitoli(c, *banco.r);
            ++scritte;
        } catch (const std::out_of_range&) {
            ++rifiutate;  // data the writers cannot read end the report
        }
        EXPECT_EQ(banco.Testo().find('\0'), std::string::npos);
    }
    EXPECT_GT(scritte, 0);
    RecordProperty("refused", rifiutate);
}

}  // namespace
}  // namespace kolv
