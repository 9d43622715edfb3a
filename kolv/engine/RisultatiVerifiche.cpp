/*
 * Sizes the result tables of the precast-beam checks from the project's counts and turns single
 * results into text. The sizing runs in stages that depend on each other: DimensionaPuntiCampione
 * makes room for the section counts, which must be filled in before DimensionaCadute and
 * DimensionaFase1 read them, and NPuntiFase2 must be set before DimensionaFase2. Growth goes
 * through vector resize, so a later run with the same sizes still finds the earlier values until
 * they are overwritten.
 */
#include "kolv/engine/RisultatiVerifiche.h"

#include "foundation/Numeri.h"
#include "foundation/Testi.h"

#include <algorithm>

namespace kolv {

std::string NotaNonConvergente() {
    return std::string(SegnoNonConvergente) + " = " + suite::TestoNumerato("1571Il problema non converge");
}

// A NaN result gives the bare mark, which is not padded to `cifre`, so a caller that aligns
// columns must pad it.
std::string TestoRisultato(double v, int cifre, int decimali) {
    return Convergente(v) ? suite::FormatoFisso(v, cifre, decimali) : std::string(SegnoNonConvergente);
}

namespace {

// The extra entry makes index n valid: 3 gives 4 entries, 0 gives 1. A negative count is treated
// as 0, since converting it to size_t would ask for a huge array.
std::size_t Voci(int n) { return static_cast<std::size_t>(std::max(n, 0)) + 1; }

/// [0..righe](1..righe)[0..colonne]: entry 0 gets no inner array.
template <class T>
void DimensionaPerVoce(Lista2<T>& a, int righe, int colonne) {
    a.resize(Voci(righe));
    // With righe = 2 and colonne = 5, a gets 3 entries, and a[1] and a[2] get 6 elements each.
    for (std::size_t i = 1; i < a.size(); ++i) a[i].resize(Voci(colonne));
}

}  // namespace

int NumeroCaviTrave(const ProgettoKOLV& progetto, int b) { return progetto.NGruppiTrefoli[b] + progetto.NCaviA[b]; }

void DimensionaPuntiCampione(const ProgettoKOLV& progetto, RisultatiVerifiche& r) {
    r.NPuntiFase1.resize(Voci(progetto.NPref));
    r.XPuntiFase1.resize(Voci(progetto.NPref));
    // Count and list are reset together, so the count never refers to abscissae that are gone.
    r.NPuntiAggiuntiviFase2 = 0;
    r.XPuntiAggiuntiviFase2.clear();
}

void DimensionaCadute(const ProgettoKOLV& progetto, RisultatiVerifiche& r) {
    const int n = progetto.NPref;
    r.RitiroCavi.resize(Voci(n));
    r.RilassamentoCavi.resize(Voci(n));
    r.CaduteCaviPunti.resize(Voci(n));
    r.CaduteCaviValori.resize(Voci(n));
    for (int b = 1; b <= n; ++b) {
        const int nt = NumeroCaviTrave(progetto, b);
        r.RitiroCavi[b].resize(Voci(nt));
        r.RilassamentoCavi[b].resize(Voci(nt));
        r.CaduteCaviValori[b].resize(Voci(nt));
        DimensionaPerVoce(r.CaduteCaviPunti[b], nt, r.NPuntiFase1[b]);
        // Resizing leaves surviving elements as they were, so this component needs an explicit
        // reset; the other three keep their old values.
        for (auto& cavo : r.CaduteCaviPunti[b])
            for (R4& e : cavo) e[1] = 0;
    }
    const auto nb = Voci(progetto.NCaviB);
    r.RitiroCaviB.resize(nb);
    r.RilassamentoCaviB.resize(nb);
    r.CaduteCaviB.resize(nb);
}

void DimensionaFase1(const ProgettoKOLV& progetto, RisultatiVerifiche& r) {
    const int n = progetto.NPref;
    const auto travi = Voci(n);
    // Outer arrays first, then the inner ones of each beam.
    r.TipoPuntiFase1.resize(travi);
    for (int i = 1; i <= 5; ++i) r.ValoriFase1Punti[i].resize(travi);
    for (int i = 1; i <= 10; ++i) r.TensioniFase1[i].resize(travi);
    for (int i = 1; i <= 4; ++i) r.TensioniAcciaiFase1[i].resize(travi);
    r.SpostamentiFase1_1.resize(travi);
    // These hold one record per beam, not per section, so the beam loop below does not size them
    // further.
    for (int i = 2; i <= 4; ++i) r.SpostamentiFase1[i].resize(travi);
    for (int i = 1; i <= 12; ++i) r.SollecitazioniFase1[i].resize(travi);
    for (int i = 1; i <= 12; ++i) r.FlessioneSLUFase1[i].resize(travi);
    r.FlessioneSLUFase1_13.resize(travi);
    for (int i = 1; i <= 15; ++i) r.TaglioSLUFase1[i].resize(travi);
    r.FlessioneSLUFase2_4.resize(travi);

    for (int b = 1; b <= n; ++b) {
        const int nt = NumeroCaviTrave(progetto, b);
        const int np = r.NPuntiFase1[b];
        const auto punti = Voci(np);
        r.TipoPuntiFase1[b].resize(punti);
        for (int i = 1; i <= 5; ++i) DimensionaPerVoce(r.ValoriFase1Punti[i][b], nt, np);
        for (int i = 1; i <= 10; ++i) r.TensioniFase1[i][b].resize(punti);
        // One row more than the beam's bar groups, for the support bars: 4 groups give rows 1..5.
        for (int i = 1; i <= 2; ++i) DimensionaPerVoce(r.TensioniAcciaiFase1[i][b], progetto.NBarreLongPref[b] + 1, np);
        for (int i = 3; i <= 4; ++i) DimensionaPerVoce(r.TensioniAcciaiFase1[i][b], nt, np);
        r.SpostamentiFase1_1[b].resize(punti);
        for (int i = 1; i <= 12; ++i) r.SollecitazioniFase1[i][b].resize(punti);
        for (int i = 1; i <= 12; ++i) r.FlessioneSLUFase1[i][b].resize(punti);
        DimensionaPerVoce(r.FlessioneSLUFase1_13[b], nt, np);
        for (int i = 1; i <= 15; ++i) r.TaglioSLUFase1[i][b].resize(punti);
        DimensionaPerVoce(r.FlessioneSLUFase2_4[b], nt, np);
    }
}

void DimensionaFase2(const ProgettoKOLV& progetto, RisultatiVerifiche& r) {
    const auto punti = Voci(r.NPuntiFase2);
    // The plain count, because DimensionaPerVoce adds the unused entry itself.
    const int nq = r.NPuntiFase2;
    r.TipoPuntiFase2.resize(punti);
    r.PrefPuntiFase2.resize(punti);
    for (int i = 1; i <= 16; ++i) r.TensioniFase2[i].resize(punti);
    for (int i = 1; i <= 2; ++i) r.SpostamentiFase2[i].resize(punti);
    for (int i = 3; i <= 4; ++i) r.SpostamentiFase2[i].resize(Voci(progetto.NAppoggi));

    int barre = 0;  // the greatest bar-group count of the beams, plus the support bars
    // These tables have no beam index, so they must fit the beam with most groups: beams with 3
    // and 5 groups give 6 rows.
    for (int b = 1; b <= progetto.NPref; ++b) barre = std::max(barre, progetto.NBarreLongPref[b] + 1);
    for (int i = 1; i <= 2; ++i) DimensionaPerVoce(r.TensioniAcciaiFase2[i], barre, nq);
    for (int i = 3; i <= 4; ++i) DimensionaPerVoce(r.TensioniAcciaiFase2[i], progetto.NBarreLongGetto, nq);
    r.TensioniAcciaiFase2_5.resize(punti);

    const auto travi = Voci(progetto.NPref);
    // Only the listed entries of these groups are sized; the others stay empty and must not be
    // indexed.
    for (int i : {6, 7}) r.TensioniAcciaiFase2Cavi[i].resize(travi);
    for (int i : {1, 5, 7}) r.FlessioneSLUFase2Cavi[i].resize(travi);
    for (int b = 1; b <= progetto.NPref; ++b) {
        const int nt = NumeroCaviTrave(progetto, b);
        // Each beam's tendons get a slot for every second-phase section, whichever beam the
        // section belongs to, so q indexes these tables directly.
        for (int i : {6, 7}) DimensionaPerVoce(r.TensioniAcciaiFase2Cavi[i][b], nt, nq);
        for (int i : {1, 5, 7}) DimensionaPerVoce(r.FlessioneSLUFase2Cavi[i][b], nt, nq);
    }
    for (int i : {8, 9}) DimensionaPerVoce(r.TensioniAcciaiFase2CaviB[i], progetto.NCaviB, nq);
    for (int i : {2, 6, 8}) DimensionaPerVoce(r.FlessioneSLUFase2CaviB[i], progetto.NCaviB, nq);
    r.FlessioneSLUFase2_3.resize(punti);
    for (int i = 1; i <= 21; ++i) r.SollecitazioniFase2[i].resize(punti);
    for (int i = 1; i <= 36; ++i) r.TaglioTorsioneFase2[i].resize(punti);
    r.TaglioTorsioneFase2_37.resize(punti);
    for (int i = 1; i <= 8; ++i) r.InterfacciaGettiRis[i].resize(punti);
}

}  // namespace kolv
