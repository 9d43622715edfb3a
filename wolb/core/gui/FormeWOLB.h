// The forms of the slab program in the order the program block creates them.
// Forms built by later parts stand in as empty forms of their name until then.
#pragma once

#include <QDialog>
#include <memory>
#include <vector>

namespace wolb {

/// An empty form standing in for one that a later part builds.
class FormSegnaposto : public QDialog {
    Q_OBJECT
public:
    explicit FormSegnaposto(const QString& nome, QWidget* parent = nullptr);
};

/// The 40 form names, main form first.
extern const std::vector<const char*> NomiFormeWOLB;

}  // namespace wolb
