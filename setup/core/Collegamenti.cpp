#include "setup/core/Collegamenti.h"

#include <filesystem>

#include "foundation/CodePage.h"
#include "foundation/TxtFls.h"

namespace setup {
namespace {

// The escapes of a string value in a desktop entry.
std::string ValoreStringa(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}

}  // namespace

std::string EsecuzioneDesktop(const std::string& programma) {
    std::string argomento = "\"";
    for (char c : programma) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') argomento += '\\';
        if (c == '%') argomento += '%';
        argomento += c;
    }
    argomento += '"';
    return ValoreStringa(argomento);
}

bool ScriviCollegamento(const std::string& file, const std::string& nome, const std::string& programma,
                        const std::string& cartella, bool eseguibile, const std::string& icona) {
    try {
        {
            // Desktop entries are UTF-8 with LF line ends.
            suite::ScritturaTesto f(file, suite::CodePage::Utf8);
            f.ScriviByte("[Desktop Entry]\nType=Application\n");
            f.ScriviByte("Name=" + ValoreStringa(nome) + "\n");
            f.ScriviByte("Exec=" + EsecuzioneDesktop(programma) + "\n");
            f.ScriviByte("Path=" + ValoreStringa(cartella) + "\n");
            if (!icona.empty()) f.ScriviByte("Icon=" + ValoreStringa(icona) + "\n");
            f.ScriviByte("Terminal=false\n");
            f.Conferma();
        }
        namespace fs = std::filesystem;
        auto permessi = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
        if (eseguibile) permessi |= fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
        fs::permissions(file, permessi);
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace setup
