// The ultimate-limit-state chapters of a section: bending, shear, torsion and
// shear with torsion, read from the result store between the two enclosing
// samples.
#include <algorithm>
#include <cmath>

#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "kolv/engine/ValoreInAscissa.h"
#include "kolv/geometry/GeometriaTrave.h"
#include "kolv/report/ColonneRelazione.h"
#include "kolv/report/KOLVRTF.h"
#include "kolv/report/LetturaRisultati.h"

namespace kolv {

namespace {

using namespace colonne;
using lettura::At;
using lettura::I;

// Fetches the extremes of action q at x into vmax and vmin. The found flag is dropped here, so the
// chapters set both to 0 beforehand and take zeros as no action.
void Estremi(const RelazioneKOLV& r, int q, int istante, double x, double& vmax, double& vmin) {
    bool trovato = false;
    ValoreInAscissa(r.progetto, r.risultati, q, istante, 1, x, trovato, vmax, vmin);
}

/// The precast beam of x, 0 for none: the one whose section the engine took
/// there, so that the per-beam values are read where they were stored. At an
/// end a beam holds (where two beams butt, the one ending there) as the
/// section calculation has it.
int TraveInAscissa(const ProgettoKOLV& p, double x) { return LocalizzaAscissaVista(p, x).b; }

/// The interval of x on the samples of the phase of `istante`.
lettura::Intervallo Campioni(const RisultatiVerifiche& ris, int istante, int b, double x) {
    // First-phase samples are kept per beam, so b must be a real beam up to instant 4. From
    // instant 5 on one list serves all beams and b is not used, which lets the second phase work
    // with b = 0.
    if (istante <= 4) return lettura::IntervalloCampioni(At(ris.XPuntiFase1, b), At(ris.NPuntiFase1, b), x);
    return lettura::IntervalloCampioni(ris.XPuntiFase2, ris.NPuntiFase2, x);
}

/// Whether a row of prestressing steel holds steel of the section: the
/// engine stores a height of 0 for a group with no bonded area in the
/// section and no prestrain for steel not acting there. A row with both (a
/// joint past the beam's strands) would print a steel that takes no part.
bool AcciaioInSezione(double z, double deformazione) { return z != 0 || deformazione != 0; }

std::string Nullo(const std::string& testo) { return "<" + T(testo) + ">" + "\\par"; }

/// The angle column of the shear and torsion tables: its header and factor.
std::string IntestazioneAngolo() {
    const std::string& nome = suite::Impostazioni().NomiUnita[5];
    int caratteri = 0;
    // Counts characters and not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are
    // skipped, so a degree sign of two bytes counts once.
    for (unsigned char c : nome) caratteri += (c & 0xC0) != 0x80;
    // The number before the dot matches the visible length of the header. The 4 covers the symbol,
    // the space and the two brackets, so a one-character unit gives 5.
    return Intero(caratteri + 4) + "." + suite::SimboliRTF("q", "") + " [" + nome + "]";
}
double FattoreAngolo() { return suite::Impostazioni().FattoriUnita[5]; }

/// A one-row table of the given columns (labels in the header).
void TabellaRiga(RelazioneKOLV& r, const std::string& didascalia, int livello, const std::vector<Colonna>& c) {
    r.Tabella(didascalia, livello, 1, SenzaNumeri, c);
}

}  // namespace

// Prints the strain of the prestressing steel, then a row of resistance and strains for each
// moment sign, then the comparison with the acting extremes. Both phases fill the same Valore
// grid, so the final table and the comparison do not depend on the phase.
void CapitoloFlessioneSLU(RelazioneKOLV& r, int istante, double x) {
    const ProgettoKOLV& p = r.progetto;
    const RisultatiVerifiche& ris = r.risultati;
    const auto& o = Opzioni(r);
    double mMax = 0, mMin = 0;
    Estremi(r, QMomento, istante, x, mMax, mMin);
    if (mMax == 0 && mMin == 0) {
        r.Riga(Nullo("1451sollecitazioni flettenti nulle"));
        r.Riga("\\par");
        return;
    }
    const int b = TraveInAscissa(p, x);
    // A first-phase instant outside every beam has no samples to read.
    if (istante <= 4 && b == 0) return;
    const lettura::Intervallo c = Campioni(ris, istante, b, x);
    const auto in = [&](const auto& lista, int campo) { return I(lista, campo, c.i1, c.i2, c.x1, c.x2, x); };
    const int dl = o.DecimaliLunghezze;
    // Columns 0..5 of a row: neutral axis, moment, top strain and ordinate,
    // bottom strain and ordinate, by the store's member numbers.
    constexpr int Positivo1[6] = {2, 1, 3, 4, 5, 6}, Negativo1[6] = {8, 7, 9, 10, 11, 12};
    // Entry 1 of each map is the resisting moment: members 1 and 7 in the first phase, 1 and 2 in
    // the second. The code below relies on that position, both to pick the slot and to read the
    // resistances back from column 1.
    constexpr int Positivo2[6] = {6, 1, 7, 8, 9, 10}, Negativo2[6] = {11, 2, 12, 13, 14, 15};
    if (istante <= 4) {
        const int slot = istante <= 1 ? 1 : 2;
        for (int k = 0; k < 6; ++k) {
            r.Valore(k, 1) = in(At(ris.FlessioneSLUFase1[std::size_t(Positivo1[k])], b), slot);
            r.Valore(k, 2) = in(At(ris.FlessioneSLUFase1[std::size_t(Negativo1[k])], b), slot);
        }
        const int gruppi = p.NGruppiTrefoli.at(std::size_t(b));
        // The row's text after its caption, empty for steel not in the section.
        const auto presollecitazione = [&](int k) -> std::string {
            const double z = I(At(At(ris.ValoriFase1Punti[5], b), k), c.i1, c.i2, c.x1, c.x2, x);
            const double e = in(At(At(ris.FlessioneSLUFase1_13, b), k), slot);
            if (!AcciaioInSezione(z, e)) return {};
            return ": " + suite::SimboliRTF("e", "sp,z=" + Fisso(z, dl)) + "=" + Fisso(e, 5) + "\\par";
        };
        for (int g = 1; g <= gruppi; ++g) {
            const std::string valori = presollecitazione(g);
            if (valori.empty()) continue;
            std::string riga = T("1452Presollecitazione armature pretese") + " ";
            if (gruppi > 1) riga += T("0558gruppo") + " " + Intero(g);
            r.Riga(riga + valori);
        }
        // Tendons follow the strand groups in the same stored list: with 2 groups, tendon 1 is
        // read at index 3. The printed number is the tendon's own, without the offset.
        for (int k = 1; k <= p.NCaviA.at(std::size_t(b)); ++k)
            if (const std::string valori = presollecitazione(gruppi + k); !valori.empty())
                r.Riga(T("1453Presollecitazione cavo posteso") + " " + Intero(k) + valori);
    } else {
        // Counts the rows kept. Steel that takes no part is skipped without raising m, so the
        // table has no empty rows and is left out when m stays 0.
        int m = 0;
        const auto riga = [&](std::string etichetta, double z, double e) {
            if (!AcciaioInSezione(z, e)) return;
            ++m;
            r.Cella(0, m) = std::move(etichetta);
            r.Valore(0, m) = z;
            r.Valore(1, m) = e;
        };
        const auto lineare = [&](const Lista<double>& v) { return I(v, c.i1, c.i2, c.x1, c.x2, x); };
        // At b = 0 there is no beam to take strand groups from, so this loop is skipped; the
        // second-phase tendons and the resistances below are still handled.
        if (b > 0)
            for (int g = 1; g <= p.NGruppiTrefoli.at(std::size_t(b)); ++g) {
                const std::string& nome = p.GruppoTrefoli.at(std::size_t(b)).at(std::size_t(g)).Description;
                riga(nome.empty() ? T("1454Armature pretese") : E(nome),
                     lineare(At(At(ris.FlessioneSLUFase2Cavi[1], b), g)),
                     lineare(At(At(ris.FlessioneSLUFase2Cavi[7], b), g)));
            }
        const int caviB = At(ris.FlessioneSLUFase2_3, c.i1);
        for (int k = 1; k <= caviB; ++k)
            riga(T("1455Armature postese"), lineare(At(ris.FlessioneSLUFase2CaviB[2], k)),
                 lineare(At(ris.FlessioneSLUFase2CaviB[8], k)));
        // This table must be written before the moment rows are filled: they overwrite Valore
        // columns 0 and 1 and Cella column 0, which hold the ordinates, strains and labels used
        // here.
        if (m > 0) {
            r.Tabella(T("1456presollecitazione nelle armature di precompressione"), 6, m, SenzaNumeri,
                      {Testo("", 2400, r.Celle(0, 1, m)),
                       Reale("Z " + T("1457cavo risult."), 1800, r.Valori(0, 1, m), dl),
                       Reale("4." + suite::SimboliRTF("De", "sp"), -1440, r.Valori(1, 1, m), 5)});
            r.Riga("\\par");
        }
        const int slot = istante == 5 ? 1 : 2;
        const bool assiale = istante == 6 && p.SituazioniAttive[SforzoNormaleSLU];
        const auto valori = [&](int riga, const int (&membri)[6], bool positivo) {
            int s = slot;
            const double resistenza = in(ris.TaglioTorsioneFase2[std::size_t(membri[1])], slot);
            if (assiale) {
                const double r0 = in(ris.TaglioTorsioneFase2[std::size_t(membri[1])], 0);
                // Keeps the resistance nearer to zero. With 900 in slot 2 and 850 in slot 0 the
                // positive row takes slot 0; in the negative row -700 against -650 also gives slot
                // 0, as -650 is greater.
                if (positivo ? r0 < resistenza : r0 > resistenza) s = 0;
            }
            // The whole row is read from the chosen slot, so neutral axis and strains belong to
            // the same state as the moment printed beside them.
            for (int k = 0; k < 6; ++k) r.Valore(k, riga) = in(ris.TaglioTorsioneFase2[std::size_t(membri[k])], s);
        };
        valori(1, Positivo2, true);
        valori(2, Negativo2, false);
    }
    r.Cella(0, 1) = "(+)";
    r.Cella(0, 2) = "(-)";
    const int ds = o.DecimaliSollecitazioni;
    const std::string sup = suite::SimboliRTF("e", "sup"), inf = suite::SimboliRTF("e", "inf");
    r.Tabella("", 0, 2, SenzaNumeri,
              {Testo(T("1458fless."), 1000, r.Celle(0, 1, 2)),
               Reale("Z " + T("1459asse neutro"), 1680, r.Valori(0, 1, 2), dl),
               Reale("Mr", 2280, r.Valori(1, 1, 2), ds), Reale("4." + sup, -1440, r.Valori(2, 1, 2), 5),
               Reale("4.Z{\\sub " + sup + "}", -1080, r.Valori(3, 1, 2), dl),
               Reale("4." + inf, -1440, r.Valori(4, 1, 2), 5),
               Reale("4.Z{\\sub " + inf + "}", -1080, r.Valori(5, 1, 2), dl)});
    r.Riga("\\par");
    // The resistances are read back from the table's own cells, so nothing may refill Valore
    // column 1 between the filling above and this line.
    const double mrPos = r.Valore(1, 1), mrNeg = r.Valore(1, 2);
    const std::string non = " * " + T("1460verifica non soddisfatta");
    // Each sign is checked only if a moment of that sign acts, which also keeps the division
    // defined. With mMax = 400 and mrPos = 500 the factor is 500 / 400 = 1.250.
    if (mMax > 0) {
        const std::string esito = mMax <= mrPos ? " < " + Fisso(mrPos, ds) + "  K{\\sub r}=" + Fisso(mrPos / mMax, 3)
                                                : " > " + Fisso(mrPos, ds) + non;
        r.Riga("M{\\sub d,max} = " + Fisso(mMax, ds) + " " + esito + "\\par");
    }
    // On the negative side the comparison turns round: -200 against a resistance of -300 passes
    // because -200 >= -300, and the quotient of two negatives gives 1.500.
    if (mMin < 0) {
        const std::string esito = mMin >= mrNeg ? " > " + Fisso(mrNeg, ds) + "  K{\\sub r}=" + Fisso(mrNeg / mMin, 3)
                                                : " < " + Fisso(mrNeg, ds) + non;
        r.Riga("M{\\sub d,min} = " + Fisso(mMin, ds) + " " + esito + "\\par");
    }
}

// Interpolates fourteen shear quantities between samples i1 and i2 and returns them under one
// numbering for both phases; entry 0 stays 0. In the argument list x stands between the two
// indices, unlike in the chapter functions, and a swapped call would still compile through
// implicit conversion.
std::array<double, 15> ValoriTaglioSLU(const RelazioneKOLV& r, int istante, int trave, int i1, double x, int i2) {
    const RisultatiVerifiche& ris = r.risultati;
    std::array<double, 15> q{};
    // Quantities 1..14 by the store's member numbers, first and second phase.
    constexpr int Fase1[15] = {0, 8, 6, 7, 9, 10, 12, 11, 13, 14, 3, 4, 5, 1, 15};
    // The two maps must stay aligned: quantity 13, the resistance checked, is member 1 in the
    // first phase and 3 in the second. Quantities 6 and 7 are stored in reverse order, as 12 and
    // 11 or 25 and 24.
    constexpr int Fase2[15] = {0, 21, 19, 20, 22, 23, 25, 24, 26, 27, 16, 17, 18, 3, 36};
    if (istante < 5) {
        const int slot = istante <= 1 ? 1 : istante == 2 ? 2 : 3;
        const Lista<double>& X = At(ris.XPuntiFase1, trave);
        const double x1 = At(X, i1), x2 = At(X, i2);
        for (int n = 1; n <= 14; ++n)
            q[std::size_t(n)] = I(At(ris.TaglioSLUFase1[std::size_t(Fase1[n])], trave), slot, i1, i2, x1, x2, x);
    } else {
        // Instant 6 reads slot 2 and instant 5 slot 0, while bending takes slot 1 at instant 5.
        // The two torsion chapters choose their slot as here.
        const int slot = istante == 6 ? 2 : 0;
        const double x1 = At(ris.XPuntiFase2, i1), x2 = At(ris.XPuntiFase2, i2);
        for (int n = 1; n <= 14; ++n)
            q[std::size_t(n)] = I(ris.TaglioTorsioneFase2[std::size_t(Fase2[n])], slot, i1, i2, x1, x2, x);
    }
    return q;
}

// Prints the shear check from the values of ValoriTaglioSLU. The interval i1, i2 comes from the
// caller and must belong to the sample list of the instant's phase, which is per beam before
// instant 5.
void CapitoloTaglioSLU(RelazioneKOLV& r, int istante, int trave, int i1, int i2, double x) {
    const auto& o = Opzioni(r);
    double vMax = 0, vMin = 0;
    Estremi(r, QTaglio, istante, x, vMax, vMin);
    if (vMax == 0 && vMin == 0) {
        r.Riga(Nullo("1461sollecitazioni taglianti nulle"));
        r.Riga("\\par");
        return;
    }
    const std::array<double, 15> q = ValoriTaglioSLU(r, istante, trave, i1, x, i2);
    const int dl = o.DecimaliLunghezze, df = o.DecimaliForze;
    const std::string vuota;
    // The sign of the stored angle is dropped. The variable must outlive the table call, because
    // the column is given its address, as with the entries of q.
    const double theta = std::abs(q[1]) * FattoreAngolo();
    std::vector<Colonna> t1{Testo(T("0021Calcestruzzo") + ":", 1920, &vuota),
                            Reale(IntestazioneAngolo(), -1200, &theta, 3), Reale("2.b{\\sub W}", -1200, &q[2], dl)};
    if (q[3] > 0) {
        t1.push_back(Testo(T("1462Staffe") + ":", 1920, &vuota));
        t1.push_back(Reale("3.A{\\sub SW}", -1200, &q[3], dl + 3));
    }
    TabellaRiga(r, "", 0, t1);
    r.Riga("\\par");
    TabellaRiga(r, "", 0,
                {Reale("d", -1200, &q[4], dl), Reale("K", -1200, &q[5], 3), Reale("3.A{\\sub sl}", -1200, &q[6], dl + 1),
                 Reale("2." + suite::SimboliRTF("r", "l"), -1200, &q[7], 4),
                 Reale("3." + suite::SimboliRTF("s", "cp"), -1200, &q[8], o.DecimaliPressioni),
                 Reale("2." + suite::SimboliRTF("a", "c"), -1200, &q[9], 3)});
    r.Riga("\\par");
    TabellaRiga(r, T("0625"), 3,
                {Reale("3.V{\\sub Rd}", -1800, &q[10], df), Reale("4.V{\\sub Rsd}", -1800, &q[11], df),
                 Reale("4.V{\\sub Rcd}", -1800, &q[12], df)});
    r.Riga("\\par");
    // One check covers both signs: extremes of 120 and -150 give 150, which is compared with the
    // resistance as a magnitude.
    const double vEd = std::max(std::abs(vMax), std::abs(vMin));
    // Without a web the check could not be made (no resistance came of it):
    // the reason, not a failed check.
    const std::string esito = q[2] <= 0 && q[13] <= 0 ? " - " + T("1584Spessore anima") + "=" + Fisso(q[2], dl) + " [" + UnitaL() + "]"
                              : vEd < q[13] ? " < " + Fisso(q[13], df)
                                            : " > " + Fisso(q[13], df) + " * " + T("1460verifica non soddisfatta");
    r.Riga("V{\\sub Ed,max} = " + Fisso(vEd, df) + " " + esito + "\\par");
    if (istante == 6)
        r.Riga(T("1463Trazione per taglio") + " (V=" + Fisso(vEd, df) + ") = " + Fisso(q[14], df) + " [" + UnitaF() +
               "]" + "\\par");
    r.Riga("\\par");
}

void CapitoloTorsioneSLU(RelazioneKOLV& r, int istante, int i1, int i2, double x) {
    const ProgettoKOLV& p = r.progetto;
    const RisultatiVerifiche& ris = r.risultati;
    const auto& o = Opzioni(r);
    double tMax = 0, tMin = 0;
    Estremi(r, QTorsione, istante, x, tMax, tMin);
    const double tEd = std::max(std::abs(tMax), std::abs(tMin));
    // Tested before the phase, so a first-phase section without torsion gets the notice of zero
    // actions and not the one of a check not made.
    if (tEd == 0) {
        r.Riga(Nullo("1467sollecitazioni torcenti nulle"));
        r.Riga("\\par");
        return;
    }
    if (istante < 5) {
        r.Riga("\\par");
        r.Riga(T("1468<nessuna verifica a rottura per torsione eseguita in prima fase>"));
        r.Riga("\\par");
        return;
    }
    const int slot = istante == 6 ? 2 : 0;
    const double x1 = At(ris.XPuntiFase2, i1), x2 = At(ris.XPuntiFase2, i2);
    const auto v = [&](int membro) { return I(ris.TaglioTorsioneFase2[std::size_t(membro)], slot, i1, i2, x1, x2, x); };
    const double theta = std::abs(v(21)) * FattoreAngolo(), fcd = v(35), asw = v(33), al = v(34);
    const double ak = v(30), tmin = v(31), uk = v(32), scp = v(26), ac = v(27);
    const double trcd = v(28), trsd = v(29), trd = v(4);
    const double n = I(ris.SollecitazioniFase2[9], i1, i2, x1, x2, x);
    const int dl = o.DecimaliLunghezze, df = o.DecimaliForze, ds = o.DecimaliSollecitazioni;
    const std::string vuota;
    std::vector<Colonna> t1{Testo(T("0021Calcestruzzo") + ":", 1920, &vuota),
                            Reale(IntestazioneAngolo(), -1200, &theta, 3),
                            Reale("3.f'{\\sub cd}", -1200, &fcd, o.DecimaliPressioni)};
    if (asw > 0) {
        t1.push_back(Testo(T("1469Staffe parete") + ":", 2400, &vuota));
        t1.push_back(Reale("3.A{\\sub SW}", -1200, &asw, dl + 3));
    }
    TabellaRiga(r, "", 0, t1);
    r.Riga("\\par");
    TabellaRiga(r, "", 0,
                {Reale("2.A{\\sub k}", -1200, &ak, dl + 1), Reale("3.t{\\sub min}", -1200, &tmin, dl),
                 Reale("2.u{\\sub k}", -1200, &uk, dl),
                 Reale("3." + suite::SimboliRTF("s", "cp"), -1200, &scp, o.DecimaliPressioni),
                 Reale("2." + suite::SimboliRTF("a", "c"), -1200, &ac, 3)});
    r.Riga("\\par");
    TabellaRiga(r, "", 0, {Reale("4.T{\\sub Rcd}", -1800, &trcd, ds), Reale("4.T{\\sub Rsd}", -1800, &trsd, ds)});
    r.Riga("\\par");
    // Without a torsional area the check could not be made (no resistance
    // came of it): the reason, not a failed check.
    const std::string esito =
        ak <= 0 && trd <= 0 ? " - " + T("0245Area torsionale Ak") + "=" + Fisso(ak, dl + 1) + " [" + UnitaL() + "²]"
        : tEd < trd ? " < " + Fisso(trd, ds)
                    : " > " + Fisso(trd, ds) + " - verifica non soddisfatta";
    r.Riga("T{\\sub Ed,max} = " + Fisso(tEd, ds) + " " + esito + "\\par");
    if (uk > 0) {
        const AcciaioLentoProgetto& a = p.AcciaioLento;
        // Force of al at the design strength: 10 * 460 / 1.15 = 4000. A safety factor of 0 gives 0
        // and no division.
        const double fr = a.SafetyFactor != 0 ? al * a.Fyk / a.SafetyFactor : 0;
        const std::string forza = " [" + UnitaF() + "]" + "\\par";
        r.Riga(T("1470Trazione per torsione") + " (T=" + Fisso(trd, ds) + ") = " + Fisso(fr, df) + forza);
        // The tension scales in proportion to the torque: with tEd at half of trd the 4000 become
        // 2000. A resistance of 0 yields 0.
        const double f = trd != 0 ? std::abs(tEd / trd) * fr : 0;
        r.Riga(T("1470Trazione per torsione") + " (T=" + Fisso(tEd, ds) + ") = " + Fisso(f, df) + forza);
        r.Riga(T("1471Sforzo di precompressione presente") + " = " + Fisso(n, df) + forza);
        // Compression is negative in n. With f = 2000 and n = -2500 the precompression outweighs
        // the tension and no bars are asked for.
        if (-n > f) {
            r.Riga(T("1465<armatura longitudinale non necessaria>") + "\\par");
        } else {
            // Only the tension left after the axial force is given to steel: f = 2000 and n =
            // -1540 leave 460, and 460 * 1.15 / 460 = 1.15. A positive n adds to the demand.
            const double amin = a.Fyk != 0 ? (f + n) * a.SafetyFactor / a.Fyk : 0;
            r.Riga(T("1466armatura longitudinale minima") + " (T=T{\\sub Ed,max}=" + Fisso(tEd, ds) + ") = " +
                   Fisso(amin, dl + 1) + " [" + UnitaL() + "²]" + "\\par");
        }
    }
    r.Riga("\\par");
}

// Prints the sum of the torsion and shear ratios at x for the second phase. Only the lower sample
// is passed in; the upper one is derived here and limited to the last sample.
void CapitoloTaglioTorsioneSLU(RelazioneKOLV& r, int istante, int i1, double x) {
    const RisultatiVerifiche& ris = r.risultati;
    double vMax = 0, vMin = 0, tMax = 0, tMin = 0;
    Estremi(r, QTaglio, 6, x, vMax, vMin);
    Estremi(r, QTorsione, 6, x, tMax, tMin);
    if (vMax == 0 && vMin == 0 && tMax == 0 && tMin == 0) {
        r.Riga(Nullo("1472sollecitazioni nulle"));
        r.Riga("\\par");
        return;
    }
    if (istante < 5) {
        r.Riga("\\par");
        r.Riga(T("1468<nessuna verifica a rottura per torsione eseguita in prima fase>"));
        r.Riga("\\par");
        return;
    }
    // A single second-phase sample is both ends of the interval.
    const int i2 = std::min(i1 + 1, std::max(ris.NPuntiFase2, i1)), slot = istante == 6 ? 2 : 0;
    const double x1 = At(ris.XPuntiFase2, i1), x2 = At(ris.XPuntiFase2, i2);
    const auto v = [&](int membro) { return I(ris.TaglioTorsioneFase2[std::size_t(membro)], slot, i1, i2, x1, x2, x); };
    const double vrd = v(3), trd = v(4), interazione = v(5);
    // The sign combination of the nearer sample, an exact half to the even index.
    const double posizione = x2 != x1 ? i1 + (x - x1) / (x2 - x1) : i2;
    // A section beyond the samples takes the nearer end.
    const int vicino = static_cast<int>(std::clamp<std::int64_t>(suite::Arrotonda(posizione), i1, i2));
    // The code is a label and cannot be interpolated, so it comes from the nearer sample. With i1
    // = 4, x1 = 10, x2 = 12 and x = 11.5 the position is 4.75 and sample 5 is read.
    const int codice = At(ris.TaglioTorsioneFase2_37, vicino);
    // Code 2 pairs both minima, 3 the largest shear with the smallest torsion, 4 the smallest
    // shear with the largest torsion; any other value takes both maxima.
    const double vEd = codice == 2 || codice == 4 ? vMin : vMax;
    const double tEd = codice == 2 || codice == 3 ? tMin : tMax;
    const int d = Opzioni(r).DecimaliSollecitazioni;
    r.Riga("\\par");
    // The total is the stored value interpolated at x, not the sum of the printed quotients, so
    // the last digits may differ.
    r.Riga("T{\\sub Ed}/T{\\sub Rd} + V{\\sub Ed}/V{\\sub Rd} = |" + Fisso(tEd, d) + "/" + Fisso(trd, d) + "| + |" +
           Fisso(vEd, d) + "/" + Fisso(vrd, d) + "| = " + Fisso(interazione, 3) + "\\par");
}

}  // namespace kolv
