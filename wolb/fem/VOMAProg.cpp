#include "wolb/fem/VOMAProg.h"

#include <algorithm>
#include <chrono>
#include <new>
#include <cmath>
#include <cstdio>

#include "foundation/Testi.h"
#include "wolb/fem/LimitiMemoria.h"

namespace wolb {

VettoreZeri& VettoreZeri::operator=(const VettoreZeri& altro) {
    if (this == &altro) return *this;
    Azzera(altro.n_);
    std::copy(altro.begin(), altro.end(), dati_);
    return *this;
}

void VettoreZeri::Azzera(std::size_t n) {
    LiberaZeri(dati_, n_ * sizeof(double));
    dati_ = nullptr;
    n_ = 0;
    if (n == 0) return;
    if (n > SIZE_MAX / sizeof(double)) throw std::bad_alloc();
    dati_ = static_cast<double*>(AllocaZeri(n * sizeof(double)));
    if (!dati_) throw std::bad_alloc();
    n_ = n;
}

void MemoProgresso::AccodaUltima(std::string_view testo) {
    if (Righe.empty()) Righe.emplace_back();
    Righe.back() += testo;
}

ContestoVOMA::ContestoVOMA(bool& operazioneRiuscita, std::string& messaggioCalcolo,
                           MemoProgresso& memo)
    : OperazioneRiuscita(operazioneRiuscita), MessaggioCalcolo(messaggioCalcolo), Memo(memo),
      Orologio([] {
          using namespace std::chrono;
          return duration<double>(steady_clock::now().time_since_epoch()).count();
      }) {
    const MemoriaAnalisi m = MemoriaDisponibile();
    BudgetMemoria = m.Budget;
    MemoriaAlgebra = m.Algebra;
}

std::string TempoTrascorso(double secondi) {
    if (!(secondi > 0)) secondi = 0;
    const auto s = static_cast<long long>(std::floor(secondi));
    char testo[32];
    std::snprintf(testo, sizeof testo, "%02lld:%02lld:%02lld", s / 3600 % 24, s / 60 % 60, s % 60);
    return testo;
}

FaseVOMA::FaseVOMA(ContestoVOMA& ctx, std::string_view titoloNumerato) : ctx_(ctx) {
    ctx_.OperazioneRiuscita = false;
    ctx_.Memo.Aggiungi(suite::TestoNumerato(titoloNumerato));
}

void FaseVOMA::Riuscita() {
    ctx_.OperazioneRiuscita = true;
    const double adesso = ctx_.Orologio();
    ctx_.Memo.AccodaUltima(" - " + TempoTrascorso(adesso - ctx_.InizioFase));
    ctx_.InizioFase = adesso;
}

void FaseVOMA::Errore(std::string messaggio) {
    ctx_.OperazioneRiuscita = false;
    ctx_.MessaggioCalcolo = std::move(messaggio);
}

}  // namespace wolb
