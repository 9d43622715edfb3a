// Building small frame models in tests, and reading results at one abscissa.
#pragma once

#include "kolv/frame/RisolviTelaio.h"
#include "kolv/frame/SollecitazioniAsta.h"
#include "kolv/frame/TdatiGOLP.h"

#include <string>
#include <vector>

namespace kolv::test {

struct Telaio {
    TdatiGOLP t;
    ContestoTelaio ctx;
    std::vector<std::string> messaggi;

    Telaio() {
        t.PesoProprioAste = false;
        ctx.Messaggi = [this](const std::string& m) { messaggi.push_back(m); };
    }

    int Nodo(double x, double y, int vx = 0, int vy = 0, int vr = 0) {
        const int n = ++t.NNodi;
        t.XNodo[n] = x;
        t.YNodo[n] = y;
        t.VincoloXNodo[n] = vx;
        t.VincoloYNodo[n] = vy;
        t.VincoloRotNodo[n] = vr;
        return n;
    }
    int Asta(int i, int j, double e, double a, double inerzia, int cerniere = 0) {
        const int m = ++t.NAste;
        t.NodoI[m] = i;
        t.NodoJ[m] = j;
        t.ModuloEAsta[m] = e;
        t.AreaAsta[m] = a;
        t.InerziaAsta[m] = inerzia;
        t.CerniereAsta[m] = cerniere;
        return m;
    }
    /// Transverse (rif 0) or global Y (rif 1, 2) linear load from qi to qj.
    int Distribuito(int m, double qi, double qj, int rif = 0, int cond = 1, double q1i = 0, double q1j = 0) {
        const int k = ++t.NCarichiDistribuiti;
        t.AstaCaricoDistribuito[k] = m;
        t.CondCaricoDistribuito[k] = cond;
        t.RifCaricoDistribuito[k] = rif;
        t.Q2InizCaricoDistribuito[k] = qi;
        t.Q2FinCaricoDistribuito[k] = qj;
        t.Q1InizCaricoDistribuito[k] = q1i;
        t.Q1FinCaricoDistribuito[k] = q1j;
        return k;
    }
    int Parziale(int m, double a, double b, double qs, double qe, int comp = 1, int rif = 0, int cond = 1) {
        const int k = ++t.NCarichiParziali;
        t.AstaCaricoParziale[k] = m;
        t.CondCaricoParziale[k] = cond;
        t.RifCaricoParziale[k] = rif;
        t.CompCaricoParziale[k] = comp;
        t.XInizCaricoParziale[k] = a;
        t.XFinCaricoParziale[k] = b;
        t.QInizCaricoParziale[k] = qs;
        t.QFinCaricoParziale[k] = qe;
        return k;
    }
    int Concentrato(int m, double x, double p1, double p2, int rif = 0, int cond = 1) {
        const int k = ++t.NCarichiConcentrati;
        t.AstaCaricoConcentrato[k] = m;
        t.CondCaricoConcentrato[k] = cond;
        t.RifCaricoConcentrato[k] = rif;
        t.XCaricoConcentrato[k] = x;
        t.P1CaricoConcentrato[k] = p1;
        t.P2CaricoConcentrato[k] = p2;
        return k;
    }
    int Coppia(int m, double x, double c, int cond = 1) {
        const int k = ++t.NCoppie;
        t.AstaCoppia[k] = m;
        t.CondCoppia[k] = cond;
        t.XCoppia[k] = x;
        t.ValoreCoppia[k] = c;
        return k;
    }
    int Nodale(int n, int dir, double v, int cond = 1) {
        const int k = ++t.NCarichiNodali;
        t.NodoCaricoNodale[k] = n;
        t.DirCaricoNodale[k] = dir;
        t.ValoreCaricoNodale[k] = v;
        t.CondCaricoNodale[k] = cond;
        return k;
    }
    int Cedimento(int n, int dir, double v, int cond = 1) {
        const int k = ++t.NCedimenti;
        t.NodoCedimento[k] = n;
        t.DirCedimento[k] = dir;
        t.ValoreCedimento[k] = v;
        t.CondCedimento[k] = cond;
        return k;
    }

    bool Risolvi() {
        GeometriaAste(t);
        return RisolviTelaio(t, ctx);
    }

    double M(int m, double x, int c = 1) const { return Uno(&MomentoAsta, m, x, c); }
    double V(int m, double x, int c = 1) const { return Uno(&TaglioAsta, m, x, c); }
    double N(int m, double x, int c = 1) const { return Uno(&SforzoNormaleAsta, m, x, c); }
    /// Global X and Y displacement of the member axis at x.
    std::pair<double, double> D(int m, double x, int c = 1) const {
        double xs[2] = {0, x}, dx[2], dy[2], p[2];
        SpostamentoAsta(m, c, 1, xs, dx, dy, p, t);
        return {dx[1], dy[1]};
    }

private:
    double Uno(void (*f)(int, int, int, const double*, double*, const TdatiGOLP&), int m, double x, int c) const {
        double xs[2] = {0, x}, v[2] = {0, 0};
        f(m, c, 1, xs, v, t);
        return v[1];
    }
};

}  // namespace kolv::test
