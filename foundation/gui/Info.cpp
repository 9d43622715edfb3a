#include "foundation/gui/Info.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "foundation/Initiera.h"
#include "foundation/Testi.h"

// The maker's name and address are settings of the build (SUITE_MAKER_LINE1..3).
#ifndef SUITE_MAKER_LINE1
#define SUITE_MAKER_LINE1 ""
#endif
#ifndef SUITE_MAKER_LINE2
#define SUITE_MAKER_LINE2 ""
#endif
#ifndef SUITE_MAKER_LINE3
#define SUITE_MAKER_LINE3 ""
#endif

namespace suite {
namespace {

QString Testo(std::string_view letterale) { return QString::fromStdString(TestoNumerato(letterale)); }

QLabel* Etichetta(QWidget* padre, int rientro = 0) {
    auto* label = new QLabel(padre);
    // User and company names are shown as typed, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setIndent(rientro);
    return label;
}

}  // namespace

TfrmInfo::TfrmInfo(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    Label1 = Etichetta(this);
    Label2 = Etichetta(this);
    Label3 = Etichetta(this, 16);
    Label4 = Etichetta(this);
    Label5 = Etichetta(this, 16);
    Label6 = Etichetta(this, 16);
    Label7 = Etichetta(this, 16);
    Label8 = Etichetta(this);
    Label12 = Etichetta(this, 16);
    Label9 = Etichetta(this);
    Label13 = Etichetta(this, 16);

    QFont grande("Arial");
    grande.setPointSize(12);
    grande.setBold(true);
    Label1->setFont(grande);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addSpacing(12);
    for (QLabel* label :
         {Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label12, Label9, Label13}) {
        if (label == Label4 || label == Label8 || label == Label9) layout->addSpacing(8);
        layout->addWidget(label);
    }
    layout->addStretch();
    // Every dialog of the suite can be closed by a button, also where the
    // window manager gives a tool window no close box; Qt's translations name
    // it in the program's language.
    Pulsanti = new QDialogButtonBox(QDialogButtonBox::Close, this);
    Pulsanti->setObjectName(QStringLiteral("Pulsanti"));
    connect(Pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(Pulsanti);
    setFixedSize(286, 309);
    FormCreate();
}

void TfrmInfo::FormCreate() {
    setWindowTitle(QStringLiteral(" ") + Testo("0070Informazioni sull'installazione"));
    Label1->setText(QStringLiteral("VUX9 - engineering software"));
    Label2->setText(Testo("0071Prodotto") + QLatin1Char(':'));
    Label3->setText(QString::fromStdString(Impostazioni().TitoloApplicazione));
    Label4->setText(Testo("0072Produttore") + QLatin1Char(':'));
    Label5->setText(QStringLiteral(SUITE_MAKER_LINE1));
    Label6->setText(QStringLiteral(SUITE_MAKER_LINE2));
    Label7->setText(QStringLiteral(SUITE_MAKER_LINE3));
    Label8->setText(Testo("0073Utente") + QLatin1Char(':'));
    Label9->setText(Testo("0074Società") + QLatin1Char(':'));
}

void TfrmInfo::FormShow() {
    Label12->setText(QString::fromStdString(Impostazioni().NomeUtente));
    Label13->setText(QString::fromStdString(Impostazioni().NomeSocieta));
}

void TfrmInfo::showEvent(QShowEvent* event) {
    FormShow();
    if (const QScreen* schermo = screen() ? screen() : QGuiApplication::primaryScreen())
        move(schermo->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

void TfrmInfo::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace suite
