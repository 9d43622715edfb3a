// The recalculation driver: the two entries every change calls
// (RicalcolaTutto, AggiornaOutput) and CalcolaVerifiche, which runs the
// engines in their fixed order. The engines register in MotoriDORVAN; the
// results window, the progress window and the report are reached through
// UscitaDORVAN, which the program's windows implement.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dorvan/core/ProgrammaDORVAN.h"
#include "dorvan/engines/Fessurazione.h"
#include "dorvan/engines/RisultatiSLU.h"
#include "dorvan/engines/RisultatiTensioniSLE.h"
#include "dorvan/engines/TaglioSLU.h"

namespace dorvan {

class UscitaDORVAN;

/// The result records. Each engine declares its fields in its own record;
/// drawing, results window and report only read them.
struct RisultatiDORVAN {
    RisultatiLIMD LIMD;
    RisultatiDoziZOV DoziZOV;
    RisultatiTensioniSLE TensioniSLE;
    RisultatiVRd VRd;
    RisultatiFessurazione Fessurazione;
};

/// The engines, each registered by its own part of the program; an engine not
/// registered yet is skipped. Failing engines clear suite::Condivisi().EsitoOK.
struct MotoriDORVAN {
    /// Biaxial service stresses of the combinations primo..ultimo (0 = the
    /// section properties).
    std::function<void(ProgrammaDORVAN&, RisultatiDORVAN&, int primo, int ultimo)> CalcolaTensioniSLE;
    std::function<void(ProgrammaDORVAN&, RisultatiDORVAN&)> CalcolaTaglioSLU;
    /// The interaction domain reports its progress to the progress window.
    std::function<void(ProgrammaDORVAN&, RisultatiDORVAN&, UscitaDORVAN&)> CalcoloDominioSLU;
    std::function<void(ProgrammaDORVAN&, RisultatiDORVAN&)> CalcoloDoziZOV;
    std::function<void(ProgrammaDORVAN&, RisultatiDORVAN&)> TensioniDueFasi;
    std::function<void(ProgrammaDORVAN&, RisultatiDORVAN&)> CalcolaFessurazione;
};

/// Registers the service-stress engines: the biaxial procedure
/// (CalcolaTensioniSLE) and the two-cast one (TensioniDueFasi). The program
/// calls it once when it builds its engine table.
void RegistraMotoriTensioniSLE(MotoriDORVAN& motori);

/// Registers the shear resistance (CalcolaTaglioSLU) and the crack widths
/// (CalcolaFessurazione), both over the check's joined outline and bars.
void RegistraMotoriTaglioFessurazione(MotoriDORVAN& motori);

/// Registers the ultimate bending procedures: the interaction domain with its
/// tracing (CalcoloDominioSLU) and the limit search (CalcoloDoziZOV).
void RegistraMotoriSLU(MotoriDORVAN& motori);

/// The engine table with every family registered, as the program uses it.
MotoriDORVAN MotoriCompleti();

/// The results window, the progress window and the report preview as the
/// driver sees them.
class UscitaDORVAN {
public:
    virtual ~UscitaDORVAN() = default;
    virtual bool RisultatiVisibili() = 0;
    virtual void MostraRisultati() = 0;
    virtual void ChiudiRisultati() = 0;
    virtual void DisponiPannelliOutput() = 0;
    /// Refills the ultimate (ComboBox1) or serviceability (ComboBox2) list and selects `scelta`.
    virtual void RiempiCombinazioni(int lista, const std::vector<std::string>& voci, int scelta) = 0;
    /// Grafico1, Grafico2, Grafico6, VerificheSLU1, VerificheSLE1.
    virtual void AbilitaMenu(bool grafico1, bool grafico2, bool grafico6, bool verificheSLU, bool verificheSLE) = 0;
    virtual void RidisegnaRisultati() = 0;
    virtual bool BozzaVisibile() = 0;
    virtual void MostraBozza() = 0;
    virtual void ChiudiBozza() = 0;
    /// Writes the report file and loads it into the preview; false on failure.
    virtual bool AggiornaBozza(const std::string& nomeFile) = 0;
    virtual bool AttesaVisibile() = 0;
    virtual void MostraAttesa() = 0;
    virtual void ChiudiAttesa() = 0;
    /// The progress bar at x per cent; false once the user asked to stop.
    virtual bool AggiornaAttesa(double x) = 0;
};

/// What the driver does around the recalculation: the main window's hooks.
struct AgganciDriver {
    std::function<void()> AggiornaBarraStato;
    std::function<void()> AggiornaTitolo;
    std::function<void()> AggiornaGriglie;  ///< tables and panels; nothing until they land
};

/// Runs the engines in their order; the progress window closes in every case.
void CalcolaVerifiche(ProgrammaDORVAN& programma, RisultatiDORVAN& risultati, const MotoriDORVAN& motori,
                      UscitaDORVAN& uscita, bool flessioneSLU, bool taglio);

/// The refresh of the results after a change; flags 3 and 4 have no effect.
/// An engine that throws is reported with an error box and counts as a failed
/// run: nothing leaves this routine.
void AggiornaOutput(ProgrammaDORVAN& programma, RisultatiDORVAN& risultati, const MotoriDORVAN& motori,
                    UscitaDORVAN& uscita, bool flessioneSLU, bool taglio, bool flag3 = false, bool flag4 = false);

/// The full refresh after a load or a change of units (FattoriUnita holds the
/// ratios of old to new units).
void RicalcolaTutto(ProgrammaDORVAN& programma, RisultatiDORVAN& risultati, const MotoriDORVAN& motori,
                    UscitaDORVAN& uscita, const AgganciDriver& agganci);

}  // namespace dorvan
