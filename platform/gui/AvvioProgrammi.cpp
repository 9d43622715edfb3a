/*
 * Turns a stored command line into a program name and arguments, then hands them to the current
 * starter. That starter is one process-wide function, a detached QProcess start unless
 * ImpostaAvviatore has replaced it.
 */
#include "platform/gui/AvvioProgrammi.h"

#include <QProcess>

#include "platform/Cartelle.h"

namespace platform {
namespace {

bool AvvioStaccato(const QString& programma, const QStringList& argomenti, const QString& cartella) {
    const std::string percorso = RisolviFile(PercorsoInstallazione(programma.toStdString()));
    return QProcess::startDetached(QString::fromStdString(percorso), argomenti, cartella);
}

Avviatore& AvviatoreCorrente() {
    static Avviatore avviatore = AvvioStaccato;
    return avviatore;
}

}  // namespace

void ImpostaAvviatore(Avviatore avviatore) {
    AvviatoreCorrente() = avviatore ? std::move(avviatore) : Avviatore(AvvioStaccato);
}

bool AvviaComando(std::string_view comando) {
    // Blanks always separate, quotes included, and runs of them count as one: "KOLV.EXE  A b"
    // gives the program kolv and the arguments A and b, their case kept.
    QStringList parti = QString::fromUtf8(comando.data(), static_cast<qsizetype>(comando.size()))
                            .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parti.isEmpty()) return false;
    QString programma = parti.takeFirst().toLower();
    // Lower case comes first so that ".EXE" matches too; a bare ".exe" leaves an empty name,
    // refused below.
    if (programma.endsWith(QLatin1String(".exe"))) programma.chop(4);
    // A name is looked up in the installation folder only, never along a path.
    if (programma.isEmpty() || programma.contains(QLatin1Char('/')) || programma.contains(QLatin1Char('\\')))
        return false;
    return AvviatoreCorrente()(programma, parti, QString::fromStdString(CartellaInstallazione()));
}

}  // namespace platform
