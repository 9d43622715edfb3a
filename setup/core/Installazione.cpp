#include "setup/core/Installazione.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/TxtFls.h"
#include "platform/Cartelle.h"
#include "setup/core/Collegamenti.h"
#include "setup/core/TestiSetup.h"
#include "vux/core/Configurazione.h"
#include "vux/core/ImpostazioniInstallazione.h"

namespace setup {
namespace fs = std::filesystem;
namespace {

constexpr const char* NomeDefaultLink = "Velbrin Soft - VUX9";
constexpr const char* Puntino = "\u2022";
// The suite's icon, installed with the programs; the desktop entries show it.
constexpr const char* NomeIcona = "vux.svg";

enum Gruppo { Disinstallatore = 0, Dati, Programmi, Esempi, Tabelle };

const char* const FileProgrammi[] = {"VUX.exe",   "ZUNT.exe",  "ZURIVOV.exe", "BRELT.exe", "DORVAN.exe", "FADLO.exe",
                                     "PESK.exe",  "RUVA.exe",  "GOLP.exe",    "HESK.exe",  "VELBRIN.exe", "WOLB.exe",
                                     "KOLV.exe",  "NIXO.exe",  "QUELB.exe",   "GABO.exe"};

// "X.exe" of the media is the program "x" here.
std::string NomeLocale(std::string nome) {
    if (nome.size() > 4) {
        std::string coda = nome.substr(nome.size() - 4);
        for (char& c : coda) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (coda == ".exe") {
            nome.resize(nome.size() - 4);
            for (char& c : nome) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return nome;
}

bool Programma(const std::string& nome) { return nome.find('.') == std::string::npos; }

// The files this suite itself ships on its media. The media lists also name the
// other programs and tables of the product line, which these media need not
// hold; one of the suite's own missing leaves the installation incomplete.
bool FileDellaSuite(const std::string& nome) {
    for (const char* proprio : {"vux", "kolv", "dorvan", "wolb", "zurivov", NomeIcona, "zurivov.acc", "zurivov.cap"})
        if (nome == proprio) return true;
    return nome == platform::FileServiziQt();
}

std::string SenzaBarra(std::string cartella) {
    while (cartella.size() > 1 && cartella.back() == '/') cartella.pop_back();
    return cartella;
}


// A rename inside the folder `cartella` that fails when the new name exists,
// as the system's rename does; a plain POSIX rename would replace it.
bool RinominaSenzaSostituire(const HeldFolder& cartella, const std::string& da, const std::string& a) {
    if (::linkat(cartella.fd(), da.c_str(), cartella.fd(), a.c_str(), 0) != 0) return false;
    if (::unlinkat(cartella.fd(), da.c_str(), 0) != 0) {
        ::unlinkat(cartella.fd(), a.c_str(), 0);
        return false;
    }
    return true;
}

bool Esiste(const std::string& nome) { return platform::TrovaFile(nome).has_value(); }

}  // namespace

std::optional<std::string> PrimaRiga(const std::string& nome) {
    try {
        suite::FileTesto f(nome);
        f.ApriTesto();
        return f.LeggiRiga();
    } catch (...) {
        return std::nullopt;
    }
}

bool ArchivioPersonalizzato(const std::string& nome, std::string_view intestazione) {
    const auto riga = PrimaRiga(nome);
    return riga && riga->starts_with(intestazione) && riga->size() > 10;
}

bool ArchivioPrecompressoVecchio(const std::string& nome) {
    const auto riga = PrimaRiga(nome);
    return riga && riga->compare(0, 10, "vuxcap1107") == 0;
}

Installazione::Installazione(Ambiente ambiente, std::vector<std::string> argomenti)
    : Italiano(ambiente.Italiano), amb_(std::move(ambiente)), argomenti_(std::move(argomenti)) {
    for (const std::string& a : argomenti_) {
        if (a.size() < 2 || a[0] != '-') continue;
        const char lettera = static_cast<char>(std::toupper(static_cast<unsigned char>(a[1])));
        opzioneU_ |= lettera == 'U';
        opzioneA_ |= lettera == 'A';
    }
}

std::string Installazione::NomeCollegamento() const {
    return (NomeLink.empty() ? std::string(NomeDefaultLink) : NomeLink) + ".desktop";
}

std::string Installazione::SottocartellaProgrammi() const {
    return GruppoProgrammi.empty() ? std::string() : GruppoProgrammi + "/";
}

void Installazione::Registra(const std::string& etichetta, const std::string& percorso) {
    Aggiungi(std::string(Puntino) + " " + etichetta + (percorso.empty() ? "" : " " + percorso));
}

void Installazione::Aggiungi(std::string riga) {
    Log.push_back(std::move(riga));
    if (amb_.RigaLog) amb_.RigaLog(Log.back());
}

bool Installazione::FormCreate() {
    VoceDisinstallazione voce;
    voce.Leggi(amb_.FileRegistro);
    const RegistrazioneUtente r = LeggiRegistrazione(
        voce, CartelleUtente(amb_.CartellaDesktop, amb_.CartellaProgrammi, amb_.CartellaEsecuzioneAutomatica),
        opzioneU_);
    CartellaInstallazione = SenzaBarra(r.CartellaPrecedente);
    NumeroRegistrazione = r.NumeroRegistrazione;
    GruppoProgrammi = r.GruppoProgrammi;
    NomeLink = r.NomeLink;
    if (!CartellaInstallazione.empty() && NumeroRegistrazione < 0 && opzioneA_) return false;
    NomeUtenteInstallazione = amb_.NomeUtente;
    return true;
}

void Installazione::LasciaPagina1() {
    if (pagina1Fatta_) return;
    pagina1Fatta_ = true;
    if (CartellaInstallazione.empty()) {
        NuovaInstallazione = true;
        for (const std::string& a : argomenti_)
            if (!a.empty() && a[0] != '-') {
                // The folder is written into the record and the shortcuts, which
                // are read from elsewhere: a relative name is made whole from
                // the folder the installer was started in.
                std::error_code ec;
                const std::filesystem::path intera = std::filesystem::absolute(a, ec);
                CartellaInstallazione = ec ? a : intera.lexically_normal().string();
                break;
            }
        if (CartellaInstallazione.empty()) CartellaInstallazione = amb_.CartellaHome + "/Velbrin Soft/VUX9";
    } else {
        NuovaInstallazione = false;
        SceltaReinstallazione = true;
        Veloce = NumeroRegistrazione >= 0;
    }
    CartellaInstallazione = vux::AggiungiBarra(CartellaInstallazione);
    if (NumeroRegistrazione < 0) {
        CheckBox1 = Esiste(amb_.CartellaDesktop + "/" + NomeCollegamento());
        CheckBox2 = Esiste(amb_.CartellaEsecuzioneAutomatica + "/" + NomeCollegamento());
    } else {
        CheckBox1 = true;
        CheckBox2 = false;
    }
}

void Installazione::LeggiImpostazioni() {
    vux::ImpostazioniInstallazione();
    suite::LeggiConfigurazione(CartellaInstallazione, true, false);
}

void Installazione::LasciaPagina2() {
    if (pagina2Fatta_) return;
    pagina2Fatta_ = true;
    SocietaInstallazione.clear();
    LeggiImpostazioni();
    const suite::ImpostazioniSuite& imp = suite::Impostazioni();
    if (!imp.NomeUtente.empty()) NomeUtenteInstallazione = imp.NomeUtente;
    if (!imp.NomeSocieta.empty()) SocietaInstallazione = imp.NomeSocieta;
}

std::vector<GroupFile> Installazione::PreparaGruppo(int gruppo, std::string& destinazione) {
    std::vector<GroupFile> file;
    destinazione = CartellaInstallazione;
    const auto aggiungi = [&](const std::string& sotto, const std::string& nome) {
        file.push_back({amb_.CartellaMedia + "/" + sotto + NomeLocale(nome), sotto, NomeLocale(nome)});
    };
    // A customised archive of the user stays: the editor marks it after its header.
    const auto archivio = [&](const char* nome, const char* intestazione, int segno) {
        if (ArchivioPersonalizzato(CartellaInstallazione + nome, intestazione))
            PaginaCorrente += segno;
        else
            aggiungi("", nome);
    };
    switch (gruppo) {
    case Disinstallatore: aggiungi("", "Remove.exe"); break;
    case Dati:
        archivio("zurivov.acc", "vuxacc1104", 4);
        archivio("zurivov.cap", "vuxcap0910", 8);
        aggiungi("", "terreni.ter");
        for (const char* grado : {"360", "430", "510"})
            for (char classe : {'a', 'b', 'c', 'd'}) aggiungi("", std::string("fe") + grado + classe + ".cnr");
        break;
    case Programmi:
        for (const char* nome : FileProgrammi) aggiungi("", nome);
        // The programs load their printing, SVG and network services from beside them.
        aggiungi("", platform::FileServiziQt());
        aggiungi("", NomeIcona);
        break;
    case Esempi:
    case Tabelle: {
        const std::string sotto = gruppo == Esempi ? "EXAMPLES" : "VUXLAN";
        destinazione = CartellaInstallazione + sotto + "/";
        const auto cartella = platform::TrovaFile(amb_.CartellaMedia + "/" + sotto);
        std::error_code ec;
        if (cartella)
            for (const auto& voce : fs::directory_iterator(*cartella, ec))
                if (voce.is_regular_file())
                    file.push_back({voce.path().string(), sotto, voce.path().filename().string()});
        break;
    }
    default: break;
    }
    return file;
}

int Installazione::CopiaFileGruppo(const OpenedTarget& cartella, const std::vector<GroupFile>& file,
                                   bool& annullato, bool fermaAlPrimo) {
    annullato = false;
    int fatti = 0, falliti = 0;
    // The group's folder inside the target, opened from the target once; an
    // earlier installation's folder of another case is used, never doubled.
    std::optional<OpenedTarget> sottocartella;
    std::string nomeSottocartella;
    for (const GroupFile& f : file) {
        if (amb_.Progresso && !amb_.Progresso(fatti, static_cast<int>(file.size()))) {
            annullato = true;
            return std::max(falliti, 1);
        }
        ++fatti;
        const auto sorgente = platform::TrovaFile(f.source);
        if (!sorgente) {  // what the media lack is not installed, and said so
            Registra(Italiano ? "(assente)" : "(missing)", f.source);
            if (FileDellaSuite(f.name)) Mancante(f.source);
            continue;
        }
        // A file that fails is named and the copy goes on: one busy or locked
        // file must not leave the rest of the group at its old version.
        const OpenedTarget* dove = &cartella;
        if (!f.subfolder.empty()) {
            if (!sottocartella) {
                nomeSottocartella = EntryName(cartella.Folder(), f.subfolder);
                sottocartella = OpenSubfolder(cartella, nomeSottocartella, amb_.BeforeMaking);
            }
            dove = &*sottocartella;
        }
        std::string nome = f.name;
        if (dove->Opened()) {
            // An earlier installation's file of another case is replaced, never doubled.
            nome = EntryName(dove->Folder(), f.name);
            mode_t permessi = S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH;
            if (Programma(nome)) permessi |= S_IXUSR | S_IXGRP | S_IXOTH;
            if (InstallFileAt(*sorgente, dove->Folder(), nome, permessi)) continue;
        }
        ++falliti;
        NonScritto(CartellaInstallazione + (f.subfolder.empty() ? "" : nomeSottocartella + "/") + nome);
        if (fermaAlPrimo) return falliti;
    }
    if (amb_.Progresso) amb_.Progresso(fatti, static_cast<int>(file.size()));
    return falliti;
}

void Installazione::NonScritto(const std::string& file) {
    Incompleta = true;
    if (std::find(NonScritti.begin(), NonScritti.end(), file) != NonScritti.end()) return;
    NonScritti.push_back(file);
    Registra(Testi(Italiano).logNonScritto, file);
}

void Installazione::Mancante(const std::string& file) {
    Incompleta = true;
    if (std::find(Mancanti.begin(), Mancanti.end(), file) == Mancanti.end()) Mancanti.push_back(file);
}

void Installazione::ScriviVoce(const std::string& nome, const std::optional<std::string>& valore, bool segnalaErrore) {
    VoceDisinstallazione voce;
    voce.Leggi(amb_.FileRegistro);
    if (valore)
        voce.Imposta(nome, *valore);
    else
        voce.Togli(nome);
    std::error_code ec;
    fs::create_directories(fs::path(amb_.FileRegistro).parent_path(), ec);
    if (voce.Scrivi(amb_.FileRegistro)) return;
    NonScritto(amb_.FileRegistro);
    if (segnalaErrore) {
        suite::Bip();
        suite::MostraErrore("Errore inaspettato:\nimpossibile registrare i dati di disinstallazione");
    }
}

void Installazione::AggiungiOpzioni() {
    for (const std::string& a : argomenti_) {
        if (a.size() < 2 || a[0] != '-') continue;
        const char lettera = static_cast<char>(std::toupper(static_cast<unsigned char>(a[1])));
        const std::string resto = a.substr(2);
        // Names only: a path here would put shortcuts, and their later removal, anywhere.
        if ((lettera == 'G' || lettera == 'L') && !NomeSemplice(resto)) continue;
        if (lettera == 'G') GruppoProgrammi = resto;
        if (lettera == 'L') NomeLink = resto == NomeDefaultLink ? std::string() : resto;
    }
}

EsitoInstallazione Installazione::Installa(const std::string& utente, const std::string& societa) {
    const TestiSetup& t = Testi(Italiano);
    const std::string& target = CartellaInstallazione;
    Log.clear();
    NonScritti.clear();
    Mancanti.clear();
    // A target that cannot be written is said before anything is changed: no
    // record, settings or shortcut may point at a folder where nothing is.
    // Nor is a target that another user could change under the programs.
    const auto rifiuto = [&](const std::string& altrui) {
        Registra(t.logNonScritto, SenzaBarra(target));
        EsitoInstallazione esito;
        esito.testo = t.cartellaNonScrivibile + "\n" + SenzaBarra(target) + "\n\n" +
                      (altrui.empty() ? t.nienteModificato
                                      : t.percorsoAltrui + "\n" + altrui + "\n\n" + t.nienteCambiato);
        esito.errore = true;
        return esito;
    };
    // The target is opened one folder at a time, its missing folders made on
    // the way, and every file goes into the folders so opened: a way another
    // user changes meanwhile is found and refused, never written through.
    std::error_code ec;
    const fs::path intera = fs::absolute(platform::RisolviFile(SenzaBarra(target)), ec).lexically_normal();
    cartella_ = ec ? OpenedTarget() : OpenTarget(SenzaBarra(intera.string()), amb_.BeforeMaking);
    const OpenedTarget& cartella = cartella_;
    if (!cartella.Opened()) return rifiuto(cartella.OthersPath());
    // From here on the folder goes by the name it was opened under: the one
    // typed may differ in case or pass through links, and may come to name
    // another folder, which the record, the shortcuts and the start must not.
    // What the target holds is read there alone, the settings read for page
    // 2 included: they are read again from it.
    CartellaInstallazione = vux::AggiungiBarra(cartella.Path());
    LeggiImpostazioni();
    bool annullato = false;
    std::string destinazione;
    const auto logCodice = [&](int codice) {
        if (codice > 0) Registra(std::to_string(codice), "");
    };

    if (!(SceltaReinstallazione && Veloce)) {
        // 3. A precast archive of the old format is set aside while the new one is installed.
        if (ArchivioPrecompressoVecchio(target + "zurivov.cap")) {
            if (RinominaSenzaSostituire(cartella.Folder(), EntryName(cartella.Folder(), "zurivov.cap"), "travicap.txt")) {
                ArchivioRinominato = true;
            } else {
                InstallazioneRiuscita = 0;
                Incompleta = true;
                suite::MostraErrore("Impossibile rinominare l'archivio delle\ntravi in cemento armato "
                                    "precompresso\n(zurivov.cap) come travicap.txt !");
            }
        }
        [&] {
            // 4. The uninstaller.
            auto gruppo = PreparaGruppo(Disinstallatore, destinazione);
            Registra(t.logRemove, destinazione);
            const int codice = CopiaFileGruppo(cartella, gruppo, annullato);
            logCodice(codice);
            if (codice != 0 || annullato) {
                InstallazioneRiuscita = 0;
                Incompleta = true;
                suite::Bip();
                suite::MostraErrore(t.erroreCopia);
                return;
            }
            // 5. The record's fixed values.
            ScriviVoce("", "VUX9 setup " + amb_.Data, true);
            ScriviVoce("DisplayName", "Velbrin Soft - VUX9", false);
            ScriviVoce("DisplayIcon", "\"" + target + "vux\"", false);
            // Only an uninstaller that is there may be named: the media need not
            // hold one, and what an earlier installation recorded of its own goes.
            const std::string rimozione = amb_.CartellaProgrammi + "/" + NomeDefaultLink + " - Remove.desktop";
            if (Esiste(target + "remove")) {
                ScriviVoce("UninstallString", "\"" + target + "remove\"", false);
                std::error_code ec;
                fs::create_directories(amb_.CartellaProgrammi, ec);
                if (!ScriviCollegamento(rimozione, std::string(NomeDefaultLink) + " - Remove", target + "remove",
                                        SenzaBarra(target), false, target + NomeIcona))
                    NonScritto(rimozione);
            } else {
                ScriviVoce("UninstallString", std::nullopt, false);
                std::error_code ec;
                fs::remove(rimozione, ec);
            }
            if (InstallazioneRiuscita == 0) return;
            // 6. The data, under the archive rule. A failure stops here, before a
            // new precast archive could take the place of the one set aside.
            gruppo = PreparaGruppo(Dati, destinazione);
            Registra(t.logDati, destinazione);
            const int dati = CopiaFileGruppo(cartella, gruppo, annullato, true);
            logCodice(dati);
            if (dati != 0 || annullato) {
                InstallazioneRiuscita = 0;
                Incompleta = true;
                PaginaCorrente &= ~12;
                return;
            }
            // 7. Programs, examples and translation tables: a failure is only logged.
            const std::pair<int, const std::string*> altri[] = {
                {Programmi, &t.logProgrammi}, {Esempi, &t.logEsempi}, {Tabelle, &t.logTraduzioni}};
            for (const auto& [g, etichetta] : altri) {
                gruppo = PreparaGruppo(g, destinazione);
                Registra(*etichetta, destinazione);
                const int codice = CopiaFileGruppo(cartella, gruppo, annullato);
                logCodice(codice);
                if (codice != 0 || annullato) Incompleta = true;
            }
        }();
        // 8.
        suite::Impostazioni().NomeUtente = utente;
        suite::Impostazioni().NomeSocieta = societa;
    }

    // 9. The settings.
    // Written into the folder opened above, through its descriptor: the file's
    // mode is set on the new file before it takes its name.
    Aggiungi(std::string(Puntino) + " " + t.logScrittura + target + "vux.ini");
    if (vux::ScriviConfigurazione(cartella.Folder().fd(), EntryName(cartella.Folder(), "vux.ini"),
                                  S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH) != 0)
        NonScritto(target + "vux.ini");

    // 10. The previous shortcuts, and the group folders they leave empty.
    {
        const std::string nome = NomeCollegamento();
        std::error_code ec;
        for (const std::string& f : {amb_.CartellaDesktop + "/" + nome, amb_.CartellaEsecuzioneAutomatica + "/" + nome,
                                     amb_.CartellaProgrammi + "/" + SottocartellaProgrammi() + nome})
            fs::remove(f, ec);
        if (!GruppoProgrammi.empty()) {
            const fs::path gruppo = fs::path(amb_.CartellaProgrammi) / GruppoProgrammi;
            if (fs::is_directory(gruppo, ec) && fs::is_empty(gruppo, ec)) fs::remove(gruppo, ec);
        }
    }

    // 11. Options.
    AggiungiOpzioni();

    // 12. The user's record.
    const int numero = NumeroRegistrazione < 0 ? -NumeroRegistrazione : NumeroRegistrazione + 1;
    std::string record = CartelleUtente(amb_.CartellaDesktop, amb_.CartellaProgrammi, amb_.CartellaEsecuzioneAutomatica);
    if (!NomeLink.empty())
        record += ",\"" + GruppoProgrammi + "\",\"" + NomeLink + "\"";
    else if (!GruppoProgrammi.empty())
        record += ",\"" + GruppoProgrammi + "\"";
    Registra(t.logRegistrazione, std::to_string(numero));
    ScriviVoce(std::to_string(numero), record, false);

    // 13. Shortcuts.
    {
        const std::string nome = NomeCollegamento();
        const std::string titolo = NomeLink.empty() ? std::string(NomeDefaultLink) : NomeLink;
        const std::string programma = target + "vux";
        std::error_code ec;
        const std::string menu = amb_.CartellaProgrammi + "/" + SottocartellaProgrammi();
        fs::create_directories(menu, ec);
        const auto collega = [&](const std::string& cartella, const std::string& etichetta, bool eseguibile) {
            const std::string file = SenzaBarra(cartella) + "/" + nome;
            fs::create_directories(cartella, ec);
            Registra(etichetta, file);
            if (!ScriviCollegamento(file, titolo, programma, SenzaBarra(target), eseguibile, target + NomeIcona))
                NonScritto(file);
        };
        collega(menu, t.logMenu, false);
        if (CheckBox1) collega(amb_.CartellaDesktop, t.logDesktop, true);
        if (CheckBox2) collega(amb_.CartellaEsecuzioneAutomatica, t.logStartUp, false);
    }

    // 14.
    Registra(Incompleta ? t.nonCompletata : t.completata, "");
    if (Esiste(amb_.CartellaEsecuzioneAutomatica + "/" + NomeCollegamento()) && amb_.Avvia)
        amb_.Avvia(target + "vux", SenzaBarra(target));

    // 15.
    FormClose();

    // 16. "completata" only for a complete installation; otherwise the box
    // says what could not be written.
    EsitoInstallazione esito;
    if (Incompleta) {
        esito.testo = NuovaInstallazione ? t.nonFinitaNuova : Veloce ? t.nonFinitaVeloce : t.nonFinitaCompleta;
        const auto elenca = [&](const std::string& titolo, const std::vector<std::string>& nomi) {
            constexpr std::size_t MassimoNomi = 8;
            if (nomi.empty()) return;
            esito.testo += "\n\n" + titolo;
            for (std::size_t k = 0; k < nomi.size() && k < MassimoNomi; ++k) esito.testo += "\n" + nomi[k];
            if (nomi.size() > MassimoNomi) esito.testo += "\n" + t.altriFile + std::to_string(nomi.size() - MassimoNomi);
        };
        elenca(t.fileNonScritti, NonScritti);
        elenca(t.fileMancanti, Mancanti);
        esito.testo += "\n\n" + t.vediRegistro;
        esito.avviso = true;
    } else {
        esito.testo = NuovaInstallazione ? t.fineNuova : Veloce ? t.fineVeloce : t.fineCompleta;
    }
    const int archivi = PaginaCorrente & 12;
    const std::vector<std::string>* nota = archivi == 12 ? &t.notaEntrambi
                                           : archivi == 8 ? &t.notaPrecompresso
                                           : archivi == 4 ? &t.notaAcciaio
                                                          : nullptr;
    if (nota) {
        esito.testo += "\n";
        for (const std::string& riga : *nota) esito.testo += "\n" + riga;
        esito.avviso = true;
    }
    return esito;
}

void Installazione::FormClose() {
    if (!ArchivioRinominato) return;
    // Set aside only in a target opened by Installa, which still holds it.
    if (!cartella_.Opened() ||
        !RinominaSenzaSostituire(cartella_.Folder(), "travicap.txt", EntryName(cartella_.Folder(), "zurivov.cap")))
        suite::Messaggi().Messaggio(suite::IconaMessaggio::Avviso,
                                    "Il precedente archivio delle travi in cemento\narmato precompresso "
                                    "(zurivov.cap) e' stato\nrinominato come travicap.txt .",
                                    suite::PulsanteOK, suite::PulsanteOK);
    ArchivioRinominato = false;
}

}  // namespace setup
