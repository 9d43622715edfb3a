/*
 * Joins the view state, the symbols and the slab drawing and offers them to the main window as
 * callbacks. Collega fills the service entries; a paint request for slot 0 then runs through
 * DisegnaVistaInput, while the drag and highlight methods draw inverting outlines for a label or a
 * load being moved.
 */
#include "wolb/output/drawing/DisegniWOLB.h"

#include <cmath>

namespace wolb {

// Members are built in the order of their declaration, Viste, Simboli, Piastra, and each of the
// last two takes the one before it, so the declarations must keep that order.
DisegniWOLB::DisegniWOLB(ProgrammaWOLB& programma, suite::GrafA& grafica)
    : Viste(programma, grafica), Simboli(Viste), Piastra(Simboli) {}

void DisegniWOLB::DisegnaVistaInput() {
    // Without a Dimensioni callback the sizes set earlier stay in force.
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

void DisegniWOLB::DisegnaTrascinamento(int tipo, int indice, double dx, double dy) {
    struct Genere {
        int tipo, famiglia, massimo;
    };
    static constexpr Genere generi[] = {{SelEtichetteZone, EtZone, MaxZone},
                                        {SelEtichetteDistribuiti, EtCarichiDistribuiti, MaxCarichiDistribuiti},
                                        {SelEtichetteConcentrati, EtCarichiConcentrati, MaxCarichiConcentrati},
                                        {SelEtichetteLineari, EtCarichiLineari, MaxCarichiLineari},
                                        {SelEtichetteCarichiZone, EtCarichiZone, MaxCarichiZone}};
    for (const Genere& g : generi)
        if (g.tipo == tipo && indice >= 1 && indice <= g.massimo)
            Simboli.DisegnaTrascinamento(Piastra.Sagome.Etichette[g.famiglia][indice], dx, dy);
}

void DisegniWOLB::EvidenziaCaricoDistribuito(int i, double dx, double dy) {
    const ProgettoPiastra& p = Viste.Programma().progetto;
    // Load numbers start at 1 and are bounded both by the table's limit and by the number of loads
    // in use.
    if (i < 1 || i > MaxCarichiDistribuiti || i > p.CarichiDistribuiti.Num) return;
    const CaricoDistribuito& c = p.CarichiDistribuiti.Voci[i];
    std::vector<double> x(c.NumVertici + 1), y(c.NumVertici + 1);
    for (int k = 1; k <= c.NumVertici; ++k) {
        x[k] = c.Vertici[k].X;
        y[k] = c.Vertici[k].Y;
    }
    // Exclusive-or with grey 63: silver on white, and gone when drawn again.
    constexpr suite::Colore grigio = suite::ColoreXor | 0xC0C0C0;
    // The height ignores the sign of the pressure: with base 10, scale 0.5 and pressure -20 the
    // top is at 20.
    const double base = Piastra.QuotaBaseCarichi;
    Simboli.DisegnaPrisma(c.NumVertici, x.data(), y.data(), base,
                          base + std::abs(c.Pressione) * Piastra.ScalaPressioniCarichi, 0, 0, 0, dx, dy, 0, grigio);
}

// The entries capture this object, so it must stay alive and in place as long as the window can
// call them.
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
