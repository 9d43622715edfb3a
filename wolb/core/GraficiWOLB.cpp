/*
 * Registers the slab program's graphs with the suite's graph layer in the constructor, then opens,
 * drops and finishes them by code. codice_ links the calls: ApriGrafico leaves there the open
 * graph, a negated code when a printer start failed, or 0, and ConcludiGrafico reads it to decide
 * what finishing means. A print or a clipboard copy therefore needs both calls, in that order,
 * with the drawing between them.
 */
#include "wolb/core/GraficiWOLB.h"

#include "foundation/Initiera.h"
#include "foundation/Testi.h"

namespace wolb {

namespace {

/// A code outside the list: the suite's graph layer drops the output on it.
constexpr int CodiceScarto = -1000000;

suite::WorldWindow Finestra(const FinestraGrafica& f) { return {f[0], f[1], f[2], f[3]}; }

}  // namespace

// Windows are registered as functions, so they read the project when called, not at construction.
// They capture this, so the object must not move while the graph layer can still call them.
GraficiWOLB::GraficiWOLB(ProgrammaWOLB& programma, suite::GrafA& grafica, suite::GraphDevices& dispositivi)
    : programma_(programma), grafica_(grafica), grafB_(grafica, dispositivi) {
    using suite::GraphDefinition;
    using suite::GraphDevice;
    auto input = [this] { return Finestra(programma_.disegno.FinestraInput); };
    auto output = [this] {
        const int vista = programma_.progetto.IndiceVista;
        // An index outside the slots gives a default window instead of reading past the array.
        return vista >= 0 && vista < NumViste ? Finestra(programma_.disegno.FinestraVista[vista]) : suite::WorldWindow{};
    };
    // The inner function looks the title up when it is called; it keeps only the pointer, which
    // suits the string literals passed below.
    auto titolo = [](const char* testo) { return [testo] { return suite::TestoNumerato(testo); }; };
    grafB_.RegistraGrafico({GraficoInput, GraphDevice::Screen, SuperficieInput, input, 0.9, {}, false});
    grafB_.RegistraGrafico({GraficoInputStampa, GraphDevice::Printer, SuperficieInput, input, 0.9,
                            titolo("0000grafico input WOLB"), true});
    grafB_.RegistraGrafico({GraficoOutput, GraphDevice::Screen, SuperficieOutput, output, 0.9, {}, false});
    grafB_.RegistraGrafico({GraficoOutputStampa, GraphDevice::Printer, SuperficieOutput, output, 0.9,
                            titolo("0000grafico output WOLB"), true});
    grafB_.RegistraGrafico({GraficoContemporaneita, GraphDevice::Screen, SuperficieContemporaneita,
                            [this] { return FinestraContemporaneita; }, 0.8, {}, false});
    grafB_.RegistraGrafico({GraficoInputAppunti, GraphDevice::Clipboard, SuperficieInput, input, 0.9, {}, false});
    grafB_.RegistraGrafico({GraficoOutputAppunti, GraphDevice::Clipboard, SuperficieOutput, output, 0.9, {}, false});
    grafB_.StampanteBN = [this] { return programma_.opzioni.StampanteBiancoNero; };
}

int GraficiWOLB::ApriGrafico(int n) {
    // The printed page and the copied picture of the results show the slot
    // as the screen shows it: they take its view as the screen graph does.
    const auto vistaRisultati = [this] {
        const int vista = programma_.progetto.IndiceVista;
        // Index 0 or anything above 4 leaves the view as it is, and so does a missing callback.
        if (ImpostaVista && vista >= 1 && vista <= 4) ImpostaVista(vista);
    };
    switch (n) {
    case GraficoInputStampa:
    case GraficoOutputStampa: {
        const int esito = grafB_.ApriGrafico(n);
        if (esito < 0) suite::Bip();   // a page is still open
        // Success on graph 6 stores 6; a cancelled (0) or refused (negative) start stores -6,
        // which ConcludiGrafico recognises.
        codice_ = esito > 0 ? n : -n;
        if (esito <= 0) grafica_.AbilitaDisegno(-1);
        if (esito > 0 && n == GraficoOutputStampa) vistaRisultati();
        return codice_;
    }
    case GraficoInput:
    case GraficoOutput:
    case GraficoContemporaneita:
    case GraficoInputAppunti:
    case GraficoOutputAppunti:
        codice_ = grafB_.ApriGrafico(n);
        if (n == GraficoInput && ImpostaVista) ImpostaVista(0);
        if (n == GraficoOutput || n == GraficoOutputAppunti) vistaRisultati();
        return codice_;
    default:
        AzzeraUscitaGrafica();
        return 0;
    }
}

void GraficiWOLB::AzzeraUscitaGrafica() {
    // Code 0 would deliver the output, as ConcludiGrafico uses it, so dropping needs a code
    // outside the list.
    grafB_.ApriGrafico(CodiceScarto);
    codice_ = 0;
    grafica_.AbilitaDisegno(0);
}

void GraficiWOLB::ConcludiGrafico() {
    if (codice_ < 0) {
        // A cancelled or refused printer start: nothing to print.
        codice_ = -codice_;
        grafica_.AbilitaDisegno(1);
        return;
    }
    switch (codice_) {
    case GraficoInputStampa:
    case GraficoOutputStampa:
    case GraficoInputAppunti:
    case GraficoOutputAppunti:
        grafB_.ApriGrafico(0);   // delivers
        codice_ = 0;
        break;
    case 998:
    case 999:
    case 9991: {
        // Copied first, because AzzeraUscitaGrafica sets codice_ to 0 before the callback needs
        // it.
        const int codice = codice_;
        AzzeraUscitaGrafica();
        if (ConcludiBitmap) ConcludiBitmap(codice);
        break;
    }
    default:
        break;
    }
}

}  // namespace wolb
