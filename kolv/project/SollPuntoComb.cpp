#include "kolv/project/SollPuntoComb.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kolv {

void TabellaSollPuntoComb::ControllaIndici(int k, int c, int p) {
    if (k < 1 || k > NumeroValori || c < 0 || c > MaxCombinazioni || p < 0 || p > MaxPunti)
        throw std::out_of_range("SollPuntoComb(" + std::to_string(k) + ", " + std::to_string(c) +
                                ", " + std::to_string(p) + ")");
}

double TabellaSollPuntoComb::Valore(int k, int c, int p) const {
    ControllaIndici(k, c, p);
    if (c >= static_cast<int>(righe_.size())) return 0;
    const std::vector<double>& blocco = righe_[c].set[(k - 1) / ValoriPerSet];
    const std::size_t i = static_cast<std::size_t>(p) * ValoriPerSet + (k - 1) % ValoriPerSet;
    return i < blocco.size() ? blocco[i] : 0;
}

void TabellaSollPuntoComb::LeggiValori(int k, int c, std::span<double> destinazione) const {
    const int punti = static_cast<int>(std::min<std::size_t>(destinazione.size(), MaxPunti + 1));
    ControllaIndici(k, c, std::max(punti - 1, 0));
    std::fill(destinazione.begin(), destinazione.end(), 0.0);
    if (c >= static_cast<int>(righe_.size())) return;
    const std::vector<double>& blocco = righe_[c].set[(k - 1) / ValoriPerSet];
    const std::size_t presenti = std::min<std::size_t>(static_cast<std::size_t>(punti), blocco.size() / ValoriPerSet);
    const double* v = blocco.data() + (k - 1) % ValoriPerSet;
    for (std::size_t p = 0; p < presenti; ++p) destinazione[p] = v[p * ValoriPerSet];
}

void TabellaSollPuntoComb::Cresci(std::vector<double>& blocco, int p) const {
    const std::size_t necessari = static_cast<std::size_t>(p + 1) * ValoriPerSet;
    if (blocco.size() >= necessari) return;
    // With the size announced the block gets exactly that; without, it grows
    // geometrically so that writing point after point stays linear.
    std::size_t punti = static_cast<std::size_t>(std::max(p, puntiPrevisti_)) + 1;
    if (p > puntiPrevisti_)
        punti = std::min<std::size_t>(std::max(punti, 2 * (blocco.size() / ValoriPerSet)),
                                      MaxPunti + 1);
    blocco.reserve(punti * ValoriPerSet);
    blocco.resize(punti * ValoriPerSet, 0.0);
}

void TabellaSollPuntoComb::Imposta(int k, int c, int p, double valore) {
    ControllaIndici(k, c, p);
    if (c >= static_cast<int>(righe_.size())) righe_.resize(c + 1);
    std::vector<double>& blocco = righe_[c].set[(k - 1) / ValoriPerSet];
    Cresci(blocco, p);
    blocco[static_cast<std::size_t>(p) * ValoriPerSet + (k - 1) % ValoriPerSet] = valore;
}

void TabellaSollPuntoComb::Prevedi(int nCombinazioni, int nPunti) {
    nPunti = std::clamp(nPunti, 0, static_cast<int>(MaxPunti));
    nCombinazioni = std::clamp(nCombinazioni, 0, static_cast<int>(MaxCombinazioni));
    puntiPrevisti_ = std::max(puntiPrevisti_, nPunti);
    const int fine = std::min(nCombinazioni + 1, static_cast<int>(righe_.size()));
    for (int c = 0; c < fine; ++c)
        for (std::vector<double>& blocco : righe_[c].set)
            if (!blocco.empty()) Cresci(blocco, puntiPrevisti_);
}

void TabellaSollPuntoComb::Svuota() {
    std::vector<Riga>().swap(righe_);
    puntiPrevisti_ = 0;
}

void TabellaSollPuntoComb::Scala(int nCombinazioni, int nPunti,
                                 const std::array<double, ValoriPerSet>& fattori) {
    const int ultimaRiga = std::min(nCombinazioni, static_cast<int>(righe_.size()) - 1);
    for (int c = 1; c <= ultimaRiga; ++c) {
        for (std::vector<double>& blocco : righe_[c].set) {
            const std::size_t punti =
                std::min<std::size_t>(std::max(nPunti, 0) + 1, blocco.size() / ValoriPerSet);
            double* v = blocco.data();
            for (std::size_t p = 1; p < punti; ++p) {
                double* punto = v + p * ValoriPerSet;
                for (int i = 0; i < ValoriPerSet; ++i) punto[i] *= fattori[i];
            }
        }
    }
}

bool TabellaSollPuntoComb::operator==(const TabellaSollPuntoComb& altra) const {
    const std::size_t righe = std::max(righe_.size(), altra.righe_.size());
    static const std::vector<double> vuoto;
    for (std::size_t c = 0; c < righe; ++c)
        for (int s = 0; s < 2; ++s) {
            const std::vector<double>& a = c < righe_.size() ? righe_[c].set[s] : vuoto;
            const std::vector<double>& b = c < altra.righe_.size() ? altra.righe_[c].set[s] : vuoto;
            const std::size_t n = std::max(a.size(), b.size());
            for (std::size_t i = 0; i < n; ++i)
                if ((i < a.size() ? a[i] : 0.0) != (i < b.size() ? b[i] : 0.0)) return false;
        }
    return true;
}

std::size_t TabellaSollPuntoComb::ByteOccupati() const {
    std::size_t byte = righe_.capacity() * sizeof(Riga);
    for (const Riga& r : righe_)
        for (const std::vector<double>& blocco : r.set) byte += blocco.capacity() * sizeof(double);
    return byte;
}

}  // namespace kolv
