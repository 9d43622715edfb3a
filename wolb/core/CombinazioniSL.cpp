/*
 * Fills the table of limit-state coefficients, one row per combination and one column per
 * condition, and edits the project lists that depend on conditions and combinations.
 * GeneraCombinazioniSL checks the kind and runs a Generatore, which writes a first row, doubles
 * the rows for alternative coefficients and then appends blocks of copies for the subsets of
 * variable actions. A block is checked against the row limit before it is written, so stopping by
 * exception leaves whole blocks and a correct count. The remaining functions compact 1-based lists
 * in place and keep the codes and case numbers that refer to them in step.
 */
#include "wolb/core/CombinazioniSL.h"

#include <algorithm>
#include <cstdint>

#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Testi.h"
#include "wolb/core/RoutineWOLB.h"

namespace wolb {

namespace {

constexpr int MaxRighe = MaxCombinazioni;

// Codes from 6 upwards name a variable category, code 6 being category 1; Categoria() undoes the
// same offset of 5.
bool Variabile(int codice) { return codice >= 6 && codice <= 5 + MaxCategorieAzioni; }

/// The limit of rows was reached: the generation ends here.
struct LimiteRaggiunto {};

// One generation of one kind. Rows and conditions count from 1, so t_[r][i] is the coefficient of
// condition i in row r, while the list of variable conditions and the mask bits count from 0.
class Generatore {
public:
    Generatore(const ProgrammaWOLB& programma, int tipo, int& conta, TabellaCombinazioni& t)
        : p_(programma.progetto), tipo_(tipo), n_(conta), t_(t), c_(programma.progetto.CoefficientiSL) {
        nc_ = std::min(p_.NumCondizioni, MaxCondizioni);
        // Notes which codes occur and lists the variable conditions: codes 0, 51, 6, 8 set g1_ and
        // g2_ and give variabili_ = {3, 4} with nvar_ = 2.
        for (int i = 1; i <= nc_; ++i) {
            const int codice = p_.CategoriaCondizione[i];
            if (codice == 0) g1_ = true;
            if (codice == 4) accidentale_ = true;
            if (codice == 51) g2_ = true;
            if (Variabile(codice)) variabili_[nvar_++] = i;
        }
    }

    bool Accidentale() const { return accidentale_; }

    void Genera() {
        n_ = 0;
        if (tipo_ == 5 || tipo_ == 6 || tipo_ == 7)
            Esercizio();
        else
            Fondamentali();
    }

private:
    int Codice(int i) const { return p_.CategoriaCondizione[i]; }
    int Categoria(int i) const { return Codice(i) - 5; }
    // Reads only the half of the matrix where the first index is the smaller, so the answer does
    // not depend on the order of the arguments.
    bool Insieme(int a, int b) const { return a < b ? p_.Contemporaneita[a][b] : p_.Contemporaneita[b][a]; }

    /// Copies every row after the last one and applies the change to the
    /// copies; the count doubles.
    template <class F>
    void Duplica(F&& cambia) {
        const int base = n_;
        // Tested before anything is copied, so a refused doubling leaves the table as it was. With
        // a limit of 200, 100 rows may still double and 101 may not.
        if (2 * base > MaxRighe) throw LimiteRaggiunto{};
        for (int r = 1; r <= base; ++r) {
            t_[base + r] = t_[r];
            cambia(t_[base + r]);
        }
        n_ = 2 * base;
    }
    void Duplica(int codice, double valore) {
        Duplica([&](auto& riga) {
            for (int i = 1; i <= nc_; ++i)
                if (Codice(i) == codice) riga[i] = valore;
        });
    }

    /// Calls `f` with every subset of `consentiti` (bits below `sotto`) that holds
    /// no pair never acting together, in increasing numeric order, each joined
    /// to `prefisso`.
    template <class F>
    void Sottoinsiemi(std::uint64_t prefisso, std::uint64_t consentiti, int sotto, F& f) const {
        // The set built so far is visited first, then enlarged only with lower bits, so no set
        // comes twice. Three compatible bits give 0, 1, 2, 3, 4, 5, 6, 7; if bits 0 and 2 exclude
        // each other, 5 and 7 are never reached and the order is 0, 1, 2, 3, 4, 6.
        f(prefisso);
        for (int k = 0; k < sotto; ++k)
            if (consentiti >> k & 1U) Sottoinsiemi(prefisso | (std::uint64_t{1} << k), consentiti & compatibili_[k], k, f);
    }

    /// Per variable condition k (by bit), the bits of those that may act with it.
    void Compatibilita(const int* ordine, int n) {
        // Bits are positions in `ordine`, not condition numbers, so the masks must be rebuilt
        // whenever the list passed to Sottoinsiemi changes.
        for (int k = 0; k < n; ++k) {
            compatibili_[k] = 0;
            for (int j = 0; j < n; ++j)
                if (j != k && Insieme(ordine[j], ordine[k])) compatibili_[k] |= std::uint64_t{1} << j;
        }
    }

    void Esercizio() {
        // 3.1
        n_ = 1;
        auto& riga = t_[1];
        riga.fill(0.0);
        bool tirante = false;
        for (int i = 1; i <= nc_; ++i) {
            const int codice = Codice(i);
            if (codice == 0 || (codice >= 51 && codice <= 54)) {
                riga[i] = 1.0;
            } else if (codice == 55) {
                if (tipo_ == 6) {
                    riga[i] = 1.0;
                } else {
                    // Outside kind 6, code 55 has two values, c_[39] here and c_[38] in the
                    // doubled rows; equal values cause no doubling, which would only repeat rows.
                    riga[i] = c_[39];
                    tirante = true;
                }
            }
        }
        // 3.2-3.4
        if (tirante && c_[38] != c_[39]) Duplica(55, c_[38]);
        if (NonStructuralPermanentApart(p_.IndiceNormativa) && g2_ && tipo_ != 6) Duplica(51, 0.0);
        // Size of a block, fixed before the doubling for code 5 or 56: the subsets below are
        // combined with these rows only.
        const int base = n_;
        int primaRigaBlocco = 1;
        if (tipo_ == 6 || tipo_ == 7) {
            const int sismico = tipo_ == 6 ? 5 : 56;
            Duplica(sismico, c_[11]);
            // For kinds 6 and 7 the variable actions join only the second half, which carries
            // c_[11]. With base 1 and two compatible variables, kind 6 gives row 1 without code 5,
            // row 2 with it, and rows 3 to 5 for first, second and both.
            primaRigaBlocco = base + 1;
        }
        // 3.5 Every admissible non-empty subset of the variable conditions at psi2.
        Compatibilita(variabili_, nvar_);
        auto blocco = [&](std::uint64_t maschera) {
            // The empty set is skipped because the rows without variable actions are already in
            // the table.
            if (maschera == 0) return;
            // The whole block must fit before its first row is written; n_ moves only at the end,
            // so the count never includes a partial block.
            if (n_ + base > MaxRighe) throw LimiteRaggiunto{};
            for (int r = 0; r < base; ++r) {
                auto& nuova = t_[n_ + 1 + r];
                nuova = t_[primaRigaBlocco + r];
                for (int k = 0; k < nvar_; ++k)
                    if (maschera >> k & 1U) nuova[variabili_[k]] = p_.CategorieAzioni.Psi2[Categoria(variabili_[k])];
            }
            n_ += base;
        };
        // Shifting a 64-bit value by 64 is undefined, hence the separate full mask; three
        // variables give binary 111.
        const std::uint64_t tutti = nvar_ >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << nvar_) - 1;
        Sottoinsiemi(0, tutti, nvar_, blocco);
    }

    void Fondamentali() {
        const bool g2Apart = NonStructuralPermanentApart(p_.IndiceNormativa);
        // 4.1
        n_ = 1;
        auto& riga = t_[1];
        riga.fill(0.0);
        for (int i = 1; i <= nc_; ++i) {
            // Codes without a case here start at 0; prestress, settlements, accidental and
            // variable actions get their values in the later steps.
            double v = 0;
            switch (Codice(i)) {
            case 0:
                v = tipo_ == 1 ? c_[0] : tipo_ == 2 ? c_[8] : tipo_ == 8 ? c_[12] : 1.0;
                break;
            case 51:
                v = tipo_ == 1 ? (g2Apart ? c_[16] : c_[0])
                    : tipo_ == 2 ? c_[8]
                    : tipo_ == 8 ? (g2Apart ? c_[18] : c_[12])
                                 : 1.0;
                break;
            case 52:
                v = tipo_ == 1 ? c_[41] : 1.0;
                break;
            case 53:
                v = tipo_ == 1 ? c_[40] : 1.0;
                break;
            case 54:
                v = c_[42];
                break;
            default:
                break;
            }
            riga[i] = v;
        }
        // 4.2
        if ((tipo_ == 3 || tipo_ == 4) && g2Apart && g2_) Duplica(51, 0.0);
        // 4.3
        if (tipo_ == 1 || tipo_ == 8) {
            const double inf = tipo_ == 1 ? c_[1] : c_[13], sup = tipo_ == 1 ? c_[0] : c_[12];
            const double g2inf = tipo_ == 1 ? c_[17] : c_[19], g2sup = tipo_ == 1 ? c_[16] : c_[18];
            // Equal values would only repeat rows, so they cause no doubling. When both doublings
            // run, one row becomes four: sup with g2sup, inf with g2sup, sup with g2inf, inf with
            // g2inf. If code 51 is not treated apart it changes together with code 0.
            if (g1_ && inf != sup)
                Duplica([&](auto& r) {
                    for (int i = 1; i <= nc_; ++i)
                        if (Codice(i) == 0 || (!g2Apart && Codice(i) == 51)) r[i] = inf;
                });
            if (g2Apart && g2_ && g2inf != g2sup) Duplica(51, g2inf);
        }
        // 4.4 Prestress.
        bool precompresso = false;
        const double gammaP = tipo_ == 2 ? 1.0 : c_[2];
        for (int i = 1; i <= nc_; ++i)
            if (Codice(i) == 2) {
                precompresso = true;
                // Written into the existing rows, without adding any; only the second value c_[3]
                // doubles them.
                for (int r = 1; r <= n_; ++r) t_[r][i] = gammaP;
            }
        if (precompresso && tipo_ != 2 && c_[3] != c_[2]) Duplica(2, c_[3]);
        // 4.5 Support settlements.
        const int b = n_;
        // Each block copies rows 1 to b, where no settlement acts, so two settlements never share
        // a row. With b = 2 and two settlements, kind 3 ends with 2 + 2 + 2 = 6 rows.
        for (int i = 1; i <= nc_; ++i) {
            if (Codice(i) != 57) continue;
            auto blocco = [&](double valore) {
                if (n_ + b > MaxRighe) throw LimiteRaggiunto{};
                for (int r = 1; r <= b; ++r) {
                    t_[n_ + r] = t_[r];
                    t_[n_ + r][i] = valore;
                }
                n_ += b;
            };
            blocco(tipo_ == 1 ? c_[34] : tipo_ == 8 ? c_[36] : 1.0);
            // A zero here would give the same rows as those without the settlement, so that block
            // is left out.
            if (tipo_ == 1 && c_[35] != 0) blocco(c_[35]);
            if (tipo_ == 8 && c_[37] != 0) blocco(c_[37]);
        }
        // 4.6 Accidental actions.
        const int base = n_;
        // Changes rows in place, so base still equals n_. In kind 2 all accidental conditions act
        // together in every row.
        for (int i = 1; i <= nc_; ++i)
            if (Codice(i) == 4)
                for (int r = 1; r <= n_; ++r) t_[r][i] = tipo_ == 2 ? 1.0 : 0.0;
        // 4.7 Variable actions: each dominant condition leads, with every
        // admissible subset of the others accompanying it.
        for (int kd = 0; kd < nvar_; ++kd) {
            const int d = variabili_[kd];
            // A category that may not lead can still accompany another one, since altri takes in
            // all the other variable conditions.
            if (!p_.CategorieAzioni.Guida[Categoria(d)]) continue;
            int altri[MaxCondizioni];
            int nAltri = 0;
            for (int k = 0; k < nvar_; ++k)
                if (k != kd) altri[nAltri++] = variabili_[k];
            // The positions differ for each leader: with variables 3, 4, 6 and 4 leading, altri is
            // {3, 6} and bit 1 means condition 6.
            Compatibilita(altri, nAltri);
            std::uint64_t conD = 0;
            for (int k = 0; k < nAltri; ++k)
                if (Insieme(altri[k], d)) conD |= std::uint64_t{1} << k;
            // The empty set is wanted here, as it gives the leader alone. With base 4 and three
            // compatible variables that may all lead, each adds 4 subsets of 4 rows, for 4 + 48 =
            // 52 rows.
            auto blocco = [&](std::uint64_t maschera) {
                if (n_ + base > MaxRighe) throw LimiteRaggiunto{};
                for (int r = 1; r <= base; ++r) {
                    auto& nuova = t_[n_ + r];
                    nuova = t_[r];
                    nuova[d] = Guida(d);
                    for (int k = 0; k < nAltri; ++k)
                        if (maschera >> k & 1U) nuova[altri[k]] = Accompagnamento(altri[k]);
                }
                n_ += base;
            };
            Sottoinsiemi(0, conD, nAltri, blocco);
        }
    }

    // The category's name decides: one that begins with "(R" takes c_[29] or c_[31] instead of
    // c_[4] or c_[22], so changing that text changes the coefficients.
    bool Traffico(int i) const { return p_.CategorieAzioni.Nomi[Categoria(i)].rfind("(R", 0) == 0; }
    double Gamma(int i) const { return Traffico(i) ? c_[29] : c_[4]; }
    double GammaGeo(int i) const { return Traffico(i) ? c_[31] : c_[22]; }

    double Guida(int d) const {
        const Categorie& cat = p_.CategorieAzioni;
        const int k = Categoria(d);
        switch (tipo_) {
        case 1: return Gamma(d);
        case 2: return cat.Psi2[k];
        case 3: return 1.0;
        case 4: return cat.Psi1[k];
        // Only kind 8 arrives here, because Genera sends 5, 6 and 7 to Esercizio; the same holds
        // in Accompagnamento.
        default: return GammaGeo(d);
        }
    }

    double Accompagnamento(int h) const {
        const Categorie& cat = p_.CategorieAzioni;
        const int k = Categoria(h);
        switch (tipo_) {
        case 1: return Gamma(h) * cat.Psi0[k];
        case 2:
        case 4: return cat.Psi2[k];
        case 3: return cat.Psi0[k];
        default: return GammaGeo(h) * cat.Psi0[k];
        }
    }

    const ProgettoPiastra& p_;
    const int tipo_;
    // Refers to the caller's counter, so the rows completed before LimiteRaggiunto remain counted
    // after the exception.
    int& n_;
    TabellaCombinazioni& t_;
    const std::array<double, NumCoefficientiSL>& c_;
    int nc_ = 0;
    bool g1_ = false, g2_ = false, accidentale_ = false;
    int variabili_[MaxCondizioni] = {};
    int nvar_ = 0;
    std::uint64_t compatibili_[MaxCondizioni] = {};
};

}  // namespace

void EliminaCategorieNonUsate(ProgettoPiastra& p) {
    Categorie& cat = p.CategorieAzioni;
    std::array<bool, MaxCategorieAzioni + 1> usata{};
    for (int i = 1; i <= p.NumCondizioni; ++i) {
        const int codice = p.CategoriaCondizione[i];
        if (codice > 5 && codice < 50 && codice - 5 <= MaxCategorieAzioni) usata[codice - 5] = true;
    }
    // Runs downwards so that a removal moves only categories already examined, and usata stays
    // valid for the lower ones. With three categories and the second unused, the third moves to
    // place 2 and its code 8 becomes 7.
    for (int c = std::min(cat.Num, MaxCategorieAzioni); c >= 1; --c) {
        if (usata[c]) continue;
        for (int k = c; k < cat.Num; ++k) {
            cat.Nomi[k] = cat.Nomi[k + 1];
            cat.Psi0[k] = cat.Psi0[k + 1];
            cat.Psi1[k] = cat.Psi1[k + 1];
            cat.Psi2[k] = cat.Psi2[k + 1];
            cat.Guida[k] = cat.Guida[k + 1];
        }
        --cat.Num;
        for (int i = 1; i <= p.NumCondizioni; ++i) {
            int& codice = p.CategoriaCondizione[i];
            // Codes from 50 upwards are not categories and keep their value.
            if (codice > c + 5 && codice < 50) --codice;
        }
    }
}

void GeneraCombinazioniSL(const ProgrammaWOLB& programma, int tipo, int& conta, TabellaCombinazioni& tabella) {
    OperazioneRiuscita() = false;
    conta = 0;
    // A kind out of range ends with no rows and with the flag still false.
    if (tipo < 1 || tipo > NumTipiCombinazione) return;
    Generatore g(programma, tipo, conta, tabella);
    using suite::TestoNumerato;
    // Only a warning: the generation goes on without any accidental condition.
    if (tipo == 2 && !g.Accidentale()) {
        suite::Bip();
        suite::Messaggi().Messaggio(suite::IconaMessaggio::Avviso,
                                    TestoNumerato("0000Nessuna condizione Accidentale definita."), suite::PulsanteOK,
                                    suite::PulsanteOK);
    }
    try {
        g.Genera();
    } catch (const LimiteRaggiunto&) {
        suite::Bip();
        suite::Messaggi().Messaggio(
            suite::IconaMessaggio::Avviso,
            TestoNumerato("0000Situazione") + " " + programma.nomi.NomiStatiLimite[tipo] + "\r\n" +
                TestoNumerato("0000Raggiunto n. massimo combinazioni.") + "\r\n" +
                TestoNumerato("0000Non tutte le combinazioni necessarie sono state generate."),
            suite::PulsanteOK, suite::PulsanteOK);
    }
    // Reaching the limit also counts as success, with the rows written so far kept.
    OperazioneRiuscita() = true;
}

void EliminaCarichiPilastri(ProgettoPiastra& p, int condizione) {
    auto& lista = p.CarichiPilastri;
    int scritti = 0;
    // Compacts in place, moving each label with its load. Of five loads with the second and fourth
    // removed, places 1 to 3 hold the old 1, 3 and 5, and places 4 and 5 are then cleared.
    for (int i = 1; i <= lista.Num; ++i) {
        if (lista.Voci[i].Condizione == condizione) continue;
        ++scritti;
        if (scritti != i) {
            lista.Voci[scritti] = lista.Voci[i];
            p.EtichetteCarichiPilastri[scritti] = p.EtichetteCarichiPilastri[i];
        }
    }
    for (int i = scritti + 1; i <= lista.Num; ++i) {
        lista.Voci[i] = {};
        p.EtichetteCarichiPilastri[i] = {};
    }
    lista.Num = scritti;
}

void ApplicaCombinazioniTA(ProgrammaWOLB& programma, const std::vector<std::string>& nomi,
                           const std::vector<std::vector<double>>& coefficienti) {
    ProgettoPiastra& p = programma.progetto;
    CombinazioniLibere& ta = p.CombinazioniTA;
    const int n = p.NumCondizioni;
    const int vecchie = ta.Num;
    // Names beyond the table's capacity are dropped; `coefficienti` needs at least as many rows as
    // are kept, though a short row is filled up with zeros.
    const int nuove = std::min(static_cast<int>(nomi.size()), MaxCombinazioni);
    ta.Num = nuove;
    for (int i = 1; i <= nuove; ++i) {
        const std::string& nome = nomi[i - 1];
        ta.Nomi[i] = nome.empty() ? suite::TestoNumerato("0000Combinazione ") + std::to_string(i) : nome;
        for (int j = 1; j <= n; ++j)
            ta.Coefficienti[i][j] = j - 1 < static_cast<int>(coefficienti[i - 1].size()) ? coefficienti[i - 1][j - 1] : 0.0;
    }
    auto& rif = p.ElencoRifCasi;
    // Goes backwards because EliminaRifCaso moves the following entries down. With 3 conditions
    // and combinations going from 4 to 2, cases 6 and 7 are removed.
    for (int e = rif.Num; e >= 1; --e) {
        const int caso = rif.Voci[e].Interi[ColonnaCasoRif];
        if (caso > n + nuove && caso <= n + vecchie) EliminaRifCaso(p, e);
    }
    for (int e = 1; e <= rif.Num; ++e) {
        int& caso = rif.Voci[e].Interi[ColonnaCasoRif];
        // Done after the removal, or moved cases would fall among those to delete: in the same
        // example case 8 becomes 6. With more combinations than before the shift is upwards and
        // nothing is removed.
        if (caso > n + vecchie) caso += nuove - vecchie;
    }
    suite::Condivisi().DatiSalvati = false;
    programma.disegno.ModelloVOMAModificato = false;
    OperazioneRiuscita() = true;
}

void EliminaRifCaso(ProgettoPiastra& p, int indice) {
    auto& lista = p.ElencoRifCasi;
    // An index outside the list is ignored; otherwise the order of the remaining entries is kept.
    if (indice < 1 || indice > lista.Num) return;
    for (int i = indice; i < lista.Num; ++i) lista.Voci[i] = lista.Voci[i + 1];
    --lista.Num;
}

}  // namespace wolb
