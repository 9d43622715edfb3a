// The nine phases of the plate solver, in the order the driver runs them. Each
// follows the phase contract (FaseVOMA): outcome in OperazioneRiuscita, error or
// warning text in MessaggioCalcolo.
#pragma once

#include <vector>

#include "wolb/fem/VOMAProg.h"

namespace wolb {

/// 1 "VQMPBP10": reads "LAST.PBB", sizes and checks, renumbers, per-condition data.
void FaseLetturaDati(DatiVOMA& d, ContestoVOMA& ctx, bool soloIntestazione);
/// 2-4 "PBLIEQND", "PBSUEQND", "PBVOEQND": equivalent nodal loads.
void CarichiLineaEquivalenti(DatiVOMA& d, ContestoVOMA& ctx);
void CarichiSuperficieEquivalenti(DatiVOMA& d, ContestoVOMA& ctx);
void CarichiVolumeEquivalenti(DatiVOMA& d, ContestoVOMA& ctx);
/// 5 "SOILREAC": soil reaction moduli.
void ReazioneTerreno(DatiVOMA& d, ContestoVOMA& ctx);
/// 6 "PBSTIFAS": stiffness profile, "LAST.SAM", MatriciPunti.
void PBSTIFAS(DatiVOMA& d, ContestoVOMA& ctx);
/// 7 "SOLUTOR2": solution of every condition, "LAST.SP" n and "LAST.RZ" n.
void SOLUTOR2(DatiVOMA& d, ContestoVOMA& ctx);
/// 8 "PBSTRECO": resultants at the integration points.
void PBSTRECO(DatiVOMA& d, ContestoVOMA& ctx);
/// 9 "SMOOTH": nodal values averaged per material.
void SMOOTH(DatiVOMA& d, ContestoVOMA& ctx);

/// Improves nuovoNumero (identity on entry, [1..nNodi]) by breadth-first trials
/// from every start node; connessioni holds nodiElemento slots per element
/// (0-based vector, element e at (e - 1) * nodiElemento). Beeps and warns when
/// the mesh cannot be renumbered.
void RinumeraNodi(int nNodi, int nElementi, int nodiElemento, std::vector<int>& nuovoNumero,
                  const std::vector<int>& connessioni);

/// The profile steps of the input phase: BandaNodo, UltimoElemento, the envelope
/// rule, DimProfilo and InizioRiga (no allocation).
void CalcolaProfilo(DatiVOMA& d);
/// The pattern of the stiffness blocks from the elements and NuovoNumero:
/// InizioBlocchi and NodoBlocco (no allocation of the values).
void CalcolaBlocchi(DatiVOMA& d);

}  // namespace wolb
