// Huge files at no cost and readers run under a memory limit: a file of some
// gigabytes is made sparse (its tail is a hole, which reads as NULs), and the
// reader runs in a forked child whose address space may grow only by a little,
// so a reader that collects the file (or dies of an allocation failure) is seen
// as the child's end instead of taking the test machine's memory.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

namespace suite::test {

/// Whether the process runs under a sanitizer, whose shadow memory makes an
/// address-space limit meaningless.
constexpr bool ConSanitizer() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

/// `inizio` followed by a hole up to `dimensione` bytes: no disk space taken.
inline bool FileSparso(const std::string& percorso, const std::string& inizio, std::uint64_t dimensione) {
    const int fd = ::open(percorso.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool fatto = ::write(fd, inizio.data(), inizio.size()) == static_cast<ssize_t>(inizio.size()) &&
                       ::ftruncate(fd, static_cast<off_t>(dimensione)) == 0;
    ::close(fd);
    return fatto;
}

/// The two huge files every reader must refuse quickly and in little memory:
/// `<base>.riga` (the header lines `intestazione`, then one line of 2 GB) and
/// `<base>.nul` (2 GB of NULs).
inline bool FileEnormi(const std::string& base, const std::string& intestazione) {
    constexpr std::uint64_t DueGB = std::uint64_t{2} << 30;
    return FileSparso(base + ".riga", intestazione + "x", DueGB) && FileSparso(base + ".nul", "", DueGB);
}

/// Runs `corpo` in a child whose address space may grow by `margine` bytes over
/// what it has now. The child's exit code (corpo's result), 1000 + the signal
/// that ended it, or -1 when no child could be made.
inline int ConLimiteMemoria(const std::function<int()>& corpo, std::uint64_t margine = std::uint64_t{256} << 20) {
    std::fflush(nullptr);
    const pid_t figlio = ::fork();
    if (figlio < 0) return -1;
    if (figlio == 0) {
        std::uint64_t pagine = 0;
        std::ifstream statm("/proc/self/statm");
        statm >> pagine;
        const rlim_t limite = static_cast<rlim_t>(pagine * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE)) + margine);
        rlimit r{limite, limite};
        if (::setrlimit(RLIMIT_AS, &r) != 0) ::_exit(99);
        int esito = 98;
        try {
            esito = corpo();
        } catch (...) {
            esito = 97;  // an exception out of the reader: not its own error
        }
        std::fflush(nullptr);
        ::_exit(esito);
    }
    int stato = 0;
    if (::waitpid(figlio, &stato, 0) != figlio) return -1;
    return WIFEXITED(stato) ? WEXITSTATUS(stato) : 1000 + WTERMSIG(stato);
}

}  // namespace suite::test
