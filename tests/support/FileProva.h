// Files for the tests: a scratch folder removed at the end, byte-exact reads and
// writes, and the CR LF lines of a file's bytes.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace suite::test {

/// A temporary folder, removed with its content at the end of the test.
class CartellaProva {
public:
    CartellaProva() {
        std::string modello = (std::filesystem::temp_directory_path() / "suite-test-XXXXXX").string();
        if (!::mkdtemp(modello.data())) throw std::runtime_error("mkdtemp");
        percorso_ = modello;
    }
    ~CartellaProva() {
        std::error_code ec;
        std::filesystem::remove_all(percorso_, ec);
    }
    CartellaProva(const CartellaProva&) = delete;
    CartellaProva& operator=(const CartellaProva&) = delete;

    const std::string& Percorso() const { return percorso_; }
    /// The path of a file in the folder.
    std::string File(const std::string& nome) const { return percorso_ + "/" + nome; }

private:
    std::string percorso_;
};

inline std::string LeggiByte(const std::string& percorso) {
    std::ifstream f(percorso, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

inline void ScriviByte(const std::string& percorso, const std::string& byte) {
    std::ofstream f(percorso, std::ios::binary);
    f << byte;
}

/// The lines of a file's bytes, split at CR LF.
inline std::vector<std::string> Righe(const std::string& byte) {
    std::vector<std::string> righe;
    std::size_t inizio = 0;
    for (std::size_t fine; (fine = byte.find("\r\n", inizio)) != std::string::npos; inizio = fine + 2)
        righe.push_back(byte.substr(inizio, fine - inizio));
    return righe;
}

/// Lines back into bytes, each ended by CR LF.
inline std::string Unisci(const std::vector<std::string>& righe) {
    std::string byte;
    for (const std::string& r : righe) byte += r + "\r\n";
    return byte;
}

}  // namespace suite::test
