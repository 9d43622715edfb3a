/*
 * Writes a slab project to its text file and reads it back, in the current layout and in an older
 * one that can only be read. One routine writes the sections A to H in a fixed order and its
 * counterpart reads them in that order, so the order of the calls is the format and the two must
 * change together. Many lists carry no count of their own and rely on counts from earlier
 * sections. The reading helpers raise a count only after its item is complete, and failures travel
 * as exceptions to the public functions, which show one message and set OperazioneRiuscita.
 * Writing converts the project to base units for the duration of the write and then back.
 */
#include "wolb/core/FilePiastra.h"

#include <cmath>
#include <cstdint>
#include <new>
#include <string_view>

#include "foundation/FileProgetto.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "foundation/Unita.h"
#include "wolb/core/UnitaPiastra.h"

namespace wolb {

namespace {

using suite::ErroreIO;

// Carried by the ErroreIO thrown here for counts and indices out of range. The handlers below go
// by the exception type, not by this code.
constexpr int ErroreFormato = 106;

// The banners mark the start of sections F, G and H for someone looking at the file. The reader
// takes each as a line of text and does not compare it.
constexpr std::string_view BannerOpzioni = "************* Graphic options *************";
constexpr std::string_view BannerEtichette = "***************** Labels ******************";
constexpr std::string_view BannerModello = "***************** FEM model ******************";

/// The positions of CoefficientiSL, line by line.
constexpr std::array<std::array<int, 3>, 21> RigheCoefficientiSL = {{
    {0, 1, 8}, {2, 3, -1}, {4, 5, 9}, {6, 7, -1}, {10, -1, -1}, {11, -1, -1}, {12, 13, -1},
    {14, 15, -1}, {16, 17, -1}, {18, 19, -1}, {20, 21, -1}, {22, 23, -1}, {24, 25, -1}, {26, 27, -1},
    {28, 29, -1}, {30, 31, -1}, {32, 33, -1}, {34, 35, -1}, {36, 37, -1}, {38, 39, -1}, {40, 41, 42},
}};

/// The item kinds of the layout on top of the suite's project-file writer.
class Uscita {
public:
    // Both members write to the same file: `out_` separates the items of a line by one blank,
    // while `file_` serves the lines where every item, the first included, has a blank before it.
    explicit Uscita(suite::ScritturaTesto& file) : file_(file), out_(file, " ") {}

    void T(std::string_view testo) { out_.Riga(testo); }
    void I(std::int64_t n) { out_.Intero(n); }
    void R(double x) { out_.Reale(x); }
    // These two words are the form of every flag in the file, one to a line.
    void B(bool b) { out_.Riga(b ? "TRUE" : "FALSE"); }
    /// Items sharing one line, separated by one blank.
    suite::ScrittoreProgetto& Linea() { return out_; }
    /// A line whose every item is preceded by a blank.
    template <class It>
    void RealiSpaziati(It primo, It ultimo) {
        // An empty range still writes the line end. A combination in a project with no conditions
        // therefore keeps its line, and the reader stays in step.
        for (; primo != ultimo; ++primo) file_.ScriviByte(" ").ScriviReale(*primo);
        file_.ScriviRiga();
    }
    void Punto(const Punto2& p) { out_.R(p.X).R(p.Y).Fine(); }
    void Etichetta(const wolb::Etichetta& e) {
        for (bool c : e.Contenuto) B(c);
        B(e.Visibile);
        out_.R(e.Posizione[0]).R(e.Posizione[1]).R(e.Posizione[2]).Fine();
    }

private:
    suite::ScritturaTesto& file_;
    suite::ScrittoreProgetto out_;
};

// Number of value lines a wall load has: one for each segment of its wall, and none if the index
// is out of range. Writer and reader both ask this function, so on reading the walls must be in
// place before their loads.
int SegmentiParete(const ProgettoPiastra& p, int parete) {
    return parete >= 0 && parete <= MaxPareti ? p.Pareti[parete].NumVertici : 0;
}

// Labels are written without a count. The caller passes the length of the list they belong to, and
// slot 0 is skipped.
template <class C>
void ScriviEtichette(Uscita& out, const C& famiglia, int n) {
    for (int i = 1; i <= n; ++i) out.Etichetta(famiglia[i]);
}

// LeggiProgetto takes these lines back by position, so each change here needs its counterpart
// there. An exception thrown by the callback goes up like a write error, and the file is then not
// confirmed.
void ScriviProgetto(Uscita& out, const ProgettoPiastra& p, const std::function<void(char)>& traSezioni) {
    auto sezione = [&](char s) {
        // An empty function is allowed and means that nobody wants the calls; invoking it would
        // throw.
        if (traSezioni) traSezioni(s);
    };

    sezione('A');
    // The first line decides which layout LeggiFilePiastra reads, so it must stay the first thing
    // written.
    out.T(IntestazioneWLB);
    out.T(p.Opera);
    out.T(p.Codice);
    for (int i = 1; i <= 5; ++i) out.T(p.Annotazioni[i]);
    // These five counts stand apart from their lists, and in another order: ribs come third here,
    // but their items are written last, after columns and walls.
    out.Linea().I(p.NumZone).I(p.NumFori).I(p.NumNervature).I(p.NumPilastri).I(p.NumPareti).Fine();
    out.I(p.NumCondizioni);
    out.I(p.NumCombinazioni);

    sezione('B');
    for (int i = 1; i <= p.NumZone; ++i) {
        const TZONE& z = p.Zone[i];
        out.R(z.Spessore);
        out.I(z.NumVertici);
        // The loop starts at 0, so a zone with 4 vertices has five point lines. Holes, walls and
        // ribs follow the same pattern, and the reader counts the lines in the same way.
        for (int k = 0; k <= z.NumVertici; ++k) out.Punto(z.Vertici[k]);
        out.I(z.Riservato);
        out.I(z.GruppoProprieta);
        out.T(z.Descrizione);
    }
    for (int i = 1; i <= p.NumFori; ++i) {
        const TFORI& h = p.Fori[i];
        out.I(h.NumVertici);
        for (int k = 0; k <= h.NumVertici; ++k) out.Punto(h.Vertici[k]);
        out.T(h.Descrizione);
    }
    for (int i = 1; i <= p.NumPilastri; ++i) {
        const TPILASTRI& c = p.ElencoPilastri[i];
        out.Linea().R(c.X).R(c.Y).Fine();
        out.Linea().R(c.LatoX).R(c.LatoY).Fine();
        out.Linea().R(c.Rotazione).I(c.Tipo).R(c.ModuloElastico).R(c.AltezzaInferiore).I(c.Riservato).Fine();
        out.T(c.Descrizione);
    }
    for (int i = 1; i <= p.NumPareti; ++i) {
        const TPARETI& w = p.Pareti[i];
        out.I(w.NumVertici);
        for (int k = 0; k <= w.NumVertici; ++k) {
            out.Punto(w.Vertici[k]);
            // Each wall vertex takes two lines, the point and then its thickness with an integer.
            // This is why walls are read by a loop of their own and not by LeggiVertici.
            out.Linea().R(w.Spessori[k]).I(w.InteriVertici[k]).Fine();
        }
        out.Linea().I(w.Tipo).R(w.ModuloElastico).R(w.Altezza).I(w.Riservato).I(w.GruppoProprieta).Fine();
        out.T(w.Descrizione);
    }
    for (int i = 1; i <= p.NumNervature; ++i) {
        const TNERVATURE& r = p.ElencoNervature[i];
        out.I(r.NumVertici);
        for (int k = 0; k <= r.NumVertici; ++k) out.Punto(r.Vertici[k]);
        out.Linea().I(r.Tipo).R(r.Larghezza).R(r.Altezza).I(r.Riservato).I(r.GruppoProprieta).Fine();
        out.T(r.Descrizione);
    }

    sezione('C');
    out.RealiSpaziati(p.DatiGeneraliPiastra.begin(), p.DatiGeneraliPiastra.end());
    out.B(p.PesoProprioAutomatico);
    for (int i = 1; i <= p.NumCondizioni; ++i) {
        out.T(p.NomiCondizioni[i]);
        out.I(p.CategoriaCondizione[i]);
    }
    out.I(p.InteroRiservatoCondizioni);

    sezione('D');
    // From here on each load list is preceded by its own count, unlike the lists of section B,
    // whose counts are in section A.
    out.I(p.CarichiPilastri.Num);
    for (int i = 1; i <= p.CarichiPilastri.Num; ++i) {
        const CaricoPilastro& c = p.CarichiPilastri.Voci[i];
        out.T(c.Descrizione);
        out.I(c.Pilastro);
        out.Linea().R(c.Valori[0]).R(c.Valori[1]).R(c.Valori[2]).Fine();
        out.I(c.Condizione);
    }
    out.I(p.CarichiZone.Num);
    for (int i = 1; i <= p.CarichiZone.Num; ++i) {
        const CaricoZona& c = p.CarichiZone.Voci[i];
        out.T(c.Descrizione);
        out.I(c.Zona);
        out.R(c.Pressione);
        out.I(c.Condizione);
    }
    out.I(p.CarichiPareti.Num);
    for (int i = 1; i <= p.CarichiPareti.Num; ++i) {
        const CaricoParete& c = p.CarichiPareti.Voci[i];
        out.T(c.Descrizione);
        out.I(c.Parete);
        // The number of lines is not written; the reader works it out from the wall with the same
        // function.
        for (int k = 1; k <= SegmentiParete(p, c.Parete); ++k) {
            const auto& v = c.Valori[k];
            out.Linea().R(v[0]).R(v[1]).R(v[2]).R(v[3]).Fine();
        }
        out.I(c.Condizione);
    }
    out.I(p.CarichiConcentrati.Num);
    for (int i = 1; i <= p.CarichiConcentrati.Num; ++i) {
        const CaricoConcentrato& c = p.CarichiConcentrati.Voci[i];
        out.T(c.Descrizione);
        out.Linea().R(c.X).R(c.Y).Fine();
        out.Linea().R(c.Valori[0]).R(c.Valori[1]).R(c.Valori[2]).Fine();
        out.I(c.Condizione);
    }
    out.I(p.CarichiDistribuiti.Num);
    for (int i = 1; i <= p.CarichiDistribuiti.Num; ++i) {
        const CaricoDistribuito& c = p.CarichiDistribuiti.Voci[i];
        out.T(c.Descrizione);
        out.R(c.Pressione);
        out.I(c.NumVertici);
        // Starts at 1, unlike the zones: a load with 4 vertices has exactly four point lines.
        for (int k = 1; k <= c.NumVertici; ++k) out.Punto(c.Vertici[k]);
        out.I(c.Condizione);
    }
    out.I(p.CarichiLineari.Num);
    for (int i = 1; i <= p.CarichiLineari.Num; ++i) {
        const CaricoLineare& c = p.CarichiLineari.Voci[i];
        out.T(c.Descrizione);
        out.R(c.Larghezza);
        out.Linea().R(c.Valori[0]).R(c.Valori[1]).R(c.Valori[2]).R(c.Valori[3]).Fine();
        out.Linea().R(c.X1).R(c.Y1).R(c.X2).R(c.Y2).Fine();
        out.I(c.Condizione);
    }
    out.I(p.VociRiservate.Num);
    for (int i = 1; i <= p.VociRiservate.Num; ++i) {
        const VoceRiservata& v = p.VociRiservate.Voci[i];
        out.T(v.Nome);
        out.I(v.Intero1);
        out.Linea().R(v.Reale1).R(v.Reale2).Fine();
        out.I(v.Intero2);
    }

    sezione('E');
    // Conditions are numbered from 1, so the coefficient rows below skip slot 0 and take the `nc`
    // entries after it. The number is known to the reader from section C.
    const int nc = p.NumCondizioni;
    out.I(p.CombinazioniTA.Num);
    for (int i = 1; i <= p.CombinazioniTA.Num; ++i) {
        out.T(p.CombinazioniTA.Nomi[i]);
        const auto& riga = p.CombinazioniTA.Coefficienti[i];
        out.RealiSpaziati(riga.begin() + 1, riga.begin() + 1 + nc);
        for (const auto& vista : p.CombinazioniTAVisibili) out.B(vista[i]);
    }
    // One flag more for each view, kept in the slot just after the last combination. With three
    // combinations that is slot 4, so its position moves with the count.
    for (const auto& vista : p.CombinazioniTAVisibili) out.B(vista[p.CombinazioniTA.Num + 1]);
    for (int k = 1; k <= NumTipiCombinazione; ++k) {
        out.I(p.CombinazioniSL.Num[k]);
        for (int j = 1; j <= p.CombinazioniSL.Num[k]; ++j) {
            // The name belongs to the type but is repeated before each of its combinations. A type
            // without combinations therefore leaves no name in the file.
            out.T(p.NomiCombinazioniSL[k]);
            const auto& riga = p.CombinazioniSL.Coefficienti[k][j];
            out.RealiSpaziati(riga.begin() + 1, riga.begin() + 1 + nc);
        }
    }
    out.I(p.IndiceNormativa);
    for (bool attivo : p.StatiLimiteAttivi) out.B(attivo);
    // A -1 in the table is an empty slot. The first row puts values 0, 1 and 8 on one line and the
    // fifth only value 10; together the 21 rows cover positions 0 to 42 once each. The reader
    // walks the same table, so both sides change with it.
    for (const auto& riga : RigheCoefficientiSL) {
        for (int pos : riga)
            if (pos >= 0) out.Linea().R(p.CoefficientiSL[pos]);
        out.Linea().Fine();
    }
    const Categorie& cat = p.CategorieAzioni;
    out.I(cat.Num);
    // All the slots are written, 0 included, whatever the count above says. The length of this
    // block depends only on the capacity, so a different MaxCategorieAzioni changes the format.
    for (int e = 0; e <= MaxCategorieAzioni; ++e) {
        out.T(cat.Nomi[e]);
        out.Linea().R(cat.Psi0[e]).R(cat.Psi1[e]).R(cat.Psi2[e]).Fine();
    }
    for (int e = 0; e <= MaxCategorieAzioni; ++e) out.B(cat.Guida[e]);
    // Only pairs with a < b are written, since the order within a pair adds nothing to the file.
    // Four conditions give six flags: 1-2, 1-3, 1-4, 2-3, 2-4 and 3-4.
    for (int a = 1; a < nc; ++a)
        for (int b = a + 1; b <= nc; ++b) out.B(p.Contemporaneita[a][b]);

    sezione('F');
    out.T(BannerOpzioni);
    out.I(p.IndiceVista);
    for (int k = 1; k <= 6; ++k) out.B(p.OpzioniVistaInput[k]);
    for (int s = 0; s < NumViste; ++s) {
        out.Linea().R(p.RotazioneZVista[s]).R(p.RotazioneXVista[s]).Fine();
        // Mind the index order: here the option comes first and the view second, while in the next
        // line the view comes first.
        for (int k = 1; k <= 8; ++k) out.B(p.OpzioniVistaModello[k][s]);
        for (int c = 1; c <= nc; ++c) out.B(p.CondizioniVisibili[s][c]);
    }
    // Seven values from slot 1 on share one line, which is ended only after the loop.
    for (int k = 1; k <= 7; ++k) out.Linea().R(p.ScaleRisultati[k]);
    out.Linea().Fine();
    for (int s = 0; s < NumViste; ++s) {
        out.Linea().I(p.SceltaRisultato.Grandezza[s]).I(p.SceltaRisultato.Modo[s]).Fine();
        out.I(p.SceltaRisultato.TipoCombinazione[s]);
    }
    for (bool b : p.SceltaRisultato.Interruttori) out.B(b);
    const ParametriMesh& mesh = p.ParametriCreazione;
    out.Linea().I(mesh.LineeX).I(mesh.LineeY).R(mesh.SpaziaturaMinima).Fine();
    out.B(mesh.InputDaPiastra);
    out.B(mesh.RigeneraMesh);
    out.B(mesh.RigeneraCarichi);
    out.B(mesh.RigeneraVincoli);
    out.I(p.ProfiliParametri.Num);
    for (int i = 1; i <= p.ProfiliParametri.Num; ++i) {
        out.T(p.ProfiliParametri.Nomi[i]);
        const auto& v = p.ProfiliParametri.Valori[i];
        out.Linea().R(v[0]).R(v[1]).R(v[2]).Fine();
    }
    out.I(p.ProfiloParametriScelto);
    for (int k = 1; k <= 8; ++k) out.B(p.CapitoliRelazione[k]);
    // One entry of the selection state: a flag on its own line, then two reals and an integer
    // together. Input has four entries and each view five, all numbered from 1.
    auto voce = [&](const VoceSelezione& v) {
        out.B(v.Visibile);
        out.Linea().R(v.X).R(v.Y).I(v.Posizione).Fine();
    };
    for (int e = 1; e <= 4; ++e) voce(p.StatoSelezione.Input[e]);
    for (const auto& vista : p.StatoSelezione.Viste)
        for (int e = 1; e <= 5; ++e) voce(vista[e]);

    sezione('G');
    out.T(BannerEtichette);
    // None of these families has a count in the file. The numbers come from the lists of sections
    // B and D, so on reading this section can only follow them.
    ScriviEtichette(out, p.EtichetteZone, p.NumZone);
    ScriviEtichette(out, p.EtichettePilastri, p.NumPilastri);
    ScriviEtichette(out, p.EtichettePareti, p.NumPareti);
    ScriviEtichette(out, p.EtichetteNervature, p.NumNervature);
    ScriviEtichette(out, p.EtichetteCarichiZone, p.CarichiZone.Num);
    ScriviEtichette(out, p.EtichetteCarichiPilastri, p.CarichiPilastri.Num);
    ScriviEtichette(out, p.EtichetteCarichiPareti, p.CarichiPareti.Num);
    ScriviEtichette(out, p.EtichetteCarichiConcentrati, p.CarichiConcentrati.Num);
    ScriviEtichette(out, p.EtichetteCarichiDistribuiti, p.CarichiDistribuiti.Num);
    ScriviEtichette(out, p.EtichetteCarichiLineari, p.CarichiLineari.Num);

    sezione('H');
    out.T(BannerModello);
    out.B(p.ModelloGenerato);
    out.T(p.IntestazioneModello[0]);
    out.T(p.IntestazioneModello[1]);
    out.I(p.NumNodi);
    out.I(p.NumElementi);
    out.I(p.NumGruppiProprieta);
    const auto& n = p.NumeriCarichiVOMA;
    // Here the counts go by array index 0 to 5, not in the order of load kinds used by the VOMA
    // model file.
    out.Linea().I(n[0]).I(n[1]).I(n[2]).I(n[3]).I(n[4]).I(n[5]).Fine();
    for (int i = 1; i <= p.NumNodi; ++i) {
        const VincoloNodo& v = p.VincoliNodi[i];
        // Left open on purpose: the springs in the next statement end the same line. The node
        // number is for the human reader only, as reading goes by position.
        out.Linea().I(i).R(p.NodoX[i]).R(p.NodoY[i]).I(v.Codici[0]).I(v.Codici[1]).I(v.Codici[2]);
        out.Linea().R(v.Molle[0]).R(v.Molle[1]).R(v.Molle[2]).Fine();
    }
    // Joins integers into one line, each with a blank before it. With no items it writes an empty
    // line, which the reader passes with its FineRiga.
    auto interiSpaziati = [&](const int* primo, int quanti) {
        std::string riga;
        for (int k = 0; k < quanti; ++k) {
            riga += ' ';
            suite::AggiungiInteroFile(riga, primo[k]);
        }
        out.T(riga);
    };
    for (int e = 1; e <= p.NumElementi; ++e) {
        const int m = p.ElemNumNodi[e];
        out.I(m);
        // The address is that of slot 1, since the nodes of an element are numbered from 1.
        interiSpaziati(&p.ElemNodi[e][1], m);
        out.Linea().I(p.ElemRegola[e]).I(p.ElemGruppo[e]).Fine();
    }
    for (int g = 1; g <= p.NumGruppiProprieta; ++g) {
        const auto& v = p.GruppiProprieta[g];
        for (int riga = 0; riga < 2; ++riga) {
            // Row 0 holds the values 0 to 5 and row 1 the values 6 to 11: for row 1 and k = 2 the
            // index is 6 * 1 + 2 = 8.
            for (int k = 0; k < 6; ++k) out.Linea().R(v[6 * riga + k]);
            out.Linea().Fine();
        }
    }
    out.T(p.TerrenoModello.Tipo);
    out.Linea().R(p.TerrenoModello.Costanti[0]).R(p.TerrenoModello.Costanti[1]).R(p.TerrenoModello.Costanti[2]).Fine();
    for (int i = 1; i <= n[CarNodali]; ++i) {
        const CaricoNodale& c = p.CarichiNodali[i];
        out.Linea().I(c.Condizione).I(c.Nodo).R(c.Valori[0]).R(c.Valori[1]).R(c.Valori[2]).Fine();
    }
    for (int i = 1; i <= n[CarLinea]; ++i) {
        const CaricoLinea& c = p.CarichiLinea[i];
        out.Linea().I(c.Condizione).I(c.NumNodi).Fine();
        interiSpaziati(&c.Nodi[1], c.NumNodi);
        out.Linea().R(c.Valori[0]).R(c.Valori[1]).R(c.Valori[2]).R(c.Valori[3]).Fine();
    }
    for (int i = 1; i <= n[CarSuperficie]; ++i) {
        const CaricoSuperficie& c = p.CarichiSuperficie[i];
        out.Linea().I(c.Condizione).I(c.Elemento).R(c.Pressione).Fine();
    }
    for (int i = 1; i <= n[CarVariabili]; ++i) {
        const CaricoVariabile& c = p.CarichiVariabili[i];
        out.Linea().I(c.Condizione).I(c.Elemento).R(c.Valori[0]).R(c.Valori[1]).R(c.Valori[2]).R(c.Valori[3]).Fine();
    }
    for (int i = 1; i <= n[CarTermici]; ++i) {
        const CaricoTermico& c = p.CarichiTermici[i];
        // Both values of a thermal load are kept here, whereas the VOMA model file holds only
        // DeltaT.
        out.Linea().I(c.Condizione).I(c.Nodo).R(c.DeltaT).R(c.Secondo).Fine();
    }
    for (int i = 1; i <= n[CarSpostImposti]; ++i) {
        const SpostImposto& c = p.SpostImposti[i];
        out.Linea().I(c.Condizione).I(c.Nodo).I(c.Componente).R(c.Valore).Fine();
    }
    const ElencoElementiStrutturali& es = p.ElementiStrutturali;
    out.I(es.Num);
    for (int e = 1; e <= es.Num; ++e) {
        out.T(es.Nomi[e]);
        for (const auto& vista : es.Visibili) out.B(vista[e]);
    }
    for (int e = 1; e <= p.NumElementi; ++e) out.I(p.ElemStrutturale[e]);
    const auto& d = p.DescrizioniCarichiVOMA;
    // Nodal and line descriptions start at slot 1, the four kinds after them at slot 0. Three
    // surface loads thus have four description lines. LeggiProgetto uses the same starting points,
    // and changing one side alone would shift all that follows.
    for (int i = 1; i <= n[CarNodali]; ++i) out.T(d[DescNodali][i]);
    for (int i = 1; i <= n[CarLinea]; ++i) out.T(d[DescLinea][i]);
    for (int i = 0; i <= n[CarSuperficie]; ++i) out.T(d[DescSuperficie][i]);
    for (int i = 0; i <= n[CarVariabili]; ++i) out.T(d[DescVariabili][i]);
    for (int i = 0; i <= n[CarTermici]; ++i) out.T(d[DescTermici][i]);
    for (int i = 0; i <= n[CarSpostImposti]; ++i) out.T(d[DescSpostImposti][i]);
    // The lengths of the seven label families are computed from the project. The reader calls the
    // same function once the lists are in place, so no counts need to be written.
    const std::array<int, 7> contiEtichette = ContiEtichetteVOMA(p);
    for (int f = 0; f < 7; ++f) ScriviEtichette(out, p.EtichetteVOMA[f], contiEtichette[f]);
    out.I(p.ElencoRifCasi.Num);
    for (int i = 1; i <= p.ElencoRifCasi.Num; ++i) {
        const RifCaso& r = p.ElencoRifCasi.Voci[i];
        for (int v : r.Interi) out.Linea().I(v);
        out.Linea().Fine();
        for (bool b : r.Flag) out.B(b);
        out.Linea().R(r.Reali[0]).R(r.Reali[1]).R(r.Reali[2]).Fine();
    }
    // The structural element is the outer loop although it is the last index of the tables, so all
    // the cells of one element stand together in the file.
    for (int e = 1; e <= es.Num; ++e)
        for (const auto& a : p.TabelleElementiStrutturali)
            for (const auto& b : a)
                for (const auto& c : b) {
                    const CellaElementoStrutturale& cella = c[e];
                    out.Linea().I(cella.Interi[0]).I(cella.Interi[1]).Fine();
                    for (bool f : cella.Flag) out.B(f);
                    out.Linea().R(cella.Reali[0]).R(cella.Reali[1]).R(cella.Reali[2]).Fine();
                }
    // A selection list may be shorter than the number of elements. The size test avoids reading
    // past its end and writes FALSE for the missing entries, so the block has one flag per
    // element.
    for (const auto& selezione : p.SelezioneElementi)
        for (int e = 1; e <= p.NumElementi; ++e) out.B(e < static_cast<int>(selezione.size()) && selezione[e]);
}


/// The item kinds of the layout on top of the suite's strict project-file reader.
/// Every failure (a malformed item, the end of the file, a count beyond its
/// capacity) throws ErroreIO.
class Ingresso {
public:
    explicit Ingresso(suite::FileTesto& file) : in_(file) {}

    // The upper-case readers take a whole line for one item. The lower-case ones below take a
    // single item and stay on the line, so they need a FineRiga() when the line is done.
    std::string T() { return in_.Testo(); }
    int I() { return in_.InteroRiga(); }
    double R() { return in_.RealeRiga(); }
    bool B() { return in_.BooleanoSpazi(); }
    /// Items sharing one line; FineRiga() moves on.
    int i() { return in_.Intero(); }
    double r() { return in_.Reale(); }
    void FineRiga() { in_.FineRiga(); }
    /// Before each entry of a counted list: the data ending there ends the read.
    void Voce() { in_.Voce(); }
    /// A count line: negative counts are malformed, and so is a count of
    /// entries the data end right after (past a Ctrl-Z every read gives an
    /// empty value without failing, and the list would read as so many empty entries).
    int Conto() {
        const int n = I();
        if (n < 0) throw ErroreIO(ErroreFormato);
        if (n > 0) in_.Voce();
        return n;
    }
    /// A count line for a list of at most `capacita` items.
    int Conto(int capacita) {
        // For lists whose entries are read by a plain loop, which has no capacity check of its
        // own. Lists read through LeggiVoci can use the other overload.
        const int n = Conto();
        if (n > capacita) throw ErroreIO(ErroreFormato);
        return n;
    }
    void Punto(Punto2& p) {
        p.X = r();
        p.Y = r();
        FineRiga();
    }
    void Etichetta(wolb::Etichetta& e) {
        // The same order as Uscita::Etichetta: the content flags, the visibility flag, then the
        // three position values on one line.
        for (bool& c : e.Contenuto) c = B();
        e.Visibile = B();
        for (double& x : e.Posizione) x = r();
        FineRiga();
    }
    /// Reals of one line, each preceded by a blank.
    template <class It>
    void Reali(It primo, It ultimo) {
        for (; primo != ultimo; ++primo) *primo = r();
        FineRiga();
    }

private:
    suite::LettoreProgetto in_;
};

/// Reads `n` items of a list whose count is `num`: the count follows the items
/// completely read, and an item beyond the capacity, or the data ending before
/// an item, ends the read.
template <class F>
void LeggiVoci(Ingresso& in, int n, int capacita, int& num, F&& leggi) {
    // Cleared first, so a list that fails on its first item ends up empty and does not keep the
    // length of the previous project.
    num = 0;
    for (int i = 1; i <= n; ++i) {
        // Tested item by item and not once before the loop, so the items that fit are kept. With a
        // capacity of 10 and a count of 12, ten items are read, the count stands at 10, and then
        // the error is thrown.
        if (i > capacita) throw ErroreIO(ErroreFormato);
        in.Voce();
        leggi(i);
        // Raised only after the callback has returned: an item that broke off halfway is not
        // counted.
        num = i;
    }
}

template <class T, int Cap, class F>
void LeggiLista(Ingresso& in, Lista<T, Cap>& lista, F&& leggi) {
    // Uses the overload without a limit, because LeggiVoci deals with a count beyond the capacity
    // and still keeps the items that fit.
    const int n = in.Conto();
    LeggiVoci(in, n, Cap, lista.Num, [&](int i) { leggi(lista.Voci[i]); });
}

template <class C>
void LeggiEtichette(Ingresso& in, C& famiglia, int n) {
    for (int i = 1; i <= n; ++i) in.Etichetta(famiglia[i]);
}

// Reads the count and then n + 1 points, slot 0 included, as section B writes them. The count is
// checked before the loop because the points go straight into the array.
void LeggiVertici(Ingresso& in, int& num, auto& vertici, int capacita) {
    const int n = in.Conto(capacita);
    num = n;
    for (int k = 0; k <= n; ++k) in.Punto(vertici[k]);
}

// The caller has already consumed the first line to recognise the layout, so reading starts at the
// second. The project is filled in place; after an exception it holds the new data up to that
// point.
void LeggiProgetto(Ingresso& in, ProgettoPiastra& p) {
    // A. Counts are kept aside and grow with the items actually read.
    p.Opera = in.T();
    p.Codice = in.T();
    for (int i = 1; i <= 5; ++i) p.Annotazioni[i] = in.T();
    // The initialisers run from left to right, which matches the order of the five items on the
    // line. They stay in locals because the project's counts must follow the items read.
    const int nZone = in.i(), nFori = in.i(), nNervature = in.i(), nPilastri = in.i(), nPareti = in.i();
    in.FineRiga();
    const int nCondizioni = in.Conto();
    p.NumCombinazioni = in.Conto(MaxCombinazioni);
    // Only negative counts are refused here; those beyond the capacity are caught by LeggiVoci
    // after the items that fit.
    for (int n : {nZone, nFori, nNervature, nPilastri, nPareti})
        if (n < 0) throw ErroreIO(ErroreFormato);

    // B.
    LeggiVoci(in, nZone, MaxZone, p.NumZone, [&](int i) {
        TZONE& z = p.Zone[i];
        z.Spessore = in.R();
        LeggiVertici(in, z.NumVertici, z.Vertici, MaxVerticiZona);
        z.Riservato = in.I();
        z.GruppoProprieta = in.I();
        z.Descrizione = in.T();
    });
    LeggiVoci(in, nFori, MaxFori, p.NumFori, [&](int i) {
        TFORI& h = p.Fori[i];
        LeggiVertici(in, h.NumVertici, h.Vertici, MaxVerticiZona);
        h.Descrizione = in.T();
    });
    LeggiVoci(in, nPilastri, MaxPilastri, p.NumPilastri, [&](int i) {
        TPILASTRI& c = p.ElencoPilastri[i];
        c.X = in.r();
        c.Y = in.r();
        in.FineRiga();
        c.LatoX = in.r();
        c.LatoY = in.r();
        in.FineRiga();
        c.Rotazione = in.r();
        c.Tipo = in.i();
        c.ModuloElastico = in.r();
        c.AltezzaInferiore = in.r();
        c.Riservato = in.i();
        in.FineRiga();
        c.Descrizione = in.T();
    });
    LeggiVoci(in, nPareti, MaxPareti, p.NumPareti, [&](int i) {
        TPARETI& w = p.Pareti[i];
        // This count is checked on its own because each vertex takes two lines, which LeggiVertici
        // could not read.
        w.NumVertici = in.Conto(MaxVerticiParete);
        for (int k = 0; k <= w.NumVertici; ++k) {
            in.Punto(w.Vertici[k]);
            w.Spessori[k] = in.r();
            w.InteriVertici[k] = in.i();
            in.FineRiga();
        }
        w.Tipo = in.i();
        w.ModuloElastico = in.r();
        w.Altezza = in.r();
        w.Riservato = in.i();
        w.GruppoProprieta = in.i();
        in.FineRiga();
        w.Descrizione = in.T();
    });
    LeggiVoci(in, nNervature, MaxNervature, p.NumNervature, [&](int i) {
        TNERVATURE& r = p.ElencoNervature[i];
        LeggiVertici(in, r.NumVertici, r.Vertici, MaxVerticiZona);
        r.Tipo = in.i();
        r.Larghezza = in.r();
        r.Altezza = in.r();
        r.Riservato = in.i();
        r.GruppoProprieta = in.i();
        in.FineRiga();
        r.Descrizione = in.T();
    });

    // C.
    in.Reali(p.DatiGeneraliPiastra.begin(), p.DatiGeneraliPiastra.end());
    p.PesoProprioAutomatico = in.B();
    LeggiVoci(in, nCondizioni, MaxCondizioni, p.NumCondizioni, [&](int i) {
        p.NomiCondizioni[i] = in.T();
        p.CategoriaCondizione[i] = in.I();
    });
    p.InteroRiservatoCondizioni = in.I();

    // D.
    LeggiLista(in, p.CarichiPilastri, [&](CaricoPilastro& c) {
        c.Descrizione = in.T();
        c.Pilastro = in.I();
        in.Reali(c.Valori.begin(), c.Valori.end());
        c.Condizione = in.I();
    });
    LeggiLista(in, p.CarichiZone, [&](CaricoZona& c) {
        c.Descrizione = in.T();
        c.Zona = in.I();
        c.Pressione = in.R();
        c.Condizione = in.I();
    });
    LeggiLista(in, p.CarichiPareti, [&](CaricoParete& c) {
        c.Descrizione = in.T();
        c.Parete = in.I();
        // SegmentiParete would give no value lines for a wall out of range, and the read would go
        // on. Such a number is treated as a malformed file instead.
        if (c.Parete < 0 || c.Parete > MaxPareti) throw ErroreIO(ErroreFormato);
        for (int k = 1; k <= SegmentiParete(p, c.Parete); ++k) in.Reali(c.Valori[k].begin(), c.Valori[k].end());
        c.Condizione = in.I();
    });
    LeggiLista(in, p.CarichiConcentrati, [&](CaricoConcentrato& c) {
        c.Descrizione = in.T();
        c.X = in.r();
        c.Y = in.r();
        in.FineRiga();
        in.Reali(c.Valori.begin(), c.Valori.end());
        c.Condizione = in.I();
    });
    LeggiLista(in, p.CarichiDistribuiti, [&](CaricoDistribuito& c) {
        c.Descrizione = in.T();
        c.Pressione = in.R();
        c.NumVertici = in.Conto(MaxVerticiDistribuiti);
        for (int k = 1; k <= c.NumVertici; ++k) in.Punto(c.Vertici[k]);
        c.Condizione = in.I();
    });
    LeggiLista(in, p.CarichiLineari, [&](CaricoLineare& c) {
        c.Descrizione = in.T();
        c.Larghezza = in.R();
        in.Reali(c.Valori.begin(), c.Valori.end());
        c.X1 = in.r();
        c.Y1 = in.r();
        c.X2 = in.r();
        c.Y2 = in.r();
        in.FineRiga();
        c.Condizione = in.I();
    });
    LeggiLista(in, p.VociRiservate, [&](VoceRiservata& v) {
        v.Nome = in.T();
        v.Intero1 = in.I();
        v.Reale1 = in.r();
        v.Reale2 = in.r();
        in.FineRiga();
        v.Intero2 = in.I();
    });

    // E.
    const int nc = p.NumCondizioni;
    {
        CombinazioniLibere& ta = p.CombinazioniTA;
        const int n = in.Conto();
        LeggiVoci(in, n, MaxCombinazioni, ta.Num, [&](int i) {
            ta.Nomi[i] = in.T();
            // `nc` was taken after section C, so it equals the number of conditions read, and the
            // row has as many coefficients as were written.
            in.Reali(ta.Coefficienti[i].begin() + 1, ta.Coefficienti[i].begin() + 1 + nc);
            for (auto& vista : p.CombinazioniTAVisibili) vista[i] = in.B();
        });
        // After a complete list ta.Num equals the count in the file, so this is the slot next to
        // the last combination, as in the writer.
        for (auto& vista : p.CombinazioniTAVisibili) vista[ta.Num + 1] = in.B();
    }
    for (int k = 1; k <= NumTipiCombinazione; ++k) {
        const int n = in.Conto();
        LeggiVoci(in, n, MaxCombinazioni, p.CombinazioniSL.Num[k], [&](int j) {
            // Each combination of the type brings the name again, and the last one read stays. For
            // a type with no combinations the name the project already had is kept.
            p.NomiCombinazioniSL[k] = in.T();
            auto& riga = p.CombinazioniSL.Coefficienti[k][j];
            in.Reali(riga.begin() + 1, riga.begin() + 1 + nc);
        });
    }
    p.IndiceNormativa = in.I();
    for (bool& attivo : p.StatiLimiteAttivi) attivo = in.B();
    for (const auto& riga : RigheCoefficientiSL) {
        // The table decides where each value goes and how many stand on the line; the slots marked
        // -1 have no item in the file.
        for (int pos : riga)
            if (pos >= 0) p.CoefficientiSL[pos] = in.r();
        in.FineRiga();
    }
    {
        Categorie& cat = p.CategorieAzioni;
        const int n = in.Conto(MaxCategorieAzioni);
        // Runs over the full capacity and not over `n`, because the file holds a line for each
        // slot.
        for (int e = 0; e <= MaxCategorieAzioni; ++e) {
            cat.Nomi[e] = in.T();
            cat.Psi0[e] = in.r();
            cat.Psi1[e] = in.r();
            cat.Psi2[e] = in.r();
            in.FineRiga();
        }
        // Stored after the loop, so a failure among the rows above does not change the count.
        cat.Num = n;
        for (int e = 0; e <= MaxCategorieAzioni; ++e) cat.Guida[e] = in.B();
    }
    // Fills only the entries with a < b, as written; the others are not touched by the read.
    for (int a = 1; a < nc; ++a)
        for (int b = a + 1; b <= nc; ++b) p.Contemporaneita[a][b] = in.B();

    // F.
    in.T();
    p.IndiceVista = in.I();
    for (int k = 1; k <= 6; ++k) p.OpzioniVistaInput[k] = in.B();
    for (int s = 0; s < NumViste; ++s) {
        p.RotazioneZVista[s] = in.r();
        p.RotazioneXVista[s] = in.r();
        in.FineRiga();
        for (int k = 1; k <= 8; ++k) p.OpzioniVistaModello[k][s] = in.B();
        for (int c = 1; c <= nc; ++c) p.CondizioniVisibili[s][c] = in.B();
    }
    // Skips slot 0 and runs to the end of the array. The writer puts out slots 1 to 7, so both
    // must agree on the length.
    in.Reali(p.ScaleRisultati.begin() + 1, p.ScaleRisultati.end());
    for (int s = 0; s < NumViste; ++s) {
        p.SceltaRisultato.Grandezza[s] = in.i();
        p.SceltaRisultato.Modo[s] = in.i();
        in.FineRiga();
        p.SceltaRisultato.TipoCombinazione[s] = in.I();
    }
    for (bool& b : p.SceltaRisultato.Interruttori) b = in.B();
    ParametriMesh& mesh = p.ParametriCreazione;
    mesh.LineeX = in.i();
    mesh.LineeY = in.i();
    mesh.SpaziaturaMinima = in.r();
    in.FineRiga();
    mesh.InputDaPiastra = in.B();
    mesh.RigeneraMesh = in.B();
    mesh.RigeneraCarichi = in.B();
    mesh.RigeneraVincoli = in.B();
    {
        Profili& pr = p.ProfiliParametri;
        const int n = in.Conto();
        LeggiVoci(in, n, MaxProfiliParametri, pr.Num, [&](int i) {
            pr.Nomi[i] = in.T();
            in.Reali(pr.Valori[i].begin(), pr.Valori[i].end());
        });
    }
    p.ProfiloParametriScelto = in.I();
    for (int k = 1; k <= 8; ++k) p.CapitoliRelazione[k] = in.B();
    auto voce = [&](VoceSelezione& v) {
        v.Visibile = in.B();
        v.X = in.r();
        v.Y = in.r();
        v.Posizione = in.i();
        in.FineRiga();
    };
    for (int e = 1; e <= 4; ++e) voce(p.StatoSelezione.Input[e]);
    for (auto& vista : p.StatoSelezione.Viste)
        for (int e = 1; e <= 5; ++e) voce(vista[e]);

    // G.
    in.T();
    // These counts come from the items read in sections B and D, which is why the labels cannot be
    // read earlier.
    LeggiEtichette(in, p.EtichetteZone, p.NumZone);
    LeggiEtichette(in, p.EtichettePilastri, p.NumPilastri);
    LeggiEtichette(in, p.EtichettePareti, p.NumPareti);
    LeggiEtichette(in, p.EtichetteNervature, p.NumNervature);
    LeggiEtichette(in, p.EtichetteCarichiZone, p.CarichiZone.Num);
    LeggiEtichette(in, p.EtichetteCarichiPilastri, p.CarichiPilastri.Num);
    LeggiEtichette(in, p.EtichetteCarichiPareti, p.CarichiPareti.Num);
    LeggiEtichette(in, p.EtichetteCarichiConcentrati, p.CarichiConcentrati.Num);
    LeggiEtichette(in, p.EtichetteCarichiDistribuiti, p.CarichiDistribuiti.Num);
    LeggiEtichette(in, p.EtichetteCarichiLineari, p.CarichiLineari.Num);

    // H. The model's lists are sized from their counts before their items are
    // read; each count then follows the items read.
    in.T();
    p.ModelloGenerato = in.B();
    p.IntestazioneModello[0] = in.T();
    p.IntestazioneModello[1] = in.T();
    const int nNodi = in.Conto(MaxNodi);
    const int nElementi = in.Conto(MaxElementi);
    const int nGruppi = in.Conto(MaxGruppiProprieta);
    std::array<int, 6> nCarichi{};
    for (int t = 0; t < 6; ++t) {
        nCarichi[t] = in.i();
        // Refused before the lists are sized, so a damaged count cannot ask for a huge allocation.
        if (nCarichi[t] < 0 || nCarichi[t] > CapacitaCarichiVOMA[t]) throw ErroreIO(ErroreFormato);
    }
    in.FineRiga();
    // The callbacks below index the model's arrays directly, so they must have their full size
    // before the first item is read.
    DimensionaModello(p, nNodi, nElementi, nCarichi);

    LeggiVoci(in, nNodi, MaxNodi, p.NumNodi, [&](int i) {
        // The node number in the file is passed over. The position in the list decides where the
        // data goes.
        in.i();
        p.NodoX[i] = in.r();
        p.NodoY[i] = in.r();
        VincoloNodo& v = p.VincoliNodi[i];
        for (int& c : v.Codici) c = in.i();
        for (double& m : v.Molle) m = in.r();
        in.FineRiga();
    });
    LeggiVoci(in, nElementi, MaxElementi, p.NumElementi, [&](int e) {
        // An element has at most 8 nodes, in slots 1 to 8, so the limit protects the loop below.
        const int m = in.Conto(8);
        p.ElemNumNodi[e] = m;
        for (int k = 1; k <= m; ++k) p.ElemNodi[e][k] = in.i();
        // Ends the node line. It is needed with no nodes too, because the writer puts out an empty
        // line in that case.
        in.FineRiga();
        p.ElemRegola[e] = in.i();
        p.ElemGruppo[e] = in.i();
        in.FineRiga();
    });
    LeggiVoci(in, nGruppi, MaxGruppiProprieta, p.NumGruppiProprieta, [&](int g) {
        auto& v = p.GruppiProprieta[g];
        in.Reali(v.begin(), v.begin() + 6);
        in.Reali(v.begin() + 6, v.end());
    });
    p.TerrenoModello.Tipo = in.T();
    in.Reali(p.TerrenoModello.Costanti.begin(), p.TerrenoModello.Costanti.end());
    // A reference and not a copy: LeggiVoci updates the project's counts through it, and the
    // description loops further down read the final numbers from it.
    auto& n = p.NumeriCarichiVOMA;
    LeggiVoci(in, nCarichi[CarNodali], MaxCarichiNodali, n[CarNodali], [&](int i) {
        CaricoNodale& c = p.CarichiNodali[i];
        c.Condizione = in.i();
        c.Nodo = in.i();
        in.Reali(c.Valori.begin(), c.Valori.end());
    });
    LeggiVoci(in, nCarichi[CarLinea], MaxCarichiLinea, n[CarLinea], [&](int i) {
        CaricoLinea& c = p.CarichiLinea[i];
        c.Condizione = in.i();
        const int m = in.i();
        // The count shares its line with the condition, so Conto cannot be used and the limit is
        // checked by hand before the nodes are stored.
        if (m < 0 || m > MaxNodiCaricoLinea) throw ErroreIO(ErroreFormato);
        c.NumNodi = m;
        in.FineRiga();
        for (int k = 1; k <= m; ++k) c.Nodi[k] = in.i();
        in.FineRiga();
        in.Reali(c.Valori.begin(), c.Valori.end());
    });
    LeggiVoci(in, nCarichi[CarSuperficie], MaxCarichiSuperficie, n[CarSuperficie], [&](int i) {
        CaricoSuperficie& c = p.CarichiSuperficie[i];
        c.Condizione = in.i();
        c.Elemento = in.i();
        c.Pressione = in.r();
        in.FineRiga();
    });
    LeggiVoci(in, nCarichi[CarVariabili], MaxCarichiVariabili, n[CarVariabili], [&](int i) {
        CaricoVariabile& c = p.CarichiVariabili[i];
        c.Condizione = in.i();
        c.Elemento = in.i();
        in.Reali(c.Valori.begin(), c.Valori.end());
    });
    LeggiVoci(in, nCarichi[CarTermici], MaxCarichiTermici, n[CarTermici], [&](int i) {
        CaricoTermico& c = p.CarichiTermici[i];
        c.Condizione = in.i();
        c.Nodo = in.i();
        c.DeltaT = in.r();
        c.Secondo = in.r();
        in.FineRiga();
    });
    LeggiVoci(in, nCarichi[CarSpostImposti], MaxSpostImposti, n[CarSpostImposti], [&](int i) {
        SpostImposto& c = p.SpostImposti[i];
        c.Condizione = in.i();
        c.Nodo = in.i();
        c.Componente = in.i();
        c.Valore = in.r();
        in.FineRiga();
    });
    ElencoElementiStrutturali& es = p.ElementiStrutturali;
    {
        const int ne = in.Conto();
        LeggiVoci(in, ne, MaxElementiStrutturali, es.Num, [&](int e) {
            es.Nomi[e] = in.T();
            for (auto& vista : es.Visibili) vista[e] = in.B();
        });
    }
    for (int e = 1; e <= p.NumElementi; ++e) p.ElemStrutturale[e] = in.I();
    auto& d = p.DescrizioniCarichiVOMA;
    // The lists are complete by now, so these counts equal those in the file. The starting slots,
    // 1 for the first two kinds and 0 for the rest, repeat those of the writer.
    for (int i = 1; i <= n[CarNodali]; ++i) d[DescNodali][i] = in.T();
    for (int i = 1; i <= n[CarLinea]; ++i) d[DescLinea][i] = in.T();
    for (int i = 0; i <= n[CarSuperficie]; ++i) d[DescSuperficie][i] = in.T();
    for (int i = 0; i <= n[CarVariabili]; ++i) d[DescVariabili][i] = in.T();
    for (int i = 0; i <= n[CarTermici]; ++i) d[DescTermici][i] = in.T();
    for (int i = 0; i <= n[CarSpostImposti]; ++i) d[DescSpostImposti][i] = in.T();
    // Must come after all the model lists have been read, since the lengths are derived from the
    // project as it stands.
    const std::array<int, 7> contiEtichette = ContiEtichetteVOMA(p);
    for (int f = 0; f < 7; ++f) LeggiEtichette(in, p.EtichetteVOMA[f], contiEtichette[f]);
    LeggiLista(in, p.ElencoRifCasi, [&](RifCaso& r) {
        for (int& v : r.Interi) v = in.i();
        in.FineRiga();
        for (bool& b : r.Flag) b = in.B();
        in.Reali(r.Reali.begin(), r.Reali.end());
    });
    // Structural elements in the outer loop, cells inside, in the order they were written. es.Num
    // was completed above, so each element read there has its cells here.
    for (int e = 1; e <= es.Num; ++e)
        for (auto& a : p.TabelleElementiStrutturali)
            for (auto& b : a)
                for (auto& c : b) {
                    CellaElementoStrutturale& cella = c[e];
                    cella.Interi[0] = in.i();
                    cella.Interi[1] = in.i();
                    in.FineRiga();
                    for (bool& f : cella.Flag) f = in.B();
                    in.Reali(cella.Reali.begin(), cella.Reali.end());
                }
    for (auto& selezione : p.SelezioneElementi)
        for (int e = 1; e <= p.NumElementi; ++e) selezione[e] = in.B();
}

/// A count of the older layout's first part above its capacity: the counts are
/// clipped and the read stops with this message.
struct ConteggioEccessivo {
    // The complete text for the user, file name included. The type is separate from ErroreIO, so
    // the caller can tell this case from a format error and show this text as it is.
    std::string messaggio;
};

/// First part of the older layout; returns the rib count, whose items come in
/// the second part.
int LeggiPrimaParte(Ingresso& in, ProgettoPiastra& p, const std::string& nomeFile) {
    // This layout has no first line to recognise it by; the caller opens the file afresh, so the
    // very first line is read here, as the second model heading.
    p.IntestazioneModello[1] = in.T();
    p.Opera = in.T();
    p.Codice = in.T();
    // Zones, holes, ribs, columns, walls, distributed, line and concentrated
    // loads, combinations, conditions.
    std::array<int, 10> n{};
    for (int k = 0; k < 5; ++k) n[k] = in.I();
    // An integer line between the fifth and the sixth count, read to keep in step and then
    // dropped.
    in.I();
    for (int k = 5; k < 8; ++k) n[k] = in.I();
    n[8] = in.I();
    n[9] = in.I();
    // Sizes of the three blocks that are skipped further on. They are held in 64 bits because they
    // are multiplied below.
    const std::int64_t c1 = in.I(), c2 = in.I(), c3 = in.I();
    for (int v : n)
        if (v < 0) throw ErroreIO(ErroreFormato);

    // Same order as `n` and as the words that follow. The three go together by index, so an entry
    // moved in one must move in the others.
    static constexpr std::array<int, 10> capacita = {
        MaxZone,   MaxFori,           MaxNervature,          MaxPilastri,     MaxPareti, MaxCarichiDistribuiti,
        MaxCarichiLineari, MaxCarichiConcentrati, MaxCombinazioni, MaxCondizioni};
    static constexpr std::array<const char*, 10> parole = {
        "zone",    "fori",          "nervature",       "pilastri",           "pareti",
        "carichi distribuiti", "carichi lineari", "carichi concentrati", "combinazioni", "condizioni"};
    const char* parola = nullptr;
    for (int k = 0; k < 10; ++k)
        if (n[k] > capacita[k]) {
            n[k] = capacita[k];
            // Overwritten at each excess, so the message names the last kind that was too many: if
            // both zones and walls exceed their limits, it speaks of "pareti". All the counts are
            // clipped in any case.
            parola = parole[k];
        }
    if (parola) {
        // The counts stay as clipped; nothing further is read.
        p.NumZone = n[0];
        p.NumFori = n[1];
        p.NumNervature = n[2];
        p.NumPilastri = n[3];
        p.NumPareti = n[4];
        p.CarichiDistribuiti.Num = n[5];
        p.CarichiLineari.Num = n[6];
        p.CarichiConcentrati.Num = n[7];
        p.NumCombinazioni = n[8];
        p.NumCondizioni = n[9];
        throw ConteggioEccessivo{std::string("Numero ") + parola + " troppo elevato in file " + nomeFile};
    }
    p.NumCombinazioni = n[8];

    LeggiVoci(in, n[9], MaxCondizioni, p.NumCondizioni, [&](int i) { p.NomiCondizioni[i] = in.T(); });
    // One coefficient to a line, with all the conditions of the first combination before those of
    // the second.
    for (int j = 1; j <= p.NumCombinazioni; ++j)
        for (int i = 1; i <= p.NumCondizioni; ++i) p.CombinazioniTA.Coefficienti[j][i] = in.R();
    // Three blocks of older combination data, read and dropped.
    const std::int64_t nc = p.NumCondizioni;
    // With c1 = 2, c2 = 3, c3 = 1 and four conditions, (3 + 12 + 2) * 4 = 68 lines are skipped. In
    // int, a count of one billion times 3 would already overflow.
    const std::int64_t scartate = (c3 * 3 + c2 * 4 + c1) * nc;
    for (std::int64_t k = 0; k < scartate; ++k) {
        // Billions of them are possible: the data ending among them ends the read.
        in.Voce();
        in.R();
    }
    // One value to a line here, while the current layout has them all on a single line.
    for (double& g : p.DatiGeneraliPiastra) g = in.R();

    LeggiVoci(in, n[0], MaxZone, p.NumZone, [&](int i) {
        TZONE& z = p.Zone[i];
        z.Spessore = in.r();
        // The count follows the thickness on the same line, so LeggiVertici does not fit and the
        // limit is checked by hand.
        const int nv = in.i();
        in.FineRiga();
        if (nv < 0 || nv > MaxVerticiZona) throw ErroreIO(ErroreFormato);
        z.NumVertici = nv;
        // Zones in this layout have no point 0: four vertices are four lines, and slot 0 is left
        // alone. The holes below are read the same way, while the walls do start at 0.
        for (int k = 1; k <= nv; ++k) in.Punto(z.Vertici[k]);
        in.I();
        z.Descrizione = in.T();
    });
    LeggiVoci(in, n[3], MaxPilastri, p.NumPilastri, [&](int i) {
        TPILASTRI& c = p.ElencoPilastri[i];
        c.X = in.r();
        c.Y = in.r();
        in.FineRiga();
        c.LatoX = in.r();
        c.LatoY = in.r();
        in.FineRiga();
        c.Rotazione = in.r();
        c.Tipo = in.i();
        c.ModuloElastico = in.r();
        c.AltezzaInferiore = in.r();
        // Dropped, but it has to be taken: it is the last item of this line.
        in.i();
        in.FineRiga();
        c.Descrizione = in.T();
    });
    LeggiVoci(in, n[4], MaxPareti, p.NumPareti, [&](int i) {
        TPARETI& w = p.Pareti[i];
        w.NumVertici = in.Conto(MaxVerticiParete);
        for (int k = 0; k <= w.NumVertici; ++k) {
            // Point, thickness and integer share one line here, where the current layout uses two.
            w.Vertici[k].X = in.r();
            w.Vertici[k].Y = in.r();
            w.Spessori[k] = in.r();
            w.InteriVertici[k] = in.i();
            in.FineRiga();
        }
        w.Tipo = in.i();
        w.ModuloElastico = in.r();
        w.Altezza = in.r();
        in.FineRiga();
        w.Descrizione = in.T();
    });
    // Ribs of an older layout, read and dropped: two lines of two reals, four
    // lines of one real and a text.
    for (int i = 1; i <= n[2]; ++i) {
        Punto2 scarto;
        in.Punto(scarto);
        in.Punto(scarto);
        for (int k = 0; k < 4; ++k) in.R();
        in.T();
    }
    LeggiVoci(in, n[1], MaxFori, p.NumFori, [&](int i) {
        TFORI& h = p.Fori[i];
        h.NumVertici = in.Conto(MaxVerticiZona);
        for (int k = 1; k <= h.NumVertici; ++k) in.Punto(h.Vertici[k]);
        h.Descrizione = in.T();
    });
    // Loads in an older form, read and dropped: the second part holds them again.
    Punto2 scarto;
    for (int i = 1; i <= n[5]; ++i) {
        // The loop stores nothing, so no capacity applies; only a negative count or data that end
        // right after the count is refused.
        const int m = in.Conto();
        for (int k = 1; k <= m; ++k) in.Punto(scarto);
        in.I();
        in.T();
    }
    for (int i = 1; i <= n[6]; ++i) {
        in.Punto(scarto);
        in.Punto(scarto);
        in.R();
        in.I();
        in.T();
    }
    for (int i = 1; i <= n[7]; ++i) {
        in.Punto(scarto);
        in.I();
        in.T();
    }
    // Handed to the second part, where the ribs are read again in a form that is kept.
    // NumNervature is not set here, because no rib has been stored yet.
    return n[2];
}

/// Second part of the older layout; the caller ignores how it ends. `nNervature`
/// is the rib count of the first part.
void LeggiSecondaParte(Ingresso& in, ProgettoPiastra& p, int nNervature) {
    // LeggiVoci and LeggiLista keep each count at the items completely read. Since the caller
    // accepts an early end of this part, that is what makes the lists usable when the file stops
    // halfway.
    LeggiVoci(in, nNervature, MaxNervature, p.NumNervature, [&](int i) {
        TNERVATURE& r = p.ElencoNervature[i];
        r.Descrizione = in.T();
        r.NumVertici = in.Conto(MaxVerticiZona);
        // The points 0 to n are present only for a rib that has vertices. With a count of 0 there
        // is no point line at all, unlike in the current layout, where one is written.
        if (r.NumVertici > 0)
            for (int k = 0; k <= r.NumVertici; ++k) in.Punto(r.Vertici[k]);
        r.Tipo = in.I();
        r.Larghezza = in.R();
        r.Altezza = in.R();
    });
    {
        Profili& pr = p.ProfiliParametri;
        const int n = in.Conto();
        LeggiVoci(in, n, MaxProfiliParametri, pr.Num, [&](int i) {
            pr.Nomi[i] = in.T();
            for (double& v : pr.Valori[i]) v = in.r();
            // The chosen profile is repeated on each profile's line. The last one read stays;
            // without profiles the project keeps its value.
            p.ProfiloParametriScelto = in.i();
            in.FineRiga();
        });
    }
    // Two integer lines that are read only to reach the loads.
    in.I();
    in.I();
    LeggiLista(in, p.CarichiZone, [&](CaricoZona& c) {
        // After the description, all the data of a load share one line here, whereas the current
        // layout spreads them over several. The same fields therefore need lower-case reads.
        c.Descrizione = in.T();
        c.Zona = in.i();
        c.Pressione = in.r();
        c.Condizione = in.i();
        in.FineRiga();
    });
    LeggiLista(in, p.CarichiPilastri, [&](CaricoPilastro& c) {
        c.Descrizione = in.T();
        c.Pilastro = in.i();
        for (double& v : c.Valori) v = in.r();
        c.Condizione = in.i();
        in.FineRiga();
    });
    LeggiLista(in, p.CarichiPareti, [&](CaricoParete& c) {
        c.Descrizione = in.T();
        c.Parete = in.i();
        c.Condizione = in.i();
        in.FineRiga();
        // Checked after the line is done but before the value lines, whose number depends on the
        // wall read in the first part.
        if (c.Parete < 0 || c.Parete > MaxPareti) throw ErroreIO(ErroreFormato);
        for (int k = 1; k <= SegmentiParete(p, c.Parete); ++k) in.Reali(c.Valori[k].begin(), c.Valori[k].end());
    });
    LeggiLista(in, p.CarichiDistribuiti, [&](CaricoDistribuito& c) {
        c.Descrizione = in.T();
        c.Pressione = in.r();
        c.Condizione = in.i();
        // The vertex count is the last item of the shared line, hence the check by hand before the
        // points go into the array.
        const int m = in.i();
        in.FineRiga();
        if (m < 0 || m > MaxVerticiDistribuiti) throw ErroreIO(ErroreFormato);
        c.NumVertici = m;
        for (int k = 1; k <= m; ++k) in.Punto(c.Vertici[k]);
    });
    LeggiLista(in, p.CarichiLineari, [&](CaricoLineare& c) {
        c.Descrizione = in.T();
        c.Larghezza = in.r();
        c.Condizione = in.i();
        in.FineRiga();
        in.Reali(c.Valori.begin(), c.Valori.end());
        // Both abscissae first.
        c.X1 = in.r();
        c.X2 = in.r();
        c.Y1 = in.r();
        c.Y2 = in.r();
        in.FineRiga();
    });
    LeggiLista(in, p.CarichiConcentrati, [&](CaricoConcentrato& c) {
        c.Descrizione = in.T();
        c.X = in.r();
        c.Y = in.r();
        for (double& v : c.Valori) v = in.r();
        c.Condizione = in.i();
        in.FineRiga();
    });
}

/// The current data that the older layout derives from the general data.
/// False when a mesh-line count does not fit an integer.
bool DerivaDatiPrecedenti(ProgettoPiastra& p) {
    // Works on whatever the general data hold, so the caller can run it after a failed read as
    // well.
    const auto& g = p.DatiGeneraliPiastra;
    bool valido = true;
    auto linee = [&](double x, int& destinazione) {
        // Converting a real outside the int range is undefined, so the test comes first. The
        // limits lie half a unit outside the range and are themselves excluded: 2147483647.4
        // passes and rounds to 2147483647, whichever way Arrotonda treats halves. NaN and
        // infinities are refused, and the destination then keeps its value.
        if (!std::isfinite(x) || x <= -2147483648.5 || x >= 2147483647.5) {
            valido = false;
            return;
        }
        destinazione = static_cast<int>(suite::Arrotonda(x));
    };
    linee(g[12], p.ParametriCreazione.LineeX);
    linee(g[13], p.ParametriCreazione.LineeY);
    p.ParametriCreazione.SpaziaturaMinima = g[11];
    p.NumGruppiProprieta = 1;
    // Both g[0] and g[1] zero give "W", only g[0] zero gives "B", and any other g[0] gives "-"
    // without looking at g[1].
    p.TerrenoModello.Tipo = g[0] == 0 ? (g[1] == 0 ? "W" : "B") : "-";
    p.TerrenoModello.Costanti = {g[2], g[3], g[4]};
    return valido;
}

// Takes the finished message. TestoNumerato is applied by the callers, because the text of
// ConteggioEccessivo has no numeric prefix and is shown as it is.
void Errore(const std::string& testo) {
    suite::Bip();
    suite::MostraErrore(testo);
}

}  // namespace

// While `traSezioni` runs, the project is in base units and the unit factors are inverted; both
// are restored before the function returns.
void ScriviFilePiastra(ProgrammaWOLB& programma, const std::string& nomeFile,
                       const std::function<void(char sezione)>& traSezioni) {
    ProgettoPiastra& p = programma.progetto;
    OperazioneRiuscita() = false;
    // The writer indexes the model's arrays directly up to their counts, so their sizes are
    // aligned with the counts beforehand.
    DimensionaModello(p, p.NumNodi, p.NumElementi, p.NumeriCarichiVOMA);
    suite::ImpostaUnitaCorrenti();
    // Inverted factors make ConvertiUnitaDati go from the current units to base units. The same
    // pair of calls after the write undoes it.
    suite::InvertiFattoriUnita();
    ConvertiUnitaDati(p);
    bool esito = false;
    std::string messaggio;
    try {
        // Two nested tries tell the messages apart: a writer that cannot be created ends in the
        // outer handler, and a failure while writing or confirming ends in the inner one.
        suite::ScritturaTesto file(nomeFile);
        try {
            Uscita out(file);
            ScriviProgetto(out, p, traSezioni);
            // Only a layout written to its end gets here; any exception before it leaves the file
            // unconfirmed.
            file.Conferma();
            esito = true;
        } catch (const std::exception&) {
            messaggio = suite::TestoNumerato("0000Errore di formato nel file ") + nomeFile;
        }
    } catch (const std::exception&) {
        messaggio = suite::TestoNumerato("0000Impossibile scrivere il file ") + nomeFile;
    }
    // Reached after success and failure alike, since both handlers only note the message. Leaving
    // earlier would keep the project in base units.
    suite::InvertiFattoriUnita();
    ConvertiUnitaDati(p);
    // Shown after the conversion back, so the project is in its usual state while the user reads
    // the message.
    if (!messaggio.empty()) Errore(messaggio);
    OperazioneRiuscita() = esito;
}

}  // namespace wolb

namespace wolb {

void LeggiFilePiastra(ProgrammaWOLB& programma, const std::string& nomeFile) {
    // False until the whole file has been read, so each early way out below already has the right
    // outcome.
    OperazioneRiuscita() = false;
    suite::FileTesto file(nomeFile);
    try {
        file.ApriTesto();
    } catch (const ErroreIO&) {
        Errore(suite::TestoNumerato("0000Impossibile aprire il file ") + nomeFile);
        return;
    }
    Ingresso in(file);
    try {
        // Any other first line is taken as the older layout. That function opens the file again
        // from the start, reports its own errors and sets the outcome, hence the plain return.
        if (in.T() != IntestazioneWLB) {
            LeggiFilePiastraPrecedente(programma, nomeFile);
            return;
        }
        // Fills the project in place and converts no units: on return it holds the values as they
        // stand in the file.
        LeggiProgetto(in, programma.progetto);
        OperazioneRiuscita() = true;
    } catch (const ErroreIO&) {
        Errore(suite::TestoNumerato("0000Errore di formato nel file ") + nomeFile);
    } catch (const std::bad_alloc&) {
        // Counts that fit the file but not the memory: the file's error, not the program's end.
        Errore(suite::TestoNumerato("0000Errore di formato nel file ") + nomeFile);
    }
}

}  // namespace wolb

namespace wolb {

void LeggiFilePiastraPrecedente(ProgrammaWOLB& programma, const std::string& nomeFile) {
    ProgettoPiastra& p = programma.progetto;
    OperazioneRiuscita() = false;
    suite::FileTesto file(nomeFile);
    // Doubles as the state of the read: as long as it is empty, nothing has failed. The text is
    // shown once, at the end.
    std::string messaggio;
    try {
        file.ApriTesto();
    } catch (const ErroreIO&) {
        messaggio = suite::TestoNumerato("0000Impossibile aprire il file ") + nomeFile;
    }
    if (messaggio.empty()) {
        Ingresso in(file);
        try {
            const int nNervature = LeggiPrimaParte(in, p, nomeFile);
            // The first part alone makes a valid read. An ErroreIO from the second is dropped and
            // leaves the items read until then; running out of memory is not caught here and goes
            // to the outer handler.
            try {
                LeggiSecondaParte(in, p, nNervature);
            } catch (const ErroreIO&) {
            }
            OperazioneRiuscita() = true;
        } catch (const ConteggioEccessivo& e) {
            // Thrown only by the first part, after it has stored the clipped counts; its message
            // is already complete.
            messaggio = e.messaggio;
        } catch (const ErroreIO&) {
            messaggio = suite::TestoNumerato("0000Errore di formato nel file ") + nomeFile;
        } catch (const std::bad_alloc&) {
            messaggio = suite::TestoNumerato("0000Errore di formato nel file ") + nomeFile;
        }
    }
    // The call stands on the left of && so that it runs even when an error is pending, and the
    // derived data are set in every case. Its own failure is reported only if there is no earlier
    // message to show.
    if (!DerivaDatiPrecedenti(p) && messaggio.empty()) {
        // Takes back the success set above: the file was read, but its mesh-line counts cannot be
        // used.
        OperazioneRiuscita() = false;
        messaggio = suite::TestoNumerato("0000Errore di formato nel file ") + nomeFile;
    }
    if (!messaggio.empty()) Errore(messaggio);
}

}  // namespace wolb
