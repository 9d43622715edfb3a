// Graph devices for tests: screen surfaces are recording canvases, the
// printer dialog answers as told, and deliveries are kept for inspection.
#pragma once

#include "foundation/GrafB.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace suite::test {

class FakeGraphDevices : public GraphDevices {
public:
    struct Surface {
        Size size;
        std::unique_ptr<RecordingCanvas> canvas;
    };
    struct Delivery {
        std::vector<DrawOp> operations;
        Size size;
        std::string title;
    };

    void addSurface(const std::string& name, Size size, double dpiX = 96, double dpiY = 96) {
        surfaces[name] = {size, std::make_unique<RecordingCanvas>(dpiX, dpiY)};
    }
    RecordingCanvas& surface(const std::string& name) { return *surfaces.at(name).canvas; }

    Canvas* surfaceCanvas(const std::string& name) override {
        auto s = surfaces.find(name);
        return s == surfaces.end() ? nullptr : s->second.canvas.get();
    }
    Size surfaceSize(const std::string& name) override {
        auto s = surfaces.find(name);
        return s == surfaces.end() ? Size{} : s->second.size;
    }
    PointD screenResolution() override { return screenDpi; }
    std::unique_ptr<RecordingCanvas> newPicture(double dpiX, double dpiY) override {
        return std::make_unique<RecordingCanvas>(dpiX, dpiY);
    }
    bool printerSetup() override {
        ++dialogs;
        return printerAccepts;
    }
    PrinterPage printerPage() override { return page; }
    void print(const RecordingCanvas& picture, Size size, const std::string& title) override {
        printed.push_back({picture.operations(), size, title});
    }
    void copyToClipboard(const RecordingCanvas& picture, Size size) override {
        copied.push_back({picture.operations(), size, {}});
    }
    /// Bitmaps come out in one colour; the drawing is kept in `rasterised`.
    PixelImage rasterise(const RecordingCanvas& picture, Size size) override {
        rasterised.push_back({picture.operations(), size, {}});
        PixelImage p;
        p.width = size.width;
        p.height = size.height;
        p.pixels.assign(static_cast<std::size_t>(std::max(0, size.width)) * static_cast<std::size_t>(std::max(0, size.height)),
                        rasterColour);
        return p;
    }

    std::map<std::string, Surface> surfaces;
    PointD screenDpi{96, 96};
    bool printerAccepts = true;
    int dialogs = 0;
    PrinterPage page{{4800, 6600}, 600, 600};
    std::uint32_t rasterColour = 0xFFFFFF;
    std::vector<Delivery> printed, copied, rasterised;
};

}  // namespace suite::test

namespace suite::test {

/// The operations without the extra lines that give a thin line its end
/// pixel on devices below 1000.
inline std::vector<DrawOp> WithoutEndPixels(const std::vector<DrawOp>& ops) {
    std::vector<DrawOp> r;
    for (const DrawOp& op : ops) {
        if (op.kind == DrawOp::Line && !r.empty() && r.back().kind == DrawOp::Line &&
            op.points[0] == r.back().points[1] &&
            op.points[1] == Point{op.points[0].x + 1, op.points[0].y + 1})
            continue;
        r.push_back(op);
    }
    return r;
}

}  // namespace suite::test
