#include "sections_helpers.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>

namespace sections::test {

ScratchFolder::ScratchFolder() {
    static std::atomic<int> serial{0};
    folder_ = std::filesystem::temp_directory_path() /
              ("sections_test_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
    std::filesystem::create_directories(folder_);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
}

std::string ScratchFolder::Folder() const { return folder_.string() + "/"; }

std::string ScratchFolder::Path(std::string_view name) const { return (folder_ / name).string(); }

std::string ScratchFolder::Write(std::string_view name, std::string_view bytes) const {
    const std::string path = Path(name);
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

std::string ScratchFolder::Read(std::string_view name) const {
    std::ifstream in(Path(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void ExpectDimensionLines(const std::vector<DimensionLine>& got, const std::vector<DimensionLine>& expected,
                          const char* name) {
    ASSERT_EQ(got.size(), expected.size()) << name;
    for (std::size_t i = 1; i < got.size(); ++i) {
        EXPECT_EQ(got[i].I, expected[i].I) << name << " line " << i;
        EXPECT_EQ(got[i].J, expected[i].J) << name << " line " << i;
        EXPECT_EQ(got[i].Tipo, expected[i].Tipo) << name << " line " << i;
        EXPECT_NEAR(got[i].Scostamento, expected[i].Scostamento, 1e-4) << name << " line " << i;
    }
}

std::string Fixture(std::string_view name) {
    std::ifstream in(std::string(SUITE_TEST_DATA) + "/" + std::string(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Lines(std::initializer_list<std::string_view> lines) {
    std::string s;
    for (std::string_view l : lines) {
        s += l;
        s += "\r\n";
    }
    return s;
}

}  // namespace sections::test
