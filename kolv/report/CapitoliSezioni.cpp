// Loads, sections and losses of the report: the phase-1 loads, the make-up of
// a cross-section (concrete, transformed section, strands, tendons, bars) and
// the loss tables of strands and tendons.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "kolv/engine/KOLVCalcolo.h"
#include "kolv/engine/MaterialiCalcolo.h"
#include "kolv/report/ColonneRelazione.h"
#include "kolv/report/KOLVRTF.h"

namespace kolv {

namespace {

using namespace colonne;

// Stage codes outside 1 to 3 yield a bracketed notice, so a load with such a code is still listed.
std::string FaseInserimento(int codice) {
    switch (codice) {
        case 1: return T("0191sollevamento");
        case 2: return T("0192trasporto");
        case 3: return T("0193getto soletta");
        default: return "<" + T("1420non definito") + ">";
    }
}

/// Element i of a 1-based input list; an index beyond it is an error of the
/// section data, which ends the report.
template <class V>
auto Di(const std::vector<V>& v, int i) {
    // Returns a copy, since auto drops the reference. A nested call such as Di(Di(v, trave), k)
    // therefore copies the inner list, and its result stays valid after the temporary is gone.
    if (i < 0 || i >= static_cast<int>(v.size())) throw std::out_of_range("section data of the report");
    return v[std::size_t(i)];
}

std::string Percento(double x) { return Fisso(x, 1) + "%"; }

}  // namespace

// Lists the first-phase loads beam by beam, distributed ones first. Both tables are filled in the
// same Cella and Valore columns, so the first must be written before the rows of the second are
// set.
void CapitoloCarichiFase1(RelazioneKOLV& r) {
    const ProgettoKOLV& p = r.progetto;
    const auto& o = Opzioni(r);
    r.Riga("\\par");
    const int npref = std::clamp(p.NPref, 0, MaxPref);
    for (int b = 1; b <= npref; ++b) {
        if (npref > 1) r.Riga("{\\b\\ul " + E(NomeTrave(p, b)) + "}" + "\\par");
        const CarichiDistribuitiTrave& d = p.CarichiDistrFase1[std::size_t(b)];
        const CarichiConcentratiTrave& c = p.CarichiConcFase1[std::size_t(b)];
        // The counts are limited to the fixed capacity because the load arrays are indexed without
        // a check; a negative count becomes 0.
        const int nd = std::clamp(d.N, 0, MaxCarichiFase1), nc = std::clamp(c.N, 0, MaxCarichiFase1);
        if (nd == 0 && nc == 0) r.Riga("<" + T("1419nessun carico applicato in prima fase") + ">" + "\\par");
        const Colonna numeri{"n.", 480, "ql", "ql"};
        if (nd > 0) {
            for (int i = 1; i <= nd; ++i) {
                const CaricoDistribuitoFase1& q = d.Carichi[std::size_t(i)];
                r.Cella(0, i) = E(q.Description);
                r.Valore(0, i) = q.Intensity;
                r.Valore(1, i) = q.Start;
                r.Valore(2, i) = q.End;
                r.Cella(1, i) = FaseInserimento(q.Stage);
            }
            r.TabellaEstesa("", 0, nd, numeri,
                            {Testo(T("1421carico distribuito"), 2600, r.Celle(0, 1, nd), "ql"),
                             Reale(T("1422intensità") + " [" + UnitaF() + "/" + UnitaL() + "]", 1600,
                                   r.Valori(0, 1, nd), o.DecimaliCarichiLineari),
                             Reale(T("0278x iniziale"), 1600, r.Valori(1, 1, nd), o.DecimaliLunghezze),
                             Reale(T("0279x finale"), 1600, r.Valori(2, 1, nd), o.DecimaliLunghezze),
                             Testo(T("1423inserimento"), 2400, r.Celle(1, 1, nd), "qc")},
                            true);
            r.Riga("\\par");
        }
        if (nc > 0) {
            for (int i = 1; i <= nc; ++i) {
                const CaricoConcentratoFase1& q = c.Carichi[std::size_t(i)];
                r.Cella(0, i) = E(q.Description);
                r.Valore(0, i) = q.Intensity;
                r.Valore(1, i) = q.X;
                r.Cella(1, i) = FaseInserimento(q.Stage);
            }
            r.TabellaEstesa("", 0, nc, numeri,
                            {Testo(T("1424carico concentrato"), 2600, r.Celle(0, 1, nc), "ql"),
                             Reale(T("1422intensità") + " [" + UnitaF() + "]", 1600, r.Valori(0, 1, nc),
                                   o.DecimaliForze),
                             Reale("x", 1600, r.Valori(1, 1, nc), o.DecimaliLunghezze),
                             Testo(T("1423inserimento"), 2400, r.Celle(1, 1, nc), "qc")},
                            true);
            r.Riga("\\par");
        }
    }
}

// Prints the outline with a label beside some vertices, then area, inertia and centroid height.
// Vertices before inizio are the precast part and those from inizio on the cast in place one; the
// second table is printed even with no vertices.
void CapitoloSezioneCls(RelazioneKOLV& r, int n, int inizio, const std::vector<double>& y,
                        const std::vector<double>& z, double m, bool reagentePref, bool reagenteGetto) {
    const int dl = Opzioni(r).DecimaliLunghezze;
    const auto reazione = [](bool reagente) {
        return reagente ? T("1425reag.trazione") : T("1426non reag.trazione");
    };
    if (n <= 0) {
        r.Riga("<" + T("1430nessun vertice") + ">" + "\\par");
    } else {
        // The table reads y and z through raw pointers from entry 1, so the lists must hold n + 1
        // entries; the check has to come before the pointers are handed over.
        if (static_cast<int>(y.size()) <= n || static_cast<int>(z.size()) <= n)
            throw std::out_of_range("section outline of the report");
        r.DimensionaTestiColonna(n + 1);
        const auto etichetta = [&](int i, std::string testo) {
            // Labels outside 1 to n are dropped, which allows the offsets around inizio below to
            // be used without tests. With inizio = 1 the label of the precast end falls on row 0
            // and vanishes.
            if (i >= 1 && i <= n) r.TestoColonna(i) = std::move(testo);
        };
        if (inizio > 1) {
            etichetta(1, T("1427prefabb.:"));
            etichetta(2, reazione(reagentePref));
        }
        // With n = 12 and inizio = 9 the labels take rows 1, 2, 8, 10, 11 and 12. When two fall on
        // the same row the later one wins: at inizio = 3 the end label replaces the reaction text
        // of row 2.
        etichetta(inizio - 1, T("1428fine prefabb."));
        etichetta(inizio + 1, T("0552getto in opera"));
        etichetta(inizio + 2, "(m=" + Fisso(m, 3) + ")");
        etichetta(inizio + 3, reazione(reagenteGetto));
        r.Tabella(T("1429Sezione di calcestruzzo"), 4, n, Colonna{"n.", 500},
                  {Reale("Y", 1200, y.data() + 1, dl), Reale("Z", 1200, z.data() + 1, dl),
                   Testo("", 2400, r.Testi(1, n))});
    }
    CaratteristichePoligonali c;
    if (n > 0) c = CaratteristichePoligono(n, inizio, m, y, z);
    const double a = c.A, j = c.J, zg = c.yg;
    r.Riga("\\par");
    r.Tabella("", 0, 1, SenzaNumeri,
              {Reale("A", 1440, &a, dl + 1), Reale("2.J{\\sub f}", -1880, &j, dl + 2),
               Reale("2.Z{\\sub g}", -1440, &zg, dl)});
    r.Riga("\\par");
}

// Joins strands and tendons into one prestressing group and passes it with the ordinary bars to
// SezioneIdeale, both with the same n. With neither steel nor vertices the result is a default
// object.
CaratteristicheIdeali CaratteristicheSezioneIdeale(int nVertici, int inizio, const std::vector<double>& y,
                                                  const std::vector<double>& z, const PuntiAcciaio& barre,
                                                  const PuntiAcciaio& trefoli, const PuntiAcciaio& cavi, double n,
                                                  double m) {
    PuntiAcciaio precompressione;
    for (const PuntiAcciaio* l : {&trefoli, &cavi})
        for (int i = 1; i <= l->N; ++i) {
            precompressione.Z.push_back(Di(l->Z, i));
            precompressione.A.push_back(Di(l->A, i));
            ++precompressione.N;
        }
    // The bars are passed on whole, so their list lengths are checked here; the prestressing
    // points were already checked one at a time by Di.
    if (barre.N > 0 && (static_cast<int>(barre.Z.size()) <= barre.N || static_cast<int>(barre.A.size()) <= barre.N))
        throw std::out_of_range("bars of the report");
    CaratteristicheIdeali c;
    if (nVertici > 0 || barre.N > 0 || precompressione.N > 0) {
        const int nv = std::max(nVertici, 0);
        // One entry beyond the vertex count is needed because the lists are counted from 1. This
        // holds even for a section of bars alone: with nv = 0 both lists still need one entry.
        if (static_cast<int>(y.size()) <= nv || static_cast<int>(z.size()) <= nv)
            throw std::out_of_range("section outline of the report");
        c = SezioneIdeale(nv, inizio, m, y, z, GruppoAcciaio{barre.N, barre.Z, barre.A, n},
                          GruppoAcciaio{precompressione.N, precompressione.Z, precompressione.A, n});
    }
    return c;
}

// Prints area, inertia and centroid height of the transformed section. Here n is the factor given
// to the steel groups, shown in the label, and nVertici the vertex count, whereas
// CapitoloSezioneCls calls its vertex count n.
void CapitoloSezioneIdeale(RelazioneKOLV& r, int nVertici, int inizio, const std::vector<double>& y,
                           const std::vector<double>& z, const PuntiAcciaio& barre, const PuntiAcciaio& trefoli,
                           const PuntiAcciaio& cavi, double n, double m) {
    const int dl = Opzioni(r).DecimaliLunghezze;
    const CaratteristicheIdeali c = CaratteristicheSezioneIdeale(nVertici, inizio, y, z, barre, trefoli, cavi, n, m);
    const std::string vuota;
    const double a = c.Ai, j = c.Ji, zg = c.yGi;
    r.Tabella("", 0, 1, SenzaNumeri,
              {Testo(T("1431Sezione ideale") + " (n=" + Fisso(n, 3) + ")", 3360, &vuota),
               Reale("3.A{\\sub id}", -1440, &a, dl + 1), Reale("4.J{\\sub f,id}", -1680, &j, dl + 2),
               Reale("4.Z{\\sub g,id}", -1440, &zg, dl)});
    r.Riga("\\par");
}

void CapitoloArmaturePrecompressione(RelazioneKOLV& r, const PuntiAcciaio& trefoli) {
    const int dl = Opzioni(r).DecimaliLunghezze;
    const int n = trefoli.N;
    if (n < 1) {
        r.Riga("<" + T("1433nessuna armatura di precompressione pretesa") + ">" + "\\par");
    } else {
        double ap = 0, s = 0;
        for (int k = 1; k <= n; ++k) {
            const double zk = Di(trefoli.Z, k), ak = Di(trefoli.A, k);
            // Rows are filled in reverse: of 3 entries the first goes to row 3 and the last to row
            // 1. The sums below do not depend on the order.
            r.Valore(0, n - k + 1) = zk;
            r.Valore(1, n - k + 1) = ak;
            ap += ak;
            s += ak * zk;
        }
        r.Tabella(T("1432Armature di precompressione"), 4, n, Colonna{"n.", 360},
                  {Reale("Z", 1440, r.Valori(0, 1, n), dl), Reale(T("0565area"), 1440, r.Valori(1, 1, n), dl + 1)});
        r.Riga("\\par");
        // Centroid as first moment over area: areas 1 and 3 at heights 0.1 and 0.2 give 0.7 / 4 =
        // 0.175. A total area of 0 gives 0.
        const double zg = ap != 0 ? s / ap : 0;
        r.Tabella("", 0, 1, SenzaNumeri,
                  {Reale("3.Z{\\sub g,p}", -1800, &zg, dl), Reale("2.A{\\sub p}", -1440, &ap, dl + 1)});
        r.Riga("\\par");
    }
    r.Riga("\\par");
}

void CapitoloCaviSezione(RelazioneKOLV& r, int n, const std::vector<int>& codici, const std::vector<double>& z,
                         const std::vector<double>& area, int trave) {
    if (n <= 0) return;
    const ProgettoKOLV& p = r.progetto;
    const int dl = Opzioni(r).DecimaliLunghezze;
    for (int k = 1; k <= n; ++k) {
        const int c = Di(codici, k);
        // Each entry carries its own ordinate and area: the list order need
        // not follow the tendon numbers.
        r.Valore(0, k) = Di(z, k);
        r.Valore(1, k) = Di(area, k);
        // The sign of the code selects the list: 2 is CavoB[2], -2 is CavoA[trave][2]. The cast
        // brings the first arm to CavoPosteso, so that both kinds are read through one reference.
        const CavoPosteso& cavo = c > 0 ? static_cast<const CavoPosteso&>(p.CavoB.at(std::size_t(c)))
                                        : p.CavoA.at(std::size_t(trave)).at(std::size_t(-c));
        r.Cella(0, k) = TitoloCavo(cavo, std::abs(c));
        r.Cella(1, k) = E(p.AcciaioPrec.at(std::size_t(cavo.Material)).Name);
    }
    r.Tabella(T("1434Cavi postesi"), 4, n, Colonna{"", 360},
              {Testo("", 3600, r.Celle(0, 1, n)), Reale("Z", 1440, r.Valori(0, 1, n), dl),
               Reale(T("0565area"), 1440, r.Valori(1, 1, n), dl + 1),
               Testo(T("1037tipo acciaio"), 2400, r.Celle(1, 1, n))});
    r.Riga("\\par");
}

void CapitoloArmatureLente(RelazioneKOLV& r, int trave, int n, const std::vector<double>& z,
                           const std::vector<int>& codici, const std::vector<double>& area) {
    if (n <= 0) return;
    const ProgettoKOLV& p = r.progetto;
    const int dl = Opzioni(r).DecimaliLunghezze;
    const int nBarre = p.NBarreLongPref.at(std::size_t(trave));
    for (int k = 1; k <= n; ++k) {
        const int c = Di(codici, k);
        std::string testo;
        // One code covers three sources. With nBarre = 5, code 3 is precast bar group 3, code 6
        // the support bars of the beam, and -2 group 2 of the cast in place part.
        if (c < 1) {
            const BarraLongitudinale& g = p.BarraLongGetto.at(std::size_t(-c));
            testo = E(g.Description) + "  " + Intero(g.Count) + "Ø" + Generale(g.Diameter);
        } else if (c > nBarre) {
            const BarreAppoggio& g = p.BarreAppoggioPref.at(std::size_t(trave));
            testo = T("0917armatura longit. appoggio") + "  " + Intero(g.Count) + "Ø" + Generale(g.Diameter);
        } else {
            const BarraLongitudinale& g = p.BarraLongPref.at(std::size_t(trave)).at(std::size_t(c));
            testo = E(g.Description) + "  " + Intero(g.Count) + "Ø" + Generale(g.Diameter);
        }
        r.Valore(0, k) = Di(z, k);
        r.Valore(1, k) = Di(area, k);
        r.Cella(0, k) = testo;
    }
    r.Tabella(T("0569Armature lente longitudinali"), 4, n, Colonna{"n.", 360},
              {Reale("Z", 1440, r.Valori(0, 1, n), dl), Reale(T("0565area"), 1440, r.Valori(1, 1, n), dl + 1),
               Testo("", 4800, r.Celle(0, 1, n))});
    r.Riga("\\par");
}

namespace {

std::string IntestazioneDelta() { return "4." + suite::SimboliRTF("Ds", "sp"); }
std::string IntestazioneRapporto() {
    return "9." + suite::SimboliRTF("Ds", "sp") + "/" + suite::SimboliRTF("s", "spi");
}
// Row order is fixed here as shrinkage, relaxation, creep; both loss chapters fill their rows 1 to
// 3 in that order and read the labels back through Testi.
void EtichetteCadute(RelazioneKOLV& r) {
    r.TestoColonna(1) = T("1435ritiro cls");
    r.TestoColonna(2) = T("1436rilassamento acciaio");
    r.TestoColonna(3) = T("1437viscosità cls");
}

}  // namespace

// For the strand groups of a beam, gives the loss of stage t by cause: as a stress, as a
// percentage of the initial stress and as a share of that cause's full loss. The creep of stages 2
// and 3 comes from the caller, that of stage 4 from the result store.
void CapitoloCaduteTrefoli(RelazioneKOLV& r, int t, int trave, const std::vector<double>& viscosita2,
                           const std::vector<double>& viscosita3, const std::string& didascalia) {
    const ProgettoKOLV& p = r.progetto;
    const RisultatiVerifiche& ris = r.risultati;
    const int dp = Opzioni(r).DecimaliPressioni;
    if (t < 1 || t > 4) throw std::out_of_range("loss stage");
    const int ng = std::clamp(p.NGruppiTrefoli.at(std::size_t(trave)), 0, MaxGruppiTrefoli);
    EtichetteCadute(r);
    const auto perdita = [&](const Lista2<R5>& v, int k) {
        return Di(Di(v, trave), k)[std::size_t(t)];
    };
    for (int k = 1; k <= ng; ++k) {
        const GruppoTrefoliProgetto& g = p.GruppoTrefoli[std::size_t(trave)][std::size_t(k)];
        const AcciaioPrecProgetto& s = p.AcciaioPrec.at(std::size_t(g.Material));
        const double sigma0 = g.InitialStress;
        double quota[4] = {}, frazione[4] = {};
        // Shrinkage: the stage's share of the whole loss.
        frazione[1] = perdita(ris.RitiroCavi, k);
        // Full shrinkage loss as a fraction of the initial stress: 0.0003 * 200000 / 1200 = 0.05,
        // taken negative. A stage value of -0.02 is then a share of 40%.
        const double rifRitiro = sigma0 > 0 ? -p.CalcestruzzoPref.Shrinkage * s.E / sigma0 : 0;
        quota[1] = rifRitiro != 0 ? frazione[1] / rifRitiro * 100 : 0;
        // Relaxation.
        frazione[2] = perdita(ris.RilassamentoCavi, k);
        // Reference relaxation for the steel's class at the group's stress ratio, for example 1232
        // / (1.1 * 1600) = 0.7. A zero Fp1k leaves the reference at 0 and the share at 0 as well.
        const double rifRil = s.Fp1k != 0 ? RilassamentoEC2(s.RelaxationClass, sigma0 / (1.1 * s.Fp1k)) : 0;
        quota[2] = rifRil != 0 ? frazione[2] / rifRil * 100 : 0;
        // Creep: the stage's share of the three creep stages.
        const double c2 = Di(viscosita2, k), c3 = Di(viscosita3, k), c4 = Di(Di(ris.CaduteCaviValori, trave), k);
        const double totale = c2 + c3 + c4;
        // Stage 1 has no creep. For the others, c2 = -0.03, c3 = -0.01 and c4 = -0.04 total -0.08,
        // so stage 3 has a share of 12.5%.
        frazione[3] = t == 1 ? 0 : t == 2 ? c2 : t == 3 ? c3 : c4;
        quota[3] = t == 1 || totale == 0 ? 0 : frazione[3] / totale * 100;
        // The table has columns for two groups; later ones are read and computed but not stored.
        if (k > 2) continue;
        // Group 1 uses text columns 0 and 1 with value column 0, group 2 text columns 2 and 3 with
        // value column 1. The column list below repeats these numbers and must change with them.
        const int ct = 2 * (k - 1), cv = k - 1;
        for (int riga = 1; riga <= 3; ++riga) {
            r.Cella(ct, riga) = Percento(quota[riga]);
            r.Valore(cv, riga) = sigma0 * frazione[riga];
            r.Cella(ct + 1, riga) = Percento(frazione[riga] * 100);
        }
        if (quota[3] == 0) r.Cella(ct, 3) = "-";
        if (t == 1) r.Cella(ct + 1, 3) = "-";
    }
    const int righe = t == 1 ? 2 : 3;
    std::vector<Colonna> colonne{Testo("", 2800, r.Testi(1, righe)), Testo("%", 800, r.Celle(0, 1, righe)),
                                 Reale(IntestazioneDelta(), -1500, r.Valori(0, 1, righe), dp),
                                 Testo(IntestazioneRapporto(), -1500, r.Celle(1, 1, righe))};
    if (ng > 1) {
        colonne.push_back(Testo("%", 800, r.Celle(2, 1, righe)));
        colonne.push_back(Reale(IntestazioneDelta(), -1500, r.Valori(1, 1, righe), dp));
        colonne.push_back(Testo(IntestazioneRapporto(), -1500, r.Celle(3, 1, righe)));
    }
    r.Tabella(didascalia, 4, righe, SenzaNumeri, colonne);
    r.Riga("\\par");
}

// Prints the three losses of tendon i of CavoB. The stored values are fractions of its initial
// stress, and there is no stage or share column: at 1300 a loss of -0.05 gives -65 and -5.0%.
void CapitoloCaduteCavo(RelazioneKOLV& r, const std::string& didascalia, int i) {
    const ProgettoKOLV& p = r.progetto;
    const RisultatiVerifiche& ris = r.risultati;
    const double sigma = p.CavoB.at(std::size_t(i)).InitialStress;
    const double f[4] = {0, Di(ris.RitiroCaviB, i), Di(ris.RilassamentoCaviB, i), Di(ris.CaduteCaviB, i)};
    EtichetteCadute(r);
    for (int riga = 1; riga <= 3; ++riga) {
        r.Valore(0, riga) = sigma * f[riga];
        r.Cella(0, riga) = Percento(f[riga] * 100);
    }
    r.Tabella(didascalia, 4, 3, SenzaNumeri,
              {Testo("", 2520, r.Testi(1, 3)),
               Reale(IntestazioneDelta(), -1560, r.Valori(0, 1, 3), Opzioni(r).DecimaliPressioni),
               Testo(IntestazioneRapporto(), -1560, r.Celle(0, 1, 3))});
    r.Riga("\\par");
}

}  // namespace kolv
