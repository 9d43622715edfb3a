// Runs a piece of a test as another local user, for tests that need one
// (as root only: the caller skips otherwise).
#pragma once

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace suite::test {

/// Runs `corpo` in a child process with the ids of user `uid` and group `gid`
/// and returns what it returned; -1 when the child could not become that user
/// or did not end normally.
inline int ComeUtente(uid_t uid, gid_t gid, const std::function<int()>& corpo) {
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) ::_exit(120);
        ::_exit(corpo());
    }
    int stato = 0;
    if (figlio < 0 || ::waitpid(figlio, &stato, 0) != figlio || !WIFEXITED(stato)) return -1;
    return WEXITSTATUS(stato) == 120 ? -1 : WEXITSTATUS(stato);
}

}  // namespace suite::test
