// Import of data groups from another project's companion file: the reader into
// buffers of its own, their scaling to the current units and the copy of the
// chosen groups into the project. The dialog lives in kolv/project/gui.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "kolv/project/ProgettoKOLV.h"
#include "sections/ZurivovDatiSezione.h"

namespace kolv {

/// One tendon of a precast beam as the import reads it.
struct CavoImportato {
    CavoPosteso Cavo;
    std::vector<Point3> Punti{1};                             ///< path 1..count
    std::vector<TrattoGenerazioneCavo> TrattiGenerazione{1};  ///< path-generation stretches 1..count
};

/// What the import keeps of each precast beam of the file. Lists hold slot 0
/// unused and grow with what is read, whatever the counts claim.
struct TraveImportata {
    SchemaFase1Trave Schema;
    bool Sollevamento = false;
    double SbalzoSx = 0, SbalzoDx = 0;
    bool Trasporto = false;
    UpTo<double, 4> DistanzeTrasporto{};
    std::vector<CaricoDistribuitoFase1> CarichiDistr{1};
    std::vector<CaricoConcentratoFase1> CarichiConc{1};

    int NGruppi = 0;
    int NLivelli = 0;                                      ///< level count of the file's template
    std::vector<std::vector<int>> Occupazione{1};          ///< [level][hole]
    std::vector<GruppoTrefoliProgetto> Gruppi{1};
    std::vector<std::vector<LivelloGruppoTrefoli>> LivelliGruppi{1};  ///< [group][level]
    bool GuaineSimmetriche = true;

    std::vector<BarraLongitudinale> Barre{1};
    std::vector<ZonaStaffe> Zone{1};
    BarreAppoggio Appoggio;
    std::vector<RigaArmaturaSupplementare> Supplementari{1};
    std::array<double, 4> ValoriSupplementari{};
    int InteroSupplementari = 0;
    double TensioneSupplementari = 0;

    sections::TdatiKOLV Maschera;  ///< the file's strand template (summary only)
    std::array<double, 2> LimitiFase1{};
    std::vector<CavoImportato> CaviA{1};
};

/// The import's buffers: base units after reading, current units after the rescale.
struct BufferImportazione {
    std::array<std::string, 2> Titoli;
    CalcestruzzoPrefabbricato CalcestruzzoPref;
    CalcestruzzoInOpera CalcestruzzoGetto;
    AcciaioLentoProgetto AcciaioLento;
    std::vector<AcciaioPrecProgetto> AcciaioPrec{1};
    std::vector<TraveImportata> Travi{1};                 ///< the file's beams 1..n
    double IncrementoSollevamento = 0;
    double IncrementoTrasporto = 0;
    std::vector<CavoPosteso> CaviB{1};
    std::vector<std::vector<Point3>> TracciatiB{1};      ///< path of each tendon, 1..count
    std::vector<std::vector<TrattoGenerazioneCavo>> GenerazioneB{1};  ///< further data, never copied
    std::vector<int> InteriB{1};                                      ///< the tendon integer of each
    std::vector<BarraLongitudinale> BarreGetto{1};
    std::vector<ZonaStaffe> ZoneGetto{1};
    int NAppoggi = 0;
    std::array<bool, 2> UltimeScelteStampa{};  ///< stored, never used
    /// The three groups of check sections: abscissa and name, 1..count.
    std::array<std::vector<std::pair<double, std::string>>, 4> SezioniVerifica{
        {{{0, ""}}, {{0, ""}}, {{0, ""}}, {{0, ""}}}};
    DatiInterfaccia DatiInterfacciaGetti;
    bool Letto = false;  ///< a reading went through and was rescaled

    int NTravi() const { return static_cast<int>(Travi.size()) - 1; }
};

/// Reads another project's companion file into `buffer` (emptied first). True
/// only when everything outside the three optional blocks was read; a failure
/// there beeps and shows "0336Errore di formato nel file " with the file name.
/// An empty name reads nothing and shows nothing.
bool LeggiKQVImport(BufferImportazione& buffer, const std::string& nomeFile);

/// Scales every stored real of the buffers by FattoriUnita as they stand, with
/// the factor the companion-file conversion applies to the same project item.
void RiscalaImportati(BufferImportazione& buffer);

/// Groups of the import, in the order of ScelteImportazione.
enum GruppoImportazione : int {
    ImpMateriali = 1,
    ImpFase1 = 2,
    ImpTrefoli = 3,
    ImpArmaturePref = 4,
    ImpCaviB = 5,
    ImpArmatureGetto = 6,
    ImpInterfaccia = 7,
    ImpAscisseStampa = 8,
};

/// Which groups to copy: [group 1..8], plus the tendons of the precast beams.
struct SceltaImportazione {
    UpTo<bool, 8> Gruppi{};
    bool CaviA = false;
};

/// Copies the chosen groups from the buffers into the project. Every count is
/// checked against the project's arrays first: when one does not fit, nothing
/// is copied and the result is the message to show (empty on success). Each
/// copied group clears DatiSalvati.
std::string CopiaImportati(ProgrammaKOLV& programma, const BufferImportazione& buffer, const SceltaImportazione& scelta);

}  // namespace kolv
