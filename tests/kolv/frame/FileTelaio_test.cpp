#include "kolv/frame/FileTelaio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/CodePage.h"
#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "kolv/frame/TdatiGOLP.h"

namespace kolv {
namespace {

namespace fs = std::filesystem;

const std::array<std::string, 6> Unita{"cm", "kg", "daN", "daN/cm2", "°C", "gradi"};

std::string LeggiByte(const fs::path& nome) {
    std::ifstream f(nome, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

class CartellaProva : public ::testing::Test {
protected:
    void SetUp() override {
        cartella_ = fs::temp_directory_path() /
                    ("tel_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(cartella_);
        fs::create_directories(cartella_);
    }
    void TearDown() override { fs::remove_all(cartella_); }
    fs::path cartella_;
};

// ---------------------------------------------------------------------------
// An independent reader of the file layout: it walks the blocks in the order
// the format gives them and checks every field against the model, including
// the exact shape of each line (23-character reals, single blanks between
// values, the trailing separators of list lines).

class LettoreTEL {
public:
    explicit LettoreTEL(const std::string& byte) {
        std::size_t inizio = 0;
        while (inizio < byte.size()) {
            const std::size_t cr = byte.find("\r\n", inizio);
            if (cr == std::string::npos) {
                ADD_FAILURE() << "last line without CR LF";
                break;
            }
            righe_.push_back(suite::DaCodePage(byte.substr(inizio, cr - inizio), suite::CodePage::Windows1252));
            inizio = cr + 2;
        }
        for (const auto& r : righe_)
            if (r.find('\n') != std::string::npos || r.find('\r') != std::string::npos)
                ADD_FAILURE() << "bare line break inside a line: " << r;
    }

    std::size_t Righe() const { return righe_.size(); }
    bool Finito() const { return pos_ == righe_.size(); }
    const std::string& Riga() {
        if (pos_ >= righe_.size()) {
            ADD_FAILURE() << "file ends early";
            static const std::string vuota;
            return vuota;
        }
        return righe_[pos_++];
    }

    void Testo(const std::string& atteso) { EXPECT_EQ(Riga(), atteso) << "line " << pos_; }
    void Bool(bool atteso) { EXPECT_EQ(Riga(), atteso ? "True" : "False") << "line " << pos_; }
    void Int(long atteso) { EXPECT_EQ(Riga(), std::to_string(atteso)) << "line " << pos_; }

    /// A line of values: 'R' a real, 'I' an integer; one blank between them.
    struct Campi {
        std::string riga;
        std::size_t pos = 0;
        std::size_t riga_n = 0;
        bool primo = true;

        void Separatore(const char* sep) {
            const std::string s(sep);
            EXPECT_EQ(riga.substr(pos, s.size()), s) << "separator at line " << riga_n << ": '" << riga << "'";
            pos += s.size();
        }
        double R() {
            if (!primo) Separatore(" ");
            primo = false;
            return Reale();
        }
        long I() {
            if (!primo) Separatore(" ");
            primo = false;
            return Intero();
        }
        /// A list item followed by its separator.
        double RL(const char* dopo = " ") {
            double x = Reale();
            Separatore(dopo);
            return x;
        }
        long IL(const char* dopo = " ") {
            long n = Intero();
            Separatore(dopo);
            return n;
        }
        double Reale() {
            const std::string campo = riga.substr(pos, 23);
            pos += 23;
            EXPECT_EQ(campo.size(), 23u) << "line " << riga_n;
            if (campo.size() == 23) {
                EXPECT_TRUE(campo[0] == ' ' || campo[0] == '-') << campo;
                EXPECT_EQ(campo[2], '.') << campo;
                EXPECT_EQ(campo[17], 'E') << campo;
                EXPECT_TRUE(campo[18] == '+' || campo[18] == '-') << campo;
            }
            return std::strtod(campo.c_str(), nullptr);
        }
        long Intero() {
            std::size_t fine = riga.find(' ', pos);
            if (fine == std::string::npos) fine = riga.size();
            const std::string t = riga.substr(pos, fine - pos);
            pos = fine;
            EXPECT_FALSE(t.empty()) << "integer missing at line " << riga_n;
            return std::strtol(t.c_str(), nullptr, 10);
        }
        void Fine() { EXPECT_EQ(pos, riga.size()) << "extra text at line " << riga_n << ": '" << riga << "'"; }
    };
    Campi Linea() {
        Campi c;
        c.riga = Riga();
        c.riga_n = pos_;
        return c;
    }

private:
    std::vector<std::string> righe_;
    std::size_t pos_ = 0;
};

void Etichetta(LettoreTEL& f, const ContenutoEtichetta& c, bool mostrata, double dx, double dy) {
    for (int k = 0; k <= 4; ++k) f.Bool(c[k]);
    f.Bool(mostrata);
    auto l = f.Linea();
    EXPECT_EQ(l.R(), dx);
    EXPECT_EQ(l.R(), dy);
    l.Fine();
}

void Coppia(LettoreTEL& f, double a, double b) {
    auto l = f.Linea();
    EXPECT_EQ(l.R(), a);
    EXPECT_EQ(l.R(), b);
    l.Fine();
}

/// Reads the whole file by the layout and compares every field with `t`.
void ConfrontaConModello(LettoreTEL& f, const TdatiGOLP& t, const std::array<std::string, 6>& unita) {
    f.Testo("vuxtel0508");
    f.Testo(t.Titolo);
    f.Testo(t.Sottotitolo);
    f.Int(t.NElementiStrutturali);
    for (int e = 1; e <= t.NElementiStrutturali; ++e) {
        f.Testo(t.NomeElemento[e]);
        for (int k = 0; k <= 5; ++k) f.Bool(t.OpzioniElemento[k][e]);
    }
    f.Int(t.NCondizioni);
    for (int c = 1; c <= t.NCondizioni; ++c) {
        f.Testo(t.NomeCondizione[c]);
        for (int k = 0; k <= 5; ++k) f.Bool(t.OpzioniCondizione[k][c]);
    }
    f.Int(t.NCombinazioniUtente);
    for (int j = 1; j <= t.NCombinazioniUtente; ++j) {
        f.Testo(t.NomeCombinazioneUtente[j]);
        auto l = f.Linea();
        for (int c = 1; c <= t.NCondizioni; ++c) EXPECT_EQ(l.RL(), t.CoeffCombinazioneUtente[j][c]);
        l.Fine();
        for (int k = 0; k <= 4; ++k) f.Bool(t.OpzioniCombinazioneUtente[k][j]);
    }
    for (int k = 0; k <= 4; ++k) f.Bool(t.OpzioniCombinazioneUtente[k][t.NCombinazioniUtente + 1]);

    f.Int(t.NNodi);
    for (int n = 1; n <= t.NNodi; ++n) {
        auto l = f.Linea();
        EXPECT_EQ(l.R(), t.XNodo[n]);
        EXPECT_EQ(l.R(), t.YNodo[n]);
        EXPECT_EQ(l.I(), t.VincoloXNodo[n]);
        EXPECT_EQ(l.I(), t.VincoloYNodo[n]);
        EXPECT_EQ(l.I(), t.VincoloRotNodo[n]);
        EXPECT_EQ(l.R(), t.MollaXNodo[n]);
        EXPECT_EQ(l.R(), t.MollaYNodo[n]);
        EXPECT_EQ(l.R(), t.MollaRotNodo[n]);
        l.Fine();
    }

    f.Int(t.NAste);
    for (int m = 1; m <= t.NAste; ++m) {
        auto l = f.Linea();
        EXPECT_EQ(l.I(), t.NodoI[m]);
        EXPECT_EQ(l.I(), t.NodoJ[m]);
        EXPECT_EQ(l.I(), t.CerniereAsta[m]);
        EXPECT_EQ(l.I(), t.ElementoAsta[m]);
        l.Fine();
        for (int k = 0; k <= 4; ++k) f.Bool(t.ContenutoEtichettaAsta[m][k]);
        f.Bool(t.EtichettaAsta[m]);
        f.Bool(t.EtichettaAsta2[m]);
        Coppia(f, t.DxEtichettaAsta[m], t.DyEtichettaAsta[m]);
        Coppia(f, t.DxEtichettaAsta2[m], t.DyEtichettaAsta2[m]);
        f.Int(t.FormaSezione[m]);
        f.Testo(t.NomeSezione[m]);
        auto s = f.Linea();
        EXPECT_EQ(s.R(), t.AreaAsta[m]);
        EXPECT_EQ(s.R(), t.InerziaAsta[m]);
        EXPECT_EQ(s.R(), t.ModuloEAsta[m]);
        EXPECT_EQ(s.R(), t.PesoSpecificoAsta[m]);
        s.Fine();
        auto g = f.Linea();
        EXPECT_EQ(g.R(), t.AltezzaSezione[m]);
        EXPECT_EQ(g.R(), t.LarghezzaSezione[m]);
        EXPECT_EQ(g.R(), t.KWinklerAsta[m]);
        EXPECT_EQ(g.R(), t.BaseWinklerAsta[m]);
        EXPECT_EQ(g.R(), t.BaricentroYSezione[m]);
        EXPECT_EQ(g.R(), t.BaricentroZSezione[m]);
        g.Fine();
        auto d = f.Linea();
        for (int k = 1; k <= 12; ++k) EXPECT_EQ(d.RL(), t.DimSezione[m][k]);
        d.Fine();
        f.Int(t.NVerticiSezione[m]);
        for (int k = 1; k <= t.NVerticiSezione[m]; ++k) Coppia(f, t.XVerticiSezione[m][k], t.YVerticiSezione[m][k]);
        f.Int(t.NPuntiAsta[m]);
        for (int k = 1; k <= t.NPuntiAsta[m]; ++k) {
            auto p = f.Linea();
            EXPECT_EQ(p.I(), t.DatoPuntoAsta1[m][k]);
            EXPECT_EQ(p.I(), t.DatoPuntoAsta2[m][k]);
            EXPECT_EQ(p.I(), t.DatoPuntoAsta3[m][k]);
            EXPECT_EQ(p.R(), t.PosizionePuntoAsta[m][k]);
            p.Fine();
        }
    }

    f.Int(t.NCarichiNodali);
    for (int i = 1; i <= t.NCarichiNodali; ++i) {
        f.Testo(t.DescrCaricoNodale[i]);
        auto l = f.Linea();
        EXPECT_EQ(l.I(), t.CondCaricoNodale[i]);
        EXPECT_EQ(l.I(), t.NodoCaricoNodale[i]);
        EXPECT_EQ(l.R(), t.ValoreCaricoNodale[i]);
        EXPECT_EQ(l.I(), t.DirCaricoNodale[i]);
        l.Fine();
        Etichetta(f, t.ContenutoEtichettaCaricoNodale[i], t.EtichettaCaricoNodale[i], t.DxEtichettaCaricoNodale[i],
                  t.DyEtichettaCaricoNodale[i]);
    }
    f.Int(t.NCarichiDistribuiti);
    for (int i = 1; i <= t.NCarichiDistribuiti; ++i) {
        f.Testo(t.DescrCaricoDistribuito[i]);
        auto l = f.Linea();
        EXPECT_EQ(l.I(), t.CondCaricoDistribuito[i]);
        EXPECT_EQ(l.I(), t.AstaCaricoDistribuito[i]);
        EXPECT_EQ(l.I(), t.RifCaricoDistribuito[i]);
        l.Fine();
        auto q = f.Linea();
        EXPECT_EQ(q.R(), t.Q1InizCaricoDistribuito[i]);
        EXPECT_EQ(q.R(), t.Q1FinCaricoDistribuito[i]);
        EXPECT_EQ(q.R(), t.Q2InizCaricoDistribuito[i]);
        EXPECT_EQ(q.R(), t.Q2FinCaricoDistribuito[i]);
        q.Fine();
        Etichetta(f, t.ContenutoEtichettaCaricoDistribuito[i], t.EtichettaCaricoDistribuito[i],
                  t.DxEtichettaCaricoDistribuito[i], t.DyEtichettaCaricoDistribuito[i]);
    }
    f.Int(t.NCarichiParziali);
    for (int i = 1; i <= t.NCarichiParziali; ++i) {
        f.Testo(t.DescrCaricoParziale[i]);
        auto l = f.Linea();
        EXPECT_EQ(l.I(), t.CondCaricoParziale[i]);
        EXPECT_EQ(l.I(), t.AstaCaricoParziale[i]);
        EXPECT_EQ(l.I(), t.RifCaricoParziale[i]);
        l.Fine();
        auto q = f.Linea();
        EXPECT_EQ(q.I(), t.CompCaricoParziale[i]);
        EXPECT_EQ(q.R(), t.QInizCaricoParziale[i]);
        EXPECT_EQ(q.R(), t.QFinCaricoParziale[i]);
        EXPECT_EQ(q.R(), t.XInizCaricoParziale[i]);
        EXPECT_EQ(q.R(), t.XFinCaricoParziale[i]);
        q.Fine();
        Etichetta(f, t.ContenutoEtichettaCaricoParziale[i], t.EtichettaCaricoParziale[i],
                  t.DxEtichettaCaricoParziale[i], t.DyEtichettaCaricoParziale[i]);
    }
    f.Int(t.NCarichiConcentrati);
    for (int i = 1; i <= t.NCarichiConcentrati; ++i) {
        f.Testo(t.DescrCaricoConcentrato[i]);
        auto l = f.Linea();
        EXPECT_EQ(l.I(), t.CondCaricoConcentrato[i]);
        EXPECT_EQ(l.I(), t.AstaCaricoConcentrato[i]);
        EXPECT_EQ(l.I(), t.RifCaricoConcentrato[i]);
        l.Fine();
        auto p = f.Linea();
        EXPECT_EQ(p.R(), t.P1CaricoConcentrato[i]);
        EXPECT_EQ(p.R(), t.P2CaricoConcentrato[i]);
        EXPECT_EQ(p.R(), t.XCaricoConcentrato[i]);
        p.Fine();
        Etichetta(f, t.ContenutoEtichettaCaricoConcentrato[i], t.EtichettaCaricoConcentrato[i],
                  t.DxEtichettaCaricoConcentrato[i], t.DyEtichettaCaricoConcentrato[i]);
    }
    f.Int(t.NCoppie);
    for (int i = 1; i <= t.NCoppie; ++i) {
        f.Testo(t.DescrCoppia[i]);
        auto l = f.Linea();
        EXPECT_EQ(l.I(), t.CondCoppia[i]);
        EXPECT_EQ(l.I(), t.AstaCoppia[i]);
        EXPECT_EQ(l.R(), t.ValoreCoppia[i]);
        EXPECT_EQ(l.R(), t.XCoppia[i]);
        l.Fine();
        Etichetta(f, t.ContenutoEtichettaCoppia[i], t.EtichettaCoppia[i], t.DxEtichettaCoppia[i],
                  t.DyEtichettaCoppia[i]);
    }
    f.Int(t.NCarichiTermici);
    for (int i = 1; i <= t.NCarichiTermici; ++i) {
        f.Testo(t.DescrCaricoTermico[i]);
        auto l = f.Linea();
        EXPECT_EQ(l.I(), t.CondCaricoTermico[i]);
        EXPECT_EQ(l.I(), t.AstaCaricoTermico[i]);
        EXPECT_EQ(l.R(), t.DeltaTInfCaricoTermico[i]);
        EXPECT_EQ(l.R(), t.DeltaTSupCaricoTermico[i]);
        EXPECT_EQ(l.R(), t.AlfaCaricoTermico[i]);
        EXPECT_EQ(l.R(), t.HSezioneCaricoTermico[i]);
        l.Fine();
    }
    f.Int(t.NCedimenti);
    for (int i = 1; i <= t.NCedimenti; ++i) {
        f.Testo(t.DescrCedimento[i]);
        auto l = f.Linea();
        EXPECT_EQ(l.I(), t.CondCedimento[i]);
        EXPECT_EQ(l.I(), t.NodoCedimento[i]);
        EXPECT_EQ(l.R(), t.ValoreCedimento[i]);
        EXPECT_EQ(l.I(), t.DirCedimento[i]);
        l.Fine();
        Etichetta(f, t.ContenutoEtichettaCedimento[i], t.EtichettaCedimento[i], t.DxEtichettaCedimento[i],
                  t.DyEtichettaCedimento[i]);
    }
    f.Int(t.NCampate);
    for (int k = 1; k <= t.NCampate; ++k) {
        auto l = f.Linea();
        EXPECT_EQ(l.I(), t.NodoInizCampata[k]);
        EXPECT_EQ(l.I(), t.NodoFinCampata[k]);
        EXPECT_EQ(l.I(), t.DatoCampata[k]);
        EXPECT_EQ(l.R(), t.QuotaCampata[k]);
        l.Fine();
    }
    f.Int(t.NormativaModello);
    for (int k = 1; k <= 5; ++k) f.Bool(t.TipoCombAttivo[k]);
    int indice = 0;
    for (int perRiga : {3, 2, 3, 2, 1}) {
        auto l = f.Linea();
        for (int k = 0; k < perRiga; ++k) EXPECT_EQ(l.R(), t.CoeffNormativa[indice++]);
        l.Fine();
    }
    f.Int(t.NAzioniVariabili);
    for (int k = 0; k <= 20; ++k) {
        f.Testo(t.NomeAzione[k]);
        auto l = f.Linea();
        EXPECT_EQ(l.R(), t.Psi0Azione[k]);
        EXPECT_EQ(l.R(), t.Psi1Azione[k]);
        EXPECT_EQ(l.R(), t.Psi2Azione[k]);
        l.Fine();
    }
    for (int k = 0; k <= 2; ++k) f.Bool(t.OpzioniDisegno[k]);
    for (int k = 0; k <= 7; ++k) f.Bool(t.OpzioniModello[k]);
    f.Bool(t.PesoProprioAste);

    f.Int(t.ParametroModelloA);
    for (int k = 0; k <= 4; ++k) {
        for (int r = 0; r <= 4; ++r) f.Bool(t.TabellaOpzioniA[r][k]);
        f.Int(t.ValoriTabellaA[k]);
    }
    for (int k = 0; k <= 1; ++k) {
        f.Bool(t.OpzioniCoppiaB[k]);
        auto l = f.Linea();
        EXPECT_EQ(l.R(), t.XCoppiaB[k]);
        EXPECT_EQ(l.R(), t.YCoppiaB[k]);
        EXPECT_EQ(l.I(), t.TipoCoppiaB[k]);
        l.Fine();
    }
    for (int a = 0; a <= 4; ++a)
        for (int b = 0; b <= 2; ++b) {
            f.Bool(t.OpzioniTabellaC[a][b]);
            auto l = f.Linea();
            EXPECT_EQ(l.R(), t.XTabellaC[a][b]);
            EXPECT_EQ(l.R(), t.YTabellaC[a][b]);
            EXPECT_EQ(l.I(), t.TipoTabellaC[a][b]);
            l.Fine();
        }
    f.Int(t.NVociD);
    for (int k = 1; k <= t.NVociD; ++k) {
        f.Testo(t.NomeVoceD[k]);
        auto l = f.Linea();
        EXPECT_EQ(l.R(), t.Valore1VoceD[k]);
        EXPECT_EQ(l.R(), t.Valore2VoceD[k]);
        EXPECT_EQ(l.R(), t.AngoloVoceD[k]);
        l.Fine();
    }
    f.Int(t.ParametroModelloB);
    f.Int(t.ParametroModelloC);
    f.Int(t.NValoriE);
    {
        auto l = f.Linea();
        for (int k = 1; k <= t.NValoriE; ++k) EXPECT_EQ(l.RL(), t.ValoriE[k]);
        l.Fine();
    }
    f.Int(t.NValoriF);
    {
        auto l = f.Linea();
        for (int k = 1; k <= t.NValoriF; ++k) EXPECT_EQ(l.RL(), t.ValoriF[k]);
        l.Fine();
    }
    f.Bool(t.OpzioniG[0]);
    f.Bool(t.OpzioniG[1]);
    Coppia(f, t.ValoriG[0], t.ValoriG[1]);
    {
        auto l = f.Linea();
        EXPECT_EQ(l.R(), t.ValoriG[2]);
        EXPECT_EQ(l.R(), t.ValoriG[3]);
        EXPECT_EQ(l.R(), t.ValoriG[4]);
        EXPECT_EQ(l.I(), t.NValoriH);
        l.Fine();
        auto h = f.Linea();
        for (int k = 1; k <= t.NValoriH; ++k) EXPECT_EQ(h.RL(), t.ValoriH[k]);
        h.Fine();
    }
    f.Bool(t.OpzioniI[0]);
    f.Bool(t.OpzioniI[1]);
    Coppia(f, t.ValoriI[0], t.ValoriI[1]);
    f.Testo("True");
    for (bool b : {t.OpzioneStampaJ, t.StampaGeometria, t.StampaCarichi, t.StampaSpostCondizioni,
                   t.StampaSpostCombinazioni, t.StampaSpostInviluppo, t.StampaSollCondizioni,
                   t.StampaSollCombinazioni, t.StampaSollInviluppo})
        f.Bool(b);
    Coppia(f, t.PassoStampa, t.XSpecifica);
    f.Bool(t.StampaPuntiSingolari);
    f.Bool(t.StampaMassimiMinimi);
    {
        auto l = f.Linea();
        EXPECT_EQ(l.I(), t.GrandezzaMassimi);
        EXPECT_EQ(l.R(), t.FrazioneRicercaMax);
        l.Fine();
    }
    f.Bool(t.SoloAsteVisibili);
    for (int k = 1; k <= 4; ++k) f.Bool(t.OpzioniStampaK[k]);
    f.Int(t.PrimaPaginaRelazione);
    {
        auto l = f.Linea();
        for (double v : {t.ValoreL1, t.ValoreL2, t.ValoreL3, t.ValoreL4, t.ValoreL5}) EXPECT_EQ(l.R(), v);
        l.Fine();
    }
    for (int k = 0; k <= 4; ++k) f.Bool(t.OpzioniM[k]);
    for (const auto& u : unita) f.Testo(u);

    for (int m = 1; m <= t.NAste; ++m) {
        if (t.FormaSezione[m] != 8) continue;
        const TDatiSezioneA& s = t.DatiSezioneA[m];
        auto l = f.Linea();
        EXPECT_EQ(l.R(), s.Dato1A);
        EXPECT_EQ(l.I(), s.Dato2A);
        EXPECT_EQ(l.R(), s.Dato3A);
        EXPECT_EQ(l.R(), s.Dato4A);
        l.Fine();
        f.Bool(s.Dato5A);
        Coppia(f, s.Dato6A, s.Dato7A);
        f.Int(s.NPuntiA);
        auto p = f.Linea();
        for (int k = 1; k <= s.NPuntiA; ++k) {
            p.Separatore(" ");
            EXPECT_EQ(p.Reale(), s.XPuntoA[k]);
            p.Separatore(" ");
            EXPECT_EQ(p.Reale(), s.YPuntoA[k]);
        }
        p.Fine();
        for (int k = 0; k < 3; ++k) f.Testo("");
    }

    f.Int(t.NRigheN);
    for (int i = 1; i <= t.NRigheN; ++i) {
        auto l = f.Linea();
        EXPECT_EQ(l.I(), t.Intero1RigaN[i]);
        EXPECT_EQ(l.I(), t.Intero2RigaN[i]);
        EXPECT_EQ(l.I(), t.Intero3RigaN[i]);
        EXPECT_EQ(l.R(), t.ValoreRigaN[i]);
        l.Fine();
        for (int k = 0; k <= 4; ++k) f.Bool(t.ContenutoEtichettaRigaN[i][k]);
        Coppia(f, t.DxEtichettaRigaN[i], t.DyEtichettaRigaN[i]);
    }
    auto estremo0 = [&](int q, int mm, int e) {
        auto l = f.Linea();
        EXPECT_EQ(l.I(), t.AstaEstremo[0][q][mm][e]);
        EXPECT_EQ(l.R(), t.AscissaEstremo[0][q][mm][e]);
        l.Fine();
        for (int k = 0; k <= 4; ++k) f.Bool(t.ContenutoEtichettaEstremo[0][q][mm][e][k]);
        Coppia(f, t.DxEtichettaEstremo[0][q][mm][e], t.DyEtichettaEstremo[0][q][mm][e]);
    };
    for (int q = 0; q <= 4; ++q)
        for (int mm = 0; mm <= 1; ++mm)
            for (int e = 1; e <= t.NElementiStrutturali; ++e) estremo0(q, mm, e);
    for (int q = 0; q <= 4; ++q)
        for (int mm = 0; mm <= 1; ++mm) estremo0(q, mm, 0);

    for (int m = 1; m <= t.NAste; ++m) {
        if (t.FormaSezione[m] != 11) continue;
        const TDatiSezioneB& s = t.DatiSezioneB[m];
        for (const auto* dati : {&s.Dato1B, &s.Dato2B}) {
            auto l = f.Linea();
            for (int k = 0; k <= 3; ++k) EXPECT_EQ(l.R(), (*dati)[k]);
            l.Fine();
            for (int k = 0; k < 4; ++k) f.Testo("");
        }
        f.Int(s.NPoligoniB);
        for (int k = 1; k <= s.NPoligoniB; ++k) {
            auto l = f.Linea();
            EXPECT_EQ(l.IL(), s.NValoriPoligonoB[k]);
            EXPECT_EQ(l.RL(), s.DatoPoligonoB[k]);
            for (int v = 1; v <= s.NValoriPoligonoB[k]; ++v) EXPECT_EQ(l.RL(), s.ValorePoligonoB[k][v]);
            l.Fine();
        }
        f.Int(s.Dato3B);
    }

    f.Bool(t.TipoComb6Attivo);
    {
        auto l = f.Linea();
        EXPECT_EQ(l.R(), t.ParametroModelloD);
        l.Fine();
    }
    for (int k = 0; k <= 20; ++k) f.Bool(t.AzioneDominante[k]);
    for (int c = 1; c <= t.NCondizioni - 1; ++c)
        for (int k = c + 1; k <= t.NCondizioni; ++k) f.Bool(t.CondizioniCompatibili[c][k]);
    {
        auto l = f.Linea();
        for (int c = 1; c <= t.NCondizioni; ++c) EXPECT_EQ(l.IL("  "), t.AzioneCondizione[c]);
        l.Fine();
    }
    f.Int(t.ParametroModelloE);
    for (int tipo = 1; tipo <= 6; ++tipo) {
        f.Int(t.NCombinazioniTipo[tipo]);
        for (int j = 1; j <= t.NCombinazioniTipo[tipo]; ++j) {
            auto l = f.Linea();
            for (int c = 1; c <= t.NCondizioni; ++c) EXPECT_EQ(l.RL("  "), t.CoeffCombinazioneTipo[tipo][j][c]);
            l.Fine();
        }
    }
    for (int tipo = 1; tipo <= 6; ++tipo)
        for (int q = 0; q <= 4; ++q)
            for (int mm = 0; mm <= 1; ++mm)
                for (int e = 0; e <= t.NElementiStrutturali; ++e) {
                    for (int k = 0; k <= 4; ++k) f.Bool(t.ContenutoEtichettaEstremo[tipo][q][mm][e][k]);
                    auto l = f.Linea();
                    EXPECT_EQ(l.R(), t.DxEtichettaEstremo[tipo][q][mm][e]);
                    EXPECT_EQ(l.R(), t.DyEtichettaEstremo[tipo][q][mm][e]);
                    EXPECT_EQ(l.R(), t.ValoreEtichettaEstremo[tipo][q][mm][e]);
                    l.Fine();
                }
    f.Int(t.NRigheO);
    for (int i = 1; i <= t.NRigheO; ++i) {
        f.Int(t.NValoriRigaO[i]);
        auto l = f.Linea();
        for (int k = 1; k <= t.NValoriRigaO[i]; ++k) EXPECT_EQ(l.IL("  "), t.ValoriRigaO[i][k]);
        l.Fine();
        auto g = f.Linea();
        EXPECT_EQ(g.RL("  "), t.Lunghezza1RigaO[i]);
        EXPECT_EQ(g.Reale(), t.Lunghezza2RigaO[i]);
        g.Fine();
    }
    EXPECT_TRUE(f.Finito()) << "lines after the last block";
}

// A small frame: a beam of two members on three nodes with one load of every
// kind, a span, a named section and a phase-model polygon section.
TdatiGOLP ModelloPiccolo() {
    TdatiGOLP t;
    t.Titolo = "Telaio di prova";
    t.Sottotitolo = "seconda fase";
    t.NElementiStrutturali = 1;
    t.NomeElemento[0] = "<non assegnato>";
    t.NomeElemento[1] = "Trave";
    t.OpzioniElemento[2][1] = false;
    t.NCondizioni = 2;
    t.NomeCondizione[1] = "Peso proprio";
    t.NomeCondizione[2] = "Folla";
    t.NCombinazioniUtente = 1;
    t.NomeCombinazioneUtente[1] = "SLU";
    t.CoeffCombinazioneUtente[1][1] = 1.3;
    t.CoeffCombinazioneUtente[1][2] = 1.5;
    t.OpzioniCombinazioneUtente[1][2] = true;
    t.NNodi = 3;
    for (int n = 1; n <= 3; ++n) t.XNodo[n] = 500.0 * (n - 1);
    t.VincoloXNodo[1] = t.VincoloYNodo[1] = 1;
    t.VincoloYNodo[3] = 1;
    t.MollaRotNodo[3] = 2.5e7;
    t.NAste = 2;
    t.NodoI[1] = 1, t.NodoJ[1] = 2, t.NodoI[2] = 2, t.NodoJ[2] = 3;
    t.CerniereAsta[2] = 2;
    t.ElementoAsta[1] = t.ElementoAsta[2] = 1;
    t.FormaSezione[1] = 8;
    t.NomeSezione[1] = "HEB 200";
    t.FormaSezione[2] = 11;
    t.AreaAsta[1] = t.AreaAsta[2] = 78.1;
    t.InerziaAsta[1] = t.InerziaAsta[2] = 5696;
    t.ModuloEAsta[1] = t.ModuloEAsta[2] = 2.1e6;
    t.PesoSpecificoAsta[1] = 0.00785;
    t.AltezzaSezione[2] = 20;
    t.BaricentroZSezione[2] = 10;
    t.DimSezione[2][1] = 20;
    t.DimSezione[2][12] = -3;
    t.NVerticiSezione[2] = 2;
    t.XVerticiSezione[2] = {0, -10, 10};
    t.YVerticiSezione[2] = {0, 0, 20};
    t.NPuntiAsta[1] = 1;
    t.PosizionePuntoAsta[1][1] = 250;
    t.DatiSezioneA[1].NPuntiA = 2;
    t.DatiSezioneA[1].XPuntoA[1] = 1;
    t.DatiSezioneA[1].YPuntoA[2] = -1;
    t.DatiSezioneB[2].NPoligoniB = 2;
    t.DatiSezioneB[2].NValoriPoligonoB[1] = 3;
    t.DatiSezioneB[2].ValorePoligonoB[1][3] = 7;
    t.DatiSezioneB[2].Dato3B = 4;

    t.NCarichiNodali = 1;
    t.DescrCaricoNodale[1] = "Spinta";
    t.CondCaricoNodale[1] = 2, t.NodoCaricoNodale[1] = 2, t.ValoreCaricoNodale[1] = -150, t.DirCaricoNodale[1] = 1;
    t.NCarichiDistribuiti = 1;
    t.CondCaricoDistribuito[1] = 2, t.AstaCaricoDistribuito[1] = 1;
    t.Q2InizCaricoDistribuito[1] = t.Q2FinCaricoDistribuito[1] = -2.5;
    t.NCarichiParziali = 1;
    t.CondCaricoParziale[1] = 2, t.AstaCaricoParziale[1] = 2, t.CompCaricoParziale[1] = 1;
    t.QInizCaricoParziale[1] = -1, t.XFinCaricoParziale[1] = 100;
    t.NCarichiConcentrati = 1;
    t.CondCaricoConcentrato[1] = 2, t.AstaCaricoConcentrato[1] = 1, t.P2CaricoConcentrato[1] = -10;
    t.XCaricoConcentrato[1] = 250;
    t.NCoppie = 1;
    t.CondCoppia[1] = 1, t.AstaCoppia[1] = 2, t.ValoreCoppia[1] = 1000, t.XCoppia[1] = 50;
    t.NCarichiTermici = 1;
    t.CondCaricoTermico[1] = 2, t.AstaCaricoTermico[1] = 1, t.DeltaTInfCaricoTermico[1] = 10;
    t.AlfaCaricoTermico[1] = 1e-5, t.HSezioneCaricoTermico[1] = 20;
    t.NCedimenti = 1;
    t.CondCedimento[1] = 2, t.NodoCedimento[1] = 3, t.ValoreCedimento[1] = -0.5, t.DirCedimento[1] = 1;
    t.NCampate = 1;
    t.NodoInizCampata[1] = 1, t.NodoFinCampata[1] = 3, t.DatoCampata[1] = 0, t.QuotaCampata[1] = -60;

    t.AzioneCondizione[1] = 0, t.AzioneCondizione[2] = 6;
    t.CondizioniCompatibili[1][2] = false;
    t.NCombinazioniTipo[1] = 1;
    t.CoeffCombinazioneTipo[1][1][1] = 1.35;
    t.CoeffCombinazioneTipo[1][1][2] = 1.5;
    t.NRigheN = 1;
    t.Intero1RigaN[1] = 4, t.ValoreRigaN[1] = 12.5;
    t.NRigheO = 1;
    t.NValoriRigaO[1] = 2;
    t.ValoriRigaO[1][1] = 3, t.ValoriRigaO[1][2] = -1;
    t.Lunghezza1RigaO[1] = 1, t.Lunghezza2RigaO[1] = 2;
    t.AstaEstremo[0][0][0][1] = 2;
    t.AscissaEstremo[0][0][0][1] = 250;
    return t;
}

TEST_F(CartellaProva, SmallModelStartsWithTheHandWrittenBlocks) {
    const TdatiGOLP t = ModelloPiccolo();
    const fs::path nome = cartella_ / "PROVA.TEL";
    ASSERT_TRUE(ScriviFileTelaio(t, nome.string(), Unita));
    const std::string byte = LeggiByte(nome);

    const std::string Z = " 0.00000000000000E+0000";
    const std::string attese[] = {
        "vuxtel0508", "Telaio di prova", "seconda fase",
        "1", "Trave", "True", "True", "False", "True", "True", "True",
        "2",
        "Peso proprio", "True", "True", "True", "True", "True", "True",
        "Folla", "True", "False", "False", "False", "False", "False",
        "1", "SLU", " 1.30000000000000E+0000  1.50000000000000E+0000 ",
        "False", "False", "False", "False", "False",
        "False", "True", "False", "False", "False",
        "3",
        Z + " " + Z + " 1 1 0" + " " + Z + " " + Z + " " + Z,
        " 5.00000000000000E+0002 " + Z + " 0 0 0 " + Z + " " + Z + " " + Z,
        " 1.00000000000000E+0003 " + Z + " 0 1 0 " + Z + " " + Z + "  2.50000000000000E+0007",
        "2",
        "1 2 0 1", "True", "False", "False", "False", "False", "True", "True",
        Z + " " + Z, Z + " " + Z, "8", "HEB 200",
        " 7.81000000000000E+0001  5.69600000000000E+0003  2.10000000000000E+0006  7.85000000000000E-0003",
        Z + " " + Z + " " + Z + " " + Z + " " + Z + " " + Z,
    };
    std::istringstream righe(byte);
    std::string riga;
    for (const std::string& attesa : attese) {
        ASSERT_TRUE(std::getline(righe, riga, '\n'));
        ASSERT_FALSE(riga.empty());
        EXPECT_EQ(riga.back(), '\r');
        riga.pop_back();
        EXPECT_EQ(riga, attesa);
    }
    // The twelve section dimensions, each followed by one blank.
    std::string dimensioni;
    for (int k = 0; k < 12; ++k) dimensioni += Z + " ";
    std::getline(righe, riga, '\n');
    EXPECT_EQ(riga, dimensioni + "\r");

    // The lines with two blanks after each item and the literal "True" line.
    EXPECT_NE(byte.find("\r\n0  6  \r\n"), std::string::npos);
    EXPECT_NE(byte.find("\r\n 1.35000000000000E+0000   1.50000000000000E+0000  \r\n"), std::string::npos);
    EXPECT_NE(byte.find("\r\n3  -1  \r\n 1.00000000000000E+0000   2.00000000000000E+0000\r\n"),
              std::string::npos);
    // The named section's points: a blank before each value.
    EXPECT_NE(byte.find("\r\n2\r\n  1.00000000000000E+0000 " + Z + " " + Z + " -1.00000000000000E+0000\r\n\r\n\r\n\r\n"),
              std::string::npos);
    // The polygon record: count, blank, value, blank, then the values each with a blank.
    EXPECT_NE(byte.find("\r\n2\r\n3 " + Z + " " + Z + " " + Z + "  7.00000000000000E+0000 \r\n0 " + Z + " \r\n4\r\n"),
              std::string::npos);

    LettoreTEL f(byte);
    ConfrontaConModello(f, t, Unita);
}

TEST_F(CartellaProva, EmptyModelWritesEveryCountAndTheFixedBlocks) {
    TdatiGOLP t;
    t.NomeCondizione[1] = "Peso proprio";
    const fs::path nome = cartella_ / "VUOTO.TEL";
    ASSERT_TRUE(ScriviFileTelaio(t, nome.string(), Unita));
    const std::string byte = LeggiByte(nome);

    // Heading, no element, one condition, no combination but the closing
    // column of five switches, then no node and no member.
    const std::string inizio =
        "vuxtel0508\r\n\r\n\r\n0\r\n1\r\nPeso proprio\r\nTrue\r\nTrue\r\nTrue\r\nTrue\r\nTrue\r\nTrue\r\n"
        "0\r\nFalse\r\nFalse\r\nFalse\r\nFalse\r\nFalse\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
    EXPECT_EQ(byte.substr(0, inizio.size()), inizio);

    LettoreTEL f(byte);
    ConfrontaConModello(f, t, Unita);
}

TEST_F(CartellaProva, TextWithLineBreaksStaysOnOneLine) {
    TdatiGOLP t = ModelloPiccolo();
    t.Titolo = "prima\r\nseconda\nterza\rquarta";
    t.DescrCaricoNodale[1] = "a\n\nb";
    const fs::path nome = cartella_ / "A_CAPO.TEL";
    ASSERT_TRUE(ScriviFileTelaio(t, nome.string(), Unita));
    const std::string byte = LeggiByte(nome);
    EXPECT_EQ(byte.substr(0, 43), "vuxtel0508\r\nprima seconda terza quarta\r\nsec");

    TdatiGOLP letto = t;
    letto.Titolo = "prima seconda terza quarta";
    letto.DescrCaricoNodale[1] = "a b";
    LettoreTEL f(byte);
    ConfrontaConModello(f, letto, Unita);
}

TEST_F(CartellaProva, FailedWriteLeavesNoPartialFile) {
    const TdatiGOLP t = ModelloPiccolo();
    // A folder that does not exist: nothing can be created.
    EXPECT_FALSE(ScriviFileTelaio(t, (cartella_ / "manca" / "X.TEL").string(), Unita));

    // A count that runs past its table stops the writing half way: the
    // previous file must survive whole and no temporary file may stay behind.
    const fs::path nome = cartella_ / "MERV.TEL";
    ASSERT_TRUE(ScriviFileTelaio(t, nome.string(), Unita));
    const std::string prima = LeggiByte(nome);
    TdatiGOLP rotto = t;
    rotto.NVerticiSezione[2] = 5;  // the vertex arrays hold two vertices
    EXPECT_FALSE(ScriviFileTelaio(rotto, nome.string(), Unita));
    EXPECT_EQ(LeggiByte(nome), prima);
    EXPECT_EQ(std::distance(fs::directory_iterator(cartella_), fs::directory_iterator{}), 1);
}

TEST_F(CartellaProva, SuiteUnitNamesAndTheSharedFlag) {
    suite::Impostazioni().NomiUnita = {"m", "t", "kN", "kN/m2", "C", "rad"};
    const TdatiGOLP t = ModelloPiccolo();
    suite::Condivisi().EsitoOK = false;
    ASSERT_TRUE(ScriviFileTelaio(t, (cartella_ / "MERV.TEL").string()));
    EXPECT_TRUE(suite::Condivisi().EsitoOK);
    LettoreTEL f(LeggiByte(cartella_ / "MERV.TEL"));
    ConfrontaConModello(f, t, {"m", "t", "kN", "kN/m2", "C", "rad"});
    EXPECT_FALSE(ScriviFileTelaio(t, (cartella_ / "manca" / "MERV.TEL").string()));
    EXPECT_FALSE(suite::Condivisi().EsitoOK);
}

TEST_F(CartellaProva, SameModelTwiceGivesIdenticalFiles) {
    const TdatiGOLP t = ModelloPiccolo();
    ASSERT_TRUE(ScriviFileTelaio(t, (cartella_ / "A.TEL").string(), Unita));
    ASSERT_TRUE(ScriviFileTelaio(t, (cartella_ / "B.TEL").string(), Unita));
    EXPECT_EQ(LeggiByte(cartella_ / "A.TEL"), LeggiByte(cartella_ / "B.TEL"));
}

TEST_F(CartellaProva, NonAsciiTextsAreWrittenInWindows1252) {
    TdatiGOLP t = ModelloPiccolo();
    t.Titolo = "Viadotto città";
    ASSERT_TRUE(ScriviFileTelaio(t, (cartella_ / "C.TEL").string(), Unita));
    const std::string byte = LeggiByte(cartella_ / "C.TEL");
    EXPECT_EQ(byte.substr(12, 16), std::string("Viadotto citt\xE0\r\n", 16));
    EXPECT_NE(byte.find(std::string("\r\n\xB0" "C\r\n")), std::string::npos);
}

}  // namespace
}  // namespace kolv
