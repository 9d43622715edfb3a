// The launcher's variant of the update popup: its own texts, the launcher's
// version rule and dismissal state (the update state of the suite settings),
// and a popup that unrolls out of the bar, downward when there is room below
// it, else upward, by showing a growing part of itself.
//
// The exchange with the server and the reading of the reply are the suite
// notifier's. Nothing in the launcher starts it.
#pragma once

#include <QRect>

#include "foundation/gui/TelCasa.h"

namespace vux {

class TfrmVUX;

class TfrmTelCasaVUX : public suite::TfrmTelCasa {
    Q_OBJECT
public:
    /// `barra` is the launcher bar the popup unrolls from (not owned).
    explicit TfrmTelCasaVUX(TfrmVUX* barra, QWidget* parent = nullptr);

    /// Starts the notifier with the launcher's rule and state.
    void Avvia();
    /// The reading of a reply with the launcher's rule (Avvia calls it).
    void PreparaLettura();

    QLabel* Image0;          ///< the close picture for a popup above the bar (hidden)
    int Direzione = 1;       ///< +1 unrolls downward from the bar, -1 upward
    QRect RegioneTelCasa;    ///< the part of the popup shown

protected:
    void FormShow() override;
    /// The region step: the popup shows ContatoreTelCasa tenths of itself.
    void ImpostaDimensione() override;
    void RegistraRinuncia() override;

private:
    TfrmVUX* barra_;
};

}  // namespace vux
