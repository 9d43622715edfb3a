// The slab input drawing: columns and walls below the slab, the zones with their
// holes, ribs, columns and walls above, the slab loads, the zone labels, the
// vertex numbers, the load labels and the legend of the load conditions.
//
// What it leaves behind for the main window: the label outlines (for the label
// selection and dragging), the level and pressure scale of the generic
// distributed loads (for their highlighting while editing) and the legend box.
#pragma once

#include <array>
#include <vector>

#include "wolb/drawing/SimboliWOLB.h"

namespace wolb {

/// Label kinds of SagomeEtichette.
enum TipoEtichettaPiastra : int {
    EtZone = 0, EtCarichiZone = 1, EtCarichiDistribuiti = 2, EtCarichiLineari = 3, EtCarichiConcentrati = 4
};

/// The outlines of a wall-load label and of its per-segment labels, joined.
struct SagomaParete {
    int NumPunti = 0;
    std::array<double, 528> X{}, Y{};
};

struct SagomeEtichette {
    std::array<std::array<Sagoma, 201>, 5> Etichette{};   ///< [kind][object 1..200]
    std::array<SagomaParete, MaxCarichiPareti + 1> Pareti{};
};

class DisegnoPiastra {
public:
    explicit DisegnoPiastra(SimboliWOLB& simboli);

    void DisegnaPiastra(int vista);

    SagomeEtichette Sagome;
    double QuotaBaseCarichi = 0;
    double ScalaPressioniCarichi = 0;
    Riquadro RiquadroLegenda;   ///< the condition legend, for the main window's hit tests
    /// Selection box of the project that places the condition legend.
    static constexpr int BoxCondizioni = 2;

    /// The zone's outline with its holes merged in, and which sides are bridges.
    struct Contorno {
        std::vector<double> X, Y;   ///< vertices 1..n
        std::vector<bool> Nascosto; ///< side k (k to k+1) hidden
        int N() const { return static_cast<int>(X.size()) - 1; }
    };
    Contorno ContornoZona(int i) const;

private:
    /// Scales of the load symbols [drawing units per load unit], each 0 when
    /// the largest value of its kind is 0.
    struct LoadScales {
        double Force = 0, Pressure = 0, Line = 0;
    };
    LoadScales LoadScalesOfProject() const;
    /// Whether load condition c is drawn in the view being drawn.
    bool ConditionDrawn(int c) const;
    suite::Colore ConditionColour(int c) const;
    /// The slab's loads whose condition is drawn: zone loads stacked from z0,
    /// line loads, generic distributed loads above the zone loads, concentrated
    /// loads and wall loads; sets QuotaBaseCarichi and ScalaPressioniCarichi.
    void DrawLoads(int vista, const std::vector<Contorno>& contorni, double z0, const LoadScales& scale);
    /// The labels of the drawn loads, storing their outlines for picking.
    void DrawLoadLabels(const std::vector<std::array<double, 3>>& centri, double z0);
    /// Font, empty brush and dashed black pen of the labels' leader lines.
    void LabelLeaders(int font);
    void Font(int indice);
    void Etichetta(const std::vector<std::string>& righe, double ax, double ay, double az, const wolb::Etichetta& e,
                   double quota, Sagoma& sagoma);
    void Facce(const Contorno& c, double base, double cima);
    void Trapezio(double x1, double y1, double x2, double y2, double z0, double h1, double h2);

    SimboliWOLB& simboli_;
    VisteWOLB& viste_;
    suite::GrafA& g_;
};

}  // namespace wolb
