// The zones-and-holes dialog: the slab's plan as zones of constant thickness
// and holes, each in its grid on its tab sheet.
#pragma once

#include <QDialog>

#include "wolb/gui/GrigliaPiastra.h"

class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;

namespace wolb {

class TfrmZoneFori : public QDialog {
    Q_OBJECT
public:
    explicit TfrmZoneFori(ProgrammaWOLB& programma, QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    QWidget *TabSheet1, *TabSheet3;
    QFrame *Panel1, *Panel2;
    GrigliaDialogo *StringGrid1, *StringGrid2;
    QPushButton *Button1, *Button2, *Button3, *Button4, *Button6, *Button7;
    QLabel* ImageOV;
    TfrmVertici* frmVertici;

    /// Per data row of each grid (element r - 1): its item, polygon and label data.
    std::vector<RigaDialogo> RigheZone, RigheFori;
    /// Whether each grid has been widened by its scroll bar.
    bool Allargata1 = false, Allargata2 = false;

    void FormShow();
    /// Insert and Delete on grid 1 (zones) or 2 (holes).
    void AggiungiRigaScheda(int scheda);
    void TogliRigaScheda(int scheda);
    void Button3Click();
    /// A press on a data cell of a grid.
    void MouseDown(int scheda, int col, int row, const QPoint& globale);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    GrigliaDialogo& Griglia(int scheda) { return scheda == 1 ? *StringGrid1 : *StringGrid2; }
    std::vector<RigaDialogo>& Righe(int scheda) { return scheda == 1 ? RigheZone : RigheFori; }
    int ColonnaGeometria(int scheda) const { return scheda == 1 ? 3 : 2; }
    int ColonnaEtichetta(int scheda) const { return scheda == 1 ? 4 : 3; }
    void Prepara(GrigliaDialogo& g, int scheda);
    void Dimensiona(GrigliaDialogo& g);
    void Numera(GrigliaDialogo& g);
    void Disegna(QPainter& p, const QRect& cella, int scheda, int row);
    void Ridimensiona(int scheda, int differenza);

    ProgrammaWOLB& programma_;
};

}  // namespace wolb
