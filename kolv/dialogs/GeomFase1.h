// The supports of each precast beam alone in its phase-1 static schemes: at
// strand cutting and in storage, hanging from its lifting points, and in place
// under the second-phase cast with up to three props on springs. Every page
// previews the scheme of the beam selected in its table as a small frame model.
#pragma once

#include <QComboBox>

#include <array>
#include <memory>

#include "kolv/dialogs/DialogoKOLV.h"
#include "kolv/dialogs/regole/SchemiFase1.h"

class QTabWidget;

namespace suite {
class GrafA;
class GrafB;
class GraphView;
class QtGraphDevices;
}  // namespace suite

namespace kolv {

class TfrmGeomFase1revB : public DialogoKOLV {
    Q_OBJECT
public:
    explicit TfrmGeomFase1revB(ProgrammaKOLV& programma, QWidget* parent = nullptr);
    ~TfrmGeomFase1revB() override;

    QTabWidget* PageControl1;
    /// Tables of pages 1..4 at 1..4 (page 3 holds no data).
    std::array<suite::StringGrid*, 5> StringGrid{};
    std::array<suite::GraphView*, 5> PaintBox{};
    QLineEdit* Edit1;  ///< dynamic increment at lifting
    QLabel* Label1;
    QComboBox* ComboBox1;  ///< props of a row, over column 4 of table 4

    void FormShow() override;
    void Button1Click() override;
    /// Mouse down on a data cell of table t.
    void MouseDown(int t, int colonna, int riga);
    /// Columns of table 4 after the prop counts: 5 + 2 x the largest count.
    void ImpostaColonnePuntelli();
    /// Columns of table 4 shown.
    int ColonneVisibili() const;
    /// The scheme of row `riga` of page `pagina` (1, 2, 4) as the preview draws it.
    RigaSchemaFase1 RigaSchema(int pagina, int riga) const;
    /// E: the longest beam.
    double Estensione() const;

protected:
    void TastoDialogo(suite::StringGrid& griglia, int tasto, Qt::KeyboardModifiers shift) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool DisegnaCella(int t, QPainter& painter, const QRect& rect, int colonna, int riga);
    bool Modificabile(int t, int colonna, int riga) const;
    int Puntelli(int riga) const;
    void SceltaPuntelli();
    void Disegna(int pagina);
    void Dimensiona();

    std::unique_ptr<suite::GrafA> grafica_;
    std::unique_ptr<suite::QtGraphDevices> dispositivi_;
    std::unique_ptr<suite::GrafB> grafico_;
    TdatiGOLP modello_;
    int rigaCombo_ = 0;
};

}  // namespace kolv
