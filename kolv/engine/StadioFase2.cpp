// The update of a second-phase section from one stage to the next: both
// branches of the stress planes moved by the increments of the stage, and the
// fibre, bar and prestressing-steel values that follow.
#include "kolv/engine/SecondaFase.h"

#include <algorithm>

namespace kolv {

namespace {
// Adds the increments of a stage to the stored planes of the stage before, one branch at a time,
// and derives the section's stresses from them. Concrete fibres and bars follow from the total
// planes, whereas prestressing items get only the increment, because the caller adds their
// previous stress. Bars go straight to the results; fibres and items stay in the work record. Slot
// j must therefore be complete before the call.
std::size_t I(int i) { return static_cast<std::size_t>(i); }
}  // namespace

void TensioniStadioFase2(const ProgettoKOLV& p, RisultatiVerifiche& r, LavoroStadioFase2& w, int k, int j) {
    const std::size_t q = I(w.Sezione), ek = I(k - 1), ej = I(j - 1);
    auto& T = r.TensioniFase2;
    const SezioneCorrente& sez = *w.Sezione2;
    const int b = w.Trave;
    const int G = b >= 1 ? p.NGruppiTrefoli[I(b)] : 0;
    // Sized for strand groups and then cables, entry 0 unused; assigning also wipes the previous
    // stage's values.
    w.VoceMax.assign(I(G + sez.NCaviSezione) + 1, 0.0);
    w.VoceMin.assign(w.VoceMax.size(), 0.0);
    w.FibreMax.fill(0);
    w.FibreMin.fill(0);
    // Any code other than 1 takes the second ratio.
    const auto rapporto = [&](int acciaio) { return acciaio == 1 ? w.np1 : w.np2; };

    // 1..3
    if (b >= 1) {
        T[1][q][ek] = T[1][q][ej] + w.IncMax.Kappa;
        T[3][q][ek] = T[3][q][ej] + w.IncMax.Sigma0;
        T[2][q][ek] = T[2][q][ej] + w.IncMin.Kappa;
        T[4][q][ek] = T[4][q][ej] + w.IncMin.Sigma0;
        const PianoTensioni pMax{T[1][q][ek], T[3][q][ek]}, pMin{T[2][q][ek], T[4][q][ek]};
        // Without reacting concrete a tension of 1.5 becomes 0, while -6 stays. The stored plane
        // itself is not cut.
        const auto fibra = [&](double v) { return w.ReagentePref ? v : std::min(v, 0.0); };
        w.FibreMax[0] = fibra(pMax.In(sez.ZMaxSezione1));
        w.FibreMax[1] = fibra(pMax.In(sez.ZMinSezione1));
        w.FibreMin[0] = fibra(pMin.In(sez.ZMaxSezione1));
        w.FibreMin[1] = fibra(pMin.In(sez.ZMinSezione1));
        for (int g = 1; g <= G; ++g) {
            // A group with a negative locked-in stress, or none on record, keeps an increment of
            // 0.
            if (I(g) >= w.SigmaFase1.size() || w.SigmaFase1[I(g)] < 0) continue;
            const double n = rapporto(p.GruppoTrefoli[I(b)][I(g)].Material);
            const double y = r.FlessioneSLUFase2Cavi[1][I(b)][I(g)][q];
            w.VoceMax[I(g)] = n * w.IncMax.In(y);
            w.VoceMin[I(g)] = n * w.IncMin.In(y);
        }
    }
    // 4, 5
    if (w.Getto) {
        // The increment is the same as the beam's, since the parts deform together; only the
        // locked-in planes differ.
        T[5][q][ek] = T[5][q][ej] + w.IncMax.Kappa;
        T[7][q][ek] = T[7][q][ej] + w.IncMax.Sigma0;
        T[6][q][ek] = T[6][q][ej] + w.IncMin.Kappa;
        T[8][q][ek] = T[8][q][ej] + w.IncMin.Sigma0;
        const PianoTensioni pMax{T[5][q][ek], T[7][q][ek]}, pMin{T[6][q][ek], T[8][q][ek]};
        // These planes are in precast units, hence nc: with 0.9, a value of -10 gives -9.
        const auto fibra = [&](double v) { return w.ReagenteGetto ? w.nc * v : std::min(w.nc * v, 0.0); };
        w.FibreMax[2] = fibra(pMax.In(sez.ZMaxSezione2));
        w.FibreMax[3] = fibra(pMax.In(sez.ZMinSezione2));
        w.FibreMin[2] = fibra(pMin.In(sez.ZMaxSezione2));
        w.FibreMin[3] = fibra(pMin.In(sez.ZMinSezione2));
    }
    // 6
    for (int i = 1; i <= sez.NBarreSezione; ++i) {
        const int g = sez.RifBarraSezione[I(i)];
        const double y = sez.ZBarraSezione[I(i)];
        // Groups below 1 belong to the cast part and are stored under the opposite number; group 0
        // is dropped by the range check.
        const bool getto = g < 1;
        const int a = getto ? 5 : 1;
        auto& alto = r.TensioniAcciaiFase2[I(getto ? 3 : 1)];
        auto& basso = r.TensioniAcciaiFase2[I(getto ? 4 : 2)];
        const auto gruppo = I(getto ? -g : g);
        if (gruppo < 1 || gruppo >= alto.size()) continue;
        // Taken from the uncut plane, so a bar keeps its tension where the concrete shows 0. No nc
        // is needed for cast-part bars, because ns refers to the precast units of both planes.
        const double vMax = w.ns * (T[I(a)][q][ek] * y + T[I(a + 2)][q][ek]);
        const double vMin = w.ns * (T[I(a + 1)][q][ek] * y + T[I(a + 3)][q][ek]);
        alto[gruppo][q][ek] = MassimoRisultati(vMax, vMin);
        basso[gruppo][q][ek] = MinimoRisultati(vMax, vMin);
    }
    // 7
    for (int i = 1; i <= sez.NCaviSezione; ++i) {
        const int c = sez.CodiceCavo[I(i)];
        // A code matching no cable stays 0; its entry is computed, but Stadio applies the same
        // tests and never reads it.
        int acciaio = 0;
        if (c < 0 && b >= 1 && -c <= p.NCaviA[I(b)]) acciaio = p.CavoA[I(b)][I(-c)].Material;
        if (c > 0 && c <= p.NCaviB) acciaio = p.CavoB[I(c)].Material;
        const double n = rapporto(acciaio), y = sez.ZCavo[I(i)];
        w.VoceMax[I(G + i)] = n * w.IncMax.In(y);
        w.VoceMin[I(G + i)] = n * w.IncMin.In(y);
    }
}

}  // namespace kolv
