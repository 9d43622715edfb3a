// A scratch installation folder for the benchmarks that start a program: the
// suite's settings file a first start finds, so a program opens its main
// window with no message, as on a configured machine; or none, for the
// settings' defaults (the base units).
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace bench {

class InstallazioneProva {
public:
    explicit InstallazioneProva(bool impostazioni = true) {
        namespace fs = std::filesystem;
        std::string modello = (fs::temp_directory_path() / "suite-bench-XXXXXX").string();
        cartella_ = ::mkdtemp(modello.data());
        if (impostazioni)
            fs::copy_file(fs::path(SUITE_SOURCE_DIR) / "tests/kolv/linked/data/vux.ini", cartella_ / "vux.ini");
    }
    ~InstallazioneProva() {
        std::error_code ec;
        std::filesystem::remove_all(cartella_, ec);
    }
    InstallazioneProva(const InstallazioneProva&) = delete;
    InstallazioneProva& operator=(const InstallazioneProva&) = delete;
    const std::filesystem::path& Cartella() const { return cartella_; }

private:
    std::filesystem::path cartella_;
};

}  // namespace bench
