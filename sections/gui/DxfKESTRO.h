// The DXF import dialog: choose a file, look at what was found, import it.
// The section checker's copy hands the outline and the bars to the check; the
// steel archive's copy takes the outline into its section.
#pragma once

#include <QDialog>

#include <functional>
#include <string>

#include "sections/DxfReader.h"

class QGroupBox;
class QPushButton;

namespace sections {

/// The captions and the open-dialog filter of one program's copy.
struct TestiDxf {
    const char* Titolo;
    const char* Importa;
    const char* Annulla;
    const char* Apri;
    const char* Anteprima;
    const char* Filtro;
};

/// The dialog's frame: browse, preview and the two closing buttons. What the
/// import button does belongs to each program's copy.
class TfrmDxf : public QDialog {
    Q_OBJECT
public:
    /// `ultimoFile`: the program's setting of the last DXF file chosen, which
    /// every successful open step updates. `limiteVertici`: most vertices of the
    /// rebuilt outline.
    TfrmDxf(const TestiDxf& testi, std::string& ultimoFile, int limiteVertici, QWidget* parent = nullptr);

    /// Asks for the file to read from the initial one (empty: cancelled); the
    /// open dialog unless replaced (tests).
    std::function<std::string(const std::string& iniziale)> ScegliFile;

    /// The open step: choose a file and read it. Sets Condivisi().EsitoOK to
    /// whether a file was chosen; a file whose group codes cannot be read leaves
    /// the preview, the outcome and the last file as they were.
    void Button3Click();
    /// Import: hands the result over, then closes confirmed.
    void Button1Click();
    /// Closes without importing.
    void Button2Click();

    ArchivioDxf Archivio;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QGroupBox* GroupBox1;
    QWidget* PaintBox1;

protected:
    /// What the import button hands over, and where.
    virtual void Consegna() = 0;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormResize();

    const TestiDxf& testi_;
    std::string& ultimoFile_;
};

}  // namespace sections
