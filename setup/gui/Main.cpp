/*
 * Shows the installer as one fixed window of three pages and drives an Installazione through them.
 * The controls of the pages are made once, over the same area, and MostraPagina shows one set at a
 * time, while Traduci rewrites the texts when a flag is clicked. The start options stay in their
 * widgets until Installa copies them into the procedure, runs it and shows its log and progress
 * through two callbacks. After that run installata_ stops the page buttons, and closing the window
 * is what remains.
 */
#include "setup/gui/Main.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolTip>

#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/gui/GeneralProcLayout.h"
#include "foundation/gui/TestoQt.h"
#include "setup/core/TestiSetup.h"

namespace setup {
namespace {

// Left edge of the page area, just right of the picture, which ends at 4 + 139 = 143. The widest
// page controls are 316 across and so end at 468, inside the window's 480.
constexpr int XPagine = 152;

using suite::Q;

QPixmap Bandiera(bool italiana) {
    QPixmap p(30, 20);
    QPainter d(&p);
    if (italiana) {
        d.fillRect(0, 0, 10, 20, QColor(0, 146, 70));
        d.fillRect(10, 0, 10, 20, Qt::white);
        d.fillRect(20, 0, 10, 20, QColor(206, 43, 55));
    } else {
        d.fillRect(0, 0, 30, 20, QColor(1, 33, 105));
        // The wide white cross goes down first and the red one over it: 6 pixels under 3 leave a
        // white border of about 1.5 on each side.
        d.setPen(QPen(Qt::white, 6));
        d.drawLine(15, 0, 15, 20);
        d.drawLine(0, 10, 30, 10);
        d.setPen(QPen(QColor(200, 16, 46), 3));
        d.drawLine(15, 0, 15, 20);
        d.drawLine(0, 10, 30, 10);
    }
    d.setPen(Qt::gray);
    // An outline drawn with a pen covers one pixel more than the rectangle's size, so 29 by 19
    // runs along the outermost pixels of the 30 by 20 picture.
    d.drawRect(0, 0, 29, 19);
    return p;
}

QPixmap Immagine() {
    QPixmap p(139, 335);
    QPainter d(&p);
    QLinearGradient g(0, 0, 0, 335);
    g.setColorAt(0, QColor(40, 70, 120));
    g.setColorAt(1, QColor(120, 160, 210));
    d.fillRect(p.rect(), g);
    d.setPen(QColor(255, 255, 255, 160));
    for (int y = 40; y < 335; y += 30) d.drawLine(10, y + 20, 129, y);  // a truss, drawn by us
    QFont f(QStringLiteral("Sans"));
    f.setPixelSize(28);
    f.setBold(true);
    d.setFont(f);
    d.setPen(Qt::white);
    d.drawText(QRect(0, 250, 139, 60), Qt::AlignCenter, QStringLiteral("VUX9"));
    return p;
}

}  // namespace

// The form keeps a reference to the procedure, which must outlive it. The widgets are children of
// the form or of its group boxes and are deleted with it.
TMainForm::TMainForm(Installazione& procedura, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      proc_(procedura) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    setFont(font);
    const auto etichetta = [this](int x, int y, int w, int h) {
        auto* l = new QLabel(this);
        l->setGeometry(x, y, w, h);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    };
    Image1 = new QLabel(this);
    Image1->setGeometry(4, 4, 139, 335);
    Image1->setPixmap(Immagine());
    Image2 = new QLabel(this);
    Image2->setGeometry(152, 56, 30, 20);
    Image2->setPixmap(Bandiera(false));
    Image3 = new QLabel(this);
    Image3->setGeometry(190, 56, 30, 20);
    Image3->setPixmap(Bandiera(true));
    for (QLabel* b : {Image2, Image3}) {
        // A QLabel has no click signal, so the flags are watched through eventFilter.
        b->setCursor(Qt::PointingHandCursor);
        b->installEventFilter(this);
    }
    QFont titolo = font;
    titolo.setPixelSize(18);
    titolo.setBold(true);
    Label1 = etichetta(XPagine, 8, 320, 24);
    Label1->setFont(titolo);
    Label2 = etichetta(XPagine, 34, 250, 18);
    Label2->setWordWrap(false);
    Label0 = etichetta(XPagine + 200, 34, 60, 18);
    Label0->setWordWrap(false);
    Label3 = etichetta(XPagine, 90, 60, 18);
    Label3->setWordWrap(false);
    Label12 = etichetta(XPagine + 50, 90, 260, 18);
    Label12->setWordWrap(false);
    Label4 = etichetta(XPagine, 120, 316, 70);
    Label5 = etichetta(XPagine, 196, 316, 90);

    // The second page starts here, at the same height as the greeting of the first; the two are
    // told apart only by the lists in MostraControlli, where a new control must be entered too.
    Label6 = etichetta(XPagine, 90, 316, 36);
    Edit1 = new QLineEdit(this);
    Edit1->setGeometry(XPagine, 128, 316, 22);
    Edit1->setReadOnly(true);
    Edit1->setFrame(false);
    QFont piccolo = font;
    piccolo.setPixelSize(11);
    Edit1->setFont(piccolo);
    Edit1->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(119,119,119); color: white; }"));
    RadioGroup1 = new QGroupBox(this);
    RadioGroup1->setGeometry(XPagine, 160, 316, 48);
    auto* righe = new QHBoxLayout(RadioGroup1);
    // The box is as high as the one line of choices under its title: the
    // layout's default margins would leave the buttons a few pixels.
    righe->setContentsMargins(10, 0, 10, 0);
    Completa = new QRadioButton(RadioGroup1);
    Veloce = new QRadioButton(RadioGroup1);
    righe->addWidget(Completa);
    righe->addWidget(Veloce);
    RadioGroup1->installEventFilter(this);
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setGeometry(XPagine, 216, 316, 70);
    CheckBox1 = new QCheckBox(GroupBox1);
    CheckBox1->setGeometry(10, 20, 300, 20);
    CheckBox2 = new QCheckBox(GroupBox1);
    CheckBox2->setGeometry(10, 44, 300, 20);

    Label7 = etichetta(XPagine, 90, 100, 18);
    Edit2 = new QLineEdit(this);
    Edit2->setGeometry(XPagine, 110, 316, 22);
    Label8 = etichetta(XPagine, 140, 100, 18);
    Edit3 = new QLineEdit(this);
    Edit3->setGeometry(XPagine, 160, 316, 22);
    // The log fills the gap between Edit3, which ends at 182, and the buttons at 306. It is in no
    // page's list, because it appears only when Installa starts.
    Memo1 = new QPlainTextEdit(this);
    Memo1->setReadOnly(true);
    Memo1->setGeometry(XPagine, 194, 316, 98);

    Button1 = new QPushButton(this);
    Button1->setGeometry(XPagine, 306, 96, 26);
    Button1->setToolTip(QStringLiteral("Esc, <, PgUp"));
    Button2 = new QPushButton(this);
    Button2->setGeometry(XPagine + 104, 306, 96, 26);
    Button3 = new QPushButton(this);
    Button3->setGeometry(XPagine + 220, 306, 96, 26);
    Button3->setToolTip(QStringLiteral("Alt+F4"));
    connect(Button1, &QPushButton::clicked, this, &TMainForm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TMainForm::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TMainForm::Button3Click);

    // The casts give the braced list a single element type; with QLineEdit and QPushButton
    // pointers mixed the loop would not compile.
    for (QWidget* w : {static_cast<QWidget*>(Edit2), static_cast<QWidget*>(Edit3), static_cast<QWidget*>(Button1)})
        w->installEventFilter(this);

    // Children not hidden explicitly would appear together with the form. MostraPagina hides only
    // the page being left, so the three are cleared here before it shows the first.
    for (int p = 1; p <= 3; ++p) MostraControlli(p, false);
    Memo1->hide();
    setWindowTitle(QApplication::applicationDisplayName());
    setFixedSize(480, 340);
    Traduci(proc_.Italiano);
    MostraPagina(1);
}

void TMainForm::MostraControlli(int pagina, bool mostra) {
    QList<QWidget*> controlli;
    if (pagina == 1) controlli = {Label3, Label12, Label4, Label5};
    if (pagina == 2) controlli = {Label6, Edit1, GroupBox1};
    if (pagina == 3) controlli = {Label7, Edit2, Label8, Edit3};
    for (QWidget* w : controlli) w->setVisible(mostra);
    // The choice between full and quick is left out of the list above because it also depends on
    // the procedure: it shows on page 2 only when SceltaReinstallazione is set.
    if (pagina == 2) RadioGroup1->setVisible(mostra && proc_.SceltaReinstallazione);
}

// Can run on any page: what differs by page, the captions of Button2 and Button3, is chosen from
// Pagina with the same tests as in MostraPagina, and the two places must agree.
void TMainForm::Traduci(bool italiano) {
    proc_.Italiano = italiano;
    const TestiSetup& t = Testi(italiano);
    Label1->setText(Q(t.titolo));
    // As tall as the title needs in its font (taller in some families than in
    // others), its foot where the line under it begins.
    const int altezzaTitolo = std::max(24, suite::AltezzaTesto(Label1->text(), Label1->font(), Label1->width()));
    // The foot stays at 32: a title 24 high lies from 8 to 32, one 30 high from 2 to 32. Beyond 32
    // the top stops at 0, so that the first line is not cut off.
    Label1->setGeometry(Label1->x(), std::max(0, 32 - altezzaTitolo), Label1->width(), altezzaTitolo);
    Label2->setText(Q(t.intestazionePagina));
    Label2->adjustSize();
    // The page number stands right after the heading and closes its bracket, as in "[ page 2 / 3
    // ]". The heading has to be resized to its new text first, since its width gives the position.
    Label0->move(Label2->x() + Label2->width(), Label2->y());
    Label3->setText(Q(t.saluto));
    Label3->adjustSize();
    Label12->move(Label3->x() + Label3->width(), Label3->y());
    // Completes the greeting in Label3: "Hi." without a name, "Hi, Anna." when the name is Anna.
    Label12->setText(proc_.NomeUtenteInstallazione.empty() ? QStringLiteral(".")
                                                           : QStringLiteral(", ") + Q(proc_.NomeUtenteInstallazione) +
                                                                 QStringLiteral("."));
    Label4->setText(Q(t.introduzione));
    Label5->setText(Q(t.notaDisinstallazione));
    Label6->setText(Q(proc_.NuovaInstallazione ? t.nuovaCartella : t.cartellaEsistente));
    RadioGroup1->setTitle(Q(t.reinstallazione));
    Completa->setText(Q(t.completa));
    Veloce->setText(Q(t.veloce));
    GroupBox1->setTitle(Q(t.opzioniAvvio));
    CheckBox1->setText(Q(t.iconaDesktop));
    CheckBox2->setText(Q(t.avvioAutomatico));
    Label7->setText(Q(t.utilizzatore));
    Label8->setText(Q(t.societa));
    Button1->setText(Q(t.indietro));
    Button2->setText(Q(Pagina == 3 ? t.installa : t.avanti));
    Button2->setToolTip(Pagina == 3 ? QStringLiteral("Enter") : QStringLiteral("Enter, >, PgDn"));
    Button3->setText(Q(Pagina == 3 ? t.chiudi : t.annulla));
}

// Sets text and state of a name field by `modo`: -2 disabled on the window's colour, -1 readable
// but locked, in grey, anything else open for typing. With 0 the field also selects its whole text
// on receiving the focus, through the property that eventFilter reads.
void TMainForm::ImpostaCampo(QLineEdit* edit, const QString& testo, int modo) {
    QPalette p = edit->palette();
    if (modo == -2) {
        edit->setEnabled(false);
        p.setColor(QPalette::Base, palette().color(QPalette::Window));
    } else if (modo == -1) {
        edit->setEnabled(true);
        edit->setReadOnly(true);
        p.setColor(QPalette::Base, Qt::white);
        p.setColor(QPalette::Text, Qt::gray);
    } else {
        edit->setEnabled(true);
        edit->setReadOnly(false);
        // Going back to the application's palette removes the grey that an earlier call with -1
        // left in the field.
        p = QApplication::palette(edit);
    }
    edit->setPalette(p);
    edit->setProperty("autoSelezione", modo == 0);
    edit->setText(testo);
}

void TMainForm::MostraPagina(int n) {
    // Pagina is still the page being left here. The typed names are saved before the fields are
    // filled again, so going from 3 to 2 and back finds them unchanged. After a quick
    // reinstallation was chosen the fields show the suite's own names, which must not replace the
    // typed ones.
    if (Pagina == 3 && !Veloce->isChecked()) {
        proc_.NomeUtenteInstallazione = Edit2->text().toStdString();
        proc_.SocietaInstallazione = Edit3->text().toStdString();
    }
    MostraControlli(Pagina, false);
    Pagina = n;
    Label0->setText(QString::number(n) + QStringLiteral(" / 3 ]"));
    Label0->adjustSize();
    const TestiSetup& t = Testi(proc_.Italiano);
    MostraControlli(n, true);
    Button1->setEnabled(n > 1);
    Button2->setText(Q(n == 3 ? t.installa : t.avanti));
    Button2->setToolTip(n == 3 ? QStringLiteral("Enter") : QStringLiteral("Enter, >, PgDn"));
    Button3->setText(Q(n == 3 ? t.chiudi : t.annulla));
    if (n == 2) {
        Edit1->setText(Q(proc_.CartellaInstallazione));
        Label6->setText(Q(proc_.NuovaInstallazione ? t.nuovaCartella : t.cartellaEsistente));
    }
    if (n == 3) {
        const suite::ImpostazioniSuite& imp = suite::Impostazioni();
        // Veloce is the radio button here, not the flag of the same name in proc_, which follows
        // it only in Installa. A quick reinstallation shows the names already in the suite's
        // settings, locked; otherwise the procedure's names are offered for editing.
        if (Veloce->isChecked() && proc_.SceltaReinstallazione) {
            ImpostaCampo(Edit2, Q(imp.NomeUtente), -1);
            ImpostaCampo(Edit3, Q(imp.NomeSocieta), -1);
        } else {
            ImpostaCampo(Edit2, Q(proc_.NomeUtenteInstallazione), 0);
            ImpostaCampo(Edit3, Q(proc_.SocietaInstallazione), 0);
        }
    }
    if (n == 1) Button2->setFocus();
}

void TMainForm::Button1Click() {
    if (installata_ || Pagina == 1) return;
    MostraPagina(Pagina - 1);
    // True only when coming from page 3; the focus stays on the button so that it can be pressed
    // again. On page 1 the button is disabled and MostraPagina has moved the focus to Button2.
    if (Pagina == 2) Button1->setFocus();
}

void TMainForm::Button2Click() {
    if (installata_) return;
    if (Pagina == 1) {
        // The procedure leaves its page first, and only then are its flags copied into the widgets
        // that page 2 is about to show.
        proc_.LasciaPagina1();
        Completa->setChecked(!proc_.Veloce);
        Veloce->setChecked(proc_.Veloce);
        CheckBox1->setChecked(proc_.CheckBox1);
        CheckBox2->setChecked(proc_.CheckBox2);
        MostraPagina(2);
    } else if (Pagina == 2) {
        proc_.LasciaPagina2();
        MostraPagina(3);
    } else {
        Installa();
    }
}

void TMainForm::Installa() {
    proc_.Veloce = Veloce->isChecked();
    proc_.CheckBox1 = CheckBox1->isChecked();
    proc_.CheckBox2 = CheckBox2->isChecked();
    // The progress callback below lets user input through while the installation runs. With the
    // buttons disabled neither a click nor a key, which keyPressEvent checks against them, can
    // start a second run inside the first.
    for (QPushButton* b : {Button1, Button2, Button3}) b->setEnabled(false);
    Memo1->clear();
    QPalette verde = Memo1->palette();
    verde.setColor(QPalette::Base, QColor(149, 255, 98));
    verde.setColor(QPalette::Text, Qt::black);
    Memo1->setPalette(verde);
    QFont piccolo = Memo1->font();
    piccolo.setPixelSize(9);
    Memo1->setFont(piccolo);
    Memo1->show();

    QProgressDialog progresso(this);
    // The dialog comes up only if the work is expected to last more than half a second.
    progresso.setMinimumDuration(500);
    Ambiente& amb = proc_.Amb();
    // Input events have to be processed here, or a press on Cancel would never be noticed; the
    // false returned afterwards tells the procedure of it.
    amb.Progresso = [&progresso](int fatti, int totale) {
        progresso.setMaximum(totale);
        progresso.setValue(fatti);
        QApplication::processEvents();
        return !progresso.wasCanceled();
    };
    amb.RigaLog = [this](const std::string& riga) {
        Memo1->appendPlainText(Q(riga));
        // Enough to repaint the log after each line; clicks and keys wait for the next progress
        // call.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    const EsitoInstallazione esito = proc_.Installa(Edit2->text().toStdString(), Edit3->text().toStdString());
    // The callbacks sit in the procedure's Ambiente, which outlives this call, while the first one
    // refers to the local dialog; they are removed before it goes.
    amb.Progresso = nullptr;
    amb.RigaLog = nullptr;
    // Its timer would show it again, empty, behind the final box (a last group without files).
    progresso.reset();
    progresso.hide();
    // Set whatever the outcome, so a failed run is not repeated from this window either.
    installata_ = true;
    // An error outranks a warning when both are set.
    suite::Messaggi().Messaggio(esito.errore   ? suite::IconaMessaggio::Errore
                                : esito.avviso ? suite::IconaMessaggio::Avviso
                                               : suite::IconaMessaggio::Informazione,
                                esito.testo, suite::PulsanteOK, suite::PulsanteOK);
    Button3->setText(Q(Testi(proc_.Italiano).chiudi));
    Button3->setEnabled(true);
    Image2->hide();
    Image3->hide();
}

void TMainForm::Button3Click() { close(); }

void TMainForm::Image2Click() { Traduci(false); }
void TMainForm::Image3Click() { Traduci(true); }

QString TMainForm::MostraSuggerimentoReinstallazione(int x) const {
    const int meta = (RadioGroup1->width() + 1) / 2;
    return x < meta ? QStringLiteral("reinstalla programmi, archivi ed esempi")
                    : QStringLiteral("ripara configurazione ed Opzioni di avvio");
}

void TMainForm::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Less:
    case Qt::Key_PageUp:
        // The slots are called directly, not through click(), which would ignore a disabled button
        // by itself; hence the test.
        if (Button1->isEnabled()) Button1Click();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Greater:
    case Qt::Key_PageDown:
        if (Button2->isEnabled()) Button2Click();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // Button3 also arrives here, through close(), so the procedure hears of the closing by
    // whichever way the window is closed.
    proc_.FormClose();
    event->accept();
}

void TMainForm::Button1Exit() {
    // Backwards from the buttons the start options are entered at their last box.
    QTimer::singleShot(0, this, [this] {
        if (focusWidget() == CheckBox1 && Pagina == 2) CheckBox2->setFocus(Qt::BacktabFocusReason);
    });
}

// Except for the tooltip, the events go on to their widget, so the fields and buttons keep their
// normal behaviour.
bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && (watched == Edit2 || watched == Edit3) &&
        watched->property("autoSelezione").toBool()) {
        auto* edit = static_cast<QLineEdit*>(watched);
        // A mouse press gives the focus first and then places the cursor, which would undo a
        // selection made at once; the zero timer selects after both.
        QTimer::singleShot(0, edit, &QLineEdit::selectAll);
    } else if (event->type() == QEvent::FocusOut && watched == Button1) {
        Button1Exit();
    } else if (event->type() == QEvent::MouseButtonPress) {
        if (watched == Image2) Image2Click();
        if (watched == Image3) Image3Click();
    } else if (event->type() == QEvent::ToolTip && watched == RadioGroup1) {
        const auto* aiuto = static_cast<QHelpEvent*>(event);
        // The same halving as in MostraSuggerimentoReinstallazione, and the two must match. For a
        // box 316 wide the border is at 158: x = 157 gets the left text, x = 158 the right one.
        // Giving showText the half as its area makes the hint go away when the mouse crosses to
        // the other choice.
        const int meta = (RadioGroup1->width() + 1) / 2;
        const QRect zona = aiuto->pos().x() < meta ? QRect(0, 0, meta, RadioGroup1->height())
                                                   : QRect(meta, 0, RadioGroup1->width() - meta, RadioGroup1->height());
        QToolTip::showText(aiuto->globalPos(), MostraSuggerimentoReinstallazione(aiuto->pos().x()), RadioGroup1, zona);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace setup
