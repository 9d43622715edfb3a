#include "foundation/FileProgetto.h"

#include <limits>

#include "foundation/GeneralProc.h"

namespace suite {

namespace {

constexpr int ErroreFormato = 106;

}  // namespace

int LettoreProgetto::Intero() {
    const std::int64_t n = file_.LeggiIntero();
    if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max())
        throw ErroreIO(ErroreFormato);
    return static_cast<int>(n);
}

double LettoreProgetto::Reale() { return file_.LeggiReale(); }

int LettoreProgetto::InteroRiga() {
    const int n = Intero();
    FineRiga();
    return n;
}

double LettoreProgetto::RealeRiga() {
    const double x = Reale();
    FineRiga();
    return x;
}

bool LettoreProgetto::Booleano() { return LeggiBooleano(file_.LeggiRiga()); }

bool LettoreProgetto::BooleanoSpazi() { return LeggiBooleanoSpazi(file_.LeggiRiga()); }

std::string LettoreProgetto::RestoRiga() {
    std::string resto = file_.LeggiTesto();
    file_.ProssimaRiga();
    const std::size_t inizio = resto.find_first_not_of(' ');
    return inizio == std::string::npos ? std::string() : resto.substr(inizio);
}

int LettoreProgetto::Conteggio(int massimo, std::uint64_t byteMinimi) {
    const int n = Intero();
    if (n < 0 || n > massimo) throw ErroreIO(ErroreFormato);
    if (byteMinimi > 0) file_.ControllaConteggio(n, byteMinimi);
    FineRiga();
    // Entries promised and the data ended: past a Ctrl-Z every read gives an
    // empty value without failing, and the list would read as so many empty entries.
    if (n > 0) file_.RichiediDati();
    return n;
}

void LettoreProgetto::Salta(int righe) { for (int i = 0; i < righe; ++i) file_.ProssimaRiga(); }

void LettoreProgetto::SaltaVoci(long long voci, int righe) {
    for (long long v = 0; v < voci; ++v) {
        Voce();
        Salta(righe);
    }
}

void ScrittoreProgetto::Separa() {
    if (!inizioRiga_) file_.ScriviByte(separatore_);
    inizioRiga_ = false;
}

ScrittoreProgetto& ScrittoreProgetto::R(double x) {
    Separa();
    file_.ScriviReale(x);
    return *this;
}

ScrittoreProgetto& ScrittoreProgetto::I(std::int64_t n) {
    Separa();
    file_.ScriviIntero(n);
    return *this;
}

ScrittoreProgetto& ScrittoreProgetto::RS(double x) {
    file_.ScriviReale(x).ScriviByte(separatore_);
    inizioRiga_ = false;
    return *this;
}

ScrittoreProgetto& ScrittoreProgetto::IS(std::int64_t n) {
    file_.ScriviIntero(n).ScriviByte(separatore_);
    inizioRiga_ = false;
    return *this;
}

ScrittoreProgetto& ScrittoreProgetto::T(std::string_view testo) {
    Separa();
    file_.Scrivi(testo);
    return *this;
}

void ScrittoreProgetto::Fine() {
    file_.ScriviRiga();
    inizioRiga_ = true;
}

void ScrittoreProgetto::Riga(std::string_view testo) {
    file_.ScriviRiga(testo);
    inizioRiga_ = true;
}

void ScrittoreProgetto::Booleano(bool valore) { Riga(TestoBooleano(valore)); }

}  // namespace suite
