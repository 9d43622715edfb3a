// The small dialog of the precast beam generator: the archive type, chosen in
// the section editor, and the three lengths of the beam. Its edits keep what
// was typed from one opening to the next.
#pragma once

#include <functional>

#include "kolv/dialogs/DialogoKOLV.h"
#include "kolv/dialogs/regole/GeometriaElementi.h"

class QLabel;
class QLineEdit;

namespace kolv {

class TfrmTravePrefKOLV : public DialogoKOLV {
    Q_OBJECT
public:
    TfrmTravePrefKOLV(ProgrammaKOLV& programma, sections::SectionEditorState& editore, QWidget* parent = nullptr);

    /// Shows the section editor modally on the editor state; true after its OK.
    std::function<bool(sections::SectionEditorState&)> EditoreSezioni;

    QPushButton* Button3;
    QLabel *Label1, *Label2, *Label3, *Label4;
    QLineEdit *Edit1, *Edit2, *Edit3;  ///< a, t, L

    void FormShow() override;
    void Button1Click() override;
    void Button3Click();
    /// L, a, t as the last accepted OK read them.
    const LunghezzeGeneratore& Lunghezze() const { return lunghezze_; }

private:
    sections::SectionEditorState& editore_;
    LunghezzeGeneratore lunghezze_;
};

}  // namespace kolv
