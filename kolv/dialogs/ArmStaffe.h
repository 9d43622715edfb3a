// The stirrup dialogs: the stirrup zones of each precast beam (a page per
// beam, with the web, connection and symmetry checks) and those of the
// cast-in-place part, whose ends refer to support axes only. The zones'
// descriptions are not edited here and stay at their index.
#pragma once

#include "kolv/dialogs/ArmaturaGriglie.h"

namespace kolv {

/// What both stirrup dialogs do with columns 1..7 of a zone.
class TfrmArmStaffe : public TfrmArmatura {
    Q_OBJECT
public:
    using TfrmArmatura::TfrmArmatura;

protected:
    void CelleZona(const ZonaStaffe& z, suite::StringGrid& g, int k);
    void LeggiZona(const suite::StringGrid& g, int k, ZonaStaffe& z) const;
};

class TfrmArmStaffeTrave : public TfrmArmStaffe {
    Q_OBJECT
public:
    explicit TfrmArmStaffeTrave(ProgrammaKOLV& programma, QWidget* parent = nullptr);

protected:
    int NumeroElementi(int pagina) const override;
    void RiempiRiga(int pagina, int k, suite::StringGrid& g) override;
    void ScriviPagina(int pagina, suite::StringGrid& g) override;
    QString EtichettaRiga(int pagina, int k) const override;
    void NuovaRiga(suite::StringGrid& g, int r) override;
    QStringList VociRiferimento() const override;
};

class TfrmArmStaffeSoletta : public TfrmArmStaffe {
    Q_OBJECT
public:
    explicit TfrmArmStaffeSoletta(ProgrammaKOLV& programma, QWidget* parent = nullptr);

protected:
    int NumeroElementi(int pagina) const override;
    void RiempiRiga(int pagina, int k, suite::StringGrid& g) override;
    void ScriviPagina(int pagina, suite::StringGrid& g) override;
    QString EtichettaRiga(int pagina, int k) const override;
    void NuovaRiga(suite::StringGrid& g, int r) override;
    QStringList VociRiferimento() const override;
};

}  // namespace kolv
