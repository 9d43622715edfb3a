#include "kolv/dialogs/XSoll.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <string>

#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Testi.h"
#include "foundation/gui/GeneralProcInput.h"
#include "foundation/gui/GeneralProcLayout.h"

namespace kolv {

TfrmXSoll::TfrmXSoll(ProgrammaKOLV& programma, QWidget* parent) : DialogoKOLV(programma, parent) {
    setWindowTitle(" " + Testo("0902Punti campione sollecitazioni"));
    StringGrid1 = new suite::StringGrid(this);
    StringGrid1->move(0, 0);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    titoli_ = {Testo("0903punto campione"), Testo("0904ascissa X")};
    ImpostaGriglia(*StringGrid1, titoli_, {120, LarghezzaAscisse}, 23, true);
    StringGrid1->OnDrawCell = [this](QPainter& p, const QRect& r, int, int riga) {
        return CellaRigaFinale(p, r, *StringGrid1, riga);
    };
    CreaComandiRighe(Button3, Button4, [this] { Button3Click(); }, [this] { Button4Click(); });
}

void TfrmXSoll::TitoloConteggio() {
    const int n = StringGrid1->RowCount() - 2;
    QStringList titoli = titoli_;
    if (n >= RigheMostrate) titoli[0] += "   (" + QString::number(n) + ")";
    suite::ImpostaIntestazioneGriglia(titoli, *StringGrid1, StringGrid1->FontIntestazione);
}

void TfrmXSoll::FormShow() {
    const ProgettoKOLV& p = programma_.progetto;
    StringGrid1->SetColWidth(1, LarghezzaAscisse);
    const int n = std::clamp(p.NPuntiCampione, 0, MaxPuntiCampione);
    StringGrid1->clearContents();
    RigheGriglia(*StringGrid1, n, {});
    for (int k = 1; k <= n; ++k) StringGrid1->SetCell(1, k, TestoReale(p.XPuntoCampione[static_cast<std::size_t>(k)]));
    StringGrid1->SetCurrent(1, 1);
    TitoloConteggio();
    MostraAvanzamento();
    suite::DimensionaGriglia(*StringGrid1, RigheMostrate);
    setMinimumSize(0, 0);
    suite::AdattaFormAGriglia(*StringGrid1, *this, *Button1);
    suite::AdattaGrigliaAForm(*StringGrid1, *this, *Button1);
    AllargaAscisse();
    suite::DisponiPulsanti(*this, 4, Button1, Button2, Button3, Button4, ImageOV);
}

void TfrmXSoll::resizeEvent(QResizeEvent* event) {
    DialogoKOLV::resizeEvent(event);
    suite::AdattaGrigliaAForm(*StringGrid1, *this, *Button1);
    AllargaAscisse();
    suite::DisponiPulsanti(*this, 4, Button1, Button2, Button3, Button4, ImageOV);
}

void TfrmXSoll::AllargaAscisse() {
    // The buttons make the form wider than the two columns: the abscissae
    // take the rest of the grid, which would otherwise show an empty strip.
    suite::StringGrid& g = *StringGrid1;
    const QScrollBar* barra = g.verticalScrollBar();
    const int disponibile = g.width() - g.BorderWidth() - g.ColWidth(0) - (barra->isVisible() ? barra->width() : 0);
    g.SetColWidth(1, std::max(LarghezzaAscisse, disponibile));
}

void TfrmXSoll::Button3Click() {
    if (suite::InserisciRigaGriglia(*StringGrid1, *this, RigheMostrate, MaxPuntiCampione) == 0) return;
    RigheGriglia(*StringGrid1, StringGrid1->RowCount() - 2, {});
    TitoloConteggio();
}

void TfrmXSoll::Button4Click() {
    if (suite::CancellaRigaGriglia(*StringGrid1, *this, RigheMostrate) == 0) return;
    RigheGriglia(*StringGrid1, StringGrid1->RowCount() - 2, {});
    TitoloConteggio();
}

void TfrmXSoll::Button1Click() {
    suite::StringGrid& g = *StringGrid1;
    const int n = g.RowCount() - 2;
    for (int k = 1; k <= n; ++k)
        if (!suite::ControllaCellaReale(g, 1, k)) return;
    ProgettoKOLV& p = programma_.progetto;
    p.NPuntiCampione = n;
    for (int k = 1; k <= n; ++k) LeggiCellaReale(g, 1, k, p.XPuntoCampione[static_cast<std::size_t>(k)]);
    // A decreasing abscissa is only pointed out: the list stays as typed.
    for (int k = 2; k <= n; ++k) {
        if (p.XPuntoCampione[static_cast<std::size_t>(k)] >= p.XPuntoCampione[static_cast<std::size_t>(k - 1)]) continue;
        suite::Bip();
        suite::Messaggi().Messaggio(suite::IconaMessaggio::Avviso,
                                    suite::TestoNumerato("0000Ascissa punto campione decrescente") + " (n." +
                                        std::to_string(k) + ")",
                                    suite::PulsanteOK, suite::PulsanteOK);
    }
    programma_.stato.DatiSalvati = false;
    Conferma();
}

}  // namespace kolv
