#include "vux/core/TrasL.h"

#include <string_view>
#include <vector>

#include "foundation/Initiera.h"
#include "foundation/TxtFls.h"

namespace vux {
namespace {

constexpr const char* Italiano = "ITALIANO";

// The table's layout, checked as it is read: any departure is a failure.
struct FormatoNonValido {};

void Richiedi(bool condizione) {
    if (!condizione) throw FormatoNonValido{};
}

std::vector<std::string> LeggiTabella(suite::FileTesto& file, const std::string& lingua) {
    file.Apri();
    Richiedi(!file.FineFile());
    Richiedi(file.LeggiRiga() == "vuxtra0008 0123456789 " + lingua);
    Richiedi(!file.FineFile());
    const std::int64_t zero = file.LeggiIntero();
    const std::int64_t n = file.LeggiIntero();
    Richiedi(zero == 0 && n > 0);
    file.ProssimaRiga();
    // Entries grow with the lines actually read: a damaged count must not
    // allocate for lines the file does not have.
    std::vector<std::string> tabella(1);
    for (std::int64_t id = 1; id <= n; ++id) {
        Richiedi(!file.FineFile());
        tabella.push_back(file.LeggiTesto());
        if (id < n) file.ProssimaRiga();
    }
    // Exactly one line break after the last text, and nothing else.
    Richiedi(!file.FineFile());
    file.ProssimaRiga();
    Richiedi(file.FineFile());
    return tabella;
}

}  // namespace

std::string& LinguaLanciatore() {
    static std::string lingua = Italiano;
    return lingua;
}

std::string CaricaTabellaLingua(const std::string& prefisso) {
    std::string& lingua = LinguaLanciatore();
    if (lingua == Italiano) return {};
    const std::string nome = prefisso + lingua.substr(0, 2) + ".ini";
    auto& tabella = suite::Impostazioni().TabellaTraduzione;
    try {
        suite::FileTesto file(nome);
        tabella = LeggiTabella(file, lingua);
        return {};
    } catch (...) {
        tabella.clear();
        lingua = Italiano;
        return nome;
    }
}

}  // namespace vux
