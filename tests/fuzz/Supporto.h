// What the fuzz targets share: a private scratch folder made current, a message
// sink, and byte-exact files.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "foundation/Messaggi.h"
#include "foundation/TxtFls.h"

namespace suite::fuzz {

class Silenzio final : public InterfacciaMessaggi {
public:
    void Bip() override {}
    int Messaggio(IconaMessaggio, std::string_view, int, int predefinito, std::string_view) override {
        return predefinito;
    }
};

/// Makes a fresh scratch folder the current one, removed when the target ends;
/// silences messages; saves skip the sync to disk (hundreds of inputs a second
/// instead of a few). Once per process.
inline void Prepara() {
    static Silenzio silenzio;
    ImpostaMessaggi(&silenzio);
    ScritturaTesto::ImpostaSincronizzazione(false);
    static std::string cartella = (std::filesystem::temp_directory_path() / "suite-fuzz-XXXXXX").string();
    if (!::mkdtemp(cartella.data())) std::abort();
    std::filesystem::current_path(cartella);
    std::atexit([] {
        std::error_code ec;
        std::filesystem::current_path(std::filesystem::temp_directory_path(), ec);
        std::filesystem::remove_all(cartella, ec);
    });
}

inline void ScriviFile(const char* nome, const std::uint8_t* dati, std::size_t n) {
    std::FILE* f = std::fopen(nome, "wb");
    if (!f) std::abort();
    if (n && std::fwrite(dati, 1, n, f) != n) std::abort();
    std::fclose(f);
}

}  // namespace suite::fuzz
