#include "foundation/TxtFls.h"
#include "fuzz_input.h"
#include "sections/ZurivovDatiSezione.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = sections::fuzz::ScratchFolder() + "record.txt";
    sections::fuzz::WriteInput(path, data, size);
    sections::TdatiKOLV record;
    try {
        suite::FileTesto file(path);
        file.ApriTesto();
        sections::LeggiDatiSezione(file, record);
    } catch (const suite::ErroreIO&) {
    }
    sections::TdatiKOLV copy;
    sections::CopiaDatiSezione(copy, record);
    return 0;
}
