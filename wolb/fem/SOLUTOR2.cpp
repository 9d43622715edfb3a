// Block solution of the profile equations, one load condition after another.
//
// Each coefficient receives the updates of the pivots in pivot order, whatever
// the block sizes, so results do not depend on the buffer parameters. The matrix
// part of the elimination depends only on which equations are prescribed: it is
// factored once per distinct set of prescribed equations and reused for every
// condition sharing the set; the right-hand side of each condition then goes
// through the same updates in the same order as a fresh elimination would give.
#include <algorithm>
#include <cmath>
#include <map>

#include "foundation/Testi.h"
#include "wolb/fem/FasiVOMA.h"
#include "wolb/fem/FileRisultatiVOMA.h"
#include "wolb/fem/MemoriaVOMA.h"

namespace wolb {
namespace {

using suite::TestoNumerato;

/// Row layout of the profile in the new numbering, equations 1..M.
struct Righe {
    std::vector<std::int64_t> Diagonale;  ///< index of a_t,t in the profile
    std::vector<int> Fine;                ///< band end e_t

    explicit Righe(const DatiVOMA& d) {
        const int M = d.NEquazioni;
        Diagonale.assign(static_cast<std::size_t>(M) + 1, 0);
        Fine.assign(static_cast<std::size_t>(M) + 1, 0);
        for (int t = 1; t <= M; ++t) {
            const int r = (t - 1) / 3 + 1, g = (t - 1) % 3 + 1;
            const std::int64_t w = d.BandaNodo[r];
            Diagonale[t] = (d.InizioRiga[r] - 1 + (g - 1) * w) * 3 + (g - 1);
            Fine[t] = t + static_cast<int>(3 * w - (g - 1)) - 1;
        }
    }
    int Lunghezza(int t) const { return Fine[t] - t + 1; }
};

/// Factors the matrix for one set of prescribed equations, in place. Keeps the
/// diagonals of prescribed pivots (which the elimination zeroes) aside. False
/// with the message on a zero pivot of a free equation.
class Fattorizzazione {
public:
    Fattorizzazione(const Righe& righe, const ParametriSolutore& par, MemoProgresso& memo,
                    std::size_t rigaProgresso)
        : righe_(righe), par_(par), memo_(memo), riga_(rigaProgresso) {}

    bool Esegui(double* A, const std::vector<char>& prescritta, std::vector<double>& diagonali,
                int condizione, std::string& messaggio) {
        A_ = A;
        prescritta_ = &prescritta;
        diagonali_ = &diagonali;
        const int M = static_cast<int>(righe_.Fine.size()) - 1;
        const std::int64_t valoriPivot = std::min(par_.ValoriBuffer, par_.ValoriBloccoPivot);
        for (int s = 1; s <= M;) {
            const int q = std::max(1, Adatta(s, M - s + 1, par_.RigheBuffer, valoriPivot));
            int m = q;
            while (m > 1 && m + righe_.Lunghezza(s + m - 1) - 1 > q) {
                --m;
                if (m < q / 4) {
                    m = std::max(1, q / 2);
                    break;
                }
            }
            memo_.Righe[riga_] = "Cond. " + std::to_string(condizione) + " - blk 1-" + std::to_string(m);
            const int ultimo = s + m - 1;
            for (int p = s; p <= ultimo; ++p) {
                if (!Pivot(p, messaggio)) return false;
                const int fino = std::min(ultimo, righe_.Fine[p]);
                for (int t = p + 1; t <= fino; ++t) Applica(p, t);
            }
            // Rows coupled to the block stream through the rest of the buffer.
            std::int64_t valoriUsati = 0;
            for (int p = s; p <= ultimo; ++p) valoriUsati += righe_.Lunghezza(p);
            const int fineAccoppiate = righe_.Fine[ultimo];
            for (int da = ultimo + 1; da <= fineAccoppiate;) {
                const int n = std::max(1, Adatta(da, fineAccoppiate - da + 1, par_.RigheBuffer - m,
                                                 par_.ValoriBuffer - valoriUsati));
                for (int t = da; t < da + n; ++t) {
                    int p = s;
                    while (righe_.Fine[p] < t) ++p;  // band ends grow with p
                    for (; p <= ultimo; ++p) Applica(p, t);
                }
                da += n;
            }
            s = ultimo + 1;
        }
        return true;
    }

private:
    /// Rows from `da` that fit within the limits (at most `richieste`).
    int Adatta(int da, int richieste, std::int64_t righe, std::int64_t valori) const {
        int n = 0;
        std::int64_t v = 0;
        while (n < richieste && n + 1 <= righe && v + righe_.Lunghezza(da + n) <= valori) {
            v += righe_.Lunghezza(da + n);
            ++n;
        }
        return n;
    }

    bool Pivot(int p, std::string& messaggio) {
        double& app = A_[righe_.Diagonale[p]];
        if ((*prescritta_)[p]) {
            (*diagonali_)[p] = app;
            app = 0;
            return true;
        }
        if (app == 0) {
            messaggio = TestoNumerato("0000Elemento diagonale nullo!") + " eq." + std::to_string(p) + "\r\n" +
                        TestoNumerato("0000Probabile labilita'.");
            return false;
        }
        return true;
    }

    void Applica(int p, int t) {
        if ((*prescritta_)[p]) return;  // a prescribed pivot changes right-hand sides only
        const double* rp = A_ + righe_.Diagonale[p];
        const double apt = rp[t - p];
        if (apt == 0) return;
        const double f = apt / rp[0];
        double* rt = A_ + righe_.Diagonale[t];
        const int n = righe_.Fine[p] - t + 1;
        const double* sorgente = rp + (t - p);
        for (int c = 0; c < n; ++c) rt[c] -= f * sorgente[c];
    }

    const Righe& righe_;
    const ParametriSolutore& par_;
    MemoProgresso& memo_;
    std::size_t riga_;
    double* A_ = nullptr;
    const std::vector<char>* prescritta_ = nullptr;
    std::vector<double>* diagonali_ = nullptr;
};

/// Forward reduction of one right-hand side through a factored matrix.
void RiduciTermineNoto(const Righe& righe, const double* A, const std::vector<char>& prescritta,
                       const std::vector<double>& diagonali, const std::vector<double>& imposti,
                       std::vector<double>& b) {
    const int M = static_cast<int>(b.size()) - 1;
    for (int p = 1; p <= M; ++p) {
        const double* rp = A + righe.Diagonale[p];
        const int fine = righe.Fine[p];
        if (prescritta[p]) {
            const double dp = imposti[p];
            b[p] -= diagonali[p] * dp;
            for (int t = p + 1; t <= fine; ++t) b[t] -= rp[t - p] * dp;
            continue;
        }
        const double bp = b[p];
        for (int t = p + 1; t <= fine; ++t) {
            const double apt = rp[t - p];
            if (apt != 0) b[t] -= apt / rp[0] * bp;
        }
    }
}

}  // namespace

void SOLUTOR2(DatiVOMA& d, ContestoVOMA& ctx) {
    FaseVOMA fase(ctx, "0000Soluzione sistema di");
    ctx.MessaggioCalcolo.clear();
    const int M = d.NEquazioni, N = d.NNodi;
    ctx.Memo.Righe.back() += " " + std::to_string(M) + " " + TestoNumerato("0000equazioni");
    const Righe righe(d);
    std::vector<int> originale(static_cast<std::size_t>(N) + 1);
    for (int i = 1; i <= N; ++i) originale[d.NuovoNumero[i]] = i;
    auto eqOriginale = [&](int t) { return 3 * (originale[(t - 1) / 3 + 1] - 1) + (t - 1) % 3 + 1; };
    std::vector<double> codice(static_cast<std::size_t>(M) + 1), molla(static_cast<std::size_t>(M) + 1);
    for (int t = 1; t <= M; ++t) {
        const int n = originale[(t - 1) / 3 + 1], g = (t - 1) % 3;
        codice[t] = d.CodiciVincolo[n][g];
        molla[t] = d.CostantiMolla[n][g];
    }

    // Prescribed values of every condition, new numbering; conditions grouped by
    // the set of prescribed equations.
    const int C = d.NCondizioni;
    std::vector<std::vector<double>> imposti(static_cast<std::size_t>(C) + 1);
    std::map<std::vector<char>, std::vector<int>> gruppi;
    std::vector<std::vector<char>> insiemi(static_cast<std::size_t>(C) + 1);
    for (int c = 1; c <= C; ++c) {
        auto& dv = imposti[c];
        dv.assign(static_cast<std::size_t>(M) + 1, ValoreLibero);
        std::vector<char> prescritta(static_cast<std::size_t>(M) + 1, 0);
        for (int t = 1; t <= M; ++t) {
            dv[t] = codice[t] == 1 ? 0.0 : d.SpostImpostiCond[c][eqOriginale(t)];
            prescritta[t] = dv[t] != ValoreLibero;
        }
        insiemi[c] = prescritta;
        gruppi[prescritta].push_back(c);
    }
    std::vector<std::vector<int>> ordine;
    if (ctx.Solutore.RiusaFattorizzazione) {
        for (auto& voce : gruppi) ordine.push_back(voce.second);
        std::sort(ordine.begin(), ordine.end());
    } else {
        for (int c = 1; c <= C; ++c) ordine.push_back({c});
    }
    const bool inPosto = ordine.size() <= 1;
    VettoreZeri copia;
    if (!inPosto) {
        std::string messaggio;
        if (!MemoriaSufficiente(ctx, MemoriaTabelle(d, d.NPuntiTotale) + 2 * MemoriaProfilo(d), messaggio))
            return fase.Errore(messaggio);
    }

    for (int c = 1; c <= C; ++c)
        for (auto* v : {&d.SpostamentoWz, &d.RotazioneRx, &d.RotazioneRy})
            (*v)[c].assign(static_cast<std::size_t>(N) + 1, 0.0);

    std::string avvisi;
    std::vector<double> diagonali(static_cast<std::size_t>(M) + 1, 0.0);
    for (const auto& condizioni : ordine) {
        const std::vector<char>& prescritta = insiemi[condizioni.front()];
        double* A = d.ProfiloRigidezza.data();
        if (!inPosto) {
            copia = d.ProfiloRigidezza;
            A = copia.data();
        }
        bool fattorizzata = false;
        for (int c : condizioni) {
            ctx.Memo.Aggiungi("");
            const std::size_t riga = ctx.Memo.Righe.size() - 1;
            std::vector<double> b(static_cast<std::size_t>(M) + 1, 0.0);
            bool nulli = true;
            for (int t = 1; t <= M; ++t) {
                b[t] = d.CarichiNodaliCond[c][originale[(t - 1) / 3 + 1]][(t - 1) % 3];
                if (b[t] != 0) nulli = false;
            }
            if (nulli)
                avvisi += TestoNumerato("0000Condizione di carico") + " " + std::to_string(c) + " " +
                          TestoNumerato("0000con carichi tutti nulli!") + "\r\n" +
                          TestoNumerato("0000L'elaborazione continua.");
            if (!fattorizzata) {
                std::string errore;
                Fattorizzazione fatt(righe, ctx.Solutore, ctx.Memo, riga);
                if (!fatt.Esegui(A, prescritta, diagonali, c, errore)) return fase.Errore(errore);
                fattorizzata = true;
            } else {
                ctx.Memo.Righe[riga] = "Cond. " + std::to_string(c);
            }
            const auto& dv = imposti[c];
            RiduciTermineNoto(righe, A, prescritta, diagonali, dv, b);
            ctx.Memo.Aggiungi(TestoNumerato("0000Sostituz. all'indietro"));

            std::vector<double> x(static_cast<std::size_t>(M) + 1, 0.0), R(x.size(), 0.0);
            for (int t = M; t >= 1; --t) {
                const double* rt = A + righe.Diagonale[t];
                double s = -b[t];
                for (int k = t + 1; k <= righe.Fine[t]; ++k) s += rt[k - t] * x[k];
                if (prescritta[t]) {
                    x[t] = dv[t];
                    R[t] = s;
                } else {
                    x[t] = -s / rt[0];
                    R[t] = -molla[t] * x[t];
                }
                if (!std::isfinite(x[t]))
                    return fase.Errore(TestoNumerato("0000Spostamento non finito!") + " eq." +
                                       std::to_string(t) + "\r\n" + TestoNumerato("0000Probabile labilita'."));
            }
            std::vector<double> sp(static_cast<std::size_t>(M)), rz(static_cast<std::size_t>(M));
            for (int t = 1; t <= M; ++t) {
                const int o = eqOriginale(t);
                sp[static_cast<std::size_t>(o - 1)] = x[t];
                rz[static_cast<std::size_t>(o - 1)] = R[t];
            }
            for (int n = 1; n <= N; ++n) {
                d.SpostamentoWz[c][n] = sp[static_cast<std::size_t>(3 * (n - 1))];
                d.RotazioneRx[c][n] = sp[static_cast<std::size_t>(3 * (n - 1) + 1)];
                d.RotazioneRy[c][n] = sp[static_cast<std::size_t>(3 * (n - 1) + 2)];
            }
            const std::string n = std::to_string(c);
            std::string errore;
            if (!ScriviFileDoppi(ctx.CartellaProgetto + "LAST.SP" + n, sp, errore) ||
                !ScriviFileDoppi(ctx.CartellaProgetto + "LAST.RZ" + n, rz, errore))
                return fase.Errore(errore);
        }
    }
    ctx.MessaggioCalcolo = avvisi;
    fase.Riuscita();
}

}  // namespace wolb
