// The texts of the section controls of the editor, and the two moves between
// them and a section: loading a section into the texts, and storing the texts
// into a section with the validation of a registration.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "zurivov/ZURIVOVProc.h"

namespace zurivov {

/// What the section controls show, as texts (the three grids without their
/// title and spare rows).
struct TestiSezione {
    std::string Nome;                                ///< Edit15
    std::vector<std::array<std::string, 2>> Vertici; ///< StringGrid1 columns 1, 2
    std::array<std::string, 6> Geometria;            ///< Edit2..Edit7: Xg, Yg, A, Jx, Jy, Jt
    int ElementoOmega = 3;                           ///< ComboBox1 item, -1 none
    std::array<std::string, 3> Verifica;             ///< Edit8..Edit10
    bool TorsioneChiusa = true;                      ///< RadioButton2 selected
    std::vector<std::array<std::string, 2>> Punti;   ///< StringGrid2 columns 1, 2
    std::array<std::string, 4> Parete;               ///< Edit11..Edit14: Awall, Jwall, Ywall, pitch
    std::string Delta, Sigma;                        ///< Edit17, Edit18
    int Accostamento = 0;                            ///< 1..3: RadioButton3..5 selected; 0 none
    std::vector<std::array<std::string, 7>> Quote;   ///< StringGrid3 columns 1..6 ([0] unused)
};

/// The texts of a section: reals in the general format with 15 digits.
TestiSezione CaricaTestiSezione(const SezioneZurivov& s);

/// Where a registration was refused, and why.
struct EsitoRegistrazione {
    enum Errore { Nessuno, InputNonValido, QuotaPunto, NumeroVertice } errore = Nessuno;
    int Pagina = 0;     ///< tab of the failing control, 0..3
    int Griglia = 0;    ///< 1..3 for a grid cell, 0 for an edit
    int Edit = 0;       ///< 2..18: the failing edit
    int Colonna = 0, Riga = 0;  ///< the failing cell
    bool Riuscito() const { return errore == Nessuno; }
};

/// Stores the texts into `s`. With `valida` (a registration into the archive)
/// the checks run first and a failure leaves `s` untouched; without it (the
/// working section) a text that is not a number counts as 0 and a dimension
/// line on a vertex beyond the outline is dropped.
EsitoRegistrazione CaricaSezioneDaiTesti(const TestiSezione& testi, SezioneZurivov& s, bool valida);

/// An outline imported from a drawing (1..n, at most 170 vertices, taken in
/// current units) replaces the section's outline; every other datum but the
/// name is reset: no properties, coupling 0.1, Omega class 1 (A), plastic
/// coefficient and Aeff ratio 0, closed, no check points, no dimension lines.
void ContornoDaDXF(SezioneZurivov& s, int n, const std::vector<double>& X, const std::vector<double>& Y);

}  // namespace zurivov
