// The compact report: one page of a title and three blocks (materials,
// ultimate limit states, serviceability limit states), each a row of a
// picture beside nested result tables; with the check pictures on, every check
// shows whether it is satisfied. The preview flavour writes the same content as
// plain paragraphs and ordinary tables, without pictures.
#include "dorvan/output/RelazioneCompattaDQY.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dorvan/core/GeometriaDORVAN.h"
#include "dorvan/core/ProgrammaDORVAN.h"
#include "dorvan/engines/DriverDORVAN.h"
#include "dorvan/engines/IngressiMotori.h"
#include "dorvan/output/MisureRelazione.h"
#include "dorvan/output/RelazioneDQY.h"
#include "dorvan/output/TabelleRelazione.h"
#include "foundation/GeneralProcRTF.h"

namespace dorvan {

namespace {

// The picture cell and the table cell must add up to LarghezzaPagina (3500 + 6500 = 10000),
// because RigaRisultati ends the second cell at the page width while the nested tables are fitted
// to CellaTabelle.
constexpr int CellaImmagine = 3500;  ///< picture cell of the result rows [twip]
constexpr int CellaTabelle = 6500;   ///< table cell of the result rows [twip]
constexpr int LarghezzaPagina = 10000;

/// Element k of a result array, 0 when the engine left it out.
double Valore(const std::vector<double>& a, int k) {
    return k >= 0 && static_cast<std::size_t>(k) < a.size() ? a[static_cast<std::size_t>(k)] : 0.0;
}

std::string I(int n) { return std::to_string(n); }

/// The cell of a buffer column, empty when the buffer is shorter.
const std::string& Cella(const RelazioneDQY& r, int colonna, int riga) {
    // The static empty string outlives the call, so a reference to it can be returned. The row
    // alone is range checked: colonna must be a valid index of ColonneRelazione.
    static const std::string vuota;
    const auto& c = r.ColonneRelazione[static_cast<std::size_t>(colonna)];
    return riga >= 0 && static_cast<std::size_t>(riga) < c.size() ? c[static_cast<std::size_t>(riga)] : vuota;
}

/// A table of prepared cells: column 0 is the (hidden) row-number column.
struct TabellaTesti {
    // Headings and widths start with the entry of the row-number column, while Colonne holds data
    // columns alone. Column k of Colonne therefore has its heading and width at k + 1, an offset
    // the code that hides columns has to respect.
    std::vector<std::string> Intestazioni{""};
    std::vector<int> Larghezze{0};
    std::vector<std::vector<std::string>> Colonne;

    void Colonna(std::string intestazione, int larghezza) {
        Intestazioni.push_back(std::move(intestazione));
        Larghezze.push_back(larghezza);
        Colonne.emplace_back();
    }
    // The first column gives the row count for the whole table, so the others must be filled to
    // the same length before Scrivi is called.
    int Righe() const { return Colonne.empty() ? 0 : static_cast<int>(Colonne[0].size()); }
    void Scrivi(RelazioneDQY& r, std::string_view didascalia, int livello, bool annidata,
                std::optional<int> font = std::nullopt) const {
        std::vector<int> tipi(Colonne.size(), suite::ColonnaTesto), decimali(Colonne.size(), 0);
        std::vector<suite::DatiColonnaRTF> dati;
        // Columns are handed over by the address of their first cell, so Colonne must not change
        // while the table is being written.
        for (const auto& c : Colonne) dati.emplace_back(c.data());
        r.Tabella(didascalia, livello, Righe(), Intestazioni, Larghezze, tipi, dati, decimali, annidata, font);
    }
};

/// The actions of a combination: N and the total moments about x and y.
struct Azioni {
    double N = 0, Mx = 0, My = 0;
    std::string Nome;
};
// In this code a negative k selects ultimate combination -k, and a positive one counts through the
// serviceability combinations: rare, then frequent, then quasi-permanent. The name is escaped here
// because it goes straight into RTF text.
Azioni AzioniTotali(const DatiVerifica& v, int k) {
    const AzioniCombinazione a = DatiCombinazione(v, k);
    return {a.N, a.MxTotale(), a.MyTotale(), suite::EscapeRtf(a.Descrizione)};
}

/// The row definition of a two-cell result row.
void RigaRisultati(RelazioneDQY& r) {
    // RTF cell positions are right edges measured from the start of the row, not widths: the
    // second one is the full 10000, which leaves 6500 for the tables.
    r.Doc.Riga("\\trowd \\trgaph0 \\cellx" + I(CellaImmagine) + "\\cellx" + I(LarghezzaPagina));
}

}  // namespace

// Finds the extreme stress of each part over the combinations primo + 1 to primo + conta, turns
// each into a stress / limit ratio and returns the largest with its combination. For example, bars
// at 300 against 360 give 0.83 and concrete at -12 against 15 gives 0.80, so the combination of
// the bars is returned.
PeggioreSLE PeggioreCombinazioneSLE(const RelazioneDQY& r, int primo, int conta, bool rare) {
    const DatiVerifica& v = r.Verifica;
    const RisultatiTensioniSLE& t = r.Risultati.TensioniSLE;
    const bool sezione2 = v.AbilitaSezione2 && v.NVerticiSez2 > 0;
    const bool barreB = v.AbilitaArmatureB && v.NArmatureB > 0;
    double maxA = 0, minC1 = 0, minC2 = 0, maxB = 0;
    int kA = 0, kC1 = 0, kC2 = 0, kB = 0;
    // Searches start at 0 with strict comparisons, so bars count in tension and concrete in
    // compression, and the earliest of equal values is kept. A part that never passes 0 keeps
    // combination 0 and ratio 0.
    for (int k = primo + 1; k <= primo + conta; ++k) {
        if (Valore(t.TensMaxArmA, k) > maxA) {
            maxA = Valore(t.TensMaxArmA, k);
            kA = k;
        }
        if (Valore(t.TensMinCls1, k) < minC1) {
            minC1 = Valore(t.TensMinCls1, k);
            kC1 = k;
        }
        if (sezione2 && Valore(t.TensMinCls2, k) < minC2) {
            minC2 = Valore(t.TensMinCls2, k);
            kC2 = k;
        }
        if (barreB && Valore(t.TensMaxArmB, k) > maxB) {
            maxB = Valore(t.TensMaxArmB, k);
            kB = k;
        }
    }
    // A part that is absent or has no limit never decides.
    auto rapporto = [](bool presente, double valore, double limite) {
        return presente && limite != 0 ? valore / limite : 0.0;
    };
    // The kind of combination changes the concrete limits; the bars are measured against
    // LimiteRare for both kinds.
    const double limiteC1 = rare ? v.MaterialeSez1.LimiteRare : v.MaterialeSez1.LimiteQuasiPerm;
    const double limiteC2 = rare ? v.MaterialeSez2.LimiteRare : v.MaterialeSez2.LimiteQuasiPerm;
    // Slot 0 is a filler, since the sort works on the places 1 to 4. It moves each combination
    // number along with its ratio, and the result is read from place 4, where the largest ratio
    // has to end up. Both vectors must list the parts in the same order.
    std::vector<double> rapporti{0, rapporto(v.NArmatureA > 0, maxA, v.MaterialeArmatureA.LimiteRare),
                                 rapporto(v.NVerticiSez1 > 0, std::fabs(minC1), limiteC1),
                                 rapporto(barreB, maxB, v.MaterialeArmatureB.LimiteRare),
                                 rapporto(sezione2, std::fabs(minC2), limiteC2)};
    std::vector<double> combinazioni{0, double(kA), double(kC1), double(kB), double(kC2)};
    OrdinaCoppieReali(rapporti, combinazioni, 4);
    return {static_cast<int>(combinazioni[4]), rapporti[4]};
}

int CombinazioneFlessioneMinima(const RelazioneDQY& r) {
    const auto& c = r.Risultati.DoziZOV.CoeffSicurezza;
    double minimo = 1e30;
    int k = 0;
    for (int i = 1; i <= r.Verifica.NCombSLU; ++i) {
        const double x = Valore(c, i);
        // Coefficients of -1 or less are passed over. Among equal ones the first combination wins,
        // and 0 is returned when none qualifies, which BloccoSLU treats as no row chosen.
        if (x > -1 && x < minimo) {
            minimo = x;
            k = i;
        }
    }
    return k;
}

// Writes the extreme stresses of combinations primo + 1 to primo + conta with a mark beside each
// value over its limit. The full set of columns is built first, and those without content are then
// hidden by a width of 0, so the column positions used while filling stay fixed.
void TabellaTensioniMassimeCompatta(RelazioneDQY& r, int primo, int conta, bool annidata,
                                    const std::string& didascalia, const LimitiCalcestruzzo& limitiCls,
                                    double limiteA, double limiteB) {
    const DatiVerifica& v = r.Verifica;
    const RisultatiTensioniSLE& t = r.Risultati.TensioniSLE;
    r.CorrezioneDimensioneTabelle = 0;
    TabellaTesti tab;
    tab.Colonna(TR("0506comb"), 800);
    tab.Colonna(TR("0507Descrizione"), 3480);
    for (const char* h : {"2.N{\\sub D}", "3.M{\\sub D,x}", "3.M{\\sub D,y}"}) tab.Colonna(h, -1200);
    const bool barreA = v.NArmatureA > 0;
    const bool barreB = v.AbilitaArmatureB && v.NArmatureB > 0;
    const char* pedici[] = {"c,max", "c,min", "s,max", "s,min", "2,max", "2,min"};
    // Each stress takes a value column and a narrow mark column. Pairs of absent bars are still
    // created, with width 0, because the filling loop below addresses pair j at 5 + 2j and 6 + 2j
    // whatever is visible.
    for (int j = 0; j < 6; ++j) {
        const bool visibile = j < 2 || (j < 4 ? barreA : barreB);
        tab.Colonna("6." + r.Simbolo("s", pedici[j]), visibile ? -1200 : 0);
        tab.Colonna("", visibile ? 240 : 0);
    }
    // Columns 0 number, 1 name, 2..4 actions, then value and mark pairs.
    std::array<bool, 3> azioniPresenti{};
    for (int k = primo + 1; k <= primo + conta; ++k) {
        const Azioni a = AzioniTotali(v, k);
        tab.Colonne[0].push_back(I(k - primo));
        tab.Colonne[1].push_back(a.Nome);
        const double valoriAzioni[] = {a.N, a.Mx, a.My};
        for (int j = 0; j < 3; ++j) {
            tab.Colonne[static_cast<std::size_t>(2 + j)].push_back(r.Forza(valoriAzioni[j]));
            if (valoriAzioni[j] != 0) azioniPresenti[static_cast<std::size_t>(j)] = true;
        }
        // The concrete columns: the extremes of both casts, each against the
        // limit of its own cast.
        const EstremiCalcestruzzo cls = EstremiCalcestruzzoSLE(r, k, limitiCls);
        const double valori[] = {cls.Massimo.Tensione,    cls.Minimo.Tensione,     Valore(t.TensMaxArmA, k),
                                 Valore(t.TensMinArmA, k), Valore(t.TensMaxArmB, k), Valore(t.TensMinArmB, k)};
        for (int j = 0; j < 6; ++j) {
            const double x = valori[j];
            // Concrete brings its own verdict from the cast that governs. Steel is compared with
            // its sign, so with a positive limit a compressed bar gets no mark.
            const bool oltre = j == 0   ? cls.Massimo.Oltre()
                               : j == 1 ? cls.Minimo.Oltre()
                                        : x > (j < 4 ? limiteA : limiteB);
            tab.Colonne[static_cast<std::size_t>(5 + 2 * j)].push_back(r.Pressione(x));
            tab.Colonne[static_cast<std::size_t>(6 + 2 * j)].push_back(oltre ? "*" : "");
        }
    }
    // An action that is zero in every listed row is hidden. The index is 3 + j here and 2 + j in
    // Colonne, because the widths include the row-number column.
    for (int j = 0; j < 3; ++j)
        if (!azioniPresenti[static_cast<std::size_t>(j)]) tab.Larghezze[static_cast<std::size_t>(3 + j)] = 0;
    if (annidata) {
        // Fitting comes after hiding, so that the visible columns share the freed space. With
        // concrete alone and the three actions present the magnitudes add up to 10760; scaled to
        // 6500 - 5 = 6495, a width of 800 becomes 483 and -1200 becomes -724.
        AdattaLarghezze(CellaTabelle, tab.Larghezze, static_cast<int>(tab.Larghezze.size()) - 1);
        // This correction lives in r and remains set after the call, so it has to be in place
        // before Scrivi and also holds for later tables until another value is assigned.
        r.CorrezioneDimensioneTabelle = -1;
    }
    tab.Scrivi(r, didascalia, 3, annidata);
}

namespace {

/// The materials block.
void BloccoMateriali(RelazioneDQY& r) {
    suite::DocumentoRTF& doc = r.Doc;
    const DatiVerifica& v = r.Verifica;
    const RisultatiTensioniSLE& t = r.Risultati.TensioniSLE;
    // Areas, ratio and safety factors: c[1..6] (the tables' buffers stay free
    // for the result tables that follow).
    std::array<std::string, 7> c;
    c[1] = "A{\\sub c}=" + r.Lunghezza(t.AreaSezione, 1);
    c[2] = "A{\\sub s}=" + r.Lunghezza(t.AreaArmature, 1);
    // A section without concrete area would divide by zero, so its ratio is printed as 0. Steel of
    // 20 on concrete of 2000 gives 0.01.
    c[3] = r.Simbolo("r", "l") + "=" + RelazioneDQY::Reale(t.AreaSezione != 0 ? t.AreaArmature / t.AreaSezione : 0.0, 4);
    c[4] = r.Simbolo("g", "c") + "=" + RelazioneDQY::Breve(v.MaterialeSez1.GammaC);
    c[5] = r.Simbolo("g", "s") + "=" + RelazioneDQY::Breve(v.MaterialeArmatureA.GammaS);
    c[6] = r.Simbolo("g", "s") + "=" + RelazioneDQY::Breve(v.MaterialeArmatureB.GammaS);
    const std::string sep = "   ";
    if (r.Bozza()) {
        std::string riga = "{\\b " + TR("0518Materiali") + ":  }";
        if (r.SezionePresente) riga += suite::EscapeRtf(v.MaterialeSez1.Nome) + sep;
        if (r.ArmatureAPresenti) riga += suite::EscapeRtf(v.MaterialeArmatureA.Nome) + sep;
        if (r.ArmatureBPresenti) riga += suite::EscapeRtf(v.MaterialeArmatureB.Nome);
        doc.Riga(riga + "\\par ");
        doc.Riga(c[1] + sep + c[2] + sep + c[3] + sep + c[4] + sep + c[5] + "\\par ");
    } else {
        const std::vector<int> larghezze = LarghezzeMateriali(r);
        // Widths are summed into right edges as the row definition is built: 4000, 2000, 2000,
        // 2000 become 4000, 6000, 8000 and 10000.
        std::string definizione = "\\trowd \\trgaph0 ";
        int destra = 0;
        for (int l : larghezze) definizione += "\\cellx" + I(destra += l);
        doc.Riga(definizione);
        doc.Riga("\\par ");
        doc.Riga("\\qc\\intbl {");
        std::size_t cella = 0;
        // The cell index advances for the section and then for materials that are present.
        // LarghezzeMateriali counts the same flags, so both must change together or the index
        // would run past the widths.
        r.ImmagineSezione(larghezze[cella++], false);
        doc.Riga("\\cell ");
        for (int m = 1; m <= 3; ++m) {
            const bool presente = m == 1 ? r.SezionePresente : m == 2 ? r.ArmatureAPresenti : r.ArmatureBPresenti;
            if (!presente) continue;
            r.ImmagineMateriale(larghezze[cella++], m);
            doc.Riga("\\cell ");
        }
        doc.Riga("\\row ");
        // The second row reuses the row definition and must close the same cells in the same order
        // as the pictures: areas and ratio under the section, then one safety factor under each
        // material present.
        doc.Riga(c[1] + sep + c[2] + sep + c[3] + "\\cell ");
        if (r.SezionePresente) doc.Riga(c[4] + "\\cell ");
        if (r.ArmatureAPresenti) doc.Riga(c[5] + "\\cell ");
        if (r.ArmatureBPresenti) doc.Riga(c[6] + "\\cell ");
        doc.Riga("} \\intbl\\row\\pard ");
    }
    doc.Riga("\\par ");
}

/// The check picture of the first combination whose mark says it failed
/// ("!") or is not satisfied ("*").
int ImmagineSegni(const RelazioneDQY& r, int colonna, int conta) {
    // The first marked row decides: with "*" in row 1 and "!" in row 3 the result is 2. Within one
    // row "!" goes before "*". The values 3, 2 and 1 are the picture numbers of
    // ImmagineVerificaDQY: triangle, cross and tick.
    for (int i = 1; i <= conta; ++i) {
        const std::string& segno = Cella(r, colonna, i);
        if (segno.find('!') != std::string::npos) return 3;
        if (segno.find('*') != std::string::npos) return 2;
    }
    return 1;
}

/// The ultimate block.
void BloccoSLU(RelazioneDQY& r) {
    suite::DocumentoRTF& doc = r.Doc;
    const DatiVerifica& v = r.Verifica;
    // The draft writes its tables at page level; the full report nests them in the right-hand cell
    // of a row that is opened here and closed at the end of the function. The two tests on bozza
    // must stay paired, or the braces and cells no longer match.
    const bool bozza = r.Bozza(), annidata = !bozza;
    const bool simboli = annidata && v.OpzioniGraficiFile.SimboliGrafici;
    if (bozza) {
        r.TitoloSottocapitolo("1.1 ", TR("0519Stati Limite Ultimi"), 1);
        TabellaSollecitazioniResistenti(r, false, LarghezzaPagina);
    } else {
        doc.Riga("{\\b " + TR("0519Stati Limite Ultimi") + "}" + "\\par ");
        RigaRisultati(r);
        doc.Riga("\\qc\\intbl {");
        r.ImmagineSLU(CellaImmagine);
        doc.Riga("\\cell\\qr ");
        TabellaSollecitazioniResistenti(r, true, CellaTabelle);
    }
    // More than four combinations show one row: the least safe in bending.
    const int n = v.NCombSLU;
    int scelta = 0;
    if (v.AbilitaSLU && n > 0) {
        if (!bozza) doc.Riga("  " + TR("0520Verifiche a rottura per pressoflessione"));
        // The marks have to be in column 2 before ImmagineSegni reads them, and ColonneFlessione
        // has to run before the table takes its cells. These columns are buffers in r that later
        // blocks fill again; column 4, for instance, holds an action here and a steel stress in
        // the crack tables.
        SegniVerificaFlessione(r);
        if (simboli) r.ImmagineVerifica(ImmagineSegni(r, 2, n));
        if (!bozza) doc.Riga("\\par ");
        ColonneFlessione(r);
        // The choice is made even when every row is shown, because the shear table below takes the
        // same combination if it has to reduce itself to one row.
        scelta = CombinazioneFlessioneMinima(r);
        std::vector<int> righe;
        if (n <= 4)
            for (int i = 1; i <= n; ++i) righe.push_back(i);
        else if (scelta > 0)
            righe.push_back(scelta);
        TabellaTesti tab;
        std::array<bool, 3> presenti{};
        for (int i : righe) {
            const Azioni a = AzioniTotali(v, -i);
            const double x[] = {a.N, a.Mx, a.My};
            // Only the rows to be printed are examined, so an action that is non-zero in a
            // combination left out does not open a column.
            for (int j = 0; j < 3; ++j)
                if (x[j] != 0) presenti[static_cast<std::size_t>(j)] = true;
        }
        const int colonnaAzione = bozza ? 1200 : -800;
        tab.Colonna(TR("0506comb"), 600);
        tab.Colonna(TR("0507Descrizione"), 0);
        const char* azioni[] = {"2.N{\\sub D}", "3.M{\\sub D,x}", "3.M{\\sub D,y}"};
        const char* azioniBozza[] = {"N", "Mx", "My"};
        for (int j = 0; j < 3; ++j)
            tab.Colonna(bozza ? azioniBozza[j] : azioni[j],
                        bozza || presenti[static_cast<std::size_t>(j)] ? colonnaAzione : 0);
        tab.Colonna(bozza ? TR("0524Coeff.") : TR("0522Coeff. sic."), bozza ? 1200 : 900);
        tab.Colonna("", 600);
        tab.Colonna(TR("0523Limite"), bozza ? 1000 : 800);
        if (bozza) {
            tab.Larghezze[2] = 2600;
        } else {
            // In the nested table the description takes what the other columns leave. With the
            // three actions visible that is 6500 - (600 + 2400 + 900 + 600 + 800) = 1200, and each
            // hidden action adds 800. Magnitudes are used because the action widths are negative.
            int resto = CellaTabelle;
            for (std::size_t j = 0; j < tab.Larghezze.size(); ++j)
                if (j != 2) resto -= std::abs(tab.Larghezze[j]);
            tab.Larghezze[2] = resto;
        }
        for (int i : righe) {
            tab.Colonne[0].push_back(I(i));
            tab.Colonne[1].push_back(AzioniTotali(v, -i).Nome);
            for (int j = 0; j < 3; ++j) tab.Colonne[static_cast<std::size_t>(2 + j)].push_back(Cella(r, 4 + j, i));
            tab.Colonne[5].push_back(Cella(r, 1, i));
            tab.Colonne[6].push_back(Cella(r, 2, i));
            tab.Colonne[7].push_back(Cella(r, 3, i));
        }
        if (bozza)
            tab.Scrivi(r, TR("0520Verifiche a rottura per pressoflessione"), 3, false, r.DimensioneTabelle);
        else
            tab.Scrivi(r, "", 3, true);
        doc.Riga("\\par ");
    }
    if (v.AbilitaTaglio) {
        if (!bozza) doc.Riga("  " + TR("0521Verifiche a rottura per taglio"));
        // Fills the shear marks in column 7, so it must run before the picture and the table read
        // them. Its return value serves as the fallback row when bending chose none.
        const int taglio = ColonneTaglio(r);
        if (simboli) {
            bool nonVerificata = false;
            // The picture judges every ultimate combination, including those that the table leaves
            // out when there are more than four.
            for (int i = 1; i <= n; ++i) nonVerificata |= Cella(r, 7, i).find('*') != std::string::npos;
            r.ImmagineVerifica(nonVerificata ? 2 : 1);
        }
        if (!bozza) doc.Riga("\\par ");
        // Without the bending check, the row shown is the combination with the
        // largest design shear / resistance.
        if (scelta == 0) scelta = taglio > 0 ? taglio : 1;
        std::vector<int> righe;
        if (n <= 4)
            for (int i = 1; i <= n; ++i) righe.push_back(i);
        else
            righe.push_back(scelta);
        TabellaTesti tab;
        tab.Colonna(TR("0506comb"), 800);
        tab.Colonna(TR("0507Descrizione"), 3360);
        for (const char* h : {"3.V{\\sub Rd}", "4.V{\\sub Rsd}", "4.V{\\sub Rcd}", "2.V{\\sub D}"}) tab.Colonna(h, -1200);
        tab.Colonna("", 800);
        AdattaLarghezze(CellaTabelle, tab.Larghezze, static_cast<int>(tab.Larghezze.size()) - 1);
        const RisultatiVRd& t = r.Risultati.VRd;
        for (int i : righe) {
            tab.Colonne[0].push_back(I(i));
            tab.Colonne[1].push_back(AzioniTotali(v, -i).Nome);
            tab.Colonne[2].push_back(r.Forza(Valore(t.VRd, i)));
            tab.Colonne[3].push_back(r.Forza(Valore(t.VRsd, i)));
            tab.Colonne[4].push_back(r.Forza(Valore(t.VRcd, i)));
            tab.Colonne[5].push_back(r.Forza(v.CombSLU[i].Vy));
            tab.Colonne[6].push_back(Cella(r, 7, i));
        }
        if (bozza)
            tab.Scrivi(r, TR("0521Verifiche a rottura per taglio"), 3, false, r.DimensioneTabelle);
        else
            tab.Scrivi(r, "", 3, true);
        doc.Riga("\\par ");
    }
    // Ends the right-hand cell, the group and the row opened before the tables; whatever is nested
    // in the cell must be written by now.
    if (!bozza) {
        doc.Riga("\\cell ");
        doc.Riga("} \\intbl\\row\\pard ");
        doc.Riga("\\par ");
    }
}

/// One crack table: the rows of the combinations offset + i, all of them up
/// to four, else the one with the widest crack and every one whose bar has
/// no cover.
void TabellaFessure(RelazioneDQY& r, int offset, int conta, const std::string& titolo, bool simboli) {
    const DatiVerifica& v = r.Verifica;
    const bool bozza = r.Bozza();
    // Fills the shared buffers for rows 1 to conta and returns the combination with the widest
    // crack in the overall numbering. It is repeated here although BloccoFessure has already
    // called it, since the call for the quasi-permanent group overwrites the rows of the frequent
    // one.
    const int larga = RigheFessurazione(r, offset, conta);
    TabellaTesti tab;
    tab.Colonna(TR("0506comb"), 800);
    tab.Colonna(TR("0530desc"), 2400);
    tab.Colonna("2.N{\\sub D}", -1040);
    tab.Colonna("3.M{\\sub D,x}", -1040);
    tab.Colonna("3.M{\\sub D,y}", -1040);
    tab.Colonna("2." + r.Simbolo("s"), -1080);
    tab.Colonna("5.s{\\sub r,max}", -1080);
    tab.Colonna("2.W{\\sub k}", -960);
    tab.Colonna("", 1080);
    // A combination whose bar has no cover has no width: its check was not
    // made, and that must neither pass for satisfied nor drop out of sight.
    const auto senzaCopriferro = [&](int i) {
        return ValoreRisultato(r.Risultati.Fessurazione.BarraSenzaCopriferro, offset + i) != 0;
    };
    bool fallita = false, nonEseguita = false;
    for (int i = 1; i <= conta; ++i) {
        // Both flags cover the whole group and not just the printed rows, so the picture also
        // accounts for combinations the table omits.
        fallita |= Cella(r, 11, i).find('*') != std::string::npos;
        nonEseguita |= senzaCopriferro(i);
    }
    // N and the moments show only where some row has a value.
    for (int j = 0; j < 3; ++j) {
        // Presence is tested on the numeric buffers 1 to 3, which hold N and the moments, and not
        // on the formatted text, where a zero would still be a non-empty string.
        bool presente = false;
        for (int i = 1; i <= conta; ++i) presente |= Valore(r.ValoriRelazione[static_cast<std::size_t>(1 + j)], i) != 0;
        if (!presente) tab.Larghezze[static_cast<std::size_t>(3 + j)] = 0;
    }
    if (!bozza) {
        AdattaLarghezze(CellaTabelle, tab.Larghezze, static_cast<int>(tab.Larghezze.size()) - 1);
        r.CorrezioneDimensioneTabelle = -1;
    }
    if (simboli) {
        r.Doc.Riga("  " + titolo);
        // An exceeded limit takes precedence over a check that was not made; the tick appears when
        // neither occurs in the group.
        r.ImmagineVerifica(fallita ? 2 : nonEseguita ? 3 : 1);
        r.Doc.Riga("\\par ");
    }
    std::vector<int> righe;
    // A single pass keeps the rows in order and free of duplicates. With 6 combinations, offset 2,
    // the widest crack at 5 and no cover at row 6, the rows are 3 and 6.
    for (int i = 1; i <= conta; ++i)
        if (conta <= 4 || i == larga - offset || senzaCopriferro(i)) righe.push_back(i);
    for (int i : righe) {
        tab.Colonne[0].push_back(I(i));
        tab.Colonne[1].push_back(AzioniTotali(v, offset + i).Nome);
        for (int j = 0; j < 3; ++j)
            tab.Colonne[static_cast<std::size_t>(2 + j)].push_back(
                r.Forza(Valore(r.ValoriRelazione[static_cast<std::size_t>(1 + j)], i)));
        // sigma_s, sr,max, wk and the limit cell.
        tab.Colonne[5].push_back(Cella(r, 4, i));
        tab.Colonne[6].push_back(Cella(r, 9, i));
        tab.Colonne[7].push_back(Cella(r, 10, i));
        tab.Colonne[8].push_back(Cella(r, 11, i));
    }
    // With the pictures on, the title has already been printed beside the symbol, so the caption
    // is left empty to avoid showing it twice.
    tab.Scrivi(r, simboli ? "" : titolo, 3, !bozza, bozza ? std::optional<int>(r.DimensioneTabelle) : std::nullopt);
    // The notes receive the same list of rows as the table, so they refer to combinations the
    // reader can see.
    NoteFessure(r, offset, righe);
}

/// The crack block: the picture of the combination closer to its limit and
/// the frequent and quasi-permanent tables.
void BloccoFessure(RelazioneDQY& r) {
    suite::DocumentoRTF& doc = r.Doc;
    const DatiVerifica& v = r.Verifica;
    const bool bozza = r.Bozza();
    const bool simboli = !bozza && v.OpzioniGraficiFile.SimboliGrafici;
    // Called only where the crack check ran (FessurazioneEseguita).
    const bool frequenti = v.NCombFrequenti > 0, quasiPerm = v.NCombQuasiPerm > 0;
    // Serviceability combinations share one numbering: with 3 rare and 2 frequent ones this offset
    // is 5 and the first quasi-permanent combination is number 6.
    const int primoQP = v.NCombRare + v.NCombFrequenti;
    r.CorrezioneDimensioneTabelle = 0;
    if (!bozza) {
        const int kf = frequenti ? RigheFessurazione(r, v.NCombRare, v.NCombFrequenti) : 0;
        const int kq = quasiPerm ? RigheFessurazione(r, primoQP, v.NCombQuasiPerm) : 0;
        // The margin is what remains before the limit, negative once it is exceeded. A limit of
        // 0.4 with a crack of 0.25 leaves 0.15, and 0.3 with 0.2 leaves 0.1, so the second is the
        // one drawn.
        const auto margine = [&](int k) {
            return DatiCombinazione(v, k).LimiteFessure - Valore(r.Risultati.Fessurazione.Wk, k);
        };
        // On equal margins the frequent combination is drawn. A group without combinations has
        // number 0 and gives way to the other.
        const int disegnata = kf > 0 && (kq == 0 || margine(kf) <= margine(kq)) ? kf : kq;
        RigaRisultati(r);
        doc.Riga("\\qc\\intbl ");
        doc.Riga("{");
        r.ImmagineSezione(CellaImmagine, true, disegnata);
        doc.Riga("\\cell\\qr ");
    }
    if (frequenti)
        TabellaFessure(r, v.NCombRare, v.NCombFrequenti, TR("0528Verifica fessurazione in SLE Frequenti"), simboli);
    if (quasiPerm)
        TabellaFessure(r, primoQP, v.NCombQuasiPerm, TR("0529Verifica fessurazione in SLE Quasi Permanenti"), simboli);
    if (!bozza) {
        doc.Riga("\\cell ");
        doc.Riga("} \\intbl\\row\\pard ");
    }
}

}  // namespace

// The page is divided into one share more than there are cells, and the section picture takes two
// of them. With concrete and one type of bar present there are three cells, w = 10000 / 4 = 2500,
// and the widths are 5000, 2500 and 2500.
std::vector<int> LarghezzeMateriali(const RelazioneDQY& r) {
    const int n = 1 + int(r.SezionePresente) + int(r.ArmatureAPresenti) + int(r.ArmatureBPresenti);
    const double w = double(LarghezzaPagina) / (n + 1);
    std::vector<int> larghezze{static_cast<int>(std::lround(2 * w))};
    for (int i = 1; i < n; ++i) larghezze.push_back(static_cast<int>(std::lround(w)));
    return larghezze;
}

// Writes the title and materials first, then the ultimate block, the stress row and finally the
// crack row. The worst combinations are worked out before the stress row is opened, because its
// picture comes ahead of the tables and has to show one of them.
void ScriviRelazioneCompattaDQY(RelazioneDQY& r) {
    suite::DocumentoRTF& doc = r.Doc;
    const DatiVerifica& v = r.Verifica;
    const bool bozza = r.Bozza(), annidata = !bozza;
    const bool simboli = annidata && v.OpzioniGraficiFile.SimboliGrafici;
    // Holds from here on until a later step assigns another value, as the stress and crack tables
    // do for themselves.
    r.CorrezioneDimensioneTabelle = -2;
    r.TitoloCapitolo("1 ", v.TitoloVerifica.empty() ? TR("0517Verifica sezione") : suite::EscapeRtf(v.TitoloVerifica));
    BloccoMateriali(r);

    // Numbers the subchapters of the draft: the serviceability heading is 1.2 after an ultimate
    // block and 1.1 without one.
    int blocco = 1;
    if (r.SLUPresenti) {
        BloccoSLU(r);
        ++blocco;
    }

    // The crack tables only where the check ran, as in the extended report:
    // a check never made must not print as passed.
    const bool fessure = FessurazioneEseguita(v);
    // Frequent combinations alone print nothing here when the crack check did not run.
    if (!(r.RarePresenti || r.QuasiPermPresenti || fessure)) return;
    const double limiteA = v.MaterialeArmatureA.LimiteRare, limiteB = v.MaterialeArmatureB.LimiteRare;
    // The concrete's limit of each cast: a second cast with a limit of its own names it too.
    const auto limiteCls = [&r](const LimitiCalcestruzzo& l) {
        // Limits are stored as positive magnitudes while compression is negative in the results,
        // so the sign is turned to print a bound that can be compared with the table values.
        std::string testo = r.Pressione(-l.Getto1);
        if (l.Getto2 != l.Getto1) testo += " / " + r.Pressione(-l.Getto2);
        return testo;
    };
    const std::string t2 = TR("0526Tensioni massime in SLE Rare") + " (" + r.Simbolo("s", "c") + " " + r.Simbolo("³") +
                           " " + limiteCls(LimitiCalcestruzzoSLE(v, true)) + "; " + r.Simbolo("s", "s") + " " +
                           r.Simbolo("£") + " " + r.Pressione(limiteA) + ")";
    const std::string t3 = TR("0527Tensioni massime in SLE Quasi Perm.") + " (" + r.Simbolo("s", "c") + " " +
                           r.Simbolo("³") + " " + limiteCls(LimitiCalcestruzzoSLE(v, false)) + ")";
    const int primoQP = v.NCombRare + v.NCombFrequenti;
    PeggioreSLE rare, quasiPerm;
    if (r.RarePresenti) rare = PeggioreCombinazioneSLE(r, 0, v.NCombRare, true);
    if (r.QuasiPermPresenti) quasiPerm = PeggioreCombinazioneSLE(r, primoQP, v.NCombQuasiPerm, false);

    if (bozza) {
        r.TitoloSottocapitolo("1." + I(blocco) + " ", TR("0525Stati Limite di Esercizio"), 1);
    } else {
        doc.Riga("{\\b " + TR("0525Stati Limite di Esercizio") + "}" + "\\par ");
        RigaRisultati(r);
        doc.Riga("\\qc\\intbl ");
        doc.Riga("{");
        // Without rare combinations: the worst quasi-permanent one, else the
        // frequent one with the widest crack.
        int disegnata = rare.Combinazione;
        if (!r.RarePresenti) {
            disegnata = quasiPerm.Combinazione;
            // The crack rows are computed just to find the combination to draw; the crack block
            // fills the buffers again before it prints them.
            if (disegnata == 0 && fessure && v.NCombFrequenti > 0)
                disegnata = RigheFessurazione(r, v.NCombRare, v.NCombFrequenti);
        }
        r.ImmagineSezione(CellaImmagine, true, disegnata);
        doc.Riga("\\cell\\qr ");
    }
    auto tensioni = [&](const std::string& titolo, const PeggioreSLE& peggiore, int primo, int conta,
                        const LimitiCalcestruzzo& limitiCls) {
        if (simboli) {
            doc.Riga("  " + titolo);
            // A ratio of exactly 1 still counts as satisfied; 1.02 gives the cross. The ratio
            // belongs to the worst combination of the group, so one symbol speaks for them all.
            r.ImmagineVerifica(peggiore.Rapporto > 1 ? 2 : 1);
            doc.Riga("\\par ");
        }
        // Up to four combinations are listed in full. Beyond that the offset Combinazione - 1 with
        // a count of 1 makes the table visit just the worst one, and no table is written when no
        // combination was found.
        if (conta <= 4)
            TabellaTensioniMassimeCompatta(r, primo, conta, annidata, simboli ? "" : titolo, limitiCls, limiteA, limiteB);
        else if (peggiore.Combinazione > 0)
            TabellaTensioniMassimeCompatta(r, peggiore.Combinazione - 1, 1, annidata, simboli ? "" : titolo, limitiCls,
                                           limiteA, limiteB);
    };
    if (r.RarePresenti) tensioni(t2, rare, 0, v.NCombRare, LimitiCalcestruzzoSLE(v, true));
    if (r.QuasiPermPresenti) tensioni(t3, quasiPerm, primoQP, v.NCombQuasiPerm, LimitiCalcestruzzoSLE(v, false));
    // The row is closed before the crack block starts, because that block opens a row of its own.
    if (!bozza) {
        doc.Riga("\\cell ");
        doc.Riga("} \\intbl\\row\\pard ");
        doc.Riga("\\par ");
    }
    if (fessure) BloccoFessure(r);
}

}  // namespace dorvan

// ---------------------------------------------------------------------------
// The check pictures, drawn here pixel by pixel so that the plain report needs
// no image files.

namespace dorvan {

namespace {

double DistanzaSegmento(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay;
    const double l2 = dx * dx + dy * dy;
    // The projection is clipped to the segment, which gives the strokes round ends; a segment of
    // zero length is treated as a point. From (5, 3) to the segment (0, 0)-(4, 0), t = 20 / 16 is
    // cut to 1 and the distance is that to (4, 0), about 3.16.
    const double t = l2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

}  // namespace

// Draws a green disc with a tick for 1, a red disc with a cross for 2 and a yellow warning
// triangle for 3; other numbers give a default image without pixels. The shapes use fixed
// coordinates around the centre (20, 20), so they do not follow a change of LatoImmagineVerifica.
suite::PixelImage ImmagineVerificaDQY(int k) {
    constexpr int n = LatoImmagineVerifica;
    suite::PixelImage p;
    if (k < 1 || k > 3) return p;
    p.width = p.height = n;
    // Starting from white means the loops can simply leave alone the pixels outside a shape.
    p.pixels.assign(static_cast<std::size_t>(n * n), 0xFFFFFF);
    constexpr std::uint32_t verde = 0x1E9E3C, rosso = 0xD22828, giallo = 0xF0B400, bianco = 0xFFFFFF, nero = 0x202020;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // Distances are measured from pixel centres, half a unit in from the corner, which
            // keeps the shapes symmetrical about 20.
            const double cx = x + 0.5, cy = y + 0.5;
            std::uint32_t& c = p.pixels[static_cast<std::size_t>(y * n + x)];
            if (k == 3) {
                // A warning triangle with an exclamation mark.
                const double alto = 3, basso = 36;
                // Half the width of the triangle at this height, from 0 at the top to 17 at the
                // base: at cy = 19.5 it is 16.5 / 33 x 17 = 8.5.
                const double meta = (cy - alto) / (basso - alto) * 17;
                if (cy >= alto && cy <= basso && std::fabs(cx - 20) <= meta) c = giallo;
                // Tested after the yellow fill so that the bar and the dot of the exclamation mark
                // overwrite it.
                if (DistanzaSegmento(cx, cy, 20, 13, 20, 25) <= 2 || std::hypot(cx - 20, cy - 31) <= 2.2) c = nero;
                continue;
            }
            if (std::hypot(cx - 20, cy - 20) > 18.5) continue;
            c = k == 1 ? verde : rosso;
            // Strokes reach 2.2 to either side of their segments. The two parts of the tick share
            // the point (17, 27), so they join without a gap; the cross is made of two diagonals
            // through the centre.
            const bool segno = k == 1 ? DistanzaSegmento(cx, cy, 11, 21, 17, 27) <= 2.2 ||
                                            DistanzaSegmento(cx, cy, 17, 27, 29, 13) <= 2.2
                                      : DistanzaSegmento(cx, cy, 13, 13, 27, 27) <= 2.2 ||
                                            DistanzaSegmento(cx, cy, 27, 13, 13, 27) <= 2.2;
            if (segno) c = bianco;
        }
    }
    return p;
}

}  // namespace dorvan
