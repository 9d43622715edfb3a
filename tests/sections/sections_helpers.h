// Scratch files for the section tests: each test writes into a folder of its own
// under the system's temporary folder, removed when the test ends.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "sections/ZurivovSezione.h"

namespace sections::test {

class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    /// The folder with a trailing "/", as the archive folder settings hold it.
    std::string Folder() const;
    std::string Path(std::string_view name) const;
    /// Writes raw bytes (the caller spells out CR LF).
    std::string Write(std::string_view name, std::string_view bytes) const;
    std::string Read(std::string_view name) const;

private:
    std::filesystem::path folder_;
};

/// Compares two 1-based lists of dimension lines, offsets to 1e-4.
void ExpectDimensionLines(const std::vector<DimensionLine>& got, const std::vector<DimensionLine>& expected,
                          const char* name);

/// The bytes of a file of the tests' data folder (a path below it).
std::string Fixture(std::string_view name);

/// Joins lines with CR LF after each one.
std::string Lines(std::initializer_list<std::string_view> lines);

}  // namespace sections::test
