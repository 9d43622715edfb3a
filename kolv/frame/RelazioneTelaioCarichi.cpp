// Loads per condition, load classification and combinations of the frame report.
#include <cmath>

#include "foundation/Numeri.h"
#include "kolv/frame/RelazioneTelaioScrittore.h"

namespace kolv::relazione {
namespace {

// Turns a reference code into the text of the reference column. Code 2 has a text only where the
// caller passes conGL as true, as the distributed and partial loads do; concentrated loads pass
// false, so the same code leaves their cell blank. An unknown code also gives a blank cell instead
// of stopping the report.
std::string Riferimento(int codice, bool conGL) {
    switch (codice) {
        case 0: return "LL";
        case 1: return "GG";
        case 2: return conGL ? "GL" : "";
        default: return "";
    }
}

// Works out the self weight from the member data: area times specific weight gives the line load,
// and that times the length gives the member weight. With area 0.09, specific weight 25 and length
// 4, the row shows 2.25 and 9. The total adds the unrounded weights, so it can differ in the last
// decimal from the sum of the printed ones.
void PesoProprio(Scrittore& s) {
    const TdatiGOLP& t = s.t;
    std::vector<double> q, w;
    double totale = 0;
    // The model arrays count from 1 while the column vectors fill from 0, so member m lands in row
    // m - 1. One push per member keeps the vectors as long as the row count given to the table.
    for (int m = 1; m <= t.NAste; ++m) {
        q.push_back(t.AreaAsta[m] * t.PesoSpecificoAsta[m]);
        w.push_back(q.back() * t.LunghezzaAsta[m]);
        totale += w.back();
    }
    s.Vuote(1);
    s.Tabella(T("0799Peso proprio"), 4, t.NAste,
              {Numeri(T("0829asta"), 600), Reali(T("0858carico lineare"), 2400, s.imp.DecimaliCarichiLineari, q),
               Reali(T("0859peso asta"), 2400, s.imp.DecimaliForzeMomenti, w)});
    s.Vuote(1);
    s.Riga(T("0860Peso totale struttura = ") + F(totale, 9, s.imp.DecimaliForzeMomenti) + "\\par");
}

// Prints the loads of condition c, one block per load kind. Each block scans the whole list of its
// kind, keeps the entries whose condition is c and fills parallel vectors that become the table
// columns. Every kept load must push exactly one value into each vector, or the rows would no
// longer line up.
void CarichiCondizione(Scrittore& s, int c) {
    const TdatiGOLP& t = s.t;
    const int dl = s.imp.DecimaliLunghezze, dq = s.imp.DecimaliCarichiLineari, df = s.imp.DecimaliForzeMomenti;
    const std::string descr = T("0584descrizione"), asta = T("0829asta"), iniz = T("0863iniz."), fin = T("0864fin."),
                      comp = T("0867comp."), rif = T("0865riferim.");
    auto tabella = [&](const char* didascalia, const std::vector<Colonna>& colonne) {
        // The row count is read from the second column because the first one is given no values
        // here. Each call must therefore keep the description column in second place. A kind with
        // no loads in this condition writes neither spacing nor caption.
        const int righe = static_cast<int>(colonne[1].testi.size());
        if (righe == 0) return;
        s.Vuote(1);
        s.Tabella(T(didascalia), 4, righe, colonne);
    };
    {
        std::vector<std::string> d;
        std::vector<int> nodo;
        std::vector<double> fx, fy, mz;
        for (int i = 1; i <= t.NCarichiNodali; ++i) {
            if (t.CondCaricoNodale[i] != c) continue;
            d.push_back(E(t.DescrCaricoNodale[i]));
            nodo.push_back(t.NodoCaricoNodale[i]);
            // A nodal load stores one value and a direction, and the table spreads it over three
            // columns: direction 1 with value -10 prints 0, -10, 0. A direction outside 0 to 2
            // would still give a row, with three zeros.
            const int dir = t.DirCaricoNodale[i];
            const double v = t.ValoreCaricoNodale[i];
            fx.push_back(dir == 0 ? v : 0.0);
            fy.push_back(dir == 1 ? v : 0.0);
            mz.push_back(dir == 2 ? v : 0.0);
        }
        tabella("0861Carichi nodali", {Numeri("", 0), Testi(descr, 2400, d), Interi(T("0824nodo"), 800, nodo),
                                       Reali("Fx", 1600, df, fx), Reali("Fy", 1600, df, fy), Reali("M", 1600, df, mz)});
    }
    {
        std::vector<std::string> d, r;
        std::vector<int> a;
        std::vector<double> q1i, q1f, q2i, q2f;
        for (int i = 1; i <= t.NCarichiDistribuiti; ++i) {
            if (t.CondCaricoDistribuito[i] != c) continue;
            d.push_back(E(t.DescrCaricoDistribuito[i]));
            a.push_back(t.AstaCaricoDistribuito[i]);
            q1i.push_back(t.Q1InizCaricoDistribuito[i]);
            q1f.push_back(t.Q1FinCaricoDistribuito[i]);
            q2i.push_back(t.Q2InizCaricoDistribuito[i]);
            q2f.push_back(t.Q2FinCaricoDistribuito[i]);
            r.push_back(Riferimento(t.RifCaricoDistribuito[i], true));
        }
        tabella("0862Carichi distribuiti",
                {Numeri("", 0), Testi(descr, 2000, d), Interi(asta, 800, a), Reali("qx " + iniz, 1400, dq, q1i),
                 Reali("qx " + fin, 1400, dq, q1f), Reali("qy " + iniz, 1400, dq, q2i), Reali("qy " + fin, 1400, dq, q2f),
                 Testi(rif, 1400, r)});
    }
    {
        std::vector<std::string> d, cp, r;
        std::vector<int> a;
        std::vector<double> qi, qf, xi, xf;
        for (int i = 1; i <= t.NCarichiParziali; ++i) {
            if (t.CondCaricoParziale[i] != c) continue;
            d.push_back(E(t.DescrCaricoParziale[i]));
            a.push_back(t.AstaCaricoParziale[i]);
            qi.push_back(t.QInizCaricoParziale[i]);
            qf.push_back(t.QFinCaricoParziale[i]);
            xi.push_back(t.XInizCaricoParziale[i]);
            xf.push_back(t.XFinCaricoParziale[i]);
            const int k = t.CompCaricoParziale[i];
            // An unexpected component code leaves the cell blank but still pushes an entry, which
            // keeps this column as long as the others.
            cp.push_back(k == 0 ? "X" : k == 1 ? "Y" : "");
            r.push_back(Riferimento(t.RifCaricoParziale[i], true));
        }
        tabella("0866Carichi parziali",
                {Numeri("", 0), Testi(descr, 2000, d), Interi(asta, 720, a), Reali("q " + iniz, 1200, dq, qi),
                 Reali("q " + fin, 1200, dq, qf), Reali("x' " + iniz, 1200, dl, xi), Reali("x' " + fin, 1200, dl, xf),
                 Testi(comp, 840, cp), Testi(rif, 1200, r)});
    }
    {
        std::vector<std::string> d, r;
        std::vector<int> a;
        std::vector<double> x, p1, p2;
        for (int i = 1; i <= t.NCarichiConcentrati; ++i) {
            if (t.CondCaricoConcentrato[i] != c) continue;
            d.push_back(E(t.DescrCaricoConcentrato[i]));
            a.push_back(t.AstaCaricoConcentrato[i]);
            x.push_back(t.XCaricoConcentrato[i]);
            p1.push_back(t.P1CaricoConcentrato[i]);
            p2.push_back(t.P2CaricoConcentrato[i]);
            // False suppresses the text of code 2, unlike in the two tables above.
            r.push_back(Riferimento(t.RifCaricoConcentrato[i], false));
        }
        tabella("0868Carichi concentrati",
                {Numeri("", 0), Testi(descr, 2000, d), Interi(asta, 800, a), Reali("x'", 1400, dl, x),
                 Reali(comp + " X", 1400, df, p1), Reali(comp + " Y", 1400, df, p2), Testi(rif, 1400, r)});
    }
    {
        std::vector<std::string> d;
        std::vector<int> a;
        std::vector<double> x, v;
        for (int i = 1; i <= t.NCoppie; ++i) {
            if (t.CondCoppia[i] != c) continue;
            d.push_back(E(t.DescrCoppia[i]));
            a.push_back(t.AstaCoppia[i]);
            x.push_back(t.XCoppia[i]);
            v.push_back(t.ValoreCoppia[i]);
        }
        tabella("0869Coppie sulle aste", {Numeri("", 0), Testi(descr, 2000, d), Interi(asta, 800, a),
                                          Reali("x'", 1400, dl, x), Reali(T("0870coppia"), 1400, df, v)});
    }
    {
        std::vector<std::string> d;
        std::vector<int> a;
        std::vector<double> sup, inf, kt, h;
        for (int i = 1; i <= t.NCarichiTermici; ++i) {
            if (t.CondCaricoTermico[i] != c) continue;
            d.push_back(E(t.DescrCaricoTermico[i]));
            a.push_back(t.AstaCaricoTermico[i]);
            sup.push_back(t.DeltaTSupCaricoTermico[i]);
            inf.push_back(t.DeltaTInfCaricoTermico[i]);
            kt.push_back(t.AlfaCaricoTermico[i]);
            h.push_back(t.HSezioneCaricoTermico[i]);
        }
        // The decimals of the two temperature columns and of Kt are fixed here; only the section
        // height follows the length decimals of the settings.
        tabella("0871Carichi termici",
                {Numeri("", 0), Testi(descr, 2000, d), Interi(asta, 800, a), Reali(T("0872DeltaT sup."), 1600, 4, sup),
                 Reali(T("0873DeltaT inf."), 1600, 4, inf), Reali("Kt", 1600, 7, kt),
                 Reali(T("0874H sezione"), 1600, dl, h)});
    }
    {
        std::vector<std::string> d, cp;
        std::vector<int> nodo;
        std::vector<double> v;
        for (int i = 1; i <= t.NCedimenti; ++i) {
            if (t.CondCedimento[i] != c) continue;
            d.push_back(E(t.DescrCedimento[i]));
            nodo.push_back(t.NodoCedimento[i]);
            v.push_back(t.ValoreCedimento[i]);
            const int dir = t.DirCedimento[i];
            // The three components share one value column, so this text is what tells the reader
            // which of them a row imposes.
            cp.push_back(dir == 0 ? "Wx" : dir == 1 ? "Wy" : dir == 2 ? "Rz" : "");
        }
        tabella("0875Spostamenti imposti",
                {Numeri("", 0), Testi(descr, 2000, d), Interi(T("0824nodo"), 800, nodo),
                 Reali(T("0876spostam."), 1600, s.imp.DecimaliSpostamenti, v), Testi(comp, 1600, cp)});
    }
}

// Gives the action name of a condition according to the model's design code. With code 0 there are
// just two names, one for action 0 and one shared by 1 to 20. With codes 1 to 3, actions 0 to 5
// take the fixed names and 6 to 20 the model's own. Any other pairing gives an empty text.
std::string TestoAzione(const Scrittore& s, int azione) {
    const int norma = s.t.NormativaModello;
    if (norma == 0) {
        if (azione == 0) return E(s.imp.NomiAzioni[0]);
        if (azione >= 1 && azione <= 20) return E(s.imp.NomiAzioni[1]);
        return {};
    }
    if (norma >= 1 && norma <= 3) {
        if (azione >= 0 && azione <= 5) return E(s.imp.NomiAzioni[azione]);
        // The model's own actions are stored from index 1, hence the shift by 5: action 6 reads
        // entry 1 and action 20 reads entry 15.
        if (azione >= 6 && azione <= 20) return E(s.t.NomeAzione[azione - 5]);
    }
    return {};
}

}  // namespace

// Writes one section per load condition, in index order. The heading appears even when the
// condition has no loads, since only the tables inside are skipped when empty.
void CapitoloCarichi(Scrittore& s) {
    const TdatiGOLP& t = s.t;
    s.Vuote(3);
    s.Titolo(2, T("0857Carichi applicati alla struttura"));
    for (int c = 1; c <= t.NCondizioni; ++c) {
        s.Vuote(2);
        s.TitoloUtente(3, t.NomeCondizione[c]);
        // Self weight is printed under the first condition only, and only when the model has it
        // switched on; its table comes before the other loads of that condition.
        if (c == 1 && t.PesoProprioAste) PesoProprio(s);
        CarichiCondizione(s, c);
    }
}

// Writes three parts in turn: the action assigned to each condition, the variable actions with
// their psi factors, and the pairs of conditions that cannot act together. The last part appears
// only when at least two conditions carry a variable action.
void ClassificazioneCarichi(Scrittore& s) {
    const TdatiGOLP& t = s.t;
    std::vector<std::string> nomi, azioni;
    for (int c = 1; c <= t.NCondizioni; ++c) {
        nomi.push_back(E(t.NomeCondizione[c]));
        azioni.push_back(TestoAzione(s, t.AzioneCondizione[c]));
    }
    s.Vuote(2);
    s.Tabella(T("0877Classificazione dei carichi"), 3, t.NCondizioni,
              {Numeri(T("0878cond."), 720), Testi(T("0153Descrizione"), 3600, nomi), Testi(T("0879Azione"), 4800, azioni)});

    // Without variable actions a single line says so, in place of an empty table.
    if (t.NAzioniVariabili < 1) {
        s.Riga(T("0882<Nessuna azione variabile inserita>") + "\\par");
    } else {
        std::vector<std::string> nomiAzioni, dominanti;
        std::vector<double> psi0, psi1, psi2;
        for (int k = 1; k <= t.NAzioniVariabili; ++k) {
            nomiAzioni.push_back(E(t.NomeAzione[k]));
            psi0.push_back(t.Psi0Azione[k]);
            psi1.push_back(t.Psi1Azione[k]);
            psi2.push_back(t.Psi2Azione[k]);
            dominanti.push_back(t.AzioneDominante[k] ? T("0880dominante") : "");
        }
        s.Vuote(1);
        s.Tabella("", 4, t.NAzioniVariabili,
                  {Numeri("", 0), Testi(T("0881Azione variabile"), 4800, nomiAzioni),
                   Reali("3." + suite::SimboliRTF("y", "0"), -1320, 2, psi0),
                   Reali("3." + suite::SimboliRTF("y", "1"), -1320, 2, psi1),
                   Reali("3." + suite::SimboliRTF("y", "2"), -1320, 2, psi2), Testi("", 1700, dominanti)});
    }

    int variabili = 0;
    // Actions above 5 are the model's own variable ones, the same limit TestoAzione uses for
    // design codes 1 to 3. Each comparison adds 0 or 1, so conditions with actions 0, 6 and 7 give
    // 2 and the pairs below are examined.
    for (int c = 1; c <= t.NCondizioni; ++c) variabili += t.AzioneCondizione[c] > 5;
    if (variabili > 1) {
        s.Vuote(2);
        auto nome = [&](int c) {
            // An unnamed condition is identified by its number, so that the sentence about a pair
            // never lacks a subject.
            return t.NomeCondizione[c].empty() ? T("0883Condizione") + " " + std::to_string(c)
                                               : E(t.NomeCondizione[c]);
        };
        // Visits each pair once, with i below k: three conditions give 1-2, 1-3 and 2-3. Only that
        // half of the compatibility matrix is read, so an exclusion must be recorded there to be
        // printed. The pairs cover all conditions, not just those counted above.
        for (int i = 1; i <= t.NCondizioni - 1; ++i)
            for (int k = i + 1; k <= t.NCondizioni; ++k)
                if (!t.CondizioniCompatibili[i][k])
                    s.Riga(nome(i) + " " + "{\\i\\f4\\fs12 " + T("0884non contemporanea a") + "} " + nome(k) + "\\par");
    }
}

// Writes the factors of one combination kind, with a row per combination and a column per load
// condition. A kind without combinations writes nothing. Under design code 0 the rows carry the
// user's names; otherwise they are just numbered.
void TabellaCombinazioni(Scrittore& s, int tipo) {
    const TdatiGOLP& t = s.t;
    const int n = NumeroCombinazioni(t, tipo);
    if (n <= 0) return;
    std::vector<Colonna> colonne;
    int larghezza;
    if (t.NormativaModello == 0) {
        std::vector<std::string> nomi;
        for (int j = 1; j <= n; ++j) nomi.push_back(E(t.NomeCombinazioneUtente[j]));
        colonne = {Numeri("", 0), Testi(T("0885combinazione"), 2040, nomi)};
        // The conditions share the width left by the leading column. Both forms add up to 9840:
        // 2040 + 7800 here and 600 + 9240 below. Five conditions get 1560 each here and 1848 in
        // the numbered form.
        larghezza = static_cast<int>(suite::Arrotonda(7800.0 / t.NCondizioni));
    } else {
        colonne = {Numeri(T("0887comb."), 600)};
        larghezza = static_cast<int>(suite::Arrotonda(9240.0 / t.NCondizioni));
    }
    // The cap keeps a few conditions from stretching across the page. It acts with up to three of
    // them: three would give 2600 or 3080, while four give 1950 or 2310 and stay as computed.
    larghezza = std::min(larghezza, 2400);
    for (int c = 1; c <= t.NCondizioni; ++c) {
        std::vector<double> coeff;
        // The factors are collected by column, with j running in the same order as the names
        // above, so each one falls on the row of its combination.
        for (int j = 1; j <= n; ++j) coeff.push_back(CoefficienteCombinazione(t, tipo, j, c));
        colonne.push_back(Reali(E(t.NomeCondizione[c]), larghezza, 2, std::move(coeff)));
    }
    s.Vuote(2);
    s.Tabella(T("0886Combinazioni di carico"), 3, n, colonne);
}

}  // namespace kolv::relazione
