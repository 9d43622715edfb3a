// Reading a report back with an independent reader: unrtf's plain text.
#pragma once

#include <array>
#include <cctype>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

/// One table row as a word processor reads it: the text of each cell and the
/// number of cells its row definition gives.
struct RigaLetta {
    std::vector<std::string> Celle;
    int Colonne = 0;
};
/// The tables of a document: the rows at depth 1 and, in document order, the
/// tables nested in their cells.
struct TabelleLette {
    std::vector<RigaLetta> Righe;
    std::vector<std::vector<RigaLetta>> Annidate;
};

/// Reads the tables of an RTF document by the standard's rules: \cell and
/// \row end the cells and rows at depth 1 (the definition before them),
/// \nestcell the cells at depth 2, whose row definition and end come in
/// {\*\nesttableprops ... \nestrow}; {\nonesttables ...}, the other "\*"
/// destinations, pictures, font, colour and style tables, headers and
/// footers are skipped. A nested table ends at a paragraph or a cell of depth 1.
inline TabelleLette LeggiTabelleRTF(std::string_view rtf) {
    struct Gruppo {
        bool salta = false, proprieta = false, intbl = false;
        int itap = 0;
    };
    std::vector<Gruppo> pila{Gruppo{}};
    TabelleLette out;
    std::string testo, paragrafi;  // the paragraph under way; the cell's earlier ones at depth 1
    RigaLetta esterna, annidata;
    std::vector<RigaLetta> tabella;
    const auto chiudiAnnidata = [&] {
        if (!tabella.empty()) out.Annidate.push_back(std::move(tabella));
        tabella.clear();
    };
    const auto profondita = [&] { return pila.back().itap > 0 ? pila.back().itap : pila.back().intbl ? 1 : 0; };
    bool inizioGruppo = false;
    for (std::size_t i = 0; i < rtf.size();) {
        const char c = rtf[i];
        if (c == '{') {
            pila.push_back(pila.back());
            inizioGruppo = true;
            ++i;
            continue;
        }
        if (c == '}') {
            if (pila.size() > 1) pila.pop_back();
            inizioGruppo = false;
            ++i;
            continue;
        }
        const bool primo = inizioGruppo;
        inizioGruppo = false;
        Gruppo& g = pila.back();
        if (c != '\\') {
            if (!g.salta && c != '\r' && c != '\n') testo += c;
            ++i;
            continue;
        }
        // A control symbol or word.
        ++i;
        if (i >= rtf.size()) break;
        if (!std::isalpha(static_cast<unsigned char>(rtf[i]))) {
            const char simbolo = rtf[i++];
            if (simbolo == '*') {
                // An ignorable destination: only the nested-table properties are read.
                if (rtf.substr(i, 16) == "\\nesttableprops ") g.proprieta = true;
                else g.salta = true;
            } else if (simbolo == '\'') {
                if (!g.salta) testo += '?';
                i += 2;
            } else if (!g.salta) {
                testo += simbolo;
            }
            continue;
        }
        std::size_t f = i;
        while (f < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[f]))) ++f;
        const std::string parola(rtf.substr(i, f - i));
        std::size_t fineNumero = f;
        if (fineNumero < rtf.size() && rtf[fineNumero] == '-') ++fineNumero;
        while (fineNumero < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[fineNumero]))) ++fineNumero;
        const std::string numero(rtf.substr(f, fineNumero - f));
        i = fineNumero;
        if (i < rtf.size() && rtf[i] == ' ') ++i;
        if (primo && (parola == "fonttbl" || parola == "colortbl" || parola == "stylesheet" || parola == "pict" ||
                      parola == "header" || parola == "footer" || parola == "nonesttables" || parola == "info"))
            g.salta = true;
        if (g.salta) continue;
        if (parola == "u") {
            testo += '?';
            if (i < rtf.size() && rtf[i] != '\\' && rtf[i] != '{' && rtf[i] != '}') ++i;  // the fallback
        } else if (parola == "pard") {
            g.intbl = false;
            g.itap = 0;
        } else if (parola == "intbl") {
            g.intbl = true;
        } else if (parola == "itap") {
            g.itap = numero.empty() ? 1 : std::stoi(numero);
        } else if (parola == "tab") {
            testo += ' ';
        } else if (parola == "trowd") {
            (g.proprieta ? annidata : esterna).Colonne = 0;
        } else if (parola == "cellx") {
            ++(g.proprieta ? annidata : esterna).Colonne;
        } else if (parola == "nestcell") {
            annidata.Celle.push_back(testo);
            testo.clear();
        } else if (parola == "nestrow") {
            tabella.push_back(annidata);
            annidata = {};
        } else if (parola == "cell") {
            chiudiAnnidata();
            esterna.Celle.push_back(paragrafi + testo);
            testo.clear();
            paragrafi.clear();
        } else if (parola == "row") {
            chiudiAnnidata();
            out.Righe.push_back(esterna);
            esterna.Celle.clear();
        } else if (parola == "par") {
            testo += ' ';
            if (profondita() < 2) {
                chiudiAnnidata();
                if (profondita() == 1) paragrafi += testo;
                testo.clear();
            }
        }
    }
    return out;
}

/// `testo` without blanks at its ends and with runs of blanks as one.
inline std::string Compatto(const std::string& testo) {
    std::string out;
    for (char c : testo) {
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += c;
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

}  // namespace dorvan::test
