// The forms of the slab program in the order the program block creates them.
#pragma once

#include <QDialog>

class QBoxLayout;
class QPushButton;
#include <memory>
#include <vector>

namespace wolb {

/// The OK (default) and Cancel buttons of a dialog, captioned with the given
/// numbered texts, centred in a row at the end of its layout; Cancel rejects.
void PulsantiOkAnnulla(QDialog& dialogo, QBoxLayout& layout, QPushButton*& ok, QPushButton*& annulla,
                       const char* testoOk = "0011Ok", const char* testoAnnulla = "0012Annulla");

/// The 40 form names, main form first.
extern const std::vector<const char*> NomiFormeWOLB;

}  // namespace wolb
