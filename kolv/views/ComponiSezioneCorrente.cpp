/*
 * Assembles the cross-section at one abscissa and construction instant, and can rescale the result
 * to other units. The abscissa is first resolved to a beam and a cast part, whose outline is
 * copied; dimension lines, bars, strands and tendons are then tested against the same abscissa and
 * appended to the section's 1-based lists. Each list's counter is zeroed before its first entry is
 * added, so the order of the steps matters. The instant decides whether the cast part and its
 * reinforcement exist, and whether a duct is a hole or a tendon.
 */
#include "kolv/views/ComponiSezioneCorrente.h"

#include "foundation/Geometria.h"
#include "kolv/geometry/GeometriaTrave.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kolv {

namespace {

// Halves to the even integer, as the representative segment of a transition.
int ArrotondaPari(double v) { return static_cast<int>(std::nearbyint(v)); }

// The product is positive only when both differences have the same sign, so the ends are excluded
// and may be given in either order: x = 5 is inside 2..8 and inside 8..2, while x = 2 is not. An
// interval of zero length contains nothing.
bool Dentro(double x, double inizio, double fine) { return (x - inizio) * (fine - x) > 0; }

// The view draws the bars to their ends, with no anchorage (k = 0): the length
// factor of the anchorage plays no part.
constexpr double LengthFactorUnused = 1;

// Returns the first point at or beyond x, or n + 1 when there is none. For points at 0, 10 and 20,
// x = 10 gives 2, x = 0 gives 1 and x = 25 gives 4. Callers need 2 <= j <= n, so that point j - 1
// exists and x lies on the stretch between the two.
template <class Punti>
int PrimoOltre(const Punti& punti, int n, double x, double origine) {
    int j = 1;
    while (j <= n && !(punti[j].X + origine >= x)) ++j;
    return j;
}

// Tests each callback before calling it, since calling an empty std::function throws. It holds
// only a reference, so it must not outlive the choices passed in.
struct Visibilita {
    const VisibilitaVistaSezione& v;
    bool Gruppo(int b, int g) const { return !v.GruppoTrefoliVisibile || v.GruppoTrefoliVisibile(b, g); }
    bool Armatura() const { return !v.ArmaturaLentaVisibile || v.ArmaturaLentaVisibile(); }
    bool CavoB(int k) const { return !v.CavoBVisibile || v.CavoBVisibile(k); }
};

void AggiungiTrefolo(SezioneCorrente& s, double y, double z, double area, bool guaina, int gruppo,
                     const TipoTrefolo& sagoma) {
    // The counter doubles as the index of the new entry. The shape list only ever grows here, so
    // entries beyond NTrefoliSezione may remain from an earlier, fuller section and readers must
    // stop at the counter.
    const int k = ++s.NTrefoliSezione;
    PoniInLista(s.YTrefolo, k, y);
    PoniInLista(s.ZTrefolo, k, z);
    PoniInLista(s.AreaTrefolo, k, area);
    PoniInLista(s.TrefoloInguainato, k, guaina ? 1 : 0);
    PoniInLista(s.GruppoTrefolo, k, gruppo);
    if (static_cast<int>(s.SagomaTrefolo.size()) <= k) s.SagomaTrefolo.resize(static_cast<std::size_t>(k) + 1);
    s.SagomaTrefolo[k] = sagoma;
}

void AggiungiCavo(SezioneCorrente& s, int codice, double y, double z, const CavoPosteso& c,
                  const ImpostazioniKOLV& imp) {
    const int k = s.AggiungiCavo(codice, y, z, c.Strands, c.Area, c.DuctDiameter);
    // The shape is written without resizing, so this relies on the section's own AggiungiCavo
    // having made room for index k.
    s.SagomaCavo[static_cast<std::size_t>(k)] = SagomaDaNome(imp, c.StrandType, c.Area);
}

}  // namespace

// The limits are checked here because the dimension lines pass element numbers straight from the
// stored project.
bool BarraPresente(const ProgettoKOLV& p, int b, double x, int k) {
    if (b < 1 || b > MaxPref || k < 1 || k > MaxBarreLong) return false;
    const BarraLongitudinale& barra = p.BarraLongPref[b][k];
    double a1, a2, a3, a4;
    EstremiBarraRiferimento(barra.StartRef, barra.EndRef, barra.Symmetric, barra.StartDistance, barra.EndDistance,
                            p.XInizioPref[b], barra.Diameter, p.LunghezzaPref[b], 0, LengthFactorUnused, a1, a2, a3,
                            a4);
    return Dentro(x, a1, a2) || Dentro(x, a3, a4);
}

void ComponiSezioneCorrente(const ProgrammaKOLV& programma, int istante, double x, SezioneCorrente& s,
                            const VisibilitaVistaSezione& visibilita) {
    const ProgettoKOLV& p = programma.progetto;
    const ImpostazioniKOLV& imp = programma.impostazioni;
    const Visibilita vis{visibilita};

    // 1-2. Where x falls, and the concrete of the instant. The section at an
    // end of the beam is the end segment's, not nothing.
    const PosizioneAscissa pos = LocalizzaAscissaVista(p, x);
    const int b = pos.b, g = pos.g;
    s.TraveCorrente = b;
    s.GettoCorrente = g;
    // Strand sheaths and deviation points are measured from the start of the beam, so they are
    // compared with this local abscissa and not with x.
    const double xl = x - p.XInizioPref[b];
    // Before instant 5 the cast part is hidden from the outline through a copy of the position,
    // while the section still records which cast part x falls in.
    PosizioneAscissa anelli = pos;
    if (istante < 5) anelli.g = 0;
    // The buffer survives from call to call, one per thread, so it has to be refilled before the
    // outline is copied from it.
    thread_local VerticiSezione v;
    VerticiInAscissa(p, anelli, v);
    CopiaContorno(v, s);

    // 3-4. The user dimension lines of the view that apply at this section.
    const int sB = ArrotondaPari(pos.s1 * pos.t + (1 - pos.t) * pos.s2);
    const int sG = ArrotondaPari(pos.g1 * pos.u + (1 - pos.u) * pos.g2);
    const ListaQuoteUtente& quote = p.QuoteUtente[2];
    const int nq = std::clamp(quote.N, 0, MaxQuoteUtente);
    s.QuotaVisibile.assign(static_cast<std::size_t>(nq) + 1, 0);
    // An end is visible when the element it is attached to is present at this section and switched
    // on. Kinds not listed are always visible.
    auto estremoVisibile = [&](const EstremoQuota& e) {
        switch (e.Kind) {
        case 1: return e.Element == b && std::abs(e.SubElement) == sB;
        case 2:
        case 3: return e.Element == b && vis.Gruppo(b, e.SubElement);
        case 4: return e.Element == b && BarraPresente(p, b, x, e.SubElement) && vis.Armatura();
        case 5: return istante >= 5 && e.Element == g && std::abs(e.SubElement) == sG;
        case 6: return istante >= 5 && vis.Armatura();
        case 7: {
            const int t = e.Element, k = e.SubElement;
            if (t < 1 || t > MaxPref || k < 1 || k > MaxCaviA) return false;
            const TracciatoCavo& path = p.CavoA[t][k].Path;
            const int n = std::clamp(path.N, 0, MaxPuntiTracciato);
            // Precast tendon paths are relative to the beam's axis origin, so its X is added
            // before comparing with the global x; the paths of kind 9 are already global.
            const double o = p.OrigineAssiPref[t].X;
            return n >= 1 && path.Points[1].X + o <= x && x <= path.Points[n].X + o;
        }
        case 9: {
            const int k = e.Element;
            if (istante < 5 || k < 1 || k > MaxCaviB || !vis.CavoB(k)) return false;
            const TracciatoCavo& path = p.TracciatoCavoB[k];
            const int n = std::clamp(path.N, 0, MaxPuntiTracciato);
            return n >= 1 && path.Points[1].X <= x && x <= path.Points[n].X;
        }
        default: return true;
        }
    };
    // A line needs both of its ends, so a single hidden element hides it.
    for (int h = 1; h <= nq; ++h)
        s.QuotaVisibile[h] = estremoVisibile(quote.Quote[h].Ends[0]) && estremoVisibile(quote.Quote[h].Ends[1]);

    // 5-7. Bars between their ends.
    s.NBarreSezione = 0;
    if (b >= 1)
        for (int k = 1; k <= std::clamp(p.NBarreLongPref[b], 0, MaxBarreLong); ++k)
            if (BarraPresente(p, b, x, k)) {
                const BarraLongitudinale& barra = p.BarraLongPref[b][k];
                // A group becomes one entry carrying the area of all its bars. The last argument
                // tells the sources apart: k for the beam's groups, -k for the slab's, and the
                // beam's group count plus 1 for the support bars.
                s.AggiungiBarra(barra.Y, barra.Z, AreaBarra(barra.Diameter) * barra.Count, k);
            }
    if (istante >= 5)
        for (int k = 1; k <= std::clamp(p.NBarreLongGetto, 0, MaxBarreLong); ++k) {
            const BarraLongitudinale& barra = p.BarraLongGetto[k];
            double a1, a2;
            EstremiBarraAppoggi(p, barra.StartRef, barra.EndRef, barra.StartDistance, barra.EndDistance,
                                barra.Diameter, 0, LengthFactorUnused, a1, a2);
            if (Dentro(x, a1, a2)) s.AggiungiBarra(barra.Y, barra.Z, AreaBarra(barra.Diameter) * barra.Count, -k);
        }
    if (b >= 1) {
        const BarreAppoggio& ba = p.BarreAppoggioPref[b];
        double a1, a2, a3, a4;
        // The support bars run from the beam end for their length and, being passed as symmetric,
        // are mirrored at the other end.
        EstremiBarraRiferimento(1, 1, true, 0, ba.Length, p.XInizioPref[b], ba.Diameter, p.LunghezzaPref[b], 0,
                                LengthFactorUnused, a1, a2, a3, a4);
        // The bars at the supports lie on the beam axis.
        if (Dentro(x, a1, a2) || Dentro(x, a3, a4))
            s.AggiungiBarra(0, ba.Z, AreaBarra(ba.Diameter) * ba.Count, p.NBarreLongPref[b] + 1);
    }

    // 8. Strands, one by one.
    s.NTrefoliSezione = 0;
    if (b >= 1) {
        const MascheraTrefoli& maschera = p.MascheraTrefoliPref[b];
        const double l = p.LunghezzaPref[b];
        for (int m = 1; m <= std::clamp(p.NGruppiTrefoli[b], 0, MaxGruppiTrefoli); ++m) {
            const GruppoTrefoliProgetto& gruppo = p.GruppoTrefoli[b][m];
            const TipoTrefolo sagoma = SagomaDaNome(imp, gruppo.StrandType, gruppo.Area);
            if (gruppo.Straight) {
                for (int i = 1; i <= std::clamp(maschera.NLivelliMaschera, 0, MaxLivelliMaschera); ++i) {
                    const LivelloGruppoTrefoli& liv = p.LivelliTrefoli[b].Gruppi[m][i];
                    const double a = liv.LeftSheathDistance, ell = liv.SheathLength;
                    // With l = 20, a = 1 and a sheath 3 long, the left sheath covers 1 to 4 and
                    // its mirror 16 to 19. Without symmetry the right end uses its own distance
                    // and length, measured back from the far end.
                    const bool inguainabile =
                        Dentro(xl, a, a + ell) ||
                        (p.GuaineSimmetriche[b]
                             ? Dentro(xl, l - a - ell, l - a)
                             : Dentro(xl, l - liv.RightSheathDistance - liv.RightSheathLength, l - liv.RightSheathDistance));
                    for (int j = 1; j <= std::clamp(maschera.NForiLivello[i], 0, MaxForiLivello); ++j) {
                        const int occupante = p.LivelliTrefoli[b].Occupazione[i][j];
                        // The absolute value is the group holding the hole. A negative sign marks
                        // a strand with a sheath, which counts as sheathed only where x lies
                        // within one of the sheath stretches.
                        if (std::abs(occupante) != m) continue;
                        AggiungiTrefolo(s, maschera.XForo[i][j], maschera.YLivello[i], gruppo.Area,
                                        occupante < 0 && inguainabile, m, sagoma);
                    }
                }
            } else {
                const GuaineTrefoliGruppo& dev = p.GuaineTrefoli[b][m];
                const int np = std::clamp(dev.NPoints, 0, MaxPuntiDeviazione);
                for (int t = 1; t < np; ++t) {
                    const Point3 &pa = dev.Points[t], &pb = dev.Points[t + 1];
                    // Each stretch includes its far end but not its near one, so a section exactly
                    // on a deviation point matches one stretch and the strands are not added
                    // twice.
                    if (!(pa.X < xl && xl <= pb.X)) continue;
                    const double yc = suite::Interpola(pa.Y, pb.Y, pa.X, pb.X, xl);
                    const double zc = suite::Interpola(pa.Z, pb.Z, pa.X, pb.X, xl);
                    // Side by side, touching, centred on the path.
                    const int n = dev.Deviated;
                    // This is the diameter of the circle with the strand's area: an area of 139
                    // gives about 13.3. Four strands then sit at -1.5, -0.5, 0.5 and 1.5 diameters
                    // from the path.
                    const double d = 2 * std::sqrt(gruppo.Area / std::numbers::pi);
                    for (int k = 1; k <= n; ++k)
                        AggiungiTrefolo(s, yc - (n - 1) * d / 2 + (k - 1) * d, zc, gruppo.Area, false, m, sagoma);
                    break;
                }
            }
        }
    }

    // 9. Tendons of the precast beam: empty ducts before they are grouted.
    s.NCaviSezione = 0;
    if (b >= 1) {
        const Point3& o = p.OrigineAssiPref[b];
        for (int k = 1; k <= std::clamp(p.NCaviA[b], 0, MaxCaviA); ++k) {
            const CavoPostesoA& cavo = p.CavoA[b][k];
            const int n = std::clamp(cavo.Path.N, 0, MaxPuntiTracciato);
            const int j = PrimoOltre(cavo.Path.Points, n, x, o.X);
            if (!(j >= 2 && j <= n)) continue;
            const Point3 &pa = cavo.Path.Points[j - 1], &pb = cavo.Path.Points[j];
            const double y = suite::Interpola(pa.Y, pb.Y, pa.X, pb.X, x - o.X) + o.Y;
            const double z = suite::Interpola(pa.Z, pb.Z, pa.X, pb.X, x - o.X) + o.Z;
            // An empty duct is appended to the outline as an octagon, and the end of the beam
            // outline is moved past it so that the hole counts as part of the beam.
            if (istante < 2) {
                AggiungiOttagono(s.NVerticiSezione, s.YSezione, s.ZSezione, y, z, cavo.DuctDiameter);
                s.FineContornoTrave = s.NVerticiSezione + 1;
            } else {
                // Negative codes keep precast tendons apart from second-phase ones: tendon 3 of
                // beam 2 becomes -13. The codes stay distinct as long as a beam has no more than
                // 10 tendons.
                AggiungiCavo(s, -(k + 10 * (b - 1)), y, z, cavo, imp);
            }
        }
    }

    // 10. Tendons of the second phase, and their ducts at the change of supports.
    if (istante >= 5)
        for (int k = 1; k <= std::clamp(p.NCaviB, 0, MaxCaviB); ++k) {
            const TracciatoCavo& path = p.TracciatoCavoB[k];
            const int n = std::clamp(path.N, 0, MaxPuntiTracciato);
            const int j = PrimoOltre(path.Points, n, x, 0.0);
            if (!(j >= 2 && j <= n)) continue;
            const Point3 &pa = path.Points[j - 1], &pb = path.Points[j];
            const double y = suite::Interpola(pa.Y, pb.Y, pa.X, pb.X, x);
            const double z = suite::Interpola(pa.Z, pb.Z, pa.X, pb.X, x);
            AggiungiCavo(s, k, y, z, p.CavoB[k], imp);
            // At this instant the tendon is listed and its duct is also cut out of the concrete.
            if (istante == 7) AggiungiOttagono(s.NVerticiSezione, s.YSezione, s.ZSezione, y, z, p.CavoB[k].DuctDiameter);
        }
}

namespace {

void Scala(std::vector<double>& a, double f) {
    for (double& v : a) v *= f;
}

// Every strand and tendon entry holds its own copy of the shape, so each copy has to be scaled.
void ScalaSagoma(TipoTrefolo& t, double l) {
    for (auto* a : {&t.XFilo, &t.YFilo, &t.DFilo})
        for (double& v : *a) v *= l;
    for (ContornoTrefolo& c : t.Outlines) {
        for (double& v : c.X) v *= l;
        for (double& v : c.Y) v *= l;
    }
    t.PerimetroTrefolo *= l;
    t.PerimetroTrefolo3 *= l;
}

}  // namespace

// With l = 0.1, a length of 300 becomes 30 and an area of 200 becomes 2. Calls accumulate, so a
// section must be scaled once per change of units. Counters, codes and flags are left out; a new
// length or area field has to be added to the matching list.
void ScalaSezioneCorrente(SezioneCorrente& s, double l) {
    const double l2 = l * l;
    for (auto* a : {&s.YSezione, &s.ZSezione, &s.YBarraSezione, &s.ZBarraSezione, &s.ZLivelloTrefoli, &s.YTrefolo,
                    &s.ZTrefolo, &s.YCavo, &s.ZCavo, &s.DiametroGuaina})
        Scala(*a, l);
    for (auto* a : {&s.AreaBarraSezione, &s.AreaLivelloTrefoli, &s.AreaTrefolo, &s.AreaTrefoloCavo}) Scala(*a, l2);
    for (double* v : {&s.ZMinSezione1, &s.ZMaxSezione1, &s.ZMinSezione2, &s.ZMaxSezione2, &s.ZMinBarre, &s.ZMaxBarre,
                      &s.bw, &s.uk, &s.teff})
        *v *= l;
    s.Ak *= l2;
    for (TipoTrefolo& t : s.SagomaTrefolo) ScalaSagoma(t, l);
    for (TipoTrefolo& t : s.SagomaCavo) ScalaSagoma(t, l);
}

}  // namespace kolv
