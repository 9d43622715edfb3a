// The precast beam geometry dialog: up to 10 beams, each a name, the origin of
// its local axes and up to 6 segments with one section polygon each, edited on
// a working copy that OK writes back. Sections come from the section editor
// through a click on a segment's section cell.
#pragma once

#include <QPixmap>
#include <QTimer>

#include <functional>
#include <vector>

#include "kolv/dialogs/Aggeggi.h"
#include "kolv/dialogs/DialogoKOLV.h"
#include "kolv/dialogs/regole/GeometriaElementi.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace sections {
struct SectionEditorState;
}

namespace kolv {

/// What tells the precast beams' dialog from its cast-in-place twin.
struct VarianteGeometria {
    bool Prefabbricati;          ///< span flags, hole template, generator
    int Massimo;                 ///< elements at most
    const char* Titolo;
    const char* Numero;          ///< heading before "n/count"
    const char* Nuovo;
    const char* Cancella;
    const char* Copia;
    const char* Incolla;
    const char* Parola;          ///< the element in the OK's messages
};

/// The geometry dialog of precast beams or cast-in-place parts, on a working
/// copy of its elements.
class TfrmGeometria : public DialogoKOLV {
    Q_OBJECT
public:
    /// `editore` holds what is handed to and from the section editor.
    TfrmGeometria(const VarianteGeometria& variante, ProgrammaKOLV& programma, sections::SectionEditorState& editore,
                  QWidget* parent = nullptr);

    /// Shows the section editor modally on the editor state; true after its OK.
    std::function<bool(sections::SectionEditorState&)> EditoreSezioni;

    // Controls.
    QWidget *Panel1, *Panel2, *Panel3, *Panel4, *Panel5;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10;
    QLabel *Image1, *Image2, *Image3, *Image4, *Image5, *Image6, *Image7, *Image9;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4;
    suite::StringGrid* StringGrid1;
    QPushButton *Button3, *Button4, *Button5, *Button6, *Button7, *Button8, *Button10;

    // Working copy: slot 0 is the whole-element clipboard.
    std::vector<ElementoGeometria> Lavoro;
    int NLavoro = 0;
    int PrefCorrente = 0;           ///< the element shown; 0 when there is none
    AppuntiSezioni AppuntiZurivov;
    ScalaAnteprime Anteprime;
    int OffsetStriscia = 0;         ///< vertical offset of the corner strip shown in Image7
    std::array<int, 2> StatoFrecce{};  ///< picture offsets of the two arrows (0, -30 pressed, -60 disabled)

    void FormShow() override;
    void Button1Click() override;
    bool LeggiControlli(int n);
    void ScriviControlli(int n);
    /// Mouse down and up on an arrow: s = -1 previous, +1 next.
    void FrecciaGiu(int s);
    void FrecciaSu();
    /// The animation timer's handler: the next frame of the strip.
    void PassoAnimazione();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    /// Mouse down on a cell of the table.
    void StringGrid1MouseDown(int colonna, int riga);

protected:
    virtual void LeggiElemento(int i, ElementoGeometria& e) const = 0;
    virtual void ScriviElementi() = 0;
    int NumeroElementi() const;
    ElementoGeometria& Corrente() { return Lavoro[static_cast<std::size_t>(PrefCorrente)]; }
    sections::SectionEditorState& editore_;
    void TastoDialogo(suite::StringGrid& griglia, int tasto, Qt::KeyboardModifiers shift) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreaControlli();
    void MostraFrecce();
    void MostraStriscia(int offset);
    void ImmaginiStack();
    bool DisegnaCella(QPainter& painter, const QRect& rect, int colonna, int riga);
    void AggiornaAnteprime();
    void BloccaCelle();

    const VarianteGeometria& variante_;
    bool scriviDopo_ = false;
    SfoglioPagine sfoglio_;
};

}  // namespace kolv

namespace kolv {

class TfrmTravePrefKOLV;

class TfrmGeomPref : public TfrmGeometria {
    Q_OBJECT
public:
    TfrmGeomPref(ProgrammaKOLV& programma, sections::SectionEditorState& editore, TfrmTravePrefKOLV& generatore,
                 QWidget* parent = nullptr);
    /// Shows the generator's small dialog; true after its OK.
    std::function<bool()> MostraGeneratore;
    /// The generator: the current beam rebuilt from an archive type.
    void Button10Click();

protected:
    void LeggiElemento(int i, ElementoGeometria& e) const override;
    void ScriviElementi() override;

private:
    TfrmTravePrefKOLV& generatore_;
};

class TfrmGeomG2 : public TfrmGeometria {
    Q_OBJECT
public:
    TfrmGeomG2(ProgrammaKOLV& programma, sections::SectionEditorState& editore, QWidget* parent = nullptr);

protected:
    void LeggiElemento(int i, ElementoGeometria& e) const override;
    void ScriviElementi() override;
};

}  // namespace kolv
