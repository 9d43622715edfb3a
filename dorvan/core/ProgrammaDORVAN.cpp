/*
 * Creates the program's one shared data object and puts its settings, check and state into
 * starting values. PreferenzeDefault fills the settings; InizializzaVerifica then reads them,
 * together with the material lists, to build a new check. InizializzaStato also resets flags
 * shared with the rest of the suite. ScalaParametriGrafici changes the drawing sizes in place, so
 * it expects them in base units.
 */
#include "dorvan/core/ProgrammaDORVAN.h"

#include "foundation/GeneralProc.h"
#include "foundation/GrafA.h"
#include "foundation/Initiera.h"

namespace dorvan {

ProgrammaDORVAN& Programma() {
    // Built on the first call and kept until the program ends, so the reference stays valid.
    static ProgrammaDORVAN programma;
    return programma;
}

void PreferenzeDefault(PreferenzeDORVAN& p) {
    using suite::GrafA;
    constexpr suite::Colore Verde = 32768, VerdeAcqua = 32896, Rosso = 255, Granata = 128;
    // Clears the whole structure, material names and last-used files included, so the names have
    // to be set after this call.
    p = PreferenzeDORVAN{};
    p.Colori[ColoreSfondo] = 16777215;
    p.Colori[ColoreGriglia] = 8421504;
    p.Colori[ColoreQuote] = 12632256;
    p.Colori[ColoreBordoSez1] = 0;
    p.Colori[ColoreRiempimentoSez1] = 39935;
    p.Colori[ColoreReagenteSez1] = GrafA::ScurisciColore(39935);
    p.Colori[ColoreFessureSez1] = 9224807;
    p.Colori[ColoreBordoSez2] = 0;
    p.Colori[ColoreRiempimentoSez2] = 47871;
    p.Colori[ColoreReagenteSez2] = GrafA::ScurisciColore(47871);
    p.Colori[ColoreFessureSez2] = 9224807;
    p.Colori[ColoreArmatureA] = 3620417;
    p.Colori[ColoreArmatureB] = 5658710;
    // Tension and compression share a base colour, lightened for tension and darkened for
    // compression.
    p.Colori[ColorePretensioneSez1Trazione] = GrafA::SchiarisciColore(Verde);
    p.Colori[ColorePretensioneSez1Compressione] = GrafA::ScurisciColore(Verde);
    p.Colori[ColorePretensioneSez2Trazione] = GrafA::SchiarisciColore(VerdeAcqua);
    p.Colori[ColorePretensioneSez2Compressione] = GrafA::ScurisciColore(VerdeAcqua);
    p.Colori[ColoreTensioneSez1Trazione] = GrafA::SchiarisciColore(Rosso);
    p.Colori[ColoreTensioneSez1Compressione] = GrafA::ScurisciColore(Rosso);
    p.Colori[ColoreTensioneSez2Trazione] = GrafA::SchiarisciColore(Granata);
    p.Colori[ColoreTensioneSez2Compressione] = GrafA::ScurisciColore(Granata);

    // Colour, size and style of the twelve fonts, all "Arial".
    constexpr int font[NumeroFontDORVAN][3] = {
        {0, 8, 0}, {0, 8, 0}, {0, 8, 0}, {12632256, 8, 0}, {0, 8, 0}, {0, 9, 0},
        {0, 9, 0}, {16711680, 9, 0}, {16711680, 9, 0}, {0, 12, 1}, {0, 8, 0}, {0, 10, 0}};
    // The table starts at 0 and the fonts at 1, so Font[10] takes row 9: 12 points, bold.
    for (int i = 1; i <= NumeroFontDORVAN; ++i)
        p.Font[i] = {"Arial", font[i - 1][0], font[i - 1][1], font[i - 1][2]};
}

void InizializzaVerifica(ProgrammaDORVAN& programma) {
    const PreferenzeDORVAN& p = programma.preferenze;
    const MaterialiDORVAN& m = programma.materiali;
    DatiVerifica& v = programma.verifica;
    // Every item not set below takes the default its declaration gives it.
    v = DatiVerifica{};
    v.LegameSez1 = v.LegameSez2 = v.LegameArmatureA = v.LegameArmatureB = {0, 0};

    // s is part of the same check passed as d, so what the setter writes there is seen through s.
    // The setter runs before the limits, which read Resistenza: 250 gives a LimiteRare of 124.5
    // and a LimiteQuasiPerm of 93.375.
    auto cls = [&m](MaterialeSezione& s, const std::string& nome, auto setter, DatiVerifica& d) {
        const int k = CercaMateriale(m.ListaCls, nome);
        // An index past the end of the list leaves the name empty; the setter still receives that
        // index.
        s.Nome = k < static_cast<int>(m.ListaCls.Nomi.size()) ? m.ListaCls.Nomi[static_cast<std::size_t>(k)] : "";
        setter(m, d, k);
        s.LimiteRare = 0.498 * s.Resistenza;
        s.LimiteQuasiPerm = 0.3735 * s.Resistenza;
        s.Ecm = ModuloElasticoCls(s.Resistenza);
        s.Fctm = ResistenzaTrazioneMedia(s.Resistenza);
    };
    cls(v.MaterialeSez1, p.ClsSezione1, LegameClsSezione1, v);
    cls(v.MaterialeSez2, p.ClsSezione2, LegameClsSezione2, v);

    auto acciaio = [&m](MaterialeArmature& s, const std::string& nome, auto setter, DatiVerifica& d) {
        const int k = CercaMateriale(m.ListaAcciai, nome);
        s.Nome = k < static_cast<int>(m.ListaAcciai.Nomi.size()) ? m.ListaAcciai.Nomi[static_cast<std::size_t>(k)] : "";
        setter(m, d, k);
        s.LimiteRare = 0.8 * s.Fyk;
    };
    acciaio(v.MaterialeArmatureA, p.AcciaioArmatureA, LegameAcciaioArmatureA, v);
    acciaio(v.MaterialeArmatureB, p.AcciaioArmatureB, LegameAcciaioArmatureB, v);

    v.ParametriArmaturaAutomatica = p.ArmaturaAutomaticaDefault;
    v.ParametriArmaturaAutomatica.Intero1 = 0;
    v.ParametriArmaturaAutomatica.Intero2 = 0;
    v.ParametriArmaturaAutomatica.Intero3 = 0;

    v.NTipiParametri = 1;
    v.TipiParametri[1] = {"Standard", 0, 0, 0};
    v.TipoParametriCorrente = 1;
}

void InizializzaStato(ProgrammaDORVAN& programma) {
    suite::Impostazioni().UnitaNonUsate = 26;  // mass, pressure, temperature
    suite::StatoCondiviso& c = suite::Condivisi();
    c.DatiSalvati = true;
    c.NomeFileProgetto.clear();
    c.GestoriAttivi = true;

    StatoDORVAN& s = programma.stato;
    // The dimension-line offset outlives the reset, so it is saved before the next assignment
    // replaces the whole array.
    const double offsetQuote = s.ScalaGrafica[4];
    s.ScalaGrafica = {0, 0, 0, 0.7, offsetQuote, 0, 0};
    s.CartellaRelazione.clear();
    s.VistaInMovimento = false;
    s.ModoOspite = s.ChiusuraDaOspite = s.ModoModulo = false;
    s.DimensioneTestoRelazione = 9;
    s.AltezzePannelli = StatoDORVAN{}.AltezzePannelli;
}

// Multiplies in place, so calls compound: with a factor of 10, a width of 1 becomes 10, then 100.
// Entry 3 is skipped because it is not a length.
void ScalaParametriGrafici(ProgrammaDORVAN& programma) {
    const double l = suite::Impostazioni().FattoriUnita[suite::Lunghezza];
    StatoDORVAN& s = programma.stato;
    s.FinestraGrafico1.cx *= l;
    s.FinestraGrafico1.cy *= l;
    s.FinestraGrafico1.width *= l;
    s.FinestraGrafico1.height *= l;
    for (int i : {1, 2, 4, 5, 6}) s.ScalaGrafica[i] *= l;
}

}  // namespace dorvan
