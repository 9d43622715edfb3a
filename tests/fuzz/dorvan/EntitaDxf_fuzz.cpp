// The DXF reader on any file: the store never passes its limits, the rebuilt
// vertex list stays within the check's section, and a failed read leaves the
// store exactly as it was.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "dorvan/core/DatiVerifica.h"
#include "dorvan/core/DxfHandOver.h"
#include "tests/fuzz/Supporto.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    suite::fuzz::Prepara();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    using namespace dorvan;
    using namespace sections;
    suite::fuzz::ScriviFile("f.dxf", dati, n);
    ArchivioDxf a;
    a.LimiteVertici = n % 2 ? 170 : 200;
    a.Poligono = {{1, 2}};
    const ArchivioDxf prima = a;
    if (!LeggiEntitaDxf(a, "f.dxf")) {
        if (!(a.Poligono == prima.Poligono) || !a.Cerchi.empty() || !a.Polilinee.empty()) std::abort();
        return 0;
    }
    if (a.Polilinee.size() > MaxPolilineeDxf || a.Cerchi.size() > MaxCerchiDxf) std::abort();
    for (const auto& p : a.Polilinee)
        if (static_cast<int>(p.size()) > a.LimiteVertici) std::abort();
    if (static_cast<int>(a.Segmenti.size()) > a.LimiteVertici - 1) std::abort();
    if (static_cast<int>(a.Poligono.size()) > a.LimiteVertici || a.InizioAnelli.size() > MaxPolilineeDxf) std::abort();
    if (a.TipoErrore < 0 || a.TipoErrore > 3) std::abort();
    auto v = std::make_unique<DatiVerifica>();
    ConsegnaDxf(a, *v);
    if (v->NVerticiSez1 > MaxVertici || v->NArmatureA > MaxArmature) std::abort();
    return 0;
}
