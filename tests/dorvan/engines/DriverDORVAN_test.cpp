// The recalculation driver with recording engines and windows, and the
// engines' inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "../../foundation/Supporto.h"
#include "RiferimentoSLU.h"
#include "SupportoMotori.h"
#include "dorvan/engines/DriverDORVAN.h"
#include "dorvan/engines/IngressiMotori.h"
#include "dorvan/engines/TensioniDueGetti.h"
#include "dorvan/engines/TensioniSLE.h"
#include "foundation/GeneralProc.h"
#include "foundation/Messaggi.h"

namespace dorvan {
namespace {

using suite::test::MessaggiRegistrati;

/// Windows that record what the driver asks of them.
class UscitaRegistrata final : public UscitaDORVAN {
public:
    // The flags hold window state, so a query after a Mostra or Chiudi call sees its effect within
    // the same run. They start closed, and a test sets one by hand when it needs a window already
    // open.
    bool risultati = false, bozza = false, attesa = false, bozzaScritta = true;
    std::vector<std::string> eventi;
    std::vector<std::string> combo1, combo2;
    // -1 cannot be a list position, so it marks a list that was never filled; position 0 is the
    // entry ahead of the combinations.
    int scelta1 = -1, scelta2 = -1;
    bool RisultatiVisibili() override { return risultati; }
    void MostraRisultati() override { risultati = true; eventi.push_back("risultati"); }
    void ChiudiRisultati() override { risultati = false; eventi.push_back("chiudi risultati"); }
    void DisponiPannelliOutput() override { eventi.push_back("disponi"); }
    // List 1 goes to the combo1 pair and any other number to the combo2 pair; a later call
    // replaces the earlier contents.
    void RiempiCombinazioni(int lista, const std::vector<std::string>& voci, int scelta) override {
        (lista == 1 ? combo1 : combo2) = voci;
        (lista == 1 ? scelta1 : scelta2) = scelta;
    }
    void AbilitaMenu(bool, bool, bool, bool, bool) override {}
    void RidisegnaRisultati() override {}
    bool BozzaVisibile() override { return bozza; }
    void MostraBozza() override { bozza = true; eventi.push_back("bozza"); }
    void ChiudiBozza() override { bozza = false; eventi.push_back("chiudi bozza"); }
    bool AggiornaBozza(const std::string& nome) override {
        eventi.push_back("relazione " + nome);
        return bozzaScritta;
    }
    bool AttesaVisibile() override { return attesa; }
    void MostraAttesa() override { attesa = true; eventi.push_back("attesa"); }
    void ChiudiAttesa() override { attesa = false; eventi.push_back("chiudi attesa"); }
    // Leaves no event, so the number of progress steps an engine reports cannot alter the
    // sequences compared in eventi.
    bool AggiornaAttesa(double) override { return true; }
};

/// Engines that record their calls; `fallisce` clears EsitoOK, `lancia` throws,
/// `avvisa` shows an error box.
struct MotoriRegistrati {
    std::vector<std::string> chiamate;
    // Esegui compares these with the whole recorded name. For the service-stress engine that
    // includes the range, so "SLE 1..4" picks the second call and leaves "SLE 0..0" alone.
    std::string fallisce, lancia, avvisa;
    MotoriDORVAN motori;
    MotoriRegistrati() {
        // The returned callable owns a copy of the name but keeps only a pointer to this object. A
        // copied or moved MotoriRegistrati would therefore go on recording into the original one.
        auto motore = [this](const std::string& nome) {
            return [this, nome](ProgrammaDORVAN&, RisultatiDORVAN&) { Esegui(nome); };
        };
        // The bounds become part of the name because the driver calls this engine more than once
        // in a run, and the tests must tell the calls apart.
        motori.CalcolaTensioniSLE = [this](ProgrammaDORVAN&, RisultatiDORVAN&, int a, int b) {
            Esegui("SLE " + std::to_string(a) + ".." + std::to_string(b));
        };
        motori.CalcolaTaglioSLU = motore("taglio");
        motori.CalcoloDominioSLU = [this](ProgrammaDORVAN&, RisultatiDORVAN&, UscitaDORVAN&) { Esegui("dominio"); };
        motori.CalcoloDoziZOV = motore("doziZOV");
        motori.TensioniDueFasi = motore("due fasi");
        motori.CalcolaFessurazione = motore("fessure");
    }
    // The name is recorded before anything else, so an engine that throws still appears in
    // chiamate. A failing engine returns normally and reports only through the shared EsitoOK
    // flag.
    void Esegui(const std::string& nome) {
        chiamate.push_back(nome);
        if (nome == lancia) throw std::runtime_error("proc. prova: errore interno 001");
        if (nome == fallisce) suite::Condivisi().EsitoOK = false;
        if (nome == avvisa) suite::MostraErrore("proc. prova: " + nome);
    }
};

/// Boxes that note, for each, whether the progress window was still shown.
class BoxSopraAttesa final : public suite::InterfacciaMessaggi {
public:
    // Installs itself as the program's message handler for its own lifetime. The destructor sets
    // null rather than the handler that was there before, so two such objects must not overlap.
    explicit BoxSopraAttesa(const UscitaRegistrata& u) : u_(u) { suite::ImpostaMessaggi(this); }
    ~BoxSopraAttesa() override { suite::ImpostaMessaggi(nullptr); }
    void Bip() override {}
    // Answers with the default button. The two lists grow together, so entry i of attesaAperta
    // belongs to entry i of testi.
    int Messaggio(suite::IconaMessaggio, std::string_view testo, int, int predefinito, std::string_view) override {
        testi.emplace_back(testo);
        // The flag has to be read while the box is up: by the end of the run the window is closed
        // and the order could no longer be told.
        attesaAperta.push_back(u_.attesa);
        return predefinito;
    }
    std::vector<std::string> testi;
    std::vector<bool> attesaAperta;

private:
    // Held by reference to see the live state, so the windows object must outlive the box.
    const UscitaRegistrata& u_;
};

class DriverTest : public ::testing::Test {
protected:
    // Gives 2 + 1 + 1 = 4 service combinations, hence the range "SLE 1..4" in the tests, and three
    // named ultimate ones. Arrays are filled from index 1.
    void SetUp() override {
        v.NCombRare = 2;
        v.NCombFrequenti = 1;
        v.NCombQuasiPerm = 1;
        v.NCombSLU = 3;
        for (int i = 1; i <= 3; ++i) v.CombSLU[i].Nome = "U" + std::to_string(i);
        p.stato.RichiestaCalcolo = true;
    }
    ProgrammaDORVAN p;
    DatiVerifica& v = p.verifica;
    RisultatiDORVAN r;
    MotoriRegistrati m;
    UscitaRegistrata u;
};

// Combination 0 is computed on its own before the ultimate engines, and the real combinations only
// after them. The progress window must be gone before the results window appears.
TEST_F(DriverTest, EnginesRunInTheirOrder) {
    AggiornaOutput(p, r, m.motori, u, true, true);
    EXPECT_EQ(m.chiamate, (std::vector<std::string>{"SLE 0..0", "taglio", "dominio", "SLE 1..4", "fessure"}));
    EXPECT_EQ(u.eventi, (std::vector<std::string>{"attesa", "chiudi attesa", "risultati", "disponi", "bozza",
                                                  "relazione REL1DQY.RTF"}));
    EXPECT_FALSE(p.stato.RichiestaCalcolo);
    // One leading entry plus the three ultimate combinations, so a list position equals the
    // combination number.
    ASSERT_EQ(u.combo1.size(), 4u);
    EXPECT_EQ(u.combo1[0], "<minimo coeff.>");
    EXPECT_EQ(u.combo1[3], "SLU: U3");
    // One leading entry plus 2 rare, 1 frequent and 1 quasi-permanent: positions 1 and 2 are rare,
    // 3 frequent, 4 quasi-permanent. The trailing spaces belong to the expected labels.
    ASSERT_EQ(u.combo2.size(), 5u);
    EXPECT_EQ(u.combo2[1], "Rare:      ");
    EXPECT_EQ(u.combo2[3], "Frequenti:     ");
    EXPECT_EQ(u.combo2[4], "Q.Perm.:   ");
}

TEST_F(DriverTest, ProceduresChooseTheEnginesAndTheProgressWindow) {
    // With both procedures at 2, "doziZOV" takes the place of "dominio" and "due fasi" that of
    // "SLE 1..4", while the shear and crack engines are not called.
    v.ProceduraSLU = 2;
    v.ProceduraSLE = 2;
    AggiornaOutput(p, r, m.motori, u, true, false);
    EXPECT_EQ(m.chiamate, (std::vector<std::string>{"SLE 0..0", "doziZOV", "due fasi"}));
    // Counts exact matches, so a "chiudi attesa" event would not be mistaken for an opening.
    EXPECT_EQ(std::count(u.eventi.begin(), u.eventi.end(), "attesa"), 0);
    // Without a request and without automatic recalculation nothing runs and the windows close.
    m.chiamate.clear();
    u.eventi.clear();
    // Opened by hand so that finding it closed below proves the driver closed it.
    u.bozza = true;
    v.OpzioniVista.RicalcoloAutomatico = false;
    AggiornaOutput(p, r, m.motori, u, true, true);
    EXPECT_TRUE(m.chiamate.empty());
    EXPECT_FALSE(u.risultati);
    EXPECT_FALSE(u.bozza);
}

TEST_F(DriverTest, AFailedRunClosesTheWindowsAndAThrowingEngineStillClosesTheProgress) {
    // This failure is the quiet kind: EsitoOK is cleared and the engine returns, so the driver
    // goes on to the remaining engines and judges the outcome afterwards.
    m.fallisce = "dominio";
    AggiornaOutput(p, r, m.motori, u, true, true);
    // The later engines still ran; the run as a whole failed.
    EXPECT_EQ(m.chiamate.back(), "fessure");
    EXPECT_FALSE(u.risultati);
    EXPECT_FALSE(u.attesa);
    EXPECT_FALSE(p.stato.RichiestaCalcolo);

    MessaggiRegistrati messaggi;
    m.fallisce.clear();
    m.lancia = "dominio";
    // The failed run consumed the request, as checked above, so it must be raised again. The
    // results window is likewise opened by hand to make its closing visible.
    p.stato.RichiestaCalcolo = true;
    u.risultati = true;
    EXPECT_NO_THROW(AggiornaOutput(p, r, m.motori, u, true, true));
    EXPECT_FALSE(u.attesa);
    EXPECT_FALSE(u.risultati);
    // The exception stops at the driver and becomes exactly one box, with the exception's text
    // unchanged.
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "proc. prova: errore interno 001");
}

TEST_F(DriverTest, NoBoxOfTheRunIsShownUnderTheProgressWindow) {
    // The progress window stays on top of every window: left open, it would
    // cover the box's OK button.
    for (const char* motore : {"dominio", "SLE 1..4", "fessure"}) {
        SCOPED_TRACE(motore);
        // Created anew in each pass so its lists hold only that engine's box; it is uninstalled
        // before the next pass builds another.
        BoxSopraAttesa box(u);
        m.chiamate.clear();
        m.avvisa = motore;
        // Each run clears the request, so every pass has to raise it again.
        p.stato.RichiestaCalcolo = true;
        AggiornaOutput(p, r, m.motori, u, true, true);
        ASSERT_EQ(box.testi, std::vector<std::string>{std::string("proc. prova: ") + motore});
        // A one-element list holding false: a single box, raised with the progress window already
        // closed.
        EXPECT_EQ(box.attesaAperta, std::vector<bool>{false});
        // The run went on to its end.
        EXPECT_EQ(m.chiamate.back(), "fessure");
        EXPECT_FALSE(u.attesa);
    }
}

// With 3 ultimate and 2 + 1 + 1 = 4 service combinations, stored choices 7 and 9 come down to 3
// and 4. The corrected ultimate choice is also written back to the stored options.
TEST_F(DriverTest, StoredChoicesAboveTheCountsSelectTheLast) {
    v.OpzioniVista.CombinazioneSLUScelta = 7;
    v.OpzioniVista.CombinazioneSLEScelta = 9;
    AggiornaOutput(p, r, m.motori, u, false, false);
    EXPECT_EQ(u.scelta1, 3);
    EXPECT_EQ(u.scelta2, 4);
    EXPECT_EQ(v.OpzioniVista.CombinazioneSLUScelta, 3);
}

// The driver turns an engine's exception into a box and closes the results, so the absence of a
// throw proves little by itself. The open results window is what shows that empty slots were
// passed over.
TEST_F(DriverTest, EnginesNotYetRegisteredAreSkipped) {
    MotoriDORVAN vuoti;
    EXPECT_NO_THROW(AggiornaOutput(p, r, vuoti, u, true, true));
    EXPECT_TRUE(u.risultati);
}

// Chiusura is the index of section 1's closing point, its vertex count plus one. With section 1
// alone it is 5 while N stays 4; the point counts in N only when section 2 follows it.
TEST(UnisciPoligoniSezione, ClosingIndexFollowsSectionTwo) {
    DatiVerifica v;
    v.NVerticiSez1 = 4;
    const double x[] = {0, 10, 10, 0}, y[] = {0, 0, 10, 10};
    for (int i = 1; i <= 4; ++i) {
        v.XVerticiSez1[i] = x[i - 1];
        v.YVerticiSez1[i] = y[i - 1];
    }
    PoligonoUnito u = UnisciPoligoniSezione(v);
    EXPECT_EQ(u.N, 4);
    EXPECT_EQ(u.Chiusura, 5);
    // Section 2 (closed already): section 1 gets its closing point, section 2 nothing.
    v.AbilitaSezione2 = true;
    // The fourth vertex repeats the first, so this triangle arrives already closed and needs no
    // added point.
    v.NVerticiSez2 = 4;
    const double x2[] = {0, 10, 5, 0}, y2[] = {10, 10, 15, 10};
    for (int i = 1; i <= 4; ++i) {
        v.XVerticiSez2[i] = x2[i - 1];
        v.YVerticiSez2[i] = y2[i - 1];
    }
    u = UnisciPoligoniSezione(v);
    EXPECT_EQ(u.Chiusura, 5);
    // Four vertices, the closing point at 5, then section 2 at 6 to 9. Point 5 repeats vertex 1,
    // which is (0, 0).
    EXPECT_EQ(u.N, 9);
    EXPECT_EQ(u.X[5], 0);
    EXPECT_EQ(u.Y[5], 0);
    // An empty section 1 has nothing to close: Chiusura is 0 and the result holds just the four
    // points of section 2.
    v.NVerticiSez1 = 0;
    u = UnisciPoligoniSezione(v);
    EXPECT_EQ(u.Chiusura, 0);
    EXPECT_EQ(u.N, 4);
}

// One signed number addresses all the lists: negative for ultimate combinations, 0 for no
// combination, positive for service ones in the order rare, frequent, quasi-permanent. With 2 rare
// and 1 frequent, 3 is the first frequent and 4 the first quasi-permanent.
TEST(DatiCombinazione, JointNumbering) {
    DatiVerifica v;
    v.NCombRare = 2;
    v.NCombFrequenti = 1;
    v.NCombQuasiPerm = 1;
    v.NCombSLU = 3;
    v.CombSLU[3] = {"U3", -10, 1, 2, 3, 4, 99};
    v.CombFrequenti[1].Nome = "F1";
    v.CombQuasiPerm[1].Nome = "Q1";
    AzioniCombinazione a = DatiCombinazione(v, -3);
    EXPECT_EQ(a.Descrizione, "U3");
    EXPECT_EQ(a.N, -10);
    // An ultimate combination carries no crack limit, even though the last field stored above is
    // 99.
    EXPECT_EQ(a.LimiteFessure, 0);
    a = DatiCombinazione(v, 0);
    EXPECT_EQ(a.Descrizione, "");
    a = DatiCombinazione(v, 3);
    EXPECT_EQ(a.Descrizione, "F1");
    EXPECT_DOUBLE_EQ(a.LimiteFessure, v.ParametriGenerali.WkFrequenti);
    a = DatiCombinazione(v, 4);
    EXPECT_EQ(a.Descrizione, "Q1");
    EXPECT_DOUBLE_EQ(a.LimiteFessure, v.ParametriGenerali.WkQuasiPerm);
}

TEST(InserisciInterzurivovQuota, CrossingsWithValueZeroAndNoneOnAVertex) {
    PoligonoValori p;
    // A square of side 10 with index 0 as filler. The level y = 4 cuts side 2-3 at (10, 4),
    // inserted as point 3, and the closing side 4-1 at (0, 4), appended as point 6.
    p.N = 4;
    p.X = {0, 0, 10, 10, 0};
    p.Y = {0, 0, 0, 10, 10};
    p.V = {0, 1, 2, 3, 4};
    PoligonoValori r = InserisciInterzurivovQuota(p, 4);
    ASSERT_EQ(r.N, 6);
    EXPECT_EQ(r.X[3], 10);
    EXPECT_EQ(r.Y[3], 4);
    // The new point gets 0, not a value interpolated between its neighbours, which here would be
    // 2.4.
    EXPECT_EQ(r.V[3], 0);
    EXPECT_EQ(r.X[6], 0);
    EXPECT_EQ(r.Y[6], 4);
    EXPECT_EQ(InserisciInterzurivovQuota(p, 10).N, 4);  // on the top vertices: nothing added
}

TEST(Eliminazioni, VertexAndBarTakeTheirDimensionLinesAndLabelsAlong) {
    DatiVerifica v;
    v.NVerticiSez1 = 6;
    // Each X equals its own index, so after vertex 3 goes, finding 4 in place 3 shows that the
    // later vertices moved down.
    for (int i = 1; i <= 6; ++i) v.XVerticiSez1[i] = i;
    v.NQuotature = 4;
    v.Quotature[1] = {3, 1, 5, 1, 0, 1};
    v.Quotature[2] = {4, 1, 5, 1, 0, 2};
    v.Quotature[3] = {4, 6, 5, 6, 0, 3};
    v.Quotature[4] = {1, 1, 3, 1, 0, 4};
    EliminaVertice(v, 3, 1);
    EXPECT_EQ(v.NVerticiSez1, 5);
    EXPECT_EQ(v.XVerticiSez1[3], 4);
    ASSERT_EQ(v.NQuotature, 2);
    EXPECT_EQ(v.Quotature[1], (Quotatura{3, 1, 4, 1, 0, 2}));
    EXPECT_EQ(v.Quotature[2], (Quotatura{4, 6, 5, 6, 0, 3}));

    v.NArmatureA = 3;
    for (int i = 1; i <= 3; ++i) {
        v.ArmatureA[i].X = i;
        v.EtichetteArmatureA[i].DX = i * 10;
    }
    v.NQuotature = 1;
    // Joins bar 3 (kind 2) to vertex 1 (kind 1). Deleting bar 1 must turn the 3 into 2 without
    // taking vertex 1 for the deleted bar.
    v.Quotature[1] = {3, 2, 1, 1, 0, 0};
    EliminaArmatura(v, 1, 2);
    EXPECT_EQ(v.NArmatureA, 2);
    EXPECT_EQ(v.ArmatureA[1].X, 2);
    EXPECT_EQ(v.EtichetteArmatureA[1].DX, 20);
    EXPECT_EQ(v.EtichetteArmatureA[2].DX, 30);
    EXPECT_EQ(v.Quotature[1].Elemento1, 2);
}

// The registered service-stress engines on a 25 x 40 rectangle (clockwise)
// with one rare combination, run through the driver.
class MotoriSLETest : public ::testing::Test {
protected:
    // Lengths are in cm. D is the depth of the bars from the top edge, which puts them at y = H -
    // D = 4; NOmog is the steel-to-concrete modular ratio.
    static constexpr double B = 25, H = 40, D = 36, NOmog = 15;
    const double areaBarra = std::numbers::pi * 0.7 * 0.7;  // 14 mm

    void SetUp() override {
        const double xs[] = {0, 0, 25, 25}, ys[] = {0, 40, 40, 0};
        v.NVerticiSez1 = 4;
        for (int i = 1; i <= 4; ++i) {
            v.XVerticiSez1[static_cast<std::size_t>(i)] = xs[i - 1];
            v.YVerticiSez1[static_cast<std::size_t>(i)] = ys[i - 1];
        }
        // Leaves the service stresses as the only calculation. The concrete takes no tension
        // unless a test turns ReagenteTrazione back on.
        v.AbilitaSLU = false;
        v.AbilitaFessurazione = false;
        v.MaterialeSez1.ReagenteTrazione = false;
        v.MaterialeArmatureA.N = NOmog;
        v.NCombRare = 1;
        p.stato.RichiestaCalcolo = true;
        RegistraMotoriTensioniSLE(motori);
    }
    void Barre() {
        v.NArmatureA = 4;
        // Four bars spaced 17/3 cm apart, from x = 4 to x = 21, which leaves 4 cm to each side
        // face.
        for (int i = 1; i <= 4; ++i) v.ArmatureA[i] = {4 + (i - 1) * 17.0 / 3, H - D, areaBarra, 14, 1};
    }
    void Carico(double n, double mx) { v.CombRare[1] = {"R1", n, 0, 0, mx, 0, 0}; }
    /// Runs the driver with each procedure; checks the results against the
    /// engines called directly, then hands them to `controlla`.
    template <class F>
    void PerProcedura(F controlla) {
        for (int procedura : {1, 2}) {
            SCOPED_TRACE(procedura);
            v.ProceduraSLE = procedura;
            // Cleared so that figures left by the first procedure cannot satisfy the checks on the
            // second. EsitoOK is shared by the whole program and may still be false from an
            // earlier test.
            r = {};
            suite::Condivisi().EsitoOK = true;
            AggiornaOutput(p, r, motori, u, true, true);
            // A failed ASSERT leaves only this helper, so the checks in controlla are skipped but
            // the calling test carries on.
            ASSERT_TRUE(suite::Condivisi().EsitoOK);
            ASSERT_TRUE(u.risultati);
            Uguali(r.TensioniSLE, Diretto());
            controlla(r.TensioniSLE);
        }
    }
    /// The engines called directly on inputs gathered here.
    RisultatiTensioniSLE Diretto() {
        IngressiSLE in;
        // Repeats the rectangle of SetUp, in the same vertex order; the two must be changed
        // together or the comparison breaks.
        test::UnisciContorno({{0, 0}, {0, 40}, {25, 40}, {25, 0}}, {}, in);
        in.NBarre = in.NArmatureA = v.NArmatureA;
        for (int i = 1; i <= v.NArmatureA; ++i) {
            in.Area.push_back(v.ArmatureA[i].Area);
            in.Xb.push_back(v.ArmatureA[i].X);
            in.Yb.push_back(v.ArmatureA[i].Y);
            in.Diametro.push_back(v.ArmatureA[i].Diametro);
        }
        in.Reagente = v.MaterialeSez1.ReagenteTrazione;
        in.NOmogeneizzazione = NOmog;
        const Combinazione c = v.CombRare[1];
        // Index 0 stands for no load, and any other index gives the single rare combination.
        in.Azioni = [c](int k) { return k == 0 ? AzioniSLE{} : AzioniSLE{c.N, c.X, c.Y, c.Mx, c.My}; };
        RisultatiTensioniSLE d;
        // Follows the driver's sequence: combination 0 first, then either the same engine on
        // combination 1 or the two-stage engine.
        if (v.ProceduraSLE == 1) {
            CalcolaTensioniSLE(in, v, d, 0, 0);
            CalcolaTensioniSLE(in, v, d, 1, 1);
        } else {
            CalcolaTensioniSLE(in, v, d, 0, 0);
            CalcolaTensioniDueGetti(in, v, d);
        }
        return d;
    }
    // Exact equality is intended: both sides run the same code on what should be the same inputs,
    // so even a last-digit difference means the driver gathered something differently.
    static void Uguali(const RisultatiTensioniSLE& a, const RisultatiTensioniSLE& b) {
        EXPECT_EQ(a.AreaOmogenea, b.AreaOmogenea);
        EXPECT_EQ(a.JxOmogenea, b.JxOmogenea);
        EXPECT_EQ(a.PianoR0[1], b.PianoR0[1]);
        EXPECT_EQ(a.PianoRy[1], b.PianoRy[1]);
        EXPECT_EQ(a.TensioniVertici1[1], b.TensioniVertici1[1]);
        EXPECT_EQ(a.TensioniArmA[1], b.TensioniArmA[1]);
        EXPECT_EQ(a.NPuntiAsse[1], b.NPuntiAsse[1]);
        EXPECT_EQ(a.MaxTensioneCls, b.MaxTensioneCls);
        EXPECT_EQ(a.MaxTensioneAcciaio, b.MaxTensioneAcciaio);
    }

    ProgrammaDORVAN p;
    DatiVerifica& v = p.verifica;
    RisultatiDORVAN r;
    MotoriDORVAN motori;
    UscitaRegistrata u;
};

TEST_F(MotoriSLETest, BothProceduresGiveTheCrackedSection) {
    Barre();
    Carico(0, -4e6);
    // b x^2 / 2 = n As (d - x), Icr = b x^3 / 3 + n As (d - x)^2.
    const double nAs = NOmog * 4 * areaBarra;
    // The positive root of the first equation. Here n As is about 92.4 cm2, which gives x of about
    // 13.03 cm and Icr of about 67170 cm4.
    const double x = (-nAs + std::sqrt(nAs * nAs + 2 * B * nAs * D)) / B;
    const double icr = B * x * x * x / 3 + nAs * (D - x) * (D - x);
    // Compression is negative: about -776 N/cm2 at the top edge and +20520 N/cm2 in the bars.
    const double cima = -4e6 * x / icr, barre = NOmog * 4e6 * (D - x) / icr;
    PerProcedura([&](const RisultatiTensioniSLE& t) {
        EXPECT_NEAR(t.AreaSezione, B * H, 1e-9);
        EXPECT_NEAR(t.JxSezione, B * H * H * H / 12, 1e-6);
        EXPECT_NEAR(t.TensioniVertici1[1][2], cima, 1e-3);  // (0, 40)
        EXPECT_NEAR(t.TensioniVertici1[1][3], cima, 1e-3);  // (25, 40)
        EXPECT_EQ(t.TensioniVertici1[1][1], 0.0);          // no tension in the concrete
        for (int i = 1; i <= 4; ++i) EXPECT_NEAR(t.TensioniArmA[1][static_cast<std::size_t>(i)], barre, 1e-2);
    });
}

TEST_F(MotoriSLETest, UncrackedRectangleUnderTheClosedForm) {
    v.MaterialeSez1.ReagenteTrazione = true;
    // Without bars the plain rectangle applies: -100 from the axial force and 600 either way from
    // bending, so -700 at the top and +500 at the bottom.
    Carico(-1e5, -4e6);
    // sigma = N / A + Mx (y - h / 2) / I.
    const double a = B * H, jx = B * H * H * H / 12;
    const auto sigma = [&](double y) { return -1e5 / a + -4e6 * (y - H / 2) / jx; };
    PerProcedura([&](const RisultatiTensioniSLE& t) {
        for (int i = 1; i <= 4; ++i)
            EXPECT_NEAR(t.TensioniVertici1[1][static_cast<std::size_t>(i)], sigma(v.YVerticiSez1[static_cast<std::size_t>(i)]), 1e-6);
        // The stress changes sign at y = 16.67, inside the section, so the neutral axis meets the
        // outline in two points.
        EXPECT_EQ(t.NPuntiAsse[1], 2);
    });
}

// The crack-width engine registered beside the service stresses: a frequent
// combination on the cracked rectangle gives, through the driver, what the
// engine gives on the same stress planes when called directly.
TEST_F(MotoriSLETest, CrackWidthsRunThroughTheDriver) {
    Barre();
    // With no rare combinations the frequent one becomes service combination 1, the index read in
    // the results below.
    v.NCombRare = 0;
    v.NCombFrequenti = 1;
    v.CombFrequenti[1] = {"F1", 0, 0, 0, -4e6, 0, 0};
    v.AbilitaFessurazione = true;
    // Needed because the driver does not call the crack engine under procedure 2.
    v.ProceduraSLE = 1;
    v.MaterialeSez1.Ecm = 3.3e6;  // N/cm2
    v.MaterialeSez1.Fctm = 290;
    v.MaterialeArmatureA.Es = 2e7;
    RegistraMotoriTaglioFessurazione(motori);
    suite::Condivisi().EsitoOK = true;
    AggiornaOutput(p, r, motori, u, true, true);
    ASSERT_TRUE(suite::Condivisi().EsitoOK);
    RisultatiFessurazione diretto;
    // Has to follow the run, since it starts from the stresses the driver left in r; only the
    // crack step itself is being compared.
    CalcolaFessurazione(IngressiDaVerifica(v), v, r.TensioniSLE, diretto);
    // Guards the reads of index 1 that follow.
    ASSERT_GE(r.Fessurazione.Wk.size(), 2u);
    EXPECT_GT(r.Fessurazione.Wk[1], 0.0) << r.Fessurazione.MessaggioFessurazione[1];
    EXPECT_EQ(r.Fessurazione.Wk[1], diretto.Wk[1]);
    EXPECT_EQ(r.Fessurazione.SrMax[1], diretto.SrMax[1]);
}

// The ultimate bending procedures registered as the program registers them:
// the choice of procedure picks the engine, the domain shows the progress.
TEST(MotoriSLU, BothProceduresRunThroughTheDriver) {
    suite::test::MessaggiRegistrati messaggi;
    ProgrammaDORVAN p;
    DatiVerifica& v = p.verifica;
    test::MaterialiProva(v);
    test::SezioneRif s;
    s.Anelli = {{{0, 0}, {0, 45}, {25, 45}, {25, 0}}};
    const double as = test::AreaBarra(20);
    s.Barre = {{5, 4, as}, {12.5, 4, as}, {20, 4, as}};
    s.Verifica(v);
    v.NCombSLU = 1;
    v.CombSLU[1].Mx = -1e7;
    // Only the ultimate bending engine is left to run.
    v.AbilitaTaglio = v.AbilitaTensioniSLE = v.AbilitaFessurazione = false;
    p.stato.RichiestaCalcolo = true;
    MotoriDORVAN motori;
    RegistraMotoriSLU(motori);
    RisultatiDORVAN r;
    // The order matters because r is kept between passes: procedure 1 overwrites the safety
    // coefficient, while the MLimite1 found by procedure 2 is still read after the loop.
    for (int procedura : {2, 1}) {
        // New windows for each pass, so a progress event can only come from the procedure being
        // run.
        UscitaRegistrata u;
        v.ProceduraSLU = procedura;
        p.stato.RichiestaCalcolo = true;
        AggiornaOutput(p, r, motori, u, true, true);
        ASSERT_TRUE(suite::Condivisi().EsitoOK) << procedura;
        EXPECT_TRUE(u.risultati);
        const bool attesa = std::find(u.eventi.begin(), u.eventi.end(), "attesa") != u.eventi.end();
        EXPECT_EQ(attesa, procedura == 1);
        // The limit search: the stress-block moment over the acting one.
        if (procedura == 2) {
            // Checked inside the loop, before the domain replaces it: 13139400 over the acting 1e7
            // gives 1.31394.
            EXPECT_NEAR(r.DoziZOV.CoeffSicurezza[1], 1.31394, 3e-4);
        }
    }
    EXPECT_NEAR(r.DoziZOV.MLimite1[1], -13139400, 2e-4 * 13139400);
    // The domain, run second, wrote its own coefficient over it: pure bending
    // about x, within the chords of the facets below the exact resistance.
    EXPECT_LT(r.LIMD.SollMinima[2], 0);
    // Dividing by the acting moment of 1e7 turns the domain's limit moment into a coefficient. The
    // next check allows it to exceed the limit search's value by no more than 0.1 %.
    EXPECT_NEAR(r.DoziZOV.CoeffSicurezza[1], -r.LIMD.SollMinima[2] / 1e7, 0.02);
    EXPECT_LE(r.DoziZOV.CoeffSicurezza[1], 1.31394 * 1.001);
}

}  // namespace
}  // namespace dorvan
