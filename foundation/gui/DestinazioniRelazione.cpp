#include "foundation/gui/DestinazioniRelazione.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace suite {

std::string ChiediFileRelazioneRTF(QWidget* genitore, const std::string& filtro, const std::string& proposto) {
    QFileDialog dialogo(genitore);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setNameFilter(QString::fromStdString(filtro) + "(*.RTF)");
    dialogo.setDefaultSuffix("RTF");
    dialogo.selectFile(QString::fromStdString(proposto));
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
    return dialogo.selectedFiles().front().toStdString();
}

std::string CartellaDocumentiUtente() {
    // The documents folder the desktop names may not exist (a fresh account,
    // a server): that is a folder that cannot be read, and the report goes to
    // the current folder, as when no documents folder is known.
    const QString cartella = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (cartella.isEmpty() || !QFileInfo(cartella).isDir()) return {};
    return (QDir::toNativeSeparators(cartella) + QDir::separator()).toStdString();
}

void ApriDocumentoDesktop(const std::string& file) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file)));
}

}  // namespace suite
