// A beam program with simple precast beams and cast parts for the phase-model
// tests, and the message list the builder writes to.
#pragma once

#include "foundation/Initiera.h"
#include "foundation/Unita.h"
#include "kolv/engine/ModelliFase.h"
#include "kolv/frame/SollecitazioniAsta.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace kolv::test {

/// Equal results, a value not converged (NaN) matching only its like.
inline bool StessiRisultati(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }
inline bool StessiRisultati(int a, int b) { return a == b; }
template <class T>
bool StessiRisultati(const std::vector<T>& a, const std::vector<T>& b);
template <class T, std::size_t N>
bool StessiRisultati(const std::array<T, N>& a, const std::array<T, N>& b) {
    for (std::size_t i = 0; i < N; ++i)
        if (!StessiRisultati(a[i], b[i])) return false;
    return true;
}
template <class T>
bool StessiRisultati(const std::vector<T>& a, const std::vector<T>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!StessiRisultati(a[i], b[i])) return false;
    return true;
}

class ModelliFaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        suite::ConfigurazioneDefault();
        suite::ImpostaUnitaCorrenti();
        ASSERT_EQ(suite::Impostazioni().FattoriUnita[0], 1);
        calcolo.Telaio.Messaggi = [this](const std::string& m) { messaggi.push_back(m); };
        p.CalcestruzzoPref.E = 300000;
        p.CalcestruzzoPref.UnitWeight = 0.0025;
        p.CalcestruzzoGetto.E = 150000;
        p.CalcestruzzoGetto.UnitWeight = 0.0025;
    }

    /// Segment s of beam b over local a..e: a clockwise rectangle w wide
    /// (Y -w/2..w/2) from Z z0 to z0 + h.
    void Segmento(int b, int s, double a, double e, double w, double h, double z0 = 0) {
        p.NPref = std::max(p.NPref, b);
        p.NTrattiPref[b] = std::max(p.NTrattiPref[b], s);
        p.NVerticiPref[b] = 4;
        p.XTrattoPref[b][s] = {a, e};
        const PointYZ v[] = {{-w / 2, z0}, {-w / 2, z0 + h}, {w / 2, z0 + h}, {w / 2, z0}};
        for (int i = 0; i < 4; ++i) p.VerticiPref[b][s][i + 1] = v[i];
    }
    /// Cast part g of one segment over global a..e, a w x h rectangle from Z z0.
    void Getto(int g, double a, double e, double w, double h, double z0) {
        p.NGetti = std::max(p.NGetti, g);
        p.NTrattiGetto[g] = 1;
        p.NVerticiGetto[g] = 4;
        p.XTrattoGetto[g][1] = {a, e};
        const PointYZ v[] = {{-w / 2, z0}, {-w / 2, z0 + h}, {w / 2, z0 + h}, {w / 2, z0}};
        for (int i = 0; i < 4; ++i) p.VerticiGetto[g][1][i + 1] = v[i];
    }
    /// The path of tendon 1 of beam b through `punti` (x', y', z'), the
    /// beam's only tendon.
    TracciatoCavo& TracciatoA(int b, std::initializer_list<Point3> punti) {
        p.NCaviA[b] = 1;
        TracciatoCavo& c = p.CavoA[b][1].Path;
        c.N = 0;
        for (const Point3& q : punti) c.Points[++c.N] = q;
        return c;
    }
    void Appoggio(double x, bool fissoX) {
        if (p.NAppoggi >= MaxAppoggi) throw std::out_of_range("too many supports");
        const int s = ++p.NAppoggi;
        p.XAppoggio[s] = x;
        p.VincoloAppoggio[s] = {fissoX, true, false};
    }
    /// The derived values the geometry checks would compute.
    void Deriva() {
        double lo = 1e30, hi = -1e30;
        for (int b = 1; b <= p.NPref; ++b) {
            p.XInizioPref[b] = p.XTrattoPref[b][1].Start + p.OrigineAssiPref[b].X;
            p.LunghezzaPref[b] = p.XTrattoPref[b][p.NTrattiPref[b]].End - p.XTrattoPref[b][1].Start;
            lo = std::min(lo, p.XInizioPref[b]);
            hi = std::max(hi, p.XInizioPref[b] + p.LunghezzaPref[b]);
        }
        for (int g = 1; g <= p.NGetti; ++g) {
            p.XInizioGetto[g] = p.XTrattoGetto[g][1].Start + p.OrigineAssiGetto[g].X;
            lo = std::min(lo, p.XInizioGetto[g]);
            hi = std::max(hi, p.XTrattoGetto[g][p.NTrattiGetto[g]].End + p.OrigineAssiGetto[g].X);
        }
        p.EstensioniModello[EstMinX] = lo;
        p.EstensioniModello[EstMaxX] = hi;
    }
    void Genera() {
        Deriva();
        messaggi.clear();
        GeneraModelliFase(programma, calcolo);
    }
    /// Bending moment of condition c at x along member m.
    static double Momento(const TdatiGOLP& t, int m, double x, int c = 1) {
        const double xs[2] = {0, x};
        double v[2] = {0, 0};
        MomentoAsta(m, c, 1, xs, v, t);
        return v[1];
    }

    std::unique_ptr<ProgrammaKOLV> prog = std::make_unique<ProgrammaKOLV>();
    ProgrammaKOLV& programma = *prog;
    ProgettoKOLV& p = prog->progetto;
    ModelliTelaioKOLV& m = prog->modelli;
    CalcoloKOLV calcolo;
    std::vector<std::string> messaggi;
};

}  // namespace kolv::test
