/*
 * Lays out the launcher's update popup, gives it its texts and unrolls it beside the bar. Avvia
 * runs the base start and then builds the reader with the launcher's version rule. FormShow takes
 * title and text from that reader, picks the direction and starts Timer1, while ImpostaDimensione
 * masks the window to the part reached so far. RegistraRinuncia writes a dismissal into the same
 * update state that is handed to the rule.
 */
#include "vux/gui/VUXCasa.h"

#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QRegion>
#include <QScreen>
#include <QTimer>

#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "vux/core/VersioneVUX.h"
#include "vux/gui/VUXunit.h"

namespace vux {
namespace {

constexpr int Larghezza = 444;
constexpr int Altezza = 314;
constexpr int LatoChiudi = 14;

QString Testo(std::string_view letterale) {
    return QString::fromStdString(suite::TestoNumeratoBreve(letterale));
}

}  // namespace

TfrmTelCasaVUX::TfrmTelCasaVUX(TfrmVUX* barra, QWidget* parent) : suite::TfrmTelCasa(parent), barra_(barra) {
    Programma.NomeProdottoTelCasa = "VUX";
    AvvisoNuovaVersione = [this] {
        if (barra_) barra_->MostraNuovaVersione();
    };

    resize(Larghezza, Altezza);
    Label1->setGeometry(16, 14, Larghezza - 48, 40);
    Label2->setGeometry(16, 60, Larghezza - 48, 170);
    Image3->move(16, 246);
    Label3->setGeometry(40, 244, Larghezza - 80, 20);
    CheckBox1->move(16, 276);
    Label4->setGeometry(40, 276, Larghezza - 80, 20);
    Label3->setWordWrap(false);
    Label4->setWordWrap(false);
    Image2->move(Larghezza - 22, Altezza - 22);
    // Keeps a copy of the close picture at the upper right corner; FormShow moves Image2 there
    // when the popup opens above the bar.
    Image0 = new QLabel(this);
    Image0->setGeometry(Larghezza - 22, 8, LatoChiudi, LatoChiudi);
    Image0->setPixmap(Image2->pixmap());
    Image0->hide();

    Image2->setToolTip(Testo("0002Chiudi [Esc, Alt+F4]"));
    Label3->setText(Testo("0010Scarica programma aggiornato. [Invio]"));
    Label4->setText(Testo("0011non mostrare piu' questo messaggio [Spazio]"));
}

void TfrmTelCasaVUX::PreparaLettura() {
    const suite::ImpostazioniSuite& imp = suite::Impostazioni();
    Ignorati->NotiziaIgnorata = imp.StatoAvvisi.Testo2;
    Lettura = std::make_unique<suite::LetturaVersione>(Programma, *Ignorati,
                                                       suite::CodePageLingua(imp.CodiceLingua));
    // The state is passed by reference and fetched at each call, so the rule can clear a dismissal
    // directly in the current settings.
    Lettura->RegolaVersione = [](const std::string& versione, const std::string& etichetta) {
        return RegolaVersioneVUX(versione, etichetta, suite::Impostazioni().StatoAvvisi);
    };
    Lettura->AvvisoNuovaVersione = [this] {
        if (AvvisoNuovaVersione) AvvisoNuovaVersione();
    };
}

void TfrmTelCasaVUX::Avvia() {
    // The base start comes first, so that the Lettura left in place afterwards is the one with the
    // launcher's rule.
    suite::TfrmTelCasa::Avvia();
    PreparaLettura();
}

void TfrmTelCasaVUX::FormShow() {
    const bool versione = Lettura && Lettura->StatoLettura == 6;
    Label1->setText(versione ? Testo("0012E' ora disponibile VUX ") + QString::fromStdString(Lettura->NuovaVersione)
                             : Testo("0008Informazioni per gli utenti:"));
    Label2->setText(Lettura ? QString::fromStdString(Lettura->TestoTelCasa) : QString());

    AltezzaTelCasa = height();
    LarghezzaTelCasa = width();
    const QRect bar = barra_ ? barra_->geometry() : QRect();
    const QScreen* schermo = QGuiApplication::primaryScreen();
    const int altezzaSchermo = schermo ? schermo->geometry().height() : 768;
    // With the bar at y 30, 48 high, and a popup of 314, the sum 392 fits a 768-pixel screen and
    // the popup opens at y 78. With the bar at y 600 the sum is 962, so it opens upward from y
    // 286.
    if (bar.y() + bar.height() + AltezzaTelCasa < altezzaSchermo) {
        move(bar.x(), bar.y() + bar.height());
        Direzione = 1;
        Image2->move(Larghezza - 22, Altezza - 22);
    } else {
        move(bar.x(), bar.y() - AltezzaTelCasa);
        Direzione = -1;
        Image2->move(Image0->pos());
        Image2->setPixmap(Image0->pixmap());
    }
    // The mask is set for step 0 before the timer starts, so nothing of the popup shows ahead of
    // the first step.
    ContatoreTelCasa = 0;
    ImpostaDimensione();
    // The download line appears only if MostraNuovaVersione has already made the menu entry
    // visible.
    const bool link = barra_ && barra_->Scaricanuovaversione1->isVisible();
    Label3->setVisible(link);
    Image3->setVisible(link);
    StatoTelCasa = 3;
    Timer1->setInterval(60);
    Timer1->start();
}

void TfrmTelCasaVUX::ImpostaDimensione() {
    // At step 5 a popup 314 high shows 157 pixels: its upper half when unrolling downward, its
    // lower half when unrolling upward.
    const int h = static_cast<int>(suite::Arrotonda(AltezzaTelCasa * ContatoreTelCasa / 10.0));
    RegioneTelCasa = Direzione > 0 ? QRect(0, 0, LarghezzaTelCasa, h)
                                   : QRect(0, AltezzaTelCasa - h, LarghezzaTelCasa, h);
    // An empty mask would show the whole window: nothing shown is a region
    // outside it.
    setMask(RegioneTelCasa.isEmpty() ? QRegion(-1, -1, 1, 1) : QRegion(RegioneTelCasa));
}

// Lettura must exist here. A version text that NumeriVersioneVUX cannot split leaves the stored
// dismissal unchanged. The change is made in memory; the bar's closeEvent carries it into the
// file.
void TfrmTelCasaVUX::RegistraRinuncia() {
    StatoAggiornamenti& stato = suite::Impostazioni().StatoAvvisi;
    if (Lettura->StatoLettura == 6) {
        if (const auto numeri = NumeriVersioneVUX(Lettura->NuovaVersione)) {
            stato.Valore1 = numeri->first;
            stato.Valore2 = numeri->second;
            stato.Testo1 = Lettura->CodiceVersione;
        }
    } else {
        stato.Testo2 = Lettura->CodiceNotizia;
    }
}

}  // namespace vux
