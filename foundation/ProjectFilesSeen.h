// Two copies of a program may have one project open. Before a save replaces a
// project file, the file on disk must still be the one this program read or
// last wrote; otherwise the other copy's saved work would be lost without a
// word. The programs remember each project file when they read it and after
// every write that succeeded, and ask before a save replaces one that changed.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace suite {

/// What a file holds, as far as telling two versions of it apart needs.
///
/// The content is compared, not the modification time: the project formats
/// write numbers in fixed-width fields, so another copy's edit seldom changes
/// the size and the time alone would have to tell; that misses two saves within
/// a file system's time step (whole seconds on some, two on FAT media), and a
/// copy, sync or unpack that restores an older time over other content. The
/// content also asks nothing after a rewrite of the same bytes or a mere touch.
/// A change confined to one byte always changes the hash (every step of FNV-1a
/// is a bijection of its state); other changes leave it equal once in 2^64.
struct FileFingerprint {
    enum class Kind {
        Missing,     ///< no entry under the name
        Regular,     ///< a regular file, read whole: `size` and `hash` hold
        Unreadable,  ///< an entry that could not be read as a regular file
    };
    Kind kind = Kind::Missing;
    std::uint64_t size = 0;  ///< bytes
    std::uint64_t hash = 0;  ///< 64-bit FNV-1a of the bytes

    bool operator==(const FileFingerprint&) const = default;
};

/// The fingerprint of the file `path` names now. A link is followed, as the
/// project writers follow it; a FIFO or a device is Unreadable, never waited on.
FileFingerprint TakeFingerprint(const std::string& path);

/// The project files this program read or wrote, each with what it held then.
/// Files are known by their absolute path with links resolved, so a save
/// through another spelling of the same file is checked as well.
class ProjectFilesSeen {
public:
    /// `path` held `seen` when the program read it. Readers take `seen` before
    /// they read, so that a change landing during the read is not taken for
    /// what the program holds.
    void Remember(const std::string& path, const FileFingerprint& seen);
    /// After a write of `path` that succeeded: what it holds now is ours.
    void Remember(const std::string& path) { Remember(path, TakeFingerprint(path)); }

    /// Of `paths`, in their order, those this program read or wrote whose file
    /// now holds something else. A file gone since is not among them (replacing
    /// it loses nothing), nor a file never read or written here (a save under
    /// a new name was asked about by the file dialog).
    std::vector<std::string> ChangedElsewhere(const std::vector<std::string>& paths) const;

    bool operator==(const ProjectFilesSeen&) const = default;

private:
    std::map<std::string, FileFingerprint> seen_;
};

/// Before a save replaces `paths` (a project file and its companion files):
/// when another program changed any of them since this one read or last wrote
/// it, asks whether to replace them, naming each, No preselected. True when
/// the save may go on: nothing changed, or the user answered Yes.
bool ConfirmReplaceChanged(const ProjectFilesSeen& files, const std::vector<std::string>& paths);

}  // namespace suite
