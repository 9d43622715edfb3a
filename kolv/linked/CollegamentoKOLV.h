// The window side of the linked mode: the main window's handle that the host
// receives, the polling of the host's commands at every paint of the main window
// and whenever the host forces one (also while the window is hidden), and what
// the commands do to the program's windows.
//
// The program creates one CollegamentoKOLV before its main window (the linked
// start replies with the handle while the window is being created), lets the
// start and the change notification run through it, and attaches the main
// window once it exists.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "kolv/project/KOLVProcCollegamento.h"
#include "platform/gui/WindowMessages.h"

namespace kolv {

class CollegamentoKOLV : public QObject, public AmbienteCollegamento {
    Q_OBJECT
public:
    /// `programma` must outlive the object.
    explicit CollegamentoKOLV(ProgrammaKOLV& programma, QObject* parent = nullptr);
    ~CollegamentoKOLV() override;

    /// The main window: its paints poll the command file. Not owned.
    void Collega(QWidget* finestra);
    /// The linked start (during the main window's creation); afterwards the
    /// host's window is watched, and its end ends the program (HostAssente).
    bool AvvioCollegato();
    /// A data change of the project.
    void NotificaModifica() { NotificaModificaHost(programma_, *this); }
    /// Runs the waiting command now (the hidden menu item that loads from the
    /// command file does this).
    void Esamina();

    // What the main window offers; an empty entry is skipped (a file entry
    // left empty fails).
    std::function<bool(const std::string&)> LeggiJWX;
    std::function<bool(const std::string&)> ScriviKQV;
    std::function<void(int pref)> ResetTrefoli;
    std::function<void(bool)> AbilitaMenuFinestra;
    std::function<void()> AggiornaToolBarFinestra;
    std::function<void()> AggiornaBarraStatoFinestra;
    std::function<void()> AggiornaCalcoloFinestra;
    /// Rebuilds and repaints input view 1, 2 or 3 when it is visible.
    std::function<void(int vista)> RidisegnaVista;
    /// Ends the process; by default at once with exit code 1.
    std::function<void()> Halt;

    // AmbienteCollegamento
    bool FinestraEsiste(long long finestra) override;
    bool InviaPaint(long long finestra) override;
    void Termina() override;
    bool LeggiProgettoJWX(const std::string& nomeFile) override;
    bool ScriviProgettoKQV(const std::string& nomeFile) override;
    void ControllaAppoggi() override;
    void ResetDisposizioneTrefoli(int pref) override;
    long long HandleFinestra() override;
    void DatiRicevuti() override;
    void AggiornaBarraStato() override;
    void ChiudiFinestra() override;
    void MostraFinestra() override;
    void NascondiFinestre() override;
    void StatoFinestre(StatoFinestraOspite stato) override;
    void Sganciata() override;
    EsitoPrenotazione PrenotaCollegamento(const std::string& comando) override;

    /// How often the host's window is looked for; it counts as gone after two
    /// looks in a row find that its program ended or its window closed (a
    /// host's socket is briefly away while it listens again).
    static constexpr int IntervalloControlloHostMs = 1500;
    /// How long a paint owed to a busy host may hold the program at each check.
    static constexpr int AttesaPaintRipetutoMs = 100;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    /// Polls after the current event: a command may show a message box or
    /// close the window, which must not happen inside a paint.
    void Pianifica();
    /// The program's other top-level windows that are visible.
    QList<QWidget*> AltreFinestre() const;

    ProgrammaKOLV& programma_;
    /// Looks for the host's window; two misses in a row end the program.
    void ControllaHost();

    std::unique_ptr<platform::WindowHandle> handle_;  ///< made when the handle is first asked for
    std::unique_ptr<platform::ClaimedName> prenotazione_;  ///< the link, held while the program runs
    QTimer* controlloHost_ = nullptr;
    int assenzeHost_ = 0;
    long long paintInAttesa_ = 0;  ///< the window a paint is owed to (it took none when posted), or 0
    bool terminato_ = false;
    QPointer<QWidget> finestra_;
    bool pianificato_ = false;
    bool inCorso_ = false;
    bool ancora_ = false;
};

}  // namespace kolv
