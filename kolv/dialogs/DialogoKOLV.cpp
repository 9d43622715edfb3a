#include "kolv/dialogs/DialogoKOLV.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>
#include <limits>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "foundation/gui/GeneralProcInput.h"
#include "kolv/project/ProgettoKOLV.h"

namespace kolv {

QString Testo(const char* numerato) { return QString::fromStdString(suite::TestoNumerato(numerato)); }

QString TestoReale(double x) { return QString::fromStdString(suite::FormatoGenerale(x, 15)); }

bool LeggiCellaReale(suite::StringGrid& griglia, int colonna, int riga, double& valore) {
    if (!suite::ControllaCellaReale(griglia, colonna, riga)) return false;
    valore = suite::ConvertiRealeSistema(suite::NormalizzaNumero(griglia.Cell(colonna, riga).toStdString())).value_or(0);
    return true;
}

std::optional<double> RealeDigitato(const QString& testo) {
    return suite::ConvertiRealeSistema(suite::NormalizzaNumero(testo.toStdString()));
}

std::optional<int> InteroDigitato(const QString& testo) {
    const auto n = suite::ConvertiIntero(suite::NormalizzaNumero(testo.trimmed().toStdString()));
    if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(*n);
}

bool LeggiCellaIntera(suite::StringGrid& griglia, int colonna, int riga, int& valore, int minimo, int massimo) {
    const auto n = InteroDigitato(griglia.Cell(colonna, riga));
    if (n && *n >= minimo && *n <= massimo) {
        valore = *n;
        return true;
    }
    suite::Bip();
    suite::MostraErrore(suite::TestoNumerato("0090Input non valido"));
    griglia.SetCurrent(colonna, riga);
    griglia.setFocus(Qt::OtherFocusReason);
    return false;
}

bool LeggiEditIntero(QLineEdit& edit, int& valore) {
    if (const auto n = InteroDigitato(edit.text())) {
        valore = *n;
        return true;
    }
    suite::Bip();
    suite::MostraErrore(suite::TestoNumerato("0090Input non valido"));
    edit.setFocus(Qt::OtherFocusReason);
    edit.selectAll();
    return false;
}

DialogoKOLV::DialogoKOLV(ProgrammaKOLV& programma, QWidget* parent) : QDialog(parent), programma_(programma) {
    setModal(true);
    Button1 = new QPushButton(Testo("0011Ok"), this);
    Button2 = new QPushButton(Testo("0012Annulla"), this);
    Button1->setAutoDefault(false);
    Button2->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

bool DialogoKOLV::Mostra() {
    exec();
    return suite::Condivisi().EsitoOK;
}

void DialogoKOLV::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    FormShow();
    suite::Condivisi().EsitoOK = false;
}

void DialogoKOLV::reject() {
    // A dialog opened from this one (a generator, a chooser) may have left the
    // shared flag set; closing this one without OK confirms nothing.
    suite::Condivisi().EsitoOK = false;
    QDialog::reject();
}

void DialogoKOLV::Conferma() {
    suite::Condivisi().EsitoOK = true;
    accept();
}

void DialogoKOLV::ImpostaGriglia(suite::StringGrid& griglia, const QStringList& titoli,
                                 const std::vector<int>& larghezze, int altezzaRiga, bool senzaRigaFinale) {
    QFont font = griglia.font();
    font.setFamily("Arial");
    font.setPointSize(8);
    griglia.FontIntestazione = font;
    griglia.SetColCount(static_cast<int>(larghezze.size()));
    for (int c = 0; c < static_cast<int>(larghezze.size()); ++c) griglia.SetColWidth(c, larghezze[static_cast<std::size_t>(c)]);
    griglia.verticalHeader()->setDefaultSectionSize(altezzaRiga);
    suite::ImpostaIntestazioneGriglia(titoli, griglia, font);
    griglia.OnKeyDown = [this, &griglia, senzaRigaFinale](int& key, Qt::KeyboardModifiers shift) {
        const int originale = key;
        if (key == Qt::Key_F4) {
            bool& avanza = programma_.impostazioni.AvanzamentoAutomaticoCursore;
            avanza = !avanza;
            key = 0;
            return;
        }
        suite::TastoGriglia(griglia, key, shift, programma_.impostazioni.AvanzamentoAutomaticoCursore, senzaRigaFinale);
        TastoDialogo(griglia, originale, shift);
    };
}

void DialogoKOLV::RigheGriglia(suite::StringGrid& griglia, int n, const std::vector<int>& bloccate) {
    griglia.SetRowCount(n + 2);
    for (int r = 1; r <= n + 1; ++r) {
        griglia.SetCell(0, r, r <= n ? QString::number(r) : QString());
        for (int c = 1; c < griglia.ColCount(); ++c) {
            QTableWidgetItem* item = griglia.item(r - 1, c - 1);
            if (!item) {
                item = new QTableWidgetItem;
                griglia.setItem(r - 1, c - 1, item);
            }
            const bool bloccata = r == n + 1 || std::find(bloccate.begin(), bloccate.end(), c) != bloccate.end();
            item->setFlags(bloccata ? (Qt::ItemIsEnabled | Qt::ItemIsSelectable)
                                    : (Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable));
        }
    }
}

void DialogoKOLV::ApriRiga(suite::StringGrid& g, int n, int r, int colonne) {
    g.SetRowCount(std::max(g.RowCount(), n + 3));
    for (int k = n; k >= r; --k)
        for (int c = 1; c <= colonne; ++c) g.SetCell(c, k + 1, g.Cell(c, k));
    for (int c = 1; c <= colonne; ++c) g.SetCell(c, r, QString());
}

void DialogoKOLV::ChiudiRiga(suite::StringGrid& g, int n, int r, int colonne) {
    for (int k = r; k < n; ++k)
        for (int c = 1; c <= colonne; ++c) g.SetCell(c, k, g.Cell(c, k + 1));
}

int DialogoKOLV::ChiudiRigaCorrente(suite::StringGrid& g, int colonne) {
    const int n = g.RowCount() - 2;
    const int r = g.Row();
    if (n < 1 || r < 1 || r > n) {
        suite::Bip();
        return 0;
    }
    ChiudiRiga(g, n, r, colonne);
    return r;
}

bool DialogoKOLV::CellaRigaFinale(QPainter& painter, const QRect& rect, suite::StringGrid& griglia, int riga) {
    if (riga != griglia.RowCount() - 1) return false;
    suite::CellaGrigia(painter, rect, griglia);
    return true;
}

void DialogoKOLV::TastoDialogo(suite::StringGrid&, int, Qt::KeyboardModifiers) {}

}  // namespace kolv
