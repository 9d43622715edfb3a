#include "kolv/project/KOLVProcUnita.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/Initiera.h"
#include "foundation/Unita.h"
#include "kolv/project/KOLVProcDefault.h"

namespace kolv {
namespace {

// The factors these routines use: length, force and angle.
struct Fattori {
    double L, F, A;
    double FL() const { return F * L; }
    double FsuL() const { return F / L; }
    double FsuL2() const { return F / (L * L); }
    double FsuL3() const { return F / (L * L * L); }
    double L2() const { return L * L; }
};

Fattori FattoriCorrenti() {
    const auto& f = suite::Impostazioni().FattoriUnita;
    return {f[suite::Lunghezza], f[suite::Forza], f[suite::Angolo]};
}

// A count as a loop bound: never below 0 nor beyond the array.
int Fino(int n, int massimo) { return std::clamp(n, 0, massimo); }
template <class V>
int FinoLista(int n, const V& lista) {
    return std::clamp(n, 0, static_cast<int>(lista.size()) - 1);
}

// The loop bound of a counted array for the slots a conversion covers: up to
// the count, or the whole array, where the slots beyond the count hold the
// defaults (or the leftovers) that an item added later starts from.
struct Estensione {
    bool tutti;
    int operator()(int n, int massimo) const { return tutti ? massimo : Fino(n, massimo); }
    template <class V>
    int Lista(int n, const V& lista) const {
        return tutti ? static_cast<int>(lista.size()) - 1 : FinoLista(n, lista);
    }
};

void Scala(Offset2& o, double f) {
    o.DX *= f;
    o.DY *= f;
}

void Scala(Point3& p, double f) {
    p.X *= f;
    p.Y *= f;
    p.Z *= f;
}

void ScalaEtichetta(EtichettaElemento& e, double L) {
    Scala(e.SpostamentoEtichetta[1], L);
    Scala(e.SpostamentoEtichetta[2], L);
}

void ScalaGenerazione(GenerazioneCavo& g, double L, const Estensione& fino) {
    for (int s = 1; s <= fino(g.N, MaxTrattiGenerazione); ++s)
        for (int i = 1; i <= 8; ++i) g.Tratti[s].Values[i] *= L;
}

void ScalaCavo(CavoPosteso& c, const Fattori& f) {
    c.Area *= f.L2();
    c.InitialStress *= f.FsuL2();
    c.DuctDiameter *= f.L;
    c.Friction /= f.A;
    c.Wobble *= f.A / f.L;
}

void ScalaTracciato(TracciatoCavo& t, double L, const Estensione& fino) {
    for (int i = 1; i <= fino(t.N, MaxPuntiTracciato); ++i) Scala(t.Points[i], L);
}

void ScalaBarra(BarraLongitudinale& b, double L) {
    b.StartDistance *= L;
    b.EndDistance *= L;
    b.Y *= L;
    b.Z *= L;
}

void ScalaStaffe(ZonaStaffe& z, double L) {
    z.Spacing *= L;
    z.StartDistance *= L;
    z.EndDistance *= L;
}

void ScalaListaTratto(ListaTratto& lista, double L, const Estensione& fino) {
    for (int q = 1; q <= fino(lista.N, MaxQuoteTratto); ++q) lista.Quote[q].Distanza *= L;
}

void ScalaSezioni(SezioniVerifica& s, double L, const Estensione& fino) {
    for (int g = 1; g <= 3; ++g)
        for (int i = 1; i <= fino(s.Gruppi[g].N, MaxSezioniVerifica); ++i) s.Gruppi[g].X[i] *= L;
}

template <int NBlocchi>
void ScalaTabellaFase1(TabellaFase1<NBlocchi>& t, const Fattori& f, const Estensione& fino) {
    const int n = fino(t.NPunti, MaxPuntiFase1);
    for (int j = 1; j <= n; ++j) t.X[j] *= f.L;
    const double fattori[5] = {0, f.FL(), f.F, f.FL(), f.L};
    for (int b = 1; b <= NBlocchi; ++b)
        for (int v = 1; v <= 4; ++v)
            for (int j = 1; j <= n; ++j) t.Blocchi[b].Valori[v][j] *= fattori[v];
}

}  // namespace

void ConvertiUnitaImpostazioni(ImpostazioniKOLV& k) {
    const Fattori f = FattoriCorrenti();
    k.DimensioneMirino *= f.L;
    k.PassoSnap *= f.L;
    for (int v = 1; v <= 3; ++v) {
        GrigliaGrafico& g = k.GriglieGrafici[v];
        for (double* x : {&g.XMin, &g.YMin, &g.XMax, &g.YMax, &g.Step}) *x *= f.L;
    }
    for (int i = 1; i <= FinoLista(k.NClassiCls, k.RckClasseCls); ++i) k.RckClasseCls[i] *= f.FsuL2();
    for (int i = 1; i <= FinoLista(k.NClassiCls, k.EClasseCls); ++i) k.EClasseCls[i] *= f.FsuL2();
    for (int i = 1; i <= FinoLista(k.NAcciaiLentiCatalogo, k.FykAcciaioLentoCatalogo); ++i)
        k.FykAcciaioLentoCatalogo[i] *= f.FsuL2();
    for (int i = 1; i <= FinoLista(k.NAcciaiLentiCatalogo, k.EAcciaioLentoCatalogo); ++i)
        k.EAcciaioLentoCatalogo[i] *= f.FsuL2();
    for (int i = 1; i <= FinoLista(k.NAcciaiPrecCatalogo, k.FpkAcciaioPrecCatalogo); ++i)
        k.FpkAcciaioPrecCatalogo[i] *= f.FsuL2();
    for (int i = 1; i <= FinoLista(k.NAcciaiPrecCatalogo, k.EAcciaioPrecCatalogo); ++i)
        k.EAcciaioPrecCatalogo[i] *= f.FsuL2();
    for (int t = 1; t <= FinoLista(k.NTipiTrefolo, k.AreaTipoTrefolo); ++t) k.AreaTipoTrefolo[t] *= f.L2();
    for (int t = 1; t <= FinoLista(k.NTipiTrefolo, k.GeometriaTipoTrefolo); ++t) {
        TipoTrefolo& g = k.GeometriaTipoTrefolo[t];
        for (int w = 1; w <= Fino(g.NFili, MaxFiliTrefolo); ++w) {
            g.XFilo[w] *= f.L;
            g.YFilo[w] *= f.L;
            g.DFilo[w] *= f.L;
        }
        for (int c = 1; c <= Fino(g.OutlineCount, MaxContorniTrefolo); ++c) {
            ContornoTrefolo& contorno = g.Outlines[c];
            for (int p = 1; p <= Fino(contorno.PointCount, MaxPuntiContorno); ++p) {
                contorno.X[p] *= f.L;
                contorno.Y[p] *= f.L;
            }
        }
        g.PerimetroTrefolo3 *= f.L;
        g.PerimetroTrefolo *= f.L;
    }
}

void ConvertiUnitaJWX(ProgettoKOLV& p, bool modoCollegato, Slots slots) {
    const Fattori f = FattoriCorrenti();
    const Estensione fino{slots == Slots::All};
    ScalaSezioni(p.ZurivovVerificaJWX, f.L, fino);
    p.ModuloElasticoPrefJWX *= f.FsuL2();

    const int nPref = fino(p.NPref, MaxPref);
    for (int b = 1; b <= nPref; ++b) {
        const int tratti = fino(p.NTrattiPref[b], MaxTratti);
        const int vertici = fino(p.NVerticiPref[b], MaxVertici);
        for (int s = 1; s <= tratti; ++s) {
            p.XTrattoPref[b][s].Start *= f.L;
            p.XTrattoPref[b][s].End *= f.L;
            for (int v = 1; v <= vertici; ++v) {
                p.VerticiPref[b][s][v].Y *= f.L;
                p.VerticiPref[b][s][v].Z *= f.L;
            }
            ScalaListaTratto(p.ListeTrattoPref[b][s], f.L, fino);
        }
        ConvertiMascheraTrefoli(p.MascheraTrefoliJWX[b]);
        Scala(p.OrigineAssiPref[b], f.L);
        TabellaLunghezze& t = p.TabellaLunghezzePref[b];
        for (int r = 1; r <= fino(t.N, MaxRigheLunghezze); ++r)
            for (int i = 1; i <= 4; ++i) t.Righe[r][i] *= f.L;
    }

    p.ModuloElasticoGettoJWX *= f.FsuL2();
    for (int g = 1; g <= fino(p.NGetti, MaxGetti); ++g) {
        const int tratti = fino(p.NTrattiGetto[g], MaxTratti);
        const int vertici = fino(p.NVerticiGetto[g], MaxVertici);
        for (int s = 1; s <= tratti; ++s) {
            p.XTrattoGetto[g][s].Start *= f.L;
            p.XTrattoGetto[g][s].End *= f.L;
            for (int v = 1; v <= vertici; ++v) {
                p.VerticiGetto[g][s][v].Y *= f.L;
                p.VerticiGetto[g][s][v].Z *= f.L;
            }
            ScalaListaTratto(p.ListeTrattoGetto[g][s], f.L, fino);
        }
        Scala(p.OrigineAssiGetto[g], f.L);
    }

    const int nAppoggi = fino(p.NAppoggi, MaxAppoggi);
    for (int a = 1; a <= nAppoggi; ++a) p.XAppoggio[a] *= f.L;
    for (int a = 1; a <= nAppoggi; ++a) {
        p.MollaAppoggio[a][0] *= f.FsuL();
        p.MollaAppoggio[a][1] *= f.FsuL();
    }
    for (int a = 1; a <= nAppoggi; ++a) p.MollaAppoggio[a][2] *= f.FL() / f.A;

    if (p.SollecitazioniEsterne) {
        for (int b = 1; b <= nPref; ++b) ScalaTabellaFase1(p.TabelleFase1Pref[b].Set1, f, fino);
        for (int b = 1; b <= nPref; ++b)
            for (int k = 1; k <= 6; ++k)
                for (double& v : p.TabelleFase1Pref[b].Set1.Blocchi[k].Estremi) v *= f.F;
        for (int b = 1; b <= nPref; ++b) ScalaTabellaFase1(p.TabelleFase1Pref[b].Set2, f, fino);
    }

    const int nPunti = Fino(p.NPuntiCampione, MaxPuntiCampione);
    const int nComb = Fino(p.NCombinazioni, MaxCombinazioni);
    for (int j = 1; j <= fino(p.NPuntiCampione, MaxPuntiCampione); ++j) p.XPuntoCampione[j] *= f.L;
    // Its storage is sized to the counts: there is nothing beyond them.
    p.SollPuntoComb.Scala(nComb, nPunti, {f.FL(), f.F, f.FL(), f.F, f.L});
    for (int c = 1; c <= fino(p.NCombinazioni, MaxCombinazioni); ++c)
        for (int a = 1; a <= nAppoggi; ++a)
            for (double& v : p.ValoriAppoggioComb[c][a]) v *= f.F;

    if (modoCollegato) {
        for (int b = 1; b <= nPref; ++b) ConvertiParametriSezione(p, b);
        for (int g = 1; g <= fino(p.NGetti, MaxGetti); ++g) ConvertiParametriSezione(p, MaxPref + g);
    }
}

void ConvertiUnitaKQV(ProgettoKOLV& p, Slots slots) {
    const Fattori f = FattoriCorrenti();
    const Estensione fino{slots == Slots::All};
    const int nPref = fino(p.NPref, MaxPref);

    p.CalcestruzzoPref.UnitWeight *= f.FsuL3();
    p.CalcestruzzoPref.Rck *= f.FsuL2();
    p.CalcestruzzoPref.Rckj *= f.FsuL2();
    p.CalcestruzzoPref.E *= f.FsuL2();
    p.CalcestruzzoGetto.UnitWeight *= f.FsuL3();
    p.CalcestruzzoGetto.Rck *= f.FsuL2();
    p.CalcestruzzoGetto.E *= f.FsuL2();
    p.AcciaioLento.Fyk *= f.FsuL2();
    p.AcciaioLento.E *= f.FsuL2();
    for (int i = 1; i <= fino(p.NAcciaiPrec, MaxAcciaiPrec); ++i) {
        p.AcciaioPrec[i].Fp1k *= f.FsuL2();
        p.AcciaioPrec[i].E *= f.FsuL2();
    }

    for (int b = 1; b <= nPref; ++b)
        for (int i = 1; i <= 6; ++i) p.SchemaFase1[b].Lengths[i] *= f.L;
    for (int b = 1; b <= nPref; ++b)
        for (int i = 1; i <= 3; ++i) p.SchemaFase1[b].Springs[i] *= f.FsuL();
    for (int b = 1; b <= nPref; ++b) {
        p.SchemaSollevamento.LeftOverhang[b] *= f.L;
        p.SchemaSollevamento.RightOverhang[b] *= f.L;
        for (int i = 1; i <= 4; ++i) p.SchemaTrasporto.Lengths[b][i] *= f.L;
    }
    for (int b = 1; b <= nPref; ++b) {
        CarichiDistribuitiTrave& d = p.CarichiDistrFase1[b];
        for (int k = 1; k <= fino(d.N, MaxCarichiFase1); ++k) d.Carichi[k].Intensity *= f.FsuL();
        for (int k = 1; k <= fino(d.N, MaxCarichiFase1); ++k) {
            d.Carichi[k].Start *= f.L;
            d.Carichi[k].End *= f.L;
            d.Carichi[k].Fourth *= f.L;
        }
        CarichiConcentratiTrave& c = p.CarichiConcFase1[b];
        for (int k = 1; k <= fino(c.N, MaxCarichiFase1); ++k) c.Carichi[k].Intensity *= f.F;
        for (int k = 1; k <= fino(c.N, MaxCarichiFase1); ++k) {
            c.Carichi[k].X *= f.L;
            c.Carichi[k].Further *= f.L;
        }
    }

    for (int b = 1; b <= nPref; ++b) {
        const int gruppi = fino(p.NGruppiTrefoli[b], MaxGruppiTrefoli);
        const int livelli = fino(p.MascheraTrefoliPref[b].NLivelliMaschera, MaxLivelliMaschera);
        for (int g = 1; g <= gruppi; ++g) {
            p.GruppoTrefoli[b][g].Area *= f.L2();
            p.GruppoTrefoli[b][g].InitialStress *= f.FsuL2();
            for (int s = 1; s <= livelli; ++s) p.LivelliTrefoli[b].Gruppi[g][s].SheathLength *= f.L;
            GuaineTrefoliGruppo& d = p.GuaineTrefoli[b][g];
            for (int i = 1; i <= fino(d.NPoints, MaxPuntiDeviazione); ++i) Scala(d.Points[i], f.L);
        }
    }

    const int nCaviB = fino(p.NCaviB, MaxCaviB);
    for (int t = 1; t <= nCaviB; ++t) {
        ScalaCavo(p.CavoB[t], f);
        ScalaTracciato(p.TracciatoCavoB[t], f.L, fino);
    }

    for (int b = 1; b <= nPref; ++b) {
        for (int i = 1; i <= fino(p.NBarreLongPref[b], MaxBarreLong); ++i) ScalaBarra(p.BarraLongPref[b][i], f.L);
        for (int i = 1; i <= fino(p.NZoneStaffePref[b], MaxZoneStaffePref); ++i)
            ScalaStaffe(p.ZonaStaffePref[b][i], f.L);
        p.BarreAppoggioPref[b].Length *= f.L;
        p.BarreAppoggioPref[b].Z *= f.L;
    }
    for (int b = 1; b <= nPref; ++b) {
        ArmatureSupplementari& a = p.ArmatureSupplementariPref[b];
        a.Values[0] *= f.L;
        a.Values[1] *= f.A;
        a.Stress *= f.FsuL2();
    }
    for (int i = 1; i <= fino(p.NBarreLongGetto, MaxBarreLong); ++i) ScalaBarra(p.BarraLongGetto[i], f.L);
    for (int i = 1; i <= fino(p.NZoneStaffeGetto, MaxZoneStaffeGetto); ++i) ScalaStaffe(p.ZonaStaffeGetto[i], f.L);

    for (int v = 1; v <= 3; ++v) {
        ListaQuoteUtente& q = p.QuoteUtente[v];
        for (int i = 1; i <= fino(q.N, MaxQuoteUtente); ++i) q.Quote[i].Offset *= f.L;
    }

    for (int b = 1; b <= nPref; ++b)
        for (int g = 1; g <= fino(p.NGruppiTrefoli[b], MaxGruppiTrefoli); ++g)
            ScalaEtichetta(p.EtichetteTrefoli[b][g], f.L);
    for (int t = 1; t <= nCaviB; ++t) ScalaEtichetta(p.EtichetteCaviB[t], f.L);
    for (int b = 1; b <= nPref; ++b) {
        for (int i = 1; i <= fino(p.NBarreLongPref[b], MaxBarreLong); ++i)
            ScalaEtichetta(p.EtichetteBarrePref[b][i], f.L);
        for (int i = 1; i <= fino(p.NZoneStaffePref[b], MaxZoneStaffePref); ++i)
            ScalaEtichetta(p.EtichetteStaffePref[b][i], f.L);
    }
    for (int i = 1; i <= fino(p.NBarreLongGetto, MaxBarreLong); ++i) ScalaEtichetta(p.EtichetteBarreGetto[i], f.L);
    for (int i = 1; i <= fino(p.NZoneStaffeGetto, MaxZoneStaffeGetto); ++i)
        ScalaEtichetta(p.EtichetteStaffeGetto[i], f.L);

    for (int v = 1; v <= 3; ++v) {
        p.GriglieVista[v].Spacing1 *= f.L;
        p.GriglieVista[v].Spacing2 *= f.L;
    }
    p.AscissaSezioneTrasversale *= f.L;
    p.PosizioneSezioneLongitudinale *= f.L;

    // Ordinate scales are result units per drawing length.
    OpzioniVistaOutputProgetto& vo = p.OpzioniVistaOutput;
    const double scale[6] = {f.F, f.FsuL(), f.F, 1 / f.L, f.FsuL3(), f.FsuL3()};
    for (int k = 0; k < 6; ++k) vo.Diagrammi[k].ScalaOrdinateDiagramma *= scale[k];
    const int campate = std::max(p.NAppoggi - 1, 0);
    for (OpzioniDiagramma& d : vo.Diagrammi) {
        for (Offset2& o : d.PosizioneBox) Scala(o, f.L);
        for (TabellaEtichetteCampate& tabella : d.TabelleEtichette)
            for (int s = 1; s <= fino.Lista(campate, tabella); ++s)
                for (auto& riga : tabella[s])
                    for (CellaEtichette& cella : riga) {
                        cella[0] *= f.L;
                        cella[1] *= f.L;
                    }
    }
    EtichetteUtenteDiagrammaLista& eu = vo.EtichetteUtenteDiagramma;
    for (int i = 1; i <= fino(eu.N, MaxEtichetteDiagramma); ++i)
        for (double& r : eu.Etichette[i].Reals) r *= f.L;
    ScalaSezioni(p.ZurivovVerifica, f.L, fino);
    for (int b = 1; b <= nPref; ++b) ConvertiMascheraTrefoli(p.MascheraTrefoliPref[b]);
    vo.Diagrammi[8].ScalaOrdinateDiagramma *= f.FsuL2();
    p.DatiInterfacciaGetti.NormalCompression *= f.FsuL2();

    for (int t = 1; t <= nCaviB; ++t) ScalaGenerazione(p.GenerazioneCavoB[t], f.L, fino);
    for (int b = 1; b <= nPref; ++b) {
        const int gruppi = fino(p.NGruppiTrefoli[b], MaxGruppiTrefoli);
        const int livelli = fino(p.MascheraTrefoliPref[b].NLivelliMaschera, MaxLivelliMaschera);
        for (int g = 1; g <= gruppi; ++g)
            for (int s = 1; s <= livelli; ++s) {
                LivelloGruppoTrefoli& l = p.LivelliTrefoli[b].Gruppi[g][s];
                l.LeftSheathDistance *= f.L;
                l.RightSheathLength *= f.L;
                l.RightSheathDistance *= f.L;
            }
    }
    for (int b = 1; b <= nPref; ++b) {
        p.LimitiFase1Pref[b][0] *= f.L;
        p.LimitiFase1Pref[b][1] *= f.L;
    }
    for (int b = 1; b <= nPref; ++b) {
        const int cavi = fino(p.NCaviA[b], MaxCaviA);
        for (int t = 1; t <= cavi; ++t) ScalaCavo(p.CavoA[b][t], f);
        for (int t = 1; t <= cavi; ++t) {
            ScalaTracciato(p.CavoA[b][t].Path, f.L, fino);
            ScalaGenerazione(p.GenerazioneCavoA[b][t], f.L, fino);
        }
        for (int t = 1; t <= cavi; ++t) ScalaEtichetta(p.EtichetteCaviA[b][t], f.L);
    }
}

namespace {

// The offsets of the span dimension lines of every model by the length ratio l.
void ScalaQuoteCampate(ModelliTelaioKOLV& m, int nPref, double l) {
    const auto scala = [l](TdatiGOLP& t) {
        for (int k = 1; k <= Fino(t.NCampate, MaxCampateTelaio); ++k) t.QuotaCampata[k] *= l;
    };
    for (int b = 1; b <= nPref; ++b)
        for (TdatiGOLP* t : {&m.ModelliFase1T0[b], &m.ModelliGettoSoletta[b], &m.ModelliSollevamento[b],
                             &m.ModelliTrasporto[b]})
            scala(*t);
    scala(m.ModelloFase2);
}

}  // namespace

void ConvertiUnitaDerivati(ProgrammaKOLV& programma) {
    const Fattori f = FattoriCorrenti();
    ProgettoKOLV& p = programma.progetto;
    for (int b = 1; b <= Fino(p.NPref, MaxPref); ++b) {
        p.XInizioPref[b] *= f.L;
        p.LunghezzaPref[b] *= f.L;
    }
    for (int g = 1; g <= Fino(p.NGetti, MaxGetti); ++g) p.XInizioGetto[g] *= f.L;
    for (int i = 1; i <= 6; ++i) p.EstensioniModello[i] *= f.L;
    const auto& fattori = suite::Impostazioni().FattoriUnita;
    ModelliTelaioKOLV& m = programma.modelli;
    for (int b = 1; b <= Fino(p.NPref, MaxPref); ++b) {
        ConvertiUnitaTelaio(m.ModelliFase1T0[b], fattori);
        ConvertiUnitaTelaio(m.ModelliGettoSoletta[b], fattori);
        ConvertiUnitaTelaio(m.ModelliSollevamento[b], fattori);
        ConvertiUnitaTelaio(m.ModelliTrasporto[b], fattori);
    }
    ConvertiUnitaTelaio(m.ModelloFase2, fattori);
    for (const auto& conversione : programma.conversioniDerivati) conversione();
}

void ConvertiParametriSezione(ProgettoKOLV& p, int voce) {
    if (voce < 0 || voce > MaxSezioniArchivio)
        throw std::out_of_range("ConvertiParametriSezione(" + std::to_string(voce) + ")");
    SezioneArchivioRif& s = p.SezioneArchivio[voce];
    // Positions (1..13) of the parameters that are lengths, by shape kind.
    static const std::vector<int> lunghezze[12] = {
        {1, 2, 3, 4, 5, 6, 7, 8, 10, 11}, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11},
        {1, 2, 3, 4, 5, 6, 7, 8, 10, 11}, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11},
        {1, 2, 3, 4, 5, 6, 7, 8, 10, 11}, {1}, {1, 2}, {10, 11}, {5, 6, 10, 11}, {},
        {1, 2, 10, 11}, {2, 10, 11}};
    if (s.Tipo < 0 || s.Tipo > 11) return;  // no archive section, or a kind without lengths
    const double L = FattoriCorrenti().L;
    for (int i : lunghezze[s.Tipo]) s.Parametri[i] *= L;
}

void CambiaUnita(ProgrammaKOLV& programma, const std::function<void()>& aggiornaCalcolo) {
    suite::ScalaCostantiMateriali();
    ConvertiUnitaImpostazioni(programma.impostazioni);
    ConvertiUnitaKQV(programma.progetto, Slots::All);
    ConvertiUnitaDerivati(programma);
    ConvertiUnitaJWX(programma.progetto, programma.stato.ModoCollegato, Slots::All);
    // Not stored in any file, so no file conversion touches it; a spacing typed
    // in the old units must follow the new ones.
    programma.progetto.PassoPuntiCalcolo *= FattoriCorrenti().L;
    // The span dimension lines' offsets are left alone by the frame's own
    // conversion (they are stored as they were drawn); here they must follow
    // the nodes, which keep them when the models are built again: an offset
    // of mm under nodes in m put the static scheme's lines 1000 times too far
    // and its framing squeezed the beam into a sliver.
    ScalaQuoteCampate(programma.modelli, Fino(programma.progetto.NPref, MaxPref), FattoriCorrenti().L);
    // The ratios of the change have done their work: from here on the shared
    // factors are the current units' again, for every routine that reads them.
    suite::ImpostaUnitaCorrenti();
    if (aggiornaCalcolo) aggiornaCalcolo();
}

void ConvertAtStart(ProgrammaKOLV& programma) {
    suite::ImpostaUnitaCorrenti();
    suite::ScalaCostantiMateriali();
    ConvertiUnitaImpostazioni(programma.impostazioni);
    ConvertiUnitaDerivati(programma);
    ConvertiUnitaJWX(programma.progetto, programma.stato.ModoCollegato, Slots::All);
    ConvertiUnitaKQV(programma.progetto, Slots::All);
}

void ConCostantiInUnitaBase(ProgrammaKOLV& programma, const std::function<void()>& azione) {
    // The constants go back to the current units also when `azione` throws, so
    // that a failed reset leaves no value in base units under current-unit labels.
    InBaseUnits(
        [&programma] {
            suite::ScalaCostantiMateriali();
            ConvertiUnitaImpostazioni(programma.impostazioni);
        },
        azione);
}

void ResetProjectInCurrentUnits(ProgrammaKOLV& programma) {
    ConCostantiInUnitaBase(programma, [&] {
        DefaultProgettoJWX(programma.progetto);
        DefaultProgettoKQV(programma);
        ElenchiNomi(programma);
    });
    ConvertiUnitaKQV(programma.progetto, Slots::All);
    ConvertiUnitaJWX(programma.progetto, programma.stato.ModoCollegato, Slots::All);
    ConvertiUnitaDerivati(programma);
}

void ConvertAfterOpen(ProgettoKOLV& progetto, bool modoCollegato) {
    suite::ImpostaUnitaCorrenti();
    ConvertiUnitaJWX(progetto, modoCollegato);
    ConvertiUnitaKQV(progetto, Slots::All);
}

void InBaseUnits(const std::function<void()>& conversione, const std::function<void()>& azione) {
    suite::ImpostaUnitaCorrenti();
    suite::InvertiFattoriUnita();
    conversione();
    // Back with the current factors worked out afresh rather than the
    // reciprocals inverted again, which may miss them by a rounding.
    struct Ritorno {
        const std::function<void()>& conversione;
        ~Ritorno() {
            suite::ImpostaUnitaCorrenti();
            conversione();
        }
    } ritorno{conversione};
    azione();
}

}  // namespace kolv
