// The value readers and writers shared by the settings file and the check file:
// numbers are found across blanks and line ends, strings take the rest of a
// line, flags are true only for "TRUE" in any case, and a count beyond its
// bound ends the reading as a format error instead of allocating.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/TxtFls.h"

namespace dorvan {

/// A value that cannot be right (a count beyond its bound, an integer outside
/// 32 bits): ends a reading like a malformed number.
struct ErroreFormato {};

class LettoreDORVAN {
public:
    explicit LettoreDORVAN(suite::FileTesto& file) : f_(file) {}

    std::string Riga() { return f_.LeggiRiga(); }
    int Intero();
    double Reale() { return f_.LeggiReale(); }
    void FineRiga() { f_.ProssimaRiga(); }
    bool Booleano();
    int StatoFinestra();
    /// An integer within minimo..massimo, then the end of its line; the data
    /// ending right after a count of entries ends the reading (ErroreIO 100).
    int Conteggio(int massimo, int minimo = 0);
    bool FineFile() { return f_.FineFile(); }

private:
    suite::FileTesto& f_;
};

/// Writes values in the file forms: integers plain, reals in 23 characters.
class ScrittoreDORVAN {
public:
    explicit ScrittoreDORVAN(suite::ScritturaTesto& file) : f_(file) {}

    void Riga(std::string_view testo = {}) { f_.ScriviRiga(testo); }
    /// Integers separated by `separatore` on one line.
    void Interi(std::initializer_list<std::int64_t> valori, std::string_view separatore = " ");
    /// Reals separated by `separatore` on one line.
    void Reali(std::initializer_list<double> valori, std::string_view separatore = " ");
    /// "TRUE" / "FALSE".
    void Flag(bool valore) { f_.ScriviRiga(valore ? "TRUE" : "FALSE"); }

private:
    suite::ScritturaTesto& f_;
};

}  // namespace dorvan
