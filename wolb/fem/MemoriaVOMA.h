// Memory the solver would size for a model, checked against the budget of the
// context before anything is allocated.
#pragma once

#include <cstdint>
#include <string>

#include "wolb/fem/VOMAProg.h"

namespace wolb {

/// Bytes of the per-condition tables and the per-point matrices for `punti`
/// integration points in all.
std::uint64_t MemoriaTabelle(const DatiVOMA& d, int punti);
/// Bytes of the stiffness blocks (their pattern made).
std::uint64_t MemoriaRigidezza(const DatiVOMA& d);
/// The message of a model that needs `byte` where `limite` are allowed.
std::string MessaggioMemoriaInsufficiente(std::uint64_t byte, std::uint64_t limite);
/// The message of an analysis whose memory the system refused part-way, under a
/// budget of `limite` bytes.
std::string MessaggioMemoriaEsaurita(std::uint64_t limite);
/// False, with a message naming the size, when `byte` exceed the budget.
bool MemoriaSufficiente(const ContestoVOMA& ctx, std::uint64_t byte, std::string& messaggio);

}  // namespace wolb
