// The analysis under the process's memory limits: whatever the limit, it ends
// with results or with the phase's memory message, in bounded time.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "fem_helpers.h"
#include "tests/support/LimiteMemoria.h"
#include "wolb/fem/LimitiMemoria.h"

namespace wolb {
namespace {

using test::Analisi;
using test::Maglia;

/// Virtual size of this process in bytes.
std::uint64_t DimensioneVirtuale() {
    std::ifstream f("/proc/self/statm");
    std::uint64_t pagine = 0;
    f >> pagine;
    return pagine * static_cast<std::uint64_t>(::sysconf(_SC_PAGE_SIZE));
}

/// A model at the program's limits: 2000 eight-node elements, 6181 nodes, 48 conditions.
Maglia ModelloAiLimiti() {
    Maglia m = test::MagliaRettangolare(50, 40, 5000.0, 4000.0, false, 48);
    test::Materiale(m.d, 1, 20, 3e6, 0.2);
    test::AppoggiBordo(m);
    for (int c = 1; c <= 48; ++c) test::CaricoUniforme(m.d, 0.1 * c, c);
    return m;
}

constexpr const char* VariabileFiglio = "WOLB_TEST_LIMITE_MB";
constexpr const char* VariabileSenzaBudget = "WOLB_TEST_SENZA_BUDGET";

// Run only in a child started by the tests below, in a fresh process (nothing of
// the solver's libraries set up yet), under the address-space limit it is given:
// exit 0 with results, 3 with the memory message, 1 otherwise. Without a budget
// every check before an allocation passes, and what stops the analysis is the
// system refusing the memory itself.
TEST(AnalisiLimitata, DISABLED_Figlio) {
    const char* mb = std::getenv(VariabileFiglio);
    if (!mb) GTEST_SKIP();
    Analisi an;
    Maglia m = ModelloAiLimiti();
    ASSERT_TRUE(an.Scrivi(m.d));
    const rlim_t limite = DimensioneVirtuale() + (static_cast<rlim_t>(std::atoi(mb)) << 20);
    const rlimit r{limite, limite};
    ASSERT_EQ(::setrlimit(RLIMIT_AS, &r), 0);
    // As the program's analysis takes them at its start.
    const MemoriaAnalisi memoria = MemoriaDisponibile();
    an.ctx.BudgetMemoria = memoria.Budget;
    an.ctx.MemoriaAlgebra = memoria.Algebra;
    if (std::getenv(VariabileSenzaBudget)) {
        an.ctx.BudgetMemoria = UINT64_MAX / 4;
        an.ctx.MemoriaAlgebra = 0;
    }
    CalcoloVOMA(an.r, an.ctx, an.ctx.CartellaProgetto, false);
    if (an.ok) ::_exit(0);
    std::fprintf(stderr, "%s\n", an.messaggio.c_str());
    ::_exit(an.messaggio.rfind("Memoria insufficiente", 0) == 0 ? 3 : 1);
}

/// Starts this test program again on the child test with `mb` MB of address
/// space above its own start; the child's exit code, or -1 when it had to be
/// stopped after `secondi`.
int AnalisiFiglio(int mb, bool budget, int secondi = 60) {
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        ::setenv(VariabileFiglio, std::to_string(mb).c_str(), 1);
        if (!budget) ::setenv(VariabileSenzaBudget, "1", 1);
        char* argv[] = {const_cast<char*>("/proc/self/exe"),
                        const_cast<char*>("--gtest_filter=AnalisiLimitata.DISABLED_Figlio"),
                        const_cast<char*>("--gtest_also_run_disabled_tests"), nullptr};
        ::execv("/proc/self/exe", argv);
        ::_exit(127);
    }
    const auto fine = std::chrono::steady_clock::now() + std::chrono::seconds(secondi);
    int stato = 0;
    while (::waitpid(figlio, &stato, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > fine) {
            ::kill(figlio, SIGKILL);
            ::waitpid(figlio, &stato, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return WIFEXITED(stato) ? WEXITSTATUS(stato) : 100 + WTERMSIG(stato);
}

TEST(AnalisiLimitata, EveryAddressSpaceLimitEndsWithResultsOrTheMemoryMessage) {
    if (suite::test::ConSanitizer()) GTEST_SKIP() << "a sanitizer's shadow memory defeats the address-space limit";
    // From too little for the model's tables to enough for everything; in
    // between, limits that leave no room for the factorisation's work buffer.
    struct Caso {
        int mb;
        bool budget;
        int atteso;  ///< 0 results, 3 the memory message
    };
    for (const Caso& c : {Caso{30, true, 3}, Caso{120, true, 3}, Caso{180, true, 3}, Caso{400, true, 0},
                          Caso{30, false, 3}, Caso{120, false, 3}, Caso{180, false, 3}}) {
        const int esito = AnalisiFiglio(c.mb, c.budget);
        EXPECT_EQ(esito, c.atteso) << c.mb << " MB" << (c.budget ? "" : " without a budget") << ": exit " << esito
                                   << (esito == -1 ? " (stopped after a minute)" : "");
    }
}

}  // namespace
}  // namespace wolb
