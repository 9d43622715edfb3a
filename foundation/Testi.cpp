#include "foundation/Testi.h"

#include <cstdint>
#include <optional>

#include "foundation/Initiera.h"
#include "foundation/Numeri.h"

namespace suite {
namespace {

// The id of a literal as the integer syntax reads it; leading blanks are allowed.
std::optional<std::int64_t> IdTesto(std::string_view id) {
    while (!id.empty() && id.front() == ' ') id.remove_prefix(1);
    return ConvertiIntero(id);
}

std::string TraVirgolette(std::string_view id, std::string_view testo) {
    std::string s;
    s.reserve(id.size() + testo.size() + 2);
    s += id;
    s += '"';
    s += testo;
    s += '"';
    return s;
}

std::string Cerca(std::string_view letterale, bool mostraId) {
    const ImpostazioniSuite& imp = Impostazioni();
    const std::string_view id = letterale.substr(0, 4);
    const std::string_view resto = letterale.size() > 4 ? letterale.substr(4) : std::string_view{};
    const auto& tabella = imp.TabellaTraduzione;

    if (tabella.empty()) return mostraId ? TraVirgolette(id, resto) : std::string(resto);

    const auto n = IdTesto(id);
    if (!n || *n < 1 || *n >= static_cast<std::int64_t>(tabella.size())) {
        std::string s = ">";
        s += letterale;
        s += '<';
        return s;
    }
    const std::string& voce = tabella[static_cast<std::size_t>(*n)];
    return mostraId ? TraVirgolette(InteroFile(*n), voce) : voce;
}

}  // namespace

std::string TestoNumerato(std::string_view letterale) {
    const ImpostazioniSuite& imp = Impostazioni();
    return Cerca(letterale, imp.MostraIdTesti && imp.LookupConIdTesti);
}

std::string TestoNumeratoBreve(std::string_view letterale) { return Cerca(letterale, false); }

}  // namespace suite
