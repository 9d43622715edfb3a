#include "foundation/GeneralProcRTF.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <stdexcept>

#include "foundation/Canvas.h"
#include "foundation/CodePage.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Numeri.h"
#include "foundation/NumeriAccorciati.h"
#include "foundation/TxtFls.h"

namespace suite {
namespace {

constexpr std::size_t SogliaBuffer = 1 << 16;

const char* const StiliTitoli[8] = {
    "",
    "\\s1\\fi-432\\li432\\sb480\\sa240\\keepn\\widctlpar\\jclisttab\\tx432\\ls1 \\f4\\b\\fs24\\kerning28",
    "\\s2\\fi-576\\li576\\sb360\\sa240\\keepn\\widctlpar\\jclisttab\\tx576\\ls1\\ilvl1 \\f4\\b\\fs22\\kerning28",
    "\\s3\\fi-720\\li720\\sb240\\sa120\\keepn\\widctlpar\\jclisttab\\tx720\\ls1\\ilvl2 \\f4\\b\\fs20\\kerning28",
    "\\s4\\fi-864\\li864\\sb240\\sa120\\keepn\\widctlpar\\jclisttab\\tx864\\ls1\\ilvl3 \\f4\\b\\i\\fs20\\kerning28",
    "\\s5\\fi-1008\\li1008\\sb240\\sa120\\keepn\\widctlpar\\jclisttab\\tx1008\\ls1\\ilvl4 \\f7\\b\\fs20\\kerning28",
    "\\s6\\fi-1152\\li1152\\sb120\\sa120\\keepn\\widctlpar\\jclisttab\\tx1152\\ls1\\ilvl5 \\f7\\fs20\\kerning28",
    "\\s7\\fi-1296\\li1296\\sb60\\sa120\\keepn\\widctlpar\\jclisttab\\tx1296\\ls1\\ilvl6 \\f7\\i\\fs20\\kerning28",
};

/// A heading style without its list numbering (\ls and \ilvl).
std::string SenzaElenco(std::string_view stile) {
    std::string r;
    for (std::size_t i = 0; i < stile.size();) {
        bool tolta = false;
        for (std::string_view parola : {std::string_view("\\ls"), std::string_view("\\ilvl")}) {
            std::size_t fine = i + parola.size();
            if (stile.substr(i, parola.size()) != parola) continue;
            while (fine < stile.size() && std::isdigit(static_cast<unsigned char>(stile[fine]))) ++fine;
            if (fine == i + parola.size()) continue;
            i = fine;
            tolta = true;
            break;
        }
        if (!tolta) r += stile[i++];
    }
    return r;
}

const char* const Colori[17] = {
    "\\red0\\green0\\blue0;",     "\\red0\\green0\\blue255;",     "\\red0\\green255\\blue255;",
    "\\red0\\green255\\blue0;",   "\\red255\\green0\\blue255;",   "\\red255\\green0\\blue0;",
    "\\red255\\green255\\blue0;", "\\red255\\green255\\blue255;", "\\red0\\green0\\blue128;",
    "\\red0\\green0\\blue128;",   "\\red0\\green228\\blue0;",     "\\red128\\green0\\blue128;",
    "\\red128\\green0\\blue0;",   "\\red128\\green128\\blue0;",   "\\red128\\green128\\blue128;",
    "\\red192\\green192\\blue192;", "\\red180\\green180\\blue180;",
};

const char* const SigleUnita[6] = {"[L]", "[M]", "[F]", "[P]", "[T]", "[A]"};

std::string Intero(long long n) { return std::to_string(n); }

std::string Esadecimale2(int n) {
    static const char cifre[] = "0123456789abcdef";
    return {cifre[(n >> 4) & 15], cifre[n & 15]};
}

// Length in bytes of the UTF-8 sequence that starts with `c`; 1 for a byte that
// cannot start one, so malformed text is still walked byte by byte.
std::size_t LunghezzaUtf8(unsigned char c) {
    if (c < 0xC0) return 1;
    if (c < 0xE0) return 2;
    if (c < 0xF0) return 3;
    if (c < 0xF8) return 4;
    return 1;
}

// Decodes one UTF-8 character at s[i]; returns its code point and sets `n` to
// its length. A malformed sequence yields its first byte as a Windows-1252 byte.
char32_t Decodifica(std::string_view s, std::size_t i, std::size_t& n, bool& valido) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    n = LunghezzaUtf8(c);
    valido = n > 1 && i + n <= s.size();
    if (valido) {
        char32_t cp = c & (0x7F >> n);
        for (std::size_t k = 1; k < n; ++k) {
            unsigned char d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) { valido = false; break; }
            cp = (cp << 6) | (d & 0x3F);
        }
        if (valido) return cp;
    }
    n = 1;
    return c;
}

// Appends one non-ASCII character as an RTF escape: "\'xx" when Windows-1252 has
// it, else "\uN?" (signed 16-bit units, a surrogate pair above the BMP).
void AggiungiEscape(std::string& out, std::string_view carattere, char32_t cp, bool valido) {
    if (!valido) {
        out += "\\'";
        out += Esadecimale2(static_cast<unsigned char>(carattere[0]));
        return;
    }
    std::string byte = ACodePage(carattere, CodePage::Windows1252);
    if (byte.size() == 1 && byte[0] != '?') {
        out += "\\'";
        out += Esadecimale2(static_cast<unsigned char>(byte[0]));
        return;
    }
    auto unita = [&out](int u) {
        out += "\\u";
        out += Intero(u > 32767 ? u - 65536 : u);
        out += '?';
    };
    if (cp > 0xFFFF) {
        cp -= 0x10000;
        unita(0xD800 + static_cast<int>(cp >> 10));
        unita(0xDC00 + static_cast<int>(cp & 0x3FF));
    } else {
        unita(static_cast<int>(cp));
    }
}

// Appends `testo`, turning only its non-ASCII characters into escapes.
void AggiungiAscii(std::string& out, std::string_view testo) {
    std::size_t i = 0;
    while (i < testo.size()) {
        std::size_t j = i;
        while (j < testo.size() && static_cast<unsigned char>(testo[j]) < 0x80) ++j;
        out.append(testo.data() + i, j - i);
        if (j == testo.size()) break;
        std::size_t n;
        bool valido;
        char32_t cp = Decodifica(testo, j, n, valido);
        AggiungiEscape(out, testo.substr(j, n), cp, valido);
        i = j + n;
    }
}

// One piece of an RTF fragment as far as fixed-pitch cells care: how many
// characters it shows and whether it opens or closes a group.
struct Pezzo {
    std::size_t fine;  // index after the piece
    int visibili;      // 0 or 1
    int graffa;        // +1 "{", -1 "}", 0 otherwise
    bool senzaRiserva = false;  // a "\uN" not followed by its fallback character
};

// The group starting at s[i] == '{': index after its matching brace.
std::size_t FineGruppo(std::string_view s, std::size_t i) {
    int livello = 0;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c == '\\') { ++i; continue; }
        if (c == '{') ++livello;
        else if (c == '}' && --livello == 0) return i + 1;
    }
    return s.size();
}

Pezzo ProssimoPezzo(std::string_view s, std::size_t i) {
    char c = s[i];
    if (c == '{') {
        // A field shows one character (the Symbol letter); an ignorable
        // destination shows nothing. Either is kept or dropped whole.
        std::string_view dopo = s.substr(i + 1);
        if (dopo.starts_with("\\field")) return {FineGruppo(s, i), 1, 0};
        if (dopo.starts_with("\\*")) return {FineGruppo(s, i), 0, 0};
        return {i + 1, 0, +1};
    }
    if (c == '}') return {i + 1, 0, -1};
    if (c != '\\') {
        std::size_t n;
        bool valido;
        Decodifica(s, i, n, valido);
        return {i + n, 1, 0};
    }
    if (i + 1 >= s.size()) return {s.size(), 0, 0};
    char d = s[i + 1];
    if (d == '\'') {
        std::size_t j = i + 2;
        while (j < s.size() && j < i + 4 && std::isxdigit(static_cast<unsigned char>(s[j]))) ++j;
        return {j, 1, 0};
    }
    if (!(d >= 'a' && d <= 'z') && !(d >= 'A' && d <= 'Z')) {
        // Control symbols: "\\", "\{", "\}", "\~" (no-break space) and "\_" show one
        // character; the others ("\-", "\*", "\ ") show none.
        bool mostra = d == '\\' || d == '{' || d == '}' || d == '~' || d == '_';
        return {i + 2, mostra ? 1 : 0, 0};
    }
    std::size_t j = i + 1;
    while (j < s.size() && ((s[j] >= 'a' && s[j] <= 'z') || (s[j] >= 'A' && s[j] <= 'Z'))) ++j;
    std::string_view parola = s.substr(i + 1, j - i - 1);
    bool numero = false;
    if (j + 1 < s.size() && s[j] == '-' && s[j + 1] >= '0' && s[j + 1] <= '9') ++j;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9') {
        ++j;
        numero = true;
    }
    if (j < s.size() && s[j] == ' ') ++j;
    if (parola == "u" && numero) {
        // "\uN" is followed by one fallback character, which is not shown. The
        // first half of a surrogate pair shows nothing by itself.
        int unita = 0;
        std::from_chars(s.data() + i + 2, s.data() + j, unita);
        const int visibili = unita >= -10240 && unita <= -9217 ? 0 : 1;
        if (j < s.size() && s[j] != '\\' && s[j] != '{' && s[j] != '}') {
            std::size_t n;
            bool valido;
            Decodifica(s, j, n, valido);
            return {j + n, visibili, 0};
        }
        return {j, visibili, 0, true};
    }
    return {j, parola == "tab" ? 1 : 0, 0};
}

// The first `quanti` visible characters of an RTF fragment, with the groups left
// open by the cut closed again, so that an escape or a group is never cut in half.
std::string PrimiVisibili(std::string_view s, int quanti) {
    std::string out;
    int visti = 0;
    int aperte = 0;
    bool senzaRiserva = false;
    for (std::size_t i = 0; i < s.size() && visti < quanti;) {
        Pezzo p = ProssimoPezzo(s, i);
        if (p.graffa < 0 && aperte == 0) {
            // A stray brace would close an outer group.
            // An empty group in its place keeps what precedes it (a control word,
            // a "\\uN" still waiting for its fallback) from running into what follows.
            if (senzaRiserva) out += '?';
            senzaRiserva = false;
            out += "{}";
            i = p.fine;
            continue;
        }
        out.append(s.substr(i, p.fine - i));
        senzaRiserva = p.senzaRiserva;
        visti += p.visibili;
        aperte += p.graffa;
        i = p.fine;
    }
    // What follows the cut must not become the fallback of a "\uN" left without one.
    if (senzaRiserva) out += '?';
    out.append(static_cast<std::size_t>(std::max(aperte, 0)), '}');
    return out;
}

// "N.rest": the visible length N and the rest. False when the text has no point;
// a prefix that is not an integer counts the rest's own visible length.
bool PrefissoVisibile(std::string_view testo, int& visibili, std::string_view& resto) {
    std::size_t punto = testo.find('.');
    if (punto == std::string_view::npos) return false;
    resto = testo.substr(punto + 1);
    std::string_view numero = testo.substr(0, punto);
    auto [fine, errore] = std::from_chars(numero.data(), numero.data() + numero.size(), visibili);
    if (errore != std::errc() || fine != numero.data() + numero.size() || numero.empty()) {
        resto = testo;
        visibili = VisibleLength(testo);
    }
    return true;
}

std::string Spazi(int n) { return n > 0 ? std::string(static_cast<std::size_t>(n), ' ') : std::string(); }

// A header in a column with a negative width shows what follows its first point.
std::string_view SenzaPrefisso(std::string_view testo, int larghezza) {
    if (larghezza >= 0) return testo;
    std::size_t punto = testo.find('.');
    return punto == std::string_view::npos ? testo : testo.substr(punto + 1);
}

std::string BordiCella(int colore) {
    std::string b = "\\brdrcf" + Intero(colore) + "\\brdrw5 ";
    return "\\clbrdrt\\brdrs" + b + "\\clbrdrl\\brdrs" + b + "\\clbrdrb\\brdrs" + b + "\\clbrdrr\\brdrs" + b;
}

int Modulo(int x) { return x < 0 ? -x : x; }
int Caratteri(int larghezza, int twipsPerCarattere) {
    return static_cast<int>(Arrotonda(static_cast<double>(larghezza) / twipsPerCarattere));
}

// The em fraction a character of the preview's fixed-pitch face advances:
// 0.600 in Courier New and Liberation Mono, 0.602 in DejaVu Sans Mono, the
// stand-ins the preview falls back on; the small reserve keeps a row that
// fills the line from wrapping in the widest of them.
constexpr double AvanzamentoFisso = 0.605;

// How many fixed-pitch characters of `punti` points fit in `twips`.
int CaratteriInTwips(int twips, int punti) {
    if (punti <= 0) return std::numeric_limits<int>::max();
    return static_cast<int>(std::floor(twips / (20.0 * punti * AvanzamentoFisso)));
}

// Word-processor flavour: a cell keeps \trgaph70 blank on either side,
// inside its borders of 5 twips.
constexpr int MargineCellaRTF = 2 * 70 + 2 * 5;

// The em width an RTF fragment shows in the proportional report faces (Arial
// and its metric stand-ins), bold at its widest: figures 0.556, the point and
// the comma 0.278, the minus 0.333, narrow letters, wide ones, capitals, the
// rest (escapes and symbols among them) as an average lower-case letter.
double LarghezzaEm(std::string_view rtf) {
    double em = 0;
    for (std::size_t i = 0; i < rtf.size();) {
        const Pezzo p = ProssimoPezzo(rtf, i);
        if (p.visibili > 0) {
            const char c = p.fine == i + 1 ? rtf[i] : '\0';
            if (c >= '0' && c <= '9') em += 0.556;
            else if (c == '.' || c == ',') em += 0.278;
            else if (c == '-') em += 0.333;
            else if (c != '\0' && std::string_view("iljtfrI:;' |()").find(c) != std::string_view::npos) em += 0.35;
            else if (c == 'm' || c == 'w' || c == 'M' || c == 'W') em += 0.9;
            else if (c >= 'A' && c <= 'Z') em += 0.73;
            else em += 0.62 * p.visibili;
        }
        i = p.fine;
    }
    return em;
}

// The room a word-processor cell of `larghezza` twips leaves its text [twip].
int SpazioCella(int larghezza) { return std::max(Modulo(larghezza) - MargineCellaRTF, 0); }

// Narrows the cells of a preview table row (`caratteri`, per column) so that
// the row holds at most `massimo` characters. Only blanks are given up: a
// column keeps `necessari` characters, room for its widest text and the blank
// that parts it from its neighbour, and the columns give in proportion to
// what they hold beyond that. A table that cannot fit without cutting its
// values keeps them whole (the row then stays as narrow as they allow).
void StringiCelle(std::vector<int>& caratteri, const std::vector<int>& necessari, int massimo) {
    long totale = 0, margine = 0;
    for (std::size_t c = 0; c < caratteri.size(); ++c) {
        totale += caratteri[c];
        margine += std::max(caratteri[c] - necessari[c], 0);
    }
    const long togliere = std::min(totale - massimo, margine);
    if (togliere <= 0) return;
    long tolti = 0;
    std::vector<int> resto(caratteri.size());
    for (std::size_t c = 0; c < caratteri.size(); ++c) {
        const int libero = std::max(caratteri[c] - necessari[c], 0);
        const int via = static_cast<int>(togliere * libero / margine);
        caratteri[c] -= via;
        resto[c] = libero - via;
        tolti += via;
    }
    // What the proportion left over comes from the columns with room to spare,
    // the widest first.
    while (tolti < togliere) {
        const auto c = static_cast<std::size_t>(std::max_element(resto.begin(), resto.end()) - resto.begin());
        --caratteri[c];
        --resto[c];
        ++tolti;
    }
}

// A cell that is one number between marks that hold no letter or digit
// ("-12.5", "(<0.0003)", "*(>0.3)"): the marks and the number's text apart.
struct CellaNumero {
    std::string_view prima, numero, dopo;
    double valore = 0;

    /// The cell with its number written in at most `spazio` characters (NumeroAccorciato).
    std::string Accorciata(int spazio, char sep) const {
        return std::string(prima) + NumeroAccorciato(valore, spazio, sep) + std::string(dopo);
    }
};

std::optional<CellaNumero> NumeroNellaCella(std::string_view testo, char sep) {
    const auto cifra = [](char c) { return c >= '0' && c <= '9'; };
    const auto segno = [&](std::size_t i) {
        const char c = testo[i];
        // RTF markup and characters beyond ASCII make the cell a text.
        return c == '\\' || c == '{' || c == '}' || static_cast<unsigned char>(c) >= 0x80 ||
               std::isalnum(static_cast<unsigned char>(c)) != 0;
    };
    std::size_t inizio = 0;
    while (inizio < testo.size() && !cifra(testo[inizio]) &&
           !(testo[inizio] == sep && inizio + 1 < testo.size() && cifra(testo[inizio + 1])))
        ++inizio;
    if (inizio == testo.size()) return std::nullopt;
    if (inizio > 0 && (testo[inizio - 1] == '-' || testo[inizio - 1] == '+')) --inizio;
    std::size_t i = inizio;
    if (testo[i] == '-' || testo[i] == '+') ++i;
    while (i < testo.size() && cifra(testo[i])) ++i;
    if (i < testo.size() && testo[i] == sep) {
        ++i;
        while (i < testo.size() && cifra(testo[i])) ++i;
    }
    if (i < testo.size() && (testo[i] == 'E' || testo[i] == 'e')) {
        std::size_t j = i + 1;
        if (j < testo.size() && (testo[j] == '-' || testo[j] == '+')) ++j;
        if (j < testo.size() && cifra(testo[j])) {
            while (j < testo.size() && cifra(testo[j])) ++j;
            i = j;
        }
    }
    for (std::size_t k = 0; k < testo.size(); ++k)
        if ((k < inizio || k >= i) && segno(k)) return std::nullopt;
    CellaNumero c{testo.substr(0, inizio), testo.substr(inizio, i - inizio), testo.substr(i)};
    std::string punto(c.numero);
    std::replace(punto.begin(), punto.end(), sep, '.');
    const std::optional<double> x = ConvertiReale(punto);
    if (!x || !std::isfinite(*x)) return std::nullopt;
    c.valore = *x;
    return c;
}

}  // namespace

int ReportChapters::Add(int parent, std::string text) {
    if (parent < -1 || parent >= static_cast<int>(Nodes.size()))
        throw std::invalid_argument("ReportChapters::Add: no such parent node");
    Nodes.push_back({std::move(text), parent});
    return static_cast<int>(Nodes.size()) - 1;
}

std::string EscapeRtf(std::string_view testo) {
    std::string out;
    out.reserve(testo.size() + 8);
    for (std::size_t i = 0; i < testo.size();) {
        unsigned char c = static_cast<unsigned char>(testo[i]);
        if (c < 0x80) {
            if (c == '\\' || c == '{' || c == '}') out += '\\';
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        std::size_t n;
        bool valido;
        char32_t cp = Decodifica(testo, i, n, valido);
        AggiungiEscape(out, testo.substr(i, n), cp, valido);
        i += n;
    }
    return out;
}

int VisibleLength(std::string_view rtf) {
    int n = 0;
    for (std::size_t i = 0; i < rtf.size();) {
        Pezzo p = ProssimoPezzo(rtf, i);
        n += p.visibili;
        i = p.fine;
    }
    return n;
}

std::string SimboliRTF(std::string_view simboli, std::string_view pedice, bool conDimensione) {
    // The letters are written as what they mean, Unicode escapes in a text
    // font: a Symbol-font field shows nothing in the word processors that do
    // not map that font. A reader without Unicode shows the escape's fallback,
    // the Latin letter that stood for the Greek one. Each letter still shows
    // as one character, so the fixed-pitch tables keep their widths.
    std::string out = conDimensione ? "{\\f3\\fs26 " : "{\\f3 ";
    std::size_t altri = 0;  // start of the run of other characters, kept as they are
    const auto chiudiAltri = [&](std::size_t fine) {
        out += EscapeRtf(TestoSimbolo(simboli.substr(altri, fine - altri)));
    };
    for (std::size_t i = 0; i < simboli.size(); ++i) {
        const char c = simboli[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) continue;
        chiudiAltri(i);
        std::string lettera = EscapeRtf(TestoSimbolo(simboli.substr(i, 1)));  // "\uN?"
        lettera.back() = c;
        out += lettera;
        altri = i + 1;
    }
    chiudiAltri(simboli.size());
    out += '}';
    if (!pedice.empty()) {
        out += "{\\sub ";
        out += pedice;
        out += '}';
    }
    return out;
}

std::string AllineaTestoFisso(std::string_view testo, int w) {
    if (w >= 0) {
        int v = VisibleLength(testo);
        if (v < w) return Spazi(w - v) + std::string(testo);
        // A number that does not fit is written shorter, never cut: a cut
        // "22107.." would read ten times smaller than 221071.78.
        const char sep = SeparatoreDecimale();
        if (const std::optional<CellaNumero> c = NumeroNellaCella(testo, sep)) {
            const int spazio = w - 1 - static_cast<int>(c->prima.size() + c->dopo.size());
            const std::string corto = c->Accorciata(spazio, sep);
            return Spazi(std::max(w - static_cast<int>(corto.size()), 1)) + corto;
        }
        if (w < 3) return " ..";
        return " " + PrimiVisibili(testo, w - 3) + "..";
    }
    int visibili;
    std::string_view resto;
    if (PrefissoVisibile(testo, visibili, resto)) return Spazi(-w - visibili) + std::string(resto);
    return Spazi(-w - VisibleLength(testo)) + std::string(testo);
}

std::string FormatoCellaRTF(std::string_view testo, std::string_view a, int w) {
    int b;
    int v;
    std::string_view corpo = testo;
    if (w < 0) {
        b = -w;
        std::string_view resto;
        if (PrefissoVisibile(testo, v, resto)) corpo = resto;
        else v = VisibleLength(testo);
    } else {
        b = w;
        v = VisibleLength(testo);
    }
    if (v >= b) return std::string(corpo);
    int spazi = b - v;
    if (a == "qr") return Spazi(spazi) + std::string(corpo);
    if (a == "qc") {
        int prima = static_cast<int>(Arrotonda(spazi / 2.0));
        return Spazi(prima) + std::string(corpo) + Spazi(spazi - prima);
    }
    return std::string(corpo) + Spazi(spazi);
}

DocumentoRTF::DocumentoRTF(ScritturaTesto& file, VarianteRTF variante)
    : file_(&file), variante_(std::move(variante)) {
    buffer_.reserve(SogliaBuffer + 4096);
}

DocumentoRTF::DocumentoRTF(VarianteRTF variante) : variante_(std::move(variante)) {}

DocumentoRTF::~DocumentoRTF() {
    // What is still buffered reaches the file when the writer finishes normally;
    // after an exception the caller discards the file anyway.
    if (file_ && !buffer_.empty()) {
        try {
            Svuota();
        } catch (...) {
        }
    }
}

void DocumentoRTF::Scrivi(std::string_view rtf) {
    AggiungiAscii(buffer_, rtf);
    if (file_ && buffer_.size() >= SogliaBuffer) Svuota();
}

void DocumentoRTF::Riga(std::string_view rtf) {
    AggiungiAscii(buffer_, rtf);
    buffer_ += "\r\n";
    if (file_ && buffer_.size() >= SogliaBuffer) Svuota();
}

void DocumentoRTF::Svuota() {
    if (!file_) return;
    file_->ScriviByte(buffer_);
    buffer_.clear();
}

void DocumentoRTF::IntestazioneRTF(std::string_view h, std::string_view f, int p, int u,
                                   const FontRelazioneRTF& font, const LegendaUnitaRTF& legenda) {
    font_ = font;
    Riga("{\\rtf1\\ansi");
    Riga("{\\fonttbl");
    Riga("{\\f1\\froman\\fcharset2 Symbol;}");
    Riga("{\\f2\\fmodern Courier New;}");
    Riga("{\\f3\\froman Times New Roman;}");
    Riga("{\\f4\\fswiss Arial;}");
    Riga("{\\f5\\fswiss Humanst521 Cn Bt;}");
    Riga("{\\f6\\fswiss\\fcharset0\\fprq2 Arial;}");
    Riga("{\\f7\\fswiss\\fcharset0\\fprq2 Arial Narrow;}");
    Riga("{\\f8\\froman Garamond;}");
    Riga("{\\f9\\ " + EscapeRtf(font.Nome) + ";}");
    Riga("}");

    std::string stile;
    if (font.Stile & 1) stile += "\\b";
    if (font.Stile & 2) stile += "\\i";
    if (font.Stile & 4) stile += "\\ul";
    if (font.Stile & 8) stile += "\\strike";
    StileTestoRTF = "\\sl288\\slmult1\\f9\\fs" + Intero(2 * font.Dimensione) + " " + stile + "\\qj";
    StileTestoFissoRTF = "\\sl288\\slmult1\\f2\\fs" + Intero(2 * variante_.DimensioneTestoFissoRTF);
    ColoreBordiTabelleRTF = 16;

    Riga("{\\colortbl;");
    for (const char* colore : Colori) Riga(colore);
    Riga("}");

    Riga("{\\stylesheet");
    Riga("{\\widctlpar\\adjustright \\fs20\\lang1040\\cgrid \\snext0 Normal;}");
    for (int k = 1; k <= 7; ++k)
        Riga("{" + StileParagrafoRTF(k) + " \\sbasedon0 \\snext0 \\sautoupd heading " + Intero(k) + ";}");
    Riga("}");

    Riga("{\\*\\listtable");
    Riga("{\\list\\listtemplateid1");
    for (int k = 1; k <= 7; ++k) {
        Riga("{\\listlevel\\levelnfc0\\leveljc0\\levelfollow0\\levelstartat1\\levelspace0\\levelindent0");
        std::string testo = "{\\leveltext\\'" + Esadecimale2(2 * k - 1) + "\\'00";
        for (int j = 1; j < k; ++j) testo += ".\\'" + Esadecimale2(j);
        Riga(testo + ";}");
        std::string numeri = "{\\levelnumbers";
        for (int j = 1; j <= k; ++j) numeri += "\\'" + Esadecimale2(2 * j - 1);
        Riga(numeri + ";}");
        std::string rientro = Intero(288 + 144 * k);
        Riga("\\s" + Intero(k) + "\\fi-" + rientro + "\\li" + rientro + "\\jclisttab\\tx" + rientro + " }");
    }
    Riga("{\\listname ;}\\listid1}}");
    Riga("{\\*\\listoverridetable");
    Riga("{\\listoverride\\listid1\\listoverridecount0\\ls1}}");

    Riga("\\paperw" + Intero(PaginaRTF::Larghezza));
    Riga("\\paperh" + Intero(PaginaRTF::Altezza));
    Riga("\\margl" + Intero(PaginaRTF::MargineSinistro));
    Riga("\\margr" + Intero(PaginaRTF::MargineDestro));
    Riga("\\margt" + Intero(PaginaRTF::MargineAlto));
    Riga("\\margb" + Intero(PaginaRTF::MargineBasso));
    std::string prima = Intero(p == 0 ? 1 : p);
    Riga("\\pgnstart");
    Riga("\\pgnstart" + prima);
    Riga("\\sectd");
    Riga("\\pgnrestart");
    Riga("\\pgnstarts" + prima);
    Riga("\\headery709");
    Riga("\\footery709");

    Riga("{\\header \\pvpara\\phmrg\\posxr\\posy0 \\f5\\fs20");
    Riga("{\\field{\\*\\fldinst {\\f4\\fs18\\ PAGE }}}{\\par }");
    Riga("\\pard \\qc\\brdrb\\brdrs\\brdrw15\\brsp20 ");
    Riga(EscapeRtf(h) + "\\par }");

    Riga("{\\footer {\\qc\\f5\\fs16 " + EscapeRtf(f));
    if (u < 63) {
        std::string riga = " " + EscapeRtf(legenda.Didascalia);
        for (int k = 0; k < 6; ++k) {
            if (u & (1 << k)) continue;
            riga += "  ";
            riga += SigleUnita[k];
            riga += " = ";
            riga += EscapeRtf(legenda.NomiUnita[static_cast<std::size_t>(k)]);
        }
        Riga(riga + "\\par }}");
    } else {
        Riga("\\par }}");
    }
}

std::string DocumentoRTF::StileTitoloRTF(int livello) const {
    if (livello == 0) return "\\qc\\b\\f4\\fs36 ";
    return "\\pard\\plain " + StileParagrafoRTF(livello + variante_.LivelloBaseTitoliRTF);
}

std::string DocumentoRTF::StileParagrafoRTF(int livello) const {
    if (livello >= 1 && livello <= 7) return NumeriTitoliNelTesto ? SenzaElenco(StiliTitoli[livello]) : StiliTitoli[livello];
    return TestoFissoRTF ? StileTestoFissoRTF : StileTestoRTF;
}

struct DocumentoRTF::Tabella {
    std::string_view didascalia;
    int livello;
    int righe;
    int n;
    std::span<const std::string> intestazioni;
    bool estesa;
    bool mostraIntestazione;
    std::span<const std::string> allineamentiIntestazioni;
    std::span<const std::string> allineamentiColonne;
    std::span<const int> larghezze;
    std::span<const int> tipi;
    std::span<const DatiColonnaRTF> dati;
    std::span<const int> decimali;
    const std::optional<CorpoTabellaRTF>& corpo;
};

void DocumentoRTF::TabellaRTF(std::string_view didascalia, int livello, int righe, int n,
                              std::span<const std::string> intestazioni, std::span<const int> larghezze,
                              std::span<const int> tipi, std::span<const DatiColonnaRTF> dati,
                              std::span<const int> decimali, const std::optional<CorpoTabellaRTF>& corpo) {
    ScriviTabella({didascalia, livello, righe, n, intestazioni, false, true, {}, {}, larghezze, tipi,
                   dati, decimali, corpo});
}

void DocumentoRTF::TabellaRTFEstesa(std::string_view didascalia, int livello, int righe, int n,
                                    std::span<const std::string> intestazioni, int intestazioneVisibile,
                                    std::span<const std::string> allineamentiIntestazioni,
                                    std::span<const std::string> allineamentiColonne,
                                    std::span<const int> larghezze, std::span<const int> tipi,
                                    std::span<const DatiColonnaRTF> dati, std::span<const int> decimali,
                                    const std::optional<CorpoTabellaRTF>& corpo) {
    if (allineamentiIntestazioni.size() < static_cast<std::size_t>(n) + 1 ||
        allineamentiColonne.size() < static_cast<std::size_t>(n) + 1)
        throw std::invalid_argument("TabellaRTFEstesa: an alignment is missing");
    ScriviTabella({didascalia, livello, righe, n, intestazioni, true, intestazioneVisibile == 1,
                   allineamentiIntestazioni, allineamentiColonne, larghezze, tipi, dati, decimali, corpo});
}

void DocumentoRTF::ScriviTabella(const Tabella& t) {
    const std::size_t n = t.n > 0 ? static_cast<std::size_t>(t.n) : 0;
    if (t.intestazioni.size() < n + 1 || t.larghezze.size() < n + 1 || t.tipi.size() < n ||
        t.dati.size() < n || t.decimali.size() < n)
        throw std::invalid_argument("TabellaRTF: a column description is missing");
    for (std::size_t c = 0; c < n; ++c) {
        if (t.larghezze[c + 1] == 0 || t.righe <= 0) continue;
        bool coerente = std::visit([](auto* p) { return p != nullptr; }, t.dati[c]) &&
                        ((t.tipi[c] == ColonnaIntera && std::holds_alternative<const int*>(t.dati[c])) ||
                         (t.tipi[c] == ColonnaReale && std::holds_alternative<const double*>(t.dati[c])) ||
                         (t.tipi[c] == ColonnaTesto && std::holds_alternative<const std::string*>(t.dati[c])));
        if (!coerente) throw std::invalid_argument("TabellaRTF: column data do not match their kind");
    }

    const bool wp = !TestoFissoRTF;
    const bool annidata = t.corpo && t.corpo->Annidata;
    const int precisione = t.estesa ? 12 : 15;
    const int twipsPerCarattere = t.estesa ? 100 : 120;
    // A table nested in a cell of another is written as a word processor
    // reads one: its paragraphs at depth 2, its cells ended by \nestcell and
    // each row's definition after the row, in the nested-table properties,
    // with a paragraph mark for the readers that know no nested tables.
    const std::string inizioRiga = annidata ? "\\qc\\intbl\\itap2 " : "\\qc\\intbl ";
    const std::string fineCella = annidata ? "\\nestcell " : "\\cell ";
    std::string definizioneAnnidata;  // the nested row's definition, header mark apart
    const auto fineRiga = [&](bool intestazione) -> std::string {
        if (!annidata) return "}\\intbl\\row";
        return "}{\\*\\nesttableprops \\trowd \\itap2 " + std::string(intestazione ? "\\trhdr " : "") +
               definizioneAnnidata + "\\nestrow}{\\nonesttables \\par}";
    };
    const auto larghezza = [&t](std::size_t c) { return t.larghezze[c]; };

    auto valore = [&](std::size_t c, int r) -> std::string {
        const std::size_t i = static_cast<std::size_t>(r - 1);
        const DatiColonnaRTF& d = t.dati[c];
        if (auto p = std::get_if<const int*>(&d)) return Intero((*p)[i]);
        if (auto p = std::get_if<const double*>(&d)) return FormatoFisso((*p)[i], precisione, t.decimali[c]);
        return std::get<const std::string*>(d)[i];
    };
    // The table's font size in points.
    const int puntiTabella = t.corpo ? t.corpo->DimensioneFont : font_.Dimensione - 1;
    // Word-processor flavour: a number wider than its cell at the table's font
    // would break over two lines, so it is written shorter, as the preview
    // writes it; a header that would break takes a smaller font.
    const bool adatta = t.corpo && t.corpo->AdattaCelle;
    // The text in a font small enough for `spazio` twips, half points, never
    // below 5 points, where a cell stops being read. Sizes the text sets for
    // its own parts (a symbol's) shrink by the same ratio, else they would
    // keep the width the group was to take away.
    const auto rimpicciolito = [&](std::string testo, int spazio) -> std::string {
        const double em = LarghezzaEm(testo);
        if (em * 20 * puntiTabella <= spazio || em <= 0) return testo;
        const int mezziPunti = std::max(static_cast<int>(std::floor(spazio / (em * 10))), 10);
        const double rapporto = mezziPunti / (2.0 * puntiTabella);
        std::string scalato;
        for (std::size_t i = 0; i < testo.size();) {
            std::size_t j = i + 3;
            if (testo.compare(i, 3, "\\fs") == 0 && j < testo.size() && std::isdigit(static_cast<unsigned char>(testo[j]))) {
                while (j < testo.size() && std::isdigit(static_cast<unsigned char>(testo[j]))) ++j;
                const int dimensione = std::stoi(testo.substr(i + 3, j - i - 3));
                scalato += "\\fs" + Intero(std::max(static_cast<int>(std::floor(dimensione * rapporto)), 10));
                i = j;
            } else {
                scalato += testo[i++];
            }
        }
        return "{\\fs" + Intero(mezziPunti) + " " + scalato + "}";
    };
    const auto adattaNumero = [&](std::string testo, std::size_t c) {
        if (!adatta) return testo;
        const int spazio = SpazioCella(larghezza(c));
        const auto entra = [&](std::string_view t) { return LarghezzaEm(t) * 20 * puntiTabella <= spazio; };
        if (entra(testo)) return testo;
        const char sep = SeparatoreDecimale();
        const std::optional<CellaNumero> numero = NumeroNellaCella(testo, sep);
        if (!numero) return testo;
        // The longest form that fits, else the shortest that reads the same,
        // in a smaller font where even that one is too wide.
        for (int k = static_cast<int>(numero->numero.size()) - 1; k >= 1; --k) {
            std::string corto = numero->Accorciata(k, sep);
            if (entra(corto)) return corto;
        }
        return rimpicciolito(numero->Accorciata(0, sep), spazio);
    };
    const auto adattaIntestazione = [&](std::string_view testo, std::size_t c) -> std::string {
        if (!adatta) return std::string(testo);
        return rimpicciolito(std::string(testo), SpazioCella(larghezza(c)));
    };
    // Preview flavour: the characters of each cell, from its width in twips,
    // narrowed when the row would not fit in the text of the page (a word
    // processor wraps such a row, and its last cells land under the first).
    std::vector<int> caratteri(n + 1, 0);
    if (!wp) {
        for (std::size_t c = 0; c <= n; ++c)
            if (larghezza(c) != 0) caratteri[c] = Caratteri(Modulo(larghezza(c)), twipsPerCarattere);
        const int massimo = CaratteriInTwips(PaginaRTF::LarghezzaTesto, puntiTabella);
        if (std::accumulate(caratteri.begin(), caratteri.end(), 0L) > massimo) {
            std::vector<int> necessari(n + 1, 0);
            const auto serve = [&](std::size_t c, int visibili) {
                necessari[c] = std::max(necessari[c], std::min(visibili + 1, caratteri[c]));
            };
            for (std::size_t c = 0; c <= n; ++c) {
                if (larghezza(c) == 0) continue;
                if (t.mostraIntestazione) {
                    int v;
                    std::string_view resto;
                    if (!(larghezza(c) < 0 && PrefissoVisibile(t.intestazioni[c], v, resto)))
                        v = VisibleLength(t.intestazioni[c]);
                    serve(c, v);
                }
                for (int r = 1; r <= t.righe; ++r)
                    serve(c, VisibleLength(c == 0 ? Intero(r) : valore(c - 1, r)));
            }
            StringiCelle(caratteri, necessari, massimo);
        }
    }
    // A header keeps the sign of its width.
    const auto caratteriIntestazione = [&](std::size_t c) { return larghezza(c) < 0 ? -caratteri[c] : caratteri[c]; };

    if (!t.didascalia.empty())
        Riga("{" + StileTitoloRTF(t.livello) + std::string(t.didascalia) + " :} \\par");

    auto definizioneCelle = [&](int sinistra) {
        std::string celle;
        int x = sinistra;
        for (std::size_t c = 0; c <= n; ++c) {
            if (larghezza(c) == 0) continue;
            if (ColoreBordiTabelleRTF >= 0) celle += BordiCella(ColoreBordiTabelleRTF);
            x += Modulo(larghezza(c));
            celle += "\\cellx" + Intero(x);
        }
        return celle;
    };
    if (!t.corpo) {
        Riga("{\\sl240\\slmult1\\fs" + Intero(2 * font_.Dimensione - 2));
        if (wp) Riga("\\trowd \\trgaph70\\trleft0 " + definizioneCelle(0));
    } else if (wp && annidata) {
        definizioneAnnidata = "\\trgaph70\\trleft" + Intero(t.corpo->Rientro) + definizioneCelle(t.corpo->Rientro);
        Riga("{\\sl240\\slmult1");
    } else if (wp) {
        Riga("{\\sl240\\slmult1\\trowd \\itap1 \\trgaph70\\trleft" + Intero(t.corpo->Rientro));
        Riga(definizioneCelle(t.corpo->Rientro));
    } else {
        Riga("{\\sl240\\slmult1");
    }

    const std::string gruppoFont = t.corpo ? "{\\fs" + Intero(2 * t.corpo->DimensioneFont) + " " : "";
    if (t.mostraIntestazione) {
        std::string riga;
        if (t.corpo) Riga(gruppoFont + (annidata && wp ? "\\b " : "\\b \\trhdr "));
        else riga = "{\\b \\trhdr ";
        if (wp) {
            riga += inizioRiga;
            if (larghezza(0) != 0) riga += adattaIntestazione(SenzaPrefisso(t.intestazioni[0], larghezza(0)), 0) + fineCella;
            riga += t.estesa ? "{\\qc " : "{\\qr ";
            for (std::size_t c = 1; c <= n; ++c) {
                if (larghezza(c) == 0) continue;
                riga += adattaIntestazione(SenzaPrefisso(t.intestazioni[c], larghezza(c)), c);
                riga += fineCella;
            }
            riga += fineRiga(true);
        } else {
            for (std::size_t c = 0; c <= n; ++c) {
                if (larghezza(c) == 0) continue;
                const int w = caratteriIntestazione(c);
                riga += t.estesa ? FormatoCellaRTF(t.intestazioni[c], t.allineamentiIntestazioni[c], w)
                                 : AllineaTestoFisso(t.intestazioni[c], w);
            }
            riga += " \\par";
        }
        Riga(riga + "}");
    }
    if (t.corpo) Riga(gruppoFont);

    std::string riga;
    for (int r = 1; r <= t.righe; ++r) {
        riga.clear();
        if (wp) {
            riga += inizioRiga;
            if (larghezza(0) != 0) riga += Intero(r) + fineCella;
            riga += t.estesa ? "{" : "{\\qr ";
            for (std::size_t c = 1; c <= n; ++c) {
                if (larghezza(c) == 0) continue;
                if (t.estesa) riga += "\\" + t.allineamentiColonne[c] + " ";
                riga += adattaNumero(valore(c - 1, r), c);
                riga += fineCella;
            }
            riga += fineRiga(false);
        } else {
            if (larghezza(0) != 0) {
                const int w = caratteri[0];
                riga += t.estesa ? FormatoCellaRTF(Intero(r), t.allineamentiIntestazioni[0], w)
                                 : AllineaTestoFisso(Intero(r), w);
            }
            for (std::size_t c = 1; c <= n; ++c) {
                if (larghezza(c) == 0) continue;
                const int w = caratteri[c];
                riga += t.estesa ? FormatoCellaRTF(valore(c - 1, r), t.allineamentiColonne[c], w)
                                 : AllineaTestoFisso(valore(c - 1, r), w);
            }
            riga += " \\par";
        }
        Riga(riga);
    }
    if (t.corpo) Riga("}");
    Riga("\\pard }");
}

bool ScriviFileRelazione(const std::string& nomeFile, const std::string& messaggio,
                         const std::function<void(ScritturaTesto& file)>& scrivi) {
    try {
        ScritturaTesto file(nomeFile);
        scrivi(file);
        file.Conferma();
        return true;
    } catch (...) {
        // The writer is gone by now, and with it the temporary file.
        Bip();
        MostraErrore(messaggio + " " + nomeFile);
        return false;
    }
}

}  // namespace suite
