// The extended report's prestress losses (relaxation, shrinkage, creep, their
// development in time and the cast tendons), the hand-over to the external
// forces, and the prose of the service and ultimate limit-state methods.
#include "kolv/report/CapitoliEstesa.h"

#include <algorithm>
#include <cmath>

#include "foundation/GeneralProcRTF.h"
#include "foundation/Initiera.h"
#include "kolv/engine/MaterialiCalcolo.h"
#include "kolv/engine/PrimaFase.h"
#include "kolv/report/ColonneRelazione.h"

namespace kolv {

namespace {

using namespace colonne;
using suite::SimboliRTF;

// The symbols of the method prose.
std::string DeltaSigmaPr() { return SimboliRTF("Ds", "pr"); }
std::string SigmaPi() { return SimboliRTF("s", "pi"); }
std::string Rho1000() { return SimboliRTF("r", "1000"); }
std::string Mu() { return SimboliRTF("m", ""); }

/// NTC 2008 and 2018 split the permanent loads and share their table numbers.
bool NormaNTC(const ProgettoKOLV& p) { return p.Normativa == 1 || p.Normativa == 3; }

/// The stress unit of the method prose.
std::string UnitaTensione() { return UnitaF() + "/" + UnitaL() + "²"; }

/// The prestressing steel of a strand group or tendon, when the project has it.
const AcciaioPrecProgetto* Acciaio(const ProgettoKOLV& p, int materiale) {
    if (materiale < 1 || materiale > std::clamp(p.NAcciaiPrec, 0, MaxAcciaiPrec)) return nullptr;
    return &p.AcciaioPrec[std::size_t(materiale)];
}

/// One strand group or tendon of the loss tables.
struct ArmaturaPrecompressione {
    std::string Etichetta;  ///< RTF
    const AcciaioPrecProgetto* Acciaio = nullptr;
    double Tensione = 0;    ///< stress at tensioning
    bool Getto = false;     ///< a tendon of the cast part
};

std::string EtichettaCavoB(const ProgettoKOLV& p, int t) {
    const std::string& d = p.CavoB[std::size_t(t)].Description;
    return d.empty() ? T("0137cavo posteso") + " " + Intero(t) : E(d);
}

/// The strand groups of every beam, then (when asked) the tendons of every
/// beam, then the cast tendons, in the order the loss tables list them.
std::vector<ArmaturaPrecompressione> Armature(const ProgettoKOLV& p, bool caviA) {
    std::vector<ArmaturaPrecompressione> a;
    const int npref = std::clamp(p.NPref, 0, MaxPref);
    for (int b = 1; b <= npref; ++b)
        for (int g = 1; g <= std::clamp(p.NGruppiTrefoli[std::size_t(b)], 0, MaxGruppiTrefoli); ++g) {
            const GruppoTrefoliProgetto& s = p.GruppoTrefoli[std::size_t(b)][std::size_t(g)];
            a.push_back({T("0169Trave") + " " + Intero(b) + " - " + T("0558gruppo") + " " + Intero(g),
                         Acciaio(p, s.Material), s.InitialStress, false});
        }
    if (caviA)
        for (int b = 1; b <= npref; ++b)
            for (int t = 1; t <= std::clamp(p.NCaviA[std::size_t(b)], 0, MaxCaviA); ++t) {
                const CavoPostesoA& c = p.CavoA[std::size_t(b)][std::size_t(t)];
                a.push_back({T("0169Trave") + " " + Intero(b) + " - " + T("0141cavo") + " " + Intero(t),
                             Acciaio(p, c.Material), c.InitialStress, false});
            }
    for (int t = 1; t <= std::clamp(p.NCaviB, 0, MaxCaviB); ++t) {
        const CavoPosteso& c = p.CavoB[std::size_t(t)];
        a.push_back({EtichettaCavoB(p, t), Acciaio(p, c.Material), c.InitialStress, true});
    }
    return a;
}

int Classe(const AcciaioPrecProgetto* s) { return s ? s->RelaxationClass : 0; }

void NessunaArmatura(RelazioneKOLV& r) { r.Riga(T("1234<nessuna armatura di precompressione definita>") + "\\par"); }

void Rilassamento(RelazioneKOLV& r, const std::string& numero) {
    const ProgettoKOLV& p = r.progetto;
    r.TitoloSottocapitolo(numero + ".1 ", T("1213Rilassamento dell'acciaio da precompressione"), 3);
    r.Riga(T("1214Le cadute di tensione per rilassamento dell'acciaio da precompressione sono valutate ") +
           T("1215secondo la normativa vigente, sulla base dei dati ") +
           T("1216di rilassamento forniti dal produttore dell'acciaio.") + "\\par");
    r.Riga(T("1217La caduta di tensione per rilassamento") + " " + DeltaSigmaPr() + " " +
           T("1218a tempo infinito (500000 ore) vale:") + "\\par");
    const int na = std::clamp(p.NAcciaiPrec, 0, MaxAcciaiPrec);
    std::vector<int> classi(std::size_t(na) + 1, 0);
    for (int i = 1; i <= na; ++i) {
        const int c = p.AcciaioPrec[std::size_t(i)].RelaxationClass;
        classi[std::size_t(i)] = c;
        // EN 1992-1-1 relaxation expressions of the three classes.
        static const char* const fattori[4][2] = {{"", ""}, {"5.39", "6.7"}, {"0.66", "9.1"}, {"1.98", "8"}};
        const bool nota = c >= 1 && c <= 3;
        r.Cella(1, i) = nota ? r.programma.stato.NomiTipiAcciaioPrec[std::size_t(c)] : "";
        r.Cella(2, i) = nota ? DeltaSigmaPr() + " = " + SigmaPi() + "·[" + fattori[c][0] + "·" + Rho1000() +
                                   "·e{\\super " + fattori[c][1] + Mu() + "}" + "·(t/1000){\\super 0.75(1-" + Mu() +
                                   ")}" + "·10{\\super -5}]"
                             : "";
    }
    r.TabellaEstesa("", 0, na, SenzaNumeri,
                    {Colonna{T("1219classe"), 1000, "ql", "qc", suite::ColonnaIntera, classi.data() + 1, 0},
                     Colonna{T("1220tipo"), 4200, "ql", "qc", suite::ColonnaTesto, r.Celle(1, 1, na), 0},
                     Colonna{T("1221caduta"), 4800, "ql", "ql", suite::ColonnaTesto, r.Celle(2, 1, na), 0}},
                    true);
    r.Riga("\\par");
    r.Riga(T("1222dove:") + "\\par");
    r.Riga("- " + SigmaPi() + " " + T("1223è la tensione iniziale nel cavo;") + "\\par");
    r.Riga("- " + Rho1000() + " " + T("1224è la perdita per rilassamento, in percentuale, ") +
           T("1225a 1000 ore dalla messa in tensione, alla temperatura di 20 °C, ") +
           T("1226per una tensione iniziale pari a 0.7 ") + "f{\\sub p} " +
           T("1227(resistenza effettiva a trazione dell'acciaio);") + "\\par");
    for (int i = 1; i <= na; ++i) {
        const int c = classi[std::size_t(i)];
        r.Cella(3, i) = c == 1 ? "8" : c == 2 ? "2.5" : c == 3 ? "4" : "";
    }
    r.TabellaEstesa("", 0, na, Colonna{T("0022Acciaio"), 1200, "qr", "qr"},
                    {Colonna{T("1219classe"), 1200, "qr", "qr", suite::ColonnaIntera, classi.data() + 1, 0},
                     Testo("4." + Rho1000(), -1440, r.Celle(3, 1, na))},
                    true);
    r.Riga("\\par");
    r.Riga("- " + Mu() + " = " + SigmaPi() + "/f{\\sub pk};" + "\\par");
    r.Riga("- f{\\sub pk} " + T("1228è la resistenza caratteristica a rottura dell'acciaio;") + "\\par");
    r.Riga("- t " + T("1229è il tempo dalla messa in tensione, in ore.") + "\\par");
    r.Riga("\\par");
    r.Riga(T("1230La resistenza caratteristica a rottura è assunta pari a 1.1 volte ") +
           T("1231la tensione caratteristica all'1% di deformazione residua. "));
    r.Riga(T("1232Si ottiene così:") + "\\par");

    const std::vector<ArmaturaPrecompressione> armature = Armature(p, true);
    const int n = static_cast<int>(armature.size());
    for (int i = 1; i <= n; ++i) {
        const ArmaturaPrecompressione& a = armature[std::size_t(i - 1)];
        const double fpk = a.Acciaio ? 1.1 * a.Acciaio->Fp1k : 0;
        const double mu = fpk != 0 ? a.Tensione / fpk : 0;
        const double rho = RilassamentoEC2(Classe(a.Acciaio), mu);
        r.Cella(0, i) = a.Etichetta;
        r.Cella(1, i) = Intero(Classe(a.Acciaio));
        r.Valore(0, i) = mu;
        r.Valore(1, i) = rho;
        r.Cella(2, i) = Fisso(100 * rho, 2) + "%";
    }
    if (n > 0)
        r.TabellaEstesa("", 0, n, SenzaNumeri,
                        {Testo(T("1233Armatura"), 2400, r.Celle(0, 1, n), "ql"),
                         Testo(T("1219classe"), 960, r.Celle(1, 1, n)), Reale("2." + Mu(), -1200, r.Valori(0, 1, n), 3),
                         Reale("8." + DeltaSigmaPr() + "/" + SigmaPi(), -1440, r.Valori(1, 1, n), 3),
                         Testo("", 1200, r.Celle(2, 1, n))},
                        true);
    else
        NessunaArmatura(r);
    r.Riga("\\par");
}

void Ritiro(RelazioneKOLV& r, const std::string& numero) {
    const ProgettoKOLV& p = r.progetto;
    const int dp = Opzioni(r).DecimaliPressioni;
    const std::string eps1 = SimboliRTF("e", "cs1"), eps2 = SimboliRTF("e", "cs2");
    r.TitoloSottocapitolo(numero + ".2 ", T("1235Ritiro del calcestruzzo"), 3);
    r.Riga(T("1236L'accorciamento dovuto al ritiro viene assunto pari a :") + "\\par");
    r.Riga("\\par");
    if (p.NPref > 0)
        r.Riga("\\tab\\tab " + T("1237prefabbricati") + "    " + eps1 + " = " + Fisso(p.CalcestruzzoPref.Shrinkage, 5) +
               "\\par");
    if (p.NGetti > 0)
        r.Riga("\\tab\\tab " + T("0552getto in opera") + "   " + eps2 + " = " + Fisso(p.CalcestruzzoGetto.Shrinkage, 5) +
               "\\par");
    r.Riga("\\par");
    r.Riga(T("1238La caduta di tensione per ritiro è pari all'accorciamento moltiplicato ") +
           T("1239per il modulo elastico dell'armatura di precompressione:") + "\\par");
    const std::vector<ArmaturaPrecompressione> armature = Armature(p, false);
    const int n = static_cast<int>(armature.size());
    for (int i = 1; i <= n; ++i) {
        const ArmaturaPrecompressione& a = armature[std::size_t(i - 1)];
        const double eps = a.Getto ? p.CalcestruzzoGetto.Shrinkage : p.CalcestruzzoPref.Shrinkage;
        const double ep = a.Acciaio ? a.Acciaio->E : 0;
        const double delta = eps * ep;
        r.Cella(0, i) = a.Etichetta;
        r.Cella(1, i) = Fisso(eps, 5) + "·" + Fisso(ep, dp) + (a.Getto ? "" : "=");
        r.Valore(0, i) = delta;
        r.Cella(2, i) = Fisso(a.Tensione != 0 ? std::abs(delta / a.Tensione) * 100 : 0, 2) + "%";
    }
    if (n > 0)
        r.TabellaEstesa("", 0, n, SenzaNumeri,
                        {Testo(T("1233Armatura"), 2400, r.Celle(0, 1, n), "ql"),
                         Testo("4." + SimboliRTF("Ds", "ps"), -3000, r.Celle(1, 1, n)),
                         Reale("", 960, r.Valori(0, 1, n), dp), Testo("", 1200, r.Celle(2, 1, n))},
                        true);
    else
        NessunaArmatura(r);
    r.Riga("\\par");
}

void Viscosita(RelazioneKOLV& r, const std::string& numero) {
    const ProgettoKOLV& p = r.progetto;
    const auto& norme = suite::Impostazioni().NomiNorme;
    std::string riferimento;
    if (NormaNTC(p))
        riferimento = " (" + E(norme[std::size_t(p.Normativa)]) + "- 11.2.10.7)";
    else if (p.Normativa == 2)
        riferimento = " (" + E(norme[2]) + " 1992-1-1- 3.1.4)";
    r.TitoloSottocapitolo(numero + ".3 ", T("1240Viscosità del calcestruzzo"), 3);
    r.Riga(T("1241La caduta di tensione per viscosità è calcolata ") +
           T("1242con il coefficiente di viscosità a tempo infinito ") + T("1243del calcestruzzo") + riferimento +
           ", pari a :" + "\\par");
    r.Riga("\\tab\\tab " + SimboliRTF("j", "inf,1") + " = " + Generale(p.CalcestruzzoPref.Creep) + "    " +
           T("1244(cavi pretesi nei prefabbricati)") + "\\par");
    if (p.NCaviB > 0)
        r.Riga("\\tab\\tab " + SimboliRTF("j", "inf,2") + " = " + Generale(p.CalcestruzzoGetto.Creep) + "    " +
               T("1245(cavi postesi)") + "\\par");
    r.Riga("\\par");
}

void SviluppoNelTempo(RelazioneKOLV& r, const std::string& numero) {
    const ProgettoKOLV& p = r.progetto;
    r.TitoloSottocapitolo(numero + ".4 ", T("1246Sviluppo nel tempo delle cadute di tensione"), 3);
    r.Riga(T("1247Le cadute di tensione totali per rilassamento, ritiro e viscosità ") +
           T("1248sono ripartite tra le fasi costruttive ") + T("1249secondo le percentuali ") +
           T("1250riportate nella tabella seguente:") + "\\par");
    const AcciaioPrecProgetto& a = p.AcciaioPrec[1];
    const CalcestruzzoPrefabbricato& c = p.CalcestruzzoPref;
    const double righe[3][3] = {
        {a.RelaxationBeforeCutting, c.ShrinkageBeforeCutting, 0},
        {a.RelaxationToCast, c.ShrinkageToCast, p.SviluppoViscosita[0]},
        {100 - a.RelaxationBeforeCutting - a.RelaxationToCast, 100 - c.ShrinkageBeforeCutting - c.ShrinkageToCast,
         p.SviluppoViscosita[1]}};
    r.Cella(0, 1) = T("1251dalla posa in tensione al taglio trefoli");
    r.Cella(0, 2) = T("1252dal taglio trefoli al getto in opera");
    r.Cella(0, 3) = T("1253dal getto in opera a tempo infinito");
    for (int i = 1; i <= 3; ++i)
        for (int q = 0; q < 3; ++q) r.Valore(q, i) = righe[i - 1][q];
    r.TabellaEstesa("", 0, 3, SenzaNumeri,
                    {Testo("", 5000, r.Celle(0, 1, 3), "ql"),
                     Reale("% " + T("1254rilassamento"), 1800, r.Valori(0, 1, 3), 2),
                     Reale("% " + T("1255ritiro"), 1560, r.Valori(1, 1, 3), 2),
                     Reale("% " + T("1256viscosità"), 1560, r.Valori(2, 1, 3), 2)},
                    true);
    r.Riga("\\par");
}

void CaduteTensione(RelazioneKOLV& r, const std::string& numero) {
    const ProgettoKOLV& p = r.progetto;
    r.TitoloSottocapitolo(numero + " ", T("1212Cadute di tensione"), 2);
    Rilassamento(r, numero);
    Ritiro(r, numero);
    Viscosita(r, numero);
    // The cast tendons take the next free number after the fixed ones.
    int j = 4;
    if (p.NPref > 0) {
        SviluppoNelTempo(r, numero);
        j = 5;
    }
    const int nb = std::clamp(p.NCaviB, 0, MaxCaviB);
    if (nb > 0) {
        r.TitoloSottocapitolo(numero + "." + Intero(j) + " ",
                              T("1257Cadute di tensione nei cavi postesi del getto in opera"), 3);
        for (int t = 1; t <= nb; ++t) CapitoloCaduteCavo(r, EtichettaCavoB(p, t), t);
    }
}

/// The exposure-class table of crack control: one row of the code's demands,
/// or (stricter) the demands the checks use and the tension limit under them.
void TabellaEsposizione(RelazioneKOLV& r, bool limitiAdottati) {
    const ProgettoKOLV& p = r.progetto;
    const std::string nessuna = "<" + T("1286nessuna verifica") + ">";
    const std::string fessure = T("1287formazione fessure"), decompressione = T("1288decompressione");
    const bool ntc = NormaNTC(p);
    r.Cella(0, 1) = ntc ? "XD2,XD3,XS2,XS3,XA3,XF4" : "XD1,XD2,XD3,XS1,XS2,XS3";
    if (limitiAdottati) {
        r.Cella(1, 1) = fessure;
        r.Cella(2, 1) = decompressione;
        r.Cella(3, 1) = nessuna;
        r.Cella(0, 2) = "";
        r.Cella(1, 2) = SimboliRTF("s", "traz.") + " <= f{\\sub ctm}/1.2";
        r.Cella(2, 2) = "";
        r.Cella(3, 2) = "";
    } else {
        r.Cella(1, 1) = nessuna;
        r.Cella(2, 1) = ntc ? fessure : decompressione;
        r.Cella(3, 1) = ntc ? decompressione : nessuna;
    }
    const int n = limitiAdottati ? 2 : 1;
    r.TabellaEstesa("", 0, n, SenzaNumeri,
                    {Testo(T("1289classi di esposizione"), 2800, r.Celle(0, 1, n), "qc"),
                     Testo(T("1290comb. rare"), 2400, r.Celle(1, 1, n), "qc"),
                     Testo(T("1291comb. frequenti"), 2400, r.Celle(2, 1, n), "qc"),
                     Testo(T("1292comb. quasi perm."), 2400, r.Celle(3, 1, n), "qc")},
                    true);
}

void StatiLimiteEsercizio(RelazioneKOLV& r, const std::string& N) {
    const ProgettoKOLV& p = r.progetto;
    const auto& o = Opzioni(r);
    const int dl = o.DecimaliLunghezze, dp = o.DecimaliPressioni;
    const bool ntc = NormaNTC(p);
    const std::string n4 = N + ".4";
    r.TitoloSottocapitolo(n4 + " ", T("1258Stati limite di esercizio"), 1);
    r.TitoloSottocapitolo(n4 + ".1 ", T("1259Stato Limite delle tensioni in esercizio - procedimento di calcolo"), 2);
    r.Riga(T("1260Le tensioni nei materiali sono verificate ") + T("1261nelle seguenti fasi costruttive:") + "\\par");
    r.Riga("\\par");
    r.Riga(T("1147PRIMA FASE") + "\\par");
    r.Riga("\\tab\\tab a) " + T("1262al taglio dei trefoli") + "\\par");
    r.Riga("\\tab\\tab b) " + T("1263al getto in opera, sotto il peso proprio della trave e del getto") + "\\par");
    r.Riga("\\tab\\tab c) " + T("1264a maturazione del getto in opera avvenuta") + "\\par");
    r.Riga("\\par");
    r.Riga(T("1150SECONDA FASE") + "\\par");
    r.Riga("\\tab\\tab d) " + T("1265dopo la postensione e il cambio dei vincoli") + "\\par");
    r.Riga("\\tab\\tab e) " + T("1266a tempo infinito, nelle combinazioni di esercizio") + "\\par");
    r.Riga("\\par");
    r.Riga(T("1267Nella seconda fase le azioni sono combinate ") + T("1268secondo l'espressione:") + "\\par");
    r.Riga("\\par");
    r.Riga(std::string("\\tab\\tab S = G") + (ntc ? "{\\sub 1} + G{\\sub 2}" : "") + " + P + Q\\par");
    r.Riga("\\par");
    r.Riga(T("1222dove:") + "\\par");
    if (ntc) {
        r.Riga("\\tab\\tab G{\\sub 1} = " + T("1269permanenti strutturali") + "\\par");
        r.Riga("\\tab\\tab G{\\sub 2} = " + T("1270permanenti non strutturali") + "\\par");
    } else {
        r.Riga("\\tab\\tab G = " + T("1271permanenti") + "\\par");
    }
    r.Riga("\\tab\\tab P  = " + T("0339precompressione") + "\\par");
    r.Riga("\\tab\\tab Q  = " + T("1272azioni variabili") + "\\par");

    // Lifting and transport are told by the first beam's schemes.
    int j = 1;
    const ScelteStampaProgetto& scelte = p.ScelteStampa;
    if (p.NPref > 0 && p.SchemaSollevamento.Check[1] && scelte.Voci[1]) {
        r.TitoloSottocapitolo(n4 + ".1.1 ", T("1273Verifica al sollevamento"), 3);
        r.Riga(T("1274Le tensioni della trave in fase di sollevamento sono calcolate con il peso proprio "
                 "amplificato dell'incremento dinamico:") +
               "\\par");
        r.Riga(T("1076Incremento dinamico") + " = " + Fisso(p.SchemaSollevamento.DynamicIncrement, dl) + "\\par");
        r.Riga(T("0254Sbalzo sinistro") + " = " + Fisso(p.SchemaSollevamento.LeftOverhang[1], dl) + "\\par");
        r.Riga(T("0255Sbalzo destro") + " = " + Fisso(p.SchemaSollevamento.RightOverhang[1], dl) + "\\par");
        r.Riga("\\par");
        ++j;
    }
    if (p.NPref > 0 && p.SchemaTrasporto.Check[1] && scelte.Voci[2]) {
        r.TitoloSottocapitolo(n4 + ".1." + Intero(j) + " ", T("0731Verifica in fase di trasporto"), 3);
        r.Riga(T("1275Le tensioni della trave in fase di trasporto sono calcolate con il peso proprio "
                 "amplificato dell'incremento dinamico:") +
               "\\par");
        r.Riga(T("1076Incremento dinamico") + " = " + Fisso(p.SchemaTrasporto.DynamicIncrement, dl) + "\\par");
        const char* etichette[4] = {"1077Sbalzo anteriore", "1078centro ralla - appoggio anteriore",
                                    "1079centro ralla - appoggio posteriore", "1080Sbalzo posteriore"};
        for (int q = 0; q < 4; ++q)
            r.Riga(T(etichette[q]) + " = " + Fisso(p.SchemaTrasporto.Lengths[1][std::size_t(q + 1)], dl) + "\\par");
        r.Riga("\\par");
        ++j;
    }

    // Crack control, numbered on in N.4.1 and so written at its level.
    r.TitoloSottocapitolo(n4 + ".1." + Intero(j) + " ", T("1276Stato limite di fessurazione travi prefabbricate"), 3);
    r.Riga(T("1277La verifica a fessurazione delle travi prefabbricate ") +
           T("1278è condotta in funzione della classe di esposizione ") + T("1279e della sensibilità delle armature, ") +
           T("1280secondo le indicazioni della normativa.") + "\\par");
    const std::string tabella = ntc ? "(tab. 4.1.IV) " : p.Normativa == 2 ? "(tab. 7.101N) " : "";
    r.Riga(T("1281Per le classi di esposizione e le combinazioni indicate in ") + tabella +
           T("1282la normativa richiede, per armature ") + "{\\i " + T("1283sensibili") + "}" +
           T("1284 nel caso di ambiente molto aggressivo, "));
    r.Riga(T("1285le seguenti verifiche:") + "\\par");
    // Without a code there are no demands to print.
    const bool norma = p.Normativa >= 1 && p.Normativa <= 3;
    if (norma) TabellaEsposizione(r, false);
    r.Riga("\\par");
    r.Riga(T("1293Nelle verifiche sono adottati, a favore di sicurezza, ") + T("1294i seguenti limiti più restrittivi:") +
           "\\par");
    if (norma) TabellaEsposizione(r, true);
    r.Riga("\\par");

    r.TitoloSottocapitolo(n4 + ".2 ", T("1295Stato Limite di deformazione"), 2);
    r.Riga(T("1296Le deformazioni della struttura sono calcolate ") + T("1297in campo elastico lineare.") + "\\par");
    r.Riga(T("1298Per i calcestruzzi si adottano ") + T("1299i seguenti moduli elastici:") + "\\par");
    r.Riga("\\tab\\tab E{\\sub travi} = " + Fisso(p.CalcestruzzoPref.E, dp) + "\\par");
    r.Riga("\\tab\\tab E{\\sub soletta} = " + Fisso(p.CalcestruzzoGetto.E, dp) + "\\par");
    r.Riga("\\par");
    r.Riga(T("1300Gli effetti viscosi sono valutati ") + T("1301con il coefficiente di viscosità a tempo infinito:") +
           "\\par");
    r.Riga("\\tab\\tab " + SimboliRTF("j", "inf") + " = " + Generale(p.CalcestruzzoPref.Creep) + "\\par");
    if (p.NCaviB > 0) {
        r.Riga("\\par");
        r.Riga(T("1302Per le deformazioni dovute ai cavi postesi del getto in opera ") +
               T("1303si adotta il coefficiente di viscosità del getto:") + "\\par");
        r.Riga("\\par");
        r.Riga("      " + SimboliRTF("j", "2,inf") + " = " + Generale(p.CalcestruzzoGetto.Creep) + "\\par");
    }
    r.Riga("\\par");
    r.Riga(T("1304Le deformazioni viscose sono moltiplicate ") + T("1305per il fattore di riduzione") + " " +
           Generale(RiduzioneViscosita) + "\\par");
    r.Riga(T("1306Le rotazioni, gli accorciamenti e le frecce ") + T("1307sono riportati nelle tabelle seguenti.") +
           "\\par");
    CapitoloDeformazioni(r, n4 + ".2", 3);
}

void Flessione(RelazioneKOLV& r, const std::string& n5) {
    r.TitoloSottocapitolo(n5 + ".1 ", T("1309Stato Limite Ultimo per sollecitazioni flettenti"), 2);
    r.Riga(T("1310Per il calcestruzzo si adotta il diagramma ") + SimboliRTF("s-e", "") +
           T("1311 parabola-rettangolo con deformazione ultima pari a -0.0035") +
           T("1316, trascurando la resistenza a trazione.") + "\\par");
    r.Riga(T("1317Per le armature lente e di precompressione si adotta ") +
           T("1318un diagramma elastico-perfettamente plastico ") + T("1319con deformazione ultima pari a 0.01.") +
           "\\par");
    r.Riga(T("1320Il momento resistente è calcolato ") + T("1321per lo sforzo normale agente.") + "\\par");
    r.Riga(T("1322Per l'armatura di precompressione si considera la deformazione iniziale") + " " +
           SimboliRTF("e", "sp") + " " + T("1323dovuta alla precompressione efficace.") + "\\par");
}

void TaglioTorsione(RelazioneKOLV& r, const std::string& n5) {
    const std::string gc = SimboliRTF("g", "c"), rl = SimboliRTF("r", "l"), scp = SimboliRTF("s", "cp");
    const std::string ac = SimboliRTF("a", "c"), a = SimboliRTF("a", ""), q = SimboliRTF("q", "");
    const std::string cot = "{\\i cotan}";
    r.TitoloSottocapitolo(n5 + ".2 ", T("1324Stato Limite Ultimo per sollecitazioni taglianti e torcenti"), 2);
    r.Riga(T("1325Le resistenze a taglio e a torsione sono calcolate ") + T("1326con le espressioni seguenti:") +
           "\\par");
    r.Riga("\\par");
    const std::string formule[5][2] = {
        {"V{\\sub Rd} = [0.18/" + gc + "·k·(100·" + rl + "·f{\\sub ck})" + "{\\super 1/3}" + "+0.15·" + scp +
             "]·b{\\sub w}·d",
         T("1327taglio ultimo in assenza di armatura trasversale")},
        {"V{\\sub Rcd} = 0.9·d·b{\\sub w}·" + ac + "·0.5·f{\\sub cd}·(" + cot + a + "+" + cot + q + ")/(1+" + cot +
             "{\\super 2}" + q + ")",
         T("1328taglio ultimo per rottura delle bielle compresse")},
        {"V{\\sub Rsd} = 0.9·d·(A{\\sub sw}/s)·f{\\sub yd}·(" + cot + a + "+" + cot + q + ")·sin" + a,
         T("1329taglio ultimo per rottura delle staffe")},
        {"T{\\sub Rcd} = 2·A{\\sub k}·0.5·f{\\sub cd}·" + cot + q + "/(1+" + cot + "{\\super 2}" + q + ")",
         T("1330momento torcente ultimo per rottura delle bielle compresse")},
        {"T{\\sub Rsd} = 2·A{\\sub k}·(A{\\sub sw,parete}/s)·f{\\sub yd}·" + cot + q,
         T("1331momento torcente ultimo per rottura delle staffe")}};
    for (const auto& f : formule) {
        r.Riga(f[0]);
        r.Riga("     (" + f[1] + ")" + "\\par");
    }
    r.Riga("\\par");
    r.Riga(T("1332Dove:") + "\\par");
    r.Riga("  d: " + T("1333altezza utile della sezione") + "\\par");
    r.Riga("  b{\\sub w}: " + T("1334larghezza minima dell'anima") + "\\par");
    r.Riga("  A{\\sub sw}: " + T("1335area dell'armatura trasversale") + "\\par");
    r.Riga("  A{\\sub sw,parete}: " + T("1336area di un braccio di staffa nella parete") + "\\par");
    r.Riga("  s: " + T("1337passo delle staffe") + "\\par");
    r.Riga("  " + a + ": " + T("1338inclinazione delle staffe") + " (90 [deg])" + "\\par");
    r.Riga("  " + q + ": " + T("1339inclinazione delle bielle compresse") + "\\par");
    r.Riga("  " + ac + ": " + T("1340coefficiente maggiorativo per la compressione media") + "\\par");
    r.Riga("  A{\\sub sl}: " + T("1341area dell'armatura longitudinale tesa") + "\\par");
    r.Riga("  k = 1+(200/d){\\super 1/2}\\par");
    r.Riga("  " + scp + " = N{\\sub Ed}/A{\\sub cls}" + "\\par");
    r.Riga("  " + rl + " = A{\\sub sl}/(b{\\sub w}·d)" + "\\par");
    r.Riga("  A{\\sub k}: " + T("1342area racchiusa dalla linea media della parete") + "\\par");
    r.Riga("\\par");
    r.Riga(T("1343In assenza di precompressione le bielle compresse sono inclinate di 45°; ") +
           T("1344in presenza di precompressione ") + T("1345la loro inclinazione è ridotta ") +
           T("1346in funzione della tensione principale di trazione ") + T("1347al baricentro della sezione.") +
           "\\par");
    r.Riga(T("1348L'inclinazione delle bielle è comunque contenuta ") + T("1349nei limiti ammessi dalla normativa.") +
           "\\par");
}

void ScorrimentoGetti(RelazioneKOLV& r, const std::string& n5) {
    const ProgettoKOLV& p = r.progetto;
    const DatiInterfaccia& d = p.DatiInterfacciaGetti;
    const int dp = Opzioni(r).DecimaliPressioni;
    const std::string b = SimboliRTF("b", ""), m = SimboliRTF("m", "");
    r.TitoloSottocapitolo(n5 + ".3 ", T("1350Stato Limite Ultimo per scorrimento tra i getti"), 2);
    r.Riga(T("1351Si verifica che lo scorrimento di progetto per unità di lunghezza") + " S{\\sub Edi} " +
           T("1352all'interfaccia tra i getti ") + T("1353non superi la resistenza allo scorrimento") +
           " S{\\sub Rdi} , " + T("1354utilizzando le indicazioni della normativa EN1991-1-1-6.2.5") + "\\par");
    r.Riga("\\par");
    r.Riga("\\tab\\tab  S{\\sub Edi} = " + b + "·V{\\sub Ed}/z" + "\\par");
    r.Riga("\\par");
    r.Riga(T("1355in cui:") + "\\par");
    r.Riga(" - " + b + " " + T("1356è il rapporto tra la forza longitudinale nel getto in opera ") +
           T("1357e la forza longitudinale totale, ") + T("1358assunto pari a 1.0;") + "\\par");
    const double quota = d.PhaseOneShare;
    std::string taglio = " - V{\\sub Ed} " + T("1359è la forza di taglio trasversale");
    if (quota == 0)
        taglio += " " + T("1360di 2{\\super a} fase") + "\\par";
    else if (quota == 1)
        taglio += " " + T("1361totale di 1{\\super a} e 2{\\super a} fase") + "\\par";
    else
        taglio += " (=" + Fisso(quota, 3) + "·V{\\sub Ed,prima fase} + V{\\sub Ed,seconda fase})" + "\\par";
    r.Riga(taglio);
    r.Riga(" - z " + T("1362è il braccio della coppia interna;") + "\\par");
    r.Riga("\\par");
    r.Riga("\\tab\\tab S{\\sub Rdi} = b{\\sub i}·(c·f{\\sub ctd} + " + m + "·" + SimboliRTF("s", "n") +
           ") + A{\\sub sw}/s·f{\\sub yd}·" + m + "      " + SimboliRTF("£", "") + " 0.5·b{\\sub i}·" + SimboliRTF("n", "") + "·f{\\sub cd}" + "\\par");
    r.Riga("\\par");
    r.Riga(T("1355in cui:") + "\\par");
    const std::string tensione = "[" + UnitaTensione() + "]", variabile = T("1368<variabile>");
    const std::string righe[8][4] = {
        {T("0233Larghezza superficie contatto / spess. tot. anime"), "b{\\sub i}/b{\\sub w}", Fisso(d.WidthRatio, 3),
         "[-]"},
        {T("0230Fattore di coesione tra le superfici"), "c", Fisso(d.Cohesion, 3), "[-]"},
        {T("1363Resistenza a trazione di progetto"), "f{\\sub ctd}", Fisso(r.calcolo.FctdInterfaccia, dp), tensione},
        {T("0231Coefficiente di attrito tra le superfici"), SimboliRTF("m", ""), Fisso(d.Friction, 3), "[-]"},
        {T("1364Compressione normale alle superfici di contatto"), SimboliRTF("s", "n"), Fisso(d.NormalCompression, dp),
         tensione},
        {T("1365Area complessiva staffa di collegamento"), "A{\\sub sw}", variabile, "[" + UnitaL() + "²]"},
        {T("1366Passo staffe di collegamento"), "s", variabile, "[" + UnitaL() + "]"},
        {T("1367Resistenza calcestruzzo più debole"), "f{\\sub cd}", Fisso(r.calcolo.FcdInterfaccia, dp), tensione}};
    for (int i = 1; i <= 8; ++i)
        for (int c = 0; c < 4; ++c) r.Cella(c, i) = righe[i - 1][c];
    r.TabellaEstesa("", 0, 8, SenzaNumeri,
                    {Testo("", 6000, r.Celle(0, 1, 8), "ql"), Testo("", 1200, r.Celle(1, 1, 8), "ql"),
                     Testo("", 1200, r.Celle(2, 1, 8), "ql"), Testo("", 1200, r.Celle(3, 1, 8), "ql")},
                    false);
    r.Riga("\\par");
}

}  // namespace

void CapitoliCaduteEMetodi(RelazioneKOLV& r, const NumerazioneEstesa& n) {
    const ProgettoKOLV& p = r.progetto;
    const std::string& N = n.Capitolo;
    const int k = n.SottocapitoloCadute;
    if (p.NAcciaiPrec > 0) CaduteTensione(r, N + ".3." + Intero(k));
    // The external forces keep their number whether the losses were written or not.
    r.TitoloSottocapitolo(N + ".3." + Intero(k + 1) + " ", T("1045Sollecitazioni esterne"), 2);
    CapitoloCarichiFase1(r);
    StatiLimiteEsercizio(r, N);
    const std::string n5 = N + ".5";
    r.TitoloSottocapitolo(n5 + " ", T("1308Stati limite ultimi"), 1);
    Flessione(r, n5);
    TaglioTorsione(r, n5);
    if (p.NPref > 0 && p.NGetti > 0) ScorrimentoGetti(r, n5);
}

}  // namespace kolv
