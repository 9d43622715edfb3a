#include "kolv/frame/RelazioneTelaio.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <exception>
#include <memory>

#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "foundation/TxtFls.h"
#include "kolv/frame/RelazioneTelaioScrittore.h"

namespace kolv {
namespace relazione {

Colonna Numeri(std::string intestazione, int larghezza) {
    Colonna c;
    c.intestazione = std::move(intestazione);
    c.larghezza = larghezza;
    return c;
}

Colonna Interi(std::string intestazione, int larghezza, std::vector<int> valori) {
    Colonna c = Numeri(std::move(intestazione), larghezza);
    c.tipo = suite::ColonnaIntera;
    c.interi = std::move(valori);
    return c;
}

Colonna Reali(std::string intestazione, int larghezza, int decimali, std::vector<double> valori) {
    Colonna c = Numeri(std::move(intestazione), larghezza);
    c.tipo = suite::ColonnaReale;
    c.decimali = decimali;
    c.reali = std::move(valori);
    return c;
}

Colonna Testi(std::string intestazione, int larghezza, std::vector<std::string> valori) {
    Colonna c = Numeri(std::move(intestazione), larghezza);
    c.tipo = suite::ColonnaTesto;
    c.testi = std::move(valori);
    return c;
}

void Scrittore::Vuote(int n) {
    std::string riga;
    for (int k = 0; k < n; ++k) riga += "\\par";
    doc.Riga(riga);
}

void Scrittore::Titolo(int livello, std::string_view testo) { Heading(livello, testo, testo); }

void Scrittore::TitoloUtente(int livello, std::string_view testo) { Heading(livello, E(testo), testo); }

void Scrittore::Heading(int livello, std::string_view rtf, std::string_view testo) {
    std::string riga = "{" + doc.StileTitoloRTF(livello);
    riga += rtf;
    riga += "}\\par";
    doc.Riga(riga);
    if (!imp.Capitoli || livello < 1 || livello > 3) return;
    // Under the nearest heading of a higher level written before it; a
    // model without combination kinds has no level 1, and its chapters are
    // at the root.
    int genitore = -1;
    for (int l = livello - 1; l >= 1 && genitore < 0; --l) genitore = ultimi_[static_cast<std::size_t>(l)];
    ultimi_[static_cast<std::size_t>(livello)] = imp.Capitoli->Add(genitore, std::string(testo));
    for (int l = livello + 1; l <= 3; ++l) ultimi_[static_cast<std::size_t>(l)] = -1;
}

void Scrittore::Tabella(std::string_view didascalia, int livello, int righe, const std::vector<Colonna>& colonne) {
    const int n = static_cast<int>(colonne.size()) - 1;
    std::vector<std::string> intestazioni;
    std::vector<int> larghezze, tipi, decimali;
    std::vector<suite::DatiColonnaRTF> dati;
    for (int c = 0; c <= n; ++c) {
        const Colonna& col = colonne[c];
        intestazioni.push_back(col.intestazione);
        larghezze.push_back(col.larghezza);
        if (c == 0) continue;
        // A column must hold a value for every row it is asked to show.
        const std::size_t valori = col.tipo == suite::ColonnaIntera   ? col.interi.size()
                                   : col.tipo == suite::ColonnaReale ? col.reali.size()
                                                                     : col.testi.size();
        if (col.larghezza != 0 && static_cast<int>(valori) < righe)
            throw std::logic_error("report table column shorter than its rows");
        tipi.push_back(col.tipo);
        decimali.push_back(col.decimali);
        if (col.tipo == suite::ColonnaIntera)
            dati.emplace_back(col.interi.data());
        else if (col.tipo == suite::ColonnaReale)
            dati.emplace_back(col.reali.data());
        else
            dati.emplace_back(col.testi.data());
    }
    doc.TabellaRTF(didascalia, livello, righe, n, intestazioni, larghezze, tipi, dati, decimali);
}

std::string T(std::string_view letterale) { return suite::TestoNumerato(letterale); }
std::string E(std::string_view testo) { return suite::EscapeRtf(testo); }
std::string F(double x, int precisione, int decimali) { return suite::FormatoFisso(x, precisione, decimali); }

int NumeroCombinazioni(const TdatiGOLP& t, int tipo) {
    return t.NormativaModello == 0 ? t.NCombinazioniUtente : t.NCombinazioniTipo[tipo];
}

double CoefficienteCombinazione(const TdatiGOLP& t, int tipo, int j, int c) {
    return t.NormativaModello == 0 ? t.CoeffCombinazioneUtente[j][c] : t.CoeffCombinazioneTipo[tipo][j][c];
}

namespace {

void DatiGenerali(Scrittore& s) {
    const TdatiGOLP& t = s.t;
    s.Vuote(3);
    s.Titolo(2, T("0211Dati generali"));
    s.Vuote(2);
    // The project name is escaped once: its backslashes come out doubled.
    s.Riga(T("0803Archivio") + ":  " + E(s.imp.NomeFileProgetto) + "\\par");
    const std::string data = s.imp.Data.empty() ? suite::DataOraCorrente("%x") : s.imp.Data;
    const std::string ora = s.imp.Ora.empty() ? suite::DataOraCorrente("%X") : s.imp.Ora;
    s.Riga(T("0804Data di stampa") + ":  " + E(data) + "   " + T("0805alle") + ":  " + E(ora) + "\\par");
    s.Riga(E(s.imp.TitoloApplicazione) + " - Velbrin - " + T("0806programma di calcolo telai piani") + "\\par");
    const std::pair<const char*, int> conteggi[] = {
        {"0807Numero nodi = ", t.NNodi},
        {"0808Numero aste = ", t.NAste},
        {"0809Numero elementi strutturali= ", t.NElementiStrutturali},
        {"0810Numero condizioni di carico= ", t.NCondizioni},
        {"0811Numero carichi nodali      = ", t.NCarichiNodali},
        {"0812Numero carichi distribuiti = ", t.NCarichiDistribuiti},
        {"0813Numero carichi parziali    = ", t.NCarichiParziali},
        {"0814Numero carichi concentrati = ", t.NCarichiConcentrati},
        {"0815Numero coppie concentrate  = ", t.NCoppie},
        {"0816Numero carichi termici     = ", t.NCarichiTermici},
        {"0817Numero cedimenti vincoli   = ", t.NCedimenti},
    };
    for (const auto& [testo, n] : conteggi) s.Riga(T(testo) + std::to_string(n) + "\\par");
    s.Riga(T("0820Calcolo automatico peso proprio: ") +
           T(t.PesoProprioAste ? "0818Attivato" : "0819Disattivato") + "\\par");
    s.Riga(T("0821Normativa di calcolo") + " : " + E(s.imp.NomiNorme.at(t.NormativaModello)) + "\\par");
}

void Geometria(Scrittore& s) {
    const TdatiGOLP& t = s.t;
    const int dl = s.imp.DecimaliLunghezze;
    s.Vuote(3);
    s.Titolo(2, T("0822Geometria struttura"));
    s.Vuote(1);
    {
        std::vector<double> x, y;
        std::vector<int> wx, wy, rz;
        for (int n = 1; n <= t.NNodi; ++n) {
            x.push_back(t.XNodo[n]);
            y.push_back(t.YNodo[n]);
            wx.push_back(t.VincoloXNodo[n]);
            wy.push_back(t.VincoloYNodo[n]);
            rz.push_back(t.VincoloRotNodo[n]);
        }
        s.Tabella(T("0823Coordinate nodali e vincoli fissi"), 3, t.NNodi,
                  {Numeri(T("0824nodo"), 600), Reali("X", 1600, dl, x), Reali("Y", 1600, dl, y),
                   Interi("Wx", 1600, wx), Interi("Wy", 800, wy), Interi("Rz", 800, rz)});
    }
    std::vector<int> nodi;
    std::vector<double> mx, my, mr;
    for (int n = 1; n <= t.NNodi; ++n)
        if (t.MollaXNodo[n] != 0 || t.MollaYNodo[n] != 0 || t.MollaRotNodo[n] != 0) {
            nodi.push_back(n);
            mx.push_back(t.MollaXNodo[n]);
            my.push_back(t.MollaYNodo[n]);
            mr.push_back(t.MollaRotNodo[n]);
        }
    if (!nodi.empty()) {
        s.Vuote(1);
        s.Tabella(T("0825Vincoli elastici"), 3, static_cast<int>(nodi.size()),
                  {Numeri("", 0), Interi(T("0824nodo"), 600, nodi), Reali("Wx", 2000, 0, mx),
                   Reali("Wy", 2000, 0, my), Reali("Rz", 2000, 0, mr)});
    }
}

bool StessaSezione(const TdatiGOLP& t, int a, int b) {
    if (t.FormaSezione[a] != t.FormaSezione[b] || t.NVerticiSezione[a] != t.NVerticiSezione[b]) return false;
    // Sections described by their dimensions must also agree in them, or two
    // different rectangles would share one label and one description.
    if (t.DimSezione[a] != t.DimSezione[b]) return false;
    const auto& xa = t.XVerticiSezione[a];
    const auto& ya = t.YVerticiSezione[a];
    const auto& xb = t.XVerticiSezione[b];
    const auto& yb = t.YVerticiSezione[b];
    for (int k = 1; k <= t.NVerticiSezione[a]; ++k)
        if (xa.at(k) != xb.at(k) || ya.at(k) != yb.at(k)) return false;
    return true;
}

bool DescrittaPerForma(int forma) { return (forma >= 0 && forma <= 7) || forma == 10; }

}  // namespace

/// The section label of every member 1..NAste (index 0 unused): "-" for no
/// section, the name of a named section, a shared number for sections described
/// by shape, empty otherwise.
std::vector<std::string> EtichetteSezioni(const TdatiGOLP& t) {
    std::vector<std::string> etichette(static_cast<std::size_t>(std::max(t.NAste, 0)) + 1);
    int contatore = 0;
    for (int m = 1; m <= t.NAste; ++m) {
        const int forma = t.FormaSezione[m];
        if (forma == -1) {
            etichette[m] = "-";
        } else if (forma == 8) {
            etichette[m] = t.NomeSezione[m];
        } else if (DescrittaPerForma(forma)) {
            for (int p = 1; p < m && etichette[m].empty(); ++p)
                if (DescrittaPerForma(t.FormaSezione[p]) && StessaSezione(t, p, m)) etichette[m] = etichette[p];
            if (etichette[m].empty()) etichette[m] = std::to_string(++contatore);
        }
    }
    return etichette;
}

namespace {

void Aste(Scrittore& s, const std::vector<std::string>& etichette) {
    const TdatiGOLP& t = s.t;
    const int dl = s.imp.DecimaliLunghezze;
    s.Vuote(2);
    s.Titolo(3, T("0826Caratteristiche delle aste"));
    const std::string cerniera = T("0827cern.");
    for (int e = 0; e <= t.NElementiStrutturali; ++e) {
        std::vector<int> aste, ni, nj;
        std::vector<std::string> ci, cj, sezioni;
        std::vector<double> lunghezze, aree, inerzie, moduli, winkler, basi;
        bool suWinkler = false;
        for (int m = 1; m <= t.NAste; ++m) {
            if (t.ElementoAsta[m] != e) continue;
            aste.push_back(m);
            ni.push_back(t.NodoI[m]);
            nj.push_back(t.NodoJ[m]);
            const int c = t.CerniereAsta[m];
            ci.push_back(c == 1 || c == 3 ? cerniera : "");
            cj.push_back(c == 2 || c == 3 ? cerniera : "");
            lunghezze.push_back(t.LunghezzaAsta[m]);
            sezioni.push_back(E(etichette[m]));
            aree.push_back(t.AreaAsta[m]);
            inerzie.push_back(t.InerziaAsta[m]);
            moduli.push_back(t.ModuloEAsta[m]);
            const bool k = t.KWinklerAsta[m] > 0;
            suWinkler = suWinkler || k;
            winkler.push_back(k ? t.KWinklerAsta[m] : 0.0);
            basi.push_back(k ? t.BaseWinklerAsta[m] : 0.0);
        }
        if (aste.empty()) continue;
        const int righe = static_cast<int>(aste.size());
        const std::string didascalia = t.NomeElemento[e].empty()
                                           ? T("0828Elemento strutturale") + " " + std::to_string(e)
                                           : E(t.NomeElemento[e]);
        s.Vuote(1);
        s.Tabella(didascalia, 4, righe,
                  {Numeri("", 0), Interi(T("0829asta"), 600, aste), Interi(T("0830nodo i"), 1200, ni),
                   Testi("", 800, ci), Interi(T("0831nodo j"), 1200, nj), Testi("", 800, cj),
                   Reali(T("0832lunghezza"), 1800, dl, lunghezze)});
        std::vector<Colonna> b{Numeri("", 0),
                               Interi(T("0829asta"), 600, aste),
                               Testi(T("0273sezione"), 1400, sezioni),
                               Reali(T("0565area"), 1320, 2 * dl, aree),
                               Reali(T("0833modulo J"), 1600, 3 * dl, inerzie),
                               Reali(T("0834modulo E"), 1600, dl, moduli)};
        if (suWinkler) {
            b.push_back(Reali(T("0835K Winkler"), 1400, s.imp.DecimaliPressioni, winkler));
            b.push_back(Reali(T("0836base app."), 1400, dl, basi));
        }
        s.Vuote(1);
        s.Tabella("", 0, righe, b);
    }
}

bool NumeroDecimale(const std::string& testo) {
    return !testo.empty() && testo.size() < 10 &&
           std::all_of(testo.begin(), testo.end(), [](unsigned char c) { return std::isdigit(c); });
}

int Caratteri(const std::string& utf8) {
    int n = 0;
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
}

// The lines of one section's description, the first one after its prefix.
std::vector<std::string> DescrizioneSezione(Scrittore& s, int m, const std::string& prefisso) {
    const TdatiGOLP& t = s.t;
    const int dl = s.imp.DecimaliLunghezze;
    const auto& P = t.DimSezione[m];
    auto V = [&](const char* etichetta, double x) { return T(etichetta) + F(x, 10, dl); };
    const std::string S = "    ";
    switch (t.FormaSezione[m]) {
        case 0:
        case 10:
            return {V("0839base =", P[1]) + S + V("0840altezza =", P[2])};
        case 1:
        case 2:
            return {V("0841base sup. =", P[1]) + S + V("0842base inf. =", P[2]) + S + V("0840altezza =", P[3]) +
                    S + V("0843spess. ali =", P[4])};
        case 3: {
            const double sup = P[1] + P[2] + P[3], inf = P[4] + P[2] + P[5];
            const std::string prima = V("0844larghezza sup. =", sup) + S + V("0845larghezza inf. =", inf) + S +
                                      V("0846altezza tot. =", P[6] + P[7] + P[8]);
            std::string testo(static_cast<std::size_t>(Caratteri(prefisso)), ' ');
            if (P[2] != sup && P[2] != inf) testo += V("0847spess. anima =", P[2]) + S;
            if (P[6] != P[8]) {
                if (P[6] != 0) testo += V("0848spess. ala sup. =", P[6]) + S;
                if (P[8] != 0) testo += V("0849spess. ala inf. =", P[8]);
            } else if (P[6] != 0) {
                testo += V("0843spess. ali =", P[6]);
            }
            return {prima, testo};
        }
        case 4:
            return {V("0839base =", P[1]) + S + V("0840altezza =", P[2]) + S + V("0850B foro =", P[3]) + S +
                    V("0851H foro =", P[4])};
        case 5:
            return {V("0852diametro =", P[1])};
        case 6:
            return {V("0853diametro esterno =", P[1]) + S + V("0854diametro interno =", P[2])};
        default:
            return {};
    }
}

void Sezioni(Scrittore& s, const std::vector<std::string>& etichette) {
    const TdatiGOLP& t = s.t;
    long descritte = 0;
    bool prima = true;
    for (int m = 1; m <= t.NAste; ++m) {
        if (!NumeroDecimale(etichette[m]) || std::stol(etichette[m]) <= descritte) continue;
        descritte = std::stol(etichette[m]);
        try {
            const std::string prefisso = T("0838Sezione ") + etichette[m] + " :    ";
            if (t.FormaSezione[m] == 7) {
                std::vector<double> x, y;
                for (int k = 1; k <= t.NVerticiSezione[m]; ++k) {
                    x.push_back(t.XVerticiSezione[m].at(k));
                    y.push_back(t.YVerticiSezione[m].at(k));
                }
                if (prima) {
                    s.Vuote(2);
                    s.Titolo(3, T("0837Geometria delle sezioni"));
                    s.Vuote(1);
                    prima = false;
                }
                s.doc.Scrivi(prefisso);
                s.Tabella(T("0855generica descritta per vertici"), 0, t.NVerticiSezione[m],
                          {Numeri(T("0856vertice"), 800), Reali("X", 1800, s.imp.DecimaliLunghezze, x),
                           Reali("Y", 1800, s.imp.DecimaliLunghezze, y)});
                continue;
            }
            const std::vector<std::string> righe = DescrizioneSezione(s, m, prefisso);
            if (prima) {
                s.Vuote(2);
                s.Titolo(3, T("0837Geometria delle sezioni"));
                s.Vuote(1);
                prima = false;
            }
            if (righe.empty()) {
                s.doc.Scrivi(prefisso);
                continue;
            }
            s.Riga(prefisso + righe[0] + "\\par");
            for (std::size_t r = 1; r < righe.size(); ++r) s.Riga(righe[r] + "\\par");
        } catch (const std::exception&) {
            // A section that cannot be described is passed over.
        }
    }
}

}  // namespace

void CapitoliStruttura(Scrittore& s) {
    DatiGenerali(s);
    Geometria(s);
    const std::vector<std::string> etichette = EtichetteSezioni(s.t);
    Aste(s, etichette);
    Sezioni(s, etichette);
}

}  // namespace relazione

using namespace relazione;

ImpostazioniRelazioneTelaio ImpostazioniRelazioneDaSuite() {
    const suite::ImpostazioniSuite& suite = suite::Impostazioni();
    ImpostazioniRelazioneTelaio imp;
    imp.NomeSocieta = suite.NomeSocieta;
    imp.TitoloApplicazione = suite.TitoloApplicazione;
    imp.UnitaNonUsate = suite.UnitaNonUsate;
    imp.NomiNorme = suite.NomiNorme;
    const char* tipi[9] = {"0918<combinazioni non definite>",
                           "0919SLU Persistenti/Transitorie STR",
                           "0920SLU Eccezionali",
                           "0921SLE Rare",
                           "0922SLE Frequenti",
                           "0923SLE Quasi Permanenti",
                           "0924SLU Sismiche SLV",
                           "0925SLE Sismiche SLD",
                           "0926SLU Persistenti/Transitorie GEO"};
    for (int k = 0; k < 9; ++k) imp.NomiTipiComb[k] = T(tipi[k]);
    const char* azioni[6] = {"0935Permanente",          "0936Variabile",   "0937Precompressione",
                             "0938Deformazione impressa", "0939Eccezionale", "0940Sismica"};
    for (int k = 0; k < 6; ++k) imp.NomiAzioni[k] = T(azioni[k]);
    return imp;
}

void RelazioneTelaio(const TdatiGOLP& t, suite::DocumentoRTF& doc, const ImpostazioniRelazioneTelaio& imp) {
    Scrittore s(doc, t, imp);
    doc.IntestazioneRTF(imp.NomeSocieta, imp.TitoloApplicazione, t.PrimaPaginaRelazione, imp.UnitaNonUsate,
                        imp.FontRelazione);
    s.Riga(std::string("{\\sl288\\slmult1") + (doc.TestoFissoRTF ? "\\f2\\fs18" : "\\f4\\fs20"));

    s.Riga("{" + doc.StileTitoloRTF(1));
    if (!t.Titolo.empty()) s.Riga(E(t.Titolo) + "\\par");
    if (!t.Sottotitolo.empty()) s.Riga(E(t.Sottotitolo) + "\\par");
    s.Vuote(1);
    s.Riga(T("0802RELAZIONE DI CALCOLO") + "\\par" + "}");

    if (t.StampaGeometria) CapitoliStruttura(s);
    if (t.StampaCarichi) CapitoloCarichi(s);
    if (t.NormativaModello >= 1) ClassificazioneCarichi(s);

    for (int k = 0; k <= 6; ++k) {
        const bool scritto = t.NormativaModello == 0 ? k == 0
                             : k == 0               ? false
                             : k <= 5               ? t.TipoCombAttivo[k]
                                                    : t.TipoComb6Attivo;
        if (!scritto) continue;
        if (t.NormativaModello >= 1) {
            s.Vuote(2);
            s.TitoloUtente(1, imp.NomiTipiComb.at(k));
        }
        TabellaCombinazioni(s, k);
        CapitoliRisultati(s, k);
        CapitoliEstremi(s, k);
    }

    s.Riga("}");
    s.Riga("}");
}

bool RelazioneTelaio(const TdatiGOLP& t, const std::string& nomeFile, const ImpostazioniRelazioneTelaio& imp) {
    std::string maiuscolo = nomeFile;
    for (char& c : maiuscolo) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::unique_ptr<suite::ScritturaTesto> file;
    try {
        file = std::make_unique<suite::ScritturaTesto>(nomeFile);
    } catch (const suite::ErroreIO&) {
        suite::Bip();
        suite::MostraErrore(T("0038Impossibile scrivere il file") + " " + nomeFile);
        return false;
    }
    try {
        suite::DocumentoRTF doc(*file);
        doc.TestoFissoRTF = maiuscolo == "REL1TEL.RTF";
        RelazioneTelaio(t, doc, imp);
        doc.Svuota();
        file->Conferma();
        return true;
    } catch (const std::exception&) {
        // A write error or a broken model ends the report; the temporary file
        // goes with the writer and the previous report stays as it was.
        return false;
    }
}

}  // namespace kolv
