// The header's units legend from the suite settings. Kept apart from the writer
// so that code which gives the legend itself does not need the settings.
#include "foundation/GeneralProcRTF.h"
#include "foundation/Initiera.h"
#include "foundation/Testi.h"

namespace suite {

void DocumentoRTF::IntestazioneRTF(std::string_view intestazione, std::string_view piePagina,
                                   int primaPagina, int unitaNonUsate, const FontRelazioneRTF& font) {
    LegendaUnitaRTF legenda;
    legenda.Didascalia = TestoNumerato(Variante().TestoUnitaMisura);
    for (std::size_t k = 0; k < legenda.NomiUnita.size(); ++k)
        legenda.NomiUnita[k] = Impostazioni().NomiUnita[k];
    IntestazioneRTF(intestazione, piePagina, primaPagina, unitaNonUsate, font, legenda);
}

}  // namespace suite
