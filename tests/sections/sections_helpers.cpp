#include "sections_helpers.h"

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

std::string Lines(std::initializer_list<std::string_view> lines) {
    std::string s;
    for (std::string_view l : lines) {
        s += l;
        s += "\r\n";
    }
    return s;
}

}  // namespace sections::test
