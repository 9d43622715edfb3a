#include "foundation/ProjectFilesSeen.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Testi.h"
#include "foundation/TxtFls.h"

namespace suite {
namespace {

namespace fs = std::filesystem;

/// The name a file is remembered by: one entry whichever spelling reaches it.
std::string Key(const std::string& path) {
    std::error_code ec;
    const fs::path full = fs::absolute(path, ec);
    if (ec) return path;
    const fs::path resolved = fs::weakly_canonical(full, ec);
    return (ec ? full.lexically_normal() : resolved).string();
}

}  // namespace

FileFingerprint TakeFingerprint(const std::string& path) {
    FileFingerprint f;
    std::FILE* file = nullptr;
    try {
        file = ApriFileRegolare(path);
    } catch (const ErroreIO& e) {
        f.kind = e.Codice() == 2 || e.Codice() == 3 ? FileFingerprint::Kind::Missing
                                                    : FileFingerprint::Kind::Unreadable;
        return f;
    }
    std::uint64_t hash = 14695981039346656037ull;
    std::array<unsigned char, 65536> block;
    std::size_t count = 0;
    while ((count = std::fread(block.data(), 1, block.size(), file)) > 0) {
        for (std::size_t i = 0; i < count; ++i) hash = (hash ^ block[i]) * 1099511628211ull;
        f.size += count;
    }
    f.kind = std::ferror(file) ? FileFingerprint::Kind::Unreadable : FileFingerprint::Kind::Regular;
    std::fclose(file);
    if (f.kind == FileFingerprint::Kind::Regular) f.hash = hash;
    else f.size = 0;
    return f;
}

void ProjectFilesSeen::Remember(const std::string& path, const FileFingerprint& seen) { seen_[Key(path)] = seen; }

std::vector<std::string> ProjectFilesSeen::ChangedElsewhere(const std::vector<std::string>& paths) const {
    std::vector<std::string> changed;
    for (const std::string& path : paths) {
        const auto seen = seen_.find(Key(path));
        if (seen == seen_.end()) continue;
        const FileFingerprint now = TakeFingerprint(path);
        if (now.kind != FileFingerprint::Kind::Missing && now != seen->second) changed.push_back(path);
    }
    return changed;
}

bool ConfirmReplaceChanged(const ProjectFilesSeen& files, const std::vector<std::string>& paths) {
    const std::vector<std::string> changed = files.ChangedElsewhere(paths);
    if (changed.empty()) return true;
    std::string text =
        TestoNumerato("0000Dopo l'ultima lettura o l'ultimo salvataggio, un altro programma ha modificato:");
    for (const std::string& path : changed) text += "\n\"" + path + "\"";
    text += "\n" + TestoNumerato("0000Sostituire con i dati in memoria? Le modifiche dell'altro programma "
                                  "andranno perse.");
    Bip();
    return Messaggi().Messaggio(IconaMessaggio::Avviso, text, PulsanteSi | PulsanteNo, PulsanteNo) == PulsanteSi;
}

}  // namespace suite
