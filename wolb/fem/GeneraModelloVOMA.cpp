// Property groups, restraints, loads and the model file of the generator, and
// the driver that runs the whole generation.
#include "wolb/fem/GeneraModelloVOMA.h"

#include <cmath>

#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "foundation/Unita.h"
#include "wolb/fem/ElementiVOMA.h"
#include "wolb/fem/ModelloVOMA.h"

namespace wolb {

void OggettiStrutturali(const IngressoGeneratore& in, GeneratoreVOMA& g) {
    g.ValoreGruppo.assign(1, 0);
    auto numera = [&](std::vector<int>& gruppi, std::size_t quanti, auto valore) {
        gruppi.assign(quanti + 1, 0);
        for (std::size_t k = 1; k <= quanti; ++k) {
            g.ValoreGruppo.push_back(valore(k - 1));
            gruppi[k] = static_cast<int>(g.ValoreGruppo.size()) - 1;
        }
    };
    numera(g.GruppoZona, in.Zone.size(), [&](std::size_t k) { return in.Zone[k].Spessore; });
    numera(g.GruppoNervatura, in.Nervature.size(), [&](std::size_t k) { return in.Nervature[k].Altezza; });
    numera(g.GruppoParete, in.Pareti.size(), [&](std::size_t k) { return in.Pareti[k].Altezza; });
    g.NumGruppiGen = static_cast<int>(g.ValoreGruppo.size()) - 1;
}

void AssegnaGruppoElemento(const IngressoGeneratore& in, GeneratoreVOMA& g, std::size_t e) {
    TElementoGen& el = g.ElementiGen[e];
    double v = 0;
    int G = 0;
    el.CarichiDistribuiti.clear();
    el.CarichiLineari.clear();
    // A rib or wall takes the element from a zone when it has a value, and from
    // another rib or wall only with a larger one.
    auto prendi = [&](int tipo, int numero, int gruppo) {
        const double valore = g.ValoreGruppo[static_cast<std::size_t>(gruppo)];
        if (!((el.TipoDecisivo == 1 && valore > 0) || valore > v)) return false;
        el.TipoDecisivo = tipo;
        el.Voce = numero;
        el.Gruppo = gruppo;
        G = gruppo;
        if (v > 0) v = valore;
        return true;
    };
    for (int d : g.MagliaElementi[e].Voci) {
        const TVoceGeometria& voce = g.VociGeometria[static_cast<std::size_t>(d)];
        const int k = voce.Oggetto;
        switch (voce.Tipo) {
            case VoceZona:
                el.TipoDecisivo = 1;
                el.Voce = k;
                el.Gruppo = G = g.GruppoZona[static_cast<std::size_t>(k)];
                el.Zona = k;
                v = g.ValoreGruppo[static_cast<std::size_t>(G)];
                break;
            case VoceNervatura:
                if (prendi(2, k, g.GruppoNervatura[static_cast<std::size_t>(g.NervaturaSegmento[static_cast<std::size_t>(k)])]))
                    el.SegmentoNervatura = k;
                break;
            case VoceParete: {
                const int parete = g.SegmentiParete[static_cast<std::size_t>(k)].Parete;
                if (prendi(3, k, g.GruppoParete[static_cast<std::size_t>(parete)]))
                    el.SegmentoParete = k;
                // A wall of no height rests the slab on its footprint (or
                // loads it) without being a thickness: it marks the element
                // for its restraint and loads, and the zone keeps the
                // element's group. A wall with a height that took the
                // element, or takes it later, keeps its own segment.
                else if (SenzaAltezza(in.Pareti[static_cast<std::size_t>(parete - 1)]) && el.SegmentoParete == 0)
                    el.SegmentoParete = k;
                break;
            }
            case VoceCaricoDistribuito:
                el.TipoDecisivo = 4;
                el.Voce = k;
                el.Gruppo = G;
                el.CarichiDistribuiti.push_back(k);
                break;
            case VoceCaricoLineare:
                el.TipoDecisivo = 5;
                el.Voce = k;
                el.Gruppo = G;
                el.CarichiLineari.push_back(k);
                break;
            default:
                break;
        }
    }
}

VincoliGenerati CalcolaVincoli(const IngressoGeneratore& in, const GeneratoreVOMA& g) {
    const std::size_t NN = g.NodiGen.size() - 1;
    VincoliGenerati v;
    v.Codici.assign(NN + 1, {});
    v.Molle.assign(NN + 1, {});
    for (std::size_t i = 1; i <= NN; ++i) {
        const int voce = g.NodiGen[i].Pilastro;
        if (voce == 0) continue;
        const auto& c = in.Pilastri[static_cast<std::size_t>(g.VociGeometria[static_cast<std::size_t>(voce)].Oggetto - 1)];
        if (c.Tipo == 1) continue;
        const auto n = static_cast<std::size_t>(g.NuovoNumeroNodo[i]);
        if (c.E > 0 && c.Altezza > 0) {
            const double k1 = c.E * (c.A * c.B * c.B * c.B / 12) / c.Altezza;
            const double k2 = c.E * (c.A * c.A * c.A * c.B / 12) / c.Altezza;
            // |cos| and |sin| keep both springs positive at any rotation.
            const double co = std::fabs(std::cos(c.Rotazione)), si = std::fabs(std::sin(c.Rotazione));
            v.Codici[n] = {0, 0, 0};
            v.Molle[n] = {c.E * c.A * c.B / c.Altezza, co * k1 + si * k2, si * k1 + co * k2};
        } else {
            v.Codici[n] = {1, 0, 0};
            v.Molle[n] = {0, 0, 0};
        }
    }
    for (std::size_t e = 1; e < g.ElementiGen.size(); ++e) {
        const TElementoGen& el = g.ElementiGen[e];
        if (el.SegmentoParete == 0) continue;
        const auto& w = in.Pareti[static_cast<std::size_t>(g.SegmentiParete[static_cast<std::size_t>(el.SegmentoParete)].Parete - 1)];
        if (w.Tipo == 1) continue;
        const int n = 2 * el.NumVertici;
        auto nodo = [&](int j) -> const TNodoMaglia& {
            const int p = (j - 1 + n) % n + 1;
            return g.NodiGen[static_cast<std::size_t>(el.Nodi[static_cast<std::size_t>(p)])];
        };
        auto nuovo = [&](int j) { return static_cast<std::size_t>(g.NuovoNumeroNodo[static_cast<std::size_t>(el.Nodi[static_cast<std::size_t>(j)])]); };
        if (w.E > 0 && w.Altezza > 0) {
            std::vector<PuntoPiano> contorno;
            double Pm = 0;
            for (int j = 1; j <= n; ++j) {
                contorno.push_back({nodo(j).x, nodo(j).y});
                Pm += std::hypot(nodo(j + 1).x - nodo(j).x, nodo(j + 1).y - nodo(j).y);
            }
            // The generated elements run clockwise.
            const double A = -AreaConSegno(contorno);
            if (!(Pm > 0)) continue;
            for (int j = 1; j <= n; ++j) {
                const double L = (std::hypot(nodo(j).x - nodo(j - 1).x, nodo(j).y - nodo(j - 1).y) +
                                  std::hypot(nodo(j + 1).x - nodo(j).x, nodo(j + 1).y - nodo(j).y)) / 2;
                v.Molle[nuovo(j)][0] += w.E * A * L / (Pm * w.Altezza);
                v.Codici[nuovo(j)][0] = 0;
            }
        } else {
            for (int j = 1; j <= n; ++j) v.Codici[nuovo(j)][0] = 1;
        }
    }
    return v;
}

bool CaricoSuParete(const IngressoGeneratore& in, const GeneratoreVOMA& g, std::size_t e, double p) {
    const int u = g.ElementiGen[e].SegmentoParete;
    if (u == 0) return true;
    switch (in.Pareti[static_cast<std::size_t>(g.SegmentiParete[static_cast<std::size_t>(u)].Parete - 1)].Tipo) {
        case 0: return p >= 0;
        case 1: return p <= 0;
        default: return false;
    }
}

std::array<double, 4> PressioniStriscia(double S1, double S2, double S3, double S4, double t) {
    const double m = t * t / 6;
    return {S1 / t - S3 / m, S2 / t - S4 / m, S2 / t + S4 / m, S1 / t + S3 / m};
}

bool PianoPerTrePunti(const std::array<std::array<double, 3>, 3>& p, double& a, double& b, double& c) {
    const double x1 = p[1][0] - p[0][0], y1 = p[1][1] - p[0][1], z1 = p[1][2] - p[0][2];
    const double x2 = p[2][0] - p[0][0], y2 = p[2][1] - p[0][1], z2 = p[2][2] - p[0][2];
    const double det = x1 * y2 - x2 * y1;
    if (det == 0 || !std::isfinite(det)) return false;
    a = (z1 * y2 - z2 * y1) / det;
    b = (x1 * z2 - x2 * z1) / det;
    c = p[0][2] - a * p[0][0] - b * p[0][1];
    return true;
}

double ForzaSuElemento(const GeneratoreVOMA& g, std::size_t e, const std::array<double, 4>& p) {
    const TElementoGen& el = g.ElementiGen[e];
    const auto angolo = [&](int k) -> const TNodoMaglia& {
        return g.NodiGen[static_cast<std::size_t>(el.Nodi[static_cast<std::size_t>(2 * k + 1)])];
    };
    // A fan of triangles from the first corner: the pressure is linear over
    // each, so each carries its area times the mean of its corner pressures.
    double forza = 0;
    for (int k = 1; k + 1 < el.NumVertici; ++k) {
        const TNodoMaglia &a = angolo(0), &b = angolo(k), &c = angolo(k + 1);
        const double area = std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        forza += area * (p[0] + p[static_cast<std::size_t>(k)] + p[static_cast<std::size_t>(k + 1)]) / 3;
    }
    return forza;
}

CarichiGenerati CalcolaCarichi(const IngressoGeneratore& in, const GeneratoreVOMA& g) {
    CarichiGenerati r;
    const int C = static_cast<int>(in.NomiCondizioni.size());
    const std::size_t NN = g.NodiGen.size() - 1, E = g.ElementiGen.size() - 1;

    // Nodal loads: every column and concentrated load marking a node, once each.
    for (std::size_t nuovo = 1; nuovo <= NN; ++nuovo) {
        const TNodoMaglia& nodo = g.NodiGen[static_cast<std::size_t>(g.OrdineNodi[nuovo])];
        if (nodo.Marcatori.empty()) continue;
        for (int j = 1; j <= C; ++j) {
            std::array<double, 3> s{};
            for (int voce : nodo.Marcatori) {
                const TVoceGeometria& v = g.VociGeometria[static_cast<std::size_t>(voce)];
                if (v.Tipo == VocePilastro) {
                    for (const auto& cp : in.CarichiPilastri)
                        if (cp.Pilastro == v.Oggetto && cp.Condizione == j)
                            for (int k = 0; k < 3; ++k) s[static_cast<std::size_t>(k)] += cp.Valori[static_cast<std::size_t>(k)];
                } else {
                    const auto& q = in.CarichiConcentrati[static_cast<std::size_t>(v.Oggetto - 1)];
                    if (q.Condizione == j) {
                        s[0] += q.Fz;
                        s[1] += q.Mx;
                        s[2] += q.My;
                    }
                }
            }
            if (s[0] != 0 || s[1] != 0 || s[2] != 0)
                r.Nodali.push_back({j, static_cast<int>(nuovo), static_cast<int>(nuovo), 1, s[0], s[1], s[2]});
        }
    }

    // Variable loads of walls and line-load strips: a plane through three corner
    // pressures, taken at the element's corners.
    auto pressioni = [&](std::size_t e, const std::array<PuntoPiano, 4>& spigoli, const std::array<double, 4>& p,
                         std::array<double, 4>& angoli) {
        double a, b, c;
        if (!PianoPerTrePunti({{{spigoli[0].x, spigoli[0].y, p[0]}, {spigoli[1].x, spigoli[1].y, p[1]},
                                {spigoli[2].x, spigoli[2].y, p[2]}}},
                              a, b, c))
            return false;  // a strip of no width or a wall of no thickness loads nothing
        const TElementoGen& el = g.ElementiGen[e];
        for (int k = 0; k < 4; ++k) {
            const int angolo = k < el.NumVertici ? k : 0;
            const TNodoMaglia& n = g.NodiGen[static_cast<std::size_t>(el.Nodi[static_cast<std::size_t>(2 * angolo + 1)])];
            angoli[static_cast<std::size_t>(k)] = a * n.x + b * n.y + c;
        }
        return true;
    };
    auto piano = [&](std::size_t e, int condizione, const std::array<PuntoPiano, 4>& spigoli,
                     const std::array<double, 4>& p) {
        TRecCaricoVariabile rec{condizione, static_cast<int>(e), {}};
        if (!pressioni(e, spigoli, p, rec.Pressioni)) return 0.0;
        r.Variabili.push_back(rec);
        return ForzaSuElemento(g, e, rec.Pressioni);
    };
    r.ForzaDistribuiti.assign(in.CarichiDistribuiti.size(), 0);
    r.EsclusaDistribuiti.assign(in.CarichiDistribuiti.size(), 0);
    r.ForzaLineari.assign(in.CarichiLineari.size(), 0);
    r.ForzaPareti.assign(in.CarichiPareti.size(), 0);
    for (std::size_t e = 1; e <= E; ++e) {
        const TElementoGen& el = g.ElementiGen[e];
        if (el.SegmentoParete != 0) {
            const TSegmentoParete& u = g.SegmentiParete[static_cast<std::size_t>(el.SegmentoParete)];
            const auto valori = [&](const IngressoGeneratore::CaricoParete& cp) -> const std::array<double, 4>* {
                if (cp.Parete != u.Parete || static_cast<std::size_t>(u.Segmento) >= cp.Valori.size()) return nullptr;
                return &cp.Valori[static_cast<std::size_t>(u.Segmento)];
            };
            for (int j = 1; j <= C; ++j) {
                std::array<double, 4> S{};
                for (const auto& cp : in.CarichiPareti)
                    if (const auto* v = valori(cp); v && cp.Condizione == j)
                        for (int k = 0; k < 4; ++k) S[static_cast<std::size_t>(k)] += (*v)[static_cast<std::size_t>(k)];
                if ((S[0] != 0 || S[1] != 0 || S[2] != 0 || S[3] != 0) && u.Spessore != 0)
                    piano(e, j, u.Spigoli, PressioniStriscia(S[0], S[1], S[2], S[3], u.Spessore));
                // The record sums the wall's loads of the condition; each
                // load's share is its own plane over the element.
                for (std::size_t k = 0; k < in.CarichiPareti.size(); ++k) {
                    const auto* v = valori(in.CarichiPareti[k]);
                    std::array<double, 4> angoli{};
                    if (v && in.CarichiPareti[k].Condizione == j && u.Spessore != 0 &&
                        pressioni(e, u.Spigoli, PressioniStriscia((*v)[0], (*v)[1], (*v)[2], (*v)[3], u.Spessore), angoli))
                        r.ForzaPareti[k] += ForzaSuElemento(g, e, angoli);
                }
            }
        }
        for (int k : el.CarichiLineari) {
            const auto& l = in.CarichiLineari[static_cast<std::size_t>(k - 1)];
            if (l.Larghezza == 0) continue;
            const TVoceGeometria* voce = nullptr;
            for (std::size_t d = 1; d < g.VociGeometria.size(); ++d)
                if (g.VociGeometria[d].Tipo == VoceCaricoLineare && g.VociGeometria[d].Oggetto == k) voce = &g.VociGeometria[d];
            std::array<PuntoPiano, 4> spigoli;
            for (int q = 0; q < 4; ++q)
                spigoli[static_cast<std::size_t>(q)] = {g.PuntiX[static_cast<std::size_t>(voce->PrimoPunto + q)],
                                                        g.PuntiY[static_cast<std::size_t>(voce->PrimoPunto + q)]};
            r.ForzaLineari[static_cast<std::size_t>(k - 1)] +=
                piano(e, l.Condizione, spigoli, PressioniStriscia(l.V1, l.V2, l.M1, l.M2, l.Larghezza));
        }
    }

    // Uniform loads: runs of consecutive qualifying elements, zone loads first.
    auto runs = [&](int condizione, double p, auto qualifica) {
        double forza = 0;
        for (std::size_t e = 1; e <= E; ++e) {
            if (!qualifica(e)) continue;
            std::size_t f = e;
            while (f + 1 <= E && qualifica(f + 1)) ++f;
            r.Uniformi.push_back({condizione, static_cast<int>(e), static_cast<int>(f), 1, p});
            for (std::size_t i = e; i <= f; ++i) forza += ForzaSuElemento(g, i, {p, p, p, p});
            e = f;
        }
        return forza;
    };
    for (const auto& z : in.CarichiZone)
        runs(z.Condizione, z.Pressione,
             [&](std::size_t e) { return g.ElementiGen[e].Zona == z.Zona && CaricoSuParete(in, g, e, z.Pressione); });
    for (std::size_t i = 0; i < in.CarichiDistribuiti.size(); ++i) {
        const auto& d = in.CarichiDistribuiti[i];
        const int k = static_cast<int>(i) + 1;
        const auto sotto = [&](std::size_t e) {
            const auto& l = g.ElementiGen[e].CarichiDistribuiti;
            return std::find(l.begin(), l.end(), k) != l.end();
        };
        r.ForzaDistribuiti[i] = runs(d.Condizione, d.Pressione,
                                     [&](std::size_t e) { return sotto(e) && CaricoSuParete(in, g, e, d.Pressione); });
        for (std::size_t e = 1; e <= E; ++e)
            if (sotto(e) && !CaricoSuParete(in, g, e, d.Pressione))
                r.EsclusaDistribuiti[i] += ForzaSuElemento(g, e, {d.Pressione, d.Pressione, d.Pressione, d.Pressione});
    }
    return r;
}

namespace {

/// The generated model in base units, ready for the model file's writer; false
/// (after the rigidity routine's own box) when a group is refused.
bool ModelloGenerato(const IngressoGeneratore& in, const GeneratoreVOMA& g, const VincoliGenerati& vinc,
                     const CarichiGenerati& car, const TModelloTerreno& terreno, DatiVOMA& d,
                     std::vector<int>& pezzi) {
    const auto& f = suite::Impostazioni().FattoriUnita;
    const double L = f[0], F = f[2], T = f[4], A = f[5];
    const auto& dg = in.DatiGeneraliPiastra;
    d.TitoloModello = in.IntestazioneModello;
    d.NNodi = static_cast<int>(g.NodiGen.size()) - 1;
    d.NElementi = static_cast<int>(g.ElementiGen.size()) - 1;
    d.NMateriali = g.NumGruppiGen;
    d.NCondizioni = static_cast<int>(in.NomiCondizioni.size());
    d.NCarNodali = static_cast<int>(car.Nodali.size());
    d.NCarSuperficie = static_cast<int>(car.Uniformi.size());
    d.NCarVariabili = static_cast<int>(car.Variabili.size());
    DimensionaModello(d);
    d.ModelloTerreno = terreno;
    d.ModelloTerreno.Costanti = {terreno.Costanti[0] / (F / (L * L * L)), terreno.Costanti[1] / (F / (L * L)),
                                 terreno.Costanti[2]};
    for (int c = 1; c <= d.NCondizioni; ++c) d.NomiCondizioniCalcolo[c] = in.NomiCondizioni[static_cast<std::size_t>(c - 1)];
    for (int i = 1; i <= d.NNodi; ++i) {
        const TNodoMaglia& n = g.NodiGen[static_cast<std::size_t>(g.OrdineNodi[static_cast<std::size_t>(i)])];
        d.CoordX[i] = n.x / L;
        d.CoordY[i] = n.y / L;
        d.CodiciVincolo[i] = vinc.Codici[static_cast<std::size_t>(i)];
        const auto& k = vinc.Molle[static_cast<std::size_t>(i)];
        d.CostantiMolla[i] = {k[0] / (F / L), k[1] / (F * L / A), k[2] / (F * L / A)};
    }
    pezzi.assign(static_cast<std::size_t>(d.NElementi) + 1, 0);
    int pezzo = 0;
    const int zone = static_cast<int>(in.Zone.size()), nervature = static_cast<int>(in.Nervature.size());
    for (int e = 1; e <= d.NElementi; ++e) {
        const TElementoGen& el = g.ElementiGen[static_cast<std::size_t>(e)];
        d.ElNumNodi[e] = 2 * el.NumVertici;
        d.ElRegola[e] = RegolaGenerata(d.ElNumNodi[e]);
        d.ElMateriale[e] = el.Gruppo;
        for (int k = 1; k <= d.ElNumNodi[e]; ++k)
            d.ElNodi[e][k] = g.NuovoNumeroNodo[static_cast<std::size_t>(el.Nodi[static_cast<std::size_t>(k)])];
        if (el.TipoDecisivo == 1) pezzo = el.Voce;
        else if (el.TipoDecisivo == 2) pezzo = zone + el.Voce;
        else if (el.TipoDecisivo == 3) pezzo = zone + nervature + el.Voce;
        pezzi[static_cast<std::size_t>(e)] = pezzo;
    }
    const double E = dg[5] / (F / (L * L)), nu = dg[6], kappa = dg[8];
    // Without the automatic self weight the model weighs nothing: the user's
    // loads carry the slab's weight, and the solver's self weight of the
    // first condition stays zero.
    const double pesoUnita = in.PesoProprioAutomatico ? dg[9] / (F / (L * L * L)) : 0;
    for (int m = 1; m <= d.NMateriali; ++m) {
        const double t = g.ValoreGruppo[static_cast<std::size_t>(m)] / L;
        RigidezzeLastra r;
        bool ok = false;
        RigidezzePiastra(t, E, nu, kappa, dg[7], r, ok);
        if (!ok) return false;
        d.ValoriMateriali[m] = {E, nu, kappa, t, pesoUnita, dg[10] / (1 / T), r.D, r.Dnu, r.D, r.Dt, r.S, r.S};
    }
    d.RecCarichiNodali.resize(1);
    d.RecCarichiSuperficie.resize(1);
    d.RecCarichiVariabili.resize(1);
    for (const auto& n : car.Nodali) d.RecCarichiNodali.push_back({n.Condizione, n.Primo, n.Ultimo, 1, n.Fz / F, n.Mx / (F * L), n.My / (F * L)});
    for (const auto& u : car.Uniformi) d.RecCarichiSuperficie.push_back({u.Condizione, u.Primo, u.Ultimo, 1, u.Pressione / (F / (L * L))});
    for (auto v : car.Variabili) {
        for (double& p : v.Pressioni) p /= F / (L * L);
        d.RecCarichiVariabili.push_back(v);
    }
    return true;
}

}  // namespace

UscitaGeneratore CreaModelloVOMA(const IngressoGeneratore& in, const std::string& cartella, GeneratoreVOMA& g) {
    UscitaGeneratore u;
    auto errore = [&](const std::string& messaggio) {
        u.Messaggio = messaggio;
        suite::Messaggi().Bip();
        suite::MostraErrore(messaggio);
        return u;
    };
    g = GeneratoreVOMA{};
    try {
        RaccogliGeometria(in, g);
        // A hole over a whole zone takes that part of the slab away: the
        // user is pointed at the hole, not at what stood on the zone.
        // An item off the slab would be left out of the model, and its points
        // would still stretch the internode lines over an extent the user did
        // not mean: the run stops and names it.
        // A line load of no width has no area to spread its force over: it
        // would be dropped, or spread over an area the user did not choose.
        std::string messaggio;
        const auto elenco = [&](const char* titolo, const std::vector<std::string>& righe) {
            if (righe.empty()) return;
            if (!messaggio.empty()) messaggio += "\n";
            messaggio += suite::TestoNumerato(titolo);
            for (const std::string& riga : righe) messaggio += "\n" + riga;
        };
        elenco("0000Fori che coprono un'intera zona:", ForiSenzaPiastra(in, g));
        elenco("0000Elementi fuori dalla piastra:", VociFuoriPiastra(in, g));
        elenco("0000Carichi lineari senza larghezza:", CarichiLineariLarghezza(in, false));
        elenco("0000Carichi lineari di larghezza negativa:", CarichiLineariLarghezza(in, true));
        // A wall's height is its group's thickness: one below zero or not a
        // number would be a material the solver cannot take.
        elenco("0000Pareti con altezza o modulo elastico non validi:", ParetiNonUtilizzabili(in));
        if (!messaggio.empty()) return errore(messaggio);
        const std::vector<double> primaX = g.PuntiX, primaY = g.PuntiY;
        GeneraMaglia(in, g);
        // The merge of close points is meant to spare slivers; when it takes
        // a load's whole footprint or a strip of a zone away, the model would
        // carry less than the user entered without a word: the user is told
        // which spacing does it and chooses whether to go on.
        if (const std::vector<std::string> righe = PerditeFusione(in, g, primaX, primaY); !righe.empty()) {
            std::string domanda = suite::TestoNumerato("0000La minima spaziatura tra le linee") + " (" +
                                  suite::FormatoGenerale(in.ParametriCreazione.MinimaSpaziatura, 7) + " " +
                                  suite::Impostazioni().NomiUnita[suite::Lunghezza] + ") " +
                                  suite::TestoNumerato("0000fonde punti vicini e il modello perde:");
            for (const std::string& riga : righe) domanda += "\n" + riga;
            domanda += "\n" + suite::TestoNumerato("0000Ridurre la minima spaziatura in \"Parametri generazione modello VOMA\".") +
                       "\n" + suite::TestoNumerato("0000Continuare?");
            suite::Messaggi().Bip();
            if (suite::Messaggi().Messaggio(suite::IconaMessaggio::Domanda, domanda, suite::PulsanteSi | suite::PulsanteNo,
                                            suite::PulsanteNo) != suite::PulsanteSi) {
                u.Messaggio = domanda;
                return u;
            }
        }
    } catch (const LimiteGeneratore& e) {
        return errore(e.what());
    }
    OggettiStrutturali(in, g);
    u.GruppoZona = g.GruppoZona;
    u.GruppoNervatura = g.GruppoNervatura;
    u.GruppoParete = g.GruppoParete;
    u.ElementiStrutturali.push_back({});
    for (const auto& z : in.Zone) u.ElementiStrutturali.push_back(z.Descrizione);
    for (const auto& r : in.Nervature) u.ElementiStrutturali.push_back(r.Descrizione);
    for (const auto& w : in.Pareti) u.ElementiStrutturali.push_back(w.Descrizione);
    const auto& dg = in.DatiGeneraliPiastra;
    u.TerrenoModello.Parola = dg[0] != 0 ? "-" : dg[1] != 0 ? "B" : "W";
    u.TerrenoModello.Costanti = {dg[2], dg[3], dg[4]};
    CompletaElementi(in, g);
    const CarichiGenerati carichi = CalcolaCarichi(in, g);
    // A load partly where the mesh makes no slab is carried only where it
    // does, as a wall or a column on the slab's edge loads only the slab
    // under it; the user is told what the model does not carry.
    if (const std::vector<std::string> righe = CarichiNonApplicati(in, g, carichi); !righe.empty()) {
        u.Avviso = suite::TestoNumerato("0000Carichi in parte fuori dalla piastra:");
        for (const std::string& riga : righe) u.Avviso += "\n" + riga;
    }
    const VincoliGenerati vincoli = CalcolaVincoli(in, g);

    // The factors are refreshed for the conversion and left as they were found.
    auto& fattori = suite::Impostazioni().FattoriUnita;
    const auto trovati = fattori;
    suite::ImpostaUnitaCorrenti();
    DatiVOMA d;
    std::vector<int> pezzi;
    const bool accettato = ModelloGenerato(in, g, vincoli, carichi, u.TerrenoModello, d, pezzi);
    fattori = trovati;
    if (!accettato) {
        u.Messaggio = suite::TestoNumerato("0000Coefficiente di Poisson errato");
        return u;
    }
    const int righe7 = static_cast<int>(in.Zone.size() + in.Nervature.size()) + g.NumSegmentiParete;
    const std::string nome = cartella + "LAST.PBB";
    if (!ScriviModelloFile(d, DialettoModello::Generatore(righe7, pezzi), nome))
        return errore(suite::TestoNumerato("0000Impossibile scrivere il file") + " " + nome);
    u.ElemStrutturale.assign(g.ElementiGen.size(), 0);
    for (std::size_t e = 1; e < g.ElementiGen.size(); ++e) u.ElemStrutturale[e] = g.ElementiGen[e].Gruppo;
    u.Scritto = true;
    if (!u.Avviso.empty()) {
        suite::Messaggi().Bip();
        suite::Messaggi().Messaggio(suite::IconaMessaggio::Avviso, u.Avviso, suite::PulsanteOK, suite::PulsanteOK);
    }
    return u;
}

}  // namespace wolb
