// Name lists and program state of the beam program that ElenchiNomi sets.
#pragma once

#include <array>
#include <string>

#include "kolv/project/ProjectTypes.h"

namespace kolv {

constexpr int MaxTrefoliDisposizione = 12;  ///< strands of a tendon drawn one by one

/// Offsets of each strand centre from a tendon's centre, in strand radii, for a
/// tendon of n = 1..12 strands: [n][strand 1..n].
struct DisposizioneTrefoliTabelle {
    UpTo<UpTo<double, MaxTrefoliDisposizione>, MaxTrefoliDisposizione> Horizontal{};
    UpTo<UpTo<double, MaxTrefoliDisposizione>, MaxTrefoliDisposizione> Vertical{};

    bool operator==(const DisposizioneTrefoliTabelle&) const = default;
};

struct StatoKOLV {
    // Name lists, through the numbered-text lookup.
    std::array<std::string, 9> NomiTipiComb;   ///< combination kinds 0..8
    UpTo<std::string, 8> NomiIstanti;          ///< construction instants 1..8
    UpTo<std::string, 6> NomiAzioni;           ///< action kinds 1..6
    UpTo<std::string, 9> NomiVerifiche;        ///< checks 1..9 (diagram kinds 0..8)
    UpTo<std::string, 3> NomiTipiAcciaioPrec;  ///< relaxation classes 1..3
    std::array<std::string, 5> NomiNormative;  ///< design codes 0..3, 4 the railway-overpass rules
    std::string NomeBarreAppoggio;

    // Program state.
    bool VerificaRichiesta = false;  ///< the user asked for the checks
    bool CalcoloInCorso = false;     ///< the checks are running
    bool InizioCalcolo = false;      ///< the checks have just started
    bool DatiSalvati = true;         ///< no unsaved change
    std::string NomeFileProgetto;    ///< open project's file name; empty none
    std::string PrimoArgomento;      ///< first command-line argument
    long long FinestraOspite = 0;    ///< host window handle in linked mode; 0 none
    bool ModoCollegato = false;      ///< linked mode with a host program
    /// Linked mode: the code of the last host command read (-1..9), then the
    /// result of the last reply (0 delivered, 1 host gone, 2 not written).
    int CodiceOspite = 0;
    bool ChiusuraConsentita = false; ///< linked mode: the host allowed the main window to close
    std::string MessaggioCalcolo;    ///< message left by the supports check or the calculation
    int VistaAttiva = 2;             ///< 1 longitudinal, 2 cross-section, 3 static scheme
    double LunghezzaBarreAppoggioDefault = 40.0;  ///< default length of the bottom bars at the support [L]
    int IstanteVisualizzato = 6;
    DisposizioneTrefoliTabelle DisposizioneTrefoli;
    bool PanInCorso = false;             ///< pan mode of the input and results drawings
    int PrimoCapitoloRelazione = 1;      ///< first chapter of the report; not stored
    bool MenuAcciaiSintetico = true;     ///< summary rows of the reinforcement-stress diagram
    bool MostraPuntiCampione = false;    ///< sample points drawn in the results window
    /// While the tendons dialog or the path grid is open: the grid row of the
    /// tendon, and of the path point, highlighted in the input views (0 none).
    int CavoEvidenziato = 0;
    int PuntoCavoEvidenziato = 0;

    bool operator==(const StatoKOLV&) const = default;
};

}  // namespace kolv
