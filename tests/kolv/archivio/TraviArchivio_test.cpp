// Every girder of the shipped precast archive, made as "Genera prefabbricato"
// makes it (end blocks and flares where the archive has an end section), on
// two supports, with strands on its hole template (some sheathed), a slab with
// bars, one parabolic post-tensioned tendon from the path generator and two
// combinations, through the calculation F3 runs: it must end without a
// failure of the section routines or of the frame model, with every stored
// stress converged. One girder is checked against hand formulas.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "foundation/Initiera.h"
#include "foundation/Unita.h"
#include "kolv/geometry/GeneratoreTracciato.h"
#include "kolv/dialogs/regole/GeometriaElementi.h"
#include "kolv/engine/ModelliFase.h"
#include "kolv/engine/Verifiche.h"
#include "kolv/geometry/ControllaAppoggi.h"
#include "kolv/input/InputKOLVAvvio.h"
#include "kolv/project/KOLVProcCatalogo.h"
#include "kolv/project/KOLVProcDefault.h"
#include "kolv/project/KOLVProcUnita.h"
#include "kolv/results/DriverCalcolo.h"
#include "sections/ZurivovArchivi.h"
#include "sections/ZurivovCostruttori.h"
#include "sections/ZurivovStato.h"
#include "tests/foundation/Supporto.h"
#include "tests/kolv/engine/tabelle_speculari.h"

namespace kolv {
namespace {

constexpr double L = 2450;                 // beam length [cm]
constexpr double Testata = 100, Raccordo = 50;  // end block and flare [cm]
constexpr double Appoggio = 25;            // supports this far from the ends [cm]
constexpr double AreaTrefolo = 1.39;       // 0.6" strand [cm2]
constexpr double Soletta = 20;             // slab depth [cm]
constexpr double DiametroGuaina = 6;       // duct [cm]
constexpr int TrefoliCavo = 7;
constexpr double Q = 100;                  // service load [N/cm]

/// Where a girder sits in the archive.
struct Voce {
    int gruppo = 0, tipo = 0, sezione = 0;
    std::string nome, nomeGruppo;
};

const sections::PrecastArchive& Archivio() {
    static const sections::PrecastArchive a = [] {
        sections::PrecastArchive r;
        EXPECT_EQ(sections::LeggiArchivioCAP(SUITE_BIN_DIR "/", r), sections::ArchiveStatus::Read);
        return r;
    }();
    return a;
}

std::vector<Voce> Travi() {
    std::vector<Voce> v;
    const auto& a = Archivio();
    for (std::size_t g = 1; g < a.Groups.size(); ++g)
        for (std::size_t t = 1; t < a.Groups[g].Types.size(); ++t)
            for (std::size_t s = 1; s < a.Groups[g].Types[t].Sections.size(); ++s)
                v.push_back({static_cast<int>(g), static_cast<int>(t), static_cast<int>(s),
                             a.Groups[g].Types[t].Sections[s].Name, a.Groups[g].Name});
    return v;
}

/// The precast page's OK with the section picked and nothing cut or added,
/// the end section handed over as the editor hands it to the generator.
void ScegliDaArchivio(const Voce& v, sections::SectionEditorState& s) {
    s.ArchivioCAP = Archivio();
    s.SelezioneCAP = {v.gruppo, v.tipo, v.sezione, 0, 0};
    s.SezioneAttiva.ParametriSezione[12] = 0;
    ASSERT_TRUE(sections::CostruisciSezioneCAP(s, {0.0, 0.0, 0.0}, 1.0));
    sections::ApplyPrecastPreview(s, 0, suite::Materiale{});
    const sections::PrecastPreview& t = s.SezioneCAP.Variants == 2 ? s.TestataCAP : s.SezioneCAP;
    const auto n = static_cast<std::size_t>(s.SezioneAttiva.NVerticiSezione);
    s.XTestata.assign(t.X.begin(), t.X.begin() + static_cast<std::ptrdiff_t>(std::min(n + 1, t.X.size())));
    s.YTestata.assign(t.Y.begin(), t.Y.begin() + static_cast<std::ptrdiff_t>(std::min(n + 1, t.Y.size())));
}

/// The lowest and highest ordinate of the concrete at y = 0 (where the
/// tendon runs) in the span outline: the tendon's path keeps inside them.
struct Progetto {
    std::unique_ptr<ProgrammaKOLV> programma = std::make_unique<ProgrammaKOLV>();
    CalcoloKOLV calcolo;
    std::vector<std::string> messaggi;
    double H = 0, yCavo = 0, zEstremi = 0, zMezzeria = 0;
    ProgettoKOLV& P() { return programma->progetto; }
};

/// Ordinates where the vertical line y = yc runs inside the closed outline.
std::vector<double> Attraversamenti(const PointYZ* v, int n, double yc) {
    std::vector<double> z;
    for (int i = 1; i <= n; ++i) {
        const PointYZ a = v[i], b = v[i < n ? i + 1 : 1];
        if ((a.Y - yc) * (b.Y - yc) < 0) z.push_back(a.Z + (yc - a.Y) / (b.Y - a.Y) * (b.Z - a.Z));
    }
    std::sort(z.begin(), z.end());
    return z;
}

void Costruisci(const Voce& v, Progetto& pr, bool senzaPerditePrimaDelTaglio = false, double lunghezza = L) {
    ProgrammaKOLV& programma = *pr.programma;
    CatalogoMateriali(programma.impostazioni);
    NuovoProgettoKOLV(programma);
    ProgettoKOLV& p = programma.progetto;
    if (senzaPerditePrimaDelTaglio) {
        p.CalcestruzzoPref.ShrinkageBeforeCutting = 0;
        for (auto& a : p.AcciaioPrec) a.RelaxationBeforeCutting = 0;
    }

    // ---- The girder, generated from the archive.
    sections::SectionEditorState editore;
    ScegliDaArchivio(v, editore);
    ElementoGeometria e;
    SvuotaElemento(e);
    const bool testate = editore.SezioneCAP.Variants == 2;
    ASSERT_TRUE(GeneraTrave(e, editore, {lunghezza, testate ? Testata : 0, testate ? Raccordo : 0})) << v.nome;
    p.NPref = 1;
    ScriviPrefabbricato(p, 1, e);
    ASSERT_EQ(p.NTrattiPref[1], testate ? 3 : 1);

    const int nv = p.NVerticiPref[1];
    const int campata = testate ? 2 : 1;
    const auto* span = &p.VerticiPref[1][campata][0];
    double zMax = -1e30, yMax = 0;
    for (int i = 1; i <= nv; ++i) zMax = std::max(zMax, span[i].Z), yMax = std::max(yMax, span[i].Y);
    pr.H = zMax;

    // ---- The slab on top, 200 wide (or as wide as the girder), over the whole beam.
    const double ws = std::max(200.0, 2 * yMax);
    p.NGetti = 1;
    p.NTrattiGetto[1] = 1;
    p.NVerticiGetto[1] = 4;
    p.XTrattoGetto[1][1] = {0, lunghezza};
    p.VerticiGetto[1][1][1] = {-ws / 2, zMax};
    p.VerticiGetto[1][1][2] = {-ws / 2, zMax + Soletta};
    p.VerticiGetto[1][1][3] = {ws / 2, zMax + Soletta};
    p.VerticiGetto[1][1][4] = {ws / 2, zMax};
    // Ten bars of 12 mm at mid-depth of the slab, from end to end.
    p.NBarreLongGetto = 1;
    BarraLongitudinale& b = p.BarraLongGetto[1];
    b.Count = 10, b.Diameter = 12, b.Z = zMax + Soletta / 2;
    b.StartRef = 1, b.StartDistance = -Appoggio, b.EndRef = 2, b.EndDistance = Appoggio;

    // ---- Supports.
    p.NAppoggi = 2;
    p.XAppoggio[1] = Appoggio;
    p.XAppoggio[2] = lunghezza - Appoggio;
    p.VincoloAppoggio[1] = {true, true, false};
    p.VincoloAppoggio[2] = {false, true, false};
    ControllaAppoggi(programma);
    ASSERT_DOUBLE_EQ(p.LunghezzaPref[1], lunghezza);

    // ---- Strands: every hole of the three lowest levels of the template
    // and the outer holes of its top level; two strands of the lowest level sheathed 150 cm at
    // both ends.
    const MascheraTrefoli& m = p.MascheraTrefoliPref[1];
    ASSERT_GE(m.NLivelliMaschera, 1) << v.nome;
    p.NGruppiTrefoli[1] = 1;
    GruppoTrefoliProgetto& g = p.GruppoTrefoli[1][1];
    g.Area = AreaTrefolo, g.Straight = true, g.Material = 1;
    g.StrandType = "6/10\"";
    g.InitialStress = 135000;
    std::vector<int> livelli;
    for (int k = 1; k <= std::min(m.NLivelliMaschera, 3); ++k)
        if (m.YLivello[k] < pr.H / 2) livelli.push_back(k);
    if (m.NLivelliMaschera >= 4 && m.YLivello[m.NLivelliMaschera] > pr.H / 2) livelli.push_back(m.NLivelliMaschera);
    for (const int k : livelli) {
        LivelloGruppoTrefoli& l = p.LivelliTrefoli[1].Gruppi[1][k];
        const int fori = m.NForiLivello[k];
        // The top level holds its two outer strands only.
        for (int h = 1; h <= fori; ++h)
            if (k <= 3 || h == 1 || h == fori) {
                p.LivelliTrefoli[1].Occupazione[k][h] = 1;
                ++l.Strands;
            }
    }
    if (p.LivelliTrefoli[1].Gruppi[1][1].Strands >= 4) {
        p.LivelliTrefoli[1].Gruppi[1][1].Sheathed = 2;
        p.LivelliTrefoli[1].Gruppi[1][1].SheathLength = 150;
    }
    p.GuaineSimmetriche[1] = true;

    // ---- One tendon of seven strands, a parabola from the path generator
    // between the ends at mid-depth of the concrete it runs in and its
    // vertex low in that concrete. It runs on the web (or on a web).
    pr.yCavo = 0;
    // A double T's right web lies between its vertices 8 and 9 at the bottom.
    if (v.nomeGruppo.find("doppio T") != std::string::npos) pr.yCavo = (span[8].Y + span[9].Y) / 2;
    const std::vector<double> z = Attraversamenti(span, nv, pr.yCavo);
    ASSERT_GE(z.size(), 2u) << v.nome;
    const double basso = z[0], alto = z[1];
    pr.zEstremi = (basso + alto) / 2;
    pr.zMezzeria = basso + std::min(12.0, (alto - basso) / 3);
    p.NCaviA[1] = 1;
    CavoPostesoA& c = p.CavoA[1][1];
    c.Strands = TrefoliCavo, c.Area = AreaTrefolo, c.Material = 1, c.InitialStress = 130000;
    c.JackingEnd = 1, c.DuctDiameter = DiametroGuaina, c.Friction = 0.2, c.Wobble = 0.001;
    c.StrandType = "6/10\"";
    const auto [X1, X2] = AscisseTratto(p, 1, 0, 0);
    PuntiTracciato punti;
    GeneraVerticiCavo({{X1, pr.zEstremi, pr.yCavo, X2, pr.zEstremi, pr.yCavo, 50, pr.zMezzeria, 0}}, punti, [] {
        ADD_FAILURE() << "too many path points";
    });
    c.Path.N = punti.N;
    for (int k = 1; k <= punti.N; ++k) c.Path.Points[k] = {punti.X[k], punti.Y[k], punti.Z[k]};

    // ---- Sample points every 122.5 cm and a service load given as combined
    // internal forces: ultimate (x 1.5) and rare.
    p.NPuntiCampione = 21;
    for (int k = 1; k <= p.NPuntiCampione; ++k) p.XPuntoCampione[k] = lunghezza * (k - 1) / 20;
    p.NCombinazioni = 2;
    p.SollPuntoComb.Prevedi(2, p.NPuntiCampione);
    const double luce = lunghezza - 2 * Appoggio;
    for (int c2 = 1; c2 <= 2; ++c2) {
        p.TipoCombinazione[c2] = c2 == 1 ? 1 : 3;
        p.SottocasoCombinazione[c2] = 3;
        p.CombAttivaTinf[c2] = false;
        p.DescrCombinazione[c2] = "q";
        const double f = c2 == 1 ? 1.5 : 1.0;
        for (int k = 1; k <= p.NPuntiCampione; ++k) {
            const double x = std::clamp(p.XPuntoCampione[k] - Appoggio, 0.0, luce);
            const double M = f * Q * x * (luce - x) / 2, V = f * Q * (luce / 2 - x);
            for (int s = 0; s <= 1; ++s) {
                p.SollPuntoComb.Imposta(1 + 5 * s, c2, k, M);
                p.SollPuntoComb.Imposta(2 + 5 * s, c2, k, V);
            }
        }
    }
    ControllaAppoggi(programma);
}

bool Contiene(const std::string& t, const char* s) { return t.find(s) != std::string::npos; }

/// The calculation F3 runs; no section search fails and no load of the
/// frame models lies off its member.
void Calcola(Progetto& pr) {
    pr.calcolo.Telaio.Messaggi = [&pr](const std::string& t) { pr.messaggi.push_back(t); };
    AggiornaNomiIstanti(*pr.programma);
    GeneraModelliFase(*pr.programma, pr.calcolo);
    ASSERT_TRUE(pr.calcolo.ModelliGenerati) << (pr.messaggi.empty() ? "" : pr.messaggi.back());
    EseguiVerifiche(*pr.programma, pr.calcolo);
    for (const std::string& t : pr.messaggi) {
        EXPECT_FALSE(Contiene(t, "non converge")) << t;
        EXPECT_FALSE(Contiene(t, "Cramer")) << t;
        EXPECT_FALSE(Contiene(t, "Ascissa non valida")) << t;
    }
}

/// The project converted as the program converts one when it starts in m and kN.
void InMetriKiloNewton(Progetto& pr) {
    ASSERT_TRUE(suite::test::UnitaMetriKiloNewton());
    ConvertiUnitaDerivati(*pr.programma);
    ConvertiUnitaJWX(pr.P(), false);
    ConvertiUnitaKQV(pr.P());
    ControllaAppoggi(*pr.programma);
}

class TraviArchivio : public ::testing::Test {
protected:
    void SetUp() override {
        suite::ConfigurazioneDefault();
        suite::ImpostaUnitaCorrenti();
        PreparaDefault();
    }
    void TearDown() override {
        suite::ConfigurazioneDefault();
        suite::ImpostaUnitaCorrenti();
    }
};

TEST_F(TraviArchivio, EveryGirderCalculatesCleanly) {
    const std::vector<Voce> travi = Travi();
    ASSERT_GE(travi.size(), 20u);
    for (const Voce& v : travi) {
        SCOPED_TRACE(v.nome);
        Progetto pr;
        Costruisci(v, pr);
        if (HasFatalFailure()) return;
        Calcola(pr);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(pr.calcolo.CalcoloCompleto) << (pr.messaggi.empty() ? "" : pr.messaggi.back());
        const RisultatiVerifiche& r = pr.calcolo.Verifiche;
        // Every stored stress converged.
        int fase1 = 0;
        for (int k = 1; k <= 10; ++k)
            for (std::size_t s = 1; s < r.TensioniFase1[k][1].size(); ++s)
                for (double x : r.TensioniFase1[k][1][s]) fase1 += !Convergente(x);
        EXPECT_EQ(fase1, 0) << "first-phase stresses not converged";
        int fase2 = 0;
        for (int k = 1; k <= 16; ++k)
            for (std::size_t q = 1; q < r.TensioniFase2[k].size(); ++q)
                for (double x : r.TensioniFase2[k][q]) fase2 += !Convergente(x);
        EXPECT_EQ(fase2, 0) << "second-phase stresses not converged";
        // The ultimate bending resistance at t = inf, sagging and hogging, is
        // found at every second-phase section; the shear resistance at the
        // supports is positive.
        ASSERT_GE(r.NPuntiFase2, 2);
        for (int q = 1; q <= r.NPuntiFase2; ++q) {
            SCOPED_TRACE("x = " + std::to_string(r.XPuntiFase2[q]));
            EXPECT_TRUE(Convergente(r.TaglioTorsioneFase2[1][q][2]) && Convergente(r.TaglioTorsioneFase2[2][q][2]));
            // Between the supports the tendon is steel of every section.
            if (r.XPuntiFase2[q] >= Appoggio - 1e-3 && r.XPuntiFase2[q] <= L - Appoggio + 1e-3) {
                EXPECT_NE(r.TaglioTorsioneFase2[1][q][2], 0) << "no resisting moment, top compressed";
                EXPECT_NE(r.TaglioTorsioneFase2[2][q][2], 0) << "no resisting moment, bottom compressed";
            }
            if (std::abs(std::abs(r.XPuntiFase2[q] - L / 2) - (L / 2 - Appoggio)) < 1e-3) {
                EXPECT_GT(r.TaglioTorsioneFase2[3][q][2], 0) << "VRd at the support";
            }
        }
    }
}

/// The first-phase section at mid-span of a beam of length `l`, 0 when none.
int Mezzeria(const RisultatiVerifiche& r, double l) {
    for (int k = 1; k <= r.NPuntiFase1[1]; ++k)
        if (std::abs(r.XPuntiFase1[1][k] - l / 2) < 1e-9 * l) return k;
    return 0;
}

/// Area of the precast outline at local abscissa x: segment polygons blended
/// linearly through the flares, as the outline at an abscissa is built.
double AreaInAscissa(const ProgettoKOLV& p, double x) {
    const int nt = p.NTrattiPref[1], nv = p.NVerticiPref[1];
    int s1 = 1, s2 = 1;
    double w = 1;
    for (int s = 1; s <= nt; ++s) {
        const SegmentRange& r = p.XTrattoPref[1][s];
        if (x >= r.Start && x <= r.End) s1 = s2 = s;
        if (s < nt && x > r.End && x < p.XTrattoPref[1][s + 1].Start) {
            s1 = s, s2 = s + 1;
            w = (p.XTrattoPref[1][s + 1].Start - x) / (p.XTrattoPref[1][s + 1].Start - r.End);
        }
    }
    double a = 0;
    for (int i = 1; i <= nv; ++i) {
        const int j = i < nv ? i + 1 : 1;
        const auto v = [&](int k) {
            const PointYZ& u = p.VerticiPref[1][s1][k];
            const PointYZ& t = p.VerticiPref[1][s2][k];
            return PointYZ{w * u.Y + (1 - w) * t.Y, w * u.Z + (1 - w) * t.Z};
        };
        const PointYZ pi = v(i), pj = v(j);
        a += (pj.Y * pi.Z - pi.Y * pj.Z) / 2;
    }
    return a;
}

TEST_F(TraviArchivio, TheIGirderAgainstHandFormulas) {
    Voce voce;
    for (const Voce& v : Travi())
        if (v.nome == "I h=120") voce = v;
    ASSERT_FALSE(voce.nome.empty());
    Progetto pr;
    Costruisci(voce, pr, true);
    if (HasFatalFailure()) return;
    Calcola(pr);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(pr.calcolo.CalcoloCompleto);
    const ProgettoKOLV& p = pr.P();
    const RisultatiVerifiche& r = pr.calcolo.Verifiche;

    // ---- The tendon's stress along its path, tensioned from the left: at
    // point i, sigma0 e^(-mu (theta + k x)) with x the length of the path up
    // to it and theta the sum of its deviations there.
    const CavoPostesoA& c = p.CavoA[1][1];
    const RisultatiCavo& rc = pr.calcolo.Risultati.CaviA[1][1];
    const int n = c.Path.N;
    ASSERT_GE(n, 40);
    double x = 0, theta = 0;
    for (int i = 1; i <= n - 2; ++i) {
        if (i > 1) {
            const Point3 &a = c.Path.Points[i - 1], &b = c.Path.Points[i], &d = c.Path.Points[i + 1];
            x += std::hypot(b.X - a.X, b.Z - a.Z, b.Y - a.Y);
            const double u = std::atan2(b.Z - a.Z, b.X - a.X), v = std::atan2(d.Z - b.Z, d.X - b.X);
            theta += std::abs(v - u);
        }
        const double atteso = c.InitialStress * std::exp(-c.Friction * (theta + c.Wobble * x));
        EXPECT_NEAR(rc.Tensione[i], atteso, 1e-9 * c.InitialStress) << "point " << i;
    }

    // ---- Stresses at transfer at mid-span: the strands' force before the
    // cut (no losses before it here) on the ideal section, the empty duct cut
    // out, against the own weight's moment on the storage supports.
    const int s = Mezzeria(r, L);
    ASSERT_GT(s, 0) << "no first-phase section at mid-span";
    const MascheraTrefoli& m = p.MascheraTrefoliPref[1];
    double nAp = 0, sAp = 0, iAp = 0;
    for (int k = 1; k <= m.NLivelliMaschera; ++k) {
        const double a = p.LivelliTrefoli[1].Gruppi[1][k].Strands * AreaTrefolo, y = m.YLivello[k];
        nAp += a, sAp += a * y, iAp += a * y * y;
    }
    const double P0 = nAp * p.GruppoTrefoli[1][1].InitialStress, yp = sAp / nAp;
    // The duct at mid-span, between the path points either side of it.
    int k = 1;
    while (c.Path.Points[k + 1].X < L / 2) ++k;
    const Point3 &a = c.Path.Points[k], &b = c.Path.Points[k + 1];
    const double zd = a.Z + (b.Z - a.Z) * (L / 2 - a.X) / (b.X - a.X);
    const double Ad = std::numbers::pi * DiametroGuaina * DiametroGuaina / 4, Jd = Ad * DiametroGuaina * DiametroGuaina / 16;
    // The span outline of the I: the web, the flanges and their haunches.
    double A = 0, S = 0, I = 0;
    const auto* v = &p.VerticiPref[1][2][0];
    for (int i = 1; i <= p.NVerticiPref[1]; ++i) {
        const PointYZ q = v[i], t = v[i < p.NVerticiPref[1] ? i + 1 : 1];
        const double d = (t.Y * q.Z - q.Y * t.Z) / 2;
        A += d, S += (q.Z + t.Z) * d / 3, I += (q.Z * q.Z + q.Z * t.Z + t.Z * t.Z) * d / 6;
    }
    EXPECT_NEAR(A, 60 * 18 + 14 * (120 - 18 - 12) + 60 * 12 + (60 - 14) * 10 / 2 + (60 - 14) * 6 / 2, 1e-9);
    const double np = p.AcciaioPrec[1].N;
    const double Ai = A - Ad + np * nAp, Si = S - Ad * zd + np * sAp;
    const double yGi = Si / Ai, Ji = I - Ad * zd * zd - Jd + np * iAp - Ai * yGi * yGi;
    // The own weight's moment at mid-span, the area integrated along the beam.
    const double a1 = p.LimitiFase1Pref[1][0], a2 = L - p.LimitiFase1Pref[1][1], g = p.CalcestruzzoPref.UnitWeight;
    double peso = 0, momentoA1 = 0, sinistra = 0;
    constexpr int passi = 4900;
    for (int i = 0; i < passi; ++i) {
        const double xm = (i + 0.5) * L / passi, q = g * AreaInAscissa(p, xm) * L / passi;
        peso += q;
        momentoA1 += q * (xm - a1);
        if (xm < L / 2) sinistra += q * (L / 2 - xm);
    }
    const double R2 = momentoA1 / (a2 - a1), R1 = peso - R2;
    const double Mg = R1 * (L / 2 - a1) - sinistra;
    const double e = yGi - yp, H = 120;
    const double sopra = -P0 / Ai + (P0 * e - Mg) * (H - yGi) / Ji;
    const double sotto = -P0 / Ai - (P0 * e - Mg) * yGi / Ji;
    // The frame model takes the flares' weight at their middle sections.
    const double tolleranza = 0.002 * std::max(std::abs(sopra), std::abs(sotto));
    EXPECT_NEAR(r.TensioniFase1[5][1][s][0], sopra, tolleranza) << "top at transfer";
    EXPECT_NEAR(r.TensioniFase1[7][1][s][0], sotto, tolleranza) << "bottom at transfer";
}

TEST_F(TraviArchivio, TheIGirderInMetresAndKilonewtons) {
    // The same girder in cm and N and, converted as the program converts a
    // project when it starts in other units, in m and kN: as clean a run, and
    // the same stresses at mid-span (1 N/cm2 = 10 kN/m2).
    Voce voce;
    for (const Voce& v : Travi())
        if (v.nome == "I h=120") voce = v;
    ASSERT_FALSE(voce.nome.empty());
    std::array<double, 4> tensioni{};
    for (const bool metri : {false, true}) {
        SCOPED_TRACE(metri ? "m, kN" : "cm, N");
        Progetto pr;
        Costruisci(voce, pr);
        if (HasFatalFailure()) return;
        if (metri) InMetriKiloNewton(pr);
        if (HasFatalFailure()) return;
        Calcola(pr);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(pr.calcolo.CalcoloCompleto);
        const RisultatiVerifiche& r = pr.calcolo.Verifiche;
        const int s = Mezzeria(r, metri ? L / 100 : L);
        ASSERT_GT(s, 0);
        const double f = metri ? 0.1 : 1;
        for (int e = 0; e <= 1; ++e) {
            const double sopra = f * r.TensioniFase1[5][1][s][e * 5], sotto = f * r.TensioniFase1[7][1][s][e * 5];
            if (!metri) {
                tensioni[2 * e] = sopra, tensioni[2 * e + 1] = sotto;
                continue;
            }
            EXPECT_NEAR(sopra, tensioni[2 * e], 1e-6 * std::abs(tensioni[1])) << "top, instant " << e * 5;
            EXPECT_NEAR(sotto, tensioni[2 * e + 1], 1e-6 * std::abs(tensioni[1])) << "bottom, instant " << e * 5;
        }
    }
}

TEST_F(TraviArchivio, TheFirstPhaseTablesOfASymmetricGirderMirror) {
    // The I girder 2500 long with its end blocks (0..100 and 2400..2500) and
    // flares (100..150 and 2350..2400), on symmetric storage, slab-cast,
    // lifting and transport supports, in cm and N and in m and kN. The
    // tables' steps of 50 fall on the flares' ends, where a table reads the
    // member that ends there: a flare at 150 and 2400, whose member follows
    // the centroid and so is inclined, a level member at 100 and 2350. Every
    // kind mirrors, the moment alike and the shear with its sign turned, to
    // 1e-6 of its largest value; the self weight's shear on the storage
    // supports is that of the area integrated along the beam.
    constexpr double lunghezza = 2500;
    Voce voce;
    for (const Voce& v : Travi())
        if (v.nome == "I h=120") voce = v;
    ASSERT_FALSE(voce.nome.empty());
    for (const bool metri : {false, true}) {
        SCOPED_TRACE(metri ? "m, kN" : "cm, N");
        suite::ConfigurazioneDefault();
        suite::ImpostaUnitaCorrenti();
        PreparaDefault();
        Progetto pr;
        Costruisci(voce, pr, false, lunghezza);
        if (HasFatalFailure()) return;
        ProgettoKOLV& p = pr.P();
        ASSERT_EQ(p.NTrattiPref[1], 3);
        p.LimitiFase1Pref[1] = {0, 0};
        p.SchemaFase1[1].Lengths[1] = p.SchemaFase1[1].Lengths[6] = Appoggio;
        p.SchemaSollevamento.LeftOverhang[1] = p.SchemaSollevamento.RightOverhang[1] = 200;
        p.SchemaTrasporto.Check[1] = true;
        p.SchemaTrasporto.Lengths[1][1] = p.SchemaTrasporto.Lengths[1][4] = 300;
        p.SchemaTrasporto.Lengths[1][2] = 400;
        if (metri) InMetriKiloNewton(pr);
        if (HasFatalFailure()) return;
        Calcola(pr);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(pr.calcolo.CalcoloCompleto) << (pr.messaggi.empty() ? "" : pr.messaggi.back());

        const double u = metri ? 0.01 : 1, l = lunghezza * u;
        // On a support inside the beam the shear jumps and a table reads its
        // left side at both ends of the beam: no mirror there.
        const double appoggi[] = {200 * u, l - 200 * u, 300 * u, l - 300 * u};
        const auto suAppoggio = [&](double x) {
            return std::any_of(std::begin(appoggi), std::end(appoggi),
                               [&](double a) { return std::abs(x - a) < 1e-9 * l; });
        };
        const TabelleFase1& tab = p.TabelleFase1Pref[1];
        const auto ha = [&](const auto& t, double x) {
            return std::any_of(t.X.begin() + 1, t.X.begin() + t.NPunti + 1,
                               [&](double y) { return std::abs(y - x * u) < 1e-9 * l; });
        };
        for (double x : {100.0, 150.0, 2350.0, 2400.0}) EXPECT_TRUE(ha(tab.Set1, x)) << "no abscissa at " << x;
        EXPECT_GE(test::TabelleSpeculari(tab.Set1, 6, l, 1e-6, suAppoggio), 51);
        EXPECT_GE(test::TabelleSpeculari(tab.Set2, 8, l, 1e-6, suAppoggio), 51);

        // Kind 3, the self weight on supports at the ends: V(x) = R - the
        // weight from 0 to x, the area integrated in steps of 1 cm.
        const auto& t = tab.Set1;
        const double g = p.CalcestruzzoPref.UnitWeight;
        constexpr int passi = 2500;
        std::vector<double> peso(passi + 1, 0.0);
        for (int i = 0; i < passi; ++i) {
            const double xm = (i + 0.5) * l / passi;
            peso[i + 1] = peso[i] + g * AreaInAscissa(p, xm) * l / passi;
        }
        double vMax = 0;
        for (int b = 1; b <= t.NPunti; ++b) vMax = std::max(vMax, std::abs(t.Blocchi[3].Valori[2][b]));
        for (int b = 1; b <= t.NPunti; ++b) {
            const double x = t.X[b];
            const auto i = static_cast<std::size_t>(std::lround(x / l * passi));
            if (std::abs(static_cast<double>(i) * l / passi - x) > 1e-9 * l) continue;
            const double atteso = peso[passi] / 2 - peso[i];
            // The frame model weighs each flare at its middle section and
            // along its inclined member, 1 / cos a times its length: outside
            // the flares the shear is off by that excess, 2e-4 of the largest.
            EXPECT_NEAR(std::abs(t.Blocchi[3].Valori[2][b]), std::abs(atteso), 3e-4 * vMax) << "x " << x / u;
        }
    }
}

/// Two girders of the archive butting at L, each generated with its end
/// blocks and with a slab on its own top: "I h=60" and then "I h=120", on
/// supports 25 cm in from each end, each prestressed by a tendon of its own
/// (a parabola with its vertex 15 high), the taller one's anchored at z at
/// both ends.
void CostruisciGiunto(Progetto& pr, double z) {
    ProgrammaKOLV& programma = *pr.programma;
    CatalogoMateriali(programma.impostazioni);
    NuovoProgettoKOLV(programma);
    ProgettoKOLV& p = programma.progetto;
    const std::array<const char*, 2> nomi = {"I h=60", "I h=120"};
    std::array<double, 2> altezze{};
    p.NPref = 2;
    p.NGetti = 2;
    for (int i = 1; i <= 2; ++i) {
        Voce voce;
        for (const Voce& v : Travi())
            if (v.nome == nomi[i - 1]) voce = v;
        ASSERT_FALSE(voce.nome.empty()) << nomi[i - 1];
        sections::SectionEditorState editore;
        ScegliDaArchivio(voce, editore);
        ASSERT_EQ(editore.SezioneCAP.Variants, 2) << voce.nome;
        ElementoGeometria e;
        SvuotaElemento(e);
        ASSERT_TRUE(GeneraTrave(e, editore, {L, Testata, Raccordo})) << voce.nome;
        ScriviPrefabbricato(p, i, e);
        p.OrigineAssiPref[i].X = (i - 1) * L;
        double h = 0;
        for (int k = 1; k <= p.NVerticiPref[i]; ++k) h = std::max(h, p.VerticiPref[i][2][k].Z);
        altezze[i - 1] = h;
        p.NTrattiGetto[i] = 1;
        p.NVerticiGetto[i] = 4;
        p.XTrattoGetto[i][1] = {(i - 1) * L, i * L};
        p.VerticiGetto[i][1][1] = {-100, h};
        p.VerticiGetto[i][1][2] = {-100, h + Soletta};
        p.VerticiGetto[i][1][3] = {100, h + Soletta};
        p.VerticiGetto[i][1][4] = {100, h};
    }
    ASSERT_EQ(altezze[0], 60);
    ASSERT_EQ(altezze[1], 120);

    p.NAppoggi = 4;
    const double appoggi[] = {Appoggio, L - Appoggio, L + Appoggio, 2 * L - Appoggio};
    for (int k = 1; k <= 4; ++k) {
        p.XAppoggio[k] = appoggi[k - 1];
        p.VincoloAppoggio[k] = {k == 1, true, false};
    }
    ControllaAppoggi(programma);

    // The lower girder has a tendon of its own, anchored at mid-depth.
    for (int i = 1; i <= 2; ++i) {
        p.NCaviA[i] = 1;
        CavoPostesoA& c = p.CavoA[i][1];
        c.Strands = TrefoliCavo, c.Area = AreaTrefolo, c.Material = 1, c.InitialStress = 130000;
        c.JackingEnd = 1, c.DuctDiameter = DiametroGuaina, c.Friction = 0.2, c.Wobble = 0.001;
        c.StrandType = "6/10\"";
        const auto [X1, X2] = AscisseTratto(p, i, 0, 0);
        const double ze = i == 2 ? z : 30;
        PuntiTracciato punti;
        GeneraVerticiCavo({{X1, ze, 0, X2, ze, 0, 50, 15, 0}}, punti, [] { ADD_FAILURE() << "too many path points"; });
        c.Path.N = punti.N;
        for (int k = 1; k <= punti.N; ++k) c.Path.Points[k] = {punti.X[k], punti.Y[k], punti.Z[k]};
    }

    p.NPuntiCampione = 41;
    for (int k = 1; k <= p.NPuntiCampione; ++k) p.XPuntoCampione[k] = 2 * L * (k - 1) / 40;
    ControllaAppoggi(programma);
}

TEST_F(TraviArchivio, ATendonAnchoredAtAJointBelongsToItsGirder) {
    // Anchored 90 high at the start of the taller girder: in its end block,
    // though above the end of the lower girder it butts against. F3 runs, in
    // cm and N and in m and kN, and the tendon is tensioned from that anchor.
    for (const bool metri : {false, true}) {
        SCOPED_TRACE(metri ? "m, kN" : "cm, N");
        Progetto pr;
        CostruisciGiunto(pr, 90);
        if (HasFatalFailure()) return;
        if (metri) InMetriKiloNewton(pr);
        if (HasFatalFailure()) return;
        Calcola(pr);
        if (HasFatalFailure()) return;
        EXPECT_TRUE(pr.calcolo.CalcoloCompleto) << (pr.messaggi.empty() ? "" : pr.messaggi.back());
        for (const std::string& t : pr.messaggi) EXPECT_FALSE(Contiene(t, "fuori dal calcestruzzo")) << t;
        const CavoPostesoA& c = pr.P().CavoA[2][1];
        EXPECT_DOUBLE_EQ(c.Path.Points[1].Z, metri ? 0.9 : 90);
        const RisultatiCavo& rc = pr.calcolo.Risultati.CaviA[2][1];
        ASSERT_GE(rc.Tensione.size(), 2u);
        EXPECT_NEAR(rc.Tensione[1], c.InitialStress, 1e-9 * c.InitialStress);
    }
    suite::ConfigurazioneDefault();
    suite::ImpostaUnitaCorrenti();

    // Above the taller girder too: named, and nothing is calculated.
    Progetto fuori;
    CostruisciGiunto(fuori, 125);
    if (HasFatalFailure()) return;
    fuori.calcolo.Telaio.Messaggi = [&fuori](const std::string& t) { fuori.messaggi.push_back(t); };
    GeneraModelliFase(*fuori.programma, fuori.calcolo);
    EXPECT_FALSE(fuori.calcolo.ModelliGenerati);
    ASSERT_FALSE(fuori.messaggi.empty());
    EXPECT_EQ(fuori.messaggi.front(),
              "Tracciato non ammissibile per cavo posteso 1 su prefabbricato 2 fuori dal calcestruzzo al punto 1");
}

/// Loads the user gives the precast beam for the slab cast (downwards
/// negative), with their total and their moment about the origin.
struct CarichiGetto {
    std::vector<std::array<double, 2>> ripartiti;  // start, end
    std::vector<double> concentrati;
    double q = 0, P = 0;

    void Scrivi(ProgettoKOLV& p) const {
        CarichiDistribuitiTrave& d = p.CarichiDistrFase1[1];
        d.N = 0;
        for (const auto& [a, b] : ripartiti) d.Carichi[++d.N] = {"q", q, a, b, 0, 3};
        CarichiConcentratiTrave& c = p.CarichiConcFase1[1];
        c.N = 0;
        for (const double x : concentrati) c.Carichi[++c.N] = {"P", P, x, 0, 3};
    }
    double Forza() const {
        double f = P * static_cast<double>(concentrati.size());
        for (const auto& [a, b] : ripartiti) f += q * (b - a);
        return f;
    }
    double Momento() const {
        double m = 0;
        for (const double x : concentrati) m += P * x;
        for (const auto& [a, b] : ripartiti) m += q * (b - a) * (a + b) / 2;
        return m;
    }
};

TEST_F(TraviArchivio, SlabAndLoadsStartingOrEndingInAFlare) {
    // Every girder with end blocks, in cm and N and in m and kN: the slab cast
    // between a point of the left flare and the mirror point of the right
    // one, distributed loads from the first point to mid-span and from
    // mid-span to the second, and point loads at both points, for points
    // from the end block's face through the flare to the web. The flares'
    // members are inclined (the axis follows the centroid), yet every load
    // lies on its member: F3 runs without a message and the reactions of the
    // model at the slab cast balance the slab's weight and the loads.
    int conTestate = 0;
    for (const Voce& v : Travi()) {
        for (const bool metri : {false, true}) {
            for (const double x : {Testata, Testata + 10, Testata + Raccordo / 2, Testata + 37.5,
                                   Testata + Raccordo}) {
                SCOPED_TRACE(v.nome + (metri ? " m, kN" : " cm, N") + " x = " + std::to_string(x));
                suite::ConfigurazioneDefault();
                suite::ImpostaUnitaCorrenti();
                PreparaDefault();
                Progetto pr;
                Costruisci(v, pr);
                if (HasFatalFailure()) return;
                if (pr.P().NTrattiPref[1] != 3) break;
                conTestate += !metri && x == Testata;
                const double u = metri ? 0.01 : 1;  // a length in cm in the project's unit
                if (metri) InMetriKiloNewton(pr);
                if (HasFatalFailure()) return;
                CarichiGetto c;
                c.ripartiti = {{x * u, L / 2 * u}, {L / 2 * u, (L - x) * u}};
                c.concentrati = {x * u, (L - x) * u};
                c.q = metri ? -1.0 : -10.0;    // 10 N/cm = 1 kN/m
                c.P = metri ? -5.0 : -5000.0;  // 5 kN
                c.Scrivi(pr.P());
                const double x1 = x * u, x2 = (L - x) * u;
                pr.P().XTrattoGetto[1][1] = {x1, x2};
                Calcola(pr);
                if (HasFatalFailure()) return;
                EXPECT_TRUE(pr.messaggi.empty()) << (pr.messaggi.empty() ? "" : pr.messaggi.front());
                ASSERT_TRUE(pr.calcolo.CalcoloCompleto);

                const TdatiGOLP& t = pr.programma->modelli.ModelliGettoSoletta[1];
                ASSERT_GE(t.NCondizioni, 3);
                // Sum and moment about the origin of the vertical reactions of condition k.
                const auto reazioni = [&t](int k) {
                    double R = 0, MR = 0;
                    for (int n = 1; n <= t.NNodi; ++n) {
                        if (t.VincoloYNodo[n] != 1) continue;
                        const double r = t.ReazYNodo[static_cast<std::size_t>(k)][static_cast<std::size_t>(n)];
                        R += r, MR += r * t.XNodo[n];
                    }
                    return std::array<double, 2>{R, MR};
                };
                // The slab, a rectangle, weighs down from x1 to x2.
                const auto& s = pr.P().VerticiGetto[1][1];
                const double area = (s[3].Y - s[1].Y) * (s[2].Z - s[1].Z);
                const double peso = area * pr.P().CalcestruzzoGetto.UnitWeight * (x2 - x1);
                const auto [Rg, MRg] = reazioni(2);
                EXPECT_NEAR(Rg, peso, 1e-9 * peso) << "slab weight";
                EXPECT_NEAR(MRg, peso * (x1 + x2) / 2, 1e-9 * peso * L * u) << "slab weight";
                const auto [Rc, MRc] = reazioni(3);
                EXPECT_NEAR(Rc, -c.Forza(), 1e-9 * std::abs(c.Forza())) << "loads";
                EXPECT_NEAR(MRc, -c.Momento(), 1e-9 * std::abs(c.Momento())) << "loads";
            }
        }
    }
    EXPECT_GT(conTestate, 0) << "no girder of the archive has end blocks";
}

}  // namespace
}  // namespace kolv
