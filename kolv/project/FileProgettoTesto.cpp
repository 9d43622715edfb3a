#include "kolv/project/FileProgettoTesto.h"

#include <limits>

#include "foundation/GeneralProc.h"
#include "foundation/Testi.h"
#include "sections/ZurivovLettura.h"

namespace kolv {

namespace {

constexpr int ErroreFormato = 106;

}  // namespace

int LettoreProgetto::Intero() {
    const std::int64_t n = file_.LeggiIntero();
    if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max())
        throw suite::ErroreIO(ErroreFormato);
    return static_cast<int>(n);
}

double LettoreProgetto::Reale() { return file_.LeggiReale(); }

int LettoreProgetto::InteroRiga() {
    const int n = Intero();
    FineRiga();
    return n;
}

double LettoreProgetto::RealeRiga() {
    const double x = Reale();
    FineRiga();
    return x;
}

bool LettoreProgetto::Booleano() { return suite::LeggiBooleano(file_.LeggiRiga()); }

std::string LettoreProgetto::RestoRiga() {
    std::string resto = file_.LeggiTesto();
    file_.ProssimaRiga();
    const std::size_t inizio = resto.find_first_not_of(' ');
    return inizio == std::string::npos ? std::string() : resto.substr(inizio);
}

int LettoreProgetto::Conteggio(int massimo, std::uint64_t byteMinimi) {
    const int n = Intero();
    if (n < 0 || n > massimo) throw suite::ErroreIO(ErroreFormato);
    if (byteMinimi > 0) file_.ControllaConteggio(n, byteMinimi);
    FineRiga();
    return n;
}

void LettoreProgetto::Salta(int righe) { sections::SkipLines(file_, righe); }

void LettoreProgetto::SaltaVoci(long long voci, int righe) {
    for (long long v = 0; v < voci; ++v) {
        Voce();
        Salta(righe);
    }
}

void ScrittoreProgetto::Separa() {
    if (!inizioRiga_) file_.ScriviByte(separatore_);
    inizioRiga_ = false;
}

ScrittoreProgetto& ScrittoreProgetto::R(double x) {
    Separa();
    file_.ScriviReale(x);
    return *this;
}

ScrittoreProgetto& ScrittoreProgetto::I(std::int64_t n) {
    Separa();
    file_.ScriviIntero(n);
    return *this;
}

ScrittoreProgetto& ScrittoreProgetto::RS(double x) {
    file_.ScriviReale(x).ScriviByte(separatore_);
    inizioRiga_ = false;
    return *this;
}

ScrittoreProgetto& ScrittoreProgetto::IS(std::int64_t n) {
    file_.ScriviIntero(n).ScriviByte(separatore_);
    inizioRiga_ = false;
    return *this;
}

ScrittoreProgetto& ScrittoreProgetto::T(std::string_view testo) {
    Separa();
    file_.Scrivi(testo);
    return *this;
}

void ScrittoreProgetto::Fine() {
    file_.ScriviRiga();
    inizioRiga_ = true;
}

void ScrittoreProgetto::Riga(std::string_view testo) {
    file_.ScriviRiga(testo);
    inizioRiga_ = true;
}

void ScrittoreProgetto::Booleano(bool valore) { Riga(suite::TestoBooleano(valore)); }

void ScriviMascheraTrefoli(suite::ScritturaTesto& file, MascheraTrefoli m) {
    ScrittoreProgetto out(file, " ");
    for (int base : {0, 5}) {
        for (int i = 1; i <= 4; ++i) out.R(m.DatiMaschera[base + i]);
        out.Fine();
        out.Reale(m.DatiMaschera[base + 5]);
        out.Riga();
        out.Riga();
        out.Riga();
    }
    out.Intero(m.NLivelliMaschera);
    for (int k = 1; k <= std::min(m.NLivelliMaschera, MaxLivelliMaschera); ++k) {
        const int fori = std::min(m.NForiLivello[k], MaxForiLivello);
        out.IS(m.NForiLivello[k]).RS(m.YLivello[k]);
        for (int h = 1; h <= fori; ++h) out.RS(m.XForo[k][h]);
        out.Fine();
    }
    out.Intero(m.ChiusuraMaschera);
}

void ControllaForiFermagetto(suite::FileTesto& file, MascheraTrefoli& m, std::string& messaggio) {
    LettoreProgetto in(file);
    for (int base : {0, 5}) {
        for (int i = 1; i <= 4; ++i) m.DatiMaschera[base + i] = in.Reale();
        in.FineRiga();
        sections::ReadOptionalReal(file, m.DatiMaschera[base + 5]);
        in.Salta(3);
    }
    m.NLivelliMaschera = in.Conteggio(MaxLivelliMaschera);
    for (int k = 1; k <= m.NLivelliMaschera; ++k) {
        int fori = in.Intero();
        if (fori < 0) throw suite::ErroreIO(106);
        m.YLivello[k] = in.Reale();
        if (fori > MaxForiLivello) {
            fori = MaxForiLivello;
            messaggio = suite::TestoNumerato("0965N. fori fermagetto troppo elevato");
        }
        m.NForiLivello[k] = fori;
        for (int h = 1; h <= fori; ++h) m.XForo[k][h] = in.Reale();
        in.FineRiga();
    }
    m.ChiusuraMaschera = in.InteroRiga();
}

}  // namespace kolv

namespace kolv {

void LeggiCalcestruzzoPref(LettoreProgetto& in, CalcestruzzoPrefabbricato& cp) {
    cp.ClassName = in.Testo();
    cp.UnitWeight = in.Reale();
    cp.Rck = in.Reale();
    cp.Rckj = in.Reale();
    cp.E = in.Reale();
    cp.Shrinkage = in.Reale();
    cp.Creep = in.Reale();
    cp.ShrinkageBeforeCutting = in.Reale();
    cp.DurationChoice = in.Intero();
    cp.ShrinkageToCast = in.Reale();
    cp.SafetyFactor = in.Reale();
    in.FineRiga();
}

void LeggiCalcestruzzoGetto(LettoreProgetto& in, CalcestruzzoInOpera& cg) {
    cg.ClassName = in.Testo();
    cg.UnitWeight = in.Reale();
    cg.Rck = in.Reale();
    cg.E = in.Reale();
    cg.Shrinkage = in.Reale();
    cg.Creep = in.Reale();
    cg.ShrinkageDuringCuring = in.Reale();
    cg.DayCount = in.Intero();
    cg.SafetyFactor = in.Reale();
    in.FineRiga();
    cg.DifferentialShrinkage = in.Booleano();
}

void LeggiAcciaioLento(LettoreProgetto& in, AcciaioLentoProgetto& al) {
    al.Name = in.Testo();
    al.Fyk = in.Reale();
    al.E = in.Reale();
    al.N = in.Reale();
    al.SafetyFactor = in.Reale();
    in.FineRiga();
}

void LeggiAcciaioPrec(LettoreProgetto& in, AcciaioPrecProgetto& a) {
    a.Name = in.Testo();
    a.Fp1k = in.Reale();
    a.E = in.Reale();
    a.N = in.Reale();
    a.SafetyFactor = in.Reale();
    a.RelaxationBeforeCutting = in.Reale();
    a.RelaxationChoice = in.Intero();
    a.RelaxationToCast = in.Reale();
    a.RelaxationClass = in.Intero();
    in.FineRiga();
}

void LeggiCaricoDistribuito(LettoreProgetto& in, CaricoDistribuitoFase1& c) {
    c.Description = in.Testo();
    c.Intensity = in.Reale();
    c.Start = in.Reale();
    c.End = in.Reale();
    c.Fourth = in.Reale();
    c.Stage = in.Intero();
    in.FineRiga();
}

void LeggiCaricoConcentrato(LettoreProgetto& in, CaricoConcentratoFase1& c) {
    c.Description = in.Testo();
    c.Intensity = in.Reale();
    c.X = in.Reale();
    c.Further = in.Reale();
    c.Stage = in.Intero();
    in.FineRiga();
}

void LeggiGruppoTrefoli(LettoreProgetto& in, GruppoTrefoliProgetto& gr) {
    gr.Description = in.Testo();
    gr.StrandType = in.Testo();
    gr.Straight = in.Booleano();
    gr.Area = in.Reale();
    gr.Material = in.Intero();
    gr.InitialStress = in.Reale();
    in.FineRiga();
}

void LeggiLivelloGruppo(LettoreProgetto& in, LivelloGruppoTrefoli& l) {
    l.Strands = in.Intero();
    l.Sheathed = in.Intero();
    l.SheathLength = in.Reale();
    in.FineRiga();
}

void LeggiGuaineLivello(LettoreProgetto& in, LivelloGruppoTrefoli& l) {
    l.RightSheathed = in.Intero();
    l.LeftSheathDistance = in.Reale();
    l.RightSheathLength = in.Reale();
    l.RightSheathDistance = in.Reale();
    in.FineRiga();
}

void LeggiBarra(LettoreProgetto& in, BarraLongitudinale& b) {
    b.Description = in.Testo();
    b.Count = in.Intero();
    b.Diameter = in.Reale();
    b.StartDistance = in.Reale();
    b.StartRef = in.Intero();
    b.EndDistance = in.Reale();
    b.EndRef = in.Intero();
    b.Y = in.Reale();
    b.Z = in.Reale();
    in.FineRiga();
    b.Symmetric = in.Booleano();
}

void LeggiZona(LettoreProgetto& in, ZonaStaffe& z) {
    z.Description = in.Testo();
    z.Legs = in.Intero();
    z.Diameter = in.Reale();
    z.Spacing = in.Reale();
    z.StartDistance = in.Reale();
    z.StartRef = in.Intero();
    z.EndDistance = in.Reale();
    z.EndRef = in.Intero();
    z.Roles = in.Intero();
    in.FineRiga();
    z.Symmetric = in.Booleano();
}

void LeggiBarreAppoggio(LettoreProgetto& in, BarreAppoggio& b) {
    b.Count = in.Intero();
    b.Diameter = in.Reale();
    b.Length = in.Reale();
    b.Z = in.Reale();
    in.FineRiga();
}

void LeggiRigaSupplementare(LettoreProgetto& in, RigaArmaturaSupplementare& r) {
    r.Name = in.Testo();
    r.First = in.Intero();
    r.Second = in.Intero();
    r.Diameter = in.Reale();
    r.Last = in.Intero();
    in.FineRiga();
}

void LeggiCavo(LettoreProgetto& in, CavoPosteso& c) {
    c.Description = in.Testo();
    c.StrandType = in.Testo();
    c.Area = in.Reale();
    c.Strands = in.Intero();
    c.Material = in.Intero();
    c.ReportInteger = in.Intero();
    c.InitialStress = in.Reale();
    c.JackingEnd = in.Intero();
    in.FineRiga();
    c.DuctDiameter = in.Reale();
    c.Friction = in.Reale();
    c.Wobble = in.Reale();
    in.FineRiga();
}

void LeggiPunto(LettoreProgetto& in, Point3& p) {
    p.X = in.Reale();
    p.Y = in.Reale();
    p.Z = in.Reale();
    in.FineRiga();
}

void LeggiTrattoGenerazione(LettoreProgetto& in, TrattoGenerazioneCavo& t) {
    for (int k = 1; k <= 3; ++k) t.Values[k] = in.Reale();
    in.FineRiga();
    for (int k = 4; k <= 6; ++k) t.Values[k] = in.Reale();
    in.FineRiga();
    for (int k = 7; k <= 8; ++k) t.Values[k] = in.Reale();
    in.FineRiga();
    t.Shape = in.InteroRiga();
}

void LeggiInterfaccia(LettoreProgetto& in, DatiInterfaccia& di) {
    di.Cohesion = in.Reale();
    di.Friction = in.Reale();
    di.NormalCompression = in.Reale();
    di.WidthRatio = in.Reale();
    di.PhaseOneShare = in.Reale();
    in.FineRiga();
}

}  // namespace kolv
