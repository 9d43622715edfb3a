// The editing tools of the input views on the window: cursors, popup menus
// and menus of a tool, the animation of the image tool buttons, and the snap
// and aperture controls of the tool bar.
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QSlider>
#include <cmath>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "foundation/Unita.h"
#include "kolv/gui/InputKOLV.h"
#include "kolv/gui/PulsanteKOLV.h"
#include "kolv/views/MarcheInput.h"

namespace kolv {

suite::GraphView* TfrmInputKOLV::PaintBox(int vista) const {
    return vista == 1 ? PaintBox1 : vista == 2 ? PaintBox2 : vista == 3 ? PaintBox3 : nullptr;
}

void TfrmInputKOLV::ImpostaStrumento(int codice) {
    const EffettiStrumento e =
        kolv::ImpostaStrumento(Strumenti, programma_.progetto, StatoViste.DisegnoRapido, codice);
    if (e.AbilitaMenu != EnableChange::Unchanged) AbilitaMenu(e.AbilitaMenu == EnableChange::Enable);
    for (int v = 1; v <= 3; ++v) {
        suite::GraphView* box = PaintBox(v);
        const auto i = static_cast<std::size_t>(v);
        switch (e.Cursore[i]) {
        case CursoreStrumento::Normale: box->setCursor(Qt::ArrowCursor); break;
        case CursoreStrumento::Croce: box->setCursor(Qt::CrossCursor); break;
        case CursoreStrumento::Mano: box->setCursor(Qt::PointingHandCursor); break;
        case CursoreStrumento::Pugno: box->setCursor(Cursore2()); break;
        case CursoreStrumento::Invariato: break;
        }
        QMenu* proprio = v == 1 ? PopupMenu01 : v == 2 ? PopupMenu02 : PopupMenu03;
        switch (e.Popup[i]) {
        case PopupStrumento::Proprio: popupViste_[i] = proprio; break;
        case PopupStrumento::Nessuno: popupViste_[i] = nullptr; break;
        case PopupStrumento::Oggetti: popupViste_[i] = v == 1 ? PopupMenu011 : PopupMenu021; break;
        case PopupStrumento::Etichette: popupViste_[i] = PopupMenu4; break;
        case PopupStrumento::Invariato: break;
        }
    }
    if (!e.EtichettaSposta1.empty()) EtichetteSposta = {e.EtichettaSposta1, e.EtichettaSposta2};
}

// With every button at rest the timer sleeps until one wakes it: 41 buttons
// ticked every 15 ms were the whole cost of an idle window.
void TfrmInputKOLV::Timer15msTimer() { buttonTimer_.Tick(); }

void TfrmInputKOLV::Edit1Change() {
    const std::optional<double> passo = suite::ConvertiRealeSistema(Edit1->text().toStdString());
    if (!passo) {
        suite::Bip();
        return;
    }
    programma_.impostazioni.PassoSnap = *passo;
}

void TfrmInputKOLV::Edit2Change() {
    if (!suite::Condivisi().GestoriAttivi) return;
    double lato = programma_.impostazioni.DimensioneMirino;
    if (const std::optional<double> letto = suite::ConvertiRealeSistema(Edit2->text().toStdString())) {
        lato = *letto;
    } else {
        suite::Bip();
    }
    suite::ImpostaUnitaCorrenti();
    const double l = suite::Impostazioni().FattoriUnita[suite::Lunghezza];
    {
        bool& gestori = suite::Condivisi().GestoriAttivi;
        gestori = false;
        if (l != 0) TrackBar1->setValue(static_cast<int>(std::lround(lato / l)));
        gestori = true;
    }
    ImpostaMirino(lato);
}

void TfrmInputKOLV::TrackBar1Change() {
    if (!suite::Condivisi().GestoriAttivi) return;
    suite::ImpostaUnitaCorrenti();
    const double lato = TrackBar1->value() * suite::Impostazioni().FattoriUnita[suite::Lunghezza];
    {
        bool& gestori = suite::Condivisi().GestoriAttivi;
        gestori = false;
        Edit2->setText(QString::fromStdString(suite::FormatoGenerale(lato)));
        gestori = true;
    }
    ImpostaMirino(lato);
}

void TfrmInputKOLV::ImpostaMirino(double lato) {
    double& mirino = programma_.impostazioni.DimensioneMirino;
    const int v = programma_.stato.VistaAttiva;
    const PuntoVista& traccia = Strumenti.PuntoTraccia;
    const bool tracciato = std::abs(traccia.x) < NessunPunto && std::abs(traccia.y) < NessunPunto;
    if (StrumentoConMirino(Strumenti.StrumentoCorrente) && tracciato && v >= 1 && v <= 3) {
        // The view is brought up to date first, so that the old square is
        // erased from the picture it was drawn on.
        PaintBox(v)->flush();
        const int numero = GraficoSchermo(v);
        if (grafico_->ApriGrafico(numero) == numero) {
            suite::GrafA& g = grafico_->Grafica();
            DisegnaQuadratoMirino(g, traccia.x, traccia.y, mirino);
            DisegnaQuadratoMirino(g, traccia.x, traccia.y, lato);
        }
        grafico_->ApriGrafico(0);
        PaintBox(v)->update();
    }
    if (MirinoRisultati) MirinoRisultati(mirino, lato);
    Strumenti.LatoTraccia = lato;
    mirino = lato;
}

}  // namespace kolv
