/*
 * Produces the RTF report of a section check, and supplies the frame through which both layouts
 * write headings, tables and pictures. ScriviRelazioneDQY sets up the document, builds one
 * RelazioneDQY on it and hands that to the extended or the compact layout, inside a callback run
 * by ScriviFileRelazione. Text goes through Doc while pictures go straight to file_, so Doc must
 * be flushed before each picture. Section, law and ultimate-state pictures share one bitmap graph
 * that reads its window and size from members set just before it is opened. In the preview,
 * headings also feed the chapter tree, with their RTF reduced to plain UTF-8.
 */
#include "dorvan/output/RelazioneDQY.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <memory>

#include "dorvan/core/ProgrammaDORVAN.h"
#include "dorvan/core/TxtBmp.h"
#include "dorvan/engines/DriverDORVAN.h"
#include "dorvan/output/DiagrammiMateriali.h"
#include "dorvan/output/EstensioneDisegno.h"
#include "dorvan/output/GraficiSLU.h"
#include "dorvan/output/RelazioneCompattaDQY.h"
#include "dorvan/output/MisureRelazione.h"
#include "dorvan/output/VistaSezione.h"
#include "foundation/Canvas.h"
#include "foundation/CodePage.h"
#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Numeri.h"
#include "foundation/NumeriAccorciati.h"
#include "foundation/Testi.h"
#include "foundation/TxtFls.h"

namespace dorvan {

std::string TR(std::string_view letterale) { return suite::TestoNumerato(letterale); }

bool FileBozzaDQY(std::string_view nomeFile) {
    std::string maiuscolo(nomeFile);
    // The cast to unsigned char matters: toupper is undefined for the negative values that
    // accented bytes take where char is signed.
    for (char& c : maiuscolo) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return maiuscolo == NomeFileBozzaDQY;
}

namespace {

// One character of the Basic Multilingual Plane (all an RTF \u escape holds) as UTF-8.
std::string Utf8(unsigned c) {
    // The lead byte carries the high bits and each following byte six more. Greek alpha, 0x3B1,
    // takes the two-byte branch: 0xC0 | 0x0E gives 0xCE and 0x80 | 0x31 gives 0xB1.
    if (c < 0x80) return std::string(1, static_cast<char>(c));
    if (c < 0x800) return {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
    return {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
            static_cast<char>(0x80 | (c & 0x3F))};
}

}  // namespace

// Works in two passes. The first strips the RTF and gathers the text in cp, where Windows-1252
// bytes and UTF-8 may be mixed and pieces known to be UTF-8 are fenced by the bytes 1 and 2. The
// second turns that mixture into plain UTF-8.
std::string TestoVisibileRTF(std::string_view rtf) {
    // Windows-1252 bytes of the visible text; a Symbol character's letter sits
    // between the bytes 1 and 2, so control bytes of the text itself are dropped.
    std::string cp;
    const auto visibile = [&cp](char c) {
        if (static_cast<unsigned char>(c) >= 0x20) cp += c;
    };
    static constexpr std::string_view simbolo = "{\\field{\\*\\fldinst SYMBOL ";
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (rtf.substr(i, simbolo.size()) == simbolo) {
            // A Symbol-font character: its Unicode letter, kept apart as UTF-8.
            const std::size_t fine = rtf.find("}}", i);
            // atoi stops at the first character that is no digit, so the font switches after the
            // character code do no harm. With no closing "}}" the length is clamped to the rest of
            // the text, and the loop ends below.
            const int codice = std::atoi(std::string(rtf.substr(i + simbolo.size(), fine - i - simbolo.size())).c_str());
            const std::string carattere(1, static_cast<char>(codice));
            cp += '\x01' + suite::TestoSimbolo(suite::DaCodePage(carattere, suite::CodePage::Windows1252)) + '\x02';
            if (fine == std::string_view::npos) break;
            // Lands on the second brace of "}}"; the loop's own increment then moves past it.
            i = fine + 1;
            continue;
        }
        // Braces vanish but the text inside a group stays, so bold or subscript runs still show
        // their letters.
        if (c == '{' || c == '}') continue;
        if (c != '\\') {
            visibile(c);
            continue;
        }
        if (i + 1 >= rtf.size()) break;
        const char d = rtf[i + 1];
        if (d == '\\' || d == '{' || d == '}') {
            cp += d;
            // Skips the escaped character, which would otherwise be read again as a brace or as
            // the start of a new escape.
            ++i;
        } else if (d == '\'' && i + 3 < rtf.size()) {
            const std::string cifre(rtf.substr(i + 2, 2));
            // Two hex digits make one Windows-1252 byte: "\'e0" becomes 0xE0. Together with the
            // loop's increment, the step of 3 below passes the four characters of the escape.
            visibile(static_cast<char>(std::strtol(cifre.c_str(), nullptr, 16)));
            i += 3;
        } else {
            // A control word with its number and the blank that ends it.
            std::size_t j = i + 1;
            while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j]))) ++j;
            const std::size_t numero = j;
            while (j < rtf.size() && (rtf[j] == '-' || std::isdigit(static_cast<unsigned char>(rtf[j])))) ++j;
            // The whole word must be "u" and a number must follow, so words that merely begin with
            // u, such as "ul", are dropped like other formatting.
            const bool unicode = rtf.substr(i + 1, numero - i - 1) == "u" && j > numero;
            if (j < rtf.size() && rtf[j] == ' ') ++j;
            if (unicode) {
                // A Unicode escape (the Greek letters): its character kept apart
                // as UTF-8, the fallback character after it dropped.
                int n = std::atoi(std::string(rtf.substr(numero, j - numero)).c_str());
                // RTF writes the number of this escape as a signed 16-bit value, so codes above
                // 32767 arrive negative: -3999 stands for 61537.
                if (n < 0) n += 65536;
                cp += '\x01' + Utf8(static_cast<unsigned>(n)) + '\x02';
                // A backslash or brace here means that no plain fallback character was written;
                // skipping it would damage the next escape or group.
                if (j < rtf.size() && rtf[j] != '\\' && rtf[j] != '{' && rtf[j] != '}') ++j;
            }
            // One short of j because the loop increments i; the character at j is the next one
            // examined.
            i = j - 1;
        }
    }
    // The numbered texts come as UTF-8: keep what is valid UTF-8 as it is.
    bool ascii = std::all_of(cp.begin(), cp.end(), [](char c) { return static_cast<unsigned char>(c) < 128; });
    // Pure ASCII reads the same in both encodings, so removing the fences is enough. A fenced
    // Greek letter has bytes from 128 up and sends the text through the second pass.
    if (ascii) {
        std::erase_if(cp, [](char c) { return c == '\x01' || c == '\x02'; });
        return cp;
    }
    std::string risultato;
    for (std::size_t i = 0; i < cp.size(); ++i) {
        if (cp[i] == '\x01') {
            // Fenced pieces are already UTF-8 and are copied whole without their fences; decoding
            // their bytes as Windows-1252 would garble them.
            const std::size_t fine = cp.find('\x02', i);
            if (fine == std::string::npos) break;
            risultato.append(cp, i + 1, fine - i - 1);
            i = fine;
            continue;
        }
        const auto b = static_cast<unsigned char>(cp[i]);
        // A byte of an escape ("\'e0") stands alone; UTF-8 runs keep their bytes.
        if (b < 128) {
            risultato += cp[i];
            continue;
        }
        // The lead byte announces the length of a UTF-8 sequence. Continuation bytes and 0xC0 or
        // 0xC1 cannot start one and get 1, which sends them to the Windows-1252 branch.
        int lunghezza = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 ? 2 : 1;
        bool utf8 = lunghezza > 1 && i + static_cast<std::size_t>(lunghezza) <= cp.size();
        // Every announced byte must have the form 10xxxxxx. The pair 0xC3 0xA0 passes and is kept
        // as "à"; a lone 0xE0 before a blank fails and is converted from Windows-1252 to the same
        // letter.
        for (int k = 1; utf8 && k < lunghezza; ++k)
            utf8 = (static_cast<unsigned char>(cp[i + static_cast<std::size_t>(k)]) & 0xC0) == 0x80;
        if (utf8) {
            risultato.append(cp, i, static_cast<std::size_t>(lunghezza));
            i += static_cast<std::size_t>(lunghezza) - 1;
        } else {
            risultato += suite::DaCodePage(std::string(1, cp[i]), suite::CodePage::Windows1252);
        }
    }
    return risultato;
}

// ---------------------------------------------------------------------------

RelazioneDQY::RelazioneDQY(suite::DocumentoRTF& doc, suite::ScritturaTesto& file, ProgrammaDORVAN& programma,
                           const RisultatiDORVAN& risultati, const AmbienteRelazioneDQY& ambiente)
    : Doc(doc),
      Programma(programma),
      Verifica(programma.verifica),
      Preferenze(programma.preferenze),
      Risultati(risultati),
      Ambiente(ambiente),
      file_(file) {
    // -1 is the parent that TitoloCapitolo uses for the top of the tree, so a subheading written
    // before the first chapter is added there too.
    nodi_.fill(-1);
    const DatiVerifica& v = Verifica;
    SLUPresenti = (v.AbilitaSLU || v.AbilitaTaglio) && v.NCombSLU > 0;
    RarePresenti = v.AbilitaTensioniSLE && v.NCombRare > 0;
    FrequentiPresenti = v.AbilitaFessurazione && v.NCombFrequenti > 0;
    QuasiPermPresenti = (v.AbilitaTensioniSLE || v.AbilitaFessurazione) && v.NCombQuasiPerm > 0;
    SezionePresente = v.NVerticiSez1 > 0 || (v.AbilitaSezione2 && v.NVerticiSez2 > 0);
    ArmatureAPresenti = v.NArmatureA > 0;
    ArmatureBPresenti = v.AbilitaArmatureB && v.NArmatureB > 0;
    // The buffers hold the longest list a table of this check can show.
    const int righe = std::max({v.NCombSLU, v.NCombSLE(), v.NVerticiSez1, v.NVerticiSez2, v.NArmatureA,
                                v.NArmatureB, 3}) + 1;
    // Rows are used from 1, with row 0 spare for header texts, hence the extra one: a longest list
    // of 12 gives 13 entries. The floor of 3 leaves at least rows 0..3 when the check is nearly
    // empty.
    for (auto& c : ColonneRelazione) c.assign(static_cast<std::size_t>(righe), {});
    for (auto& c : ValoriRelazione) c.assign(static_cast<std::size_t>(righe), 0.0);
}

RelazioneDQY::~RelazioneDQY() = default;

void RelazioneDQY::TitoloCapitolo(const std::string& numero, const std::string& titolo) {
    if (Bozza()) {
        Doc.Riga("{" + Doc.StileTitoloRTF(1) + " " + numero + titolo + "\\par " + "}");
        if (Ambiente.Capitoli) {
            nodi_[1] = Ambiente.Capitoli->Add(-1, TestoVisibileRTF(numero + titolo));
            // Resets the parents left by the previous chapter, so that a subheading of whatever
            // level hangs below this one until a nearer parent appears.
            std::fill(nodi_.begin() + 2, nodi_.end(), nodi_[1]);
        }
    } else {
        Doc.Riga("{" + Doc.StileTitoloRTF(1) + " " + titolo + "\\par " + "}");
    }
}

void RelazioneDQY::TitoloSottocapitolo(const std::string& numero, const std::string& titolo, int livello) {
    // Keeps the slots used below, livello and livello + 1, inside the eight entries of nodi_.
    livello = std::clamp(livello, 1, 6);
    if (Bozza()) {
        Doc.Riga("{" + Doc.StileTitoloRTF(livello) + " " + numero + titolo + "\\par " + "}");
        if (Ambiente.Capitoli) {
            // nodi_[livello] holds the parent for a heading of this level, not the heading itself.
            // After chapter 2, a level 1 heading "2.1" hangs below nodi_[1] and fills slots 2..7,
            // so a level 2 "2.1.1" goes below it, while the next level 1 heading finds the chapter
            // again.
            const int nodo = Ambiente.Capitoli->Add(nodi_[static_cast<std::size_t>(livello)],
                                                    TestoVisibileRTF(numero + titolo));
            // Deeper headings without a parent of their own hang below this one.
            std::fill(nodi_.begin() + livello + 1, nodi_.end(), nodo);
        }
    } else {
        // The level follows the style's last control word with no separator:
        // it becomes that word's number and is not shown.
        Doc.Riga("{" + Doc.StileTitoloRTF(livello + 1) + std::to_string(livello) + " " + titolo + "\\par " + "}");
    }
}

std::string RelazioneDQY::Simbolo(std::string_view lettere, std::string_view pedice) const {
    return SimboloRelazione(lettere, pedice, DimensioneTabelle);
}

std::vector<int> LarghezzeNellaPagina(std::span<const int> larghezze, bool annidata) {
    std::vector<int> w(larghezze.begin(), larghezze.end());
    if (annidata) return w;
    // A table wider than the text of the page (a width's sign only sets the
    // alignment) gives up the excess from its wide columns, in proportion:
    // the last column stays on the page and the narrow ones (row numbers,
    // short headings) keep their room.
    long totale = 0, larghe = 0;
    for (int x : w) {
        totale += std::abs(x);
        if (std::abs(x) > ColonnaStrettaRTF) larghe += std::abs(x);
    }
    const long eccesso = totale - LarghezzaTestoPaginaRTF;
    // Nothing to do when the table fits. When the narrow columns alone fill the page, the factor
    // would be zero or negative, so the widths stay as they are.
    if (eccesso <= 0 || larghe <= eccesso) return w;
    // Widths 600, 6000 and 6000 total 12600, which is 2622 over the 9978 available. Each wide
    // column becomes 6000 * 9378 / 12000 = 4689, and the table is exactly 9978 wide. The sign of x
    // survives the scaling, and division truncates towards zero, so rounding cannot widen the
    // table.
    for (int& x : w)
        if (std::abs(x) > ColonnaStrettaRTF) x = static_cast<int>(static_cast<long>(x) * (larghe - eccesso) / larghe);
    return w;
}

void RelazioneDQY::Tabella(std::string_view didascalia, int livello, int righe,
                           std::span<const std::string> intestazioni, std::span<const int> larghezze,
                           std::span<const int> tipi, std::span<const suite::DatiColonnaRTF> dati,
                           std::span<const int> decimali, bool annidata, std::optional<int> font) {
    // One less than the number of headings: five headings give 4. The list must therefore not be
    // empty, or the count would be -1.
    const int n = static_cast<int>(intestazioni.size()) - 1;
    const std::vector<int> adattate = LarghezzeNellaPagina(larghezze, annidata);
    Doc.TabellaRTF(didascalia, livello, righe, n, intestazioni, adattate, tipi, dati, decimali,
                   suite::CorpoTabellaRTF{font.value_or(FontTabelle()), 0, annidata, true});
}

std::string RelazioneDQY::Reale(double x, int decimali) { return suite::FormatoFissoLeggibile(x, 15, decimali); }
std::string RelazioneDQY::Breve(double x) { return suite::FormatoGenerale(x); }
std::string RelazioneDQY::Lunghezza(double x, int extra) const {
    return Reale(x, Preferenze.DecimaliLunghezze + extra);
}
std::string RelazioneDQY::Pressione(double x) const { return Reale(x, Preferenze.DecimaliPressioni); }
std::string RelazioneDQY::Forza(double x) const { return Reale(x, Preferenze.DecimaliForze); }

// --- pictures ---------------------------------------------------------------

void RelazioneDQY::ScriviPixel(const suite::PixelImage& immagine) {
    if (immagine.empty()) return;
    // The bitmap bypasses Doc and goes directly into file_. Without this flush, text still held by
    // Doc would end up after the picture. A 40 pixel side is then shown 384 twips wide.
    Doc.Svuota();
    ScriviBitmapRTF(file_, immagine, static_cast<int>(std::lround(immagine.width * 9.6)),
                    static_cast<int>(std::lround(immagine.height * 9.6)));
}

void RelazioneDQY::Immagine(int cellaTwip, double dx, double dy, const suite::WorldWindow& finestra,
                            const std::function<void(suite::GrafA&, double, double)>& disegna) {
    if (!Ambiente.Dispositivi) return;
    double w = 0, h = 0;
    DimensioniBitmap(w, h, cellaTwip, dx, dy);
    dimensioneBitmap_ = {static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))};
    if (dimensioneBitmap_.width <= 0 || dimensioneBitmap_.height <= 0) return;
    // The graph is created at the first picture and reused by later ones. Its callbacks capture
    // this and read the members at each opening, so new sizes and windows need no new
    // registration; they also tie the graph to this very object, which cannot be copied.
    if (!grafico_) {
        grafica_ = std::make_unique<suite::GrafA>();
        grafico_ = std::make_unique<suite::GrafB>(*grafica_, *Ambiente.Dispositivi);
        suite::GraphDefinition d;
        d.number = GraficoBitmapRelazione;
        d.device = suite::GraphDevice::Bitmap;
        d.window = [this] { return finestra_; };
        d.fill = 0.85;
        d.bitmapSize = [this] { return dimensioneBitmap_; };
        d.deliverBitmap = [this](const suite::PixelImage& p) { ScriviPixel(p); };
        grafico_->RegistraGrafico(std::move(d));
    }
    // Must be set before ApriGrafico, as dimensioneBitmap_ is above, because the graph fetches
    // both through its callbacks.
    finestra_ = finestra;
    grafico_->ApriGrafico(GraficoBitmapRelazione);
    try {
        disegna(*grafica_, grafico_->AreaDispositivo.x, grafico_->AreaDispositivo.y);
    } catch (...) {
        grafico_->ApriGrafico(-1);  // discards the picture
        throw;
    }
    // Closing with 0 rather than -1 completes the picture, which reaches the file through
    // deliverBitmap and ScriviPixel.
    grafico_->ApriGrafico(0);
}

namespace {

/// Sets the chosen service combination for one drawing and puts it back, also
/// when the drawing throws.
class CombinazioneTemporanea {
public:
    // The initialiser list saves the old value before the body overwrites it. The variable
    // referred to must outlive this object, which writes to it again on destruction.
    CombinazioneTemporanea(int& scelta, int valore) : scelta_(scelta), vecchia_(scelta) { scelta_ = valore; }
    ~CombinazioneTemporanea() { scelta_ = vecchia_; }
    CombinazioneTemporanea(const CombinazioneTemporanea&) = delete;
    CombinazioneTemporanea& operator=(const CombinazioneTemporanea&) = delete;

private:
    int& scelta_;
    int vecchia_;
};

}  // namespace

void RelazioneDQY::ImmagineSezione(int cellaTwip, bool risultati, int combinazione) {
    if (!Ambiente.Dispositivi) return;
    std::optional<CombinazioneTemporanea> scelta;
    // Verifica refers to the same check as Programma.verifica, so the extent and the drawing below
    // both see this choice. The guard lives until the function returns, which covers the whole
    // drawing; the input view leaves the choice alone.
    if (risultati) scelta.emplace(Programma.verifica.OpzioniVista.CombinazioneSLEScelta, combinazione);
    // A copy, so the change to scala[4] below does not reach the program's own scales.
    std::array<double, 7> scala = Programma.stato.ScalaGrafica;
    const Estensione e = EstensioneDisegno(Verifica, Preferenze, scala, risultati, risultati);
    // The window is given as centre and size: an X extent of -10..30 becomes centre 10 and width
    // 40.
    const suite::WorldWindow f{(e.XMin + e.XMax) / 2, (e.YMin + e.YMax) / 2, e.XMax - e.XMin, e.YMax - e.YMin};
    // One fiftieth of the drawing's diagonal, so it follows the size of the section: a window of
    // 30 by 40 has a diagonal of 50 and gives 1.
    scala[4] = std::hypot(f.width, f.height) / 50;
    Immagine(cellaTwip, f.width, f.height, f, [&](suite::GrafA& g, double w, double h) {
        AmbienteVista a;
        a.Scala = scala;
        a.LarghezzaArea = w;
        a.AltezzaArea = h;
        a.SaltaGriglia = true;
        a.Risultati = risultati ? &Risultati : nullptr;
        DisegnoSezione disegno;
        DisegnaVistaSezione(g, Verifica, Preferenze, a, risultati, disegno);
    });
}

void RelazioneDQY::ImmagineMateriale(int cellaTwip, int materiale) {
    const DatiVerifica& v = Verifica;
    // The archive form of a law: the check's law followed by its reference strength.
    std::vector<double> legge;
    ArgomentiDiagramma a;
    if (materiale == 1) {
        legge = v.LegameSez1;
        legge.push_back(v.MaterialeSez1.Resistenza);
        a.FattoreTensione = 0.83;
        a.Deformazione1 = v.MaterialeSez1.EpsMin;
        a.Deformazione2 = v.MaterialeSez1.EpsMax;
        a.Titolo = v.MaterialeSez1.Nome;
        a.NomePrimo = "fck,cil";
    } else {
        // Any number other than 1 and 2 is treated as steel B, here and in the choices below.
        const MaterialeArmature& m = materiale == 2 ? v.MaterialeArmatureA : v.MaterialeArmatureB;
        legge = materiale == 2 ? v.LegameArmatureA : v.LegameArmatureB;
        legge.push_back(m.Fyk);
        a.FattoreTensione = 1;
        a.Deformazione1 = m.EpsMin;
        a.Deformazione2 = m.EpsMax;
        a.Titolo = m.Nome;
        a.NomeUltimo = materiale == 2 ? "fyk" : "fpk";
    }
    a.Collocazione = 1;
    a.Font = Preferenze.Font[4];
    // Points to the local vector, which is valid because Immagine runs the drawing before it
    // returns.
    a.Legge = &legge;
    a.Marcatori = v.ProceduraSLU == 1;
    a.DecimaliTensioni = Preferenze.DecimaliPressioni;
    Immagine(cellaTwip, 1, 0.75, {0, 0, 1, 1}, [&](suite::GrafA& g, double w, double h) {
        // The pixel size is known only once the bitmap is open, so these fields are completed
        // inside the drawing call.
        a.LarghezzaDisegno = a.Larghezza = 0.85 * w;
        a.AltezzaDisegno = a.Altezza = 0.85 * h;
        DisegnaDiagrammiMateriali(g, a);
    });
}

void RelazioneDQY::ImmagineSLU(int cellaTwip) {
    Immagine(cellaTwip, 1, 1, {0, 0, 1, 1}, [&](suite::GrafA& g, double w, double h) {
        // Both drawing routines need somewhere to leave their state; the report has no use for it
        // afterwards, so it lasts for this one picture.
        StatoGraficoSLU stato;
        DisegnoSezione disegno;
        if (Verifica.ProceduraSLU == 1)
            DisegnaSezioneDominio(g, Verifica, Preferenze, Risultati, w, h, stato, disegno);
        else
            DisegnaDiagrammiRottura(g, Verifica, Preferenze, Risultati, w, h, stato);
    });
}

void RelazioneDQY::ImmagineVerifica(int k) {
    // Slot 0 of ImmaginiVerifica is not a check picture, so numbering starts at 1. These pictures
    // are ready-made pixels and are written even when there is no drawing device.
    if (k < 1 || k > 3) return;
    const suite::PixelImage& data = Ambiente.ImmaginiVerifica[static_cast<std::size_t>(k)];
    ScriviPixel(data.empty() ? ImmagineVerificaDQY(k) : data);
}

// --- the report -------------------------------------------------------------

bool ScriviRelazioneDQY(const std::string& nomeFile, ProgrammaDORVAN& programma, const RisultatiDORVAN& risultati,
                        const AmbienteRelazioneDQY& ambiente) {
    suite::StatoCondiviso& condivisi = suite::Condivisi();
    const bool bozza = FileBozzaDQY(nomeFile);
    condivisi.GestoriAttivi = false;
    if (bozza && ambiente.Capitoli) ambiente.Capitoli->Clear();
    condivisi.GestoriAttivi = true;
    // Stays false until the file has been written, so an early exit cannot leave the success of an
    // earlier report behind.
    condivisi.EsitoOK = false;

    const auto scrivi = [&](suite::ScritturaTesto& file) {
        const PreferenzeDORVAN& p = programma.preferenze;
        const suite::ImpostazioniSuite& s = suite::Impostazioni();
        const FontDORVAN& fr = programma.preferenze.Font[NumeroFontDORVAN];
        suite::VarianteRTF variante;
        variante.TestoUnitaMisura = "0091Unità di misura :";
        variante.DimensioneTestoFissoRTF = programma.stato.DimensioneTestoRelazione;
        variante.LivelloBaseTitoliRTF = p.LivelloParagrafi;
        suite::DocumentoRTF doc(file, variante);
        // RelazioneDQY::Bozza() reads this flag, so it has to be set before the frame writes its
        // first heading.
        doc.TestoFissoRTF = bozza;
        // The preview's headings carry their numbers in the text.
        doc.NumeriTitoliNelTesto = bozza;
        doc.IntestazioneRTF(s.NomeSocieta, s.TitoloApplicazione, 0, s.UnitaNonUsate,
                            suite::FontRelazioneRTF{fr.Nome, fr.Dimensione, fr.Stile});
        RelazioneDQY r(doc, file, programma, risultati, ambiente);
        if (bozza) {
            // Set before either layout starts, since Simbolo and FontTabelle take their size from
            // it.
            r.DimensioneTabelle = programma.stato.DimensioneTestoRelazione;
            doc.Riga("{" + doc.StileTestoFissoRTF);
        } else {
            r.DimensioneTabelle = fr.Dimensione;
            doc.Riga("{" + doc.StileTestoRTF);
        }
        r.CorrezioneDimensioneTabelle = 0;
        if (programma.verifica.OpzioniGraficiFile.StampaCompatta)
            ScriviRelazioneCompattaDQY(r);
        else
            ScriviRelazioneEstesaDQY(r);
        doc.Riga("\\par \\par ");
        // The first brace closes the text group opened with the style above, the second the group
        // that encloses the whole RTF document. Anything the layouts write must leave its own
        // braces balanced, or these would close the wrong groups.
        doc.Riga("}");
        doc.Riga("}");
        doc.Svuota();
    };
    condivisi.EsitoOK = suite::ScriviFileRelazione(nomeFile, TR("0038Impossibile scrivere il file"), scrivi);
    // A failed report (a write that fails, or data it cannot read) leaves no chapters.
    if (!condivisi.EsitoOK && bozza && ambiente.Capitoli) ambiente.Capitoli->Clear();
    return condivisi.EsitoOK;
}

}  // namespace dorvan
