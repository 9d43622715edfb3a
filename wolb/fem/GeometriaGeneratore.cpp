// Geometry items, point snapping and internode lines of the model generator.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <queue>
#include <tuple>

#include "foundation/Geometria.h"
#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "wolb/fem/GeneraModelloVOMA.h"

namespace wolb {
namespace {

constexpr double pi = std::numbers::pi;

void AggiungiPunto(GeneratoreVOMA& g, double x, double y) {
    if (static_cast<int>(g.PuntiX.size()) - 1 >= MaxPunti)
        throw LimiteGeneratore(suite::TestoNumerato("0000Numero punti eccessivo."));
    g.PuntiX.push_back(x);
    g.PuntiY.push_back(y);
}

void AggiungiVoce(GeneratoreVOMA& g, int tipo, int oggetto, const std::vector<PuntoPiano>& punti) {
    TVoceGeometria v;
    v.Tipo = tipo;
    v.Oggetto = oggetto;
    v.NumPunti = static_cast<int>(punti.size());
    v.PrimoPunto = static_cast<int>(g.PuntiX.size());
    for (const PuntoPiano& p : punti) AggiungiPunto(g, p.x, p.y);
    v.UltimoPunto = static_cast<int>(g.PuntiX.size()) - 1;
    g.VociGeometria.push_back(v);
}

}  // namespace

void ContorniSegmentiParete(const IngressoGeneratore& in, GeneratoreVOMA& g) {
    g.SegmentiParete.assign(1, {});
    for (std::size_t w = 0; w < in.Pareti.size(); ++w) {
        const auto& parete = in.Pareti[w];
        const int N = static_cast<int>(parete.Asse.size()) - 1;
        if (N < 1) continue;
        std::vector<PuntoPiano> P;
        ContornoParete(N, parete.Asse, parete.Spessori, P);
        for (int i = 1; i <= N; ++i) {
            TSegmentoParete s;
            s.Spigoli = {P[i], P[i + 1], P[2 * N + 2 - i], P[2 * N + 3 - i]};
            s.Spessore = parete.Spessori[static_cast<std::size_t>(i)];
            s.Parete = static_cast<int>(w) + 1;
            s.Segmento = i;
            g.SegmentiParete.push_back(s);
        }
    }
    g.NumSegmentiParete = static_cast<int>(g.SegmentiParete.size()) - 1;
}

void RaccogliGeometria(const IngressoGeneratore& in, GeneratoreVOMA& g) {
    ContorniSegmentiParete(in, g);
    g.VociGeometria.assign(1, {});
    g.PuntiX.assign(1, 0);
    g.PuntiY.assign(1, 0);
    int k = 0;
    for (const auto& z : in.Zone) AggiungiVoce(g, VoceZona, ++k, z.Vertici);
    k = 0;
    for (const auto& f : in.Fori) AggiungiVoce(g, VoceForo, ++k, f);
    g.NumSegmentiNervature = 0;
    g.NervaturaSegmento.assign(1, 0);
    int numero = 0;
    for (const auto& r : in.Nervature) {
        ++numero;
        const int N = static_cast<int>(r.Vertici.size()) - 1;
        if (N < 1) continue;
        std::vector<double> X, Y, LX, LY, RX, RY;
        for (const PuntoPiano& p : r.Vertici) {
            X.push_back(p.x);
            Y.push_back(p.y);
        }
        ContornoPolilinea(N, X, Y, r.Larghezza, LX, LY, RX, RY);
        for (int j = 1; j <= N; ++j) {
            const auto a = static_cast<std::size_t>(j - 1), b = static_cast<std::size_t>(j);
            AggiungiVoce(g, VoceNervatura, ++g.NumSegmentiNervature,
                         {{LX[a], LY[a]}, {RX[a], RY[a]}, {RX[b], RY[b]}, {LX[b], LY[b]}});
            g.NervaturaSegmento.push_back(numero);
        }
    }
    for (int s = 1; s <= g.NumSegmentiParete; ++s) {
        const auto& c = g.SegmentiParete[static_cast<std::size_t>(s)].Spigoli;
        AggiungiVoce(g, VoceParete, s, {c[0], c[1], c[2], c[3]});
    }
    k = 0;
    for (const auto& d : in.CarichiDistribuiti) AggiungiVoce(g, VoceCaricoDistribuito, ++k, d.Vertici);
    k = 0;
    for (const auto& l : in.CarichiLineari) {
        const double t = suite::AngoloSegmento(l.Inizio.x, l.Inizio.y, l.Fine.x, l.Fine.y);
        const double h = l.Larghezza / 2;
        AggiungiVoce(g, VoceCaricoLineare, ++k,
                     {PuntoPolare(t + pi / 2, h, l.Inizio.x, l.Inizio.y), PuntoPolare(t + pi / 2, h, l.Fine.x, l.Fine.y),
                      PuntoPolare(t - pi / 2, h, l.Fine.x, l.Fine.y), PuntoPolare(t - pi / 2, h, l.Inizio.x, l.Inizio.y)});
    }
    k = 0;
    for (const auto& p : in.Pilastri) AggiungiVoce(g, VocePilastro, ++k, {p.Posizione});
    k = 0;
    for (const auto& p : in.CarichiConcentrati) AggiungiVoce(g, VoceCaricoConcentrato, ++k, {p.Posizione});
}

namespace {

/// The points of an item, in order.
std::vector<PuntoPiano> FiguraVoce(const GeneratoreVOMA& g, const TVoceGeometria& v) {
    std::vector<PuntoPiano> f;
    for (int k = v.PrimoPunto; k <= v.UltimoPunto; ++k)
        f.push_back({g.PuntiX[static_cast<std::size_t>(k)], g.PuntiY[static_cast<std::size_t>(k)]});
    return f;
}

/// The outlines of the zones and of the holes among the items, each hole with its number.
void ZoneEFori(const GeneratoreVOMA& g, std::vector<std::vector<PuntoPiano>>& zone,
               std::vector<std::vector<PuntoPiano>>& fori, std::vector<int>& numeriFori) {
    for (std::size_t d = 1; d < g.VociGeometria.size(); ++d) {
        const TVoceGeometria& v = g.VociGeometria[d];
        if (v.Tipo == VoceZona && v.NumPunti >= 3) zone.push_back(FiguraVoce(g, v));
        if (v.Tipo == VoceForo && v.NumPunti >= 3) {
            fori.push_back(FiguraVoce(g, v));
            numeriFori.push_back(v.Oggetto);
        }
    }
}

/// Whether hole h covers the whole of zone z (to round-off of the zone's area).
bool ForoCopreZona(const std::vector<PuntoPiano>& h, const std::vector<PuntoPiano>& z) {
    const double area = std::fabs(AreaConSegno(z));
    return area > 0 && AreaIntersezione(z, h) >= area - 1e-9 * area;
}

/// Whether hole h covers a whole zone.
bool ForoSenzaPiastra(const std::vector<PuntoPiano>& h, const std::vector<std::vector<PuntoPiano>>& zone) {
    return std::any_of(zone.begin(), zone.end(), [&](const auto& z) { return ForoCopreZona(h, z); });
}

/// " (X = x, Y = y)": where a load of the item lists starts.
std::string TestoPosizione(const PuntoPiano& p) {
    return " (X = " + suite::FormatoGenerale(p.x, 7) + ", Y = " + suite::FormatoGenerale(p.y, 7) + ")";
}

}  // namespace

std::vector<std::string> VociFuoriPiastra(const IngressoGeneratore& in, const GeneratoreVOMA& g) {
    const auto figura = [&](const TVoceGeometria& v) { return FiguraVoce(g, v); };
    std::vector<std::vector<PuntoPiano>> zone, tutti, fori;
    std::vector<int> numeri;
    ZoneEFori(g, zone, tutti, numeri);
    // A hole that takes a whole zone away is named itself (ForiSenzaPiastra):
    // what stands on that zone is judged as if the hole were not there, so
    // that the items it leaves without slab are not blamed for it.
    for (const auto& h : tutti)
        if (!ForoSenzaPiastra(h, zone)) fori.push_back(h);
    // A point is on the slab inside or on a zone's outline and not inside a
    // hole; a figure with an area shares some of it with a zone and does not
    // lie wholly in a hole; a figure of no area (a wall or strip of no width)
    // touches a zone.
    const auto sullaPiastra = [&](const std::vector<PuntoPiano>& f) {
        if (f.size() == 1) {
            const bool suZona = std::any_of(zone.begin(), zone.end(), [&](const auto& z) {
                return PosizioneInPoligono(f[0], z) != PosizionePunto::Fuori;
            });
            return suZona && std::none_of(fori.begin(), fori.end(), [&](const auto& h) {
                       return PosizioneInPoligono(f[0], h) == PosizionePunto::Dentro;
                   });
        }
        const double area = std::fabs(AreaConSegno(f));
        if (!(area > 0))
            return std::any_of(zone.begin(), zone.end(), [&](const auto& z) { return FigureSiToccano(f, z); });
        const double tolleranza = 1e-9 * area;
        return std::any_of(zone.begin(), zone.end(), [&](const auto& z) { return AreaIntersezione(f, z) > tolleranza; }) &&
               std::none_of(fori.begin(), fori.end(),
                            [&](const auto& h) { return AreaIntersezione(f, h) >= area - tolleranza; });
    };
    // Whether any item of an object (a wall's or a rib's segments) is on the slab.
    struct Oggetto {
        int Tipo = 0, Numero = 0;
        bool Sulla = false;
    };
    std::vector<Oggetto> oggetti;
    for (std::size_t d = 1; d < g.VociGeometria.size(); ++d) {
        const TVoceGeometria& v = g.VociGeometria[d];
        if (v.Tipo == VoceZona || v.Tipo == VoceForo) continue;
        int numero = v.Oggetto;
        if (v.Tipo == VoceParete) numero = g.SegmentiParete[static_cast<std::size_t>(v.Oggetto)].Parete;
        if (v.Tipo == VoceNervatura) numero = g.NervaturaSegmento[static_cast<std::size_t>(v.Oggetto)];
        const bool sulla = sullaPiastra(figura(v));
        if (!oggetti.empty() && oggetti.back().Tipo == v.Tipo && oggetti.back().Numero == numero)
            oggetti.back().Sulla = oggetti.back().Sulla || sulla;
        else
            oggetti.push_back({v.Tipo, numero, sulla});
    }
    std::vector<std::string> righe;
    for (const Oggetto& o : oggetti) {
        if (o.Sulla) continue;
        const auto k = static_cast<std::size_t>(o.Numero - 1);
        PuntoPiano p;
        const char* nome = "";
        switch (o.Tipo) {
        case VocePilastro: nome = "0000Pilastro"; p = in.Pilastri[k].Posizione; break;
        case VoceCaricoConcentrato: nome = "0000Carico concentrato"; p = in.CarichiConcentrati[k].Posizione; break;
        case VoceParete: nome = "0000Parete"; p = in.Pareti[k].Asse.front(); break;
        case VoceNervatura: nome = "0000Nervatura"; p = in.Nervature[k].Vertici.front(); break;
        case VoceCaricoDistribuito: nome = "0000Carico distribuito"; p = in.CarichiDistribuiti[k].Vertici.front(); break;
        case VoceCaricoLineare: nome = "0000Carico lineare"; p = in.CarichiLineari[k].Inizio; break;
        default: continue;
        }
        righe.push_back(suite::TestoNumerato(nome) + " " + std::to_string(o.Numero) + TestoPosizione(p));
    }
    return righe;
}

std::vector<std::string> ForiSenzaPiastra(const IngressoGeneratore& in, const GeneratoreVOMA& g) {
    std::vector<std::vector<PuntoPiano>> zone, fori;
    std::vector<int> numeri;
    ZoneEFori(g, zone, fori, numeri);
    std::vector<std::string> righe;
    for (std::size_t k = 0; k < fori.size(); ++k)
        if (ForoSenzaPiastra(fori[k], zone))
            righe.push_back(suite::TestoNumerato("0000Foro") + " " + std::to_string(numeri[k]) +
                            TestoPosizione(in.Fori[static_cast<std::size_t>(numeri[k] - 1)].front()));
    return righe;
}

std::vector<std::string> CarichiLineariLarghezza(const IngressoGeneratore& in, bool negativa) {
    std::vector<std::string> righe;
    for (std::size_t k = 0; k < in.CarichiLineari.size(); ++k) {
        const double b = in.CarichiLineari[k].Larghezza;
        if (negativa ? b < 0 : !(b > 0) && !(b < 0))
            righe.push_back(suite::TestoNumerato("0000Carico lineare") + " " + std::to_string(k + 1) +
                            TestoPosizione(in.CarichiLineari[k].Inizio));
    }
    return righe;
}

std::vector<std::string> ParetiNonUtilizzabili(const IngressoGeneratore& in) {
    std::vector<std::string> righe;
    for (std::size_t k = 0; k < in.Pareti.size(); ++k) {
        const auto& w = in.Pareti[k];
        const bool altezza = std::isfinite(w.Altezza) && w.Altezza >= 0;
        // A modulus that is not a number makes no spring (the wall is fixed);
        // an infinite one would write infinite springs.
        const bool modulo = !std::isinf(w.E);
        if (!altezza || !modulo)
            righe.push_back(suite::TestoNumerato("0000Parete") + " " + std::to_string(k + 1) +
                            (w.Asse.empty() ? std::string() : TestoPosizione(w.Asse.front())));
    }
    return righe;
}

std::vector<std::string> PerditeFusione(const IngressoGeneratore& in, const GeneratoreVOMA& g,
                                        const std::vector<double>& primaX, const std::vector<double>& primaY) {
    const auto prima = [&](const TVoceGeometria& v) {
        std::vector<PuntoPiano> f;
        for (int k = v.PrimoPunto; k <= v.UltimoPunto; ++k)
            f.push_back({primaX[static_cast<std::size_t>(k)], primaY[static_cast<std::size_t>(k)]});
        return f;
    };
    const auto area = [](const std::vector<PuntoPiano>& f) { return f.size() < 3 ? 0.0 : std::fabs(AreaConSegno(f)); };
    // The merge moves points to means of coordinates: what it takes beyond a
    // millionth of a figure's area is a part of the figure, not round-off.
    constexpr double arrotondamento = 1e-6;
    const auto nulla = [&](double dopo, double disegnata) { return disegnata > 0 && dopo <= arrotondamento * disegnata; };
    std::vector<std::string> righe;
    const std::string senzaArea = ": " + suite::TestoNumerato("0000impronta senza area");
    // A wall's or a rib's footprint is its segments' items together.
    std::vector<double> paretePrima(in.Pareti.size() + 1, 0), pareteDopo(in.Pareti.size() + 1, 0);
    std::vector<double> nervaturaPrima(in.Nervature.size() + 1, 0), nervaturaDopo(in.Nervature.size() + 1, 0);
    for (std::size_t d = 1; d < g.VociGeometria.size(); ++d) {
        const TVoceGeometria& v = g.VociGeometria[d];
        const auto k = static_cast<std::size_t>(v.Oggetto - 1);
        if (v.Tipo == VoceParete) {
            const auto w = static_cast<std::size_t>(g.SegmentiParete[static_cast<std::size_t>(v.Oggetto)].Parete);
            paretePrima[w] += area(prima(v));
            pareteDopo[w] += area(FiguraVoce(g, v));
        } else if (v.Tipo == VoceNervatura) {
            const auto r = static_cast<std::size_t>(g.NervaturaSegmento[static_cast<std::size_t>(v.Oggetto)]);
            nervaturaPrima[r] += area(prima(v));
            nervaturaDopo[r] += area(FiguraVoce(g, v));
        } else if (v.Tipo == VoceCaricoDistribuito && nulla(area(FiguraVoce(g, v)), area(prima(v)))) {
            righe.push_back(suite::TestoNumerato("0000Carico distribuito") + " " + std::to_string(v.Oggetto) +
                            TestoPosizione(in.CarichiDistribuiti[k].Vertici.front()) + senzaArea);
        } else if (v.Tipo == VoceCaricoLineare && nulla(area(FiguraVoce(g, v)), area(prima(v)))) {
            righe.push_back(suite::TestoNumerato("0000Carico lineare") + " " + std::to_string(v.Oggetto) +
                            TestoPosizione(in.CarichiLineari[k].Inizio) + senzaArea);
        }
    }
    for (std::size_t k = 0; k < in.CarichiPareti.size(); ++k) {
        const auto w = static_cast<std::size_t>(in.CarichiPareti[k].Parete);
        if (w >= 1 && w < paretePrima.size() && nulla(pareteDopo[w], paretePrima[w]))
            righe.push_back(suite::TestoNumerato("0000Carico su parete") + " " + std::to_string(k + 1) +
                            TestoPosizione(in.Pareti[w - 1].Asse.front()) + senzaArea);
    }
    // A wall or rib merged away would leave the slab without the support or
    // the stiffness the user drew.
    for (std::size_t r = 1; r < nervaturaPrima.size(); ++r)
        if (nulla(nervaturaDopo[r], nervaturaPrima[r]))
            righe.push_back(suite::TestoNumerato("0000Nervatura") + " " + std::to_string(r) +
                            TestoPosizione(in.Nervature[r - 1].Vertici.front()) + senzaArea);
    for (std::size_t w = 1; w < paretePrima.size(); ++w)
        if (nulla(pareteDopo[w], paretePrima[w]))
            righe.push_back(suite::TestoNumerato("0000Parete") + " " + std::to_string(w) +
                            TestoPosizione(in.Pareti[w - 1].Asse.front()) + senzaArea);
    // A zone loses what of its outline as drawn the outline as merged no
    // longer covers: a strip along an edge drawn within the spacing of
    // another line is left without elements, and without its loads.
    const std::string lunghezza = suite::Impostazioni().NomiUnita[suite::Lunghezza];
    for (std::size_t d = 1; d < g.VociGeometria.size(); ++d) {
        const TVoceGeometria& v = g.VociGeometria[d];
        if (v.Tipo != VoceZona) continue;
        const std::vector<PuntoPiano> disegnata = prima(v), fusa = FiguraVoce(g, v);
        const double intera = area(disegnata);
        const double persa = intera - (area(fusa) > 0 ? AreaIntersezione(disegnata, fusa) : 0);
        if (intera > 0 && persa > arrotondamento * intera)
            righe.push_back(suite::TestoNumerato("0000Zona") + " " + std::to_string(v.Oggetto) +
                            TestoPosizione(disegnata.front()) + ": " + suite::TestoNumerato("0000area senza elementi") +
                            " " + suite::FormatoGenerale(persa, 7) + " " + lunghezza + "² " +
                            suite::TestoNumerato("0000di") + " " + suite::FormatoGenerale(intera, 7) + " " + lunghezza + "²");
    }
    return righe;
}

std::vector<std::string> CarichiNonApplicati(const IngressoGeneratore& in, const GeneratoreVOMA& g,
                                             const CarichiGenerati& car) {
    const std::string unita = suite::Impostazioni().NomiUnita[suite::Forza];
    // A load's force over its own figure, and the size of its pressures
    // there: the mesh follows the figures to round-off, so what the model
    // misses beyond a ten-thousandth of that size is a part with no slab under it.
    struct Forza {
        double Totale = 0, Misura = 0;
    };
    const auto integrale = [](const std::vector<PuntoPiano>& f, double a, double b, double c) {
        if (f.size() < 3) return Forza{};
        const MomentiArea m = MomentiPoligono(f);
        double massima = 0;
        for (const PuntoPiano& x : f) massima = std::max(massima, std::fabs(a * x.x + b * x.y + c));
        return Forza{a * m.Sx + b * m.Sy + c * m.Area, massima * m.Area};
    };
    // A strip's pressure is the plane through three of its corners (the
    // model's, through the strip as drawn); the figure is the item the mesh follows.
    const auto striscia = [&](const std::array<PuntoPiano, 4>& q, const std::array<double, 4>& p,
                              const std::vector<PuntoPiano>& f) {
        double a = 0, b = 0, c = 0;
        if (!PianoPerTrePunti({{{q[0].x, q[0].y, p[0]}, {q[1].x, q[1].y, p[1]}, {q[2].x, q[2].y, p[2]}}}, a, b, c))
            return Forza{};  // no width or no length: the model has no load either
        return integrale(f, a, b, c);
    };
    const auto voce = [&](int tipo, int oggetto) -> const TVoceGeometria* {
        for (std::size_t d = 1; d < g.VociGeometria.size(); ++d)
            if (g.VociGeometria[d].Tipo == tipo && g.VociGeometria[d].Oggetto == oggetto) return &g.VociGeometria[d];
        return nullptr;
    };
    std::vector<std::string> righe;
    const auto riga = [&](const Forza& f, double nelModello, const char* nome, std::size_t k, const PuntoPiano& inizio) {
        const double mancante = f.Totale - nelModello;
        if (std::fabs(mancante) > 1e-4 * f.Misura)
            righe.push_back(suite::TestoNumerato(nome) + " " + std::to_string(k + 1) + TestoPosizione(inizio) + ": " +
                            suite::TestoNumerato("0000forza non applicata") + " " +
                            suite::FormatoGenerale(mancante, 7) + " " + unita);
    };
    for (std::size_t k = 0; k < in.CarichiDistribuiti.size() && k < car.ForzaDistribuiti.size(); ++k) {
        const auto& q = in.CarichiDistribuiti[k];
        const TVoceGeometria* v = voce(VoceCaricoDistribuito, static_cast<int>(k) + 1);
        if (!v || v->NumPunti < 3) continue;
        riga(integrale(FiguraVoce(g, *v), 0, 0, q.Pressione),
             car.ForzaDistribuiti[k] + car.EsclusaDistribuiti[k], "0000Carico distribuito", k, q.Vertici.front());
    }
    for (std::size_t k = 0; k < in.CarichiLineari.size() && k < car.ForzaLineari.size(); ++k) {
        const auto& l = in.CarichiLineari[k];
        const TVoceGeometria* v = voce(VoceCaricoLineare, static_cast<int>(k) + 1);
        if (!v || v->NumPunti != 4 || !(l.Larghezza > 0)) continue;
        const std::vector<PuntoPiano> f = FiguraVoce(g, *v);
        riga(striscia({f[0], f[1], f[2], f[3]}, PressioniStriscia(l.V1, l.V2, l.M1, l.M2, l.Larghezza), f), car.ForzaLineari[k],
             "0000Carico lineare", k, l.Inizio);
    }
    // A wall's load acts on the wall's footprint, segment by segment.
    for (std::size_t k = 0; k < in.CarichiPareti.size() && k < car.ForzaPareti.size(); ++k) {
        const auto& cp = in.CarichiPareti[k];
        if (cp.Parete < 1 || static_cast<std::size_t>(cp.Parete) > in.Pareti.size() ||
            in.Pareti[static_cast<std::size_t>(cp.Parete - 1)].Asse.empty())
            continue;
        Forza somma;
        for (int s = 1; s <= g.NumSegmentiParete; ++s) {
            const TSegmentoParete& u = g.SegmentiParete[static_cast<std::size_t>(s)];
            const TVoceGeometria* v = voce(VoceParete, s);
            if (u.Parete != cp.Parete || static_cast<std::size_t>(u.Segmento) >= cp.Valori.size() || u.Spessore == 0 || !v)
                continue;
            const auto& S = cp.Valori[static_cast<std::size_t>(u.Segmento)];
            const Forza f = striscia(u.Spigoli, PressioniStriscia(S[0], S[1], S[2], S[3], u.Spessore), FiguraVoce(g, *v));
            somma.Totale += f.Totale;
            somma.Misura += f.Misura;
        }
        riga(somma, car.ForzaPareti[k], "0000Carico su parete", k, in.Pareti[static_cast<std::size_t>(cp.Parete - 1)].Asse.front());
    }
    return righe;
}

namespace {

/// Repeatedly merges the closest pair of representatives (first pair in
/// position order on ties) while it is closer than d: the representative of
/// the earlier position moves to the midpoint, the later one goes, and its
/// points take the earlier one's label. A queue of pair distances ordered by
/// (distance, i, j) finds the same pair as a full search of all pairs.
template <int Dim>
std::vector<int> UnisciVicini(const std::vector<std::array<double, Dim>>& punti, double d) {
    const int n = static_cast<int>(punti.size());
    std::vector<int> etichetta(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) etichetta[static_cast<std::size_t>(i)] = i;
    if (!(d > 0) || n < 2) return etichetta;
    std::vector<std::array<double, Dim>> rap = punti;
    std::vector<char> vivo(static_cast<std::size_t>(n), 1);
    std::vector<int> versione(static_cast<std::size_t>(n), 0);
    auto distanza = [&](int i, int j) {
        double s = 0;
        for (int k = 0; k < Dim; ++k) {
            const double v = rap[static_cast<std::size_t>(i)][k] - rap[static_cast<std::size_t>(j)][k];
            s += v * v;
        }
        return Dim == 1 ? std::fabs(rap[static_cast<std::size_t>(i)][0] - rap[static_cast<std::size_t>(j)][0]) : std::sqrt(s);
    };
    using Coppia = std::tuple<double, int, int, int, int>;  // distance, i, j, versions of i and j
    std::priority_queue<Coppia, std::vector<Coppia>, std::greater<Coppia>> coda;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            const double dij = distanza(i, j);
            if (dij < d) coda.emplace(dij, i, j, 0, 0);
        }
    std::vector<std::vector<int>> membri(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) membri[static_cast<std::size_t>(i)] = {i};
    int vivi = n;
    while (vivi >= 2 && !coda.empty()) {
        const auto [dij, i, j, vi, vj] = coda.top();
        coda.pop();
        const auto I = static_cast<std::size_t>(i), J = static_cast<std::size_t>(j);
        if (!vivo[I] || !vivo[J] || versione[I] != vi || versione[J] != vj) continue;
        for (int k = 0; k < Dim; ++k) rap[I][k] = (rap[I][k] + rap[J][k]) / 2;
        vivo[J] = 0;
        --vivi;
        ++versione[I];
        for (int p : membri[J]) etichetta[static_cast<std::size_t>(p)] = i;
        membri[I].insert(membri[I].end(), membri[J].begin(), membri[J].end());
        membri[J].clear();
        for (int k = 0; k < n; ++k) {
            if (k == i || !vivo[static_cast<std::size_t>(k)]) continue;
            const double dk = distanza(std::min(i, k), std::max(i, k));
            if (dk < d)
                coda.emplace(dk, std::min(i, k), std::max(i, k), versione[static_cast<std::size_t>(std::min(i, k))],
                             versione[static_cast<std::size_t>(std::max(i, k))]);
        }
    }
    return etichetta;
}

/// Every point takes the mean of the values (before the merge) of its label.
void MediaPerEtichetta(const std::vector<int>& etichetta, std::vector<double>& v) {
    std::vector<double> somma(v.size(), 0);
    std::vector<int> conta(v.size(), 0);
    for (std::size_t p = 0; p < v.size(); ++p) {
        somma[static_cast<std::size_t>(etichetta[p])] += v[p];
        ++conta[static_cast<std::size_t>(etichetta[p])];
    }
    for (std::size_t p = 0; p < v.size(); ++p)
        v[p] = somma[static_cast<std::size_t>(etichetta[p])] / conta[static_cast<std::size_t>(etichetta[p])];
}

std::vector<double> Linee(const std::vector<double>& valori, double t, int intervalli) {
    std::vector<double> l;
    for (double v : valori)
        if (std::none_of(l.begin(), l.end(), [&](double w) { return std::fabs(w - v) < t; })) l.push_back(v);
    auto ordinaEPulisci = [&] {
        std::stable_sort(l.begin(), l.end());
        std::vector<double> tenuti;
        for (double v : l)
            if (std::none_of(tenuti.begin(), tenuti.end(), [&](double w) { return std::fabs(w - v) < t; }))
                tenuti.push_back(v);
        l = tenuti;
    };
    ordinaEPulisci();
    const std::size_t K = l.size();
    if (K >= 2) {
        const double span = l.back() - l.front();
        for (std::size_t k = 0; k + 1 < K; ++k) {
            const double gap = l[k + 1] - l[k];
            const std::int64_t m = suite::Arrotonda(gap * intervalli / span);
            for (std::int64_t i = 1; i <= m; ++i) {
                l.push_back(l[k] + static_cast<double>(i) * gap / static_cast<double>(m));
                if (static_cast<int>(l.size()) > 4 * MaxLinee)
                    throw LimiteGeneratore(suite::TestoNumerato("0000Numero linee internodo eccessivo."));
            }
        }
        ordinaEPulisci();
    }
    if (static_cast<int>(l.size()) > MaxLinee)
        throw LimiteGeneratore(suite::TestoNumerato("0000Numero linee internodo eccessivo."));
    return l;
}

}  // namespace

void AllineaPunti(int P, std::vector<double>& X, std::vector<double>& Y, double s) {
    std::vector<std::array<double, 2>> punti;
    for (int i = 1; i <= P; ++i) punti.push_back({X[static_cast<std::size_t>(i)], Y[static_cast<std::size_t>(i)]});
    const std::vector<int> e2 = UnisciVicini<2>(punti, 2 * s);
    std::vector<double> x(X.begin() + 1, X.begin() + 1 + P), y(Y.begin() + 1, Y.begin() + 1 + P);
    MediaPerEtichetta(e2, x);
    MediaPerEtichetta(e2, y);
    for (std::vector<double>* v : {&x, &y}) {
        std::vector<std::array<double, 1>> valori;
        for (double w : *v) valori.push_back({w});
        MediaPerEtichetta(UnisciVicini<1>(valori, s), *v);
    }
    std::copy(x.begin(), x.end(), X.begin() + 1);
    std::copy(y.begin(), y.end(), Y.begin() + 1);
}

void CalcolaLineeInternodo(int P, const std::vector<double>& X, const std::vector<double>& Y, double t,
                           int nx, int ny, std::vector<double>& lineeY, std::vector<double>& lineeX) {
    lineeY = Linee(std::vector<double>(Y.begin() + 1, Y.begin() + 1 + P), t, nx);
    lineeX = Linee(std::vector<double>(X.begin() + 1, X.begin() + 1 + P), t, ny);
}

}  // namespace wolb
