// The ultimate checks of the continuous structure at t = inf at every
// second-phase section: bending resistance with and without the axial force
// of the ultimate combinations, shear, torsion and their interaction, the
// longitudinal shear at the interface of the castings and the principal
// tensile stress of the railway rules.
#include "foundation/Geometria.h"
#include "foundation/Initiera.h"
#include "foundation/Testi.h"
#include "kolv/engine/DoziZov.h"
#include "kolv/engine/PrimaFase.h"
#include "kolv/engine/RevIzez.h"
#include "kolv/engine/SecondaFase.h"
#include "kolv/engine/ValoreInAscissa.h"
#include "kolv/engine/Verifiche.h"
#include "kolv/geometry/GeometriaTrave.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kolv {

double TermineInterazione(double azione, double resistenza) {
    if (resistenza != 0) return std::abs(azione / resistenza);
    return azione != 0 ? UtilizzazioneSenzaResistenza : 0;
}

namespace {

std::size_t I(int i) { return static_cast<std::size_t>(i); }

/// Stirrup area per unit length at x of the stirrup zones of beam b whose
/// function is one of the two given; fl is the length factor of the run.
double StaffeTrave(const ProgettoKOLV& p, int b, double x, int f1, int f2, double fl) {
    double a = 0;
    for (int z = 1; b >= 1 && z <= p.NZoneStaffePref[I(b)]; ++z) {
        const int funzione = p.ZonaStaffePref[I(b)][I(z)].Roles;
        if (funzione == f1 || funzione == f2) a += AreaStaffeInAscissa(p, b, z, x, fl);
    }
    return a;
}

/// Stirrup area per unit length at x of the cast part's connection stirrups
/// (kind 4), their ends given from a support.
double StaffeGetto(const ProgettoKOLV& p, double x, double fl) {
    const auto appoggio = [&](int s) { return s >= 1 && s <= p.NAppoggi ? p.XAppoggio[I(s)] : 0.0; };
    double a = 0;
    for (int z = 1; z <= p.NZoneStaffeGetto; ++z) {
        const ZonaStaffe& zs = p.ZonaStaffeGetto[I(z)];
        if (zs.Roles != 4 || zs.Spacing == 0) continue;
        const double da = zs.StartDistance + appoggio(zs.StartRef), fine = zs.EndDistance + appoggio(zs.EndRef);
        if (x < da || x > fine) continue;
        const double raggio = zs.Diameter / 20 * fl;
        a += zs.Legs * std::numbers::pi * raggio * raggio / zs.Spacing;
    }
    return a;
}

struct PassoUltimo : SezioneFase2 {

    R3& TT(int c) { return r.TaglioTorsioneFase2[I(c)][Q]; }
    double& Soll(int c) { return r.SollecitazioniFase2[I(c)][Q]; }
    double& Interfaccia(int c) { return r.InterfacciaGettiRis[I(c)][Q]; }

    void Segnala() {
        if (!calcolo.MessaggioCalcolo.empty())
            calcolo.Messaggio(calcolo.MessaggioCalcolo + " " + etichetta + "  " + suite::TestoNumerato("0933t=inf."));
        calcolo.MessaggioCalcolo.clear();
    }

    /// The frame models' part of the design moment, SollecitazioniFase2_10
    /// with its axial force _9, taken about ordinate y: the first phase's
    /// prestress (_1, _2) acts on the member axis of beam b's t=0 model, the
    /// rest (restraint change, second-phase tendons, losses) on the final
    /// model's.
    double MomentoModelliSu(double y, int b) {
        const auto asse = [&](const TdatiGOLP& t, int m) { return m >= 1 && m <= t.NAste ? AsseAsta(t, m, x) : y; };
        double m = Soll(10), n = Soll(9), risultato = 0;
        if (b >= 1) {
            const TdatiGOLP& t0 = programma.modelli.ModelliFase1T0[I(b)];
            risultato = MomentoSuAsse(Soll(2), Soll(1), asse(t0, AstaCheIniziaIn(t0, x)), y);
            m -= Soll(2);
            n -= Soll(1);
        }
        const TdatiGOLP& t2 = programma.modelli.ModelloFase2;
        return risultato + MomentoSuAsse(m, n, asse(t2, AstaCheFinisceIn(t2, x)), y);
    }

    /// The greatest and smallest value of quantity qt at instant h, row riga.
    std::pair<double, double> Valore(int qt, int h, int riga) {
        bool trovato = false;
        double mx = 0, mn = 0;
        ValoreInAscissa(p, r, qt, h, riga, x, trovato, mx, mn);
        return {mx, mn};
    }

    void Esegui() {
        // 1
        calcolo.MostraAvanzamento();
        SezioneCorrente sez;
        SezioneInAscissa(p, 6, x, sez, calcolo.LengthFactor());
        const int b = sez.TraveCorrente;
        const int G = b >= 1 ? p.NGruppiTrefoli[I(b)] : 0;
        StrisceSezione strisce;
        SegmentaTrave(sez.NVerticiSezione, sez.YSezione, sez.ZSezione, strisce);
        double yRif = sez.NVerticiSezione >= 1 ? 1e30 : 0;
        for (int i = 1; i <= sez.NVerticiSezione; ++i) yRif = std::min(yRif, sez.ZSezione[I(i)]);
        const ListaPrecompressione tutti = PrecompressioneUnica(sez);
        std::vector<double> e0(I(tutti.N) + 1, 0.0);
        const int nTrefoli = sez.NLivelliTrefoliSezione;
        for (int j = 1; j <= nTrefoli && b >= 1; ++j) {
            const int g = sez.GruppoLivelloTrefoli[I(j)];
            if (g >= 1 && g <= G) e0[I(j)] = r.FlessioneSLUFase2Cavi[7][I(b)][I(g)][Q];
        }
        for (int j = 1; j <= sez.NCaviSezione && I(nTrefoli + j) < e0.size(); ++j) {
            const int c = sez.CodiceCavo[I(j)];
            if (c < 0 && b >= 1 && -c <= p.NCaviA[I(b)]) e0[I(nTrefoli + j)] = r.FlessioneSLUFase2Cavi[7][I(b)][I(G - c)][Q];
            if (c > 0 && c <= p.NCaviB) e0[I(nTrefoli + j)] = r.FlessioneSLUFase2CaviB[8][I(c)][Q];
        }
        // 2
        const CalcestruzziSezione cls = CalcestruzziFibre(p, sez.TraveCorrente, sez.GettoCorrente, sez.ZMinSezione1,
                                                          sez.ZMaxSezione1, sez.ZMinSezione2, sez.ZMaxSezione2);
        const AcciaioLentoProgetto& lento = p.AcciaioLento;
        const double fyd = lento.SafetyFactor != 0 ? lento.Fyk / lento.SafetyFactor : 0;
        // 3
        const bool conN = p.SituazioniAttive[7];
        const auto [nMax, nMin] = conN ? Valore(QSforzoNormale, 6, 1) : std::pair<double, double>{0, 0};
        // 4
        const auto ricerca = [&](double n, double rck, double gamma) {
            RisultatiDoziZov d;
            const ContestoRicercaLimite contesto{n, lento.E, p.AcciaioPrec[1].E};
            DoziZov(strisce.N, strisce.Altezza, strisce.BaseInferiore, strisce.BaseSuperiore, yRif, sez.NBarreSezione,
                    sez.ZBarraSezione, sez.AreaBarraSezione, tutti.N, tutti.Y, tutti.A, e0, 0.83 * rck, gamma, 0.85,
                    lento.Fyk, lento.SafetyFactor, p.AcciaioPrec[1].Fp1k, p.AcciaioPrec[1].SafetyFactor, d, contesto,
                    calcolo.MessaggioCalcolo);
            return d;
        };
        calcolo.MessaggioCalcolo.clear();
        const auto ricerca1 = [&](double n, std::size_t e) {
            const RisultatiDoziZov d = ricerca(n, cls.RckTop, cls.GammaTop);
            const std::pair<int, double> v[] = {{6, d.x1}, {1, d.M1}, {7, d.eTop1}, {8, d.yTop}, {9, d.eSteelLow1},
                                                {10, d.ySteelLow}};
            for (const auto& [c, val] : v) TT(c)[e] = val;
        };
        const auto ricerca2 = [&](double n, std::size_t e) {
            const RisultatiDoziZov d = ricerca(n, cls.RckBottom, cls.GammaBottom);
            const std::pair<int, double> v[] = {{11, d.x2}, {2, d.M2}, {12, d.eSteelHigh2}, {13, d.ySteelHigh},
                                                {14, d.eBot2}, {15, d.yBot}};
            for (const auto& [c, val] : v) TT(c)[e] = val;
        };
        ricerca1(nMax, 2);
        if (conN) ricerca1(nMin, 0);
        ricerca2(nMax, 2);
        if (conN) ricerca2(nMin, 0);
        for (int c : {1, 2}) {
            TT(c)[2] = -TT(c)[2];
            if (conN) TT(c)[0] = -TT(c)[0];
        }
        Segnala();
        // The shear checks take at a beam end the section just inside it, with
        // the beam, the cast part and the stirrups found there: a zone that
        // reaches the end holds the abscissa inside it, whatever the rounding
        // of its own ends (a mirrored zone's end is computed, not stored).
        SezioneCorrente sezV;
        const double xV = SezioneTaglioInAscissa(p, 6, x, sezV, calcolo.LengthFactor());
        const int bV = sezV.TraveCorrente;
        const int nTrefoliV = sezV.NLivelliTrefoliSezione;
        // 5
        const bool getto = sezV.GettoCorrente > 0;
        double staffe = StaffeTrave(p, bV, xV, 1, 3, calcolo.LengthFactor());
        if (getto) staffe += StaffeGetto(p, xV, calcolo.LengthFactor());
        TT(20)[2] = staffe;
        TT(33)[2] = staffe / 2;
        // 6
        const auto [mMax, mMin] = Valore(QMomento, 6, 1);
        const auto [vMax, vMin] = Valore(QTaglio, 6, 1);
        const auto [tMax, tMin] = Valore(QTorsione, 6, 1);
        // 7
        const double nc = bV > 0 && getto && p.CalcestruzzoPref.E != 0 ? p.CalcestruzzoGetto.E / p.CalcestruzzoPref.E
                                                                         : 1;
        // The routine applies NEd at its axis (the mean stress NEd / Ac) and
        // tells the tension side by MEd alone: the frame models' part of the
        // moment comes to that axis with its axial force, so that the pair
        // is the force system the models computed. The envelope stands as
        // read: the user's combinations, and the weights and restraint-change
        // forces of the models, vertical loads with no axial force to move.
        const double yV = AsseRevIzez(sezV.NVerticiSezione, sezV.FineContornoTrave, sezV.YSezione, sezV.ZSezione, nc, 0);
        const double NEd = Soll(9) + nMax, MEd = mMax + MomentoModelliSu(yV, bV);
        const double VEd = std::max(std::abs(vMax + Soll(11)), std::abs(vMin + Soll(11)));
        const double TEd = std::max(std::abs(tMin), std::abs(tMax));
        const RapportiSezione rapporti = RapportiSezioneFase2(p, calcolo, Soll(9), Soll(13));
        const double ak = TT(30)[2], tef = TT(31)[2], uk = TT(32)[2];
        const double parete = 2 * ak * tef;
        CaratteristicheIdeali ideale;
        double theta = std::numbers::pi / 4;
        if (sezV.bw > 0 && sezV.NVerticiSezione >= 1) {
            const GruppoAcciaio barre{sezV.NBarreSezione, sezV.ZBarraSezione, sezV.AreaBarraSezione, rapporti.ns};
            const GruppoAcciaio trefoli{nTrefoliV, sezV.ZLivelloTrefoli, sezV.AreaLivelloTrefoli, rapporti.np1};
            ideale = SezioneIdeale(sezV.NVerticiSezione, sezV.FineContornoTrave, nc, sezV.YSezione, sezV.ZSezione,
                                   barre, trefoli);
            const double sigma = ideale.Ai != 0 ? NEd / ideale.Ai : 0;
            double tau = ideale.Ji != 0 ? VEd * ideale.S / (ideale.Ji * sezV.bw) : 0;
            if (parete != 0) tau += TEd / parete;
            const double sigma1 = (std::sqrt(sigma * sigma + 4 * tau * tau) + sigma) / 2;
            if (tau != 0) theta = std::abs(std::atan(sigma1 / tau));
        }
        theta = std::max(std::min(theta, std::numbers::pi / 4), calcolo.AngoloBielleMin);
        TT(21)[2] = theta;
        TT(19)[2] = sezV.bw;
        // 8
        ListaPrecompressione l1, l2;
        PrecompressionePerAcciaio(p, sezV, true, l1, l2);
        // A section with no precast concrete (a diaphragm cast in the gap
        // between two beams) resists with the cast part's concrete: the
        // beams' stronger one is not in it.
        const auto& pref = p.CalcestruzzoPref;
        const bool soloGetto = bV == 0 && getto;
        const double rck = soloGetto ? p.CalcestruzzoGetto.Rck : pref.Rck;
        const double gammaC = soloGetto ? p.CalcestruzzoGetto.SafetyFactor : pref.SafetyFactor;
        const ResistenzaTaglio v =
            RevIzez(sezV.NVerticiSezione, sezV.FineContornoTrave, sezV.YSezione, sezV.ZSezione, nc,
                    GruppoAcciaio{sezV.NBarreSezione, sezV.ZBarraSezione, sezV.AreaBarraSezione, rapporti.ns},
                    GruppoAcciaio{l1.N, l1.Y, l1.A, rapporti.np1}, GruppoAcciaio{l2.N, l2.Y, l2.A, rapporti.np2},
                    sezV.bw, staffe, theta, 0.83 * rck, 0.85, gammaC, lento.Fyk, lento.SafetyFactor, NEd, MEd, VEd,
                    UnitaTaglioCalcolo(programma, calcolo));
        const std::pair<int, double> taglio[] = {{3, v.VRd},   {16, v.VRdc},  {17, v.VRds},    {18, v.VRdmax},
                                                 {22, v.d},    {23, v.k},     {24, v.rhoL},    {25, v.Asl},
                                                 {26, v.sigmaCp}, {27, v.alphaC}, {36, v.dFtd}};
        for (const auto& [c, val] : taglio) TT(c)[2] = val;
        calcolo.MessaggioCalcolo = v.Messaggio;
        Segnala();
        // 9
        const ResistenzeTorsione t = ResistenzaTorsione(ak, tef, uk, 0.83 * rck, 0.85, gammaC, lento.Fyk,
                                                        lento.SafetyFactor, theta, TT(33)[2], TT(27)[2]);
        TT(4)[2] = t.TRd, TT(28)[2] = t.TRdmax, TT(29)[2] = t.TRds, TT(34)[2] = t.Asl, TT(35)[2] = t.NuFcd;
        // 10
        const std::pair<double, double> casi[] = {{vMax, tMax}, {vMin, tMin}, {vMax, tMin}, {vMin, tMax}};
        for (int i = 0; i < 4; ++i) {
            const auto [vv, tt] = casi[i];
            const double u = TermineInterazione(vv, TT(3)[2]) + TermineInterazione(tt, TT(4)[2]);
            if (i == 0 || u > TT(5)[2]) {
                TT(5)[2] = u;
                r.TaglioTorsioneFase2_37[Q] = i + 1;
            }
        }
        // 11
        for (int c = 4; c <= 8; ++c) Interfaccia(c) = 0;
        if (bV >= 1 && getto) {
            const DatiInterfaccia& di = p.DatiInterfacciaGetti;
            const auto [v4Max, v4Min] = Valore(QTaglio, 4, 1);
            const auto [t4Max, t4Min] = Valore(QTorsione, 4, 1);
            const double a = 1 - di.PhaseOneShare;
            const double vMaxI = vMax - a * v4Max, vMinI = vMin - a * v4Min;
            const double tMaxI = tMax - a * t4Max, tMinI = tMin - a * t4Min;
            const double z = 0.9 * TT(22)[2];
            if (z != 0) {
                Interfaccia(4) = vMaxI / z;
                Interfaccia(5) = vMinI / z;
            }
            if (2 * ak != 0) {
                // The shear's sign only picks the web where the two flows
                // add. With no shear the torsion flow still runs along the
                // interface, one way in one web and the other way in the
                // other: the upper value takes it upwards, the lower downwards.
                const double tt = std::max(std::abs(tMinI), std::abs(tMaxI));
                const auto lato = [](double v, double senzaTaglio) { return v != 0 ? suite::Segno(v) : senzaTaglio; };
                Interfaccia(4) += lato(vMaxI, 1) * tt / (2 * ak);
                Interfaccia(5) += lato(vMinI, -1) * tt / (2 * ak);
            }
            Interfaccia(6) = StaffeTrave(p, bV, xV, 2, 3, calcolo.LengthFactor());
            const auto& gc = p.CalcestruzzoGetto;
            const auto rapporto = [](double a1, double g) { return g != 0 ? a1 / g : 0.0; };
            calcolo.FctdInterfaccia = std::min(rapporto(0.7 * FctmEC2(pref.Rck), pref.SafetyFactor),
                                               rapporto(0.7 * FctmEC2(gc.Rck), gc.SafetyFactor));
            calcolo.FcdInterfaccia = std::min(rapporto(0.83 * 0.85 * gc.Rck, gc.SafetyFactor),
                                              rapporto(0.83 * 0.85 * pref.Rck, pref.SafetyFactor));
            const double bi = di.WidthRatio * sezV.bw;
            Interfaccia(7) = (di.Cohesion * calcolo.FctdInterfaccia + di.Friction * di.NormalCompression) * bi;
            Interfaccia(8) = std::min(RiduzioneResistenzaCls * 0.5 * calcolo.FcdInterfaccia * bi,
                                      Interfaccia(6) * fyd * di.Friction + Interfaccia(7));
        }
        // 12: the railway rules, kept negated in the flag.
        for (int c = 1; c <= 3; ++c) Interfaccia(c) = 0;
        if (!p.SpecificaRFI) {
            const double nR = p.SituazioniAttive[8] ? Valore(QSforzoNormale, 6, 3).first : 0;
            const auto [vR, vRmin] = Valore(QTaglio, 6, 3);
            const auto [tR, tRmin] = Valore(QTorsione, 6, 3);
            const auto [v4, v4min] = Valore(QTaglio, 4, 3);
            const auto [t4, t4min] = Valore(QTorsione, 4, 3);
            const double N = Soll(9) + nR;
            const double V = std::max(std::abs(vR + v4 + Soll(11)), std::abs(vRmin + v4min + Soll(11)));
            const double Tt = std::max(std::abs(tRmin + t4min), std::abs(tR + t4));
            const double sigma = ideale.Ai != 0 ? N / ideale.Ai : 0;
            double tau = ideale.Ji * sezV.bw != 0 ? V * ideale.S / (ideale.Ji * sezV.bw) : 0;
            if (parete != 0) tau += Tt / parete;
            Interfaccia(1) = sigma;
            Interfaccia(2) = tau;
            Interfaccia(3) = (std::sqrt(sigma * sigma + 4 * tau * tau) + sigma) / 2;
        }
        // 13
        calcolo.MostraAvanzamento();
    }
};

}  // namespace

void VerificheFase2SezioneB(ProgrammaKOLV& programma, CalcoloKOLV& calcolo, int q) {
    PassoUltimo{{programma, calcolo, q}}.Esegui();
}

}  // namespace kolv
