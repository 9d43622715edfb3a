// The beam program's pictures: the program icon, the two hand cursors of the
// views and the frames of the calculation indicator, drawn in code; the
// pictures of the tool buttons, drawn from the SVG files of resources/kolv.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include "foundation/gui/ImmaginiPronte.h"

class QPainter;

namespace kolv {

/// The program's icon: a prestressed beam on two supports.
QIcon IconaKOLV();

/// The open hand ("CurMano") and the grabbing hand ("CurPugno") of the views.
QCursor CursoreMano();
QCursor CursorePugno();

/// The resource path of a tool button's picture, by the name of its command
/// ("Carica1"); a null path when the resources have no such picture.
QString PercorsoImmagineComando(const QString& comando);

/// A tool button's picture drawn from its SVG file, `lato` pixels square at the
/// device pixel ratio `dpr`; `disabilitata` gives the greyed look of a
/// disabled button. A null pixmap when the file cannot be read. At the
/// buttons' own size and ratio 1 the picture drawn at build time is taken.
QPixmap ImmagineComando(const QString& percorso, int lato, double dpr, bool disabilitata);

using suite::ImmaginePronta;
/// The pictures drawn at build time (LatoImmaginiPronte pixels square), up to
/// an entry with no name.
extern const ImmaginePronta ImmaginiPronte[];
extern const int LatoImmaginiPronte;

/// Starts drawing the pictures of these resource paths, both looks, at one
/// size on a worker thread, while the program goes on with its start;
/// ImmagineComando takes them from there, waiting for the drawing if needed.
void PreparaImmaginiComandi(const QStringList& percorsi, int lato, double dpr);

/// Frame `f` of a 40 x 40 tool button at the painter's origin: 0 at rest to 4
/// under the mouse, 5 pressed, 6 and 7 disabled, 8 at rest to 12 under the
/// mouse latched; `immagine` is the picture of the look (ImmagineComando).
void DisegnaFotogramma(QPainter& p, int f, const QPixmap& immagine);

/// Frame k (1..9) of the calculation indicator, 0 its idle picture (32 x 18).
QPixmap FotogrammaCalcolo(int k);

}  // namespace kolv
