// The data dialogs of the beam program, made once and kept for the whole run,
// and the section editor they share; MostraDialogo opens one by form name.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "kolv/project/ProgettoKOLV.h"
#include "sections/ZurivovStato.h"

class QWidget;

namespace sections {
class TfrmZurivov;
}

namespace kolv {

class TfrmGeomPref;
class TfrmGeomG2;
class TfrmTravePrefKOLV;
class TfrmGriglieKOLV;
class TfrmColoriKOLV;
class TfrmMiscellaneaGOLP;
class TfrmDatiKOLV1;
class TfrmDatiInterfaccia;
class TfrmPretesiPosizioni;
class TfrmPretesiPosizioni2;
class TfrmMateriali;
class TfrmTempi;
class TfrmPretesi;
class TfrmPostesi2;
class TfrmQuotaKOLV;
class TfrmPostesi3;
class TfrmParabola2;
class TfrmArmLongTrave;
class TfrmArmLongSoletta;
class TfrmArmStaffeTrave;
class TfrmArmStaffeSoletta;
class TfrmAppoggi;
class TfrmArmLongTraveApp;
class TfrmXSoll;
class TfrmSituaz;
class TfrmSollCond;
class TfrmDatiGenKOLV;
class TfrmSollComb;
class TfrmGeomFase1revB;
class TfrmCombFase1;
class TfrmCarichiDistrFase1;
class TfrmCarichiConcFase1;
class TfrmImportaKOLV;

class DialoghiKOLV {
public:
    /// `programma` must outlive the dialogs; `parent` owns their windows.
    DialoghiKOLV(ProgrammaKOLV& programma, QWidget* parent);
    ~DialoghiKOLV();

    /// Shows the form named `form` modally; true when it was confirmed. Forms
    /// not built yet answer false.
    bool MostraDialogo(const std::string& form, int tag);

    /// The highlights of the tendon dialogs in the input views, toggled by
    /// each call: a tendon of precast beam `trave` or of the second phase by
    /// its grid row, a path point of tendon `codice`. Unset, nothing is drawn.
    std::function<void(int trave, int riga)> EvidenziaCavoA;
    std::function<void(int riga)> EvidenziaCavoB;
    std::function<void(int codice, int punto)> EvidenziaPuntoCavo;
    /// Runs after an import of strands: the layout of the current beam again.
    std::function<void()> ResetDisposizioneTrefoli;

    sections::SectionEditorState StatoEditore;
    std::unique_ptr<TfrmTravePrefKOLV> frmTravePrefKOLV;
    std::unique_ptr<TfrmGeomPref> frmGeomPref;
    std::unique_ptr<TfrmGeomG2> frmGeomG2;
    std::unique_ptr<TfrmGriglieKOLV> frmGriglieKOLV;
    std::unique_ptr<TfrmColoriKOLV> frmColoriKOLV;
    std::unique_ptr<TfrmMiscellaneaGOLP> frmMiscellaneaGOLP;
    // Section parameters, hole template, materials and times.
    std::unique_ptr<TfrmDatiKOLV1> frmDatiKOLV1;
    std::unique_ptr<TfrmDatiInterfaccia> frmDatiInterfaccia;
    std::unique_ptr<TfrmPretesiPosizioni2> frmPretesiPosizioni2;
    std::unique_ptr<TfrmPretesiPosizioni> frmPretesiPosizioni;
    std::unique_ptr<TfrmMateriali> frmMateriali;
    std::unique_ptr<TfrmTempi> frmTempi;
    // Prestressing.
    std::unique_ptr<TfrmPretesi> frmPretesi;
    std::unique_ptr<TfrmPostesi2> frmPostesi2;
    std::unique_ptr<TfrmQuotaKOLV> frmQuotaKOLV;
    std::unique_ptr<TfrmPostesi3> frmPostesi3;
    std::unique_ptr<TfrmParabola2> frmParabola2;
    // Passive reinforcement and supports.
    std::unique_ptr<TfrmArmLongTrave> frmArmLongTrave;
    std::unique_ptr<TfrmArmLongSoletta> frmArmLongSoletta;
    std::unique_ptr<TfrmArmStaffeTrave> frmArmStaffeTrave;
    std::unique_ptr<TfrmArmStaffeSoletta> frmArmStaffeSoletta;
    std::unique_ptr<TfrmAppoggi> frmAppoggi;
    std::unique_ptr<TfrmArmLongTraveApp> frmArmLongTraveApp;
    // General data and the second-phase internal forces.
    std::unique_ptr<TfrmDatiGenKOLV> frmDatiGenKOLV;
    std::unique_ptr<TfrmXSoll> frmXSoll;
    std::unique_ptr<TfrmSituaz> frmSituaz;
    std::unique_ptr<TfrmSollCond> frmSollCond;
    std::unique_ptr<TfrmSollComb> frmSollComb;
    // Phase-1 schemes, loads and combinations.
    std::unique_ptr<TfrmGeomFase1revB> frmGeomFase1revB;
    std::unique_ptr<TfrmCombFase1> frmCombFase1;
    std::unique_ptr<TfrmCarichiDistrFase1> frmCarichiDistrFase1;
    std::unique_ptr<TfrmCarichiConcFase1> frmCarichiConcFase1;
    // Data imported from another project.
    std::unique_ptr<TfrmImportaKOLV> frmImportaKOLV;

private:
    bool MostraEditore(sections::SectionEditorState& stato);

    QWidget* parent_;
    std::unique_ptr<sections::TfrmZurivov> frmZurivov_;
};

}  // namespace kolv
