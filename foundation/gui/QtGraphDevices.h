// The devices of a program's graphs on Qt: its views on screen, the clipboard
// (an SVG picture with a PNG beside it) and the printer.
//
// A program keeps one GrafA, one QtGraphDevices and one GrafB over them; each
// paint box is a GraphView named with addSurface ("PaintBox2"), whose
// paintRequested signal runs the drawing routine: ApriGrafico(n), the
// primitives through MondoAPixel, ApriGrafico(0).
//
// The printer and the SVG picture come from the module of Qt's services
// (platform/gui/ServiziQt.h): without it printing says it is not available and
// the clipboard gets the PNG image alone.
#pragma once

#include "foundation/GrafB.h"
#include "foundation/gui/GraphView.h"
#include "platform/gui/ServiziQt.h"

#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <string>

class QMimeData;
class QPrinter;

namespace suite {

class QtGraphDevices : public GraphDevices {
public:
    QtGraphDevices();
    ~QtGraphDevices() override;

    /// Names a paint box as the surface of the program's graphs.
    void addSurface(const std::string& name, GraphView* view);

    Canvas* surfaceCanvas(const std::string& surface) override;
    Size surfaceSize(const std::string& surface) override;
    PointD screenResolution() override;
    std::unique_ptr<RecordingCanvas> newPicture(double dpiX, double dpiY) override;
    bool printerSetup() override;
    PrinterPage printerPage() override;
    void print(const RecordingCanvas& picture, Size size, const std::string& title) override;
    void copyToClipboard(const RecordingCanvas& picture, Size size) override;
    PixelImage rasterise(const RecordingCanvas& picture, Size size) override;

    /// The printer the set-up dialog chooses and the page is printed on; null
    /// when printing is not available.
    QPrinter* printer();
    /// Replaces the printer set-up dialog (tests print to PDF without it).
    std::function<bool(QPrinter&)> printerDialog;

private:
    GraphView* view(const std::string& name) const;

    std::map<std::string, QPointer<GraphView>> surfaces_;
    platform::StampantePropria printer_;
};

/// The clipboard data of a picture: "image/svg+xml" (when SVG is available)
/// and a PNG image.
QMimeData* DatiAppunti(const RecordingCanvas& picture, Size size, double dpiX, double dpiY);

}  // namespace suite
