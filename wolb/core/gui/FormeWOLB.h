// The forms of the slab program in the order the program block creates them.
// Forms built by later parts stand in as empty forms of their name until then.
#pragma once

#include <QDialog>

class QBoxLayout;
class QPushButton;
#include <memory>
#include <vector>

namespace wolb {

/// An empty form standing in for one that a later part builds.
class FormSegnaposto : public QDialog {
    Q_OBJECT
public:
    explicit FormSegnaposto(const QString& nome, QWidget* parent = nullptr);
};

/// The OK (default) and Cancel buttons of a dialog, captioned with the given
/// numbered texts, centred in a row at the end of its layout; Cancel rejects.
void PulsantiOkAnnulla(QDialog& dialogo, QBoxLayout& layout, QPushButton*& ok, QPushButton*& annulla,
                       const char* testoOk = "0011Ok", const char* testoAnnulla = "0012Annulla");

/// The 40 form names, main form first.
extern const std::vector<const char*> NomiFormeWOLB;

}  // namespace wolb
