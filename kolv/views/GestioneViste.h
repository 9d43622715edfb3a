// The framing of the three input views of the beam program: the world window
// of each view, its extents, zoom and pan steps, the zoom history, the
// animated zoom to extents, and the zoom window and pan the mouse drives.
// Plain C++: the main window owns one StatoVisteInput, carries out the
// effects and repaints the views.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/GrafB.h"
#include "foundation/ZoomPan.h"
#include "kolv/project/ProgettoKOLV.h"
#include "kolv/views/DisegniInput.h"
#include "kolv/views/StrumentiInput.h"

namespace kolv {

/// The input views by their index in the views' arrays (entry 0 unused).
inline constexpr int LongitudinalView = 1;  ///< X and Z
inline constexpr int CrossSectionView = 2;  ///< Y and Z
inline constexpr int StaticSchemeView = 3;

/// The world window of a view: centre, width and height [L].
using FinestraVista = suite::WorldWindow;

/// Multiplies centre, width and height by `l` (a change of the length unit).
void ScalaFinestra(FinestraVista& f, double l);

/// The last ten windows of each view filed before a zoom or a pan.
class StoriaZoomInput {
public:
    static constexpr int Dimensione = 10;
    /// Files `finestra` of view v while recording (the eleventh overwrites the
    /// oldest); with `riprendi` false recording is then suspended. While
    /// suspended nothing is filed, and `riprendi` true resumes recording.
    void RegistraFinestra(int v, const FinestraVista& finestra, bool riprendi);
    /// Whether view v has an earlier window to go back to.
    bool HaPrecedente(int v) const { return conteggio_[static_cast<std::size_t>(v)] > 0; }
    /// Takes the latest filed window of view v out of the ring; false when none.
    bool Precedente(int v, FinestraVista& finestra);
    bool Registrando() const { return registrando_; }
    /// Multiplies every filed window by `l` (a change of the length unit).
    void Scala(double l);

private:
    std::array<std::array<FinestraVista, Dimensione>, 4> anelli_{};
    std::array<int, 4> testa_{}, conteggio_{};
    bool registrando_ = true;
};

/// The view state of the input views (entry 0 unused).
struct StatoVisteInput {
    UpTo<FinestraVista, 3> Finestra{};
    /// The window each view got from its last zoom to extents: a view whose
    /// window is still this one shows the whole model, and is framed again
    /// when the model grows or shrinks.
    UpTo<FinestraVista, 3> Inquadrata{};
    /// Diagonal of the extents / 100, / 200, / 300: the size of symbols.
    UpTo<std::array<double, 3>, 3> DimensioniSimboli{};
    /// The zoom window and pan of each view, with the codes 0 idle, 1 zoom
    /// window armed, 2 first corner taken; +4 while panning.
    UpTo<suite::ZoomPan, 3> StatoZoomPan{};
    bool DisegnoRapido = false;  ///< drawings leave out the grid and costly details
    StoriaZoomInput Storia;
};

/// Follows a change of the length unit by the ratio `l`: the world windows of
/// the views, their symbol sizes and the zoom history, so that each view shows
/// the same part of the converted model.
void ScalaStatoViste(StatoVisteInput& stato, double l);

/// The upper and lower levels of the dimension lines of the views: half the
/// model's height above its top and below its bottom.
double CimaQuoteVista(const ProgettoKOLV& progetto);
double BaseQuoteVista(const ProgettoKOLV& progetto);

/// A range being widened point by point.
struct Estensione {
    double XMin = 1e30, XMax = -1e30, YMin = 1e30, YMax = -1e30;
    void Aggiungi(double x, double y);
    void AggiungiX(double x);
    void AggiungiY(double y);
};

/// What view 1 (longitudinal, X and Z) or 2 (cross-section, Y and Z) shows:
/// the model's extents, the support axes with their labels (view 1) and the
/// user dimension lines moved by their offsets.
Estensione EstensioneVista(const ProgettoKOLV& progetto, int v);

/// A project with neither precast beams nor cast parts: its views frame the
/// grid areas, having nothing else to frame.
bool SenzaGeometria(const ProgettoKOLV& progetto);

/// Frames view v on `e` without margin and sets its symbol sizes. An empty or
/// flat range (a project without geometry) frames the view's grid area.
void ImpostaEstensione(StatoVisteInput& stato, int v, const Estensione& e, const GrigliaGrafico& griglia);

/// The window that shows the extents `f` whole on a device of `larghezza` x
/// `altezza` pixels (`rapporto`: |pixel height / pixel width|, `riempimento`:
/// the share of the device the graph fills) clear of the boxes the drawing
/// writes over it (`riquadri`, device pixels). When the extents centred on the
/// device already clear them, `f` itself; otherwise the extents are centred in
/// the free rectangle beside or under the boxes that gives them the largest
/// scale. In a pane too small for any, `f`.
FinestraVista FinestraFuoriRiquadri(const FinestraVista& f, double larghezza, double altezza, double rapporto,
                                    double riempimento, const std::vector<BoxPixel>& riquadri);

/// Zoom in (divides the size by 1.1) and out (multiplies it), centre kept.
void ZoomIn(FinestraVista& f);
void ZoomOut(FinestraVista& f);
/// Moves the centre by a tenth of the visible extent, given in world units
/// (device pixels / |scale|): dx, dy = +1 east / north, -1 west / south.
void PanPasso(FinestraVista& f, int dx, int dy, double visibileX, double visibileY);
/// Widens the window to cover the grid area, side by side.
void ZoomTutto(FinestraVista& f, const GrigliaGrafico& griglia);

/// The clock and repaint of the animated zoom; tests replace them.
struct OrologioZoom {
    std::function<double()> Millisecondi;        ///< time of day [ms]
    std::function<void(double)> Dormi;           ///< sleeps that many ms
    std::function<void()> Ridisegna;             ///< repaints the view now
};

/// Moves view v from its window to `nuova` in 16 steps of 21.6 ms, repainting
/// each step that is on time and always the last; a target within a
/// thousandth of its diagonal in every value keeps the old window.
void ZoomEstensioneAnimato(StatoVisteInput& stato, int v, const FinestraVista& nuova, const OrologioZoom& orologio);

}  // namespace kolv

namespace kolv {

/// Flips the view option of a visibility item of the View menu; returns the
/// view to repaint (1, 2, 3), or 0 for an item that is not one. The strand
/// items invert each flag of every beam and group separately; the set-B
/// tendon item of the longitudinal view ticks from tendon 1 and writes its
/// new value into every tendon.
int CommutaOpzioneVista(ProgettoKOLV& progetto, const std::string& voce);
/// Whether the item is ticked.
bool OpzioneVista(const ProgettoKOLV& progetto, const std::string& voce);

/// Shows phase 1 or 2: the instant shown follows the phase's chosen one, and
/// phase 1 brings the beam shown within the beams there are.
void VisualizzaFase(ProgettoKOLV& progetto, int& istante, int fase);

}  // namespace kolv

namespace kolv {

/// Cursor of a paint box while zooming or panning.
enum class CursoreVista { Invariato, Salvato, Croce, Mano };

/// What the window does after a zoom-window or pan command or a mouse event
/// the zoom window or the pan took; the view's window and its history are
/// already changed.
struct EffettiZoomPan {
    /// The event belonged to the zoom window or the pan: the view's tool does not see it.
    bool Gestito = false;
    bool SalvaCursorePopup = false;   ///< keep the paint box's cursor and popup menu
    bool TogliPopup = false;          ///< remove the popup menu
    bool RipristinaPopup = false;     ///< give the popup menu back
    CursoreVista Cursore = CursoreVista::Invariato;
    std::optional<ButtonState> StatoBottoneZoomWindow;  ///< state of the zoom-window button; none: unchanged
    EnableChange AbilitaMenu = EnableChange::Unchanged;
    EnableChange VoceZoomWindow = EnableChange::Unchanged;  ///< the zoom-window menu item
    bool CancellaElastico = false;    ///< erase the rubber band on screen (by the repaint)
    bool Ridisegna = false;
    /// Rubber bands to draw in XOR [world corners]: the one on screen to take
    /// off, then the new one to put on.
    std::optional<std::array<suite::PointD, 2>> ElasticoVia, ElasticoNuovo;
    bool ZoomEseguito = false;  ///< the view took the zoom window: zoom previous now has a window
    bool Presa = false;         ///< the pan grabbed the point under the pointer: closed-hand cursor
    bool Bip = false;
};

/// The zoom-window command on view v: arms it when idle, cancels it when
/// armed or when its first corner is taken; nothing while panning.
EffettiZoomPan ComandoZoomWindow(StatoVisteInput& stato, int v);
/// The pan command on view v: enters or leaves the pan mode, keeping a zoom
/// window in progress underneath.
EffettiZoomPan ComandoPan(StatoVisteInput& stato, int v);

/// The mouse button of a press in a view.
enum class BottoneVista { Sinistro, Destro, Centrale };

/// A press at p in view v. The middle button, and in the cross-section view
/// (2) the left one with Ctrl, is the pan command: it starts the pan and grabs
/// p, or ends a pan that is on. While panning the middle button grabs, and in
/// the cross-section view any button. A zoom window (not under a pan) takes
/// every other press: the left button its corners, the right one drops the
/// first corner. The second corner zooms the view onto the window spanned by
/// the two, filing the old window with recording resumed.
EffettiZoomPan PremiZoomPan(StatoVisteInput& stato, int v, BottoneVista bottone, bool ctrl, suite::PointD p);
/// A move to p in view v; `trascina`: the pan's drag button is held. The band
/// of a zoom window with its first corner taken follows p; a held pan files
/// the window once (recording then suspended) and moves it so that the
/// grabbed point lies under p. An armed zoom window leaves the move to the
/// view's tool.
EffettiZoomPan MuoviZoomPan(StatoVisteInput& stato, int v, suite::PointD p, bool trascina);
/// A button released over view v: ends the pan.
EffettiZoomPan RilasciaZoomPan(StatoVisteInput& stato, int v);
/// Esc with view v active: ends its pan, else its zoom window.
EffettiZoomPan EscZoomPan(StatoVisteInput& stato, int v);

}  // namespace kolv
