// The slab's load dialogs: loads on zones, columns and walls (with the wall
// segments' values), and distributed, line and concentrated loads placed
// anywhere on the slab.
#pragma once

#include "wolb/gui/GrigliaPiastra.h"

namespace wolb {

/// Fills a list box with the conditions 0..NumCondizioni (0: not assigned).
void RiempiListaCondizioni(QComboBox& combo, const ProgettoPiastra& p);

/// Loads on zones.
class TfrmWOLBCZ : public TfrmGrigliaPiastra {
    Q_OBJECT
public:
    explicit TfrmWOLBCZ(ProgrammaWOLB& programma, QWidget* parent = nullptr);

protected:
    int Conteggio() const override { return programma_.progetto.CarichiZone.Num; }
    void RiempiListe() override;
    void RiempiRiga(int r, int k) override;
    Etichetta EtichettaItem(int k) const override { return programma_.progetto.EtichetteCarichiZone[k]; }
    void Memorizza(int n) override;
};

/// Loads on columns.
class TfrmWOLBCP : public TfrmGrigliaPiastra {
    Q_OBJECT
public:
    explicit TfrmWOLBCP(ProgrammaWOLB& programma, QWidget* parent = nullptr);

protected:
    int Conteggio() const override { return programma_.progetto.CarichiPilastri.Num; }
    void RiempiListe() override;
    void RiempiRiga(int r, int k) override;
    Etichetta EtichettaItem(int k) const override { return programma_.progetto.EtichetteCarichiPilastri[k]; }
    void Memorizza(int n) override;
};

/// The values qi, qf, mi, mf of one wall load's segments.
class TfrmWOLBCR2 : public QDialog {
    Q_OBJECT
public:
    explicit TfrmWOLBCR2(ProgrammaWOLB& programma, QWidget* parent = nullptr);

    GrigliaDialogo* StringGrid1;
    QPushButton* Button1;
    QLabel* ImageOV;

    /// Rows 1..m from the segments' values.
    void Imposta(const std::vector<std::array<double, 4>>& tratti, int m);
    void FormShow();
    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    ProgrammaWOLB& programma_;
};

/// Loads along walls.
class TfrmWOLBCR : public TfrmGrigliaPiastra {
    Q_OBJECT
public:
    explicit TfrmWOLBCR(ProgrammaWOLB& programma, QWidget* parent = nullptr);
    TfrmWOLBCR2* frmWOLBCR2;

protected:
    int Conteggio() const override { return programma_.progetto.CarichiPareti.Num; }
    void RiempiListe() override;
    void RiempiRiga(int r, int k) override;
    void CopiaDiLavoro(RigaDialogo& riga, int k) const override;
    Etichetta EtichettaItem(int k) const override { return programma_.progetto.EtichetteCarichiPareti[k]; }
    void Memorizza(int n) override;
    void ApriGeometria(int r, const QPoint& globale) override;
    void DisegnaGeometria(QPainter&, const QRect&, int) override {}
};

/// Distributed loads on a footprint polygon.
class TfrmWOLBDG : public TfrmGrigliaPiastra {
    Q_OBJECT
public:
    explicit TfrmWOLBDG(ProgrammaWOLB& programma, QWidget* parent = nullptr);
    /// The footprint of row r and the zones in pixels of `cella`; false when nothing shows.
    bool Miniature(int r, const QRect& cella, QPolygon& impronta, std::vector<QPolygon>& zone) const;

protected:
    int Conteggio() const override { return programma_.progetto.CarichiDistribuiti.Num; }
    void RiempiListe() override;
    void RiempiRiga(int r, int k) override;
    std::vector<Punto2> Geometria(int k) const override;
    Etichetta EtichettaItem(int k) const override { return programma_.progetto.EtichetteCarichiDistribuiti[k]; }
    void Memorizza(int n) override;
    void DisegnaGeometria(QPainter& painter, const QRect& cella, int r) override;
};

/// Line loads between two end points.
class TfrmWOLBLG : public TfrmGrigliaPiastra {
    Q_OBJECT
public:
    explicit TfrmWOLBLG(ProgrammaWOLB& programma, QWidget* parent = nullptr);

protected:
    int Conteggio() const override { return programma_.progetto.CarichiLineari.Num; }
    void RiempiListe() override;
    void RiempiRiga(int r, int k) override;
    std::vector<Punto2> Geometria(int k) const override;
    void CopiaDiLavoro(RigaDialogo& riga, int k) const override;
    Etichetta EtichettaItem(int k) const override { return programma_.progetto.EtichetteCarichiLineari[k]; }
    void Memorizza(int n) override;
    void ApriGeometria(int r, const QPoint& globale) override;
    void DisegnaGeometria(QPainter&, const QRect&, int) override {}
};

/// Concentrated loads at a point.
class TfrmWOLBCG : public TfrmGrigliaPiastra {
    Q_OBJECT
public:
    explicit TfrmWOLBCG(ProgrammaWOLB& programma, QWidget* parent = nullptr);

protected:
    int Conteggio() const override { return programma_.progetto.CarichiConcentrati.Num; }
    void RiempiListe() override;
    void RiempiRiga(int r, int k) override;
    Etichetta EtichettaItem(int k) const override { return programma_.progetto.EtichetteCarichiConcentrati[k]; }
    void Memorizza(int n) override;
};

}  // namespace wolb
