// The summary report: the opening block, chapter 1 with the beam's input data
// (geometry, reinforcement, materials, actions) and chapter 2 with the checks.
#include <algorithm>

#include "foundation/Initiera.h"
#include "kolv/report/ColonneRelazione.h"
#include "kolv/report/KOLVRTF.h"
#include "kolv/report/RelazioniKOLV.h"

namespace kolv {

namespace {

using namespace colonne;

/// A material table and the empty line after it.
void TabellaMateriale(RelazioneKOLV& r, const std::vector<std::pair<std::string, std::string>>& righe) {
    TabellaElencoDati(r, righe);
    r.Riga("\\par");
}

std::string Percento(double x) { return Generale(x) + "%"; }

void Materiali(RelazioneKOLV& r, int n) {
    const ProgettoKOLV& p = r.progetto;
    const auto& o = Opzioni(r);
    const int dp = o.DecimaliPressioni, dw = o.DecimaliPesiSpecifici;
    const std::string nn = Intero(n);
    r.TitoloSottocapitolo("1." + nn + " ", T("1016Dati dei materiali"), 1);
    int s = 1;
    const std::string resistenza = T("1020coefficiente sicurezza verifiche a rottura");
    const std::string rfi = "IFS002A-2.2.1: ";
    if (p.NPref > 0) {
        const CalcestruzzoPrefabbricato& c = p.CalcestruzzoPref;
        r.TitoloSottocapitolo("1." + nn + ".1 ", T("1017Calcestruzzo travi prefabbricate"), 2);
        std::vector<std::pair<std::string, std::string>> righe = DatiCalcestruzzoPrefabbricato(r);
        if (SpecificaRFIApplicata(p)) {
            righe.push_back({rfi + T("1031max trazione prefabb. ove precompresso"), Fisso(LimiteTrazioneCls(r, 1), dp)});
            righe.push_back({rfi + T("1032max tensione princip. traz. baricentro"), Fisso(0.045 * c.Rck * 0.83, dp)});
        }
        TabellaMateriale(r, righe);
        ++s;
    }
    if (p.NGetti > 0) {
        const CalcestruzzoInOpera& c = p.CalcestruzzoGetto;
        r.TitoloSottocapitolo("1." + nn + "." + Intero(s) + " ", T("1033Calcestruzzo getto in opera"), 2);
        const double ePref = p.CalcestruzzoPref.E;
        std::vector<std::pair<std::string, std::string>> righe{
            {T("0021Calcestruzzo"), E(c.ClassName)},
            {T("1018resistenza caratteristica") + " R{\\sub ck28,cub}", Fisso(c.Rck, dp)},
            {resistenza, Generale(c.SafetyFactor)},
            {T("1021modulo elastico"), Fisso(c.E, dp)},
            {T("1022peso specifico"), Dato(c.UnitWeight, dw)},
            {T("1039coeff. di omogeneizzazione con cls travi"), Fisso(ePref != 0 ? c.E / ePref : 0, 3)}};
        if (SpecificaRFIApplicata(p)) {
            righe.push_back({rfi + T("1035max trazione cls ove precompresso"), Fisso(LimiteTrazioneCls(r, 3), dp)});
            righe.push_back({rfi + T("1032max tensione princip. traz. baricentro"), Fisso(0.045 * c.Rck * 0.83, dp)});
        }
        TabellaMateriale(r, righe);
        ++s;
    }
    const AcciaioLentoProgetto& a = p.AcciaioLento;
    r.TitoloSottocapitolo("1." + nn + "." + Intero(s) + " ", T("1036Acciaio per armatura lenta"), 2);
    TabellaMateriale(r, {{T("1037tipo acciaio"), E(a.Name)},
                         {T("1038tensione di snervamento") + " f{\\sub yk}", Fisso(a.Fyk, dp)},
                         {resistenza, Generale(a.SafetyFactor)},
                         {T("1021modulo elastico"), Fisso(a.E, dp)},
                         {T("1039coeff. di omogeneizzazione a cls travi"), Generale(OmogeneizzazioneArmaturaLenta(p))}});
    ++s;
    r.TitoloSottocapitolo("1." + nn + "." + Intero(s) + " ", T("1040Acciaio per armatura da precompressione"), 2);
    for (int i = 1; i <= std::clamp(p.NAcciaiPrec, 0, MaxAcciaiPrec); ++i) {
        const AcciaioPrecProgetto& c = p.AcciaioPrec[std::size_t(i)];
        TabellaMateriale(r, {{T("1037tipo acciaio"), E(c.Name)},
                             {T("1038tensione di snervamento") + " f{\\sub yk}", Fisso(c.Fp1k, dp)},
                             {resistenza, Generale(c.SafetyFactor)},
                             {T("1021modulo elastico"), Fisso(c.E, dp)},
                             {T("1039coeff. di omogeneizzazione a cls travi"), Generale(c.N)},
                             {T("1041  % rilassam. prima del taglio trefoli"), Percento(c.RelaxationBeforeCutting)},
                             {T("1042  % rilassam. taglio trefoli-getto soletta"), Percento(c.RelaxationToCast)},
                             {T("1043  % rilassam. da getto soletta a t=inf."),
                              Percento(100 - c.RelaxationBeforeCutting - c.RelaxationToCast)}});
    }
}

void Azioni(RelazioneKOLV& r, int n, const ConteggioCombinazioni& conteggi) {
    const ProgettoKOLV& p = r.progetto;
    const auto& o = Opzioni(r);
    const std::string nn = Intero(n);
    r.TitoloSottocapitolo("1." + nn + " ", T("1045Sollecitazioni esterne"), 1);
    int s = 1;
    if (!p.SollecitazioniEsterne) {
        r.TitoloSottocapitolo("1." + nn + ".1 ",
                              p.NPref > 0 ? T("1046Calcolo sollecitazioni di prima fase")
                                          : T("1047Sollecitazioni dovute al peso proprio"),
                              2);
        if (p.NPref > 0)
            r.Riga(T("1048peso specifico calcestruzzo travi prefabbricate") + " = " +
                   Dato(p.CalcestruzzoPref.UnitWeight, o.DecimaliPesiSpecifici) + "\\par");
        if (p.NGetti > 0)
            r.Riga(T("1049peso specifico calcestruzzo getto in opera") + " = " +
                   Dato(p.CalcestruzzoGetto.UnitWeight, o.DecimaliPesiSpecifici) + "\\par");
        r.Riga(T("1050coeff. sicurezza carichi permanenti") + "  " + suite::SimboliRTF("g", "sup") + " = " +
               Fisso(p.CoeffCarichiFase1[0], 2) + "  " + suite::SimboliRTF("g", "inf") + " = " +
               Fisso(p.CoeffCarichiFase1[1], 2) + "\\par");
        ++s;
        CapitoloCarichiFase1(r);
        r.Riga("\\par");
        for (int b = 1; b <= std::clamp(p.NPref, 0, MaxPref); ++b) {
            if (p.NPref > 1)
                r.Riga("{\\b\\ul " + E(NomeTrave(p, b)) + "}" + " - " + T("1051combinazione SLE rara") + "\\par");
            const auto& t = p.TabelleFase1Pref[std::size_t(b)].Set1;
            const int righe = std::clamp(t.NPunti, 0, MaxPuntiFase1);
            // Each row at its own table abscissa, made global: the sample
            // sections of the checks are another list (the handling schemes'
            // points merged in, points added at the table's ends), so their
            // i-th entry is not the i-th row of the table.
            std::vector<double> x(std::size_t(righe) + 1, 0.0);
            for (int i = 1; i <= righe; ++i) x[std::size_t(i)] = t.X[std::size_t(i)] + p.XInizioPref[std::size_t(b)];
            const auto& blocco = t.Blocchi[6].Valori;
            r.TabellaEstesa("", 0, righe, SenzaNumeri,
                            {Reale("x", 1200, x.data() + 1, o.DecimaliLunghezze),
                             Reale("M [" + UnitaF() + "·" + UnitaL() + "]", 2400, blocco[1].data() + 1,
                                   o.DecimaliSollecitazioni),
                             Reale("V", 2400, blocco[2].data() + 1, o.DecimaliForze),
                             Reale("F", 2400, blocco[4].data() + 1, o.DecimaliSpostamenti)},
                            true);
            r.Riga("\\par");
        }
    }
    r.TitoloSottocapitolo("1." + nn + "." + Intero(s) + " ", T("1052Combinazioni di 2a fase"), 2);
    const StatoKOLV& st = r.programma.stato;
    const int righe = SpecificaRFIApplicata(p) ? 9 : 8;
    std::vector<std::string> nomi(st.NomiTipiComb.begin(), st.NomiTipiComb.end());
    for (std::string& nome : nomi) nome = E(nome);
    r.TabellaEstesa("", 0, righe, SenzaNumeri,
                    {Testo("", 5500, nomi.data()),
                     Colonna{"", 800, "qr", "qr", suite::ColonnaIntera, conteggi.data(), 0}},
                    false);
    r.Riga("\\par");
}

}  // namespace

ConteggioCombinazioni ContaCombinazioni(const ProgettoKOLV& p) {
    ConteggioCombinazioni c{};
    for (int k = 1; k <= std::clamp(p.NCombinazioni, 0, MaxCombinazioni); ++k) {
        const int tipo = p.TipoCombinazione[std::size_t(k)];
        ++c[std::size_t(tipo >= 0 && tipo < 9 ? tipo : 9)];
    }
    return c;
}

void AperturaRelazioneSintetica(RelazioneKOLV& r) {
    const ProgettoKOLV& p = r.progetto;
    for (const std::string& titolo : p.IntestazioneKQV)
        if (!titolo.empty()) r.Riga("{" + r.doc.StileTitoloRTF(0) + E(titolo) + "\\par" + "}");
    r.Riga("\\par");
    r.Riga("{" + r.doc.StileTitoloRTF(0) + T("1002Verifica elemento precompresso") + "\\par" + "}");
    r.Riga("\\par");
    r.Riga(T("1003Codice di calcolo") + ": " + E(suite::Impostazioni().TitoloApplicazione) + "\\par");
    r.Riga(T("1004Unità correnti") + ": " + T("0832lunghezza") + "= " + UnitaL() + " " + T("1005forza") + "= " +
           UnitaF() + "\\par");
}

void DatiTraveSintetica(RelazioneKOLV& r, const ConteggioCombinazioni& conteggi) {
    const ProgettoKOLV& p = r.progetto;
    const auto& o = Opzioni(r);
    const int dl = o.DecimaliLunghezze;
    const int npref = std::clamp(p.NPref, 0, MaxPref);
    r.TitoloCapitolo("1 ", T("1006Dati trave"));
    r.TitoloSottocapitolo("1.1 ", T("1007Dati geometrici"), 1);
    if (npref > 0) {
        r.TitoloSottocapitolo("1.1.1 ", T("0199Prima fase"), 2);
        for (int b = 1; b <= npref; ++b) {
            if (npref > 1) r.Riga("{\\i " + E(NomeTrave(p, b)) + "}" + "\\par");
            r.Riga("\\par");
            SchemaFase1Relazione(r, b, T("1008rompitratta") + ": x = ");
            r.Riga("\\par");
        }
        r.TitoloSottocapitolo("1.1.2 ", T("1009Seconda fase"), 2);
    }
    const int nAppoggi = std::clamp(p.NAppoggi, 0, MaxAppoggi);
    r.Cella(0, 1).clear();
    for (int k = 2; k <= nAppoggi; ++k)
        r.Cella(0, k) = Fisso(p.XAppoggio[std::size_t(k)] - p.XAppoggio[std::size_t(k - 1)], dl);
    r.TabellaEstesa("", 0, nAppoggi, Colonna{T("0701appoggio"), 1200, "qc", "qc"},
                    {Reale("X", 1200, p.XAppoggio.data() + 1, dl), Testo(T("1010luce campata"), 1800, r.Celle(0, 1, nAppoggi))},
                    true);
    r.Riga("\\par");
    int n = 2;

    if (npref > 0) {
        ArmatureTraviPrefabbricate(r, "1.2", 1, false);
        n = 3;
    }
    if (ArmatureGettoInOpera(r, "1." + Intero(n), 1)) ++n;

    Materiali(r, n);
    ++n;
    Azioni(r, n, conteggi);
}

void ContenutoRelazioneSintetica(RelazioneKOLV& r) {
    AperturaRelazioneSintetica(r);
    const ConteggioCombinazioni conteggi = ContaCombinazioni(r.progetto);
    if (r.progetto.ScelteStampa.DatiInput) DatiTraveSintetica(r, conteggi);
    RisultatiRelazioneSintetica(r, conteggi);
    r.Riga("\\par");
    r.Riga("\\par");
    r.Riga("\\par");
}

}  // namespace kolv
