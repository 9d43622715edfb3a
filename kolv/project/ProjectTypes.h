// Small building blocks of the beam program's data: 1-based arrays and the
// little records that many groups share.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace kolv {

/// An array indexed 0..N whose data live in slots 1..N; slot 0 exists and is
/// cleared by the resets, so loops run from 1 to the count kept beside it.
template <class T, std::size_t N>
using UpTo = std::array<T, N + 1>;

/// A point of a section polygon in the local axes of its beam or cast part.
struct PointYZ {
    double Y = 0;  ///< transverse coordinate y' [L]
    double Z = 0;  ///< vertical coordinate z' [L]

    bool operator==(const PointYZ&) const = default;
};

/// A point in the global (or local) axes of the model.
struct Point3 {
    double X = 0;  ///< abscissa along the span [L]
    double Y = 0;  ///< transverse coordinate [L]
    double Z = 0;  ///< vertical coordinate [L]

    bool operator==(const Point3&) const = default;
};

/// Start and end abscissa of one segment of a beam or cast part.
struct SegmentRange {
    double Start = 0;  ///< start abscissa in the local axes [L]
    double End = 0;    ///< end abscissa in the local axes [L]

    bool operator==(const SegmentRange&) const = default;
};

/// Two reals of one label displacement or drawing offset.
struct Offset2 {
    double DX = 0;  ///< first component [L]
    double DY = 0;  ///< second component [L]

    bool operator==(const Offset2&) const = default;
};

constexpr int MaxSezioniVerifica = 20;   ///< check sections of one group

/// One group of check sections of the detailed report.
struct GruppoSezioniVerifica {
    int N = 0;                                        ///< sections, 0..20
    UpTo<double, MaxSezioniVerifica> X{};             ///< abscissa of each section [L]
    UpTo<std::string, MaxSezioniVerifica> Nome;       ///< name of each section

    bool operator==(const GruppoSezioniVerifica&) const = default;
};

/// Check sections of the detailed report: three groups (1 first and second
/// phase, 2 lifting, 3 transport) and the number of the report's first page.
struct SezioniVerifica {
    UpTo<GruppoSezioniVerifica, 3> Gruppi;
    int PrimaPagina = 1;  ///< first page number; in the companion copy 0 = pages not numbered

    bool operator==(const SezioniVerifica&) const = default;
};

}  // namespace kolv
