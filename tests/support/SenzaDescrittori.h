// While it lives, the process cannot open any new file: the soft limit of open
// descriptors is lowered to the ones already in use. A save then fails to
// create its temporary file, which is how tests reach a writer's failure path
// now that the temporary name cannot be known (or blocked) in advance.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace suite::test {

class SenzaDescrittori {
public:
    SenzaDescrittori() {
        ::getrlimit(RLIMIT_NOFILE, &prima_);
        // The lowest free descriptor: every one below it is taken.
        const int libero = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (libero < 0) return;
        ::close(libero);
        rlimit ridotto = prima_;
        ridotto.rlim_cur = static_cast<rlim_t>(libero);
        attivo_ = ::setrlimit(RLIMIT_NOFILE, &ridotto) == 0;
    }
    ~SenzaDescrittori() {
        if (attivo_) ::setrlimit(RLIMIT_NOFILE, &prima_);
    }
    SenzaDescrittori(const SenzaDescrittori&) = delete;
    SenzaDescrittori& operator=(const SenzaDescrittori&) = delete;

    bool Attivo() const { return attivo_; }

private:
    rlimit prima_{};
    bool attivo_ = false;
};

}  // namespace suite::test
