// The writer shared by the chapters of the frame-model report: lines, blank
// lines, headings and tables described column by column.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/GeneralProcRTF.h"
#include "kolv/frame/InviluppiAsta.h"
#include "kolv/frame/RelazioneTelaio.h"
#include "kolv/frame/TdatiGOLP.h"

namespace kolv::relazione {

/// One column of a report table: header, width in twips (0 leaves it out) and
/// the values of its rows. Column 0 of a table is the row-number column and
/// carries no values.
struct Colonna {
    std::string intestazione;
    int larghezza = 0;
    suite::TipoColonnaRTF tipo = suite::ColonnaTesto;
    int decimali = 0;
    std::vector<int> interi;
    std::vector<double> reali;
    std::vector<std::string> testi;
};

Colonna Numeri(std::string intestazione, int larghezza);
Colonna Interi(std::string intestazione, int larghezza, std::vector<int> valori = {});
Colonna Reali(std::string intestazione, int larghezza, int decimali, std::vector<double> valori = {});
Colonna Testi(std::string intestazione, int larghezza, std::vector<std::string> valori = {});

class Scrittore {
public:
    Scrittore(suite::DocumentoRTF& documento, const TdatiGOLP& modello,
              const ImpostazioniRelazioneTelaio& impostazioni)
        : doc(documento), t(modello), imp(impostazioni) {}

    suite::DocumentoRTF& doc;
    const TdatiGOLP& t;
    const ImpostazioniRelazioneTelaio& imp;

    void Riga(std::string_view rtf) { doc.Riga(rtf); }
    /// n blank lines: one line holding "\par" n times.
    void Vuote(int n);
    /// A heading of level n (1..3): "{" + title prefix + text + "}\par", with
    /// its node in the index when the report keeps one. `testo` is plain text
    /// of the program's own, written as it is.
    void Titolo(int livello, std::string_view testo);
    /// The same for a heading the user named (plain text, escaped here).
    void TitoloUtente(int livello, std::string_view testo);

    /// One table of `righe` rows; colonne[0] is the row-number column.
    void Tabella(std::string_view didascalia, int livello, int righe, const std::vector<Colonna>& colonne);

private:
    void Heading(int livello, std::string_view rtf, std::string_view testo);
    /// The index node last added at each level 1..3; -1 for none.
    std::array<int, 4> ultimi_{-1, -1, -1, -1};
};

/// The display text of a numbered literal.
std::string T(std::string_view letterale);
/// Project text (typed by the user) made safe for RTF.
std::string E(std::string_view testo);
/// A number in running text: fixed notation with at most `precisione`
/// significant digits, system separator.
std::string F(double x, int precisione, int decimali);

/// The section label of every member 1..NAste (index 0 unused).
std::vector<std::string> EtichetteSezioni(const TdatiGOLP& t);

/// Orders points 1..N by abscissa, all three parts together.
void OrdinaPerAscissa(PuntiSingolari& p);

/// The chapters, in the order the report writes them.
void CapitoliStruttura(Scrittore& s);
void CapitoloCarichi(Scrittore& s);
void ClassificazioneCarichi(Scrittore& s);
void TabellaCombinazioni(Scrittore& s, int tipo);
void CapitoliRisultati(Scrittore& s, int tipo);
void CapitoliEstremi(Scrittore& s, int tipo);

/// Combinations of kind `tipo`: their number and the coefficient of condition c
/// in combination j (the free list with design code 0, else the kind's list).
int NumeroCombinazioni(const TdatiGOLP& t, int tipo);
double CoefficienteCombinazione(const TdatiGOLP& t, int tipo, int j, int c);

}  // namespace kolv::relazione
