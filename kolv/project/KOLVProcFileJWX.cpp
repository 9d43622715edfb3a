/*
 * Saves and loads the main project file as text, the writing and reading functions following the
 * same item order, so a change to one side needs the same change on the other. Saving converts the
 * live project to file units, writes it and converts it back. Loading fills the live project
 * directly, first a mandatory body and then a tail that may be missing, and calls no unit
 * conversion itself. Both entry points return their outcome and also leave it in the shared
 * EsitoOK flag; some load failures add a message in the program state.
 */
#include "kolv/project/KOLVProcFileJWX.h"

#include <exception>
#include <new>

#include "foundation/GeneralProc.h"
#include "foundation/Testi.h"
#include "foundation/Unita.h"
#include "kolv/project/FileProgettoTesto.h"
#include "kolv/project/KOLVProcUnita.h"

namespace kolv {

namespace {

// A count above the limits the program accepts: the read stops with a message.
struct LimiteSuperato {};

// Three groups numbered from 1, each a count followed by position and name pairs. The clamp on the
// loop keeps the index inside the group's arrays.
void ScriviSezioniVerifica(ScrittoreProgetto& out, const SezioniVerifica& s) {
    out.Intero(s.PrimaPagina);
    for (int g = 1; g <= 3; ++g) {
        const GruppoSezioniVerifica& gruppo = s.Gruppi[g];
        out.Intero(gruppo.N);
        for (int i = 1; i <= std::min(gruppo.N, MaxSezioniVerifica); ++i) {
            out.Reale(gruppo.X[i]);
            out.Riga(gruppo.Nome[i]);
        }
    }
}

// Shared by beams and casts. For each segment it writes the ends, one row per vertex and then the
// list of distances. The vertex count is not repeated here: the reader must already have it from
// the rows before.
void ScriviTratti(ScrittoreProgetto& out, int nTratti, int nVertici, const UpTo<SegmentRange, MaxTratti>& x,
                  const UpTo<UpTo<PointYZ, MaxVertici>, MaxTratti>& vertici, const UpTo<ListaTratto, MaxTratti>& liste,
                  bool conIndicatore) {
    for (int j = 1; j <= std::min(nTratti, MaxTratti); ++j) {
        out.R(x[j].Start).R(x[j].End).Fine();
        for (int k = 1; k <= std::min(nVertici, MaxVertici); ++k) out.R(vertici[j][k].Y).R(vertici[j][k].Z).Fine();
        const ListaTratto& lista = liste[j];
        // Only beams carry this flag in the file. The conIndicatore passed here must match the one
        // given to LeggiTratti, otherwise the items that follow shift by one.
        if (conIndicatore) out.Booleano(lista.SezioneCampata);
        out.Intero(lista.N);
        for (int q = 1; q <= std::min(lista.N, MaxQuoteTratto); ++q) {
            const QuotaTratto& quota = lista.Quote[q];
            out.I(quota.Vertice1).I(quota.Vertice2).I(quota.Modo).R(quota.Distanza).Fine();
        }
    }
}

// Writes the point count, the abscissas, a row of 13 indicators and then N blocks with one row of
// four values per point. With 5 points a block takes 5 rows, or 6 with its extremes. N comes from
// the table's type and is not stored, so changing it changes the file format.
template <int N>
void ScriviTabellaFase1(ScrittoreProgetto& out, const TabellaFase1<N>& t, bool conEstremi) {
    const int n = std::min(t.NPunti, MaxPuntiFase1);
    out.Intero(t.NPunti);
    for (int j = 1; j <= n; ++j) out.Reale(t.X[j]);
    for (int k = 1; k <= 13; ++k) out.IS(t.Indicatori[k]);
    out.Fine();
    for (int b = 1; b <= N; ++b) {
        const BloccoFase1& blocco = t.Blocchi[b];
        for (int j = 1; j <= n; ++j) {
            // Values are stored by quantity and then point but written point by point, hence the
            // inner loop over the first index.
            for (int v = 1; v <= 4; ++v) out.R(blocco.Valori[v][j]);
            out.Fine();
        }
        if (conEstremi) out.R(blocco.Estremi[0]).R(blocco.Estremi[1]).Fine();
    }
}

void ScriviSezioneArchivio(ScrittoreProgetto& out, const SezioneArchivioRif& s) {
    out.Intero(s.Tipo);
    out.Riga(s.Nome);
    for (int k = 1; k <= 12; ++k) out.RS(s.Parametri[k]);
    out.Fine();
}

// Writes the whole file in order and changes nothing in the project, so the values must already be
// in file units when it is called.
void ScriviJWX(suite::ScritturaTesto& file, const ProgettoKOLV& p, const std::string& nomeFile) {
    ScrittoreProgetto out(file, " ");
    out.Riga(IntestazioneJWX);
    // The reader refuses a file whose first two rows are not the heading and this letter.
    out.Riga("d");
    for (const std::string& titolo : p.TitoliLavoro) out.Riga(titolo);
    ScriviSezioniVerifica(out, p.ZurivovVerificaJWX);
    out.Intero(p.Normativa);
    out.Booleano(p.SpecificaRFI);
    out.Reale(p.ModuloElasticoPrefJWX);

    // The clamped count is used again further down for the phase-1 tables and the archive
    // sections, so that no loop indexes past MaxPref.
    const int nPref = std::min(p.NPref, MaxPref);
    out.Intero(p.NPref);
    for (int i = 1; i <= nPref; ++i) {
        out.Riga(p.NomePref[i]);
        out.Intero(p.NVerticiPref[i]);
        out.Intero(p.NTrattiPref[i]);
        ScriviTratti(out, p.NTrattiPref[i], p.NVerticiPref[i], p.XTrattoPref[i], p.VerticiPref[i], p.ListeTrattoPref[i],
                     true);
        // The mask goes straight to the underlying file and not through out, so it has to stand
        // between two finished rows. The reader likewise hands over in.File() at this point.
        ScriviMascheraTrefoli(file, p.MascheraTrefoliJWX[i]);
        const Point3& o = p.OrigineAssiPref[i];
        out.R(o.X).R(o.Y).R(o.Z).Fine();
        const TabellaLunghezze& t = p.TabellaLunghezzePref[i];
        out.Intero(t.N);
        for (int r = 1; r <= std::min(t.N, MaxRigheLunghezze); ++r) {
            for (int v = 1; v <= 4; ++v) out.R(t.Righe[r][v]);
            out.Fine();
        }
    }

    out.Reale(p.ModuloElasticoGettoJWX);
    const int nGetti = std::min(p.NGetti, MaxGetti);
    out.Intero(p.NGetti);
    for (int i = 1; i <= nGetti; ++i) {
        out.Riga(p.NomeGetto[i]);
        out.Intero(p.NVerticiGetto[i]);
        out.Intero(p.NTrattiGetto[i]);
        ScriviTratti(out, p.NTrattiGetto[i], p.NVerticiGetto[i], p.XTrattoGetto[i], p.VerticiGetto[i],
                     p.ListeTrattoGetto[i], false);
        const Point3& o = p.OrigineAssiGetto[i];
        out.R(o.X).R(o.Y).R(o.Z).Fine();
    }

    const int nAppoggi = std::min(p.NAppoggi, MaxAppoggi);
    out.Intero(p.NAppoggi);
    for (int i = 1; i <= nAppoggi; ++i) {
        out.Reale(p.XAppoggio[i]);
        out.Riga(p.NomeAppoggio[i]);
        for (bool v : p.VincoloAppoggio[i]) out.Booleano(v);
        for (double m : p.MollaAppoggio[i]) out.R(m);
        out.Fine();
    }

    out.Booleano(p.SollecitazioniEsterne);
    // The flag written just before tells the reader which of the two branches follows: the full
    // phase-1 tables and handling schemes, or a single row with two load factors.
    if (p.SollecitazioniEsterne) {
        // These 6 flags and the 8 below make the 14 entries that LeggiCorpo skips in one call;
        // altering either loop means altering that number.
        for (int k = 1; k <= 6; ++k) out.Booleano(p.CombFase1.FirstPhase[k]);
        for (int k = 1; k <= 8; ++k) out.Booleano(p.CombFase1.Transient[k]);
        // The first sets of all beams come before the second sets, so the two loops cannot be
        // merged without changing the format. Only the first sets carry extremes.
        for (int i = 1; i <= nPref; ++i) ScriviTabellaFase1(out, p.TabelleFase1Pref[i].Set1, true);
        for (int i = 1; i <= nPref; ++i) ScriviTabellaFase1(out, p.TabelleFase1Pref[i].Set2, false);
        for (int i = 1; i <= nPref; ++i) {
            out.Reale(p.AscissaRiferimentoPref[i]);
            out.Booleano(p.SchemaSollevamento.Check[i]);
            out.R(p.SchemaSollevamento.LeftOverhang[i]).R(p.SchemaSollevamento.RightOverhang[i]).Fine();
            // One value for the project, repeated for each beam because the format has a place for
            // it there; the transport increment below is treated the same way.
            out.Reale(p.SchemaSollevamento.DynamicIncrement);
            out.Booleano(p.SchemaTrasporto.Check[i]);
            for (int k = 1; k <= 4; ++k) out.R(p.SchemaTrasporto.Lengths[i][k]);
            out.Fine();
            out.Reale(p.SchemaTrasporto.DynamicIncrement);
        }
    } else {
        out.R(p.CoeffCarichiFase1[0]).R(p.CoeffCarichiFase1[1]).Fine();
    }

    const int nPunti = std::min(p.NPuntiCampione, MaxPuntiCampione);
    out.Intero(p.NPuntiCampione);
    // The support table stands between the number of sample points and their abscissas, and the
    // reader expects it there.
    for (int i = 1; i <= nAppoggi; ++i) {
        for (int k = 1; k <= 13; ++k) out.IS(p.TabellaAppoggiCalcolo[i][k]);
        out.Fine();
    }
    for (int j = 1; j <= nPunti; ++j) out.Reale(p.XPuntoCampione[j]);

    const int nComb = std::min(p.NCombinazioni, MaxCombinazioni);
    out.Intero(p.NCombinazioni);
    for (int c = 1; c <= nComb; ++c) {
        out.Riga(p.DescrCombinazione[c]);
        out.I(p.TipoCombinazione[c]).I(p.SottocasoCombinazione[c]).Fine();
        out.Booleano(p.CombAttivaTinf[c]);
        // A point takes one row of five values, plus a second row when the combination's flag is
        // set: 3 points give 3 rows without it and 6 with it. The flag is written first so that
        // the reader knows which to expect.
        for (int j = 1; j <= nPunti; ++j) {
            for (int k = 1; k <= 5; ++k) out.R(p.SollPuntoComb.Valore(k, c, j));
            out.Fine();
            if (p.CombAttivaTinf[c]) {
                for (int k = 6; k <= 10; ++k) out.R(p.SollPuntoComb.Valore(k, c, j));
                out.Fine();
            }
        }
        for (int s = 1; s <= nAppoggi; ++s)
            out.R(p.ValoriAppoggioComb[c][s][0]).R(p.ValoriAppoggioComb[c][s][1]).Fine();
    }

    // The name being saved to is stored in the file, and the reader puts it into the program
    // state.
    out.Riga(nomeFile);
    out.Intero(p.ModoInputSoll);
    for (bool s : p.SituazioniAttive) out.Booleano(s);
    for (int i = 1; i <= nPref; ++i) ScriviSezioneArchivio(out, p.SezioneArchivio[i]);
    // Beams use the archive entries from 1 and casts those from 11: cast 1 is entry 11, cast 2
    // entry 12. The ranges stay apart as long as there are no more than 10 beams.
    for (int i = 1; i <= nGetti; ++i) ScriviSezioneArchivio(out, p.SezioneArchivio[10 + i]);
}

void LeggiSezioniVerifica(LettoreProgetto& in, SezioniVerifica& s) {
    s.PrimaPagina = in.InteroRiga();
    for (int g = 1; g <= 3; ++g) {
        GruppoSezioniVerifica& gruppo = s.Gruppi[g];
        // The loop below is not clamped as in the writer; it relies on Conteggio to keep the count
        // within the limit passed to it.
        gruppo.N = in.Conteggio(MaxSezioniVerifica);
        for (int i = 1; i <= gruppo.N; ++i) {
            gruppo.X[i] = in.RealeRiga();
            gruppo.Nome[i] = in.Testo();
        }
    }
}

void LeggiTratti(LettoreProgetto& in, int nTratti, int nVertici, UpTo<SegmentRange, MaxTratti>& x,
                 UpTo<UpTo<PointYZ, MaxVertici>, MaxTratti>& vertici, UpTo<ListaTratto, MaxTratti>& liste,
                 bool conIndicatore) {
    // Both counts arrive from the caller, which reads them through Conteggio with the limits of
    // these arrays, so they can be used as loop bounds directly.
    for (int j = 1; j <= nTratti; ++j) {
        x[j].Start = in.Reale();
        x[j].End = in.Reale();
        in.FineRiga();
        for (int k = 1; k <= nVertici; ++k) {
            vertici[j][k].Y = in.Reale();
            vertici[j][k].Z = in.Reale();
            in.FineRiga();
        }
        ListaTratto& lista = liste[j];
        if (conIndicatore) lista.SezioneCampata = in.Booleano();
        lista.N = in.Conteggio(MaxQuoteTratto);
        for (int q = 1; q <= lista.N; ++q) {
            QuotaTratto& quota = lista.Quote[q];
            quota.Vertice1 = in.Intero();
            quota.Vertice2 = in.Intero();
            quota.Modo = in.Intero();
            quota.Distanza = in.Reale();
            in.FineRiga();
        }
    }
}

// Mirrors ScriviTabellaFase1: conEstremi must have the value used for writing the same set, true
// for Set1 and false for Set2, or the blocks are read out of step.
template <int N>
void LeggiTabellaFase1(LettoreProgetto& in, TabellaFase1<N>& t, bool conEstremi) {
    t.NPunti = in.Conteggio(MaxPuntiFase1);
    for (int j = 1; j <= t.NPunti; ++j) t.X[j] = in.RealeRiga();
    for (int k = 1; k <= 13; ++k) t.Indicatori[k] = in.Intero();
    in.FineRiga();
    for (int b = 1; b <= N; ++b) {
        BloccoFase1& blocco = t.Blocchi[b];
        for (int j = 1; j <= t.NPunti; ++j) {
            for (int v = 1; v <= 4; ++v) blocco.Valori[v][j] = in.Reale();
            in.FineRiga();
        }
        if (conEstremi) {
            blocco.Estremi[0] = in.Reale();
            blocco.Estremi[1] = in.Reale();
            in.FineRiga();
        }
    }
}

void LeggiSezioneArchivio(LettoreProgetto& in, SezioneArchivioRif& s) {
    s.Tipo = in.InteroRiga();
    s.Nome = in.Testo();
    for (int k = 1; k <= 12; ++k) s.Parametri[k] = in.Reale();
    in.FineRiga();
}

// A count checked against the program's limit: beyond it the read stops with
// the limit's message.
int ConteggioLimitato(LettoreProgetto& in, int massimo, const char* testo, bool conConteggio, std::string& messaggio) {
    // A count equal to the limit is accepted. With a limit of 10, a count of 12 ends the message
    // in "(=12>10)" when conConteggio is set and in "(>10)" when it is not.
    const int n = in.InteroRiga();
    if (n > massimo) {
        messaggio = suite::TestoNumerato(testo) + (conConteggio ? " (=" + std::to_string(n) + ">" : " (>") +
                    std::to_string(massimo) + ")";
        throw LimiteSuperato{};
    }
    // A negative count is treated as a read error: the load fails without a message from this
    // function.
    if (n < 0) throw suite::ErroreIO(106);
    return n;
}

// Items 3 to 24; throws on any failure.
void LeggiCorpo(LettoreProgetto& in, ProgrammaKOLV& programma) {
    // Values go straight into the live project. A failure part-way therefore leaves the earlier
    // items replaced and the later ones as they were before the call.
    ProgettoKOLV& p = programma.progetto;
    std::string& messaggio = programma.stato.MessaggioCalcolo;
    for (std::string& titolo : p.TitoliLavoro) titolo = in.Testo();
    LeggiSezioniVerifica(in, p.ZurivovVerificaJWX);
    p.Normativa = in.InteroRiga();
    p.SpecificaRFI = in.Booleano();
    p.ModuloElasticoPrefJWX = in.RealeRiga();

    // The limit is checked before the loop, since the number is then used as an index into arrays
    // sized for MaxPref.
    p.NPref = ConteggioLimitato(in, MaxPref, "0958N. di prefabbricati troppo elevato", true, messaggio);
    for (int i = 1; i <= p.NPref; ++i) {
        p.NomePref[i] = in.Testo();
        p.NVerticiPref[i] = in.Conteggio(MaxVertici);
        p.NTrattiPref[i] = in.Conteggio(MaxTratti);
        LeggiTratti(in, p.NTrattiPref[i], p.NVerticiPref[i], p.XTrattoPref[i], p.VerticiPref[i], p.ListeTrattoPref[i],
                    true);
        ControllaForiFermagetto(in.File(), p.MascheraTrefoliJWX[i], messaggio);
        Point3& o = p.OrigineAssiPref[i];
        o.X = in.Reale();
        o.Y = in.Reale();
        o.Z = in.Reale();
        in.FineRiga();
        TabellaLunghezze& t = p.TabellaLunghezzePref[i];
        t.N = in.Conteggio(MaxRigheLunghezze);
        for (int r = 1; r <= t.N; ++r) {
            for (int v = 1; v <= 4; ++v) t.Righe[r][v] = in.Reale();
            in.FineRiga();
        }
    }

    p.ModuloElasticoGettoJWX = in.RealeRiga();
    p.NGetti = ConteggioLimitato(in, MaxGetti, "0959N. di getti di 2a fase troppo elevato", true, messaggio);
    for (int i = 1; i <= p.NGetti; ++i) {
        p.NomeGetto[i] = in.Testo();
        p.NVerticiGetto[i] = in.Conteggio(MaxVertici);
        p.NTrattiGetto[i] = in.Conteggio(MaxTratti);
        LeggiTratti(in, p.NTrattiGetto[i], p.NVerticiGetto[i], p.XTrattoGetto[i], p.VerticiGetto[i],
                    p.ListeTrattoGetto[i], false);
        Point3& o = p.OrigineAssiGetto[i];
        o.X = in.Reale();
        o.Y = in.Reale();
        o.Z = in.Reale();
        in.FineRiga();
    }

    p.NAppoggi = in.Conteggio(MaxAppoggi);
    for (int i = 1; i <= p.NAppoggi; ++i) {
        p.XAppoggio[i] = in.RealeRiga();
        p.NomeAppoggioJWX[i] = in.Testo();
        for (bool& v : p.VincoloAppoggio[i]) v = in.Booleano();
        for (double& m : p.MollaAppoggio[i]) m = in.Reale();
        in.FineRiga();
    }

    p.SollecitazioniEsterne = in.Booleano();
    if (p.SollecitazioniEsterne) {
        // The phase-1 combination flags that take effect are the companion file's.
        in.Salta(14);
        for (int i = 1; i <= p.NPref; ++i) LeggiTabellaFase1(in, p.TabelleFase1Pref[i].Set1, true);
        for (int i = 1; i <= p.NPref; ++i) LeggiTabellaFase1(in, p.TabelleFase1Pref[i].Set2, false);
        for (int i = 1; i <= p.NPref; ++i) {
            p.AscissaRiferimentoPref[i] = in.RealeRiga();
            p.SchemaSollevamento.Check[i] = in.Booleano();
            p.SchemaSollevamento.LeftOverhang[i] = in.Reale();
            p.SchemaSollevamento.RightOverhang[i] = in.Reale();
            in.FineRiga();
            // Read once for each beam into the same field, so the last beam's value is the one
            // that remains. The transport increment behaves alike.
            p.SchemaSollevamento.DynamicIncrement = in.RealeRiga();
            p.SchemaTrasporto.Check[i] = in.Booleano();
            for (int k = 1; k <= 4; ++k) p.SchemaTrasporto.Lengths[i][k] = in.Reale();
            in.FineRiga();
            p.SchemaTrasporto.DynamicIncrement = in.RealeRiga();
        }
    } else {
        p.CoeffCarichiFase1[0] = in.Reale();
        p.CoeffCarichiFase1[1] = in.Reale();
        in.FineRiga();
    }

    p.NPuntiCampione =
        ConteggioLimitato(in, MaxPuntiCampione, "0960N. di punti campione troppo elevato", true, messaggio);
    // Needs NAppoggi from the supports read earlier: the file does not repeat the number of rows
    // here.
    for (int i = 1; i <= p.NAppoggi; ++i) {
        for (int k = 1; k <= 13; ++k) p.TabellaAppoggiCalcolo[i][k] = in.Intero();
        in.FineRiga();
    }
    for (int j = 1; j <= p.NPuntiCampione; ++j) p.XPuntoCampione[j] = in.RealeRiga();

    p.NCombinazioni = ConteggioLimitato(in, MaxCombinazioni, "0961N. di combinazioni di 2a fase troppo elevato",
                                        false, messaggio);
    // Called as soon as both counts are known and before the first Imposta. The sizes depend on
    // the file, and an allocation that fails while the body is read is caught in LeggiProgettoJWX.
    p.SollPuntoComb.Prevedi(p.NCombinazioni, p.NPuntiCampione);
    for (int c = 1; c <= p.NCombinazioni; ++c) {
        p.DescrCombinazione[c] = in.Testo();
        p.TipoCombinazione[c] = in.Intero();
        p.SottocasoCombinazione[c] = in.Intero();
        in.FineRiga();
        p.CombAttivaTinf[c] = in.Booleano();
        // Each point ends up with ten values whatever the flag. Without it, value 6 copies value
        // 1, value 7 copies value 2 and so on up to 10 from 5; the first five must therefore be
        // stored before the copy.
        for (int j = 1; j <= p.NPuntiCampione; ++j) {
            for (int k = 1; k <= 5; ++k) p.SollPuntoComb.Imposta(k, c, j, in.Reale());
            in.FineRiga();
            if (p.CombAttivaTinf[c]) {
                for (int k = 6; k <= 10; ++k) p.SollPuntoComb.Imposta(k, c, j, in.Reale());
                in.FineRiga();
            } else {
                // Not an envelope: one set of values, which the calculation reads
                // as maximum and minimum alike, as the combinations dialog keeps it.
                for (int k = 6; k <= 10; ++k) p.SollPuntoComb.Imposta(k, c, j, p.SollPuntoComb.Valore(k - 5, c, j));
            }
        }
        for (int s = 1; s <= p.NAppoggi; ++s) {
            p.ValoriAppoggioComb[c][s][0] = in.Reale();
            p.ValoriAppoggioComb[c][s][1] = in.Reale();
            in.FineRiga();
        }
    }

    // The project name becomes the one stored in the file, which differs from the path just opened
    // if the file was renamed or moved.
    programma.stato.NomeFileProgetto = in.Testo();
}

// Items 25 to 28: a file may end before or inside them.
void LeggiCoda(LettoreProgetto& in, ProgettoKOLV& p) {
    // Relies on NPref and NGetti from the body. If the file ends part-way, the items already read
    // stay and the remaining ones keep the values they had before.
    p.ModoInputSoll = in.InteroRiga();
    for (bool& s : p.SituazioniAttive) s = in.Booleano();
    for (int i = 1; i <= p.NPref; ++i) LeggiSezioneArchivio(in, p.SezioneArchivio[i]);
    for (int i = 1; i <= p.NGetti; ++i) LeggiSezioneArchivio(in, p.SezioneArchivio[10 + i]);
}

}  // namespace

// The project is converted in place and not copied, so it is in file units for the duration of the
// write and must not be read by other code until the second conversion is done.
bool ScriviProgettoJWX(ProgrammaKOLV& programma, const std::string& nomeFile) {
    ProgettoKOLV& p = programma.progetto;
    // Taken once, so that both conversions work with the same mode and the second undoes the
    // first.
    const bool collegato = programma.stato.ModoCollegato;
    suite::ImpostaUnitaCorrenti();
    // Inverted factors turn the conversion round: a factor of 100 becomes 0.01. The second
    // inversion below restores the shared factors, which must happen before the project is
    // converted back.
    suite::InvertiFattoriUnita();
    ConvertiUnitaJWX(p, collegato);
    bool esito = false;
    // Exceptions derived from std::exception stop here, so a failed write still reaches the code
    // below that restores the factors and the project's units.
    try {
        suite::ScritturaTesto file(nomeFile);
        ScriviJWX(file, p, nomeFile);
        file.Conferma();
        // Reached only when the writing and Conferma have both returned without throwing;
        // otherwise the result stays false.
        esito = true;
    } catch (const std::exception&) {
        esito = false;
    }
    suite::InvertiFattoriUnita();
    ConvertiUnitaJWX(p, collegato);
    suite::Condivisi().EsitoOK = esito;
    return esito;
}

bool LeggiProgettoJWX(ProgrammaKOLV& programma, const std::string& nomeFile) {
    // Cleared first, so that each early return below leaves the shared flag false without setting
    // it again.
    suite::Condivisi().EsitoOK = false;
    suite::FileTesto file(nomeFile);
    try {
        file.ApriTesto();
    } catch (const suite::ErroreIO&) {
        programma.stato.MessaggioCalcolo = suite::TestoNumerato("0962Impossibile aprire il file") + " " + nomeFile;
        return false;
    }
    LettoreProgetto in(file);
    try {
        // A wrong heading returns before anything in the project has been touched, and without a
        // message.
        if (in.Testo() != IntestazioneJWX) return false;
        if (in.Testo() != "d") return false;
        LeggiCorpo(in, programma);
    } catch (const suite::ErroreIO&) {
        return false;
    } catch (const LimiteSuperato&) {
        // The message was already stored by ConteggioLimitato. The type does not derive from
        // std::exception, so it needs a handler of its own.
        return false;
    } catch (const std::bad_alloc&) {
        return false;  // the reader's error, never the program's end
    }
    // A read error in the tail is swallowed on purpose: the body is complete by now, so a file
    // without these last items still counts as loaded.
    try {
        LeggiCoda(in, programma.progetto);
    } catch (const suite::ErroreIO&) {
    }
    suite::Condivisi().EsitoOK = true;
    return true;
}

}  // namespace kolv
