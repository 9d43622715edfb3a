// Chapter 2 of the summary report: at every check section the section's
// make-up and the checks of the first and the second phase, then the
// transitional checks of lifting and transport and the deformations.
#include <algorithm>

#include "foundation/Geometria.h"
#include "kolv/engine/KOLVCalcolo.h"
#include "kolv/engine/MaterialiCalcolo.h"
#include "kolv/geometry/GeometriaTrave.h"
#include "kolv/report/ColonneRelazione.h"
#include "kolv/report/KOLVRTF.h"
#include "kolv/report/LetturaRisultati.h"
#include "kolv/report/VerificheSezione.h"

namespace kolv {

namespace {

using namespace colonne;
using lettura::At;
using lettura::I;

// Writes heading 2.k for entry i of the first check group: the first phase if a precast beam lies
// at x, then the second phase. k is separate from i because the caller goes on counting with it.
// np is the homogenisation ratio used in place of 15 where the concrete reacts in tension; the
// caller works it out once, so it is the same for all sections.
void Sezione(RelazioneKOLV& r, const ConteggioCombinazioni& conteggi, int k, int i, double np) {
    const ProgettoKOLV& p = r.progetto;
    const RisultatiVerifiche& ris = r.risultati;
    const auto& o = Opzioni(r);
    const GruppoSezioniVerifica& gruppo = p.ZurivovVerifica.Gruppi[1];
    const double x = gruppo.X[std::size_t(i)];
    const std::string& nome = gruppo.Nome[std::size_t(i)];
    const std::string sub = "." + Intero(k);
    r.TitoloSottocapitolo("2" + sub + " ",
                          T("1054Verifica sezione") + " X=" + Fisso(x, o.DecimaliLunghezze) +
                              (nome.empty() ? "" : " - " + E(nome)),
                          1);
    const PosizioneAscissa pos = LocalizzaAscissaVista(p, x);
    const int b = pos.b, c = pos.g;
    // Number of the second-phase heading under this section. It becomes 2 only when the first
    // phase has been written, so a section outside the beams starts from 1 without a gap.
    int parte = 1;
    // The stored count is clamped because it bounds the index into the loss fractions, which have
    // one element per group number plus an unused element 0. Without a beam it is zero and the
    // strand tables are skipped.
    const int gruppi = b > 0 ? std::clamp(p.NGruppiTrefoli.at(std::size_t(b)), 0, MaxGruppiTrefoli) : 0;
    // The creep fractions of stages 2 and 3 of every strand group at x, at
    // every section of a beam with strands (the stage-4 table reads them too).
    std::vector<double> a2(std::size_t(MaxGruppiTrefoli) + 1, 0.0), a3 = a2;
    bool tesaPref = false, tesaGetto = false;
    double ns = 15;
    if (b > 0) {
        r.TitoloSottocapitolo("2" + sub + ".1 ", T("1055Prima fase: sola trave"), 2);
        SezioneCorrente s;
        SezioneInAscissa(p, 1, x, s, r.LengthFactor());
        // i1 and i2 are the stored samples around x, x1 and x2 their abscissas. The first-phase
        // chapters below take their values from these samples, so the interval must be looked up
        // in the arrays of the same beam b.
        const lettura::Intervallo in = lettura::IntervalloCampioni(At(ris.XPuntiFase1, b), At(ris.NPuntiFase1, b), x);
        const auto& tipi = At(ris.TipoPuntiFase1, b);
        // The two samples can carry different type codes, so one side is chosen for x. Code 2
        // switches to np and lets the print choice turn on the tension flag; a code of 0
        // suppresses the loss tables.
        const int codice = ScegliLato(At(tipi, in.i1), At(tipi, in.i2), in.x1, in.x2, x);
        if (codice == 2) {
            tesaPref = p.ScelteStampa.Voci[20];
            ns = np;
        }
        const AcciaiSezione a = Acciai(s);
        CapitoloSezioneCls(r, s.NVerticiSezione, s.FineContornoTrave, s.YSezione, s.ZSezione, 0, tesaPref, false);
        CapitoloArmaturePrecompressione(r, a.trefoli);
        CapitoloArmatureLente(r, b, a.barre.N, a.barre.Z, s.RifBarraSezione, a.barre.A);
        CapitoloSezioneIdeale(r, s.NVerticiSezione, s.FineContornoTrave, s.YSezione, s.ZSezione, a.barre, a.trefoli,
                              a.cavi, ns, 0);
        r.TitoloSottocapitolo("2" + sub + ".1.1 ", T("1056Verifica tensionale"), 3);
        for (int g = 1; g <= gruppi; ++g) {
            const auto& punti = At(At(ris.CaduteCaviPunti, b), g);
            // Positions 2 and 3 of a sample's loss record are brought to x, one group at a time.
            // The results also feed the stage 4 table in the second phase, which is written only
            // when b is positive, so this loop has run by then.
            a2[std::size_t(g)] = suite::Interpola(At(punti, in.i1)[2], At(punti, in.i2)[2], in.x1, in.x2, x);
            a3[std::size_t(g)] = suite::Interpola(At(punti, in.i1)[3], At(punti, in.i2)[3], in.x1, in.x2, x);
        }
        const bool cadute = codice > 0 && gruppi > 0;
        if (cadute) CapitoloCaduteTrefoli(r, 1, b, a2, a3, T("1057Cadute di tensione prima del taglio trefoli"));
        CapitoloSollecitazioniFase1(r, b, in.i1, in.i2, codice, in.x1, in.x2, x);
        CapitoloTensioniClsFase1(r, b, in.i1, in.i2, codice, in.x1, in.x2, x);
        CapitoloTensioniAcciaiFase1(r, b, in.i1, in.i2, codice, in.x1, in.x2, x, s.NTrefoliSezione, s.NBarreSezione);
        if (cadute) {
            CapitoloCaduteTrefoli(r, 2, b, a2, a3, T("1058Cadute di tensione dal taglio trefoli al getto soletta"));
            CapitoloCaduteTrefoli(r, 3, b, a2, a3, T("1059Cadute di tensione durante maturazione soletta"));
        }
        r.TitoloSottocapitolo("2" + sub + ".1.2 ", T("1060Verifica a rottura per flessione"), 3);
        CapitoloFlessioneSLU(r, 4, x);
        r.Riga("\\par");
        r.TitoloSottocapitolo("2" + sub + ".1.3 ", T("1061Verifica a rottura per taglio"), 3);
        CapitoloTaglioSLU(r, 4, b, in.i1, in.i2, x);
        parte = 2;
    }

    // Second phase.
    std::string sub2;
    int base = 1;
    if (p.NPref > 0) {
        sub2 = "." + Intero(parte);
        base = 2;
        r.TitoloSottocapitolo("2" + sub + sub2 + " ", T("1062Seconda fase: trave + getto in opera"), 2);
    }
    const lettura::Intervallo in = lettura::IntervalloCampioni(ris.XPuntiFase2, ris.NPuntiFase2, x);
    // The flags of the first phase end here and are replaced by those of the second. One reacting
    // part is enough to use np for the whole section; with neither, the ratio is 15.
    const TrazioneFase2 trazione = TensioniReagentiFase2(r, in, x);
    tesaPref = trazione.Pref;
    tesaGetto = trazione.Getto;
    ns = tesaPref || tesaGetto ? np : 15;
    int e = 1;
    // This heading appears only with post-tensioning cables or with report times in the results.
    // It takes number 1 and pushes the service checks to 2; when both causes hold, the title joins
    // them with a plus sign.
    if (p.NCaviB > 0 || ris.NTempiRelazione) {
        std::string testo;
        if (p.NCaviB > 0) testo = T("1063applicazione della postensione");
        if (ris.NTempiRelazione) testo += (testo.empty() ? "" : " + ") + T("1064scassero/cambio vincoli");
        r.TitoloSottocapitolo("2" + sub + sub2 + "." + Intero(e) + " ", testo, base + 1);
        SezioneCorrente s;
        SezioneInAscissa(p, 7, x, s, r.LengthFactor());
        const double mg = RapportoGetto(p, s);
        const AcciaiSezione a = Acciai(s);
        CapitoloSezioneCls(r, s.NVerticiSezione, s.FineContornoTrave, s.YSezione, s.ZSezione, mg, tesaPref, tesaGetto);
        if (b > 0) CapitoloArmaturePrecompressione(r, a.trefoli);
        CapitoloArmatureLente(r, b, a.barre.N, a.barre.Z, s.RifBarraSezione, a.barre.A);
        // An empty point list takes the place of the cables, so the ideal section of this stage
        // leaves them out; the service one below includes them.
        CapitoloSezioneIdeale(r, s.NVerticiSezione, s.FineContornoTrave, s.YSezione, s.ZSezione, a.barre, a.trefoli,
                              PuntiAcciaio{}, ns, mg);
        CapitoloSollecitazioniFase2(r, in.i1, in.i2, in.x1, in.x2, x);
        ++e;
    }
    CapitoloTensioniClsPostensione(r, b, c, in.i1, in.i2, in.x1, in.x2, x);
    const std::string radice = "2" + sub + sub2 + "." + Intero(e);
    r.TitoloSottocapitolo(radice + " ", T("1065Verifiche in esercizio"), base + 1);
    SezioneCorrente s;
    SezioneInAscissa(p, 6, x, s, r.LengthFactor());
    const double mg = RapportoGetto(p, s);
    const AcciaiSezione a = Acciai(s);
    CapitoloSezioneCls(r, s.NVerticiSezione, s.FineContornoTrave, s.YSezione, s.ZSezione, mg, tesaPref, tesaGetto);
    if (b > 0) CapitoloArmaturePrecompressione(r, a.trefoli);
    CapitoloArmatureLente(r, b, a.barre.N, a.barre.Z, s.RifBarraSezione, a.barre.A);
    CapitoloCaviSezione(r, a.cavi.N, s.CodiceCavo, a.cavi.Z, a.cavi.A, b);
    CapitoloSezioneIdeale(r, s.NVerticiSezione, s.FineContornoTrave, s.YSezione, s.ZSezione, a.barre, a.trefoli, a.cavi,
                          ns, mg);
    r.TitoloSottocapitolo(radice + ".1 ", T("1056Verifica tensionale"), base + 2);
    if (b > 0 && gruppi > 0)
        CapitoloCaduteTrefoli(r, 4, b, a2, a3, T("1066Cadute di tensione nei trefoli pretesi da maturazione soletta a t=inf."));
    for (int t = 1; t <= std::clamp(p.NCaviB, 0, MaxCaviB); ++t) {
        const std::string& d = p.CavoB[std::size_t(t)].Description;
        CapitoloCaduteCavo(r,
                           T("1067Cadute di tensione nei cavi di postensione") + " - " +
                               (d.empty() ? T("0137cavo posteso") + " " + Intero(t) : E(d)),
                           t);
    }
    CapitoloTensioniClsFase2(r, b, c, in.i1, in.i2, in.x1, in.x2, x, conteggi);
    if (SpecificaRFIApplicata(p))
        RigheTensionePrincipaleRFI(r,
                                   T("1068Specifica IFS002A") + " - " +
                                       T("1069Controllo tensione principale di trazione al baricentro in combinazione Rara") +
                                       " : " + "\\par",
                                   in, x);
    CapitoloTensioniAcciaiFase2(r, b, s.NBarreSezione, s.RifBarraSezione, in.i1, in.i2, in.x1, in.x2, x, conteggi);
    r.Riga("\\par");
    r.TitoloSottocapitolo(radice + ".2 ", T("0542Momenti di rottura per flessione retta"), base + 2);
    CapitoloFlessioneSLU(r, 6, x);
    r.Riga("\\par");
    r.TitoloSottocapitolo(radice + ".3 ", T("0543Verifica rottura per taglio"), base + 2);
    CapitoloTaglioSLU(r, 6, b, in.i1, in.i2, x);
    r.Riga("\\par");
    r.TitoloSottocapitolo(radice + ".4 ", T("0544Verifica rottura per torsione"), base + 2);
    CapitoloTorsioneSLU(r, 6, in.i1, in.i2, x);
    r.Riga("\\par");
    r.TitoloSottocapitolo(radice + ".5 ", T("1073Verifica a taglio/torsione"), base + 2);
    CapitoloTaglioTorsioneSLU(r, 6, in.i1, x);
    // The sliding check needs two parts at x, so either index at zero leaves the heading out.
    if (b > 0 && c > 0) {
        r.Riga("\\par");
        r.TitoloSottocapitolo(radice + ".6 ", T("1074Forze di scorrimento tra i getti"), base + 2);
        CapitoloScorrimentoGetti(r, in.i1, false, x);
    }
}

}  // namespace

// Writes the chapter in three steps that share one running number k: the check sections, the
// transitional checks and the deformations. The chapter title goes out first and stays alone when
// the second phase has no points to read from.
void RisultatiRelazioneSintetica(RelazioneKOLV& r, const ConteggioCombinazioni& conteggi) {
    const ProgettoKOLV& p = r.progetto;
    const auto& o = Opzioni(r);
    r.TitoloCapitolo("2 ", T("1053Risultati delle verifiche"));
    // Before the first calculation there are no results to report.
    if (r.risultati.NPuntiFase2 < 1) return;
    int k = 1;
    const double np = CoefficienteOmogeneizzazione(p, p.AcciaioPrec[1].N, p.AcciaioPrec[1].E);
    for (int i = 1; i <= std::clamp(p.ZurivovVerifica.Gruppi[1].N, 0, MaxSezioniVerifica); ++i) Sezione(r, conteggi, k++, i, np);

    // k moves on only if the transitional chapter wrote something. After three sections that
    // chapter is 2.4 and the deformations 2.5; when it returns false the deformations become 2.4.
    if (CapitoloFasiTransitorie(r, "2", "." + Intero(k), 1)) ++k;
    const std::string sub = "." + Intero(k);
    r.TitoloSottocapitolo("2" + sub + " ", T("1081Deformazioni dell'impalcato"), 1);
    r.Riga("\\par");
    r.Riga(T("1021modulo elastico") + " = " + Fisso(p.CalcestruzzoPref.E, o.DecimaliPressioni) + "\\par");
    CapitoloDeformazioni(r, "2" + sub, 2);
}

}  // namespace kolv
