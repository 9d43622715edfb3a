// Where a report for the word processor is written.
#include "foundation/gui/DestinazioniRelazione.h"

#include <gtest/gtest.h>

#include <QDir>

#include <filesystem>

#include "tests/foundation/Supporto.h"
#include "tests/foundation/gui/CasaProvvisoria.h"

namespace suite {
namespace {

TEST(CartellaDocumentiUtente, AMissingDocumentsFolderGivesTheHomeFolderAndAnExistingOneItself) {
    test::CartellaTemporanea cartella;
    test::CasaProvvisoria casa(cartella.Percorso());
    // A fresh account: the desktop names ~/Documents, which does not exist.
    // The report goes home, by a name that does not hang on the current folder.
    const std::string casaAttesa = cartella.Percorso().string() + "/";
    EXPECT_EQ(CartellaDocumentiUtente(), casaAttesa);
    EXPECT_TRUE(std::filesystem::path(CartellaDocumentiUtente()).is_absolute());
    std::filesystem::create_directory(cartella.Percorso() / "Documents");
    const std::string atteso = (cartella.Percorso() / "Documents").string() + "/";
    EXPECT_EQ(CartellaDocumentiUtente(), atteso);
}

}  // namespace
}  // namespace suite
