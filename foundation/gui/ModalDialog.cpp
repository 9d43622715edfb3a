#include "foundation/gui/ModalDialog.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace suite {
namespace {

/// Notes the last of the application's windows that is shown or raised while
/// it watches, the dialog apart.
class FinestraPortataAvanti : public QObject {
public:
    explicit FinestraPortataAvanti(const QDialog& dialogo) : dialogo_(dialogo) { qApp->installEventFilter(this); }
    ~FinestraPortataAvanti() override { qApp->removeEventFilter(this); }

    /// The window, when it is still on the screen.
    QWidget* Finestra() const { return finestra_ && finestra_->isVisible() && !finestra_->isMinimized() ? finestra_.data() : nullptr; }

    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if ((evento->type() == QEvent::Show || evento->type() == QEvent::ZOrderChange) && oggetto->isWidgetType()) {
            auto* w = static_cast<QWidget*>(oggetto);
            const Qt::WindowType tipo = w->windowType();
            if (w->isWindow() && w != &dialogo_ && tipo != Qt::Popup && tipo != Qt::ToolTip && tipo != Qt::SplashScreen)
                finestra_ = w;
        }
        return false;
    }

private:
    const QDialog& dialogo_;
    QPointer<QWidget> finestra_;
};

}  // namespace

int RunModal(QDialog& dialog) {
    QPointer<QWidget> origine = QApplication::activeWindow();
    if (origine == &dialog) origine = nullptr;
    QPointer<QWidget> avanti;
    int risultato = 0;
    // While open the dialog stands over the window it came from: the desktop
    // would otherwise bring the dialog's owner (the main window) up with it,
    // over that window.
    QPointer<QWindow> titolare;
    QWindow* finestraDialogo = nullptr;
    if (origine && origine->windowHandle()) {
        dialog.winId();
        finestraDialogo = dialog.windowHandle();
        if (finestraDialogo) {
            titolare = finestraDialogo->transientParent();
            finestraDialogo->setTransientParent(origine->windowHandle());
        }
    }
    {
        FinestraPortataAvanti osservatore(dialog);
        risultato = dialog.exec();
        avanti = osservatore.Finestra();
    }
    if (finestraDialogo && dialog.windowHandle() == finestraDialogo) finestraDialogo->setTransientParent(titolare);
    if (origine && origine->isVisible() && !origine->isMinimized()) {
        origine->raise();
        if (!avanti) origine->activateWindow();
    }
    if (avanti) {
        avanti->raise();
        avanti->activateWindow();
    }
    return risultato;
}

}  // namespace suite
