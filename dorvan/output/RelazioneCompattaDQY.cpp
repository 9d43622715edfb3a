// The compact report: one page of tables and pictures.
#include "dorvan/output/RelazioneDQY.h"

namespace dorvan {

void ScriviRelazioneCompattaDQY(RelazioneDQY&) {}

}  // namespace dorvan
