#include "wolb/drawing/VisteWOLB.h"

#include <chrono>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <thread>

#include "foundation/Initiera.h"
#include "wolb/core/RoutineWOLB.h"

namespace wolb {

namespace {

void ControllaVista(int s) {
    if (s < 0 || s >= NumViste) throw std::out_of_range("view slot out of range");
}

}  // namespace

VisteWOLB::VisteWOLB(ProgrammaWOLB& programma, suite::GrafA& grafica) : programma_(programma), grafica_(grafica) {}

suite::PointD VisteWOLB::ProiettaVista(double x, double y, double z) const {
    const auto& c = CoefficientiVista;
    return {c[0][0] * x + c[0][1] * y + c[0][2] * z, c[1][0] * x + c[1][1] * y + c[1][2] * z};
}

suite::PointD VisteWOLB::ProiettaSchermo(double x, double y, double z) const {
    const suite::PointD p = ProiettaVista(x, y, z);
    return grafica_.MondoAPixel(p.x, p.y);
}

suite::PointD VisteWOLB::VistaAPiano(int s, double u, double v) const {
    ControllaVista(s);
    const double z = programma_.progetto.RotazioneZVista[s];
    const double x = programma_.progetto.RotazioneXVista[s];
    return {std::cos(z) * u + std::sin(z) * v / std::cos(x), -std::sin(z) * u + std::cos(z) * v / std::cos(x)};
}

suite::PointD VisteWOLB::SchermoAVista(int s, double px, double py) const {
    const suite::PointD m = grafica_.PixelAMondo(px, py);
    return VistaAPiano(s, m.x, m.y);
}

double& VisteWOLB::CentroVistaX(int s) {
    ControllaVista(s);
    return s == 0 ? programma_.disegno.FinestraInput[0] : programma_.disegno.FinestraVista[s][0];
}

double& VisteWOLB::CentroVistaY(int s) {
    ControllaVista(s);
    return s == 0 ? programma_.disegno.FinestraInput[1] : programma_.disegno.FinestraVista[s][1];
}

int FunzioniFormaGrafiche(int codice, int n, double a, double b, double c, std::array<double, 9>& N) {
    N.fill(0.0);
    if (codice == 4 && n >= 6) {
        const double L1 = c, L2 = a, L3 = b;
        N[1] = (2 * L1 - 1) * L1;
        N[2] = 4 * L2 * L1;
        N[3] = (2 * L2 - 1) * L2;
        N[4] = 4 * L3 * L2;
        N[5] = (2 * L3 - 1) * L3;
        N[6] = 4 * L1 * L3;
        return codice;
    }
    if (codice == 9 && n >= 8) {
        const double x = c, e = b, x2 = x * x, e2 = e * e;
        N[1] = (x2 + x2 * e + x * e + x * e2 + e2 - 1) / 4;
        N[2] = (1 - e2 + x - x * e2) / 2;
        N[3] = (x2 - x2 * e - x * e + x * e2 + e2 - 1) / 4;
        N[4] = (1 - e - x2 + x2 * e) / 2;
        N[5] = (x2 - x2 * e + x * e - x * e2 + e2 - 1) / 4;
        N[6] = (1 - e2 - x + x * e2) / 2;
        N[7] = (x2 + x2 * e - x * e - x * e2 + e2 - 1) / 4;
        N[8] = (1 + e - x2 - x2 * e) / 2;
        return codice;
    }
    return 0;
}

void VisteWOLB::CalcolaCentriElementi() {
    const ProgettoPiastra& p = programma_.progetto;
    CentroElementoX.assign(p.NumElementi + 1, 0);
    CentroElementoY.assign(p.NumElementi + 1, 0);
    std::array<double, 9> N{};
    for (int e = 1; e <= p.NumElementi; ++e) {
        if (!NodiElementoEsistenti(p, e)) continue;
        const int n = p.ElemNumNodi[e];
        const double terzo = 1.0 / 3;
        if (n == 8)
            FunzioniFormaGrafiche(9, n, 0, 0, 0, N);
        else
            FunzioniFormaGrafiche(4, n, terzo, terzo, terzo, N);
        double x = 0, y = 0;
        for (int k = 1; k <= n; ++k) {
            const int nodo = p.ElemNodi[e][k];
            x += N[k] * p.NodoX[nodo];
            y += N[k] * p.NodoY[nodo];
        }
        CentroElementoX[e] = x;
        CentroElementoY[e] = y;
    }
}

void VisteWOLB::OrdinaProfondita(int n, const std::vector<double>& x, const std::vector<double>& y,
                                 std::vector<int>& ordine) {
    std::vector<double> u(n + 1), v(n + 1);
    ordine.assign(n + 1, 0);
    for (int i = 1; i <= n; ++i) {
        const suite::PointD p = ProiettaVista(x[i], y[i], 0);
        u[i] = p.x;
        v[i] = p.y;
        ordine[i] = i;
    }
    // Two plain exchange passes, ascending u then descending v: items of equal v
    // keep the order the first pass leaves, which the painters' overlaps rely on.
    for (int i = 1; i < n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (u[i] > u[j]) {
                std::swap(u[i], u[j]);
                std::swap(v[i], v[j]);
                std::swap(ordine[i], ordine[j]);
            }
    for (int i = 1; i < n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (v[i] < v[j]) {
                std::swap(u[i], u[j]);
                std::swap(v[i], v[j]);
                std::swap(ordine[i], ordine[j]);
            }
}

void VisteWOLB::ImpostaVista(int s) {
    if (s < 0 || s == programma_.disegno.VistaImpostata) return;
    ControllaVista(s);
    const ProgettoPiastra& p = programma_.progetto;
    const double z = p.RotazioneZVista[s], x = p.RotazioneXVista[s];
    CoefficientiVista = {{{std::cos(z), -std::sin(z), 0},
                          {std::sin(z) * std::cos(x), std::cos(z) * std::cos(x), -std::sin(x)}}};
    programma_.disegno.VistaImpostata = s;
    OrdinaProfondita(p.NumNodi, p.NodoX, p.NodoY, OrdineNodi);
    CalcolaCentriElementi();
    OrdinaProfondita(p.NumElementi, CentroElementoX, CentroElementoY, OrdineElementi);
}

bool VisteWOLB::RuotaVista(int s, int grafico, double nuovaX, double nuovaZ, const AmbienteRotazione& ambiente) {
    ControllaVista(s);
    auto& rx = programma_.progetto.RotazioneXVista[s];
    auto& rz = programma_.progetto.RotazioneZVista[s];
    if (std::abs(nuovaX - rx) < 1e-4 && std::abs(nuovaZ - rz) < 1e-4) return false;
    constexpr double pi = std::numbers::pi;
    if (nuovaX > pi / 2 || nuovaX < -pi / 2 || nuovaZ > pi || nuovaZ < -pi) {
        suite::Bip();
        return false;
    }
    const auto adesso = ambiente.Adesso ? ambiente.Adesso : [] {
        const auto t = std::chrono::steady_clock::now().time_since_epoch();
        return std::chrono::duration<double>(t).count() / 86400.0;
    };
    const auto dormi = ambiente.Dormi ? ambiente.Dormi
                                      : [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
    if (ambiente.ApriGrafico) ambiente.ApriGrafico(grafico);
    const suite::PointD dim = ambiente.DimensioniDispositivo ? ambiente.DimensioniDispositivo() : suite::PointD{};
    const suite::PointD c = SchermoAVista(s, dim.x / 2, dim.y / 2);

    const int passi = PassiRotazione;
    const double dX = (nuovaX - rx) / passi, dZ = (nuovaZ - rz) / passi;
    RotazioneInCorso = true;
    const double tempoPasso = 8e-6 / passi;
    const double t0 = adesso();
    for (int i = 1; i <= passi; ++i) {
        if (i < passi) {
            rx += dX;
            rz += dZ;
        } else {
            rx = nuovaX;
            rz = nuovaZ;
            RotazioneInCorso = false;
        }
        while (adesso() - t0 < (i - 1) * tempoPasso) dormi(10);
        if (adesso() - t0 < i * tempoPasso || i == passi) {
            programma_.disegno.VistaImpostata = -1;
            ImpostaVista(s);
            const suite::PointD centro = ProiettaVista(c.x, c.y, 0);
            CentroVistaX(s) = centro.x;
            CentroVistaY(s) = centro.y;
            if (ambiente.Aggiorna) ambiente.Aggiorna();
        }
    }
    return true;
}

void VisteWOLB::ImpostaTolleranze(double dx, double dy) {
    const double d = std::sqrt(dx * dx + dy * dy);
    auto& t = programma_.disegno.TolleranzeGrafiche;
    t[0] = d / 400;
    t[1] = d / 200;
    t[2] = d / 100;
}

void VisteWOLB::CalcolaEstensione(int s, double& xmin, double& ymin, double& xmax, double& ymax) {
    const int slot = s < 0 ? ~s : s;
    ControllaVista(slot);
    ProgettoPiastra& p = programma_.progetto;
    ImpostaFlagDisegno(p, Lati, slot, Flag);
    xmin = ymin = 1e30;
    xmax = ymax = -1e30;
    bool visto = false;
    if (s == 0) visto = EstensioneZone(p, xmin, ymin, xmax, ymax);
    for (int i = 1; i <= p.NumNodi; ++i) {
        if (!Flag.NodoDisegnato[i]) continue;
        visto = true;
        xmin = std::min(xmin, p.NodoX[i]);
        xmax = std::max(xmax, p.NodoX[i]);
        ymin = std::min(ymin, p.NodoY[i]);
        ymax = std::max(ymax, p.NodoY[i]);
    }
    const OpzioniWOLB& o = programma_.opzioni;
    if (!visto || (xmin == xmax && ymin == ymax)) {
        xmin = o.GrigliaXMin;
        ymin = o.GrigliaYMin;
        xmax = o.GrigliaXMax;
        ymax = o.GrigliaYMax;
    } else if (s < 0) {
        xmin = std::min(o.GrigliaXMin, xmin);
        ymin = std::min(o.GrigliaYMin, ymin);
        xmax = std::max(o.GrigliaXMax, xmax);
        ymax = std::max(o.GrigliaYMax, ymax);
    }
    ImpostaTolleranze(xmax - xmin, ymax - ymin);
    ImpostaVista(slot);
    const std::array<suite::PointD, 4> angoli{
        ProiettaVista(xmin, ymin, 0), ProiettaVista(xmin, ymax, 0), ProiettaVista(xmax, ymax, 0),
        ProiettaVista(xmax, ymin, 0)};
    xmin = ymin = 1e300;
    xmax = ymax = -1e300;
    for (const auto& a : angoli) {
        xmin = std::min(xmin, a.x);
        xmax = std::max(xmax, a.x);
        ymin = std::min(ymin, a.y);
        ymax = std::max(ymax, a.y);
    }
}

}  // namespace wolb
