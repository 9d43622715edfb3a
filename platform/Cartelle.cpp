#include "platform/Cartelle.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace platform {
namespace {

bool UgualiSenzaMaiuscole(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

std::string CartellaEseguibile() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::current_path(ec).string();
    return exe.parent_path().string();
}

}  // namespace

std::string CartellaInstallazione() {
    if (const char* home = std::getenv("VUX_HOME"); home && *home) {
        std::error_code ec;
        fs::path p = fs::absolute(home, ec);
        std::string s = (ec ? fs::path(home) : p).lexically_normal().string();
        while (s.size() > 1 && s.back() == '/') s.pop_back();
        return s;
    }
    return CartellaEseguibile();
}

bool EntraCartellaInstallazione() {
    return ::chdir(CartellaInstallazione().c_str()) == 0;
}

std::string PercorsoInstallazione(std::string_view nome) {
    return (fs::path(CartellaInstallazione()) / PercorsoLocale(nome)).string();
}

std::string PercorsoLocale(std::string_view percorso) {
    std::string s(percorso);
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

std::optional<std::string> TrovaFile(std::string_view percorso) {
    std::string locale = PercorsoLocale(percorso);
    std::error_code ec;
    if (locale.empty()) return std::nullopt;
    if (fs::exists(locale, ec)) return locale;

    fs::path p(locale);
    fs::path trovato = p.is_absolute() ? p.root_path() : fs::path();
    for (const fs::path& parte : p.relative_path()) {
        const std::string nome = parte.string();
        fs::path esatto = trovato / parte;
        if (nome == "." || nome == ".." || fs::exists(esatto, ec)) {
            trovato = esatto;
            continue;
        }
        const fs::path cartella = trovato.empty() ? fs::path(".") : trovato;
        bool ok = false;
        for (fs::directory_iterator it(cartella, ec), end; !ec && it != end; it.increment(ec)) {
            if (UgualiSenzaMaiuscole(it->path().filename().string(), nome)) {
                trovato /= it->path().filename();
                ok = true;
                break;
            }
        }
        if (!ok) return std::nullopt;
    }
    return trovato.string();
}

std::string RisolviFile(std::string_view percorso) {
    if (auto f = TrovaFile(percorso)) return *f;
    return PercorsoLocale(percorso);
}

}  // namespace platform
