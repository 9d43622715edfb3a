/*
 * Turns numbers into text and text back into numbers, for files and for display. Formatting breaks
 * a double into decimal digits and an exponent, rounds those digits to the wanted count, then
 * writes them in fixed, general, exponent or fixed-width file notation. Parsing accepts a text as
 * a whole or gives no value. Overloads without a separator argument read shared separators that
 * the setters change, while the file forms write a point regardless. The shortening functions use
 * both directions: they format candidates and read them back to measure the loss.
 */
#include "foundation/Numeri.h"
#include "foundation/NumeriAccorciati.h"
#include "foundation/FormatoNumero.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>

namespace suite {
namespace {

char separatoreSistema = '.';
char separatoreMigliaia = ',';

constexpr int CifreInterne = 18;

// A finite value as decimal digits: value = 0.d1 d2 ... dn x 10^esponente, as the
// class library keeps it (so 25 has digits "25" and esponente 2). Zero has no digits.
struct Decimale {
    bool negativo = false;
    int esponente = 0;
    int n = 0;
    std::array<char, CifreInterne + 1> cifre{};
};

// The value correctly rounded to 18 significant digits, trailing zeros dropped.
Decimale Scomponi(double x) {
    Decimale d;
    d.negativo = std::signbit(x);
    if (x == 0) {
        // Negative zero loses its sign here, so it prints like plain zero.
        d.negativo = false;
        return d;
    }
    char buf[40];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific,
                             CifreInterne - 1);
    // buf: d.ddddddddddddddddde±xx
    const char* p = buf;
    d.cifre[d.n++] = *p++;
    if (*p == '.') ++p;
    while (p < res.ptr && *p != 'e') d.cifre[d.n++] = *p++;
    int e = 0;
    // from_chars refuses a leading plus, so the plus of "e+01" is stepped over; a minus is left
    // for it to read.
    std::from_chars(p + 1 + (p[1] == '+'), res.ptr, e);
    // The buffer holds d.ddd x 10^e while the digits here stand after the point, hence one more:
    // 25 comes as 2.5e+01 and gets esponente 2.
    d.esponente = e + 1;
    while (d.n > 0 && d.cifre[d.n - 1] == '0') --d.n;
    return d;
}

// Keeps `tenere` digits (0 keeps none), rounding a dropped half away from zero.
void Tronca(Decimale& d, int tenere) {
    if (tenere >= d.n) return;
    // The first digit lies more than one place below the last one kept, so the value cannot reach
    // half a unit: 0.006 at one decimal gives 0.
    if (tenere < 0) {
        d.n = 0;
        return;
    }
    // The next digit alone decides, and it comes from the stored binary value: 1.005 is
    // 1.00499999999999989 to 18 digits, so two decimals give 1.00.
    bool su = d.cifre[tenere] >= '5';
    d.n = tenere;
    if (su) {
        int i = d.n - 1;
        while (i >= 0 && d.cifre[i] == '9') --i;
        // All kept digits were nines, or none was kept, so the carry makes a new leading 1 and
        // raises the exponent. 999.7 at three digits becomes 1000; 0.06 at one decimal, with no
        // digit kept, becomes 0.1.
        if (i < 0) {
            d.cifre[0] = '1';
            d.n = 1;
            ++d.esponente;
        } else {
            ++d.cifre[i];
            // The nines passed by the carry would now be zeros, so they are cut off instead of
            // rewritten.
            d.n = i + 1;
        }
    }
    while (d.n > 0 && d.cifre[d.n - 1] == '0') --d.n;
}

// Reads past the end as zero. Trailing zeros are not stored, and rounding only lowers n, so the
// array may still hold old digits there.
char Cifra(const Decimale& d, int i) { return i < d.n ? d.cifre[i] : '0'; }

bool NonFinito(double x, std::string& out) {
    if (std::isnan(x)) {
        out += "Nan";
        return true;
    }
    if (std::isinf(x)) {
        out += x > 0 ? "+Inf" : "-Inf";
        return true;
    }
    return false;
}

void Esponente(std::string& out, int e, bool segnoPiu, int cifreMin) {
    out += 'E';
    if (e < 0) {
        out += '-';
        e = -e;
    } else if (segnoPiu) {
        out += '+';
    }
    char buf[8];
    auto r = std::to_chars(buf, buf + sizeof buf, e);
    for (int k = static_cast<int>(r.ptr - buf); k < cifreMin; ++k) out += '0';
    out.append(buf, r.ptr);
}

// d.ddd with `cifre` digits (at least 1) and the exponent.
void ScriviEsponente(std::string& out, Decimale d, int precisione, int cifreEsp, bool piu,
                     char sep, bool togliZeri) {
    Tronca(d, precisione);
    if (d.negativo && d.n > 0) out += '-';
    // With togliZeri only the stored digits appear; otherwise the mantissa is filled with zeros to
    // `precisione` digits.
    int mostrate = togliZeri ? std::max(d.n, 1) : precisione;
    out += Cifra(d, 0);
    if (mostrate > 1) {
        out += sep;
        for (int i = 1; i < mostrate; ++i) out += Cifra(d, i);
    }
    Esponente(out, d.n == 0 ? 0 : d.esponente - 1, piu, cifreEsp);
}

void ScriviGenerale(std::string& out, Decimale d, int precisione, char sep) {
    Tronca(d, precisione);
    if (d.n == 0) {
        out += '0';
        return;
    }
    // Fixed notation from 0.0001 up to `precisione` integer digits, as the class
    // library's general format does (its documentation says 0.00001; it never was).
    if (d.esponente > precisione || d.esponente < -3) {
        ScriviEsponente(out, d, precisione, 0, false, sep, true);
        return;
    }
    if (d.negativo) out += '-';
    if (d.esponente <= 0) {
        out += '0';
        out += sep;
        // A negative esponente counts the zeros after the point: 0.05 has -1, giving "0.0" and
        // then "5".
        for (int i = d.esponente; i < 0; ++i) out += '0';
        out.append(d.cifre.data(), d.n);
        return;
    }
    for (int i = 0; i < d.esponente; ++i) out += Cifra(d, i);
    if (d.n > d.esponente) {
        out += sep;
        out.append(d.cifre.data() + d.esponente, d.n - d.esponente);
    }
}

int Limita(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

}  // namespace

std::int64_t Arrotonda(double x) {
    // Converting a value outside the integer range is undefined; a runaway scale
    // must not crash a drawing, so such values saturate (and NaN gives 0).
    constexpr double limite = 9223372036854775807.0;  // 2^63
    if (std::isnan(x)) return 0;
    if (x >= limite) return std::numeric_limits<std::int64_t>::max();
    if (x <= -limite) return std::numeric_limits<std::int64_t>::min();
    // nearbyint follows the current rounding mode, by default halves to even: 2.5 gives 2 and 3.5
    // gives 4.
    return static_cast<std::int64_t>(std::nearbyint(x));
}

// Appends a field of exactly 23 characters: sign or blank, 15 digits with a point after the first,
// E, a sign and four exponent digits. 25 becomes " 2.50000000000000E+0001". Non-finite values are
// right-aligned in the same width.
void AggiungiRealeFile(std::string& out, double x) {
    if (!std::isfinite(x)) {
        std::string s;
        NonFinito(x, s);
        out.append(23 - s.size(), ' ');
        out += s;
        return;
    }
    // Every file real goes through here: the field is built in place and
    // appended once.
    Decimale d = Scomponi(x);
    Tronca(d, 15);
    char campo[23];
    campo[0] = d.negativo && d.n > 0 ? '-' : ' ';
    campo[1] = Cifra(d, 0);
    campo[2] = '.';
    for (int i = 1; i < 15; ++i) campo[2 + i] = Cifra(d, i);
    int e = d.n == 0 ? 0 : d.esponente - 1;
    campo[17] = 'E';
    campo[18] = e < 0 ? '-' : '+';
    if (e < 0) e = -e;
    // Filled from the right, so short exponents get their leading zeros from the same loop.
    for (int i = 22; i >= 19; --i, e /= 10) campo[i] = static_cast<char>('0' + e % 10);
    out.append(campo, sizeof campo);
}

std::string RealeFile(double x) {
    std::string s;
    s.reserve(23);
    AggiungiRealeFile(s, x);
    return s;
}

void AggiungiInteroFile(std::string& out, std::int64_t n) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, n);
    out.append(buf, r.ptr);
}

std::string InteroFile(std::int64_t n) {
    std::string s;
    AggiungiInteroFile(s, n);
    return s;
}

std::string DataOraCorrente(const char* formato) {
    std::time_t adesso = std::time(nullptr);
    std::tm locale{};
    localtime_r(&adesso, &locale);
    char testo[64];
    // strftime returns 0 when the result does not fit, leaving the buffer contents unspecified, so
    // the text is then empty.
    return std::strftime(testo, sizeof testo, formato, &locale) ? testo : "";
}

std::string FormatoFisso(double x, int precisione, int decimali) {
    return FormatoFisso(x, precisione, decimali, separatoreSistema);
}

// Writes exactly `decimali` decimals while the integer part fits in `precisione` digits, and falls
// back to the general format otherwise: 1234567 at five digits gives "1.2346E6".
std::string FormatoFisso(double x, int precisione, int decimali, char sep) {
    std::string out;
    if (NonFinito(x, out)) return out;
    precisione = Limita(precisione, 1, CifreInterne);
    decimali = Limita(decimali, 0, CifreInterne);
    Decimale d = Scomponi(x);
    if (d.esponente > precisione) {
        ScriviGenerale(out, d, precisione, sep);
        return out;
    }
    // Digits up to the last decimal, capped by the precision; places beyond the cap are filled
    // with zeros. 123.456 with two decimals gives "123.46", but with precision 4 it gives
    // "123.50".
    Tronca(d, std::min(precisione, d.esponente + decimali));
    if (d.n > 0 && d.esponente > precisione) {  // rounding carried into a new digit
        ScriviGenerale(out, d, precisione, sep);
        return out;
    }
    // A value rounded to nothing loses its sign: -0.004 with two decimals gives "0.00".
    if (d.negativo && d.n > 0) out += '-';
    if (d.esponente <= 0 || d.n == 0) {
        out += '0';
    } else {
        for (int i = 0; i < d.esponente; ++i) out += Cifra(d, i);
    }
    if (decimali > 0) {
        out += sep;
        for (int k = 0; k < decimali; ++k) {
            int i = d.esponente + k;  // digit index of decimal k
            // A negative index is a zero between the point and the first digit: for 0.05 the first
            // decimal has index -1, the second index 0, the 5.
            out += (d.n == 0 || i < 0) ? '0' : Cifra(d, i);
        }
    }
    return out;
}

std::string FormatoGenerale(double x, int precisione) {
    return FormatoGenerale(x, precisione, separatoreSistema);
}

std::string FormatoGenerale(double x, int precisione, char sep) {
    std::string out;
    if (NonFinito(x, out)) return out;
    ScriviGenerale(out, Scomponi(x), Limita(precisione, 1, CifreInterne), sep);
    return out;
}

std::string FormatoEsponente(double x, int precisione, int cifreEsponente) {
    return FormatoEsponente(x, precisione, cifreEsponente, separatoreSistema);
}

// Keeps the mantissa's trailing zeros and the exponent's plus: 25 with three digits and two
// exponent digits gives "2.50E+01".
std::string FormatoEsponente(double x, int precisione, int cifreEsponente, char sep) {
    std::string out;
    if (NonFinito(x, out)) return out;
    ScriviEsponente(out, Scomponi(x), Limita(precisione, 1, CifreInterne),
                    Limita(cifreEsponente, 0, 4), true, sep, false);
    return out;
}

char SeparatoreDecimale() { return separatoreSistema; }
char SeparatoreMigliaia() { return separatoreMigliaia; }
void ImpostaSeparatoreMigliaia(char separatore) { separatoreMigliaia = separatore; }

std::string FormatoNumero(double x, int precisione, int decimali) {
    return FormatoNumero(x, precisione, decimali, separatoreSistema, separatoreMigliaia);
}

std::string FormatoNumero(double x, int precisione, int decimali, char sep, char migliaia) {
    std::string fisso = FormatoFisso(x, precisione, decimali, sep);
    // Exponent forms are not grouped. The finite test is separate because "Nan" and "+Inf" contain
    // no capital E.
    if (!std::isfinite(x) || fisso.find('E') != std::string::npos) return fisso;
    const std::size_t inizio = fisso[0] == '-' ? 1 : 0;
    std::size_t fine = inizio;
    while (fine < fisso.size() && fisso[fine] >= '0' && fisso[fine] <= '9') ++fine;
    std::string out = fisso.substr(0, inizio);
    for (std::size_t i = inizio; i < fine; ++i) {
        // Counts from the end of the integer digits; the first test keeps 123456 from starting
        // with a separator.
        if (i > inizio && (fine - i) % 3 == 0) out += migliaia;
        out += fisso[i];
    }
    out.append(fisso, fine, std::string::npos);
    return out;
}
void ImpostaSeparatoreDecimale(char separatore) { separatoreSistema = separatore; }

std::optional<std::int64_t> ConvertiIntero(std::string_view t) {
    std::size_t i = 0;
    bool neg = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) neg = t[i++] == '-';
    int base = 10;
    if (i < t.size() && t[i] == '$') {
        base = 16;
        ++i;
    }
    if (i >= t.size()) return std::nullopt;
    std::uint64_t v = 0;
    // Reading into an unsigned value makes from_chars refuse another sign, so "+-5" and "$-5" give
    // no value.
    auto r = std::from_chars(t.data() + i, t.data() + t.size(), v, base);
    if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return std::nullopt;
    if (base == 16) {
        // Hexadecimal texts are bit patterns: "$FFFFFFFF" is -1 of a 32-bit integer.
        if (v > 0xFFFFFFFFull) return std::nullopt;
        // Values with bit 31 set become negative by subtracting 2^32: "$80000000" is -2147483648,
        // while "$7FFFFFFF" stays 2147483647.
        std::int64_t s = v > 0x7FFFFFFFull ? static_cast<std::int64_t>(v) - 0x100000000ll
                                           : static_cast<std::int64_t>(v);
        return neg ? -s : s;
    }
    if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
    std::int64_t s = static_cast<std::int64_t>(v);
    return neg ? -s : s;
}

// Checks the syntax by hand before converting, which keeps out forms such as "inf" and "nan" that
// from_chars accepts. Digits on one side of the point are enough: "5." and ".5" pass, "." does
// not.
std::optional<double> ConvertiReale(std::string_view t) {
    std::size_t i = 0, n = t.size();
    bool neg = false;
    if (i < n && (t[i] == '+' || t[i] == '-')) neg = t[i++] == '-';
    const std::size_t inizio = i;
    std::size_t cifre = 0;
    while (i < n && t[i] >= '0' && t[i] <= '9') ++i, ++cifre;
    if (i < n && t[i] == '.') {
        ++i;
        while (i < n && t[i] >= '0' && t[i] <= '9') ++i, ++cifre;
    }
    if (cifre == 0) return std::nullopt;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
        std::size_t ce = 0;
        while (i < n && t[i] >= '0' && t[i] <= '9') ++i, ++ce;
        // An exponent mark needs digits: "1e" and "1e+" are refused.
        if (ce == 0) return std::nullopt;
    }
    if (i != n) return std::nullopt;
    double v = 0;
    std::string_view corpo = t.substr(inizio);
    // from_chars needs a digit before the point: ".5" is handed over as "0.5".
    std::string tmp;
    if (!corpo.empty() && corpo[0] == '.') {
        tmp = "0";
        tmp += corpo;
        corpo = tmp;
    }
    auto r = std::from_chars(corpo.data(), corpo.data() + corpo.size(), v);
    if (r.ec == std::errc::result_out_of_range) {
        // Underflow reads as the nearest tiny value or zero; overflow is not a real.
        v = std::strtod(std::string(corpo).c_str(), nullptr);
        if (std::isinf(v)) return std::nullopt;
    } else if (r.ec != std::errc()) {
        return std::nullopt;
    }
    return neg ? -v : v;
}

std::optional<double> ConvertiRealeSistema(std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    const char separatore = SeparatoreDecimale();
    if (separatore == '.') return ConvertiReale(t);
    // With another separator in force a point is refused, not reinterpreted: under a comma "1,5"
    // reads as 1.5 and "1.5" gives no value.
    if (t.find('.') != std::string_view::npos) return std::nullopt;
    std::string testo(t);
    for (char& c : testo)
        if (c == separatore) c = '.';
    return ConvertiReale(testo);
}

// Picks the closest text within `spazio` characters, or, when none fits, the shortest one within
// half a percent, even if wider. For 0.00012345 in 6 characters "1.2E-4" fits but is 2.8% off, so
// "1.23E-4" is returned. NaN and infinities give an empty text.
std::string NumeroAccorciato(double x, int spazio, char sep) {
    const auto letto = [sep](std::string t) {
        std::replace(t.begin(), t.end(), sep, '.');
        return ConvertiReale(t).value_or(std::numeric_limits<double>::quiet_NaN());
    };
    std::string migliore, piuCorto;
    double erroreMigliore = std::numeric_limits<double>::infinity();
    const auto prova = [&](std::string forma) {
        const double errore = std::fabs(letto(forma) - x);
        // Written as a negated comparison so that a NaN error, from a text that does not read
        // back, is rejected too.
        if (!(errore <= 0.005 * std::fabs(x))) return;
        if (piuCorto.empty() || forma.size() < piuCorto.size()) piuCorto = forma;
        // Of forms equally close (an exact value), the shortest.
        const bool meglio =
            errore < erroreMigliore || (errore == erroreMigliore && forma.size() < migliore.size());
        if (static_cast<int>(forma.size()) <= spazio && meglio) {
            erroreMigliore = errore;
            migliore = std::move(forma);
        }
    };
    for (int d = 14; d >= 0; --d) prova(FormatoFisso(x, 15, d, sep));
    for (int m = 15; m >= 1; --m) {
        std::string e = FormatoEsponente(x, m, 0, sep);
        // The plus carries no information, and dropping it saves a character: "1E+5" becomes
        // "1E5".
        if (const std::size_t p = e.find("E+"); p != std::string::npos) e.erase(p + 1, 1);
        prova(std::move(e));
    }
    return migliore.empty() ? piuCorto : migliore;
}

std::string FormatoFissoLeggibile(double x, int precisione, int decimali, int spazio) {
    return FormatoFissoLeggibile(x, precisione, decimali, spazio, separatoreSistema);
}

std::string FormatoFissoLeggibile(double x, int precisione, int decimali, int spazio, char sep) {
    std::string fisso = FormatoFisso(x, precisione, decimali, sep);
    if (x == 0 || !std::isfinite(x)) return fisso;
    // Only a text without any nonzero digit loses the value; an exponent form
    // from the fixed format's fallback carries its digits.
    if (fisso.find_first_of("123456789") != std::string::npos) return fisso;
    // Without a given width the replacement aims at that of the fixed text: 0.0004 with two
    // decimals would show "0.00" and becomes "4E-4", also four characters.
    return NumeroAccorciato(x, spazio > 0 ? spazio : static_cast<int>(fisso.size()), sep);
}

}  // namespace suite
