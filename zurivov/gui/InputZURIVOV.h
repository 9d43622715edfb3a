// The main window of the steel-section archive editor: the archive tree on the
// left, the data of the selected group, type or section on the right, the
// menus that save the archive, change the units and edit the tree.
#pragma once

#include <QMainWindow>

#include <functional>
#include <memory>
#include <string>

#include "foundation/GrafA.h"
#include "foundation/GrafB.h"
#include "foundation/gui/QtGraphDevices.h"
#include "zurivov/ZURIVOVControlli.h"
#include "zurivov/ZURIVOVProc.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QUrl;

namespace suite {
class GraphView;
class StringGrid;
class TfrmInfo;
class TfrmUnita;
}  // namespace suite

namespace platform {
class DeferredPaint;
class WindowHandle;
}  // namespace platform

namespace zurivov {

class TfrmInputZURIVOV : public QMainWindow {
    Q_OBJECT
public:
    /// Runs the start-up: settings, archive, tree. `cartellaIni` is the folder
    /// of "ZURIVOV.INI" ("" = the current folder).
    explicit TfrmInputZURIVOV(ProgrammaZurivov& programma, QWidget* parent = nullptr);
    ~TfrmInputZURIVOV() override;

    // The forms this window shows (created after it, as the program block orders).
    suite::TfrmUnita* frmUnita = nullptr;
    suite::TfrmInfo* frmInfo = nullptr;
    /// Opens a web page; the desktop's browser unless replaced (tests). False
    /// when nothing opened it.
    std::function<bool(const QUrl&)> ApriIndirizzo;
    /// Asks for the update archive to merge (empty: cancelled); the open
    /// dialog unless replaced (tests).
    std::function<QString()> ScegliFileUnione;
    /// The DXF import dialog of the section-check program, a seam until that
    /// dialog is linked here: browses from the last file (which it updates),
    /// shows the preview and returns true with the outline (1-based) when its
    /// import button was pressed. Unset, the import button stays disabled.
    std::function<bool(std::string& ultimoFile, std::vector<double>& X, std::vector<double>& Y)> DialogoDXF;

    ProgrammaZurivov& programma;

    /// The section-check program (installation folder unless replaced).
    std::string ProgrammaModulo;
    /// Starts it detached with the arguments in the current folder; false when
    /// it could not start. Replaced by tests.
    std::function<bool(const QStringList& argomenti, qint64& pid)> AvviaModulo;
    /// A section hand-off waits for its answer.
    bool ModuloDORVANAttivo = false;
    qint64 pidModulo = 0;
    /// The handle the section-check program posts its paint message to, made
    /// when first asked for: its socket comes with the module of Qt's
    /// services, which a start that never calls the checker need not load.
    platform::WindowHandle& Handle();

    // Menus.
    QMenu* File1;
    QAction* Salva1;
    QAction* Importafile1;
    QAction* Sitoweb1;
    QAction* Scaricanuovarevisione1;
    QAction* Cercaaggiornamentiallavvio1;
    QAction* UscireQuit1;
    QAction* Unitdimisura1;
    QAction* Info1;
    QMenu* Edit1;
    QMenu* PopupMenu1;
    QAction *Inseriscigruppo1, *Aggiungigruppo1, *Inseriscitipo1, *Aggiungitipo1, *Inseriscisezione1,
        *Aggiungisezione1, *Cancellagruppo1, *Cancellatipo1, *Cancellasezione1;

    // Tree and counts.
    QTreeWidget* TreeView1;
    QGroupBox* GroupBox3;
    QLabel *Label16, *Label17, *Label18;

    // Section controls.
    QLabel* Label15;
    QLineEdit* Edit15;
    QPushButton* Button6;
    QPushButton* Button10;
    QWidget* Panel1;       ///< holds the section drawing
    suite::GraphView* PaintBox1;  ///< section drawing
    QTabWidget* PageControl1;
    suite::StringGrid* StringGrid1;
    suite::StringGrid* StringGrid2;
    suite::StringGrid* StringGrid3;
    QPushButton *Button1, *Button2, *Button3, *Button4, *Button5, *Button7, *Button8, *Button9;
    QLineEdit *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10, *Edit11, *Edit12, *Edit13,
        *Edit14, *Edit17, *Edit18;
    QLabel *Label11, *Label12, *Label19, *Label17Delta, *Label18Sigma;
    QComboBox* ComboBox1;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4, *RadioButton5;
    suite::GraphView* PaintBox2;  ///< sheet-pile drawing

    /// False while the program fills the controls itself.
    bool ControlliAttivi = true;
    /// Times each drawing was asked to repaint.
    int RidisegniPaintBox1 = 0, RidisegniPaintBox2 = 0;
    /// The vertex marked in the section drawing: the vertex grid's current row
    /// while the geometry tab shows and the grid has the focus; 0 none.
    int VerticeEvidenziato() const;
    void PaintBox1Paint();
    void PaintBox2Paint();
    void PaintBox1DblClick();
    void PaintBox2DblClick();
    /// Takes the answer of a section hand-off, when one is pending and there.
    void FormPaint();
    suite::GrafB& Grafici() { return grafB_; }

    // Handlers, by the names of the form.
    void FormShow();
    void Salva1Click();
    void Importafile1Click();
    void Unitdimisura1Click();
    void Info1Click();
    void File1Click();
    void Cercaaggiornamentiallavvio1Click();
    void Edit1Click();
    void TreeView1Change();
    void Button6Click();
    void Button10Click();
    void Button7Click();
    void Button5Click();
    void Edit15Change();
    void NuovoGruppo(int posizione, bool aggiungi);
    void NuovoTipo(int posizione, bool aggiungi);
    void NuovaSezione(int posizione, bool aggiungi);
    void CancellaNodo();
    void AggiornaInfoFile();
    void CostruisciAlbero();
    void EtichetteUnita();
    void CaricaDatiNeiControlli(int g, int t, int s);
    /// Stores the controls into (g, t, s); sets and returns EsitoOK.
    bool CaricaDatiNelleVariabili(int g, int t, int s);
    bool AvvisoArchivioNonSalvato(bool salvato);
    void InserisciRigaInput(suite::StringGrid& griglia, int righe, int massimo);
    void CancellaRigaInput(suite::StringGrid& griglia);
    void DimensionaGrigliaInput(suite::StringGrid& griglia, int righe);
    /// The tree node of absolute index `indice`, or null.
    QTreeWidgetItem* Nodo(int indice) const;
    int IndiceNodo(QTreeWidgetItem* nodo) const;
    int NumeroNodi() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void CreaControlli();
    void CreaMenu();
    void ImpostaGriglie();
    void StatoModifica();
    void AbilitaComandiSezione();
    void TreeView1Selezione();
    void FineModifica();
    void AbilitaAccostamento();
    void RidisegnaSezione();
    TestiSezione LeggiControlli() const;
    void MostraControlli(const TestiSezione& t);
    void MostraErroreRegistrazione(const EsitoRegistrazione& e);
    void ClickMarca(int col, int row);
    void TastoInput(suite::StringGrid& griglia, int& key, Qt::KeyboardModifiers shift);
    void ApriPagina(const char* percorso);

    bool mostrata_ = false;
    /// False (after the message) while a started hand-off still runs; takes
    /// what an ended one left.
    bool ModuloLibero();
    std::unique_ptr<platform::WindowHandle> handle_;
    platform::DeferredPaint* paint_ = nullptr;
    suite::QtGraphDevices devices_;
    suite::GrafA grafA_;
    suite::GrafB grafB_{grafA_, devices_};
    suite::WorldWindow finestraSezione_, finestraPalancole_;
};

}  // namespace zurivov
