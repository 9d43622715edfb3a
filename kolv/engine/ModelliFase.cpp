// The driver of the phase-model build and the data checks that open it.
#include "kolv/engine/ModelliFaseInterni.h"

#include "foundation/Initiera.h"
#include "foundation/Unita.h"
#include "kolv/geometry/GeometriaTrave.h"
#include "kolv/geometry/QuoteElementi.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kolv {

using namespace modelli;

namespace {

std::string Num(int n) { return std::to_string(n); }

void ElementiStrutturali(TdatiGOLP& t) {
    t.NElementiStrutturali = 0;
    for (int m = 1; m <= t.NAste; ++m) t.NElementiStrutturali = std::max(t.NElementiStrutturali, t.ElementoAsta[m]);
    if (t.NElementiStrutturali >= 1) t.NomeElemento[1] = T("1549Trave prefabbricata");
    if (t.NElementiStrutturali >= 2) t.NomeElemento[2] = T("1550Aste fittizie");
}

/// A height range with no concrete in it (min > max).
constexpr std::pair<double, double> NessunaAltezza{1e300, -1e300};

/// Whether x lies in precast beam a, its ends included within the tolerance
/// the end sections use (relative to the length).
bool InTrave(const ProgettoKOLV& p, int a, double x) {
    const double x0 = p.XInizioPref[a], l = p.LunghezzaPref[a], d = 1e-9 * std::abs(l);
    return l > 0 && x0 - d <= x && x <= x0 + l + d;
}

/// The rings of precast beam a at x (with the cast part there when
/// `getto`). An end is taken the same tiny step inside the beam as the end
/// sections are: where two beams butt, the lookup for the shared abscissa
/// would otherwise answer with the left one's end, whatever the steel
/// belongs to. None where x is not in beam a.
VerticiSezione AnelliInTrave(const ProgettoKOLV& p, int a, double x, bool getto) {
    VerticiSezione v;
    if (!InTrave(p, a, x)) return v;
    const double x0 = p.XInizioPref[a], l = p.LunghezzaPref[a], d = 1e-9 * l;
    PosizioneAscissa q = LocalizzaAscissa(p, std::clamp(x, x0 + d, x0 + l - d));
    if (q.b != a) return v;
    if (!getto) q.g = 0;
    VerticiPrefInterpolati(p, q, v);
    return v;
}

/// Whether z lies within lo..hi, up to the rounding of a blended outline.
bool Dentro(double z, std::pair<double, double> h) {
    const double e = 1e-9 * std::max({std::abs(h.first), std::abs(h.second), 1.0});
    return h.first - e <= z && z <= h.second + e;
}

/// Whether the point (x, y, z) of a second-phase tendon lies in the
/// concrete: in a precast beam holding x, with the cast part there (at a
/// joint the end face of either beam will do), or, away from the beams, in
/// the cast part, its ends included. The height alone would pass a tendon
/// beside a slab or in a U beam's void.
bool NelCalcestruzzo(const ProgettoKOLV& p, double x, double y, double z) {
    bool trave = false;
    for (int a = 1; a <= std::clamp(p.NPref, 0, MaxPref); ++a) {
        if (!InTrave(p, a, x)) continue;
        if (PuntoNelCalcestruzzo(AnelliInTrave(p, a, x, true), y, z)) return true;
        trave = true;
    }
    if (trave) return false;
    PosizioneAscissa q = LocalizzaAscissaVista(p, x);
    VerticiSezione v;
    VerticiPrefInterpolati(p, q, v);
    return PuntoNelCalcestruzzo(v, y, z);
}

/// Whether every hole of template level k that holds a strand of a straight
/// group lies in the outline of every segment of beam a (the template and
/// the outlines both in the beam's own axes): the strands run the beam's
/// length.
bool ForiNelCalcestruzzo(const ProgettoKOLV& p, int a, int k) {
    const MascheraTrefoli& m = p.MascheraTrefoliPref[a];
    const int nv = std::clamp(p.NVerticiPref[a], 0, MaxVertici);
    std::vector<double> y(static_cast<std::size_t>(nv) + 1, 0.0), z = y;
    for (int s = 1; s <= std::clamp(p.NTrattiPref[a], 0, MaxTratti); ++s) {
        for (int i = 1; i <= nv; ++i) {
            y[static_cast<std::size_t>(i)] = p.VerticiPref[a][s][i].Y;
            z[static_cast<std::size_t>(i)] = p.VerticiPref[a][s][i].Z;
        }
        for (int j = 1; j <= std::clamp(m.NForiLivello[k], 0, MaxForiLivello); ++j) {
            const int g = std::abs(p.LivelliTrefoli[a].Occupazione[k][j]);
            if (g < 1 || g > std::clamp(p.NGruppiTrefoli[a], 0, MaxGruppiTrefoli) || !p.GruppoTrefoli[a][g].Straight)
                continue;
            if (!PuntoNelCalcestruzzo(nv, y, z, m.XForo[k][j], m.YLivello[k])) return false;
        }
    }
    return true;
}

/// Steel placed outside the concrete would be calculated as if it were in
/// it, with no sign of the error in any result: every strand-template level
/// that carries strands and lies outside the height of its precast beam's
/// outline or has a strand's hole outside it, and every tendon path point
/// whose (y, z) lies outside the concrete at its abscissa (the precast beam
/// for a tendon of the beam, beam and cast part for a second-phase tendon),
/// gets its message; any of them ends the build.
bool AcciaiNelCalcestruzzo(const ProgettoKOLV& p, const CalcoloKOLV& calcolo) {
    bool ok = true;
    const int nPref = std::clamp(p.NPref, 0, MaxPref);
    const std::string tracciato = T("1545Tracciato non ammissibile per cavo posteso");
    const std::string punto = " " + T("1594fuori dal calcestruzzo al punto") + " ";
    for (int a = 1; a <= nPref; ++a) {
        // Template levels are stored in the beam's own axes, as the
        // calculation uses them: the outline's height there, over all its
        // segments.
        auto [lo, hi] = NessunaAltezza;
        for (int s = 1; s <= std::clamp(p.NTrattiPref[a], 0, MaxTratti); ++s)
            for (int i = 1; i <= std::clamp(p.NVerticiPref[a], 0, MaxVertici); ++i) {
                lo = std::min(lo, p.VerticiPref[a][s][i].Z);
                hi = std::max(hi, p.VerticiPref[a][s][i].Z);
            }
        const MascheraTrefoli& m = p.MascheraTrefoliPref[a];
        for (int k = 1; k <= std::clamp(m.NLivelliMaschera, 0, MaxLivelliMaschera); ++k) {
            bool usato = false;
            for (int g = 1; g <= std::clamp(p.NGruppiTrefoli[a], 0, MaxGruppiTrefoli); ++g)
                usato = usato || (p.GruppoTrefoli[a][g].Straight && p.LivelliTrefoli[a].Gruppi[g][k].Strands > 0);
            if (!usato || (Dentro(m.YLivello[k], {lo, hi}) && ForiNelCalcestruzzo(p, a, k))) continue;
            calcolo.Messaggio(T("1593Trefoli fuori dalla sezione del prefabbricato") + (nPref > 1 ? " " + Num(a) : "") +
                              " " + T("1543al livello") + " " + Num(k));
            ok = false;
        }
        const Point3& o = p.OrigineAssiPref[a];
        for (int b = 1; b <= std::clamp(p.NCaviA[a], 0, MaxCaviA); ++b) {
            const TracciatoCavo& c = p.CavoA[a][b].Path;
            for (int i = 1; i <= std::clamp(c.N, 0, MaxPuntiTracciato); ++i) {
                const Point3& q = c.Points[i];
                if (PuntoNelCalcestruzzo(AnelliInTrave(p, a, q.X + o.X, false), q.Y + o.Y, q.Z + o.Z)) continue;
                calcolo.Messaggio(tracciato + " " + Num(b) + " " + T("1546su prefabbricato") + " " + Num(a) + punto +
                                  Num(i));
                ok = false;
            }
        }
    }
    for (int b = 1; b <= std::clamp(p.NCaviB, 0, MaxCaviB); ++b) {
        const TracciatoCavo& c = p.TracciatoCavoB[b];
        const std::string& nome = p.CavoB[b].Description;
        for (int i = 1; i <= std::clamp(c.N, 0, MaxPuntiTracciato); ++i) {
            if (NelCalcestruzzo(p, c.Points[i].X, c.Points[i].Y, c.Points[i].Z)) continue;
            calcolo.Messaggio(tracciato + " " + (nome.empty() ? Num(b) : nome + "(n." + Num(b) + ")") + punto +
                              Num(i));
            ok = false;
        }
    }
    return ok;
}

}  // namespace

bool ValidaDatiModelli(const ProgrammaKOLV& programma, const CalcoloKOLV& calcolo) {
    const ProgettoKOLV& p = programma.progetto;
    const int nPref = std::clamp(p.NPref, 0, MaxPref);
    if (nPref > 0 && !(p.CalcestruzzoPref.E > 0)) {
        calcolo.Messaggio(">>>> " + T("1540valore modulo elastico calcestruzzo a 28 gg travi prefabbricate non valido"));
        return false;
    }
    auto perTrave = [&](int a) { return " " + T("1541per il prefabbricato") + " " + Num(a); };
    for (int a = 1; a <= nPref; ++a) {
        const SchemaFase1Trave& s = p.SchemaFase1[a];
        double somma = s.Lengths[1] + s.Lengths[6];
        if (s.Props >= 1) somma += s.Lengths[2];
        if (s.Props >= 2) somma += s.Lengths[5];
        if (s.Props >= 3) somma += s.Lengths[3];
        if (somma > p.LunghezzaPref[a]) {
            calcolo.Messaggio(T("1542Luci schema di prima fase errate") + (nPref > 1 ? perTrave(a) : "."));
            return false;
        }
    }
    for (int a = 1; a <= nPref; ++a) {
        const double l = p.LunghezzaPref[a];
        const bool simmetriche = p.GuaineSimmetriche[a];
        const int nLivelli = std::clamp(p.MascheraTrefoliPref[a].NLivelliMaschera, 0, MaxLivelliMaschera);
        for (int g = 1; g <= std::clamp(p.NGruppiTrefoli[a], 0, MaxGruppiTrefoli); ++g)
            for (int k = 1; k <= nLivelli; ++k) {
                const LivelloGruppoTrefoli& lv = p.LivelliTrefoli[a].Gruppi[g][k];
                const double sinistra = lv.LeftSheathDistance + lv.SheathLength;
                const bool errata = simmetriche ? sinistra > l / 2
                                                : sinistra > l - lv.RightSheathDistance - lv.RightSheathLength;
                if (errata) {
                    calcolo.Messaggio(T("1544Lunghezza guaine eccessiva") +
                                      (nPref > 1 ? perTrave(a) : " " + T("1543al livello") + " " + Num(k)));
                    return false;
                }
            }
    }
    const std::string tracciato = T("1545Tracciato non ammissibile per cavo posteso");
    for (int a = 1; a <= nPref; ++a) {
        const int nt = std::clamp(p.NTrattiPref[a], 0, MaxTratti);
        for (int b = 1; b <= std::clamp(p.NCaviA[a], 0, MaxCaviA); ++b) {
            const TracciatoCavo& c = p.CavoA[a][b].Path;
            const int n = std::clamp(c.N, 0, MaxPuntiTracciato);
            if (n < 1) continue;
            if (c.Points[n].X > p.XTrattoPref[a][nt].End || c.Points[1].X < p.XTrattoPref[a][1].Start) {
                calcolo.Messaggio(tracciato + " " + Num(b) + " " + T("1546su prefabbricato") + " " + Num(a));
                return false;
            }
        }
    }
    for (int b = 1; b <= std::clamp(p.NCaviB, 0, MaxCaviB); ++b) {
        const TracciatoCavo& c = p.TracciatoCavoB[b];
        const int n = std::clamp(c.N, 0, MaxPuntiTracciato);
        if (n < 1) continue;
        if (c.Points[n].X > p.EstensioniModello[EstMaxX] || c.Points[1].X < p.EstensioniModello[EstMinX]) {
            const std::string& nome = p.CavoB[b].Description;
            calcolo.Messaggio(tracciato + " " + (nome.empty() ? Num(b) : nome + "(n." + Num(b) + ")"));
            return false;
        }
    }
    return AcciaiNelCalcestruzzo(p, calcolo);
}

void GeneraModelliFase(ProgrammaKOLV& programma, CalcoloKOLV& calcolo) {
    // The one place a calculation reads the units: the factors are worked out
    // from the unit names afresh (the shared array may be left holding the
    // ratios of a change of units) and every later step takes them from here.
    suite::ImpostaUnitaCorrenti();
    calcolo.Telaio.FattoriUnita = suite::Impostazioni().FattoriUnita;
    calcolo.ModelliGenerati = false;
    if (!ValidaDatiModelli(programma, calcolo)) return;

    const ProgettoKOLV& p = programma.progetto;
    ModelliTelaioKOLV& m = programma.modelli;
    const int nPref = std::clamp(p.NPref, 0, MaxPref);
    auto etichetta = [&](int a) {
        return nPref > 1 ? T("1547Trave prefabbricata campata") + " " + Num(a) : std::string();
    };
    auto costruisci = [&](int a, int modo, const std::string& titolo, TdatiGOLP& t) {
        ModificaModello(programma, calcolo, a, modo, titolo, t, etichetta(a));
        if (!calcolo.EsitoOK) return false;
        GeometriaAste(t);
        ElementiStrutturali(t);
        return true;
    };
    for (int a = 1; a <= nPref; ++a) {
        if (!costruisci(a, 0, T("1548Calcolo effetti precompressione 1a fase trave") + " " + Num(a),
                        m.ModelliFase1T0[a]))
            return;
        if (!costruisci(a, 4, T("1551Prima fase al getto della soletta"), m.ModelliGettoSoletta[a])) return;
    }
    for (int a = 1; a <= nPref; ++a) {
        if (!costruisci(a, 1, T("1552Prima fase al sollevamento"), m.ModelliSollevamento[a])) return;
        ElementiStrutturaliSollevamento(programma, a);
        // The transport model, built as the lifting one on the transport
        // supports, so that the transport check has the beam's own weight.
        if (!costruisci(a, 3, T("0251In trasporto"), m.ModelliTrasporto[a])) return;
    }
    if (!GeometriaModelloFase2(programma, calcolo)) return;
    calcolo.TabellaPiena = false;
    if (!AzioniPrecompressione(programma, calcolo)) return;
    if (!CarichiFase(programma, calcolo, m.ModelloFase2.NCondizioni)) return;
    calcolo.ModelliGenerati = true;
}

}  // namespace kolv
