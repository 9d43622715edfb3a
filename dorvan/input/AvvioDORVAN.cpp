#include "dorvan/input/AvvioDORVAN.h"

#include "dorvan/core/FileVerifica.h"
#include "dorvan/core/ImpostazioniDORVAN.h"
#include "dorvan/core/UnitaDORVAN.h"
#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "foundation/ProjectFilesSeen.h"
#include "foundation/TxtFls.h"
#include "foundation/Unita.h"
#include "platform/Cartelle.h"

namespace dorvan {
namespace {

// A window handle followed by the mode letter: digits only, so that a check
// file whose name happens to end in "I" or "D" still opens as a file.
bool HandleConLettera(const std::string& argomento, char lettera, long long& handle) {
    if (argomento.size() < 2 || argomento.back() != lettera) return false;
    const std::string numero = argomento.substr(0, argomento.size() - 1);
    for (char c : numero)
        if (c < '0' || c > '9') return false;
    const auto n = suite::ConvertiIntero(numero);
    if (!n) return false;
    handle = *n;
    return true;
}

// The section another program of the suite hands over is taken only from the
// running user: another user's file in a shared folder is removed where the
// folder allows, and read as a missing one.
bool LeggiScambioSezione(DatiVerifica& verifica) {
    suite::RifiutaFileEstraneo(FileScambioSezione);
    const suite::SoloFileDellUtente soloNostro(FileScambioSezione);
    return LeggiFileVerifica(verifica, FileScambioSezione);
}

}  // namespace

ArgomentiDORVAN LeggiArgomenti(const std::vector<std::string>& argomenti) {
    ArgomentiDORVAN a;
    a.MostraIdTesti = argomenti.size() > 1 && argomenti.back() == "FDT";
    if (argomenti.size() > 1 && argomenti[1] != "FDT") a.PrimoArgomento = argomenti[1];
    a.ModoOspite = HandleConLettera(a.PrimoArgomento, 'I', a.HandleChiamante);
    if (!a.ModoOspite) a.ModoModulo = HandleConLettera(a.PrimoArgomento, 'D', a.HandleChiamante);
    return a;
}

bool AvvioDatiDORVAN(ProgrammaDORVAN& programma, const std::vector<std::string>& argomenti,
                     const ServiziAvvioDORVAN& servizi) {
    const ArgomentiDORVAN a = LeggiArgomenti(argomenti);
    suite::ImpostazioniSuite& imp = suite::Impostazioni();
    suite::ConfigurazioneDefault();
    imp.MostraIdTesti = a.MostraIdTesti;
    imp.TitoloApplicazione = TitoloDORVAN;
    suite::LeggiConfigurazione();

    ImpostaListeMateriali(programma.materiali, programma.preferenze);
    LeggiImpostazioniDORVAN(programma);
    InizializzaVerifica(programma);
    InizializzaStato(programma);

    StatoDORVAN& s = programma.stato;
    suite::StatoCondiviso& c = suite::Condivisi();
    s.ModoOspite = a.ModoOspite;
    s.ModoModulo = a.ModoModulo;
    s.HandleChiamante = a.HandleChiamante;
    s.BaseFileOspite = a.ModoOspite ? a.PrimoArgomento : std::string();
    if (s.ModoOspite) {
        if (servizi.AvvioOspite && !servizi.AvvioOspite(programma)) return false;
    } else if (s.ModoModulo) {
        LeggiScambioSezione(programma.verifica);
    } else if (!a.PrimoArgomento.empty()) {
        // A check exported by the beam program comes as "DORVAN.GU_" and opens
        // without a file name of its own.
        // Any other name is meant from the folder the program was started in.
        const bool scambio = a.PrimoArgomento == FileScambioSezione;
        const std::string file = scambio ? a.PrimoArgomento : platform::PercorsoArgomento(a.PrimoArgomento);
        const suite::FileFingerprint visto = suite::TakeFingerprint(file);
        if ((scambio ? LeggiScambioSezione(programma.verifica) : LeggiFileVerifica(programma.verifica, file)) && !scambio) {
            c.NomeFileProgetto = file;
            c.SeenProjectFiles.Remember(file, visto);
        }
    }

    suite::ImpostaUnitaCorrenti();
    suite::ScalaCostantiMateriali();
    ConvertiUnitaPreferenze(programma.preferenze, programma.materiali);
    ConvertiUnitaVerifica(programma.verifica);
    ScalaParametriGrafici(programma);
    return true;
}

bool ConfermaDatiNonSalvati(bool datiSalvati) {
    return suite::ConfermaDatiNonSalvati(datiSalvati, {"0087ATTENZIONE: i dati in memoria non sono stati ",
                                                       "0088salvati sul disco dopo le ultime modifiche.",
                                                       "0089Se confermate la scelta con OK, le ultime ",
                                                       "0090modifiche andranno perse."});
}

}  // namespace dorvan
