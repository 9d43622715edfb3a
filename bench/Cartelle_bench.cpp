// The case-insensitive lookup of a linked program's command file at each paint,
// in a working folder of 100,000 files where the command is mostly absent: the
// folder is listed again only when it changed.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Cartelle.h"

namespace {

constexpr int File = 100000;

const std::string& Cartella() {
    static const std::string cartella = [] {
        static std::string c = (std::filesystem::temp_directory_path() / "cartelle-bench-XXXXXX").string();
        if (!::mkdtemp(c.data())) std::abort();
        for (int i = 0; i < File; ++i) std::ofstream(c + "/f" + std::to_string(i) + ".JWX");
        // Unchanged for a while, as a working folder between two commands.
        const timespec tempi[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 10, 0}};
        ::utimensat(AT_FDCWD, c.c_str(), tempi, 0);
        std::atexit([] { std::filesystem::remove_all(c); });
        return c;
    }();
    return cartella;
}

void BM_AbsentCommandFile(benchmark::State& state) {
    const std::string nome = Cartella() + "/1234P.GU_";
    for (auto _ : state) benchmark::DoNotOptimize(platform::TrovaFile(nome));
}
BENCHMARK(BM_AbsentCommandFile)->Unit(benchmark::kMicrosecond);

void BM_CommandFileInAnotherCase(benchmark::State& state) {
    std::ofstream(Cartella() + "/1234p.gu_");
    const timespec tempi[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 10, 0}};
    ::utimensat(AT_FDCWD, Cartella().c_str(), tempi, 0);
    const std::string nome = Cartella() + "/1234P.GU_";
    for (auto _ : state) benchmark::DoNotOptimize(platform::TrovaFile(nome));
    std::filesystem::remove(Cartella() + "/1234p.gu_");
}
BENCHMARK(BM_CommandFileInAnotherCase)->Unit(benchmark::kMicrosecond);

}  // namespace
