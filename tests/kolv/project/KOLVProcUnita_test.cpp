/*
 * Checks that converting a project, its settings and its frame models to other units multiplies
 * stored values by the factor of their kind. One fixture fills a program with counts and distinct
 * values, sets the ratios by hand, converts, and compares a table of fields with a copy taken
 * before. The other begins with a program already in m, kN and rad and follows start, reset,
 * opening and temporary work in base units. The conversions read their factors from the suite
 * settings, which the tests share, so factors must be set before converting. Two last tests copy
 * and scale strand templates alone.
 */
#include "kolv/project/KOLVProcUnita.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>

#include "foundation/Initiera.h"
#include "foundation/Unita.h"
#include "sections/ZurivovDatiSezione.h"
#include "kolv_project_helpers.h"

namespace kolv {
namespace {

constexpr double Grado = 57.295779513082323;  // degrees per radian

// The arguments are ratios of new to old unit for length, force and angle. The three entries
// between them stay at 1, so that a change in an expected value can come from these three alone.
void Fattori(double L, double F, double A) {
    suite::Impostazioni().FattoriUnita = {L, 1, F, 1, 1, A};
}

// A project with a few of everything, so that every counted loop runs.
void Riempi(ProgrammaKOLV& programma) {
    // The counts decide which slots a counted conversion reaches, and the rows of Casi() rely on
    // them. With three vertices per segment, VerticiPref[2][2][3] must be scaled and
    // VerticiPref[2][2][4] must not. Raising a count here turns the matching "beyond" row into a
    // wrong expectation.
    ProgettoKOLV& p = programma.progetto;
    p.NPref = 2;
    p.NGetti = 1;
    p.NAppoggi = 3;
    p.NPuntiCampione = 4;
    p.NCombinazioni = 2;
    // The phase-1 tables are converted only while this flag is set;
    // PhaseOneTablesAreLeftAloneWithoutExternalForces clears it again to check the opposite.
    p.SollecitazioniEsterne = true;
    for (int b = 1; b <= 2; ++b) {
        p.NTrattiPref[b] = 2;
        p.NVerticiPref[b] = 3;
        p.ListeTrattoPref[b][1].N = 1;
        p.MascheraTrefoliJWX[b].NLivelliMaschera = 2;
        // Levels and holes count from 1, so entry 0 is a filler and the two levels have three
        // holes each. That makes XForo[2][3] the last counted hole.
        p.MascheraTrefoliJWX[b].NForiLivello = {0, 3, 3};
        // The copy has to follow the assignments above, or the second template would be left
        // without levels and holes and its row for YLivello[2] would fail.
        p.MascheraTrefoliPref[b] = p.MascheraTrefoliJWX[b];
        p.TabellaLunghezzePref[b].N = 1;
        p.TabelleFase1Pref[b].Set1.NPunti = 2;
        p.TabelleFase1Pref[b].Set2.NPunti = 2;
        p.NGruppiTrefoli[b] = 2;
        p.GuaineTrefoli[b][1].NPoints = 1;
        p.CarichiDistrFase1[b].N = 1;
        p.CarichiConcFase1[b].N = 1;
        p.NBarreLongPref[b] = 1;
        p.NZoneStaffePref[b] = 1;
        p.NCaviA[b] = 1;
        p.CavoA[b][1].Path.N = 1;
        p.GenerazioneCavoA[b][1].N = 1;
    }
    p.NTrattiGetto[1] = 1;
    p.NVerticiGetto[1] = 2;
    p.ListeTrattoGetto[1][1].N = 1;
    // The two sets of groups get their single item in different groups, 2 here and 3 below,
    // matching the rows that read X[1] of those groups.
    p.ZurivovVerificaJWX.Gruppi[2].N = 1;
    p.ZurivovVerifica.Gruppi[3].N = 1;
    p.NCaviB = 2;
    for (int t = 1; t <= 2; ++t) {
        p.TracciatoCavoB[t].N = 2;
        p.GenerazioneCavoB[t].N = 1;
    }
    p.NBarreLongGetto = 1;
    p.NZoneStaffeGetto = 1;
    for (int v = 1; v <= 3; ++v) p.QuoteUtente[v].N = 1;
    p.OpzioniVistaOutput.EtichetteUtenteDiagramma.N = 1;
    // Eleven entries give the indices 0 to 10, so that both span 2, which is scaled, and span 3,
    // which lies beyond the spans in use, can be addressed by the label table rows.
    for (OpzioniDiagramma& d : p.OpzioniVistaOutput.Diagrammi)
        for (TabellaEtichetteCampate& t : d.TabelleEtichette) t.assign(11, {});
    // Room for three combinations and five points, one more of each than the counts 2 and 4 above.
    // The extra slots let CasiSoll store values beyond the counts and check that they keep their
    // value.
    p.SollPuntoComb.Prevedi(3, 5);
    programma.modelli.ModelloFase2.NNodi = 2;
    ImpostazioniKOLV& k = programma.impostazioni;
    // One outline of two points: Y[2] of this outline is scaled, while Y[3] is the row expected to
    // stay as it is.
    k.GeometriaTipoTrefolo[4].OutlineCount = 1;
    k.GeometriaTipoTrefolo[4].Outlines[1].PointCount = 2;
}

using Fattore = std::function<double(double L, double F, double A)>;
// Each expected factor is built from the three basic ratios, independently of the routines under
// test. CasiSoll copies these objects during static initialisation, which runs in order of
// definition within a source file, so they must stay above it.
const Fattore Uno = [](double, double, double) { return 1.0; };
const Fattore Lun = [](double L, double, double) { return L; };
const Fattore Area = [](double L, double, double) { return L * L; };
const Fattore Forza = [](double, double F, double) { return F; };
const Fattore Momento = [](double L, double F, double) { return F * L; };
const Fattore ForzaSuL = [](double L, double F, double) { return F / L; };
// With cm to m and N to kN, L is 0.01 and F is 0.001, so a pressure is multiplied by 0.001 /
// 0.0001 = 10.
const Fattore Pressione = [](double L, double F, double) { return F / (L * L); };
// A force per volume takes the length ratio three times: 0.001 / 0.000001 = 1000 for cm to m and N
// to kN.
const Fattore Peso = [](double L, double F, double) { return F / (L * L * L); };
const Fattore Angolo = [](double, double, double A) { return A; };
// A value per unit of angle goes against the angle ratio: from radians to degrees, a friction per
// radian is divided by about 57.3.
const Fattore PerAngolo = [](double, double, double A) { return 1 / A; };
const Fattore AngoloSuL = [](double L, double, double A) { return A / L; };
// A moment per unit of angle, F * L over A. Leaving out the angle would go unnoticed as long as
// the angle unit stays the same, hence the separate test that changes only that unit.
const Fattore Rotazionale = [](double L, double F, double A) { return F * L / A; };
const Fattore InversoL = [](double L, double, double) { return 1 / L; };

// One field to check: a name for the failure message, a way to reach the field and the factor it
// must receive. The accessor takes the program as an argument, so the same row can write the start
// value and later read both the converted program and the copy made before.
struct Caso {
    const char* nome;
    std::function<double&(ProgrammaKOLV&)> valore;
    Fattore fattore;
};

// A writable reference to a value of SollPuntoComb, through a scratch slot.
struct Soll {
    // Holds the three indices handed to Imposta and Valore, in that order: which quantity, which
    // combination, which point. These values have no reference to bind to, so they cannot be rows
    // of Caso and are looped over separately.
    int k, c, p;
};

// Builds the table that the fixture fills and the tests walk through. A new dimensional field
// needs a row here to be covered; its start value is assigned by the fixture's loop, so the row
// gives only name, place and factor.
std::vector<Caso> Casi() {
    using P = ProgrammaKOLV;
    // The explicit double& return type is required, because a lambda without it returns a copy,
    // which cannot become the reference that Caso stores. Uno marks two kinds of row: fields that
    // keep their number whatever the units, and slots past the counts set in Riempi. The latter
    // must have "beyond" in their name. Diagram scales carry the factor of the plotted quantity
    // divided by a length: a moment F * L gives F, a shear F gives F / L, and a stress F / L²
    // gives F / L³.
    return {
        // Program settings and catalogue.
        {"DimensioneMirino", [](P& x) -> double& { return x.impostazioni.DimensioneMirino; }, Lun},
        {"PassoSnap", [](P& x) -> double& { return x.impostazioni.PassoSnap; }, Lun},
        {"grid YMax", [](P& x) -> double& { return x.impostazioni.GriglieGrafici[2].YMax; }, Lun},
        {"grid Step", [](P& x) -> double& { return x.impostazioni.GriglieGrafici[3].Step; }, Lun},
        {"RckClasseCls", [](P& x) -> double& { return x.impostazioni.RckClasseCls[3]; }, Pressione},
        {"EClasseCls", [](P& x) -> double& { return x.impostazioni.EClasseCls[17]; }, Pressione},
        {"FykAcciaioLento", [](P& x) -> double& { return x.impostazioni.FykAcciaioLentoCatalogo[1]; }, Pressione},
        {"EAcciaioPrec", [](P& x) -> double& { return x.impostazioni.EAcciaioPrecCatalogo[2]; }, Pressione},
        {"AreaTipoTrefolo", [](P& x) -> double& { return x.impostazioni.AreaTipoTrefolo[5]; }, Area},
        {"CodiceTipoTrefolo", [](P& x) -> double& { return x.impostazioni.CodiceTipoTrefolo[5]; }, Uno},
        {"XFilo", [](P& x) -> double& { return x.impostazioni.GeometriaTipoTrefolo[4].XFilo[7]; }, Lun},
        {"outline Y", [](P& x) -> double& { return x.impostazioni.GeometriaTipoTrefolo[4].Outlines[1].Y[2]; }, Lun},
        {"outline beyond count", [](P& x) -> double& { return x.impostazioni.GeometriaTipoTrefolo[4].Outlines[1].Y[3]; }, Uno},
        {"PerimetroTrefolo", [](P& x) -> double& { return x.impostazioni.GeometriaTipoTrefolo[6].PerimetroTrefolo; }, Lun},
        {"CoeffSicurezzaDefault", [](P& x) -> double& { return x.impostazioni.CoeffSicurezzaDefault[1]; }, Uno},
        // Main-file half.
        {"ZurivovVerificaJWX", [](P& x) -> double& { return x.progetto.ZurivovVerificaJWX.Gruppi[2].X[1]; }, Lun},
        {"ModuloElasticoPrefJWX", [](P& x) -> double& { return x.progetto.ModuloElasticoPrefJWX; }, Pressione},
        {"ModuloElasticoGettoJWX", [](P& x) -> double& { return x.progetto.ModuloElasticoGettoJWX; }, Pressione},
        {"XTrattoPref", [](P& x) -> double& { return x.progetto.XTrattoPref[2][2].End; }, Lun},
        {"VerticiPref", [](P& x) -> double& { return x.progetto.VerticiPref[2][2][3].Z; }, Lun},
        {"vertex beyond count", [](P& x) -> double& { return x.progetto.VerticiPref[2][2][4].Z; }, Uno},
        {"ListeTrattoPref", [](P& x) -> double& { return x.progetto.ListeTrattoPref[1][1].Quote[1].Distanza; }, Lun},
        {"template area", [](P& x) -> double& { return x.progetto.MascheraTrefoliJWX[1].DatiMaschera[6]; }, Area},
        {"template webs", [](P& x) -> double& { return x.progetto.MascheraTrefoliJWX[1].DatiMaschera[3]; }, Uno},
        {"template perimeter", [](P& x) -> double& { return x.progetto.MascheraTrefoliJWX[2].DatiMaschera[10]; }, Lun},
        {"template XForo", [](P& x) -> double& { return x.progetto.MascheraTrefoliJWX[2].XForo[2][3]; }, Lun},
        {"OrigineAssiPref", [](P& x) -> double& { return x.progetto.OrigineAssiPref[2].Y; }, Lun},
        {"TabellaLunghezzePref", [](P& x) -> double& { return x.progetto.TabellaLunghezzePref[1].Righe[1][4]; }, Lun},
        {"XTrattoGetto", [](P& x) -> double& { return x.progetto.XTrattoGetto[1][1].Start; }, Lun},
        {"VerticiGetto", [](P& x) -> double& { return x.progetto.VerticiGetto[1][1][2].Y; }, Lun},
        {"ListeTrattoGetto", [](P& x) -> double& { return x.progetto.ListeTrattoGetto[1][1].Quote[1].Distanza; }, Lun},
        {"OrigineAssiGetto", [](P& x) -> double& { return x.progetto.OrigineAssiGetto[1].Z; }, Lun},
        {"cast beyond count", [](P& x) -> double& { return x.progetto.OrigineAssiGetto[2].Z; }, Uno},
        {"XAppoggio", [](P& x) -> double& { return x.progetto.XAppoggio[3]; }, Lun},
        {"support beyond count", [](P& x) -> double& { return x.progetto.XAppoggio[4]; }, Uno},
        {"MollaAppoggio X", [](P& x) -> double& { return x.progetto.MollaAppoggio[2][0]; }, ForzaSuL},
        {"MollaAppoggio Y", [](P& x) -> double& { return x.progetto.MollaAppoggio[2][1]; }, ForzaSuL},
        {"MollaAppoggio rotation", [](P& x) -> double& { return x.progetto.MollaAppoggio[3][2]; }, Rotazionale},
        {"phase-1 abscissa", [](P& x) -> double& { return x.progetto.TabelleFase1Pref[1].Set1.X[2]; }, Lun},
        {"phase-1 moment", [](P& x) -> double& { return x.progetto.TabelleFase1Pref[1].Set1.Blocchi[6].Valori[1][2]; }, Momento},
        {"phase-1 shear", [](P& x) -> double& { return x.progetto.TabelleFase1Pref[2].Set1.Blocchi[1].Valori[2][1]; }, Forza},
        {"phase-1 third", [](P& x) -> double& { return x.progetto.TabelleFase1Pref[2].Set1.Blocchi[3].Valori[3][1]; }, Momento},
        {"phase-1 deflection", [](P& x) -> double& { return x.progetto.TabelleFase1Pref[2].Set1.Blocchi[4].Valori[4][2]; }, Lun},
        {"phase-1 two values", [](P& x) -> double& { return x.progetto.TabelleFase1Pref[2].Set1.Blocchi[5].Estremi[1]; }, Forza},
        {"phase-1 second set", [](P& x) -> double& { return x.progetto.TabelleFase1Pref[1].Set2.Blocchi[8].Valori[1][2]; }, Momento},
        {"phase-1 second set abscissa", [](P& x) -> double& { return x.progetto.TabelleFase1Pref[1].Set2.X[1]; }, Lun},
        {"phase-1 beyond points", [](P& x) -> double& { return x.progetto.TabelleFase1Pref[1].Set1.X[3]; }, Uno},
        {"XPuntoCampione", [](P& x) -> double& { return x.progetto.XPuntoCampione[4]; }, Lun},
        {"sample beyond count", [](P& x) -> double& { return x.progetto.XPuntoCampione[5]; }, Uno},
        {"ValoriAppoggioComb", [](P& x) -> double& { return x.progetto.ValoriAppoggioComb[2][3][1]; }, Forza},
        // Companion-file half.
        {"precast unit weight", [](P& x) -> double& { return x.progetto.CalcestruzzoPref.UnitWeight; }, Peso},
        {"precast Rck", [](P& x) -> double& { return x.progetto.CalcestruzzoPref.Rck; }, Pressione},
        {"precast Rckj", [](P& x) -> double& { return x.progetto.CalcestruzzoPref.Rckj; }, Pressione},
        {"precast E", [](P& x) -> double& { return x.progetto.CalcestruzzoPref.E; }, Pressione},
        {"precast creep", [](P& x) -> double& { return x.progetto.CalcestruzzoPref.Creep; }, Uno},
        {"cast unit weight", [](P& x) -> double& { return x.progetto.CalcestruzzoGetto.UnitWeight; }, Peso},
        {"cast E", [](P& x) -> double& { return x.progetto.CalcestruzzoGetto.E; }, Pressione},
        {"reinforcing fyk", [](P& x) -> double& { return x.progetto.AcciaioLento.Fyk; }, Pressione},
        {"reinforcing n", [](P& x) -> double& { return x.progetto.AcciaioLento.N; }, Uno},
        {"prestressing fp1k", [](P& x) -> double& { return x.progetto.AcciaioPrec[1].Fp1k; }, Pressione},
        {"prestressing beyond count", [](P& x) -> double& { return x.progetto.AcciaioPrec[2].Fp1k; }, Uno},
        {"SchemaFase1 length", [](P& x) -> double& { return x.progetto.SchemaFase1[2].Lengths[6]; }, Lun},
        {"SchemaFase1 spring", [](P& x) -> double& { return x.progetto.SchemaFase1[2].Springs[3]; }, ForzaSuL},
        {"lifting overhang", [](P& x) -> double& { return x.progetto.SchemaSollevamento.RightOverhang[2]; }, Lun},
        {"lifting increment", [](P& x) -> double& { return x.progetto.SchemaSollevamento.DynamicIncrement; }, Uno},
        {"transport length", [](P& x) -> double& { return x.progetto.SchemaTrasporto.Lengths[1][4]; }, Lun},
        {"distributed load", [](P& x) -> double& { return x.progetto.CarichiDistrFase1[1].Carichi[1].Intensity; }, ForzaSuL},
        {"distributed fourth", [](P& x) -> double& { return x.progetto.CarichiDistrFase1[1].Carichi[1].Fourth; }, Lun},
        {"concentrated load", [](P& x) -> double& { return x.progetto.CarichiConcFase1[2].Carichi[1].Intensity; }, Forza},
        {"concentrated further", [](P& x) -> double& { return x.progetto.CarichiConcFase1[2].Carichi[1].Further; }, Lun},
        {"strand area", [](P& x) -> double& { return x.progetto.GruppoTrefoli[1][2].Area; }, Area},
        {"strand stress", [](P& x) -> double& { return x.progetto.GruppoTrefoli[1][2].InitialStress; }, Pressione},
        {"sheath length", [](P& x) -> double& { return x.progetto.LivelliTrefoli[1].Gruppi[2][2].SheathLength; }, Lun},
        {"right sheath", [](P& x) -> double& { return x.progetto.LivelliTrefoli[2].Gruppi[1][1].RightSheathDistance; }, Lun},
        {"deviation point", [](P& x) -> double& { return x.progetto.GuaineTrefoli[2][1].Points[1].Z; }, Lun},
        {"deviation friction", [](P& x) -> double& { return x.progetto.GuaineTrefoli[2][1].Friction; }, Uno},
        {"tendon B area", [](P& x) -> double& { return x.progetto.CavoB[2].Area; }, Area},
        {"tendon B stress", [](P& x) -> double& { return x.progetto.CavoB[2].InitialStress; }, Pressione},
        {"tendon B duct", [](P& x) -> double& { return x.progetto.CavoB[2].DuctDiameter; }, Lun},
        {"tendon B friction", [](P& x) -> double& { return x.progetto.CavoB[2].Friction; }, PerAngolo},
        {"tendon B wobble", [](P& x) -> double& { return x.progetto.CavoB[1].Wobble; }, AngoloSuL},
        {"tendon B path", [](P& x) -> double& { return x.progetto.TracciatoCavoB[1].Points[2].Y; }, Lun},
        {"tendon B generation", [](P& x) -> double& { return x.progetto.GenerazioneCavoB[2].Tratti[1].Values[8]; }, Lun},
        {"beam bar position", [](P& x) -> double& { return x.progetto.BarraLongPref[1][1].Y; }, Lun},
        {"beam bar diameter", [](P& x) -> double& { return x.progetto.BarraLongPref[1][1].Diameter; }, Uno},
        {"stirrup spacing", [](P& x) -> double& { return x.progetto.ZonaStaffePref[2][1].Spacing; }, Lun},
        {"stirrup diameter", [](P& x) -> double& { return x.progetto.ZonaStaffePref[2][1].Diameter; }, Uno},
        {"support bars length", [](P& x) -> double& { return x.progetto.BarreAppoggioPref[2].Length; }, Lun},
        {"support bars z", [](P& x) -> double& { return x.progetto.BarreAppoggioPref[2].Z; }, Lun},
        {"support bars diameter", [](P& x) -> double& { return x.progetto.BarreAppoggioPref[2].Diameter; }, Uno},
        {"supplementary length", [](P& x) -> double& { return x.progetto.ArmatureSupplementariPref[1].Values[0]; }, Lun},
        {"supplementary angle", [](P& x) -> double& { return x.progetto.ArmatureSupplementariPref[1].Values[1]; }, Angolo},
        {"supplementary diameter", [](P& x) -> double& { return x.progetto.ArmatureSupplementariPref[1].Values[2]; }, Uno},
        {"supplementary stress", [](P& x) -> double& { return x.progetto.ArmatureSupplementariPref[2].Stress; }, Pressione},
        {"slab bar", [](P& x) -> double& { return x.progetto.BarraLongGetto[1].EndDistance; }, Lun},
        {"slab stirrup", [](P& x) -> double& { return x.progetto.ZonaStaffeGetto[1].StartDistance; }, Lun},
        {"dimension line", [](P& x) -> double& { return x.progetto.QuoteUtente[2].Quote[1].Offset; }, Lun},
        {"third dimension list", [](P& x) -> double& { return x.progetto.QuoteUtente[3].Quote[1].Offset; }, Lun},
        {"strand label", [](P& x) -> double& { return x.progetto.EtichetteTrefoli[1][2].SpostamentoEtichetta[2].DY; }, Lun},
        {"tendon B label", [](P& x) -> double& { return x.progetto.EtichetteCaviB[2].SpostamentoEtichetta[1].DX; }, Lun},
        {"beam bar label", [](P& x) -> double& { return x.progetto.EtichetteBarrePref[2][1].SpostamentoEtichetta[1].DY; }, Lun},
        {"slab stirrup label", [](P& x) -> double& { return x.progetto.EtichetteStaffeGetto[1].SpostamentoEtichetta[2].DX; }, Lun},
        {"view grid", [](P& x) -> double& { return x.progetto.GriglieVista[3].Spacing2; }, Lun},
        {"section abscissa", [](P& x) -> double& { return x.progetto.AscissaSezioneTrasversale; }, Lun},
        {"longitudinal level", [](P& x) -> double& { return x.progetto.PosizioneSezioneLongitudinale; }, Lun},
        {"moment scale", [](P& x) -> double& { return x.progetto.OpzioniVistaOutput.Diagrammi[0].ScalaOrdinateDiagramma; }, Forza},
        {"shear scale", [](P& x) -> double& { return x.progetto.OpzioniVistaOutput.Diagrammi[1].ScalaOrdinateDiagramma; }, ForzaSuL},
        {"torsion scale", [](P& x) -> double& { return x.progetto.OpzioniVistaOutput.Diagrammi[2].ScalaOrdinateDiagramma; }, Forza},
        {"ratio scale", [](P& x) -> double& { return x.progetto.OpzioniVistaOutput.Diagrammi[3].ScalaOrdinateDiagramma; }, InversoL},
        {"stress scale", [](P& x) -> double& { return x.progetto.OpzioniVistaOutput.Diagrammi[5].ScalaOrdinateDiagramma; }, Peso},
        {"crack scale", [](P& x) -> double& { return x.progetto.OpzioniVistaOutput.Diagrammi[6].ScalaOrdinateDiagramma; }, Uno},
        {"deflection scale", [](P& x) -> double& { return x.progetto.OpzioniVistaOutput.Diagrammi[7].ScalaOrdinateDiagramma; }, Uno},
        {"interface scale", [](P& x) -> double& { return x.progetto.OpzioniVistaOutput.Diagrammi[8].ScalaOrdinateDiagramma; }, Pressione},
        {"divisions", [](P& x) -> double& { return x.progetto.OpzioniVistaOutput.Diagrammi[0].SuddivisioniDiagramma; }, Uno},
        {"box position", [](P& x) -> double& { return x.progetto.OpzioniVistaOutput.Diagrammi[4].PosizioneBox[1].DX; }, Lun},
        {"label table", [](P& x) -> double& { return x.progetto.OpzioniVistaOutput.Diagrammi[2].TabelleEtichette[1][2][8][3][1]; }, Lun},
        {"label table beyond spans", [](P& x) -> double& { return x.progetto.OpzioniVistaOutput.Diagrammi[2].TabelleEtichette[1][3][8][3][1]; }, Uno},
        {"diagram user label", [](P& x) -> double& { return x.progetto.OpzioniVistaOutput.EtichetteUtenteDiagramma.Etichette[1].Reals[2]; }, Lun},
        {"ZurivovVerifica", [](P& x) -> double& { return x.progetto.ZurivovVerifica.Gruppi[3].X[1]; }, Lun},
        {"companion template", [](P& x) -> double& { return x.progetto.MascheraTrefoliPref[2].YLivello[2]; }, Lun},
        {"interface compression", [](P& x) -> double& { return x.progetto.DatiInterfacciaGetti.NormalCompression; }, Pressione},
        {"interface cohesion", [](P& x) -> double& { return x.progetto.DatiInterfacciaGetti.Cohesion; }, Uno},
        {"LimitiFase1Pref", [](P& x) -> double& { return x.progetto.LimitiFase1Pref[2][1]; }, Lun},
        {"tendon A area", [](P& x) -> double& { return x.progetto.CavoA[1][1].Area; }, Area},
        {"tendon A friction", [](P& x) -> double& { return x.progetto.CavoA[1][1].Friction; }, PerAngolo},
        {"tendon A path", [](P& x) -> double& { return x.progetto.CavoA[2][1].Path.Points[1].X; }, Lun},
        {"tendon A generation", [](P& x) -> double& { return x.progetto.GenerazioneCavoA[2][1].Tratti[1].Values[1]; }, Lun},
        {"tendon A label", [](P& x) -> double& { return x.progetto.EtichetteCaviA[2][1].SpostamentoEtichetta[1].DX; }, Lun},
        // Derived values and frame models.
        {"XInizioPref", [](P& x) -> double& { return x.progetto.XInizioPref[2]; }, Lun},
        {"LunghezzaPref", [](P& x) -> double& { return x.progetto.LunghezzaPref[1]; }, Lun},
        {"XInizioGetto", [](P& x) -> double& { return x.progetto.XInizioGetto[1]; }, Lun},
        {"EstensioniModello", [](P& x) -> double& { return x.progetto.EstensioniModello[EstMaxZ]; }, Lun},
        {"second-phase model node", [](P& x) -> double& { return x.modelli.ModelloFase2.XNodo[2]; }, Lun},
    };
}

// Writes and reads SollPuntoComb values, which live behind an accessor.
const std::vector<std::pair<Soll, Fattore>> CasiSoll = {
    {{1, 2, 4}, Momento}, {{2, 1, 1}, Forza}, {{3, 2, 2}, Momento}, {{4, 1, 3}, Forza}, {{5, 2, 4}, Lun},
    {{6, 2, 4}, Momento}, {{9, 1, 2}, Forza}, {{10, 2, 1}, Lun},
    {{1, 3, 1}, Uno},  // beyond the combinations
    {{1, 1, 5}, Uno},  // beyond the points
};

// Every routine of a change of units, as CambiaUnita runs them, but without the
// materials of the suite and the recalculation.
void ConvertiTutto(ProgrammaKOLV& programma) {
    // The routines multiply in place, so calling this twice under the same factors scales the data
    // twice. The round-trip test makes use of that by changing the factors between two calls.
    ConvertiUnitaImpostazioni(programma.impostazioni);
    ConvertiUnitaKQV(programma.progetto);
    ConvertiUnitaDerivati(programma);
    // The false selects the mode that leaves the section archive parameters alone; the test on
    // shape kinds covers the other mode.
    ConvertiUnitaJWX(programma.progetto, false);
}

// Fixture for tests that set the ratios themselves. Each test gets a freshly started program with
// counts from Riempi and a known value in every row of the tables.
class ConversioneUnita : public ::testing::Test {
protected:
    void SetUp() override {
        test::ImpostazioniSuiteProva();
        programma = test::ProgrammaAvviato();
        // The counts and the storage for the combined forces must be in place before values are
        // written: Imposta below goes to combination 3 and point 5, for which Prevedi makes room.
        Riempi(*programma);
        int i = 0;
        // Zero would pass with any factor, so every field gets a value of its own: 1.75 for the
        // first row, 2.25 for the second, and so on. The steps are exact in binary, so the start
        // values carry no rounding.
        for (const Caso& c : casi) c.valore(*programma) = 1.25 + 0.5 * ++i;
        // The counter runs on from the loop above. These values end in .5 and those above in .25
        // or .75, so no number occurs twice and a value that ends up in the wrong slot shows.
        for (const auto& [s, f] : CasiSoll) programma->progetto.SollPuntoComb.Imposta(s.k, s.c, s.p, 3.5 + ++i);
    }
    std::unique_ptr<ProgrammaKOLV> programma;
    // Initialised when the fixture is constructed, which GoogleTest does before calling SetUp, so
    // the table is ready when SetUp loops over it.
    const std::vector<Caso> casi = Casi();
};

// Multiplying or dividing a double by 1 is exact, so whole records can be compared with == instead
// of a tolerance. This also covers fields that have no row in the table.
TEST_F(ConversioneUnita, WithAllFactorsOneEveryRoutineLeavesTheDataBitForBit) {
    // The copy must be taken before converting, since the routines overwrite the data in place.
    const auto prima = std::make_unique<ProgrammaKOLV>(*programma);
    suite::ImpostaUnitaCorrenti();
    ConvertiTutto(*programma);
    // Run once more in the other mode, because ConvertiTutto passes false and would leave the
    // scaling of the archive parameters untried.
    ConvertiUnitaJWX(programma->progetto, true);
    EXPECT_TRUE(programma->impostazioni == prima->impostazioni);
    EXPECT_TRUE(programma->progetto == prima->progetto);
    EXPECT_TRUE(programma->modelli.ModelloFase2 == prima->modelli.ModelloFase2);
}

// The main check of the table: value before, times expected factor, against value after. The rows
// with Uno are as important as the others, because they catch a routine that scales a plain number
// or runs past a count.
TEST_F(ConversioneUnita, EveryValueGetsTheFactorOfItsUnitKind) {
    const auto prima = std::make_unique<ProgrammaKOLV>(*programma);
    // With these ratios the thirteen factor functions give thirteen different results, for example
    // 0.01 for a length, 0.0001 for an area, 0.001 for a force and 10 for a pressure. A field
    // converted as the wrong kind therefore cannot pass by coincidence.
    const double L = 0.01, F = 0.001, A = Grado;
    Fattori(L, F, A);
    ConvertiTutto(*programma);
    for (const Caso& c : casi) {
        const double atteso = c.valore(*prima) * c.fattore(L, F, A);
        // The tolerance is relative, as expected values differ by many orders of magnitude. It
        // leaves room for a few roundings, since a routine may multiply and divide in another
        // order than the factor functions do.
        EXPECT_NEAR(c.valore(*programma), atteso, 1e-14 * std::abs(atteso)) << c.nome;
    }
    for (const auto& [s, f] : CasiSoll) {
        const double atteso = prima->progetto.SollPuntoComb.Valore(s.k, s.c, s.p) * f(L, F, A);
        EXPECT_NEAR(programma->progetto.SollPuntoComb.Valore(s.k, s.c, s.p), atteso, 1e-14 * std::abs(atteso))
            << "SollPuntoComb " << s.k << " " << s.c << " " << s.p;
    }
}

// What an item added after a change of units starts from lies beyond the
// counts: a whole-memory conversion takes it along with the counted data.
TEST_F(ConversioneUnita, EverySlotConversionScalesTheSlotsBeyondTheCountsToo) {
    using P = ProgrammaKOLV;
    // Slots just past the counts of Riempi, or belonging to beam 3 when there are two beams.
    // Several appear in Casi() with the factor Uno; here they carry the factor of their real kind,
    // because Slots::All must reach them.
    const std::vector<Caso> oltre = {
        {"vertex beyond count", [](P& x) -> double& { return x.progetto.VerticiPref[2][2][4].Z; }, Lun},
        {"beam beyond count", [](P& x) -> double& { return x.progetto.VerticiPref[3][1][1].Y; }, Lun},
        {"cast beyond count", [](P& x) -> double& { return x.progetto.OrigineAssiGetto[2].Z; }, Lun},
        {"support beyond count", [](P& x) -> double& { return x.progetto.XAppoggio[4]; }, Lun},
        {"sample beyond count", [](P& x) -> double& { return x.progetto.XPuntoCampione[5]; }, Lun},
        {"phase-1 beyond points", [](P& x) -> double& { return x.progetto.TabelleFase1Pref[1].Set1.X[3]; }, Lun},
        {"prestressing beyond count", [](P& x) -> double& { return x.progetto.AcciaioPrec[2].Fp1k; }, Pressione},
        {"support bars beyond beams", [](P& x) -> double& { return x.progetto.BarreAppoggioPref[3].Z; }, Lun},
        {"supplementary beyond beams", [](P& x) -> double& { return x.progetto.ArmatureSupplementariPref[3].Stress; }, Pressione},
        {"strand group beyond count", [](P& x) -> double& { return x.progetto.GruppoTrefoli[1][3].Area; }, Area},
        {"tendon beyond count", [](P& x) -> double& { return x.progetto.CavoB[3].Wobble; }, AngoloSuL},
        {"path point beyond count", [](P& x) -> double& { return x.progetto.TracciatoCavoB[1].Points[3].Z; }, Lun},
        {"beam bar beyond count", [](P& x) -> double& { return x.progetto.BarraLongPref[1][2].Z; }, Lun},
        {"slab stirrups beyond count", [](P& x) -> double& { return x.progetto.ZonaStaffeGetto[2].Spacing; }, Lun},
        {"load beyond count", [](P& x) -> double& { return x.progetto.CarichiDistrFase1[1].Carichi[2].Intensity; }, ForzaSuL},
        {"tendon A beyond beams", [](P& x) -> double& { return x.progetto.CavoA[3][1].DuctDiameter; }, Lun},
    };
    int i = 0;
    // Overwrites whatever the slots held with known values, 7.75 for the first row, 8.25 for the
    // second. It has to come before the copy below, which supplies the expected values.
    for (const Caso& c : oltre) c.valore(*programma) = 7.25 + 0.5 * ++i;
    const auto prima = std::make_unique<ProgrammaKOLV>(*programma);
    const double L = 0.01, F = 0.001, A = Grado;
    Fattori(L, F, A);
    // Only the two routines that take a Slots argument run here; settings and derived values are
    // not part of this comparison.
    ConvertiUnitaKQV(programma->progetto, Slots::All);
    ConvertiUnitaJWX(programma->progetto, false, Slots::All);
    for (const Caso& c : oltre) {
        const double atteso = c.valore(*prima) * c.fattore(L, F, A);
        EXPECT_NEAR(c.valore(*programma), atteso, 1e-14 * std::abs(atteso)) << c.nome;
    }
    // The counted data as the counted conversion gives them.
    const auto contati = std::make_unique<ProgrammaKOLV>(*prima);
    // Starts again from the unconverted copy and uses the default, counted mode. The factors set
    // above still apply, so both programs go through the same change of units.
    ConvertiUnitaKQV(contati->progetto);
    ConvertiUnitaJWX(contati->progetto, false);
    for (const Caso& c : casi) {
        // The filter works on the row's name. Past the counts the two modes differ on purpose, so
        // a row for such a slot whose name lacks "beyond" would fail here.
        if (std::string(c.nome).find("beyond") == std::string::npos) {
            // Exact equality is intended: for counted data both modes must carry out the same
            // arithmetic, not just reach nearly the same number.
            EXPECT_EQ(c.valore(*programma), c.valore(*contati)) << c.nome;
        }
    }
    // The combined internal forces are stored only up to their counts.
    for (const auto& [s, f] : CasiSoll)
        EXPECT_EQ(programma->progetto.SollPuntoComb.Valore(s.k, s.c, s.p), contati->progetto.SollPuntoComb.Valore(s.k, s.c, s.p));
}

// A value must go out and come back by the same kind of factor. An error that is the same in both
// directions cancels out here, so this adds to the factor test and does not replace it.
TEST_F(ConversioneUnita, CentimetresToMetresAndBackRestoresEveryValue) {
    const auto prima = std::make_unique<ProgrammaKOLV>(*programma);
    Fattori(0.01, 0.001, Grado);
    ConvertiTutto(*programma);
    // The factors are always new unit over old unit, so the way back needs the reciprocals: 1.75
    // cm becomes 0.0175 m and then 1.75 cm again.
    Fattori(100, 1000, 1 / Grado);
    ConvertiTutto(*programma);
    for (const Caso& c : casi) {
        const double atteso = c.valore(*prima);
        // Ten times wider than in the one-way test, because two conversions round, and 0.01, 0.001
        // and Grado have no exact binary form.
        EXPECT_NEAR(c.valore(*programma), atteso, 1e-13 * std::abs(atteso)) << c.nome;
    }
    for (const auto& [s, f] : CasiSoll)
        EXPECT_NEAR(programma->progetto.SollPuntoComb.Valore(s.k, s.c, s.p),
                    prima->progetto.SollPuntoComb.Valore(s.k, s.c, s.p), 1e-12);
}

TEST_F(ConversioneUnita, OnlyTheAngleUnitChangesTheRotationalSpringAndTheTendonFriction) {
    // The reference follows the live project, so the expectations below read converted values
    // through it. The originals are therefore copied into plain doubles first.
    const ProgettoKOLV& p = programma->progetto;
    const double rotazione = p.MollaAppoggio[3][2], traslazione = p.MollaAppoggio[2][0];
    const double attrito = p.CavoB[2].Friction, lunghezza = p.XAppoggio[3];
    // With length and force at 1 the rotational factor F * L / A shrinks to 1 / A, so the angle is
    // the only possible cause of a change.
    Fattori(1, 1, Grado);
    ConvertiUnitaJWX(programma->progetto, false);
    ConvertiUnitaKQV(programma->progetto);
    EXPECT_DOUBLE_EQ(p.MollaAppoggio[3][2], rotazione / Grado);
    // Exact comparison, since the factor F / L is 1 here; the translational spring must not take
    // part in a change of angle.
    EXPECT_EQ(p.MollaAppoggio[2][0], traslazione);
    EXPECT_DOUBLE_EQ(p.CavoB[2].Friction, attrito / Grado);
    EXPECT_EQ(p.XAppoggio[3], lunghezza);
}

TEST_F(ConversioneUnita, PhaseOneTablesAreLeftAloneWithoutExternalForces) {
    ProgettoKOLV& p = programma->progetto;
    // Must be cleared after the set-up, where Riempi sets it. With the flag off the conversion has
    // to skip these tables even though their point counts are not zero.
    p.SollecitazioniEsterne = false;
    // Declared as a value and not as a reference, so it keeps the state before the conversion for
    // the comparison at the end.
    const TabelleFase1 prima = p.TabelleFase1Pref[1];
    Fattori(0.01, 0.001, Grado);
    ConvertiUnitaJWX(p, false);
    EXPECT_TRUE(p.TabelleFase1Pref[1] == prima);
}

// Positions of the thirteen archive parameters that are lengths, by shape kind.
struct FormaArchivio {
    // The list holds positions counted from 1. For kind 6 with {1, 2}, the first two parameters
    // are multiplied by the length ratio and the other eleven keep their value.
    int tipo;
    std::vector<int> lunghezze;
};

TEST_F(ConversioneUnita, ArchiveParametersScaleByShapeKindOnlyInLinkedMode) {
    // An empty list, as for kinds 9, 12 and -1, means that no parameter may change even in linked
    // mode.
    const std::vector<FormaArchivio> forme = {
        {0, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11}}, {4, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11}},
        {5, {1}}, {6, {1, 2}}, {7, {10, 11}}, {8, {5, 6, 10, 11}}, {9, {}},
        {10, {1, 2, 10, 11}}, {11, {2, 10, 11}}, {12, {}}, {-1, {}},
    };
    ProgettoKOLV& p = programma->progetto;
    Fattori(0.01, 1, 1);
    for (const FormaArchivio& f : forme) {
        for (int voce : {1, 11}) {
            SezioneArchivioRif& s = p.SezioneArchivio[voce];
            s.Tipo = f.tipo;
            // Each parameter is set to its own position, so the expected result is i or i * 0.01.
            // The reset for every shape is needed because the previous round has already scaled
            // some of them.
            for (int i = 1; i <= 13; ++i) s.Parametri[i] = i;
        }
        // The unlinked call comes first and must change nothing; otherwise the linked call would
        // start from altered numbers. Both calls also shrink the rest of the project's lengths
        // again in every round, which does no harm as only the archive parameters are read.
        ConvertiUnitaJWX(p, false);
        for (int i = 1; i <= 13; ++i) ASSERT_EQ(p.SezioneArchivio[1].Parametri[i], i) << "not linked";
        ConvertiUnitaJWX(p, true);
        for (int voce : {1, 11})
            for (int i = 1; i <= 13; ++i) {
                const bool lunghezza = std::count(f.lunghezze.begin(), f.lunghezze.end(), i) > 0;
                // Position 10 of kind 7 must become 0.1, while position 1 of the same kind stays
                // 1.
                EXPECT_DOUBLE_EQ(p.SezioneArchivio[voce].Parametri[i], lunghezza ? i * 0.01 : i)
                    << "kind " << f.tipo << " item " << voce << " position " << i;
            }
    }
    // An item number outside the archive must raise an exception and not be ignored.
    EXPECT_THROW(ConvertiParametriSezione(p, 35), std::out_of_range);
}

// Goes through CambiaUnita as a whole, which adds to ConvertiTutto the materials of the suite and
// the recalculation passed in by the caller.
TEST_F(ConversioneUnita, ChangeOfUnitsScalesMaterialsAndDataThenRecalculates) {
    suite::ImpostazioniSuite& s = suite::Impostazioni();
    // The three originals are saved first because CambiaUnita changes the suite and the project in
    // place.
    const double moduloSuite = s.MaterialiBase[1].E;
    const double rck = programma->progetto.CalcestruzzoPref.Rck;
    const double appoggio = programma->progetto.XAppoggio[3];
    int ricalcoli = 0;
    double appoggioAlRicalcolo = 0;
    // The units dialog leaves the new/old ratios: cm -> m, N -> kN.
    Fattori(0.01, 0.001, 1);
    // The callback counts its calls and records what it finds. Recalculating before the conversion
    // would mix old lengths with new units, so the support position must already be scaled when it
    // runs.
    CambiaUnita(*programma, [&] {
        ++ricalcoli;
        appoggioAlRicalcolo = programma->progetto.XAppoggio[3];
    });
    EXPECT_EQ(ricalcoli, 1);
    EXPECT_DOUBLE_EQ(appoggioAlRicalcolo, appoggio * 0.01);
    // The ratios are written out as numbers because FattoriUnita no longer holds them: CambiaUnita
    // leaves the factors of the current units there. The modulus is a pressure and grows by 0.001
    // / 1e-4 = 10.
    EXPECT_DOUBLE_EQ(s.MaterialiBase[1].E, moduloSuite * 0.001 / 1e-4);
    EXPECT_DOUBLE_EQ(programma->progetto.CalcestruzzoPref.Rck, rck * 10);
}

TEST_F(ConversioneUnita, DerivedStoresOfOtherPartsAreScaledThroughTheirRegistration) {
    double finestra = 500;
    // The registered function holds a reference to a local variable, so no conversion of this
    // program may run after the test body ends. Registering must come before
    // ConvertiUnitaDerivati, which calls the functions it finds in the list.
    programma->conversioniDerivati.push_back(
        [&finestra] { finestra *= suite::Impostazioni().FattoriUnita[suite::Lunghezza]; });
    Fattori(0.01, 1, 1);
    ConvertiUnitaDerivati(*programma);
    // 500 times 0.01, applied once; a registration run twice would give 0.05.
    EXPECT_DOUBLE_EQ(finestra, 5);
}

TEST_F(ConversioneUnita, ChangeOfUnitsCarriesTheCalculationPointSpacing) {
    programma->progetto.PassoPuntiCalcolo = 50;
    Fattori(0.01, 1, 1);
    // An empty callback is allowed: the data are converted and there is nothing to recalculate.
    CambiaUnita(*programma, nullptr);
    EXPECT_DOUBLE_EQ(programma->progetto.PassoPuntiCalcolo, 0.5);
}

TEST_F(ConversioneUnita, ChangeOfUnitsCarriesTheSpanDimensionLinesWithTheNodes) {
    // mm -> m: every model's nodes and the offsets of its span dimension
    // lines by the same ratio, so that the lines stay where they were drawn.
    ProgrammaKOLV& p = *programma;
    p.progetto.NPref = 1;
    ModelliTelaioKOLV& m = p.modelli;
    // One model from each per-index family plus the second-phase model. The pointers refer to
    // models inside the program, so they own nothing and show the converted values after the call.
    TdatiGOLP* modelli[] = {&m.ModelliFase1T0[1], &m.ModelliGettoSoletta[1], &m.ModelliSollevamento[1],
                            &m.ModelliTrasporto[1], &m.ModelloFase2};
    for (TdatiGOLP* t : modelli) {
        t->NNodi = 2;
        t->XNodo[1] = 0, t->XNodo[2] = 30000;
        // Both spans must be counted for their dimension lines to be scaled. One offset is
        // negative, so the check also shows that the sign is kept: -1500 becomes -1.5.
        t->NCampate = 2;
        t->QuotaCampata[1] = -1500, t->QuotaCampata[2] = 250;
    }
    Fattori(0.001, 1, 1);
    CambiaUnita(p, nullptr);
    for (TdatiGOLP* t : modelli) {
        EXPECT_DOUBLE_EQ(t->XNodo[2], 30);
        EXPECT_DOUBLE_EQ(t->QuotaCampata[1], -1.5);
        EXPECT_DOUBLE_EQ(t->QuotaCampata[2], 0.25);
    }
}

// Fixture for tests that begin where a running program stands: units chosen and data already
// converted. Here FattoriUnita goes from the base units cm and N to the current units, 0.01 for
// length and 0.001 for force, and is not a ratio between two user choices.
class Protocollo : public ::testing::Test {
protected:
    void SetUp() override {
        test::ImpostazioniSuiteProva();
        programma = test::ProgrammaAvviato();
        // The units have to be chosen before ConvertAtStart, which reads their factors. It may run
        // only once per program, as a second run would scale the defaults again.
        test::UnitaCorrenti("m", "kN", "rad");
        ConvertAtStart(*programma);
    }
    std::unique_ptr<ProgrammaKOLV> programma;
};

TEST_F(Protocollo, AfterAChangeOfUnitsTheFactorsAreTheCurrentUnitsAgain) {
    // m -> mm: the dialog names the new unit and leaves the ratio 1000.
    suite::ImpostazioniSuite& s = suite::Impostazioni();
    s.NomiUnita[suite::Lunghezza] = "mm";
    // 10 is the number of millimetres in a centimetre and 0.01 the number of metres, so their
    // quotient is the ratio from the old unit to the new one.
    s.FattoriUnita[suite::Lunghezza] = 10 / 0.01;
    const double appoggio = programma->progetto.XAppoggio[2];
    double alRicalcolo = 0;
    // Reads the factor during the recalculation and not just afterwards, because a calculation
    // that still saw the ratio 1000 would convert its base values wrongly.
    CambiaUnita(*programma, [&] { alRicalcolo = s.FattoriUnita[suite::Lunghezza]; });
    EXPECT_DOUBLE_EQ(programma->progetto.XAppoggio[2], appoggio * 1000);
    // A routine reading the factor turns base centimetres into millimetres.
    EXPECT_DOUBLE_EQ(alRicalcolo, 10);
    // Back to base centimetres into the new unit. If the ratio 1000 were left behind, the next
    // routine to use the factor would be wrong by a hundred times.
    EXPECT_DOUBLE_EQ(s.FattoriUnita[suite::Lunghezza], 10);
    EXPECT_DOUBLE_EQ(s.FattoriUnita[suite::Forza], 0.001);
}

TEST_F(Protocollo, StartPutsSettingsMaterialsAndProjectInTheCurrentUnits) {
    // N/cm² to kN/m²: x 10; cm to m: x 0.01.
    EXPECT_DOUBLE_EQ(programma->progetto.CalcestruzzoPref.Rck, 55000);
    // Class 11 of the catalogue holds the same 55 N/mm² as the project default, so settings and
    // project must agree after the start.
    EXPECT_DOUBLE_EQ(programma->impostazioni.RckClasseCls[11], 55000);
    EXPECT_DOUBLE_EQ(programma->impostazioni.GriglieGrafici[1].XMax, 40);
    // The base modulus of 3 500 000 N/cm² times 10. Suite materials, settings and project are
    // three separate stores, and each must be converted exactly once.
    EXPECT_DOUBLE_EQ(suite::Impostazioni().MaterialiBase[1].E, 35000000);
    EXPECT_DOUBLE_EQ(programma->progetto.ModuloElasticoPrefJWX, 35000000);
    // Per-beam slots beyond the beam count too: a beam added later starts
    // from support bars 40 cm long at 3 cm, in metres.
    EXPECT_DOUBLE_EQ(programma->progetto.BarreAppoggioPref[3].Length, 0.4);
    EXPECT_DOUBLE_EQ(programma->progetto.BarreAppoggioPref[3].Z, 0.03);
}

TEST_F(Protocollo, NewProjectConvertsEachDefaultOnce) {
    ProgettoKOLV& p = programma->progetto;
    // Values that a reset must wipe out, so that the checks cannot pass on what the start had left
    // behind.
    p.NPref = 3;
    p.CalcestruzzoPref.Rck = 1;
    ResetProjectInCurrentUnits(*programma);
    EXPECT_EQ(p.NPref, 0);
    // 5500 here would mean that the default was not converted, 550000 that it was converted twice.
    EXPECT_DOUBLE_EQ(p.CalcestruzzoPref.Rck, 55000);
    EXPECT_DOUBLE_EQ(p.ModuloElasticoPrefJWX, suite::Impostazioni().MaterialiBase[1].E);
    EXPECT_DOUBLE_EQ(p.ModuloElasticoGettoJWX, 35000000);
    // Resetting the project must not touch the settings or the suite materials, which were already
    // converted at the start; another pass would give 550000 here.
    EXPECT_DOUBLE_EQ(programma->impostazioni.RckClasseCls[11], 55000);
    EXPECT_DOUBLE_EQ(suite::Impostazioni().MaterialiBase[1].E, 35000000);
    EXPECT_EQ(suite::Impostazioni().FattoriUnita[suite::Lunghezza], 0.01);
}

TEST_F(Protocollo, OpenConvertsBothHalvesFromBaseUnits) {
    ProgettoKOLV& p = programma->progetto;
    // The count is set first, since the support position is converted only within it.
    p.NAppoggi = 1;
    p.XAppoggio[1] = 1500;           // as read from the main file, cm
    p.CalcestruzzoGetto.Rck = 4000;  // as read from the companion file, N/cm²
    // Position and strength stand for the two files of a project: 1500 cm becomes 15 m, and 4000
    // N/cm² becomes 40000 kN/m².
    ConvertAfterOpen(p, false);
    EXPECT_DOUBLE_EQ(p.XAppoggio[1], 15);
    EXPECT_DOUBLE_EQ(p.CalcestruzzoGetto.Rck, 40000);
}

TEST_F(Protocollo, WorkInBaseUnitsIsUndoneEvenWhenItFails) {
    ProgettoKOLV& p = programma->progetto;
    p.NAppoggi = 1;
    p.XAppoggio[1] = 15;
    double visto = 0;
    // The first function converts the data with whatever factors are set and is used in both
    // directions; the second is the work done in between. The exception must reach the caller, but
    // only after the data have been converted back.
    EXPECT_THROW(InBaseUnits([&p] { ConvertiUnitaJWX(p, false); },
                             [&] {
                                 visto = p.XAppoggio[1];
                                 throw std::runtime_error("disk full");
                             }),
                 std::runtime_error);
    // Shows that the work really ran on base units, 15 m seen as 1500 cm. Without it, a version
    // that never converted would pass the check below.
    EXPECT_DOUBLE_EQ(visto, 1500);
    // Without the conversion back on the failure path, the project would be left in centimetres
    // while the program takes it for metres.
    EXPECT_DOUBLE_EQ(p.XAppoggio[1], 15);
}

TEST_F(Protocollo, ConstantsInBaseUnitsAreUndoneEvenWhenTheWorkFails) {
    // Current units m and kN: a modulus of 3 500 000 N/cm² is 35 000 000 kN/m².
    double modulo = 0, visto = 0;
    // Here the constants are converted, the suite materials and the catalogue in the settings, and
    // no conversion function is passed in. Both are read inside the work and again after the
    // exception.
    EXPECT_THROW(ConCostantiInUnitaBase(*programma,
                                        [&] {
                                            modulo = suite::Impostazioni().MaterialiBase[1].E;
                                            visto = programma->impostazioni.RckClasseCls[11];
                                            throw std::runtime_error("no memory");
                                        }),
                 std::runtime_error);
    EXPECT_DOUBLE_EQ(modulo, 3500000);
    EXPECT_DOUBLE_EQ(visto, 5500);  // 55 N/mm² in N/cm²
    EXPECT_DOUBLE_EQ(suite::Impostazioni().MaterialiBase[1].E, 35000000);
    EXPECT_DOUBLE_EQ(programma->impostazioni.RckClasseCls[11], 55000);
    // The factors themselves must be restored as well, or every later conversion would start from
    // the wrong units.
    EXPECT_DOUBLE_EQ(suite::Impostazioni().FattoriUnita[suite::Lunghezza], 0.01);
    EXPECT_DOUBLE_EQ(suite::Impostazioni().FattoriUnita[suite::Forza], 0.001);
}

TEST(MascheraTrefoli, CopyOfFewerLevelsKeepsTheDestinationsOtherLevels) {
    MascheraTrefoli sorgente, destinazione;
    sorgente.NLivelliMaschera = 3;
    for (int k = 1; k <= 5; ++k) {
        // The destination gets recognisable numbers, 101 to 105 for the levels and 201 to 205 for
        // hole 4, so that anything the copy should have left alone can be told from what it wrote.
        destinazione.YLivello[k] = 100 + k;
        destinazione.NForiLivello[k] = 4;
        destinazione.XForo[k][4] = 200 + k;
    }
    destinazione.NLivelliMaschera = 5;
    for (int k = 1; k <= 3; ++k) {
        sorgente.YLivello[k] = k;
        sorgente.NForiLivello[k] = 2;
        // Level 2 of the source gets the holes 20 and 21, which cannot be mistaken for the numbers
        // in the destination.
        sorgente.XForo[k][1] = 10 * k;
        sorgente.XForo[k][2] = 10 * k + 1;
    }
    sorgente.DatiMaschera[10] = 7;
    sorgente.ChiusuraMaschera = 9;
    CopiaMascheraTrefoli(destinazione, sorgente);
    // The count follows the source and drops from 5 to 3. Levels 4 and 5 are then no longer
    // counted, yet their stored values must remain, as checked below.
    EXPECT_EQ(destinazione.NLivelliMaschera, 3);
    EXPECT_EQ(destinazione.YLivello[3], 3);
    EXPECT_EQ(destinazione.XForo[2][2], 21);
    EXPECT_EQ(destinazione.NForiLivello[2], 2);
    // The source has two holes in level 2, so hole 4 of the destination keeps 200 + 2.
    EXPECT_EQ(destinazione.XForo[2][4], 202);  // beyond the source's holes
    EXPECT_EQ(destinazione.YLivello[4], 104);
    EXPECT_EQ(destinazione.YLivello[5], 105);
    EXPECT_EQ(destinazione.DatiMaschera[10], 7);
    EXPECT_EQ(destinazione.ChiusuraMaschera, 9);

    // Source and destination may be the same record, so the copy must not clear the destination
    // before reading the source.
    CopiaMascheraTrefoli(destinazione, destinazione);  // the same record
    EXPECT_EQ(destinazione.XForo[2][2], 21);
}

TEST(MascheraTrefoli, SectionRecordTemplateScalesLikeTheProjectTemplate) {
    // There is no fixture here, so the test prepares the suite settings itself before it sets the
    // length ratio in them.
    test::ImpostazioniSuiteProva();
    Fattori(0.01, 1, 1);
    sections::TdatiKOLV dati;
    MascheraTrefoli maschera;
    for (int i = 1; i <= 10; ++i) dati.DatiMaschera[i] = maschera.DatiMaschera[i] = 100 * i;
    dati.NLivelliMaschera = maschera.NLivelliMaschera = 2;
    // Entry 0 is a filler in all these lists: level 1 has one hole at 5, level 2 has two at 6 and
    // 7.
    dati.NForiLivello = {0, 1, 2};
    dati.YLivello = {0, 10, 20};
    dati.XForo = {{0}, {0, 5}, {0, 6, 7}};
    maschera.NForiLivello = {0, 1, 2};
    maschera.YLivello = {0, 10, 20};
    maschera.XForo[1][1] = 5;
    maschera.XForo[2][1] = 6;
    maschera.XForo[2][2] = 7;
    ConvertiMascheraTrefoli(dati);
    ConvertiMascheraTrefoli(maschera);
    // Both record types must go through the same arithmetic, so the results are compared exactly.
    // The checks below then pin the actual numbers, as two equally wrong results would pass here.
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(dati.DatiMaschera[i], maschera.DatiMaschera[i]) << i;
    EXPECT_DOUBLE_EQ(dati.DatiMaschera[1], 100 * 1e-4);  // area
    // Entry 8 is a plain number in the template data and keeps its value, although the entries
    // around it were filled in the same way.
    EXPECT_EQ(dati.DatiMaschera[8], 800);                 // webs
    EXPECT_EQ(dati.YLivello[2], maschera.YLivello[2]);
    EXPECT_EQ(dati.XForo[2][2], maschera.XForo[2][2]);
    EXPECT_DOUBLE_EQ(dati.XForo[2][2], 0.07);

    // The lists still hold two levels. The conversion must stop where they end and still scale
    // what is there: 0.07 times 0.01 gives 0.0007.
    dati.NLivelliMaschera = 9;  // a count beyond the arrays scales what exists
    ConvertiMascheraTrefoli(dati);
    EXPECT_DOUBLE_EQ(dati.XForo[2][2], 0.0007);
}

}  // namespace
}  // namespace kolv
