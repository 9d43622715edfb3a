// Answers a section hand-off as the section checker does: started with
// "<handle>D", it reads "DORVAN.GU_" from the current folder, writes the edited
// outline to "DORVAN.SU_" and posts a paint message to the caller's window.
// FAKE_CHECKER_MODE chooses the edit: "double" (default) doubles every x,
// "bad" writes a damaged answer, "silent" ends without answering, "nopaint"
// answers without the paint message, "wait" answers once a file "GO" exists.
#include <QByteArray>
#include <QCoreApplication>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <string>

#include "platform/gui/WindowMessages.h"
#include "sections/ZurivovScambio.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) return 2;
    QByteArray argomento(argv[1]);
    if (!argomento.endsWith('D')) return 2;
    const qint64 handle = argomento.chopped(1).toLongLong();
    const QByteArray modo = qgetenv("FAKE_CHECKER_MODE");
    if (modo == "silent") return 0;
    if (modo == "wait")
        for (int k = 0; k < 3000 && !std::filesystem::exists("GO"); ++k)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    sections::ExchangedOutline o;
    // The request is in base units; factor 1 keeps it so.
    if (!sections::LeggiRispostaModulo(o, 1.0, std::string(sections::FileRichiestaModulo))) return 3;
    if (modo == "bad") {
        std::FILE* f = std::fopen("DORVAN.SU_", "wb");
        std::fputs("vuxdqy9901\r\n4  5\r\n1 2\r\n", f);
        std::fclose(f);
    } else {
        for (std::size_t i = 1; i < o.X.size(); ++i) o.X[i] *= 2;
        if (!sections::ScriviSezioneModulo(o.N, o.Split, o.X, o.Y, o.Dimensions, 1.0, "cm",
                                           std::string(sections::FileRispostaModulo)))
            return 4;
    }
    if (modo == "nopaint") return 0;
    return platform::PostPaintMessage(handle) ? 0 : 1;
}
