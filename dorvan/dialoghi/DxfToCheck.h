// The section checker's copy of the DXF import dialog: its captions and last-file
// setting, at most 200 vertices, and an import button that hands section 1's
// outline and the type A bars to the check.
#pragma once

#include <string>

#include "sections/gui/DxfKESTRO.h"

namespace dorvan {

struct DatiVerifica;

class TfrmDxfKESTRO : public sections::TfrmDxf {
    Q_OBJECT
public:
    TfrmDxfKESTRO(DatiVerifica& verifica, std::string& ultimoFile, QWidget* parent = nullptr);

protected:
    void Consegna() override;

private:
    DatiVerifica& verifica_;
};

}  // namespace dorvan
