#include "foundation/gui/TraduzioniQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace suite {
namespace {

// The suite's language codes are ISO 639-2 codes, but for these.
QLocale::Language Lingua(const QString& codice) {
    if (codice == QLatin1String("srb")) return QLocale::Serbian;
    return QLocale::codeToLanguage(codice);
}

}  // namespace

bool CaricaTraduzioniQt(const std::string& codiceLingua) {
    static std::unique_ptr<QTranslator> traduttore;
    static QString caricato;
    static bool installato = false;
    const QString codice = QString::fromStdString(codiceLingua).trimmed().toLower();
    if (codice == caricato) return installato;
    if (traduttore) QCoreApplication::removeTranslator(traduttore.get());
    traduttore = std::make_unique<QTranslator>();
    caricato = codice;
    const QLocale::Language lingua = Lingua(codice);
    // "qt_<language>" gathers the translations of every Qt module.
    installato = lingua != QLocale::AnyLanguage &&
                 traduttore->load(QLocale(lingua), QStringLiteral("qt"), QStringLiteral("_"),
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                 QCoreApplication::installTranslator(traduttore.get());
    return installato;
}

}  // namespace suite
