#include "kolv/results/ModelloFase2File.h"

#include <array>
#include <memory>

#include "foundation/Initiera.h"
#include "foundation/Unita.h"
#include "kolv/frame/FileTelaio.h"

namespace kolv {

bool ScriviModelloFase2Base(const TdatiGOLP& modello, const std::string& nome) {
    suite::ImpostaUnitaCorrenti();
    const auto& fattori = suite::Impostazioni().FattoriUnita;
    std::array<double, 6> reciproci{};
    for (std::size_t i = 0; i < reciproci.size(); ++i) reciproci[i] = fattori[i] != 0 ? 1 / fattori[i] : 1;
    // The model is large: the copy lives on the heap.
    auto copia = std::make_unique<TdatiGOLP>(modello);
    ConvertiUnitaTelaio(*copia, reciproci);
    return ScriviFileTelaio(*copia, nome);
}

}  // namespace kolv
