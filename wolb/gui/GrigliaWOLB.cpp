/*
 * Gives table dialogs their shared grid behaviour: inserting rows while the form grows, sorting by
 * a column, handling keys, and a switch that sets which way Enter moves. The switch's state is a
 * bool owned by the caller; the grid's key handler and the event filter on form and picture both
 * flip that same variable and then redraw the arrow. The row arithmetic assumes a header row on
 * top and a spare row at the bottom, so data rows run from 1 to RowCount - 2. Smaller helpers size
 * columns, draw the list arrow and link a combo box to the action list.
 */
#include "wolb/gui/GrigliaWOLB.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "wolb/core/RoutineWOLB.h"

namespace wolb {

int InserisciRigaGriglia(suite::StringGrid& griglia, QWidget& form, int righeMostrate, int righeMassime) {
    const int righe = griglia.RowCount();
    // RowCount includes the header and the spare row: with righeMassime 50, the grid is full at
    // 52.
    if (righe >= righeMassime + 2) {
        suite::Bip();
        return 0;
    }
    if (righe < righeMostrate + 1) {
        // One row more, in four steps, the bottom edge staying where it is.
        const int passo = static_cast<int>(std::lround(griglia.DefaultRowHeight() / 4.0));
        for (int k = 0; k < 4; ++k) suite::SpostaBordoSuperiore(form, -passo);
    }
    // With righeMostrate 8, the form grows while RowCount is below 9 and widens once at exactly 9;
    // beyond that its size stays put. Both width limits move before the resize, because Qt clamps
    // a resize to them.
    if (righe == righeMostrate + 1) {
        const int larghezza = form.width() + suite::LarghezzaScrollBar(griglia);
        form.setMinimumWidth(larghezza);
        form.setMaximumWidth(larghezza);
        form.resize(larghezza, form.height());
    }
    return suite::InserisciRigaVuota(griglia);
}

bool OrdinaGriglia(suite::StringGrid& griglia, const std::vector<int>& tipi, int& direzione, int colonna,
                   const QStringList& lista) {
    // A column that cannot be sorted counts as success and leaves the direction unflipped.
    if (colonna < 1 || colonna > static_cast<int>(tipi.size())) return true;
    const int tipo = tipi[colonna - 1];
    if (tipo == NonOrdinabile) return true;
    direzione = -direzione;
    const int d = direzione;
    const int ultima = griglia.RowCount() - 2;

    // The keys first: a number that does not convert stops before anything moves.
    std::vector<double> chiavi(static_cast<std::size_t>(ultima) + 1);
    for (int r = 1; r <= ultima; ++r) {
        const QString testo = griglia.Cell(colonna, r);
        if (tipo == OrdinaNumero) {
            const auto valore = suite::ConvertiRealeSistema(suite::NormalizzaNumero(testo.toStdString()));
            if (!valore) {
                griglia.SetCurrent(colonna, r);
                suite::Bip();
                suite::MostraErrore(suite::TestoNumerato("0000Input non valido"));
                return false;
            }
            chiavi[r] = *valore;
        } else if (tipo == OrdinaPosizione) {
            chiavi[r] = lista.indexOf(testo);
        }
    }
    // Column 0 stays in place and only cell text moves, so data a caller keeps per row does not
    // follow. The keys must be swapped with the cells, or later comparisons would use the wrong
    // row.
    auto scambia = [&](int i, int j) {
        for (int c = 1; c < griglia.ColCount(); ++c) {
            const QString a = griglia.Cell(c, i);
            griglia.SetCell(c, i, griglia.Cell(c, j));
            griglia.SetCell(c, j, a);
        }
        std::swap(chiavi[i], chiavi[j]);
    };
    // Exchange sort: after pass i, row i holds its final value. Ascending, keys 3, 1, 2 become 1,
    // 3, 2 in the first pass and 1, 2, 3 in the second. Equal rows may lose their earlier order.
    for (int i = 1; i <= ultima; ++i)
        for (int j = i + 1; j <= ultima; ++j) {
            bool scambio;
            if (tipo == OrdinaTesto) {
                const QString a = griglia.Cell(colonna, i), b = griglia.Cell(colonna, j);
                scambio = d == 1 ? a > b : a < b;
            } else {
                // Multiplying by d reverses the order when it is -1, so one test serves both
                // directions.
                scambio = d * chiavi[j] < d * chiavi[i];
            }
            if (scambio) scambia(i, j);
        }
    griglia.viewport()->update();
    return true;
}

void TastoGriglia(suite::StringGrid& griglia, int& key, Qt::KeyboardModifiers shift, bool avanzamentoAutomatico) {
    suite::TastoGriglia(griglia, key, shift, avanzamentoAutomatico, false);
}

void MostraInterruttore(QLabel& interruttore, bool avanzamentoAutomatico) {
    interruttore.setText(avanzamentoAutomatico ? QStringLiteral("→") : QStringLiteral("↓"));
}

namespace {

/// Watches the form for F4 and the picture for a click.
class FiltroInterruttore final : public QObject {
public:
    // The picture is the filter's parent, so they are destroyed together. The option is held by
    // reference and must outlive both.
    FiltroInterruttore(QLabel& interruttore, bool& opzione, std::function<bool(QEvent::Type)> consenti)
        : QObject(&interruttore), interruttore_(interruttore), opzione_(opzione), consenti_(std::move(consenti)) {}

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        const bool f4 = evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F4 &&
                        oggetto != &interruttore_;
        const bool click = evento->type() == QEvent::MouseButtonPress && oggetto == &interruttore_;
        if (!f4 && !click) return false;
        // A refused event goes on to its normal handling; since this is asked before the
        // visibility test, a refused F4 does not beep.
        if (consenti_ && !consenti_(evento->type())) return false;
        if (f4 && !interruttore_.isVisible()) {
            // A switch the form does not show cannot be turned.
            suite::Bip();
            return true;
        }
        opzione_ = !opzione_;
        MostraInterruttore(interruttore_, opzione_);
        return true;
    }

private:
    QLabel& interruttore_;
    bool& opzione_;
    std::function<bool(QEvent::Type)> consenti_;
};

}  // namespace

bool SoloTastoF4(QEvent::Type evento) { return evento == QEvent::KeyPress; }

QLabel* InterruttoreAvanzamento(QWidget& form, bool& avanzamentoAutomatico, std::function<bool(QEvent::Type)> consenti) {
    auto* interruttore = new QLabel(&form);
    interruttore->setObjectName("ImageOV");
    interruttore->setToolTip(QString::fromStdString(suite::TestoNumerato("0000Avanzamento automatico cursore")) +
                             QStringLiteral(" (F4)"));
    auto* filtro = new FiltroInterruttore(*interruttore, avanzamentoAutomatico, std::move(consenti));
    interruttore->installEventFilter(filtro);
    form.installEventFilter(filtro);
    MostraInterruttore(*interruttore, avanzamentoAutomatico);
    return interruttore;
}

// The handler keeps references to the grid and the option, and a plain pointer to the picture, so
// all must live as long as it can be called.
void CollegaTastiGriglia(suite::StringGrid& griglia, bool& avanzamentoAutomatico, QLabel* interruttore) {
    griglia.OnKeyDown = [&griglia, &avanzamentoAutomatico, interruttore](int& key, Qt::KeyboardModifiers shift) {
        if (key == Qt::Key_F4) {
            avanzamentoAutomatico = !avanzamentoAutomatico;
            if (interruttore) MostraInterruttore(*interruttore, avanzamentoAutomatico);
            // If F4 went on to a form carrying the switch's filter, it could toggle again and
            // cancel this one.
            key = 0;
            return;
        }
        // The qualified name keeps argument-dependent lookup from also considering the suite's
        // function of the same name.
        wolb::TastoGriglia(griglia, key, shift, avanzamentoAutomatico);
    };
}

int LarghezzaParoleIntere(int larghezza, const QString& titolo, const QFont& font) {
    const QFontMetrics metrica(font);
    // Only the widest single word counts, plus 4 pixels: width 80 with a 90-pixel word gives 94.
    // An empty title leaves the width unchanged.
    for (const QString& parola : titolo.split(' ', Qt::SkipEmptyParts))
        larghezza = std::max(larghezza, metrica.horizontalAdvance(parola) + 4);
    return larghezza;
}

QPixmap FrecciaLista() {
    QPixmap pm(11, 11);
    // A new pixmap's content is undefined until filled.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygon({QPoint(2, 4), QPoint(9, 4), QPoint(5, 8)}));
    return pm;
}

void ElencaAzioni(QComboBox& combo, const ProgrammaWOLB& programma, int indiceNormativa) {
    combo.setMaxVisibleItems(6);
    combo.clear();
    // The inner call is the overload returning the texts. Qt selects the first item added to an
    // empty, non-editable combo box.
    for (const std::string& voce : ElencaAzioni(programma, indiceNormativa)) combo.addItem(QString::fromStdString(voce));
}

// Passes on the position, -1 when nothing is chosen, so the combo must still hold the list filled
// for the same indiceNormativa, in the same order.
bool CodiceAzioneScelta(const QComboBox& combo, int indiceNormativa, int& codice) {
    return CodiceAzioneScelta(combo.currentIndex(), indiceNormativa, codice);
}

}  // namespace wolb
