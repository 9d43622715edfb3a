// What the process may still take for an analysis, and the work buffer of the
// dense kernels (BLAS) behind the factorisation.
#pragma once

#include <cstdint>

namespace wolb {

/// What an analysis may size from now on [bytes].
struct MemoriaAnalisi {
    /// The least of half the machine's memory, what the memory limits of the
    /// process's control groups leave, and what its address-space and data
    /// limits leave above what it already uses.
    std::uint64_t Budget;
    /// What the dense kernels' work buffer adds to every need: its size where
    /// the address-space or data limit is the one that binds and the buffer is
    /// not mapped yet, else 0 (it takes addresses, and only the pages the
    /// kernels touch take memory).
    std::uint64_t Algebra;
};
MemoriaAnalisi MemoriaDisponibile();

/// Has the dense kernels map their work buffer now, if they have not yet. The
/// kernels retry a failed map of it without end, so a process that could not
/// map it would never return from the factorisation: false, with nothing
/// called, when the buffer cannot be mapped. Once mapped, the kernels keep it
/// for the life of the process.
bool PreparaAlgebraDensa();

}  // namespace wolb
