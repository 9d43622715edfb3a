// The slab's geometry dialogs: ribs, columns and walls.
#pragma once

#include "wolb/gui/GrigliaPiastra.h"

namespace wolb {

/// Ribs: description, type, width, height, trace and label.
class TfrmNervature : public TfrmGrigliaPiastra {
    Q_OBJECT
public:
    explicit TfrmNervature(ProgrammaWOLB& programma, QWidget* parent = nullptr);

protected:
    int Conteggio() const override { return programma_.progetto.NumNervature; }
    void RiempiListe() override;
    void RiempiRiga(int r, int k) override;
    std::vector<Punto2> Geometria(int k) const override;
    Etichetta EtichettaItem(int k) const override { return programma_.progetto.EtichetteNervature[k]; }
    void Memorizza(int n) override;
};

/// Columns: description, type, position, sides, rotation, modulus, height, label.
class TfrmPilastri : public TfrmGrigliaPiastra {
    Q_OBJECT
public:
    explicit TfrmPilastri(ProgrammaWOLB& programma, QWidget* parent = nullptr);

protected:
    int Conteggio() const override { return programma_.progetto.NumPilastri; }
    void RiempiListe() override;
    void RiempiRiga(int r, int k) override;
    Etichetta EtichettaItem(int k) const override { return programma_.progetto.EtichettePilastri[k]; }
    void Memorizza(int n) override;
};

/// Walls: description, type, thickness, height, modulus, axis and label.
class TfrmWOLBPareti : public TfrmGrigliaPiastra {
    Q_OBJECT
public:
    explicit TfrmWOLBPareti(ProgrammaWOLB& programma, QWidget* parent = nullptr);

protected:
    int Conteggio() const override { return programma_.progetto.NumPareti; }
    void RiempiListe() override;
    void RiempiRiga(int r, int k) override;
    std::vector<Punto2> Geometria(int k) const override;
    Etichetta EtichettaItem(int k) const override { return programma_.progetto.EtichettePareti[k]; }
    void Memorizza(int n) override;
};

}  // namespace wolb
