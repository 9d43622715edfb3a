// The slab program: the application title, the forms in their order (the main
// window first), then the message loop.
#include <QApplication>
#include <QTreeWidget>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Initiera.h"
#include "foundation/gui/Bozza.h"
#include "foundation/gui/Info.h"
#include "foundation/gui/MessaggiQt.h"
#include "foundation/gui/RtfReader.h"
#include "foundation/gui/Unita.h"
#include "platform/Cartelle.h"
#include "wolb/core/gui/CarichiPiastra.h"
#include "wolb/core/gui/ColoriGOLP.h"
#include "wolb/core/gui/CombSL.h"
#include "wolb/core/gui/CombSL1.h"
#include "wolb/core/gui/CombTA.h"
#include "wolb/core/gui/ComandiDati.h"
#include "wolb/core/gui/Condiz.h"
#include "wolb/core/gui/FormeWOLB.h"
#include "wolb/core/gui/GeometriaPiastra.h"
#include "wolb/core/gui/InputWOLB.h"
#include "wolb/core/gui/MiscellaneaWOLB.h"
#include "wolb/core/gui/ZoneFori.h"
#include "wolb/output/drawing/DisegniWOLB.h"
#include "wolb/output/drawing/gui/ComandiInputWOLB.h"
#include "wolb/output/drawing/gui/ModiInputWOLB.h"
#include "wolb/output/gui/OutputWOLB.h"
#include "wolb/output/gui/StampeWOLB.h"
#include "wolb/fem/gui/ParamCreazModello.h"
#include "wolb/output/results/AnalisiWOLB.h"
#include "wolb/output/results/GeneratoreWOLB.h"

namespace {

/// The results window and the report preview as the analysis refresh sees them.
class FinestreWOLB final : public wolb::FinestreAnalisi {
public:
    FinestreWOLB(QWidget*& risultati, suite::TfrmBozza*& bozza) : risultati_(risultati), bozza_(bozza) {}
    bool RisultatiVisibili() const override { return risultati_ && risultati_->isVisible(); }
    void MostraRisultati() override {
        if (risultati_) risultati_->show();
    }
    void ChiudiRisultati() override {
        if (risultati_) risultati_->close();
    }
    void AggiornaToolBar() override {
        if (auto* finestra = qobject_cast<wolb::TfrmOutputWOLB*>(risultati_)) finestra->AggiornaToolBar();
    }
    bool BozzaVisibile() const override { return bozza_ && bozza_->isVisible(); }
    void MostraBozza() override {
        if (bozza_) bozza_->show();
    }
    void ChiudiBozza() override {
        if (bozza_) bozza_->close();
    }
    bool CaricaRelazione(const std::string& nome) override {
        try {
            suite::CaricaTestoRTF(*bozza_->RichEdit1, nome);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
    int NumeroCapitoli() const override {
        int n = 0;
        while (bozza_->NodeAt(n)) ++n;
        return n;
    }
    void SelezionaCapitolo(int indice) override {
        bozza_->TreeView1->setCurrentItem(indice >= 0 ? bozza_->NodeAt(indice) : nullptr);
    }

private:
    QWidget*& risultati_;
    suite::TfrmBozza*& bozza_;
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> argomenti(argv, argv + argc);
    // The project named on the command line is meant from the folder the
    // program was started in, which the installation folder replaces.
    if (argomenti.size() > 1 && std::filesystem::path(argomenti[1]).is_relative() &&
        std::filesystem::exists(argomenti[1]))
        argomenti[1] = std::filesystem::absolute(argomenti[1]).string();
    QApplication app(argc, argv);
    platform::EntraCartellaInstallazione();
    suite::MessaggiQt messaggi;
    suite::ImpostaMessaggi(&messaggi);
    suite::ImpostaSeparatoreDecimaleDiSistema();
    suite::Impostazioni().TitoloApplicazione = "WOLB ed. 9.4 02/2020";

    wolb::ServiziWOLB servizi;
    std::map<std::string, std::unique_ptr<QWidget>> forme;
    wolb::TfrmInputWOLB frmInputWOLB(wolb::Programma(), servizi, argomenti);
    wolb::ServiziDialoghiVOMA serviziModello = frmInputWOLB.ServiziModello();
    wolb::AnalisiWOLB analisi;
    wolb::DisegniWOLB disegni(wolb::Programma(), frmInputWOLB.Grafici().Grafica(), analisi.Risultati, analisi.Estremi);
    for (const char* nome : wolb::NomiFormeWOLB) {
        const std::string n = nome;
        std::unique_ptr<QWidget> forma;
        if (n == "TfrmInputWOLB") continue;
        if (n == "TfrmBozza") {
            auto bozza = std::make_unique<suite::TfrmBozza>(suite::TestiBozzaWolb);
            frmInputWOLB.frmBozza = bozza.get();
            forma = std::move(bozza);
        } else if (n == "TfrmOutputWOLB") {
            forma = std::make_unique<wolb::TfrmOutputWOLB>(wolb::Programma(), frmInputWOLB.Grafici(),
                                                           frmInputWOLB.Dispositivi(), disegni, analisi);
        } else if (n == "TfrmStampeWOLB") {
            forma = std::make_unique<wolb::TfrmStampeWOLB>(wolb::Programma(), analisi.Risultati, frmInputWOLB.frmBozza);
        } else if (n == "TfrmUnita") {
            forma = std::make_unique<suite::TfrmUnita>(nullptr, true);
        } else if (n == "TfrmCondiz") {
            forma = std::make_unique<wolb::TfrmCondiz>(wolb::Programma());
        } else if (n == "TfrmCombSL1") {
            forma = std::make_unique<wolb::TfrmCombSL1>(wolb::Programma());
        } else if (n == "TfrmCombSL") {
            forma = std::make_unique<wolb::TfrmCombSL>(wolb::Programma());
        } else if (n == "TfrmCombTA") {
            forma = std::make_unique<wolb::TfrmCombTA>(wolb::Programma());
        } else if (n == "TfrmZoneFori") {
            forma = std::make_unique<wolb::TfrmZoneFori>(wolb::Programma());
        } else if (n == "TfrmNervature") {
            forma = std::make_unique<wolb::TfrmNervature>(wolb::Programma());
        } else if (n == "TfrmPilastri") {
            forma = std::make_unique<wolb::TfrmPilastri>(wolb::Programma());
        } else if (n == "TfrmWOLBPareti") {
            forma = std::make_unique<wolb::TfrmWOLBPareti>(wolb::Programma());
        } else if (n == "TfrmWOLBCZ") {
            forma = std::make_unique<wolb::TfrmWOLBCZ>(wolb::Programma());
        } else if (n == "TfrmWOLBCP") {
            forma = std::make_unique<wolb::TfrmWOLBCP>(wolb::Programma());
        } else if (n == "TfrmWOLBCR") {
            forma = std::make_unique<wolb::TfrmWOLBCR>(wolb::Programma());
        } else if (n == "TfrmWOLBDG") {
            forma = std::make_unique<wolb::TfrmWOLBDG>(wolb::Programma());
        } else if (n == "TfrmWOLBLG") {
            forma = std::make_unique<wolb::TfrmWOLBLG>(wolb::Programma());
        } else if (n == "TfrmWOLBCG") {
            forma = std::make_unique<wolb::TfrmWOLBCG>(wolb::Programma());
        } else if (n == "TfrmColoriGOLP") {
            forma = std::make_unique<wolb::TfrmColoriGOLP>(wolb::Programma().opzioni);
        } else if (n == "TfrmMiscellaneaWOLB") {
            forma = std::make_unique<wolb::TfrmMiscellaneaWOLB>(wolb::Programma().opzioni);
        } else if (n == "TfrmInfo") {
            forma = std::make_unique<suite::TfrmInfo>();
        } else if (auto dialogo = wolb::CreaDialogoDati(n, wolb::Programma(), serviziModello)) {
            forma = std::move(dialogo);
        } else {
            forma = std::make_unique<wolb::FormSegnaposto>(QString::fromStdString(n));
        }
        forme[n] = std::move(forma);
    }
    servizi.frmOutputWOLB = forme["TfrmOutputWOLB"].get();
    servizi.frmVOMA = forme["TfrmVOMA"].get();
    servizi.frmStampeWOLB = forme["TfrmStampeWOLB"].get();
    if (auto* risultati = qobject_cast<wolb::TfrmOutputWOLB*>(servizi.frmOutputWOLB))
        risultati->ApriStampe = [&servizi] {
            if (auto* stampe = qobject_cast<QDialog*>(servizi.frmStampeWOLB)) stampe->exec();
        };
    suite::TfrmBozza* bozza = frmInputWOLB.frmBozza;
    analisi.ScriviRelazione = [&](const std::string& nome) {
        return bozza && wolb::ScriviRelazioneBozza(wolb::Programma(), analisi.Risultati, nome, *bozza);
    };
    FinestreWOLB finestre(servizi.frmOutputWOLB, bozza);
    servizi.EseguiAnalisi = [&] {
        analisi.CapitoloSelezionato = bozza ? bozza->CapitoloSelezionato : -1;
        wolb::EseguiAnalisi(wolb::Programma(), analisi, finestre);
    };
    for (const wolb::DialogoDati& d : wolb::DialoghiDati)
        frmInputWOLB.ImpostaDialogo(d.voce, static_cast<QDialog&>(*forme[d.forma]));
    // The slab's own data dialogs, built with the forms above.
    static const std::vector<wolb::DialogoDati> dialoghiPiastra = {
        {"TfrmZoneFori", "Zoneefori1"},       {"TfrmNervature", "Nervature1"},  {"TfrmPilastri", "Pilastri1"},
        {"TfrmWOLBPareti", "Pareti1"},        {"TfrmWOLBCZ", "Uniformi1"},      {"TfrmWOLBCP", "CarPilastri1"},
        {"TfrmWOLBCR", "CarPareti1"},         {"TfrmWOLBDG", "CarDistribuitiGenerici1"},
        {"TfrmWOLBLG", "CarLineariGenerici1"}, {"TfrmWOLBCG", "CarConcGenerici1"},
        {"TfrmCondiz", "Condizionidicarico2"}, {"TfrmCombSL1", "CoefficientiSL1"}};
    for (const wolb::DialogoDati& d : dialoghiPiastra)
        frmInputWOLB.ImpostaDialogo(d.voce, static_cast<QDialog&>(*forme[d.forma]));
    disegni.Dimensioni = [&frmInputWOLB] {
        return suite::PointD{double(frmInputWOLB.PaintBox1->width()), double(frmInputWOLB.PaintBox1->height())};
    };
    disegni.Collega(servizi);
    wolb::ModiInputWOLB modi(frmInputWOLB);
    wolb::CollegaModi(servizi, disegni.Modi, modi);
    servizi.CostruisciLatiModello();
    wolb::ComandiInputWOLB comandi(frmInputWOLB, wolb::Programma(), servizi, disegni);
    comandi.DialogoUnita = static_cast<QDialog*>(forme["TfrmUnita"].get());
    comandi.DialogoCombTA = static_cast<QDialog*>(forme["TfrmCombTA"].get());
    comandi.DialogoCombSL = static_cast<QDialog*>(forme["TfrmCombSL"].get());
    comandi.DialogoInfo = static_cast<suite::TfrmInfo*>(forme["TfrmInfo"].get());
    comandi.ManigliaRisultati = [&servizi] {
        return servizi.frmOutputWOLB ? static_cast<long long>(servizi.frmOutputWOLB->winId()) : 0LL;
    };
    comandi.CreaModelloVOMA = [] { return wolb::GeneraModelloProgetto(wolb::Programma()); };
    servizi.ParamCreazModello = [&frmInputWOLB] {
        wolb::ProgettoPiastra& p = wolb::Programma().progetto;
        wolb::TParametriCreazione parametri = wolb::ParametriDaProgetto(p.ParametriCreazione);
        bool& riuscita = wolb::OperazioneRiuscita();
        wolb::TfrmParamCreazModello dialogo(parametri, riuscita, suite::Condivisi().DatiSalvati, &frmInputWOLB);
        dialogo.exec();
        if (riuscita) wolb::ParametriInProgetto(parametri, p.ParametriCreazione);
        return riuscita;
    };
    frmInputWOLB.show();
    return app.exec();
}
