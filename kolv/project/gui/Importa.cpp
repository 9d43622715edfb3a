#include "kolv/project/gui/Importa.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>
#include <system_error>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "foundation/Unita.h"
#include "foundation/gui/TestoQt.h"
#include "kolv/geometry/GeometriaTrave.h"
#include "platform/Cartelle.h"

namespace kolv {

namespace {

using suite::Q;
std::string T(const char* letterale) { return suite::TestoNumerato(letterale); }

// Check boxes top to bottom, and the group each one chooses (0: the tendons of
// the precast beams, which follow choice 5 but do not store it).
constexpr std::array<int, 9> OrdineCaselle{1, 2, 3, 4, 9, 6, 5, 7, 8};
constexpr std::array<const char*, 10> TestiCaselle{
    "",
    "0298Materiali (calcestruzzi, acciai)",
    "0299Dati prima fase (luci, carichi)",
    "0300Trefoli pretesi travi prefabbricate",
    "0301Armature lente travi prefabbricate",
    "0304Cavi postesi nel getto in opera",
    "0303Armature lente getto in opera",
    "0305Parametri verifica scorrimento trave-soletta",
    "0306Ascisse di verifica in stampa",
    "0302Cavi postesi nelle travi prefabbricate",
};

}  // namespace

std::vector<std::string> RiepilogoImportati(const BufferImportazione& b, const ProgettoKOLV& progetto,
                                            const SceltaImportazione& s, int decimali) {
    auto fisso = [decimali](double x) { return suite::FormatoFisso(x, 15, decimali); };
    auto libero = [](double x) { return suite::FormatoGenerale(x); };
    const auto& g = s.Gruppi;
    std::vector<std::string> righe;
    for (const std::string& titolo : b.Titoli)
        if (!titolo.empty()) righe.push_back("** " + titolo + " **");
    if (g[ImpMateriali]) {
        righe.push_back("------------- " + T("0310MATERIALI") + " -------------");
        righe.push_back(T("0311cls prefabbricati ") + ": " + b.CalcestruzzoPref.ClassName);
        righe.push_back(T("0312cls getto in opera") + ": " + b.CalcestruzzoGetto.ClassName);
        righe.push_back(T("0313acciaio lento") + ": " + b.AcciaioLento.Name);
        for (std::size_t k = 1; k < b.AcciaioPrec.size(); ++k)
            righe.push_back(T("0314acciaio precomp.") + " " + std::to_string(k) + ": " + b.AcciaioPrec[k].Name);
    }
    const int n = b.NTravi();
    for (int i = 1; i <= n; ++i) {
        const TraveImportata& t = b.Travi[static_cast<std::size_t>(i)];
        if (n > 1 && (g[ImpFase1] || g[ImpTrefoli] || g[ImpArmaturePref]))
            righe.push_back(T("0315PREFABBRICATO") + " " + std::to_string(i) + " ===================================");
        if (g[ImpFase1]) {
            righe.push_back("------------- " + T("0316LUCI PRIMA FASE") + " -------------");
            righe.push_back("  " + T("0317Retrotrave al taglio trefoli e stoccaggio:") + " sx=" + fisso(t.LimitiFase1[0]) +
                            " dx=" + fisso(t.LimitiFase1[1]));
        }
        if (g[ImpTrefoli]) {
            righe.push_back("------------- " + T("0318TREFOLI PRETESI") + " -------------");
            const int livelliFile = t.Maschera.NLivelliMaschera;
            long long trefoli = 0;
            for (std::size_t gr = 1; gr < t.LivelliGruppi.size(); ++gr)
                for (int s2 = 1; s2 <= livelliFile && s2 < static_cast<int>(t.LivelliGruppi[gr].size()); ++s2)
                    trefoli += t.LivelliGruppi[gr][static_cast<std::size_t>(s2)].Strands;
            righe.push_back("  " + T("0319n. trefoli") + ": " + std::to_string(trefoli));
            const int livelliProgetto = i <= MaxPref ? progetto.MascheraTrefoliPref[i].NLivelliMaschera : 0;
            if (livelliFile != livelliProgetto)
                righe.push_back("  " + T("0320disposti su") + " " + std::to_string(livelliFile) + " " + T("0321livelli"));
            if (livelliProgetto < livelliFile)
                righe.push_back("  " + T("0322verranno importati solo i primi") + " " + std::to_string(livelliProgetto) + " " +
                                T("0321livelli"));
        }
        if (g[ImpArmaturePref]) {
            righe.push_back("------------- " + T("0323ARMATURE LENTE ") + "-------------");
            righe.push_back("  " + T("0324armature longitudinali nel prefabbricato") + ": ");
            if (t.Barre.size() <= 1) righe.push_back("  " + T("0325<nessuna>"));
            for (std::size_t p = 1; p < t.Barre.size(); ++p) {
                const BarraLongitudinale& bar = t.Barre[p];
                righe.push_back("  " + T("0326pos.") + " " + std::to_string(p) + " : " + bar.Description + " " +
                                std::to_string(bar.Count) + "Ø" + libero(bar.Diameter) + "  y'=" + fisso(bar.Y) +
                                "  z'=" + fisso(bar.Z));
            }
            righe.push_back("  " + T("0327staffatura prefabbricato") + ": ");
            if (t.Zone.size() <= 1) righe.push_back("  " + T("0328<non presente>"));
            for (std::size_t z = 1; z < t.Zone.size(); ++z) {
                const ZonaStaffe& zona = t.Zone[z];
                double lunghezza = zona.EndDistance - zona.StartDistance;
                if (i <= MaxPref)
                    lunghezza = AscissaGlobale(progetto, zona.EndRef, i, zona.EndDistance) -
                                AscissaGlobale(progetto, zona.StartRef, i, zona.StartDistance);
                righe.push_back("  " + std::to_string(zona.Legs) + "Ø" + libero(zona.Diameter) + "/" +
                                libero(zona.Spacing) + " L=" + fisso(lunghezza));
            }
        }
        if (s.CaviA) {
            righe.push_back("---------- " + T("0329CAVI POSTESI PREFABB.") + " ----------");
            righe.push_back(T("0330n. cavi postesi") + ": " + std::to_string(t.CaviA.size() - 1));
        }
    }
    if (g[ImpCaviB]) {
        righe.push_back("---------- " + T("0331CAVI POSTESI 2a FASE") + " ----------");
        righe.push_back(T("0330n. cavi postesi") + ": " + std::to_string(b.CaviB.size() - 1));
    }
    if (g[ImpArmatureGetto]) {
        righe.push_back("---------- " + T("0332ARMATURE LENTE GETTO IN OPERA") + " ----------");
        righe.push_back(T("0333armature longitudinali getto in opera") + ": ");
        if (b.BarreGetto.size() <= 1) righe.push_back(T("0325<nessuna>"));
        for (std::size_t p = 1; p < b.BarreGetto.size(); ++p) {
            const BarraLongitudinale& bar = b.BarreGetto[p];
            righe.push_back(T("0326pos.") + " " + std::to_string(p) + " : " + bar.Description + " " +
                            std::to_string(bar.Count) + "Ø" + libero(bar.Diameter));
        }
    }
    if (g[ImpAscisseStampa]) {
        const auto& primo = b.SezioniVerifica[1];
        righe.push_back("---------- " + T("0334ASCISSE DI STAMPA") + " ----------");
        righe.push_back(T("0335n. ascisse in stampa") + ": " + std::to_string(primo.size() - 1));
        for (std::size_t k = 1; k < primo.size(); ++k)
            righe.push_back("  X=" + fisso(primo[k].first) + "  " + primo[k].second);
    }
    return righe;
}

TfrmImportaKOLV::TfrmImportaKOLV(ProgrammaKOLV& programma, QWidget* parent) : QDialog(parent), programma_(programma) {
    setObjectName("frmImportaKOLV");
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Button1 = new QPushButton(this);
    Button1->setObjectName("Button1");
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName("GroupBox1");
    auto* caselle = new QVBoxLayout(GroupBox1);
    for (int k : OrdineCaselle) {
        CheckBox[static_cast<std::size_t>(k)] = new QCheckBox(GroupBox1);
        CheckBox[static_cast<std::size_t>(k)]->setObjectName(QString("CheckBox%1").arg(k));
        caselle->addWidget(CheckBox[static_cast<std::size_t>(k)]);
        connect(CheckBox[static_cast<std::size_t>(k)], &QCheckBox::clicked, this, &TfrmImportaKOLV::CheckBox1Click);
    }
    caselle->addStretch(1);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Button2 = new QPushButton(this);
    Button2->setObjectName("Button2");
    Button2->setDefault(true);
    Button3 = new QPushButton(this);
    Button3->setObjectName("Button3");

    connect(Button1, &QPushButton::clicked, this, &TfrmImportaKOLV::Button1Click);
    connect(Edit1, &QLineEdit::textChanged, this, &TfrmImportaKOLV::Edit1Change);
    connect(Button2, &QPushButton::clicked, this, &TfrmImportaKOLV::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &QDialog::reject);

    auto* riga = new QHBoxLayout;
    riga->addWidget(Label1);
    riga->addWidget(Edit1, 1);
    riga->addWidget(Button1);
    auto* centro = new QHBoxLayout;
    centro->addWidget(GroupBox1);
    centro->addWidget(Memo1, 1);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    pulsanti->addWidget(Button2);
    pulsanti->addWidget(Button3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(riga);
    layout->addLayout(centro, 1);
    layout->addLayout(pulsanti);
    resize(760, 420);

    ScegliFile = [this](const std::string& iniziale) {
        QFileDialog dialogo(this, Q(T("0309Scelta file KQV da cui importare dati")));
        dialogo.setNameFilters({Q(T("0307File di armature travi precompresse KOLV") + " (*.KQV)"),
                                Q(T("0308Tutti i file") + " (*.*)")});
        dialogo.setDefaultSuffix("KQV");
        dialogo.setFileMode(QFileDialog::ExistingFile);
        dialogo.setOption(QFileDialog::DontUseNativeDialog, false);
        if (!iniziale.empty()) dialogo.selectFile(Q(iniziale));
        if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return std::string();
        return dialogo.selectedFiles().first().toStdString();
    };
    FormCreate();
}

void TfrmImportaKOLV::FormCreate() {
    setWindowTitle(Q(T("0293Importazione dati da altri problemi KOLV")));
    Label1->setText(Q(T("0296Cerca dati nel file")));
    Button1->setText(Q(T("0295Sfoglia") + "..."));
    GroupBox1->setTitle(Q(T("0297Dati da importare")));
    for (int k = 1; k <= 9; ++k) CheckBox[static_cast<std::size_t>(k)]->setText(Q(T(TestiCaselle[static_cast<std::size_t>(k)])));
    Button2->setText(Q(T("0294Importa")));
    Button3->setText(Q(T("0012Annulla")));
    Memo1->clear();
    Button2->setEnabled(false);
}

void TfrmImportaKOLV::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void TfrmImportaKOLV::FormShow() {
    suite::StatoCondiviso& c = suite::Condivisi();
    const ProgettoKOLV& p = programma_.progetto;
    Edit1->clear();
    Edit1->setText(Q(p.FileImportazione));
    c.GestoriAttivi = false;
    for (int k = 1; k <= 8; ++k) CheckBox[static_cast<std::size_t>(k)]->setChecked(p.ScelteImportazione[k]);
    CheckBox[9]->setChecked(p.ScelteImportazione[ImpCaviB]);
    // The file was read before the boxes took the stored choices: show the
    // summary of what those choices select.
    if (buffer_.Letto) MostraRiepilogo();
    c.GestoriAttivi = true;
    c.EsitoOK = false;
}

void TfrmImportaKOLV::Button1Click() {
    const std::string scelto = ScegliFile ? ScegliFile(Edit1->text().toStdString()) : std::string();
    if (!scelto.empty()) Edit1->setText(Q(scelto));
}

void TfrmImportaKOLV::Edit1Change() {
    const std::string nome = Edit1->text().toStdString();
    // The text changes at every key of a typed path: only a name that is a
    // file is read (and a failed read reported). Short of that the summary
    // and the groups stay as they were, and nothing can be imported, since
    // the text no longer names the file the summary shows.
    std::error_code e;
    if (!std::filesystem::is_regular_file(platform::RisolviFile(nome), e)) {
        Button2->setEnabled(false);
        return;
    }
    const bool letto = LeggiKQVImport(buffer_, nome);
    buffer_.Letto = false;
    Button2->setEnabled(false);
    if (!letto) return;
    suite::ImpostaUnitaCorrenti();
    RiscalaImportati(buffer_);
    buffer_.Letto = true;
    Button2->setEnabled(true);
    Edit1->setToolTip(Q(nome));
    const bool travi = buffer_.NTravi() >= 1;
    CheckBox[ImpFase1]->setEnabled(travi);
    CheckBox[ImpTrefoli]->setEnabled(travi);
    CheckBox[ImpArmaturePref]->setEnabled(travi);
    CheckBox[ImpArmatureGetto]->setEnabled(buffer_.BarreGetto.size() > 1);
    CheckBox[ImpCaviB]->setEnabled(buffer_.CaviB.size() > 1);
    MostraRiepilogo();
    suite::Condivisi().EsitoOK = false;
}

SceltaImportazione TfrmImportaKOLV::Scelta() const {
    SceltaImportazione s;
    auto scelto = [this](int k) {
        const QCheckBox* c = CheckBox[static_cast<std::size_t>(k)];
        return c->isEnabled() && c->isChecked();
    };
    for (int k = 1; k <= 8; ++k) s.Gruppi[k] = scelto(k);
    s.CaviA = scelto(9);
    return s;
}

void TfrmImportaKOLV::MostraRiepilogo() {
    Memo1->clear();
    const auto righe =
        RiepilogoImportati(buffer_, programma_.progetto, Scelta(), programma_.impostazioni.OpzioniMiscellanea.DecimaliLunghezze);
    QStringList testo;
    for (const std::string& r : righe) testo << Q(r);
    Memo1->setPlainText(testo.join('\n'));
}

void TfrmImportaKOLV::CheckBox1Click() {
    if (suite::Condivisi().GestoriAttivi && buffer_.Letto) MostraRiepilogo();
}

void TfrmImportaKOLV::Button2Click() {
    if (!buffer_.Letto) return;
    const SceltaImportazione scelta = Scelta();
    const std::string motivo = CopiaImportati(programma_, buffer_, scelta);
    if (!motivo.empty()) {
        suite::Bip();
        suite::Messaggi().Messaggio(suite::IconaMessaggio::Errore,
                                    "KOLV - " + T("0336Errore di formato nel file ") +
                                        Edit1->text().toStdString() + ": " + motivo,
                                    suite::PulsanteOK, suite::PulsanteOK);
        return;
    }
    if (scelta.Gruppi[ImpTrefoli] && ResetDisposizioneTrefoli) ResetDisposizioneTrefoli();
    ProgettoKOLV& p = programma_.progetto;
    p.FileImportazione = Edit1->text().toStdString();
    for (int k = 1; k <= 8; ++k)
        if (CheckBox[static_cast<std::size_t>(k)]->isEnabled())
            p.ScelteImportazione[k] = CheckBox[static_cast<std::size_t>(k)]->isChecked();
    suite::Condivisi().EsitoOK = true;
    accept();
}

void TfrmImportaKOLV::done(int esito) {
    FormClose();
    QDialog::done(esito);
}

void TfrmImportaKOLV::FormClose() {
    buffer_ = BufferImportazione{};
    Button2->setEnabled(false);
}

}  // namespace kolv
