#include "foundation/gui/Unita.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QFontMetrics>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "foundation/GeneralProc.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "foundation/Unita.h"
#include "foundation/gui/TestoQt.h"

namespace suite {
namespace {

// Tab captions by kind.
constexpr const char* NomiTipi[NumeroTipiUnita] = {"0018Lunghezza", "0017Massa", "0016Forza",
                                                   "0015Pressione", "0014Temperatura", "0013Angolo"};

}  // namespace

TfrmUnita::TfrmUnita(QWidget* parent, bool testiSenzaId)
    : QDialog(parent), testiSenzaId_(testiSenzaId) {
    setObjectName("frmUnita");
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    // Every kind one click away: the dialog is as wide as all its tabs, which
    // never hide behind scroll arrows or shortened names.
    PageControl1->setUsesScrollButtons(false);
    PageControl1->setElideMode(Qt::ElideNone);
    for (int k = 0; k < NumeroTipiUnita; ++k) {
        auto* pagina = new QWidget;
        pagina->setObjectName(QString("TabSheet%1").arg(k + 1));
        auto* griglia = new QGridLayout(pagina);
        auto* gruppo = new QButtonGroup(pagina);
        for (int j = 0; j < NumeroPulsanti; ++j) {
            RadioButton[k][j] = new QRadioButton(pagina);
            RadioButton[k][j]->setObjectName(QString("RadioButton%1_%2").arg(k).arg(j + 1));
            Label[k][j] = new QLabel(pagina);
            Label[k][j]->setObjectName(QString("Label%1_%2").arg(k).arg(j + 1));
            gruppo->addButton(RadioButton[k][j], j);
            griglia->addWidget(RadioButton[k][j], j, 0);
            griglia->addWidget(Label[k][j], j, 1);
        }
        griglia->setRowStretch(NumeroPulsanti, 1);
        griglia->setColumnStretch(1, 1);
        PageControl1->addTab(pagina, QString());
    }
    Button1 = new QPushButton(this);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);
    Button2 = new QPushButton(this);
    Button2->setObjectName("Button2");
    connect(Button1, &QPushButton::clicked, this, &TfrmUnita::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);  // QDialog maps Esc to reject

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    pulsanti->addWidget(Button1);
    pulsanti->addWidget(Button2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    layout->addLayout(pulsanti);
    FormCreate();
    // A program with one kind of unit narrows the dialog to one tab: it still
    // shows its whole caption, in the bold a title bar may use, beside the
    // bar's icon and three buttons (each about as wide as the bar is high).
    QFont titolo = font();
    titolo.setBold(true);
    const int barra = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    const int voluta = QFontMetrics(titolo).horizontalAdvance(windowTitle()) + 6 * barra;
    const QMargins m = layout->contentsMargins();
    layout->addItem(new QSpacerItem(voluta - m.left() - m.right(), 0, QSizePolicy::Minimum, QSizePolicy::Fixed));
}

std::string TfrmUnita::Testo(const char* letterale) const {
    if (!testiSenzaId_) return TestoNumerato(letterale);
    return TestoNumerato(std::string("0000") + (letterale + 4));
}

void TfrmUnita::FormCreate() {
    const ImpostazioniSuite& imp = Impostazioni();
    setWindowTitle(Q(" " + Testo("0010Unità di misura")));
    Button1->setText(Q(Testo("0011Ok")));
    Button2->setText(Q(Testo("0012Annulla")));
    // Downwards, so that the first visible kind ends up as the active tab.
    for (int k = NumeroTipiUnita - 1; k >= 0; --k) {
        if (imp.UnitaNonUsate & (1 << k)) {
            PageControl1->setTabVisible(k, false);
            continue;
        }
        PageControl1->setTabVisible(k, true);
        PageControl1->setCurrentIndex(k);
        PageControl1->setTabText(k, Q(Testo(NomiTipi[k])));
        const TabellaUnita& t = imp.Unita[k];
        RadioButton[k][0]->setText(Q("[" + t.Nomi[0] + "]"));
        Label[k][0]->setText("k= 1  (standard)");
        for (int j = 1; j < NumeroPulsanti; ++j) {
            const bool usato = j <= t.N;
            RadioButton[k][j]->setVisible(usato);
            Label[k][j]->setVisible(usato);
            if (!usato) continue;
            RadioButton[k][j]->setText(Q("[" + t.Nomi[j] + "]"));
            Label[k][j]->setText(Q("k=" + FormatoFisso(t.Fattori[j], 15, 6)));
        }
    }
}

void TfrmUnita::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void TfrmUnita::FormShow() {
    const ImpostazioniSuite& imp = Impostazioni();
    for (int k = 0; k < NumeroTipiUnita; ++k) {
        const TabellaUnita& t = imp.Unita[k];
        for (int j = 0; j <= t.N && j < NumeroPulsanti; ++j) {
            if (t.Nomi[j] == imp.NomiUnita[k]) {
                RadioButton[k][j]->setChecked(true);
                break;
            }
        }
    }
    const int pagina = imp.PaginaUnita;
    if (pagina >= 1 && pagina <= NumeroTipiUnita && PageControl1->isTabVisible(pagina - 1))
        PageControl1->setCurrentIndex(pagina - 1);
    Condivisi().EsitoOK = false;
}

void TfrmUnita::Button1Click() {
    Condivisi().EsitoOK = true;
    accept();
}

void TfrmUnita::done(int esito) {
    if (Condivisi().EsitoOK) {
        ImpostazioniSuite& imp = Impostazioni();
        ImpostaUnitaCorrenti();  // FattoriUnita: the factors of the old units
        for (int k = 0; k < NumeroTipiUnita; ++k) {
            const TabellaUnita& t = imp.Unita[k];
            int scelto = 0;  // nothing checked: the base unit, which is where an unknown name fell
            for (int j = 0; j <= t.N && j < NumeroPulsanti; ++j)
                if (RadioButton[k][j]->isChecked()) scelto = j;
            const double nuovo = scelto > 0 ? t.Fattori[scelto] : 1.0;
            imp.NomiUnita[k] = t.Nomi[scelto];
            imp.FattoriUnita[k] = nuovo / imp.FattoriUnita[k];
        }
    }
    QDialog::done(esito);
}

}  // namespace suite
