/*
 * Brings the slab program to its starting state. AzzeraDatiPiastra resets the project and its
 * finite-element model, taking material and limit-state values from the suite's settings, which
 * must be loaded by then; CaricaCoefficientiSL fills the coefficients for one design code.
 * ImpostaElenchiNomi resets the drawing state and the suite's shared flags and builds the name
 * lists, without touching the project.
 */
#include "wolb/core/ProgettoPiastra.h"

#include <numbers>

#include "foundation/Initiera.h"
#include "foundation/Testi.h"
#include "wolb/core/RoutineWOLB.h"

namespace wolb {

namespace {

constexpr double Pi = std::numbers::pi;

template <class T, std::size_t N>
void Azzera(std::array<T, N>& voci) {
    voci.fill(T{});
}

/// A list of the model back to its entry 0 alone.
template <class T>
void AzzeraVettore(std::vector<T>& v) {
    // Items are numbered from 1, so an empty list has size 1, not 0, and its first item goes to
    // index 1.
    v.assign(1, T{});
}

}  // namespace

// Copies one column of the suite's table of codes into the order the slab program uses. An index
// outside the table leaves the present coefficients as they are.
void CaricaCoefficientiSL(ProgettoPiastra& p, int codice) {
    if (codice < 0 || codice >= suite::NumeroNorme) return;
    const auto& par = suite::Impostazioni().ParametriNorme;
    auto pp = [&](int k) { return par[k][codice]; };        // p1..p11
    // Rows 1 to 11 hold the p values and rows 12 to 37 the q values, so q(3) reads row 14.
    auto q = [&](int k) { return par[11 + k][codice]; };    // q1..q26
    auto& c = p.CoefficientiSL;
    c[0] = pp(1);
    c[1] = pp(2);
    // The order departs from the table from here on: p3, p6 and p11 are set aside for entries 8 to
    // 10.
    c[2] = pp(4);
    c[3] = pp(5);
    c[4] = pp(7);
    c[5] = pp(8);
    c[6] = pp(9);
    c[7] = pp(10);
    c[8] = pp(3);
    c[9] = pp(6);
    c[10] = pp(11);
    c[11] = 1.0;
    // The first pair of each group goes last: q3, q4 come before q1, q2, and likewise for q5, q6
    // and q11, q12 below.
    c[12] = q(3);
    c[13] = q(4);
    c[14] = q(1);
    c[15] = q(2);
    const bool g2 = NonStructuralPermanentApart(codice);
    // Codes that do not treat non-structural permanent loads apart get zeros, which also clears
    // the values of a code loaded before.
    c[16] = g2 ? q(7) : 0.0;
    c[17] = g2 ? q(8) : 0.0;
    c[18] = g2 ? q(9) : 0.0;
    c[19] = g2 ? q(10) : 0.0;
    c[20] = g2 ? q(5) : 0.0;
    c[21] = g2 ? q(6) : 0.0;
    c[22] = q(13);
    c[23] = q(14);
    c[24] = q(11);
    c[25] = q(12);
    // Here the two values of each pair change places: q16 before q15, and so on to q19.
    c[26] = q(16);
    c[27] = q(15);
    c[28] = q(18);
    c[29] = q(17);
    c[30] = q(20);
    c[31] = q(19);
    for (int k = 0; k < 6; ++k) c[32 + k] = q(21 + k);
    c[38] = 1.0;
    c[39] = 1.0;
    c[40] = 1.0;
    c[41] = 1.3;
    c[42] = 1.0;
}

// Works in place, field by field: what is not named below keeps its value, so a new project field
// needs a line here to be reset.
void AzzeraDatiPiastra(ProgrammaWOLB& programma) {
    ProgettoPiastra& p = programma.progetto;
    const suite::Materiale& materiale = suite::Impostazioni().MaterialiBase[1];

    // 1. Identification and counts.
    p.Opera.clear();
    p.Codice.clear();
    for (std::string& riga : p.Annotazioni) riga.clear();
    p.NumZone = p.NumFori = p.NumNervature = p.NumPilastri = p.NumPareti = 0;
    p.NumCondizioni = p.NumCombinazioni = 0;

    // 2. Geometry.
    Azzera(p.Zone);
    Azzera(p.Fori);
    Azzera(p.ElencoPilastri);
    Azzera(p.Pareti);
    Azzera(p.ElencoNervature);

    // 3. General data.
    p.DatiGeneraliPiastra = {1, 0, 0, 0, 0, materiale.E, materiale.Nu, 1, 1.2, materiale.Peso, 0, 0, 10, 10, 2, 5};
    p.PesoProprioAutomatico = true;

    // 4. Conditions.
    for (int i = 1; i <= MaxCondizioni; ++i) p.CategoriaCondizione[i] = 0;
    p.InteroRiservatoCondizioni = 5;

    // 5. Slab loads.
    p.CarichiPilastri = {};
    p.CarichiZone = {};
    p.CarichiPareti = {};
    p.CarichiConcentrati = {};
    p.CarichiDistribuiti = {};
    p.CarichiLineari = {};
    p.VociRiservate = {};

    // 6. Combinations. The visibility entry after the last possible row stays.
    p.CombinazioniTA.Num = 0;
    for (int r = 0; r <= MaxCombinazioni; ++r) {
        p.CombinazioniTA.Coefficienti[r].fill(0.0);
        p.CombinazioniTA.Nomi[r].clear();
        for (auto& vista : p.CombinazioniTAVisibili) vista[r] = false;
    }
    for (int k = 1; k <= NumTipiCombinazione; ++k) {
        p.CombinazioniSL.Num[k] = 0;
        for (int r = 1; r <= MaxCombinazioni; ++r)
            for (int i = 1; i <= MaxCondizioni; ++i) p.CombinazioniSL.Coefficienti[k][r][i] = 0.0;
        p.NomiCombinazioniSL[k].clear();
    }

    // 7. Design code and categories.
    p.IndiceNormativa = 3;
    p.StatiLimiteAttivi.fill(true);
    // Must name the same code as IndiceNormativa, since setting the index does not load the
    // coefficients.
    CaricaCoefficientiSL(p, 3);
    p.CategorieAzioni.Num = 0;
    for (int c = 1; c <= MaxCategorieAzioni; ++c) {
        p.CategorieAzioni.Nomi[c].clear();
        p.CategorieAzioni.Psi0[c] = p.CategorieAzioni.Psi1[c] = p.CategorieAzioni.Psi2[c] = 0.0;
        p.CategorieAzioni.Guida[c] = true;
    }
    // Only pairs with a < b are set: conditions 2 and 5 meet at [2][5], while [5][2] and the
    // diagonal are not written here.
    for (int a = 1; a <= MaxCondizioni; ++a)
        for (int b = a + 1; b <= MaxCondizioni; ++b) p.Contemporaneita[a][b] = true;

    // 8. View state; slots 4 and 5 keep their rotations, slot 5 its switches.
    p.IndiceVista = 1;
    // Slots 0 and 1 start tilted, at -56.25 degrees about X and 33.75 about Z; slots 2 and 3 start
    // unrotated.
    for (int s : {0, 1}) {
        p.RotazioneXVista[s] = -5 * Pi / 16;
        p.RotazioneZVista[s] = 3 * Pi / 16;
    }
    for (int s : {2, 3}) p.RotazioneXVista[s] = p.RotazioneZVista[s] = 0.0;
    p.OpzioniVistaInput = {false, true, true, false, true, true, true};
    constexpr std::array<bool, 8> modello0 = {true, true, true, true, true, true, true, false};
    constexpr std::array<bool, 8> modelloRisultati = {false, true, false, false, true, true, true, false};
    // Options count from 1 and the two arrays from 0. Option 3, for instance, is on in slot 0 and
    // off in slots 1 to 4.
    for (int k = 1; k <= 8; ++k) {
        p.OpzioniVistaModello[k][0] = modello0[k - 1];
        for (int s = 1; s <= 4; ++s) p.OpzioniVistaModello[k][s] = modelloRisultati[k - 1];
    }
    for (auto& selezione : p.SelezioneElementi) {
        selezione.assign(VociSelezioneElementi, true);
        // Switched off after the fill, so that only the entries from 1 up start selected.
        selezione[0] = false;
    }
    for (auto& vista : p.CondizioniVisibili) vista.fill(true);
    p.ScaleRisultati.fill(0.0);

    // 9. Result choices.
    p.SceltaRisultato.Grandezza = {0, 0, 5, 0, 0, 0};
    p.SceltaRisultato.Modo = {0, 0, 3, 2, 0, 2};
    p.SceltaRisultato.TipoCombinazione.fill(1);
    p.SceltaRisultato.Interruttori = {false, true};

    // 10. Mesh parameters, profiles, report chapters.
    p.ParametriCreazione = {20, 20, 0.0, true, true, true, true};
    // Emptied before profile 1 is named, so the list ends with just that one and
    // ProfiloParametriScelto points at an existing entry.
    p.ProfiliParametri = {};
    p.ProfiliParametri.Num = 1;
    p.ProfiliParametri.Nomi[1] = "Standard";
    p.ProfiloParametriScelto = 1;
    p.CapitoliRelazione.fill(true);

    // 11. Selection boxes.
    constexpr std::array<bool, 4> inputVisibili = {true, true, false, false};
    constexpr std::array<int, 4> inputPosizioni = {1, 3, 2, 4};
    // Box e takes element e - 1 of both arrays: box 2 starts visible with position 3. The
    // positions are a permutation of 1 to 4, so no two boxes share one.
    for (int e = 1; e <= 4; ++e) p.StatoSelezione.Input[e] = {inputVisibili[e - 1], 0.0, 0.0, inputPosizioni[e - 1]};
    for (int s = 0; s < NumViste; ++s) {
        auto& v = p.StatoSelezione.Viste[s];
        v[1] = {false, 100.0, 100.0, 0};
        v[2] = {true, 0.0, 0.0, 3};
        v[3] = {true, 0.0, 0.0, 2};
        v[4] = {true, 0.0, 0.0, 4};
        v[5] = {s > 0, 0.0, 0.0, 1};
    }

    // 12. Labels.
    Azzera(p.EtichetteZone);
    Azzera(p.EtichettePilastri);
    Azzera(p.EtichettePareti);
    Azzera(p.EtichetteNervature);
    Azzera(p.EtichetteCarichiZone);
    Azzera(p.EtichetteCarichiPilastri);
    Azzera(p.EtichetteCarichiPareti);
    Azzera(p.EtichetteCarichiConcentrati);
    Azzera(p.EtichetteCarichiDistribuiti);
    Azzera(p.EtichetteCarichiLineari);
    for (auto& famiglia : p.EtichetteVOMA) AzzeraVettore(famiglia);

    // 13. The finite-element model.
    p.ModelloGenerato = false;
    for (std::string& riga : p.IntestazioneModello) riga.clear();
    p.NumNodi = p.NumElementi = p.NumGruppiProprieta = 0;
    // Entry 0 of both the conditions and the structural elements carries this text, so an index of
    // 0 reads as not assigned.
    const std::string nonAssegnato = suite::TestoNumerato("0000<non assegnato>");
    p.NomiCondizioni[0] = nonAssegnato;
    p.NomiCondizioni[1] = suite::TestoNumerato("0000Peso proprio");
    for (int i = 2; i <= MaxCondizioni; ++i) p.NomiCondizioni[i].clear();
    p.NumeriCarichiVOMA.fill(0);
    AzzeraVettore(p.NodoX);
    AzzeraVettore(p.NodoY);
    AzzeraVettore(p.VincoliNodi);
    AzzeraVettore(p.ElemNumNodi);
    AzzeraVettore(p.ElemNodi);
    AzzeraVettore(p.ElemRegola);
    AzzeraVettore(p.ElemGruppo);
    Azzera(p.GruppiProprieta);
    p.TerrenoModello = {};
    AzzeraVettore(p.CarichiNodali);
    AzzeraVettore(p.CarichiLinea);
    AzzeraVettore(p.CarichiSuperficie);
    AzzeraVettore(p.CarichiVariabili);
    AzzeraVettore(p.CarichiTermici);
    AzzeraVettore(p.SpostImposti);
    p.ElementiStrutturali.Num = 0;
    p.ElementiStrutturali.Nomi[0] = nonAssegnato;
    for (int e = 1; e <= MaxElementiStrutturali; ++e) p.ElementiStrutturali.Nomi[e].clear();
    for (auto& vista : p.ElementiStrutturali.Visibili) vista.fill(true);
    AzzeraVettore(p.ElemStrutturale);
    for (auto& descrizioni : p.DescrizioniCarichiVOMA) AzzeraVettore(descrizioni);
    p.ElencoRifCasi = {};
    for (auto& a : p.TabelleElementiStrutturali)
        for (auto& b : a)
            for (auto& c : b) c.fill(CellaElementoStrutturale{});
}

// Marks the data as saved and forgets the project file name, so calling it over unsaved work would
// hide that work from a check of DatiSalvati.
void ImpostaElenchiNomi(ProgrammaWOLB& programma) {
    // 1. Shared flags; mass and pressure are units the slab program never shows.
    suite::Impostazioni().UnitaNonUsate = 10;
    suite::StatoCondiviso& condivisi = suite::Condivisi();
    condivisi.DatiSalvati = true;
    condivisi.NomeFileProgetto.clear();
    condivisi.GestoriAttivi = true;

    // 2-4. Drawing state: the next drawing rebuilds its tables and isolines.
    StatoDisegnoWOLB& d = programma.disegno;
    d.NumLatiModello = 0;
    d.VistaImpostata = -1;
    d.DimensioneCarattereRelazione = 9;
    d.UltimaGrandezzaVista = {0, 2, 6, 0, 1, 2};
    // Starts at 1; slot 0 keeps its integer setting.
    for (int s = 1; s < NumViste; ++s) d.ImpostazioniIsolinee.Interi[s] = 5;
    for (auto& reali : d.ImpostazioniIsolinee.Reali) reali.fill(0.0);
    // Must follow the fill, which would turn it back to 0.
    d.ImpostazioniIsolinee.Reali[0][0] = -1.0;

    // 5. Name lists.
    NomiWOLB& n = programma.nomi;
    // Names are placed by result number with gaps between them; clearing first leaves the gaps,
    // such as 10 to 13, empty.
    for (std::string& nome : n.NomiRisultati) nome.clear();
    using suite::TestoNumerato;
    n.NomiRisultati[7] = TestoNumerato("0000spostamento") + " Wz";
    n.NomiRisultati[8] = TestoNumerato("0000rotazione") + " Rx";
    n.NomiRisultati[9] = TestoNumerato("0000rotazione") + " Ry";
    n.NomiRisultati[14] = "Mx";
    n.NomiRisultati[15] = "My";
    n.NomiRisultati[16] = "Mxy";
    n.NomiRisultati[17] = "Vx";
    n.NomiRisultati[18] = "Vy";
    n.NomiRisultati[19] = "M1,M2";
    n.NomiRisultati[20] = "Malfa";
    n.NomiRisultati[28] = TestoNumerato("0000reazioni vincoli") + " Wz";
    n.NomiRisultati[29] = TestoNumerato("0000reazioni vincoli") + " Rx,Ry";
    n.NomiRisultati[35] = TestoNumerato("0000armature longitudinali");
    n.NomiRisultati[36] = TestoNumerato("0000armature a taglio");

    static constexpr std::array<const char*, 8> statiLimite = {
        "0000SLU P/T STR",         "0000SLU Eccezionali",         "0000SLE Rare",
        "0000SLE Frequenti",       "0000SLE Quasi Permanenti",    "0000SLU Sismiche (collasso)",
        "0000SLE Sismiche (danno)", "0000SLU P/T GEO"};
    n.NomiStatiLimite[0] = "<->";
    // Texts count from 0 and types from 1: type 8 takes statiLimite[7], the GEO combination.
    for (int k = 1; k <= NumTipiCombinazione; ++k) n.NomiStatiLimite[k] = TestoNumerato(statiLimite[k - 1]);

    static constexpr std::array<const char*, 13> tipiAzione = {
        "0000Permanente",       "0000Variabile",     "0000Precompressione",
        "0000Deformazione impressa", "0000Eccezionale", "0000Sismica SLU",
        "0000Permanente non strutturale", "0000Spinta attiva", "0000Spinta H2O",
        "0000Spinta passiva",   "0000Tirante",       "0000Sismica SLE",
        "0000Cedimento vincoli"};
    // Unlike the limit states, action types start at index 0.
    for (int k = 0; k < 13; ++k) n.NomiTipiAzione[k] = TestoNumerato(tipiAzione[k]);
}

}  // namespace wolb
