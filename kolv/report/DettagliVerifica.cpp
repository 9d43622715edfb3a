/*
 * Writes the detail report of one check at one abscissa and instant. A Dettagli object is built
 * once from the selection: it composes the section and finds the samples of the right phase around
 * x. The block for the kind of check then reads the results through it, and the make-up of the
 * section closes the report. Blocks that read samples write only their headings when there are
 * none. Tables are staged in the cells and values of the shared report object, so each must be
 * written out before the next one refills them.
 */
#include "kolv/report/DettagliVerifica.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "foundation/Initiera.h"
#include "kolv/engine/Inviluppi.h"
#include "kolv/engine/KOLVCalcolo.h"
#include "kolv/engine/MaterialiCalcolo.h"
#include "kolv/engine/ValoreInAscissa.h"
#include "kolv/geometry/CatalogoDiagrammi.h"
#include "kolv/geometry/LabelNames.h"
#include "kolv/report/ColonneRelazione.h"
#include "kolv/report/KOLVRTF.h"
#include "kolv/report/LetturaRisultati.h"
#include "kolv/report/RelazioniKOLV.h"
#include "kolv/report/VerificheSezione.h"

namespace kolv {

namespace {

using namespace colonne;
using lettura::At;

/// A heading of the details: the style and the text in one group.
void Titolo(RelazioneKOLV& r, int livello, const std::string& testo) {
    // The braces form an RTF group, so the heading style ends with the heading and does not carry
    // over to the text that follows.
    r.Riga("{" + r.doc.StileTitoloRTF(livello) + testo + "\\par" + "}");
}

std::string Sigma(std::string_view pedice) { return suite::SimboliRTF("s", pedice); }

/// The samples of a phase that enclose x: the first-phase samples of beam b,
/// or the second-phase samples; none where the phase has none there (no beam
/// at a first-phase instant, no calculation yet).
std::optional<lettura::Intervallo> Campioni(const RisultatiVerifiche& ris, bool fase1, int b, double x) {
    if (fase1) {
        // The range of b is tested before NPuntiFase1 is indexed, because operator[] does not
        // check it. Beam 0 means that there is no beam at x.
        if (b < 1 || b >= static_cast<int>(ris.NPuntiFase1.size()) || ris.NPuntiFase1[std::size_t(b)] < 1)
            return std::nullopt;
        return lettura::IntervalloCampioni(At(ris.XPuntiFase1, b), ris.NPuntiFase1[std::size_t(b)], x);
    }
    // Second-phase samples run along the whole structure, so the beam number plays no part here.
    if (ris.NPuntiFase2 < 1) return std::nullopt;
    return lettura::IntervalloCampioni(ris.XPuntiFase2, ris.NPuntiFase2, x);
}

/// What every block of the details reads: the choice, the instant and its
/// phase, the composed section and the sample interval of the phase.
struct Dettagli {
    // The first four members are references: the object must not outlive the report and the
    // selection it was built from.
    RelazioneKOLV& r;
    const ProgettoKOLV& p;
    const RisultatiVerifiche& ris;
    const SelezioneDettagliKOLV& sel;
    // k is the kind of check that ContenutoDettagliVerifica switches on, t the time code, and a
    // the instant that IstanteTempo derives from the two. First-phase records are read with a as
    // the field, second-phase records with Caso().
    int k, t, a;
    double x;
    bool fase1;
    SezioneCorrente s;
    int b = 0;
    std::optional<lettura::Intervallo> in;

    Dettagli(RelazioneKOLV& relazione, const SelezioneDettagliKOLV& selezione)
        : r(relazione), p(relazione.progetto), ris(relazione.risultati), sel(selezione), k(selezione.Tipo),
          t(selezione.Tempo), a(IstanteTempo(selezione.Tipo, selezione.Tempo)), x(selezione.X),
          fase1(RigaConVerifica(selezione.Tipo, selezione.Tempo)) {
        // The order matters: SezioneInAscissa fills s, the beam number is taken from s, and the
        // sample search then needs that beam number.
        SezioneInAscissa(p, a, x, s, r.LengthFactor());
        b = s.TraveCorrente;
        in = Campioni(ris, fase1, b, x);
    }

    /// A per-sample list at x.
    double V(const Lista<double>& l) const { return lettura::I(l, in->i1, in->i2, in->x1, in->x2, x); }
    /// Element `campo` of a per-sample list of records at x.
    template <class R>
    double V(const Lista<R>& l, int campo) const {
        // Like the overload above, this dereferences the interval without testing it, which is
        // undefined when it is empty. Blocks must return on an empty interval before calling
        // either one.
        return lettura::I(l, campo, in->i1, in->i2, in->x1, in->x2, x);
    }
    /// The long-term case of the time code in the second-phase records.
    int Caso() const { return RecordFase2(t); }
    const OpzioniMiscellaneaKOLV& O() const { return Opzioni(r); }
};

// ---- Bending -------------------------------------------------------------

double Fcd(double rck, double gamma) { return gamma != 0 ? 0.85 * 0.83 * rck / gamma : 0; }

/// A material line: name, characteristic and design strength.
std::string RigaAcciaio(const std::string& nome, const std::string& k, double f, const std::string& d, double gamma,
                        int dp) {
    // A safety factor of 0 prints a design strength of 0 instead of dividing by it. With f = 450
    // and gamma = 1.15 the line shows about 391.3.
    return E(nome) + "\\tab " + k + "=" + Fisso(f, dp) + "\\tab  " + d + "=" + Fisso(gamma != 0 ? f / gamma : 0, dp) +
           "\\par";
}

// Lists the materials of the section and then the ultimate moments. It reads nothing through the
// sample interval, so unlike the stress and deflection blocks it does not stop when that is empty.
void BloccoFlessione(Dettagli& d) {
    RelazioneKOLV& r = d.r;
    const ProgettoKOLV& p = d.p;
    const SezioneCorrente& s = d.s;
    const int dp = d.O().DecimaliPressioni;
    r.Riga("\\par");
    Titolo(r, 3, T("0540Verifica rottura a flessione"));
    r.Riga("\\par");
    Titolo(r, 4, T("0541Caratteristiche dei materiali"));
    r.Riga("\\tx2400\\tqr ");
    const CalcestruzzoPrefabbricato& pref = p.CalcestruzzoPref;
    // At instants 0 and 1 only the precast concrete is listed, with its strength Rckj. For Rckj =
    // 35 and a factor of 1.5, Fcd gives 0.85 * 0.83 * 35 / 1.5, about 16.5. From instant 2 on, the
    // extreme fibres may belong to different concretes.
    if (d.a < 2) {
        r.Riga(E(pref.ClassName) + "\\tab R{\\sub ckj}=" + Fisso(pref.Rckj, dp) + "\\tab  f{\\sub cd}=" +
               Fisso(Fcd(pref.Rckj, pref.SafetyFactor), dp) + "\\par");
    } else {
        // The concrete at the extreme fibres of the two rings; a ring the
        // section does not hold names no concrete.
        const int n = s.NVerticiSezione, m = s.FineContornoTrave;
        int pMin = 0, pMax = 0, gMin = 0, gMax = 0;
        VerticiEstremi(n, m, s.ZSezione, 1, pMin, pMax);
        VerticiEstremi(n, m, s.ZSezione, 2, gMin, gMax);
        const auto z = [&](int i) { return At(s.ZSezione, i); };
        // The indices start at 0 and a positive one shows that the ring was found. An absent ring
        // therefore passes 0 as its beam or cast number.
        const CalcestruzziSezione c = CalcestruzziFibre(p, pMin > 0 ? s.TraveCorrente : 0,
                                                        gMin > 0 ? s.GettoCorrente : 0, z(pMin), z(pMax), z(gMin),
                                                        z(gMax));
        const auto riga = [&](double rck, double gamma, const char* suffisso) {
            const std::string& nome = rck == pref.Rck ? pref.ClassName : p.CalcestruzzoGetto.ClassName;
            r.Riga(E(nome) + "\\tab R{\\sub ck}=" + Fisso(rck, dp) + "\\tab  f{\\sub cd}=" +
                   Fisso(Fcd(rck, gamma), dp) + suffisso + "\\par");
        };
        // A positive moment compresses the top fibre and a negative one the bottom, so each sign
        // is paired with the concrete found on its compressed side.
        riga(c.RckTop, c.GammaTop, " (M+)");
        riga(c.RckBottom, c.GammaBottom, " (M-)");
    }
    if (s.NBarreSezione > 0) {
        const AcciaioLentoProgetto& a = p.AcciaioLento;
        r.Riga(RigaAcciaio(a.Name, "f{\\sub yk}", a.Fyk, "f{\\sub yd}", a.SafetyFactor, dp));
    }
    // Strands and post-tensioned tendons share one material line, taken from entry 1 of the
    // prestressing steels.
    if (s.NTrefoliSezione > 0 || s.NCaviSezione > 0) {
        const AcciaioPrecProgetto& a = p.AcciaioPrec[1];
        r.Riga(RigaAcciaio(a.Name, "f{\\sub yk}", a.Fp1k, "f{\\sub yd}", a.SafetyFactor, dp));
    }
    r.Riga("\\par");
    Titolo(r, 3, T("0542Momenti di rottura per flessione retta"));
    CapitoloFlessioneSLU(r, d.a, d.x);
    r.Riga("\\par");
}

// ---- Stress limits -------------------------------------------------------

/// The prestress N and M of the instant: the members of the first-phase pair
/// of the beam or of the second-phase pair.
std::pair<int, int> CoppiaPrecompressione(int a) {
    switch (a) {
        case 0: return {1, 2};
        // The stresses of the instants after the tendons of the beam are
        // stressed, and at lifting, are worked out with the force that holds
        // them.
        case 1: case 2: return {4, 5};
        case 3: case 4: return {7, 8};
        case 6: return {5, 6};
        // Other instants, such as 5, fall back on lists 1 and 2. The pair does not say which store
        // it refers to: TensioniCalcestruzzo applies it to the first-phase or the second-phase
        // forces according to the phase.
        default: return {1, 2};
    }
}

/// Writes rows of text cells, columns 0.. from row 1.
void PoniCelle(RelazioneKOLV& r, const std::vector<std::vector<std::string>>& righe) {
    // Cell rows count from 1 while the vector counts from 0. Cells beyond the given rows keep
    // their old text, so the table that follows must be limited to the same number of rows.
    for (std::size_t i = 0; i < righe.size(); ++i)
        for (std::size_t c = 0; c < righe[i].size(); ++c) r.Cella(int(c), int(i) + 1) = righe[i][c];
}

// Writes up to three tables: the stresses the beam brings from the first phase, the forces at the
// section, and the extreme stresses at each edge. They reuse the same cells from row 1, so filling
// and writing must alternate.
void TensioniCalcestruzzo(Dettagli& d) {
    RelazioneKOLV& r = d.r;
    const ProgettoKOLV& p = d.p;
    const RisultatiVerifiche& ris = d.ris;
    const SezioneCorrente& s = d.s;
    const auto& o = d.O();
    const int dp = o.DecimaliPressioni, b = d.b;
    // A ring counts only with more than two vertices, as fewer enclose no area. With
    // FineContornoTrave = 5 and NVerticiSezione = 9 the beam has 5 - 1 = 4 vertices and the cast
    // part 9 - 5 = 4, so both are present.
    const bool pref = s.FineContornoTrave - 1 > 2, getto = s.NVerticiSezione - s.FineContornoTrave > 2;
    const Colonna senzaNumeri{"", 0, "qc", "qc"};
    const std::string sup = Sigma(T("0548cls,lembo sup trave prefabb.")),
                      inf = Sigma(T("0549cls,lembo inf trave prefabb."));

    // What the precast beam carries from the first phase.
    if (!d.fase1 && pref) {
        // The interval held in d belongs to the second phase here, and its indices do not fit the
        // first-phase lists. A separate search over the samples of the beam is needed; without
        // any, the table is left out.
        if (const auto j = Campioni(ris, true, b, d.x)) {
            const auto v = [&](int m) {
                return lettura::I(At(ris.TensioniFase1[std::size_t(m)], b), 5, j->i1, j->i2, j->x1, j->x2, d.x);
            };
            PoniCelle(r, {{sup, Fisso(v(5), dp)}, {inf, Fisso(v(7), dp)}});
            r.TabellaEstesa("", 0, 2, senzaNumeri,
                            {Testo(T("0550Tensioni dalla prima fase") + " t=" + Intero(p.TempiCostruzione[3] + 28),
                                   2400, r.Celle(0, 1, 2), "ql"),
                             Testo("", 1440, r.Celle(1, 1, 2), "qr")},
                            true);
            r.Riga("\\par");
        }
    }

    // The forces.
    const auto [iN, iM] = CoppiaPrecompressione(d.a);
    // First-phase forces are stored per beam and need b before the sample is read, while
    // second-phase forces are stored once for the structure.
    const double np = d.fase1 ? d.V(At(ris.SollecitazioniFase1[std::size_t(iN)], b))
                              : d.V(ris.SollecitazioniFase2[std::size_t(iN)]);
    const double mp = d.fase1 ? d.V(At(ris.SollecitazioniFase1[std::size_t(iM)], b))
                              : d.V(ris.SollecitazioniFase2[std::size_t(iM)]);
    double mMax = 0, mMin = 0;
    bool trovato = false;
    // The combination is derived from the kind of check and the time code. trovato is not
    // consulted, so where the call leaves the moments untouched they are printed as 0.
    ValoreInAscissa(p, ris, QMomento, d.a, CombinazioneTempo(d.k, d.t), d.x, trovato, mMax, mMin);
    const std::string istante = E(d.sel.NomeIstante);
    const std::string precompressione = "{\\sub " + T("0339precompressione") + "}";
    PoniCelle(r, {{"N" + precompressione, Fisso(np, o.DecimaliForze)},
              {"M" + precompressione, Fisso(mp, o.DecimaliSollecitazioni)},
              {"M{\\sub " + istante + ",max}", Fisso(mMax, o.DecimaliSollecitazioni)},
              {"M{\\sub " + istante + ",min}", Fisso(mMin, o.DecimaliSollecitazioni)}});
    r.TabellaEstesa("", 0, 4, senzaNumeri,
                    {Testo(T("0538Sollecitazioni"), 2400, r.Celle(0, 1, 4), "ql"), Testo("", 1440, r.Celle(1, 1, 4), "qr")},
                    true);
    r.Riga("\\par");

    // The fibres: maximum and minimum of each.
    std::vector<std::vector<std::string>> righe;
    // Rows are collected first because their number depends on the case: two for a beam alone,
    // four for a beam with cast concrete in the second phase.
    const auto fibra = [&](const std::string& etichetta, double vMax, double vMin) {
        righe.push_back({etichetta, Fisso(vMax, dp), Fisso(vMin, dp)});
    };
    const int caso = d.Caso();
    const auto f2 = [&](int m) { return d.V(ris.TensioniFase2[std::size_t(m)], caso); };
    if (pref) {
        // Compression is negative, so an N at or above the threshold means too little of it. If
        // the threshold were -10, N = -5 would print the note and N = -800 would not.
        if (np >= r.calcolo.NCompressioneMinima) r.Riga(T("0551Sezione trave prefabbricata non precompressa") + "\\par");
        if (d.fase1) {
            // In the first phase the field is the instant itself, whereas f2 uses the long-term
            // case of the time code. Swapping the two would read another stage without any error.
            const auto f1 = [&](int m) { return d.V(At(ris.TensioniFase1[std::size_t(m)], b), d.a); };
            fibra(sup, f1(5), f1(6));
            fibra(inf, f1(7), f1(8));
        } else {
            fibra(sup, f2(9), f2(10));
            fibra(inf, f2(11), f2(12));
        }
    }
    if (getto && !d.fase1) {
        // The cast concrete is named as such only when the project has precast beams to tell it
        // apart from.
        const std::string suffisso = p.NPref > 0 ? " " + T("0552getto in opera") : "";
        fibra(Sigma(T("0553cls,lembo sup") + suffisso), f2(13), f2(14));
        fibra(Sigma(T("0554cls,lembo inf") + suffisso), f2(15), f2(16));
    }
    const int n = static_cast<int>(righe.size());
    PoniCelle(r, righe);
    r.TabellaEstesa("", 0, n, senzaNumeri,
                    {Testo(!d.fase1 && pref ? T("0555Tensioni totali") : "", 2400, r.Celle(0, 1, n), "ql"),
                     Testo("max", 1440, r.Celle(1, 1, n), "qr"), Testo("min", 1440, r.Celle(2, 1, n), "qr")},
                    true);
    r.Riga("\\par");
}

/// The name of a bar group after its label, when it has one.
std::string ConNome(const std::string& etichetta, const std::string& nome) {
    return nome.empty() ? etichetta : etichetta + " - " + E(nome);
}

void TensioniAcciai(Dettagli& d) {
    RelazioneKOLV& r = d.r;
    const ProgettoKOLV& p = d.p;
    const RisultatiVerifiche& ris = d.ris;
    const SezioneCorrente& s = d.s;
    const auto& o = d.O();
    const int dp = o.DecimaliPressioni, b = d.b, a = d.a, caso = d.Caso();

    // The strand groups of the beam, with the losses of the instant's stage.
    const int gruppi = b >= 1 ? std::clamp(p.NGruppiTrefoli.at(std::size_t(b)), 0, MaxGruppiTrefoli) : 0;
    if (gruppi > 0) {
        // Loss factors are stored by stage, not by instant: instants 0 and 1 use stage 1, instants
        // 2 to 4 stage 2, instant 6 stage 4, and the others, such as 5, stage 3.
        const int stadio = a <= 1 ? 1 : a <= 4 ? 2 : a == 6 ? 4 : 3;
        for (int g = 1; g <= gruppi; ++g) {
            const double sigma0 = p.GruppoTrefoli[std::size_t(b)][std::size_t(g)].InitialStress;
            // The stored losses are fractions of the initial stress of the group. With 1400 and a
            // factor of 0.05 the column shows 70.
            r.Valore(0, g) = sigma0 * At(At(ris.RitiroCavi, b), g)[std::size_t(stadio)];
            r.Valore(1, g) = sigma0 * At(At(ris.RilassamentoCavi, b), g)[std::size_t(stadio)];
            if (d.fase1) {
                r.Valore(2, g) = d.V(At(At(ris.ValoriFase1Punti[5], b), g));
                r.Valore(3, g) = d.V(At(At(ris.TensioniAcciaiFase1[3], b), g), a);
            } else {
                r.Valore(2, g) = d.V(At(At(ris.FlessioneSLUFase2Cavi[1], b), g));
                r.Valore(3, g) = d.V(At(At(ris.TensioniAcciaiFase2Cavi[6], b), g), caso);
            }
        }
        const std::string delta = suite::SimboliRTF("Ds", "");
        r.Tabella(T("0557Cadute e tensioni nei cavi di precompressione"), 4, gruppi, Colonna{T("0558gruppo"), 960},
                  {Reale("18." + delta + "{\\sub pretesi,ritiro cls}", -1440, r.Valori(0, 1, gruppi), dp),
                   Reale("23." + delta + "{\\sub pretesi,rilass. acciaio}", -1560, r.Valori(1, 1, gruppi), dp),
                   Reale("3.Z{\\sub cr}", -1320, r.Valori(2, 1, gruppi), o.DecimaliLunghezze),
                   Reale("3." + Sigma("cr"), -1320, r.Valori(3, 1, gruppi), dp)});
        r.Riga("\\par");
    }

    const int n = s.NBarreSezione;
    if (n <= 0) return;
    Titolo(r, 4, T("0559Tensioni nelle armature lente") + " :");
    // The largest and the smallest stress of bar entry i.
    const auto tensioni = [&](int c) -> std::pair<double, double> {
        if (d.fase1)
            return {d.V(At(At(ris.TensioniAcciaiFase1[1], b), c), a), d.V(At(At(ris.TensioniAcciaiFase1[2], b), c), a)};
        // The sign of the code chooses between beam and slab bars, so -2 reads group 2 of lists 3
        // and 4. The first-phase branch above uses the code directly as a beam group, since the
        // slab has no bars there.
        if (c > 0) return {d.V(At(ris.TensioniAcciaiFase2[1], c), caso), d.V(At(ris.TensioniAcciaiFase2[2], c), caso)};
        return {d.V(At(ris.TensioniAcciaiFase2[3], -c), caso), d.V(At(ris.TensioniAcciaiFase2[4], -c), caso)};
    };
    // The short form replaces the table with one line per extreme, or a single line for both, and
    // returns before the table of all bars.
    if (r.programma.stato.MenuAcciaiSintetico) {
        // The starting values lie far outside real stresses, so the first bar replaces both. The
        // comparisons are strict: among equal stresses the bar that comes first in the section is
        // the one named.
        double vMax = -1e30, vMin = 1e30;
        std::optional<int> cMax, cMin;
        for (int i = 1; i <= n; ++i) {
            const int c = At(s.RifBarraSezione, i);
            const auto [tMax, tMin] = tensioni(c);
            if (tMax > vMax) vMax = tMax, cMax = c;
            if (tMin < vMin) vMin = tMin, cMin = c;
        }
        const auto etichetta = [&](std::optional<int> c) -> std::string {
            if (!c || *c == 0) return {};
            if (*c > 0) {
                // Codes above the number of groups stand for the support bars, which have no entry
                // in BarraLongPref. They get their label without a description, and the test keeps
                // at() from throwing.
                const bool gruppo = *c <= p.NBarreLongPref.at(std::size_t(b));
                return ConNome(EtichettaBarraPref(b, *c),
                               gruppo ? p.BarraLongPref.at(std::size_t(b)).at(std::size_t(*c)).Description : "");
            }
            return ConNome(EtichettaBarraSoletta(-*c), p.BarraLongGetto.at(std::size_t(-*c)).Description);
        };
        const std::string pos = "  " + T("0326pos.") + " ";
        // When both extremes are the same number, as with a single bar in tension only, one line
        // without max or min is enough.
        if (vMax == vMin) {
            r.Riga(Sigma("s") + " = " + Fisso(vMax, dp) + pos + etichetta(cMax) + " " + etichetta(cMin) + "\\par");
        } else {
            r.Riga(Sigma("s,max") + " = " + Fisso(vMax, dp) + pos + etichetta(cMax) + "\\par");
            r.Riga(Sigma("s,min") + " = " + Fisso(vMin, dp) + pos + etichetta(cMin) + "\\par");
        }
        return;
    }
    for (int i = 1; i <= n; ++i) {
        const int c = At(s.RifBarraSezione, i);
        // In the first phase codes are read as beam bars whatever their sign, in step with the
        // branch that tensioni takes.
        r.Cella(0, i) = c > 0 || d.fase1 ? EtichettaBarraPref(b, c) : EtichettaBarraSoletta(-c);
        const auto [tMax, tMin] = tensioni(c);
        r.Valore(0, i) = tMax;
        r.Valore(1, i) = tMin;
    }
    r.Tabella("", 4, n, Colonna{"n.", 500},
              {Testo("pos.", 2400, r.Celle(0, 1, n)), Reale("4." + Sigma("max"), -1320, r.Valori(0, 1, n), dp),
               Reale("4." + Sigma("min"), -1320, r.Valori(1, 1, n), dp)});
    r.Riga("\\par");
}

// The heading comes first, so it appears even when the phase has no samples. The early return also
// protects the two functions below, which read through the interval without testing it.
void BloccoTensioni(Dettagli& d) {
    Titolo(d.r, 3,
           T("0547Verifica limite tensionale") + " " + (d.k == 4 ? T("0545del calcestruzzo") : T("0546degli acciai")));
    // Without samples of the phase there is nothing to read.
    if (!d.in) return;
    if (d.k == 4)
        TensioniCalcestruzzo(d);
    else
        TensioniAcciai(d);
}

// ---- Deflections -------------------------------------------------------------

void BloccoFrecce(Dettagli& d) {
    RelazioneKOLV& r = d.r;
    const RisultatiVerifiche& ris = d.ris;
    const int dsp = d.O().DecimaliSpostamenti, b = d.b;
    r.Riga("\\par");
    if (!d.in) return;
    const auto riga = [&](const std::string& testo, double v) { r.Riga(testo + " = " + Fisso(v, dsp) + "\\par"); };
    // The choice goes by the time code, not by the instant. Codes without a case, such as 604,
    // write no deflection line.
    switch (d.t) {
        case 0:
            r.Riga(T("0560modulo elastico cls") + " = " + Fisso(d.p.CalcestruzzoPref.E, d.O().DecimaliPressioni) +
                   "\\par");
            riga("F " + T("0561sola precompressione"), d.V(At(ris.SollecitazioniFase1[3], b)));
            riga("F " + T("0562freccia totale"), d.V(At(ris.TensioniFase1[9], b), 0));
            break;
        case 1: case 3: case 4:
            riga("F " + T("0562freccia totale"), d.V(At(ris.TensioniFase1[9], b), d.a));
            // Only code 4 adds the share due to the second-phase cast, read from a plain list with
            // one value per sample.
            if (d.t == 4) riga("F " + T("0563getto di 2a fase"), d.V(At(ris.SpostamentiFase1_1, b)));
            break;
        case 5: case 603: case 605: {
            // The long-term case of the code, as the stress diagrams read it.
            const int caso = d.Caso();
            // The 7 is the kind of check that leads to this block, as in the switch of
            // ContenutoDettagliVerifica, so the name matches the combination selected.
            const std::string nome = E(r.programma.stato.NomiTipiComb.at(std::size_t(CombinazioneTempo(7, d.t))));
            riga("F{\\sub max} (" + nome + ")", d.V(ris.SpostamentiFase2[1], caso));
            riga("F{\\sub min} (" + nome + ")", d.V(ris.SpostamentiFase2[2], caso));
            break;
        }
        case 641:
            riga("F", d.V(ris.TensioniAcciaiFase2_5));
            break;
        default:
            break;
    }
}

// ---- Section make-up -------------------------------------------------------

/// The tension flags and the steel coefficient of the section, by the rules
/// of the summary report for the phase of the instant.
struct TrazioneSezione {
    // These defaults, no flag set and a coefficient of 15, are what Trazione returns when there
    // are no samples, so the section can still be described.
    bool Pref = false, Getto = false;
    double n = 15;
};
TrazioneSezione Trazione(const Dettagli& d) {
    if (!d.in) return {};
    const double np = CoefficienteOmogeneizzazione(d.p, d.p.AcciaioPrec[1].N, d.p.AcciaioPrec[1].E);
    const lettura::Intervallo& in = *d.in;
    TrazioneSezione t;
    if (!d.fase1) {
        const TrazioneFase2 f = TensioniReagentiFase2(d.r, in, d.x);
        t.Pref = f.Pref;
        t.Getto = f.Getto;
        // One flagged part is enough to bring in the coefficient of the prestressing steel; 15
        // remains only when neither the beam nor the cast concrete is flagged.
        t.n = f.Pref || f.Getto ? np : 15;
        return t;
    }
    const auto& tipi = At(d.ris.TipoPuntiFase1, d.b);
    // A sample type is a code and cannot be interpolated, so the type of one of the two enclosing
    // samples is taken. Type 2 changes the coefficient in any case, but the beam is flagged only
    // if print option 20 is on, so the coefficient can change without the flag.
    if (ScegliLato(At(tipi, in.i1), At(tipi, in.i2), in.x1, in.x2, d.x) == 2) {
        t.Pref = d.p.ScelteStampa.Voci[20];
        t.n = np;
    }
    return t;
}

// Describes the section whatever the check: concrete, strands, tendons, bars and finally the
// transformed section. It works without samples, since the geometry comes from the composed
// section and Trazione then falls back on its defaults.
void Composizione(Dettagli& d) {
    RelazioneKOLV& r = d.r;
    const ProgettoKOLV& p = d.p;
    const SezioneCorrente& s = d.s;
    const int dl = d.O().DecimaliLunghezze, b = d.b;
    const double m = RapportoGetto(p, s);
    const TrazioneSezione trazione = Trazione(d);
    CapitoloSezioneCls(r, s.NVerticiSezione, s.FineContornoTrave, s.YSezione, s.ZSezione, m, trazione.Pref,
                       trazione.Getto);

    if (const int n = s.NTrefoliSezione; n > 0) {
        for (int j = 1; j <= n; ++j) {
            // The strands are listed in reverse order: with n = 3, entry 1 goes to row 3 and entry
            // 3 to row 1. Height and area use the same row, so they stay paired.
            r.Valore(0, n - j + 1) = At(s.ZTrefolo, j);
            r.Valore(1, n - j + 1) = At(s.AreaTrefolo, j);
        }
        r.Tabella(T("0564Armature di precompressione aderenti"), 4, n, Colonna{"n.", 360},
                  {Reale("Z", 1440, r.Valori(0, 1, n), dl), Reale(T("0565area"), 1440, r.Valori(1, 1, n), dl + 1)});
        r.Riga("\\par");
    }

    if (const int n = s.NCaviSezione; n > 0) {
        for (int k = 1; k <= n; ++k) {
            const int c = At(s.CodiceCavo, k);
            // Positive codes are B tendons of the whole structure, the others A tendons of beam b
            // under the opposite number. The cast to CavoPosteso gives both branches one type, so
            // a single reference serves for either.
            const CavoPosteso& cavo = c > 0 ? static_cast<const CavoPosteso&>(p.CavoB.at(std::size_t(c)))
                                            : p.CavoA.at(std::size_t(b)).at(std::size_t(-c));
            r.Valore(0, k) = At(s.ZCavo, k);
            r.Valore(1, k) = cavo.Strands;
            // The area of the record is that of one strand: 7 strands of 139 give 973.
            r.Valore(2, k) = cavo.Strands * cavo.Area;
        }
        r.Tabella(T("0566Armature di precompressione postese"), 4, n, Colonna{T("0141cavo"), 600},
                  {Reale("Z", 1440, r.Valori(0, 1, n), dl), Reale(T("0567n.trefoli"), 1440, r.Valori(1, 1, n), 0),
                   Reale(T("0568Area tot."), 1440, r.Valori(2, 1, n), dl + 1)});
        r.Riga("\\par");
    }

    if (const int n = s.NBarreSezione; n > 0) {
        for (int k = 1; k <= n; ++k) {
            const int c = At(s.RifBarraSezione, k);
            std::string descrizione, etichetta;
            // The order of the tests follows the meaning of the code: 0 or less is a slab group,
            // above the beam's number of groups the support bars, otherwise a group of the beam.
            // With 4 groups, code 5 reads the single support record of beam b; looking it up in
            // BarraLongPref would go past its groups.
            if (c <= 0) {
                const BarraLongitudinale& g = p.BarraLongGetto.at(std::size_t(-c));
                descrizione = Intero(g.Count) + "Ø" + Generale(g.Diameter) + "  " + E(g.Description);
                etichetta = EtichettaBarraSoletta(-c);
            } else if (c > p.NBarreLongPref.at(std::size_t(b))) {
                const BarreAppoggio& g = p.BarreAppoggioPref.at(std::size_t(b));
                descrizione = Intero(g.Count) + "Ø" + Generale(g.Diameter) + " " + T("0917armatura longit. appoggio");
                etichetta = EtichettaBarraPref(b, c);
            } else {
                const BarraLongitudinale& g = p.BarraLongPref.at(std::size_t(b)).at(std::size_t(c));
                descrizione = Intero(g.Count) + "Ø" + Generale(g.Diameter) + "  " + E(g.Description);
                etichetta = EtichettaBarraPref(b, c);
            }
            r.Cella(0, k) = etichetta;
            r.Cella(1, k) = descrizione;
            r.Valore(0, k) = At(s.ZBarraSezione, k);
            r.Valore(1, k) = At(s.AreaBarraSezione, k);
        }
        r.Tabella(T("0569Armature lente longitudinali"), 4, n, Colonna{"n.", 360},
                  {Testo("pos.", 1200, r.Celle(0, 1, n)), Reale("Z", 1440, r.Valori(0, 1, n), dl),
                   Reale(T("0565area"), 1440, r.Valori(1, 1, n), dl + 1), Testo("", 3600, r.Celle(1, 1, n))});
        r.Riga("\\par");
    }

    // The transformed section with the coefficient of the phase.
    const AcciaiSezione acciai = Acciai(s);
    // The steel areas are weighted with the same coefficient that is printed as n below, and the
    // cast concrete with the ratio m. The printed properties are therefore consistent with the
    // tension state shown for the concrete section.
    const CaratteristicheIdeali ideale = CaratteristicheSezioneIdeale(
        s.NVerticiSezione, s.FineContornoTrave, s.YSezione, s.ZSezione, acciai.barre, acciai.trefoli, acciai.cavi,
        trazione.n, m);
    r.Riga("n = " + Fisso(trazione.n, 3) + "\\par");
    r.Riga("A{\\sub id} = " + Fisso(ideale.Ai, dl + 1) + "\\par");
    // Decimals grow with the power of the length: one more than lengths for the area, two more for
    // the moment of inertia.
    r.Riga("J{\\sub f,id} = " + Fisso(ideale.Ji, dl + 2) + "\\par");
    r.Riga("Y{\\sub g,id} = " + Fisso(ideale.yGi, dl) + "\\par");
}

}  // namespace

// Returns plain text, without passing it through E. ContenutoDettagliVerifica does that when it
// places the title in the document, so it must not be done here as well.
std::string TitoloDettagliVerifica(const ProgrammaKOLV& programma, const SelezioneDettagliKOLV& selezione) {
    return T("0539Sezione") + " X=" + Fisso(selezione.X, programma.impostazioni.OpzioniMiscellanea.DecimaliLunghezze) +
           " - " + selezione.NomeIstante;
}

void ContenutoDettagliVerifica(RelazioneKOLV& r, const SelezioneDettagliKOLV& selezione) {
    Titolo(r, 2, E(TitoloDettagliVerifica(r.programma, selezione)));
    Dettagli d(r, selezione);
    // Shared frame of the shear and torsion chapters: the heading is written in any case, the body
    // only when the phase has samples around x. Passing the interval as an argument spares the
    // bodies from testing it again.
    const auto capitolo = [&](const std::string& titolo, const auto& scrivi) {
        r.Riga("\\par");
        Titolo(r, 3, titolo);
        if (d.in) scrivi(*d.in);
    };
    switch (d.k) {
        case 0:
            BloccoFlessione(d);
            break;
        case 1:
            capitolo(T("0543Verifica rottura per taglio"),
                     [&](const lettura::Intervallo& in) { CapitoloTaglioSLU(r, d.a, d.b, in.i1, in.i2, d.x); });
            break;
        case 2:
            capitolo(T("0544Verifica rottura per torsione"),
                     [&](const lettura::Intervallo& in) { CapitoloTorsioneSLU(r, d.a, in.i1, in.i2, d.x); });
            break;
        case 4: case 5:
            BloccoTensioni(d);
            break;
        case 7:
            BloccoFrecce(d);
            break;
        default:
            break;
    }
    // This runs after every kind of check, including those without a case above, so the report
    // always ends with the make-up of the section.
    Composizione(d);
}

// Sets up the page frame and hands the writing to ScriviRelazioneKOLV, whose result is returned
// unchanged. The chapter selection is left as constructed, because the content comes from the
// callback. The callback holds selezione by reference, so it must not be kept beyond this call.
bool DettagliVerifica(const std::string& nomeFile, const ProgrammaKOLV& programma, const CalcoloKOLV& calcolo,
                      const SelezioneDettagliKOLV& selezione) {
    suite::ReportChapters capitoli;
    CorniceRelazioneKOLV cornice;
    cornice.Intestazione = NomeFileDettagliKOLV;
    cornice.PrimaPagina = 1;
    // Line spacing of 288 against 240 for a single line gives 1.2 lines, and \fs18 counts half
    // points, so the text is 9 point. The string opens a group that it does not close itself.
    cornice.Corpo = "{\\sl288\\slmult1\\f4\\fs18";
    cornice.PrefissoErrore = "KOLV - ";
    return ScriviRelazioneKOLV(
        nomeFile, programma, calcolo, capitoli, [&](RelazioneKOLV& r) { ContenutoDettagliVerifica(r, selezione); },
        cornice);
}

}  // namespace kolv
