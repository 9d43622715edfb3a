// The extended report's checks at every check section of the first group,
// phase by phase, and the transitional checks of lifting and transport.
#include <algorithm>

#include "foundation/GeneralProcRTF.h"
#include "foundation/Geometria.h"
#include "kolv/engine/KOLVCalcolo.h"
#include "kolv/engine/MaterialiCalcolo.h"
#include "kolv/geometry/GeometriaTrave.h"
#include "kolv/report/CapitoliEstesa.h"
#include "kolv/report/ColonneRelazione.h"
#include "kolv/report/LetturaRisultati.h"
#include "kolv/report/VerificheSezione.h"

namespace kolv {

namespace {

using namespace colonne;
using lettura::At;

std::string Istante(const RelazioneKOLV& r, int k) { return r.programma.stato.NomiIstanti.at(std::size_t(k + 1)); }

/// The state the first phase of one section hands to the next: when the side
/// code of a section is neither 0 nor 2 the flag and the coefficient stay.
struct StatoPrimaFase {
    bool tesaPref = false;
    double n = 0;
};

/// The make-up of a composed section: the concrete with the cast weighted m,
/// the strands (on a precast beam), the bars, the tendons and the
/// transformed section with the tendons when `caviIdeale`.
void CompositoSezione(RelazioneKOLV& r, const SezioneCorrente& s, int b, double m, bool tesaPref, bool tesaGetto,
                      double n, bool caviIdeale) {
    const AcciaiSezione a = Acciai(s);
    CapitoloSezioneCls(r, s.NVerticiSezione, s.FineContornoTrave, s.YSezione, s.ZSezione, m, tesaPref, tesaGetto);
    if (b > 0) CapitoloArmaturePrecompressione(r, a.trefoli);
    CapitoloArmatureLente(r, b, a.barre.N, a.barre.Z, s.RifBarraSezione, a.barre.A);
    CapitoloCaviSezione(r, a.cavi.N, s.CodiceCavo, a.cavi.Z, a.cavi.A, b);
    CapitoloSezioneIdeale(r, s.NVerticiSezione, s.FineContornoTrave, s.YSezione, s.ZSezione, a.barre, a.trefoli,
                          caviIdeale ? a.cavi : PuntiAcciaio{}, n, m);
}

/// The first phase of a section on precast beam b: the precast beam alone.
/// Fills the creep fractions of stages 2 and 3 of every strand group at x.
void PrimaFase(RelazioneKOLV& r, const std::string& numero, int b, double x, double np, StatoPrimaFase& stato,
               std::vector<double>& a2, std::vector<double>& a3) {
    const ProgettoKOLV& p = r.progetto;
    const RisultatiVerifiche& ris = r.risultati;
    r.TitoloSottocapitolo(numero + " ", T("1055Prima fase: sola trave"), 3);
    SezioneCorrente s;
    SezioneInAscissa(p, 1, x, s, r.LengthFactor());
    const lettura::Intervallo in = lettura::IntervalloCampioni(At(ris.XPuntiFase1, b), At(ris.NPuntiFase1, b), x);
    const auto& tipi = At(ris.TipoPuntiFase1, b);
    const int lato = ScegliLato(At(tipi, in.i1), At(tipi, in.i2), in.x1, in.x2, x);
    if (lato == 0) {
        stato.tesaPref = false;
        stato.n = 15;
    } else if (lato == 2) {
        stato.tesaPref = p.ScelteStampa.Voci[20];
        stato.n = np;
    }
    CompositoSezione(r, s, b, 0, stato.tesaPref, false, stato.n, true);
    const int gruppi = std::clamp(p.NGruppiTrefoli.at(std::size_t(b)), 0, MaxGruppiTrefoli);
    for (int g = 1; g <= gruppi; ++g) {
        const auto& punti = At(At(ris.CaduteCaviPunti, b), g);
        a2[std::size_t(g)] = suite::Interpola(At(punti, in.i1)[2], At(punti, in.i2)[2], in.x1, in.x2, x);
        a3[std::size_t(g)] = suite::Interpola(At(punti, in.i1)[3], At(punti, in.i2)[3], in.x1, in.x2, x);
    }
    if (gruppi > 0) CapitoloCaduteTrefoli(r, 1, b, a2, a3, T("1057Cadute di tensione prima del taglio trefoli"));
    CapitoloSollecitazioniFase1(r, b, in.i1, in.i2, lato, in.x1, in.x2, x);
    r.TitoloSottocapitolo(numero + ".1 ", T("1370Tensioni nei materiali in prima fase"), 4);
    r.Riga("\\par");
    CapitoloTensioniClsFase1(r, b, in.i1, in.i2, lato, in.x1, in.x2, x);
    CapitoloTensioniAcciaiFase1(r, b, in.i1, in.i2, lato, in.x1, in.x2, x, s.NTrefoliSezione, s.NBarreSezione);
    if (gruppi > 0) {
        CapitoloCaduteTrefoli(r, 2, b, a2, a3, T("1058Cadute di tensione dal taglio trefoli al getto soletta"));
        CapitoloCaduteTrefoli(r, 3, b, a2, a3, T("1059Cadute di tensione durante maturazione soletta"));
    }
    r.TitoloSottocapitolo(numero + ".2 ", T("1060Verifica a rottura per flessione") + " " + Istante(r, 4), 4);
    r.Riga("\\par");
    CapitoloFlessioneSLU(r, 4, x);
    r.Riga("\\par");
    r.TitoloSottocapitolo(numero + ".3 ", T("1061Verifica a rottura per taglio") + " " + Istante(r, 4), 4);
    r.Riga("\\par");
    CapitoloTaglioSLU(r, 4, b, in.i1, in.i2, x);
}

/// The clause of the combined shear and torsion check by code.
std::string RiferimentoTaglioTorsione(int normativa) {
    switch (normativa) {
        case 1: return "4.1.2.1.4 - {\\i Sollecitazioni composte - b)}";
        case 2: return "6.3.2(4)";
        case 3: return "4.1.2.3.6 - [4.1.40]";
        default: return {};
    }
}

void Sezione(RelazioneKOLV& r, const std::string& N, const ConteggioCombinazioni& conteggi, int i, double np,
             StatoPrimaFase& stato) {
    const ProgettoKOLV& p = r.progetto;
    const RisultatiVerifiche& ris = r.risultati;
    const GruppoSezioniVerifica& gruppo = p.ZurivovVerifica.Gruppi[1];
    const double x = gruppo.X[std::size_t(i)];
    const std::string& nome = gruppo.Nome[std::size_t(i)];
    const std::string radice = N + ".6." + Intero(i);
    r.TitoloSottocapitolo(radice + " ",
                          T("1054Verifica sezione") + " X=" + Fisso(x, Opzioni(r).DecimaliLunghezze) +
                              (nome.empty() ? "" : " - " + E(nome)),
                          2);
    const PosizioneAscissa pos = LocalizzaAscissaVista(p, x);
    const int b = pos.b, c = pos.g;
    const int gruppi = b > 0 ? std::clamp(p.NGruppiTrefoli.at(std::size_t(b)), 0, MaxGruppiTrefoli) : 0;
    std::vector<double> a2(std::size_t(MaxGruppiTrefoli) + 1, 0.0), a3 = a2;
    int parte = 1;
    if (b > 0) {
        PrimaFase(r, radice + ".1", b, x, np, stato, a2, a3);
        parte = 2;
    }

    // Second phase: under its own heading when the project has precast beams.
    std::string fase2 = radice;
    int livello = 3;
    if (p.NPref > 0) {
        fase2 += "." + Intero(parte);
        livello = 4;
        r.TitoloSottocapitolo(fase2 + " ", T("1062Seconda fase: trave + getto in opera"), 3);
    }
    const lettura::Intervallo in = lettura::IntervalloCampioni(ris.XPuntiFase2, ris.NPuntiFase2, x);
    // The concrete reacts in tension where the second phase finds it
    // precompressed, as in the summary report, rather than by the first
    // phase's side (which a section off the beams would inherit).
    const TrazioneFase2 trazione = TensioniReagentiFase2(r, in, x);
    const double n = trazione.Pref || trazione.Getto ? np : 15;
    int e = 1;
    if (p.NCaviB > 0 || ris.NTempiRelazione) {
        r.TitoloSottocapitolo(fase2 + ".1 ", Istante(r, 7), livello);
        if (p.NCaviB > 0) r.Riga(" - " + T("1063applicazione della postensione") + "\\par");
        if (ris.NTempiRelazione) r.Riga(" - " + T("1371scassero / cambio vincoli") + "\\par");
        SezioneCorrente s;
        SezioneInAscissa(p, 7, x, s, r.LengthFactor());
        // The ducts of the cast tendons are not grouted yet: no tendon in the
        // transformed section.
        CompositoSezione(r, s, b, RapportoGetto(p, s), trazione.Pref, trazione.Getto, n, false);
        CapitoloSollecitazioniFase2(r, in.i1, in.i2, in.x1, in.x2, x);
        CapitoloTensioniClsPostensione(r, b, c, in.i1, in.i2, in.x1, in.x2, x);
        e = 2;
        if (b > 0 && gruppi > 0)
            CapitoloCaduteTrefoli(r, 4, b, a2, a3, T("1372Cadute di tensione da maturazione soletta a t=inf."));
    }
    const std::string voce = fase2 + "." + Intero(e);
    r.TitoloSottocapitolo(voce + " ", T("1065Verifiche in esercizio"), livello);
    r.TitoloSottocapitolo(voce + ".1 ", T("1056Verifica tensionale"), livello + 1);
    SezioneCorrente s;
    SezioneInAscissa(p, 6, x, s, r.LengthFactor());
    CompositoSezione(r, s, b, RapportoGetto(p, s), trazione.Pref, trazione.Getto, n, true);
    CapitoloTensioniClsFase2(r, b, c, in.i1, in.i2, in.x1, in.x2, x, conteggi);
    if (SpecificaRFIApplicata(p))
        RigheTensionePrincipaleRFI(r,
                                   T("1373Specifica IFS002A: ") +
                                       T("1374controllo della tensione principale di trazione al baricentro ") +
                                       T("1375nella combinazione rara") + "." + "\\par",
                                   in, x);
    CapitoloTensioniAcciaiFase2(r, b, s.NBarreSezione, s.RifBarraSezione, in.i1, in.i2, in.x1, in.x2, x, conteggi);
    const std::string finale = " " + Istante(r, 6);
    r.TitoloSottocapitolo(voce + ".2 ", T("1060Verifica a rottura per flessione") + finale, livello + 1);
    CapitoloFlessioneSLU(r, 6, x);
    r.Riga("\\par");
    r.TitoloSottocapitolo(voce + ".3 ", T("0543Verifica rottura per taglio") + finale, livello + 1);
    CapitoloTaglioSLU(r, 6, b, in.i1, in.i2, x);
    int q = 4;
    if (s.Ak > 0) {
        r.TitoloSottocapitolo(voce + ".4 ", T("0544Verifica rottura per torsione") + finale, livello + 1);
        CapitoloTorsioneSLU(r, 6, in.i1, in.i2, x);
        r.TitoloSottocapitolo(voce + ".5 ", T("1073Verifica a taglio/torsione") + finale, livello + 1);
        r.Riga(T("1376La sezione è soggetta contemporaneamente a taglio e torsione: ") +
               T("1377le bielle compresse resistono ad entrambe le azioni ") +
               T("1378e la loro resistenza non può essere ") + T("1379superata dalla somma degli effetti.") + "\\par");
        r.Riga(T("1380Viene perciò eseguita la verifica secondo il punto ") + RiferimentoTaglioTorsione(p.Normativa) +
               T("1381 nella combinazione più sfavorevole.") + "\\par");
        CapitoloTaglioTorsioneSLU(r, 6, in.i1, x);
        r.Riga("\\par");
        q = 6;
    }
    // The interface is checked on the shear check's section, which at a beam
    // end is the one just inside it.
    const PosizioneAscissa taglio = LocalizzaAscissaVista(p, x);
    if (taglio.b > 0 && taglio.g > 0) {
        r.TitoloSottocapitolo(voce + "." + Intero(q) + " ", T("1074Forze di scorrimento tra i getti"), livello + 1);
        CapitoloScorrimentoGetti(r, in.i1, true, x);
    }
    r.Riga("\\par");
}

}  // namespace

void CapitoliSezioniVerifica(RelazioneKOLV& r, const NumerazioneEstesa& numerazione) {
    const ProgettoKOLV& p = r.progetto;
    const std::string& N = numerazione.Capitolo;
    const int n = std::clamp(p.ZurivovVerifica.Gruppi[1].N, 0, MaxSezioniVerifica);
    // Before the first calculation there are no results at the sections.
    if (n > 0 && r.risultati.NPuntiFase2 > 0) {
        r.TitoloSottocapitolo(N + ".6 ", T("1369Verifica delle sezioni"), 1);
        const double np = CoefficienteOmogeneizzazione(p, p.AcciaioPrec[1].N, p.AcciaioPrec[1].E);
        const ConteggioCombinazioni conteggi = ContaCombinazioni(p);
        StatoPrimaFase stato;
        for (int i = 1; i <= n; ++i) Sezione(r, N, conteggi, i, np, stato);
    }
    CapitoloFasiTransitorie(r, N, ".6." + Intero(n + 1), 2);
}

}  // namespace kolv
