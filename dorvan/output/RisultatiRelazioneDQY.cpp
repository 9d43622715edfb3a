// The result tables of the report: resisting actions, bending, shear, service
// stresses and crack widths. The compact report takes its rows from the same
// buffers, so the cells are filled here and the layouts choose what they show.
#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "dorvan/core/ProgrammaDORVAN.h"
#include "dorvan/engines/DriverDORVAN.h"
#include "dorvan/engines/IngressiMotori.h"
#include "dorvan/engines/RisultatiTensioniSLE.h"
#include "dorvan/output/MisureRelazione.h"
#include "dorvan/output/RelazioneDQY.h"
#include "dorvan/output/TabelleRelazione.h"
#include "foundation/GeneralProcRTF.h"
#include "foundation/Numeri.h"
#include "foundation/NumeriAccorciati.h"

namespace dorvan {

namespace {

std::string I(int n) { return std::to_string(n); }

/// Sets cell (k, i) of the text buffers, when the row exists.
void Metti(RelazioneDQY& r, int k, int i, std::string testo) {
    // CellaBuffer gives a null pointer for a cell that does not exist, and the text is then
    // dropped. Callers can therefore loop over a whole list without comparing it with the buffer
    // size first.
    if (std::string* c = CellaBuffer(r, k, i)) *c = std::move(testo);
}
// Same rule for the numeric buffers: a row that is negative or past the end is ignored. The column
// k is not checked and must be one of the existing ones.
void MettiValore(RelazioneDQY& r, int k, int i, double x) {
    auto& c = r.ValoriRelazione[static_cast<std::size_t>(k)];
    if (i >= 0 && static_cast<std::size_t>(i) < c.size()) c[static_cast<std::size_t>(i)] = x;
}

/// Stirrups and bent bars count only with a number and a spacing.
bool StaffePresenti(const ParametriVerificheTaglio& p) { return p.BracciStaffe > 0 && p.PassoStaffe > 0; }
bool PiegatiPresenti(const ParametriVerificheTaglio& p) { return p.FerriPiegati > 0 && p.PassoPiegati > 0; }

}  // namespace

// --- ultimate bending ---------------------------------------------------------

void TabellaSollecitazioniResistenti(RelazioneDQY& r, bool annidata, int larghezzaTotale) {
    // Builds the table of resisting actions in one of two shapes, according to the ultimate
    // procedure. The cells live in local vectors, not in the shared buffers, so calling this does
    // not disturb rows already loaded there. larghezzaTotale counts for a nested table only; the
    // extended report passes 0 for it.
    const DatiVerifica& v = r.Verifica;
    // Set before the table is written and on both paths, so a correction left by an earlier nested
    // table does not carry over into a plain one.
    r.CorrezioneDimensioneTabelle = annidata ? -1 : 0;
    std::vector<std::string> testi[5];
    std::vector<double> valori[6];
    ColonneTabella t;
    std::string didascalia;
    int righe = 0;
    if (v.ProceduraSLU == 1) {
        const RisultatiLIMD& l = r.Risultati.LIMD;
        righe = 3;
        // The results count their three axes from 1, the vectors from 0, so push_back shifts them
        // by one. The column pointers are taken further down, after the last push_back, because
        // growing a vector may move its elements.
        for (int a = 1; a <= 3; ++a) {
            const auto k = static_cast<std::size_t>(a);
            testi[0].push_back(l.NomiAssi[k]);
            testi[1].push_back(l.DefLimiteMinima[k]);
            testi[2].push_back(l.DefLimiteMassima[k]);
            valori[0].push_back(l.SollMinima[k]);
            valori[1].push_back(l.SollMassima[k]);
        }
        const int df = r.Preferenze.DecimaliForze;
        t.Testo(TR("0512Asse"), 800, testi[0].data())
            .Reale(TR("0513Soll. Minima"), 2160, valori[0].data(), df)
            .Testo(TR("0514Def. Limite"), 2160, testi[1].data())
            .Reale(TR("0515Soll. Massima"), 2160, valori[1].data(), df)
            .Testo(TR("0514Def. Limite"), 2160, testi[2].data());
        if (!annidata) didascalia = TR("0511Sollecitazioni Resistenti");
    } else {
        // The limit search at N = 0 (element 0): sense 1 compresses the upper
        // side, from the top fibre to the lowest bar; sense 2 the lower one,
        // from the highest bar to the bottom fibre.
        const RisultatiDoziZOV& d = r.Risultati.DoziZOV;
        righe = 2;
        // Each row is one sense of bending. The strain and height pairs that follow go from the
        // upper level to the lower one, so edge and bar change places: the first pair takes Bordo1
        // for sense 1 but Armatura2 for sense 2, and the second pair the other way round. Swapping
        // them would put the values of a row under the wrong heading.
        testi[0] = {"(+)", "(-)"};
        valori[0] = {ValoreRisultato(d.AsseNeutro1, 0), ValoreRisultato(d.AsseNeutro2, 0)};
        valori[1] = {ValoreRisultato(d.MLimite1, 0), ValoreRisultato(d.MLimite2, 0)};
        valori[2] = {ValoreRisultato(d.EpsBordo1, 0), ValoreRisultato(d.EpsArmatura2, 0)};
        valori[3] = {ValoreRisultato(d.YBordo1, 0), ValoreRisultato(d.YArmatura2, 0)};
        valori[4] = {ValoreRisultato(d.EpsArmatura1, 0), ValoreRisultato(d.EpsBordo2, 0)};
        valori[5] = {ValoreRisultato(d.YArmatura1, 0), ValoreRisultato(d.YBordo2, 0)};
        const int dl = r.Preferenze.DecimaliLunghezze;
        t.Testo(TR("0516angolo"), 800, testi[0].data())
            .Reale(TR("0452asse neutro"), 1440, valori[0].data(), dl)
            .Reale("M", 2400, valori[1].data(), r.Preferenze.DecimaliForze)
            .Reale("4." + r.Simbolo("e", "sup"), -1440, valori[2].data(), 5)
            .Reale("y", 1080, valori[3].data(), dl)
            .Reale("4." + r.Simbolo("e", "inf"), -1440, valori[4].data(), 5)
            .Reale("y", 1080, valori[5].data(), dl);
        didascalia = " / N=0 / ";
    }
    // The widths are fitted after the last column has been added and before writing, since Scrivi
    // uses them as they stand.
    if (annidata) AdattaLarghezze(larghezzaTotale, t.Larghezze(), t.Colonne());
    t.Scrivi(r, righe, didascalia, 3, annidata);
}

// Fills text column 3 with the limiting material and column 2 with the mark of the outcome, for
// each ultimate combination. It writes column 2 from scratch, so it has to come before
// ColonneFlessione, which adds to it.
void SegniVerificaFlessione(RelazioneDQY& r) {
    const RisultatiDoziZOV& d = r.Risultati.DoziZOV;
    for (int i = 1; i <= r.Verifica.NCombSLU; ++i) {
        // The domain tracing keeps the limiting material's code: 1 is the concrete.
        Metti(r, 3, i, ValoreRisultato(d.CodiceLimite, i) == 1 ? TR("0508sezione") : TR("0200armatura"));
        const double c = ValoreRisultato(d.CoeffSicurezza, i);
        // -2 or less gives "(!)", a value strictly between -1 and 1 gives "*", the rest stays
        // blank. So 0.85 is marked, 1 is not, and -1.5 gets no mark either.
        Metti(r, 2, i, c <= -2 ? "(!)" : (c > -1 && c < 1) ? "*" : "");
    }
}

// Formats the bending rows in text columns 1 and 4 to 6 (coefficient, N, Mx, My) and returns the
// rows with the largest and smallest coefficient, for layouts that show just those. Both stay at
// their initial value when no row has a usable coefficient.
EstremiFlessione ColonneFlessione(RelazioneDQY& r) {
    const DatiVerifica& v = r.Verifica;
    const RisultatiDoziZOV& d = r.Risultati.DoziZOV;
    EstremiFlessione e;
    double massimo = -1e30, minimo = 1e30;
    for (int i = 1; i <= v.NCombSLU; ++i) {
        const double c = ValoreRisultato(d.CoeffSicurezza, i);
        // Written as a negated comparison so that a NaN is caught along with the values of -1 and
        // below. Such rows are emptied, which also removes text left by an earlier use of the
        // buffers, and take no part in the search for the extremes.
        if (!(c > -1)) {
            Metti(r, 1, i, "");
            for (int k = 4; k <= 6; ++k) Metti(r, k, i, "");
            continue;
        }
        // Ultimate combinations are asked for with a negative number, service ones with a positive
        // running number, as the stress and crack tables do.
        const AzioniCombinazione a = DatiCombinazione(v, -i);
        Metti(r, 1, i, RelazioneDQY::Reale(c, 4));
        Metti(r, 4, i, r.Forza(a.N));
        Metti(r, 5, i, r.Forza(a.MxTotale()));
        Metti(r, 6, i, r.Forza(a.MyTotale()));
        AggiornaEstremi(c, i, massimo, e.Massimo, minimo, e.Minimo);
    }
    // A single combination is both maximum and minimum, so labels would say nothing. The label
    // goes in front of the mark: a row marked "*" that is also the maximum ends up with the MAX
    // text followed by "*". A row outside the buffers has no cell and is skipped.
    if (v.NCombSLU > 1 && e.Massimo > 0) {
        if (std::string* m = CellaBuffer(r, 2, e.Massimo)) *m = TR("0509MAX") + *m;
        if (std::string* m = CellaBuffer(r, 2, e.Minimo)) *m = TR("0510MIN") + *m;
    }
    return e;
}

// --- shear ------------------------------------------------------------------

int ColonneTaglio(RelazioneDQY& r) {
    // Compares each ultimate shear with its resistance, writes the mark in text column 7 and
    // returns the row with the highest ratio of shear to resistance, or 0 if no row has a
    // resistance.
    const DatiVerifica& v = r.Verifica;
    const RisultatiVRd& t = r.Risultati.VRd;
    const bool armata = StaffePresenti(v.ParametriVerifiche) || PiegatiPresenti(v.ParametriVerifiche);
    double massimo = -1, minimo = 1e30;
    int kMax = 0, kMin = 0;
    for (int i = 1; i <= v.NCombSLU; ++i) {
        // With shear steel the resistance is the weaker of steel and struts, without it the one of
        // the plain concrete. For example VRsd 250 and VRcd 310 give 250; a shear of -260 counts
        // as 260, so the row is marked and its ratio is 1.04.
        const double resistenza = armata ? std::min(ValoreRisultato(t.VRsd, i), ValoreRisultato(t.VRcd, i))
                                         : ValoreRisultato(t.VRd, i);
        // The sign of a shear force is the user's choice of axis: its size is checked.
        const double taglio = std::fabs(v.CombSLU[i].Vy);
        Metti(r, 7, i, resistenza < taglio ? "*" : "");
        // A zero resistance cannot be divided by, so the row stays out of the extremes. It has
        // already been marked above if it carries any shear.
        if (resistenza == 0) continue;
        AggiornaEstremi(taglio / resistenza, i, massimo, kMax, minimo, kMin);
    }
    // When both indexes name the same row, or both are still 0, neither label is written.
    if (kMax != kMin) {
        if (std::string* m = CellaBuffer(r, 7, kMax)) *m = TR("0509MAX") + *m;
        if (std::string* m = CellaBuffer(r, 7, kMin)) *m = TR("0510MIN") + *m;
    }
    return kMax;
}

namespace {

// Prints the expressions and the legend of their symbols. It reads no results, so it stays the
// same for each section. The texts are raw RTF: the braces and backslashes are control words and
// must not be escaped.
void FormuleTaglio(RelazioneDQY& r) {
    suite::DocumentoRTF& doc = r.Doc;
    const std::string rl = r.Simbolo("r", "l"), gc = r.Simbolo("g", "c"), scp = r.Simbolo("s", "cp");
    const std::string a = r.Simbolo("a"), q = r.Simbolo("q"), ac = r.Simbolo("a", "c");
    // These two hold just the subscript, as the symbol passed is empty; the letter f is written by
    // the formula strings themselves.
    const std::string fyd = r.Simbolo("", "yd"), fcd = r.Simbolo("", "cd");
    const std::string bw = "b{\\sub w}", asw = "A{\\sub SW}";
    // p is a plain character pointer, so a line can end with it only where a std::string comes
    // earlier in the sum. Adding it straight to a literal does not compile, which is why the line
    // for k spells out its own paragraph end.
    const char* p = "\\par ";
    doc.Riga("V{\\sub Rd} = [0.18·k·(100·" + rl + "·f{\\sub ck})" + "{\\super 1/3}" + "/" + gc + "+0.15·min(" + scp +
             "; 0.2·f" + fcd + ")]·" + bw + "·d" + "\\tab\\tab" + "(" + TR("0562Elemento privo di armatura a taglio") +
             ")" + p);
    doc.Riga("V{\\sub Rsd} = 0.9·d·(" + asw + "/s)·f" + fyd + "·(ctg" + a + "+ctg" + q + ")·sin" + a + "\\tab\\tab " +
             "(" + TR("0563Rottura armatura trasversale") + ")" + p);
    doc.Riga("V{\\sub Rcd} = 0.9·d·" + bw + "·" + ac + "·0.5·f" + fcd + "·(ctg" + a + "+ctg" + q + ")/(1+ctg" +
             "{\\super 2}" + q + ")" + "\\tab\\tab" + "(" + TR("0564Rottura bielle compresse") + ")" + p);
    doc.Riga(p);
    doc.Riga(TR("0565Dove:") + p);
    doc.Riga("d: " + TR("0566altezza utile della sezione") + p);
    doc.Riga(bw + ": " + TR("0567larghezza minima della sezione") + p);
    doc.Riga(asw + ": " + TR("0568area armatura trasversale") + p);
    doc.Riga("s: " + TR("0569interasse tra 2 armature trasversali consecutive") + p);
    doc.Riga(a + ": " + TR("0570inclinazione risp. all'orizzontale delle armature trasversali") + p);
    doc.Riga(q + ": " + TR("0571inclinazione bielle compresse in cls") + p);
    doc.Riga(ac + ": " + TR("0572coeff. maggiorativo dovuto alla presenza dello sforzo assiale") + p);
    doc.Riga("A{\\sub sl}: " + TR("0573area acciaio in zona tesa") + p);
    doc.Riga("k = 1+(200/d){\\super 1/2}\\par ");
    doc.Riga(scp + " = N{\\sub Ed}/A{\\sub cls}" + p);
    doc.Riga(rl + " = A{\\sub sl}/(" + bw + "·d)" + p);
    doc.Riga(p);
}

/// The one-row table of the shear data: concrete, stirrups, bent bars.
void DatiTaglio(RelazioneDQY& r) {
    // The table has a single row whose columns depend on the steel present. Cells are first
    // collected as heading, width and value, and turned into table columns once the final number
    // is known.
    const ParametriVerificheTaglio& p = r.Verifica.ParametriVerifiche;
    const RisultatiVRd& t = r.Risultati.VRd;
    const bool staffe = StaffePresenti(p), piegati = PiegatiPresenti(p);
    // Labels in the header, values below them (empty under a group's label).
    std::vector<std::string> intestazioni, valori;
    std::vector<int> larghezze;
    auto cella = [&](std::string intestazione, int larghezza, std::string valore) {
        intestazioni.push_back(std::move(intestazione));
        larghezze.push_back(larghezza);
        valori.push_back(std::move(valore));
    };
    cella(TR("0021Calcestruzzo") + ":", 1920, "");
    cella("1." + r.Simbolo("q"), -1200, RelazioneDQY::Reale(std::fabs(p.InclinazioneBielle), 2));
    cella("2.b{\\sub w}", -1200, r.Lunghezza(t.LarghezzaAnima));
    // Four cells for one kind of shear steel: its label, area, spacing and inclination. Stirrups
    // come first, then bent bars, and a kind without number or spacing adds no cells.
    auto gruppo = [&](const std::string& titolo, double area, double passo, double inclinazione) {
        cella(titolo + ":", 1920, "");
        cella("3.A{\\sub SW}", -1200, r.Lunghezza(area, 1));
        cella(TR("0575passo"), 1200, r.Lunghezza(passo));
        cella("1." + r.Simbolo("a"), -1200, RelazioneDQY::Reale(inclinazione, 3));
    };
    if (staffe) gruppo(TR("0574Staffe"), t.AreaStaffe, p.PassoStaffe, p.InclinazioneStaffe);
    if (piegati) gruppo(TR("0576Piegati"), t.AreaPiegati, p.PassoPiegati, p.InclinazionePiegati);
    ColonneTabella tab;
    // The pointers to the values are taken here and not in cella, because a later push_back could
    // move the strings and leave the earlier pointers dangling.
    for (std::size_t j = 0; j < valori.size(); ++j) {
        // The concrete cells take 1920 + 2 * 1200 = 4320 and each group 1920 + 3 * 1200 = 5520.
        // One group gives 9840; two would give 15360, reduced to 11520 by the factor. Rounding
        // keeps the sign, so -1200 becomes -900 and still differs from a positive width.
        const int l = staffe && piegati ? static_cast<int>(std::lround(larghezze[j] * 0.75)) : larghezze[j];
        tab.Testo(intestazioni[j], l, &valori[j]);
    }
    tab.Scrivi(r, 1);
}

}  // namespace

// Writes the shear section in order: engine messages, formulas if chosen, input data, then one
// table with the parameters and one with the resistances. Both result tables read the shared
// numeric buffers, so nothing may reload those between the loop that fills them and the last
// Scrivi.
void SezioneTaglio(RelazioneDQY& r, const std::string& numero) {
    suite::DocumentoRTF& doc = r.Doc;
    const DatiVerifica& v = r.Verifica;
    const RisultatiVRd& t = r.Risultati.VRd;
    r.TitoloSottocapitolo(numero, TR("0560Verifica a rottura per taglio"), 2);
    if (!t.MessaggiTaglio.empty()) {
        doc.Riga(TR("0561Messaggi errore procedura") + " Vrd:" + "\\par ");
        std::size_t i = 0;
        // Splits the message at each CR or LF. With "A\r\nB" the pieces are "A", an empty one
        // between the two characters, which is skipped, and "B". The loop ends because i always
        // moves past the separator found, or past the end of the text; i equal to the size is
        // still a valid start for substr.
        while (i <= t.MessaggiTaglio.size()) {
            std::size_t fine = t.MessaggiTaglio.find_first_of("\r\n", i);
            if (fine == std::string::npos) fine = t.MessaggiTaglio.size();
            const std::string riga = t.MessaggiTaglio.substr(i, fine - i);
            if (!riga.empty()) doc.Riga("{\\b\\cf6  * " + suite::EscapeRtf(riga) + "}" + "\\par ");
            i = fine + 1;
        }
        doc.Riga("\\par ");
    }
    if (v.OpzioniVista.ScelteRelazione[1]) FormuleTaglio(r);
    DatiTaglio(r);
    const int n = v.NCombSLU;
    // Without ultimate combinations the engine's single result is pure
    // bending with the lower fibres in tension (element 0).
    const int primo = n == 0 ? 0 : 1, righe = n == 0 ? 1 : n;
    if (n == 0)
        doc.Riga(TR("0577Calcolo eseguito in presenza di flessione semplice ") + TR("0578che tende le fibre inferiori.") +
                 "\\par \\par ");
    // Called for the marks in text column 7; the returned row is not needed here. Without
    // combinations it writes nothing, and the column is then given no width below.
    ColonneTaglio(r);
    // Real columns 0..5: d, k, Asl, rho_l, sigma_cp, alpha_c; 6..9: VRd, VRsd, VRcd, V.
    auto& b = r.ValoriRelazione;
    // One element more than the rows, so that names are indexed from 1 like the buffers; the table
    // is given the address of element 1.
    std::vector<std::string> nomi(static_cast<std::size_t>(righe) + 1);
    // i is the index in the engine results and riga the row on paper. They agree when there are
    // combinations; without them result 0 is printed as row 1.
    for (int i = primo; i < primo + righe; ++i) {
        const int riga = i - primo + 1;
        // The position in this list is the number of the real column, so the order must match the
        // pointers b[0] to b[9] used by the two tables. The shear is shown with its own sign,
        // although the check compares its size, and is 0 for element 0, which has no combination
        // behind it.
        const double valori[] = {ValoreRisultato(t.AltezzaUtile, i),
                                 ValoreRisultato(t.CoeffDimensionale, i),
                                 ValoreRisultato(t.AreaArmaturaTesa, i),
                                 ValoreRisultato(t.RapportoArmaturaTesa, i),
                                 ValoreRisultato(t.TensioneMediaCompressione, i),
                                 ValoreRisultato(t.CoeffSforzoAssiale, i),
                                 ValoreRisultato(t.VRd, i),
                                 ValoreRisultato(t.VRsd, i),
                                 ValoreRisultato(t.VRcd, i),
                                 i > 0 ? v.CombSLU[i].Vy : 0.0};
        for (int j = 0; j < 10; ++j) MettiValore(r, j, riga, valori[j]);
        if (i > 0) nomi[static_cast<std::size_t>(riga)] = suite::EscapeRtf(v.CombSLU[i].Nome);
    }
    const int dl = r.Preferenze.DecimaliLunghezze, df = r.Preferenze.DecimaliForze;
    // Without combinations there is nothing to number or name, so the number, description and mark
    // columns are given width 0.
    const int numeri = n == 0 ? 0 : 800;
    ColonneTabella parametri("Comb", numeri);
    parametri.Reale("d", -1200, &b[0][1], dl)
        .Reale("K", -1200, &b[1][1], 3)
        .Reale("3.A{\\sub sl}", -1200, &b[2][1], dl + 1)
        .Reale("2." + r.Simbolo("r", "l"), -1200, &b[3][1], 3)
        .Reale("3." + r.Simbolo("s", "cp"), -1200, &b[4][1], r.Preferenze.DecimaliPressioni)
        .Reale("2." + r.Simbolo("a", "c"), -1200, &b[5][1], 3);
    parametri.Scrivi(r, righe);
    doc.Riga("\\par ");
    ColonneTabella verifica(TR("0547Comb"), numeri);
    verifica.Testo(TR("0507Descrizione"), n == 0 ? 0 : 3600, nomi.data() + 1)
        .Reale("3.V{\\sub Rd}", -1200, &b[6][1], df)
        .Reale("4.V{\\sub Rsd}", -1200, &b[7][1], df)
        .Reale("4.V{\\sub Rcd}", -1200, &b[8][1], df)
        .Reale("2.V{\\sub D}", -1200, &b[9][1], df)
        .Testo("", n == 0 ? 0 : 800, &r.ColonneRelazione[7][1]);  // room for "MAX*" on one line
    verifica.Scrivi(r, righe);
}

// --- service stresses -----------------------------------------------------------

LimitiCalcestruzzo LimitiCalcestruzzoSLE(const DatiVerifica& v, bool rare) {
    // A second cast that is off has no material of its own.
    const MaterialeSezione& m2 = v.AbilitaSezione2 ? v.MaterialeSez2 : v.MaterialeSez1;
    // The first limit belongs to cast 1 and the second to cast 2. The flag selects between the
    // rare and the quasi permanent limits; there is no pair for frequent combinations, which are
    // not part of the stress check.
    return rare ? LimitiCalcestruzzo{v.MaterialeSez1.LimiteRare, m2.LimiteRare}
                : LimitiCalcestruzzo{v.MaterialeSez1.LimiteQuasiPerm, m2.LimiteQuasiPerm};
}

// Reduces the two casts to one maximum and one minimum for service combination k. Each value
// travels with the limit of the cast it comes from, since the larger stress may well belong to the
// stronger concrete.
EstremiCalcestruzzo EstremiCalcestruzzoSLE(const RelazioneDQY& r, int k, const LimitiCalcestruzzo& limiti) {
    const DatiVerifica& v = r.Verifica;
    const RisultatiTensioniSLE& t = r.Risultati.TensioniSLE;
    const bool getto2 = v.AbilitaSezione2 && v.NVerticiSez2 > 0;
    const auto estremo = [&](const std::vector<double>& s1, const std::vector<int>& i1, const std::vector<double>& s2,
                             const std::vector<int>& i2, bool massimo) {
        const EstremoCalcestruzzo primo{ValoreRisultato(s1, k), limiti.Getto1};
        if (!getto2) return primo;
        const EstremoCalcestruzzo secondo{ValoreRisultato(s2, k), limiti.Getto2};
        // A zero stress together with vertex 0 means that the cast has no value, while a zero at a
        // real vertex is a genuine result. Without this test a maximum of -2.1 in cast 1 would
        // lose to the empty 0 of cast 2. If both are empty, the first is returned.
        if (secondo.Tensione == 0 && ValoreRisultato(i2, k) == 0) return primo;
        if (primo.Tensione == 0 && ValoreRisultato(i1, k) == 0) return secondo;
        // The comparison is strict, so on equal stresses the result, and with it the limit, is
        // that of cast 1.
        const bool meglio = massimo ? secondo.Tensione > primo.Tensione : secondo.Tensione < primo.Tensione;
        return meglio ? secondo : primo;
    };
    return {estremo(t.TensMaxCls1, t.VertMaxCls1, t.TensMaxCls2, t.VertMaxCls2, true),
            estremo(t.TensMinCls1, t.VertMinCls1, t.TensMinCls2, t.VertMinCls2, false)};
}

// One row per service combination from primo + 1 to primo + conta, with the extreme stresses of
// concrete and of both bar materials. The layout is the same whether nested or not; nesting
// changes the font correction and the total width.
void TabellaTensioniMassime(RelazioneDQY& r, int primo, int conta, bool annidata, const std::string& didascalia,
                            const LimitiCalcestruzzo& limitiCls, double limiteA, double limiteB) {
    const DatiVerifica& v = r.Verifica;
    const RisultatiTensioniSLE& t = r.Risultati.TensioniSLE;
    r.CorrezioneDimensioneTabelle = annidata ? -1 : 0;
    const bool barreA = v.NArmatureA > 0, barreB = v.AbilitaArmatureB && v.NArmatureB > 0;
    // The order of this array is tied to the loop below: entry j - 2 belongs to table column j, so
    // 0 and 1 are the ordinary bars and 2 and 3 the second kind.
    const std::vector<double>* barre[] = {&t.TensMaxArmA, &t.TensMinArmA, &t.TensMaxArmB, &t.TensMinArmB};
    // Text columns 0..11: value and mark pairs; the names apart.
    std::vector<std::string> nomi(static_cast<std::size_t>(std::max(conta, 0)) + 1);
    for (int i = 1; i <= conta; ++i) {
        const int k = primo + i;
        nomi[static_cast<std::size_t>(i)] = suite::EscapeRtf(DatiCombinazione(v, k).Descrizione);
        // The concrete columns: the extremes of both casts, each against the
        // limit of its own cast.
        const EstremiCalcestruzzo cls = EstremiCalcestruzzoSLE(r, k, limitiCls);
        // Maximum and minimum take text columns 0 to 3: the stress in the even one, its mark in
        // the odd one after it. Oltre judges each against the limit carried along with it.
        for (const auto& [j, e] : {std::pair{0, cls.Massimo}, std::pair{1, cls.Minimo}}) {
            Metti(r, 2 * j, i, r.Pressione(e.Tensione));
            Metti(r, 2 * j + 1, i, e.Oltre() ? "*" : "");
        }
        // Steel goes on in columns 4 to 11 by the same pairing: j = 3, the minimum of the ordinary
        // bars, fills 6 and 7. Columns 2 and 3 of the table are held against limiteA, 4 and 5
        // against limiteB.
        for (int j = 2; j < 6; ++j) {
            const double x = ValoreRisultato(*barre[j - 2], k);
            Metti(r, 2 * j, i, r.Pressione(x));
            Metti(r, 2 * j + 1, i, x > (j < 4 ? limiteA : limiteB) ? "*" : "");
        }
    }
    const char* pedici[] = {" c,max", " c,min", " s,max", " s,min", " 2,max", " 2,min"};
    auto& c = r.ColonneRelazione;
    ColonneTabella tab(TR("0506comb"), 800);
    tab.Testo(TR("0507Descrizione"), 3480, nomi.data() + 1);
    for (std::size_t j = 0; j < 6; ++j) {
        // Concrete is shown in any case. A bar material that is not there keeps its columns at
        // width 0 instead of dropping them, so the link between j and the buffer columns stays the
        // same for each section.
        const bool visibile = j < 2 || (j < 4 ? barreA : barreB);
        tab.Testo("6." + r.Simbolo("s", pedici[j]), visibile ? -1200 : 0, &c[2 * j][1])
            .Testo("", visibile ? 240 : 0, &c[2 * j + 1][1]);
    }
    if (annidata) AdattaLarghezze(6500, tab.Larghezze(), tab.Colonne());
    tab.Scrivi(r, conta, didascalia, 3, annidata);
    // Put back to 0 so that the tables written after a nested one are not affected.
    r.CorrezioneDimensioneTabelle = 0;
}

namespace {

/// The stresses of service combination k: the neutral axis, the vertices of
/// both casts and the bars.
void TensioniCombinazione(RelazioneDQY& r, int k, const LimitiCalcestruzzo& limitiCls, double limiteA,
                          double limiteB) {
    // The tables are laid out one after the other on the same text buffers: each block fills its
    // cells, builds its table and writes it before the next block overwrites them.
    suite::DocumentoRTF& doc = r.Doc;
    const DatiVerifica& v = r.Verifica;
    const RisultatiTensioniSLE& t = r.Risultati.TensioniSLE;
    const AzioniCombinazione a = DatiCombinazione(v, k);
    const int dl = r.Preferenze.DecimaliLunghezze;
    auto L7 = [dl](double x) { return suite::FormatoFissoLeggibile(x, 7, dl); };
    // The number of points tells the cases apart. With points there is a neutral axis to describe;
    // with none and a nonzero N the section is wholly compressed or in tension, by the sign of N;
    // with none and N = 0 no line is printed.
    const int nAsse = ValoreRisultato(t.NPuntiAsse, k);
    if (nAsse > 0) {
        // The axis is stored indirectly: PuntiAsse gives for point j an index q, and the
        // coordinates are read at q in the polygon of the same combination. The outer vector is
        // checked by hand before it is indexed, and q falls back to 0 if k is outside it.
        auto punto = [&](int j, double& x, double& y) {
            const int q = k >= 0 && static_cast<std::size_t>(k) < t.PuntiAsse.size()
                              ? ValoreRisultato(t.PuntiAsse[static_cast<std::size_t>(k)], j)
                              : 0;
            x = ValoreRisultato(t.PoligonoX, k, q);
            y = ValoreRisultato(t.PoligonoY, k, q);
        };
        double x1, y1, x2, y2;
        punto(1, x1, y1);
        // The line is described by its first and last point; points in between, if there are more
        // than two, are not printed.
        punto(nAsse, x2, y2);
        doc.Riga(TR("0452asse neutro") + ":  " + TR("0453da") + " x=" + L7(x1) + "  y=" + L7(y1));
        doc.Riga(std::string(15, ' ') + TR("0454a") + " x=" + L7(x2) + "  y=" + L7(y2) + "\\par ");
        // The two-cast procedure stores no section properties about the axis:
        // its zeros would read as a section of no stiffness.
        if (a.N == 0 && !v.MaterialeSez1.ReagenteTrazione && v.ProceduraSLE != 2) {
            doc.Riga(TR("0500parametri riferiti all'asse neutro:") + "\\par ");
            doc.Riga("     J{\\sub n-n} = " + L7(ValoreRisultato(t.JAsseNeutro, k)) + "\\par ");
            doc.Riga("     S{\\sub n-n} = " + L7(ValoreRisultato(t.SAsseNeutro, k)) + "\\par ");
            doc.Riga("     b{\\sub n-n} = " + L7(ValoreRisultato(t.BAsseNeutro, k)) + "\\par ");
        }
    } else if (a.N != 0) {
        // Compression is negative here, as in the concrete check further down.
        doc.Riga(TR("0447Sezione tutta ") + (a.N < 0 ? TR("0448compressa") : TR("0449tesa")) + "\\par ");
    }
    doc.Riga("\\par ");
    const bool barreA = v.NArmatureA > 0;
    {
        // This table has no data rows and serves as a heading above the next one. Its widths
        // follow that layout: 3120 + 1440 = 4560, the same as vertex, stress, mark and blank below
        // it, 1440 + 1680 + 240 + 1200. Changing one side would shift the titles off their
        // columns.
        ColonneTabella titoli;
        const std::string vuota;
        titoli.Testo(TR("0501Tensioni nei vertici"), 3120, &vuota).Testo("", 1440, &vuota);
        if (barreA) titoli.Testo(TR("0502Tensioni nelle armature"), 3120, &vuota);
        titoli.Scrivi(r, 0);
    }
    // Columns 0..2 vertex, stress, mark; 3 blank; 4..6 bar, stress, mark.
    auto vertici = [&](const std::vector<std::vector<double>>& tensioni, int n, int righe, double limiteCls) {
        // Rows beyond the n vertices are blanked on purpose: they still hold text from an earlier
        // table, and the bars beside them may need more rows. The limit is positive while
        // compression is negative, so with a limit of 10 a stress of -11 is marked and -9 is not.
        for (int i = 1; i <= righe; ++i) {
            const bool c = i <= n;
            const double s = ValoreRisultato(tensioni, k, i);
            Metti(r, 0, i, c ? I(i) : "");
            Metti(r, 1, i, c ? r.Pressione(s) : "");
            Metti(r, 2, i, c && s < -limiteCls ? "*" : "");
            Metti(r, 3, i, "");
        }
    };
    auto barre = [&](const std::vector<std::vector<double>>& tensioni, int n, int righe, double limite, int da) {
        // The bars follow the same scheme from column da on, but are compared with the limit on
        // the positive side: the mark means a tension above it.
        for (int i = 1; i <= righe; ++i) {
            const bool c = i <= n;
            const double s = ValoreRisultato(tensioni, k, i);
            Metti(r, da, i, c ? I(i) : "");
            Metti(r, da + 1, i, c ? r.Pressione(s) : "");
            Metti(r, da + 2, i, c && s > limite ? "*" : "");
        }
    };
    auto& c = r.ColonneRelazione;
    auto colonneVertici = [&](ColonneTabella& tab) {
        tab.Testo(TR("0466vertice"), 1440, &c[0][1]).Testo(TR("0503tensione"), 1680, &c[1][1]).Testo("", 240, &c[2][1]);
    };
    auto colonneBarre = [&](ColonneTabella& tab, int da) {
        tab.Testo(TR("0200armatura"), 1440, &c[static_cast<std::size_t>(da)][1])
            .Testo(TR("0503tensione"), 1680, &c[static_cast<std::size_t>(da + 1)][1])
            .Testo("", 240, &c[static_cast<std::size_t>(da + 2)][1]);
    };
    // Vertices and bars share the rows, so the longer list decides. With 4 vertices and 6 bars
    // there are 6 rows, and the vertex cells of the last two are blank.
    const int righe = std::max(v.NVerticiSez1, barreA ? v.NArmatureA : 0);
    vertici(t.TensioniVertici1, v.NVerticiSez1, righe, limitiCls.Getto1);
    if (barreA) barre(t.TensioniArmA, v.NArmatureA, righe, limiteA, 4);
    {
        ColonneTabella tab;
        colonneVertici(tab);
        tab.Testo("", 1200, &c[3][1]);
        if (barreA) colonneBarre(tab, 4);
        tab.Scrivi(r, righe);
    }
    if (v.NVerticiSez2 > 0) {
        doc.Riga(TR("0504Tensioni nei vertici sezione 2") + "\\par ");
        // Each cast's vertices against the limit of its own concrete.
        vertici(t.TensioniVertici2, v.NVerticiSez2, v.NVerticiSez2, limitiCls.Getto2);
        ColonneTabella tab;
        colonneVertici(tab);
        tab.Scrivi(r, v.NVerticiSez2);
    }
    if (v.AbilitaArmatureB && v.NArmatureB > 0) {
        doc.Riga(TR("0505Tensioni nelle armature tipo 3") + "\\par ");
        // Written to columns 4 to 6 again, where colonneBarre is told to look; the table has no
        // vertex part, so the columns before them are simply not used.
        barre(t.TensioniArmB, v.NArmatureB, v.NArmatureB, limiteB, 4);
        ColonneTabella tab;
        colonneBarre(tab, 4);
        tab.Scrivi(r, v.NArmatureB);
    }
}

}  // namespace

// Returns whether the section was written, so that the caller knows if number k is taken. The
// condition is the same one the caller uses for its heading.
bool SezioneTensioni(RelazioneDQY& r, const std::string& numero, int k) {
    const DatiVerifica& v = r.Verifica;
    if (!(v.AbilitaTensioniSLE && v.NCombRare + v.NCombQuasiPerm > 0)) return false;
    const std::string base = numero + "." + I(k);
    r.TitoloSottocapitolo(base + " ", TR("0579Limitazione delle tensioni in esercizio"), 2);
    const auto& scelte = v.OpzioniVista.ScelteRelazione;
    // The steel limits are the same for both groups of combinations; what changes from one group
    // to the other is the concrete pair passed to gruppo.
    const double limiteA = v.MaterialeArmatureA.LimiteRare, limiteB = v.MaterialeArmatureB.LimiteRare;
    int j = 1;
    // Writes one group of combinations as base.j. Inside it l numbers the single combinations and
    // then the summary, so with 3 combinations the summary is the fourth item, or the first if the
    // details are not chosen.
    auto gruppo = [&](const std::string& titolo, const char* senzaNome, int primo, int conta,
                      const LimitiCalcestruzzo& limitiCls) {
        const std::string gruppo = base + "." + I(j++);
        r.TitoloSottocapitolo(gruppo + " ", titolo, 3);
        int l = 1;
        if (scelte[4]) {
            for (int i = 1; i <= conta; ++i) {
                // The results of the service combinations form one sequence: rare, frequent, quasi
                // permanent. primo is the count of those before the group: with 3 rare and 2
                // frequent, the first quasi permanent one is 5 + 1 = 6, and that number also
                // completes the default name of a combination without a description.
                const int c = primo + i;
                std::string nome = suite::EscapeRtf(DatiCombinazione(v, c).Descrizione);
                if (nome.empty()) nome = TR(senzaNome) + I(c);
                r.TitoloSottocapitolo(gruppo + "." + I(l++) + " ", nome, 4);
                TensioniCombinazione(r, c, limitiCls, limiteA, limiteB);
            }
        }
        if (scelte[5]) {
            r.TitoloSottocapitolo(gruppo + "." + I(l++) + " ", TR("0581Tensioni massime nei materiali"), 4);
            TabellaTensioniMassime(r, primo, conta, false, "", limitiCls, limiteA, limiteB);
        }
    };
    if (v.NCombRare > 0)
        gruppo(TR("0549Combinazioni caratteristiche (rare)"), "0580Combinazione rara n. ", 0, v.NCombRare,
               LimitiCalcestruzzoSLE(v, true));
    if (v.NCombQuasiPerm > 0)
        gruppo(TR("0553Combinazioni quasi permanenti"), "0582Combinazione quasi permanente n. ",
               v.NCombRare + v.NCombFrequenti, v.NCombQuasiPerm, LimitiCalcestruzzoSLE(v, false));
    return true;
}

// --- cracks -------------------------------------------------------------------

int RigheFessurazione(RelazioneDQY& r, int offset, int count) {
    // Fills text columns 1 to 11 with the crack values of combinations offset + 1 to offset +
    // count, and returns the combination with the widest crack. That is a running number among the
    // service combinations, not a row of the table, and it is 0 when no width is above zero.
    const DatiVerifica& v = r.Verifica;
    const RisultatiFessurazione& f = r.Risultati.Fessurazione;
    const int dl = r.Preferenze.DecimaliLunghezze;
    double massimo = 0;
    int kMax = 0;
    for (int i = 1; i <= count; ++i) {
        const int k = offset + i;
        const AzioniCombinazione a = DatiCombinazione(v, k);
        const double wk = ValoreRisultato(f.Wk, k);
        // A bar with no cover gets no width, nor the values that lead to it:
        // a 0 would read as a check passed. Its cover stays, as the cause.
        const bool senzaAmpiezza = ValoreRisultato(f.BarraSenzaCopriferro, k) != 0;
        // No effective bar: no row of zeros, the message under the table.
        const bool senzaArmatura = SenzaArmaturaEfficace(r, k);
        // The position in this list is the text column less one, and must agree with the headings
        // in TabellaFessure. The strain is multiplied by 1000 to suit its heading. In the last
        // cell a width equal to the limit still counts as within it: with a limit of 0.3, 0.3
        // gives "(<" and 0.31 gives "*(>".
        const std::string celle[] = {
            r.Lunghezza(ValoreRisultato(f.AreaArmatureEfficaci, k)),
            r.Lunghezza(ValoreRisultato(f.AreaEfficace, k)),
            RelazioneDQY::Reale(ValoreRisultato(f.RoEff, k), 4),
            r.Pressione(ValoreRisultato(f.TensioneArmatura, k)),
            suite::FormatoFissoLeggibile(ValoreRisultato(f.Copriferro, k), 7, dl),
            suite::FormatoFissoLeggibile(ValoreRisultato(f.DiametroEquivalente, k), 7, 1),
            suite::FormatoFissoLeggibile(ValoreRisultato(f.DeformazioneMedia, k) * 1000, 7, 3),
            RelazioneDQY::Reale(ValoreRisultato(f.CoeffK2, k), 2),
            suite::FormatoFissoLeggibile(ValoreRisultato(f.SrMax, k), 7, dl),
            suite::FormatoFissoLeggibile(wk, 7, 4),
            std::string(wk > a.LimiteFessure ? "*(>" : "(<") + RelazioneDQY::Breve(a.LimiteFessure) + ")"};
        constexpr int colonnaCopriferro = 4, colonnaEsito = 10;
        // The two replacements are applied in this order, so a combination without effective bars
        // loses its cover as well, even if the first rule had kept it. In both cases the outcome
        // is left empty rather than dashed, so that no verdict is shown.
        for (int j = 0; j < 11; ++j) {
            std::string cella = celle[j];
            if (senzaAmpiezza && j != colonnaCopriferro) cella = j == colonnaEsito ? "" : "-";
            if (senzaArmatura) cella = j == colonnaEsito ? "" : "-";
            Metti(r, j + 1, i, cella);
        }
        // The actions go to the numeric buffers unformatted, apart from the text cells; the crack
        // table of this layout does not print them.
        MettiValore(r, 1, i, a.N);
        MettiValore(r, 2, i, a.MxTotale());
        MettiValore(r, 3, i, a.MyTotale());
        // Strictly greater, so the first of several equal widths is kept.
        if (wk > massimo) {
            massimo = wk;
            kMax = k;
        }
    }
    return kMax;
}

bool SenzaArmaturaEfficace(const RelazioneDQY& r, int k) {
    const auto& messaggi = r.Risultati.Fessurazione.MessaggioFessurazione;
    // A combination without a stored message counts as having effective bars. The test looks for
    // the translated sentence inside the message, so it depends on the engine side storing the
    // same TR text; rewording it in one place alone would stop the rows from being recognised.
    if (k < 0 || static_cast<std::size_t>(k) >= messaggi.size()) return false;
    return messaggi[static_cast<std::size_t>(k)].find(TR("0597Nessuna armatura efficace.")) != std::string::npos;
}

// righe holds row numbers inside the group. The offset turns them into combinations for the test,
// while the note prints the row itself, so that it matches the number in the first column. Rows
// may be a selection, which lets a shorter layout ask for just the ones it shows.
void NoteFessure(RelazioneDQY& r, int offset, const std::vector<int>& righe) {
    for (int i : righe)
        if (SenzaArmaturaEfficace(r, offset + i))
            r.Doc.Riga(TR("0506comb") + " " + I(i) + ": " + TR("0597Nessuna armatura efficace.") +
                       "\\par ");
}

namespace {

// Fixed text with the crack width expression and its two parts, the spacing and the strain
// difference. As with the shear formulas, the strings are RTF and go out without escaping.
void FormuleFessure(RelazioneDQY& r) {
    suite::DocumentoRTF& doc = r.Doc;
    const std::string esm = r.Simbolo("e", "sm"), ecm = r.Simbolo("e", "cm"), reff = r.Simbolo("r", "eff");
    const std::string ss = r.Simbolo("s", "s");
    doc.Riga(TR("0584Viene condotto il calcolo dell'ampiezza delle ") +
             TR("0585fessure per ogni combinazione di carico che lo ") +
             TR("0586richiede. A questo scopo si adotta l'espressione:") + "\\par ");
    doc.Riga("\\tab W{\\sub k} = s{\\sub r,max}(" + esm + "-" + ecm + ")" + "\\par ");
    doc.Riga(TR("0587dove:") + "\\par ");
    doc.Riga("\\tab s{\\sub r,max} = 3.4·c + K{\\sub 1}·K{\\sub 2}·0.425·" + r.Simbolo("Æ", "eq") + "/" + reff + "\\par ");
    doc.Riga("\\tab " + r.Simbolo("e", "d") + " = " + esm + "-" + ecm + " = " + "[" + ss +
             " - K{\\sub t}·f{\\sub ct,eff}/" + reff + "·(1+E{\\sub s}/E{\\sub c}·" + reff + ")] / E{\\sub s}      " +
             r.Simbolo("³") + " 0.6·" + ss + "/E{\\sub s}" + "\\par ");
    doc.Riga("\\par ");
}

/// The crack table of the combinations offset + 1 .. offset + count, with
/// the note of each one that has no effective bar under it.
void TabellaFessure(RelazioneDQY& r, int offset, int count) {
    // The cells must be filled before the table is written and also before the notes, which speak
    // of the dashes shown in those rows. The returned maximum is not used in this layout.
    RigheFessurazione(r, offset, count);
    auto& c = r.ColonneRelazione;
    const std::string intestazioni[] = {"5.A{\\sub s,eff}", "6.A{\\sub cls,eff}", "4." + r.Simbolo("r", "eff"),
                                        "2." + r.Simbolo("s", "s"), "c", "3." + r.Simbolo("Æ", "eq"),
                                        "5." + r.Simbolo("e", "d") + "·10{\\super 3}", "2.K{\\sub 2}",
                                        "5.s{\\sub r,max}", "2.W{\\sub k}", ""};
    const int larghezze[] = {-840, -1080, -840, -960, 720, -720, -960, -720, -840, -840, 1080};
    ColonneTabella tab(TR("0506comb"), 640);
    // Shifted by one because RigheFessurazione leaves text column 0 free and starts from 1.
    for (std::size_t j = 0; j < 11; ++j) tab.Testo(intestazioni[j], larghezze[j], &c[j + 1][1]);
    tab.Scrivi(r, count);
    // The list is 1, 2, ..., count, as this table shows each combination of the group.
    std::vector<int> righe(static_cast<std::size_t>(count));
    std::iota(righe.begin(), righe.end(), 1);
    NoteFessure(r, offset, righe);
}

}  // namespace

// Tells whether there are crack results worth printing: the check must be enabled, run by service
// procedure 1, and have a positive width limit. The limit is looked for among the frequent
// combinations, stopping at the first positive one, and failing that in the first quasi permanent
// one.
bool FessurazioneEseguita(const DatiVerifica& v) {
    if (!(v.AbilitaFessurazione && v.ProceduraSLE == 1)) return false;
    const int primoF = v.NCombRare, primoQ = v.NCombRare + v.NCombFrequenti;
    double limite = 0;
    // With 2 rare and 3 frequent combinations this looks at numbers 3 to 5, and the quasi
    // permanent ones begin at 6.
    for (int i = primoF + 1; i <= primoQ && limite <= 0; ++i) limite = DatiCombinazione(v, i).LimiteFessure;
    if (limite <= 0 && v.NCombQuasiPerm > 0) limite = DatiCombinazione(v, primoQ + 1).LimiteFessure;
    return limite > 0;
}

// Returns false before writing anything if the check was not carried out, so no heading is left
// without a table. Otherwise it writes the formulas if choice 1 is set, then the frequent and the
// quasi permanent group; j numbers the groups present, so the quasi permanent one is the first
// when there are no frequent combinations.
bool SezioneFessure(RelazioneDQY& r, const std::string& numero, int k) {
    const DatiVerifica& v = r.Verifica;
    const int primoF = v.NCombRare, primoQ = v.NCombRare + v.NCombFrequenti;
    if (!FessurazioneEseguita(v)) return false;
    const std::string base = numero + "." + I(k);
    r.TitoloSottocapitolo(base + " ", TR("0583Verifiche a fessurazione"), 2);
    if (v.OpzioniVista.ScelteRelazione[1]) FormuleFessure(r);
    int j = 1;
    if (v.NCombFrequenti > 0) {
        r.TitoloSottocapitolo(base + "." + I(j++) + " ", TR("0552Combinazioni frequenti"), 3);
        TabellaFessure(r, primoF, v.NCombFrequenti);
    }
    if (v.NCombQuasiPerm > 0) {
        r.TitoloSottocapitolo(base + "." + I(j++) + " ", TR("0553Combinazioni quasi permanenti"), 3);
        TabellaFessure(r, primoQ, v.NCombQuasiPerm);
    }
    return true;
}

}  // namespace dorvan
