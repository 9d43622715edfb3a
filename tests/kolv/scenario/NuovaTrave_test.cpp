// A new user designs a precast beam from an empty project to the report, on a
// fresh installation, through the program's own menus, tool buttons, dialogs,
// clicks and typing: a simply supported beam 1200 cm long, a 40 x 80 cm
// rectangle drawn in the section editor, ten 1.39 cm2 strands 10 cm above the
// bottom, its own weight and a service load of 20 kN/m given as combined
// internal forces. The key results are checked against hand formulas.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <sstream>
#include <vector>

#include "tests/support/CodiciSymbol.h"
#include "foundation/Initiera.h"
#include "foundation/gui/GeneralProcGriglia.h"
#include "kolv/app/ApplicazioneKOLV.h"
#include "kolv/dialogs/Appoggi.h"
#include "kolv/dialogs/DialoghiKOLV.h"
#include "kolv/dialogs/GeomPref.h"
#include "kolv/dialogs/Pretesi.h"
#include "kolv/dialogs/PretesiPosizioni.h"
#include "kolv/dialogs/SollComb.h"
#include "kolv/dialogs/XSoll.h"
#include "kolv/engine/ModelliFase.h"
#include "kolv/engine/RisultatiVerifiche.h"
#include "kolv/gui/InputKOLV.h"
#include "kolv/gui/PulsanteKOLV.h"
#include "kolv/results/gui/OutputKOLV.h"
#include "kolv/project/KOLVProcDefault.h"
#include "kolv/frame/gui/StampeGOLP.h"
#include "kolv/report/gui/StampeKOLV.h"
#include "scenario_helpers.h"
#include "tests/kolv/gui/inquadratura.h"
#include "sections/gui/Zurivov.h"

namespace kolv {
namespace {

namespace fs = std::filesystem;
using test::AllaProssimaModale;
using test::Clicca;
using test::CliccaCella;
using test::Digita;
using test::Foto;
using test::Scegli;
using test::Scrivi;

constexpr double L = 1200;     // beam length [cm]
constexpr double B = 40, H = 80;  // rectangle [cm]
constexpr int NTrefoli = 10;
constexpr double AreaTrefolo = 1.39;  // [cm2]
constexpr double ZTrefoli = 10;       // [cm] above the bottom
constexpr double Q = 200;             // service load 20 kN/m in N/cm
constexpr int NPunti = 13;            // sample sections every 100 cm

/// The key numbers of the report at the check section at mid-span.
struct Chiave {
    double sopra = 0, sotto = 0;  ///< concrete stresses top and bottom at transfer [N/cm2]
    double freccia = 0;           ///< camber at mid-span at transfer [cm]
    double mr = 0;                ///< ultimate sagging moment at t = inf [N cm]
};

/// The numbers on the lines after `da` (lines that are not numbers skipped).
std::vector<double> Numeri(const std::string& testo, std::size_t da, std::size_t quanti) {
    std::vector<double> v;
    std::istringstream righe(testo.substr(std::min(da, testo.size())));
    std::string riga;
    while (v.size() < quanti && std::getline(righe, riga)) {
        char* fine = nullptr;
        const double x = std::strtod(riga.c_str(), &fine);
        if (fine != riga.c_str() && *fine == '\0') v.push_back(x);
    }
    return v;
}

/// Where `cosa` is, after `dopo`; npos when either is missing.
std::size_t Trova(const std::string& t, const std::string& cosa, std::size_t dopo = 0) {
    return dopo == std::string::npos ? dopo : t.find(cosa, dopo);
}

Chiave Leggi(const std::string& t) {
    Chiave c;
    const std::size_t sezione = Trova(t, "Verifica sezione X=600.00");
    EXPECT_NE(sezione, std::string::npos) << "no check section at mid-span in the report";
    const std::size_t tensioni = Trova(t, "t=0 dopo taglio trefoli\n", Trova(t, "Tensioni sul calcestruzzo", sezione));
    if (const auto v = Numeri(t, tensioni, 2); tensioni != std::string::npos && v.size() == 2) {
        c.sopra = v[0];
        c.sotto = v[1];
    } else {
        ADD_FAILURE() << "no transfer stresses in the report";
    }
    const std::size_t frecce = Trova(t, "al taglio trefoli\n", Trova(t, "Stato Limite di deformazione"));
    if (const auto v = Numeri(t, frecce, 4); frecce != std::string::npos && v.size() == 4)
        c.freccia = v[3];
    else
        ADD_FAILURE() << "no camber in the report";
    const std::size_t rottura = Trova(t, "(+)\n", Trova(t, "Verifica a rottura per flessione t=inf.", sezione));
    if (const auto v = Numeri(t, rottura, 2); rottura != std::string::npos && v.size() == 2)
        c.mr = v[1];
    else
        ADD_FAILURE() << "no ultimate moment in the report";
    return c;
}

/// The first line where two texts part, with its number and both versions;
/// empty when they are the same.
std::string PrimaDifferenza(const std::string& a, const std::string& b) {
    std::istringstream ra(a), rb(b);
    std::string la, lb;
    for (int n = 1;; ++n) {
        const bool fa = !std::getline(ra, la), fb = !std::getline(rb, lb);
        if (fa && fb) return {};
        if (fa != fb || la != lb)
            return "line " + std::to_string(n) + ": \"" + (fa ? "<end>" : la) + "\" then \"" + (fb ? "<end>" : lb) + "\"";
    }
}

/// The default materials of a new project, from the project itself.
struct MaterialiAttesi {
    double n, E, peso, sigmaIniziale, perditePrimaDelTaglio, fcd, fpd;
};

class NuovaTrave : public test::ProgrammaInScena {
protected:
    MaterialiAttesi Materiali() {
        MaterialiAttesi m{};
        const ProgettoKOLV& p = P();
        const auto& c = p.CalcestruzzoPref;
        const auto& a = p.AcciaioPrec[1];
        m.n = a.N;
        m.E = c.E;
        m.peso = c.UnitWeight;
        const double s = p.GruppoTrefoli[1][1].InitialStress;
        m.sigmaIniziale = s;
        // Before the cut: the share of the shrinkage times the steel's
        // modulus, and the share of the relaxation at 500000 hours of
        // stabilised strands (class 2, 2.5 % at 1000 hours) with fpk taken
        // as 1.1 fp(1)k.
        const double mu = s / (1.1 * a.Fp1k);
        const double rilassamento =
            s * 0.66 * 2.5 * std::exp(9.1 * mu) * std::pow(500000.0 / 1000, 0.75 * (1 - mu)) * 1e-5;
        m.perditePrimaDelTaglio = std::abs(c.Shrinkage) * c.ShrinkageBeforeCutting / 100 * a.E +
                                  a.RelaxationBeforeCutting / 100 * rilassamento;
        m.fcd = 0.85 * 0.83 * c.Rck / c.SafetyFactor;  // cylinder strength 0.83 Rck
        m.fpd = a.Fp1k / a.SafetyFactor;
        return m;
    }
    /// The longitudinal and cross-section views frame the beam, and the
    /// cross-section view shows the rectangle at its abscissa.
    void VistePrendonoLaTrave(const char* quando) {
        SCOPED_TRACE(quando);
        EXPECT_TRUE(test::Inquadra(finestra->StatoViste.Finestra[1], 0, L, 0, H));
        EXPECT_TRUE(test::Inquadra(finestra->StatoViste.Finestra[2], -B / 2, B / 2, 0, H));
        const SezioneCorrente& s = finestra->VisteSezione().Sezione;
        EXPECT_EQ(s.TraveCorrente, 1) << "at X=" << P().AscissaSezioneTrasversale;
        double area = 0, ymin = 1e30, ymax = -1e30, zmin = 1e30, zmax = -1e30;
        for (int i = 1; i <= s.NVerticiSezione; ++i) {
            const int j = i < s.NVerticiSezione ? i + 1 : 1;
            area += (s.YSezione[i] * s.ZSezione[j] - s.YSezione[j] * s.ZSezione[i]) / 2;
            ymin = std::min(ymin, s.YSezione[i]), ymax = std::max(ymax, s.YSezione[i]);
            zmin = std::min(zmin, s.ZSezione[i]), zmax = std::max(zmax, s.ZSezione[i]);
        }
        EXPECT_NEAR(std::abs(area), B * H, 1e-9 * B * H) << "the outline of the section shown";
        EXPECT_NEAR(ymax - ymin, B, 1e-9);
        EXPECT_NEAR(zmax - zmin, H, 1e-9);
    }
    DialoghiKOLV& D() { return programma->Dialoghi(); }
    ProgettoKOLV& P() { return Programma().progetto; }
};

TEST_F(NuovaTrave, DaProgettoVuotoARelazione) {
    Foto(*finestra, "00-avvio");
    // ---- 1. New project; the first beam through the "Pf" button.
    Menu("Nuovo1");
    EXPECT_EQ(P().NPref, 0);
    EXPECT_FALSE(finestra->Voce("Prefabbricati1")->isEnabled());
    bool sezioneDisegnata = false;
    AllaProssimaModale([&](QWidget& w) {
        auto* g = qobject_cast<TfrmGeomPref*>(&w);
        ASSERT_NE(g, nullptr) << w.metaObject()->className();
        Foto(w, "01-geometria-vuota");
        Clicca(*g->Button3);  // new beam
        Scrivi(*g->Edit1, "T1");
        Clicca(*g->Button7);  // a segment
        Digita(*g->StringGrid1, 1, 1, "0");
        Digita(*g->StringGrid1, 2, 1, "1200");
        Foto(w, "02-geometria-tratto");
        AllaProssimaModale([&](QWidget& e) {
            auto* z = qobject_cast<sections::TfrmZurivov*>(&e);
            ASSERT_NE(z, nullptr) << e.metaObject()->className();
            Foto(e, "03-editore");
            Clicca(*z->SpeedButton[1]);  // rectangle
            Scrivi(*z->EditParametri[0], "40");
            Scrivi(*z->EditParametri[1], "80");
            Foto(e, "04-rettangolo");
            Clicca(*z->Button1);
            sezioneDisegnata = true;
        }, &w);
        CliccaCella(*g->StringGrid1, 3, 1);
        Foto(w, "05-geometria-sezione");
        Clicca(*g->Button1);
    });
    Pulsante(3, 2);
    ASSERT_TRUE(sezioneDisegnata);
    ASSERT_EQ(P().NPref, 1);
    EXPECT_EQ(P().NTrattiPref[1], 1);
    EXPECT_DOUBLE_EQ(P().LunghezzaPref[1], L);
    // The beam alone, before its supports, is no error of the program.
    for (int i = 0; i < finestra->ListBox1->count(); ++i)
        EXPECT_EQ(finestra->ListBox1->item(i)->text().indexOf("Errore interno"), -1)
            << finestra->ListBox1->item(i)->text().toStdString();
    Foto(*finestra, "06-trave");
    // The views frame the new beam, and the cross-section view, cut at X = 0
    // (the beam's start) as a new project has it, shows its section.
    VistePrendonoLaTrave("after the first geometry");

    // Supports at both ends: the first fixed in X and Y, the second in Y.
    AllaProssimaModale([&](QWidget& w) {
        auto& a = dynamic_cast<TfrmAppoggi&>(w);
        Clicca(*a.Button3);
        a.StringGrid1->SetCurrent(1, 2);
        Clicca(*a.Button3);
        Digita(*a.StringGrid1, 2, 1, "0");
        Digita(*a.StringGrid1, 2, 2, "1200");
        Foto(w, "07-appoggi");
        Clicca(*a.Button1);
    });
    Pulsante(3, 4);
    ASSERT_EQ(P().NAppoggi, 2);
    EXPECT_EQ(P().XAppoggio[2], L);

    // ---- 2. The strand-hole template: one level 10 cm above the bottom
    // holding ten holes 4 cm apart, across the middle of the section.
    AllaProssimaModale([&](QWidget& w) {
        auto& t = dynamic_cast<TfrmPretesiPosizioni&>(w);
        Foto(w, "08-maschera-vuota");
        ASSERT_EQ(t.Griglie.size(), 2u);
        suite::StringGrid& g = *t.Griglie[1];
        EXPECT_TRUE(g.isVisible()) << "the template grid of the first beam is not shown";
        EXPECT_TRUE(t.ImageOV->isVisible());
        Clicca(*t.Button3);
        Digita(g, 1, 1, "10");
        Digita(g, 2, 1, "10");
        AllaProssimaModale([&](QWidget& o) {
            auto& y = dynamic_cast<TfrmPretesiPosizioni2&>(o);
            for (int h = 1; h <= NTrefoli; ++h) Digita(*y.StringGrid1, h, 1, QString::number(-18 + 4 * (h - 1)));
            Foto(o, "09-ordinate");
            Clicca(*y.Button1);
        }, &w);
        Clicca(*t.Button5);
        Foto(w, "10-maschera");
        Clicca(*t.Button1);
    });
    Menu("Posizionetrefoliprefabricati1");
    ASSERT_EQ(P().MascheraTrefoliPref[1].NLivelliMaschera, 1);
    EXPECT_EQ(P().MascheraTrefoliPref[1].NForiLivello[1], NTrefoli);
    EXPECT_EQ(P().MascheraTrefoliPref[1].XForo[1][10], 18);

    // One group of ten 0.6" strands (1.39 cm2) on it, at the program's
    // initial stress.
    AllaProssimaModale([&](QWidget& w) {
        auto& t = dynamic_cast<TfrmPretesi&>(w);
        Foto(w, "11-trefoli-vuoto");
        Clicca(*t.Button3);
        Scegli(*t.ComboBox1, "6/10\"");
        Digita(*t.StringGrid1, 3, 1, QString::number(NTrefoli));
        Foto(w, "12-trefoli");
        Clicca(*t.Button1);
    });
    Pulsante(5, 1);
    ASSERT_EQ(P().NGruppiTrefoli[1], 1);
    EXPECT_DOUBLE_EQ(P().GruppoTrefoli[1][1].Area, AreaTrefolo);
    EXPECT_EQ(P().LivelliTrefoli[1].Gruppi[1][1].Strands, NTrefoli);

    // ---- 3. Sample sections every 100 cm, and the service load's internal
    // forces given as combined actions: ultimate (x 1.5) and rare.
    AllaProssimaModale([&](QWidget& w) {
        auto& x = dynamic_cast<TfrmXSoll&>(w);
        for (int k = 1; k <= NPunti; ++k) {
            x.StringGrid1->SetCurrent(1, k);
            Clicca(*x.Button3);
            Digita(*x.StringGrid1, 1, k, QString::number(100 * (k - 1)));
        }
        Foto(w, "13-punti");
        Clicca(*x.Button1);
    });
    Pulsante(9, 1);
    ASSERT_EQ(P().NPuntiCampione, NPunti);
    const auto momento = [](double x, double q) { return q * x * (L - x) / 2; };
    const auto taglio = [](double x, double q) { return q * (L / 2 - x); };
    for (const auto& [voce, fattore] : {std::pair{"SLUPTSTR1", 1.5}, std::pair{"SLErare1", 1.0}}) {
        AllaProssimaModale([&, f = fattore](QWidget& w) {
            auto& c = dynamic_cast<TfrmSollComb&>(w);
            Clicca(*c.Button3);
            Scrivi(*c.Edit1, "q = 20 kN/m");
            // One set of values, the same as maximum and minimum.
            if (c.CheckBox1->isChecked()) Clicca(*c.CheckBox1);
            for (int k = 1; k <= NPunti; ++k) {
                const double x = 100 * (k - 1);
                test::DigitaTabella(*c.StringGrid1, k - 1, 2, QString::number(momento(x, f * Q)));
                test::DigitaTabella(*c.StringGrid1, k - 1, 3, QString::number(taglio(x, f * Q)));
            }
            Foto(w, voce);
            Clicca(*c.Button1);
        });
        Menu(voce);
    }
    ASSERT_EQ(P().NCombinazioni, 2);
    EXPECT_DOUBLE_EQ(P().SollPuntoComb.Valore(1, 1, 7), 1.5 * Q * L * L / 8);

    // ---- 4. The calculation, by its key.
    EXPECT_TRUE(messaggi.testi.empty()) << messaggi.testi.front();
    Tasto(Qt::Key_F3);
    Foto(*finestra, "20-calcolo");
    QStringList avvisi;
    for (int i = 0; i < finestra->ListBox1->count(); ++i) avvisi << finestra->ListBox1->item(i)->text();
    ASSERT_NE(programma->Risultati(), nullptr);
    EXPECT_TRUE(programma->Risultati()->isVisible()) << avvisi.join("\n").toStdString();
    Foto(*programma->Risultati(), "21-risultati");

    // The report, extended, with a check section at mid-span, as RTF.
    const fs::path relazione = installazione.Cartella() / "RELAZIONE.RTF";
    const std::string testo = Relazione(relazione, L / 2);
    const Chiave prima = Leggi(testo);
    // Read back by the suite's own reader, its signs are signs: no code of
    // the Symbol font is left in its symbol runs.
    EXPECT_EQ(suite::test::CodiciSymbolRimasti(relazione), std::vector<std::string>{});

    // The hand formulas, from the inputs and the default materials the
    // report lists (a fresh installation's defaults).
    const MaterialiAttesi m = Materiali();
    const double A = B * H, Ap = NTrefoli * AreaTrefolo;
    // Ideal section at transfer: the strands counted n times.
    const double Aid = A + m.n * Ap;
    const double zid = (A * H / 2 + m.n * Ap * ZTrefoli) / Aid;
    const double Jid = B * H * H * H / 12 + A * std::pow(H / 2 - zid, 2) + m.n * Ap * std::pow(zid - ZTrefoli, 2);
    // The force before transfer: the initial stress less the losses before
    // the cut, as the report lists them.
    const double P0 = Ap * (m.sigmaIniziale - m.perditePrimaDelTaglio);
    const double e = zid - ZTrefoli;
    const double g = m.peso * A;  // own weight [N/cm]
    const double Mg = g * L * L / 8;
    const double sopra = -P0 / Aid + (P0 * e - Mg) * (H - zid) / Jid;
    const double sotto = -P0 / Aid - (P0 * e - Mg) * zid / Jid;
    EXPECT_NEAR(prima.sopra, sopra, 0.02 * std::abs(sopra)) << "top stress at transfer, mid-span";
    EXPECT_NEAR(prima.sotto, sotto, 0.02 * std::abs(sotto)) << "bottom stress at transfer, mid-span";
    // Camber at transfer: the prestress as a uniform moment less the own
    // weight's parabola, on the ideal section; the frame model counts the
    // transfer lengths and its own section, hence the wider band.
    const double freccia = P0 * e * L * L / (8 * m.E * Jid) - 5 * g * std::pow(L, 4) / (384 * m.E * Jid);
    EXPECT_NEAR(prima.freccia, freccia, 0.06 * freccia) << "camber at transfer";
    // Ultimate sagging moment: rectangular stress block 0.8 x deep at fcd,
    // strands yielding at fpd, effective depth to the strands.
    const double forza = Ap * m.fpd;
    const double x = forza / (0.8 * m.fcd * B);
    const double mr = forza * (H - ZTrefoli - 0.4 * x);
    EXPECT_NEAR(prima.mr, mr, 0.03 * mr) << "ultimate moment";

    // The ends, within the strands' transfer length (70 times the diameter
    // of a bar of the strand's area, about 93 cm): at transfer no strand acts
    // there yet and the plain rectangle carries only its own weight's moment
    // on the ends. The stress search finds it (no message of a search that
    // failed) and the section stays whole: the plane passes through the
    // centroid and the top fibre has M (H/2) / I.
    for (const QString& a : avvisi) {
        EXPECT_EQ(a.indexOf("non converge"), -1) << a.toStdString();
        EXPECT_EQ(a.indexOf("Cramer"), -1) << a.toStdString();
    }
    const CalcoloKOLV* calcolo = programma->Risultati()->Calcolo;
    ASSERT_NE(calcolo, nullptr);
    const RisultatiVerifiche& r = calcolo->Verifiche;
    const double J = B * H * H * H / 12, ancoraggio = 70 * 2 * std::sqrt(AreaTrefolo / std::numbers::pi);
    int estremi = 0;
    for (int q = 1; q <= r.NPuntiFase1[1]; ++q) {
        const double xq = r.XPuntiFase1[1][q];
        // The sections a hair from the ends carry a moment the calculation
        // takes as nil.
        const double dallEstremo = std::min(xq, L - xq);
        if (!(dallEstremo > 1 && dallEstremo < 0.9 * ancoraggio)) continue;
        SCOPED_TRACE("x = " + std::to_string(xq));
        ++estremi;
        const double kappa = r.TensioniFase1[1][1][q][0], sigma0 = r.TensioniFase1[2][1][q][0];
        const double sopra = -g * xq * (L - xq) / 2 * (H / 2) / J;
        EXPECT_NEAR(sigma0 + kappa * H / 2, 0, 1e-6 * std::abs(sopra) + 1e-9) << "stress at the centroid at transfer";
        EXPECT_NEAR(r.TensioniFase1[5][1][q][0], sopra, 1e-3 * std::abs(sopra) + 1e-6) << "top stress at transfer";
    }
    EXPECT_GE(estremi, 4) << "sections within the transfer length";

    // ---- Save as, close (a new project), reopen, recalculate: the same
    // results, though the file keeps 15 digits of inputs computed in memory
    // (the precast concrete's Rckj is 0.7 Rck = 3849.9999999999995).
    const fs::path progetto = installazione.Cartella() / "TRAVE.JWX";
    AllaProssimaModale([&](QWidget& w) { test::NomeFile(w, progetto); });
    Menu("Salvacome1");
    ASSERT_TRUE(fs::exists(progetto));
    if (const char* foto = std::getenv("SCENARIO_SHOTS"); foto && *foto)
        for (const fs::directory_entry& f : fs::directory_iterator(installazione.Cartella()))
            if (f.path().filename().string().starts_with("TRAVE"))
                fs::copy_file(f.path(), fs::path(foto) / f.path().filename(), fs::copy_options::overwrite_existing);
    Menu("Nuovo1");
    EXPECT_EQ(P().NPref, 0);
    AllaProssimaModale([&](QWidget& w) { test::NomeFile(w, progetto); });
    Pulsante(8, 1);
    ASSERT_EQ(P().NPref, 1);
    Foto(*finestra, "22-riaperto");
    VistePrendonoLaTrave("after the reopen");
    Tasto(Qt::Key_F3);
    const fs::path seconda = installazione.Cartella() / "RELAZIONE2.RTF";
    const std::string dopo = Relazione(seconda, L / 2);
    const Chiave chiave = Leggi(dopo);
    // And the whole report, every table of stresses and losses with it.
    EXPECT_EQ(PrimaDifferenza(testo, dopo), "") << "the report after the reopen differs";
    EXPECT_EQ(chiave.sopra, prima.sopra);
    EXPECT_EQ(chiave.sotto, prima.sotto);
    EXPECT_EQ(chiave.freccia, prima.freccia);
    EXPECT_EQ(chiave.mr, prima.mr);

    // ---- The frame model's report, exported from its print dialog; shown
    // again, the dialog proposes the name it wrote, and so does the program
    // at its next start (the name is one of its settings).
    const fs::path telaio = installazione.Cartella() / "TELAIO.RTF";
    AllaProssimaModale([&](QWidget& w) {
        auto& s = dynamic_cast<TfrmStampeGOLP&>(w);
        if (!s.CheckBox1->isChecked()) Clicca(*s.CheckBox1);
        AllaProssimaModale([&](QWidget& f) { test::NomeFile(f, telaio); }, &w);
        Clicca(*s.Button3);
        Clicca(*s.Button4);
    });
    programma->Risultati()->Voce("Modellodi2afase1")->trigger();
    EXPECT_TRUE(fs::exists(telaio));
    QString proposto;
    AllaProssimaModale([&](QWidget& w) {
        auto& s = dynamic_cast<TfrmStampeGOLP&>(w);
        AllaProssimaModale([&](QWidget& f) {
            auto& d = dynamic_cast<QFileDialog&>(f);
            proposto = d.selectedFiles().value(0);
            d.reject();
        }, &w);
        Clicca(*s.Button3);
        Clicca(*s.Button4);
    });
    programma->Risultati()->Voce("Modellodi2afase1")->trigger();
    EXPECT_EQ(fs::path(proposto.toStdString()), telaio) << "the export name was forgotten";
    EXPECT_EQ(fs::path(Programma().impostazioni.FileRelazione[2]), telaio);

    // ---- A transport scheme, which only a project file brings (no dialog
    // edits it): saved, reopened and calculated, the report dialog offers
    // the check in transport.
    P().SchemaTrasporto.Check[1] = true;
    P().SchemaTrasporto.Lengths[1] = {0, 100, 250, 750, 100};
    Menu("Salva1");
    Menu("Nuovo1");
    AllaProssimaModale([&](QWidget& w) { test::NomeFile(w, progetto); });
    Pulsante(8, 1);
    ASSERT_TRUE(P().SchemaTrasporto.Check[1]) << "the transport scheme did not come back from the files";
    Tasto(Qt::Key_F3);
    bool offerto = false;
    AllaProssimaModale([&](QWidget& w) {
        auto& s = dynamic_cast<TfrmStampeKOLV&>(w);
        offerto = s.CheckBox4->isEnabled();
        Clicca(*s.Button4);
    });
    programma->Risultati()->Voce("Relazionedicalcolo1")->trigger();
    EXPECT_TRUE(offerto) << "\"Verifica in fase di trasporto\" is greyed with a transport scheme";
}

}  // namespace
}  // namespace kolv
