#include "kolv/frame/FileTelaio.h"

#include <exception>
#include <string_view>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "foundation/TxtFls.h"

namespace kolv {
namespace {

// The file has no keys: the plane-frame program reads it by position, so every
// line below is one the reader expects, in this order.
class ScrittoreTelaio {
public:
    explicit ScrittoreTelaio(suite::ScritturaTesto& file) : file_(file) {}

    /// A stored text alone on its line. A line break inside it would shift
    /// every later line for the reader, so breaks become blanks.
    void Testo(std::string_view testo) {
        riga_.clear();
        bool aCapo = false;
        for (char c : testo) {
            if (c == '\r' || c == '\n') {
                if (!aCapo) riga_ += ' ';
                aCapo = true;
                continue;
            }
            aCapo = false;
            riga_ += c;
        }
        file_.ScriviRiga(riga_);
    }
    void Booleano(bool b) { file_.ScriviRiga(b ? "True" : "False"); }
    void Intero(std::int64_t n) { file_.ScriviRiga(suite::InteroFile(n)); }
    void Reale(double x) { file_.ScriviRiga(suite::RealeFile(x)); }
    void Vuota() { file_.ScriviRiga(); }

    /// One line of values separated by one blank: Linea().R(x).I(n).Fine().
    ScrittoreTelaio& Linea() {
        riga_.clear();
        primo_ = true;
        return *this;
    }
    ScrittoreTelaio& R(double x) {
        Separa();
        suite::AggiungiRealeFile(riga_, x);
        return *this;
    }
    ScrittoreTelaio& I(std::int64_t n) {
        Separa();
        suite::AggiungiInteroFile(riga_, n);
        return *this;
    }
    /// List items: each followed by `dopo` instead of preceded by a blank.
    ScrittoreTelaio& RL(double x, std::string_view dopo = " ") {
        suite::AggiungiRealeFile(riga_, x);
        riga_ += dopo;
        return *this;
    }
    ScrittoreTelaio& IL(std::int64_t n, std::string_view dopo = " ") {
        suite::AggiungiInteroFile(riga_, n);
        riga_ += dopo;
        return *this;
    }
    ScrittoreTelaio& Piu(std::string_view testo) {
        riga_ += testo;
        primo_ = true;
        return *this;
    }
    void Fine() { file_.ScriviRiga(riga_); }

private:
    void Separa() {
        if (!primo_) riga_ += ' ';
        primo_ = false;
    }

    suite::ScritturaTesto& file_;
    std::string riga_;
    bool primo_ = true;
};

/// The label switches, the shown switch and the offsets that most loads carry.
template <class Contenuto>
void EtichettaCarico(ScrittoreTelaio& w, const Contenuto& contenuto, bool mostrata, double dx,
                     double dy) {
    for (int k = 0; k <= 4; ++k) w.Booleano(contenuto[k]);
    w.Booleano(mostrata);
    w.Linea().R(dx).R(dy).Fine();
}

void ScriviDatiSezioneA(ScrittoreTelaio& w, const TDatiSezioneA& s) {
    w.Linea().R(s.Dato1A).I(s.Dato2A).R(s.Dato3A).R(s.Dato4A).Fine();
    w.Booleano(s.Dato5A);
    w.Linea().R(s.Dato6A).R(s.Dato7A).Fine();
    w.Intero(s.NPuntiA);
    w.Linea();
    for (int k = 1; k <= s.NPuntiA; ++k) w.Piu(" ").RL(s.XPuntoA[k], "").Piu(" ").RL(s.YPuntoA[k], "");
    w.Fine();
    for (int k = 0; k < 3; ++k) w.Vuota();
}

void ScriviDatiSezioneB(ScrittoreTelaio& w, const TDatiSezioneB& s) {
    w.Linea().R(s.Dato1B[0]).R(s.Dato1B[1]).R(s.Dato1B[2]).R(s.Dato1B[3]).Fine();
    for (int k = 0; k < 4; ++k) w.Vuota();
    w.Linea().R(s.Dato2B[0]).R(s.Dato2B[1]).R(s.Dato2B[2]).R(s.Dato2B[3]).Fine();
    for (int k = 0; k < 4; ++k) w.Vuota();
    w.Intero(s.NPoligoniB);
    for (int k = 1; k <= s.NPoligoniB; ++k) {
        w.Linea().IL(s.NValoriPoligonoB[k]).RL(s.DatoPoligonoB[k]);
        for (int v = 1; v <= s.NValoriPoligonoB[k]; ++v) w.RL(s.ValorePoligonoB[k][v]);
        w.Fine();
    }
    w.Intero(s.Dato3B);
}

void ScriviBlocchi(ScrittoreTelaio& w, const TdatiGOLP& t, const std::array<std::string, 6>& nomiUnita) {
    w.Testo("vuxtel0508");
    w.Testo(t.Titolo);
    w.Testo(t.Sottotitolo);

    w.Intero(t.NElementiStrutturali);
    for (int e = 1; e <= t.NElementiStrutturali; ++e) {
        w.Testo(t.NomeElemento[e]);
        for (int k = 0; k <= 5; ++k) w.Booleano(t.OpzioniElemento[k][e]);
    }

    w.Intero(t.NCondizioni);
    for (int c = 1; c <= t.NCondizioni; ++c) {
        w.Testo(t.NomeCondizione[c]);
        for (int k = 0; k <= 5; ++k) w.Booleano(t.OpzioniCondizione[k][c]);
    }

    w.Intero(t.NCombinazioniUtente);
    for (int j = 1; j <= t.NCombinazioniUtente; ++j) {
        w.Testo(t.NomeCombinazioneUtente[j]);
        w.Linea();
        for (int c = 1; c <= t.NCondizioni; ++c) w.RL(t.CoeffCombinazioneUtente[j][c]);
        w.Fine();
        for (int k = 0; k <= 4; ++k) w.Booleano(t.OpzioniCombinazioneUtente[k][j]);
    }
    for (int k = 0; k <= 4; ++k) w.Booleano(t.OpzioniCombinazioneUtente[k][t.NCombinazioniUtente + 1]);

    w.Intero(t.NNodi);
    for (int n = 1; n <= t.NNodi; ++n)
        w.Linea()
            .R(t.XNodo[n]).R(t.YNodo[n])
            .I(t.VincoloXNodo[n]).I(t.VincoloYNodo[n]).I(t.VincoloRotNodo[n])
            .R(t.MollaXNodo[n]).R(t.MollaYNodo[n]).R(t.MollaRotNodo[n])
            .Fine();

    w.Intero(t.NAste);
    for (int m = 1; m <= t.NAste; ++m) {
        w.Linea().I(t.NodoI[m]).I(t.NodoJ[m]).I(t.CerniereAsta[m]).I(t.ElementoAsta[m]).Fine();
        for (int k = 0; k <= 4; ++k) w.Booleano(t.ContenutoEtichettaAsta[m][k]);
        w.Booleano(t.EtichettaAsta[m]);
        w.Booleano(t.EtichettaAsta2[m]);
        w.Linea().R(t.DxEtichettaAsta[m]).R(t.DyEtichettaAsta[m]).Fine();
        w.Linea().R(t.DxEtichettaAsta2[m]).R(t.DyEtichettaAsta2[m]).Fine();
        w.Intero(t.FormaSezione[m]);
        w.Testo(t.NomeSezione[m]);
        w.Linea().R(t.AreaAsta[m]).R(t.InerziaAsta[m]).R(t.ModuloEAsta[m]).R(t.PesoSpecificoAsta[m]).Fine();
        w.Linea()
            .R(t.AltezzaSezione[m]).R(t.LarghezzaSezione[m])
            .R(t.KWinklerAsta[m]).R(t.BaseWinklerAsta[m])
            .R(t.BaricentroYSezione[m]).R(t.BaricentroZSezione[m])
            .Fine();
        w.Linea();
        for (int k = 1; k <= 12; ++k) w.RL(t.DimSezione[m][k]);
        w.Fine();
        w.Intero(t.NVerticiSezione[m]);
        for (int k = 1; k <= t.NVerticiSezione[m]; ++k)
            w.Linea().R(t.XVerticiSezione[m].at(k)).R(t.YVerticiSezione[m].at(k)).Fine();
        w.Intero(t.NPuntiAsta[m]);
        for (int k = 1; k <= t.NPuntiAsta[m]; ++k)
            w.Linea()
                .I(t.DatoPuntoAsta1[m][k]).I(t.DatoPuntoAsta2[m][k]).I(t.DatoPuntoAsta3[m][k])
                .R(t.PosizionePuntoAsta[m][k])
                .Fine();
    }

    w.Intero(t.NCarichiNodali);
    for (int i = 1; i <= t.NCarichiNodali; ++i) {
        w.Testo(t.DescrCaricoNodale[i]);
        w.Linea().I(t.CondCaricoNodale[i]).I(t.NodoCaricoNodale[i]).R(t.ValoreCaricoNodale[i])
            .I(t.DirCaricoNodale[i]).Fine();
        for (int k = 0; k <= 4; ++k) w.Booleano(t.ContenutoEtichettaCaricoNodale[i][k]);
        w.Booleano(t.EtichettaCaricoNodale[i]);
        w.Linea().R(t.DxEtichettaCaricoNodale[i]).R(t.DyEtichettaCaricoNodale[i]).Fine();
    }

    w.Intero(t.NCarichiDistribuiti);
    for (int i = 1; i <= t.NCarichiDistribuiti; ++i) {
        w.Testo(t.DescrCaricoDistribuito[i]);
        w.Linea().I(t.CondCaricoDistribuito[i]).I(t.AstaCaricoDistribuito[i]).I(t.RifCaricoDistribuito[i]).Fine();
        w.Linea()
            .R(t.Q1InizCaricoDistribuito[i]).R(t.Q1FinCaricoDistribuito[i])
            .R(t.Q2InizCaricoDistribuito[i]).R(t.Q2FinCaricoDistribuito[i])
            .Fine();
        for (int k = 0; k <= 4; ++k) w.Booleano(t.ContenutoEtichettaCaricoDistribuito[i][k]);
        w.Booleano(t.EtichettaCaricoDistribuito[i]);
        w.Linea().R(t.DxEtichettaCaricoDistribuito[i]).R(t.DyEtichettaCaricoDistribuito[i]).Fine();
    }

    w.Intero(t.NCarichiParziali);
    for (int i = 1; i <= t.NCarichiParziali; ++i) {
        w.Testo(t.DescrCaricoParziale[i]);
        w.Linea().I(t.CondCaricoParziale[i]).I(t.AstaCaricoParziale[i]).I(t.RifCaricoParziale[i]).Fine();
        w.Linea()
            .I(t.CompCaricoParziale[i])
            .R(t.QInizCaricoParziale[i]).R(t.QFinCaricoParziale[i])
            .R(t.XInizCaricoParziale[i]).R(t.XFinCaricoParziale[i])
            .Fine();
        EtichettaCarico(w, t.ContenutoEtichettaCaricoParziale[i], t.EtichettaCaricoParziale[i],
                        t.DxEtichettaCaricoParziale[i], t.DyEtichettaCaricoParziale[i]);
    }

    w.Intero(t.NCarichiConcentrati);
    for (int i = 1; i <= t.NCarichiConcentrati; ++i) {
        w.Testo(t.DescrCaricoConcentrato[i]);
        w.Linea().I(t.CondCaricoConcentrato[i]).I(t.AstaCaricoConcentrato[i]).I(t.RifCaricoConcentrato[i]).Fine();
        w.Linea().R(t.P1CaricoConcentrato[i]).R(t.P2CaricoConcentrato[i]).R(t.XCaricoConcentrato[i]).Fine();
        EtichettaCarico(w, t.ContenutoEtichettaCaricoConcentrato[i], t.EtichettaCaricoConcentrato[i],
                        t.DxEtichettaCaricoConcentrato[i], t.DyEtichettaCaricoConcentrato[i]);
    }

    w.Intero(t.NCoppie);
    for (int i = 1; i <= t.NCoppie; ++i) {
        w.Testo(t.DescrCoppia[i]);
        w.Linea().I(t.CondCoppia[i]).I(t.AstaCoppia[i]).R(t.ValoreCoppia[i]).R(t.XCoppia[i]).Fine();
        EtichettaCarico(w, t.ContenutoEtichettaCoppia[i], t.EtichettaCoppia[i], t.DxEtichettaCoppia[i],
                        t.DyEtichettaCoppia[i]);
    }

    w.Intero(t.NCarichiTermici);
    for (int i = 1; i <= t.NCarichiTermici; ++i) {
        w.Testo(t.DescrCaricoTermico[i]);
        w.Linea()
            .I(t.CondCaricoTermico[i]).I(t.AstaCaricoTermico[i])
            .R(t.DeltaTInfCaricoTermico[i]).R(t.DeltaTSupCaricoTermico[i])
            .R(t.AlfaCaricoTermico[i]).R(t.HSezioneCaricoTermico[i])
            .Fine();
    }

    w.Intero(t.NCedimenti);
    for (int i = 1; i <= t.NCedimenti; ++i) {
        w.Testo(t.DescrCedimento[i]);
        w.Linea().I(t.CondCedimento[i]).I(t.NodoCedimento[i]).R(t.ValoreCedimento[i]).I(t.DirCedimento[i]).Fine();
        EtichettaCarico(w, t.ContenutoEtichettaCedimento[i], t.EtichettaCedimento[i],
                        t.DxEtichettaCedimento[i], t.DyEtichettaCedimento[i]);
    }

    w.Intero(t.NCampate);
    for (int k = 1; k <= t.NCampate; ++k)
        w.Linea().I(t.NodoInizCampata[k]).I(t.NodoFinCampata[k]).I(t.DatoCampata[k]).R(t.QuotaCampata[k]).Fine();

    w.Intero(t.NormativaModello);
    for (int k = 1; k <= 5; ++k) w.Booleano(t.TipoCombAttivo[k]);

    const auto& cn = t.CoeffNormativa;
    w.Linea().R(cn[0]).R(cn[1]).R(cn[2]).Fine();
    w.Linea().R(cn[3]).R(cn[4]).Fine();
    w.Linea().R(cn[5]).R(cn[6]).R(cn[7]).Fine();
    w.Linea().R(cn[8]).R(cn[9]).Fine();
    w.Linea().R(cn[10]).Fine();

    w.Intero(t.NAzioniVariabili);
    for (int k = 0; k <= 20; ++k) {
        w.Testo(t.NomeAzione[k]);
        w.Linea().R(t.Psi0Azione[k]).R(t.Psi1Azione[k]).R(t.Psi2Azione[k]).Fine();
    }

    for (int k = 0; k <= 2; ++k) w.Booleano(t.OpzioniDisegno[k]);
    for (int k = 0; k <= 7; ++k) w.Booleano(t.OpzioniModello[k]);
    w.Booleano(t.PesoProprioAste);

    w.Intero(t.ParametroModelloA);
    for (int k = 0; k <= 4; ++k) {
        for (int r = 0; r <= 4; ++r) w.Booleano(t.TabellaOpzioniA[r][k]);
        w.Intero(t.ValoriTabellaA[k]);
    }
    for (int k = 0; k <= 1; ++k) {
        w.Booleano(t.OpzioniCoppiaB[k]);
        w.Linea().R(t.XCoppiaB[k]).R(t.YCoppiaB[k]).I(t.TipoCoppiaB[k]).Fine();
    }
    for (int a = 0; a <= 4; ++a)
        for (int b = 0; b <= 2; ++b) {
            w.Booleano(t.OpzioniTabellaC[a][b]);
            w.Linea().R(t.XTabellaC[a][b]).R(t.YTabellaC[a][b]).I(t.TipoTabellaC[a][b]).Fine();
        }
    w.Intero(t.NVociD);
    for (int k = 1; k <= t.NVociD; ++k) {
        w.Testo(t.NomeVoceD[k]);
        w.Linea().R(t.Valore1VoceD[k]).R(t.Valore2VoceD[k]).R(t.AngoloVoceD[k]).Fine();
    }
    w.Intero(t.ParametroModelloB);
    w.Intero(t.ParametroModelloC);
    w.Intero(t.NValoriE);
    w.Linea();
    for (int k = 1; k <= t.NValoriE; ++k) w.RL(t.ValoriE[k]);
    w.Fine();
    w.Intero(t.NValoriF);
    w.Linea();
    for (int k = 1; k <= t.NValoriF; ++k) w.RL(t.ValoriF[k]);
    w.Fine();
    w.Booleano(t.OpzioniG[0]);
    w.Booleano(t.OpzioniG[1]);
    w.Linea().R(t.ValoriG[0]).R(t.ValoriG[1]).Fine();
    w.Linea().R(t.ValoriG[2]).R(t.ValoriG[3]).R(t.ValoriG[4]).I(t.NValoriH).Fine();
    w.Linea();
    for (int k = 1; k <= t.NValoriH; ++k) w.RL(t.ValoriH[k]);
    w.Fine();
    w.Booleano(t.OpzioniI[0]);
    w.Booleano(t.OpzioniI[1]);
    w.Linea().R(t.ValoriI[0]).R(t.ValoriI[1]).Fine();
    w.Booleano(true);
    w.Booleano(t.OpzioneStampaJ);
    w.Booleano(t.StampaGeometria);
    w.Booleano(t.StampaCarichi);
    w.Booleano(t.StampaSpostCondizioni);
    w.Booleano(t.StampaSpostCombinazioni);
    w.Booleano(t.StampaSpostInviluppo);
    w.Booleano(t.StampaSollCondizioni);
    w.Booleano(t.StampaSollCombinazioni);
    w.Booleano(t.StampaSollInviluppo);
    w.Linea().R(t.PassoStampa).R(t.XSpecifica).Fine();
    w.Booleano(t.StampaPuntiSingolari);
    w.Booleano(t.StampaMassimiMinimi);
    w.Linea().I(t.GrandezzaMassimi).R(t.FrazioneRicercaMax).Fine();
    w.Booleano(t.SoloAsteVisibili);
    for (int k = 1; k <= 4; ++k) w.Booleano(t.OpzioniStampaK[k]);
    w.Intero(t.PrimaPaginaRelazione);
    w.Linea().R(t.ValoreL1).R(t.ValoreL2).R(t.ValoreL3).R(t.ValoreL4).R(t.ValoreL5).Fine();
    for (int k = 0; k <= 4; ++k) w.Booleano(t.OpzioniM[k]);

    for (const auto& nome : nomiUnita) w.Testo(nome);

    for (int m = 1; m <= t.NAste; ++m)
        if (t.FormaSezione[m] == 8) ScriviDatiSezioneA(w, t.DatiSezioneA[m]);

    w.Intero(t.NRigheN);
    for (int i = 1; i <= t.NRigheN; ++i) {
        w.Linea().I(t.Intero1RigaN[i]).I(t.Intero2RigaN[i]).I(t.Intero3RigaN[i]).R(t.ValoreRigaN[i]).Fine();
        for (int k = 0; k <= 4; ++k) w.Booleano(t.ContenutoEtichettaRigaN[i][k]);
        w.Linea().R(t.DxEtichettaRigaN[i]).R(t.DyEtichettaRigaN[i]).Fine();
    }

    // Extremes of the free combinations: elements 1..n first, element 0 last.
    auto estremoTipo0 = [&](int q, int mm, int e) {
        w.Linea().I(t.AstaEstremo[0][q][mm][e]).R(t.AscissaEstremo[0][q][mm][e]).Fine();
        for (int k = 0; k <= 4; ++k) w.Booleano(t.ContenutoEtichettaEstremo[0][q][mm][e][k]);
        w.Linea().R(t.DxEtichettaEstremo[0][q][mm][e]).R(t.DyEtichettaEstremo[0][q][mm][e]).Fine();
    };
    for (int q = 0; q <= 4; ++q)
        for (int mm = 0; mm <= 1; ++mm)
            for (int e = 1; e <= t.NElementiStrutturali; ++e) estremoTipo0(q, mm, e);
    for (int q = 0; q <= 4; ++q)
        for (int mm = 0; mm <= 1; ++mm) estremoTipo0(q, mm, 0);

    for (int m = 1; m <= t.NAste; ++m)
        if (t.FormaSezione[m] == 11) ScriviDatiSezioneB(w, t.DatiSezioneB[m]);

    w.Booleano(t.TipoComb6Attivo);
    w.Reale(t.ParametroModelloD);
    for (int k = 0; k <= 20; ++k) w.Booleano(t.AzioneDominante[k]);

    for (int c = 1; c <= t.NCondizioni - 1; ++c)
        for (int k = c + 1; k <= t.NCondizioni; ++k) w.Booleano(t.CondizioniCompatibili[c][k]);

    w.Linea();
    for (int c = 1; c <= t.NCondizioni; ++c) w.IL(t.AzioneCondizione[c], "  ");
    w.Fine();

    w.Intero(t.ParametroModelloE);

    for (int tipo = 1; tipo <= 6; ++tipo) {
        w.Intero(t.NCombinazioniTipo[tipo]);
        for (int j = 1; j <= t.NCombinazioniTipo[tipo]; ++j) {
            w.Linea();
            for (int c = 1; c <= t.NCondizioni; ++c) w.RL(t.CoeffCombinazioneTipo[tipo][j][c], "  ");
            w.Fine();
        }
    }

    for (int tipo = 1; tipo <= 6; ++tipo)
        for (int q = 0; q <= 4; ++q)
            for (int mm = 0; mm <= 1; ++mm)
                for (int e = 0; e <= t.NElementiStrutturali; ++e) {
                    for (int k = 0; k <= 4; ++k) w.Booleano(t.ContenutoEtichettaEstremo[tipo][q][mm][e][k]);
                    w.Linea()
                        .R(t.DxEtichettaEstremo[tipo][q][mm][e]).R(t.DyEtichettaEstremo[tipo][q][mm][e])
                        .R(t.ValoreEtichettaEstremo[tipo][q][mm][e])
                        .Fine();
                }

    w.Intero(t.NRigheO);
    for (int i = 1; i <= t.NRigheO; ++i) {
        w.Intero(t.NValoriRigaO[i]);
        w.Linea();
        for (int k = 1; k <= t.NValoriRigaO[i]; ++k) w.IL(t.ValoriRigaO[i][k], "  ");
        w.Fine();
        w.Linea().RL(t.Lunghezza1RigaO[i], "  ").RL(t.Lunghezza2RigaO[i], "").Fine();
    }
}

}  // namespace

bool ScriviFileTelaio(const TdatiGOLP& modello, const std::string& nome,
                      const std::array<std::string, 6>& nomiUnita) {
    try {
        suite::ScritturaTesto file(nome);
        ScrittoreTelaio w(file);
        ScriviBlocchi(w, modello, nomiUnita);
        file.Conferma();
        return true;
    } catch (const std::exception&) {
        // Open, write and rename failures, and a count that runs past the
        // stored tables, all end the same way: no file, a false result.
        return false;
    }
}

bool ScriviFileTelaio(const TdatiGOLP& modello, const std::string& nome) {
    const bool esito = ScriviFileTelaio(modello, nome, suite::Impostazioni().NomiUnita);
    suite::Condivisi().EsitoOK = esito;
    return esito;
}

}  // namespace kolv
