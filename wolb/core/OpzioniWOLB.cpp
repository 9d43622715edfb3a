/*
 * Loads, saves and resets the settings of WOLB.INI. The file has no keys: Leggi and Scrivi walk
 * the same fields in the same order, so a change to one needs the same change in the other.
 * OpzioniDefault supplies the values that a short or unreadable file leaves unset, so it belongs
 * before LeggiOpzioniWOLB. Lengths just read are in base units until ConvertiUnitaOpzioni is
 * applied, while ScriviOpzioniWOLB converts both ways itself.
 */
#include "wolb/core/OpzioniWOLB.h"

#include <filesystem>

#include "foundation/FileProgetto.h"
#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Unita.h"

namespace wolb {

// Labels count from 0 but fonts from 1: label 0, for the zones, belongs to Font[1].
const std::array<const char*, NumFontWOLB> EtichetteFontWOLB = {
    "Etichette zone",        "Etichette vertici/nodi",    "Etichette elementi",
    "Etichette carichi",     "Testo griglia e quote",     "Testo vetrofanie",
    "Etichette massimi e minimi", "Etichette interrogazione diagrammi",
    "Testo didascalie in stampa grafici", "Testo output alfanumerico", "Etichette isolinee"};

namespace {

std::string Percorso(const std::string& cartella) {
    return cartella.empty() ? std::string("WOLB.INI") : (std::filesystem::path(cartella) / "WOLB.INI").string();
}

template <class F>
void PerOgniLunghezza(OpzioniWOLB& o, F&& f) {
    // The single list of settings that carry a length. A new length field must join it, or it
    // would go to the file in the current unit; the two drawing scales are left out, so conversion
    // leaves them alone.
    for (double* x : {&o.GrigliaXMin, &o.GrigliaYMin, &o.GrigliaXMax, &o.GrigliaYMax, &o.PassoGriglia, &o.PassoSnap,
                      &o.DimensioneMirino})
        f(*x);
}

void LeggiFinestra(suite::LettoreProgetto& in, FinestraSalvata& f) {
    f.Stato = suite::LeggiStatoFinestra(in.Testo());
    f.Sinistra = in.Intero();
    f.Alto = in.Intero();
    f.Larghezza = in.Intero();
    f.Altezza = in.Intero();
    in.FineRiga();
}

void Leggi(suite::LettoreProgetto& in, OpzioniWOLB& o) {
    // A wrong first line returns before anything is assigned, so the settings stay whole. An
    // exception further down instead keeps the fields assigned so far.
    if (in.Testo() != IntestazioneOpzioniWOLB) return;
    LeggiFinestra(in, o.FinestraPrincipale);
    LeggiFinestra(in, o.FinestraRisultati);
    LeggiFinestra(in, o.FinestraBozza);
    o.GrigliaXMin = in.Reale();
    o.GrigliaYMin = in.Reale();
    in.FineRiga();
    o.GrigliaXMax = in.Reale();
    o.GrigliaYMax = in.Reale();
    in.FineRiga();
    o.PassoGriglia = in.RealeRiga();
    o.GrigliaVisibile = in.BooleanoSpazi();
    o.InteroRiservato = in.InteroRiga();
    o.BottoniZoom = in.BooleanoSpazi();
    o.CasellaSnap = in.BooleanoSpazi();
    o.Mirino = in.BooleanoSpazi();
    o.BooleanoRiservato = in.BooleanoSpazi();
    o.BozzaAutomatica = in.BooleanoSpazi();
    o.StampanteBiancoNero = in.BooleanoSpazi();
    for (int& d : o.Decimali) d = in.Intero();
    in.FineRiga();
    o.DidascaliaTitoli = in.BooleanoSpazi();
    o.DidascaliaNomeFile = in.BooleanoSpazi();
    o.DidascaliaDataOra = in.BooleanoSpazi();
    o.PassoSnap = in.Reale();
    o.DimensioneMirino = in.Reale();
    in.FineRiga();
    o.AvanzamentoAutomatico = in.BooleanoSpazi();
    o.UltimoProgetto = in.Testo();
    o.StringaRiservata1 = in.Testo();
    o.StringaRiservata2 = in.Testo();
    o.CartellaProgetto = in.Testo();
    for (int& c : o.Colori) c = in.Intero();
    in.FineRiga();
    // Entry 0 is not in the file and keeps its value; the sixteen colours share one line.
    for (int k = 1; k <= 16; ++k) o.ColoriElementi[k] = in.Intero();
    in.FineRiga();
    for (int k = 1; k <= 16; ++k) o.ColoriCondizioni[k] = in.Intero();
    in.FineRiga();
    for (int f = 1; f <= NumFontWOLB; ++f) {
        FontWOLB& font = o.Font[f];
        font.Nome = in.Testo();
        font.Colore = in.Intero();
        font.Dimensione = in.Intero();
        font.Stile = in.Intero();
        in.FineRiga();
    }
    o.LarghezzaCapitoliBozza = in.InteroRiga();
    o.ScalaSimboli = in.Reale();
    o.ScalaCarichi = in.Reale();
    in.FineRiga();
    o.ScostamentoTitoli = in.InteroRiga();
}

void ScriviFinestra(suite::ScrittoreProgetto& out, const FinestraSalvata& f) {
    out.Riga(suite::TestoStatoFinestra(f.Stato));
    out.I(f.Sinistra).I(f.Alto).I(f.Larghezza).I(f.Altezza).Fine();
}

// The last project comes as an argument, so that saving writes the current file name without
// changing UltimoProgetto in memory.
void Scrivi(suite::ScrittoreProgetto& out, const OpzioniWOLB& o, const std::string& ultimo) {
    out.Riga(IntestazioneOpzioniWOLB);
    ScriviFinestra(out, o.FinestraPrincipale);
    ScriviFinestra(out, o.FinestraRisultati);
    ScriviFinestra(out, o.FinestraBozza);
    out.R(o.GrigliaXMin).R(o.GrigliaYMin).Fine();
    out.R(o.GrigliaXMax).R(o.GrigliaYMax).Fine();
    out.Reale(o.PassoGriglia);
    out.Booleano(o.GrigliaVisibile);
    out.Intero(o.InteroRiservato);
    // Written in the order Leggi reads them, one to a line; swapping two would exchange switches
    // without any error.
    for (bool b : {o.BottoniZoom, o.CasellaSnap, o.Mirino, o.BooleanoRiservato, o.BozzaAutomatica,
                   o.StampanteBiancoNero})
        out.Booleano(b);
    for (int d : o.Decimali) out.I(d);
    out.Fine();
    out.Booleano(o.DidascaliaTitoli);
    out.Booleano(o.DidascaliaNomeFile);
    out.Booleano(o.DidascaliaDataOra);
    out.R(o.PassoSnap).R(o.DimensioneMirino).Fine();
    out.Booleano(o.AvanzamentoAutomatico);
    out.Riga(ultimo);
    out.Riga(o.StringaRiservata1);
    out.Riga(o.StringaRiservata2);
    out.Riga(o.CartellaProgetto);
    for (int c : o.Colori) out.I(c);
    out.Fine();
    for (const auto* colori : {&o.ColoriElementi, &o.ColoriCondizioni}) {
        for (int k = 1; k <= 16; ++k) out.IS((*colori)[k]);
        out.Fine();
    }
    for (int f = 1; f <= NumFontWOLB; ++f) {
        const FontWOLB& font = o.Font[f];
        out.Riga(font.Nome);
        out.I(font.Colore).I(font.Dimensione).I(font.Stile).Fine();
    }
    out.Intero(o.LarghezzaCapitoliBozza);
    out.R(o.ScalaSimboli).R(o.ScalaCarichi).Fine();
    out.Intero(o.ScostamentoTitoli);
}

}  // namespace

void OpzioniDefault(OpzioniWOLB& o) {
    // Built from the member initialisers, so every field not copied from o below is reset. Lengths
    // return to their plain initial numbers with no unit conversion here: PassoGriglia is 100
    // whatever the length unit.
    OpzioniWOLB d;
    // What the defaults leave as it is.
    d.UltimoProgetto = o.UltimoProgetto;
    d.StringaRiservata1 = o.StringaRiservata1;
    d.StringaRiservata2 = o.StringaRiservata2;
    d.ScostamentoTitoli = o.ScostamentoTitoli;
    d.InteroRiservato = o.InteroRiservato;
    d.Decimali[DecRiservati] = o.Decimali[DecRiservati];
    d.Colori = {clBianco, clArgento, clLime, clArgento, clArgento};
    d.ColoriElementi = {0,        clBlu,    clMarrone, clVerde, clOliva,  clBlunavy, clPorpora, clVerdeacqua, clGrigio,
                        clArgento, clRosso, clLime,    clGiallo, clGrigio, clFucsia,  clAcqua,   clArgento};
    constexpr std::array<int, 8> condizioni = {clRosso, clPorpora, clVerde, clLime, clBlu, clFucsia, clAcqua, clArgento};
    // Eight colours serve sixteen conditions: condition 9 gives (9 - 1) % 8 = 0 and is red like
    // condition 1.
    for (int k = 1; k <= 16; ++k) d.ColoriCondizioni[k] = condizioni[(k - 1) % 8];
    constexpr int grassetto = 1;
    // The empty first font fills index 0, so that the fonts keep their numbers 1 to 11.
    d.Font = {FontWOLB{},
              {"Arial", clNero, 10, grassetto},
              {"Arial", clNero, 8, 0},
              {"Arial", clNero, 8, 0},
              {"Arial", clNero, 8, 0},
              {"Arial", clArgento, 8, 0},
              {"Arial", clNero, 7, 0},
              {"Arial", clRosso, 9, 0},
              {"Arial", clNero, 9, 0},
              {"Arial", clNero, 12, grassetto},
              {"Arial", clNero, 10, 0},
              {"ArialNarrow", clNero, 8, 0}};
    o = d;
}

void LeggiOpzioniWOLB(OpzioniWOLB& o, const std::string& cartella) {
    try {
        suite::FileTesto file(Percorso(cartella));
        file.ApriTesto();
        suite::LettoreProgetto in(file);
        Leggi(in, o);
    } catch (const std::exception&) {
        // Whatever was read stays; the rest keeps its defaults.
    }
}

void ScriviOpzioniWOLB(OpzioniWOLB& o, const std::string& nomeFileProgetto, const std::string& cartella) {
    // Inverting the factors makes the multiplication below turn current units into base units.
    // With a length factor of 0.01, a grid step held as 1 is written as 100.
    suite::ImpostaUnitaCorrenti();
    suite::InvertiFattoriUnita();
    ConvertiUnitaOpzioni(o);
    try {
        suite::ScritturaTesto file(Percorso(cartella));
        suite::ScrittoreProgetto out(file, " ");
        Scrivi(out, o, nomeFileProgetto.empty() ? o.UltimoProgetto : nomeFileProgetto);
        file.Conferma();
    } catch (const std::exception&) {
        // The previous file stays.
    }
    // Reached after a failed write too, because the handler swallows the exception. Without these
    // two steps the settings would stay in base units and the shared factors would stay inverted.
    suite::InvertiFattoriUnita();
    ConvertiUnitaOpzioni(o);
}

// The direction depends on the factors at the time of the call: current ones give current units,
// inverted ones base units. Two calls with the same factors would scale twice.
void ConvertiUnitaOpzioni(OpzioniWOLB& o) {
    const double l = suite::Impostazioni().FattoriUnita[suite::Lunghezza];
    PerOgniLunghezza(o, [l](double& x) { x *= l; });
}

}  // namespace wolb
