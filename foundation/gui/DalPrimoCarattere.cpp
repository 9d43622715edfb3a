#include "foundation/gui/DalPrimoCarattere.h"

#include <QEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>

#include "foundation/GeneralProc.h"
#include "foundation/Numeri.h"

namespace suite {
namespace {

// The whole text the program put in the field, and the shorter form shown in
// its place (empty: the whole text is shown).
constexpr const char* TestoIntero = "suite_testo_intero";
constexpr const char* TestoMostrato = "suite_testo_mostrato";

int LarghezzaUtile(const QLineEdit& campo) {
    const QMargins m = campo.textMargins();
    const int cornice = campo.hasFrame() ? campo.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &campo) : 0;
    // QLineEdit keeps two pixels each side between the frame and the text.
    return campo.contentsRect().width() - m.left() - m.right() - 2 * cornice - 4;
}

QString FormaMostrata(const QLineEdit& campo, const QString& testo) {
    return FormaInSpazio(campo.fontMetrics(), LarghezzaUtile(campo), testo);
}

void Adatta(QLineEdit& campo) {
    if (campo.isModified() || !campo.property(TestoIntero).isValid()) return;
    const QString intero = campo.property(TestoIntero).toString();
    // A field being edited shows the whole number: changing a digit of the
    // shorter form would drop the digits it leaves out.
    const QString forma = campo.hasFocus() ? intero : FormaMostrata(campo, intero);
    campo.setProperty(TestoMostrato, forma == intero ? QString() : forma);
    if (campo.text() != forma) {
        // Only what is shown changes: whoever listens for a change of the
        // field's value hears nothing.
        const QSignalBlocker silenzio(campo);
        campo.setText(forma);
    }
    MostraDalPrimoCarattere(campo);
}

/// Fits the shown form again when the field's width or font changes.
class Adattatore : public QObject {
public:
    explicit Adattatore(QLineEdit& campo) : QObject(&campo) { campo.installEventFilter(this); }
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        // A field being destroyed gives up its focus when it is a QLineEdit no
        // more: the cast fails then, and nothing is fitted.
        auto* campo = oggetto == parent() ? qobject_cast<QLineEdit*>(oggetto) : nullptr;
        if (!campo) return false;
        switch (evento->type()) {
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::FontChange:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            Adatta(*campo);
            break;
        default:
            break;
        }
        return false;
    }
};

}  // namespace

QString FormaInSpazio(const QFontMetrics& fm, int spazio, const QString& testo) {
    if (testo.isEmpty() || fm.horizontalAdvance(testo) <= spazio) return testo;
    const auto valore = ConvertiRealeSistema(NormalizzaNumero(testo.toStdString()));
    if (!valore) return testo;
    QString breve;
    for (int cifre = 14; cifre >= 1; --cifre) {
        breve = QString::fromStdString(FormatoGenerale(*valore, cifre));
        if (fm.horizontalAdvance(breve) <= spazio) break;
    }
    // Even one digit too wide: the mantissa's first digit and the exponent
    // still read as the value, which the whole text cut short would not.
    return breve.size() < testo.size() ? breve : testo;
}

void MostraDalPrimoCarattere(QLineEdit& campo) {
    const auto n = static_cast<int>(campo.text().size());
    if (campo.hasSelectedText() && campo.selectionStart() == 0 && campo.selectionLength() == n)
        campo.setSelection(n, -n);  // anchored at the end, the cursor at the start
    else
        campo.setCursorPosition(0);
}

void CampoDalPrimoCarattere(QLineEdit& campo) {
    // setText and clear leave the field unmodified; typing marks it modified.
    QObject::connect(&campo, &QLineEdit::textChanged, &campo, [&campo](const QString& testo) {
        if (campo.isModified()) return;
        const QString mostrato = campo.property(TestoMostrato).toString();
        if (mostrato.isEmpty() || testo != mostrato) {
            campo.setProperty(TestoIntero, testo);  // a new fill by the program
            Adatta(campo);
        }
        MostraDalPrimoCarattere(campo);
    });
    new Adattatore(campo);
}

QString TestoCampo(const QLineEdit& campo) {
    const QString mostrato = campo.property(TestoMostrato).toString();
    if (!campo.isModified() && !mostrato.isEmpty() && campo.text() == mostrato)
        return campo.property(TestoIntero).toString();
    return campo.text();
}

}  // namespace suite
