#include "sections/ZurivovDatiSezione.h"

#include <limits>

#include "foundation/Numeri.h"
#include "foundation/TxtFls.h"
#include "sections/ZurivovLettura.h"

namespace sections {

void InizializzaDatiSezione(TdatiKOLV& dati) {
    dati.DatiMaschera.fill(0.0);
    dati.NLivelliMaschera = 0;
    dati.ChiusuraMaschera = 0;
}

void CopiaDatiSezione(TdatiKOLV& destinazione, const TdatiKOLV& sorgente) {
    if (&destinazione == &sorgente) return;
    const std::size_t livelli = static_cast<std::size_t>(std::max(sorgente.NLivelliMaschera, 0)) + 1;
    destinazione.DatiMaschera = sorgente.DatiMaschera;
    destinazione.NLivelliMaschera = sorgente.NLivelliMaschera;
    destinazione.ChiusuraMaschera = sorgente.ChiusuraMaschera;
    destinazione.NForiLivello.assign(livelli, 0);
    destinazione.YLivello.assign(livelli, 0.0);
    destinazione.XForo.assign(livelli, std::vector<double>(1, 0.0));
    for (std::size_t k = 0; k < livelli; ++k) {
        if (k < sorgente.NForiLivello.size()) destinazione.NForiLivello[k] = sorgente.NForiLivello[k];
        if (k < sorgente.YLivello.size()) destinazione.YLivello[k] = sorgente.YLivello[k];
        if (k == 0) continue;
        const std::size_t fori = static_cast<std::size_t>(std::max(destinazione.NForiLivello[k], 0)) + 1;
        std::vector<double>& x = destinazione.XForo[k];
        x.assign(fori, 0.0);
        if (k < sorgente.XForo.size()) {
            const std::vector<double>& s = sorgente.XForo[k];
            for (std::size_t h = 0; h < fori && h < s.size(); ++h) x[h] = s[h];
        }
    }
}

void LeggiDatiSezione(suite::FileTesto& file, TdatiKOLV& dati) {
    for (int i = 1; i <= 4; ++i) dati.DatiMaschera[i] = file.LeggiReale();
    file.ProssimaRiga();
    ReadOptionalReal(file, dati.DatiMaschera[5]);
    SkipLines(file, 3);
    for (int i = 6; i <= 9; ++i) dati.DatiMaschera[i] = file.LeggiReale();
    file.ProssimaRiga();
    ReadOptionalReal(file, dati.DatiMaschera[10]);
    SkipLines(file, 3);

    ReadStrandTemplate(file, dati);
}

namespace {

// Fewest bytes a level line ("c y", then the hole abscissae) and one hole take.
constexpr std::uint64_t MinBytesLevel = 4, MinBytesHole = 2;

}  // namespace

void ReadStrandTemplate(suite::FileTesto& file, TdatiKOLV& dati) {
    const std::int32_t livelli = ReadCount(file, std::numeric_limits<std::int32_t>::max(), MinBytesLevel);
    file.ProssimaRiga();
    dati.NLivelliMaschera = livelli;
    // The levels grow as they are read rather than being sized from the count
    // first, and each one needs data: a damaged count then costs nothing
    // before the read fails.
    dati.NForiLivello.assign(1, 0);
    dati.YLivello.assign(1, 0.0);
    dati.XForo.assign(1, std::vector<double>(1, 0.0));
    try {
        for (std::int32_t k = 1; k <= livelli; ++k) {
            file.RichiediDati();
            const std::int32_t fori = ReadCount(file, std::numeric_limits<std::int32_t>::max(), MinBytesHole);
            const double y = file.LeggiReale();
            std::vector<double> x(1, 0.0);
            for (std::int32_t h = 1; h <= fori; ++h) {
                file.RichiediDati();
                x.push_back(file.LeggiReale());
            }
            file.ProssimaRiga();
            dati.NForiLivello.push_back(fori);
            dati.YLivello.push_back(y);
            dati.XForo.push_back(std::move(x));
        }
    } catch (...) {
        dati.NLivelliMaschera = static_cast<std::int32_t>(dati.NForiLivello.size()) - 1;
        throw;
    }
    dati.ChiusuraMaschera = static_cast<std::int32_t>(file.LeggiIntero());
    file.ProssimaRiga();
}

void WriteSectionRecord(suite::ScritturaTesto& file, const TdatiKOLV& dati) {
    auto riga = [&](int da, int a) {
        for (int i = da; i <= a; ++i) {
            if (i > da) file.Scrivi(" ");
            file.ScriviReale(dati.DatiMaschera[i]);
        }
        file.ScriviRiga();
    };
    riga(1, 4);
    riga(5, 5);
    file.ScriviRiga().ScriviRiga().ScriviRiga();
    riga(6, 9);
    riga(10, 10);
    file.ScriviRiga().ScriviRiga().ScriviRiga();
    WriteStrandTemplate(file, dati);
}

void WriteStrandTemplate(suite::ScritturaTesto& file, const TdatiKOLV& dati) {
    file.ScriviIntero(dati.NLivelliMaschera).ScriviRiga();
    for (std::int32_t k = 1; k <= dati.NLivelliMaschera; ++k) {
        const std::size_t kk = static_cast<std::size_t>(k);
        const std::int32_t fori = kk < dati.NForiLivello.size() ? dati.NForiLivello[kk] : 0;
        file.ScriviIntero(fori).Scrivi(" ");
        file.ScriviReale(kk < dati.YLivello.size() ? dati.YLivello[kk] : 0.0).Scrivi(" ");
        for (std::int32_t h = 1; h <= fori; ++h) {
            const std::size_t hh = static_cast<std::size_t>(h);
            const bool presente = kk < dati.XForo.size() && hh < dati.XForo[kk].size();
            file.ScriviReale(presente ? dati.XForo[kk][hh] : 0.0).Scrivi(" ");
        }
        file.ScriviRiga();
    }
    file.ScriviIntero(dati.ChiusuraMaschera).ScriviRiga();
}

}  // namespace sections
