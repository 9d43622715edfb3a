// Random small projects within the data bounds run every chapter writer of the
// report, in both flavours: nothing may crash or read beyond the data (run
// under the sanitizers by scripts/sanitize.sh). A writer may refuse data it
// cannot read only by throwing, which ends the report with its message.
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

#include "kolv/engine/KOLVCalcolo.h"
#include "kolv/geometry/ControllaAppoggi.h"
#include "kolv/report/CapitoliEstesa.h"
#include "kolv/report/DettagliVerifica.h"
#include "kolv/report/RelazioniKOLV.h"
#include "report_helpers.h"
#include "tests/support/RegistroMessaggi.h"

namespace kolv {
namespace {

// A seeded generator fills a project and its result store, and the report writers then run on that
// data for their side effects and exceptions, not for exact text. Geometry is drawn first, the
// supports check and the sizing calls follow, and results are written only into stores already
// sized. The same generator goes on through the writer calls, picking sections, sides and time
// codes, so whatever is drawn early shifts all that comes later. Each seed gets a fresh bench, and
// a refusal is counted instead of failing the test.
class Caso {
public:
    explicit Caso(unsigned seme) : g_(seme) {}
    // Both ends are included, so a must not exceed b. I(0, 9) == 0 is therefore true about one
    // time in ten.
    int I(int a, int b) { return std::uniform_int_distribution<int>(a, b)(g_); }
    double R(double a, double b) { return std::uniform_real_distribution<double>(a, b)(g_); }
    bool B() { return I(0, 1) == 1; }

private:
    // Every draw advances this one state, so adding, removing or reordering a draw changes the
    // rest of the project for that seed. The standard fixes the engine's sequence but not the
    // distributions' results, so a seed names the same project only within one standard library.
    std::mt19937 g_;
};

/// The largest counts a random project draws.
struct LimitiCasuali {
    int gruppi = 3;   ///< strand groups of a beam
    int caviB = 3;    ///< second-phase tendons
    int sezioni = 3;  ///< check sections of a group
};

// Counts are drawn before the items they govern, and most arrays are filled from index 1. On
// return the project is complete, the result stores are sized to it and partly filled, and the
// generator stands ready for the writers' own draws.
void ProgettoCasuale(Caso& c, ProgrammaKOLV& programma, CalcoloKOLV& calcolo, const LimitiCasuali& lim = {}) {
    ProgettoKOLV& p = programma.progetto;
    p.NAcciaiPrec = c.I(0, MaxAcciaiPrec);
    // The loop fills every slot, 0 and those above NAcciaiPrec included, because the Material
    // draws below take any index from 0 to MaxAcciaiPrec whatever the count is.
    for (int s = 0; s <= MaxAcciaiPrec; ++s) {
        // Braces and backslash are RTF syntax, so half the steels carry a name that would upset
        // the document if it were copied raw; the others have none.
        p.AcciaioPrec[s].Name = c.B() ? "Y{1860}\\" : "";
        p.AcciaioPrec[s].Fp1k = c.B() ? c.R(100000, 170000) : 0;
        p.AcciaioPrec[s].E = c.R(0, 2e7);
        p.AcciaioPrec[s].RelaxationClass = c.I(0, 4);
    }
    p.CalcestruzzoPref.Shrinkage = c.R(-0.001, 0.001);
    p.NPref = c.I(0, 3);
    // Running global abscissa at which the next beam starts. It stays 0 when there are no beams,
    // and the supports, slab and second-phase tendons below then all collapse to abscissa 0.
    double x = 0;
    for (int b = 1; b <= p.NPref; ++b) {
        p.NomePref[b] = c.B() ? "Trave àè{}" : "";
        const int nt = c.I(1, 3);
        p.NTrattiPref[b] = nt;
        p.NVerticiPref[b] = 4;
        double a = 0;
        for (int s = 1; s <= nt; ++s) {
            // Segments follow one another without gaps: a is the end of the last one, local to the
            // beam. Lengths of 300 and 200 give 0..300 and 300..500.
            const double e = a + c.R(10, 800), w = c.R(5, 60), h = c.R(5, 120);
            p.XTrattoPref[b][s] = {a, e};
            const PointYZ v[] = {{-w / 2, 0}, {-w / 2, h}, {w / 2, h}, {w / 2, 0}};
            for (int i = 0; i < 4; ++i) p.VerticiPref[b][s][i + 1] = v[i];
            a = e;
        }
        p.OrigineAssiPref[b].X = x;
        // After the segment loop a is the beam's length. Beams of 500 and 700 with gaps of 20 and
        // 30 start at 0 and 520 and leave x at 1250, so the final x includes a gap after the last
        // beam.
        x += a + c.R(0, 50);
        MascheraTrefoli& m = p.MascheraTrefoliPref[b];
        m.NLivelliMaschera = c.I(0, 4);
        for (int l = 1; l <= m.NLivelliMaschera; ++l) m.YLivello[l] = c.R(0, 100);
        p.NGruppiTrefoli[b] = c.I(0, lim.gruppi);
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
                // Drawn independently of Strands, so a level can have more sheathed strands than
                // strands, for example 2 against 0.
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
            // Distances run from -50 to 300 while a beam may be as short as 10, so a bar can start
            // before the beam, end beyond it or have its ends reversed.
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
            // Abscissae are local to the beam and step by quarters of its length from the first
            // quarter. With a = 800 and two points the path covers 200..400; only a path of four
            // points reaches the end. Counts of 0 and 1 give paths without any length.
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
        for (int k = 1; k <= 3; ++k) {
            // These groups belong to the project, not to the beam, so each beam draws them again
            // and the last beam's counts stand. Without beams they are not drawn at all.
            GruppoSezioniVerifica& g = p.ZurivovVerifica.Gruppi[std::size_t(k)];
            g.N = c.I(0, lim.sezioni);
            // At least three abscissae are written even when N is smaller, so the slots past the
            // count hold plausible numbers too. The range follows the current beam's local length,
            // with 10 to spare at either side.
            for (int i = 1; i <= std::max(3, g.N); ++i) g.X[std::size_t(i)] = c.R(-10, a + 10);
        }
    }
    p.NAppoggi = c.I(0, 4);
    // Supports stand at quarters of the total length and never at 0 unless x is 0: for x = 1000
    // three supports fall at 250, 500 and 750.
    for (int i = 1; i <= p.NAppoggi; ++i) p.XAppoggio[i] = x * i / 4;
    if (c.B()) {
        p.NGetti = 1;
        p.NTrattiGetto[1] = 1;
        p.NVerticiGetto[1] = 4;
        p.XTrattoGetto[1][1] = {0, x};
        // The slab lies at Z 120..130, above any beam, whose height is drawn below 120.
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
    p.NCaviB = c.I(0, lim.caviB);
    for (int k = 1; k <= p.NCaviB; ++k) {
        // Points go at 0, x / 2 and x in global abscissae, so two points cover only the first half
        // and a single one sits at 0.
        p.TracciatoCavoB[k].N = c.I(0, 3);
        for (int i = 1; i <= p.TracciatoCavoB[k].N; ++i)
            p.TracciatoCavoB[k].Points[i] = {x * (i - 1) / 2, c.R(-20, 20), c.R(10, 125)};
        p.CavoB[k].Strands = c.I(0, 12);
        p.CavoB[k].Area = c.R(0, 2);
        p.CavoB[k].Material = c.I(0, MaxAcciaiPrec);
    }
    for (int k : {1, 2, 19, 20}) p.ScelteStampa.Voci[std::size_t(k)] = c.B();
    p.ScelteStampa.DatiInput = c.B();
    p.SchemaSollevamento.Check[1] = c.B();
    p.SchemaTrasporto.Check[1] = c.B();
    p.SpecificaRFI = c.B();
    p.Normativa = c.I(-1, 4);  // any value, those the dialog never writes included
    // Needs the beams, slab and supports in place. The sampling below reads XInizioPref and
    // LunghezzaPref, which this function never assigns itself.
    ControllaAppoggi(programma);

    RisultatiVerifiche& r = calcolo.Verifiche;
    // The order from here matters: sample counts and abscissae are set after this call and before
    // DimensionaFase1 and DimensionaFase2, and values are stored only once those have run.
    DimensionaPuntiCampione(p, r);
    for (int b = 1; b <= p.NPref; ++b) {
        // A solved project has samples on every beam; now and then none, which
        // the writers must refuse rather than read.
        const int n = c.I(0, 9) == 0 ? 0 : c.I(1, 5);
        r.NPuntiFase1[b] = n;
        // One extra element keeps the samples one-based, with slot 0 unused. The divisor below is
        // held at 1 or more, so a single sample lands on the beam's start; five samples on a beam
        // from 100 to 500 fall at 100, 200, 300, 400 and 500.
        r.XPuntiFase1[b].assign(std::size_t(n) + 1, 0.0);
        for (int i = 1; i <= n; ++i)
            r.XPuntiFase1[b][i] = p.XInizioPref[b] + p.LunghezzaPref[b] * (i - 1) / std::max(n - 1, 1);
    }
    r.NPuntiFase2 = c.I(0, 9) == 0 ? 0 : c.I(1, 6);
    r.XPuntiFase2.assign(std::size_t(r.NPuntiFase2) + 1, 0.0);
    for (int i = 1; i <= r.NPuntiFase2; ++i) r.XPuntiFase2[i] = x * (i - 1) / std::max(r.NPuntiFase2 - 1, 1);
    r.NTempiRelazione = c.B();
    DimensionaFase1(p, r);
    DimensionaFase2(p, r);
    // Each entry gets one random component out of five; the other four keep what the sizing left
    // there.
    for (auto& lista : r.TensioniFase2)
        for (R5& v : lista) v[std::size_t(c.I(0, 4))] = c.R(-100, 100);
    // Drawn after both phase stores are sized and before DimensionaCadute, so of the sizing calls
    // only that one runs with these flags.
    for (int k = 0; k < 4; ++k) p.SituazioniAttive[std::size_t(k + 5)] = c.B();
    DimensionaCadute(p, r);
    for (int b = 1; b <= p.NPref; ++b)
        for (std::size_t k = 1; k < r.RitiroCavi[b].size(); ++k) {
            // The loop's bound comes from RitiroCavi alone, so RilassamentoCavi and
            // CaduteCaviValori must be at least as long for the same beam.
            for (double& v : r.RitiroCavi[b][k]) v = c.R(-0.1, 0.1);
            for (double& v : r.RilassamentoCavi[b][k]) v = c.R(-0.1, 0.1);
            r.CaduteCaviValori[b][k] = c.R(-0.1, 0.1);
        }
    for (int k = 1; k <= p.NCaviB; ++k) r.RitiroCaviB[k] = c.R(-0.1, 0.1);
    // Phase-model results for some tendons only, some shorter than their paths.
    RisultatiModelliFase& m = calcolo.Risultati;
    // Lists are one-based, so a size of NCaviA + 1 covers all tendons. With two tendons the size
    // is drawn from 0 to 3, and a size of 2 has results for tendon 1 only. About half the beams
    // keep an empty list.
    m.CaviA.assign(std::size_t(p.NPref) + 1, {});
    for (int b = 1; b <= p.NPref; ++b)
        if (c.B()) m.CaviA[b].resize(std::size_t(c.I(0, p.NCaviA[b] + 1)));
    m.CaviB.resize(std::size_t(c.I(0, p.NCaviB + 1)));
    // The tension is drawn once per tendon, so all its stations hold the same value; only their
    // number, 0 to 4, varies.
    for (RisultatiCavo& rc : m.CaviB) rc.Tensione.assign(std::size_t(c.I(0, 4)), c.R(0, 1e5));
    // Replaces the wider draw made earlier: the supports check and the sizing ran with -1 to 4,
    // whereas the writers see only 0 to 3.
    p.Normativa = c.I(0, 3);
    p.DatiInterfacciaGetti.PhaseOneShare = c.I(0, 2) / 2.0;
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
            // One value per group after an unused slot 0, to match the one-based group numbers. v3
            // copies v2, which is already built because declarators initialise from left to right.
            std::vector<double> v2(std::size_t(p.NGruppiTrefoli[b]) + 1, 0.01), v3 = v2;
            for (int t = 1; t <= 4; ++t) CapitoloCaduteTrefoli(r, t, b, v2, v3, "Cadute");
        }
    }
    for (int k = 1; k <= p.NCaviB; ++k) {
        // Beam 0 selects the second-phase tendons here; the call in the beam loop above passes a
        // real beam for its own tendons.
        CapitoloCavoPostTeso(r, DatiCavo(r, 0, k));
        CapitoloCaduteCavo(r, "Cadute cavo", k);
    }
    CapitoloArmatureSoletta(r);
    // The floor of 1 keeps a usable range when the model has no length: the sections are then
    // drawn between -10 and 11.
    const double fine = std::max(p.EstensioniModello[EstMaxX], 1.0);
    for (int s = 0; s < 4; ++s) {
        SezioneCorrente sez;
        const int istante = std::array{1, 6, 7}[std::size_t(c.I(0, 2))];
        SezioneInAscissa(p, istante, c.R(-10, fine + 10), sez, r.LengthFactor());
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
        // Sections in a gap or off the ends have no current beam, and these two writers take a
        // beam number.
        if (sez.TraveCorrente > 0) {
            CapitoloCaviSezione(r, cavi.N, sez.CodiceCavo, cavi.Z, cavi.A, sez.TraveCorrente);
            CapitoloArmatureLente(r, sez.TraveCorrente, barre.N, barre.Z, sez.RifBarraSezione, barre.A);
        }
    }
}

/// The writers of a check section, as the reports call them, at random
/// abscissae on, between and beyond the beams.
void CapitoliSezione(Caso& c, RelazioneKOLV& r) {
    const ProgettoKOLV& p = r.progetto;
    const RisultatiVerifiche& ris = r.risultati;
    const double fine = std::max(p.EstensioniModello[EstMaxX], 1.0);
    ConteggioCombinazioni conteggi{};
    for (int& k : conteggi) k = c.I(0, 2);
    // Stands in for the stress calculation: it ignores its arguments and draws a new pair at every
    // call. It holds c by reference and stays in r after this function returns, so c must live as
    // long as r is used by writers. The number of calls the writers make also shifts the later
    // draws.
    r.TensioniSezione = [&c](int, int, int, int, double, bool) { return LimitiTensione{c.R(-10, 100), c.R(-100, 10)}; };
    for (int s = 0; s < 4; ++s) {
        const double x = c.R(-10, fine + 10);
        int b = 0;
        // Both ends of a beam count as on it, so where two beams touch the later one wins. b stays
        // 0 off the beams.
        for (int k = 1; k <= p.NPref; ++k)
            if (p.XInizioPref[k] <= x && x <= p.XInizioPref[k] + p.LunghezzaPref[k]) b = k;
        // The writers take a pair of neighbouring samples, so fewer than two rule the block out.
        if (b > 0 && ris.NPuntiFase1[b] >= 2) {
            const auto& X = ris.XPuntiFase1[b];
            // Finds the first sample at or beyond x, stopping at the last. For samples at 0, 100
            // and 200, x = 150 gives 3 and so the pair 2 and 3.
            int i2 = 1;
            while (i2 < ris.NPuntiFase1[b] && x > X[i2]) ++i2;
            // At or before the first sample the search stops at 1, and i2 - 1 would be the unused
            // slot 0; the first pair is taken instead.
            i2 = std::max(i2, 2);
            const int lato = c.I(0, 2);
            CapitoloSollecitazioniFase1(r, b, i2 - 1, i2, lato, X[i2 - 1], X[i2], x);
            CapitoloTensioniClsFase1(r, b, i2 - 1, i2, lato, X[i2 - 1], X[i2], x);
            CapitoloTensioniAcciaiFase1(r, b, i2 - 1, i2, lato, X[i2 - 1], X[i2], x, 0, c.I(0, 2));
            CapitoloFlessioneSLU(r, c.I(0, 4), x);
            CapitoloTaglioSLU(r, 4, b, i2 - 1, i2, x);
            CapitoloTorsioneSLU(r, 4, i2 - 1, i2, x);
        }
        // Independent of the beam test above: second-phase writers also run between and beyond the
        // beams, with b equal to 0.
        if (ris.NPuntiFase2 >= 2) {
            const auto& X = ris.XPuntiFase2;
            int i2 = 1;
            while (i2 < ris.NPuntiFase2 && x > X[i2]) ++i2;
            i2 = std::max(i2, 2);
            SezioneCorrente sez;
            SezioneInAscissa(p, 6, x, sez, r.LengthFactor());
            const int g = c.I(0, 1);
            CapitoloSollecitazioniFase2(r, i2 - 1, i2, X[i2 - 1], X[i2], x);
            CapitoloTensioniClsPostensione(r, b, g, i2 - 1, i2, X[i2 - 1], X[i2], x);
            CapitoloTensioniClsFase2(r, b, g, i2 - 1, i2, X[i2 - 1], X[i2], x, conteggi);
            CapitoloTensioniAcciaiFase2(r, b, sez.NBarreSezione, sez.RifBarraSezione, i2 - 1, i2, X[i2 - 1], X[i2], x,
                                        conteggi);
            CapitoloFlessioneSLU(r, c.I(5, 6), x);
            CapitoloTaglioSLU(r, 6, b, i2 - 1, i2, x);
            CapitoloTorsioneSLU(r, c.I(5, 6), i2 - 1, i2, x);
            CapitoloTaglioTorsioneSLU(r, 6, i2 - 1, x);
            CapitoloScorrimentoGetti(r, i2 - 1, c.B(), x);
        }
    }
    for (int b = 1; b <= p.NPref; ++b) {
        CapitoloSollevamento(r, b, 2, "2.1", "");
        CapitoloTrasporto(r, b, 2, "2.2", "");
    }
    CapitoloDeformazioni(r, "3", 1);
    // The whole summary report, with and without its input data, and the
    // extended report.
    ContenutoRelazioneSintetica(r);
    ContenutoRelazioneEstesa(r);
}

/// The details of every diagram kind, at any time code the kinds use, at the
/// joints and ends of the beams, before and beyond them and anywhere between.
void DettagliSezioni(Caso& c, ProgrammaKOLV& programma, RelazioneKOLV& r) {
    const ProgettoKOLV& p = r.progetto;
    const double fine = std::max(p.EstensioniModello[EstMaxX], 1.0);
    // The fixed places come first, then two per beam, so the list is never empty and the index
    // draw below stays valid even without beams.
    std::vector<double> ascisse{-10, 0, fine, fine + 10, c.R(0, fine)};
    for (int b = 1; b <= p.NPref; ++b) {
        ascisse.push_back(p.XInizioPref[b]);
        ascisse.push_back(p.XInizioPref[b] + p.LunghezzaPref[b]);
    }
    // The draw below picks from these with the fixed range 0 to 10, so a code added here is
    // reached only if that range grows too.
    static constexpr int tempi[] = {0, 1, 2, 3, 4, 5, 6, 603, 604, 605, 641};
    programma.stato.MenuAcciaiSintetico = c.B();
    for (int k = 0; k < NumeroTipiDiagramma; ++k)
        for (int volta = 0; volta < 2; ++volta) {
            const double x = ascisse[std::size_t(c.I(0, int(ascisse.size()) - 1))];
            ContenutoDettagliVerifica(r, {k, tempi[c.I(0, 10)], x, c.B() ? "t=inf. {rare}" : ""});
        }
}

TEST(RelazioneCasuale, EveryWriterOnRandomSmallProjects) {
    suite::test::RegistroMessaggi messaggi;  // the supports check reports what it finds
    int scritte = 0, rifiutate = 0, dettagli = 0;
    for (unsigned seme = 1; seme <= 60; ++seme) {
        // Built anew for each seed, so neither text nor results carry over from the project
        // before.
        prova::Banco banco;
        Caso c(seme);
        ProgettoCasuale(c, *banco.programma, *banco.calcolo);
        banco.doc.TestoFissoRTF = seme % 2 == 0;
        // Only out_of_range counts as a refusal; any other exception escapes and fails the test.
        // After a refusal the generator stands wherever the writer stopped, and the blocks below
        // go on from there.
        try {
            TuttiICapitoli(c, *banco.r);
            CapitoliSezione(c, *banco.r);
            ++scritte;
        } catch (const std::out_of_range&) {
            ++rifiutate;  // data the writers cannot read end the report
        }
        // The extended report's later chapters on the same project.
        try {
            // Both calls share one try, so a refusal in the first skips the second. One seed can
            // thus add up to three refusals over the three blocks.
            CapitoliCaduteEMetodi(*banco.r, NumerazioneEstesa{"1", c.I(2, 5)});
            CapitoliSezioniVerifica(*banco.r, NumerazioneEstesa{"1", 4});
        } catch (const std::out_of_range&) {
            ++rifiutate;
        }
        try {
            DettagliSezioni(c, *banco.programma, *banco.r);
            ++dettagli;
        } catch (const std::out_of_range&) {
            ++rifiutate;
        }
        // Checked after refusals as well, on whatever text was written up to then. A zero byte
        // would show that unset characters had reached the document.
        EXPECT_EQ(banco.Testo().find('\0'), std::string::npos);
    }
    // Without these two checks the test would pass even if every project were refused.
    EXPECT_GT(scritte, 0);
    EXPECT_GT(dettagli, 0);
    RecordProperty("refused", rifiutate);
    RecordProperty("details", dettagli);
}

// The compact report with any count of strand groups, second-phase tendons
// and check sections, at abscissae on, between and beyond the beams.
TEST(RelazioneCasuale, CompactReportOnRandomProjects) {
    suite::test::RegistroMessaggi messaggi;
    int scritte = 0, rifiutate = 0;
    for (unsigned seme = 1; seme <= 60; ++seme) {
        prova::Banco banco;
        // The offset gives seeds 1001 to 1060, apart from the 1 to 60 of the test above.
        Caso c(seme + 1000);
        // Raises the three drawn counts to the project's own maxima, so full arrays occur, last
        // slot included.
        ProgettoCasuale(c, *banco.programma, *banco.calcolo, {MaxGruppiTrefoli, MaxCaviB, MaxSezioniVerifica});
        banco.doc.TestoFissoRTF = seme % 2 == 0;
        try {
            ContenutoRelazioneCompatta(*banco.r);
            ++scritte;
        } catch (const std::out_of_range&) {
            ++rifiutate;  // data the writer cannot read end the report
        }
        EXPECT_EQ(banco.Testo().find('\0'), std::string::npos);
    }
    // At least one project must yield a whole report; the number refused is recorded and not
    // limited.
    EXPECT_GT(scritte, 0);
    RecordProperty("refused", rifiutate);
}

}  // namespace
}  // namespace kolv
