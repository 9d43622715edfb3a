/*
 * Turns solved values into lines, dots, arrows and text on the projected finite-element mesh. The
 * drawing methods share one pattern: go through the load conditions, skip the hidden ones, draw
 * the geometry, then place the labels. Diagrams and vertical vectors get their heights from
 * ScalaDiagramma times VersoDisegno; a missing scale is stored in the project, so the first
 * drawing fixes it for the later ones. Isolines and reactions do their own labelling, while the
 * others hand EtichetteEstremi a lambda that finds point and value. View flags, extremes and
 * isolines must be ready before a drawing starts.
 */
#include "wolb/drawing/DisegniRisultati.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/Geometria.h"
#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "wolb/geometry/ContorniPiastra.h"

namespace wolb {

namespace {

constexpr suite::Colore Nero = 0x000000, VerdeScuro = 0x008000;
constexpr double pi = std::numbers::pi;

const std::string& Unita(int tipo) { return suite::Impostazioni().NomiUnita[tipo]; }

/// The family entry (1..7) of ScaleRisultati of slot and quantity; 0 none.
int FamigliaScala(int vista, int grandezza) {
    // The result indexes both ScaleRisultati and the table in ScalaDiagramma, so the two must
    // change together. Quantities of one family share a scale, which keeps their drawings
    // comparable: moments 0, 1, 2, 5 and 6 all use entry 4.
    if (vista == 1) return grandezza == 0 ? 1 : 2;
    if (vista == 2) return grandezza == 3 || grandezza == 4 ? 6 : 4;
    if (vista == 3) return 7;
    return 0;
}

/// Each 8-bit channel 255 minus the channel.
suite::Colore Complemento(suite::Colore c) { return 0xFFFFFF - (c & 0xFFFFFF); }

}  // namespace

GenereValore GenereRisultato(const OpzioniWOLB& o, int vista, int grandezza) {
    using namespace suite;
    const std::string forza = Unita(Forza), lunghezza = Unita(Lunghezza);
    switch (vista) {
    case 1:
        if (grandezza == 0) return {o.Decimali[DecSpostamenti], lunghezza};
        return {o.Decimali[DecAngoli], Unita(Angolo)};
    case 2:
        // Shears are picked out first; every other quantity of this slot is written as a moment
        // per unit width, such as kN·m/m, with the length left uncancelled.
        if (grandezza == 3 || grandezza == 4) return {o.Decimali[DecTotaliCarichi], forza + "/" + lunghezza};
        return {o.Decimali[DecForze], forza + "·" + lunghezza + "/" + lunghezza};
    case 3: return {o.Decimali[DecPressioni], forza + "/" + lunghezza + "²"};
    case 4: return {o.Decimali[DecTotaliCarichi], forza};
    default: return {};
    }
}

std::string TestoValore(double valore, const GenereValore& genere) {
    return suite::FormatoFisso(valore, 16, genere.Decimali) + " [" + genere.Unita + "]";
}

// Everything is kept by reference, so the objects passed in must outlive this one. The views and
// the graphics are taken from the symbols, so lines and labels land on the same surface.
DisegniRisultati::DisegniRisultati(SimboliWOLB& simboli, DisegnoModello& modello, const RisultatiVOMA& risultati,
                                   const EstremiRisultati& estremi, const StatoIsolinee& isolinee)
    : simboli_(simboli), viste_(simboli.Viste()), g_(simboli.Viste().Grafica()), modello_(modello), r_(risultati),
      estremi_(estremi), isolinee_(isolinee) {}

// Gives the factor that makes the family's largest value as long as DimGraficaGrande. With a
// largest value of 0.02 and a size of 0.5 the stored scale is 0.02 / 0.5 = 0.04 and the factor 1 /
// 0.04 = 25, and 0.02 * 25 is 0.5 again.
double DisegniRisultati::ScalaDiagramma(int vista, int grandezza) {
    const int f = FamigliaScala(vista, grandezza);
    if (f == 0 || (vista == 2 && grandezza > 6)) return 0;
    double c = viste_.DimGraficaGrande();
    if (c == 0) c = 1;
    // A reference into the project: the scale computed below outlasts this call, and a scale that
    // is already set is used as it stands.
    double& scala = viste_.Programma().progetto.ScaleRisultati[f];
    if (scala == 0) {
        // Positions follow FamigliaScala. It does not return 3 or 5, so the null entry at 5 is not
        // dereferenced.
        const TabellaIntervalli* t[] = {nullptr,
                                        &estremi_.IntervalloSpostamenti,
                                        &estremi_.IntervalloRotazioni,
                                        &estremi_.IntervalloReazioni,
                                        &estremi_.IntervalloMomenti,
                                        nullptr,
                                        &estremi_.IntervalloTagli,
                                        &estremi_.IntervalloPressioni};
        scala = (*t[f])[0].Assoluto / c;
    }
    // When all values are zero the scale stays 0; the factor 0 then gives a flat drawing instead
    // of a division by zero, and the next call tries again.
    return scala == 0 ? 0 : 1 / scala;
}

bool DisegniRisultati::CondizioneMostrata(int vista, int c) const {
    // The range test must come first, since it guards the index into CondizioniVisibili.
    return c >= 1 && c <= MaxCondizioni && viste_.Programma().progetto.CondizioniVisibili[vista][c];
}

void DisegniRisultati::PennaCondizione(int c) {
    const OpzioniWOLB& o = viste_.Programma().opzioni;
    g_.StilePenna(suite::PenStyle::Solid);
    g_.ColorePenna(static_cast<suite::Colore>(o.ColoriCondizioni[IndiceColore(c)]));
}

// Both points are projected here, so callers work in model coordinates; the text is centred on
// `centro` and tied to `ancora`.
void DisegniRisultati::Etichetta(const std::string& testo, const Punto3& ancora, const Punto3& centro) {
    const suite::PointD a = viste_.ProiettaSchermo(ancora.x, ancora.y, ancora.z);
    const suite::PointD m = viste_.ProiettaSchermo(centro.x, centro.y, centro.z);
    const std::string righe[1] = {testo};
    Sagoma sagoma;
    simboli_.DisegnaEtichetta(righe, m.x, m.y, a.x, a.y, 0, sagoma);
}

// Goes through the maxima and then the minima of the visible structural elements, entry 0
// included. The callback knows the condition and the table to read, so this method only formats
// and places the text.
template <class Posizione>
void DisegniRisultati::EtichetteEstremi(int c, int vista, int grandezza, Posizione&& posizione) {
    const ProgrammaWOLB& prog = viste_.Programma();
    const ProgettoPiastra& p = prog.progetto;
    // Labels are left out while the view is being turned; the lines alone are redrawn.
    if (viste_.RotazioneInCorso) return;
    simboli_.ImpostaFont(7);
    g_.ColorePennello(static_cast<suite::Colore>(prog.opzioni.Colori[ColSfondo]));
    const GenereValore genere = GenereRisultato(prog.opzioni, vista, grandezza);
    const double dm = viste_.DimGraficaMedia();
    // The count is clamped because it bounds the index into Visibili.
    const int strutturali = std::clamp(p.ElementiStrutturali.Num, 0, MaxElementiStrutturali);
    for (int d = 0; d <= 1; ++d)
        for (int m = 0; m <= strutturali; ++m) {
            if (!p.ElementiStrutturali.Visibili[vista][m]) continue;
            Punto3 punto;
            double valore = 0;
            if (!posizione(d, m, punto, valore)) continue;
            const double segno = valore < 0 ? -1 : 1;
            // The text stands off by four medium drawing sizes, upwards for zero or positive
            // values and downwards for negative ones.
            Etichetta(TestoValore(valore, genere), punto, {punto.x, punto.y, punto.z + 4 * dm * segno});
        }
    (void)c;
}

double VersoDisegno(int vista, int grandezza) {
    // The solver's vertical displacement is positive downwards, along the
    // loads, while the drawings' z axis points up: the deflected shape is
    // drawn with the opposite sign, so that a slab that sags is drawn sagging.
    return vista == 1 && grandezza == 0 ? -1.0 : 1.0;
}

// Redraws the drawn element sides with their three nodes lifted to value times k, as two straight
// pieces per side. Displacements, rotations and pressures are read per node, moments and shears
// per element and local node.
void DisegniRisultati::DisegnaDiagramma3D(int vista, int grandezza) {
    if (vista < 1 || vista > 3) return;
    const ProgettoPiastra& p = viste_.Programma().progetto;
    const double k = ScalaDiagramma(vista, grandezza) * VersoDisegno(vista, grandezza);
    const LatiModello& lati = viste_.Lati;
    const FlagDisegno& flag = viste_.Flag;
    const auto valoreNodo = [&](int c, int n) {
        if (vista == 1)
            return r_.Valore(grandezza == 0 ? r_.SpostamentoWz : grandezza == 1 ? r_.RotazioneRx : r_.RotazioneRy, c, n);
        return r_.Valore(r_.PressioneSuolo, c, n);
    };
    // Finds the 1-based place of node n in element e: with nodes 12, 7, 30 node 30 gives 3. The
    // answer 0 means the node is not there, and the value then stays 0.
    const auto posizioneLocale = [&](int e, int n) {
        for (int j = 1; j <= p.ElemNumNodi[e]; ++j)
            if (p.ElemNodi[e][j] == n) return j;
        return 0;
    };
    for (int c = 1; c <= p.NumCondizioni; ++c) {
        if (!CondizioneMostrata(vista, c)) continue;
        PennaCondizione(c);
        // The flags are also checked against their own size, since the vector may be shorter than
        // the list of sides.
        for (int m = 1; m <= lati.NumLati && m < static_cast<int>(flag.LatoDisegnato.size()); ++m) {
            if (!flag.LatoDisegnato[m]) continue;
            const int* l = lati.NodiLato(m);
            // Moments and shears may differ between neighbouring elements at the same node, so the
            // side takes the values of this one element.
            const int e = lati.ElementiLato[1][m];
            std::array<suite::PointD, 3> q;
            for (int j = 0; j < 3; ++j) {
                const int n = l[j];
                double v = 0;
                if (vista == 2) {
                    // Only quantities 0 to 4 are read at the nodes; for the others the height
                    // stays 0 and the sides lie in the slab plane.
                    if (grandezza <= 4 && e >= 1 && e <= p.NumElementi)
                        if (const int loc = posizioneLocale(e, n)) v = r_.SforziNodo(c, e, loc)[grandezza];
                } else {
                    v = valoreNodo(c, n);
                }
                q[j] = viste_.ProiettaSchermo(p.NodoX[n], p.NodoY[n], v * k);
            }
            g_.Linea(q[0].x, q[0].y, q[1].x, q[1].y);
            g_.Linea(q[1].x, q[1].y, q[2].x, q[2].y);
        }
        if (vista == 2 && grandezza > 4) continue;
        const int famiglia = vista;
        // For moments and shears the entries from 6 on name a local node as the place of the
        // extreme, so quantity 3 is looked up at 9. The vector drawings use the plain quantity and
        // get an integration point.
        const int g = vista == 2 ? grandezza + 6 : grandezza;
        EtichetteEstremi(c, vista, grandezza, [&](int d, int s, Punto3& punto, double& valore) {
            // The result is an element for slot 2 but a node for slots 1 and 3; 0 means there is
            // no extreme.
            const int a = estremi_.EstremiElemento(0, c, famiglia, g, s, d);
            if (a == 0) return false;
            int n = a;
            if (vista == 2) {
                const int loc = estremi_.EstremiPunto(0, c, famiglia, g, s, d);
                // The local node is checked before it indexes ElemNodi.
                if (loc < 1 || loc > p.ElemNumNodi[a]) return false;
                n = p.ElemNodi[a][loc];
                valore = r_.SforziNodo(c, a, loc)[grandezza];
            } else {
                valore = valoreNodo(c, n);
            }
            punto = {p.NodoX[n], p.NodoY[n], valore * k};
            return true;
        });
    }
}

// Draws a stem from the slab plane to the scaled value with a dot at its tip, at the nodes for
// slot 1 and at the integration points of the chosen elements for slot 2.
void DisegniRisultati::DisegnaVettoriVerticali(int vista, int grandezza, const std::vector<bool>& elementi) {
    if (vista != 1 && vista != 2) return;
    if (vista == 2 && (grandezza < 0 || grandezza > 5)) return;
    const ProgettoPiastra& p = viste_.Programma().progetto;
    const double k = ScalaDiagramma(vista, grandezza) * VersoDisegno(vista, grandezza);
    const FlagDisegno& flag = viste_.Flag;
    const auto& tabella = grandezza == 0 ? r_.SpostamentoWz : grandezza == 1 ? r_.RotazioneRx : r_.RotazioneRy;
    const auto valorePunto = [&](int c, int e, int q) {
        // Quantity 5 stands for both principal moments; a single stem can show one height, so it
        // takes the larger, and 0 when the point has no results.
        if (grandezza == 5) {
            const std::size_t i = r_.IndicePunto(c, e, q);
            return r_.Punto(c, e, q) ? std::max(r_.MomentoM1[i], r_.MomentoM2[i]) : 0.0;
        }
        return r_.Sforzi(c, e, q)[grandezza];
    };
    for (int c = 1; c <= p.NumCondizioni; ++c) {
        if (!CondizioneMostrata(vista, c)) continue;
        PennaCondizione(c);
        const suite::Colore colore = static_cast<suite::Colore>(viste_.Programma().opzioni.ColoriCondizioni[IndiceColore(c)]);
        const auto vettore = [&](double x, double y, double v) {
            const suite::PointD a = viste_.ProiettaSchermo(x, y, 0), b = viste_.ProiettaSchermo(x, y, v * k);
            g_.Linea(a.x, a.y, b.x, b.y);
            // The dot tells the sign of the value, not of the height: the condition's colour up to
            // 0, its complement above. A colour 0x0000FF becomes 0xFFFF00.
            g_.ColorePennello(v <= 0 ? colore : Complemento(colore));
            g_.Cerchio(b.x, b.y, 2);
        };
        if (vista == 1) {
            for (int n = 1; n <= p.NumNodi && n < static_cast<int>(flag.NodoDisegnato.size()); ++n)
                if (flag.NodoDisegnato[n]) vettore(p.NodoX[n], p.NodoY[n], r_.Valore(tabella, c, n));
        } else {
            // Both counts bound the loop, so an element without results is not read.
            for (int e = 1; e <= p.NumElementi && e <= r_.NumElementi; ++e) {
                if (e >= static_cast<int>(elementi.size()) || !elementi[e]) continue;
                for (int q = 1; q <= r_.NumPunti[e]; ++q) {
                    const int i = r_.PuntoIntIndice(e, q);
                    vettore(r_.PuntoIntX[i], r_.PuntoIntY[i], valorePunto(c, e, q));
                }
            }
        }
        EtichetteEstremi(c, vista, grandezza, [&](int d, int s, Punto3& punto, double& valore) {
            const int a = estremi_.EstremiElemento(0, c, vista, grandezza, s, d);
            if (a == 0) return false;
            if (vista == 1) {
                valore = r_.Valore(tabella, c, a);
                punto = {p.NodoX[a], p.NodoY[a], valore * k};
                return true;
            }
            const int q = estremi_.EstremiPunto(0, c, vista, grandezza, s, d);
            if (!r_.Punto(c, a, q)) return false;
            const int i = r_.PuntoIntIndice(a, q);
            // The principal moments label M1 at the maximum and M2 at the minimum.
            valore = grandezza == 5 ? (d == 0 ? r_.ValorePunto(r_.MomentoM1, c, a, q) : r_.ValorePunto(r_.MomentoM2, c, a, q))
                                    : valorePunto(c, a, q);
            // The label is anchored at the tip of the drawn stem, whose height is the larger
            // principal moment even where the text gives M2.
            punto = {r_.PuntoIntX[i], r_.PuntoIntY[i], valorePunto(c, a, q) * k};
            return true;
        });
    }
}

// Draws values as segments lying in the slab plane and centred on the integration point.
// Quantities 0 and 3 run along angle 0, 1 and 4 at a right angle to it, and 5 draws a cross of the
// two principal moments. Quantity 2 has no drawing here.
void DisegniRisultati::DisegnaVettoriOrizzontali(int grandezza, const std::vector<bool>& elementi) {
    constexpr int vista = 2;
    if (grandezza == 2 || grandezza < 0 || grandezza > 5) return;
    ProgettoPiastra& p = viste_.Programma().progetto;
    double c0 = viste_.DimGraficaGrande();
    if (c0 == 0) c0 = 1;
    // This entry is shared with the moment diagrams, so setting it here also fixes the lengths
    // they are drawn with.
    double& scala = p.ScaleRisultati[4];
    if (scala == 0) scala = estremi_.IntervalloMomenti[0].Assoluto / c0;
    const double k = scala == 0 ? 0 : 1 / scala;
    const double fattoreAngolo = suite::Impostazioni().FattoriUnita[suite::Angolo];
    for (int c = 1; c <= p.NumCondizioni; ++c) {
        if (!CondizioneMostrata(vista, c)) continue;
        PennaCondizione(c);
        // Half the length goes each way from the point. A negative length merely swaps the two
        // ends, so the segment shows the size of a value and the label its sign.
        const auto segmento = [&](double x, double y, double l, double angolo) {
            const PuntoPiano a = PuntoPolare(angolo, l / 2, x, y), b = PuntoPolare(angolo + pi, l / 2, x, y);
            const suite::PointD pa = viste_.ProiettaSchermo(a.x, a.y, 0), pb = viste_.ProiettaSchermo(b.x, b.y, 0);
            g_.Linea(pa.x, pa.y, pb.x, pb.y);
        };
        for (int e = 1; e <= p.NumElementi && e <= r_.NumElementi; ++e) {
            if (e >= static_cast<int>(elementi.size()) || !elementi[e]) continue;
            for (int q = 1; q <= r_.NumPunti[e]; ++q) {
                const int i = r_.PuntoIntIndice(e, q);
                const double x = r_.PuntoIntX[i], y = r_.PuntoIntY[i];
                if (grandezza == 5) {
                    double alfa = r_.ValorePunto(r_.AngoloAlfa, c, e, q);
                    // The stored angle is in the current unit, while the trigonometry needs
                    // radians: with a factor of 57.29578, 45 becomes 0.7854.
                    if (fattoreAngolo > 0) alfa /= fattoreAngolo;
                    segmento(x, y, r_.ValorePunto(r_.MomentoM1, c, e, q) * k, alfa);
                    segmento(x, y, r_.ValorePunto(r_.MomentoM2, c, e, q) * k, alfa + pi / 2);
                } else {
                    const double l = r_.Sforzi(c, e, q)[grandezza] * k;
                    segmento(x, y, l, grandezza == 0 || grandezza == 3 ? 0 : pi / 2);
                }
            }
        }
        EtichetteEstremi(c, vista, grandezza, [&](int d, int s, Punto3& punto, double& valore) {
            const int a = estremi_.EstremiElemento(0, c, vista, grandezza, s, d);
            const int q = estremi_.EstremiPunto(0, c, vista, grandezza, s, d);
            // The test for 0 comes first so that the point is looked up only for an existing
            // element.
            if (a == 0 || !r_.Punto(c, a, q)) return false;
            const int i = r_.PuntoIntIndice(a, q);
            valore = grandezza == 5 ? r_.ValorePunto(d == 0 ? r_.MomentoM1 : r_.MomentoM2, c, a, q)
                                    : r_.Sforzi(c, a, q)[grandezza];
            punto = {r_.PuntoIntX[i], r_.PuntoIntY[i], 0};
            return true;
        });
    }
}

// Draws the isolines already calculated in the shared state. They carry neither slot nor quantity,
// so they must have been computed for the ones passed here, which supply just the decimals, the
// view angles and the visible conditions.
void DisegniRisultati::DisegnaIsolinee(int vista, int grandezza, const std::vector<bool>&) {
    if (vista < 1 || vista > 3 || viste_.RotazioneInCorso) return;
    const ProgrammaWOLB& prog = viste_.Programma();
    const ProgettoPiastra& p = prog.progetto;
    simboli_.ImpostaFont(11);
    const int decimali = GenereRisultato(prog.opzioni, vista, grandezza).Decimali;
    const bool etichette = p.OpzioniVistaModello[7][vista];
    const double rz = p.RotazioneZVista[vista], rx = p.RotazioneXVista[vista];
    for (int c = 1; c <= p.NumCondizioni; ++c) {
        if (!CondizioneMostrata(vista, c)) continue;
        for (const Isolinea& linea : isolinee_.IsolineeCalcolate) {
            const auto& s = linea.Segmenti;
            if (s.empty()) continue;
            g_.StilePenna(suite::PenStyle::Solid);
            g_.ColorePenna(linea.Livello < 0 ? VerdeScuro : Nero);
            suite::PointD q = viste_.ProiettaSchermo(s[0][0], s[0][1], 0);
            g_.MuoviPenna(q.x, q.y);
            // The pen moves to the first start and then only to segment ends, so each segment must
            // begin where the one before it ended.
            for (const SegmentoIsolinea& t : s) {
                q = viste_.ProiettaSchermo(t[2], t[3], 0);
                g_.TracciaA(q.x, q.y);
            }
            // Chains of four segments or fewer get no label; this also keeps m - 1 below from
            // going under zero.
            if (!etichette || s.size() <= 4) continue;
            // The chain's segments are counted from 1: the label goes on
            // segment count / 2 (halves to even), element m - 1 of the list.
            const std::size_t m = static_cast<std::size_t>(suite::Arrotonda(static_cast<double>(s.size()) / 2));
            const SegmentoIsolinea& t = s[m - 1];
            double a = suite::AngoloSegmento(t[0], t[1], t[2], t[3]);
            // Brings the direction to between -pi/2 and pi/2 so that the text does not stand
            // upside down: 3pi/4 and 7pi/4 both become -pi/4.
            if (a > pi / 2 && a <= 3 * pi / 2) a -= pi;
            else if (a > 3 * pi / 2) a -= 2 * pi;
            // The turn of the view is added, and the cosine of its tilt flattens the slope; with
            // no tilt the factor is 1.
            const double angolo = (a + rz) * std::cos(rx);
            g_.InclinaFont(angolo);
            const std::string testo = suite::FormatoFisso(linea.Livello, 16, decimali);
            const suite::PointD misura = g_.MisuraTesto(testo);
            const double w = std::abs(misura.x), h = std::abs(misura.y);
            const suite::PointD mezzo = viste_.ProiettaSchermo((t[0] + t[2]) / 2, (t[1] + t[3]) / 2, 0);
            // The offset (-w/2, h/2) is turned together with the text, so that the middle of the
            // text falls on the middle of the segment.
            g_.ScriviTesto(testo, mezzo.x - w / 2 * std::cos(angolo) + h / 2 * std::sin(angolo),
                           mezzo.y + w / 2 * std::sin(angolo) + h / 2 * std::cos(angolo));
            // The tilt stays set in the graphics object, so it is reset before other text is
            // written.
            g_.InclinaFont(0);
        }
    }
}

void DisegniRisultati::DisegnaReazioni(int grandezza) {
    constexpr int vista = 4;
    if (grandezza != 0) return;   // reaction moments have no drawing
    const ProgrammaWOLB& prog = viste_.Programma();
    const ProgettoPiastra& p = prog.progetto;
    const OpzioniWOLB& o = prog.opzioni;
    const double dg = viste_.DimGraficaGrande();
    const double fmax = modello_.MassimaForzaNodale();
    // The largest nodal force gets an arrow of three large drawing sizes times ScalaCarichi: with
    // 500, a size of 2 and ScalaCarichi 1 the scale is 3 * 2 / 500 = 0.012, and 500 * 0.012 = 6.
    // Without forces the scale is 0.
    const double scala = fmax > 0 ? 3 * dg / fmax * o.ScalaCarichi : 0;
    const FlagDisegno& flag = viste_.Flag;
    const GenereValore genere = GenereRisultato(o, vista, 0);
    // A wall gives a reaction at every node along it: labelled each, they
    // would lie on each other in a strip nobody can read. The labels go
    // largest value first, and one that would cover a label already drawn is
    // left out (its arrow stays).
    std::vector<std::array<double, 4>> occupati;   // left, top, right, bottom in pixels
    for (int c = 1; c <= p.NumCondizioni; ++c) {
        if (!CondizioneMostrata(vista, c)) continue;
        const suite::Colore colore = static_cast<suite::Colore>(o.ColoriCondizioni[IndiceColore(c)]);
        PennaCondizione(c);
        g_.ColorePennello(static_cast<suite::Colore>(o.Colori[ColSfondo]));
        simboli_.ImpostaFont(7);
        g_.ColoreFont(colore);
        std::vector<std::pair<double, std::array<double, 4>>> etichette;   // value, arrow's far end, sign
        for (int n = 1; n <= p.NumNodi && n < static_cast<int>(flag.NodoDisegnato.size()); ++n) {
            if (!flag.NodoDisegnato[n]) continue;
            const double v = r_.Valore(r_.ReazioneZ, c, n);
            if (v == 0) continue;
            std::array<double, 3> fine{};
            if (!simboli_.DisegnaFreccia3D(p.NodoX[n], p.NodoY[n], 0, v, scala, p.RotazioneZVista[vista], fine)) continue;
            // Labels are collected while the arrows are drawn and written afterwards, since their
            // order depends on all the values of the condition.
            etichette.push_back({v, {fine[0], fine[1], fine[2], v < 0 ? -1.0 : 1.0}});
        }
        if (viste_.RotazioneInCorso) continue;
        // Sorted by size without sign; the stable sort keeps equal reactions in node order, so a
        // redraw of the same view keeps the same labels.
        std::stable_sort(etichette.begin(), etichette.end(),
                         [](const auto& a, const auto& b) { return std::abs(a.first) > std::abs(b.first); });
        for (const auto& [v, f] : etichette) {
            const std::string testo = TestoValore(v, genere);
            // The text lies beyond the arrow's far end, lower for positive reactions and higher
            // for negative ones.
            const Punto3 centro{f[0], f[1], f[2] - 4 * dg * f[3]};
            const suite::PointD m = viste_.ProiettaSchermo(centro.x, centro.y, centro.z);
            const suite::PointD misura = g_.MisuraTesto(testo);
            const double w = std::abs(misura.x) / 2, h = std::abs(misura.y) / 2;
            const std::array<double, 4> box{m.x - w, m.y - h, m.x + w, m.y + h};
            const bool coperta = std::any_of(occupati.begin(), occupati.end(), [&](const auto& q) {
                // Two boxes overlap when they do so in both directions. The comparisons are
                // strict, so boxes spanning 10 to 50 and 50 to 90 only touch and both are drawn.
                return box[0] < q[2] && q[0] < box[2] && box[1] < q[3] && q[1] < box[3];
            });
            if (coperta) continue;
            // Only labels that are really drawn take up room; one that was left out does not block
            // the smaller ones after it.
            occupati.push_back(box);
            Etichetta(testo, {f[0], f[1], f[2]}, centro);
        }
    }
}

}  // namespace wolb
