// Positional text files: the strict reader every settings, project, archive and
// exchange file goes through, and the safe writer every project and settings file
// is written with.
//
// Reading rules (the same for strict and ordinary files, except at the end):
//  - a line ends at CR (13); an LF right after the CR is skipped; a bare LF is an
//    ordinary character for text reads and a blank for number reads;
//  - Ctrl-Z (26) ends the data;
//  - numbers are tokens of characters above 32, separated by any run of
//    characters of code 32 or less.
// In a file opened strictly (ApriTesto) a read that needs characters when the
// file has none left throws ErroreIO(100): a truncated file can never pass for a
// complete one. An ordinary file (Apri) treats the end as end of data instead.
//
// Files are Windows-1252 (or the code page given) on disk; texts come out UTF-8.
#pragma once

#include <fcntl.h>

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/CodePage.h"

namespace suite {

/// An I/O error with the system's numeric code: 2 file not found, 3 path not
/// found, 5 access denied, 8 not enough memory, 100 read beyond the end of the
/// data, 101 disk write error, 103 file not open, 106 invalid numeric input (also
/// a line longer than MaxRiga).
class ErroreIO : public std::runtime_error {
public:
    explicit ErroreIO(int codice);
    int Codice() const { return codice_; }

private:
    int codice_;
};

/// The longest line a reader takes, and the longest run of blanks between two
/// numbers: far beyond any line of the suite's formats. A longer one is a format
/// error (106), found after MaxRiga bytes of it, so a file of one huge line (or
/// of nothing but NULs) costs neither memory nor the time to read all of it.
inline constexpr std::size_t MaxRiga = std::size_t{1} << 20;

/// Opens `percorso` (an exact path) for reading in binary mode, only when it is a
/// regular file: a FIFO would hang the read and a device may never end.
/// ErroreIO with the system code (2, 3, 5) otherwise.
std::FILE* ApriFileRegolare(const std::string& percorso);

/// Files that one program leaves for another to obey (a host's commands, a
/// section handed over, its answer) are taken only from the running user: while
/// an object of this class lives, this thread opens `percorso` for reading only
/// when it is a regular file of the running user not reached through a link,
/// checked on the opened descriptor; otherwise the open fails with ErroreIO(5).
/// Other files (settings read on the way) are opened as ever.
class SoloFileDellUtente {
public:
    explicit SoloFileDellUtente(const std::string& percorso);
    ~SoloFileDellUtente();
    SoloFileDellUtente(const SoloFileDellUtente&) = delete;
    SoloFileDellUtente& operator=(const SoloFileDellUtente&) = delete;
};

/// True when `percorso` names an entry of another user (a file, a link, a FIFO),
/// found without opening it; such an entry is removed when the folder allows,
/// so that it is never looked at again. False when nothing is there or the
/// entry is the running user's (whose reader then judges it).
bool RifiutaFileEstraneo(const std::string& percorso);

/// A text file opened for reading. Owns its OS handle; closes it on destruction.
class FileTesto {
public:
    explicit FileTesto(std::string nome, CodePage codifica = CodePage::Windows1252);
    ~FileTesto();
    FileTesto(const FileTesto&) = delete;
    FileTesto& operator=(const FileTesto&) = delete;

    const std::string& Nome() const { return nome_; }
    bool Aperto() const { return file_ != nullptr; }

    /// Opens for reading, strict: a read past the end throws ErroreIO(100).
    /// An open failure throws ErroreIO with the system code (2, 3, 5...).
    void ApriTesto();
    /// Opens for reading, ordinary: the end of the file is the end of the data.
    void Apri();
    /// Closes; throws ErroreIO(103) when the file was never opened.
    void Chiudi();

    /// Every character up to (not including) the next CR or Ctrl-Z, as UTF-8.
    std::string LeggiTesto();
    /// Skips past the next CR (and an LF right after it).
    void ProssimaRiga();
    /// LeggiTesto followed by ProssimaRiga: one text line.
    std::string LeggiRiga();
    /// The bytes up to the next line end, whichever a file from another system
    /// has (CR LF, LF or CR), without conversion, a Ctrl-Z among them like any
    /// other byte; the line end is skipped. ErroreIO(106) for a line longer
    /// than MaxRiga.
    std::string LeggiRigaGrezza();
    /// True when not a byte remains, whatever it is (a file opened with Apri()).
    bool FineByte() { return !Disponibile(); }
    /// Reads an integer token ("$" for hexadecimal); ErroreIO(106) when not one.
    std::int64_t LeggiIntero();
    /// Reads a real token (point as separator); ErroreIO(106) when not one.
    double LeggiReale();
    /// True at a Ctrl-Z or when no characters remain. Strict files throw
    /// ErroreIO(100) when asked at the very end, so a strict reader never loops.
    bool FineFile();

    // Counted reads. Past a Ctrl-Z single reads give empty values without
    // failing, so a loop driven by a count in the file would run to that count
    // on nothing: such a loop asks for data before each entry, and a count is
    // checked against what the rest of the file can hold before anything is
    // sized from it.

    /// ErroreIO(100) when the data have ended (a Ctrl-Z or the end of the file
    /// is next): called before each entry of a counted list.
    void RichiediDati();
    /// Bytes left after the read position: 0 once the data have ended, at
    /// most the rest of the file.
    std::uint64_t ByteRestanti() const;
    /// ErroreIO(100) when `n` entries of at least `byteMinimi` bytes each cannot
    /// fit in what is left of the data.
    void ControllaConteggio(std::int64_t n, std::uint64_t byteMinimi);

private:
    void Apri(bool stretto);
    bool Riempi();   // refills the buffer; false at the end of an ordinary file
    bool Disponibile() { return pos_ < fine_ || Riempi(); }
    // Appends the buffered bytes up to the first a or b (left unread) to
    // `riga`, within the line length limit; true when it stopped at one.
    bool AccodaFino(char a, char b, std::string& riga);
    /// The next number token (empty when the data end first); a view into the
    /// buffer, or into token_ when the token straddles a refill.
    std::string_view Token(std::size_t massimo);

    std::string nome_;
    CodePage codifica_;
    std::FILE* file_ = nullptr;
    bool stretto_ = false;
    std::vector<char> buffer_;
    std::size_t pos_ = 0;
    std::size_t fine_ = 0;
    std::uint64_t dimensione_ = 0;  // the file's size when opened
    std::uint64_t letti_ = 0;       // bytes taken from the file into the buffer
    std::string token_;
};

/// Writes a text file safely: everything goes to a temporary file beside the
/// target, which replaces the target only when Conferma() succeeds. A writer
/// destroyed without Conferma() removes the temporary file, so a failed save
/// never touches the previous file. Lines end in CR LF; text is converted from
/// UTF-8 to the file's code page.
///
/// The temporary file is created new (never through a link or over a file that
/// is there) under a hidden name of the suite's own (platform::CreaTemporaneo),
/// held while the writer lives, so a program killed mid-save leaves a file that
/// the next start removes, as does the next save or read of the same file
/// (FileTesto::Apri). The new file keeps the permission bits of the one it
/// replaces. A target that is a link of this user is followed: its final file
/// is replaced and the link stays. A link of another user is replaced, never
/// followed, by a file with the bits of a new one. A target with no write permission bit, or
/// one the user may not write, is refused (ErroreIO 5) and left as it was.
/// A file-size limit ends the save as a write error, not the program.
class ScritturaTesto {
public:
    explicit ScritturaTesto(std::string nome, CodePage codifica = CodePage::Windows1252);
    /// Writes the file `nome` (a bare name) of the folder held open by
    /// `cartella`: the temporary file is made in that folder and renamed there,
    /// whatever the folder's path comes to name meanwhile, and the new file gets
    /// the permission bits `permessi` before it takes its name. An entry `nome`
    /// that is a link is replaced, never followed.
    ScritturaTesto(int cartella, std::string nome, unsigned permessi, CodePage codifica = CodePage::Windows1252);
    ~ScritturaTesto();
    ScritturaTesto(const ScritturaTesto&) = delete;
    ScritturaTesto& operator=(const ScritturaTesto&) = delete;

    const std::string& Nome() const { return nome_; }

    /// Text without a line end (UTF-8 in, converted on output).
    ScritturaTesto& Scrivi(std::string_view testo);
    /// Text followed by CR LF.
    ScritturaTesto& ScriviRiga(std::string_view testo = {});
    /// The 23-character real field, the plain integer, with no separator.
    ScritturaTesto& ScriviReale(double x);
    ScritturaTesto& ScriviIntero(std::int64_t n);
    /// Raw bytes, no conversion (already in the file's code page).
    ScritturaTesto& ScriviByte(std::string_view byte);

    /// Flushes, syncs and renames the temporary file over the target. Throws
    /// ErroreIO (101 or the system code) on failure, leaving the target intact.
    void Conferma();

    /// Whether Conferma() syncs the file and its folder to the disk (the
    /// default). Only the fuzz targets turn it off, for the whole process.
    static void ImpostaSincronizzazione(bool attiva);
    /// Conferma() of this file only renames it, without syncing: for files the
    /// program makes again whenever they are lost (a solver's results), which
    /// need only never be seen half written.
    void SenzaSincronizzazione() { sincronizzaFile_ = false; }

private:
    /// Makes the temporary file and opens it for writing; `esiste`: a file is there to replace.
    void Apri(bool esiste);
    void Svuota();

    std::string nome_;
    std::string destinazione_;  // nome_, or the final file of the link nome_ is
    std::string temporaneo_;
    int blocco_ = -1;  // holds temporaneo_ against the cleanup of leftovers until it is renamed or removed
    int cartella_ = AT_FDCWD;  // the folder the names are taken from: the current one, or a folder held open
    int permessi_ = -1;        // the bits the new file gets; -1: those of the file it replaces
    CodePage codifica_;
    std::FILE* file_ = nullptr;
    std::string buffer_;
    bool confermato_ = false;
    bool sincronizzaFile_ = true;
};

/// Copies the regular file `origine` byte for byte to `destinazione` through
/// ScritturaTesto, so with all its care: the copy takes the name only once
/// complete, a link of another user there is replaced and never followed, and
/// a new file gets the bits any new file of the user gets, never the source's.
/// ErroreIO on failure (the source's open code, 100 for a read, 101 for a full
/// disk), with nothing new left under `destinazione`.
void CopiaFile(const std::string& origine, const std::string& destinazione);

}  // namespace suite
