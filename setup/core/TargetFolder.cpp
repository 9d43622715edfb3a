#include "setup/core/TargetFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <limits.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <random>
#include <utility>
#include <vector>

namespace setup {
namespace {

// A folder is held only to be looked at and to work in: a folder the user may
// pass through but not list (mode 0711) is held as well.
constexpr int FolderFlags = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
// Links followed on one way; more is a loop of links, no way to a folder at all.
constexpr int MaxLinks = 40;
constexpr int MaxPassingNames = 100;

bool UserOrRoot(uid_t uid) { return uid == 0 || uid == ::geteuid(); }

// Whether `gid` is the running user's own group with nobody else in it:
// neither another user's primary group nor listing another user as a member.
bool OwnGroupAlone(gid_t gid) {
    if (gid != ::getegid()) return false;
    const uid_t self = ::geteuid();
    std::vector<char> buffer(16384);
    group g{};
    group* found = nullptr;
    int r;
    while ((r = ::getgrgid_r(gid, &g, buffer.data(), buffer.size(), &found)) == ERANGE)
        buffer.resize(buffer.size() * 2);
    if (r != 0) return false;
    if (found) {
        for (char** member = found->gr_mem; *member; ++member) {
            std::vector<char> userBuffer(16384);
            passwd p{};
            passwd* user = nullptr;
            if (::getpwnam_r(*member, &p, userBuffer.data(), userBuffer.size(), &user) != 0 || !user ||
                user->pw_uid != self)
                return false;
        }
    }
    bool alone = true;
    ::setpwent();
    while (const passwd* p = ::getpwent())
        if (p->pw_gid == gid && p->pw_uid != self) {
            alone = false;
            break;
        }
    ::endpwent();
    return alone;
}

// An access-control list as the system keeps it in a folder's extended
// attributes: a 4-byte version (2), then 8-byte entries of a tag (2 bytes),
// the permissions (2) and a user or group id (4), all little-endian.
constexpr const char* AccessAcl = "system.posix_acl_access";
constexpr const char* DefaultAcl = "system.posix_acl_default";
constexpr std::uint32_t AclVersion = 2;
constexpr std::uint16_t AclUserObj = 0x01, AclUser = 0x02, AclGroupObj = 0x04, AclGroup = 0x08, AclMask = 0x10,
                        AclOther = 0x20;
constexpr std::uint16_t AclWrite = 0x02;

std::uint32_t LittleEndian(const unsigned char* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// The attribute `name` of the folder held by `fd` into `value`: true when read,
// or when the folder has none (`value` then empty). The descriptor only holds
// the folder, so the attribute is read through the process's own view of its
// descriptors, or, where that is missing, through the folder opened again.
bool ReadAttribute(int fd, const char* name, std::vector<unsigned char>& value) {
    const std::string proc = "/proc/self/fd/" + std::to_string(fd);
    int opened = -1;
    const auto get = [&](void* into, std::size_t size) -> ssize_t {
        if (opened < 0) {
            const ssize_t n = ::getxattr(proc.c_str(), name, into, size);
            if (n >= 0 || errno != ENOENT) return n;
            opened = ::openat(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (opened < 0) return -1;
        }
        return ::fgetxattr(opened, name, into, size);
    };
    value.clear();
    bool read = false;
    for (int attempt = 0; attempt < 4 && !read; ++attempt) {
        const ssize_t size = get(nullptr, 0);
        if (size < 0) {
            read = errno == ENODATA || errno == ENOTSUP;
            break;
        }
        value.resize(static_cast<std::size_t>(size));
        const ssize_t got = get(value.data(), value.size());
        if (got >= 0) {
            value.resize(static_cast<std::size_t>(got));
            read = true;
        } else if (errno != ERANGE) {  // grown in between: asked again
            break;
        }
    }
    if (opened >= 0) ::close(opened);
    if (!read) value.clear();
    return read;
}

// Whether the access-control list `name` of the folder held by `fd` (group
// `group`) lets anyone but its owner write: a user besides the running one
// and root, or a group other than the user's own alone, through an entry the
// list's mask leaves writing, or everyone else. A list that cannot be read
// or understood counts as one that does.
bool AclLetsOthersWrite(int fd, gid_t group, const char* name) {
    std::vector<unsigned char> acl;
    if (!ReadAttribute(fd, name, acl)) return true;
    if (acl.empty()) return false;
    if (acl.size() < 4 || (acl.size() - 4) % 8 != 0 || LittleEndian(acl.data(), 4) != AclVersion) return true;
    std::uint16_t mask = 07;
    for (std::size_t at = 4; at < acl.size(); at += 8)
        if (LittleEndian(&acl[at], 2) == AclMask) mask = static_cast<std::uint16_t>(LittleEndian(&acl[at + 2], 2));
    for (std::size_t at = 4; at < acl.size(); at += 8) {
        const auto tag = static_cast<std::uint16_t>(LittleEndian(&acl[at], 2));
        const auto permissions = static_cast<std::uint16_t>(LittleEndian(&acl[at + 2], 2));
        const std::uint32_t id = LittleEndian(&acl[at + 4], 4);
        const bool writes = (permissions & mask & AclWrite) != 0;
        switch (tag) {
        case AclUserObj:
        case AclMask: break;
        case AclUser:
            if (writes && !UserOrRoot(static_cast<uid_t>(id))) return true;
            break;
        case AclGroupObj:
            if (writes && !OwnGroupAlone(group)) return true;
            break;
        case AclGroup:
            if (writes && !OwnGroupAlone(static_cast<gid_t>(id))) return true;
            break;
        case AclOther:
            if (permissions & AclWrite) return true;
            break;
        default: return true;
        }
    }
    return false;
}

// Whether someone besides the user and root can change what `st` describes
// (held by `fd`): replace a link, or add, remove and rename the entries of a
// folder. The sticky bit keeps others off the entries they do not own, which
// is enough for a folder the way passes through (its entry on the way is
// looked at in turn) but not for the target, whose every entry lies beside
// the programs. The mode bits tell only part of who may write: an access-
// control entry can let another user in whatever they say, and the target's
// default entries pass on to everything installed into it.
bool OthersCanChange(int fd, const struct stat& st, bool target) {
    if (!UserOrRoot(st.st_uid)) return true;
    if (!S_ISDIR(st.st_mode)) return false;
    if ((st.st_mode & S_ISVTX) && !target) return false;
    if ((st.st_mode & S_IWOTH) || ((st.st_mode & S_IWGRP) && !OwnGroupAlone(st.st_gid))) return true;
    return AclLetsOthersWrite(fd, st.st_gid, AccessAcl) || (target && AclLetsOthersWrite(fd, st.st_gid, DefaultAcl));
}

std::string PassingName(const std::string& prefix) {
    static std::mt19937_64 random{std::random_device{}()};
    static constexpr char digits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string name = prefix;
    for (int i = 0; i < 6; ++i) name += digits[random() % (sizeof digits - 1)];
    return name;
}

// A new file under a passing name in `folder`, open for writing; -1 on failure.
int CreatePassingFile(int folder, const std::string& prefix, std::string& name) {
    for (int attempt = 0; attempt < MaxPassingNames; ++attempt) {
        name = PassingName(prefix);
        const int fd = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool CopyBytes(int from, int to) {
    std::vector<char> block(1 << 16);
    for (;;) {
        const ssize_t got = ::read(from, block.data(), block.size());
        if (got == 0) return true;
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        for (ssize_t written = 0; written < got;) {
            const ssize_t n = ::write(to, block.data() + written, static_cast<std::size_t>(got - written));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            written += n;
        }
    }
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

std::string OpenedTarget::Path() const {
    std::string p;
    for (const std::string& n : names_) p += "/" + n;
    return p.empty() ? "/" : p;
}

HeldFolder::HeldFolder(HeldFolder&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

HeldFolder& HeldFolder::operator=(HeldFolder&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

HeldFolder::~HeldFolder() {
    if (fd_ >= 0) ::close(fd_);
}

HeldFolder HeldFolder::Duplicate() const { return HeldFolder(fd_ >= 0 ? ::fcntl(fd_, F_DUPFD_CLOEXEC, 0) : -1); }

// Walks a way one name at a time from the folder at its top. Each folder is
// opened without following a link and looked at through its descriptor; a
// link is looked at where it stands and its text walked in turn. A missing
// folder is made in the folder held above it and opened from there: a link
// another user puts in its place meanwhile is found like any other.
class WayWalker {
public:
    WayWalker(OpenedTarget& opened, const BeforeMakingFolder& beforeMaking)
        : t_(opened), beforeMaking_(beforeMaking) {}

    bool StartAtRoot() {
        HeldFolder root(::open("/", FolderFlags));
        struct stat st {};
        if (!root || ::fstat(root.fd(), &st) != 0) return Unwritable();
        if (OthersCanChange(root.fd(), st, false)) return Others("/");
        t_.way_.push_back(std::move(root));
        return true;
    }

    bool StartAt(const OpenedTarget& from) {
        for (const HeldFolder& f : from.way_) {
            t_.way_.push_back(f.Duplicate());
            if (!t_.way_.back()) return Unwritable();
        }
        t_.names_ = from.names_;
        return true;
    }

    bool Walk(std::deque<std::string> rest) {
        for (int links = 0; !rest.empty();) {
            const std::string part = std::move(rest.front());
            rest.pop_front();
            if (part.empty() || part == ".") continue;
            if (part == "..") {
                // What is held so far has no link left in it: its parent is the one held below it.
                if (t_.way_.size() > 1) {
                    t_.way_.pop_back();
                    t_.names_.pop_back();
                }
                continue;
            }
            const int above = t_.way_.back().fd();
            const std::string path = Path(part);
            int fd = ::openat(above, part.c_str(), FolderFlags);
            if (fd < 0 && errno == ENOENT) {
                if (beforeMaking_) beforeMaking_(path);
                if (::mkdirat(above, part.c_str(), 0755) == 0)
                    made_.emplace_back(t_.way_.back().Duplicate(), part);
                else if (errno != EEXIST)
                    return Unwritable();
                fd = ::openat(above, part.c_str(), FolderFlags);
            }
            if (fd < 0) {
                const int error = errno;
                struct stat st {};
                if (::fstatat(above, part.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return Unwritable();
                if (S_ISLNK(st.st_mode)) {
                    if (!UserOrRoot(st.st_uid) || ++links > MaxLinks) return Others(path);
                    std::string text(PATH_MAX, '\0');
                    const ssize_t n = ::readlinkat(above, part.c_str(), text.data(), text.size());
                    if (n <= 0 || static_cast<std::size_t>(n) >= text.size()) return Others(path);
                    text.resize(static_cast<std::size_t>(n));
                    const std::filesystem::path via(text);
                    std::vector<std::string> parts;
                    for (const std::filesystem::path& p : via.relative_path()) parts.push_back(p.string());
                    rest.insert(rest.begin(), parts.begin(), parts.end());
                    if (via.is_absolute()) {
                        t_.way_.resize(1);
                        t_.names_.clear();
                    }
                    continue;
                }
                // A folder now where a link or nothing was a moment ago: looked at again.
                if (S_ISDIR(st.st_mode) && error != EACCES && ++links <= MaxLinks) {
                    rest.push_front(part);
                    continue;
                }
                return Unwritable();
            }
            HeldFolder folder(fd);
            struct stat st {};
            if (::fstat(fd, &st) != 0) return Unwritable();
            if (OthersCanChange(fd, st, false)) return Others(path);
            t_.way_.push_back(std::move(folder));
            t_.names_.push_back(part);
        }
        return true;
    }

    // The folder the way ends at, under the target's rules, and tried for writing.
    bool Finish() {
        struct stat st {};
        const int fd = t_.way_.back().fd();
        if (::fstat(fd, &st) != 0) return Unwritable();
        if (OthersCanChange(fd, st, true)) return Others(t_.Path());
        // Tried rather than read from the mode bits, which say nothing of an
        // administrator or of a read-only file system.
        std::string probe;
        const int file = CreatePassingFile(fd, ".vux9-probe-", probe);
        if (file < 0) return Unwritable();
        ::close(file);
        ::unlinkat(fd, probe.c_str(), 0);
        return true;
    }

    bool Refuse() { return Unwritable(); }

    // A refusal leaves nothing behind: the folders made on the way are removed, innermost first.
    void UndoOnRefusal() {
        if (t_.Opened()) return;
        t_.way_.clear();
        t_.names_.clear();
        for (auto f = made_.rbegin(); f != made_.rend(); ++f) ::unlinkat(f->first.fd(), f->second.c_str(), AT_REMOVEDIR);
    }

private:
    std::string Path(const std::string& name) const {
        const std::string above = t_.Path();
        return above == "/" ? above + name : above + "/" + name;
    }
    bool Others(const std::string& path) {
        t_.refusal_ = path;
        return false;
    }
    bool Unwritable() {
        t_.unwritable_ = true;
        return false;
    }

    OpenedTarget& t_;
    const BeforeMakingFolder& beforeMaking_;
    std::vector<std::pair<HeldFolder, std::string>> made_;  ///< folders made, with the folder they were made in
};

OpenedTarget OpenTarget(const std::string& path, const BeforeMakingFolder& beforeMaking) {
    OpenedTarget opened;
    WayWalker w(opened, beforeMaking);
    const std::filesystem::path whole(path);
    std::deque<std::string> parts;
    for (const std::filesystem::path& p : whole.relative_path()) parts.push_back(p.string());
    // A relative way starts nowhere the installer can tell: none.
    if (!(whole.is_absolute() ? w.StartAtRoot() && w.Walk(std::move(parts)) && w.Finish() : w.Refuse()))
        w.UndoOnRefusal();
    return opened;
}

OpenedTarget OpenSubfolder(const OpenedTarget& target, const std::string& name, const BeforeMakingFolder& beforeMaking) {
    OpenedTarget opened;
    WayWalker w(opened, beforeMaking);
    if (!(target.Opened() ? w.StartAt(target) && w.Walk({name}) && w.Finish() : w.Refuse())) w.UndoOnRefusal();
    return opened;
}

std::string EntryName(const HeldFolder& folder, const std::string& name) {
    struct stat st {};
    if (::fstatat(folder.fd(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) return name;
    const int fd = ::openat(folder.fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return name;
    DIR* listing = ::fdopendir(fd);  // owns the descriptor from here on
    if (!listing) {
        ::close(fd);
        return name;
    }
    std::string found = name;
    const std::string wanted = Lower(name);
    while (const dirent* entry = ::readdir(listing))
        if (Lower(entry->d_name) == wanted) {
            found = entry->d_name;
            break;
        }
    ::closedir(listing);
    return found;
}

bool InstallFileAt(const std::string& source, const HeldFolder& folder, const std::string& name, mode_t mode) {
    const int from = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (from < 0) return false;
    std::string passing;
    const int to = CreatePassingFile(folder.fd(), "." + name + ".", passing);
    if (to < 0) {
        ::close(from);
        return false;
    }
    bool done = CopyBytes(from, to) && ::fchmod(to, mode) == 0;
    done = ::close(to) == 0 && done;
    ::close(from);
    done = done && ::renameat(folder.fd(), passing.c_str(), folder.fd(), name.c_str()) == 0;
    if (!done) ::unlinkat(folder.fd(), passing.c_str(), 0);
    return done;
}

}  // namespace setup
