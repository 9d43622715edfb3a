/*
 * Edits the tendons of one beam, or of the whole structure, in a grid backed by the working copy
 * Copia. FormShow loads the copy from the project, MostraCaviGriglia writes one block of it into
 * the cells, LeggiCaviGriglia checks the cells and stores them back, and Button1Click saves the
 * copy to the project. Typed text lives in the cells until it is read, so inserting, deleting,
 * changing beam, opening a path and confirming all read the grid first. The path points have no
 * cell text: they are drawn, copied and cleared directly in Copia.
 */
#include "kolv/dialogs/Postesi2.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>
#include <limits>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/gui/GeneralProcGriglia.h"
#include "kolv/dialogs/EvidenziazioneRiga.h"

namespace kolv {
namespace {

// Columns count from 1 here, with column 0 for the row headings, while QTableWidget counts its
// cells from 0. Hence the + 1 and - 1 wherever Qt's own indices are used.
constexpr int ColonnaSezione = 3, ColonnaAcciaio = 4, ColonnaLato = 6, ColonnaTracciato = 10;
constexpr int RigheMostrate = 12;

// A ticked cell holds exactly one space and an unticked one is empty. The two functions must
// agree, and as both texts look blank, DisegnaCella paints the tick.
bool Spuntata(const QString& s) { return s == " "; }
QString Spunta(bool v) { return v ? QString(" ") : QString(); }

}  // namespace

TfrmPostesi2::TfrmPostesi2(ProgrammaKOLV& programma, QWidget* parent) : DialogoKOLV(programma, parent) {
    StringGrid1 = new suite::StringGrid(this);
    // Fourteen titles and fourteen widths, for columns 0 to 13. Moving a column means changing
    // both lists, the column constants and the literal column numbers used in the methods below.
    ImpostaGriglia(*StringGrid1,
                   {Testo("0141cavo"), Testo("0584descrizione"), Testo("0585numero   trefoli"), Testo("0273sezione"),
                    Testo("0586materiale"), Testo("0587tensione tiro iniziale"), Testo("0588lato tesatura"),
                    Testo("0589diametro      guaina"), Testo("0590coefficiente di attrito"),
                    Testo("0591ondulazione convenz."), Testo("0592tracciato"), Testo("0157etichetta     sez.long."),
                    Testo("0158etichetta     sez.trasv."), Testo("0593forze            distribuite")},
                   {40, 120, 44, 100, 100, 64, 70, 64, 64, 64, 80, 60, 60, 60}, 23);
    StringGrid1->OnKeyDown = [this](int& key, Qt::KeyboardModifiers shift) { Tasto(key, shift); };
    StringGrid1->OnDrawCell = [this](QPainter& p, const QRect& r, int c, int riga) { return DisegnaCella(p, r, c, riga); };
    connect(StringGrid1, &QTableWidget::cellPressed, this, [this](int r, int c) { CellaPremuta(c + 1, r + 1); });
    // The hand over the path cells, which open the path grid.
    StringGrid1->viewport()->setMouseTracking(true);
    // The mouse events of a table go to its viewport, not to the table itself, so the filter is
    // installed there.
    StringGrid1->viewport()->installEventFilter(this);
    evidenziazione_ = new EvidenziazioneRiga(
        *StringGrid1,
        [this](int riga) {
            // In set A a tendon is identified by its beam and its row within it; in the other set
            // the row is enough.
            if (Tag == InsiemeCaviA && EvidenziaCavoA) EvidenziaCavoA(TraveMostrata(), riga);
            if (Tag != InsiemeCaviA && EvidenziaCavoB) EvidenziaCavoB(riga);
        },
        programma_.stato.CavoEvidenziato);
    // Children of the viewport, so that MostraCombo can place them with the cell rectangle as
    // visualItemRect gives it.
    ComboBox1 = new QComboBox(StringGrid1->viewport());
    ComboBox2 = new QComboBox(StringGrid1->viewport());
    for (QComboBox* combo : {ComboBox1, ComboBox2}) {
        combo->hide();
        // The activated signal comes from a choice by the user, not from setCurrentIndex, so
        // opening the list in MostraCombo does not rewrite the cell.
        connect(combo, &QComboBox::activated, this, [this, combo](int) {
            const int colonna = combo == ComboBox1 ? ColonnaSezione : ColonnaAcciaio;
            StringGrid1->SetCell(colonna, StringGrid1->Row(), combo->currentText());
            combo->hide();
            StringGrid1->setFocus();
        });
    }
    Label11 = new QLabel(Testo("0583TRAVE"), this);
    QFont f = Label11->font();
    f.setBold(true);
    Label11->setFont(f);
    SpinEdit3 = new QSpinBox(this);
    connect(SpinEdit3, &QSpinBox::valueChanged, this, [this](int v) {
        if (v == trave_) return;
        // The grid still shows the old beam here, so it is read before trave_ changes; the other
        // way round its tendons would land in the new beam's block.
        if (!LeggiCaviGriglia()) {
            // A bad cell keeps the beam shown and its edits.
            const QSignalBlocker blocco(SpinEdit3);
            SpinEdit3->setValue(trave_);
            return;
        }
        trave_ = v;
        MostraCaviGriglia();
    });
    Button3 = new QPushButton(Testo("0142Inserisci"), this);
    Button4 = new QPushButton(Testo("0087Cancella"), this);
    // An auto-default button of a dialog can be fired by Enter, which here belongs to the grid.
    for (QPushButton* b : {Button3, Button4}) b->setAutoDefault(false);
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    CreaInterruttore();
}

// Tag must be set before showing, as it decides the title, the beam selector and the set loaded.
// The copy is loaded again at each showing.
void TfrmPostesi2::FormShow() {
    const ProgettoKOLV& p = programma_.progetto;
    setWindowTitle(Testo("0594Cavi di postensione") + " " +
                   (Tag == InsiemeCaviA ? Testo("0595applicati alle travi prefabbricate")
                                        : Testo("0596applicati alla struttura di 2a fase")));
    ComboBox1->clear();
    const ImpostazioniKOLV& k = programma_.impostazioni;
    // Strand types are numbered from 1. The loop stops at the declared count or at the end of the
    // names, whichever comes first.
    for (int i = 1; i <= k.NTipiTrefolo && i < static_cast<int>(k.NomeTipoTrefolo.size()); ++i)
        ComboBox1->addItem(QString::fromStdString(k.NomeTipoTrefolo[static_cast<std::size_t>(i)]));
    ComboBox2->clear();
    // Steel s becomes item s - 1; LeggiCaviGriglia relies on this when it turns an item back into
    // a steel number.
    for (int s = 1; s <= std::clamp(p.NAcciaiPrec, 0, MaxAcciaiPrec); ++s)
        ComboBox2->addItem(QString::fromStdString(p.AcciaioPrec[static_cast<std::size_t>(s)].Name));
    const bool selettore = Tag == InsiemeCaviA && p.NPref > 1;
    Label11->setVisible(selettore);
    SpinEdit3->setVisible(selettore);
    // The upper limit is at least 1, since std::clamp needs a range that is not reversed: with
    // NPref 0 the result is beam 1.
    trave_ = std::clamp(programma_.progetto.PrefVisualizzato, 1, std::max(p.NPref, 1));
    {
        // Narrowing the range can change the value and emit valueChanged, which would store the
        // old cells before the new copy is loaded.
        const QSignalBlocker blocco(SpinEdit3);
        SpinEdit3->setRange(1, std::max(p.NPref, 1));
        SpinEdit3->setValue(trave_);
    }
    CaricaCopiaCavi(p, Tag, Copia);
    MostraCaviGriglia();
    evidenziazione_->Attiva(true);
    MostraAvanzamento();
}

bool TfrmPostesi2::eventFilter(QObject* watched, QEvent* event) {
    if (watched == StringGrid1->viewport() && event->type() == QEvent::MouseMove) {
        const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
        // Outside the cells rowAt and columnAt return -1, which becomes 0 here and fails the test
        // below.
        const int riga = StringGrid1->rowAt(p.y()) + 1, colonna = StringGrid1->columnAt(p.x()) + 1;
        // RowCount includes the heading row and a closing row below the tendons, so 5 tendons make
        // 7 rows. The same - 2 gives the tendon count throughout.
        const bool mano = colonna == ColonnaTracciato && riga >= 1 && riga <= StringGrid1->RowCount() - 2;
        StringGrid1->viewport()->setCursor(mano ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    return DialogoKOLV::eventFilter(watched, event);
}

void TfrmPostesi2::hideEvent(QHideEvent* event) {
    evidenziazione_->Attiva(false);
    DialogoKOLV::hideEvent(event);
}

// Overwrites the cells of the beam shown with the copy, so anything typed must have been read by
// LeggiCaviGriglia before.
void TfrmPostesi2::MostraCaviGriglia() {
    suite::StringGrid& g = *StringGrid1;
    const int b = TraveMostrata();
    const int n = Copia.Blocchi[static_cast<std::size_t>(b)];
    RigheGriglia(g, n, {ColonnaSezione, ColonnaAcciaio, ColonnaLato, ColonnaTracciato, 11, 12, 13});
    const ProgettoKOLV& p = programma_.progetto;
    for (int r = 1; r <= n; ++r) {
        const RigaCavo& w = Copia.Riga(b, r);
        const CavoPosteso& c = w.Cavo;
        // A steel number outside 1..MaxAcciaiPrec shows as an empty name instead of indexing past
        // the table.
        const QString acciaio = c.Material >= 1 && c.Material <= MaxAcciaiPrec
                                    ? QString::fromStdString(p.AcciaioPrec[static_cast<std::size_t>(c.Material)].Name)
                                    : QString();
        // The position in the array is the column number. Entry 0 is not written, and entry 10
        // stays empty because DisegnaCella paints the path there.
        const QString celle[14] = {QString(), QString::fromStdString(c.Description), QString::number(c.Strands),
                                   QString::fromStdString(c.StrandType), acciaio, TestoReale(c.InitialStress),
                                   QString::number(c.JackingEnd), TestoReale(c.DuctDiameter), TestoReale(c.Friction),
                                   TestoReale(c.Wobble), QString(), Spunta(w.Etichetta.EtichettaMostrata[1]),
                                   Spunta(w.Etichetta.EtichettaMostrata[2]), Spunta(c.DistributedForces != 0)};
        for (int col = 1; col < 14; ++col) g.SetCell(col, r, celle[col]);
    }
    // The grid gets its size first, because Disponi places the buttons from its height.
    suite::DimensionaGriglia(g, RigheMostrate);
    Disponi();
    g.viewport()->update();
}

void TfrmPostesi2::Disponi() {
    suite::StringGrid& g = *StringGrid1;
    g.move(0, 0);
    const int hb = Button1->sizeHint().height();
    const int y = g.height() + hb / 4;
    // Four buttons 90 wide at steps of 96 start at 8, 104, 200 and 296, which leaves x at 392 for
    // the image, the label and the beam selector.
    int x = 8;
    for (QPushButton* b : {Button3, Button4, Button1, Button2}) {
        b->setGeometry(x, y, 90, hb);
        x += 96;
    }
    ImageOV->move(x, y + (hb - ImageOV->height()) / 2);
    x += ImageOV->width() + 6;
    Label11->setGeometry(x + 12, y + 4, 60, 18);
    SpinEdit3->setGeometry(x + 76, y, 50, hb);
    setFixedSize(std::max(g.width(), x + 130), y + static_cast<int>(1.3 * hb));
}

// Works in two passes: the first checks the numeric cells of all rows, the second stores them. On
// false the copy is therefore untouched, never half updated. Paths and stretches are not in the
// cells and stay as they are.
bool TfrmPostesi2::LeggiCaviGriglia() {
    suite::StringGrid& g = *StringGrid1;
    const int b = TraveMostrata();
    const int n = g.RowCount() - 2;
    for (int r = 1; r <= n; ++r) {
        int intero = 0;
        double x = 0;
        if (!LeggiCellaIntera(g, 2, r, intero, 0)) return false;
        for (int c : {5, 7, 8, 9})
            if (!LeggiCellaReale(g, c, r, x)) return false;
    }
    const ImpostazioniKOLV& k = programma_.impostazioni;
    Copia.Blocchi[static_cast<std::size_t>(b)] = n;
    for (int r = 1; r <= n; ++r) {
        RigaCavo& w = Copia.Riga(b, r);
        CavoPosteso& c = w.Cavo;
        c.Description = g.Cell(1, r).toStdString();
        c.StrandType = g.Cell(ColonnaSezione, r).toStdString();
        // The area follows from the strand name: the first type with that name gives it, and a
        // name not in the table leaves 0.
        c.Area = 0;
        for (int i = 1; i <= k.NTipiTrefolo && i < static_cast<int>(k.NomeTipoTrefolo.size()); ++i)
            if (k.NomeTipoTrefolo[static_cast<std::size_t>(i)] == c.StrandType) {
                c.Area = k.AreaTipoTrefolo[static_cast<std::size_t>(i)];
                break;
            }
        c.Strands = InteroDigitato(g.Cell(2, r)).value_or(0);
        // An unknown steel name keeps the tendon's steel.
        for (int i = ComboBox2->count() - 1; i >= 0; --i)
            if (ComboBox2->itemText(i) == g.Cell(ColonnaAcciaio, r)) {
                c.Material = i + 1;
                break;
            }
        c.InitialStress = RealeDigitato(g.Cell(5, r)).value_or(0);
        // This column is not checked in the first pass; a text that is no number keeps the side
        // already stored.
        c.JackingEnd = InteroDigitato(g.Cell(ColonnaLato, r)).value_or(c.JackingEnd);
        c.DuctDiameter = RealeDigitato(g.Cell(7, r)).value_or(0);
        c.Friction = RealeDigitato(g.Cell(8, r)).value_or(0);
        c.Wobble = RealeDigitato(g.Cell(9, r)).value_or(0);
        w.Etichetta.EtichettaMostrata[1] = Spuntata(g.Cell(11, r));
        w.Etichetta.EtichettaMostrata[2] = Spuntata(g.Cell(12, r));
        c.DistributedForces = Spuntata(g.Cell(13, r)) ? 1 : 0;
    }
    return true;
}

// A tendon without description is named by its number in the whole copy: with Scostamento 7, row 2
// gives 9. Set A adds the beam number.
QString TfrmPostesi2::PreparaTitoloTracciato(int r) const {
    const int b = TraveMostrata();
    const int w = Copia.Scostamento(b) + r;
    QString t = StringGrid1->Cell(1, r);
    if (t.isEmpty()) t = Testo("0141cavo") + " " + QString::number(w);
    if (Tag == InsiemeCaviA) t += " " + Testo("0291trave") + " " + QString::number(b);
    return t;
}

void TfrmPostesi2::Button3Click() {
    suite::StringGrid& g = *StringGrid1;
    const int b = TraveMostrata();
    const int n = g.RowCount() - 2;
    // The grid first, so the rows below keep what was typed in them.
    if (!LeggiCaviGriglia()) return;
    // The new tendon takes the place of the current row. With 4 tendons, the closing row 5 appends
    // it at the end.
    const int a = std::clamp(g.Row(), 1, n + 1);
    RigaCavo nuovo = CavoNuovo(programma_.impostazioni);
    if (ComboBox1->count() > 1) nuovo.Cavo.StrandType = ComboBox1->itemText(1).toStdString();
    if (!InserisciCavo(Copia, b, a, nuovo)) {
        suite::Bip();
        return;
    }
    // The redraw fills the new row with the stored defaults, so the cells can be emptied only
    // after it. These changes are in the grid alone until the next LeggiCaviGriglia.
    MostraCaviGriglia();
    // Description, strands, stress and diameter start empty.
    for (int c : {1, 2, 5, 7}) g.SetCell(c, a, QString());
    if (ComboBox2->count() > 0) g.SetCell(ColonnaAcciaio, a, ComboBox2->itemText(0));
    g.SetCurrent(1, a);
}

void TfrmPostesi2::Button4Click() {
    suite::StringGrid& g = *StringGrid1;
    const int n = g.RowCount() - 2;
    const int a = g.Row();
    if (n < 1 || a < 1 || a > n) {
        suite::Bip();
        return;
    }
    // Keeps the edits of the other rows through the redraw. All rows are checked, so a bad cell
    // stops the deletion even when it is in row a.
    if (!LeggiCaviGriglia()) return;
    CancellaCavo(Copia, TraveMostrata(), a);
    MostraCaviGriglia();
}

// Switches between 1 and 2: 1 gives 2, while 2, 3 or an unreadable text gives 1. Value 3, both
// ends, is thus never set here.
void TfrmPostesi2::CommutaLatoTiro(int r) {
    const int lato = InteroDigitato(StringGrid1->Cell(ColonnaLato, r)).value_or(3);
    StringGrid1->SetCell(ColonnaLato, r, QString::number(lato == 1 ? 2 : 1));
}

void TfrmPostesi2::MostraCombo(QComboBox& combo, int colonna, int riga) {
    const QRect cella = StringGrid1->visualItemRect(StringGrid1->item(riga - 1, colonna - 1));
    combo.setGeometry(cella.x() + 2, cella.y() + (cella.height() - combo.sizeHint().height()) / 2, cella.width() - 2,
                      combo.sizeHint().height());
    // A text missing from the list makes findText return -1, which leaves the box with nothing
    // selected.
    combo.setCurrentIndex(combo.findText(StringGrid1->Cell(colonna, riga)));
    combo.show();
    combo.setFocus();
}

void TfrmPostesi2::CellaPremuta(int colonna, int riga) {
    const int n = StringGrid1->RowCount() - 2;
    // Headings and the closing row have no tendon behind them, so a press there does nothing.
    if (riga < 1 || riga > n || colonna < 1) return;
    if (colonna >= 11) {
        StringGrid1->SetCell(colonna, riga, Spunta(!Spuntata(StringGrid1->Cell(colonna, riga))));
    } else if (colonna == ColonnaSezione) {
        MostraCombo(*ComboBox1, colonna, riga);
    } else if (colonna == ColonnaAcciaio) {
        MostraCombo(*ComboBox2, colonna, riga);
    } else if (colonna == ColonnaLato) {
        CommutaLatoTiro(riga);
    } else if (colonna == ColonnaTracciato) {
        // The path opens on the copy, so the cells are stored first, and a bad one keeps it
        // closed. The row handed over counts through the whole copy, not within the beam.
        if (!LeggiCaviGriglia()) return;
        if (MostraTracciato) MostraTracciato(Copia.Scostamento(TraveMostrata()) + riga, PreparaTitoloTracciato(riga));
        StringGrid1->viewport()->update();
    }
}

// Handles its own keys first, then passes the rest to the common grid handler, and last adds what
// concerns the paths. Setting key to 0 marks it as used up.
void TfrmPostesi2::Tasto(int& key, Qt::KeyboardModifiers shift) {
    suite::StringGrid& g = *StringGrid1;
    const int n = g.RowCount() - 2;
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && g.Col() == ColonnaTracciato) {
        CellaPremuta(ColonnaTracciato, g.Row());
        key = 0;
        return;
    }
    if (key == Qt::Key_Space && g.Col() == ColonnaLato && g.Row() >= 1 && g.Row() <= n) {
        CommutaLatoTiro(g.Row());
        key = 0;
        return;
    }
    // Shift alone leaves an open list in place; the other keys that get this far close it.
    if (key != Qt::Key_Shift) {
        ComboBox1->hide();
        ComboBox2->hide();
    }
    if (key == Qt::Key_Tab) {
        key = 0;
        return;
    }
    if (key == Qt::Key_F4) {
        CommutaAvanzamento();
        key = 0;
        return;
    }
    // Taken before TastoGriglia, which receives key by reference and works on the grid: the code
    // below needs the key, cell and selection as they were when pressed.
    const int tasto = key;
    const QRect sel = g.Selection();
    const int colonna = g.Col(), riga = g.Row();
    suite::TastoGriglia(g, key, shift, programma_.impostazioni.AvanzamentoAutomaticoCursore, false);
    const bool ctrl = shift & Qt::ControlModifier, maiuscole = shift & Qt::ShiftModifier;
    if ((ctrl && tasto == Qt::Key_C) || (!maiuscole && tasto == Qt::Key_Insert)) {
        // Paths have no cell text, so they travel through Appunti, whenever the selection spans
        // their column: columns 8 to 12 do, 1 to 6 do not.
        if (sel.left() <= ColonnaTracciato && sel.right() >= ColonnaTracciato)
            CopiaTracciati(Copia, TraveMostrata(), sel.top(), sel.bottom(), Appunti);
    } else if ((ctrl && tasto == Qt::Key_V) || (maiuscole && tasto == Qt::Key_Insert)) {
        // The text came from outside: only what lands on the grid's tendons counts.
        const QString testo = QApplication::clipboard()->text();
        if (IncollaTracciati(Copia, TraveMostrata(), colonna, riga, testo.toStdString(), ColonnaTracciato, Appunti) > 0)
            g.viewport()->update();
    }
    if (tasto == Qt::Key_Delete && shift == Qt::NoModifier) {
        const int b = TraveMostrata();
        // The selection may reach the headings or the closing row, so it is cut to rows 1..n
        // before Copia.Riga is used.
        for (int r = std::max(sel.top(), 1); r <= std::min(sel.bottom(), n); ++r) {
            if (sel.left() <= ColonnaLato && sel.right() >= ColonnaLato) g.SetCell(ColonnaLato, r, "1");
            if (sel.left() <= ColonnaTracciato && sel.right() >= ColonnaTracciato) {
                RigaCavo& w = Copia.Riga(b, r);
                // The points go back to the default Point3 but their number N stays, while the
                // stretches are dropped. This acts on the copy at once, without waiting for
                // LeggiCaviGriglia.
                for (int k = 1; k <= std::clamp(w.Tracciato.N, 0, MaxPuntiTracciato); ++k)
                    w.Tracciato.Points[static_cast<std::size_t>(k)] = Point3{};
                w.Tratti.N = 0;
            }
        }
        g.viewport()->update();
    }
}

void TfrmPostesi2::DisegnaLatoTiro(QPainter& painter, const QRect& rect, int lato) {
    // The tendon as a line, a jack's arrow at the end pulled: 1 left, 2 right, 3 both.
    painter.save();
    painter.fillRect(rect, StringGrid1->palette().base());
    const int y = rect.center().y(), x0 = rect.left() + 10, x1 = rect.right() - 10;
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(x0, y, x1, y);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::red);
    // The base of the arrow is at x and its tip 7 pixels away: to the left with verso -1, to the
    // right with 1. Any side other than 1, 2 or 3 draws the bare line.
    auto freccia = [&](int x, int verso) {
        painter.drawPolygon(QPolygon{QPoint(x + 7 * verso, y), QPoint(x, y - 4), QPoint(x, y + 4)});
    };
    if (lato == 1 || lato == 3) freccia(x0 - 1, -1);
    if (lato == 2 || lato == 3) freccia(x1 + 1, 1);
    painter.restore();
}

// Returns true when the cell has been painted here, false to leave it to the grid. The closing row
// is dealt with first, as it has no row in the copy to read a path from.
bool TfrmPostesi2::DisegnaCella(QPainter& painter, const QRect& rect, int colonna, int riga) {
    suite::StringGrid& g = *StringGrid1;
    if (CellaRigaFinale(painter, rect, g, riga)) return true;
    if (colonna >= 11) {
        painter.fillRect(rect, g.palette().base());
        suite::ImmagineCentrataInCella(painter, suite::ImmagineSpunta(Spuntata(g.Cell(colonna, riga))), rect);
        return true;
    }
    if (colonna == ColonnaSezione || colonna == ColonnaAcciaio) {
        CellaTendina(painter, rect, g, g.Cell(colonna, riga));
        return true;
    }
    if (colonna == ColonnaLato) {
        DisegnaLatoTiro(painter, rect, g.Cell(colonna, riga).trimmed().toInt());
        return true;
    }
    if (colonna != ColonnaTracciato) return false;
    painter.fillRect(rect, g.palette().base());
    const TracciatoCavo& t = Copia.Riga(TraveMostrata(), riga).Tracciato;
    const int n = std::clamp(t.N, 0, MaxPuntiTracciato);
    if (n < 1) return true;
    // The miniature: x along the tendon, twice the height across.
    double x0 = 1e30, x1 = -1e30, v0 = 1e30, v1 = -1e30;
    for (int k = 1; k <= n; ++k) {
        const Point3& q = t.Points[static_cast<std::size_t>(k)];
        x0 = std::min(x0, q.X), x1 = std::max(x1, q.X), v0 = std::min(v0, 2 * q.Z), v1 = std::max(v1, 2 * q.Z);
    }
    // Each direction gets its own scale and the smaller one is used for both, so the path fits
    // without distortion. A path 20 long and 1 high in an 80 by 20 cell gives sx 3.2 and sv 7.5
    // (the height counts double), so s is 3.2. A direction without extent gives 1e30 and so leaves
    // the choice to the other.
    const double sx = x1 > x0 ? 0.8 * rect.width() / (x1 - x0) : 1e30;
    const double sv = v1 > v0 ? 0.75 * rect.height() / (v1 - v0) : 1e30;
    const double s = std::min(sx, sv);
    QPolygon linea;
    for (int k = 1; k <= n; ++k) {
        const Point3& q = t.Points[static_cast<std::size_t>(k)];
        // With no extent either way, as after Delete has reset the points, s is 1e30 and the
        // factor becomes 0: all points fall on the centre of the cell.
        const double px = (q.X - (x0 + x1) / 2) * (s >= 1e30 ? 0 : s) + rect.center().x();
        // Minus s because Z grows upwards and the painter's y downwards.
        const double py = (2 * q.Z - (v0 + v1) / 2) * (s >= 1e30 ? 0 : -s) + rect.center().y();
        linea << QPoint(static_cast<int>(std::lround(px)), static_cast<int>(std::lround(py)));
    }
    painter.setPen(Qt::gray);
    // The grey line one pixel higher goes first, so that the black one lies over it.
    painter.drawPolyline(linea.translated(0, -1));
    painter.setPen(Qt::black);
    painter.drawPolyline(linea);
    painter.setBrush(Qt::red);
    painter.setPen(Qt::red);
    // first() and last() need at least one point, which the early return for n < 1 ensures.
    painter.drawEllipse(linea.first(), 2, 2);
    painter.drawEllipse(linea.last(), 2, 2);
    return true;
}

// A bad cell leaves the dialog open and the project unchanged. Otherwise the copy reaches the
// project before Conferma is called.
void TfrmPostesi2::Button1Click() {
    if (!LeggiCaviGriglia()) return;
    SalvaCopiaCavi(Copia, programma_.progetto);
    Conferma();
}

}  // namespace kolv
