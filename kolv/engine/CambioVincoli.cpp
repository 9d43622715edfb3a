// The start of the second phase: the sample sections of the continuous
// structure, the forces that the change of restraints and the second-phase
// tendons cause there, and the state of every section after the change: the
// first phase's end state carried over, the increment of the composite
// section added, the bending resistance at that instant. After the sections,
// the creep losses the change causes in every tendon.
#include "foundation/Geometria.h"
#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "kolv/engine/DoziZov.h"
#include "kolv/engine/KestroRett2.h"
#include "kolv/engine/PrimaFase.h"
#include "kolv/engine/SecondaFase.h"
#include "kolv/engine/Verifiche.h"
#include "kolv/frame/SollecitazioniAsta.h"
#include "kolv/geometry/GeometriaTrave.h"

#include <algorithm>
#include <cmath>

namespace kolv {

namespace {

std::size_t I(int i) { return static_cast<std::size_t>(i); }

/// Appends a - eps and a + eps.
void Coppia(const ProgettoKOLV& p, RisultatiVerifiche& r, double a, double eps) {
    AggiungiPuntoFase2(p, r, a - eps);
    AggiungiPuntoFase2(p, r, a + eps);
}

/// Merges the sorted, distinct abscissae x[1..n] that lie closer than 1e-9
/// times the length they cover into one section. The same abscissa reached by
/// two routes, a point of the data converted from other units and a regular
/// calculation point stepped from the first sample, differs in the last
/// places; kept apart, the pair would list one section twice, so a beam in m
/// would have more sections than in cm. Of each group the point the data gave
/// (a sample point, a beam end) is kept: beam ends and supports are matched
/// exactly, and the stepped value would fall on either side of them. The
/// tolerance stays below a tenth of the offset eps of the sections placed
/// about a discontinuity, so those pairs remain two sections however long the
/// structure.
void UnisciPuntiVicini(std::vector<double>& x, int& n, std::vector<double> regolari, double eps) {
    if (n < 2) return;
    const double tolleranza = std::min(1e-9 * (x[I(n)] - x[1]), 0.1 * eps);
    std::sort(regolari.begin(), regolari.end());
    const auto regolare = [&](double v) { return std::binary_search(regolari.begin(), regolari.end(), v); };
    int k = 1;
    double inizio = x[1];
    for (int i = 2; i <= n; ++i) {
        const double v = x[I(i)];
        if (v - inizio < tolleranza) {
            if (regolare(x[I(k)]) && !regolare(v)) x[I(k)] = v;
            continue;
        }
        x[I(++k)] = v;
        inizio = v;
    }
    n = k;
}

/// The mean of v over the stretches of consecutive sections lying within
/// [x1, x2] (trapezoidal rule); 0 for no length.
double MediaSuEstensione(const RisultatiVerifiche& r, const std::vector<double>& v, double x1, double x2) {
    double integrale = 0, lunghezza = 0;
    for (int q = 1; q < r.NPuntiFase2; ++q) {
        const double a = r.XPuntiFase2[I(q)], b = r.XPuntiFase2[I(q + 1)];
        if (a < x1 || b > x2) continue;
        // The mean of the values known: a stretch ending at a section whose
        // stress search failed is left out.
        if (!Convergente(v[I(q)]) || !Convergente(v[I(q + 1)])) continue;
        integrale += (v[I(q)] + v[I(q + 1)]) / 2 * (b - a);
        lunghezza += b - a;
    }
    return lunghezza != 0 ? integrale / lunghezza : 0;
}

}  // namespace

double ModuloAcciaioPrec(const ProgettoKOLV& p, int acciaio) {
    if (acciaio < 0 || acciaio >= static_cast<int>(p.AcciaioPrec.size())) return 0;
    return p.AcciaioPrec[I(acciaio)].E;
}

VoceTrave VoceDellaTrave(const ProgettoKOLV& p, int b, int k) {
    const int g = p.NGruppiTrefoli[I(b)];
    VoceTrave v;
    if (k <= g) {
        v.Sigma0 = p.GruppoTrefoli[I(b)][I(k)].InitialStress;
        v.Acciaio = p.GruppoTrefoli[I(b)][I(k)].Material;
    } else {
        v.Sigma0 = p.CavoA[I(b)][I(k - g)].InitialStress;
        v.Acciaio = p.CavoA[I(b)][I(k - g)].Material;
    }
    v.Ep = ModuloAcciaioPrec(p, v.Acciaio);
    return v;
}

bool EffettiCondizione(const TdatiGOLP& t, int m, double d, int cond, EffettiSezione& e) {
    if (cond < 1 || cond > t.NCondizioni || m < 1 || m > t.NAste) return false;
    const double c = t.CosAsta[I(m)], sn = t.SinAsta[I(m)];
    // The structure's far end reads the forces inside it, as its first end does.
    const double xs[2] = {0, DistanzaLetturaAsta(t, m, d)};
    double N[2] = {}, M[2] = {}, V[2] = {}, DX[2] = {}, DY[2] = {}, P[2] = {};
    SforzoNormaleAsta(m, cond, 1, xs, N, t);
    MomentoAsta(m, cond, 1, xs, M, t);
    TaglioAsta(m, cond, 1, xs, V, t);
    SpostamentoAsta(m, cond, 1, xs, DX, DY, P, t);
    e.N = N[1] * c + V[1] * sn;
    e.M = M[1];
    e.V = V[1] * c - N[1] * sn;
    e.Spostamento = DY[1];
    return true;
}

int PrimaCondizioneCaviB(const ProgettoKOLV& p) {
    int c = 3;
    for (int b = 1; b <= p.NPref; ++b) c += p.NGruppiTrefoli[I(b)] + p.NCaviA[I(b)];
    return c;
}

void PuntiCampioneFase2(ProgrammaKOLV& programma, CalcoloKOLV& calcolo) {
    const ProgettoKOLV& p = programma.progetto;
    RisultatiVerifiche& r = calcolo.Verifiche;
    const double eps = calcolo.EpsilonCampione, fl = calcolo.LengthFactor();
    const auto coppia = [&](double a) { Coppia(p, r, a, eps); };

    // 1
    r.NPuntiFase2 = p.NPuntiCampione;
    r.XPuntiFase2.assign(I(std::max(p.NPuntiCampione, 0)) + 1, 0.0);
    for (int i = 1; i <= p.NPuntiCampione; ++i) r.XPuntiFase2[I(i)] = p.XPuntoCampione[I(i)];
    // 2: joints of the cast parts where one segment runs into the next.
    for (int g = 1; g <= p.NGetti; ++g)
        for (int i = 1; i < p.NTrattiGetto[I(g)]; ++i) {
            const double fine = p.XTrattoGetto[I(g)][I(i)].End;
            if (fine - p.XTrattoGetto[I(g)][I(i + 1)].Start < eps) coppia(fine);
        }
    // 3
    for (int i = 1; i <= r.NPuntiAggiuntiviFase2; ++i) coppia(r.XPuntiAggiuntiviFase2[I(i)]);
    // 4
    for (int b = 1; b <= p.NPref; ++b) {
        const double x0 = p.XInizioPref[I(b)], l = p.LunghezzaPref[I(b)];
        for (int j = 1; j <= p.NBarreLongPref[I(b)]; ++j) {
            const BarraLongitudinale& bar = p.BarraLongPref[I(b)][I(j)];
            double a[4] = {};
            EstremiBarraRiferimento(bar.StartRef, bar.EndRef, bar.Symmetric, bar.StartDistance, bar.EndDistance, x0,
                                    bar.Diameter, l, DiamAncoraggio, fl, a[0], a[1], a[2], a[3]);
            for (double v : a) coppia(v);
        }
        const BarreAppoggio& ba = p.BarreAppoggioPref[I(b)];
        if (ba.Count > 0) {
            double a[4] = {};
            EstremiBarraRiferimento(1, 1, true, -std::abs(DiamAncoraggio * ba.Diameter / 10 * fl), std::abs(ba.Length),
                                    x0, ba.Diameter, l, DiamAncoraggio, fl, a[0], a[1], a[2], a[3]);
            coppia(a[1]);
            coppia(a[2]);
        }
        const double meta = x0 + l / 2;
        for (int z = 1; z <= p.NZoneStaffePref[I(b)]; ++z) {
            const ZonaStaffe& zs = p.ZonaStaffePref[I(b)][I(z)];
            const double da = AscissaGlobale(p, zs.StartRef, b, zs.StartDistance);
            const double a = AscissaGlobale(p, zs.EndRef, b, zs.EndDistance);
            coppia(da);
            coppia(a);
            if (zs.Symmetric) {
                coppia(2 * meta - da);
                coppia(2 * meta - a);
            }
        }
        const double ox = p.OrigineAssiPref[I(b)].X;
        for (int t = 1; t <= p.NCaviA[I(b)]; ++t) {
            const TracciatoCavo& path = p.CavoA[I(b)][I(t)].Path;
            if (path.N < 1) continue;
            coppia(path.Points[1].X + ox);
            coppia(path.Points[I(path.N)].X + ox);
        }
    }
    // 5
    for (int z = 1; z <= p.NZoneStaffeGetto; ++z) {
        const ZonaStaffe& zs = p.ZonaStaffeGetto[I(z)];
        if (zs.Roles != 4) continue;
        const auto appoggio = [&](int s) {
            return s >= 1 && s <= p.NAppoggi ? p.XAppoggio[I(s)] : 0.0;
        };
        coppia(zs.StartDistance + appoggio(zs.StartRef));
        coppia(zs.EndDistance + appoggio(zs.EndRef));
    }
    // 6
    for (int j = 1; j <= p.NBarreLongGetto; ++j) {
        const BarraLongitudinale& bar = p.BarraLongGetto[I(j)];
        double a1 = 0, a2 = 0;
        EstremiBarraAppoggi(p, bar.StartRef, bar.EndRef, bar.StartDistance, bar.EndDistance, bar.Diameter,
                            DiamAncoraggio, fl, a1, a2);
        coppia(a1);
        coppia(a2);
    }
    // 7: the beam ends themselves, not a pair about them.
    for (int b = 1; b <= p.NPref && b < static_cast<int>(calcolo.ZoneTrasferimento.size()); ++b) {
        const ZoneTrasferimentoTrave& zt = calcolo.ZoneTrasferimento[I(b)];
        const double x0 = p.XInizioPref[I(b)], l = p.LunghezzaPref[I(b)];
        for (int z = 1; z <= zt.N; ++z) {
            const double v = zt.X[I(z)];
            const double d = v != 0 && v != l ? eps : 0;
            AggiungiPuntoFase2(p, r, v - d + x0);
            AggiungiPuntoFase2(p, r, v + d + x0);
        }
    }
    // Each beam's own sections just inside its ends. Where two beams butt,
    // the end is the slab alone; without these, a value asked inside a beam
    // near a joint would be drawn from that section and the two sides of the
    // joint would read differently.
    for (int b = 1; b <= p.NPref; ++b) {
        const double x0 = p.XInizioPref[I(b)], x1 = x0 + p.LunghezzaPref[I(b)];
        AggiungiPuntoFase2(p, r, x0 + eps);
        AggiungiPuntoFase2(p, r, x1 - eps);
    }
    // 8
    for (int b = 1; b <= p.NPref; ++b) {
        const double x0 = p.XInizioPref[I(b)];
        for (int g = 1; g <= p.NGruppiTrefoli[I(b)]; ++g) {
            if (p.GruppoTrefoli[I(b)][I(g)].Straight) continue;
            const GuaineTrefoliGruppo& gd = p.GuaineTrefoli[I(b)][I(g)];
            for (int i = 1; i <= std::min(gd.NPoints, MaxPuntiDeviazione); ++i) {
                AggiungiPuntoFase2(p, r, gd.Points[I(i)].X + eps + x0);
                AggiungiPuntoFase2(p, r, gd.Points[I(i)].X - eps + x0);
            }
        }
    }
    // 9
    for (int j = 1; j <= p.NCaviB; ++j) {
        const TracciatoCavo& path = p.TracciatoCavoB[I(j)];
        if (path.N < 1) continue;
        coppia(path.Points[1].X);
        coppia(path.Points[I(path.N)].X);
    }
    // 10
    std::vector<double> regolari;
    const double passo = p.PassoPuntiCalcolo;
    if (passo > 0 && p.NPuntiCampione >= 1) {
        const double x1 = p.XPuntoCampione[1], xn = p.XPuntoCampione[I(p.NPuntiCampione)];
        const double h = (xn - x1) / 2;
        for (double v = x1 + passo; v < h; v += passo) AggiungiPuntoFase2(p, r, v), regolari.push_back(v);
        for (double v = xn - passo; v > h; v -= passo) AggiungiPuntoFase2(p, r, v), regolari.push_back(v);
    }
    // 11
    int n = r.NPuntiFase2;
    r.XPuntiFase2.resize(I(n) + 1);
    suite::OrdinaRealiUnici(r.XPuntiFase2, n);
    UnisciPuntiVicini(r.XPuntiFase2, n, regolari, eps);
    r.NPuntiFase2 = n;
    r.XPuntiFase2.resize(I(n) + 1);
}

void SollecitazioniFase2Punti(ProgrammaKOLV& programma, CalcoloKOLV& calcolo) {
    const ProgettoKOLV& p = programma.progetto;
    RisultatiVerifiche& r = calcolo.Verifiche;
    const TdatiGOLP& t = programma.modelli.ModelloFase2;
    auto& S = r.SollecitazioniFase2;
    const int primoB = PrimaCondizioneCaviB(p);
    for (int q = 1; q <= r.NPuntiFase2; ++q) {
        for (int c : {13, 14, 15, 16, 17, 18, 19, 20, 21}) S[I(c)][I(q)] = 0;
        if (t.NAste < 1) continue;
        int m = 0;
        double d = 0;
        AstaInAscissa(calcolo, t, r.XPuntiFase2[I(q)], m, d);
        calcolo.MessaggioCalcolo.clear();
        const auto effetti = [&](int cond, double& n, double& mom, double& v, double& dy) {
            EffettiSezione e;
            if (!EffettiCondizione(t, m, d, cond, e)) return false;
            n = e.N, mom = e.M, v = e.V, dy = e.Spostamento;
            return true;
        };
        double n = 0, mom = 0, v = 0, dy = 0;
        if (effetti(2, n, mom, v, dy)) {
            S[17][I(q)] = mom, S[18][I(q)] = n, S[19][I(q)] = v, S[21][I(q)] = dy;
        }
        for (int j = 1; j <= p.NCaviB; ++j) {
            if (!effetti(primoB + j - 1, n, mom, v, dy)) continue;
            S[13][I(q)] += n, S[14][I(q)] += mom, S[15][I(q)] += v, S[16][I(q)] += dy;
        }
    }
    r.NTempiRelazione = !p.SollecitazioniEsterne;
    calcolo.MostraAvanzamento();
}

namespace {

/// The state after the change of restraints at one second-phase section.
struct PassoCambioVincoli : SezioneFase2 {

    double& Soll(int c) { return r.SollecitazioniFase2[I(c)][I(q)]; }
    R5& Tens(int c) { return r.TensioniFase2[I(c)][I(q)]; }
    R3& TT(int c) { return r.TaglioTorsioneFase2[I(c)][I(q)]; }

    void Segnala(const std::string& coda) {
        if (!calcolo.MessaggioCalcolo.empty()) calcolo.Messaggio(calcolo.MessaggioCalcolo + " " + etichetta + "  " + coda);
    }

    /// Every first-phase value of a section outside the precast beams.
    void FuoriTravi() {
        for (int c : {1, 2, 3, 4, 9, 10, 11, 12}) Tens(c)[0] = 0;
        for (int i = 1; i <= 2; ++i)
            for (std::size_t g = 1; g < r.TensioniAcciaiFase2[I(i)].size(); ++g) r.TensioniAcciaiFase2[I(i)][g][I(q)][0] = 0;
        for (int i = 1; i <= 2; ++i) r.SpostamentiFase2[I(i)][I(q)][0] = 0;
        for (int b = 1; b <= p.NPref; ++b)
            for (int k = 1; k <= NumeroCaviTrave(p, b); ++k) {
                for (int i : {6, 7}) r.TensioniAcciaiFase2Cavi[I(i)][I(b)][I(k)][I(q)][0] = 0;
                r.FlessioneSLUFase2Cavi[5][I(b)][I(k)][I(q)] = 0;
            }
        for (int c = 1; c <= 4; ++c) Soll(c) = 0;
        r.TipoPuntiFase2[I(q)] = 0;
    }

    /// The first-phase end state of beam b interpolated at the section; the
    /// prestress of each item after its first-phase losses (-1 for a strand
    /// group not active here) into sigma1.
    void StatoFineFase1(int b, std::vector<double>& sigma1) {
        const int n = r.NPuntiFase1[I(b)];
        const auto& X = r.XPuntiFase1[I(b)];
        int k = 1;
        while (k < n && X[I(k)] < x) ++k;
        if (k == 1) k = 2;
        const int k1 = std::min(k - 1, n), k2 = std::min(k, n);
        const double x1 = X[I(k1)], x2 = X[I(k2)];
        // On a first-phase section its own value, whatever its neighbour holds
        // (a neighbour whose stress search failed holds no number).
        const auto interp = [&](double a, double c) {
            if (x1 == x2 || x == x1) return a;
            if (x == x2) return c;
            return suite::Interpola(a, c, x1, x2, x);
        };
        const auto& T1 = r.TensioniFase1;
        Tens(1)[0] = interp(T1[1][I(b)][I(k1)][5], T1[1][I(b)][I(k2)][5]);
        Tens(3)[0] = interp(T1[2][I(b)][I(k1)][5], T1[2][I(b)][I(k2)][5]);
        const int G = p.NGruppiTrefoli[I(b)], nt = NumeroCaviTrave(p, b);
        const auto& tcp = calcolo.TensioniCaviPunti[I(b)];
        sigma1.assign(I(nt) + 1, 0.0);
        for (int g = 1; g <= nt; ++g) {
            const R4& a = tcp[I(g)][I(k1)];
            const R4& c = tcp[I(g)][I(k2)];
            if (g > G || (a[0] != -1 && c[0] != -1)) {
                sigma1[I(g)] = interp(a[3], c[3]);
            } else {
                const int vicina = static_cast<int>(std::lround(interp(k1, k2)));
                const R4& v = tcp[I(g)][I(vicina)];
                sigma1[I(g)] = v[0] != -1 ? v[3] : -1;
            }
            const auto& y = r.ValoriFase1Punti[5][I(b)][I(g)];
            r.FlessioneSLUFase2Cavi[1][I(b)][I(g)][I(q)] = interp(y[I(k1)], y[I(k2)]);
        }
        const auto& S1 = r.SollecitazioniFase1;
        Soll(1) = interp(S1[10][I(b)][I(k1)], S1[10][I(b)][I(k2)]);
        Soll(2) = interp(S1[11][I(b)][I(k1)], S1[11][I(b)][I(k2)]);
        Soll(3) = 0;
        Soll(4) = interp(S1[12][I(b)][I(k1)], S1[12][I(b)][I(k2)]);
        const double f = interp(T1[9][I(b)][I(k1)][5], T1[9][I(b)][I(k2)][5]);
        r.SpostamentiFase2[1][I(q)][0] = r.SpostamentiFase2[2][I(q)][0] = f;
        const auto& tipo = r.TipoPuntiFase1[I(b)];
        r.TipoPuntiFase2[I(q)] = ScegliLato(tipo[I(k1)], tipo[I(k2)], x1, x2, x);
    }

    /// The stress of tendon B j kept along its path at the path point before
    /// the section; 0 outside its path.
    double TensioneCavoB(int j) const {
        const TracciatoCavo& path = p.TracciatoCavoB[I(j)];
        if (path.N < 1 || x < path.Points[1].X || x > path.Points[I(path.N)].X) return 0;
        int i = 1;
        while (i < path.N && path.Points[I(i + 1)].X < x) ++i;
        const auto& cavi = calcolo.Risultati.CaviB;
        if (I(j) >= cavi.size() || I(i) >= cavi[I(j)].Tensione.size()) return 0;
        return cavi[I(j)].Tensione[I(i)];
    }

    void Esegui() {
        // A beam's end is the beam's, as its section is.
        const int b = LocalizzaAscissaVista(p, x).b;
        std::vector<double> sigma1;
        // 2, 3
        if (b < 1)
            FuoriTravi();
        else
            StatoFineFase1(b, sigma1);
        if (I(q) < calcolo.TensioniCaviFase2.size()) calcolo.TensioniCaviFase2[I(q)] = sigma1;
        // 4
        for (int c : {5, 6, 7, 8, 13, 14, 15, 16}) Tens(c)[0] = 0;
        for (int i = 3; i <= 4; ++i)
            for (std::size_t g = 1; g < r.TensioniAcciaiFase2[I(i)].size(); ++g) r.TensioniAcciaiFase2[I(i)][g][I(q)][0] = 0;
        // 5
        SezioneCorrente sez;
        SezioneInAscissa(p, 7, x, sez, calcolo.LengthFactor());
        TT(30)[1] = sez.Ak, TT(32)[1] = sez.uk, TT(31)[1] = sez.teff;
        const bool getto = sez.GettoCorrente > 0;
        const double nc = sez.TraveCorrente > 0 && getto && p.CalcestruzzoPref.E != 0
                              ? p.CalcestruzzoGetto.E / p.CalcestruzzoPref.E
                              : 1;
        r.PrefPuntiFase2[I(q)] = Soll(13) >= calcolo.NCompressioneMinima ? 0 : 2;
        for (int c = 1; c <= 4; ++c) Soll(c + 4) = Soll(c) + Soll(c + 12);
        // 6
        const double nMin = calcolo.NCompressioneMinima;
        const double N = Soll(18) + Soll(13);
        // The final model's actions, about the castings' centroid.
        const TdatiGOLP& t2 = programma.modelli.ModelloFase2;
        const double yAsta = AsseAsta(t2, AstaCheFinisceIn(t2, x), x);
        const double M = MomentoSuAsse(Soll(17) + Soll(14), N, yAsta, BaricentroGetti(sez, yAsta));
        const bool reagisceGetto = N < nMin && p.ScelteStampa.Voci[19];
        const bool reagiscePref = (Soll(1) < nMin || N < nMin) && p.ScelteStampa.Voci[20];
        const bool omog = reagisceGetto || reagiscePref;
        const double ns = omog ? calcolo.Ns : 15, np1 = omog ? calcolo.Np1 : 15, np2 = omog ? calcolo.Np2 : 15;
        // 7
        ListaPrecompressione l1, l2;
        PrecompressionePerAcciaio(p, sez, true, l1, l2);
        const GruppoAcciaio barre{sez.NBarreSezione, sez.ZBarraSezione, sez.AreaBarraSezione, ns};
        const GruppoAcciaio g1{l1.N, l1.Y, l1.A, np1};
        const GruppoAcciaio g2{l2.N, l2.Y, l2.A, np2};
        PianoTensioni inc;
        calcolo.MessaggioCalcolo.clear();
        if (Convergente(Tens(1)[0]) && Convergente(Tens(3)[0])) {
            KestroRett2InUnitaBase(calcolo.LengthFactor(), calcolo.ForceFactor(),
                    sez.NVerticiSezione, sez.FineContornoTrave, sez.YSezione, sez.ZSezione, barre, g1, g2,
                        AzzeraNTrascurabile(calcolo, N), AzzeraMTrascurabile(calcolo, -M), ns, nc, np1, np2,
                        reagiscePref, reagisceGetto, Tens(1)[0], Tens(3)[0], 0, 0, inc.Kappa, inc.Sigma0,
                        calcolo.MessaggioCalcolo);
            if (!calcolo.MessaggioCalcolo.empty()) inc = {NonConvergente, NonConvergente};
        } else {
            // The first phase did not converge here (its message is listed):
            // the state after the change stays unknown.
            inc = {NonConvergente, NonConvergente};
        }
        Segnala(suite::TestoNumerato("1587calcolo effetto cambio vincoli 1a-2a fase"));
        // 8
        const auto rapporto = [&](int acciaio) { return acciaio == 1 ? np1 : np2; };
        if (b >= 1) {
            Tens(1)[0] += inc.Kappa;
            Tens(3)[0] += inc.Sigma0;
            Tens(2)[0] = Tens(1)[0], Tens(4)[0] = Tens(3)[0];
            const PianoTensioni piano{Tens(1)[0], Tens(3)[0]};
            const auto fibra = [&](double y) { return reagiscePref ? piano.In(y) : std::min(piano.In(y), 0.0); };
            Tens(9)[0] = Tens(10)[0] = fibra(sez.ZMaxSezione1);
            Tens(11)[0] = Tens(12)[0] = fibra(sez.ZMinSezione1);
            for (int j = 1; j <= sez.NBarreSezione; ++j) {
                const int g = sez.RifBarraSezione[I(j)];
                if (g < 1 || I(g) >= r.TensioniAcciaiFase2[1].size()) continue;
                const double v = piano.In(sez.ZBarraSezione[I(j)]) * ns;
                r.TensioniAcciaiFase2[1][I(g)][I(q)][0] = r.TensioniAcciaiFase2[2][I(g)][I(q)][0] = v;
            }
            const auto voce = [&](int k, double y) {
                const double v = piano.In(y) * rapporto(VoceDellaTrave(p, b, k).Acciaio);
                r.FlessioneSLUFase2Cavi[5][I(b)][I(k)][I(q)] = v;
                const double s = sigma1[I(k)] >= 0 ? sigma1[I(k)] + v : 0;
                r.TensioniAcciaiFase2Cavi[6][I(b)][I(k)][I(q)][0] = r.TensioniAcciaiFase2Cavi[7][I(b)][I(k)][I(q)][0] = s;
            };
            const int G = p.NGruppiTrefoli[I(b)];
            for (int g = 1; g <= G; ++g) voce(g, r.FlessioneSLUFase2Cavi[1][I(b)][I(g)][I(q)]);
            for (int j = 1; j <= sez.NCaviSezione; ++j) {
                const int t = -sez.CodiceCavo[I(j)];
                if (t < 1 || t > p.NCaviA[I(b)]) continue;
                r.FlessioneSLUFase2Cavi[1][I(b)][I(G + t)][I(q)] = sez.ZCavo[I(j)];
                voce(G + t, sez.ZCavo[I(j)]);
            }
        }
        // 9: every tendon B, 0 where it is not in the section.
        for (int j = 1; j <= p.NCaviB; ++j) {
            r.FlessioneSLUFase2CaviB[6][I(j)][I(q)] = 0;
            const double s = TensioneCavoB(j);
            r.TensioniAcciaiFase2CaviB[8][I(j)][I(q)][0] = r.TensioniAcciaiFase2CaviB[9][I(j)][I(q)][0] = s;
        }
        for (int j = 1; j <= sez.NCaviSezione; ++j) {
            const int c = sez.CodiceCavo[I(j)];
            if (c < 1 || c > p.NCaviB) continue;
            r.FlessioneSLUFase2CaviB[6][I(c)][I(q)] = inc.In(sez.ZCavo[I(j)]) * rapporto(p.CavoB[I(c)].Material);
        }
        // 10
        if (getto) {
            Tens(5)[0] = Tens(6)[0] = inc.Kappa;
            Tens(7)[0] = Tens(8)[0] = inc.Sigma0;
            const auto fibra = [&](double y) {
                const double v = inc.In(y) * nc;
                return reagisceGetto ? v : std::min(v, 0.0);
            };
            Tens(13)[0] = Tens(14)[0] = fibra(sez.ZMaxSezione2);
            Tens(15)[0] = Tens(16)[0] = fibra(sez.ZMinSezione2);
            for (int j = 1; j <= sez.NBarreSezione; ++j) {
                const int g = -sez.RifBarraSezione[I(j)];
                if (g < 1 || I(g) >= r.TensioniAcciaiFase2[3].size()) continue;
                const double v = inc.In(sez.ZBarraSezione[I(j)]) * ns;
                r.TensioniAcciaiFase2[3][I(g)][I(q)][0] = r.TensioniAcciaiFase2[4][I(g)][I(q)][0] = v;
            }
        }
        // 11
        r.SpostamentiFase2[1][I(q)][0] += Soll(16) + Soll(21);
        r.SpostamentiFase2[2][I(q)][0] = r.SpostamentiFase2[1][I(q)][0];
        // 12
        Flessione(sez, b);
        // 13
        calcolo.MostraAvanzamento();
    }

    void Flessione(const SezioneCorrente& sez, int b) {
        StrisceSezione strisce;
        SegmentaTrave(sez.NVerticiSezione, sez.YSezione, sez.ZSezione, strisce);
        double yRif = 1e30;
        for (int i = 1; i <= sez.NVerticiSezione; ++i) yRif = std::min(yRif, sez.ZSezione[I(i)]);
        if (sez.NVerticiSezione < 1) yRif = 0;
        const ListaPrecompressione tutti = PrecompressioneUnica(sez);
        std::vector<double> e0(I(tutti.N) + 1, 0.0);
        if (b >= 1) {
            const int nTrefoli = sez.NLivelliTrefoliSezione, G = p.NGruppiTrefoli[I(b)];
            const auto deformazione = [&](int k) {
                const double ep = VoceDellaTrave(p, b, k).Ep;
                return ep != 0 ? r.TensioniAcciaiFase2Cavi[6][I(b)][I(k)][I(q)][0] / ep : 0.0;
            };
            for (int j = 1; j <= nTrefoli; ++j) {
                const int g = sez.GruppoLivelloTrefoli[I(j)];
                if (g >= 1 && g <= G) e0[I(j)] = deformazione(g);
            }
            for (int j = 1; j <= sez.NCaviSezione; ++j) {
                const int t = -sez.CodiceCavo[I(j)];
                if (t >= 1 && t <= p.NCaviA[I(b)]) e0[I(nTrefoli + j)] = deformazione(G + t);
            }
        }
        const CalcestruzziSezione cls = CalcestruzziFibre(p, sez.TraveCorrente, sez.GettoCorrente, sez.ZMinSezione1,
                                                          sez.ZMaxSezione1, sez.ZMinSezione2, sez.ZMaxSezione2);
        const ContestoRicercaLimite contesto{0, p.AcciaioLento.E, p.AcciaioPrec[1].E};
        const auto ricerca = [&](double rck, double gamma, RisultatiDoziZov& d) {
            DoziZov(strisce.N, strisce.Altezza, strisce.BaseInferiore, strisce.BaseSuperiore, yRif, sez.NBarreSezione,
                    sez.ZBarraSezione, sez.AreaBarraSezione, tutti.N, tutti.Y, tutti.A, e0, 0.83 * rck, gamma, 0.85,
                    p.AcciaioLento.Fyk, p.AcciaioLento.SafetyFactor, p.AcciaioPrec[1].Fp1k,
                    p.AcciaioPrec[1].SafetyFactor, d, contesto, calcolo.MessaggioCalcolo);
            Segnala(programma.stato.NomiIstanti[8]);
        };
        RisultatiDoziZov d1, d2;
        ricerca(cls.RckTop, cls.GammaTop, d1);
        const std::pair<int, double> v1[] = {{6, d1.x1}, {1, d1.M1}, {7, d1.eTop1}, {8, d1.yTop}, {9, d1.eSteelLow1},
                                             {10, d1.ySteelLow}};
        for (const auto& [c, v] : v1) TT(c)[1] = v;
        ricerca(cls.RckBottom, cls.GammaBottom, d2);
        const std::pair<int, double> v2[] = {{11, d2.x2}, {2, d2.M2}, {12, d2.eSteelHigh2}, {13, d2.ySteelHigh},
                                             {14, d2.eBot2}, {15, d2.yBot}};
        for (const auto& [c, v] : v2) TT(c)[1] = v;
        TT(1)[1] = -TT(1)[1];
        TT(2)[1] = -TT(2)[1];
    }
};

}  // namespace

void StatoDopoPostTensione(ProgrammaKOLV& programma, CalcoloKOLV& calcolo, int q) {
    PassoCambioVincoli{{programma, calcolo, q}}.Esegui();
}

void CaduteCambioVincoli(ProgrammaKOLV& programma, CalcoloKOLV& calcolo) {
    const ProgettoKOLV& p = programma.progetto;
    RisultatiVerifiche& r = calcolo.Verifiche;
    const double phi = p.CalcestruzzoPref.Creep;
    const double c = QuotaViscositaSecondaFase(calcolo);
    for (int b = 1; b <= p.NPref; ++b) {
        const int G = p.NGruppiTrefoli[I(b)];
        const double x0 = p.XInizioPref[I(b)];
        const auto rapporto = [&](int k, double x1, double x2) {
            const double m = MediaSuEstensione(r, r.FlessioneSLUFase2Cavi[5][I(b)][I(k)], x1, x2);
            const double s0 = VoceDellaTrave(p, b, k).Sigma0;
            r.CaduteCaviValori[I(b)][I(k)] = s0 != 0 ? -phi * c * m / s0 : 0;
        };
        const ZoneTrasferimentoTrave& zt = calcolo.ZoneTrasferimento[I(b)];
        for (int g = 1; g <= G; ++g) {
            double x1 = 1e30, x2 = -1e30;
            for (int z = 1; z <= zt.N; ++z) {
                if (zt.Gruppo[I(z)] != g) continue;
                x1 = std::min(x1, x0 + zt.X[I(z)]);
                x2 = std::max(x2, x0 + zt.X[I(z)]);
            }
            rapporto(g, x1, x2);
        }
        const double ox = p.OrigineAssiPref[I(b)].X;
        for (int t = 1; t <= p.NCaviA[I(b)]; ++t) {
            const TracciatoCavo& path = p.CavoA[I(b)][I(t)].Path;
            const double x1 = path.N >= 1 ? path.Points[1].X + ox : 1e30;
            const double x2 = path.N >= 1 ? path.Points[I(path.N)].X + ox : -1e30;
            rapporto(G + t, x1, x2);
        }
    }
    const double phiG = p.CalcestruzzoGetto.Creep;
    for (int j = 1; j <= p.NCaviB; ++j) {
        const TracciatoCavo& path = p.TracciatoCavoB[I(j)];
        const double x1 = path.N >= 1 ? path.Points[1].X : p.EstensioniModello[EstMinX];
        const double x2 = path.N >= 1 ? path.Points[I(path.N)].X : p.EstensioniModello[EstMaxX];
        const double m = MediaSuEstensione(r, r.FlessioneSLUFase2CaviB[6][I(j)], x1, x2);
        const double s0 = p.CavoB[I(j)].InitialStress;
        r.CaduteCaviB[I(j)] = s0 != 0 ? -phiG * m / s0 : 0;
    }
}

}  // namespace kolv
