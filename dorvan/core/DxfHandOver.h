// The section checker's side of the DXF import: what the reader found becomes
// section 1's outline and the type A bars of the check.
#pragma once

#include "sections/DxfReader.h"

namespace dorvan {

struct DatiVerifica;

/// Hands the result to the check: section 1's vertices and the type A bars,
/// each bar given by its area.
void ConsegnaDxf(const sections::ArchivioDxf& archivio, DatiVerifica& verifica);

}  // namespace dorvan
