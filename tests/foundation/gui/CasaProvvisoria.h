// A home folder of the test's own, with no user-dirs file: the desktop's
// documents folder is then ~/Documents, there or not. Restored at the end.
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <filesystem>

namespace suite::test {

class CasaProvvisoria {
public:
    explicit CasaProvvisoria(const std::filesystem::path& casa)
        : home_(qgetenv("HOME")), config_(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("HOME", QByteArray::fromStdString(casa.string()));
        qunsetenv("XDG_CONFIG_HOME");
    }
    ~CasaProvvisoria() {
        qputenv("HOME", home_);
        if (config_.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", config_);
    }
    CasaProvvisoria(const CasaProvvisoria&) = delete;
    CasaProvvisoria& operator=(const CasaProvvisoria&) = delete;

private:
    QByteArray home_, config_;
};

}  // namespace suite::test
