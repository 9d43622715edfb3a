/*
 * Builds the built-in concrete and steel laws, seeds the two material lists with copies of them,
 * and turns a list entry into the law, strength and strain limits of a section or bar group.
 * CercaMateriale gives the index for a name, and a setter passes it through Imposta to
 * ImpostaLegameMateriale. In the lists filled here index 0 holds a law without pieces, so a name
 * not found yields zero strength and limits.
 */
#include "dorvan/core/MaterialiDORVAN.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "dorvan/core/DatiVerifica.h"
#include "dorvan/core/PreferenzeDORVAN.h"
#include "foundation/Testi.h"

namespace dorvan {
namespace {

struct ClasseCls {
    const char* nome;
    double epsCu, epsC2, r, c1, c2;
};

// c1 = 2R/|eps_c2| and c2 = R/eps_c2^2, rounded to whole numbers where the
// division leaves a fraction, as the archive has always held them.
constexpr ClasseCls ClassiCls[] = {
    {"C8/10", -0.0035, -0.002, 1000, 1000000, 250000000},
    {"C12/15", -0.0035, -0.002, 1500, 1500000, 375000000},
    {"C16/20", -0.0035, -0.002, 2000, 2000000, 500000000},
    {"C20/25", -0.0035, -0.002, 2500, 2500000, 625000000},
    {"C25/30", -0.0035, -0.002, 3000, 3000000, 750000000},
    {"C28/35", -0.0035, -0.002, 3500, 3500000, 875000000},
    {"C30/37", -0.0035, -0.002, 3700, 3700000, 925000000},
    {"C32/40", -0.0035, -0.002, 4000, 4000000, 1000000000},
    {"C35/45", -0.0035, -0.002, 4500, 4500000, 1125000000},
    {"C40/50", -0.0035, -0.002, 5000, 5000000, 1250000000},
    {"C45/55", -0.0035, -0.002, 5500, 5500000, 1375000000},
    {"C50/60", -0.0035, -0.002, 6000, 6000000, 1500000000},
    {"C55/67", -0.0031, -0.0022, 6700, 6090909, 1384297521},
    {"C60/75", -0.0029, -0.0023, 7500, 6521739, 1417769376},
    {"C70/85", -0.0027, -0.0024, 8500, 7083333, 1475694444},
    {"C80/95", -0.0026, -0.0025, 9500, 7600000, 1520000000},
};

// Three pieces: constant -R from eps_cu to eps_c2, the parabola up to 0, then zero stress in
// tension up to strain 1. For C25/30 the parabola at -0.002 gives 3000000 * -0.002 + 750000000 *
// 0.000004 = -3000, so it meets the constant piece.
TDynDblArr LeggeCls(const ClasseCls& c) {
    return {0, 3, 1, 3, 1, c.epsCu, -c.r, c.epsC2, 0, c.c1, c.c2, 0, 0, 1.0, c.r};
}

// Elastic-plastic steel: constant branches +-f beyond +-eps_y; f is also R.
TDynDblArr LeggeAcciaio(double epsU, double epsY, double e, double f) {
    return {0, 4, 1, 2, 2, 1, -epsU, -f, -epsY, 0, e, 0, 0, e, epsY, f, epsU, f};
}

// Hardening steel: branches +-a + b eps beyond +-eps_y.
TDynDblArr LeggeAcciaioIncrudente(double epsU, double epsY, double e, double a, double b, double r) {
    // The branches meet at eps_y: for the B450A entry 44109.9 + 395604.4 * 0.00225 gives 45000,
    // the same as 20000000 * 0.00225. r is passed separately because the stress at eps_u is
    // higher.
    return {0, 4, 2, 2, 2, 2, -epsU, -a, b, -epsY, 0, e, 0, 0, e, epsY, a, b, epsU, r};
}

void Imposta(const ListaMateriali& lista, int k, TDynDblArr& legge, double& resistenza, double& epsMin,
             double& epsMax) {
    // An index outside the list binds to this empty law, whose zero length makes
    // ImpostaLegameMateriale empty the target and zero the other values.
    static const TDynDblArr vuota;
    const bool valido = k >= 0 && k < static_cast<int>(lista.Leggi.size());
    ImpostaLegameMateriale(valido ? lista.Leggi[static_cast<std::size_t>(k)] : vuota, legge, resistenza,
                           epsMin, epsMax);
}

}  // namespace

void CostruisciArchivioMateriali(ArchivioMaterialiDORVAN& a) {
    a = {};
    const TDynDblArr segnaposto{0, 0, 0};
    for (int g = 0; g < 3; ++g) {
        a.Nomi[g] = {std::string()};
        a.Leggi[g] = {segnaposto};
    }
    for (const ClasseCls& c : ClassiCls) {
        a.Nomi[1].push_back(c.nome);
        a.Leggi[1].push_back(LeggeCls(c));
    }
    // C90/105: the parabola reaches eps_cu, so one piece less.
    a.Nomi[1].push_back("C90/105");
    a.Leggi[1].push_back({0, 2, 3, 1, -0.0026, 0, 8076923, 1553254438, 0, 0, 1.0, 10500});
    a.Conteggi[1] = static_cast<int>(a.Nomi[1].size()) - 1;

    const std::string incrudimento = suite::TestoNumerato("0434con incrud.");
    a.Nomi[2] = {std::string(), "B450", "B450A " + incrudimento, "B450C " + incrudimento, "prec.fpk=1860",
                 "Y1050H"};
    a.Leggi[2] = {segnaposto,
                  LeggeAcciaio(0.01, 0.00218, 20600000, 45000),
                  LeggeAcciaioIncrudente(0.025, 0.00225, 20000000, 44109.9, 395604.4, 45000),
                  LeggeAcciaioIncrudente(0.075, 0.00225, 20000000, 44721.65, 123711.3, 45000),
                  LeggeAcciaio(0.02, 0.00813, 20600000, 167400),
                  LeggeAcciaio(0.02, 0.00417, 20500000, 85500)};
    a.Conteggi[2] = 5;
}

void ImpostaListeMateriali(MaterialiDORVAN& m, PreferenzeDORVAN& p) {
    PreferenzeDefault(p);
    CostruisciArchivioMateriali(m.ArchivioMateriali);
    const ArchivioMaterialiDORVAN& a = m.ArchivioMateriali;
    m.ListaCls = {a.Conteggi[1], a.Nomi[1], a.Leggi[1]};
    m.ListaAcciai = {a.Conteggi[2], a.Nomi[2], a.Leggi[2]};
    // Entry 7 is C30/37; among the steels below, 1 is B450 and 4 is prec.fpk=1860. Inserting a
    // class earlier in the table shifts these defaults.
    p.ClsSezione1 = a.Nomi[1][7];
    p.ClsSezione2 = a.Nomi[1][7];
    p.AcciaioArmatureA = a.Nomi[2][1];
    p.AcciaioArmatureB = a.Nomi[2][4];
}

void ImpostaLegameMateriale(const TDynDblArr& sorgente, TDynDblArr& destinazione, double& resistenza,
                            double& epsMin, double& epsMax) {
    const std::size_t l = sorgente.size();
    // A copy of its own, so that editing either law never reaches the other.
    destinazione.assign(sorgente.begin(), l >= 1 ? sorgente.end() - 1 : sorgente.end());
    if (l <= 3) {
        resistenza = epsMin = epsMax = 0;
        return;
    }
    resistenza = sorgente[l - 1];
    // Counts are stored as reals, hence the rounding. They occupy 2..P+1, so the first start
    // strain is at P + 2: index 5 for C25/30, holding -0.0035. A piece number that leads outside
    // the law gives 0.
    const double pezzi = std::round(destinazione[1]);
    const double inizio = pezzi + 2;
    epsMin = inizio >= 0 && inizio < static_cast<double>(destinazione.size())
                 ? destinazione[static_cast<std::size_t>(inizio)]
                 : 0;
    epsMax = destinazione[l - 2];
}

// The concrete and steel setters of one section write the same fields, so the last call decides.
void LegameClsSezione1(const MaterialiDORVAN& m, DatiVerifica& v, int k) {
    MaterialeSezione& s = v.MaterialeSez1;
    Imposta(m.ListaCls, k, v.LegameSez1, s.Resistenza, s.EpsMin, s.EpsMax);
}
void LegameAcciaioSezione1(const MaterialiDORVAN& m, DatiVerifica& v, int k) {
    MaterialeSezione& s = v.MaterialeSez1;
    Imposta(m.ListaAcciai, k, v.LegameSez1, s.Resistenza, s.EpsMin, s.EpsMax);
}
void LegameClsSezione2(const MaterialiDORVAN& m, DatiVerifica& v, int k) {
    MaterialeSezione& s = v.MaterialeSez2;
    Imposta(m.ListaCls, k, v.LegameSez2, s.Resistenza, s.EpsMin, s.EpsMax);
}
void LegameAcciaioSezione2(const MaterialiDORVAN& m, DatiVerifica& v, int k) {
    MaterialeSezione& s = v.MaterialeSez2;
    Imposta(m.ListaAcciai, k, v.LegameSez2, s.Resistenza, s.EpsMin, s.EpsMax);
}
void LegameAcciaioArmatureA(const MaterialiDORVAN& m, DatiVerifica& v, int k) {
    MaterialeArmature& s = v.MaterialeArmatureA;
    Imposta(m.ListaAcciai, k, v.LegameArmatureA, s.Fyk, s.EpsMin, s.EpsMax);
}
void LegameAcciaioArmatureB(const MaterialiDORVAN& m, DatiVerifica& v, int k) {
    MaterialeArmature& s = v.MaterialeArmatureB;
    Imposta(m.ListaAcciai, k, v.LegameArmatureB, s.Fyk, s.EpsMin, s.EpsMax);
}

// R goes from N/cm² to N/mm² and is scaled by 0.83 to a cylinder strength, 8 is added for the
// mean, and the factor 100 converts back. R = 3000 gives fcm = 32.9 and about 3.14 million N/cm².
double ModuloElasticoCls(double resistenza) {
    const double fcm = 0.83 * resistenza / 100 + 8;
    return 100 * 22000 * std::pow(fcm / 10, 0.3);
}

double ResistenzaTrazioneMedia(double resistenza) {
    const double fck = 0.83 * resistenza / 100;
    // The formulas switch at fck = 50: R = 6000 gives 49.8 and still takes the power law, R = 6700
    // gives 55.61 and takes the logarithm.
    if (fck < 50) return 100 * 0.3 * std::pow(fck, 2.0 / 3.0);
    return 100 * 2.12 * std::log(1 + (fck + 8) / 10);
}

int CercaMateriale(const ListaMateriali& lista, const std::string& nome) {
    // Bounded by both N and the names stored; with no names at all this is -1 and the loop is
    // skipped.
    const int ultimo = std::min(lista.N, static_cast<int>(lista.Nomi.size()) - 1);
    for (int i = ultimo; i >= 1; --i)
        if (lista.Nomi[static_cast<std::size_t>(i)] == nome) return i;
    return 0;
}

}  // namespace dorvan
