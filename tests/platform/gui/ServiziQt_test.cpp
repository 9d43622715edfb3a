#include "platform/gui/ServiziQt.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPaintDevice>
#include <QSize>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Cartelle.h"

namespace platform {
namespace {

QString FileModuloAccanto() {
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QString::fromUtf8(FileServiziQt());
}

TEST(ServiziQt, TheModuleBesideTheExecutableDrawsSvg) {
    ServiziQt* servizi = ServiziQtCaricati();
    ASSERT_NE(servizi, nullptr) << ServiziQtMancanti().toStdString();
    EXPECT_TRUE(ServiziQtMancanti().isEmpty());
    // Loading again from the same folder gives the same services, not a second copy.
    QString errore;
    EXPECT_EQ(CaricaServiziQt(QCoreApplication::applicationDirPath(), errore), servizi);

    // A picture drawn into SVG, and an SVG file drawn back into pixels.
    const QByteArray svg = servizi->DisegnoSvg(QSize(40, 20), 96, [](QPaintDevice& d) {
        QPainter p(&d);
        p.fillRect(QRect(0, 0, 20, 20), QColor(200, 0, 0));
    });
    ASSERT_TRUE(svg.contains("<svg")) << svg.toStdString();
    QTemporaryDir cartella;
    const QString file = cartella.filePath(QStringLiteral("quadro.svg"));
    QFile scrittura(file);
    ASSERT_TRUE(scrittura.open(QIODevice::WriteOnly));
    scrittura.write(svg);
    scrittura.close();
    const QImage immagine = servizi->ImmagineSvg(file, 80);
    ASSERT_EQ(immagine.size(), QSize(80, 80));
    // The 40x20 picture is scaled into the square: its red left half, and
    // transparency outside it.
    EXPECT_EQ(QColor(immagine.pixel(20, 40)), QColor(200, 0, 0));
    EXPECT_EQ(qAlpha(immagine.pixel(60, 5)), 0);
    EXPECT_TRUE(servizi->ImmagineSvg(cartella.filePath(QStringLiteral("assente.svg")), 80).isNull());
}

TEST(ServiziQt, AFolderWithoutTheModuleGivesNoServicesAndSaysWhich) {
    QTemporaryDir cartella;
    QString errore;
    EXPECT_EQ(CaricaServiziQt(cartella.path(), errore), nullptr);
    EXPECT_TRUE(errore.contains(cartella.path() + QLatin1Char('/') + QString::fromUtf8(FileServiziQt()))) << errore.toStdString();
    EXPECT_TRUE(errore.startsWith(QStringLiteral("File not found: "))) << errore.toStdString();
}

TEST(ServiziQt, OnlyAnAbsoluteFolderIsSearched) {
    // The current folder holds the module, and still is not where it is taken from.
    const QString prima = QDir::currentPath();
    ASSERT_TRUE(QFile::exists(FileModuloAccanto()));
    ASSERT_TRUE(QDir::setCurrent(QCoreApplication::applicationDirPath()));
    for (const char* cartella : {"", ".", "./", "tests"}) {
        QString errore;
        EXPECT_EQ(CaricaServiziQt(QString::fromUtf8(cartella), errore), nullptr) << cartella;
        EXPECT_FALSE(errore.isEmpty()) << cartella;
    }
    QDir::setCurrent(prima);
}

TEST(ServiziQt, AFileThatIsNotTheModuleIsRefused) {
    QTemporaryDir cartella;
    const QString file = cartella.filePath(QString::fromUtf8(FileServiziQt()));
    struct Caso {
        const char* nome;
        QString origine;  ///< a library to put in the module's place; none: text
    };
    // A real shared library without the module's entry: the mathematics library
    // this test already uses.
    Dl_info info{};
    double (*coseno)(double) = std::cos;
    ASSERT_NE(::dladdr(reinterpret_cast<const void*>(coseno), &info), 0);
    for (const Caso& c : {Caso{"text", {}}, Caso{"another library", QString::fromLocal8Bit(info.dli_fname)}}) {
        QFile::remove(file);
        if (c.origine.isEmpty()) {
            QFile testo(file);
            ASSERT_TRUE(testo.open(QIODevice::WriteOnly));
            testo.write("not a library\n");
        } else {
            ASSERT_TRUE(QFile::copy(c.origine, file)) << c.origine.toStdString();
        }
        QString errore;
        EXPECT_EQ(CaricaServiziQt(cartella.path(), errore), nullptr) << c.nome;
        EXPECT_TRUE(errore.contains(file)) << c.nome << ": " << errore.toStdString();
    }
}

}  // namespace
}  // namespace platform
