// The chapters of the extended report and the result tables it shares with the
// compact one. Not written yet: the extended report holds the frame alone.
#include "dorvan/output/RelazioneDQY.h"

namespace dorvan {

void ScriviRelazioneEstesaDQY(RelazioneDQY&) {}

void TabellaSollecitazioniResistenti(RelazioneDQY&, bool, int) {}
void SegniVerificaFlessione(RelazioneDQY&) {}
EstremiFlessione ColonneFlessione(RelazioneDQY&) { return {}; }
int ColonneTaglio(RelazioneDQY&) { return 0; }
int RigheFessurazione(RelazioneDQY&, int, int) { return 0; }
void TabellaTensioniMassime(RelazioneDQY&, int, int, bool, const std::string&, double, double, double) {}

}  // namespace dorvan
