/*
 * Finds the object under a click, or the objects in a window, for the tool in use. OggettoInPunto
 * returns a single (kind, index) pair, while SelezionaInFinestra toggles each hit in the selection
 * and draws its highlight straight away. Both take bars and labels from the same walkers,
 * PerBarreLongitudinali and PerEtichette, so a click and a window see the same visible objects
 * under the same codes. Object tables are numbered from 1, and the project's counts are capped at
 * the table sizes before they drive a loop.
 */
#include "kolv/views/PickingViste.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "foundation/Geometria.h"
#include "foundation/Initiera.h"
#include "foundation/Unita.h"
#include "kolv/geometry/GeneratoreTracciato.h"
#include "kolv/geometry/GeometriaTrave.h"
#include "kolv/views/MarcheInput.h"

namespace kolv {

namespace {

// Situations 5 to 7 are the second phase, which admits the slab bar groups of the longitudinal
// view and, in several tools, the set-B tendons.
bool SecondaFase(int situazione) { return situazione >= 5 && situazione <= 7; }

bool InContorno(const ContornoCavo& c, double x, double y) {
    // The shorter array sets the vertex count, so the polygon test never runs past either one. An
    // empty outline gives n = -1 and is never hit.
    const int n = static_cast<int>(std::min(c.X.size(), c.Y.size())) - 1;
    return n >= 3 && suite::PuntoInPoligono(n, c.X, c.Y, x, y);
}

// The smallest distance from (x, y) to the lines through the segments of a
// path drawn at (X + x0, Z + z0).
double DistanzaTracciato(const TracciatoCavo& t, double x0, double z0, double x, double y) {
    // A path with fewer than two points returns this start value. OggettoInPunto starts its own
    // search from the same 1e30 and compares strictly, so such a path is never chosen.
    double migliore = 1e30;
    for (int j = 1; j < std::min(t.N, MaxPuntiTracciato); ++j) {
        const Point3 &a = t.Points[j], &b = t.Points[j + 1];
        // X and Z are the drawing's two axes in the longitudinal view; Y is the depth and plays no
        // part. The callers accept the point with InContorno first and use this distance only to
        // rank the tendons that passed.
        migliore = std::min(migliore, std::abs(suite::DistanzaPuntoRetta(x, y, a.X + x0, a.Z + z0, b.X + x0, b.Z + z0)));
    }
    return migliore;
}

// The two stretches of a precast bar group in the longitudinal view and the
// one of a slab group, with the half height of their band.
struct StrisceBarra {
    // Row k holds the two end abscissas of stretch k, and only the first n rows are filled. The
    // click test orders the two ends itself, so they may come either way round.
    double a[2][2]{};
    int n = 0;
    double z = 0, r = 0;
};
StrisceBarra StrisceBarraPref(const ProgettoKOLV& p, int trave, const BarraLongitudinale& b, double l) {
    StrisceBarra s;
    double a1, a2, a3, a4;
    EstremiBarraRiferimento(b.StartRef, b.EndRef, b.Symmetric, b.StartDistance, b.EndDistance, p.XInizioPref[trave],
                            b.Diameter, p.LunghezzaPref[trave], 0, l, a1, a2, a3, a4);
    s.a[0][0] = a1, s.a[0][1] = a2, s.a[1][0] = a3, s.a[1][1] = a4;
    // The band is as high as the bar's diameter over 20, times the length factor: diameter 20 with
    // factor 1 gives a height of 1 and so r = 0.5 on each side of Z.
    s.n = 2, s.z = b.Z, s.r = b.Diameter / 20 * l / 2;
    return s;
}
StrisceBarra StrisceBarraGetto(const ProgettoKOLV& p, const BarraLongitudinale& b, double l) {
    StrisceBarra s;
    EstremiBarraAppoggi(p, b.StartRef, b.EndRef, b.StartDistance, b.EndDistance, b.Diameter, 0, l, s.a[0][0], s.a[0][1]);
    s.n = 1, s.z = b.Z, s.r = b.Diameter / 20 * l / 2;
    return s;
}

// Every bar group the longitudinal view shows, in the loop order of picking:
// precast groups beam by beam, then (second phase) the slab groups.
void PerBarreLongitudinali(const ContestoEvidenziazioni& c, const std::function<void(int, int, const StrisceBarra&)>& f) {
    const ProgettoKOLV& p = c.Programma.progetto;
    if (!p.OpzioniVistaInput.Armaturalentalongitudinale1) return;
    const double l = suite::Impostazioni().FattoriUnita[suite::Lunghezza];
    const double piano = p.PosizioneSezioneLongitudinale;
    for (int i = 1; i <= std::clamp(p.NPref, 0, MaxPref); ++i)
        for (int k = 1; k <= std::clamp(p.NBarreLongPref[i], 0, MaxBarreLong); ++k) {
            const BarraLongitudinale& b = p.BarraLongPref[i][k];
            // A group in front of the cutting plane is not shown and so cannot be picked; one
            // exactly on the plane is. Kind 4 carries beam and group packed in one index, because
            // group numbers restart for each beam, while kind 5 below needs the group number
            // alone.
            if (b.Y >= piano) f(4, CodificaIndiceBarra(i, k), StrisceBarraPref(p, i, b, l));
        }
    if (!SecondaFase(c.Situazione)) return;
    for (int k = 1; k <= std::clamp(p.NBarreLongGetto, 0, MaxBarreLong); ++k) {
        const BarraLongitudinale& b = p.BarraLongGetto[k];
        if (b.Y >= piano) f(5, k, StrisceBarraGetto(p, b, l));
    }
}

// The kind and index a bar entry of the section is selected as.
OggettoSelezionato BarraSezione(const SezioneCorrente& s, int i) {
    // The sign tells the two families apart: with beam 2 current, code 4 becomes kind 4 with beam
    // 2 and group 4 packed together, while code -4 becomes kind 5, index 4. When no beam is
    // current, beam 1 is used.
    const int codice = s.RifBarraSezione[static_cast<std::size_t>(i)];
    if (codice <= 0) return {5, -codice};
    return {4, CodificaIndiceBarra(std::max(s.TraveCorrente, 1), codice)};
}

// Every label the tool's view shows and picking may take, in the order of
// picking; `f` returns true to stop.
void PerEtichette(const ContestoPicking& cp, int vista,
                  const std::function<bool(int, int, const ContornoEtichetta&)>& f) {
    const ContestoEvidenziazioni& c = cp.Viste;
    const ProgettoKOLV& p = c.Programma.progetto;
    const OpzioniVistaInputProgetto& o = p.OpzioniVistaInput;
    const SezioneCorrente& s = c.Sezione;
    ArchivioEtichette& archivio = cp.Etichette;
    // True only when an outline was recorded and `f` asks to stop. A label without an outline, or
    // with an empty one, is passed over and the walk goes on. The callers below test the
    // visibility flags first, so `f` never receives a hidden label.
    const auto prova = [&](int tipo, int indice) {
        const ContornoEtichetta* contorno = ContornoDiEtichetta(archivio, tipo, indice);
        return contorno && contorno->N > 0 && f(tipo, indice, *contorno);
    };
    const double piano = p.PosizioneSezioneLongitudinale;
    if (vista == 1) {
        if (!o.Etichettearmaturalentalongitudinale1) return;
        for (int i = 1; i <= std::clamp(p.NPref, 0, MaxPref); ++i)
            for (int k = 1; k <= std::clamp(p.NBarreLongPref[i], 0, MaxBarreLong); ++k)
                if (p.BarraLongPref[i][k].Y >= piano && p.EtichetteBarrePref[i][k].EtichettaMostrata[1] &&
                    prova(700, CodificaIndiceBarra(i, k)))
                    return;
        if (!SecondaFase(c.Situazione)) return;
        for (int k = 1; k <= std::clamp(p.NBarreLongGetto, 0, MaxBarreLong); ++k)
            if (p.BarraLongGetto[k].Y >= piano && p.EtichetteBarreGetto[k].EtichettaMostrata[1] && prova(701, k)) return;
        return;
    }
    if (vista == 2) {
        const int trave = std::max(s.TraveCorrente, 1);
        if (o.Armaturalentalongitudinale2) {
            if (o.Etichettearmaturalentalongitudinale2)
                for (int i = 1; i <= s.NBarreSezione; ++i) {
                    const int codice = s.RifBarraSezione[static_cast<std::size_t>(i)];
                    // Slab entries have zero or negative codes and are left to the second loop, so
                    // precast labels are offered before slab ones.
                    if (codice <= 0) continue;
                    // A code above the beam's group count has no flag of its own to read and
                    // counts as visible. The short circuit also keeps the flag lookup inside its
                    // table.
                    const bool visibile = codice > std::min(p.NBarreLongPref[trave], MaxBarreLong) ||
                                          p.EtichetteBarrePref[trave][codice].EtichettaMostrata[2];
                    if (visibile && prova(702, CodificaIndiceBarra(trave, codice))) return;
                }
            if (SecondaFase(c.Situazione))
                for (int i = 1; i <= s.NBarreSezione; ++i) {
                    // Negating turns slab codes positive and precast codes negative, so the range
                    // test drops the precast ones. The flag is looked up by group, but the label's
                    // index is the entry's place i in the section.
                    const int codice = -s.RifBarraSezione[static_cast<std::size_t>(i)];
                    if (codice < 1 || codice > MaxBarreLong) continue;
                    if (p.EtichetteBarreGetto[codice].EtichettaMostrata[2] && prova(703, i)) return;
                }
        }
        if (!o.Etichettecavidiprecompressione2) return;
        if (s.NTrefoliSezione >= 1 && s.TraveCorrente >= 1 && s.TraveCorrente <= MaxPref) {
            const int primo = s.GruppoTrefolo[1];
            if (primo >= 1 && primo <= MaxGruppiTrefoli && o.Cavipretesi3[trave][primo]) {
                // Strands of one group share a label, so each group is offered once: strands in
                // groups 1, 1, 2 lead to two calls, for 1 and for 2.
                std::array<bool, MaxGruppiTrefoli + 1> visto{};
                for (int k = 1; k <= s.NTrefoliSezione; ++k) {
                    const int gruppo = s.GruppoTrefolo[static_cast<std::size_t>(k)];
                    if (gruppo < 1 || gruppo > MaxGruppiTrefoli || visto[static_cast<std::size_t>(gruppo)]) continue;
                    visto[static_cast<std::size_t>(gruppo)] = true;
                    if (p.EtichetteTrefoli[trave][gruppo].EtichettaMostrata[2] && prova(704, gruppo)) return;
                }
            }
        }
        for (int i = 1; i <= s.NCaviSezione; ++i) {
            const int codice = s.CodiceCavo[static_cast<std::size_t>(i)];
            // The range test must come first, because the code then indexes the switches and the
            // label flags. The label itself is known by the tendon's place i in the section, not
            // by its code.
            if (codice >= 1 && codice <= MaxCaviB && SecondaFase(c.Situazione) && o.Cavipostesi3[codice] &&
                p.EtichetteCaviB[codice].EtichettaMostrata[2] && prova(705, i))
                return;
        }
        if (c.Situazione == 0) return;
        for (int i = 1; i <= s.NCaviSezione; ++i) {
            const int codice = s.CodiceCavo[static_cast<std::size_t>(i)];
            if (codice >= 0) continue;
            int b = 0, k = 0;
            // Negative codes pack a beam and a set-A tendon number. Both are checked after
            // unpacking, before they index the label table.
            DecodificaIndiceCavoA(codice, b, k);
            if (b < 1 || b > MaxPref || k < 1 || k > MaxCaviA) continue;
            if (p.EtichetteCaviA[b][k].EtichettaMostrata[2] && prova(706, i)) return;
        }
        return;
    }
    // View 3 reads the caller's copy of the frame model; with a null Schema it offers no labels.
    if (vista == 3 && cp.Schema) {
        const TdatiGOLP& t = *cp.Schema;
        if (t.OpzioniDisegno[1])
            for (int i = 1; i <= std::min(t.NAste, MaxAsteTelaio); ++i)
                if (t.EtichettaAsta[i] && prova(1, i)) return;
        // Option 1 governs the member labels alone and option 2 all the load labels, kinds 2 to 6,
        // so one group can be pickable while the other is off.
        if (!t.OpzioniDisegno[2]) return;
        for (int i = 1; i <= std::min(t.NCarichiDistribuiti, MaxCarichiDistribuitiTelaio); ++i)
            if (t.EtichettaCaricoDistribuito[i] && prova(2, i)) return;
        for (int i = 1; i <= std::min(t.NCarichiParziali, MaxCarichiParzialiTelaio); ++i)
            if (t.EtichettaCaricoParziale[i] && prova(3, i)) return;
        for (int i = 1; i <= std::min(t.NCarichiNodali, MaxCarichiNodaliTelaio); ++i)
            if (t.EtichettaCaricoNodale[i] && prova(4, i)) return;
        for (int i = 1; i <= std::min(t.NCarichiConcentrati, MaxCarichiParzialiTelaio); ++i)
            if (t.EtichettaCaricoConcentrato[i] && prova(5, i)) return;
        for (int i = 1; i <= std::min(t.NCoppie, MaxCarichiParzialiTelaio); ++i)
            if (t.EtichettaCoppia[i] && prova(6, i)) return;
    }
}

// Tool codes for which a click may take a support. OggettoInPunto asks only in its default branch,
// after the tools with a search of their own.
bool CodiceSpostamento(int s) {
    switch (s) {
    case 22: case 23: case 42: case 43: case 62: case 63:
    case 221: case 231: case 421: case 431: case 621: return true;
    default: return false;
    }
}

}  // namespace

// Walks the path segment by segment, dropping those wholly in front of the plane and shortening
// those that cross it. Pieces keep the path's order, and the result is empty when nothing is
// visible or the path has fewer than two points.
std::vector<TrattoVisibile> TrattiDietroPiano(const TracciatoCavo& path, double piano) {
    std::vector<TrattoVisibile> tratti;
    for (int j = 1; j < std::min(path.N, MaxPuntiTracciato); ++j) {
        Point3 a = path.Points[j], b = path.Points[j + 1];
        const bool va = a.Y >= piano, vb = b.Y >= piano;
        if (!va && !vb) continue;
        if (va != vb) {
            // Cut at the plane: the part in front of it is hidden.
            const double t = (piano - a.Y) / (b.Y - a.Y);
            const Point3 taglio{a.X + t * (b.X - a.X), piano, a.Z + t * (b.Z - a.Z)};
            (va ? b : a) = taglio;
        }
        tratti.push_back({a.X, a.Z, b.X, b.Z});
    }
    return tratti;
}

// Each tool code has its own hit rule. Most branches that measure a distance go through
// `candidato` and return the nearest hit, while the others take the first or the last object that
// contains the point. Nothing in the selection is changed here.
OggettoSelezionato OggettoInPunto(const ContestoPicking& cp, const StatoStrumentiInput& st, double x, double y) {
    const ContestoEvidenziazioni& c = cp.Viste;
    const ProgettoKOLV& p = c.Programma.progetto;
    const SezioneCorrente& s = c.Sezione;
    const double tolleranza = cp.LatoMirino / 2;
    const int codice = st.StrumentoCorrente;
    OggettoSelezionato trovato;
    double migliore = 1e30;
    const auto candidato = [&](double d, int tipo, int indice) {
        // Being strict, this keeps the earlier object when two are equally near, so the loop order
        // decides ties.
        if (d < migliore) {
            migliore = d;
            trovato = {tipo, indice};
        }
    };
    const auto nelQuadrato = [&](double px, double py) {
        return std::abs(px - x) <= tolleranza && std::abs(py - y) <= tolleranza;
    };
    switch (codice) {
    case 2: {
        // The drawn outline decides whether a tendon is hit, and the distance to its path only
        // which one wins where outlines overlap. Set-B and set-A tendons compete for the same
        // minimum.
        if (SecondaFase(c.Situazione))
            for (int k = 1; k <= std::min(p.NCaviB, MaxCaviB); ++k)
                if (static_cast<std::size_t>(k) < c.Contorni.B.size() && InContorno(c.Contorni.B[k], x, y))
                    candidato(DistanzaTracciato(p.TracciatoCavoB[k], 0, 0, x, y), 2, k);
        for (int b = 1; b <= std::min(p.NPref, MaxPref); ++b) {
            // The outlines may cover fewer beams than the project has, and beams without recorded
            // outlines cannot be hit.
            if (static_cast<std::size_t>(b) >= c.Contorni.A.size()) break;
            const auto& contorni = c.Contorni.A[static_cast<std::size_t>(b)];
            // Set-A paths are stored relative to their beam, so the beam's origin is added before
            // measuring; set-B paths above need no shift.
            for (int k = 1; k <= std::min(p.NCaviA[b], MaxCaviA); ++k)
                if (static_cast<std::size_t>(k) < contorni.size() && InContorno(contorni[k], x, y))
                    candidato(DistanzaTracciato(p.CavoA[b][k].Path, p.OrigineAssiPref[b].X, p.OrigineAssiPref[b].Z, x, y),
                              6, CodificaIndiceOggetto(b, k));
        }
        return trovato;
    }
    case 3:
        for (int i = 1; i <= s.NCaviSezione; ++i) {
            const double py = s.YCavo[static_cast<std::size_t>(i)], pz = s.ZCavo[static_cast<std::size_t>(i)];
            const int ci = s.CodiceCavo[static_cast<std::size_t>(i)];
            // The code goes into the result with its sign: a positive one is a set-B tendon, kind
            // 2, and a negative one a set-A tendon, kind 6, whose index stays negative.
            if (nelQuadrato(py, pz)) candidato(DistanzaPunti(x, y, py, pz), ci > 0 ? 2 : 6, ci);
        }
        return trovato;
    case 4:
        // Here the last band holding the point wins, not the nearest, so where bands overlap a
        // slab group prevails over a precast one.
        PerBarreLongitudinali(c, [&](int tipo, int indice, const StrisceBarra& b) {
            for (int k = 0; k < b.n; ++k)
                if (x >= std::min(b.a[k][0], b.a[k][1]) && x <= std::max(b.a[k][0], b.a[k][1]) &&
                    std::abs(y - b.z) <= b.r)
                    trovato = {tipo, indice};
        });
        return trovato;
    case 5:
        if (!p.OpzioniVistaInput.Armaturalentalongitudinale2) return trovato;
        for (int i = 1; i <= s.NBarreSezione; ++i) {
            const double py = s.YBarraSezione[static_cast<std::size_t>(i)], pz = s.ZBarraSezione[static_cast<std::size_t>(i)];
            if (nelQuadrato(py, pz)) {
                const OggettoSelezionato o = BarraSezione(s, i);
                candidato(DistanzaPunti(x, y, py, pz), o.Tipo, o.Indice);
            }
        }
        return trovato;
    case 6:
        if (!SecondaFase(c.Situazione)) return trovato;
        for (int k = 1; k <= std::min(p.NCaviB, MaxCaviB); ++k) {
            const TracciatoCavo& t = p.TracciatoCavoB[k];
            for (int j = 1; j <= std::min(t.N, MaxPuntiTracciato); ++j) {
                const Point3& q = t.Points[j];
                // Unlike the section tools, this test leaves out points exactly on the edge of the
                // aperture. The index packs tendon and point, so point 12 of tendon 3 is returned
                // as 3012.
                if (std::abs(q.X - x) < tolleranza && std::abs(q.Z - y) < tolleranza)
                    candidato(DistanzaPunti(x, y, q.X, q.Z), 3, CodificaPuntoCavo(k, j));
            }
        }
        return trovato;
    case 8: {
        const GenerazioneCavo& gen = p.GenerazioneCavoB[0];
        const double h = c.Stato.DimensioniSimboli[1][1];
        // The target is the drawn symbol, of half side h, and not the picking aperture used by the
        // other tools.
        const auto dentro = [&](double px, double pz) { return std::abs(px - x) < h && std::abs(pz - y) < h; };
        for (int m = 1; m <= std::clamp(gen.N, 0, MaxTrattiGenerazione); ++m) {
            const DatiTratto t = LeggiTratto(gen.Tratti[m]);
            // The first hit returns at once, so lower segments win. Where the end of segment 1
            // coincides with the start of segment 2, the click gives {83, 1} and not {81, 2}.
            if (dentro(t.x1, t.z1)) return {81, m};
            // Only segments of type 0 have this middle point. Its abscissa is not stored but
            // worked out from the two ends and zv.
            if (t.tipo == 0 && dentro(RaccordoParabole(t.x1, t.z1, t.x2, t.z2, t.zv).xv, t.zv)) return {82, m};
            if (dentro(t.x2, t.z2)) return {83, m};
        }
        return trovato;
    }
    case 70:
        PerEtichette(cp, st.VistaStrumento, [&](int tipo, int indice, const ContornoEtichetta& e) {
            // Returning true stops the walk, so where labels overlap the first in picking order is
            // taken.
            if (!suite::PuntoInPoligono(e.N, e.X, e.Y, x, y)) return false;
            trovato = {tipo, indice};
            return true;
        });
        return trovato;
    default:
        // A support is matched by abscissa alone, at whatever height the click falls. Without one
        // in reach the empty result is returned.
        if (CodiceSpostamento(codice))
            if (const int a = AppoggioInAscissa(p, x, tolleranza)) return {1, a};
        return trovato;
    }
}

// Uses the same walkers and codes as the click, but each hit is toggled, so a second window over
// the same objects takes them out of the selection again. The corners may come in any order.
void SelezionaInFinestra(ContestoPicking& cp, StatoStrumentiInput& st, bool attraversa, double x1, double y1,
                         double x2, double y2) {
    ContestoEvidenziazioni& c = cp.Viste;
    const ProgettoKOLV& p = c.Programma.progetto;
    const SezioneCorrente& s = c.Sezione;
    const int codice = st.StrumentoCorrente;
    const double xmin = std::min(x1, x2), xmax = std::max(x1, x2), ymin = std::min(y1, y2), ymax = std::max(y1, y2);
    const auto dentro = [&](double x, double y) { return x >= xmin && x <= xmax && y >= ymin && y <= ymax; };
    // A pair the full selection refuses is neither marked nor highlighted.
    const auto commuta = [&](int tipo, int indice) { return CommutaSelezione(st.Selezione, tipo, indice) >= 0; };
    switch (codice) {
    case 21:
        if (!SecondaFase(c.Situazione)) return;
        for (int k = 1; k <= std::min(p.NCaviB, MaxCaviB); ++k) {
            const std::vector<TrattoVisibile> tratti = TrattiDietroPiano(p.TracciatoCavoB[k], p.PosizioneSezioneLongitudinale);
            // Needed because all_of is true for an empty list: without this line a tendon wholly
            // in front of the plane would be selected by any window drawn without Shift.
            if (tratti.empty()) continue;
            const auto preso = [&](const TrattoVisibile& t) {
                return SegmentoInRiquadro(t.x1, t.z1, t.x2, t.z2, x1, y1, x2, y2, attraversa);
            };
            // With Shift one visible piece meeting the window is enough; otherwise all the visible
            // pieces must lie inside. Hidden parts do not count either way.
            const bool scelto = attraversa ? std::any_of(tratti.begin(), tratti.end(), preso)
                                           : std::all_of(tratti.begin(), tratti.end(), preso);
            if (scelto && commuta(2, k)) EvidenziaCavoB(c, k, codice, 0, 0, 0);
        }
        return;
    case 31:
        for (int i = 1; i <= s.NCaviSezione; ++i) {
            if (!dentro(s.YCavo[static_cast<std::size_t>(i)], s.ZCavo[static_cast<std::size_t>(i)])) continue;
            const int ci = s.CodiceCavo[static_cast<std::size_t>(i)];
            // Set-A tendons are taken from situation 2 on and set-B ones only in the second phase.
            // A code of 0 matches neither branch.
            if (ci < 0 && c.Situazione > 1) {
                int b = 0, k = 0;
                DecodificaIndiceCavoA(ci, b, k);
                if (commuta(6, ci)) EvidenziaCavoA(c, b, k, codice, 0, 0, 0);
            } else if (ci > 0 && SecondaFase(c.Situazione)) {
                if (commuta(2, ci)) EvidenziaCavoB(c, ci, codice, 0, 0, 0);
            }
        }
        return;
    case 41:
        PerBarreLongitudinali(c, [&](int tipo, int indice, const StrisceBarra& b) {
            bool preso = false;
            // Stops at the first stretch that qualifies, so a group is toggled once; toggling it
            // for both stretches would cancel the selection. Without Shift one whole stretch
            // inside is enough.
            for (int k = 0; k < b.n && !preso; ++k)
                preso = SegmentoInRiquadro(b.a[k][0], b.z, b.a[k][1], b.z, x1, y1, x2, y2, attraversa);
            if (preso && commuta(tipo, indice)) EvidenziaBarra(c, tipo, indice, codice, 0, 0, 0);
        });
        return;
    case 51:
        if (!p.OpzioniVistaInput.Armaturalentalongitudinale2) return;
        for (int i = 1; i <= s.NBarreSezione; ++i) {
            if (!dentro(s.YBarraSezione[static_cast<std::size_t>(i)], s.ZBarraSezione[static_cast<std::size_t>(i)]))
                continue;
            // Several entries of the section can carry the same group code, and each entry inside
            // the window toggles that pair.
            const OggettoSelezionato o = BarraSezione(s, i);
            if (commuta(o.Tipo, o.Indice)) EvidenziaBarra(c, o.Tipo, o.Indice, codice, 0, 0, 0);
        }
        return;
    case 61: {
        if (!SecondaFase(c.Situazione)) return;
        const bool aperto = c.Grafico.ApriGrafico(GraficoVistaInput(1)) == GraficoVistaInput(1);
        for (int k = 1; k <= std::min(p.NCaviB, MaxCaviB); ++k) {
            const TracciatoCavo& t = p.TracciatoCavoB[k];
            for (int j = 1; j <= std::min(t.N, MaxPuntiTracciato); ++j) {
                const Point3& q = t.Points[j];
                // `commuta` stands before `aperto` so that the point is selected even if the graph
                // did not open; only the arrow is then missing. The arrow is drawn in
                // exclusive-or, so toggling a point off draws it again and thereby erases it.
                if (dentro(q.X, q.Z) && commuta(3, CodificaPuntoCavo(k, j)) && aperto)
                    DisegnaFrecciaCursore(c.Grafico.Grafica(), q.X, q.Z);
            }
        }
        c.Grafico.ApriGrafico(0);
        return;
    }
    case 71: {
        // A view other than 1 to 3 gives graph number 0, which is never opened for drawing.
        const int numero = GraficoVistaInput(st.VistaStrumento);
        const bool aperto = numero != 0 && c.Grafico.ApriGrafico(numero) == numero;
        PerEtichette(cp, st.VistaStrumento, [&](int tipo, int indice, const ContornoEtichetta& e) {
            if (suite::PuntiInRettangolo(e.N, e.X, e.Y, x1, y1, x2, y2, attraversa ? 1 : 0) && commuta(tipo, indice) &&
                aperto)
                PoligonoTraslato(c.Grafico.Grafica(), e.X, e.Y, e.N, 0, 0);
            // Returning false keeps the walk going, since a window can hold many labels where a
            // click wants one.
            return false;
        });
        c.Grafico.ApriGrafico(0);
        return;
    }
    default:
        return;
    }
}

}  // namespace kolv
