// The installation target reached one folder at a time from the root: each
// folder is opened by descriptor from the one before it, looked at once it is
// open, and made there when missing. The files are then written into the
// folder so opened, never through its path again, so another user cannot swap
// a link in between the look and the copy: what was looked at is what is
// written into.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace setup {

/// An open folder; the descriptor is closed with the object.
class HeldFolder {
public:
    HeldFolder() = default;
    explicit HeldFolder(int fd) : fd_(fd) {}
    HeldFolder(HeldFolder&& altra) noexcept;
    HeldFolder& operator=(HeldFolder&& altra) noexcept;
    HeldFolder(const HeldFolder&) = delete;
    HeldFolder& operator=(const HeldFolder&) = delete;
    ~HeldFolder();

    int fd() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    /// A second descriptor of the same folder (empty when the system refuses one).
    HeldFolder Duplicate() const;

private:
    int fd_ = -1;
};

/// Called with the path of each missing folder of the way just before it is made.
using BeforeMakingFolder = std::function<void(const std::string& path)>;

/// The way to a target folder, every folder of it open and looked at, or why
/// there is none.
class OpenedTarget {
public:
    /// True when the target is open; false after a refusal.
    bool Opened() const { return !way_.empty() && refusal_.empty() && !unwritable_; }
    /// The target folder (only when Opened()).
    const HeldFolder& Folder() const { return way_.back(); }
    /// The first link or folder of the way that another user can change, as
    /// reached (links resolved); empty when none was found.
    const std::string& OthersPath() const { return refusal_; }
    /// The way is not folders, or a folder of it could not be made or written.
    bool Unwritable() const { return unwritable_; }
    /// The absolute name of the folder held last, as it was opened: the links
    /// of the way resolved, each folder under the name it really has. Only
    /// the user or root can make it name another folder while it is held.
    std::string Path() const;

private:
    friend class WayWalker;
    std::vector<HeldFolder> way_;     ///< "/" first, the target last
    std::vector<std::string> names_;  ///< the name of each folder of the way after "/"
    std::string refusal_;
    bool unwritable_ = false;
};

/// Opens the absolute folder `path`, making its missing folders (writable by
/// the user alone), and holds every folder of the way open. Refused, with the
/// folders it made removed again, when a link or folder of the way belongs to
/// another user (root aside), when a folder of the way can be written by
/// others without the sticky bit that keeps them off each other's names, or
/// by a group the user shares with someone, and when the target itself can be
/// written by anyone but the user, sticky or not: what others put there would
/// lie beside the programs. Links of the user or root are followed. Who may
/// write a folder is read from its mode and its access-control entries; the
/// target's default entries, which pass on to what is installed into it,
/// count as well.
OpenedTarget OpenTarget(const std::string& path, const BeforeMakingFolder& beforeMaking = {});
/// The folder `name` inside an opened target, under the same rules, made when missing.
OpenedTarget OpenSubfolder(const OpenedTarget& target, const std::string& name,
                           const BeforeMakingFolder& beforeMaking = {});

/// The entry of `folder` whose name matches `name` case-insensitively, the
/// exact name first; `name` itself when none does.
std::string EntryName(const HeldFolder& folder, const std::string& name);

/// Installs the file `source` as `name` in `folder`: written beside it under a
/// passing name, given the mode `mode`, then renamed into place. A running
/// program cannot be written into ("text file busy") but can be replaced this
/// way, and a file left half written by a failure never takes the place of a
/// whole one.
bool InstallFileAt(const std::string& source, const HeldFolder& folder, const std::string& name, mode_t mode);

}  // namespace setup
