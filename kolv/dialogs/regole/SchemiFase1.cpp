/*
 * Turns one row of the schemes dialog into a small beam model for drawing. NodiSchemaFase1 lists
 * the nodes and ModelloSchemaFase1 fills a frame with them, adding members and dimension lines.
 * Members join nodes in list order without sorting, so the list has to run from left to right.
 */
#include "kolv/dialogs/regole/SchemiFase1.h"

#include <algorithm>

#include "foundation/Initiera.h"

namespace kolv {

std::vector<NodoSchemaFase1> NodiSchemaFase1(PaginaSchema pagina, const RigaSchemaFase1& r) {
    const double sinistro = r.sbalzoSinistro, destro = r.lunghezza - r.sbalzoDestro;
    if (pagina != PaginaSchema::Opera) {
        const bool sollevamento = pagina == PaginaSchema::Sollevamento;
        return {{0},
                {sinistro, !sollevamento, false, sollevamento},
                {destro, !sollevamento, false, sollevamento},
                {r.lunghezza}};
    }
    std::vector<NodoSchemaFase1> nodi{{0}, {sinistro, true}};
    const int n = std::clamp(r.puntelli, 0, 3);
    // Prop 3 stands between 1 and 2, so it is added before prop 2. Length 12, overhangs 1, x1 = 3,
    // x3x1 = 2 and lcx = 3 give nodes at 0, 1, 4, 6, 8, 11 and 12.
    if (n >= 1) nodi.push_back({sinistro + r.x1, false, true});
    if (n >= 3) nodi.push_back({sinistro + r.x1 + r.x3x1, false, true});
    if (n >= 2) nodi.push_back({destro - r.lcx, false, true});
    nodi.push_back({destro, true});
    nodi.push_back({r.lunghezza});
    return nodi;
}

void ModelloSchemaFase1(TdatiGOLP& t, const std::vector<NodoSchemaFase1>& nodi, double e) {
    InizializzaTelaio(t, 0, suite::Impostazioni());
    // The drawing leaves the heading out for this title.
    t.Titolo = "*/";
    t.OpzioniDisegno = {false, false, false, false};
    // Nodes beyond the frame's capacity are left out.
    const int n = std::min(static_cast<int>(nodi.size()), MaxNodiTelaio);
    t.NNodi = n;
    t.NCarichiNodali = 0;
    for (int k = 1; k <= n; ++k) {
        const NodoSchemaFase1& nodo = nodi[static_cast<std::size_t>(k - 1)];
        t.XNodo[k] = nodo.x;
        t.YNodo[k] = 0;
        t.VincoloYNodo[k] = nodo.vincolo ? 1 : 0;
        t.MollaYNodo[k] = nodo.molla ? 1.0 : 0.0;
        if (nodo.carico) {
            const int c = ++t.NCarichiNodali;
            t.NodoCaricoNodale[c] = k;
            t.CondCaricoNodale[c] = 1;
            t.DirCaricoNodale[c] = 1;
            t.ValoreCaricoNodale[c] = 1.0;
        }
    }
    t.NAste = std::max(n - 1, 0);
    for (int a = 1; a <= t.NAste; ++a) {
        t.NodoI[a] = a;
        t.NodoJ[a] = a + 1;
    }
    GeometriaAste(t);
    t.NCampate = 0;
    auto quota = [&](int i, int j, double distanza) {
        // Once the span array is full, further dimension lines are dropped.
        if (t.NCampate >= MaxCampateTelaio) return;
        const int k = ++t.NCampate;
        t.NodoInizCampata[k] = i;
        t.NodoFinCampata[k] = j;
        t.DatoCampata[k] = 0;
        t.QuotaCampata[k] = distanza;
    };
    // With e = 20 the member lines lie at distance 2 and the overall line at 3, so they do not
    // coincide.
    for (int a = 1; a <= t.NAste; ++a) quota(a, a + 1, e / 10);
    if (n >= 2) quota(1, n, 1.5 * e / 10);
    t.DimensioneDisegno0 = e;
    t.DimensioneNodi = e / 200;
    t.AltezzaTestoQuote = e / 100;
    t.DimensioneCarichi = e / 100;
    t.DimensioneSimboli = e / 50;
}

}  // namespace kolv
