#include "wolb/results/RisultatiVOMA.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <initializer_list>

#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Testi.h"
#include "foundation/TxtFls.h"
#include "foundation/Unita.h"
#include "wolb/fem/ElementiVOMA.h"

namespace wolb {

namespace {

void Errore(const char* testo, const std::string& nome) {
    suite::Bip();
    suite::MostraErrore(suite::TestoNumerato(testo) + " " + nome);
    OperazioneRiuscita() = false;
}

/// Reads up to `doppi` doubles of a result file (little-endian) into `dove`;
/// the count read, or -1 with its box when the file cannot be opened.
long long LeggiDoppi(const std::string& nome, std::size_t doppi, double* dove) {
    std::FILE* f = nullptr;
    try {
        f = suite::ApriFileRegolare(nome);
    } catch (const suite::ErroreIO&) {
        Errore("0000Impossibile leggere il file", nome);
        return -1;
    }
    const std::size_t letti = doppi == 0 ? 0 : std::fread(dove, 8, doppi, f);
    std::fclose(f);
    if constexpr (std::endian::native != std::endian::little)
        for (std::size_t i = 0; i < letti; ++i) {
            std::uint64_t u = std::bit_cast<std::uint64_t>(dove[i]), v = 0;
            for (int k = 0; k < 8; ++k, u >>= 8) v = (v << 8) | (u & 0xFF);
            dove[i] = std::bit_cast<double>(v);
        }
    return static_cast<long long>(letti);
}

/// Sizes a table for a reading that writes each of its entries: the memory of
/// an earlier reading is taken as it stands, without clearing it again, and a
/// larger table takes new memory without copying the old entries.
template <class Tabella>
void Dimensiona(Tabella& t, std::size_t n) {
    if (t.capacity() < n) Tabella().swap(t);
    t.resize(n);
}

/// Sizes a table of `righe` rows (condition 0 first) of `larghezza` entries
/// (entry 0 first) and zeroes the entries that hold no result, row 0 and entry
/// 0 of each row.
template <class Tabella>
void DimensionaPerCondizioni(Tabella& t, std::size_t righe, std::size_t larghezza) {
    Dimensiona(t, righe * larghezza);
    std::fill_n(t.begin(), larghezza, typename Tabella::value_type{});
    for (std::size_t c = 1; c < righe; ++c) t[c * larghezza] = {};
}

/// One quantity of a result file: where its record 0 goes and its unit factor.
struct Colonna {
    double* inizio;
    double fattore;
};

/// Reads `record` records of one double for each column from the file: value
/// j of record i goes, in the current units, to inizio[i] of column j. The
/// records the file does not hold whole (all of them when it cannot be opened)
/// are zero; a short file gives one box.
void LeggiColonne(const std::string& nome, std::size_t record, std::initializer_list<Colonna> colonne) {
    // One buffer for every file of a reading.
    static thread_local std::vector<double> valori;
    const std::size_t larghezza = colonne.size();
    if (valori.size() < record * larghezza) valori.resize(record * larghezza);
    const long long letti = LeggiDoppi(nome, record * larghezza, valori.data());
    const std::size_t interi = letti < 0 ? 0 : std::size_t(letti) / larghezza;
    std::size_t j = 0;
    for (const Colonna& c : colonne) {
        if (c.fattore != 1)
            for (std::size_t i = 0; i < interi; ++i) c.inizio[i] = valori[i * larghezza + j] * c.fattore;
        else
            for (std::size_t i = 0; i < interi; ++i) c.inizio[i] = valori[i * larghezza + j];
        std::fill(c.inizio + interi, c.inizio + record, 0.0);
        ++j;
    }
    if (letti >= 0 && interi < record) Errore("0000Errore in lettura file", nome);
}

/// Factors of Mx, My, Mxy, Vx, Vy; `converti` is false when all of them are 1.
struct FattoriSollecitazioni {
    Sollecitazioni fattori;
    bool converti;
    Sollecitazioni Converti(Sollecitazioni s) const {
        if (converti)
            for (std::size_t k = 0; k < s.size(); ++k) s[k] *= fattori[k];
        return s;
    }
};

/// A file of `record` records of five doubles straight into the resultants
/// from `dove`, in the current units; the records the file does not hold
/// whole are zero, and a short file gives one box.
void LeggiSollecitazioni(const std::string& nome, std::size_t record, Sollecitazioni* dove,
                         const FattoriSollecitazioni& f) {
    static_assert(sizeof(Sollecitazioni) == 5 * sizeof(double));
    const long long letti = LeggiDoppi(nome, 5 * record, record ? dove->data() : nullptr);
    const std::size_t interi = letti < 0 ? 0 : std::size_t(letti) / 5;
    if (f.converti)
        for (std::size_t i = 0; i < interi; ++i) dove[i] = f.Converti(dove[i]);
    std::fill(dove + interi, dove + record, Sollecitazioni{});
    if (letti >= 0 && interi < record) Errore("0000Errore in lettura file", nome);
}

}  // namespace

void LeggiRisultatiVOMA(const ProgettoPiastra& p, const std::string& cartella, RisultatiVOMA& r) {
    OperazioneRiuscita() = true;
    r.NPuntiTotale = r.NNodiElementiTotale = 0;
    const int C = std::clamp(p.NumCondizioni, 0, MaxCondizioni);
    const int N = std::clamp(p.NumNodi, 0, std::min(MaxNodi, static_cast<int>(p.NodoX.size()) - 1));
    const int E = std::clamp(p.NumElementi, 0, std::min(MaxElementi, static_cast<int>(p.ElemNumNodi.size()) - 1));
    r.NumCondizioni = C;
    r.NumNodi = N;
    r.NumElementi = E;
    r.NumPunti.assign(std::size_t(E) + 1, 0);
    r.NumNodiEl.assign(std::size_t(E) + 1, 0);
    r.PrimoPunto.assign(std::size_t(E) + 1, 0);
    r.PrimoNodoEl.assign(std::size_t(E) + 1, 0);
    for (int e = 1; e <= E; ++e) {
        r.NumPunti[std::size_t(e)] = NumPuntiIntegrazione(p.ElemRegola[std::size_t(e)]);
        r.NumNodiEl[std::size_t(e)] = std::clamp(p.ElemNumNodi[std::size_t(e)], 0, 8);
        r.PrimoPunto[std::size_t(e)] = r.NPuntiTotale;
        r.PrimoNodoEl[std::size_t(e)] = r.NNodiElementiTotale;
        r.NPuntiTotale += r.NumPunti[std::size_t(e)];
        r.NNodiElementiTotale += r.NumNodiEl[std::size_t(e)];
    }
    const std::size_t P = std::size_t(r.NPuntiTotale), T = std::size_t(r.NNodiElementiTotale);
    const std::size_t righe = std::size_t(C) + 1, nodi = std::size_t(N) + 1;

    // Every value is put into the current units as it is read: the factors may
    // still hold the ratios of a units change.
    suite::ImpostaUnitaCorrenti();
    const auto& f = suite::Impostazioni().FattoriUnita;
    const double L = f[suite::Lunghezza], F = f[suite::Forza], A = f[suite::Angolo];
    const double FL = F * L, SuL = F / L, Suolo = F / (L * L);

    // Every table is sized again and each of its entries written below; the
    // memory is kept from one analysis to the next.
    // 1. Integration points.
    for (auto* t : {&r.PuntoIntX, &r.PuntoIntY}) {
        Dimensiona(*t, P + 1);
        (*t)[0] = 0;
    }
    LeggiColonne(cartella + "LAST.SAM", P, {{r.PuntoIntX.data() + 1, L}, {r.PuntoIntY.data() + 1, L}});

    // 2. Nodal results.
    DimensionaPerCondizioni(r.SpostamentoWz, righe, nodi);
    DimensionaPerCondizioni(r.RotazioneRx, righe, nodi);
    DimensionaPerCondizioni(r.RotazioneRy, righe, nodi);
    DimensionaPerCondizioni(r.ReazioneZ, righe, nodi);
    DimensionaPerCondizioni(r.ReazioneMx, righe, nodi);
    DimensionaPerCondizioni(r.ReazioneMy, righe, nodi);
    for (int c = 1; c <= C; ++c) {
        const std::string n = std::to_string(c);
        const std::size_t k = r.IndiceNodo(c, 1);
        LeggiColonne(cartella + "LAST.SP" + n, std::size_t(N),
                     {{r.SpostamentoWz.data() + k, L}, {r.RotazioneRx.data() + k, A}, {r.RotazioneRy.data() + k, A}});
        LeggiColonne(cartella + "LAST.RZ" + n, std::size_t(N),
                     {{r.ReazioneZ.data() + k, F}, {r.ReazioneMx.data() + k, FL}, {r.ReazioneMy.data() + k, FL}});
    }

    // 3-5. Resultants at the points and at the element nodes, principal moments.
    const FattoriSollecitazioni s{{F, F, F, SuL, SuL}, F != 1 || L != 1};
    DimensionaPerCondizioni(r.SollecitazioniPunti, righe, P + 1);
    DimensionaPerCondizioni(r.SollecitazioniNodi, righe, T + 1);
    DimensionaPerCondizioni(r.MomentoM1, righe, P + 1);
    DimensionaPerCondizioni(r.MomentoM2, righe, P + 1);
    DimensionaPerCondizioni(r.AngoloAlfa, righe, P + 1);
    for (int c = 1; c <= C; ++c) {
        const std::string n = std::to_string(c);
        const std::size_t base = std::size_t(c) * (P + 1) + 1;
        LeggiSollecitazioni(cartella + "LAST.TE" + n, P, r.SollecitazioniPunti.data() + base, s);
        LeggiSollecitazioni(cartella + "LAST.TN" + n, T, r.SollecitazioniNodi.data() + std::size_t(c) * (T + 1) + 1, s);
        LeggiColonne(cartella + "LAST.TP" + n, P,
                     {{r.MomentoM1.data() + base, F}, {r.MomentoM2.data() + base, F}, {r.AngoloAlfa.data() + base, A}});
    }

    // 6. Soil pressures, only with a soil model.
    DimensionaPerCondizioni(r.PressioneSuolo, righe, nodi);
    if (p.TerrenoModello.Tipo != "-") {
        for (int c = 1; c <= C; ++c)
            LeggiColonne(cartella + "LAST.PT" + std::to_string(c), std::size_t(N),
                         {{r.PressioneSuolo.data() + r.IndiceNodo(c, 1), Suolo}});
    } else {
        std::fill(r.PressioneSuolo.begin(), r.PressioneSuolo.end(), 0.0);
    }
}

}  // namespace wolb
