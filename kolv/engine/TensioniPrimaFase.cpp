// The first-phase stresses at a sample section: the prestress of every strand
// group and tendon of the beam followed through its losses, and the stresses
// of the precast concrete, of the bars and of the prestressing steel at t=0,
// after the tendons, at lifting, in transport, after the slab cast and at the
// end of the first phase. Each instant is solved afresh on the precast section
// alone, compression negative.
#include "foundation/Geometria.h"
#include "foundation/Initiera.h"
#include "foundation/Testi.h"
#include "kolv/engine/KestroRett2.h"
#include "kolv/engine/PrimaFase.h"
#include "kolv/engine/SecondaFase.h"
#include "kolv/engine/ValoreInAscissa.h"
#include "kolv/engine/Verifiche.h"

#include <algorithm>
#include <cmath>

namespace kolv {

namespace {

std::size_t I(int i) { return static_cast<std::size_t>(i); }

double Dividi(double a, double b) { return b != 0 ? a / b : 0; }

/// One section's run of the steps, with the beam, the section and the places
/// the results go.
struct PassoTensioni {
    ProgrammaKOLV& programma;
    CalcoloKOLV& calcolo;
    int b, s;
    LavoroSezioneFase1& w;
    const ProgettoKOLV& p = programma.progetto;
    RisultatiVerifiche& r = calcolo.Verifiche;
    const double x = r.XPuntiFase1[I(b)][I(s)];
    const int G = p.NGruppiTrefoli[I(b)];
    const int nt = NumeroCaviTrave(p, b);

    R4& Tcp(int k) { return calcolo.TensioniCaviPunti[I(b)][I(k)][I(s)]; }
    double& Soll(int c) { return r.SollecitazioniFase1[I(c)][I(b)][I(s)]; }
    R6& Tens(int c) { return r.TensioniFase1[I(c)][I(b)][I(s)]; }
    R6& Acciaio(int c, int k) { return r.TensioniAcciaiFase1[I(c)][I(b)][I(k)][I(s)]; }
    double V(int c, int k) const { return r.ValoriFase1Punti[I(c)][I(b)][I(k)][I(s)]; }
    double Rapporto(int k) const { return VoceDellaTrave(p, b, k).Acciaio == 1 ? w.Rp1 : w.Rp2; }
    double Clip(double v) const { return w.Trazione ? v : std::min(v, 0.0); }

    /// The external moment of the rare combination: the largest (caso 1) or
    /// the smallest (caso 2) at the instant.
    double Me(int istante, int caso) const {
        bool trovato = false;
        double vmax = 0, vmin = 0;
        ValoreInAscissa(p, r, QMomento, istante, 3, x, trovato, vmax, vmin);
        return caso == 1 ? vmax : vmin;
    }

    void ParametriTensione(double n) {
        if (n < calcolo.NCompressioneMinima) {
            r.TipoPuntiFase1[I(b)][I(s)] = 2;
            w.Trazione = p.ScelteStampa.Voci[20];
            w.Rs = calcolo.Ns, w.Rp1 = calcolo.Np1, w.Rp2 = calcolo.Np2;
        } else {
            r.TipoPuntiFase1[I(b)][I(s)] = 0;
            w.Trazione = false;
            w.Rs = w.Rp1 = w.Rp2 = 15;
        }
    }

    /// The stress plane of the instant under the axial force n, the prestress
    /// moment mp and the external moment me; a failure is listed and its plane
    /// kept. caso 1 and 2 name the two cases of lifting and transport.
    PianoTensioni Calcola(double n, double mp, double me, int istante, int caso = 0, bool segnala = true,
                          const std::string* nome = nullptr) {
        const SezioneCorrente& sez = w.Sezione;
        const GruppoAcciaio barre{sez.NBarreSezione, sez.ZBarraSezione, sez.AreaBarraSezione, w.Rs};
        const GruppoAcciaio p1{w.Lista1.N, w.Lista1.Y, w.Lista1.A, w.Rp1};
        const GruppoAcciaio p2{w.Lista2.N, w.Lista2.Y, w.Lista2.A, w.Rp2};
        PianoTensioni piano;
        // The prestress acts on the t=0 model's member axis; the section may
        // have its duct holes cut out.
        const TdatiGOLP& t0 = programma.modelli.ModelliFase1T0[I(b)];
        const double yAsta = AsseAsta(t0, AstaCheIniziaIn(t0, x), x);
        const double m = me + MomentoSuAsse(mp, n, yAsta, BaricentroGetti(sez, yAsta));
        calcolo.MessaggioCalcolo.clear();
        KestroRett2InUnitaBase(calcolo.LengthFactor(), calcolo.ForceFactor(),
                    sez.NVerticiSezione, sez.FineContornoTrave, sez.YSezione, sez.ZSezione, barre, p1, p2,
                    AzzeraNTrascurabile(calcolo, n), AzzeraMTrascurabile(calcolo, -m), w.Rs, 0, w.Rp1,
                    w.Rp2, w.Trazione, false, 0, 0, 0, 0, piano.Kappa, piano.Sigma0, calcolo.MessaggioCalcolo);
        // The last iterate of a search that failed is no result.
        if (!calcolo.MessaggioCalcolo.empty()) piano = {NonConvergente, NonConvergente};
        if (segnala && !calcolo.MessaggioCalcolo.empty())
            calcolo.Messaggio(calcolo.MessaggioCalcolo + " " + w.Etichetta + (istante == 0 ? " " : "  ") +
                              (nome != nullptr ? *nome : programma.stato.NomiIstanti[I(istante + 1)]) +
                              (caso == 1 ? " (max)" : caso == 2 ? " (min)" : ""));
        return piano;
    }

    void Piano(int e, const PianoTensioni& t) {
        Tens(1)[I(e)] = Tens(3)[I(e)] = t.Kappa;
        Tens(2)[I(e)] = Tens(4)[I(e)] = t.Sigma0;
    }

    /// Fibres and bars of one or two planes into element e: the larger value
    /// into the first array of each pair, the smaller into the second.
    void FibreEBarre(int e, const PianoTensioni& a, const PianoTensioni& c) {
        const SezioneCorrente& sez = w.Sezione;
        const double sa = Clip(a.In(sez.ZMaxSezione1)), sc = Clip(c.In(sez.ZMaxSezione1));
        const double ia = Clip(a.In(sez.ZMinSezione1)), ic = Clip(c.In(sez.ZMinSezione1));
        Tens(5)[I(e)] = MassimoRisultati(sa, sc), Tens(6)[I(e)] = MinimoRisultati(sa, sc);
        Tens(7)[I(e)] = MassimoRisultati(ia, ic), Tens(8)[I(e)] = MinimoRisultati(ia, ic);
        for (int j = 1; j <= sez.NBarreSezione; ++j) {
            const int g = sez.RifBarraSezione[I(j)];
            if (g < 1 || g >= static_cast<int>(r.TensioniAcciaiFase1[1][I(b)].size())) continue;
            const double y = sez.ZBarraSezione[I(j)];
            const double va = w.Rs * a.In(y), vc = w.Rs * c.In(y);
            Acciaio(1, g)[I(e)] = MassimoRisultati(va, vc);
            Acciaio(2, g)[I(e)] = MinimoRisultati(va, vc);
        }
    }
    void AcciaioVoce(int e, int k, double a, double c) {
        Acciaio(3, k)[I(e)] = MassimoRisultati(a, c);
        Acciaio(4, k)[I(e)] = MinimoRisultati(a, c);
    }
    /// The strand groups at a single-case instant e: the stress of the
    /// prestress component c (kept from below at 0) plus the increment of the
    /// concrete at the group, none where the group is not active. Returns the
    /// increments by group.
    std::vector<double> Trefoli(int e, const PianoTensioni& t, int c) {
        std::vector<double> delta(I(G) + 1, 0.0);
        for (int k = 1; k <= G; ++k) {
            delta[I(k)] = Tcp(k)[0] < 0 ? 0 : Rapporto(k) * t.In(w.YGruppo[I(k)]);
            const double v = std::max(Tcp(k)[I(c)], 0.0) + delta[I(k)];
            AcciaioVoce(e, k, v, v);
        }
        return delta;
    }
    /// Component e of every result of an instant that the beam does not go through.
    void Azzera(int e) {
        for (int c = 5; c <= 8; ++c) Tens(c)[I(e)] = 0;
        const SezioneCorrente& sez = w.Sezione;
        for (int j = 1; j <= sez.NBarreSezione; ++j) {
            const int g = sez.RifBarraSezione[I(j)];
            if (g < 1 || g >= static_cast<int>(r.TensioniAcciaiFase1[1][I(b)].size())) continue;
            Acciaio(1, g)[I(e)] = Acciaio(2, g)[I(e)] = 0;
        }
        for (int k = 1; k <= nt; ++k) AcciaioVoce(e, k, 0, 0);
    }
    /// The slot of each post-tensioned tendon item of the section (0 for the
    /// tendons of the second phase).
    int VoceTendine(int j) const {
        const int codice = w.Sezione.CodiceCavo[I(j)];
        const int t = -codice;
        return codice < 0 && t <= p.NCaviA[I(b)] ? G + t : 0;
    }

    /// Lifting (instant 2) or transport (instant 3): two planes, the strands
    /// and tendons starting from component c of their prestress. A beam that
    /// is not carried to its site has, at the transport instant, the one
    /// state in which it waits for the cast on its first-phase supports: the
    /// prestress after the losses up to the cast and the external moment of
    /// that instant (its self weight there). The reports print this instant
    /// as the one before the cast; left at 0 it showed a beam free of stress.
    void DueCasi(int istante, bool schema, double n, double mp, int c) {
        const int e = istante;
        if (!schema && istante != 3) {
            Azzera(e);
            return;
        }
        PianoTensioni a, d;
        if (schema) {
            a = Calcola(n, mp, Me(istante, 1), istante, 1);
            d = Calcola(n, mp, Me(istante, 2), istante, 2);
        } else {
            const std::string prima = suite::TestoNumerato("1263prima del getto in opera");
            a = d = Calcola(n, mp, Me(istante, 1), istante, 0, true, &prima);
        }
        FibreEBarre(e, a, d);
        for (int k = 1; k <= G; ++k) {
            if (Tcp(k)[0] < 0) {
                AcciaioVoce(e, k, 0, 0);
                continue;
            }
            const double base = std::max(Tcp(k)[I(c - 1)], 0.0), y = w.YGruppo[I(k)], n_k = Rapporto(k);
            AcciaioVoce(e, k, base + n_k * a.In(y), base + n_k * d.In(y));
        }
        for (int j = 1; j <= w.Sezione.NCaviSezione; ++j) {
            const int k = VoceTendine(j);
            if (k == 0) continue;
            const double y = w.Sezione.ZCavo[I(j)], n_k = Rapporto(k);
            // At lifting the tendon's stress is kept from below at 0; in
            // transport it is taken as it stands.
            const double base = istante == 2 ? std::max(Tcp(k)[1], 0.0) : Tcp(k)[2];
            AcciaioVoce(e, k, base + n_k * a.In(y), base + n_k * d.In(y));
        }
    }

    void Esegui() {
        const SezioneCorrente sezione0 = w.Sezione;
        const auto& ritiro = r.RitiroCavi[I(b)];
        const auto& rilassamento = r.RilassamentoCavi[I(b)];
        w.YGruppo.assign(I(G) + 1, 0.0);
        w.Delta1.assign(I(nt) + 1, 0.0);
        w.Delta4.assign(I(nt) + 1, 0.0);
        w.Gamma2.assign(I(nt) + 1, 0.0);

        // 1, 2: the prestressing lists and the ordinate of each strand group.
        PrecompressionePerAcciaio(p, sezione0, true, w.Lista1, w.Lista2);
        std::vector<double> area(I(G) + 1, 0.0), momento(I(G) + 1, 0.0);
        for (int j = 1; j <= sezione0.NLivelliTrefoliSezione; ++j) {
            const int g = sezione0.GruppoLivelloTrefoli[I(j)];
            if (g < 1 || g > G) continue;
            area[I(g)] += sezione0.AreaLivelloTrefoli[I(j)];
            momento[I(g)] += sezione0.AreaLivelloTrefoli[I(j)] * sezione0.ZLivelloTrefoli[I(j)];
        }
        for (int k = 1; k <= G; ++k) {
            w.YGruppo[I(k)] = area[I(k)] != 0 ? momento[I(k)] / area[I(k)] : 0;
            r.ValoriFase1Punti[5][I(b)][I(k)][I(s)] = w.YGruppo[I(k)];
        }

        // 3: the strands before cutting, and where each group is active.
        for (int c = 1; c <= 3; ++c) Soll(c) = 0;
        const ZoneTrasferimentoTrave& zt = calcolo.ZoneTrasferimento[I(b)];
        for (int k = 1; k <= G; ++k) {
            const double f1 = 1 - ritiro[I(k)][1] - rilassamento[I(k)][1];
            Soll(1) += f1 * V(1, k), Soll(2) += f1 * V(2, k), Soll(3) += f1 * V(4, k);
            double da = 1e30, a = -1e30;
            for (int z = 1; z <= zt.N; ++z) {
                if (zt.Gruppo[I(z)] != k) continue;
                da = std::min(da, p.XInizioPref[I(b)] + zt.X[I(z)]);
                a = std::max(a, p.XInizioPref[I(b)] + zt.X[I(z)]);
            }
            const double sigma0 = VoceDellaTrave(p, b, k).Sigma0;
            if (x >= da && x <= a) {
                Tcp(k)[0] = sigma0;
                Tcp(k)[1] = sigma0 * f1;
            } else {
                Tcp(k)[0] = -1;
            }
        }

        // 4, 5: t=0 after the strand cutting.
        ParametriTensione(Soll(1));
        const PianoTensioni t0 = Calcola(Soll(1), Soll(2), Me(0, 1), 0);
        Piano(0, t0);
        FibreEBarre(0, t0, t0);
        Trefoli(0, t0, 1);
        for (int k = 1; k <= G; ++k) {
            r.FlessioneSLUFase1_13[I(b)][I(k)][I(s)][1] = Dividi(std::max(Tcp(k)[1], 0.0), VoceDellaTrave(p, b, k).Ep);
        }

        // 6: t=0 after the tendons of the precast beam.
        Soll(4) = Soll(1), Soll(5) = Soll(2), Soll(6) = Soll(3);
        for (int k = G + 1; k <= nt; ++k) Soll(4) += V(1, k), Soll(5) += V(2, k), Soll(6) += V(4, k);
        ParametriTensione(Soll(4));
        const PianoTensioni t1 = Calcola(Soll(4), Soll(5), Me(1, 1), 1);
        FibreEBarre(1, t1, t1);
        const auto delta1 = Trefoli(1, t1, 1);
        std::copy(delta1.begin(), delta1.end(), w.Delta1.begin());
        const Point3& o = p.OrigineAssiPref[I(b)];
        const auto& risultati = calcolo.Risultati.CaviA;
        for (int t = 1; t <= p.NCaviA[I(b)]; ++t) {
            const int k = G + t;
            const TracciatoCavo& path = p.CavoA[I(b)][I(t)].Path;
            if (path.N < 1) continue;
            int q = 1;
            while (q < path.N && path.Points[I(q)].X + o.X < x) ++q;
            if (q > 1) {
                const std::vector<double> vuoto;
                const auto& tensione = I(b) < risultati.size() && I(t) < risultati[I(b)].size()
                                           ? risultati[I(b)][I(t)].Tensione
                                           : vuoto;
                const auto valore = [&](int i) { return I(i) < tensione.size() ? tensione[I(i)] : 0.0; };
                const double v = suite::Interpola(valore(q - 1), valore(q), path.Points[I(q - 1)].X + o.X,
                                                  path.Points[I(q)].X + o.X, x);
                AcciaioVoce(1, k, v, v);
                Tcp(k)[1] = v;
            }
            // The path's ordinates are local: the stress plane's are global.
            w.Delta1[I(k)] = Rapporto(k) * t1.In(path.Points[I(q)].Z + o.Z);
            r.FlessioneSLUFase1_13[I(b)][I(k)][I(s)][1] = Dividi(Tcp(k)[1], VoceDellaTrave(p, b, k).Ep);
        }
        Piano(1, t1);

        // 7: the section with the tendons in place. The ordinate of each
        // tendon of the beam where its path crosses the section (0 where it
        // does not) is kept beside the strand groups' for the ultimate
        // bending check.
        SezioneTraveInAscissa(p, 2, b, x, w.Sezione, calcolo.LengthFactor());
        for (int k = G + 1; k <= nt; ++k) r.ValoriFase1Punti[5][I(b)][I(k)][I(s)] = 0;
        for (int j = 1; j <= w.Sezione.NCaviSezione; ++j)
            if (const int k = VoceTendine(j); k != 0) r.ValoriFase1Punti[5][I(b)][I(k)][I(s)] = w.Sezione.ZCavo[I(j)];

        // 8: lifting.
        DueCasi(2, p.SchemaSollevamento.Check[I(b)], Soll(4), Soll(5), 2);

        // 9: losses up to the slab cast.
        const double phi = p.CalcestruzzoPref.Creep;
        const double quotaTaglioGetto = p.SviluppoViscosita[0] / 100;
        for (int c = 7; c <= 9; ++c) Soll(c) = 0;
        const auto f2 = [&](int k) {
            return 1 - ritiro[I(k)][1] - rilassamento[I(k)][1] - ritiro[I(k)][2] - rilassamento[I(k)][2] -
                   w.Gamma2[I(k)];
        };
        for (int k = 1; k <= G; ++k) {
            const VoceTrave v = VoceDellaTrave(p, b, k);
            w.Gamma2[I(k)] = v.Sigma0 > 0 ? -phi * quotaTaglioGetto * w.Delta1[I(k)] / v.Sigma0 : 0;
            r.CaduteCaviPunti[I(b)][I(k)][I(s)][2] = w.Gamma2[I(k)];
            Soll(7) += f2(k) * V(1, k), Soll(8) += f2(k) * V(2, k), Soll(9) += f2(k) * V(4, k);
            Tcp(k)[2] = Tcp(k)[0] < 0 ? 0 : v.Sigma0 * f2(k);
            r.FlessioneSLUFase1_13[I(b)][I(k)][I(s)][2] = Dividi(Tcp(k)[2], v.Ep);
        }
        const SezioneCorrente& sez = w.Sezione;
        for (int j = 1; j <= sez.NCaviSezione; ++j) {
            const int k = VoceTendine(j);
            if (k == 0) continue;
            const VoceTrave v = VoceDellaTrave(p, b, k);
            w.Gamma2[I(k)] = v.Sigma0 != 0 ? -phi * quotaTaglioGetto * w.Delta1[I(k)] / v.Sigma0 : 0;
            r.CaduteCaviPunti[I(b)][I(k)][I(s)][2] = w.Gamma2[I(k)];
            Soll(7) += f2(k) * V(1, k), Soll(8) += f2(k) * V(2, k), Soll(9) += f2(k) * V(4, k);
            Tcp(k)[2] = Tcp(k)[1] * f2(k);
            r.FlessioneSLUFase1_13[I(b)][I(k)][I(s)][2] = Dividi(Tcp(k)[2], v.Ep);
        }

        // 10: transport, or the wait for the cast without it.
        DueCasi(3, p.SchemaTrasporto.Check[I(b)], Soll(7), Soll(8), 3);

        // 11: after the slab cast.
        const PianoTensioni t4 = Calcola(Soll(7), Soll(8), Me(4, 1), 4);
        FibreEBarre(4, t4, t4);
        const auto delta4 = Trefoli(4, t4, 2);
        std::copy(delta4.begin(), delta4.end(), w.Delta4.begin());
        for (int j = 1; j <= sez.NCaviSezione; ++j) {
            const int k = VoceTendine(j);
            if (k == 0) continue;
            w.Delta4[I(k)] = Rapporto(k) * t4.In(sez.ZCavo[I(j)]);
            const double v = std::max(VoceDellaTrave(p, b, k).Sigma0, 0.0) + w.Delta4[I(k)];
            AcciaioVoce(4, k, v, v);
        }
        Piano(4, t4);

        // 12: losses up to 28 days after the cast.
        for (int c = 10; c <= 12; ++c) Soll(c) = 0;
        const auto f3 = [&](int k, double gamma3) {
            return f2(k) - ritiro[I(k)][3] - rilassamento[I(k)][3] - gamma3;
        };
        const auto gamma3 = [&](int k, double sigma0) {
            const double g = sigma0 > 0 ? -phi * calcolo.C28 * w.Delta4[I(k)] / sigma0 : 0;
            r.CaduteCaviPunti[I(b)][I(k)][I(s)][3] = g;
            return g;
        };
        for (int k = 1; k <= G; ++k) {
            const VoceTrave v = VoceDellaTrave(p, b, k);
            const double f = f3(k, gamma3(k, v.Sigma0));
            Soll(10) += f * V(1, k), Soll(11) += f * V(2, k), Soll(12) += f * V(4, k);
            Tcp(k)[3] = Tcp(k)[0] < 0 ? 0 : v.Sigma0 * f;
        }
        for (int j = 1; j <= sez.NCaviSezione; ++j) {
            const int k = VoceTendine(j);
            if (k == 0) continue;
            const VoceTrave v = VoceDellaTrave(p, b, k);
            const double f = f3(k, gamma3(k, v.Sigma0));
            Soll(10) += f * V(1, k), Soll(11) += f * V(2, k), Soll(12) += f * V(4, k);
            Tcp(k)[3] = v.Sigma0 * f;
        }

        // 13: the end of the first phase, stored (and a failure listed) by the next step.
        const PianoTensioni t5 = Calcola(Soll(10), Soll(11), Me(4, 1), 4, 0, false);
        w.Kappa5 = t5.Kappa, w.Sigma05 = t5.Sigma0;
    }

    /// The stresses at the end of the first phase, into element 5 of the records.
    void FineFase() {
        constexpr int e = 5;
        if (!calcolo.MessaggioCalcolo.empty()) {
            const auto& nomi = programma.stato.NomiIstanti;
            calcolo.Messaggio(calcolo.MessaggioCalcolo + " " + w.Etichetta + "  " +
                              suite::TestoNumerato("1586calcolo effetto cadute di tensione") + " " + nomi[5] +
                              " - " + nomi[6]);
        }
        const PianoTensioni t{w.Kappa5, w.Sigma05};
        Piano(e, t);
        FibreEBarre(e, t, t);
        const auto delta = Trefoli(e, t, 3);
        for (int k = 1; k <= G; ++k) r.FlessioneSLUFase2_4[I(b)][I(k)][I(s)] = delta[I(k)];
        const SezioneCorrente& sez = w.Sezione;
        for (int j = 1; j <= sez.NCaviSezione; ++j) {
            const int k = VoceTendine(j);
            if (k == 0) continue;
            const double v = Tcp(k)[3] + Rapporto(k) * t.In(sez.ZCavo[I(j)]);
            AcciaioVoce(e, k, v, v);
        }
    }
};

}  // namespace

void DimensionaTensioniCavi(const ProgettoKOLV& p, CalcoloKOLV& calcolo) {
    const RisultatiVerifiche& r = calcolo.Verifiche;
    auto& t = calcolo.TensioniCaviPunti;
    t.assign(I(std::max(p.NPref, 0)) + 1, {});
    for (int b = 1; b <= p.NPref; ++b) {
        const int nt = NumeroCaviTrave(p, b);
        t[I(b)].assign(I(nt) + 1, {});
        for (int k = 1; k <= nt; ++k) t[I(b)][I(k)].assign(I(r.NPuntiFase1[I(b)]) + 1, R4{});
    }
}

void TensioniFase1Sezione(ProgrammaKOLV& programma, CalcoloKOLV& calcolo, int i, int p, LavoroSezioneFase1& w) {
    PassoTensioni{programma, calcolo, i, p, w}.Esegui();
}

void CaduteFase1Sezione(ProgrammaKOLV& programma, CalcoloKOLV& calcolo, int i, int p, LavoroSezioneFase1& w) {
    PassoTensioni{programma, calcolo, i, p, w}.FineFase();
}

}  // namespace kolv
