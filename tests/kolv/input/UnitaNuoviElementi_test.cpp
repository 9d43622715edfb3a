// Items added to a project after the units were set: whatever the way the
// program came to metres and kilonewtons (a change of units after the start,
// settings that start it so, a change back and forth, a new project, a
// project opened without its companion file), an item added then must be the
// item a program in centimetres and newtons adds, converted by hand. An older
// project opened in metres must read as the same project opened in
// centimetres, converted by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Initiera.h"
#include "kolv/dialogs/regole/CopiaCavi.h"
#include "kolv/input/InputKOLVAvvio.h"
#include "kolv/project/KOLVProcDefault.h"
#include "kolv/project/KOLVProcFileJWX.h"
#include "kolv/project/KOLVProcFileKQV.h"
#include "kolv/project/KOLVProcUnita.h"
#include "tests/foundation/Supporto.h"
#include "tests/support/FileProva.h"
#include "vux/core/Configurazione.h"

namespace kolv {
namespace {

using suite::test::CartellaTemporanea;
using suite::test::MessaggiRegistrati;

// cm -> m and N -> kN; the angle stays in radians.
constexpr double Metro = 0.01, KiloNewton = 0.001;

enum class Tipo { Numero, Lunghezza, Area, Tensione, PesoVolume, PerLunghezza };

double FattoreAtteso(Tipo t) {
    switch (t) {
        case Tipo::Numero: return 1;
        case Tipo::Lunghezza: return Metro;
        case Tipo::Area: return Metro * Metro;
        case Tipo::Tensione: return KiloNewton / (Metro * Metro);
        case Tipo::PesoVolume: return KiloNewton / (Metro * Metro * Metro);
        case Tipo::PerLunghezza: return 1 / Metro;
    }
    return 0;
}

// One value of an item that a user adds, read once the item is there.
struct ValoreNuovo {
    const char* nome;
    Tipo tipo;
    std::function<void(ProgrammaKOLV&)> aggiungi;  // what the dialog does to add the item
    std::function<double(const ProgrammaKOLV&)> valore;
};

// The tendon a tendons dialog adds as a new row.
CavoPosteso CavoAggiunto(const ProgrammaKOLV& p) { return CavoNuovo(p.impostazioni).Cavo; }

void UnaTrave(ProgrammaKOLV& x) { x.progetto.NPref = 1; }

std::vector<ValoreNuovo> ValoriNuovi() {
    using P = const ProgrammaKOLV&;
    const auto secondoAcciaio = [](ProgrammaKOLV& x) { x.progetto.NAcciaiPrec = 2; };
    const auto nessuno = [](ProgrammaKOLV&) {};
    const auto zonaSoletta = [](ProgrammaKOLV& x) { x.progetto.NZoneStaffeGetto = 1; };
    return {
        {"girder: support bars length", Tipo::Lunghezza, UnaTrave, [](P x) { return x.progetto.BarreAppoggioPref[1].Length; }},
        {"girder: support bars level", Tipo::Lunghezza, UnaTrave, [](P x) { return x.progetto.BarreAppoggioPref[1].Z; }},
        {"girder: support bars diameter [mm]", Tipo::Numero, UnaTrave, [](P x) { return x.progetto.BarreAppoggioPref[1].Diameter; }},
        {"girder: support bars count", Tipo::Numero, UnaTrave, [](P x) { return double(x.progetto.BarreAppoggioPref[1].Count); }},
        {"girder: supplementary steel length", Tipo::Lunghezza, UnaTrave, [](P x) { return x.progetto.ArmatureSupplementariPref[1].Values[0]; }},
        {"girder: supplementary steel angle", Tipo::Numero, UnaTrave, [](P x) { return x.progetto.ArmatureSupplementariPref[1].Values[1]; }},
        {"girder: supplementary steel stress", Tipo::Tensione, UnaTrave, [](P x) { return x.progetto.ArmatureSupplementariPref[1].Stress; }},
        {"girder: lifting check", Tipo::Numero, UnaTrave, [](P x) { return double(x.progetto.SchemaSollevamento.Check[1]); }},
        {"second prestressing steel: fp(1)k", Tipo::Tensione, secondoAcciaio, [](P x) { return x.progetto.AcciaioPrec[2].Fp1k; }},
        {"second prestressing steel: E", Tipo::Tensione, secondoAcciaio, [](P x) { return x.progetto.AcciaioPrec[2].E; }},
        {"tendon: strand area", Tipo::Area, nessuno, [](P x) { return CavoAggiunto(x).Area; }},
        {"tendon: friction", Tipo::Numero, nessuno, [](P x) { return CavoAggiunto(x).Friction; }},
        {"tendon: wobble", Tipo::PerLunghezza, nessuno, [](P x) { return CavoAggiunto(x).Wobble; }},
        {"slab stirrup zone: diameter [mm]", Tipo::Numero, zonaSoletta, [](P x) { return x.progetto.ZonaStaffeGetto[1].Diameter; }},
        {"interface: normal compression", Tipo::Tensione, nessuno, [](P x) { return x.progetto.DatiInterfacciaGetti.NormalCompression; }},
        {"precast concrete: Rck", Tipo::Tensione, nessuno, [](P x) { return x.progetto.CalcestruzzoPref.Rck; }},
        {"precast concrete: E", Tipo::Tensione, nessuno, [](P x) { return x.progetto.CalcestruzzoPref.E; }},
        {"precast concrete: unit weight", Tipo::PesoVolume, nessuno, [](P x) { return x.progetto.CalcestruzzoPref.UnitWeight; }},
        {"cast concrete: unit weight", Tipo::PesoVolume, nessuno, [](P x) { return x.progetto.CalcestruzzoGetto.UnitWeight; }},
        {"main data: precast elastic modulus", Tipo::Tensione, nessuno, [](P x) { return x.progetto.ModuloElasticoPrefJWX; }},
        {"main data: cast elastic modulus", Tipo::Tensione, nessuno, [](P x) { return x.progetto.ModuloElasticoGettoJWX; }},
        {"reinforcing steel: fyk", Tipo::Tensione, nessuno, [](P x) { return x.progetto.AcciaioLento.Fyk; }},
        {"reinforcing steel: E", Tipo::Tensione, nessuno, [](P x) { return x.progetto.AcciaioLento.E; }},
    };
}

class UnitaNuoviElementi : public ::testing::Test {
protected:
    void SetUp() override {
        servizi.LeggiProgettoJWX = LeggiProgettoJWX;
        servizi.ScriviProgettoJWX = ScriviProgettoJWX;
        servizi.LeggiProgettoKQV = LeggiProgettoKQV;
        servizi.ScriviProgettoKQV = ScriviProgettoKQV;
    }
    void TearDown() override { suite::test::AzzeraImpostazioni(); }

    // The suite settings file of the installation, with metres and kilonewtons
    // among the units and, when `metri`, as the current ones.
    static void Impostazioni(bool metri) {
        suite::test::AzzeraImpostazioni();
        ASSERT_TRUE(suite::test::UnitaMetriKiloNewton());
        suite::ImpostazioniSuite& s = suite::Impostazioni();
        if (!metri)
            for (int k : {suite::Lunghezza, suite::Forza}) s.NomiUnita[k] = s.Unita[k].Nomi[0];
        ASSERT_EQ(vux::ScriviConfigurazione(""), 0);
        suite::test::AzzeraImpostazioni();
    }

    std::unique_ptr<ProgrammaKOLV> Avvia(bool metri) {
        Impostazioni(metri);
        auto p = std::make_unique<ProgrammaKOLV>();
        AvvioDatiKOLV(*p, {"kolv"}, servizi);
        return p;
    }

    // The units dialog confirmed: the new units named, the ratios new/old left
    // in the factors, then the units command.
    static void CambiaUnitaIn(ProgrammaKOLV& p, bool metri) {
        suite::ImpostazioniSuite& s = suite::Impostazioni();
        suite::ImpostaUnitaCorrenti();
        const auto vecchi = s.FattoriUnita;
        s.NomiUnita[suite::Lunghezza] = metri ? "m" : s.Unita[suite::Lunghezza].Nomi[0];
        s.NomiUnita[suite::Forza] = metri ? "kN" : s.Unita[suite::Forza].Nomi[0];
        ASSERT_EQ(suite::ImpostaUnitaCorrenti(), 0);
        for (std::size_t k = 0; k < s.FattoriUnita.size(); ++k) s.FattoriUnita[k] /= vecchi[k];
        CambiaUnita(p, nullptr);
    }

    // Every value of the table, each read on its item added to a copy of `p`.
    static std::vector<double> Aggiunti(const ProgrammaKOLV& p) {
        std::vector<double> valori;
        for (const ValoreNuovo& v : ValoriNuovi()) {
            auto copia = std::make_unique<ProgrammaKOLV>(p);
            v.aggiungi(*copia);
            valori.push_back(v.valore(*copia));
        }
        return valori;
    }

    void ConfrontaConCentimetri(const ProgrammaKOLV& p, const std::vector<double>& inCentimetri) {
        const std::vector<double> visti = Aggiunti(p);
        const std::vector<ValoreNuovo> tabella = ValoriNuovi();
        for (std::size_t i = 0; i < tabella.size(); ++i) {
            const double atteso = inCentimetri[i] * FattoreAtteso(tabella[i].tipo);
            EXPECT_NEAR(visti[i], atteso, 1e-12 * std::abs(atteso)) << tabella[i].nome;
        }
    }

    std::vector<double> InCentimetri() {
        const auto p = Avvia(false);
        const std::vector<double> valori = Aggiunti(*p);
        // A sound reference: the defaults are not all zero.
        EXPECT_EQ(valori[0], 40);
        EXPECT_EQ(valori[1], 3);
        return valori;
    }

    CartellaTemporanea cartella;
    MessaggiRegistrati messaggi;
    ServiziKOLV servizi;
};

TEST_F(UnitaNuoviElementi, EveryItemAddedInMetresEqualsTheItemAddedInCentimetresConverted) {
    const std::vector<double> cm = InCentimetri();
    struct Percorso {
        const char* nome;
        bool avvioInMetri;
        std::function<void(ProgrammaKOLV&)> poi;
    };
    const std::vector<Percorso> percorsi = {
        {"units changed after the start", false, [](ProgrammaKOLV& p) { CambiaUnitaIn(p, true); }},
        {"started with m/kN in the settings", true, [](ProgrammaKOLV&) {}},
        {"started in m/kN, to cm/N and back", true,
         [](ProgrammaKOLV& p) {
             CambiaUnitaIn(p, false);
             CambiaUnitaIn(p, true);
         }},
        {"units changed, then a new beam", false,
         [](ProgrammaKOLV& p) {
             CambiaUnitaIn(p, true);
             NuovoProgettoKOLV(p);
         }},
        {"started in m/kN, then a new beam", true, [](ProgrammaKOLV& p) { NuovoProgettoKOLV(p); }},
    };
    for (const Percorso& percorso : percorsi) {
        SCOPED_TRACE(percorso.nome);
        const auto p = Avvia(percorso.avvioInMetri);
        percorso.poi(*p);
        ConfrontaConCentimetri(*p, cm);
    }
}

TEST_F(UnitaNuoviElementi, ProjectOpenedWithoutItsCompanionFileTakesItsDefaultsInTheCurrentUnits) {
    const std::vector<double> cm = InCentimetri();
    const auto p = Avvia(true);
    // A project of no beam saved in metres, its companion file then lost.
    ASSERT_TRUE(SalvaProgettoComeKOLV(*p, "solo.JWX", servizi));
    ASSERT_TRUE(std::filesystem::remove("solo.JWX.KQV"));
    ASSERT_TRUE(ApriProgettoKOLV(*p, "solo.JWX", servizi));
    ConfrontaConCentimetri(*p, cm);
}

TEST_F(UnitaNuoviElementi, OlderCompanionFileOpenedInMetresEqualsTheFileOpenedInCentimetresConverted) {
    {
        // A project in cm/N with one girder and a second-phase tendon.
        const auto p = Avvia(false);
        ProgettoKOLV& q = p->progetto;
        q.NPref = 1;
        q.NCaviB = 1;
        q.CavoB[1] = CavoAggiunto(*p);
        q.CavoB[1].Area = 4.2;
        q.ZurivovVerifica.PrimaPagina = 4321;
        ASSERT_TRUE(SalvaProgettoComeKOLV(*p, "vecchio.JWX", servizi));
        // The same project with data in every optional block of its companion
        // file: opened first, it leaves them behind in memory.
        q.GenerazioneCavoB[1].N = 1;
        for (int i = 1; i <= 8; ++i) q.GenerazioneCavoB[1].Tratti[1].Values[i] = 100.0 * i;
        q.DatiInterfacciaGetti.NormalCompression = 50;
        q.OpzioniVistaOutput.Diagrammi[8].ScalaOrdinateDiagramma = 7;
        q.LimitiFase1Pref[1] = {30, 40};
        q.NCaviA[1] = 1;
        q.CavoA[1][1].Area = 2.8;
        ASSERT_TRUE(SalvaProgettoComeKOLV(*p, "intero.JWX", servizi));
    }
    // An older program's companion file ends after the check sections.
    const std::string kqv = suite::test::LeggiByte("vecchio.JWX.KQV");
    const std::size_t fine = kqv.find("\r\n4321\r\n");
    ASSERT_NE(fine, std::string::npos);
    suite::test::ScriviByte("vecchio.JWX.KQV", kqv.substr(0, fine + 8));

    struct Letto {
        const char* nome;
        Tipo tipo;
        std::function<double(const ProgettoKOLV&)> valore;
    };
    using Q = const ProgettoKOLV&;
    const std::vector<Letto> letti = {
        {"tendon: area", Tipo::Area, [](Q q) { return q.CavoB[1].Area; }},
        {"tendon: segments", Tipo::Numero, [](Q q) { return double(q.GenerazioneCavoB[1].N); }},
        {"tendon: segment start", Tipo::Lunghezza, [](Q q) { return q.GenerazioneCavoB[1].Tratti[1].Values[1]; }},
        {"tendon: segment vertex", Tipo::Lunghezza, [](Q q) { return q.GenerazioneCavoB[1].Tratti[1].Values[7]; }},
        {"interface: normal compression", Tipo::Tensione, [](Q q) { return q.DatiInterfacciaGetti.NormalCompression; }},
        {"stress diagram scale", Tipo::Tensione, [](Q q) { return q.OpzioniVistaOutput.Diagrammi[8].ScalaOrdinateDiagramma; }},
        {"girder: overhang at cutting", Tipo::Lunghezza, [](Q q) { return q.LimitiFase1Pref[1][0]; }},
        {"girder: first-phase tendons", Tipo::Numero, [](Q q) { return double(q.NCaviA[1]); }},
    };
    const auto apri = [&](bool metri) {
        const auto p = Avvia(metri);
        EXPECT_TRUE(ApriProgettoKOLV(*p, "intero.JWX", servizi));
        EXPECT_TRUE(ApriProgettoKOLV(*p, "vecchio.JWX", servizi));
        std::vector<double> valori;
        for (const Letto& l : letti) valori.push_back(l.valore(p->progetto));
        return valori;
    };
    const double compressioneIniziale = Avvia(false)->progetto.DatiInterfacciaGetti.NormalCompression;
    const std::vector<double> cm = apri(false);
    // What the older file holds comes through; what it lacks is the default,
    // nothing of the project opened before it.
    EXPECT_EQ(cm[0], 4.2);
    EXPECT_EQ(cm[2], 0);
    EXPECT_EQ(cm[4], compressioneIniziale);
    EXPECT_EQ(cm[7], 0);
    const std::vector<double> m = apri(true);
    for (std::size_t i = 0; i < letti.size(); ++i) {
        const double atteso = cm[i] * FattoreAtteso(letti[i].tipo);
        EXPECT_NEAR(m[i], atteso, 1e-12 * std::abs(atteso)) << letti[i].nome;
    }
    EXPECT_TRUE(messaggi.testi.empty());
}

TEST_F(UnitaNuoviElementi, AMainFileThatCannotBeReadLeavesTheCompanionDataAsTheyWere) {
    const auto p = Avvia(true);
    const ProgettoKOLV& q = p->progetto;
    const double rck = q.CalcestruzzoPref.Rck;
    const double compressione = q.DatiInterfacciaGetti.NormalCompression;
    suite::test::ScriviByte("altro.JWX", "not a beam project\r\n");
    for (const char* nome : {"manca.JWX", "altro.JWX"}) {
        SCOPED_TRACE(nome);
        EXPECT_FALSE(ApriProgettoKOLV(*p, nome, servizi));
        EXPECT_EQ(q.CalcestruzzoPref.Rck, rck);
        EXPECT_EQ(q.DatiInterfacciaGetti.NormalCompression, compressione);
    }
}

TEST_F(UnitaNuoviElementi, GirderAddedAgainAfterAChangeOfUnitsKeepsItsDataInTheNewUnits) {
    // Removed in cm/N with support bars of its own, added again in m/kN.
    const auto p = Avvia(false);
    p->progetto.NPref = 2;
    p->progetto.BarreAppoggioPref[2].Z = 5;
    p->progetto.BarreAppoggioPref[2].Length = 60;
    p->progetto.NPref = 1;
    CambiaUnitaIn(*p, true);
    p->progetto.NPref = 2;
    EXPECT_NEAR(p->progetto.BarreAppoggioPref[2].Z, 0.05, 1e-15);
    EXPECT_NEAR(p->progetto.BarreAppoggioPref[2].Length, 0.6, 1e-15);
}

// The same project saved by a program in cm and N and by one in m and kN: both
// files hold base units, so both saves give the same bytes, along each path by
// which the project comes to be in memory.
class SalvataggioInDueUnita : public UnitaNuoviElementi {
protected:
    // Both files of a save under one name, in one string.
    std::string Salva(ProgrammaKOLV& p) {
        EXPECT_TRUE(SalvaProgettoComeKOLV(p, "p.JWX", servizi));
        return suite::test::LeggiByte("p.JWX") + suite::test::LeggiByte("p.JWX.KQV");
    }
    // One girder, a second-phase tendon and a support, typed in the current units.
    static void Riempi(ProgrammaKOLV& p) {
        const double l = suite::Impostazioni().FattoriUnita[suite::Lunghezza];
        ProgettoKOLV& q = p.progetto;
        q.NPref = 1;
        q.NCaviB = 1;
        q.CavoB[1] = CavoAggiunto(p);
        q.CavoB[1].Area = 4.2 * l * l;
        q.NAppoggi = 1;
        q.XAppoggio[1] = 1250 * l;
    }
    // Every item of the table of added items, added to `p`.
    static void AggiungiVoci(ProgrammaKOLV& p) {
        for (const ValoreNuovo& v : ValoriNuovi()) v.aggiungi(p);
    }
};

TEST_F(SalvataggioInDueUnita, ANewProjectSavesTheSameBytes) {
    auto p = Avvia(false);
    NuovoProgettoKOLV(*p);
    const std::string cm = Salva(*p);
    p = Avvia(true);
    NuovoProgettoKOLV(*p);
    EXPECT_EQ(Salva(*p), cm);
}

TEST_F(SalvataggioInDueUnita, AnOpenedProjectSavesTheSameBytes) {
    {
        const auto p = Avvia(false);
        Riempi(*p);
        ASSERT_TRUE(SalvaProgettoComeKOLV(*p, "origine.JWX", servizi));
    }
    auto p = Avvia(false);
    ASSERT_TRUE(ApriProgettoKOLV(*p, "origine.JWX", servizi));
    EXPECT_DOUBLE_EQ(p->progetto.XAppoggio[1], 1250);
    const std::string cm = Salva(*p);
    p = Avvia(true);
    ASSERT_TRUE(ApriProgettoKOLV(*p, "origine.JWX", servizi));
    EXPECT_NEAR(p->progetto.XAppoggio[1], 12.5, 1e-12);
    EXPECT_EQ(Salva(*p), cm);
}

TEST_F(SalvataggioInDueUnita, AChangeOfUnitsAndItemsAddedAfterItSaveTheSameBytes) {
    auto p = Avvia(false);
    Riempi(*p);
    const std::string prima = Salva(*p);
    AggiungiVoci(*p);
    const std::string aggiunte = Salva(*p);

    p = Avvia(false);
    Riempi(*p);
    CambiaUnitaIn(*p, true);
    EXPECT_NEAR(p->progetto.XAppoggio[1], 12.5, 1e-12);
    EXPECT_EQ(Salva(*p), prima);
    AggiungiVoci(*p);
    EXPECT_EQ(Salva(*p), aggiunte);
}

}  // namespace
}  // namespace kolv
