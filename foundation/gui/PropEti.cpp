#include "foundation/gui/PropEti.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "foundation/gui/GeneralProcInput.h"
#include "foundation/gui/TestoQt.h"

namespace suite {

TfrmPropEti::TfrmPropEti(QWidget* parent) : QDialog(parent) {
    setObjectName("frmPropEti");
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setGeometry(8, 8, 269, 160);
    for (int k = 0; k < 5; ++k) {
        CheckBox[k] = new QCheckBox(GroupBox1);
        CheckBox[k]->setObjectName(QString("CheckBox%1").arg(k + 1));
        CheckBox[k]->setLayoutDirection(Qt::RightToLeft);  // caption on the left
        CheckBox[k]->setGeometry(12, 22 + 26 * k, 245, 20);
    }
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(16, 180, 150, 20);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(170, 178, 100, 22);
    Button1 = new QPushButton(this);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);
    Button2 = new QPushButton(this);
    Button2->setObjectName("Button2");
    connect(Button1, &QPushButton::clicked, this, &TfrmPropEti::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    FormCreate();
}

void TfrmPropEti::FormCreate() {
    setWindowTitle(Q(" " + TestoNumerato("0646Proprietà etichette selezionate")));
    Button1->setText(Q(TestoNumerato("0011Ok")));
    Button2->setText(Q(TestoNumerato("0012Annulla")));
    GroupBox1->setTitle(Q(TestoNumerato("0647Composizione")));
    Label1->setText(Q(TestoNumerato("0648Ascissa locale X")));
    Edit1->clear();
    resize(285, 247);
}

void TfrmPropEti::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void TfrmPropEti::FormShow() {
    const EtichetteSelezionate& s = Selezione;
    static constexpr const char* diagramma[5] = {"0654Ascissa etichetta", "0655Valore nel punto",
                                                 "0656Situazione e combinazione", "0657Coefficiente di rottura",
                                                 "0658Riga 5"};
    static constexpr const char* campi[5] = {"0649campo 1", "0650campo 2", "0651campo 3", "0652campo 4",
                                             "0653campo 5"};
    for (int k = 0; k < 5; ++k) {
        CheckBox[k]->setText(Q(TestoNumerato(Tag == 1 ? diagramma[k] : campi[k])));
        CheckBox[k]->setEnabled(true);
        CheckBox[k]->setVisible(true);
    }
    int top;
    if (Tag == 1) {
        Label1->setVisible(true);
        Edit1->setVisible(true);
        Edit1->clear();
        bool automatica = false;
        for (int i = 1; i <= s.N; ++i) automatica = automatica || (s.Automatica && s.Automatica(i));
        Edit1->setEnabled(!automatica);
        Label1->setEnabled(!automatica);
        if (!automatica && s.N > 0 && s.Ascissa) {
            // The abscissa shows only when every selected label has the same one.
            const double x = s.Ascissa(1);
            bool stessa = true;
            for (int i = 2; i <= s.N; ++i) stessa = stessa && s.Ascissa(i) == x;
            if (stessa) Edit1->setText(Q(FormatoGenerale(x, 15)));
        }
        CheckBox[2]->setEnabled(false);
        CheckBox[3]->setEnabled(s.TipoDiagramma == 0);
        CheckBox[4]->setVisible(false);
        top = 216;
    } else {
        Label1->setVisible(false);
        Edit1->setVisible(false);
        top = 176;
    }
    Button1->setGeometry(104, top, 80, 25);
    Button2->setGeometry(192, top, 80, 25);
    setFixedSize(285, top + Button1->height() + 6);

    // Each box starts grayed and shows the common value of its field.
    for (int k = 0; k < 5; ++k) {
        CheckBox[k]->setTristate(true);
        CheckBox[k]->setCheckState(Qt::PartiallyChecked);
        if (s.N < 1 || !s.CampoEtichetta) continue;
        const bool primo = s.CampoEtichetta(1, k);
        bool comune = true;
        for (int i = 2; i <= s.N; ++i) comune = comune && s.CampoEtichetta(i, k) == primo;
        if (comune) CheckBox[k]->setCheckState(primo ? Qt::Checked : Qt::Unchecked);
    }
}

void TfrmPropEti::Button1Click() {
    const EtichetteSelezionate& s = Selezione;
    const bool ascissa = Edit1->isVisible() && Edit1->isEnabled();
    if (ascissa && !ControllaEditReale(*Edit1)) return;
    for (int i = 1; i <= s.N; ++i) {
        for (int k = 0; k < 5; ++k) {
            const Qt::CheckState stato = CheckBox[k]->checkState();
            if (stato == Qt::PartiallyChecked || !s.ImpostaCampoEtichetta) continue;
            s.ImpostaCampoEtichetta(i, k, stato == Qt::Checked);
        }
        const bool utente = s.Utente && s.Utente(i);
        if (ascissa && utente && !Edit1->text().trimmed().isEmpty() && s.ImpostaAscissa) {
            double x = 0;
            if (LeggiRealeControllo(*Edit1, x)) s.ImpostaAscissa(i, x);
        }
    }
    accept();
}

}  // namespace suite
