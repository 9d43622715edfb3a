// The launcher bar: a borderless strip of animated program icons. A click on
// an icon starts its program, the logo opens the menu of further commands, and
// the handle at the right end closes the bar (lower half) or drags it.
//
// The bar reads the suite settings when it is created and rewrites them when it
// closes, after reading them again so that what other programs changed
// meanwhile is kept; only its position and the update state come from the bar.
#pragma once

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <string>

class QAction;
class QLabel;
class QMenu;
class QTimer;
class QUrl;

namespace vux {

constexpr int LarghezzaBarra = 490;
constexpr int AltezzaBarra = 48;
constexpr int NumeroSlot = 12;  ///< slots 1..12; slot 11 has no image

/// What the handle's hint shows at a point: the text, the part of the handle in
/// which it stays, and how far above the pointer it appears [px].
struct SuggerimentoManiglia {
    QString testo;
    QRect zona;
    int rialzo = 0;
};

class TfrmVUX : public QWidget {
    Q_OBJECT
public:
    explicit TfrmVUX(QWidget* parent = nullptr);
    ~TfrmVUX() override;

    /// Opens web pages (the desktop's browser unless replaced); false when
    /// nothing opened the page.
    std::function<bool(const QUrl&)> ApriIndirizzo;

    /// Image1..Image11 ([0] unused); ImageVUX9 the sprite sheet.
    std::array<QLabel*, 12> Immagini{};
    QPixmap ImageVUX9;
    QTimer* Timer1;  ///< animation clock, 15 ms
    QTimer* Timer2;  ///< fades the last icon touched; stopped when 0
    QMenu* PopupMenu1;
    QAction* Configurazionevux1;
    QAction* Gestionearchiviozurivovinacciaio2;
    QAction* Archiviotraviincap1;
    QAction* Sitoweb1;
    QAction* Cercaaggiornamenti1;
    QAction* Scaricanuovaversione1;
    QAction* Chiudi1;

    // State of each slot, indexed 1..12.
    std::array<bool, NumeroSlot + 1> IconaEvidenziata{};  ///< the pointer is over the slot
    std::array<int, NumeroSlot + 1> StatoIcona{};         ///< animation state 0..9
    std::array<int, NumeroSlot + 1> ContatoreIcona{};     ///< ticks before the next step
    std::array<int, NumeroSlot + 1> FrameIcona{};         ///< frame drawn last, 0..5
    int IconaDaSpegnere = 0;   ///< slot Timer2 fades; 0 none
    QPoint PuntoTrascinamento; ///< where the button went down on the handle
    bool Trascinamento = false;
    QString SuffissoComando;   ///< " FDT" when Ctrl was held at the release

    /// The image of a slot (nullptr for slot 11 and outside 1..12).
    QLabel* ImmagineSlot(int slot) const;
    /// Draws frame `frame` of the slot's column into its image.
    void DisegnaIcona(int slot, int frame);
    void AggiornaIcone(int valore);
    void EvidenziaIcona(int valore);
    void SpegniIcona(int slot);
    void PremiIcona(int slot);
    void LanciaProgramma(int slot, const QString& comando, int x, int y);
    /// Starts a program of the installation folder; false when it could not
    /// be started (not installed).
    bool ComandoAvvio(const QString& comando);
    /// Tells the user that the program (its hint or menu text) is not installed.
    void NonInstallato(const QString& programma);
    SuggerimentoManiglia MostraSuggerimento(const QPoint& punto) const;
    /// Makes "Scarica nuova versione" available (the update popup found one).
    void MostraNuovaVersione();

public slots:
    void Timer1Timer();
    void Timer2Timer();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void Posiziona();
    void AnimaIcona(int slot);
    /// Runs Timer1 while an icon animates, and rests it otherwise.
    void TieniAnimazione();
    void MouseMove(int slot, const QPoint& p);
    void MouseDown(int slot, Qt::MouseButton tasto, const QPoint& p);
    void MouseUp(int slot, Qt::MouseButton tasto, Qt::KeyboardModifiers tasti, const QPoint& p);
    void ApriPagina(const QString& percorso);
    int SlotImmagine(const QObject* immagine) const;
};

}  // namespace vux
