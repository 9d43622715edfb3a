#include "wolb/fem/LimitiMemoria.h"

#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

// The BLAS routine the warm-up calls; CHOLMOD calls the same library.
extern "C" void dgemm_(const char* ta, const char* tb, const int* m, const int* n, const int* k, const double* alfa,
                       const double* a, const int* lda, const double* b, const int* ldb, const double* beta,
                       double* c, const int* ldc);

namespace wolb {
namespace {

/// The serial OpenBLAS maps one work buffer of 128 MiB at its first level-3
/// call and tries it again, aligned, up to 1 MiB larger.
constexpr std::uint64_t LavoroAlgebra = std::uint64_t{129} << 20;

std::atomic<bool> algebraPronta{false};

constexpr std::uint64_t Nessuno = UINT64_MAX;

/// Size and data+stack of this process from /proc/self/statm [bytes].
struct UsoProcesso {
    std::uint64_t virtuale = 0, dati = 0;
};
UsoProcesso Uso() {
    std::ifstream f("/proc/self/statm");
    std::uint64_t v = 0, residente = 0, condivisa = 0, testo = 0, librerie = 0, dati = 0;
    f >> v >> residente >> condivisa >> testo >> librerie >> dati;
    const auto pagina = static_cast<std::uint64_t>(::sysconf(_SC_PAGE_SIZE));
    return {v * pagina, dati * pagina};
}

/// What the soft limit `risorsa` leaves above `usato`; Nessuno without a limit.
std::uint64_t Margine(int risorsa, std::uint64_t usato) {
    rlimit r{};
    if (::getrlimit(risorsa, &r) != 0 || r.rlim_cur == RLIM_INFINITY) return Nessuno;
    const auto limite = static_cast<std::uint64_t>(r.rlim_cur);
    return limite > usato ? limite - usato : 0;
}

/// A number from the first line of a file, or Nessuno ("max", missing, unreadable).
std::uint64_t NumeroFile(const std::string& nome) {
    std::ifstream f(nome);
    std::string testo;
    if (!(f >> testo) || testo.empty() || testo.find_first_not_of("0123456789") != std::string::npos) return Nessuno;
    try {
        return std::stoull(testo);
    } catch (...) {
        return Nessuno;
    }
}

/// What the memory limits of this process's control groups (v2, or v1's
/// memory controller) leave, from its own group up to the root of the tree
/// it sees; Nessuno when none is set.
std::uint64_t MargineGruppi() {
    std::ifstream f("/proc/self/cgroup");
    std::string riga;
    std::uint64_t margine = Nessuno;
    while (std::getline(f, riga)) {
        // "0::/path" (v2) or "N:memory:/path" (v1; also "N:cpu,memory:/path").
        const auto a = riga.find(':'), b = riga.find(':', a + 1);
        if (a == std::string::npos || b == std::string::npos) continue;
        const std::string controllori = riga.substr(a + 1, b - a - 1);
        std::string percorso = riga.substr(b + 1);
        std::string radice, massimo, corrente;
        if (controllori.empty()) {
            radice = "/sys/fs/cgroup";
            massimo = "/memory.max";
            corrente = "/memory.current";
        } else if (("," + controllori + ",").find(",memory,") != std::string::npos) {
            radice = "/sys/fs/cgroup/memory";
            massimo = "/memory.limit_in_bytes";
            corrente = "/memory.usage_in_bytes";
        } else {
            continue;
        }
        for (;;) {
            const std::string cartella = radice + (percorso == "/" ? "" : percorso);
            const std::uint64_t m = NumeroFile(cartella + massimo);
            if (m != Nessuno) {
                const std::uint64_t c = NumeroFile(cartella + corrente);
                if (c != Nessuno) margine = std::min(margine, m > c ? m - c : 0);
            }
            if (percorso.empty() || percorso == "/") break;
            percorso.erase(std::max<std::size_t>(percorso.rfind('/'), 1));
        }
    }
    return margine;
}

}  // namespace

MemoriaAnalisi MemoriaDisponibile() {
    const long pagine = ::sysconf(_SC_PHYS_PAGES);
    const long dimensione = ::sysconf(_SC_PAGE_SIZE);
    const std::uint64_t fisica = pagine > 0 && dimensione > 0
                                     ? static_cast<std::uint64_t>(pagine) * static_cast<std::uint64_t>(dimensione) / 2
                                     : std::uint64_t{1} << 31;
    const std::uint64_t memoria = std::min(fisica, MargineGruppi());
    const UsoProcesso uso = Uso();
    const std::uint64_t indirizzi = std::min(Margine(RLIMIT_AS, uso.virtuale), Margine(RLIMIT_DATA, uso.dati));
    const std::uint64_t lavoro = algebraPronta.load() ? 0 : LavoroAlgebra;
    if (indirizzi == Nessuno || indirizzi - std::min(indirizzi, lavoro) >= memoria) return {memoria, 0};
    return {indirizzi, lavoro};
}

bool PreparaAlgebraDensa() {
    static std::mutex una;
    const std::lock_guard<std::mutex> blocco(una);
    if (algebraPronta.load()) return true;
    // Try the map the kernels will make; given back at once, so the
    // kernels' own map right after finds the room it left.
    void* prova = ::mmap(nullptr, LavoroAlgebra, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (prova == MAP_FAILED) return false;
    ::munmap(prova, LavoroAlgebra);
    // A product above the size the kernels do without the buffer.
    constexpr int n = 128;
    std::vector<double> a(static_cast<std::size_t>(n) * n, 0.0), c(a.size(), 0.0);
    const double uno = 1, zero = 0;
    dgemm_("N", "N", &n, &n, &n, &uno, a.data(), &n, a.data(), &n, &zero, c.data(), &n);
    algebraPronta = true;
    return true;
}

}  // namespace wolb
