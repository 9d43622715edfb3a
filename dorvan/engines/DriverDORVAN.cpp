/*
 * Runs a complete recalculation and brings the output windows into line with its outcome.
 * RicalcolaTutto converts the data to the current units and calls AggiornaOutput, which decides
 * whether to calculate at all, guards CalcolaVerifiche against exceptions and then shows,
 * refreshes or closes the windows. The engines are reached through the function table
 * MotoriDORVAN, filled by the registration functions, and an unset entry is skipped. The shared
 * EsitoOK is raised before the engines run and read after them. During the calculation a filter
 * stands in front of the message interface.
 */
#include "dorvan/engines/DriverDORVAN.h"

#include <algorithm>
#include <exception>
#include <set>
#include <string>
#include <string_view>

#include "dorvan/core/UnitaDORVAN.h"
#include "dorvan/engines/DominioSLU.h"
#include "dorvan/engines/DoziZOV.h"
#include "dorvan/engines/IngressiMotori.h"
#include "dorvan/engines/InputChecks.h"
#include "dorvan/engines/TensioniDueGetti.h"
#include "dorvan/engines/TensioniSLE.h"
#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Testi.h"
#include "foundation/Unita.h"

namespace dorvan {
namespace {

void ChiudiUscite(UscitaDORVAN& u) {
    if (u.RisultatiVisibili()) u.ChiudiRisultati();
    if (u.BozzaVisibile()) u.ChiudiBozza();
}

// Closes the progress window whatever the engines did.
struct ChiusuraAttesa {
    UscitaDORVAN& u;
    ~ChiusuraAttesa() {
        if (u.AttesaVisibile()) u.ChiudiAttesa();
    }
};

// The boxes of one calculation, one per cause: the engines each report what
// they meet (the service run, the shear run and the domain all find an
// anticlockwise outline), so a cause already told in this calculation, for
// whichever combination ("comb. k : " in front), is not told again. A box
// whose every line was told is dropped with its beep; one with new lines
// shows those. The progress window stays on top of every other, so it is
// closed before a box is shown rather than left over the box's buttons.
// Installed for the calculation's span.
class UnBoxPerCausa final : public suite::InterfacciaMessaggi {
public:
    // The interface in use is bound to sotto_ before this object takes its place; the other order
    // would make the filter forward to itself.
    explicit UnBoxPerCausa(UscitaDORVAN& u) : sotto_(suite::Messaggi()), uscita_(u) { suite::ImpostaMessaggi(this); }
    // Beeps that no box followed are still sounded here, after the original interface is back.
    ~UnBoxPerCausa() override {
        suite::ImpostaMessaggi(&sotto_);
        for (; bip_ > 0; --bip_) sotto_.Bip();
    }
    UnBoxPerCausa(const UnBoxPerCausa&) = delete;
    UnBoxPerCausa& operator=(const UnBoxPerCausa&) = delete;

    // The beep waits for its box: it goes with it, or not at all.
    void Bip() override { ++bip_; }
    int Messaggio(suite::IconaMessaggio icona, std::string_view testo, int pulsanti, int predefinito,
                  std::string_view titolo) override {
        std::string nuove;
        bool tolte = false;
        std::size_t i = 0;
        // Works line by line, because one box may mix causes already told with new ones. Blank
        // lines are skipped and a trailing carriage return is cut so that it cannot make two equal
        // causes differ.
        while (i <= testo.size()) {
            std::size_t fine = testo.find('\n', i);
            if (fine == std::string_view::npos) fine = testo.size();
            std::string_view riga = testo.substr(i, fine - i);
            if (!riga.empty() && riga.back() == '\r') riga.remove_suffix(1);
            i = fine + 1;
            if (riga.empty()) continue;
            // The insertion is both the test and the record, so a cause repeated within the same
            // box is dropped too.
            if (!detti_.insert(Causa(riga)).second) {
                tolte = true;
                continue;
            }
            if (!nuove.empty()) nuove += "\r\n";
            nuove += riga;
        }
        // Without the second test a box with an empty text would vanish as if it had been told
        // before.
        if (nuove.empty() && tolte) {
            bip_ = 0;
            // The caller gets the default button, as if the user had accepted it.
            return predefinito;
        }
        if (uscita_.AttesaVisibile()) uscita_.ChiudiAttesa();
        for (; bip_ > 0; --bip_) sotto_.Bip();
        // An untouched text is passed on as it came, blank lines included; only a shortened one is
        // rebuilt.
        return sotto_.Messaggio(icona, tolte ? std::string_view(nuove) : testo, pulsanti, predefinito, titolo);
    }

    std::string TestoPulsante(int pulsante) override { return sotto_.TestoPulsante(pulsante); }

private:
    // Gives the key under which a line is remembered. "comb. 3 : X" and "comb. 7 : X" both give X,
    // so the second is not shown.
    static std::string Causa(std::string_view riga) {
        // An outline without a usable area is one cause, whether an engine
        // finds it negative, zero or too short.
        for (const char* sezione : {"0605Area negativa o nulla.", "0604Dati insufficienti per eseguire il calcolo"})
            if (riga.find(suite::TestoNumerato(sezione)) != std::string_view::npos) return "0605";
        // "comb. 12 : " names the combination, not the cause.
        constexpr std::string_view comb = "comb. ";
        if (riga.substr(0, comb.size()) == comb) {
            std::size_t j = comb.size();
            while (j < riga.size() && riga[j] >= '0' && riga[j] <= '9') ++j;
            if (riga.substr(j, 3) == " : ") return std::string(riga.substr(j + 3));
        }
        return std::string(riga);
    }

    suite::InterfacciaMessaggi& sotto_;
    UscitaDORVAN& uscita_;
    std::set<std::string> detti_;
    int bip_ = 0;
};

// Position in each list is the number stored as the user's choice, so the order of the entries
// matters: with 3 rare combinations, entry 4 is the first frequent one and entry 0 is the general
// item.
void RiempiRisultati(ProgrammaDORVAN& programma, UscitaDORVAN& u) {
    DatiVerifica& v = programma.verifica;
    OpzioniVistaVerifica& o = v.OpzioniVista;
    if (v.AbilitaSLU) {
        std::vector<std::string> voci{suite::TestoNumerato("0460<minimo coeff.>")};
        for (int i = 1; i <= v.NCombSLU; ++i) voci.push_back("SLU: " + v.CombSLU[i].Nome);
        // Combinations may have been removed since the choice was made, so it is brought back to
        // the last entry.
        o.CombinazioneSLUScelta = std::min(o.CombinazioneSLUScelta, v.NCombSLU);
        u.RiempiCombinazioni(1, voci, o.CombinazioneSLUScelta);
    }
    if (v.AbilitaTensioniSLE || v.AbilitaFessurazione) {
        std::vector<std::string> voci{suite::TestoNumerato("0461Caratteristiche geometriche")};
        for (int i = 1; i <= v.NCombRare; ++i) voci.push_back(suite::TestoNumerato("0462Rare:      ") + v.CombRare[i].Nome);
        for (int i = 1; i <= v.NCombFrequenti; ++i)
            voci.push_back(suite::TestoNumerato("0463Frequenti:     ") + v.CombFrequenti[i].Nome);
        for (int i = 1; i <= v.NCombQuasiPerm; ++i)
            voci.push_back(suite::TestoNumerato("0464Q.Perm.:   ") + v.CombQuasiPerm[i].Nome);
        o.CombinazioneSLEScelta = std::min(o.CombinazioneSLEScelta, v.NCombSLE());
        u.RiempiCombinazioni(2, voci, o.CombinazioneSLEScelta);
    }
    const bool sle = v.AbilitaTensioniSLE || v.AbilitaFessurazione;
    const bool dominio = v.AbilitaSLU && v.ProceduraSLU == 1;
    u.AbilitaMenu(dominio, v.AbilitaSLU, sle, dominio, sle);
    u.RidisegnaRisultati();
}

}  // namespace

// The order matters: refusal first, then the service run on index 0, shear, bending, the service
// combinations and last the cracking, which is handed the stresses just computed.
void CalcolaVerifiche(ProgrammaDORVAN& programma, RisultatiDORVAN& r, const MotoriDORVAN& m, UscitaDORVAN& u,
                      bool flessioneSLU, bool taglio) {
    DatiVerifica& v = programma.verifica;
    const UnBoxPerCausa unBox{u};
    // Declared after the filter and so destroyed before it: the progress window is gone when the
    // held beeps are sounded.
    ChiusuraAttesa chiusura{u};
    // Data the engines would still turn into numbers (a safety factor of 0, an
    // outline over itself) are refused before any of them runs.
    if (const std::string rifiuto = CalculationRefusal(v); !rifiuto.empty()) {
        suite::StatoCondiviso& c = suite::Condivisi();
        c.MessaggioCalcolo = rifiuto;
        c.EsitoOK = false;
        suite::Bip();
        suite::MostraMessaggio(rifiuto);
        return;
    }
    // Runs even with the service checks disabled; its results are also handed to the shear engine.
    if (m.CalcolaTensioniSLE) m.CalcolaTensioniSLE(programma, r, 0, 0);
    // Only the domain procedure reports progress, so the window is opened for it alone.
    if (flessioneSLU && v.AbilitaSLU && v.ProceduraSLU == 1) u.MostraAttesa();
    suite::ImpostaUnitaCorrenti();
    if (v.AbilitaSLU) {
        if (v.AbilitaTaglio && taglio && m.CalcolaTaglioSLU) m.CalcolaTaglioSLU(programma, r);
        if (flessioneSLU) {
            if (v.ProceduraSLU == 1 && m.CalcoloDominioSLU) m.CalcoloDominioSLU(programma, r, u);
            else if (v.ProceduraSLU == 2 && m.CalcoloDoziZOV) m.CalcoloDoziZOV(programma, r);
        }
    }
    if (v.AbilitaTensioniSLE || v.AbilitaFessurazione) {
        if (v.ProceduraSLE == 1 && m.CalcolaTensioniSLE) m.CalcolaTensioniSLE(programma, r, 1, v.NCombSLE());
        else if (v.ProceduraSLE == 2 && m.TensioniDueFasi) m.TensioniDueFasi(programma, r);
    }
    if (v.AbilitaFessurazione && v.ProceduraSLE == 1 && m.CalcolaFessurazione) m.CalcolaFessurazione(programma, r);
    u.AggiornaAttesa(100);
}

// The last two flags are ignored. Each return clears RichiestaCalcolo, so one request gives one
// calculation.
void AggiornaOutput(ProgrammaDORVAN& programma, RisultatiDORVAN& r, const MotoriDORVAN& m, UscitaDORVAN& u,
                    bool flessioneSLU, bool taglio, bool, bool) {
    StatoDORVAN& s = programma.stato;
    suite::StatoCondiviso& c = suite::Condivisi();
    const bool automatico = programma.verifica.OpzioniVista.RicalcoloAutomatico;
    // Without a request, a calculation runs only if automatic recalculation is on and some output
    // is open to receive it. Otherwise the windows are closed, so they do not go on showing
    // earlier results.
    if (!s.RichiestaCalcolo && !(automatico && (u.RisultatiVisibili() || u.BozzaVisibile()))) {
        ChiudiUscite(u);
        s.RichiestaCalcolo = false;
        return;
    }
    c.EsitoOK = true;
    // Unwinding destroys the filter and the progress guard before the handler runs, so the error
    // reaches the original message interface unfiltered and no progress window covers it.
    try {
        CalcolaVerifiche(programma, r, m, u, flessioneSLU, taglio);
    } catch (const std::exception& e) {
        suite::Bip();
        suite::MostraErrore(e.what());
        c.EsitoOK = false;
    }
    if (!c.EsitoOK) {
        ChiudiUscite(u);
        s.RichiestaCalcolo = false;
        return;
    }
    // Windows are opened only on an explicit request; an automatic recalculation refreshes those
    // already open.
    if (s.RichiestaCalcolo) {
        u.MostraRisultati();
        u.DisponiPannelliOutput();
        if (programma.preferenze.BozzaAutomatica) u.MostraBozza();
    }
    if (u.RisultatiVisibili()) RiempiRisultati(programma, u);
    // The folder and the file name are joined as they are, so the folder must end with its
    // separator. A draft that cannot be updated is closed.
    if (u.BozzaVisibile() && !u.AggiornaBozza(s.CartellaRelazione + "REL1DQY.RTF")) u.ChiudiBozza();
    s.RichiestaCalcolo = false;
}

// The inputs are rebuilt from the check at each call, so the engines work on the current data and
// not on those present at registration.
void RegistraMotoriTensioniSLE(MotoriDORVAN& m) {
    m.CalcolaTensioniSLE = [](ProgrammaDORVAN& p, RisultatiDORVAN& r, int primo, int ultimo) {
        CalcolaTensioniSLE(IngressiDaVerifica(p.verifica), p.verifica, r.TensioniSLE, primo, ultimo);
    };
    m.TensioniDueFasi = [](ProgrammaDORVAN& p, RisultatiDORVAN& r) {
        CalcolaTensioniDueGetti(IngressiDaVerifica(p.verifica), p.verifica, r.TensioniSLE);
    };
}

// Both engines also receive r.TensioniSLE, which ties them to the service run made earlier in the
// same calculation.
void RegistraMotoriTaglioFessurazione(MotoriDORVAN& m) {
    m.CalcolaTaglioSLU = [](ProgrammaDORVAN& p, RisultatiDORVAN& r) {
        CalcolaTaglioSLU(IngressiDaVerifica(p.verifica), p.verifica, r.VRd, r.TensioniSLE);
    };
    m.CalcolaFessurazione = [](ProgrammaDORVAN& p, RisultatiDORVAN& r) {
        CalcolaFessurazione(IngressiDaVerifica(p.verifica), p.verifica, r.TensioniSLE, r.Fessurazione);
    };
}

// The progress callback holds u by reference, so it is valid only while the engine call lasts.
void RegistraMotoriSLU(MotoriDORVAN& m) {
    m.CalcoloDominioSLU = [](ProgrammaDORVAN& p, RisultatiDORVAN& r, UscitaDORVAN& u) {
        CalcoloDominioSLU(p.verifica, r.LIMD, r.DoziZOV, [&u](double x) { return u.AggiornaAttesa(x); });
    };
    m.CalcoloDoziZOV = [](ProgrammaDORVAN& p, RisultatiDORVAN& r) { CalcoloDoziZOV(p.verifica, r.DoziZOV); };
}

// Each registration fills only its own entries, so a smaller table can be built by calling just
// some of them.
MotoriDORVAN MotoriCompleti() {
    MotoriDORVAN m;
    RegistraMotoriTensioniSLE(m);
    RegistraMotoriTaglioFessurazione(m);
    RegistraMotoriSLU(m);
    return m;
}

// The conversions come before the title and grid hooks and before the engines, so all of these see
// data in the same units. The hooks are optional, and they run even if the calculation is then
// refused.
void RicalcolaTutto(ProgrammaDORVAN& programma, RisultatiDORVAN& r, const MotoriDORVAN& m, UscitaDORVAN& u,
                    const AgganciDriver& a) {
    if (a.AggiornaBarraStato) a.AggiornaBarraStato();
    suite::ScalaCostantiMateriali();
    ConvertiUnitaVerifica(programma.verifica);
    ConvertiUnitaPreferenze(programma.preferenze, programma.materiali);
    ScalaParametriGrafici(programma);
    if (a.AggiornaTitolo) a.AggiornaTitolo();
    if (a.AggiornaGriglie) a.AggiornaGriglie();
    AggiornaOutput(programma, r, m, u, true, true, true, true);
}

}  // namespace dorvan
