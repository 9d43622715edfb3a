// What the tests of the finite-element model dialogs share: a fresh project and
// a recording stand-in for the input drawing, on which a marker drawn twice at
// the same place is erased.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "tests/support/RegistroMessaggi.h"
#include "wolb/core/DatiPiastra.h"
#include "wolb/gui/ModelloVOMADialoghi.h"

namespace wolb::test {

class DialoghiModelloProva : public ::testing::Test {
protected:
    DialoghiModelloProva();
    /// n nodes at (i, 10 i).
    void Nodi(int n);

    std::unique_ptr<ProgrammaWOLB> programma = std::make_unique<ProgrammaWOLB>();
    ProgettoPiastra& p = programma->progetto;
    suite::test::RegistroMessaggi messaggi;
    ServiziDialoghiVOMA servizi;
    std::vector<InputMode> modi;                    ///< interaction modes set, in order
    int grafici = 0;                                ///< openings of the input drawing
    std::set<std::pair<double, double>> marcati;    ///< point markers on the drawing
    std::set<int> nodiMarcati;                      ///< node markers on the drawing
};

}  // namespace wolb::test
