// The two section archives as the cross-section editor reads them: the steel
// sections "ZURIVOV.ACC" and the precast prestressed sections "ZURIVOV.CAP".
// Both are three-level trees (group, type, section); every level is a 1-based
// array whose element 0 is empty. Values are in the suite's base units.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Initiera.h"
#include "sections/ZurivovDatiSezione.h"
#include "sections/ZurivovSezione.h"

namespace sections {

template <class Section>
struct ArchiveType {
    std::string Name;
    std::vector<Section> Sections{Section{}};  ///< 1..S
};

template <class Section>
struct ArchiveGroup {
    std::string Name;
    std::vector<ArchiveType<Section>> Types{ArchiveType<Section>{}};  ///< 1..T
};

template <class Section>
struct Archive {
    std::vector<ArchiveGroup<Section>> Groups{ArchiveGroup<Section>{}};  ///< 1..G

    std::size_t GroupCount() const { return Groups.size() - 1; }
    /// The entry [g][t][s] (1-based), or nullptr when there is none.
    const Section* Find(std::int32_t g, std::int32_t t, std::int32_t s) const {
        if (g < 1 || static_cast<std::size_t>(g) >= Groups.size()) return nullptr;
        const auto& tipi = Groups[static_cast<std::size_t>(g)].Types;
        if (t < 1 || static_cast<std::size_t>(t) >= tipi.size()) return nullptr;
        const auto& sezioni = tipi[static_cast<std::size_t>(t)].Sections;
        if (s < 1 || static_cast<std::size_t>(s) >= sezioni.size()) return nullptr;
        return &sezioni[static_cast<std::size_t>(s)];
    }
};

/// A steel section of "ZURIVOV.ACC" (the fields the editor keeps).
struct SteelArchiveSection {
    std::string Name;
    std::vector<double> X{0.0}, Y{0.0};   ///< outline 1..n [L]
    double Xg = 0, Yg = 0;                ///< centroid [L]
    double A = 0, Jx = 0, Jy = 0, Jt = 0; ///< area [L²], second moments, torsion constant [L⁴]
    std::int32_t OmegaClass = 0;          ///< first of the six check values
    double PlasticCoefficient = 0, AeffRatio = 0;
    std::int32_t Torsion = 0;             ///< 1 = open section
    double Jmin = 0;                      ///< [L⁴]
    std::vector<double> CheckX{0.0}, CheckY{0.0};  ///< check points 1..c, as read
    std::vector<DimensionLine> Dimensions{DimensionLine{}};  ///< 1..m

    std::int32_t VertexCount() const { return static_cast<std::int32_t>(X.size()) - 1; }
    std::int32_t CheckPointCount() const { return static_cast<std::int32_t>(CheckX.size()) - 1; }
};

/// The span section or the end section of a precast archive entry.
struct PrecastOutline {
    std::vector<double> X{0.0}, Y{0.0};  ///< outline 1..n [L]
    double H = 0, B = 0;                 ///< height and width [L]
    double Xg = 0, Yg = 0;               ///< centroid [L]
    double A = 0, Jx = 0, Ct = 0;        ///< [L²], [L⁴], [L⁴] (torsion constant 2 Ct)
    std::vector<DimensionLine> Dimensions{DimensionLine{}};  ///< 1..m
};

/// A modification note of a precast section.
struct SectionNote {
    std::string Data, Ora, Testo;  ///< date, time, text
};

/// A precast section of "ZURIVOV.CAP".
struct PrecastArchiveSection {
    std::string Name;
    std::int32_t EndFlag = 0;    ///< 2: an end section follows the span section; else span only
    std::int32_t VertexCount = 0;
    PrecastOutline Span, End;    ///< End is filled only when EndFlag is 2
    TdatiKOLV Dati;              ///< shear and torsion data, strand template
    std::string ExtraText;       ///< the text line after the template, kept, not shown
    std::vector<SectionNote> Notes{SectionNote{}};  ///< 1..N
};

using SteelArchive = Archive<SteelArchiveSection>;
using PrecastArchive = Archive<PrecastArchiveSection>;

inline constexpr std::string_view NomeArchivioAcciaio = "ZURIVOV.ACC";
inline constexpr std::string_view NomeArchivioCAP = "ZURIVOV.CAP";
inline constexpr std::string_view IntestazioneArchivioAcciaio = "vuxacc1104";
inline constexpr std::string_view IntestazioneArchivioCAP = "vuxcap0910";

enum class ArchiveStatus {
    Read,          ///< read to its end
    FormatError,   ///< opened, but a read failed; the archive keeps what was read
    Unavailable,   ///< could not be opened; the archive is empty
};

/// Reads `cartella` + "ZURIVOV.ACC" (an empty folder is the current folder; a
/// folder ends with its separator). Shows nothing.
ArchiveStatus LeggiArchivioAcciaio(const std::string& cartella, SteelArchive& archivio);
/// Reads `cartella` + "ZURIVOV.CAP". Shows nothing.
ArchiveStatus LeggiArchivioCAP(const std::string& cartella, PrecastArchive& archivio);

/// The message for a failed read: the format error with the full path, or the
/// archive's "not available" text with the folder in double quotes. Empty for
/// ArchiveStatus::Read.
std::string MessaggioArchivioAcciaio(ArchiveStatus esito, const std::string& cartella);
std::string MessaggioArchivioCAP(ArchiveStatus esito, const std::string& cartella);

/// Reads both archives from the folders of the suite settings, reporting each
/// failure with a beep and an error box; the other archive is read regardless.
void CaricaArchivi(SteelArchive& acciaio, PrecastArchive& cap, const suite::ImpostazioniSuite& impostazioni);

}  // namespace sections
