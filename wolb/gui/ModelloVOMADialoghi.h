// The grid dialogs of the finite-element model: the shared design over the
// slab's grid dialog (interaction mode while open, a row click that opens the
// input drawing, the results marked stale on Ok), and the nodes, elements and
// property-group dialogs with the stress-strain matrix of a group.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

#include "wolb/fem/ElementiVOMA.h"
#include "wolb/gui/GrigliaPiastra.h"
#include "wolb/input/ModiWOLB.h"

class QLineEdit;
class QFrame;

namespace wolb {

/// What the model dialogs ask of the input drawing. An empty entry does nothing
/// (the markers belong to the drawings, built apart).
struct ServiziDialoghiVOMA {
    /// The interaction mode of the input drawing.
    std::function<void(InputMode modo)> ImpostaModo;
    /// Opens the input drawing (graph 1) for drawing.
    std::function<void()> ApriGrafico;
    /// Draws, or erases when drawn again at the same place, the marker of a plan point.
    std::function<void(double x, double y)> EvidenziaPunto;
    /// Draws, or erases when drawn again, the square marker of a node.
    std::function<void(int nodo)> EvidenziaNodo;
};

/// The grid dialog of the model arrays.
class TfrmGrigliaVOMA : public TfrmGrigliaPiastra {
    Q_OBJECT
public:
    struct Forma {
        const char* titolo;
        const char* titoloNumero;
        int larghezzaNumero;
        int massimo;
        int righeMostrate;
        InputMode modo;    ///< the interaction mode while the dialog is open
        bool keyPreview;   ///< F4 toggles the automatic advance wherever the focus is
    };
    TfrmGrigliaVOMA(ProgrammaWOLB& programma, ServiziDialoghiVOMA& servizi, const Forma& forma,
                    std::vector<ColonnaGriglia> colonne, QWidget* parent = nullptr);

    /// A row was chosen (and once at opening): the input drawing is opened.
    void StringGrid1Click();
    void done(int esito) override;

protected:
    void DopoApertura() override;
    void SegnaModificato() override;
    bool F4SulForm() const override;
    Etichetta EtichettaItem(int) const override { return {}; }
    /// The marker of the current row (nodes and nodal loads).
    virtual void Evidenzia() {}

    ServiziDialoghiVOMA& servizi_;

private:
    InputMode modo_;
    bool keyPreview_;
    bool aperto_ = false;
};

/// Nodes and restraints.
class TfrmNodiHESK : public TfrmGrigliaVOMA {
    Q_OBJECT
public:
    TfrmNodiHESK(ProgrammaWOLB& programma, ServiziDialoghiVOMA& servizi, QWidget* parent = nullptr);
    /// The marked plan point; 1e30 in both when none. Kept for the whole run.
    Punto2 PuntoEvidenziato{1e30, 1e30};

protected:
    int Conteggio() const override { return programma_.progetto.NumNodi; }
    void RiempiRiga(int r, int k) override;
    void Memorizza(int n) override;
    void Evidenzia() override;
};

/// Elements.
class TfrmElemVOMA : public TfrmGrigliaVOMA {
    Q_OBJECT
public:
    TfrmElemVOMA(ProgrammaWOLB& programma, ServiziDialoghiVOMA& servizi, QWidget* parent = nullptr);

protected:
    int Conteggio() const override { return programma_.progetto.NumElementi; }
    void RiempiListe() override;
    void RiempiRiga(int r, int k) override;
    void NuovaRiga(int r) override;
    int MassimoIntero(int) const override { return programma_.progetto.NumNodi; }
    void Memorizza(int n) override;
};

/// Dx, D1, Dy, Dxy, Dtx, Dty of groups 1..20 while the groups dialog is open.
using MatriceD = UpTo<std::array<double, 6>, MaxGruppiProprieta>;

/// The stress-strain matrix of one property group; edits only its row (Tag) of the matrix.
class TfrmMaterialiWOLBD : public QDialog {
    Q_OBJECT
public:
    TfrmMaterialiWOLBD(MatriceD& matrice, QWidget* parent = nullptr);

    int Tag = 1;
    QFrame* Panel9;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7;
    QPushButton *Button1, *Button2;

    void FormShow();
    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    MatriceD& matrice_;
};

/// Property groups.
class TfrmMaterialiWOLB : public TfrmGrigliaVOMA {
    Q_OBJECT
public:
    TfrmMaterialiWOLB(ProgrammaWOLB& programma, ServiziDialoghiVOMA& servizi, QWidget* parent = nullptr);

    /// The D terms by grid row; each row's terms move with it on Insert and Delete.
    MatriceD MatriceDDialogo{};
    /// The material (E, nu, shear factor, thickness) each row's D terms were
    /// stored with; none for a row inserted here. Moves with its row.
    UpTo<std::optional<MaterialeGruppo>, MaxGruppiProprieta> MaterialeDDialogo{};
    TfrmMaterialiWOLBD* frmMaterialiWOLBD;

protected:
    int Conteggio() const override { return programma_.progetto.NumGruppiProprieta; }
    void RiempiRiga(int r, int k) override;
    void NuovaRiga(int r) override;
    void RigaCancellata(int r) override;
    void ClicPulsante(int r) override;
    void Memorizza(int n) override;
    void SegnaModificato() override;
};

}  // namespace wolb
