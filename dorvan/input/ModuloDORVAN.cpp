/*
 * Writes the section, its dimension lines and its bars to a text file as the answer to the calling
 * program. The check is converted in place with inverted unit factors, written, then converted
 * back, so the caller finds it in current units again whether or not the writing succeeded.
 */
#include "dorvan/input/ModuloDORVAN.h"

#include <exception>
#include <utility>

#include "dorvan/core/FileVerifica.h"
#include "dorvan/core/UnitaDORVAN.h"
#include "dorvan/engines/IngressiMotori.h"
#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/TxtFls.h"
#include "foundation/Unita.h"

namespace dorvan {

bool ScriviRispostaModulo(DatiVerifica& v, const std::string& nome) {
    // The factors are set afresh before being inverted, so the inversion does not depend on what
    // an earlier call left in them.
    suite::ImpostaUnitaCorrenti();
    suite::InvertiFattoriUnita();
    ConvertiUnitaVerifica(v);
    bool scritto = false;
    try {
        const PoligonoUnito u = UnisciPoligoniSezione(v);
        suite::ScritturaTesto f(nome);
        f.ScriviRiga(IntestazioneScambioSezione);
        f.ScriviIntero(u.N).Scrivi("  ").ScriviIntero(u.Chiusura).ScriviRiga();
        for (int i = 1; i <= u.N; ++i)
            f.ScriviReale(u.X[static_cast<std::size_t>(i)]).Scrivi(" ").ScriviReale(u.Y[static_cast<std::size_t>(i)]).ScriviRiga();
        // The editor numbers both casts in one list: section 2 follows the
        // closing point of section 1.
        auto indice = [&u](int elemento, int tipo) { return tipo == 6 ? u.Chiusura + elemento : elemento; };
        // The count precedes the rows, so this test must match the filter of the loop below.
        int d = 0;
        for (int q = 1; q <= v.NQuotature; ++q) d += v.Quotature[static_cast<std::size_t>(q)].Tipo1 == 1 ||
                                                     v.Quotature[static_cast<std::size_t>(q)].Tipo1 == 6;
        f.ScriviIntero(d).ScriviRiga();
        for (int q = 1; q <= v.NQuotature; ++q) {
            const Quotatura& k = v.Quotature[static_cast<std::size_t>(q)];
            if (k.Tipo1 != 1 && k.Tipo1 != 6) continue;
            // With u.Chiusura = 5, element 2 of type 6 is written as 7; other types keep their
            // number.
            f.ScriviIntero(indice(k.Elemento1, k.Tipo1)).Scrivi(" ").ScriviIntero(indice(k.Elemento2, k.Tipo2));
            f.Scrivi(" ").ScriviIntero(k.Direzione).Scrivi(" ").ScriviReale(k.Offset).ScriviRiga();
        }
        f.ScriviRiga(suite::Impostazioni().NomiUnita[suite::Lunghezza]);
        f.ScriviIntero(v.NArmatureA).ScriviRiga();
        for (int i = 1; i <= v.NArmatureA; ++i) {
            const Armatura& a = std::as_const(v.ArmatureA)[i];
            f.ScriviReale(a.X).Scrivi(" ").ScriviReale(a.Y).Scrivi(" ").ScriviReale(a.Area).Scrivi(" ");
            f.ScriviReale(a.Diametro).ScriviRiga();
        }
        f.Conferma();
        // Reached after Conferma returns, so an exception at any earlier step leaves the result
        // false.
        scritto = true;
    } catch (const std::exception&) {
    }
    // The exception is swallowed above so that this second inversion, which restores factors and
    // check, still runs.
    suite::InvertiFattoriUnita();
    ConvertiUnitaVerifica(v);
    suite::Condivisi().EsitoOK = scritto;
    return scritto;
}

}  // namespace dorvan
