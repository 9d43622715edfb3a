#include "wolb/fem/MemoriaVOMA.h"

#include "foundation/Testi.h"

namespace wolb {

std::uint64_t MemoriaTabelle(const DatiVOMA& d, int punti) {
    const std::uint64_t n = static_cast<std::uint64_t>(d.NNodi) + 2;
    const std::uint64_t e = static_cast<std::uint64_t>(d.NElementi) + 1;
    const std::uint64_t p = static_cast<std::uint64_t>(punti > 0 ? punti : 0);
    const std::uint64_t c = static_cast<std::uint64_t>(d.NCondizioni) + 1;
    // Per condition: loads 3, imposed values 3, temperatures 1, soil 1 and the
    // three displacement arrays per node; 9 surface values per element; initial
    // and final resultants per point.
    const std::uint64_t perCondizione = 11 * n + 9 * e + 11 * p;
    const std::uint64_t matrici = d.InizioMatrici.empty() ? 0 : d.InizioMatrici.back();
    return 8 * (c * perCondizione + matrici);
}

std::uint64_t MemoriaRigidezza(const DatiVOMA& d) {
    return (9 * 8 + 4) * static_cast<std::uint64_t>(d.NodoBlocco.size());
}

namespace {

std::string MB(std::uint64_t b) { return std::to_string((b + (1 << 20) - 1) >> 20); }

}  // namespace

std::string MessaggioMemoriaInsufficiente(std::uint64_t byte, std::uint64_t limite) {
    return suite::TestoNumerato("0000Memoria insufficiente: il modello richiede") + " " + MB(byte) + " MB, " +
           suite::TestoNumerato("0000il limite e'") + " " + MB(limite) + " MB." + "\r\n" +
           suite::TestoNumerato("0000Elaborazione impossibile.");
}

std::string MessaggioMemoriaEsaurita(std::uint64_t limite) {
    return suite::TestoNumerato("0000Memoria insufficiente: il sistema non concede altra memoria, il limite e'") +
           " " + MB(limite) + " MB." + "\r\n" + suite::TestoNumerato("0000Elaborazione impossibile.");
}

bool MemoriaSufficiente(const ContestoVOMA& ctx, std::uint64_t byte, std::string& messaggio) {
    byte += ctx.MemoriaAlgebra;
    if (byte <= ctx.BudgetMemoria) return true;
    messaggio = MessaggioMemoriaInsufficiente(byte, ctx.BudgetMemoria);
    return false;
}

}  // namespace wolb
