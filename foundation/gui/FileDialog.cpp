/*
 * Repeats a file dialog until it yields a usable name or the user cancels. In save mode the chosen
 * name is looked up on disk, and a folder or a refused replacement sends the user back to the same
 * dialog.
 */
#include "foundation/gui/FileDialog.h"

#include <QFileDialog>
#include <filesystem>
#include <optional>

#include "foundation/Messaggi.h"
#include "foundation/Testi.h"
#include "platform/Cartelle.h"

namespace suite {

std::string RunFileDialog(QFileDialog& dialogo, const std::string& cartella, const std::string& nome) {
    if (!cartella.empty()) dialogo.setDirectory(QString::fromStdString(cartella));
    if (!nome.empty()) dialogo.selectFile(QString::fromStdString(nome));
    while (dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty()) {
        const std::string scelto = dialogo.selectedFiles().front().toStdString();
        // Opening a file needs none of the checks below, which concern replacing one.
        if (dialogo.acceptMode() != QFileDialog::AcceptSave) return scelto;
        const std::optional<std::string> esistente = platform::TrovaFile(scelto);
        // A folder is never replaced by a save: the name must change.
        std::error_code errore;
        // With the error code given, a failed check throws nothing and counts as "not a folder".
        if (esistente && std::filesystem::is_directory(*esistente, errore)) {
            Messaggi().Messaggio(IconaMessaggio::Avviso,
                                 TestoNumerato("0000La cartella") + " \"" + *esistente + "\" " +
                                     TestoNumerato("0000esiste già. Scegliere un altro nome."),
                                 PulsanteOK, PulsanteOK);
            continue;
        }
        // An identical name was already confirmed in the dialog itself, so asking here would ask
        // twice.
        if (!esistente || *esistente == scelto) return scelto;
        const std::string domanda = TestoNumerato("0000Il file") + " \"" + *esistente + "\" " +
                                    TestoNumerato("0000esiste già. Sostituirlo?");
        if (Messaggi().Messaggio(IconaMessaggio::Domanda, domanda, PulsanteSi | PulsanteNo, PulsanteNo) == PulsanteSi)
            return *esistente;
    }
    return std::string();
}

}  // namespace suite
