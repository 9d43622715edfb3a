/*
 * Works out and changes the world windows through which the input views show the model, and flips
 * their display options. The range gathered by EstensioneVista is in the form ImpostaEstensione
 * turns into a window and symbol sizes. Mouse events and commands pass through Esegui, which runs
 * the view's suite::ZoomPan, has EffettiCambio translate the change of state and applies a
 * finished zoom; MuoviZoomPan shifts the window for a pan. Windows and history live in the
 * StatoVisteInput passed in, while cursors, menus and repaints return as an EffettiZoomPan. A
 * window must reach the history before it is changed.
 */
#include "kolv/views/GestioneViste.h"

#include <algorithm>
#include <cmath>

#include "foundation/GeneralProcQuote.h"
#include "kolv/views/QuoteVisteInput.h"

namespace kolv {

// One recording flag serves the rings of all views, so suspending it through one view suspends it
// for the others too. The call that resumes a suspended history drops its own window; filing
// starts again with the next call. The view number indexes the arrays unchecked.
void StoriaZoomInput::RegistraFinestra(int v, const FinestraVista& finestra, bool riprendi) {
    const auto i = static_cast<std::size_t>(v);
    if (registrando_) {
        // testa_ is the slot to write next, conteggio_ the number of windows to go back to. After
        // ten filings testa_ is 0 again, so the eleventh replaces the oldest window and the count
        // stays at 10.
        anelli_[i][static_cast<std::size_t>(testa_[i])] = finestra;
        testa_[i] = (testa_[i] + 1) % Dimensione;
        conteggio_[i] = std::min(conteggio_[i] + 1, Dimensione);
        if (!riprendi) registrando_ = false;
    } else if (riprendi) {
        registrando_ = true;
    }
}

bool StoriaZoomInput::Precedente(int v, FinestraVista& finestra) {
    const auto i = static_cast<std::size_t>(v);
    if (conteggio_[i] == 0) return false;
    // Steps back onto the latest window. Dimensione is added first because the remainder of a
    // negative number is negative in C++: from 0 the result is (0 + 9) % 10 = 9. The slot becomes
    // the next one to be written.
    testa_[i] = (testa_[i] + Dimensione - 1) % Dimensione;
    --conteggio_[i];
    finestra = anelli_[i][static_cast<std::size_t>(testa_[i])];
    return true;
}

void ScalaFinestra(FinestraVista& f, double l) {
    f.cx *= l, f.cy *= l;
    f.width *= l, f.height *= l;
}

void StoriaZoomInput::Scala(double l) {
    // Slots outside the count are scaled too. That does not matter to Precedente, which reads a
    // slot only after a window was filed there.
    for (auto& anello : anelli_)
        for (FinestraVista& f : anello) ScalaFinestra(f, l);
}

void ScalaStatoViste(StatoVisteInput& stato, double l) {
    for (FinestraVista& f : stato.Finestra) ScalaFinestra(f, l);
    // Takes the same factor as Finestra, so a view whose two windows were equal still has them
    // equal and is still recognised as showing the whole model.
    for (FinestraVista& f : stato.Inquadrata) ScalaFinestra(f, l);
    for (auto& dimensioni : stato.DimensioniSimboli)
        for (double& d : dimensioni) d *= l;
    stato.Storia.Scala(l);
}

// Heights from 0 to 2 give a level of 3 here and of -1 in BaseQuoteVista. For a flat model both
// levels fall on the model itself.
double CimaQuoteVista(const ProgettoKOLV& p) {
    const double zmin = p.EstensioniModello[EstMinZ], zmax = p.EstensioniModello[EstMaxZ];
    return zmax + (zmax - zmin) / 2;
}

double BaseQuoteVista(const ProgettoKOLV& p) {
    const double zmin = p.EstensioniModello[EstMinZ], zmax = p.EstensioniModello[EstMaxZ];
    return zmin - (zmax - zmin) / 2;
}

// An Estensione starts inverted, from 1e30 down to -1e30, so the first value added becomes both
// minimum and maximum.
void Estensione::AggiungiX(double x) { XMin = std::min(XMin, x), XMax = std::max(XMax, x); }
void Estensione::AggiungiY(double y) { YMin = std::min(YMin, y), YMax = std::max(YMax, y); }
void Estensione::Aggiungi(double x, double y) { AggiungiX(x), AggiungiY(y); }

// Starts from the model's box and only widens it. Any v other than LongitudinalView is measured
// along Y.
Estensione EstensioneVista(const ProgettoKOLV& p, int v) {
    const auto& m = p.EstensioniModello;
    Estensione e;
    const bool longitudinale = v == LongitudinalView;
    e.XMin = longitudinale ? m[EstMinX] : m[EstMinY];
    e.XMax = longitudinale ? m[EstMaxX] : m[EstMaxY];
    e.YMin = m[EstMinZ], e.YMax = m[EstMaxZ];
    // Needed even when the axis labels are off, because the ends of the user dimension lines are
    // located with it as well.
    const double base = BaseQuoteVista(p);
    if (longitudinale) {
        if (p.OpzioniVistaInput.Etichetteassipile1) e.AggiungiY(base), e.AggiungiY(CimaQuoteVista(p));
        // Supports are numbered from 1. Only the first and the last are added, so the others are
        // covered only if they lie between these two.
        if (p.NAppoggi > 0) e.AggiungiX(p.XAppoggio[1]), e.AggiungiX(p.XAppoggio[static_cast<std::size_t>(p.NAppoggi)]);
    }
    const ListaQuoteUtente& quote = p.QuoteUtente[static_cast<std::size_t>(v)];
    // The count is capped at the array's capacity, so a larger N cannot lead to reading past the
    // list.
    for (int k = 1; k <= std::min(quote.N, MaxQuoteUtente); ++k) {
        const QuotaUtente& q = quote.Quote[static_cast<std::size_t>(k)];
        double x[2], y[2];
        for (int j = 0; j < 2; ++j) {
            const EstremoQuota& r = q.Ends[static_cast<std::size_t>(j)];
            const Point3 pt = CoordinatePuntoQuota(p, r.Kind, r.Element, r.SubElement, r.Index, base);
            x[j] = longitudinale ? pt.X : pt.Y;
            y[j] = pt.Z;
        }
        const int modo = longitudinale ? ModoQuotaLongitudinale(q.Mode) : ModoQuotaTrasversale(q.Mode);
        double X1, Y1, X2, Y2;
        // The range takes in the shifted ends, not the measured points: a dimension line with a
        // large offset can lie well outside the model and would otherwise fall out of the frame.
        suite::SpostaQuota(modo, x[0], y[0], x[1], y[1], q.Offset, X1, Y1, X2, Y2);
        e.Aggiungi(X1, Y1);
        e.Aggiungi(X2, Y2);
    }
    return e;
}

bool SenzaGeometria(const ProgettoKOLV& p) { return p.NPref < 1 && p.NGetti < 1; }

void ImpostaEstensione(StatoVisteInput& stato, int v, const Estensione& e, const GrigliaGrafico& griglia) {
    double xmin = e.XMin, xmax = e.XMax, ymin = e.YMin, ymax = e.YMax;
    // An empty model or one with no width or height would give the graph an
    // infinite scale: frame the grid area instead.
    if (!(xmax - xmin > 0 && ymax - ymin > 0 && xmax - xmin < 1e29 && ymax - ymin < 1e29))
        xmin = griglia.XMin, xmax = griglia.XMax, ymin = griglia.YMin, ymax = griglia.YMax;
    // Last resort when the grid area is flat or inverted too: the unit square. The negated test
    // also catches NaN, for which every comparison is false.
    if (!(xmax - xmin > 0 && ymax - ymin > 0)) xmin = ymin = 0, xmax = ymax = 1;
    FinestraVista& f = stato.Finestra[static_cast<std::size_t>(v)];
    // The width comes first because the centre is derived from it: a range from 2 to 10 gives
    // width 8 and centre 6.
    f.width = xmax - xmin, f.cx = xmin + f.width / 2;
    f.height = ymax - ymin, f.cy = ymin + f.height / 2;
    const double diagonale = std::hypot(f.width, f.height);
    // Extents of 3 x 4 have a diagonal of 5 and give sizes of 0.05, 0.025 and about 0.0167.
    stato.DimensioniSimboli[static_cast<std::size_t>(v)] = {diagonale / 100, diagonale / 200, diagonale / 300};
}

// Example used below: extents 10 x 5, device 800 x 600, rapporto 1, riempimento 0.9. The scale is
// 0.9 * min(80, 120) = 72 pixels per unit, so the centred extents cover x 40 to 760 and y 120 to
// 480. A box from (0, 0) to (200, 150) overlaps them, and a free rectangle has to be searched for.
FinestraVista FinestraFuoriRiquadri(const FinestraVista& f, double larghezza, double altezza, double rapporto,
                                    double riempimento, const std::vector<BoxPixel>& riquadri) {
    const double ax = larghezza, ay = altezza;
    // Written as a negation so that NaN is turned away together with zero and negative sizes,
    // before any division.
    if (!(f.width > 0 && f.height > 0 && ax > 0 && ay > 0 && rapporto > 0 && riempimento > 0)) return f;
    // The scale at which the extents fill a rectangle w x h as the graph fills
    // the device.
    const auto scala = [&](double w, double h) {
        return riempimento * std::min(w / f.width, h / (rapporto * f.height));
    };
    // The comparisons are strict, so a rectangle that merely touches a box counts as free. The
    // candidates below are bounded by those very edges and would otherwise be rejected.
    const auto libero = [&](double x0, double y0, double x1, double y1) {
        return std::none_of(riquadri.begin(), riquadri.end(), [&](const BoxPixel& b) {
            return b.Sinistra < x1 && x0 < b.Destra && b.Alto < y1 && y0 < b.Basso;
        });
    };
    const double s0 = scala(ax, ay), w0 = s0 * f.width / 2, h0 = s0 * rapporto * f.height / 2;
    if (libero(ax / 2 - w0, ay / 2 - h0, ax / 2 + w0, ay / 2 + h0)) return f;
    // The boxes hang from the top edge: the free rectangles run from a box's
    // side (or the device's) to another's and from a box's bottom (or the
    // top) down to the bottom edge.
    std::vector<double> xs{0, ax}, ys{0};
    // Clamping keeps the candidates inside the device when a box sticks out of it. Repeated edges
    // need no filtering, since the search skips rectangles without width or height.
    for (const BoxPixel& b : riquadri) {
        xs.push_back(std::clamp(b.Sinistra, 0.0, ax));
        xs.push_back(std::clamp(b.Destra, 0.0, ax));
        ys.push_back(std::clamp(b.Basso, 0.0, ay));
    }
    double s = 0, cx = 0, cy = 0;
    for (double x0 : xs)
        for (double x1 : xs)
            for (double y0 : ys) {
                if (!(x1 > x0 && ay > y0) || !libero(x0, y0, x1, ay)) continue;
                // In the example the strip under the box, 800 x 450, allows scale 72 and the one
                // beside it, 600 x 600, allows 54, so the centre becomes (400, 375). On equal
                // scales the first rectangle found is kept.
                const double si = scala(x1 - x0, ay - y0);
                if (si > s) s = si, cx = (x0 + x1) / 2, cy = (y0 + ay) / 2;
            }
    // s is still 0 when no candidate was free, and the divisions below need it positive.
    if (!(s > 0)) return f;
    // A window the graph fits at scale s whose centre lies where the extents'
    // centre must be moved from the middle of the device.
    FinestraVista r;
    // The inverse of scala over the whole device: both axes then ask for the same scale s. The
    // example gives a window of 10 x 7.5.
    r.width = riempimento * ax / s;
    r.height = riempimento * ay / (rapporto * s);
    r.cx = f.cx - (cx - ax / 2) / s;
    // The sign differs from the line above because pixel y grows downward and world y upward. In
    // the example the window's centre rises by 75 / 72, which moves the drawing down into the free
    // strip.
    r.cy = f.cy + (cy - ay / 2) / (rapporto * s);
    return r;
}

// ZoomOut undoes ZoomIn up to rounding. Neither files the old window, so a caller that wants it
// back must do so first.
void ZoomIn(FinestraVista& f) { f.width /= 1.1, f.height /= 1.1; }
void ZoomOut(FinestraVista& f) { f.width *= 1.1, f.height *= 1.1; }

void PanPasso(FinestraVista& f, int dx, int dy, double visibileX, double visibileY) {
    f.cx += dx * visibileX / 10;
    f.cy += dy * visibileY / 10;
}

// Moving the centre by half of what the size gains keeps the opposite side where it is. Each test
// uses the window already widened by the previous one: 3 to 7 over a grid from 0 to 10 becomes 0
// to 7, then 0 to 10. Sides already beyond the grid stay put, so the window never shrinks.
void ZoomTutto(FinestraVista& f, const GrigliaGrafico& g) {
    const double sinistra = (f.cx - f.width / 2) - g.XMin;
    if (sinistra > 0) f.width += sinistra, f.cx -= sinistra / 2;
    const double destra = g.XMax - (f.cx + f.width / 2);
    if (destra > 0) f.width += destra, f.cx += destra / 2;
    const double basso = (f.cy - f.height / 2) - g.YMin;
    if (basso > 0) f.height += basso, f.cy -= basso / 2;
    const double alto = g.YMax - (f.cy + f.height / 2);
    if (alto > 0) f.height += alto, f.cy += alto / 2;
}

void ZoomEstensioneAnimato(StatoVisteInput& stato, int v, const FinestraVista& nuova, const OrologioZoom& o) {
    FinestraVista& f = stato.Finestra[static_cast<std::size_t>(v)];
    // Has to be cleared on both ways out, the early return and the last step, or the view would go
    // on being drawn without its details.
    stato.DisegnoRapido = true;
    const double t0 = o.Millisecondi();
    const FinestraVista vecchia = f;
    const std::array<double, 4> passi{(nuova.cx - vecchia.cx) / 16, (nuova.cy - vecchia.cy) / 16,
                                      (nuova.width - vecchia.width) / 16,
                                      (nuova.height - vecchia.height) / 16};
    // Compared with a single step, a sixteenth of the change. For a target with a diagonal of 1000
    // the tolerance is 1, so the window moves only if some value changes by more than 16;
    // otherwise nothing is repainted.
    const double tolleranza = std::hypot(nuova.width, nuova.height) / 1000;
    if (std::none_of(passi.begin(), passi.end(), [&](double p) { return std::abs(p) > tolleranza; })) {
        stato.DisegnoRapido = false;
        return;
    }
    constexpr double Passo = 21.6;
    for (int i = 1; i <= 16; ++i) {
        // Cleared before the last repaint, so that the final picture is drawn in full.
        if (i == 16) stato.DisegnoRapido = false;
        // The last step lands exactly on the target, free of summed rounding.
        if (i == 16) {
            f = nuova;
        } else {
            f.cx += passi[0], f.cy += passi[1], f.width += passi[2], f.height += passi[3];
        }
        while (o.Millisecondi() - t0 < (i - 1) * Passo) o.Dormi(10);
        // A step that has missed its slot is applied but not painted, so slow repaints cost frames
        // instead of stretching the animation. Step 4 waits until 64.8 ms and is painted if the
        // clock is still short of 86.4 ms.
        if (o.Millisecondi() - t0 < i * Passo || i == 16) o.Ridisegna();
    }
}

}  // namespace kolv

namespace kolv {

namespace {

// The plain flag of an item and the view it belongs to; null for another item.
template <class O>
auto OpzioneSemplice(O& o, const std::string& voce, int& vista) -> decltype(&o.CavipostA1) {
    struct Voce {
        const char* nome;
        bool OpzioniVistaInputProgetto::* campo;
        int vista;
    };
    using Opz = OpzioniVistaInputProgetto;
    // Flipping and reading share this table, so a plain option needs just one entry here. Items
    // kept as arrays of flags are handled by name in both CommutaOpzioneVista and OpzioneVista.
    static const Voce voci[] = {
        {"CavipostA1", &Opz::CavipostA1, LongitudinalView},
        {"Armaturalentalongitudinale1", &Opz::Armaturalentalongitudinale1, LongitudinalView},
        {"Staffe3", &Opz::Staffe3, LongitudinalView},
        {"Etichetteassipile1", &Opz::Etichetteassipile1, LongitudinalView},
        {"Etichettecavidiprecompressione1", &Opz::Etichettecavidiprecompressione1, LongitudinalView},
        {"Etichettearmaturalentalongitudinale1", &Opz::Etichettearmaturalentalongitudinale1, LongitudinalView},
        {"Etichettestaffe1", &Opz::Etichettestaffe1, LongitudinalView},
        {"Griglia1", &Opz::Griglia1, LongitudinalView},
        {"Armaturalentalongitudinale2", &Opz::Armaturalentalongitudinale2, CrossSectionView},
        {"Staffe4", &Opz::Staffe4, CrossSectionView},
        {"forifermagetto1", &Opz::forifermagetto1, CrossSectionView},
        {"Numerazionevertici1", &Opz::Numerazionevertici1, CrossSectionView},
        {"Etichettecavidiprecompressione2", &Opz::Etichettecavidiprecompressione2, CrossSectionView},
        {"Etichettearmaturalentalongitudinale2", &Opz::Etichettearmaturalentalongitudinale2, CrossSectionView},
        {"Etichettestaffe2", &Opz::Etichettestaffe2, CrossSectionView},
        {"Assidiriferimentoglobale1", &Opz::Assidiriferimentoglobale1, CrossSectionView},
        {"Assidiriferimentolocale1", &Opz::Assidiriferimentolocale1, CrossSectionView},
        {"Griglia2", &Opz::Griglia2, CrossSectionView},
        {"Forzediprecompressione1", &Opz::Forzediprecompressione1, StaticSchemeView},
        {"Reazioniappoggiprovvisori1", &Opz::Reazioniappoggiprovvisori1, StaticSchemeView},
    };
    for (const Voce& v : voci)
        if (voce == v.nome) {
            vista = v.vista;
            // The pointer takes its constness from O, so OpzioneVista gets a read-only one. When
            // no name matches, vista keeps the caller's value.
            return &(o.*v.campo);
        }
    return nullptr;
}

}  // namespace

int CommutaOpzioneVista(ProgettoKOLV& p, const std::string& voce) {
    OpzioniVistaInputProgetto& o = p.OpzioniVistaInput;
    int vista = 0;
    if (bool* b = OpzioneSemplice(o, voce, vista)) {
        *b = !*b;
        return vista;
    }
    // Each flag is inverted on its own, so strands that differed before still differ afterwards.
    // Without beams nothing flips, yet the view is still returned.
    if (voce == "Cavipretesi2" || voce == "Cavipretesi3") {
        auto& flag = voce == "Cavipretesi2" ? o.Cavipretesi2 : o.Cavipretesi3;
        for (int b = 1; b <= std::min(p.NPref, MaxPref); ++b)
            for (int g = 1; g <= std::min(p.NGruppiTrefoli[static_cast<std::size_t>(b)], MaxGruppiTrefoli); ++g)
                flag[static_cast<std::size_t>(b)][static_cast<std::size_t>(g)] =
                    !flag[static_cast<std::size_t>(b)][static_cast<std::size_t>(g)];
        return voce == "Cavipretesi2" ? LongitudinalView : CrossSectionView;
    }
    if (voce == "Cavipostesi3") {
        for (int k = 1; k <= std::min(p.NCaviB, MaxCaviB); ++k)
            o.Cavipostesi3[static_cast<std::size_t>(k)] = !o.Cavipostesi3[static_cast<std::size_t>(k)];
        return CrossSectionView;
    }
    if (voce == "Cavipostesi2") {
        // The new value is taken from tendon 1 before the loop overwrites it. The loop covers the
        // whole array, not just the tendons in use, so mixed flags become uniform.
        const bool nuovo = !o.Cavipostesi2[1];
        for (std::size_t k = 1; k < o.Cavipostesi2.size(); ++k) o.Cavipostesi2[k] = nuovo;
        return LongitudinalView;
    }
    return 0;
}

bool OpzioneVista(const ProgettoKOLV& p, const std::string& voce) {
    const OpzioniVistaInputProgetto& o = p.OpzioniVistaInput;
    int vista = 0;
    if (const bool* b = OpzioneSemplice(o, voce, vista)) return *b;
    // For the items made of many flags the first one stands for the whole, even where the others
    // differ from it.
    if (voce == "Cavipretesi2") return o.Cavipretesi2[1][1];
    if (voce == "Cavipretesi3") return o.Cavipretesi3[1][1];
    if (voce == "Cavipostesi2") return o.Cavipostesi2[1];
    if (voce == "Cavipostesi3") return o.Cavipostesi3[1];
    return false;
}

// Any phase other than 1 takes the instant chosen for phase 2 and leaves the beam shown alone.
void VisualizzaFase(ProgettoKOLV& p, int& istante, int fase) {
    p.FaseVisualizzata = fase;
    if (fase == 1) {
        istante = p.IstanteFase1Visualizzato;
        // The outer max wins when there are no beams, giving 1 rather than 0. std::clamp would not
        // do here, as its limits would be crossed.
        p.PrefVisualizzato = std::max(1, std::min(p.PrefVisualizzato, p.NPref));
    } else {
        istante = p.IstanteFase2Visualizzato;
    }
}

}  // namespace kolv

namespace kolv {

namespace {

suite::ZoomPan& ZoomPanVista(StatoVisteInput& stato, int v) { return stato.StatoZoomPan[static_cast<std::size_t>(v)]; }

// The view's cursors, popup menu, buttons and menus for a change of the tools.
void EffettiCambio(StatoVisteInput& stato, suite::ZoomPanChange cambio, EffettiZoomPan& e) {
    using C = suite::ZoomPanChange;
    switch (cambio) {
    case C::None: break;
    case C::WindowStarted:
        // The cursor has to be saved before the cross replaces it, because WindowEnded asks for
        // the saved one.
        e.SalvaCursorePopup = true;
        e.TogliPopup = true;
        e.Cursore = CursoreVista::Croce;
        e.StatoBottoneZoomWindow = ButtonState::Latched;
        break;
    case C::WindowEnded:
        e.RipristinaPopup = true;
        e.Cursore = CursoreVista::Salvato;
        e.StatoBottoneZoomWindow = ButtonState::Normal;
        break;
    case C::PanStarted:
        // A pan on its own takes the view: menus off, fast drawing while it moves.
        e.AbilitaMenu = EnableChange::Disable;
        e.SalvaCursorePopup = true;
        e.TogliPopup = true;
        stato.DisegnoRapido = true;
        [[fallthrough]];
    case C::PanOverWindow:
        // Over a zoom window the cursor and menus it saved stay saved.
        e.VoceZoomWindow = EnableChange::Disable;
        e.StatoBottoneZoomWindow = ButtonState::Disabled;
        e.Cursore = CursoreVista::Mano;
        break;
    case C::PanEnded:
        e.AbilitaMenu = EnableChange::Enable;
        e.Cursore = CursoreVista::Salvato;
        e.RipristinaPopup = true;
        e.StatoBottoneZoomWindow = ButtonState::Normal;
        stato.DisegnoRapido = false;
        e.Ridisegna = true;
        e.VoceZoomWindow = EnableChange::Enable;
        break;
    case C::PanBackToWindow:
        // Menus and DisegnoRapido are left alone because PanOverWindow did not change them. The
        // saved cursor is still the one from before the zoom window.
        e.Cursore = CursoreVista::Croce;
        e.StatoBottoneZoomWindow = ButtonState::Latched;
        e.VoceZoomWindow = EnableChange::Enable;
        break;
    }
}

// Runs one event of view v's zoom window and pan and turns what it did into
// the view's effects.
template <class Evento>
EffettiZoomPan Esegui(StatoVisteInput& stato, int v, Evento&& evento) {
    suite::ZoomPan& z = ZoomPanVista(stato, v);
    // The event runs first; everything below only translates its result and updates the view's
    // window.
    const suite::ZoomPanEffects m = evento(z);
    EffettiZoomPan e;
    e.Gestito = m.Handled;
    if (m.EraseBand) {
        // An ended zoom window goes with the repaint that gives the view
        // back; a band still in play is taken off in XOR.
        if (m.Change == suite::ZoomPanChange::WindowEnded) {
            e.CancellaElastico = true;
        } else {
            e.ElasticoVia = m.ErasedBand;
        }
    }
    EffettiCambio(stato, m.Change, e);
    if (m.DrawBand) e.ElasticoNuovo = m.DrawnBand;
    if (m.ZoomToWindow) {
        FinestraVista& w = stato.Finestra[static_cast<std::size_t>(v)];
        // Must come before the assignments below, since w refers to the live window. Passing true
        // also ends the suspension left by a pan.
        stato.Storia.RegistraFinestra(v, w, true);
        const suite::PointD a = m.ZoomCorners[0], b = m.ZoomCorners[1];
        // The corners may come in any order: (8, 1) and (2, 5) give width 6, height 4 and centre
        // (5, 3).
        w.width = std::abs(b.x - a.x);
        w.height = std::abs(b.y - a.y);
        w.cx = (a.x + b.x) / 2;
        w.cy = (a.y + b.y) / 2;
        e.ZoomEseguito = true;
    }
    e.Presa = m.Grab;
    e.Bip = m.Beep;
    return e;
}

// The middle button has no code of its own here: PremiZoomPan conveys its meaning through the grab
// flag.
suite::ZoomPanButton Bottone(BottoneVista b) {
    switch (b) {
    case BottoneVista::Sinistro: return suite::ZoomPanButton::Left;
    case BottoneVista::Destro: return suite::ZoomPanButton::Right;
    case BottoneVista::Centrale: break;
    }
    return suite::ZoomPanButton::Other;
}

}  // namespace

EffettiZoomPan ComandoZoomWindow(StatoVisteInput& stato, int v) {
    return Esegui(stato, v, [](suite::ZoomPan& z) { return z.ZoomWindowCommand(); });
}

EffettiZoomPan ComandoPan(StatoVisteInput& stato, int v) {
    return Esegui(stato, v, [](suite::ZoomPan& z) { return z.PanCommand(); });
}

EffettiZoomPan PremiZoomPan(StatoVisteInput& stato, int v, BottoneVista bottone, bool ctrl, suite::PointD p) {
    const bool comandoPan =
        bottone == BottoneVista::Centrale || (v == CrossSectionView && bottone == BottoneVista::Sinistro && ctrl);
    const bool inPan = ZoomPanVista(stato, v).IsPanning();
    // The pan command toggles: pressed while the pan is on, it ends it.
    if (comandoPan && inPan) return ComandoPan(stato, v);
    // A pan command that gets here is starting a pan, since one that ends it has already returned.
    // In the cross-section view any button grabs while panning; in the other views the remaining
    // buttons pass false.
    const bool presa = comandoPan || (v == CrossSectionView && inPan);
    return Esegui(stato, v, [&](suite::ZoomPan& z) { return z.Press(Bottone(bottone), presa, p); });
}

EffettiZoomPan MuoviZoomPan(StatoVisteInput& stato, int v, suite::PointD p, bool trascina) {
    // Read before the event runs, because the move may change the state.
    const bool armata = ZoomPanVista(stato, v).State() == suite::ZoomPanState::WindowArmed;
    bool sposta = false;
    EffettiZoomPan e = Esegui(stato, v, [&](suite::ZoomPan& z) {
        const suite::ZoomPanEffects m = z.Move(p, trascina);
        sposta = m.PanView;
        return m;
    });
    if (sposta) {
        FinestraVista& w = stato.Finestra[static_cast<std::size_t>(v)];
        const suite::PointD ancora = ZoomPanVista(stato, v).PanAnchor();
        // The first move of a drag files the window and suspends recording, so the following moves
        // do not fill the ring with intermediate positions.
        stato.Storia.RegistraFinestra(v, w, false);
        // Shifts the window by the distance from p back to the grabbed point: with the anchor at x
        // = 3 and the pointer at x = 5 the centre moves by -2, and x = 3 lies under the pointer
        // again. p must therefore be measured in the window as it stands before this move.
        w.cx = w.cx - p.x + ancora.x;
        w.cy = w.cy - p.y + ancora.y;
        e.Ridisegna = true;
    }
    // Waiting for its first corner, the zoom window lets the tool keep its
    // feedback following the mouse.
    if (armata) e.Gestito = false;
    return e;
}

EffettiZoomPan RilasciaZoomPan(StatoVisteInput& stato, int v) {
    return Esegui(stato, v, [](suite::ZoomPan& z) { return z.Release(); });
}

EffettiZoomPan EscZoomPan(StatoVisteInput& stato, int v) {
    return Esegui(stato, v, [](suite::ZoomPan& z) { return z.Escape(); });
}

}  // namespace kolv
