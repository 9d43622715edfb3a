/*
 * Chooses and runs the painters for a view slot, and ties the drawing objects to the window. The
 * free DisegnaVista decides from the project's flags alone and calls through PittoriVista, while
 * DisegniWOLB fills those entries with lambdas onto its own members. A window request goes through
 * the entries set by Collega to the member DisegnaVista, which prepares the view and then calls
 * the dispatcher. The lambdas capture this object's address, so it must stay in place and outlive
 * their use.
 */
#include "wolb/input/DisegniWOLB.h"

#include <cmath>

namespace wolb {

// Painters run from back to front, so what is called later lies over what came before. A slot
// outside 0 to NumViste - 1 returns before it is used as an index into the option and selection
// tables.
void DisegnaVista(ProgettoPiastra& p, const PittoriVista& pittori, int vista, int grandezza, int modo) {
    if (vista < 0 || vista >= NumViste) return;
    const bool soloBordi = p.OpzioniVistaModello[8][vista];
    if (vista == 0) {
        // With slab input the slab comes first and the model is an optional layer over it.
        // Otherwise the model comes first and the slab is the optional layer.
        if (p.ParametriCreazione.InputDaPiastra) {
            pittori.Piastra(0);
            // A model that no longer belongs to the slab (the slab changed
            // since it was generated) is not drawn over it.
            if (p.OpzioniVistaInput[2] && p.ModelloGenerato) pittori.Modello(0, soloBordi);
            pittori.Griglia();
        } else {
            pittori.Modello(0, soloBordi);
            if (p.OpzioniVistaInput[1]) pittori.Piastra(0);
            pittori.Assi();
        }
        return;
    }
    pittori.Modello(vista, soloBordi);
    const std::vector<bool>& elementi = p.SelezioneElementi[vista];
    // Slots 4 and 5 leave before the switch, so modo has no effect on them: 4 adds the reactions
    // to the model, 5 shows the model alone.
    if (vista == 4) {
        pittori.Reazioni(grandezza);
        return;
    }
    if (vista == 5) return;
    switch (modo) {
    case 0: pittori.Diagramma3D(vista, grandezza); break;
    case 1: pittori.VettoriVerticali(vista, grandezza, elementi); break;
    case 2: pittori.Isolinee(vista, grandezza, elementi); break;
    case 3:
        // Horizontal vectors are drawn in slot 2 only; mode 3 in another slot leaves just the
        // model.
        if (vista == 2) pittori.VettoriOrizzontali(grandezza, p.SelezioneElementi[2]);
        break;
    default: break;
    }
}

// Members are built in the order the class declares them, not in the order of this list. Isolinee
// is declared before Risultati, which receives it here, so moving the declarations can hand over
// an object not yet built.
DisegniWOLB::DisegniWOLB(ProgrammaWOLB& programma, suite::GrafA& grafica, const RisultatiVOMA& risultati,
                         const EstremiRisultati& estremi)
    : Viste(programma, grafica), Simboli(Viste), Piastra(Simboli), Modello(Simboli, risultati),
      Risultati(Simboli, Modello, risultati, estremi, Isolinee) {
    Pittori.Piastra = [this](int vista) { Piastra.DisegnaPiastra(vista); };
    Pittori.Modello = [this](int vista, bool soloBordi) { Modello.DisegnaModello(vista, soloBordi); };
    Pittori.Griglia = [this] { Simboli.DisegnaGrigliaRiferimento(); };
    Pittori.Assi = [this] { Simboli.DisegnaAssi(); };
    Pittori.Diagramma3D = [this](int vista, int grandezza) { Risultati.DisegnaDiagramma3D(vista, grandezza); };
    Pittori.VettoriVerticali = [this](int vista, int grandezza, const std::vector<bool>& elementi) {
        Risultati.DisegnaVettoriVerticali(vista, grandezza, elementi);
    };
    Pittori.VettoriOrizzontali = [this](int grandezza, const std::vector<bool>& elementi) {
        Risultati.DisegnaVettoriOrizzontali(grandezza, elementi);
    };
    Pittori.Isolinee = [this](int vista, int grandezza, const std::vector<bool>& elementi) {
        Risultati.DisegnaIsolinee(vista, grandezza, elementi);
    };
    Pittori.Reazioni = [this](int grandezza) { Risultati.DisegnaReazioni(grandezza); };
}

void DisegniWOLB::ImpostaDimensioni() {
    // Without a size source the last placement sizes stay in force.
    if (!Dimensioni) return;
    const suite::PointD d = Dimensioni();
    Simboli.LarghezzaDisegno = d.x;
    Simboli.AltezzaDisegno = d.y;
}

void DisegniWOLB::DisegnaVista(int vista, int grandezza, int modo) {
    if (vista == 0) ImpostaDimensioni();
    Viste.ImpostaVista(vista);
    // The wolb:: prefix is needed, because the plain name would find this member function instead
    // of the dispatcher.
    wolb::DisegnaVista(Viste.Programma().progetto, Pittori, vista, grandezza, modo);
}

void DisegniWOLB::DisegnaTrascinamento(int tipo, int indice, double dx, double dy) {
    struct Genere {
        int tipo, famiglia, massimo;
    };
    // Each row ties a selection kind to its label family and highest index. Kind 72 with index 3
    // outlines Etichette[EtCarichiDistribuiti][3]; index 0 is refused because the lists count from
    // 1.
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
    if (i < 1 || i > MaxCarichiDistribuiti || i > p.CarichiDistribuiti.Num) return;
    const CaricoDistribuito& c = p.CarichiDistribuiti.Voci[i];
    // One element more than the vertices, because they are numbered from 1 and element 0 stays
    // unused.
    std::vector<double> x(c.NumVertici + 1), y(c.NumVertici + 1);
    for (int k = 1; k <= c.NumVertici; ++k) {
        x[k] = c.Vertici[k].X;
        y[k] = c.Vertici[k].Y;
    }
    // Exclusive-or with grey 63: silver on white, and gone when drawn again.
    constexpr suite::Colore grigio = suite::ColoreXor | 0xC0C0C0;
    // The prism stands on the base level the slab drawing uses for loads, and its height ignores
    // the sign of the pressure: -20 at a scale of 0.1 rises 2 above the base.
    const double base = Piastra.QuotaBaseCarichi;
    Simboli.DisegnaPrisma(c.NumVertici, x.data(), y.data(), base,
                          base + std::abs(c.Pressione) * Piastra.ScalaPressioniCarichi, 0, 0, 0, dx, dy, 0, grigio);
}

void DisegniWOLB::Collega(ServiziDisegni& servizi) {
    servizi.DisegnaVista = [this](int vista, int grandezza, int modo) { DisegnaVista(vista, grandezza, modo); };
    servizi.CalcolaEstensione = [this](int vista, double& xmin, double& ymin, double& xmax, double& ymax) {
        Viste.CalcolaEstensione(vista, xmin, ymin, xmax, ymax);
    };
    servizi.ImpostaTolleranze = [this](double dx, double dy) { Viste.ImpostaTolleranze(dx, dy); };
    servizi.ImpostaVista = [this](int vista) { Viste.ImpostaVista(vista); };
    servizi.CostruisciLatiModello = [this] { CostruisciLatiModello(Viste.Programma(), Viste.Lati); };
}

}  // namespace wolb
