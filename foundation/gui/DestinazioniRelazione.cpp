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
    // a server): the report then goes to the home folder, never among the
    // program's files, and by an absolute name, which the desktop can open.
    QString cartella = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (cartella.isEmpty() || !QFileInfo(cartella).isDir()) cartella = QDir::homePath();
    return (QDir::toNativeSeparators(QFileInfo(cartella).absoluteFilePath()) + QDir::separator()).toStdString();
}

bool ApriDocumentoDesktop(const std::string& file) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(QString::fromStdString(file)).absoluteFilePath()));
}

}  // namespace suite
