// The Esc key and the wheel zoom of the input views.
#include <QKeyEvent>
#include <QWheelEvent>

#include "foundation/WheelZoom.h"
#include "kolv/gui/InputKOLV.h"

namespace kolv {

void TfrmInputKOLV::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        FormKeyDown(27);
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TfrmInputKOLV::FormKeyDown(int tasto) {
    if (tasto != 27) return;
    const int attiva = programma_.stato.VistaAttiva;
    if (attiva >= 1 && attiva <= 3) {
        const EffettiZoomPan zoomPan = EscZoomPan(StatoViste, attiva);
        ApplicaZoomPan(attiva, zoomPan);
        if (zoomPan.Gestito) return;
    }
    const int codice = Strumenti.StrumentoCorrente;
    switch (codice) {
    case 0:
        return;
    case 2:
        ImpostaStrumento(0);
        if (PaintBox1->isVisible()) RidisegnaPaintBox(1);
        if (PaintBox2->isVisible()) RidisegnaPaintBox(2);
        return;
    case 7: case 70:
        RidisegnaPaintBox(Strumenti.VistaStrumento);
        ImpostaStrumento(0);
        return;
    case 8: case 81: case 82: case 83:
        ImpostaStrumento(0);
        if (ChiudiProprietaCavo) ChiudiProprietaCavo();
        return;
    // The moves and duplicates end through their dialog's Cancel; a move of
    // path points is one of them too, so no dialog stays open with code 0.
    case 22: case 23: case 32: case 33: case 42: case 43: case 52: case 53: case 62:
    case 221: case 231: case 321: case 331: case 421: case 431: case 521: case 531: case 621:
        if (AnnullaSposta) {
            AnnullaSposta();
        } else {
            ImpostaStrumento(0);
            RidisegnaPaintBox(attiva);
        }
        return;
    default:
        ImpostaStrumento(0);
        RidisegnaPaintBox(attiva);
        return;
    }
}

bool TfrmInputKOLV::FormMouseWheel(int delta, const QPoint& globale) {
    int v = 0;
    for (int k = 1; k <= 3 && v == 0; ++k) {
        const suite::GraphView* box = PaintBox(k);
        if (!box->isVisible()) continue;
        // Edges included: the far edge is the width and height themselves.
        const QPoint p = box->mapFromGlobal(globale);
        if (p.x() >= 0 && p.y() >= 0 && p.x() <= box->width() && p.y() <= box->height()) v = k;
    }
    if (v == 0) return false;
    if (Strumenti.StrumentoCorrente != 0 && Strumenti.VistaStrumento != 0 && Strumenti.VistaStrumento != v)
        return false;
    programma_.stato.VistaAttiva = v;
    // The wheel turns where the mouse is: that is the point the zoom keeps.
    const int numero = GraficoSchermo(v);
    if (grafico_->ApriGrafico(numero) == numero) {
        const QPoint p = PaintBox(v)->mapFromGlobal(globale);
        const suite::PointD m = grafico_->Grafica().PixelAMondo(p.x(), p.y());
        Strumenti.PuntoMouseInput = {m.x, m.y};
        Strumenti.PuntoMouseSnap = PuntoSnap(Strumenti.PuntoMouseInput, programma_.impostazioni.PassoSnap);
    }
    grafico_->ApriGrafico(0);
    FinestraVista& w = StatoViste.Finestra[static_cast<std::size_t>(v)];
    StatoViste.Storia.RegistraFinestra(v, w, false);
    const PuntoVista& c = Strumenti.PuntoMouseInput;
    suite::ZoomAbout(w.cx, w.cy, w.width, w.height, {c.x, c.y}, suite::WheelZoomFactor(delta));
    AggiornaZoomPrecedente(v);
    return true;
}

}  // namespace kolv
