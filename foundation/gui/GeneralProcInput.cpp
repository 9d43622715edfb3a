#include "foundation/gui/GeneralProcInput.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QFontDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QThread>

#include <limits>
#include <optional>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "foundation/gui/DalPrimoCarattere.h"
#include "foundation/gui/GeneralProcGriglia.h"

namespace suite {
namespace {

std::optional<double> NumeroDigitato(const QString& testo, Normalizzatore normalizza) {
    return ConvertiRealeSistema(normalizza(testo.toStdString()));
}

std::string& LetteraleInputNonValido() {
    static std::string letterale = "0090Input non valido";
    return letterale;
}

void FuocoSu(QWidget& controllo) {
    controllo.setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(&controllo)) {
        edit->selectAll();
        MostraDalPrimoCarattere(*edit);
    }
}

QString TestoControllo(const QWidget& controllo) {
    if (auto* edit = qobject_cast<const QLineEdit*>(&controllo)) return TestoCampo(*edit);
    if (auto* combo = qobject_cast<const QComboBox*>(&controllo)) return combo->currentText();
    if (auto* label = qobject_cast<const QLabel*>(&controllo)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(&controllo)) return button->text();
    return controllo.property("text").toString();
}

}  // namespace

void ImpostaTestoInputNonValido(std::string letterale) { LetteraleInputNonValido() = std::move(letterale); }

void InputNonValido() {
    Bip();
    MostraErrore(TestoNumerato(LetteraleInputNonValido()));
}

bool ControllaEditReale(QLineEdit& edit, Normalizzatore normalizza) {
    if (NumeroDigitato(TestoCampo(edit), normalizza)) return true;
    InputNonValido();
    FuocoSu(edit);
    return false;
}

bool LeggiInteroEdit(QLineEdit& edit, int& valore) {
    const auto numero = ConvertiIntero(TestoCampo(edit).trimmed().toStdString());
    if (numero && *numero >= std::numeric_limits<int>::min() && *numero <= std::numeric_limits<int>::max()) {
        valore = static_cast<int>(*numero);
        return true;
    }
    InputNonValido();
    FuocoSu(edit);
    return false;
}

bool LeggiRealeControllo(QWidget& controllo, double& valore, Normalizzatore normalizza) {
    if (const auto numero = NumeroDigitato(TestoControllo(controllo), normalizza)) {
        valore = *numero;
        return true;
    }
    InputNonValido();
    FuocoSu(controllo);
    return false;
}

bool ControllaEditNonNegativo(QLineEdit& edit, Normalizzatore normalizza) {
    const auto numero = NumeroDigitato(TestoCampo(edit), normalizza);
    if (numero && *numero >= 0) return true;
    InputNonValido();
    if (edit.isVisible()) FuocoSu(edit);
    return false;
}

bool ControllaCellaReale(StringGrid& griglia, int colonna, int riga, Normalizzatore normalizza) {
    if (NumeroDigitato(griglia.Cell(colonna, riga), normalizza)) return true;
    InputNonValido();
    griglia.SetCurrent(colonna, riga);
    griglia.setFocus(Qt::OtherFocusReason);
    return false;
}

bool LeggiRealeCella(StringGrid& griglia, int colonna, int riga, double& valore, Normalizzatore normalizza) {
    if (const auto numero = NumeroDigitato(griglia.Cell(colonna, riga), normalizza)) {
        valore = *numero;
        return true;
    }
    InputNonValido();
    griglia.SetCurrent(colonna, riga);
    griglia.setFocus(Qt::OtherFocusReason);
    return false;
}

std::optional<int> InteroCella(const StringGrid& griglia, int colonna, int riga, Normalizzatore normalizza) {
    const auto numero = ConvertiIntero(QString::fromStdString(normalizza(griglia.Cell(colonna, riga).toStdString()))
                                           .trimmed()
                                           .toStdString());
    if (!numero || *numero < std::numeric_limits<int>::min() || *numero > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*numero);
}

bool ControllaCellaIntera(StringGrid& griglia, int colonna, int riga, Normalizzatore normalizza) {
    if (InteroCella(griglia, colonna, riga, normalizza)) return true;
    InputNonValido();
    griglia.SetCurrent(colonna, riga);
    griglia.setFocus(Qt::OtherFocusReason);
    return false;
}

std::optional<QColor> ScegliColoreStandard(const QColor& iniziale, QWidget* genitore) {
    const QColor scelto = QColorDialog::getColor(iniziale, genitore);
    if (!scelto.isValid()) return std::nullopt;
    return scelto;
}

std::optional<QFont> ScegliFontStandard(const QFont& iniziale, QWidget* genitore) {
    bool ok = false;
    const QFont scelto = QFontDialog::getFont(&ok, iniziale, genitore);
    if (!ok) return std::nullopt;
    return scelto;
}

QFont FontConStile(const std::string& nome, int punti, int stile) {
    QFont font(QString::fromStdString(nome));
    font.setPointSize(punti > 0 ? punti : 10);
    font.setBold(stile & 1);
    font.setItalic(stile & 2);
    font.setUnderline(stile & 4);
    font.setStrikeOut(stile & 8);
    return font;
}

int StileFont(const QFont& font) {
    return (font.bold() ? 1 : 0) | (font.italic() ? 2 : 0) | (font.underline() ? 4 : 0) | (font.strikeOut() ? 8 : 0);
}

void MostraFontPannello(QLabel& pannello, const QFont& font, int colore) {
    pannello.setFont(font);
    QPalette p = pannello.palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, QColor(colore & 0xFF, (colore >> 8) & 0xFF, (colore >> 16) & 0xFF));
    pannello.setPalette(p);
    pannello.setText(font.family() + " " + QString::number(font.pointSize()));
}

void MostraInterruttore(bool stato, QLabel& bersaglio, const QPixmap& acceso,
                        const QPixmap& spento, const QPixmap& intermedio) {
    bersaglio.setPixmap(intermedio);
    bersaglio.repaint();
    // A deliberate pause without processing events, so the intermediate picture
    // is seen and no second click toggles the switch halfway.
    QThread::msleep(40);
    bersaglio.setPixmap(stato ? acceso : spento);
}

void CommutaInterruttore(bool& opzione, QLabel& bersaglio, const QPixmap& acceso,
                         const QPixmap& spento, const QPixmap& intermedio) {
    opzione = !opzione;
    MostraInterruttore(opzione, bersaglio, acceso, spento, intermedio);
}

namespace {

// Font sizes in points and bar diameters in millimetres happen to be the same list.
void RiempiMisure(QComboBox& combo) {
    combo.setEditable(true);
    combo.setMaxVisibleItems(8);
    combo.clear();
    for (const char* misura : {"4", "5", "6", "8", "10", "12", "14", "16", "18", "20", "22", "24", "26", "28"})
        combo.addItem(QString::fromLatin1(misura));
}

}  // namespace

void RiempiDimensioniFont(QComboBox& combo) { RiempiMisure(combo); }

void RiempiDiametriBarre(QComboBox& combo) { RiempiMisure(combo); }

}  // namespace suite
