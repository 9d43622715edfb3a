// Internal forces and stresses at a check section: the first phase of the
// precast beam and the second phase of the continuous structure, read from
// the result store between the two enclosing samples and marked against the
// check limits.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "foundation/Geometria.h"
#include "foundation/Numeri.h"
#include "kolv/engine/ValoreInAscissa.h"
#include "kolv/report/ColonneRelazione.h"
#include "kolv/report/KOLVRTF.h"
#include "kolv/report/LetturaRisultati.h"

namespace kolv {

namespace {

using namespace colonne;
using lettura::At;
using lettura::I;

/// Instant name k (0..7).
std::string Istante(const RelazioneKOLV& r, int k) { return r.programma.stato.NomiIstanti.at(std::size_t(k + 1)); }

/// Characters of a text (UTF-8).
int Caratteri(const std::string& s) {
    // Counts the bytes that do not have the continuation pattern 10xxxxxx, so each UTF-8 character
    // counts once through its lead byte. "è" is stored as C3 A8: C3 adds 1 and A8 adds 0. An empty
    // text gives 0.
    int n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

std::string Sigma(std::string_view pedice) { return suite::SimboliRTF("s", pedice); }

// Both outcomes are written to the cell, so an asterisk left there by an earlier table is
// overwritten when the new stress is within its limit.
std::string Marca(bool oltre) { return oltre ? "*" : " "; }

/// The labels of the first-phase rows, as the force table writes them.
std::vector<std::string> EtichetteFase1(const RelazioneKOLV& r, int b, int s) {
    // The conditions and their order repeat those of the rows in CapitoloSollecitazioniFase1 and
    // must change together with them. The result has two labels at least, and four when s >= 1 and
    // the beam has both strand groups and A tendons.
    const ProgettoKOLV& p = r.progetto;
    std::vector<std::string> e;
    if (s >= 1 && p.NGruppiTrefoli.at(std::size_t(b)) >= 1) e.push_back(Istante(r, 0));
    if (s >= 1 && p.NCaviA.at(std::size_t(b)) >= 1) e.push_back(Istante(r, 1));
    e.push_back(T("1263prima del getto in opera"));
    e.push_back(Istante(r, 4));
    return e;
}

/// The labels of the first-phase stress rows (fields 0 when s != 0, 3, 4):
/// those of the force table where its rows fit, else each row's own field.
void EtichetteTensioniFase1(RelazioneKOLV& r, int b, int s) {
    const ProgettoKOLV& p = r.progetto;
    const bool trefoli = p.NGruppiTrefoli.at(std::size_t(b)) >= 1, cavi = p.NCaviA.at(std::size_t(b)) >= 1;
    std::vector<std::string> e;
    // With s >= 1 the stress tables have three rows, for fields 0, 3 and 4. EtichetteFase1 gives 2
    // labels plus one for strands and one for tendons, so it yields exactly three only when one of
    // the two is present. With both it would give 4 and with neither 2, hence the fixed list when
    // the flags are equal. With s < 1 it gives the two labels that fields 3 and 4 need.
    if (s >= 1 && trefoli == cavi)
        e = {Istante(r, 0), T("1263prima del getto in opera"), Istante(r, 4)};
    else
        e = EtichetteFase1(r, b, s);
    // The labels go to indices 1 to 3, matching the table rows, which are counted from 1. Sizing
    // comes first because the loop writes straight into the column texts.
    r.DimensionaTestiColonna(5);
    for (std::size_t i = 0; i < e.size(); ++i) r.TestoColonna(static_cast<int>(i) + 1) = e[i];
}

// One signed code covers three kinds of bars. With 4 groups in beam b, code 3 names beam group 3,
// code 5 the longitudinal bars at the support, and code -2 slab group 2. Slab codes are settled
// first, so the beam number is not used for them. Code 0 counts as slab entry 0, so callers must
// not pass 0 to mean "no bar".
std::string NomeGruppoBarre(const RelazioneKOLV& r, int b, int codice) {
    const ProgettoKOLV& p = r.progetto;
    if (codice < 1) return E(p.BarraLongGetto.at(std::size_t(-codice)).Description);
    if (codice > p.NBarreLongPref.at(std::size_t(b))) return T("0917armatura longit. appoggio");
    return E(p.BarraLongPref.at(std::size_t(b)).at(std::size_t(codice)).Description);
}

/// A stage of the second phase: its field, time code and label.
struct Stadio {
    // campo selects the entry in the second-phase records, while tempo is the code handed to
    // Limiti for the same stage. The two are numbered differently and must be kept paired.
    int campo, tempo;
    std::string etichetta;
};
// Builds the rows shared by the second-phase concrete and steel tables, so both list the same
// stages in the same order. The stage without loads is added unconditionally, so the list is never
// empty. It holds five entries at most, which fits the six column texts that the callers reserve.
std::vector<Stadio> Stadi(const RelazioneKOLV& r, const ConteggioCombinazioni& conteggi) {
    const StatoKOLV& st = r.programma.stato;
    std::vector<Stadio> v;
    if (r.progetto.NCaviB > 0 || r.risultati.NTempiRelazione) v.push_back({0, 5, Istante(r, 5)});
    v.push_back({1, 6, Istante(r, 6) + "-" + T("1449senza carichi")});
    // A combination type without combinations gets no row. For k = 4 the stage reads field 3 and
    // uses time code 604; fields 0 and 1 are taken by the two stages above.
    for (int k = 3; k <= 5; ++k)
        if (conteggi[std::size_t(k)] > 0) v.push_back({k - 1, 600 + k, Istante(r, 6) + "-" + st.NomiTipiComb[std::size_t(k)]});
    return v;
}

}  // namespace

// Collects one row per instant in the shared column texts and values, then writes them as a single
// table. Column 0 holds the external moment, columns 1 and 2 the prestress N and M. Rows are
// numbered as they are added, so an absent strand or tendon row leaves no gap.
void CapitoloSollecitazioniFase1(RelazioneKOLV& r, int b, int i1, int i2, int s, double x1, double x2, double x) {
    const ProgettoKOLV& p = r.progetto;
    const RisultatiVerifiche& ris = r.risultati;
    const auto& o = Opzioni(r);
    const auto f = [&](int m) { return I(At(ris.SollecitazioniFase1[std::size_t(m)], b), i1, i2, x1, x2, x); };
    // Only the maximum is returned. Both results start at 0 and trovato is not looked at, so a
    // call that leaves them untouched gives an external moment of 0.
    const auto esterno = [&](int istante) {
        bool trovato = false;
        double vmax = 0, vmin = 0;
        ValoreInAscissa(p, ris, QMomento, istante, 3, x, trovato, vmax, vmin);
        return vmax;
    };
    r.DimensionaTestiColonna(5);
    int riga = 0;
    bool precompressione = false;
    const auto aggiungi = [&](std::string etichetta, double n, double mp, double mext) {
        ++riga;
        r.TestoColonna(riga) = std::move(etichetta);
        r.Valore(0, riga) = mext;
        r.Valore(1, riga) = n;
        r.Valore(2, riga) = mp;
    };
    // Prestress rows need s >= 1 and the matching steel in beam b. The flag records that at least
    // one was written, because the table layout further down depends on it.
    if (s >= 1 && p.NGruppiTrefoli.at(std::size_t(b)) >= 1) {
        aggiungi(Istante(r, 0), f(1), f(2), esterno(0));
        precompressione = true;
    }
    if (s >= 1 && p.NCaviA.at(std::size_t(b)) >= 1) {
        aggiungi(Istante(r, 1), f(4), f(5), esterno(0));
        precompressione = true;
    }
    // These two rows do not depend on the prestress, so riga is at least 2 here and the table is
    // never empty.
    aggiungi(T("1263prima del getto in opera"), f(7), f(8), esterno(3));
    aggiungi(Istante(r, 4), f(10), f(11), esterno(4));

    const std::string sollecitazioni = T("0538Sollecitazioni"), esternoT = T("1440esterno");
    // The number in front of the dot in these headers is derived from the translated words, so it
    // follows the language. A subscript of 7 characters gives 7 + 1 = 8 and a header starting with
    // "8.M". For k2 a row heading of 14 characters gives 14 / 2 + 1 = 8. Caratteri is used instead
    // of size() so that accented letters count once.
    const std::string k1 = Intero(Caratteri(esternoT) + 1);
    const std::string k2 = Intero(suite::Arrotonda(Caratteri(sollecitazioni) / 2.0) + 1);
    std::vector<Colonna> colonne{Testo(sollecitazioni, 3600, r.Testi(1, riga)),
                                 Reale(k1 + ".M{\\sub " + esternoT + "}", -2040, r.Valori(0, 1, riga), o.DecimaliForze)};
    // Without a strand or tendon row the N and M columns are left out. Their values have been
    // stored for the remaining rows all the same, but no column refers to them.
    if (precompressione) {
        const std::string precomp = T("1439precomp.");
        colonne.push_back(Reale(k2 + ".N{\\sub " + precomp + "}", -2040, r.Valori(1, 1, riga), o.DecimaliSollecitazioni));
        colonne.push_back(Reale(k2 + ".M{\\sub " + precomp + "}", -2040, r.Valori(2, 1, riga), o.DecimaliSollecitazioni));
    }
    r.TabellaEstesa("", 0, riga, SenzaNumeri, colonne, true);
    r.Riga("\\par");
}

// Lists 5 and 7 hold the largest stress at the upper and lower edge of the beam. One set of limits
// is fetched before the loop and serves all rows, and only its upper value is compared, so a mark
// here means too much tension.
void CapitoloTensioniClsFase1(RelazioneKOLV& r, int b, int i1, int i2, int s, double x1, double x2, double x) {
    const RisultatiVerifiche& ris = r.risultati;
    // Without a side the limits of the release of the strands serve.
    const LimitiTensione l = r.Limiti(4, 0, 0, i2, x, r.programma.stato.MenuAcciaiSintetico);
    EtichetteTensioniFase1(r, b, s);
    int riga = 0;
    // The field number and the row number advance separately. With s < 1 field 0 is skipped and
    // field 3 lands in row 1, which is where EtichetteTensioniFase1 puts its label.
    for (int campo : {0, 3, 4}) {
        if (campo == 0 && s < 1) continue;
        ++riga;
        const double se = I(At(ris.TensioniFase1[5], b), campo, i1, i2, x1, x2, x);
        const double si = I(At(ris.TensioniFase1[7], b), campo, i1, i2, x1, x2, x);
        r.Valore(0, riga) = se;
        r.Cella(0, riga) = Marca(se > l.Superiore);
        r.Valore(1, riga) = si;
        r.Cella(1, riga) = Marca(si > l.Superiore);
    }
    const int dp = Opzioni(r).DecimaliPressioni;
    r.TabellaEstesa("", 4, riga, SenzaNumeri,
                    {Testo(T("1441Tensioni sul calcestruzzo"), 3000, r.Testi(1, riga)),
                     Reale("6." + Sigma("e,max"), -1100, r.Valori(0, 1, riga), dp),
                     Testo(" ", 300, r.Celle(0, 1, riga), "ql"),
                     Reale("6." + Sigma("i,max"), -1100, r.Valori(1, 1, riga), dp),
                     Testo(" ", 300, r.Celle(1, 1, riga), "ql")},
                    true);
    r.Riga("\\par");
}

// Fills one row of the steel table for field a. The caller must have zeroed the values and cleared
// the cells of that row, because the strand stress is kept as a running maximum in Valore(0, riga)
// and the marks are only ever set here, not removed.
void RigaTensioniAcciaiFase1(RelazioneKOLV& r, int a, int riga, int b, int i1, int i2, double x1, double x2,
                             double x) {
    const ProgettoKOLV& p = r.progetto;
    const RisultatiVerifiche& ris = r.risultati;
    // Strand groups are told apart from bars in Limiti by an offset of 100, so group 2 asks for
    // code 102. Since the maximum starts from 0, a row whose strands are all in compression shows
    // 0.
    for (int k = 1; k <= p.NGruppiTrefoli.at(std::size_t(b)); ++k) {
        const double sigma = I(At(At(ris.TensioniAcciaiFase1[3], b), k), a, i1, i2, x1, x2, x);
        if (sigma > r.Valore(0, riga)) r.Valore(0, riga) = sigma;
        if (sigma > r.Limiti(5, a, 100 + k, i2, x, false).Superiore) r.Cella(0, riga) = "*";
    }
    double massimo = 0, minimo = 0;
    int jMax = 0, jMin = 0;
    for (int j = 1; j <= p.NBarreLongPref.at(std::size_t(b)); ++j) {
        const double sMax = I(At(At(ris.TensioniAcciaiFase1[1], b), j), a, i1, i2, x1, x2, x);
        const double sMin = I(At(At(ris.TensioniAcciaiFase1[2], b), j), a, i1, i2, x1, x2, x);
        // The first bar group sets both extremes whatever its sign. Starting from 0 instead would
        // hide a maximum that is negative or a minimum that is positive.
        if (j == 1 || sMax > massimo) massimo = sMax, jMax = j;
        if (j == 1 || sMin < minimo) minimo = sMin, jMin = j;
        const double l = r.Limiti(5, a, j, i2, x, false).Superiore;
        if (massimo > l) r.Cella(1, riga) = "*";
        if (minimo > l) r.Cella(3, riga) = "*";
    }
    r.Valore(1, riga) = massimo;
    r.Valore(2, riga) = minimo;
    // With no bar groups jMax and jMin stay 0. The test keeps that 0 from reaching
    // NomeGruppoBarre, which would take it for a slab entry.
    r.Cella(2, riga) = jMax > 0 ? NomeGruppoBarre(r, b, jMax) : "";
    r.Cella(4, riga) = jMin > 0 ? NomeGruppoBarre(r, b, jMin) : "";
}

void CapitoloTensioniAcciaiFase1(RelazioneKOLV& r, int b, int i1, int i2, int s, double x1, double x2, double x,
                                 int trefoli, int barre) {
    if (r.progetto.NGruppiTrefoli.at(std::size_t(b)) == 0 && barre == 0) return;
    // The value and cell storage belongs to the report and still holds what earlier tables wrote.
    // RigaTensioniAcciaiFase1 builds on zeros and empty cells, so this reset has to come before
    // the loop over the fields.
    for (int riga = 1; riga <= 4; ++riga) {
        for (int c = 0; c < 3; ++c) r.Valore(c, riga) = 0;
        for (int c = 0; c < 5; ++c) r.Cella(c, riga).clear();
    }
    EtichetteTensioniFase1(r, b, s);
    int riga = 0;
    for (int campo : {0, 3, 4}) {
        if (campo == 0 && s == 0) continue;
        RigaTensioniAcciaiFase1(r, campo, ++riga, b, i1, i2, x1, x2, x);
    }
    const int dp = Opzioni(r).DecimaliPressioni;
    r.TabellaEstesa("", 4, riga, SenzaNumeri,
                    {Testo(T("1442Tensioni sugli acciai"), 3000, r.Testi(1, riga)),
                     Reale("5." + Sigma("sp"), -1100, r.Valori(0, 1, riga), dp),
                     Testo("", 300, r.Celle(0, 1, riga), "ql"),
                     Reale("7." + Sigma("long,max"), -1100, r.Valori(1, 1, riga), dp),
                     Testo("", 300, r.Celle(1, 1, riga), "ql"), Testo(T("0326pos."), 1400, r.Celle(2, 1, riga), "ql"),
                     Reale("7." + Sigma("long,min"), -1100, r.Valori(2, 1, riga), dp),
                     Testo("", 300, r.Celle(3, 1, riga), "ql"), Testo(T("0326pos."), 1400, r.Celle(4, 1, riga), "ql")},
                    true);
    r.Riga("\\par");
}

void CapitoloSollecitazioniFase2(RelazioneKOLV& r, int i1, int i2, double x1, double x2, double x) {
    const RisultatiVerifiche& ris = r.risultati;
    const auto& o = Opzioni(r);
    const auto f = [&](int m) { return I(ris.SollecitazioniFase2[std::size_t(m)], i1, i2, x1, x2, x); };
    r.DimensionaTestiColonna(3);
    int riga = 0;
    // The arguments name the lists in column order: N, M, V, deflection. The numbers therefore
    // need not ascend, as the first call below shows with 18 before 17.
    const auto aggiungi = [&](std::string etichetta, int n, int m, int v, int d) {
        ++riga;
        r.TestoColonna(riga) = std::move(etichetta);
        r.Valore(0, riga) = f(n);
        r.Valore(1, riga) = f(m);
        r.Valore(2, riga) = f(v);
        r.Valore(3, riga) = f(d);
    };
    if (ris.NTempiRelazione) aggiungi(T("1443cambio vincoli"), 18, 17, 19, 21);
    if (r.progetto.NCaviB > 0) aggiungi(T("1444postensione"), 13, 14, 15, 16);
    // Either row may be missing, and with neither the chapter writes nothing, not even the closing
    // paragraph.
    if (riga == 0) return;
    r.TabellaEstesa(T("1445Sollecitazioni e frecce"), 4, riga, SenzaNumeri,
                    {Testo("", 2400, r.Testi(1, riga), "ql"), Reale("N", 1900, r.Valori(0, 1, riga), o.DecimaliForze),
                     Reale("M", 1900, r.Valori(1, 1, riga), o.DecimaliSollecitazioni),
                     Reale("V", 1900, r.Valori(2, 1, riga), o.DecimaliForze),
                     Reale(T("1446freccia"), 1900, r.Valori(3, 1, riga), o.DecimaliSpostamenti)},
                    true);
    r.Riga("\\par");
}

void CapitoloTensioniClsPostensione(RelazioneKOLV& r, int b, int g, int i1, int i2, double x1, double x2, double x) {
    const RisultatiVerifiche& ris = r.risultati;
    const bool sintetico = r.programma.stato.MenuAcciaiSintetico;
    r.DimensionaTestiColonna(3);
    int riga = 0;
    const auto aggiungi = [&](std::string etichetta, int me, int mi, int codice) {
        ++riga;
        const LimitiTensione l = r.Limiti(4, 5, codice, i2, x, sintetico);
        const double se = I(ris.TensioniFase2[std::size_t(me)], 0, i1, i2, x1, x2, x);
        const double si = I(ris.TensioniFase2[std::size_t(mi)], 0, i1, i2, x1, x2, x);
        r.TestoColonna(riga) = std::move(etichetta);
        r.Valore(0, riga) = se;
        // This table has one stress per edge, so it is checked against both ends of the allowed
        // range. CapitoloTensioniClsFase2 has separate maxima and minima and checks each against
        // one end only.
        r.Cella(0, riga) = Marca(se < l.Inferiore || se > l.Superiore);
        r.Valore(1, riga) = si;
        r.Cella(1, riga) = Marca(si < l.Inferiore || si > l.Superiore);
    };
    if (b >= 1) aggiungi(T("1447trave prefabbricata"), 9, 11, 1);
    if (g >= 1) aggiungi(T("0552getto in opera"), 13, 15, 3);
    if (riga == 0) return;
    // The caption grows with the actions that apply: B tendons add the post-tensioning, and a
    // nonzero NTempiRelazione adds the change of restraints.
    std::string coda;
    if (r.progetto.NCaviB >= 1) coda += " + " + T("1063applicazione della postensione");
    if (ris.NTempiRelazione) coda += " + " + T("1064scassero/cambio vincoli");
    const int dp = Opzioni(r).DecimaliPressioni;
    r.TabellaEstesa(T("1441Tensioni sul calcestruzzo") + " " + T("1448dopo 28gg dal getto") + coda, 4, riga,
                    SenzaNumeri,
                    {Testo("", 3000, r.Testi(1, riga)), Reale("6." + Sigma("e,max"), -1100, r.Valori(0, 1, riga), dp),
                     Testo(" ", 300, r.Celle(0, 1, riga), "ql"),
                     Reale("6." + Sigma("i,max"), -1100, r.Valori(1, 1, riga), dp),
                     Testo(" ", 300, r.Celle(1, 1, riga), "ql")},
                    true);
    r.Riga("\\par");
}

void CapitoloTensioniClsFase2(RelazioneKOLV& r, int b, int g, int i1, int i2, double x1, double x2, double x,
                              const ConteggioCombinazioni& conteggi) {
    const RisultatiVerifiche& ris = r.risultati;
    const bool sintetico = r.programma.stato.MenuAcciaiSintetico;
    const std::vector<Stadio> stadi = Stadi(r, conteggi);
    const int dp = Opzioni(r).DecimaliPressioni;
    r.DimensionaTestiColonna(6);
    // primo is the first of four consecutive lists: upper edge maximum and minimum, then lower
    // edge maximum and minimum. With primo = 9, c = 3 reads list 12, the minimum at the lower
    // edge. The limits are fetched again for each stage because they depend on its time code.
    const auto tabella = [&](int primo, int codice, const std::string& didascalia) {
        int riga = 0;
        for (const Stadio& st : stadi) {
            ++riga;
            const LimitiTensione l = r.Limiti(4, st.tempo, codice, i2, x, sintetico);
            r.TestoColonna(riga) = st.etichetta;
            for (int c = 0; c < 4; ++c) {
                const double v = I(ris.TensioniFase2[std::size_t(primo + c)], st.campo, i1, i2, x1, x2, x);
                r.Valore(c, riga) = v;
                // Maxima are marked above the tension limit, minima below the compression one.
                r.Cella(c, riga) = Marca(c % 2 == 0 ? v > l.Superiore : v < l.Inferiore);
            }
        }
        r.TabellaEstesa(didascalia, 4, riga, SenzaNumeri,
                        {Testo("", 3600, r.Testi(1, riga)),
                         Reale("6." + Sigma("e,max"), -1240, r.Valori(0, 1, riga), dp),
                         Testo(" ", 360, r.Celle(0, 1, riga), "ql"),
                         Reale("6." + Sigma("e,min"), -1240, r.Valori(1, 1, riga), dp),
                         Testo(" ", 360, r.Celle(1, 1, riga), "ql"),
                         Reale("6." + Sigma("i,max"), -1240, r.Valori(2, 1, riga), dp),
                         Testo(" ", 360, r.Celle(2, 1, riga), "ql"),
                         Reale("5." + Sigma("i,min"), -1240, r.Valori(3, 1, riga), dp),
                         Testo(" ", 360, r.Celle(3, 1, riga), "ql")},
                        true);
        r.Riga("\\par");
    };
    // Both tables use the same rows of texts, values and cells, so the beam table has to be
    // written out before the one for the cast concrete refills them.
    if (b > 0) tabella(9, 1, T("1450Tensioni sul cls") + " - " + E(NomeTrave(r.progetto, b)));
    if (g > 0) tabella(13, 3, T("1450Tensioni sul cls") + " - " + T("0552getto in opera"));
}

void CapitoloTensioniAcciaiFase2(RelazioneKOLV& r, int b, int n, const std::vector<int>& rif, int i1, int i2,
                                 double x1, double x2, double x, const ConteggioCombinazioni& conteggi) {
    const ProgettoKOLV& p = r.progetto;
    const RisultatiVerifiche& ris = r.risultati;
    const std::vector<Stadio> stadi = Stadi(r, conteggi);
    r.DimensionaTestiColonna(6);
    // Without a beam the strand loop must not run, since it would read the beam's lists at index
    // b.
    const int gruppi = b > 0 ? p.NGruppiTrefoli.at(std::size_t(b)) : 0;
    int riga = 0;
    for (const Stadio& st : stadi) {
        ++riga;
        for (int c = 0; c < 3; ++c) r.Valore(c, riga) = 0;
        for (int c = 0; c < 5; ++c) r.Cella(c, riga).clear();
        r.TestoColonna(riga) = st.etichetta;
        for (int k = 1; k <= gruppi; ++k) {
            const double sigma = I(At(At(ris.TensioniAcciaiFase2Cavi[6], b), k), st.campo, i1, i2, x1, x2, x);
            if (sigma > r.Valore(0, riga)) r.Valore(0, riga) = sigma;
            if (sigma > r.Limiti(5, st.tempo, 100 + k, i2, x, false).Superiore) r.Cella(0, riga) = "*";
        }
        double massimo = 0, minimo = 0;
        int cMax = 0, cMin = 0;
        for (int k = 1; k <= n; ++k) {
            const int c = At(rif, k);
            // The sign of the code picks the store: lists 3 and 4 for slab bars, 1 and 2 for beam
            // bars, with the absolute value as group number. The limits use another numbering:
            // code -3 reads slab group 3 but asks Limiti for 203, while beam code 3 is passed as
            // it is.
            const bool getto = c < 1;
            const auto& lMax = getto ? ris.TensioniAcciaiFase2[3] : ris.TensioniAcciaiFase2[1];
            const auto& lMin = getto ? ris.TensioniAcciaiFase2[4] : ris.TensioniAcciaiFase2[2];
            const int gruppo = std::abs(c);
            const double sMax = I(At(lMax, gruppo), st.campo, i1, i2, x1, x2, x);
            const double sMin = I(At(lMin, gruppo), st.campo, i1, i2, x1, x2, x);
            if (k == 1 || sMax > massimo) massimo = sMax, cMax = c;
            if (k == 1 || sMin < minimo) minimo = sMin, cMin = c;
            const double l = r.Limiti(5, st.tempo, getto ? gruppo + 200 : c, i2, x, false).Superiore;
            if (massimo > l) r.Cella(1, riga) = "*";
            if (minimo > l) r.Cella(3, riga) = "*";
        }
        r.Valore(1, riga) = massimo;
        r.Valore(2, riga) = minimo;
        // Here the number of bars has to be tested, not the codes: 0 or less is a valid slab code,
        // so cMax cannot show that there were no bars.
        if (n > 0) {
            r.Cella(2, riga) = NomeGruppoBarre(r, b, cMax);
            r.Cella(4, riga) = NomeGruppoBarre(r, b, cMin);
        }
    }
    const int dp = Opzioni(r).DecimaliPressioni;
    r.TabellaEstesa("", 4, riga, SenzaNumeri,
                    {Testo(T("1442Tensioni sugli acciai"), 3600, r.Testi(1, riga)),
                     Reale("3." + Sigma("sp"), -1100, r.Valori(0, 1, riga), dp),
                     Testo("", 240, r.Celle(0, 1, riga), "ql"),
                     Reale("6." + Sigma("sl,max"), -1100, r.Valori(1, 1, riga), dp),
                     Testo("", 240, r.Celle(1, 1, riga), "ql"), Testo(T("0326pos."), 1400, r.Celle(2, 1, riga), "ql"),
                     Reale("6." + Sigma("sl,min"), -1100, r.Valori(2, 1, riga), dp),
                     Testo("", 240, r.Celle(3, 1, riga), "ql"), Testo(T("0326pos."), 1400, r.Celle(4, 1, riga), "ql")},
                    true);
    r.Riga("\\par");
}

}  // namespace kolv
