/*
 * Puts the settings and the project in a known state before a test, and turns a cell's position
 * into a real mouse click on the grid's viewport.
 */
#include "dialoghi_helpers.h"

#include <QTest>

#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "wolb/core/ProgettoPiastra.h"

namespace wolb::test {

void NuovoProgetto(ProgrammaWOLB& programma) {
    suite::ConfigurazioneDefault();
    suite::ImpostaSeparatoreDecimale('.');
    ImpostaElenchiNomi(programma);
    AzzeraDatiPiastra(programma);
}

void CliccaCella(suite::StringGrid& g, int col, int row) {
    // Grid cells count from 1 and the model from 0: cell (1, 1) is index (0, 0).
    const QRect r = g.visualRect(g.model()->index(row - 1, col - 1));
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, r.center());
}

}  // namespace wolb::test
