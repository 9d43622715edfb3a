#include "kolv/engine/Verifiche.h"

#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "kolv/engine/KOLVCalcolo.h"
#include "kolv/engine/MaterialiCalcolo.h"
#include "kolv/engine/SecondaFase.h"
#include "kolv/frame/RisolviTelaio.h"
#include "kolv/geometry/GeometriaTrave.h"
#include "kolv/geometry/LabelNames.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kolv {

namespace {

std::string T(std::string_view letterale) { return suite::TestoNumerato(letterale); }

bool Risolvi(TdatiGOLP& modello, CalcoloKOLV& calcolo) {
    calcolo.EsitoOK = RisolviTelaio(modello, calcolo.Telaio);
    return calcolo.EsitoOK;
}

/// The greatest concrete cube strength present: precast beams, cast parts, or both.
double RckMassimo(const ProgettoKOLV& p) {
    double r = 0;
    if (p.NPref >= 1) r = p.CalcestruzzoPref.Rck;
    if (p.NGetti >= 1) r = std::max(p.NPref >= 1 ? r : p.CalcestruzzoGetto.Rck, p.CalcestruzzoGetto.Rck);
    return r;
}

}  // namespace

std::string EtichettaSezioneVerifica(double x) { return " - " + T("0273sezione") + " X=" + suite::FormatoGenerale(x, 15); }

bool ControllaDatiVerifiche(const ProgettoKOLV& p, const CalcoloKOLV& calcolo) {
    for (int i = 1; i <= p.NPref; ++i) {
        const std::string l = T("1549Trave prefabbricata") + (p.NPref >= 2 ? " " + std::to_string(i) : "") + " : ";
        // A steel deleted from the materials leaves no steel behind its number.
        const auto senzaAcciaio = [&p](int n) { return n < 1 || n > std::min(p.NAcciaiPrec, MaxAcciaiPrec); };
        for (int g = 1; g <= p.NGruppiTrefoli[i]; ++g) {
            if (senzaAcciaio(p.GruppoTrefoli[i][g].Material)) {
                calcolo.Messaggio(">>>> " + l + T("0617Gruppo") + " " + std::to_string(g) + ": " +
                                  T("1574tensione snervamento acciaio da precompressione non definita"));
                return false;
            }
        }
        for (int t = 1; t <= p.NCaviA[i]; ++t) {
            if (senzaAcciaio(p.CavoA[i][t].Material)) {
                calcolo.Messaggio(">>>> " + l + T("1558Cavo posteso") + " " + std::to_string(t) + ": " +
                                  T("1574tensione snervamento acciaio da precompressione non definita"));
                return false;
            }
        }
        for (int g = 1; g <= p.NGruppiTrefoli[i]; ++g) {
            if (p.AcciaioPrec[p.GruppoTrefoli[i][g].Material].Fp1k <= 0) {
                calcolo.Messaggio(">>>> " + l + T("1574tensione snervamento acciaio da precompressione non definita"));
                return false;
            }
            for (int v = 1; v <= p.MascheraTrefoliPref[i].NLivelliMaschera; ++v) {
                const LivelloGruppoTrefoli& lv = p.LivelliTrefoli[i].Gruppi[g][v];
                if (lv.Sheathed > lv.Strands) {
                    calcolo.Messaggio(">>>> " + l + T("1575n. guaine > n. trefoli in gruppo") + " " + std::to_string(g) +
                                      " " + T("0621livello") + " " + std::to_string(v));
                    return false;
                }
            }
        }
        const double x0 = p.XInizioPref[i], lunghezza = p.LunghezzaPref[i];
        for (int b = 1; b <= p.NBarreLongPref[i]; ++b) {
            const BarraLongitudinale& bar = p.BarraLongPref[i][b];
            double a1 = 0, a2 = 0, a3 = 0, a4 = 0;
            EstremiBarraRiferimento(bar.StartRef, bar.EndRef, bar.Symmetric, bar.StartDistance, bar.EndDistance, x0,
                                    bar.Diameter, lunghezza, DiamAncoraggio, calcolo.LengthFactor(), a1, a2, a3, a4);
            if (a2 <= a1) {
                const std::string nome = bar.Description.empty() ? std::to_string(b) : bar.Description;
                calcolo.Messaggio(l + T("0326pos.") + nome + " " + T("1576barra troppo corta!"));
            }
        }
        const auto fuori = [&](double x) { return x < x0 || x > x0 + lunghezza; };
        for (int z = 1; z <= p.NZoneStaffePref[i]; ++z) {
            const ZonaStaffe& zs = p.ZonaStaffePref[i][z];
            const std::string etichetta = ", " + T("0326pos.") + " " + EtichettaStaffePref(i, z);
            const auto segnala = [&](std::string_view testo) { calcolo.Messaggio(l + T(testo) + etichetta); };
            if (zs.Legs < 1) segnala("1577n. bracci staffe non definito");
            if (zs.Diameter <= 0) segnala("1578diametro staffe non definito");
            if (zs.Spacing <= 0) segnala("1579passo staffe non definito");
            if (zs.Roles < 1 || zs.Roles > 3) segnala("1580funzione staffe non definita");
            if (fuori(AscissaGlobale(p, zs.StartRef, i, zs.StartDistance)))
                segnala("1581x iniziale tratto staffatura fuori trave");
            if (fuori(AscissaGlobale(p, zs.EndRef, i, zs.EndDistance)))
                segnala("1582x finale tratto staffatura fuori trave");
        }
    }
    for (int j = 1; j <= p.NCaviB; ++j) {
        const int n = p.CavoB[j].Material;
        if (n < 1 || n > std::min(p.NAcciaiPrec, MaxAcciaiPrec)) {
            calcolo.Messaggio(">>>> " + T("1558Cavo posteso") + " " + std::to_string(j) + ": " +
                              T("1574tensione snervamento acciaio da precompressione non definita"));
            return false;
        }
    }
    if (p.NPuntiCampione == 0) {
        calcolo.Messaggio(">>>> " + T("1583Numero punti campione sollecitazioni = 0"));
        return false;
    }
    return true;
}

void EseguiVerifiche(ProgrammaKOLV& programma, CalcoloKOLV& calcolo) {
    ProgettoKOLV& p = programma.progetto;
    ModelliTelaioKOLV& m = programma.modelli;
    RisultatiVerifiche& r = calcolo.Verifiche;

    // 1
    calcolo.MostraAvanzamento();
    calcolo.CalcoloCompleto = false;
    // 2
    if (!ControllaDatiVerifiche(p, calcolo)) return;
    // 3
    calcolo.AngoloBielleMin = std::atan(0.4);
    calcolo.AngoloBielleMax = std::atan(2.5);
    calcolo.EpsilonCampione = 1e-5 * calcolo.LengthFactor();
    DimensionaPuntiCampione(p, r);
    // 4: the tables are saved with the project, so a run stopped by a solver
    // failure must not leave re-spaced abscissae beside old values.
    const auto tabellePrecedenti = p.TabelleFase1Pref;
    for (int i = 1; i <= p.NPref; ++i) PuntiCampioneFase1(programma, calcolo, i);
    // 5
    calcolo.MostraAvanzamento();
    for (int i = 1; i <= p.NPref; ++i) {
        // The transport model only for a beam checked in transport: its
        // supports come from the project file alone.
        if (!Risolvi(m.ModelliFase1T0[i], calcolo) || !Risolvi(m.ModelliGettoSoletta[i], calcolo) ||
            !Risolvi(m.ModelliSollevamento[i], calcolo) ||
            (p.SchemaTrasporto.Check[i] && !Risolvi(m.ModelliTrasporto[i], calcolo))) {
            for (int j = i; j <= p.NPref; ++j) p.TabelleFase1Pref[j] = tabellePrecedenti[j];
            return;
        }
        CampionaTabelleFase1(programma, calcolo, i);
    }
    // 6
    calcolo.MostraAvanzamento();
    QuoteRitiroRilassamento(p, r);
    // 7
    QuoteViscosita(p, calcolo);
    DimensionaFase1(p, r);
    // 8
    calcolo.MostraAvanzamento();
    const double rck = RckMassimo(p);
    const double estY = p.EstensioniModello[EstMaxY] - p.EstensioniModello[EstMinY];
    const double estZ = p.EstensioniModello[EstMaxZ] - p.EstensioniModello[EstMinZ];
    calcolo.NCompressioneMinima = -1e-6 * rck * estY * estZ;
    // A force, as the compression bound above: a strength alone would zero
    // different axial forces in different units.
    calcolo.ToleranzaSforzoNormale = 1e-8 * rck * estY * estZ;
    calcolo.ToleranzaMomento = estZ * calcolo.ToleranzaSforzoNormale / 2;
    for (int i = 1; i <= p.NPref; ++i) EffettiCaviFase1(programma, calcolo, i);
    RapportiOmogeneizzazione(p, calcolo);
    // 9
    calcolo.MostraAvanzamento();
    DimensionaTensioniCavi(p, calcolo);
    LavoroSezioneFase1 lavoro;
    for (int i = 1; i <= p.NPref; ++i) {
        for (int q = 1; q <= r.NPuntiFase1[i]; ++q) {
            const double x = r.XPuntiFase1[i][q];
            SezioneTraveInAscissa(p, 0, i, x, lavoro.Sezione, calcolo.LengthFactor());
            lavoro.Etichetta = EtichettaSezioneVerifica(x);
            const SezioneCorrente& sezione = lavoro.Sezione;
            if (sezione.TraveCorrente > 0 && sezione.bw <= 0)
                calcolo.Messaggio(T("1584Spessore anima") + "=" + suite::FormatoGenerale(sezione.bw, 15) + " " +
                                  lavoro.Etichetta + " " + T("1585prima fase"));
            TensioniFase1Sezione(programma, calcolo, i, q, lavoro);
            CaduteFase1Sezione(programma, calcolo, i, q, lavoro);
            VerificheSLUFase1Sezione(programma, calcolo, i, q, lavoro);
            DeformazioniFase1Sezione(programma, calcolo, i, q);
        }
        DeformazioniFase1(programma, calcolo, i);
        calcolo.MostraAvanzamento();
    }
    // 10
    PuntiCampioneFase2(programma, calcolo);
    DimensionaFase2(p, r);
    calcolo.TensioniCaviFase2.assign(static_cast<std::size_t>(r.NPuntiFase2) + 1, {});
    // 11
    calcolo.MostraAvanzamento();
    if (!Risolvi(m.ModelloFase2, calcolo)) return;
    SollecitazioniFase2Punti(programma, calcolo);
    // 12
    calcolo.MostraAvanzamento();
    for (int q = 1; q <= r.NPuntiFase2; ++q) StatoDopoPostTensione(programma, calcolo, q);
    CaduteCambioVincoli(programma, calcolo);
    // 13
    calcolo.MostraAvanzamento();
    for (int q = 1; q <= r.NPuntiFase2; ++q) {
        VerificheFase2SezioneA(programma, calcolo, q);
        calcolo.MostraAvanzamento();
        VerificheFase2SezioneB(programma, calcolo, q);
        calcolo.MostraAvanzamento();
    }
    // 14
    calcolo.MostraAvanzamento();
    SpostamentiAppoggiFase2(programma, calcolo);
    IndiciCampateVerifica(programma, calcolo);
    CalcolaInviluppi(programma, calcolo);
    calcolo.CalcoloCompleto = true;
    calcolo.MostraAvanzamento();
}

void IndiciCampateVerifica(ProgrammaKOLV& programma, CalcoloKOLV& calcolo) {
    ProgettoKOLV& p = programma.progetto;
    const RisultatiVerifiche& r = calcolo.Verifiche;
    const int n = r.NPuntiFase2;
    if (n < 1 || p.NAppoggi < 2) return;
    auto& campate = p.TabellaAppoggiCalcolo;
    campate[1][1] = 1;
    // A section on an inner support belongs to the span that ends there.
    for (int s = 2; s <= p.NAppoggi - 1; ++s) {
        int i = campate[static_cast<std::size_t>(s - 1)][1];
        while (r.XPuntiFase2[static_cast<std::size_t>(i)] <= p.XAppoggio[static_cast<std::size_t>(s)] && i < n) ++i;
        campate[static_cast<std::size_t>(s - 1)][2] = i - 1;
        campate[static_cast<std::size_t>(s)][1] = i;
    }
    campate[static_cast<std::size_t>(p.NAppoggi - 1)][2] = n;
}
void CalcolaInviluppi(ProgrammaKOLV& programma, CalcoloKOLV& calcolo) {
    CalcolaInviluppi(programma, calcolo.Verifiche, calcolo.Diagrammi, calcolo.Inviluppi);
}

}  // namespace kolv
