// The commands of the section-check program's main window: file, view, edit,
// selection, calculation and help, and the tool-bar pictures that run them.
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "dorvan/core/FileVerifica.h"
#include "dorvan/core/UnitaDORVAN.h"
#include "dorvan/engines/IngressiMotori.h"
#include "dorvan/gui/InputNDORVAN.h"
#include "dorvan/gui/PannelliDORVAN.h"
#include "dorvan/input/AvvioDORVAN.h"
#include "dorvan/input/MouseEditing.h"
#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Numeri.h"
#include "foundation/ProjectFilesSeen.h"
#include "foundation/Testi.h"
#include "foundation/Unita.h"
#include "foundation/gui/FileDialog.h"
#include "foundation/gui/GuardedCommand.h"
#include "foundation/gui/Info.h"
#include "foundation/gui/ModalDialog.h"
#include "foundation/gui/PaginaWeb.h"
#include "foundation/gui/TestoQt.h"
#include "platform/Cartelle.h"

#ifndef DORVAN_WEB_HOST
#define DORVAN_WEB_HOST "www.example.com"
#endif

namespace dorvan {
namespace {

using suite::T;

/// The menu items that show a data panel, with the panel.
constexpr std::pair<const char*, const char*> VociPannelli[] = {
    {"Datigenerali1", "Panel2"},      {"Verticisezione11", "Panel3"}, {"Verticisezione21", "Panel4"},
    {"Armature11", "Panel22"},        {"Armature21", "Panel27"},      {"ParametriVrd1", "Panel41"},
    {"Parametrifessurazione1", "Panel42"}, {"SollSLU1", "Panel13"},   {"SollSLErare1", "Panel32"},
    {"SollSLEfreq1", "Panel35"},      {"SollSLEqper1", "Panel38"}};

/// The selection and insert commands that only set an edit mode.
constexpr std::pair<const char*, EditMode> VociModo[] = {
    {"Inseriscisezione1", EditMode::EnterPolygon1},      {"Inseriscisezione21", EditMode::EnterPolygon2},
    {"Inserisciquotature1", EditMode::PickDimensionEnds}, {"Selezionavertici1", EditMode::SelectVertices1},
    {"Selezionavertici21", EditMode::SelectVertices2},   {"Selezionaarmature1", EditMode::SelectBarsA},
    {"Selezionaarmature21", EditMode::SelectBarsB},      {"Selezionaquotature1", EditMode::SelectDimensionLines},
    {"Selezionaetichette1", EditMode::SelectLabels},     {"Selezionasezione1", EditMode::SelectWholeSection}};

}  // namespace

void TfrmInputNDORVAN::CollegaComandi() {
    ScegliFile = [this](bool salva, const std::string& proposto) {
        // Qt's dialogs never change the working folder. The dialog opens where
        // the check is (or the last one was), and a save onto a file whose name
        // differs only in case asks first (RunFileDialog).
        QFileDialog dialogo(this);
        dialogo.setAcceptMode(salva ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialogo.setFileMode(salva ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        QStringList filtri;
        if (salva) {
            filtri << T("0361File di verifica sez. in c.a.") + "(*.DQY *.dqy)";
        } else {
            filtri << T("0359File di verifica sezioni in c.a.") + "(*.dqy *.DQY)"
                   << T("0360Tutti i file") + " (*)";
        }
        dialogo.setNameFilters(filtri);
        dialogo.setDefaultSuffix("DQY");
        const std::string cartella = platform::DialogFolder(proposto, programma_.preferenze.UltimoFileVerifica);
        return suite::RunFileDialog(dialogo, cartella, std::filesystem::path(proposto).filename().string());
    };
    ApriIndirizzo = suite::ApriIndirizzoDesktop;
    Cancella1Click = [this] { CancellaSelezione(); };

    auto collega = [this](const char* nome, auto comando) {
        QAction* a = Voce(nome);
        a->setEnabled(true);
        suite::ConnectCommand(a, this, comando);
    };
    collega("Nuovaverifica1", [this] { Nuovaverifica1Click(); });
    collega("Caricaverifica1", [this] { Caricaverifica1Click(); });
    collega("Salvaverifica1", [this] { Salvaverifica1Click(); });
    collega("Salvaverificacome1", [this] { Salvaverificacome1Click(); });
    collega("Stampagrafico1", [this] { Stampagrafico1Click(); });
    collega("Copiaimmagine1", [this] { Copiaimmagine1Click(); });
    collega("Unitadimisura2", [this] { Unitadimisura2Click(); });
    collega("Inserisciarmature1", [this] { Inserisciarmature1Click(); });
    collega("Inserisciarmaturetipo21", [this] { Inserisciarmaturetipo21Click(); });
    collega("Inserisciarmature2", [this] { Inserisciarmature1Click(); });
    collega("Inserisciarmaturetipo22", [this] { Inserisciarmaturetipo21Click(); });
    for (const auto& [nome, modo] : VociModo) {
        const int m = Code(modo);
        auto comando = [this, m] {
            ImpostaModoEditInput(m);
            PaintBox1->invalidate();
        };
        if (Voce(nome)) collega(nome, comando);
    }
    // The drawing's pop-up runs the commands of its menu-bar counterparts.
    for (const auto& [popup, origine] : {std::pair{"Inseriscisezione2", "Inseriscisezione1"},
                                         std::pair{"Inseriscisezione22", "Inseriscisezione21"},
                                         std::pair{"Inserisciquotature2", "Inserisciquotature1"},
                                         std::pair{"Selezionavertici2", "Selezionavertici1"},
                                         std::pair{"Selezionaverticisezione21", "Selezionavertici21"},
                                         std::pair{"Selezionaarmature2", "Selezionaarmature1"},
                                         std::pair{"Selezionaarmaturetipo21", "Selezionaarmature21"},
                                         std::pair{"Selezionaquotature2", "Selezionaquotature1"},
                                         std::pair{"Selezionaetichette2", "Selezionaetichette1"}}) {
        QAction* destinazione = Voce(origine);
        collega(popup, [destinazione] { destinazione->trigger(); });
    }
    for (const auto& [voce, pannello] : VociPannelli) {
        const QString p = pannello;
        collega(voce, [this, p] { MostraPannelloDati(p); });
    }
    collega("Calcolo2", [this] { Calcolo2Click(); });
    collega("ZoomEstensione1", [this] { ZoomEstensione1Click(); });
    collega("ZoomWindow1", [this] { ZoomWindow1Click(); });
    collega("ZoomTutto1", [this] { ZoomTutto1Click(); });
    collega("ZoomIn1", [this] { ZoomIn1Click(); });
    collega("ZoomOut1", [this] { ZoomOut1Click(); });
    collega("Pan1", [this] { Pan1Click(); });
    collega("PanNord1", [this] { PanPasso(0, 1); });
    collega("PanSud1", [this] { PanPasso(0, -1); });
    collega("PanEst1", [this] { PanPasso(1, 0); });
    collega("PanOvest1", [this] { PanPasso(-1, 0); });
    collega("Vista3D1", [this] { Vista3D1Click(); });
    auto commuta = [this](bool& opzione) {
        opzione = !opzione;
        PaintBox1->invalidate();
    };
    OpzioniVistaVerifica& o = programma_.verifica.OpzioniVista;
    collega("Numerazionevertici1", [&o, commuta] { commuta(o.NumerazioneVertici); });
    collega("Numerazionearmature1", [&o, commuta] { commuta(o.EtichetteArmature); });
    collega("Baricentrosezionecls1", [&o, commuta] { commuta(o.BaricentroSezione); });
    collega("Griglia1", [this, commuta] { commuta(programma_.preferenze.DisegnoGriglia); });
    for (const char* n : {"Numerazionevertici1", "Numerazionearmature1", "Baricentrosezionecls1", "Griglia1", "Getto11",
                          "Getto21"})
        Voce(n)->setCheckable(true);
    collega("Getto11", [this] { Getto11Click(); });
    collega("Getto21", [this] { Getto21Click(); });
    collega("Resetetichettearmature1", [this] { Resetetichettearmature1Click(); });
    collega("Sitoweb1", [this] { Sitoweb1Click(); });
    // The item names the site it opens, which is the build's setting.
    Voce("Sitoweb1")->setText(QStringLiteral("&" DORVAN_WEB_HOST " ..."));
    collega("Scaricanuovarevisione1", [this] { Scaricanuovarevisione1Click(); });
    collega("Cercaaggiornamentiallavvio1", [this] { Cercaaggiornamentiallavvio1Click(); });
    collega("Info1", [this] { Info1Click(); });
    collega("Annulla1", [this] { Annulla1Click(); });
    collega("Cancella1", [this] { if (Cancella1Click) Cancella1Click(); });
    for (const char* n : {"Annulla1", "Cancella1"}) Voce(n)->setEnabled(false);  // until the selection enables them
    connect(Voce("Editgrafico1")->menu(), &QMenu::aboutToShow, this, &TfrmInputNDORVAN::Editgrafico1Click);
    connect(Voce("Datisezione1")->menu(), &QMenu::aboutToShow, this, &TfrmInputNDORVAN::Datisezione1Click);
    connect(Voce("Visualizza1")->menu(), &QMenu::aboutToShow, this, &TfrmInputNDORVAN::Visualizza1Click);
    // The file commands belong to the host in host mode.
    for (const char* n : {"Nuovaverifica1", "Caricaverifica1", "Salvaverifica1", "Salvaverificacome1", "ImportaDXF1"})
        Voce(n)->setEnabled(!programma_.stato.ModoOspite);
}

// ------------------------------------------------------------ file

void TfrmInputNDORVAN::UnitaBase() {
    suite::ImpostaUnitaCorrenti();
    suite::InvertiFattoriUnita();
    suite::ScalaCostantiMateriali();
    ConvertiUnitaPreferenze(programma_.preferenze, programma_.materiali);
    ScalaParametriGrafici(programma_);
}

void TfrmInputNDORVAN::UnitaCorrenti() {
    suite::ImpostaUnitaCorrenti();
    suite::ScalaCostantiMateriali();
    ConvertiUnitaPreferenze(programma_.preferenze, programma_.materiali);
    ConvertiUnitaVerifica(programma_.verifica);
    ScalaParametriGrafici(programma_);
}

void TfrmInputNDORVAN::ChiudiUscita() {
    if (frmOutputNDORVAN->isVisible()) frmOutputNDORVAN->close();
    if (frmBozza->isVisible()) frmBozza->close();
}

void TfrmInputNDORVAN::Nuovaverifica1Click() {
    if (!ConfermaDatiNonSalvati(suite::Condivisi().DatiSalvati)) return;
    // The selection and the buffer point at elements of the old check.
    ImpostaModoEditInput(0);
    Edit.SelezioneInput.clear();
    UnitaBase();
    const bool modulo = programma_.stato.ModoModulo;
    InizializzaVerifica(programma_);
    InizializzaStato(programma_);
    programma_.stato.ModoModulo = modulo;
    PaintBox1->invalidate();
    UnitaCorrenti();
    Dati->AggiornaGriglie();
    AggiornaBarraStato();
    ChiudiUscita();
}

void TfrmInputNDORVAN::Caricaverifica1Click() {
    suite::StatoCondiviso& c = suite::Condivisi();
    if (!ConfermaDatiNonSalvati(c.DatiSalvati)) return;
    const std::string proposto = c.NomeFileProgetto.empty() ? programma_.preferenze.UltimoFileVerifica : c.NomeFileProgetto;
    const std::string scelto = ScegliFile ? ScegliFile(false, proposto) : std::string();
    if (scelto.empty()) return;
    ImpostaModoEditInput(0);
    Edit.SelezioneInput.clear();
    UnitaBase();
    InizializzaVerifica(programma_);
    const suite::FileFingerprint visto = suite::TakeFingerprint(scelto);
    c.NomeFileProgetto = LeggiFileVerifica(programma_.verifica, scelto) ? scelto : std::string();
    if (!c.NomeFileProgetto.empty()) c.SeenProjectFiles.Remember(scelto, visto);
    UnitaCorrenti();
    AggiornaTitolo();
    AggiornaBarraStato();
    c.DatiSalvati = true;
    Dati->AggiornaGriglie();
    ZoomEstensione1Click();
    ChiudiUscita();
}

bool TfrmInputNDORVAN::ScriviVerifica(const std::string& nome) {
    if (ScriviFileVerifica(programma_.verifica, nome)) {
        suite::Condivisi().SeenProjectFiles.Remember(nome);
        CancellaBarraStato();
        return true;
    }
    // The writer says nothing: a save that did not happen must not look done.
    suite::Bip();
    suite::MostraErrore(suite::TestoNumerato("0229Impossibile eseguire l'operazione") + " " + nome);
    return false;
}

void TfrmInputNDORVAN::Salvaverifica1Click() {
    suite::StatoCondiviso& c = suite::Condivisi();
    if (c.NomeFileProgetto.empty()) {
        Salvaverificacome1Click();
        return;
    }
    if (!Dati->LeggiPannelli()) return;
    if (!suite::ConfirmReplaceChanged(c.SeenProjectFiles, {c.NomeFileProgetto})) return;
    c.DatiSalvati = ScriviVerifica(c.NomeFileProgetto);
}

void TfrmInputNDORVAN::Salvaverificacome1Click() {
    suite::StatoCondiviso& c = suite::Condivisi();
    if (!Dati->LeggiPannelli()) return;
    const std::string scelto = ScegliFile ? ScegliFile(true, c.NomeFileProgetto) : std::string();
    if (scelto.empty()) return;
    if (!suite::ConfirmReplaceChanged(c.SeenProjectFiles, {scelto})) return;
    if (!ScriviVerifica(scelto)) return;
    c.NomeFileProgetto = scelto;
    c.DatiSalvati = true;
    AggiornaBarraStato();
}

void TfrmInputNDORVAN::StampaOCopia(int grafico) {
    if (grafico_->ApriGrafico(grafico) == grafico) DisegnaVistaSezione(*grafica_);
    grafico_->ApriGrafico(0);
}

void TfrmInputNDORVAN::Stampagrafico1Click() { StampaOCopia(5); }

void TfrmInputNDORVAN::Copiaimmagine1Click() { StampaOCopia(1001); }

void TfrmInputNDORVAN::Unitadimisura2Click() {
    suite::Impostazioni().PaginaUnita = 0;
    suite::Condivisi().EsitoOK = false;
    static_cast<QDialog*>(Forma("TfrmUnita"))->exec();
    if (suite::Condivisi().EsitoOK) RicalcolaTutto();
    PaintBox1->invalidate();
}

// ------------------------------------------------------------ menus

void TfrmInputNDORVAN::Editgrafico1Click() {
    const DatiVerifica& v = programma_.verifica;
    Voce("Inseriscisezione21")->setVisible(v.AbilitaSezione2);
    Voce("Inserisciarmaturetipo21")->setVisible(v.AbilitaArmatureB);
    Voce("Selezionavertici21")->setVisible(v.AbilitaSezione2 && v.NVerticiSez2 > 0);
    Voce("Selezionaarmature21")->setVisible(v.AbilitaArmatureB && v.NArmatureB > 0);
    auto titolo = [this](const char* voce, bool aggiungi, const char* inserisci, const char* aggiunta) {
        Voce(voce)->setText(T(aggiungi ? aggiunta : inserisci));
    };
    titolo("Inseriscisezione1", v.NVerticiSez1 > 0, "0362Inserisci &sezione", "0363Aggiungi vertici alla &sezione");
    titolo("Inseriscisezione21", v.NVerticiSez2 > 0, "0364Inserisci se&zione 2", "0365Aggiungi vertici alla se&zione 2");
    titolo("Inserisciarmature1", v.NArmatureA > 0, "0366Inserisci &armature", "0367Aggiungi &armature");
    titolo("Inserisciarmaturetipo21", v.NArmatureB > 0, "0368Inserisci armature tipo &2", "0369Aggiungi armature tipo &2");
    titolo("Inserisciquotature1", v.NQuotature > 0, "0371Inserisci &quotature", "0372Aggiungi &quotature");
}

void TfrmInputNDORVAN::Datisezione1Click() {
    const DatiVerifica& v = programma_.verifica;
    Voce("Verticisezione21")->setVisible(v.AbilitaSezione2);
    Voce("Armature21")->setVisible(v.AbilitaArmatureB);
}

void TfrmInputNDORVAN::Visualizza1Click() {
    const DatiVerifica& v = programma_.verifica;
    const OpzioniVistaVerifica& o = v.OpzioniVista;
    Voce("Numerazionevertici1")->setChecked(o.NumerazioneVertici);
    Voce("Numerazionearmature1")->setChecked(o.EtichetteArmature);
    Voce("Baricentrosezionecls1")->setChecked(o.BaricentroSezione);
    Voce("Griglia1")->setChecked(programma_.preferenze.DisegnoGriglia);
    Voce("Getto11")->setVisible(v.AbilitaSezione2);
    Voce("Getto21")->setVisible(v.AbilitaSezione2);
    if (v.AbilitaSezione2) {
        Voce("Getto11")->setChecked(o.GettiAttivi == 0 || o.GettiAttivi == 1);
        Voce("Getto21")->setChecked(o.GettiAttivi == 0 || o.GettiAttivi == 2);
    }
    AggiornaTitolo();
}

// ------------------------------------------------------------ edit

void TfrmInputNDORVAN::CommutaPiazzaBarre(int modo, int pulsante) {
    if (programma_.stato.ModoEditInput != 0) {
        ImpostaModoEditInput(0);
        PaintBox1->invalidate();
        pulsanti_->ImpostaStatoPulsante(4, pulsante, 2);
    } else {
        ImpostaModoEditInput(modo);
        pulsanti_->ImpostaStatoPulsante(4, pulsante, 3);
    }
}

void TfrmInputNDORVAN::Inserisciarmature1Click() { CommutaPiazzaBarre(Code(EditMode::PlaceBarsA), 5); }

void TfrmInputNDORVAN::Inserisciarmaturetipo21Click() { CommutaPiazzaBarre(Code(EditMode::PlaceBarsB), 6); }

void TfrmInputNDORVAN::Annulla1Click() {
    ImpostaModoEditInput(0);
    PaintBox1->invalidate();
}

void TfrmInputNDORVAN::CancellaSelezione() {
    DatiVerifica& v = programma_.verifica;
    const EditMode m = ModeOf(programma_.stato.ModoEditInput);
    Selezione s = Edit.SelezioneInput;
    if (!s.empty()) {
        // From the highest index down, so the indices still to go stay valid.
        std::stable_sort(s.begin(), s.end(),
                         [](const ElementoSelezione& a, const ElementoSelezione& b) { return a.Indice < b.Indice; });
        for (auto e = s.rbegin(); e != s.rend(); ++e) {
            const int i = e->Indice;
            if (m == EditMode::SelectVertices1 && e->Tipo == 1) EliminaVertice(v, i, 1);
            else if (m == EditMode::SelectVertices2 && e->Tipo == 6) EliminaVertice(v, i, 6);
            else if (m == EditMode::SelectBarsA && e->Tipo == 2) EliminaArmatura(v, i, 2);
            else if (m == EditMode::SelectBarsB && e->Tipo == 4) EliminaArmatura(v, i, 4);
            else if (m == EditMode::SelectDimensionLines && e->Tipo == 3 && i >= 1 && i <= v.NQuotature) {
                for (int k = i; k < v.NQuotature; ++k)
                    v.Quotature[static_cast<std::size_t>(k)] = v.Quotature[static_cast<std::size_t>(k + 1)];
                v.Quotature[static_cast<std::size_t>(v.NQuotature)] = Quotatura{};
                --v.NQuotature;
            } else {
                continue;
            }
            if (m == EditMode::SelectVertices1) Dati->RiempiSezione1();
            else if (m == EditMode::SelectVertices2) Dati->RiempiSezione2();
            else if (m == EditMode::SelectBarsA) Dati->RiempiArmatureA();
            else if (m == EditMode::SelectBarsB) Dati->RiempiArmatureB();
            SegnalaModifica();
        }
    }
    ImpostaModoEditInput(0);
    PaintBox1->invalidate();
    AggiornaOutput(true, true, true, true);
}

void TfrmInputNDORVAN::Sposta1Click() {
    const EditMode m = ModeOf(programma_.stato.ModoEditInput);
    if (m == EditMode::SelectDimensionLines) {
        ImpostaModoEditInput(Code(EditMode::MoveDimensionOffsets));
    } else if (m == EditMode::SelectLabels) {
        ImpostaModoEditInput(Code(EditMode::MoveLabels));
    } else {
        frmSpostaDuplica->Tag = 1;
        frmSpostaDuplica->show();
        frmSpostaDuplica->raise();
    }
}

// ------------------------------------------------------------ data panels, calculation

void TfrmInputNDORVAN::MostraPannelloDati(const QString& nome) {
    const QFrame* p = PannelloDati(nome);
    if (!p || !p->isVisible()) return;
    QScrollBar* barra = ScrollBox1->verticalScrollBar();
    const int obiettivo = std::clamp(
        p->y() + static_cast<int>(suite::Arrotonda((p->height() - ScrollBox1->viewport()->height()) / 2.0)), barra->minimum(),
        barra->maximum());
    const int p0 = barra->value();
    if (obiettivo == p0) return;
    // A smooth approach: each step closes a shrinking share of the distance;
    // a step that lands where the last did is not shown again.
    int ultimo = p0;
    for (int i = 1; i <= 5000; ++i) {
        const int pos = obiettivo - static_cast<int>(suite::Arrotonda((obiettivo - p0) / static_cast<double>(i)));
        if (pos == ultimo) continue;
        ultimo = pos;
        barra->setValue(pos);
        ScrollBox1->viewport()->repaint();
    }
}

void TfrmInputNDORVAN::Calcolo2Click() {
    programma_.stato.RichiestaCalcolo = true;
    if (Dati->LeggiPannelli()) AggiornaOutput(true, true, true, true);
}

// ------------------------------------------------------------ view

void TfrmInputNDORVAN::ZoomTutto1Click() {
    const PreferenzeDORVAN& p = programma_.preferenze;
    suite::WorldWindow& w = programma_.stato.FinestraGrafico1;
    w.width = p.GrigliaXMax - p.GrigliaXMin;
    w.height = p.GrigliaYMax - p.GrigliaYMin;
    w.cx = p.GrigliaXMin + w.width / 2;
    w.cy = p.GrigliaYMin + w.height / 2;
    PaintBox1->invalidate();
}

void TfrmInputNDORVAN::ZoomIn1Click() {
    suite::WorldWindow& w = programma_.stato.FinestraGrafico1;
    w.width /= 1.1;
    w.height /= 1.1;
    PaintBox1->invalidate();
}

void TfrmInputNDORVAN::ZoomOut1Click() {
    suite::WorldWindow& w = programma_.stato.FinestraGrafico1;
    w.width *= 1.1;
    w.height *= 1.1;
    PaintBox1->invalidate();
}

void TfrmInputNDORVAN::PanPasso(int dx, int dy) {
    // The scale of the drawing as it is now on the screen.
    grafico_->ApriGrafico(1);
    const suite::PointD area = grafico_->AreaDispositivo;
    const double sx = std::abs(grafica_->ScalaX), sy = std::abs(grafica_->ScalaY);
    grafico_->ApriGrafico(0);
    suite::WorldWindow& w = programma_.stato.FinestraGrafico1;
    if (dx != 0 && sx > 0) w.cx += dx * area.x / sx / 10;
    if (dy != 0 && sy > 0) w.cy += dy * area.y / sy / 10;
    PaintBox1->invalidate();
}

void TfrmInputNDORVAN::ZoomWindow1Click() { ApplicaZoomPan(programma_.stato.StatoZoomPan.ZoomWindowCommand()); }

void TfrmInputNDORVAN::Pan1Click() { ApplicaZoomPan(programma_.stato.StatoZoomPan.PanCommand()); }

void TfrmInputNDORVAN::ApplicaZoomPan(const suite::ZoomPanEffects& e) {
    StatoDORVAN& s = programma_.stato;
    // The overlays are painted, never drawn in XOR: a repaint takes the
    // rubber rectangle off or puts it on.
    bool ridisegna = e.EraseBand || e.DrawBand;
    const auto salva = [this] {
        cursoreSalvato_ = PaintBox1->cursor();
        popupSalvato_ = popupDisegno_;
        popupDisegno_ = nullptr;
    };
    const auto ripristina = [this] {
        PaintBox1->setCursor(cursoreSalvato_);
        popupDisegno_ = popupSalvato_;
        pulsanti_->ImpostaStatoPulsante(2, 2, 2);
    };
    const auto croce = [this] {
        PaintBox1->setCursor(Qt::CrossCursor);
        pulsanti_->ImpostaStatoPulsante(2, 2, 3);
    };
    using C = suite::ZoomPanChange;
    switch (e.Change) {
    case C::None: break;
    case C::WindowStarted:
        salva();
        croce();
        break;
    case C::WindowEnded: ripristina(); break;
    case C::PanStarted:
    case C::PanOverWindow:
        // Over a zoom window the cursor and pop-up it saved stay saved.
        if (e.Change == C::PanStarted) salva();
        pulsanti_->ImpostaStatoPulsante(2, 2, 0);
        PaintBox1->setCursor(CurMano);
        pulsanti_->ImpostaStatoPulsante(2, 6, 3);
        break;
    case C::PanEnded:
    case C::PanBackToWindow:
        if (e.Change == C::PanEnded) {
            ripristina();
        } else {
            croce();
        }
        pulsanti_->ImpostaStatoPulsante(2, 6, 2);
        panInCorso_ = false;
        ridisegna = true;
        break;
    }
    if (e.ZoomToWindow) {
        const suite::PointD a = e.ZoomCorners[0], b = e.ZoomCorners[1];
        const double x1 = std::min(a.x, b.x), x2 = std::max(a.x, b.x);
        const double y1 = std::min(a.y, b.y), y2 = std::max(a.y, b.y);
        // A window of no extent would leave no scale to draw with.
        if (x2 > x1 && y2 > y1) {
            suite::WorldWindow& w = s.FinestraGrafico1;
            w.width = x2 - x1;
            w.height = y2 - y1;
            w.cx = x1 + w.width / 2;
            w.cy = y1 + w.height / 2;
        }
    }
    if (e.Grab) {
        PaintBox1->setCursor(CurPugno);
        panInCorso_ = true;
    }
    if (e.PanView) {
        // The grabbed point stays under the mouse.
        suite::WorldWindow& w = s.FinestraGrafico1;
        w.cx += s.StatoZoomPan.PanAnchor().x - Edit.PuntoCursore.x;
        w.cy += s.StatoZoomPan.PanAnchor().y - Edit.PuntoCursore.y;
        s.VistaInMovimento = true;
        ridisegna = true;
    }
    if (ridisegna) PaintBox1->invalidate();
    if (e.Beep) suite::Bip();
}

void TfrmInputNDORVAN::Vista3D1Click() {
    bool& v3d = programma_.verifica.OpzioniVista.Vista3D;
    v3d = !v3d;
    pulsanti_->ImpostaStatoPulsante(3, 1, v3d ? 3 : 2);
    PaintBox1->invalidate();
    RidisegnaSezioneRisultatiSeam();
}

void TfrmInputNDORVAN::Getto11Click() {
    const DatiVerifica& v = programma_.verifica;
    int& g = programma_.verifica.OpzioniVista.GettiAttivi;
    if (g == 0 || g == 1) g = 2;
    else if (v.AbilitaSezione2) g = 0;
    AggiornaTitolo();
    PaintBox1->invalidate();
    RidisegnaSezioneRisultatiSeam();
}

void TfrmInputNDORVAN::Getto21Click() {
    int& g = programma_.verifica.OpzioniVista.GettiAttivi;
    g = g == 1 ? 0 : 1;
    AggiornaTitolo();
    PaintBox1->invalidate();
    RidisegnaSezioneRisultatiSeam();
}

void TfrmInputNDORVAN::RidisegnaSezioneRisultatiSeam() {
    // Seam of the results window: until its section drawing lands, the
    // whole window is repainted when it shows.
    if (frmOutputNDORVAN->isVisible()) frmOutputNDORVAN->update();
}

void TfrmInputNDORVAN::Resetetichettearmature1Click() {
    DatiVerifica& v = programma_.verifica;
    for (int i = 0; i <= MaxArmature; ++i) {
        v.EtichetteArmatureA[i] = EtichettaArmatura{};
        v.EtichetteArmatureB[i] = EtichettaArmatura{};
    }
    PaintBox1->invalidate();
}

// ------------------------------------------------------------ help

void TfrmInputNDORVAN::Sitoweb1Click() {
    suite::ApriPaginaWeb(ApriIndirizzo, QUrl(QStringLiteral("http://" DORVAN_WEB_HOST "/vux2kusr.htm")));
}

void TfrmInputNDORVAN::Scaricanuovarevisione1Click() {
    suite::ApriPaginaWeb(ApriIndirizzo, QUrl(QStringLiteral("http://" DORVAN_WEB_HOST "/sito_nuovo/download.php")));
}

void TfrmInputNDORVAN::Cercaaggiornamentiallavvio1Click() {
    auto& avvisi = suite::Impostazioni().StatoAvvisi;
    avvisi.Valore1 = 0;
    avvisi.Testo1.clear();
}

// Opened from the main window or from the results window: it goes back to
// the one it came from.
void TfrmInputNDORVAN::ApriRelazione() { suite::RunModal(*frmStampeKESTRO); }

void TfrmInputNDORVAN::Info1Click() {
    auto* info = static_cast<suite::TfrmInfo*>(Forma("TfrmInfo"));
    const suite::ImpostazioniSuite& imp = suite::Impostazioni();
    info->AggiungiRigaInfo(QStringLiteral("FSAL: ") + (suite::Condivisi().DatiSalvati ? "True" : "False"));
    info->AggiungiRigaInfo(T("0373Archivio_sez_acciaio") + ": " + QString::fromStdString(imp.CartellaArchivioAcciaio) +
                           " ZURIVOV.ACC");
    info->AggiungiRigaInfo(T("0374Archivio_travi_pref.") + ": " +
                           QString::fromStdString(imp.CartellaArchivioPrecompresso) + " ZURIVOV.CAP");
    info->exec();
    info->SvuotaRigheInfo();
}

// ------------------------------------------------------------ tool bar

void TfrmInputNDORVAN::PremiPulsanteBarra(int g, int b) {
    const PulsanteAnimato& p = pulsanti_->Pulsante(g, b);
    if (!p.Abilitato && p.Stato != -4) return;
    // Group 4 runs its commands without the press animation.
    if (g != 4) pulsanti_->ImpostaStatoPulsante(g, b, -4);
    auto voce = [this](const char* nome) {
        if (QAction* a = Voce(nome); a && a->isEnabled()) a->trigger();
    };
    switch (g * 10 + b) {
    case 11: voce("Caricaverifica1"); break;
    case 12: voce("Salvaverifica1"); break;
    case 13: voce("Stampagrafico1"); break;
    case 14: voce("Unitadimisura2"); break;
    case 21: voce("ZoomEstensione1"); break;
    case 22: voce("ZoomWindow1"); break;
    case 23: voce("ZoomTutto1"); break;
    case 24: voce("ZoomIn1"); break;
    case 25: voce("ZoomOut1"); break;
    case 26: voce("Pan1"); break;
    case 31: voce("Vista3D1"); break;
    case 32: Getto11Click(); break;
    case 33: Getto21Click(); break;
    case 42: Dati->GeneraSezione(); break;
    case 43: voce("Inseriscimagliaarmature1"); break;
    case 44: voce("Inseriscisezione1"); break;
    case 45: Inserisciarmature1Click(); break;
    case 46: Inserisciarmaturetipo21Click(); break;
    case 47: voce("Inserisciquotature1"); break;
    case 51: voce("Calcolo2"); break;
    default: break;
    }
}

}  // namespace dorvan
