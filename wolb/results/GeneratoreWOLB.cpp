/*
 * Copies the slab project into the generator's input record, runs the generator and stores its
 * results back in the project. The project's tables are read from index 1 while the input lists
 * are filled with push_back, so zone i of the project is entry i - 1 of the list. The generator's
 * group vectors and structural elements are read from index 1 again on the way back. That second
 * half runs only after the model was written, so a failed generation changes nothing in the
 * project but ModelloGenerato.
 */
#include "wolb/results/GeneratoreWOLB.h"

#include <algorithm>

#include "foundation/Initiera.h"
#include "foundation/Unita.h"

namespace wolb {

// Mirror of ParametriInProgetto: a parameter added to one must be added to the other, or it is
// lost on the round trip.
TParametriCreazione ParametriDaProgetto(const ParametriMesh& m) {
    TParametriCreazione t;
    t.LineeX = m.LineeX;
    t.LineeY = m.LineeY;
    t.MinimaSpaziatura = m.SpaziaturaMinima;
    t.RigeneraMaglia = m.RigeneraMesh;
    t.RigeneraCarichi = m.RigeneraCarichi;
    t.RigeneraVincoli = m.RigeneraVincoli;
    return t;
}

void ParametriInProgetto(const TParametriCreazione& t, ParametriMesh& m) {
    m.LineeX = t.LineeX;
    m.LineeY = t.LineeY;
    m.SpaziaturaMinima = t.MinimaSpaziatura;
    m.RigeneraMesh = t.RigeneraMaglia;
    m.RigeneraCarichi = t.RigeneraCarichi;
    m.RigeneraVincoli = t.RigeneraVincoli;
}

IngressoGeneratore IngressoDaProgetto(const ProgrammaWOLB& programma) {
    const ProgettoPiastra& p = programma.progetto;
    IngressoGeneratore in;
    // Copies vertices primo to ultimo, both included. Zones, holes and distributed loads store
    // theirs from 1, so they give NumVertici points; ribs and walls start at 0, so NumVertici = 3
    // gives 4 points. An empty range gives an empty list.
    const auto punti = [](const auto& vertici, int primo, int ultimo) {
        std::vector<PuntoPiano> v;
        for (int k = primo; k <= ultimo; ++k) v.push_back({vertici[k].X, vertici[k].Y});
        return v;
    };
    for (int i = 1; i <= std::min(p.NumZone, MaxZone); ++i) {
        const TZONE& z = p.Zone[i];
        in.Zone.push_back({z.Spessore, punti(z.Vertici, 1, z.NumVertici), z.Descrizione});
    }
    for (int i = 1; i <= std::min(p.NumFori, MaxFori); ++i) in.Fori.push_back(punti(p.Fori[i].Vertici, 1, p.Fori[i].NumVertici));
    for (int i = 1; i <= std::min(p.NumNervature, MaxNervature); ++i) {
        const TNERVATURE& r = p.ElencoNervature[i];
        in.Nervature.push_back({punti(r.Vertici, 0, r.NumVertici), r.Larghezza, r.Altezza, r.Descrizione});
    }
    for (int i = 1; i <= std::min(p.NumPareti, MaxPareti); ++i) {
        const TPARETI& w = p.Pareti[i];
        IngressoGeneratore::Parete parete;
        parete.Asse = punti(w.Vertici, 0, w.NumVertici);
        // One thickness for each point of the axis, hence NumVertici + 1 values, the same length
        // as Asse.
        parete.Spessori.assign(w.Spessori.begin(), w.Spessori.begin() + w.NumVertici + 1);
        parete.Tipo = w.Tipo;
        parete.E = w.ModuloElastico;
        parete.Altezza = w.Altezza;
        parete.Descrizione = w.Descrizione;
        in.Pareti.push_back(parete);
    }
    // Rotations go to the generator in radians.
    const double angolo = suite::Impostazioni().FattoriUnita[suite::Angolo];
    for (int i = 1; i <= std::min(p.NumPilastri, MaxPilastri); ++i) {
        const TPILASTRI& c = p.ElencoPilastri[i];
        in.Pilastri.push_back({{c.X, c.Y}, c.LatoX, c.LatoY, angolo > 0 ? c.Rotazione / angolo : c.Rotazione, c.Tipo,
                               c.ModuloElastico, c.AltezzaInferiore});
    }
    for (int i = 1; i <= p.CarichiZone.Num; ++i) {
        const CaricoZona& c = p.CarichiZone.Voci[i];
        in.CarichiZone.push_back({c.Zona, c.Condizione, c.Pressione});
    }
    for (int i = 1; i <= p.CarichiPilastri.Num; ++i) {
        const CaricoPilastro& c = p.CarichiPilastri.Voci[i];
        in.CarichiPilastri.push_back({c.Pilastro, c.Condizione, c.Valori});
    }
    for (int i = 1; i <= p.CarichiPareti.Num; ++i) {
        const CaricoParete& c = p.CarichiPareti.Voci[i];
        IngressoGeneratore::CaricoParete q;
        q.Parete = c.Parete;
        q.Condizione = c.Condizione;
        // The load holds one value per point of its wall, so the length comes from the wall it
        // names. A wall number outside 1..NumPareti gives n = 0, and a single value is copied.
        const int n = c.Parete >= 1 && c.Parete <= p.NumPareti ? p.Pareti[c.Parete].NumVertici : 0;
        q.Valori.assign(c.Valori.begin(), c.Valori.begin() + n + 1);
        in.CarichiPareti.push_back(q);
    }
    for (int i = 1; i <= p.CarichiConcentrati.Num; ++i) {
        const CaricoConcentrato& c = p.CarichiConcentrati.Voci[i];
        in.CarichiConcentrati.push_back({{c.X, c.Y}, c.Valori[0], c.Valori[1], c.Valori[2], c.Condizione});
    }
    for (int i = 1; i <= p.CarichiDistribuiti.Num; ++i) {
        const CaricoDistribuito& c = p.CarichiDistribuiti.Voci[i];
        in.CarichiDistribuiti.push_back({c.Pressione, punti(c.Vertici, 1, c.NumVertici), c.Condizione});
    }
    for (int i = 1; i <= p.CarichiLineari.Num; ++i) {
        const CaricoLineare& c = p.CarichiLineari.Voci[i];
        in.CarichiLineari.push_back(
            {c.Larghezza, c.Valori[0], c.Valori[1], c.Valori[2], c.Valori[3], {c.X1, c.Y1}, {c.X2, c.Y2}, c.Condizione});
    }
    for (int c = 1; c <= std::min(p.NumCondizioni, MaxCondizioni); ++c) in.NomiCondizioni.push_back(p.NomiCondizioni[c]);
    // The count is the size of the destination, so the project's array must hold at least as many
    // values.
    std::copy_n(p.DatiGeneraliPiastra.begin(), in.DatiGeneraliPiastra.size(), in.DatiGeneraliPiastra.begin());
    in.IntestazioneModello = p.IntestazioneModello;
    in.ParametriCreazione = ParametriDaProgetto(p.ParametriCreazione);
    in.PesoProprioAutomatico = p.PesoProprioAutomatico;
    return in;
}

bool GeneraModelloProgetto(ProgrammaWOLB& programma) {
    ProgettoPiastra& p = programma.progetto;
    GeneratoreVOMA g;
    const UscitaGeneratore u = CreaModelloVOMA(IngressoDaProgetto(programma), programma.opzioni.CartellaProgetto, g);
    // Set before the test, so a failed write also clears the flag left by an earlier generation.
    p.ModelloGenerato = u.Scritto;
    if (!u.Scritto) return false;
    // An index beyond the end of the generator's vector gives group 0.
    const auto gruppo = [](const std::vector<int>& v, int i) { return i < static_cast<int>(v.size()) ? v[i] : 0; };
    for (int i = 1; i <= std::min(p.NumZone, MaxZone); ++i) p.Zone[i].GruppoProprieta = gruppo(u.GruppoZona, i);
    for (int i = 1; i <= std::min(p.NumNervature, MaxNervature); ++i)
        p.ElencoNervature[i].GruppoProprieta = gruppo(u.GruppoNervatura, i);
    for (int i = 1; i <= std::min(p.NumPareti, MaxPareti); ++i) p.Pareti[i].GruppoProprieta = gruppo(u.GruppoParete, i);
    ElencoElementiStrutturali& s = p.ElementiStrutturali;
    // Entry 0 of the generator's list is not an element: a list of 6 entries gives Num = 5, with
    // names in 1..5.
    s.Num = std::min(static_cast<int>(u.ElementiStrutturali.size()) - 1, MaxElementiStrutturali);
    for (int k = 1; k <= s.Num; ++k) s.Nomi[k] = u.ElementiStrutturali[k];
    // The numbering of the structural elements may differ from the previous generation, so the old
    // visibility choices are dropped and everything is shown.
    for (auto& v : s.Visibili) std::fill(v.begin(), v.end(), true);
    p.ElemStrutturale = u.ElemStrutturale;
    p.TerrenoModello.Tipo = u.TerrenoModello.Parola;
    p.TerrenoModello.Costanti = u.TerrenoModello.Costanti;
    return true;
}

}  // namespace wolb
