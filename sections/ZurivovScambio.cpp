#include "sections/ZurivovScambio.h"

#include <cmath>
#include <exception>

#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "foundation/TxtFls.h"

namespace sections {

namespace {

// Far beyond any section the checker edits; a count above it is a damaged file,
// and must not make us allocate gigabytes before the read fails.
constexpr std::int64_t MaxVertici = 1'000'000;
constexpr std::int64_t MaxQuote = 100'000;

std::size_t U(std::int32_t i) { return static_cast<std::size_t>(i); }

void Report(std::string_view testo, std::string_view nome) {
    suite::Bip();
    suite::MostraErrore(suite::TestoNumerato(testo) + " " + std::string(nome));
}

}  // namespace

bool ScriviSezioneModulo(std::int32_t n, std::int32_t h, const std::vector<double>& X,
                         const std::vector<double>& Y, const std::vector<DimensionLine>& quote,
                         double fattoreLunghezza, std::string_view nomeUnita, const std::string& nome) {
    const double L = fattoreLunghezza;
    try {
        suite::ScritturaTesto f(nome);
        f.ScriviRiga(IntestazioneScambio);
        f.ScriviIntero(n).Scrivi("  ").ScriviIntero(h).ScriviRiga();
        for (std::int32_t i = 1; i <= n; ++i) {
            const double x = U(i) < X.size() ? X[U(i)] : 0.0;
            const double y = U(i) < Y.size() ? Y[U(i)] : 0.0;
            f.ScriviReale(x / L).Scrivi(" ").ScriviReale(y / L).ScriviRiga();
        }
        const std::int32_t m = quote.empty() ? 0 : static_cast<std::int32_t>(quote.size()) - 1;
        f.ScriviIntero(m).ScriviRiga();
        for (std::int32_t k = 1; k <= m; ++k) {
            const DimensionLine& q = quote[U(k)];
            f.ScriviIntero(q.I).Scrivi(" ").ScriviIntero(q.J).Scrivi(" ").ScriviIntero(q.Tipo).Scrivi(" ");
            f.ScriviReale(q.Scostamento / L).ScriviRiga();
        }
        f.ScriviRiga(nomeUnita);
        f.Conferma();
        return true;
    } catch (const std::exception&) {
        Report("0038Impossibile scrivere il file", FileRichiestaModulo);
        return false;
    }
}

bool LeggiRispostaModulo(ExchangedOutline& risposta, double fattoreLunghezza, const std::string& nome) {
    const double L = fattoreLunghezza;
    ExchangedOutline letta;
    try {
        // The answer is taken only from the running user (another user's file
        // in a shared folder is no answer of the checker this editor started).
        suite::RifiutaFileEstraneo(nome);
        const suite::SoloFileDellUtente soloNostro(nome);
        suite::FileTesto f(nome);
        f.ApriTesto();
        if (f.LeggiRiga() != IntestazioneScambio) throw suite::ErroreIO(106);
        const std::int64_t n = f.LeggiIntero();
        const std::int64_t h = f.LeggiIntero();
        if (n < 1 || n > MaxVertici || h < 1 || h > n + 1) throw suite::ErroreIO(106);
        letta.N = static_cast<std::int32_t>(n);
        letta.Split = static_cast<std::int32_t>(h);
        letta.X.assign(U(letta.N) + 1, 0.0);
        letta.Y.assign(U(letta.N) + 1, 0.0);
        for (std::size_t i = 1; i <= U(letta.N); ++i) {
            f.RichiediDati();  // past a Ctrl-Z reads give 0 without failing
            letta.X[i] = f.LeggiReale() * L;
            letta.Y[i] = f.LeggiReale() * L;
        }
        const std::int64_t m = f.LeggiIntero();
        if (m < 0 || m > MaxQuote) throw suite::ErroreIO(106);
        letta.Dimensions.assign(static_cast<std::size_t>(m) + 1, DimensionLine{});
        for (std::size_t k = 1; k <= static_cast<std::size_t>(m); ++k) {
            f.RichiediDati();
            DimensionLine& q = letta.Dimensions[k];
            q.I = static_cast<std::int32_t>(f.LeggiIntero());
            q.J = static_cast<std::int32_t>(f.LeggiIntero());
            q.Tipo = static_cast<std::int32_t>(f.LeggiIntero());
            q.Scostamento = f.LeggiReale() * L;
        }
        for (std::size_t i = 1; i <= U(letta.N); ++i)
            if (!std::isfinite(letta.X[i]) || !std::isfinite(letta.Y[i])) throw suite::ErroreIO(106);
    } catch (const std::exception&) {
        Report("0035Errore di formato nel file", FileRispostaModulo);
        return false;
    }
    risposta = std::move(letta);
    return true;
}

ExchangedOutline OutlineOfSection(const ActiveSection& s) {
    ExchangedOutline o;
    o.N = s.NVerticiSezione;
    o.Split = static_cast<std::int32_t>(suite::Arrotonda(s.ParametriSezione[9]));
    o.X = s.XSezione;
    o.Y = s.YSezione;
    o.Dimensions = s.Dimensions();
    return o;
}

void ApplyOutlineToSection(ActiveSection& s, const ExchangedOutline& o) {
    s.ResizeVertices(o.N);
    for (std::size_t i = 1; i <= U(o.N); ++i) {
        s.XSezione[i] = o.X[i];
        s.YSezione[i] = o.Y[i];
    }
    s.SetDimensions(o.Dimensions);
    s.ParametriSezione[9] = o.Split;
}

std::string NomeModificato(const std::string& nome) {
    if (nome.find("-*") != std::string::npos) return nome;
    return nome + "-*" + suite::TestoNumerato("0041modif.") + "*";
}

std::string NomeSenzaSuffisso(const std::string& nome) {
    return nome.substr(0, nome.find("-*"));
}

}  // namespace sections
