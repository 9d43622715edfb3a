// Start-up of the beam program against a bare Qt main window: each is started
// as a whole process on the offscreen platform, alternately, and timed from
// the start of the process to the end of its first paint (a plugin ends the
// process there). The ratio of the two medians is what the program adds to
// Qt's own start-up; the goal is at most 1.3. The processor time of each (all
// its threads, user and system) is reported too: on a loaded machine it
// varies less than the time on the clock. A third process, the least window
// with texts (bench/processes/MenuWindow.cpp), shows how much of the ratio
// any window with a menu bar pays before the program's own work.
#include <benchmark/benchmark.h>

#include "bench/InstallazioneProva.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

/// Seconds on the clock and of processor time.
struct Tempi {
    double secondi = 0, processore = 0;
};

/// Runs `programma` to its first paint; the time it took.
Tempi SecondiAlPrimoDisegno(const std::string& programma, const fs::path& cartella) {
    const auto sostituita = [](const std::string& voce) {
        for (const char* nome : {"QT_QPA_PLATFORM=", "QT_PLUGIN_PATH=", "QT_QPA_GENERIC_PLUGINS=", "VUX_HOME="})
            if (voce.rfind(nome, 0) == 0) return true;
        return false;
    };
    std::vector<std::string> ambiente;
    for (char** v = environ; *v; ++v)
        if (!sostituita(*v)) ambiente.emplace_back(*v);
    ambiente.push_back("QT_QPA_PLATFORM=offscreen");
    ambiente.push_back("QT_PLUGIN_PATH=" BENCH_DIR "/plugins");
    ambiente.push_back("QT_QPA_GENERIC_PLUGINS=firstpaint");
    ambiente.push_back("VUX_HOME=" + cartella.string());
    std::vector<char*> env;
    for (std::string& v : ambiente) env.push_back(v.data());
    env.push_back(nullptr);
    std::string nome = programma;
    char* argv[] = {nome.data(), nullptr};

    // The programs' own chatter (Qt's platform notes) is not the benchmark's.
    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_addopen(&azioni, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&azioni, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto inizio = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int esito = posix_spawn(&pid, programma.c_str(), &azioni, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&azioni);
    if (esito != 0) throw std::runtime_error("cannot start " + programma);
    int stato = 0;
    rusage uso{};
    wait4(pid, &stato, 0, &uso);
    const double secondi = std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
    if (!WIFEXITED(stato) || WEXITSTATUS(stato) != 0) throw std::runtime_error(programma + " did not reach its first paint");
    const auto Secondi = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return {secondi, Secondi(uso.ru_utime) + Secondi(uso.ru_stime)};
}

double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void BM_ProcessStartToFirstPaint_KolvVsBareWindow(benchmark::State& state) {
    const bench::InstallazioneProva installazione;
    std::vector<double> nudo, menu, kolv, nudoCpu, kolvCpu;
    try {
        // One run of each first, unmeasured: the file cache is warm for both.
        SecondiAlPrimoDisegno(BENCH_DIR "/bare_window", installazione.Cartella());
        SecondiAlPrimoDisegno(BENCH_DIR "/menu_window", installazione.Cartella());
        SecondiAlPrimoDisegno(SUITE_BIN_DIR "/kolv", installazione.Cartella());
        for (auto _ : state) {
            const Tempi n = SecondiAlPrimoDisegno(BENCH_DIR "/bare_window", installazione.Cartella());
            const Tempi m = SecondiAlPrimoDisegno(BENCH_DIR "/menu_window", installazione.Cartella());
            const Tempi k = SecondiAlPrimoDisegno(SUITE_BIN_DIR "/kolv", installazione.Cartella());
            nudo.push_back(n.secondi);
            menu.push_back(m.secondi);
            kolv.push_back(k.secondi);
            nudoCpu.push_back(n.processore);
            kolvCpu.push_back(k.processore);
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    state.counters["bare_ms"] = Mediana(nudo) * 1000;
    state.counters["kolv_ms"] = Mediana(kolv) * 1000;
    state.counters["ratio"] = Mediana(kolv) / Mediana(nudo);
    // Each pair ran back to back, so a load that comes and goes on a shared
    // machine weighs on both of a pair: the median of the pairs' ratios
    // varies less from run to run than the ratio of the medians.
    std::vector<double> coppie;
    for (std::size_t i = 0; i < kolv.size(); ++i) coppie.push_back(kolv[i] / nudo[i]);
    state.counters["pair_ratio"] = Mediana(coppie);
    // Against the least window with texts (menu bar, status text): what the
    // program adds beyond the first texts any such window pays for.
    state.counters["menu_ms"] = Mediana(menu) * 1000;
    state.counters["ratio_to_menu_window"] = Mediana(kolv) / Mediana(menu);
    state.counters["bare_cpu_ms"] = Mediana(nudoCpu) * 1000;
    state.counters["kolv_cpu_ms"] = Mediana(kolvCpu) * 1000;
    state.counters["cpu_ratio"] = Mediana(kolvCpu) / Mediana(nudoCpu);
}
BENCHMARK(BM_ProcessStartToFirstPaint_KolvVsBareWindow)->Unit(benchmark::kMillisecond)->Iterations(31);

}  // namespace
