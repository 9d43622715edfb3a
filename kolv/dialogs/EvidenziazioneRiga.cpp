#include "kolv/dialogs/EvidenziazioneRiga.h"

#include <QApplication>

#include "foundation/gui/GeneralProcGriglia.h"

namespace kolv {

EvidenziazioneRiga::EvidenziazioneRiga(suite::StringGrid& griglia, std::function<void(int)> commuta, int& riga)
    : QObject(&griglia), griglia_(griglia), commuta_(std::move(commuta)), riga_(riga) {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* prima, QWidget* dopo) { Fuoco(prima, dopo); });
    connect(&griglia, &QTableWidget::cellPressed, this, [this](int r, int) { Click(r + 1); });
}

bool EvidenziazioneRiga::Dentro(const QWidget* w) const {
    // The cell editor and the drop-downs over the cells belong to the table.
    return w && (w == &griglia_ || griglia_.isAncestorOf(w));
}

void EvidenziazioneRiga::Fuoco(QWidget* prima, QWidget* dopo) {
    const bool era = Dentro(prima), e = Dentro(dopo);
    // A mark still on (focus changes may go unreported) goes before the new one.
    if (!era && e && attiva_ && griglia_.Row() >= 1) {
        Click(griglia_.Row());
    } else if (era && !e) {
        Chiudi();
    }
}

void EvidenziazioneRiga::Attiva(bool attiva) {
    if (!attiva) Chiudi();
    attiva_ = attiva;
}

void EvidenziazioneRiga::Click(int riga) {
    if (!attiva_) return;
    if (riga_ > 0 && commuta_) commuta_(riga_);
    riga_ = riga;
    if (commuta_) commuta_(riga_);
}

void EvidenziazioneRiga::Chiudi() {
    if (riga_ > 0 && commuta_) commuta_(riga_);
    // Forgotten too, so the next showing never toggles a mark that is no longer drawn.
    riga_ = 0;
}

}  // namespace kolv
