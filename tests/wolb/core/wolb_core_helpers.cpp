/*
 * Prepares the state the core tests start from, in three layers: shared suite settings, a started
 * program with a blank project, and a small project with known values. Starting a program applies
 * the settings first, so a test needs no separate call for them. Filling the example neither
 * creates nor resets anything: it writes over the project it is given, and whatever it leaves out
 * keeps its earlier value. It therefore expects a freshly started program, and it sizes the
 * model's arrays before writing to them by index.
 */
#include "wolb_core_helpers.h"

#include "foundation/Initiera.h"
#include "foundation/Unita.h"
#include "wolb/core/ProgettoPiastra.h"

namespace wolb::test {

void ImpostazioniSuiteProva() {
    // The defaults come first because the lines below override parts of them; called later, they
    // could undo those choices.
    suite::ConfigurazioneDefault();
    suite::Impostazioni().TabellaTraduzione.clear();
    suite::Impostazioni().LookupConIdTesti = false;
    suite::ImpostaUnitaCorrenti();
}

std::unique_ptr<ProgrammaWOLB> ProgrammaAvviato() {
    ImpostazioniSuiteProva();
    auto programma = std::make_unique<ProgrammaWOLB>();
    // Same order as in the CombTA fixture: name lists first, then the project reset.
    ImpostaElenchiNomi(*programma);
    AzzeraDatiPiastra(*programma);
    return programma;
}

void ProgettoEsempio(ProgrammaWOLB& programma) {
    ProgettoPiastra& p = programma.progetto;
    p.Opera = "Solaio prova";
    p.Codice = "P-01";
    p.Annotazioni[1] = "Nota uno";
    // Entry 2 is skipped, leaving a gap between the notes, and this text has a non-ASCII letter,
    // so its bytes depend on the encoding.
    p.Annotazioni[3] = "Nota tre è";

    p.NumZone = 2;
    p.Zone[1].Spessore = 0.25;
    p.Zone[1].NumVertici = 4;
    // Zone vertices count from 1. Zone 1 is a 6 by 5 rectangle, and zone 2 a triangle sharing its
    // side from (6, 0) to (6, 5).
    p.Zone[1].Vertici[1] = {0, 0};
    p.Zone[1].Vertici[2] = {6, 0};
    p.Zone[1].Vertici[3] = {6, 5};
    p.Zone[1].Vertici[4] = {0, 5};
    p.Zone[1].GruppoProprieta = 1;
    p.Zone[1].Descrizione = "Zona 1";
    p.Zone[2].Spessore = 0.3;
    p.Zone[2].NumVertici = 3;
    p.Zone[2].Vertici[1] = {6, 0};
    p.Zone[2].Vertici[2] = {9, 0};
    p.Zone[2].Vertici[3] = {6, 5};
    p.Zone[2].Riservato = 7;
    p.Zone[2].GruppoProprieta = 2;
    p.Zone[2].Descrizione = "Zona 2";

    p.NumFori = 1;
    p.Fori[1].NumVertici = 4;
    // A unit square lying wholly inside zone 1.
    p.Fori[1].Vertici[1] = {1, 1};
    p.Fori[1].Vertici[2] = {2, 1};
    p.Fori[1].Vertici[3] = {2, 2};
    p.Fori[1].Vertici[4] = {1, 2};
    p.Fori[1].Descrizione = "Foro";

    p.NumPilastri = 1;
    // Filled by position, like the other braced records below: reordering the fields of the type
    // would shift these values, often without a compile error.
    p.ElencoPilastri[1] = {3, 2.5, 0.3, 0.5, 0.125, 2, 3000000, 3.5, 0, "P1"};

    p.NumPareti = 1;
    TPARETI& w = p.Pareti[1];
    w.NumVertici = 2;
    // Wall points start at index 0, unlike zone vertices, so NumVertici = 2 goes with three
    // points. They run along the upper side of zone 1, y = 5.
    w.Vertici[0] = {0, 5};
    w.Vertici[1] = {3, 5};
    w.Vertici[2] = {6, 5};
    for (int k = 0; k <= 2; ++k) w.Spessori[k] = 0.2;
    w.ModuloElastico = 2800000;
    w.Altezza = 3;
    w.GruppoProprieta = 3;
    w.Descrizione = "Muro";

    p.NumNervature = 1;
    TNERVATURE& r = p.ElencoNervature[1];
    r.NumVertici = 1;
    // Same counting as the wall: NumVertici = 1 goes with points 0 and 1, a line across zone 1 at
    // half its height.
    r.Vertici[0] = {0, 2.5};
    r.Vertici[1] = {6, 2.5};
    r.Larghezza = 0.3;
    r.Altezza = 0.5;
    r.GruppoProprieta = 4;
    r.Descrizione = "Nerv";

    p.DatiGeneraliPiastra = {1, 0, 0, 0, 0, 3000000, 0.2, 1, 1.2, 0.025, 0.00001, 0, 10, 10, 2, 5};
    p.NumCondizioni = 2;
    // Only condition 2 is named here; condition 1 keeps the name it had in the started program.
    p.NomiCondizioni[2] = "Accidentale";
    p.CategoriaCondizione[2] = 6;

    p.CarichiPilastri.Num = 1;
    p.CarichiPilastri.Voci[1] = {"CP", 1, {100, 5, -5}, 2};
    p.CarichiZone.Num = 1;
    p.CarichiZone.Voci[1] = {"CZ", 1, 2.5, 2};
    p.CarichiPareti.Num = 1;
    p.CarichiPareti.Voci[1].Descrizione = "CW";
    p.CarichiPareti.Voci[1].Parete = 1;
    p.CarichiPareti.Voci[1].Valori[1] = {1, 2, 3, 4};
    p.CarichiPareti.Voci[1].Valori[2] = {5, 6, 7, 8};
    p.CarichiPareti.Voci[1].Condizione = 1;
    p.CarichiConcentrati.Num = 1;
    p.CarichiConcentrati.Voci[1] = {"CC", 2, 3, {10, 1, -1}, 2};
    p.CarichiDistribuiti.Num = 1;
    CaricoDistribuito& cd = p.CarichiDistribuiti.Voci[1];
    cd.Descrizione = "CD";
    cd.Pressione = 1.5;
    cd.NumVertici = 3;
    cd.Vertici[1] = {1, 1};
    cd.Vertici[2] = {3, 1};
    cd.Vertici[3] = {2, 2};
    cd.Condizione = 2;
    p.CarichiLineari.Num = 1;
    p.CarichiLineari.Voci[1] = {"CL", 0.5, {4, 4, 0, 0}, 0, 1, 6, 1, 2};
    p.VociRiservate.Num = 1;
    p.VociRiservate.Voci[1] = {"R1", 3, 20, 0.5, 4};

    p.CombinazioniTA.Num = 1;
    p.CombinazioniTA.Nomi[1] = "Comb 1";
    p.CombinazioniTA.Coefficienti[1][1] = 1.3;
    p.CombinazioniTA.Coefficienti[1][2] = 1.5;
    p.CombinazioniTAVisibili[0][1] = true;
    // The indices are limit state, combination, condition. State 1 gets two combinations and state
    // 3 one; state 2 is not written, so the filled states are not contiguous.
    p.CombinazioniSL.Num[1] = 2;
    p.CombinazioniSL.Coefficienti[1][1][1] = 1.3;
    p.CombinazioniSL.Coefficienti[1][1][2] = 1.5;
    p.CombinazioniSL.Coefficienti[1][2][1] = 1.0;
    p.CombinazioniSL.Coefficienti[1][2][2] = 1.5;
    p.NomiCombinazioniSL[1] = "SLU";
    p.CombinazioniSL.Num[3] = 1;
    p.CombinazioniSL.Coefficienti[3][1][1] = 1;
    p.CombinazioniSL.Coefficienti[3][1][2] = 1;
    p.StatiLimiteAttivi[7] = false;
    // Gives 1, 1.125, 1.25 and so on: each coefficient differs from the others, so a swap shows,
    // and eighths are exact in binary, so they compare without a tolerance.
    for (int k = 0; k < NumCoefficientiSL; ++k) p.CoefficientiSL[k] = 1 + k / 8.0;
    p.CategorieAzioni.Num = 1;
    p.CategorieAzioni.Nomi[1] = "Cat A";
    p.CategorieAzioni.Psi0[1] = 0.7;
    p.CategorieAzioni.Psi1[1] = 0.5;
    p.CategorieAzioni.Psi2[1] = 0.3;
    // Only this order of the pair is written; [2][1] keeps its earlier value.
    p.Contemporaneita[1][2] = false;

    for (int s = 0; s < NumViste; ++s) {
        // The Z rotation differs from view to view (0, 0.25, 0.5...), while the X rotation is the
        // same in each.
        p.RotazioneZVista[s] = 0.25 * s;
        p.RotazioneXVista[s] = -0.5;
    }
    for (int k = 1; k <= 7; ++k) p.ScaleRisultati[k] = k;
    p.EtichetteZone[1].Contenuto[1] = false;
    p.EtichetteZone[1].Visibile = false;
    p.EtichetteZone[1].Posizione = {0.5, -0.5, 0};

    p.ModelloGenerato = true;
    p.IntestazioneModello = {"Modello", "Seconda riga"};
    p.NumNodi = 4;
    p.NumElementi = 1;
    p.NumGruppiProprieta = 1;
    // One load of each of the six kinds, matching the entries written at index 1 of the six load
    // tables below. It must be set before the sizing call, which takes it as an argument.
    p.NumeriCarichiVOMA = {1, 1, 1, 1, 1, 1};
    DimensionaModello(p, 4, 1, p.NumeriCarichiVOMA);
    // Slot 0 is a filler, as nodes count from 1. Nodes 1 to 4 are (0, 0), (1, 0), (1, 1) and (0,
    // 1), a unit square.
    p.NodoX = {0, 0, 1, 1, 0};
    p.NodoY = {0, 0, 0, 1, 1};
    p.VincoliNodi[1].Codici = {1, 1, 1};
    p.VincoliNodi[2].Molle = {1000, 0, 0};
    p.ElemNumNodi[1] = 8;
    // After the filler in slot 0 come eight entries for a model of four nodes, so numbers 1 to 4
    // appear twice and each still names an existing node.
    p.ElemNodi[1] = {0, 1, 2, 3, 4, 1, 2, 3, 4};
    p.ElemRegola[1] = 2;
    p.ElemGruppo[1] = 1;
    p.GruppiProprieta[1] = {3000000, 0.2, 1.2, 0.25, 0.025, 0.00001, 1, 2, 3, 4, 5, 6};
    p.TerrenoModello = {"W", {10000, 0, 0}};
    p.CarichiNodali[1] = {1, 3, {-10, 0.5, 0.25}};
    p.CarichiLinea[1].Condizione = 2;
    p.CarichiLinea[1].NumNodi = 2;
    p.CarichiLinea[1].Nodi[1] = 1;
    p.CarichiLinea[1].Nodi[2] = 2;
    p.CarichiLinea[1].Valori = {1, 2, 3, 4};
    p.CarichiSuperficie[1] = {1, 1, -2.5};
    p.CarichiVariabili[1] = {2, 1, {1, 2, 3, 4}};
    p.CarichiTermici[1] = {1, 4, 15, 0.5};
    p.SpostImposti[1] = {2, 1, 1, 0.001};
    p.ElementiStrutturali.Num = 1;
    p.ElementiStrutturali.Nomi[1] = "Elemento A";
    p.ElementiStrutturali.Visibili[3][1] = false;
    p.ElemStrutturale[1] = 1;
    // Indexed by load kind, then by the load's number within that kind, so each text belongs to
    // entry 1 of its table.
    auto& d = p.DescrizioniCarichiVOMA;
    d[DescNodali][1] = "N1";
    d[DescLinea][1] = "L1";
    d[DescSuperficie][1] = "S1";
    d[DescVariabili][1] = "V1";
    d[DescTermici][1] = "T1";
    d[DescSpostImposti][1] = "I1";
    p.ElencoRifCasi.Num = 1;
    p.ElencoRifCasi.Voci[1].Interi = {1, 2, 3, 4, 5};
    p.ElencoRifCasi.Voci[1].Reali = {0.5, 1, 1.5};
    CellaElementoStrutturale& cella = p.TabelleElementiStrutturali[0][0][0][1];
    cella.Interi = {7, 8};
    // Only flag 4 is cleared; the other flags of the cell keep their earlier values.
    cella.Flag[4] = false;
    cella.Reali = {0.25, 0.5, 0.75};
    p.SelezioneElementi[2][1] = false;
}

}  // namespace wolb::test
