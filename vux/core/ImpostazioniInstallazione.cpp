/*
 * Fills the shared suite settings with the values of a new installation. The full sequence resets
 * everything to the suite defaults, then overlays the unit table kept here and the load
 * categories. Each step writes to the same settings object, so the reset has to come first.
 */
#include "vux/core/ImpostazioniInstallazione.h"

#include <cstddef>
#include <vector>

#include "foundation/Initiera.h"

namespace vux {

void UnitaAlternativeDefault() {
    struct Unita {
        const char* nome;
        double dimensione;
    };
    // ScriviConfigurazione refuses a group of more than 6 units, and the third row already has 6.
    static const std::vector<Unita> tabella[suite::NumeroTipiUnita] = {
        {{"m", 100}, {"mm", 0.1}, {"in", 2.539998}, {"ft", 30.47997}},
        {{"g", 0.001}, {"Ton", 1000}, {"Oz", 0.0283495}, {"Lb", 0.453592}},
        {{"daN", 10}, {"KN", 1000}, {"MN", 1000000}, {"Tonf", 9810}, {"Kgf", 9.81}, {"LB", 4.44974}},
        {{"MPa", 1000000}, {"kg/cm\u00b2", 98100}},
        {{"K", 1}, {"F", 0.5555556}},
        {{"DEG", 0.01745329}, {"GRAD", 0.01570796}},
    };
    for (int k = 0; k < suite::NumeroTipiUnita; ++k) {
        suite::TabellaUnita& t = suite::Impostazioni().Unita[static_cast<std::size_t>(k)];
        t.N = static_cast<int>(tabella[k].size());
        // The lists count from 1, so entry 0 is left alone; "mm" of size 0.1 gets factor 10.
        for (int j = 1; j <= t.N; ++j) {
            t.Nomi[static_cast<std::size_t>(j)] = tabella[k][static_cast<std::size_t>(j - 1)].nome;
            // The settings keep the factor from the base unit, the file the size.
            t.Fattori[static_cast<std::size_t>(j)] = 1.0 / tabella[k][static_cast<std::size_t>(j - 1)].dimensione;
        }
    }
}

void CategorieCaricoDefault() {
    // The installer's table is the suite's default one for codes 1 and 2.
    suite::ImpostazioniSuite& imp = suite::Impostazioni();
    // ConfigurazioneDefault works on these same settings, so they are saved first; the categories
    // are copied out before the restore overwrites them.
    const suite::ImpostazioniSuite prima = imp;
    suite::ConfigurazioneDefault();
    const auto categorie1 = imp.CategorieCarico[1], categorie2 = imp.CategorieCarico[2];
    imp = prima;
    imp.CategorieCarico[1] = categorie1;
    imp.CategorieCarico[2] = categorie2;
}

void ImpostazioniInstallazione() {
    suite::ConfigurazioneDefault();
    UnitaAlternativeDefault();
    CategorieCaricoDefault();
}

}  // namespace vux
