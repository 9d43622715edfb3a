// Answers a section hand-off of the archive editor: started with "<handle>D",
// it checks the request "DORVAN.GU_" of the current folder, copies the answer
// named by FAKE_DORVAN_ANSWER to "DORVAN.SU_" and posts a paint message to the
// caller. Without FAKE_DORVAN_ANSWER it ends without answering.
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>

#include "platform/gui/WindowMessages.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) return 2;
    QByteArray argomento(argv[1]);
    if (!argomento.endsWith('D')) return 2;
    QFile richiesta("DORVAN.GU_");
    if (!richiesta.open(QIODevice::ReadOnly) || !richiesta.readLine().startsWith("vuxdqy0100")) return 3;
    const QByteArray risposta = qgetenv("FAKE_DORVAN_ANSWER");
    if (risposta.isEmpty()) return 0;
    if (!QFile::copy(QString::fromLocal8Bit(risposta), "DORVAN.SU_")) return 4;
    return platform::PostPaintMessage(argomento.chopped(1).toLongLong()) ? 0 : 1;
}
