/*
 * Turns a slab project and its result store into an RTF calculation report and, in step with it, a
 * tree of chapter headings. The overload that takes a file name wraps the one that takes a
 * document, which writes the RTF header and then the chapters in a fixed order. One Relazione
 * object passes through the chapter functions and remembers the last tree node of each level, so a
 * parent heading has to be written before its children. Result tables are gathered column by
 * column from the store, either as numbers or as prepared text cells, and both kinds end in
 * Relazione::Tabella. Chapter and section numbers are counted while writing, so parts left out by
 * the user's flags leave no gaps.
 */
#include "wolb/results/RelazioneWLB.h"

#include <algorithm>
#include <array>
#include <exception>
#include <memory>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "foundation/TxtFls.h"
#include "wolb/core/CombinazioniSL.h"
#include "wolb/core/OpzioniWOLB.h"

namespace wolb {
namespace {

std::string T(std::string_view letterale) { return suite::TestoNumerato(letterale); }
std::string I(int n) { return std::to_string(n); }

/// The writer's state between headings: the document, the chapter tree and the
/// last tree node added at each heading level.
class Relazione {
public:
    // The value -1 is also what a chapter passes as its parent, so an entry not yet set never
    // points at an existing node. The zeros from the member's own initialiser would not serve for
    // that.
    Relazione(suite::DocumentoRTF& d, suite::ReportChapters& c) : doc(d), capitoli(c) { ultimo.fill(-1); }

    suite::DocumentoRTF& doc;
    suite::ReportChapters& capitoli;

    /// `titolo` is RTF; `albero` the same words as plain text for the tree.
    void TitoloCapitolo(const std::string& numero, const std::string& titolo, const std::string& albero) {
        // The braces make the heading an RTF group, so its style ends with it and the text after
        // it returns to the style in force before.
        doc.Riga("{" + doc.StileTitoloRTF(1) + " " + numero + titolo + "\\par " + "}");
        ultimo[0] = capitoli.Add(-1, numero + albero);
    }
    // `livello` must lie between 1 and 6: the parent is read from entry `livello - 1`, and the
    // array has seven entries. A new heading does not reset the deeper entries, so a level must
    // not be skipped; otherwise the node would hang from a heading of an earlier branch.
    void TitoloSottocapitolo(const std::string& numero, const std::string& titolo, const std::string& albero,
                             int livello) {
        doc.Riga("{" + doc.StileTitoloRTF(livello) + " " + numero + titolo + "\\par " + "}");
        ultimo[std::size_t(livello)] = capitoli.Add(ultimo[std::size_t(livello - 1)], numero + albero);
    }

    /// A table in the report's layout: headings centred, cells right-aligned,
    /// the header row repeated, the table font size. Column 0 is the row number.
    void Tabella(std::string_view didascalia, int righe, const std::vector<std::string>& intestazioni,
                 const std::vector<int>& larghezze, const std::vector<int>& tipi,
                 const std::vector<suite::DatiColonnaRTF>& dati, const std::vector<int>& decimali) {
        // Headings and widths include column 0, while types, data and decimals start at column 1
        // and have one entry less. The node displacement table without soil has the headings nodo,
        // Wz, Rx and Ry, so n is 3 and it needs four widths but three data columns.
        const int n = static_cast<int>(intestazioni.size()) - 1;
        const std::vector<std::string> ah(std::size_t(n) + 1, "qc"), ac(std::size_t(n) + 1, "qr");
        doc.TabellaRTFEstesa(didascalia, 3, righe, n, intestazioni, 1, ah, ac, larghezze, tipi, dati, decimali,
                             suite::CorpoTabellaRTF{DimensioneFont, 0, false});
    }
    /// A table of prepared text cells, without a row-number column.
    void TabellaTesti(int righe, const std::vector<std::string>& intestazioni, const std::vector<int>& larghezze,
                      const std::vector<std::vector<std::string>>& colonne, std::string_view didascalia = "") {
        // An empty heading and a zero width are put in front to fill column 0, so the caller's
        // first text column becomes column 1. Seven text columns thus give eight headings, and
        // Tabella finds n = 7 again.
        std::vector<std::string> h{""};
        h.insert(h.end(), intestazioni.begin(), intestazioni.end());
        std::vector<int> w{0};
        w.insert(w.end(), larghezze.begin(), larghezze.end());
        std::vector<int> tipi(colonne.size(), suite::ColonnaTesto), dec(colonne.size(), 0);
        std::vector<suite::DatiColonnaRTF> dati;
        // Just the address of the first cell is handed on, without a length, so every column must
        // hold at least `righe` cells, and `colonne` must not change until the table is written.
        for (const auto& c : colonne) dati.emplace_back(c.data());
        Tabella(didascalia, righe, h, w, tipi, dati, dec);
    }

    int DimensioneFont = 9;

private:
    // Indexed by heading level: 0 for chapters, 1 for the sub-chapter of a load condition, 2 for
    // its result tables.
    std::array<int, 7> ultimo{};
};

/// A prepared cell: fixed notation, 16 significant digits, the option's decimals.
std::string Cella(double x, int decimali) { return suite::FormatoFisso(x, 16, decimali); }

void DatiGenerali(Relazione& s, const ProgrammaWOLB& pr, const ContestoRelazioneWLB& ctx, int n) {
    const ProgettoPiastra& p = pr.progetto;
    suite::DocumentoRTF& doc = s.doc;
    // This group stays open over the model headings and the name of the work, so they share the
    // level 0 style; the brace after the loop closes it, even when all three lines are empty and
    // skipped.
    doc.Riga("{" + doc.StileTitoloRTF(0));
    for (const std::string& riga : {p.IntestazioneModello[0], p.IntestazioneModello[1], p.Opera})
        if (!riga.empty()) doc.Riga(suite::EscapeRtf(riga) + "\\par ");
    doc.Riga("}\\par ");
    s.TitoloCapitolo(I(n) + " ", T("0000Dati generali"), T("0000Dati generali"));
    // The project name is escaped once: each of its backslashes comes out doubled.
    doc.Riga(T("0000Archivio") + " :" + suite::EscapeRtf(suite::Condivisi().NomeFileProgetto));
    doc.Riga("\\par ");
    const std::string data = ctx.Data.empty() ? suite::DataOraCorrente("%x") : ctx.Data;
    const std::string ora = ctx.Ora.empty() ? suite::DataOraCorrente("%X") : ctx.Ora;
    doc.Riga(T("0000Data di stampa") + ":  " + suite::EscapeRtf(data) + "   " + T("0000alle") + ":  " +
             suite::EscapeRtf(ora) + "\\par ");
    const suite::ImpostazioniSuite& imp = suite::Impostazioni();
    doc.Riga(suite::EscapeRtf(imp.TitoloApplicazione) + "  proc. VOMA 6.0" + "\\par ");
    const std::string sei(6, ' ');
    // Only the angle entry ends with \par, so the caption and the three units stay in one
    // paragraph, set apart by the six blanks.
    doc.Riga(T("0000Unità di misura utilizzate:") + "  ");
    doc.Riga(T("0000Lunghezze: ") + suite::EscapeRtf(imp.NomiUnita[suite::Lunghezza]) + sei);
    doc.Riga(T("0000Forze: ") + suite::EscapeRtf(imp.NomiUnita[suite::Forza]) + sei);
    doc.Riga(T("0000Angoli: ") + suite::EscapeRtf(imp.NomiUnita[suite::Angolo]) + "\\par ");
}

void Geometria(Relazione& s, const ProgrammaWOLB& pr, int n) {
    const ProgettoPiastra& p = pr.progetto;
    s.TitoloCapitolo(I(n) + " ", T("0000Geometria modello"), T("0000Geometria modello"));
    const int dl = pr.opzioni.Decimali[DecLunghezze];
    // Nodes are numbered from 1 and entry 0 of the coordinate arrays is not a node, hence the + 1
    // on both pointers. Row i of the table is then node i, and the row number column serves as the
    // node number.
    s.Tabella(T("0000Coordinate nodi"), p.NumNodi, {T("0000nodo"), "X", "Y"}, {800, 1400, 1400},
              {suite::ColonnaReale, suite::ColonnaReale}, {p.NodoX.data() + 1, p.NodoY.data() + 1}, {dl, dl});
    s.doc.Riga("\\par ");
}

void Condizione(Relazione& s, const ProgrammaWOLB& pr, const RisultatiVOMA& r, int n, int c) {
    const ProgettoPiastra& p = pr.progetto;
    const auto& dec = pr.opzioni.Decimali;
    const UpTo<bool, 8>& flag = p.CapitoliRelazione;
    const std::string nc = I(n) + "." + I(c);
    {
        std::string titolo = T("0000Condizione") + " " + I(c), albero = titolo;
        const std::string& nome = p.NomiCondizioni[c];
        if (!nome.empty()) {
            titolo += " - " + suite::EscapeRtf(nome);
            albero += " - " + nome;
        }
        s.TitoloSottocapitolo(nc + " ", titolo, albero, 1);
    }
    int k = 1;
    // Reads k at the moment of the call, so each section has to call it before advancing k.
    auto numero = [&] { return nc + "." + I(k) + " "; };
    const bool terreno = p.TerrenoModello.Tipo != "-";

    if (flag[3]) {
        std::string titolo = T("0000Spostamenti nodi");
        if (terreno) titolo += " " + T("0000e pressioni sul terreno");
        s.TitoloSottocapitolo(numero(), titolo, titolo, 2);
        // The store's rows of the condition, or zeros when it holds fewer nodes.
        std::vector<std::vector<double>> v(4, std::vector<double>(std::size_t(std::max(p.NumNodi, 0))));
        // Nodes run from 1 and table rows from 0, hence i - 1. The pressures are collected even
        // without a soil model; the column count further down then leaves them out.
        for (int i = 1; i <= p.NumNodi; ++i) {
            v[0][std::size_t(i - 1)] = r.Valore(r.SpostamentoWz, c, i);
            v[1][std::size_t(i - 1)] = r.Valore(r.RotazioneRx, c, i);
            v[2][std::size_t(i - 1)] = r.Valore(r.RotazioneRy, c, i);
            v[3][std::size_t(i - 1)] = r.Valore(r.PressioneSuolo, c, i);
        }
        std::vector<std::string> h{T("0000nodo"), "Wz", "Rx", "Ry"};
        std::vector<int> w{800, 1400, 1400, 1400};
        std::vector<int> d{dec[DecSpostamenti], dec[DecAngoli], dec[DecAngoli]};
        if (terreno) {
            h.push_back(T("0000press.suolo"));
            w.push_back(1400);
            d.push_back(dec[DecPressioni]);
        }
        // Three data columns, or four with a soil model; column 0 has a heading but no data. The
        // pointers collected next refer to `v`, which has to outlive the call to Tabella.
        const std::size_t colonne = h.size() - 1;
        std::vector<suite::DatiColonnaRTF> dati;
        for (std::size_t j = 0; j < colonne; ++j) dati.emplace_back(v[j].data());
        s.Tabella("", p.NumNodi, h, w, std::vector<int>(colonne, suite::ColonnaReale), dati, d);
        s.doc.Riga("\\par ");
        ++k;
    }

    if (flag[4]) {
        std::vector<std::vector<std::string>> col(7);
        std::array<double, 3> somme{};
        for (int i = 1; i <= p.NumNodi; ++i) {
            const double v[3] = {r.Valore(r.ReazioneZ, c, i), r.Valore(r.ReazioneMx, c, i),
                                 r.Valore(r.ReazioneMy, c, i)};
            // Unrestrained nodes are recognised by their reactions, not by the constraints of the
            // project: a node is listed as soon as one of the three values differs from exact
            // zero.
            if (v[0] == 0 && v[1] == 0 && v[2] == 0) continue;
            col[0].push_back(I(i));
            for (int j = 0; j < 3; ++j) {
                col[std::size_t(1 + 2 * j)].push_back(Cella(v[j], dec[DecForze]));
                // Each component takes two columns, the value in 1, 3 or 5 and an empty narrow one
                // in 2, 4 or 6. The empty cell keeps both columns of the pair equally long.
                col[std::size_t(2 + 2 * j)].emplace_back();
                // The sum uses the unrounded values, so the printed total can differ in its last
                // digit from the sum of the printed cells.
                somme[std::size_t(j)] += v[j];
            }
        }
        // Without a single reaction neither heading nor table is written and k stays as it is, so
        // the next section takes this number.
        if (!col[0].empty()) {
            const std::string linea = "------------";
            // Two closing rows follow the nodes, one of dashes and one with the totals, and all
            // seven columns must grow by both. Four listed nodes give six rows, the count taken
            // from column 0 below.
            col[0].emplace_back();
            col[0].emplace_back();
            for (int j = 0; j < 3; ++j) {
                col[std::size_t(1 + 2 * j)].push_back(linea);
                col[std::size_t(1 + 2 * j)].push_back(Cella(somme[std::size_t(j)], dec[DecForze]));
                col[std::size_t(2 + 2 * j)].insert(col[std::size_t(2 + 2 * j)].end(), 2, "");
            }
            const std::string titolo = T("0000Reazioni dei nodi vincolati");
            s.TitoloSottocapitolo(numero(), titolo, titolo, 2);
            s.TabellaTesti(static_cast<int>(col[0].size()), {T("0000nodo"), "Z-disp", "", "Rx-disp", "", "Ry-disp", ""},
                           {700, 1560, 360, 1560, 360, 1560, 360}, col);
            s.doc.Riga("\\par ");
            ++k;
        }
    }

    // The element tables: one row per integration point or element node.
    auto righePunti = [&](auto&& valori, std::size_t nv) {
        // Columns 0 to 2 hold the element and the point's coordinates and are filled here.
        // `valori` must add exactly one cell to each of the `nv` columns from 3 on at every call,
        // or the columns would end up with different lengths.
        std::vector<std::vector<std::string>> col(3 + nv);
        for (int e = 1; e <= p.NumElementi; ++e) {
            // NumPunti is read directly, not through an accessor that checks its range, so
            // elements beyond the store's count have to be caught here. They get no rows at all.
            const int npi = e <= r.NumElementi ? r.NumPunti[std::size_t(e)] : 0;
            for (int q = 1; q <= npi; ++q) {
                // Coordinates do not depend on the load condition and are indexed by the global
                // point number. If the elements before e have 9 points together, point 2 of e is
                // number 11.
                const int g = r.PuntoIntIndice(e, q);
                // The element number appears only on its first row, so an element 7 with four
                // points shows 7 and then three blanks.
                col[0].push_back(q == 1 ? I(e) : "");
                col[1].push_back(Cella(r.PuntoIntX[std::size_t(g)], dec[DecLunghezze]));
                col[2].push_back(Cella(r.PuntoIntY[std::size_t(g)], dec[DecLunghezze]));
                valori(e, q, col);
            }
        }
        return col;
    };
    if (flag[5]) {
        auto col = righePunti(
            [&](int e, int q, auto& col) {
                // The five resultants come in the order Mx, My, Mxy, Vx, Vy, which the headings
                // below must follow.
                const Sollecitazioni f = r.Sforzi(c, e, q);
                for (std::size_t j = 0; j < 5; ++j) col[3 + j].push_back(Cella(f[j], dec[DecForze]));
            },
            5);
        const std::string titolo = T("0000Sollecitazioni nei punti di integrazione");
        s.TitoloSottocapitolo(numero(), titolo, titolo, 2);
        s.TabellaTesti(static_cast<int>(col[0].size()), {T("0000elem."), "X", "Y", "Mx", "My", "Mxy", "Vx", "Vy"},
                       {700, 1200, 1200, 1400, 1400, 1400, 1400, 1400}, col);
        s.doc.Riga("\\par ");
        ++k;
    }
    if (flag[6]) {
        auto col = righePunti(
            [&](int e, int q, auto& col) {
                col[3].push_back(Cella(r.ValorePunto(r.MomentoM1, c, e, q), dec[DecForze]));
                col[4].push_back(Cella(r.ValorePunto(r.MomentoM2, c, e, q), dec[DecForze]));
                col[5].push_back(Cella(r.ValorePunto(r.AngoloAlfa, c, e, q), dec[DecAngoli]));
            },
            3);
        const std::string titolo = T("0000Sollecitazioni principali nei punti di integrazione");
        s.TitoloSottocapitolo(numero(), titolo, titolo, 2);
        s.TabellaTesti(static_cast<int>(col[0].size()), {T("0000elem."), "X", "Y", "M1", "M2", "alfa"},
                       {700, 1200, 1200, 1400, 1400, 1400}, col);
        s.doc.Riga("\\par ");
        ++k;
    }
    if (flag[7]) {
        std::vector<std::vector<std::string>> col(7);
        // Here the rows follow the project's mesh, not the store's counts: an element or node that
        // the store does not hold still gets its row, with zeros from SforziNodo.
        for (int e = 1; e <= p.NumElementi; ++e)
            for (int j = 1; j <= p.ElemNumNodi[std::size_t(e)]; ++j) {
                col[0].push_back(j == 1 ? I(e) : "");
                col[1].push_back(I(p.ElemNodi[std::size_t(e)][std::size_t(j)]));
                const Sollecitazioni f = r.SforziNodo(c, e, j);
                for (std::size_t q = 0; q < 5; ++q) col[2 + q].push_back(Cella(f[q], dec[DecForze]));
            }
        const std::string titolo = T("0000Componenti di sollecitazione nei nodi");
        s.TitoloSottocapitolo(numero(), titolo, titolo, 2);
        s.TabellaTesti(static_cast<int>(col[0].size()), {T("0000elem."), T("0000nodo"), "Mx", "My", "Mxy", "Vx", "Vy"},
                       {700, 700, 1400, 1400, 1400, 1400, 1400}, col);
        // As the last section this one does not advance k; a section added after it would need
        // that step here.
        s.doc.Riga("\\par ");
    }
}

/// The combinations chapter: one table of coefficients per kind that has
/// combinations (the free combinations with their names under the first design
/// code), a column per load condition; a heading alone would leave the
/// chapter empty.
void Combinazioni(Relazione& s, const ProgrammaWOLB& pr) {
    const ProgettoPiastra& p = pr.progetto;
    // The clamp keeps the condition loops within the limit of the coefficient tables, whatever
    // count the project holds.
    const int nc = std::clamp(p.NumCondizioni, 0, MaxCondizioni);
    const auto tabella = [&](const std::string& didascalia, int righe, const TabellaCombinazioni& coefficienti,
                             const std::string* nomi) {
        // A kind without combinations, or a project without conditions, leaves no table and no
        // blank paragraph.
        if (righe < 1 || nc < 1) return;
        std::vector<std::string> intestazioni{T("0000comb.")};
        std::vector<int> larghezze{700};
        if (nomi) {
            intestazioni.push_back(T("0000Descrizione"));
            larghezze.push_back(2400);
        }
        // Column widths follow the names: 12 visible characters give 100 * (12 + 2) = 1400, while
        // 5 give 700, which is raised to the minimum of 1000. Unnamed conditions show their
        // number.
        for (int c = 1; c <= nc; ++c) {
            const std::string& nome = p.NomiCondizioni[std::size_t(c)];
            intestazioni.push_back(nome.empty() ? I(c) : suite::EscapeRtf(nome));
            // A column as wide as its condition's name and two blanks: a longer
            // name would run into the next one in the fixed-pitch table.
            larghezze.push_back(std::max(1000, 100 * (suite::VisibleLength(intestazioni.back()) + 2)));
        }
        // One column per heading. In the loop k walks through them in the order in which the
        // headings were added: number, optional name, conditions.
        std::vector<std::vector<std::string>> colonne(intestazioni.size());
        for (int i = 1; i <= righe; ++i) {
            std::size_t k = 0;
            colonne[k++].push_back(I(i));
            if (nomi) colonne[k++].push_back(suite::EscapeRtf(nomi[i]));
            for (int c = 1; c <= nc; ++c)
                colonne[k++].push_back(suite::FormatoGenerale(coefficienti[std::size_t(i)][std::size_t(c)]));
        }
        s.TabellaTesti(righe, intestazioni, larghezze, colonne, didascalia);
        s.doc.Riga("\\par ");
    };
    if (p.IndiceNormativa == 0) {
        const int righe = std::clamp(p.CombinazioniTA.Num, 0, MaxCombinazioni);
        // The names are copied into a plain array with entry 0 left empty, so that `nomi[i]` in
        // the lambda matches combination i, counted from 1.
        std::vector<std::string> nomi(std::size_t(righe) + 1);
        for (int i = 1; i <= righe; ++i) nomi[std::size_t(i)] = p.CombinazioniTA.Nomi[std::size_t(i)];
        tabella("", righe, p.CombinazioniTA.Coefficienti, nomi.data());
        return;
    }
    // FlagTipo gives, for each kind, the position of the flag that switches it on. The kind's name
    // serves as table caption, and the null pointer drops the description column.
    for (int k = 1; k <= NumTipiCombinazione; ++k)
        if (p.StatiLimiteAttivi[std::size_t(FlagTipo[std::size_t(k)])])
            tabella(pr.nomi.NomiStatiLimite[std::size_t(k)], std::clamp(p.CombinazioniSL.Num[std::size_t(k)], 0, MaxCombinazioni),
                    p.CombinazioniSL.Coefficienti[std::size_t(k)], nullptr);
}

}  // namespace

void ScriviRelazioneWLB(const ProgrammaWOLB& pr, const RisultatiVOMA& r, suite::DocumentoRTF& doc,
                        suite::ReportChapters& capitoli, const ContestoRelazioneWLB& contesto) {
    const ProgettoPiastra& p = pr.progetto;
    capitoli.Clear();
    Relazione s(doc, capitoli);
    s.DimensioneFont = pr.disegno.DimensioneCarattereRelazione;
    const suite::ImpostazioniSuite& imp = suite::Impostazioni();
    doc.TestoFissoRTF = true;
    // The headings carry their numbers (a condition's sub-chapter is a
    // level-1 heading like a chapter): a word processor must not add its own.
    doc.NumeriTitoliNelTesto = true;
    doc.IntestazioneRTF(imp.NomeSocieta, imp.TitoloApplicazione, 1, imp.UnitaNonUsate, suite::FontRelazioneRTF{});
    doc.Riga("{" + doc.StileTestoFissoRTF);

    // The number advances only past chapters that are written: with both general data and geometry
    // the load conditions are chapter 3 and the combinations 4, with neither they are 1 and 2.
    int n = 1;
    if (p.CapitoliRelazione[1]) {
        DatiGenerali(s, pr, contesto, n);
        ++n;
    }
    if (p.CapitoliRelazione[2]) {
        Geometria(s, pr, n);
        ++n;
    }
    // Written whatever the flags say, since the condition headings in the loop take this node as
    // their parent.
    s.TitoloCapitolo(I(n) + " ", T("0000Condizioni di carico"), T("0000Condizioni di carico"));
    for (int c = 1; c <= p.NumCondizioni; ++c) Condizione(s, pr, r, n, c);
    ++n;
    s.TitoloCapitolo(I(n) + " ", T("0000Combinazioni delle condizioni"), T("0000Combinazioni delle condizioni"));
    Combinazioni(s, pr);
    doc.Riga("\\par \\par ");
    // Two groups close here: the fixed text group opened after the header, then the outermost one
    // that encloses an RTF document. A group left open in a chapter would shift both.
    doc.Riga("}");
    doc.Riga("}");
}

bool ScriviRelazioneWLB(const ProgrammaWOLB& pr, const RisultatiVOMA& r, const std::string& nomeFile,
                        suite::ReportChapters& capitoli, const ContestoRelazioneWLB& contesto) {
    // The inner overload clears the tree too, but it runs only once the callback is reached;
    // clearing here also covers a failure before that.
    capitoli.Clear();
    // Set to false beforehand, so that an exception leaving the next statement, which would skip
    // its assignment, cannot leave an earlier success standing.
    OperazioneRiuscita() = false;
    OperazioneRiuscita() = suite::ScriviFileRelazione(nomeFile, T("0000Impossibile scrivere il file"),
                                                      [&](suite::ScritturaTesto& file) {
                                                          suite::DocumentoRTF doc(file);
                                                          ScriviRelazioneWLB(pr, r, doc, capitoli, contesto);
                                                          // Has to follow the last line of the report and come
                                                          // before the callback returns, while both `doc` and
                                                          // the `file` it was built on still exist.
                                                          doc.Svuota();
                                                      });
    // A failed report leaves no chapters.
    if (!OperazioneRiuscita()) capitoli.Clear();
    return OperazioneRiuscita();
}

}  // namespace wolb
