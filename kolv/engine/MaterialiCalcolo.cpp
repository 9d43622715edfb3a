/*
 * Turns project data, section geometry and frame models into the numbers the verification stages
 * need, using free functions that keep no state of their own. Strength laws convert to MPa through
 * the current units, while the section and member lookups count from index 1 and fix which side
 * wins at a shared boundary. The loss path goes from relaxation and shrinkage fractions through
 * Ripartisci into RisultatiVerifiche. Creep shares and modular ratios go into CalcoloKOLV. Losses
 * and creep use the same cast day and 28-day share, so their time splits agree.
 */
#include "kolv/engine/MaterialiCalcolo.h"

#include "foundation/Initiera.h"
#include "foundation/Unita.h"
#include "kolv/engine/KestroRett2.h"
#include "kolv/geometry/GeometriaTrave.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace kolv {

double RilassamentoEC2(int classe, double mu) {
    // EN 1992-1-1 (3.28)-(3.30) at t = 500 000 h (t/1000 = 500) with
    // rho1000 = 8, 2.5 and 4 %: the leading factors are 5.39 x 8, 0.66 x 2.5
    // and 1.98 x 4.
    const double tempo = std::pow(500.0, 0.75 * (1 - mu));
    // Class 2 with mu = 0.7 gives tempo of about 4.05 and a result of about 0.039, a loss of 3.9 %
    // of the initial stress.
    switch (classe) {
    case 1: return 43.12 * std::exp(6.7 * mu) * tempo * 1e-5;
    case 2: return 1.65 * std::exp(9.1 * mu) * tempo * 1e-5;
    case 3: return 7.92 * std::exp(8 * mu) * tempo * 1e-5;
    default: return 0;
    }
}

namespace {

/// Stress in current units to base units over 100 (MPa), and the factor back.
/// The strength formulas take no calculation context (the reports and the
/// section export call them as well), so the unit names are the one source
/// they can trust.
struct FattoreTensione {
    // Multiplying by this gives N/cm². With kN and m the factors are 0.001 and 0.01, so it is 0.1:
    // 30000 kN/m² becomes 3000 N/cm², and the further division by 100 gives 30 MPa.
    double VersoBase = 1;
    FattoreTensione() {
        const double l = suite::FattoreUnitaCorrente(suite::Lunghezza);
        VersoBase = l * l / suite::FattoreUnitaCorrente(suite::Forza);
    }
};

}  // namespace

double FctmEC2(double rck) {
    const FattoreTensione u;
    const double r = rck * u.VersoBase / 100;
    const double fck = 0.83 * r;
    // The two laws nearly meet at the switch: for Rck = 60 MPa, fck is 49.8 and both give about
    // 4.06 MPa. The comparison must stay in MPa, since 60 has no meaning in other units.
    const double f = r > 60 ? 2.12 * std::log(1 + (fck + 8) / 10) : 0.3 * std::pow(fck, 2.0 / 3.0);
    return f * 100 / u.VersoBase;
}

double EcmEC2(double rck) {
    const FattoreTensione u;
    const double r = rck * u.VersoBase / 100;
    // The final 100 turns MPa into N/cm²; unlike FctmEC2, nothing is converted back to current
    // units. Rck = 30 MPa gives about 31400 MPa, returned as about 3140000.
    return 22000 * std::pow((0.83 * r + 8) / 10, 0.3) * 100;
}

ResistenzeTorsione ResistenzaTorsione(double ak, double tef, double uk, double fck, double alphaCC, double gammaC,
                                      double fyk, double gammaS, double theta, double aswS, double alphaCW) {
    ResistenzeTorsione r;
    const double c = 1 / std::tan(theta);
    r.NuFcd = RiduzioneResistenzaCls * fck * alphaCC / gammaC;
    // c / (c² + 1) equals sin(theta) cos(theta), so the strut limit peaks at 45 degrees, while the
    // stirrup limit below keeps growing as theta gets flatter.
    r.TRdmax = 2 * ak * tef * alphaCW * r.NuFcd * c / (c * c + 1);
    r.TRds = 2 * ak * aswS * fyk / gammaS * c;
    r.TRd = std::min(r.TRds, r.TRdmax);
    // Longitudinal steel is sized for the governing TRd, not for the applied torsion. A section
    // without enclosed area gets 0 instead of a division by zero.
    r.Asl = ak > 0 ? r.TRd * uk * c / (2 * ak * fyk / gammaS) : 0;
    return r;
}

CalcestruzziSezione CalcestruzziFibre(const ProgettoKOLV& progetto, int trave, int getto, double yminPref,
                                      double ymaxPref, double yminGetto, double ymaxGetto) {
    CalcestruzziSezione c;
    const double rckPref = progetto.CalcestruzzoPref.Rck, gPref = progetto.CalcestruzzoPref.SafetyFactor;
    const double rckGetto = progetto.CalcestruzzoGetto.Rck, gGetto = progetto.CalcestruzzoGetto.SafetyFactor;
    if (trave > 0) c.RckBottom = rckPref, c.GammaBottom = gPref;
    // The cast part takes the bottom fibre when it stands alone or reaches strictly lower; at
    // equal ordinates the beam keeps it.
    if (getto > 0 && (trave <= 0 || yminPref > yminGetto)) c.RckBottom = rckGetto, c.GammaBottom = gGetto;
    if (getto > 0) {
        // At the top a tie goes the other way: the beam wins only if it rises strictly above the
        // cast part.
        if (trave > 0 && ymaxGetto < ymaxPref)
            c.RckTop = rckPref, c.GammaTop = gPref;
        else
            c.RckTop = rckGetto, c.GammaTop = gGetto;
    } else if (trave > 0) {
        c.RckTop = rckPref, c.GammaTop = gPref;
    }
    return c;
}

int ScegliLato(int a, int b, double x1, double x2, double x) { return (x1 + x2) / 2 > x ? a : b; }

void AstaInAscissa(CalcoloKOLV& calcolo, const TdatiGOLP& modello, double x, int& m, double& d) {
    // The scan stops at the first node not before x, so an x on an inner node belongs to the
    // member ending there. An x before node 1 still gives member 1, with a negative d.
    int i = 2;
    while (i <= modello.NNodi && modello.XNodo[i] < x) ++i;
    m = i - 1;
    if (i > modello.NNodi || m > modello.NAste) {
        m = modello.NAste;
        calcolo.MessaggioCalcolo = calcolo.ErroreInterno(9906);
    }
    // Dividing by the cosine turns the horizontal offset into a length along a sloping member: an
    // offset of 3 with cosine 0.6 gives 5.
    d = (x - modello.XNodo[m]) / modello.CosAsta[m];
}

double AsseAsta(const TdatiGOLP& t, int m, double x) {
    if (m < 1 || m > t.NAste || m + 1 > t.NNodi) return 0;
    const double xa = t.XNodo[m], xb = t.XNodo[m + 1];
    // A member whose two nodes share an abscissa has no slope to interpolate, so its first node's
    // ordinate stands for it.
    if (xb == xa) return t.YNodo[m];
    return t.YNodo[m] + (x - xa) / (xb - xa) * (t.YNodo[m + 1] - t.YNodo[m]);
}

int AstaCheIniziaIn(const TdatiGOLP& t, double x) {
    if (t.NAste < 1 || x < t.XNodo[1]) return 0;
    // With nodes at 0, 5 and 10, x = 5 gives member 2 here and member 1 in AstaCheFinisceIn,
    // because only this comparison includes equality. Beyond the end both stay on the last member.
    int m = 1;
    while (m < t.NAste && x >= t.XNodo[m + 1]) ++m;
    return m;
}

int AstaCheFinisceIn(const TdatiGOLP& t, double x) {
    int m = 1;
    while (m < t.NAste && t.XNodo[m + 1] < x) ++m;
    return m;
}

double DistanzaLetturaAsta(const TdatiGOLP& t, int m, double d) {
    if (m < 1 || m != t.NAste) return d;
    const double l = t.LunghezzaAsta[m];
    return std::min(d, l - 1e-9 * std::abs(l));
}

double BaricentroGetti(const SezioneCorrente& s, double senzaArea) {
    // k is the first vertex of the second casting. Clamping to 1..n + 1 lets either range be
    // empty, so a section with a single casting works too.
    const int n = s.NVerticiSezione, k = std::clamp(s.FineContornoTrave, 1, n + 1);
    const ProprietaTratto a = ProprietaPoligonoTratto(s.YSezione, s.ZSezione, 1, k - 1);
    const ProprietaTratto b = ProprietaPoligonoTratto(s.YSezione, s.ZSezione, k, n);
    const double area = a.A + b.A;
    return area != 0 ? (a.S + b.S) / area : senzaArea;
}

void ListaPrecompressione::Aggiungi(double y, double a) {
    ++N;
    PoniInLista(Y, N, y);
    PoniInLista(A, N, a);
}

void PrecompressionePerAcciaio(const ProgettoKOLV& progetto, const SezioneCorrente& s, bool includiB,
                               ListaPrecompressione& lista1, ListaPrecompressione& lista2) {
    // Either list may receive every item, so both get full length plus the unused slot 0. Entries
    // past N remain zero, so readers must stop at N, not at the vector's size.
    const auto voci = static_cast<std::size_t>(std::max(0, s.NCaviSezione) + s.NLivelliTrefoliSezione + 1);
    for (ListaPrecompressione* l : {&lista1, &lista2}) {
        l->N = 0;
        l->Y.assign(voci, 0.0);
        l->A.assign(voci, 0.0);
    }
    const int b = s.TraveCorrente;
    for (int k = 1; k <= s.NLivelliTrefoliSezione; ++k) {
        const int acciaio = progetto.GruppoTrefoli[b][s.GruppoLivelloTrefoli[k]].Material;
        (acciaio == 1 ? lista1 : lista2).Aggiungi(s.ZLivelloTrefoli[k], s.AreaLivelloTrefoli[k]);
    }
    for (int k = 1; k <= s.NCaviSezione; ++k) {
        // The sign tells the tendon's origin: negative codes index the current beam's own tendons,
        // positive ones the second-phase tendons.
        const int n = s.CodiceCavo[k];
        if (n > 0 && !includiB) continue;
        const int acciaio = n < 0 ? progetto.CavoA[b][-n].Material : progetto.CavoB[n].Material;
        (acciaio == 1 ? lista1 : lista2).Aggiungi(s.ZCavo[k], s.AreaCavo(k));
    }
}

// Unlike PrecompressionePerAcciaio, this ignores the steel type and always includes second-phase
// tendons.
ListaPrecompressione PrecompressioneUnica(const SezioneCorrente& s) {
    ListaPrecompressione l;
    for (int k = 1; k <= s.NLivelliTrefoliSezione; ++k) l.Aggiungi(s.ZLivelloTrefoli[k], s.AreaLivelloTrefoli[k]);
    for (int k = 1; k <= s.NCaviSezione; ++k) l.Aggiungi(s.ZCavo[k], s.AreaCavo(k));
    return l;
}

double AreaStaffeInAscissa(const ProgettoKOLV& progetto, int trave, int zona, double x, double fattoreLunghezza) {
    const ZonaStaffe& z = progetto.ZonaStaffePref[trave][zona];
    double xs = AscissaGlobale(progetto, z.StartRef, trave, z.StartDistance);
    double xe = AscissaGlobale(progetto, z.EndRef, trave, z.EndDistance);
    if (xs > xe) std::swap(xs, xe);
    double ms = xs, me = xe;
    if (z.Symmetric) {
        // c is twice the beam's midpoint, so c - x mirrors x. A beam from 10 to 30 has c = 40, and
        // a zone 10..13 mirrors to 27..30. Where zone and mirror overlap, the stirrups count once.
        const double c = 2 * progetto.XInizioPref[trave] + progetto.LunghezzaPref[trave];
        ms = c - xe;
        me = c - xs;
    }
    const bool dentro = (x >= xs && x <= xe) || (x >= ms && x <= me);
    if (!dentro || z.Spacing <= 0) return 0;
    // Dividing by 20 halves the diameter and turns mm into cm. Two 8 mm legs every 20 cm give
    // about 0.05 cm² per cm.
    const double raggio = z.Diameter / 20 * fattoreLunghezza;
    return z.Legs * std::numbers::pi * raggio * raggio / z.Spacing;
}

void AggiungiPuntoFase2(const ProgettoKOLV& progetto, RisultatiVerifiche& r, double x) {
    if (x > progetto.XPuntoCampione[progetto.NPuntiCampione] || x < progetto.XPuntoCampione[1]) return;
    ++r.NPuntiFase2;
    PoniInLista(r.XPuntiFase2, r.NPuntiFase2, x);
}

double AzzeraSottoTolleranza(double valore, double tolleranza) { return std::abs(valore) >= tolleranza ? valore : 0; }
double AzzeraNTrascurabile(const CalcoloKOLV& calcolo, double n) {
    return AzzeraSottoTolleranza(n, calcolo.ToleranzaSforzoNormale);
}
double AzzeraMTrascurabile(const CalcoloKOLV& calcolo, double m) {
    return AzzeraSottoTolleranza(m, calcolo.ToleranzaMomento);
}

UnitaTaglio UnitaTaglioCalcolo(const ProgrammaKOLV& programma, const CalcoloKOLV& calcolo) {
    UnitaTaglio unita;
    // GeneraModelliFase stores these factors when the models are built, so it must run first;
    // later changes to the shared unit settings do not reach the shear routine.
    unita.FattoriUnita = calcolo.Telaio.FattoriUnita;
    unita.DecimaliAngoli = programma.impostazioni.OpzioniMiscellanea.DecimaliAngoli;
    unita.ToleranzaSforzoNormale = calcolo.ToleranzaSforzoNormale;
    unita.ToleranzaMomento = calcolo.ToleranzaMomento;
    return unita;
}

// ---- Loss and creep shares

double FrazioneVentottoGiorni(double tGetto) {
    const double resto = 10000 - tGetto;
    // A cast on day 9972 or later leaves at most 28 days to t = inf.
    return resto <= 28 ? 1.0 : 28 / resto;
}

namespace {

/// Components 2..5 of a final loss v split by the two percentages before the
/// cutting (a) and from the cutting to the cast (b).
R5 Ripartisci(double v, double a, double b, double f28) {
    R5 r{};
    r[1] = v * a / 100;
    r[2] = v * b / 100;
    r[3] = v * (100 - a - b) / 100 * f28;
    // Taking the last share by difference makes the four add up to v. With v = 10, a = 20, b = 30
    // and f28 = 0.5 they are 2, 3, 2.5 and 2.5.
    r[4] = v - r[1] - r[2] - r[3];
    return r;
}

double Rilassamento(const AcciaioPrecProgetto& s, double sigma0) {
    // 1.1 times Fp1k stands in for the characteristic strength that RilassamentoEC2 expects in mu.
    return s.Fp1k != 0 ? RilassamentoEC2(s.RelaxationClass, sigma0 / (1.1 * s.Fp1k)) : 0;
}

double Ritiro(double eps, const AcciaioPrecProgetto& s, double sigma0) {
    // The minus sign makes a shortening, entered as negative strain, a positive loss fraction: eps
    // = -0.0003, E = 19500000 and sigma0 = 130000 give 0.045.
    return sigma0 > 0 ? -eps * s.E / sigma0 : 0;
}

}  // namespace

void QuoteRitiroRilassamento(const ProgettoKOLV& p, RisultatiVerifiche& r) {
    // Must come before the loops, which write into the loss arrays by index.
    DimensionaCadute(p, r);
    const double f28 = FrazioneVentottoGiorni(p.TempiCostruzione[3]);
    const auto& cls = p.CalcestruzzoPref;
    for (int b = 1; b <= p.NPref; ++b) {
        const int ng = p.NGruppiTrefoli[b];
        // Strand groups come first, then the beam's tendons: with 3 groups, k = 4 is tendon 1.
        // Readers of the loss arrays must use the same numbering.
        for (int k = 1; k <= NumeroCaviTrave(p, b); ++k) {
            const bool gruppo = k <= ng;
            const double sigma0 = gruppo ? p.GruppoTrefoli[b][k].InitialStress : p.CavoA[b][k - ng].InitialStress;
            const int materiale = gruppo ? p.GruppoTrefoli[b][k].Material : p.CavoA[b][k - ng].Material;
            const AcciaioPrecProgetto& s = p.AcciaioPrec[materiale];
            r.RitiroCavi[b][k] =
                Ripartisci(Ritiro(cls.Shrinkage, s, sigma0), cls.ShrinkageBeforeCutting, cls.ShrinkageToCast, f28);
            r.RilassamentoCavi[b][k] =
                Ripartisci(Rilassamento(s, sigma0), s.RelaxationBeforeCutting, s.RelaxationToCast, f28);
        }
    }
    for (int j = 1; j <= p.NCaviB; ++j) {
        const CavoPosteso& c = p.CavoB[j];
        const AcciaioPrecProgetto& s = p.AcciaioPrec[c.Material];
        // Second-phase tendons lie with the cast concrete, so its shrinkage applies, and their
        // losses are kept as one total without time shares.
        r.RitiroCaviB[j] = Ritiro(p.CalcestruzzoGetto.Shrinkage, s, c.InitialStress);
        r.RilassamentoCaviB[j] = Rilassamento(s, c.InitialStress);
    }
}

void QuoteViscosita(const ProgettoKOLV& p, CalcoloKOLV& calcolo) {
    const double totale = p.SviluppoViscosita[1] / 100;  // ViscositaGettoInf
    calcolo.C28 = totale * FrazioneVentottoGiorni(p.TempiCostruzione[3]);
    calcolo.CRest = totale - calcolo.C28;
    // This stays a percentage, whereas C28 and CRest have already been divided by 100.
    calcolo.SDopoGetto = 100 - p.CalcestruzzoPref.ShrinkageBeforeCutting - p.CalcestruzzoPref.ShrinkageToCast;
}

void RapportiOmogeneizzazione(const ProgettoKOLV& p, CalcoloKOLV& calcolo) {
    const double ec = p.CalcestruzzoPref.E;
    // A negative N asks for the ratio of moduli, such as 20000000 / 3200000 = 6.25; zero counts as
    // a given value and is kept.
    const auto rapporto = [ec](double n, double e) { return n >= 0 ? n : e / ec; };
    calcolo.Ns = rapporto(p.AcciaioLento.N, p.AcciaioLento.E);
    calcolo.Np1 = rapporto(p.AcciaioPrec[1].N, p.AcciaioPrec[1].E);
    calcolo.Np2 = rapporto(p.AcciaioPrec[2].N, p.AcciaioPrec[2].E);
}

}  // namespace kolv
