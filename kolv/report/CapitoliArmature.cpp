// Reinforcement data of the report: strand groups, bars and stirrups of the
// precast beams, post-tensioned tendons, bars and stirrups of the cast part.
#include <algorithm>
#include <cmath>

#include "foundation/Initiera.h"
#include "foundation/Unita.h"
#include "kolv/geometry/GeometriaTrave.h"
#include "kolv/geometry/LabelNames.h"
#include "kolv/report/ColonneRelazione.h"
#include "kolv/report/KOLVRTF.h"

namespace kolv {

namespace {

using namespace colonne;

/// The length factor of the current length unit, from its name: the shared
/// factors may hold the ratios of a change of units.
double FattoreLunghezza() {
    const double f = suite::FattoreUnitaCorrente(suite::Lunghezza);
    return f != 0 ? f : 1;
}

/// A data block of label, value and unit rows 1..n: no caption, no header,
/// no row numbers. Its cells are text columns 6, 7 and 8, so that a block
/// written between the filling of a table and the table leaves that table's
/// cells alone.
void BloccoDati(RelazioneKOLV& r, int n, int larghezzaEtichetta) {
    r.TabellaEstesa("", 0, n, SenzaNumeri,
                    {Testo("", larghezzaEtichetta, r.Celle(6, 1, n), "ql"), Testo("", 1600, r.Celle(7, 1, n)),
                     Testo("", 1000, r.Celle(8, 1, n), "ql")},
                    false);
}

void RigaDati(RelazioneKOLV& r, int riga, std::string etichetta, std::string valore, std::string unita) {
    r.Cella(6, riga) = std::move(etichetta);
    r.Cella(7, riga) = std::move(valore);
    r.Cella(8, riga) = std::move(unita);
}

std::string NomeAcciaio(const ProgettoKOLV& p, int indice) { return E(p.AcciaioPrec.at(std::size_t(indice)).Name); }

}  // namespace

void CapitoloTrefoliPretesi(RelazioneKOLV& r, int trave, int gruppo) {
    const ProgettoKOLV& p = r.progetto;
    const auto& o = Opzioni(r);
    const GruppoTrefoliProgetto& g = p.GruppoTrefoli.at(std::size_t(trave)).at(std::size_t(gruppo));
    const MascheraTrefoli& m = p.MascheraTrefoliPref.at(std::size_t(trave));
    const auto& livelli = p.LivelliTrefoli.at(std::size_t(trave)).Gruppi.at(std::size_t(gruppo));
    const int dl = o.DecimaliLunghezze;
    const int nLivelli = std::clamp(m.NLivelliMaschera, 0, MaxLivelliMaschera);

    int sommaN = 0;
    double sommaL = 0, sommaX = 0, ap = 0, s = 0;
    if (g.Straight) {
        for (int i = 1; i <= nLivelli; ++i) {
            const LivelloGruppoTrefoli& l = livelli[std::size_t(i)];
            const int riga = nLivelli - i + 1;
            const double z = m.YLivello[std::size_t(i)];
            r.Cella(0, riga) = Fisso(z, dl);
            r.Cella(1, riga) = l.Strands > 0 ? Intero(l.Strands) : "";
            if (l.Sheathed > 0) {
                r.Cella(2, riga) = Intero(l.Sheathed);
                r.Cella(3, riga) = Fisso(l.SheathLength, dl);
                r.Cella(4, riga) = Fisso(l.LeftSheathDistance, dl);
                sommaX += l.LeftSheathDistance;
            } else {
                r.Cella(2, riga).clear();
                r.Cella(3, riga).clear();
                r.Cella(4, riga).clear();
            }
            sommaN += l.Strands;
            sommaL += l.Sheathed * l.SheathLength;
            ap += l.Strands * g.Area;
            s += l.Strands * g.Area * z;
        }
        for (int c = 0; c < 5; ++c) r.Cella(c, nLivelli + 1).clear();
        r.Cella(0, nLivelli + 2) = T("0618N. trefoli") + "=";
        r.Cella(1, nLivelli + 2) = Intero(sommaN);
        r.Cella(2, nLivelli + 2) = T("0619L tot guaine") + "=";
        r.Cella(3, nLivelli + 2) = Fisso(sommaL, dl);
        r.Cella(4, nLivelli + 2).clear();
    } else {
        // A deviated group has no levels: its strands are counted with its path.
        const int n = p.GuaineTrefoli.at(std::size_t(trave)).at(std::size_t(gruppo)).Deviated;
        ap = n * g.Area;
    }

    if (!g.Description.empty()) r.Riga(E(g.Description) + "\\par");

    const std::string l = UnitaL(), f = UnitaF();
    const std::string tensione = "[" + f + "/" + l + "²]";
    const double fl = FattoreLunghezza();
    RigaDati(r, 1, T("1385trefoli") + " : ", E(g.StrandType), "");
    RigaDati(r, 2, T("1386area trefolo") + " = ", Dato(g.Area / (fl * fl) * 100, dl + 1), "[mm²]");
    RigaDati(r, 3, T("1387acciaio") + " : ", NomeAcciaio(p, g.Material), "");
    RigaDati(r, 4, T("1388tensione di tesatura") + " = ", Fisso(g.InitialStress, o.DecimaliPressioni), tensione);
    RigaDati(r, 5, T("1389area totale") + " A{\\sub p} = ", Dato(ap, dl + 1), "[" + l + "²]");
    RigaDati(r, 6, T("1390precompressione totale") + " N{\\sub p} = ", Fisso(ap * g.InitialStress, o.DecimaliForze),
             "[" + f + "]");
    if (g.Straight && ap != 0)
        RigaDati(r, 7, T("1391quota baricentro") + " Z{\\sub g,p} = ", Fisso(s / ap, dl), "[" + l + "]");
    else
        RigaDati(r, 7, T("1391quota baricentro") + " Z{\\sub g,p} = ", "-", "-");
    BloccoDati(r, 7, 3500);
    r.Riga("\\par");
    if (!g.Straight) return;

    const int righe = nLivelli + 2;
    std::vector<Colonna> colonne{Testo(T("0574quota") + " Z", 1600, r.Celle(0, 1, righe)),
                                 Testo(T("0319n. trefoli"), 1600, r.Celle(1, 1, righe)),
                                 Testo(T("1392n. guaine"), 2000, r.Celle(2, 1, righe)),
                                 Testo(T("1393L guaine"), 1600, r.Celle(3, 1, righe))};
    if (sommaX > 0) colonne.push_back(Testo(T("1394x guaine"), 1600, r.Celle(4, 1, righe)));
    r.TabellaEstesa("", 0, righe, SenzaNumeri, colonne, true);
    r.Riga("\\par");
}

void CapitoloArmaturaLongitudinale(RelazioneKOLV& r, int trave) {
    const ProgettoKOLV& p = r.progetto;
    const int dl = Opzioni(r).DecimaliLunghezze;
    const int n = std::clamp(p.NBarreLongPref.at(std::size_t(trave)), 0, MaxBarreLong);
    const double lunghezza = p.LunghezzaPref.at(std::size_t(trave));
    int k = 0;
    for (int b = 1; b <= n; ++b) {
        const BarraLongitudinale& g = p.BarraLongPref[std::size_t(trave)][std::size_t(b)];
        double a1 = 0, a2 = 0, a3 = 0, a4 = 0;
        EstremiBarraRiferimento(g.StartRef, g.EndRef, g.Symmetric, g.StartDistance, g.EndDistance, 0, g.Diameter,
                                lunghezza, DiamAncoraggio, r.LengthFactor(), a1, a2, a3, a4);
        ++k;
        r.Cella(0, k) = EtichettaBarraPref(trave, b);
        r.Cella(1, k) = E(g.Description);
        r.Cella(2, k) = Intero(g.Count) + "Ø" + Generale(g.Diameter);
        r.Cella(3, k) = Fisso(g.Y, dl);
        r.Cella(4, k) = Fisso(g.Z, dl);
        r.Cella(5, k) = Fisso(a1, dl);
        r.Cella(6, k) = Fisso(a2, dl);
        if (g.Symmetric) {
            ++k;
            r.Cella(0, k) = EtichettaBarraPref(trave, b);
            r.Cella(1, k) = T("1395(simmetrica)");
            r.Cella(2, k).clear();
            r.Cella(3, k).clear();
            r.Cella(4, k).clear();
            r.Cella(5, k) = Fisso(lunghezza - a2, dl);
            r.Cella(6, k) = Fisso(lunghezza - a1, dl);
        }
    }
    if (k == 0) return;
    r.TabellaEstesa(T("1396Armatura longitudinale"), 5, k, SenzaNumeri,
                    {Testo(T("0326pos."), 720, r.Celle(0, 1, k)), Testo("", 2400, r.Celle(1, 1, k)),
                     Testo(T("1397armatura"), 1200, r.Celle(2, 1, k)), Testo("y", 1200, r.Celle(3, 1, k)),
                     Testo("z", 1200, r.Celle(4, 1, k)), Testo("x " + T("0196iniziale"), 1600, r.Celle(5, 1, k)),
                     Testo("x " + T("0197finale"), 1600, r.Celle(6, 1, k))},
                    true);
    r.Riga("\\par");
}

void CapitoloZoneStaffe(RelazioneKOLV& r, int trave) {
    const ProgettoKOLV& p = r.progetto;
    const int dl = Opzioni(r).DecimaliLunghezze;
    const int n = std::clamp(p.NZoneStaffePref.at(std::size_t(trave)), 0, MaxZoneStaffePref);
    const double lunghezza = p.LunghezzaPref.at(std::size_t(trave));
    const double x0 = p.XInizioPref.at(std::size_t(trave));
    int k = 0;
    for (int z = 1; z <= n; ++z) {
        const ZonaStaffe& s = p.ZonaStaffePref[std::size_t(trave)][std::size_t(z)];
        const double inizio = AscissaGlobale(p, s.StartRef, trave, s.StartDistance) - x0;
        const double fine = AscissaGlobale(p, s.EndRef, trave, s.EndDistance) - x0;
        ++k;
        r.Cella(0, k) = EtichettaStaffePref(trave, z);
        r.Cella(1, k) = E(s.Description);
        r.Cella(2, k) = Intero(s.Legs) + "Ø" + Generale(s.Diameter) + "/" + Fisso(s.Spacing, dl);
        r.Cella(3, k) = Fisso(inizio, dl);
        r.Cella(4, k) = Fisso(fine, dl);
        r.Cella(5, k) = NomeParteSezione(s.Roles);
        if (s.Symmetric) {
            ++k;
            r.Cella(0, k) = EtichettaStaffePref(trave, z);
            r.Cella(1, k) = T("1395(simmetrica)");
            r.Cella(2, k).clear();
            r.Cella(3, k) = Fisso(lunghezza - fine, dl);
            r.Cella(4, k) = Fisso(lunghezza - inizio, dl);
            r.Cella(5, k).clear();
        }
    }
    if (k == 0) return;
    r.TabellaEstesa(T("1402Armatura trasversale"), 5, k, SenzaNumeri,
                    {Testo(T("0326pos."), 720, r.Celle(0, 1, k)), Testo("", 1680, r.Celle(1, 1, k)),
                     Testo(T("1397armatura"), 1440, r.Celle(2, 1, k)),
                     Testo("x " + T("0196iniziale"), 1440, r.Celle(3, 1, k)),
                     Testo("x " + T("0197finale"), 1440, r.Celle(4, 1, k)), Testo("", 3480, r.Celle(5, 1, k))},
                    true);
    r.Riga("\\par");
}

std::string TitoloCavo(const CavoPosteso& cavo, int numero) {
    return cavo.Description.empty() ? T("0995Cavo") + " " + Intero(numero) : E(cavo.Description);
}

DatiCavoRelazione DatiCavo(const RelazioneKOLV& r, int b, int k) {
    const ProgettoKOLV& p = r.progetto;
    const RisultatiModelliFase& m = r.calcolo.Risultati;
    DatiCavoRelazione d;
    const auto risultato = [](const std::vector<RisultatiCavo>& v, int i) -> const RisultatiCavo* {
        return i >= 0 && i < static_cast<int>(v.size()) ? &v[std::size_t(i)] : nullptr;
    };
    if (b == 0) {
        d.Cavo = &p.CavoB.at(std::size_t(k));
        d.Tracciato = &p.TracciatoCavoB.at(std::size_t(k));
        d.Risultati = risultato(m.CaviB, k);
    } else {
        const CavoPostesoA& a = p.CavoA.at(std::size_t(b)).at(std::size_t(k));
        d.Cavo = &a;
        d.Tracciato = &a.Path;
        d.Risultati = b < static_cast<int>(m.CaviA.size()) ? risultato(m.CaviA[std::size_t(b)], k) : nullptr;
    }
    d.Titolo = TitoloCavo(*d.Cavo, k);
    return d;
}

void CapitoloCavoPostTeso(RelazioneKOLV& r, const DatiCavoRelazione& d) {
    const ProgettoKOLV& p = r.progetto;
    const auto& o = Opzioni(r);
    const CavoPosteso& c = *d.Cavo;
    const TracciatoCavo& t = *d.Tracciato;
    const int dl = o.DecimaliLunghezze;
    const int n = std::clamp(t.N, 0, MaxPuntiTracciato);
    const auto risultato = [&](const std::vector<double> RisultatiCavo::*lista, int i) {
        if (!d.Risultati) return 0.0;
        const std::vector<double>& v = d.Risultati->*lista;
        return i >= 0 && i < static_cast<int>(v.size()) ? v[std::size_t(i)] : 0.0;
    };

    // The path pass: extents, length and the segment cells (segment p on the
    // row of its end point p + 1; element 0 cleared for row 1).
    double minimo[3] = {1e30, 1e30, 1e30}, massimo[3] = {-1e30, -1e30, -1e30};
    double lunghezza = 0;
    for (int c2 = 0; c2 < 4; ++c2) r.Cella(c2, 0).clear();
    std::vector<double> x(std::size_t(n) + 1), y(std::size_t(n) + 1), z(std::size_t(n) + 1), qx(std::size_t(n) + 1),
        qz(std::size_t(n) + 1);
    for (int i = 1; i <= n; ++i) {
        const Point3& q = t.Points[std::size_t(i)];
        x[std::size_t(i)] = q.X;
        y[std::size_t(i)] = q.Y;
        z[std::size_t(i)] = q.Z;
        qx[std::size_t(i)] = risultato(&RisultatiCavo::ForzaX, i);
        qz[std::size_t(i)] = risultato(&RisultatiCavo::ForzaZ, i);
        const double v[3] = {q.X, q.Y, q.Z};
        for (int a = 0; a < 3; ++a) {
            minimo[a] = std::min(minimo[a], v[a]);
            massimo[a] = std::max(massimo[a], v[a]);
        }
        if (i >= 2) {
            const Point3& q0 = t.Points[std::size_t(i - 1)];
            lunghezza += std::sqrt((q.X - q0.X) * (q.X - q0.X) + (q.Y - q0.Y) * (q.Y - q0.Y) +
                                   (q.Z - q0.Z) * (q.Z - q0.Z));
        }
        if (i < n) {
            const double tensione = risultato(&RisultatiCavo::Tensione, i);
            r.Cella(0, i) = "T" + Intero(i);
            r.Cella(1, i) = Fisso(risultato(&RisultatiCavo::Angolo, i), o.DecimaliAngoli);
            r.Cella(2, i) = Fisso(c.Area * tensione, o.DecimaliForze);
            r.Cella(3, i) = Fisso(tensione, o.DecimaliPressioni);
        }
    }

    r.Riga("{\\i " + d.Titolo + "}" + "\\par");
    r.Riga("\\par");
    const std::string l = UnitaL(), f = UnitaF(), a = UnitaA();
    std::string lato;
    switch (c.JackingEnd) {
        case 1: lato = T("1407sinistro"); break;
        case 2: lato = T("1408destro"); break;
        case 3: lato = T("1409sinistro e destro"); break;
        default: break;
    }
    const auto dato = [&](int riga, std::string e, std::string v, std::string u) {
        RigaDati(r, riga, std::move(e), std::move(v), std::move(u));
    };
    dato(1, T("1385trefoli") + " : ", E(c.StrandType), "");
    dato(2, T("0565area") + " = ", Dato(c.Area, dl + 1), "[" + l + "²]");
    dato(3, T("0663numero trefoli") + " : ", Intero(c.Strands), "");
    dato(4, T("1387acciaio") + " : ", NomeAcciaio(p, c.Material), "");
    dato(5, T("1404giorno di tesatura") + " : ", Intero(c.ReportInteger), "[" + T("1405gg") + "]");
    dato(6, T("1388tensione di tesatura") + " = ", Fisso(c.InitialStress, o.DecimaliPressioni),
         "[" + f + "/" + l + "²]");
    dato(7, T("1406lato di tesatura") + " : ", lato, "");
    dato(8, T("1410diametro guaina") + " = ", Fisso(c.DuctDiameter, dl), "[" + l + "]");
    dato(9, T("1411coefficiente di attrito trefoli-guaina") + " = ", Dato(c.Friction, 3), "[1/" + a + "]");
    dato(10, T("1412ondulazione convenzionale") + " = ", Dato(c.Wobble, 4), "[" + a + "/" + l + "]");
    dato(11, T("1413lunghezza totale cavo") + " = ", Fisso(lunghezza, dl), "[" + l + "]");
    BloccoDati(r, 11, 4400);
    r.Riga("\\par");
    if (n == 0) {
        r.Riga(T("1416<tracciato non definito>") + "\\par");
    } else {
        Colonna numeri{T("0601punto"), 600, "qr", "qr"};
        r.TabellaEstesa(T("1414tracciato cavo"), 4, n, numeri,
                        {Reale("X", 900, x.data() + 1, dl), Reale("Y", 900, y.data() + 1, dl),
                         Reale("Z", 900, z.data() + 1, dl), Reale("Qx", 1200, qx.data() + 1, o.DecimaliForze),
                         Reale("Qz", 1200, qz.data() + 1, o.DecimaliForze),
                         Testo(T("0277tratto"), 900, r.Celle(0, 0, n)), Testo(T("1112angolo"), 1000, r.Celle(1, 0, n)),
                         Testo("N", 1200, r.Celle(2, 0, n)), Testo(T("1415tens."), 1200, r.Celle(3, 0, n))},
                        true);
        r.Riga("\\par");
        const double delta[3] = {massimo[0] - minimo[0], massimo[1] - minimo[1], massimo[2] - minimo[2]};
        r.TabellaEstesa("", 0, 1, SenzaNumeri,
                        {Reale("3." + suite::SimboliRTF("D", "X"), -1500, &delta[0], dl),
                         Reale("3." + suite::SimboliRTF("D", "Y"), -900, &delta[1], dl),
                         Reale("3." + suite::SimboliRTF("D", "Z"), -900, &delta[2], dl)},
                        true);
    }
    r.Riga("\\par");
}

void CapitoloArmatureSoletta(RelazioneKOLV& r) {
    const ProgettoKOLV& p = r.progetto;
    const int dl = Opzioni(r).DecimaliLunghezze;
    const int nb = std::clamp(p.NBarreLongGetto, 0, MaxBarreLong);
    if (nb > 0) {
        for (int i = 1; i <= nb; ++i) {
            const BarraLongitudinale& g = p.BarraLongGetto[std::size_t(i)];
            double a1 = 0, a2 = 0;
            EstremiBarraAppoggi(p, g.StartRef, g.EndRef, g.StartDistance, g.EndDistance, g.Diameter, DiamAncoraggio,
                                r.LengthFactor(), a1, a2);
            r.Cella(0, i) = EtichettaBarraSoletta(i);
            r.Cella(1, i) = E(g.Description);
            r.Cella(2, i) = Intero(g.Count) + "Ø" + Generale(g.Diameter);
            r.Cella(3, i) = Fisso(g.Y, dl);
            r.Cella(4, i) = Fisso(g.Z, dl);
            r.Cella(5, i) = Fisso(a1, dl);
            r.Cella(6, i) = Fisso(a2, dl);
        }
        r.TabellaEstesa(T("1396Armatura longitudinale"), 5, nb, SenzaNumeri,
                        {Testo(T("0326pos."), 720, r.Celle(0, 1, nb)), Testo("", 2000, r.Celle(1, 1, nb)),
                         Testo(T("1397armatura"), 1200, r.Celle(2, 1, nb)), Testo("Y", 1200, r.Celle(3, 1, nb)),
                         Testo("Z", 1200, r.Celle(4, 1, nb)), Testo("X " + T("0196iniziale"), 1600, r.Celle(5, 1, nb)),
                         Testo("X " + T("0197finale"), 1600, r.Celle(6, 1, nb))},
                        true);
        r.Riga("\\par");
    }
    const int nz = std::clamp(p.NZoneStaffeGetto, 0, MaxZoneStaffeGetto);
    if (nz > 0) {
        const auto appoggio = [&](int k) { return k >= 0 && k <= MaxAppoggi ? p.XAppoggio[std::size_t(k)] : 0.0; };
        for (int z = 1; z <= nz; ++z) {
            const ZonaStaffe& s = p.ZonaStaffeGetto[std::size_t(z)];
            r.Cella(0, z) = "S-S" + Intero(z);
            r.Cella(1, z) = E(s.Description);
            r.Cella(2, z) = Intero(s.Legs) + "Ø" + Generale(s.Diameter) + "/" + Fisso(s.Spacing, dl);
            r.Cella(3, z) = Fisso(s.StartDistance + appoggio(s.StartRef), dl);
            r.Cella(4, z) = Fisso(s.EndDistance + appoggio(s.EndRef), dl);
            r.Cella(5, z) = " " + NomeParteSezione(s.Roles);
        }
        r.TabellaEstesa(T("1402Armatura trasversale"), 5, nz, SenzaNumeri,
                        {Testo(T("0326pos."), 720, r.Celle(0, 1, nz)), Testo("", 2000, r.Celle(1, 1, nz)),
                         Testo(T("1397armatura"), 1600, r.Celle(2, 1, nz)),
                         Testo("X " + T("0196iniziale"), 1600, r.Celle(3, 1, nz)),
                         Testo("X " + T("0197finale"), 1600, r.Celle(4, 1, nz)),
                         Testo(T("1418 funzione"), 4600, r.Celle(5, 1, nz), "ql")},
                        true);
        r.Riga("\\par");
    }
}

void ArmatureTraviPrefabbricate(RelazioneKOLV& r, const std::string& numero, int livello, bool rigaPrimaDelTitolo) {
    const ProgettoKOLV& p = r.progetto;
    const int npref = std::clamp(p.NPref, 0, MaxPref);
    if (npref <= 0) return;
    const int dl = Opzioni(r).DecimaliLunghezze;
    r.TitoloSottocapitolo(numero + " ", npref == 1 ? T("1011Armature trave prefabbricata") : T("1012Armature travi prefabbricate"),
                          livello);
    int j = 1;
    const auto alcuna = [&](auto&& condizione) {
        for (int b = 1; b <= npref; ++b)
            if (condizione(b)) return true;
        return false;
    };
    const auto titoloTrave = [&](int b) { r.Riga("{\\b\\ul " + E(NomeTrave(p, b)) + "}" + "\\par"); };
    if (alcuna([&](int b) { return p.NGruppiTrefoli[std::size_t(b)] > 0; })) {
        r.TitoloSottocapitolo(numero + "." + Intero(j++) + " ", T("1013Armature di precompressione pretesate"), livello + 1);
        for (int b = 1; b <= npref; ++b) {
            if (p.NGruppiTrefoli[std::size_t(b)] <= 0) continue;
            if (npref > 1) {
                titoloTrave(b);
                r.Riga("\\par");
            }
            for (int g = 1; g <= std::min(p.NGruppiTrefoli[std::size_t(b)], MaxGruppiTrefoli); ++g)
                CapitoloTrefoliPretesi(r, b, g);
        }
    }
    if (alcuna([&](int b) { return p.NCaviA[std::size_t(b)] > 0; })) {
        r.TitoloSottocapitolo(numero + "." + Intero(j++) + " ", T("0566Armature di precompressione postese"), livello + 1);
        for (int b = 1; b <= npref; ++b) {
            if (p.NCaviA[std::size_t(b)] <= 0) continue;
            if (npref > 1) {
                titoloTrave(b);
                r.Riga("\\par");
            }
            for (int t = 1; t <= std::min(p.NCaviA[std::size_t(b)], MaxCaviA); ++t) CapitoloCavoPostTeso(r, DatiCavo(r, b, t));
        }
    }
    const auto lenta = [&](int b) {
        return p.NBarreLongPref[std::size_t(b)] > 0 || p.NZoneStaffePref[std::size_t(b)] > 0 ||
               p.BarreAppoggioPref[std::size_t(b)].Count > 0;
    };
    if (alcuna(lenta)) r.TitoloSottocapitolo(numero + "." + Intero(j) + " ", T("0127Armatura lenta"), livello + 1);
    for (int b = 1; b <= npref; ++b) {
        if (lenta(b) && npref > 1) {
            if (rigaPrimaDelTitolo) {
                r.Riga("\\par");
                titoloTrave(b);
            } else {
                titoloTrave(b);
                r.Riga("\\par");
            }
        }
        CapitoloArmaturaLongitudinale(r, b);
        CapitoloZoneStaffe(r, b);
        const BarreAppoggio& a = p.BarreAppoggioPref[std::size_t(b)];
        const int barre = a.Count;
        const double diametro = a.Diameter, lunghezza = a.Length, quota = a.Z;
        r.TabellaEstesa(T("0917armatura longit. appoggio"), 5, 1, SenzaNumeri,
                        {Colonna{"n. barre", 1600, "qr", "qr", suite::ColonnaIntera, &barre, 0},
                         Reale("Ø", 1200, &diametro, 0), Reale(T("0832lunghezza"), 1600, &lunghezza, dl),
                         Reale(T("0574quota") + " z", 1600, &quota, dl)},
                        true);
        r.Riga("\\par");
    }
}

bool ArmatureGettoInOpera(RelazioneKOLV& r, const std::string& numero, int livello) {
    const ProgettoKOLV& p = r.progetto;
    if (p.NBarreLongGetto <= 0 && p.NZoneStaffeGetto <= 0 && p.NCaviB <= 0) return false;
    r.TitoloSottocapitolo(numero + " ", T("1014Armature") + (p.NPref > 0 ? " " + T("0552getto in opera") : ""), livello);
    int j = 1;
    if (p.NCaviB > 0) {
        r.TitoloSottocapitolo(numero + ".1 ", T("1015Cavi di precompressione postesi"), livello + 1);
        for (int t = 1; t <= std::min(p.NCaviB, MaxCaviB); ++t) CapitoloCavoPostTeso(r, DatiCavo(r, 0, t));
        ++j;
    }
    if (p.NBarreLongGetto > 0 || p.NZoneStaffeGetto > 0) {
        r.TitoloSottocapitolo(numero + "." + Intero(j) + " ", T("0127Armatura lenta"), livello + 1);
        CapitoloArmatureSoletta(r);
    }
    return true;
}

}  // namespace kolv
