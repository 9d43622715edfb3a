// The fuzz input as a file in a private scratch folder, for readers that open
// files by name.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace sections::fuzz {

inline std::string ScratchFolder() {
    static const std::string folder = [] {
        auto p = std::filesystem::temp_directory_path() / ("sections_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        return p.string() + "/";
    }();
    return folder;
}

inline void WriteInput(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace sections::fuzz
