#include "kolv/project/KOLVProcCollegamento.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <exception>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Testi.h"
#include "foundation/TxtFls.h"
#include "foundation/Unita.h"
#include "kolv/project/KOLVProcUnita.h"
#include "kolv/project/MascheraTrefoli.h"
#include "platform/Cartelle.h"

namespace kolv {
namespace {

constexpr int VistaTrasversale = 2;  ///< the cross-section view's list of user dimension lines
constexpr int VerticePrefabbricato = 1;  ///< element kind of a precast beam's section vertex

/// The name under which an exchange file exists in the working folder
/// (matched case-insensitively, as the host's system would), or its own name.
std::string FileScambio(const std::string& nome) { return platform::RisolviFile(nome); }

void Rispondi(ProgrammaKOLV& programma, AmbienteCollegamento& ambiente, const std::string& stato) {
    ScriviRispostaHost(programma, ambiente, programma.stato.FinestraOspite, HostReplyFile(programma.stato),
                       IntestazioneOspite, stato);
}

void Errore(const std::string& testo) {
    suite::Bip();
    suite::Messaggi().Messaggio(suite::IconaMessaggio::Errore, testo, suite::PulsanteOK, suite::PulsanteOK);
}

void Sgancia(ProgrammaKOLV& programma, AmbienteCollegamento& ambiente) {
    StatoKOLV& s = programma.stato;
    s.PrimoArgomento.clear();
    s.FinestraOspite = 0;
    s.ModoCollegato = false;
    s.ChiusuraConsentita = true;
    programma.progetto.SollecitazioniEsterne = false;
    s.DatiSalvati = false;
    ambiente.Sganciata();
    s.NomeFileProgetto = DetachedProjectName(s.NomeFileProgetto);
    ambiente.AggiornaBarraStato();
    const std::string testo = "KOLV : " + suite::TestoNumerato("0469preprocessore sganciato") + " (handle " +
                              std::to_string(ambiente.HandleFinestra()) + ")\n" +
                              suite::TestoNumerato("0470Geometria trave e sollecitazioni possono essere modificati") +
                              ".\n" + suite::TestoNumerato("0471I dati andranno salvati espressamente da KOLV");
    suite::Messaggi().Messaggio(suite::IconaMessaggio::Domanda, testo, suite::PulsanteOK, suite::PulsanteOK);
}

}  // namespace

std::string HostCommandFile(const StatoKOLV& stato) { return stato.PrimoArgomento + ".GU_"; }
std::string HostReplyFile(const StatoKOLV& stato) { return stato.PrimoArgomento + ".SU_"; }

int CodiceComandoOspite(const std::string& parola) {
    static const char* const parole[] = {"d", "c", "s", "m", "n", "f", "sg", "wsi", "wsa", "wsn"};
    for (int codice = 0; codice < 10; ++codice)
        if (parola == parole[codice]) return codice;
    return ComandoErrato;
}

namespace {

int LeggiModo(ProgrammaKOLV& programma, const std::string& nomeFile) {
    StatoKOLV& s = programma.stato;
    int codice = ComandoErrato;
    try {
        suite::FileTesto file(nomeFile);
        file.ApriTesto();
        if (file.LeggiRiga() != IntestazioneOspite) throw suite::ErroreIO(106);
        const std::string parola = file.LeggiRiga();
        if (parola == "s") s.NomeFileProgetto = file.LeggiRiga();
        file.Chiudi();
        codice = CodiceComandoOspite(parola);
    } catch (const std::exception&) {
        codice = ComandoErrato;
    }
    s.CodiceOspite = codice;
    return codice;
}

}  // namespace

int LeggiModoHost(ProgrammaKOLV& programma) {
    return LeggiModo(programma, FileScambio(HostCommandFile(programma.stato)));
}

int LeggiComandoHost(ProgrammaKOLV& programma, AmbienteCollegamento& ambiente) {
    StatoKOLV& s = programma.stato;
    const std::string nome = FileScambio(HostCommandFile(s));
    // The command is claimed before it is read: renamed to a name of this
    // process in the same folder, read there and deleted there. A command that
    // the host writes meanwhile takes the free name and waits for the next
    // poll, where deleting by name would have deleted it unread.
    std::string preso;
    const int tenuto = platform::PrendiFile(nome, preso);
    if (tenuto < 0) {
        s.CodiceOspite = ComandoErrato;
        return s.CodiceOspite;
    }
    {
        // Only the running user's command is obeyed: a file another user left in
        // a shared folder is refused when opened (and removed below).
        const suite::SoloFileDellUtente soloNostro(preso);
        LeggiModo(programma, preso);
        if (s.CodiceOspite == ComandoDati && !ambiente.LeggiProgettoJWX(preso)) s.CodiceOspite = ComandoErrato;
    }
    std::remove(preso.c_str());
    ::close(tenuto);
    return s.CodiceOspite;
}

bool ScriviFileSU(const std::string& nomeFile, const std::string& intestazione, const std::string& stato) {
    return suite::ScriviFileRisposta(nomeFile, intestazione, stato);
}

int ScriviRispostaHost(ProgrammaKOLV& programma, AmbienteCollegamento& ambiente, long long finestra,
                       const std::string& nomeFile, const std::string& intestazione, const std::string& stato) {
    int esito;
    if (!ambiente.FinestraEsiste(finestra)) {
        esito = RispostaRifiutata;
    } else if (!ScriviFileSU(FileScambio(nomeFile), intestazione, stato)) {
        esito = RispostaNonScritta;
    } else {
        esito = ambiente.InviaPaint(finestra) ? RispostaConsegnata : RispostaRifiutata;
    }
    programma.stato.CodiceOspite = esito;
    return esito;
}

void NotificaModificaHost(ProgrammaKOLV& programma, AmbienteCollegamento& ambiente) {
    if (!programma.stato.ModoCollegato) {
        programma.stato.DatiSalvati = false;
        return;
    }
    // The host is gone: nobody is left to save the data for.
    if (ScriviRispostaHost(programma, ambiente, programma.stato.FinestraOspite, HostReplyFile(programma.stato),
                           IntestazioneOspite, "+") == RispostaRifiutata)
        ambiente.Termina();
}

bool StartLinked(ProgrammaKOLV& programma, AmbienteCollegamento& ambiente) {
    StatoKOLV& s = programma.stato;
    // The application's name is not set yet, so these messages begin with " - ".
    // Two programs on one link would both take its commands and both answer:
    // the second leaves the files alone and ends.
    // A link that cannot be claimed is refused too: run unclaimed, a second
    // program could take it meanwhile.
    const EsitoPrenotazione prenotazione = ambiente.PrenotaCollegamento(HostCommandFile(s));
    if (prenotazione != EsitoPrenotazione::Preso) {
        Errore(" - " + suite::TestoNumerato("0338Errore di comunicazione con KOLV") + ":\n" + HostCommandFile(s) +
               (prenotazione == EsitoPrenotazione::Occupato
                    ? ": " + suite::TestoNumerato("1595un altro KOLV è già collegato a questo programma")
                    : ": " + suite::TestoNumerato("1596impossibile riservare il collegamento: né la cartella personale "
                                                  "né la cartella di esecuzione appartengono a questo utente")));
        ambiente.Termina();
        return false;
    }
    if (LeggiComandoHost(programma, ambiente) != ComandoDati) {
        Rispondi(programma, ambiente, "*");
        Errore(" - " + suite::TestoNumerato("0337Errore di trasferimento dati a KOLV") + ":\n" + s.MessaggioCalcolo);
        ambiente.Termina();
        return false;
    }
    // Without a handle the host could never make the program take a command:
    // that is a failed communication, not a start.
    const long long handle = ambiente.HandleFinestra();
    if (handle != 0) {
        Rispondi(programma, ambiente, std::to_string(handle));
    } else {
        s.CodiceOspite = RispostaNonScritta;
    }
    if (s.CodiceOspite == RispostaRifiutata) {
        ambiente.Termina();
        return false;
    }
    if (s.CodiceOspite == RispostaNonScritta) {
        Rispondi(programma, ambiente, "*");
        Errore(" - " + suite::TestoNumerato("0338Errore di comunicazione con KOLV"));
        ambiente.Termina();
        return false;
    }
    return true;
}

void PollHostCommand(ProgrammaKOLV& programma, AmbienteCollegamento& ambiente) {
    StatoKOLV& s = programma.stato;
    ProgettoKOLV& p = programma.progetto;
    // An ordinary program never takes commands, whatever files lie about.
    if (!s.ModoCollegato || !platform::TrovaFile(HostCommandFile(s))) return;
    // A command file of another user is no command of the host: it is removed
    // where the folder allows and the program waits on.
    if (suite::RifiutaFileEstraneo(FileScambio(HostCommandFile(s)))) return;

    std::vector<std::string> nomi;
    for (int i = 1; i <= std::min(p.NPref, MaxPref); ++i) nomi.push_back(p.NomePref[i]);

    switch (LeggiComandoHost(programma, ambiente)) {
        case ComandoDati:
            suite::ImpostaUnitaCorrenti();
            ConvertiUnitaJWX(p, s.ModoCollegato);
            ambiente.ControllaAppoggi();
            AggiornaPrefabbricatiOspite(programma, ambiente, nomi);
            ambiente.DatiRicevuti();
            break;
        case ComandoChiudi:
            Rispondi(programma, ambiente, "*");
            s.ChiusuraConsentita = true;
            ambiente.ChiudiFinestra();
            break;
        case ComandoFine:
            s.ChiusuraConsentita = true;
            ambiente.ChiudiFinestra();
            break;
        case ComandoSalva:
            // Data the host believes saved but are not: it hears of a change.
            if (!ambiente.ScriviProgettoKQV(s.NomeFileProgetto + ".KQV")) NotificaModificaHost(programma, ambiente);
            ambiente.AggiornaBarraStato();
            break;
        case ComandoMostra: ambiente.MostraFinestra(); break;
        case ComandoNascondi: ambiente.NascondiFinestre(); break;
        case ComandoSgancia: Sgancia(programma, ambiente); break;
        case ComandoMinimizza: ambiente.StatoFinestre(FinestraMinimizzata); break;
        case ComandoMassimizza: ambiente.StatoFinestre(FinestraMassimizzata); break;
        case ComandoNormale: ambiente.StatoFinestre(FinestraNormale); break;
        default:
            Rispondi(programma, ambiente, "*");
            Errore("KOLV - " + suite::TestoNumerato("0468Errore aggiornamento KOLV") + ":\n" + s.MessaggioCalcolo);
            ambiente.Termina();
            break;
    }
}

void HostAssente(ProgrammaKOLV& programma, AmbienteCollegamento& ambiente) {
    if (!programma.stato.ModoCollegato) return;
    programma.stato.ChiusuraConsentita = true;
    ambiente.ChiudiFinestra();
}

void AggiornaPrefabbricatiOspite(ProgrammaKOLV& programma, AmbienteCollegamento& ambiente,
                                 const std::vector<std::string>& nomiPrecedenti) {
    ProgettoKOLV& p = programma.progetto;
    ListaQuoteUtente& quote = p.QuoteUtente[VistaTrasversale];
    for (int i = 1; i <= std::min(p.NPref, MaxPref); ++i) {
        // A beam the host added has no previous name and counts as replaced.
        const bool sostituita = i > static_cast<int>(nomiPrecedenti.size()) || nomiPrecedenti[i - 1] != p.NomePref[i];
        if (!sostituita) continue;

        CopiaMascheraTrefoli(p.MascheraTrefoliPref[i], p.MascheraTrefoliJWX[i]);

        quote.N = std::clamp(quote.N, 0, MaxQuoteUtente);
        for (int q = quote.N; q >= 1; --q) {
            if (quote.Quote[q].Ends[0].Element != i) continue;
            for (int r = q; r < quote.N; ++r) quote.Quote[r] = quote.Quote[r + 1];
            quote.Quote[quote.N] = QuotaUtente{};
            --quote.N;
        }

        // The list holds at most MaxQuoteUtente lines: the segments' lines
        // beyond it are left out rather than written past its end.
        for (int j = 1; j <= std::clamp(p.NTrattiPref[i], 0, MaxTratti); ++j) {
            const ListaTratto& tratto = p.ListeTrattoPref[i][j];
            for (int k = 1; k <= std::clamp(tratto.N, 0, MaxQuoteTratto) && quote.N < MaxQuoteUtente; ++k) {
                const QuotaTratto& sorgente = tratto.Quote[k];
                QuotaUtente& nuova = quote.Quote[++quote.N];
                nuova = QuotaUtente{};
                nuova.Ends[0] = {VerticePrefabbricato, i, j, sorgente.Vertice1};
                nuova.Ends[1] = {VerticePrefabbricato, i, j, sorgente.Vertice2};
                nuova.Mode = sorgente.Modo;
                nuova.Offset = sorgente.Distanza;
            }
        }

        ambiente.ResetDisposizioneTrefoli(i);
    }
}

std::string DetachedProjectName(const std::string& nome) {
    return (nome.size() > 3 ? nome.substr(0, nome.size() - 3) : std::string()) + "JWX";
}

}  // namespace kolv
