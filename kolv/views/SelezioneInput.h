// The list of selected objects shared by the input views and the results
// window, the object codes of bar groups and tendons, the stores of the label
// outlines the drawings leave for picking, and the XOR outline of a label
// being dragged or marked.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "foundation/GrafA.h"
#include "kolv/geometry/LabelNames.h"
#include "kolv/project/DatiProgettoKQV.h"
#include "kolv/views/DisegniInput.h"
#include "kolv/views/DisegnoTelaio.h"
#include "kolv/views/EtichetteKOLV.h"

namespace kolv {

/// The selected objects in the order they were picked; at most 100.
struct OggettiSelezionati {
    static constexpr int Massimo = 100;
    std::vector<OggettoSelezionato> Oggetti;

    int N() const { return static_cast<int>(Oggetti.size()); }
    /// Entry i, 1-based.
    const OggettoSelezionato& operator[](int i) const { return Oggetti[static_cast<std::size_t>(i) - 1]; }
};

/// Toggles (tipo, indice): an absent pair is appended and the new count is
/// returned; a present one is removed and 0 is returned. A full list refuses
/// a new pair with a beep and returns -1, so no caller marks it selected.
int CommutaSelezione(OggettiSelezionati& selezione, int tipo, int indice);

/// The object code of bar group `gruppo` of precast beam `trave`:
/// (beam - 1) x 70 + group; DecodificaIndiceBarra gives the two back.
constexpr int CodificaIndiceBarra(int trave, int gruppo) { return (trave - 1) * 70 + gruppo; }
void DecodificaIndiceBarra(int codice, int& trave, int& gruppo);
/// The code of tendon `cavo` of precast beam `trave` in a composed section:
/// -(tendon + 10 (beam - 1)); DecodificaIndiceCavoA takes either sign.
constexpr int CodificaIndiceOggetto(int trave, int cavo) { return -(cavo + 10 * (trave - 1)); }
void DecodificaIndiceCavoA(int codice, int& trave, int& cavo);

/// A blank, then values[1..k] joined by commas.
std::string ElencoInteri(std::span<const int> valori, int k);

/// The label outlines of the input views, by kind (entry = the kind's index).
struct BoxEtichetteInput {
    std::array<ContornoEtichetta, 701> BarrePrefLongitudinale;  ///< 700: by bar code
    std::array<ContornoEtichetta, 71> BarreGettoLongitudinale;  ///< 701: by slab group
    std::array<ContornoEtichetta, 701> BarrePrefSezione;        ///< 702: by bar code
    std::array<ContornoEtichetta, 71> BarreGettoSezione;        ///< 703: by bar entry of the section
    std::array<ContornoEtichetta, 13> GruppiTrefoli;            ///< 704: by strand group
    std::array<ContornoEtichetta, 21> Cavi;                     ///< 705, 706: by tendon entry of the section
};

/// The label outlines of the results diagrams (filled by the results window).
struct BoxEtichetteDiagramma {
    std::array<ContornoEtichetta, 51> Utente;                      ///< 11: user labels 1..50
    std::array<std::array<ContornoEtichetta, 11>, 2> Automatiche;  ///< 12: index i, then 100 + i
};

/// Every store of label outlines that picking and dragging read.
struct ArchivioEtichette {
    BoxEtichetteInput Input;
    /// The static scheme's labels, kinds 1 members, 2 distributed, 3 partial,
    /// 4 nodal, 5 concentrated loads, 6 couples; not owned.
    TBoxCarichiTelaio* Telaio = nullptr;
    BoxEtichetteDiagramma Diagramma;
};

/// The stored outline of label (tipo, indice), or null for an unknown kind or
/// an index out of its store.
ContornoEtichetta* ContornoDiEtichetta(ArchivioEtichette& archivio, int tipo, int indice);

/// Whether `strumento` is a label tool of the input views (70, 71, 72).
inline bool StrumentoEtichette(int strumento) { return strumento >= 70 && strumento <= 72; }

/// The closed XOR outline of points 1..n moved by (dx, dy).
void PoligonoTraslato(suite::GrafA& g, std::span<const double> x, std::span<const double> y, int n, double dx,
                      double dy);

/// The XOR outline of label (tipo, indice) moved by (dx, dy): the input views'
/// kinds under a label tool, the results window's (11, 12) otherwise. A label
/// never drawn shows nothing. Drawn twice it leaves the picture as it was.
void SagomaTrascinata(suite::GrafA& g, ArchivioEtichette& archivio, int strumento, int tipo, int indice, double dx,
                      double dy);

/// Removes user label k (1..N) of the results diagrams.
void CancellaEtichetta(EtichetteUtenteDiagrammaLista& etichette, int k);

/// The label of the results diagrams under (x, y) with the window's tool code
/// `strumento` (only 7 picks): user labels first, then the automatic labels
/// 0..nAutomatiche of both sets. (0, 0) when none.
OggettoSelezionato EtichettaInPunto(ArchivioEtichette& archivio, const EtichetteUtenteDiagrammaLista& utente,
                                    int nAutomatiche, int strumento, double x, double y);

/// Toggles every label of the results diagrams met by the rectangle (modo 1:
/// any outline point inside, 0: all of them) and marks it in XOR; only with
/// tool code 71.
void EtichetteInFinestra(suite::GrafA& g, OggettiSelezionati& selezione, ArchivioEtichette& archivio,
                         const EtichetteUtenteDiagrammaLista& utente, int nAutomatiche, int strumento, int modo,
                         double x1, double y1, double x2, double y2);

}  // namespace kolv
