// Build step: gives the installation folder (and so the installation media,
// which the installer copies from beside itself) the shipped section archives,
// keeping an archive the user customised.
#include <cstdio>
#include <exception>
#include <string>

#include "foundation/TxtFls.h"
#include "zurivov/catalogue/ShippedArchives.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <installation folder>\n", argv[0]);
        return 2;
    }
    std::string cartella = argv[1];
    if (cartella.empty() || cartella.back() != '/') cartella += '/';
    try {
        for (const std::string& nome : zurivov::catalogue::InstallShippedArchives(cartella))
            std::printf("wrote %s\n", nome.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cannot write the section archives into %s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
