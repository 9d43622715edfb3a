// What the scenario tests of the beam program need to act as a user does: a
// fresh installation folder, the program as it is shipped, and hands for the
// modal dialogs it opens (each acted on from the event loop the dialog runs).
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/foundation/Supporto.h"

class QAbstractButton;
class QComboBox;
class QTableView;
class QTreeWidget;
class QTreeWidgetItem;

namespace suite {
class StringGrid;
}

namespace sections {
class TfrmZurivov;
}

namespace kolv {
class ApplicazioneKOLV;
class TfrmInputKOLV;
class TfrmParabola2;
class TfrmPostesi2;
class TfrmStampeKOLV;
}

namespace kolv::test {

/// A scratch installation folder (VUX_HOME) holding a copy of the build's
/// default files, entered as the program enters its own; restored after.
class InstallazioneNuova {
public:
    InstallazioneNuova();
    ~InstallazioneNuova();
    const std::filesystem::path& Cartella() const { return cartella_.Percorso(); }

private:
    suite::test::CartellaTemporanea cartella_;
    std::string home_;
    bool aveva_ = false;
};

/// Runs `azione` on the next modal dialog that opens over `sopra` (the one
/// active now when null), from inside that dialog's event loop. Fails the
/// test when none opens within a few seconds.
void AllaProssimaModale(std::function<void(QWidget&)> azione, QWidget* sopra = nullptr);

/// Types `testo` into grid cell (colonna, riga) through the cell editor and Enter.
void Digita(suite::StringGrid& g, int colonna, int riga, const QString& testo);
/// Types `testo` into cell (riga, colonna) of a table view, 0-based, through
/// its cell editor and Enter.
void DigitaTabella(QTableView& v, int riga, int colonna, const QString& testo);
/// Chooses the item of a drop-down list with the keyboard, as a user does.
void Scegli(QComboBox& c, const QString& testo);
/// Types `testo` into a line edit as a user does (the old text selected first).
void Scrivi(QWidget& campo, const QString& testo);
/// Picks `voce` in the drop-down list `combo` that a click on grid cell
/// (colonna, riga) shows, with a click on the list's item.
void ScegliInCella(suite::StringGrid& g, QComboBox& combo, int colonna, int riga, const QString& voce);
/// The first row of a tendon dialog: the number of strands, the initial
/// stress and the duct's diameter typed in, the rest left as proposed.
void RigaCavo(TfrmPostesi2& f, const QString& trefoli, const QString& tensione, const QString& guaina);
/// Types the start of the tendon path generator's first row: x1 as the
/// generator reads it, the height z1, y 0.
void InizioTracciato(TfrmParabola2& generatore, double x1, double z1);
/// Row `riga` of the tendon path generator (a row after the first inserted
/// first): a parabola down to the vertex height zv and on to (x2, z2), y 0,
/// a point every `passo`; x2 as the generator reads it (for a beam's tendon,
/// from the beam's right end).
void TrattoParabolico(TfrmParabola2& generatore, int riga, double zv, double passo, double x2, double z2);
/// A left click on the middle of a button.
void Clicca(QAbstractButton& b);
/// A left click on the middle of a grid cell.
void CliccaCella(suite::StringGrid& g, int colonna, int riga);
/// A double click on a grid cell, near its right edge.
void DoppioClicCella(suite::StringGrid& g, int colonna, int riga);
/// Makes a dialog that just opened the active window, as the system does
/// before the user's first key reaches it.
void Attiva(QWidget& w);
/// Keys typed as a user types them: each to the widget that has the keyboard
/// focus then (the first key on a grid opens its cell editor, which takes the
/// others), then the key that ends the entry.
void Batti(const QString& testo, Qt::Key fine);

/// The tree item whose text is `testo`, anywhere below the top level.
QTreeWidgetItem* VoceAlbero(QTreeWidget& t, const QString& testo);
/// In the section editor `w` opened for a precast beam, picks precast type
/// `tipo` on its C.A.P. tab and confirms it, as a user does.
void ScegliTipoArchivio(QWidget& w, const QString& tipo);

/// Names `file` in the file dialog `w` and accepts it, as a user types a
/// name and presses Enter.
void NomeFile(QWidget& w, const std::filesystem::path& file);

/// When SCENARIO_SHOTS names a folder, a picture of the window goes there
/// under `nome`.png: a look at each step while working on the scenario.
void Foto(QWidget& w, const char* nome);

/// Picks the section `nome` on the section editor's C.A.P. tab with a click,
/// its branch opened first.
void ScegliSezionePrecompressa(sections::TfrmZurivov& z, const QString& nome);

/// The texts of the RTF file, its control words and groups left out.
std::string TestoRTF(const std::filesystem::path& file);

/// The beam program as it is shipped, started on a fresh installation with
/// its main window shown and active, and the user's hands on it.
class ProgrammaInScena : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    /// Starts the program anew with the arguments main() would get ("kolv"
    /// first), in the current folder; SetUp starts it with none.
    void Avvia(const std::vector<std::string>& argomenti);
    /// Picks a menu item, as a click on it does.
    void Menu(const char* voce);
    /// A key pressed in the main window, its window active.
    void Tasto(Qt::Key tasto);
    /// A click on a tool button of the main window.
    void Pulsante(int gruppo, int numero);
    /// A new tendon through the tendon dialog of menu item `voce`: `riga`
    /// fills the cells of its row (the first), its path comes from the path generator,
    /// whose stretches `tratti` types after the first row is inserted.
    /// Pictures are named after `foto`.
    void NuovoCavo(const char* voce, const std::function<void(TfrmPostesi2&)>& riga,
                   const std::function<void(TfrmParabola2&)>& tratti, const std::string& foto);
    /// A slab of `larghezza` x `spessore` (as typed in the section editor)
    /// from 0 to `lunghezza` with its origin at height `z`, through the cast
    /// parts' dialog of the tool bar.
    void NuovaSoletta(double z, double lunghezza, const QString& larghezza, const QString& spessore);
    /// The supports of the final scheme at the abscissae `x`, a row each,
    /// through the supports dialog of the tool bar.
    void NuoviAppoggi(const std::vector<double>& x);
    /// Saves the project as `nome`.JWX in the installation folder; when
    /// SCENARIO_SHOTS names a folder, its files go there too, for a look at
    /// the program with it.
    void SalvaPerVederlo(const std::string& nome);
    /// The lines of the main window's message list.
    std::vector<std::string> Avvisi() const;
    /// The extended report with a check section at `x`, written as RTF to
    /// `file` from the results window's print menu; its text.
    std::string Relazione(const std::filesystem::path& file, double x);
    /// The report the user chooses with `scelte` on the report dialog,
    /// written as RTF to `file` from the results window's print menu; its text.
    std::string Relazione(const std::filesystem::path& file, const std::function<void(TfrmStampeKOLV&)>& scelte);
    /// A new precast beam generated from the archive's section `nome`, as
    /// the user does it: the "Pf" button, a new beam, "Genera prefabbricato",
    /// the section picked in the editor (`editore` then acts on it), the
    /// length, end-block length and flare typed into the generator. Pictures
    /// named from `foto`.
    void GeneraDaArchivio(const QString& nome, double lunghezza, double testata, double raccordo,
                          const std::function<void(sections::TfrmZurivov&)>& editore, const std::string& foto);
    /// The same with a check section at each of `x`.
    std::string Relazione(const std::filesystem::path& file, const std::vector<double>& x);

    InstallazioneNuova installazione;
    suite::test::MessaggiRegistrati messaggi;
    std::unique_ptr<ApplicazioneKOLV> programma;
    TfrmInputKOLV* finestra = nullptr;
};

}  // namespace kolv::test
