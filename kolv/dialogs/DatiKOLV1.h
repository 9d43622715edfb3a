// The shear and torsion data of every precast beam: for the span and the end
// section the total web thickness, the number of webs, the torsional area,
// the effective wall thickness and the perimeter. One page per beam, made at
// each showing; the values can be re-read from the precast-beam archive.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "kolv/dialogs/DialogoKOLV.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QTabWidget;
class QWidget;

namespace sections {
struct SectionEditorState;
}

namespace kolv {

class TfrmDatiKOLV1 : public DialogoKOLV {
    Q_OBJECT
public:
    TfrmDatiKOLV1(ProgrammaKOLV& programma, sections::SectionEditorState& editore, QWidget* parent = nullptr);

    /// Shows the section editor modally on the editor state; true after its OK.
    std::function<bool(sections::SectionEditorState&)> EditoreSezioni;

    QTabWidget* PageControl1;
    QMenu* PopupMenu1;
    QAction* Rileggi1;
    /// Made by FormShow for beams 1..NPref (entry 0 unused), gone when the
    /// dialog closes: the page, the ten edits by data index and the labels.
    std::vector<QWidget*> Pagine;
    std::vector<std::array<QLineEdit*, 10>> Edit;
    std::vector<std::array<QLabel*, 12>> Etichette;

    void FormShow() override;
    void Button1Click() override;
    /// Re-reads the data of the active page's beam from the archive.
    void Rileggi1Click();

protected:
    void hideEvent(QHideEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void DistruggiPagine();
    sections::SectionEditorState& editore_;
};

}  // namespace kolv
