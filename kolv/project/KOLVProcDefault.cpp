/*
 * Builds the starting state of a project by copying a prepared default object over each half, then
 * overwriting selected fields with values from the suite settings, the catalogue and the program
 * state. ElenchiNomi separately sets the name lists, the state values, the frame models and the
 * strand drawings. The calls are linked through shared data: ElenchiNomi hands the project's
 * current design code to the frames and sets the bar length that DefaultProgettoKQV copies into
 * the support bars. DefaultProgettoJWX in turn brings that design code back to its default.
 */
#include "kolv/project/KOLVProcDefault.h"

#include <cmath>
#include <memory>
#include <utility>

#include "foundation/Initiera.h"
#include "foundation/Testi.h"
#include "platform/MemoriaGrande.h"

namespace kolv {
namespace {

// One half of the project with its member defaults, made once. The halves are
// megabytes of tables: a fresh one for every reset would first have to be
// mapped and cleared, where a copy only overwrites the project's own memory.
template <class Meta>
const Meta& Vuoto() {
    // A function-local static gives one object per Meta, built on the first call. C++ makes
    // concurrent first callers wait until it is ready, and a construction that throws is tried
    // again at the next call.
    static const platform::PuntatoreGrande<const Meta> vuoto = platform::CreaGrande<const Meta>();
    return *vuoto;
}

// Resets one half of the project to its member defaults.
template <class Meta>
void Azzera(Meta& meta) {
    meta = Vuoto<Meta>();
}

// A catalogue entry when the catalogue (possibly replaced by the settings file)
// has it, the empty value otherwise.
template <class T>
T Voce(const std::vector<T>& lista, int indice) {
    // Index 11 needs a list of at least 12 elements. A shorter list yields a value-initialised T,
    // such as an empty string, so a missing class leaves blank data and raises no error.
    return indice >= 0 && indice < static_cast<int>(lista.size()) ? lista[indice] : T{};
}

void Materiali(ProgettoKOLV& p, const ImpostazioniKOLV& cat) {
    const suite::ImpostazioniSuite& suite = suite::Impostazioni();
    // Both concretes take their weight from the suite's material 1, not from the class catalogue,
    // so changing the class leaves UnitWeight alone.
    const double pesoCls = suite.MaterialiBase[1].Peso;

    CalcestruzzoPrefabbricato& cp = p.CalcestruzzoPref;
    constexpr int ClassePref = 11, ClasseGetto = 6;  // "C45/55", "C28/35"
    cp.ClassName = Voce(cat.NomeClasseCls, ClassePref);
    cp.Rck = Voce(cat.RckClasseCls, ClassePref);
    cp.E = Voce(cat.EClasseCls, ClassePref);
    // Derived from the Rck just read, so it has to follow that line: an Rck of 55 gives 38.5, and
    // a class missing from the catalogue gives 0 for both.
    cp.Rckj = 0.7 * cp.Rck;
    cp.UnitWeight = pesoCls;
    cp.Shrinkage = -0.0003;
    cp.Creep = 2.3;
    cp.ShrinkageBeforeCutting = 25.5;
    cp.DurationChoice = 2;
    cp.ShrinkageToCast = 25.5;
    cp.SafetyFactor = cat.CoeffSicurezzaDefault[1];

    CalcestruzzoInOpera& cg = p.CalcestruzzoGetto;
    cg.ClassName = Voce(cat.NomeClasseCls, ClasseGetto);
    cg.Rck = Voce(cat.RckClasseCls, ClasseGetto);
    cg.E = Voce(cat.EClasseCls, ClasseGetto);
    cg.UnitWeight = pesoCls;
    cg.Shrinkage = -0.0003;
    cg.Creep = 2.3;
    cg.ShrinkageDuringCuring = 0;
    cg.DayCount = 10000;
    cg.SafetyFactor = cat.CoeffSicurezzaDefault[2];
    cg.DifferentialShrinkage = false;

    AcciaioLentoProgetto& al = p.AcciaioLento;
    al.Name = Voce(cat.NomeAcciaioLentoCatalogo, 1);
    al.Fyk = Voce(cat.FykAcciaioLentoCatalogo, 1);
    al.E = suite.MaterialiBase[2].E;
    al.N = 6;
    al.SafetyFactor = 1.15;

    // One steel is in use, but all slots from 1 to MaxAcciaiPrec receive the same data, so an
    // entry beyond the count is already complete. Slot 0 keeps what the reset left there.
    p.NAcciaiPrec = 1;
    for (int i = 1; i <= MaxAcciaiPrec; ++i) {
        AcciaioPrecProgetto& a = p.AcciaioPrec[i];
        a.Name = Voce(cat.NomeAcciaioPrecCatalogo, 1);
        a.Fp1k = Voce(cat.FpkAcciaioPrecCatalogo, 1);
        a.E = Voce(cat.EAcciaioPrecCatalogo, 1);
        a.N = 6;
        a.SafetyFactor = 1.15;
        a.RelaxationBeforeCutting = 41.4;
        a.RelaxationChoice = 2;
        a.RelaxationToCast = 25.9;
        a.RelaxationClass = 2;
    }
}

void OpzioniVista(ProgettoKOLV& p, const ImpostazioniKOLV& cat) {
    OpzioniVistaInputProgetto& vi = p.OpzioniVistaInput;
    for (auto& trave : vi.Cavipretesi2) trave.fill(true);
    for (auto& trave : vi.Cavipretesi3) trave.fill(true);
    vi.Cavipostesi2.fill(false);
    vi.Cavipostesi3.fill(true);

    static constexpr int Tempi[NumeroTipiDiagramma] = {4, 4, 4, 0, 4, 4, 2, 0, 0};
    OpzioniVistaOutputProgetto& vo = p.OpzioniVistaOutput;
    for (int k = 0; k < NumeroTipiDiagramma; ++k) {
        OpzioniDiagramma& d = vo.Diagrammi[k];
        d.TempoDiagramma = Tempi[k];
        // The catalogue's scales are numbered from 1 and the diagrams here from 0: diagram 0 takes
        // scale 1, diagram 8 takes scale 9.
        d.SuddivisioniDiagramma = cat.ScaleDiagrammiDefault[k + 1];
        d.ElementiDiagramma.fill(true);
        // Has to come after the fill, which would otherwise switch element 0 on again.
        d.ElementiDiagramma[0] = false;
        // The structure is drawn with diagrams 0 and 6 only; on the next line diagram 3 is the one
        // that gets both menu flags off.
        d.StrutturaDiagramma = k == 0 || k == 6;
        d.MenuSelezioneDiagramma = {k != 3, k != 3};
        // One element more than SpanLabelTableSpans, so that the span number itself is a valid
        // index. Labels from an earlier project are dropped by the assign.
        for (TabellaEtichetteCampate& tabella : d.TabelleEtichette)
            tabella.assign(SpanLabelTableSpans + 1, {});
    }
}

}  // namespace

void PreparaDefault() {
    // The returned references are ignored: the calls matter for building the statics. The two
    // types must stay the ones that the resets pass to Azzera, or the first reset would still have
    // to build its own object.
    Vuoto<DatiProgettoJWX>();
    Vuoto<DatiProgettoKQV>();
}

void DefaultProgettoJWX(ProgettoKOLV& progetto) {
    // Binding to the base type makes Azzera deduce DatiProgettoJWX, so the assignment overwrites
    // this half and leaves the companion half as it was.
    DatiProgettoJWX& p = progetto;
    Azzera(p);
    p.SollPuntoComb = TabellaSollPuntoComb();  // its memory goes back, not only its values
    const suite::ImpostazioniSuite& suite = suite::Impostazioni();
    p.ModuloElasticoPrefJWX = suite.MaterialiBase[1].E;
    p.ModuloElasticoGettoJWX = suite.MaterialiBase[1].E;
    // Normativa has just been reset, so the column read is that of the default design code,
    // whatever the project held before. Rows 1 and 2 supply the two factors.
    p.CoeffCarichiFase1 = {suite.ParametriNorme[1][p.Normativa], suite.ParametriNorme[2][p.Normativa]};
    p.SottocasoCombinazione.fill(3);
}

void DefaultProgettoKQV(ProgrammaKOLV& programma) {
    ProgettoKOLV& p = programma.progetto;
    // Without the cast Azzera would deduce the whole ProgettoKOLV and wipe the main-file half too.
    Azzera(static_cast<DatiProgettoKQV&>(p));
    const ImpostazioniKOLV& cat = programma.impostazioni;

    // Must run before the supplementary reinforcement below, whose stress is 0.7 times the Fyk set
    // here: a Fyk of 450 gives 315.
    Materiali(p, cat);
    p.SchemaSollevamento.Check.fill(true);
    // The beams are numbered from 1, so the unused entry 0 is switched off after the fill.
    p.SchemaSollevamento.Check[0] = false;
    p.SchemaSollevamento.DynamicIncrement = 0.15;
    p.SchemaTrasporto.DynamicIncrement = 0.3;
    p.GuaineSimmetriche.fill(true);
    for (BarreAppoggio& b : p.BarreAppoggioPref) b.Length = programma.stato.LunghezzaBarreAppoggioDefault;
    for (ArmatureSupplementari& a : p.ArmatureSupplementariPref) a.Stress = 0.7 * p.AcciaioLento.Fyk;
    for (BarraLongitudinale& b : p.BarraLongGetto) b.Symmetric = false;
    for (ZonaStaffe& z : p.ZonaStaffeGetto) {
        z.Diameter = 12;
        z.Symmetric = false;
    }
    OpzioniVista(p, cat);

    ModelliTelaioKOLV& m = programma.modelli;
    // The frame models sit outside the project, so Azzera does not reach them and the span data of
    // an earlier project has to be cleared field by field.
    TdatiGOLP& fase2 = m.ModelloFase2;
    fase2.NCampate = 0;
    fase2.NodoInizCampata.fill(0);
    fase2.NodoFinCampata.fill(0);
    fase2.DatoCampata.fill(2);
    fase2.QuotaCampata.fill(0);
    fase2.OpzioniDisegno = {true, true, true, true};
    for (TdatiGOLP& getto : m.ModelliGettoSoletta) getto.OpzioniDisegno = {false, false, true, true};
}

void ElenchiNomi(ProgrammaKOLV& programma) {
    using suite::TestoNumerato;
    StatoKOLV& s = programma.stato;

    const char* const tipiComb[] = {
        "0918<combinazioni non definite>", "0919SLU Persistenti/Transitorie STR",
        "0920SLU Eccezionali", "0921SLE Rare", "0922SLE Frequenti", "0923SLE Quasi Permanenti",
        "0924SLU Sismiche SLV", "0925SLE Sismiche SLD", "0926SLU Persistenti/Transitorie GEO"};
    // Combination types are numbered from 0, with entry 0 for the undefined case. The lists of
    // instants, actions, checks and steel types start at 1 and therefore read their source arrays
    // at i - 1; the design codes start at 0 again.
    for (int i = 0; i <= 8; ++i) s.NomiTipiComb[i] = TestoNumerato(tipiComb[i]);

    const char* const istanti[] = {
        "0927t=0 dopo taglio trefoli", "0928t=0 dopo applicaz. cavi postesi A",
        "0929t=0 in sollevamento", "0930in trasporto", "0931dopo getto in opera",
        "0932dopo iniezione cavi postesi B", "0933t=inf.", "0934dopo postensione + cambio vincoli"};
    for (int i = 1; i <= 8; ++i) s.NomiIstanti[i] = TestoNumerato(istanti[i - 1]);

    const char* const azioni[] = {"0935Permanente", "0936Variabile", "0937Precompressione",
                                  "0938Deformazione impressa", "0939Eccezionale", "0940Sismica"};
    for (int i = 1; i <= 6; ++i) s.NomiAzioni[i] = TestoNumerato(azioni[i - 1]);

    const char* const verifiche[] = {
        "0941SLU Md su Mr", "0942SLU Vd su Vr", "0943SLU Td su Tr", "0944SLU V+T",
        "0945SLE tensioni cls", "0946SLE tensioni acciai", "0947SLE apertura fessure",
        "0948SLE deformazioni", "0949SLU V interfaccia "};
    for (int i = 1; i <= 9; ++i) s.NomiVerifiche[i] = TestoNumerato(verifiche[i - 1]);

    const char* const tipiAcciaio[] = {"0950trecce e trefoli", "0951trecce e trefoli stabilizzati",
                                       "0952barre laminate"};
    for (int i = 1; i <= 3; ++i) s.NomiTipiAcciaioPrec[i] = TestoNumerato(tipiAcciaio[i - 1]);

    const char* const normative[] = {
        "0953Normativa Italiana DM 04/05/1990",
        "0954DM 14/01/2008 - Norme tecniche per le costruzioni",
        "0955Eurocodice 1",
        "0954DM 17/01/2018 - Norme tecniche per le costruzioni",
        "0956RFI IFS002A \"Specifica per la progettazione e l'esecuzione di cavalcavia e "
        "passerelle pedonali sulla sede ferroviaria\""};
    for (int i = 0; i <= 4; ++i) s.NomiNormative[i] = TestoNumerato(normative[i]);
    s.NomeBarreAppoggio = TestoNumerato("0917armatura longit. appoggio");

    suite::Impostazioni().UnitaNonUsate = 26;  // mass, pressure, temperature
    s.VerificaRichiesta = false;
    s.CalcoloInCorso = false;
    s.InizioCalcolo = false;
    s.DatiSalvati = true;
    s.NomeFileProgetto.clear();
    s.PrimoArgomento.clear();
    s.FinestraOspite = 0;
    s.VistaAttiva = 2;
    s.LunghezzaBarreAppoggioDefault = 40.0;
    s.IstanteVisualizzato = 6;
    s.PanInCorso = false;
    s.PrimoCapitoloRelazione = 1;
    s.MenuAcciaiSintetico = true;
    s.MostraPuntiCampione = false;

    ProgettoKOLV& p = programma.progetto;
    p.PassoPuntiCalcolo = 0.0;
    p.EstensioniModello = {};
    p.LunghezzaPref = {};
    p.XInizioGetto = {};

    ModelliTelaioKOLV& m = programma.modelli;
    const suite::ImpostazioniSuite& suite = suite::Impostazioni();
    // The frames receive the Normativa the project holds at this moment, so the project's design
    // code must be settled before this call.
    for (int b = 1; b <= MaxPref; ++b) {
        InizializzaTelaio(m.ModelliFase1T0[b], p.Normativa, suite);
        InizializzaTelaio(m.ModelliGettoSoletta[b], p.Normativa, suite);
        InizializzaTelaio(m.ModelliSollevamento[b], p.Normativa, suite);
        InizializzaTelaio(m.ModelliTrasporto[b], p.Normativa, suite);
    }
    InizializzaTelaio(m.ModelloFase2, p.Normativa, suite);

    // Strand layouts of a tendon's cross-section, in strand radii.
    DisposizioneTrefoliTabelle& d = s.DisposizioneTrefoli;
    // Starting from a fresh table leaves the positions that no layout below fills at their
    // defaults.
    d = DisposizioneTrefoliTabelle{};
    // Strands have radius 1 and u is half the pitch: centres at -1.2 and 1.2 are 2.4 apart, which
    // leaves a gap of 0.4 between the circles.
    const double u = 1.2, r2 = std::sqrt(2.0), r3 = std::sqrt(3.0);
    // Stores a layout under its strand count n, with the points numbered from 1 in list order.
    // Each list must hold exactly n pairs, horizontal coordinate first.
    auto poni = [&d](int n, std::initializer_list<std::pair<double, double>> punti) {
        int i = 0;
        for (const auto& [h, v] : punti) {
            ++i;
            d.Horizontal[n][i] = h;
            d.Vertical[n][i] = v;
        }
    };
    poni(1, {{0, 0}});
    poni(2, {{0, -u}, {0, u}});
    // An equilateral triangle of side 2u centred on the origin: the points are about (1.386, 0)
    // and (-0.693, ±1.2), each 2.4 from the others.
    poni(3, {{2 * u / r3, 0}, {-u / r3, -u}, {-u / r3, u}});
    poni(4, {{u, -u}, {u, u}, {-u, -u}, {-u, u}});
    // The corners lie at r2 * u = 1.697 on both axes, which puts them 2.4 from the central strand.
    poni(5, {{0, 0}, {r2 * u, -r2 * u}, {-r2 * u, -r2 * u}, {-r2 * u, r2 * u}, {r2 * u, r2 * u}});
    // A hexagon of radius 2u with an empty centre; the layout of 7 is the same ring around a
    // central strand.
    poni(6, {{u, -r3 * u}, {-u, -r3 * u}, {-2 * u, 0}, {-u, r3 * u}, {u, r3 * u}, {2 * u, 0}});
    poni(7, {{0, 0}, {u, -r3 * u}, {-u, -r3 * u}, {-2 * u, 0}, {-u, r3 * u}, {u, r3 * u}, {2 * u, 0}});
    poni(8, {{0, -u}, {0, u}, {2.5 * u, -u}, {2.5 * u, u}, {-2.5 * u, -u}, {-2.5 * u, u}, {0, -3 * u},
             {0, 3 * u}});
    poni(9, {{0, 0}, {0, -2 * u}, {0, 2 * u}, {2 * u, 0}, {-2 * u, 0}, {2 * u, -2 * u}, {-2 * u, 2 * u},
             {-2 * u, -2 * u}, {2 * u, 2 * u}});
    poni(10, {{0, -u}, {0, u}, {r3 * u, 0}, {-r3 * u, 0}, {r3 * u, -2 * u}, {r3 * u, 2 * u},
              {-r3 * u, -2 * u}, {-r3 * u, 2 * u}, {0, -3 * u}, {0, 3 * u}});
    poni(11, {{0, 0}, {0, -2 * u}, {0, 2 * u}, {2 * u, 0}, {-2 * u, 0}, {2 * u, -2 * u}, {2 * u, 2 * u},
              {-2 * u, -2 * u}, {-2 * u, 2 * u}, {0, -4 * u}, {0, 4 * u}});
    // A four by four grid of pitch 2u without its four corners.
    poni(12, {{u, -u}, {u, u}, {-u, -u}, {-u, u}, {u, -3 * u}, {u, 3 * u}, {-u, -3 * u}, {-u, 3 * u},
              {3 * u, -u}, {3 * u, u}, {-3 * u, -u}, {-3 * u, u}});
}

}  // namespace kolv
