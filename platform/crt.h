// The C run time the programs were written against: its generator, its
// clocks, its printf formats and its text-mode files. None of these may come
// from the C library of this machine, whose generator differs and whose
// formats follow the locale.
#pragma once

#include <cstdint>
#include <cstdio>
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
// A data file opened for writing in text mode: every "\n" becomes the bytes
// 13, 10 and the UTF-8 texts of the program are written in Windows-1252.
// Any failure to write, flush or close is remembered and reported by close().
class TextFile {
public:
    TextFile() = default;
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    // Opens (creating or replacing) the file; false when it cannot be
    // opened or is no regular file (a named pipe, a device), which is never
    // written, and never waited for.
    bool open(const std::string& path);
    // Writes a UTF-8 text; false once anything has failed.
    bool write(std::string_view utf8);
    template <class... A>
    bool print(std::string_view fmt, const A&... args)
    {
        return write(format(fmt, args...));
    }
    // Closes the file; true only when every write, the flush and the close
    // all succeeded.
    bool close();
    bool isOpen() const { return file_ != nullptr; }

private:
    std::FILE* file_ = nullptr;
    bool failed_ = false;
};

// UTF-8 to Windows-1252; characters the code page lacks become '?'.
std::string toWindows1252(std::string_view utf8);

} // namespace crt
