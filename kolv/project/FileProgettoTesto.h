// Line-by-line reading and writing of the beam project's text files: the
// reading and writing steps the main file, the companion file and the import
// share, and the strand-template record stored in both project files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/FileProgetto.h"
#include "foundation/TxtFls.h"
#include "kolv/project/DatiProgettoKQV.h"
#include "kolv/project/MascheraTrefoli.h"

namespace kolv {

using suite::Facoltativo;
using suite::LettoreProgetto;
using suite::ScrittoreProgetto;

/// Appends one strand-template record, from a copy of the record, in the form
/// both project files share.
void ScriviMascheraTrefoli(suite::ScritturaTesto& file, MascheraTrefoli maschera);

/// Reads one strand-template record into `maschera`. A level of more than 40
/// holes keeps its first 40 and puts message 0965 into `messaggio`; more than 25
/// levels end the read.
void ControllaForiFermagetto(suite::FileTesto& file, MascheraTrefoli& maschera, std::string& messaggio);

}  // namespace kolv

namespace kolv {

// Records of the companion file read the same way by the project's reader and
// by the import: each reads its lines and leaves the file after them.
void LeggiCalcestruzzoPref(LettoreProgetto& in, CalcestruzzoPrefabbricato& c);
void LeggiCalcestruzzoGetto(LettoreProgetto& in, CalcestruzzoInOpera& c);
void LeggiAcciaioLento(LettoreProgetto& in, AcciaioLentoProgetto& a);
void LeggiAcciaioPrec(LettoreProgetto& in, AcciaioPrecProgetto& a);
void LeggiCaricoDistribuito(LettoreProgetto& in, CaricoDistribuitoFase1& c);
void LeggiCaricoConcentrato(LettoreProgetto& in, CaricoConcentratoFase1& c);
/// Name, strand type, flag and the line of area, material and stress.
void LeggiGruppoTrefoli(LettoreProgetto& in, GruppoTrefoliProgetto& g);
/// The line of strands, sheathed strands and sheath length of one level.
void LeggiLivelloGruppo(LettoreProgetto& in, LivelloGruppoTrefoli& l);
/// The per-level line of the unsymmetric sheaths.
void LeggiGuaineLivello(LettoreProgetto& in, LivelloGruppoTrefoli& l);
void LeggiBarra(LettoreProgetto& in, BarraLongitudinale& b);
void LeggiZona(LettoreProgetto& in, ZonaStaffe& z);
void LeggiBarreAppoggio(LettoreProgetto& in, BarreAppoggio& b);
void LeggiRigaSupplementare(LettoreProgetto& in, RigaArmaturaSupplementare& r);
/// The tendon's two names and its two data lines.
void LeggiCavo(LettoreProgetto& in, CavoPosteso& c);
void LeggiPunto(LettoreProgetto& in, Point3& p);
/// One path-generation stretch: three lines of reals and the shape.
void LeggiTrattoGenerazione(LettoreProgetto& in, TrattoGenerazioneCavo& t);
void LeggiInterfaccia(LettoreProgetto& in, DatiInterfaccia& d);

}  // namespace kolv
