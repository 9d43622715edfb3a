#include "dorvan/output/SelezioneDORVAN.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace dorvan {

namespace {

bool Tra(int m, std::initializer_list<int> modi) { return std::find(modi.begin(), modi.end(), m) != modi.end(); }

bool CercaVertici(int m) {
    return Tra(m, {1, 2, 5, 10, 14, 18, 20, 21, 22, 31, 34, 41, 45, 52, 53, 54, 55, 56, 57, 58, 71, 72, 310, 340,
                   452, 531, 541, 551, 561, 571, 582, 710, 720});
}

bool CercaBarre(int m) {
    return Tra(m, {2, 4, 5, 14, 20, 21, 22, 31, 34, 42, 45, 52, 53, 54, 55, 56, 57, 58, 71, 72, 310, 340, 452, 531,
                   541, 551, 561, 571, 582, 710, 720});
}

}  // namespace

PuntoEdit CoordinateElemento(const DatiVerifica& v, const BufferEdit& b, int tipo, int indice) {
    const auto i = static_cast<std::size_t>(indice);
    switch (tipo) {
    case 1:
        if (indice >= 1 && indice <= v.NVerticiSez1) return {v.XVerticiSez1[i], v.YVerticiSez1[i]};
        break;
    case 6:
        if (indice >= 1 && indice <= v.NVerticiSez2) return {v.XVerticiSez2[i], v.YVerticiSez2[i]};
        break;
    case 2:
        if (indice >= 1 && indice <= v.NArmatureA) return {v.ArmatureA[indice].X, v.ArmatureA[indice].Y};
        break;
    case 4:
        if (indice >= 1 && indice <= v.NArmatureB) return {v.ArmatureB[indice].X, v.ArmatureB[indice].Y};
        break;
    case 7:
        // The moving end (count + 1) is a point of the polygon too.
        if (indice >= 1 && indice <= std::min(b.NPunti + 1, 400)) return {b.XPunti[i], b.YPunti[i]};
        break;
    default:
        break;
    }
    return {0, 0};
}

void CercaElemento(const DatiVerifica& v, const BufferEdit& b, int m, double tolleranza, double x, double y,
                   int& tipo, int& indice) {
    const double t = tolleranza / 2;
    double migliore = 1e30;
    tipo = 0;
    auto prova = [&](double cx, double cy, int k, int i) {
        if (!(std::abs(x - cx) < t && std::abs(y - cy) < t)) return;
        const double d = std::hypot(x - cx, y - cy);
        if (d < migliore) {
            migliore = d;
            tipo = k;
            indice = i;
        }
    };
    const int getti = v.OpzioniVista.GettiAttivi;
    if (CercaVertici(m)) {
        if (m != 41 && getti != 2)
            for (int i = 1; i <= v.NVerticiSez1; ++i)
                prova(v.XVerticiSez1[static_cast<std::size_t>(i)], v.YVerticiSez1[static_cast<std::size_t>(i)], 1, i);
        if (m != 1 && getti != 1)
            for (int i = 1; i <= v.NVerticiSez2; ++i)
                prova(v.XVerticiSez2[static_cast<std::size_t>(i)], v.YVerticiSez2[static_cast<std::size_t>(i)], 6, i);
    }
    if (m == 10 || m == 18)
        for (int i = 1; i <= std::min(b.NPunti, 400); ++i)
            prova(b.XPunti[static_cast<std::size_t>(i)], b.YPunti[static_cast<std::size_t>(i)], 7, i);
    if (CercaBarre(m)) {
        if (m != 42)
            for (int i = 1; i <= v.NArmatureA; ++i) prova(v.ArmatureA[i].X, v.ArmatureA[i].Y, 2, i);
        if (v.AbilitaArmatureB && m != 4)
            for (int i = 1; i <= v.NArmatureB; ++i) prova(v.ArmatureB[i].X, v.ArmatureB[i].Y, 4, i);
    }
}

int CommutaSelezioneInput(Selezione& s, int tipo, int indice) {
    const auto trovato = std::find(s.begin(), s.end(), ElementoSelezione{indice, tipo});
    if (trovato != s.end()) {
        s.erase(trovato);
        return 0;
    }
    if (static_cast<int>(s.size()) >= MaxSelezione) return 0;
    s.push_back({indice, tipo});
    return static_cast<int>(s.size());
}

Selezione SelezionaFinestra(const DatiVerifica& v, Selezione& s, int m, double x1, double y1, double x2, double y2) {
    const double xMin = std::min(x1, x2), xMax = std::max(x1, x2);
    const double yMin = std::min(y1, y2), yMax = std::max(y1, y2);
    Selezione presi;
    auto prova = [&](double x, double y, int k, int i) {
        if (xMin < x && x < xMax && yMin < y && y < yMax) {
            CommutaSelezioneInput(s, k, i);
            presi.push_back({i, k});
        }
    };
    if (m == 3)
        for (int i = 1; i <= v.NVerticiSez1; ++i)
            prova(v.XVerticiSez1[static_cast<std::size_t>(i)], v.YVerticiSez1[static_cast<std::size_t>(i)], 1, i);
    else if (m == 43)
        for (int i = 1; i <= v.NVerticiSez2; ++i)
            prova(v.XVerticiSez2[static_cast<std::size_t>(i)], v.YVerticiSez2[static_cast<std::size_t>(i)], 6, i);
    else if (m == 6)
        for (int i = 1; i <= v.NArmatureA; ++i) prova(v.ArmatureA[i].X, v.ArmatureA[i].Y, 2, i);
    else if (m == 44)
        for (int i = 1; i <= v.NArmatureB; ++i) prova(v.ArmatureB[i].X, v.ArmatureB[i].Y, 4, i);
    return presi;
}

void AgganciaElemento(const DatiVerifica& v, const BufferEdit& b, int m, double tolleranza, bool soloCtrl, double& x,
                      double& y) {
    if (soloCtrl) return;
    int tipo = 0, indice = 0;
    CercaElemento(v, b, m, tolleranza, x, y, tipo, indice);
    if (tipo == 1 || tipo == 6 || tipo == 7) {
        const PuntoEdit p = CoordinateElemento(v, b, tipo, indice);
        x = p.x;
        y = p.y;
    }
}

void CaricaPuntiEdit(const DatiVerifica& v, BufferEdit& b, bool vertici1, bool vertici2, bool armatureA,
                     bool armatureB) {
    b.NPunti = 0;
    b.NBarre = 0;
    b.Barre.assign(2001, {});  // 1..2000, as every user of the buffer reads it
    auto punti = [&b](int n, const auto& xs, const auto& ys) {
        for (int i = 1; i <= n && b.NPunti < 400; ++i) {
            ++b.NPunti;
            b.XPunti[static_cast<std::size_t>(b.NPunti)] = xs[static_cast<std::size_t>(i)];
            b.YPunti[static_cast<std::size_t>(b.NPunti)] = ys[static_cast<std::size_t>(i)];
        }
    };
    auto barre = [&b](int n, const Tabella<Armatura, MaxArmature>& t) {
        for (int i = 1; i <= n && b.NBarre < 2000; ++i) {
            const Armatura& a = t[i];
            ++b.NBarre;
            b.Barre[static_cast<std::size_t>(b.NBarre)] = {a.X, a.Y, a.Area, a.Diametro, static_cast<double>(a.Numero)};
        }
    };
    if (vertici1) punti(v.NVerticiSez1, v.XVerticiSez1, v.YVerticiSez1);
    if (vertici2) punti(v.NVerticiSez2, v.XVerticiSez2, v.YVerticiSez2);
    if (armatureA) barre(v.NArmatureA, v.ArmatureA);
    if (armatureB) barre(v.NArmatureB, v.ArmatureB);
}

double OffsetQuota(int tipo, double x1, double y1, double x2, double y2, double xq, double yq) {
    if (tipo == 0) y2 = y1;
    else if (tipo == 1) x2 = x1;
    const double l = std::hypot(x2 - x1, y2 - y1);
    if (l == 0) return 0;
    return ((x2 - x1) * (yq - y1) - (y2 - y1) * (xq - x1)) / l;
}

PuntoEdit RuotaAttornoPuntoMouse(double x, double y, double cx, double cy, double c, double s) {
    return {cx + (x - cx) * c - (y - cy) * s, cy + (y - cy) * c + (x - cx) * s};
}

}  // namespace dorvan
