// Reading steps shared by the section record and the archive readers.
#pragma once

#include <cstdint>

namespace suite {
class FileTesto;
}

namespace sections {

struct TdatiKOLV;

/// Reads the strand template of a record (level count, one line per level, the
/// closing integer), as the record's text form and the precast archive hold it.
void ReadStrandTemplate(suite::FileTesto& file, TdatiKOLV& dati);

/// Reads the current line as an optional real: a line holding nothing but
/// blanks leaves `valore` as it was, otherwise its first number replaces it
/// (suite::ErroreIO(106) when that is not a number). Either way the file moves
/// to the next line, and what follows the number is ignored.
void ReadOptionalReal(suite::FileTesto& file, double& valore);

/// Skips `righe` lines.
void SkipLines(suite::FileTesto& file, int righe);

/// An integer read as a count: suite::ErroreIO(106) when negative or beyond
/// `massimo`, suite::ErroreIO(100) when its entries, of at least `byteMinimi`
/// bytes each, cannot fit in what is left of the file; so that no array is
/// ever sized from a count the data cannot hold. The loop it drives still asks
/// for data before each entry (suite::FileTesto::RichiediDati).
std::int32_t ReadCount(suite::FileTesto& file, std::int64_t massimo, std::uint64_t byteMinimi = 1);

}  // namespace sections
