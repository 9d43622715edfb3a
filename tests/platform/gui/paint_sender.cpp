// Posts one paint message to the handle given as argument; exit code 0 when it
// was delivered, 1 when no window answered.
#include <QCoreApplication>

#include "platform/gui/WindowMessages.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) return 2;
    return platform::PostPaintMessage(QByteArray(argv[1]).toLongLong()) ? 0 : 1;
}
