/*
 * Writes the preview report and loads it into the window it is given, closing that window when
 * either step fails, under a caption that follows the summary choice.
 */
#include "kolv/report/gui/AnteprimaRelazione.h"

#include <exception>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Testi.h"
#include "foundation/gui/Bozza.h"
#include "kolv/report/RelazioniKOLV.h"

namespace kolv {

std::string DidascaliaAnteprima(const ProgrammaKOLV& programma) {
    const suite::ImpostazioniSuite& s = suite::Impostazioni();
    std::string didascalia = " " + s.TitoloApplicazione + " - ";
    if (programma.progetto.ScelteStampa.Sintetica) {
        std::string unita;
        // A set bit k leaves unit k out: a mask of 5 (bits 0 and 2) keeps units 1, 3, 4 and 5.
        for (int k = 0; k < 6; ++k)
            if (!(s.UnitaNonUsate & (1 << k))) unita += " [" + s.NomiUnita[std::size_t(k)] + "]";
        didascalia += suite::TestoNumerato("0992Stampa sintetica - unità di misura:") + unita;
    } else {
        didascalia += suite::TestoNumerato("0518Relazione di calcolo");
    }
    return didascalia;
}

void AnteprimaRelazione(suite::TfrmBozza& bozza, const ProgrammaKOLV& programma, const CalcoloKOLV& calcolo,
                        const ScrittoreRelazioneKOLV& scrivi) {
    bozza.setWindowTitle(QString::fromStdString(DidascaliaAnteprima(programma)));
    suite::ReportChapters capitoli;
    // The empty list goes in before the writing, so the chapters of the previous report do not
    // stay beside a new one.
    bozza.ShowChapters(capitoli);
    const bool scritta = scrivi ? scrivi(NomeFileBozzaKOLV, programma, calcolo, capitoli)
                                : RelazioneScelta(NomeFileBozzaKOLV, programma, calcolo, capitoli);
    // Set here as well, because a writer passed in need not set the flag.
    suite::Condivisi().EsitoOK = scritta;
    if (!scritta) {
        bozza.close();
        return;
    }
    suite::CaricaOChiudi(bozza, [&] { bozza.CaricaRelazione(NomeFileBozzaKOLV, capitoli); });
}

}  // namespace kolv
