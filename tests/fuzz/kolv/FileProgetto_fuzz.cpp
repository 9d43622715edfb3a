// The project file readers on any bytes: the main file, the companion file and
// the import's reader of a companion file. Whatever was read must write back.
#include <cstdint>
#include <memory>

#include "foundation/Initiera.h"
#include "kolv/project/KOLVProcCatalogo.h"
#include "kolv/project/KOLVProcDefault.h"
#include "kolv/project/KOLVProcFileJWX.h"
#include "kolv/project/KOLVProcFileKQV.h"
#include "kolv/project/KOLVProcImporta.h"
#include "tests/fuzz/Supporto.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    suite::fuzz::Prepara();
    suite::ConfigurazioneDefault();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    suite::fuzz::ScriviFile("p.JWX", dati, n);
    auto programma = std::make_unique<kolv::ProgrammaKOLV>();
    kolv::CatalogoMateriali(programma->impostazioni);
    kolv::ElenchiNomi(*programma);
    kolv::DefaultProgettoJWX(programma->progetto);
    kolv::DefaultProgettoKQV(*programma);

    kolv::LeggiProgettoJWX(*programma, "p.JWX");
    kolv::ScriviProgettoJWX(*programma, "scritto.JWX");
    kolv::LeggiProgettoKQV(*programma, "p.JWX");
    kolv::ScriviProgettoKQV(*programma, "scritto.KQV");

    kolv::BufferImportazione buffer;
    if (kolv::LeggiKQVImport(buffer, "p.JWX")) {
        kolv::RiscalaImportati(buffer);
        kolv::SceltaImportazione tutto;
        tutto.Gruppi.fill(true);
        tutto.CaviA = true;
        kolv::CopiaImportati(*programma, buffer, tutto);
        kolv::ScriviProgettoKQV(*programma, "scritto.KQV");
    }
    return 0;
}
