// Large zero-filled blocks and SuiteSparse's allocations routed through them.
#include <gtest/gtest.h>
#include <suitesparse/SuiteSparse_config.h>

#include <cstdint>
#include <cstring>

#include "wolb/fem/MemoriaGrande.h"

namespace wolb {
namespace {

TEST(MemoriaGrande, SmallAndLargeBlocksArriveZeroedAndWritable) {
    for (std::size_t byte : {std::size_t{8}, std::size_t{100000}, (std::size_t{2} << 20) - 100000, std::size_t{3} << 20,
                             (std::size_t{4} << 20) - 1000, (std::size_t{5} << 20) + 123}) {
        auto* p = static_cast<unsigned char*>(AllocaZeri(byte));
        ASSERT_NE(p, nullptr) << byte;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % 16, 0u) << byte;
        bool zeri = true;
        for (std::size_t i = 0; i < byte; i += 509) zeri = zeri && p[i] == 0;
        EXPECT_TRUE(zeri && p[byte - 1] == 0) << byte;
        std::memset(p, 0xA5, byte);  // every byte of the block is there to write
        LiberaZeri(p, byte);
    }
}

TEST(MemoriaGrande, SuiteSparseReallocationKeepsTheDataAcrossTheLargeBlockSize) {
    InstradaMemoriaSuiteSparse();
    // Grown from the heap into a mapped block, then shrunk back: the data stay.
    std::size_t n = 1000;
    auto* v = static_cast<std::int64_t*>(SuiteSparse_malloc(n, sizeof(std::int64_t)));
    ASSERT_NE(v, nullptr);
    for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<std::int64_t>(i * 7 + 1);
    int ok = 0;
    v = static_cast<std::int64_t*>(SuiteSparse_realloc(std::size_t{1} << 20, n, sizeof(std::int64_t), v, &ok));
    ASSERT_TRUE(ok);
    for (std::size_t i = 0; i < n; ++i) ASSERT_EQ(v[i], static_cast<std::int64_t>(i * 7 + 1)) << i;
    v[(std::size_t{1} << 20) - 1] = 42;
    v = static_cast<std::int64_t*>(SuiteSparse_realloc(10, std::size_t{1} << 20, sizeof(std::int64_t), v, &ok));
    ASSERT_TRUE(ok);
    for (std::size_t i = 0; i < 10; ++i) ASSERT_EQ(v[i], static_cast<std::int64_t>(i * 7 + 1)) << i;
    SuiteSparse_free(v);
    auto* z = static_cast<double*>(SuiteSparse_calloc(std::size_t{1} << 19, sizeof(double)));
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z[0], 0.0);
    EXPECT_EQ(z[(std::size_t{1} << 19) - 1], 0.0);
    SuiteSparse_free(z);
}

}  // namespace
}  // namespace wolb
