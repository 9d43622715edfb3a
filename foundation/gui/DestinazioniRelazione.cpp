#include "foundation/gui/DestinazioniRelazione.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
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
    const QString cartella = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return cartella.isEmpty() ? std::string() : (QDir::toNativeSeparators(cartella) + QDir::separator()).toStdString();
}

void ApriDocumentoDesktop(const std::string& file) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file)));
}

}  // namespace suite
