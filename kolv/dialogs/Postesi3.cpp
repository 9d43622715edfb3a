#include "kolv/dialogs/Postesi3.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>

#include "foundation/Initiera.h"
#include "foundation/gui/GeneralProcGriglia.h"
#include "kolv/dialogs/EvidenziazioneRiga.h"

namespace kolv {

TfrmPostesi3::TfrmPostesi3(ProgrammaKOLV& programma, QWidget* parent) : DialogoKOLV(programma, parent) {
    StringGrid1 = new suite::StringGrid(this);
    StringGrid1->OnDrawCell = [this](QPainter& p, const QRect& r, int, int riga) {
        return CellaRigaFinale(p, r, *StringGrid1, riga);
    };
    Button3 = new QPushButton(Testo("0142Inserisci"), this);
    Button4 = new QPushButton(Testo("0087Cancella"), this);
    Button5 = new QPushButton(Testo("0597Generazione"), this);
    for (QPushButton* b : {Button3, Button4, Button5}) b->setAutoDefault(false);
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    CreaInterruttore();
    evidenziazione_ = new EvidenziazioneRiga(
        *StringGrid1,
        [this](int punto) {
            if (EvidenziaPuntoCavo) EvidenziaPuntoCavo(CodiceEvidenziazione, punto);
        },
        programma_.stato.PuntoCavoEvidenziato);
}

void TfrmPostesi3::hideEvent(QHideEvent* event) {
    evidenziazione_->Attiva(false);
    DialogoKOLV::hideEvent(event);
}

void TfrmPostesi3::FormShow() {
    setWindowTitle(Testo("0598Tracciato") + " " + Titolo);
    const bool a = Copia && Copia->Insieme == InsiemeCaviA;
    const QString parola = a ? Testo("0599locale") : Testo("0600globale");
    const char* assi[3][2] = {{"x' ", "X "}, {"y' ", "Y "}, {"z' ", "Z "}};
    const char* direzioni[3] = {"0602longitudinale", "0603trasversale", "0604verticale"};
    QStringList titoli{Testo("0601punto")};
    for (int i = 0; i < 3; ++i) titoli << QString(assi[i][a ? 0 : 1]) + parola + " " + Testo(direzioni[i]);
    ImpostaGriglia(*StringGrid1, titoli, {60, 130, 130, 130}, 23);
    MostraPunti();
    const int rigaCavo = Copia && a ? Tag - Copia->Scostamento(Trave) : Tag;
    CodiceEvidenziazione = a ? 10000 + 100 * Trave + rigaCavo : rigaCavo;
    const int punto = programma_.stato.PuntoCavoEvidenziato;
    if (punto > 0 && EvidenziaPuntoCavo) EvidenziaPuntoCavo(CodiceEvidenziazione, punto);
    evidenziazione_->Attiva(true);
    MostraAvanzamento();
}

void TfrmPostesi3::MostraPunti() {
    suite::StringGrid& g = *StringGrid1;
    const TracciatoCavo t = Copia && Tag >= 1 ? Copia->Righe[static_cast<std::size_t>(Tag)].Tracciato : TracciatoCavo{};
    const int n = std::clamp(t.N, 0, MaxPuntiTracciato);
    RigheGriglia(g, n, {});
    for (int k = 1; k <= n; ++k) {
        const Point3& q = t.Points[static_cast<std::size_t>(k)];
        g.SetCell(1, k, TestoReale(q.X));
        g.SetCell(2, k, TestoReale(q.Y));
        g.SetCell(3, k, TestoReale(q.Z));
    }
    // Room for a dozen points whatever the tendon holds now: a path still to
    // be typed or generated opened one row high, and the points added to it
    // went out of reach. The width keeps room for the scroll bar of a longer
    // path.
    constexpr int RigheMostrate = 12;
    suite::DimensionaGriglia(g, 0);
    const int altezza = g.RowHeight(0) + g.BorderWidth() + RigheMostrate * g.DefaultRowHeight();
    const int striscia = static_cast<int>(1.3 * Button1->sizeHint().height());
    resize(std::max(g.width(), 5 * 96 + 20), altezza + striscia);
    g.setGeometry(0, 0, width(), std::max(height() - striscia, 0));
    g.viewport()->update();
}

void TfrmPostesi3::resizeEvent(QResizeEvent* event) {
    DialogoKOLV::resizeEvent(event);
    const int hb = Button1->sizeHint().height();
    StringGrid1->setGeometry(0, 0, width(), std::max(height() - static_cast<int>(1.3 * hb), 0));
    const int gap = 10, w = 86;
    int x = (width() - 5 * w - 4 * gap - ImageOV->width() - gap) / 2;
    const int y = height() - static_cast<int>(std::lround(1.1 * hb));
    for (QPushButton* b : {Button1, Button2, Button3, Button4, Button5}) {
        b->setGeometry(x, y, w, hb);
        x += w + gap;
    }
    ImageOV->move(x, y + (hb - ImageOV->height()) / 2);
}

void TfrmPostesi3::Button3Click() {
    suite::StringGrid& g = *StringGrid1;
    if (g.RowCount() >= MaxPuntiTracciato + 2) {
        suite::Bip();
        return;
    }
    const int n = g.RowCount() - 2;
    const int r = std::clamp(g.Row(), 1, n + 1);
    ApriRiga(g, n, r, 3);
    RigheGriglia(g, n + 1, {});
    g.SetCurrent(1, r);
}

void TfrmPostesi3::Button4Click() {
    suite::StringGrid& g = *StringGrid1;
    const int n = g.RowCount() - 2;
    if (ChiudiRigaCorrente(g, 3) == 0) return;
    RigheGriglia(g, n - 1, {});
}

void TfrmPostesi3::Button5Click() {
    if (!MostraGeneratore || !Copia || Tag < 1) return;
    MostraGeneratore(Tag);
}

void TfrmPostesi3::Button1Click() {
    if (!Copia || Tag < 1) return;
    suite::StringGrid& g = *StringGrid1;
    TracciatoCavo t;
    t.N = g.RowCount() - 2;
    for (int k = 1; k <= t.N; ++k) {
        Point3& q = t.Points[static_cast<std::size_t>(k)];
        if (!LeggiCellaReale(g, 1, k, q.X) || !LeggiCellaReale(g, 2, k, q.Y) || !LeggiCellaReale(g, 3, k, q.Z)) return;
    }
    Copia->Righe[static_cast<std::size_t>(Tag)].Tracciato = t;
    accept();
}

}  // namespace kolv
