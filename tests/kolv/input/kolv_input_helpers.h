// Test helpers of the main window's rules: project files kept in memory with
// failures on request, over real (empty) files so that existence checks see them.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "kolv/input/ServiziKOLV.h"

namespace kolv::test {

class FileInMemoria {
public:
    /// Services that read and write through this store.
    ServiziKOLV Servizi();
    std::set<std::string> ScrittureFallite;  ///< names whose writing fails
    std::set<std::string> LettureFallite;    ///< names whose reading fails
    std::vector<std::string> Letti, Scritti; ///< names in call order
    std::map<std::string, std::shared_ptr<DatiProgettoJWX>> jwx;
    std::map<std::string, std::shared_ptr<DatiProgettoKQV>> kqv;
};

}  // namespace kolv::test
