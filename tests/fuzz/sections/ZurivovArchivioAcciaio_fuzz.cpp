#include "fuzz_input.h"
#include "sections/ZurivovArchivi.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string folder = sections::fuzz::ScratchFolder();
    sections::fuzz::WriteInput(folder + "ZURIVOV.ACC", data, size);
    sections::SteelArchive archive;
    sections::LeggiArchivioAcciaio(folder, archive);
    return 0;
}
