#include "kolv/frame/Tabella.h"

#include <gtest/gtest.h>

#include <string>

namespace kolv {
namespace {

TEST(TabellaPagine, AWriteNeverMovesTheEntriesAlreadyStored) {
    // `t[i] = t[j]` with i beyond the stored entries: the right side is taken
    // before or after the left one allocates, depending on the compiler. With
    // storage that grew by moving, j was read from freed memory (the sanitizer
    // build catches that at once).
    Tabella<std::string, 1000> t;
    const std::string lungo(200, 'x');  // beyond the short-string buffer
    t[1] = lungo;
    t[1000] = t[1];
    EXPECT_EQ(t[1000], lungo);
    EXPECT_EQ(t[1], lungo);

    Tabella<std::string, 1000> u;
    u[0] = lungo;
    const std::string& primo = u[0];
    for (int i = 1; i <= 1000; ++i) u[i] = u[i - 1];
    EXPECT_EQ(primo, lungo);
    EXPECT_EQ(u[1000], lungo);
    EXPECT_EQ(u.Allocate(), 1001);
}

TEST(TabellaPagine, DefaultsCopiesAndRelease) {
    Tabella<int, 100> t(-1);
    EXPECT_EQ(t[50], -1);
    EXPECT_EQ(t.Allocate(), 50 + 1);
    t[3] = 7;
    const Tabella<int, 100>& c = t;
    EXPECT_EQ(c[99], -1);  // read past the written ones: the default, nothing allocated
    EXPECT_EQ(t.Allocate(), 51);

    Tabella<int, 100> copia(t);
    copia[3] = 8;
    EXPECT_EQ(t[3], 7);  // a copy owns its entries
    EXPECT_FALSE(copia == t);
    copia = t;
    EXPECT_TRUE(copia == t);

    Tabella<int, 100> mossa(std::move(copia));
    EXPECT_EQ(mossa[3], 7);
    EXPECT_EQ(copia.Allocate(), 0);  // NOLINT: a table moved from reads as its default
    EXPECT_EQ(copia[3], -1);
    copia = std::move(mossa);
    EXPECT_EQ(copia[3], 7);
    EXPECT_EQ(mossa[50], -1);

    t.Azzera();
    EXPECT_EQ(t.Allocate(), 0);
    EXPECT_EQ(c[3], -1);
    EXPECT_EQ(copia[3], 7);
}

}  // namespace
}  // namespace kolv
