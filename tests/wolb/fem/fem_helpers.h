// Helpers of the plate-solver tests: a solver context with its own flags and
// memo, a scratch project folder, and rectangular meshes of 8-node
// quadrilaterals or 6-node triangles built straight into the solver data.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/foundation/Supporto.h"
#include "tests/wolb/fem/MagliaProva.h"
#include "wolb/fem/CalcoloVOMA.h"
#include "wolb/fem/ElementiVOMA.h"
#include "wolb/fem/ModelloVOMA.h"
#include "wolb/fem/VOMAProg.h"

namespace wolb::test {

/// A context over flags of its own, a fixed clock, and a scratch folder made the
/// project folder.
struct Ambiente {
    bool ok = false;
    std::string messaggio;
    MemoProgresso memo;
    ContestoVOMA ctx{ok, messaggio, memo};
    suite::test::CartellaTemporanea cartella;
    suite::test::MessaggiRegistrati box;

    Ambiente() {
        suite::test::AzzeraImpostazioni();
        ctx.CartellaProgetto = cartella.Percorso().string() + "/";
        ctx.Orologio = [] { return 0.0; };
    }
    std::string Nome(const std::string& file) const { return ctx.CartellaProgetto + file; }
    bool Scrivi(const DatiVOMA& d) const {
        return ScriviModelloFile(d, DialettoModello::Programma(d.NMateriali), Nome("LAST.PBB"));
    }
};

/// The doubles of a result file (little-endian records).
inline std::vector<double> LeggiDoppi(const std::string& nome) {
    const std::string byte = suite::test::LeggiFile(nome);
    std::vector<double> v(byte.size() / 8);
    for (std::size_t i = 0; i < v.size(); ++i) {
        std::uint64_t u = 0;
        for (int k = 7; k >= 0; --k) u = (u << 8) | static_cast<unsigned char>(byte[i * 8 + static_cast<std::size_t>(k)]);
        v[i] = std::bit_cast<double>(u);
    }
    return v;
}

/// Writes a model as "LAST.PBB", runs the whole analysis and reads results back.
struct Analisi : Ambiente {
    DatiVOMA r;  ///< the solver's data after the run

    bool Calcola(const DatiVOMA& modello) {
        EXPECT_TRUE(Scrivi(modello));
        CalcoloVOMA(r, ctx, ctx.CartellaProgetto, false);
        return ok;
    }
    std::vector<double> File(const std::string& nome, int c) const {
        return LeggiDoppi(Nome(nome + std::to_string(c)));
    }
    /// Displacement d (0 Wz, 1 Rx, 2 Ry) of node n in condition c, from "LAST.SP" c.
    double Spost(int c, int n, int dof) const {
        return File("LAST.SP", c)[static_cast<std::size_t>(3 * (n - 1) + dof)];
    }
};

/// Navier series of a simply supported square plate a x a under q (odd m, n).
struct Navier {
    double a, q, D, nu;
    int termini = 301;

    /// w, Mx, My at (x, y).
    std::array<double, 3> Valori(double x, double y) const {
        std::vector<double> sx, sy;
        for (int m = 1; m <= termini; m += 2) {
            sx.push_back(std::sin(m * M_PI * x / a));
            sy.push_back(std::sin(m * M_PI * y / a));
        }
        double w = 0, mx = 0, my = 0;
        for (int i = 0, m = 1; m <= termini; m += 2, ++i)
            for (int j = 0, n = 1; n <= termini; n += 2, ++j) {
                const double k = m * m + n * n;
                const double s = sx[static_cast<std::size_t>(i)] * sy[static_cast<std::size_t>(j)] / (m * n * k * k);
                w += s;
                mx += s * (m * m + nu * n * n);
                my += s * (nu * m * m + n * n);
            }
        const double p4 = std::pow(M_PI, 4);
        return {16 * q * std::pow(a, 4) / (p4 * M_PI * M_PI * D) * w, 16 * q * a * a / p4 * mx,
                16 * q * a * a / p4 * my};
    }
};

}  // namespace wolb::test
