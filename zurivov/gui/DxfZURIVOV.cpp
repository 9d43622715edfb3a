/*
 * Lets the archive window import an outline from a DXF file: Esegui browses and then runs the
 * dialog, Consegna copies the chosen polygon, and CollegaDialogoDXF installs this as the window's
 * import callback.
 */
#include "zurivov/gui/DxfZURIVOV.h"

#include "foundation/GeneralProc.h"
#include "zurivov/ZURIVOVProc.h"
#include "zurivov/gui/InputZURIVOV.h"

namespace zurivov {

namespace {

constexpr sections::TestiDxf TestiZURIVOV{"0040Importa file DXF", "0041Importa", "0012Annulla",
                                          "0042Sfoglia",          "0043Anteprima", "0044File DXF"};

}  // namespace

TfrmDxfZURIVOV::TfrmDxfZURIVOV(std::string& ultimoFile, QWidget* parent)
    : sections::TfrmDxf(TestiZURIVOV, ultimoFile, MaxVertici, parent) {
    setObjectName("frmDxfZURIVOV");
}

void TfrmDxfZURIVOV::Consegna() {
    // Entry 0 is a filler, so the points take entries 1..n; assigning also drops the outline of an
    // earlier run.
    X_.assign(1, 0.0);
    Y_.assign(1, 0.0);
    for (const auto& p : Archivio.Poligono) {
        X_.push_back(p.x);
        Y_.push_back(p.y);
    }
}

bool TfrmDxfZURIVOV::Esegui(std::vector<double>& X, std::vector<double>& Y) {
    Button3Click();
    if (!suite::Condivisi().EsitoOK) return false;
    exec();
    if (!suite::Condivisi().EsitoOK) return false;
    X = X_;
    Y = Y_;
    return true;
}

void CollegaDialogoDXF(TfrmInputZURIVOV& finestra, TfrmDxfZURIVOV& dialogo) {
    // The dialog keeps the same "ZURIVOV.INI" setting the seam passes.
    finestra.DialogoDXF = [&dialogo](std::string&, std::vector<double>& X, std::vector<double>& Y) {
        // The dialog is captured by reference, so it must outlive the callback.
        return dialogo.Esegui(X, Y);
    };
}

}  // namespace zurivov
