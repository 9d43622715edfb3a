/*
 * Runs the data start as one fixed sequence on the shared program state: settings, options, an
 * emptied project, the file named on the command line if there is one, the zoom, and the unit
 * conversions at the end. The order matters, because the file is read over cleared data and the
 * zoom hook works on values not yet converted. Each hook is tested before its call, so the
 * sequence also runs with none set.
 */
#include "wolb/input/AvvioWOLB.h"

#include <filesystem>

#include "foundation/Initiera.h"
#include "foundation/ProjectFilesSeen.h"
#include "foundation/Unita.h"
#include "platform/Cartelle.h"
#include "wolb/core/FilePiastra.h"
#include "wolb/core/OpzioniWOLB.h"
#include "wolb/core/ProgettoPiastra.h"
#include "wolb/core/UnitaPiastra.h"
#include "wolb/input/RegoleFinestra.h"

namespace wolb {

void AvvioDatiWOLB(ProgrammaWOLB& programma, const std::vector<std::string>& argomenti, const StartHooks& hooks) {
    suite::ConfigurazioneDefault();
    suite::Impostazioni().LookupConIdTesti = false;
    suite::LeggiConfigurazione();
    if (hooks.LoadTranslations) hooks.LoadTranslations(suite::Impostazioni().CodiceLingua);
    OpzioniDefault(programma.opzioni);
    LeggiOpzioniWOLB(programma.opzioni);

    ImpostaElenchiNomi(programma);
    AzzeraDatiPiastra(programma);

    if (argomenti.size() > 1) {
        // The program works in its installation folder: a relative name is
        // meant from the folder it was started in.
        const std::string nome = platform::PercorsoArgomento(argomenti[1]);
        // Taken before the read and remembered only if the read succeeds, so the fingerprint is
        // never newer than the contents that were loaded.
        const suite::FileFingerprint visto = suite::TakeFingerprint(nome);
        LeggiFilePiastra(programma, nome);
        if (OperazioneRiuscita()) suite::Condivisi().SeenProjectFiles.Remember(nome, visto);
        const std::filesystem::path percorso(nome);
        const std::string cartella = percorso.parent_path().string();
        // An empty parent path stays empty, since adding the slash would turn it into the root
        // folder.
        programma.opzioni.CartellaProgetto = cartella.empty() ? std::string() : cartella + "/";
        suite::Condivisi().NomeFileProgetto = OperazioneRiuscita() ? percorso.filename().string() : std::string();
        suite::ImpostaUnitaCorrenti();
        if (hooks.BuildModelEdges) hooks.BuildModelEdges();
        programma.disegno.VistaImpostata = -1;
    }

    if (hooks.ZoomToExtents) hooks.ZoomToExtents();
    AzzeraStoriaZoom(programma.disegno);

    suite::ScalaCostantiMateriali();
    ConvertiUnitaOpzioni(programma.opzioni);
    ConvertiUnitaDati(programma.progetto);
    AzzeraFinestreGrafiche(programma.disegno);
}

}  // namespace wolb
