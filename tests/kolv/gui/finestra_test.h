// The beam program's main window made, shown and sized for a test on the
// offscreen platform, with an in-memory project store.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <memory>
#include <string>
#include <vector>

#include "../input/kolv_input_helpers.h"
#include "kolv/gui/InputKOLV.h"
#include "tests/foundation/Supporto.h"

namespace kolv::test {

class FinestraInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        suite::test::AzzeraImpostazioni();
        programma = std::make_unique<ProgrammaKOLV>();
        servizi = file.Servizi();
        finestra = std::make_unique<TfrmInputKOLV>(*programma, servizi, std::vector<std::string>{});
        finestra->show();
        finestra->resize(1100, 720);
        QApplication::processEvents();
    }
    void TearDown() override {
        finestra->hide();
        finestra.reset();
    }
    void Comando(const char* voce) { finestra->Voce(voce)->trigger(); }
    /// A beam 1000 long, 120 wide and 100 high on two supports at its ends.
    void TraveSuDueAppoggi() {
        ProgettoKOLV& p = programma->progetto;
        p.EstensioniModello = {0, 0, 1000, -60, 60, 0, 100};
        p.NAppoggi = 2;
        p.XAppoggio[1] = 0, p.XAppoggio[2] = 1000;
    }

    suite::test::CartellaTemporanea cartella;
    suite::test::MessaggiRegistrati messaggi;
    std::unique_ptr<ProgrammaKOLV> programma;
    FileInMemoria file;
    ServiziKOLV servizi;
    std::unique_ptr<TfrmInputKOLV> finestra;
};

}  // namespace kolv::test
