// What the chapters of the extended report share: a table described column by
// column over the report's buffers, and the defensive reading of the engines'
// per-combination arrays (an array shorter than the check reads 0).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dorvan/output/RelazioneDQY.h"
#include "foundation/GeneralProcRTF.h"

namespace dorvan {

/// Element k of a result array; 0 (or empty) outside it.
template <class T>
T ValoreRisultato(const std::vector<T>& a, int k) {
    return k >= 0 && static_cast<std::size_t>(k) < a.size() ? a[static_cast<std::size_t>(k)] : T{};
}
/// Element i of row k of a result matrix; 0 outside it.
inline double ValoreRisultato(const std::vector<std::vector<double>>& a, int k, int i) {
    return k >= 0 && static_cast<std::size_t>(k) < a.size() ? ValoreRisultato(a[static_cast<std::size_t>(k)], i) : 0.0;
}

/// A table of the report, described column by column. Column data point at the
/// value of the first row written (row r shows element r - 1); the arrays must
/// outlive Scrivi.
class ColonneTabella {
public:
    /// The row-number column: header and width (0 hides it).
    explicit ColonneTabella(std::string numero = "", int larghezza = 0)
        : intestazioni_{std::move(numero)}, larghezze_{larghezza} {}

    ColonneTabella& Testo(std::string intestazione, int larghezza, const std::string* dati) {
        return Aggiungi(std::move(intestazione), larghezza, suite::ColonnaTesto, dati, 0);
    }
    ColonneTabella& Reale(std::string intestazione, int larghezza, const double* dati, int decimali) {
        return Aggiungi(std::move(intestazione), larghezza, suite::ColonnaReale, dati, decimali);
    }

    /// The widths, row-number column first (for scaling and hiding).
    std::vector<int>& Larghezze() { return larghezze_; }
    int Colonne() const { return static_cast<int>(tipi_.size()); }

    /// Writes `righe` rows with the report's table font (or `font`).
    void Scrivi(RelazioneDQY& r, int righe, std::string_view didascalia = {}, int livello = 0,
                bool annidata = false) const {
        r.Tabella(didascalia, livello, righe, intestazioni_, larghezze_, tipi_, dati_, decimali_, annidata);
    }

private:
    ColonneTabella& Aggiungi(std::string intestazione, int larghezza, int tipo, suite::DatiColonnaRTF dati,
                             int decimali) {
        intestazioni_.push_back(std::move(intestazione));
        larghezze_.push_back(larghezza);
        tipi_.push_back(tipo);
        dati_.push_back(dati);
        decimali_.push_back(decimali);
        return *this;
    }

    std::vector<std::string> intestazioni_;
    std::vector<int> larghezze_;
    std::vector<int> tipi_;
    std::vector<suite::DatiColonnaRTF> dati_;
    std::vector<int> decimali_;
};

/// Cell i of buffer column k, growing nothing: rows outside the buffer are ignored.
inline std::string* CellaBuffer(RelazioneDQY& r, int k, int i) {
    auto& c = r.ColonneRelazione[static_cast<std::size_t>(k)];
    return i >= 0 && static_cast<std::size_t>(i) < c.size() ? &c[static_cast<std::size_t>(i)] : nullptr;
}

// The sections of the checks chapter written from the result tables' unit.

/// The shear section under heading `numero` (its own heading included).
void SezioneTaglio(RelazioneDQY& r, const std::string& numero);
/// The stress section of the serviceability sub-chapter `numero` ("C.S."),
/// sub-section K; returns whether it was written.
bool SezioneTensioni(RelazioneDQY& r, const std::string& numero, int k);
/// The crack section, sub-section K; returns whether it was written.
bool SezioneFessure(RelazioneDQY& r, const std::string& numero, int k);

}  // namespace dorvan
