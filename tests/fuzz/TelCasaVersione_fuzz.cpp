// The version-news reply on any bytes, whole and in pieces: the reading ends in
// a known state, keeps within its size, and the pieces read as the whole.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "foundation/TelCasaVersione.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    const std::string_view risposta(reinterpret_cast<const char*>(dati), n);
    const suite::ProgrammaTelCasa programma{"KOLV", 9, 4, 7};
    suite::AvvisiIgnorati ignoratiIntera, ignoratiPezzi;
    suite::LetturaVersione intera(programma, ignoratiIntera), pezzi(programma, ignoratiPezzi);
    intera.Aggiungi(risposta);
    // Pieces of 1, 2, 3, ... bytes, as a network read may give them.
    for (std::size_t da = 0, passo = 1; da < n; da += passo, ++passo) pezzi.Aggiungi(risposta.substr(da, passo));
    for (const suite::LetturaVersione* l : {&intera, &pezzi}) {
        if (l->StatoLettura < 0 || l->StatoLettura > 7) std::abort();
        if (l->TestoTelCasa.size() > 4 * suite::DimensioneMassimaRisposta) std::abort();
        if (l->RicevutoTelCasa.size() > suite::DimensioneMassimaRisposta) std::abort();
    }
    if (intera.StatoLettura != pezzi.StatoLettura || intera.TestoTelCasa != pezzi.TestoTelCasa ||
        intera.NumeroVersione != pezzi.NumeroVersione || intera.CodiceNotizia != pezzi.CodiceNotizia)
        std::abort();
    return 0;
}
