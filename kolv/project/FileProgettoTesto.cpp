#include "kolv/project/FileProgettoTesto.h"

#include <limits>

#include "foundation/GeneralProc.h"
#include "foundation/Testi.h"
#include "sections/ZurivovLettura.h"

namespace kolv {

namespace {

constexpr int ErroreFormato = 106;

}  // namespace

int LettoreProgetto::Intero() {
    const std::int64_t n = file_.LeggiIntero();
    if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max())
        throw suite::ErroreIO(ErroreFormato);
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

bool LettoreProgetto::Booleano() { return suite::LeggiBooleano(file_.LeggiRiga()); }

std::string LettoreProgetto::RestoRiga() {
    std::string resto = file_.LeggiTesto();
    file_.ProssimaRiga();
    const std::size_t inizio = resto.find_first_not_of(' ');
    return inizio == std::string::npos ? std::string() : resto.substr(inizio);
}

int LettoreProgetto::Conteggio(int massimo) {
    const int n = InteroRiga();
    if (n < 0 || n > massimo) throw suite::ErroreIO(ErroreFormato);
    return n;
}

void LettoreProgetto::Salta(int righe) { sections::SaltaRighe(file_, righe); }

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

void ScrittoreProgetto::Booleano(bool valore) { Riga(suite::TestoBooleano(valore)); }

void ScriviMascheraTrefoli(suite::ScritturaTesto& file, MascheraTrefoli m) {
    ScrittoreProgetto out(file, " ");
    for (int base : {0, 5}) {
        for (int i = 1; i <= 4; ++i) out.R(m.DatiMaschera[base + i]);
        out.Fine();
        out.Reale(m.DatiMaschera[base + 5]);
        out.Riga();
        out.Riga();
        out.Riga();
    }
    out.Intero(m.NLivelliMaschera);
    for (int k = 1; k <= std::min(m.NLivelliMaschera, MaxLivelliMaschera); ++k) {
        const int fori = std::min(m.NForiLivello[k], MaxForiLivello);
        out.IS(m.NForiLivello[k]).RS(m.YLivello[k]);
        for (int h = 1; h <= fori; ++h) out.RS(m.XForo[k][h]);
        out.Fine();
    }
    out.Intero(m.ChiusuraMaschera);
}

void ControllaForiFermagetto(suite::FileTesto& file, MascheraTrefoli& m, std::string& messaggio) {
    LettoreProgetto in(file);
    for (int base : {0, 5}) {
        for (int i = 1; i <= 4; ++i) m.DatiMaschera[base + i] = in.Reale();
        in.FineRiga();
        sections::LeggiRealeFacoltativo(file, m.DatiMaschera[base + 5]);
        in.Salta(3);
    }
    m.NLivelliMaschera = in.Conteggio(MaxLivelliMaschera);
    for (int k = 1; k <= m.NLivelliMaschera; ++k) {
        int fori = in.Intero();
        if (fori < 0) throw suite::ErroreIO(106);
        m.YLivello[k] = in.Reale();
        if (fori > MaxForiLivello) {
            fori = MaxForiLivello;
            messaggio = suite::TestoNumerato("0965N. fori fermagetto troppo elevato");
        }
        m.NForiLivello[k] = fori;
        for (int h = 1; h <= fori; ++h) m.XForo[k][h] = in.Reale();
        in.FineRiga();
    }
    m.ChiusuraMaschera = in.InteroRiga();
}

}  // namespace kolv
