// The settings and check files' value reader: its counts.
#include <gtest/gtest.h>

#include "dorvan/core/LetturaDORVAN.h"
#include "tests/foundation/ConteggioFineDati.h"

namespace dorvan {
namespace {

TEST(LettoreDORVAN, ACountTheDataEndRightAfterEndsTheReading) {
    suite::test::ProvaConteggioFineDati([](suite::FileTesto& f) { return LettoreDORVAN(f).Conteggio(10); });
}

}  // namespace
}  // namespace dorvan
