// The second-phase internal forces given as combined actions, one window for
// the eight combination kinds: a working copy of the kind's combinations, one
// shown at a time with its values at every sample point in a table over the
// copy itself, the envelope of the current column and its small diagram.
#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QTableView>
#include <QTimer>

#include <array>
#include <memory>
#include <utility>

#include "kolv/dialogs/Aggeggi.h"
#include "kolv/dialogs/DialogoKOLV.h"
#include "kolv/dialogs/regole/CombinazioniKOLV.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace suite {
class GrafA;
class GrafB;
class GraphView;
class QtGraphDevices;
}  // namespace suite

namespace kolv {

class TfrmSollComb;

/// The table of the combination shown: rows are the sample points, columns
/// X, the envelope markers and M, V, T, N, f of the set shown. A text that is
/// not a number stays in its cell until the next reading reports it.
class ModelloSollComb : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModelloSollComb(TfrmSollComb& finestra);
    int rowCount(const QModelIndex& = {}) const override;
    int columnCount(const QModelIndex& = {}) const override { return 7; }
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    /// Everything shown again (another combination, set or copy).
    void Rinnova();
    /// Text of grid cell (colonna 1..7, punto 1..n) as shown to the editor.
    QString Testo(int colonna, int punto) const;

private:
    friend class TfrmSollComb;
    TfrmSollComb& f_;
    QHash<quint64, QString> nonValidi_;  ///< (point, column) -> text that is not a number
    bool sospeso_ = false;               ///< a paste in progress: one reading at its end
};

class TfrmSollComb : public DialogoKOLV {
    Q_OBJECT
public:
    explicit TfrmSollComb(ProgrammaKOLV& programma, QWidget* parent = nullptr);
    ~TfrmSollComb() override;

    int Tag = 1;  ///< the kind shown, 1..8

    QLabel* Label1;    ///< counter
    QLabel *Image1, *Image2;  ///< previous, next
    QLabel* Label9;    ///< hint with no combination
    QLabel* Label4;    ///< hint with no sample points
    QWidget* Panel1;   ///< editor of the current combination, drawn as a page
    /// The page's pictures: bottom and right edges of the stack (3, 4), top
    /// and left borders (5, 6), the turning corner (7, in Panel5) and the
    /// background (9).
    QLabel *Image3, *Image4, *Image5, *Image6, *Image7, *Image9;
    QWidget* Panel5;   ///< corner picture panel at the page's bottom right
    QLineEdit* Edit1;
    QCheckBox* CheckBox1;
    QComboBox* ComboBox1;
    QLabel* Label3;
    std::array<QRadioButton*, 3> RadioButton{};
    QTableView* StringGrid1;
    suite::GraphView* PaintBox1;
    QPushButton *Button3, *Button4;
    QTimer Timer1;

    int OffsetStriscia = 0;            ///< vertical offset of the corner strip shown in Image7
    std::array<int, 2> StatoFrecce{};  ///< picture offsets of the two arrows (0, -30 pressed, -60 disabled)

    CopiaCombinazioni Copia;
    int Corrente = 0;     ///< local index shown; kept between openings
    int SetMostrato = 0;  ///< 0 maximum, 1 minimum
    std::array<int, 8> Decimali{};  ///< per grid column 1..7; -1 general format
    InviluppoColonna Inviluppo;
    int ColonnaInviluppo = 3;

    void FormShow() override;
    void Button1Click() override;
    void Button3Click();
    void Button4Click();
    bool LeggiControlli(int i, int set);
    void ScriviControlli(int i);
    /// Mouse down and up on an arrow (s = -1 previous, +1 next), and a tick of
    /// the auto-repeat timer.
    void FrecciaGiu(int s);
    void FrecciaSu();
    void Timer1Timer();
    /// The animation timer's handler: the next frame of the page turn.
    void PassoAnimazione();
    void ComboBox1Click();
    /// Envelope of grid column 3..7 and its markers in column 2.
    void CalcolaInviluppoColonna(int colonna);
    /// A click on the diagram at world abscissa x.
    void ClickDiagramma(double x);
    /// Display decimals of a grid column: -1 general, 0..5 fixed.
    void ImpostaDecimali(int colonna, int decimali);
    /// Widens the grid's columns to their longest text.
    void AdattaColonne();
    QString Formatta(int colonna, double valore) const;
    /// First and last sample rows the grid shows (0, 0 when none), the
    /// diagram's rectangle marker.
    std::pair<int, int> RigheVisibili() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class ModelloSollComb;
    /// Graph 200: the diagram of the current column.
    void DisegnaDiagramma();
    /// The pictures of the stack of n pages, the corner at rest and the arrows.
    void MostraPagine(int i, int n);
    void MostraStriscia(int offset);
    void MostraFrecce();
    /// After a cell edit or a paste: the copy read, the envelope again.
    void DopoModifica();
    void TastoTabella(QKeyEvent* e);
    /// Enter: the next cell, along the row or down the column as the
    /// auto-advance option says.
    void AvanzaCella();
    void MenuDecimali(const QPoint& punto);
    void Sposta();
    bool Muovi(int s);

    ModelloSollComb* modello_;
    int passo_ = 0;  ///< the arrow held: -1, +1; 0 none
    std::unique_ptr<suite::GrafA> grafica_;
    std::unique_ptr<suite::QtGraphDevices> dispositivi_;
    std::unique_ptr<suite::GrafB> grafico_;
    SfoglioPagine sfoglio_;
};

}  // namespace kolv
