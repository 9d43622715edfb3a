// The section record: what a precast prestressed section carries besides its
// outline (shear and torsion data of its span and end sections, and its strand
// template), with the text form shared by every strand template of the project
// files.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace suite {
class FileTesto;
class ScritturaTesto;
}  // namespace suite

namespace sections {

/// One section's precast data. The three arrays are 1-based: element 0 carries
/// nothing. Values are in whatever units the source held (base units when read
/// from an archive or a project file); the record keeps no unit of its own.
///
/// The arrays are values, so assigning a record copies them; CopiaDatiSezione
/// additionally trims them to the lengths the counts give.
struct TdatiKOLV {
    /// Shear and torsion data, [1..5] span section, [6..10] end section:
    /// torsional area Ak [L²], total web thickness [L], number of webs [-],
    /// effective wall thickness teff [L], perimeter uk [L]. [0] unused.
    std::array<double, 11> DatiMaschera{};
    std::int32_t NLivelliMaschera = 0;   ///< number of strand levels n (0..)
    std::vector<std::int32_t> NForiLivello{0};   ///< holes of level k, k = 1..n
    std::vector<double> YLivello{0.0};           ///< ordinate of level k [L], k = 1..n
    /// XForo[k][h]: abscissa of hole h of level k [L], h = 1..NForiLivello[k].
    std::vector<std::vector<double>> XForo{std::vector<double>{0.0}};
    std::int32_t ChiusuraMaschera = 0;   ///< closing value, carried unchanged
};

/// Zeroes the ten reals, the level count and the closing value; the arrays keep
/// their elements (with the count at 0 nobody looks at them).
void InizializzaDatiSezione(TdatiKOLV& dati);

/// Deep copy: `destinazione` gets the source's values with arrays of exactly
/// NLivelliMaschera + 1 levels and NForiLivello[k] + 1 holes. A source whose
/// arrays are shorter than its counts promise is padded with zeros.
void CopiaDatiSezione(TdatiKOLV& destinazione, const TdatiKOLV& sorgente);

/// Reads one record in its text form from `file`, positioned at the record's
/// first line, and leaves it after the record's last line. Reports nothing:
/// an I/O error or a malformed number throws suite::ErroreIO for the caller
/// to report. A record cut short keeps the levels it read completely, with the
/// level count lowered to match, so the count never promises missing levels.
void LeggiDatiSezione(suite::FileTesto& file, TdatiKOLV& dati);

/// Appends the record's text form (the lines LeggiDatiSezione reads) to `file`.
void WriteSectionRecord(suite::ScritturaTesto& file, const TdatiKOLV& dati);
/// Appends the strand template alone: the level count, one line per level
/// (hole count, ordinate, abscissae) and the closing value, as
/// ReadStrandTemplate reads it.
void WriteStrandTemplate(suite::ScritturaTesto& file, const TdatiKOLV& dati);

}  // namespace sections
