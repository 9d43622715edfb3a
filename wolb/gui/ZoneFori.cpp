/*
 * Edits the slab's constant-thickness zones and its holes on two tabbed grids, working on copies
 * until Ok writes them to the project. FormShow fills each grid and a parallel list of rows that
 * holds what the cells cannot: the vertices, the label data and the entry the row came from.
 * Inserting and deleting must change grid and list together, because grid row r belongs to list
 * item r - 1. A click on the geometry column opens the vertex dialog, and Disegna paints the
 * points as a thumbnail. Button3Click checks the thicknesses first, then rebuilds both project
 * arrays.
 */
#include "wolb/gui/ZoneFori.h"

#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

#include "foundation/Initiera.h"
#include "foundation/Testi.h"
#include "foundation/gui/GeneralProcLayout.h"
#include "wolb/gui/GrigliaWOLB.h"

namespace wolb {

namespace {

// Data rows up to which a page accepts insertion. The heading and the grey end row come on top, so
// it stops at a RowCount of 12.
constexpr int RigheMassime = 10;
constexpr int RigheVisibili = 6;

}  // namespace

TfrmZoneFori::TfrmZoneFori(ProgrammaWOLB& programma, QWidget* parent) : QDialog(parent), programma_(programma) {
    setObjectName("frmZoneFori");
    setWindowTitle(QStringLiteral(" ") + TestoQ("0000Zone e fori della piastra"));
    PageControl1 = new QTabWidget(this);
    PageControl1->setFont(QFont("Arial Narrow"));
    TabSheet1 = new QWidget;
    TabSheet3 = new QWidget;
    PageControl1->addTab(TabSheet1, TestoQ("0000Zone a spessore costante"));
    PageControl1->addTab(TabSheet3, TestoQ("0000Forature"));
    Panel1 = new QFrame(TabSheet1);
    Panel2 = new QFrame(TabSheet3);
    for (QFrame* f : {Panel1, Panel2}) f->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StringGrid1 = new GrigliaDialogo(Panel1);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid2 = new GrigliaDialogo(Panel2);
    StringGrid2->setObjectName("StringGrid2");
    Button1 = new QPushButton(TestoQ("0000Inserisci"), TabSheet1);
    Button2 = new QPushButton(TestoQ("0000Cancella"), TabSheet1);
    Button6 = new QPushButton(TestoQ("0000Inserisci"), TabSheet3);
    Button7 = new QPushButton(TestoQ("0000Cancella"), TabSheet3);
    Button3 = new QPushButton(TestoQ("0000Ok"), this);
    Button4 = new QPushButton(TestoQ("0000Annulla"), this);
    // Push buttons in a QDialog are auto-default, so Enter typed in a grid could press one of
    // them.
    for (QPushButton* b : {Button1, Button2, Button3, Button4, Button6, Button7}) b->setAutoDefault(false);
    // The picture only shows the switch here: F4 turns it.
    ImageOV = InterruttoreAvanzamento(*this, programma_.opzioni.AvanzamentoAutomatico, SoloTastoF4);
    // One vertex dialog serves both pages; MouseDown loads it with the clicked row's points and
    // sets its title each time.
    frmVertici = new TfrmVertici(programma_, this);

    StringGrid1->SetColCount(5);
    const int larghezze1[] = {40, 220, 60, 60, 42};
    for (int c = 0; c < 5; ++c) StringGrid1->SetColWidth(c, larghezze1[c]);
    StringGrid2->SetColCount(4);
    const int larghezze2[] = {40, 220, 60, 42};
    for (int c = 0; c < 4; ++c) StringGrid2->SetColWidth(c, larghezze2[c]);
    // Must follow the creation of ImageOV, which Prepara passes on to the grid's key handling.
    Prepara(*StringGrid1, 1);
    Prepara(*StringGrid2, 2);

    connect(Button1, &QPushButton::clicked, this, [this] { AggiungiRigaScheda(1); });
    connect(Button2, &QPushButton::clicked, this, [this] { TogliRigaScheda(1); });
    connect(Button6, &QPushButton::clicked, this, [this] { AggiungiRigaScheda(2); });
    connect(Button7, &QPushButton::clicked, this, [this] { TogliRigaScheda(2); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmZoneFori::Prepara(GrigliaDialogo& g, int scheda) {
    g.SetRowHeight(1, 23);
    g.SetRowCount(2);
    g.verticalHeader()->setFont(QFont("Arial", 8));
    // Typing is limited to the data rows, 1 to RowCount - 2: with three zones RowCount is 5 and
    // row 4 is the end row. The geometry and label columns change through clicks, the label also
    // through the space bar.
    g.Modificabile = [this, &g, scheda](int c, int r) {
        return r >= 1 && r <= g.RowCount() - 2 && c != ColonnaGeometria(scheda) && c != ColonnaEtichetta(scheda);
    };
    // Returns true for the cells painted here and false for the rest. The end row is tested first,
    // so it is grey in the label and geometry columns too.
    g.OnDrawCell = [this, &g, scheda](QPainter& p, const QRect& rect, int c, int r) {
        if (r == g.RowCount() - 1) {
            suite::CellaGrigia(p, rect, g);
            return true;
        }
        if (c == ColonnaEtichetta(scheda)) {
            p.fillRect(rect, g.palette().base());
            // A single space in the cell means ticked, an empty text unticked. FormShow,
            // MouseDown, the space bar and Button3Click rely on the same convention.
            suite::ImmagineCentrataInCella(p, suite::ImmagineSpunta(g.Cell(c, r) == QStringLiteral(" ")), rect);
            return true;
        }
        if (c == ColonnaGeometria(scheda)) {
            p.fillRect(rect, g.palette().base());
            Disegna(p, rect, scheda, r);
            return true;
        }
        return false;
    };
    CollegaTastiGriglia(g, programma_.opzioni.AvanzamentoAutomatico, ImageOV);
    // The handler in place after CollegaTastiGriglia is copied before it is replaced. The new one
    // toggles the tick on the space bar and then calls the old one, so swapping these steps would
    // lose the ordinary keys.
    auto tasti = g.OnKeyDown;
    g.OnKeyDown = [this, &g, scheda, tasti](int& key, Qt::KeyboardModifiers shift) {
        const int r = g.Row();
        if (key == Qt::Key_Space && g.Col() == ColonnaEtichetta(scheda) && r >= 1 && r <= g.RowCount() - 2)
            g.SetCell(g.Col(), r, g.Cell(g.Col(), r) == QStringLiteral(" ") ? QString() : QStringLiteral(" "));
        tasti(key, shift);
    };
    // Without tracking, Qt sends move events only while a button is held, and the cursor set in
    // eventFilter would not follow the pointer.
    g.viewport()->setMouseTracking(true);
    g.viewport()->installEventFilter(this);
}

void TfrmZoneFori::showEvent(QShowEvent* event) {
    // Sized before the dialog places itself, so that it opens centred on the
    // screen as the model dialogs do, not grown from the centre down and right.
    FormShow();
    QDialog::showEvent(event);
}

bool TfrmZoneFori::eventFilter(QObject* oggetto, QEvent* evento) {
    for (int scheda : {1, 2}) {
        GrigliaDialogo& g = Griglia(scheda);
        if (oggetto != g.viewport()) continue;
        if (evento->type() != QEvent::MouseButtonPress && evento->type() != QEvent::MouseMove) break;
        const auto* mouse = dynamic_cast<QMouseEvent*>(evento);
        if (!mouse) break;
        if (evento->type() == QEvent::MouseButtonPress) {
            // Model indexes start at 0 and leave out the headings, while grid cells count them:
            // index column 2, row 0 is cell column 3, row 1, the geometry of the first zone.
            const QModelIndex i = g.indexAt(mouse->position().toPoint());
            if (!i.isValid()) break;
            // The current cell is set by hand because a press on the geometry column is swallowed
            // below and never reaches the grid.
            g.SetCurrent(i.column() + 1, i.row() + 1);
            MouseDown(scheda, i.column() + 1, i.row() + 1, g.viewport()->mapToGlobal(mouse->position().toPoint()));
            return i.column() + 1 == ColonnaGeometria(scheda);
        }
        if (evento->type() == QEvent::MouseMove) {
            const int x = mouse->position().toPoint().x(), y = mouse->position().toPoint().y();
            // The hand covers everything to the right of the geometry column's left edge, so it
            // takes in the label column too.
            const int sinistra = g.columnViewportPosition(ColonnaGeometria(scheda) - 1);
            int fondo = 0;
            const int ultima = scheda == 1 ? g.RowCount() - 2 : g.RowCount() - 1;
            for (int r = 1; r <= ultima; ++r) fondo += g.RowHeight(r);
            g.viewport()->setCursor(x > sinistra && y >= 0 && y < fondo ? Qt::PointingHandCursor : Qt::ArrowCursor);
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}

void TfrmZoneFori::Dimensiona(GrigliaDialogo& g) {
    // Six data rows and the end row show; more rows bring the scroll bar.
    int larghezza = g.BorderWidth();
    // The height does not depend on the number of rows, only the width does. Insertion and
    // deletion compare the width before and after this call to learn whether the scroll bar came
    // or went.
    for (int c = 0; c < g.ColCount(); ++c) larghezza += g.ColWidth(c);
    if (g.RowCount() - 2 > RigheVisibili) larghezza += suite::LarghezzaScrollBar(g);
    g.resize(larghezza, g.RowHeight(0) + g.BorderWidth() + (RigheVisibili + 1) * g.DefaultRowHeight());
}

void TfrmZoneFori::Numera(GrigliaDialogo& g) {
    for (int r = 1; r < g.RowCount(); ++r) g.SetCell(0, r, r < g.RowCount() - 1 ? QString::number(r) : QString());
}

void TfrmZoneFori::FormShow() {
    const ProgettoPiastra& p = programma_.progetto;
    const QFont font("Arial", 8);
    for (int scheda : {1, 2}) {
        GrigliaDialogo& g = Griglia(scheda);
        const int n = scheda == 1 ? p.NumZone : p.NumFori;
        g.SetRowCount(n + 2);
        // Row n + 1 is the end row; it is cleared too, since the grid may still hold text from an
        // earlier opening.
        for (int c = 1; c < g.ColCount(); ++c)
            for (int r = 1; r <= n + 1; ++r) g.SetCell(c, r, QString());
        auto& righe = Righe(scheda);
        // Rebuilt from the project at each showing, so edits abandoned with Annulla do not come
        // back.
        righe.assign(static_cast<std::size_t>(n), {});
        for (int i = 1; i <= n; ++i) {
            RigaDialogo& riga = righe[i - 1];
            // The project index, counted from 1, travels with the row when others are inserted or
            // deleted; Ok uses it to find the old entry.
            riga.Origine = i;
            // The clamp keeps the loop below within MaxVerticiZona whatever count the project
            // holds.
            const int nv = std::clamp(scheda == 1 ? p.Zone[i].NumVertici : p.Fori[i].NumVertici, 0, MaxVerticiZona);
            for (int k = 1; k <= nv; ++k) riga.Punti.push_back(scheda == 1 ? p.Zone[i].Vertici[k] : p.Fori[i].Vertici[k]);
            if (scheda == 1) {
                riga.DatiEtichetta = p.EtichetteZone[i];
                g.SetCell(1, i, QString::fromStdString(p.Zone[i].Descrizione));
                g.SetCell(2, i, NumeroQ(p.Zone[i].Spessore));
                g.SetCell(4, i, p.EtichetteZone[i].Visibile ? QStringLiteral(" ") : QString());
            } else {
                g.SetCell(1, i, QString::fromStdString(p.Fori[i].Descrizione));
            }
        }
        Numera(g);
        QStringList titoli{n >= RigheVisibili ? QStringLiteral("n. (%1)").arg(n) : QStringLiteral("n."),
                           TestoQ("0000Descrizione")};
        if (scheda == 1)
            titoli << TestoQ("0000spessore    costante") << TestoQ("0000geometria") << TestoQ("0000etich.  visibile");
        else
            titoli << TestoQ("0000geometria") << TestoQ("0000etichetta  visibile");
        // The columns chosen for a smaller heading font keep their titles' words whole.
        for (int c = 0; c < g.ColCount() && c < titoli.size(); ++c)
            g.SetColWidth(c, LarghezzaParoleIntere(g.ColWidth(c), titoli[c], font));
        suite::ImpostaIntestazioneGriglia(titoli, g, font);
        Dimensiona(g);
        QFrame& pannello = scheda == 1 ? *Panel1 : *Panel2;
        g.move(3, 3);
        pannello.setGeometry(8, 8, g.width() + 6,
                             g.RowHeight(0) + 2 + RigheVisibili * (g.DefaultRowHeight() + 1) + 6 + g.DefaultRowHeight());
        QPushButton& ins = scheda == 1 ? *Button1 : *Button6;
        QPushButton& canc = scheda == 1 ? *Button2 : *Button7;
        // The buttons stand 10 pixels apart about the panel's middle: for a panel 400 wide at x 8,
        // mezzo is 208, so one ends at 203 and the other starts at 213.
        const int mezzo = pannello.x() + pannello.width() / 2, y = pannello.y() + pannello.height() + 8;
        ins.move(mezzo - 5 - ins.width(), y);
        canc.move(mezzo + 5, y);
        (scheda == 1 ? Allargata1 : Allargata2) = n > RigheVisibili;
    }
    // Before the first showing the pages have no size yet: the tab bar's own
    // height and the page frame are the border then.
    const int bordoTab = std::max(PageControl1->height() - PageControl1->currentWidget()->height(),
                                  PageControl1->tabBar()->sizeHint().height() +
                                      2 * PageControl1->style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
    const int larghezza = std::max(Panel1->width(), Panel2->width()) + 16;
    // The taller of the two pages, so that neither page's buttons fall off it.
    const int pagina = std::max(Panel1->height(), Panel2->height());
    // The height adds 8 pixels above the panel, 8 between panel and buttons and 8 below them, plus
    // the tab bar and page frame.
    PageControl1->setGeometry(8, 8, larghezza + 4, pagina + 8 + 8 + Button1->height() + 8 + std::max(bordoTab, 0));
    // The controls stand where this places them: the form keeps its size.
    setFixedSize(PageControl1->width() + 16, PageControl1->y() + PageControl1->height() + 2 * Button3->height());
    ImageOV->setGeometry(16, height() - 35, 24, 24);
    const int y = PageControl1->y() + PageControl1->height() + 8;
    Button3->move(width() / 2 - 5 - Button3->width(), y);
    Button4->move(width() / 2 + 5, y);
    MostraInterruttore(*ImageOV, programma_.opzioni.AvanzamentoAutomatico);
    // Cleared at opening, so that it is true after closing only if Button3Click set it.
    OperazioneRiuscita() = false;
}

void TfrmZoneFori::Ridimensiona(int scheda, int differenza) {
    QFrame& pannello = scheda == 1 ? *Panel1 : *Panel2;
    pannello.resize(pannello.width() + differenza, pannello.height());
    // The tab control and the form grow or shrink only while the other page is not widened. If
    // both pages have a scroll bar, the form makes room for it once, and it keeps that room until
    // the second one goes.
    if (!(scheda == 1 ? Allargata2 : Allargata1)) {
        PageControl1->resize(PageControl1->width() + differenza, PageControl1->height());
        setFixedSize(width() + differenza, height());
    }
}

void TfrmZoneFori::AggiungiRigaScheda(int scheda) {
    GrigliaDialogo& g = Griglia(scheda);
    if (g.RowCount() >= RigheMassime + 2) {
        suite::Bip();
        return;
    }
    const int prima = g.width();
    const int r = suite::InserisciRigaVuota(g);
    Dimensiona(g);
    // Happens on passing from six to seven data rows, when Dimensiona adds the scroll bar.
    if (g.width() > prima) {
        Ridimensiona(scheda, g.width() - prima);
        (scheda == 1 ? Allargata1 : Allargata2) = true;
    }
    auto& righe = Righe(scheda);
    // The list item goes in at the same place as the grid row; otherwise every later row would
    // show and save its neighbour's vertices.
    righe.insert(righe.begin() + (r - 1), RigaDialogo{});
    // A new row starts with its label ticked and its other cells empty.
    for (int c = 1; c < g.ColCount(); ++c) g.SetCell(c, r, c == ColonnaEtichetta(scheda) ? QStringLiteral(" ") : QString());
    Numera(g);
}

void TfrmZoneFori::TogliRigaScheda(int scheda) {
    GrigliaDialogo& g = Griglia(scheda);
    const int prima = g.width();
    // Read before the deletion, which may move the current row.
    const int r = g.Row();
    // The form keeps its size here: only the scroll bar changes the widths.
    if (suite::CancellaRigaGrigliaLimite(g, *this, 0, 0) == 0) return;
    auto& righe = Righe(scheda);
    if (r >= 1 && r <= static_cast<int>(righe.size())) righe.erase(righe.begin() + (r - 1));
    Dimensiona(g);
    if (g.width() < prima) {
        Ridimensiona(scheda, g.width() - prima);
        (scheda == 1 ? Allargata1 : Allargata2) = false;
    }
    Numera(g);
}

void TfrmZoneFori::MouseDown(int scheda, int col, int row, const QPoint& globale) {
    GrigliaDialogo& g = Griglia(scheda);
    // The heading and the end row have no item in the list, so this also guards the row - 1 index
    // below.
    if (row < 1 || row > g.RowCount() - 2) return;
    if (col == ColonnaEtichetta(scheda)) {
        g.SetCell(col, row, g.Cell(col, row) == QStringLiteral(" ") ? QString() : QStringLiteral(" "));
        return;
    }
    if (col != ColonnaGeometria(scheda)) return;
    TfrmVertici& v = *frmVertici;
    v.Imposta(Righe(scheda)[row - 1].Punti);
    v.setWindowTitle(TestoQ(scheda == 1 ? "0000Vertici zona a spessore costante" : "0000Vertici foratura"));
    v.Tag = MaxVerticiZona;
    suite::ApriPresso(v, globale);
    v.exec();
    // The vertex dialog reports its confirmation through the shared flag; without it the row keeps
    // its old points.
    if (!OperazioneRiuscita()) return;
    Righe(scheda)[row - 1].Punti = v.Punti();
    // This dialog uses the same flag for its own Ok. Left true, it would make a later Annulla look
    // like a confirmation.
    OperazioneRiuscita() = false;
    // The points are not cell text, so changing them does not by itself repaint the thumbnail.
    g.viewport()->update();
}

void TfrmZoneFori::Disegna(QPainter& p, const QRect& cella, int scheda, int row) {
    const auto& righe = Righe(scheda);
    if (row < 1 || row > static_cast<int>(righe.size())) return;
    std::vector<Punto2> punti = righe[row - 1].Punti;
    Miniatura m;
    // The extent is gathered afresh from this row's points, so each shape is scaled on its own and
    // thumbnails cannot be compared in size.
    for (const Punto2& q : punti) m.Aggiungi(q);
    if (!punti.empty()) punti.push_back(punti.back());
    const QPolygon pixel = m.Mappa(punti, cella, Griglia(scheda).ColWidth(1), Griglia(scheda).RowHeight(1), 0.0);
    if (pixel.isEmpty()) return;
    p.setPen(QPen(Qt::black, 1));
    if (scheda == 1)
        p.setBrush(QColor(128, 128, 128));
    else
        p.setBrush(QBrush(QColor(192, 192, 192), Qt::BDiagPattern));
    p.drawPolygon(pixel);
    p.setBrush(Qt::NoBrush);
}

void TfrmZoneFori::Button3Click() {
    GrigliaDialogo& g1 = *StringGrid1;
    // Checked before anything is written, so a refused Ok leaves the project untouched. A null
    // point is cell 0, 0, a heading, and can therefore stand for no error.
    const QPoint errata = PrimaCellaErrata(g1, {2}, 1, g1.RowCount() - 2);
    if (!errata.isNull()) {
        // Ok can be pressed from the holes page, so the page with the wrong cell is brought
        // forward first.
        PageControl1->setCurrentWidget(TabSheet1);
        InputNonValido(g1, errata);
        return;
    }
    ProgettoPiastra& p = programma_.progetto;
    // Rows may have moved, so old entries are read from copies. With a row inserted at the top,
    // writing p.Zone[1] destroys the old first zone, which row 2 still needs as zone[1].
    const auto zone = p.Zone;
    const auto fori = p.Fori;
    p.NumZone = g1.RowCount() - 2;
    for (int i = 1; i <= p.NumZone; ++i) {
        const RigaDialogo& riga = RigheZone[i - 1];
        // Starting from the old entry keeps the fields this dialog does not edit; a row with
        // Origine zero starts from a default one.
        TZONE z = riga.Origine ? zone[riga.Origine] : TZONE{};
        const QString d = g1.Cell(1, i);
        // A blank description becomes the word for zone and the row number, so the second row ends
        // in 2.
        z.Descrizione = d.trimmed().isEmpty() ? suite::TestoNumerato("0000Zona") + " " + std::to_string(i) : d.toStdString();
        z.Spessore = LeggiNumero(g1.Cell(2, i)).value_or(0);
        z.NumVertici = static_cast<int>(riga.Punti.size());
        // Project vertices count from 1, the row's list from 0.
        for (int k = 1; k <= z.NumVertici; ++k) z.Vertici[k] = riga.Punti[k - 1];
        p.Zone[i] = z;
        p.EtichetteZone[i] = riga.DatiEtichetta;
        // Comes after the label data are copied, so that the tick in the grid wins over the stored
        // visibility.
        p.EtichetteZone[i].Visibile = g1.Cell(4, i) == QStringLiteral(" ");
    }
    GrigliaDialogo& g2 = *StringGrid2;
    p.NumFori = g2.RowCount() - 2;
    for (int i = 1; i <= p.NumFori; ++i) {
        const RigaDialogo& riga = RigheFori[i - 1];
        TFORI f = riga.Origine ? fori[riga.Origine] : TFORI{};
        // Unlike a zone's, a blank hole description stays blank.
        f.Descrizione = g2.Cell(1, i).toStdString();
        f.NumVertici = static_cast<int>(riga.Punti.size());
        for (int k = 1; k <= f.NumVertici; ++k) f.Vertici[k] = riga.Punti[k - 1];
        p.Fori[i] = f;
    }
    suite::Condivisi().DatiSalvati = false;
    // The model of the old zones and holes is out of date, as after every slab dialog.
    p.ModelloGenerato = false;
    OperazioneRiuscita() = true;
    accept();
}

}  // namespace wolb
