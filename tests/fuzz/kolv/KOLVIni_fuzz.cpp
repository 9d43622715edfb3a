// The beam program's settings reader on any "KOLV.INI", the invariants the rest
// of the program relies on, and the writer on whatever was read.
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "foundation/Initiera.h"
#include "kolv/project/KOLVProcCatalogo.h"
#include "kolv/project/KOLVProcImpostazioni.h"
#include "tests/fuzz/Supporto.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    suite::fuzz::Prepara();
    return 0;
}

namespace {

template <class V>
void ControllaLista(const V& lista, int n) {
    if (n < 0 || lista.size() != static_cast<std::size_t>(n) + 1) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    suite::fuzz::ScriviFile("KOLV.INI", dati, n);
    suite::ConfigurazioneDefault();
    auto programma = std::make_unique<kolv::ProgrammaKOLV>();
    kolv::CatalogoMateriali(programma->impostazioni);
    kolv::LeggiImpostazioniKOLV(*programma);

    const kolv::ImpostazioniKOLV& k = programma->impostazioni;
    ControllaLista(k.NomeClasseCls, k.NClassiCls);
    ControllaLista(k.EClasseCls, k.NClassiCls);
    ControllaLista(k.FykAcciaioLentoCatalogo, k.NAcciaiLentiCatalogo);
    ControllaLista(k.EAcciaioPrecCatalogo, k.NAcciaiPrecCatalogo);
    ControllaLista(k.GeometriaTipoTrefolo, k.NTipiTrefolo);
    for (int t = 1; t <= k.NTipiTrefolo; ++t) {
        const kolv::TipoTrefolo& g = k.GeometriaTipoTrefolo[t];
        if (g.NFili < 0 || g.NFili > kolv::MaxFiliTrefolo) std::abort();
        if (g.OutlineCount < 0 || g.OutlineCount > kolv::MaxContorniTrefolo) std::abort();
        for (int c = 1; c <= g.OutlineCount; ++c)
            if (g.Outlines[c].PointCount < 0 || g.Outlines[c].PointCount > kolv::MaxPuntiContorno) std::abort();
    }
    for (double f : suite::Impostazioni().FattoriUnita)
        if (!(f > 0)) std::abort();

    if (n % 8 == 0) kolv::ScriviImpostazioniKOLV(*programma);  // the safe writer syncs: keep runs fast
    return 0;
}
