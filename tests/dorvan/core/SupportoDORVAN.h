// Test helpers of the section-check core: a fresh program with the factory
// lists and settings, and current units with a metre alternative.
#pragma once

#include <memory>

#include "../../foundation/Supporto.h"
#include "dorvan/core/ProgrammaDORVAN.h"
#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"

namespace dorvan::test {

/// A program as the start-up leaves it before the settings file: suite
/// defaults, factory lists, settings defaults, check and state reset.
inline std::unique_ptr<ProgrammaDORVAN> ProgrammaDiFabbrica() {
    // The settings are one object shared by the whole process, so this call also discards units
    // that an earlier helper or test put there. UnitaMetriKN therefore has to come after this
    // function, not before it.
    suite::test::AzzeraImpostazioni();
    auto p = std::make_unique<ProgrammaDORVAN>();
    ImpostaListeMateriali(p->materiali, p->preferenze);
    InizializzaVerifica(*p);
    InizializzaStato(*p);
    return p;
}

/// Adds "m" (0.01 per cm) and "kN" (0.001 per N) and "deg" to the unit tables
/// and makes them the current units.
inline void UnitaMetriKN(bool correnti = true) {
    // A reference to the shared settings: what is written here outlasts the call, until
    // AzzeraImpostazioni runs again.
    suite::ImpostazioniSuite& imp = suite::Impostazioni();
    // N counts the alternative units, which are stored from index 1. A factor multiplies a base
    // value: 30 cm * 0.01 gives 0.3 m.
    imp.Unita[suite::Lunghezza].N = 1;
    imp.Unita[suite::Lunghezza].Nomi[1] = "m";
    imp.Unita[suite::Lunghezza].Fattori[1] = 0.01;
    imp.Unita[suite::Forza].N = 1;
    imp.Unita[suite::Forza].Nomi[1] = "kN";
    imp.Unita[suite::Forza].Fattori[1] = 0.001;
    imp.Unita[suite::Angolo].N = 1;
    imp.Unita[suite::Angolo].Nomi[1] = "deg";
    // 180 / pi, as the base angle is the radian: 0.25 becomes about 14.32 degrees.
    imp.Unita[suite::Angolo].Fattori[1] = 57.29577951308232;
    // With false the units are only on offer, and the caller picks the current ones. Even with
    // true only the names change; FattoriUnita is not written here, so conversions need
    // suite::ImpostaUnitaCorrenti afterwards.
    if (correnti) {
        imp.NomiUnita[suite::Lunghezza] = "m";
        imp.NomiUnita[suite::Forza] = "kN";
        imp.NomiUnita[suite::Angolo] = "deg";
    }
}

}  // namespace dorvan::test

namespace dorvan::test {

/// A small check with every item away from its default: four vertices in
/// section 1, three in section 2, two type A bars and one type B bar, one
/// dimension line, one combination per list, labels and options set. Base units.
inline void VerificaCompleta(DatiVerifica& v) {
    // Members not assigned below keep what the caller's check held, so v should already have been
    // through InizializzaVerifica; the conversion tests count on such defaults, for example a
    // section 1 strength of 3700.
    v.TitoloVerifica = "Trave T";
    // The accented letter is outside ASCII, so saving and reading back also exercises the text
    // encoding.
    v.DescrizioneVerifica = "sezione di prova è";
    v.NVerticiSez1 = 4;
    // A 30 by 50 cm rectangle. These arrays start at 0 and the check's at 1, hence i - 1 below.
    const double xs[] = {0, 30, 30, 0}, ys[] = {0, 0, 50, 50};
    for (int i = 1; i <= 4; ++i) {
        v.XVerticiSez1[i] = xs[i - 1];
        v.YVerticiSez1[i] = ys[i - 1];
    }
    // The kind decides which parameters are lengths: for 8 they are 5, 6, 10 and 11. In metres
    // parameter 5 goes from 7.5 to 0.075, while parameter 4 stays 6.
    v.GenerazioneSez1.Tipo = 8;
    v.GenerazioneSez1.Nome = "Rettangolo";
    for (int i = 1; i <= 12; ++i) v.GenerazioneSez1.Parametri[i] = i * 1.5;
    v.NVerticiSez2 = 3;
    for (int i = 1; i <= 3; ++i) {
        v.XVerticiSez2[i] = -i;
        v.YVerticiSez2[i] = 60 + i;
    }
    v.NArmatureA = 2;
    // Area follows the square of the length unit, but the diameter, fourth in the list, is never
    // converted: in metres the second bar has area 0.000226 and still diameter 12.
    v.ArmatureA[1] = {4, 4, 3.14159, 20, 1};
    v.ArmatureA[2] = {26, 4, 2.26, 12, 2};
    v.NArmatureB = 1;
    v.ArmatureB[1] = {15, 10, 1.39, 0, 0};
    v.NQuotature = 1;
    v.Quotature[1] = {1, 1, 2, 6, 1, -7.5};
    v.MaterialeSez1.ReagenteTrazione = true;
    // The Y values are lengths and the Sigma values stresses, which scale by force over length
    // squared: in m and kN, 45 becomes 0.45 and -100 becomes -1000.
    v.MaterialeSez1.PresollY1 = 5;
    v.MaterialeSez1.PresollSigma1 = -300;
    v.MaterialeSez1.PresollY2 = 45;
    v.MaterialeSez1.PresollSigma2 = -100;
    v.MaterialeSez2.CoeffOmogeneizzazione = 0.9;
    v.MaterialeArmatureB.DeformazioneIniziale = 0.006;
    v.ParametriGenerali.CodiceNorma = 2;
    v.AbilitaFessurazione = false;
    v.AbilitaSezione2 = true;
    v.ProceduraSLE = 2;
    v.ParametriVerifiche.BracciStaffe = 2;
    v.ParametriVerifiche.DiametroStaffe = 8;
    v.ParametriVerifiche.PassoStaffe = 20;
    v.ParametriVerifiche.FerriPiegati = 1;
    v.ParametriVerifiche.PassoPiegati = 40;
    v.ParametriVerifiche.LarghezzaAnima = 30;
    v.ParametriVerifiche.FlagLarghezzaAnima = true;
    v.NCombRare = v.NCombFrequenti = v.NCombQuasiPerm = 1;
    // After the name come the axial force, two lengths, the moments and the shear. Moments scale
    // by force times length, so 3000000 N cm becomes 30 kN m.
    v.CombRare[1] = {"rara 1", -100000, 1, 2, 3000000, -400000, 0};
    v.CombFrequenti[1] = {"frequente 1", -90000, 0, 0, 2500000, 0, 0};
    v.CombQuasiPerm[1] = {"q.p. 1", -80000, 0, 0, 2000000, 0, 0};
    v.NCombSLU = 1;
    v.CombSLU[1] = {"SLU 1", -150000, 0.5, -0.5, 4500000, 100, 80000};
    v.OpzioniVista.Vista3D = true;
    v.OpzioniVista.ScelteRelazione[2] = true;
    v.OpzioniVista.GraficoOutput = 3;
    v.OpzioniVista.GettiAttivi = 2;
    v.OpzioniVista.CombinazioneSLEScelta = 2;
    v.OpzioniVista.EtichetteTutteSLU = true;
    v.OpzioniVista.SceltaRadioOutput = 1;
    // Mixes lengths, an area, an angle, counts and diameters, so that a wrong factor on one of
    // them shows.
    ArmaturaAutomatica& a = v.ParametriArmaturaAutomatica;
    a.DistanzaSup = 4;
    a.AreaInf = 6.28;
    a.NBarreSup = 3;
    a.DiametroInf = 16;
    a.Intero1 = 1;
    a.RaggioCerchio = 20;
    a.NBarreCerchio = 8;
    a.Intero2 = 2;
    a.AngoloMaglia = 0.25;
    a.NBarreMagliaX = 5;
    a.PassoMagliaY = 15;
    a.Intero3 = 3;
    a.BarreCentrali = true;
    v.NTipiParametri = 2;
    // Entry 1 is left as the caller had it. The last value is an angle, unlike the two before it.
    v.TipiParametri[2] = {"Speciale", 2.5, 3.5, 0.1};
    v.TipoParametriCorrente = 2;
    v.EtichetteArmatureA[2] = {{false, true, true, true, true}, 1.5, -2.5};
    v.EtichetteArmatureB[1].DX = 3;
    v.NEtichetteVarie = 1;
    v.EtichetteVarie[1] = {7, {true, false, true, false, true}, 2, 1, 12, 13};
    // The second index runs over the three service lists together; with one combination in each, 2
    // and 3 are both in use.
    v.EtichetteCombinazioni.SLE[4][2] = {{true, true, false, true, true}, 4, 5};
    v.EtichetteCombinazioni.SLE[9][3].DY = 6;
    // These offsets are not lengths: DX scales as a moment and DY as a force, giving 0.7 and 0.8
    // in m and kN.
    v.EtichetteCombinazioni.SLU[2][1] = {{false, false, true, true, true}, 70000, 800};
    v.OpzioniGraficiFile.Reale1 = 0.3;
    v.OpzioniGraficiFile.Riquadri[2].Codice = 0;
    v.OpzioniGraficiFile.Flag[3] = false;
    v.OpzioniGraficiFile.StampaCompatta = true;
    v.OpzioniGraficiFile.EtichetteDisegnoInput[5] = {{true, false, true, true, true}, 9, 10};
    // Kept apart from SLE[..][500], and converted separately from it.
    v.EtichetteCombinazioni.Voce500[1] = {{true, true, true, false, true}, 11, 12};
    v.EtichetteCombinazioni.Voce500[9].DY = -1;
}

}  // namespace dorvan::test

namespace dorvan::test {

/// The names of the check's members that differ, for readable failures.
inline std::string Differenze(const DatiVerifica& a, const DatiVerifica& b) {
    // Stays empty when no listed member differs; otherwise it reads like "NArmatureA, ArmatureA".
    std::string d;
#define DORVAN_CONFRONTA(m) \
    if (!(a.m == b.m)) d += std::string(d.empty() ? "" : ", ") + #m;
    // Comparison is exact, so even a rounding difference is reported. A member added to
    // DatiVerifica must be added here too, or a difference in it goes unnamed.
    DORVAN_CONFRONTA(TitoloVerifica) DORVAN_CONFRONTA(DescrizioneVerifica) DORVAN_CONFRONTA(NVerticiSez1)
    DORVAN_CONFRONTA(XVerticiSez1) DORVAN_CONFRONTA(YVerticiSez1) DORVAN_CONFRONTA(GenerazioneSez1)
    DORVAN_CONFRONTA(NVerticiSez2) DORVAN_CONFRONTA(XVerticiSez2) DORVAN_CONFRONTA(YVerticiSez2)
    DORVAN_CONFRONTA(NArmatureA) DORVAN_CONFRONTA(ArmatureA) DORVAN_CONFRONTA(NArmatureB)
    DORVAN_CONFRONTA(ArmatureB) DORVAN_CONFRONTA(NQuotature) DORVAN_CONFRONTA(Quotature)
    DORVAN_CONFRONTA(MaterialeSez1) DORVAN_CONFRONTA(LegameSez1) DORVAN_CONFRONTA(MaterialeSez2)
    DORVAN_CONFRONTA(LegameSez2) DORVAN_CONFRONTA(MaterialeArmatureA) DORVAN_CONFRONTA(LegameArmatureA)
    DORVAN_CONFRONTA(MaterialeArmatureB) DORVAN_CONFRONTA(LegameArmatureB) DORVAN_CONFRONTA(ParametriGenerali)
    DORVAN_CONFRONTA(AbilitaSLU) DORVAN_CONFRONTA(AbilitaTaglio) DORVAN_CONFRONTA(AbilitaTensioniSLE)
    DORVAN_CONFRONTA(AbilitaFessurazione) DORVAN_CONFRONTA(FlessioneRettaForzata)
    DORVAN_CONFRONTA(AbilitaSezione2) DORVAN_CONFRONTA(AbilitaArmatureB) DORVAN_CONFRONTA(ProceduraSLU)
    DORVAN_CONFRONTA(ProceduraSLE) DORVAN_CONFRONTA(ParametriVerifiche) DORVAN_CONFRONTA(NCombRare)
    DORVAN_CONFRONTA(CombRare) DORVAN_CONFRONTA(NCombFrequenti) DORVAN_CONFRONTA(CombFrequenti)
    DORVAN_CONFRONTA(NCombQuasiPerm) DORVAN_CONFRONTA(CombQuasiPerm) DORVAN_CONFRONTA(NCombSLU)
    DORVAN_CONFRONTA(CombSLU) DORVAN_CONFRONTA(OpzioniVista) DORVAN_CONFRONTA(ParametriArmaturaAutomatica)
    DORVAN_CONFRONTA(NTipiParametri) DORVAN_CONFRONTA(TipiParametri) DORVAN_CONFRONTA(TipoParametriCorrente)
    DORVAN_CONFRONTA(EtichetteArmatureA) DORVAN_CONFRONTA(EtichetteArmatureB) DORVAN_CONFRONTA(NEtichetteVarie)
    DORVAN_CONFRONTA(EtichetteVarie) DORVAN_CONFRONTA(EtichetteCombinazioni.SLE)
    DORVAN_CONFRONTA(EtichetteCombinazioni.Voce500) DORVAN_CONFRONTA(EtichetteCombinazioni.SLU)
    DORVAN_CONFRONTA(OpzioniGraficiFile)
#undef DORVAN_CONFRONTA
    return d;
}

}  // namespace dorvan::test
