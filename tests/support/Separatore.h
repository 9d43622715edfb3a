// A GUI fixture run with the point and again with the decimal comma of an
// Italian desktop as the system's decimal separator, with the texts a user
// types and reads there.
#pragma once

#include <QLineEdit>
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "foundation/Numeri.h"

namespace suite::test {

// The parameter's interface comes first: behind a fixture that holds a whole
// program's data it would lie too far from the object's start for the
// undefined-behaviour checker's type test.
template <class Fixture>
class ConSeparatore : public ::testing::WithParamInterface<char>, public Fixture {
protected:
    void SetUp() override {
        ImpostaSeparatoreDecimale(this->GetParam());
        Fixture::SetUp();
    }
    void TearDown() override {
        Fixture::TearDown();
        ImpostaSeparatoreDecimale('.');
    }
    /// A number as the user types it on this desktop ("0.5" is "0,5" here).
    QString Digitato(std::string testo) const {
        std::replace(testo.begin(), testo.end(), '.', this->GetParam());
        return QString::fromStdString(testo);
    }
    /// What a field shows, read with the desktop's separator put back to a point.
    static double Letto(const QLineEdit& campo) {
        std::string t = campo.text().toStdString();
        std::replace(t.begin(), t.end(), ',', '.');
        return std::stod(t);
    }
};

/// The separators to run with, and the names of the runs.
inline auto Separatori() { return ::testing::Values('.', ','); }
inline std::string NomeSeparatore(const ::testing::TestParamInfo<char>& i) {
    return i.param == '.' ? "Point" : "Comma";
}

}  // namespace suite::test
