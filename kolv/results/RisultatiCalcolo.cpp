#include "kolv/results/RisultatiCalcolo.h"

#include "foundation/Geometria.h"
#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "kolv/engine/Inviluppi.h"
#include "kolv/engine/Verifiche.h"

namespace kolv {

namespace {
std::size_t Z(int i) { return static_cast<std::size_t>(i); }

/// Component c of a per-section record list at x, linear between the two
/// sample sections X[1..n] that enclose it (the first or last interval
/// beyond the ends); 0 without sections.
template <class Rec>
double InAscissa(const std::vector<double>& X, int n, const std::vector<Rec>& a, std::size_t c, double x) {
    n = std::min({n, static_cast<int>(X.size()) - 1, static_cast<int>(a.size()) - 1});
    if (n < 1) return 0;
    const auto v = [&](int i) { return c < a[Z(i)].size() ? a[Z(i)][c] : 0.0; };
    if (n == 1) return v(1);
    int i = 1;
    while (i < n && x > X[Z(i)]) ++i;
    if (i == 1) i = 2;
    return suite::Interpola(v(i - 1), v(i), X[Z(i - 1)], X[Z(i)], x);
}
}  // namespace

std::string VerificaNonEseguita(const ProgrammaKOLV& programma, const RisultatiVerifiche& r, int k, int t, double x) {
    if (k < 1 || k > 3) return {};
    const ProgettoKOLV& p = programma.progetto;
    const int h = IstanteTempo(k, t);
    const bool primaFase = h >= 0 && h <= 4;
    if (!primaFase && h != 5 && h != 6) return {};
    // The first precast beam whose first-phase sections span x.
    int g = 0;
    for (int b = 1; b <= p.NPref && g == 0 && primaFase; ++b) {
        if (Z(b) >= r.NPuntiFase1.size() || Z(b) >= r.XPuntiFase1.size()) continue;
        const auto& X = r.XPuntiFase1[Z(b)];
        const int n = std::min<int>(r.NPuntiFase1[Z(b)], static_cast<int>(X.size()) - 1);
        if (n >= 1 && X[1] <= x && x <= X[Z(n)]) g = b;
    }
    if (primaFase && g == 0) return {};
    const int decL = programma.impostazioni.OpzioniMiscellanea.DecimaliLunghezze;
    const auto& nomi = suite::Impostazioni().NomiUnita;
    const auto resistenza = [&](int tipo) {
        double inf = 0, sup = 0;
        TensioniSezione(p, r, tipo, h, 0, inf, sup, programma.stato.MenuAcciaiSintetico, x, 1);
        return sup;
    };
    const auto taglio = [&]() -> std::string {
        // The first phase has its one shear check after the cast (instants 3
        // and 4 read it): none before.
        if (primaFase && h <= 2) return "<" + suite::TestoNumerato("1286nessuna verifica") + ">";
        const double bw = primaFase ? InAscissa(r.XPuntiFase1[Z(g)], r.NPuntiFase1[Z(g)],
                                                Z(g) < r.TaglioSLUFase1[6].size() ? r.TaglioSLUFase1[6][Z(g)]
                                                                                  : std::vector<R4>{},
                                                3, x)
                                    : InAscissa(r.XPuntiFase2, r.NPuntiFase2, r.TaglioTorsioneFase2[19], 2, x);
        if (bw > 0 || resistenza(1) > 0) return {};
        return suite::TestoNumerato("1584Spessore anima") + "=" + suite::FormatoFisso(bw, 15, decL) + " [" + nomi[0] +
               "]";
    };
    const auto torsione = [&]() -> std::string {
        if (primaFase) return suite::TestoNumerato("1468<nessuna verifica a rottura per torsione eseguita in prima fase>");
        const double ak = InAscissa(r.XPuntiFase2, r.NPuntiFase2, r.TaglioTorsioneFase2[30], 2, x);
        if (ak > 0 || resistenza(2) > 0) return {};
        return suite::TestoNumerato("0245Area torsionale Ak") + "=" + suite::FormatoFisso(ak, 15, decL + 1) + " [" +
               nomi[0] + "\u00B2]";
    };
    if (k == 1) return taglio();
    if (k == 2) return torsione();
    // The utilisation adds both terms: a term without its check makes it none.
    if (std::string perche = taglio(); !perche.empty()) return perche;
    double tMax = 0, tMin = 0;
    ValoreDiagramma(programma, r, 2, 6, 0, 1, x, tMax, tMin);
    return tMax != 0 || tMin != 0 ? torsione() : std::string();
}

void CollegaCalcolo(RisultatiDiagrammi& risultati, ProgrammaKOLV& programma, CalcoloKOLV& calcolo) {
    risultati.Diagrammi = &calcolo.Diagrammi;
    risultati.Verifiche = &calcolo.Verifiche;
    risultati.ValoreDiagramma = [&programma, &calcolo](int k, int t, int r, int j, double x, double& massimo,
                                                       double& minimo) {
        ValoreDiagramma(programma, calcolo.Verifiche, k, t, r, j, x, massimo, minimo);
    };
    risultati.TensioniSezione = [&programma, &calcolo](int k, int t, int r, int j, double x, bool sintetico,
                                                       double& superiore, double& inferiore) {
        TensioniSezione(programma.progetto, calcolo.Verifiche, k, t, r, inferiore, superiore, sintetico, x, j);
    };
    risultati.VerificaNonEseguita = [&programma, &calcolo](int k, int t, double x) {
        return VerificaNonEseguita(programma, calcolo.Verifiche, k, t, x);
    };
    risultati.CalcolaInviluppi = [&risultati, &programma, &calcolo] {
        CalcolaInviluppi(programma, calcolo);
        RiportaInviluppi(risultati, calcolo.Inviluppi);
    };
    RiportaInviluppi(risultati, calcolo.Inviluppi);
}

void RiportaInviluppi(RisultatiDiagrammi& risultati, const InviluppiDiagrammi& inviluppi) {
    risultati.NCampateCalcolo = inviluppi.NCampateInviluppo;
    for (int k = 0; k < NumeroTipiDiagramma; ++k) {
        const double lo = inviluppi.ScalaDiagrammiMin[Z(k)], hi = inviluppi.ScalaDiagrammiMax[Z(k)];
        risultati.ScalaDiagrammi[Z(k)] = lo <= hi ? std::array<double, 2>{lo, hi} : std::array<double, 2>{0, 0};
        const auto& sorgenti = std::array{&inviluppi.AscisseInviluppoMax[Z(k)], &inviluppi.AscisseInviluppoMin[Z(k)]};
        for (int e = 0; e <= 1; ++e) {
            // Elements from 1, entry 0 unused, as the engine keeps them.
            const std::vector<TabellaInviluppo>& tabelle = *sorgenti[Z(e)];
            Lista3<double>& a = risultati.AscisseMaxMin[Z(e)][Z(k)];
            a.assign(tabelle.size(), {});
            for (std::size_t j = 1; j < tabelle.size(); ++j) {
                a[j].assign(tabelle[j].size(), {});
                for (std::size_t t = 0; t < tabelle[j].size(); ++t) a[j][t].assign(tabelle[j][t].begin(), tabelle[j][t].end());
            }
        }
    }
}

}  // namespace kolv
