// What a second copy of a program does to a project file this one has open:
// one value changed, the size kept, and here the modification time put back
// as a copy or a sync that restores times would, so that only the bytes tell.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace suite::test {

/// Changes the last digit of `file` in place and restores its modification
/// time; returns the file's new bytes.
inline std::string CambiaComeAltraCopia(const std::filesystem::path& file) {
    const auto tempo = std::filesystem::last_write_time(file);
    std::string byte;
    {
        std::ifstream in(file, std::ios::binary);
        byte.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::size_t p = byte.find_last_of("0123456789");
    EXPECT_NE(p, std::string::npos) << file << " holds no digit";
    if (p == std::string::npos) return byte;
    byte[p] = byte[p] == '7' ? '8' : '7';
    {
        std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
        out.write(byte.data(), static_cast<std::streamsize>(byte.size()));
    }
    std::filesystem::last_write_time(file, tempo);
    return byte;
}

}  // namespace suite::test
