#include "wolb/fem/ElementiVOMA.h"

#include <algorithm>
#include <cmath>

#include "foundation/Messaggi.h"
#include "foundation/Testi.h"

namespace wolb {
namespace {

// The program's own decimal constants: later results depend on these digits,
// so they are not replaced by exact fractions or square roots.
struct Punto {
    double a, b, c, w;
};

constexpr Punto Regola1[] = {{0.3333333, 0.3333333, 0.3333333, 0.5}};
constexpr Punto Regola2[] = {{0.6666667, 0.1666667, 0.1666667, 0.1666667},
                             {0.1666667, 0.6666667, 0.1666667, 0.1666667},
                             {0.1666667, 0.1666667, 0.6666667, 0.1666667}};
constexpr Punto Regola3[] = {{0.6, 0.2, 0.2, 0.2604167},
                             {0.2, 0.6, 0.2, 0.2604167},
                             {0.2, 0.2, 0.6, 0.2604167},
                             {0.3333333, 0.3333333, 0.3333333, -0.2812501}};
constexpr Punto Regola11[] = {{0, 0, 0, 4}};
constexpr Punto Regola12[] = {{0.5773503, 0.5773503, 0, 1},
                              {0.5773503, -0.5773503, 0, 1},
                              {-0.5773503, -0.5773503, 0, 1},
                              {-0.5773503, 0.5773503, 0, 1}};
constexpr Punto Regola13[] = {{0.7745967, 0.7745967, 0, 0.308642},   {0.7745967, 0, 0, 0.4938272},
                              {0.7745967, -0.7745967, 0, 0.308642},  {0, -0.7745967, 0, 0.4938272},
                              {-0.7745967, -0.7745967, 0, 0.308642}, {-0.7745967, 0, 0, 0.4938272},
                              {-0.7745967, 0.7745967, 0, 0.308642},  {0, 0.7745967, 0, 0.4938272},
                              {0, 0, 0, 0.7901235}};
constexpr Punto Regola14[] = {{-0.774597, -0.516398, 0, 1.11111},
                              {0.774597, -0.516398, 0, 1.11111},
                              {0, 0.645497, 0, 1.77778}};
constexpr Punto Regola15[] = {{0, 0, 0, 1.14286},
                              {0, 0.966092, 0, 0.31746},
                              {0, -0.966092, 0, 0.31746},
                              {0.774597, 0.57735, 0, 0.555556},
                              {0.774597, -0.57735, 0, 0.555556},
                              {-0.774597, -0.57735, 0, 0.555556},
                              {-0.774597, 0.57735, 0, 0.555556}};

template <std::size_t n>
int Copia(const Punto (&p)[n], int codice, TabellaPunti& t) {
    for (std::size_t i = 0; i < n; ++i) {
        t.Coord[i + 1] = {p[i].a, p[i].b, p[i].c};
        t.Peso[i + 1] = p[i].w;
    }
    return codice;
}

}  // namespace

int NumPuntiIntegrazione(int codice) {
    switch (codice) {
        case 1: return 1;
        case 2: return 3;
        case 3: return 4;
        case 11: return 1;
        case 12: return 4;
        case 13: return 9;
        case 14: return 3;
        case 15: return 7;
        case 16: return 12;
        default: return 0;
    }
}

int PuntiIntegrazione(int codice, TabellaPunti& t) {
    switch (codice) {
        case 1: return Copia(Regola1, codice, t);
        case 2: return Copia(Regola2, codice, t);
        case 3: return Copia(Regola3, codice, t);
        case 11: return Copia(Regola11, codice, t);
        case 12: return Copia(Regola12, codice, t);
        case 13: return Copia(Regola13, codice, t);
        case 14: return Copia(Regola14, codice, t);
        case 15: return Copia(Regola15, codice, t);
        default:
            for (int i = 1; i <= 7; ++i) {
                t.Coord[i] = {0, 0, 0};
                t.Peso[i] = 0;
            }
            return 0;
    }
}

void FunzioniForma(int tipo, double c1, double c2, double c3, FormaPunto& f) {
    f = FormaPunto{};
    if (tipo == 4) {
        const double xi = c1, eta = c2, l3 = c3;
        f.N[1] = xi * (2 * xi - 1);
        f.Dxi[1] = 4 * xi - 1;
        f.Deta[1] = 0;
        f.N[2] = 4 * xi * l3;
        f.Dxi[2] = 4 * l3 - 4 * xi;
        f.Deta[2] = -4 * xi;
        f.N[3] = l3 * (2 * l3 - 1);
        f.Dxi[3] = 1 - 4 * l3;
        f.Deta[3] = 1 - 4 * l3;
        f.N[4] = 4 * eta * l3;
        f.Dxi[4] = -4 * eta;
        f.Deta[4] = 4 * l3 - 4 * eta;
        f.N[5] = eta * (2 * eta - 1);
        f.Dxi[5] = 0;
        f.Deta[5] = 4 * eta - 1;
        f.N[6] = 4 * xi * eta;
        f.Dxi[6] = 4 * eta;
        f.Deta[6] = 4 * xi;
        return;
    }
    if (tipo != 9) return;
    static constexpr int XiN[9] = {0, 1, 1, 1, 0, -1, -1, -1, 0};
    static constexpr int EtaN[9] = {0, 1, 0, -1, -1, -1, 0, 1, 1};
    const double xi = c1, eta = c2;
    for (int k = 1; k <= 8; ++k) {
        const double xk = XiN[k], ek = EtaN[k];
        if (xk != 0 && ek != 0) {
            f.N[k] = (1 + xi * xk) * (1 + eta * ek) * (xi * xk + eta * ek - 1) / 4;
            f.Dxi[k] = xk * (1 + eta * ek) * (2 * xi * xk + eta * ek) / 4;
            f.Deta[k] = ek * (1 + xi * xk) * (xi * xk + 2 * eta * ek) / 4;
        } else if (xk == 0) {
            f.N[k] = (1 - xi * xi) * (1 + eta * ek) / 2;
            f.Dxi[k] = -xi * (1 + eta * ek);
            f.Deta[k] = ek * (1 - xi * xi) / 2;
        } else {
            f.N[k] = (1 + xi * xk) * (1 - eta * eta) / 2;
            f.Dxi[k] = xk * (1 - eta * eta) / 2;
            f.Deta[k] = -eta * (1 + xi * xk);
        }
    }
}

bool FunzioniFormaLinea(int tipo, double s, FormaLinea& f) {
    f = FormaLinea{};
    if (tipo != 3) return false;
    f.N[1] = (s * s - s) / 2;
    f.N[2] = 1 - s * s;
    f.N[3] = (s + s * s) / 2;
    f.Ds[1] = s - 0.5;
    f.Ds[2] = -2 * s;
    f.Ds[3] = s + 0.5;
    return true;
}

bool Jacobiano(const FormaPunto& f, int numNodi, const std::array<double, 9>& x,
               const std::array<double, 9>& y, JacobianoPunto& j) {
    j.J11 = j.J12 = j.J21 = j.J22 = 0;
    for (int k = 1; k <= numNodi; ++k) {
        j.J11 += f.Dxi[k] * x[k];
        j.J12 += f.Dxi[k] * y[k];
        j.J21 += f.Deta[k] * x[k];
        j.J22 += f.Deta[k] * y[k];
    }
    j.Det = j.J11 * j.J22 - j.J12 * j.J21;
    if (!(j.Det > 0)) return false;
    for (int k = 1; k <= numNodi; ++k) {
        j.Dx[k] = (j.J22 * f.Dxi[k] - j.J12 * f.Deta[k]) / j.Det;
        j.Dy[k] = (-j.J21 * f.Dxi[k] + j.J11 * f.Deta[k]) / j.Det;
    }
    return true;
}

std::string MessaggioJacobiano(int elemento, std::string_view separatore) {
    std::string m = suite::TestoNumerato("0000Jacobiano negativo o nullo nell'elemento");
    m += separatore;
    m += std::to_string(elemento);
    m += " :\r\n";
    m += suite::TestoNumerato("0000Descrizione della geometria errata.");
    return m;
}

void ProprietaMateriale(const DatiVOMA& d, int materiale, ProprietaElemento& p) {
    const auto& v = d.ValoriMateriali[static_cast<std::size_t>(materiale)];
    p.Spessore = v[3];
    p.Peso = v[4];
    p.Alfa = v[5];
    p.MatriceD = TMatriceD{};
    p.MatriceD[0][0] = v[6];
    p.MatriceD[0][1] = p.MatriceD[1][0] = v[7];
    p.MatriceD[1][1] = v[8];
    p.MatriceD[2][2] = v[9];
    p.MatriceD[3][3] = v[10];
    p.MatriceD[4][4] = v[11];
}

void RigidezzePiastra(double t, double E, double nu, double kappa, double valoreTaglio,
                      RigidezzeLastra& r, bool& operazioneRiuscita) {
    operazioneRiuscita = true;
    if (nu == 1) {
        suite::Messaggi().Bip();
        suite::MostraErrore(suite::TestoNumerato("0000Coefficiente di Poisson errato"));
        operazioneRiuscita = false;
        return;
    }
    r = RigidezzeMateriale(t, E, nu, kappa, valoreTaglio);
}

RigidezzeLastra RigidezzeMateriale(double t, double E, double nu, double kappa, double valoreTaglio) {
    RigidezzeLastra r;
    r.D = E * t * t * t / (12 * (1 - nu * nu));
    r.Dnu = nu * r.D;
    r.Dt = (1 - nu) * 0.5 * r.D;
    r.S = E * t / (std::fabs(kappa) * 2 * (1 + nu));
    if (valoreTaglio < 0) r.S *= 1000;
    return r;
}

std::array<double, 6> TerminiDGenerati(const MaterialeGruppo& m, double valoreTaglio) {
    const RigidezzeLastra r = RigidezzeMateriale(m[3], m[0], m[1], m[2], valoreTaglio);
    return {r.D, r.Dnu, r.D, r.Dt, r.S, r.S};
}

namespace {

bool Uguali(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b)); }

}  // namespace

EsitoTerminiD AggiornaTerminiD(const MaterialeGruppo& prima, RigaGruppo& gruppo, double valoreTaglio) {
    const MaterialeGruppo dopo = {gruppo[0], gruppo[1], gruppo[2], gruppo[3]};
    bool cambiato = false;
    for (std::size_t k = 0; k < dopo.size(); ++k) cambiato = cambiato || !Uguali(prima[k], dopo[k]);
    // With nu = 1 the generator has no terms (it refuses the material).
    if (!cambiato || prima[1] == 1 || dopo[1] == 1) return EsitoTerminiD::Invariati;
    const auto sono = [&](const std::array<double, 6>& termini) {
        for (std::size_t k = 0; k < termini.size(); ++k)
            if (!Uguali(termini[k], gruppo[6 + k])) return false;
        return true;
    };
    const std::array<double, 6> nuovi = TerminiDGenerati(dopo, valoreTaglio);
    if (sono(nuovi)) return EsitoTerminiD::Invariati;
    if (!sono(TerminiDGenerati(prima, valoreTaglio))) return EsitoTerminiD::Mantenuti;
    std::copy(nuovi.begin(), nuovi.end(), gruppo.begin() + 6);
    return EsitoTerminiD::Seguiti;
}

}  // namespace wolb
