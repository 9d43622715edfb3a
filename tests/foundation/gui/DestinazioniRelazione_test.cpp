// Where a report for the word processor is written.
#include "foundation/gui/DestinazioniRelazione.h"

#include <gtest/gtest.h>

#include <QDir>

#include <filesystem>

#include "tests/foundation/Supporto.h"

namespace suite {
namespace {

// The home folder of the test, restored at the end.
class CasaProvvisoria {
public:
    explicit CasaProvvisoria(const std::filesystem::path& casa)
        : home_(qgetenv("HOME")), config_(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("HOME", QByteArray::fromStdString(casa.string()));
        qunsetenv("XDG_CONFIG_HOME");  // no user-dirs file: the documents folder is ~/Documents
    }
    ~CasaProvvisoria() {
        qputenv("HOME", home_);
        if (config_.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", config_);
    }

private:
    QByteArray home_, config_;
};

TEST(CartellaDocumentiUtente, AMissingDocumentsFolderGivesTheCurrentFolderAndAnExistingOneItself) {
    test::CartellaTemporanea cartella;
    CasaProvvisoria casa(cartella.Percorso());
    // A fresh account: the desktop names ~/Documents, which does not exist.
    EXPECT_EQ(CartellaDocumentiUtente(), std::string());
    std::filesystem::create_directory(cartella.Percorso() / "Documents");
    const std::string atteso = (cartella.Percorso() / "Documents").string() + "/";
    EXPECT_EQ(CartellaDocumentiUtente(), atteso);
}

}  // namespace
}  // namespace suite
