/*
 * Prepares the inputs of the section chapters and writes two blocks of its own. A composed section
 * is reduced to point lists of steel and to stiffness ratios, while the results are interpolated
 * between two samples to decide which concrete reacts in tension or to check a principal stress.
 * The transitional block first decides whether anything is due and reports that back, so that the
 * caller's numbering has no gaps.
 */
#include "kolv/report/VerificheSezione.h"

#include <algorithm>

#include "foundation/GeneralProcRTF.h"
#include "kolv/report/ColonneRelazione.h"

namespace kolv {

using namespace colonne;

// Strands go in by level rather than singly, while cable areas are asked of the section one at a
// time.
AcciaiSezione Acciai(const SezioneCorrente& s) {
    AcciaiSezione a;
    a.barre.N = s.NBarreSezione;
    a.barre.Z = s.ZBarraSezione;
    a.barre.A = s.AreaBarraSezione;
    a.trefoli.N = s.NLivelliTrefoliSezione;
    a.trefoli.Z = s.ZLivelloTrefoli;
    a.trefoli.A = s.AreaLivelloTrefoli;
    a.cavi.N = s.NCaviSezione;
    a.cavi.Z = s.ZCavo;
    for (int k = 1; k <= s.NCaviSezione; ++k) a.cavi.A.push_back(s.AreaCavo(k));
    return a;
}

// Without a precast ring, or with a precast modulus of zero, the ratio is 1. Otherwise a cast
// modulus of 31000 over a precast one of 36000 gives about 0.86.
double RapportoGetto(const ProgettoKOLV& p, const SezioneCorrente& s) {
    const double e = p.CalcestruzzoPref.E;
    return s.FineContornoTrave > 1 && e != 0 ? p.CalcestruzzoGetto.E / e : 1.0;
}

// A negative coefficient means that it is to be derived: -1 with a modulus of 195000 over 36000
// gives about 5.42. An entered 0 is kept as it stands.
double CoefficienteOmogeneizzazione(const ProgettoKOLV& p, double coefficiente, double modulo) {
    const double ePref = p.CalcestruzzoPref.E;
    return coefficiente >= 0 ? coefficiente : (ePref != 0 ? modulo / ePref : 0);
}

TrazioneFase2 TensioniReagentiFase2(const RelazioneKOLV& r, const lettura::Intervallo& in, double x) {
    const auto& ris = r.risultati;
    const auto f2 = [&](int m) { return lettura::I(ris.SollecitazioniFase2[std::size_t(m)], in.i1, in.i2, in.x1, in.x2, x); };
    const double soglia = r.calcolo.NCompressioneMinima;
    TrazioneFase2 t;
    // The raw flag of the cast must reach Pref before the print choices are applied. With a
    // threshold of -1, a sum of -3 and -2 sets Getto and through it Pref, even if f2(1) is 4;
    // turning off item 19 then clears Getto alone. Masking first would lose that link.
    t.Getto = f2(18) + f2(13) < soglia;
    t.Pref = f2(1) < soglia || t.Getto;
    t.Getto = t.Getto && r.progetto.ScelteStampa.Voci[19];
    t.Pref = t.Pref && r.progetto.ScelteStampa.Voci[20];
    return t;
}

void RigheTensionePrincipaleRFI(RelazioneKOLV& r, const std::string& introduzione, const lettura::Intervallo& in,
                                double x) {
    const ProgettoKOLV& p = r.progetto;
    const auto& ris = r.risultati;
    const std::string u = UnitaF() + "/" + UnitaL() + "²";
    const int dp = Opzioni(r).DecimaliPressioni;
    const auto v = [&](int m) { return lettura::I(ris.InterfacciaGettiRis[std::size_t(m)], in.i1, in.i2, in.x1, in.x2, x); };
    const double sx = v(1), tau = v(2), s1 = v(3);
    // For an Rck of 55 the limit is about 2.05. The comparison is strict, so a stress equal to the
    // limit already gets the asterisk.
    const double limite = 0.045 * p.CalcestruzzoPref.Rck * 0.83;
    r.Riga(introduzione);
    r.Riga(suite::SimboliRTF("s", "x") + " = " + T("1070tensione normale alla sezione") + " = " + Fisso(sx, dp) + " " +
           u + "\\par");
    r.Riga(suite::SimboliRTF("t", "z") + " = " + T("1071tensione tangenziale") + " = " + Fisso(tau, dp) + " " + u +
           "\\par");
    r.Riga(suite::SimboliRTF("s", "I") + " = " + T("1072tensione principale di trazione") + " = " + Fisso(s1, dp) +
           " " + u + (s1 < limite ? " ( <" + Fisso(limite, dp) + ")" : " ( >" + Fisso(limite, dp) + " * )") +
           "\\par");
    r.Riga("\\par");
}

bool CapitoloFasiTransitorie(RelazioneKOLV& r, const std::string& numero, const std::string& sub, int livello) {
    const ProgettoKOLV& p = r.progetto;
    const int dl = Opzioni(r).DecimaliLunghezze;
    const int npref = std::clamp(p.NPref, 0, MaxPref);
    const ScelteStampaProgetto& scelte = p.ScelteStampa;
    bool sollevamento = false, trasporto = false;
    for (int b = 1; b <= npref; ++b) {
        // The print choice is tested here for all beams, so the loops below only test each beam's
        // scheme.
        sollevamento = sollevamento || (p.SchemaSollevamento.Check[std::size_t(b)] && scelte.Voci[1]);
        trasporto = trasporto || (p.SchemaTrasporto.Check[std::size_t(b)] && scelte.Voci[2]);
    }
    if (!sollevamento && !trasporto) return false;
    r.TitoloSottocapitolo(numero + sub + " ", T("1075Verifiche in fase transitoria"), livello);
    // With several beams each one has a heading of its own, one level deeper.
    const auto trave = [&](const std::string& radice, int b, std::string& sub3, int& livelloTrave) {
        // Beams keep their own number in the heading, so with schemes on beams 1 and 3 only, the
        // list runs .1, .3. A single beam has no heading and its checks move up one level.
        if (npref > 1) {
            sub3 = "." + Intero(b);
            livelloTrave = livello + 2;
            r.TitoloSottocapitolo(radice + sub3 + " ", E(NomeTrave(p, b)), livello + 2);
        } else {
            sub3.clear();
            livelloTrave = livello + 1;
        }
    };
    // Transport is numbered 1 unless lifting has been written, which moves it to 2.
    int t = 1;
    if (sollevamento) {
        r.TitoloSottocapitolo(numero + sub + ".1 ", T("0730Verifica in fase di sollevamento"), livello + 1);
        r.Riga("\\par");
        r.Riga(T("1076Incremento dinamico") + " = " + Fisso(p.SchemaSollevamento.DynamicIncrement, dl) + "\\par");
        t = 2;
        for (int b = 1; b <= npref; ++b) {
            if (!p.SchemaSollevamento.Check[std::size_t(b)]) continue;
            std::string sub3;
            int livelloTrave = livello + 1;
            trave(numero + sub + ".1", b, sub3, livelloTrave);
            r.Riga(T("0254Sbalzo sinistro") + " = " + Fisso(p.SchemaSollevamento.LeftOverhang[std::size_t(b)], dl) +
                   "\\par");
            r.Riga(T("0255Sbalzo destro") + " = " + Fisso(p.SchemaSollevamento.RightOverhang[std::size_t(b)], dl) +
                   "\\par");
            CapitoloSollevamento(r, b, livelloTrave, numero, sub + ".1" + sub3);
        }
    }
    if (trasporto) {
        const std::string sub2 = "." + Intero(t);
        r.TitoloSottocapitolo(numero + sub + sub2 + " ", T("0731Verifica in fase di trasporto"), livello + 1);
        r.Riga("\\par");
        r.Riga(T("1076Incremento dinamico") + " = " + Fisso(p.SchemaTrasporto.DynamicIncrement, dl) + "\\par");
        for (int b = 1; b <= npref; ++b) {
            if (!p.SchemaTrasporto.Check[std::size_t(b)]) continue;
            std::string sub3;
            int livelloTrave = livello + 1;
            trave(numero + sub + sub2, b, sub3, livelloTrave);
            const auto& l = p.SchemaTrasporto.Lengths[std::size_t(b)];
            const char* etichette[4] = {"1077Sbalzo anteriore", "1078centro ralla - appoggio anteriore",
                                        "1079centro ralla - appoggio posteriore", "1080Sbalzo posteriore"};
            for (int q = 0; q < 4; ++q) r.Riga(T(etichette[q]) + " = " + Fisso(l[std::size_t(q + 1)], dl) + "\\par");
            CapitoloTrasporto(r, b, livelloTrave, numero, sub + sub2 + sub3);
        }
    }
    return true;
}

}  // namespace kolv
