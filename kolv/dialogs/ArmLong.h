// The longitudinal bar dialogs: the bar groups of each precast beam (a page
// per beam) and those of the cast-in-place slab, whose ends refer to support
// axes and span middles.
#pragma once

#include "kolv/dialogs/ArmaturaGriglie.h"

namespace kolv {

/// What both bar dialogs do with columns 1..9 of a group.
class TfrmArmLong : public TfrmArmatura {
    Q_OBJECT
public:
    using TfrmArmatura::TfrmArmatura;

protected:
    void CelleBarra(const BarraLongitudinale& b, suite::StringGrid& g, int k);
    void LeggiBarra(const suite::StringGrid& g, int k, BarraLongitudinale& b) const;
};

class TfrmArmLongTrave : public TfrmArmLong {
    Q_OBJECT
public:
    explicit TfrmArmLongTrave(ProgrammaKOLV& programma, QWidget* parent = nullptr);

protected:
    int NumeroElementi(int pagina) const override;
    void RiempiRiga(int pagina, int k, suite::StringGrid& g) override;
    void ScriviPagina(int pagina, suite::StringGrid& g) override;
    QString EtichettaRiga(int pagina, int k) const override;
    void NuovaRiga(suite::StringGrid& g, int r) override;
    QStringList VociRiferimento() const override;
};

class TfrmArmLongSoletta : public TfrmArmLong {
    Q_OBJECT
public:
    explicit TfrmArmLongSoletta(ProgrammaKOLV& programma, QWidget* parent = nullptr);

protected:
    int NumeroElementi(int pagina) const override;
    void RiempiRiga(int pagina, int k, suite::StringGrid& g) override;
    void ScriviPagina(int pagina, suite::StringGrid& g) override;
    QString EtichettaRiga(int pagina, int k) const override;
    void NuovaRiga(suite::StringGrid& g, int r) override;
    QStringList VociRiferimento() const override;
    int CodiceDaIndice(int indice) const override;
    int IndiceDaCodice(int codice) const override;
};

/// The reference points of a precast beam: "testata sx", "mezzeria", "testata dx".
QStringList RiferimentiTrave();
/// One item per support axis (its label, or "asse" k).
QStringList RiferimentiAppoggi(const ProgettoKOLV& p);

}  // namespace kolv
