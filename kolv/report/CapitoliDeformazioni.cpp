// Interface shear between the castings, the deformations of both phases and
// the checks of the precast beams in lifting and in transport.
#include <algorithm>
#include <cmath>

#include "foundation/Geometria.h"
#include "kolv/geometry/LabelNames.h"
#include "kolv/report/ColonneRelazione.h"
#include "kolv/report/KOLVRTF.h"
#include "kolv/report/LetturaRisultati.h"

namespace kolv {

namespace {

using namespace colonne;
using lettura::At;
using lettura::I;

/// A table with two header rows: a call with the caption and the upper
/// headers and no rows, then one with the rows under the lower headers.
void TabellaDoppia(RelazioneKOLV& r, const std::string& didascalia, int righe, const Colonna& numeri,
                   const Colonna& numeriSotto, const std::vector<std::string>& sopra, std::vector<Colonna> colonne) {
    std::vector<Colonna> testa = colonne;
    for (std::size_t k = 0; k < testa.size(); ++k) testa[k].intestazione = sopra[k];
    r.TabellaEstesa(didascalia, 4, 0, numeri, testa, true);
    r.TabellaEstesa("", 0, righe, numeriSotto, colonne, true);
}

}  // namespace

void CapitoloScorrimentoGetti(RelazioneKOLV& r, int i, bool introduzione, double x) {
    const ProgettoKOLV& p = r.progetto;
    const RisultatiVerifiche& ris = r.risultati;
    const auto& o = Opzioni(r);
    // A single second-phase sample is both ends of the interval.
    const int i2 = std::min(i + 1, std::max(ris.NPuntiFase2, i));
    const double x1 = At(ris.XPuntiFase2, i), x2 = At(ris.XPuntiFase2, i2);
    const auto v = [&](int m) { return I(ris.InterfacciaGettiRis[std::size_t(m)], i, i2, x1, x2, x); };
    const std::string l = UnitaL(), f = UnitaF();
    const int dl = o.DecimaliLunghezze, dq = o.DecimaliCarichiLineari;
    if (introduzione) {
        const double bw = I(ris.TaglioTorsioneFase2[19], 2, i, i2, x1, x2, x);
        const double bi = bw * p.DatiInterfacciaGetti.WidthRatio;
        r.Riga(T("1473Con riferimento ad una area di interfaccia tra i getti di") + " " + Fisso(bi, dl + 1) + " [" + l +
               "²] ");
        r.Riga(T("1474(lunghezza unitaria), gli sforzi di scorrimento tra i getti ") + T("1475alla sezione") + " X=" +
               Fisso(x, dl));
        r.Riga(" " + T("1476risultano:") + "\\par");
    }
    const std::string unita = " [" + f + "/" + l + "]";
    const std::string progetto = T("1477valore di progetto scorrimento interfaccia");
    const std::string righe[5][3] = {
        {"max " + progetto, Fisso(v(4), dq), unita},
        {"min " + progetto, Fisso(v(5), dq), unita},
        {T("1478scorrimento ultimo per coesione ed attrito"), "±" + Fisso(v(7), dq), unita},
        {T("1479staffe di collegamento"), Fisso(v(6), dl + 2), " [" + l + "²/" + l + "]"},
        {T("1480scorrimento ultimo per coesione, attrito, staffe"), "±" + Fisso(v(8), dq), unita}};
    for (int k = 0; k < 5; ++k)
        for (int c = 0; c < 3; ++c) r.Cella(c, k + 1) = righe[k][c];
    r.Tabella("", 0, 5, SenzaNumeri,
              {Testo("", 6000, r.Celle(0, 1, 5)), Testo("", 1200, r.Celle(1, 1, 5)), Testo("", 1200, r.Celle(2, 1, 5))});
    r.Riga("\\par");
}

namespace {

/// The first-phase samples of beam b enclosing x.
lettura::Intervallo CampioniTrave(const RisultatiVerifiche& ris, int b, double x) {
    return lettura::IntervalloCampioni(At(ris.XPuntiFase1, b), At(ris.NPuntiFase1, b), x);
}

}  // namespace

void CapitoloDeformazioni(RelazioneKOLV& r, const std::string& prefisso, int livello) {
    const ProgettoKOLV& p = r.progetto;
    const RisultatiVerifiche& ris = r.risultati;
    const auto& o = Opzioni(r);
    const std::string l = UnitaL(), a = UnitaA();
    const int dsp = o.DecimaliSpostamenti, da = o.DecimaliAngoli;
    const int npref = std::clamp(p.NPref, 0, MaxPref);
    if (npref != 0) {
        r.TitoloSottocapitolo(prefisso + ".1 ", T("0199Prima fase"), livello);
        r.DimensionaTestiColonna(5);
        const char* etichette[4] = {"1481al taglio trefoli", "1263prima del getto in opera", "1482al getto soletta",
                                    "1483dopo maturazione"};
        for (int b = 1; b <= npref; ++b) {
            const double xm = p.XInizioPref[std::size_t(b)] + p.LunghezzaPref[std::size_t(b)] / 2;
            const lettura::Intervallo c = CampioniTrave(ris, b, xm);
            constexpr int campi[4] = {0, 3, 4, 5};
            for (int k = 0; k < 4; ++k) {
                const std::size_t campo = std::size_t(campi[k]);
                r.TestoColonna(k + 1) = T(etichette[k]);
                r.Cella(0, k + 1) = Fisso(At(ris.SpostamentiFase1[2], b)[campo], dsp);
                r.Cella(1, k + 1) = Fisso(At(ris.SpostamentiFase1[3], b)[campo], da);
                r.Cella(2, k + 1) = Fisso(At(ris.SpostamentiFase1[4], b)[campo], da);
                r.Cella(3, k + 1) =
                    Fisso(I(At(ris.TensioniFase1[9], b), campi[k], c.i1, c.i2, c.x1, c.x2, xm), dsp);
            }
            TabellaDoppia(r, E(NomeTrave(p, b)), 4, SenzaNumeri, SenzaNumeri,
                          {"", T("1485accorciamento"), T("1484rotaz. testata"), T("1484rotaz. testata"),
                           T("1486freccia in")},
                          {Testo("", 2160, r.Testi(1, 4)), Testo("[" + l + "]", 1920, r.Celle(0, 1, 4)),
                           Testo(T("0614sinistra") + " [" + a + "]", 1920, r.Celle(1, 1, 4)),
                           Testo(T("0615destra") + " [" + a + "]", 1920, r.Celle(2, 1, 4)),
                           Testo(T("0163mezzeria") + " [" + l + "]", 1920, r.Celle(3, 1, 4))});
            r.Riga("\\par");
        }
        r.TitoloSottocapitolo(prefisso + ".2 ", T("1009Seconda fase"), livello);
    }

    // Supports.
    const int nAppoggi = std::clamp(p.NAppoggi, 0, MaxAppoggi);
    for (int tabella = 0; tabella < 2; ++tabella) {
        const auto& lista = ris.SpostamentiFase2[tabella == 0 ? 3 : 4];
        r.DimensionaTestiColonna(nAppoggi + 1);
        for (int k = 1; k <= nAppoggi; ++k) {
            const std::string& nome = p.NomeAppoggio[std::size_t(k)];
            r.TestoColonna(k) = nome.empty() ? T("0159asse") + " " + Intero(k) : E(nome);
            for (int c = 0; c < 3; ++c) r.Valore(c, k) = At(lista, k)[std::size_t(c + 1)];
        }
        const int d = tabella == 0 ? dsp : da;
        TabellaDoppia(r,
                      tabella == 0 ? T("1492Spostamenti X in asse appoggi") + " [" + l + "]"
                                   : T("1495Rotazioni in asse appoggi") + " [" + a + "]",
                      nAppoggi, SenzaNumeri, SenzaNumeri, {"", T("1483dopo maturazione"), T("1493postesi e"), ""},
                      {Testo("", 2160, r.Testi(1, nAppoggi)), Reale(T("1490soletta"), 2160, r.Valori(0, 1, nAppoggi), d),
                       Reale(T("1443cambio vincoli"), 2160, r.Valori(1, 1, nAppoggi), d),
                       Reale(T("0933t=inf."), 2160, r.Valori(2, 1, nAppoggi), d)});
        r.Riga("\\par");
    }

    // Midspan of every span.
    const int campate = std::max(nAppoggi - 1, 0);
    for (int k = 1; k <= campate; ++k) {
        const double xm = (p.XAppoggio[std::size_t(k)] + p.XAppoggio[std::size_t(k + 1)]) / 2;
        r.Cella(0, k) = Fisso(xm, o.DecimaliLunghezze);
        // A span without a precast beam of its number has no first-phase samples.
        r.Cella(1, k).clear();
        if (npref > 0 && k <= npref) {
            const lettura::Intervallo c = CampioniTrave(ris, k, xm);
            r.Cella(1, k) = Fisso(I(At(ris.TensioniFase1[9], k), 5, c.i1, c.i2, c.x1, c.x2, xm), dsp);
        }
        const lettura::Intervallo c = lettura::IntervalloCampioni(ris.XPuntiFase2, ris.NPuntiFase2, xm);
        r.Cella(2, k) = Fisso(I(ris.SpostamentiFase2[1], 0, c.i1, c.i2, c.x1, c.x2, xm), dsp);
        r.Cella(3, k) = Fisso(I(ris.SpostamentiFase2[1], 2, c.i1, c.i2, c.x1, c.x2, xm), dsp);
        r.Cella(4, k) = Fisso(I(ris.SpostamentiFase2[2], 2, c.i1, c.i2, c.x1, c.x2, xm), dsp);
    }
    const Colonna campata{T("0253campata"), 960, "qr", "qr"}, numeri{"", 960, "qr", "qr"};
    TabellaDoppia(r, T("1496Frecce in mezzeria") + " [" + l + "]", campate, campata, numeri,
                  {"", T("1483dopo maturazione"), T("1493postesi e"), "t=inf.", "t=inf."},
                  {Testo("X", 1200, r.Celle(0, 1, campate)), Testo(T("1490soletta"), 1920, r.Celle(1, 1, campate)),
                   Testo(T("1443cambio vincoli"), 1920, r.Celle(2, 1, campate)),
                   Testo(T("1497comb. rara max"), 1920, r.Celle(3, 1, campate)),
                   Testo(T("1498comb. rara min"), 1920, r.Celle(4, 1, campate))});
    r.Riga("\\par");
}

namespace {

void CapitoloTransitorio(RelazioneKOLV& r, int b, int livello, const std::string& numero, const std::string& suffisso,
                         int gruppo, int campo, int istante) {
    const ProgettoKOLV& p = r.progetto;
    const RisultatiVerifiche& ris = r.risultati;
    const auto& o = Opzioni(r);
    const GruppoSezioniVerifica& g = p.ZurivovVerifica.Gruppi[std::size_t(gruppo)];
    const int n = std::clamp(g.N, 0, MaxSezioniVerifica);
    const double x0 = p.XInizioPref.at(std::size_t(b));
    const int nBarre = p.NBarreLongPref.at(std::size_t(b));
    if (n < 1) {
        r.Riga("\\par");
        r.Riga("<" + T("1505nessuna sezione richiesta") + ">" + "\\par");
        return;
    }
    std::vector<double> ascisse(std::size_t(n) + 1);
    std::vector<std::string> nomi(std::size_t(n) + 1);
    for (int i = 1; i <= n; ++i) {
        const double x = x0 + g.X[std::size_t(i)];
        const lettura::Intervallo c = CampioniTrave(ris, b, x);
        const auto v = [&](const Lista2<R6>& lista) { return I(At(lista, b), campo, c.i1, c.i2, c.x1, c.x2, x); };
        ascisse[std::size_t(i)] = g.X[std::size_t(i)];
        nomi[std::size_t(i)] = E(g.Nome[std::size_t(i)]);
        for (int k = 0; k < 4; ++k) r.Valore(k, i) = v(ris.TensioniFase1[std::size_t(5 + k)]);
        double massimo = -1e30;
        std::string posizione;
        for (int k = 1; k <= nBarre; ++k) {
            const double s = I(At(At(ris.TensioniAcciaiFase1[1], b), k), campo, c.i1, c.i2, c.x1, c.x2, x);
            if (s > massimo) {
                massimo = s;
                const std::string& nome = p.BarraLongPref.at(std::size_t(b)).at(std::size_t(k)).Description;
                posizione = nome.empty() ? EtichettaBarraPref(b, k) : E(nome);
            }
        }
        r.Valore(4, i) = massimo;
        r.Cella(0, i) = posizione;
    }
    const int dl = o.DecimaliLunghezze, dp = o.DecimaliPressioni;
    r.Riga("\\par");
    r.TitoloSottocapitolo(numero + suffisso + ".1 ", T("1499Verifiche SLE - Tensioni sul calcestruzzo"), livello + 1);
    const std::string smax = "3." + suite::SimboliRTF("s", "max"), smin = "3." + suite::SimboliRTF("s", "min");
    const std::string vuoto;
    r.TabellaEstesa("", 0, 0, SenzaNumeri,
                    {Testo("x", 800, &vuoto), Testo(T("0153Descrizione"), 2200, &vuoto),
                     Testo(T("1500estradosso trave"), 3000, &vuoto), Testo(T("1501intradosso trave"), 3500, &vuoto)},
                    true);
    r.TabellaEstesa("", 0, 0, SenzaNumeri,
                    {Testo("", 3000, &vuoto), Testo(smax, -1500, &vuoto), Testo(smin, -1500, &vuoto),
                     Testo(smax, -2000, &vuoto), Testo(smin, -1500, &vuoto)},
                    true);
    r.TabellaEstesa("", 0, n, SenzaNumeri,
                    {Reale("", 800, ascisse.data() + 1, dl), Testo("", 2200, nomi.data() + 1),
                     Reale("", 1500, r.Valori(0, 1, n), dp), Reale("", 1500, r.Valori(1, 1, n), dp),
                     Reale("", 2000, r.Valori(2, 1, n), dp), Reale("", 1500, r.Valori(3, 1, n), dp)},
                    false);
    r.Riga("\\par");
    r.TitoloSottocapitolo(numero + suffisso + ".2 ", T("1502Verifiche SLE - Tensioni armature lente"), livello + 1);
    if (nBarre < 1) {
        r.Riga("<" + T("1503nessuna armatura lenta presente") + ">" + "\\par");
    } else {
        r.TabellaEstesa("", 0, n, SenzaNumeri,
                        {Reale("x", 800, ascisse.data() + 1, dl), Testo(T("0153Descrizione"), 2200, nomi.data() + 1),
                         Reale(smax, -1500, r.Valori(4, 1, n), dp), Testo(T("0326pos."), 2500, r.Celle(0, 1, n))},
                        true);
    }
    r.Riga("\\par");
    r.TitoloSottocapitolo(numero + suffisso + ".3 ", T("1504Verifiche a rottura per flessione"), livello + 1);
    for (int i = 1; i <= n; ++i) {
        r.Riga("\\par");
        const std::string nome = g.Nome[std::size_t(i)].empty() ? T("0539Sezione") : E(g.Nome[std::size_t(i)]);
        r.Riga("{\\ul " + nome + " x=" + Fisso(ascisse[std::size_t(i)], dl) + "}" + "\\par");
        CapitoloFlessioneSLU(r, istante, x0 + ascisse[std::size_t(i)]);
    }
    r.Riga("\\par");
}

}  // namespace

// The engine keeps lifting in component 2 of the first-phase records and
// transport in component 3 (1 is the state after the tendons at t=0, which
// without tendons is the beam on its supports at strand cutting); the
// envelopes know them as instants 2 and 3.
void CapitoloSollevamento(RelazioneKOLV& r, int b, int livello, const std::string& numero,
                          const std::string& suffisso) {
    CapitoloTransitorio(r, b, livello, numero, suffisso, 2, 2, 2);
}

void CapitoloTrasporto(RelazioneKOLV& r, int b, int livello, const std::string& numero, const std::string& suffisso) {
    CapitoloTransitorio(r, b, livello, numero, suffisso, 3, 3, 3);
}

}  // namespace kolv
