// The framing commands of the input views: zoom to extents, zoom all, in and
// out, the pan steps and zoom previous, on the active view.
#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <algorithm>
#include <cmath>
#include <span>

#include "foundation/Initiera.h"
#include "kolv/gui/InputKOLV.h"
#include "kolv/views/MarcheInput.h"

namespace kolv {

namespace {

// Files the window before a menu command. A command resumes the recording
// that a run of wheel notches or pan drags left suspended; a view never
// framed has no window worth going back to.
void Registra(StoriaZoomInput& storia, int v, const FinestraVista& f) {
    if (!(f.width > 0 && f.height > 0)) return;
    if (!storia.Registrando()) storia.RegistraFinestra(v, f, true);
    storia.RegistraFinestra(v, f, true);
}

}  // namespace

void TfrmInputKOLV::AggiornaZoomPrecedente(int v) {
    const bool precedente = StatoViste.Storia.HaPrecedente(v);
    Voce("ZoomPrecedente1")->setEnabled(precedente);
    ImpostaStatoBottone(2, 3, precedente ? 2 : 0);
    RidisegnaPaintBox(v);
}

void TfrmInputKOLV::ZoomEstensioneVistaAttiva() {
    const int v = programma_.stato.VistaAttiva;
    if (v < 1 || v > 3) return;
    const auto i = static_cast<std::size_t>(v);
    Registra(StatoViste.Storia, v, StatoViste.Finestra[i]);
    CalcolaEstensioneVista(v);
    AggiornaZoomPrecedente(v);
}

void TfrmInputKOLV::ZoomEstensioneAnimatoVista(int v) {
    if (v < 1 || v > 3) return;
    const auto i = static_cast<std::size_t>(v);
    Registra(StatoViste.Storia, v, StatoViste.Finestra[i]);
    // The extents are computed into the view's window, which then starts
    // again from where it was.
    const FinestraVista vecchia = StatoViste.Finestra[i];
    CalcolaEstensioneVista(v);
    const FinestraVista nuova = StatoViste.Finestra[i];
    StatoViste.Finestra[i] = vecchia;
    OrologioZoom orologio = OrologioAnimazione;
    orologio.Ridisegna = [this, v] {
        PaintBox(v)->invalidate();
        PaintBox(v)->repaint();
    };
    ZoomEstensioneAnimato(StatoViste, v, nuova, orologio);
    AggiornaZoomPrecedente(v);
}

void TfrmInputKOLV::Visualizza1Click() {
    for (const char* nome : {"VisualizzaFase11", "VisualizzaFase21"}) Voce(nome)->setCheckable(true);
    Voce("VisualizzaFase11")->setChecked(programma_.progetto.FaseVisualizzata == 1);
    Voce("VisualizzaFase21")->setChecked(programma_.progetto.FaseVisualizzata == 2);
    QAction* messaggi = Voce("Messaggiderrore1");
    messaggi->setCheckable(true);
    messaggi->setEnabled(ListBox1->count() > 0);
    messaggi->setChecked(Panel10->isVisible());
}

bool TfrmInputKOLV::ComandoVisteInput(const std::string& voce) {
    const int v = programma_.stato.VistaAttiva;
    if (v < 1 || v > 3) return false;
    const auto i = static_cast<std::size_t>(v);
    FinestraVista& f = StatoViste.Finestra[i];
    const auto registra = [&] { Registra(StatoViste.Storia, v, f); };
    if (voce == "ZoomIn1") {
        registra();
        ZoomIn(f);
    } else if (voce == "ZoomOut1") {
        registra();
        ZoomOut(f);
    } else if (voce == "ZoomTutto1") {
        ZoomEstensioneVistaAttiva();
        ZoomTutto(f, programma_.impostazioni.GriglieGrafici[i]);
    } else if (voce == "ZoomPrecedente1") {
        FinestraVista precedente;
        if (StatoViste.Storia.Precedente(v, precedente)) f = precedente;
    } else if (voce == "PanNord1" || voce == "PanSud1" || voce == "PanEst1" || voce == "PanOvest1") {
        registra();
        // One step is a tenth of what the paint box shows.
        double visibileX = f.width, visibileY = f.height;
        const int numero = GraficoSchermo(v);
        if (grafico_->ApriGrafico(numero) == numero) {
            const suite::GrafA& g = grafico_->Grafica();
            if (g.ScalaX != 0) visibileX = (grafico_->AreaDispositivo.x + 1) / std::abs(g.ScalaX);
            if (g.ScalaY != 0) visibileY = (grafico_->AreaDispositivo.y + 1) / std::abs(g.ScalaY);
        }
        grafico_->ApriGrafico(0);
        const int dx = voce == "PanEst1" ? 1 : voce == "PanOvest1" ? -1 : 0;
        const int dy = voce == "PanNord1" ? 1 : voce == "PanSud1" ? -1 : 0;
        PanPasso(f, dx, dy, visibileX, visibileY);
    } else if (voce == "ZoomWindow1") {
        ApplicaZoomPan(v, ComandoZoomWindow(StatoViste, v));
        return true;
    } else if (voce == "Pan1") {
        ApplicaZoomPan(v, ComandoPan(StatoViste, v));
        return true;
    } else if (voce == "VisualizzaFase11" || voce == "VisualizzaFase21") {
        const int fase = voce == "VisualizzaFase11" ? 1 : 2;
        VisualizzaFase(programma_.progetto, programma_.stato.IstanteVisualizzato, fase);
        ImpostaStatoBottone(6, 1, fase == 1 ? 2 : 3);
        ComponiVisteSezione(false, true);
        CalcolaEstensioneVista(3);
        RidisegnaViste();
        return true;
    } else if (const int vista = CommutaOpzioneVista(programma_.progetto, voce); vista > 0) {
        RidisegnaPaintBox(vista);
        return true;
    } else {
        return false;
    }
    AggiornaZoomPrecedente(v);
    return true;
}

void TfrmInputKOLV::ApplicaZoomPan(int v, const EffettiZoomPan& e) {
    suite::GraphView* box = v == 1 ? PaintBox1 : v == 2 ? PaintBox2 : PaintBox3;
    if (e.SalvaCursorePopup) CursoreSalvato = box->cursor();
    if (e.TogliPopup) box->setContextMenuPolicy(Qt::NoContextMenu);
    if (e.RipristinaPopup) box->setContextMenuPolicy(Qt::CustomContextMenu);
    switch (e.Cursore) {
    case CursoreVista::Croce: box->setCursor(Qt::CrossCursor); break;
    case CursoreVista::Mano: box->setCursor(Cursore1()); break;
    case CursoreVista::Salvato: box->setCursor(CursoreSalvato); break;
    case CursoreVista::Invariato: break;
    }
    if (e.StatoBottoneZoomWindow) ImpostaStatoBottone(2, 2, Code(*e.StatoBottoneZoomWindow));
    if (e.AbilitaMenu != EnableChange::Unchanged) AbilitaMenu(e.AbilitaMenu == EnableChange::Enable);
    if (e.VoceZoomWindow != EnableChange::Unchanged)
        Voce("ZoomWindow1")->setEnabled(e.VoceZoomWindow == EnableChange::Enable);
    if (e.ElasticoVia || e.ElasticoNuovo)
        DisegnaSuVista(v, [&](suite::GrafA& g) {
            for (const auto& elastico : {e.ElasticoVia, e.ElasticoNuovo})
                if (elastico)
                    ElasticoRettangolo(g, (*elastico)[0].x, (*elastico)[0].y, (*elastico)[1].x, (*elastico)[1].y);
        });
    // The repaint also takes the rubber band of a cancelled zoom window away.
    if (e.CancellaElastico || e.Ridisegna) RidisegnaPaintBox(v);
    if (e.ZoomEseguito) AggiornaZoomPrecedente(v);
    if (e.Presa) box->setCursor(Cursore2());
    if (e.Bip) suite::Bip();
}

void TfrmInputKOLV::CollegaOpzioniViste() {
    static const char* const longitudinale[] = {
        "Cavipretesi2", "CavipostA1", "Cavipostesi2", "Armaturalentalongitudinale1", "Staffe3",
        "Etichetteassipile1", "Etichettecavidiprecompressione1", "Etichettearmaturalentalongitudinale1",
        "Etichettestaffe1", "Griglia1"};
    static const char* const trasversale[] = {
        "Cavipretesi3", "Cavipostesi3", "Armaturalentalongitudinale2", "Staffe4", "forifermagetto1",
        "Numerazionevertici1", "Etichettecavidiprecompressione2", "Etichettearmaturalentalongitudinale2",
        "Etichettestaffe2", "Assidiriferimentoglobale1", "Assidiriferimentolocale1", "Griglia2"};
    static const char* const schema[] = {"Forzediprecompressione1", "Reazioniappoggiprovvisori1"};
    const auto spunta = [this](std::span<const char* const> voci) {
        for (const char* nome : voci) {
            QAction* a = Voce(nome);
            a->setCheckable(true);
            a->setChecked(OpzioneVista(programma_.progetto, nome));
        }
    };
    connect(Voce("Sezionelongitudinale2")->menu(), &QMenu::aboutToShow, this, [this, spunta] {
        spunta(longitudinale);
        const ProgettoKOLV& p = programma_.progetto;
        bool trefoli = false, caviA = false;
        for (int b = 1; b <= std::min(p.NPref, MaxPref); ++b) {
            trefoli = trefoli || p.NGruppiTrefoli[static_cast<std::size_t>(b)] > 0;
            caviA = caviA || p.NCaviA[static_cast<std::size_t>(b)] > 0;
        }
        Voce("Cavipretesi2")->setEnabled(trefoli);
        Voce("CavipostA1")->setEnabled(caviA);
        Voce("Cavipostesi2")->setEnabled(p.NCaviB > 0);
    });
    connect(Voce("Sezionetrasversale2")->menu(), &QMenu::aboutToShow, this, [spunta] { spunta(trasversale); });
    connect(Voce("Schemastatico2")->menu(), &QMenu::aboutToShow, this, [spunta] { spunta(schema); });
    // The error messages item sits in the View menu itself: its state is set
    // when that menu opens as well as when the phase submenu does, so the
    // user never sees it stale.
    connect(Voce("Visualizza1")->menu(), &QMenu::aboutToShow, this, &TfrmInputKOLV::Visualizza1Click);
    connect(Voce("Vista1")->menu(), &QMenu::aboutToShow, this, &TfrmInputKOLV::Visualizza1Click);
}

}  // namespace kolv
