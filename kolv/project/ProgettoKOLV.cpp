#include "kolv/project/ProgettoKOLV.h"

#include "platform/MemoriaGrande.h"

namespace kolv {

ProgrammaKOLV& Programma() {
    static const platform::PuntatoreGrande<ProgrammaKOLV> programma = platform::CreaGrande<ProgrammaKOLV>();
    return *programma;
}

}  // namespace kolv
