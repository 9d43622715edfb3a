// Interaction modes of the input and results drawings, and the selection list
// both drawings share. The mode setters are the only writers of the codes; what
// entering a mode changes in a window goes through FinestraModi, which the main
// window and the results window implement.
#pragma once

#include <array>
#include <vector>

namespace wolb {

enum class CursoreModo { Normale, Mano, Croce };

/// The input drawing's interaction modes (`ModoInterazione`). The values are
/// the stored codes, and a step taken from mode m is 10 m + step: the selection
/// windows (71, 131) and the loads' move target (551) are step 1, the labels'
/// move from their selection (72) step 2.
enum class InputMode : int {
    Normal = 0,                 ///< the on-screen boxes react to clicks
    SelectLabels = 7,
    DragBox = 10,               ///< an on-screen box dragged with the button held
    SelectLoads = 13,           ///< generic distributed loads
    MoveLoadsBase = 55,         ///< moving the selected loads: the base point awaited
    LabelWindow = 71,           ///< a label selection window after its first corner
    MoveLabels = 72,            ///< the selected labels follow the pointer
    LoadWindow = 131,           ///< a load selection window after its first corner
    MoveLoadsTarget = 551,      ///< moving the selected loads: base point taken, the move dialog shows the offset
    ModelDataDialog = 1001,     ///< a finite-element data dialog is open
    ModelElementsDialog = 1002, ///< the finite-element elements dialog is open
};

constexpr int Code(InputMode m) { return static_cast<int>(m); }

/// The results drawing's interaction modes (`ModoRisultati`), with their codes.
enum class ResultsMode : int {
    Normal = 0,    ///< a left click in a floating box toggles the row under it or, in its top strip, starts its drag
    DragBox = 10,  ///< a floating box dragged with the button held
    Query = 15,    ///< the diagram query
};

/// Pop-up menus of the input drawing's paint box (0: none).
constexpr int MenuNormale = 1, MenuEtichette = 4, MenuCarichiDistribuiti = 6;

class FinestraModi {
public:
    virtual ~FinestraModi() = default;
    virtual void AbilitaMenu(bool abilitati) = 0;
    virtual void Cursore(CursoreModo cursore) = 0;
    virtual void MenuContestuale(int menu) = 0;
};

/// Selection-list kinds.
constexpr int SelEtichetteZone = 71, SelEtichetteDistribuiti = 72, SelEtichetteConcentrati = 73,
              SelEtichetteLineari = 74, SelEtichetteCarichiZone = 75, SelCarichiDistribuiti = 20;
constexpr int MaxSelezionati = 4000;

struct VoceSelezionata {
    int Tipo = 0, Numero = 0;
    bool operator==(const VoceSelezionata&) const = default;
};

struct StatoModi {
    InputMode ModoInterazione = InputMode::Normal;
    ResultsMode ModoRisultati = ResultsMode::Normal;
    int NumSelezionati = 0;
    std::array<VoceSelezionata, MaxSelezionati + 1> Selezionati{};   ///< entries 1..NumSelezionati
};

/// Sets the input drawing's mode with its side effects (finestra may be null).
void ImpostaModo(StatoModi& stato, FinestraModi* finestra, InputMode modo);
/// Sets the results drawing's mode with its side effects (finestra may be null).
void ImpostaModoRisultati(StatoModi& stato, FinestraModi* finestra, ResultsMode modo);

/// Removes the pair when listed (returns 0), else appends it (returns its
/// position); a full list refuses the entry and returns -1.
int CommutaSelezione(StatoModi& stato, int tipo, int numero);
/// Position of the pair in the list, 0 when absent.
int PosizioneSelezione(const StatoModi& stato, int tipo, int numero);

/// Whether the polygon of vertices 1..n meets (bit 0 of modo set) or lies
/// wholly inside (bit clear) the rectangle, bounds included.
bool PoligonoInFinestra(int n, const double* xs, const double* ys, int modo, double x1, double y1, double x2,
                        double y2);

}  // namespace wolb
