#include "kolv/project/ProgettoKOLV.h"

#include <memory>

namespace kolv {

ProgrammaKOLV& Programma() {
    static const std::unique_ptr<ProgrammaKOLV> programma = std::make_unique<ProgrammaKOLV>();
    return *programma;
}

}  // namespace kolv
