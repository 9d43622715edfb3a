#include "foundation/TxtFls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <new>

#include "foundation/Numeri.h"
#include "platform/Cartelle.h"

namespace suite {
namespace {

constexpr std::size_t DimensioneBuffer = 1 << 16;
constexpr char CR = 13, LF = 10, CtrlZ = 26;

std::string Descrizione(int codice) {
    switch (codice) {
    case 2: return "File not found";
    case 3: return "Path not found";
    case 5: return "File access denied";
    case 8: return "Not enough memory";
    case 100: return "Read beyond end of file";
    case 101: return "Disk write error";
    case 103: return "File not open";
    case 106: return "Invalid numeric input";
    default: return "I/O error " + std::to_string(codice);
    }
}

// The Windows code of an open failure.
int CodiceApertura(int err, const std::string& nome) {
    switch (err) {
    case ENOENT: {
        std::error_code ec;
        auto cartella = std::filesystem::path(nome).parent_path();
        return cartella.empty() || std::filesystem::is_directory(cartella, ec) ? 2 : 3;
    }
    case ENOTDIR: return 3;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS: return 5;
    case ENOSPC: return 101;
    default: return 5;
    }
}

}  // namespace

ErroreIO::ErroreIO(int codice) : std::runtime_error(Descrizione(codice)), codice_(codice) {}

// ---------------------------------------------------------------- reading

namespace {

// The files that SoloFileDellUtente objects of this thread guard, as written
// paths made plain ("a//b/./c" and "a/b/c" are one).
thread_local std::vector<std::string> soloUtente;

std::string Normale(const std::string& percorso) {
    return std::filesystem::path(platform::PercorsoLocale(percorso)).lexically_normal().string();
}

bool SoloDellUtente(const std::string& percorso) {
    if (soloUtente.empty()) return false;
    return std::find(soloUtente.begin(), soloUtente.end(), Normale(percorso)) != soloUtente.end();
}

}  // namespace

// The name as written and the name it is found under (a reader looks names up
// whatever their case).
SoloFileDellUtente::SoloFileDellUtente(const std::string& percorso) {
    soloUtente.push_back(Normale(percorso));
    soloUtente.push_back(Normale(platform::RisolviFile(percorso)));
}
SoloFileDellUtente::~SoloFileDellUtente() { soloUtente.resize(soloUtente.size() - 2); }

bool RifiutaFileEstraneo(const std::string& percorso) {
    struct stat st;
    if (::lstat(percorso.c_str(), &st) != 0) return false;
    if (st.st_uid == ::getuid()) return false;
    if (!S_ISDIR(st.st_mode)) ::unlink(percorso.c_str());
    return true;
}

std::FILE* ApriFileRegolare(const std::string& percorso) {
    // Only a regular file has an end: a FIFO would hang the read (and its open,
    // hence O_NONBLOCK) and a device may never end. The check is made on the
    // opened descriptor, so the name cannot change in between.
    const bool soloNostri = SoloDellUtente(percorso);
    const int fd = ::open(percorso.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (soloNostri ? O_NOFOLLOW : 0));
    if (fd < 0) throw ErroreIO(soloNostri && errno == ELOOP ? 5 : CodiceApertura(errno, percorso));
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || (soloNostri && info.st_uid != ::getuid())) {
        ::close(fd);
        throw ErroreIO(5);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* file = ::fdopen(fd, "rb");
    if (!file) {
        ::close(fd);
        throw ErroreIO(5);
    }
    return file;
}

FileTesto::FileTesto(std::string nome, CodePage codifica)
    : nome_(std::move(nome)), codifica_(codifica) {}

FileTesto::~FileTesto() {
    if (file_) std::fclose(file_);
}

void FileTesto::ApriTesto() { Apri(true); }
void FileTesto::Apri() { Apri(false); }

void FileTesto::Apri(bool stretto) {
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
    const std::string percorso = platform::RisolviFile(nome_);
    file_ = ApriFileRegolare(percorso);
    // Saves of this file that were killed left their temporary files beside it.
    platform::RimuoviTemporaneiOrfaniDi(percorso);
    struct stat info;
    if (::fstat(::fileno(file_), &info) != 0) info.st_size = 0;
    stretto_ = stretto;
    dimensione_ = info.st_size > 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
    letti_ = 0;
    // Most settings files are a few hundred bytes: no need to clear 64 KiB for them.
    const std::size_t dimensione =
        dimensione_ < DimensioneBuffer ? static_cast<std::size_t>(dimensione_) + 1 : DimensioneBuffer;
    try {
        buffer_.resize(dimensione);
    } catch (const std::bad_alloc&) {
        std::fclose(file_);
        file_ = nullptr;
        throw ErroreIO(8);
    }
    pos_ = fine_ = 0;
}

void FileTesto::Chiudi() {
    if (!file_) throw ErroreIO(103);
    std::fclose(file_);
    file_ = nullptr;
}

bool FileTesto::Riempi() {
    if (!file_) throw ErroreIO(103);
    std::size_t letti = std::fread(buffer_.data(), 1, buffer_.size(), file_);
    if (letti == 0 && std::ferror(file_)) throw ErroreIO(100);
    letti_ += letti;
    pos_ = 0;
    fine_ = letti;
    if (letti == 0 && stretto_) throw ErroreIO(100);
    return letti > 0;
}

bool FileTesto::AccodaFino(char a, char b, std::string& riga) {
    const char* inizio = buffer_.data() + pos_;
    const char* fine = buffer_.data() + fine_;
    const char* p = inizio;
    while (p < fine && *p != a && *p != b) ++p;
    if (riga.size() + static_cast<std::size_t>(p - inizio) > MaxRiga) throw ErroreIO(106);
    riga.append(inizio, p);
    pos_ += static_cast<std::size_t>(p - inizio);
    return p < fine;
}

std::string FileTesto::LeggiTesto() {
    try {
        std::string byte;
        while (Disponibile() && !AccodaFino(CR, CtrlZ, byte)) {}
        return DaCodePage(byte, codifica_);
    } catch (const std::bad_alloc&) {
        throw ErroreIO(8);
    }
}

void FileTesto::ProssimaRiga() {
    std::size_t saltati = 0;
    while (Disponibile()) {
        const char* inizio = buffer_.data() + pos_;
        const char* fine = buffer_.data() + fine_;
        const char* p = inizio;
        while (p < fine && *p != CR && *p != CtrlZ) ++p;
        pos_ += static_cast<std::size_t>(p - inizio);
        saltati += static_cast<std::size_t>(p - inizio);
        if (saltati > MaxRiga) throw ErroreIO(106);
        if (p == fine) continue;
        if (*p == CtrlZ) return;
        ++pos_;  // the CR
        // An LF right after it belongs to the line end. A file that ends on the CR
        // has no more line to skip into; that is not a failed read.
        if (pos_ >= fine_) {
            if (std::feof(file_)) return;
            std::size_t letti = std::fread(buffer_.data(), 1, buffer_.size(), file_);
            letti_ += letti;
            pos_ = 0;
            fine_ = letti;
            if (letti == 0) return;
        }
        if (buffer_[pos_] == LF) ++pos_;
        return;
    }
}

std::string FileTesto::LeggiRigaGrezza() {
    try {
        std::string riga;
        while (Disponibile()) {
            if (!AccodaFino(CR, LF, riga)) continue;
            const char fineRiga = buffer_[pos_];
            ++pos_;
            if (fineRiga == CR && Disponibile() && buffer_[pos_] == LF) ++pos_;
            break;
        }
        return riga;
    } catch (const std::bad_alloc&) {
        throw ErroreIO(8);
    }
}

std::string FileTesto::LeggiRiga() {
    std::string s = LeggiTesto();
    ProssimaRiga();
    return s;
}

std::string_view FileTesto::Token(std::size_t massimo) {
    // Skip blanks, tabs and line ends; a Ctrl-Z there ends the data.
    for (std::size_t saltati = 0;; ++saltati) {
        if (!Disponibile()) return {};
        const char c = buffer_[pos_];
        if (c == CtrlZ) return {};
        if (static_cast<unsigned char>(c) > 32) break;
        if (saltati >= MaxRiga) throw ErroreIO(106);
        ++pos_;
    }
    // Usually the whole token lies in the buffer: read it in place.
    const char* inizio = buffer_.data() + pos_;
    const std::size_t resto = std::min(massimo, fine_ - pos_);
    std::size_t n = 0;
    while (n < resto && static_cast<unsigned char>(inizio[n]) > 32) ++n;
    if (n < resto || n == massimo) {
        pos_ += n;
        return {inizio, n};
    }
    // It runs up to the end of the buffer: collect it across the refill.
    token_.assign(inizio, n);
    pos_ += n;
    while (token_.size() < massimo && Disponibile()) {
        const char c = buffer_[pos_];
        if (static_cast<unsigned char>(c) <= 32) break;
        token_ += c;
        ++pos_;
    }
    return token_;
}

std::int64_t FileTesto::LeggiIntero() {
    const std::string_view t = Token(32);
    if (t.empty()) return 0;
    const auto v = ConvertiIntero(t);
    if (!v) throw ErroreIO(106);
    return *v;
}

double FileTesto::LeggiReale() {
    const std::string_view t = Token(64);
    if (t.empty()) return 0;
    const auto v = ConvertiReale(t);
    if (!v) throw ErroreIO(106);
    return *v;
}

bool FileTesto::FineFile() {
    if (!file_) throw ErroreIO(103);
    if (!Disponibile()) return true;
    return buffer_[pos_] == CtrlZ;
}

void FileTesto::RichiediDati() {
    if (FineFile()) throw ErroreIO(100);
}

std::uint64_t FileTesto::ByteRestanti() const {
    if (pos_ < fine_ && buffer_[pos_] == CtrlZ) return 0;
    const std::uint64_t consumati = letti_ - (fine_ - pos_);
    return dimensione_ > consumati ? dimensione_ - consumati : 0;
}

void FileTesto::ControllaConteggio(std::int64_t n, std::uint64_t byteMinimi) {
    if (n <= 0) return;
    const std::uint64_t restanti = ByteRestanti();
    if (restanti == 0 || static_cast<std::uint64_t>(n) > restanti / std::max<std::uint64_t>(byteMinimi, 1))
        throw ErroreIO(100);
}

// ---------------------------------------------------------------- writing

namespace {

std::atomic<bool> sincronizza{true};

// A save beyond the process's file-size limit must fail as a write error: by
// default that signal ends the program, and the user's data with it.
void IgnoraLimiteDimensione() {
    static std::once_flag fatto;
    std::call_once(fatto, [] {
        struct sigaction attuale {};
        if (::sigaction(SIGXFSZ, nullptr, &attuale) == 0 && attuale.sa_handler == SIG_DFL)
            std::signal(SIGXFSZ, SIG_IGN);
    });
}

// The file a save really replaces: a link of this user (or of the system) is
// followed to its final file, so the link stays a link. A link planted by
// somebody else is not followed: the save replaces it as it would any entry of
// the folder, and writes nothing through it.
std::string FileFinale(const std::string& nome) {
    namespace fs = std::filesystem;
    fs::path p(nome);
    for (int salti = 0; salti < 40; ++salti) {
        struct stat st;
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
        if (st.st_uid != ::getuid() && st.st_uid != 0) break;
        std::error_code ec;
        const fs::path bersaglio = fs::read_symlink(p, ec);
        if (ec) break;
        p = bersaglio.is_absolute() ? bersaglio : p.parent_path() / bersaglio;
    }
    return p.string();
}

}  // namespace

void ScritturaTesto::ImpostaSincronizzazione(bool attiva) { sincronizza = attiva; }

ScritturaTesto::ScritturaTesto(std::string nome, CodePage codifica)
    : nome_(platform::RisolviFile(nome)), codifica_(codifica) {
    IgnoraLimiteDimensione();
    destinazione_ = FileFinale(nome_);
    // A file its user protected from writing is not replaced: a rename would
    // ignore its protection, which is the file's own and not the folder's.
    // Its write bits decide, as in an editor, so a file with none is kept
    // whoever saves (the system's administrator too).
    // A link still there is one FileFinale would not follow: only an entry to
    // replace, whose target must lend the new file neither a refusal nor its bits.
    struct stat st;
    const bool esiste = ::lstat(destinazione_.c_str(), &st) == 0 && !S_ISLNK(st.st_mode);
    if (esiste && ((st.st_mode & 0222) == 0 || ::access(destinazione_.c_str(), W_OK) != 0)) throw ErroreIO(5);
    platform::RimuoviTemporaneiOrfaniDi(destinazione_);
    Apri(esiste);
}

ScritturaTesto::ScritturaTesto(int cartella, std::string nome, unsigned permessi, CodePage codifica)
    : nome_(std::move(nome)), destinazione_(nome_), codifica_(codifica) {
    IgnoraLimiteDimensione();
    permessi_ = static_cast<int>(permessi & 07777);
    cartella_ = ::fcntl(cartella, F_DUPFD_CLOEXEC, 0);
    if (cartella_ < 0) throw ErroreIO(5);
    try {
        // The protection of a file there is kept as above; a link is only an entry to replace.
        struct stat st;
        const bool esiste = ::fstatat(cartella_, destinazione_.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
        if (esiste && S_ISREG(st.st_mode) &&
            ((st.st_mode & 0222) == 0 || ::faccessat(cartella_, destinazione_.c_str(), W_OK, AT_SYMLINK_NOFOLLOW) != 0))
            throw ErroreIO(5);
        platform::RimuoviTemporaneiOrfaniDi(cartella_, destinazione_);
        Apri(esiste);
    } catch (...) {
        ::close(cartella_);
        throw;
    }
}

void ScritturaTesto::Apri(bool esiste) {
    // Created new, private until Conferma, never through a link; a name taken
    // by anything (a planted link included) is passed over for another.
    // A file that replaces another stays private until it takes the old one's
    // bits in Conferma; a new file gets at once what an ordinary create gives.
    const int fd = platform::CreaTemporaneoIn(cartella_, destinazione_, esiste || permessi_ >= 0 ? 0600 : 0666,
                                              temporaneo_);
    if (fd < 0) {
        const int err = errno;
        temporaneo_.clear();
        throw ErroreIO(CodiceApertura(err, destinazione_));
    }
    // The first descriptor only holds the file against the cleanup, until it
    // has its final name or is gone.
    blocco_ = fd;
    const int scrittura = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    file_ = scrittura >= 0 ? ::fdopen(scrittura, "wb") : nullptr;
    if (!file_) {
        if (scrittura >= 0) ::close(scrittura);
        ::unlinkat(cartella_, temporaneo_.c_str(), 0);
        temporaneo_.clear();
        ::close(blocco_);
        blocco_ = -1;
        throw ErroreIO(5);
    }
    buffer_.reserve(DimensioneBuffer * 4);
}

ScritturaTesto::~ScritturaTesto() {
    if (file_) std::fclose(file_);
    if (!confermato_ && !temporaneo_.empty()) ::unlinkat(cartella_, temporaneo_.c_str(), 0);
    if (blocco_ >= 0) ::close(blocco_);
    if (cartella_ != AT_FDCWD) ::close(cartella_);
}

void ScritturaTesto::Svuota() {
    if (buffer_.empty()) return;
    if (!file_) throw ErroreIO(103);
    if (std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size())
        throw ErroreIO(errno == ENOSPC || errno == EFBIG ? 101 : CodiceApertura(errno, temporaneo_));
    buffer_.clear();
}

ScritturaTesto& ScritturaTesto::Scrivi(std::string_view testo) {
    buffer_ += ACodePage(testo, codifica_);
    if (buffer_.size() >= DimensioneBuffer * 4) Svuota();
    return *this;
}

ScritturaTesto& ScritturaTesto::ScriviRiga(std::string_view testo) {
    Scrivi(testo);
    buffer_ += "\r\n";
    return *this;
}

ScritturaTesto& ScritturaTesto::ScriviReale(double x) {
    AggiungiRealeFile(buffer_, x);
    if (buffer_.size() >= DimensioneBuffer * 4) Svuota();
    return *this;
}

ScritturaTesto& ScritturaTesto::ScriviIntero(std::int64_t n) {
    AggiungiInteroFile(buffer_, n);
    return *this;
}

ScritturaTesto& ScritturaTesto::ScriviByte(std::string_view byte) {
    buffer_ += byte;
    if (buffer_.size() >= DimensioneBuffer * 4) Svuota();
    return *this;
}

void ScritturaTesto::Conferma() {
    Svuota();
    // The new file takes the bits asked for, or those of the file it replaces,
    // on the open file: a name could lead elsewhere. A link there lends none.
    struct stat st;
    const bool permessi = permessi_ >= 0 ? ::fchmod(::fileno(file_), static_cast<mode_t>(permessi_)) == 0
                                         : ::lstat(destinazione_.c_str(), &st) != 0 || S_ISLNK(st.st_mode) ||
                                               ::fchmod(::fileno(file_), st.st_mode & 0777) == 0;
    // The data must be on the disk before the new file takes the old one's
    // name: a crash in between then leaves the old file, never an empty one.
    const bool sincronizzare = sincronizza && sincronizzaFile_;
    const bool scritto = std::fflush(file_) == 0 && permessi && (!sincronizzare || ::fsync(::fileno(file_)) == 0);
    const int esito = std::fclose(file_);
    file_ = nullptr;
    if (!scritto || esito != 0) throw ErroreIO(101);
    if (::renameat(cartella_, temporaneo_.c_str(), cartella_, destinazione_.c_str()) != 0)
        throw ErroreIO(CodiceApertura(errno, destinazione_));
    confermato_ = true;
    ::close(blocco_);
    blocco_ = -1;
    if (!sincronizzare) return;
    // Make the rename itself durable; the file is complete either way.
    std::string cartella = std::filesystem::path(destinazione_).parent_path().string();
    if (cartella.empty()) cartella = ".";
    const int dir = ::openat(cartella_, cartella.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

void CopiaFile(const std::string& origine, const std::string& destinazione) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> sorgente(ApriFileRegolare(origine), std::fclose);
    ScritturaTesto copia(destinazione);
    std::string blocco(DimensioneBuffer, '\0');
    std::size_t letti = 0;
    while ((letti = std::fread(blocco.data(), 1, blocco.size(), sorgente.get())) > 0)
        copia.ScriviByte(std::string_view(blocco.data(), letti));
    if (std::ferror(sorgente.get())) throw ErroreIO(100);
    copia.Conferma();
}

}  // namespace suite
