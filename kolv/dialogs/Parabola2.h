// The path generator of a tendon: up to four stretches, parabolic or straight,
// turned into the path points of its working-copy row.
#pragma once

#include <functional>

#include "kolv/dialogs/DialogoKOLV.h"
#include "kolv/dialogs/regole/CopiaCavi.h"

namespace kolv {

class TfrmParabola2 : public DialogoKOLV {
    Q_OBJECT
public:
    explicit TfrmParabola2(ProgrammaKOLV& programma, QWidget* parent = nullptr);

    // Set before showing: the working copy, its row, the title and, for the
    // tendons of the precast beams, the beam.
    CopiaCavi* Copia = nullptr;
    int Tag = 0;
    int Trave = 0;
    QString Titolo;
    /// Refills the path grid after a generation.
    std::function<void()> AggiornaTracciato;

    suite::StringGrid* StringGrid1;
    QWidget* Panel1;    ///< the explanatory sketch above the grid
    QWidget* PaintBox1;
    QPushButton *Button3, *Button4;

    void FormShow() override;
    /// "Genera vertici": the stretches stored, the path generated.
    void Button1Click() override;
    void Button3Click();
    void Button4Click();
    /// Columns 1 and 12 of row r from its cells.
    void AggiornaPendenzeTratto(int r);
    /// A click (or Space) on column 5 or 6 of row r.
    void CambiaTipo(int colonna, int r);
    /// Columns 9..11 of row r carried into the start of row r + 1.
    void Continuita(int r);
    /// Text `testo` of end column 9..11 of row r carried into the start of
    /// row r + 1 (set A: the end abscissa turned into the start abscissa).
    void Porta(int colonna, int r, const QString& testo);

protected:
    /// Every key released in the cell editor of an end column carries it on.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool SetA() const { return Copia && Copia->Insieme == InsiemeCaviA; }
    double InizioDaFine(double x2) const;
    bool SolaLettura(int colonna, int riga) const;
    void BloccaCelle();
    /// The sketch, the grid and the buttons below it, the form around them.
    void Disponi();
    /// The sketch of what the columns mean, for the set shown.
    void DisegnaSchizzo(QPainter& p);
};

}  // namespace kolv
