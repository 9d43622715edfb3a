/*
 * Turns typed cell text into numbers and bar sizes, writes values back as text, and works out the
 * layout of the input tables from one fixed description per table. The readers pass through
 * NormalizzaNumeroDORVAN first and answer nullopt for text that does not read, leaving the
 * reaction to the caller. The functions keep no changing state of their own: results depend on the
 * arguments and, for numbers, on the decimal separator in force.
 */
#include "dorvan/input/TabelleDORVAN.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "foundation/Numeri.h"

namespace dorvan {

std::string NormalizzaNumeroDORVAN(std::string_view testo) {
    if (testo.empty() || testo == " " || testo == "-") return "0";
    return std::string(testo);
}

std::optional<double> LeggiRealeDORVAN(std::string_view testo) {
    return suite::ConvertiRealeSistema(NormalizzaNumeroDORVAN(testo));
}

std::optional<int> LeggiInteroDORVAN(std::string_view testo) {
    std::string t = NormalizzaNumeroDORVAN(testo);
    // Blanks around a typed number are not part of it.
    const auto primo = t.find_first_not_of(' ');
    const auto ultimo = t.find_last_not_of(' ');
    // An empty text or a single blank has already become "0", so this refuses text of two or more
    // blanks.
    if (primo == std::string::npos) return std::nullopt;
    t = t.substr(primo, ultimo - primo + 1);
    const auto n = suite::ConvertiIntero(t);
    // The range is tested before the cast, so a number too large for int is refused and not cut
    // down to a wrong one.
    if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(*n);
}

std::optional<CellaArmatura> LeggiCellaArmatura(std::string_view testo, double fattoreLunghezza) {
    std::string t(testo);
    // Upper case lets "3d16" read like "3D16"; the cast to unsigned char is needed because toupper
    // is undefined for negative values.
    for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const auto d = t.find('D');
    CellaArmatura cella;
    if (d == std::string::npos) {
        const auto area = LeggiRealeDORVAN(t);
        if (!area) return std::nullopt;
        // Numero and Diametro stay 0 here, which is how TestoCellaArmatura later knows to write an
        // area.
        cella.Area = *area;
        return cella;
    }
    // A lone "D" leaves an empty text, which normalises to "0": one bar of diameter 0.
    const auto diametro = LeggiRealeDORVAN(t.substr(d + 1));
    if (!diametro) return std::nullopt;
    int numero = 1;
    if (d > 0) {
        const auto n = LeggiInteroDORVAN(t.substr(0, d));
        if (!n) return std::nullopt;
        numero = *n;
    }
    // Dividing by 20 turns a diameter in mm into a radius in cm, before the change of unit. "3D16"
    // with factor 1 gives r = 0.8 and an area of about 6.03.
    const double r = *diametro / 20.0 * fattoreLunghezza;
    cella.Numero = numero;
    cella.Diametro = *diametro;
    cella.Area = numero * M_PI * r * r;
    return cella;
}

std::string TestoCella(double x) { return suite::FormatoGenerale(x, 15, suite::SeparatoreDecimale()); }
std::string TestoAngolo(double x) {
    const std::string breve = suite::FormatoGenerale(x, 6, '.');
    // The short form is read back to measure what six digits lose. 90.0000129944 reads back as 90,
    // within the tolerance of about 0.00009, and shows 90; 12.34567 would lose 0.00003 against
    // 0.000012 and keeps its digits. If the read fails, x itself is compared and the short form is
    // used.
    const double letto = suite::ConvertiReale(breve).value_or(x);
    if (std::abs(letto - x) <= 1e-6 * std::abs(x)) return suite::FormatoGenerale(x, 6, suite::SeparatoreDecimale());
    return TestoCella(x);
}

std::string TestoCellaArmatura(const Armatura& a) {
    if (a.Numero == 0 && a.Diametro == 0) return TestoCella(a.Area);
    return (a.Numero > 1 ? std::to_string(a.Numero) : std::string()) + "D" + TestoCella(a.Diametro);
}

const DescrizioneTabella& DescrizioneDi(int codice) {
    // The rows must stay in the order of CodiceTabella, since the code is the index; row 0 is a
    // filler. The first entry of Quote must equal the number of headings, as LarghezzeColonne
    // takes its column count from it.
    static const std::array<DescrizioneTabella, NumeroTabelle + 1> tabelle{{
        {},
        {"StringGrid1", "Panel3", 2, {"0310vert.  ", "X", "Y"}, {3, 40, 40}, MaxVertici, 200, "Edit39", "Label72",
         "0349numero vertici", {"Image2", "Image3", "Image62", "Image63"}, {12, 13, 45, 46}},
        {"StringGrid2", "Panel4", 3, {"0310vert.  ", "X", "Y"}, {3, 40, 40}, MaxVertici, 180, "Edit40", "Label73",
         "0349numero vertici", {"Image5", "Image6", "Image64", "Image65"}, {15, 16, 47, 48}},
        {"StringGrid4", "Panel22", 4, {"0316arm.  ", "X", "Y", "0317Area/Diam.  [mm]"}, {4, 27, 27, 27}, MaxArmature,
         140, "Edit41", "Label74", "0350numero armature", {"Image30", "Image33", "Image66", "Image67"}, {21, 22, 49, 50}},
        {"StringGrid5", "Panel27", 5, {"0316arm.  ", "X", "Y", "0317Area/Diam.  [mm]"}, {4, 27, 27, 27}, MaxArmature,
         150, "Edit42", "Label75", "0350numero armature", {"Image36", "Image37", "Image68", "Image69"}, {24, 25, 51, 52}},
        {"StringGrid3", "Panel13", 8, {"0340comb. ", "N", "x", "y", "Mx", "My", "Vy", "0341descrizione"},
         {8, 10, 8, 8, 12, 12, 10, 32}, MaxCombSLU, 100, "Edit33", "Label64", "0351inserire n. combinazioni:",
         {"Image27", "Image28", "Image51", "Image52"}, {27, 20, 37, 38}},
        {"StringGrid6", "Panel32", 9, {"0340comb. ", "N", "x", "y", "Mx", "My", "0341descrizione"},
         {7, 10, 8, 8, 12, 12, 42}, MaxCombSLE, 100, "Edit36", "Label67", "0351inserire n. combinazioni:",
         {"Image39", "Image40", "Image53", "Image54"}, {29, 30, 39, 40}},
        {"StringGrid7", "Panel35", 10, {"0340comb. ", "N", "x", "y", "Mx", "My", "0341descrizione"},
         {7, 10, 8, 8, 12, 12, 42}, MaxCombSLE, 100, "Edit37", "Label68", "0351inserire n. combinazioni:",
         {"Image41", "Image42", "Image55", "Image56"}, {31, 32, 41, 42}},
        {"StringGrid8", "Panel38", 11, {"0340comb. ", "N", "x", "y", "Mx", "My", "0341descrizione"},
         {7, 10, 8, 8, 12, 12, 42}, MaxCombSLE, 100, "Edit38", "Label69", "0351inserire n. combinazioni:",
         {"Image43", "Image44", "Image57", "Image58"}, {33, 34, 43, 44}},
    }};
    // An unknown code gets the description of table 1, whereas ElementiTabella falls back to the
    // last table.
    return tabelle[static_cast<std::size_t>(codice >= 1 && codice <= NumeroTabelle ? codice : 1)];
}

int& ElementiTabella(DatiVerifica& v, int codice) {
    switch (codice) {
    case TabellaVertici1: return v.NVerticiSez1;
    case TabellaVertici2: return v.NVerticiSez2;
    case TabellaArmatureA: return v.NArmatureA;
    case TabellaArmatureB: return v.NArmatureB;
    case TabellaSLU: return v.NCombSLU;
    case TabellaRare: return v.NCombRare;
    case TabellaFrequenti: return v.NCombFrequenti;
    default: return v.NCombQuasiPerm;
    }
}

std::string TestoConteggioRighe(int elementi, int righeVisibili) {
    return elementi >= righeVisibili ? "(" + std::to_string(elementi) + ")" : std::string();
}

int RigheCheStanno(int altezzaPannello, int topGriglia, int altezzaRiga0, int altezzaRiga) {
    if (altezzaRiga <= 0) return 0;
    // A panel of 300 with top 40, heading 24 and rows of 20 gives 232 / 20 = 11.6, so 11 rows. The
    // result can be negative when the panel is too low for the heading.
    return static_cast<int>(std::trunc(static_cast<double>(altezzaPannello - topGriglia - altezzaRiga0 - 4) / altezzaRiga));
}

bool LarghezzeColonne(const std::vector<int>& quote, int larghezzaUtile, std::vector<int>& larghezze) {
    const int colonne = quote.empty() ? 0 : quote[0];
    larghezze.assign(static_cast<std::size_t>(std::max(colonne, 1)), 0);
    int resto = larghezzaUtile;
    for (int i = 1; i < colonne; ++i) {
        const int quota = i < static_cast<int>(quote.size()) ? quote[static_cast<std::size_t>(i)] : 0;
        const int w = static_cast<int>(suite::Arrotonda(quota * larghezzaUtile / 100.0));
        larghezze[static_cast<std::size_t>(i)] = w;
        // Column 0 takes what is left, rounding included, so the widths add up to the usable
        // width: shares 40 and 40 of 200 give 80, 80 and 40.
        resto -= w;
    }
    if (resto <= 0) {
        larghezze[0] = -1;
        return false;
    }
    larghezze[0] = resto;
    return true;
}

std::array<bool, 4> FlagLetturaTabella(int codice) {
    switch (codice) {
    case 1: case 2: case 3: case 4: return {true, true, true, true};
    case 5: return {true, true, false, false};
    case 6: return {false, false, true, false};
    case 7: return {false, false, true, true};
    case 8: return {false, false, false, true};
    default: return {false, false, false, false};
    }
}

bool RiduciAltezza(int& altezza, int minimo, int altezzaRiga) {
    const int passo = 5 * altezzaRiga;
    // Landing exactly on the minimum is allowed: with rows of 20 and a minimum of 200, 300 drops
    // to 200 and the next call is refused.
    if (altezza - passo < minimo) return false;
    altezza -= passo;
    return true;
}

bool AumentaAltezza(int& altezza, int altezzaRiga) {
    // The limit is tested before growing, so a height of 54 rows still becomes 59.
    if (altezza >= 55 * altezzaRiga) return false;
    altezza += 5 * altezzaRiga;
    return true;
}

std::vector<int> PassiStrisciaScorrimento(int incremento, int verso) {
    const double k0 = M_PI / 2 * incremento * verso;
    std::vector<int> passi;
    // The steps swell towards k = 0 and fade evenly on both sides: increment 20 gives 3 at the
    // ends, 25 beside the middle and 49 in the middle. A negative direction turns their sign.
    for (int k = -10; k <= 10; ++k)
        passi.push_back(static_cast<int>(suite::Arrotonda((M_PI / 2 - std::atan(std::abs(k))) * k0)));
    return passi;
}

}  // namespace dorvan

namespace dorvan {

std::string ElencoInteri(const std::vector<int>& interi, int n) {
    std::string testo = " ";
    // The list's own length also ends the loop, so n may exceed it. The integers 3, 5, 8 with n =
    // 2 give " 3,5", and an empty list gives the single blank.
    for (int i = 0; i < n && i < static_cast<int>(interi.size()); ++i) {
        if (i > 0) testo += ",";
        testo += std::to_string(interi[static_cast<std::size_t>(i)]);
    }
    return testo;
}

}  // namespace dorvan
