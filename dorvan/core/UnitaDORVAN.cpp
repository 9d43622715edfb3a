/*
 * Converts the settings and the check to other units in place, multiplying each quantity by a
 * factor built from those for length, force and angle. The two public conversions take one
 * snapshot of the factors from the shared settings and pass it to the helpers for materials, bars
 * and combinations; material laws go through ScalaLegge, which walks their packed layout. Nothing
 * records that a conversion was done, so a second call with the same factors scales the data
 * again.
 */
#include "dorvan/core/UnitaDORVAN.h"

#include <cmath>
#include <span>

#include "dorvan/core/DatiVerifica.h"
#include "dorvan/core/MaterialiDORVAN.h"
#include "dorvan/core/PreferenzeDORVAN.h"
#include "foundation/Initiera.h"

namespace dorvan {
namespace {

// Area, stress and moment factors are derived from the length and force ones. With l = 100 and f =
// 1000, areas take 10000, stresses 1000 / 10000 = 0.1 and moments 100000.
struct Fattori {
    double l, f, a;
    double Area() const { return l * l; }
    double Tensione() const { return f / (l * l); }
    double Momento() const { return f * l; }
};

Fattori FattoriCorrenti() {
    const auto& k = suite::Impostazioni().FattoriUnita;
    return {k[suite::Lunghezza], k[suite::Forza], k[suite::Angolo]};
}

// Bar counts and diameters are left as they are; only positions, spacings, areas and the mesh
// angle follow the units.
void ScalaArmaturaAutomatica(ArmaturaAutomatica& a, const Fattori& k) {
    a.DistanzaSup *= k.l;
    a.DistanzaInf *= k.l;
    a.AreaSup *= k.Area();
    a.AreaInf *= k.Area();
    for (double* x : {&a.RaggioCerchio, &a.XCentroCerchio, &a.YCentroCerchio, &a.XMaglia, &a.YMaglia})
        *x *= k.l;
    a.AngoloMaglia *= k.a;
    a.PassoMagliaX *= k.l;
    a.PassoMagliaY *= k.l;
}

// Parameters 1..12 of a generated outline that are lengths, by shape kind.
std::span<const int> ParametriLunghezza(int tipo) {
    // Static storage is needed because the returned span only points at the array. Parameters 9
    // and 12 are in none of the lists, so they keep their values.
    static constexpr int base[] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11};
    static constexpr int t5[] = {1}, t6[] = {1, 2}, t7[] = {10, 11}, t8[] = {5, 6, 10, 11},
                         t10[] = {1, 2, 10, 11}, t11[] = {2, 10, 11};
    switch (tipo) {
    case 0: case 1: case 2: case 3: case 4: return base;
    case 5: return t5;
    case 6: return t6;
    case 7: return t7;
    case 8: return t8;
    case 10: return t10;
    case 11: return t11;
    // An unlisted kind, such as 9, gives an empty span, and the caller's loop then scales nothing.
    default: return {};
    }
}

void ScalaMaterialeSezione(MaterialeSezione& m, TDynDblArr& legge, const Fattori& k) {
    const double s = k.Tensione();
    for (double* x : {&m.Resistenza, &m.LimiteRare, &m.LimiteQuasiPerm, &m.Ecm, &m.Fctm}) *x *= s;
    m.PresollY1 *= k.l;
    m.PresollY2 *= k.l;
    m.PresollSigma1 *= s;
    m.PresollSigma2 *= s;
    // The laws of the check are scaled without a reference strength; ConvertiUnitaPreferenze asks
    // for it with the laws of the material lists.
    ScalaLegge(legge, s, false);
}

void ScalaMaterialeArmature(MaterialeArmature& m, TDynDblArr& legge, const Fattori& k) {
    const double s = k.Tensione();
    m.Fyk *= s;
    m.LimiteRare *= s;
    m.Es *= s;
    ScalaLegge(legge, s, false);
}

template <class Tab>
void ScalaCombinazioni(Tab& combinazioni, int n, const Fattori& k, bool conTaglio) {
    combinazioni.Modifica(1, n, [&](Combinazione& c) {
        c.N *= k.f;
        c.X *= k.l;
        c.Y *= k.l;
        c.Mx *= k.Momento();
        c.My *= k.Momento();
        // Shear is converted just for the ultimate combinations, the one call that passes true.
        if (conTaglio) c.Vy *= k.f;
    });
}

}  // namespace

// Reads the law as branch count m at index 1, coefficient counts at 2 to m + 1, then for each
// branch its start strain and coefficients, and a last end strain. With m = 2 and counts 3 and 1,
// strains sit at 4, 8 and 10, coefficients at 5 to 7 and 9, the strength at 11.
void ScalaLegge(TDynDblArr& legge, double fattore, bool conResistenza) {
    const std::size_t fine = legge.size();
    if (fine < 2) return;
    const double m = std::round(legge[1]);
    // The negated test also refuses a NaN count, and comparing as double comes before the cast,
    // which a negative or huge value would not survive.
    if (!(m >= 0) || m + 2 > static_cast<double>(fine)) return;
    const std::size_t rami = static_cast<std::size_t>(m);
    std::size_t s = rami + 2;  // start strain of branch k
    for (std::size_t k = 1; k <= rami; ++k) {
        const double nk = std::round(legge[k + 1]);
        // The last coefficient, at s + nk, must exist. On failure the branches already scaled stay
        // scaled and the strength is not touched.
        if (!(nk >= 0) || static_cast<double>(s) + nk >= static_cast<double>(fine)) return;
        const std::size_t n = static_cast<std::size_t>(nk);
        for (std::size_t i = s + 1; i <= s + n; ++i) legge[i] *= fattore;
        s += n + 1;
    }
    // s is now the end strain of the last branch; the reference strength follows.
    if (conResistenza && s + 1 < fine) legge[s + 1] *= fattore;
}

void ConvertiUnitaPreferenze(PreferenzeDORVAN& p, MaterialiDORVAN& m) {
    const Fattori k = FattoriCorrenti();
    for (double* x : {&p.GrigliaXMin, &p.GrigliaYMin, &p.GrigliaXMax, &p.GrigliaYMax, &p.PassoGriglia,
                      &p.PassoSnap, &p.DimensioneMirino})
        *x *= k.l;
    for (ListaMateriali* lista : {&m.ListaCls, &m.ListaAcciai})
        for (int i = 1; i <= lista->N && i < static_cast<int>(lista->Leggi.size()); ++i)
            ScalaLegge(lista->Leggi[static_cast<std::size_t>(i)], k.Tensione(), true);
    ScalaArmaturaAutomatica(p.ArmaturaAutomaticaDefault, k);
}

void ConvertiUnitaVerifica(DatiVerifica& v) {
    const Fattori k = FattoriCorrenti();
    // The second limit keeps a count larger than the table from running past it.
    for (int i = 1; i <= v.NVerticiSez1 && i <= MaxVertici; ++i) {
        v.XVerticiSez1[i] *= k.l;
        v.YVerticiSez1[i] *= k.l;
    }
    for (int p : ParametriLunghezza(v.GenerazioneSez1.Tipo)) v.GenerazioneSez1.Parametri[p] *= k.l;
    for (int i = 1; i <= v.NVerticiSez2 && i <= MaxVertici; ++i) {
        v.XVerticiSez2[i] *= k.l;
        v.YVerticiSez2[i] *= k.l;
    }
    auto armature = [&k](Tabella<Armatura, MaxArmature>& t, int n) {
        t.Modifica(1, n, [&k](Armatura& a) {
            a.X *= k.l;
            a.Y *= k.l;
            a.Area *= k.Area();
        });
    };
    armature(v.ArmatureA, v.NArmatureA);
    armature(v.ArmatureB, v.NArmatureB);
    for (int i = 1; i <= v.NQuotature && i <= MaxQuotature; ++i) v.Quotature[i].Offset *= k.l;

    ScalaMaterialeSezione(v.MaterialeSez1, v.LegameSez1, k);
    ScalaMaterialeSezione(v.MaterialeSez2, v.LegameSez2, k);
    ScalaMaterialeArmature(v.MaterialeArmatureA, v.LegameArmatureA, k);
    ScalaMaterialeArmature(v.MaterialeArmatureB, v.LegameArmatureB, k);

    v.ParametriGenerali.WkFrequenti *= k.l;
    v.ParametriGenerali.WkQuasiPerm *= k.l;
    ParametriVerificheTaglio& t = v.ParametriVerifiche;
    t.PassoStaffe *= k.l;
    t.InclinazioneStaffe *= k.a;
    t.PassoPiegati *= k.l;
    t.InclinazionePiegati *= k.a;
    t.InclinazioneBielle *= k.a;
    t.LarghezzaAnima *= k.l;

    ScalaCombinazioni(v.CombRare, v.NCombRare, k, false);
    ScalaCombinazioni(v.CombFrequenti, v.NCombFrequenti, k, false);
    ScalaCombinazioni(v.CombQuasiPerm, v.NCombQuasiPerm, k, false);
    ScalaCombinazioni(v.CombSLU, v.NCombSLU, k, true);

    ScalaArmaturaAutomatica(v.ParametriArmaturaAutomatica, k);
    for (int i = 1; i <= v.NTipiParametri && i <= MaxTipiParametri; ++i) {
        v.TipiParametri[i].R1 *= k.l;
        v.TipiParametri[i].R2 *= k.l;
        v.TipiParametri[i].R3 *= k.a;
    }

    auto spostamento = [&k](auto& e) {
        e.DX *= k.l;
        e.DY *= k.l;
    };
    v.EtichetteArmatureA.Modifica(1, v.NArmatureA, spostamento);
    v.EtichetteArmatureB.Modifica(1, v.NArmatureB, spostamento);
    for (int i = 1; i <= v.NEtichetteVarie && i <= MaxEtichetteVarie; ++i) spostamento(v.EtichetteVarie[i]);

    EtichetteCombinazioniVerifica& e = v.EtichetteCombinazioni;
    for (int g = 1; g <= GruppiEtichetteSLE; ++g) {
        e.SLE[g].Modifica(1, v.NCombSLE(), spostamento);
        spostamento(e.Voce500[g]);
    }
    // Ultimate graphs: x is a moment in every graph, y a moment in 1, 5 and 6
    // and a force in the others.
    for (int g = 1; g <= GruppiEtichetteSLU; ++g) {
        // With l = 100 and f = 1000 a vertical offset is multiplied by 100000 in graph 5 and by
        // 1000 in graph 2.
        const double fy = g == 1 || g == 5 || g == 6 ? k.Momento() : k.f;
        e.SLU[g].Modifica(1, v.NCombSLU + 8, [&](Etichetta& x) {
            x.DX *= k.Momento();
            x.DY *= fy;
        });
    }
    for (int i = 1; i <= 6; ++i) spostamento(v.OpzioniGraficiFile.EtichetteDisegnoInput[i]);
}

}  // namespace dorvan
