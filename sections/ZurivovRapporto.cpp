#include "sections/ZurivovRapporto.h"

#include <cstdlib>
#include <functional>
#include <memory>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "foundation/TxtFls.h"

namespace sections {

namespace {

std::string Cella(const ReportColumn& c, int r) {
    const auto i = static_cast<std::size_t>(r - 1);
    switch (c.Tipo) {
        case suite::ColonnaIntera:
            return i < c.Interi.size() ? std::to_string(c.Interi[i]) : std::string();
        case suite::ColonnaReale:
            return i < c.Reali.size() ? suite::FormatoFisso(c.Reali[i], 7, c.Decimali) : std::string();
        default:
            return i < c.Testi.size() ? c.Testi[i] : std::string();
    }
}

std::string Intestazione(const ReportColumn& c) {
    if (c.Larghezza >= 0) return c.Intestazione;
    const auto punto = c.Intestazione.find('.');
    return punto == std::string::npos ? c.Intestazione : c.Intestazione.substr(punto + 1);
}

/// A row of the property tables: label, value in fixed notation, unit.
struct Riga {
    std::string Etichetta;
    double Valore;
    int Decimali;
    std::string Unita;
};

void TabellaProprieta(suite::DocumentoRTF& doc, std::string_view didascalia, const std::vector<Riga>& righe) {
    std::array<ReportColumn, 4> c;
    c[1].Larghezza = 1600;
    c[2].Larghezza = 1600;
    c[3].Larghezza = 800;
    for (const Riga& r : righe) {
        c[1].Testi.push_back(r.Etichetta);
        c[2].Testi.push_back(suite::FormatoFisso(r.Valore, 16, r.Decimali));
        c[3].Testi.push_back(r.Unita);
    }
    TabellaRapportoSezione(doc, didascalia, 3, static_cast<int>(righe.size()), "", false, c);
}

std::string Testo(std::string_view letterale) { return suite::EscapeRtf(suite::TestoNumerato(letterale)); }

/// Opens the report file through FileTestoComune, writes the header and the
/// body through `corpo`, and confirms the file. EsitoOK tells the outcome.
void ScriviRapporto(const std::string& nome, const std::function<void(suite::DocumentoRTF&)>& corpo) {
    auto& condivisi = suite::Condivisi();
    condivisi.EsitoOK = false;
    try {
        condivisi.FileTestoComune = std::make_unique<suite::ScritturaTesto>(nome);
    } catch (const suite::ErroreIO&) {
        suite::Bip();
        suite::MostraErrore(suite::TestoNumerato("0038Impossibile scrivere il file") + " " + nome);
        return;
    }
    // The file is released however the body ends, so a failed write leaves
    // the previous report in place (the writer only renames on Conferma).
    struct Rilascia {
        ~Rilascia() { suite::Condivisi().FileTestoComune.reset(); }
    } rilascia;
    suite::DocumentoRTF doc(*condivisi.FileTestoComune);
    const auto& imp = suite::Impostazioni();
    doc.IntestazioneRTF(suite::TestoNumerato("0042Caratteristiche geometriche sezione"), imp.TitoloApplicazione,
                        1, imp.UnitaNonUsate, suite::FontRelazioneRTF{});
    doc.Riga("{\\sl288\\slmult1\\f4\\fs18");
    corpo(doc);
    doc.Riga("}");
    doc.Riga("}");
    doc.Svuota();
    condivisi.FileTestoComune->Conferma();
    condivisi.EsitoOK = true;
}

}  // namespace

void TabellaRapportoSezione(suite::DocumentoRTF& doc, std::string_view didascalia, int livello, int righe,
                            std::string_view stileExtra, bool intestazione,
                            const std::array<ReportColumn, 4>& colonne) {
    if (!didascalia.empty()) {
        doc.Riga("{" + doc.StileTitoloRTF(livello) + std::string(didascalia) + " :}");
        doc.Riga("\\par ");
    }
    std::string riga = "{\\sl240\\slmult1" + std::string(stileExtra) + "\\trowd \\trgaph70\\trleft0 ";
    int somma = 0;
    for (const ReportColumn& c : colonne) {
        if (c.Larghezza == 0) continue;
        somma += std::abs(c.Larghezza);
        riga += "\\cellx" + std::to_string(somma) + "\\trrh70";
    }
    doc.Riga(riga);
    if (intestazione) {
        riga = "{\\b \\qc\\intbl ";
        if (colonne[0].Larghezza != 0) riga += Intestazione(colonne[0]) + "\\cell ";
        riga += "{\\qr ";
        for (std::size_t k = 1; k < colonne.size(); ++k)
            if (colonne[k].Larghezza != 0) riga += Intestazione(colonne[k]) + "\\cell ";
        riga += "}\\intbl\\row";
        doc.Riga(riga);
        doc.Riga("}");
    }
    for (int r = 1; r <= righe; ++r) {
        riga = "\\qc\\intbl ";
        if (colonne[0].Larghezza != 0) riga += std::to_string(r) + "\\cell ";
        riga += "{\\qr ";
        for (std::size_t k = 1; k < colonne.size(); ++k)
            if (colonne[k].Larghezza != 0) riga += Cella(colonne[k], r) + "\\cell ";
        riga += "}\\intbl\\row";
        doc.Riga(riga);
    }
    doc.Riga("\\pard }");
}

void ScriviRapportoAcciaio(const SectionEditorState& stato, const std::string& nome) {
    ScriviRapporto(nome, [&](suite::DocumentoRTF& doc) {
        const auto& imp = suite::Impostazioni();
        const SteelPreview& s = stato.SezioneAcciaio;
        const int d = stato.DecimaliSezione;
        const std::string l = suite::EscapeRtf(imp.NomiUnita[0]);
        const std::string f = suite::EscapeRtf(imp.NomiUnita[2]);
        doc.Riga("\\par");
        TabellaProprieta(doc, "",
                         {{"h", s.H, d, l},
                          {"b", s.B, d, l},
                          {"xg", s.Xc, d, l},
                          {"yg", s.Yc, d, l},
                          {"A", s.A, d + 1, l + "2"},
                          {"Jx", s.Ix, d + 2, l + "4"},
                          {"Jy", s.Iy, d + 2, l + "4"},
                          {"Jt", s.J, d + 2, l + "4"}});
        doc.Riga("\\par");
        doc.Riga(" " + Testo("0043Peso") + " = " + suite::FormatoFisso(s.A * imp.MaterialiBase[2].Peso, 15, 4) +
                 " " + f + "/" + l + "\\par");
    });
}

void ScriviRapportoCAP(const SectionEditorState& stato, const std::string& nome) {
    ScriviRapporto(nome, [&](suite::DocumentoRTF& doc) {
        const auto& imp = suite::Impostazioni();
        const double L = imp.FattoriUnita[0];
        const int d = stato.DecimaliSezione;
        const std::string l = suite::EscapeRtf(imp.NomiUnita[0]);
        const std::string l2 = l + "{\\super 2}", l4 = l + "{\\super 4}";
        const std::string omega = suite::SimboliRTF("W", "");
        const auto& m = stato.DatiSezioneCAP.DatiMaschera;
        const bool conTestata = stato.SezioneCAP.Variants == 2;
        auto righe = [&](const PrecastPreview& p, int base) {
            return std::vector<Riga>{{"Xg", p.Xc, d, l},
                                     {"Yg", p.Yc, d, l},
                                     {Testo("0044Area"), p.A, d + 1, l2},
                                     {"Jx", p.Jx, d + 2, l4},
                                     {"Ct", p.Ct, d + 2, l4},
                                     {omega, m[base + 1] * L * L, d + 1, l2},
                                     {Testo("0045spess. anima"), m[base + 2] * L, d, l},
                                     {Testo("0046perimetro") + " " + omega, m[base + 5] * L, d, l}};
        };
        doc.Riga("\\par");
        TabellaProprieta(doc, conTestata ? Testo("0031Sezione in campata") : std::string(),
                         righe(stato.SezioneCAP, 0));
        if (conTestata) {
            doc.Riga("\\par");
            TabellaProprieta(doc, Testo("0047Sezione in testata"), righe(stato.TestataCAP, 5));
        }
        const PrecastArchiveSection* a = stato.ArchivioCAP.Find(stato.SelezioneCAP.Gruppo, stato.SelezioneCAP.Tipo,
                                                                stato.SelezioneCAP.Sezione);
        const std::vector<SectionNote>& note = a ? a->Notes : stato.SezioneCAP.Notes;
        const int n = static_cast<int>(note.size()) - 1;
        if (n > 0) {
            doc.Riga("\\par");
            doc.Riga("\\par");
            doc.Riga("{\\sl288\\slmult1\\f4\\fs16");
            std::array<ReportColumn, 4> c;
            c[1] = {0, suite::ColonnaTesto, 1100, "Data", {}, {}, {}};
            c[2] = {0, suite::ColonnaTesto, 800, "Ora", {}, {}, {}};
            c[3] = {0, suite::ColonnaTesto, 2500, "Nota", {}, {}, {}};
            for (int k = 1; k <= n; ++k) {
                const SectionNote& nota = note[static_cast<std::size_t>(k)];
                c[1].Testi.push_back(suite::EscapeRtf(nota.Data));
                c[2].Testi.push_back(suite::EscapeRtf(nota.Ora));
                c[3].Testi.push_back(suite::EscapeRtf(nota.Testo));
            }
            TabellaRapportoSezione(doc, Testo("0048Note modifiche"), 3, n, "", true, c);
            doc.Riga("}");
        }
    });
}

}  // namespace sections
