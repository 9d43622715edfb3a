#include "platform/MemoriaGrande.h"

#include <sys/mman.h>

#include <cstdint>

namespace platform {
namespace {

std::size_t Arrotondata(std::size_t byte) { return (byte + PaginaGrande - 1) / PaginaGrande * PaginaGrande; }

}  // namespace

void* AllocaGrande(std::size_t byte) {
    const std::size_t lunghezza = Arrotondata(byte == 0 ? 1 : byte);
    // One large page more than needed, so that an aligned run of the length
    // fits; the unused head and tail go back at once.
    void* mappa = ::mmap(nullptr, lunghezza + PaginaGrande, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mappa == MAP_FAILED) throw std::bad_alloc();
    const auto inizio = reinterpret_cast<std::uintptr_t>(mappa);
    const std::uintptr_t allineato = (inizio + PaginaGrande - 1) & ~(PaginaGrande - 1);
    if (allineato > inizio) ::munmap(mappa, allineato - inizio);
    const std::uintptr_t fine = inizio + lunghezza + PaginaGrande;
    if (fine > allineato + lunghezza) ::munmap(reinterpret_cast<void*>(allineato + lunghezza), fine - allineato - lunghezza);
    void* blocco = reinterpret_cast<void*>(allineato);
    // Only advice: without large pages the block works as any other.
    ::madvise(blocco, lunghezza, MADV_HUGEPAGE);
    return blocco;
}

void LiberaGrande(void* blocco, std::size_t byte) noexcept {
    if (blocco) ::munmap(blocco, Arrotondata(byte == 0 ? 1 : byte));
}

}  // namespace platform
