// The driver of the phase-model build and the data checks that open it.
#include "kolv/engine/ModelliFaseInterni.h"

#include "foundation/Initiera.h"
#include "foundation/Unita.h"
#include "kolv/results/QuoteElementi.h"

#include <algorithm>

namespace kolv {

using namespace modelli;

namespace {

std::string Num(int n) { return std::to_string(n); }

void ElementiStrutturali(TdatiGOLP& t) {
    t.NElementiStrutturali = 0;
    for (int m = 1; m <= t.NAste; ++m) t.NElementiStrutturali = std::max(t.NElementiStrutturali, t.ElementoAsta[m]);
    if (t.NElementiStrutturali >= 1) t.NomeElemento[1] = T("1549Trave prefabbricata");
    if (t.NElementiStrutturali >= 2) t.NomeElemento[2] = T("1550Aste fittizie");
}

}  // namespace

bool ValidaDatiModelli(const ProgrammaKOLV& programma, const CalcoloKOLV& calcolo) {
    const ProgettoKOLV& p = programma.progetto;
    const int nPref = std::clamp(p.NPref, 0, MaxPref);
    if (nPref > 0 && !(p.CalcestruzzoPref.E > 0)) {
        calcolo.Messaggio(">>>> " + T("1540valore modulo elastico calcestruzzo a 28 gg travi prefabbricate non valido"));
        return false;
    }
    auto perTrave = [&](int a) { return " " + T("1541per il prefabbricato") + " " + Num(a); };
    for (int a = 1; a <= nPref; ++a) {
        const SchemaFase1Trave& s = p.SchemaFase1[a];
        double somma = s.Lengths[1] + s.Lengths[6];
        if (s.Props >= 1) somma += s.Lengths[2];
        if (s.Props >= 2) somma += s.Lengths[5];
        if (s.Props >= 3) somma += s.Lengths[3];
        if (somma > p.LunghezzaPref[a]) {
            calcolo.Messaggio(T("1542Luci schema di prima fase errate") + (nPref > 1 ? perTrave(a) : "."));
            return false;
        }
    }
    for (int a = 1; a <= nPref; ++a) {
        const double l = p.LunghezzaPref[a];
        const bool simmetriche = p.GuaineSimmetriche[a];
        const int nLivelli = std::clamp(p.MascheraTrefoliPref[a].NLivelliMaschera, 0, MaxLivelliMaschera);
        for (int g = 1; g <= std::clamp(p.NGruppiTrefoli[a], 0, MaxGruppiTrefoli); ++g)
            for (int k = 1; k <= nLivelli; ++k) {
                const LivelloGruppoTrefoli& lv = p.LivelliTrefoli[a].Gruppi[g][k];
                const double sinistra = lv.LeftSheathDistance + lv.SheathLength;
                const bool errata = simmetriche ? sinistra > l / 2
                                                : sinistra > l - lv.RightSheathDistance - lv.RightSheathLength;
                if (errata) {
                    calcolo.Messaggio(T("1544Lunghezza guaine eccessiva") +
                                      (nPref > 1 ? perTrave(a) : " " + T("1543al livello") + " " + Num(k)));
                    return false;
                }
            }
    }
    const std::string tracciato = T("1545Tracciato non ammissibile per cavo posteso");
    for (int a = 1; a <= nPref; ++a) {
        const int nt = std::clamp(p.NTrattiPref[a], 0, MaxTratti);
        for (int b = 1; b <= std::clamp(p.NCaviA[a], 0, MaxCaviA); ++b) {
            const TracciatoCavo& c = p.CavoA[a][b].Path;
            const int n = std::clamp(c.N, 0, MaxPuntiTracciato);
            if (n < 1) continue;
            if (c.Points[n].X > p.XTrattoPref[a][nt].End || c.Points[1].X < p.XTrattoPref[a][1].Start) {
                calcolo.Messaggio(tracciato + " " + Num(b) + " " + T("1546su prefabbricato") + " " + Num(a));
                return false;
            }
        }
    }
    for (int b = 1; b <= std::clamp(p.NCaviB, 0, MaxCaviB); ++b) {
        const TracciatoCavo& c = p.TracciatoCavoB[b];
        const int n = std::clamp(c.N, 0, MaxPuntiTracciato);
        if (n < 1) continue;
        if (c.Points[n].X > p.EstensioniModello[EstMaxX] || c.Points[1].X < p.EstensioniModello[EstMinX]) {
            const std::string& nome = p.CavoB[b].Description;
            calcolo.Messaggio(tracciato + " " + (nome.empty() ? Num(b) : nome + "(n." + Num(b) + ")"));
            return false;
        }
    }
    return true;
}

void GeneraModelliFase(ProgrammaKOLV& programma, CalcoloKOLV& calcolo) {
    suite::ImpostaUnitaCorrenti();
    calcolo.Telaio.FattoriUnita = suite::Impostazioni().FattoriUnita;
    calcolo.ModelliGenerati = false;
    if (!ValidaDatiModelli(programma, calcolo)) return;

    const ProgettoKOLV& p = programma.progetto;
    ModelliTelaioKOLV& m = programma.modelli;
    const int nPref = std::clamp(p.NPref, 0, MaxPref);
    auto etichetta = [&](int a) {
        return nPref > 1 ? T("1547Trave prefabbricata campata") + " " + Num(a) : std::string();
    };
    auto costruisci = [&](int a, int modo, const std::string& titolo, TdatiGOLP& t) {
        ModificaModello(programma, calcolo, a, modo, titolo, t, etichetta(a));
        if (!calcolo.EsitoOK) return false;
        GeometriaAste(t);
        ElementiStrutturali(t);
        return true;
    };
    for (int a = 1; a <= nPref; ++a) {
        if (!costruisci(a, 0, T("1548Calcolo effetti precompressione 1a fase trave") + " " + Num(a),
                        m.ModelliFase1T0[a]))
            return;
        if (!costruisci(a, 4, T("1551Prima fase al getto della soletta"), m.ModelliGettoSoletta[a])) return;
    }
    for (int a = 1; a <= nPref; ++a) {
        if (!costruisci(a, 1, T("1552Prima fase al sollevamento"), m.ModelliSollevamento[a])) return;
        ElementiStrutturaliSollevamento(programma, a);
        // The transport model, built as the lifting one on the transport
        // supports, so that the transport check has the beam's own weight.
        if (!costruisci(a, 3, T("0251In trasporto"), m.ModelliTrasporto[a])) return;
    }
    if (!GeometriaModelloFase2(programma, calcolo)) return;
    calcolo.TabellaPiena = false;
    if (!AzioniPrecompressione(programma, calcolo)) return;
    if (!CarichiFase(programma, calcolo, m.ModelloFase2.NCondizioni)) return;
    calcolo.ModelliGenerati = true;
}

}  // namespace kolv
