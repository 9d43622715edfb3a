/*
 * Edits ten shear and torsion values for each precast beam on one tab page per beam. FormShow
 * builds the pages from the row table and the project, and hideEvent deletes them, so the pointers
 * in Pagine, Edit and Etichette are valid only while the dialog is showing. Rereading from the
 * archive changes only the edits of the active page; the project is written by Button1Click after
 * every page has been checked. Beams count from 1 in the vectors, tabs from 0.
 */
#include "kolv/dialogs/DatiKOLV1.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

#include "foundation/gui/GeneralProcInput.h"
#include "foundation/gui/GuardedCommand.h"
#include "kolv/dialogs/regole/ForiTrefoli.h"
#include "sections/ZurivovStato.h"

namespace kolv {
namespace {

constexpr int AltezzaLinguette = 24;
constexpr int LarghezzaPagina = 360;
constexpr int LarghezzaEdit = 80;

// Rows of a page: top, label and data index (-1 a section heading).
struct RigaPagina {
    // Distance from the top of the page; the data index is the position in Edit[beam] and in the
    // arrays of ten values.
    int top;
    const char* testo;
    int indice;
};
// Rows in screen order, which differs from data order: indices 0..4 belong to the span section and
// 5..9 to the end section. The torsional area is index 0 but stands below web thickness 1 and web
// count 2. Each index 0..9 must occur exactly once, because Button1Click and Rileggi1Click go
// through all ten.
constexpr RigaPagina Righe[12] = {
    {10, "0031Sezione in campata", -1},      {34, "0243Spess. tot. anime", 1},
    {58, "0244Numero anime", 2},             {82, "0245Area torsionale Ak", 0},
    {106, "0246Spessore membrana teff", 3},  {130, "0247Perimetro area torsionale uk", 4},
    {178, "0047Sezione in testata", -1},     {202, "0243Spess. tot. anime", 6},
    {226, "0244Numero anime", 7},            {250, "0245Area torsionale Ak", 5},
    {274, "0246Spessore membrana teff", 8},  {298, "0247Perimetro area torsionale uk", 9},
};

}  // namespace

// Makes only what lasts for the whole life of the dialog. The editor state is kept by reference
// and must outlive it; the height of the tabs is provisional until FormShow sets it.
TfrmDatiKOLV1::TfrmDatiKOLV1(ProgrammaKOLV& programma, sections::SectionEditorState& editore, QWidget* parent)
    : DialogoKOLV(programma, parent), editore_(editore) {
    setWindowTitle(" " + Testo("0240Parametri di verifica a taglio/torsione"));
    PopupMenu1 = new QMenu(this);
    Rileggi1 = PopupMenu1->addAction(Testo("0241Rileggi parametri dall'archivio") + " ZURIVOV.CAP");
    suite::ConnectCommand(Rileggi1, this, [this] { Rileggi1Click(); });
    PageControl1 = new QTabWidget(this);
    PageControl1->setGeometry(0, 0, LarghezzaPagina, AltezzaLinguette + 200);
}

// Deleting a page also removes its tab and destroys the labels and edits it owns, so the vectors
// pointing to them are emptied at the same time. Null entries are harmless to delete.
void TfrmDatiKOLV1::DistruggiPagine() {
    for (QWidget* pagina : Pagine) delete pagina;
    Pagine.clear();
    Edit.clear();
    Etichette.clear();
}

void TfrmDatiKOLV1::FormShow() {
    DistruggiPagine();
    const ProgettoKOLV& p = programma_.progetto;
    // Thirteen entries, with 0 unused, hold beams 1..12; MaxPref must not exceed 12 unless these
    // sizes grow with it.
    Pagine.assign(13, nullptr);
    Edit.assign(13, {});
    Etichette.assign(13, {});
    const int n = std::clamp(p.NPref, 0, MaxPref);
    const QString suggerimento = Testo("0242click dx per rileggere parametri dall'archivio") + " ZURIVOV.CAP";
    for (int b = 1; b <= n; ++b) {
        const auto B = static_cast<std::size_t>(b);
        auto* pagina = new QWidget;
        Pagine[B] = pagina;
        for (int r = 0; r < 12; ++r) {
            const RigaPagina& riga = Righe[r];
            auto* label = new QLabel(Testo(riga.testo), pagina);
            Etichette[B][static_cast<std::size_t>(r)] = label;
            // A heading has no edit, and its index -1 must not reach the arrays below.
            if (riga.indice < 0) {
                QFont f("MS Sans Serif", 8);
                f.setBold(true);
                label->setFont(f);
                label->setStyleSheet("color: navy");
                label->setAlignment(Qt::AlignHCenter);
                label->setWordWrap(true);
                label->setGeometry(4, riga.top, LarghezzaPagina - 8, 20);
                continue;
            }
            label->setGeometry(4, riga.top + 3, LarghezzaPagina - LarghezzaEdit - 12, 18);
            auto* edit = new QLineEdit(pagina);
            edit->setGeometry(LarghezzaPagina - LarghezzaEdit - 4, riga.top, LarghezzaEdit, 21);
            edit->setToolTip(suggerimento);
            // With this policy Qt passes the right click on to the parent, so it reaches
            // contextMenuEvent of the dialog instead of opening the edit's own menu.
            edit->setContextMenuPolicy(Qt::NoContextMenu);
            // DatiMaschera is used from entry 1: data index 5, the torsional area of the end
            // section, is entry 6.
            edit->setText(TestoReale(p.MascheraTrefoliPref[B].DatiMaschera[static_cast<std::size_t>(riga.indice) + 1]));
            Edit[B][static_cast<std::size_t>(riga.indice)] = edit;
        }
        // Filled before it joins the pages: a control made on a page already
        // shown would stay hidden.
        const QString nome = QString::fromStdString(p.NomePref[B]);
        PageControl1->addTab(pagina, nome.isEmpty() ? Testo("0169Trave") + " " + QString::number(b) : nome);
    }
    // The last row starts at 298 and its edit ends at 319, so 336 leaves a small margin below it.
    PageControl1->setGeometry(0, 0, LarghezzaPagina, AltezzaLinguette + 336);
    const int y = PageControl1->height() + 4;
    Button1->setGeometry(LarghezzaPagina / 2 - 84, y, 80, 25);
    Button2->setGeometry(LarghezzaPagina / 2 + 4, y, 80, 25);
    setFixedSize(LarghezzaPagina, y + 25 + 4);
}

void TfrmDatiKOLV1::contextMenuEvent(QContextMenuEvent* event) {
    if (!Pagine.empty() && PageControl1->count() > 0) PopupMenu1->popup(event->globalPos());
}

// Replaces the ten edits of the active page with values taken from the section chosen in the
// editor. Tab 0 is beam 1. It does nothing without a page or while EditoreSezioni is unset.
void TfrmDatiKOLV1::Rileggi1Click() {
    const int a = PageControl1->currentIndex() + 1;
    if (a < 1 || a >= static_cast<int>(Pagine.size()) || !Pagine[static_cast<std::size_t>(a)] || !EditoreSezioni) return;
    PreparaEditoreArchivio(programma_.progetto.SezioneArchivio[static_cast<std::size_t>(a)], editore_);
    // Cancelling the editor leaves the edits as they were.
    if (!EditoreSezioni(editore_)) return;
    const std::array<double, 10> valori = ParametriDaArchivio(editore_.SezioneAttiva.DatiSezione);
    for (std::size_t i = 0; i < 10; ++i) Edit[static_cast<std::size_t>(a)][i]->setText(TestoReale(valori[i]));
}

// Works in two passes: all pages are read into `valori` first, and only then is the project
// written. One bad number on the last page therefore leaves the data of every beam unchanged.
void TfrmDatiKOLV1::Button1Click() {
    const int n = static_cast<int>(Pagine.size()) - 1;
    std::vector<std::array<double, 10>> valori(Pagine.size());
    for (int b = 1; b <= n; ++b) {
        if (!Pagine[static_cast<std::size_t>(b)]) continue;
        for (const RigaPagina& riga : Righe) {
            if (riga.indice < 0) continue;
            QLineEdit& edit = *Edit[static_cast<std::size_t>(b)][static_cast<std::size_t>(riga.indice)];
            if (const auto x = RealeDigitato(edit.text())) {
                valori[static_cast<std::size_t>(b)][static_cast<std::size_t>(riga.indice)] = *x;
                continue;
            }
            // The page is brought forward before the check, since the faulty field may be on a
            // hidden tab. Beam b is at tab b - 1 because pages are added in order without gaps.
            PageControl1->setCurrentIndex(b - 1);
            suite::ControllaEditReale(edit);
            return;
        }
    }
    ProgettoKOLV& p = programma_.progetto;
    for (int b = 1; b <= n; ++b) {
        if (!Pagine[static_cast<std::size_t>(b)]) continue;
        for (std::size_t i = 0; i < 10; ++i)
            p.MascheraTrefoliPref[static_cast<std::size_t>(b)].DatiMaschera[i + 1] = valori[static_cast<std::size_t>(b)][i];
    }
    Conferma();
}

void TfrmDatiKOLV1::hideEvent(QHideEvent* event) {
    DialogoKOLV::hideEvent(event);
    // Each showing starts from the beams as they are then.
    DistruggiPagine();
}

}  // namespace kolv
