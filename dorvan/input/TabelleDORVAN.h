// The plain rules of the main window's eight input tables and of its data
// panels: how a typed number is normalised, how a bar cell reads and is
// written, the column widths, the rows that fit, the count shown in the
// corner, the refresh flags of the deferred reading and the space limits.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dorvan/core/DatiVerifica.h"

namespace dorvan {

/// The program's normalisation of typed numbers: an empty text, " " and "-"
/// read as "0"; any other text is unchanged.
std::string NormalizzaNumeroDORVAN(std::string_view testo);
/// A typed real (after the normalisation) in the system's format.
std::optional<double> LeggiRealeDORVAN(std::string_view testo);
/// A typed integer (after the normalisation; blanks around it ignored).
std::optional<int> LeggiInteroDORVAN(std::string_view testo);

/// The size of a bar as its table cell holds it.
struct CellaArmatura {
    double Area = 0;      ///< [A]
    double Diametro = 0;  ///< [mm]
    int Numero = 0;       ///< bars; 0 when an area was typed
};

/// Reads the third cell of a bar table: "nDd" (n bars of diameter d mm), "Dd"
/// (one bar) or an area. `fattoreLunghezza` is the current length unit per
/// centimetre. nullopt when a number of the text does not read.
std::optional<CellaArmatura> LeggiCellaArmatura(std::string_view testo, double fattoreLunghezza);
/// The third cell of a bar: "D16", "3D16" or the area.
std::string TestoCellaArmatura(const Armatura& a);
/// A value of a table cell: the shortest general form.
std::string TestoCella(double x);
/// An angle of the data panels. The unit table's degree and grade sizes carry
/// seven significant digits, so an angle converted through them is off by up
/// to a millionth (pi/2 into degrees: 90.0000129944): an angle within a
/// millionth of its six-digit form shows that form, any other as TestoCella.
std::string TestoAngolo(double x);

/// The eight tables in the order of their reading codes 1..8.
enum CodiceTabella : int {
    TabellaVertici1 = 1,
    TabellaVertici2,
    TabellaArmatureA,
    TabellaArmatureB,
    TabellaSLU,
    TabellaRare,
    TabellaFrequenti,
    TabellaQuasiPerm,
};
constexpr int NumeroTabelle = 8;

/// The fixed facts of one table.
struct DescrizioneTabella {
    const char* Griglia = "";         ///< "StringGrid1"
    const char* Pannello = "";        ///< "Panel3"
    int IndicePannello = 0;           ///< index of the panel's height in AltezzePannelli
    std::vector<const char*> Titoli;  ///< column 0's base text, then the headings
    std::vector<int> Quote;           ///< column count, then the width shares of columns 1..
    int RigheMassime = 0;
    int AltezzaMinima = 0;            ///< [px] the less-space button stops above it
    const char* CasellaNumero = "";   ///< count box
    const char* EtichettaNumero = ""; ///< its label
    const char* TestoEtichetta = "";
    /// Add, delete, less and more space: picture names and their button groups.
    std::array<const char*, 4> Pulsanti{};
    std::array<int, 4> Gruppi{};
};
const DescrizioneTabella& DescrizioneDi(int codice);

/// The element count of table `codice` held in the check.
int& ElementiTabella(DatiVerifica& v, int codice);
inline int ElementiTabella(const DatiVerifica& v, int codice) {
    return ElementiTabella(const_cast<DatiVerifica&>(v), codice);
}

/// The count shown after column 0's heading: "(n)" when n >= visible rows.
std::string TestoConteggioRighe(int elementi, int righeVisibili);
/// The data rows that fit in a panel below the grid's top and heading row.
int RigheCheStanno(int altezzaPannello, int topGriglia, int altezzaRiga0, int altezzaRiga);
/// Width of columns 0.. from the shares (quote[0] the column count): columns
/// 1.. the rounded share of the usable width, column 0 the rest. False when the
/// shares leave nothing for column 0 (its width then is -1: unchanged).
bool LarghezzeColonne(const std::vector<int>& quote, int larghezzaUtile, std::vector<int>& larghezze);

/// The four refresh flags after the deferred reading of table `codice`.
std::array<bool, 4> FlagLetturaTabella(int codice);

/// Less space: the height drops by five rows unless it would fall below the
/// minimum (false: refused). More space: grows by five rows while below 55 rows.
bool RiduciAltezza(int& altezza, int minimo, int altezzaRiga);
bool AumentaAltezza(int& altezza, int altezzaRiga);

/// " " followed by the first `n` integers separated by ",": the numbers of
/// the selected elements in the property dialogs.
std::string ElencoInteri(const std::vector<int>& interi, int n);

/// The 21 steps of a press on the scroll strip (k = -10..10): the nearest
/// integer to (pi/2 - atan|k|) x pi/2 x increment x direction.
std::vector<int> PassiStrisciaScorrimento(int incremento, int verso);

}  // namespace dorvan
