#include "vux/core/Configurazione.h"

#include <initializer_list>
#include <string_view>
#include <utility>

#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "foundation/TxtFls.h"

namespace vux {
namespace {

using suite::ImpostazioniSuite;

constexpr const char* Intestazione = "vuxcfg0100";
constexpr const char* Estensione = "*********** VUX 9.4 extension ***********";

// A count the readers cannot take back: a file written with it would fail
// every program's start, so nothing is written.
struct ConteggioNonValido {};

class Scrittore {
public:
    explicit Scrittore(suite::ScritturaTesto& f) : f_(f) {}

    void Riga(std::string_view testo) { f_.ScriviRiga(testo); }
    void Intero(std::int64_t n) { f_.ScriviIntero(n).ScriviRiga(); }
    // Reals of one line, one blank between them.
    void Reali(std::initializer_list<double> x) {
        bool primo = true;
        for (double v : x) {
            if (!primo) f_.Scrivi(" ");
            f_.ScriviReale(v);
            primo = false;
        }
        f_.ScriviRiga();
    }
    void Coefficienti(const ImpostazioniSuite& imp, int norma, int primo, int ultimo) {
        for (int p = primo; p <= ultimo; ++p) {
            if (p > primo) f_.Scrivi(" ");
            f_.ScriviReale(imp.ParametriNorme[p][norma]);
        }
        f_.ScriviRiga();
    }
    void InsiemeB(const ImpostazioniSuite& imp, int norma) {
        Coefficienti(imp, norma, 12, 21);
        Coefficienti(imp, norma, 22, 31);
        Coefficienti(imp, norma, 32, 37);
    }
    void Categorie(const suite::CategorieNorma& c) {
        if (c.N < 0 || c.N > suite::MaxCategorieCarico) throw ConteggioNonValido{};
        Intero(c.N);
        for (int i = 1; i <= c.N; ++i) {
            Riga(c.Nome[i]);
            Reali({c.Psi0[i], c.Psi1[i], c.Psi2[i]});
        }
    }
    // The file gives each unit's size in the base unit; the settings keep the
    // factor from the base unit, its reciprocal.
    void GruppoUnita(const suite::TabellaUnita& t) {
        if (t.N < 0 || t.N > suite::MaxUnitaAlternative) throw ConteggioNonValido{};
        Intero(t.N);
        for (int j = 1; j <= t.N; ++j) {
            f_.ScriviReale(1.0 / t.Fattori[j]).Scrivi(" ").ScriviRiga(t.Nomi[j]);
        }
    }

private:
    suite::ScritturaTesto& f_;
};

void Scrivi(suite::ScritturaTesto& file, const ImpostazioniSuite& imp) {
    Scrittore s(file);
    s.Riga(Intestazione);
    s.Riga(imp.CodiceLingua);
    for (const suite::TabellaUnita& t : imp.Unita) s.GruppoUnita(t);
    for (const std::string& nome : imp.NomiUnita) s.Riga(nome);
    s.Riga(imp.RigaRiservata);
    s.Riga(imp.NomeUtente);
    s.Riga(imp.NomeSocieta);
    for (int m = 1; m <= 3; ++m) {
        const suite::Materiale& mat = imp.MaterialiBase[m];
        s.Reali({mat.E, mat.Nu, mat.Peso, mat.Alfa});
    }
    s.Riga(suite::InteroFile(imp.PosizioneBarra[0]) + " " + suite::InteroFile(imp.PosizioneBarra[1]));
    s.Riga(imp.CartellaArchivioAcciaio);
    s.Riga(imp.CartellaArchivioPrecompresso);
    s.Riga(imp.NomiNorme[0]);
    for (int c = 1; c <= 2; ++c) {
        s.Riga(imp.NomiNorme[c]);
        s.Coefficienti(imp, c, 1, 11);
        s.Categorie(imp.CategorieCarico[c]);
    }
    s.Riga(suite::InteroFile(imp.StatoAvvisi.Valore1) + " " + suite::InteroFile(imp.StatoAvvisi.Valore2));
    s.Riga(imp.StatoAvvisi.Testo1);
    s.Riga(imp.StatoAvvisi.Testo2);
    for (int c = 1; c <= 2; ++c) s.InsiemeB(imp, c);
    s.Riga(Estensione);
    s.Riga(imp.NomiNorme[3]);
    s.Coefficienti(imp, 3, 1, 11);
    s.InsiemeB(imp, 3);
    s.Categorie(imp.CategorieCarico[3]);
}

}  // namespace

std::string AggiungiBarra(std::string cartella) {
    if (!cartella.empty() && cartella.back() != '/' && cartella.back() != '\\') cartella += '/';
    return cartella;
}

namespace {

// Every program reads this file at start: it is replaced only once the new
// one is complete, so a failure leaves the previous settings in place.
template <typename... Dove>
int ScriviFile(Dove&&... dove) {
    try {
        suite::ScritturaTesto file(std::forward<Dove>(dove)...);
        Scrivi(file, suite::Impostazioni());
        file.Conferma();
        return 0;
    } catch (...) {
        return 1;
    }
}

}  // namespace

int ScriviConfigurazione(const std::string& cartella) { return ScriviFile(AggiungiBarra(cartella) + "vux.ini"); }

int ScriviConfigurazione(int cartella, const std::string& nome, unsigned permessi) {
    return ScriviFile(cartella, nome, permessi);
}

}  // namespace vux
