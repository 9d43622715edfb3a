#include "kolv/input/InputKOLVAvvio.h"

#include <algorithm>
#include <cctype>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/ProjectFilesSeen.h"
#include "foundation/Testi.h"
#include "foundation/Unita.h"
#include "kolv/frame/FileTelaio.h"
#include "kolv/geometry/ControllaAppoggi.h"
#include "kolv/project/KOLVProcCatalogo.h"
#include "kolv/project/KOLVProcDefault.h"
#include "kolv/project/KOLVProcImpostazioni.h"
#include "kolv/project/KOLVProcUnita.h"
#include "kolv/project/MascheraTrefoli.h"
#include "platform/Cartelle.h"

namespace kolv {
namespace {

bool Chiama(const std::function<bool(ProgrammaKOLV&, const std::string&)>& f, ProgrammaKOLV& p,
            const std::string& nome) {
    return f ? f(p, nome) : false;
}

/// A whole number of decimal digits, as a window handle is written.
bool NumeroIntero(const std::string& testo, long long& valore) {
    if (testo.empty() || testo.size() > 18) return false;
    for (const char c : testo)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    valore = std::stoll(testo);
    return true;
}

/// True when the companion file of a project opened by name is there. A
/// missing one would leave the companion data at their defaults (no strands,
/// no tendon, no combinations) under the project's name, a beam other than
/// the one saved: the user is told so by the file's name.
bool CompagnoPresente(const std::string& nomeKQV) {
    if (platform::TrovaFile(platform::PercorsoLocale(nomeKQV))) return true;
    suite::Bip();
    suite::Messaggi().Messaggio(
        suite::IconaMessaggio::Avviso,
        "KOLV - " + suite::TestoNumerato("0000File dei dati complementari non trovato:") + " " + nomeKQV + "\n" +
            suite::TestoNumerato("0000I dati complementari sono stati riportati ai valori iniziali."),
        suite::PulsanteOK, suite::PulsanteOK);
    return false;
}

void IstanteDaFase(ProgrammaKOLV& programma) {
    const ProgettoKOLV& p = programma.progetto;
    programma.stato.IstanteVisualizzato =
        p.FaseVisualizzata == 1 ? p.IstanteFase1Visualizzato : p.IstanteFase2Visualizzato;
}

void ErroreSalvataggio(const std::string& nome) {
    ErroreKOLV(suite::TestoNumerato("0473Errore di salvataggio dati nel file") + " " + nome);
}

/// A project's two files as they were before a read: the companion file
/// belongs to the project, and another copy's save replaces both.
struct ProgettoVisto {
    std::string nome;
    suite::FileFingerprint principale, compagno;
};

ProgettoVisto PrimaDellaLettura(const std::string& nome) {
    return {nome, suite::TakeFingerprint(nome), suite::TakeFingerprint(nome + ".KQV")};
}

void RicordaLetto(const ProgettoVisto& visto) {
    suite::ProjectFilesSeen& visti = suite::Condivisi().SeenProjectFiles;
    visti.Remember(visto.nome, visto.principale);
    visti.Remember(visto.nome + ".KQV", visto.compagno);
}

/// After the project file was written, and its companion when `compagno`.
void RicordaScritti(const std::string& nome, bool compagno) {
    suite::ProjectFilesSeen& visti = suite::Condivisi().SeenProjectFiles;
    visti.Remember(nome);
    if (compagno) visti.Remember(nome + ".KQV");
}

/// False when another program changed the project's files since this one
/// read or wrote them and the user chose not to replace them.
bool SostituzioneConsentita(const std::string& nome) {
    return suite::ConfirmReplaceChanged(suite::Condivisi().SeenProjectFiles, {nome, nome + ".KQV"});
}

}  // namespace

void ErroreKOLV(const std::string& testo) {
    suite::Bip();
    suite::Messaggi().Messaggio(suite::IconaMessaggio::Errore, "KOLV - " + testo, suite::PulsanteOK,
                                suite::PulsanteOK);
}

ArgomentiKOLV LeggiArgomenti(const std::vector<std::string>& argomenti) {
    ArgomentiKOLV a;
    a.MostraIdTesti = !argomenti.empty() && argomenti.back() == "FDT";
    if (argomenti.size() > 1 && argomenti[1] != "FDT") a.PrimoArgomento = argomenti[1];
    const std::string& primo = a.PrimoArgomento;
    long long finestra = 0;
    if (!primo.empty() && primo.back() == 'P' && NumeroIntero(primo.substr(0, primo.size() - 1), finestra)) {
        a.ModoCollegato = true;
        a.FinestraOspite = finestra;
    }
    return a;
}

void PosizioniSezioni(ProgrammaKOLV& programma) {
    ProgettoKOLV& p = programma.progetto;
    p.AscissaSezioneTrasversale = (p.XAppoggio[1] + p.XAppoggio[2]) / 2;
    const double minY = p.EstensioniModello[EstMinY];
    const double maxY = p.EstensioniModello[EstMaxY];
    p.PosizioneSezioneLongitudinale = (minY <= 0 && maxY >= 0) ? 0.0 : (minY + maxY) / 2;
}

void LimitaAscissaSezione(ProgrammaKOLV& programma) {
    ProgettoKOLV& p = programma.progetto;
    if (p.AscissaSezioneTrasversale < p.EstensioniModello[EstMinX])
        p.AscissaSezioneTrasversale = p.EstensioniModello[EstMinX];
    if (p.AscissaSezioneTrasversale > p.EstensioniModello[EstMaxX])
        p.AscissaSezioneTrasversale = p.EstensioniModello[EstMaxX];
}

void AllineaDatiCompagni(ProgrammaKOLV& programma, const ServiziKOLV& servizi) {
    ProgettoKOLV& p = programma.progetto;

    // The first two non-empty job titles head the companion file; a heading
    // line with no title left for it keeps what it had.
    int riga = 0;
    for (int t = 0; t <= 2 && riga < 2; ++t)
        if (!p.TitoliLavoro[t].empty()) p.IntestazioneKQV[riga++] = p.TitoliLavoro[t];

    p.ZurivovVerifica.PrimaPagina = p.ZurivovVerificaJWX.PrimaPagina + 1;
    for (int g = 1; g <= 3; ++g) {
        const GruppoSezioniVerifica& da = p.ZurivovVerificaJWX.Gruppi[g];
        GruppoSezioniVerifica& a = p.ZurivovVerifica.Gruppi[g];
        a.N = da.N;
        for (int i = 1; i <= std::clamp(da.N, 0, MaxSezioniVerifica); ++i) {
            a.X[i] = da.X[i];
            a.Nome[i] = da.Nome[i];
        }
    }

    const int npref = std::clamp(p.NPref, 0, MaxPref);
    for (int i = 1; i <= npref; ++i) CopiaMascheraTrefoli(p.MascheraTrefoliPref[i], p.MascheraTrefoliJWX[i]);

    if (p.SollecitazioniEsterne) {
        for (int i = 1; i <= npref; ++i) {
            const double h = (p.LunghezzaPref[i] - p.AscissaRiferimentoPref[i]) / 2;
            p.SchemaFase1[i].Lengths[1] = h;
            p.SchemaFase1[i].Lengths[6] = h;
            p.LimitiFase1Pref[i][0] = h;
            p.LimitiFase1Pref[i][1] = h;
        }
    }

    for (int i = 1; i <= std::clamp(p.NAppoggi, 0, MaxAppoggi); ++i) p.NomeAppoggio[i] = p.NomeAppoggioJWX[i];

    if (servizi.QuoteDefaultTrasversale) servizi.QuoteDefaultTrasversale(programma);
    if (servizi.QuoteDefaultLongitudinale) servizi.QuoteDefaultLongitudinale(programma);
}

void AvvioDatiKOLV(ProgrammaKOLV& programma, const std::vector<std::string>& argomenti,
                   const ServiziKOLV& servizi) {
    const ArgomentiKOLV a = LeggiArgomenti(argomenti);
    suite::Impostazioni().MostraIdTesti = a.MostraIdTesti;

    suite::ConfigurazioneDefault();
    suite::Impostazioni().MostraIdTesti = a.MostraIdTesti;
    suite::LeggiConfigurazione();
    CatalogoMateriali(programma.impostazioni);
    LeggiImpostazioniKOLV(programma);
    ElenchiNomi(programma);
    DefaultProgettoJWX(programma.progetto);
    DefaultProgettoKQV(programma);

    StatoKOLV& s = programma.stato;
    s.ModoCollegato = a.ModoCollegato;
    s.PrimoArgomento = a.PrimoArgomento;
    s.FinestraOspite = a.FinestraOspite;
    if (s.ModoCollegato) {
        if (servizi.AvvioCollegato) servizi.AvvioCollegato(programma);
    } else if (!s.PrimoArgomento.empty()) {
        // The program works in its installation folder: a relative name is
        // meant from the folder it was started in.
        const std::string file = platform::PercorsoArgomento(s.PrimoArgomento);
        const ProgettoVisto visto = PrimaDellaLettura(file);
        if (Chiama(servizi.LeggiProgettoJWX, programma, file)) {
            s.NomeFileProgetto = file;
            RicordaLetto(visto);
        }
    }

    ControllaAppoggi(programma);
    PosizioniSezioni(programma);
    AllineaDatiCompagni(programma, servizi);

    // Read in every case: with no project the name is ".KQV", which is
    // normally absent and leaves the defaults without a word. A project
    // named on the command line has its companion file looked for first, as
    // when it is opened from the menu. A linked host's new beam has none yet.
    const std::string compagno = s.NomeFileProgetto + ".KQV";
    if (s.NomeFileProgetto.empty() || s.ModoCollegato || CompagnoPresente(compagno))
        Chiama(servizi.LeggiProgettoKQV, programma, compagno);

    suite::ImpostaUnitaCorrenti();
    suite::ScalaCostantiMateriali();
    ConvertiUnitaImpostazioni(programma.impostazioni);
    ConvertiUnitaDerivati(programma);
    ConvertiUnitaJWX(programma.progetto, s.ModoCollegato, Slots::All);
    ConvertiUnitaKQV(programma.progetto, Slots::All);
    LimitaAscissaSezione(programma);
    IstanteDaFase(programma);
}

void NuovoProgettoKOLV(ProgrammaKOLV& programma) {
    const std::string nome = programma.stato.NomeFileProgetto;
    const bool collegato = programma.stato.ModoCollegato;
    const long long finestra = programma.stato.FinestraOspite;
    const std::string primo = programma.stato.PrimoArgomento;
    ResetProjectInCurrentUnits(programma);
    // The name lists also reset the program state; the mode is not the new
    // project's business. The new beam has no file of its own: keeping the old
    // name would let the first Save overwrite that project with the empty one.
    // A linked program's name is the host's exchange name and stays.
    programma.stato.NomeFileProgetto = collegato ? nome : std::string();
    programma.stato.ModoCollegato = collegato;
    programma.stato.FinestraOspite = finestra;
    programma.stato.PrimoArgomento = primo;
    programma.stato.DatiSalvati = true;
}

bool ApriProgettoKOLV(ProgrammaKOLV& programma, const std::string& nome, const ServiziKOLV& servizi) {
    StatoKOLV& s = programma.stato;
    ProgettoKOLV& p = programma.progetto;
    const ProgettoVisto visto = PrimaDellaLettura(nome);
    const bool principale = Chiama(servizi.LeggiProgettoJWX, programma, nome);
    bool compagno = false;
    if (principale) {
        s.NomeFileProgetto = nome;
        RicordaLetto(visto);
        // The companion data start afresh, as at the start: the defaults in
        // base units, as the main data just read are, aligned with them, then
        // what the companion file holds. What an older file lacks (an optional
        // block, the segments of a tendon) keeps its default instead of the
        // previous project's value, which would mix two projects and, being in
        // the current units, be scaled twice below.
        ConCostantiInUnitaBase(programma, [&] { DefaultProgettoKQV(programma); });
        ControllaAppoggi(programma);
        AllineaDatiCompagni(programma, servizi);
        const std::string nomeKQV = nome + ".KQV";
        compagno = !CompagnoPresente(nomeKQV) || Chiama(servizi.LeggiProgettoKQV, programma, nomeKQV);
        p.SollecitazioniEsterne = false;
    } else {
        s.NomeFileProgetto.clear();
    }

    if (principale) {
        ConvertAfterOpen(p, s.ModoCollegato);
    } else {
        // The companion half was not touched and is in the current units
        // already.
        suite::ImpostaUnitaCorrenti();
        ConvertiUnitaJWX(p, s.ModoCollegato);
    }
    ControllaAppoggi(programma);
    PosizioniSezioni(programma);
    IstanteDaFase(programma);
    // What could not be read must not pass for saved: closing or opening
    // another project will ask first.
    s.DatiSalvati = principale && compagno;
    return principale;
}

bool SalvaProgettoKOLV(ProgrammaKOLV& programma, const ServiziKOLV& servizi) {
    StatoKOLV& s = programma.stato;
    const std::string nome = s.NomeFileProgetto;
    if (!SostituzioneConsentita(nome)) return false;
    const bool principale = Chiama(servizi.ScriviProgettoJWX, programma, nome);
    if (!principale) {
        // The companion goes only beside the project file it belongs to: beside
        // a file left as it was it would pair that file with other data.
        ErroreSalvataggio(nome);
        s.DatiSalvati = false;
        return false;
    }
    const bool compagno = Chiama(servizi.ScriviProgettoKQV, programma, nome + ".KQV");
    if (!compagno) ErroreSalvataggio(nome + ".KQV");
    RicordaScritti(nome, compagno);
    s.DatiSalvati = compagno;
    return s.DatiSalvati;
}

bool SalvaProgettoComeKOLV(ProgrammaKOLV& programma, const std::string& nome, const ServiziKOLV& servizi) {
    StatoKOLV& s = programma.stato;
    if (!SostituzioneConsentita(nome)) return false;
    const bool principale = Chiama(servizi.ScriviProgettoJWX, programma, nome);
    if (!principale) {
        // No companion beside a project file that was not written, as on Save.
        ErroreSalvataggio(nome);
        return false;
    }
    const bool compagno = Chiama(servizi.ScriviProgettoKQV, programma, nome + ".KQV");
    if (!compagno) ErroreSalvataggio(nome + ".KQV");
    RicordaScritti(nome, compagno);
    if (compagno) {
        s.NomeFileProgetto = nome;
        s.DatiSalvati = true;
    }
    return compagno;
}

TdatiGOLP& ModelloIstante(ProgrammaKOLV& programma) {
    ModelliTelaioKOLV& m = programma.modelli;
    const int b = std::clamp(programma.progetto.PrefVisualizzato, 0, MaxPref);
    switch (programma.stato.IstanteVisualizzato) {
        case 0:
        case 1: return m.ModelliFase1T0[b];
        case 2: return m.ModelliSollevamento[b];
        case 3: return m.ModelliTrasporto[b];
        case 4: return m.ModelliGettoSoletta[b];
        default: return m.ModelloFase2;
    }
}

std::string NomeFileModello(const std::string& nomeFileProgetto, int istante) {
    return nomeFileProgetto + ".KQV" + std::to_string(istante) + ".TEL";
}

bool EsportaModelloKOLV(ProgrammaKOLV& programma, const ServiziKOLV& servizi) {
    auto& imp = suite::Impostazioni();
    const std::string nome = NomeFileModello(programma.stato.NomeFileProgetto, programma.stato.IstanteVisualizzato);
    suite::ImpostaUnitaCorrenti();
    suite::InvertiFattoriUnita();
    ConvertiUnitaKQV(programma.progetto);
    TdatiGOLP& modello = ModelloIstante(programma);
    ConvertiUnitaTelaio(modello, imp.FattoriUnita);
    const bool scritto = ScriviFileTelaio(modello, platform::PercorsoLocale(nome), imp.NomiUnita);
    suite::InvertiFattoriUnita();
    ConvertiUnitaTelaio(modello, imp.FattoriUnita);
    ConvertiUnitaKQV(programma.progetto);
    suite::Condivisi().EsitoOK = scritto;
    if (scritto) {
        if (servizi.AvviaProgramma) servizi.AvviaProgramma("GOLP", {nome});
    } else {
        ErroreKOLV(suite::TestoNumerato("0038Impossibile scrivere il file") + " \"" + nome + "\"");
    }
    return scritto;
}

void NotificaModificaHost(ProgrammaKOLV& programma, const ServiziKOLV& servizi) {
    if (programma.stato.ModoCollegato) {
        if (servizi.NotificaModificaHostCollegato) servizi.NotificaModificaHostCollegato(programma);
    } else {
        programma.stato.DatiSalvati = false;
    }
}

}  // namespace kolv
