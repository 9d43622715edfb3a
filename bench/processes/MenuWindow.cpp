// The second yardstick of the start-up benchmark: the least a program's main
// window shows, a menu bar of eight menus and a text in the status bar, at the
// size the beam program opens with. Against the bare window it shows what the
// first texts cost (the font set-up, the first font engine, the shaping of the
// menu titles) before any of the program's own work.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow finestra;
    for (const char* menu : {"&File", "&Modifica", "&Visualizza", "&Dati", "&Calcolo", "&Stampa", "&Opzioni", "&Aiuto"})
        finestra.menuBar()->addMenu(QString::fromLatin1(menu))->addAction(QStringLiteral("Voce"));
    finestra.statusBar()->addWidget(new QLabel(QStringLiteral("Pronto")));
    finestra.resize(1000, 700);
    finestra.show();
    return app.exec();
}
