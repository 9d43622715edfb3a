#include "sections/ZurivovLettura.h"

#include <limits>
#include <string>

#include "foundation/Numeri.h"
#include "foundation/TxtFls.h"

namespace sections {

void ReadOptionalReal(suite::FileTesto& file, double& valore) {
    const std::string riga = file.LeggiTesto();
    std::size_t inizio = 0;
    while (inizio < riga.size() && static_cast<unsigned char>(riga[inizio]) <= 32) ++inizio;
    if (inizio < riga.size()) {
        std::size_t fine = inizio;
        while (fine < riga.size() && static_cast<unsigned char>(riga[fine]) > 32) ++fine;
        auto v = suite::ConvertiReale(std::string_view(riga).substr(inizio, fine - inizio));
        if (!v) throw suite::ErroreIO(106);
        valore = *v;
    }
    file.ProssimaRiga();
}

void SkipLines(suite::FileTesto& file, int righe) {
    for (int i = 0; i < righe; ++i) file.ProssimaRiga();
}

std::int32_t ReadCount(suite::FileTesto& file, std::int64_t massimo, std::uint64_t byteMinimi) {
    const std::int64_t n = file.LeggiIntero();
    if (n < 0 || n > massimo || n > std::numeric_limits<std::int32_t>::max() - 1)
        throw suite::ErroreIO(106);
    file.ControllaConteggio(n, byteMinimi);
    return static_cast<std::int32_t>(n);
}

}  // namespace sections
