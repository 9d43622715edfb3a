// The highlight in the input views of the item of a table's current row (a
// tendon, a path point): each call of the toggle draws or erases it, so every
// mark drawn is erased by a second call with the same row. Entering the table
// marks the current row, a click moves the mark to the clicked row, leaving
// the table or closing the form erases it.
#pragma once

#include <QObject>

#include <functional>

namespace suite {
class StringGrid;
}

namespace kolv {

class EvidenziazioneRiga : public QObject {
    Q_OBJECT
public:
    /// `commuta` toggles the mark of a row; `riga` is the row marked (0 none),
    /// kept where the input views read it.
    EvidenziazioneRiga(suite::StringGrid& griglia, std::function<void(int riga)> commuta, int& riga);

    /// The table left: the mark goes.
    void Chiudi();
    /// The form shown or closed: while it is closed (and while it closes)
    /// nothing is marked.
    void Attiva(bool attiva);

private:
    void Fuoco(QWidget* prima, QWidget* dopo);
    void Click(int riga);
    bool Dentro(const QWidget* w) const;

    suite::StringGrid& griglia_;
    std::function<void(int)> commuta_;
    int& riga_;
    bool attiva_ = false;
};

}  // namespace kolv
