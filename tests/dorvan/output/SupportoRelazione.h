// Reading a report back with an independent reader: unrtf's plain text.
#pragma once

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "dorvan/core/DatiVerifica.h"
#include "dorvan/engines/RisultatiTensioniSLE.h"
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

/// A two-cast check with one rare combination ("rara", Mx -500): a slab
/// 70 x 10 cast later over the 30 x 50 web of the report tests, the two-cast
/// service procedure, and the concrete extremes of combinations 0..n cleared.
inline void DueGettiRara(DatiVerifica& v, RisultatiTensioniSLE& t, int n) {
    v.AbilitaTensioniSLE = true;
    v.ProceduraSLE = 2;
    v.AbilitaSezione2 = true;
    v.NVerticiSez2 = 4;
    const double xs[] = {-20, 50, 50, -20}, ys[] = {50, 50, 60, 60};
    for (int i = 1; i <= 4; ++i) {
        v.XVerticiSez2[i] = xs[i - 1];
        v.YVerticiSez2[i] = ys[i - 1];
    }
    v.NCombRare = 1;
    v.CombRare[1] = {"rara", 0, 0, 0, -500, 0, 0};
    const auto righe = static_cast<std::size_t>(n) + 1;
    for (auto* a : {&t.TensMaxCls1, &t.TensMinCls1, &t.TensMaxCls2, &t.TensMinCls2}) a->assign(righe, 0.0);
    for (auto* a : {&t.VertMaxCls1, &t.VertMinCls1, &t.VertMaxCls2, &t.VertMinCls2}) a->assign(righe, 0);
}

}  // namespace dorvan::test
