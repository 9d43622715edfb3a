#include "fuzz_input.h"
#include "sections/ZurivovArchivi.h"
#include "sections/ZurivovCostruttori.h"

// Reads the precast archive and builds the previews of its first section, so
// that damaged outlines also reach the web cut.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string folder = sections::fuzz::ScratchFolder();
    sections::fuzz::WriteInput(folder + "ZURIVOV.CAP", data, size);
    sections::SectionEditorState state;
    sections::LeggiArchivioCAP(folder, state.ArchivioCAP);
    state.SelezioneCAP = {1, 1, 1, 2, 2};
    sections::CostruisciSezioneCAP(state, {40.0, 5.0, 80.0, true, true}, 1);
    return 0;
}
