// The long-term and service stages of the continuous structure at every
// second-phase section: the prestress losses at t = inf and their effect on
// the indeterminate structure, the rare, frequent and quasi-permanent
// combinations on both branches, the steel stresses and the deflections; and
// after the sections the displacements and rotations at the supports.
#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "kolv/engine/KestroRett2.h"
#include "kolv/engine/PrimaFase.h"
#include "kolv/engine/SecondaFase.h"
#include "kolv/engine/ValoreInAscissa.h"
#include "kolv/engine/Verifiche.h"
#include "kolv/geometry/GeometriaTrave.h"

#include <algorithm>
#include <cmath>

namespace kolv {

namespace {

// Carries one section from the stage already in slot 0 of the result arrays to the state with the
// losses, and from there to each active service combination. Every step solves a stress-plane
// increment over the stage it starts from; TensioniStadioFase2 adds it to the stored planes and
// leaves fibre and steel values in the work record, which are then written to the results. The
// combinations all start from the loss state, not from one another, so that state must be complete
// first. Stage k occupies slot k - 1. The support movements are superposed separately from the
// node values of the final frame model.
std::size_t I(int i) { return static_cast<std::size_t>(i); }
std::string T(std::string_view letterale) { return suite::TestoNumerato(letterale); }

/// The stage of component k: 2 t = inf without variable loads, then the
/// service combinations of kind k (3 rare, 4 frequent, 5 quasi-permanent).
struct PassoServizio : SezioneFase2 {

    SezioneCorrente sez{};
    int b = 0, G = 0;
    // nc turns precast stresses into those of the cast part. The three ratios of 15 are only
    // starting values, replaced in Esegui before the first increment is solved.
    double nc = 1, ns = 15, np1 = 15, np2 = 15;
    // True lets the concrete of that part keep its tensile stresses; false cuts them to zero at
    // the fibres.
    bool reagiscePref = false, reagisceGetto = false;
    // Prestressing items split by steel: l1 is always solved with np1 and l2 with np2.
    ListaPrecompressione l1{}, l2{};
    // Shared with TensioniStadioFase2: Esegui sets the section data once, Stadio sets the
    // increments, and each call overwrites the fibre and item values, which must be read before
    // the next stage.
    LavoroStadioFase2 w{};

    double& Soll(int c) { return r.SollecitazioniFase2[I(c)][Q]; }
    R5& Tens(int c) { return r.TensioniFase2[I(c)][Q]; }

    // The message is not cleared here, so Incremento empties it before every solve.
    void Segnala(const std::string& coda) {
        if (!calcolo.MessaggioCalcolo.empty()) calcolo.Messaggio(calcolo.MessaggioCalcolo + " " + etichetta + " " + coda);
    }

    /// The loss ratio at t = inf of item k of beam b.
    double PerditaTrave(int trave, int k) const {
        // The sum is a fraction, not a percentage: terms of 0.05, 0.04 and 0.03 take a stress of
        // 1000 down to 880. Item k counts the strand groups first and the beam's own cables after
        // them.
        return r.RitiroCavi[I(trave)][I(k)][4] + r.RilassamentoCavi[I(trave)][I(k)][4] +
               r.CaduteCaviValori[I(trave)][I(k)];
    }
    double PerditaCavoB(int j) const { return r.RitiroCaviB[I(j)] + r.RilassamentoCaviB[I(j)] + r.CaduteCaviB[I(j)]; }

    /// The increment plane of the section under N and M over the locked-in
    /// planes of component k (branch 0 maximum, 1 minimum).
    PianoTensioni Incremento(double N, double M, int k, int ramo, const std::string& coda) {
        // Slot of the stage the increment starts from, so k here is not the stage being computed.
        const std::size_t e = I(k - 1);
        const int a = 1 + ramo;  // kappa of the precast plane; sigma0 two further on, the cast part four
        const GruppoAcciaio barre{sez.NBarreSezione, sez.ZBarraSezione, sez.AreaBarraSezione, ns};
        const GruppoAcciaio g1{l1.N, l1.Y, l1.A, np1};
        const GruppoAcciaio g2{l2.N, l2.Y, l2.A, np2};
        PianoTensioni inc;
        // Starting from an empty message means that any text found after the solve belongs to this
        // solve.
        calcolo.MessaggioCalcolo.clear();
        // Over a state that did not converge (its message already listed)
        // there is nothing to add to.
        for (int c : {a, a + 2, a + 4, a + 6})
            if (!Convergente(Tens(c)[e])) return {NonConvergente, NonConvergente};
        // The cast part's locked-in plane is kept in the precast beam's
        // units: the routine takes it in the cast part's own stress.
        KestroRett2InUnitaBase(calcolo.LengthFactor(), calcolo.ForceFactor(),
                    sez.NVerticiSezione, sez.FineContornoTrave, sez.YSezione, sez.ZSezione, barre, g1, g2,
                    AzzeraNTrascurabile(calcolo, N), AzzeraMTrascurabile(calcolo, -M), ns, nc, np1, np2, reagiscePref,
                    reagisceGetto, Tens(a)[e], Tens(a + 2)[e], nc * Tens(a + 4)[e], nc * Tens(a + 6)[e], inc.Kappa,
                    inc.Sigma0, calcolo.MessaggioCalcolo);
        // Any message from the solver counts as failure: its plane is discarded for the marker
        // before the message is listed.
        if (!calcolo.MessaggioCalcolo.empty()) inc = {NonConvergente, NonConvergente};
        Segnala(coda);
        return inc;
    }

    /// Stage k from stage j with the two increments: planes, fibres, bars,
    /// then the prestressing steels from `base` (the previous stress of each
    /// item as the stage counts it).
    template <class Base>
    void Stadio(int k, int j, const PianoTensioni& incMax, const PianoTensioni& incMin, Base base) {
        const std::size_t e = I(k - 1);
        w.IncMax = incMax;
        w.IncMin = incMin;
        // Must follow the two assignments above and precede the loops below, which read the fibre
        // and item values it fills.
        TensioniStadioFase2(p, r, w, k, j);
        // Pairs a result row with a fibre: row 9 takes the larger of the two branches at fibre 0
        // and row 10 the smaller, and so on in twos up to row 16. Fibres 0 and 1 are the precast
        // beam's, 2 and 3 the cast part's.
        const std::pair<int, int> fibre[] = {{9, 0}, {11, 1}, {13, 2}, {15, 3}};
        for (const auto& [c, f] : fibre) {
            Tens(c)[e] = MassimoRisultati(w.FibreMax[I(f)], w.FibreMin[I(f)]);
            Tens(c + 1)[e] = MinimoRisultati(w.FibreMax[I(f)], w.FibreMin[I(f)]);
        }
        auto& cavi = r.TensioniAcciaiFase2Cavi;
        auto& caviB = r.TensioniAcciaiFase2CaviB;
        // The branches are enveloped before the previous stress is added, each result on its own
        // base: bases 1000 and 990 with increments 40 and -10 give 1040 and 980.
        const auto poni = [&](R5& mx, R5& mn, int voce, double bMax, double bMin) {
            mx[e] = MassimoRisultati(w.VoceMax[I(voce)], w.VoceMin[I(voce)]) + bMax;
            mn[e] = MinimoRisultati(w.VoceMax[I(voce)], w.VoceMin[I(voce)]) + bMin;
        };
        if (b >= 1) {
            for (int g = 1; g <= G; ++g) {
                R5& mx = cavi[6][I(b)][I(g)][Q];
                R5& mn = cavi[7][I(b)][I(g)][Q];
                poni(mx, mn, g, base(mx, PerditaTrave(b, g)), base(mn, PerditaTrave(b, g)));
            }
        }
        for (int i = 1; i <= sez.NCaviSezione; ++i) {
            // A negative code is a cable of the current beam, a positive one a cable of the CaviB
            // list. The increment is found by position in the section, the result by cable number:
            // with G = 4, i = 1 and c = -3, entry 5 goes to item 7.
            const int c = sez.CodiceCavo[I(i)];
            if (c < 0 && b >= 1 && -c <= p.NCaviA[I(b)]) {
                R5& mx = cavi[6][I(b)][I(G - c)][Q];
                R5& mn = cavi[7][I(b)][I(G - c)][Q];
                poni(mx, mn, G + i, base(mx, PerditaTrave(b, G - c)), base(mn, PerditaTrave(b, G - c)));
            } else if (c > 0 && c <= p.NCaviB) {
                R5& mx = caviB[8][I(c)][Q];
                R5& mn = caviB[9][I(c)][Q];
                poni(mx, mn, G + i, base(mx, PerditaCavoB(c)), base(mn, PerditaCavoB(c)));
            }
        }
    }

    /// Every value of stage k at the section set to 0.
    void AzzeraStadio(int k) {
        // Slot 0 is never cleared, since Esegui passes only stages 2 to 5 and stage 1 is the input
        // of the whole chain.
        const std::size_t e = I(k - 1);
        for (int c = 1; c <= 16; ++c) Tens(c)[e] = 0;
        for (int i = 1; i <= 4; ++i)
            for (std::size_t g = 1; g < r.TensioniAcciaiFase2[I(i)].size(); ++g) r.TensioniAcciaiFase2[I(i)][g][Q][e] = 0;
        // Goes through every beam and item, not just those the section contains.
        for (int i : {6, 7})
            for (std::size_t t = 1; t < r.TensioniAcciaiFase2Cavi[I(i)].size(); ++t)
                for (std::size_t g = 1; g < r.TensioniAcciaiFase2Cavi[I(i)][t].size(); ++g)
                    r.TensioniAcciaiFase2Cavi[I(i)][t][g][Q][e] = 0;
        for (int i : {8, 9})
            for (std::size_t j = 1; j < r.TensioniAcciaiFase2CaviB[I(i)].size(); ++j)
                r.TensioniAcciaiFase2CaviB[I(i)][j][Q][e] = 0;
        // Rows 3 and 4 are left alone: they are indexed by support and not by section.
        for (int i = 1; i <= 2; ++i) r.SpostamentiFase2[I(i)][Q][e] = 0;
    }

    // The order matters: the forces with losses come before the choice of ratios, the work record
    // before the first Stadio, and slot 1 before the combinations that build on it.
    void Esegui() {
        // 1
        SezioneInAscissa(p, 6, x, sez, calcolo.LengthFactor());
        auto& TT = r.TaglioTorsioneFase2;
        // Parked in slot 2 for VerificheFase2SezioneB, which reads the torsion geometry from here.
        TT[30][Q][2] = sez.Ak, TT[32][Q][2] = sez.uk, TT[31][Q][2] = sez.teff;
        TT[19][Q][2] = sez.bw;
        if (sez.bw <= 0)
            calcolo.Messaggio(T("1584Spessore anima") + "=" + suite::FormatoGenerale(sez.bw, 15) + " " + etichetta +
                              " " + T("1588seconda fase"));
        // 2
        const bool getto = sez.GettoCorrente > 0;
        // With moduli of 33000 and 36000 the ratio is about 0.917; it is 1 when the section has
        // only one of the two concretes.
        nc = sez.TraveCorrente > 0 && getto && p.CalcestruzzoPref.E != 0 ? p.CalcestruzzoGetto.E / p.CalcestruzzoPref.E
                                                                          : 1;
        PrecompressionePerAcciaio(p, sez, true, l1, l2);
        // A reference into the results, so the reset also drops the count of an earlier run.
        int& nB = r.FlessioneSLUFase2_3[Q];
        nB = 0;
        for (int i = 1; i <= sez.NCaviSezione; ++i) {
            if (sez.CodiceCavo[I(i)] <= 0) continue;
            ++nB;
            if (I(nB) < r.FlessioneSLUFase2CaviB[2].size()) r.FlessioneSLUFase2CaviB[2][I(nB)][Q] = sez.ZCavo[I(i)];
        }
        // 3, 4
        EffettiSezione delta;
        const TdatiGOLP& t = programma.modelli.ModelloFase2;
        if (t.NAste >= 1) {
            const int j = AstaCheFinisceIn(t, x);
            // Distance along the member rather than along x: a horizontal offset of 3 with cosine
            // 0.6 gives 5.
            const double d = t.CosAsta[I(j)] != 0 ? (x - t.XNodo[I(j)]) / t.CosAsta[I(j)] : 0;
            // Load conditions from 3 on hold one prestressing item each. The counter advances even
            // when a condition yields no effects, which keeps items and conditions paired.
            int cond = 3;
            const auto perdita = [&](double rapporto) {
                EffettiSezione e;
                if (EffettiCondizione(t, j, d, cond++, e)) {
                    // A loss removes its share of the item's effect: an axial force of -2000 with
                    // a ratio of 0.1 adds +200.
                    delta.N -= e.N * rapporto;
                    delta.V -= e.V * rapporto;
                    delta.M -= e.M * rapporto;
                    delta.Spostamento -= e.Spostamento * rapporto;
                }
            };
            // The loops must follow the order of the model's conditions, beam items first and
            // CaviB after, and take in all beams because the structure is indeterminate.
            for (int trave = 1; trave <= p.NPref; ++trave)
                for (int k = 1; k <= NumeroCaviTrave(p, trave); ++k) perdita(PerditaTrave(trave, k));
            for (int c = 1; c <= p.NCaviB; ++c) perdita(PerditaCavoB(c));
        }
        // 5
        const double phi = p.CalcestruzzoPref.Creep;
        Soll(9) = Soll(5) + delta.N;
        Soll(10) = Soll(6) + delta.M;
        Soll(11) = Soll(7) + delta.V;
        // SviluppoViscosita is a percentage: a displacement of 10 with phi = 2 and 50 gains 10 by
        // creep, before RiduzioneViscosita.
        Soll(12) = Soll(8) + Soll(8) * phi * p.SviluppoViscosita[1] / 100 * RiduzioneViscosita + delta.Spostamento;
        // 6
        const RapportiSezione rapporti = RapportiSezioneFase2(p, calcolo, Soll(9), Soll(13));
        reagisceGetto = rapporti.ReagenteGetto, reagiscePref = rapporti.ReagentePref;
        ns = rapporti.ns, np1 = rapporti.np1, np2 = rapporti.np2;
        b = sez.TraveCorrente;
        // Must agree with w.Trave, because the cable entries of the work record start after the G
        // strand groups.
        G = b >= 1 ? p.NGruppiTrefoli[I(b)] : 0;
        w.Trave = b;
        w.Sezione = q;
        w.Getto = getto;
        w.ReagentePref = reagiscePref, w.ReagenteGetto = reagisceGetto;
        w.nc = nc, w.ns = ns, w.np1 = np1, w.np2 = np2;
        w.Sezione2 = &sez;
        // With no entry for this section the list is empty, and TensioniStadioFase2 then leaves
        // the strand increments at 0.
        w.SigmaFase1 = I(q) < calcolo.TensioniCaviFase2.size() ? calcolo.TensioniCaviFase2[Q] : std::vector<double>{};
        // 7. Items absent from the section keep no value of an earlier run.
        for (int k = 2; k <= 5; ++k) AzzeraStadio(k);
        const std::string inf = T("0933t=inf.");
        // The losses act on the final model's member axis.
        const TdatiGOLP& t2 = programma.modelli.ModelloFase2;
        const double yAsta = AsseAsta(t2, AstaCheFinisceIn(t2, x), x);
        // Moving the axial force from the member axis to the section's reference ordinate changes
        // the moment that goes with it.
        const double mDelta = MomentoSuAsse(delta.M, delta.N, yAsta, BaricentroGetti(sez, yAsta));
        const PianoTensioni inc = Incremento(delta.N, mDelta, 1, 0, inf);
        // The losses have a single value, so both branches get the same increment. A stage 1
        // stress of 1200 with a loss of 0.15 enters as 1020, to which the elastic increment is
        // added.
        Stadio(2, 1, inc, inc, [](const R5& v, double perdita) { return (1 - perdita) * v[0]; });
        auto& cavi = r.TensioniAcciaiFase2Cavi;
        auto& caviB = r.TensioniAcciaiFase2CaviB;
        const auto deformazione = [&](double s, int acciaio) {
            const double ep = ModuloAcciaioPrec(p, acciaio);
            return ep != 0 ? s / ep : 0.0;
        };
        if (b >= 1)
            for (int k = 1; k <= NumeroCaviTrave(p, b); ++k) {
                // VerificheFase2SezioneB takes these as the initial strains of its ultimate
                // search. Here the loss is applied to the stage 1 stress.
                r.FlessioneSLUFase2Cavi[7][I(b)][I(k)][Q] =
                    deformazione((1 - PerditaTrave(b, k)) * cavi[7][I(b)][I(k)][Q][0], VoceDellaTrave(p, b, k).Acciaio);
            }
        for (int j = 1; j <= p.NCaviB; ++j)
            r.FlessioneSLUFase2CaviB[8][I(j)][Q] = deformazione(caviB[9][I(j)][Q][1], p.CavoB[I(j)].Material);
        const double c = QuotaViscositaSecondaFase(calcolo);
        auto& f1 = r.SpostamentiFase2[1][Q];
        auto& f2 = r.SpostamentiFase2[2][Q];
        // Both branches start from the one permanent displacement in f1[0] and separate only with
        // the variable loads.
        f1[1] = f2[1] = (1 + phi * c * RiduzioneViscosita) * f1[0] + delta.Spostamento;
        // 8..10; a stage not active stays at 0.
        r.TensioniAcciaiFase2_5[Q] = 0;
        const std::string nomi[] = {"", "", "", "", T("0922SLE Frequenti"), T("0923SLE Quasi Permanenti")};
        for (int k = 3; k <= 5; ++k) {
            if (!p.SituazioniAttive[I(k)]) continue;
            bool trovato = false;
            double mMax = 0, mMin = 0, nMax = 0, nMin2 = 0;
            ValoreInAscissa(p, r, QMomento, 6, k, x, trovato, mMax, mMin);
            // Without situation 8 both axial forces stay 0 and the increments come from bending
            // alone.
            if (p.SituazioniAttive[8]) ValoreInAscissa(p, r, QSforzoNormale, 6, k, x, trovato, nMax, nMin2);
            const std::string coda = inf + (nomi[k].empty() ? "" : " " + nomi[k]);
            // The greatest moment goes with the greatest axial force on branch 0, the smallest
            // with the smallest on branch 1, each over its own stage 2 planes.
            const PianoTensioni incMax = Incremento(nMax, mMax, 2, 0, coda + " Mmax+Nmax");
            const PianoTensioni incMin = Incremento(nMin2, mMin, 2, 1, coda + " Mmin+Nmin");
            // The losses are already in slot 1, so the loss argument is ignored.
            Stadio(k, 2, incMax, incMin, [](const R5& v, double) { return v[1]; });
            double fMax = 0, fMin = 0;
            ValoreInAscissa(p, r, QFreccia, 6, k, x, trovato, fMax, fMin);
            f1[I(k - 1)] = f1[1] + fMax;
            f2[I(k - 1)] = f2[1] + fMin;
            if (k == 4 && !p.SpecificaRFI) {  // the railway option is kept negated
                ValoreInAscissa(p, r, QFreccia, 6, 41, x, trovato, fMax, fMin);
                // Kept apart because slot 3 already holds the frequent combination's own
                // displacement.
                r.TensioniAcciaiFase2_5[Q] = f1[1] + fMin;
            }
        }
        // 11
        calcolo.MostraAvanzamento();
    }
};

}  // namespace

// VerificheFase2SezioneB calls this with the same two forces, so both use the same ratios.
// Compression is negative: with a limit of -100, nPref = -500 and n = -50 the precast beam may
// react while the cast part may not, as it looks at n alone. Each also needs its option switched
// on.
RapportiSezione RapportiSezioneFase2(const ProgettoKOLV& p, const CalcoloKOLV& calcolo, double nPref, double n) {
    const double nMin = calcolo.NCompressioneMinima;
    RapportiSezione r;
    r.ReagenteGetto = n < nMin && p.ScelteStampa.Voci[19];
    r.ReagentePref = (nPref < nMin || n < nMin) && p.ScelteStampa.Voci[20];
    // One reacting part is enough to change all three ratios; otherwise the defaults of
    // RapportiSezione stand.
    if (r.ReagenteGetto || r.ReagentePref) r.ns = calcolo.Ns, r.np1 = calcolo.Np1, r.np2 = calcolo.Np2;
    return r;
}

// Must run before VerificheFase2SezioneB on the same section, which reads the forces with losses,
// the torsion geometry and the initial strains stored here.
void VerificheFase2SezioneA(ProgrammaKOLV& programma, CalcoloKOLV& calcolo, int q) {
    PassoServizio{{programma, calcolo, q}}.Esegui();
}

void SpostamentiAppoggiFase2(ProgrammaKOLV& programma, CalcoloKOLV& calcolo) {
    const ProgettoKOLV& p = programma.progetto;
    RisultatiVerifiche& r = calcolo.Verifiche;
    const TdatiGOLP& t = programma.modelli.ModelloFase2;
    const double phi = p.CalcestruzzoPref.Creep, phiG = p.CalcestruzzoGetto.Creep;
    const double c = QuotaViscositaSecondaFase(calcolo);
    // Splits the conditions: from 3 up to this one they belong to the beams' items, from here on
    // to the CaviB cables.
    const int primoB = PrimaCondizioneCaviB(p);
    for (int s = 1; s <= p.NAppoggi && I(s) < r.SpostamentiFase2[3].size(); ++s) {
        // A support on no node of the model gets no node values.
        const int i = NodoAppoggio(t, p.XAppoggio[I(s)]);
        // Returns 0 for a support without a node or a condition the model lacks, so the sums below
        // need no checks.
        const auto valore = [&](const std::vector<std::vector<double>>& v, int cond) {
            if (i < 1 || cond < 1 || cond > t.NCondizioni || I(cond) >= v.size() || I(i) >= v[I(cond)].size()) return 0.0;
            return v[I(cond)][I(i)];
        };
        const std::pair<R5*, const std::vector<std::vector<double>>*> quantita[] = {
            {&r.SpostamentiFase2[3][I(s)], &t.SpostXNodo}, {&r.SpostamentiFase2[4][I(s)], &t.RotNodo}};
        for (const auto& [a, v] : quantita) {
            R5& u = *a;
            u[0] = u[1] = 0;
            // Condition 1 and the beams' items creep with the precast concrete; condition 2 is
            // left out and enters only as an immediate movement.
            double caviB = 0, viscosi = valore(*v, 1);
            for (int j = 0; j < p.NCaviB; ++j) caviB += valore(*v, primoB + j);
            for (int cond = 3; cond < primoB; ++cond) viscosi += valore(*v, cond);
            u[2] = u[1] + valore(*v, 2) + caviB;
            // The two creep terms differ: the beams' part is scaled by the share c still to
            // develop in the second phase, the CaviB part takes the cast concrete's full
            // coefficient.
            u[3] = u[2] + phi * c * RiduzioneViscosita * viscosi + phiG * RiduzioneViscosita * caviB;
            u[4] = u[3];
        }
    }
}

}  // namespace kolv
