/*
 * Edits the support bars of the precast beams on a tab widget with one page per beam. The
 * constructor builds PagineMassime pages in advance, FormShow fills and reveals the first NPref of
 * them from the project, and Button1Click reads the same pages back. The values go through a local
 * array first, so the project changes after the last page has been accepted. Pages and tabs count
 * from 0, while BarreAppoggioPref is indexed from 1.
 */
#include "kolv/dialogs/ArmLongTraveApp.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "foundation/gui/GeneralProcInput.h"
#include "foundation/gui/GeneralProcLayout.h"

namespace kolv {
namespace {

// The diameter is read as typed: an empty one is not a zero diameter.
std::string SenzaNormalizzare(std::string_view testo) { return std::string(testo); }

}  // namespace

TfrmArmLongTraveApp::TfrmArmLongTraveApp(ProgrammaKOLV& programma, QWidget* parent) : DialogoKOLV(programma, parent) {
    setWindowTitle(" " + Testo("0170Armatura longitudinale inferiore all'appoggio"));
    PageControl1 = new QTabWidget(this);
    PageControl1->setGeometry(6, 6, 388, 170);
    const QString testi[4] = {Testo("0171Numero barre"), Testo("0172Diametro barre"),
                              Testo("0173Lunghezza tratto longitudinale"), Testo("0174Quota z")};
    for (int p = 0; p < PagineMassime; ++p) {
        auto* foglio = new QWidget;
        Pagina& pg = Pagine[static_cast<std::size_t>(p)];
        for (int k = 0; k < 4; ++k) {
            pg.Etichette[static_cast<std::size_t>(k)] = new QLabel(testi[k], foglio);
            pg.Etichette[static_cast<std::size_t>(k)]->setGeometry(10, 12 + 30 * k, 230, 22);
        }
        // QSpinBox starts with the range 0 to 99 and clamps setValue to it, so the range must be
        // widened here, before FormShow loads a count.
        pg.SpinEdit = new QSpinBox(foglio);
        // Only the first page's count is bounded, as the form always had it.
        if (p == 0)
            pg.SpinEdit->setRange(0, 1000);
        else
            pg.SpinEdit->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        pg.ComboBox = new QComboBox(foglio);
        suite::RiempiDiametriBarre(*pg.ComboBox);
        pg.ComboBox->setInsertPolicy(QComboBox::NoInsert);
        pg.Lunghezza = new QLineEdit(foglio);
        pg.Quota = new QLineEdit(foglio);
        QWidget* controlli[4] = {pg.SpinEdit, pg.ComboBox, pg.Lunghezza, pg.Quota};
        // Same formula as the labels above, so row k lines up at y = 12, 42, 72 and 102.
        for (int k = 0; k < 4; ++k) controlli[k]->setGeometry(250, 12 + 30 * k, 110, 22);
        PageControl1->addTab(foglio, Testo("0169Trave") + " " + QString::number(p + 1));
    }
    for (QPushButton* b : {Button1, Button2}) b->resize(90, 26);
    setFixedSize(400, 220);
    suite::DisponiPulsanti(*this, 2, Button1, Button2, nullptr, nullptr, nullptr);
}

void TfrmArmLongTraveApp::FormShow() {
    const ProgettoKOLV& p = programma_.progetto;
    // The pages built set the limit: a project with 15 beams shows 12 of them. Button1Click clamps
    // in the same way, so it reads exactly the pages filled here.
    const int n = std::clamp(p.NPref, 0, PagineMassime);
    for (int b = 1; b <= PagineMassime; ++b) {
        PageControl1->setTabVisible(b - 1, b <= n);
        if (b > n) continue;
        const BarreAppoggio& barre = p.BarreAppoggioPref[static_cast<std::size_t>(b)];
        Pagina& pg = Pagine[static_cast<std::size_t>(b - 1)];
        pg.SpinEdit->setValue(barre.Count);
        // Set as text rather than by index, so that a diameter missing from the list still
        // appears.
        pg.ComboBox->setEditText(TestoReale(barre.Diameter));
        pg.Lunghezza->setText(TestoReale(barre.Length));
        pg.Quota->setText(TestoReale(barre.Z));
    }
    if (n > 0 && PageControl1->currentIndex() >= n) PageControl1->setCurrentIndex(0);
}

// A refused field returns at once, with its page left in front, without Conferma and with the
// project unchanged.
void TfrmArmLongTraveApp::Button1Click() {
    const int n = std::clamp(programma_.progetto.NPref, 0, PagineMassime);
    const int mostrata = PageControl1->currentIndex();
    std::array<BarreAppoggio, PagineMassime> letti{};
    for (int b = 1; b <= n; ++b) {
        Pagina& pg = Pagine[static_cast<std::size_t>(b - 1)];
        BarreAppoggio& l = letti[static_cast<std::size_t>(b - 1)];
        // The beam's page in front, so a refused control can take the focus.
        PageControl1->setCurrentIndex(b - 1);
        if (!suite::LeggiRealeControllo(*pg.ComboBox, l.Diameter, SenzaNormalizzare)) return;
        if (!suite::LeggiRealeControllo(*pg.Lunghezza, l.Length)) return;
        if (!suite::LeggiRealeControllo(*pg.Quota, l.Z)) return;
        l.Count = pg.SpinEdit->value();
    }
    // The loop has moved through the tabs, so the page the user was on comes back before the
    // dialog closes.
    PageControl1->setCurrentIndex(mostrata);
    ProgettoKOLV& p = programma_.progetto;
    for (int b = 1; b <= n; ++b) p.BarreAppoggioPref[static_cast<std::size_t>(b)] = letti[static_cast<std::size_t>(b - 1)];
    Conferma();
}

}  // namespace kolv
