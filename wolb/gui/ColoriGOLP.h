// The colours-and-fonts dialog of the slab program: the five drawing colours,
// the eleven fonts and the two 16-colour tables (structural elements, load
// conditions) of the settings. Works on a copy; OK writes it back.
#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "wolb/core/OpzioniWOLB.h"

class QPushButton;

namespace wolb {

class TfrmColoriGOLP : public QDialog {
    Q_OBJECT
public:
    explicit TfrmColoriGOLP(OpzioniWOLB& opzioni, QWidget* parent = nullptr);

    /// Colour and font pickers; tests replace them. Each returns false when
    /// the user cancels.
    std::function<bool(int& colore)> ScegliColore;
    std::function<bool(FontWOLB& font)> ScegliFont;

    /// The buttons: the five colours (Sfondo, Griglia, Zurivov, Vincoli,
    /// Quotature), the eleven fonts, and the two tables' 16 swatches.
    std::array<QPushButton*, 5> BottoniColori{};
    std::array<QPushButton*, NumFontWOLB + 1> BottoniFont{};
    std::array<QPushButton*, 17> ColoriElementi{};
    std::array<QPushButton*, 17> ColoriCondizioni{};
    QPushButton* Button1 = nullptr;   ///< OK
    QPushButton* Button2 = nullptr;   ///< Cancel

    /// The settings being edited.
    const OpzioniWOLB& Copia() const { return copia_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Aggiorna();

    OpzioniWOLB& opzioni_;
    OpzioniWOLB copia_;
};

}  // namespace wolb
