// Repainting the longitudinal view into its backing store, as the paint
// handler does at every step of the animated zoom (21.6 ms apart): a typical
// project and one at the limits of the tendon tables.
#include <QImage>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "bench/AvvioProgramma.h"
#include "foundation/Initiera.h"
#include "foundation/gui/QtCanvas.h"
#include "kolv/geometry/ControllaAppoggi.h"
#include "kolv/project/KOLVProcCatalogo.h"
#include "kolv/views/DisegniInput.h"
#include "kolv/views/VistaLongitudinale.h"

namespace {

/// No device is opened: the view draws on the canvas given to the graph.
class NessunDispositivo : public suite::GraphDevices {
public:
    // The empty answers suffice because the benchmark hands its own canvas to the graph with
    // ImpostaCanvas.
    suite::Canvas* surfaceCanvas(const std::string&) override { return nullptr; }
    suite::Size surfaceSize(const std::string&) override { return {}; }
    // The same 96 by 96 as the canvas in Ridisegna; the two should change together.
    suite::PointD screenResolution() override { return {96, 96}; }
    std::unique_ptr<suite::RecordingCanvas> newPicture(double, double) override { return nullptr; }
    bool printerSetup() override { return false; }
    suite::PrinterPage printerPage() override { return {}; }
    void print(const suite::RecordingCanvas&, suite::Size, const std::string&) override {}
    void copyToClipboard(const suite::RecordingCanvas&, suite::Size) override {}
};

/// An I-shaped segment of beam b from a to e in local abscissae.
void Segmento(kolv::ProgettoKOLV& p, int b, int s, double a, double e) {
    // The counts only grow, so segments can be added in any order without losing a higher beam or
    // segment number.
    p.NPref = std::max(p.NPref, b);
    p.NTrattiPref[b] = std::max(p.NTrattiPref[b], s);
    // Clockwise from the bottom left, with the first point not repeated at the end: a bottom
    // flange 60 wide, a web 16 wide and a top flange 80 wide, 140 high in all.
    const kolv::PointYZ v[] = {{-30, 0},  {-30, 20}, {-8, 30},  {-8, 110}, {-40, 120}, {-40, 140},
                               {40, 140}, {40, 120}, {8, 110},  {8, 30},   {30, 20},   {30, 0}};
    p.NVerticiPref[b] = 12;
    p.XTrattoPref[b][s] = {a, e};
    // The project's vertices count from 1, the array from 0.
    for (int i = 0; i < 12; ++i) p.VerticiPref[b][s][i + 1] = v[i];
}

// A parabola in elevation and a straight line in plan: z is 120 at both ends (u = 0 and 1) and
// would be 20 at mid-length. The spacing divides by punti - 1, so at least two points are needed.
void Tendine(kolv::TracciatoCavo& t, double lunghezza, int punti, double y) {
    t.N = punti;
    for (int k = 1; k <= punti; ++k) {
        const double x = lunghezza * (k - 1) / (punti - 1), u = x / lunghezza;
        t.Points[k] = {x, y, 20 + 100 * 4 * (u - 0.5) * (u - 0.5)};
    }
}

// Owns what the repaint context is built from. The context keeps the address of cavi, so this
// object has to outlive it.
struct Progetto {
    std::unique_ptr<kolv::ProgrammaKOLV> programma = std::make_unique<kolv::ProgrammaKOLV>();
    kolv::ContorniVistaLongitudinale contorni;
    kolv::SezioneCorrente sezione;
    kolv::StatoVisteInput stato;
    kolv::BoxEtichetteInput etichette;
    kolv::BoxMarcatoreSezione marcatori{};
    kolv::ContorniCaviVista cavi;

    /// Beams of `lunghezza` in a row, each with 12 strand levels, `caviA`
    /// tendons of their own, and `caviB` second-phase tendons of `punti` points.
    Progetto(int travi, double lunghezza, int caviA, int caviB, int punti) {
        // These settings are shared by the whole process, so the unit factors stay at 1 for the
        // benchmarks that run later as well.
        suite::Impostazioni().FattoriUnita.fill(1);
        kolv::ProgettoKOLV& p = programma->progetto;
        // Called before the next line takes the name of strand type 1 from the same settings.
        kolv::CatalogoMateriali(programma->impostazioni);
        const std::string tipo = programma->impostazioni.NomeTipoTrefolo[1];
        for (int b = 1; b <= travi; ++b) {
            Segmento(p, b, 1, 0, lunghezza);
            // Segments are in local abscissae, so the origin puts each beam after the one before:
            // with beams of 400, the third starts at 800.
            p.OrigineAssiPref[b].X = (b - 1) * lunghezza;
            kolv::MascheraTrefoli& m = p.MascheraTrefoliPref[b];
            m.NLivelliMaschera = 12;
            p.NGruppiTrefoli[b] = 1;
            p.GruppoTrefoli[b][1] = {"", tipo, true, 1.39, 1, 139500};
            for (int i = 1; i <= 12; ++i) {
                // Levels from 5 to 60 in steps of 5, each with holes at -15, -5, 5 and 15.
                m.YLivello[i] = 5 + 5 * (i - 1);
                m.NForiLivello[i] = 4;
                for (int j = 1; j <= 4; ++j) {
                    m.XForo[i][j] = -15 + 10 * (j - 1);
                    // Odd holes get 1 and even holes -1, so both values occur at every level.
                    p.LivelliTrefoli[b].Occupazione[i][j] = j % 2 ? 1 : -1;
                }
                p.LivelliTrefoli[b].Gruppi[1][i] = {4, 2, 150, 100};
            }
            p.OpzioniVistaInput.Cavipretesi2[b].fill(true);
            p.NCaviA[b] = caviA;
            for (int k = 1; k <= caviA; ++k) {
                kolv::CavoPostesoA& c = p.CavoA[b][k];
                Tendine(c.Path, lunghezza, punti, 0);
                c.Strands = 12, c.Area = 1.39, c.InitialStress = 139500, c.DuctDiameter = 8;
            }
        }
        p.NCaviB = caviB;
        for (int k = 1; k <= caviB; ++k) {
            // At most 4000 long. The limit case, 10 beams of 400, reaches exactly that; the
            // typical beam gives 3000.
            Tendine(p.TracciatoCavoB[k], std::min(travi * lunghezza, 4000.0), punti, 0);
            p.CavoB[k].Strands = 12, p.CavoB[k].Area = 1.39, p.CavoB[k].InitialStress = 139500;
            p.CavoB[k].DuctDiameter = 8;
        }
        p.NAppoggi = 2;
        p.XAppoggio[1] = 0, p.XAppoggio[2] = travi * lunghezza;
        p.CalcestruzzoPref.Rck = p.CalcestruzzoGetto.Rck = 5500;
        // Both calls work on the project as filled above, so they stay after the beams, tendons
        // and supports.
        kolv::ControllaAppoggi(*programma);
        // The lambda turns the vector returned by LatiVisibiliPoligono into the output argument
        // this callback has.
        kolv::PoligoniGlobali(p, 0, contorni,
                              [](int n, std::span<const double> y, std::span<const double> z,
                                 std::span<const char> lati, double e, double f, std::vector<int>& v) {
                                  v = kolv::LatiVisibiliPoligono(n, y, z, lati, e, f);
                              });
        const double l = travi * lunghezza;
        // In proportion to the length, so symbols have the same size on screen in both cases: at
        // 1000 / l pixels per unit these are 10, 5 and 3.3 pixels.
        stato.DimensioniSimboli[1] = {l / 100, l / 200, l / 300};
    }
};

// Builds the project and the drawing surface once, then times only the clearing of the image and
// the drawing of the view.
void Ridisegna(benchmark::State& state, int travi, double lunghezza, int caviA, int caviB, int punti) {
    bench::Applicazione("kolv_views_bench");
    Progetto progetto(travi, lunghezza, caviA, caviB, punti);
    QImage immagine(1200, 500, QImage::Format_RGB32);
    suite::QtCanvas canvas(immagine, 96, 96);
    suite::GrafA g;
    NessunDispositivo dispositivi;
    suite::GrafB grafico(g, dispositivi);
    g.ImpostaCanvas(canvas);
    g.CodiceDispositivo = 4;
    // The whole length across 1000 pixels.
    const double l = travi * lunghezza;
    g.ScalaX = 1000 / l;
    g.ScalaY = -1000 / l;
    // The middle of the row falls on column 600, so the beams span columns 100 to 1100 of 1200;
    // height 70, half of the section, falls on row 250.
    g.ImpostaTrasformazione(l / 2, 70, 600, 250);
    grafico.AreaDispositivo = {1199, 499};
    // Made once and used by every repaint, so the cost of CreaRetiniInput stays out of the times.
    kolv::ContestoVisteInput c{*progetto.programma, progetto.sezione, progetto.contorni, progetto.stato, 6, true, true,
                               kolv::CreaRetiniInput(), {}, progetto.etichette, progetto.marcatori, &progetto.cavi};
    for (auto _ : state) {
        immagine.fill(Qt::white);
        kolv::DisegnaVistaLongitudinale(grafico, c);
        benchmark::DoNotOptimize(immagine.constBits());
    }
}

// One 30 m beam, 12 strand levels, 6 second-phase tendons: under 16 ms.
void VistaTipica(benchmark::State& state) { Ridisegna(state, 1, 3000, 0, 6, 20); }
// 10 beams with 10 tendons each, 20 second-phase tendons of 40 m with 100
// points each: under 150 ms.
void VistaAlLimite(benchmark::State& state) { Ridisegna(state, 10, 400, 10, 20, 100); }

BENCHMARK(VistaTipica)->Unit(benchmark::kMillisecond);
// Here the tendons have 12,000 points in all (100 first-phase and 20 second-phase tendons of 100
// points), against 120 in the typical view.
BENCHMARK(VistaAlLimite)->Unit(benchmark::kMillisecond);

}  // namespace
