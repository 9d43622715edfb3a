// Any bytes as a plate model file: the reader and, when it reads, the input
// phase never crash, hang or size more than the memory budget allows.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "foundation/Messaggi.h"
#include "wolb/fem/FasiVOMA.h"
#include "wolb/fem/ModelloVOMA.h"

namespace {

class Silenzio final : public suite::InterfacciaMessaggi {
public:
    void Bip() override {}
    int Messaggio(suite::IconaMessaggio, std::string_view, int, int predefinito, std::string_view) override {
        return predefinito;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    static Silenzio silenzio;
    static const std::string cartella = [] {
        const auto p = std::filesystem::temp_directory_path() / ("wolb-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        return p.string() + "/";
    }();
    suite::ImpostaMessaggi(&silenzio);
    const std::string nome = cartella + "LAST.PBB";
    if (std::FILE* f = std::fopen(nome.c_str(), "wb")) {
        std::fwrite(dati, 1, n, f);
        std::fclose(f);
    }
    bool ok = false;
    std::string messaggio;
    wolb::MemoProgresso memo;
    wolb::ContestoVOMA ctx(ok, messaggio, memo);
    ctx.CartellaProgetto = cartella;
    ctx.BudgetMemoria = std::uint64_t{256} << 20;
    wolb::DatiVOMA d;
    wolb::LeggiModelloVOMA(d, ctx, nome, false);
    if (ok) wolb::FaseLetturaDati(d, ctx, false);
    return 0;
}
