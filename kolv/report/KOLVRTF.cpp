/*
 * Fills the report with headings, tables and formatted values, and hands the finished RTF to the
 * document object. Table cells are first stored in column buffers that grow on demand; callers
 * then pass pointers into those buffers as column data to the two table methods. These replace
 * results that have not converged with a mark and add a note below the table. The text helpers
 * after them format single numbers, counting such marks per thread so that a caller can ask
 * whether one was written. The last functions build on both to produce recurring pieces of the
 * report, such as data lists, prop schemes and names.
 */
#include "kolv/report/KOLVRTF.h"

#include <algorithm>
#include <stdexcept>
#include <variant>

#include "foundation/Initiera.h"
#include "foundation/NumeroLeggibile.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"

namespace kolv {

namespace {

// Writing past the end extends the vector to r + 1 elements, so rows may be filled in any order.
// That growth can move the storage: a reference or pointer obtained earlier from the same vector
// does not survive it.
template <class V>
typename V::value_type& Elemento(V& v, int r) {
    if (r < 0) throw std::out_of_range("report table row");
    if (static_cast<int>(v.size()) <= r) v.resize(static_cast<std::size_t>(r) + 1);
    return v[static_cast<std::size_t>(r)];
}

// Makes room for at least one row even when righe is 0, so that the pointer taken at inizio refers
// to a real element: inizio 5 with righe 0 gives a size of 6.
template <class V>
void Assicura(V& v, int inizio, int righe) {
    if (inizio < 0) throw std::out_of_range("report table row");
    const int n = inizio + std::max(righe, 1);
    if (static_cast<int>(v.size()) < n) v.resize(static_cast<std::size_t>(n));
}

}  // namespace

RelazioneKOLV::RelazioneKOLV(suite::DocumentoRTF& documento, suite::ReportChapters& c, const ProgrammaKOLV& p,
                             const CalcoloKOLV& k)
    : doc(documento), capitoli(c), programma(p), progetto(p.progetto), calcolo(k), risultati(k.Verifiche),
      UnitFactors(suite::Impostazioni().FattoriUnita) {
    // -1 is also the parent passed for a chapter, so a subheading added before any chapter goes in
    // at the top.
    NodiTitoli.fill(-1);
    for (auto& v : celle_) v.resize(101);
    for (auto& v : valori_) v.resize(101);
}

// The chapter's number is printed, and the chapter entered in the tree, only when TestoFissoRTF is
// set. The title goes into the RTF as it comes, so it must already be escaped.
void RelazioneKOLV::TitoloCapitolo(const std::string& numero, const std::string& titolo) {
    if (doc.TestoFissoRTF) {
        doc.Riga("{" + doc.StileTitoloRTF(1) + " " + numero + titolo + "\\par" + "}");
        NodiTitoli[0] = capitoli.Add(-1, numero + titolo);
    } else {
        doc.Riga("{" + doc.StileTitoloRTF(1) + " " + titolo + "\\par" + "}");
    }
}

// The parent is the last node stored one level up. Deeper entries are not cleared when a new
// chapter starts, so headings must descend one level at a time: a level 3 written straight after a
// chapter would hang from an earlier level 2. Without TestoFissoRTF nothing enters the tree and
// the style is one level deeper.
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

// Discards the previous texts as well as setting the size; a negative n gives an empty column.
void RelazioneKOLV::DimensionaTestiColonna(int n) { testiColonna_.assign(static_cast<std::size_t>(std::max(n, 0)), {}); }

// The pointer starts at row inizio and stays valid only until this column grows, so fill the cells
// first and ask for the pointer last.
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

namespace {

thread_local int segniNonConvergenti = 0;

// Real columns that hold a value not converged become text columns showing
// the mark there; their texts live in `testi`. True when one did.
bool SegnaNonConvergenti(std::vector<RelazioneKOLV::Colonna>& colonne, int righe, int precisione,
                         std::vector<std::vector<std::string>>& testi) {
    // At most one text vector is added per column, so none of them moves while the columns point
    // at their strings.
    testi.reserve(colonne.size());
    bool segnato = false;
    for (RelazioneKOLV::Colonna& c : colonne) {
        const double* const* dati = std::get_if<const double*>(&c.dati);
        // Zero-width columns are left alone, so they cannot by themselves cause the note below the
        // table.
        if (c.tipo != suite::ColonnaReale || dati == nullptr || *dati == nullptr || c.larghezza == 0) continue;
        const double* v = *dati;
        // With no rows the test holds trivially and the column stays numeric.
        if (std::all_of(v, v + std::max(righe, 0), Convergente)) continue;
        std::vector<std::string>& t = testi.emplace_back();
        for (int r = 0; r < righe; ++r) t.push_back(TestoRisultato(v[r], precisione, c.decimali));
        c.tipo = suite::ColonnaTesto;
        // Taken only once every row has been added, since growth would move the strings. The
        // caller must keep testi alive until the table is written.
        c.dati = static_cast<const std::string*>(t.data());
        segnato = true;
    }
    return segnato;
}

}  // namespace

void AzzeraSegniNonConvergenti() { segniNonConvergenti = 0; }
bool SegniNonConvergenti() { return segniNonConvergenti > 0; }

void RelazioneKOLV::TabellaEstesa(std::string_view didascalia, int livello, int righe, const Colonna& numeri,
                                  const std::vector<Colonna>& colonneDate, bool intestazione) {
    // A copy, because marking changes the type and data pointer of the columns.
    std::vector<Colonna> colonne = colonneDate;
    std::vector<std::vector<std::string>> testi;
    const bool segnata = SegnaNonConvergenti(colonne, righe, 12, testi);
    const int n = static_cast<int>(colonne.size());
    // The row-number column fills entry 0 of headings, alignments and widths, but has no type,
    // data or decimals. Two data columns thus give three headings, two types and n = 2.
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
    if (segnata) NotaSotto();
}

// Works like TabellaEstesa but passes no alignments and formats marked columns with precision 15
// instead of 12.
void RelazioneKOLV::Tabella(std::string_view didascalia, int livello, int righe, const Colonna& numeri,
                            const std::vector<Colonna>& colonneDate) {
    std::vector<Colonna> colonne = colonneDate;
    std::vector<std::vector<std::string>> testi;
    const bool segnata = SegnaNonConvergenti(colonne, righe, 15, testi);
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
    if (segnata) NotaSotto();
}

void RelazioneKOLV::NotaSotto() { doc.Riga("{\\i " + E(NotaNonConvergente()) + "}\\par"); }

std::string T(std::string_view letterale) { return suite::TestoNumerato(letterale); }
std::string E(std::string_view testo) { return suite::EscapeRtf(testo); }
// Counts the mark before formatting, so SegniNonConvergenti answers true until the next reset on
// this thread.
std::string Fisso(double x, int decimali) {
    if (!Convergente(x)) ++segniNonConvergenti;
    return TestoRisultato(x, 15, decimali);
}
// A value not converged goes through Fisso so that its mark is counted too.
std::string Dato(double x, int decimali) {
    if (!Convergente(x)) return Fisso(x, decimali);
    return suite::FormatoFissoLeggibile(x, 15, decimali);
}
std::string Generale(double x) {
    if (Convergente(x)) return suite::FormatoGenerale(x, 15);
    ++segniNonConvergenti;
    return std::string(SegnoNonConvergente);
}
std::string Intero(long long n) { return std::to_string(n); }
// Unit names come from the settings file: escaped, they cannot open a group.
std::string UnitaL() { return E(suite::Impostazioni().NomiUnita[0]); }
std::string UnitaF() { return E(suite::Impostazioni().NomiUnita[2]); }
std::string UnitaA() { return E(suite::Impostazioni().NomiUnita[5]); }

std::string UnitaTensione() { return UnitaF() + "/" + UnitaL() + "²"; }

double LimiteTrazioneCls(const RelazioneKOLV& r, int riga) {
    return r.Limiti(4, 6, riga, 0, 1.0, r.programma.stato.MenuAcciaiSintetico).Superiore;
}

// A coefficient of zero or more is used as given, zero included; a negative one asks for the ratio
// of the moduli. For example, 210000 over 35000 gives 6. A zero concrete modulus yields 0 instead
// of a division by zero.
double OmogeneizzazioneArmaturaLenta(const ProgettoKOLV& p) {
    const AcciaioLentoProgetto& a = p.AcciaioLento;
    const double ePref = p.CalcestruzzoPref.E;
    return a.N >= 0 ? a.N : (ePref != 0 ? a.E / ePref : 0);
}

// Overwrites cell columns 0 and 1 from row 0, so whatever a caller had stored there is lost. Both
// strings of a pair are stored as given and may carry RTF, as the subscripts in the concrete data
// do.
void TabellaElencoDati(RelazioneKOLV& r, const std::vector<std::pair<std::string, std::string>>& righe,
                       std::string_view didascalia, int livello) {
    const int n = static_cast<int>(righe.size());
    for (int k = 0; k < n; ++k) {
        r.Cella(0, k) = righe[std::size_t(k)].first;
        r.Cella(1, k) = righe[std::size_t(k)].second;
    }
    using C = RelazioneKOLV::Colonna;
    r.TabellaEstesa(didascalia, livello, n, C{},
                    {C{"", 5160, "ql", "ql", suite::ColonnaTesto, r.Celle(0, 0, n), 0},
                     C{"", 2000, "qr", "qr", suite::ColonnaTesto, r.Celle(1, 0, n), 0}},
                    false);
}

std::vector<std::pair<std::string, std::string>> DatiCalcestruzzoPrefabbricato(const RelazioneKOLV& r) {
    const ProgettoKOLV& p = r.progetto;
    const CalcestruzzoPrefabbricato& c = p.CalcestruzzoPref;
    const OpzioniMiscellaneaKOLV& o = r.programma.impostazioni.OpzioniMiscellanea;
    const int dp = o.DecimaliPressioni;
    const auto percento = [](double x) { return Generale(x) + "%"; };
    // The last shrinkage share is not stored but is what remains of 100: with 20% before cutting
    // and 30% up to casting, it prints 50%. The two creep shares are both read from the project.
    return {{T("0021Calcestruzzo"), E(c.ClassName)},
            {T("1018resistenza caratteristica") + " R{\\sub ck28,cub}", Fisso(c.Rck, dp)},
            {T("1019resistenza al taglio dei trefoli") + " R{\\sub ckj,cub}", Fisso(c.Rckj, dp)},
            {T("1020coefficiente sicurezza verifiche a rottura"), Fisso(c.SafetyFactor, 3)},
            {T("1021modulo elastico"), Fisso(c.E, dp)},
            {T("1022peso specifico"), Dato(c.UnitWeight, o.DecimaliPesiSpecifici)},
            {T("1023ritiro totale"), Dato(c.Shrinkage, 5)},
            {T("1025  % ritiro prima del taglio trefoli"), percento(c.ShrinkageBeforeCutting)},
            {T("1026  % ritiro taglio trefoli-getto soletta"), percento(c.ShrinkageToCast)},
            {T("1027  % ritiro da getto soletta a t=inf."), percento(100 - c.ShrinkageBeforeCutting - c.ShrinkageToCast)},
            {T("1028coeff. di viscosità"), Fisso(c.Creep, 3)},
            {T("1029  % viscosità taglio trefoli-getto soletta"), percento(p.SviluppoViscosita[0])},
            {T("1030  % viscosità da getto soletta a t=inf."), percento(p.SviluppoViscosita[1])}};
}

// Positions are measured from the left end; the one using K3 is found by going back from the
// beam's length. With length 20, d0 = 1, d1 = 6, d2 = 3, d4 = 5 and d5 = 1, three props print at
// 7, 14 and 10. Two props use K1 and K3, and the one with K2 appears only with three.
void SchemaFase1Relazione(RelazioneKOLV& r, int b, const std::string& rompitratta) {
    const ProgettoKOLV& p = r.progetto;
    const OpzioniMiscellaneaKOLV& o = r.programma.impostazioni.OpzioniMiscellanea;
    const int dl = o.DecimaliLunghezze;
    const SchemaFase1Trave& s = p.SchemaFase1.at(std::size_t(b));
    // Lengths 1..6 hold d0..d5, Springs 1..3 K1..K3.
    const auto d = [&](int i) { return s.Lengths[std::size_t(i + 1)]; };
    const auto k = [&](int i) { return Dato(s.Springs[std::size_t(i)], o.DecimaliCarichiLineari); };
    const double l = p.LunghezzaPref.at(std::size_t(b));
    // Only the second piece ends the paragraph, so position and stiffness share one line of text.
    const auto riga = [&](double x, const std::string& rigidezza) {
        r.Riga(rompitratta + Fisso(x, dl));
        r.Riga("  K = " + rigidezza + "\\par");
    };
    r.Riga(T("0254Sbalzo sinistro") + " = " + Fisso(d(0), dl) + "\\par");
    if (s.Props >= 1) riga(d(0) + d(1), k(1));
    if (s.Props >= 2) riga(l - d(5) - d(4), k(3));
    if (s.Props >= 3) riga(d(0) + d(1) + d(2), k(2));
    r.Riga(T("0255Sbalzo destro") + " = " + Fisso(d(5), dl) + "\\par");
}

// An unnamed beam gets the generic word followed by its index, unshifted: index 2 prints 2. A
// stored name is returned as entered, leaving any escaping to the caller.
std::string NomeTrave(const ProgettoKOLV& progetto, int n) {
    const std::string& nome = progetto.NomePref.at(std::size_t(n));
    return nome.empty() ? T("0291trave") + " " + Intero(n) : nome;
}

// Codes outside 1 to 4 give an empty string, not an error.
std::string NomeParteSezione(int codice) {
    switch (codice) {
        case 1: return T("1382anima trave");
        case 2: return T("1383collegamento trave-soletta");
        case 3: return T("1384trave+colleg. con soletta");
        case 4: return T("0552getto in opera");
        default: return {};
    }
}

}  // namespace kolv
