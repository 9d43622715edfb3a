#include "foundation/gui/MessaggiQt.h"

#include <QApplication>
#include <QLocale>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>

#include "foundation/Initiera.h"
#include "foundation/FormatoNumero.h"
#include "foundation/GeneralProc.h"
#include "foundation/Numeri.h"

namespace suite {
namespace {

constexpr struct {
    int nostro;
    QMessageBox::StandardButton qt;
} Pulsanti[] = {
    {PulsanteOK, QMessageBox::Ok},
    {PulsanteAnnulla, QMessageBox::Cancel},
    {PulsanteSi, QMessageBox::Yes},
    {PulsanteNo, QMessageBox::No},
};

QMessageBox::Icon IconaQt(IconaMessaggio icona) {
    switch (icona) {
    case IconaMessaggio::Errore: return QMessageBox::Critical;
    case IconaMessaggio::Avviso: return QMessageBox::Warning;
    case IconaMessaggio::Informazione: return QMessageBox::Information;
    case IconaMessaggio::Domanda: return QMessageBox::Question;
    case IconaMessaggio::Nessuna: return QMessageBox::NoIcon;
    }
    return QMessageBox::NoIcon;
}

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

/// The window a box belongs to: the active one, else a visible main window of
/// the program, else any visible window of it (none: the box stands alone).
QWidget* FinestraDelProgramma() {
    if (QWidget* attiva = QApplication::activeWindow()) return attiva;
    QWidget* altra = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || qobject_cast<QMessageBox*>(w)) continue;
        if (qobject_cast<QMainWindow*>(w)) return w;
        if (!altra) altra = w;
    }
    return altra;
}

}  // namespace

void MessaggiQt::Bip() { QApplication::beep(); }

int MessaggiQt::Messaggio(IconaMessaggio icona, std::string_view testo, int pulsanti,
                          int predefinito, std::string_view titolo) {
    if (!(pulsanti & (PulsanteOK | PulsanteAnnulla | PulsanteSi | PulsanteNo))) pulsanti = PulsanteOK;
    // No title given: the application's title, as the program set it.
    QString didascalia = Q(titolo);
    if (didascalia.isEmpty()) didascalia = Q(Impostazioni().TitoloApplicazione);
    if (didascalia.isEmpty()) didascalia = QApplication::applicationDisplayName();
    QMessageBox box(IconaQt(icona), didascalia, Q(testo), QMessageBox::NoButton, FinestraDelProgramma());
    // The box blocks every window of the program, so it must stand over all of
    // them: left where the desktop maps it, it may open under another window
    // of the program (a report window that is not modal), and the program
    // looks frozen with its question out of sight. It is raised and made the
    // active window as it opens; over other programs' windows it does not stay.
    box.setWindowModality(Qt::ApplicationModal);
    for (const auto& p : Pulsanti)
        if (pulsanti & p.nostro) box.addButton(p.qt);
    for (const auto& p : Pulsanti)
        if (predefinito == p.nostro && (pulsanti & p.nostro)) box.setDefaultButton(p.qt);
    // Esc and the close box answer Cancel, else No, else OK, as the system's boxes do.
    int fuga = PulsanteOK;
    for (int f : {PulsanteAnnulla, PulsanteNo, PulsanteOK}) {
        if (pulsanti & f) {
            fuga = f;
            break;
        }
    }
    for (const auto& p : Pulsanti)
        if (p.nostro == fuga) box.setEscapeButton(p.qt);
    box.show();
    box.raise();
    box.activateWindow();
    const int scelto = box.exec();
    for (const auto& p : Pulsanti)
        if (scelto == p.qt) return p.nostro;
    return fuga;  // closed without a button
}

std::string MessaggiQt::TestoPulsante(int pulsante) {
    for (const auto& p : Pulsanti) {
        if (p.nostro != pulsante) continue;
        // Asked of a box, so the caption is the one a box shows, translated
        // as the box translates it.
        QMessageBox box;
        const QAbstractButton* pulsanteQt = box.addButton(p.qt);
        return TogliAcceleratore(pulsanteQt->text().toStdString());
    }
    return InterfacciaMessaggi::TestoPulsante(pulsante);
}

void ImpostaSeparatoreDecimaleDi(const QLocale& locale) {
    const QString s = locale.decimalPoint();
    const bool ascii = s.size() == 1 && s[0].unicode() > ' ' && s[0].unicode() < 0x7F;
    ImpostaSeparatoreDecimale(ascii ? static_cast<char>(s[0].unicode()) : '.');
    // Locales that group with a narrow or no-break space get a plain blank:
    // the texts are single-byte.
    const QString g = locale.groupSeparator();
    const bool gAscii = g.size() == 1 && g[0].unicode() >= ' ' && g[0].unicode() < 0x7F;
    ImpostaSeparatoreMigliaia(gAscii ? static_cast<char>(g[0].unicode()) : (g.size() == 1 && g[0].isSpace() ? ' ' : ','));
}

void ImpostaSeparatoreDecimaleDiSistema() { ImpostaSeparatoreDecimaleDi(QLocale::system()); }

}  // namespace suite
