// The cross-section of the beam at an abscissa for one construction instant:
// outline, bars between their anchored ends, bonded strands, tendons and ducts,
// and the shear and torsion values.
#include "kolv/engine/KOLVCalcolo.h"

#include "foundation/Geometria.h"
#include "foundation/Initiera.h"
#include "kolv/geometry/GeometriaTrave.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kolv {

namespace {

void AggiungiBarra(SezioneCorrente& s, double y, double z, double area, int rif) {
    s.AggiungiBarra(y, z, area, rif);
    s.ZMinBarre = std::min(s.ZMinBarre, z);
    s.ZMaxBarre = std::max(s.ZMaxBarre, z);
}

void AggiungiLivello(SezioneCorrente& s, double z, double area, int gruppo) {
    const int k = ++s.NLivelliTrefoliSezione;
    PoniInLista(s.ZLivelloTrefoli, k, z);
    PoniInLista(s.AreaLivelloTrefoli, k, area);
    PoniInLista(s.GruppoLivelloTrefoli, k, gruppo);
}

void AggiungiCavo(SezioneCorrente& s, int codice, double y, double z, const CavoPosteso& cavo) {
    s.AggiungiCavo(codice, y, z, cavo.Strands, cavo.Area, cavo.DuctDiameter);
}

double AreaBarre(double d, int numero, double fattoreLunghezza) {
    return suite::AreaBarra(d, fattoreLunghezza) * numero;
}

// The width of the outline at level q, walking its edges with a side flag:
// false when the walk ends inside the outline.
bool LarghezzaAlLivello(const SezioneCorrente& s, double q, double& larghezza) {
    const int n = s.NVerticiSezione;
    const auto& x = s.YSezione;
    const auto& y = s.ZSezione;
    bool sopra = y[n] > q, aperto = false;
    double inizio = 0, somma = 0, sospeso = 0;
    auto valore = [&](double v) {
        if (aperto)
            somma += v - inizio;
        else
            inizio = v;
        aperto = !aperto;
    };
    auto prima = [&](int j) { return j == 1 ? n : j - 1; };
    for (int j = 1; j <= n; ++j) {
        const int p = prima(j);
        if ((y[j] - q) * (y[p] - q) < 0) {
            valore(x[p] + (q - y[p]) / (y[j] - y[p]) * (x[j] - x[p]));
            sopra = !sopra;
        } else if (y[j] == q && y[p] == q) {
            sospeso = sopra ? std::min(x[p], x[j]) : std::max(x[p], x[j]);
        } else if (y[p] == q) {
            if ((y[j] > q) != sopra) {
                valore(y[prima(p)] == q ? sospeso : x[p]);
                sopra = !sopra;
            }
        }
    }
    larghezza = std::abs(somma);
    return !aperto;
}

// Interpolation along a polyline path: the first point at or beyond x, and
// whether x lies within the path.
template <class Punto, class Ascissa>
int PuntoOltre(const Punto& punti, int n, double x, Ascissa ascissa) {
    int p = 1;
    while (p <= n && !(ascissa(punti[p]) >= x)) ++p;
    return p;
}

// Where the abscissa falls, and the concrete rings of the instant: the precast
// beam's, and from instant 5 on the cast part's over it. The rings are the
// concrete before any duct is taken out of them.
PosizioneAscissa ConcreteRings(const ProgettoKOLV& p, int tipo, double x, VerticiSezione& v, SezioneCorrente& s) {
    const PosizioneAscissa pos = LocalizzaAscissa(p, x);
    s.TraveCorrente = pos.b;
    s.GettoCorrente = pos.g;
    s.SegmentoTrave1 = pos.s1;
    s.SegmentoTrave2 = pos.s2;
    s.PesoTrave = pos.t;
    s.SegmentoGetto1 = pos.g1;
    s.SegmentoGetto2 = pos.g2;
    s.PesoGetto = pos.u;
    PosizioneAscissa anelli = pos;
    if (tipo < 5) anelli.g = 0;
    VerticiPrefInterpolati(p, anelli, v);
    CopiaContorno(v, s);
    s.ZMinSezione1 = v.ZMinTrave;
    s.ZMaxSezione1 = v.ZMaxTrave;
    s.ZMinSezione2 = v.ZMinGetto;
    s.ZMaxSezione2 = v.ZMaxGetto;
    return pos;
}

// Steel outside the concrete of the section (a tendon below the slab where no
// beam is, a bar beyond a beam's end face) takes no part in it.
void AddBarInConcrete(const VerticiSezione& v, SezioneCorrente& s, double y, double z, double area, int rif) {
    if (PuntoNelCalcestruzzo(v, y, z)) AggiungiBarra(s, y, z, area, rif);
}

// The bar groups of precast beam b anchored at x, group i as item i.
void AddBeamBars(const ProgettoKOLV& p, int b, double x, double fattoreLunghezza, const VerticiSezione& v,
                 SezioneCorrente& s) {
    const double x0 = p.XInizioPref[b], l = p.LunghezzaPref[b];
    for (int i = 1; i <= std::min(p.NBarreLongPref[b], MaxBarreLong); ++i) {
        const BarraLongitudinale& barra = p.BarraLongPref[b][i];
        double a1, a2, a3, a4;
        EstremiBarraRiferimento(barra.StartRef, barra.EndRef, barra.Symmetric, barra.StartDistance, barra.EndDistance,
                                x0, barra.Diameter, l, DiamAncoraggio, fattoreLunghezza, a1, a2, a3, a4);
        if ((a1 < x && x < a2) || (a3 < x && x < a4))
            AddBarInConcrete(v, s, barra.Y, barra.Z, AreaBarre(barra.Diameter, barra.Count, fattoreLunghezza), i);
    }
}

// The bar groups of the cast part anchored at x, group i as item -i.
void AddCastBars(const ProgettoKOLV& p, double x, double fattoreLunghezza, const VerticiSezione& v,
                 SezioneCorrente& s) {
    for (int i = 1; i <= std::min(p.NBarreLongGetto, MaxBarreLong); ++i) {
        const BarraLongitudinale& barra = p.BarraLongGetto[i];
        double a1, a2;
        EstremiBarraAppoggi(p, barra.StartRef, barra.EndRef, barra.StartDistance, barra.EndDistance, barra.Diameter,
                            DiamAncoraggio, fattoreLunghezza, a1, a2);
        if (a1 < x && x < a2)
            AddBarInConcrete(v, s, barra.Y, barra.Z, AreaBarre(barra.Diameter, barra.Count, fattoreLunghezza), -i);
    }
}

// The support bars of precast beam b, on the beam axis: from each end over
// their length less one anchorage, as item NBarreLongPref + 1.
void AddSupportBars(const ProgettoKOLV& p, int b, double x, double fattoreLunghezza, const VerticiSezione& v,
                    SezioneCorrente& s) {
    const BarreAppoggio& ba = p.BarreAppoggioPref[b];
    double a1, a2, a3, a4;
    EstremiBarraRiferimento(1, 1, true, -std::abs(DiamAncoraggio * ba.Diameter / 10 * fattoreLunghezza),
                            std::abs(ba.Length), p.XInizioPref[b], ba.Diameter, p.LunghezzaPref[b], DiamAncoraggio,
                            fattoreLunghezza, a1, a2, a3, a4);
    if ((a1 < x && x < a2) || (a3 < x && x < a4))
        AddBarInConcrete(v, s, 0, ba.Z, AreaBarre(ba.Diameter, ba.Count, fattoreLunghezza), p.NBarreLongPref[b] + 1);
}

// The shear and torsion values of a precast beam's segments: the span set or
// the end set of its strand template for each of the two segments, blended by
// their weight.
void ShearValuesOfBeam(const ProgettoKOLV& p, const PosizioneAscissa& pos, SezioneCorrente& s) {
    const int b = pos.b;
    const auto& dati = p.MascheraTrefoliPref[b].DatiMaschera;
    auto insieme = [&](int segmento) {
        const bool campata = segmento >= 1 && segmento <= MaxTratti && p.ListeTrattoPref[b][segmento].SezioneCampata;
        return campata ? 0 : 5;
    };
    const int i1 = insieme(pos.s1), i2 = insieme(pos.s2);
    auto fondi = [&](int k) { return dati[i1 + k] * pos.t + dati[i2 + k] * (1 - pos.t); };
    s.Ak = fondi(1);
    s.bw = fondi(2);
    s.teff = fondi(4);
    s.uk = fondi(5);
}

// The levels whose widths give the web of a cast stretch: its mid-height, the
// extreme bar ordinates and the vertices between them, within the cast ring,
// ascending and unique, from entry 1.
std::vector<double> WebLevels(const SezioneCorrente& s, int& n) {
    std::vector<double> livelli{(s.ZMinSezione2 + s.ZMaxSezione2) / 2, s.ZMaxBarre, s.ZMinBarre};
    for (int i = 1; i <= s.NVerticiSezione; ++i)
        if (s.ZSezione[i] > s.ZMinBarre && s.ZSezione[i] < s.ZMaxBarre) livelli.push_back(s.ZSezione[i]);
    std::erase_if(livelli, [&](double q) { return q < s.ZMinSezione2 || q > s.ZMaxSezione2; });
    livelli.insert(livelli.begin(), 0.0);  // entry 0 is not a level
    n = static_cast<int>(livelli.size()) - 1;
    suite::OrdinaRealiUnici(livelli, n);
    return livelli;
}

// The strands of precast beam b, as stored in the template and the deviation
// profiles, in the beam's own axes. A level gives its height alone: it is
// found within its beam's ring.
void AddStrands(const ProgettoKOLV& p, int b, double x, const VerticiSezione& v, SezioneCorrente& s) {
    const auto livello = [&](double z, double area, int gruppo) {
        const double e = 1e-9 * (s.ZMaxSezione1 - s.ZMinSezione1);
        if (v.FineTrave > 1 && s.ZMinSezione1 - e <= z && z <= s.ZMaxSezione1 + e) AggiungiLivello(s, z, area, gruppo);
    };
    const double xl = x - p.XInizioPref[b], l = p.LunghezzaPref[b];
    const MascheraTrefoli& maschera = p.MascheraTrefoliPref[b];
    for (int g = 1; g <= std::min(p.NGruppiTrefoli[b], MaxGruppiTrefoli); ++g) {
        const GruppoTrefoliProgetto& gruppo = p.GruppoTrefoli[b][g];
        const double ap = gruppo.Area, lt = 140 * std::sqrt(ap / std::numbers::pi);
        if (gruppo.Straight) {
            if (!(lt < xl && xl < l - lt)) continue;
            for (int k = 1; k <= std::min(maschera.NLivelliMaschera, MaxLivelliMaschera); ++k) {
                const LivelloGruppoTrefoli& liv = p.LivelliTrefoli[b].Gruppi[g][k];
                if (liv.Strands <= 0) continue;
                livello(maschera.YLivello[k], BondedStrands(liv, p.GuaineSimmetriche[b], xl, l, lt) * ap, g);
            }
        } else {
            const GuaineTrefoliGruppo& dev = p.GuaineTrefoli[b][g];
            const int np = std::min(dev.NPoints, MaxPuntiDeviazione);
            for (int q = 1; q < np; ++q) {
                const Point3 &pa = dev.Points[q], &pb = dev.Points[q + 1];
                if (pa.X < xl && xl <= pb.X) {
                    livello(suite::Interpola(pa.Z, pb.Z, pa.X, pb.X, xl), dev.Deviated * ap, g);
                    break;
                }
            }
        }
    }
}

// The tendons of precast beam b: empty ducts (holes of the beam's ring) until
// they are grouted at instant 2, steel items -i from then on.
void AddBeamTendons(const ProgettoKOLV& p, int b, int tipo, double x, const VerticiSezione& v, SezioneCorrente& s) {
    const Point3& o = p.OrigineAssiPref[b];
    for (int i = 1; i <= std::min(p.NCaviA[b], MaxCaviA); ++i) {
        const CavoPostesoA& cavo = p.CavoA[b][i];
        const int np = std::min(cavo.Path.N, MaxPuntiTracciato);
        const int q = PuntoOltre(cavo.Path.Points, np, x, [&](const Point3& pt) { return pt.X + o.X; });
        if (!(q > 1 && q <= np)) continue;
        const Point3 &pa = cavo.Path.Points[q - 1], &pb = cavo.Path.Points[q];
        const double xloc = x - o.X;
        const double z = suite::Interpola(pa.Z, pb.Z, pa.X, pb.X, xloc) + o.Z;
        const double y = suite::Interpola(pa.Y, pb.Y, pa.X, pb.X, xloc) + o.Y;
        if (tipo >= 2) {
            if (PuntoNelCalcestruzzo(v, y, z)) AggiungiCavo(s, -i, y, z, cavo);
        } else {
            AggiungiOttagono(s.NVerticiSezione, s.YSezione, s.ZSezione, y, z, cavo.DuctDiameter);
            s.FineContornoTrave = s.NVerticiSezione + 1;
        }
    }
}

// The tendons of the second phase, once grouted (instant 5 on), as items +i;
// their ducts stay holes at the change of supports (instant 7). A tendon holds
// the abscissae strictly between its anchorages, so a tendon from one end of
// the deck to the other is alike at both (an end of the deck is taken just
// inside it).
void AddSecondPhaseTendons(const ProgettoKOLV& p, int tipo, double x, const VerticiSezione& v, SezioneCorrente& s) {
    for (int i = 1; i <= std::min(p.NCaviB, MaxCaviB); ++i) {
        const TracciatoCavo& path = p.TracciatoCavoB[i];
        const int np = std::min(path.N, MaxPuntiTracciato);
        const int q = PuntoOltre(path.Points, np, x, [](const Point3& pt) { return pt.X; });
        if (!(q > 1 && q <= np) || !(x < path.Points[np].X)) continue;
        const Point3 &pa = path.Points[q - 1], &pb = path.Points[q];
        const double z = suite::Interpola(pa.Z, pb.Z, pa.X, pb.X, x);
        const double y = suite::Interpola(pa.Y, pb.Y, pa.X, pb.X, x);
        if (!PuntoNelCalcestruzzo(v, y, z)) continue;
        AggiungiCavo(s, i, y, z, p.CavoB[i]);
        if (tipo == 7) AggiungiOttagono(s.NVerticiSezione, s.YSezione, s.ZSezione, y, z, p.CavoB[i].DuctDiameter);
    }
}

void ComponiSezione(const ProgettoKOLV& p, int tipo, double x, double fattoreLunghezza, SezioneCorrente& s) {
    thread_local VerticiSezione v;
    const PosizioneAscissa pos = ConcreteRings(p, tipo, x, v, s);
    const int b = pos.b;

    // Bars between their anchored ends.
    s.NBarreSezione = 0;
    s.ZMinBarre = 1e30;
    s.ZMaxBarre = -1e30;
    if (b > 0) AddBeamBars(p, b, x, fattoreLunghezza, v, s);
    if (tipo >= 5) AddCastBars(p, x, fattoreLunghezza, v, s);
    if (b > 0) AddSupportBars(p, b, x, fattoreLunghezza, v, s);
    if (s.NBarreSezione == 0) s.ZMinBarre = s.ZMaxBarre = 0;

    // Shear and torsion values. The beam ends belong to no beam in the strict
    // lookup, yet the end sections carry the largest shear: they take the
    // values of the segment they touch. Outside the precast beams, in a
    // cast-in-place stretch, they come from the outline.
    s.bw = s.Ak = s.uk = s.teff = 0;
    const PosizioneAscissa taglio = b == 0 ? LocalizzaAscissaVista(p, x) : pos;
    if (taglio.b > 0) ShearValuesOfBeam(p, taglio, s);
    else if (s.NVerticiSezione > 0 && s.NVerticiSezione >= s.FineContornoTrave) ShearValuesOfCastStretch(s);

    s.NLivelliTrefoliSezione = 0;
    if (b > 0) AddStrands(p, b, x, v, s);
    s.NCaviSezione = 0;
    if (b > 0) AddBeamTendons(p, b, tipo, x, v, s);
    if (tipo >= 5) AddSecondPhaseTendons(p, tipo, x, v, s);
}

}  // namespace

double SezioneTaglioInAscissa(const ProgettoKOLV& p, int tipo, double x, SezioneCorrente& s, double fattoreLunghezza) {
    const double xt = AbscissaOfEndSection(p, x);
    ComponiSezione(p, tipo, xt, fattoreLunghezza, s);
    return xt;
}

void SezioneInAscissa(const ProgettoKOLV& p, int tipo, double x, SezioneCorrente& s, double fattoreLunghezza) {
    // The strict lookup holds no beam at a beam's end: at a joint where two
    // beams butt it would leave the slab alone, at the deck's ends nothing,
    // where the beam is plainly there and carries the forces. Such an end
    // takes the section just inside the beam that ends there, as the shear
    // check and the views do.
    ComponiSezione(p, tipo, AbscissaOfEndSection(p, x), fattoreLunghezza, s);
}

void SezioneTraveInAscissa(const ProgettoKOLV& p, int tipo, int trave, double x, SezioneCorrente& s,
                           double fattoreLunghezza) {
    if (trave >= 1 && trave <= std::min(p.NPref, MaxPref) && p.LunghezzaPref[trave] > 0) {
        // The same tiny step inside the beam as the end sections take; no
        // other beam's end is looked for, so that a beam's start where
        // another ends is its own.
        const double x0 = p.XInizioPref[trave], l = p.LunghezzaPref[trave], d = 1e-9 * l;
        x = std::clamp(x, x0 + d, x0 + l - d);
    }
    ComponiSezione(p, tipo, x, fattoreLunghezza, s);
}

int BondedStrands(const LivelloGruppoTrefoli& liv, bool guaineSimmetriche, double xl, double l, double lt) {
    int conta = liv.Strands;
    const double d1 = liv.LeftSheathDistance, l1 = liv.SheathLength;
    if (d1 - lt < xl && xl < d1 + l1 + lt) conta = liv.Strands - liv.Sheathed;
    double da, a;
    int guainati;
    if (guaineSimmetriche) {
        da = l - (d1 + l1 + lt);
        a = l - d1 + lt;
        guainati = liv.Sheathed;
    } else {
        da = l - liv.RightSheathDistance - liv.RightSheathLength - lt;
        a = l - liv.RightSheathDistance + lt;
        guainati = liv.RightSheathed;
    }
    if (da < xl && xl < a) conta = liv.Strands - guainati;
    return conta;
}

void ShearValuesOfCastStretch(SezioneCorrente& s) {
    int nl = 0;
    const std::vector<double> livelli = WebLevels(s, nl);
    double bw = 1e30;
    for (int k = 1; k <= nl; ++k) {
        double larghezza;
        if (LarghezzaAlLivello(s, livelli[k], larghezza)) bw = std::min(bw, larghezza);
    }
    // No level closed: no width to give, rather than 1e30.
    s.bw = bw < 1e30 ? bw : 0;
    const double area = CaratteristichePoligono(s.NVerticiSezione, s.FineContornoTrave, 1, s.YSezione, s.ZSezione).A;
    double perimetro = 0;
    for (int i = 1; i <= s.NVerticiSezione; ++i) {
        const int j = i < s.NVerticiSezione ? i + 1 : 1;
        perimetro += std::hypot(s.YSezione[j] - s.YSezione[i], s.ZSezione[j] - s.ZSezione[i]);
    }
    if (perimetro != 0) s.teff = area / perimetro;
    s.Ak = 0.65 * area;
    s.uk = 0.75 * perimetro;
}

}  // namespace kolv
