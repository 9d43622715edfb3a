// A beam program and a calculation on the heap for the report tests, the
// suite settings the report reads, and an in-memory report to write into.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "foundation/GeneralProcRTF.h"
#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "kolv/engine/ModelliFase.h"
#include "kolv/geometry/ControllaAppoggi.h"
#include "kolv/project/ProgettoKOLV.h"
#include "kolv/report/KOLVRTF.h"

namespace kolv::prova {

/// Units cm, kg, N, N/cm², °C, rad; Italian texts; two decimals for lengths.
inline void ImpostaSuite() {
    suite::ImpostazioniSuite& s = suite::Impostazioni();
    s.NomiUnita = {"cm", "kg", "N", "N/cm²", "°C", "rad"};
    s.FattoriUnita = {1, 1, 1, 1, 1, 1};
    s.Unita[0].N = 2;
    s.Unita[0].Nomi[1] = "cm";
    s.Unita[0].Fattori[1] = 1;
    s.Unita[0].Nomi[2] = "m";
    s.Unita[0].Fattori[2] = 0.01;
    s.TabellaTraduzione.clear();
    s.MostraIdTesti = false;
    s.NomeSocieta = "Studio Rossi";
    s.TitoloApplicazione = "KOLV ed. 9.4 - 02/2019";
    s.UnitaNonUsate = 26;
}

struct Banco {
    std::unique_ptr<ProgrammaKOLV> programma = std::make_unique<ProgrammaKOLV>();
    std::unique_ptr<CalcoloKOLV> calcolo = std::make_unique<CalcoloKOLV>();
    suite::DocumentoRTF doc;
    suite::ReportChapters capitoli;
    std::unique_ptr<RelazioneKOLV> r;

    Banco() {
        ImpostaSuite();
        OpzioniMiscellaneaKOLV& o = programma->impostazioni.OpzioniMiscellanea;
        o.DecimaliLunghezze = 2;
        o.DecimaliForze = 1;
        o.DecimaliPressioni = 2;
        o.DecimaliAngoli = 4;
        o.DecimaliCarichiLineari = 3;
        r = std::make_unique<RelazioneKOLV>(doc, capitoli, *programma, *calcolo);
    }
    ProgettoKOLV& p() { return programma->progetto; }
    /// A second report over a copy of another bench's program and results.
    void CopiaDa(const Banco& altro) {
        *programma = *altro.programma;
        calcolo->Verifiche = altro.calcolo->Verifiche;
        calcolo->Risultati = altro.calcolo->Risultati;
    }
    const std::string& Testo() const { return doc.Testo(); }
};

/// Beam 1, 30 x 60, over global 0..1000.
inline void TraveProva(ProgettoKOLV& p) {
    p.NPref = 1;
    p.NTrattiPref[1] = 1;
    p.NVerticiPref[1] = 4;
    p.XTrattoPref[1][1] = {0, 1000};
    const PointYZ v[] = {{-15, 0}, {-15, 60}, {15, 60}, {15, 0}};
    for (int i = 0; i < 4; ++i) p.VerticiPref[1][1][i + 1] = v[i];
}
/// A slab 100 x 10 over it (Z 60..70), over global 0..2000.
inline void SolettaProva(ProgettoKOLV& p) {
    p.NGetti = 1;
    p.NTrattiGetto[1] = 1;
    p.NVerticiGetto[1] = 4;
    p.XTrattoGetto[1][1] = {0, 2000};
    const PointYZ w[] = {{-50, 60}, {-50, 70}, {50, 70}, {50, 60}};
    for (int i = 0; i < 4; ++i) p.VerticiGetto[1][1][i + 1] = w[i];
}
/// The check sections of the first group.
inline void SezioniProva(ProgettoKOLV& p, std::initializer_list<double> x) {
    GruppoSezioniVerifica& g = p.ZurivovVerifica.Gruppi[1];
    g.N = 0;
    for (double v : x) g.X[std::size_t(++g.N)] = v;
}

}  // namespace kolv::prova

namespace kolv::prova {

/// A number as the report tables write it: fixed notation, d decimals.
inline std::string F(double x, int d) { return suite::FormatoFisso(x, 15, d); }

/// The rows of the word-processor tables of an RTF text, header rows
/// included, each as its cell texts (alignment words dropped).
inline std::vector<std::vector<std::string>> Righe(const std::string& rtf) {
    std::vector<std::vector<std::string>> righe;
    std::size_t inizio = 0;
    while (inizio < rtf.size()) {
        std::size_t fine = rtf.find("\r\n", inizio);
        if (fine == std::string::npos) fine = rtf.size();
        const std::string riga = rtf.substr(inizio, fine - inizio);
        inizio = fine + 2;
        if (riga.find("\\intbl\\row") == std::string::npos) continue;
        std::vector<std::string> celle;
        std::size_t p = 0;
        for (;;) {
            const std::size_t q = riga.find("\\cell ", p);
            if (q == std::string::npos) break;
            std::string c = riga.substr(p, q - p);
            p = q + 6;
            for (bool tolto = true; tolto;) {
                tolto = false;
                for (const char* prefisso : {"{\\b \\trhdr ", "\\qc\\intbl ", "\\qr ", "\\ql ", "\\qc "}) {
                    const std::string s = prefisso;
                    if (c.rfind(s, 0) == 0) c.erase(0, s.size()), tolto = true;
                }
                if (c.rfind("{\\q", 0) == 0) c.erase(0, 1), tolto = true;
            }
            celle.push_back(c);
        }
        righe.push_back(celle);
    }
    return righe;
}

/// The result store sized again for the project as it now stands.
inline void RidimensionaRisultati(Banco& b) {
    DimensionaFase1(b.p(), b.calcolo->Verifiche);
    DimensionaFase2(b.p(), b.calcolo->Verifiche);
    DimensionaCadute(b.p(), b.calcolo->Verifiche);
}

/// A solved-looking project: beam 1 over global 0..1000 (30 x 60) when
/// `trave`, a slab over 0..2000 (100 x 10 on top of it) when `soletta`, two
/// supports; three samples in each phase; the store sized by the engine; the
/// report for the preview, whose headings become chapter nodes.
/// Beam 1 and, optionally, the slab; supports at 0 and 2000; three samples
/// in each phase (0, 500, 1000 on the beam; 0, 1000, 2000 along the deck).
inline void TraveSolettaCampioni(Banco& b, bool trave, bool soletta) {
    ProgettoKOLV& p = b.p();
    RisultatiVerifiche& ris = b.calcolo->Verifiche;
    if (trave) TraveProva(p);
    if (soletta) SolettaProva(p);
    p.NAppoggi = 2;
    p.XAppoggio[1] = 0;
    p.XAppoggio[2] = 2000;
    ControllaAppoggi(*b.programma);
    DimensionaPuntiCampione(p, ris);
    if (trave) {
        ris.NPuntiFase1[1] = 3;
        ris.XPuntiFase1[1] = {0, 0, 500, 1000};
    }
    ris.NPuntiFase2 = 3;
    ris.XPuntiFase2 = {0, 0, 1000, 2000};
    RidimensionaRisultati(b);
}

inline void PreparaTraveSoletta(Banco& b, bool trave, bool soletta) {
    ProgettoKOLV& p = b.p();
    p.SpecificaRFI = true;  // the railway rules do not apply (the option is kept negated)
    p.CalcestruzzoPref.Rck = 5500;
    p.CalcestruzzoPref.E = 3.5e6;
    TraveSolettaCampioni(b, trave, soletta);
    b.doc.TestoFissoRTF = true;
}

/// The chapter nodes the report wrote.
inline std::vector<std::string> Titoli(const Banco& b) {
    std::vector<std::string> t;
    for (const auto& n : b.capitoli.Nodes) t.push_back(n.Text);
    return t;
}

}  // namespace kolv::prova
