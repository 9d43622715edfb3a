// The yardstick of the start-up benchmark: a Qt main window with nothing in it,
// of the size the beam program opens with.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow finestra;
    finestra.resize(1000, 700);
    finestra.show();
    return app.exec();
}
