// A host program driving the real beam program: it starts `kolv` with its own
// window handle followed by P and checks the reply file and the paint message
// that answer its command file.
#include <gtest/gtest.h>

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/gui/WindowMessages.h"

namespace {

namespace fs = std::filesystem;

std::string Leggi(const fs::path& nome) {
    std::ifstream f(nome, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void Scrivi(const fs::path& nome, const std::string& byte) {
    std::ofstream f(nome, std::ios::binary);
    f << byte;
}

constexpr int Attesa = 20000;

class Ospite : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(cartella_.isValid());
        ASSERT_TRUE(ospite_->listening());
        dir_ = cartella_.path().toStdString();
        fs::copy_file(fs::path(SUITE_TEST_DATA) / "vux.ini", dir_ / "vux.ini");
        base_ = std::to_string(ospite_->handle()) + "P";
    }
    void TearDown() override {
        // After a refused start the program waits on its error message.
        if (kolv_.state() != QProcess::NotRunning) {
            kolv_.kill();
            kolv_.waitForFinished();
        }
    }

    fs::path Comando() const { return dir_ / (base_ + ".GU_"); }
    fs::path Risposta() const { return dir_ / (base_ + ".SU_"); }

    void Avvia(const std::string& comando) {
        Scrivi(Comando(), comando);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VUX_HOME", QString::fromStdString(dir_.string()));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        kolv_.setProcessEnvironment(env);
        kolv_.start(SUITE_BIN_DIR "/kolv", {QString::fromStdString(base_)});
        ASSERT_TRUE(kolv_.waitForStarted());
    }

    QTemporaryDir cartella_;
    fs::path dir_;
    std::unique_ptr<platform::WindowHandle> ospite_ = std::make_unique<platform::WindowHandle>();
    QSignalSpy paint_{ospite_.get(), &platform::WindowHandle::paintRequested};
    std::string base_;
    QProcess kolv_;
};

TEST_F(Ospite, StartWithoutDataIsAnsweredWithStarAndAPaint) {
    const struct {
        const char* nome;
        std::string comando;
    } casi[] = {{"show as first command", "vuxmervkqv0809\r\nm\r\n"},
                {"header with a trailing blank", "vuxmervkqv0809 \r\nd\r\n"},
                {"header in upper case", "VUXMERVKQV0809\r\nd\r\n"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        paint_.clear();
        fs::remove(Risposta());
        Avvia(c.comando);
        QTRY_COMPARE_WITH_TIMEOUT(paint_.count(), 1, Attesa);
        EXPECT_EQ(Leggi(Risposta()), "vuxmervkqv0809\r\n*\r\n");
        EXPECT_FALSE(fs::exists(Comando()));  // a bad command file is never taken twice
        TearDown();
    }
}

}  // namespace
