#include "platform/Cartelle.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <random>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>
#include <unordered_map>

namespace fs = std::filesystem;

namespace platform {

std::string CartellaEseguibile() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || !exe.is_absolute()) return {};
    return exe.parent_path().string();
}

const char* FileServiziQt() { return SUITE_SERVIZI_QT_FILE; }

namespace {

std::string Minuscole(std::string_view s) {
    std::string m(s);
    for (char& c : m) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return m;
}

// The names of a folder by their lower-case form, as last listed. A linked
// program looks its command file up at every paint, mostly when there is none:
// a folder is listed again only when it changed since. A folder changed within
// the last second of its listing is not kept, since a change in the same tick
// of its clock would leave its time as it was.
struct Elenco {
    dev_t dispositivo = 0;
    ino_t nodo = 0;
    timespec modifica{};
    std::unordered_map<std::string, std::string> nomi;  // lower case -> the first name listed
};

std::mutex elenchiMutex;
std::map<std::string, Elenco> elenchi;
constexpr std::size_t MaxElenchi = 8;

std::optional<std::string> CercaSenzaMaiuscole(const fs::path& cartella, const std::string& nome) {
    const std::string chiave = cartella.string();
    struct stat st;
    if (::stat(chiave.c_str(), &st) != 0) return std::nullopt;
    std::lock_guard<std::mutex> blocco(elenchiMutex);
    auto it = elenchi.find(chiave);
    if (it != elenchi.end() && (it->second.dispositivo != st.st_dev || it->second.nodo != st.st_ino ||
                                it->second.modifica.tv_sec != st.st_mtim.tv_sec ||
                                it->second.modifica.tv_nsec != st.st_mtim.tv_nsec)) {
        elenchi.erase(it);
        it = elenchi.end();
    }
    if (it == elenchi.end()) {
        timespec adesso{};
        ::clock_gettime(CLOCK_REALTIME, &adesso);
        Elenco elenco{st.st_dev, st.st_ino, st.st_mtim, {}};
        std::error_code ec;
        for (fs::directory_iterator d(cartella, ec), end; !ec && d != end; d.increment(ec)) {
            std::string n = d->path().filename().string();
            elenco.nomi.try_emplace(Minuscole(n), std::move(n));
        }
        if (st.st_mtim.tv_sec + 1 >= adesso.tv_sec) {
            auto f = elenco.nomi.find(Minuscole(nome));
            return f == elenco.nomi.end() ? std::nullopt : std::optional<std::string>(f->second);
        }
        if (elenchi.size() >= MaxElenchi) elenchi.clear();
        it = elenchi.emplace(chiave, std::move(elenco)).first;
    }
    auto f = it->second.nomi.find(Minuscole(nome));
    if (f == it->second.nomi.end()) return std::nullopt;
    return f->second;
}

}  // namespace

std::string CartellaInstallazione() {
    if (const char* home = std::getenv("VUX_HOME"); home && *home) {
        std::error_code ec;
        fs::path p = fs::absolute(home, ec);
        std::string s = (ec ? fs::path(home) : p).lexically_normal().string();
        while (s.size() > 1 && s.back() == '/') s.pop_back();
        return s;
    }
    std::string eseguibile = CartellaEseguibile();
    if (!eseguibile.empty()) return eseguibile;
    std::error_code ec;
    return fs::current_path(ec).string();
}

namespace {

std::mutex avvioMutex;
std::string cartellaAvvio;    // the folder EntraCartellaInstallazione left
std::string cartellaEntrata;  // and the one it entered

std::string CartellaCorrente() {
    std::error_code ec;
    const fs::path qui = fs::current_path(ec);
    return ec ? std::string() : qui.string();
}

}  // namespace

std::string CartellaAvvio() {
    const std::string qui = CartellaCorrente();
    std::lock_guard<std::mutex> blocco(avvioMutex);
    // Once the program moved on from the installation folder, it is where it is.
    return !cartellaAvvio.empty() && qui == cartellaEntrata ? cartellaAvvio : qui;
}

std::string PercorsoArgomento(std::string_view argomento) {
    const std::string locale = PercorsoLocale(argomento);
    if (locale.empty() || fs::path(locale).is_absolute()) return locale;
    const std::string avvio = CartellaAvvio();
    // Started where it works: the name is right as it is.
    if (avvio.empty() || avvio == CartellaCorrente()) return locale;
    return (fs::path(avvio) / locale).lexically_normal().string();
}

bool EntraCartellaInstallazione() {
    const std::string avvio = CartellaCorrente();
    if (::chdir(CartellaInstallazione().c_str()) != 0) return false;
    {
        std::lock_guard<std::mutex> blocco(avvioMutex);
        cartellaAvvio = avvio;
        cartellaEntrata = CartellaCorrente();
    }
    RimuoviTemporaneiOrfani(".");
    return true;
}

namespace {

constexpr std::string_view CaratteriTemporanei = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t LettereTemporanee = 6;

std::mt19937_64& GeneratoreTemporanei() {
    static std::mt19937_64 generatore{std::random_device{}()};
    return generatore;
}

// The process id of a temporary file's name, or 0 when the name is not one.
long ProcessoTemporaneo(std::string_view nome) {
    if (nome.size() < LettereTemporanee + 4) return 0;
    const std::string_view lettere = nome.substr(nome.size() - LettereTemporanee);
    if (lettere.find_first_not_of(CaratteriTemporanei) != std::string_view::npos) return 0;
    nome.remove_suffix(LettereTemporanee);
    if (nome.back() != '.') return 0;
    nome.remove_suffix(1);
    const std::size_t tilde = nome.rfind(".~");
    if (tilde == std::string_view::npos) return 0;
    const std::string_view cifre = nome.substr(tilde + 2);
    if (cifre.empty() || cifre.size() > 9 || cifre.find_first_not_of("0123456789") != std::string_view::npos) return 0;
    return std::stol(std::string(cifre));
}

}  // namespace

std::string NomeTemporaneo(std::string_view percorso) {
    std::uniform_int_distribution<std::size_t> scelta(0, CaratteriTemporanei.size() - 1);
    std::string nome(percorso);
    nome += ".~" + std::to_string(::getpid()) + ".";
    for (std::size_t i = 0; i < LettereTemporanee; ++i) nome += CaratteriTemporanei[scelta(GeneratoreTemporanei())];
    return nome;
}

void SemeTemporanei(std::uint64_t seme) { GeneratoreTemporanei().seed(seme); }

namespace {

// The leftovers in `cartella` whose name begins with `prefisso` (all when empty).
int RimuoviOrfani(const std::string& cartella, std::string_view prefisso) {
    int rimossi = 0;
    std::error_code ec;
    for (fs::directory_iterator it(cartella.empty() ? "." : cartella, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string nomeFile = it->path().filename().string();
        if (nomeFile.compare(0, prefisso.size(), prefisso) != 0) continue;
        const long pid = ProcessoTemporaneo(nomeFile);
        if (pid <= 0 || pid == ::getpid()) continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;  // alive, or not ours to know
        struct stat st;
        const std::string nome = it->path().string();
        if (::lstat(nome.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid()) continue;
        if (::unlink(nome.c_str()) == 0) ++rimossi;
    }
    return rimossi;
}

}  // namespace

int RimuoviTemporaneiOrfani(const std::string& cartella) { return RimuoviOrfani(cartella, {}); }

int RimuoviTemporaneiOrfaniDi(const std::string& file) {
    const fs::path p(file);
    const std::string nome = p.filename().string();
    if (nome.empty()) return 0;
    return RimuoviOrfani(p.parent_path().string(), nome + ".~");
}

std::string PercorsoInstallazione(std::string_view nome) {
    return (fs::path(CartellaInstallazione()) / PercorsoLocale(nome)).string();
}

std::string PercorsoLocale(std::string_view percorso) {
    std::string s(percorso);
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

std::optional<std::string> TrovaFile(std::string_view percorso) {
    std::string locale = PercorsoLocale(percorso);
    std::error_code ec;
    if (locale.empty()) return std::nullopt;
    if (fs::exists(locale, ec)) return locale;

    fs::path p(locale);
    fs::path trovato = p.is_absolute() ? p.root_path() : fs::path();
    for (const fs::path& parte : p.relative_path()) {
        const std::string nome = parte.string();
        fs::path esatto = trovato / parte;
        if (nome == "." || nome == ".." || fs::exists(esatto, ec)) {
            trovato = esatto;
            continue;
        }
        const fs::path cartella = trovato.empty() ? fs::path(".") : trovato;
        const std::optional<std::string> simile = CercaSenzaMaiuscole(cartella, nome);
        if (!simile) return std::nullopt;
        trovato /= *simile;
    }
    return trovato.string();
}

std::string RisolviFile(std::string_view percorso) {
    if (auto f = TrovaFile(percorso)) return *f;
    return PercorsoLocale(percorso);
}

}  // namespace platform
