#include "wolb/gui/GeometriaPiastra.h"

#include <QComboBox>

namespace wolb {

namespace {

using R = RuoloColonna;

void ElencaTipi(QComboBox& combo) {
    combo.addItems({TestoQ("0000inf."), TestoQ("0000sup."), TestoQ("0000inf.+sup.")});
}

/// Points 0..m of a path as a working copy (empty when m is -1 or out of range).
template <class Item>
std::vector<Punto2> Percorso(const Item& item, int capienza) {
    std::vector<Punto2> punti;
    const int m = std::min(item.NumVertici, capienza);
    for (int i = 0; i <= m; ++i) punti.push_back(item.Vertici[i]);
    return punti;
}

/// Stores a working path back as points 0..m (m = -1 when empty).
template <class Item>
void ScriviPercorso(Item& item, const std::vector<Punto2>& punti) {
    item.NumVertici = static_cast<int>(punti.size()) - 1;
    for (std::size_t i = 0; i < punti.size(); ++i) item.Vertici[static_cast<int>(i)] = punti[i];
}

}  // namespace

// ----------------------------------------------------------------------- ribs

TfrmNervature::TfrmNervature(ProgrammaWOLB& programma, QWidget* parent)
    : TfrmGrigliaPiastra(programma, "0000Nervature piastra", "0000nerv.  n.",
                         {{TestoQ("0000descrizione"), 180, R::Testo},
                          {TestoQ("0000tipo"), 80, R::Lista1},
                          {TestoQ("0000larghezza"), 80, R::Numero},
                          {TestoQ("0000altezza"), 80, R::Numero},
                          {TestoQ("0000geometria"), 50, R::Geometria},
                          {TestoQ("0000Disegna  etichetta"), 42, R::Etichetta}},
                         MaxNervature, parent) {
    setObjectName("frmNervature");
    ImageOVCliccabile = true;
    percorso_ = true;
    colorePercorso_ = QColor(128, 0, 0);
    titoloVertici_ = TestoQ("0000Vertici tracciato nervatura");
    titoloPoligono_ = TestoQ("0000Poligono nervatura");
    tagVertici_ = MaxVerticiZona + 1;
}

void TfrmNervature::RiempiListe() { ElencaTipi(*ComboBox1); }

void TfrmNervature::RiempiRiga(int r, int k) {
    const TNERVATURE& n = programma_.progetto.ElencoNervature[k];
    StringGrid1->SetCell(1, r, QString::fromStdString(n.Descrizione));
    StringGrid1->SetCell(2, r, TestoLista(2, n.Tipo));
    StringGrid1->SetCell(3, r, NumeroQ(n.Larghezza));
    StringGrid1->SetCell(4, r, NumeroQ(n.Altezza));
}

std::vector<Punto2> TfrmNervature::Geometria(int k) const {
    return Percorso(programma_.progetto.ElencoNervature[k], MaxVerticiZona);
}

void TfrmNervature::Memorizza(int n) {
    ProgettoPiastra& p = programma_.progetto;
    const auto vecchie = p.ElencoNervature;
    for (int r = 1; r <= n; ++r) {
        const RigaDialogo& riga = Righe[r - 1];
        TNERVATURE v = riga.Origine ? vecchie[riga.Origine] : TNERVATURE{};
        v.Descrizione = StringGrid1->Cell(1, r).toStdString();
        v.Tipo = IndiceLista(2, r, v.Tipo);
        v.Larghezza = Numero(3, r);
        v.Altezza = Numero(4, r);
        ScriviPercorso(v, riga.Punti);
        p.ElencoNervature[r] = v;
        p.EtichetteNervature[r] = EtichettaRiga(r);
    }
    p.NumNervature = n;
}

// -------------------------------------------------------------------- columns

TfrmPilastri::TfrmPilastri(ProgrammaWOLB& programma, QWidget* parent)
    : TfrmGrigliaPiastra(programma, "0000Pilastri", "0000pilastro  n.",
                         {{TestoQ("0000descrizione"), 180, R::Testo},
                          {TestoQ("0000tipo"), 80, R::Lista1},
                          {QStringLiteral("X"), 80, R::Numero},
                          {QStringLiteral("Y"), 80, R::Numero},
                          {TestoQ("0000Lato") + QStringLiteral(" x"), 80, R::Numero},
                          {TestoQ("0000Lato") + QStringLiteral(" y"), 80, R::Numero},
                          {QStringLiteral("rotaz."), 80, R::Numero},
                          {TestoQ("0000modulo elast."), 80, R::Numero},
                          {TestoQ("0000altezza inf."), 80, R::Numero},
                          {TestoQ("0000Disegna  etichetta"), 42, R::Etichetta}},
                         MaxPilastri, parent) {
    setObjectName("frmPilastri");
    ImageOVCliccabile = true;
}

void TfrmPilastri::RiempiListe() { ElencaTipi(*ComboBox1); }

void TfrmPilastri::RiempiRiga(int r, int k) {
    const TPILASTRI& c = programma_.progetto.ElencoPilastri[k];
    StringGrid1->SetCell(1, r, QString::fromStdString(c.Descrizione));
    StringGrid1->SetCell(2, r, TestoLista(2, c.Tipo));
    const double valori[] = {c.X, c.Y, c.LatoX, c.LatoY, c.Rotazione, c.ModuloElastico, c.AltezzaInferiore};
    for (int i = 0; i < 7; ++i) StringGrid1->SetCell(3 + i, r, NumeroQ(valori[i]));
}

void TfrmPilastri::Memorizza(int n) {
    ProgettoPiastra& p = programma_.progetto;
    const auto vecchi = p.ElencoPilastri;
    for (int r = 1; r <= n; ++r) {
        const RigaDialogo& riga = Righe[r - 1];
        TPILASTRI c = riga.Origine ? vecchi[riga.Origine] : TPILASTRI{};
        c.Descrizione = StringGrid1->Cell(1, r).toStdString();
        c.Tipo = IndiceLista(2, r, c.Tipo);
        double* campi[] = {&c.X, &c.Y, &c.LatoX, &c.LatoY, &c.Rotazione, &c.ModuloElastico, &c.AltezzaInferiore};
        for (int i = 0; i < 7; ++i) *campi[i] = Numero(3 + i, r);
        p.ElencoPilastri[r] = c;
        p.EtichettePilastri[r] = EtichettaRiga(r);
    }
    p.NumPilastri = n;
}

// ---------------------------------------------------------------------- walls

TfrmWOLBPareti::TfrmWOLBPareti(ProgrammaWOLB& programma, QWidget* parent)
    : TfrmGrigliaPiastra(programma, "0000Pareti", "0000parete  n.",
                         {{TestoQ("0000descrizione"), 180, R::Testo},
                          {TestoQ("0000tipo"), 80, R::Lista1},
                          {TestoQ("0000spessore"), 80, R::Numero},
                          {TestoQ("0000altezza"), 80, R::Numero},
                          {TestoQ("0000modulo elast."), 80, R::Numero},
                          {TestoQ("0000geometria"), 80, R::Geometria},
                          {TestoQ("0000Disegna  etichetta"), 42, R::Etichetta}},
                         MaxPareti, parent) {
    setObjectName("frmWOLBPareti");
    percorso_ = true;
    colorePercorso_ = QColor(255, 0, 0);
    titoloVertici_ = TestoQ("0000Vertici tracciato parete");
    titoloPoligono_ = TestoQ("0000Poligono parete");
    tagVertici_ = MaxVerticiParete + 1;
}

void TfrmWOLBPareti::RiempiListe() { ElencaTipi(*ComboBox1); }

void TfrmWOLBPareti::RiempiRiga(int r, int k) {
    const TPARETI& w = programma_.progetto.Pareti[k];
    StringGrid1->SetCell(1, r, QString::fromStdString(w.Descrizione));
    StringGrid1->SetCell(2, r, TestoLista(2, w.Tipo));
    StringGrid1->SetCell(3, r, NumeroQ(w.Spessori[0]));
    StringGrid1->SetCell(4, r, NumeroQ(w.Altezza));
    StringGrid1->SetCell(5, r, NumeroQ(w.ModuloElastico));
}

std::vector<Punto2> TfrmWOLBPareti::Geometria(int k) const {
    return Percorso(programma_.progetto.Pareti[k], MaxVerticiParete);
}

void TfrmWOLBPareti::Memorizza(int n) {
    ProgettoPiastra& p = programma_.progetto;
    const auto vecchie = p.Pareti;
    for (int r = 1; r <= n; ++r) {
        const RigaDialogo& riga = Righe[r - 1];
        TPARETI w = riga.Origine ? vecchie[riga.Origine] : TPARETI{};
        w.Descrizione = StringGrid1->Cell(1, r).toStdString();
        w.Tipo = IndiceLista(2, r, w.Tipo);
        const double spessore = Numero(3, r);
        w.Altezza = Numero(4, r);
        w.ModuloElastico = Numero(5, r);
        ScriviPercorso(w, riga.Punti);
        for (int i = 0; i <= w.NumVertici; ++i) w.Spessori[i] = spessore;
        p.Pareti[r] = w;
        p.EtichettePareti[r] = EtichettaRiga(r);
    }
    p.NumPareti = n;
}

}  // namespace wolb
