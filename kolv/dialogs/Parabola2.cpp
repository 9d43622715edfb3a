/*
 * Edits the segments of a cable track in a grid, one row per segment, under an explanatory sketch,
 * and turns them into track vertices. FormShow copies the segments of row Tag of Copia into the
 * cells, and from then on the grid holds the working data. An edited end point is carried to the
 * start of the next row, so consecutive segments join, and the slopes are recomputed from the
 * cells. Button1Click reads and checks the whole grid, stores the segments, generates the vertices
 * and confirms. SetA() switches the abscissa convention, the headings and the sketch.
 */
#include "kolv/dialogs/Parabola2.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cmath>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "foundation/gui/GeneralProcGriglia.h"
#include "kolv/geometry/GeneratoreTracciato.h"

namespace kolv {
namespace {

// Grid columns count from 1: the start slope, the start x, z and y, the two type marks, the vertex
// height, the point step, the end x, z and y, and the end slope in column 12. The Qt table beneath
// counts from 0, hence the shifts by one wherever its own calls or signals are used.
constexpr int ColParabola = 5, ColLineare = 6, ColVertice = 7;
constexpr int AltezzaSchizzo = 135;

/// A mark of the sketch: the line 6 pixels past both ends, extension lines
/// from 6 pixels on one side to 30 on the other, slashes across the ends.
void QuotaSchizzo(QPainter& p, QPointF a, QPointF b, const QString& testo) {
    // The direction is taken from the larger extent of the two points, and n is perpendicular to
    // it, so one routine draws both the horizontal and the vertical marks.
    const bool orizzontale = std::abs(b.y() - a.y()) < std::abs(b.x() - a.x());
    const QPointF d = orizzontale ? QPointF(6, 0) : QPointF(0, 6);
    const QPointF n = orizzontale ? QPointF(0, 1) : QPointF(1, 0);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(a - d, b + d);
    for (const QPointF& q : {a, b}) {
        p.drawLine(q - 6 * n, q + 30 * n);
        // The thicker pen is for the slash alone; the thin one is restored because the second end
        // starts with its extension line.
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(q + QPointF(-3, 3), q + QPointF(3, -3));
        p.setPen(QPen(Qt::black, 1));
    }
    const QPointF m = (a + b) / 2;
    // The text box widens with the text, 10 pixels more than its advance and at least 120: a text
    // of 150 pixels gets 160. A long translation or length is therefore not cut.
    const double w = std::max(120, p.fontMetrics().horizontalAdvance(testo) + 10);
    const QRectF r = orizzontale ? QRectF(m.x() - w / 2, m.y() - 16, w, 14) : QRectF(m.x() + 3, m.y() - 7, w, 14);
    p.drawText(r, (orizzontale ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter, testo);
}

QString Pendenza(double x) { return QString::fromStdString(suite::FormatoFisso(x, 15, 5)); }

}  // namespace

TfrmParabola2::TfrmParabola2(ProgrammaKOLV& programma, QWidget* parent) : DialogoKOLV(programma, parent) {
    Button1->setText(Testo("0570Genera vertici"));
    Panel1 = new QWidget(this);
    Panel1->setAutoFillBackground(true);
    PaintBox1 = new QWidget(Panel1);
    // PaintBox1 is a plain widget with no paint code of its own; its paint events are caught in
    // eventFilter, which draws the sketch.
    PaintBox1->installEventFilter(this);
    StringGrid1 = new suite::StringGrid(this);
    StringGrid1->move(0, AltezzaSchizzo);
    StringGrid1->OnDrawCell = [this](QPainter& p, const QRect& r, int c, int riga) {
        suite::StringGrid& g = *StringGrid1;
        if (CellaRigaFinale(p, r, g, riga)) return true;
        if (c == ColParabola || c == ColLineare) {
            p.fillRect(r, g.palette().base());
            // Both type columns are drawn from the text of column 5: "1" puts the tick under the
            // linear column, and other text puts it under the parabola. The text of column 6 is
            // not consulted.
            const bool lineare = g.Cell(ColParabola, riga) == "1";
            suite::ImmagineCentrataInCella(p, suite::ImmagineSpunta(c == ColLineare ? lineare : !lineare), r);
            return true;
        }
        if (SolaLettura(c, riga)) p.fillRect(r, ColoreCelleNonEditabili);
        return false;
    };
    connect(StringGrid1, &QTableWidget::cellPressed, this, [this](int r, int c) {
        // cellPressed gives row and column from 0, while CambiaTipo expects column and row from 1.
        if (c + 1 == ColParabola || c + 1 == ColLineare) CambiaTipo(c + 1, r + 1);
    });
    // The cell editors come and go: each is watched from when it is shown.
    StringGrid1->viewport()->installEventFilter(this);
    connect(StringGrid1, &suite::StringGrid::CellEdited, this, [this](int c, int r) {
        // Columns 9 to 11 are the end point, so the next row has to follow before its slopes mean
        // anything. The slopes of the edited row are refreshed after a change in other columns
        // too.
        if (c >= 9 && c <= 11) Continuita(r);
        AggiornaPendenzeTratto(r);
    });
    Button3 = new QPushButton(Testo("0142Inserisci"), this);
    Button4 = new QPushButton(Testo("0087Cancella"), this);
    for (QPushButton* b : {Button3, Button4}) b->setAutoDefault(false);
    CreaInterruttore();
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
}

// In set A the start is measured from the left end of the beam and the end from the right, so
// joining two segments needs a conversion: on a beam of length 20, an end at 5 from the right is a
// start at 15. Otherwise both are global abscissas and the value passes unchanged.
double TfrmParabola2::InizioDaFine(double x2) const {
    return SetA() ? LunghezzaTrave(programma_.progetto, Trave) - x2 : x2;
}

// Rows 1 to RowCount() - 2 are segments, the others being the heading and the closing row. Slopes
// are computed, types change by mouse, and from row 2 on the start point comes from the row above.
// The vertex height is closed for a linear segment, which has no vertex.
bool TfrmParabola2::SolaLettura(int c, int riga) const {
    const suite::StringGrid& g = *StringGrid1;
    if (riga < 1 || riga > g.RowCount() - 2) return false;
    return c == 1 || c == 12 || c == ColParabola || c == ColLineare || (riga > 1 && c >= 2 && c <= 4) ||
           (c == ColVertice && g.Cell(ColParabola, riga) == "1");
}

// What is read-only depends on the position of a row and on its type, so this has to run again
// after rows are inserted or removed and after a type changes. Cells that have no item yet are
// skipped.
void TfrmParabola2::BloccaCelle() {
    suite::StringGrid& g = *StringGrid1;
    const int n = g.RowCount() - 2;
    RigheGriglia(g, n, {});
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= 12; ++c)
            if (SolaLettura(c, r))
                if (QTableWidgetItem* item = g.item(r - 1, c - 1)) item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // The background of read-only cells is chosen at drawing time, so a repaint is needed to show
    // the new state.
    g.viewport()->update();
}

void TfrmParabola2::FormShow() {
    setWindowTitle(Testo("0571Parametri generazione tracciato") + " " + Titolo);
    const bool a = SetA();
    const QString pend = Testo("0572pend.");
    QStringList titoli{Testo("0277tratto"), pend};
    if (a)
        titoli << "x'1 " + Testo("0573 da sin.") << Testo("0574quota") + " z'1" << "y'1";
    else
        titoli << "X " + Testo("0576sin") << "Z " + Testo("0576sin") << "Y " + Testo("0576sin");
    titoli << Testo("0578parab.") << Testo("0579lineare") << (a ? "z'v" : "Zv") << Testo("0580passo punti");
    if (a)
        titoli << "x'2 " + Testo("0575 da des.") << Testo("0574quota") + " z'2" << "y'2" << pend;
    else
        titoli << "X " + Testo("0577des") << "Z " + Testo("0577des") << "Y " + Testo("0577des") << pend + Testo("0577des");
    ImpostaGriglia(*StringGrid1, titoli, {40, 60, 80, 80, 80, 40, 40, 80, 80, 80, 80, 80, 60}, 23);
    StringGrid1->SetRowHeight(0, std::max(StringGrid1->RowHeight(0), 26));
    suite::StringGrid& g = *StringGrid1;
    // Works on a copy, so nothing reaches the cable before confirmation. With no Copia, or a Tag
    // below 1, the grid opens without segments.
    const GenerazioneCavo t = Copia && Tag >= 1 ? Copia->Righe[static_cast<std::size_t>(Tag)].Tratti : GenerazioneCavo{};
    const int n = std::clamp(t.N, 0, MaxTrattiGenerazione);
    // Two rows more than the segments: the heading and the closing row, which Button3Click uses as
    // the place to append.
    g.SetRowCount(n + 2);
    for (int r = 1; r <= n; ++r) {
        const DatiTratto d = LeggiTratto(t.Tratti[static_cast<std::size_t>(r)]);
        // The first entry is a filler so that the position in the array equals the grid column.
        // The slopes are not taken from the data; AggiornaPendenzeTratto writes them afterwards.
        const QString celle[12] = {QString(), TestoReale(d.x1), TestoReale(d.z1), TestoReale(d.y1),
                                   QString::number(d.tipo), d.tipo == 1 ? QString(" ") : QString(), TestoReale(d.zv),
                                   TestoReale(d.passo), TestoReale(d.x2), TestoReale(d.z2), TestoReale(d.y2), QString()};
        for (int c = 1; c <= 11; ++c) g.SetCell(c, r, celle[c]);
    }
    // Comes after the cells are filled, because whether a vertex cell is open depends on the type
    // text in column 5.
    BloccaCelle();
    for (int r = 1; r <= n; ++r) AggiornaPendenzeTratto(r);
    Disponi();
}

// The buttons hang below the grid and the form has a fixed size, so this has to run again whenever
// the number of rows changes.
void TfrmParabola2::Disponi() {
    suite::StringGrid& g = *StringGrid1;
    suite::DimensionaGriglia(g, 8);
    const int hb = Button1->sizeHint().height();
    const int y = AltezzaSchizzo + g.height() + hb / 4;
    int x = 8;
    for (QPushButton* b : {Button1, Button2, Button3, Button4}) {
        b->setGeometry(x, y, 110, hb);
        x += 116;
    }
    ImageOV->move(x, y + (hb - ImageOV->height()) / 2);
    x += ImageOV->width() + 8;
    MostraAvanzamento();
    // The form is as wide as the widest of the grid, the button row and the sketch, whose beam is
    // 600 or 800 pixels wide with a margin of 20 on each side.
    const int larghezza = std::max({g.width(), x, SetA() ? 640 : 840});
    Panel1->setGeometry(0, 0, larghezza, AltezzaSchizzo);
    PaintBox1->setGeometry(Panel1->rect());
    PaintBox1->update();
    setFixedSize(larghezza, y + static_cast<int>(1.3 * hb));
}

void TfrmParabola2::AggiornaPendenzeTratto(int r) {
    suite::StringGrid& g = *StringGrid1;
    if (r < 1 || r > g.RowCount() - 2) return;
    // Indexed by grid column, so v[2] and v[3] are the start x and z, v[7] the vertex and v[9] and
    // v[10] the end. The y columns play no part in the slopes.
    double v[12] = {};
    for (int c : {2, 3, 7, 9, 10}) {
        const auto x = RealeDigitato(g.Cell(c, r));
        if (!x) {
            // A row still holding a non-number has no slopes yet.
            g.SetCell(1, r, QString());
            g.SetCell(12, r, QString());
            return;
        }
        v[c] = *x;
    }
    const int tipo = InteroDigitato(g.Cell(ColParabola, r)).value_or(0);
    // The typed abscissas are converted in the same way as in Button1Click, so the slopes shown
    // refer to the segment that will be generated.
    const auto [X1, X2] = AscisseTratto(programma_.progetto, SetA() ? Trave : 0, v[2], v[9]);
    // The join between the two parabola branches is worked out for type 0 only; another type
    // passes on a default Raccordo.
    const Raccordo rc = tipo == 0 ? RaccordoParabole(X1, v[3], X2, v[10], v[7]) : Raccordo{};
    const auto m = PendenzaRaccordo(tipo, rc.esiste, X1, v[3], rc.xv, v[7], X2, v[10]);
    if (!m) return;
    g.SetCell(1, r, Pendenza(m->inizio));
    g.SetCell(12, r, Pendenza(m->fine));
}

// The type is held as "1" or "0" in column 5 whichever of the two columns was pressed. The locks
// are renewed because the vertex cell opens or closes with the type, and the slopes because they
// depend on it.
void TfrmParabola2::CambiaTipo(int colonna, int r) {
    suite::StringGrid& g = *StringGrid1;
    if (r < 1 || r > g.RowCount() - 2) return;
    const bool lineare = colonna == ColLineare;
    g.SetCell(ColParabola, r, lineare ? "1" : "0");
    g.SetCell(ColLineare, r, lineare ? " " : "");
    BloccaCelle();
    AggiornaPendenzeTratto(r);
}

void TfrmParabola2::DisegnaSchizzo(QPainter& p) {
    // Explanatory only: the same picture whatever the data.
    p.fillRect(PaintBox1->rect(), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    const double centro = PaintBox1->width() / 2.0;
    // The vertex stands 40 pixels right of the centre, so the two branches are visibly unequal:
    // the curve runs from 320 pixels before it to 240 after.
    const double c = centro + 40;
    const bool a = SetA();
    const double larghezza = a ? 600 : 800;
    const double sinistra = centro - larghezza / 2, destra = centro + larghezza / 2;
    const QBrush prefabbricato(QColor(150, 150, 150), Qt::BDiagPattern);
    const QBrush getto(QColor(120, 160, 120), Qt::FDiagPattern);
    p.setPen(Qt::black);
    if (a) {
        p.setBrush(prefabbricato);
        p.drawRect(QRectF(sinistra, 40, larghezza, 61));
    } else {
        p.setBrush(prefabbricato);
        p.drawRect(QRectF(sinistra, 70, larghezza, 41));
        p.setBrush(getto);
        p.drawRect(QRectF(sinistra, 40, larghezza, 30));
    }
    p.setBrush(Qt::NoBrush);
    // The parabola: down-curved under the precast beam, up-curved in the slab's set.
    QPolygonF parabola;
    // Screen y grows downwards. In set A the curve starts at 85 - 0.0004 * 320 * 320, about 44,
    // and has its lowest point at the vertex, 85. In the other set it starts at about 96 and rises
    // to 55.
    for (int x = -320; x <= 240; x += 40)
        parabola << QPointF(c + x, a ? 85 - 0.0004 * x * x : 55 + 0.0004 * x * x);
    p.setPen(QPen(a ? Qt::red : Qt::darkGreen, 1, Qt::DashLine));
    p.drawPolyline(parabola);
    const QPointF inizio = parabola.first(), fine = parabola.last();
    const QPointF vertice(c, a ? 85 : 55);
    if (a) {
        QuotaSchizzo(p, QPointF(sinistra, 22), QPointF(inizio.x(), 22), "x'1");
        QuotaSchizzo(p, QPointF(destra, 22), QPointF(fine.x(), 22), "x'2");
        QuotaSchizzo(p, QPointF(inizio.x() - 20, 101), QPointF(inizio.x() - 20, inizio.y()), "z'1");
        QuotaSchizzo(p, QPointF(fine.x() + 20, 101), QPointF(fine.x() + 20, fine.y()), "z'2");
        QuotaSchizzo(p, QPointF(vertice.x(), 101), vertice, "z'v");
        // The length is the one part of the picture taken from the project; the proportions do not
        // follow it.
        const QString lunghezza = QString::fromStdString(
            suite::FormatoGenerale(LunghezzaTrave(programma_.progetto, Trave), 15));
        QuotaSchizzo(p, QPointF(sinistra, 125), QPointF(destra, 125), Testo("0582Lunghezza trave") + " = " + lunghezza);
        // The rest belongs to the other set, whose dimensions start from global axes and not from
        // the two ends of the beam.
        return;
    }
    // The global axes from the left end of the beam's bottom.
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(sinistra - 20, 111), QPointF(destra + 10, 111));
    p.drawLine(QPointF(sinistra, 130), QPointF(sinistra, 20));
    p.setFont(QFont("Arial", 8));
    p.drawText(QPointF(destra + 12, 115), "X");
    p.drawText(QPointF(sinistra + 4, 26), "Z");
    QuotaSchizzo(p, QPointF(sinistra, 124), QPointF(inizio.x(), 124), "X " + Testo("0576sin"));
    QuotaSchizzo(p, QPointF(sinistra, 124), QPointF(fine.x(), 124), "X " + Testo("0577des"));
    QuotaSchizzo(p, QPointF(inizio.x() - 16, 111), QPointF(inizio.x() - 16, inizio.y()), "Z " + Testo("0576sin"));
    QuotaSchizzo(p, QPointF(fine.x() + 16, 111), QPointF(fine.x() + 16, fine.y()), "Z " + Testo("0577des"));
    QuotaSchizzo(p, QPointF(vertice.x(), 111), vertice, "Zv");
}

// Carries the whole end point of row r to the start of the next row, with the cells as they stand.
void TfrmParabola2::Continuita(int r) {
    for (int c = 9; c <= 11; ++c) Porta(c, r, StringGrid1->Cell(c, r));
}

void TfrmParabola2::Porta(int colonna, int r, const QString& testo) {
    suite::StringGrid& g = *StringGrid1;
    // The last segment has no successor, so nothing is carried from it. Columns other than 9 to 11
    // are refused too, which lets eventFilter pass on whatever cell is being edited.
    if (r < 1 || r + 1 > g.RowCount() - 2 || colonna < 9 || colonna > 11) return;
    if (colonna == 9) {
        // A start abscissa of set A is carried only once its end is a number.
        if (const auto x2 = RealeDigitato(testo)) g.SetCell(2, r + 1, TestoReale(InizioDaFine(*x2)));
        else if (!SetA()) g.SetCell(2, r + 1, testo);
    } else {
        // End z and y in columns 10 and 11 go to start columns 3 and 4. The text is copied as
        // typed, even if it is not a number yet.
        g.SetCell(colonna - 7, r + 1, testo);
    }
    // The slopes of the next row depend on the start point just changed; the row being edited is
    // left to the CellEdited handler.
    AggiornaPendenzeTratto(r + 1);
}

bool TfrmParabola2::eventFilter(QObject* watched, QEvent* event) {
    if (watched == PaintBox1 && event->type() == QEvent::Paint) {
        QPainter p(PaintBox1);
        DisegnaSchizzo(p);
        // The paint event is consumed here, so the widget does no painting of its own over the
        // sketch.
        return true;
    }
    // ChildPolished is used because a child may still be under construction when ChildAdded
    // arrives, and the cast to QLineEdit could then fail.
    if (watched == StringGrid1->viewport() && event->type() == QEvent::ChildPolished) {
        if (auto* editor = qobject_cast<QLineEdit*>(static_cast<QChildEvent*>(event)->child()))
            editor->installEventFilter(this);
    }
    // Each key released in a cell editor carries the text to the next row at once, before the edit
    // is committed, so the joined start point follows the typing.
    if (event->type() == QEvent::KeyRelease) {
        auto* editor = qobject_cast<QLineEdit*>(watched);
        // The cell under the editor: the key that closes it may already have moved the current cell.
        if (editor && editor->isVisible() && StringGrid1->viewport()->isAncestorOf(editor)) {
            const QModelIndex cella = StringGrid1->indexAt(editor->geometry().center());
            if (cella.isValid()) Porta(cella.column() + 1, cella.row() + 1, editor->text());
        }
    }
    return DialogoKOLV::eventFilter(watched, event);
}

void TfrmParabola2::Button3Click() {
    suite::StringGrid& g = *StringGrid1;
    const int n = g.RowCount() - 2;
    if (n >= MaxTrattiGenerazione) {
        suite::Bip();
        return;
    }
    // The new segment goes in at the current row. On the closing row it is appended: with 3
    // segments the highest position is 4. A current row above the first segment counts as 1.
    const int a = std::clamp(g.Row(), 1, n + 1);
    ApriRiga(g, n, a, 12);
    // A new segment starts as a parabola. The type has to be written before BloccaCelle, which
    // reads it to decide on the vertex cell.
    g.SetCell(ColParabola, a, "0");
    // The start cells are read-only from the second row on, so the user could not fill them; they
    // are taken from the end of the row above.
    if (a > 1) Continuita(a - 1);
    BloccaCelle();
    Disponi();
    g.SetCurrent(2, a);
}

void TfrmParabola2::Button4Click() {
    suite::StringGrid& g = *StringGrid1;
    const int n = g.RowCount() - 2;
    // A result of 0 means that no row was closed, and the grid stays as it is.
    if (ChiudiRigaCorrente(g, 12) == 0) return;
    // One segment fewer plus the heading and the closing row: (n - 1) + 2.
    g.SetRowCount(n + 1);
    // The rows may have moved up: a former second row that is now the first gets an editable start
    // point.
    BloccaCelle();
    Disponi();
}

void TfrmParabola2::Button1Click() {
    if (!Copia || Tag < 1) return;
    suite::StringGrid& g = *StringGrid1;
    const int n = g.RowCount() - 2;
    // The whole grid is read here before anything is stored, so a cell that cannot be read ends
    // the method with the cable unchanged.
    std::vector<DatiTratto> letti(static_cast<std::size_t>(n));
    for (int r = 1; r <= n; ++r) {
        DatiTratto& d = letti[static_cast<std::size_t>(r - 1)];
        if (!LeggiCellaReale(g, 2, r, d.x1) || !LeggiCellaReale(g, 3, r, d.z1) || !LeggiCellaReale(g, 4, r, d.y1) ||
            !LeggiCellaIntera(g, ColParabola, r, d.tipo) || !LeggiCellaReale(g, 7, r, d.zv) ||
            !LeggiCellaReale(g, 8, r, d.passo) || !LeggiCellaReale(g, 9, r, d.x2) || !LeggiCellaReale(g, 10, r, d.z2) ||
            !LeggiCellaReale(g, 11, r, d.y2))
            return;
    }
    RigaCavo& w = Copia->Righe[static_cast<std::size_t>(Tag)];
    w.Tratti.N = n;
    std::vector<TrattoTracciato> tratti;
    for (int r = 1; r <= n; ++r) {
        const DatiTratto& d = letti[static_cast<std::size_t>(r - 1)];
        // The segment is stored with its abscissas as typed, so the grid shows the same numbers
        // when it is opened again; only the generator gets the converted X1 and X2.
        ScriviTratto(w.Tratti.Tratti[static_cast<std::size_t>(r)], d);
        const auto [X1, X2] = AscisseTratto(programma_.progetto, SetA() ? Trave : 0, d.x1, d.x2);
        tratti.push_back({X1, d.z1, d.y1, X2, d.z2, d.y2, d.passo, d.zv, d.tipo});
    }
    PuntiTracciato p;
    p.N = w.Tracciato.N;
    // The generator receives the vertices and count the track has now. The copy stops at
    // MaxPuntiTracciato, and points count from 1 on both sides.
    for (int k = 1; k <= std::clamp(p.N, 0, MaxPuntiTracciato); ++k) {
        const Point3& q = w.Tracciato.Points[static_cast<std::size_t>(k)];
        p.X[static_cast<std::size_t>(k)] = q.X, p.Y[static_cast<std::size_t>(k)] = q.Y, p.Z[static_cast<std::size_t>(k)] = q.Z;
    }
    GeneraVerticiCavo(tratti, p, [] {
        suite::Bip();
        suite::MostraErrore(suite::TestoNumerato("0581numero punti eccessivo!"));
    });
    // The count and the points are stored together, since the count tells how many entries of
    // Points are in use.
    w.Tracciato.N = p.N;
    for (int k = 1; k <= p.N; ++k)
        w.Tracciato.Points[static_cast<std::size_t>(k)] = {p.X[static_cast<std::size_t>(k)], p.Y[static_cast<std::size_t>(k)],
                                                           p.Z[static_cast<std::size_t>(k)]};
    // The callback is optional, and it runs when the new vertices are already in Copia and before
    // the form is confirmed.
    if (AggiornaTracciato) AggiornaTracciato();
    Conferma();
}

}  // namespace kolv
