#include "kolv/input/InputKOLVBarra.h"

#include <algorithm>
#include <vector>

#include "foundation/GeneralProc.h"
#include "foundation/Numeri.h"

namespace kolv {
void AggiornaBarraStato(BarraStatoKOLV& barra, int larghezzaBarra, bool primoMenuAbilitato,
                        bool aggiornamentoVisibile, const std::array<std::string, 6>& nomiUnita,
                        int unitaNonUsate, const std::string& nomeFileProgetto,
                        const std::function<int(const std::string&)>& larghezzaTesto) {
    int w = 0;
    for (int k = 0; k < 6; ++k) {
        barra.Testi[k + 1] = "[" + nomiUnita[k] + "]";
        if (!(unitaNonUsate & (1 << k))) w = std::max(w, larghezzaTesto(barra.Testi[k + 1]));
    }
    for (int k = 0; k < 6; ++k) {
        const bool usata = !(unitaNonUsate & (1 << k));
        barra.Larghezze[k + 1] = usata ? w + 15 : 0;
        barra.Rilievo[k + 1] = usata && primoMenuAbilitato;
    }
    barra.Larghezze[7] = aggiornamentoVisibile ? 24 : 0;
    barra.Rilievo[7] = true;
    int resto = larghezzaBarra;
    for (int k = 1; k < PannelliBarraStato; ++k) resto -= barra.Larghezze[k];
    barra.Larghezze[0] = std::max(resto, 0);
    barra.FileCompagno = nomeFileProgetto.empty() ? std::string() : nomeFileProgetto + ".KQV";
    const std::string& nome = barra.FileCompagno;
    barra.Testi[0] = nome.empty() ? nome : AccorciaPercorso(nome, barra.Larghezze[0], larghezzaTesto);
    barra.Suggerimento = barra.Testi[0];
}

int PannelloInPosizione(const BarraStatoKOLV& barra, int x) {
    int fine = 0;
    for (int k = 0; k <= 7; ++k) {
        fine += barra.Larghezze[k];
        if (x < fine) return k;
    }
    return x < fine + 28 ? 8 : -1;
}

PannelliViste DisponiPannelli(int& percentualeTrasversale, int& percentualeLongitudinale, bool mostraTrasversale,
                              bool mostraLongitudinale, bool mostraSchema, int larghezzaCliente,
                              int larghezzaUtile, int altezzaColonna, int altezzaUtile) {
    percentualeTrasversale = std::min(percentualeTrasversale, 100);
    percentualeLongitudinale = std::min(percentualeLongitudinale, 100);
    PannelliViste v;
    if (!mostraLongitudinale && !mostraSchema) {
        v.Splitter1Visibile = false;
        v.LarghezzaPaintBox2 = larghezzaCliente;
        v.ColonnaSinistra = false;
        return v;
    }
    if (mostraTrasversale) {
        v.LarghezzaPaintBox2 =
            std::max<int>(1, static_cast<int>(suite::Arrotonda(larghezzaUtile * percentualeTrasversale / 100.0)));
        v.Splitter1Visibile = true;
    } else {
        v.Splitter1Visibile = false;
        v.LarghezzaPaintBox2 = 0;
    }
    if (!mostraSchema) {
        v.Splitter2Visibile = false;
        v.AltezzaPaintBox1 = altezzaColonna;
    } else if (mostraLongitudinale) {
        v.AltezzaPaintBox1 =
            std::max<int>(1, static_cast<int>(suite::Arrotonda(altezzaUtile * percentualeLongitudinale / 100.0)));
        v.Splitter2Visibile = true;
    } else {
        v.Splitter2Visibile = false;
        v.AltezzaPaintBox1 = 0;
    }
    return v;
}

int PercentualeDaSplitter(int dimensione, int dimensioneUtile) {
    if (dimensioneUtile <= 0) return 0;
    return static_cast<int>(suite::Arrotonda(static_cast<double>(dimensione) / dimensioneUtile * 100));
}

int AltezzaPannelloMessaggi(int messaggi, int altezzaRiga) {
    if (messaggi <= 0) return 0;
    if (messaggi >= 5) return 56;
    return messaggi * altezzaRiga + 4;
}

bool VistaCommutabile(int voce, bool mostraTrasversale, bool mostraLongitudinale, bool mostraSchema) {
    const bool viste[3] = {mostraTrasversale, mostraLongitudinale, mostraSchema};
    for (int k = 0; k < 3; ++k)
        if (k != voce && viste[k]) return true;
    return false;
}

}  // namespace kolv
