/*
 * Runs command strings through AvviaComando and checks which program, arguments and folder come
 * out. The first test installs a launcher that only records its calls, so its commands start no
 * process; the second runs without that recorder.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <vector>

#include "platform/Cartelle.h"
#include "platform/gui/AvvioProgrammi.h"

namespace platform {
namespace {

TEST(AvviaComando, ProgramOfTheInstallationFolderWithItsArguments) {
    struct Avvio {
        QString programma;
        QStringList argomenti;
        QString cartella;
    };
    std::vector<Avvio> avvii;
    ImpostaAvviatore([&](const QString& p, const QStringList& a, const QString& c) {
        avvii.push_back({p, a, c});
        return true;
    });
    // For example, "Zurivov.exe  a   b" must give "zurivov" with {"a", "b"}: lower case, no
    // extension, and a run of spaces counts as one separator.
    const struct {
        const char* comando;
        bool avviato;
        const char* programma;
        QStringList argomenti;
    } casi[] = {
        {"kolv.exe FDT", true, "kolv", {"FDT"}},
        {"KOLV.EXE", true, "kolv", {}},
        {"Zurivov.exe  a   b", true, "zurivov", {"a", "b"}},
        {"velbrin", true, "velbrin", {}},
        {"", false, "", {}},
        {"   ", false, "", {}},
        {".exe", false, "", {}},
        {"../kolv.exe", false, "", {}},
        {"C:\\suite\\kolv.exe", false, "", {}},
    };
    for (const auto& c : casi) {
        avvii.clear();
        EXPECT_EQ(AvviaComando(c.comando), c.avviato) << c.comando;
        // A refused command must not reach the launcher at all. The check is fatal because the
        // lines below read avvii[0].
        ASSERT_EQ(avvii.size(), c.avviato ? 1u : 0u) << c.comando;
        if (!c.avviato) continue;
        EXPECT_EQ(avvii[0].programma, c.programma) << c.comando;
        EXPECT_EQ(avvii[0].argomenti, c.argomenti) << c.comando;
        EXPECT_EQ(avvii[0].cartella.toStdString(), CartellaInstallazione()) << c.comando;
    }
    // The recorder writes to the local avvii, so it must not outlive this test.
    ImpostaAvviatore({});
}

TEST(AvviaComando, AMissingProgramStartsNothing) {
    EXPECT_FALSE(AvviaComando("nessun_programma_qui.exe"));
}

}  // namespace
}  // namespace platform
