// The extended report's skeleton, its introduction, its structural data and
// its materials with their design strengths.
#include "kolv/report/RelazioneEstesa.h"

#include "kolv/report/CapitoliEstesa.h"

#include <algorithm>
#include <vector>

#include "foundation/Maiuscolo.h"
#include "foundation/GeneralProcRTF.h"
#include "foundation/Initiera.h"
#include "kolv/engine/MaterialiCalcolo.h"
#include "kolv/report/ColonneRelazione.h"
#include "kolv/report/RelazioniKOLV.h"

namespace kolv {

namespace {

using namespace colonne;

std::string Percento(double x) { return Generale(x) + "%"; }

/// The name of design code `normativa` in the suite settings; empty outside them.
std::string NomeNorma(int normativa) {
    // Entry 0 of NomiNorme belongs to code 0, so the design code is used as the index without any
    // shift. The check covers both ends because Normativa comes straight from the project, and an
    // out-of-range code must give an empty name instead of an invalid access.
    const auto& nomi = suite::Impostazioni().NomiNorme;
    return normativa >= 0 && normativa < static_cast<int>(nomi.size()) ? E(nomi[std::size_t(normativa)]) : "";
}

// Codes 1 and 3 are the two Italian decrees, printed by Introduzione as NTC 2008 and NTC 2018;
// code 2 is Eurocode 2. The functions below treat other values as having no design code, so a new
// code needs a branch in each of them and not just here.
bool NormaItaliana(int normativa) { return normativa == 1 || normativa == 3; }

/// A procedure label with the maker's credit word.
std::string Procedura(const char* etichetta) { return std::string(etichetta) + " - " + ParolaCreditoKOLV; }

// ---- Table layouts of the materials chapter. Each table fills the text
// cells of its columns from row 0 (column c of CelleTabella is table column
// c + 1) and writes every cell it shows.

using RigaCelle = std::vector<std::string>;

// Copies rows of text into the cells of the report, swapping the indices: righe is addressed row
// first, Cella column first. Nothing is cleared, so a row with fewer cells than the table has
// columns leaves in that place whatever an earlier table wrote there.
void Riempi(RelazioneKOLV& r, const std::vector<RigaCelle>& righe) {
    for (std::size_t i = 0; i < righe.size(); ++i)
        for (std::size_t c = 0; c < righe[i].size(); ++c) r.Cella(int(c), int(i)) = righe[i][c];
}

/// The text columns of `larghezze`, all left-aligned.
void TabellaSinistra(RelazioneKOLV& r, std::string_view didascalia, const std::vector<RigaCelle>& righe,
                     const std::vector<int>& larghezze) {
    // The cells are one store shared by the tables of the report, so filling them and writing the
    // table must stay together. A second Riempi before TabellaEstesa would overwrite rows not yet
    // written.
    Riempi(r, righe);
    const int n = static_cast<int>(righe.size());
    std::vector<Colonna> colonne;
    // The widths decide how many columns are shown: width c goes with cell column c, rows 0 to n -
    // 1. A row cell beyond the last width is stored but does not appear.
    for (std::size_t c = 0; c < larghezze.size(); ++c) colonne.push_back(Testo("", larghezze[c], r.Celle(int(c), 0, n), "ql"));
    r.TabellaEstesa(didascalia, 6, n, SenzaNumeri, colonne, false);
}

/// Layout F: row label, symbol, formula, computation, unit.
void TabellaFormule(RelazioneKOLV& r, std::string_view didascalia, const std::vector<RigaCelle>& righe,
                    int etichetta = 2640, int simbolo = 720) {
    // Five widths mean that each row must bring five cells. Callers change only the first two, to
    // fit longer labels or the short symbols of the tensile tables.
    TabellaSinistra(r, didascalia, righe, {etichetta, simbolo, 1440, 3000, 1440});
}

/// Layout L: symbol, limit, value, unit and, with five cells a row, the note.
void TabellaLimiti(RelazioneKOLV& r, std::string_view didascalia, const std::vector<RigaCelle>& righe,
                   int limite = 1440) {
    // The note column depends on the first row alone, so the rows of one call must all have the
    // same number of cells. LimitiCompressione passes five and gets the note; the strand-cutting
    // table passes four and stays without it.
    std::vector<int> larghezze{600, limite, 1200, 1200};
    if (!righe.empty() && righe[0].size() > 4) larghezze.push_back(4200);
    TabellaSinistra(r, didascalia, righe, larghezze);
}

/// Layout S: symbol, limit, computation, unit; the service table is narrower.
void TabellaArmatura(RelazioneKOLV& r, const std::vector<RigaCelle>& righe, bool esercizio = false) {
    // The service layout gives the third column 1440 instead of 3000 because its row carries only
    // the resulting value, while the other tables write out the whole computation there.
    TabellaSinistra(r, "", righe, esercizio ? std::vector<int>{600, 1800, 1440, 1200} : std::vector<int>{600, 1440, 3000, 1200});
}

// ---- Introduction

void Introduzione(RelazioneKOLV& r, const std::string& N) {
    const ProgettoKOLV& p = r.progetto;
    // Section numbers are written by hand as a suffix to N, and the last argument follows their
    // depth: \".1\" is level 1, \".2.1\" level 2, \".3.1.1\" level 3. Inserting a section means
    // renumbering the literals that follow it.
    r.TitoloSottocapitolo(N + ".1 ", T("1083Oggetto della relazione"), 1);
    r.Riga(T("1084La presente relazione espone la verifica ") + T("1085di una struttura lineare continua, ") +
           T("1086caricata e vincolata nel proprio piano verticale longitudinale.") + "\\par");
    r.Riga(T("1087La struttura è in calcestruzzo armato precompresso ") +
           T("1088ed è realizzata per fasi successive con travi prefabbricate precompresse, ") +
           T("1089completate da traversi e da una soletta collaborante gettati in opera.") + "\\par");

    r.TitoloSottocapitolo(N + ".2 ", T("1090Normative, convenzioni ed ipotesi di base"), 1);
    r.TitoloSottocapitolo(N + ".2.1 ", T("1091Sistema di riferimento"), 2);
    r.Riga(T("1092Il sistema di riferimento delle grandezze ") + T("1093è una terna sinistrorsa di assi X, Y, Z: ") +
           T("1094l'asse X è diretto lungo l'asse della struttura, ") + T("1095l'asse Z è verticale e rivolto verso l'alto, ") +
           T("1096l'asse Y è rivolto verso l'osservatore.") + "\\par");
    r.Riga(T("1097I carichi agenti sulla struttura ") + T("1098e le reazioni vincolari sono positivi ") +
           T("1099se diretti verso l'alto e verso destra; ") +
           T("1100i momenti flettenti sono positivi se tendono le fibre inferiori.") + "\\par");
    r.Riga(T("1101Tensioni e deformazioni sono positive se di trazione, ") +
           T("1102sia per il calcestruzzo sia per le armature.") + "\\par");

    // The code list, built in column 0 from row 1.
    r.TitoloSottocapitolo(N + ".2.2 ", T("0215Normativa"), 2);
    int n = 0;
    // The pre-increment puts the first line in row 1 and leaves n at the last row used, which is
    // the upper bound of the printing loop below. The lines are gathered first and printed after
    // the sentence that introduces them.
    const auto riga = [&](std::string testo) { r.Cella(0, ++n) = std::move(testo); };
    // Law 1086 is listed for both Italian codes, followed by the decree that matches the code.
    // With no design code this chain adds no line, and the list can then hold only the railway
    // rules.
    if (NormaItaliana(p.Normativa)) {
        riga(" - " + T("1103Legge") + " 05/11/1971 n. 1086: " + "{\\i " +
             T("1104Norme per la disciplina delle opere di conglomerato ") +
             T("1105cementizio armato, normale e precompresso ed a struttura metallica.") + "}");
        riga("");
        riga(p.Normativa == 1 ? " - D.M. 14/01/2008: " + std::string("{\\i ") + T("1106Norme tecniche per le costruzioni") +
                                    " - NTC 2008}"
                              : " - D.M. 17/01/2018: " + std::string("{\\i ") + T("1106Norme tecniche per le costruzioni") +
                                    " - NTC 2018}");
    } else if (p.Normativa == 2) {
        riga(" - Eurocodice 2");
        riga("{\\i " + T("1107Progettazione delle strutture di calcestruzzo") + "}");
        riga("{\\i " + T("1108Parte 1-1: Regole generali e regole per gli edifici") + "}");
    }
    if (SpecificaRFIApplicata(p)) {
        // The name of the railway rules without its leading "RFI IFS002A".
        const std::string& nome = r.programma.stato.NomiNormative[4];
        // The prefix \"RFI IFS002A\" is 11 characters long and is printed here in upright type,
        // with the rest of the name in italics. substr throws when its start lies beyond the end
        // of the string, so the minimum turns a shorter name into an empty remainder.
        riga(" - RFI IFS002A " + std::string("{\\i ") + E(nome.substr(std::min<std::size_t>(11, nome.size()))) + "}");
    }
    r.Riga(T("1109Sono rispettate le seguenti normative: ") + "\\par");
    r.Riga("\\par");
    // Empty rows count towards n but are skipped here, so the blank row stored after law 1086
    // produces no paragraph.
    for (int i = 1; i <= n; ++i)
        if (!r.Cella(0, i).empty()) r.Riga(r.Cella(0, i) + "\\par");

    r.TitoloSottocapitolo(N + ".2.3 ", T("0010Unità di misura"), 2);
    r.Riga(T("1110Nella presente relazione, salvo diversa indicazione, ") + T("1111si adottano le seguenti unità di misura:") +
           "\\par");
    // Cella takes the column first, then the row. The three quantities fill rows 1 to 3 of columns
    // 1 and 2, and r.Celle(c, 1, 3) reads back the same range: column, first row, number of rows.
    // A fourth unit needs the counts changed in the table call too.
    r.Cella(1, 1) = T("0832lunghezza");
    r.Cella(1, 2) = T("1005forza");
    r.Cella(1, 3) = T("1112angolo");
    r.Cella(2, 1) = " [" + UnitaL() + "]";
    r.Cella(2, 2) = " [" + UnitaF() + "]";
    r.Cella(2, 3) = " [" + UnitaA() + "]";
    r.Tabella("", 0, 3, SenzaNumeri, {Testo("", 2400, r.Celle(1, 1, 3)), Testo("", 1440, r.Celle(2, 1, 3))});
    r.Riga("\\par");
    r.Riga(T("1113I diametri delle barre sono espressi in millimetri, ") + T("1114quelli dei trefoli in pollici") +
           " ( = 25.4 [mm] )." + "\\par");

    r.TitoloSottocapitolo(N + ".2.4 ", T("0801Modello di calcolo"), 2);
    r.Riga(T("1115Il codice di calcolo KOLV riceve le combinazioni ") +
           T("1116delle sollecitazioni esterne ottenute dall'analisi strutturale ") +
           T("1117ed esegue le verifiche agli stati limite ultimi e di esercizio ") +
           T("1118aggiungendo gli effetti della precompressione.") + "\\par");
    r.Riga("\\par");
    r.Riga(T("1119Per valutare l'effetto della precompressione ") + T("1120si utilizza un modello di calcolo ") +
           T("1121che riproduce la struttura iperstatica.") + "\\par");
    r.Riga(T("1122La struttura è considerata lineare e rettilinea ") + T("1123e viene schematizzata con un telaio piano: ") +
           T("1124i tratti a sezione costante ") + T("1125sono rappresentati da aste orizzontali, ") +
           T("1126quelli a sezione variabile ") + T("1127da aste inclinate.") + "\\par");
    r.Riga("\\par");
    r.Riga(T("1128Le forze di precompressione sono rappresentate ") +
           T("1129da forze longitudinali e dalle coppie di trasporto al baricentro locale della sezione.") + "\\par");
    r.Riga("\\par");
    r.Riga(T("1130Per il calcolo dei momenti flettenti resistenti ") + T("1131si utilizza la procedura ") +
           Procedura("DoziZov ed. KOLV/1.0 05/10") + T("1132, che considera il contributo del calcestruzzo, ") +
           T("1133delle armature lente ") + T("1134e delle armature di precompressione ") +
           T("1135valutate con la loro deformazione effettiva.") + "\\par");

    r.TitoloSottocapitolo(N + ".2.5 ", T("1003Codice di calcolo"), 2);
    r.Riga(T("1136La verifica è stata condotta con il codice di calcolo automatico ") +
           E(suite::Impostazioni().TitoloApplicazione) + " " + T("1137sviluppato da ") + E(CreditoProduttoreKOLV) + "\\par");
    r.Riga(T("1138Procedura di calcolo tensionale per flessione: ") + Procedura("KESTROrett vers. KOLV/3.0 09/11") + "\\par");
    // The same procedure label also appears in the paragraph on resisting moments in section .2.4.
    // A new edition has to be entered in both places or the report will contradict itself.
    r.Riga(T("1139Procedura di calcolo a rottura per flessione: ") + Procedura("DoziZov ed. KOLV/1.0 05/10") + "\\par");
    r.Riga(T("1140Procedura di calcolo a rottura per taglio:    ") + Procedura("RevIzez ed. KOLV/1.0 06/10") + "\\par");
    r.Riga(T("1141Modello iperstatico: ") + Procedura("GOLP ed. KOLV/1.0 04/10") + "\\par");
}

// ---- Structural data

void SchemiStatici(RelazioneKOLV& r, const std::string& N) {
    const ProgettoKOLV& p = r.progetto;
    const ScelteStampaProgetto& scelte = p.ScelteStampa;
    const int dl = Opzioni(r).DecimaliLunghezze;
    // Beams are numbered from 1 and b indexes the per-beam lifting and transport data, so the
    // count is held between 0 and MaxPref before it drives the loop.
    const int npref = std::clamp(p.NPref, 0, MaxPref);
    r.TitoloSottocapitolo(N + ".3.1.1 ", T("1143Schemi statici"), 3);
    // The two construction phases exist only with precast beams. Without them the section goes
    // straight from its heading to the table of supports at the end, which is written in both
    // cases.
    if (npref > 0) {
        r.Riga(T("1144L'impalcato viene realizzato con travi prefabbricate ") +
               T("1145completate da traversi e soletta gettati in opera; ") +
               T("1146si distinguono perciò due fasi di lavoro.") + "\\par");
        r.Riga("\\par");
        r.Riga(T("1147PRIMA FASE") + ": ");
        r.Riga(T("1148le travi, semplicemente appoggiate, ") + T("1149sopportano il peso proprio e il peso del getto in opera.") +
               "\\par");
        r.Riga(T("1150SECONDA FASE") + ": ");
        r.Riga(T("1151il sistema composto dalle travi e dal getto in opera ") +
               T("1152sopporta i carichi permanenti di finitura ") + T("1153e i carichi variabili.") + "\\par");
        r.TitoloSottocapitolo(N + ".3.1.1.1 ", T("0199Prima fase"), 4);
        r.Riga(T("1154In prima fase le travi sono vincolate ") + T("1155secondo gli schemi seguenti.") + "\\par");
        for (int b = 1; b <= npref; ++b) {
            r.Riga("\\par");
            // With a single beam the name is left out, as there is nothing to tell apart.
            if (npref > 1) {
                // The style ends in a control word with a number: a name that
                // begins with a digit would run into it, so it is set apart.
                const std::string nome = E(NomeTrave(p, b));
                // An RTF reader takes digits that directly follow a control word as part of its
                // number: a style ending in \\fs24 followed by the name \"12\" would be read as
                // \\fs2412. The space ends the control word and is not printed. The test looks at
                // the text after E, since that is what follows the style.
                const bool cifra = !nome.empty() && nome[0] >= '0' && nome[0] <= '9';
                r.Riga("{" + r.doc.StileTitoloRTF(5) + (cifra ? " " : "") + nome + "}" + "\\par");
            }
            r.Riga(T("1156In opera al momento del getto di 2a fase:") + "\\par");
            SchemaFase1Relazione(r, b, T("1157rompitratta: x") + " = ");
            // The lifting scheme needs two consents: the check switched on for this beam and item
            // 1 of the print choices. Transport below follows the same pattern with item 2.
            if (p.SchemaSollevamento.Check[std::size_t(b)] && scelte.Voci[1]) {
                r.Riga("\\par");
                r.Riga(T("1158In fase di sollevamento:") + "\\par");
                r.Riga(T("0254Sbalzo sinistro") + " = " + Fisso(p.SchemaSollevamento.LeftOverhang[std::size_t(b)], dl) + "\\par");
                r.Riga(T("0255Sbalzo destro") + " = " + Fisso(p.SchemaSollevamento.RightOverhang[std::size_t(b)], dl) + "\\par");
            }
            if (p.SchemaTrasporto.Check[std::size_t(b)] && scelte.Voci[2]) {
                r.Riga("\\par");
                r.Riga(T("1159In fase di trasporto:") + "\\par");
                // The transport lengths occupy positions 1 to 4, hence q + 1 in the loop. The
                // labels must keep the order of the data: front overhang, turntable centre to
                // front support, turntable centre to rear support, rear overhang.
                const auto& l = p.SchemaTrasporto.Lengths[std::size_t(b)];
                const char* etichette[4] = {"1077Sbalzo anteriore", "1078centro ralla - appoggio anteriore",
                                            "1079centro ralla - appoggio posteriore", "1080Sbalzo posteriore"};
                for (int q = 0; q < 4; ++q) r.Riga(T(etichette[q]) + " = " + Fisso(l[std::size_t(q + 1)], dl) + "\\par");
            }
        }
        r.TitoloSottocapitolo(N + ".3.1.1.2 ", T("1009Seconda fase"), 4);
        r.Riga(T("1160In seconda fase la struttura è vincolata sugli appoggi definitivi:") + "\\par");
    }

    // The supports: labels in column 1, spans in column 0, from row 1.
    const int nAppoggi = std::clamp(p.NAppoggi, 0, MaxAppoggi);
    // Each support gets its name, or the word for axis and its number when the name is empty. The
    // span is the distance from the previous support, so the first row has none: supports at 0, 30
    // and 65 give an empty cell, 30 and 35.
    for (int i = 1; i <= nAppoggi; ++i) {
        const std::string& nome = p.NomeAppoggio[std::size_t(i)];
        r.Cella(1, i) = nome.empty() ? T("0159asse") + " " + Intero(i) : E(nome);
        r.Cella(0, i) = i == 1 ? "" : Fisso(p.XAppoggio[std::size_t(i)] - p.XAppoggio[std::size_t(i - 1)], dl);
    }
    // The X column reads its numbers directly from the project, while the other two read prepared
    // text. Adding 1 to data() skips the unused position 0, so that the first coordinate lines up
    // with row 1 of the cells.
    r.TabellaEstesa("", 0, nAppoggi, Colonna{T("0701appoggio"), 1200, "qc", "qc"},
                    {Testo(T("0584descrizione"), 3000, r.Celle(1, 1, nAppoggi), "qc"),
                     Reale("X", 1440, p.XAppoggio.data() + 1, dl),
                     Testo(T("1010luce campata"), 2160, r.Celle(0, 1, nAppoggi))},
                    true);
    r.Riga("\\par");
}

// ---- Materials

std::string Sigma(const char* pedice) { return suite::SimboliRTF("s", pedice); }

/// One row of a tensile table: label, symbol and mean-strength subscripts, fctm.
struct RigaTrazione {
    // simbolo and media are only the subscripts, which TabellaTrazione sets after the letter f.
    // testo is the mean strength already formatted, so that it reads the same wherever it is
    // quoted.
    std::string etichetta, simbolo, media, testo;
    // The unrounded strength, used for the division by 1.2 so that the rounding of testo does not
    // enter the result.
    double fctm;
};
/// The tensile strength of a concrete: fctm / 1.2 under NTC, fctm itself
/// under the Eurocode; none without a design code.
void TabellaTrazione(RelazioneKOLV& r, const std::vector<RigaTrazione>& righe, int larghezzaEtichetta) {
    const int norma = r.progetto.Normativa;
    const int dp = Opzioni(r).DecimaliPressioni;
    std::vector<RigaCelle> celle;
    for (const RigaTrazione& t : righe) {
        // The quotient is taken from the unrounded strength, so its last digit can differ from a
        // hand calculation on the printed figures. With one decimal, 3.549 is shown as \"3.5/1.2 =
        // 3.0\", since 3.549/1.2 is 2.9575, whereas 3.5/1.2 would round to 2.9.
        if (NormaItaliana(norma))
            celle.push_back({t.etichetta, " f{\\sub " + t.simbolo + "}", "= f{\\sub " + t.media + "}/1.2",
                             "= " + t.testo + "/1.2 = " + Fisso(t.fctm / 1.2, dp), UnitaTensione()});
        else
            celle.push_back({t.etichetta, " f{\\sub " + t.simbolo + ",eff}", "= f{\\sub " + t.media + "}",
                             "= " + t.testo + " = " + t.testo, UnitaTensione()});
    }
    // The rows are also built when there is no design code, through the else branch above, but
    // then neither table is written and they are discarded.
    if (NormaItaliana(norma))
        TabellaFormule(r, T("1181Resistenza di calcolo a trazione per flessione (formazione delle fessure)"), celle,
                       larghezzaEtichetta, 480);
    else if (norma == 2)
        TabellaFormule(r, T("1182Tensione di trazione massima -7.1(2)-"), celle, larghezzaEtichetta, 480);
}

/// The service compressive limits of a concrete after the losses, rare and
/// quasi-permanent; none without a design code.
void LimitiCompressione(RelazioneKOLV& r, std::string_view didascalia, double fck, int larghezzaLimite) {
    const ProgettoKOLV& p = r.progetto;
    const int dp = Opzioni(r).DecimaliPressioni;
    const std::string u = UnitaTensione();
    const bool italiana = NormaItaliana(p.Normativa);
    if (!italiana && p.Normativa != 2) return;
    // The printed factor and the number used in the product are chosen separately, here and two
    // lines below, and must stay in step. The Italian codes fix 0.6 and 0.45; the Eurocode takes
    // factors 1 and 2 of the project. With fck = 41.5 the Italian limits are 24.9 and 18.675
    // before rounding.
    const std::string k1 = italiana ? "0.6" : Generale(p.CoeffLimitiTensione[1]);
    const std::string k2 = italiana ? "0.45" : Generale(p.CoeffLimitiTensione[2]);
    const double f1 = italiana ? 0.6 : p.CoeffLimitiTensione[1], f2 = italiana ? 0.45 : p.CoeffLimitiTensione[2];
    TabellaLimiti(r, didascalia,
                  {{Sigma("c"), "< " + k1 + "·f{\\sub ck}", "= " + Fisso(f1 * fck, dp), u, T("1185(per comb. caratteristica rara)")},
                   {Sigma("c"), "< " + k2 + "·f{\\sub ck}", "= " + Fisso(f2 * fck, dp), u, T("1186(per comb. quasi permanente)")}},
                  larghezzaLimite);
}

/// The railway limits of a concrete, when those rules apply: its tension
/// limit where precompressed (row code 1 precast, 3 cast) and the principal
/// tension at the centroid, 0.045 fck.
void LimitiRFI(RelazioneKOLV& r, const std::string& testo, int riga, double rck) {
    // Called for both concretes without any condition, so the test on the railway rules has to
    // stay in here; when they do not apply, not even the heading is written.
    if (!SpecificaRFIApplicata(r.progetto)) return;
    const int dp = Opzioni(r).DecimaliPressioni;
    const std::string u = UnitaTensione();
    r.Riga("{" + r.doc.StileTitoloRTF(6) + T("1188Limitazioni Specifica") + " IFS002A-2.2.1" + "}" + "\\par");
    r.Riga(testo + " = " + Fisso(LimiteTrazioneCls(r, riga), dp) + " " + u + "\\par");
    // rck is the cube strength and 0.83 turns it into fck, so callers must pass Rck and not Fck,
    // or the reduction would be applied twice. For Rck = 50 the result is 0.045 x 41.5 = 1.8675.
    r.Riga(T("1190Massima tensione principale di trazione all'asse baricentrico") + " = " +
           Fisso(0.045 * 0.83 * rck, dp) + " " + u + "\\par");
}

// Writes the sub-chapter in the order in which the values derive from one another: input data,
// cylinder strength, design strength, tensile strength, then the service limits. Most tables have
// one row for infinite time and one for strand cutting, the latter based on Rckj instead of Rck.
void CalcestruzzoPrefabbricatoEstesa(RelazioneKOLV& r, const StatoRelazioneEstesa& s, const std::string& numero) {
    const ProgettoKOLV& p = r.progetto;
    const CalcestruzzoPrefabbricato& c = p.CalcestruzzoPref;
    const auto& o = Opzioni(r);
    const int dp = o.DecimaliPressioni;
    // The strengths were computed once, as numbers and as text. The tables quote the text, so a
    // value obtained in one table reads the same when it enters the next, while the limits are
    // multiplied from the unrounded numbers.
    const ResistenzeCalcestruzzi& f = s.Resistenze;
    const std::string u = UnitaTensione();
    const int norma = p.Normativa;
    const auto& k = p.CoeffLimitiTensione;

    r.TitoloSottocapitolo(numero + ".1 ", T("1165Calcestruzzo delle travi prefabbricate"), 3);
    r.Riga(T("1166Ai fini del calcolo le caratteristiche rilevanti ") + T("1167del calcestruzzo sono la resistenza, ") +
           T("1168il modulo elastico e i parametri dei fenomeni dipendenti dal tempo (ritiro e viscosità).") + "\\par");
    r.Riga(T("1169Le travi prefabbricate in c.a.p. sono precompresse a trefoli aderenti: ") +
           T("1170le limitazioni di tensione devono essere rispettate ") + T("1171già al rilascio dei trefoli.") + "\\par");
    r.Riga(T("1172Data l'entità delle sollecitazioni iniziali ") +
           T("1173il trasferimento della precompressione al calcestruzzo avviene gradualmente; ") +
           T("1174questa operazione è detta nel seguito taglio dei trefoli.") + "\\par");
    r.Riga("\\par");
    TabellaElencoDati(r, DatiCalcestruzzoPrefabbricato(r));

    const std::string infinito = T("1175a tempo infinito"), taglio = T("1176al taglio dei trefoli");
    // The factors 0.83 here and 0.85 in the next table are only printed text. The results come
    // from CalcolaResistenze, which has its own constants, so a change must be made in both places
    // for the shown computation to match its result.
    TabellaFormule(r, T("1177Resistenza caratteristica cilindrica a compressione"),
                   {{infinito, " f{\\sub ck}", "= 0.83·R{\\sub ck}", "= 0.83·" + Fisso(c.Rck, dp) + " = " + f.TestoFck, u},
                    {taglio, " f{\\sub ckj}", "= 0.83·R{\\sub ckj}", "= 0.83·" + Fisso(c.Rckj, dp) + " = " + f.TestoFckj, u}});
    const std::string acc = suite::SimboliRTF("a", "cc"), gc = suite::SimboliRTF("g", "c");
    TabellaFormule(r, T("1178Resistenza di calcolo a compressione"),
                   {{infinito, " f{\\sub cd}", "= " + acc + "·f{\\sub ck}/" + gc,
                     "= 0.85·" + f.TestoFck + "/" + Generale(c.SafetyFactor) + " = " + f.TestoFcd, u},
                    {taglio, " f{\\sub cdj}", "= " + acc + "·f{\\sub ckj}/" + gc,
                     "= 0.85·" + f.TestoFckj + "/" + Generale(c.SafetyFactor) + " = " + f.TestoFcdj, u}});
    r.Riga(T("1179Nelle verifiche a rottura si adotta il diagramma parabola-rettangolo ") +
           T("1180con tensione massima, a tempo infinito, pari a:") + "\\par");
    r.Riga("\\tab\\tab " + std::string(" f{\\sub cd}") + " = " + f.TestoFcd + " " + u + "\\par");
    r.Riga("\\par");

    TabellaTrazione(r, {{infinito, "ct", "ctm", f.TestoFctm, f.Fctm}, {taglio, "ctj", "ctmj", f.TestoFctmj, f.Fctmj}}, 2640);
    r.Riga(T("1183Nelle condizioni di esercizio la massima tensione di compressione del ") +
           T("1184calcestruzzo deve rispettare le seguenti limitazioni:") + "\\par");
    r.Riga("\\par");

    // At strand cutting: under NTC 2018 the limit depends on whether the
    // beams carry tendons (0.60) or strands (0.70), both when they carry both.
    std::vector<RigaCelle> taglioTrefoli;
    // fattore goes into the product and testo into the formula, so each call must give the same
    // value twice. The limit uses the strength at cutting: Rckj = 40 gives fckj = 33.2 and, with
    // 0.70, a limit of 23.24.
    const auto limiteTaglio = [&](double fattore, const std::string& testo) {
        taglioTrefoli.push_back({Sigma("cj"), "< " + testo + "·f{\\sub ckj}", "= " + Fisso(fattore * f.Fckj, dp), u});
    };
    if (norma == 1) limiteTaglio(0.7, "0.70");
    else if (norma == 2) limiteTaglio(k[3], Fisso(k[3], 2));
    else if (norma == 3) {
        // Only whether each total is above zero matters. NCaviB is one count for the whole
        // project, while NCaviA and the strand groups are counted beam by beam. If one beam has
        // tendons and another has strands, the table gets two rows, 0.60 and then 0.70.
        int caviPost = p.NCaviB > 0 ? 1 : 0, gruppi = 0;
        for (int b = 1; b <= std::clamp(p.NPref, 0, MaxPref); ++b) {
            if (p.NCaviA[std::size_t(b)] > 0) ++caviPost;
            // A negative group count is taken as zero, so it cannot cancel the groups of another
            // beam.
            gruppi += std::max(p.NGruppiTrefoli[std::size_t(b)], 0);
        }
        if (caviPost > 0) limiteTaglio(0.6, "0.60");
        if (gruppi > 0) limiteTaglio(0.7, "0.70");
    }
    // The list stays empty without a design code, and under NTC 2018 when neither tendons nor
    // strands are present; the table is then left out with its caption.
    if (!taglioTrefoli.empty()) TabellaLimiti(r, taglio, taglioTrefoli);

    LimitiCompressione(r, T("1187a cadute avvenute"), f.Fck, 1440);
    LimitiRFI(r, T("1189Massima tensione di trazione ai lembi prefabbricato (ove precompresso)"), 1, c.Rck);
}

// Follows the same sequence as the precast concrete but with single-row tables: strand cutting
// does not concern the concrete cast on site, so only the values at infinite time are shown. It
// reads the fields of s.Resistenze whose names end in Getto.
void CalcestruzzoGettoEstesa(RelazioneKOLV& r, const StatoRelazioneEstesa& s, const std::string& numero) {
    const ProgettoKOLV& p = r.progetto;
    const CalcestruzzoInOpera& c = p.CalcestruzzoGetto;
    const auto& o = Opzioni(r);
    const int dp = o.DecimaliPressioni;
    const ResistenzeCalcestruzzi& f = s.Resistenze;
    const std::string u = UnitaTensione();
    // The modulus of the beam concrete is the denominator of the homogenisation coefficient. It
    // can be zero, in which case the table shows 0 instead of dividing. For example, 33000 over
    // 36000 is shown as 0.917.
    const double ePref = p.CalcestruzzoPref.E;

    r.TitoloSottocapitolo(numero + ".2 ", T("1191Calcestruzzo gettato in opera"), 3);
    TabellaElencoDati(r, {{T("0021Calcestruzzo"), E(c.ClassName)},
                          {T("1018resistenza caratteristica") + " R{\\sub ck,cub}", Fisso(c.Rck, dp)},
                          {T("1192coefficiente sicurezza del materiale"), Generale(c.SafetyFactor)},
                          {T("1021modulo elastico"), Fisso(c.E, dp)},
                          {T("1022peso specifico"), Dato(c.UnitWeight, o.DecimaliPesiSpecifici)},
                          {T("1039coeff. di omogeneizzazione con cls travi"), Fisso(ePref != 0 ? c.E / ePref : 0, 3)}});
    const std::string infinito = T("1175a tempo infinito");
    TabellaFormule(r, T("1177Resistenza caratteristica cilindrica a compressione"),
                   {{infinito, " f{\\sub ck}", "= 0.83·R{\\sub ck}", "= 0.83·" + Fisso(c.Rck, dp) + " = " + f.TestoFckGetto, u}});
    TabellaFormule(r, T("1178Resistenza di calcolo a compressione"),
                   {{infinito, " f{\\sub cd}", "= " + suite::SimboliRTF("a", "cc") + "·f{\\sub ck}/" + suite::SimboliRTF("g", "c"),
                     "= 0.85·" + f.TestoFckGetto + "/" + Generale(c.SafetyFactor) + " = " + f.TestoFcdGetto, u}});
    r.Riga(T("1193Nel diagramma parabola-rettangolo la tensione massima è pari a :") + "\\par");
    r.Riga("\\tab\\tab " + std::string(" f{\\sub cd}") + " = " + f.TestoFcdGetto + "\\par");
    r.Riga("\\par");
    TabellaTrazione(r, {{infinito, "ct", "ctm", f.TestoFctmGetto, f.FctmGetto}}, 2400);
    r.Riga(T("1194Nelle condizioni di esercizio la massima tensione di compressione del ") +
           T("1184calcestruzzo deve rispettare le seguenti limitazioni:") + "\\par");
    LimitiCompressione(r, "", f.FckGetto, 1200);
    LimitiRFI(r, T("1195Massima tensione di trazione ai lembi getto in opera (ove precompresso)"), 3, c.Rck);
}

// Repeats the whole set of data, limits and design strength for every prestressing steel of the
// project, each under its own name.
void AcciaiPrecompressioneEstesa(RelazioneKOLV& r, const std::string& numero) {
    const ProgettoKOLV& p = r.progetto;
    const int dp = Opzioni(r).DecimaliPressioni;
    const std::string u = UnitaTensione();
    const int norma = p.Normativa;
    const std::string gs = suite::SimboliRTF("g", "s");
    for (int i = 1; i <= std::clamp(p.NAcciaiPrec, 0, MaxAcciaiPrec); ++i) {
        const AcciaioPrecProgetto& a = p.AcciaioPrec[std::size_t(i)];
        // The heading belongs to the first pass of the loop, so a project without prestressing
        // steels gets no heading either.
        if (i == 1) r.TitoloSottocapitolo(numero + ".3. ", T("1196Acciaio per c.a.p."), 3);
        // The last relaxation share is not an input: it is what remains to 100 after the first
        // two. With 30% before cutting and 45% up to the casting of the slab, 25% is left for the
        // time after it.
        TabellaElencoDati(r,
                          {{T("1197tensione all'1% deform. residua") + " f{\\sub p(1)k}", Fisso(a.Fp1k, dp)},
                           {T("0496Modulo elastico"), Fisso(a.E, dp)},
                           {T("1039coeff. di omogeneizzazione a cls travi"), Generale(a.N)},
                           {T("1198coefficiente di sicurezza"), Generale(a.SafetyFactor)},
                           {T("1041  % rilassam. prima del taglio trefoli"), Percento(a.RelaxationBeforeCutting)},
                           {T("1042  % rilassam. taglio trefoli-getto soletta"), Percento(a.RelaxationToCast)},
                           {T("1043  % rilassam. da getto soletta a t=inf."),
                            Percento(100 - a.RelaxationBeforeCutting - a.RelaxationToCast)}},
                          T("0022Acciaio") + " " + E(a.Name), 5);
        const std::string punto = NormaItaliana(norma) ? " 4.1.8.1.5 " : norma == 2 ? " 5.10.2.1 " : " ?";
        r.Riga(T("1199In base al punto") + punto + NomeNorma(norma) + " " +
               T("1200la tensione nelle armature all'atto della tesatura ") +
               T("1201deve rispettare le seguenti limitazioni:") + "\\par");
        // The ultimate strength is not read from the project but estimated as 1.1 times fp(1)k.
        // The first limit is therefore 0.88 fp(1)k and is the stricter one: with fp(1)k = 1600,
        // fptk is 1760 and the limits are 1408 and 1440.
        const double fptk = 1.1 * a.Fp1k;
        const std::string tesatura = "= 0.80·" + Fisso(fptk, dp) + "=" + Fisso(0.8 * fptk, dp);
        const std::string tesatura1 = "= 0.90·" + Fisso(a.Fp1k, dp) + "=" + Fisso(0.9 * a.Fp1k, dp);
        // Both families of codes show the same two computations; only the symbols change. Without
        // a design code neither table is written.
        if (NormaItaliana(norma))
            TabellaArmatura(r, {{Sigma("spi"), "<= 0.80·f{\\sub ptk}", tesatura, u},
                                {Sigma("spi"), "<= 0.90·f{\\sub p(1)k}", tesatura1, u}});
        else if (norma == 2)
            TabellaArmatura(r, {{Sigma("p,max"), "= 0.80·f{\\sub pk}", tesatura, u},
                                {Sigma("p,max"), "= 0.90·f{\\sub p0,1k}", tesatura1, u}});
        r.Riga("\\par");
        r.Riga(T("1202E' ammessa una sovratensione iniziale pari a 0.05 f{\\sub p(1)k}.") + "\\par");

        // In service the prestressing steel keeps to the factor the stress
        // check applies to it: 0.8 under NTC, the fifth limit factor under
        // the Eurocode, both times fp(1)k.
        if (NormaItaliana(norma) || norma == 2) {
            const bool italiana = NormaItaliana(norma);
            // The factor is kept as a number because it is used twice, in the printed formula and
            // in the product. With 0.8 and fp(1)k = 1600 the row shows 1280.
            const double fattore = italiana ? 0.8 : p.CoeffLimitiTensione[5];
            const std::string riferimento =
                italiana ? NomeNorma(norma) + "- 4.1.8.1.2 e 4.1.2.2.5.2" : NomeNorma(2) + "- 7.2";
            r.Riga("\\par");
            r.Riga(T("1203La tensione massima in esercizio nella combinazione caratteristica (rara) ") +
                   T("1204deve rispettare la limitazione") + " (" + riferimento + "):" + "\\par");
            TabellaArmatura(r,
                            {{Sigma("sp"), "<= " + (italiana ? std::string("0.80") : Fisso(fattore, 2)) + "·f{\\sub p(1)k}",
                              Fisso(fattore * a.Fp1k, dp), u}},
                            true);
        }
        r.Riga("\\par");
        r.Riga(T("1205Nelle verifiche a rottura si adotta per l'acciaio un diagramma ") +
               T("1206elastico-perfettamente plastico (triangolo-rettangolo) con resistenza di calcolo:") + "\\par");
        // A zero safety factor gives a design strength of 0 instead of a division by zero.
        // Normally fp(1)k = 1600 with a factor of 1.15 gives about 1391.3.
        TabellaArmatura(r, {{" f{\\sub ptd}", "= f{\\sub p(1)k}/" + gs,
                             "= " + Fisso(a.Fp1k, dp) + "/" + Generale(a.SafetyFactor) + " = " +
                                 Fisso(a.SafetyFactor != 0 ? a.Fp1k / a.SafetyFactor : 0, dp),
                             u}});
        r.Riga("\\par");
    }
}

// The project has a single ordinary steel, so there is no loop and the sub-chapter is written on
// every call, unlike the one on prestressing steels.
void ArmaturaLentaEstesa(RelazioneKOLV& r, const std::string& numero) {
    const ProgettoKOLV& p = r.progetto;
    const AcciaioLentoProgetto& a = p.AcciaioLento;
    const int dp = Opzioni(r).DecimaliPressioni;
    const std::string u = UnitaTensione();
    r.TitoloSottocapitolo(numero + ".4. ", T("1036Acciaio per armatura lenta"), 3);
    r.Riga(T("1207Questo tipo di acciaio costituisce l'armatura ") + T("1208delle staffe e le armature integrative ") +
           T("1209che assorbono le trazioni locali.") + "\\par");
    TabellaElencoDati(r, {{T("1037tipo acciaio"), E(a.Name)},
                          {T("1038tensione di snervamento") + " f{\\sub yk}", Fisso(a.Fyk, dp)},
                          {T("1020coefficiente sicurezza verifiche a rottura"), Generale(a.SafetyFactor)},
                          {T("1021modulo elastico"), Fisso(a.E, dp)},
                          {T("1039coeff. di omogeneizzazione a cls travi"), Generale(OmogeneizzazioneArmaturaLenta(p))}});
    const std::string riferimento = NormaItaliana(p.Normativa) ? "4.1.2.2.5.2 " + NomeNorma(p.Normativa) : "";
    r.Riga(T("1210La tensione massima consentita") + " (" + riferimento + ") " +
           T("1211nella combinazione rara deve rispettare la seguente limitazione:") + "\\par");
    // The factor 0.80 is fixed here and does not depend on the design code, whereas the service
    // limit of the prestressing steel takes it from the project under the Eurocode. For fyk = 450
    // the limit is 360.
    TabellaArmatura(r, {{Sigma("s"), "<= 0.80·f{\\sub yk}", "= 0.80·" + Fisso(a.Fyk, dp) + " = " + Fisso(0.8 * a.Fyk, dp), u}});
    r.Riga("\\par");
    r.Riga(T("1205Nelle verifiche a rottura si adotta per l'acciaio un diagramma ") +
           T("1206elastico-perfettamente plastico (triangolo-rettangolo) con resistenza di calcolo:") + "\\par");
    TabellaArmatura(r, {{" f{\\sub yd}", "= f{\\sub yk}/" + suite::SimboliRTF("g", "s"),
                         "= " + Fisso(a.Fyk, dp) + "/" + Generale(a.SafetyFactor) + " = " +
                             Fisso(a.SafetyFactor != 0 ? a.Fyk / a.SafetyFactor : 0, dp),
                         u}});
    r.Riga("\\par");
}

}  // namespace

// Derives every strength of the two concretes from their cube strengths. dp affects only the text
// fields; the numeric ones keep full precision for the limits computed later.
ResistenzeCalcestruzzi CalcolaResistenze(const ProgettoKOLV& p, int dp) {
    ResistenzeCalcestruzzi f;
    const CalcestruzzoPrefabbricato& c = p.CalcestruzzoPref;
    const CalcestruzzoInOpera& g = p.CalcestruzzoGetto;
    // 0.7055 is 0.85 x 0.83, so the design strength comes straight from the cube strength without
    // passing through a rounded fck. With Rck = 55 and a factor of 1.5 it is about 25.87. A zero
    // safety factor, as in data not filled in, gives 0.
    const auto progetto = [](double rck, double gamma) { return gamma != 0 ? 0.7055 * rck / gamma : 0.0; };
    f.Fck = 0.83 * c.Rck;
    f.Fckj = 0.83 * c.Rckj;
    f.Fcd = progetto(c.Rck, c.SafetyFactor);
    f.Fcdj = progetto(c.Rckj, c.SafetyFactor);
    // FctmEC2 is given the cube strength, not the cylinder strength computed just above; passing
    // Fck would change the result.
    f.Fctm = FctmEC2(c.Rck);
    f.Fctmj = FctmEC2(c.Rckj);
    f.FckGetto = 0.83 * g.Rck;
    f.FcdGetto = progetto(g.Rck, g.SafetyFactor);
    f.FctmGetto = FctmEC2(g.Rck);
    // The texts are made last because each one formats a number assigned above. A new strength
    // needs both its number and its text, in this order.
    f.TestoFck = Fisso(f.Fck, dp);
    f.TestoFckj = Fisso(f.Fckj, dp);
    f.TestoFcd = Fisso(f.Fcd, dp);
    f.TestoFcdj = Fisso(f.Fcdj, dp);
    f.TestoFctm = Fisso(f.Fctm, dp);
    f.TestoFctmj = Fisso(f.Fctmj, dp);
    f.TestoFckGetto = Fisso(f.FckGetto, dp);
    f.TestoFcdGetto = Fisso(f.FcdGetto, dp);
    f.TestoFctmGetto = Fisso(f.FctmGetto, dp);
    return f;
}

// Prepares the state that the chapters pass along: the first chapter number as text, whether beams
// and casts are present, and the strengths. The counters k and j are not assigned here but in
// IntroduzioneDatiEstesa, so that function must run before anything that numbers a section with
// them.
StatoRelazioneEstesa InizioRelazioneEstesa(const RelazioneKOLV& r) {
    StatoRelazioneEstesa s;
    s.N = Intero(r.programma.stato.PrimoCapitoloRelazione);
    s.Travi = r.progetto.NPref > 0;
    s.Getti = r.progetto.NGetti > 0;
    s.Resistenze = CalcolaResistenze(r.progetto, Opzioni(r).DecimaliPressioni);
    return s;
}

// Opens the report with the chapter title, the introduction and the structural data, and leaves in
// s.k the number of the next section under N.3.
void IntroduzioneDatiEstesa(RelazioneKOLV& r, StatoRelazioneEstesa& s) {
    const ProgettoKOLV& p = r.progetto;
    const std::string& N = s.N;
    std::string titolo = p.IntestazioneKQV[0];
    if (!p.IntestazioneKQV[1].empty()) titolo += " - " + p.IntestazioneKQV[1];
    // The separator is added only if the project has a heading, so that otherwise the title starts
    // directly with the fixed words. Headings \"Ponte A\" and \"Trave 3\" give \"PONTE A - TRAVE 3
    // - \" before them.
    if (!titolo.empty()) titolo += " - ";
    // The heading is put in capitals before E is applied, so whatever E adds to the text keeps its
    // own case; RTF control words are case-sensitive.
    r.TitoloCapitolo(N + " ", E(suite::MaiuscoloTesto(titolo)) +
                                  suite::MaiuscoloTesto(T("1082VERIFICA ELEMENTO PRECOMPRESSO")));
    r.Riga("\\par");
    Introduzione(r, N);

    r.TitoloSottocapitolo(N + ".3 ", T("1142Dati di calcolo"), 1);
    r.TitoloSottocapitolo(N + ".3.1 ", T("1007Dati geometrici"), 2);
    SchemiStatici(r, N);
    // N.3.1 is always the geometry, so the first free number is 2. Beams take N.3.2 and move it to
    // 3, and the cast reinforcement moves it on once more when its function returns true. The
    // materials thus become N.3.4 with both, N.3.3 with only one and N.3.2 with neither.
    s.k = 2;
    s.j = 1;
    if (p.NPref > 0) {
        ArmatureTraviPrefabbricate(r, N + ".3.2", 2, true);
        s.k = 3;
    }
    if (ArmatureGettoInOpera(r, N + ".3." + Intero(s.k), 2)) ++s.k;
}

// Takes its own number from s.k, so it relies on IntroduzioneDatiEstesa having run on the same
// state, and on the strengths already stored in it.
void MaterialiEstesa(RelazioneKOLV& r, StatoRelazioneEstesa& s) {
    const ProgettoKOLV& p = r.progetto;
    const std::string numero = s.N + ".3." + Intero(s.k);
    r.TitoloSottocapitolo(numero + " ", T("1161Materiali - resistenze di calcolo"), 2);
    r.Riga(T("1162In questo paragrafo non valgono le convezioni di segno ") +
           T("1163adottate nel resto della relazione: le grandezze relative al calcestruzzo sono positive ") +
           T("1164e si precisa di volta in volta se si tratta di compressione o di trazione.") + "\\par");
    // The sub-chapters keep fixed numbers whatever is present.
    if (p.NPref > 0) CalcestruzzoPrefabbricatoEstesa(r, s, numero);
    // As the suffixes are fixed, a project without beams starts from .2 and one without casts goes
    // from .1 to .3. References to these numbers therefore hold for every project.
    if (p.NGetti > 0) CalcestruzzoGettoEstesa(r, s, numero);
    AcciaiPrecompressioneEstesa(r, numero);
    ArmaturaLentaEstesa(r, numero);
    // The materials have used up number k, so it moves on for the section that follows, and the
    // sub-counter j starts again from 1.
    ++s.k;
    s.j = 1;
}

void ContenutoRelazioneEstesa(RelazioneKOLV& r) {
    // A single state object goes through both calls, and their order matters because each one uses
    // and then advances the section counter. Swapping them would number the materials before the
    // geometry and reinforcement had taken their places.
    StatoRelazioneEstesa s = InizioRelazioneEstesa(r);
    IntroduzioneDatiEstesa(r, s);
    MaterialiEstesa(r, s);
    // The prestress losses (N.3.k), the external forces (N.3.(k + 1)), the
    // service and ultimate limit-state methods (N.4, N.5), then the check
    // sections and the transitional phases (N.6).
    const NumerazioneEstesa n{s.N, s.k};
    // n is built after MaterialiEstesa has advanced k. With both beams and casts the materials are
    // N.3.4 and k is 5, so the losses become N.3.5 and the external forces N.3.6.
    CapitoliCaduteEMetodi(r, n);
    CapitoliSezioniVerifica(r, n);
}

}  // namespace kolv
