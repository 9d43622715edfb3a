// Solution of the stiffness equations, one load condition after another.
//
// The equations of the prescribed degrees of freedom are set aside; the free
// ones are factored by a sparse Cholesky factorisation in a fill-reducing
// order (CHOLMOD), once per distinct set of prescribed equations, and every
// condition sharing the set is solved with that factor. Each solution is
// refined against residuals summed in extended precision, so the results do
// not depend on the order of the elimination beyond the last bits; the
// reactions of the prescribed equations are the residuals K x - b themselves.
#include <suitesparse/cholmod.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <map>
#include <memory>

#include "foundation/Testi.h"
#include "wolb/fem/FasiVOMA.h"
#include "wolb/fem/FileRisultatiVOMA.h"
#include "wolb/fem/LimitiMemoria.h"
#include "wolb/fem/MemoriaGrande.h"
#include "wolb/fem/MemoriaVOMA.h"

namespace wolb {
namespace {

using suite::TestoNumerato;

/// Band ends of the profile rows, new numbering, equations 1..M: what the
/// progress line of the first condition of a factorisation names.
struct Righe {
    std::vector<int> Fine;

    explicit Righe(const DatiVOMA& d) {
        const int M = d.NEquazioni;
        Fine.assign(static_cast<std::size_t>(M) + 1, 0);
        for (int t = 1; t <= M; ++t) {
            const int r = (t - 1) / 3 + 1, g = (t - 1) % 3 + 1;
            Fine[t] = t + static_cast<int>(3 * std::int64_t{d.BandaNodo[r]} - (g - 1)) - 1;
        }
    }
    int Lunghezza(int t) const { return Fine[t] - t + 1; }

    /// Rows from `da` that fit within the limits (at most `richieste`).
    int Adatta(int da, int richieste, std::int64_t righe, std::int64_t valori) const {
        int n = 0;
        std::int64_t v = 0;
        while (n < richieste && n + 1 <= righe && v + Lunghezza(da + n) <= valori) {
            v += Lunghezza(da + n);
            ++n;
        }
        return n;
    }

    /// The pivot blocks of the buffer through the whole profile, as the progress
    /// line "blk 1-m" has always named them; the size of the last one.
    int UltimoBlocco(const ParametriSolutore& par) const {
        const int M = static_cast<int>(Fine.size()) - 1;
        const std::int64_t valoriPivot = std::min(par.ValoriBuffer, par.ValoriBloccoPivot);
        int m = 0;
        for (int s = 1; s <= M;) {
            const int q = std::max(1, Adatta(s, M - s + 1, par.RigheBuffer, valoriPivot));
            m = q;
            while (m > 1 && m + Lunghezza(s + m - 1) - 1 > q) {
                --m;
                if (m < q / 4) {
                    m = std::max(1, q / 2);
                    break;
                }
            }
            s += m;
        }
        return m;
    }
};

/// Calls `usa(i, j, k)` for each stored coefficient K(i, j), i <= j, equations in
/// the new numbering (1-based), k its index in the blocks; by rows i, each row
/// by columns j ascending.
template <class F>
void PerCoefficiente(const DatiVOMA& d, F&& usa) {
    for (int a = 1; a <= d.NNodi; ++a)
        for (int g = 0; g < 3; ++g)
            for (std::int64_t k = d.InizioBlocchi[static_cast<std::size_t>(a)];
                 k < d.InizioBlocchi[static_cast<std::size_t>(a) + 1]; ++k) {
                const int b = d.NodoBlocco[static_cast<std::size_t>(k)];
                for (int h = b == a ? g : 0; h < 3; ++h)
                    usa(3 * (a - 1) + g + 1, 3 * (b - 1) + h + 1, static_cast<std::size_t>(9 * k + 3 * g + h));
            }
}


/// CHOLMOD's two interfaces, by the integer of its indices: the 32-bit one
/// keeps the matrix and the factor's pattern in half the memory, the 64-bit
/// one serves the matrices too large for it.
template <class I>
struct Interfaccia;
template <>
struct Interfaccia<int> {
    static constexpr auto start = cholmod_start;
    static constexpr auto finish = cholmod_finish;
    static constexpr auto allocate_sparse = cholmod_allocate_sparse;
    static constexpr auto free_sparse = cholmod_free_sparse;
    static constexpr auto analyze = cholmod_analyze;
    static constexpr auto factorize = cholmod_factorize;
    static constexpr auto free_factor = cholmod_free_factor;
    static constexpr auto zeros = cholmod_zeros;
    static constexpr auto solve = cholmod_solve;
    static constexpr auto free_dense = cholmod_free_dense;
};
template <>
struct Interfaccia<SuiteSparse_long> {
    static constexpr auto start = cholmod_l_start;
    static constexpr auto finish = cholmod_l_finish;
    static constexpr auto allocate_sparse = cholmod_l_allocate_sparse;
    static constexpr auto free_sparse = cholmod_l_free_sparse;
    static constexpr auto analyze = cholmod_l_analyze;
    static constexpr auto factorize = cholmod_l_factorize;
    static constexpr auto free_factor = cholmod_l_free_factor;
    static constexpr auto zeros = cholmod_l_zeros;
    static constexpr auto solve = cholmod_l_solve;
    static constexpr auto free_dense = cholmod_l_free_dense;
};

/// CHOLMOD's workspace, started and finished with the solver phase.
template <class I>
struct Cholmod {
    using Api = Interfaccia<I>;
    cholmod_common c;
    Cholmod() {
        InstradaMemoriaSuiteSparse();
        Api::start(&c);
        c.print = 0;
        c.error_handler = nullptr;
    }
    ~Cholmod() { Api::finish(&c); }
    Cholmod(const Cholmod&) = delete;
    Cholmod& operator=(const Cholmod&) = delete;

    template <class T, int (*libera)(T**, cholmod_common*)>
    struct Libera {
        cholmod_common* c;
        void operator()(T* a) const { libera(&a, c); }
    };
    using Sparsa = std::unique_ptr<cholmod_sparse, Libera<cholmod_sparse, Api::free_sparse>>;
    using Fattore = std::unique_ptr<cholmod_factor, Libera<cholmod_factor, Api::free_factor>>;
    using Densa = std::unique_ptr<cholmod_dense, Libera<cholmod_dense, Api::free_dense>>;
    Sparsa Matrice(cholmod_sparse* a) { return Sparsa(a, {&c}); }
    Fattore Analisi(cholmod_sparse* a) { return Fattore(Api::analyze(a, &c), {&c}); }
    Densa Vettore(cholmod_dense* x) { return Densa(x, {&c}); }
};

std::string MessaggioPivotNullo(int t) {
    return TestoNumerato("0000Elemento diagonale nullo!") + " eq." + std::to_string(t) + "\r\n" +
           TestoNumerato("0000Probabile labilita'.");
}

/// The memory message of the phase when CHOLMOD could not have the memory it
/// asked for: above the budget or not, it is not there. Always false.
bool MemoriaMancante(const ContestoVOMA& ctx, std::uint64_t byte, std::string& messaggio) {
    byte += ctx.MemoriaAlgebra;
    messaggio = MessaggioMemoriaInsufficiente(byte, std::min<std::uint64_t>(ctx.BudgetMemoria, byte > 0 ? byte - 1 : 0));
    return false;
}

/// The stiffness pattern in the order of elimination: a fill-reducing order
/// of the node graph (AMD's, or nested dissection's where that gives the
/// smaller factor; postordered), each node's equations kept together. Every
/// factorisation takes its matrix from it already permuted and as the lower
/// triangle by columns, which CHOLMOD factors as it stands: no permuted or
/// transposed copies of the matrix are made.
class OrdineEliminazione {
public:
    /// False when CHOLMOD has not the memory for the ordering.
    template <class I>
    bool Calcola(const DatiVOMA& d, Cholmod<I>& ch) {
        const auto N = static_cast<std::size_t>(d.NNodi);
        const auto blocchi = static_cast<std::size_t>(d.InizioBlocchi[N + 1]);
        Nodo.assign(N, 0);
        Posizione.assign(N + 1, 0);
        if (N == 0) return true;
        {
            // The node graph: the blocks' pattern is its lower triangle by columns.
            auto G = ch.Matrice(Cholmod<I>::Api::allocate_sparse(N, N, blocchi, 1, 1, -1, CHOLMOD_PATTERN, &ch.c));
            if (!G) return false;
            auto* p = static_cast<I*>(G->p);
            auto* i = static_cast<I*>(G->i);
            for (std::size_t a = 0; a <= N; ++a) p[a] = static_cast<I>(d.InizioBlocchi[a + 1]);
            for (std::size_t k = 0; k < blocchi; ++k) i[k] = d.NodoBlocco[k] - 1;
            // AMD's order; where its factor is dense, as on wide meshes, nested
            // dissection's too, and the one with the smaller factor. On a narrow
            // mesh AMD's factor is sparse and nested dissection would not gain
            // what it costs.
            ch.c.nmethods = 1;
            ch.c.method[0].ordering = CHOLMOD_AMD;
            ch.c.postorder = 1;
            ch.c.supernodal = CHOLMOD_SIMPLICIAL;
            auto L = ch.Analisi(G.get());
            if (!L) return false;
            LnzNodi = ch.c.lnz;
            if (ch.c.fl >= 60 * ch.c.lnz) {
                ch.c.method[0].ordering = CHOLMOD_NESDIS;
                auto D = ch.Analisi(G.get());
                if (D && ch.c.lnz < LnzNodi) {
                    L = std::move(D);
                    LnzNodi = ch.c.lnz;
                }
            }
            const auto* perm = static_cast<const I*>(L->Perm);
            for (std::size_t q = 0; q < N; ++q) {
                Nodo[q] = static_cast<int>(perm[q]) + 1;
                Posizione[static_cast<std::size_t>(Nodo[q])] = static_cast<int>(q);
            }
        }
        // For each position, the neighbours later in the order, ascending, with
        // their block; a block stored the other way round is read transposed.
        Inizio.assign(N + 1, 0);
        for (std::size_t a = 1; a <= N; ++a)
            for (auto k = d.InizioBlocchi[a] + 1; k < d.InizioBlocchi[a + 1]; ++k) {
                const auto b = static_cast<std::size_t>(d.NodoBlocco[static_cast<std::size_t>(k)]);
                ++Inizio[static_cast<std::size_t>(std::min(Posizione[a], Posizione[b])) + 1];
            }
        for (std::size_t q = 0; q < N; ++q) Inizio[q + 1] += Inizio[q];
        Vicino.assign(static_cast<std::size_t>(Inizio[N]), {});
        std::vector<std::int64_t> riempimento(Inizio.begin(), Inizio.end() - 1);
        for (std::size_t a = 1; a <= N; ++a)
            for (auto k = d.InizioBlocchi[a] + 1; k < d.InizioBlocchi[a + 1]; ++k) {
                const auto b = static_cast<std::size_t>(d.NodoBlocco[static_cast<std::size_t>(k)]);
                const bool trasposto = Posizione[b] < Posizione[a];
                const int prima = std::min(Posizione[a], Posizione[b]), dopo = std::max(Posizione[a], Posizione[b]);
                Vicino[static_cast<std::size_t>(riempimento[static_cast<std::size_t>(prima)]++)] = {dopo, 2 * k + trasposto};
            }
        for (std::size_t q = 0; q < N; ++q)
            std::sort(Vicino.begin() + Inizio[q], Vicino.begin() + Inizio[q + 1],
                      [](const Legame& x, const Legame& y) { return x.posizione < y.posizione; });
        return true;
    }

    struct Legame {
        int posizione;          ///< of the later neighbour
        std::int64_t blocco2;   ///< 2 * block index, + 1 when the block is stored transposed
    };
    double LnzNodi = 0;                ///< entries of the node graph's factor
    std::vector<int> Nodo;             ///< [position 0..N-1] node (new numbering)
    std::vector<int> Posizione;        ///< [node 1..N] position
    std::vector<std::int64_t> Inizio;  ///< [position] first of its later neighbours in Vicino
    std::vector<Legame> Vicino;
};

/// What the phase asks of the factor of a set of prescribed equations.
class Fattorizzazione {
public:
    virtual ~Fattorizzazione() = default;
    /// False with the message on a zero pivot of a free equation, on a free
    /// equation left without stiffness of its own (a mechanism), or on memory.
    /// The last factorisation of the phase (`ultima`) keeps its matrix and the
    /// coefficients of the prescribed equations, and frees the blocks: the
    /// factor then takes the blocks' place in memory.
    virtual bool Esegui(const ContestoVOMA& ctx, std::uint64_t memoriaFasi, bool ultima, std::string& messaggio) = 0;
    /// x of the free equations from b (every equation, the prescribed ones'
    /// values in x already); refined against the whole residual, returned in r.
    virtual void Risolvi(const std::vector<double>& b, std::vector<double>& x, std::vector<long double>& r) = 0;
};

/// The factor of the free equations of one set of prescribed equations, with
/// CHOLMOD's indices of type I.
template <class I>
class FattoreCholmod final : public Fattorizzazione {
    using Api = Interfaccia<I>;

public:
    FattoreCholmod(DatiVOMA& d, Cholmod<I>& ch, const OrdineEliminazione& ordine, const std::vector<char>& prescritta)
        : d_(d), ch_(ch), ordine_(ordine), colonna_(static_cast<std::size_t>(d.NEquazioni) + 1, -1) {
        for (int a : ordine.Nodo)
            for (int g = 0; g < 3; ++g) {
                const int t = 3 * (a - 1) + g + 1;
                if (prescritta[static_cast<std::size_t>(t)]) continue;
                colonna_[static_cast<std::size_t>(t)] = static_cast<long>(equazioni_.size());
                equazioni_.push_back(t);
            }
    }

    bool Esegui(const ContestoVOMA& ctx, std::uint64_t memoriaFasi, bool ultima, std::string& messaggio) override {
        const auto n = equazioni_.size();
        if (n == 0) return true;
        const double* K = d_.BlocchiRigidezza.data();
        const auto& o = ordine_;
        // The free equations of a node, by position.
        auto libere = [&](int q, int* eq) {
            int m = 0;
            const int a = o.Nodo[static_cast<std::size_t>(q)];
            for (int g = 0; g < 3; ++g)
                if (colonna_[static_cast<std::size_t>(3 * (a - 1) + g + 1)] >= 0) eq[m++] = g;
            return m;
        };
        const int N = d_.NNodi;
        std::vector<unsigned char> quante(static_cast<std::size_t>(N));
        std::size_t nz = 0;
        for (int q = 0; q < N; ++q) {
            int eq[3];
            quante[static_cast<std::size_t>(q)] = static_cast<unsigned char>(libere(q, eq));
        }
        for (int q = 0; q < N; ++q) {
            const std::size_t m = quante[static_cast<std::size_t>(q)];
            std::size_t dopo = 0;
            for (auto v = o.Inizio[static_cast<std::size_t>(q)]; v < o.Inizio[static_cast<std::size_t>(q) + 1]; ++v)
                dopo += quante[static_cast<std::size_t>(o.Vicino[static_cast<std::size_t>(v)].posizione)];
            nz += m * (m + 1) / 2 + m * dopo;
        }
        A_ = ch_.Matrice(Api::allocate_sparse(n, n, nz, 1, 1, -1, CHOLMOD_REAL, &ch_.c));
        if (!A_) return MemoriaMancante(ctx, memoriaFasi + 12 * nz, messaggio);
        auto* p = static_cast<I*>(A_->p);
        auto* ri = static_cast<I*>(A_->i);
        auto* x = static_cast<double*>(A_->x);
        // Columns in the order of elimination: a node's own block (its upper
        // triangle stored), then the blocks of its later neighbours. A free
        // equation without stiffness would be a zero pivot to the elimination
        // in the equations' order, whatever came before it (a positive
        // semi-definite matrix has nothing else in that row): the first such
        // equation is named.
        I q0 = 0;
        std::size_t colonna = 0;
        int nullo = 0;
        for (int q = 0; q < N; ++q) {
            int eq[3];
            const int m = libere(q, eq);
            const int a = o.Nodo[static_cast<std::size_t>(q)];
            const double* diagonale = K + 9 * d_.InizioBlocchi[static_cast<std::size_t>(a)];
            for (int u = 0; u < m; ++u, ++colonna) {
                p[colonna] = q0;
                const int g = eq[u];
                if (diagonale[4 * g] == 0) {
                    const int t = 3 * (a - 1) + g + 1;
                    if (nullo == 0 || t < nullo) nullo = t;
                }
                for (int w = u; w < m; ++w) {
                    ri[q0] = static_cast<I>(colonna) + (w - u);
                    x[q0++] = diagonale[3 * g + eq[w]];
                }
                for (auto v = o.Inizio[static_cast<std::size_t>(q)]; v < o.Inizio[static_cast<std::size_t>(q) + 1]; ++v) {
                    const auto& l = o.Vicino[static_cast<std::size_t>(v)];
                    const int b = o.Nodo[static_cast<std::size_t>(l.posizione)];
                    const double* blocco = K + 9 * (l.blocco2 >> 1);
                    const bool trasposto = l.blocco2 & 1;
                    for (int h = 0; h < 3; ++h) {
                        const long c = colonna_[static_cast<std::size_t>(3 * (b - 1) + h + 1)];
                        if (c < 0) continue;
                        ri[q0] = static_cast<I>(c);
                        x[q0++] = trasposto ? blocco[3 * h + g] : blocco[3 * g + h];
                    }
                }
            }
        }
        p[n] = q0;
        if (nullo != 0) {
            messaggio = MessaggioPivotNullo(nullo);
            return false;
        }
        if (ultima) {
            PerCoefficiente(d_, [&](int i, int j, std::size_t k) {
                if (colonna_[static_cast<std::size_t>(i)] < 0 || colonna_[static_cast<std::size_t>(j)] < 0)
                    vincolati_.push_back({i, j, K[k]});
            });
            d_.BlocchiRigidezza = VettoreZeri();
        }

        for (const bool supernodale : {true, false}) {
            // Supernodal L L' first; a matrix that is not positive definite (a
            // negative spring) goes through a simplicial L D L', which only a
            // zero pivot stops. The matrix is already in its order.
            ch_.c.nmethods = 1;
            ch_.c.method[0].ordering = CHOLMOD_NATURAL;
            ch_.c.postorder = 0;
            ch_.c.supernodal = supernodale ? CHOLMOD_SUPERNODAL : CHOLMOD_SIMPLICIAL;
            ch_.c.final_ll = supernodale;
            L_ = ch_.Analisi(A_.get());
            if (!L_) return MemoriaMancante(ctx, memoriaFasi + 12 * nz, messaggio);
            const auto fattore = static_cast<std::uint64_t>(ch_.c.lnz) * 12 + 12 * nz;
            if (!MemoriaSufficiente(ctx, memoriaFasi + fattore, messaggio)) return false;
            Api::factorize(A_.get(), L_.get(), &ch_.c);
            if (ch_.c.status == CHOLMOD_OUT_OF_MEMORY) return MemoriaMancante(ctx, memoriaFasi + fattore, messaggio);
            if (ch_.c.status == CHOLMOD_OK) {
                const int labile = EquazioneLabile();
                if (labile != 0) {
                    messaggio = MessaggioPivotNullo(labile);
                    return false;
                }
                if (!ultima) A_.reset();  // the residuals are summed from the blocks
                return true;
            }
        }
        messaggio = MessaggioPivotNullo(equazioni_[std::min<std::size_t>(L_->minor, n - 1)]);
        return false;
    }

    /// The first free equation whose pivot is lost in the rounding of its own
    /// assembled stiffness; 0 when none is. A structure free to move as a
    /// rigid body (no support, or a single point that lets it turn) has
    /// stiffness left on no equation of that motion: rounding never leaves an
    /// exact zero, and the factorisation goes through with a pivot many
    /// orders below the equation's diagonal, which would give displacements
    /// of that size over the pivot. A pivot against its own diagonal does not
    /// depend on the units of the equation (a rotation or a deflection).
    int EquazioneLabile() const {
        constexpr double Soglia = 1e-10;
        const cholmod_factor& L = *L_;
        const auto* a = static_cast<const double*>(A_->x);
        const auto* ap = static_cast<const I*>(A_->p);
        const auto* l = static_cast<const double*>(L.x);
        const auto n = equazioni_.size();
        int labile = 0;
        auto controlla = [&](std::size_t j, double pivot) {
            const double diagonale = a[ap[j]];
            if (std::fabs(pivot) <= Soglia * std::fabs(diagonale)) {
                const int t = equazioni_[j];
                if (labile == 0 || t < labile) labile = t;
            }
        };
        if (L.is_super) {
            // Supernodal L L': each supernode's columns are a dense block, its
            // rows pi[s]..pi[s + 1] - 1 stored from px[s] column after column.
            const auto* super = static_cast<const I*>(L.super);
            const auto* pi = static_cast<const I*>(L.pi);
            const auto* px = static_cast<const I*>(L.px);
            for (std::size_t s = 0; s < L.nsuper; ++s) {
                const auto righe = static_cast<std::size_t>(pi[s + 1] - pi[s]);
                for (auto j = static_cast<std::size_t>(super[s]); j < static_cast<std::size_t>(super[s + 1]); ++j) {
                    const std::size_t k = j - static_cast<std::size_t>(super[s]);
                    const double ljj = l[static_cast<std::size_t>(px[s]) + k * righe + k];
                    controlla(j, ljj * ljj);
                }
            }
        } else {
            // Simplicial: the first entry of each column is L's diagonal (L L')
            // or D itself (L D L').
            const auto* lp = static_cast<const I*>(L.p);
            for (std::size_t j = 0; j < n; ++j) {
                const double v = l[lp[j]];
                controlla(j, L.is_ll ? v * v : v);
            }
        }
        return labile;
    }

    void Risolvi(const std::vector<double>& b, std::vector<double>& x, std::vector<long double>& r) override {
        const auto n = equazioni_.size();
        std::vector<double> scala;
        if (n == 0) return Residuo(b, x, r, scala);
        auto rhs = ch_.Vettore(Api::zeros(n, 1, CHOLMOD_REAL, &ch_.c));
        auto* v = static_cast<double*>(rhs->x);
        double precedente = HUGE_VAL;
        for (int correzioni = 0;; ++correzioni) {
            Residuo(b, x, r, scala);
            double norma = 0;
            bool arrotondamento = true;
            for (std::size_t i = 0; i < n; ++i) {
                const auto t = static_cast<std::size_t>(equazioni_[i]);
                v[i] = static_cast<double>(r[t]);
                norma = std::max(norma, std::fabs(v[i]));
                arrotondamento = arrotondamento && std::fabs(v[i]) <= DBL_EPSILON * scala[t];
            }
            // Stop when each residual is within the rounding of the products it
            // comes from, when the residuals no longer shrink (the last bits are
            // reached), or after four corrections; r is then the residual of x.
            if (arrotondamento || !(norma < precedente / 2) || correzioni == 4) break;
            precedente = norma;
            auto dx = ch_.Vettore(Api::solve(CHOLMOD_A, L_.get(), rhs.get(), &ch_.c));
            if (!dx) break;
            const auto* w = static_cast<const double*>(dx->x);
            for (std::size_t i = 0; i < n; ++i) x[static_cast<std::size_t>(equazioni_[i])] += w[i];
        }
    }

private:
    /// r = b - K x over every equation, summed in extended precision, and
    /// s = |b| + |K| |x|, the size of what each residual is the difference of:
    /// from the blocks, or, once they are freed, from the matrix of the free
    /// equations and the coefficients of the prescribed ones.
    void Residuo(const std::vector<double>& b, const std::vector<double>& x, std::vector<long double>& r,
                 std::vector<double>& s) const {
        r.assign(b.begin(), b.end());
        s.resize(b.size());
        for (std::size_t i = 0; i < b.size(); ++i) s[i] = std::fabs(b[i]);
        auto sottrai = [&](int i, int j, double k) {
            const auto a = static_cast<std::size_t>(i), c = static_cast<std::size_t>(j);
            const long double v = k;
            r[a] -= v * x[c];
            s[a] += std::fabs(k * x[c]);
            if (a == c) return;
            r[c] -= v * x[a];
            s[c] += std::fabs(k * x[a]);
        };
        if (!d_.BlocchiRigidezza.empty()) {
            const double* K = d_.BlocchiRigidezza.data();
            PerCoefficiente(d_, [&](int i, int j, std::size_t k) { sottrai(i, j, K[k]); });
            return;
        }
        const auto* p = static_cast<const I*>(A_->p);
        const auto* ri = static_cast<const I*>(A_->i);
        const auto* v = static_cast<const double*>(A_->x);
        for (std::size_t c = 0; c < equazioni_.size(); ++c)
            for (auto q = p[c]; q < p[c + 1]; ++q)
                sottrai(equazioni_[static_cast<std::size_t>(ri[q])], equazioni_[c], v[q]);
        for (const auto& k : vincolati_) sottrai(k.i, k.j, k.valore);
    }

    struct Coefficiente {
        int i, j;
        double valore;
    };
    DatiVOMA& d_;
    Cholmod<I>& ch_;
    const OrdineEliminazione& ordine_;
    std::vector<long> colonna_;  ///< [eq] its column among the free equations, -1 when prescribed
    std::vector<Coefficiente> vincolati_;  ///< K(i, j), i <= j, i or j prescribed, once the blocks are freed
    std::vector<int> equazioni_;
    typename Cholmod<I>::Sparsa A_{nullptr, {nullptr}};
    typename Cholmod<I>::Fattore L_{nullptr, {nullptr}};
};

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
    const std::uint64_t memoriaFasi = MemoriaTabelle(d, d.NPuntiTotale) + MemoriaRigidezza(d);
    if (!PreparaAlgebraDensa()) {
        std::string errore;
        MemoriaMancante(ctx, memoriaFasi, errore);
        return fase.Errore(errore);
    }
    const int ultimoBlocco = righe.UltimoBlocco(ctx.Solutore);
    // The node order is found through the 64-bit interface; the factors use the
    // 32-bit one unless their size could pass its range (the equations' factor
    // has at most nine entries for each of the node graph's).
    Cholmod<SuiteSparse_long> cholmodLungo;
    std::unique_ptr<Cholmod<int>> cholmodCorto;
    OrdineEliminazione eliminazione;
    bool ordinato = false;

    for (int c = 1; c <= C; ++c)
        for (auto* v : {&d.SpostamentoWz, &d.RotazioneRx, &d.RotazioneRy})
            (*v)[c].assign(static_cast<std::size_t>(N) + 1, 0.0);

    std::string avvisi;
    for (const auto& condizioni : ordine) {
        const std::vector<char>& prescritta = insiemi[condizioni.front()];
        std::unique_ptr<Fattorizzazione> fatt;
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
            if (!fatt) {
                ctx.Memo.Righe[riga] = "Cond. " + std::to_string(c) + " - blk 1-" + std::to_string(ultimoBlocco);
                if (!ordinato) {
                    if (!eliminazione.Calcola(d, cholmodLungo)) {
                        std::string errore;
                        MemoriaMancante(ctx, memoriaFasi + 1, errore);
                        return fase.Errore(errore);
                    }
                    ordinato = true;
                    const double limite = std::numeric_limits<int>::max() / 4.0;
                    if (9 * eliminazione.LnzNodi < limite && 9.0 * static_cast<double>(d.NodoBlocco.size()) < limite)
                        cholmodCorto = std::make_unique<Cholmod<int>>();
                }
                if (cholmodCorto)
                    fatt = std::make_unique<FattoreCholmod<int>>(d, *cholmodCorto, eliminazione, prescritta);
                else
                    fatt = std::make_unique<FattoreCholmod<SuiteSparse_long>>(d, cholmodLungo, eliminazione, prescritta);
                std::string errore;
                const bool ultima = &condizioni == &ordine.back();
                if (!fatt->Esegui(ctx, memoriaFasi, ultima, errore)) return fase.Errore(errore);
            } else {
                ctx.Memo.Righe[riga] = "Cond. " + std::to_string(c);
            }
            const auto& dv = imposti[c];
            ctx.Memo.Aggiungi(TestoNumerato("0000Sostituz. all'indietro"));

            std::vector<double> x(static_cast<std::size_t>(M) + 1, 0.0), R(x.size(), 0.0);
            for (int t = 1; t <= M; ++t)
                if (prescritta[t]) x[t] = dv[t];
            std::vector<long double> residuo;
            fatt->Risolvi(b, x, residuo);
            for (int t = M; t >= 1; --t) {
                R[t] = prescritta[t] ? static_cast<double>(0.0L - residuo[static_cast<std::size_t>(t)]) : -molla[t] * x[t];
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
