#include "wolb/output/drawing/DisegniWOLB.h"

namespace wolb {

DisegniWOLB::DisegniWOLB(ProgrammaWOLB& programma, suite::GrafA& grafica)
    : Viste(programma, grafica), Simboli(Viste), Piastra(Simboli) {}

void DisegniWOLB::DisegnaVistaInput() {
    if (Dimensioni) {
        const suite::PointD d = Dimensioni();
        Simboli.LarghezzaDisegno = d.x;
        Simboli.AltezzaDisegno = d.y;
    }
    Viste.ImpostaVista(0);
    Simboli.DisegnaGrigliaRiferimento();
    Piastra.DisegnaPiastra(0);
    Simboli.DisegnaAssi();
}

void DisegniWOLB::Collega(ServiziWOLB& servizi) {
    servizi.DisegnaVista = [this](int vista, int, int) {
        if (vista == 0) DisegnaVistaInput();
    };
    servizi.CalcolaEstensione = [this](int vista, double& xmin, double& ymin, double& xmax, double& ymax) {
        Viste.CalcolaEstensione(vista, xmin, ymin, xmax, ymax);
    };
    servizi.ImpostaTolleranze = [this](double dx, double dy) { Viste.ImpostaTolleranze(dx, dy); };
    servizi.ImpostaVista = [this](int vista) { Viste.ImpostaVista(vista); };
    servizi.CostruisciLatiModello = [this] { CostruisciLatiModello(Viste.Programma(), Viste.Lati); };
}

}  // namespace wolb
