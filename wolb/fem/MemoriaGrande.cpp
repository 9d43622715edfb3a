#include "wolb/fem/MemoriaGrande.h"

#include "platform/MemoriaGrande.h"

#include <suitesparse/SuiteSparse_config.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace wolb {
namespace {

#if defined(__linux__)
/// From this size on a block is mapped on its own (platform::AllocaGrande),
/// aligned to the large pages: whole ones, or a tail on small pages.
constexpr std::size_t SogliaMappa = platform::PaginaGrande - platform::PaginaGrande / 4;
#endif

void* Alloca(std::size_t byte, bool zeri) {
#if defined(__linux__)
    if (byte >= SogliaMappa) return platform::AllocaGrande(byte, std::nothrow);  // fresh pages read as zeros
#endif
    return zeri ? std::calloc(1, std::max<std::size_t>(byte, 1)) : std::malloc(std::max<std::size_t>(byte, 1));
}

void Libera(void* blocco, std::size_t byte) noexcept {
    if (!blocco) return;
#if defined(__linux__)
    if (byte >= SogliaMappa) {
        platform::LiberaGrande(blocco, byte);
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
