#include "sections/gui/DxfKESTRO.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <cmath>

#include "foundation/GeneralProc.h"
#include "foundation/Testi.h"
#include "foundation/gui/QtCanvas.h"
#include "foundation/gui/TestoQt.h"

namespace sections {

namespace {

using suite::T;

/// The preview, drawn from the dialog's store at every paint.
class AnteprimaDxf : public QWidget {
public:
    AnteprimaDxf(const ArchivioDxf& archivio, QWidget* parent) : QWidget(parent), archivio_(archivio) {}

protected:
    void paintEvent(QPaintEvent*) override {
        suite::QtCanvas canvas(*this, logicalDpiX(), logicalDpiY());
        suite::Font font;
        font.name = QWidget::font().family().toStdString();
        font.size = QWidget::font().pointSizeF();
        canvas.setFont(font);
        DisegnaAnteprimaDxf(canvas, archivio_, width(), height());
        canvas.end();
    }

private:
    const ArchivioDxf& archivio_;
};

}  // namespace

TfrmDxf::TfrmDxf(const TestiDxf& testi, std::string& ultimoFile, int limiteVertici, QWidget* parent)
    : QDialog(parent), testi_(testi), ultimoFile_(ultimoFile) {
    Archivio.LimiteVertici = limiteVertici;
    setWindowTitle(T(testi.Titolo));
    GroupBox1 = new QGroupBox(T(testi.Anteprima), this);
    GroupBox1->setObjectName("GroupBox1");
    PaintBox1 = new AnteprimaDxf(Archivio, GroupBox1);
    PaintBox1->setObjectName("PaintBox1");
    (new QVBoxLayout(GroupBox1))->addWidget(PaintBox1);
    Button1 = new QPushButton(T(testi.Importa), this);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);
    Button2 = new QPushButton(T(testi.Annulla), this);
    Button2->setObjectName("Button2");
    Button3 = new QPushButton(T(testi.Apri), this);
    Button3->setObjectName("Button3");
    for (QPushButton* b : {Button1, Button2, Button3}) b->resize(75, 25);
    connect(Button1, &QPushButton::clicked, this, &TfrmDxf::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TfrmDxf::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TfrmDxf::Button3Click);

    ScegliFile = [this](const std::string& iniziale) {
        // Qt's dialogs leave the working folder alone, which is where the copy
        // of the entities goes.
        QFileDialog dialogo(this);
        dialogo.setFileMode(QFileDialog::ExistingFile);
        dialogo.setNameFilter(T(testi_.Filtro) + QStringLiteral(" (*.[Dd][Xx][Ff])"));
        if (!iniziale.empty()) dialogo.selectFile(QString::fromStdString(iniziale));
        if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return std::string();
        return dialogo.selectedFiles().front().toStdString();
    };
    resize(460, 400);
}

void TfrmDxf::Button3Click() {
    const std::string nome = ScegliFile ? ScegliFile(ultimoFile_) : std::string();
    if (nome.empty()) {
        suite::Condivisi().EsitoOK = false;
        return;
    }
    if (!LeggiEntitaDxf(Archivio, nome)) return;
    PaintBox1->update();
    suite::Condivisi().EsitoOK = true;
    ultimoFile_ = nome;
}

void TfrmDxf::Button1Click() {
    Consegna();
    suite::Condivisi().EsitoOK = true;
    accept();
}

void TfrmDxf::Button2Click() {
    suite::Condivisi().EsitoOK = false;
    reject();
}

void TfrmDxf::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    FormResize();
}

void TfrmDxf::FormResize() {
    const int w = width(), h = height();
    GroupBox1->setGeometry(0, 0, w, h - 33);
    const int x = static_cast<int>(std::nearbyint((w - 252) / 2.0));
    Button1->move(x, h - 29);
    Button2->move(x + 86, h - 29);
    Button3->move(x + 172, h - 29);
}

}  // namespace sections
