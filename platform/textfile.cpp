// Text-mode data files: Windows-1252 bytes and CR LF line ends, whatever this
// machine's conventions are.
#include "platform/crt.h"

#include <array>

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

// Windows-1252 of utf8, with CR LF for every LF when lineEnds is set.
std::string encode(std::string_view utf8, bool lineEnds)
{
    std::string out;
    out.reserve(utf8.size() + 8);
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char32_t c = decodeUtf8(utf8, i);
        if (lineEnds && c == '\n')
            out += '\r';
        out += to1252(c);
    }
    return out;
}

} // namespace

std::string toWindows1252(std::string_view utf8)
{
    return encode(utf8, false);
}

TextFile::~TextFile()
{
    if (file_ != nullptr)
        std::fclose(file_);
}

bool TextFile::open(const std::string& path)
{
    if (file_ != nullptr)
        close();
    failed_ = false;
    // Opened without waiting, so that a named pipe with no reader or a
    // device cannot hold the program; only a regular file (or a new one)
    // is written.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::ftruncate(fd, 0) != 0
        || ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return false;
    }
    // Binary, so that the line ends written are exactly ours.
    file_ = ::fdopen(fd, "wb");
    if (file_ == nullptr)
        ::close(fd);
    return file_ != nullptr;
}

bool TextFile::write(std::string_view utf8)
{
    if (file_ == nullptr || failed_)
        return false;
    const std::string bytes = encode(utf8, true);
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
        failed_ = true;
    return !failed_;
}

bool TextFile::close()
{
    if (file_ == nullptr)
        return false;
    if (std::fflush(file_) != 0 || std::ferror(file_) != 0)
        failed_ = true;
    if (std::fclose(file_) != 0)
        failed_ = true;
    file_ = nullptr;
    return !failed_;
}

} // namespace crt
