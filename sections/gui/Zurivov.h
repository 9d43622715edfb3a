// The cross-section editor: a modal dialog with four pages (concrete shapes,
// steel archive with composition, wood rectangle, precast archive with the
// second-phase cast), its report window and its cast dialog, and the hand-off
// of the current outline to the section checker.
//
// Callers put the section into the editor state (SezioneAttiva and
// ChiamanteZurivov), call exec() and read the section back after Accepted.
#pragma once

#include <QDialog>
#include <QPointer>

#include <array>
#include <memory>
#include <string>

#include "foundation/GrafA.h"
#include "foundation/GrafB.h"
#include "foundation/gui/GraphView.h"
#include "foundation/gui/QtGraphDevices.h"
#include "sections/ZurivovCostruttori.h"
#include "sections/ZurivovScambio.h"
#include "sections/ZurivovStato.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTextEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QMenu;

namespace platform {
class WindowHandle;
class DeferredPaint;
}  // namespace platform

namespace sections {

/// The section report window: a rich-text view beside the editor.
class TfrmZurivovBozza : public QWidget {
    Q_OBJECT
public:
    explicit TfrmZurivovBozza(QWidget* parent = nullptr);
    QTextEdit* RichEdit1;
signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
};

/// The second-phase cast dialog of the precast page.
class TfrmZurivovGetto2 : public QDialog {
    Q_OBJECT
public:
    explicit TfrmZurivovGetto2(QWidget* parent = nullptr);
    QLabel *Label1, *Label2;
    QLineEdit *Edit1, *Edit2;  ///< slab height, slab width
    QCheckBox *CheckBox1, *CheckBox2;
    QPushButton* Button1;
};

class TfrmZurivov : public QDialog {
    Q_OBJECT
public:
    /// The state must outlive the editor.
    explicit TfrmZurivov(SectionEditorState& stato, QWidget* parent = nullptr);
    ~TfrmZurivov() override;

    enum Page { PageConcrete = 0, PageSteel = 1, PageWood = 2, PagePrecast = 3 };

    /// The section checker started by the hand-off: "dorvan" in the
    /// installation folder unless set otherwise.
    std::string ProgrammaModulo;

    QTabWidget* PageControl1;
    QWidget *TabSheet1, *TabSheet2, *TabSheet3, *TabSheet4;
    // Concrete page.
    suite::GraphView* PaintBox1;
    std::array<QToolButton*, 9> SpeedButton{};  ///< 1..8 shapes; [0] unused
    QButtonGroup* GruppoForme;
    std::array<QLineEdit*, 30> EditParametri{};
    QLabel* Label1;
    // Steel page.
    QTreeWidget* TreeView1;
    std::array<QToolButton*, 16> SpeedButtonAcciaio{};  ///< 9..15; the rest unused
    QButtonGroup* GruppoComposizione;
    QLabel *Label2, *Label3, *Label4, *Image1, *Image2;
    QLineEdit *Edit1, *Edit2;
    suite::GraphView* PaintBox2;
    QMenu* PopupMenu1;
    // Wood page.
    suite::GraphView* PaintBox3;
    QLineEdit *Edit3, *Edit4;
    // Precast page.
    QTreeWidget* TreeView2;
    QLabel *Label5, *Label7;
    QLineEdit* Edit5;
    QPushButton* Button4;
    suite::GraphView *PaintBox4, *PaintBox5;
    QWidget *PaintBox6, *PaintBox7;
    QRadioButton *RadioButton1, *RadioButton2;
    QMenu *PopupMenu2, *PopupMenu3;
    // Bottom panel.
    QPushButton *Button1, *Button2, *Button3;

    TfrmZurivovBozza* frmZurivovBozza;
    TfrmZurivovGetto2* frmZurivovGetto2;

    /// True when no section checker started by this editor is running.
    bool ModuloTerminato() const;
    /// The shape button that is down (1..8).
    int FormaCorrente() const;
    /// The graphs of the editor (100..107), for tests that look at what was drawn.
    suite::GrafB& Grafici() { return grafB_; }

    // Handlers that tests and the menus call directly.
    void SpeedButtonClick(int tag);
    void Button1Click();
    void Button3Click();
    void FormPaint();
    void TreeView1Change();
    void TreeView2Change();
    void ComposizioneClick(int tag);
    void SpeedButton13Click();
    void SpeedButton14Click();
    void SpeedButton15Click();
    void Button4Click();
    void Parametrisezione1Click();
    void Parametrisezione2Click();
    void Copiagrafico1Click();
    void Copiagrafico2Click();
    void Copiagrafico3Click();
    void AggiornaRapportoAcciaio();
    void AggiornaRapportoCAP();
    /// Loads the section report into the preview; false when it cannot be loaded.
    bool CaricaRapporto();
    void PageControl1Change();
    /// Selects the tree node of absolute index `indice` (0-based, depth first).
    static QTreeWidgetItem* NodoAssoluto(QTreeWidget* albero, int indice);
    static int IndiceAssoluto(QTreeWidgetItem* nodo);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int r) override;

private:
    void FormCreate();
    void FormShow();
    void CreaPaginaCalcestruzzo();
    void CreaPaginaAcciaio();
    void CreaPaginaLegno();
    void CreaPaginaCAP();
    void RiempiAlberi();
    void RegistraGrafici();
    bool RicostruisciCalcestruzzo(ActiveSection& s, bool cambiaTipo);
    bool RicostruisciAcciaio();
    bool RicostruisciCAP();
    SteelOptions OpzioniAcciaio() const;
    PrecastOptions OpzioniCAP() const;
    void AbilitaComposizione(bool abilita);
    void AbilitaCAP(bool abilita);
    void DisegnaSchizzo();
    void DisegnaLegno();
    void DisegnaPreview(int grafico, int n, int m, const std::vector<double>& X, const std::vector<double>& Y,
                        const std::vector<DimensionLine>& quote, bool schermo, double fontSize, int decimali);
    void DisegnaEtichettaVerticale(QWidget* box, const std::string& testo, bool rossa);
    void MostraBozza();
    void PrendiRisposta();
    void ApplicaRisposta(const ExchangedOutline& o);
    /// The handle the checker posts its answer to, made at the first hand-off:
    /// its socket comes with the module of Qt's services, which a start need
    /// not load.
    platform::WindowHandle& Handle();

    SectionEditorState& stato_;
    suite::QtGraphDevices devices_;
    suite::GrafA grafA_;
    suite::GrafB grafB_{grafA_, devices_};
    std::shared_ptr<const suite::PatternBitmap> RetinoCls, RetinoAcciaio, RetinoLegno, RetinoCap;
    std::unique_ptr<platform::WindowHandle> handle_;
    platform::DeferredPaint* paint_ = nullptr;
    qint64 pidModulo_ = 0;
};

}  // namespace sections
