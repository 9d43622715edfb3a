// What the summary and the extended report share when they report the checks
// at a section: the steel of a composed section as the section chapters take
// it, the ratio of the cast concrete, the tension flags of the second phase,
// the railway lines of the principal stress and the transitional checks of
// lifting and transport.
#pragma once

#include <string>

#include "kolv/geometry/SezioneCorrente.h"
#include "kolv/report/KOLVRTF.h"
#include "kolv/report/LetturaRisultati.h"

namespace kolv {

/// The steel of a composed section as the section chapters take it.
struct AcciaiSezione {
    PuntiAcciaio barre, trefoli, cavi;
};
AcciaiSezione Acciai(const SezioneCorrente& s);

/// The ratio of the cast concrete: against the precast one when the outline
/// has a precast ring, else the reference itself.
double RapportoGetto(const ProgettoKOLV& p, const SezioneCorrente& s);

/// The entered homogenisation coefficient of a steel when not negative, else
/// its modulus over the precast concrete's (0 without a precast modulus).
double CoefficienteOmogeneizzazione(const ProgettoKOLV& p, double coefficiente, double modulo);

/// Whether the concrete of each part reacts in tension in the second phase,
/// at x between the samples of `in`: where it is precompressed and the report
/// choice lets it.
struct TrazioneFase2 {
    bool Pref = false, Getto = false;
};
TrazioneFase2 TensioniReagentiFase2(const RelazioneKOLV& r, const lettura::Intervallo& in, double x);

/// The railway check of the principal tensile stress at the centroid in the
/// rare combination: the lead line `introduzione` (with its "\par"), the
/// three stresses at x and the verdict against 0.045 x 0.83 x Rck28.
void RigheTensionePrincipaleRFI(RelazioneKOLV& r, const std::string& introduzione, const lettura::Intervallo& in,
                                double x);

/// The lifting and transport checks of the beams that have the scheme and
/// whose check is chosen, under heading `numero` + `sub` at depth `livello`
/// (lifting and transport one deeper, the beams two deeper). False, and
/// nothing written, when neither is due.
bool CapitoloFasiTransitorie(RelazioneKOLV& r, const std::string& numero, const std::string& sub, int livello);

}  // namespace kolv
