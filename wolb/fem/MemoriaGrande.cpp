#include "wolb/fem/MemoriaGrande.h"

#include <suitesparse/SuiteSparse_config.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>

#if defined(__linux__)
#include <sys/mman.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace wolb {
namespace {

#if defined(__linux__)
constexpr std::size_t PaginaGrande = std::size_t{1} << 21;
constexpr std::size_t Pagina = 4096;
/// The part of a large page that a block may leave unused at its end rather
/// than have that end on small pages.
constexpr std::size_t ScartoAmmesso = PaginaGrande / 4;
/// From this size on a block gets a mapping of its own, aligned to the large pages.
constexpr std::size_t SogliaMappa = PaginaGrande - ScartoAmmesso;

std::size_t Arrotonda(std::size_t byte, std::size_t passo) { return (byte + passo - 1) / passo * passo; }

/// The size mapped for a block: whole small pages, or whole large pages when
/// that leaves at most a quarter of the last one unused. The end of a block on
/// small pages costs a fault for each of them, the end of a large page unused
/// only memory.
std::size_t Estensione(std::size_t byte) {
    const std::size_t grandi = Arrotonda(byte, PaginaGrande);
    return grandi - byte <= ScartoAmmesso ? grandi : Arrotonda(byte, Pagina);
}

void* Mappa(std::size_t byte) {
    const std::size_t dimensione = Estensione(byte);
    // Mapped with a large page of margin, then trimmed to an aligned start: the
    // whole 2 MB stretches can be laid on large pages, a tail on small ones.
    const std::size_t margine = dimensione + PaginaGrande - Pagina;
    void* grezzo = ::mmap(nullptr, margine, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (grezzo == MAP_FAILED) return nullptr;
    const auto inizio = reinterpret_cast<std::uintptr_t>(grezzo);
    const std::uintptr_t allineato = Arrotonda(inizio, PaginaGrande);
    if (allineato > inizio) ::munmap(grezzo, allineato - inizio);
    const std::uintptr_t fine = allineato + dimensione, fineGrezzo = inizio + margine;
    if (fineGrezzo > fine) ::munmap(reinterpret_cast<void*>(fine), fineGrezzo - fine);
    auto* blocco = reinterpret_cast<void*>(allineato);
#ifdef MADV_HUGEPAGE
    if (dimensione >= PaginaGrande) ::madvise(blocco, dimensione / PaginaGrande * PaginaGrande, MADV_HUGEPAGE);
#endif
    return blocco;
}
#endif

void* Alloca(std::size_t byte, bool zeri) {
#if defined(__linux__)
    if (byte >= SogliaMappa) return Mappa(byte);  // fresh pages read as zeros
#endif
    return zeri ? std::calloc(1, std::max<std::size_t>(byte, 1)) : std::malloc(std::max<std::size_t>(byte, 1));
}

void Libera(void* blocco, std::size_t byte) noexcept {
    if (!blocco) return;
#if defined(__linux__)
    if (byte >= SogliaMappa) {
        ::munmap(blocco, Estensione(byte));
        return;
    }
#endif
    std::free(blocco);
}

// SuiteSparse frees without naming the size: each of its blocks carries its
// size in a header of 16 bytes (the alignment malloc gives) before the data.
constexpr std::size_t Testata = 16;

void* Intesta(void* blocco, std::size_t byte) {
    if (!blocco) return nullptr;
    std::memcpy(blocco, &byte, sizeof byte);
    return static_cast<char*>(blocco) + Testata;
}
std::size_t Dimensione(void* dati) {
    std::size_t byte = 0;
    std::memcpy(&byte, static_cast<char*>(dati) - Testata, sizeof byte);
    return byte;
}

void* MallocSuiteSparse(std::size_t byte) { return Intesta(Alloca(byte + Testata, false), byte); }

void* CallocSuiteSparse(std::size_t n, std::size_t dimensione) {
    if (dimensione != 0 && n > (SIZE_MAX - Testata) / dimensione) return nullptr;
    return Intesta(Alloca(n * dimensione + Testata, true), n * dimensione);
}

void FreeSuiteSparse(void* dati) {
    if (dati) Libera(static_cast<char*>(dati) - Testata, Dimensione(dati) + Testata);
}

void* ReallocSuiteSparse(void* dati, std::size_t byte) {
    if (!dati) return MallocSuiteSparse(byte);
    const std::size_t prima = Dimensione(dati);
#if defined(__linux__)
    if (prima + Testata < SogliaMappa && byte + Testata < SogliaMappa)
#endif
        return Intesta(std::realloc(static_cast<char*>(dati) - Testata, byte + Testata), byte);
    void* nuovo = MallocSuiteSparse(byte);
    if (!nuovo) return nullptr;  // the old block stays, as realloc leaves it
    std::memcpy(nuovo, dati, std::min(prima, byte));
    FreeSuiteSparse(dati);
    return nuovo;
}

}  // namespace

void* AllocaZeri(std::size_t byte) { return Alloca(byte, true); }

void LiberaZeri(void* blocco, std::size_t byte) noexcept { Libera(blocco, byte); }

void PreparaMemoriaCalcolo() {
#if defined(__GLIBC__) && defined(__linux__)
    static std::once_flag fatto;
    std::call_once(fatto, [] {
        // Blocks below the mapped size come from the heap, whose freed memory
        // the next phase reuses; the C library would otherwise map each one
        // from a few hundred kilobytes on afresh and give it back at its free,
        // and every new page costs a fault. The heap keeps some free memory at
        // its top for the same reason.
        ::mallopt(M_MMAP_THRESHOLD, static_cast<int>(SogliaMappa));
        ::mallopt(M_TRIM_THRESHOLD, 8 << 20);
    });
#endif
}

void InstradaMemoriaSuiteSparse() {
    static std::once_flag fatto;
    std::call_once(fatto, [] {
        SuiteSparse_config.malloc_func = MallocSuiteSparse;
        SuiteSparse_config.calloc_func = CallocSuiteSparse;
        SuiteSparse_config.realloc_func = ReallocSuiteSparse;
        SuiteSparse_config.free_func = FreeSuiteSparse;
    });
}

}  // namespace wolb
