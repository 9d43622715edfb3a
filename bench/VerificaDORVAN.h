// The typical section check of the dorvan benchmarks: a 30-vertex outline,
// 20 bars, 50 ultimate and 3 x 30 service combinations, all checks on; and
// result windows that are never shown.
#pragma once

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "dorvan/engines/DriverDORVAN.h"

namespace dorvan {

class UscitaMuta final : public UscitaDORVAN {
public:
    bool RisultatiVisibili() override { return false; }
    void MostraRisultati() override {}
    void ChiudiRisultati() override {}
    void DisponiPannelliOutput() override {}
    void RiempiCombinazioni(int, const std::vector<std::string>&, int) override {}
    void AbilitaMenu(bool, bool, bool, bool, bool) override {}
    void RidisegnaRisultati() override {}
    bool BozzaVisibile() override { return false; }
    void MostraBozza() override {}
    void ChiudiBozza() override {}
    bool AggiornaBozza(const std::string&) override { return true; }
    bool AttesaVisibile() override { return false; }
    void MostraAttesa() override {}
    void ChiudiAttesa() override {}
    bool AggiornaAttesa(double) override { return true; }
};

inline void VerificaTipica(DatiVerifica& v) {
    // A clockwise 30-gon of radius 40, 20 bars of 20 mm on a circle of radius 34.
    v.NVerticiSez1 = 30;
    for (int i = 1; i <= 30; ++i) {
        const double t = -2 * std::numbers::pi * (i - 1) / 30;
        v.XVerticiSez1[static_cast<std::size_t>(i)] = 40 * std::cos(t);
        v.YVerticiSez1[static_cast<std::size_t>(i)] = 40 * std::sin(t);
    }
    v.NArmatureA = 20;
    for (int i = 1; i <= 20; ++i) {
        const double t = 2 * std::numbers::pi * (i - 1) / 20;
        v.ArmatureA[i] = {34 * std::cos(t), 34 * std::sin(t), 3.14, 20, 1};
    }
    // Parabola-rectangle concrete and elastic-plastic steel, so that the
    // interaction domain is traced too.
    v.LegameSez1 = {0, 3, 1, 3, 1, -0.0035, -3000, -0.002, 0, 3000000, 750000000, 0, 0, 1.0};
    v.MaterialeSez1.Resistenza = 3000;
    v.MaterialeSez1.EpsMin = -0.0035;
    v.MaterialeSez1.EpsMax = 1.0;
    v.MaterialeSez1.Ecm = 3144716;  // C25/30, so that the crack widths are computed too
    v.MaterialeSez1.Fctm = 255.81;
    v.LegameArmatureA = {0, 4, 1, 2, 2, 1, -0.01, -45000, -0.00218, 0, 20600000, 0, 0, 20600000, 0.00218, 45000, 0.01, 45000};
    v.MaterialeArmatureA.Fyk = 45000;
    v.MaterialeArmatureA.EpsMin = -0.01;
    v.MaterialeArmatureA.EpsMax = 0.01;
    v.AbilitaSLU = v.AbilitaTaglio = v.AbilitaTensioniSLE = v.AbilitaFessurazione = true;
    v.NCombSLU = 50;
    for (int k = 1; k <= 50; ++k) v.CombSLU[k] = {"U" + std::to_string(k), -2e5 * k, 0, 0, -1e6 * k, 5e5 * k, 1e4};
    v.NCombRare = v.NCombFrequenti = v.NCombQuasiPerm = 30;
    for (int k = 1; k <= 30; ++k) {
        v.CombRare[k] = {"R", -1e5 * k, 0, 0, -5e5 * k, 2e5 * k, 0};
        v.CombFrequenti[k] = {"F", -8e4 * k, 0, 0, -4e5 * k, 1e5 * k, 0};
        v.CombQuasiPerm[k] = {"Q", -6e4 * k, 0, 0, -3e5 * k, 5e4 * k, 0};
    }
}

}  // namespace dorvan
