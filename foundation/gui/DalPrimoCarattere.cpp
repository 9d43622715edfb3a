#include "foundation/gui/DalPrimoCarattere.h"

#include <QLineEdit>

namespace suite {

void MostraDalPrimoCarattere(QLineEdit& campo) {
    const auto n = static_cast<int>(campo.text().size());
    if (campo.hasSelectedText() && campo.selectionStart() == 0 && campo.selectionLength() == n)
        campo.setSelection(n, -n);  // anchored at the end, the cursor at the start
    else
        campo.setCursorPosition(0);
}

void CampoDalPrimoCarattere(QLineEdit& campo) {
    // setText and clear leave the field unmodified; typing marks it modified.
    QObject::connect(&campo, &QLineEdit::textChanged, &campo, [&campo] {
        if (!campo.isModified()) MostraDalPrimoCarattere(campo);
    });
}

}  // namespace suite
