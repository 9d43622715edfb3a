// What every report-options dialog of the suite shares: the row of four
// buttons (preview, word processor, export, close) and what they do, the
// desktop's dialogs and programs behind them, and the panel that shows and
// changes the report font.
//
// A form keeps its own controls, layout and texts: it makes the four buttons
// where its layout wants them (CreaPulsanti), stores its choices
// (MemorizzaScelte), writes its report (ScriviRelazione) and shows it in the
// preview (MostraBozza). How the dialog answers a preview that could not be
// shown is the form's to say, once, when it is made.
#pragma once

#include <QDialog>

#include <functional>
#include <optional>
#include <string>

class QFont;
class QLabel;
class QPushButton;

namespace suite {

/// What the dialog does after the preview was asked for and not shown.
enum class DopoBozzaFallita {
    /// The dialog stays open with the choices made, for another try.
    Resta,
    /// The dialog closes as after a preview shown: the choices are stored.
    Chiude,
};

class DialogoStampe : public QDialog {
    Q_OBJECT
public:
    /// `filtroRTF`: the numbered text of the export dialog's filter;
    /// `fileWordProcessor`: the name of the word processor's copy in the
    /// user's documents folder.
    DialogoStampe(QWidget* parent, const char* filtroRTF, std::string fileWordProcessor, DopoBozzaFallita dopo);

    // The desktop's dialogs and programs; tests put their own in their place.
    /// Asks for the export file name proposing `proposto`; empty when cancelled.
    std::function<std::string(const std::string& proposto)> ChiediNomeFile;
    /// The folder of the word processor's copy, with a trailing separator.
    std::function<std::string()> CartellaDocumenti;
    /// Opens a document with the desktop's program for it; false when nothing could.
    std::function<bool(const std::string& file)> ApriDocumento;
    /// The font dialog on the panel's font; nullopt when cancelled.
    std::function<std::optional<QFont>(const QFont& iniziale)> ScegliFont;

    /// Preview, word processor, export, close; made by CreaPulsanti.
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr;

    /// Copies the controls into the data; EsitoOK true only when a report may
    /// be written (after the form's message otherwise).
    virtual void MemorizzaScelte() = 0;
    /// The preview: with the choices stored, the report shown in the preview
    /// window; the dialog then closes, or answers a failure as it was made to.
    void Button1Click();
    /// The word processor: the report written into the documents folder and
    /// opened there, or the user told where it is when nothing opens it; the
    /// dialog closes once the report is written.
    void Button2Click();
    /// The export: the report under a name the user chooses, remembered once
    /// the report is written there; the dialog stays open.
    void Button3Click();
    /// Close: the choices not stored are forgotten.
    void Button4Click();

protected:
    /// The four buttons of the row, named, never taken by Return, wired to
    /// their commands. Called where the form's layout makes its controls, so
    /// that the keyboard reaches them in the form's order.
    void CreaPulsanti();
    /// Makes `pannello` the font panel: sunken, centred, a click opens ScegliFont.
    void PreparaPannelloFont(QLabel& pannello);
    /// Shows `font` in `colore` (a system colour number) in the font panel.
    void ImpostaFontPannello(const QFont& font, int colore);
    /// The colour the panel shows the font in.
    int ColorePannello() const { return colorePannello_; }
    /// The font dialog on the panel's font; the panel shows the font chosen.
    void ScegliFontPannello();

    /// Writes the report into `nomeFile`; false when it could not be written.
    virtual bool ScriviRelazione(const std::string& nomeFile) = 0;
    /// Shows the report in the preview window; false when it was not shown.
    virtual bool MostraBozza() = 0;
    /// The export name last used, proposed and then replaced by the new one.
    virtual std::string& FileEsportato() = 0;
    /// Reads the choices into the controls; called before the dialog shows.
    virtual void FormShow() = 0;

    /// A numbered text in the user's language.
    static QString T(const char* letterale);
    static std::string S(const QString& s) { return s.toStdString(); }

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    std::string fileWordProcessor_;
    DopoBozzaFallita dopoBozzaFallita_;
    QLabel* pannelloFont_ = nullptr;
    int colorePannello_ = 0;
};

}  // namespace suite
