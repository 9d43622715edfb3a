// The fuzz input as a file in a private scratch folder, for readers that open
// files by name. The folder goes when the target ends.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace sections::fuzz {

inline std::string ScratchFolder() {
    static const std::string folder = [] {
        static std::string made = (std::filesystem::temp_directory_path() / "sections-fuzz-XXXXXX").string();
        if (!::mkdtemp(made.data())) std::abort();
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(made, ec);
        });
        return made + "/";
    }();
    return folder;
}

inline void WriteInput(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace sections::fuzz
