#include "kolv/project/KOLVProcFileKQV.h"

#include <exception>
#include <functional>
#include <new>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Testi.h"
#include "foundation/Unita.h"
#include "kolv/project/FileProgettoTesto.h"
#include "kolv/project/KOLVProcUnita.h"

namespace kolv {

namespace {

std::function<void()>& Animazione() {
    static std::function<void()> animazione;
    return animazione;
}

int Fino(int n, int massimo) { return std::clamp(n, 0, massimo); }

// ---------------------------------------------------------------- writing

void ScriviEtichetta(ScrittoreProgetto& out, const EtichettaElemento& e) {
    for (bool c : e.ContenutoEtichetta) out.Booleano(c);
    for (int v = 1; v <= 2; ++v) {
        out.Booleano(e.EtichettaMostrata[v]);
        out.R(e.SpostamentoEtichetta[v].DX).R(e.SpostamentoEtichetta[v].DY).Fine();
    }
}

void ScriviBarra(ScrittoreProgetto& out, const BarraLongitudinale& b) {
    out.Riga(b.Description);
    out.I(b.Count).R(b.Diameter).R(b.StartDistance).I(b.StartRef).R(b.EndDistance).I(b.EndRef).R(b.Y).R(b.Z).Fine();
    out.Booleano(b.Symmetric);
}

void ScriviZona(ScrittoreProgetto& out, const ZonaStaffe& z) {
    out.Riga(z.Description);
    out.I(z.Legs).R(z.Diameter).R(z.Spacing).R(z.StartDistance).I(z.StartRef).R(z.EndDistance).I(z.EndRef)
        .I(z.Roles).Fine();
    out.Booleano(z.Symmetric);
}

void ScriviQuote(ScrittoreProgetto& out, const ListaQuoteUtente& l) {
    out.Intero(l.N);
    for (int i = 1; i <= Fino(l.N, MaxQuoteUtente); ++i) {
        const QuotaUtente& q = l.Quote[i];
        for (const EstremoQuota& e : q.Ends) out.I(e.Kind).I(e.Element).I(e.SubElement).I(e.Index);
        out.I(q.Mode).R(q.Offset).T(q.Text).Fine();
    }
}

void ScriviCavo(ScrittoreProgetto& out, const CavoPosteso& c) {
    out.Riga(c.Description);
    out.Riga(c.StrandType);
    out.R(c.Area).I(c.Strands).I(c.Material).I(c.ReportInteger).R(c.InitialStress).I(c.JackingEnd).Fine();
    out.R(c.DuctDiameter).R(c.Friction).R(c.Wobble).Fine();
}

void ScriviTracciato(ScrittoreProgetto& out, const TracciatoCavo& t) {
    out.Intero(t.N);
    for (int k = 1; k <= Fino(t.N, MaxPuntiTracciato); ++k) out.R(t.Points[k].X).R(t.Points[k].Y).R(t.Points[k].Z).Fine();
}

void ScriviGenerazione(ScrittoreProgetto& out, const GenerazioneCavo& g) {
    out.Intero(g.N);
    for (int s = 1; s <= Fino(g.N, MaxTrattiGenerazione); ++s) {
        const TrattoGenerazioneCavo& t = g.Tratti[s];
        out.R(t.Values[1]).R(t.Values[2]).R(t.Values[3]).Fine();
        out.R(t.Values[4]).R(t.Values[5]).R(t.Values[6]).Fine();
        out.R(t.Values[7]).R(t.Values[8]).Fine();
        out.Intero(t.Shape);
    }
}

// The two label tables of one diagram kind, span by span.
void ScriviTabellaEtichette(ScrittoreProgetto& out, const TabellaEtichetteCampate& t, int campate) {
    for (int s = 1; s <= campate; ++s)
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 4; ++c) {
                const bool presente = static_cast<std::size_t>(s) < t.size();
                out.R(presente ? t[s][r][c][0] : 0.0).R(presente ? t[s][r][c][1] : 0.0).Fine();
            }
}

void ScriviKQV(suite::ScritturaTesto& file, const ProgettoKOLV& p, const TdatiGOLP& fase2) {
    ScrittoreProgetto out(file, "  ");
    ScrittoreProgetto out1(file, " ");
    const int n = Fino(p.NPref, MaxPref);

    out.Riga(IntestazioneKQV);
    out.Riga(p.IntestazioneKQV[0]);
    out.Riga(p.IntestazioneKQV[1]);
    const CalcestruzzoPrefabbricato& cp = p.CalcestruzzoPref;
    out.Riga(cp.ClassName);
    out.R(cp.UnitWeight).R(cp.Rck).R(cp.Rckj).R(cp.E).R(cp.Shrinkage).R(cp.Creep).R(cp.ShrinkageBeforeCutting)
        .I(cp.DurationChoice).R(cp.ShrinkageToCast).R(cp.SafetyFactor).Fine();
    const CalcestruzzoInOpera& cg = p.CalcestruzzoGetto;
    out.Riga(cg.ClassName);
    out.R(cg.UnitWeight).R(cg.Rck).R(cg.E).R(cg.Shrinkage).R(cg.Creep).R(cg.ShrinkageDuringCuring).I(cg.DayCount)
        .R(cg.SafetyFactor).Fine();
    out.Booleano(cg.DifferentialShrinkage);
    const AcciaioLentoProgetto& al = p.AcciaioLento;
    out.Riga(al.Name);
    out.R(al.Fyk).R(al.E).R(al.N).R(al.SafetyFactor).Fine();
    out.Intero(p.NAcciaiPrec);
    for (int k = 1; k <= Fino(p.NAcciaiPrec, MaxAcciaiPrec); ++k) {
        const AcciaioPrecProgetto& a = p.AcciaioPrec[k];
        out.Riga(a.Name);
        out.R(a.Fp1k).R(a.E).R(a.N).R(a.SafetyFactor).R(a.RelaxationBeforeCutting).I(a.RelaxationChoice)
            .R(a.RelaxationToCast).I(a.RelaxationClass).Fine();
    }

    out.Intero(p.NPref);
    for (int i = 1; i <= n; ++i) {
        const SchemaFase1Trave& s = p.SchemaFase1[i];
        out.Intero(s.Props);
        for (int k = 1; k <= 6; ++k) out.Reale(s.Lengths[k]);
        for (int k = 1; k <= 3; ++k) out.Reale(s.Springs[k]);
    }
    for (int i = 1; i <= n; ++i) {
        out.Booleano(p.SchemaSollevamento.Check[i]);
        out.R(p.SchemaSollevamento.LeftOverhang[i]).R(p.SchemaSollevamento.RightOverhang[i]).Fine();
        out.Booleano(p.SchemaTrasporto.Check[i]);
        for (int k = 1; k <= 4; ++k) out.R(p.SchemaTrasporto.Lengths[i][k]);
        out.Fine();
    }
    out.R(p.SchemaSollevamento.DynamicIncrement).R(p.SchemaTrasporto.DynamicIncrement).Fine();

    out.Riga(BannerCarichiFase1);
    for (int i = 1; i <= n; ++i) {
        const CarichiDistribuitiTrave& d = p.CarichiDistrFase1[i];
        out.Intero(d.N);
        for (int k = 1; k <= Fino(d.N, MaxCarichiFase1); ++k) {
            const CaricoDistribuitoFase1& c = d.Carichi[k];
            out.Riga(c.Description);
            out.R(c.Intensity).R(c.Start).R(c.End).R(c.Fourth).I(c.Stage).Fine();
        }
        const CarichiConcentratiTrave& q = p.CarichiConcFase1[i];
        out.Intero(q.N);
        for (int k = 1; k <= Fino(q.N, MaxCarichiFase1); ++k) {
            const CaricoConcentratoFase1& c = q.Carichi[k];
            out.Riga(c.Description);
            out.R(c.Intensity).R(c.X).R(c.Further).I(c.Stage).Fine();
        }
    }
    for (int k = 1; k <= 6; ++k) out.Booleano(p.CombFase1.FirstPhase[k]);
    for (int k = 1; k <= 8; ++k) out.Booleano(p.CombFase1.Transient[k]);
    for (int k = 1; k <= 5; ++k) out.I(p.TempiCostruzione[k]);
    out.Fine();

    out.Riga(BannerTrefoli);
    for (int i = 1; i <= n; ++i) {
        const MascheraTrefoli& m = p.MascheraTrefoliPref[i];
        const int livelli = Fino(m.NLivelliMaschera, MaxLivelliMaschera);
        const int gruppi = Fino(p.NGruppiTrefoli[i], MaxGruppiTrefoli);
        const LivelliTrefoliTrave& lt = p.LivelliTrefoli[i];
        out.Intero(p.NGruppiTrefoli[i]);
        out.Intero(m.NLivelliMaschera);
        for (int s = 1; s <= livelli; ++s) {
            out.Intero(m.NForiLivello[s]);
            for (int h = 1; h <= Fino(m.NForiLivello[s], MaxForiLivello); ++h) out.IS(lt.Occupazione[s][h]);
            out.Fine();
        }
        for (int g = 1; g <= gruppi; ++g) {
            const GruppoTrefoliProgetto& gr = p.GruppoTrefoli[i][g];
            out.Riga(gr.Description);
            out.Riga(gr.StrandType);
            out.Booleano(gr.Straight);
            out.R(gr.Area).I(gr.Material).R(gr.InitialStress).Fine();
            for (int s = 1; s <= livelli; ++s) {
                const LivelloGruppoTrefoli& l = lt.Gruppi[g][s];
                out.I(l.Strands).I(l.Sheathed).R(l.SheathLength).Fine();
            }
            const GuaineTrefoliGruppo& gu = p.GuaineTrefoli[i][g];
            out.Intero(gu.Deviated);
            out.Booleano(gu.JackingLeft);
            out.Reale(gu.Friction);
            out.Intero(gu.NPoints);
            for (int k = 1; k <= Fino(gu.NPoints, MaxPuntiDeviazione); ++k)
                out.R(gu.Points[k].X).R(gu.Points[k].Y).R(gu.Points[k].Z).Fine();
        }
    }

    out.Riga(BannerCaviPostesi);
    const int nCaviB = Fino(p.NCaviB, MaxCaviB);
    out.Intero(p.NCaviB);
    for (int t = 1; t <= nCaviB; ++t) {
        ScriviCavo(out, p.CavoB[t]);
        ScriviTracciato(out, p.TracciatoCavoB[t]);
        out.Riga("0  0  0");
        out.Riga("0  0  0");
        out.Riga("0");
    }
    out.Riga(BannerArmaturaLenta);

    for (int i = 1; i <= n; ++i) {
        out.Intero(p.NBarreLongPref[i]);
        for (int g = 1; g <= Fino(p.NBarreLongPref[i], MaxBarreLong); ++g) ScriviBarra(out, p.BarraLongPref[i][g]);
    }
    for (int i = 1; i <= n; ++i) {
        out.Intero(p.NZoneStaffePref[i]);
        for (int z = 1; z <= Fino(p.NZoneStaffePref[i], MaxZoneStaffePref); ++z) ScriviZona(out, p.ZonaStaffePref[i][z]);
    }
    for (int i = 1; i <= n; ++i) {
        const BarreAppoggio& b = p.BarreAppoggioPref[i];
        out.I(b.Count).R(b.Diameter).R(b.Length).R(b.Z).Fine();
    }
    for (int i = 1; i <= n; ++i) {
        const ArmatureSupplementari& a = p.ArmatureSupplementariPref[i];
        out.Intero(a.N);
        for (int k = 1; k <= Fino(a.N, MaxArmatureSupplementari); ++k) {
            const RigaArmaturaSupplementare& r = a.Rows[k];
            out.Riga(r.Name);
            out.I(r.First).I(r.Second).R(r.Diameter).I(r.Last).Fine();
        }
        for (double v : a.Values) out.R(v);
        out.I(a.Integer).R(a.Stress).Fine();
    }
    out.Intero(p.NBarreLongGetto);
    for (int g = 1; g <= Fino(p.NBarreLongGetto, MaxBarreLong); ++g) ScriviBarra(out, p.BarraLongGetto[g]);
    out.Intero(p.NZoneStaffeGetto);
    for (int z = 1; z <= Fino(p.NZoneStaffeGetto, MaxZoneStaffeGetto); ++z) ScriviZona(out, p.ZonaStaffeGetto[z]);

    const int nAppoggi = Fino(p.NAppoggi, MaxAppoggi);
    out.Intero(p.NAppoggi);
    for (int a = 1; a <= nAppoggi; ++a) out.Riga(p.NomeAppoggio[a]);
    out.I(p.PercentualeVistaTrasversale).I(p.PercentualeVistaLongitudinale).Fine();
    out.Booleano(p.MostraVistaTrasversale);
    out.Booleano(p.MostraVistaLongitudinale);
    out.Booleano(p.MostraSchemaStatico);
    out.Riga(BannerQuotature);
    ScriviQuote(out, p.QuoteUtente[1]);
    ScriviQuote(out, p.QuoteUtente[2]);
    out.Intero(fase2.NCampate);
    for (int e = 1; e <= Fino(fase2.NCampate, MaxCampateTelaio); ++e)
        out.I(fase2.NodoInizCampata[e]).I(fase2.NodoFinCampata[e]).I(fase2.DatoCampata[e]).R(fase2.QuotaCampata[e])
            .Fine();

    out.Riga(BannerEtichette);
    for (int i = 1; i <= n; ++i)
        for (int g = 1; g <= Fino(p.NGruppiTrefoli[i], MaxGruppiTrefoli); ++g) ScriviEtichetta(out, p.EtichetteTrefoli[i][g]);
    for (int t = 1; t <= nCaviB; ++t) ScriviEtichetta(out, p.EtichetteCaviB[t]);
    for (int i = 1; i <= n; ++i)
        for (int g = 1; g <= Fino(p.NBarreLongPref[i], MaxBarreLong); ++g) ScriviEtichetta(out, p.EtichetteBarrePref[i][g]);
    for (int i = 1; i <= n; ++i)
        for (int z = 1; z <= Fino(p.NZoneStaffePref[i], MaxZoneStaffePref); ++z)
            ScriviEtichetta(out, p.EtichetteStaffePref[i][z]);
    for (int g = 1; g <= Fino(p.NBarreLongGetto, MaxBarreLong); ++g) ScriviEtichetta(out, p.EtichetteBarreGetto[g]);
    for (int z = 1; z <= Fino(p.NZoneStaffeGetto, MaxZoneStaffeGetto); ++z) ScriviEtichetta(out, p.EtichetteStaffeGetto[z]);

    out.Riga(BannerVistaInput);
    const OpzioniVistaInputProgetto& vi = p.OpzioniVistaInput;
    for (int i = 1; i <= n; ++i)
        for (int g = 1; g <= Fino(p.NGruppiTrefoli[i], MaxGruppiTrefoli); ++g) out.Booleano(vi.Cavipretesi2[i][g]);
    for (int t = 1; t <= nCaviB; ++t) out.Booleano(vi.Cavipostesi2[t]);
    for (bool b : {vi.Armaturalentalongitudinale1, vi.Staffe3, vi.Etichetteassipile1, vi.Etichettecavidiprecompressione1,
                   vi.Etichettearmaturalentalongitudinale1, vi.Etichettestaffe1, vi.Griglia1})
        out.Booleano(b);
    for (int i = 1; i <= n; ++i)
        for (int g = 1; g <= Fino(p.NGruppiTrefoli[i], MaxGruppiTrefoli); ++g) out.Booleano(vi.Cavipretesi3[i][g]);
    for (int t = 1; t <= nCaviB; ++t) out.Booleano(vi.Cavipostesi3[t]);
    for (bool b : {vi.Armaturalentalongitudinale2, vi.Staffe4, vi.forifermagetto1, vi.Numerazionevertici1,
                   vi.Etichettecavidiprecompressione2, vi.Etichettearmaturalentalongitudinale2, vi.Etichettestaffe2,
                   vi.Assidiriferimentoglobale1, vi.Assidiriferimentolocale1, vi.Griglia2})
        out.Booleano(b);
    for (bool b : fase2.OpzioniDisegno) out.Booleano(b);
    out.Booleano(vi.Forzediprecompressione1);
    out.Booleano(vi.Reazioniappoggiprovvisori1);
    for (int v = 1; v <= 3; ++v) {
        out.Booleano(p.GriglieVista[v].Shown);
        out.R(p.GriglieVista[v].Spacing1).R(p.GriglieVista[v].Spacing2).I(p.GriglieVista[v].Integer).Fine();
    }

    out.Riga(BannerVistaOutput);
    const OpzioniVistaOutputProgetto& vo = p.OpzioniVistaOutput;
    const auto& d = vo.Diagrammi;
    out.Intero(vo.DiagrammaCorrente);
    for (int k = 0; k < 8; ++k) out.IS(d[k].TempoDiagramma);
    out.Fine();
    for (int k = 0; k < 8; ++k) out.IS(d[k].RigaDiagramma);
    out.Fine();
    for (int k = 0; k < 8; ++k) {
        out.I(0).R(d[k].SuddivisioniDiagramma).Fine();
        for (int i = 1; i <= n; ++i) out.Booleano(d[k].ElementiDiagramma[i]);
        out.Booleano(d[k].GrigliaDiagramma);
        out.Booleano(d[k].StrutturaDiagramma);
    }
    for (int k = 0; k < 8; ++k) out.R(d[k].ScalaOrdinateDiagramma);
    out.Fine();
    for (int k = 0; k < 8; ++k) {
        for (int l = 0; l < 2; ++l) {
            out.Booleano(d[k].MenuSelezioneDiagramma[l]);
            out.R(d[k].PosizioneBox[l].DX).R(d[k].PosizioneBox[l].DY).Fine();
        }
        out.I(d[k].AncoraggioBox[0]).I(d[k].AncoraggioBox[1]).Fine();
    }
    const int campate = std::max(nAppoggi - 1, 0);
    for (int tab = 0; tab < 2; ++tab)
        for (int k = 0; k < 8; ++k) ScriviTabellaEtichette(out, d[k].TabelleEtichette[tab], campate);
    const EtichetteUtenteDiagrammaLista& eu = vo.EtichetteUtenteDiagramma;
    out.Intero(eu.N);
    for (int i = 1; i <= Fino(eu.N, MaxEtichetteDiagramma); ++i) {
        const EtichettaDiagramma& e = eu.Etichette[i];
        for (int v : e.Integers) out.I(v);
        for (double v : e.Reals) out.R(v);
        out.Fine();
        for (bool b : e.Flags) out.Booleano(b);
    }
    const ScelteStampaProgetto& ss = p.ScelteStampa;
    out.Booleano(ss.Sintetica);
    out.Booleano(ss.DatiInput);
    out.Booleano(ss.AccodaImpalcato);
    for (int k = 1; k <= 20; ++k) out.Booleano(ss.Voci[k]);
    for (int k = 1; k <= 20; ++k) out.Booleano(ss.Disegni[k]);
    for (int g = 1; g <= 3; ++g) {
        const GruppoSezioniVerifica& gruppo = p.ZurivovVerifica.Gruppi[g];
        out.Intero(gruppo.N);
        for (int k = 1; k <= Fino(gruppo.N, MaxSezioniVerifica); ++k) out1.R(gruppo.X[k]).T(gruppo.Nome[k]).Fine();
    }
    out.Intero(p.ZurivovVerifica.PrimaPagina);

    // Optional block 1: the strand templates.
    for (int i = 1; i <= n; ++i) ScriviMascheraTrefoli(file, p.MascheraTrefoliPref[i]);

    // Optional block 2: diagram kind 8, interface data, instant shown.
    const OpzioniDiagramma& d8 = d[8];
    out1.I(d8.TempoDiagramma).I(d8.RigaDiagramma).Fine();
    out1.I(0).R(d8.SuddivisioniDiagramma).Fine();
    for (int i = 1; i <= n; ++i) out.Booleano(d8.ElementiDiagramma[i]);
    out.Booleano(d8.GrigliaDiagramma);
    out.Booleano(d8.StrutturaDiagramma);
    out.Reale(d8.ScalaOrdinateDiagramma);
    for (int l = 0; l < 2; ++l) {
        out.Booleano(d8.MenuSelezioneDiagramma[l]);
        out.R(d8.PosizioneBox[l].DX).R(d8.PosizioneBox[l].DY).Fine();
    }
    out.I(d8.AncoraggioBox[0]).I(d8.AncoraggioBox[1]).Fine();
    for (int tab = 0; tab < 2; ++tab) ScriviTabellaEtichette(out, d8.TabelleEtichette[tab], campate);
    const DatiInterfaccia& di = p.DatiInterfacciaGetti;
    out.R(di.Cohesion).R(di.Friction).R(di.NormalCompression).R(di.WidthRatio).R(di.PhaseOneShare).Fine();
    out.Intero(p.IstanteFase1Visualizzato);

    // Optional block 3.
    for (int t = 1; t <= nCaviB; ++t) ScriviGenerazione(out, p.GenerazioneCavoB[t]);
    out.R(p.AscissaSezioneTrasversale).R(p.PosizioneSezioneLongitudinale).Fine();
    out.Riga(p.FileImportazione);
    for (int k = 1; k <= 8; ++k) out.Booleano(p.ScelteImportazione[k]);
    for (int i = 1; i <= n; ++i) {
        out.Booleano(p.GuaineSimmetriche[i]);
        const int livelli = Fino(p.MascheraTrefoliPref[i].NLivelliMaschera, MaxLivelliMaschera);
        for (int g = 1; g <= Fino(p.NGruppiTrefoli[i], MaxGruppiTrefoli); ++g)
            for (int s = 1; s <= livelli; ++s) {
                const LivelloGruppoTrefoli& l = p.LivelliTrefoli[i].Gruppi[g][s];
                out.I(l.RightSheathed).R(l.LeftSheathDistance).R(l.RightSheathLength).R(l.RightSheathDistance).Fine();
            }
    }
    for (int i = 1; i <= n; ++i) out.R(p.LimitiFase1Pref[i][0]).R(p.LimitiFase1Pref[i][1]).Fine();
    for (int t = 1; t <= nCaviB; ++t) out.Intero(p.CavoB[t].DistributedForces);
    out.Riga(p.SollecitazioniCambioAppoggi ? "TRUE" : "FALSE");
    out.Riga(BannerPostesiA);
    for (int i = 1; i <= n; ++i) {
        out.Intero(p.NCaviA[i]);
        for (int t = 1; t <= Fino(p.NCaviA[i], MaxCaviA); ++t) {
            const CavoPostesoA& c = p.CavoA[i][t];
            ScriviCavo(out1, c);
            ScriviTracciato(out1, c.Path);
            ScriviGenerazione(out1, p.GenerazioneCavoA[i][t]);
            out.Intero(c.DistributedForces);
            out.Riga();
        }
    }
    for (int i = 1; i <= n; ++i)
        for (int t = 1; t <= Fino(p.NCaviA[i], MaxCaviA); ++t) ScriviEtichetta(out, p.EtichetteCaviA[i][t]);
    out1.I(p.PrefVisualizzato).I(p.IstanteFase2Visualizzato).I(p.FaseVisualizzata).Fine();
    out1.R(p.SviluppoViscosita[0]).R(p.SviluppoViscosita[1]).Fine();
}

// ---------------------------------------------------------------- reading

void LeggiEtichetta(LettoreProgetto& in, EtichettaElemento& e) {
    for (bool& c : e.ContenutoEtichetta) c = in.Booleano();
    for (int v = 1; v <= 2; ++v) {
        e.EtichettaMostrata[v] = in.Booleano();
        e.SpostamentoEtichetta[v].DX = in.Reale();
        e.SpostamentoEtichetta[v].DY = in.Reale();
        in.FineRiga();
    }
}

void LeggiQuote(LettoreProgetto& in, ListaQuoteUtente& l) {
    l.N = in.Conteggio(MaxQuoteUtente);
    for (int i = 1; i <= l.N; ++i) {
        QuotaUtente& q = l.Quote[i];
        for (EstremoQuota& e : q.Ends) {
            e.Kind = in.Intero();
            e.Element = in.Intero();
            e.SubElement = in.Intero();
            e.Index = in.Intero();
        }
        q.Mode = in.Intero();
        q.Offset = in.Reale();
        q.Text = in.RestoRiga();
    }
}

void LeggiTracciato(LettoreProgetto& in, TracciatoCavo& t) {
    t.N = in.Conteggio(MaxPuntiTracciato);
    for (int k = 1; k <= t.N; ++k) LeggiPunto(in, t.Points[k]);
}

void LeggiGenerazione(LettoreProgetto& in, GenerazioneCavo& g) {
    g.N = in.Conteggio(MaxTrattiGenerazione);
    for (int s = 1; s <= g.N; ++s) LeggiTrattoGenerazione(in, g.Tratti[s]);
}

void LeggiTabellaEtichette(LettoreProgetto& in, TabellaEtichetteCampate& t, int campate) {
    if (t.size() < static_cast<std::size_t>(campate) + 1) t.resize(static_cast<std::size_t>(campate) + 1);
    for (int s = 1; s <= campate; ++s)
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 4; ++c) {
                t[s][r][c][0] = in.Reale();
                t[s][r][c][1] = in.Reale();
                in.FineRiga();
            }
}

// What the reader keeps between its parts.
struct StatoLettura {
    int n = 0;  // beams of the file
    int m = 0;  // supports of the file
};

void LeggiParteUno(LettoreProgetto& in, ProgettoKOLV& p, StatoLettura& st) {
    for (std::string& t : p.IntestazioneKQV) t = in.Testo();
    LeggiCalcestruzzoPref(in, p.CalcestruzzoPref);
    LeggiCalcestruzzoGetto(in, p.CalcestruzzoGetto);
    LeggiAcciaioLento(in, p.AcciaioLento);
    p.NAcciaiPrec = in.Conteggio(MaxAcciaiPrec);
    for (int k = 1; k <= p.NAcciaiPrec; ++k) LeggiAcciaioPrec(in, p.AcciaioPrec[k]);

    // Phase-1 schemes: with the forces given from outside they come from the
    // main file (or the host), only the prop counts from here.
    const bool applica = !p.SollecitazioniEsterne;
    st.n = in.Conteggio(MaxPref);
    const int n = st.n;
    for (int i = 1; i <= n; ++i) {
        SchemaFase1Trave& s = p.SchemaFase1[i];
        s.Props = in.InteroRiga();
        for (int k = 1; k <= 6; ++k) {
            const double x = in.RealeRiga();
            if (applica) s.Lengths[k] = x;
        }
        for (int k = 1; k <= 3; ++k) {
            const double x = in.RealeRiga();
            if (applica) s.Springs[k] = x;
        }
    }
    for (int i = 1; i <= n; ++i) {
        const bool sollevamento = in.Booleano();
        const double sx = in.Reale();
        const double dx = in.Reale();
        in.FineRiga();
        const bool trasporto = in.Booleano();
        double l[5] = {};
        for (int k = 1; k <= 4; ++k) l[k] = in.Reale();
        in.FineRiga();
        if (applica) {
            p.SchemaSollevamento.Check[i] = sollevamento;
            p.SchemaSollevamento.LeftOverhang[i] = sx;
            p.SchemaSollevamento.RightOverhang[i] = dx;
            p.SchemaTrasporto.Check[i] = trasporto;
            for (int k = 1; k <= 4; ++k) p.SchemaTrasporto.Lengths[i][k] = l[k];
        }
    }
    const double incrementoSollevamento = in.Reale();
    const double incrementoTrasporto = in.Reale();
    in.FineRiga();
    if (applica) {
        p.SchemaSollevamento.DynamicIncrement = incrementoSollevamento;
        p.SchemaTrasporto.DynamicIncrement = incrementoTrasporto;
    }

    in.Salta(1);  // "Carichi 1a fase"
    for (int i = 1; i <= n; ++i) {
        CarichiDistribuitiTrave& d = p.CarichiDistrFase1[i];
        d.N = in.Conteggio(MaxCarichiFase1);
        for (int k = 1; k <= d.N; ++k) LeggiCaricoDistribuito(in, d.Carichi[k]);
        CarichiConcentratiTrave& q = p.CarichiConcFase1[i];
        q.N = in.Conteggio(MaxCarichiFase1);
        for (int k = 1; k <= q.N; ++k) LeggiCaricoConcentrato(in, q.Carichi[k]);
    }
    for (int k = 1; k <= 6; ++k) p.CombFase1.FirstPhase[k] = in.Booleano();
    for (int k = 1; k <= 8; ++k) p.CombFase1.Transient[k] = in.Booleano();
    for (int k = 1; k <= 5; ++k) p.TempiCostruzione[k] = in.Intero();
    in.FineRiga();

    in.Salta(1);  // "Trefoli pretesi"
    for (int i = 1; i <= n; ++i) {
        p.NGruppiTrefoli[i] = in.Conteggio(MaxGruppiTrefoli);
        const int livelli = in.Conteggio(MaxLivelliMaschera);
        LivelliTrefoliTrave& lt = p.LivelliTrefoli[i];
        for (int s = 1; s <= livelli; ++s) {
            const int fori = in.Conteggio(MaxForiLivello);
            for (int h = 1; h <= fori; ++h) lt.Occupazione[s][h] = in.Intero();
            in.FineRiga();
        }
        for (int g = 1; g <= p.NGruppiTrefoli[i]; ++g) {
            LeggiGruppoTrefoli(in, p.GruppoTrefoli[i][g]);
            for (int s = 1; s <= livelli; ++s) LeggiLivelloGruppo(in, lt.Gruppi[g][s]);
            GuaineTrefoliGruppo& gu = p.GuaineTrefoli[i][g];
            gu.Deviated = in.InteroRiga();
            gu.JackingLeft = in.Booleano();
            gu.Friction = in.RealeRiga();
            gu.NPoints = in.Conteggio(MaxPuntiDeviazione);
            for (int k = 1; k <= gu.NPoints; ++k) LeggiPunto(in, gu.Points[k]);
        }
    }

    in.Salta(1);  // "Cavi postesi"
    p.NCaviB = in.Conteggio(MaxCaviB);
    for (int t = 1; t <= p.NCaviB; ++t) {
        LeggiCavo(in, p.CavoB[t]);
        LeggiTracciato(in, p.TracciatoCavoB[t]);
        in.Salta(3);
        p.GenerazioneCavoB[t].N = 1;
    }
    in.Salta(1);  // "Armatura lenta"
}

void LeggiParteDue(LettoreProgetto& in, ProgettoKOLV& p, TdatiGOLP& fase2, StatoLettura& st) {
    const int n = st.n;
    for (int i = 1; i <= n; ++i) {
        p.NBarreLongPref[i] = in.Conteggio(MaxBarreLong);
        for (int g = 1; g <= p.NBarreLongPref[i]; ++g) LeggiBarra(in, p.BarraLongPref[i][g]);
    }
    for (int i = 1; i <= n; ++i) {
        p.NZoneStaffePref[i] = in.Conteggio(MaxZoneStaffePref);
        for (int z = 1; z <= p.NZoneStaffePref[i]; ++z) LeggiZona(in, p.ZonaStaffePref[i][z]);
    }
    for (int i = 1; i <= n; ++i) LeggiBarreAppoggio(in, p.BarreAppoggioPref[i]);
    for (int i = 1; i <= n; ++i) {
        ArmatureSupplementari& a = p.ArmatureSupplementariPref[i];
        a.N = in.Conteggio(MaxArmatureSupplementari);
        for (int k = 1; k <= a.N; ++k) LeggiRigaSupplementare(in, a.Rows[k]);
        for (double& v : a.Values) v = in.Reale();
        a.Integer = in.Intero();
        a.Stress = in.Reale();
        in.FineRiga();
    }
    p.NBarreLongGetto = in.Conteggio(MaxBarreLong);
    for (int g = 1; g <= p.NBarreLongGetto; ++g) LeggiBarra(in, p.BarraLongGetto[g]);
    p.NZoneStaffeGetto = in.Conteggio(MaxZoneStaffeGetto);
    for (int z = 1; z <= p.NZoneStaffeGetto; ++z) LeggiZona(in, p.ZonaStaffeGetto[z]);

    st.m = in.Conteggio(MaxAppoggi);
    for (int a = 1; a <= st.m; ++a) p.NomeAppoggio[a] = in.Testo();
    p.PercentualeVistaTrasversale = in.Intero();
    p.PercentualeVistaLongitudinale = in.Intero();
    in.FineRiga();
    p.MostraVistaTrasversale = in.Booleano();
    p.MostraVistaLongitudinale = in.Booleano();
    p.MostraSchemaStatico = in.Booleano();
    in.Salta(1);  // "quotature utente"
    LeggiQuote(in, p.QuoteUtente[1]);
    LeggiQuote(in, p.QuoteUtente[2]);
    fase2.NCampate = in.Conteggio(MaxCampateTelaio);
    for (int e = 1; e <= fase2.NCampate; ++e) {
        fase2.NodoInizCampata[e] = in.Intero();
        fase2.NodoFinCampata[e] = in.Intero();
        fase2.DatoCampata[e] = in.Intero();
        fase2.QuotaCampata[e] = in.Reale();
        in.FineRiga();
    }

    in.Salta(1);  // "etichette utente grafici di input"
    for (int i = 1; i <= n; ++i)
        for (int g = 1; g <= p.NGruppiTrefoli[i]; ++g) LeggiEtichetta(in, p.EtichetteTrefoli[i][g]);
    for (int t = 1; t <= p.NCaviB; ++t) LeggiEtichetta(in, p.EtichetteCaviB[t]);
    for (int i = 1; i <= n; ++i)
        for (int g = 1; g <= p.NBarreLongPref[i]; ++g) LeggiEtichetta(in, p.EtichetteBarrePref[i][g]);
    for (int i = 1; i <= n; ++i)
        for (int z = 1; z <= p.NZoneStaffePref[i]; ++z) LeggiEtichetta(in, p.EtichetteStaffePref[i][z]);
    for (int g = 1; g <= p.NBarreLongGetto; ++g) LeggiEtichetta(in, p.EtichetteBarreGetto[g]);
    for (int z = 1; z <= p.NZoneStaffeGetto; ++z) LeggiEtichetta(in, p.EtichetteStaffeGetto[z]);

    in.Salta(1);  // "opzioni di visualizzazione input"
    OpzioniVistaInputProgetto& vi = p.OpzioniVistaInput;
    for (int i = 1; i <= n; ++i)
        for (int g = 1; g <= p.NGruppiTrefoli[i]; ++g) vi.Cavipretesi2[i][g] = in.Booleano();
    for (int t = 1; t <= p.NCaviB; ++t) vi.Cavipostesi2[t] = in.Booleano();
    for (bool* b : {&vi.Armaturalentalongitudinale1, &vi.Staffe3, &vi.Etichetteassipile1,
                    &vi.Etichettecavidiprecompressione1, &vi.Etichettearmaturalentalongitudinale1, &vi.Etichettestaffe1,
                    &vi.Griglia1})
        *b = in.Booleano();
    for (int i = 1; i <= n; ++i)
        for (int g = 1; g <= p.NGruppiTrefoli[i]; ++g) vi.Cavipretesi3[i][g] = in.Booleano();
    for (int t = 1; t <= p.NCaviB; ++t) vi.Cavipostesi3[t] = in.Booleano();
    for (bool* b : {&vi.Armaturalentalongitudinale2, &vi.Staffe4, &vi.forifermagetto1, &vi.Numerazionevertici1,
                    &vi.Etichettecavidiprecompressione2, &vi.Etichettearmaturalentalongitudinale2, &vi.Etichettestaffe2,
                    &vi.Assidiriferimentoglobale1, &vi.Assidiriferimentolocale1, &vi.Griglia2})
        *b = in.Booleano();
    for (bool& b : fase2.OpzioniDisegno) b = in.Booleano();
    vi.Forzediprecompressione1 = in.Booleano();
    vi.Reazioniappoggiprovvisori1 = in.Booleano();
    for (int v = 1; v <= 3; ++v) {
        GrigliaVista& g = p.GriglieVista[v];
        g.Shown = in.Booleano();
        g.Spacing1 = in.Reale();
        g.Spacing2 = in.Reale();
        g.Integer = in.Intero();
        in.FineRiga();
    }

    in.Salta(1);  // "opzioni di visualizzazione output"
    OpzioniVistaOutputProgetto& vo = p.OpzioniVistaOutput;
    auto& d = vo.Diagrammi;
    vo.DiagrammaCorrente = in.InteroRiga();
    for (int k = 0; k < 8; ++k) d[k].TempoDiagramma = in.Intero();
    in.FineRiga();
    for (int k = 0; k < 8; ++k) d[k].RigaDiagramma = in.Intero();
    in.FineRiga();
    for (int k = 0; k < 8; ++k) {
        in.Intero();
        d[k].SuddivisioniDiagramma = in.RealeRiga();
        for (int i = 1; i <= n; ++i) d[k].ElementiDiagramma[i] = in.Booleano();
        d[k].GrigliaDiagramma = in.Booleano();
        d[k].StrutturaDiagramma = in.Booleano();
    }
    for (int k = 0; k < 8; ++k) d[k].ScalaOrdinateDiagramma = in.Reale();
    in.FineRiga();
    for (int k = 0; k < 8; ++k) {
        for (int l = 0; l < 2; ++l) {
            d[k].MenuSelezioneDiagramma[l] = in.Booleano();
            d[k].PosizioneBox[l].DX = in.Reale();
            d[k].PosizioneBox[l].DY = in.Reale();
            in.FineRiga();
        }
        d[k].AncoraggioBox[0] = in.Intero();
        d[k].AncoraggioBox[1] = in.Intero();
        in.FineRiga();
    }
    const int campate = std::max(st.m - 1, 0);
    for (int tab = 0; tab < 2; ++tab)
        for (int k = 0; k < 8; ++k) LeggiTabellaEtichette(in, d[k].TabelleEtichette[tab], campate);
    EtichetteUtenteDiagrammaLista& eu = vo.EtichetteUtenteDiagramma;
    eu.N = in.Conteggio(MaxEtichetteDiagramma);
    for (int i = 1; i <= eu.N; ++i) {
        EtichettaDiagramma& e = eu.Etichette[i];
        for (int& v : e.Integers) v = in.Intero();
        for (double& v : e.Reals) v = in.Reale();
        in.FineRiga();
        for (bool& b : e.Flags) b = in.Booleano();
    }
    ScelteStampaProgetto& ss = p.ScelteStampa;
    ss.Sintetica = in.Booleano();
    ss.DatiInput = in.Booleano();
    ss.AccodaImpalcato = in.Booleano();
    for (int k = 1; k <= 20; ++k) ss.Voci[k] = in.Booleano();
    for (int k = 1; k <= 20; ++k) ss.Disegni[k] = in.Booleano();
    for (int g = 1; g <= 3; ++g) {
        GruppoSezioniVerifica& gruppo = p.ZurivovVerifica.Gruppi[g];
        gruppo.N = in.Conteggio(MaxSezioniVerifica);
        for (int k = 1; k <= gruppo.N; ++k) {
            gruppo.X[k] = in.Reale();
            gruppo.Nome[k] = in.RestoRiga();
        }
    }
    p.ZurivovVerifica.PrimaPagina = in.InteroRiga();
}

void LeggiBloccoUno(LettoreProgetto& in, ProgrammaKOLV& programma, const StatoLettura& st) {
    for (int i = 1; i <= st.n; ++i)
        ControllaForiFermagetto(in.File(), programma.progetto.MascheraTrefoliPref[i], programma.stato.MessaggioCalcolo);
}

void LeggiBloccoDue(LettoreProgetto& in, ProgettoKOLV& p, const StatoLettura& st) {
    OpzioniDiagramma& d8 = p.OpzioniVistaOutput.Diagrammi[8];
    d8.TempoDiagramma = in.Intero();
    d8.RigaDiagramma = in.Intero();
    in.FineRiga();
    in.Intero();
    d8.SuddivisioniDiagramma = in.RealeRiga();
    for (int i = 1; i <= st.n; ++i) d8.ElementiDiagramma[i] = in.Booleano();
    d8.GrigliaDiagramma = in.Booleano();
    d8.StrutturaDiagramma = in.Booleano();
    d8.ScalaOrdinateDiagramma = in.RealeRiga();
    for (int l = 0; l < 2; ++l) {
        d8.MenuSelezioneDiagramma[l] = in.Booleano();
        d8.PosizioneBox[l].DX = in.Reale();
        d8.PosizioneBox[l].DY = in.Reale();
        in.FineRiga();
    }
    d8.AncoraggioBox[0] = in.Intero();
    d8.AncoraggioBox[1] = in.Intero();
    in.FineRiga();
    const int campate = std::max(st.m - 1, 0);
    for (int tab = 0; tab < 2; ++tab) LeggiTabellaEtichette(in, d8.TabelleEtichette[tab], campate);
    LeggiInterfaccia(in, p.DatiInterfacciaGetti);
    p.IstanteFase1Visualizzato = in.InteroRiga();
}

void LeggiBloccoTre(LettoreProgetto& in, ProgettoKOLV& p, const StatoLettura& st) {
    const int n = st.n;
    for (int t = 1; t <= p.NCaviB; ++t) LeggiGenerazione(in, p.GenerazioneCavoB[t]);
    p.AscissaSezioneTrasversale = in.Reale();
    p.PosizioneSezioneLongitudinale = in.Reale();
    in.FineRiga();
    p.FileImportazione = in.Testo();
    for (int k = 1; k <= 8; ++k) p.ScelteImportazione[k] = in.Booleano();
    for (int i = 1; i <= n; ++i) {
        p.GuaineSimmetriche[i] = in.Booleano();
        const int livelli = Fino(p.MascheraTrefoliPref[i].NLivelliMaschera, MaxLivelliMaschera);
        for (int g = 1; g <= p.NGruppiTrefoli[i]; ++g)
            for (int s = 1; s <= livelli; ++s) LeggiGuaineLivello(in, p.LivelliTrefoli[i].Gruppi[g][s]);
    }
    for (int i = 1; i <= n; ++i) {
        p.LimitiFase1Pref[i][0] = in.Reale();
        p.LimitiFase1Pref[i][1] = in.Reale();
        in.FineRiga();
    }
    for (int t = 1; t <= p.NCaviB; ++t) p.CavoB[t].DistributedForces = in.InteroRiga();
    p.SollecitazioniCambioAppoggi = in.Booleano();
    in.Salta(1);  // "Postesi A ---..."
    for (int i = 1; i <= n; ++i) {
        p.NCaviA[i] = in.Conteggio(MaxCaviA);
        for (int t = 1; t <= p.NCaviA[i]; ++t) {
            CavoPostesoA& c = p.CavoA[i][t];
            LeggiCavo(in, c);
            LeggiTracciato(in, c.Path);
            LeggiGenerazione(in, p.GenerazioneCavoA[i][t]);
            c.DistributedForces = in.InteroRiga();
            in.Salta(1);
        }
    }
    for (int i = 1; i <= n; ++i)
        for (int t = 1; t <= p.NCaviA[i]; ++t) LeggiEtichetta(in, p.EtichetteCaviA[i][t]);
    p.PrefVisualizzato = in.Intero();
    p.IstanteFase2Visualizzato = in.Intero();
    p.FaseVisualizzata = in.Intero();
    in.FineRiga();
    p.SviluppoViscosita[0] = in.Reale();
    p.SviluppoViscosita[1] = in.Reale();
    in.FineRiga();
}

}  // namespace

void ImpostaAnimazioneSalvataggio(std::function<void()> animazione) { Animazione() = std::move(animazione); }

bool ScriviProgettoKQV(ProgrammaKOLV& programma, const std::string& nomeFile) {
    suite::Condivisi().EsitoOK = false;
    ProgettoKOLV& p = programma.progetto;
    suite::ImpostaUnitaCorrenti();
    suite::InvertiFattoriUnita();
    ConvertiUnitaKQV(p);
    bool esito = false;
    try {
        suite::ScritturaTesto file(nomeFile);
        ScriviKQV(file, p, programma.modelli.ModelloFase2);
        file.Conferma();
        esito = true;
    } catch (const std::exception&) {
        esito = false;
    }
    suite::InvertiFattoriUnita();
    ConvertiUnitaKQV(p);
    if (esito && Animazione()) Animazione()();
    suite::Condivisi().EsitoOK = esito;
    return esito;
}

bool LeggiProgettoKQV(ProgrammaKOLV& programma, const std::string& nomeFile) {
    suite::Condivisi().EsitoOK = false;
    suite::FileTesto file(nomeFile);
    LettoreProgetto in(file);
    std::string intestazione;
    try {
        file.ApriTesto();
        intestazione = in.Testo();
    } catch (const suite::ErroreIO&) {
        return false;  // no companion file: the project keeps the data it had
    }
    ProgettoKOLV& p = programma.progetto;
    StatoLettura st;
    const auto formato = [&nomeFile] {
        suite::Bip();
        suite::Messaggi().Messaggio(suite::IconaMessaggio::Errore,
                                    "KOLV - " + suite::TestoNumerato("0336Errore di formato nel file ") + nomeFile,
                                    suite::PulsanteOK, suite::PulsanteOK);
        return false;
    };
    try {
        if (intestazione != IntestazioneKQV) throw suite::ErroreIO(106);
        LeggiParteUno(in, p, st);
        LeggiParteDue(in, p, programma.modelli.ModelloFase2, st);
    } catch (const suite::ErroreIO&) {
        return formato();
    } catch (const std::bad_alloc&) {
        return formato();  // the file's error, never the program's end
    }
    Facoltativo([&] { LeggiBloccoUno(in, programma, st); });
    Facoltativo([&] { LeggiBloccoDue(in, p, st); });
    Facoltativo([&] { LeggiBloccoTre(in, p, st); });
    suite::Condivisi().EsitoOK = true;
    return true;
}

}  // namespace kolv
