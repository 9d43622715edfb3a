// Displacements, reactions and internal forces of the frame report, per load
// condition, per combination and as envelopes over the combinations of a kind.
#include <array>

#include "kolv/frame/InviluppiAsta.h"
#include "kolv/frame/RelazioneTelaioScrittore.h"
#include "kolv/frame/SollecitazioniAsta.h"
#include "kolv/frame/StazioniStampa.h"

namespace kolv::relazione {
namespace {

constexpr double Sentinella = 1e30;

std::string TitoloCondizione(const TdatiGOLP& t, int c) {
    return t.NomeCondizione[c].empty() ? T("0888Condizione :") + " n. " + std::to_string(c)
                                       : T("0888Condizione :") + " " + E(t.NomeCondizione[c]);
}

std::string TitoloCombinazione(const TdatiGOLP& t, int j) {
    return t.NomeCombinazioneUtente[j].empty() ? T("0893Combinazione :") + " n. " + std::to_string(j)
                                               : T("0893Combinazione :") + " " + E(t.NomeCombinazioneUtente[j]);
}

std::string DidascaliaElemento(const TdatiGOLP& t, int e) {
    return t.NElementiStrutturali > 0 ? E(t.NomeElemento[e]) : std::string();
}

/// The six nodal quantities (Wx, Wy, Rz, reactions X, Y, moment) of every node.
using ValoriNodali = std::array<std::vector<double>, 6>;

ValoriNodali ValoriCondizione(const TdatiGOLP& t, int c) {
    ValoriNodali v;
    const std::vector<double>* sorgenti[6] = {&t.SpostXNodo.at(c), &t.SpostYNodo.at(c), &t.RotNodo.at(c),
                                              &t.ReazXNodo.at(c),  &t.ReazYNodo.at(c),  &t.ReazRotNodo.at(c)};
    for (int q = 0; q < 6; ++q)
        for (int n = 1; n <= t.NNodi; ++n) v[q].push_back(sorgenti[q]->at(n));
    return v;
}

void TabelleNodali(Scrittore& s, const ValoriNodali& v) {
    const int ds = s.imp.DecimaliSpostamenti, da = s.imp.DecimaliAngoli, df = s.imp.DecimaliForzeMomenti;
    const std::string sp = T("0889Spost."), rot = T("0890Rotaz."), rea = T("0891Reaz.");
    s.Tabella("", 0, s.t.NNodi,
              {Numeri(T("0824nodo"), 800), Reali(sp + " Wx", 1500, ds, v[0]), Reali(sp + " Wy", 1500, ds, v[1]),
               Reali(rot + " Rz", 1500, da, v[2]), Reali(rea + " Wx", 1560, df, v[3]), Reali(rea + " Wy", 1560, df, v[4]),
               Reali(rea + " Rz", 1560, df, v[5])});
    double somme[3] = {0, 0, 0};
    for (int q = 0; q < 3; ++q)
        for (double x : v[3 + q]) somme[q] += x;
    s.Tabella("", 0, 1,
              {Numeri("", 0), Testi("", 2300, {T("0892Reazioni totali")}), Testi("", 1500, {""}), Testi("", 1500, {""}),
               Reali("------------", 1560, df, {somme[0]}), Reali("------------", 1560, df, {somme[1]}),
               Reali("------------", 1560, df, {somme[2]})});
}

void SpostamentiReazioni(Scrittore& s, int tipo) {
    const TdatiGOLP& t = s.t;
    s.Vuote(3);
    s.Titolo(2, T("0748Spostamenti e reazioni"));
    if (t.StampaSpostCondizioni)
        for (int c = 1; c <= t.NCondizioni; ++c) {
            s.Vuote(2);
            s.Titolo(3, TitoloCondizione(t, c));
            s.Vuote(1);
            TabelleNodali(s, ValoriCondizione(t, c));
        }
    const int nComb = NumeroCombinazioni(t, tipo);
    if (!t.StampaSpostCombinazioni && !t.StampaSpostInviluppo) return;
    std::vector<ValoriNodali> condizioni;
    for (int c = 1; c <= t.NCondizioni; ++c) condizioni.push_back(ValoriCondizione(t, c));
    ValoriNodali massimi, minimi;
    for (int q = 0; q < 6; ++q) {
        massimi[q].assign(t.NNodi, -Sentinella);
        minimi[q].assign(t.NNodi, Sentinella);
    }
    for (int j = 1; j <= nComb; ++j) {
        ValoriNodali v;
        for (int q = 0; q < 6; ++q) {
            v[q].assign(t.NNodi, 0.0);
            for (int c = 1; c <= t.NCondizioni; ++c) {
                const double k = CoefficienteCombinazione(t, tipo, j, c);
                for (int n = 0; n < t.NNodi; ++n) v[q][n] += k * condizioni[c - 1][q][n];
            }
            for (int n = 0; n < t.NNodi; ++n) {
                if (v[q][n] > massimi[q][n]) massimi[q][n] = v[q][n];
                if (v[q][n] < minimi[q][n]) minimi[q][n] = v[q][n];
            }
        }
        if (t.StampaSpostCombinazioni) {
            s.Vuote(2);
            s.Titolo(3, TitoloCombinazione(t, j));
            s.Vuote(1);
            TabelleNodali(s, v);
        }
    }
    // An envelope over no combination has nothing to show: its start values
    // are not results.
    if (t.StampaSpostInviluppo && nComb > 0) {
        std::vector<std::string> nodi, marche;
        ValoriNodali righe;
        for (int n = 1; n <= t.NNodi; ++n) {
            nodi.push_back(std::to_string(n));
            nodi.push_back("");
            marche.push_back(T("0894MAX"));
            marche.push_back(T("0895MIN"));
            for (int q = 0; q < 6; ++q) {
                righe[q].push_back(massimi[q][n - 1]);
                righe[q].push_back(minimi[q][n - 1]);
            }
        }
        const int ds = s.imp.DecimaliSpostamenti, da = s.imp.DecimaliAngoli, df = s.imp.DecimaliForzeMomenti;
        const std::string sp = T("0889Spost."), rot = T("0890Rotaz."), rea = T("0891Reaz.");
        s.Vuote(1);
        s.Tabella(T("0896Inviluppo spostamenti e reazioni nodali"), 3, 2 * t.NNodi,
                  {Numeri("", 0), Testi(T("0824nodo"), 800, nodi), Testi("", 600, marche),
                   Reali(sp + " Wx", 1500, ds, righe[0]), Reali(sp + " Wy", 1500, ds, righe[1]),
                   Reali(rot + " Rz", 1500, da, righe[2]), Reali(rea + " Wx", 1500, df, righe[3]),
                   Reali(rea + " Wy", 1500, df, righe[4]), Reali(rea + " Rz", 1500, df, righe[5])});
    }
}

/// Stations of member m as a 1-based array (entry 0 unused), the form the
/// member routines take.
std::vector<double> Stazioni(const TdatiGOLP& t, int m) {
    std::vector<double> x = StazioniStampa(t, m);
    x.insert(x.begin(), 0.0);
    return x;
}

/// Values M, T, N, P of one member at its stations, 1-based.
struct ValoriAsta {
    std::vector<double> x, M, T, N, P;
};

/// The members of each structural element in member order, with `testa`
/// called before the first member of an element (elements without members
/// write nothing).
template <class Testa, class Asta>
void PerElementi(const TdatiGOLP& t, Testa testa, Asta asta) {
    for (int e = 0; e <= t.NElementiStrutturali; ++e) {
        bool primo = true;
        for (int m = 1; m <= t.NAste; ++m) {
            if (t.ElementoAsta[m] != e) continue;
            if (primo) testa(e);
            primo = false;
            asta(m);
        }
    }
}

template <class Calcola>
void TabelleAste(Scrittore& s, bool conPressione, Calcola calcola) {
    const TdatiGOLP& t = s.t;
    const int dl = s.imp.DecimaliLunghezze, df = s.imp.DecimaliForzeMomenti, dp = s.imp.DecimaliPressioni;
    auto testa = [&](int e) {
        s.Vuote(1);
        std::vector<Colonna> colonne{Numeri("", 0),         Interi(T("0829asta"), 600), Reali("x", 1800, 0),
                                     Reali("M", 1800, 0), Reali("T", 1800, 0),        Reali("N", 1800, 0)};
        if (conPressione) colonne.push_back(Reali("P", 1800, 0));
        s.Tabella(DidascaliaElemento(t, e), 4, 0, colonne);
    };
    PerElementi(t, testa, [&](int m) {
        ValoriAsta v;
        v.x = Stazioni(t, m);
        const int n = static_cast<int>(v.x.size()) - 1;
        v.M.assign(n + 1, 0.0);
        v.T.assign(n + 1, 0.0);
        v.N.assign(n + 1, 0.0);
        v.P.assign(n + 1, 0.0);
        calcola(m, n, v);
        std::vector<std::string> aste(n);
        if (n > 0) aste[0] = std::to_string(m);
        auto da1 = [](const std::vector<double>& a) { return std::vector<double>(a.begin() + 1, a.end()); };
        s.Tabella("", 0, n,
                  {Numeri("", 0), Testi("", 600, aste), Reali("", 1800, dl, da1(v.x)), Reali("", 1800, df, da1(v.M)),
                   Reali("", 1800, df, da1(v.T)), Reali("", 1800, df, da1(v.N)),
                   Reali("", conPressione ? 1800 : 0, dp, da1(v.P))});
    });
}

void InviluppoSollecitazioni(Scrittore& s, int tipo) {
const TdatiGOLP& t = s.t;
const int df = s.imp.DecimaliForzeMomenti, dp = s.imp.DecimaliPressioni, dl = s.imp.DecimaliLunghezze;
s.Vuote(2);
s.Titolo(3, T("0897Inviluppo sollecitazioni"));
if (NumeroCombinazioni(t, tipo) <= 0) return;
auto testa = [&](int e) {
    s.Vuote(1);
    s.Tabella(DidascaliaElemento(t, e), 4, 0,
              {Numeri("", 0), Interi(T("0829asta"), 800), Testi("x", 800), Testi("", 800), Reali("M", 1800, 0),
               Reali("T", 1800, 0), Reali("N", 1800, 0), Reali("P", 1800, 0)});
};
    PerElementi(t, testa, [&](int m) {
        const std::vector<double> x = Stazioni(t, m);
        const int n = static_cast<int>(x.size()) - 1;
        std::array<std::vector<double>, 4> righe;
        const int quantita[4] = {0, 1, 2, 4};
        for (int k = 0; k < 4; ++k) {
            std::vector<double> massimi(n + 1), minimi(n + 1);
            std::vector<int> cmax(n + 1), cmin(n + 1);
            InviluppoAsta(quantita[k], m, n, tipo, x.data(), massimi.data(), minimi.data(), cmax.data(),
                          cmin.data(), t);
            for (int i = 1; i <= n; ++i) {
                righe[k].push_back(massimi[i]);
                righe[k].push_back(minimi[i]);
            }
        }
        std::vector<std::string> aste(2 * n), ascisse, marche;
        if (n > 0) aste[0] = std::to_string(m);
        for (int i = 1; i <= n; ++i) {
            ascisse.push_back(F(x[i], 7, dl));
            ascisse.push_back("");
            marche.push_back(T("0894MAX"));
            marche.push_back(T("0895MIN"));
        }
        s.Tabella("", 0, 2 * n,
                  {Numeri("", 0), Testi("", 800, aste), Testi("", 800, ascisse), Testi("", 800, marche),
                   Reali("", 1800, df, righe[0]), Reali("", 1800, df, righe[1]), Reali("", 1800, df, righe[2]),
                   Reali("", t.KWinklerAsta[m] > 0 ? 1800 : 0, dp, righe[3])});
    });
}

void Sollecitazioni(Scrittore& s, int tipo) {
    const TdatiGOLP& t = s.t;
    s.Vuote(3);
    s.Titolo(2, T("0538Sollecitazioni"));
    bool pressione = false;
    for (int m = 1; m <= t.NAste; ++m) pressione = pressione || t.KWinklerAsta[m] != 0;

    if (t.StampaSollCondizioni)
        for (int c = 1; c <= t.NCondizioni; ++c) {
            s.Vuote(2);
            s.Titolo(3, TitoloCondizione(t, c));
            TabelleAste(s, pressione, [&](int m, int n, ValoriAsta& v) {
                MomentoAsta(m, c, n, v.x.data(), v.M.data(), t);
                TaglioAsta(m, c, n, v.x.data(), v.T.data(), t);
                SforzoNormaleAsta(m, c, n, v.x.data(), v.N.data(), t);
                std::vector<double> dx(n + 1), dy(n + 1);
                SpostamentoAsta(m, c, n, v.x.data(), dx.data(), dy.data(), v.P.data(), t);
            });
        }
    if (t.StampaSollCombinazioni)
        for (int j = 1; j <= NumeroCombinazioni(t, tipo); ++j) {
            s.Vuote(2);
            s.Titolo(3, TitoloCombinazione(t, j));
            TabelleAste(s, pressione, [&](int m, int n, ValoriAsta& v) {
                ValoreCombinazioneAsta(0, m, j, n, tipo, v.x.data(), v.M.data(), t);
                ValoreCombinazioneAsta(1, m, j, n, tipo, v.x.data(), v.T.data(), t);
                ValoreCombinazioneAsta(2, m, j, n, tipo, v.x.data(), v.N.data(), t);
                ValoreCombinazioneAsta(4, m, j, n, tipo, v.x.data(), v.P.data(), t);
            });
        }
    if (t.StampaSollInviluppo) InviluppoSollecitazioni(s, tipo);
}

}  // namespace

void CapitoliRisultati(Scrittore& s, int tipo) {
    const TdatiGOLP& t = s.t;
    if (t.StampaSpostCondizioni || t.StampaSpostCombinazioni || t.StampaSpostInviluppo) SpostamentiReazioni(s, tipo);
    if (t.StampaSollCondizioni || t.StampaSollCombinazioni || t.StampaSollInviluppo) Sollecitazioni(s, tipo);
}

}  // namespace kolv::relazione
