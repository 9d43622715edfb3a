#include "foundation/gui/Info.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "foundation/Initiera.h"
#include "foundation/Testi.h"
#include "foundation/gui/GeneralProcLayout.h"
#include "foundation/gui/TestoQt.h"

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
    Label14 = Etichetta(this);
    ListView1 = new QTreeWidget(this);
    ListView1->setColumnCount(4);
    ListView1->setHeaderHidden(true);
    ListView1->setRootIsDecorated(false);
    ListView1->setColumnWidth(0, 8);
    ListView1->setSelectionMode(QAbstractItemView::NoSelection);
    ListView1->setVisible(false);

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
    layout->addSpacing(8);
    layout->addWidget(Label14);
    layout->addWidget(ListView1, 1);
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
    setWindowTitle(QStringLiteral(" ") + T("0070Informazioni sull'installazione"));
    Label1->setText(QStringLiteral("VUX9 - engineering software"));
    // The title's height in its font at the box's narrowest width: the layout
    // of the fixed box would give it less where the font's lines are tall.
    const QMargins margini = layout()->contentsMargins();
    Label1->setMinimumHeight(AltezzaTesto(Label1->text(), Label1->font(), 286 - margini.left() - margini.right()));
    Label2->setText(T("0071Prodotto") + QLatin1Char(':'));
    Label3->setText(QString::fromStdString(Impostazioni().TitoloApplicazione));
    Label4->setText(T("0072Produttore") + QLatin1Char(':'));
    Label5->setText(QStringLiteral(SUITE_MAKER_LINE1));
    Label6->setText(QStringLiteral(SUITE_MAKER_LINE2));
    Label7->setText(QStringLiteral(SUITE_MAKER_LINE3));
    Label8->setText(T("0073Utente") + QLatin1Char(':'));
    Label9->setText(T("0074Società") + QLatin1Char(':'));
}

void TfrmInfo::FormShow() {
    Label12->setText(QString::fromStdString(Impostazioni().NomeUtente));
    Label13->setText(QString::fromStdString(Impostazioni().NomeSocieta));
    Label14->setText(T("0075Esecuzioni") + QStringLiteral(": ") + QString::number(ContatoreEsecuzioni));
    Label14->setVisible(ContatoreEsecuzioni > 0);
    const bool lista = ListView1->topLevelItemCount() > 0;
    ListView1->setVisible(lista);
    // The box widens only for what the caller added.
    if (lista || ContatoreEsecuzioni > 0)
        setFixedSize(420, 309 + (ContatoreEsecuzioni > 0 ? 24 : 0) + (lista ? 130 : 0));
    else
        setFixedSize(286, 309);
}

QStringList TfrmInfo::DividiTestoVirgole(const QString& testo) {
    QStringList parti;
    int i = 0;
    const int n = static_cast<int>(testo.size());
    auto separatore = [](QChar c) { return c == QLatin1Char(',') || c.unicode() <= 32; };
    while (i < n) {
        while (i < n && testo[i].unicode() <= 32) ++i;
        if (i >= n) break;
        QString parte;
        if (testo[i] == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (testo[i] == QLatin1Char('"')) {
                    if (i + 1 < n && testo[i + 1] == QLatin1Char('"')) {
                        parte += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                parte += testo[i++];
            }
            while (i < n && !separatore(testo[i])) parte += testo[i++];
        } else {
            while (i < n && !separatore(testo[i])) parte += testo[i++];
        }
        parti << parte;
        while (i < n && testo[i].unicode() <= 32) ++i;
        if (i < n && testo[i] == QLatin1Char(',')) ++i;
    }
    return parti;
}

void TfrmInfo::AggiungiRigaInfo(const QString& riga) {
    const QStringList parti = DividiTestoVirgole(riga);
    if (ListView1->columnCount() < parti.size() + 1) ListView1->setColumnCount(static_cast<int>(parti.size()) + 1);
    auto* voce = new QTreeWidgetItem(ListView1);
    for (int k = 0; k < parti.size(); ++k) voce->setText(k + 1, parti[k]);
    ListView1->resizeColumnToContents(1);
    ListView1->resizeColumnToContents(2);
}

void TfrmInfo::SvuotaRigheInfo() { ListView1->clear(); }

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
