// The section-check program driven by the programs that call it: a host that
// starts the real program with its own window handle followed by I and sends
// it commands, and the section editor handing a section over and taking it
// back.
#include <gtest/gtest.h>

#include "tests/support/Attesa.h"
#include "tests/support/CodaPiena.h"

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <chrono>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../../foundation/Supporto.h"
#include "../input/SupportoOspite.h"
#include "dorvan/core/FileVerifica.h"
#include "dorvan/core/ImpostazioniDORVAN.h"
#include "dorvan/gui/InputNDORVAN.h"
#include "dorvan/input/AvvioDORVAN.h"
#include "dorvan/input/OspiteDORVAN.h"
#include "platform/gui/WindowMessages.h"
#include "sections/gui/Zurivov.h"
#include "zurivov/ZURIVOVModulo.h"

namespace dorvan {
namespace {

namespace fs = std::filesystem;
using suite::test::CartellaTemporanea;
using suite::test::LeggiFile;
using suite::test::MessaggiRegistrati;
using test::Righe;

constexpr int Attesa = 20000;

/// Writes a file the way a careful caller does: the program, which looks for
/// its command file at every repaint, never sees half of it.
void Consegna(const fs::path& nome, const std::string& byte) {
    const fs::path provvisorio = nome.string() + ".tmp";
    suite::test::ScriviFile(provvisorio, byte);
    fs::rename(provvisorio, nome);
}

std::string Risposta(const std::string& stato) { return std::string(IntestazioneOspite) + "\r\n" + stato + "\r\n"; }

std::string DatiOspite() { return test::Righe(test::FileDatiOspite(4, 3)); }

class Ospite : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ospite_->listening());
        // The settings and the section archives of a fresh build.
        for (const char* nome : {"vux.ini", "ZURIVOV.ACC", "ZURIVOV.CAP"})
            fs::copy_file(fs::path(SUITE_BIN_DIR) / nome, cartella_.Percorso() / nome);
        base_ = std::to_string(ospite_->handle()) + "I";
    }
    void TearDown() override {
        // A program that stopped on an error message waits for a click.
        if (dorvan_.state() != QProcess::NotRunning) {
            dorvan_.kill();
            dorvan_.waitForFinished();
        }
    }

    fs::path File(const std::string& nome) const { return cartella_.Percorso() / nome; }
    fs::path Comando() const { return File(base_ + ".GU_"); }
    fs::path RispostaFile() const { return File(base_ + ".SU_"); }

    void Avvia(const std::string& comando) {
        Consegna(Comando(), comando);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VUX_HOME", QString::fromStdString(cartella_.Percorso().string()));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        dorvan_.setProcessEnvironment(env);
        dorvan_.start(SUITE_BIN_DIR "/dorvan", {QString::fromStdString(base_)});
        ASSERT_TRUE(dorvan_.waitForStarted());
    }
    /// Starts the program with the host's data; afterwards `handle_` is the
    /// handle it answered with.
    void AvviaConDati() {
        Avvia(DatiOspite());
        ATTENDI_UGUALE(paint_.count(), 1, Attesa);
        const std::string r = LeggiFile(RispostaFile());
        const std::string intestazione = std::string(IntestazioneOspite) + "\r\n";
        ASSERT_EQ(r.rfind(intestazione, 0), 0u) << r;
        ASSERT_EQ(r.substr(r.size() - 2), "\r\n");
        const std::string stato = r.substr(intestazione.size(), r.size() - intestazione.size() - 2);
        ASSERT_FALSE(stato.empty());
        ASSERT_EQ(stato.find_first_not_of("0123456789"), std::string::npos) << r;  // exactly two lines
        handle_ = std::stoll(stato);
        EXPECT_TRUE(platform::IsWindowAlive(handle_));
        EXPECT_FALSE(fs::exists(Comando()));
    }
    /// Writes a command file and makes the program's main window repaint.
    void Invia(const std::vector<std::string>& righe) {
        std::vector<std::string> tutte{IntestazioneOspite};
        tutte.insert(tutte.end(), righe.begin(), righe.end());
        Consegna(Comando(), Righe(tutte));
        ASSERT_TRUE(platform::PostPaintMessage(handle_));
    }
    bool Terminato() { return dorvan_.state() == QProcess::NotRunning || dorvan_.waitForFinished(Attesa); }

    CartellaTemporanea cartella_;
    std::unique_ptr<platform::WindowHandle> ospite_ = std::make_unique<platform::WindowHandle>();
    QSignalSpy paint_{ospite_.get(), &platform::WindowHandle::paintRequested};
    std::string base_;
    long long handle_ = 0;
    QProcess dorvan_;
};

// One whole session: the data, a save under the name the host gives, the close.
TEST_F(Ospite, DataSaveAndCloseThroughTheRealProgram) {
    AvviaConDati();

    Invia({"s", "salvato"});
    ATTENDI_VERO(fs::exists(File("salvato.DQY")), Attesa);
    ATTENDI_VERO(!fs::exists(Comando()), Attesa);
    DatiVerifica v;
    // The file may still be being renamed into place: read it once it is whole.
    ATTENDI_VERO(LeggiFileVerifica(v, File("salvato.DQY").string()), Attesa);
    EXPECT_EQ(v.TitoloVerifica, "Pilastro P1");
    ASSERT_EQ(v.NVerticiSez1, 4);
    EXPECT_DOUBLE_EQ(v.XVerticiSez1[3], 250);
    EXPECT_DOUBLE_EQ(v.YVerticiSez1[3], 250);
    ASSERT_EQ(v.NCombRare, 3);
    EXPECT_EQ(v.CombRare[3].Nome, "host R3");
    EXPECT_DOUBLE_EQ(v.CombRare[3].N, -3000);
    ASSERT_EQ(v.NCombSLU, 1);
    EXPECT_DOUBLE_EQ(v.CombSLU[1].Vy, 600);
    EXPECT_EQ(paint_.count(), 1);  // a save that worked is not answered

    // "c": "*", and the program ends without a backup of data it just saved.
    Invia({"c"});
    ATTENDI_UGUALE(paint_.count(), 2, Attesa);
    EXPECT_EQ(LeggiFile(RispostaFile()), Risposta("*"));
    ASSERT_TRUE(Terminato());
    EXPECT_EQ(dorvan_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(dorvan_.exitCode(), 0);
    EXPECT_FALSE(platform::IsWindowAlive(handle_));
    EXPECT_FALSE(fs::exists(File("salvato.DQYbkp")));
    EXPECT_FALSE(fs::exists(File("pilastro.DQYbkp")));
}

// Nobody is left to command a program whose host is gone: it ends as at the
// host's "f", an orderly close that writes its settings and answers nothing.
TEST_F(Ospite, ProgramEndsWhenItsHostIsGone) {
    AvviaConDati();
    ospite_.reset();
    ASSERT_TRUE(Terminato());
    EXPECT_EQ(dorvan_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(dorvan_.exitCode(), 0);
    EXPECT_FALSE(LeggiFile(File(NomeFileImpostazioni)).empty());
    EXPECT_EQ(LeggiFile(RispostaFile()), Risposta(std::to_string(handle_)));
}

// A host that takes no messages for longer than the program's looks for it
// (stopped, or its window busy) is still there: the program goes on and obeys
// the host's next command.
TEST_F(Ospite, ProgramWaitsForAHostThatTakesNoMessages) {
    AvviaConDati();
    {
        suite::test::CodaPiena coda(ospite_->handle());
        ASSERT_TRUE(coda.piena());
        // No event loop here: the host's window stays deaf for four looks.
        std::this_thread::sleep_for(std::chrono::milliseconds(4 * TfrmInputNDORVAN::IntervalloControlloHostMs));
        ASSERT_FALSE(dorvan_.waitForFinished(100)) << "ended with code " << dorvan_.exitCode();
    }
    Invia({"c"});
    ATTENDI_UGUALE(paint_.count(), 2, Attesa);
    EXPECT_EQ(LeggiFile(RispostaFile()), Risposta("*"));
    ASSERT_TRUE(Terminato());
    EXPECT_EQ(dorvan_.exitCode(), 0);
}

// A change the program tells while its host is stopped is no error: the
// answer stays for the host, and its paint arrives once the host takes
// messages again. A save the host asks for that cannot be written is such a
// change.
TEST_F(Ospite, AChangeToldToAStoppedHostReachesItWhenItResumes) {
    AvviaConDati();
    const std::string piu = Risposta("+");
    {
        suite::test::CodaPiena coda(ospite_->handle());
        ASSERT_TRUE(coda.piena());
        Invia({"s", "assente/salvato"});
        // No event loop here, or the host's window would take messages: the
        // files are looked at between pauses.
        const auto attendi = [](const std::function<bool()>& condizione) {
            for (int i = 0; i < Attesa / 50 && !condizione(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            return condizione();
        };
        ASSERT_TRUE(attendi([&] { return !fs::exists(Comando()) && LeggiFile(RispostaFile()) == piu; }));
        // Past the first paint's wait and the looks that send it again.
        std::this_thread::sleep_for(std::chrono::milliseconds(3 * TfrmInputNDORVAN::IntervalloControlloHostMs));
        EXPECT_EQ(LeggiFile(RispostaFile()), piu);
        ASSERT_FALSE(dorvan_.waitForFinished(100)) << "ended with code " << dorvan_.exitCode();
    }
    ATTENDI_UGUALE(paint_.count(), 2, Attesa);
    EXPECT_EQ(LeggiFile(RispostaFile()), piu);
    Invia({"c"});
    ATTENDI_UGUALE(paint_.count(), 3, Attesa);
    EXPECT_EQ(LeggiFile(RispostaFile()), Risposta("*"));
    ASSERT_TRUE(Terminato());
    EXPECT_EQ(dorvan_.exitCode(), 0);
}

// A host stopped for longer than its queue of messages lasts cannot take the
// paint of the answer to its "c": the program does not end with it untold,
// and once the host takes messages again the paint reaches it before the
// program ends.
TEST_F(Ospite, AHostStoppedPastItsQueueGetsThePaintOfTheCloseWhenItResumes) {
    AvviaConDati();
    {
        suite::test::CodaPiena coda(ospite_->handle());
        ASSERT_TRUE(coda.piena());
        Invia({"c"});
        // No event loop here, or the host's window would take messages.
        for (int i = 0; i < Attesa / 50 && LeggiFile(RispostaFile()) != Risposta("*"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ASSERT_EQ(LeggiFile(RispostaFile()), Risposta("*"));
        // Past the first paint's wait and several looks for the host.
        std::this_thread::sleep_for(std::chrono::milliseconds(4 * TfrmInputNDORVAN::IntervalloControlloHostMs));
        ASSERT_FALSE(dorvan_.waitForFinished(100)) << "ended with code " << dorvan_.exitCode();
        EXPECT_EQ(paint_.count(), 1);
    }
    ATTENDI_UGUALE(paint_.count(), 2, Attesa);
    ASSERT_TRUE(Terminato());
    EXPECT_EQ(dorvan_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(dorvan_.exitCode(), 0);
    EXPECT_EQ(LeggiFile(RispostaFile()), Risposta("*"));
    EXPECT_EQ(paint_.count(), 2);  // told once
}

TEST_F(Ospite, UnknownFirstCommandIsAnsweredWithStar) {
    Avvia(Righe({IntestazioneOspite, "x"}));
    ATTENDI_UGUALE(paint_.count(), 1, Attesa);
    EXPECT_EQ(LeggiFile(RispostaFile()), Risposta("*"));
    EXPECT_FALSE(fs::exists(Comando()));  // a bad command file is never taken twice
}

/// Starts the section-check program from a hand-off argument with its real
/// start code and main window, as its own start does, and closes it unchanged.
void ApriEChiudiConsegna(const std::string& argomento) {
    platform::WindowHandle handle;
    AmbienteOspite ambiente;
    ambiente.HandleFinestra = handle.handle();
    ambiente.FinestraEsiste = [](long long h) { return platform::IsWindowAlive(h); };
    ambiente.InviaPittura = [](long long h) { return platform::PostPaintMessage(h); };
    ServiziAvvioDORVAN servizi;
    servizi.AvvioOspite = [&ambiente](ProgrammaDORVAN& p) { return AvvioOspite(p, ambiente); };
    auto programma = std::make_unique<ProgrammaDORVAN>();
    ASSERT_TRUE(AvvioDatiDORVAN(*programma, {"dorvan", argomento}, servizi));
    TfrmInputNDORVAN finestra(*programma);
    finestra.Ospite = ambiente;
    finestra.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(finestra.close());
}

// The section editor hands a rectangle to the section-check program, which is
// closed without a change: the editor gets the same rectangle back.
TEST(ConsegnaSezione, RectangleComesBackUnchangedFromTheProgram) {
    CartellaTemporanea cartella;
    suite::test::AzzeraImpostazioni();
    MessaggiRegistrati messaggi;
    fs::copy_file(SUITE_SOURCE_DIR "/tests/sections/data/steel.acc", "ZURIVOV.ACC");
    fs::copy_file(SUITE_SOURCE_DIR "/tests/sections/data/precast.cap", "ZURIVOV.CAP");

    // The program the editor starts only notes the argument it was given; the
    // program itself runs here, as its own start would run it.
    const fs::path modulo = cartella.Percorso() / "modulo.sh";
    suite::test::ScriviFile(modulo, "#!/bin/sh\nprintf '%s' \"$1\" > ARGOMENTO.tmp && mv ARGOMENTO.tmp ARGOMENTO\n");
    fs::permissions(modulo, fs::perms::owner_all);

    sections::SectionEditorState editore;
    auto form = std::make_unique<sections::TfrmZurivov>(editore);
    form->ProgrammaModulo = modulo.string();
    form->show();
    QCoreApplication::processEvents();
    form->SpeedButton[1]->click();
    form->EditParametri[0]->setText("30");
    form->EditParametri[1]->setText("50");
    form->Button3->click();
    ASSERT_TRUE(editore.ModuloInEsecuzione);
    ATTENDI_VERO(fs::exists("ARGOMENTO"), Attesa);
    const std::string argomento = LeggiFile("ARGOMENTO");
    ASSERT_EQ(argomento.back(), 'D');
    const sections::ActiveSection prima = editore.SezioneAttiva;
    ASSERT_EQ(prima.NVerticiSezione, 4);

    ApriEChiudiConsegna(argomento);

    ATTENDI_VERO(!editore.ModuloInEsecuzione, Attesa);
    const sections::ActiveSection& dopo = editore.SezioneAttiva;
    ASSERT_EQ(dopo.NVerticiSezione, 4);
    for (int i = 1; i <= 4; ++i) {
        const auto k = static_cast<std::size_t>(i);
        EXPECT_DOUBLE_EQ(dopo.XSezione[k], prima.XSezione[k]) << i;
        EXPECT_DOUBLE_EQ(dopo.YSezione[k], prima.YSezione[k]) << i;
    }
    EXPECT_FALSE(fs::exists("DORVAN.SU_"));  // taken
    for (const std::string& t : messaggi.testi) EXPECT_EQ(t.find("ATTENZIONE"), std::string::npos) << t;
    form.reset();
}

// The archive editor's request, read by the section-check program, closed
// unchanged: the archive editor reads back the same outline and dimension line.
TEST(ConsegnaSezione, ArchiveEditorRequestComesBackUnchanged) {
    CartellaTemporanea cartella;
    suite::test::AzzeraImpostazioni();
    MessaggiRegistrati messaggi;
    zurivov::SezioneZurivov s;
    s.XVertici = {0, 0, 0, 20, 20};
    s.YVertici = {0, 0, 10, 10, 0};
    s.NQuotature = 1;
    s.Quotature[1] = {1, 2, 1, -2};
    ASSERT_TRUE(zurivov::ScriviModuloSezione(std::string(zurivov::FileModulo), 4, s.XVertici, s.YVertici, 1,
                                             s.Quotature, true, false));
    platform::WindowHandle archivio;
    QSignalSpy paint(&archivio, &platform::WindowHandle::paintRequested);
    ApriEChiudiConsegna(std::to_string(archivio.handle()) + "D");
    ATTENDI_UGUALE(paint.count(), 1, Attesa);

    zurivov::SezioneZurivov letta;
    ASSERT_TRUE(zurivov::LeggiRispostaModulo(std::string(zurivov::FileRispostaModulo), letta));
    EXPECT_EQ(letta.XVertici, s.XVertici);
    EXPECT_EQ(letta.YVertici, s.YVertici);
    ASSERT_EQ(letta.NQuotature, 1);
    EXPECT_EQ(letta.Quotature[1], s.Quotature[1]);
    for (const std::string& t : messaggi.testi) EXPECT_EQ(t.find("ATTENZIONE"), std::string::npos) << t;
}

}  // namespace
}  // namespace dorvan
