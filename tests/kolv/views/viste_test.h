// A view drawing on a recording canvas (see disegno_test.h) with a fresh
// program and the stores a view context needs.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Initiera.h"
#include "kolv/views/ContestoViste.h"
#include "tests/foundation/Supporto.h"
#include "tests/kolv/geometry/geometria_helpers.h"
#include "tests/kolv/views/disegno_test.h"

namespace kolv::test {

class VistaRegistrata : public GraficoRegistrato {
protected:
    void SetUp() override {
        GraficoRegistrato::SetUp();
        suite::test::AzzeraImpostazioni();
    }
    /// A 30 x 60 beam 1000 long on two supports at its ends, the longitudinal
    /// plane on its axis, units at their base factors and a view-1 diagonal of
    /// 1000 (D100 = 10).
    void TraveSuDueAppoggi() {
        suite::Impostazioni().FattoriUnita.fill(1);
        ProgettoKOLV& p = programma->progetto;
        SegmentoRettangolare(p, 1, 1, 0, 1000, 30, 60);
        p.NAppoggi = 2;
        p.XAppoggio[1] = 0, p.XAppoggio[2] = 1000;
        p.PosizioneSezioneLongitudinale = 0;
        stato.DimensioniSimboli[1] = {10, 5, 10.0 / 3};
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
