// The launcher's texts: numbered literals through the suite's translation table
// (suite::TestoNumeratoBreve, no text-id mode) and the launcher's own language
// table "VUX" + two letters + ".ini", which fills that same table.
#pragma once

#include <string>

namespace vux {

/// The launcher table's language; "ITALIANO" means no table to load.
std::string& LinguaLanciatore();

/// Loads prefix + the first two letters of LinguaLanciatore() + ".ini" from the
/// current folder into the suite's translation table. Returns an empty text on
/// success or when the language is "ITALIANO"; on failure the table is emptied,
/// the language goes back to "ITALIANO" and the file's name comes back.
std::string CaricaTabellaLingua(const std::string& prefisso);

}  // namespace vux
