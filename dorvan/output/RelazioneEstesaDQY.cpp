// The chapters of the extended report: general data, section data with the
// materials, actions, checks. A chapter is written only under its report
// choice and when it has data, and a chapter left out takes no number. The
// result tables the compact report shares are in RisultatiRelazioneDQY.cpp.
#include <cmath>
#include <string>
#include <vector>

#include "dorvan/core/MaterialiDORVAN.h"
#include "dorvan/core/ProgrammaDORVAN.h"
#include "dorvan/engines/DriverDORVAN.h"
#include "dorvan/output/RelazioneDQY.h"
#include "dorvan/output/TabelleRelazione.h"
#include "foundation/GeneralProc.h"
#include "foundation/GeneralProcRTF.h"
#include "foundation/Initiera.h"

namespace dorvan {

namespace {

std::string I(int n) { return std::to_string(n); }

/// "1.2.3 ": the numbers of a heading joined by "." and closed by a blank.
std::string Numero(std::initializer_list<int> n) {
    std::string s;
    for (int x : n) s += (s.empty() ? "" : ".") + I(x);
    return s + " ";
}

// --- general data -----------------------------------------------------------

void DatiGenerali(RelazioneDQY& r) {
    // The heading number is the literal "1 " rather than a counter, because the caller comes here
    // while its chapter counter is still 1. Titles, paths and unit names pass through EscapeRtf
    // before they join the stream, since a brace or backslash in them would otherwise be read as
    // RTF markup.
    suite::DocumentoRTF& doc = r.Doc;
    const DatiVerifica& v = r.Verifica;
    const suite::ImpostazioniSuite& s = suite::Impostazioni();
    // The brace opened here is closed after the subtitle below, so the title style ends with that
    // group. An early return between the two would leave the document with an open group.
    doc.Riga("{" + doc.StileTitoloRTF(0));
    if (!v.TitoloVerifica.empty()) doc.Riga(suite::EscapeRtf(v.TitoloVerifica) + "\\par ");
    if (!v.DescrizioneVerifica.empty()) doc.Riga(suite::EscapeRtf(v.DescrizioneVerifica) + "\\par ");
    doc.Riga(TR("0517Verifica sezione") + "\\par " + "}");
    r.TitoloCapitolo("1 ", TR("0531Dati generali"));
    // Escaping doubles every "\" of the path.
    doc.Riga(TR("0532Archivio") + " :" + suite::EscapeRtf(suite::Condivisi().NomeFileProgetto));
    doc.Riga("\\par ");
    doc.Riga(TR("0533Data di stampa") + ":  " + suite::EscapeRtf(r.Ambiente.Data) + "   " + TR("0534alle") + ":  " +
             suite::EscapeRtf(r.Ambiente.Ora) + "\\par ");
    // Both names stay empty when their check is switched off, and the separator is tied to slu:
    // with the service procedure alone the line reads "title  proc. ..." with no stray comma in
    // front.
    std::string slu, sle;
    if (v.AbilitaSLU) slu = v.ProceduraSLU == 1 ? "proc. LIMD,LIMP 6.0" : "proc. DoziZOV 1.1";
    if (v.AbilitaTensioniSLE) sle = v.ProceduraSLE == 1 ? "proc. KESTRO 6.1" : "proc. KESTROrett 2.0";
    doc.Riga(suite::EscapeRtf(s.TitoloApplicazione) + "  " + slu + (slu.empty() ? "" : " , ") + sle + "\\par ");
    const std::string sei(6, ' ');
    doc.Riga(TR("0535Unità di misura utilizzate:") + "  " + TR("0536Lunghezze: ") +
             suite::EscapeRtf(s.NomiUnita[suite::Lunghezza]) + sei + TR("0537Forze: ") +
             suite::EscapeRtf(s.NomiUnita[suite::Forza]) + sei + TR("0538Angoli: ") +
             suite::EscapeRtf(s.NomiUnita[suite::Angolo]) + "\\par ");
    r.TitoloSottocapitolo("1.1 ", TR("0539Normativa di calcolo"), 1);
    const int norma = v.ParametriGenerali.CodiceNorma;
    // The code comes from the saved data, so it is range checked before it indexes the list of
    // names. A code outside 0..NumeroNorme-1 prints an empty name instead of reading past the
    // list.
    const std::string nome =
        norma >= 0 && norma < suite::NumeroNorme ? s.NomiNorme[static_cast<std::size_t>(norma)] : std::string();
    doc.Riga(TR("0540Viene fatto riferimento alla normativa") + " : " + suite::EscapeRtf(nome) + "\\par ");
}

// --- section data -----------------------------------------------------------

void TabellaVertici(RelazioneDQY& r, int n, const double* x, const double* y) {
    // The coordinate arrays count from 1 and the table reads its column pointers from their first
    // element, hence x + 1 and y + 1: with n = 4 the rows show elements 1 to 4 and element 0 is
    // never printed.
    ColonneTabella t(TR("0466vertice"), 960);
    const int d = r.Preferenze.DecimaliLunghezze;
    t.Reale(TR("0465Coordinata") + " X", 2400, x + 1, d).Reale(TR("0465Coordinata") + " Y", 2400, y + 1, d);
    t.Scrivi(r, n);
}

// Turns the bar records, which count from 1, into one array per column, which count from 0: bar 1
// goes to element 0. The vectors are local, so the table has to be written before the function
// returns, as the columns hold plain pointers into them.
void TabellaBarre(RelazioneDQY& r, int n, const Tabella<Armatura, MaxArmature>& barre) {
    std::vector<double> x(static_cast<std::size_t>(n)), y(x), a(x), d(x);
    for (int i = 1; i <= n; ++i) {
        const Armatura& b = barre[i];
        const auto j = static_cast<std::size_t>(i - 1);
        x[j] = b.X;
        y[j] = b.Y;
        a[j] = b.Area;
        d[j] = b.Diametro;
    }
    const int dl = r.Preferenze.DecimaliLunghezze;
    ColonneTabella t(TR("0200armatura"), 1200);
    t.Reale(TR("0465Coordinata") + " X", 1800, x.data(), dl)
        .Reale(TR("0465Coordinata") + " Y", 1800, y.data(), dl)
        .Reale(TR("0044Area"), 1500, a.data(), dl)
        .Reale("1." + r.Simbolo("Æ"), -1200, d.data(), 0);
    t.Scrivi(r, n);
}

// Writes the subsections c.1.1, c.1.2 and so on. The counter moves inside titolo, so a group
// without data takes no number: with one cast and ordinary bars, the bars are c.1.2, while with
// two casts they become c.1.3.
void Geometria(RelazioneDQY& r, int c) {
    suite::DocumentoRTF& doc = r.Doc;
    const DatiVerifica& v = r.Verifica;
    int j = 1;
    auto titolo = [&](const std::string& testo) {
        r.TitoloSottocapitolo(Numero({c, 1, j++}), testo, 2);
        doc.Riga("\\par ");
    };
    if (v.NVerticiSez1 > 0) {
        // The "1 - " is added when there is a second cast to tell apart; a single section is
        // headed by its material name alone.
        titolo(TR("0444Sezione") + (v.NVerticiSez2 > 0 ? " 1 - " : " ") + suite::EscapeRtf(v.MaterialeSez1.Nome));
        TabellaVertici(r, v.NVerticiSez1, v.XVerticiSez1.data(), v.YVerticiSez1.data());
    }
    if (v.NVerticiSez2 > 0) {
        titolo(TR("0467Sezione 2") + " - " + suite::EscapeRtf(v.MaterialeSez2.Nome));
        TabellaVertici(r, v.NVerticiSez2, v.XVerticiSez2.data(), v.YVerticiSez2.data());
    }
    if (v.NArmatureA > 0) {
        titolo(TR("0468Armature longitudinali") + " - " + suite::EscapeRtf(v.MaterialeArmatureA.Nome));
        TabellaBarre(r, v.NArmatureA, v.ArmatureA);
    }
    if (r.ArmatureBPresenti) {
        titolo(TR("0468Armature longitudinali") + " - " + suite::EscapeRtf(v.MaterialeArmatureB.Nome));
        TabellaBarre(r, v.NArmatureB, v.ArmatureB);
    }
    doc.Riga("\\par ");
}

// Prints the properties held in the service stress results, not values worked out from the
// geometry here. The counter k advances with each heading written, so the steel becomes c.2.1 when
// there is no concrete section.
void ParametriGeometrici(RelazioneDQY& r, int c) {
    suite::DocumentoRTF& doc = r.Doc;
    const DatiVerifica& v = r.Verifica;
    const RisultatiTensioniSLE& t = r.Risultati.TensioniSLE;
    int k = 1;
    auto baricentro = [&](double x, double y) {
        doc.Riga(TR("0544Coordinate baricentro:") + "   x= " + r.Lunghezza(x) + "   y= " + r.Lunghezza(y) + "\\par ");
    };
    auto proprieta = [&](double a, double x, double y, double jx, double jy) {
        doc.Riga(TR("0044Area") + "= " + r.Lunghezza(a, 1) + "\\par ");
        baricentro(x, y);
        doc.Riga("J{\\sub xx} = " + r.Lunghezza(jx, 2) + "\\par ");
        doc.Riga("J{\\sub yy} = " + r.Lunghezza(jy, 2) + "\\par ");
    };
    if (r.SezionePresente) {
        r.TitoloSottocapitolo(Numero({c, 2, k++}), TR("0543Sezione di calcestruzzo"), 2);
        proprieta(t.AreaSezione, t.XGSezione, t.YGSezione, t.JxSezione, t.JySezione);
    }
    if (r.ArmatureAPresenti || r.ArmatureBPresenti) {
        r.TitoloSottocapitolo(Numero({c, 2, k++}), TR("0493Armature"), 2);
        doc.Riga(TR("0545Area totale acciaio") + "= " + r.Lunghezza(t.AreaArmature, 1) + "\\par ");
        baricentro(t.XGArmature, t.YGArmature);
        // The combined section is shown when its area is strictly larger than that of the
        // concrete. If the two are equal, or both are still zero, the block would add nothing and
        // is left out together with its number. The n in the heading is the one of the first bar
        // material.
        if (t.AreaOmogenea > t.AreaSezione) {
            r.TitoloSottocapitolo(Numero({c, 2, k++}),
                                  TR("0446Sezione di c.a.") + " (n=" + RelazioneDQY::Breve(v.MaterialeArmatureA.N) + ")",
                                  2);
            proprieta(t.AreaOmogenea, t.XGOmogenea, t.YGOmogenea, t.JxOmogenea, t.JyOmogenea);
        }
    }
}

// --- materials --------------------------------------------------------------

/// One table of a material: label, symbol and value rows under a title.
class TabellaMateriale {
public:
    TabellaMateriale(RelazioneDQY& r, std::string titolo) : r_(r), titolo_(std::move(titolo)) {}
    // The three lists grow together, one element each per call, so that an index means the same
    // row in all of them; Scrivi takes the row count from valori_. Returning the object allows a
    // table to be built and written in one chained statement, within which a temporary stays
    // alive.
    TabellaMateriale& Riga(std::string etichetta, std::string simbolo, std::string valore) {
        etichette_.push_back(std::move(etichetta));
        simboli_.push_back(std::move(simbolo));
        valori_.push_back(std::move(valore));
        return *this;
    }
    void Scrivi() {
        // Headings, alignments and widths carry an extra element 0 in front of the three columns,
        // so the title sits at index 1, over the labels. The types, data pointers and decimals
        // further down start directly at the first column. Adding a column means extending both
        // kinds of array.
        const std::string intestazioni[] = {"", titolo_, "", ""};
        const std::string allineamentiIntestazioni[] = {"ql", "ql", "ql", "qr"};
        const std::string allineamenti[] = {"ql", "ql", "ql", "qr"};
        const int larghezze[] = {0, 4560, 1440, 1440};
        const int tipi[] = {suite::ColonnaTesto, suite::ColonnaTesto, suite::ColonnaTesto};
        const suite::DatiColonnaRTF dati[] = {etichette_.data(), simboli_.data(), valori_.data()};
        const int decimali[] = {0, 0, 0};
        r_.Doc.TabellaRTFEstesa("", 0, static_cast<int>(valori_.size()), 3, intestazioni, 1, allineamentiIntestazioni,
                                allineamenti, larghezze, tipi, dati, decimali,
                                suite::CorpoTabellaRTF{r_.FontTabelle(), 0, false});
        r_.Doc.Riga("\\par ");
    }

private:
    RelazioneDQY& r_;
    std::string titolo_;
    std::vector<std::string> etichette_, simboli_, valori_;
};

// Writes four tables for one concrete: strengths, strain limits, stress limits and crack
// parameters. The strengths derived here are for printing; nothing is stored back in the material.
// Both casts use this function, so whatever belongs to the whole check, such as AlphaCC, Kt and
// K1, is taken from the general parameters and is the same for each.
void MaterialeCls(RelazioneDQY& r, const MaterialeSezione& m) {
    const DatiVerifica& v = r.Verifica;
    const ParametriGeneraliVerifica& g = v.ParametriGenerali;
    const auto& fattori = suite::Impostazioni().FattoriUnita;
    const double lunghezza = fattori[suite::Lunghezza];
    // The strength laws are written for N and cm: the stress factor takes Rck there and back.
    const double fattore = lunghezza != 0 ? fattori[suite::Forza] / (lunghezza * lunghezza) : 1.0;
    // Worked example: with a force factor of 0.001 and a length factor of 0.01 the stress factor
    // is 0.001 / 0.0001 = 10, so an Rck of 30000 enters the law as 3000 and the result is
    // multiplied by 10 again. The two zero tests keep unset factors from causing a division by
    // zero.
    const double fctm = fattore != 0 ? ResistenzaTrazioneMedia(m.Resistenza / fattore) * fattore : 0.0;
    // The cylinder strength is derived from the cube one: Rck 30 gives 24.9. With AlphaCC 0.85 and
    // GammaC 1.5 the design strength printed below is 24.9 * 0.85 / 1.5 = 14.11; a GammaC of zero
    // prints 0 instead of dividing.
    const double fck = 0.83 * m.Resistenza;
    const std::string b = "    ";
    TabellaMateriale meccaniche(r, TR("0482Caratteristiche meccaniche"));
    meccaniche.Riga(TR("0471Resistenza caratteristica cubica"), "R{\\sub ck}    ", r.Pressione(m.Resistenza))
        .Riga(TR("0472Resistenza caratteristica cilindrica"), "f{\\sub ck,cil}     ", r.Pressione(fck))
        .Riga(TR("0473Coeff. carichi lunga durata"), r.Simbolo("a", "cc") + b, RelazioneDQY::Reale(g.AlphaCC, 2))
        .Riga(TR("0474Fattore di sicurezza parziale"), r.Simbolo("g") + b, RelazioneDQY::Breve(m.GammaC))
        .Riga(TR("0475Resistenza di calcolo a compressione"), "f{\\sub cd}    ",
              r.Pressione(m.GammaC != 0 ? fck * g.AlphaCC / m.GammaC : 0.0))
        .Riga(TR("0476Resistenza media a trazione assiale"), "f{\\sub ctm}    ", r.Pressione(fctm))
        .Riga(TR("0477Resist. a trazione per fessurazione"), "f{\\sub ct,eff}     ", r.Pressione(m.Fctm));
    // This row exists for two of the code numbers only and uses the mean tensile strength computed
    // above, not the m.Fctm shown in the row for cracking. The table is still open at this point,
    // so the row lands between the tensile strengths and the modulus.
    if (g.CodiceNorma == 1 || g.CodiceNorma == 3)
        meccaniche.Riga(TR("0478Tensione di formazione delle fessure"), r.Simbolo("s", "t"), r.Pressione(fctm / 1.2));
    meccaniche.Riga(TR("0479Modulo elastico secante (fessur.)"), "E{\\sub cm}    ", r.Pressione(m.Ecm))
        .Riga(TR("0450Sezione reagente a trazione"), "", m.ReagenteTrazione ? TR("0480SI") : TR("0481NO"))
        .Scrivi();
    // With procedure 2 the strain limits printed are fixed texts instead of the EpsMin and EpsMax
    // of the material. If the limits that procedure works with change, these texts have to be
    // changed by hand.
    const bool ricerca = v.ProceduraSLU == 2;
    TabellaMateriale(r, TR("0485Valori limite di deformazione"))
        .Riga(TR("0483Compressione"), r.Simbolo("e", "inf"), ricerca ? "-0.0035" : RelazioneDQY::Breve(m.EpsMin))
        .Riga(TR("0484Trazione"), r.Simbolo("e", "sup"), ricerca ? "-" : RelazioneDQY::Breve(m.EpsMax))
        .Scrivi();
    const std::string limite = r.Simbolo("s", "c") + " " + r.Simbolo("£");
    TabellaMateriale(r, TR("0488Limitazione tensioni"))
        .Riga(TR("0486Situazioni rare"), limite, r.Pressione(m.LimiteRare))
        .Riga(TR("0487Situazioni quasi permanenti"), limite, r.Pressione(m.LimiteQuasiPerm))
        .Scrivi();
    TabellaMateriale(r, TR("0492Parametri per fessurazione"))
        .Riga(TR("0489Fattore di durata del carico"), "k{\\sub t}    ", RelazioneDQY::Reale(g.Kt, 2))
        .Riga(TR("0490Coeff. di aderenza delle armature"), "k{\\sub 1}    ", RelazioneDQY::Reale(g.K1, 2))
        .Scrivi();
}

// Handles both bar materials. The tipoB branch puts the material's own name in the subscripts, so
// that its symbols differ from the "s" ones of the ordinary bars, and has no row for the elastic
// modulus. The stress limit table at the end is common to both and differs just in the symbol
// chosen by the branch.
void MaterialeAcciaio(RelazioneDQY& r, const MaterialeArmature& m, bool tipoB) {
    const bool ricerca = r.Verifica.ProceduraSLU == 2;
    // Zero GammaS prints 0 rather than dividing. Otherwise, for instance, Fyk 450 with GammaS 1.15
    // gives 391.3.
    const std::string fyd = r.Pressione(m.GammaS != 0 ? m.Fyk / m.GammaS : 0.0);
    const std::string n = suite::EscapeRtf(m.Nome);
    // The two tables are filled side by side in the branches but reach the document when Scrivi is
    // called after them, so the order on the page is set there and not by the order of the rows
    // here.
    TabellaMateriale meccaniche(r, TR("0482Caratteristiche meccaniche"));
    TabellaMateriale limiti(r, TR("0485Valori limite di deformazione"));
    std::string tensione;
    if (!tipoB) {
        meccaniche.Riga(TR("0494Valore caratt. tensione snervamento"), "f{\\sub yk}", r.Pressione(m.Fyk))
            .Riga(TR("0474Fattore di sicurezza parziale"), r.Simbolo("g") + "    ", RelazioneDQY::Breve(m.GammaS))
            .Riga(TR("0495Valore di calcolo tens. snervamento"), "f{\\sub yd}", fyd)
            .Riga(TR("0496Modulo elastico (fessurazione)"), "E{\\sub s}", r.Pressione(m.Es));
        limiti.Riga(TR("0483Compressione"), r.Simbolo("e", "s,inf"), ricerca ? "-0.01" : RelazioneDQY::Breve(m.EpsMin))
            .Riga(TR("0484Trazione"), r.Simbolo("e", "s,sup"), ricerca ? "0.01" : RelazioneDQY::Breve(m.EpsMax));
        tensione = r.Simbolo("s", "s");
    } else {
        meccaniche.Riga(TR("0494Valore caratt. tensione snervamento"), "f{\\sub yk," + n + "}    ", r.Pressione(m.Fyk))
            .Riga(TR("0474Fattore di sicurezza parziale"), r.Simbolo("g", n), RelazioneDQY::Breve(m.GammaS))
            .Riga(TR("0495Valore di calcolo tens. snervamento"), "f{\\sub yd," + n + "}    ", fyd);
        limiti.Riga(TR("0483Compressione"), r.Simbolo("e", n + ",inf"), ricerca ? "0.01" : RelazioneDQY::Breve(m.EpsMin))
            .Riga(TR("0484Trazione"), r.Simbolo("e", n + ",sup"), ricerca ? "0.01" : RelazioneDQY::Breve(m.EpsMax));
        // The initial strain is reported for the fixed-limit procedure alone, as a third row under
        // the two limits.
        if (ricerca)
            limiti.Riga(TR("0499Deformazione iniziale"), r.Simbolo("e", n + ",i"),
                        RelazioneDQY::Breve(m.DeformazioneIniziale));
        tensione = r.Simbolo("s", n);
    }
    meccaniche.Scrivi();
    limiti.Scrivi();
    TabellaMateriale(r, TR("0488Limitazione tensioni"))
        .Riga(TR("0486Situazioni rare"), tensione + " " + r.Simbolo("£"), r.Pressione(m.LimiteRare))
        .Riga(TR("0497Coefficiente di omogeneizzazione"), "n =", RelazioneDQY::Reale(m.N, 2))
        .Scrivi();
}

// The section number is a fixed 3, which relies on the caller having written Geometria as c.1 and
// ParametriGeometrici as c.2 before. Below it j numbers the materials in use, so the first one
// present is c.3.1 whichever it is.
void DatiMateriali(RelazioneDQY& r, int c) {
    const DatiVerifica& v = r.Verifica;
    r.TitoloSottocapitolo(Numero({c, 3}), TR("0469Dati dei materiali"), 1);
    int j = 1;
    auto titolo = [&](const std::string& testo) { r.TitoloSottocapitolo(Numero({c, 3, j++}), testo, 2); };
    if (v.NVerticiSez1 >= 1) {
        titolo(TR("0470Sezione:") + " " + suite::EscapeRtf(v.MaterialeSez1.Nome));
        MaterialeCls(r, v.MaterialeSez1);
    }
    if (v.AbilitaSezione2 && v.NVerticiSez2 > 0) {
        titolo(TR("0470Sezione:") + " " + suite::EscapeRtf(v.MaterialeSez2.Nome));
        MaterialeCls(r, v.MaterialeSez2);
    }
    if (v.NArmatureA > 0) {
        titolo(TR("0493Armature") + ":  " + suite::EscapeRtf(v.MaterialeArmatureA.Nome));
        MaterialeAcciaio(r, v.MaterialeArmatureA, false);
    }
    if (r.ArmatureBPresenti) {
        titolo(TR("0498Materiale 3") + ":  " + suite::EscapeRtf(v.MaterialeArmatureB.Nome));
        MaterialeAcciaio(r, v.MaterialeArmatureB, true);
    }
}

// --- actions ----------------------------------------------------------------

/// The combination list `lista` (1..n) into the buffers: names in text column
/// 0, N, ex, ey, Mx, My, Vy in real columns 0..5.
template <class Lista>
void CombinazioniInBuffer(RelazioneDQY& r, const Lista& lista, int n) {
    // Rows start at 1 and stop at the size of the buffers, so a longer list is cut rather than
    // written past their end. Names are escaped here, once, and the tables print the cells as they
    // are. The buffers are shared by the whole report: a table must be written before the next
    // list is loaded.
    for (int i = 1; i <= n && i <= r.RigheBuffer(); ++i) {
        const Combinazione& c = lista[i];
        const auto k = static_cast<std::size_t>(i);
        r.ColonneRelazione[0][k] = suite::EscapeRtf(c.Nome);
        const double valori[] = {c.N, c.X, c.Y, c.Mx, c.My, c.Vy};
        for (std::size_t j = 0; j < 6; ++j) r.ValoriRelazione[j][k] = valori[j];
    }
}

/// The ultimate list (with its shear column) or a service list.
template <class Lista>
void TabellaCombinazioni(RelazioneDQY& r, const Lista& lista, int n, bool slu) {
    // Loads the list and prints it at once, while the buffers still hold it. The pointers are
    // taken at element 1 because row 0 of the buffers is not used. The two layouts differ in
    // labels and widths, and the service one leaves out column 5, the shear, although
    // CombinazioniInBuffer fills it for both.
    CombinazioniInBuffer(r, lista, n);
    const int df = r.Preferenze.DecimaliForze, dl = r.Preferenze.DecimaliLunghezze;
    const auto& b = r.ValoriRelazione;
    const int forza = slu ? 1560 : 1200, eccentricita = slu ? 1080 : 1440, momento = slu ? 1560 : 1440;
    const std::string ecc = slu ? TR("0548ecc.") : TR("0551Ecc.");
    ColonneTabella t(slu ? TR("0547Comb") : TR("0550Comb."), slu ? 600 : 720);
    t.Testo(slu ? TR("0507Descrizione") : TR("0341descrizione"), slu ? 2400 : 2160, &r.ColonneRelazione[0][1])
        .Reale("N", forza, &b[0][1], df)
        .Reale(ecc + " X", eccentricita, &b[1][1], dl)
        .Reale(ecc + " Y", eccentricita, &b[2][1], dl)
        .Reale("Mx", momento, &b[3][1], df)
        .Reale("My", momento, &b[4][1], df);
    if (slu) t.Reale("Ty", 1560, &b[5][1], df);
    t.Scrivi(r, n);
}

// Numbers follow what is present. As chapter 3 with ultimate and rare combinations, the lists are
// 3.1 and 3.2.1; without ultimate ones s stays 1 and the rare list becomes 3.1.1. The caller has
// already made sure that at least one kind exists, so the chapter heading never stands alone.
void Azioni(RelazioneDQY& r, int c) {
    const DatiVerifica& v = r.Verifica;
    r.TitoloCapitolo(Numero({c}), TR("0546Parametri di sollecitazione"));
    int s = 1;
    if (r.SLUPresenti) {
        r.TitoloSottocapitolo(Numero({c, s}), TR("0519Stati Limite Ultimi"), 1);
        TabellaCombinazioni(r, v.CombSLU, v.NCombSLU, true);
        ++s;
    }
    if (r.RarePresenti || r.FrequentiPresenti || r.QuasiPermPresenti) {
        r.TitoloSottocapitolo(Numero({c, s}), TR("0525Stati Limite di Esercizio"), 1);
        int k = 1;
        if (r.RarePresenti) {
            r.TitoloSottocapitolo(Numero({c, s, k++}), TR("0549Combinazioni caratteristiche (rare)"), 2);
            TabellaCombinazioni(r, v.CombRare, v.NCombRare, false);
        }
        if (r.FrequentiPresenti) {
            r.TitoloSottocapitolo(Numero({c, s, k++}), TR("0552Combinazioni frequenti"), 2);
            TabellaCombinazioni(r, v.CombFrequenti, v.NCombFrequenti, false);
        }
        if (r.QuasiPermPresenti) {
            r.TitoloSottocapitolo(Numero({c, s, k++}), TR("0553Combinazioni quasi permanenti"), 2);
            TabellaCombinazioni(r, v.CombQuasiPerm, v.NCombQuasiPerm, false);
        }
    }
}

// --- checks -----------------------------------------------------------------

void TabellaFlessione(RelazioneDQY& r) {
    const DatiVerifica& v = r.Verifica;
    const int n = v.NCombSLU;
    // The marks must be set before ColonneFlessione runs: that function puts the MAX and MIN
    // labels in front of the mark already in text column 2, and writing the marks afterwards would
    // wipe them out.
    SegniVerificaFlessione(r);
    for (int i = 1; i <= n && i <= r.RigheBuffer(); ++i)
        r.ColonneRelazione[0][static_cast<std::size_t>(i)] = suite::EscapeRtf(v.CombSLU[i].Nome);
    auto& c = r.ColonneRelazione;
    // Long lists, from 11 combinations on, take the coefficient as text from ColonneFlessione,
    // which also labels the extreme rows and blanks coefficients of -1 or less. Up to 10 rows the
    // plain numbers are printed, without those labels.
    if (n > 10) {
        ColonneFlessione(r);
        ColonneTabella t(TR("0547Comb"), 800);
        t.Testo(TR("0507Descrizione"), 3360, &c[0][1])
            .Testo(TR("0557Coeff. sicurezza"), 2400, &c[1][1])
            .Testo("", 800, &c[2][1])
            .Testo(TR("0558Mat. limitazione"), 2400, &c[3][1]);
        t.Scrivi(r, n);
    } else {
        // Real column 0 is reused for the coefficients, which overwrites the axial forces loaded
        // there by the actions chapter. That table has been written by now.
        std::vector<double>& coeff = r.ValoriRelazione[0];
        for (int i = 1; i <= n; ++i)
            coeff[static_cast<std::size_t>(i)] = ValoreRisultato(r.Risultati.DoziZOV.CoeffSicurezza, i);
        ColonneTabella t(TR("0547Comb"), 800);
        t.Testo(TR("0507Descrizione"), 3600, &c[0][1])
            .Reale(TR("0559Coeff. di sicurezza"), 2400, &coeff[1], 4)
            .Testo("", 600, &c[2][1])
            .Testo(TR("0558Mat. limitazione"), 2400, &c[3][1]);
        t.Scrivi(r, n);
    }
}

// Writes the ultimate checks and then the service ones. s and k move on as sections are completed,
// so with the ultimate checks switched off the service ones take c.1. The resisting actions are
// printed even without combinations, since they depend on the section, while the bending table
// needs at least one.
void Verifiche(RelazioneDQY& r, int c) {
    const DatiVerifica& v = r.Verifica;
    r.TitoloCapitolo(Numero({c}), TR("0554Verifiche"));
    int s = 1;
    if (v.AbilitaSLU) {
        int k = 1;
        r.TitoloSottocapitolo(Numero({c, s}), TR("0519Stati Limite Ultimi"), 1);
        r.TitoloSottocapitolo(Numero({c, s, k}), TR("0555Rottura per flessione"), 2);
        TabellaSollecitazioniResistenti(r, false, 0);
        if (v.NCombSLU > 0) {
            r.TitoloSottocapitolo(Numero({c, s, k, 1}), TR("0556Verifica a rottura per flessione"), 3);
            TabellaFlessione(r);
        }
        ++k;
        // Shear is the second ultimate check, so k has just become 2 and the number passed is
        // c.s.2, already closed by its blank.
        if (v.AbilitaTaglio) SezioneTaglio(r, Numero({c, s, k}));
        ++s;
    }
    // Stresses are checked for rare and quasi permanent combinations, cracks for frequent and
    // quasi permanent ones, hence the two different sums. The heading is written if either check
    // has something to work on.
    const bool tensioni = v.AbilitaTensioniSLE && v.NCombRare + v.NCombQuasiPerm > 0;
    const bool fessure = v.AbilitaFessurazione && v.NCombFrequenti + v.NCombQuasiPerm > 0;
    if (tensioni || fessure) {
        r.TitoloSottocapitolo(Numero({c, s}), TR("0525Stati Limite di Esercizio"), 1);
        // Built without the closing blank of Numero because the two sections append their own
        // levels to it.
        const std::string numero = I(c) + "." + I(s);
        int k = 1;
        // SezioneTensioni tells whether it wrote anything. If not, k stays 1 and the cracks take
        // the number that the stresses left free.
        if (SezioneTensioni(r, numero, k)) ++k;
        SezioneFessure(r, numero, k);
    }
}

}  // namespace

// Entry point of the extended layout. Here c is the number of the next chapter and moves on after
// a chapter has been written: with choice 1 off and choice 2 on, the section data is chapter 1 and
// its materials are 1.3. The choices are read from index 1, and the sections for shear, stresses
// and cracks read the same list again for their formulas and details.
void ScriviRelazioneEstesaDQY(RelazioneDQY& r) {
    const auto& scelte = r.Verifica.OpzioniVista.ScelteRelazione;
    int c = 1;
    if (scelte[1]) {
        DatiGenerali(r);
        ++c;
    }
    if (scelte[2]) {
        r.TitoloCapitolo(Numero({c}), TR("0541Dati sezione"));
        r.TitoloSottocapitolo(Numero({c, 1}), TR("0418Geometria"), 1);
        Geometria(r, c);
        r.TitoloSottocapitolo(Numero({c, 2}), TR("0542Parametri geometrici"), 1);
        ParametriGeometrici(r, c);
        DatiMateriali(r, c);
        ++c;
    }
    // Besides the choice, at least one kind of combination must be present; otherwise c is left
    // alone and the checks take this number.
    if (scelte[3] && (r.SLUPresenti || r.RarePresenti || r.FrequentiPresenti || r.QuasiPermPresenti)) {
        Azioni(r, c);
        ++c;
    }
    // The checks chapter depends on no choice here. Its parts decide for themselves through the
    // flags that enable each check.
    Verifiche(r, c);
}

}  // namespace dorvan
