/*
 * Derives the start abscissae, the beam lengths and the model's bounding box from the segments,
 * vertices and axis origins, and checks the order of the supports on the way. Everything is read
 * from and written back to the one program object. The starts are computed first because the
 * bounding box reuses them, and a support fault is reported without stopping the rest.
 */
#include "kolv/geometry/ControllaAppoggi.h"

#include <algorithm>

#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Testi.h"

namespace kolv {
namespace {

constexpr double Infinito = 1e30;

// Keeps a stored count within its table, so the loops can't run past the end; a negative count
// becomes 0.
int Conteggio(int n, int massimo) { return std::clamp(n, 0, massimo); }

void Allarga(UpTo<double, 6>& e, int min, int max, double valore) {
    e[min] = std::min(e[min], valore);
    e[max] = std::max(e[max], valore);
}

void VerificaAppoggi(ProgrammaKOLV& programma) {
    const ProgettoKOLV& p = programma.progetto;
    std::string& messaggio = programma.stato.MessaggioCalcolo;
    // Cleared on every run, so a message left by an earlier check disappears once the supports are
    // in order.
    messaggio.clear();
    const int n = Conteggio(p.NAppoggi, MaxAppoggi);
    for (int i = 1; i < n; ++i) {
        // The negated comparison also catches an abscissa that is not a number. Equal neighbours
        // pass this test and are caught by the next one. Supports at 0, 5, 5, 3 first set the
        // coincidence message, then the pair 5, 3 replaces it with the order message.
        if (!(p.XAppoggio[i + 1] >= p.XAppoggio[i]))
            messaggio = suite::TestoNumerato("0987X appoggi di 2a fase non descritte da sinistra a destra");
        if (p.XAppoggio[i + 1] == p.XAppoggio[i])
            messaggio = suite::TestoNumerato("0988Appoggi di 2a fase coincidenti");
    }
    // Tested after the loop, so several faulty pairs still give a single beep and box.
    if (!messaggio.empty()) {
        suite::Bip();
        suite::Messaggi().Messaggio(suite::IconaMessaggio::Errore, "KOLV - " + messaggio,
                                    suite::PulsanteOK, suite::PulsanteOK);
    }
}

template <int Massimo>
void AllargaYZ(UpTo<double, 6>& e, const UpTo<UpTo<PointYZ, MaxVertici>, MaxTratti>& vertici, int tratti,
               int nVertici, const Point3& origine) {
    for (int s = 1; s <= Conteggio(tratti, MaxTratti); ++s)
        for (int v = 1; v <= Conteggio(nVertici, Massimo); ++v) {
            // Vertices are relative to the part's axis; adding the origin brings them into model
            // coordinates.
            Allarga(e, EstMinY, EstMaxY, vertici[s][v].Y + origine.Y);
            Allarga(e, EstMinZ, EstMaxZ, vertici[s][v].Z + origine.Z);
        }
}

}  // namespace

void ControllaAppoggi(ProgrammaKOLV& programma) {
    ProgettoKOLV& p = programma.progetto;
    const int nPref = Conteggio(p.NPref, MaxPref);
    const int nGetti = Conteggio(p.NGetti, MaxGetti);

    for (int i = 1; i <= nPref; ++i) p.XInizioPref[i] = p.XTrattoPref[i][1].Start + p.OrigineAssiPref[i].X;
    for (int k = 1; k <= nGetti; ++k) p.XInizioGetto[k] = p.XTrattoGetto[k][1].Start + p.OrigineAssiGetto[k].X;

    VerificaAppoggi(programma);

    // The axis origin is left out because it would cancel in the difference.
    for (int i = 1; i <= nPref; ++i)
        p.LunghezzaPref[i] =
            p.XTrattoPref[i][Conteggio(p.NTrattiPref[i], MaxTratti)].End - p.XTrattoPref[i][1].Start;

    UpTo<double, 6>& e = p.EstensioniModello;
    if (nPref < 1 && nGetti < 1) {
        // An empty model takes its extents from the ranges of the input views.
        const auto& g = programma.impostazioni.GriglieGrafici;
        e[EstMinX] = std::min(g[1].XMin, g[3].XMin);
        e[EstMaxX] = std::max(g[1].XMax, g[3].XMax);
        // The second view has Y along its horizontal axis, hence its X range here.
        e[EstMinY] = g[2].XMin;
        e[EstMaxY] = g[2].XMax;
        e[EstMinZ] = std::min({g[1].YMin, g[2].YMin, g[3].YMin});
        e[EstMaxZ] = std::max({g[1].YMax, g[2].YMax, g[3].YMax});
    } else {
        // Relies on each minimum index being followed directly by its maximum. The reversed limits
        // let the first real value replace both.
        for (int i = EstMinX; i <= EstMaxZ; i += 2) {
            e[i] = Infinito;
            e[i + 1] = -Infinito;
        }
    }

    // The beams and the cast parts are listed from left to right, so the first
    // and the last of each stand for all of them along X.
    if (nPref > 0) {
        e[EstMinX] = std::min(e[EstMinX], p.XInizioPref[1]);
        e[EstMaxX] = std::max(e[EstMaxX], p.XTrattoPref[nPref][Conteggio(p.NTrattiPref[nPref], MaxTratti)].End +
                                               p.OrigineAssiPref[nPref].X);
    }
    if (nGetti > 0) {
        e[EstMinX] = std::min(e[EstMinX], p.XInizioGetto[1]);
        e[EstMaxX] = std::max(e[EstMaxX], p.XTrattoGetto[nGetti][Conteggio(p.NTrattiGetto[nGetti], MaxTratti)].End +
                                               p.OrigineAssiGetto[nGetti].X);
    }

    for (int i = 1; i <= nPref; ++i) {
        AllargaYZ<MaxVertici>(e, p.VerticiPref[i], p.NTrattiPref[i], p.NVerticiPref[i], p.OrigineAssiPref[i]);
        const TabellaLunghezze& t = p.TabellaLunghezzePref[i];
        for (int r = 1; r <= Conteggio(t.N, MaxRigheLunghezze); ++r) {
            // Column 4 is taken as a width centred on Y = 0: 2.4 stretches the box to at least
            // -1.2 and 1.2.
            const double w = t.Righe[r][4];
            e[EstMinY] = std::min(e[EstMinY], -w / 2);
            e[EstMaxY] = std::max(e[EstMaxY], w / 2);
        }
    }
    for (int k = 1; k <= nGetti; ++k)
        AllargaYZ<MaxVertici>(e, p.VerticiGetto[k], p.NTrattiGetto[k], p.NVerticiGetto[k], p.OrigineAssiGetto[k]);
}

}  // namespace kolv
