// The preference dialogs: the drawing grid (TfrmGriglia), the colours and
// fonts of the drawings (TfrmColoriNDORVAN) and the other options
// (TfrmMiscellaneaNDORVAN). Each reads the settings when shown and writes
// them when confirmed, setting EsitoOK.
#pragma once

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QFont;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class QTabWidget;

namespace dorvan {

struct PreferenzeDORVAN;

class TfrmGriglia : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGriglia(PreferenzeDORVAN& preferenze, QWidget* parent = nullptr);
    QCheckBox* CheckBox1;
    std::array<QLineEdit*, 6> Edit{};  ///< 1..5: x min, y min, x max, y max, step
    QPushButton *Button1, *Button2;
    void FormShow();
    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    PreferenzeDORVAN& p_;
};

class TfrmColoriNDORVAN : public QDialog {
    Q_OBJECT
public:
    explicit TfrmColoriNDORVAN(PreferenzeDORVAN& preferenze, QWidget* parent = nullptr);
    QTabWidget* PageControl1;
    std::array<QLabel*, 33> Panel{};  ///< 1..20 colours, 21..32 fonts
    QPushButton *Button1, *Button2;
    /// The colour and font choosers (the standard dialogs; tests answer them).
    std::function<std::optional<QColor>(const QColor&)> ScegliColore;
    std::function<std::optional<QFont>(const QFont&)> ScegliFont;
    void FormShow();
    void Panel1MouseDown(int pannello);
    void Panel21MouseDown(int pannello);
    void Button1Click();
    /// The colour of the settings (index of PreferenzeDORVAN::Colori) that panel 1..20 edits.
    static int ColorePannello(int pannello);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void MostraFont(int pannello, const QFont& font, const QColor& colore);
    PreferenzeDORVAN& p_;
};

class TfrmMiscellaneaNDORVAN : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMiscellaneaNDORVAN(PreferenzeDORVAN& preferenze, QWidget* parent = nullptr);
    std::array<QCheckBox*, 9> CheckBox{};   ///< 1..8
    std::array<QSpinBox*, 5> SpinEdit{};    ///< 1..4
    QSlider* TrackBar1;
    QLabel* Label5;
    QPushButton *Button1, *Button2;
    void FormShow();
    void TrackBar1Change();
    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    PreferenzeDORVAN& p_;
};

}  // namespace dorvan
