// Prestress on the phase models: point forces where pre-tensioned strands
// transfer their force, and the equivalent loads of tendons and deviated
// strands after friction.
#include "kolv/engine/ModelliFaseInterni.h"

#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "kolv/engine/MaterialiCalcolo.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kolv {

using namespace modelli;

// Turns prestress into load conditions on the frame models, whose geometry must be built first.
// Precompressione walks the precast beams, loading both the beam's t=0 model and the shared final
// model, and then the B tendons, which load the final model alone. Straight strand groups become
// point forces through Forza and ForzaPuntuale; deviated strands and tendons go through
// ForzeEquivalentiCavi, which works out friction and applies the forces at points or spread by
// CaricoZonaPiegatura. Load tables have fixed limits: the first full one met here is reported
// once, and the TabellaPiena flag it sets makes the builder stop.
bool SpazioInTabella(CalcoloKOLV& calcolo, const TdatiGOLP& t, int conteggio, int limite, const std::string& tabella) {
    if (conteggio < limite) return true;
    if (!calcolo.TabellaPiena) calcolo.Messaggio(MessaggioTabellaPiena(t.Titolo, tabella, limite));
    calcolo.TabellaPiena = true;
    return false;
}

// A description entered by the user wins over the built name. The beam number is added for modo 2
// alone, because the final model holds the conditions of several beams side by side while a t=0
// model belongs to one beam.
std::string NomiCondizioniFase(const ProgrammaKOLV& programma, int a, int g, int modo) {
    const ProgettoKOLV& p = programma.progetto;
    const GruppoTrefoliProgetto& gr = p.GruppoTrefoli[a][g];
    if (!gr.Description.empty()) return gr.Description;
    const auto& unita = suite::Impostazioni().NomiUnita;
    std::string nome = T("1537Pretesati") + " " +
                       suite::FormatoFisso(gr.InitialStress, 15,
                                           programma.impostazioni.OpzioniMiscellanea.DecimaliPressioni) +
                       " [" + unita[2] + "/" + unita[0] + "\u00B2]";
    if (p.NGruppiTrefoli[a] > 1) nome += "  (" + T("0617Gruppo") + " " + std::to_string(g) + ")";
    if (modo == 2 && p.NPref > 1) nome += "  " + T("0291trave") + " " + std::to_string(a);
    return nome;
}

namespace {

// A couple of condition c on member m at distance x from its first node; the
// caller has checked the table's room.
void AggiungiCoppia(TdatiGOLP& t, const std::string& etichetta, int c, int m, double x, double valore, double e) {
    // The count is raised before use, so entries run from 1 and the count is also the index of the
    // last one.
    const int h = ++t.NCoppie;
    t.DescrCoppia[h] = etichetta;
    t.CondCoppia[h] = c;
    t.AstaCoppia[h] = m;
    t.ValoreCoppia[h] = valore;
    t.XCoppia[h] = x;
    // A label offset already stored for this slot is kept; the default applies when both offsets
    // are zero.
    if (t.DxEtichettaCoppia[h] == 0 && t.DyEtichettaCoppia[h] == 0) t.DyEtichettaCoppia[h] = e;
}

}  // namespace

// Places a force given at height yF on the member axis and adds the couple that makes up for the
// shift. Fv comes before Fh in the parameters. EsitoOK tells the outcome of this call alone, since
// a success sets it back to true, so a caller that cares must read it before the next call.
void ForzaPuntuale(CalcoloKOLV& calcolo, const std::string& etichetta, int c, TdatiGOLP& t, double e, double yF,
                   double Fv, double Fh, double X) {
    // The test takes members as running left to right, from the first node of member 1 to the last
    // node of the last member. Both ends are accepted.
    if (t.NAste < 1 || X < t.XNodo[t.NodoI[1]] || X > t.XNodo[t.NodoJ[t.NAste]]) {
        calcolo.Messaggio(calcolo.ErroreInterno(9904));
        calcolo.EsitoOK = false;
        return;
    }
    // Both tables are checked before either is written, so a force is never stored without its
    // couple.
    if (!SpazioInTabella(calcolo, t, t.NCarichiConcentrati, MaxCarichiParzialiTelaio, "carichi concentrati") ||
        !SpazioInTabella(calcolo, t, t.NCoppie, MaxCarichiParzialiTelaio, "coppie")) {
        calcolo.EsitoOK = false;
        return;
    }
    // Takes the first member whose end reaches X. A force exactly on an inner node therefore goes
    // to the end of the member on its left.
    int m = 1;
    while (m < t.NAste && t.XNodo[t.NodoJ[m]] < X) ++m;
    const int i = t.NodoI[m], j = t.NodoJ[m];
    // The fraction of the member's horizontal extent; a vertical link has none and takes the force
    // at its first node.
    const double r = t.XNodo[j] != t.XNodo[i] ? (X - t.XNodo[i]) / (t.XNodo[j] - t.XNodo[i]) : 0;

    const int k = ++t.NCarichiConcentrati;
    t.DescrCaricoConcentrato[k] = etichetta;
    t.CondCaricoConcentrato[k] = c;
    t.AstaCaricoConcentrato[k] = m;
    t.RifCaricoConcentrato[k] = 1;
    t.P1CaricoConcentrato[k] = Fh;
    t.P2CaricoConcentrato[k] = Fv;
    // Scaling the true length by the horizontal fraction also suits an inclined member: from x = 2
    // to 6 with length 4.1, a force at X = 3 gives r = 0.25 and a distance of 1.025.
    t.XCaricoConcentrato[k] = r * t.LunghezzaAsta[m];
    if (t.DxEtichettaCaricoConcentrato[k] == 0 && t.DyEtichettaCaricoConcentrato[k] == 0)
        t.DyEtichettaCaricoConcentrato[k] = e;

    // With Fh = 1000, the axis at 0.6 and the force at 0.1, the couple is 1000 * 0.5 = 500.
    const double yAsse = t.YNodo[i] + (t.YNodo[j] - t.YNodo[i]) * r;
    AggiungiCoppia(t, etichetta, c, m, r * t.LunghezzaAsta[m], Fh * (yAsse - yF), -e);
    calcolo.EsitoOK = true;
}

namespace {

// The partial loads of one bend (force fh, fv at xi, zi) spread over [xa, xb]
// of model t, with the couples that keep them statically equivalent to the
// force at the bend: the horizontal share of each piece moved from the tendon
// onto the member axis (all at the bend, so the moment there is the point
// force's), and the vertical share of each piece moved from the bend to the
// piece's middle (each side of the bend on its own, so no share crosses it).
void CaricoZonaPiegatura(CalcoloKOLV& calcolo, TdatiGOLP& t, double xa, double xb, double xi, double zi, double fh,
                         double fv) {
    const double d = xb - xa;
    // Uniform intensities over the zone: fv = 80 spread over 4 gives qv = 20. A zone of no width
    // gets zero instead of a division by zero.
    const double qh = d != 0 ? -fh / d : 0, qv = d != 0 ? fv / d : 0;
    if (t.NAste < 1) return;
    auto fine = [&](int m) { return t.XNodo[t.NodoJ[m]]; };
    auto inizio = [&](int m) { return t.XNodo[t.NodoI[m]]; };
    int m1 = 1;
    while (m1 < t.NAste && fine(m1) < xa) ++m1;
    int m2 = m1;
    while (m2 < t.NAste && fine(m2) < xb) ++m2;
    bool primoDaZero = false, ultimoIntero = false;
    // When a member ends exactly where the zone begins, the load starts at the beginning of the
    // next member, which avoids a piece of no length on the earlier one.
    if (fine(m1) == xa && m1 < t.NAste) {
        ++m1;
        primoDaZero = true;
    }
    if (inizio(m2) == xb && m2 > m1) {
        --m2;
        ultimoIntero = true;
    }
    double coppiaOrizzontale = 0;
    // The condition is read from the model's NCondizioni, so the caller must set that to the
    // wanted condition beforehand. Zero couples take no slot, and a full table drops the couple
    // but leaves TabellaPiena set for the builder to find.
    const auto coppia = [&](int m, double x, double valore) {
        if (valore == 0 || !SpazioInTabella(calcolo, t, t.NCoppie, MaxCarichiParzialiTelaio, "coppie")) return;
        AggiungiCoppia(t, "", t.NCondizioni, m, AscissaLungoAsta(t, m, x - inizio(m)), valore, 0);
        t.EtichettaCoppia[t.NCoppie] = false;
    };
    for (int m = m1; m <= m2; ++m) {
        if (t.XNodo[t.NodoI[m]] == t.XNodo[t.NodoJ[m]]) continue;  // a vertical link
        // A member takes two partial loads, horizontal and vertical, so two free slots are needed
        // before going on.
        if (t.NCarichiParziali >= MaxCarichiParzialiTelaio - 1) {
            calcolo.Messaggio(T("1539Modello 2a fase: n. carichi parziali") + " > " + "1000");
            continue;
        }
        const double lunghezza = t.LunghezzaAsta[m];
        // The first member may be loaded from partway along and the last one up to partway; those
        // between are loaded from their start.
        const double a = m == m1 && !primoDaZero ? AscissaLungoAsta(t, m, xa - inizio(m)) : 0;
        const double b = m == m2 ? (ultimoIntero ? lunghezza : AscissaLungoAsta(t, m, xb - inizio(m)))
                                 : 0.999999999 * lunghezza;
        // The piece's share of the bend force, on each side of the bend.
        const double xs = std::max(xa, inizio(m)), xe = std::min(xb, fine(m));
        // Splits the piece at the bend. With a zone from 0 to 4 on one member, the bend at 1 and
        // fv = 80, the left share is 0.25 with its middle at 0.5, giving a couple of 20 * 0.5 =
        // 10; the right share is 0.75 with its middle at 2.5, giving 60 * -1.5 = -90. Their sum,
        // -80, is that of moving the whole 80 from the zone's middle at 2 to the bend at 1.
        for (const auto& [da, a2] : {std::pair{xs, std::min(xe, xi)}, std::pair{std::max(xs, xi), xe}}) {
            if (!(a2 > da) || d == 0) continue;
            const double quota = (a2 - da) / d, xm = (da + a2) / 2;
            const double yAsse = AsseAsta(t, m, xm);
            // Summed over the pieces and applied once after the loop, because the axis height can
            // differ from piece to piece while the couple belongs at the bend.
            coppiaOrizzontale += quota * fh * (yAsse - zi);
            coppia(m, xm, quota * fv * (xi - xm));
        }
        for (int comp = 0; comp < 2; ++comp) {
            const int k = ++t.NCarichiParziali;
            t.DescrCaricoParziale[k].clear();
            t.CondCaricoParziale[k] = t.NCondizioni;
            t.AstaCaricoParziale[k] = m;
            t.RifCaricoParziale[k] = comp == 0 ? 2 : 1;
            t.CompCaricoParziale[k] = comp;
            t.QInizCaricoParziale[k] = t.QFinCaricoParziale[k] = comp == 0 ? qh : qv;
            t.XInizCaricoParziale[k] = a;
            t.XFinCaricoParziale[k] = b;
            t.ContenutoEtichettaCaricoParziale[k] = {true, false, true, false, false};
            t.EtichettaCaricoParziale[k] = false;
            t.DxEtichettaCaricoParziale[k] = t.DyEtichettaCaricoParziale[k] = 0;
        }
    }
    // A bend lying on a node gives its couple to the member on the left, the same choice
    // ForzaPuntuale makes.
    int mi = 1;
    while (mi < t.NAste && fine(mi) < xi) ++mi;
    coppia(mi, xi, coppiaOrizzontale);
}

}  // namespace

// Computes the forces a tendon exerts on the concrete at its points 1..N and adds them to model t
// under condition c. The results in r depend on cv and not on the model, so calling it for two
// models with the same r stores the same values twice.
void ForzeEquivalentiCavi(const ProgrammaKOLV& programma, CalcoloKOLV& calcolo, const DatiCavo& cv, int c,
                          TdatiGOLP& t, RisultatiCavo& r) {
    const int n = std::max(cv.N, 0);
    const auto& x = cv.X;
    const auto& y = cv.Y;
    const auto& z = cv.Z;
    // Angles and plan factors belong to segments, 1 to n - 1, while deviations and forces belong
    // to points, 1 to n; hence the different sizes. Index 0 is unused.
    r.Angolo.assign(static_cast<std::size_t>(std::max(n, 1)), 0.0);
    r.FattorePiano.assign(static_cast<std::size_t>(std::max(n, 1)), 0.0);
    r.Deviazione.assign(static_cast<std::size_t>(n) + 1, 0.0);
    r.Tensione.assign(static_cast<std::size_t>(n) + 1, 0.0);
    r.ForzaX.assign(static_cast<std::size_t>(n) + 1, 0.0);
    r.ForzaZ.assign(static_cast<std::size_t>(n) + 1, 0.0);
    r.Lunghezza = 0;
    // Fewer than two points make no segment: the results stay zero and the model gets no load.
    if (n < 2) return;

    std::vector<double> L(n + 1, 0.0), dx(n + 1), dy(n + 1), dz(n + 1), ex(n + 1, 0.0), ez(n + 1, 0.0);
    for (int i = 1; i < n; ++i) {
        dx[i] = x[i + 1] - x[i];
        dy[i] = y[i + 1] - y[i];
        dz[i] = z[i + 1] - z[i];
        L[i] = std::sqrt(dx[i] * dx[i] + dy[i] * dy[i] + dz[i] * dz[i]);
        r.Angolo[i] = dx[i] != 0 ? std::atan(dz[i] / dx[i]) : 0;
        r.FattorePiano[i] = L[i] > 0 ? std::sqrt(dx[i] * dx[i] + dz[i] * dz[i]) / L[i] : 0;
        r.Lunghezza += L[i];
        // Components of the segment's direction in the vertical plane. For dx = 2, dy = 2, dz = 1
        // the length is 3, the factor is 0.745, and ex = 0.667, ez = 0.333. The lateral part gives
        // no force in the plane model, though it still counts in the length and in the friction
        // angle.
        ex[i] = r.FattorePiano[i] * std::cos(r.Angolo[i]);
        ez[i] = r.FattorePiano[i] * std::sin(r.Angolo[i]);
    }
    for (int i = 2; i < n; ++i) {
        const double ll = L[i - 1] * L[i];
        double cs = ll != 0 ? (dx[i - 1] * dx[i] + dy[i - 1] * dy[i] + dz[i - 1] * dz[i]) / ll : 0;
        // Round-off on aligned segments can push the cosine just past 1, where acos would return
        // NaN and spoil the forces after it.
        if (std::abs(cs) > 1) cs = cs > 0 ? 1 : -1;
        r.Deviazione[i] = std::acos(cs);
    }
    const double A = cv.NTrefoli * cv.Ap, P0 = cv.Sigma0 * A;
    auto tensione = [&](double f) { return A != 0 ? f / A : 0; };
    // The share of force left after a length l and a turn theta in radians. With Mu = 0.2, K =
    // 0.01, l = 10 and theta = 0.1 it is exp(-0.04), about 0.961.
    auto perdita = [&](double l, double theta) { return std::exp(-cv.Mu * (cv.K * l + theta)); };
    // 1 means jacked at the left end, 2 at the right end, and other values at both.
    const int codice = cv.Estremi == 1 || cv.Estremi == 2 ? cv.Estremi : 3;
    auto& fx = r.ForzaX;
    auto& fz = r.ForzaZ;
    if (codice != 2) {
        double F = P0;
        fx[1] = P0 * ex[1];
        fz[1] = P0 * ez[1];
        // With both ends jacked the left pass stops at point n / 2 and the right pass takes the
        // points after it. For n = 6 the left pass handles points 2 and 3, the right pass 5 and 4.
        const int ultimo = codice == 1 ? n - 1 : n / 2;
        for (int i = 2; i <= ultimo; ++i) {
            r.Tensione[i - 1] = tensione(F);
            // The loss over the segment and the loss at the bend are taken together at the bend.
            // The segment behind pulls with F and the one ahead with F1, so the point receives the
            // difference of the two pulls.
            const double F1 = F * perdita(L[i - 1], r.Deviazione[i]);
            fx[i] = -F * ex[i - 1] + F1 * ex[i];
            fz[i] = -F * ez[i - 1] + F1 * ez[i];
            F = F1;
        }
        if (codice == 1) {
            // For the last segment the stress reported is the one at the far end, after the loss
            // along its own length. The end force below still uses F, which keeps the sum of the
            // forces at zero.
            r.Tensione[n - 1] = tensione(F * perdita(L[n - 1], 0));
            fx[n] = -F * ex[n - 1];
            fz[n] = -F * ez[n - 1];
        } else {
            // The middle segment, where the two passes meet, carries what the
            // left pass brings into it.
            r.Tensione[n / 2] = tensione(F);
        }
    }
    // Mirror of the left pass: F decreases going towards point 1, so the segment on the right of a
    // point pulls with F and the one on the left with F1.
    if (codice != 1) {
        double F = P0;
        fx[n] = -P0 * ex[n - 1];
        fz[n] = -P0 * ez[n - 1];
        const int primo = codice == 2 ? 2 : n / 2 + 1;
        for (int i = n - 1; i >= primo; --i) {
            r.Tensione[i] = tensione(F);
            const double F1 = F * perdita(L[i], r.Deviazione[i]);
            fx[i] = F * ex[i] - F1 * ex[i - 1];
            fz[i] = F * ez[i] - F1 * ez[i - 1];
            F = F1;
        }
        if (codice == 2) {
            r.Tensione[1] = tensione(F * perdita(L[1], 0));
            fx[1] = F * ex[1];
            fz[1] = F * ez[1];
        }
    }

    double sx = 0, sz = 0, massimo = 0;
    for (int i = 1; i <= n; ++i) {
        sx += fx[i];
        sz += fz[i];
        massimo = std::max({massimo, std::abs(fx[i]), std::abs(fz[i])});
    }
    // Equal pulls at a segment's two ends cancel in the sum. With both ends jacked, the segment
    // where the passes meet can receive different forces from the two sides when the profile is
    // not symmetric, and that difference shows up here. The limit is relative to the largest
    // component, so it does not depend on the units; the loads are applied even after the message.
    if (std::abs(sx) > 1e-6 * massimo || std::abs(sz) > 1e-6 * massimo) {
        const int dec = programma.impostazioni.OpzioniMiscellanea.DecimaliForze;
        calcolo.Messaggio(T("1538Non equilibrate forze equivalenti a cavo posteso n.") + std::to_string(cv.Indice) +
                          "   SX=" + suite::FormatoFisso(sx, 15, dec) + "   SZ=" + suite::FormatoFisso(sz, 15, dec));
    }

    const auto& est = programma.progetto.EstensioniModello;
    const double e = 1.2 * (est[EstMaxZ] - est[EstMinZ]);
    // The anchorage forces stay point forces even when those at the bends are distributed.
    ForzaPuntuale(calcolo, T("0162testata sx"), c, t, e, z[1], fz[1], fx[1], x[1]);
    ForzaPuntuale(calcolo, T("0164testata dx"), c, t, e, z[n], fz[n], fx[n], x[n]);
    for (int i = 2; i < n; ++i) {
        if (cv.Distribuite == 0) {
            ForzaPuntuale(calcolo, T("0601punto") + " " + std::to_string(i), c, t, e, z[i], fz[i], fx[i], x[i]);
        } else {
            // Zones meet halfway between bends, and the outer ones reach the tendon's ends. For
            // points at 0, 4, 10 and 12, the bend at 4 covers 0 to 7 and the bend at 10 covers 7
            // to 12.
            const double xa = i == 2 ? x[1] : (x[i - 1] + x[i]) / 2;
            const double xb = i == n - 1 ? x[n] : (x[i] + x[i + 1]) / 2;
            // CaricoZonaPiegatura takes the condition from NCondizioni, which for a deviated group
            // in the t=0 model is the total count and not this condition; it is swapped in for the
            // call and then put back.
            const int salvato = t.NCondizioni;
            t.NCondizioni = c;
            CaricoZonaPiegatura(calcolo, t, xa, xb, x[i], z[i], fx[i], fz[i]);
            t.NCondizioni = salvato;
        }
    }
}

namespace {

// The state of one build. The references p and fase2 are initialised from programma, so programma
// must stay declared before them.
struct Precompressione {
    ProgrammaKOLV& programma;
    CalcoloKOLV& calcolo;
    const ProgettoKOLV& p = programma.progetto;
    TdatiGOLP& fase2 = programma.modelli.ModelloFase2;
    // Starting at 2 leaves the first two conditions of the final model untouched; the first
    // prestress condition is number 3.
    int c2 = 2;  // last condition of the final model

    // Advances the caller's counter and not the model's NCondizioni, which the caller must update
    // itself. On a full table the counter is unchanged.
    bool NuovaCondizione(TdatiGOLP& t, int& c) {
        if (!SpazioInTabella(calcolo, t, c, MaxCondizioniTelaio, "condizioni")) return false;
        ++c;
        return true;
    }
    static void Condizione(TdatiGOLP& t, int c, const std::string& nome, int colore, bool interruttore) {
        t.NomeCondizione[c] = nome;
        if (interruttore) t.OpzioniCondizione[0][c] = true;
        t.AzioneCondizione[c] = 2;
        // Conditions beyond 16 are given no colour here.
        if (c <= 16) t.ColoreCondizione[c] = colore;
    }
    int ColoreGruppo(int g) const {
        // Colours repeat every ten groups: group 10 takes colour 10, group 11 colour 1 and group
        // 23 colour 3.
        return programma.impostazioni.ColoriKOLV.StrandGroups[g - 10 * ((g - 1) / 10)];
    }
    int ColoreCavo(int b) const { return programma.impostazioni.ColoriKOLV.Tendons[b - 10 * ((b - 1) / 10)]; }

    // One force of a straight group, to the final model and then to the t=0
    // model; false when the builder must stop.
    bool Forza(int a, int g, int c, int cT0, const std::string& etichetta, double f, double livello, double X) {
        // A zero force, such as that of a level with no sheathed strand, counts as success and
        // records no transfer zone.
        if (f == 0) return true;
        TdatiGOLP& t0 = programma.modelli.ModelliFase1T0[a];
        const double e = p.LunghezzaPref[a] / 10;
        ForzaPuntuale(calcolo, etichetta, c, fase2, e, livello, 0, f, X);
        // Tried after the final model has accepted the force, since a success here would set
        // EsitoOK back to true and hide the earlier failure.
        if (calcolo.EsitoOK) ForzaPuntuale(calcolo, etichetta, cT0, t0, e, livello, 0, f, X);
        if (!calcolo.EsitoOK) return false;
        auto& z = calcolo.ZoneTrasferimento[a];
        ++z.N;
        // Zones are stored relative to the beam's start, whereas X is global.
        PoniInLista(z.X, z.N, X - p.XInizioPref[a]);
        PoniInLista(z.Gruppo, z.N, g);
        return true;
    }

    bool GruppoRettilineo(int a, int g, int c) {
        const GruppoTrefoliProgetto& gr = p.GruppoTrefoli[a][g];
        const double ap = gr.Area, s0 = gr.InitialStress;
        // The square root is the radius of a circle with the strand's area, so the length is 70
        // equivalent diameters. An area of 139 gives a radius of 6.65 and a length of about 931,
        // in the matching length unit.
        const double ltr = 140 * std::sqrt(ap / std::numbers::pi);
        const double inizio = p.XInizioPref[a], L = p.LunghezzaPref[a];
        const bool sim = p.GuaineSimmetriche[a];
        const int nLivelli = std::clamp(p.MascheraTrefoliPref[a].NLivelliMaschera, 0, MaxLivelliMaschera);
        auto livello = [&](int k) { return p.MascheraTrefoliPref[a].YLivello[k] + p.OrigineAssiPref[a].Z; };
        auto etichetta = [&](int n) { return std::to_string(n) + "x" + gr.StrandType; };
        // Condition 1 of the t=0 model is not a strand group, so group g uses g + 1, the numbering
        // Trave sets up.
        const int cT0 = g + 1;

        int nl = 0, nr = 0;
        double yl = 0, yr = 0;
        for (int k = 1; k <= nLivelli; ++k) {
            const LivelloGruppoTrefoli& lv = p.LivelliTrefoli[a].Gruppi[g][k];
            if (lv.Strands == 0) continue;
            // Strands are left out of the end force when their sheath starts right at the end. Of
            // 10 strands with 4 sheathed from distance 0, 6 act at the end; if the sheath starts
            // further in, all 10 do, and the second loop takes 4 away where it begins.
            const int sx = lv.Strands -
                           (lv.LeftSheathDistance == 0 && lv.Sheathed * lv.SheathLength > 0 ? lv.Sheathed : 0);
            const int dx = sim ? sx
                               : lv.Strands - (lv.RightSheathDistance == 0 && lv.RightSheathed * lv.RightSheathLength > 0
                                                   ? lv.RightSheathed
                                                   : 0);
            nl += sx;
            nr += dx;
            // Dividing by the count later gives the mean height of the bonded strands: 4 at 50 and
            // 2 at 110 make 420 / 6 = 70.
            yl += sx * livello(k);
            yr += dx * livello(k);
        }
        // An end with no bonded strand has no force and no transfer zone.
        if (nl > 0 && !Forza(a, g, c, cT0, etichetta(nl) + " sx", nl * ap * s0, yl / nl, inizio + ltr)) return false;
        // The right end pushes back towards the left, hence the minus sign, and acts one transfer
        // length inside the beam.
        if (nr > 0 && !Forza(a, g, c, cT0, etichetta(nr) + " dx", -nr * ap * s0, yr / nr, inizio + L - ltr))
            return false;

        for (int k = 1; k <= nLivelli; ++k) {
            const LivelloGruppoTrefoli& lv = p.LivelliTrefoli[a].Gruppi[g][k];
            const int nL = lv.Sheathed, nR = sim ? lv.Sheathed : lv.RightSheathed;
            const double d1 = lv.LeftSheathDistance, l1 = lv.SheathLength;
            const double d2 = sim ? d1 : lv.RightSheathDistance, l2 = sim ? l1 : lv.RightSheathLength;
            const double y = livello(k);
            // A zone of no length sheathes nothing: its strands are bonded and
            // already counted in the end forces.
            if (l1 > 0) {
                // Past the sheath the strands grip again after a transfer length. When the sheath
                // starts away from the end, the force they brought in there is also cancelled
                // before it: with d1 = 2, l1 = 3 and ltr = 0.9 the forces are negative at 1.1 and
                // positive at 5.9.
                if (!Forza(a, g, c, cT0, etichetta(nL), nL * ap * s0, y, inizio + d1 + l1 + ltr)) return false;
                if (d1 > 0 && !Forza(a, g, c, cT0, etichetta(nL), -nL * ap * s0, y, inizio + d1 - ltr)) return false;
            }
            if (l2 > 0) {
                if (!Forza(a, g, c, cT0, etichetta(nR), -nR * ap * s0, y, inizio + L - d2 - l2 - ltr)) return false;
                if (d2 > 0 && !Forza(a, g, c, cT0, etichetta(nR), nR * ap * s0, y, inizio + L - d2 + ltr))
                    return false;
            }
        }
        return true;
    }

    // Points 1..n of a profile in local axes, made global by the origin o.
    template <class Punti>
    static void Percorso(DatiCavo& cv, const Punti& punti, int n, const Point3& o) {
        // Points are appended but later read from index 1, so the three lists must already hold
        // their unused element 0 when this is called.
        cv.N = n;
        for (int i = 1; i <= n; ++i) {
            cv.X.push_back(punti[i].X + o.X);
            cv.Y.push_back(punti[i].Y + o.Y);
            cv.Z.push_back(punti[i].Z + o.Z);
        }
    }

    void GruppoDeviato(int a, int g, int c) {
        const GruppoTrefoliProgetto& gr = p.GruppoTrefoli[a][g];
        const GuaineTrefoliGruppo& dv = p.GuaineTrefoli[a][g];
        const Point3& o = p.OrigineAssiPref[a];
        DatiCavo cv;
        cv.Indice = g;
        cv.NTrefoli = dv.Deviated;
        // A deviated group is jacked from one end, never from both.
        cv.Estremi = dv.JackingLeft ? 1 : 2;
        cv.Ap = gr.Area;
        cv.Sigma0 = gr.InitialStress;
        cv.Mu = dv.Friction;
        Percorso(cv, dv.Points, std::clamp(dv.NPoints, 0, MaxPuntiDeviazione), o);
        if (cv.N >= 1) {
            auto& z = calcolo.ZoneTrasferimento[a];
            // Records the strand's two end points as transfer positions of the group; they carry
            // no force here, as the forces come from the friction calculation below.
            for (double xz : {cv.X[1], cv.X[cv.N]}) {
                ++z.N;
                PoniInLista(z.X, z.N, xz - p.XInizioPref[a]);
                PoniInLista(z.Gruppo, z.N, g);
            }
        }
        RisultatiCavo& r = calcolo.Risultati.TrefoliDeviati[a][g];
        ForzeEquivalentiCavi(programma, calcolo, cv, c, fase2, r);
        ForzeEquivalentiCavi(programma, calcolo, cv, g + 1, programma.modelli.ModelliFase1T0[a], r);
    }

    // The path is passed apart from the tendon data because A tendons carry their own while B
    // tendons keep theirs in a separate table. The origin turns local points into global ones.
    static DatiCavo Cavo(const CavoPosteso& cavo, const TracciatoCavo& tr, int b, const Point3& o) {
        DatiCavo cv;
        cv.Indice = b;
        cv.NTrefoli = cavo.Strands;
        cv.Estremi = cavo.JackingEnd;
        cv.Ap = cavo.Area;
        cv.Sigma0 = cavo.InitialStress;
        cv.Mu = cavo.Friction;
        cv.K = cavo.Wobble;
        cv.Distribuite = cavo.DistributedForces;
        Percorso(cv, tr.Points, std::clamp(tr.N, 0, MaxPuntiTracciato), o);
        return cv;
    }

    bool Trave(int a) {
        TdatiGOLP& t0 = programma.modelli.ModelliFase1T0[a];
        const int nGruppi = std::clamp(p.NGruppiTrefoli[a], 0, MaxGruppiTrefoli);
        for (int g = 1; g <= nGruppi; ++g)
            Condizione(t0, g + 1, NomiCondizioniFase(programma, a, g, 1), ColoreGruppo(g), true);
        // The group conditions are counted before any load is added; tendon conditions are then
        // numbered on from here.
        t0.NCondizioni = nGruppi + 1;
        // Loads of the beam's own model start again from zero. Those of the final model are not
        // reset here, since they build up from beam to beam.
        t0.NCarichiConcentrati = t0.NCoppie = t0.NCarichiParziali = 0;
        calcolo.ZoneTrasferimento[a] = {};
        calcolo.Risultati.TrefoliDeviati[a].assign(static_cast<std::size_t>(nGruppi) + 1, RisultatiCavo{});
        for (int g = 1; g <= nGruppi; ++g) {
            if (!NuovaCondizione(fase2, c2)) return false;
            fase2.NCondizioni = c2;
            Condizione(fase2, c2, NomiCondizioniFase(programma, a, g, 2), ColoreGruppo(g), true);
            if (p.GruppoTrefoli[a][g].Straight) {
                if (!GruppoRettilineo(a, g, c2)) return false;
            } else {
                GruppoDeviato(a, g, c2);
                // GruppoDeviato returns nothing, so a table filled inside it is noticed through
                // the flag.
                if (calcolo.TabellaPiena) return false;
            }
        }

        const int nCavi = std::clamp(p.NCaviA[a], 0, MaxCaviA);
        auto& risultati = calcolo.Risultati.CaviA[a];
        risultati.assign(static_cast<std::size_t>(nCavi) + 1, RisultatiCavo{});
        int cT0 = t0.NCondizioni;
        for (int b = 1; b <= nCavi; ++b) {
            const CavoPostesoA& cavo = p.CavoA[a][b];
            std::string nome = cavo.Description;
            if (nome.empty()) {
                nome = T("1558Cavo posteso") + " " + std::to_string(b) + " ";
                if (p.NPref > 1) nome += " " + T("1559prefabbricato") + " " + std::to_string(a) + " ";
                nome += ": " + std::to_string(cavo.Strands) + "x" + cavo.StrandType;
            }
            const DatiCavo cv = Cavo(cavo, cavo.Path, b, p.OrigineAssiPref[a]);
            if (!NuovaCondizione(t0, cT0)) return false;
            t0.NCondizioni = cT0;
            Condizione(t0, cT0, nome, ColoreCavo(b), false);
            ForzeEquivalentiCavi(programma, calcolo, cv, cT0, t0, risultati[b]);
            if (!NuovaCondizione(fase2, c2)) return false;
            fase2.NCondizioni = c2;
            Condizione(fase2, c2, nome, ColoreCavo(b), false);
            ForzeEquivalentiCavi(programma, calcolo, cv, c2, fase2, risultati[b]);
            if (calcolo.TabellaPiena) return false;
            // Stresses are stored by segment, so the last point repeats the value of the last
            // segment.
            if (cv.N >= 2) risultati[b].Tensione[cv.N] = risultati[b].Tensione[cv.N - 1];
        }
        t0.NCondizioni = cT0;
        return true;
    }

    bool Esegui() {
        const int nPref = std::clamp(p.NPref, 0, MaxPref);
        calcolo.Risultati.TrefoliDeviati.assign(static_cast<std::size_t>(nPref) + 1, {});
        calcolo.Risultati.CaviA.assign(static_cast<std::size_t>(MaxPref) + 1, {});
        for (auto& z : calcolo.ZoneTrasferimento) z = {};
        fase2.NCondizioni = c2;
        for (int a = 1; a <= nPref; ++a)
            if (!Trave(a)) return false;
        const int nCavi = std::clamp(p.NCaviB, 0, MaxCaviB);
        auto& risultati = calcolo.Risultati.CaviB;
        risultati.assign(static_cast<std::size_t>(nCavi) + 1, RisultatiCavo{});
        for (int b = 1; b <= nCavi; ++b) {
            const CavoPosteso& cavo = p.CavoB[b];
            const std::string nome =
                !cavo.Description.empty()
                    ? cavo.Description
                    : T("1558Cavo posteso") + " " + std::to_string(b) + ": " + std::to_string(cavo.Strands) + "x" +
                          cavo.StrandType;
            if (!NuovaCondizione(fase2, c2)) return false;
            fase2.NCondizioni = c2;
            Condizione(fase2, c2, nome, ColoreCavo(b), false);
            // A zero origin is passed because the paths of B tendons are used without any beam
            // offset.
            ForzeEquivalentiCavi(programma, calcolo, Cavo(cavo, p.TracciatoCavoB[b], b, Point3{}), c2, fase2,
                                 risultati[b]);
            if (calcolo.TabellaPiena) return false;
        }
        return true;
    }
};

}  // namespace

// False means the build stopped early, with a table full or a straight group's force off the
// model; conditions and loads added up to then remain in the models.
bool AzioniPrecompressione(ProgrammaKOLV& programma, CalcoloKOLV& calcolo) {
    Precompressione pr{programma, calcolo};
    return pr.Esegui();
}

}  // namespace kolv
