// Desktops that write dates differently, with today's date as each writes it
// in its short format, spelled out here rather than asked of the locale.
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace suite::test {

struct DataLocale {
    const char* what;
    QLocale locale;
    const char* formato;  ///< the locale's short date pattern
    QString Oggi() const { return QDate::currentDate().toString(QString::fromLatin1(formato)); }
};

inline const DataLocale DateLocali[] = {
    {"Italian: day first", QLocale(QLocale::Italian, QLocale::Italy), "dd/MM/yy"},
    {"American: month first", QLocale(QLocale::English, QLocale::UnitedStates), "M/d/yy"},
};

/// Makes a locale Qt's default for as long as it lives.
class LocalePredefinito {
public:
    explicit LocalePredefinito(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocalePredefinito() { QLocale::setDefault(prima_); }
    LocalePredefinito(const LocalePredefinito&) = delete;
    LocalePredefinito& operator=(const LocalePredefinito&) = delete;

private:
    QLocale prima_;
};

}  // namespace suite::test
