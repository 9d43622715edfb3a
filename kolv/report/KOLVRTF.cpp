#include "kolv/report/KOLVRTF.h"

#include <stdexcept>

#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"

namespace kolv {

namespace {

template <class V>
typename V::value_type& Elemento(V& v, int r) {
    if (r < 0) throw std::out_of_range("report table row");
    if (static_cast<int>(v.size()) <= r) v.resize(static_cast<std::size_t>(r) + 1);
    return v[static_cast<std::size_t>(r)];
}

template <class V>
void Assicura(V& v, int inizio, int righe) {
    if (inizio < 0) throw std::out_of_range("report table row");
    const int n = inizio + std::max(righe, 1);
    if (static_cast<int>(v.size()) < n) v.resize(static_cast<std::size_t>(n));
}

}  // namespace

RelazioneKOLV::RelazioneKOLV(suite::DocumentoRTF& documento, suite::ReportChapters& c, const ProgrammaKOLV& p,
                             const CalcoloKOLV& k)
    : doc(documento), capitoli(c), programma(p), progetto(p.progetto), calcolo(k), risultati(k.Verifiche) {
    NodiTitoli.fill(-1);
    for (auto& v : celle_) v.resize(101);
    for (auto& v : valori_) v.resize(101);
}

void RelazioneKOLV::TitoloCapitolo(const std::string& numero, const std::string& titolo) {
    if (doc.TestoFissoRTF) {
        doc.Riga("{" + doc.StileTitoloRTF(1) + " " + numero + titolo + "\\par" + "}");
        NodiTitoli[0] = capitoli.Add(-1, numero + titolo);
    } else {
        doc.Riga("{" + doc.StileTitoloRTF(1) + " " + titolo + "\\par" + "}");
    }
}

void RelazioneKOLV::TitoloSottocapitolo(const std::string& numero, const std::string& titolo, int livello) {
    if (livello < 1 || livello > 6) throw std::out_of_range("heading depth");
    if (doc.TestoFissoRTF) {
        doc.Riga("{" + doc.StileTitoloRTF(livello) + " " + numero + titolo + "\\par" + "}");
        NodiTitoli[std::size_t(livello)] = capitoli.Add(NodiTitoli[std::size_t(livello - 1)], numero + titolo);
    } else {
        doc.Riga("{" + doc.StileTitoloRTF(livello + 1) + " " + titolo + "\\par" + "}");
    }
}

std::string& RelazioneKOLV::Cella(int c, int r) { return Elemento(celle_.at(std::size_t(c)), r); }
double& RelazioneKOLV::Valore(int c, int r) { return Elemento(valori_.at(std::size_t(c)), r); }
std::string& RelazioneKOLV::TestoColonna(int r) { return Elemento(testiColonna_, r); }

void RelazioneKOLV::DimensionaTestiColonna(int n) { testiColonna_.assign(static_cast<std::size_t>(std::max(n, 0)), {}); }

suite::DatiColonnaRTF RelazioneKOLV::Celle(int c, int inizio, int righe) {
    auto& v = celle_.at(std::size_t(c));
    Assicura(v, inizio, righe);
    return v.data() + inizio;
}

suite::DatiColonnaRTF RelazioneKOLV::Valori(int c, int inizio, int righe) {
    auto& v = valori_.at(std::size_t(c));
    Assicura(v, inizio, righe);
    return v.data() + inizio;
}

suite::DatiColonnaRTF RelazioneKOLV::Testi(int inizio, int righe) {
    Assicura(testiColonna_, inizio, righe);
    return testiColonna_.data() + inizio;
}

void RelazioneKOLV::TabellaEstesa(std::string_view didascalia, int livello, int righe, const Colonna& numeri,
                                  const std::vector<Colonna>& colonne, bool intestazione) {
    const int n = static_cast<int>(colonne.size());
    std::vector<std::string> h{numeri.intestazione}, ah{numeri.allineamentoIntestazione}, ac{numeri.allineamento};
    std::vector<int> w{numeri.larghezza}, tipi, dec;
    std::vector<suite::DatiColonnaRTF> dati;
    for (const Colonna& c : colonne) {
        h.push_back(c.intestazione);
        ah.push_back(c.allineamentoIntestazione);
        ac.push_back(c.allineamento);
        w.push_back(c.larghezza);
        tipi.push_back(c.tipo);
        dati.push_back(c.dati);
        dec.push_back(c.decimali);
    }
    doc.TabellaRTFEstesa(didascalia, livello, righe, n, h, intestazione ? 1 : 0, ah, ac, w, tipi, dati, dec);
}

void RelazioneKOLV::Tabella(std::string_view didascalia, int livello, int righe, const Colonna& numeri,
                            const std::vector<Colonna>& colonne) {
    const int n = static_cast<int>(colonne.size());
    std::vector<std::string> h{numeri.intestazione};
    std::vector<int> w{numeri.larghezza}, tipi, dec;
    std::vector<suite::DatiColonnaRTF> dati;
    for (const Colonna& c : colonne) {
        h.push_back(c.intestazione);
        w.push_back(c.larghezza);
        tipi.push_back(c.tipo);
        dati.push_back(c.dati);
        dec.push_back(c.decimali);
    }
    doc.TabellaRTF(didascalia, livello, righe, n, h, w, tipi, dati, dec);
}

std::string T(std::string_view letterale) { return suite::TestoNumerato(letterale); }
std::string E(std::string_view testo) { return suite::EscapeRtf(testo); }
std::string Fisso(double x, int decimali) { return suite::FormatoFisso(x, 15, decimali); }
std::string Generale(double x) { return suite::FormatoGenerale(x, 15); }
std::string Intero(long long n) { return std::to_string(n); }
std::string UnitaL() { return suite::Impostazioni().NomiUnita[0]; }
std::string UnitaF() { return suite::Impostazioni().NomiUnita[2]; }
std::string UnitaA() { return suite::Impostazioni().NomiUnita[5]; }

std::string NomeTrave(const ProgettoKOLV& progetto, int n) {
    const std::string& nome = progetto.NomePref.at(std::size_t(n));
    return nome.empty() ? T("0291trave") + " " + Intero(n) : nome;
}

std::string NomeParteSezione(int codice) {
    switch (codice) {
        case 1: return T("1382anima trave");
        case 2: return T("1383collegamento trave-soletta");
        case 3: return T("1384trave+colleg. con soletta");
        case 4: return T("0552getto in opera");
        default: return {};
    }
}

double RapportoGetto(const ProgettoKOLV& p, const SezioneCorrente& s) {
    const double e = p.CalcestruzzoPref.E;
    return s.FineContornoTrave > 1 && e != 0 ? p.CalcestruzzoGetto.E / e : 1.0;
}

}  // namespace kolv
