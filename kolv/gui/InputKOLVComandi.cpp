// The menu commands of the beam program's main window.
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QThread>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Testi.h"
#include "foundation/Unita.h"
#include "foundation/gui/FileDialog.h"
#include "foundation/gui/Info.h"
#include "foundation/gui/PaginaWeb.h"
#include "foundation/gui/TestoQt.h"
#include "foundation/gui/Unita.h"
#include "kolv/geometry/ControllaAppoggi.h"
#include "kolv/gui/InputKOLV.h"
#include "kolv/gui/ProprietaBarre.h"
#include "kolv/gui/ProprietaCavi.h"
#include "kolv/gui/Sposta.h"
#include "kolv/input/InputKOLVAvvio.h"
#include "kolv/input/InputKOLVBarra.h"
#include "kolv/project/KOLVProcUnita.h"
#include "kolv/views/DisegniInput.h"
#include "platform/Cartelle.h"

#ifndef KOLV_WEB_HOST
#define KOLV_WEB_HOST "www.example.com"
#endif

namespace kolv {
namespace {

using suite::Q;

/// One data or preferences dialog and what follows its confirmation: the four
/// flags of AggiornaGraficiInput (l, t, s, c) or another refresh.
struct DialogoVoce {
    const char* voce;
    const char* form;
    int tag;
    const char* dopo;
};

// After letters: l t s c -> AggiornaGraficiInput with those flags (it ends
// with the change notification); A -> ControllaAppoggi and AbilitaMenu with
// true; a -> ControllaAppoggi; M -> AbilitaMenu first; G -> general data;
// V -> repaint of the visible views; X -> views, toolbar and calculation;
// C -> colours; I -> the import; Q1/Q2 -> the dimension-line dialogs; P -> the
// tendon dialogs (views repainted in any case).
constexpr DialogoVoce Dialoghi[] = {
    {"Datigenerali1", "TfrmDatiGenKOLV", 0, "G"},
    {"Prefabbricati1", "TfrmGeomPref", 0, "ltscA"},
    {"Gettoinopera1", "TfrmGeomG2", 0, "ltscA"},
    {"ParamTaglioTorsione1", "TfrmDatiKOLV1", 0, "c"},
    {"ParamInterfacciaGetti1", "TfrmDatiInterfaccia", 0, "c"},
    {"Denominazioneappoggi1", "TfrmAppoggi", 0, "lsca"},
    {"Materiali1", "TfrmMateriali", 0, "tsc"},
    {"Schemistatici1", "TfrmGeomFase1revB", 0, "sc"},
    {"Carichidistribuiti1", "TfrmCarichiDistrFase1", 0, "sc"},
    {"CarichiConc1", "TfrmCarichiConcFase1", 0, "sc"},
    {"Combinazioni1", "TfrmCombFase1", 0, "c"},
    {"Ascissepunticampione1", "TfrmXSoll", 0, "c"},
    {"Situazioni1", "TfrmSituaz", 0, "Mc"},
    {"Condizioni1", "TfrmSollCond", 0, "c"},
    {"SLUPTSTR1", "TfrmSollComb", 1, "c"},
    {"SLUeccezionali1", "TfrmSollComb", 2, "c"},
    {"SLErare1", "TfrmSollComb", 3, "c"},
    {"SLEfrequenti1", "TfrmSollComb", 4, "c"},
    {"SLEquasipermanenti1", "TfrmSollComb", 5, "c"},
    {"SLUsismicheSLV1", "TfrmSollComb", 6, "c"},
    {"SLEsismicheSLD1", "TfrmSollComb", 7, "c"},
    {"SLUPTGEO1", "TfrmSollComb", 8, "c"},
    {"Tempidicostruzione1", "TfrmTempi", 0, "c"},
    {"Cavipretesi1", "TfrmPretesi", 0, "ltsc"},
    {"Cavipostesiprefabbricati1", "TfrmPostesi2", 1, "Pltsc"},
    {"Cavipostesi1", "TfrmPostesi2", 2, "Pltsc"},
    {"Posizionetrefoliprefabricati1", "TfrmPretesiPosizioni", 0, "ltsc"},
    {"Longitudinale1", "TfrmArmLongTrave", 0, "ltc"},
    {"Staffe1", "TfrmArmStaffeTrave", 0, "lc"},
    {"Longitallappoggio1", "TfrmArmLongTraveApp", 0, "ltc"},
    {"Longitudinale2", "TfrmArmLongSoletta", 0, "ltc"},
    {"Staffe2", "TfrmArmStaffeSoletta", 0, "ltc"},
    {"Quotaturesezlong1", "TfrmQuotaKOLV", 0, "Q1"},
    {"Quotatureseztrasv1", "TfrmQuotaKOLV", 1, "Q2"},
    {"Importa1", "TfrmImportaKOLV", 0, "I"},
    {"Griglie1", "TfrmGriglieKOLV", 0, "V"},
    {"Sceltacoloriefont1", "TfrmColoriKOLV", 0, "C"},
    {"Miscellanea1", "TfrmMiscellaneaGOLP", 0, "X"},
};

bool Ha(const char* dopo, char c) { return std::strchr(dopo, c) != nullptr; }

}  // namespace

void TfrmInputKOLV::ImpostaSeamPredefiniti() {
    ScegliFile = [this](bool salva, const std::string& iniziale) {
        // Qt's dialogs never change the working folder, which must stay the
        // installation folder. The dialog opens where the project is (or the
        // last one was), and a save onto a file whose name differs only in
        // case asks first (RunFileDialog).
        QFileDialog dialogo(this);
        dialogo.setAcceptMode(salva ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialogo.setFileMode(salva ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        QStringList filtri{Q(suite::TestoNumerato("0472File di travi precompresse")) + " (*.jwx *.JWX)"};
        if (!salva) filtri << Q(suite::TestoNumerato("0308Tutti i file")) + " (*)";
        dialogo.setNameFilters(filtri);
        dialogo.setDefaultSuffix("JWX");
        const std::string cartella = platform::DialogFolder(iniziale, programma_.impostazioni.FileProgettoIniziale);
        return suite::RunFileDialog(dialogo, cartella, std::filesystem::path(iniziale).filename().string());
    };
    ApriIndirizzo = suite::ApriIndirizzoDesktop;
    ZoomEstensioneSeam = [this] { ZoomEstensioneVistaAttiva(); };
    OrologioAnimazione.Millisecondi = [] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
    };
    OrologioAnimazione.Dormi = [](double ms) { QThread::msleep(static_cast<unsigned long>(std::max(ms, 0.0))); };
    // The move and properties dialogs are made when first needed, or right
    // after the first paint (CompletaCostruzione).
    MostraSposta = [this] { Sposta().Mostra(); };
    ScriviSposta = [this](double d1, double d2) { Sposta().Scrivi(d1, d2); };
    ConfermaSposta = [this] { Sposta().Button1Click(); };
    AnnullaSposta = [this] { Sposta().Button2->click(); };
    MostraProprietaCavi = [this] { ProprietaCavi().Mostra(); };
    ChiudiProprietaCavo = [this] {
        if (frmPropPostB && frmPropPostB->isVisible()) frmPropPostB->reject();
    };
    MostraProprietaBarre = [this] {
        TfrmPropLong& dialogo = ProprietaBarre();
        dialogo.Prepara();
        return dialogo.exec() == QDialog::Accepted;
    };
    DisegnaVistaInput = [this](int vista, suite::GrafB& grafico) { DisegnaVista(vista, grafico); };
    MostraProprietaEtichette = [this](int tag) { ProprietaEtichetteSelezione(tag); };
    Etichette.Telaio = &BoxCarichiTelaio;
    LatiVisibiliPoligono = [](int n, std::span<const double> y, std::span<const double> z,
                              std::span<const char> lati, double e, double f, std::vector<int>& visibili) {
        visibili = kolv::LatiVisibiliPoligono(n, y, z, lati, e, f);
    };
}

TfrmSposta& TfrmInputKOLV::Sposta() {
    if (!frmSposta) frmSposta = new TfrmSposta(*this, programma_);
    return *frmSposta;
}

TfrmPropPostB& TfrmInputKOLV::ProprietaCavi() {
    if (!frmPropPostB) frmPropPostB = new TfrmPropPostB(*this, programma_);
    return *frmPropPostB;
}

TfrmPropLong& TfrmInputKOLV::ProprietaBarre() {
    if (!frmPropLong) frmPropLong = new TfrmPropLong(*this, programma_);
    return *frmPropLong;
}

void TfrmInputKOLV::CompletaCostruzione() {
    Sposta();
    ProprietaCavi();
    ProprietaBarre();
}

void TfrmInputKOLV::RidisegnaViste() {
    for (int v = 1; v <= 3; ++v) RidisegnaPaintBox(v);
}

void TfrmInputKOLV::Dialogo(const std::string& voce) {
    const DialogoVoce* d = nullptr;
    for (const DialogoVoce& x : Dialoghi)
        if (voce == x.voce) d = &x;
    if (!d) return;
    const bool senzaGeometria = SenzaGeometria(programma_.progetto);
    const bool confermato = MostraDialogo && MostraDialogo(d->form, d->tag);
    if (Ha(d->dopo, 'P')) {
        RidisegnaPaintBox(1);
        RidisegnaPaintBox(2);
    }
    if (!confermato) return;
    const char* dopo = d->dopo;
    if (Ha(dopo, 'G')) {
        const ProgettoKOLV& p = programma_.progetto;
        programma_.stato.IstanteVisualizzato =
            p.FaseVisualizzata == 1 ? p.IstanteFase1Visualizzato : p.IstanteFase2Visualizzato;
        // The section of the instant now shown: a tendon grouted only later
        // is a duct, an open hole, at transfer.
        ComponiVisteMostrate(false, true);
        RidisegnaViste();
        AggiornaCalcolo();
        // Titles, design code and options are project data like any other:
        // their change must not go without the unsaved-data question.
        NotificaModificaHost(programma_, servizi_);
        return;
    }
    if (Ha(dopo, 'M')) AbilitaMenu(true);
    if (Ha(dopo, 'Q')) {
        const int vista = std::strcmp(dopo, "Q1") == 0 ? 1 : 2;
        // The cross-section's dimension lines are resolved when the section
        // is composed.
        if (vista == 2) ComponiVisteSezione(false, true);
        RidisegnaPaintBox(vista);
        InquadraVisteIntere();
        return;
    }
    if (Ha(dopo, 'I')) {
        // Imported strands, tendons and bars change what the section holds.
        ComponiVisteMostrate(false, true);
        RidisegnaViste();
        NotificaModificaHost(programma_, servizi_);
        AggiornaCalcolo();
        return;
    }
    if (Ha(dopo, 'V')) {
        RidisegnaViste();
        return;
    }
    if (Ha(dopo, 'C')) {
        for (suite::GraphView* v : {PaintBox1, PaintBox2, PaintBox3})
            v->setBackground(static_cast<suite::Colore>(programma_.impostazioni.ColoreSfondoInput));
        RidisegnaViste();
        if (ColoriRisultati) ColoriRisultati();
        return;
    }
    if (Ha(dopo, 'X')) {
        RidisegnaViste();
        AggiornaToolBar();
        AggiornaCalcolo();
        return;
    }
    // The beams' starts, lengths and the model's extents are derived from the
    // geometry and the supports: the views and the calculation need them new
    // (a new beam was 0 long to the phase models: "Errore interno 9901").
    if (Ha(dopo, 'A') || Ha(dopo, 'a')) ControllaAppoggi(programma_);
    AggiornaGraficiInput(Ha(dopo, 'l'), Ha(dopo, 't'), Ha(dopo, 's'), Ha(dopo, 'c'));
    if (Ha(dopo, 'A')) AbilitaMenu(true);
    // The views of a project without geometry frame their grid areas; the
    // first beam or cast part is framed as an opened project is. A slab wider
    // than its beam, or a longer beam, ran out of views that showed the whole
    // model: those are framed again (a view the user zoomed or panned keeps
    // its window).
    if (senzaGeometria && !SenzaGeometria(programma_.progetto))
        ZoomEstensioneViste();
    else if (Ha(dopo, 'A') || Ha(dopo, 'a'))
        InquadraVisteIntere();
}

void TfrmInputKOLV::Grafico1Click() {
    const ProgettoKOLV& p = programma_.progetto;
    const std::array<std::pair<const char*, int>, 3> viste{
        {{"Sezionetrasversale1", 0}, {"Sezionelongitudinale1", 1}, {"Schemastatico1", 2}}};
    const bool mostra[3] = {p.MostraVistaTrasversale, p.MostraVistaLongitudinale, p.MostraSchemaStatico};
    for (const auto& [voce, k] : viste) {
        Voce(voce)->setChecked(mostra[k]);
        Voce(voce)->setEnabled(
            VistaCommutabile(k, p.MostraVistaTrasversale, p.MostraVistaLongitudinale, p.MostraSchemaStatico));
    }
    for (const char* v : {"N5", "CaricadatidafileGU1", "SalvadatiinfileKQV1"}) Voce(v)->setVisible(false);
}

void TfrmInputKOLV::Nuovo1Click() {
    if (!suite::ConfermaDatiNonSalvati(programma_.stato.DatiSalvati)) return;
    NuovoProgettoKOLV(programma_);
    AggiornaToolBar();
    AggiornaBarraStato();
    if (ChiudiFinestreUscita) ChiudiFinestreUscita();
    AggiornaGraficiInput(true, true, true, true);
    programma_.stato.DatiSalvati = true;
}

void TfrmInputKOLV::Carica1Click() {
    if (!suite::ConfermaDatiNonSalvati(programma_.stato.DatiSalvati)) return;
    const std::string& nome = programma_.stato.NomeFileProgetto;
    const std::string iniziale = nome.empty() ? programma_.impostazioni.FileProgettoIniziale : nome;
    const std::string scelto = ScegliFile ? ScegliFile(false, iniziale) : std::string();
    if (scelto.empty()) return;
    ApriProgettoKOLV(programma_, scelto, servizi_);
    AbilitaMenu(true);
    AggiornaToolBar();
    AggiornaBarraStato();
    if (ChiudiFinestreUscita) ChiudiFinestreUscita();
    // The refresh ends with the change notification, which would mark the
    // data unsaved: keep what the open decided.
    const bool salvati = programma_.stato.DatiSalvati;
    AggiornaGraficiInput(true, true, true, true);
    programma_.stato.DatiSalvati = salvati;
    ZoomEstensioneViste();
}

void TfrmInputKOLV::Salva1Click() {
    if (programma_.stato.NomeFileProgetto.empty()) {
        Salvacome1Click();
        return;
    }
    SalvaProgettoKOLV(programma_, servizi_);
}

void TfrmInputKOLV::Salvacome1Click() {
    const std::string scelto = ScegliFile ? ScegliFile(true, programma_.stato.NomeFileProgetto) : std::string();
    if (scelto.empty()) return;
    if (SalvaProgettoComeKOLV(programma_, scelto, servizi_)) AggiornaBarraStato();
}

void TfrmInputKOLV::Sezionelongitudinale1Click() {
    auto& p = programma_.progetto;
    if (!VistaCommutabile(1, p.MostraVistaTrasversale, p.MostraVistaLongitudinale, p.MostraSchemaStatico)) return;
    p.MostraVistaLongitudinale = !p.MostraVistaLongitudinale;
    DisponiPannelli();
    RidisegnaPaintBox(2);
}

void TfrmInputKOLV::Sezionetrasversale1Click() {
    auto& p = programma_.progetto;
    if (!VistaCommutabile(0, p.MostraVistaTrasversale, p.MostraVistaLongitudinale, p.MostraSchemaStatico)) return;
    p.MostraVistaTrasversale = !p.MostraVistaTrasversale;
    DisponiPannelli();
    RidisegnaPaintBox(1);
}

void TfrmInputKOLV::Schemastatico1Click() {
    auto& p = programma_.progetto;
    if (!VistaCommutabile(2, p.MostraVistaTrasversale, p.MostraVistaLongitudinale, p.MostraSchemaStatico)) return;
    p.MostraSchemaStatico = !p.MostraSchemaStatico;
    DisponiPannelli();
}

void TfrmInputKOLV::CopiaOStampa(int grafico, int vista) {
    if (grafico_->ApriGrafico(grafico) == grafico && DisegnaVistaInput) DisegnaVistaInput(vista, *grafico_);
    grafico_->ApriGrafico(0);
}

void TfrmInputKOLV::Stampasezionelongit1Click() { CopiaOStampa(6, 1); }
void TfrmInputKOLV::Stampasezionetrasv1Click() { CopiaOStampa(3, 2); }
void TfrmInputKOLV::Stampamodellodicalcolo1Click() { CopiaOStampa(9, 3); }

void TfrmInputKOLV::Image19Click() {
    switch (programma_.stato.VistaAttiva) {
        case 1: Stampasezionelongit1Click(); break;
        case 2: Stampasezionetrasv1Click(); break;
        case 3: Stampamodellodicalcolo1Click(); break;
        default: break;
    }
}

void TfrmInputKOLV::Copiagrafico1Click() {
    switch (programma_.stato.VistaAttiva) {
        case 1: CopiaOStampa(1004, 1); break;
        case 2: CopiaOStampa(1001, 2); break;
        case 3: CopiaOStampa(1007, 3); break;
        default: break;
    }
}

void TfrmInputKOLV::ApriUnita() {
    suite::TfrmUnita frmUnita(this);
    suite::Condivisi().EsitoOK = false;
    suite::ImpostaUnitaCorrenti();
    const auto vecchi = suite::Impostazioni().FattoriUnita;
    frmUnita.exec();
    if (!suite::Condivisi().EsitoOK) return;
    // The dialog leaves the old-to-new ratios in the shared factors, but a
    // view painted as it closed works out the current factors there again
    // (and the data were scaled by the new unit's factor instead of the
    // ratio): the ratios are taken from the unit names once more.
    suite::ImpostaUnitaCorrenti();
    auto& fattori = suite::Impostazioni().FattoriUnita;
    for (std::size_t k = 0; k < fattori.size(); ++k) fattori[k] /= vecchi[k];
    // The conversion resets them, so the views take theirs first.
    const double lunghezza = fattori[suite::Lunghezza];
    CambiaUnita(programma_, [this] { AggiornaCalcolo(); });
    ScalaStatoViste(StatoViste, lunghezza);
    RidisegnaViste();
    AggiornaBarraStato();
    AggiornaToolBar();
}

void TfrmInputKOLV::Unitdimisura1Click() {
    suite::Impostazioni().PaginaUnita = 0;
    ApriUnita();
}

void TfrmInputKOLV::Salvapartizionepaginacomedefault1Click() {
    const ProgettoKOLV& p = programma_.progetto;
    PartizioneKOLV& d = programma_.impostazioni.PartizioneDefault;
    d.CrossSectionPercent = p.PercentualeVistaTrasversale;
    d.LongitudinalPercent = p.PercentualeVistaLongitudinale;
    d.CrossSectionShown = p.MostraVistaTrasversale;
    d.LongitudinalShown = p.MostraVistaLongitudinale;
    d.StaticSchemeShown = p.MostraSchemaStatico;
}

void TfrmInputKOLV::Uscire1Click() { close(); }

void TfrmInputKOLV::Verifica2Click() {
    programma_.stato.VerificaRichiesta = true;
    AggiornaCalcolo();
}

void TfrmInputKOLV::Esportasezione1Click() {
    if (EsportaSezioneDORVAN && EsportaSezioneDORVAN() && servizi_.AvviaProgramma)
        servizi_.AvviaProgramma("dorvan", {"DORVAN.GU_"});
}

void TfrmInputKOLV::Esportamodello1Click() { EsportaModelloKOLV(programma_, servizi_); }

std::string TfrmInputKOLV::IndirizzoSito(const std::string& percorso) const {
    return std::string("http://") + KOLV_WEB_HOST + percorso;
}

void TfrmInputKOLV::Guida2Click() {
    suite::ApriPaginaWeb(ApriIndirizzo, QUrl(Q(IndirizzoSito("/vux2kusr.htm"))));
}

void TfrmInputKOLV::Scaricanuovarevisione1Click() {
    suite::ApriPaginaWeb(ApriIndirizzo, QUrl(Q(IndirizzoSito("/sito_nuovo/download.php"))));
}

void TfrmInputKOLV::Cercaaggiornamentiallavvio1Click() {
    programma_.impostazioni.VersioneIgnorata = 0;
    programma_.impostazioni.CodiceVersioneIgnorata.clear();
}

void TfrmInputKOLV::Aiuto1Click() {
    const auto& avvisi = suite::Impostazioni().StatoAvvisi;
    const bool spunta = avvisi.Valore1 == 0 && avvisi.Valore2 == 0;
    QAction* voce = Voce("Cercaaggiornamentiallavvio1");
    voce->setChecked(spunta);
    voce->setEnabled(!spunta);
}

void TfrmInputKOLV::Guida3Click() {
    suite::TfrmInfo info(this);
    info.exec();
}

void TfrmInputKOLV::Messaggiderrore1Click() {
    Panel10->setVisible(!Panel10->isVisible());
    DisponiPannelli();
}

void TfrmInputKOLV::SpeedButton1Click() {
    Panel10->hide();
    DisponiPannelli();
}

void TfrmInputKOLV::Annulla1Click() {
    RidisegnaPaintBox(programma_.stato.VistaAttiva);
    ImpostaStrumento(0);
}

}  // namespace kolv
