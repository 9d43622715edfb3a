/*
 * Formats the current day and time through a default-constructed QLocale, read afresh at each
 * call, as UTF-8 text.
 */
#include "foundation/gui/DataOraSistema.h"

#include <QDate>
#include <QLocale>
#include <QTime>

namespace suite {

std::string DataSistema() { return QLocale().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString(); }

std::string OraSistema() { return QLocale().toString(QTime::currentTime(), QLocale::ShortFormat).toStdString(); }

}  // namespace suite
