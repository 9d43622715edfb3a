/*
 * Saves a check as plain text and loads it back. The file carries no field names, so the reader
 * depends on order: ScriviVerifica and Leggi0814 must go through the same values in the same
 * sequence. Leggi picks a layout from the first line: the one written here, the section exchange,
 * or five earlier ones that LeggiPrecedente reads block by block and then rearranges into the same
 * structure. Besides the check itself, both directions use the unit names in the shared settings.
 * Reading fills the check in place, so a failure part-way leaves what had been read.
 */
#include "dorvan/core/FileVerifica.h"

#include <algorithm>
#include <array>
#include <exception>
#include <memory>
#include <new>
#include <vector>

#include "dorvan/core/ImpostazioniDORVAN.h"
#include "dorvan/core/LetturaDORVAN.h"
#include "dorvan/core/UnitaDORVAN.h"
#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Testi.h"
#include "foundation/TxtFls.h"
#include "foundation/Unita.h"

namespace dorvan {
namespace {

// ------------------------------------------------------------------ writing

class Scrittura {
public:
    // Both members write to the same stream: out_ serves for whole lines of one kind, f_ for lines
    // put together piece by piece.
    explicit Scrittura(suite::ScritturaTesto& f) : f_(f), out_(f) {}

    void Riga(std::string_view s = {}) { out_.Riga(s); }
    void Intero(std::int64_t n) { out_.Interi({n}); }
    void Reali(std::initializer_list<double> x) { out_.Reali(x); }
    void Flag(bool b) { out_.Flag(b); }
    void Booleano(bool b) { out_.Riga(suite::TestoBooleano(b)); }
    /// Four reals, then an integer, on one line.
    void RealiIntero(std::initializer_list<double> x, std::int64_t n) {
        for (double v : x) {
            f_.ScriviReale(v);
            f_.Scrivi(" ");
        }
        f_.ScriviIntero(n);
        f_.ScriviRiga();
    }
    // Five flags, then one line with the two offsets; LeggiEtichetta takes them back in this
    // order.
    void Etichetta(const std::array<bool, 5>& flag, double dx, double dy) {
        for (bool b : flag) Flag(b);
        Reali({dx, dy});
    }
    // Element 0 is not written, so the count is the size less one: a vector of 19 elements gives
    // 18 and then 18 values. An empty law and a law holding just element 0 both give a count of 0,
    // and both come back as a single zero element. The strain limits follow the values, although
    // they belong to the material and not to the law.
    void Legge(const TDynDblArr& legge, double epsMin, double epsMax) {
        const std::size_t n = legge.empty() ? 0 : legge.size() - 1;
        Intero(static_cast<std::int64_t>(n));
        for (std::size_t i = 1; i <= n; ++i) Reali({legge[i]});
        Reali({epsMin, epsMax});
    }
    // Serves the three service lists. The SLU list is written by its own loop in ScriviVerifica,
    // because its lines carry a sixth value, Vy.
    void Combinazioni(const Tabella<Combinazione, MaxCombSLE>& t, int n) {
        Intero(n);
        for (int i = 1; i <= n; ++i) {
            const Combinazione& c = t[i];
            Riga(c.Nome);
            Reali({c.N, c.X, c.Y, c.Mx, c.My});
        }
    }

private:
    suite::ScritturaTesto& f_;
    ScrittoreDORVAN out_;
};

// A value added, dropped or moved here needs the same change in Leggi0814, or what follows it is
// read into the wrong fields. Counts go before the entries they govern, since the reader sizes its
// loops by them.
void ScriviVerifica(suite::ScritturaTesto& f, const DatiVerifica& v) {
    Scrittura w(f);
    w.Riga(IntestazioneVerifica);
    w.Riga(v.TitoloVerifica);
    w.Riga(v.DescrizioneVerifica);
    w.Intero(v.NVerticiSez1);
    for (int i = 1; i <= v.NVerticiSez1; ++i) w.Reali({v.XVerticiSez1[i], v.YVerticiSez1[i]});
    w.Intero(v.GenerazioneSez1.Tipo);
    w.Riga(v.GenerazioneSez1.Nome);
    for (int i = 1; i <= NumeroParametriGenerazione; ++i) f.ScriviReale(v.GenerazioneSez1.Parametri[i]);
    w.Riga();
    w.Intero(v.NVerticiSez2);
    for (int i = 1; i <= v.NVerticiSez2; ++i) w.Reali({v.XVerticiSez2[i], v.YVerticiSez2[i]});
    for (const auto* t : {&v.ArmatureA, &v.ArmatureB}) {
        // The table's address tells which of the two counts belongs to it.
        const int n = t == &v.ArmatureA ? v.NArmatureA : v.NArmatureB;
        w.Intero(n);
        for (int i = 1; i <= n; ++i) {
            const Armatura& a = (*t)[i];
            w.RealiIntero({a.X, a.Y, a.Area, a.Diametro}, a.Numero);
        }
    }
    w.Intero(v.NQuotature);
    for (int i = 1; i <= v.NQuotature; ++i) {
        const Quotatura& q = v.Quotature[i];
        for (int n : {q.Elemento1, q.Tipo1, q.Elemento2, q.Tipo2, q.Direzione}) {
            f.ScriviIntero(n);
            f.Scrivi(" ");
        }
        f.ScriviReale(q.Offset);
        f.ScriviRiga();
    }

    for (const MaterialeSezione* m : {&v.MaterialeSez1, &v.MaterialeSez2}) {
        w.Riga(m->Nome);
        // Section 2 has seven reals on this line against six for section 1: the homogenisation
        // coefficient stands before GammaC. LeggiMaterialeSezione makes the same distinction
        // through its sezione2 argument.
        if (m == &v.MaterialeSez1)
            w.Reali({m->Resistenza, m->LimiteRare, m->LimiteQuasiPerm, m->Ecm, m->Fctm, m->GammaC});
        else
            w.Reali({m->Resistenza, m->LimiteRare, m->LimiteQuasiPerm, m->Ecm, m->Fctm,
                     m->CoeffOmogeneizzazione, m->GammaC});
        w.Flag(m->ReagenteTrazione);
        w.Reali({m->PresollY1, m->PresollSigma1, m->PresollY2, m->PresollSigma2});
        w.Legge(m == &v.MaterialeSez1 ? v.LegameSez1 : v.LegameSez2, m->EpsMin, m->EpsMax);
    }
    const MaterialeArmature& a = v.MaterialeArmatureA;
    w.Riga(a.Nome);
    w.Reali({a.Fyk, a.LimiteRare, a.N, a.Es, a.GammaS});
    w.Legge(v.LegameArmatureA, a.EpsMin, a.EpsMax);
    const MaterialeArmature& b = v.MaterialeArmatureB;
    w.Riga(b.Nome);
    // Type B bars carry one value more than type A, the initial strain, placed between N and Es.
    w.Reali({b.Fyk, b.LimiteRare, b.N, b.DeformazioneIniziale, b.Es, b.GammaS});
    w.Legge(v.LegameArmatureB, b.EpsMin, b.EpsMax);

    const ParametriGeneraliVerifica& g = v.ParametriGenerali;
    w.Intero(g.CodiceNorma);
    w.Reali({g.AlphaCC});
    w.Reali({g.Kt, g.K1});
    w.Reali({g.WkFrequenti, g.WkQuasiPerm});
    // These seven are written as the text from TestoBooleano, while the other switches go through
    // Flag. The reader takes both kinds with the same call.
    for (bool x : {v.AbilitaSLU, v.AbilitaTaglio, v.AbilitaTensioniSLE, v.AbilitaFessurazione,
                   v.FlessioneRettaForzata, v.AbilitaSezione2, v.AbilitaArmatureB})
        w.Booleano(x);
    w.Intero(v.ProceduraSLU);
    w.Intero(v.ProceduraSLE);
    const ParametriVerificheTaglio& t = v.ParametriVerifiche;
    // One line for the stirrups and one for the bent bars, each an integer followed by three
    // reals, so n, d, s and i are the count, diameter, spacing and inclination in turn.
    for (auto [n, d, s, i] : {std::tuple{t.BracciStaffe, t.DiametroStaffe, t.PassoStaffe, t.InclinazioneStaffe},
                              std::tuple{t.FerriPiegati, t.DiametroPiegati, t.PassoPiegati, t.InclinazionePiegati}}) {
        f.ScriviIntero(n);
        for (double x : {d, s, i}) {
            f.Scrivi(" ");
            f.ScriviReale(x);
        }
        f.ScriviRiga();
    }
    w.Reali({t.InclinazioneBielle});
    w.Reali({t.LarghezzaAnima});
    w.Flag(t.FlagInclinazioneBielle);
    w.Flag(t.FlagLarghezzaAnima);

    // The combinations must come before the labels further down: the label loops run to the number
    // of combinations, and the file repeats no count there.
    w.Combinazioni(v.CombRare, v.NCombRare);
    w.Combinazioni(v.CombFrequenti, v.NCombFrequenti);
    w.Combinazioni(v.CombQuasiPerm, v.NCombQuasiPerm);
    w.Intero(v.NCombSLU);
    for (int i = 1; i <= v.NCombSLU; ++i) {
        const Combinazione& c = v.CombSLU[i];
        w.Riga(c.Nome);
        w.Reali({c.N, c.X, c.Y, c.Mx, c.My, c.Vy});
    }

    const OpzioniVistaVerifica& o = v.OpzioniVista;
    for (bool x : {o.RicalcoloAutomatico, o.ScelteRelazione[1], o.ScelteRelazione[2], o.ScelteRelazione[3],
                   o.ScelteRelazione[4], o.ScelteRelazione[5], o.NumerazioneVertici, o.EtichetteArmature,
                   o.BaricentroSezione, o.Vista3D, o.Opzione11})
        w.Flag(x);
    w.Intero(o.GraficoOutput);
    for (bool x : {o.Opzione13, o.NumeriVerticiOutput, o.NumeriArmatureOutput}) w.Flag(x);
    for (int n : {o.GettiAttivi, o.CombinazioneSLEScelta, o.CombinazioneSLUScelta}) w.Intero(n);
    w.Flag(o.EtichetteTutteSLU);
    w.Intero(o.SceltaRadioOutput);

    const ArmaturaAutomatica& r = v.ParametriArmaturaAutomatica;
    w.Reali({r.DistanzaSup, r.DistanzaInf});
    w.Reali({r.AreaSup, r.AreaInf});
    // Scrittura's Intero puts a single number on a line, so pairs of integers go through a
    // temporary writer on the same stream.
    ScrittoreDORVAN(f).Interi({r.NBarreSup, r.NBarreInf});
    w.Reali({r.DiametroSup, r.DiametroInf});
    w.Intero(r.Intero1);
    w.Reali({r.RaggioCerchio});
    w.Intero(r.NBarreCerchio);
    w.Reali({r.DiametroCerchio});
    w.Reali({r.XCentroCerchio, r.YCentroCerchio});
    w.Intero(r.Intero2);
    w.Reali({r.XMaglia, r.YMaglia, r.AngoloMaglia});
    ScrittoreDORVAN(f).Interi({r.NBarreMagliaX, r.NBarreMagliaY});
    w.Reali({r.PassoMagliaX, r.PassoMagliaY, r.DiametroMaglia});
    w.Intero(r.Intero3);
    w.Flag(r.BarreCentrali);

    w.Intero(v.NTipiParametri);
    for (int i = 1; i <= v.NTipiParametri; ++i) {
        w.Riga(v.TipiParametri[i].Nome);
        w.Reali({v.TipiParametri[i].R1, v.TipiParametri[i].R2, v.TipiParametri[i].R3});
    }
    w.Intero(v.TipoParametriCorrente);

    w.Riga(RigaEtichette);
    // The bar labels have no count of their own. The reader expects exactly one for each type A
    // and type B bar already read, whereas the various labels below do state their number.
    for (int i = 1; i <= v.NArmatureA; ++i) w.Etichetta(v.EtichetteArmatureA[i].Flag, v.EtichetteArmatureA[i].DX, v.EtichetteArmatureA[i].DY);
    for (int i = 1; i <= v.NArmatureB; ++i) w.Etichetta(v.EtichetteArmatureB[i].Flag, v.EtichetteArmatureB[i].DX, v.EtichetteArmatureB[i].DY);
    w.Intero(v.NEtichetteVarie);
    for (int i = 1; i <= v.NEtichetteVarie; ++i) {
        const EtichettaVaria& e = v.EtichetteVarie[i];
        w.Intero(e.Elemento);
        for (bool x : e.Flag) w.Flag(x);
        ScrittoreDORVAN(f).Interi({e.TipoElemento, e.Combinazione});
        w.Reali({e.DX, e.DY});
    }
    const EtichetteCombinazioniVerifica& ec = v.EtichetteCombinazioni;
    // The group is the outer loop and the combination the inner one. With no combinations nothing
    // is written, and the reader's equal loops then read nothing.
    for (int gr = 1; gr <= GruppiEtichetteSLE; ++gr)
        for (int k = 1; k <= v.NCombSLE(); ++k) w.Etichetta(ec.SLE[gr][k].Flag, ec.SLE[gr][k].DX, ec.SLE[gr][k].DY);
    for (int gr = 1; gr <= GruppiEtichetteSLU; ++gr)
        for (int k = 1; k <= v.NCombSLU; ++k) w.Etichetta(ec.SLU[gr][k].Flag, ec.SLU[gr][k].DX, ec.SLU[gr][k].DY);

    const OpzioniGraficiFileVerifica& og = v.OpzioniGraficiFile;
    w.Reali({og.Reale1});
    for (int i = 1; i <= 4; ++i) {
        const RiquadroGrafico& q = og.Riquadri[i];
        w.RealiIntero({q.X, q.Y, q.Larghezza, q.Altezza}, q.Codice);
    }
    for (int i = 1; i <= 4; ++i) w.Flag(og.Flag[i]);
    // The unit names come from the shared settings and not from v; loading a file puts its names
    // back there.
    for (const std::string& u : suite::Impostazioni().NomiUnita) w.Riga(u);
    w.Flag(og.StampaCompatta);
    w.Flag(og.SimboliGrafici);
    // Here the flags of the six labels come first and their offsets after them, unlike Etichetta,
    // which keeps the two together.
    for (int i = 1; i <= 6; ++i)
        for (bool x : og.EtichetteDisegnoInput[i].Flag) w.Flag(x);
    for (int i = 1; i <= 6; ++i) w.Reali({og.EtichetteDisegnoInput[i].DX, og.EtichetteDisegnoInput[i].DY});
    // These labels are the last thing in the file and, with the twelve loops' worth of input
    // drawing labels above, form the tail that Leggi0814 accepts as absent.
    for (int gr = 1; gr <= GruppiEtichetteSLE; ++gr) w.Etichetta(ec.Voce500[gr].Flag, ec.Voce500[gr].DX, ec.Voce500[gr].DY);
}

// ------------------------------------------------------------------ reading

constexpr int MaxVerticiUniti = 2 * MaxVertici + 1;  // both casts and the dropped joint

// The reading counterpart of Scrittura. Numbers can be taken one at a time from a line, and the
// line is then closed by Fine or by the last call ending in Riga. Errors are not handled here,
// except for the end of data in FineDati; they travel up to Leggi.
class Lettura {
public:
    explicit Lettura(suite::FileTesto& f) : f_(f), in(f) {}

    suite::FileTesto& f_;
    LettoreDORVAN in;

    double Reale() { return in.Reale(); }
    int Intero() { return in.Intero(); }
    void Fine() { in.FineRiga(); }
    /// An integer alone on its line.
    int InteroRiga() {
        const int n = in.Intero();
        in.FineRiga();
        return n;
    }
    double RealeRiga() {
        const double x = in.Reale();
        in.FineRiga();
        return x;
    }
    void Reali(std::initializer_list<double*> x) {
        for (double* p : x) *p = in.Reale();
        in.FineRiga();
    }
    bool Flag() { return in.Booleano(); }
    std::string Riga() { return in.Riga(); }
    void Flags(std::array<bool, 5>& flag) {
        for (bool& b : flag) b = in.Booleano();
    }
    /// A law: its count, the values one per line; value 0 is not stored.
    void Legge(TDynDblArr& legge) {
        // The limit is one less than the maximum because the vector has an extra element 0: n
        // values need n + 1 places.
        const int n = in.Conteggio(MaxValoriLegge - 1);
        legge.assign(static_cast<std::size_t>(n) + 1, 0.0);
        for (int i = 1; i <= n; ++i) legge[static_cast<std::size_t>(i)] = RealeRiga();
    }
    /// True at the end of the data (a marked point of an optional block).
    bool FineDati() {
        // Error code 100 from the end-of-file test counts as the end itself. Any other code is a
        // real reading error and is passed on.
        try {
            return f_.FineFile();
        } catch (const suite::ErroreIO& e) {
            if (e.Codice() == 100) return true;
            throw;
        }
    }
};

void LeggiCombinazioni(Lettura& r, Tabella<Combinazione, MaxCombSLE>& t, int& n) {
    // The count is stored before the entries are read, so after an error inside the loop n already
    // has its full value.
    n = r.in.Conteggio(MaxCombSLE);
    for (int i = 1; i <= n; ++i) {
        Combinazione& c = t[i];
        c.Nome = r.Riga();
        r.Reali({&c.N, &c.X, &c.Y, &c.Mx, &c.My});
    }
}

// Block A of the earlier layouts stores type A bars without their number, so it passes false and
// Numero keeps its value; from version 4 on, LeggiBloccoD supplies it later.
void LeggiArmature(Lettura& r, Tabella<Armatura, MaxArmature>& t, int& n, bool conNumero) {
    n = r.in.Conteggio(MaxArmature);
    for (int i = 1; i <= n; ++i) {
        Armatura& a = t[i];
        a.X = r.Reale();
        a.Y = r.Reale();
        a.Area = r.Reale();
        a.Diametro = r.Reale();
        if (conNumero) a.Numero = r.Intero();
        r.Fine();
    }
}

void LeggiMaterialeSezione(Lettura& r, MaterialeSezione& m, TDynDblArr& legge, bool sezione2) {
    m.Nome = r.Riga();
    m.Resistenza = r.Reale();
    m.LimiteRare = r.Reale();
    m.LimiteQuasiPerm = r.Reale();
    m.Ecm = r.Reale();
    m.Fctm = r.Reale();
    // Reading this value for section 1 as well would take GammaC for the coefficient and leave the
    // line one number short.
    if (sezione2) m.CoeffOmogeneizzazione = r.Reale();
    m.GammaC = r.Reale();
    r.Fine();
    m.ReagenteTrazione = r.Flag();
    r.Reali({&m.PresollY1, &m.PresollSigma1, &m.PresollY2, &m.PresollSigma2});
    r.Legge(legge);
    r.Reali({&m.EpsMin, &m.EpsMax});
}

void LeggiEtichetta(Lettura& r, std::array<bool, 5>& flag, double& dx, double& dy) {
    r.Flags(flag);
    r.Reali({&dx, &dy});
}

// The one block whose form is the same in the written layout and in the earlier ones, which is why
// both readers call it.
void LeggiTipiParametri(Lettura& r, DatiVerifica& v) {
    v.NTipiParametri = r.in.Conteggio(MaxTipiParametri);
    for (int i = 1; i <= v.NTipiParametri; ++i) {
        TipoParametri& tp = v.TipiParametri[i];
        tp.Nome = r.Riga();
        r.Reali({&tp.R1, &tp.R2, &tp.R3});
    }
    v.TipoParametriCorrente = r.InteroRiga();
}

// Mirrors ScriviVerifica step by step, down to the optional tail. The lists must be loaded before
// the labels, whose loops rely on the bar and combination counts found on the way.
void Leggi0814(Lettura& r, DatiVerifica& v) {
    v.TitoloVerifica = r.Riga();
    v.DescrizioneVerifica = r.Riga();
    v.NVerticiSez1 = r.in.Conteggio(MaxVertici);
    for (int i = 1; i <= v.NVerticiSez1; ++i) r.Reali({&v.XVerticiSez1[i], &v.YVerticiSez1[i]});
    v.GenerazioneSez1.Tipo = r.InteroRiga();
    v.GenerazioneSez1.Nome = r.Riga();
    for (int i = 1; i <= NumeroParametriGenerazione; ++i) v.GenerazioneSez1.Parametri[i] = r.Reale();
    r.Fine();
    v.NVerticiSez2 = r.in.Conteggio(MaxVertici);
    for (int i = 1; i <= v.NVerticiSez2; ++i) r.Reali({&v.XVerticiSez2[i], &v.YVerticiSez2[i]});
    LeggiArmature(r, v.ArmatureA, v.NArmatureA, true);
    LeggiArmature(r, v.ArmatureB, v.NArmatureB, true);
    v.NQuotature = r.in.Conteggio(MaxQuotature);
    for (int i = 1; i <= v.NQuotature; ++i) {
        Quotatura& q = v.Quotature[i];
        for (int* n : {&q.Elemento1, &q.Tipo1, &q.Elemento2, &q.Tipo2, &q.Direzione}) *n = r.Intero();
        q.Offset = r.RealeRiga();
    }
    LeggiMaterialeSezione(r, v.MaterialeSez1, v.LegameSez1, false);
    LeggiMaterialeSezione(r, v.MaterialeSez2, v.LegameSez2, true);
    MaterialeArmature& a = v.MaterialeArmatureA;
    a.Nome = r.Riga();
    r.Reali({&a.Fyk, &a.LimiteRare, &a.N, &a.Es, &a.GammaS});
    r.Legge(v.LegameArmatureA);
    r.Reali({&a.EpsMin, &a.EpsMax});
    MaterialeArmature& b = v.MaterialeArmatureB;
    b.Nome = r.Riga();
    r.Reali({&b.Fyk, &b.LimiteRare, &b.N, &b.DeformazioneIniziale, &b.Es, &b.GammaS});
    r.Legge(v.LegameArmatureB);
    r.Reali({&b.EpsMin, &b.EpsMax});

    ParametriGeneraliVerifica& g = v.ParametriGenerali;
    g.CodiceNorma = r.InteroRiga();
    g.AlphaCC = r.RealeRiga();
    r.Reali({&g.Kt, &g.K1});
    r.Reali({&g.WkFrequenti, &g.WkQuasiPerm});
    for (bool* x : {&v.AbilitaSLU, &v.AbilitaTaglio, &v.AbilitaTensioniSLE, &v.AbilitaFessurazione,
                    &v.FlessioneRettaForzata, &v.AbilitaSezione2, &v.AbilitaArmatureB})
        *x = r.Flag();
    v.ProceduraSLU = r.InteroRiga();
    v.ProceduraSLE = r.InteroRiga();
    ParametriVerificheTaglio& t = v.ParametriVerifiche;
    t.BracciStaffe = r.Intero();
    // The integer before it was read without closing the line, so these three reals come from the
    // same line and Reali closes it.
    r.Reali({&t.DiametroStaffe, &t.PassoStaffe, &t.InclinazioneStaffe});
    t.FerriPiegati = r.Intero();
    r.Reali({&t.DiametroPiegati, &t.PassoPiegati, &t.InclinazionePiegati});
    t.InclinazioneBielle = r.RealeRiga();
    t.LarghezzaAnima = r.RealeRiga();
    t.FlagInclinazioneBielle = r.Flag();
    t.FlagLarghezzaAnima = r.Flag();

    LeggiCombinazioni(r, v.CombRare, v.NCombRare);
    LeggiCombinazioni(r, v.CombFrequenti, v.NCombFrequenti);
    LeggiCombinazioni(r, v.CombQuasiPerm, v.NCombQuasiPerm);
    v.NCombSLU = r.in.Conteggio(MaxCombSLU);
    for (int i = 1; i <= v.NCombSLU; ++i) {
        Combinazione& c = v.CombSLU[i];
        c.Nome = r.Riga();
        // Six values here, with Vy last, which is why LeggiCombinazioni does not fit.
        r.Reali({&c.N, &c.X, &c.Y, &c.Mx, &c.My, &c.Vy});
    }

    OpzioniVistaVerifica& o = v.OpzioniVista;
    for (bool* x : {&o.RicalcoloAutomatico, &o.ScelteRelazione[1], &o.ScelteRelazione[2], &o.ScelteRelazione[3],
                    &o.ScelteRelazione[4], &o.ScelteRelazione[5], &o.NumerazioneVertici, &o.EtichetteArmature,
                    &o.BaricentroSezione, &o.Vista3D, &o.Opzione11})
        *x = r.Flag();
    o.GraficoOutput = r.InteroRiga();
    for (bool* x : {&o.Opzione13, &o.NumeriVerticiOutput, &o.NumeriArmatureOutput}) *x = r.Flag();
    for (int* n : {&o.GettiAttivi, &o.CombinazioneSLEScelta, &o.CombinazioneSLUScelta}) *n = r.InteroRiga();
    o.EtichetteTutteSLU = r.Flag();
    o.SceltaRadioOutput = r.InteroRiga();

    ArmaturaAutomatica& a2 = v.ParametriArmaturaAutomatica;
    r.Reali({&a2.DistanzaSup, &a2.DistanzaInf});
    r.Reali({&a2.AreaSup, &a2.AreaInf});
    a2.NBarreSup = r.Intero();
    // InteroRiga on the second number closes the line that the two bar counts share.
    a2.NBarreInf = r.InteroRiga();
    r.Reali({&a2.DiametroSup, &a2.DiametroInf});
    a2.Intero1 = r.InteroRiga();
    a2.RaggioCerchio = r.RealeRiga();
    a2.NBarreCerchio = r.InteroRiga();
    a2.DiametroCerchio = r.RealeRiga();
    r.Reali({&a2.XCentroCerchio, &a2.YCentroCerchio});
    a2.Intero2 = r.InteroRiga();
    r.Reali({&a2.XMaglia, &a2.YMaglia, &a2.AngoloMaglia});
    a2.NBarreMagliaX = r.Intero();
    a2.NBarreMagliaY = r.InteroRiga();
    r.Reali({&a2.PassoMagliaX, &a2.PassoMagliaY, &a2.DiametroMaglia});
    a2.Intero3 = r.InteroRiga();
    a2.BarreCentrali = r.Flag();

    LeggiTipiParametri(r, v);
    // The line is skipped without being compared with the expected text.
    r.Riga();  // "Etichette ---..."
    for (int i = 1; i <= v.NArmatureA; ++i) {
        EtichettaArmatura& e = v.EtichetteArmatureA[i];
        LeggiEtichetta(r, e.Flag, e.DX, e.DY);
    }
    for (int i = 1; i <= v.NArmatureB; ++i) {
        EtichettaArmatura& e = v.EtichetteArmatureB[i];
        LeggiEtichetta(r, e.Flag, e.DX, e.DY);
    }
    v.NEtichetteVarie = r.in.Conteggio(MaxEtichetteVarie);
    for (int i = 1; i <= v.NEtichetteVarie; ++i) {
        EtichettaVaria& e = v.EtichetteVarie[i];
        e.Elemento = r.InteroRiga();
        r.Flags(e.Flag);
        e.TipoElemento = r.Intero();
        e.Combinazione = r.InteroRiga();
        r.Reali({&e.DX, &e.DY});
    }
    EtichetteCombinazioniVerifica& ec = v.EtichetteCombinazioni;
    for (int gr = 1; gr <= GruppiEtichetteSLE; ++gr)
        for (int k = 1; k <= v.NCombSLE(); ++k) {
            Etichetta& e = ec.SLE[gr][k];
            LeggiEtichetta(r, e.Flag, e.DX, e.DY);
        }
    for (int gr = 1; gr <= GruppiEtichetteSLU; ++gr)
        for (int k = 1; k <= v.NCombSLU; ++k) {
            Etichetta& e = ec.SLU[gr][k];
            LeggiEtichetta(r, e.Flag, e.DX, e.DY);
        }

    OpzioniGraficiFileVerifica& og = v.OpzioniGraficiFile;
    og.Reale1 = r.RealeRiga();
    for (int i = 1; i <= 4; ++i) {
        RiquadroGrafico& q = og.Riquadri[i];
        q.X = r.Reale();
        q.Y = r.Reale();
        q.Larghezza = r.Reale();
        q.Altezza = r.Reale();
        q.Codice = r.InteroRiga();
    }
    for (int i = 1; i <= 4; ++i) og.Flag[i] = r.Flag();
    // This changes the program's shared settings at once, so the new names stay even if a later
    // line fails. LeggiFileVerifica then works out the units from them.
    for (std::string& u : suite::Impostazioni().NomiUnita) u = r.Riga();
    og.StampaCompatta = r.Flag();
    og.SimboliGrafici = r.Flag();

    // The tail is optional: a file that ends inside it, or any error there,
    // keeps the reset values from that point on.
    try {
        // Since the 30 flags come before the offsets, a file that ends right after them gives the
        // labels their flags and leaves their offsets as they were.
        for (int i = 1; i <= 6; ++i) r.Flags(og.EtichetteDisegnoInput[i].Flag);
        for (int i = 1; i <= 6; ++i) r.Reali({&og.EtichetteDisegnoInput[i].DX, &og.EtichetteDisegnoInput[i].DY});
        for (int gr = 1; gr <= GruppiEtichetteSLE; ++gr) {
            Etichetta& e = ec.Voce500[gr];
            LeggiEtichetta(r, e.Flag, e.DX, e.DY);
        }
    } catch (const std::exception&) {
    } catch (const ErroreFormato&) {
    }
}

/// Vertex list of the joined casts and its split position.
struct VerticiUniti {
    // X and Y have N + 1 elements with element 0 unused, so vertex i is at index i as in the
    // check's tables. The split position is passed separately.
    int N = 0;
    std::vector<double> X, Y;
};

/// Vertices 1..s-1 to section 1, s dropped, s+1..N to section 2.
void DividiVertici(DatiVerifica& v, const VerticiUniti& u, int s) {
    // After the clamp, s = N + 1 sends the whole list to section 1 and s = 0 sends it to section
    // 2. With N = 9 and s = 5, vertices 1..4 go to section 1, 5 is dropped and 6..9 become 1..4 of
    // section 2.
    s = std::clamp(s, 0, u.N + 1);
    const int n1 = std::max(s - 1, 0), n2 = std::max(u.N - s, 0);
    // A joined list within MaxVerticiUniti can still be split unevenly, so each part is checked
    // against its own table before anything is copied.
    if (n1 > MaxVertici || n2 > MaxVertici) throw ErroreFormato{};
    for (int i = 1; i <= n1; ++i) {
        v.XVerticiSez1[i] = u.X[static_cast<std::size_t>(i)];
        v.YVerticiSez1[i] = u.Y[static_cast<std::size_t>(i)];
    }
    for (int i = 1; i <= n2; ++i) {
        v.XVerticiSez2[i] = u.X[static_cast<std::size_t>(s + i)];
        v.YVerticiSez2[i] = u.Y[static_cast<std::size_t>(s + i)];
    }
    // LeggiPrecedente reads the joined list into section 1's own tables, so without this the
    // vertices that moved to section 2 would remain there past the new count.
    for (int i = n1 + 1; i <= MaxVertici; ++i) v.XVerticiSez1[i] = v.YVerticiSez1[i] = 0;
    v.NVerticiSez1 = n1;
    v.NVerticiSez2 = n2;
    // Section 2 is switched on or off by whether it received vertices, whatever the setting was
    // before.
    v.AbilitaSezione2 = n2 > 0;
}

void LeggiVerticiUniti(Lettura& r, VerticiUniti& u, int n) {
    // The caller must have checked n: a negative value would turn into a huge size in the
    // conversion below.
    u.N = n;
    u.X.assign(static_cast<std::size_t>(n) + 1, 0.0);
    u.Y.assign(static_cast<std::size_t>(n) + 1, 0.0);
    for (int i = 1; i <= n; ++i) {
        u.X[static_cast<std::size_t>(i)] = r.Reale();
        u.Y[static_cast<std::size_t>(i)] = r.Reale();
        r.Fine();
    }
}

// The section exchange layout holds just geometry: the joined vertices with their split position,
// the dimensions, the name of the length unit and, if present, the type A bars. Materials,
// combinations and options are not touched.
void Leggi9901(Lettura& r, DatiVerifica& v) {
    const int n = r.Intero();
    const int s = r.Intero();
    r.Fine();
    // Twice MaxVertici plus the joint is the most that two full sections can need. The check has
    // to come before the vectors are allocated.
    if (n < 0 || n > MaxVerticiUniti) throw ErroreFormato{};
    VerticiUniti u;
    LeggiVerticiUniti(r, u, n);
    const int nq = r.in.Conteggio(MaxQuotature);
    int tenute = 0;
    for (int i = 1; i <= nq; ++i) {
        // Unlike the other layouts, the two elements come first and no type is stored; the type
        // follows from which side of s the element lies on.
        const int e1 = r.Intero(), e2 = r.Intero(), direzione = r.Intero();
        const double offset = r.RealeRiga();
        // The editor numbers both casts in one list; section 2 starts again from 1.
        if (e1 == s || e2 == s) continue;
        // A dimension that touches the dropped vertex s is left out. Counting the kept ones apart
        // from i closes the gap, and the count cannot pass nq, which is already within the table.
        Quotatura& q = v.Quotature[++tenute];
        // With s = 5, element 3 stays 3 with type 1, while element 7 becomes vertex 2 of section 2
        // with type 6.
        q.Elemento1 = e1 < s ? e1 : e1 - s;
        q.Tipo1 = e1 < s ? 1 : 6;
        q.Elemento2 = e2 < s ? e2 : e2 - s;
        q.Tipo2 = e2 < s ? 1 : 6;
        q.Direzione = direzione;
        q.Offset = offset;
    }
    v.NQuotature = tenute;
    // Just the length unit is replaced; the other names in the shared settings stay.
    suite::Impostazioni().NomiUnita[suite::Lunghezza] = r.Riga();
    DividiVertici(v, u, s);

    int nb = 0;
    try {
        // The data may end here and nowhere later: running out at the bar count is accepted and
        // leaves the bars as they were, while an end inside the bar list goes up as an error.
        nb = r.Intero();
    } catch (const suite::ErroreIO& e) {
        if (e.Codice() != 100) throw;
        return;  // no bar block
    }
    r.Fine();
    if (nb < 0 || nb > MaxArmature) throw ErroreFormato{};
    v.NArmatureA = nb;
    for (int i = 1; i <= nb; ++i) {
        Armatura& a = v.ArmatureA[i];
        a.X = r.Reale();
        a.Y = r.Reale();
        a.Area = r.Reale();
        a.Diametro = r.Reale();
        r.Fine();
    }
}

/// What the earlier layouts keep aside until the end of the reading.
struct DatiAccantonati {
    // Names and Fyk values wait here until LeggiPrecedente has split the section. A version below
    // 4 never fills them, so the defaults, empty names and zeros, are what it assigns.
    std::string NomeSez1, NomeArmatureA, NomeArmatureB;
    double FykA = 0, FykB = 0;
    int Divisione = 0;                 ///< split position s; 0 = not read
    std::array<double, 4> W{};         ///< crack widths w[0] = 0, w[1..3]
    int SelettoreFrequenti = 0, SelettoreQuasiPerm = 0;
};

// The part common to the five earlier layouts. Its vertex list is the joined one, held for now in
// section 1's tables, so both parts together must fit in MaxVertici.
void LeggiBloccoA(Lettura& r, DatiVerifica& v) {
    v.NVerticiSez1 = r.in.Conteggio(MaxVertici);
    for (int i = 1; i <= v.NVerticiSez1; ++i) r.Reali({&v.XVerticiSez1[i], &v.YVerticiSez1[i]});
    LeggiArmature(r, v.ArmatureA, v.NArmatureA, false);
    r.Reali({&v.MaterialeArmatureA.N, &v.MaterialeSez1.Resistenza, &v.MaterialeSez1.LimiteRare,
             &v.MaterialeArmatureA.LimiteRare});
    OpzioniVistaVerifica& o = v.OpzioniVista;
    for (bool* x : {&v.MaterialeSez1.ReagenteTrazione, &v.FlessioneRettaForzata, &o.NumerazioneVertici,
                    &o.EtichetteArmature, &o.BaricentroSezione})
        *x = r.Flag();
    v.TitoloVerifica = r.Riga();
    v.DescrizioneVerifica = r.Riga();
    LeggiCombinazioni(r, v.CombRare, v.NCombRare);
    // The value is read to move past it and is not kept.
    r.InteroRiga();
    v.NQuotature = r.in.Conteggio(MaxQuotature);
    for (int i = 1; i <= v.NQuotature; ++i) {
        Quotatura& q = v.Quotature[i];
        const int e1 = r.Intero(), e2 = r.Intero();
        q.Direzione = r.Intero();
        q.Offset = r.RealeRiga();
        // A negative element is a type A bar.
        q.Elemento1 = e1 < 0 ? -e1 : e1;
        q.Tipo1 = e1 < 0 ? 2 : 1;
        q.Elemento2 = e2 < 0 ? -e2 : e2;
        q.Tipo2 = e2 < 0 ? 2 : 1;
    }
    // Seven lines, 30 numbers in all, are passed over. They are still read as reals, so text in
    // their place raises an error.
    for (int reali : {2, 4, 4, 4, 4, 6, 6}) {
        for (int k = 0; k < reali; ++k) r.Reale();
        r.Fine();
    }
    v.OpzioniGraficiFile.Reale1 = r.RealeRiga();
    ArmaturaAutomatica& a = v.ParametriArmaturaAutomatica;
    r.Reali({&a.DistanzaSup, &a.DistanzaInf});
    // The same fields as in Leggi0814 but grouped into other lines: areas and bar counts share
    // one, and the five circle values share another with Intero2. This is why the two readers have
    // no common routine for them.
    a.AreaSup = r.Reale();
    a.AreaInf = r.Reale();
    a.NBarreSup = r.Intero();
    a.NBarreInf = r.InteroRiga();
    r.Reali({&a.DiametroSup, &a.DiametroInf});
    a.Intero1 = r.InteroRiga();
    a.RaggioCerchio = r.Reale();
    a.NBarreCerchio = r.Intero();
    a.DiametroCerchio = r.Reale();
    a.XCentroCerchio = r.Reale();
    a.YCentroCerchio = r.Reale();
    a.Intero2 = r.InteroRiga();
    r.Reali({&a.XMaglia, &a.YMaglia, &a.AngoloMaglia});
    a.NBarreMagliaX = r.Intero();
    a.NBarreMagliaY = r.InteroRiga();
    r.Reali({&a.PassoMagliaX, &a.PassoMagliaY});
    a.DiametroMaglia = r.Reale();
    a.Intero3 = r.InteroRiga();
    a.BarreCentrali = r.Flag();
    LeggiTipiParametri(r, v);
    for (std::string& u : suite::Impostazioni().NomiUnita) u = r.Riga();
    for (int i = 1; i <= 5; ++i) o.ScelteRelazione[static_cast<std::size_t>(i)] = r.Flag();
    r.InteroRiga();
}

// Present from version 2. These labels have no element type or combination, so those two fields
// keep their values, and each of the four SLE groups gets a label for combination 1 alone.
void LeggiBloccoB(Lettura& r, DatiVerifica& v) {
    v.NEtichetteVarie = r.in.Conteggio(MaxEtichetteVarie);
    for (int i = 1; i <= v.NEtichetteVarie; ++i) {
        EtichettaVaria& e = v.EtichetteVarie[i];
        e.Elemento = r.InteroRiga();
        LeggiEtichetta(r, e.Flag, e.DX, e.DY);
    }
    for (int gr = 1; gr <= 4; ++gr) {
        Etichetta& e = v.EtichetteCombinazioni.SLE[gr][1];
        LeggiEtichetta(r, e.Flag, e.DX, e.DY);
    }
}

void IgnoraRighe(Lettura& r, int n) {
    for (int i = 0; i < n; ++i) r.Riga();
}

// Present from version 4. It completes what block A began, so it must run after it: the bar
// numbers and the dimension types have no count of their own and follow NArmatureA and NQuotature.
void LeggiBloccoD(Lettura& r, DatiVerifica& v, DatiAccantonati& d) {
    for (int i = 1; i <= v.NArmatureA; ++i) v.ArmatureA[i].Numero = r.InteroRiga();
    for (int i = 0; i < 3; ++i) r.Flag();
    v.AbilitaArmatureB = r.Flag();
    LeggiArmature(r, v.ArmatureB, v.NArmatureB, true);
    for (int i = 1; i <= v.NQuotature; ++i) {
        const int c = r.InteroRiga();
        // Both types are packed into one number, the first in the units and the second in the
        // tens: 21 gives type 1 for the first element and 2 for the second.
        v.Quotature[i].Tipo1 = c % 10;
        v.Quotature[i].Tipo2 = c / 10;
    }
    v.NCombSLU = r.in.Conteggio(MaxCombSLU);
    for (int i = 1; i <= v.NCombSLU; ++i) {
        Combinazione& c = v.CombSLU[i];
        c.Nome = r.Riga();
        // No Vy in this layout; the field keeps the value it had.
        r.Reali({&c.N, &c.X, &c.Y, &c.Mx, &c.My});
    }
    v.OpzioniVista.CombinazioneSLUScelta = r.InteroRiga();
    IgnoraRighe(r, 6);
    r.Legge(v.LegameSez1);
    v.MaterialeSez1.Resistenza = r.RealeRiga();
    r.Legge(v.LegameArmatureA);
    // This strength belongs in Fyk, but it goes to d and is assigned at the end of
    // LeggiPrecedente.
    d.FykA = r.RealeRiga();
    r.Riga();
    d.NomeSez1 = r.Riga();
    v.MaterialeSez1.GammaC = r.RealeRiga();
    v.MaterialeSez1.EpsMin = r.RealeRiga();
    v.MaterialeSez1.EpsMax = r.RealeRiga();
    r.Riga();
    d.NomeArmatureA = r.Riga();
    v.MaterialeArmatureA.GammaS = r.RealeRiga();
    v.MaterialeArmatureA.EpsMin = r.RealeRiga();
    v.MaterialeArmatureA.EpsMax = r.RealeRiga();
    v.ParametriGenerali.AlphaCC = r.RealeRiga();
    OpzioniGraficiFileVerifica& og = v.OpzioniGraficiFile;
    // The layout has no frame 2, so that frame and its flag keep their values.
    for (int i : {1, 3, 4}) {
        RiquadroGrafico& q = og.Riquadri[static_cast<std::size_t>(i)];
        q.X = r.Reale();
        q.Y = r.Reale();
        q.Larghezza = r.Reale();
        q.Altezza = r.Reale();
        q.Codice = r.InteroRiga();
    }
    for (int i : {1, 3, 4}) og.Flag[static_cast<std::size_t>(i)] = r.Flag();
    EtichetteCombinazioniVerifica& ec = v.EtichetteCombinazioni;
    // The flags of all the SLU labels precede all the offsets, so two passes over the same groups
    // and combinations are needed.
    for (int gr = 1; gr <= GruppiEtichetteSLU; ++gr)
        for (int k = 1; k <= v.NCombSLU; ++k) r.Flags(ec.SLU[gr][k].Flag);
    for (int gr = 1; gr <= GruppiEtichetteSLU; ++gr)
        for (int k = 1; k <= v.NCombSLU; ++k) r.Reali({&ec.SLU[gr][k].DX, &ec.SLU[gr][k].DY});
    r.Riga();
    IgnoraRighe(r, 6);
    v.MaterialeArmatureB.N = r.RealeRiga();
    r.RealeRiga();
    r.Legge(v.LegameArmatureB);
    d.FykB = r.RealeRiga();
    r.Riga();
    d.NomeArmatureB = r.Riga();
    for (int i = 0; i < 3; ++i) r.RealeRiga();
    v.MaterialeArmatureB.DeformazioneIniziale = r.RealeRiga();
    // The procedure is stored as a switch: true becomes 2 and false 1, replacing the 1 that
    // LeggiPrecedente set beforehand.
    v.ProceduraSLU = r.Flag() ? 2 : 1;
}

// Each line ends with a selector for the crack width, but the check has one limit for the whole
// list, so the last line's selector is returned. An empty list returns 0, which picks the zero
// width W[0].
int LeggiCombinazioniConSelettore(Lettura& r, Tabella<Combinazione, MaxCombSLE>& t, int& n) {
    n = r.in.Conteggio(MaxCombSLE);
    int selettore = 0;
    for (int i = 1; i <= n; ++i) {
        Combinazione& c = t[i];
        c.Nome = r.Riga();
        c.N = r.Reale();
        c.X = r.Reale();
        c.Y = r.Reale();
        c.Mx = r.Reale();
        c.My = r.Reale();
        selettore = r.InteroRiga();
        // The selector later indexes the four elements of W, so a value outside 0..3 must stop the
        // reading here.
        if (selettore < 0 || selettore > 3) throw ErroreFormato{};
    }
    return selettore;
}

// Present from version 5. Data may end at three marked points: after the shear values, after the
// output options and after Kt. Stopping at any of them leaves Divisione at 0, which means a single
// section; stopping at the first also leaves the widths and selectors at 0.
void LeggiBloccoE(Lettura& r, DatiVerifica& v, DatiAccantonati& d) {
    ParametriVerificheTaglio& t = v.ParametriVerifiche;
    t.BracciStaffe = r.InteroRiga();
    t.DiametroStaffe = r.RealeRiga();
    t.PassoStaffe = r.RealeRiga();
    t.InclinazioneStaffe = r.RealeRiga();
    t.FerriPiegati = r.InteroRiga();
    t.DiametroPiegati = r.RealeRiga();
    t.PassoPiegati = r.RealeRiga();
    t.InclinazionePiegati = r.RealeRiga();
    t.InclinazioneBielle = r.RealeRiga();
    if (r.FineDati()) return;
    r.Reali({&d.W[1], &d.W[2], &d.W[3]});
    r.Reali({&v.MaterialeSez1.LimiteQuasiPerm, &v.MaterialeSez1.Fctm, &v.MaterialeArmatureA.Es,
             &v.MaterialeSez1.Ecm});
    d.SelettoreFrequenti = LeggiCombinazioniConSelettore(r, v.CombFrequenti, v.NCombFrequenti);
    d.SelettoreQuasiPerm = LeggiCombinazioniConSelettore(r, v.CombQuasiPerm, v.NCombQuasiPerm);
    OpzioniVistaVerifica& o = v.OpzioniVista;
    o.Opzione11 = r.Flag();
    o.GraficoOutput = r.InteroRiga();
    for (bool* x : {&o.Opzione13, &o.NumeriVerticiOutput, &o.NumeriArmatureOutput}) *x = r.Flag();
    if (r.FineDati()) return;
    v.ParametriGenerali.Kt = r.RealeRiga();
    if (r.FineDati()) return;
    IgnoraRighe(r, 3);
    v.ParametriGenerali.K1 = r.RealeRiga();
    d.Divisione = r.InteroRiga();
}

// The versions are cumulative: version 3, for example, reads block A, block B and the 3D flag.
// What the blocks could not place directly is settled after the last one, when the vertices and
// the split position are both known.
void LeggiPrecedente(Lettura& r, DatiVerifica& v, int versione) {
    DatiAccantonati d;
    v.ProceduraSLU = 1;
    LeggiBloccoA(r, v);
    if (versione >= 2) LeggiBloccoB(r, v);
    if (versione >= 3) v.OpzioniVista.Vista3D = r.Flag();
    if (versione >= 4) LeggiBloccoD(r, v, d);
    if (versione >= 5) LeggiBloccoE(r, v, d);

    const int n = v.NVerticiSez1;
    int s = d.Divisione;
    // Without a usable split the whole list becomes section 1. With n = 9, a stored 0, 9 or 12
    // gives s = 10; a split at the last vertex would leave nothing after it for section 2. A
    // stored 5 stays 5.
    if (s == 0 || s > n + 1 || s == n) s = n + 1;
    VerticiUniti u;
    u.N = n;
    // The copy takes elements 0..n, keeping the numbering from 1. It is needed because
    // DividiVertici writes into the same tables the list was read into.
    u.X.assign(v.XVerticiSez1.begin(), v.XVerticiSez1.begin() + n + 1);
    u.Y.assign(v.YVerticiSez1.begin(), v.YVerticiSez1.begin() + n + 1);
    DividiVertici(v, u, s);
    v.MaterialeSez1.Nome = d.NomeSez1;
    v.MaterialeArmatureA.Nome = d.NomeArmatureA;
    v.MaterialeArmatureB.Nome = d.NomeArmatureB;
    v.MaterialeArmatureA.Fyk = d.FykA;
    v.MaterialeArmatureB.Fyk = d.FykB;
    if (s <= n) {
        // The earlier layouts describe one concrete, so a second section receives a copy of
        // section 1's material and law. This comes after the name has been assigned, so that the
        // copy includes it. The four prestress values are saved first and put back, and the
        // coefficient of 1 gives both sections equal weight.
        const MaterialeSezione sez2 = v.MaterialeSez2;
        v.MaterialeSez2 = v.MaterialeSez1;
        v.MaterialeSez2.PresollY1 = sez2.PresollY1;
        v.MaterialeSez2.PresollSigma1 = sez2.PresollSigma1;
        v.MaterialeSez2.PresollY2 = sez2.PresollY2;
        v.MaterialeSez2.PresollSigma2 = sez2.PresollSigma2;
        v.MaterialeSez2.CoeffOmogeneizzazione = 1.0;
        v.LegameSez2 = v.LegameSez1;
    }
    // A selector of 2 takes the second width read by block E; versions without that block end up
    // with 0 for both limits.
    v.ParametriGenerali.WkFrequenti = d.W[static_cast<std::size_t>(d.SelettoreFrequenti)];
    v.ParametriGenerali.WkQuasiPerm = d.W[static_cast<std::size_t>(d.SelettoreQuasiPerm)];
}

// Keeps a file that could not be opened apart from one whose contents could not be read, since the
// user gets a different message for each.
enum class Esito { Letto, Apertura, Formato };

// Turns the exceptions of the readers below into a result, so that LeggiFileVerifica has a single
// value to act on.
Esito Leggi(DatiVerifica& v, const std::string& nome) {
    suite::FileTesto f(nome);
    try {
        // Opening has its own try block: the same ErroreIO means Apertura here and Formato once
        // reading has begun.
        f.ApriTesto();
    } catch (const suite::ErroreIO&) {
        return Esito::Apertura;
    }
    Lettura r(f);
    try {
        const std::string intestazione = r.Riga();
        // The number is the version that LeggiPrecedente uses to decide which blocks to read.
        static constexpr std::pair<const char*, int> precedenti[] = {
            {"vuxdqy0100", 1}, {"vuxdqy0803", 2}, {"vuxdqy1104", 3}, {"vuxdqy0607", 4}, {"vuxdqy0608", 5}};
        if (intestazione == IntestazioneVerifica) {
            Leggi0814(r, v);
        } else if (intestazione == IntestazioneScambioSezione) {
            Leggi9901(r, v);
        } else {
            for (const auto& [testo, versione] : precedenti)
                if (intestazione == testo) LeggiPrecedente(r, v, versione);
        }
    } catch (const suite::ErroreIO&) {
        return Esito::Formato;
    } catch (const ErroreFormato&) {
        return Esito::Formato;
    } catch (const std::out_of_range&) {
        return Esito::Formato;
    } catch (const std::bad_alloc&) {
        return Esito::Formato;  // the reader's error, never the program's end
    }
    return Esito::Letto;
}

}  // namespace

// The check is converted to file units in place, written and converted back, hence the non-const
// reference. Nothing else should use v in between. A failure to write gives false and no message
// from here.
bool ScriviFileVerifica(DatiVerifica& v, const std::string& nome) {
    suite::StatoCondiviso& c = suite::Condivisi();
    suite::ImpostaUnitaCorrenti();
    // The conversion uses the current factors; inverted, they take the values from internal units
    // to those named in the file.
    suite::InvertiFattoriUnita();
    ConvertiUnitaVerifica(v);
    bool scritto = false;
    try {
        c.FileTestoComune = std::make_unique<suite::ScritturaTesto>(nome);
        ScriviVerifica(*c.FileTestoComune, v);
        // Reached after the complete text has been written without an exception, and scritto
        // becomes true only once this call has succeeded too.
        c.FileTestoComune->Conferma();
        scritto = true;
    } catch (const std::exception&) {
    }
    // The writer sits in shared state, so it is released by hand, after a failure as well. The
    // empty handler above lets control get here, so the units are restored in either case.
    c.FileTestoComune.reset();
    // The second inversion brings the factors back, and the same conversion then undoes the first
    // one. Swapping these two lines would convert the values twice in the same direction.
    suite::InvertiFattoriUnita();
    ConvertiUnitaVerifica(v);
    c.EsitoOK = scritto;
    return scritto;
}

// The values stay as read: this function updates the unit factors but does not convert the check
// itself.
bool LeggiFileVerifica(DatiVerifica& v, const std::string& nome) {
    const Esito esito = Leggi(v, nome);
    if (esito != Esito::Letto) {
        suite::Bip();
        suite::MostraErrore(suite::TestoNumerato(esito == Esito::Apertura ? "0437Impossibile aprire il file"
                                                                          : "0436Errore di formato nel file") +
                            " " + nome);
    }
    // Done after a failed reading too, because the unit names may already have been replaced by
    // then. Unknown units bring a warning but do not change the result, which depends on the
    // reading alone.
    if (suite::ImpostaUnitaCorrenti() != 0) {
        suite::Bip();
        suite::Messaggi().Messaggio(suite::IconaMessaggio::Avviso,
                                    suite::TestoNumerato("0438Unità di misura non riconosciute"),
                                    suite::PulsanteOK, suite::PulsanteOK);
    }
    suite::Condivisi().EsitoOK = esito == Esito::Letto;
    return esito == Esito::Letto;
}

}  // namespace dorvan
