#include "kolv/project/KOLVProcCatalogo.h"

#include <cmath>
#include <string>

#include "foundation/Initiera.h"
#include "foundation/Testi.h"

namespace kolv {
namespace {

// Windows colour values (blue·65536 + green·256 + red).
constexpr int Bianco = 16777215, Grigio = 8421504, Argento = 12632256, Verde = 32768,
              Lime = 65280, Giallo = 65535, Oliva = 32896, Rosso = 255, Blu = 16711680,
              Magenta = 16711935, Ciano = 16776960, Nero = 0;

void ClassiCalcestruzzo(ImpostazioniKOLV& k) {
    struct Classe { const char* nome; double rck; };
    static const Classe classi[] = {
        {"C8/10", 1000},  {"C12/15", 1500}, {"C16/20", 2000}, {"C20/25", 2500},
        {"C25/30", 3000}, {"C28/35", 3500}, {"C30/37", 3700}, {"C32/40", 4000},
        {"C35/45", 4500}, {"C40/50", 5000}, {"C45/55", 5500}, {"C50/60", 6000},
        {"C55/67", 6700}, {"C60/75", 7500}, {"C70/85", 8500}, {"C80/95", 9500},
        {"C90/105", 10500},
    };
    k.NClassiCls = static_cast<int>(std::size(classi));
    k.NomeClasseCls.assign(k.NClassiCls + 1, std::string());
    k.RckClasseCls.assign(k.NClassiCls + 1, 0.0);
    k.EClasseCls.assign(k.NClassiCls + 1, 0.0);
    for (int i = 1; i <= k.NClassiCls; ++i) {
        k.NomeClasseCls[i] = classi[i - 1].nome;
        k.RckClasseCls[i] = classi[i - 1].rck;
        k.EClasseCls[i] = ModuloElasticoCls(classi[i - 1].rck);
    }
}

void Acciai(ImpostazioniKOLV& k) {
    k.NAcciaiLentiCatalogo = 1;
    k.NomeAcciaioLentoCatalogo = {"", "B450C"};
    k.FykAcciaioLentoCatalogo = {0, 45000};
    k.EAcciaioLentoCatalogo = {0, suite::Impostazioni().MaterialiBase[2].E};

    k.NAcciaiPrecCatalogo = 4;
    k.NomeAcciaioPrecCatalogo = {"", "prec.fpk=1860", "prec.fpk=1670", "835/1030", "1080/1230"};
    k.FpkAcciaioPrecCatalogo = {0, 167400, 150300, 75150, 97200};
    k.EAcciaioPrecCatalogo = {0, 19500000, 19500000, 20500000, 20500000};
}

void UnCerchio(TipoTrefolo& t, double diametro) {
    t.NFili = 1;
    t.XFilo[1] = 0;
    t.YFilo[1] = 0;
    t.DFilo[1] = diametro;
}

void TipiTrefolo(ImpostazioniKOLV& k) {
    k.NTipiTrefolo = 12;
    const int n = k.NTipiTrefolo + 1;
    k.NomeTipoTrefolo = {"",
                         suite::TestoNumerato("0916treccia") + " 3x3",
                         "3/8\"",
                         "1/2\"",
                         "6/10\"",
                         "6/10\"S",
                         "6/10\"C",
                         "D26-835/1030 - 334KN",
                         "D32-835/1030 - 487KN",
                         "D36-835/1030 - 617KN",
                         "D26-1080/1230 - 399KN",
                         "D32-1080/1230 - 582KN",
                         "D36-1080/1230 - 736KN"};
    k.AreaTipoTrefolo = {0, 0.212, 0.52, 0.93, 1.39, 1.5, 1.65, 5.51, 8.04, 10.18, 5.51, 8.04, 10.18};
    k.CodiceTipoTrefolo = {0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3};
    k.GeometriaTipoTrefolo.assign(n, TipoTrefolo{});

    // A three-wire strand: an equilateral triangle of wires around the centre.
    TipoTrefolo& treccia = k.GeometriaTipoTrefolo[1];
    const double h = 0.15 * std::sqrt(3.0) / 3.0;
    treccia.NFili = 3;
    treccia.XFilo[1] = 0;     treccia.YFilo[1] = 2 * h;
    treccia.XFilo[2] = -0.15; treccia.YFilo[2] = -h;
    treccia.XFilo[3] = 0.15;  treccia.YFilo[3] = -h;
    for (int i = 1; i <= 3; ++i) treccia.DFilo[i] = 0.3;

    const double raggi[][2] = {{0.175, 0.15}, {0.235, 0.2}, {0.285, 0.245}, {0.3, 0.25}};
    for (int t = 2; t <= 5; ++t) {
        GeometriaTrefolo7Fili(k.GeometriaTipoTrefolo[t], raggi[t - 2][0], raggi[t - 2][1]);
        k.GeometriaTipoTrefolo[t].OutlineCount = 0;
    }

    TipoTrefolo& compatto = k.GeometriaTipoTrefolo[6];
    UnCerchio(compatto, 1.52);
    compatto.PerimetroTrefolo = 1.7412974683544304;
    compatto.PerimetroTrefolo3 = 3 * compatto.PerimetroTrefolo;

    const double barre[] = {2.6, 3.2, 3.6, 2.6, 3.2, 3.6};
    for (int t = 7; t <= 12; ++t) UnCerchio(k.GeometriaTipoTrefolo[t], barre[t - 7]);
}

void Opzioni(ImpostazioniKOLV& k) {
    k.CoeffSicurezzaDefault = {0, 1.5, 1.5, 1.15, 1.15};
    k.PosizioneFinestre = {PosizioneFinestra{0, 20, 20, 580, 400}, PosizioneFinestra{0, 40, 40, 580, 400},
                           PosizioneFinestra{0, 60, 60, 580, 400}, PosizioneFinestra{0, 0, 0, 300, 300}};
    k.GriglieGrafici[1] = GrigliaGrafico{-100, 0, 4000, 300, 100, true};
    k.GriglieGrafici[2] = GrigliaGrafico{-200, -100, 200, 300, 25, true};
    k.GriglieGrafici[3] = GrigliaGrafico{-200, -200, 4000, 400, 100, true};
    k.OpzioniMiscellanea = OpzioniMiscellaneaKOLV{};
    k.PartizioneDefault = PartizioneKOLV{};
    k.PassoSnap = 1.0;
    k.DimensioneMirino = 25.0;
    k.AvanzamentoAutomaticoCursore = true;
    k.ParametroRiservatoImpostazioni = 1.0;
    k.ScaleDiagrammiDefault.fill(20.0);
    k.ScaleDiagrammiDefault[0] = 0;
    k.FileProgettoIniziale.clear();
    k.FileRelazione = {};
    k.ColoreSfondoInput = Bianco;
    k.ColoreSfondoOutput = Bianco;

    ColoriKOLVImpostazioni& c = k.ColoriKOLV;
    c.Drawing = {0, Grigio, Argento, Grigio, Grigio, Verde, Nero};
    c.StrandGroups = {0, Giallo, Verde, Blu, Rosso, Verde, Magenta, Ciano, Argento, Nero, Oliva};
    c.Tendons = {0, Blu, Rosso, Verde, Lime, Argento, Magenta, Ciano, Grigio, Rosso, Rosso};
    c.Fonts = {FontKOLV{},
               FontKOLV{"Arial", Argento, 8, 0}, FontKOLV{"Arial", Argento, 8, 0},
               FontKOLV{"Arial", Nero, 7, 0},    FontKOLV{"Arial", Argento, 8, 0},
               FontKOLV{"Arial", Rosso, 9, 0},   FontKOLV{"Arial", Nero, 9, 0},
               FontKOLV{"Arial", Verde, 11, 0},  FontKOLV{"Arial", Nero, 12, 0},
               FontKOLV{"Arial", Nero, 9, 0},    FontKOLV{"Arial", Nero, 9, 2}};

    k.FontRelazione = "Arial";
    k.ColoreFontRelazione = Nero;
    k.DimensioneFontRelazione = 10;
    k.StileFontRelazione = 0;
    k.LarghezzaIndiceAnteprima = 160;
    k.ContatoreSessioni = 0;
}

}  // namespace

double ModuloElasticoCls(double rck) {
    const double fcm = 0.83 * rck / 100.0 + 8.0;
    return 22000.0 * std::pow(fcm / 10.0, 0.3) * 100.0;
}

void GeometriaTrefolo7Fili(TipoTrefolo& tipo, double r0, double r1) {
    const double e = std::sqrt((r0 + r1) * (r0 + r1) - r1 * r1);
    tipo.NFili = 7;
    tipo.XFilo[1] = 0;
    tipo.YFilo[1] = 0;
    tipo.DFilo[1] = 2 * r0;
    const double centri[6][2] = {{r0 + r1, 0}, {r1, e},  {-r1, e},
                                 {-(r0 + r1), 0}, {-r1, -e}, {r1, -e}};
    for (int i = 0; i < 6; ++i) {
        tipo.XFilo[i + 2] = centri[i][0];
        tipo.YFilo[i + 2] = centri[i][1];
        tipo.DFilo[i + 2] = 2 * r1;
    }
    tipo.PerimetroTrefolo = (r0 + 2 * r1) * 355.0 / 158.0;
    tipo.PerimetroTrefolo3 = 3 * tipo.PerimetroTrefolo;
}

void CatalogoMateriali(ImpostazioniKOLV& impostazioni) {
    ClassiCalcestruzzo(impostazioni);
    Acciai(impostazioni);
    TipiTrefolo(impostazioni);
    Opzioni(impostazioni);
}

}  // namespace kolv
