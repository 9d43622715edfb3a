#include "wolb/fem/ModelloVOMA.h"

#include <filesystem>
#include <limits>
#include <new>

#include "foundation/Messaggi.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "foundation/TxtFls.h"

namespace wolb {
namespace {

using suite::ErroreIO;

// Errors that end the reading with a message of their own instead of the
// format-error text.
struct ErroreLettura {
    std::string Messaggio;
};

class Lettore {
public:
    explicit Lettore(suite::FileTesto& f) : f_(f) {}

    int Intero() {
        const std::int64_t v = f_.LeggiIntero();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            throw ErroreIO(106);
        return static_cast<int>(v);
    }
    /// An integer in 1..massimo, anything else a format error.
    int Numero(int massimo) {
        const int v = Intero();
        if (v < 1 || v > massimo) throw ErroreIO(106);
        return v;
    }
    double Reale() { return f_.LeggiReale(); }
    void Salta() { f_.ProssimaRiga(); }
    std::string Riga() { return f_.LeggiRiga(); }
    std::string Testo() { return f_.LeggiTesto(); }

    /// A record range: first, last, step; last 0 means first, step 0 means 1.
    void Intervallo(int& primo, int& ultimo, int& passo, int massimo) {
        primo = Numero(massimo);
        ultimo = Intero();
        passo = Intero();
        if (passo < 0 || ultimo < 0 || ultimo > massimo) throw ErroreIO(106);
        if (ultimo == 0) ultimo = primo;
        if (passo == 0) passo = 1;
    }

private:
    suite::FileTesto& f_;
};

void LeggiIntestazione(DatiVOMA& d, Lettore& l, std::uintmax_t lunghezza) {
    l.Riga();
    d.TitoloModello[0] = l.Riga();
    d.TitoloModello[1] = l.Riga();
    int* conteggi[] = {&d.NNodi,          &d.NElementi,  &d.NMateriali,     &d.NRigheVincoli,
                       &d.NCondizioni,    &d.NSpostImposti, &d.NCarNodali,  &d.NCarLinea,
                       &d.NCarSuperficie, &d.NCarVariabili, &d.NCarTermici};
    for (int* c : conteggi) {
        *c = l.Intero();
        l.Salta();
    }
    // Counts that no file of this length can hold would only size arrays for
    // nothing; NRigheVincoli is not used.
    for (int* c : conteggi) {
        if (c == &d.NRigheVincoli) continue;
        if (*c < 0 || static_cast<std::uintmax_t>(*c) > lunghezza) throw ErroreIO(106);
    }
    if (static_cast<long long>(d.NCondizioni) * (static_cast<long long>(d.NNodi) + d.NElementi) >
        MaxTabelleCondizione)
        throw ErroreIO(106);
}

}  // namespace

void DimensionaModello(DatiVOMA& d) {
    const auto n = static_cast<std::size_t>(d.NNodi) + 1;
    const auto e = static_cast<std::size_t>(d.NElementi) + 1;
    d.NomiCondizioniCalcolo.assign(static_cast<std::size_t>(d.NCondizioni) + 1, {});
    d.CoordX.assign(n, 0);
    d.CoordY.assign(n, 0);
    d.ElNumNodi.assign(e, 0);
    d.ElRegola.assign(e, 0);
    d.ElMateriale.assign(e, 0);
    d.ElNodi.assign(e, {});
    d.CodiciVincolo.assign(n, {});
    d.CostantiMolla.assign(n, {});
    d.ValoriMateriali.assign(static_cast<std::size_t>(d.NMateriali) + 1, {});
    d.RecSpostImposti.assign(static_cast<std::size_t>(d.NSpostImposti) + 1, {});
    d.RecCarichiNodali.assign(static_cast<std::size_t>(d.NCarNodali) + 1, {});
    d.RecCarichiLinea.assign(static_cast<std::size_t>(d.NCarLinea) + 1, {});
    d.RecCarichiSuperficie.assign(static_cast<std::size_t>(d.NCarSuperficie) + 1, {});
    d.RecCarichiVariabili.assign(static_cast<std::size_t>(d.NCarVariabili) + 1, {});
    d.RecCarichiTermici.assign(static_cast<std::size_t>(d.NCarTermici) + 1, {});
}

namespace {

void LeggiCorpo(DatiVOMA& d, Lettore& l) {
    const int N = d.NNodi, E = d.NElementi, C = d.NCondizioni;
    d.ModelloTerreno.Parola = l.Riga();
    for (double& k : d.ModelloTerreno.Costanti) {
        k = l.Reale();
        l.Salta();
    }
    for (int c = 1; c <= C; ++c) d.NomiCondizioniCalcolo[c] = l.Riga();

    l.Riga();
    for (int i = 1; i <= N; ++i) {
        d.CoordX[i] = l.Reale();
        d.CoordY[i] = l.Reale();
        l.Salta();
    }

    l.Riga();
    for (int e = 1; e <= E; ++e) {
        const int n = l.Intero();
        if (n < 0 || n > 8) throw ErroreIO(106);
        d.ElNumNodi[e] = n;
        d.ElRegola[e] = l.Intero();
        d.ElMateriale[e] = l.Numero(d.NMateriali);
        l.Intero();  // the writer's structural number: not used by the solver
        l.Salta();
        for (int k = 1; k <= n; ++k) d.ElNodi[e][k] = l.Numero(N);
        l.Salta();
    }

    l.Riga();
    for (int m = 1; m <= d.NMateriali; ++m) {
        auto& v = d.ValoriMateriali[m];
        for (int k = 0; k < 6; ++k) v[k] = l.Reale();
        l.Salta();
        for (int k = 6; k < 12; ++k) v[k] = l.Reale();
        l.Salta();
    }

    l.Riga();
    for (int b = 1; b <= N;) {
        const int ultimo = l.Intero();
        if (ultimo < b || ultimo > N) throw ErroreIO(106);
        std::array<int, 3> codici{};
        std::array<double, 3> molle{};
        for (int& c : codici) c = l.Intero();
        for (double& k : molle) k = l.Reale();
        l.Salta();
        for (int i = b; i <= ultimo; ++i) {
            d.CodiciVincolo[i] = codici;
            d.CostantiMolla[i] = molle;
        }
        b = ultimo + 1;
    }

    l.Riga();
    for (int i = 1; i <= d.NSpostImposti; ++i) {
        auto& r = d.RecSpostImposti[i];
        r.Condizione = l.Numero(C);
        l.Intervallo(r.Primo, r.Ultimo, r.Passo, N);
        r.Componente = l.Testo();
        l.Salta();
        r.Valore = l.Reale();
        l.Salta();
    }

    l.Riga();
    for (int i = 1; i <= d.NCarNodali; ++i) {
        auto& r = d.RecCarichiNodali[i];
        r.Condizione = l.Numero(C);
        l.Intervallo(r.Primo, r.Ultimo, r.Passo, N);
        l.Salta();
        r.Fz = l.Reale();
        r.Mx = l.Reale();
        r.My = l.Reale();
        l.Salta();
    }

    l.Riga();
    for (int i = 1; i <= d.NCarLinea; ++i) {
        auto& r = d.RecCarichiLinea[i];
        r.Condizione = l.Numero(C);
        l.Salta();
        r.NumNodi = l.Intero();
        l.Salta();
        if (r.NumNodi < 0) throw ErroreIO(106);
        if (r.NumNodi > MaxNodiCaricoLinea) {
            r.NumNodi = 0;
            throw ErroreLettura{
                suite::TestoNumerato("0000Troppi nodi nella sequenza del carico di linea") + " " +
                std::to_string(i) + "\r\n" + suite::TestoNumerato("0000Elaborazione impossibile.")};
        }
        for (int k = 1; k <= r.NumNodi; ++k) {
            r.Nodi[k] = l.Numero(N);
            l.Salta();
        }
        for (double& v : r.Valori) v = l.Reale();
        l.Salta();
    }

    l.Riga();
    for (int i = 1; i <= d.NCarSuperficie; ++i) {
        auto& r = d.RecCarichiSuperficie[i];
        r.Condizione = l.Numero(C);
        l.Intervallo(r.Primo, r.Ultimo, r.Passo, E);
        l.Salta();
        r.Pressione = l.Reale();
        l.Salta();
    }

    l.Riga();
    for (int i = 1; i <= d.NCarVariabili; ++i) {
        auto& r = d.RecCarichiVariabili[i];
        r.Condizione = l.Numero(C);
        r.Elemento = l.Numero(E);
        l.Salta();
        for (double& p : r.Pressioni) p = l.Reale();
        l.Salta();
    }

    l.Riga();
    for (int i = 1; i <= d.NCarTermici; ++i) {
        auto& r = d.RecCarichiTermici[i];
        r.Condizione = l.Numero(C);
        l.Intervallo(r.Primo, r.Ultimo, r.Passo, N);
        l.Salta();
        r.DeltaT = l.Reale();
        l.Salta();
    }
}

void ErroreBox(const std::string& testo) {
    suite::Messaggi().Bip();
    suite::MostraErrore(testo);
}

}  // namespace

void LeggiModelloVOMA(DatiVOMA& d, ContestoVOMA& ctx, const std::string& nomeFile,
                      bool soloIntestazione) {
    ctx.OperazioneRiuscita = false;
    suite::FileTesto f(nomeFile);
    try {
        f.ApriTesto();
    } catch (const ErroreIO&) {
        ErroreBox(suite::TestoNumerato("0000Impossibile aprire il file") + " " + nomeFile);
        return;
    }
    ctx.MessaggioCalcolo = suite::TestoNumerato("0000Errore di formato nel file ") + nomeFile;
    std::error_code ec;
    const std::uintmax_t lunghezza = std::filesystem::file_size(nomeFile, ec);
    Lettore l(f);
    try {
        LeggiIntestazione(d, l, ec ? 0 : lunghezza);
        if (!soloIntestazione) {
            DimensionaModello(d);
            LeggiCorpo(d, l);
        }
    } catch (const ErroreLettura& e) {
        ctx.MessaggioCalcolo = e.Messaggio;
        ErroreBox(ctx.MessaggioCalcolo);
        return;
    } catch (const ErroreIO&) {
        ErroreBox(ctx.MessaggioCalcolo);
        return;
    } catch (const std::bad_alloc&) {
        // Counts that fit the file but not the memory: the file's error, not the program's end.
        ErroreBox(ctx.MessaggioCalcolo);
        return;
    }
    ctx.OperazioneRiuscita = true;
    ctx.MessaggioCalcolo.clear();
    try {
        f.Chiudi();
    } catch (const ErroreIO&) {
        ErroreBox(suite::TestoNumerato("0000Impossibile chiudere il file") + " " + nomeFile);
    }
}

DialettoModello DialettoModello::Programma(int numMateriali) {
    DialettoModello d;
    d.Riga7 = numMateriali;
    return d;
}

DialettoModello DialettoModello::Generatore(int numPezzi, std::vector<int> pezzi) {
    DialettoModello d;
    d.BannerElementi = BannerElementiGeneratore;
    d.BannerMateriali = BannerMaterialiGeneratore;
    d.Riga7 = numPezzi;
    d.Strutturale = std::move(pezzi);
    return d;
}

namespace {

class Riga {
public:
    Riga& I(std::int64_t n) {
        Separa();
        suite::AggiungiInteroFile(s_, n);
        return *this;
    }
    Riga& R(double x) {
        Separa();
        suite::AggiungiRealeFile(s_, x);
        return *this;
    }
    Riga& T(std::string_view t) {
        s_ += t;
        return *this;
    }
    const std::string& Testo() const { return s_; }

private:
    void Separa() {
        if (!s_.empty()) s_ += ' ';
    }
    std::string s_;
};

void ScriviIntervallo(suite::ScritturaTesto& w, int c, int primo, int ultimo, int passo) {
    w.ScriviRiga(Riga().I(c).I(primo).I(ultimo).I(passo).Testo());
}

bool StessiVincoli(const DatiVOMA& d, int a, int b) {
    return d.CodiciVincolo[a] == d.CodiciVincolo[b] && d.CostantiMolla[a] == d.CostantiMolla[b];
}

void ScriviVincolo(suite::ScritturaTesto& w, const DatiVOMA& d, int nodo) {
    Riga r;
    r.I(nodo);
    for (int c : d.CodiciVincolo[nodo]) r.I(c);
    for (double k : d.CostantiMolla[nodo]) r.R(k);
    w.ScriviRiga(r.Testo());
}

}  // namespace

bool ScriviModelloFile(const DatiVOMA& d, const DialettoModello& dialetto,
                       const std::string& nomeFile) {
    try {
        suite::ScritturaTesto w(nomeFile);
        w.ScriviRiga("VOMA input file 4.0");
        w.ScriviRiga(d.TitoloModello[0]);
        w.ScriviRiga(d.TitoloModello[1]);
        for (int n : {d.NNodi, d.NElementi, d.NMateriali, dialetto.Riga7, d.NCondizioni,
                      d.NSpostImposti, d.NCarNodali, d.NCarLinea, d.NCarSuperficie,
                      d.NCarVariabili, d.NCarTermici})
            w.ScriviRiga(suite::InteroFile(n));
        w.ScriviRiga(d.ModelloTerreno.Parola);
        for (double k : d.ModelloTerreno.Costanti) w.ScriviRiga(suite::RealeFile(k));
        for (int c = 1; c <= d.NCondizioni; ++c) w.ScriviRiga(d.NomiCondizioniCalcolo[c]);

        w.ScriviRiga("********** NODAL COORDS **********");
        for (int i = 1; i <= d.NNodi; ++i) w.ScriviRiga(Riga().R(d.CoordX[i]).R(d.CoordY[i]).Testo());

        w.ScriviRiga(dialetto.BannerElementi);
        for (int e = 1; e <= d.NElementi; ++e) {
            const int strutturale = static_cast<std::size_t>(e) < dialetto.Strutturale.size()
                                        ? dialetto.Strutturale[e]
                                        : 0;
            w.ScriviRiga(Riga().I(d.ElNumNodi[e]).I(d.ElRegola[e]).I(d.ElMateriale[e])
                             .I(strutturale).Testo());
            std::string nodi;
            for (int k = 1; k <= d.ElNumNodi[e]; ++k) {
                suite::AggiungiInteroFile(nodi, d.ElNodi[e][k]);
                nodi += ' ';
            }
            w.ScriviRiga(nodi);
        }

        w.ScriviRiga(dialetto.BannerMateriali);
        for (int m = 1; m <= d.NMateriali; ++m) {
            Riga a, b;
            for (int k = 0; k < 6; ++k) a.R(d.ValoriMateriali[m][k]);
            for (int k = 6; k < 12; ++k) b.R(d.ValoriMateriali[m][k]);
            w.ScriviRiga(a.Testo());
            w.ScriviRiga(b.Testo());
        }

        w.ScriviRiga("*********** CONSTRAINS ***********");
        for (int i = 2; i <= d.NNodi; ++i)
            if (!StessiVincoli(d, i, i - 1)) ScriviVincolo(w, d, i - 1);
        if (d.NNodi > 0) ScriviVincolo(w, d, d.NNodi);

        w.ScriviRiga("******** IMPOSED DISPLACEMENTS ********");
        for (int i = 1; i <= d.NSpostImposti; ++i) {
            const auto& r = d.RecSpostImposti[i];
            Riga riga;
            riga.I(r.Condizione).I(r.Primo).I(r.Ultimo).I(r.Passo);
            // The reader keeps the separating blank in the component text.
            if (r.Componente.empty() || r.Componente.front() != ' ') riga.T(" ");
            riga.T(r.Componente);
            w.ScriviRiga(riga.Testo());
            w.ScriviRiga(suite::RealeFile(r.Valore));
        }

        w.ScriviRiga("************* NODAL LOADS *************");
        for (int i = 1; i <= d.NCarNodali; ++i) {
            const auto& r = d.RecCarichiNodali[i];
            ScriviIntervallo(w, r.Condizione, r.Primo, r.Ultimo, r.Passo);
            w.ScriviRiga(Riga().R(r.Fz).R(r.Mx).R(r.My).Testo());
        }

        w.ScriviRiga("************** LINE LOADS *************");
        for (int i = 1; i <= d.NCarLinea; ++i) {
            const auto& r = d.RecCarichiLinea[i];
            w.ScriviRiga(suite::InteroFile(r.Condizione));
            w.ScriviRiga(suite::InteroFile(r.NumNodi));
            for (int k = 1; k <= r.NumNodi; ++k) w.ScriviRiga(suite::InteroFile(r.Nodi[k]));
            Riga v;
            for (double x : r.Valori) v.R(x);
            w.ScriviRiga(v.Testo());
        }

        w.ScriviRiga("******** UNIFORM SURFACE LOADS ********");
        for (int i = 1; i <= d.NCarSuperficie; ++i) {
            const auto& r = d.RecCarichiSuperficie[i];
            ScriviIntervallo(w, r.Condizione, r.Primo, r.Ultimo, r.Passo);
            w.ScriviRiga(suite::RealeFile(r.Pressione));
        }

        w.ScriviRiga("******* VARIABLE SURFACE LOADS ********");
        for (int i = 1; i <= d.NCarVariabili; ++i) {
            const auto& r = d.RecCarichiVariabili[i];
            w.ScriviRiga(Riga().I(r.Condizione).I(r.Elemento).Testo());
            Riga v;
            for (double x : r.Pressioni) v.R(x);
            w.ScriviRiga(v.Testo());
        }

        w.ScriviRiga("************ TERMAL LOADS *************");
        for (int i = 1; i <= d.NCarTermici; ++i) {
            const auto& r = d.RecCarichiTermici[i];
            ScriviIntervallo(w, r.Condizione, r.Primo, r.Ultimo, r.Passo);
            w.ScriviRiga(suite::RealeFile(r.DeltaT));
        }
        w.Conferma();
        return true;
    } catch (const suite::ErroreIO&) {
        return false;
    }
}

}  // namespace wolb
