// The strand hole template of every precast beam: the height and the number of
// holes of each level, one page and grid per beam made at each showing. The
// hole ordinates are edited in a dialog of their own on the working ordinates
// kept here, which OK writes back with the levels.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "kolv/dialogs/DialogoKOLV.h"

class QAction;
class QLabel;
class QMenu;
class QTabWidget;

namespace sections {
struct SectionEditorState;
}

namespace kolv {

/// Working hole ordinates of one beam: [level 0..25][hole 0..40].
using OrdinateForiTrave = std::array<std::array<double, MaxForiLivello + 1>, MaxLivelliMaschera + 1>;

class TfrmPretesiPosizioni2;

class TfrmPretesiPosizioni : public DialogoKOLV {
    Q_OBJECT
public:
    TfrmPretesiPosizioni(ProgrammaKOLV& programma, sections::SectionEditorState& editore,
                         TfrmPretesiPosizioni2& ordinate, QWidget* parent = nullptr);

    /// Shows the section editor modally on the editor state; true after its OK.
    std::function<bool(sections::SectionEditorState&)> EditoreSezioni;
    /// Shows the hole ordinates dialog modally.
    std::function<void()> MostraOrdinate;

    QTabWidget* PageControl1 = nullptr;   ///< made at each showing
    QLabel* Label1;
    QPushButton *Button3, *Button4, *Button5;
    QMenu* PopupMenu1;
    QAction* Rileggi1;
    /// Per beam 1..NPref (entry 0 unused) its page's grid.
    std::vector<suite::StringGrid*> Griglie;
    /// The working ordinates, per beam 0..NPref.
    std::vector<OrdinateForiTrave> YFori;

    void FormShow() override;
    void Button1Click() override;
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Rileggi1Click();
    /// The beam of the active page; 0 when there is none.
    int TraveAttiva() const;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void Distruggi();
    void Disponi();
    void ImpostaRighe(suite::StringGrid& g, int n);
    bool DisegnaCella(suite::StringGrid& g, QPainter& painter, const QRect& rect, int riga);
    sections::SectionEditorState& editore_;
    TfrmPretesiPosizioni2& ordinate_;
};

/// The horizontal ordinates of the holes of one beam's levels, on the working
/// ordinates of the template dialog; "Genera Y" fills them from the outline.
class TfrmPretesiPosizioni2 : public DialogoKOLV {
    Q_OBJECT
public:
    explicit TfrmPretesiPosizioni2(ProgrammaKOLV& programma, QWidget* parent = nullptr);

    // Set by the template dialog before showing: the beam, its levels (1 at the
    // bottom) with their heights and hole counts, and the ordinates worked on.
    int Trave = 0;
    int NLivelli = 0;
    std::array<double, MaxLivelliMaschera + 1> ZL{};
    std::array<int, MaxLivelliMaschera + 1> NF{};
    OrdinateForiTrave* YFori = nullptr;

    suite::StringGrid* StringGrid1;
    QPushButton* Button5;

    void FormShow() override;
    void Button1Click() override;
    void Button5Click();
    /// The grid filled from the working ordinates.
    void MostraYFori();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool CellaFuori(int colonna, int riga) const;
};

}  // namespace kolv
