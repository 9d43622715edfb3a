/*
 * Writes the results panel as a column of text lines on an open graph. A cursor object moves down
 * line by line and remembers the widest one, so the order of the calls is the order on the page.
 * Title and units come first; a service entry of 0 or less then gives the section properties and
 * ends there, while a positive one gives the actions, the state of the section and the crack
 * width. Result arrays are read through a bounds-checked lookup, and the graph's font style and
 * colour are shared state, put back after a bold or red line.
 */
#include "dorvan/output/TestoRisultati.h"

#include <cmath>
#include <vector>

#include "dorvan/core/DatiVerifica.h"
#include "dorvan/core/PreferenzeDORVAN.h"
#include "dorvan/engines/DriverDORVAN.h"
#include "dorvan/engines/IngressiMotori.h"
#include "dorvan/output/AiutiSezione.h"
#include "foundation/GrafA.h"
#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "foundation/NumeriAccorciati.h"
#include "foundation/Testi.h"

namespace dorvan {

namespace {

constexpr int FontTestoSLE = 11;           // "0142Testo verifica SLE"

// Gives null for a negative index or one past the end, so callers can tell a missing result from a
// stored 0. The pointer looks into the vector and must not outlive it.
template <class T>
const T* Elemento(const std::vector<T>& a, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < a.size() ? &a[static_cast<std::size_t>(i)] : nullptr;
}

std::string T(const char* letterale) { return suite::TestoNumerato(letterale); }

}  // namespace

// The cursor moves before the text is written, so y_ is the position of the line just written.
// Starting at 12 with a text height of 12, the first line lands at 24. The indent counts towards
// the widest line.
double RigheTesto::ScriviRigaTesto(const std::string& testo, double rientro) {
    const suite::PointD m = g_.MisuraTesto(testo);
    y_ += std::abs(m.y);
    g_.ScriviTesto(testo, x_ + rientro, y_);
    larghezza_ = std::max(larghezza_, rientro + m.x);
    return y_;
}

void RigheTesto::RigaVuota() { y_ += std::abs(g_.MisuraTesto("H").y); }

double ScriviTestoRisultati(suite::GrafA& g, const DatiVerifica& v, const PreferenzeDORVAN& p,
                            const RisultatiDORVAN& r) {
    const FontDORVAN& f = p.Font[FontTestoSLE];
    const auto colore = static_cast<suite::Colore>(f.Colore);
    g.ColorePennello(0xFFFFFFFF);
    ImpostaFont(g, f);
    const suite::PointD h = g.MisuraTesto("H");
    RigheTesto t(g, 20 + h.x, std::abs(h.y));
    // Bold lasts for one line: the style goes back to the font's own, so the plain lines that
    // follow need no setting.
    auto grassetto = [&](const std::string& testo) {
        g.StileFont(f.Stile | suite::FontBold);
        t.ScriviRigaTesto(testo);
        g.StileFont(f.Stile);
    };
    const auto& imp = suite::Impostazioni();
    const std::string unitaL = imp.NomiUnita[suite::Lunghezza];
    const int dL = p.DecimaliLunghezze, dF = p.DecimaliForze;
    auto L7 = [dL](double x) { return suite::FormatoFissoLeggibile(x, 7, dL); };
    auto L12 = [dL](double x) { return suite::FormatoFissoLeggibile(x, 12, dL); };
    auto F12 = [dF](double x) { return suite::FormatoFissoLeggibile(x, 12, dF); };

    grassetto(v.TitoloVerifica);
    t.ScriviRigaTesto(T("0443Unità di misura:") + " " + "[L]=" + unitaL + "  " + "[F]=" + imp.NomiUnita[suite::Forza]);

    const RisultatiTensioniSLE& s = r.TensioniSLE;
    const int k = v.OpzioniVista.CombinazioneSLEScelta;
    if (k <= 0) {
        auto proprieta = [&](double a, double x, double y, double jx, double jy) {
            t.ScriviRigaTesto(T("0044Area") + "= " + L7(a));
            t.ScriviRigaTesto("X " + T("0445baricentro") + "= " + L7(x));
            t.ScriviRigaTesto("Y " + T("0445baricentro") + "= " + L7(y));
            t.ScriviRigaTesto("J xx= " + L7(jx));
            t.ScriviRigaTesto("J yy= " + L7(jy));
        };
        t.RigaVuota();
        grassetto(T("0444Sezione") + ":");
        proprieta(s.AreaSezione, s.XGSezione, s.YGSezione, s.JxSezione, s.JySezione);
        // The reinforced concrete block needs at least one bar. Bars of set B count when that set
        // is enabled, whatever number is stored for it.
        if (v.NArmatureA > 0 || (v.AbilitaArmatureB && v.NArmatureB > 0)) {
            t.RigaVuota();
            grassetto(T("0446Sezione di c.a.") + ":");
            proprieta(s.AreaOmogenea, s.XGOmogenea, s.YGOmogenea, s.JxOmogenea, s.JyOmogenea);
        }
        return t.LarghezzaMassima();
    }

    const AzioniCombinazione c = DatiCombinazione(v, k);
    t.RigaVuota();
    grassetto(c.Descrizione);
    // Actions equal to 0 leave no line. The pair dx, dy is printed under a non-zero N and goes
    // together: dx = 0 with dy = 5 prints both.
    if (c.N != 0) {
        t.ScriviRigaTesto("N= " + F12(c.N));
        if (c.X != 0 || c.Y != 0) {
            t.ScriviRigaTesto("dx= " + L12(c.X));
            t.ScriviRigaTesto("dy= " + L12(c.Y));
        }
    }
    if (c.Mx != 0) t.ScriviRigaTesto("M x-x= " + F12(c.Mx));
    if (c.My != 0) t.ScriviRigaTesto("M y-y= " + F12(c.My));

    const int* nAsse = Elemento(s.NPuntiAsse, k);
    if (nAsse && *nAsse > 0) {
        const bool trazione = v.MaterialeSez1.ReagenteTrazione;
        grassetto(trazione ? T("0450Sezione reagente a trazione") : T("0451Sezione parzializzata"));
        // The first and the last crossing, read defensively.
        auto punto = [&](int i, double& x, double& y) {
            // Crossing i is reached in two steps: PuntiAsse holds a position, and that position
            // indexes the polygon's X and Y. A gap at either step gives 0.
            const auto* punti = Elemento(s.PuntiAsse, k);
            const int* j = punti ? Elemento(*punti, i) : nullptr;
            const auto* px = Elemento(s.PoligonoX, k);
            const auto* py = Elemento(s.PoligonoY, k);
            const double* qx = j && px ? Elemento(*px, *j) : nullptr;
            const double* qy = j && py ? Elemento(*py, *j) : nullptr;
            x = qx ? *qx : 0;
            y = qy ? *qy : 0;
        };
        double x1, y1, x2, y2;
        // Crossings count from 1, so the last one is at *nAsse itself; with 2 crossings the line
        // runs from 1 to 2.
        punto(1, x1, y1);
        punto(*nAsse, x2, y2);
        const std::string asse = T("0452asse neutro") + ": ";
        t.ScriviRigaTesto(asse + T("0453da") + " x=" + L7(x1) + " y=" + L7(y1));
        // Indented by the width of the heading, so the second point stands under the first.
        t.ScriviRigaTesto(T("0454a") + " x=" + L7(x2) + " y=" + L7(y2), g.MisuraTesto(asse).x);
        t.RigaVuota();
        if (c.N == 0) {
            auto valore = [&](const std::vector<double>& a) {
                const double* q = Elemento(a, k);
                return q ? *q : 0.0;
            };
            if (!trazione) t.ScriviRigaTesto("J n-n= " + L7(valore(s.JAsseNeutro)));
            t.ScriviRigaTesto("S n-n= " + L7(valore(s.SAsseNeutro)));
            t.ScriviRigaTesto("b n-n= " + L7(valore(s.BAsseNeutro)));
        }
    } else {
        // Without an axis the stress does not change sign, so the last vertex of section 1 is
        // enough to tell compression (negative) from tension. A missing or zero stress writes no
        // heading.
        const auto* tensioni = Elemento(s.TensioniVertici1, k);
        const double* sigma = tensioni ? Elemento(*tensioni, v.NVerticiSez1) : nullptr;
        if (sigma && *sigma < 0) grassetto(T("0447Sezione tutta ") + T("0448compressa"));
        else if (sigma && *sigma > 0) grassetto(T("0447Sezione tutta ") + T("0449tesa"));
    }

    if (v.AbilitaFessurazione && v.ProceduraSLE == 1 && c.LimiteFessure > 0) {
        t.RigaVuota();
        t.ScriviRigaTesto(T("0455Ampiezza fessure") + ":");
        const std::string* messaggio = Elemento(r.Fessurazione.MessaggioFessurazione, k);
        const double* wk = Elemento(r.Fessurazione.Wk, k);
        // A message from the crack check takes the place of the width.
        if (messaggio && !messaggio->empty()) {
            g.ColoreFont(Rosso);
            t.ScriviRigaTesto("(" + *messaggio + ")");
        } else {
            const double fattore = imp.FattoriUnita[suite::Lunghezza];
            // Width and limit go through the same conversion, so they compare in the unit printed.
            // With a factor of 1, 0.03 becomes 0.3000 mm.
            const double w = (wk ? *wk : 0) / fattore * 10;
            const double limite = c.LimiteFessure / fattore * 10;
            // A width equal to the limit counts as within it and is printed with the "<" sign.
            const bool oltre = w > limite;
            g.ColoreFont(oltre ? Rosso : colore);
            t.ScriviRigaTesto("Wd=" + suite::FormatoFisso(w, 7, 4) + (oltre ? " ( > " : " ( < ") +
                              suite::FormatoFisso(limite, 15, 4) + " [mm]" + " )");
        }
        g.ColoreFont(colore);
    }
    return t.LarghezzaMassima();
}

}  // namespace dorvan
