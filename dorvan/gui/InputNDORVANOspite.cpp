// The host link: the host's command files read at each paint, and the watch
// that closes the program when its host is gone.
#include "dorvan/gui/InputNDORVAN.h"

#include <QTimer>
#include <filesystem>

#include "dorvan/core/FileVerifica.h"
#include "dorvan/gui/PannelliDORVAN.h"
#include "dorvan/input/OspiteDORVAN.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Testi.h"
#include "foundation/Unita.h"
#include "platform/gui/WindowMessages.h"

namespace dorvan {

void TfrmInputNDORVAN::CaricadatidafileGU1Click() {
    StatoDORVAN& s = programma_.stato;
    // A program that is closing takes no more commands.
    if (!s.ModoOspite || chiusuraInAttesa_) return;
    const std::string nome = s.BaseFileOspite + ".GU_";
    if (!ComandoOspiteInAttesa(nome)) return;
    suite::ImpostaUnitaCorrenti();
    suite::InvertiFattoriUnita();
    ScalaDatiOspite(programma_.verifica);
    ElaboraFileOspite(programma_, nome);
    suite::InvertiFattoriUnita();
    ScalaDatiOspite(programma_.verifica);
    const std::string titolo = suite::Impostazioni().TitoloApplicazione;
    switch (s.ComandoOspite) {
    case 0:  // "d": the new data are shown and recalculated
        Dati->AggiornaGriglie();
        PaintBox1->invalidate();
        AggiornaOutput(true, true, false, false);
        break;
    case 1:  // "c": answer, then as "f"
        InviaRispostaOspite(programma_, Ospite, "*");
        [[fallthrough]];
    case 5:  // "f"
        s.ChiusuraDaOspite = true;
        close();
        break;
    case 2: {  // "s"
        const std::string& nomeFile = suite::Condivisi().NomeFileProgetto;
        if (!ScriviFileVerifica(programma_.verifica, nomeFile)) {
            SegnalaModifica();
        } else if (nomeFile.size() >= 4) {
            // A backup of an earlier unsaved run would win over this check at
            // the next host start.
            std::error_code ec;
            std::filesystem::remove(nomeFile.substr(0, nomeFile.size() - 4) + ".DQYbkp", ec);
        }
        AggiornaBarraStato();
        break;
    }
    case 3:  // "m"
        show();
        break;
    case 4:  // "n"
        NascondiFinestre();
        break;
    case 6: {  // "sg": released, a normal program from now on
        s.BaseFileOspite.clear();
        s.HandleChiamante = 0;
        s.ModoOspite = false;
        suite::Condivisi().DatiSalvati = false;
        show();
        AggiornaTitolo();
        std::string& nomeFile = suite::Condivisi().NomeFileProgetto;
        if (nomeFile.size() >= 3) nomeFile.replace(nomeFile.size() - 3, 3, "DQY");
        AggiornaBarraStato();
        suite::Messaggi().Messaggio(suite::IconaMessaggio::Domanda,
                                    titolo + " : " + suite::TestoNumerato("0353preprocessore sganciato") +
                                        " (handle " + std::to_string(Ospite.HandleFinestra) + ")\n" +
                                        suite::TestoNumerato("0354I dati di verifica possono essere modificati") + ".",
                                    suite::PulsanteOK, suite::PulsanteOK);
        break;
    }
    case 7:
    case 8:
    case 9: {
        const Qt::WindowState stato = s.ComandoOspite == 7 ? Qt::WindowMinimized
                                      : s.ComandoOspite == 8 ? Qt::WindowMaximized
                                                             : Qt::WindowNoState;
        setWindowState(stato);
        for (QWidget* w : {static_cast<QWidget*>(frmOutputNDORVAN), frmBozza})
            if (w->isVisible()) w->setWindowState(stato);
        break;
    }
    default:  // unreadable: the program ends
        InviaRispostaOspite(programma_, Ospite, "*");
        suite::Bip();
        suite::MostraErrore(titolo + " - " + suite::TestoNumerato("0352Errore aggiornamento") + ":\n" +
                            suite::Condivisi().MessaggioCalcolo);
        s.ChiusuraDaOspite = true;
        close();
        break;
    }
}

void TfrmInputNDORVAN::ControllaHost() {
    StatoDORVAN& s = programma_.stato;
    if (!s.ModoOspite) {
        TimerControlloHost.stop();  // released: an ordinary program from now on
        return;
    }
    if (!Ospite.FinestraEsiste || Ospite.FinestraEsiste(s.HandleChiamante)) {
        assenzeHost_ = 0;
        RipetiPitturaOspite(programma_, Ospite);
        if (chiusuraInAttesa_ && s.PitturaInAttesa == 0) close();
        return;
    }
    if (++assenzeHost_ < 2) return;
    TimerControlloHost.stop();
    s.ChiusuraDaOspite = true;
    close();
}

}  // namespace dorvan
