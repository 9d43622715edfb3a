// The load dialogs of the finite-element model: nodal, line, uniform and
// variable surface, thermal loads and imposed displacements, with header
// sorting and the node lists of the line loads.
#pragma once

#include <string>
#include <vector>

#include "wolb/gui/ModelloVOMADialoghi.h"

namespace wolb {

/// The numbers of a typed list: blanks, ",", "-" and ";" separate; a token that
/// is not a number is dropped; at most 100 values are kept.
std::vector<double> LeggiListaNumeri(const std::string& testo);
/// The numbers in the general format joined by ";".
std::string TestoListaNumeri(const std::vector<double>& numeri);

/// What the load dialogs share: description, condition and label columns,
/// sorting by a click on a column's header.
class TfrmCaricoVOMA : public TfrmGrigliaVOMA {
    Q_OBJECT
public:
    struct Carico {
        int tipo;          ///< TipoCaricoVOMA
        int descrizione;   ///< DescrizioneCaricoVOMA
        int etichetta;     ///< FamigliaEtichetteVOMA
        std::vector<int> ordinamento;   ///< per column 1..: TipoOrdinamento
    };
    TfrmCaricoVOMA(ProgrammaWOLB& programma, ServiziDialoghiVOMA& servizi, const Forma& forma, Carico carico,
                   std::vector<ColonnaGriglia> colonne, QWidget* parent = nullptr);

    /// Column under the pointer in the header row, -1 none.
    int ColonnaIntestazione = -1;
    /// Sort direction of each column, negated by every sorting click.
    std::vector<int> VersiOrdinamento;

    /// The pointer at (x, y) of the grid (the fixed column included) over the header.
    void SuggerimentoOrdinamento(int x, int y);
    /// A press on the header row right of the fixed column.
    void ClicIntestazione();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    /// The condition cell must hold an item of the condition list.
    bool CellaValida(int c, int r) const override;
    int Conteggio() const override { return programma_.progetto.NumeriCarichiVOMA[static_cast<std::size_t>(carico_.tipo)]; }
    void RiempiListe() override;
    void RiempiRiga(int r, int k) override;
    Etichetta EtichettaItem(int k) const override;
    void Memorizza(int n) override;
    /// The load's condition, target and values of item k into row r, and back.
    virtual int CondizioneItem(int k) const = 0;
    virtual void RiempiValori(int r, int k) = 0;
    virtual void MemorizzaValori(int r, int condizione) = 0;

    Carico carico_;
};

class TfrmCarNodVOMA : public TfrmCaricoVOMA {
    Q_OBJECT
public:
    TfrmCarNodVOMA(ProgrammaWOLB& programma, ServiziDialoghiVOMA& servizi, QWidget* parent = nullptr);
    /// The marked node, 0 none. Kept for the whole run.
    int NodoEvidenziato = 0;

protected:
    int MassimoIntero(int) const override { return programma_.progetto.NumNodi; }
    int CondizioneItem(int k) const override;
    void RiempiValori(int r, int k) override;
    void MemorizzaValori(int r, int condizione) override;
    void Evidenzia() override;
};

class TfrmCarLinVOMA : public TfrmCaricoVOMA {
    Q_OBJECT
public:
    TfrmCarLinVOMA(ProgrammaWOLB& programma, ServiziDialoghiVOMA& servizi, QWidget* parent = nullptr);

protected:
    bool CellaValida(int c, int r) const override;
    int CondizioneItem(int k) const override;
    void RiempiValori(int r, int k) override;
    void MemorizzaValori(int r, int condizione) override;
};

class TfrmCarSupVOMA : public TfrmCaricoVOMA {
    Q_OBJECT
public:
    TfrmCarSupVOMA(ProgrammaWOLB& programma, ServiziDialoghiVOMA& servizi, QWidget* parent = nullptr);

protected:
    int MassimoIntero(int) const override { return programma_.progetto.NumElementi; }
    int CondizioneItem(int k) const override;
    void RiempiValori(int r, int k) override;
    void MemorizzaValori(int r, int condizione) override;
};

class TfrmCarVarVOMA : public TfrmCaricoVOMA {
    Q_OBJECT
public:
    TfrmCarVarVOMA(ProgrammaWOLB& programma, ServiziDialoghiVOMA& servizi, QWidget* parent = nullptr);

protected:
    int MassimoIntero(int) const override { return programma_.progetto.NumElementi; }
    int CondizioneItem(int k) const override;
    void RiempiValori(int r, int k) override;
    void MemorizzaValori(int r, int condizione) override;
};

class TfrmCarTerVOMA : public TfrmCaricoVOMA {
    Q_OBJECT
public:
    TfrmCarTerVOMA(ProgrammaWOLB& programma, ServiziDialoghiVOMA& servizi, QWidget* parent = nullptr);

protected:
    int MassimoIntero(int) const override { return programma_.progetto.NumNodi; }
    int CondizioneItem(int k) const override;
    void RiempiValori(int r, int k) override;
    void MemorizzaValori(int r, int condizione) override;
};

/// Imposed displacements; the label flag of each row lives in a hidden seventh cell.
class TfrmSpostImpVOMA : public TfrmCaricoVOMA {
    Q_OBJECT
public:
    TfrmSpostImpVOMA(ProgrammaWOLB& programma, ServiziDialoghiVOMA& servizi, QWidget* parent = nullptr);

protected:
    int MassimoIntero(int) const override { return programma_.progetto.NumNodi; }
    void RiempiListe() override;
    void NuovaRiga(int r) override;
    int CondizioneItem(int k) const override;
    void RiempiValori(int r, int k) override;
    void MemorizzaValori(int r, int condizione) override;
};

}  // namespace wolb
