// Label fields of the beam program's objects, by object kind.
#include "kolv/views/EtichetteKOLV.h"

#include <gtest/gtest.h>

#include <memory>

namespace kolv {
namespace {

TEST(EtichetteKOLV, EachKindReachesItsOwnLabel) {
    auto programma = std::make_unique<ProgrammaKOLV>();
    ProgettoKOLV& p = programma->progetto;
    p.OpzioniVistaOutput.EtichetteUtenteDiagramma.N = 2;
    // The view's section: beam 2, a slab bar at position 2, tendon B 4 at 1
    // and tendon 3 of beam 2 (coded -13) at 2.
    SezioneCorrente vista;
    vista.TraveCorrente = 2;
    vista.AggiungiBarra(0, 5, 1, 1);
    vista.AggiungiBarra(0, 65, 1, -7);
    vista.AggiungiCavo(4, 0, 100, 3, 1.5, 6);
    vista.AggiungiCavo(-13, 0, 20, 3, 1.5, 6);
    DecodificheOggetti dec;
    dec.DecodificaIndiceBarra = [](int codice, int& b, int& g) {
        b = codice / 100;
        g = codice % 100;
    };
    dec.DecodificaIndiceCavoA = [](int codice, int& b, int& k) {
        b = (-codice - 1) / 10 + 1;
        k = -codice - 10 * (b - 1);
    };
    struct Caso {
        int tipo, indice;
        bool* campo;
    };
    const Caso casi[] = {
        {11, 2, &p.OpzioniVistaOutput.EtichetteUtenteDiagramma.Etichette[2].Flags[3]},
        {700, 305, &p.EtichetteBarrePref[3][5].ContenutoEtichetta[3]},
        {702, 305, &p.EtichetteBarrePref[3][5].ContenutoEtichetta[3]},
        {701, 9, &p.EtichetteBarreGetto[9].ContenutoEtichetta[3]},
        {703, 2, &p.EtichetteBarreGetto[7].ContenutoEtichetta[3]},
        {704, 6, &p.EtichetteTrefoli[2][6].ContenutoEtichetta[3]},
        {705, 1, &p.EtichetteCaviB[4].ContenutoEtichetta[3]},
        {706, 2, &p.EtichetteCaviA[2][3].ContenutoEtichetta[3]},
    };
    for (const Caso& c : casi) {
        const OggettoSelezionato o{c.tipo, c.indice};
        EXPECT_TRUE(CampoEtichetta(*programma, vista, o, 3, dec)) << c.tipo;
        ImpostaCampoEtichetta(*programma, vista, o, 3, false, dec);
        EXPECT_FALSE(*c.campo) << c.tipo;
        EXPECT_FALSE(CampoEtichetta(*programma, vista, o, 3, dec)) << c.tipo;
        *c.campo = true;
    }
    // Other kinds, a precast bar at position 1 for 703, a user label beyond
    // the list: nothing read, nothing written.
    const auto prima = std::make_unique<ProgrammaKOLV>(*programma);
    for (const OggettoSelezionato& o : {OggettoSelezionato{12, 1}, OggettoSelezionato{703, 1},
                                        OggettoSelezionato{11, 3}, OggettoSelezionato{706, 1}}) {
        EXPECT_FALSE(CampoEtichetta(*programma, vista, o, 0, dec)) << o.Tipo;
        ImpostaCampoEtichetta(*programma, vista, o, 0, false, dec);
    }
    EXPECT_TRUE(programma->progetto == prima->progetto);
}

}  // namespace
}  // namespace kolv
