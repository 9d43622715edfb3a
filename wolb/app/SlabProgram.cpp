/*
 * Builds the slab program's forms by name, then links the input drawing, the commands, the
 * analysis and the report through pointers and callbacks. The constructor does this in a fixed
 * order: the forms first, then the pointers in servizi_, then the callbacks and commands that read
 * those pointers. forme_ owns the forms, while servizi_, bozza_ and the main window's frmBozza
 * hold plain pointers to them. An analysis starts from servizi_.EseguiAnalisi, which passes
 * analisi_ and the Finestre adapter to the free function EseguiAnalisi, and its results stay in
 * analisi_, which is also handed to the drawing and the results form.
 */
#include "wolb/app/SlabProgram.h"

#include <QDialog>
#include <QTreeWidget>

#include "foundation/Initiera.h"
#include "foundation/gui/Bozza.h"
#include "foundation/gui/Info.h"
#include "foundation/gui/RtfReader.h"
#include "foundation/gui/Unita.h"
#include "wolb/core/ProgettoPiastra.h"
#include "wolb/fem/gui/FormVOMA.h"
#include "wolb/fem/gui/ParamCreazModello.h"
#include "wolb/gui/CarichiPiastra.h"
#include "wolb/gui/ColoriGOLP.h"
#include "wolb/gui/ComandiDati.h"
#include "wolb/gui/ComandiInputWOLB.h"
#include "wolb/gui/CombSL.h"
#include "wolb/gui/CombSL1.h"
#include "wolb/gui/CombTA.h"
#include "wolb/gui/Condiz.h"
#include "wolb/gui/FormeWOLB.h"
#include "wolb/gui/GeometriaPiastra.h"
#include "wolb/gui/MiscellaneaWOLB.h"
#include "wolb/gui/ModiInputWOLB.h"
#include "wolb/gui/ZoneFori.h"
#include "wolb/results/GeneratoreWOLB.h"
#include "wolb/results/gui/OutputWOLB.h"
#include "wolb/results/gui/StampeWOLB.h"

namespace wolb {

/// The results window and the report preview as the analysis refresh sees them.
class SlabProgram::Finestre final : public FinestreAnalisi {
public:
    // Binds to the pointer variables themselves, not to the windows, so a later change of
    // servizi_.frmOutputWOLB or bozza_ is seen here without building the adapter again.
    Finestre(QWidget*& risultati, suite::TfrmBozza*& bozza) : risultati_(risultati), bozza_(bozza) {}
    bool RisultatiVisibili() const override { return risultati_ && risultati_->isVisible(); }
    void MostraRisultati() override {
        if (risultati_) risultati_->show();
    }
    void ChiudiRisultati() override {
        if (risultati_) risultati_->close();
    }
    void AggiornaToolBar() override {
        // qobject_cast gives null both for a null pointer and for a widget of another class, so
        // one test covers a missing results window too.
        if (auto* finestra = qobject_cast<TfrmOutputWOLB*>(risultati_)) finestra->AggiornaToolBar();
    }
    void RisultatiNuovi() override {
        if (auto* finestra = qobject_cast<TfrmOutputWOLB*>(risultati_)) finestra->RisultatiNuovi();
    }
    bool BozzaVisibile() const override { return bozza_ && bozza_->isVisible(); }
    void MostraBozza() override {
        if (bozza_) bozza_->show();
    }
    void ChiudiBozza() override {
        if (bozza_) bozza_->close();
    }
    // Needs an existing preview: unlike the show and close methods, this one and the two chapter
    // methods below use bozza_ without testing it.
    bool CaricaRelazione(const std::string& nome) override {
        return suite::CaricaOChiudi(*bozza_, [&] { suite::CaricaTestoRTF(*bozza_->RichEdit1, nome); });
    }
    // Counts by asking for nodes 0, 1, 2... until NodeAt gives null: with chapters at 0 to 4 the
    // probe at 5 fails and the result is 5.
    int NumeroCapitoli() const override {
        int n = 0;
        while (bozza_->NodeAt(n)) ++n;
        return n;
    }
    // A negative index, such as the -1 that stands for no chosen chapter, leaves the tree without
    // a current item.
    void SelezionaCapitolo(int indice) override {
        bozza_->TreeView1->setCurrentItem(indice >= 0 ? bozza_->NodeAt(indice) : nullptr);
    }

private:
    // Neither window is owned here; both belong to the form map of SlabProgram.
    QWidget*& risultati_;
    suite::TfrmBozza*& bozza_;
};

namespace {

/// The form of a name, made with what the slab program's forms are made of; null for
/// the forms that the dialog or command using them makes itself (the vertex editor,
/// the wall-load segments, the D matrix, the label properties, the creation
/// parameters and the move dialog).
std::unique_ptr<QWidget> CreaForma(const std::string& n, TfrmInputWOLB& principale, DisegniWOLB& disegni,
                                   AnalisiWOLB& analisi, ServiziDialoghiVOMA& serviziModello) {
    ProgrammaWOLB& programma = Programma();
    if (n == "TfrmVOMA") return std::make_unique<TfrmVOMA>();
    if (n == "TfrmBozza") {
        auto bozza = std::make_unique<suite::TfrmBozza>(suite::TestiBozzaWolb);
        // The main window gets a plain pointer before ownership leaves with the return value; the
        // constructor later copies it into bozza_.
        principale.frmBozza = bozza.get();
        return bozza;
    }
    if (n == "TfrmOutputWOLB")
        return std::make_unique<TfrmOutputWOLB>(programma, principale.Grafici(), principale.Dispositivi(), disegni,
                                                analisi);
    if (n == "TfrmStampeWOLB")
        return std::make_unique<TfrmStampeWOLB>(programma, analisi.Risultati, principale.frmBozza);
    if (n == "TfrmUnita") return std::make_unique<suite::TfrmUnita>(nullptr, true);
    if (n == "TfrmCondiz") return std::make_unique<TfrmCondiz>(programma);
    if (n == "TfrmCombSL1") return std::make_unique<TfrmCombSL1>(programma);
    if (n == "TfrmCombSL") return std::make_unique<TfrmCombSL>(programma);
    if (n == "TfrmCombTA") return std::make_unique<TfrmCombTA>(programma);
    if (n == "TfrmZoneFori") return std::make_unique<TfrmZoneFori>(programma);
    if (n == "TfrmNervature") return std::make_unique<TfrmNervature>(programma);
    if (n == "TfrmPilastri") return std::make_unique<TfrmPilastri>(programma);
    if (n == "TfrmWOLBPareti") return std::make_unique<TfrmWOLBPareti>(programma);
    if (n == "TfrmWOLBCZ") return std::make_unique<TfrmWOLBCZ>(programma);
    if (n == "TfrmWOLBCP") return std::make_unique<TfrmWOLBCP>(programma);
    if (n == "TfrmWOLBCR") return std::make_unique<TfrmWOLBCR>(programma);
    if (n == "TfrmWOLBDG") return std::make_unique<TfrmWOLBDG>(programma);
    if (n == "TfrmWOLBLG") return std::make_unique<TfrmWOLBLG>(programma);
    if (n == "TfrmWOLBCG") return std::make_unique<TfrmWOLBCG>(programma);
    if (n == "TfrmColoriGOLP") return std::make_unique<TfrmColoriGOLP>(programma.opzioni);
    if (n == "TfrmMiscellaneaWOLB") return std::make_unique<TfrmMiscellaneaWOLB>(programma.opzioni);
    if (n == "TfrmInfo") return std::make_unique<suite::TfrmInfo>();
    // A name not matched above goes on to the model data dialogs; a null result from there makes
    // the constructor leave the name out of the map.
    return CreaDialogoDati(n, programma, serviziModello);
}

}  // namespace

// The members are initialised in the order of their declaration, which matters here: disegni_
// takes its arguments from frmInputWOLB_ and analisi_, so both must be declared before it. On
// destruction the order is reversed, so comandi_, modi_ and finestre_ go before the forms they
// refer to.
SlabProgram::SlabProgram(const std::vector<std::string>& argomenti)
    : frmInputWOLB_(Programma(), servizi_, argomenti),
      serviziModello_(frmInputWOLB_.ServiziModello()),
      disegni_(Programma(), frmInputWOLB_.Grafici().Grafica(), analisi_.Risultati, analisi_.Estremi) {
    for (const char* nome : NomiFormeWOLB) {
        const std::string n = nome;
        // The main window is a member, already built, and must not be made a second time.
        if (n == "TfrmInputWOLB") continue;
        if (auto forma = CreaForma(n, frmInputWOLB_, disegni_, analisi_, serviziModello_))
            forme_[n] = std::move(forma);
    }
    // Indexing the map with a name that was not built adds an empty entry and yields null, which
    // the code below tests before using the results, progress and print windows.
    servizi_.frmOutputWOLB = forme_["TfrmOutputWOLB"].get();
    servizi_.frmVOMA = forme_["TfrmVOMA"].get();
    servizi_.frmStampeWOLB = forme_["TfrmStampeWOLB"].get();
    // The solver writes its phases into the progress window's memo.
    if (TfrmVOMA* progresso = Progresso()) {
        progresso->Collega(analisi_.Memo);
        analisi_.FinestraProgresso = progresso;
    }
    if (TfrmOutputWOLB* risultati = Risultati())
        risultati->ApriStampe = [this] {
            if (auto* stampe = qobject_cast<QDialog*>(servizi_.frmStampeWOLB)) stampe->exec();
        };
    bozza_ = frmInputWOLB_.frmBozza;
    // Without a preview the report counts as not written and false is returned.
    analisi_.ScriviRelazione = [this](const std::string& nome) {
        return bozza_ && ScriviRelazioneBozza(Programma(), analisi_.Risultati, nome, *bozza_);
    };
    finestre_ = std::make_unique<Finestre>(servizi_.frmOutputWOLB, bozza_);
    servizi_.EseguiAnalisi = [this] {
        // The chosen chapter is read before the analysis starts, because the refresh may reload
        // the report; -1 means that there is no preview.
        analisi_.CapitoloSelezionato = bozza_ ? bozza_->CapitoloSelezionato : -1;
        EseguiAnalisi(Programma(), analisi_, *finestre_);
    };
    servizi_.AzzeraRisultati = [this] {
        // Assigns into the existing objects instead of replacing them, so references to
        // analisi_.Risultati and analisi_.Estremi stay valid.
        analisi_.Risultati = RisultatiVOMA{};
        analisi_.Estremi = EstremiRisultati{};
    };
    // The form is dereferenced directly, so a name listed in DialoghiDati must also have been
    // built by the loop above and must be a QDialog.
    for (const DialogoDati& d : DialoghiDati)
        frmInputWOLB_.ImpostaDialogo(d.voce, static_cast<QDialog&>(*forme_[d.forma]));
    // The slab's own data dialogs, built with the forms above.
    static const std::vector<DialogoDati> dialoghiPiastra = {
        {"TfrmZoneFori", "Zoneefori1"},       {"TfrmNervature", "Nervature1"},  {"TfrmPilastri", "Pilastri1"},
        {"TfrmWOLBPareti", "Pareti1"},        {"TfrmWOLBCZ", "Uniformi1"},      {"TfrmWOLBCP", "CarPilastri1"},
        {"TfrmWOLBCR", "CarPareti1"},         {"TfrmWOLBDG", "CarDistribuitiGenerici1"},
        {"TfrmWOLBLG", "CarLineariGenerici1"}, {"TfrmWOLBCG", "CarConcGenerici1"},
        {"TfrmCondiz", "Condizionidicarico2"}, {"TfrmCombSL1", "CoefficientiSL1"}};
    for (const DialogoDati& d : dialoghiPiastra)
        frmInputWOLB_.ImpostaDialogo(d.voce, static_cast<QDialog&>(*forme_[d.forma]));
    // The input drawing is placed on the output its graph opened: the paint
    // box on screen, the page when printed, the picture when copied.
    disegni_.Dimensioni = [this] {
        // Read at the time of the call, since the area changes with the open output. Both sides
        // grow by one: an area of 799 by 599 gives 800 by 600.
        const suite::PointD area = frmInputWOLB_.Grafici().Grafi().AreaDispositivo;
        return suite::PointD{area.x + 1, area.y + 1};
    };
    disegni_.Collega(servizi_);
    modi_ = std::make_unique<ModiInputWOLB>(frmInputWOLB_);
    CollegaModi(servizi_, disegni_.Modi, *modi_);
    // This constructor does not assign the function itself, so it is called after the links that
    // receive servizi_.
    servizi_.CostruisciLatiModello();
    comandi_ = std::make_unique<ComandiInputWOLB>(frmInputWOLB_, Programma(), servizi_, disegni_);
    comandi_->DialogoUnita = static_cast<QDialog*>(forme_["TfrmUnita"].get());
    comandi_->DialogoCombTA = static_cast<QDialog*>(forme_["TfrmCombTA"].get());
    comandi_->DialogoCombSL = static_cast<QDialog*>(forme_["TfrmCombSL"].get());
    comandi_->DialogoInfo = static_cast<suite::TfrmInfo*>(forme_["TfrmInfo"].get());
    // Gives 0 without a results window; otherwise winId() makes Qt create the native window if it
    // has none yet.
    comandi_->ManigliaRisultati = [this] {
        return servizi_.frmOutputWOLB ? static_cast<long long>(servizi_.frmOutputWOLB->winId()) : 0LL;
    };
    comandi_->CreaModelloVOMA = [] { return GeneraModelloProgetto(Programma()); };
    servizi_.ParamCreazModello = [this] {
        ProgettoPiastra& p = Programma().progetto;
        // The dialog works on a copy: what it stored before a refused field is
        // dropped unless a later Ok succeeds, so Annulla changes nothing.
        TParametriCreazione parametri = ParametriDaProgetto(p.ParametriCreazione);
        // The outcome is read from this shared flag, which the dialog receives by reference, and
        // not from the value exec() returns.
        bool& riuscita = OperazioneRiuscita();
        TfrmParamCreazModello dialogo(parametri, riuscita, suite::Condivisi().DatiSalvati, &frmInputWOLB_);
        dialogo.exec();
        if (!riuscita) return false;
        // New lines or a new spacing make another mesh: the model generated
        // with the old ones is regenerated at the next analysis, as after a
        // change of the slab.
        const TParametriCreazione prima = ParametriDaProgetto(p.ParametriCreazione);
        if (parametri.LineeX != prima.LineeX || parametri.LineeY != prima.LineeY ||
            parametri.MinimaSpaziatura != prima.MinimaSpaziatura)
            p.ModelloGenerato = false;
        // Stored only after the comparison above, which needs the old values still in the project.
        ParametriInProgetto(parametri, p.ParametriCreazione);
        return true;
    };
}

// Defined here because the header only declares Finestre and ModiInputWOLB, and unique_ptr needs
// their full types to delete them.
SlabProgram::~SlabProgram() = default;

// The main window is answered apart because it is not in the map; find() is used so that an
// unknown name adds no entry.
QWidget* SlabProgram::Forma(const std::string& nome) {
    if (nome == "TfrmInputWOLB") return &frmInputWOLB_;
    const auto f = forme_.find(nome);
    return f == forme_.end() ? nullptr : f->second.get();
}

TfrmOutputWOLB* SlabProgram::Risultati() { return qobject_cast<TfrmOutputWOLB*>(Forma("TfrmOutputWOLB")); }

TfrmVOMA* SlabProgram::Progresso() { return qobject_cast<TfrmVOMA*>(Forma("TfrmVOMA")); }

}  // namespace wolb
