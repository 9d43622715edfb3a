// Line-by-line reading and writing of the suite's project files: the item
// kinds every project file shares (integers, 23-character reals, whole-line
// texts and booleans), read strictly so that any malformed or missing item ends
// the read with ErroreIO.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/TxtFls.h"

namespace suite {

/// Reads the items of a project file in order. Every step either returns the
/// value or throws ErroreIO: a malformed number, the end of the file and
/// a count beyond its array all end the read the same way.
class LettoreProgetto {
public:
    explicit LettoreProgetto(FileTesto& file) : file_(file) {}

    FileTesto& File() { return file_; }

    /// A 32-bit integer token on the current line (numbers beyond it are malformed).
    int Intero();
    double Reale();
    /// Moves to the next line, skipping what is left of the current one.
    void FineRiga() { file_.ProssimaRiga(); }

    int InteroRiga();
    double RealeRiga();
    /// A whole line: "TRUE" in any case is true, anything else false.
    bool Booleano();
    /// The same with blanks around the word ignored.
    bool BooleanoSpazi();
    /// A whole line, unchanged.
    std::string Testo() { return file_.LeggiRiga(); }
    /// The rest of the current line without its leading blanks, then the next line.
    std::string RestoRiga();
    /// A line holding a count that indexes an array of `massimo` entries: a count
    /// outside 0..massimo ends the read before any element is stored; so does a
    /// count of entries the data end right after, and, when `byteMinimi` is
    /// given, a count of more entries of that many bytes than the rest of the
    /// file holds.
    int Conteggio(int massimo, std::uint64_t byteMinimi = 0);
    /// Before each entry of a list whose count the file gives: the end of the
    /// data there ends the read (single reads past a Ctrl-Z give empty values,
    /// so the loop would otherwise run to its count on nothing).
    void Voce() { file_.RichiediDati(); }
    /// Skips `righe` whole lines.
    void Salta(int righe);
    /// Skips `voci` entries of `righe` lines each, a count of the file's.
    void SaltaVoci(long long voci, int righe);

private:
    FileTesto& file_;
};

/// Writes the items of a project file. Values on one line are separated by
/// `separatore` (one blank in the main file, two in the companion file).
class ScrittoreProgetto {
public:
    ScrittoreProgetto(ScritturaTesto& file, std::string_view separatore)
        : file_(file), separatore_(separatore) {}

    ScritturaTesto& File() { return file_; }
    std::string_view Separatore() const { return separatore_; }

    /// One value of the current line, preceded by the separator unless it opens the line.
    ScrittoreProgetto& R(double x);
    ScrittoreProgetto& I(std::int64_t n);
    /// One value followed by the separator (lines whose every value, the last
    /// one included, is followed by it).
    ScrittoreProgetto& RS(double x);
    ScrittoreProgetto& IS(std::int64_t n);
    /// Text on the current line, after the separator unless it opens the line.
    ScrittoreProgetto& T(std::string_view testo);
    /// Ends the current line.
    void Fine();

    void Riga(std::string_view testo = {});
    void Intero(std::int64_t n) { I(n).Fine(); }
    void Reale(double x) { R(x).Fine(); }
    void Booleano(bool valore);

private:
    void Separa();

    ScritturaTesto& file_;
    std::string_view separatore_;
    bool inizioRiga_ = true;
};

/// Runs one optional block of a file: a failure inside it (most often the end
/// of a file written by an older version) ends that block only.
template <class F>
void Facoltativo(F&& blocco) {
    try {
        blocco();
    } catch (const ErroreIO&) {
    }
}

}  // namespace suite
