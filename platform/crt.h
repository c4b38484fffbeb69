// The C run time the programs were written against: its generator, its
// clocks, its printf formats and its text-mode files. None of these may come
// from the C library of this machine, whose generator differs and whose
// formats follow the locale.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace crt {

// --- Generator -------------------------------------------------------------
// x = x * 214013 + 2531011 (mod 2^32), result bits 16..30; state 1 until
// srand is called.
constexpr int kRandMax = 32767; // the largest value rand returns
int rand();
void srand(unsigned int seed);

// --- Time ------------------------------------------------------------------
// Seconds since the epoch, as time(NULL).
std::int64_t time();
// Milliseconds since the program started, on a steady wall clock.
long clock();

// --- Formats ---------------------------------------------------------------
// One argument of a format: whole numbers, reals and texts (UTF-8).
using FormatArg = std::variant<long long, double, std::string_view>;

// Formats like the original run time's sprintf for the conversions the
// programs use: %i %d %f %lf %.Nf %.NE %e %g %.Ng and %%, with a decimal
// point whatever the locale, exponents of at least three digits and exact
// decimal ties rounded away from zero. An argument of the wrong kind is
// converted (a whole number given to %f prints as a real).
std::string formatv(std::string_view fmt, std::initializer_list<FormatArg> args);

inline FormatArg toFormatArg(int v) { return static_cast<long long>(v); }
inline FormatArg toFormatArg(long v) { return static_cast<long long>(v); }
inline FormatArg toFormatArg(long long v) { return v; }
inline FormatArg toFormatArg(unsigned v) { return static_cast<long long>(v); }
inline FormatArg toFormatArg(short v) { return static_cast<long long>(v); }
inline FormatArg toFormatArg(float v) { return static_cast<double>(v); }
inline FormatArg toFormatArg(double v) { return v; }
inline FormatArg toFormatArg(const char* v) { return std::string_view(v); }
inline FormatArg toFormatArg(const std::string& v) { return std::string_view(v); }
inline FormatArg toFormatArg(std::string_view v) { return v; }

template <class... A>
std::string format(std::string_view fmt, const A&... args)
{
    return formatv(fmt, {toFormatArg(args)...});
}

// --- Text files ------------------------------------------------------------
// A data file written in text mode: every "\n" becomes the bytes 13, 10 and
// the UTF-8 texts of the program are written in Windows-1252.
//
// The file is replaced whole or not at all. The bytes go to a new file in the
// target's own folder, which close() flushes to the disk and then puts in
// the target's place in one step. Until close() has succeeded the target is
// exactly as it was: a TextFile that fails, or that is destroyed or opened
// again before close(), removes its new file and leaves nothing behind.
class TextFile {
public:
    TextFile() = default;
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    // Starts writing a file that will create or replace `path`. A symbolic
    // link is written through to the file it names (a missing one is
    // created) and stays a link; a replaced file keeps its permission bits.
    // False when the file could not be written in place either: a missing
    // folder, an existing file the user may not write, a directory, a named
    // pipe or a device (never opened to be written, never waited for).
    bool open(const std::string& path);
    // Writes a UTF-8 text; false once anything has failed.
    bool write(std::string_view utf8);
    template <class... A>
    bool print(std::string_view fmt, const A&... args)
    {
        return write(format(fmt, args...));
    }
    // Flushes the new file to the disk and puts it in the target's place;
    // true only when every write, the flush and the replacement succeeded.
    // On false the target is untouched.
    bool close();
    bool isOpen() const { return fd_ >= 0; }

private:
    bool flushBuffer();
    bool commit();
    bool nameUnnamedFile();
    bool copyToNamedFile();
    void abandon();

    int fd_ = -1;           // the new file
    int folder_ = -1;       // the target's folder
    std::string name_;      // the target's name in it
    std::string temporary_; // the new file's name in it; empty while it has none
    bool replaces_ = false; // the target exists
    bool failed_ = false;
    std::string buffer_;    // encoded bytes not yet written
};

namespace testing {
// The steps of writing a TextFile that a test can make fail as the system
// would. UnnamedFile and Link are refusals that the writer works round (a
// file system without unnamed files, a system that cannot name one); the
// others make the save fail.
enum class FileStep : unsigned {
    None = 0,
    UnnamedFile = 1u << 0,
    Link = 1u << 1,
    Open = 1u << 2,
    Write = 1u << 3,
    Flush = 1u << 4,
    Rename = 1u << 5,
};
// Makes every step in `steps` fail from now on; an empty list, none.
void failAt(std::initializer_list<FileStep> steps);
} // namespace testing

// UTF-8 to Windows-1252; characters the code page lacks become '?'.
std::string toWindows1252(std::string_view utf8);

} // namespace crt
