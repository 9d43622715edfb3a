// The slab program assembled: the main window, every other form in the order
// of the program block, and the links between the input drawing, the commands,
// the solver's progress window, the analysis refresh, the results and the
// report. The program's main() and the scenario tests build the same thing.
#pragma once

#include <QWidget>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/gui/Bozza.h"
#include "wolb/fem/VOMAProg.h"
#include "wolb/gui/ComandiInputWOLB.h"
#include "wolb/gui/InputWOLB.h"
#include "wolb/gui/ModelloVOMADialoghi.h"
#include "wolb/gui/ServiziWOLB.h"
#include "wolb/input/DisegniWOLB.h"
#include "wolb/results/AnalisiWOLB.h"

namespace wolb {

class ModiInputWOLB;
class TfrmOutputWOLB;
class TfrmVOMA;

class SlabProgram {
public:
    /// Builds every form; `argomenti` as main() receives them (the first after
    /// the program's name is the project to open). The main window is not shown.
    explicit SlabProgram(const std::vector<std::string>& argomenti);
    ~SlabProgram();
    SlabProgram(const SlabProgram&) = delete;
    SlabProgram& operator=(const SlabProgram&) = delete;

    TfrmInputWOLB& Principale() { return frmInputWOLB_; }
    /// A form by its class name ("TfrmCondiz", "TfrmOutputWOLB", ...); null when unknown.
    QWidget* Forma(const std::string& nome);
    TfrmOutputWOLB* Risultati();
    TfrmVOMA* Progresso();
    suite::TfrmBozza* Bozza() const { return frmInputWOLB_.frmBozza; }
    AnalisiWOLB& Analisi() { return analisi_; }
    DisegniWOLB& Disegni() { return disegni_; }
    ComandiInputWOLB& Comandi() { return *comandi_; }

private:
    class Finestre;

    ServiziWOLB servizi_;
    std::map<std::string, std::unique_ptr<QWidget>> forme_;
    TfrmInputWOLB frmInputWOLB_;
    ServiziDialoghiVOMA serviziModello_;
    AnalisiWOLB analisi_;
    DisegniWOLB disegni_;
    suite::TfrmBozza* bozza_ = nullptr;
    std::unique_ptr<Finestre> finestre_;
    std::unique_ptr<ModiInputWOLB> modi_;
    std::unique_ptr<ComandiInputWOLB> comandi_;
};

}  // namespace wolb
