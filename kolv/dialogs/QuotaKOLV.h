// The user dimension lines of the longitudinal (Tag 0) or cross-section
// (Tag 1) view: each line measures between two points given as references to
// elements of the beam (a vertex of a segment end, a bar point, a path point,
// a support axis ...), chosen from drop-down lists laid over the cells of a
// references grid; a second grid holds descriptions, directions and offsets.
#pragma once

#include <QStringList>

#include "kolv/dialogs/DialogoKOLV.h"

class QComboBox;

namespace kolv {

class TfrmQuotaKOLV : public DialogoKOLV {
    Q_OBJECT
public:
    explicit TfrmQuotaKOLV(ProgrammaKOLV& programma, QWidget* parent = nullptr);

    int Tag = 0;  ///< 0 longitudinal view, 1 cross-section view
    suite::StringGrid* StringGrid1;  ///< references
    suite::StringGrid* StringGrid2;  ///< descriptions, directions, offsets
    QPushButton* Button3;  ///< insert
    QPushButton* Button4;  ///< delete
    QPushButton* Button5;  ///< switches the grids

    QComboBox* ComboBox1;  ///< kinds of reference
    QComboBox* CBoxNpref;
    QComboBox* CBoxNget2;
    QComboBox* CBoxNpostB;
    QComboBox* CBoxNasse;
    QComboBox* CBoxNarmlong2;
    QComboBox* CBoxNtrt;
    QComboBox* CBoxNarmlong;
    QComboBox* CBoxNPostA;
    QComboBox* CBoxNgr;
    QComboBox* CBoxNvert;
    QComboBox* CBoxPuntArm;

    void FormShow() override;
    void Button1Click() override;
    void Button3Click();
    void Button4Click();
    void Button5Click();
    /// Opens the list of reference cell (colonna, riga), as a click on the
    /// cell's arrow does; null when the cell offers none.
    QComboBox* ApriLista(int colonna, int riga);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void TastoDialogo(suite::StringGrid& griglia, int tasto, Qt::KeyboardModifiers shift) override;

private:
    /// The list that cell (colonna, riga) of the references grid offers,
    /// filled for the row's element; null when none.
    QComboBox* Lista(int colonna, int riga);
    /// Fills the lists that depend on an element: segment ends, bar groups,
    /// set-A tendons, strand groups of precast beam or cast part `elemento`,
    /// and the points of the vertex or path list.
    void RiempiTratti(int tipo, int elemento);
    void RiempiTrave(int trave);
    void RiempiVertici(int tipo, int elemento, int sottoelemento);
    /// The element number the row's element cell names for point `k` (0, 1).
    int Elemento(int riga, int k);
    void NascondiListe();
    void CommutaDirezione(int colonna, int riga);
    bool DisegnaCella(suite::StringGrid& griglia, QPainter& painter, const QRect& rect, int colonna, int riga);
    void FormResize();
    /// Renumbers both grids after a row came or went.
    void Righe();

    std::vector<QComboBox*> liste_;
    int colonnaLista_ = 0, rigaLista_ = 0;
};

}  // namespace kolv
