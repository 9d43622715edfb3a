#include "platform/MemoriaGrande.h"

#include <sys/mman.h>

#include <cstdint>

namespace platform {
namespace {

constexpr std::size_t Pagina = 4096;
/// The part of a large page that a block may leave unused at its end rather
/// than have that end on small pages.
constexpr std::size_t ScartoAmmesso = PaginaGrande / 4;

std::size_t Arrotonda(std::size_t byte, std::size_t passo) { return (byte + passo - 1) / passo * passo; }

/// The length mapped for a block: whole large pages when that leaves at most a
/// quarter of the last one unused, whole small pages otherwise. The end of a
/// block on small pages costs a fault for each of them, the unused end of a
/// large page only memory.
std::size_t Estensione(std::size_t byte) {
    if (byte == 0) byte = 1;
    const std::size_t grandi = Arrotonda(byte, PaginaGrande);
    return grandi - byte <= ScartoAmmesso ? grandi : Arrotonda(byte, Pagina);
}

}  // namespace

void* AllocaGrande(std::size_t byte, const std::nothrow_t&) noexcept {
    if (byte > SIZE_MAX - 2 * PaginaGrande) return nullptr;
    const std::size_t lunghezza = Estensione(byte);
    // A large page of margin, so that an aligned run of the length fits; the
    // unused head and tail go back at once.
    const std::size_t margine = lunghezza + PaginaGrande - Pagina;
    void* mappa = ::mmap(nullptr, margine, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mappa == MAP_FAILED) return nullptr;
    const auto inizio = reinterpret_cast<std::uintptr_t>(mappa);
    const std::uintptr_t allineato = Arrotonda(inizio, PaginaGrande);
    if (allineato > inizio) ::munmap(mappa, allineato - inizio);
    const std::uintptr_t fine = allineato + lunghezza, fineMappa = inizio + margine;
    if (fineMappa > fine) ::munmap(reinterpret_cast<void*>(fine), fineMappa - fine);
    void* blocco = reinterpret_cast<void*>(allineato);
    // Only advice: without large pages the block works as any other.
    if (lunghezza >= PaginaGrande) ::madvise(blocco, lunghezza / PaginaGrande * PaginaGrande, MADV_HUGEPAGE);
    return blocco;
}

void* AllocaGrande(std::size_t byte) {
    void* blocco = AllocaGrande(byte, std::nothrow);
    if (!blocco) throw std::bad_alloc();
    return blocco;
}

void LiberaGrande(void* blocco, std::size_t byte) noexcept {
    if (blocco) ::munmap(blocco, Estensione(byte));
}

}  // namespace platform
