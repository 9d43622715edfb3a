// Line-by-line reading and writing of the beam project's text files: the
// reading and writing steps the main file, the companion file and the import
// share, and the strand-template record stored in both project files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/TxtFls.h"
#include "kolv/project/DatiProgettoKQV.h"
#include "kolv/project/MascheraTrefoli.h"

namespace kolv {

/// Reads the items of a project file in order. Every step either returns the
/// value or throws suite::ErroreIO: a malformed number, the end of the file and
/// a count beyond its array all end the read the same way.
class LettoreProgetto {
public:
    explicit LettoreProgetto(suite::FileTesto& file) : file_(file) {}

    suite::FileTesto& File() { return file_; }

    /// A 32-bit integer token on the current line (numbers beyond it are malformed).
    int Intero();
    double Reale();
    /// Moves to the next line, skipping what is left of the current one.
    void FineRiga() { file_.ProssimaRiga(); }

    int InteroRiga();
    double RealeRiga();
    /// A whole line: "TRUE" in any case is true, anything else false.
    bool Booleano();
    /// A whole line, unchanged.
    std::string Testo() { return file_.LeggiRiga(); }
    /// The rest of the current line without its leading blanks, then the next line.
    std::string RestoRiga();
    /// A line holding a count that indexes an array of `massimo` entries: a count
    /// outside 0..massimo ends the read before any element is stored; so does,
    /// when `byteMinimi` is given, a count of more entries of that many bytes
    /// than the rest of the file holds.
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
    suite::FileTesto& file_;
};

/// Writes the items of a project file. Values on one line are separated by
/// `separatore` (one blank in the main file, two in the companion file).
class ScrittoreProgetto {
public:
    ScrittoreProgetto(suite::ScritturaTesto& file, std::string_view separatore)
        : file_(file), separatore_(separatore) {}

    suite::ScritturaTesto& File() { return file_; }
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

    suite::ScritturaTesto& file_;
    std::string_view separatore_;
    bool inizioRiga_ = true;
};

/// Runs one optional block of a file: a failure inside it (most often the end
/// of a file written by an older version) ends that block only.
template <class F>
void Facoltativo(F&& blocco) {
    try {
        blocco();
    } catch (const suite::ErroreIO&) {
    }
}

/// Appends one strand-template record, from a copy of the record, in the form
/// both project files share.
void ScriviMascheraTrefoli(suite::ScritturaTesto& file, MascheraTrefoli maschera);

/// Reads one strand-template record into `maschera`. A level of more than 40
/// holes keeps its first 40 and puts message 0965 into `messaggio`; more than 25
/// levels end the read.
void ControllaForiFermagetto(suite::FileTesto& file, MascheraTrefoli& maschera, std::string& messaggio);

}  // namespace kolv

namespace kolv {

// Records of the companion file read the same way by the project's reader and
// by the import: each reads its lines and leaves the file after them.
void LeggiCalcestruzzoPref(LettoreProgetto& in, CalcestruzzoPrefabbricato& c);
void LeggiCalcestruzzoGetto(LettoreProgetto& in, CalcestruzzoInOpera& c);
void LeggiAcciaioLento(LettoreProgetto& in, AcciaioLentoProgetto& a);
void LeggiAcciaioPrec(LettoreProgetto& in, AcciaioPrecProgetto& a);
void LeggiCaricoDistribuito(LettoreProgetto& in, CaricoDistribuitoFase1& c);
void LeggiCaricoConcentrato(LettoreProgetto& in, CaricoConcentratoFase1& c);
/// Name, strand type, flag and the line of area, material and stress.
void LeggiGruppoTrefoli(LettoreProgetto& in, GruppoTrefoliProgetto& g);
/// The line of strands, sheathed strands and sheath length of one level.
void LeggiLivelloGruppo(LettoreProgetto& in, LivelloGruppoTrefoli& l);
/// The per-level line of the unsymmetric sheaths.
void LeggiGuaineLivello(LettoreProgetto& in, LivelloGruppoTrefoli& l);
void LeggiBarra(LettoreProgetto& in, BarraLongitudinale& b);
void LeggiZona(LettoreProgetto& in, ZonaStaffe& z);
void LeggiBarreAppoggio(LettoreProgetto& in, BarreAppoggio& b);
void LeggiRigaSupplementare(LettoreProgetto& in, RigaArmaturaSupplementare& r);
/// The tendon's two names and its two data lines.
void LeggiCavo(LettoreProgetto& in, CavoPosteso& c);
void LeggiPunto(LettoreProgetto& in, Point3& p);
/// One path-generation stretch: three lines of reals and the shape.
void LeggiTrattoGenerazione(LettoreProgetto& in, TrattoGenerazioneCavo& t);
void LeggiInterfaccia(LettoreProgetto& in, DatiInterfaccia& d);

}  // namespace kolv
