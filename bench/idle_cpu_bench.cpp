// Processor time of each program of the suite while nothing happens: each is
// started as a whole process on a virtual display (Xvfb when it is installed,
// else Qt's offscreen platform), left to settle, and then watched for a few
// seconds in which nobody touches it. A program at rest should use next to
// nothing: timers that tick for an animation must not redraw when nothing
// moves.
#include <benchmark/benchmark.h>

#include "bench/InstallazioneProva.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto Assestamento = 3s;  // start-up work, first paints, deferred set-up
constexpr auto Osservazione = 5s;  // the idle time measured

pid_t Avvia(const std::vector<std::string>& argomenti, const std::vector<std::string>& aggiunte) {
    std::vector<std::string> ambiente;
    for (char** v = environ; *v; ++v) {
        const std::string voce = *v;
        bool sostituita = false;
        for (const std::string& a : aggiunte) sostituita |= voce.rfind(a.substr(0, a.find('=') + 1), 0) == 0;
        if (!sostituita) ambiente.push_back(voce);
    }
    ambiente.insert(ambiente.end(), aggiunte.begin(), aggiunte.end());
    std::vector<char*> env, argv;
    for (std::string& v : ambiente) env.push_back(v.data());
    env.push_back(nullptr);
    std::vector<std::string> copia = argomenti;
    for (std::string& a : copia) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_addopen(&azioni, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&azioni, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int esito = posix_spawnp(&pid, argv[0], &azioni, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&azioni);
    if (esito != 0) throw std::runtime_error("cannot start " + argomenti[0]);
    return pid;
}

void Termina(pid_t pid) {
    ::kill(pid, SIGKILL);
    int stato = 0;
    ::waitpid(pid, &stato, 0);
}

/// User plus system time of a running process, in seconds.
double ProcessoreSecondi(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string riga;
    if (!std::getline(f, riga)) throw std::runtime_error("the program ended before it was measured");
    // The fields after the command name, which may hold blanks, in brackets.
    std::istringstream resto(riga.substr(riga.rfind(')') + 2));
    std::string campo;
    unsigned long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && resto >> campo; ++i) {
        if (i == 14) utime = std::stoull(campo);
        if (i == 15) stime = std::stoull(campo);
    }
    return double(utime + stime) / double(::sysconf(_SC_CLK_TCK));
}

bool InPath(const char* comando) {
    const char* path = std::getenv("PATH");
    std::istringstream cartelle(path ? path : "");
    for (std::string c; std::getline(cartelle, c, ':');)
        if (!c.empty() && ::access((fs::path(c) / comando).c_str(), X_OK) == 0) return true;
    return false;
}

/// A virtual X display for the whole run when Xvfb is there; its environment.
class Schermo {
public:
    Schermo() {
        if (!InPath("Xvfb")) {
            ambiente_ = {"QT_QPA_PLATFORM=offscreen"};
            return;
        }
        for (int n = 90; n < 120; ++n)
            if (!fs::exists("/tmp/.X11-unix/X" + std::to_string(n)) && !fs::exists("/tmp/.X" + std::to_string(n) + "-lock")) {
                nome_ = ":" + std::to_string(n);
                break;
            }
        if (nome_.empty()) throw std::runtime_error("no free display");
        xvfb_ = Avvia({"Xvfb", nome_, "-screen", "0", "1280x800x24", "-nolisten", "tcp"}, {});
        std::this_thread::sleep_for(1s);
        ambiente_ = {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + nome_};
    }
    ~Schermo() {
        if (xvfb_ > 0) Termina(xvfb_);
    }
    const std::vector<std::string>& Ambiente() const { return ambiente_; }
    const char* Tipo() const { return xvfb_ > 0 ? "xvfb" : "offscreen"; }

private:
    std::string nome_;
    pid_t xvfb_ = 0;
    std::vector<std::string> ambiente_;
};

void BM_IdleProcessorTime(benchmark::State& state, const char* programma) {
    try {
        const Schermo schermo;
        const bench::InstallazioneProva installazione;
        std::vector<std::string> ambiente = schermo.Ambiente();
        ambiente.push_back("VUX_HOME=" + installazione.Cartella().string());
        double percento = 0;
        for (auto _ : state) {
            const pid_t pid = Avvia({std::string(SUITE_BIN_DIR "/") + programma}, ambiente);
            std::this_thread::sleep_for(Assestamento);
            try {
                const double prima = ProcessoreSecondi(pid);
                const auto inizio = std::chrono::steady_clock::now();
                std::this_thread::sleep_for(Osservazione);
                const double dopo = ProcessoreSecondi(pid);
                const double secondi = std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
                percento = 100 * (dopo - prima) / secondi;
                state.SetIterationTime(dopo - prima);
            } catch (...) {
                Termina(pid);
                throw;
            }
            Termina(pid);
        }
        state.counters["idle_cpu_percent"] = percento;
        state.SetLabel(schermo.Tipo());
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

}  // namespace

BENCHMARK_CAPTURE(BM_IdleProcessorTime, vux, "vux")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_IdleProcessorTime, kolv, "kolv")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_IdleProcessorTime, dorvan, "dorvan")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_IdleProcessorTime, wolb, "wolb")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_IdleProcessorTime, zurivov, "zurivov")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_IdleProcessorTime, setup, "setup")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
