/*
 * Renders a widget to a PNG file, in a folder read from the environment at each call.
 */
#include "tests/support/Grabs.h"

#include <QDir>
#include <QPixmap>
#include <QRegularExpression>
#include <QString>
#include <QWidget>

namespace suite::test {

void SaveGrab(QWidget* w, const std::string& program, const std::string& label) {
    const QString folder = qEnvironmentVariable("SUITE_WALKER_GRABS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    QString name = QString::fromStdString(program + "-" + label);
    // A label may hold spaces or slashes: "Open file/X" becomes "Open_file_X", which cannot be
    // taken for a subfolder.
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
    w->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

}  // namespace suite::test
