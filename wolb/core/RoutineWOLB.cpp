/*
 * Relates the codes of load actions to their names and to the rows of a selection list, next to a
 * few independent helpers for geometry and for discarding unsaved data. ElencaAzioni builds the
 * rows and CodiceAzioneScelta turns a chosen row back into a code, so both must keep the same row
 * order for each design code. NomeAzione then names the code. Variable categories start at code 6,
 * one code for each category.
 */
#include "wolb/core/RoutineWOLB.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Testi.h"

namespace wolb {

// Decides both the name of code 51 and the extra row in ElencaAzioni. The cases 1 and 3 of
// CodiceAzioneScelta repeat the choice, so they must change together with it.
bool NonStructuralPermanentApart(int indiceNormativa) { return indiceNormativa == 1 || indiceNormativa == 3; }

std::string NomeAzione(const ProgrammaWOLB& programma, int codice, bool completo) {
    return NomeAzione(programma, codice, completo, programma.progetto.IndiceNormativa);
}

std::string NomeAzione(const ProgrammaWOLB& programma, int codice, bool completo, int indiceNormativa) {
    using suite::TestoNumerato;
    if (!completo) return TestoNumerato(codice == 0 ? "0000Permanente" : "0000Variabile");
    const auto& tipi = programma.nomi.NomiTipiAzione;
    const ProgettoPiastra& p = programma.progetto;
    if (codice == 0 || (codice >= 2 && codice <= 5)) return tipi[codice];
    // Code 6 is category 1. The code is checked against the project's count and also against the
    // array limit, since the count alone would not bound the index.
    if (codice >= 6 && codice <= p.CategorieAzioni.Num + 5 && codice - 5 <= MaxCategorieAzioni)
        return p.CategorieAzioni.Nomi[codice - 5];
    if (codice == 51) return TestoNumerato(NonStructuralPermanentApart(indiceNormativa) ? "0000Permanente non strutturale"
                                                                                       : "0000Permanente");
    // Codes 52 to 57 map to names 7 to 12, so 56 and 57 give the two names that ElencaAzioni adds
    // after the first four. Code 1 reaches the last return: it has a name only when completo is
    // false.
    if (codice >= 52 && codice <= 57) return tipi[codice - 45];
    return TestoNumerato("0000<non riconosciuta>");
}

std::vector<std::string> ElencaAzioni(const ProgrammaWOLB& programma, int k) {
    using suite::TestoNumerato;
    const auto& tipi = programma.nomi.NomiTipiAzione;
    std::vector<std::string> voci{TestoNumerato("0000Permanente")};
    if (k == 0) {
        voci.push_back(TestoNumerato("0000Variabile"));
        return voci;
    }
    // Must precede the lookup of the load categories, which uses k as an index; an unknown design
    // code offers the permanent action alone.
    if (k < 1 || k > 3) return voci;
    if (NonStructuralPermanentApart(k)) voci.push_back(TestoNumerato("0000Permanente non strutturale"));
    for (int i = 2; i <= 5; ++i) voci.push_back(tipi[i]);
    voci.push_back(tipi[11]);
    voci.push_back(tipi[12]);
    // These names come from the suite settings, while NomeAzione reads the categories stored in
    // the project.
    const suite::CategorieNorma& cat = suite::Impostazioni().CategorieCarico[k];
    for (int c = 1; c <= std::min(cat.N, suite::MaxCategorieCarico); ++c) voci.push_back(cat.Nome[c]);
    return voci;
}

bool CodiceAzioneScelta(int voce, int indiceNormativa, int& codice) {
    if (voce < 0) return false;
    switch (indiceNormativa) {
    case 0:
        codice = voce;
        break;
    case 1:
    case 3:
        // Row 1 is the non-structural permanent action, so rows 2 to 5 equal their codes. Rows 6
        // and 7 are 56 and 57, and row 8 gives 8 - 2 = 6, the first category.
        codice = voce == 0 ? 0 : voce == 1 ? 51 : voce <= 5 ? voce : voce == 6 ? 56 : voce == 7 ? 57 : voce - 2;
        break;
    case 2:
        // One row fewer than above: row 1 gives code 2, row 4 code 5, and row 7 gives 7 - 1 = 6,
        // the first category.
        codice = voce == 0 ? 0 : voce <= 4 ? voce + 1 : voce == 5 ? 56 : voce == 6 ? 57 : voce - 1;
        break;
    default:
        // The result is true here too, so codice must hold a usable value before the call.
        break;
    }
    return true;
}

double DistanzaPunti(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

void ScambiaCoppia(Coppia& a, Coppia& b) { std::swap(a, b); }

void AreaBaricentroPoligono(int n, const Punto2* v, double& area, double& xg, double& yg) {
    // Shoelace sums; the sign is turned so that clockwise (x right, y up) is positive.
    double doppia = 0, sx = 0, sy = 0;
    for (int i = 1; i <= n; ++i) {
        const Punto2& a = v[i];
        const Punto2& b = v[i == n ? 1 : i + 1];
        // For the unit square (0,0), (0,1), (1,1), (1,0) the terms are 0, -1, -1, 0: the sum is -2
        // and the area 1, and sx = -3 gives xg = -3 / -6 = 0.5.
        const double c = a.X * b.Y - b.X * a.Y;
        doppia += c;
        sx += (a.X + b.X) * c;
        sy += (a.Y + b.Y) * c;
    }
    // Guards the divisions below; it also catches n = 0 and outlines whose parts cancel exactly.
    if (doppia == 0) {
        area = xg = yg = 0;
        return;
    }
    area = -doppia / 2;
    // Dividing by the signed sum, not by the area, makes the centroid the same for either
    // direction of the vertices.
    xg = sx / (3 * doppia);
    yg = sy / (3 * doppia);
}

void LeggiVersioneFile(std::string& descrizione, std::string& versione) {
    descrizione = "WOLB - calcolo piastre/platee";
    versione = "9.4.0.0";
}

bool EstensioneZone(const ProgettoPiastra& p, double& xmin, double& ymin, double& xmax, double& ymax) {
    // The extents are only widened, never initialised: the caller sets them first, and they stay
    // as given when the result is false.
    bool visto = false;
    for (int i = 1; i <= p.NumZone; ++i) {
        const TZONE& z = p.Zone[i];
        for (int k = 1; k <= z.NumVertici; ++k) {
            xmin = std::min(xmin, z.Vertici[k].X);
            ymin = std::min(ymin, z.Vertici[k].Y);
            xmax = std::max(xmax, z.Vertici[k].X);
            ymax = std::max(ymax, z.Vertici[k].Y);
            visto = true;
        }
    }
    return visto;
}

bool ConfermaDatiNonSalvati(bool datiSalvati) {
    if (datiSalvati) return true;
    using suite::TestoNumerato;
    suite::Bip();
    const std::string testo = TestoNumerato("0000ATTENZIONE: i dati in memoria non sono stati ") +
                              TestoNumerato("0000salvati sul disco dopo le ultime modifiche.") + "\r\n" +
                              TestoNumerato("0000Se confermate la scelta con OK, le ultime ") +
                              TestoNumerato("0000modifiche andranno perse.");
    return suite::Messaggi().Messaggio(suite::IconaMessaggio::Avviso, testo,
                                       suite::PulsanteOK | suite::PulsanteAnnulla,
                                       suite::PulsanteAnnulla) == suite::PulsanteOK;
}

}  // namespace wolb
