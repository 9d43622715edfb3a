/*
 * Computes the window's layout as plain numbers that the caller applies. The status bar widths set
 * by the first function are what the hit test later adds up, while the data panels are stacked
 * from the options of the check.
 */
#include "dorvan/input/LayoutDORVAN.h"

#include <algorithm>

#include "foundation/GeneralProc.h"
#include "foundation/WheelZoom.h"

namespace dorvan {

void AggiornaBarraStato(BarraStatoDORVAN& barra, int larghezzaBarra, bool aggiornamentoOfferto,
                        const std::array<std::string, 6>& nomiUnita, int unitaNonUsate,
                        const std::string& nomeFileProgetto,
                        const std::function<int(const std::string&)>& larghezzaTesto) {
    int w = 0;
    for (int k = 0; k < 6; ++k) {
        barra.Testi[k + 1] = "[" + nomiUnita[k] + "]";
        // The used unit panels share one width, so the widest text is needed before widths are
        // set.
        if (!(unitaNonUsate & (1 << k))) w = std::max(w, larghezzaTesto(barra.Testi[k + 1]));
    }
    for (int k = 0; k < 6; ++k) barra.Larghezze[k + 1] = unitaNonUsate & (1 << k) ? 0 : w + 15;
    barra.Larghezze[7] = aggiornamentoOfferto ? 24 : 0;
    // With a 600 pixel bar, widest text 40, one unused kind, no update and panel 8 at 55, this
    // leaves 600 - 5 * 55 - 55 = 270.
    int resto = larghezzaBarra;
    for (int k = 1; k < PannelliBarraStatoDORVAN; ++k) resto -= barra.Larghezze[k];
    barra.Larghezze[0] = std::max(resto, 0);
    barra.Testi[0] = nomeFileProgetto.empty()
                         ? std::string()
                         : suite::AccorciaPercorso(nomeFileProgetto, barra.Larghezze[0], larghezzaTesto);
    barra.Suggerimento = nomeFileProgetto;
}

int PannelloInPosizione(const BarraStatoDORVAN& barra, int x) {
    int fine = 0;
    for (int k = 0; k < PannelliBarraStatoDORVAN - 1; ++k) {
        fine += barra.Larghezze[k];
        // A right edge belongs to its panel, so zero-width panels after the first are skipped:
        // with widths 270, 55, 0, 55, x = 325 gives 1 and 326 gives 3.
        if (x <= fine) return k;
    }
    return PannelliBarraStatoDORVAN - 1;
}

int DisponiPannelliDati(const DatiVerifica& v, const std::array<int, NumeroPannelliDati + 1>& altezze,
                        int larghezzaCliente, int posizioneScroll,
                        std::array<PosizionePannello, NumeroPannelliDatiDORVAN + 1>& pannelli) {
    const bool visibili[NumeroPannelliDatiDORVAN + 1] = {
        false, true, true, v.AbilitaSezione2, true, v.AbilitaArmatureB, v.AbilitaTaglio, v.AbilitaFessurazione,
        v.AbilitaSLU, v.AbilitaTensioniSLE, v.AbilitaFessurazione, v.AbilitaFessurazione || v.AbilitaTensioniSLE};
    int top = 4 - posizioneScroll;
    int fondo = top;
    for (int i = 1; i <= NumeroPannelliDatiDORVAN; ++i) {
        PosizionePannello& p = pannelli[static_cast<std::size_t>(i)];
        p.Visibile = visibili[i];
        p.Larghezza = std::max(larghezzaCliente, 380);
        p.Altezza = altezze[static_cast<std::size_t>(i)];
        // A hidden panel keeps its old Top and does not move the next one.
        if (!p.Visibile) continue;
        p.Top = top;
        fondo = top + p.Altezza;
        top = fondo + 4;
    }
    // Adding the scroll position back makes the range independent of it.
    return fondo + posizioneScroll;
}

void ZoomRotella(suite::WorldWindow& finestra, double px, double py, int delta) {
    suite::ZoomAbout(finestra.cx, finestra.cy, finestra.width, finestra.height, {px, py}, suite::WheelZoomFactor(delta));
}

}  // namespace dorvan
