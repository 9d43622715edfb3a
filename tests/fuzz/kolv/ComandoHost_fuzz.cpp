// The linked mode's command file on any bytes, at the start and at a poll: the
// command is one of the table or refused, the file is always taken away (no
// claimed copy left behind), and "d" data go through the real project reader.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "foundation/Initiera.h"
#include "kolv/project/KOLVProcCatalogo.h"
#include "kolv/project/KOLVProcCollegamento.h"
#include "kolv/project/KOLVProcDefault.h"
#include "kolv/project/KOLVProcFileJWX.h"
#include "tests/fuzz/Supporto.h"

namespace {

// The windows of a program that is not there; the project reader is the real one.
class Ambiente final : public kolv::AmbienteCollegamento {
public:
    explicit Ambiente(kolv::ProgrammaKOLV& programma) : programma_(programma) {}
    bool FinestraEsiste(long long) override { return true; }
    bool InviaPaint(long long) override { return true; }
    void Termina() override { ++terminato; }
    bool LeggiProgettoJWX(const std::string& nome) override { return kolv::LeggiProgettoJWX(programma_, nome); }
    bool ScriviProgettoKQV(const std::string&) override { return true; }  // never a file named by the input
    void ControllaAppoggi() override {}
    void ResetDisposizioneTrefoli(int) override {}
    long long HandleFinestra() override { return 4711; }
    void DatiRicevuti() override {}
    void AggiornaBarraStato() override {}
    void ChiudiFinestra() override {}
    void MostraFinestra() override {}
    void NascondiFinestre() override {}
    void StatoFinestre(kolv::StatoFinestraOspite) override {}
    void Sganciata() override {}
    int terminato = 0;

private:
    kolv::ProgrammaKOLV& programma_;
};

void Controlla(const kolv::ProgrammaKOLV& p) {
    if (p.stato.CodiceOspite < -1 || p.stato.CodiceOspite > 9) std::abort();
    for (const auto& e : std::filesystem::directory_iterator(".")) {
        const std::string nome = e.path().filename().string();
        if (nome.starts_with("1234P.GU_")) std::abort();  // the command or its claimed copy left behind
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    suite::fuzz::Prepara();
    suite::ConfigurazioneDefault();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    auto programma = std::make_unique<kolv::ProgrammaKOLV>();
    kolv::CatalogoMateriali(programma->impostazioni);
    kolv::ElenchiNomi(*programma);
    kolv::DefaultProgettoJWX(programma->progetto);
    kolv::DefaultProgettoKQV(*programma);
    kolv::StatoKOLV& s = programma->stato;
    s.ModoCollegato = true;
    s.PrimoArgomento = "1234P";
    s.FinestraOspite = 1234;
    Ambiente ambiente(*programma);

    suite::fuzz::ScriviFile("1234P.GU_", dati, n);
    kolv::StartLinked(*programma, ambiente);
    Controlla(*programma);
    if (ambiente.terminato > 1) std::abort();

    s.ModoCollegato = true;  // a detach at the poll below is an ordinary outcome
    suite::fuzz::ScriviFile("1234P.GU_", dati, n);
    kolv::PollHostCommand(*programma, ambiente);
    Controlla(*programma);
    std::filesystem::remove("1234P.SU_");
    return 0;
}
