#include "kolv/project/KOLVProcImporta.h"

#include <limits>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Testi.h"
#include "kolv/project/FileProgettoTesto.h"
#include "kolv/project/KOLVProcFileKQV.h"

namespace kolv {

namespace {

constexpr int SenzaLimite = std::numeric_limits<int>::max();

// A count of the other file: never compared with the project's limits here,
// only refused when negative or beyond what the rest of the file can hold (one
// line, at least a byte, per entry). Lists grow with what is read and every
// entry needs data first (LettoreProgetto::Voce), so a damaged count costs
// nothing before the read fails.
int Conta(LettoreProgetto& in) { return in.Conteggio(SenzaLimite, 1); }

void LeggiTracciatoLibero(LettoreProgetto& in, std::vector<Point3>& punti) {
    const int n = Conta(in);
    punti.assign(1, Point3{});
    for (int k = 1; k <= n; ++k) {
        in.Voce();
        Point3 q;
        LeggiPunto(in, q);
        punti.push_back(q);
    }
}

void LeggiGenerazioneLibera(LettoreProgetto& in, std::vector<TrattoGenerazioneCavo>& tratti) {
    const int n = Conta(in);
    tratti.assign(1, TrattoGenerazioneCavo{});
    for (int s = 1; s <= n; ++s) {
        in.Voce();
        TrattoGenerazioneCavo t;
        LeggiTrattoGenerazione(in, t);
        tratti.push_back(t);
    }
}

// Skips lists of one line per item whose count opens them.
void SaltaLista(LettoreProgetto& in, int righePerVoce) {
    in.SaltaVoci(Conta(in), righePerVoce);
}

void LeggiObbligatorio(LettoreProgetto& in, BufferImportazione& b) {
    for (std::string& t : b.Titoli) t = in.Testo();
    LeggiCalcestruzzoPref(in, b.CalcestruzzoPref);
    LeggiCalcestruzzoGetto(in, b.CalcestruzzoGetto);
    LeggiAcciaioLento(in, b.AcciaioLento);
    const int nAcciai = Conta(in);
    for (int k = 1; k <= nAcciai; ++k) {
        in.Voce();
        LeggiAcciaioPrec(in, b.AcciaioPrec.emplace_back());
    }

    const int n = Conta(in);
    for (int i = 1; i <= n; ++i) {
        in.Voce();
        TraveImportata t;
        t.Schema.Props = in.InteroRiga();
        for (int k = 1; k <= 6; ++k) t.Schema.Lengths[k] = in.RealeRiga();
        for (int k = 1; k <= 3; ++k) t.Schema.Springs[k] = in.RealeRiga();
        b.Travi.push_back(std::move(t));
    }
    for (int i = 1; i <= n; ++i) {
        in.Voce();
        TraveImportata& t = b.Travi[static_cast<std::size_t>(i)];
        t.Sollevamento = in.Booleano();
        t.SbalzoSx = in.Reale();
        t.SbalzoDx = in.Reale();
        in.FineRiga();
        t.Trasporto = in.Booleano();
        for (int k = 1; k <= 4; ++k) t.DistanzeTrasporto[k] = in.Reale();
        in.FineRiga();
    }
    b.IncrementoSollevamento = in.Reale();
    b.IncrementoTrasporto = in.Reale();
    in.FineRiga();

    in.Salta(1);  // "Carichi 1a fase"
    for (int i = 1; i <= n; ++i) {
        in.Voce();
        TraveImportata& t = b.Travi[static_cast<std::size_t>(i)];
        const int nd = Conta(in);
        for (int k = 1; k <= nd; ++k) {
            in.Voce();
            LeggiCaricoDistribuito(in, t.CarichiDistr.emplace_back());
        }
        const int nc = Conta(in);
        for (int k = 1; k <= nc; ++k) {
            in.Voce();
            LeggiCaricoConcentrato(in, t.CarichiConc.emplace_back());
        }
    }
    in.Salta(6 + 8 + 1);  // phase-1 combination flags and construction times

    in.Salta(1);  // "Trefoli pretesi"
    for (int i = 1; i <= n; ++i) {
        in.Voce();
        TraveImportata& t = b.Travi[static_cast<std::size_t>(i)];
        t.NGruppi = Conta(in);
        t.NLivelli = Conta(in);
        for (int s = 1; s <= t.NLivelli; ++s) {
            in.Voce();
            const int fori = Conta(in);
            std::vector<int> occupazione(1, 0);
            for (int h = 1; h <= fori; ++h) {
                in.Voce();
                occupazione.push_back(in.Intero());
            }
            in.FineRiga();
            t.Occupazione.push_back(std::move(occupazione));
        }
        for (int g = 1; g <= t.NGruppi; ++g) {
            in.Voce();
            LeggiGruppoTrefoli(in, t.Gruppi.emplace_back());
            std::vector<LivelloGruppoTrefoli> livelli(1);
            for (int s = 1; s <= t.NLivelli; ++s) {
                in.Voce();
                LeggiLivelloGruppo(in, livelli.emplace_back());
            }
            t.LivelliGruppi.push_back(std::move(livelli));
            in.Salta(3);  // deviated strands: count, jacking end, friction
            SaltaLista(in, 1);
        }
    }

    in.Salta(1);  // "Cavi postesi"
    const int nCaviB = Conta(in);
    for (int k = 1; k <= nCaviB; ++k) {
        in.Voce();
        CavoPosteso c;
        LeggiCavo(in, c);
        std::vector<Point3> punti;
        LeggiTracciatoLibero(in, punti);
        in.Salta(3);
        b.CaviB.push_back(c);
        b.TracciatiB.push_back(std::move(punti));
        b.GenerazioneB.emplace_back(1);
        b.InteriB.push_back(c.DistributedForces);
    }
    in.Salta(1);  // "Armatura lenta"

    for (int i = 1; i <= n; ++i) {
        in.Voce();
        TraveImportata& t = b.Travi[static_cast<std::size_t>(i)];
        const int nb = Conta(in);
        for (int g = 1; g <= nb; ++g) {
            in.Voce();
            LeggiBarra(in, t.Barre.emplace_back());
        }
    }
    for (int i = 1; i <= n; ++i) {
        in.Voce();
        TraveImportata& t = b.Travi[static_cast<std::size_t>(i)];
        const int nz = Conta(in);
        for (int z = 1; z <= nz; ++z) {
            in.Voce();
            LeggiZona(in, t.Zone.emplace_back());
        }
    }
    for (int i = 1; i <= n; ++i) {
        in.Voce();
        LeggiBarreAppoggio(in, b.Travi[static_cast<std::size_t>(i)].Appoggio);
    }
    for (int i = 1; i <= n; ++i) {
        in.Voce();
        TraveImportata& t = b.Travi[static_cast<std::size_t>(i)];
        const int nr = Conta(in);
        for (int k = 1; k <= nr; ++k) {
            in.Voce();
            LeggiRigaSupplementare(in, t.Supplementari.emplace_back());
        }
        for (double& v : t.ValoriSupplementari) v = in.Reale();
        t.InteroSupplementari = in.Intero();
        t.TensioneSupplementari = in.Reale();
        in.FineRiga();
    }
    const int nbg = Conta(in);
    for (int g = 1; g <= nbg; ++g) {
        in.Voce();
        LeggiBarra(in, b.BarreGetto.emplace_back());
    }
    const int nzg = Conta(in);
    for (int z = 1; z <= nzg; ++z) {
        in.Voce();
        LeggiZona(in, b.ZoneGetto.emplace_back());
    }

    // Supports, panes, dimension lines, labels and view options: only their
    // shape matters here.
    b.NAppoggi = Conta(in);
    in.SaltaVoci(b.NAppoggi, 1);
    in.Salta(1 + 3 + 1);  // panes, shown views, "quotature utente"
    SaltaLista(in, 1);
    SaltaLista(in, 1);
    SaltaLista(in, 1);
    in.Salta(1);  // "etichette utente grafici di input"
    constexpr int RigheEtichetta = 5 + 2 * 2;
    int gruppi = 0, barre = 0, zone = 0;
    for (int i = 1; i <= n; ++i) {
        const TraveImportata& t = b.Travi[static_cast<std::size_t>(i)];
        gruppi += t.NGruppi;
        barre += static_cast<int>(t.Barre.size()) - 1;
        zone += static_cast<int>(t.Zone.size()) - 1;
    }
    const int barreGetto = static_cast<int>(b.BarreGetto.size()) - 1;
    const int zoneGetto = static_cast<int>(b.ZoneGetto.size()) - 1;
    in.SaltaVoci(static_cast<long long>(gruppi) + nCaviB + barre + zone + barreGetto + zoneGetto, RigheEtichetta);
    in.Salta(1);  // "opzioni di visualizzazione input"
    in.Salta(2 * (gruppi + nCaviB) + 7 + 10 + 4 + 2 + 3 * 2);
    in.Salta(1);  // "opzioni di visualizzazione output"
    in.Salta(3 + 8 * (1 + n + 2) + 1 + 8 * 5);
    const long long campate = std::max(b.NAppoggi - 1, 0);
    in.SaltaVoci(2 * 8 * campate * 36, 1);
    SaltaLista(in, 6);
    in.Salta(3 + 18);
    b.UltimeScelteStampa[0] = in.Booleano();
    b.UltimeScelteStampa[1] = in.Booleano();
    in.Salta(20);
    for (int g = 1; g <= 3; ++g) {
        auto& sezioni = b.SezioniVerifica[static_cast<std::size_t>(g)];
        const int ns = Conta(in);
        for (int k = 1; k <= ns; ++k) {
            in.Voce();
            const double x = in.Reale();
            sezioni.emplace_back(x, in.RestoRiga());
        }
    }
    in.Salta(1);  // first report page
}

void LeggiFacoltativoUno(LettoreProgetto& in, BufferImportazione& b) {
    for (int i = 1; i <= b.NTravi(); ++i) sections::LeggiDatiSezione(in.File(), b.Travi[static_cast<std::size_t>(i)].Maschera);
}

void LeggiFacoltativoDue(LettoreProgetto& in, BufferImportazione& b) {
    const long long campate = std::max(b.NAppoggi - 1, 0);
    in.Salta(2 + b.NTravi() + 2 + 1 + 2 * 2 + 1);
    in.SaltaVoci(2 * campate * 36, 1);
    LeggiInterfaccia(in, b.DatiInterfacciaGetti);
    in.Salta(1);
}

void LeggiFacoltativoTre(LettoreProgetto& in, BufferImportazione& b) {
    const int nCaviB = static_cast<int>(b.CaviB.size()) - 1;
    for (int k = 1; k <= nCaviB; ++k) LeggiGenerazioneLibera(in, b.GenerazioneB[static_cast<std::size_t>(k)]);
    in.Salta(1 + 1 + 8);
    const int n = b.NTravi();
    for (int i = 1; i <= n; ++i) {
        in.Voce();
        TraveImportata& t = b.Travi[static_cast<std::size_t>(i)];
        t.GuaineSimmetriche = in.Booleano();
        for (int g = 1; g <= t.NGruppi; ++g)
            for (int s = 1; s <= t.NLivelli; ++s)
                LeggiGuaineLivello(in, t.LivelliGruppi[static_cast<std::size_t>(g)][static_cast<std::size_t>(s)]);
    }
    for (int i = 1; i <= n; ++i) {
        in.Voce();
        TraveImportata& t = b.Travi[static_cast<std::size_t>(i)];
        t.LimitiFase1[0] = in.Reale();
        t.LimitiFase1[1] = in.Reale();
        in.FineRiga();
    }
    for (int k = 1; k <= nCaviB; ++k) b.InteriB[static_cast<std::size_t>(k)] = in.InteroRiga();
    in.Salta(2);
    for (int i = 1; i <= n; ++i) {
        in.Voce();
        TraveImportata& t = b.Travi[static_cast<std::size_t>(i)];
        const int nCavi = Conta(in);
        for (int k = 1; k <= nCavi; ++k) {
            in.Voce();
            CavoImportato c;
            LeggiCavo(in, c.Cavo);
            LeggiTracciatoLibero(in, c.Punti);
            LeggiGenerazioneLibera(in, c.TrattiGenerazione);
            c.Cavo.DistributedForces = in.InteroRiga();
            in.Salta(1);
            t.CaviA.push_back(std::move(c));
        }
    }
}

}  // namespace

bool LeggiKQVImport(BufferImportazione& buffer, const std::string& nomeFile) {
    suite::Condivisi().EsitoOK = false;
    buffer = BufferImportazione{};
    if (nomeFile.empty()) return false;
    suite::FileTesto file(nomeFile);
    LettoreProgetto in(file);
    try {
        file.ApriTesto();
        if (in.Testo() != IntestazioneKQV) throw suite::ErroreIO(106);
        LeggiObbligatorio(in, buffer);
    } catch (const std::exception&) {
        suite::Bip();
        suite::Messaggi().Messaggio(suite::IconaMessaggio::Errore,
                                    suite::TestoNumerato("0336Errore di formato nel file ") + nomeFile,
                                    suite::PulsanteOK, suite::PulsanteOK);
        return false;
    }
    Facoltativo([&] { LeggiFacoltativoUno(in, buffer); });
    Facoltativo([&] { LeggiFacoltativoDue(in, buffer); });
    Facoltativo([&] { LeggiFacoltativoTre(in, buffer); });
    suite::Condivisi().EsitoOK = true;
    return true;
}

}  // namespace kolv

namespace kolv {

namespace {

struct FattoriImport {
    double L, F, A;
    double L2() const { return L * L; }
    double FsuL() const { return F / L; }
    double FsuL2() const { return F / (L * L); }
    double FsuL3() const { return F / (L * L * L); }
};

void ScalaBarra(BarraLongitudinale& b, double L) {
    b.StartDistance *= L;
    b.EndDistance *= L;
    b.Y *= L;
    b.Z *= L;
}

void ScalaZona(ZonaStaffe& z, double L) {
    z.Spacing *= L;
    z.StartDistance *= L;
    z.EndDistance *= L;
}

void ScalaCavo(CavoPosteso& c, const FattoriImport& f) {
    c.Area *= f.L2();
    c.InitialStress *= f.FsuL2();
    c.DuctDiameter *= f.L;
    c.Friction /= f.A;
    c.Wobble *= f.A / f.L;
}

void ScalaPunti(std::vector<Point3>& punti, double L) {
    for (std::size_t k = 1; k < punti.size(); ++k) {
        punti[k].X *= L;
        punti[k].Y *= L;
        punti[k].Z *= L;
    }
}

void ScalaTratti(std::vector<TrattoGenerazioneCavo>& tratti, double L) {
    for (std::size_t s = 1; s < tratti.size(); ++s)
        for (int k = 1; k <= 8; ++k) tratti[s].Values[k] *= L;
}

template <class T>
int Numero(const std::vector<T>& lista) {
    return static_cast<int>(lista.size()) - 1;
}

}  // namespace

void RiscalaImportati(BufferImportazione& b) {
    const auto& fattori = suite::Impostazioni().FattoriUnita;
    const FattoriImport f{fattori[suite::Lunghezza], fattori[suite::Forza], fattori[suite::Angolo]};

    b.CalcestruzzoPref.UnitWeight *= f.FsuL3();
    b.CalcestruzzoPref.Rck *= f.FsuL2();
    b.CalcestruzzoPref.Rckj *= f.FsuL2();
    b.CalcestruzzoPref.E *= f.FsuL2();
    b.CalcestruzzoGetto.UnitWeight *= f.FsuL3();
    b.CalcestruzzoGetto.Rck *= f.FsuL2();
    b.CalcestruzzoGetto.E *= f.FsuL2();
    b.AcciaioLento.Fyk *= f.FsuL2();
    b.AcciaioLento.E *= f.FsuL2();
    for (std::size_t k = 1; k < b.AcciaioPrec.size(); ++k) {
        b.AcciaioPrec[k].Fp1k *= f.FsuL2();
        b.AcciaioPrec[k].E *= f.FsuL2();
    }
    for (std::size_t i = 1; i < b.Travi.size(); ++i) {
        TraveImportata& t = b.Travi[i];
        for (int k = 1; k <= 6; ++k) t.Schema.Lengths[k] *= f.L;
        for (int k = 1; k <= 3; ++k) t.Schema.Springs[k] *= f.FsuL();
        t.SbalzoSx *= f.L;
        t.SbalzoDx *= f.L;
        for (int k = 1; k <= 4; ++k) t.DistanzeTrasporto[k] *= f.L;
        for (std::size_t k = 1; k < t.CarichiDistr.size(); ++k) {
            CaricoDistribuitoFase1& c = t.CarichiDistr[k];
            c.Intensity *= f.FsuL();
            c.Start *= f.L;
            c.End *= f.L;
            c.Fourth *= f.L;
        }
        for (std::size_t k = 1; k < t.CarichiConc.size(); ++k) {
            CaricoConcentratoFase1& c = t.CarichiConc[k];
            c.Intensity *= f.F;
            c.X *= f.L;
            c.Further *= f.L;
        }
        for (std::size_t g = 1; g < t.Gruppi.size(); ++g) {
            t.Gruppi[g].Area *= f.L2();
            t.Gruppi[g].InitialStress *= f.FsuL2();
        }
        for (std::size_t g = 1; g < t.LivelliGruppi.size(); ++g)
            for (std::size_t s = 1; s < t.LivelliGruppi[g].size(); ++s) {
                LivelloGruppoTrefoli& l = t.LivelliGruppi[g][s];
                l.SheathLength *= f.L;
                l.LeftSheathDistance *= f.L;
                l.RightSheathLength *= f.L;
                l.RightSheathDistance *= f.L;
            }
        for (std::size_t k = 1; k < t.Barre.size(); ++k) ScalaBarra(t.Barre[k], f.L);
        for (std::size_t k = 1; k < t.Zone.size(); ++k) ScalaZona(t.Zone[k], f.L);
        t.Appoggio.Length *= f.L;
        t.Appoggio.Z *= f.L;
        t.ValoriSupplementari[0] *= f.L;
        t.ValoriSupplementari[1] *= f.A;
        t.TensioneSupplementari *= f.FsuL2();
        kolv::ConvertiMascheraTrefoli(t.Maschera);
        t.LimitiFase1[0] *= f.L;
        t.LimitiFase1[1] *= f.L;
        for (std::size_t k = 1; k < t.CaviA.size(); ++k) {
            ScalaCavo(t.CaviA[k].Cavo, f);
            ScalaPunti(t.CaviA[k].Punti, f.L);
            ScalaTratti(t.CaviA[k].TrattiGenerazione, f.L);
        }
    }
    for (std::size_t k = 1; k < b.CaviB.size(); ++k) {
        ScalaCavo(b.CaviB[k], f);
        ScalaPunti(b.TracciatiB[k], f.L);
        ScalaTratti(b.GenerazioneB[k], f.L);
    }
    for (std::size_t k = 1; k < b.BarreGetto.size(); ++k) ScalaBarra(b.BarreGetto[k], f.L);
    for (std::size_t k = 1; k < b.ZoneGetto.size(); ++k) ScalaZona(b.ZoneGetto[k], f.L);
    for (int g = 1; g <= 3; ++g)
        for (std::size_t k = 1; k < b.SezioniVerifica[static_cast<std::size_t>(g)].size(); ++k)
            b.SezioniVerifica[static_cast<std::size_t>(g)][k].first *= f.L;
    b.DatiInterfacciaGetti.NormalCompression *= f.FsuL2();
}

namespace {

// The first count of the chosen groups that does not fit the project's arrays,
// as the message to show; empty when everything fits.
std::string ControllaLimiti(const BufferImportazione& b, const SceltaImportazione& s) {
    std::string motivo;
    auto controlla = [&](bool scelto, int n, int massimo, const char* cosa) {
        if (scelto && motivo.empty() && n > massimo)
            motivo = std::string(cosa) + " (=" + std::to_string(n) + ">" + std::to_string(massimo) + ")";
    };
    const auto& g = s.Gruppi;
    const bool perTrave = g[ImpFase1] || g[ImpTrefoli] || g[ImpArmaturePref] || s.CaviA;
    controlla(perTrave, b.NTravi(), MaxPref, "N. di prefabbricati");
    controlla(g[ImpMateriali], Numero(b.AcciaioPrec), MaxAcciaiPrec, "N. di acciai da precompressione");
    for (std::size_t i = 1; i < b.Travi.size() && i <= MaxPref; ++i) {
        const TraveImportata& t = b.Travi[i];
        controlla(g[ImpFase1], Numero(t.CarichiDistr), MaxCarichiFase1, "N. di carichi distribuiti di 1a fase");
        controlla(g[ImpFase1], Numero(t.CarichiConc), MaxCarichiFase1, "N. di carichi concentrati di 1a fase");
        controlla(g[ImpTrefoli], t.NGruppi, MaxGruppiTrefoli, "N. di gruppi di trefoli");
        controlla(g[ImpTrefoli], t.NLivelli, MaxLivelliMaschera, "N. di livelli trefoli");
        for (std::size_t s2 = 1; s2 < t.Occupazione.size(); ++s2)
            controlla(g[ImpTrefoli], Numero(t.Occupazione[s2]), MaxForiLivello, "N. fori fermagetto");
        controlla(g[ImpArmaturePref], Numero(t.Barre), MaxBarreLong, "N. di armature longitudinali");
        controlla(g[ImpArmaturePref], Numero(t.Zone), MaxZoneStaffePref, "N. di zone di staffe");
        controlla(g[ImpArmaturePref], Numero(t.Supplementari), MaxArmatureSupplementari, "N. di armature supplementari");
        controlla(s.CaviA, Numero(t.CaviA), MaxCaviA, "N. di cavi postesi");
        for (std::size_t k = 1; k < t.CaviA.size(); ++k) {
            controlla(s.CaviA, Numero(t.CaviA[k].Punti), MaxPuntiTracciato, "N. di punti del tracciato");
            controlla(s.CaviA, Numero(t.CaviA[k].TrattiGenerazione), MaxTrattiGenerazione, "N. di tratti di generazione");
        }
    }
    controlla(g[ImpCaviB], Numero(b.CaviB), MaxCaviB, "N. di cavi postesi");
    for (std::size_t k = 1; k < b.TracciatiB.size(); ++k)
        controlla(g[ImpCaviB], Numero(b.TracciatiB[k]), MaxPuntiTracciato, "N. di punti del tracciato");
    controlla(g[ImpArmatureGetto], Numero(b.BarreGetto), MaxBarreLong, "N. di armature longitudinali");
    controlla(g[ImpArmatureGetto], Numero(b.ZoneGetto), MaxZoneStaffeGetto, "N. di zone di staffe");
    for (int gr = 1; gr <= 3; ++gr)
        controlla(g[ImpAscisseStampa], Numero(b.SezioniVerifica[static_cast<std::size_t>(gr)]), MaxSezioniVerifica,
                  "N. di sezioni di verifica");
    return motivo;
}

}  // namespace

std::string CopiaImportati(ProgrammaKOLV& programma, const BufferImportazione& b, const SceltaImportazione& s) {
    const std::string motivo = ControllaLimiti(b, s);
    if (!motivo.empty()) return motivo;
    ProgettoKOLV& p = programma.progetto;
    const auto& g = s.Gruppi;
    const int n = std::min(b.NTravi(), MaxPref);
    auto copiato = [&] { programma.stato.DatiSalvati = false; };

    if (g[ImpMateriali]) {
        p.CalcestruzzoPref = b.CalcestruzzoPref;
        p.CalcestruzzoGetto = b.CalcestruzzoGetto;
        p.AcciaioLento = b.AcciaioLento;
        p.NAcciaiPrec = Numero(b.AcciaioPrec);
        for (int k = 1; k <= p.NAcciaiPrec; ++k) p.AcciaioPrec[k] = b.AcciaioPrec[static_cast<std::size_t>(k)];
        copiato();
    }
    if (g[ImpFase1]) {
        for (int i = 1; i <= n; ++i) {
            const TraveImportata& t = b.Travi[static_cast<std::size_t>(i)];
            SchemaFase1Trave& schema = p.SchemaFase1[i];
            schema.Props = t.Schema.Props;
            for (int k = 1; k <= 6; ++k) schema.Lengths[k] = t.Schema.Lengths[k];
            for (int k = 1; k <= 3; ++k) schema.Springs[k] = t.Schema.Springs[k];
            p.SchemaSollevamento.Check[i] = t.Sollevamento;
            p.SchemaSollevamento.LeftOverhang[i] = t.SbalzoSx;
            p.SchemaSollevamento.RightOverhang[i] = t.SbalzoDx;
            p.SchemaTrasporto.Check[i] = t.Trasporto;
            p.SchemaTrasporto.Lengths[i] = t.DistanzeTrasporto;
            p.CarichiDistrFase1[i].N = Numero(t.CarichiDistr);
            for (int k = 1; k <= p.CarichiDistrFase1[i].N; ++k)
                p.CarichiDistrFase1[i].Carichi[k] = t.CarichiDistr[static_cast<std::size_t>(k)];
            p.CarichiConcFase1[i].N = Numero(t.CarichiConc);
            for (int k = 1; k <= p.CarichiConcFase1[i].N; ++k)
                p.CarichiConcFase1[i].Carichi[k] = t.CarichiConc[static_cast<std::size_t>(k)];
        }
        p.SchemaSollevamento.DynamicIncrement = b.IncrementoSollevamento;
        p.SchemaTrasporto.DynamicIncrement = b.IncrementoTrasporto;
        copiato();
    }
    if (g[ImpTrefoli]) {
        for (int i = 1; i <= n; ++i) {
            const TraveImportata& t = b.Travi[static_cast<std::size_t>(i)];
            LivelliTrefoliTrave& lt = p.LivelliTrefoli[i];
            p.NGruppiTrefoli[i] = t.NGruppi;
            for (std::size_t s2 = 1; s2 < t.Occupazione.size(); ++s2)
                for (std::size_t h = 1; h < t.Occupazione[s2].size(); ++h) lt.Occupazione[s2][h] = t.Occupazione[s2][h];
            for (int gr = 1; gr <= t.NGruppi; ++gr) {
                p.GruppoTrefoli[i][gr] = t.Gruppi[static_cast<std::size_t>(gr)];
                const auto& livelli = t.LivelliGruppi[static_cast<std::size_t>(gr)];
                for (std::size_t s2 = 1; s2 < livelli.size(); ++s2) lt.Gruppi[gr][s2] = livelli[s2];
            }
            p.GuaineSimmetriche[i] = t.GuaineSimmetriche;
        }
        copiato();
    }
    if (g[ImpArmaturePref]) {
        for (int i = 1; i <= n; ++i) {
            const TraveImportata& t = b.Travi[static_cast<std::size_t>(i)];
            p.NBarreLongPref[i] = Numero(t.Barre);
            for (int k = 1; k <= p.NBarreLongPref[i]; ++k) p.BarraLongPref[i][k] = t.Barre[static_cast<std::size_t>(k)];
            p.NZoneStaffePref[i] = Numero(t.Zone);
            for (int k = 1; k <= p.NZoneStaffePref[i]; ++k) p.ZonaStaffePref[i][k] = t.Zone[static_cast<std::size_t>(k)];
            p.BarreAppoggioPref[i] = t.Appoggio;
            ArmatureSupplementari& a = p.ArmatureSupplementariPref[i];
            a.N = Numero(t.Supplementari);
            for (int k = 1; k <= a.N; ++k) a.Rows[k] = t.Supplementari[static_cast<std::size_t>(k)];
            a.Values = t.ValoriSupplementari;
            a.Integer = t.InteroSupplementari;
            a.Stress = t.TensioneSupplementari;
        }
        copiato();
    }
    if (s.CaviA) {
        for (int i = 1; i <= n; ++i) {
            const TraveImportata& t = b.Travi[static_cast<std::size_t>(i)];
            p.NCaviA[i] = Numero(t.CaviA);
            for (int k = 1; k <= p.NCaviA[i]; ++k) {
                const CavoImportato& c = t.CaviA[static_cast<std::size_t>(k)];
                CavoPostesoA& cavo = p.CavoA[i][k];
                static_cast<CavoPosteso&>(cavo) = c.Cavo;
                cavo.Path.N = Numero(c.Punti);
                for (int j = 1; j <= cavo.Path.N; ++j) cavo.Path.Points[j] = c.Punti[static_cast<std::size_t>(j)];
                GenerazioneCavo& gen = p.GenerazioneCavoA[i][k];
                gen.N = Numero(c.TrattiGenerazione);
                for (int j = 1; j <= gen.N; ++j) gen.Tratti[j] = c.TrattiGenerazione[static_cast<std::size_t>(j)];
            }
        }
        copiato();
    }
    if (g[ImpCaviB]) {
        p.NCaviB = Numero(b.CaviB);
        for (int k = 1; k <= p.NCaviB; ++k) {
            const auto kk = static_cast<std::size_t>(k);
            p.CavoB[k] = b.CaviB[kk];
            p.CavoB[k].DistributedForces = b.InteriB[kk];
            p.TracciatoCavoB[k].N = Numero(b.TracciatiB[kk]);
            for (int j = 1; j <= p.TracciatoCavoB[k].N; ++j)
                p.TracciatoCavoB[k].Points[j] = b.TracciatiB[kk][static_cast<std::size_t>(j)];
        }
        copiato();
    }
    if (g[ImpArmatureGetto]) {
        p.NBarreLongGetto = Numero(b.BarreGetto);
        for (int k = 1; k <= p.NBarreLongGetto; ++k) p.BarraLongGetto[k] = b.BarreGetto[static_cast<std::size_t>(k)];
        p.NZoneStaffeGetto = Numero(b.ZoneGetto);
        for (int k = 1; k <= p.NZoneStaffeGetto; ++k) p.ZonaStaffeGetto[k] = b.ZoneGetto[static_cast<std::size_t>(k)];
        copiato();
    }
    if (g[ImpInterfaccia]) {
        p.DatiInterfacciaGetti = b.DatiInterfacciaGetti;
        copiato();
    }
    if (g[ImpAscisseStampa]) {
        for (int gr = 1; gr <= 3; ++gr) {
            const auto& sezioni = b.SezioniVerifica[static_cast<std::size_t>(gr)];
            GruppoSezioniVerifica& gruppo = p.ZurivovVerifica.Gruppi[gr];
            gruppo.N = Numero(sezioni);
            for (int k = 1; k <= gruppo.N; ++k) {
                gruppo.X[k] = sezioni[static_cast<std::size_t>(k)].first;
                gruppo.Nome[k] = sezioni[static_cast<std::size_t>(k)].second;
            }
        }
        copiato();
    }
    return {};
}

}  // namespace kolv
