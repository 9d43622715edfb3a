// The settings a fresh installation starts from: the suite defaults with the
// installer's tables of alternative units and load categories. The installer
// writes them into "vux.ini" and so does the build for its own installation
// folder, so both start with the same units.
#pragma once

namespace vux {

/// Sets the installer's alternative units (sizes in the base units) into the settings.
void UnitaAlternativeDefault();
/// Sets the installer's load categories of codes 1 and 2 into the settings.
void CategorieCaricoDefault();
/// The suite defaults, then the two tables above: what a new "vux.ini" holds.
void ImpostazioniInstallazione();

}  // namespace vux
