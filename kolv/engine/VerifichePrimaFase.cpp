// The ultimate checks of a precast beam alone at its first-phase sections
// (bending resistance at three instants, shear after the slab cast) and the
// beam's deflections, shortening and end rotations through the first phase.
#include "foundation/Geometria.h"
#include "foundation/Initiera.h"
#include "kolv/engine/DoziZov.h"
#include "kolv/engine/PrimaFase.h"
#include "kolv/engine/RevIzez.h"
#include "kolv/engine/ValoreInAscissa.h"
#include "kolv/engine/Verifiche.h"
#include "kolv/frame/SollecitazioniAsta.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kolv {

namespace {

std::size_t I(int i) { return static_cast<std::size_t>(i); }

/// Stores the two failure states of a bending search into component c of the
/// beam's records: the moments so that 1 holds the positive resisting moment
/// (top compressed) and 7 the negative one.
void SalvaFlessione(RisultatiVerifiche& r, int b, int s, int c, const RisultatiDoziZov& d) {
    const double v[13] = {0,      -d.M1,      d.x1,         d.eTop1, d.yTop, d.eSteelLow1, d.ySteelLow,
                          -d.M2, d.x2, d.eSteelHigh2, d.ySteelHigh, d.eBot2, d.yBot};
    for (int k = 1; k <= 12; ++k) r.FlessioneSLUFase1[I(k)][I(b)][I(s)][I(c - 1)] = v[k];
}

/// The vertical displacement of load condition c of the model at global
/// abscissa x.
double Freccia(CalcoloKOLV& calcolo, const TdatiGOLP& t, int c, double x) {
    if (t.NAste < 1 || t.NNodi < 2) return 0;
    int m = 0;
    double d = 0;
    AstaInAscissa(calcolo, t, x, m, d);
    const double xs[2] = {0, d};
    double dx[2] = {}, dy[2] = {}, pr[2] = {};
    SpostamentoAsta(m, c, 1, xs, dx, dy, pr, t);
    return dy[1];
}

}  // namespace

std::vector<double> PreDeformazioniStrati(const ProgettoKOLV& p, const RisultatiVerifiche& r, int b, int s,
                                          const SezioneCorrente& sez, int componente) {
    const int G = p.NGruppiTrefoli[I(b)];
    const int nTrefoli = sez.NLivelliTrefoliSezione;
    const auto voce = [&](int j) {
        if (j <= nTrefoli) return sez.GruppoLivelloTrefoli[I(j)];
        const int codice = sez.CodiceCavo[I(j - nTrefoli)];
        return codice < 0 && -codice <= p.NCaviA[I(b)] ? G - codice : 0;
    };
    const int n = nTrefoli + sez.NCaviSezione;
    std::vector<double> e0(I(n) + 1, 0.0);
    for (int j = 1; j <= n; ++j) {
        const int k = voce(j);
        const auto& prede = r.FlessioneSLUFase1_13[I(b)];
        if (k >= 1 && I(k) < prede.size()) e0[I(j)] = prede[I(k)][I(s)][I(componente - 1)];
    }
    return e0;
}

void VerificheSLUFase1Sezione(ProgrammaKOLV& programma, CalcoloKOLV& calcolo, int b, int s, LavoroSezioneFase1& w) {
    const ProgettoKOLV& p = programma.progetto;
    RisultatiVerifiche& r = calcolo.Verifiche;
    const SezioneCorrente& sez = w.Sezione;
    const double x = r.XPuntiFase1[I(b)][I(s)];
    const auto& nomi = programma.stato.NomiIstanti;
    const auto segnala = [&](const std::string& separatore, int istante) {
        if (!calcolo.MessaggioCalcolo.empty())
            calcolo.Messaggio(calcolo.MessaggioCalcolo + " " + w.Etichetta + separatore + nomi[I(istante + 1)]);
    };

    // 1
    StrisceSezione strisce;
    SegmentaTrave(sez.NVerticiSezione, sez.YSezione, sez.ZSezione, strisce);

    // 2..7: pure bending, every layer with prestressing steel 1; one
    // prestrain per layer, whatever the number of layers.
    const ContestoRicercaLimite contesto{0, p.AcciaioLento.E, p.AcciaioPrec[1].E};
    const ListaPrecompressione tutti = PrecompressioneUnica(sez);
    const int nTrefoli = sez.NLivelliTrefoliSezione;
    std::vector<double> e0;
    const auto preDeformazioni = [&](int componente) { e0 = PreDeformazioniStrati(p, r, b, s, sez, componente); };
    const auto& cls = p.CalcestruzzoPref;
    const auto& lento = p.AcciaioLento;
    const auto& prec = p.AcciaioPrec[1];
    const auto ricerca = [&](int np, double fck, int componente, int istante) {
        RisultatiDoziZov d;
        DoziZov(strisce.N, strisce.Altezza, strisce.BaseInferiore, strisce.BaseSuperiore, sez.ZMinSezione1,
                sez.NBarreSezione, sez.ZBarraSezione, sez.AreaBarraSezione, np, tutti.Y, tutti.A, e0, fck,
                cls.SafetyFactor, 0.85, lento.Fyk, lento.SafetyFactor, prec.Fp1k, prec.SafetyFactor, d, contesto,
                calcolo.MessaggioCalcolo);
        SalvaFlessione(r, b, s, componente, d);
        segnala("  ", istante);
    };
    preDeformazioni(2);
    ricerca(nTrefoli, 0.83 * cls.Rckj, 2, 0);
    ricerca(tutti.N, 0.83 * cls.Rck, 3, 1);
    for (int c : {2, 3}) r.TaglioSLUFase1[1][I(b)][I(s)][I(c - 1)] = 0;
    preDeformazioni(3);
    ricerca(tutti.N, 0.83 * cls.Rck, 4, 3);

    // 8
    double staffe = 0;
    for (int z = 1; z <= p.NZoneStaffePref[I(b)]; ++z) {
        const int funzione = p.ZonaStaffePref[I(b)][I(z)].Roles;
        if (funzione == 1 || funzione == 3) staffe += AreaStaffeInAscissa(p, b, z, x, calcolo.LengthFactor());
    }
    r.TaglioSLUFase1[7][I(b)][I(s)][3] = staffe;

    // 9
    const double pesoGetto = cls.E != 0 ? p.CalcestruzzoGetto.E / cls.E : 0;
    const GruppoAcciaio barreMateriale{sez.NBarreSezione, sez.ZBarraSezione, sez.AreaBarraSezione, calcolo.Ns};
    const GruppoAcciaio trefoli{nTrefoli, sez.ZLivelloTrefoli, sez.AreaLivelloTrefoli, calcolo.Np1};
    const CaratteristicheIdeali ideale = SezioneIdeale(sez.NVerticiSezione, sez.FineContornoTrave, pesoGetto,
                                                       sez.YSezione, sez.ZSezione, barreMateriale, trefoli);

    // 10
    bool trovato = false;
    double mMax = 0, mMin = 0, vMax = 0, vMin = 0;
    ValoreInAscissa(p, r, QMomento, 4, 3, x, trovato, mMax, mMin);
    ValoreInAscissa(p, r, QTaglio, 4, 3, x, trovato, vMax, vMin);
    const double taglio = std::max(std::abs(vMin), std::abs(vMax));

    // 11: the strut angle from the principal stress at the centroid.
    const double n = r.SollecitazioniFase1[7][I(b)][I(s)];
    double theta = std::numbers::pi / 4;
    if (sez.bw > 0 && sez.NVerticiSezione >= 1) {
        const double sigma = ideale.Ai != 0 ? n / ideale.Ai : 0;
        const double tau = ideale.Ji != 0 ? taglio * ideale.S / (ideale.Ji * sez.bw) : 0;
        const double sigma1 = (sigma + std::sqrt(sigma * sigma + 4 * tau * tau)) / 2;
        if (tau != 0) theta = std::abs(std::atan2(sigma1 / tau, 1.0));
        if (theta > std::numbers::pi / 4) theta = std::numbers::pi / 4;
        if (theta < 0.380507) theta = std::atan(0.4);
    }
    r.TaglioSLUFase1[8][I(b)][I(s)][3] = theta;
    r.TaglioSLUFase1[6][I(b)][I(s)][3] = sez.bw;

    // 12
    const GruppoAcciaio barre{sez.NBarreSezione, sez.ZBarraSezione, sez.AreaBarraSezione, w.Rs};
    const GruppoAcciaio p1{w.Lista1.N, w.Lista1.Y, w.Lista1.A, w.Rp1};
    const GruppoAcciaio p2{w.Lista2.N, w.Lista2.Y, w.Lista2.A, w.Rp2};
    // The prestress moment of the t=0 model, about the axis the shear routine
    // takes the moment about.
    const TdatiGOLP& t0 = programma.modelli.ModelliFase1T0[I(b)];
    const double yAsta = AsseAsta(t0, AstaCheIniziaIn(t0, x), x);
    const double yTaglio =
        AsseRevIzez(sez.NVerticiSezione, sez.FineContornoTrave, sez.YSezione, sez.ZSezione, pesoGetto, yAsta);
    const double mPrec = MomentoSuAsse(r.SollecitazioniFase1[8][I(b)][I(s)], n, yAsta, yTaglio);
    const ResistenzaTaglio v =
        RevIzez(sez.NVerticiSezione, sez.FineContornoTrave, sez.YSezione, sez.ZSezione, pesoGetto, barre, p1, p2,
                sez.bw, staffe, theta, 0.83 * cls.Rck, 0.85, cls.SafetyFactor, lento.Fyk, lento.SafetyFactor, n,
                mMax + mPrec, taglio, UnitaTaglioCalcolo(programma, calcolo));
    const std::pair<int, double> risultati[] = {{1, v.VRd},  {3, v.VRdc},  {4, v.VRds},   {5, v.VRdmax},
                                                {9, v.d},    {10, v.k},    {11, v.rhoL},  {12, v.Asl},
                                                {13, v.sigmaCp}, {14, v.alphaC}, {15, v.dFtd}};
    for (const auto& [k, valore] : risultati) r.TaglioSLUFase1[I(k)][I(b)][I(s)][3] = valore;
    calcolo.MessaggioCalcolo = v.Messaggio;
    segnala(" - ", 4);

    // 13
    for (int c : {2, 3}) r.TaglioSLUFase1[2][I(b)][I(s)][I(c - 1)] = 0;
}

namespace {

/// Creep factors before the slab cast and in the 28 days after it.
double FattoreViscositaPrima(const ProgettoKOLV& p) {
    return 1 + p.CalcestruzzoPref.Creep * p.SviluppoViscosita[0] / 100 * RiduzioneViscosita;
}
double FattoreViscositaDopo(const ProgettoKOLV& p, const CalcoloKOLV& calcolo) {
    return 1 + p.CalcestruzzoPref.Creep * calcolo.C28 * RiduzioneViscosita;
}

}  // namespace

void DeformazioniFase1Sezione(ProgrammaKOLV& programma, CalcoloKOLV& calcolo, int b, int s) {
    const ProgettoKOLV& p = programma.progetto;
    RisultatiVerifiche& r = calcolo.Verifiche;
    const double x = r.XPuntiFase1[I(b)][I(s)];
    const auto soll = [&](int c) { return r.SollecitazioniFase1[I(c)][I(b)][I(s)]; };
    R6& fMax = r.TensioniFase1[9][I(b)][I(s)];
    R6& fMin = r.TensioniFase1[10][I(b)][I(s)];

    const double d0 = Freccia(calcolo, programma.modelli.ModelliFase1T0[I(b)], 1, x);
    fMax[0] = fMin[0] = d0 + soll(3);
    fMax[1] = fMin[1] = d0 + soll(6);
    const double dL = Freccia(calcolo, programma.modelli.ModelliSollevamento[I(b)], 1, x);
    const double c = p.SchemaSollevamento.DynamicIncrement;
    const double a = (1 + c) * dL + soll(6), d = (1 - c) * dL + soll(6);
    fMax[2] = std::max(d, a);
    fMin[2] = std::min(d, a);
    fMax[3] = fMin[3] = FattoreViscositaPrima(p) * fMax[1] + soll(9) - soll(6);
}

void DeformazioniFase1(ProgrammaKOLV& programma, CalcoloKOLV& calcolo, int b) {
    const ProgettoKOLV& p = programma.progetto;
    RisultatiVerifiche& r = calcolo.Verifiche;
    const int n = r.NPuntiFase1[I(b)];
    const auto& X = r.XPuntiFase1[I(b)];
    auto& fMax = r.TensioniFase1[9][I(b)];
    auto& fMin = r.TensioniFase1[10][I(b)];
    const double fb = FattoreViscositaPrima(p), fa = FattoreViscositaDopo(p, calcolo);

    // 5: the line through the end supports of the slab-cast scheme.
    const auto appoggi = LivelliSezionePref(p, b);
    const double x1 = appoggi[1], x5 = appoggi[5];
    const auto freccia = [&](double xa) {
        if (n < 2) return n == 1 ? fMax[1][3] : 0.0;
        int j = 1;
        while (xa > X[I(j)] && j < n) ++j;
        j = std::max(j, 2);
        return suite::Interpola(fMax[I(j - 1)][3], fMax[I(j)][3], X[I(j - 1)], X[I(j)], xa);
    };
    const double d1 = freccia(x1), d5 = freccia(x5);
    const double g = x5 != x1 ? (d5 - d1) / (x5 - x1) : 0;

    // 6: the slab cast and the 28 days after it.
    const TdatiGOLP& getto = programma.modelli.ModelliGettoSoletta[I(b)];
    for (int s = 1; s <= n; ++s) {
        const double xs = X[I(s)];
        double& dg = r.SpostamentiFase1_1[I(b)][I(s)];
        dg = Freccia(calcolo, getto, 2, xs);
        if (getto.NCondizioni > 2) fMax[I(s)][3] += Freccia(calcolo, getto, 3, xs);
        fMin[I(s)][3] = fMax[I(s)][3];
        fMax[I(s)][4] = fMin[I(s)][4] = fMax[I(s)][3] + dg - ((xs - x1) * g + d1);
        fMax[I(s)][5] = fMin[I(s)][5] = fa * fMax[I(s)][4] + r.SollecitazioniFase1[12][I(b)][I(s)] -
                                        r.SollecitazioniFase1[9][I(b)][I(s)];
    }

    // 7: shortening and end rotations from the node results of the t=0 model.
    const TdatiGOLP& t0 = programma.modelli.ModelliFase1T0[I(b)];
    R6& accorciamento = r.SpostamentiFase1[2][I(b)];
    R6& rot1 = r.SpostamentiFase1[3][I(b)];
    R6& rot2 = r.SpostamentiFase1[4][I(b)];
    accorciamento = rot1 = rot2 = R6{};
    const int N = t0.NNodi;
    const auto nodo = [](const std::vector<std::vector<double>>& v, int c, int k) {
        return I(c) < v.size() && I(k) < v[I(c)].size() ? v[I(c)][I(k)] : 0.0;
    };
    const auto D = [&](int c) { return nodo(t0.SpostXNodo, c, N) - nodo(t0.SpostXNodo, c, 1); };
    const auto aggiungi = [&](int e, int c, double f) {
        accorciamento[I(e)] += D(c) * f;
        rot1[I(e)] += nodo(t0.RotNodo, c, 1) * f;
        rot2[I(e)] += nodo(t0.RotNodo, c, N) * f;
    };
    if (N >= 1) {
        const int G = p.NGruppiTrefoli[I(b)], nt = NumeroCaviTrave(p, b);
        const auto& ritiro = r.RitiroCavi[I(b)];
        const auto& rilassamento = r.RilassamentoCavi[I(b)];
        aggiungi(0, 1, 1);
        for (int k = 1; k <= G; ++k) aggiungi(0, k + 1, 1 - ritiro[I(k)][1] - rilassamento[I(k)][1]);
        accorciamento[1] = accorciamento[0], rot1[1] = rot1[0], rot2[1] = rot2[0];
        for (int k = G + 1; k <= nt; ++k) aggiungi(1, k + 1, 1);
        accorciamento[3] = fb * accorciamento[1], rot1[3] = fb * rot1[1], rot2[3] = fb * rot2[1];
        const auto& cls = p.CalcestruzzoPref;
        const double L = p.LunghezzaPref[I(b)];
        accorciamento[3] += cls.Shrinkage * cls.ShrinkageToCast / 100 * L;
        for (int k = 1; k <= nt; ++k) {
            // The creep loss up to the cast, averaged over the stretches where it was recorded.
            const auto& cadute = r.CaduteCaviPunti[I(b)][I(k)];
            double somma = 0, lunghezza = 0;
            for (int j = 1; j < n; ++j) {
                const double a = cadute[I(j)][2], c = cadute[I(j + 1)][2];
                if (a == 0 && c == 0) continue;
                const double dx = X[I(j + 1)] - X[I(j)];
                somma += (a + c) / 2 * dx;
                lunghezza += dx;
            }
            const double media = lunghezza != 0 ? somma / lunghezza : 0;
            const double perdita =
                ritiro[I(k)][1] + rilassamento[I(k)][1] + ritiro[I(k)][2] + rilassamento[I(k)][2] + media;
            aggiungi(3, k + 1, -perdita);
        }
        const int Ng = getto.NNodi;
        accorciamento[4] = accorciamento[3];
        rot1[4] = rot1[3] + nodo(getto.RotNodo, 2, 1);
        rot2[4] = rot2[3] + nodo(getto.RotNodo, 2, Ng);
        accorciamento[5] = fa * accorciamento[4], rot1[5] = fa * rot1[4], rot2[5] = fa * rot2[4];
        accorciamento[5] += cls.Shrinkage * calcolo.SDopoGetto / 100 * FrazioneVentottoGiorni(p.TempiCostruzione[3]) * L;
    }
}

}  // namespace kolv
