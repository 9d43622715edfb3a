#include "zurivov/catalogue/ShippedArchives.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

#include "foundation/TxtFls.h"
#include "platform/Cartelle.h"
#include "sections/ZurivovArchivi.h"
#include "zurivov/ZURIVOVProc.h"
#include "zurivov/catalogue/PrecastSections.h"
#include "zurivov/catalogue/SteelProfiles.h"

namespace zurivov::catalogue {
namespace {

std::optional<std::string> Bytes(const std::string& nome) {
    std::ifstream f(nome, std::ios::binary);
    if (!f) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Writes through `scrivi` to a scratch file beside `nome` and returns its bytes.
std::string Written(const std::string& nome, const std::function<void(const std::string&)>& scrivi) {
    const std::string temporaneo = platform::NomeTemporaneo(nome);
    scrivi(temporaneo);
    const std::optional<std::string> b = Bytes(temporaneo);
    std::error_code ec;
    std::filesystem::remove(temporaneo, ec);
    if (!b) throw suite::ErroreIO(103);
    return *b;
}

// Writes `contenuto` as `nome` unless the file there was customised or already
// holds it. Returns whether it wrote.
bool Install(const std::string& nome, std::string_view intestazione, const std::string& contenuto) {
    const std::string percorso = platform::RisolviFile(nome);
    if (const std::optional<std::string> vecchio = Bytes(percorso)) {
        const std::string riga = vecchio->substr(0, vecchio->find_first_of("\r\n"));
        if (riga.size() > intestazione.size() && riga.compare(0, intestazione.size(), intestazione) == 0) return false;
        if (*vecchio == contenuto) return false;
    }
    suite::ScritturaTesto f(percorso);
    f.ScriviByte(contenuto);
    f.Conferma();
    return true;
}

}  // namespace

std::vector<std::string> InstallShippedArchives(const std::string& cartella) {
    const std::string acciaio = cartella + std::string(sections::NomeArchivioAcciaio);
    const std::string cap = cartella + std::string(sections::NomeArchivioCAP);
    // The archive editor's own writer, so the file is byte for byte what it
    // saves; but it stars the header as a user's archive, which the installer
    // would then never replace: the maker's archive carries the bare header.
    std::string testoAcciaio = Written(acciaio, [](const std::string& nome) {
        if (!ScriviArchivioZurivov(nome, SteelArchive())) throw suite::ErroreIO(101);
    });
    const std::string conStella = std::string(IntestazioneArchivio) + "*";
    if (testoAcciaio.compare(0, conStella.size(), conStella) != 0) throw suite::ErroreIO(101);
    testoAcciaio.erase(IntestazioneArchivio.size(), 1);
    const std::string testoCAP =
        Written(cap, [](const std::string& nome) { WritePrecastArchive(nome, PrecastArchive()); });

    std::vector<std::string> scritti;
    if (Install(acciaio, sections::IntestazioneArchivioAcciaio, testoAcciaio)) scritti.push_back(acciaio);
    if (Install(cap, sections::IntestazioneArchivioCAP, testoCAP)) scritti.push_back(cap);
    return scritti;
}

}  // namespace zurivov::catalogue
