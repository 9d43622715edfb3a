// A Qt generic plugin that ends its process right after the first paint of a
// window. The start-up benchmark loads it into the programs it measures
// (QT_QPA_GENERIC_PLUGINS=firstpaint), so a program runs its own start-up code
// unchanged and the process's life is the time from its start to its first
// picture on screen.
#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QTimer>
#include <cstdlib>

namespace {

class FinePrimoDisegno : public QObject {
public:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() == QEvent::Paint && oggetto->isWidgetType() && !visto_) {
            visto_ = true;
            // The rest of the window's repaint runs in this same event; the
            // timer fires once all of it is done. No teardown is measured.
            QTimer::singleShot(0, [] { std::_Exit(0); });
        }
        return false;
    }

private:
    bool visto_ = false;
};

}  // namespace

class FirstPaintPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "FirstPaint.json")
public:
    QObject* create(const QString&, const QString&) override {
        auto* filtro = new FinePrimoDisegno;
        QCoreApplication::instance()->installEventFilter(filtro);
        return filtro;
    }
};

#include "FirstPaint.moc"
