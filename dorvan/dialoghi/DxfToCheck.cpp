/*
 * Adapts the shared DXF dialog through constructor arguments and one override, Consegna, which
 * passes the inherited Archivio to the check's data.
 */
#include "dorvan/dialoghi/DxfToCheck.h"

#include "dorvan/core/DatiVerifica.h"
#include "dorvan/core/DxfHandOver.h"

namespace dorvan {

namespace {

constexpr sections::TestiDxf TestiKESTRO{"0220Importa file DXF", "0221Importa", "0012Annulla",
                                         "0222Apri",             "0223Anteprima", "0224File DXF"};

}  // namespace

// Only a reference to verifica is kept, so that object must outlive the dialog.
TfrmDxfKESTRO::TfrmDxfKESTRO(DatiVerifica& verifica, std::string& ultimoFile, QWidget* parent)
    : TfrmDxf(TestiKESTRO, ultimoFile, MaxVertici, parent), verifica_(verifica) {
    setObjectName("frmDxfKESTRO");
}

void TfrmDxfKESTRO::Consegna() { ConsegnaDxf(Archivio, verifica_); }

}  // namespace dorvan
