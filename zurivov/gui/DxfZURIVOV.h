// The steel archive's copy of the section checker's DXF import dialog: its own
// captions and last-file setting, at most 170 vertices, and an import button
// that hands the outline to the working section.
#pragma once

#include <string>
#include <vector>

#include "sections/gui/DxfKESTRO.h"

namespace zurivov {

class TfrmInputZURIVOV;

class TfrmDxfZURIVOV : public sections::TfrmDxf {
    Q_OBJECT
public:
    /// `ultimoFile`: the "ZURIVOV.INI" setting of the last DXF file.
    explicit TfrmDxfZURIVOV(std::string& ultimoFile, QWidget* parent = nullptr);

    /// The dialog part of the main window's import: browse (cancelled: false,
    /// no dialog), then the dialog; true with the outline (entries 1..n, as the
    /// reader delivers it) when its import button was pressed.
    bool Esegui(std::vector<double>& X, std::vector<double>& Y);

protected:
    void Consegna() override;

private:
    std::vector<double> X_{0.0}, Y_{0.0};
};

/// Plugs the dialog into the main window's import button.
void CollegaDialogoDXF(TfrmInputZURIVOV& finestra, TfrmDxfZURIVOV& dialogo);

}  // namespace zurivov
