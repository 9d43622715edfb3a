// A new user checks a double-T roof girder of the suite's precast archive
// ("TT 240 h=70") in millimetres and newtons: 18 m long on supports at its
// ends, no slab, six 1/2" strands on the girder's own hole template, and the
// lifting check with the lifting points at L/5 and a dynamic increment of
// 0.15. What the user reads and hands on is checked against statics the test
// does itself: the summary report's first-phase table, its lifting chapter
// (stresses and bending check), the section sent to the section-check
// program, and, with a strand level moved above the girder, the data check.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/Initiera.h"
#include "foundation/gui/GeneralProcGriglia.h"
#include "foundation/gui/GraphView.h"
#include "kolv/app/ApplicazioneKOLV.h"
#include "kolv/dialogs/Appoggi.h"
#include "kolv/dialogs/GeomFase1.h"
#include "kolv/dialogs/GeomPref.h"
#include "kolv/dialogs/Pretesi.h"
#include "kolv/dialogs/PretesiPosizioni.h"
#include "kolv/dialogs/TravePrefKOLV.h"
#include "kolv/dialogs/XSoll.h"
#include "kolv/engine/ModelliFase.h"
#include "kolv/gui/InputKOLV.h"
#include "kolv/report/gui/StampeKOLV.h"
#include "kolv/results/EsportaDORVAN.h"
#include "kolv/results/gui/OutputKOLV.h"
#include "scenario_helpers.h"
#include "sections/gui/Zurivov.h"

namespace kolv::scenario_tegolo {
namespace {

namespace fs = std::filesystem;
using namespace kolv::test;

constexpr double L = 18000;          // [mm]
constexpr double A = L / 5;          // lifting points from the ends
constexpr double Phi = 0.15;         // dynamic increment
constexpr int Trefoli = 6;

/// The archive's TT 240 h=70 in mm: width 2400, webs 1200 apart, 120 wide
/// at the bottom and 170 under the 50 mm top slab.
constexpr double Ala = 2400, Soletta = 50, WebBasso = 120, WebAlto = 170, H = 700;
constexpr double AreaAla = Ala * Soletta, AreaWeb = (WebBasso + WebAlto) / 2 * (H - Soletta);
constexpr double AreaTT = AreaAla + 2 * AreaWeb;
/// Its centroid above the bottom and its second moment about it.
constexpr double ZAla = H - Soletta / 2;
constexpr double ZWeb = (H - Soletta) * (WebBasso + 2 * WebAlto) / (3 * (WebBasso + WebAlto));
constexpr double zG = (AreaAla * ZAla + 2 * AreaWeb * ZWeb) / AreaTT;
constexpr double J = Ala * Soletta * Soletta * Soletta / 12 + AreaAla * (ZAla - zG) * (ZAla - zG) +
                     2 * ((H - Soletta) * (H - Soletta) * (H - Soletta) *
                              (WebBasso * WebBasso + 4 * WebBasso * WebAlto + WebAlto * WebAlto) /
                              (36 * (WebBasso + WebAlto)) +
                          AreaWeb * (ZWeb - zG) * (ZWeb - zG));

/// The lines of a text, trimmed.
std::vector<std::string> Righe(const std::string& testo) {
    std::vector<std::string> r;
    std::istringstream in(testo);
    std::string riga;
    while (std::getline(in, riga)) {
        const auto a = riga.find_first_not_of(" \t\r");
        const auto b = riga.find_last_not_of(" \t\r");
        r.push_back(a == std::string::npos ? std::string() : riga.substr(a, b - a + 1));
    }
    return r;
}

/// A number as the report writes it (thousands with commas); nullopt for
/// anything else.
std::optional<double> Numero(std::string s) {
    std::erase(s, ',');
    if (s.empty()) return std::nullopt;
    std::size_t fine = 0;
    try {
        const double v = std::stod(s, &fine);
        if (fine != s.size()) return std::nullopt;
        return v;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// The number after `chiave` on the first line from `da` that holds it.
double ValoreDopo(const std::vector<std::string>& righe, std::size_t da, const std::string& chiave,
                  std::size_t* dove = nullptr) {
    for (std::size_t i = da; i < righe.size(); ++i) {
        const auto k = righe[i].find(chiave);
        if (k == std::string::npos) continue;
        std::istringstream in(righe[i].substr(k + chiave.size()));
        std::string t;
        in >> t;
        if (dove) *dove = i;
        return Numero(t).value_or(std::nan(""));
    }
    ADD_FAILURE() << "no \"" << chiave << "\" after line " << da;
    return std::nan("");
}

class TegoloSollevamento : public test::ProgrammaInScena {
protected:
    ProgettoKOLV& P() { return Programma().progetto; }

    /// The summary report with the lifting chapter and the lifting check
    /// sections `sezioni` (abscissa along the beam, name), written as RTF.
    std::string RelazioneSintetica(const fs::path& file, const std::vector<std::pair<double, QString>>& sezioni) {
        return Relazione(file, [&](TfrmStampeKOLV& s) {
            Clicca(*s.RadioButton1);
            EXPECT_TRUE(s.CheckBox3->isEnabled()) << "no lifting check to report";
            if (!s.CheckBox3->isChecked()) Clicca(*s.CheckBox3);
            QTabBar* schede = s.PageControl1->tabBar();
            QTest::mouseClick(schede, Qt::LeftButton, {}, schede->tabRect(1).center());
            suite::StringGrid& g = *s.StringGrid[1];
            for (std::size_t i = 0; i < sezioni.size(); ++i) {
                const int riga = int(i) + 1;
                g.SetCurrent(1, riga);
                Clicca(*s.Button5);
                Digita(g, 1, riga, QString::number(sezioni[i].first));
                Digita(g, 2, riga, sezioni[i].second);
            }
            Foto(s, "t30-stampe");
        });
    }
};

TEST_F(TegoloSollevamento, DoubleTGirderInMillimetresLiftedAtAFifthOfItsLength) {
    Menu("Nuovo1");

    // ---- 1. Millimetres, before anything is typed.
    AllaProssimaModale([&](QWidget& w) {
        QRadioButton* mm = nullptr;
        for (QRadioButton* b : w.findChildren<QRadioButton*>())
            if (b->objectName().startsWith("RadioButton0_") && b->text() == "[mm]") mm = b;
        ASSERT_NE(mm, nullptr) << "no mm among the length units";
        QTest::mouseClick(mm, Qt::LeftButton);
        Clicca(*w.findChild<QPushButton*>("Button1"));
    });
    Menu("Unitdimisura1");
    ASSERT_EQ(suite::Impostazioni().NomiUnita[0], "mm");
    ASSERT_EQ(suite::Impostazioni().NomiUnita[2], "N");

    // ---- 2. The girder: "Genera prefabbricato" with the TT of the archive,
    // 18 m, no end blocks.
    GeneraDaArchivio("TT 240 h=70", L, 0, 0, {}, "t0");
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(P().NPref, 1);
    ASSERT_DOUBLE_EQ(P().LunghezzaPref[1], L);
    const double x0 = P().XInizioPref[1];
    double zMax = -1e30;
    for (int i = 1; i <= P().NVerticiPref[1]; ++i) zMax = std::max(zMax, P().VerticiPref[1][1][i].Z);
    ASSERT_DOUBLE_EQ(zMax, H);

    // ---- 3. Supports at the ends.
    AllaProssimaModale([&](QWidget& w) {
        auto& a = dynamic_cast<TfrmAppoggi&>(w);
        Clicca(*a.Button3);
        a.StringGrid1->SetCurrent(1, 2);
        Clicca(*a.Button3);
        Digita(*a.StringGrid1, 2, 1, QString::number(x0));
        Digita(*a.StringGrid1, 2, 2, QString::number(x0 + L));
        Clicca(*a.Button1);
    });
    Pulsante(3, 4);
    ASSERT_EQ(P().NAppoggi, 2);

    // ---- 4. Six strands of the template's 1/2" on its lowest levels.
    const MascheraTrefoli& m = P().MascheraTrefoliPref[1];
    const int livelli = m.NLivelliMaschera;
    ASSERT_GE(livelli, 1);
    std::vector<int> perLivello(std::size_t(livelli) + 1, 0);
    for (int k = 1, resto = Trefoli; k <= livelli && resto > 0; ++k) {
        perLivello[std::size_t(k)] = std::min(resto, m.NForiLivello[k]);
        resto -= perLivello[std::size_t(k)];
    }
    AllaProssimaModale([&](QWidget& w) {
        auto& t = dynamic_cast<TfrmPretesi&>(w);
        Clicca(*t.Button3);
        // The highest level on the first row.
        for (int k = 1; k <= livelli; ++k)
            if (perLivello[std::size_t(k)] > 0)
                Digita(*t.StringGrid1, 3, livelli + 1 - k, QString::number(perLivello[std::size_t(k)]));
        Foto(w, "t04-trefoli");
        Clicca(*t.Button1);
    });
    Menu("Cavipretesi1");
    ASSERT_EQ(P().NGruppiTrefoli[1], 1);
    const double ap = P().GruppoTrefoli[1][1].Area;
    EXPECT_NEAR(ap, 93, 7) << "not a 1/2\" strand in mm2";
    int posati = 0;
    for (int k = 1; k <= livelli; ++k) posati += P().LivelliTrefoli[1].Gruppi[1][k].Strands;
    ASSERT_EQ(posati, Trefoli);

    // ---- 5. The lifting scheme: lifting points at L/5, the check on.
    AllaProssimaModale([&](QWidget& w) {
        auto& s = dynamic_cast<TfrmGeomFase1revB&>(w);
        QTabBar* schede = s.PageControl1->tabBar();
        QTest::mouseClick(schede, Qt::LeftButton, {}, schede->tabRect(1).center());
        suite::StringGrid& g = *s.StringGrid[2];
        Digita(g, 2, 1, QString::number(A));
        Digita(g, 3, 1, QString::number(A));
        if (g.Cell(5, 1) != " ") CliccaCella(g, 5, 1);
        EXPECT_EQ(g.Cell(5, 1), " ");
        Scrivi(*s.Edit1, "0.15");
        Foto(w, "t05-sollevamento");
        Clicca(*s.Button1);
    });
    Menu("Schemistatici1");
    ASSERT_TRUE(P().SchemaSollevamento.Check[1]);
    ASSERT_DOUBLE_EQ(P().SchemaSollevamento.LeftOverhang[1], A);
    ASSERT_DOUBLE_EQ(P().SchemaSollevamento.RightOverhang[1], A);
    ASSERT_DOUBLE_EQ(P().SchemaSollevamento.DynamicIncrement, Phi);

    // ---- 6. Sample sections every 1.8 m, and F3.
    AllaProssimaModale([&](QWidget& w) {
        auto& x = dynamic_cast<TfrmXSoll&>(w);
        for (int k = 1; k <= 11; ++k) {
            x.StringGrid1->SetCurrent(1, k);
            Clicca(*x.Button3);
            Digita(*x.StringGrid1, 1, k, QString::number(x0 + L * (k - 1) / 10));
        }
        Clicca(*x.Button1);
    });
    Pulsante(9, 1);
    ASSERT_EQ(P().NPuntiCampione, 11);
    EXPECT_TRUE(messaggi.testi.empty()) << messaggi.testi.front();
    Tasto(Qt::Key_F3);
    for (const std::string& a : Avvisi()) ADD_FAILURE() << "message: " << a;
    TfrmOutputKOLV* risultati = programma->Risultati();
    ASSERT_NE(risultati, nullptr);
    ASSERT_TRUE(risultati->isVisible());
    Foto(*risultati, "t10-risultati");

    // The self weight per unit length, from the archive's dimensions and the
    // concrete's unit weight.
    const double g = P().CalcestruzzoPref.UnitWeight * AreaTT;
    ASSERT_GT(g, 7) << "not N/mm";
    const double gamma = P().CoeffCarichiFase1[0];
    const double luce = L - 2 * A;
    const double mSbalzo = -g * A * A / 2, mCampata = g * luce * luce / 8 - g * A * A / 2;

    // ---- 7. The query near mid-span on the stress diagram and its export to
    // the section-check program: the strands there are its bars B, one item
    // a template level with that level's strands, at Y = 0.
    {
        risultati->activateWindow();
        QApplication::setActiveWindow(risultati);
        ASSERT_TRUE(QTest::qWaitForWindowActive(risultati));
        risultati->ScegliTipo(5);
        QCoreApplication::processEvents();
        risultati->PaintBox1->repaint();
        risultati->Voce("Interrogazionediagrammi1")->trigger();
        suite::GrafB& gr = risultati->Grafico();
        gr.ApriGrafico(10);
        const suite::PointD q = gr.Grafica().MondoAPixel(x0 + L / 2 + 30, 0);
        gr.ApriGrafico(0);
        const QPoint punto(int(std::lround(q.x)), int(std::lround(q.y)));
        QMouseEvent mossa(QEvent::MouseMove, QPointF(punto), QPointF(risultati->PaintBox1->mapToGlobal(punto)),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(risultati->PaintBox1, &mossa);
        const double xq = risultati->AscissaInterrogata;
        ASSERT_NEAR(xq, x0 + L / 2 + 30, L / 50);
        std::vector<std::vector<std::string>> avvii;
        risultati->AvviaProgramma = [&](const std::string& p, const std::vector<std::string>& a) {
            std::vector<std::string> r{p};
            r.insert(r.end(), a.begin(), a.end());
            avvii.push_back(r);
        };
        risultati->PopupMenu1Popup();
        ASSERT_TRUE(risultati->Voce("DORVAN1")->isEnabled());
        risultati->Voce("DORVAN1")->trigger();
        ASSERT_EQ(avvii.size(), 1u);
        std::ifstream f(FileSezioneDORVAN, std::ios::binary);
        ASSERT_TRUE(f.good());
        std::vector<std::string> r;
        for (std::string riga; std::getline(f, riga);) {
            if (!riga.empty() && riga.back() == '\r') riga.pop_back();
            r.push_back(riga);
        }
        // Header, title, description, the beam ring, its archive section
        // (kind, name, parameters), the cast ring (none), bars A (none).
        std::size_t i = 3;
        ASSERT_LT(i, r.size());
        i += 1 + std::size_t(std::stoi(r[i]));
        i += 3;
        ASSERT_LT(i, r.size());
        EXPECT_EQ(r[i], "0") << "no cast part";
        i += 1;
        EXPECT_EQ(r[i], "0") << "no passive bars";
        i += 1;
        // In the file's units: cm and cm2.
        std::vector<std::pair<double, double>> attesi;  // Z, area
        for (int k = 1; k <= livelli; ++k)
            if (perLivello[std::size_t(k)] > 0)
                attesi.push_back({m.YLivello[k] / 10, perLivello[std::size_t(k)] * ap / 100});
        ASSERT_LT(i, r.size());
        ASSERT_EQ(r[i], std::to_string(attesi.size())) << "the bars B of the file";
        for (std::size_t k = 0; k < attesi.size(); ++k) {
            std::istringstream in(r[i + 1 + k]);
            double y = 1, z = 0, a = 0;
            in >> y >> z >> a;
            EXPECT_EQ(y, 0);
            EXPECT_NEAR(z, attesi[k].first, 1e-9);
            EXPECT_NEAR(a, attesi[k].second, 1e-9);
        }
        QTest::keyClick(risultati, Qt::Key_Escape);
    }

    // ---- 8. The summary report with the lifting check at a lifting point
    // and at mid-span.
    const std::string testo = RelazioneSintetica(installazione.Cartella() / "TEGOLO.RTF",
                                                 {{A, "punto sollev"}, {L / 2, "mezzeria"}});
    const std::vector<std::string> righe = Righe(testo);

    // The first-phase table: at each row's abscissa the simply supported
    // beam's moment and shear.
    {
        std::size_t i = 0;
        while (i < righe.size() && righe[i].find("Calcolo sollecitazioni di prima fase") == std::string::npos) ++i;
        while (i + 3 < righe.size() && !(righe[i] == "x" && righe[i + 1].rfind("M [", 0) == 0)) ++i;
        ASSERT_LT(i + 3, righe.size()) << "no first-phase table";
        // Its rows, four cells each, end at the first line that is no number.
        std::vector<std::string> celle;
        for (i += 4; i < righe.size(); ++i) {
            if (righe[i].empty()) continue;
            if (!Numero(righe[i])) break;
            celle.push_back(righe[i]);
        }
        int n = 0;
        double precedente = -1e30;
        for (std::size_t c = 0; c + 3 < celle.size(); c += 4) {
            const auto x = Numero(celle[c]), mm = Numero(celle[c + 1]), v = Numero(celle[c + 2]);
            ++n;
            const double xl = *x - x0;
            SCOPED_TRACE("x = " + celle[c]);
            EXPECT_GE(*x, precedente);
            precedente = *x;
            EXPECT_NEAR(*mm, g * xl * (L - xl) / 2, 1e-4 * g * L * L / 8 + 0.01);
            EXPECT_NEAR(*v, g * (L / 2 - xl), 1e-4 * g * L / 2 + 0.01);
        }
        EXPECT_GE(n, 10);
    }

    // The lifting chapter.
    std::size_t capitolo = 0;
    while (capitolo < righe.size() && righe[capitolo].find("Verifica in fase di sollevamento") == std::string::npos)
        ++capitolo;
    ASSERT_LT(capitolo, righe.size()) << "no lifting chapter";
    // Concrete stresses: the two cases of the dynamic increment differ by
    // 2 phi M (z - zG) / I at a section; between the lifting point and
    // mid-span the ratio of those differences is the ratio of the moments,
    // whatever the section's properties.
    const auto riga = [&](const std::string& nome) {
        std::size_t i = capitolo;
        while (i < righe.size() && righe[i] != nome) ++i;
        std::vector<double> v;
        for (std::size_t k = 1; k <= 4 && i + k < righe.size(); ++k) v.push_back(Numero(righe[i + k]).value_or(std::nan("")));
        return v;
    };
    const std::vector<double> s1 = riga("punto sollev"), s2 = riga("mezzeria");
    ASSERT_EQ(s1.size(), 4u);
    ASSERT_EQ(s2.size(), 4u);
    const double rapporto = std::abs(mCampata / mSbalzo);
    for (int k : {0, 2}) {
        SCOPED_TRACE(k == 0 ? "top" : "bottom");
        const double d1 = s1[std::size_t(k)] - s1[std::size_t(k + 1)], d2 = s2[std::size_t(k)] - s2[std::size_t(k + 1)];
        EXPECT_GT(d1, 0.1) << "the two lifting cases give one stress";
        // Two decimals of MPa in each of the four stresses.
        EXPECT_NEAR(d2, rapporto * d1, 0.01 + 0.01 * rapporto);
        // And the difference itself on the gross section of the girder
        // (the strands, homogenised by the calculation, move it a little).
        const double fibra = k == 0 ? 700 - zG : zG;
        EXPECT_NEAR(d1, 2 * Phi * std::abs(mSbalzo) * fibra / J, 0.01 + 0.05 * d1);
    }
    // The hogging moment over the lifting point puts the top in tension
    // when the beam hangs with the dynamic increment.
    EXPECT_GT(s1[0], s2[0]);

    // The bending check: at the lifting point the design moment of the
    // cantilever, against the resistance to hogging, fails; at mid-span the
    // span's moment passes.
    std::size_t dove = 0;
    const double md1 = ValoreDopo(righe, capitolo, "Md,min =", &dove);
    EXPECT_NEAR(md1, gamma * (1 + Phi) * mSbalzo, 2e-3 * std::abs(gamma * (1 + Phi) * mSbalzo));
    EXPECT_NE(righe[dove].find("verifica non soddisfatta"), std::string::npos) << righe[dove];
    const double mr = ValoreDopo(righe, dove, "<");
    EXPECT_GT(mr, md1) << righe[dove];
    const double md2 = ValoreDopo(righe, dove + 1, "Md,max =", &dove);
    EXPECT_NEAR(md2, gamma * (1 + Phi) * mCampata, 2e-3 * gamma * (1 + Phi) * mCampata);
    EXPECT_EQ(righe[dove].find("verifica non soddisfatta"), std::string::npos) << righe[dove];

    // ---- 9. The lowest strand level moved to 900 mm, above the 700 mm
    // girder: the data check names it and there are no results.
    AllaProssimaModale([&](QWidget& w) {
        auto& t = dynamic_cast<TfrmPretesiPosizioni&>(w);
        suite::StringGrid& gr = *t.Griglie[1];
        Digita(gr, 1, livelli, "900");
        Clicca(*t.Button1);
    });
    Menu("Posizionetrefoliprefabricati1");
    ASSERT_DOUBLE_EQ(P().MascheraTrefoliPref[1].YLivello[1], 900);
    Tasto(Qt::Key_F3);
    const std::vector<std::string> avvisi = Avvisi();
    const std::string atteso = "Trefoli fuori dalla sezione del prefabbricato al livello 1";
    EXPECT_NE(std::find(avvisi.begin(), avvisi.end(), atteso), avvisi.end())
        << (avvisi.empty() ? std::string("no message") : avvisi.front());
    const CalcoloKOLV* calcolo = programma->Risultati() ? programma->Risultati()->Calcolo : nullptr;
    ASSERT_NE(calcolo, nullptr);
    EXPECT_FALSE(calcolo->ModelliGenerati);
    Foto(*finestra, "t40-fuori");
}

}  // namespace
}  // namespace kolv::scenario_tegolo
