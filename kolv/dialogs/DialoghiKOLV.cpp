/*
 * Creates the data dialogs, connects those that open or refresh one another, and opens them by
 * form name. The constructor fixes the wiring: dialogs that need the section editor get the same
 * callback and share StatoEditore, while the tendon dialogs pass a pointer to one working copy
 * down the chain. MostraDialogo then picks the dialog and reports whether it was confirmed. The
 * callbacks capture `this`, so they are valid only as long as this object exists.
 */
#include "kolv/dialogs/DialoghiKOLV.h"

#include "kolv/dialogs/Appoggi.h"
#include "kolv/dialogs/CarichiFase1.h"
#include "kolv/dialogs/CombFase1.h"
#include "kolv/dialogs/GeomFase1.h"
#include "kolv/dialogs/ArmLong.h"
#include "kolv/dialogs/ArmLongTraveApp.h"
#include "kolv/dialogs/ArmStaffe.h"
#include "kolv/dialogs/DatiGenKOLV.h"
#include "kolv/dialogs/DatiInterfaccia.h"
#include "kolv/dialogs/DatiKOLV1.h"
#include "kolv/dialogs/GeomPref.h"
#include "kolv/dialogs/Materiali.h"
#include "kolv/dialogs/Parabola2.h"
#include "kolv/dialogs/Postesi2.h"
#include "kolv/dialogs/Postesi3.h"
#include "kolv/dialogs/Preferenze.h"
#include "kolv/dialogs/QuotaKOLV.h"
#include "kolv/dialogs/Pretesi.h"
#include "kolv/dialogs/PretesiPosizioni.h"
#include "kolv/dialogs/Situaz.h"
#include "kolv/dialogs/SollComb.h"
#include "kolv/dialogs/SollCond.h"
#include "kolv/dialogs/Tempi.h"
#include "kolv/dialogs/TravePrefKOLV.h"
#include "kolv/dialogs/XSoll.h"
#include "foundation/GeneralProc.h"
#include "kolv/project/gui/Importa.h"
#include "sections/gui/Zurivov.h"

namespace kolv {

// The order of creation matters where one dialog receives another by reference: frmTravePrefKOLV
// must exist before frmGeomPref, and frmPretesiPosizioni2 before frmPretesiPosizioni.
DialoghiKOLV::DialoghiKOLV(ProgrammaKOLV& programma, QWidget* parent) : parent_(parent) {
    // Each dialog receives its own copy of this small callback, but all copies lead to
    // MostraEditore and so to a single editor window.
    auto editore = [this](sections::SectionEditorState& s) { return MostraEditore(s); };
    frmTravePrefKOLV = std::make_unique<TfrmTravePrefKOLV>(programma, StatoEditore, parent);
    frmTravePrefKOLV->EditoreSezioni = editore;
    frmGeomPref = std::make_unique<TfrmGeomPref>(programma, StatoEditore, *frmTravePrefKOLV, parent);
    frmGeomPref->EditoreSezioni = editore;
    frmGeomG2 = std::make_unique<TfrmGeomG2>(programma, StatoEditore, parent);
    frmGeomG2->EditoreSezioni = editore;
    frmGriglieKOLV = std::make_unique<TfrmGriglieKOLV>(programma, parent);
    frmColoriKOLV = std::make_unique<TfrmColoriKOLV>(programma, parent);
    frmMiscellaneaGOLP = std::make_unique<TfrmMiscellaneaGOLP>(programma, parent);
    frmDatiKOLV1 = std::make_unique<TfrmDatiKOLV1>(programma, StatoEditore, parent);
    frmDatiKOLV1->EditoreSezioni = editore;
    frmDatiInterfaccia = std::make_unique<TfrmDatiInterfaccia>(programma, parent);
    frmPretesiPosizioni2 = std::make_unique<TfrmPretesiPosizioni2>(programma, parent);
    frmPretesiPosizioni = std::make_unique<TfrmPretesiPosizioni>(programma, StatoEditore, *frmPretesiPosizioni2, parent);
    frmPretesiPosizioni->EditoreSezioni = editore;
    frmMateriali = std::make_unique<TfrmMateriali>(programma, parent);
    frmTempi = std::make_unique<TfrmTempi>(programma, parent);
    frmPretesi = std::make_unique<TfrmPretesi>(programma, parent);
    frmPostesi2 = std::make_unique<TfrmPostesi2>(programma, parent);
    frmQuotaKOLV = std::make_unique<TfrmQuotaKOLV>(programma, parent);
    frmPostesi3 = std::make_unique<TfrmPostesi3>(programma, parent);
    frmParabola2 = std::make_unique<TfrmParabola2>(programma, parent);
    // Lets the generator refresh the points shown in the path grid, which is still open beneath
    // it.
    frmParabola2->AggiornaTracciato = [this] { frmPostesi3->MostraPunti(); };
    // Opens the generator for one row of the path grid. Its inputs are members and not arguments,
    // so all must be set before exec; values from the previous row would otherwise remain. The
    // beam comes from frmPostesi2, the dialog at the start of the chain.
    frmPostesi3->MostraGeneratore = [this](int riga) {
        frmParabola2->Copia = frmPostesi3->Copia;
        frmParabola2->Tag = riga;
        frmParabola2->Titolo = frmPostesi3->Titolo;
        frmParabola2->Trave = frmPostesi2->TraveMostrata();
        frmParabola2->exec();
    };
    frmPostesi2->MostraTracciato = [this](int riga, const QString& titolo) {
        // Hands over the address of the tendon dialog's working copy, so the path grid works on
        // the same data and not on a duplicate. frmPostesi3 later passes this pointer on to
        // frmParabola2.
        frmPostesi3->Copia = &frmPostesi2->Copia;
        frmPostesi3->Tag = riga;
        frmPostesi3->Trave = frmPostesi2->TraveMostrata();
        frmPostesi3->Titolo = titolo;
        frmPostesi3->exec();
        // The path grid's outcome is not the tendon dialog's, which is still open.
        suite::Condivisi().EsitoOK = false;
    };
    // The highlights go to the input views through the seams set by the caller.
    frmPostesi2->EvidenziaCavoA = [this](int trave, int riga) {
        // The public callback is looked up when a highlight is requested, not when the dialogs are
        // built. The caller can therefore set or replace it after construction; copying it here
        // would have stored an empty function.
        if (EvidenziaCavoA) EvidenziaCavoA(trave, riga);
    };
    frmPostesi2->EvidenziaCavoB = [this](int riga) {
        if (EvidenziaCavoB) EvidenziaCavoB(riga);
    };
    frmPostesi3->EvidenziaPuntoCavo = [this](int codice, int punto) {
        if (EvidenziaPuntoCavo) EvidenziaPuntoCavo(codice, punto);
    };
    // Passive reinforcement and supports.
    frmArmLongTrave = std::make_unique<TfrmArmLongTrave>(programma, parent);
    frmArmLongSoletta = std::make_unique<TfrmArmLongSoletta>(programma, parent);
    frmArmStaffeTrave = std::make_unique<TfrmArmStaffeTrave>(programma, parent);
    frmArmStaffeSoletta = std::make_unique<TfrmArmStaffeSoletta>(programma, parent);
    frmAppoggi = std::make_unique<TfrmAppoggi>(programma, parent);
    frmArmLongTraveApp = std::make_unique<TfrmArmLongTraveApp>(programma, parent);
    // General data and the second-phase internal forces.
    frmDatiGenKOLV = std::make_unique<TfrmDatiGenKOLV>(programma, parent);
    frmXSoll = std::make_unique<TfrmXSoll>(programma, parent);
    frmSituaz = std::make_unique<TfrmSituaz>(programma, parent);
    // Receives only the parent window, unlike the dialogs around it, which are also given the
    // program.
    frmSollCond = std::make_unique<TfrmSollCond>(parent);
    frmSollComb = std::make_unique<TfrmSollComb>(programma, parent);
    // Phase-1 schemes, loads and combinations.
    frmGeomFase1revB = std::make_unique<TfrmGeomFase1revB>(programma, parent);
    frmCombFase1 = std::make_unique<TfrmCombFase1>(programma, parent);
    frmCarichiDistrFase1 = std::make_unique<TfrmCarichiDistrFase1>(programma, parent);
    frmCarichiConcFase1 = std::make_unique<TfrmCarichiConcFase1>(programma, parent);
    frmImportaKOLV = std::make_unique<TfrmImportaKOLV>(programma, parent);
    // Forwards to the public callback at the time of the call, so it too may be set after
    // construction.
    frmImportaKOLV->ResetDisposizioneTrefoli = [this] {
        if (ResetDisposizioneTrefoli) ResetDisposizioneTrefoli();
    };
}

// Defined here and not in the header because the unique_ptr members can destroy their dialogs only
// where the dialog types are complete; the header merely declares them. Members go in reverse
// order of declaration, so frmGeomPref is destroyed before the frmTravePrefKOLV it was given, and
// all dialogs before StatoEditore.
DialoghiKOLV::~DialoghiKOLV() = default;

// Creates the editor at the first call and reuses it afterwards. `stato` is passed only to that
// creation, so every caller has to work on the one shared state, StatoEditore.
bool DialoghiKOLV::MostraEditore(sections::SectionEditorState& stato) {
    // The editor reads its archives when it is made: only when first needed.
    if (!frmZurivov_) frmZurivov_ = std::make_unique<sections::TfrmZurivov>(stato, parent_);
    return frmZurivov_->exec() == QDialog::Accepted;
}

// Compares the name exactly, including case, and runs the matching dialog. `tag` reaches only the
// quota, tendon and combined-forces dialogs; the others ignore it. The path grid, the generator,
// frmTravePrefKOLV and frmPretesiPosizioni2 have no branch here. A new dialog needs both its
// creation in the constructor and a branch in this method.
bool DialoghiKOLV::MostraDialogo(const std::string& form, int tag) {
    if (form == "TfrmGeomPref") return frmGeomPref->Mostra();
    if (form == "TfrmGeomG2") return frmGeomG2->Mostra();
    if (form == "TfrmGriglieKOLV") return frmGriglieKOLV->Mostra();
    if (form == "TfrmColoriKOLV") return frmColoriKOLV->Mostra();
    if (form == "TfrmMiscellaneaGOLP") return frmMiscellaneaGOLP->Mostra();
    if (form == "TfrmDatiKOLV1") return frmDatiKOLV1->Mostra();
    if (form == "TfrmDatiInterfaccia") return frmDatiInterfaccia->Mostra();
    if (form == "TfrmPretesiPosizioni") return frmPretesiPosizioni->Mostra();
    if (form == "TfrmMateriali") return frmMateriali->Mostra();
    if (form == "TfrmTempi") return frmTempi->Mostra();
    if (form == "TfrmPretesi") return frmPretesi->Mostra();
    if (form == "TfrmQuotaKOLV") {
        // The tag is set before showing, and at every call, because the dialog object keeps the
        // one from its last use.
        frmQuotaKOLV->Tag = tag;
        return frmQuotaKOLV->Mostra();
    }
    if (form == "TfrmPostesi2") {
        frmPostesi2->Tag = tag;
        return frmPostesi2->Mostra();
    }
    // Passive reinforcement and supports.
    if (form == "TfrmArmLongTrave") return frmArmLongTrave->Mostra();
    if (form == "TfrmArmLongSoletta") return frmArmLongSoletta->Mostra();
    if (form == "TfrmArmStaffeTrave") return frmArmStaffeTrave->Mostra();
    if (form == "TfrmArmStaffeSoletta") return frmArmStaffeSoletta->Mostra();
    if (form == "TfrmAppoggi") return frmAppoggi->Mostra();
    if (form == "TfrmArmLongTraveApp") return frmArmLongTraveApp->Mostra();
    // General data and the second-phase internal forces.
    if (form == "TfrmDatiGenKOLV") return frmDatiGenKOLV->Mostra();
    if (form == "TfrmXSoll") return frmXSoll->Mostra();
    if (form == "TfrmSituaz") return frmSituaz->Mostra();
    if (form == "TfrmSollCond") return frmSollCond->Mostra();
    if (form == "TfrmSollComb") {
        frmSollComb->Tag = tag;
        return frmSollComb->Mostra();
    }
    // Phase-1 schemes, loads and combinations.
    if (form == "TfrmGeomFase1revB") return frmGeomFase1revB->Mostra();
    if (form == "TfrmCombFase1") return frmCombFase1->Mostra();
    if (form == "TfrmCarichiDistrFase1") return frmCarichiDistrFase1->Mostra();
    if (form == "TfrmCarichiConcFase1") return frmCarichiConcFase1->Mostra();
    // This form is run with exec directly, so its result code is turned into the same true or
    // false the other branches return.
    if (form == "TfrmImportaKOLV") return frmImportaKOLV->exec() == QDialog::Accepted;
    // An unknown name gives the same answer as a cancelled dialog; the caller cannot tell the two
    // apart.
    return false;
}

}  // namespace kolv
