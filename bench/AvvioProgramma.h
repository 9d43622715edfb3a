// What the start-up benchmarks of the programs share: one offscreen
// application, the resident memory of the process, and the silent message sink.
#pragma once

#include <fstream>
#include <string>

#include "bench/ApplicazioneBench.h"
#include "bench/Silenzio.h"

namespace bench {

/// Resident memory of this process [MB].
inline double MemoriaResidente() {
    std::ifstream f("/proc/self/status");
    std::string riga;
    while (std::getline(f, riga))
        if (riga.rfind("VmRSS:", 0) == 0) return std::stod(riga.substr(6)) / 1024.0;
    return 0;
}

}  // namespace bench
