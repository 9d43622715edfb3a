// The first-phase models of a precast beam (at t=0, at lifting, at the slab
// cast) and the member and node steps the final model shares.
#include "kolv/engine/ModelliFaseInterni.h"

#include "foundation/Geometria.h"
#include "foundation/Testi.h"

#include <algorithm>
#include <cmath>

namespace kolv {

namespace modelli {

std::string T(std::string_view letterale) { return suite::TestoNumerato(letterale); }

// Nodes after `dopo` move up by one, copied from the last one down so that none is overwritten
// before it is read: with 4 nodes and dopo = 2, node 4 goes to 5, node 3 to 4, and the new node is
// 3. Member ends and loads are not renumbered, so insert before creating members that refer to
// later nodes. False, with the model unchanged, when the node table is full.
bool InserisciNodo(TdatiGOLP& t, int dopo, double x, double y) {
    if (t.NNodi >= MaxNodiTelaio) return false;
    for (int k = t.NNodi; k > dopo; --k) {
        t.XNodo[k + 1] = t.XNodo[k];
        t.YNodo[k + 1] = t.YNodo[k];
        t.VincoloXNodo[k + 1] = t.VincoloXNodo[k];
        t.VincoloYNodo[k + 1] = t.VincoloYNodo[k];
        t.VincoloRotNodo[k + 1] = t.VincoloRotNodo[k];
        t.MollaXNodo[k + 1] = t.MollaXNodo[k];
        t.MollaYNodo[k + 1] = t.MollaYNodo[k];
        t.MollaRotNodo[k + 1] = t.MollaRotNodo[k];
    }
    const int n = dopo + 1;
    ++t.NNodi;
    t.XNodo[n] = x;
    t.YNodo[n] = y;
    // Slot n still holds the restraints and springs of the node just moved up; without this reset
    // the new node would repeat that support.
    t.VincoloXNodo[n] = t.VincoloYNodo[n] = t.VincoloRotNodo[n] = 0;
    t.MollaXNodo[n] = t.MollaYNodo[n] = t.MollaRotNodo[n] = 0;
    return true;
}

// Appends a weightless link from node i to node i + 1. Element type 2 and the empty polygon tell
// it from the real members, which CompletaAstaSezione marks with type 1.
void AggiungiAstaFittizia(TdatiGOLP& t, int i, double area, double inerzia, double e) {
    const int m = ++t.NAste;
    t.NodoI[m] = i;
    t.NodoJ[m] = i + 1;
    t.ElementoAsta[m] = 2;
    t.NomeSezione[m].clear();
    t.NVerticiSezione[m] = 0;
    t.XVerticiSezione[m].clear();
    t.YVerticiSezione[m].clear();
    t.ModuloEAsta[m] = e;
    t.PesoSpecificoAsta[m] = 0;
    t.AreaAsta[m] = area;
    t.InerziaAsta[m] = inerzia;
}

CaratteristichePoligonali SezioneInPosizione(const ProgettoKOLV& p, const PosizioneAscissa& q, double f,
                                             VerticiSezione& v) {
    VerticiInAscissa(p, q, v);
    return ProprietaSezione(v, f);
}

std::string MessaggioTabellaPiena(const std::string& modello, const std::string& tabella, int limite) {
    return T("0000" + modello + ": n. " + tabella) + " > " + std::to_string(limite);
}

// The list is 1-based with slot 0 unused, hence n + 1 slots. The sort returns the reduced count in
// n, and the second resize cuts off the leftover tail.
void OrdinaUnici(std::vector<double>& a, int& n) {
    a.resize(static_cast<std::size_t>(n) + 1);
    suite::OrdinaRealiUnici(a, n);
    a.resize(static_cast<std::size_t>(n) + 1);
}

}  // namespace modelli

using namespace modelli;

std::string CalcoloKOLV::ErroreInterno(int codice) const {
    return T("0993Errore interno") + " " + std::to_string(codice);
}

void ColoriCondizioni(TdatiGOLP& t) {
    // Windows colour values (0x00BBGGRR): red, yellow, green, lime, blue,
    // fuchsia, aqua, silver, then the same eight again.
    static constexpr int colori[8] = {0x0000FF, 0x00FFFF, 0x008000, 0x00FF00,
                                      0xFF0000, 0xFF00FF, 0xFFFF00, 0xC0C0C0};
    for (int c = 1; c <= 16; ++c) t.ColoreCondizione[c] = colori[(c - 1) % 8];
}

CaratteristichePoligonali ProprietaSezione(const VerticiSezione& v, double pesoGetto) {
    return CaratteristichePoligono(v.Totale, v.FineTrave, pesoGetto, v.Y, v.Z);
}

void CompletaAstaSezione(TdatiGOLP& t, int i, const VerticiSezione& v, const CaratteristichePoligonali& c,
                         double moduloE, double pesoSpecifico) {
    // The data go to the last member, so the caller must raise NAste before the call.
    const int m = t.NAste;
    t.NodoI[m] = i;
    t.NodoJ[m] = i + 1;
    t.FormaSezione[m] = 11;
    t.NVerticiSezione[m] = v.Totale;
    // The + 1 copies the unused slot 0 too, which keeps the vertices at 1..Totale.
    t.XVerticiSezione[m].assign(v.Y.begin(), v.Y.begin() + v.Totale + 1);
    t.YVerticiSezione[m].assign(v.Z.begin(), v.Z.begin() + v.Totale + 1);
    t.AreaAsta[m] = c.A;
    t.InerziaAsta[m] = c.J;
    t.ModuloEAsta[m] = moduloE;
    t.PesoSpecificoAsta[m] = pesoSpecifico;
    t.AltezzaSezione[m] = c.H;
    t.LarghezzaSezione[m] = c.B;
    t.BaricentroYSezione[m] = c.xg;
    t.BaricentroZSezione[m] = c.yg;
    t.ElementoAsta[m] = 1;
}

// Collects the abscissae that need a node, sorts them, sets the restraints, then walks the
// stretches from left to right. Each stretch becomes one member running along the centroid of its
// section; where the centroid level jumps, a second node at the same abscissa and a stiff link
// take up the step.
void ModificaModello(const ProgrammaKOLV& programma, CalcoloKOLV& calcolo, int a, int modo,
                     const std::string& titolo, TdatiGOLP& t, const std::string& etichettaTrave) {
    const ProgettoKOLV& p = programma.progetto;
    ColoriCondizioni(t);
    t.Titolo = titolo;
    t.Sottotitolo = etichettaTrave;

    const int nt = std::clamp(p.NTrattiPref[a], 0, MaxTratti);
    const Point3& o = p.OrigineAssiPref[a];
    const double inizio = p.XInizioPref[a], lunghezza = p.LunghezzaPref[a];
    const double fineUltimo = p.XTrattoPref[a][nt].End + o.X;

    // Segment ends, mid-span and the five supports of the mode.
    std::vector<double> x(1, 0.0);
    for (int s = 1; s <= nt; ++s) {
        x.push_back(p.XTrattoPref[a][s].Start + o.X);
        x.push_back(p.XTrattoPref[a][s].End + o.X);
    }
    x.push_back(inizio + lunghezza / 2);
    std::array<double, 6> pp{};
    const auto& stoccaggio = p.LimitiFase1Pref[a];
    const auto& getto = p.SchemaFase1[a];
    switch (modo) {
    case 0:
        // Only pp[1] and pp[5] become supports; the other entries just ask for a node. A beam
        // starting at 10 with length 20 and storage distances of 0.5 rests at 10.5 and 29.5.
        pp[1] = inizio + stoccaggio[0];
        pp[2] = inizio + getto.Lengths[1];
        pp[3] = fineUltimo - getto.Lengths[6];
        pp[4] = pp[1];
        pp[5] = inizio + lunghezza - stoccaggio[1];
        break;
    case 1:
        pp[1] = inizio + p.SchemaSollevamento.LeftOverhang[a];
        // Entries left at zero would add a stray node at abscissa 0; repeating pp[1] adds a
        // duplicate that the sort removes.
        pp[2] = pp[3] = pp[4] = pp[1];
        pp[5] = inizio + lunghezza - p.SchemaSollevamento.RightOverhang[a];
        break;
    case 3:
        // In transport the beam rests on the front support, past the front
        // overhang, and on the rear one, short of the rear overhang.
        pp[1] = inizio + p.SchemaTrasporto.Lengths[a][1];
        pp[2] = pp[3] = pp[4] = pp[1];
        pp[5] = inizio + lunghezza - p.SchemaTrasporto.Lengths[a][4];
        break;
    default: pp = LivelliSezionePref(p, a); break;
    }
    for (int k = 1; k <= 5; ++k) x.push_back(pp[k]);
    int n = static_cast<int>(x.size()) - 1;
    OrdinaUnici(x, n);
    t.NNodi = n;
    for (int k = 1; k <= n; ++k) {
        t.XNodo[k] = x[k];
        t.YNodo[k] = 0;
        t.VincoloXNodo[k] = t.VincoloYNodo[k] = 0;
        t.MollaYNodo[k] = 0;
        // Exact comparison works because x holds the very values taken from pp. Both bearings hold
        // the beam vertically, only the first horizontally, so the beam can change length freely.
        if (x[k] == pp[1] || x[k] == pp[5]) t.VincoloYNodo[k] = 1;
        if (x[k] == pp[1]) t.VincoloXNodo[k] = 1;
    }
    if (modo == 4) {
        auto primo = [&](double xp) {
            for (int k = 1; k <= n; ++k)
                if (t.XNodo[k] == xp) return k;
            return 0;
        };
        // The props are not filled in index order: one prop uses pp[2], two use pp[2] and pp[4],
        // and only the third adds pp[3]. Each keeps its own spring index.
        if (getto.Props >= 1)
            if (const int k = primo(pp[2])) t.MollaYNodo[k] = getto.Springs[1];
        if (getto.Props >= 2)
            if (const int k = primo(pp[4])) t.MollaYNodo[k] = getto.Springs[3];
        if (getto.Props >= 3)
            if (const int k = primo(pp[3])) t.MollaYNodo[k] = getto.Springs[2];
    }

    // Reference section: the first segment's polygon.
    const double e = p.CalcestruzzoPref.E, gamma = p.CalcestruzzoPref.UnitWeight;
    VerticiSezione v;
    PosizioneAscissa rif;
    rif.b = a;
    rif.s1 = rif.s2 = 1;
    const CaratteristichePoligonali cr = SezioneInPosizione(p, rif, 1, v);
    // Stiffness of the links, taken from the reference section: an area of 0.5 gives 50, an
    // inertia of 0.05 gives 0.5.
    const double aFitt = 100 * cr.A, jFitt = 10 * cr.J;
    if (n >= 1) t.YNodo[1] = cr.yg;

    t.NAste = 0;
    const std::string svasato = p.NomePref[a] + " " + T("1536tratto svasato");
    // NNodi is read again at each pass because the body may insert nodes.
    for (int i = 1; i < t.NNodi; ++i) {
        // The middle of the stretch avoids the ambiguity of its ends, where two segments meet.
        const double xm = (t.XNodo[i] + t.XNodo[i + 1]) / 2;
        PosizioneAscissa q = LocalizzaAscissa(p, xm);
        if (q.b != a) {
            calcolo.Messaggio("proc. ModificaModello: " + calcolo.ErroreInterno(9901));
            calcolo.EsitoOK = false;
            return;
        }
        q.g = 0;  // the precast beam alone
        const CaratteristichePoligonali cm = SezioneInPosizione(p, q, 1, v);
        double yi = cm.yg, yj = cm.yg;
        const bool svasata = q.s1 < q.s2;
        if (svasata) {
            const double lt = p.XTrattoPref[a][q.s2].Start - p.XTrattoPref[a][q.s1].End;
            const double xe = p.XTrattoPref[a][q.s2].Start + o.X;
            VerticiSezione vn;
            PosizioneAscissa qn = q;
            // The position runs from 1 at the end of segment s1 to 0 at the start of s2: for a
            // taper from 4 to 6, a node at 4.5 gives (6 - 4.5) / 2 = 0.75.
            qn.t = lt != 0 ? (xe - t.XNodo[i]) / lt : 1;
            yi = SezioneInPosizione(p, qn, 1, vn).yg;
            qn.t = lt != 0 ? (xe - t.XNodo[i + 1]) / lt : 1;
            yj = SezioneInPosizione(p, qn, 1, vn).yg;
        }
        if (i == 1) {
            t.YNodo[1] = yi;
        } else if (std::abs(yi - t.YNodo[i]) > 0.001 * cm.H) {
            // A step above a thousandth of the depth (1.2 mm for 1.2 m) splits the node. Any
            // support stays on node i, the new one is free, and ++i makes the real member start
            // from it. One link per added node keeps member m on nodes m and m + 1.
            InserisciNodo(t, i, t.XNodo[i], yi);  // at most 35 nodes here: it cannot fail
            AggiungiAstaFittizia(t, i, aFitt, jFitt, e);
            ++i;
        }
        ++t.NAste;
        CompletaAstaSezione(t, i, v, cm, e, gamma);
        t.NomeSezione[t.NAste] = svasata ? svasato : std::string();
        // The next pass compares its own start level with this one to detect a step.
        t.YNodo[i + 1] = yj;
    }
    calcolo.EsitoOK = true;
}

}  // namespace kolv
