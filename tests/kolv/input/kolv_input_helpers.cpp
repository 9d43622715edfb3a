#include "kolv_input_helpers.h"

#include <fstream>

namespace kolv::test {

ServiziKOLV FileInMemoria::Servizi() {
    ServiziKOLV s;
    s.ScriviProgettoJWX = [this](ProgrammaKOLV& p, const std::string& nome) {
        Scritti.push_back(nome);
        if (ScrittureFallite.count(nome)) return false;
        jwx[nome] = std::make_shared<DatiProgettoJWX>(static_cast<const DatiProgettoJWX&>(p.progetto));
        std::ofstream(nome) << "vuxmervkqv0809\r\n";
        return true;
    };
    s.ScriviProgettoKQV = [this](ProgrammaKOLV& p, const std::string& nome) {
        Scritti.push_back(nome);
        if (ScrittureFallite.count(nome)) return false;
        kqv[nome] = std::make_shared<DatiProgettoKQV>(static_cast<const DatiProgettoKQV&>(p.progetto));
        std::ofstream(nome) << "vuxkqv0809\r\n";
        return true;
    };
    s.LeggiProgettoJWX = [this](ProgrammaKOLV& p, const std::string& nome) {
        Letti.push_back(nome);
        const auto i = jwx.find(nome);
        if (LettureFallite.count(nome) || i == jwx.end()) return false;
        static_cast<DatiProgettoJWX&>(p.progetto) = *i->second;
        return true;
    };
    s.LeggiProgettoKQV = [this](ProgrammaKOLV& p, const std::string& nome) {
        Letti.push_back(nome);
        const auto i = kqv.find(nome);
        if (LettureFallite.count(nome) || i == kqv.end()) return false;
        static_cast<DatiProgettoKQV&>(p.progetto) = *i->second;
        return true;
    };
    return s;
}

}  // namespace kolv::test
