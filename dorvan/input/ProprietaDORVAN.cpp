/*
 * Turns what the property dialogs hold into changes of the check data and back: bar sizes as text,
 * label flags, a bar's type and the element numbers of dimension lines. The label functions share
 * one lookup, Flag, which maps a kind and an index to the five flags or to null; each public
 * function first limits the kinds it accepts. Moving a bar touches the bars, their labels and the
 * dimension lines together, so these must stay in step.
 */
#include "dorvan/input/ProprietaDORVAN.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <utility>

#include "dorvan/engines/IngressiMotori.h"
#include "foundation/Numeri.h"

namespace dorvan {

namespace {

// Trims spaces only, not tabs. The result is a view into the caller's text and must not outlive
// it.
std::string_view Ripulito(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

std::optional<double> Reale(std::string_view s) {
    s = Ripulito(s);
    // A blank field is a valid 0, distinct from text that is not a number, which gives no value.
    if (s.empty()) return 0.0;
    return suite::ConvertiRealeSistema(s);
}

/// The five flags of a label, wherever the kind keeps them (const or not as
/// the check is); null outside the lists.
template <class V>
auto Flag(V& v, int indice, int tipo) -> decltype(&v.EtichetteArmatureA[1].Flag) {
    switch (tipo) {
        case 10:
        case 2:
            if (indice >= 1 && indice <= MaxArmature) return &v.EtichetteArmatureA[indice].Flag;
            break;
        case 13:
        case 4:
            if (indice >= 1 && indice <= MaxArmature) return &v.EtichetteArmatureB[indice].Flag;
            break;
        case 15:
            // The index counts from 0 but the table from 1: index 0 is row 1, index 5 is row 6.
            if (indice >= 0 && indice <= 5) return &v.OpzioniGraficiFile.EtichetteDisegnoInput[indice + 1].Flag;
            break;
        case 11: {
            // The ultimate-combination labels of the results graph shown.
            const int grafico = v.OpzioniVista.GraficoOutput;
            // The graph number is checked too, since it picks the first dimension of the table;
            // here index 0 is accepted.
            if (grafico >= 1 && grafico <= GruppiEtichetteSLU && indice >= 0 && indice <= MaxEtichetteSLU)
                return &v.EtichetteCombinazioni.SLU[static_cast<std::size_t>(grafico)][indice].Flag;
            break;
        }
        default: break;
    }
    return nullptr;
}

}  // namespace

std::optional<MisuraBarra> LeggiMisuraBarra(const std::string& testo, double fattoreLunghezza) {
    std::string t(Ripulito(testo));
    // The cast to unsigned char is needed because toupper is undefined for negative char values,
    // such as accented letters where char is signed.
    for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::size_t d = t.find('D');
    MisuraBarra m;
    if (d == std::string::npos) {
        const auto area = Reale(t);
        if (!area) return std::nullopt;
        m.Area = *area;
        return m;
    }
    if (d == 0) {
        m.Numero = 1;
    } else {
        const std::string_view n = Ripulito(std::string_view(t).substr(0, d));
        if (!n.empty()) {
            const auto numero = suite::ConvertiIntero(n);
            // The range is tested before the cast, so the value fits an int. A count of 0 is
            // accepted and gives an area of 0.
            if (!numero || *numero < 0 || *numero > 1000000) return std::nullopt;
            m.Numero = static_cast<int>(*numero);
        }
    }
    const auto diametro = Reale(std::string_view(t).substr(d + 1));
    if (!diametro) return std::nullopt;
    m.Diametro = *diametro;
    // Millimetres of diameter to centimetres of radius (divided by 2 and by 10), then to current
    // units. "5D14" with factor 1 gives r = 0.7 and an area of 5 * pi * 0.49, about 7.70.
    const double r = m.Diametro / 20 * fattoreLunghezza;
    m.Area = m.Numero * std::numbers::pi * r * r;
    return m;
}

// A single bar is written without its number, "D16", which LeggiMisuraBarra reads back as 1. The
// area appears only when number and diameter are both 0.
std::string TestoMisuraBarra(const Armatura& a) {
    if (a.Numero != 0 || a.Diametro != 0)
        return (a.Numero > 1 ? std::to_string(a.Numero) : std::string()) + "D" + suite::FormatoGenerale(a.Diametro);
    return suite::FormatoGenerale(a.Area);
}

bool LeggiFlagEtichetta(const DatiVerifica& v, int indice, int tipo, int k) {
    // Kinds 2 and 4 would also be found by Flag, but they are left to the bar functions below.
    if (tipo != 10 && tipo != 13 && tipo != 15 && tipo != 11) return false;
    const auto* f = Flag(v, indice, tipo);
    return f && k >= 0 && k < 5 && (*f)[static_cast<std::size_t>(k)];
}

void ScriviFlagEtichetta(DatiVerifica& v, int indice, int tipo, int k, bool valore) {
    if (tipo != 10 && tipo != 13 && tipo != 15 && tipo != 11) return;
    auto* f = Flag(v, indice, tipo);
    if (f && k >= 0 && k < 5) (*f)[static_cast<std::size_t>(k)] = valore;
}

bool LeggiFlagEtichettaArmatura(const DatiVerifica& v, int indice, int tipo, int k) {
    if (tipo != 2 && tipo != 4) return false;
    const auto* f = Flag(v, indice, tipo);
    return f && k >= 0 && k < 5 && (*f)[static_cast<std::size_t>(k)];
}

void ScriviVisibilitaEtichettaArmatura(DatiVerifica& v, int indice, int tipo, bool valore) {
    if (tipo != 2 && tipo != 4) return;
    auto* f = Flag(v, indice, tipo);
    if (!f) return;
    (*f)[4] = valore;
    // Flags 0 to 3 are the contents and 4 the visibility. Contents already chosen are kept, and
    // hiding a label does not clear them.
    if (valore && !(*f)[0] && !(*f)[1] && !(*f)[2] && !(*f)[3]) {
        (*f)[0] = (*f)[1] = (*f)[2] = true;
        (*f)[3] = false;
    }
}

int SpostaArmaturaTipo(DatiVerifica& v, int indice, int tipo) {
    if (tipo != 2 && tipo != 4) return 0;
    const bool daA = tipo == 2;
    const int nDa = daA ? v.NArmatureA : v.NArmatureB;
    // A reference to the count of the receiving type, so the increment below changes the check
    // itself.
    int& nA = daA ? v.NArmatureB : v.NArmatureA;
    // Tested before anything is changed, so a refusal leaves the check as it was.
    if (indice < 1 || indice > nDa || nA >= MaxArmature) return 0;
    const auto& barre = daA ? v.ArmatureA : v.ArmatureB;
    const auto& etichette = daA ? v.EtichetteArmatureA : v.EtichetteArmatureB;
    auto& barreA = daA ? v.ArmatureB : v.ArmatureA;
    auto& etichetteA = daA ? v.EtichetteArmatureB : v.EtichetteArmatureA;
    const int nuovo = ++nA;
    barreA[nuovo] = std::as_const(barre)[indice];
    etichetteA[nuovo] = std::as_const(etichette)[indice];
    const int tipoNuovo = daA ? 4 : 2;
    // The lines must be moved over before the old bar is removed, while its index still identifies
    // it. Example: bar 3 of type A moved where type B has 2 bars turns an end (kind 2, element 3)
    // into (kind 4, element 3). The two ends are tested separately, as either may lie on the bar.
    for (int q = 1; q <= std::clamp(v.NQuotature, 0, MaxQuotature); ++q) {
        Quotatura& d = v.Quotature[q];
        if (d.Tipo1 == tipo && d.Elemento1 == indice) {
            d.Elemento1 = nuovo;
            d.Tipo1 = tipoNuovo;
        }
        if (d.Tipo2 == tipo && d.Elemento2 == indice) {
            d.Elemento2 = nuovo;
            d.Tipo2 = tipoNuovo;
        }
    }
    // Comes last because the copies above read from the old entry; the new index belongs to the
    // other type, so the removal does not shift it.
    EliminaArmatura(v, indice, tipo);
    return nuovo;
}

bool ElementoQuotaValido(const DatiVerifica& v, double valore, int tipo) {
    int massimo;
    switch (tipo) {
        case 0: return true;
        case 1: massimo = v.NVerticiSez1; break;
        case 2: massimo = v.NArmatureA; break;
        case 4: massimo = v.NArmatureB; break;
        case 6: massimo = v.NVerticiSez2; break;
        case 8: massimo = 2; break;
        default: return false;
    }
    // With 4 elements, 3 passes while 2.5, 0 and 5 fail; with a count of 0 no number passes. NaN
    // fails too, as its comparisons are false.
    return valore == std::floor(valore) && valore >= 1 && valore <= massimo;
}

}  // namespace dorvan
