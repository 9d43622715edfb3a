#include "kolv/results/EsportaDORVAN.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "foundation/TxtFls.h"
#include "foundation/Unita.h"
#include "kolv/engine/MaterialiCalcolo.h"
#include "kolv/engine/ValoreInAscissa.h"
#include "kolv/results/DiagrammiKOLV.h"

namespace kolv {

namespace {

using suite::ScritturaTesto;

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

/// Base units per current unit of length, force and stress: the reciprocals
/// of the current factors, recomputed from the unit names without touching
/// the shared factors that other parts of the program read.
struct FattoriBase {
    double L = 1, F = 1, S = 1;
    FattoriBase() {
        const double fl = suite::FattoreUnitaCorrente(suite::Lunghezza);
        const double ff = suite::FattoreUnitaCorrente(suite::Forza);
        L = fl != 0 ? 1 / fl : 1;
        F = ff != 0 ? 1 / ff : 1;
        S = F / (L * L);
    }
};

std::string R(double x) { return suite::RealeFile(x); }
std::string Vero(bool v) { return v ? "True" : "False"; }

/// A line of reals separated by one blank.
std::string Riga(std::initializer_list<double> valori) {
    std::string r;
    for (const double v : valori) {
        if (!r.empty()) r += ' ';
        r += R(v);
    }
    return r;
}

/// Interval of abscissa x among ascending samples X[1..n]: the first sample
/// not below x, raised to 2 and limited to n; the weight of sample i.
struct Intervallo {
    int i = 0;
    double t = 0;
};
Intervallo Cerca(const std::vector<double>& X, int n, double x) {
    Intervallo r;
    if (n < 2 || static_cast<int>(X.size()) <= n) return r;
    int i = 1;
    while (i < n && X[Z(i)] < x) ++i;
    if (i == 1) i = 2;
    r.i = i;
    const double d = X[Z(i)] - X[Z(i - 1)];
    r.t = d != 0 ? (x - X[Z(i - 1)]) / d : 0;
    return r;
}
double Interpola(double a, double b, double t) { return a + (b - a) * t; }

/// The end of a dimension line as the section-check program numbers it.
std::pair<int, int> CodiceEstremo(const EstremoQuota& e) {
    switch (e.Kind) {
    case 1:
        return {std::abs(e.Index), 1};
    case 2:
        return {std::abs(e.Index), 4};
    case 4:
    case 6:
        return {e.SubElement, 2};
    case 5:
        return {std::abs(e.Index), 6};
    case 7:
        return {e.Element, 4};
    default:
        return {0, 0};
    }
}

class Scrittore {
public:
    explicit Scrittore(ScritturaTesto& f) : f_(f) {}
    void Riga(const std::string& t) { f_.ScriviRiga(t); }
    void Intero(long long n) { f_.ScriviRiga(suite::InteroFile(n)); }
    void Reale(double x) { f_.ScriviRiga(R(x)); }

private:
    ScritturaTesto& f_;
};

/// What the file hands over of an instant's service state.
enum class StatoServizio {
    Azioni,         ///< a locked-in state and the actions that act on it
    NellaLegge,     ///< the instant's whole state in the stress law, no actions
    NonConsegnato,  ///< no service group: kolv keeps no single law of the instant
};

/// A first-phase instant's law is its whole state, loads included, as the
/// calculation solved it: at strand cutting, after tendons A and after the
/// cast. Lifting and transport have two states each (one for either dynamic
/// case) and no law is kept for them; their moments on a section without its
/// prestress would show stresses the beam never has.
StatoServizio Servizio(int tipoDiagramma, int c) {
    if (!RigaConVerifica(tipoDiagramma, c)) return StatoServizio::Azioni;
    const int istante = IstanteTempo(tipoDiagramma, c);
    return istante == 2 || istante == 3 ? StatoServizio::NonConsegnato : StatoServizio::NellaLegge;
}

/// Rows of the actions of one group of combination kinds; returns the count.
/// With `nulle` the rows name the combinations and carry no actions.
int AzioniInAscissa(ScritturaTesto& f, const DatiEsportazione& d, const FattoriBase& u, int k1, int k2, int k3,
                    double x, int classe, int sotto, bool nulle = false) {
    const ProgettoKOLV& p = d.programma.progetto;
    const auto presa = [&](int i) {
        const int t = p.TipoCombinazione[Z(i)];
        // A combination of no kind (0) is never an action set.
        return t != 0 && (t == k1 || t == k2 || t == k3) && p.SottocasoCombinazione[Z(i)] == sotto;
    };
    const int nc = std::min(p.NCombinazioni, MaxCombinazioni);
    int n = 0;
    for (int i = 1; i <= nc; ++i)
        if (presa(i)) n += p.CombAttivaTinf[Z(i)] ? 2 : 1;
    f.ScriviRiga(suite::InteroFile(n));
    const bool assiale = p.SituazioniAttive[8];
    for (int i = 1; i <= nc; ++i) {
        if (!presa(i)) continue;
        const int tipo = p.TipoCombinazione[Z(i)];
        bool trovato = false;
        double mMax = 0, mMin = 0, nMax = 0, nMin = 0, vMax = 0, vMin = 0;
        const bool taglio = tipo == 1 || tipo == 2 || tipo == 6 || tipo == 8;
        if (!nulle) {
            ValoreInAscissa(p, d.risultati, QMomento, classe, tipo, x, trovato, mMax, mMin);
            if (assiale) ValoreInAscissa(p, d.risultati, QSforzoNormale, classe, tipo, x, trovato, nMax, nMin);
            if (taglio) ValoreInAscissa(p, d.risultati, QTaglio, classe, tipo, x, trovato, vMax, vMin);
        }
        const auto valori = [&](double n0, double m0, double v0) {
            // Moments change sign for the section-check program; 0 stays +0.
            std::string r = R(n0 * u.F) + "  0  0  " + R(0.0 - m0 * u.F * u.L) + "  0  ";
            if (taglio) r += R(v0 * u.F);
            f.ScriviRiga(r);
        };
        const bool inviluppo = p.CombAttivaTinf[Z(i)];
        f.ScriviRiga(p.DescrCombinazione[Z(i)] + (inviluppo ? " max" : ""));
        valori(nMax, mMax, vMax);
        if (inviluppo) {
            f.ScriviRiga(p.DescrCombinazione[Z(i)] + " min");
            valori(nMin, mMin, vMin);
        }
    }
    return n;
}

}  // namespace

std::array<double, 15> LeggeCalcestruzzo(double f) {
    const double g = 0.83 * 0.85 * f;
    return {0, 3, 1, 3, 1, -0.0035, -g, -0.002, 0, 1000 * g, 250000 * g, 0, 0, 1, g};
}

std::array<double, 18> LeggeAcciaio(double f) {
    const double e = 20600000;
    return {0, 4, 1, 2, 2, 1, -0.01, -f, -f / e, 0, e, 0, 0, e, f / e, f, 0.01, f};
}

void TrefoliDaLivelli(SezioneCorrente& s) {
    const int n = std::max(s.NLivelliTrefoliSezione, 0);
    s.NTrefoliSezione = n;
    s.YTrefolo.assign(Z(n) + 1, 0.0);
    s.ZTrefolo.assign(Z(n) + 1, 0.0);
    s.AreaTrefolo.assign(Z(n) + 1, 0.0);
    s.TrefoloInguainato.assign(Z(n) + 1, 0);
    s.GruppoTrefolo.assign(Z(n) + 1, 0);
    s.SagomaTrefolo.assign(Z(n) + 1, TipoTrefolo{});
    for (int i = 1; i <= n; ++i) {
        s.ZTrefolo[Z(i)] = s.ZLivelloTrefoli.at(Z(i));
        s.AreaTrefolo[Z(i)] = s.AreaLivelloTrefoli.at(Z(i));
        s.GruppoTrefolo[Z(i)] = s.GruppoLivelloTrefoli.at(Z(i));
    }
}

bool EsportaSezioneDORVAN(const DatiEsportazione& d, const std::string& nome, const std::string& titolo, int c,
                          double x) {
    suite::StatoCondiviso& condivisi = suite::Condivisi();
    condivisi.EsitoOK = false;
    const ProgettoKOLV& p = d.programma.progetto;
    const SezioneCorrente& s = d.sezione;
    const FattoriBase u;
    const auto& nomiUnita = suite::Impostazioni().NomiUnita;
    const int b = std::clamp(s.TraveCorrente, 0, MaxPref);
    // The cast concrete's modulus over the beam concrete's, as the check reads it.
    const double rapporto = p.CalcestruzzoPref.E != 0 ? p.CalcestruzzoGetto.E / p.CalcestruzzoPref.E : 0;

    // Stress state of the two concretes at x.
    double a1 = 0, b1 = 0, a2 = 0, b2 = 0;
    bool trazione1 = false, trazione2 = false;
    if (c >= 0) {
        const RisultatiVerifiche& r = d.risultati;
        if (b >= 1 && Z(b) < r.NPuntiFase1.size() && Z(b) < r.XPuntiFase1.size()) {
            const Intervallo iv = Cerca(r.XPuntiFase1[Z(b)], r.NPuntiFase1[Z(b)], x);
            if (iv.i > 0 && Z(b) < r.TipoPuntiFase1.size() && Z(iv.i) < r.TipoPuntiFase1[Z(b)].size()) {
                const double codice =
                    Interpola(r.TipoPuntiFase1[Z(b)][Z(iv.i - 1)], r.TipoPuntiFase1[Z(b)][Z(iv.i)], iv.t);
                trazione1 = suite::Arrotonda(codice) == 2 && p.ScelteStampa.Voci[20];
            }
            if (RigaConVerifica(d.tipoDiagramma, c) && iv.i > 0 && c <= 5) {
                const auto& A = r.TensioniFase1[1];
                const auto& B = r.TensioniFase1[2];
                if (Z(b) < A.size() && Z(iv.i) < A[Z(b)].size() && Z(b) < B.size() && Z(iv.i) < B[Z(b)].size()) {
                    a1 = Interpola(A[Z(b)][Z(iv.i - 1)][Z(c)], A[Z(b)][Z(iv.i)][Z(c)], iv.t);
                    b1 = Interpola(B[Z(b)][Z(iv.i - 1)][Z(c)], B[Z(b)][Z(iv.i)][Z(c)], iv.t);
                }
            }
        }
        if (!RigaConVerifica(d.tipoDiagramma, c)) {
            // The planes locked in after the post-tensioning and the change of
            // restraints (the first stage of the second phase), on which the
            // check adds the combinations' actions: the beam's curvature and
            // constant, then the cast part's. The cast part's plane is kept in
            // the beam concrete's stress; the check takes each cast's own.
            const Intervallo iv = Cerca(r.XPuntiFase2, r.NPuntiFase2, x);
            const auto entrata = [&](int a) {
                const auto& T = r.TensioniFase2[Z(a)];
                if (iv.i <= 0 || Z(iv.i) >= T.size()) return 0.0;
                return Interpola(T[Z(iv.i - 1)][0], T[Z(iv.i)][0], iv.t);
            };
            a1 = entrata(1), b1 = entrata(3), a2 = rapporto * entrata(5), b2 = rapporto * entrata(7);
            trazione2 = p.ScelteStampa.Voci[19];
        }
        // A state whose stress search did not converge is not known: the
        // section goes without it rather than with a mark dorvan cannot read.
        if (!Convergente(a1) || !Convergente(b1) || !Convergente(a2) || !Convergente(b2)) a1 = b1 = a2 = b2 = 0;
    }

    try {
        ScritturaTesto f(nome);
        Scrittore w(f);
        w.Riga("vuxdqy0814");
        w.Riga(titolo);
        w.Riga(suite::TestoNumerato("0539Sezione") + " X=" +
               suite::FormatoFisso(x, 7, d.programma.impostazioni.OpzioniMiscellanea.DecimaliLunghezze) + " " +
               nomiUnita[0]);
        const int q1 = std::max(s.FineContornoTrave - 1, 0);
        w.Intero(q1);
        for (int i = 1; i <= q1; ++i) w.Riga(Riga({s.YSezione[Z(i)] * u.L, s.ZSezione[Z(i)] * u.L}));
        const SezioneArchivioRif& arch = p.SezioneArchivio[Z(std::max(b, 1))];
        w.Intero(arch.Tipo);
        w.Riga(arch.Nome);
        std::string parametri;
        for (int i = 1; i <= 12; ++i) parametri += R(arch.Parametri[Z(i)]) + " ";
        w.Riga(parametri);
        const int q2 = std::max(s.NVerticiSezione - s.FineContornoTrave, 0);
        w.Intero(q2);
        for (int i = s.FineContornoTrave + 1; i <= s.NVerticiSezione; ++i)
            w.Riga(Riga({s.YSezione[Z(i)] * u.L, s.ZSezione[Z(i)] * u.L}));
        const double L2 = u.L * u.L;
        w.Intero(s.NBarreSezione);
        for (int i = 1; i <= s.NBarreSezione; ++i)
            w.Riga(Riga({s.YBarraSezione[Z(i)] * u.L, s.ZBarraSezione[Z(i)] * u.L, s.AreaBarraSezione[Z(i)] * L2}) +
                   " 0.0  0");
        w.Intero(s.NTrefoliSezione + s.NCaviSezione);
        for (int i = 1; i <= s.NTrefoliSezione; ++i)
            w.Riga(Riga({s.YTrefolo[Z(i)] * u.L, s.ZTrefolo[Z(i)] * u.L, s.AreaTrefolo[Z(i)] * L2}) + " 0.0  0");
        for (int i = 1; i <= s.NCaviSezione; ++i)
            w.Riga(Riga({s.YCavo[Z(i)] * u.L, s.ZCavo[Z(i)] * u.L, s.AreaCavo(i) * L2}) + " 0.0  0");

        // Dimension lines of the cross-section view that apply here.
        const ListaQuoteUtente& quote = p.QuoteUtente[2];
        const int nq = std::min(quote.N, MaxQuoteUtente);
        std::vector<int> visibili;
        for (int i = 1; i <= nq; ++i)
            if (Z(i) < s.QuotaVisibile.size() && s.QuotaVisibile[Z(i)]) visibili.push_back(i);
        w.Intero(static_cast<long long>(visibili.size()));
        for (const int i : visibili) {
            const QuotaUtente& q = quote.Quote[Z(i)];
            const auto [i1, c1] = CodiceEstremo(q.Ends[0]);
            const auto [i2, c2] = CodiceEstremo(q.Ends[1]);
            w.Riga(suite::InteroFile(i1) + " " + suite::InteroFile(c1) + " " + suite::InteroFile(i2) + " " +
                   suite::InteroFile(c2) + " " + suite::InteroFile(q.Mode) + " " + R(q.Offset * u.L));
        }

        // Materials.
        const auto calcestruzzo = [&](const std::string& nomeCls, double rck, double gamma, const double* rapporto,
                                      bool trazione, double z1, double z2, double a, double bb) {
            const double Rb = rck * u.S;
            w.Riga(nomeCls);
            const double ecm = EcmEC2(rck), fctm = FctmEC2(rck) * u.S;
            if (rapporto) w.Riga(Riga({Rb, 0.498 * Rb, 0.3735 * Rb, ecm, fctm, *rapporto, gamma}));
            else w.Riga(Riga({Rb, 0.498 * Rb, 0.3735 * Rb, ecm, fctm, gamma}));
            w.Riga(trazione ? "TRUE" : "FALSE");
            w.Riga(Riga({z1 * u.L, (a * z1 + bb) * u.S, z2 * u.L, (a * z2 + bb) * u.S}));
            w.Riga("14");
            const std::array<double, 15> legge = LeggeCalcestruzzo(Rb);
            for (int i = 1; i <= 14; ++i) w.Reale(legge[Z(i)]);
            w.Riga("-0.0035  1.0");
        };
        const CalcestruzzoPrefabbricato& cp = p.CalcestruzzoPref;
        const CalcestruzzoInOpera& cg = p.CalcestruzzoGetto;
        calcestruzzo(cp.ClassName, cp.Rck, cp.SafetyFactor, nullptr, trazione1, s.ZMinSezione1, s.ZMaxSezione1, a1, b1);
        calcestruzzo(cg.ClassName, cg.Rck, cg.SafetyFactor, &rapporto, trazione2, s.ZMinSezione2, s.ZMaxSezione2, a2,
                     b2);
        const AcciaioLentoProgetto& al = p.AcciaioLento;
        const double fy = al.Fyk * u.S;
        const double nl = al.N >= 0 ? al.N : (cp.E != 0 ? al.E / cp.E : 0);
        w.Riga(al.Name);
        w.Riga(Riga({fy, 0.8 * fy, nl, al.E * u.S, al.SafetyFactor}));
        w.Riga("17");
        const std::array<double, 18> leggeL = LeggeAcciaio(fy);
        for (int i = 1; i <= 17; ++i) w.Reale(leggeL[Z(i)]);
        w.Riga("-0.01  0.01");
        const AcciaioPrecProgetto& ap = p.AcciaioPrec[1];
        const double fp = ap.Fp1k * u.S;
        const double np = ap.N >= 0 ? ap.N : (cp.E != 0 ? ap.E / cp.E : 0);
        w.Riga(ap.Name);
        w.Riga(R(fp) + " " + R(0.8 * fp) + " " + R(np) + " 0.0 " + R(ap.E * u.S) + " " + R(ap.SafetyFactor));
        w.Riga("17");
        const std::array<double, 18> leggeP = LeggeAcciaio(fp);
        for (int i = 1; i <= 17; ++i) w.Reale(leggeP[Z(i)]);
        w.Riga("-0.01  0.01");

        // General data and check switches.
        w.Intero(p.Normativa);
        for (const char* t : {"0.85", "0.6  0.8", "0.03  0.02"}) w.Riga(t);
        for (int i = 0; i < 5; ++i) w.Riga("True");
        w.Riga(Vero(s.FineContornoTrave + 1 < s.NVerticiSezione));
        w.Riga(Vero(s.NTrefoliSezione + s.NCaviSezione > 0));
        for (const char* t : {"2", "2", "0", "0", "0"}) w.Riga(t);
        w.Reale(std::numbers::pi / 2);
        for (const char* t : {"0", "0", "0"}) w.Riga(t);
        w.Reale(std::numbers::pi / 4);
        w.Reale(std::numbers::pi / 4);
        for (const char* t : {"0", "True", "False"}) w.Riga(t);

        // Actions.
        int servizio = 0, ultimi = 0;
        if (c < 0) {
            for (int i = 0; i < 4; ++i) w.Riga("0");
        } else {
            const int classe = IstanteTempo(d.tipoDiagramma, c);
            const StatoServizio stato = Servizio(d.tipoDiagramma, c);
            for (const int tipo : {3, 4, 5}) {
                if (stato == StatoServizio::NonConsegnato)
                    w.Riga("0");
                else
                    servizio += AzioniInAscissa(f, d, u, tipo, 0, 0, x, classe, 3, stato == StatoServizio::NellaLegge);
            }
            ultimi = AzioniInAscissa(f, d, u, 1, 2, 6, x, classe, 3);
        }

        // View options, shear and crack parameters, parameter types.
        for (const char* t : {"True", "True", "False", "True", "True", "True", "True", "False", "true", "True", "FALSE",
                              "1", "True", "False", "False", "0", "0", "1", "False", "0"})
            w.Riga(t);
        for (const char* t : {"0  0", "0  0", "0  0", "0  0", "0", "0", "0", "0", "0  0", "0", "0  0  0", "0  0",
                              "0  0  0", "0", "False", "0", "0"})
            w.Riga(t);

        // Labels.
        w.Riga("Etichette ------------------------------------------");
        const int etichette = s.NBarreSezione + s.NTrefoliSezione + s.NCaviSezione;
        for (int i = 0; i < etichette; ++i)
            for (const char* t : {"True", "True", "True", "False", "True", "0  0"}) w.Riga(t);
        w.Riga("0");
        const int gruppi = 9 * servizio + 6 * ultimi;
        for (int i = 0; i < gruppi; ++i)
            for (const char* t : {"True", "True", "True", "True", "True", "0  0"}) w.Riga(t);

        // Graph options and units.
        for (const char* t : {"0.2", "-300 -300 150 200 2", "-300 -300 150 200 2", "90 100 150 200 4",
                              "0 -40 150 200 3", "True", "True", "True", "True"})
            w.Riga(t);
        for (const std::string& n : nomiUnita) w.Riga(n);
        w.Riga("False");
        w.Riga("True");
        f.Conferma();
    } catch (const std::exception&) {
        suite::Bip();
        suite::MostraErrore("KOLV - " + suite::TestoNumerato("0038Impossibile scrivere il file") + " " + nome);
        condivisi.EsitoOK = false;
        return false;
    }
    condivisi.EsitoOK = true;
    return true;
}

}  // namespace kolv
