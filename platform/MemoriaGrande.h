// Objects of megabytes that a program makes once at start-up (its data tables).
//
// Clearing fresh memory costs a page fault per 4 KiB page touched; a block of
// a few megabytes made that way costs tens of milliseconds on a busy virtual
// machine. These objects take their memory straight from the system, aligned
// to and advised for its large pages where it offers them, so clearing takes
// a handful of faults.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>

namespace platform {

/// At least `byte` bytes of zeroed memory, aligned for any object; throws
/// std::bad_alloc when the system has none.
void* AllocaGrande(std::size_t byte);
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

}  // namespace platform
