// Reading a report back with an independent reader: unrtf's plain text.
#pragma once

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "foundation/CodePage.h"

namespace dorvan::test {

/// The text unrtf reads from a file ("" when unrtf cannot run).
inline std::string Unrtf(const std::string& file) {
    const std::string comando = "unrtf --text '" + file + "' 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(comando.c_str(), "r"), pclose);
    std::string out;
    if (p) {
        std::array<char, 4096> buf;
        std::size_t n;
        while ((n = std::fread(buf.data(), 1, buf.size(), p.get())) > 0) out.append(buf.data(), n);
    }
    return suite::DaCodePage(out, suite::CodePage::Windows1252);
}

/// How many times `cercato` occurs in `testo`, overlapping ones included.
inline int Conta(const std::string& testo, const std::string& cercato) {
    int n = 0;
    for (std::size_t i = testo.find(cercato); i != std::string::npos; i = testo.find(cercato, i + 1)) ++n;
    return n;
}

}  // namespace dorvan::test
