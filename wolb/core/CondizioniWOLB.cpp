/*
 * Carries the edits of the load-conditions dialog into the project. RigaAzioneNonValida only reads
 * the dialog's data and names a row to correct; ApplicaCondizioni does not repeat that check, so
 * it belongs before the call. ApplicaCondizioni works from a map of old rows to new ones: it fills
 * cleared copies of the condition-indexed tables, renumbers loads and reference cases in place,
 * then writes the copies back. The project must still hold the old numbering at the start, because
 * applying the same map twice would move the numbers twice.
 */
#include "wolb/core/CondizioniWOLB.h"

#include <algorithm>

#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Testi.h"
#include "wolb/core/CombinazioniSL.h"
#include "wolb/core/ProgettoPiastra.h"

namespace wolb {

namespace {

/// The categories available: those of the dialog, or of the suite's design
/// code when the code was changed.
int CategorieDisponibili(const ModificaCondizioni& m) {
    if (!m.NormativaCambiata) return m.CategoriaMassima;
    // An index outside the suite's table gives 0 categories, and RigaAzioneNonValida then rejects
    // every code from 6 to 50.
    const int k = m.IndiceNormativa;
    return k >= 0 && k < suite::NumeroNorme ? suite::Impostazioni().CategorieCarico[k].N : 0;
}

/// Renumbers a fixed list: each load follows its condition's row; loads of a
/// deleted condition go, with their labels.
template <class T, int Cap, class E>
void Rinumera(Lista<T, Cap>& lista, E& etichette, const std::vector<int>& mappa) {
    // Compacts in one forward pass, keeping the order of the loads. With the map {1, 0, 2} and
    // three loads on conditions 1, 2 and 3, the second load is skipped, the third gets condition 2
    // and moves to slot 2, and Num becomes 2. A condition number outside the map is kept
    // unchanged.
    const int vecchie = static_cast<int>(mappa.size());
    int scritti = 0;
    for (int i = 1; i <= lista.Num; ++i) {
        // A reference, so the new number is already in the item when it is copied down to its
        // slot.
        int& c = lista.Voci[i].Condizione;
        if (c >= 1 && c <= vecchie) {
            if (mappa[c - 1] == 0) continue;
            c = mappa[c - 1];
        }
        ++scritti;
        if (scritti != i) {
            lista.Voci[scritti] = lista.Voci[i];
            etichette[scritti] = etichette[i];
        }
    }
    // The slots past the last kept load go back to their defaults, so no removed or moved load
    // lingers there. Slot 0 is not touched.
    for (int i = scritti + 1; i <= lista.Num; ++i) {
        lista.Voci[i] = {};
        etichette[i] = {};
    }
    lista.Num = scritti;
}

/// The same for a list of the model, with its descriptions and labels.
template <class T>
void RinumeraModello(std::vector<T>& lista, int& num, std::vector<std::string>& descrizioni,
                     std::vector<Etichetta>& etichette, const std::vector<int>& mappa) {
    const int vecchie = static_cast<int>(mappa.size());
    // The vector is sized to the data, so the count is limited to the slots that exist. An empty
    // vector gives -1: the loop does not run and the count becomes 0.
    const int n = std::min<int>(num, static_cast<int>(lista.size()) - 1);
    int scritti = 0;
    for (int i = 1; i <= n; ++i) {
        int& c = lista[i].Condizione;
        if (c >= 1 && c <= vecchie) {
            if (mappa[c - 1] == 0) continue;
            c = mappa[c - 1];
        }
        ++scritti;
        if (scritti != i) {
            lista[scritti] = lista[i];
            // Descriptions and labels may be shorter than the load list. Since scritti is less
            // than i here, testing i covers both indexes.
            if (i < static_cast<int>(descrizioni.size())) descrizioni[scritti] = descrizioni[i];
            if (i < static_cast<int>(etichette.size())) etichette[scritti] = etichette[i];
        }
    }
    // Only the count drops: the vectors keep their size, and entries past the count keep their old
    // contents. The reference writes straight into NumeriCarichiVOMA.
    num = scritti;
}

// Only informs: the box has a single button and its answer is not used.
void InformaClassificazione() {
    suite::Bip();
    suite::Messaggi().Messaggio(suite::IconaMessaggio::Informazione,
                                suite::TestoNumerato("0000Controllare la classificazione delle condizioni di carico") +
                                    "\r\n" + suite::TestoNumerato("0000(colonna \"Azione\" in questa stessa pagina)"),
                                suite::PulsanteOK, suite::PulsanteOK);
}

}  // namespace

int RigaAzioneNonValida(const ModificaCondizioni& m) {
    if (m.IndiceNormativa < 1 || m.IndiceNormativa > 3) return 0;
    const int disponibili = CategorieDisponibili(m);
    for (int r = 1; r <= static_cast<int>(m.Codici.size()); ++r) {
        const int c = m.Codici[r - 1];
        // Codes 6 to 50 stand for categories 1 to 45 (code minus 5). With 8 categories available,
        // code 13 passes (13 - 5 = 8) and code 14 is returned as invalid. Codes 0, 2 to 5 and 51
        // to 57 do not depend on the categories.
        if (c < 0 || c == 1 || c > 57 || (c >= 6 && c <= 50 && c - 5 > disponibili)) return r;
    }
    return 0;
}

// Nonzero entries of Mappa index fixed tables directly, so they must lie in 1..MaxCondizioni.
void ApplicaCondizioni(ProgrammaWOLB& programma, const ModificaCondizioni& m) {
    ProgettoPiastra& p = programma.progetto;
    const int vecchie = static_cast<int>(m.Mappa.size());
    const int n = std::min(static_cast<int>(m.Nomi.size()), MaxCondizioni);
    // Kept before the index is overwritten; the reference cases below need both the old and the
    // new design code.
    const int normativaVecchia = p.IndiceNormativa;

    // 2-3. The generated model carries the self weight or not: a change of
    // the switch asks for a new one.
    if (p.PesoProprioAutomatico != m.PesoProprioAutomatico) p.ModelloGenerato = false;
    p.PesoProprioAutomatico = m.PesoProprioAutomatico;
    if (m.NormativaCambiata) {
        p.IndiceNormativa = m.IndiceNormativa;
        if (m.IndiceNormativa >= 1 && m.IndiceNormativa <= 3) {
            InformaClassificazione();
            CaricaCoefficientiSL(p, m.IndiceNormativa);
        }
    }

    // 4-5. The data that refer to conditions, moved to the new rows.
    auto visibili = p.CondizioniVisibili;
    // The moves read the project and write to these copies. Done in place, swapping conditions 1
    // and 2 would overwrite one of them before it was read. The cleared values are also what a
    // newly added condition gets: hidden, coefficient 0 in each combination, and simultaneous with
    // all the others.
    for (auto& vista : visibili) vista.fill(false);
    auto ta = p.CombinazioniTA.Coefficienti;
    for (auto& riga : ta) riga.fill(0.0);
    // About 700 KB (9 x 201 x 49 doubles), hence on the heap and not on the stack.
    auto sl = std::make_unique<UpTo<TabellaCombinazioni, NumTipiCombinazione>>(p.CombinazioniSL.Coefficienti);
    for (auto& tabella : *sl)
        for (auto& riga : tabella) riga.fill(0.0);
    auto insieme = p.Contemporaneita;
    for (auto& riga : insieme) riga.fill(true);
    for (int i = 1; i <= vecchie; ++i) {
        const int e = m.Mappa[i - 1];
        if (e == 0) {
            // References still hold old numbers here, so comparing with i is right; they are
            // renumbered only after this loop. Going down from the last entry keeps a removal from
            // skipping the one that follows.
            for (int k = p.ElencoRifCasi.Num; k >= 1; --k)
                if (p.ElencoRifCasi.Voci[k].Interi[ColonnaCasoRif] == i) EliminaRifCaso(p, k);
            continue;
        }
        for (int s = 0; s < NumViste; ++s) visibili[s][e] = p.CondizioniVisibili[s][i];
        for (int r = 1; r <= p.CombinazioniTA.Num; ++r) ta[r][e] = p.CombinazioniTA.Coefficienti[r][i];
        for (int k = 1; k <= NumTipiCombinazione; ++k)
            for (int r = 1; r <= p.CombinazioniSL.Num[k]; ++r) (*sl)[k][r][e] = p.CombinazioniSL.Coefficienti[k][r][i];
        for (int j = i + 1; j <= vecchie; ++j) {
            const int f = m.Mappa[j - 1];
            // The matrix is used only with the smaller row first. If condition 1 moves to row 3
            // and condition 2 to row 1, the old pair [1][2] lands in [1][3].
            if (f > 0) insieme[std::min(e, f)][std::max(e, f)] = p.Contemporaneita[i][j];
        }
    }
    // Every load list follows its conditions (not the column loads alone).
    Rinumera(p.CarichiPilastri, p.EtichetteCarichiPilastri, m.Mappa);
    Rinumera(p.CarichiZone, p.EtichetteCarichiZone, m.Mappa);
    Rinumera(p.CarichiPareti, p.EtichetteCarichiPareti, m.Mappa);
    Rinumera(p.CarichiConcentrati, p.EtichetteCarichiConcentrati, m.Mappa);
    Rinumera(p.CarichiDistribuiti, p.EtichetteCarichiDistribuiti, m.Mappa);
    Rinumera(p.CarichiLineari, p.EtichetteCarichiLineari, m.Mappa);
    auto& nv = p.NumeriCarichiVOMA;
    auto& d = p.DescrizioniCarichiVOMA;
    RinumeraModello(p.CarichiNodali, nv[CarNodali], d[DescNodali], p.EtichetteVOMA[EtNodali], m.Mappa);
    RinumeraModello(p.CarichiLinea, nv[CarLinea], d[DescLinea], p.EtichetteVOMA[EtLinea], m.Mappa);
    RinumeraModello(p.CarichiSuperficie, nv[CarSuperficie], d[DescSuperficie], p.EtichetteVOMA[EtSuperficie], m.Mappa);
    RinumeraModello(p.CarichiVariabili, nv[CarVariabili], d[DescVariabili], p.EtichetteVOMA[EtVariabili], m.Mappa);
    RinumeraModello(p.CarichiTermici, nv[CarTermici], d[DescTermici], p.EtichetteVOMA[EtTermici], m.Mappa);
    RinumeraModello(p.SpostImposti, nv[CarSpostImposti], d[DescSpostImposti], p.EtichetteVOMA[EtSpostImposti],
                    m.Mappa);

    // 6.
    p.NumCondizioni = n;
    // Becomes the highest category in use, which is the number of categories stored below when
    // they are reloaded.
    int massima = 0;
    bool caricare = m.NormativaCambiata;
    for (int r = 1; r <= n; ++r) {
        const std::string& nome = m.Nomi[r - 1];
        p.NomiCondizioni[r] = nome.empty() ? suite::TestoNumerato("0000Condizione ") + std::to_string(r) : nome;
        // A row without a code counts as code 0.
        const int codice = r - 1 < static_cast<int>(m.Codici.size()) ? m.Codici[r - 1] : 0;
        p.CategoriaCondizione[r] = codice;
        // Code 9 is category 4. A category chosen while the dialog was open forces a reload even
        // if the design code stayed the same.
        if (codice >= 6 && codice <= 5 + MaxCategorieAzioni) {
            massima = std::max(massima, codice - 5);
            if (m.CategorieNuove[codice - 5]) caricare = true;
        }
    }

    // 7. References to conditions follow their rows; those after the
    // conditions (the combinations) follow the new count.
    const bool stessaFamiglia = (normativaVecchia == 0) == (p.IndiceNormativa == 0);
    auto& rif = p.ElencoRifCasi;
    // Passing between design code 0 and the others drops every reference with a positive number.
    // Otherwise a number up to the old count goes through the map, and a higher one shifts with
    // the count: with 5 old conditions and 7 new ones, reference 6 becomes 8.
    for (int k = rif.Num; k >= 1; --k) {
        int& caso = rif.Voci[k].Interi[ColonnaCasoRif];
        if (caso <= 0) continue;
        if (!stessaFamiglia)
            EliminaRifCaso(p, k);
        else if (caso <= vecchie)
            caso = m.Mappa[caso - 1];
        else
            caso += n - vecchie;
    }

    // 9.
    p.CondizioniVisibili = visibili;
    // All the columns are written, not just the first n, so those left by deleted or moved
    // conditions become 0.
    for (int r = 1; r <= p.CombinazioniTA.Num; ++r)
        for (int j = 1; j <= MaxCondizioni; ++j) p.CombinazioniTA.Coefficienti[r][j] = ta[r][j];
    for (int k = 1; k <= NumTipiCombinazione; ++k)
        for (int r = 1; r <= p.CombinazioniSL.Num[k]; ++r)
            for (int j = 1; j <= MaxCondizioni; ++j) p.CombinazioniSL.Coefficienti[k][r][j] = (*sl)[k][r][j];
    for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b) p.Contemporaneita[a][b] = insieme[a][b];

    // 10. New categories come from the suite settings.
    const int k = p.IndiceNormativa;
    if (caricare && k >= 1 && k <= 3) {
        // No box here: the user has just classified these conditions, and the
        // box asks to check a classification only after a change of code.
        Categorie& cat = p.CategorieAzioni;
        // The variable hides the namespace of the same name, yet suite:: in the initializer still
        // works, because a name before :: is looked up only among namespaces and types.
        const suite::CategorieNorma& suite = suite::Impostazioni().CategorieCarico[k];
        cat.Num = massima;
        for (int c = 1; c <= massima; ++c) {
            // With the same design code, categories already in the project keep their names and
            // factors; only the newly chosen ones are filled.
            if (!m.NormativaCambiata && !m.CategorieNuove[c]) continue;
            cat.Nomi[c] = c <= suite.N ? suite.Nome[c] : std::string();
            cat.Psi0[c] = suite.Psi0[c];
            cat.Psi1[c] = suite.Psi1[c];
            cat.Psi2[c] = suite.Psi2[c];
        }
    }

    // 11.
    suite::Condivisi().DatiSalvati = false;
    OperazioneRiuscita() = true;
}

}  // namespace wolb
