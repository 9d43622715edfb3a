#include "dorvan/core/LetturaDORVAN.h"

#include <cstdint>

#include "foundation/GeneralProc.h"

namespace dorvan {

int LettoreDORVAN::Intero() {
    const std::int64_t n = f_.LeggiIntero();
    if (n < INT32_MIN || n > INT32_MAX) throw ErroreFormato{};
    return static_cast<int>(n);
}

bool LettoreDORVAN::Booleano() { return suite::LeggiBooleano(f_.LeggiRiga()); }

int LettoreDORVAN::StatoFinestra() { return suite::LeggiStatoFinestra(f_.LeggiRiga()); }

int LettoreDORVAN::Conteggio(int massimo, int minimo) {
    const int n = Intero();
    f_.ProssimaRiga();
    if (n < minimo || n > massimo) throw ErroreFormato{};
    // Entries promised and the data ended: past a Ctrl-Z every read gives an
    // empty value without failing, and the list would read as so many empty entries.
    if (n > 0) f_.RichiediDati();
    return n;
}

void ScrittoreDORVAN::Interi(std::initializer_list<std::int64_t> valori, std::string_view separatore) {
    bool primo = true;
    for (std::int64_t n : valori) {
        if (!primo) f_.Scrivi(separatore);
        f_.ScriviIntero(n);
        primo = false;
    }
    f_.ScriviRiga();
}

void ScrittoreDORVAN::Reali(std::initializer_list<double> valori, std::string_view separatore) {
    bool primo = true;
    for (double x : valori) {
        if (!primo) f_.Scrivi(separatore);
        f_.ScriviReale(x);
        primo = false;
    }
    f_.ScriviRiga();
}

}  // namespace dorvan
