// A view drawing on a recording canvas (see disegno_test.h) with a fresh
// program and the stores a view context needs.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "kolv/views/ContestoViste.h"
#include "tests/foundation/Supporto.h"
#include "tests/kolv/drawings/disegno_test.h"

namespace kolv::test {

class VistaRegistrata : public GraficoRegistrato {
protected:
    void SetUp() override {
        GraficoRegistrato::SetUp();
        suite::test::AzzeraImpostazioni();
    }
    /// The context of a drawing, without the heading's job titles.
    ContestoVisteInput Contesto(bool pannelloLongitudinale = true) {
        ContestoVisteInput c{*programma, s,   contorni,  stato, istante, pannelloLongitudinale, true, CreaRetiniInput(),
                             {},         box, marcatori, &cavi};
        c.Didascalia.Titoli = false;
        return c;
    }
    std::vector<std::string> Scritte() const {
        std::vector<std::string> t;
        for (const suite::DrawOp& op : Tipo(suite::DrawOp::Text)) t.push_back(op.text);
        return t;
    }
    long Conta(const std::string& testo) const {
        const auto t = Scritte();
        return std::count(t.begin(), t.end(), testo);
    }
    bool Scritto(const std::string& testo) const { return Conta(testo) > 0; }

    std::unique_ptr<ProgrammaKOLV> programma = std::make_unique<ProgrammaKOLV>();
    SezioneCorrente s;
    ContorniVistaLongitudinale contorni;
    StatoVisteInput stato;
    BoxEtichetteInput box;
    BoxMarcatoreSezione marcatori{};
    ContorniCaviVista cavi;
    int istante = 6;
};

}  // namespace kolv::test
