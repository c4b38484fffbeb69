// Text-mode data files: Windows-1252 bytes and CR LF line ends, whatever this
// machine's conventions are, each written whole or not at all.
#include "platform/crt.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace crt {

namespace {

// Unicode of the bytes 0x80..0x9F of Windows-1252; 0 where the code page has
// no character.
constexpr std::array<char32_t, 32> high1252 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char to1252(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < high1252.size(); ++i)
        if (high1252[i] == c)
            return static_cast<char>(0x80 + i);
    return '?';
}

// Decodes one UTF-8 character at text[i], moving i past it. A malformed
// sequence (stray continuation, overlong form, surrogate, past U+10FFFF or
// cut short) yields 0xFFFD and moves past its first byte only.
char32_t decodeUtf8(std::string_view text, std::size_t& i)
{
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80)
        return lead;
    int extra = 0;
    char32_t c = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        c = lead & 0x1F;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        c = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        c = lead & 0x07;
        least = 0x10000;
    } else {
        return 0xFFFD;
    }
    if (i + static_cast<std::size_t>(extra) > text.size())
        return 0xFFFD;
    for (int k = 0; k < extra; ++k) {
        const auto b = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if ((b & 0xC0) != 0x80)
            return 0xFFFD;
        c = (c << 6) | (b & 0x3F);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0xFFFD;
    i += static_cast<std::size_t>(extra);
    return c;
}

// Appends the Windows-1252 of utf8 to out, with CR LF for every LF when
// lineEnds is set.
void appendEncoded(std::string& out, std::string_view utf8, bool lineEnds)
{
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char32_t c = decodeUtf8(utf8, i);
        if (lineEnds && c == '\n')
            out += '\r';
        out += to1252(c);
    }
}

} // namespace

std::string toWindows1252(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    appendEncoded(out, utf8, false);
    return out;
}

// --- Writing a file whole or not at all -----------------------------------

namespace {

unsigned failingSteps = 0;

// True, with errno set as the system would set it, when a test has made
// `step` fail.
bool fails(testing::FileStep step, int error)
{
    if ((failingSteps & static_cast<unsigned>(step)) == 0)
        return false;
    errno = error;
    return true;
}

constexpr std::size_t kBufferSize = 64 * 1024;
constexpr int kMaxLinks = 40; // the kernel's own limit on the links of a path

bool writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool syncFile(int fd)
{
    return !fails(testing::FileStep::Flush, EIO) && ::fsync(fd) == 0;
}

std::optional<std::string> readLink(const std::string& path)
{
    std::string to(256, '\0');
    for (;;) {
        const ssize_t n = ::readlink(path.c_str(), to.data(), to.size());
        if (n < 0)
            return std::nullopt;
        if (static_cast<std::size_t>(n) < to.size()) {
            to.resize(static_cast<std::size_t>(n));
            return to;
        }
        to.resize(to.size() * 2);
    }
}

// The file a save to `path` writes, with what it was when seen (nothing for
// a new file), or nothing at all when it may not be written: the symbolic
// links of the last component are followed, a relative one from the link's
// own folder, so that the link stays and the file it names is replaced.
struct Target {
    std::string path;
    std::optional<struct stat> existing;
};

std::optional<Target> resolveTarget(std::string path)
{
    for (int links = 0;; ++links) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) {
            if (errno != ENOENT)
                return std::nullopt;
            return Target{std::move(path), std::nullopt};
        }
        if (!S_ISLNK(st.st_mode)) {
            // A directory, a named pipe, a device or a socket is refused
            // here, before anything opens it.
            if (!S_ISREG(st.st_mode))
                return std::nullopt;
            return Target{std::move(path), st};
        }
        std::optional<std::string> to = readLink(path);
        if (links == kMaxLinks || !to || to->empty())
            return std::nullopt;
        const std::size_t slash = path.rfind('/');
        if (to->front() != '/' && slash != std::string::npos)
            to->insert(0, path, 0, slash + 1);
        path = std::move(*to);
    }
}

// Whether the existing file `path`, seen as `seen`, may be replaced: it is
// opened for writing, without truncating it and without waiting, so that the
// system's own rules on writing it in place (its mode and ACL, an immutable
// or append-only file, a read-only mount) decide, and a rename in the folder
// never gets round them.
bool mayReplace(const std::string& path, const struct stat& seen)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    const bool same = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_dev == seen.st_dev
        && st.st_ino == seen.st_ino;
    ::close(fd);
    return same;
}

// The folder, open to make files in and to flush; a folder that may be
// searched but not read is still used, without the flush.
int openFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0 || errno != EACCES)
        return fd;
    return ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

// A hidden name beside `name` that no other save is likely to choose.
std::string hiddenName(const std::string& name)
{
    static unsigned long long count = 0;
    const auto now = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    unsigned long long v = (now ^ (static_cast<unsigned long long>(::getpid()) << 40))
        + ++count * 0x9E3779B97F4A7C15ull;
    std::string hidden = "." + name.substr(0, 200) + ".";
    for (int i = 0; i < 8; ++i, v /= 36)
        hidden += "0123456789abcdefghijklmnopqrstuvwxyz"[v % 36];
    return hidden;
}

// Tries make(hidden) on hidden names beside `name` until one is not taken
// (make fails with EEXIST on a taken one); the name it made, or none.
template <class Make>
std::optional<std::string> onHiddenName(const std::string& name, Make make)
{
    for (int tries = 0; tries < 100; ++tries) {
        std::string candidate = hiddenName(name);
        if (make(candidate))
            return candidate;
        if (errno != EEXIST)
            break;
    }
    return std::nullopt;
}

// A new named file beside `name`, created with O_EXCL and the mode 0666, so
// that the umask and the folder's default ACL apply as to any new file.
int createNamed(int folder, const std::string& name, std::string& created)
{
    int fd = -1;
    const std::optional<std::string> made = onHiddenName(name, [&](const std::string& hidden) {
        fd = ::openat(folder, hidden.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        return fd >= 0;
    });
    if (made)
        created = *made;
    return fd;
}

// Gives the unnamed file fd the name `name` in folder; fails with EEXIST
// rather than replace a file of that name.
bool linkUnnamed(int fd, int folder, const std::string& name)
{
    if (fails(testing::FileStep::Link, ENOENT))
        return false;
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    // Without /proc, one who may search every folder can link the file itself.
    return ::linkat(fd, "", folder, name.c_str(), AT_EMPTY_PATH) == 0;
}

// A replaced file keeps its permission bits, and its owner and group where
// the system lets them be given (a user cannot give a file away, and then
// the file becomes the user's, as any new file would).
bool takeModeOf(int fd, const struct stat& from)
{
    struct stat now {};
    if (::fstat(fd, &now) != 0)
        return false;
    if ((now.st_uid != from.st_uid || now.st_gid != from.st_gid) && ::fchown(fd, from.st_uid, from.st_gid) != 0) {
        // Refused: the new file stays the writer's own.
    }
    return ::fchmod(fd, from.st_mode & 07777) == 0;
}

} // namespace

namespace testing {
void failAt(std::initializer_list<FileStep> steps)
{
    failingSteps = 0;
    for (FileStep s : steps)
        failingSteps |= static_cast<unsigned>(s);
}
} // namespace testing

TextFile::~TextFile()
{
    abandon();
}

bool TextFile::open(const std::string& path)
{
    abandon();
    std::optional<Target> target = resolveTarget(path);
    if (!target || (target->existing && !mayReplace(target->path, *target->existing)))
        return false;
    const std::size_t slash = target->path.rfind('/');
    name_ = slash == std::string::npos ? target->path : target->path.substr(slash + 1);
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target->path.substr(0, slash);
    replaces_ = target->existing.has_value();
    if (!name_.empty())
        folder_ = openFolder(folder);
    if (folder_ < 0 || fails(testing::FileStep::Open, EACCES)) {
        abandon();
        return false;
    }
    // An unnamed file in the folder, which vanishes with the program if it
    // ends before close(); where the file system has none, a hidden named one.
    if (!fails(testing::FileStep::UnnamedFile, EOPNOTSUPP))
        fd_ = ::openat(folder_, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    if (fd_ < 0)
        fd_ = createNamed(folder_, name_, temporary_);
    if (fd_ < 0 || (replaces_ && !takeModeOf(fd_, *target->existing))) {
        abandon();
        return false;
    }
    buffer_.reserve(kBufferSize + 1024);
    return true;
}

bool TextFile::write(std::string_view utf8)
{
    if (fd_ < 0 || failed_)
        return false;
    appendEncoded(buffer_, utf8, true);
    if (buffer_.size() >= kBufferSize && !flushBuffer())
        failed_ = true;
    return !failed_;
}

bool TextFile::flushBuffer()
{
    const bool written = !fails(testing::FileStep::Write, ENOSPC) && writeAll(fd_, buffer_.data(), buffer_.size());
    buffer_.clear();
    return written;
}

bool TextFile::close()
{
    if (fd_ < 0)
        return false;
    if (failed_ || !flushBuffer() || !syncFile(fd_) || !commit()) {
        abandon();
        return false;
    }
    temporary_.clear(); // it is the target now
    // The folder is flushed too, so that the new name survives a power cut.
    // A failure here is not reported, nor one of closing the file, whose
    // bytes are on the disk already: the file under the name is the new one,
    // whole, and a box saying the save failed would be untrue.
    ::fsync(folder_);
    abandon();
    return true;
}

// Puts the new file, already on the disk, in the target's place. Nothing runs
// between naming an unnamed file and the rename, so that a program ended
// there leaves as little as it can.
bool TextFile::commit()
{
    if (temporary_.empty()) {
        if (!replaces_) {
            // A new target: the unnamed file is linked straight to its name,
            // so that nothing else ever shows in the folder; the link fails
            // rather than replace a file that has appeared there since.
            if (fails(testing::FileStep::Rename, EIO))
                return false;
            if (linkUnnamed(fd_, folder_, name_))
                return true;
            if (errno == EEXIST)
                return false;
        }
        if (!nameUnnamedFile())
            return false;
    }
    return !fails(testing::FileStep::Rename, EIO)
        && ::renameat(folder_, temporary_.c_str(), folder_, name_.c_str()) == 0;
}

// Gives the unnamed file a hidden name to be renamed over the target.
bool TextFile::nameUnnamedFile()
{
    const std::optional<std::string> made
        = onHiddenName(name_, [&](const std::string& hidden) { return linkUnnamed(fd_, folder_, hidden); });
    if (!made)
        return copyToNamedFile();
    temporary_ = *made;
    return true;
}

// Where the system cannot name an unnamed file, its bytes are copied into a
// named one, which takes its place.
bool TextFile::copyToNamedFile()
{
    struct stat st {};
    if (::fstat(fd_, &st) != 0)
        return false;
    const int named = createNamed(folder_, name_, temporary_);
    if (named < 0)
        return false;
    const int unnamed = fd_;
    fd_ = named;
    std::string chunk(kBufferSize, '\0');
    bool copied = true;
    for (off_t at = 0; copied;) {
        const ssize_t n = ::pread(unnamed, chunk.data(), chunk.size(), at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            copied = n == 0;
            break;
        }
        copied = writeAll(fd_, chunk.data(), static_cast<std::size_t>(n));
        at += n;
    }
    ::close(unnamed);
    return copied && takeModeOf(fd_, st) && syncFile(fd_);
}

// Drops whatever a save has made: the new file and its name, if it has one.
// An unnamed file goes with its last descriptor.
void TextFile::abandon()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty())
        ::unlinkat(folder_, temporary_.c_str(), 0);
    if (folder_ >= 0)
        ::close(folder_);
    folder_ = -1;
    temporary_.clear();
    name_.clear();
    replaces_ = false;
    failed_ = false;
    buffer_.clear();
}

} // namespace crt
