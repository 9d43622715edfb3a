// The project file reader's counts.
#include <gtest/gtest.h>

#include "foundation/FileProgetto.h"
#include "tests/foundation/ConteggioFineDati.h"

namespace suite {
namespace {

TEST(LettoreProgetto, ACountTheDataEndRightAfterEndsTheRead) {
    test::ProvaConteggioFineDati([](FileTesto& f) { return LettoreProgetto(f).Conteggio(10); });
}

}  // namespace
}  // namespace suite
