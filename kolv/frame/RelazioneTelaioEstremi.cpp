// Singular points of the moment envelope and the extremes per member of the
// frame report.
#include <utility>

#include "kolv/frame/InviluppiAsta.h"
#include "kolv/frame/RelazioneTelaioScrittore.h"

namespace kolv::relazione {
namespace {

using Punti = PuntiSingolari;

bool ElementoPartecipa(const TdatiGOLP& t, int e, int q) {
    return !(t.SoloAsteVisibili && !t.OpzioniElemento[1 + q][e]);
}

std::string DidascaliaElemento(const TdatiGOLP& t, int e) {
    return t.NElementiStrutturali > 0 ? E(t.NomeElemento[e]) : std::string();
}

}  // namespace

// The exchange the report has always used: a later point at an equal abscissa
// moves ahead.
void OrdinaPerAscissa(PuntiSingolari& p) {
    for (int i = 1; i <= p.N - 1; ++i)
        for (int j = i; j <= p.N; ++j)
            if (!(p.X[j] > p.X[i])) {
                std::swap(p.X[i], p.X[j]);
                std::swap(p.Valore[i], p.Valore[j]);
                std::swap(p.Combinazione[i], p.Combinazione[j]);
            }
}

namespace {

void PuntiSingolari(Scrittore& s, int tipo) {
    const TdatiGOLP& t = s.t;
    const int dl = s.imp.DecimaliLunghezze, df = s.imp.DecimaliForzeMomenti;
    s.Vuote(3);
    s.Titolo(2, T("0898Punti singolari delle curve di inviluppo di M"));
    const bool conCombinazioni = NumeroCombinazioni(t, tipo) > 0;
    for (int curva = 1; curva <= 2; ++curva) {
        s.Vuote(1);
        s.Titolo(3, T(curva == 1 ? "0899Inviluppo Mmax" : "0900Inviluppo Mmin"));
        for (int e = 0; e <= t.NElementiStrutturali; ++e) {
            if (!ElementoPartecipa(t, e, 0)) continue;
            std::vector<std::string> aste;
            std::vector<double> xs, lx, valori;
            std::vector<int> combinazioni;
            // Without combinations the envelope is empty: no point to list.
            for (int m = 1; m <= t.NAste && conCombinazioni; ++m) {
                if (t.ElementoAsta[m] != e) continue;
                Punti p;
                PuntiEstremiInviluppo(0, m, curva, tipo, true, p, t, s.imp.Contesto);
                ZeriInviluppo(0, m, curva, tipo, true, p, t, s.imp.Contesto);
                OrdinaPerAscissa(p);
                for (int i = 1; i <= p.N; ++i) {
                    aste.push_back(i == 1 ? std::to_string(m) : "");
                    xs.push_back(p.X[i]);
                    lx.push_back(t.LunghezzaAsta[m] - p.X[i]);
                    valori.push_back(p.Valore[i]);
                    combinazioni.push_back(p.Combinazione[i]);
                }
            }
            if (aste.empty()) continue;
            s.Vuote(1);
            s.Tabella(DidascaliaElemento(t, e), 4, static_cast<int>(aste.size()),
                      {Numeri("", 0), Testi(T("0829asta"), 600, aste), Reali("X", 1200, dl, xs),
                       Reali("L-X", 1200, dl, lx), Reali(curva == 1 ? "Mmax" : "Mmin", 2000, df, valori),
                       Interi(T("0887comb."), 960, combinazioni)});
        }
    }
}

void MassimiMinimi(Scrittore& s, int tipo) {
    const TdatiGOLP& t = s.t;
    const int dl = s.imp.DecimaliLunghezze;
    const int decimali[5] = {s.imp.DecimaliForzeMomenti, s.imp.DecimaliForzeMomenti, s.imp.DecimaliForzeMomenti,
                             s.imp.DecimaliSpostamenti, s.imp.DecimaliPressioni};
    const char* etichette[5][2] = {{"Mmax", "Mmin"}, {"Tmax", "Tmin"}, {"Nmax", "Nmin"}, {"Fmax", "Fmin"}, {"Pmax", "Pmin"}};
    s.Vuote(3);
    s.Titolo(2, T("0901Massimi e minimi"));
    // Without combinations there is no maximum or minimum to show.
    if (NumeroCombinazioni(t, tipo) <= 0) return;
    for (int q = 0; q <= 4; ++q) {
        if (t.GrandezzaMassimi != q && t.GrandezzaMassimi != 5) continue;
        for (int e = 0; e <= t.NElementiStrutturali; ++e) {
            if (!ElementoPartecipa(t, e, q)) continue;
            std::vector<int> aste, cmax, cmin;
            std::vector<double> vmax, xmax, vmin, xmin;
            for (int m = 1; m <= t.NAste; ++m) {
                if (t.ElementoAsta[m] != e) continue;
                Punti alti;
                PuntiEstremiInviluppo(q, m, 1, tipo, false, alti, t, s.imp.Contesto);
                double massimo = -1e30, xM = 0;
                int cM = 0;
                for (int i = 1; i <= alti.N; ++i)
                    if (alti.Valore[i] > massimo) massimo = alti.Valore[i], xM = alti.X[i], cM = alti.Combinazione[i];
                Punti bassi;
                PuntiEstremiInviluppo(q, m, 2, tipo, false, bassi, t, s.imp.Contesto);
                double minimo = 1e30, xm = 0;
                int cm = 0;
                for (int i = 1; i <= bassi.N; ++i)
                    if (bassi.Valore[i] < minimo) minimo = bassi.Valore[i], xm = bassi.X[i], cm = bassi.Combinazione[i];
                aste.push_back(m);
                vmax.push_back(massimo);
                xmax.push_back(xM);
                cmax.push_back(cM);
                vmin.push_back(minimo);
                xmin.push_back(xm);
                cmin.push_back(cm);
            }
            if (aste.empty()) continue;
            s.Vuote(1);
            s.Tabella(DidascaliaElemento(t, e), 4, static_cast<int>(aste.size()),
                      {Numeri("", 0), Interi(T("0829asta"), 600, aste),
                       Reali(etichette[q][0], 2400, decimali[q], vmax), Reali("X", 1200, dl, xmax),
                       Interi(T("0887comb."), 960, cmax), Reali(etichette[q][1], 2400, decimali[q], vmin),
                       Reali("X", 1200, dl, xmin), Interi(T("0887comb."), 960, cmin)});
        }
    }
}

}  // namespace

void CapitoliEstremi(Scrittore& s, int tipo) {
    if (s.t.StampaPuntiSingolari) PuntiSingolari(s, tipo);
    if (s.t.StampaMassimiMinimi) MassimiMinimi(s, tipo);
}

}  // namespace kolv::relazione
