#include "wolb/gui/GrigliaPiastra.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "foundation/gui/GeneralProcLayout.h"
#include "wolb/gui/GrigliaWOLB.h"

namespace wolb {

QString NumeroQ(double x) { return QString::fromStdString(suite::FormatoGenerale(x)); }

namespace {

constexpr int RigheVertici = 10;

}  // namespace

std::optional<double> LeggiNumero(const QString& testo) {
    return suite::ConvertiRealeSistema(suite::NormalizzaNumero(testo.toStdString()));
}

std::optional<std::int64_t> LeggiIntero(const QString& testo) {
    return suite::ConvertiIntero(suite::NormalizzaNumero(testo.toStdString()));
}

/// First cell of the given columns, row by row, that is not a number; (0, 0) when all are.
QPoint PrimaCellaErrata(const suite::StringGrid& g, const std::vector<int>& colonne, int primaRiga, int ultimaRiga) {
    for (int r = primaRiga; r <= ultimaRiga; ++r)
        for (int c : colonne)
            if (!LeggiNumero(g.Cell(c, r))) return {c, r};
    return {};
}

void InputNonValido(suite::StringGrid& g, QPoint cella) {
    suite::Bip();
    g.SetCurrent(cella.x(), cella.y());
    suite::MostraErrore(suite::TestoNumerato("0000Input non valido"));
    g.setFocus();
}

bool GrigliaDialogo::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (Modificabile && index.isValid() && !Modificabile(index.column() + 1, index.row() + 1)) return false;
    return suite::StringGrid::edit(index, trigger, event);
}

// ------------------------------------------------------------------ thumbnails

void Miniatura::Aggiungi(const Punto2& p) {
    if (!Valida) {
        Xmin = Xmax = p.X;
        Ymin = Ymax = p.Y;
        Valida = true;
        return;
    }
    if (p.X > Xmax) Xmax = p.X;
    else if (p.X < Xmin) Xmin = p.X;
    if (p.Y > Ymax) Ymax = p.Y;
    else if (p.Y < Ymin) Ymin = p.Y;
}

QPolygon Miniatura::Mappa(const std::vector<Punto2>& punti, const QRect& cella, int larghezzaColonna1,
                          int altezzaRiga1, double scalaZero) const {
    QPolygon pixel;
    if (!Valida || punti.empty()) return pixel;
    const double cx = (Xmin + Xmax) / 2, cy = (Ymin + Ymax) / 2;
    const double dx = std::max(Xmax - Xmin, 0.0), dy = std::max(Ymax - Ymin, 0.0);
    const double sx = dx > 0 ? 0.8 * larghezzaColonna1 / dx : scalaZero;
    const double sy = dy > 0 ? 0.8 * altezzaRiga1 / dy : scalaZero;
    // Sized by column 1 and row 1, but never larger than the cell it is drawn
    // in (a pixel clear of each side): a geometry column narrower than column
    // 1 would have the picture run into the next cell.
    const double cx0 = dx > 0 ? (cella.width() - 2) / dx : scalaZero;
    const double cy0 = dy > 0 ? (cella.height() - 2) / dy : scalaZero;
    const double s = std::min({sx, sy, cx0, cy0});
    // The cell's right and bottom edges lie just outside it; the centre is whole pixels.
    const int ccx = (2 * cella.left() + cella.width()) / 2;
    const int ccy = (2 * cella.top() + cella.height()) / 2;
    if (ccx <= 0 || ccy <= 0) return pixel;
    for (const Punto2& p : punti)
        pixel << QPoint(static_cast<int>(std::lround((p.X - cx) * s + ccx)),
                        static_cast<int>(std::lround((p.Y - cy) * -s + ccy)));
    return pixel;
}

// --------------------------------------------------------------- vertex editor

TfrmVertici::TfrmVertici(ProgrammaWOLB& programma, QWidget* parent) : QDialog(parent), programma_(programma) {
    setObjectName("frmVertici");
    setWindowFlag(Qt::Tool);
    setWindowTitle(TestoQ("0000Vertici"));
    auto* layout = new QVBoxLayout(this);
    StringGrid1 = new GrigliaDialogo(this);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->SetColCount(3);
    StringGrid1->SetRowCount(2);
    StringGrid1->SetColWidth(0, 46);
    StringGrid1->SetColWidth(1, 100);
    StringGrid1->SetColWidth(2, 100);
    suite::ImpostaIntestazioneGriglia({TestoQ("0000vertice"), QStringLiteral("X"), QStringLiteral("Y")}, *StringGrid1,
                                      QFont("Arial", 8));
    StringGrid1->Modificabile = [this](int, int r) { return r <= StringGrid1->RowCount() - 2; };
    StringGrid1->OnDrawCell = [this](QPainter& p, const QRect& rect, int c, int r) {
        if (r == StringGrid1->RowCount() - 1 && c >= 1) {
            suite::CellaGrigia(p, rect, *StringGrid1);
            return true;
        }
        return false;
    };
    CollegaTastiGriglia(*StringGrid1, programma_.opzioni.AvanzamentoAutomatico);
    layout->addWidget(StringGrid1, 1);
    auto* riga = new QHBoxLayout;
    Button1 = new QPushButton(TestoQ("0000Ok"), this);
    Button2 = new QPushButton(TestoQ("0000Inserisci"), this);
    Button3 = new QPushButton(TestoQ("0000Cancella"), this);
    riga->addStretch();
    for (QPushButton* b : {Button1, Button2, Button3}) {
        b->setAutoDefault(false);
        riga->addWidget(b);
    }
    riga->addStretch();
    layout->addLayout(riga);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
}

void TfrmVertici::Imposta(const std::vector<Punto2>& punti) {
    suite::StringGrid& g = *StringGrid1;
    const int n = static_cast<int>(punti.size());
    g.SetRowCount(n + 2);
    for (int r = 1; r <= n + 1; ++r) {
        g.SetCell(0, r, r <= n ? QString::number(r) : QString());
        g.SetCell(1, r, r <= n ? NumeroQ(punti[r - 1].X) : QString());
        g.SetCell(2, r, r <= n ? NumeroQ(punti[r - 1].Y) : QString());
    }
}

std::vector<Punto2> TfrmVertici::Punti() const {
    std::vector<Punto2> punti;
    for (int r = 1; r <= StringGrid1->RowCount() - 2; ++r)
        punti.push_back({LeggiNumero(StringGrid1->Cell(1, r)).value_or(0), LeggiNumero(StringGrid1->Cell(2, r)).value_or(0)});
    return punti;
}

void TfrmVertici::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TfrmVertici::FormShow() {
    suite::DimensionaGriglia(*StringGrid1, RigheVertici);
    OperazioneRiuscita() = false;
}

void TfrmVertici::Button1Click() {
    const QPoint errata = PrimaCellaErrata(*StringGrid1, {1, 2}, 1, StringGrid1->RowCount() - 2);
    if (!errata.isNull()) {
        InputNonValido(*StringGrid1, errata);
        return;
    }
    OperazioneRiuscita() = true;
    accept();
}

void TfrmVertici::Button2Click() {
    if (StringGrid1->RowCount() >= Tag + 2) {
        suite::Bip();
        return;
    }
    if (wolb::InserisciRigaGriglia(*StringGrid1, *this, RigheVertici, Tag) == 0) return;
    for (int r = 1; r < StringGrid1->RowCount(); ++r)
        StringGrid1->SetCell(0, r, r < StringGrid1->RowCount() - 1 ? QString::number(r) : QString());
}

void TfrmVertici::Button3Click() {
    if (suite::CancellaRigaGriglia(*StringGrid1, *this, RigheVertici) == 0) return;
    for (int r = 1; r < StringGrid1->RowCount(); ++r)
        StringGrid1->SetCell(0, r, r < StringGrid1->RowCount() - 1 ? QString::number(r) : QString());
}

// ----------------------------------------------------------------- grid dialog

TfrmGrigliaPiastra::TfrmGrigliaPiastra(ProgrammaWOLB& programma, const char* titolo, const char* titoloNumero,
                                       std::vector<ColonnaGriglia> colonne, int massimo, QWidget* parent)
    : QDialog(parent), programma_(programma), colonne_(std::move(colonne)), massimo_(massimo) {
    setWindowTitle(QStringLiteral(" ") + TestoQ(titolo));
    colonne_.insert(colonne_.begin(), ColonnaGriglia{TestoQ(titoloNumero), 46, RuoloColonna::Testo});
    auto* layout = new QVBoxLayout(this);
    StringGrid1 = new GrigliaDialogo(this);
    StringGrid1->setObjectName("StringGrid1");
    layout->addWidget(StringGrid1, 1);
    ComboBox1 = new QComboBox(StringGrid1->viewport());
    ComboBox2 = new QComboBox(StringGrid1->viewport());
    for (QComboBox* c : {ComboBox1, ComboBox2}) {
        c->setMaxVisibleItems(6);
        c->setFrame(false);
        c->hide();
    }
    auto* riga = new QHBoxLayout;
    ImageOV = InterruttoreAvanzamento(*this, programma_.opzioni.AvanzamentoAutomatico, [this](QEvent::Type evento) {
        return evento == QEvent::KeyPress ? F4SulForm() : ImageOVCliccabile;
    });
    riga->addWidget(ImageOV);
    riga->addStretch();
    Button1 = new QPushButton(TestoQ("0000Ok"), this);
    Button2 = new QPushButton(TestoQ("0000Annulla"), this);
    Button3 = new QPushButton(TestoQ("0000Inserisci"), this);
    Button4 = new QPushButton(TestoQ("0000Cancella"), this);
    for (QPushButton* b : {Button1, Button2, Button3, Button4}) {
        b->setAutoDefault(false);
        riga->addWidget(b);
    }
    riga->addStretch();
    layout->addLayout(riga);
    frmVertici = new TfrmVertici(programma_, this);

    GrigliaDialogo& g = *StringGrid1;
    g.SetColCount(static_cast<int>(colonne_.size()));
    const QFont fontTitoli("Arial", 8);
    QStringList titoli;
    for (int c = 0; c < static_cast<int>(colonne_.size()); ++c) {
        // A label column is only as wide as its check mark needs, but the
        // words of its title stay whole.
        if (colonne_[c].Ruolo == RuoloColonna::Etichetta)
            colonne_[c].Larghezza = LarghezzaParoleIntere(colonne_[c].Larghezza, colonne_[c].Titolo, fontTitoli);
        g.SetColWidth(c, colonne_[c].Larghezza);
        titoli << colonne_[c].Titolo;
        const RuoloColonna ruolo = colonne_[c].Ruolo;
        if (c == 0) continue;
        if (ruolo == RuoloColonna::Etichetta) ColonneSpeciali[ColEtichetta] = c;
        if (ruolo == RuoloColonna::Lista1) ColonneSpeciali[ColLista1] = c;
        if (ruolo == RuoloColonna::Lista2) ColonneSpeciali[ColLista2] = c;
        if (ruolo == RuoloColonna::Geometria) ColonneSpeciali[ColGeometria] = c;
        if (ruolo == RuoloColonna::Pulsante) ColonneSpeciali[ColPulsante] = c;
        if (ruolo == RuoloColonna::Numero || ruolo == RuoloColonna::Intero) convalida_.push_back(c);
    }
    AltezzaRighe(23);
    suite::ImpostaIntestazioneGriglia(titoli, g, fontTitoli);
    g.verticalHeader()->setFont(fontTitoli);
    g.SetRowCount(2);
    g.Modificabile = [this](int c, int r) {
        if (!RigaDati(r) || c < 1 || c >= static_cast<int>(colonne_.size())) return false;
        const RuoloColonna ruolo = colonne_[c].Ruolo;
        return ruolo == RuoloColonna::Testo || ruolo == RuoloColonna::Numero || ruolo == RuoloColonna::Intero;
    };
    g.OnDrawCell = [this](QPainter& p, const QRect& rect, int c, int r) {
        suite::StringGrid& gr = *StringGrid1;
        if (r == gr.RowCount() - 1) {
            suite::CellaGrigia(p, rect, gr);
            return true;
        }
        if (c < 1 || c >= static_cast<int>(colonne_.size())) return false;
        switch (colonne_[c].Ruolo) {
        case RuoloColonna::Etichetta:
        case RuoloColonna::Spunta:
            p.fillRect(rect, gr.palette().base());
            suite::ImmagineCentrataInCella(p, suite::ImmagineSpunta(gr.Cell(c, r) == QStringLiteral(" ")), rect);
            return true;
        case RuoloColonna::Pulsante:
            p.fillRect(rect, gr.palette().base());
            suite::ImmagineCentrataInCella(p, suite::ImmagineSpunta(false), rect);
            return true;
        case RuoloColonna::Lista1:
        case RuoloColonna::Lista2:
            p.fillRect(rect, gr.palette().base());
            p.setPen(gr.palette().color(QPalette::Text));
            p.drawText(rect.adjusted(2, 0, -12, 0), Qt::AlignVCenter | Qt::AlignLeft, gr.Cell(c, r));
            suite::ImmagineInCella(p, FrecciaLista(), rect);
            return true;
        case RuoloColonna::Geometria:
            p.fillRect(rect, gr.palette().base());
            DisegnaGeometria(p, rect, r);
            return true;
        default:
            return false;
        }
    };
    CollegaTastiGriglia(g, programma_.opzioni.AvanzamentoAutomatico, ImageOV);
    auto tasti = g.OnKeyDown;
    g.OnKeyDown = [this, tasti](int& key, Qt::KeyboardModifiers shift) {
        if (key == Qt::Key_Space) {
            const int c = StringGrid1->Col(), r = StringGrid1->Row();
            if (c == ColonneSpeciali[ColPulsante] && RigaDati(r)) ClicPulsante(r);
            else Col345Click();
        }
        tasti(key, shift);
    };
    g.viewport()->setMouseTracking(true);
    g.viewport()->installEventFilter(this);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(ComboBox1, QOverload<int>::of(&QComboBox::activated), this, [this](int v) { ComboChange(*ComboBox1, v); });
    connect(ComboBox2, QOverload<int>::of(&QComboBox::activated), this, [this](int v) { ComboChange(*ComboBox2, v); });
}

void TfrmGrigliaPiastra::AltezzaRighe(int altezza) {
    QHeaderView& righe = *StringGrid1->verticalHeader();
    righe.setMinimumSectionSize(std::min(righe.minimumSectionSize(), altezza));
    righe.setDefaultSectionSize(altezza);
    for (int r = 1; r < StringGrid1->RowCount(); ++r) StringGrid1->SetRowHeight(r, altezza);
}

void TfrmGrigliaPiastra::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

bool TfrmGrigliaPiastra::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == StringGrid1->viewport() && evento->type() == QEvent::MouseMove) {
        StringGrid1MouseMove(static_cast<QMouseEvent*>(evento)->position().toPoint());
    } else if (oggetto == StringGrid1->viewport() && evento->type() == QEvent::MouseButtonPress) {
        const QPoint punto = static_cast<QMouseEvent*>(evento)->position().toPoint();
        const QModelIndex indice = StringGrid1->indexAt(punto);
        if (indice.isValid()) {
            StringGrid1->SetCurrent(indice.column() + 1, indice.row() + 1);
            StringGrid1MouseDown(indice.column() + 1, indice.row() + 1, punto);
            return ColonneSpeciali[ColGeometria] == indice.column() + 1;
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}

void TfrmGrigliaPiastra::Numera() {
    suite::StringGrid& g = *StringGrid1;
    for (int r = 1; r < g.RowCount(); ++r) g.SetCell(0, r, r < g.RowCount() - 1 ? QString::number(r) : QString());
}

void TfrmGrigliaPiastra::FormShow() {
    ComboBox1->clear();
    ComboBox2->clear();
    RiempiListe();
    suite::StringGrid& g = *StringGrid1;
    const int n = Conteggio();
    g.SetRowCount(n + 2);
    for (int c = 1; c < g.ColCount(); ++c) g.SetCell(c, n + 1, QString());
    Righe.assign(static_cast<std::size_t>(n), {});
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c < g.ColCount(); ++c) g.SetCell(c, r, QString());
        RigaDialogo& riga = Righe[r - 1];
        riga.Origine = r;
        riga.Punti = Geometria(r);
        riga.DatiEtichetta = EtichettaItem(r);
        CopiaDiLavoro(riga, r);
        RiempiRiga(r, r);
        if (ColonneSpeciali[ColEtichetta] != NessunaColonna)
            g.SetCell(ColonneSpeciali[ColEtichetta], r, riga.DatiEtichetta.Visibile ? QStringLiteral(" ") : QString());
    }
    Numera();
    suite::DimensionaGriglia(g, righeMostrate_);
    suite::AdattaFormAGriglia(g, *this, *Button1);
    // The grid sits in a layout: the form is made as large as the layout needs
    // for the whole grid (its cells, its frame and room for the vertical scroll
    // bar, which shows when the form is made shorter), its margins and the
    // button row, within 90 % of the screen; the layout would otherwise take
    // its margins from the grid.
    const int mostrate = std::min(g.RowCount() - 1, righeMostrate_);
    const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &g);
    int larghezza = 2 * g.frameWidth(), altezza = 2 * g.frameWidth();
    for (int c = 0; c < g.ColCount(); ++c) larghezza += g.ColWidth(c);
    for (int r = 0; r <= mostrate; ++r) altezza += g.RowHeight(r);
    larghezza += barra;
    g.setMinimumSize(larghezza, altezza);
    const QSize voluto = minimumSizeHint();
    const QRect schermo = screen() ? screen()->availableGeometry() : QRect(0, 0, voluto.width(), voluto.height());
    const bool scorreDiLato = voluto.width() > schermo.width() * 9 / 10;
    const int w = std::min(voluto.width(), schermo.width() * 9 / 10);
    const int h = std::min(voluto.height() + (scorreDiLato ? barra : 0), schermo.height() * 9 / 10);
    // Made shorter by the user, the form still shows the title row and a few rows.
    g.setMinimumSize(0, suite::MinimumGridHeight(g, scorreDiLato));
    setMinimumHeight(0);
    setFixedWidth(w);
    resize(w, h);
    setMinimumHeight(minimumSizeHint().height());
    MostraInterruttore(*ImageOV, programma_.opzioni.AvanzamentoAutomatico);
    ComboBox1->hide();
    ComboBox2->hide();
    OperazioneRiuscita() = false;
    DopoApertura();
}

QComboBox* TfrmGrigliaPiastra::ListaColonna(int c) const {
    if (c < 1 || c >= static_cast<int>(colonne_.size())) return nullptr;
    if (colonne_[c].Ruolo == RuoloColonna::Lista1) return ComboBox1;
    if (colonne_[c].Ruolo == RuoloColonna::Lista2) return ComboBox2;
    return nullptr;
}

QString TfrmGrigliaPiastra::TestoLista(int c, int indice) const {
    const QComboBox* lista = ListaColonna(c);
    // An index no longer in its list shows an empty cell, and Ok keeps it.
    if (!lista || indice < 0 || indice >= lista->count()) return {};
    return lista->itemText(indice);
}

int TfrmGrigliaPiastra::IndiceLista(int c, int r, int precedente) const {
    const QComboBox* lista = ListaColonna(c);
    if (!lista) return precedente;
    const QString testo = StringGrid1->Cell(c, r);
    for (int i = lista->count() - 1; i >= 0; --i)
        if (lista->itemText(i) == testo) return i;
    return precedente;
}

double TfrmGrigliaPiastra::Numero(int c, int r) const { return LeggiNumero(StringGrid1->Cell(c, r)).value_or(0); }

int TfrmGrigliaPiastra::Intero(int c, int r) const {
    return static_cast<int>(LeggiIntero(StringGrid1->Cell(c, r)).value_or(0));
}

bool TfrmGrigliaPiastra::CellaValida(int c, int r) const {
    if (c >= 1 && c < static_cast<int>(colonne_.size()) && colonne_[c].Ruolo == RuoloColonna::Intero) {
        const auto v = LeggiIntero(StringGrid1->Cell(c, r));
        return v && *v >= 0 && *v <= MassimoIntero(c);
    }
    return LeggiNumero(StringGrid1->Cell(c, r)).has_value();
}

void TfrmGrigliaPiastra::SegnaModificato() { programma_.progetto.ModelloGenerato = false; }

bool TfrmGrigliaPiastra::EtichettaAccesa(int r) const {
    return ColonneSpeciali[ColEtichetta] != NessunaColonna &&
           StringGrid1->Cell(ColonneSpeciali[ColEtichetta], r) == QStringLiteral(" ");
}

Etichetta TfrmGrigliaPiastra::EtichettaRiga(int r) const {
    Etichetta e = Righe[r - 1].DatiEtichetta;
    e.Visibile = EtichettaAccesa(r);
    return e;
}

void TfrmGrigliaPiastra::Col345Click() {
    suite::StringGrid& g = *StringGrid1;
    const int c = g.Col();
    if (c < 1 || c >= static_cast<int>(colonne_.size()) || !RigaDati(g.Row())) return;
    if (colonne_[c].Ruolo != RuoloColonna::Etichetta && colonne_[c].Ruolo != RuoloColonna::Spunta) return;
    g.SetCell(c, g.Row(), g.Cell(c, g.Row()) == QStringLiteral(" ") ? QString() : QStringLiteral(" "));
}

void TfrmGrigliaPiastra::StringGrid1MouseDown(int col, int row, const QPoint& punto) {
    if (!RigaDati(row) || col < 1) return;
    suite::StringGrid& g = *StringGrid1;
    if (colonne_[col].Ruolo == RuoloColonna::Etichetta || colonne_[col].Ruolo == RuoloColonna::Spunta) {
        Col345Click();
        return;
    }
    if (col == ColonneSpeciali[ColPulsante]) {
        ClicPulsante(row);
        return;
    }
    if (QComboBox* lista = ListaColonna(col)) {
        rigaLista_ = row;
        colonnaLista_ = col;
        const int h = lista->sizeHint().height();
        const int x = g.columnViewportPosition(col - 1), y = g.rowViewportPosition(row - 1);
        const int alto = y + 2 + static_cast<int>(std::lround((g.rowHeight(row - 1) - h) / 2.0));
        lista->setGeometry(x + 2, alto, g.columnWidth(col - 1), h);
        int voce = -1;
        for (int i = 0; i < lista->count(); ++i)
            if (lista->itemText(i) == g.Cell(col, row)) voce = i;
        lista->setCurrentIndex(voce);
        lista->show();
        lista->showPopup();
        return;
    }
    if (col == ColonneSpeciali[ColGeometria]) ApriGeometria(row, g.viewport()->mapToGlobal(punto));
}

void TfrmGrigliaPiastra::StringGrid1MouseMove(const QPoint& punto) {
    suite::StringGrid& g = *StringGrid1;
    const int c =
        ColonneSpeciali[ColGeometria] != NessunaColonna ? ColonneSpeciali[ColGeometria] : ColonneSpeciali[ColPulsante];
    bool mano = false;
    if (c != NessunaColonna && g.RowCount() > 2) {
        const int sinistra = g.columnViewportPosition(c - 1), destra = sinistra + g.columnWidth(c - 1);
        int fondo = 0;   // rows from the first data row, scrolling ignored
        for (int r = 1; r <= g.RowCount() - 2; ++r) fondo += g.rowHeight(r - 1);
        mano = punto.x() > sinistra && punto.x() < destra && punto.y() >= 0 && punto.y() < fondo;
    }
    g.viewport()->setCursor(mano ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TfrmGrigliaPiastra::ComboChange(QComboBox& combo, int voce) {
    if (RigaDati(rigaLista_) && voce >= 0 && ListaColonna(colonnaLista_) == &combo)
        StringGrid1->SetCell(colonnaLista_, rigaLista_, combo.itemText(voce));
    combo.hide();
    StringGrid1->setFocus();
}

void TfrmGrigliaPiastra::Button3Click() {
    suite::StringGrid& g = *StringGrid1;
    const int r = wolb::InserisciRigaGriglia(g, *this, righeMostrate_, massimo_);
    if (r == 0) return;
    Righe.insert(Righe.begin() + (r - 1), RigaDialogo{});
    CopiaDiLavoro(Righe[r - 1], 0);
    for (int c = 1; c < g.ColCount(); ++c) {
        if (ListaColonna(c)) g.SetCell(c, r, TestoLista(c, 0));
        else if (c == ColonneSpeciali[ColEtichetta]) g.SetCell(c, r, QStringLiteral(" "));
        else g.SetCell(c, r, QString());
    }
    NuovaRiga(r);
    Numera();
    g.viewport()->update();
}

void TfrmGrigliaPiastra::Button4Click() {
    suite::StringGrid& g = *StringGrid1;
    const int r = g.Row();
    if (suite::CancellaRigaGriglia(g, *this, righeMostrate_) == 0) return;
    if (r >= 1 && r <= static_cast<int>(Righe.size())) Righe.erase(Righe.begin() + (r - 1));
    RigaCancellata(r);
    ComboBox1->hide();
    ComboBox2->hide();
    Numera();
    g.viewport()->update();
}

void TfrmGrigliaPiastra::Button1Click() {
    suite::StringGrid& g = *StringGrid1;
    for (int r = 1; r <= g.RowCount() - 2; ++r)
        for (int c : convalida_)
            if (!CellaValida(c, r)) {
                InputNonValido(g, {c, r});
                return;
            }
    Memorizza(g.RowCount() - 2);
    suite::Condivisi().DatiSalvati = false;
    SegnaModificato();
    OperazioneRiuscita() = true;
    accept();
}

bool TfrmGrigliaPiastra::ModificaVertici(int r, const QPoint& globale, const QString& titolo, int tag, bool percorso) {
    (void)percorso;
    TfrmVertici& v = *frmVertici;
    v.Imposta(Righe[r - 1].Punti);
    v.setWindowTitle(titolo);
    v.Tag = tag;
    suite::ApriPresso(v, globale);
    v.exec();
    if (!OperazioneRiuscita()) return false;
    Righe[r - 1].Punti = v.Punti();
    OperazioneRiuscita() = false;
    StringGrid1->viewport()->update();
    return true;
}

void TfrmGrigliaPiastra::ApriGeometria(int r, const QPoint& globale) {
    if (titoloPoligono_.isEmpty()) {
        ModificaVertici(r, globale, titoloVertici_, tagVertici_, percorso_);
        return;
    }
    // The caption names the polygon being edited only while its editor is
    // open: afterwards the dialog lists every rib (wall) again.
    const QString titolo = windowTitle();
    setWindowTitle(titoloPoligono_ + QStringLiteral(" ") + QString::number(r));
    ModificaVertici(r, globale, titoloVertici_, tagVertici_, percorso_);
    setWindowTitle(titolo);
}

void TfrmGrigliaPiastra::DisegnaGeometria(QPainter& painter, const QRect& cella, int r) {
    if (!RigaDati(r) || r > static_cast<int>(Righe.size())) return;
    const std::vector<Punto2>& punti = Righe[r - 1].Punti;
    Miniatura m;
    for (const Punto2& p : punti) m.Aggiungi(p);
    const QPolygon pixel =
        m.Mappa(punti, cella, StringGrid1->ColWidth(1), StringGrid1->RowHeight(1), percorso_ ? 1e30 : 0.0);
    if (pixel.isEmpty()) return;
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(colorePercorso_, 3));
    painter.drawPolyline(pixel);
}

}  // namespace wolb
