// What every integrating phase fetches of one element: its node count, shape
// type, rule points and node coordinates.
#pragma once

#include <algorithm>
#include <array>

#include "wolb/fem/ElementiVOMA.h"

namespace wolb {

struct GeometriaElemento {
    int Nodi = 0;
    int Tipo = 0;
    int Punti = 0;
    TabellaPunti Tabella;
    std::array<double, 9> X{}, Y{};

    GeometriaElemento(const DatiVOMA& d, int e) {
        Nodi = d.ElNumNodi[e];
        Tipo = TipoElemento(Nodi);
        Punti = std::min(NumPuntiIntegrazione(d.ElRegola[e]), 9);  // rule 16 is refused on input
        PuntiIntegrazione(d.ElRegola[e], Tabella);
        for (int k = 1; k <= Nodi; ++k) {
            X[k] = d.CoordX[d.ElNodi[e][k]];
            Y[k] = d.CoordY[d.ElNodi[e][k]];
        }
    }
    void Forma(int punto, FormaPunto& f) const {
        const auto& c = Tabella.Coord[punto];
        FunzioniForma(Tipo, c[0], c[1], c[2], f);
    }
};

}  // namespace wolb
