/*
 * Edits the load conditions on a working copy and hands them over in one step. FormShow loads the
 * project into the grid, codici_, mappa_ and the category flags; inserting, deleting, picking an
 * action or changing the design code alters these, and Button1Click packs them into a
 * ModificaCondizioni, checks it and passes it to ApplicaCondizioni. The grid counts its heading as
 * row 0 and keeps a blank last row, so n conditions take n + 2 rows. codici_ must gain or lose an
 * element together with the grid, so that element r - 1 stays with row r.
 */
#include "wolb/gui/Condiz.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Testi.h"
#include "foundation/gui/TestoQt.h"
#include "wolb/core/RoutineWOLB.h"
#include "wolb/gui/FormeWOLB.h"
#include "wolb/gui/GrigliaWOLB.h"

namespace wolb {

namespace {

using suite::T;
using suite::Q;
// Handed to the row insertion and deletion helpers; Colonne and AggiornaLabel5 use the same limit
// as literals (9 rows with the heading, 8 conditions), so the three must change together.
constexpr int RigheMostrate = 8;

}  // namespace

TfrmCondiz::TfrmCondiz(ProgrammaWOLB& programma, QWidget* parent) : QDialog(parent), programma_(programma) {
    setObjectName("frmCondiz");
    setWindowTitle(QStringLiteral(" ") + Q(suite::TogliAcceleratore(suite::TestoNumerato("0000C&ondizioni di carico"))));
    auto* layout = new QVBoxLayout(this);
    auto* alto = new QHBoxLayout;
    alto->addWidget(new QLabel(T("0000Normativa"), this));
    ComboBox1 = new QComboBox(this);
    alto->addWidget(ComboBox1, 1);
    layout->addLayout(alto);
    CheckBox1 = new QCheckBox(T("0000Calcolo automatico peso proprio elementi"), this);
    layout->addWidget(CheckBox1);
    StringGrid2 = new suite::StringGrid(this);
    StringGrid2->setObjectName("StringGrid2");
    layout->addWidget(StringGrid2, 1);
    // The picker is a child of the viewport, so ApriScelta can place it with the viewport
    // positions of the cell.
    ComboBox2 = new QComboBox(StringGrid2->viewport());
    ComboBox2->hide();
    auto* riga = new QHBoxLayout;
    ImageOV = InterruttoreAvanzamento(*this, programma_.opzioni.AvanzamentoAutomatico);
    Button5 = new QPushButton(T("0000Inserisci"), this);
    Button6 = new QPushButton(T("0000Cancella"), this);
    Label5 = new QLabel(this);
    riga->addWidget(ImageOV);
    riga->addWidget(Button5);
    riga->addWidget(Button6);
    riga->addWidget(Label5);
    riga->addStretch();
    layout->addLayout(riga);
    PulsantiOkAnnulla(*this, *layout, Button1, Button2, "0000Ok", "0000Annulla");
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(ComboBox1, QOverload<int>::of(&QComboBox::activated), this, [this] { ComboBox1Click(); });
    connect(ComboBox2, QOverload<int>::of(&QComboBox::activated), this, [this](int voce) { ComboBox2Click(voce); });
    // Qt's indexes leave out the heading row and the number column: its column 1 is grid column 2,
    // and its row 0 is grid row 1.
    connect(StringGrid2, &QTableWidget::cellPressed, this, [this](int riga, int colonna) {
        if (colonna == 1) ApriScelta(riga + 1);
    });
    CollegaTastiGriglia(*StringGrid2, programma_.opzioni.AvanzamentoAutomatico, ImageOV);
    // Only the names are typed, and not on the empty last row: a name typed
    // there would look like a condition that could be neither classified nor
    // deleted, and that OK would drop. New conditions come from Inserisci.
    StringGrid2->OnGetEditText = [this](int col, int row) {
        return col == 1 && row >= 1 && row <= StringGrid2->RowCount() - 2;
    };
    StringGrid2->OnDrawCell = [this](QPainter& p, const QRect& rect, int col, int row) {
        suite::StringGrid& g = *StringGrid2;
        if (row == g.RowCount() - 1) {
            suite::CellaGrigia(p, rect, g);
            return true;
        }
        // The action cell is painted here to leave 12 pixels on the right for the list arrow;
        // other cells return false and are not painted by this handler.
        if (col != 2 || g.ColCount() < 3) return false;
        p.fillRect(rect, g.palette().base());
        p.setPen(g.palette().color(QPalette::Text));
        p.drawText(rect.adjusted(2, 0, -12, 0), Qt::AlignVCenter | Qt::AlignLeft, g.Cell(col, row));
        suite::ImmagineInCella(p, FrecciaLista(), rect);
        return true;
    };
}

// An empty combo box reports -1, which is read as design code 0.
int TfrmCondiz::Normativa() const { return std::max(ComboBox1->currentIndex(), 0); }

void TfrmCondiz::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

// Design codes 1 to 3 have the action column, the others show just number and name. Above 9 rows
// (heading, 7 conditions and the blank row) the name column gives up the width of the scroll bar.
// ComboBox1 must already hold the chosen code, because Normativa() reads it.
void TfrmCondiz::Colonne() {
    suite::StringGrid& g = *StringGrid2;
    const bool azioni = Normativa() >= 1 && Normativa() <= 3;
    g.SetColCount(azioni ? 3 : 2);
    g.SetColWidth(0, 50);
    int nome = azioni ? 220 : 410;
    if (g.RowCount() > 9) nome -= suite::LarghezzaScrollBar(g);
    g.SetColWidth(1, nome);
    if (azioni) g.SetColWidth(2, 210);
    QStringList titoli{T("0000cond."), T("0000Nome cond. di carico")};
    if (azioni) titoli << T("0000Azione");
    suite::ImpostaIntestazioneGriglia(titoli, g, QFont("Arial", 8));
    ImageOV->setVisible(azioni);
    // The grid shows all its columns: an action column scrolled out of
    // sight looks like a list of conditions that cannot be classified.
    int larghezza = g.BorderWidth() + suite::LarghezzaScrollBar(g);
    for (int c = 0; c < g.ColCount(); ++c) larghezza += g.ColWidth(c);
    g.setMinimumWidth(larghezza);
}

void TfrmCondiz::RiempiAzioni() {
    ElencaAzioni(*ComboBox2, programma_, Normativa());
}

// Looks the code up through the picker's own items, so RiempiAzioni must have filled ComboBox2 for
// the current design code first.
QString TfrmCondiz::TestoAzione(int codice) const {
    for (int i = 0; i < ComboBox2->count(); ++i) {
        // Reset for each item, so that an item without a code cannot match on the value left by
        // the one before.
        int c = -1;
        if (CodiceAzioneScelta(i, Normativa(), c) && c == codice) return ComboBox2->itemText(i);
    }
    // A code the chosen design code does not list (a non-structural permanent
    // load under a code that combines it as G1) keeps the name it goes by there.
    return Q(NomeAzione(programma_, codice, true, Normativa()));
}

void TfrmCondiz::AggiornaLabel5() {
    const int n = StringGrid2->RowCount() - 2;
    Label5->setText(n >= 8 ? QStringLiteral("(%1)").arg(n) : QString());
}

// Discards the previous working state and reloads it from the project, at each show event.
void TfrmCondiz::FormShow() {
    const ProgettoPiastra& p = programma_.progetto;
    ComboBox1->clear();
    for (const std::string& nome : suite::Impostazioni().NomiNorme) ComboBox1->addItem(Q(nome));
    CheckBox1->setChecked(p.PesoProprioAutomatico);
    // Set before Colonne, which takes the columns from this choice. Setting the index in code does
    // not emit activated, so ComboBox1Click does not run and the design code does not count as
    // changed.
    ComboBox1->setCurrentIndex(p.IndiceNormativa);
    suite::StringGrid& g = *StringGrid2;
    const int n = p.NumCondizioni;
    g.SetRowCount(n + 2);
    Colonne();
    categoriaMassima_ = p.CategorieAzioni.Num;
    codici_.assign(static_cast<std::size_t>(n), 0);
    for (int i = 1; i <= n + 1; ++i) g.SetCell(0, i, QString::number(i));
    for (int i = 1; i <= n; ++i) {
        g.SetCell(1, i, Q(p.NomiCondizioni[i]));
        // The codes are kept even when the action column is absent, so they can be shown if the
        // user later picks a design code that has it.
        codici_[i - 1] = p.CategoriaCondizione[i];
        if (g.ColCount() > 2) g.SetCell(2, i, Q(NomeAzione(programma_, codici_[i - 1], true)));
    }
    AggiornaLabel5();
    RiempiAzioni();
    categorieNuove_.fill(false);
    normativaCambiata_ = false;
    mappa_.resize(static_cast<std::size_t>(n));
    // At opening each old condition sits on its own row: three conditions give {1, 2, 3}.
    for (int i = 0; i < n; ++i) mappa_[i] = i + 1;
    MostraInterruttore(*ImageOV, programma_.opzioni.AvanzamentoAutomatico);
    ComboBox2->hide();
    // However short the user makes the form, the grid keeps rows to work in.
    g.setMinimumHeight(suite::MinimumGridHeight(g, true));
    OperazioneRiuscita() = false;
}

void TfrmCondiz::ApriScelta(int riga) {
    suite::StringGrid& g = *StringGrid2;
    // The heading, the blank last row and a grid without action column have nothing to pick.
    if (g.ColCount() < 3 || riga < 1 || riga > g.RowCount() - 2) return;
    rigaScelta_ = riga;
    const int x = g.columnViewportPosition(1) + 2, y = g.rowViewportPosition(riga - 1);
    ComboBox2->setGeometry(x, y + (g.rowHeight(riga - 1) - ComboBox2->sizeHint().height()) / 2, g.columnWidth(1),
                           ComboBox2->sizeHint().height());
    // Stays -1 when the row's code is not in the list, and the picker then opens with no item
    // selected.
    int voce = -1;
    for (int i = 0; i < ComboBox2->count(); ++i) {
        int c = -1;
        if (CodiceAzioneScelta(i, Normativa(), c) && c == codici_[riga - 1]) voce = i;
    }
    ComboBox2->setCurrentIndex(voce);
    ComboBox2->show();
    ComboBox2->showPopup();
}

void TfrmCondiz::ComboBox2Click(int voce) {
    suite::StringGrid& g = *StringGrid2;
    const int r = rigaScelta_;
    // The row was stored when the picker opened; it is checked again because codici_ may have
    // become shorter since.
    if (r < 1 || r > static_cast<int>(codici_.size())) return;
    int codice = codici_[r - 1];
    // An item that yields no code leaves the row as it was and the picker open.
    if (!CodiceAzioneScelta(voce, Normativa(), codice)) return;
    codici_[r - 1] = codice;
    const int c = codice - 5;
    // Codes 6 to 50 stand for categories 1 to 45 (code - 5). The first pick of a category under
    // the unchanged design code marks it as new; a repeated pick, or one after a change of design
    // code, just rewrites the cell.
    if (codice >= 6 && codice <= 50 && c <= MaxCategorieAzioni && !categorieNuove_[c] && !normativaCambiata_) {
        // A category beyond the highest one also brings in those between, so the numbering has no
        // gaps. With categoriaMassima_ 2 and code 10, c is 5 and da is 3: categories 3, 4 and 5
        // become new, the maximum becomes 5, and rows with codes 8 to 10 get their text again.
        const int da = c <= categoriaMassima_ ? c : categoriaMassima_ + 1;
        for (int k = da; k <= c; ++k) categorieNuove_[k] = true;
        categoriaMassima_ = std::max(categoriaMassima_, c);
        for (int i = 1; i <= static_cast<int>(codici_.size()); ++i)
            if (codici_[i - 1] >= da + 5 && codici_[i - 1] <= c + 5) g.SetCell(2, i, TestoAzione(codici_[i - 1]));
    } else {
        g.SetCell(2, r, ComboBox2->itemText(voce));
    }
    ComboBox2->hide();
    g.setFocus();
}

void TfrmCondiz::ComboBox1Click() {
    const int k = Normativa();
    // Choosing the project's own code again does nothing, unless another code was chosen in
    // between: the columns and names then have to be rebuilt, and the change stays flagged.
    if (k == programma_.progetto.IndiceNormativa && !normativaCambiata_) return;
    // Colonne goes first because it creates column 2, then RiempiAzioni, because TestoAzione
    // searches the refilled list.
    Colonne();
    RiempiAzioni();
    if (k >= 1 && k <= 3)
        for (int i = 1; i <= static_cast<int>(codici_.size()); ++i) StringGrid2->SetCell(2, i, TestoAzione(codici_[i - 1]));
    normativaCambiata_ = true;
}

void TfrmCondiz::Button5Click() {
    suite::StringGrid& g = *StringGrid2;
    const int riga = wolb::InserisciRigaGriglia(g, *this, RigheMostrate, MaxCondizioni);
    if (riga == 0) return;
    // Old conditions from the inserted row on move down by one: inserting at row 2 turns {1, 2, 3}
    // into {1, 3, 4}. No entry points to row 2, which marks it as a new condition; deleted ones
    // stay 0.
    for (int& e : mappa_)
        if (e >= riga) ++e;
    codici_.insert(codici_.begin() + (riga - 1), 0);
    for (int i = 1; i < g.RowCount(); ++i) g.SetCell(0, i, QString::number(i));
    if (g.ColCount() > 2) g.SetCell(2, riga, Q(programma_.nomi.NomiTipiAzione[0]));
    AggiornaLabel5();
}

void TfrmCondiz::Button6Click() {
    suite::StringGrid& g = *StringGrid2;
    const int riga = g.Row();
    if (riga < 1 || riga > g.RowCount() - 2) {
        suite::Bip();
        return;
    }
    // Only conditions that existed at opening are announced; a row added in this session goes
    // without a message. The message has just an OK button, so deletion follows it.
    if (std::find(mappa_.begin(), mappa_.end(), riga) != mappa_.end()) {
        const QString nome = g.Cell(1, riga).isEmpty() ? QString::number(riga) : g.Cell(1, riga);
        suite::Bip();
        suite::Messaggi().Messaggio(suite::IconaMessaggio::Avviso,
                                    suite::TestoNumerato("0000La condizione") + " \"" + nome.toStdString() + "\" " +
                                        suite::TestoNumerato("0000verrà cancellata"),
                                    suite::PulsanteOK, suite::PulsanteOK);
    }
    if (suite::CancellaRigaGriglia(g, *this, RigheMostrate) == 0) return;
    // Runs after the row has really gone. Deleting row 2 turns {1, 2, 3} into {1, 0, 2}: the
    // second condition is lost and the third moves up.
    for (int& e : mappa_) {
        if (e == riga)
            e = 0;
        else if (e > riga)
            --e;
    }
    codici_.erase(codici_.begin() + (riga - 1));
    ComboBox2->hide();
    AggiornaLabel5();
}

void TfrmCondiz::Button1Click() {
    suite::StringGrid& g = *StringGrid2;
    ModificaCondizioni m;
    const int n = g.RowCount() - 2;
    for (int r = 1; r <= n; ++r) m.Nomi.push_back(g.Cell(1, r).toStdString());
    m.Codici = codici_;
    m.Mappa = mappa_;
    m.IndiceNormativa = Normativa();
    m.NormativaCambiata = normativaCambiata_;
    m.PesoProprioAutomatico = CheckBox1->isChecked();
    m.CategoriaMassima = categoriaMassima_;
    m.CategorieNuove = categorieNuove_;
    // A non-zero result is the grid row with the invalid action: the cursor goes there and the
    // dialog stays open, with the project still untouched.
    if (const int errata = RigaAzioneNonValida(m)) {
        g.SetCurrent(2, errata);
        suite::Bip();
        suite::MostraErrore(suite::TestoNumerato("0000Input non valido"));
        g.setFocus();
        return;
    }
    ApplicaCondizioni(programma_, m);
    accept();
}

}  // namespace wolb
