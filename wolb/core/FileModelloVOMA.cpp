/*
 * Saves the finite-element arrays of a slab project as a line-based text model, reads such a text
 * back, and compares two models. Writing goes through one layout routine that fills either a disk
 * file or a string, inside a wrapper that puts the model in base units and restores it afterwards.
 * Reading walks the same sections in the same order and lets each count grow with the items taken
 * in. The comparisons work on two texts or on two projects, exact for integers and with a relative
 * tolerance for reals. Section order and line breaks are shared by writer and reader, so a change
 * to one needs the matching change in the other.
 */
#include "wolb/core/FileModelloVOMA.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <new>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "foundation/TxtFls.h"
#include "foundation/Unita.h"
#include "wolb/core/UnitaPiastra.h"

namespace wolb {

namespace {

using suite::ErroreIO;

// Code carried by the ErroreIO that the reader throws for a value out of range. LeggiFileVOMA
// catches the type and does not look at the code, so these failures and those of the text reader
// get the same message.
constexpr int ErroreFormato = 106;

// The position in this table is the value of SpostImposto::Componente. The writer turns the number
// into the word and the reader searches the word to get the number back, so reordering the entries
// changes what existing files mean.
constexpr std::array<const char*, 3> ParoleComponente = {"WZ", "RX", "RY"};

// The beep and the message come together. Callers pass the text with its numeric prefix still on
// it, because TestoNumerato is applied here, and the file name is joined after a blank.
void Errore(const char* testo, const std::string& nomeFile) {
    suite::Bip();
    suite::MostraErrore(suite::TestoNumerato(testo) + " " + nomeFile);
}

// ------------------------------------------------------------------- writer

/// The model file's lines kept in memory, as the file writer would give them
/// (names in UTF-8): the text two models are compared by.
class TestoInMemoria {
public:
    // Returns the object itself, as the other methods here do, so that calls can be chained in the
    // same way as on the file writer that Scrittore may hold instead.
    TestoInMemoria& Scrivi(std::string_view t) {
        testo.append(t);
        return *this;
    }
    TestoInMemoria& ScriviRiga(std::string_view t = {}) {
        testo.append(t);
        testo += "\r\n";
        return *this;
    }
    TestoInMemoria& ScriviReale(double x) {
        suite::AggiungiRealeFile(testo, x);
        return *this;
    }
    TestoInMemoria& ScriviIntero(std::int64_t n) {
        suite::AggiungiInteroFile(testo, n);
        return *this;
    }
    // Public so that TestoModelloVOMA can move the finished text out without a copy.
    std::string testo;
};

/// Writes the model lines on W: the text file, or the text in memory.
template <class W>
class Scrittore {
public:
    // Keeps only a reference: the target must outlive the Scrittore, and confirming or closing it
    // stays with the caller.
    explicit Scrittore(W& w) : w_(w) {}

    /// Integers separated by one blank, then `coda` and the line end.
    void Interi(std::initializer_list<std::int64_t> valori, std::string_view coda = {}) {
        // No separator is put before `coda`, so a caller that wants one includes it: the values 4,
        // 2, 1 with the tail " 0" give four fields on the line.
        bool primo = true;
        for (std::int64_t v : valori) {
            if (!primo) w_.Scrivi(" ");
            w_.ScriviIntero(v);
            primo = false;
        }
        w_.Scrivi(coda);
        w_.ScriviRiga();
    }
    /// Reals separated by one blank (a positive real brings its own leading blank).
    template <class It>
    void Reali(It primo, It ultimo) {
        // The separator is written before each value except the first, so the line does not end in
        // a blank. An empty range still produces an empty line, which keeps the line count of a
        // section fixed.
        for (It i = primo; i != ultimo; ++i) {
            if (i != primo) w_.Scrivi(" ");
            w_.ScriviReale(*i);
        }
        w_.ScriviRiga();
    }
    void Reali(std::initializer_list<double> valori) { Reali(valori.begin(), valori.end()); }
    void Testo(std::string_view t) { w_.ScriviRiga(t); }

private:
    W& w_;
};

// Read access that tolerates a short list: an index outside the vector gives a shared,
// value-initialised entry (0 for numbers) instead of undefined behaviour. The result is a
// reference, either into the vector or to the static, so it must not be kept across a resize.
template <class T>
const T& Voce(const std::vector<T>& v, int i) {
    static const T vuota{};
    return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(i)] : vuota;
}

// The order of the lines is the format. Lettore::Leggi takes them back by position and skips the
// banner lines without comparing them, so a line added or dropped here shifts everything that
// follows for the reader.
template <class W>
void ScriviLayout(Scrittore<W>& s, const ProgettoPiastra& p) {
    const auto& n = p.NumeriCarichiVOMA;
    s.Testo(IntestazioneFileVOMA);
    s.Testo(p.IntestazioneModello[0]);
    s.Testo(p.IntestazioneModello[1]);
    s.Interi({p.NumNodi});
    s.Interi({p.NumElementi});
    s.Interi({p.NumGruppiProprieta});
    // Fills the line that the reader takes as a reserved value and drops.
    s.Interi({0});
    s.Interi({p.NumCondizioni});
    // The counts follow this list of load kinds, not their index in the array. The reader runs
    // through the same list, and the load sections below come in this order too.
    for (int tipo : {CarSpostImposti, CarNodali, CarLinea, CarSuperficie, CarVariabili, CarTermici})
        s.Interi({n[tipo]});
    s.Testo(p.TerrenoModello.Tipo);
    for (double k : p.TerrenoModello.Costanti) s.Reali({k});
    for (int c = 1; c <= p.NumCondizioni; ++c) s.Testo(p.NomiCondizioni[c]);

    s.Testo("********** NODAL COORDS **********");
    for (int i = 1; i <= p.NumNodi; ++i) s.Reali({Voce(p.NodoX, i), Voce(p.NodoY, i)});

    s.Testo("****** ELEMENTS DEFINITION *******");
    for (int e = 1; e <= p.NumElementi; ++e) {
        // Keeps the loop index within 1..8, the node slots of an ElemNodi entry; slot 0 is not
        // used.
        const int nodi = std::clamp(Voce(p.ElemNumNodi, e), 0, 8);
        // The tail adds a fourth field. An element with 4 nodes, rule 2 and group 1 gives the
        // fields 4, 2, 1 and 0; the reader consumes the last one to get to the next line.
        s.Interi({Voce(p.ElemNumNodi, e), Voce(p.ElemRegola, e), Voce(p.ElemGruppo, e)}, " 0");
        std::string riga;
        for (int k = 1; k <= nodi; ++k) riga += std::to_string(Voce(p.ElemNodi, e)[static_cast<std::size_t>(k)]) + " ";
        s.Testo(riga);
    }

    s.Testo("******** MATERIALS PROPS *********");
    for (int g = 1; g <= p.NumGruppiProprieta; ++g) {
        const auto& v = p.GruppiProprieta[g];
        // The twelve values of a group are split into two lines of six, and the reader moves to a
        // new line after the sixth.
        s.Reali(v.begin(), v.begin() + 6);
        s.Reali(v.begin() + 6, v.end());
    }

    s.Testo("*********** CONSTRAINS ***********");
    // Writes the restraint of one node: its number, then the codes, then the spring values, all on
    // one line. The number is what tells the reader where the run ends.
    auto vincolo = [&](int nodo) {
        const VincoloNodo& v = Voce(p.VincoliNodi, nodo);
        std::string riga = std::to_string(nodo);
        for (int c : v.Codici) riga += " " + std::to_string(c);
        for (double k : v.Molle) riga += " " + suite::RealeFile(k);
        s.Testo(riga);
    };
    // One line per run of equal restraints, carrying the run's last node.
    for (int i = 2; i <= p.NumNodi; ++i)
        if (!(Voce(p.VincoliNodi, i) == Voce(p.VincoliNodi, i - 1))) vincolo(i - 1);
    // The loop writes a run only when the next node differs, so the last run has to be closed
    // here. With five nodes whose restraints are A A B B B, the loop writes node 2 with A at i =
    // 3, and this call writes node 5 with B.
    vincolo(p.NumNodi);

    s.Testo("******** IMPOSED DISPLACEMENTS ********");
    for (int i = 1; i <= n[CarSpostImposti]; ++i) {
        const SpostImposto& v = Voce(p.SpostImposti, i);
        // Guards the index into ParoleComponente. For a component outside 0..2 the word stays
        // empty, and on reading back an empty word matches no entry and leaves the component
        // untouched.
        const bool noto = v.Componente >= 0 && v.Componente <= 2;
        // The node is written as both first and last of a range with step 1, since the reader
        // expects a generation line. Condition 2, node 7 and component 0 give the fields 2, 7, 7,
        // 1 and WZ, which the reader expands to one item.
        s.Interi({v.Condizione, v.Nodo, v.Nodo, 1}, std::string(" ") + (noto ? ParoleComponente[v.Componente] : ""));
        s.Reali({v.Valore});
    }

    s.Testo("************* NODAL LOADS *************");
    for (int i = 1; i <= n[CarNodali]; ++i) {
        const CaricoNodale& v = Voce(p.CarichiNodali, i);
        s.Interi({v.Condizione, v.Nodo, v.Nodo, 1});
        s.Reali(v.Valori.begin(), v.Valori.end());
    }

    s.Testo("************** LINE LOADS *************");
    for (int i = 1; i <= n[CarLinea]; ++i) {
        const CaricoLinea& v = Voce(p.CarichiLinea, i);
        // The limited count is used for the written number as well as for the loop, so the count
        // line agrees with the node lines that follow it, one node on each.
        const int nodi = std::clamp(v.NumNodi, 0, MaxNodiCaricoLinea);
        s.Interi({v.Condizione});
        s.Interi({nodi});
        for (int k = 1; k <= nodi; ++k) s.Interi({v.Nodi[static_cast<std::size_t>(k)]});
        s.Reali(v.Valori.begin(), v.Valori.end());
    }

    s.Testo("******** UNIFORM SURFACE LOADS ********");
    for (int i = 1; i <= n[CarSuperficie]; ++i) {
        const CaricoSuperficie& v = Voce(p.CarichiSuperficie, i);
        s.Interi({v.Condizione, v.Elemento, v.Elemento, 1}, " ");
        s.Reali({v.Pressione});
    }

    s.Testo("******* VARIABLE SURFACE LOADS ********");
    for (int i = 1; i <= n[CarVariabili]; ++i) {
        const CaricoVariabile& v = Voce(p.CarichiVariabili, i);
        s.Interi({v.Condizione, v.Elemento});
        s.Reali(v.Valori.begin(), v.Valori.end());
    }

    s.Testo("************ TERMAL LOADS *************");
    for (int i = 1; i <= n[CarTermici]; ++i) {
        const CaricoTermico& v = Voce(p.CarichiTermici, i);
        s.Interi({v.Condizione, v.Nodo, v.Nodo, 1}, " ");
        s.Reali({v.DeltaT});
    }
}

// ------------------------------------------------------------------- reader

class Lettore {
public:
    Lettore(suite::FileTesto& f, ProgettoPiastra& p) : f_(f), p_(p) {}

    /// The model's counts were reset: from here on the arrays hold what the file gave.
    bool Azzerato = false;

    // Checks the first line and the header counts before it clears or resizes any list, then reads
    // the sections in the order ScriviLayout writes them. Failures leave by exception; the caller
    // reports them and does the unit conversion.
    void Leggi() {
        if (f_.LeggiRiga() != IntestazioneFileVOMA) throw ErroreIO(ErroreFormato);
        p_.IntestazioneModello[0] = f_.LeggiRiga();
        p_.IntestazioneModello[1] = f_.LeggiRiga();
        // The declarators are evaluated from left to right, so the three counts are taken in file
        // order. Each is checked against its capacity at once, before it can size an array.
        const int n = Conto(MaxNodi), e = Conto(MaxElementi), g = Conto(MaxGruppiProprieta);
        Reale();   // reserved
        const int c = Conto(MaxCondizioni);
        std::array<int, 6> righe{};
        // These are rows, not items: one row may generate a whole range of loads. Hence there is
        // no capacity check here beyond the size of an int; Aggiungi enforces the capacity as
        // items are made.
        for (int tipo : {CarSpostImposti, CarNodali, CarLinea, CarSuperficie, CarVariabili, CarTermici})
            righe[static_cast<std::size_t>(tipo)] = Conto(std::numeric_limits<int>::max());
        // Line loads and variable loads have exactly one item per row, so for these two kinds the
        // row count can already be refused here.
        if (righe[CarLinea] > MaxCarichiLinea || righe[CarVariabili] > MaxCarichiVariabili)
            throw ErroreIO(ErroreFormato);
        // The counts drop to zero before anything is read into the arrays. From here on they grow
        // with the items, so an error halfway does not leave counts that cover unread entries.
        p_.NumNodi = p_.NumElementi = p_.NumGruppiProprieta = 0;
        p_.NumeriCarichiVOMA = {};
        // Set before the arrays are sized, so that if the sizing runs out of memory the caller
        // still knows the old model is gone.
        Azzerato = true;
        // Nodes and elements get their full size now. The load counts passed are still zero,
        // because those lists grow one item at a time in Aggiungi.
        DimensionaModello(p_, n, e, p_.NumeriCarichiVOMA);

        p_.TerrenoModello.Tipo = f_.LeggiRiga();
        for (double& k : p_.TerrenoModello.Costanti) k = Reale();
        p_.NumCondizioni = 0;
        for (int i = 1; i <= c; ++i) {
            Voce();
            p_.NomiCondizioni[i] = f_.LeggiRiga();
            p_.NumCondizioni = i;
        }

        // Passes over the banner line; its text is not checked. The same happens before each of
        // the later sections.
        f_.LeggiRiga();
        for (int i = 1; i <= n; ++i) {
            Voce();
            p_.NodoX[i] = f_.LeggiReale();
            p_.NodoY[i] = f_.LeggiReale();
            f_.ProssimaRiga();
            p_.NumNodi = i;
        }

        f_.LeggiRiga();
        for (int i = 1; i <= e; ++i) {
            Voce();
            const int nodi = Intero();
            // Checked before the node loop, because an ElemNodi entry has slots for nodes 1..8
            // only.
            if (nodi < 0 || nodi > 8) throw ErroreIO(ErroreFormato);
            p_.ElemNumNodi[i] = nodi;
            p_.ElemRegola[i] = Intero();
            p_.ElemGruppo[i] = Intero();
            // Takes the fourth field of the line and, by moving to the next line, makes the node
            // list below start at its own line.
            Reale();
            for (int k = 1; k <= nodi; ++k) p_.ElemNodi[i][static_cast<std::size_t>(k)] = Intero();
            // Also needed for an element with no nodes: the writer gives it an empty line, which
            // must be passed.
            f_.ProssimaRiga();
            p_.NumElementi = i;
        }

        f_.LeggiRiga();
        for (int i = 1; i <= g; ++i) {
            Voce();
            auto& v = p_.GruppiProprieta[i];
            for (int k = 0; k < 6; ++k) v[static_cast<std::size_t>(k)] = f_.LeggiReale();
            f_.ProssimaRiga();
            for (int k = 6; k < 12; ++k) v[static_cast<std::size_t>(k)] = f_.LeggiReale();
            f_.ProssimaRiga();
            p_.NumGruppiProprieta = i;
        }

        f_.LeggiRiga();
        // There is no increment in the header, since each line covers a run and `s` jumps past its
        // end. The lines for nodes 2 and 5 fill nodes 1..2 and then 3..5. The check below makes
        // `s` grow on every pass, so the loop ends.
        for (int s = 1; s <= n;) {
            Voce();
            const int m = Intero();
            // A run ends at or after its first node and within the nodes read.
            if (m < s || m > n) throw ErroreIO(ErroreFormato);
            VincoloNodo v;
            for (int& k : v.Codici) k = Intero();
            for (double& k : v.Molle) k = f_.LeggiReale();
            f_.ProssimaRiga();
            for (int i = s; i <= m; ++i) p_.VincoliNodi[i] = v;
            s = m + 1;
        }

        f_.LeggiRiga();
        for (int r = 1; r <= righe[CarSpostImposti]; ++r) {
            Voce();
            const int cond = Intero();
            const auto [primo, ultimo, passo] = Intervallo();
            std::string parola = f_.LeggiTesto();
            f_.ProssimaRiga();
            const double valore = Reale();
            // Trims the blanks so the word can match the table. If the text is all blanks,
            // find_first_not_of gives npos and the erase empties it; on the empty string the next
            // line computes npos + 1, which is 0, and erases nothing.
            parola.erase(0, parola.find_first_not_of(' '));
            parola.erase(parola.find_last_not_of(' ') + 1);
            // The condition, the word and the value have all been read by now, so every node of
            // the range gets the same data and no file access happens while items are generated.
            Genera(CarSpostImposti, MaxSpostImposti, primo, ultimo, passo, [&](int i, int nodo) {
                SpostImposto& v = p_.SpostImposti[i];
                v.Condizione = cond;
                v.Nodo = nodo;
                // A word that is not in the table changes nothing, so the component keeps the
                // value the new entry already had.
                for (int k = 0; k < 3; ++k)
                    if (parola == ParoleComponente[static_cast<std::size_t>(k)]) v.Componente = k;
                v.Valore = valore;
            });
        }

        f_.LeggiRiga();
        for (int r = 1; r <= righe[CarNodali]; ++r) {
            Voce();
            const int cond = Intero();
            const auto [primo, ultimo, passo] = Intervallo();
            f_.ProssimaRiga();
            std::array<double, 3> valori{};
            for (double& x : valori) x = f_.LeggiReale();
            f_.ProssimaRiga();
            Genera(CarNodali, MaxCarichiNodali, primo, ultimo, passo, [&](int i, int nodo) {
                p_.CarichiNodali[i] = {cond, nodo, valori};
            });
        }

        f_.LeggiRiga();
        for (int r = 1; r <= righe[CarLinea]; ++r) {
            Voce();
            CaricoLinea v;
            v.Condizione = Intero();
            f_.ProssimaRiga();
            v.NumNodi = Intero();
            f_.ProssimaRiga();
            if (v.NumNodi < 0 || v.NumNodi > MaxNodiCaricoLinea) throw ErroreIO(ErroreFormato);
            for (int k = 1; k <= v.NumNodi; ++k) v.Nodi[static_cast<std::size_t>(k)] = Intero();
            for (double& x : v.Valori) x = f_.LeggiReale();
            f_.ProssimaRiga();
            // Called after the whole load has been read into a local, so a malformed row adds no
            // item.
            Aggiungi(CarLinea, MaxCarichiLinea);
            // The row number can serve as the index because the count started at zero and each row
            // adds exactly one item, so both are equal here.
            p_.CarichiLinea[r] = v;
        }

        f_.LeggiRiga();
        for (int r = 1; r <= righe[CarSuperficie]; ++r) {
            Voce();
            const int cond = Intero();
            const auto [primo, ultimo, passo] = Intervallo();
            f_.ProssimaRiga();
            const double pressione = Reale();
            Genera(CarSuperficie, MaxCarichiSuperficie, primo, ultimo, passo, [&](int i, int elemento) {
                p_.CarichiSuperficie[i] = {cond, elemento, pressione};
            });
        }

        f_.LeggiRiga();
        for (int r = 1; r <= righe[CarVariabili]; ++r) {
            Voce();
            CaricoVariabile v;
            v.Condizione = Intero();
            v.Elemento = Intero();
            f_.ProssimaRiga();
            for (double& x : v.Valori) x = f_.LeggiReale();
            f_.ProssimaRiga();
            Aggiungi(CarVariabili, MaxCarichiVariabili);
            p_.CarichiVariabili[r] = v;
        }

        f_.LeggiRiga();
        for (int r = 1; r <= righe[CarTermici]; ++r) {
            Voce();
            const int cond = Intero();
            const auto [primo, ultimo, passo] = Intervallo();
            f_.ProssimaRiga();
            const double delta = Reale();
            Genera(CarTermici, MaxCarichiTermici, primo, ultimo, passo, [&](int i, int nodo) {
                // Only these three fields are set. Secondo has no place in this format and keeps
                // what the new entry held.
                CaricoTermico& v = p_.CarichiTermici[i];
                v.Condizione = cond;
                v.Nodo = nodo;
                v.DeltaT = delta;
            });
        }
    }

private:
    /// Before each entry of a list the file counts: past a Ctrl-Z every read
    /// gives an empty value without failing, and the list would read as so
    /// many empty entries (a count of two billion load rows, on nothing).
    void Voce() { f_.RichiediDati(); }
    int Intero() {
        // Read in 64 bits and then checked, so a number too large for an int becomes a format
        // error instead of being cut to another value.
        const std::int64_t v = f_.LeggiIntero();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) throw ErroreIO(ErroreFormato);
        return static_cast<int>(v);
    }
    /// A real alone on its line.
    double Reale() {
        const double x = f_.LeggiReale();
        f_.ProssimaRiga();
        return x;
    }
    /// A count alone on its line, 0..massimo.
    int Conto(int massimo) {
        const int n = Intero();
        f_.ProssimaRiga();
        if (n < 0 || n > massimo) throw ErroreIO(ErroreFormato);
        return n;
    }
    /// First, last and step of a generation line: last 0 is first, step 0 is 1.
    std::array<std::int64_t, 3> Intervallo() {
        // Kept in 64 bits although each value fits an int: in Genera the target plus the step may
        // exceed the int range, for instance a last target near 2147483647 with a large step. A
        // line with 5 0 0 gives {5, 5, 1}, a single item.
        const std::int64_t primo = Intero();
        std::int64_t ultimo = Intero(), passo = Intero();
        if (ultimo == 0) ultimo = primo;
        if (passo == 0) passo = 1;
        return {primo, ultimo, passo};
    }
    /// One item more in list `tipo`; beyond its capacity a format error.
    void Aggiungi(int tipo, int capacita) {
        int& conto = p_.NumeriCarichiVOMA[static_cast<std::size_t>(tipo)];
        if (conto >= capacita) throw ErroreIO(ErroreFormato);
        // The enlarged counts are tried on a copy. The real count is raised only after the sizing
        // has succeeded, so running out of memory leaves it in step with the stored items.
        std::array<int, 6> conti = p_.NumeriCarichiVOMA;
        ++conti[static_cast<std::size_t>(tipo)];
        // By the time loads are read, NumNodi and NumElementi have reached their header values, so
        // this call changes only the load list. Called earlier, it would size the arrays to the
        // part read so far.
        DimensionaModello(p_, p_.NumNodi, p_.NumElementi, conti);
        ++conto;
    }
    /// An item on every target from first to last in steps; the count follows
    /// the items written, so an error leaves only whole items counted.
    template <class F>
    void Genera(int tipo, int capacita, std::int64_t primo, std::int64_t ultimo, std::int64_t passo, F&& voce) {
        // A backward step never reaches the last target: it only fills the list.
        for (std::int64_t k = primo; k <= ultimo; k += passo) {
            // First 2, last 10 and step 4 give items on 2, 6 and 10. A first target beyond the
            // last gives none. With a negative step the loop condition stays true, and the
            // capacity check in this call is what ends it.
            Aggiungi(tipo, capacita);
            const int i = p_.NumeriCarichiVOMA[static_cast<std::size_t>(tipo)];
            voce(i, static_cast<int>(k));
        }
    }

    suite::FileTesto& f_;
    ProgettoPiastra& p_;
};

}  // namespace

namespace {

/// Runs `scrivi` on the model converted to base units, then converts it back;
/// false when `scrivi` threw.
template <class F>
bool InUnitaBase(ProgettoPiastra& p, F&& scrivi) {
    // The conversion goes over the arrays by the counts, so their sizes are brought into line with
    // the counts first.
    DimensionaModello(p, p.NumNodi, p.NumElementi, p.NumeriCarichiVOMA);
    suite::ImpostaUnitaCorrenti();
    // With the factors inverted, the same conversion routine goes from the current units to base
    // units. The second inversion below restores the factors, and the second conversion brings the
    // model back.
    suite::InvertiFattoriUnita();
    ConvertiUnitaModelloVOMA(p);
    bool esito = false;
    // The exception stops here so that the steps after it run in any case. If it passed through,
    // the project would stay in base units with inverted factors.
    try {
        scrivi();
        esito = true;
    } catch (const std::exception&) {
    }
    suite::InvertiFattoriUnita();
    ConvertiUnitaModelloVOMA(p);
    return esito;
}

}  // namespace

void ScriviModelloVOMA(ProgrammaWOLB& programma, const std::string& nomeFile) {
    ProgettoPiastra& p = programma.progetto;
    const bool esito = InUnitaBase(p, [&] {
        suite::ScritturaTesto w(nomeFile);
        Scrittore s(w);
        ScriviLayout(s, p);
        // Comes last: when the layout throws, this line is not reached and the unfinished text is
        // not confirmed.
        w.Conferma();
    });
    // The message is shown only now, after the wrapper has put the model back in the current
    // units.
    if (!esito) Errore("0000Impossibile scrivere il file", nomeFile);
    OperazioneRiuscita() = esito;
}

// Although it only produces text, the call converts the project and back again while it runs,
// which is why it takes the program by non-const reference.
std::string TestoModelloVOMA(ProgrammaWOLB& programma) {
    ProgettoPiastra& p = programma.progetto;
    TestoInMemoria w;
    InUnitaBase(p, [&] {
        Scrittore s(w);
        ScriviLayout(s, p);
    });
    // A member of a local is not moved implicitly on return, so the explicit move saves copying
    // the whole text.
    return std::move(w.testo);
}

namespace {

/// The words of a text, in order.
std::vector<std::string_view> Parole(std::string_view testo) {
    // The words are views into `testo` and are valid only as long as that text lives. Any white
    // space separates, including line ends, so the comparison does not depend on how many blanks
    // or lines lie between words. The casts to unsigned char are needed because isspace is
    // undefined for negative values, which UTF-8 bytes can be.
    std::vector<std::string_view> parole;
    std::size_t i = 0;
    while (i < testo.size()) {
        while (i < testo.size() && std::isspace(static_cast<unsigned char>(testo[i]))) ++i;
        const std::size_t inizio = i;
        while (i < testo.size() && !std::isspace(static_cast<unsigned char>(testo[i]))) ++i;
        if (i > inizio) parole.push_back(testo.substr(inizio, i - inizio));
    }
    return parole;
}

/// A word that is a whole number.
std::optional<double> Numero(std::string_view parola) {
    double x = 0;
    // The number must take up the whole word: "12a" stops at the letter and is refused. from_chars
    // also accepts no leading plus sign and does not depend on the locale.
    const auto [fine, errore] = std::from_chars(parola.data(), parola.data() + parola.size(), x);
    if (errore != std::errc() || fine != parola.data() + parola.size()) return std::nullopt;
    return x;
}

}  // namespace

bool ModelliUguali(std::string_view a, std::string_view b) {
    const std::vector<std::string_view> pa = Parole(a), pb = Parole(b);
    if (pa.size() != pb.size()) return false;
    for (std::size_t k = 0; k < pa.size(); ++k) {
        // Equal spelling settles most words without parsing, and it is the only way two words that
        // are not numbers can agree.
        if (pa[k] == pb[k]) continue;
        const std::optional<double> x = Numero(pa[k]), y = Numero(pb[k]);
        // The tolerance scales with the larger number: 1000 and 1000.0000001 agree (1e-7 against
        // 1e-6), while 0 and 1e-12 do not. Writing it as a negated <= makes a NaN count as
        // different.
        if (!x || !y || !(std::fabs(*x - *y) <= 1e-9 * std::max(std::fabs(*x), std::fabs(*y)))) return false;
    }
    return true;
}

namespace {

// The same relative rule as in ModelliUguali. Two zeros agree because the test is <= and not <; a
// zero agrees with nothing else.
bool Vicini(double x, double y) { return std::fabs(x - y) <= 1e-9 * std::max(std::fabs(x), std::fabs(y)); }
template <std::size_t N>
bool Vicini(const std::array<double, N>& a, const std::array<double, N>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), [](double x, double y) { return Vicini(x, y); });
}
// The overloads from here on compare one item of each kind: integers exactly, reals through
// Vicini, since the unit conversions can move their last digits.
bool Uguali(const VincoloNodo& a, const VincoloNodo& b) { return a.Codici == b.Codici && Vicini(a.Molle, b.Molle); }
bool Uguali(const CaricoNodale& a, const CaricoNodale& b) {
    return a.Condizione == b.Condizione && a.Nodo == b.Nodo && Vicini(a.Valori, b.Valori);
}
bool Uguali(const CaricoLinea& a, const CaricoLinea& b) {
    return a.Condizione == b.Condizione && a.NumNodi == b.NumNodi && a.Nodi == b.Nodi && Vicini(a.Valori, b.Valori);
}
bool Uguali(const CaricoSuperficie& a, const CaricoSuperficie& b) {
    return a.Condizione == b.Condizione && a.Elemento == b.Elemento && Vicini(a.Pressione, b.Pressione);
}
bool Uguali(const CaricoVariabile& a, const CaricoVariabile& b) {
    return a.Condizione == b.Condizione && a.Elemento == b.Elemento && Vicini(a.Valori, b.Valori);
}
// The outcome rests on the condition, the node and DeltaT; a difference in Secondo alone is not
// seen.
bool Uguali(const CaricoTermico& a, const CaricoTermico& b) {
    return a.Condizione == b.Condizione && a.Nodo == b.Nodo && Vicini(a.DeltaT, b.DeltaT);
}
bool Uguali(const SpostImposto& a, const SpostImposto& b) {
    return a.Condizione == b.Condizione && a.Nodo == b.Nodo && a.Componente == b.Componente &&
           Vicini(a.Valore, b.Valore);
}
// This overload and the next must stand before the list template. Their argument types bring no
// lookup into this namespace, so the template finds only what is declared ahead of it.
bool Uguali(const std::array<int, 9>& a, const std::array<int, 9>& b) { return a == b; }
bool Uguali(int a, int b) { return a == b; }

/// Entries 1..n of two lists agree.
template <class T>
bool Uguali(const std::vector<T>& a, const std::vector<T>& b, int n) {
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // When the index runs past a list, the two agree only if both end there. For n = 5, two
        // lists of size 4 agree if entries 1..3 do, while sizes 4 and 6 differ at index 4.
        if (k >= a.size() || k >= b.size()) return k >= a.size() && k >= b.size();
        if (!Uguali(a[k], b[k])) return false;
    }
    return true;
}

}  // namespace

std::string DifferenzeModelli(const ProgettoPiastra& m, const ProgettoPiastra& g) {
    std::vector<std::string> parti;
    // Builds a part with both counts in brackets, the model's first and then the generated one's.
    const auto conteggi = [&](const char* parte, int a, int b) {
        parti.push_back(suite::TestoNumerato(parte) + " (" + std::to_string(a) + " " +
                        suite::TestoNumerato("0000nel modello,") + " " + std::to_string(b) + " " +
                        suite::TestoNumerato("0000generati") + ")");
    };
    const bool stessiNodi = m.NumNodi == g.NumNodi;
    if (!stessiNodi) {
        conteggi("0000nodi", m.NumNodi, g.NumNodi);
    } else {
        // Entries are compared only when the counts are equal, and the first node that differs
        // ends the loop, so the part is named once. The coordinates are indexed without a bound
        // check: both models must have arrays that cover NumNodi.
        for (int i = 1; i <= m.NumNodi; ++i) {
            const auto k = static_cast<std::size_t>(i);
            if (!Vicini(m.NodoX[k], g.NodoX[k]) || !Vicini(m.NodoY[k], g.NodoY[k])) {
                parti.push_back(suite::TestoNumerato("0000nodi"));
                break;
            }
        }
    }
    if (m.NumElementi != g.NumElementi) {
        conteggi("0000elementi", m.NumElementi, g.NumElementi);
    } else if (!Uguali(m.ElemNumNodi, g.ElemNumNodi, m.NumElementi) || !Uguali(m.ElemNodi, g.ElemNodi, m.NumElementi) ||
               !Uguali(m.ElemRegola, g.ElemRegola, m.NumElementi) ||
               !Uguali(m.ElemGruppo, g.ElemGruppo, m.NumElementi)) {
        parti.push_back(suite::TestoNumerato("0000elementi"));
    }
    // Restraints of different nodes say nothing more than the nodes do.
    if (stessiNodi && !Uguali(m.VincoliNodi, g.VincoliNodi, m.NumNodi))
        parti.push_back(suite::TestoNumerato("0000vincoli"));
    // The flag is also the loop condition: unequal counts skip the loop, and the first group that
    // differs ends it.
    bool gruppi = m.NumGruppiProprieta == g.NumGruppiProprieta;
    for (int k = 1; gruppi && k <= m.NumGruppiProprieta; ++k)
        gruppi = Vicini(m.GruppiProprieta[static_cast<std::size_t>(k)], g.GruppiProprieta[static_cast<std::size_t>(k)]);
    if (!gruppi) parti.push_back(suite::TestoNumerato("0000gruppi di proprietà"));
    if (m.TerrenoModello.Tipo != g.TerrenoModello.Tipo || !Vicini(m.TerrenoModello.Costanti, g.TerrenoModello.Costanti))
        parti.push_back(suite::TestoNumerato("0000terreno"));
    const auto& n = m.NumeriCarichiVOMA;
    // The counts of all six kinds are compared first, so `n` holds for both models in the list
    // comparisons that follow.
    const bool carichi = n == g.NumeriCarichiVOMA && Uguali(m.CarichiNodali, g.CarichiNodali, n[CarNodali]) &&
                         Uguali(m.CarichiLinea, g.CarichiLinea, n[CarLinea]) &&
                         Uguali(m.CarichiSuperficie, g.CarichiSuperficie, n[CarSuperficie]) &&
                         Uguali(m.CarichiVariabili, g.CarichiVariabili, n[CarVariabili]) &&
                         Uguali(m.CarichiTermici, g.CarichiTermici, n[CarTermici]) &&
                         Uguali(m.SpostImposti, g.SpostImposti, n[CarSpostImposti]);
    if (!carichi) parti.push_back(suite::TestoNumerato("0000carichi"));
    std::string testo;
    for (const std::string& parte : parti) testo += (testo.empty() ? "" : ", ") + parte;
    return testo;
}

void LeggiFileVOMA(ProgrammaWOLB& programma, const std::string& nomeFile) {
    ProgettoPiastra& p = programma.progetto;
    // Cleared first, so that the early return below already leaves the right outcome.
    OperazioneRiuscita() = false;
    suite::FileTesto f(nomeFile);
    try {
        f.ApriTesto();
    } catch (const ErroreIO&) {
        Errore("0000Impossibile aprire il file", nomeFile);
        return;
    }
    bool esito = false;
    // Declared outside the try so that Azzerato can still be asked after Leggi has thrown.
    Lettore lettore(f, p);
    try {
        lettore.Leggi();
        esito = true;
    } catch (const ErroreIO&) {
        Errore("0000Errore di formato nel file", nomeFile);
    } catch (const std::bad_alloc&) {
        Errore("0000Errore di formato nel file", nomeFile);  // the file's error, not the program's end
    }
    // A failure to close changes nothing in the outcome: the data has been read or refused by now.
    try {
        f.Chiudi();
    } catch (const ErroreIO&) {
    }
    // Runs after a failed read too: the items read before the error are in base units and must be
    // converted like those of a whole file.
    suite::ImpostaUnitaCorrenti();
    // A header that failed its checks left the previous model, in the current units, alone.
    if (lettore.Azzerato) ConvertiUnitaModelloVOMA(p);
    OperazioneRiuscita() = esito;
}

}  // namespace wolb
