/*
 * Converts the project to other units by multiplying its stored numbers in place by factors
 * derived from the suite settings. ConvertiUnitaDati handles the input data and hands the
 * finite-element model to ConvertiUnitaModelloVOMA; ApplicaUnita runs the whole change, including
 * materials, options and drawing windows, and then the caller's callbacks. The factors must be in
 * the settings beforehand. No record is kept that data are already converted, so a repeated call
 * scales them again.
 */
#include "wolb/core/UnitaPiastra.h"

#include <algorithm>

#include "foundation/Initiera.h"
#include "foundation/Unita.h"

namespace wolb {

namespace {

/// The factors of the dimensions the slab data use, from FattoriUnita.
struct Fattori {
    double L, F, T, A;
    double FL2, FL3, FL, FperL, FLA, InvT;

    // Derived factors follow the dimension of the quantity. With L = 100 and F = 1, a length of 2
    // becomes 200, a pressure of 10 becomes 10 / 10000 = 0.001 and a moment of 3 becomes 300.
    Fattori() {
        const auto& f = suite::Impostazioni().FattoriUnita;
        L = f[suite::Lunghezza];
        F = f[suite::Forza];
        T = f[suite::Temperatura];
        A = f[suite::Angolo];
        const double l2 = L * L;
        FL2 = F / l2;
        FL3 = F / (l2 * L);
        FperL = F / L;
        FL = F * L;
        // Moment per angle, for rotational springs: a larger number for the same angle means a
        // smaller stiffness number.
        FLA = F * L / A;
        InvT = 1.0 / T;
    }
};

void Scala(Punto2& p, double k) {
    p.X *= k;
    p.Y *= k;
}

void Scala(Etichetta& e, double k) {
    for (double& x : e.Posizione) x *= k;
}

template <class C>
void ScalaEtichette(C& famiglia, int n, double k) {
    // Entries count from 1; the size test stops the loop when the family holds fewer labels than
    // there are objects.
    for (int i = 1; i <= n && i < static_cast<int>(famiglia.size()); ++i) Scala(famiglia[i], k);
}

}  // namespace

void ConvertiUnitaDati(ProgettoPiastra& p) {
    const Fattori f;

    for (int i = 1; i <= p.NumZone; ++i) {
        TZONE& z = p.Zone[i];
        z.Spessore *= f.L;
        for (int k = 1; k <= z.NumVertici; ++k) Scala(z.Vertici[k], f.L);
    }
    for (int i = 1; i <= p.NumFori; ++i) {
        TFORI& h = p.Fori[i];
        for (int k = 1; k <= h.NumVertici; ++k) Scala(h.Vertici[k], f.L);
    }
    for (int i = 1; i <= p.NumPilastri; ++i) {
        TPILASTRI& c = p.ElencoPilastri[i];
        c.X *= f.L;
        c.Y *= f.L;
        c.LatoX *= f.L;
        c.LatoY *= f.L;
        c.Rotazione *= f.A;
        c.ModuloElastico *= f.FL2;
        c.AltezzaInferiore *= f.L;
    }
    for (int i = 1; i <= p.NumPareti; ++i) {
        TPARETI& w = p.Pareti[i];
        // Starts at 0, unlike zones and holes: a wall is an open line whose NumVertici segments
        // need one point more. Ribs below do the same.
        for (int k = 0; k <= w.NumVertici; ++k) {
            Scala(w.Vertici[k], f.L);
            w.Spessori[k] *= f.L;
        }
        w.ModuloElastico *= f.FL2;
        w.Altezza *= f.L;
    }
    for (int i = 1; i <= p.NumNervature; ++i) {
        TNERVATURE& r = p.ElencoNervature[i];
        for (int k = 0; k <= r.NumVertici; ++k) Scala(r.Vertici[k], f.L);
        r.Larghezza *= f.L;
        r.Altezza *= f.L;
    }

    // The factor shows what each index holds: 2 and 9 force per volume, 3 and 5 force per area, 10
    // a value per degree. The other entries are left unscaled, so a new dimensional entry needs
    // its own line here.
    auto& g = p.DatiGeneraliPiastra;
    g[2] *= f.FL3;
    g[9] *= f.FL3;
    g[3] *= f.FL2;
    g[5] *= f.FL2;
    g[10] *= f.InvT;

    for (int i = 1; i <= p.CarichiPilastri.Num; ++i) {
        auto& v = p.CarichiPilastri.Voci[i].Valori;
        v[0] *= f.F;
        v[1] *= f.FL;
        v[2] *= f.FL;
    }
    for (int i = 1; i <= p.CarichiZone.Num; ++i) p.CarichiZone.Voci[i].Pressione *= f.FL2;
    for (int i = 1; i <= p.CarichiPareti.Num; ++i) {
        CaricoParete& c = p.CarichiPareti.Voci[i];
        // The load does not store its segment count; it is read from the wall. An index outside
        // the array gives no segments, and the values stay as they are.
        const int segmenti = c.Parete >= 0 && c.Parete <= MaxPareti ? p.Pareti[c.Parete].NumVertici : 0;
        for (int k = 1; k <= segmenti; ++k) {
            auto& v = c.Valori[k];
            v[0] *= f.FperL;
            v[1] *= f.FperL;
            // A moment per unit length has the dimension of a force, F * L / L, hence the plain
            // force factor beside F / L for the first two values.
            v[2] *= f.F;
            v[3] *= f.F;
        }
    }
    for (int i = 1; i <= p.CarichiConcentrati.Num; ++i) {
        CaricoConcentrato& c = p.CarichiConcentrati.Voci[i];
        c.X *= f.L;
        c.Y *= f.L;
        c.Valori[0] *= f.F;
        c.Valori[1] *= f.FL;
        c.Valori[2] *= f.FL;
    }
    for (int i = 1; i <= p.CarichiDistribuiti.Num; ++i) {
        CaricoDistribuito& c = p.CarichiDistribuiti.Voci[i];
        c.Pressione *= f.FL2;
        for (int k = 1; k <= c.NumVertici; ++k) Scala(c.Vertici[k], f.L);
    }
    for (int i = 1; i <= p.CarichiLineari.Num; ++i) {
        CaricoLineare& c = p.CarichiLineari.Voci[i];
        c.Larghezza *= f.L;
        c.X1 *= f.L;
        c.Y1 *= f.L;
        c.X2 *= f.L;
        c.Y2 *= f.L;
        c.Valori[0] *= f.FperL;
        c.Valori[1] *= f.FperL;
        c.Valori[2] *= f.F;
        c.Valori[3] *= f.F;
    }
    for (int i = 1; i <= p.VociRiservate.Num; ++i) {
        p.VociRiservate.Voci[i].Reale1 *= f.T;
        p.VociRiservate.Voci[i].Reale2 *= f.L;
    }

    for (int s = 0; s < NumViste; ++s) {
        p.RotazioneXVista[s] *= f.A;
        p.RotazioneZVista[s] *= f.A;
    }
    // A scale is a result quantity per unit of drawing length.
    auto& sc = p.ScaleRisultati;
    // Dividing by the drawing length adds one L below: a quantity in F gives F / L (3 to 5), one
    // in F / L gives F / L2 (6), and one in F / L2 gives F / L3 (7).
    sc[2] *= f.A / f.L;
    sc[3] *= f.FperL;
    sc[4] *= f.FperL;
    sc[5] *= f.FperL;
    sc[6] *= f.FL2;
    sc[7] *= f.FL3;
    p.ParametriCreazione.SpaziaturaMinima *= f.L;
    for (int i = 1; i <= p.ProfiliParametri.Num; ++i) {
        auto& v = p.ProfiliParametri.Valori[i];
        v[0] *= f.L;
        v[1] *= f.L;
        v[2] *= f.A;
    }
    for (auto& vista : p.StatoSelezione.Viste)
        for (int e = 1; e <= 5; ++e) {
            vista[e].X *= f.L;
            vista[e].Y *= f.L;
        }

    ScalaEtichette(p.EtichetteZone, p.NumZone, f.L);
    ScalaEtichette(p.EtichettePilastri, p.NumPilastri, f.L);
    ScalaEtichette(p.EtichettePareti, p.NumPareti, f.L);
    ScalaEtichette(p.EtichetteNervature, p.NumNervature, f.L);
    ScalaEtichette(p.EtichetteCarichiZone, p.CarichiZone.Num, f.L);
    ScalaEtichette(p.EtichetteCarichiPilastri, p.CarichiPilastri.Num, f.L);
    ScalaEtichette(p.EtichetteCarichiPareti, p.CarichiPareti.Num, f.L);
    ScalaEtichette(p.EtichetteCarichiConcentrati, p.CarichiConcentrati.Num, f.L);
    ScalaEtichette(p.EtichetteCarichiDistribuiti, p.CarichiDistribuiti.Num, f.L);
    ScalaEtichette(p.EtichetteCarichiLineari, p.CarichiLineari.Num, f.L);

    ConvertiUnitaModelloVOMA(p);

    // The model's label positions are scaled here and not in ConvertiUnitaModelloVOMA, which
    // leaves labels alone.
    const std::array<int, 7> contiVOMA = ContiEtichetteVOMA(p);
    for (int k = 0; k < 7; ++k) ScalaEtichette(p.EtichetteVOMA[k], contiVOMA[k], f.L);

    for (int i = 1; i <= p.ElencoRifCasi.Num; ++i)
        for (double& x : p.ElencoRifCasi.Voci[i].Reali) x *= f.L;
    // No count is consulted: every entry from 1 to the maximum is scaled, used or not.
    for (auto& a : p.TabelleElementiStrutturali)
        for (auto& b : a)
            for (auto& c : b)
                for (int e = 1; e <= MaxElementiStrutturali; ++e)
                    for (double& x : c[e].Reali) x *= f.L;
}

// Works on the model alone, with factors read afresh. ConvertiUnitaDati already calls it, so
// calling both for one change of units would scale the model twice.
void ConvertiUnitaModelloVOMA(ProgettoPiastra& p) {
    const Fattori f;
    p.TerrenoModello.Costanti[0] *= f.FL3;
    p.TerrenoModello.Costanti[1] *= f.FL2;

    // An empty array gives -1 and the loop does not run. The size of NodoX stands for NodoY and
    // VincoliNodi too, which must be at least as long.
    const int nodi = std::min<int>(p.NumNodi, static_cast<int>(p.NodoX.size()) - 1);
    for (int i = 1; i <= nodi; ++i) {
        p.NodoX[i] *= f.L;
        p.NodoY[i] *= f.L;
        auto& m = p.VincoliNodi[i].Molle;
        m[0] *= f.FperL;
        m[1] *= f.FLA;
        m[2] *= f.FLA;
    }
    for (int i = 1; i <= p.NumGruppiProprieta; ++i) {
        auto& g = p.GruppiProprieta[i];
        g[0] *= f.FL2;
        g[3] *= f.L;
        g[4] *= f.FL3;
        g[5] *= f.InvT;
        // F * L is the dimension of a modulus times a thickness cubed, (F / L2) * L3, and F / L
        // that of a modulus times a thickness. Entries 1 and 2 take no factor.
        for (int k = 6; k <= 9; ++k) g[k] *= f.FL;
        g[10] *= f.FperL;
        g[11] *= f.FperL;
    }
    // The smaller of the stored count and the last valid index, so a count larger than its array
    // cannot lead past the end.
    auto conta = [&](int tipo, const auto& v) {
        return std::min<int>(p.NumeriCarichiVOMA[tipo], static_cast<int>(v.size()) - 1);
    };
    for (int i = 1; i <= conta(CarSpostImposti, p.SpostImposti); ++i) {
        SpostImposto& s = p.SpostImposti[i];
        // Component 0 is a displacement and scales as a length; the others are rotations and scale
        // as angles.
        s.Valore *= s.Componente == 0 ? f.L : f.A;
    }
    for (int i = 1; i <= conta(CarNodali, p.CarichiNodali); ++i) {
        auto& v = p.CarichiNodali[i].Valori;
        v[0] *= f.F;
        v[1] *= f.FL;
        v[2] *= f.FL;
    }
    for (int i = 1; i <= conta(CarLinea, p.CarichiLinea); ++i) {
        auto& v = p.CarichiLinea[i].Valori;
        v[0] *= f.FperL;
        v[1] *= f.FperL;
        v[2] *= f.F;
        v[3] *= f.F;
    }
    for (int i = 1; i <= conta(CarSuperficie, p.CarichiSuperficie); ++i) p.CarichiSuperficie[i].Pressione *= f.FL2;
    for (int i = 1; i <= conta(CarVariabili, p.CarichiVariabili); ++i)
        for (double& x : p.CarichiVariabili[i].Valori) x *= f.FL2;
    // A factor without an offset is right only because this is a temperature difference, not a
    // temperature.
    for (int i = 1; i <= conta(CarTermici, p.CarichiTermici); ++i) p.CarichiTermici[i].DeltaT *= f.T;
}

// Resets nothing: windows, zoom histories and tolerances are multiplied by the length factor, so
// each view keeps framing the same part of the drawing after the coordinates have been scaled.
void AzzeraFinestreGrafiche(StatoDisegnoWOLB& d) {
    const double l = suite::Impostazioni().FattoriUnita[suite::Lunghezza];
    auto scala = [l](FinestraGrafica& w) {
        for (double& x : w) x *= l;
    };
    scala(d.FinestraInput);
    for (auto& w : d.StoriaZoomInput) scala(w);
    for (double& x : d.TolleranzeGrafiche) x *= l;
    for (int s = 0; s < NumViste; ++s) {
        scala(d.FinestraVista[s]);
        for (auto& w : d.StoriaZoom[s]) scala(w);
    }
}

void ApplicaUnita(ProgrammaWOLB& programma, const std::function<void()>& aggiorna,
                  const std::function<void()>& eseguiAnalisi) {
    suite::ScalaCostantiMateriali();
    // Multiplies the stored values, as the drawing step below does, so this routine must run once
    // for each change of factors, with the data still in the units the factors start from.
    ConvertiUnitaDati(programma.progetto);
    ConvertiUnitaOpzioni(programma.opzioni);
    AzzeraFinestreGrafiche(programma.disegno);
    // Lowered whatever it was before, and ahead of the callbacks, so a callback that raises it
    // leaves it raised.
    programma.disegno.ModelloVOMAModificato = false;
    // Both callbacks are optional, and calling an empty std::function would throw. They come last
    // so that they see converted data, the refresh before the analysis.
    if (aggiorna) aggiorna();
    if (eseguiAnalisi) eseguiAnalisi();
}

}  // namespace wolb
