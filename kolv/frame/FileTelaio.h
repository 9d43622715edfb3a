// The frame-model file (".TEL"): the whole input of one plane-frame model, its
// drawing and report settings and its tables of extremes, written for the
// plane-frame program outside the suite, which is its only reader.
#pragma once

#include <array>
#include <string>

#include "kolv/frame/TdatiGOLP.h"

namespace kolv {

/// Writes `modello` to the file `nome` (a relative name falls in the current
/// folder) with the six current unit names `nomiUnita` (length, mass, force,
/// pressure, temperature, angle). Values are written as the record holds them:
/// callers convert the model to base units around the call.
///
/// The file is written through a temporary file that replaces `nome` only when
/// every line was written, so a failed write leaves no partial file and keeps
/// any previous one. Returns true when the file was written and closed; on
/// failure returns false without a message (the caller reports it).
bool ScriviFileTelaio(const TdatiGOLP& modello, const std::string& nome,
                      const std::array<std::string, 6>& nomiUnita);

/// The same with the current unit names of the suite settings; also sets the
/// shared EsitoOK flag to the result, which the callers test.
bool ScriviFileTelaio(const TdatiGOLP& modello, const std::string& nome);

}  // namespace kolv
