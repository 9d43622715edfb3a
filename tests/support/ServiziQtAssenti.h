// Makes the module of Qt's services missing while the guard lives, as in an
// installation that lacks it, and gives it back afterwards.
#pragma once

#include <QString>

#include "platform/gui/ServiziQt.h"

namespace suite::test {

class ServiziQtAssenti {
public:
    explicit ServiziQtAssenti(const QString& motivo = QStringLiteral("File not found: /opt/vux/libsuite_servizi_qt.so"))
        : prima_(platform::ServiziQtCaricati()), motivoPrima_(platform::ServiziQtMancanti()) {
        platform::ImpostaServiziQt(nullptr, motivo);
    }
    ~ServiziQtAssenti() { platform::ImpostaServiziQt(prima_, motivoPrima_); }
    ServiziQtAssenti(const ServiziQtAssenti&) = delete;
    ServiziQtAssenti& operator=(const ServiziQtAssenti&) = delete;

private:
    platform::ServiziQt* prima_;
    QString motivoPrima_;
};

}  // namespace suite::test
