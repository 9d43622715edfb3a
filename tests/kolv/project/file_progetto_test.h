// The fixture of the project file tests: a scratch folder made current, base
// units, a started program and a message recorder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "kolv_project_helpers.h"

namespace kolv::test {

class ProvaFileProgetto : public ::testing::Test {
protected:
    void SetUp() override {
        ImpostazioniSuiteProva();
        precedente_ = std::filesystem::current_path();
        std::filesystem::current_path(cartella_.Percorso());
        programma_ = ProgrammaAvviato();
    }
    void TearDown() override { std::filesystem::current_path(precedente_); }

    RegistroMessaggi messaggi_;
    CartellaProva cartella_;
    std::filesystem::path precedente_;
    std::unique_ptr<ProgrammaKOLV> programma_;
};

}  // namespace kolv::test
