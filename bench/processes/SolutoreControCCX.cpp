// The plate solver against a general finite-element code on the same plates.
//
// Each model (squares of about 2,000, 8,000 and 25,000 nodes and a 125 x 20
// strip of 8-node quadrilaterals, uniform load, supported edges) is written
// both as our model file and as a CalculiX input of S8R shells on the same
// nodes. Our solver runs as a whole process (this program started again with
// --solve), CalculiX as `ccx` on one thread, alternately, in one run; the
// medians of the wall times and of the processor times (user and system, all
// threads: on a loaded machine they vary less than the wall times), the peak
// resident memory of each process and the ratios are printed. Both run on the
// processor the benchmark started on: the processors of a virtual machine can
// differ in speed by half, which a ratio of runs on two of them would show.
// Without `ccx` on the PATH only our solver is measured.
//
//   wolb_solver_ccx_bench [runs]        3 runs of each by default
//   wolb_solver_ccx_bench --models DIR  only writes the models into DIR/<nx>x<ny>
//   wolb_solver_ccx_bench --solve DIR   our analysis of DIR/LAST.PBB
#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/Silenzio.h"
#include "tests/wolb/fem/MagliaProva.h"
#include "wolb/fem/CalcoloVOMA.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace wolb;

struct Modello {
    const char* nome;
    int nx, ny;
};

constexpr Modello Modelli[] = {
    {"square 25x25", 25, 25}, {"square 50x50", 50, 50}, {"square 90x90", 90, 90}, {"strip 125x20", 125, 20}};

constexpr double Spessore = 20, Modulo = 3e6, Poisson = 0.2, Pressione = 1.0, Passo = 100.0;

test::Maglia Piastra(const Modello& m) {
    test::Maglia p = test::MagliaRettangolare(m.nx, m.ny, Passo * m.nx, Passo * m.ny, false, 1);
    test::Materiale(p.d, 1, Spessore, Modulo, Poisson);
    test::AppoggiBordo(p);
    test::CaricoUniforme(p.d, Pressione, 1);
    return p;
}

/// The same plate as S8R shells: corners counter-clockwise, then the mid-side
/// nodes; the edges restrained as ours (deflection and the rotation along the
/// edge), the membrane held on the edges; the load as a pressure.
void ScriviCCX(const test::Maglia& p, const fs::path& file) {
    std::ofstream f(file);
    f.precision(17);
    f << "*NODE, NSET=NALL\n";
    for (int n = 1; n <= p.d.NNodi; ++n) f << n << ", " << p.X(n) << ", " << p.Y(n) << ", 0\n";
    f << "*ELEMENT, TYPE=S8R, ELSET=EALL\n";
    for (int e = 1; e <= p.d.NElementi; ++e) {
        // Ours run clockwise from the (2,2) corner: 1 (2,2), 3 (2,0), 5 (0,0), 7 (0,2).
        const auto& k = p.d.ElNodi[static_cast<std::size_t>(e)];
        f << e << ", " << k[5] << ", " << k[3] << ", " << k[1] << ", " << k[7] << ", " << k[4] << ", " << k[2]
          << ", " << k[8] << ", " << k[6] << "\n";
    }
    f << "*BOUNDARY\n";
    p.PerNodo([&](int i, int j, int n) {
        const bool bx = i == 0 || i == 2 * p.nx, by = j == 0 || j == 2 * p.ny;
        if (!bx && !by) return;
        f << n << ", 1, 3\n";
        // Our Ry is the slope along y (a rotation about x), fixed on the edges x = const.
        if (bx) f << n << ", 4, 4\n";
        if (by) f << n << ", 5, 5\n";
    });
    f << "*MATERIAL, NAME=CLS\n*ELASTIC\n" << Modulo << ", " << Poisson << "\n";
    f << "*SHELL SECTION, ELSET=EALL, MATERIAL=CLS\n" << Spessore << "\n";
    f << "*STEP\n*STATIC\n*DLOAD\nEALL, P, " << Pressione << "\n*NODE FILE\nU\n*END STEP\n";
}

struct Esito {
    double secondi = 0, processore = 0, piccoMB = 0;
    bool riuscito = false;
};

Esito Esegui(const std::vector<std::string>& argomenti, const fs::path& cartella) {
    std::vector<char*> argv;
    for (const auto& a : argomenti) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_addchdir_np(&azioni, cartella.c_str());
    posix_spawn_file_actions_addopen(&azioni, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&azioni, 2, "/dev/null", O_WRONLY, 0);
    Esito e;
    const auto inizio = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &azioni, nullptr, argv.data(), environ) != 0) {
        posix_spawn_file_actions_destroy(&azioni);
        return e;
    }
    posix_spawn_file_actions_destroy(&azioni);
    int stato = 0;
    rusage uso{};
    ::wait4(pid, &stato, 0, &uso);
    e.secondi = std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
    e.piccoMB = static_cast<double>(uso.ru_maxrss) / 1024.0;
    e.processore = static_cast<double>(uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) +
                   static_cast<double>(uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) * 1e-6;
    e.riuscito = WIFEXITED(stato) && WEXITSTATUS(stato) == 0;
    return e;
}

bool InPath(const char* programma) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string s = path;
    for (std::size_t a = 0; a <= s.size();) {
        const std::size_t b = std::min(s.find(':', a), s.size());
        if (b > a && ::access((s.substr(a, b - a) + "/" + programma).c_str(), X_OK) == 0) return true;
        a = b + 1;
    }
    return false;
}

double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

/// The --solve mode: the whole analysis of cartella/LAST.PBB; exit 0 when it succeeds.
int Risolvi(const std::string& cartella) {
    bench::Silenzio silenzio;
    suite::ImpostaMessaggi(&silenzio);
    bool ok = false;
    std::string messaggio;
    MemoProgresso memo;
    ContestoVOMA ctx(ok, messaggio, memo);
    ctx.CartellaProgetto = cartella + "/";
    DatiVOMA d;
    CalcoloVOMA(d, ctx, ctx.CartellaProgetto, false);
    suite::ImpostaMessaggi(nullptr);
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--solve") return Risolvi(argv[2]);
    const bool soloModelli = argc == 3 && std::string(argv[1]) == "--models";
    const int prove = !soloModelli && argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const std::string noi = fs::canonical("/proc/self/exe").string();
    const bool ccx = InPath("ccx");
    const fs::path radice =
        soloModelli ? fs::path(argv[2]) : fs::temp_directory_path() / ("wolb-ccx-" + std::to_string(::getpid()));
    if (!soloModelli) {
        const int processore = ::sched_getcpu();
        cpu_set_t uno;
        CPU_ZERO(&uno);
        CPU_SET(processore, &uno);
        if (processore >= 0 && ::sched_setaffinity(0, sizeof uno, &uno) == 0)
            std::printf("both programs on processor %d\n", processore);
    }
    setenv("OMP_NUM_THREADS", "1", 1);
    setenv("CCX_NPROC_EQUATION_SOLVER", "1", 1);
    if (!soloModelli)
        std::printf("%-14s %7s %8s %8s %8s %8s %8s %8s %7s %7s %7s\n", "model", "nodes", "ours s", "cpu s", "MB",
                    "ccx s", "cpu s", "MB", "time x", "cpu x", "mem x");
    int errori = 0;
    for (const Modello& m : Modelli) {
        const fs::path cartella = radice / (std::to_string(m.nx) + "x" + std::to_string(m.ny));
        fs::create_directories(cartella);
        const test::Maglia p = Piastra(m);
        ScriviModelloFile(p.d, DialettoModello::Programma(1), (cartella / "LAST.PBB").string());
        if (ccx || soloModelli) ScriviCCX(p, cartella / "piastra.inp");
        if (soloModelli) continue;
        std::vector<double> tNoi, tCcx, pNoi, pCcx;
        double mNoi = 0, mCcx = 0;
        for (int k = 0; k < prove; ++k) {
            const Esito a = Esegui({noi, "--solve", cartella.string()}, cartella);
            errori += !a.riuscito;
            tNoi.push_back(a.secondi);
            pNoi.push_back(a.processore);
            mNoi = std::max(mNoi, a.piccoMB);
            if (!ccx) continue;
            const Esito b = Esegui({"ccx", "-i", "piastra"}, cartella);
            errori += !b.riuscito;
            tCcx.push_back(b.secondi);
            pCcx.push_back(b.processore);
            mCcx = std::max(mCcx, b.piccoMB);
        }
        if (ccx)
            std::printf("%-14s %7d %8.3f %8.3f %8.1f %8.3f %8.3f %8.1f %7.1f %7.1f %7.2f\n", m.nome, p.d.NNodi,
                        Mediana(tNoi), Mediana(pNoi), mNoi, Mediana(tCcx), Mediana(pCcx), mCcx,
                        Mediana(tCcx) / Mediana(tNoi), Mediana(pCcx) / Mediana(pNoi), mCcx / mNoi);
        else
            std::printf("%-14s %7d %8.3f %8.3f %8.1f %8s %8s %8s %7s %7s %7s\n", m.nome, p.d.NNodi, Mediana(tNoi),
                        Mediana(pNoi), mNoi, "-", "-", "-", "-", "-", "-");
        std::fflush(stdout);
    }
    if (soloModelli) return 0;
    if (!ccx) std::printf("ccx is not installed (Debian package calculix-ccx): CalculiX was not run.\n");
    std::error_code ec;
    fs::remove_all(radice, ec);
    if (errori) std::printf("%d runs failed\n", errori);
    return errori ? 1 : 0;
}
