// The print dialog of a frame model's calculation report: the topics and page
// settings, kept in the model itself, and three outputs: the preview window,
// the word processor (a file in the user's documents folder opened with the
// desktop's program for it) and an export under a name the user chooses.
#pragma once

#include <functional>
#include <string>

#include "foundation/gui/DialogoStampe.h"
#include "kolv/frame/RelazioneTelaio.h"
#include "kolv/frame/TdatiGOLP.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace suite {
class TfrmBozza;
}

namespace kolv {

class TfrmStampeGOLP : public suite::DialogoStampe {
    Q_OBJECT
public:
    explicit TfrmStampeGOLP(QWidget* parent = nullptr);

    /// Which model family the report is about: 1 second phase, 2 t=0, 3 slab
    /// casting, 4 lifting, 5 transport; any other value selects no model.
    int TipoModelloDaStampare = 1;
    /// Precast-beam index 0..10 into the families 2 to 5.
    int IndiceModelloDaStampare = 1;

    /// The model of a family and index (null when there is none); given by the program.
    std::function<TdatiGOLP*(int tipo, int indice)> ModelloDaStampare;
    /// Decimals, font, names and project of the report; given by the program.
    std::function<ImpostazioniRelazioneTelaio()> ImpostazioniRelazione = ImpostazioniRelazioneDaSuite;
    /// The report file name last exported (a program setting); not owned.
    std::string* NomeFileRelazione = &nomeFileRelazione_;
    /// The preview window; not owned; null: no preview shown.
    suite::TfrmBozza* frmBozza = nullptr;

    QGroupBox* GroupBox1;
    QGroupBox* GroupBox2;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label9, *Label15;
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6, *CheckBox7, *CheckBox8,
        *CheckBox9, *CheckBox10, *CheckBox11, *CheckBox60;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5;
    QComboBox* ComboBox1;

    void FormCreate();
    void FormShow() override;
    /// Stores the controls into the selected model and NomeSocieta; sets
    /// EsitoOK when at least one topic is chosen.
    void MemorizzaScelte() override;

protected:
    bool ScriviRelazione(const std::string& nomeFile) override { return Scrivi(nomeFile); }
    /// The report written for the preview and shown there under its own
    /// caption; a failure leaves the dialog open.
    bool MostraBozza() override;
    std::string& FileEsportato() override { return *NomeFileRelazione; }

private:
    TdatiGOLP* Modello() const;
    /// Writes the report into `nomeFile`; its headings go to `capitoli` when given.
    bool Scrivi(const std::string& nomeFile, suite::ReportChapters* capitoli = nullptr);

    std::string nomeFileRelazione_;
};

}  // namespace kolv
