// The RTF reader on any bytes: it must never crash or hang, whatever the groups,
// tables, fields and pictures hold.
#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>
#include <string_view>

#include "foundation/gui/RtfReader.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    QTextDocument doc;
    suite::ReadRtf(std::string_view(reinterpret_cast<const char*>(dati), n), doc);
    return 0;
}
