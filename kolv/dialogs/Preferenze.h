// The drawing preferences of the beam program: the grids of the three input
// drawings, the colours and fonts of the drawings, and the miscellaneous
// options (tool bar, number formats, graph captions). They edit program
// settings, not project data, except the grid flags copied into the views and
// the frame models.
#pragma once

#include <QFont>

#include <array>
#include <functional>
#include <optional>

#include "kolv/dialogs/DialogoKOLV.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTabWidget;

namespace kolv {

class TfrmGriglieKOLV : public DialogoKOLV {
    Q_OBJECT
public:
    explicit TfrmGriglieKOLV(ProgrammaKOLV& programma, QWidget* parent = nullptr);
    QTabWidget* PageControl1;
    std::array<QCheckBox*, 4> CheckBox{};  ///< per drawing 1..3
    std::array<QLineEdit*, 16> Edit{};     ///< Edit1..Edit15
    std::array<QLabel*, 16> Label{};
    void FormShow() override;
    void Button1Click() override;
};

class TfrmMiscellaneaGOLP : public DialogoKOLV {
    Q_OBJECT
public:
    explicit TfrmMiscellaneaGOLP(ProgrammaKOLV& programma, QWidget* parent = nullptr);
    QTabWidget* PageControl1;
    std::array<QCheckBox*, 10> CheckBox{};  ///< CheckBox1..CheckBox9
    std::array<QSpinBox*, 8> SpinEdit{};    ///< SpinEdit1..SpinEdit7
    void FormShow() override;
    void Button1Click() override;
};

/// Windows colour integer (red in the low byte) <-> Qt colour.
QColor ColoreWindows(int c);
int NumeroColore(const QColor& c);

class TfrmColoriKOLV : public DialogoKOLV {
    Q_OBJECT
public:
    explicit TfrmColoriKOLV(ProgrammaKOLV& programma, QWidget* parent = nullptr);
    std::array<QFrame*, 19> Pannello{};   ///< samples by Tag 1..18
    std::array<QLabel*, 17> Label{};      ///< Label1..Label16
    suite::StringGrid *StringGrid1, *StringGrid2;
    /// Colour and font choosers; the Qt dialogs unless replaced (tests).
    std::function<std::optional<QColor>(const QColor&)> ScegliColore;
    std::function<std::optional<QFont>(const QFont&)> ScegliFont;

    void FormShow() override;
    void Button1Click() override;
    void PannelloClick(int tag);
    void CellaClick(suite::StringGrid& griglia, int colonna, int riga);
    /// The colour and font a sample panel shows.
    QColor ColorePannello(int tag) const;
    QColor SfondoPannello(int tag) const;
    const QFont& FontPannello(int tag) const { return font_[static_cast<std::size_t>(tag)]; }
    int ColoreFontPannello(int tag) const { return coloreFont_[static_cast<std::size_t>(tag)]; }

private:
    void ImpostaFont(int tag, const QFont& font, int colore);
    void DisponiCampioniFont();
    void Sfondo(int tag, const QColor& c);
    std::array<QFont, 19> font_;
    std::array<int, 19> coloreFont_{};
};

}  // namespace kolv
