// The material dialogs: the concrete of section 1 or 2 (TfrmDatiCls) and the
// steel of the type A or B bars (TfrmDatiAcc). The caller sets Tag (1 or 2)
// and shows the dialog modally; a confirmed dialog sets EsitoOK.
#pragma once

#include <QDialog>

#include <array>
#include <memory>
#include <string>

#include "dorvan/core/DialoghiDORVAN.h"
#include "foundation/GrafA.h"
#include "foundation/GrafB.h"
#include "foundation/gui/GraphView.h"
#include "foundation/gui/QtGraphDevices.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace dorvan {

struct ProgrammaDORVAN;

class TfrmDatiMateriale : public QDialog {
    Q_OBJECT
public:
    TfrmDatiMateriale(ProgrammaDORVAN& programma, bool acciaio, QWidget* parent = nullptr);
    ~TfrmDatiMateriale() override;

    int Tag = 0;  ///< 1 section 1 / type A bars, 2 section 2 / type B bars

    QLineEdit *Edit6, *Edit5, *Edit1, *Edit2, *Edit3 = nullptr, *Edit4 = nullptr, *Edit12, *Edit13;
    QLabel *Label1, *Label2, *Label3, *LabelDidascalia;
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3;
    QGroupBox *GroupBox1, *GroupBox2;
    QWidget* Panel1;
    suite::GraphView* PaintBox1;
    QWidget* PaintBox2;  ///< the arrows from the automatic-values box
    QMenu* PopupMenu1;
    QPushButton *Button1, *Button2;

    /// The working copy.
    std::string Nome;
    std::array<double, 7> Valori{};  ///< concrete: R, rare, quasi-permanent, Ecm, fctm, eps first, eps last;
                                     ///< steel: f, rare, Es, eps min, eps max
    LeggeLavoro Legge{};

    void FormShow();
    void Edit5Change();
    void Edit6Change();
    void EditDeformazioneChange(QLineEdit* edit);
    void CheckBox1Click();
    void Button1Click();
    void Copiagrafico1Click();
    /// Colour of the pen and brush of the arrows (Windows order).
    suite::Colore ColoreFrecce() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void DisegnaAnteprima(int grafico);
    void DisegnaFrecce(QWidget& area);
    void ArchivioModificato();
    /// The bilinear law from f, Es and the two strain edits.
    void RicostruisciLeggeAcciaio(double f, double es);
    ProgrammaDORVAN& programma_;
    bool acciaio_;
    std::unique_ptr<suite::GrafA> grafica_;
    std::unique_ptr<suite::QtGraphDevices> dispositivi_;
    std::unique_ptr<suite::GrafB> grafico_;
};

class TfrmDatiCls : public TfrmDatiMateriale {
    Q_OBJECT
public:
    explicit TfrmDatiCls(ProgrammaDORVAN& programma, QWidget* parent = nullptr)
        : TfrmDatiMateriale(programma, false, parent) {}
};

class TfrmDatiAcc : public TfrmDatiMateriale {
    Q_OBJECT
public:
    explicit TfrmDatiAcc(ProgrammaDORVAN& programma, QWidget* parent = nullptr)
        : TfrmDatiMateriale(programma, true, parent) {}
};

}  // namespace dorvan
