// Objects of megabytes that a program makes once at start-up (its data tables).
//
// Clearing fresh memory costs a page fault per 4 KiB page touched; a block of
// a few megabytes made that way costs tens of milliseconds on a busy virtual
// machine. These objects take their memory straight from the system, aligned
// to and advised for its large pages where it offers them, so clearing takes
// a handful of faults.
#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <new>
#include <type_traits>

namespace platform {

/// The size of a large page, and the alignment of the blocks below.
inline constexpr std::size_t PaginaGrande = std::size_t{2} << 20;

/// At least `byte` bytes of zeroed memory, aligned to PaginaGrande; throws
/// std::bad_alloc when the system has none.
void* AllocaGrande(std::size_t byte);
/// The same, nullptr when the system has none.
void* AllocaGrande(std::size_t byte, const std::nothrow_t&) noexcept;
/// Gives back a block of AllocaGrande with the size it was asked with.
void LiberaGrande(void* blocco, std::size_t byte) noexcept;

template <class T>
struct CancellaGrande {
    void operator()(T* oggetto) const noexcept {
        oggetto->~T();
        LiberaGrande(const_cast<std::remove_const_t<T>*>(oggetto), sizeof(T));
    }
};

template <class T>
using PuntatoreGrande = std::unique_ptr<T, CancellaGrande<T>>;

/// A value-initialised T (as std::make_unique<T>()) in memory of AllocaGrande.
template <class T>
PuntatoreGrande<T> CreaGrande() {
    void* blocco = AllocaGrande(sizeof(T));
    try {
        return PuntatoreGrande<T>(::new (blocco) T());
    } catch (...) {
        LiberaGrande(blocco, sizeof(T));
        throw;
    }
}

/// The allocator of tables that reach megabytes (a std::vector's second
/// argument): blocks of PaginaGrande bytes or more come from AllocaGrande,
/// smaller ones as from std::allocator.
template <class T>
struct AllocatoreGrande {
    using value_type = T;

    AllocatoreGrande() noexcept = default;
    template <class U>
    AllocatoreGrande(const AllocatoreGrande<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n > std::numeric_limits<std::size_t>::max() / sizeof(T)) throw std::bad_array_new_length();
        return n * sizeof(T) >= PaginaGrande ? static_cast<T*>(AllocaGrande(n * sizeof(T))) : std::allocator<T>().allocate(n);
    }
    void deallocate(T* blocco, std::size_t n) noexcept {
        if (n * sizeof(T) >= PaginaGrande)
            LiberaGrande(blocco, n * sizeof(T));
        else
            std::allocator<T>().deallocate(blocco, n);
    }
    friend bool operator==(const AllocatoreGrande&, const AllocatoreGrande&) noexcept { return true; }
};

}  // namespace platform
