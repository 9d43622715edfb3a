// The result reader on any bytes as every result file of a small model: no
// crash, and the extremes computed over whatever was read.
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "foundation/Initiera.h"
#include "tests/fuzz/Supporto.h"
#include "wolb/core/ProgettoPiastra.h"
#include "wolb/results/EstremiRisultati.h"
#include "wolb/results/RisultatiVOMA.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    suite::fuzz::Prepara();
    suite::ConfigurazioneDefault();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    static const std::unique_ptr<wolb::ProgrammaWOLB> programma = [] {
        auto p = std::make_unique<wolb::ProgrammaWOLB>();
        wolb::ImpostaElenchiNomi(*p);
        wolb::AzzeraDatiPiastra(*p);
        wolb::ProgettoPiastra& m = p->progetto;
        m.NumNodi = 10;
        m.NumElementi = 2;
        m.NumCondizioni = 2;
        m.TerrenoModello.Tipo = "W";
        m.ElementiStrutturali.Num = 1;
        wolb::DimensionaModello(m, 10, 2, m.NumeriCarichiVOMA);
        m.ElemNumNodi[1] = 8;
        m.ElemRegola[1] = 13;
        m.ElemNumNodi[2] = 6;
        m.ElemRegola[2] = 2;
        m.ElemStrutturale[2] = 1;
        return p;
    }();
    suite::fuzz::ScriviFile("LAST.SAM", dati, n);
    for (const char* radice : {"LAST.SP", "LAST.RZ", "LAST.TE", "LAST.TN", "LAST.TP", "LAST.PT"})
        for (int c = 1; c <= 2; ++c) suite::fuzz::ScriviFile((std::string(radice) + std::to_string(c)).c_str(), dati, n);
    wolb::RisultatiVOMA r;
    wolb::LeggiRisultatiVOMA(programma->progetto, "", r);
    wolb::EstremiRisultati x;
    x.CalcolaEstremi(programma->progetto, r);
    if (r.NPuntiTotale != 12 || r.SollecitazioniPunti.size() != 3 * 13) std::abort();
    return 0;
}
