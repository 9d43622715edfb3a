#include "platform/MemoriaGrande.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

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

TEST(MemoriaGrande, TablesKeepTheirValuesAcrossSmallAndLargeBlocks) {
    // A table grown one value at a time moves from blocks of the ordinary heap
    // to large-page blocks and, shrunk, back; each block is given back the way
    // it was taken (a mismatch is a crash or a sanitizer report).
    const std::size_t grande = PaginaGrande / sizeof(double) + 3;
    std::vector<double, AllocatoreGrande<double>> t;
    for (std::size_t i = 0; i < grande; ++i) t.push_back(0.5 * double(i));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(t.data()) % PaginaGrande, 0U);
    EXPECT_EQ(t[grande - 1], 0.5 * double(grande - 1));
    EXPECT_EQ(t[12345], 0.5 * 12345);
    t.resize(2 * grande);   // new entries are zero, as in any vector
    EXPECT_TRUE(std::all_of(t.begin() + std::ptrdiff_t(grande), t.end(), [](double v) { return v == 0.0; }));
    t.resize(100);
    t.shrink_to_fit();
    EXPECT_EQ(t.size(), 100U);
    EXPECT_EQ(t[99], 0.5 * 99);
    std::vector<std::array<double, 5>, AllocatoreGrande<std::array<double, 5>>> s(grande, {1, 2, 3, 4, 5});
    const auto copia = s;
    EXPECT_EQ(copia[grande - 1][4], 5);
    EXPECT_TRUE(copia.get_allocator() == s.get_allocator());
}

}  // namespace
}  // namespace platform
