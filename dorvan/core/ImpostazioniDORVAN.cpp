/*
 * Reads and writes the settings file and fills the program's two material lists. The file has no
 * keys: a value is known only by its position, so LeggiFile and ScriviFile must keep the same
 * order. On reading, values go straight into the program, and then the entries of the material
 * archive that the lists lack are added. On writing, preferences and materials are converted for
 * the file and converted back afterwards, whether or not the file was written.
 */
#include "dorvan/core/ImpostazioniDORVAN.h"

#include <algorithm>
#include <exception>

#include "dorvan/core/LetturaDORVAN.h"
#include "dorvan/core/UnitaDORVAN.h"
#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Testi.h"
#include "foundation/Unita.h"

namespace dorvan {
namespace {

// An empty folder gives the bare file name, without a leading slash, which would point to the
// root.
std::string Percorso(const std::string& cartella) {
    return cartella.empty() ? std::string(NomeFileImpostazioni) : cartella + "/" + NomeFileImpostazioni;
}

// Counterpart of ScriviFinestra: the state on its own line, then the four numbers in the order
// left, top, width, height.
void LeggiFinestra(LettoreDORVAN& in, PosizioneFinestra& w) {
    w.Stato = in.StatoFinestra();
    w.Left = in.Intero();
    w.Top = in.Intero();
    w.Width = in.Intero();
    w.Height = in.Intero();
    in.FineRiga();
}

// Assigns each value as soon as it is read, so an exception halfway leaves the earlier fields read
// and the later ones as they were. A new field must be inserted at the same place here and in
// ScriviFile, otherwise everything after it shifts.
void LeggiFile(suite::FileTesto& f, ProgrammaDORVAN& programma) {
    LettoreDORVAN in(f);
    PreferenzeDORVAN& p = programma.preferenze;
    // With a different first line nothing is taken from the file, and the caller still goes on to
    // merge the archive.
    if (in.Riga() != IntestazioneImpostazioni) return;

    LeggiFinestra(in, p.FinestraPrincipale);
    p.RapportoPannelloDati = in.Reale();
    in.FineRiga();
    LeggiFinestra(in, p.FinestraOutput);
    p.RapportoPannelloGrafici = in.Reale();
    p.RapportoTestoGrafici = in.Reale();
    in.FineRiga();
    LeggiFinestra(in, p.FinestraBozza);
    p.LarghezzaAlberoBozza = in.Intero();
    in.FineRiga();
    p.GrigliaXMin = in.Reale();
    p.GrigliaYMin = in.Reale();
    in.FineRiga();
    p.GrigliaXMax = in.Reale();
    p.GrigliaYMax = in.Reale();
    in.FineRiga();
    p.PassoGriglia = in.Reale();
    in.FineRiga();
    p.DisegnoGriglia = in.Booleano();
    p.PassoSnap = in.Reale();
    p.DimensioneMirino = in.Reale();
    p.DiametroBarreMouse = in.Reale();
    in.FineRiga();
    // Lines 16 to 30: one colour a line, except the four of each section.
    for (int c = 1; c <= NumeroColoriDORVAN; ++c) {
        p.Colori[c] = static_cast<suite::Colore>(in.Intero());
        // Relies on the order of the colour constants: the four of a section must be consecutive,
        // with ColoreFessureSez1 and ColoreFessureSez2 last in their groups. These two end the
        // lines that hold four colours.
        if (c < ColoreBordoSez1 || c >= ColoreFessureSez2 || c == ColoreFessureSez1) in.FineRiga();
    }
    // These numbers are only carried through: they are read here and ScriviFile puts them back in
    // the same place.
    for (int& n : p.InteriRiservati) n = in.Intero();
    in.FineRiga();
    // A font takes two lines, the name alone on the first, so that a name with blanks stays whole.
    for (int i = 1; i <= NumeroFontDORVAN; ++i) {
        FontDORVAN& font = p.Font[i];
        font.Nome = in.Riga();
        font.Colore = in.Intero();
        font.Dimensione = in.Intero();
        font.Stile = in.Intero();
        in.FineRiga();
    }
    p.UltimoFileVerifica = in.Riga();
    p.UltimoFileDXF = in.Riga();
    p.FileRelazioneEsportata = in.Riga();
    p.BottoniZoom = in.Booleano();
    p.CasellaSnap = in.Booleano();
    p.CasellaMirino = in.Booleano();
    p.DecimaliLunghezze = in.Intero();
    p.DecimaliPressioni = in.Intero();
    p.DecimaliForze = in.Intero();
    in.FineRiga();
    // ScriviFile puts each of these on its own line, in this same order; the order of the list is
    // the file format.
    for (bool* b : {&p.BozzaAutomatica, &p.StampanteBN, &p.InvioLungoRiga, &p.Titoli, &p.NomeFile, &p.DataOra})
        *b = in.Booleano();
    for (int* n : {&p.NumeroEsecuzioni, &p.ParametroLineeRiferimento, &p.LivelloParagrafi}) {
        *n = in.Intero();
        in.FineRiga();
    }
    p.ClsSezione1 = in.Riga();
    p.ClsSezione2 = in.Riga();
    p.AcciaioArmatureA = in.Riga();
    p.AcciaioArmatureB = in.Riga();

    // The empty lines around the concrete list are skipped by the count reads.
    LeggiListaMateriali(f, programma.materiali.ListaCls);
    LeggiListaMateriali(f, programma.materiali.ListaAcciai);

    ArmaturaAutomatica& a = p.ArmaturaAutomaticaDefault;
    // Reads one line of reals into the given fields from left to right, so each call below stands
    // for one line of the file.
    auto reali = [&in](std::initializer_list<double*> valori) {
        for (double* x : valori) *x = in.Reale();
        in.FineRiga();
    };
    auto interi = [&in](std::initializer_list<int*> valori) {
        for (int* n : valori) *n = in.Intero();
        in.FineRiga();
    };
    reali({&a.DistanzaSup, &a.DistanzaInf});
    reali({&a.AreaSup, &a.AreaInf});
    interi({&a.NBarreSup, &a.NBarreInf});
    reali({&a.DiametroSup, &a.DiametroInf});
    reali({&a.RaggioCerchio});
    interi({&a.NBarreCerchio});
    reali({&a.DiametroCerchio});
    reali({&a.XCentroCerchio, &a.YCentroCerchio});
    reali({&a.XMaglia, &a.YMaglia, &a.AngoloMaglia});
    interi({&a.NBarreMagliaX, &a.NBarreMagliaY});
    reali({&a.PassoMagliaX, &a.PassoMagliaY, &a.DiametroMaglia});
    a.BarreCentrali = in.Booleano();
    interi({&p.RitardoRicalcolo});
}

void ScriviFinestra(ScrittoreDORVAN& out, const PosizioneFinestra& w) {
    out.Riga(suite::TestoStatoFinestra(w.Stato));
    out.Interi({w.Left, w.Top, w.Width, w.Height});
}

// Writes the form that LeggiListaMateriali reads: the count, then for each entry its name, the
// number of values and one value a line. An entry whose name or law is absent is still written,
// with an empty name or 0 values, so that the count stays true.
void ScriviListaMateriali(ScrittoreDORVAN& out, const ListaMateriali& lista) {
    out.Interi({lista.N});
    for (int i = 1; i <= lista.N; ++i) {
        const auto k = static_cast<std::size_t>(i);
        out.Riga(k < lista.Nomi.size() ? lista.Nomi[k] : std::string());
        // Static, so that the reference below can be bound to it without copying the law.
        static const TDynDblArr vuota;
        const TDynDblArr& legge = k < lista.Leggi.size() ? lista.Leggi[k] : vuota;
        // Place 0 is not written: a law with 4 places gives 3 values. The test for an empty law
        // keeps the unsigned subtraction from wrapping round.
        const std::size_t valori = legge.empty() ? 0 : legge.size() - 1;
        out.Interi({static_cast<std::int64_t>(valori)});
        for (std::size_t j = 1; j <= valori; ++j) out.Reali({legge[j]});
    }
}

void ScriviFile(suite::ScritturaTesto& f, const ProgrammaDORVAN& programma) {
    ScrittoreDORVAN out(f);
    const PreferenzeDORVAN& p = programma.preferenze;
    out.Riga(IntestazioneImpostazioni);
    ScriviFinestra(out, p.FinestraPrincipale);
    out.Reali({p.RapportoPannelloDati});
    ScriviFinestra(out, p.FinestraOutput);
    out.Reali({p.RapportoPannelloGrafici, p.RapportoTestoGrafici});
    ScriviFinestra(out, p.FinestraBozza);
    out.Interi({p.LarghezzaAlberoBozza});
    out.Reali({p.GrigliaXMin, p.GrigliaYMin});
    out.Reali({p.GrigliaXMax, p.GrigliaYMax});
    out.Reali({p.PassoGriglia});
    out.Riga(suite::TestoBooleano(p.DisegnoGriglia));
    out.Reali({p.PassoSnap, p.DimensioneMirino, p.DiametroBarreMouse});
    const auto& c = p.Colori;
    out.Interi({c[ColoreSfondo]});
    out.Interi({c[ColoreGriglia]});
    out.Interi({c[ColoreQuote]});
    out.Interi({c[ColoreBordoSez1], c[ColoreRiempimentoSez1], c[ColoreReagenteSez1], c[ColoreFessureSez1]});
    out.Interi({c[ColoreBordoSez2], c[ColoreRiempimentoSez2], c[ColoreReagenteSez2], c[ColoreFessureSez2]});
    for (int i = ColoreArmatureA; i <= NumeroColoriDORVAN; ++i) out.Interi({c[i]});
    const auto& r = p.InteriRiservati;
    out.Interi({r[0], r[1], r[2], r[3]});
    for (int i = 1; i <= NumeroFontDORVAN; ++i) {
        out.Riga(p.Font[i].Nome);
        out.Interi({p.Font[i].Colore, p.Font[i].Dimensione, p.Font[i].Stile});
    }
    // The project open now becomes the last file used; with none open, the name read earlier is
    // kept.
    const std::string& aperto = suite::Condivisi().NomeFileProgetto;
    out.Riga(aperto.empty() ? p.UltimoFileVerifica : aperto);
    out.Riga(p.UltimoFileDXF);
    out.Riga(p.FileRelazioneEsportata);
    for (bool b : {p.BottoniZoom, p.CasellaSnap, p.CasellaMirino}) out.Riga(suite::TestoBooleano(b));
    out.Interi({p.DecimaliLunghezze, p.DecimaliPressioni, p.DecimaliForze});
    for (bool b : {p.BozzaAutomatica, p.StampanteBN, p.InvioLungoRiga, p.Titoli, p.NomeFile, p.DataOra})
        out.Riga(suite::TestoBooleano(b));
    // Only the file gets the raised number. If 7 was read, saving twice in the same run writes 8
    // both times. The sum is made in 64 bits, so the largest int does not overflow.
    out.Interi({static_cast<std::int64_t>(p.NumeroEsecuzioni) + 1});
    out.Interi({p.ParametroLineeRiferimento});
    out.Interi({p.LivelloParagrafi});
    out.Riga(p.ClsSezione1);
    out.Riga(p.ClsSezione2);
    out.Riga(p.AcciaioArmatureA);
    out.Riga(p.AcciaioArmatureB);
    // This empty line and the one between the two lists are part of the layout that the count
    // reads of LeggiListaMateriali expect to pass over.
    out.Riga();
    ScriviListaMateriali(out, programma.materiali.ListaCls);
    out.Riga();
    ScriviListaMateriali(out, programma.materiali.ListaAcciai);

    const ArmaturaAutomatica& a = p.ArmaturaAutomaticaDefault;
    constexpr std::string_view due = "  ";
    out.Reali({a.DistanzaSup, a.DistanzaInf}, due);
    out.Reali({a.AreaSup, a.AreaInf}, due);
    out.Interi({a.NBarreSup, a.NBarreInf}, due);
    out.Reali({a.DiametroSup, a.DiametroInf}, due);
    out.Reali({a.RaggioCerchio});
    out.Interi({a.NBarreCerchio});
    out.Reali({a.DiametroCerchio});
    out.Reali({a.XCentroCerchio, a.YCentroCerchio}, due);
    out.Reali({a.XMaglia, a.YMaglia, a.AngoloMaglia}, due);
    out.Interi({a.NBarreMagliaX, a.NBarreMagliaY}, due);
    out.Reali({a.PassoMagliaX, a.PassoMagliaY, a.DiametroMaglia}, due);
    out.Riga(suite::TestoBooleano(a.BarreCentrali));
    out.Interi({p.RitardoRicalcolo});
}

}  // namespace

// Replaces the whole list, with place 0 unused. An exception while reading the count leaves the
// old list untouched; a later one leaves the entries read completely and is passed on, so
// LeggiFile stops there as well.
void LeggiListaMateriali(suite::FileTesto& f, ListaMateriali& lista) {
    LettoreDORVAN in(f);
    const int n = in.Conteggio(MaxVociListaMateriali);
    lista.N = n;
    lista.Nomi.assign(static_cast<std::size_t>(n) + 1, std::string());
    lista.Leggi.assign(static_cast<std::size_t>(n) + 1, TDynDblArr());
    int complete = 0;
    try {
        for (int i = 1; i <= n; ++i) {
            const auto k = static_cast<std::size_t>(i);
            lista.Nomi[k] = in.Riga();
            // The limit is one less than MaxValoriLegge because the law also has its place 0.
            const int valori = in.Conteggio(MaxValoriLegge - 1);
            TDynDblArr& legge = lista.Leggi[k];
            legge.assign(static_cast<std::size_t>(valori) + 1, 0.0);
            for (int j = 1; j <= valori; ++j) {
                legge[static_cast<std::size_t>(j)] = in.Reale();
                in.FineRiga();
            }
            // Raised only after the last value of the entry. If the fifth entry breaks off, 4
            // entries remain and both arrays are cut to 5 places.
            complete = i;
        }
    } catch (...) {
        // Only whole entries stay, so no law without values reaches a conversion.
        lista.N = complete;
        lista.Nomi.resize(static_cast<std::size_t>(complete) + 1);
        lista.Leggi.resize(static_cast<std::size_t>(complete) + 1);
        throw;
    }
}

// Adds the archive entries that the list does not have yet, behind those already there. An entry
// counts as present only if both name and law agree, so the same name with other values is added
// as a further entry. Added entries take part in the next comparisons, so a repeat within the
// archive goes in once. With 3 entries in the list and 2 in the archive, one of them known, the
// list ends with 4.
void IntegraListaMateriali(ListaMateriali& lista, int nArchivio, const TDynStrArr& nomi,
                           const TDynDblArrArr& leggi) {
    // An array without even place 0 gives -1 here, and the loop does not run.
    const int limite = std::min({nArchivio, static_cast<int>(nomi.size()) - 1, static_cast<int>(leggi.size()) - 1});
    // Both arrays are brought to exactly N + 1 places, because push_back must put the new entry at
    // index N + 1. A longer or shorter array would separate the index from the count.
    lista.Nomi.resize(static_cast<std::size_t>(lista.N) + 1);
    lista.Leggi.resize(static_cast<std::size_t>(lista.N) + 1);
    for (int i = 1; i <= limite; ++i) {
        const std::string& nome = nomi[static_cast<std::size_t>(i)];
        const TDynDblArr& legge = leggi[static_cast<std::size_t>(i)];
        bool presente = false;
        for (int j = 1; j <= lista.N && !presente; ++j) {
            // Sizes are compared first, so the comparison of values cannot run past the end of the
            // shorter law. The values must be exactly equal, without tolerance.
            const TDynDblArr& l = lista.Leggi[static_cast<std::size_t>(j)];
            // Value 0 is the dialog's bookkeeping, not part of the law.
            presente = lista.Nomi[static_cast<std::size_t>(j)] == nome && l.size() == legge.size() &&
                       std::equal(l.begin() + (l.empty() ? 0 : 1), l.end(), legge.begin() + (legge.empty() ? 0 : 1));
        }
        if (presente) continue;
        lista.Nomi.push_back(nome);
        lista.Leggi.push_back(legge);
        ++lista.N;
    }
}

// The archive must be loaded before this call, since it is merged and then emptied here. The merge
// stands outside the try block, so the lists receive the archive's materials even when the file
// gave nothing.
void LeggiImpostazioniDORVAN(ProgrammaDORVAN& programma, const std::string& cartella) {
    try {
        suite::FileTesto f(Percorso(cartella));
        f.ApriTesto();
        LeggiFile(f, programma);
    } catch (...) {
        // A missing, foreign or damaged file leaves the values after the error
        // at their defaults, without a message.
    }
    MaterialiDORVAN& m = programma.materiali;
    ArchivioMaterialiDORVAN& a = m.ArchivioMateriali;
    // Index 1 of the archive feeds the concrete list and index 2 the steel list.
    IntegraListaMateriali(m.ListaCls, a.Conteggi[1], a.Nomi[1], a.Leggi[1]);
    IntegraListaMateriali(m.ListaAcciai, a.Conteggi[2], a.Nomi[2], a.Leggi[2]);
    // The lists hold their own copies by now, so the archive can be reset.
    a = ArchivioMaterialiDORVAN{};
}

// The order of the steps matters: the factors are set from the current units and inverted, the
// values converted and written, then the factors inverted again and the values converted back. One
// conversion routine thus serves both directions, and leaving out either inversion would change
// the preferences in memory.
bool ScriviImpostazioniDORVAN(ProgrammaDORVAN& programma, const std::string& cartella) {
    suite::ImpostaUnitaCorrenti();
    suite::InvertiFattoriUnita();
    ConvertiUnitaPreferenze(programma.preferenze, programma.materiali);
    bool scritto = false;
    // A failure is held back here as a flag, because the conversion back below must run in that
    // case too.
    try {
        suite::ScritturaTesto f(Percorso(cartella));
        ScriviFile(f, programma);
        f.Conferma();
        // Set only after Conferma has returned, so an error in that last step also counts as not
        // written.
        scritto = true;
    } catch (const std::exception&) {
    }
    suite::InvertiFattoriUnita();
    ConvertiUnitaPreferenze(programma.preferenze, programma.materiali);
    // The message waits until the factors and values are back in the current units.
    if (!scritto) {
        suite::Bip();
        suite::MostraErrore(suite::TestoNumerato("0435Impossibile scrivere il file NDORVAN.INI"));
    }
    return scritto;
}

}  // namespace dorvan
