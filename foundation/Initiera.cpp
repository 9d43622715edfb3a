#include "foundation/Initiera.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>

#include "foundation/CodePage.h"
#include "foundation/Messaggi.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "foundation/TxtFls.h"
#include "foundation/Unita.h"

namespace suite {
namespace {

ImpostazioniSuite impostazioni;

constexpr const char* IntestazioneConfigurazione = "vuxcfg0100";
constexpr const char* NomeConfigurazione = "vux.ini";
constexpr const char* CartellaTraduzioni = "VUXLAN/";
constexpr int MaxNomeUnita = 6;
// Ids are four characters, so no literal can reach an entry above 9999: a table
// keeps at most 10000 entries whatever count its file gives (a damaged count of
// two billion must not allocate gigabytes), which the lookup cannot tell apart
// from the full length. Lines for higher ids are still read and checked.
constexpr std::int64_t MaxIdTesto = 9999;

// Blanks and control characters off both ends.
std::string Rifinisci(std::string s) {
    auto blank = [](unsigned char c) { return c <= ' '; };
    std::size_t a = 0, b = s.size();
    while (a < b && blank(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && blank(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

// Characters (code points) of a UTF-8 text: unit names are limited in characters,
// and the file's bytes above 127 become two or three UTF-8 bytes in memory.
std::size_t Caratteri(const std::string& s) {
    return static_cast<std::size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string Maiuscolo(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The positional reads of the settings file. A Ctrl-Z ends the data, and the
// text reader then yields empty texts and zeros without failing; for the
// settings that would pass a cut file off as one whose design codes have empty
// names and zero partial coefficients. So every item read here first asks
// whether data remain and, like a read past the file's end, fails when none do.
struct Lettore {
    FileTesto& f;

    void Dati() { f.RichiediDati(); }
    std::string Riga() {
        Dati();
        return f.LeggiRiga();
    }
    std::string RigaRifinita() { return Rifinisci(Riga()); }
    // A value stored in a 32-bit integer: a number outside its range is not one.
    int Intero() {
        Dati();
        const std::int64_t v = f.LeggiIntero();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            throw ErroreIO(106);
        return static_cast<int>(v);
    }
    double Reale() {
        Dati();
        return f.LeggiReale();
    }
    void Fine() { f.ProssimaRiga(); }
    int ConteggioRiga() {
        const int n = Intero();
        Fine();
        if (n < 0) throw ErroreIO(106);
        return n;
    }
    // Before each line of a counted block: lines skipped without being read must
    // not spin on at a Ctrl-Z through a count of up to two billion.
    void ProssimoElemento() { Dati(); }
    // Coefficients primo..ultimo of one design code, on one line.
    void Coefficienti(ImpostazioniSuite& imp, int norma, int primo, int ultimo) {
        for (int p = primo; p <= ultimo; ++p) imp.ParametriNorme[p][norma] = Reale();
        Fine();
    }
};

// One unit group: the count, then "x name" lines; x is how many base units one
// of the unit makes, the factor kept is its reciprocal.
void LeggiGruppoUnita(Lettore& l, TabellaUnita& t) {
    const int n = l.ConteggioRiga();
    int k = 0;
    struct Conta {  // the count of the kind follows what was kept, even on a failure
        TabellaUnita& t;
        int& k;
        ~Conta() {
            if (k > 0) t.N = k;
        }
    } conta{t, k};
    for (int riga = 0; riga < n; ++riga) {
        l.ProssimoElemento();
        const double x = l.Reale();
        std::string nome = l.f.LeggiTesto();
        l.Fine();
        if (k >= MaxUnitaAlternative) continue;
        const double f = x == 0 ? -1.0 : 1.0 / x;
        // A size so small that its reciprocal overflows is not a unit: every value
        // converted with it would become infinite.
        if (std::isinf(f)) throw ErroreIO(106);
        if (!(f > 0)) continue;
        nome = Rifinisci(std::move(nome));
        if (nome == t.Nomi[0] || std::find(t.Nomi.begin() + 1, t.Nomi.begin() + 1 + k, nome) !=
                                     t.Nomi.begin() + 1 + k)
            nome.clear();
        const std::size_t c = Caratteri(nome);
        if (c < 1 || c > MaxNomeUnita) continue;
        ++k;
        t.Nomi[k] = nome;
        t.Fattori[k] = f;
    }
}

void LeggiMateriale(Lettore& l, Materiale& m) {
    const double e = l.Reale(), nu = l.Reale(), peso = l.Reale(), alfa = l.Reale();
    l.Fine();
    if (e > 0) m.E = e;
    if (nu >= 0 && nu < 1) m.Nu = nu;
    if (peso >= 0) m.Peso = peso;
    m.Alfa = alfa;
}

void LeggiFileConfigurazione(FileTesto& file, ImpostazioniSuite& imp, bool traduzione) {
    Lettore l{file};
    file.ApriTesto();
    if (l.Riga() != IntestazioneConfigurazione) throw ErroreIO(106);

    std::string lingua = l.RigaRifinita();
    if (Caratteri(lingua) > 3) {
        // The last three characters, counted as characters, not bytes.
        std::size_t i = lingua.size();
        for (int presi = 0; presi < 3 && i > 0;) {
            --i;
            if ((static_cast<unsigned char>(lingua[i]) & 0xC0) != 0x80) ++presi;
        }
        lingua.erase(0, i);
        // The three may begin with a control character that the trim had left
        // inside the line; trimmed again, the code reads back as it is written.
        lingua = Rifinisci(std::move(lingua));
    }
    imp.CodiceLingua = lingua;
    if (traduzione) CaricaTraduzione(imp.CodiceLingua);

    for (TabellaUnita& t : imp.Unita) LeggiGruppoUnita(l, t);
    for (std::string& nome : imp.NomiUnita) nome = l.RigaRifinita();

    imp.RigaRiservata = l.Riga();
    imp.NomeUtente = l.Riga();
    imp.NomeSocieta = l.Riga();

    for (int m = 1; m <= 3; ++m) LeggiMateriale(l, imp.MaterialiBase[m]);

    imp.PosizioneBarra[0] = l.Intero();
    imp.PosizioneBarra[1] = l.Intero();
    l.Fine();

    imp.CartellaArchivioAcciaio = l.RigaRifinita();
    imp.CartellaArchivioPrecompresso = l.RigaRifinita();

    imp.NomiNorme[0] = l.Riga();
    for (int c = 1; c <= 2; ++c) {
        imp.NomiNorme[c] = l.Riga();
        l.Coefficienti(imp, c, 1, 11);
        LeggiCategorieCarico(file, imp.CategorieCarico[c]);
    }

    imp.StatoAvvisi.Valore1 = l.Intero();
    imp.StatoAvvisi.Valore2 = l.Intero();
    l.Fine();
    imp.StatoAvvisi.Testo1 = l.Riga();
    imp.StatoAvvisi.Testo2 = l.Riga();

    for (int c = 1; c <= 2; ++c) {
        l.Coefficienti(imp, c, 12, 21);
        l.Coefficienti(imp, c, 22, 31);
        l.Coefficienti(imp, c, 32, 37);
    }

    // The block the launcher and the installer append for code 3; older files
    // end before it, so anything wrong in it is simply the end of the settings.
    try {
        l.Riga();
        imp.NomiNorme[3] = l.Riga();
        l.Coefficienti(imp, 3, 1, 11);
        l.Coefficienti(imp, 3, 12, 21);
        l.Coefficienti(imp, 3, 22, 31);
        l.Coefficienti(imp, 3, 32, 37);
        LeggiCategorieCarico(file, imp.CategorieCarico[3]);
    } catch (...) {
    }
}

struct Categoria {
    const char* nome13;
    const char* nome2;
    double psi0, psi1, psi2;
};

constexpr Categoria CategorieDefault[] = {
    {"cat.A-Sovracc. ambienti residenziali", "Cat.A: ambienti residenziali", 0.7, 0.5, 0.3},
    {"cat.B-Sovracc. uffici", "Cat.B: uffici", 0.7, 0.5, 0.3},
    {"cat.C-Sovracc. aree congresso", "Cat.C: aree congresso", 0.7, 0.7, 0.6},
    {"cat.D-Sovracc. aree commerciali", "Cat.D: aree commerciali", 0.7, 0.7, 0.6},
    {"cat.E-Sovracc. biblioteca,magazzino", "Cat.E: biblioteca,magazzino", 1.0, 0.9, 0.8},
    {"cat.F-Rimesse e parcheggi autoveicoli <=30 KN", "Cat.F: area traffico leggero <=30kN", 0.7,
     0.7, 0.6},
    {"cat.G-Rimesse e parcheggi autoveicoli >30 KN",
     "Cat.G: area traffico 30kN < veicoli <= 160kN", 0.7, 0.5, 0.3},
    {"cat.H-Sovracc. tetto e sottotetto", "Cat.H: tetto", 0, 0, 0},
    {"Vento", "Vento", 0.6, 0.2, 0},
    {"Neve A<1000m", "Neve H<=1000 mslm", 0.5, 0.2, 0},
    {"Neve A>1000m", "Neve H>1000 mslm", 0.7, 0.5, 0.2},
    {"(T) Variazioni termiche", "(T) Variazioni termiche", 0.6, 0.5, 0},
    {"(R1) Traffico tab.5.1.IV gr1/tandem", "(R1) Traffico gr1a/tandem", 0.75, 0.75, 0},
    {"(R2) Traffico tab.5.1.IV gr1/UDL", "(R2) Traffico gr1a/UDL", 0.4, 0.4, 0},
    {"(R3) Traffico tab.5.1.IV folla", "(R3) Traffico gr4/folla", 0, 0.75, 0},
    {"(R4) Traffico tab.5.1.IV schema 2", "(R4) Traffico gr1b/asse singolo", 0, 0.75, 0},
};

// Partial coefficients 1..37 of codes 1, 2 and 3; the even numbers 22..36 carry
// values, the odd ones from 23 on are 0.
constexpr double ParametriDefault[NumeroParametriNorma + 1][3] = {
    {0, 0, 0},                                                            // unused
    {1.3, 1.35, 1.3},                                                     // 1
    {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1},                // 2..6
    {1.5, 1.5, 1.5},                                                      // 7
    {0, 0, 0},                                                            // 8
    {1.2, 1.0, 1.2},                                                      // 9
    {1, 1, 1}, {1, 1, 1},                                                 // 10, 11
    {1.1, 1.05, 1.1},                                                     // 12
    {0.9, 0.95, 0.9},                                                     // 13
    {1, 1, 1}, {1, 1, 1},                                                 // 14, 15
    {1.5, 0, 1.5}, {0, 0, 0.8},                                           // 16, 17
    {1.5, 0, 1.5}, {0, 0, 0.8},                                           // 18, 19
    {1.3, 0, 1.3}, {0, 0, 0.8},                                           // 20, 21
    {1.5, 1.5, 1.5}, {0, 0, 0},                                           // 22, 23
    {1.3, 1.3, 1.3}, {0, 0, 0},                                           // 24, 25
    {1.35, 1.35, 1.35}, {0, 0, 0},                                        // 26, 27
    {1.35, 1.35, 1.35}, {0, 0, 0},                                        // 28, 29
    {1.15, 1.15, 1.15}, {0, 0, 0},                                        // 30, 31
    {1.2, 1.5, 1.2}, {0, 0, 0},                                           // 32, 33
    {1.2, 1.2, 1.2}, {0, 0, 0},                                           // 34, 35
    {1.0, 1.0, 1.0}, {0, 0, 0},                                           // 36, 37
};

}  // namespace

ImpostazioniSuite& Impostazioni() { return impostazioni; }

void Bip() { Messaggi().Bip(); }

void ConfigurazioneDefault() {
    ImpostazioniSuite& imp = impostazioni;
    imp.CodiceLingua = "ITA";

    static const char* const basi[NumeroTipiUnita] = {"cm", "Kg", "N", "Pa", "C", "rad"};
    for (int k = 0; k < NumeroTipiUnita; ++k) {
        TabellaUnita& t = imp.Unita[k];
        t.N = 0;
        t.Nomi.fill({});
        t.Fattori.fill(0);
        imp.NomiUnita[k] = basi[k];
        t.Nomi[0] = imp.NomiUnita[k];
        imp.FattoriUnita[k] = 1;
    }

    imp.RigaRiservata.clear();
    imp.NomeUtente.clear();
    imp.NomeSocieta.clear();
    imp.MaterialiBase[0] = {};
    imp.MaterialiBase[1] = {3500000, 0.2, 0.024525, 0.00001};
    imp.MaterialiBase[2] = {21000000, 0.3, 0.0770085, 0.00001};
    imp.MaterialiBase[3] = {1300000, 0.5, 0.004, 0};
    imp.PosizioneBarra = {-1, -1};
    imp.CartellaArchivioAcciaio.clear();
    imp.CartellaArchivioPrecompresso.clear();

    imp.NomiNorme = {"DM 09/01/1996", "DM 14/01/2008", "UNI EN - Eurocode", "DM 17/01/2018"};
    for (int p = 0; p <= NumeroParametriNorma; ++p) {
        imp.ParametriNorme[p][0] = 0;
        for (int c = 1; c < NumeroNorme; ++c) imp.ParametriNorme[p][c] = ParametriDefault[p][c - 1];
    }

    imp.CategorieCarico[0] = {};
    for (int c = 1; c <= 2; ++c) {
        CategorieNorma& cat = imp.CategorieCarico[c];
        cat = {};
        cat.N = static_cast<int>(std::size(CategorieDefault));
        for (int i = 1; i <= cat.N; ++i) {
            const Categoria& d = CategorieDefault[i - 1];
            cat.Nome[i] = c == 2 ? d.nome2 : d.nome13;
            cat.Psi0[i] = d.psi0;
            cat.Psi1[i] = d.psi1;
            cat.Psi2[i] = d.psi2;
        }
    }
    imp.CategorieCarico[3] = imp.CategorieCarico[1];

    imp.StatoAvvisi = {};
}

void LeggiCategorieCarico(FileTesto& file, CategorieNorma& categorie) {
    Lettore l{file};
    const int m = l.ConteggioRiga();
    int i = 1;
    struct Conta {  // categories read completely stay counted, even on a failure
        CategorieNorma& c;
        int& i;
        ~Conta() {
            if (i > 1) c.N = i - 1;
        }
    } conta{categorie, i};
    for (int k = 0; k < m; ++k) {
        l.ProssimoElemento();
        if (i <= MaxCategorieCarico) {
            categorie.Nome[i] = l.Riga();
            categorie.Psi0[i] = l.Reale();
            categorie.Psi1[i] = l.Reale();
            categorie.Psi2[i] = l.Reale();
            l.Fine();
            ++i;
        } else {
            l.Fine();
            l.Fine();
        }
    }
}

int LeggiConfigurazione(const std::string& cartella, bool silenzioso, bool traduzione) {
    std::string nome = NomeConfigurazione;
    if (!cartella.empty()) {
        const char ultimo = cartella.back();
        nome = cartella + (ultimo == '/' || ultimo == '\\' ? "" : "/") + nome;
    }
    int esito = 0;
    {
        FileTesto file(nome);
        try {
            LeggiFileConfigurazione(file, impostazioni, traduzione);
        } catch (...) {
            esito = 65536;
        }
        try {
            file.Chiudi();
        } catch (...) {
        }
    }
    if (esito && !silenzioso) {
        Bip();
        MostraErrore(TestoNumerato("0009Errore lettura file di configurazione") + " (VUX.INI)");
    }
    return esito + ImpostaUnitaCorrenti();
}

void CaricaTraduzione(const std::string& codiceLingua) {
    ImpostazioniSuite& imp = impostazioni;
    auto& tabella = imp.TabellaTraduzione;
    tabella.clear();
    tabella.shrink_to_fit();
    const std::string codice = Maiuscolo(codiceLingua);
    if (codice.empty() || codice == "ITA") return;

    const std::string programma = imp.TitoloApplicazione.find(' ') == std::string::npos
                                      ? std::string()
                                      : imp.TitoloApplicazione.substr(0, imp.TitoloApplicazione.find(' '));
    const std::string nomeFile = programma + "_" + codice + ".txt";
    const std::string attesa = programma + " " + codice + " translation file";

    FileTesto file(CartellaTraduzioni + nomeFile, CodePageLingua(codice));
    try {
        file.Apri();
    } catch (...) {
        Bip();
        MostraErrore("File not found: " + nomeFile);
        return;
    }
    const auto erroreFormato = [&] {
        Bip();
        MostraErrore(nomeFile + ": file format error");
    };
    try {
        const std::string prima = file.LeggiRiga();
        if (prima.compare(0, attesa.size(), attesa) != 0) {
            Bip();
            MostraErrore("Incorrect format file: " + nomeFile);
            erroreFormato();
        } else {
            std::string conteggio = prima.substr(attesa.size());
            conteggio.erase(0, conteggio.find_first_not_of(' '));
            const auto n = ConvertiIntero(conteggio);
            if (!n || *n < 0 || *n > std::numeric_limits<std::int32_t>::max()) throw ErroreIO(106);
            tabella.assign(static_cast<std::size_t>(std::min(*n, MaxIdTesto)) + 1, std::string());
            while (!file.FineFile()) {
                const std::string riga = file.LeggiRiga();
                const std::size_t tab = riga.find('\t');
                std::string id = riga.substr(0, tab);
                id.erase(0, id.find_first_not_of(' '));
                const auto i = ConvertiIntero(id);
                if (tab == std::string::npos || !i || *i < 0 || *i > *n) throw ErroreIO(106);
                if (*i <= MaxIdTesto) tabella[static_cast<std::size_t>(*i)] = riga.substr(tab + 1);
            }
        }
    } catch (...) {
        erroreFormato();
    }
    try {
        file.Chiudi();
    } catch (...) {
    }
}

}  // namespace suite
