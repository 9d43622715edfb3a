#include "wolb/output/results/RisultatiVOMA.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>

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

/// A file of `record` records of five doubles straight into the resultants
/// from `dove`; a short file keeps its whole records, with one box.
void LeggiSollecitazioni(const std::string& nome, std::size_t record, Sollecitazioni* dove) {
    static_assert(sizeof(Sollecitazioni) == 5 * sizeof(double));
    const long long letti = LeggiDoppi(nome, 5 * record, dove->data());
    if (letti < 0) return;
    const std::size_t interi = std::size_t(letti) / 5;
    if (interi < record) {
        if (std::size_t(letti) % 5) dove[interi] = {};
        Errore("0000Errore in lettura file", nome);
    }
}

/// Reads `record` records of `larghezza` doubles each from the file and hands
/// record i (0-based) to `usa`; a short file stops at its last whole record
/// with one box for the file.
template <class F>
void LeggiRecord(const std::string& nome, std::size_t record, std::size_t larghezza, F&& usa) {
    // One buffer for every file of a reading.
    static thread_local std::vector<double> valori;
    if (valori.size() < record * larghezza) valori.resize(record * larghezza);
    const long long letti = LeggiDoppi(nome, record * larghezza, valori.data());
    if (letti < 0) return;
    const std::size_t interi = std::size_t(letti) / larghezza;
    for (std::size_t i = 0; i < interi; ++i) usa(i, &valori[i * larghezza]);
    if (interi < record) Errore("0000Errore in lettura file", nome);
}

}  // namespace

void LeggiRisultatiVOMA(const ProgettoPiastra& p, const std::string& cartella, RisultatiVOMA& r) {
    OperazioneRiuscita() = true;
    // Every table is sized again below; their memory is kept from one analysis to the next.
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
    const std::size_t nodali = std::size_t(C + 1) * std::size_t(N + 1);
    const std::size_t punti = std::size_t(C + 1) * (P + 1);

    // 1. Integration points.
    r.PuntoIntX.assign(P + 1, 0);
    r.PuntoIntY.assign(P + 1, 0);
    LeggiRecord(cartella + "LAST.SAM", P, 2, [&](std::size_t i, const double* v) {
        r.PuntoIntX[i + 1] = v[0];
        r.PuntoIntY[i + 1] = v[1];
    });

    // 2. Nodal results.
    for (auto* t : {&r.SpostamentoWz, &r.RotazioneRx, &r.RotazioneRy, &r.ReazioneZ, &r.ReazioneMx, &r.ReazioneMy})
        t->assign(nodali, 0);
    for (int c = 1; c <= C; ++c) {
        const std::string n = std::to_string(c);
        LeggiRecord(cartella + "LAST.SP" + n, std::size_t(N), 3, [&](std::size_t i, const double* v) {
            const std::size_t k = r.IndiceNodo(c, int(i) + 1);
            r.SpostamentoWz[k] = v[0];
            r.RotazioneRx[k] = v[1];
            r.RotazioneRy[k] = v[2];
        });
        LeggiRecord(cartella + "LAST.RZ" + n, std::size_t(N), 3, [&](std::size_t i, const double* v) {
            const std::size_t k = r.IndiceNodo(c, int(i) + 1);
            r.ReazioneZ[k] = v[0];
            r.ReazioneMx[k] = v[1];
            r.ReazioneMy[k] = v[2];
        });
    }

    // 3-5. Resultants at the points and at the element nodes, principal moments.
    r.SollecitazioniPunti.assign(punti, {});
    r.SollecitazioniNodi.assign(std::size_t(C + 1) * (T + 1), {});
    for (auto* t : {&r.MomentoM1, &r.MomentoM2, &r.AngoloAlfa}) t->assign(punti, 0);
    for (int c = 1; c <= C; ++c) {
        const std::string n = std::to_string(c);
        const std::size_t base = std::size_t(c) * (P + 1) + 1;
        LeggiSollecitazioni(cartella + "LAST.TE" + n, P, &r.SollecitazioniPunti[base]);
        LeggiSollecitazioni(cartella + "LAST.TN" + n, T, &r.SollecitazioniNodi[std::size_t(c) * (T + 1) + 1]);
        LeggiRecord(cartella + "LAST.TP" + n, P, 3, [&](std::size_t i, const double* v) {
            r.MomentoM1[base + i] = v[0];
            r.MomentoM2[base + i] = v[1];
            r.AngoloAlfa[base + i] = v[2];
        });
    }

    // 6. Soil pressures, only with a soil model.
    r.PressioneSuolo.assign(nodali, 0);
    if (p.TerrenoModello.Tipo != "-")
        for (int c = 1; c <= C; ++c)
            LeggiRecord(cartella + "LAST.PT" + std::to_string(c), std::size_t(N), 1,
                        [&](std::size_t i, const double* v) { r.PressioneSuolo[r.IndiceNodo(c, int(i) + 1)] = v[0]; });

    // 7. Into the current units: the factors may still hold the ratios of a units change.
    suite::ImpostaUnitaCorrenti();
    const auto& f = suite::Impostazioni().FattoriUnita;
    const double L = f[suite::Lunghezza], F = f[suite::Forza], A = f[suite::Angolo];
    auto scala = [](std::vector<double>& v, double k) {
        if (k != 1)
            for (double& x : v) x *= k;
    };
    scala(r.PuntoIntX, L);
    scala(r.PuntoIntY, L);
    scala(r.SpostamentoWz, L);
    scala(r.RotazioneRx, A);
    scala(r.RotazioneRy, A);
    scala(r.AngoloAlfa, A);
    scala(r.ReazioneZ, F);
    scala(r.ReazioneMx, F * L);
    scala(r.ReazioneMy, F * L);
    scala(r.MomentoM1, F);
    scala(r.MomentoM2, F);
    scala(r.PressioneSuolo, F / (L * L));
    if (F != 1 || L != 1)
        for (auto* t : {&r.SollecitazioniPunti, &r.SollecitazioniNodi})
            for (Sollecitazioni& s : *t) {
                for (int k = 0; k < 3; ++k) s[std::size_t(k)] *= F;
                s[3] *= F / L;
                s[4] *= F / L;
            }
}

}  // namespace wolb
