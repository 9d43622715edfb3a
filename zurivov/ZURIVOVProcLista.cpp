// Unit conversion of the archive and the routines that insert and delete
// groups, types and sections.
#include <algorithm>

#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "sections/ZurivovForme.h"
#include "zurivov/ZURIVOVProc.h"

namespace zurivov {
namespace {

// Multiplies by L^k. A factor below 1 is applied as a division by its
// reciprocal's power: going back from millimetres to centimetres then divides
// by exactly 10000 instead of multiplying by 0.1^4, which is not 1e-4 in
// binary and would leave a changed last digit in the file.
class Scala {
public:
    // Members are initialised in the order they are declared, and base_ needs dividi_, so the
    // declarations below must keep that order. A factor of 0.1 gives dividi_ true and base_ 10; a
    // factor of 10 gives false and 10.
    explicit Scala(double L) : L_(L), dividi_(L > 0 && L < 1), base_(dividi_ ? 1 / L : L) {}
    double Potenza(double x, int k) const {
        double f = 1;
        for (int i = 0; i < k; ++i) f *= base_;
        return dividi_ ? x / f : x * f;
    }
    /// x / L² / L.
    double Inversa3(double x) const { return dividi_ ? x * (base_ * base_) * base_ : x / (L_ * L_) / L_; }

private:
    double L_;
    bool dividi_;
    double base_;
};

// Each field is scaled by its power of length, so with a factor of 10 areas grow by 100 and
// moments by 10000. Accostamento, CoeffPlastico, RapportoAeff and the integer codes are left
// alone. A new field holding a dimension has to be added to the right group here.
void ScalaSezione(SezioneZurivov& s, const Scala& L) {
    auto l1 = [&L](double& x) { x = L.Potenza(x, 1); };
    auto l2 = [&L](double& x) { x = L.Potenza(x, 2); };
    auto l4 = [&L](double& x) { x = L.Potenza(x, 4); };
    for (double& x : s.XVertici) l1(x);
    for (double& y : s.YVertici) l1(y);
    for (double* x : {&s.Xg, &s.Yg, &s.Delta, &s.Sigma, &s.YParete, &s.Passo}) l1(*x);
    for (double* x : {&s.A, &s.AParete}) l2(*x);
    for (double* x : {&s.Jx, &s.Jy, &s.Jt, &s.JParete, &s.Jmin}) l4(*x);
    for (int i = 1; i <= s.NPuntiVerifica; ++i) {
        l1(s.QuotaPunto[static_cast<std::size_t>(i)]);
        double& c = s.CoeffPunto[static_cast<std::size_t>(i)];
        c = L.Inversa3(c);
    }
    for (int i = 1; i <= s.NQuotature; ++i) l1(s.Quotature[static_cast<std::size_t>(i)].Scostamento);
}

// Starts at 1 so that the placeholder's name does not take part in the search for a free one.
template <class Lista>
std::vector<std::string> Nomi(const Lista& lista) {
    std::vector<std::string> nomi;
    for (std::size_t i = 1; i < lista.size(); ++i) nomi.push_back(lista[i].Nome);
    return nomi;
}

// Limits an insertion point to 1 up to the list's size, placeholder included. With three entries
// the size is 4: p = 0 becomes 1, in front of the first entry, and p = 9 becomes 4, which appends.
// Index 0 is thus never displaced.
std::size_t Posizione(int p, std::size_t dimensione) {
    return static_cast<std::size_t>(std::clamp<std::int64_t>(p, 1, static_cast<std::int64_t>(dimensione)));
}

}  // namespace

void ScalaSezioneZurivov(SezioneZurivov& s, double fattore) { ScalaSezione(s, Scala(fattore)); }

void ScalaArchivio(ArchivioZurivov& archivio, double fattore) {
    const Scala L(fattore);
    for (GruppoZurivov& gruppo : archivio.Gruppi)
        for (TipoZurivov& tipo : gruppo.Tipi)
            for (SezioneZurivov& s : tipo.Sezioni) ScalaSezione(s, L);
}

// Takes the lowest free number, so with "x 1" and "x 3" present the base "x" gives "x 2". The list
// is finite, so the search ends.
std::string NomeUnico(const std::string& base, const std::vector<std::string>& nomi) {
    for (std::int64_t n = 1;; ++n) {
        std::string nome = base + " " + suite::InteroFile(n);
        if (std::find(nomi.begin(), nomi.end(), nome) == nomi.end()) return nome;
    }
}

void InserisciGruppo(ArchivioZurivov& archivio, int p) {
    GruppoZurivov nuovo;
    nuovo.Nome = NomeUnico(suite::TestoNumerato("0138nuovo gruppo"), Nomi(archivio.Gruppi));
    auto& lista = archivio.Gruppi;
    lista.insert(lista.begin() + static_cast<std::ptrdiff_t>(Posizione(p, lista.size())), std::move(nuovo));
}

// A g past the end makes at() throw std::out_of_range before anything has changed.
void InserisciTipo(ArchivioZurivov& archivio, int g, int p) {
    auto& lista = archivio.Gruppi.at(static_cast<std::size_t>(g)).Tipi;
    TipoZurivov nuovo;
    nuovo.Nome = NomeUnico(suite::TestoNumerato("0139nuovo tipo"), Nomi(lista));
    lista.insert(lista.begin() + static_cast<std::ptrdiff_t>(Posizione(p, lista.size())), std::move(nuovo));
}

// The name is unique only within this type; another type may hold a section with the same one.
void InserisciSezione(ArchivioZurivov& archivio, int g, int t, int p) {
    auto& lista = archivio.Gruppi.at(static_cast<std::size_t>(g)).Tipi.at(static_cast<std::size_t>(t)).Sezioni;
    SezioneZurivov nuova;  // the defaults of a new section
    nuova.Nome = NomeUnico(suite::TestoNumerato("0140nuova sezione"), Nomi(lista));
    lista.insert(lista.begin() + static_cast<std::ptrdiff_t>(Posizione(p, lista.size())), std::move(nuova));
}

// Positions outside the entries are ignored without notice. Refusing 0 keeps the placeholder in
// its place.
void CancellaGruppo(ArchivioZurivov& archivio, int p) {
    auto& lista = archivio.Gruppi;
    if (p >= 1 && static_cast<std::size_t>(p) < lista.size()) lista.erase(lista.begin() + p);
}

void CancellaTipo(ArchivioZurivov& archivio, int g, int p) {
    auto& lista = archivio.Gruppi.at(static_cast<std::size_t>(g)).Tipi;
    if (p >= 1 && static_cast<std::size_t>(p) < lista.size()) lista.erase(lista.begin() + p);
}

void CancellaSezione(ArchivioZurivov& archivio, int g, int t, int p) {
    auto& lista = archivio.Gruppi.at(static_cast<std::size_t>(g)).Tipi.at(static_cast<std::size_t>(t)).Sezioni;
    if (p >= 1 && static_cast<std::size_t>(p) < lista.size()) lista.erase(lista.begin() + p);
}

ProprietaSezione ProprietaPoligono(int n, const std::vector<double>& X, const std::vector<double>& Y) {
    const sections::SectionProperties p = sections::CaratteristicheSezione(n, X, Y);
    ProprietaSezione r;
    r.A = p.A;
    r.xG = p.xG;
    r.yG = p.yG;
    r.Jx = p.Ix;
    r.Jy = p.Iy;
    r.Larghezza = p.B;
    r.Altezza = p.H;
    return r;
}

}  // namespace zurivov
