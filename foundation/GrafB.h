// Graph windows: every picture is drawn through one current graph, opened by
// its number with ApriGrafico, which selects its device (a paint box on
// screen, a picture for the clipboard or a printer page), fits its stored
// world window into it and sets the world-to-pixel transform of GrafA.
// ApriGrafico with 0 delivers the picture (prints the page, puts the picture on
// the clipboard); opening another graph instead discards it.
//
// Each program registers its own numbered graphs; the devices come from the
// GUI through GraphDevices, so this layer stays plain C++ and tests run it
// against recording canvases.
#pragma once

#include "foundation/Canvas.h"
#include "foundation/GrafA.h"

#include <array>
#include <functional>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace suite {

/// Screen: a paint box; Clipboard: a picture for the clipboard; Printer: a
/// page; Bitmap: a picture of a given pixel size, rasterised by the GUI and
/// handed to the program when delivered (the report pictures).
enum class GraphDevice { Screen, Clipboard, Printer, Bitmap };

/// A rasterised picture: rows from the top, each pixel 0x00RRGGBB.
struct PixelImage {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;

    bool empty() const { return width <= 0 || height <= 0; }
    std::uint32_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
};

/// A stored world window: centre, width and height in world units. A width
/// or height of 0 or less sets no limit in that direction.
struct WorldWindow {
    double cx = 0, cy = 0, width = 0, height = 0;
    bool operator==(const WorldWindow&) const = default;
};

/// A ring of ten previous windows of a view, for the zoom-previous command.
struct ZoomHistory {
    int slot = 0;    ///< next slot 0..9, kept as its bitwise complement while recording is paused
    int mark = -1;   ///< second slot index kept by the zoom-previous command; -1 none
    std::array<WorldWindow, 10> windows;
};

/// One graph of a program's list.
struct GraphDefinition {
    int number = 0;
    GraphDevice device = GraphDevice::Screen;
    /// The paint box that a screen graph draws on and whose size a clipboard
    /// picture takes; unused by printer graphs.
    std::string surface;
    /// Reads the stored window when the graph opens.
    std::function<WorldWindow()> window;
    double fill = 0.8;  ///< share of the device area the window may fill
    /// Job title of a printer graph, built when the graph opens.
    std::function<std::string()> printTitle;
    /// A print of this graph still open makes the next printer graph fail
    /// with -1 (no dialog) instead of being replaced.
    bool refusesNextPrint = false;
    /// A printer graph that prints on the chosen printer at once, without
    /// the set-up dialog (and so is never declined).
    bool noSetupDialog = false;
    /// Bitmap graphs: the picture's size in pixels, read when the graph opens.
    std::function<Size()> bitmapSize{};
    /// Bitmap graphs: receives the rasterised picture when ApriGrafico(0)
    /// delivers it; opening another graph instead discards it.
    std::function<void(const PixelImage&)> deliverBitmap{};
};

/// Page of the chosen printer.
struct PrinterPage {
    Size size;              ///< pixels of the printable page
    double dpiX = 600, dpiY = 600;
};

/// The devices of a program, given by its GUI.
class GraphDevices {
public:
    virtual ~GraphDevices() = default;
    /// The canvas of a paint box on screen; null when the program shows no such surface.
    virtual Canvas* surfaceCanvas(const std::string& surface) = 0;
    /// Size in pixels of a paint box ({0, 0} when unknown).
    virtual Size surfaceSize(const std::string& surface) = 0;
    /// Resolution of the screen (pixels per inch, x and y).
    virtual PointD screenResolution() = 0;
    /// A new picture measured as the device of that resolution measures text.
    virtual std::unique_ptr<RecordingCanvas> newPicture(double dpiX, double dpiY) = 0;
    /// The printer set-up dialog; false when the user cancelled it.
    virtual bool printerSetup() = 0;
    virtual PrinterPage printerPage() = 0;
    /// Prints the picture on one page of the chosen printer as one job.
    virtual void print(const RecordingCanvas& picture, Size size, const std::string& title) = 0;
    virtual void copyToClipboard(const RecordingCanvas& picture, Size size) = 0;
    /// The picture drawn on a white bitmap of `size` pixels. Without a raster
    /// engine (plain builds) the bitmap stays white.
    virtual PixelImage rasterise(const RecordingCanvas& picture, Size size);
};

class GrafB {
public:
    /// Both are kept by reference and must outlive this object.
    GrafB(GrafA& grafica, GraphDevices& dispositivi);

    /// Adds a graph to the program's list (replacing one of the same number).
    void RegistraGrafico(GraphDefinition definizione);
    /// Opens the graph and returns its number; 0 when the printer set-up was
    /// cancelled, -1 when a print was refused. A number not in the list (0
    /// included) ends the open graph, and 0 delivers it.
    int ApriGrafico(int numero);
    int DispositivoGrafico() const { return grafica_.CodiceDispositivo; }
    GrafA& Grafica() { return grafica_; }

    /// Fits the window, centred, into the device area: ScalaX, ScalaY and the transform.
    void fitWindow(const WorldWindow& finestra, double riempimento);

    PointD AreaDispositivo;  ///< width - 1 and height - 1 of the surface [pixel]
    /// World windows of the dialog previews (first) and of the section editor
    /// and the combinations dialog (second), written before they open a graph.
    std::array<WorldWindow, 2> FinestraMondo;
    /// The program's black-and-white printer option; null = colour.
    std::function<bool()> StampanteBN;
    std::unique_ptr<RecordingCanvas> MetafileStampa;  ///< printer page being drawn; null when none
    std::unique_ptr<RecordingCanvas> MetafileAppunti; ///< clipboard picture being drawn
    std::unique_ptr<RecordingCanvas> MetafileBitmap;  ///< bitmap picture being drawn

private:
    void Termina(int numero);
    int ApriStampante(const GraphDefinition& g);

    GrafA& grafica_;
    GraphDevices& dispositivi_;
    std::map<int, GraphDefinition> grafici_;
    Size dimensioneAppunti_;
    Size dimensioneBitmap_;
};

}  // namespace suite
