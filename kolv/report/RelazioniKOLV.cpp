#include "kolv/report/RelazioniKOLV.h"

#include <cctype>
#include <exception>
#include <memory>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/TxtFls.h"
#include "kolv/engine/Inviluppi.h"
#include "kolv/report/KOLVRTF.h"

namespace kolv {

bool FileBozzaKOLV(const std::string& nomeFile) {
    std::string maiuscolo = nomeFile;
    for (char& c : maiuscolo) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return maiuscolo == NomeFileBozzaKOLV;
}

bool ScriviRelazioneKOLV(const std::string& nomeFile, const ProgrammaKOLV& programma, const CalcoloKOLV& calcolo,
                         suite::ReportChapters& capitoli, const ContenutoRelazioneKOLV& contenuto,
                         const CorniceRelazioneKOLV& cornice) {
    bool& esito = suite::Condivisi().EsitoOK;
    esito = false;
    capitoli.Clear();
    const auto scrivi = [&](suite::ScritturaTesto& file) {
        const ImpostazioniKOLV& k = programma.impostazioni;
        const suite::ImpostazioniSuite& s = suite::Impostazioni();
        suite::DocumentoRTF doc(file);
        doc.TestoFissoRTF = FileBozzaKOLV(nomeFile);
        // The preview's headings carry their numbers in the text.
        doc.NumeriTitoliNelTesto = doc.TestoFissoRTF;
        doc.IntestazioneRTF(cornice.Intestazione.value_or(s.NomeSocieta), s.TitoloApplicazione,
                            cornice.PrimaPagina.value_or(programma.progetto.ZurivovVerifica.PrimaPagina), s.UnitaNonUsate,
                            suite::FontRelazioneRTF{k.FontRelazione, k.DimensioneFontRelazione, k.StileFontRelazione});
        doc.Riga(!cornice.Corpo.empty() ? cornice.Corpo
                                        : "{" + (doc.TestoFissoRTF ? doc.StileTestoFissoRTF : doc.StileTestoRTF));
        RelazioneKOLV r(doc, capitoli, programma, calcolo);
        AzzeraSegniNonConvergenti();
        // The stress tables mark what passes the same limits the diagrams draw.
        r.TensioniSezione = [&programma, &calcolo](int tipo, int tempo, int riga, int campione, double x,
                                                   bool sintetico) {
            LimitiTensione l;
            TensioniSezione(programma.progetto, calcolo.Verifiche, tipo, tempo, riga, l.Inferiore, l.Superiore,
                            sintetico, x, campione);
            return l;
        };
        if (contenuto) contenuto(r);
        // Marks printed in the text lines are explained once, at the end.
        if (SegniNonConvergenti()) {
            doc.Riga("\\par");
            r.NotaSotto();
        }
        doc.Riga("}");
        doc.Riga("}");
        doc.Svuota();
    };
    esito = suite::ScriviFileRelazione(nomeFile, cornice.PrefissoErrore + T("0038Impossibile scrivere il file"), scrivi);
    // A failed report (a write that fails, or data it cannot read) leaves no chapters.
    if (!esito) capitoli.Clear();
    return esito;
}

bool RelazioneSintetica(const std::string& nomeFile, const ProgrammaKOLV& programma, const CalcoloKOLV& calcolo,
                        suite::ReportChapters& capitoli) {
    return ScriviRelazioneKOLV(nomeFile, programma, calcolo, capitoli, ContenutoRelazioneSintetica);
}

bool RelazioneEstesa(const std::string& nomeFile, const ProgrammaKOLV& programma, const CalcoloKOLV& calcolo,
                     suite::ReportChapters& capitoli) {
    return ScriviRelazioneKOLV(nomeFile, programma, calcolo, capitoli, ContenutoRelazioneEstesa);
}

bool RelazioneCompatta(const std::string& nomeFile, const ProgrammaKOLV& programma, const CalcoloKOLV& calcolo,
                       suite::ReportChapters& capitoli) {
    return ScriviRelazioneKOLV(nomeFile, programma, calcolo, capitoli, ContenutoRelazioneCompatta);
}

bool RelazioneScelta(const std::string& nomeFile, const ProgrammaKOLV& programma, const CalcoloKOLV& calcolo,
                     suite::ReportChapters& capitoli) {
    const ScelteStampaProgetto& s = programma.progetto.ScelteStampa;
    if (s.Sintetica) return RelazioneSintetica(nomeFile, programma, calcolo, capitoli);
    if (s.Voci[18]) return RelazioneEstesa(nomeFile, programma, calcolo, capitoli);
    return RelazioneCompatta(nomeFile, programma, calcolo, capitoli);
}

// The extended and compact variants' own chapters are written by units of
// their own; until they are there, those reports hold the frame alone.

}  // namespace kolv
