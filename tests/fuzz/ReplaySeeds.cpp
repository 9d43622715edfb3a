// The entry point of a fuzz target in the ordinary build: instead of libFuzzer,
// feeds the target the empty input and then every file of the seed folders named
// on the command line (files directly inside each folder, in name order), so
// that ctest sees a target that no longer compiles or a seed that fails again.
// A target reports a fault by aborting, as it does under libFuzzer.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

std::vector<std::uint8_t> ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    std::vector<std::filesystem::path> seeds;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path folder = std::filesystem::absolute(argv[i]);
        if (!std::filesystem::is_directory(folder)) {
            std::fprintf(stderr, "not a folder of seeds: %s\n", argv[i]);
            return 2;
        }
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.is_regular_file()) files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        seeds.insert(seeds.end(), files.begin(), files.end());
    }
    // The targets may change the current folder; the seeds were made absolute first.
    // Like libFuzzer, an empty input is a valid pointer to no bytes, never null.
    static const std::uint8_t nessuno = 0;
    LLVMFuzzerTestOneInput(&nessuno, 0);
    for (const auto& file : seeds) {
        std::printf("%s\n", file.string().c_str());
        std::fflush(stdout);
        const std::vector<std::uint8_t> bytes = ReadAll(file);
        LLVMFuzzerTestOneInput(bytes.empty() ? &nessuno : bytes.data(), bytes.size());
    }
    std::printf("%zu seeds replayed\n", seeds.size());
    return 0;
}
