// The slab program's main window: the input drawing, the tool bar of image
// buttons and read-outs, the status bar, the menus and pop-up menus, start-up
// and closing.
//
// The commands of later parts are named entries: each menu item and button
// runs the command registered under its item's name (ImpostaComando), and does
// nothing until one is.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/GrafA.h"
#include "foundation/gui/AnimatedToolButton.h"
#include "foundation/gui/GraphView.h"
#include "foundation/gui/QtGraphDevices.h"
#include "wolb/core/DatiPiastra.h"
#include "wolb/core/GraficiWOLB.h"
#include "wolb/gui/ModelloVOMADialoghi.h"
#include "wolb/gui/ServiziWOLB.h"
#include "wolb/input/RegoleFinestra.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QSlider;

namespace suite {
class TfrmBozza;
}

namespace wolb {

class BottoneWOLB;

/// The status bar: ten panels laid out by CalcolaStatusBar.
class StatusBarWOLB : public QWidget {
    Q_OBJECT
public:
    explicit StatusBarWOLB(QWidget* parent = nullptr);
    void Imposta(const PannelliStato& pannelli);
    const PannelliStato& Pannelli() const { return pannelli_; }

signals:
    void ridimensionata();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    PannelliStato pannelli_;
};

/// The hand cursors of the drawing: 1 open hand ("CurMano"), 2 closed hand ("CurPugno").
QCursor CursoreWOLB(int numero);

class TfrmInputWOLB : public QMainWindow {
    Q_OBJECT
public:
    /// Runs the start-up: settings, project defaults, the project named by the
    /// first argument after the program's name, the first zoom.
    TfrmInputWOLB(ProgrammaWOLB& programma, ServiziWOLB& servizi, const std::vector<std::string>& argomenti,
                  QWidget* parent = nullptr);
    ~TfrmInputWOLB() override;

    void AggiornaToolBar();
    void AggiornaStatusBar(bool rilievo, bool riserva);
    void AbilitaMenu(bool abilitato);
    void ImpostaStatoBottone(int gruppo, int bottone, int stato);
    void ImpostaModo(InputMode modo);
    InputMode ModoInput() const { return modoInput_; }
    /// Relays out the tool-bar panels; Panel1 takes the height they need.
    void Panel1Resize();
    /// One tick of the button animation (the 15 ms timer).
    void Timer15msTimer();

    // Commands built here.
    void PaintBox1Paint();
    void Zoomestensione1Click();
    void Miscellanea1Click();
    void Sceltacoloriefont1Click();

    /// After a successful save: panel 0 loses its first character every 10 ms
    /// until it is empty, then shows its text again (on TimerCancellazione).
    void CancellaPannelloFile();
    void TimerCancellazioneTimer();
    QTimer TimerCancellazione;

    /// The command run by a menu item or a button, by the item's name.
    void ImpostaComando(const QString& voce, std::function<void()> comando);
    /// The command of a data dialog: shown modally; when it ends with
    /// OperazioneRiuscita the drawing is repainted and the analysis refreshed.
    void ImpostaDialogo(const QString& voce, QDialog& dialogo);
    /// What the model dialogs ask of the input drawing, bound to this window.
    ServiziDialoghiVOMA ServiziModello();
    QAction* Voce(const QString& nome) const;
    QMenu* Menu(const QString& nome) const;
    BottoneWOLB* Bottone(int gruppo, int bottone) const { return bottoni_[gruppo][bottone]; }
    QWidget* Pannello(const QString& nome) const;

    suite::GraphView* PaintBox1 = nullptr;
    QWidget* Panel1 = nullptr;
    StatusBarWOLB* StatusBar1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QSlider* TrackBar1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QMenu* PopupMenu4 = nullptr;
    QMenu* PopupMenu6 = nullptr;
    QTimer Timer15ms;
    QTimer Timer1;

    /// The report preview (placed at show, stored at close); may stay null.
    QPointer<suite::TfrmBozza> frmBozza;

    GraficiWOLB& Grafici() { return *grafici_; }
    suite::QtGraphDevices& Dispositivi() { return dispositivi_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormCreate(const std::vector<std::string>& argomenti);
    void CreaMenu();
    void CreaToolBar();
    void FormShow();
    void FormClose();
    void Esegui(const QString& voce);
    void DisegnoMinimo();
    QAction* NuovaVoce(QMenu* menu, const char* nome, const QString& testo, const char* scorciatoia = nullptr,
                       int gruppo = 0, int bottone = 0);

    ProgrammaWOLB& programma_;
    ServiziWOLB& servizi_;
    suite::GrafA grafica_;
    suite::QtGraphDevices dispositivi_;
    std::unique_ptr<GraficiWOLB> grafici_;
    std::map<QString, QAction*> voci_;
    std::map<QString, QMenu*> menu_;
    std::map<QString, QWidget*> pannelli_;
    std::map<QString, std::function<void()>> comandi_;
    std::array<std::array<BottoneWOLB*, 10>, 8> bottoni_{};
    suite::ToolButtonTimer buttonTimer_{Timer15ms};
    std::array<QString, 8> gruppi_;   ///< the group panels' names
    InputMode modoInput_ = InputMode::Normal;
    bool mostrata_ = false;
    std::string testoCancellato_;   ///< panel 0's text while it is wiped
};

}  // namespace wolb
