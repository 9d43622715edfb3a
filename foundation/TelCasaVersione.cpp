#include "foundation/TelCasaVersione.h"

#include <array>
#include <climits>
#include <optional>

#include "foundation/Numeri.h"

namespace suite {
namespace {

/// The next field: the characters up to the next blank; the blank is consumed.
std::string_view Campo(std::string_view& resto) {
    const std::size_t p = resto.find(' ');
    std::string_view campo = resto.substr(0, p);
    resto = p == std::string_view::npos ? std::string_view{} : resto.substr(p + 1);
    return campo;
}

/// Major, minor and revision of a version text: three integers, each followed
/// by a point; whatever follows the third point is ignored.
std::optional<std::array<int, 3>> NumeriVersione(std::string_view testo) {
    std::array<int, 3> numeri{};
    for (int& n : numeri) {
        const std::size_t p = testo.find('.');
        if (p == std::string_view::npos) return std::nullopt;
        const auto valore = ConvertiIntero(testo.substr(0, p));
        if (!valore || *valore < INT_MIN || *valore > INT_MAX) return std::nullopt;
        n = static_cast<int>(*valore);
        testo.remove_prefix(p + 1);
    }
    return numeri;
}

}  // namespace

LetturaVersione::LetturaVersione(const ProgrammaTelCasa& programma, AvvisiIgnorati& ignorati,
                                 CodePage codifica)
    : programma_(programma), ignorati_(ignorati), codifica_(codifica) {}

bool LetturaVersione::Aggiungi(std::string_view ricevuti) {
    if (Finita()) return true;
    if (ricevutiTotali_ >= DimensioneMassimaRisposta) return false;
    ricevuti = ricevuti.substr(0, DimensioneMassimaRisposta - ricevutiTotali_);
    ricevutiTotali_ += ricevuti.size();
    RicevutoTelCasa += ricevuti;

    std::size_t inizio = 0;
    for (std::size_t fine; !Finita() && (fine = RicevutoTelCasa.find("\r\n", inizio)) !=
                                            std::string::npos;) {
        LeggiRiga(std::string_view(RicevutoTelCasa).substr(inizio, fine - inizio));
        inizio = fine + 2;
    }
    if (Finita())
        RicevutoTelCasa.clear();
    else
        RicevutoTelCasa.erase(0, inizio);
    return Finita();
}

void LetturaVersione::LeggiRiga(std::string_view byte) {
    const std::string testo = DaCodePage(byte, codifica_);
    std::string_view resto = testo;

    if (StatoLettura == 0) LeggiRigaVersione(resto);
    if (StatoLettura == 2) {
        LeggiRigaNotizia(resto);
    } else if (StatoLettura == 1) {
        if (resto.empty() || resto.back() != '\\') StatoLettura = 2;
    }
    if (StatoLettura == 3 || StatoLettura == 4) AggiungiTesto(resto);
}

void LetturaVersione::LeggiRigaVersione(std::string_view& resto) {
    if (Campo(resto) != programma_.NomeProdottoTelCasa) {
        resto = {};
        return;
    }
    NuovaVersione = std::string(Campo(resto));
    StatoLettura = 1;
    if (RegolaVersione) {
        CodiceVersione = std::string(Campo(resto));
        const EsitoVersione esito = RegolaVersione(NuovaVersione, CodiceVersione);
        if (esito.annuncia) StatoLettura = 3;
        if (esito.superiore) {
            VersioneSuperiore = true;
            if (AvvisoNuovaVersione) AvvisoNuovaVersione();
        }
        return;
    }
    if (const auto v = NumeriVersione(NuovaVersione)) {
        const std::array<int, 3> nostra{programma_.VersioneMaggiore, programma_.VersioneMinore,
                                        programma_.RevisioneProgramma};
        if ((*v)[0] == nostra[0] && (*v)[1] == nostra[1] && (*v)[2] > nostra[2]) {
            NumeroVersione = (*v)[2];
            StatoLettura = 3;
        }
        if (*v > nostra) {
            VersioneSuperiore = true;
            if (AvvisoNuovaVersione) AvvisoNuovaVersione();
        }
    }
    CodiceVersione = std::string(Campo(resto));
    if (StatoLettura != 3) return;
    if (CodiceVersione.empty()) {
        ignorati_.VersioneIgnorata = 0;
        StatoLettura = 1;
    } else if (CodiceVersione == ignorati_.CodiceVersioneIgnorata &&
               NumeroVersione == ignorati_.VersioneIgnorata) {
        StatoLettura = 1;
    } else {
        ignorati_.VersioneIgnorata = 0;
    }
}

void LetturaVersione::LeggiRigaNotizia(std::string_view& resto) {
    CodiceNotizia = std::string(Campo(resto));
    if (CodiceNotizia.empty()) {
        ignorati_.NotiziaIgnorata.clear();
        StatoLettura = 5;
    } else if (CodiceNotizia == ignorati_.NotiziaIgnorata) {
        StatoLettura = 5;
    } else {
        ignorati_.NotiziaIgnorata.clear();
        StatoLettura = 4;
    }
}

void LetturaVersione::AggiungiTesto(std::string_view resto) {
    for (std::size_t i = 0; i < resto.size(); ++i) {
        if (resto[i] != '\\') {
            TestoTelCasa += resto[i];
            continue;
        }
        if (++i == resto.size()) return;  // continues on the next line
        switch (resto[i]) {
        case 'n': TestoTelCasa += '\n'; break;
        case '/': TestoTelCasa += '\\'; break;
        default: TestoTelCasa += resto[i]; break;
        }
    }
    StatoLettura += 3;
}

}  // namespace suite
