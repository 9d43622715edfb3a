#include "platform/MemoriaGrande.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace platform {
namespace {

int distrutti = 0;

// Larger than a large page, not a multiple of one, with a member default.
struct Tabelle {
    std::array<double, 300000> valori{};
    int contatore = 7;
    std::array<char, 13> coda{};
    ~Tabelle() { ++distrutti; }
};

TEST(MemoriaGrande, MakesAValueInitialisedObjectAndDestroysItOnce) {
    distrutti = 0;
    {
        PuntatoreGrande<Tabelle> t = CreaGrande<Tabelle>();
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(t.get()) % alignof(std::max_align_t), 0U);
        EXPECT_TRUE(std::all_of(t->valori.begin(), t->valori.end(), [](double v) { return v == 0.0; }));
        EXPECT_EQ(t->contatore, 7);
        // Every byte of the object is the program's to write.
        t->valori.fill(1.5);
        t->coda.fill('x');
        EXPECT_EQ(t->valori.back(), 1.5);
        EXPECT_EQ(t->coda.back(), 'x');
    }
    EXPECT_EQ(distrutti, 1);
}

TEST(MemoriaGrande, ConstObjectsAndSmallBlocks) {
    PuntatoreGrande<const Tabelle> vuota = CreaGrande<const Tabelle>();
    EXPECT_EQ(vuota->contatore, 7);
    void* piccolo = AllocaGrande(1);
    static_cast<char*>(piccolo)[0] = 'a';
    EXPECT_EQ(static_cast<char*>(piccolo)[0], 'a');
    LiberaGrande(piccolo, 1);
    LiberaGrande(nullptr, 10);
}

}  // namespace
}  // namespace platform
