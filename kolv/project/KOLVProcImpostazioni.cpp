#include "kolv/project/KOLVProcImpostazioni.h"

#include <cctype>
#include <cstdint>
#include <exception>

#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Testi.h"
#include "foundation/TxtFls.h"
#include "foundation/Unita.h"
#include "kolv/project/KOLVProcUnita.h"

namespace kolv {
namespace {

constexpr const char* NomeFile = "KOLV.INI";
constexpr const char* Intestazione = "vuxkolvini0809";
// A catalogue list of more entries than this cannot come from a settings file;
// such a count ends the reading like any other bad number.
constexpr std::int64_t MaxVociCatalogo = 100000;

std::string Percorso(const std::string& cartella) {
    return cartella.empty() ? std::string(NomeFile) : cartella + "/" + NomeFile;
}

// Ends the reading: the values read so far stay.
struct FineLettura {};

class Lettore {
public:
    explicit Lettore(suite::FileTesto& f) : f_(f) {}

    std::string Riga() { return f_.LeggiRiga(); }
    bool Booleano() {
        std::string riga = f_.LeggiRiga();
        for (char& c : riga) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return riga == "TRUE";
    }
    int StatoFinestra() {
        const std::string riga = f_.LeggiRiga();
        return riga == "Minimized" ? 1 : riga == "Maximized" ? 2 : 0;
    }
    int Intero() {
        const std::int64_t n = f_.LeggiIntero();
        if (n < INT32_MIN || n > INT32_MAX) throw FineLettura{};
        return static_cast<int>(n);
    }
    double Reale() { return f_.LeggiReale(); }
    void FineRiga() { f_.ProssimaRiga(); }
    /// A count line, within 0..massimo, of entries that follow: the data ending
    /// right after it ends the reading (past a Ctrl-Z every read gives an empty
    /// value without failing, and the list would read as so many empty entries).
    int Conteggio(std::int64_t massimo) {
        const int n = Intero();
        FineRiga();
        if (n < 0 || n > massimo) throw FineLettura{};
        if (n > 0) f_.RichiediDati();
        return n;
    }

private:
    suite::FileTesto& f_;
};

template <class T>
void Ridimensiona(std::vector<T>& lista, int n) {
    lista.resize(static_cast<std::size_t>(n) + 1);
}

void LeggiFile(Lettore& in, ImpostazioniKOLV& k) {
    if (in.Riga() != Intestazione) return;

    for (PosizioneFinestra& w : k.PosizioneFinestre) {
        w.State = in.StatoFinestra();
        w.Left = in.Intero();
        w.Top = in.Intero();
        w.Width = in.Intero();
        w.Height = in.Intero();
        in.FineRiga();
    }
    for (int v = 1; v <= 3; ++v) {
        GrigliaGrafico& g = k.GriglieGrafici[v];
        g.XMin = in.Reale();
        g.YMin = in.Reale();
        g.XMax = in.Reale();
        g.YMax = in.Reale();
        g.Step = in.Reale();
        in.FineRiga();
        g.Draw = in.Booleano();
    }
    OpzioniMiscellaneaKOLV& o = k.OpzioniMiscellanea;
    o.ZoomButtons = in.Booleano();
    o.SnapBox = in.Booleano();
    o.CrossHair = in.Booleano();
    o.AutoPreview = in.Booleano();
    o.StampanteBN = in.Booleano();
    for (int* d : {&o.DecimaliLunghezze, &o.DecimaliPesiSpecifici, &o.DecimaliPressioni,
                   &o.DecimaliCarichiLineari, &o.DecimaliSollecitazioni, &o.DecimaliForze,
                   &o.DecimaliAngoli, &o.DecimaliSpostamenti})
        *d = in.Intero();
    in.FineRiga();
    in.Riga();  // the literal "True"
    o.CaptionTitles = in.Booleano();
    o.CaptionFileName = in.Booleano();
    o.CaptionDateTime = in.Booleano();

    PartizioneKOLV& p = k.PartizioneDefault;
    p.CrossSectionPercent = in.Intero();
    p.LongitudinalPercent = in.Intero();
    in.FineRiga();
    p.CrossSectionShown = in.Booleano();
    p.LongitudinalShown = in.Booleano();
    p.StaticSchemeShown = in.Booleano();

    k.PassoSnap = in.Reale();
    k.DimensioneMirino = in.Reale();
    in.FineRiga();
    k.AvanzamentoAutomaticoCursore = in.Booleano();
    k.ParametroRiservatoImpostazioni = in.Reale();
    in.FineRiga();
    for (int i = 1; i <= 8; ++i) k.ScaleDiagrammiDefault[i] = in.Reale();
    in.FineRiga();
    k.FileProgettoIniziale = in.Riga();
    in.Riga();  // empty line
    k.FileRelazione[1] = in.Riga();
    k.FileRelazione[2] = in.Riga();

    k.ColoreSfondoInput = in.Intero();
    k.ColoreSfondoOutput = in.Intero();
    for (int i = 1; i <= 6; ++i) k.ColoriKOLV.Drawing[i] = in.Intero();
    in.FineRiga();
    for (int i = 1; i <= 10; ++i) k.ColoriKOLV.StrandGroups[i] = in.Intero();
    in.FineRiga();
    for (int i = 1; i <= 10; ++i) k.ColoriKOLV.Tendons[i] = in.Intero();
    in.FineRiga();
    for (int i = 1; i <= 10; ++i) {
        FontKOLV& f = k.ColoriKOLV.Fonts[i];
        f.Name = in.Riga();
        f.Colour = in.Intero();
        f.Size = in.Intero();
        f.Style = in.Intero();
        in.FineRiga();
    }
    for (int i = 1; i <= 4; ++i) k.CoeffSicurezzaDefault[i] = in.Reale();
    in.FineRiga();

    // Catalogue: each list takes its new size before its entries are read.
    auto materiali = [&in](int& n, std::vector<std::string>& nomi, std::vector<double>& a,
                           std::vector<double>& b) {
        n = in.Conteggio(MaxVociCatalogo);
        Ridimensiona(nomi, n);
        Ridimensiona(a, n);
        Ridimensiona(b, n);
        for (int i = 1; i <= n; ++i) {
            nomi[i] = in.Riga();
            a[i] = in.Reale();
            b[i] = in.Reale();
            in.FineRiga();
        }
    };
    materiali(k.NClassiCls, k.NomeClasseCls, k.RckClasseCls, k.EClasseCls);
    materiali(k.NAcciaiLentiCatalogo, k.NomeAcciaioLentoCatalogo, k.FykAcciaioLentoCatalogo,
              k.EAcciaioLentoCatalogo);
    materiali(k.NAcciaiPrecCatalogo, k.NomeAcciaioPrecCatalogo, k.FpkAcciaioPrecCatalogo,
              k.EAcciaioPrecCatalogo);

    k.NTipiTrefolo = in.Conteggio(MaxVociCatalogo);
    Ridimensiona(k.NomeTipoTrefolo, k.NTipiTrefolo);
    Ridimensiona(k.AreaTipoTrefolo, k.NTipiTrefolo);
    Ridimensiona(k.CodiceTipoTrefolo, k.NTipiTrefolo);
    Ridimensiona(k.GeometriaTipoTrefolo, k.NTipiTrefolo);
    for (int t = 1; t <= k.NTipiTrefolo; ++t) {
        k.NomeTipoTrefolo[t] = in.Riga();
        k.AreaTipoTrefolo[t] = in.Reale();
        k.CodiceTipoTrefolo[t] = in.Reale();
        in.FineRiga();
        TipoTrefolo& g = k.GeometriaTipoTrefolo[t];
        g.NFili = in.Conteggio(MaxFiliTrefolo);
        for (int w = 1; w <= g.NFili; ++w) {
            g.XFilo[w] = in.Reale();
            g.YFilo[w] = in.Reale();
            g.DFilo[w] = in.Reale();
            in.FineRiga();
        }
        g.OutlineCount = in.Conteggio(MaxContorniTrefolo);
        for (int c = 1; c <= g.OutlineCount; ++c) {
            ContornoTrefolo& contorno = g.Outlines[c];
            contorno.PointCount = in.Conteggio(MaxPuntiContorno);
            for (int p = 1; p <= contorno.PointCount; ++p) {
                contorno.X[p] = in.Reale();
                contorno.Y[p] = in.Reale();
                in.FineRiga();
            }
        }
        g.PerimetroTrefolo3 = in.Reale();
        g.PerimetroTrefolo = in.Reale();
        in.FineRiga();
        in.Intero();  // the literal " 0  0"
        in.Intero();
        in.FineRiga();
    }

    for (std::string& nome : suite::Impostazioni().NomiUnita) nome = in.Riga();
    k.ContatoreSessioni = in.Intero();
    in.FineRiga();
    k.VersioneIgnorata = in.Intero();
    in.FineRiga();
    k.CodiceVersioneIgnorata = in.Riga();
    k.NotiziaIgnorata = in.Riga();
    k.LarghezzaIndiceAnteprima = in.Intero();
    in.FineRiga();
    k.FontRelazione = in.Riga();
    k.ColoreFontRelazione = in.Intero();
    k.DimensioneFontRelazione = in.Intero();
    k.StileFontRelazione = in.Intero();
    in.FineRiga();
}

const char* TestoStatoFinestra(int stato) {
    return stato == 1 ? "Minimized" : stato == 2 ? "Maximized" : "Normal";
}

const char* TestoBooleano(bool b) { return b ? "True" : "False"; }

void ScriviFile(suite::ScritturaTesto& out, const ImpostazioniKOLV& k, const StatoKOLV& stato) {
    auto interi = [&out](std::initializer_list<int> valori) {
        bool primo = true;
        for (int v : valori) {
            if (!primo) out.Scrivi("  ");
            out.ScriviIntero(v);
            primo = false;
        }
        out.ScriviRiga();
    };
    auto reali = [&out](std::initializer_list<double> valori) {
        bool primo = true;
        for (double v : valori) {
            if (!primo) out.Scrivi("  ");
            out.ScriviReale(v);
            primo = false;
        }
        out.ScriviRiga();
    };
    auto booleano = [&out](bool b) { out.ScriviRiga(TestoBooleano(b)); };

    out.ScriviRiga(Intestazione);
    for (const PosizioneFinestra& w : k.PosizioneFinestre) {
        out.ScriviRiga(TestoStatoFinestra(w.State));
        interi({w.Left, w.Top, w.Width, w.Height});
    }
    for (int v = 1; v <= 3; ++v) {
        const GrigliaGrafico& g = k.GriglieGrafici[v];
        reali({g.XMin, g.YMin, g.XMax, g.YMax, g.Step});
        booleano(g.Draw);
    }
    const OpzioniMiscellaneaKOLV& o = k.OpzioniMiscellanea;
    for (bool b : {o.ZoomButtons, o.SnapBox, o.CrossHair, o.AutoPreview, o.StampanteBN}) booleano(b);
    interi({o.DecimaliLunghezze, o.DecimaliPesiSpecifici, o.DecimaliPressioni, o.DecimaliCarichiLineari,
            o.DecimaliSollecitazioni, o.DecimaliForze, o.DecimaliAngoli, o.DecimaliSpostamenti});
    out.ScriviRiga("True");
    for (bool b : {o.CaptionTitles, o.CaptionFileName, o.CaptionDateTime}) booleano(b);
    const PartizioneKOLV& p = k.PartizioneDefault;
    interi({p.CrossSectionPercent, p.LongitudinalPercent});
    for (bool b : {p.CrossSectionShown, p.LongitudinalShown, p.StaticSchemeShown}) booleano(b);
    out.ScriviReale(k.PassoSnap).ScriviReale(k.DimensioneMirino).ScriviRiga();
    booleano(k.AvanzamentoAutomaticoCursore);
    reali({k.ParametroRiservatoImpostazioni});
    for (int i = 1; i <= 8; ++i) out.ScriviReale(k.ScaleDiagrammiDefault[i]).Scrivi("  ");
    out.ScriviRiga();
    const bool progettoAperto = !stato.NomeFileProgetto.empty() && !stato.ModoCollegato;
    out.ScriviRiga(progettoAperto ? stato.NomeFileProgetto : k.FileProgettoIniziale);
    out.ScriviRiga();
    out.ScriviRiga(k.FileRelazione[1]);
    out.ScriviRiga(k.FileRelazione[2]);

    const ColoriKOLVImpostazioni& c = k.ColoriKOLV;
    interi({k.ColoreSfondoInput, k.ColoreSfondoOutput, c.Drawing[1], c.Drawing[2], c.Drawing[3],
            c.Drawing[4], c.Drawing[5], c.Drawing[6]});
    interi({c.StrandGroups[1], c.StrandGroups[2], c.StrandGroups[3], c.StrandGroups[4],
            c.StrandGroups[5], c.StrandGroups[6], c.StrandGroups[7], c.StrandGroups[8],
            c.StrandGroups[9], c.StrandGroups[10]});
    interi({c.Tendons[1], c.Tendons[2], c.Tendons[3], c.Tendons[4], c.Tendons[5], c.Tendons[6],
            c.Tendons[7], c.Tendons[8], c.Tendons[9], c.Tendons[10]});
    for (int i = 1; i <= 10; ++i) {
        out.ScriviRiga(c.Fonts[i].Name);
        interi({c.Fonts[i].Colour, c.Fonts[i].Size, c.Fonts[i].Style});
    }
    reali({k.CoeffSicurezzaDefault[1], k.CoeffSicurezzaDefault[2], k.CoeffSicurezzaDefault[3],
           k.CoeffSicurezzaDefault[4]});

    auto materiali = [&](int n, const std::vector<std::string>& nomi, const std::vector<double>& a,
                         const std::vector<double>& b) {
        interi({n});
        for (int i = 1; i <= n; ++i) {
            out.ScriviRiga(nomi[i]);
            reali({a[i], b[i]});
        }
    };
    materiali(k.NClassiCls, k.NomeClasseCls, k.RckClasseCls, k.EClasseCls);
    materiali(k.NAcciaiLentiCatalogo, k.NomeAcciaioLentoCatalogo, k.FykAcciaioLentoCatalogo,
              k.EAcciaioLentoCatalogo);
    materiali(k.NAcciaiPrecCatalogo, k.NomeAcciaioPrecCatalogo, k.FpkAcciaioPrecCatalogo,
              k.EAcciaioPrecCatalogo);
    interi({k.NTipiTrefolo});
    for (int t = 1; t <= k.NTipiTrefolo; ++t) {
        out.ScriviRiga(k.NomeTipoTrefolo[t]);
        reali({k.AreaTipoTrefolo[t], k.CodiceTipoTrefolo[t]});
        const TipoTrefolo& g = k.GeometriaTipoTrefolo[t];
        interi({g.NFili});
        for (int w = 1; w <= g.NFili; ++w) reali({g.XFilo[w], g.YFilo[w], g.DFilo[w]});
        interi({g.OutlineCount});
        for (int o2 = 1; o2 <= g.OutlineCount; ++o2) {
            const ContornoTrefolo& contorno = g.Outlines[o2];
            interi({contorno.PointCount});
            for (int q = 1; q <= contorno.PointCount; ++q) reali({contorno.X[q], contorno.Y[q]});
        }
        reali({g.PerimetroTrefolo3, g.PerimetroTrefolo});
        out.ScriviRiga(" 0  0");
    }

    for (const std::string& nome : suite::Impostazioni().NomiUnita) out.ScriviRiga(nome);
    interi({k.ContatoreSessioni + 1});
    interi({k.VersioneIgnorata});
    out.ScriviRiga(k.CodiceVersioneIgnorata);
    out.ScriviRiga(k.NotiziaIgnorata);
    interi({k.LarghezzaIndiceAnteprima});
    out.ScriviRiga(k.FontRelazione);
    interi({k.ColoreFontRelazione, k.DimensioneFontRelazione, k.StileFontRelazione});
}

// The catalogue must be a consistent set of lists before it is written, even
// when a caller changed a count without resizing its lists.
bool CatalogoCoerente(const ImpostazioniKOLV& k) {
    auto ok = [](int n, std::size_t a, std::size_t b, std::size_t c) {
        return n >= 0 && a > static_cast<std::size_t>(n) && b > static_cast<std::size_t>(n) &&
               c > static_cast<std::size_t>(n);
    };
    return ok(k.NClassiCls, k.NomeClasseCls.size(), k.RckClasseCls.size(), k.EClasseCls.size()) &&
           ok(k.NAcciaiLentiCatalogo, k.NomeAcciaioLentoCatalogo.size(),
              k.FykAcciaioLentoCatalogo.size(), k.EAcciaioLentoCatalogo.size()) &&
           ok(k.NAcciaiPrecCatalogo, k.NomeAcciaioPrecCatalogo.size(), k.FpkAcciaioPrecCatalogo.size(),
              k.EAcciaioPrecCatalogo.size()) &&
           ok(k.NTipiTrefolo, k.NomeTipoTrefolo.size(), k.AreaTipoTrefolo.size(),
              k.CodiceTipoTrefolo.size()) &&
           k.GeometriaTipoTrefolo.size() > static_cast<std::size_t>(k.NTipiTrefolo);
}

}  // namespace

void LeggiImpostazioniKOLV(ProgrammaKOLV& programma, const std::string& cartella) {
    try {
        suite::FileTesto f(Percorso(cartella));
        f.ApriTesto();
        Lettore in(f);
        LeggiFile(in, programma.impostazioni);
    } catch (const FineLettura&) {
    } catch (const std::exception&) {
        // No file, another header, a bad number or the end of the data: what was
        // read stays, the rest keeps its defaults.
    }

    if (suite::ImpostaUnitaCorrenti() != 0) {
        suite::Bip();
        suite::Messaggi().Messaggio(suite::IconaMessaggio::Avviso,
                                    suite::TestoNumerato("0957Unità di misura non riconosciute"),
                                    suite::PulsanteOK, suite::PulsanteOK);
    }
}

void ScriviImpostazioniKOLV(ProgrammaKOLV& programma, const std::string& cartella) {
    ImpostazioniKOLV& k = programma.impostazioni;
    InBaseUnits([&k] { ConvertiUnitaImpostazioni(k); },
                [&] {
                    try {
                        if (!CatalogoCoerente(k)) return;
                        suite::ScritturaTesto out(Percorso(cartella));
                        ScriviFile(out, k, programma.stato);
                        out.Conferma();
                    } catch (const std::exception&) {
                        // A settings file that cannot be written leaves the previous one in place.
                    }
                });
}

}  // namespace kolv
