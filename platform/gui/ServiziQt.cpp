/*
 * Opens the services module beside the executable and keeps the outcome for the whole process. The
 * first ServiziQtCaricati() tries the load and records either the services or the reason for their
 * absence; later calls return that record, so a failed load is not retried. ImpostaServiziQt
 * writes the same record, and called first it prevents the load altogether.
 */
#include "platform/gui/ServiziQt.h"

#include <dlfcn.h>

#include <QFile>
#include <QFileInfo>

#include <mutex>

#include "platform/Cartelle.h"

namespace platform {
namespace {

struct Stato {
    // Guards the fields below, and is held during the load, so that threads asking meanwhile wait
    // for its outcome.
    std::mutex mutex;
    bool provato = false;
    ServiziQt* servizi = nullptr;
    QString motivo;
};

Stato& StatoServizi() {
    static Stato s;
    return s;
}

}  // namespace

ServiziQt* CaricaServiziQt(const QString& cartella, QString& errore) {
    errore.clear();
    // A relative folder would make the loader depend on the current working directory.
    if (cartella.isEmpty() || !QFileInfo(cartella).isAbsolute()) {
        errore = QStringLiteral("The folder of the program is not known: printing, SVG pictures and "
                                "messages between programs are not available.");
        return nullptr;
    }
    const QString file = cartella + QLatin1Char('/') + QString::fromUtf8(FileServiziQt());
    if (!QFileInfo::exists(file)) {
        errore = QStringLiteral("File not found: %1 (printing, SVG pictures and messages between "
                                "programs are not available).").arg(file);
        return nullptr;
    }
    // An absolute path: the loader searches no folder of the environment.
    void* modulo = ::dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!modulo) {
        errore = QStringLiteral("Cannot load %1: %2").arg(file, QString::fromLocal8Bit(::dlerror()));
        return nullptr;
    }
    using Ingresso = ServiziQt* (*)(int);
    const auto ingresso = reinterpret_cast<Ingresso>(::dlsym(modulo, "suite_servizi_qt"));
    // A missing entry point and a refused version both end as null, with the same message.
    ServiziQt* servizi = ingresso ? ingresso(VersioneServiziQt) : nullptr;
    if (!servizi) {
        // Objects it made may still be alive elsewhere: a module once opened stays.
        errore = QStringLiteral("%1 does not belong to this version of the program.").arg(file);
        return nullptr;
    }
    return servizi;
}

ServiziQt* ServiziQtCaricati() {
    Stato& s = StatoServizi();
    std::lock_guard<std::mutex> blocco(s.mutex);
    if (!s.provato) {
        s.provato = true;
        // The load clears the reason first, so it stays empty on success.
        s.servizi = CaricaServiziQt(QString::fromStdString(CartellaEseguibile()), s.motivo);
        if (!s.servizi) qWarning("%s", qUtf8Printable(s.motivo));
    }
    return s.servizi;
}

// Never loads by itself: before any attempt the reason is still empty, so ask ServiziQtCaricati()
// first.
QString ServiziQtMancanti() {
    Stato& s = StatoServizi();
    std::lock_guard<std::mutex> blocco(s.mutex);
    return s.servizi ? QString() : s.motivo;
}

void ImpostaServiziQt(ServiziQt* servizi, const QString& motivo) {
    Stato& s = StatoServizi();
    std::lock_guard<std::mutex> blocco(s.mutex);
    s.provato = true;
    s.servizi = servizi;
    s.motivo = servizi ? QString() : motivo;
}

StampantePropria NuovaStampante() {
    ServiziQt* servizi = ServiziQtCaricati();
    if (!servizi) return StampantePropria(nullptr, EliminaStampante{});
    // The deleter carries these services, so the printer returns to its maker even if
    // ImpostaServiziQt changes the record meanwhile.
    return StampantePropria(servizi->NuovaStampante(), EliminaStampante{servizi});
}

}  // namespace platform
