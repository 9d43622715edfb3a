// The five label fields of the objects the label-properties dialog edits in
// the beam program: the user labels of the results diagrams (kind 11) and the
// labels of the input views (kinds 700 to 706).
#pragma once

#include "kolv/geometry/SezioneCorrente.h"
#include "kolv/project/ProgettoKOLV.h"

#include <functional>

namespace kolv {

/// An entry of a selection list: object kind and index.
struct OggettoSelezionato {
    int Tipo = 0;
    int Indice = 0;
    bool operator==(const OggettoSelezionato&) const = default;
};

/// The input views' decoding of object codes into a beam and a group or
/// tendon (from the input views).
struct DecodificheOggetti {
    std::function<void(int codice, int& trave, int& gruppo)> DecodificaIndiceBarra;
    std::function<void(int codice, int& trave, int& cavo)> DecodificaIndiceCavoA;
};

/// Field 0..4 of the object; false for a kind without label fields. Kinds 703,
/// 705 and 706 address the bar or tendon at that position of `vista`, the
/// section the input view shows; 704 the strand group of its current beam.
bool CampoEtichetta(const ProgrammaKOLV& programma, const SezioneCorrente& vista, const OggettoSelezionato& oggetto,
                    int campo, const DecodificheOggetti& decodifiche);
/// Writes field 0..4 of the object; nothing for a kind without label fields.
void ImpostaCampoEtichetta(ProgrammaKOLV& programma, const SezioneCorrente& vista, const OggettoSelezionato& oggetto,
                           int campo, bool valore, const DecodificheOggetti& decodifiche);

}  // namespace kolv
