#include "platform/Cartelle.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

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

// A save's temporary file is ".<name>.~vux<n>" beside its file: hidden, marked
// as the suite's own, and one of a few fixed names per file, so the leftovers
// of one file are found by trying its names instead of listing the folder. No
// name a user gives is taken for one, and only a file nobody holds is removed:
// its writer holds a lock on it for as long as it runs, which ends with it
// however it ends.
constexpr std::string_view MarcaTemporanei = ".~vux";

// The part of a temporary name before its number, in the folder of `percorso`.
// A name that would pass the folder's limit with the marker is cut (at a
// character) and ends in a hash of the whole, so long names that begin alike
// rarely share their temporary names; sharing them costs only a free slot.
// `percorso` is taken from the folder `dove` (AT_FDCWD: the current folder).
std::string RadiceTemporanei(std::string_view percorso, int dove = AT_FDCWD) {
    const std::size_t barra = percorso.rfind('/');
    const std::string_view cartella = barra == std::string_view::npos ? std::string_view() : percorso.substr(0, barra + 1);
    std::string_view nome = barra == std::string_view::npos ? percorso : percorso.substr(barra + 1);
    const std::string perLimite = cartella.empty() ? std::string(".") : std::string(cartella);
    long limite = dove != AT_FDCWD && cartella.empty() ? ::fpathconf(dove, _PC_NAME_MAX)
                                                       : ::pathconf(perLimite.c_str(), _PC_NAME_MAX);
    if (limite <= 0) limite = 255;
    const std::size_t aggiunti = 1 + MarcaTemporanei.size() + 1;  // the dot, the marker, the number
    std::string radice(cartella);
    radice += '.';
    if (nome.size() + aggiunti <= static_cast<std::size_t>(limite)) {
        radice += nome;
    } else {
        std::uint32_t hash = 2166136261u;  // FNV-1a
        for (unsigned char c : nome) hash = (hash ^ c) * 16777619u;
        char coda[10];
        std::snprintf(coda, sizeof coda, "~%08x", static_cast<unsigned>(hash));
        std::size_t tenuti = static_cast<std::size_t>(limite) - aggiunti - (sizeof coda - 1);
        while (tenuti > 0 && (static_cast<unsigned char>(nome[tenuti]) & 0xC0) == 0x80) --tenuti;
        radice.append(nome.substr(0, tenuti)).append(coda);
    }
    radice += MarcaTemporanei;
    return radice;
}

bool StessoFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Removes `nome` when it is a regular file of this user that nobody holds.
// The lock taken here keeps a second cleanup off it, and the name is checked
// to be still that file before it goes.
bool RimuoviSeOrfano(const std::string& nome, int dove = AT_FDCWD) {
    const int fd = ::openat(dove, nome.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    bool rimosso = false;
    struct stat aperto, attuale;
    if (::fstat(fd, &aperto) == 0 && S_ISREG(aperto.st_mode) && aperto.st_uid == ::getuid() &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstatat(dove, nome.c_str(), &attuale, AT_SYMLINK_NOFOLLOW) == 0 &&
        StessoFile(aperto, attuale))
        rimosso = ::unlinkat(dove, nome.c_str(), 0) == 0;
    ::close(fd);
    return rimosso;
}

bool NomeDiTemporaneo(std::string_view nome) {
    const std::size_t minimo = 1 + 1 + MarcaTemporanei.size() + 1;
    if (nome.size() < minimo || nome.front() != '.') return false;
    const char numero = nome.back();
    if (numero < '0' || numero >= '0' + PostiTemporanei) return false;
    nome.remove_suffix(1);
    return nome.ends_with(MarcaTemporanei);
}

}  // namespace

std::string NomeTemporaneo(std::string_view percorso, int posto) {
    return RadiceTemporanei(percorso) + static_cast<char>('0' + std::clamp(posto, 0, PostiTemporanei - 1));
}

int CreaTemporaneo(std::string_view percorso, unsigned modo, std::string& nome) {
    return CreaTemporaneoIn(AT_FDCWD, percorso, modo, nome);
}

int CreaTemporaneoIn(int cartella, std::string_view percorso, unsigned modo, std::string& nome) {
    const std::string radice = RadiceTemporanei(percorso, cartella);
    for (int posto = 0; posto < PostiTemporanei; ++posto) {
        nome = radice + static_cast<char>('0' + posto);
        const int fd =
            ::openat(cartella, nome.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, static_cast<mode_t>(modo));
        if (fd < 0) {
            if (errno != EEXIST) return -1;
            continue;
        }
        // A cleanup may have taken the new file before it was held: the name
        // must still be this file, or another writer could be given it. Where
        // the file system has no locks the file goes unheld, and no cleanup
        // there removes anything.
        struct stat aperto, attuale;
        const bool tenuto = ::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
        if (tenuto && ::fstat(fd, &aperto) == 0 && ::fstatat(cartella, nome.c_str(), &attuale, AT_SYMLINK_NOFOLLOW) == 0 &&
            StessoFile(aperto, attuale))
            return fd;
        ::close(fd);
    }
    nome.clear();
    errno = EEXIST;
    return -1;
}

int PrendiFile(const std::string& percorso, std::string& preso) {
    // The file is held before it moves, so no cleanup takes it at its new name.
    int fd = ::open(percorso.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat prima {};
    if (fd >= 0 && (::fstat(fd, &prima) != 0 || !S_ISREG(prima.st_mode) || ::flock(fd, LOCK_EX | LOCK_NB) != 0)) {
        ::close(fd);
        fd = -1;
    }
    // A free name of this file's own, reserved before the file takes it: a
    // rename would replace whatever had that name.
    const int posto = CreaTemporaneo(percorso, 0600, preso);
    if (posto < 0 || std::rename(percorso.c_str(), preso.c_str()) != 0) {
        if (posto >= 0) ::unlink(preso.c_str());
        if (posto >= 0) ::close(posto);
        if (fd >= 0) ::close(fd);
        preso.clear();
        return -1;
    }
    struct stat dopo;
    if (fd >= 0 && ::lstat(preso.c_str(), &dopo) == 0 && StessoFile(prima, dopo)) {
        ::close(posto);
        return fd;
    }
    // Another file took the name in between (or it is no regular file, which
    // no cleanup touches).
    if (fd >= 0) ::close(fd);
    return posto;
}

int RimuoviTemporaneiOrfani(const std::string& cartella) {
    int rimossi = 0;
    std::error_code ec;
    for (fs::directory_iterator it(cartella.empty() ? "." : cartella, ec), end; !ec && it != end; it.increment(ec))
        if (NomeDiTemporaneo(it->path().filename().string()) && RimuoviSeOrfano(it->path().string())) ++rimossi;
    return rimossi;
}

int RimuoviTemporaneiOrfaniDi(const std::string& file) { return RimuoviTemporaneiOrfaniDi(AT_FDCWD, file); }

int RimuoviTemporaneiOrfaniDi(int cartella, const std::string& file) {
    if (file.empty() || file.back() == '/') return 0;
    const std::string radice = RadiceTemporanei(file, cartella);
    int rimossi = 0;
    for (int posto = 0; posto < PostiTemporanei; ++posto)
        if (RimuoviSeOrfano(radice + static_cast<char>('0' + posto), cartella)) ++rimossi;
    return rimossi;
}

std::string DialogFolder(std::string_view progetto, std::string_view ultimo) {
    std::error_code ec;
    const auto cartellaDi = [&ec](std::string_view nome) {
        const fs::path assoluto = fs::absolute(fs::path(PercorsoLocale(nome)), ec);
        return ec ? std::string() : assoluto.parent_path().string();
    };
    if (!progetto.empty()) {
        if (std::string c = cartellaDi(progetto); !c.empty() && fs::is_directory(c, ec)) return c;
    }
    // A bare name of the last project says nothing of where it was.
    if (!ultimo.empty() && fs::path(PercorsoLocale(ultimo)).has_parent_path()) {
        if (std::string c = cartellaDi(ultimo); !c.empty() && fs::is_directory(c, ec)) return c;
    }
    const std::string avvio = CartellaAvvio();
    const bool installazione = fs::equivalent(avvio, CartellaInstallazione(), ec) && !ec;
    if (!avvio.empty() && !installazione && fs::is_directory(avvio, ec)) return avvio;
    if (const char* casa = std::getenv("HOME"); casa && *casa && fs::is_directory(casa, ec)) return casa;
    return avvio;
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
