// The units-of-measure dialog: one tab per unit kind, one radio button per unit.
#pragma once

#include <QDialog>
#include <array>

#include "foundation/Initiera.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace suite {

/// Lets the user pick the current unit of each kind. Created once after the
/// settings are read; shown modally after the caller set PaginaUnita. When it
/// closes confirmed (Condivisi().EsitoOK), NomiUnita holds the new units and
/// FattoriUnita, for each kind, the new unit's factor divided by the old one:
/// the ratios the caller converts its data with.
class TfrmUnita : public QDialog {
    Q_OBJECT
public:
    /// `testiSenzaId`: every text carries the id "0000", so it is never translated
    /// (the slab program's copy of the dialog).
    explicit TfrmUnita(QWidget* parent = nullptr, bool testiSenzaId = false);

    static constexpr int NumeroPulsanti = MaxUnitaAlternative + 1;

protected:
    void showEvent(QShowEvent* event) override;

public slots:
    void done(int esito) override;

private:
    void FormCreate();
    void FormShow();
    void Button1Click();
    std::string Testo(const char* letterale) const;

    bool testiSenzaId_;
    QTabWidget* PageControl1;
    std::array<std::array<QRadioButton*, NumeroPulsanti>, NumeroTipiUnita> RadioButton{};
    std::array<std::array<QLabel*, NumeroPulsanti>, NumeroTipiUnita> Label{};
    QPushButton* Button1;
    QPushButton* Button2;
};

}  // namespace suite
