/*
 * Edits the drawing colours, the fonts and the two colour tables of the settings through buttons
 * that show the current values. A click hands one entry of copia_ by reference to ScegliColore or
 * ScegliFont, and when the picker returns true Aggiorna refreshes the buttons from the copy. The
 * OK handler writes the copy to the settings and raises OperazioneRiuscita, which showEvent has
 * lowered, so a caller can tell acceptance from cancelling by that flag.
 */
#include "wolb/gui/ColoriGOLP.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/Testi.h"
#include "foundation/gui/TestoQt.h"
#include "wolb/core/DatiPiastra.h"
#include "wolb/gui/FormeWOLB.h"

namespace wolb {

namespace {

using suite::T;
// Settings hold a colour as an integer with red in the lowest byte, then green, then blue: 33023
// is 255 + 128 * 256 and gives red 255, green 128, blue 0. Higher bits are ignored.
QColor ColoreQt(int c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
// The inverse of ColoreQt; the alpha of the QColor is dropped.
int ColoreLibreria(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

void Campione(QPushButton* b, int colore) {
    b->setStyleSheet(QStringLiteral("background-color: %1; min-width: 22px; min-height: 18px;")
                         .arg(ColoreQt(colore).name()));
}

}  // namespace

// The settings are held by reference and must outlive the dialog.
TfrmColoriGOLP::TfrmColoriGOLP(OpzioniWOLB& opzioni, QWidget* parent)
    : QDialog(parent), opzioni_(opzioni), copia_(opzioni) {
    setObjectName("frmColoriGOLP");
    setWindowTitle(QStringLiteral(" ") + T("0000Scelta colori e font"));
    ScegliColore = [this](int& colore) {
        const QColor c = QColorDialog::getColor(ColoreQt(colore), this);
        // Cancelling the colour dialog gives an invalid QColor; colore is then left as it was.
        if (!c.isValid()) return false;
        colore = ColoreLibreria(c);
        return true;
    };
    ScegliFont = [this](FontWOLB& font) {
        bool ok = false;
        QFont iniziale(QString::fromStdString(font.Nome), font.Dimensione);
        iniziale.setBold(font.Stile & 1);
        iniziale.setItalic(font.Stile & 2);
        const QFont f = QFontDialog::getFont(&ok, iniziale, this);
        if (!ok) return false;
        font.Nome = f.family().toStdString();
        font.Dimensione = f.pointSize();
        // The style is a bit set: 1 bold, 2 italic, 4 underline, 8 strike-out, so bold and
        // underlined is 5.
        font.Stile = (f.bold() ? 1 : 0) | (f.italic() ? 2 : 0) | (f.underline() ? 4 : 0) | (f.strikeOut() ? 8 : 0);
        const QColor c = QColorDialog::getColor(ColoreQt(font.Colore), this);
        // Cancelling the colour keeps the old one, but the font chosen before it still counts as a
        // change, hence true below.
        if (c.isValid()) font.Colore = ColoreLibreria(c);
        return true;
    };

    auto* layout = new QVBoxLayout(this);
    auto* colori = new QGroupBox(T("0000Colori"), this);
    auto* lc = new QGridLayout(colori);
    // Settings order: background, grid, restraints, dimensions, sections.
    const std::array<std::pair<const char*, int>, 5> voci = {
        {{"Sfondo", ColSfondo}, {"Griglia", ColGriglia}, {"Sezioni", ColSezioni}, {"Vincoli", ColVincoli},
         {"Quotature", ColQuotature}}};
    for (int k = 0; k < 5; ++k) {
        // Rows follow the order of voci, while button and colour are both filed under the Col...
        // index, so rows can be reordered without touching the settings.
        const int indice = voci[k].second;
        lc->addWidget(new QLabel(QString::fromLatin1(voci[k].first), colori), k, 0);
        auto* b = new QPushButton(colori);
        BottoniColori[indice] = b;
        lc->addWidget(b, k, 1);
        connect(b, &QPushButton::clicked, this, [this, indice] {
            if (ScegliColore(copia_.Colori[indice])) Aggiorna();
        });
    }
    layout->addWidget(colori);

    auto* font = new QGroupBox(T("0000Font"), this);
    auto* lf = new QGridLayout(font);
    // Fonts are numbered from 1, labels and grid rows from 0; slot 0 of BottoniFont stays null.
    for (int f = 1; f <= NumFontWOLB; ++f) {
        lf->addWidget(new QLabel(QString::fromUtf8(EtichetteFontWOLB[f - 1]), font), f - 1, 0);
        auto* b = new QPushButton(font);
        BottoniFont[f] = b;
        lf->addWidget(b, f - 1, 1);
        connect(b, &QPushButton::clicked, this, [this, f] {
            if (ScegliFont(copia_.Font[f])) Aggiorna();
        });
    }
    layout->addWidget(font);

    auto tabella = [&](const QString& titolo, std::array<QPushButton*, 17>& bottoni, std::array<int, 17>& valori) {
        auto* g = new QGroupBox(titolo, this);
        auto* l = new QHBoxLayout(g);
        for (int k = 1; k <= 16; ++k) {
            auto* b = new QPushButton(g);
            bottoni[k] = b;
            l->addWidget(b);
            // valori refers to an array inside copia_, so the handler stays valid after the
            // constructor; showEvent assigns into that same object.
            connect(b, &QPushButton::clicked, this, [this, &valori, k] {
                if (ScegliColore(valori[k])) Aggiorna();
            });
        }
        layout->addWidget(g);
    };
    tabella(T("0000Colori elementi strutturali"), ColoriElementi, copia_.ColoriElementi);
    tabella(T("0000Colori condizioni di carico"), ColoriCondizioni, copia_.ColoriCondizioni);

    // Button1 is null until this call, so the connection below has to follow it.
    PulsantiOkAnnulla(*this, *layout, Button1, Button2);
    connect(Button1, &QPushButton::clicked, this, [this] {
        opzioni_ = copia_;
        OperazioneRiuscita() = true;
        accept();
    });
    Aggiorna();
}

void TfrmColoriGOLP::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Reloading the copy at each showing drops the edits of an earlier showing that was cancelled.
    copia_ = opzioni_;
    OperazioneRiuscita() = false;
    Aggiorna();
}

void TfrmColoriGOLP::Aggiorna() {
    // The five colours start at index 0, while tables and fonts start at 1, where the first button
    // was stored.
    for (int k = 0; k < 5; ++k) Campione(BottoniColori[k], copia_.Colori[k]);
    for (int k = 1; k <= 16; ++k) {
        Campione(ColoriElementi[k], copia_.ColoriElementi[k]);
        Campione(ColoriCondizioni[k], copia_.ColoriCondizioni[k]);
    }
    for (int f = 1; f <= NumFontWOLB; ++f) {
        const FontWOLB& font = copia_.Font[f];
        BottoniFont[f]->setText(QStringLiteral("%1, %2").arg(QString::fromStdString(font.Nome)).arg(font.Dimensione));
        BottoniFont[f]->setStyleSheet(QStringLiteral("color: %1;").arg(ColoreQt(font.Colore).name()));
    }
}

}  // namespace wolb
