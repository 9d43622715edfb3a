// The strict and the ordinary reader on any bytes. The first bytes choose the
// reads (text, next line, line, integer, real, end test), the rest is the file.
#include <cstdint>
#include <cstdlib>

#include "foundation/TxtFls.h"
#include "tests/fuzz/Supporto.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    suite::fuzz::Prepara();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    constexpr std::size_t Script = 16;
    if (n < Script) return 0;
    suite::fuzz::ScriviFile("f.txt", dati + Script, n - Script);
    for (bool stretto : {true, false}) {
        suite::FileTesto f("f.txt", dati[0] & 1 ? suite::CodePage::Windows1250 : suite::CodePage::Windows1252);
        try {
            stretto ? f.ApriTesto() : f.Apri();
            // Some reads stand still (a text read at a CR, anything at a Ctrl-Z),
            // so the script runs a bounded number of reads.
            const std::size_t limite = 4 * n + 64;
            for (std::size_t k = 0; k < limite; ++k) {
                switch (dati[1 + k % (Script - 1)] % 7) {
                case 0: f.LeggiTesto(); break;
                case 1: f.ProssimaRiga(); break;
                case 2: f.LeggiRiga(); break;
                case 3: f.LeggiIntero(); break;
                case 4: f.LeggiReale(); break;
                case 6: f.LeggiRigaGrezza(); break;
                case 5:
                    if (f.FineFile() && !stretto) k = limite;
                    break;
                }
            }
            f.Chiudi();
        } catch (const suite::ErroreIO& e) {
            if (e.Codice() != 100 && e.Codice() != 106) std::abort();
        }
    }
    return 0;
}
