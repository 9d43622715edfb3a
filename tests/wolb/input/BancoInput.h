// A slab input drawing without a window, for the picking and mouse tests: the
// slab in input mode with two load conditions, both shown, and view slot 0
// (plan unless rotated) at half a pixel per unit.
#pragma once

#include <algorithm>

#include "wolb/input/SceltaInput.h"

namespace wolb::test {

struct BancoInput {
    ProgrammaWOLB programma;
    suite::GrafA grafica;
    VisteWOLB viste{programma, grafica};
    SimboliWOLB simboli{viste};
    DisegnoPiastra piastra{simboli};
    StatoModi modi;
    ProgettoPiastra& p = programma.progetto;

    explicit BancoInput(double rotX = 0, double rotZ = 0) {
        p.ParametriCreazione.InputDaPiastra = true;
        p.OpzioniVistaInput = {false, true, true, true, true, true, true};
        p.NumCondizioni = 2;
        for (auto& c : p.CondizioniVisibili) c.fill(true);
        grafica.ScalaX = 0.5;
        grafica.ScalaY = -0.5;
        grafica.ImpostaTrasformazione(500, 500, 400, 300);
        p.RotazioneXVista[0] = rotX;
        p.RotazioneZVista[0] = rotZ;
        programma.disegno.VistaImpostata = -1;
        viste.ImpostaVista(0);
    }
    /// A label outline stored as the painter stores it: the screen rectangle
    /// [x1, x2] x [y1, y2], vertices 0..3.
    void Contorno(int tipo, int indice, double x1, double y1, double x2, double y2) {
        Sagoma& s = const_cast<Sagoma&>(*LabelOutline(piastra.Sagome, tipo, indice));
        s.NumPunti = 4;
        s.X[0] = x1, s.Y[0] = y1;
        s.X[1] = x2, s.Y[1] = y1;
        s.X[2] = x2, s.Y[2] = y2;
        s.X[3] = x1, s.Y[3] = y2;
    }
    /// Generic distributed load i in `condizione`: a square of side `lato` from (x, y).
    void Distribuito(int i, int condizione, double pressione, double x, double y, double lato) {
        p.CarichiDistribuiti.Num = std::max(p.CarichiDistribuiti.Num, i);
        CaricoDistribuito& c = p.CarichiDistribuiti.Voci[i];
        c.Condizione = condizione;
        c.Pressione = pressione;
        c.NumVertici = 4;
        c.Vertici[1] = {x, y};
        c.Vertici[2] = {x, y + lato};
        c.Vertici[3] = {x + lato, y + lato};
        c.Vertici[4] = {x + lato, y};
    }
};

}  // namespace wolb::test
