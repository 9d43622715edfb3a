#include "kolv/gui/PulsanteKOLV.h"

#include <QAction>
#include <QPainter>

#include "foundation/GeneralProc.h"
#include "kolv/gui/ImmaginiKOLV.h"

namespace kolv {
namespace {

// The program's rules, as the button asks for them.
class RegolePulsante final : public suite::ToolButtonRules {
public:
    void SetState(int stato, bool sopra) override { animazione_.ImpostaStato(stato, sopra); }
    void Tick(bool sopra) override { animazione_.Tick(sopra); }
    int State() const override { return animazione_.Stato(); }
    int Frame() const override { return animazione_.Fotogramma(); }
    bool Clickable() const override { return animazione_.Abilitato(); }
    bool AtRest(bool sopra) const override { return animazione_.Ferma(sopra); }

private:
    AnimazionePulsante animazione_;
};

}  // namespace

PulsanteKOLV::PulsanteKOLV(const QString& nome, const QString& immagine, const QString& lettere, QWidget* parent,
                           const QString& seconda, const QString& lettereSeconda)
    : suite::AnimatedToolButton(nome, std::make_unique<RegolePulsante>(), ButtonFrames, parent),
      immagine_(immagine),
      seconda_(seconda),
      lettere_(lettere),
      lettereSeconda_(lettereSeconda) {
    setAttribute(Qt::WA_Hover);
    AggiornaNome();
}

void PulsanteKOLV::ImpostaComando(QAction* comando, const QString& suggerimento) {
    comando_ = comando;
    if (!suggerimento.isEmpty()) {
        suggerimento_ = suggerimento;
    } else if (comando) {
        suggerimento_ = QString::fromStdString(suite::TogliAcceleratore(comando->text().toStdString()));
    }
    AggiornaNome();
}

bool PulsanteKOLV::SecondoAspetto() const { return Fotogramma() >= 8 && !seconda_.isEmpty(); }

void PulsanteKOLV::AggiornaNome() {
    const QString lettere = SecondoAspetto() && !lettereSeconda_.isEmpty() ? lettereSeconda_ : lettere_;
    setAccessibleName(lettere);
    setToolTip(suggerimento_.isEmpty() ? lettere : suggerimento_ + QStringLiteral(" (") + lettere + QLatin1Char(')'));
}

// The name follows the look: the latched frames of a button with a second
// look name the second one.
void PulsanteKOLV::FrameChanged(int prima) {
    if ((prima >= 8) != (Fotogramma() >= 8)) AggiornaNome();
}

QPixmap PulsanteKOLV::Aspetto(int fotogramma) const {
    const double dpr = devicePixelRatioF();
    if (fotogramma == 6 || fotogramma == 7) {
        if (grigia_.isNull()) grigia_ = ImmagineComando(immagine_, LatoImmagine, dpr, true);
        return grigia_;
    }
    if (fotogramma >= 8 && !seconda_.isEmpty()) {
        if (secondaImmagine_.isNull()) secondaImmagine_ = ImmagineComando(seconda_, LatoImmagine, dpr, false);
        return secondaImmagine_;
    }
    if (normale_.isNull()) normale_ = ImmagineComando(immagine_, LatoImmagine, dpr, false);
    return normale_;
}

QPixmap PulsanteKOLV::Immagine() const { return Aspetto(Fotogramma()); }

// Straight onto the button: a frame is a rounded square and a picture, cheaper
// to draw than a picture of its own is to make, and the first paint of forty
// buttons made one each.
void PulsanteKOLV::PaintFrame(QPainter& p, int fotogramma) { DisegnaFotogramma(p, fotogramma, Aspetto(fotogramma)); }

void PulsanteKOLV::Press() {
    if (AlClic) {
        AlClic();
        return;
    }
    ImpostaStato(9);
    // A button runs its command itself, whatever its menu item's state: the
    // menu rules grey the geometry items in a project without beams, and the
    // buttons are the way to make the first one. (A disabled action ignores
    // trigger(), so its signal is raised here.)
    if (comando_) emit comando_->triggered(comando_->isChecked());
}

}  // namespace kolv
