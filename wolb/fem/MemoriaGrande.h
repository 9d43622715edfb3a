// Large zero-filled blocks for the solver's tables and factors.
//
// A block of a few megabytes or more is mapped straight from the system and,
// where the system offers them, laid on 2 MB pages: its first touch then costs
// one fault per 2 MB instead of one per 4 KB page, and the pages arrive
// already zeroed, so no pass clears them. Smaller blocks come from the heap.
#pragma once

#include <cstddef>

namespace wolb {

/// `byte` zero bytes, aligned as malloc aligns; nullptr when the memory is not there.
void* AllocaZeri(std::size_t byte);
/// Gives back a block of AllocaZeri with the size it was asked for.
void LiberaZeri(void* blocco, std::size_t byte) noexcept;

/// The C library's heap set for the solver's tables: blocks up to the mapped
/// size from the heap, some free memory kept at its top. Once for the process.
void PreparaMemoriaCalcolo();

/// The allocation functions of SuiteSparse (CHOLMOD and its orderings) routed
/// through AllocaZeri; set once for the process, before CHOLMOD's first use.
void InstradaMemoriaSuiteSparse();

}  // namespace wolb
