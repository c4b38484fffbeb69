#include "platform/crt.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <clocale>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

// --- Generator -------------------------------------------------------------

// The same recurrence worked in 64 bits with an explicit modulus.
std::vector<int> referenceDraws(std::uint64_t state, int count)
{
    std::vector<int> draws;
    for (int i = 0; i < count; ++i) {
        state = (state * 214013 + 2531011) % 4294967296;
        draws.push_back(static_cast<int>((state >> 16) % 32768));
    }
    return draws;
}

std::vector<int> draws(int count)
{
    std::vector<int> v;
    for (int i = 0; i < count; ++i)
        v.push_back(crt::rand());
    return v;
}

// One test, because the state before any srand is only seen once per process.
TEST(CrtRand, StartsFromStateOneAndFollowsTheSeed)
{
    const auto first = draws(1000);
    EXPECT_EQ(std::vector<int>(first.begin(), first.begin() + 5),
              (std::vector<int>{41, 18467, 6334, 26500, 19169}));
    EXPECT_EQ(first, referenceDraws(1, 1000));

    crt::srand(1);
    EXPECT_EQ(draws(1000), first);

    crt::srand(12345);
    EXPECT_EQ(draws(100000), referenceDraws(12345, 100000));

    crt::srand(0xFFFFFFFFu);
    EXPECT_EQ(draws(1000), referenceDraws(0xFFFFFFFFu, 1000));
}

// --- Clocks ----------------------------------------------------------------

TEST(CrtClock, TimeIsTheEpochSecondsAndClockCountsMilliseconds)
{
    EXPECT_LE(std::abs(crt::time() - static_cast<std::int64_t>(std::time(nullptr))), 1);

    const long before = crt::clock();
    EXPECT_GE(before, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    const long elapsed = crt::clock() - before;
    EXPECT_GE(elapsed, 60);
    EXPECT_LT(elapsed, 5000);
}

// --- Formats ---------------------------------------------------------------

struct FormatCase {
    const char* fmt;
    crt::FormatArg arg;
    const char* want;
};

TEST(CrtFormat, OneArgumentTable)
{
    const double inf = std::numeric_limits<double>::infinity();
    const FormatCase cases[] = {
        // Scientific, exponents of three digits.
        {"%.4E", 0.0079365, "7.9365E-003"},
        {"%.4E", 0.0, "0.0000E+000"},
        {"%e", 1.5e-10, "1.500000e-010"},
        {"%e", -123456.789, "-1.234568e+005"},
        {"%.2e", 1e300, "1.00e+300"},
        {"%.0e", 2.5, "3e+000"},
        {"%.0e", 25.0, "3e+001"},
        {"%.1e", 9.95, "9.9e+000"}, // 9.95 is below 9.95 in binary
        {"%.2e", 9.995e100, "1.00e+101"}, // above in binary
        {"%.2E", 99.95, "1.00E+002"}, // above in binary
        {"%.1e", 0.0625, "6.3e-002"},
        {"%.2e", 0.96875, "9.69e-001"},
        {"%.1e", 0.96875, "9.7e-001"},
        {"%.0e", 0.96875, "1e+000"},
        {"%.0e", 9.5, "1e+001"},
        // General.
        {"%g", 1e6, "1e+006"},
        {"%g", 100000.0, "100000"},
        {"%g", 999999.5, "1e+006"},
        {"%g", 0.0001, "0.0001"},
        {"%g", 0.00001, "1e-005"},
        {"%g", 1.5e-10, "1.5e-010"},
        {"%.15g", 1.0 / 6, "0.166666666666667"},
        {"%g", 1.000000000000002, "1"},
        {"%.6g", 0.1666666, "0.166667"},
        {"%g", 0.0, "0"},
        {"%g", 2.5, "2.5"},
        {"%g", -0.5, "-0.5"},
        {"%.0g", 2.5, "3"},
        {"%.3G", 1234567.0, "1.23E+006"},
        {"%.2g", 0.125, "0.13"},
        {"%g", 1234567.0, "1.23457e+006"},
        {"%g", 123456.5, "123457"},
        {"%#g", 1.0, "1.00000"},
        // Fixed, with ties away from zero on the exact binary value.
        {"%f", 1.0 / 6, "0.166667"},
        {"%.4f", 1.0 / 6, "0.1667"},
        {"%lf", 2.5, "2.500000"},
        {"%.2f", 0.125, "0.13"},
        {"%.2f", -0.125, "-0.13"},
        {"%.4f", 0.03125, "0.0313"},
        {"%.0f", 0.5, "1"},
        {"%.0f", 1.5, "2"},
        {"%.0f", 2.5, "3"},
        {"%.0f", -2.5, "-3"},
        {"%.2f", 1.005, "1.00"},
        {"%.1f", 0.35, "0.3"}, // below 0.35 in binary
        {"%.1f", 0.45, "0.5"}, // above 0.45 in binary
        {"%.2f", 9.995, "9.99"},
        {"%.1f", 9.75, "9.8"},
        {"%.1f", 99.95, "100.0"}, // above 99.95 in binary
        {"%.0f", 9.5, "10"},
        {"%.3f", 999.9995, "1000.000"}, // above in binary
        {"%f", 0.0, "0.000000"},
        {"%f", -0.0, "-0.000000"},
        {"%f", 1e20, "100000000000000000000.000000"},
        {"%.0f", 1e300, "1000000000000000052504760255204420248704468581108159154915854115511802457988908195786371375080447864043704443832883878176942523235360430575644792184786706982848387200926575803737830233794788090059368953234970799945081119038967640880074652742780142494579258788820056842838115669472196386865459400540160"},
        {"%.3f", 123456789.0625, "123456789.063"},
        {"%f", 1e-7, "0.000000"},
        {"%.10f", 1e-7, "0.0000001000"},
        // Flags and widths.
        {"%5.2f", 3.14159, " 3.14"},
        {"%-8.3f|", 2.0, "2.000   |"},
        {"%08.3f", -2.0, "-002.000"},
        {"%+.1f", 2.0, "+2.0"},
        {"% .1f", 2.0, " 2.0"},
        {"%+e", 0.0, "+0.000000e+000"},
        {"%12g", 1e-5, "      1e-005"},
        {"%5i", 42LL, "   42"},
        {"%-3d|", 7LL, "7  |"},
        {"%03d", -7LL, "-07"},
        {"%+d", 7LL, "+7"},
        {"%.3d", 7LL, "007"},
        {"%d", std::numeric_limits<long long>::min(), "-9223372036854775808"},
        {"%u", -1LL, "4294967295"},
        {"%x", 255LL, "ff"},
        {"%04X", 255LL, "00FF"},
        // Arguments of the other kind.
        {"%f", 3LL, "3.000000"},
        {"%.2e", 100LL, "1.00e+002"},
        {"%i", 2.9, "2"},
        {"%i", -2.9, "-2"},
        {"%d", 1e300, "9223372036854775807"},
        {"%s", 42LL, "42"},
        {"%s", 0.5, "0.5"},
        // Texts.
        {"%s", std::string_view("año"), "año"},
        {"[%5s]", std::string_view("año"), "[  año]"},
        {"[%-5s]", std::string_view("ñ"), "[ñ    ]"},
        {"%.2s", std::string_view("ñáb"), "ñá"},
        {"%c", 65LL, "A"},
        {"%c", 0xF1LL, "ñ"},
        // Infinities and NaNs as the original run time spelled them.
        {"%f", inf, "1.#INF00"},
        {"%f", -inf, "-1.#INF00"},
        {"%f", std::numeric_limits<double>::quiet_NaN(), "1.#QNAN0"},
        {"%e", inf, "1.#INF00e+000"},
        {"%g", inf, "1.#INF"},
        // Literal text, UTF-8 and odd conversions.
        {"Año: %i º", 3LL, "Año: 3 º"},
        {"100%%", 1LL, "100%"},
        {"%y", 1LL, "y"},
        {"%", 1LL, ""},
        {"%I64d", 5000000000LL, "5000000000"},
        {"%lld", -5000000000LL, "-5000000000"},
        {"%hd", 5LL, "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fmt);
        EXPECT_EQ(crt::formatv(c.fmt, {c.arg}), c.want);
    }
}

TEST(CrtFormat, SeveralArgumentsMissingOnesAndStars)
{
    EXPECT_EQ(crt::format("%i\t%i\n", 3, 4), "3\t4\n");
    EXPECT_EQ(crt::format("%s=%.2f (%d)", std::string("media"), 0.125, 7L), "media=0.13 (7)");
    EXPECT_EQ(crt::format("%i y %i.", 3), "3 y .");
    EXPECT_EQ(crt::format("sin %f"), "sin ");
    EXPECT_EQ(crt::format("%*.*f|", 8, 2, 1.0), "    1.00|");
    EXPECT_EQ(crt::format("%*d|", -4, 1), "1   |");
    EXPECT_EQ(crt::format("%f", 1.5f), "1.500000");
    EXPECT_EQ(crt::format("%u", 7u), "7");
    EXPECT_EQ(crt::format(""), "");
    EXPECT_EQ(crt::format("texto sin más"), "texto sin más");
}

TEST(CrtFormat, IgnoresTheProcessLocale)
{
    const char* locales[] = {"es_ES.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "es_ES", "de_DE"};
    std::string previous = std::setlocale(LC_ALL, nullptr);
    const char* set = nullptr;
    for (const char* name : locales)
        if ((set = std::setlocale(LC_ALL, name)) != nullptr)
            break;
    if (set == nullptr)
        GTEST_SKIP() << "no locale with a decimal comma on this machine";
    const std::string fixed = crt::format("%.2f", 1234.5);
    const std::string general = crt::format("%g", 0.25);
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(fixed, "1234.50");
    EXPECT_EQ(general, "0.25");
}

// An independent rounding of the exact decimal expansion, half away from
// zero: digits and exponent of a > 0 from 770 significant digits, which
// hold every double exactly.
struct Exact {
    std::string digits;
    int exponent;
};

Exact exactDigits(double a)
{
    char buf[800];
    const auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 770);
    const std::string s(buf, res.ptr);
    const auto e = s.find('e');
    return {s.substr(0, 1) + s.substr(2, e - 2), std::stoi(s.substr(e + 1))};
}

// The digits of a rounded to a multiple of 10^r, as a whole number of 10^r.
std::string roundedAt(const Exact& x, int r)
{
    const int keep = x.exponent - r + 1;
    if (keep < 0)
        return "0";
    std::string kept = x.digits.substr(0, static_cast<std::size_t>(keep));
    kept.resize(static_cast<std::size_t>(keep), '0');
    if (static_cast<std::size_t>(keep) < x.digits.size() && x.digits[static_cast<std::size_t>(keep)] >= '5') {
        int i = keep - 1;
        for (; i >= 0 && kept[static_cast<std::size_t>(i)] == '9'; --i)
            kept[static_cast<std::size_t>(i)] = '0';
        if (i < 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[static_cast<std::size_t>(i)];
    }
    return kept.empty() ? "0" : kept;
}

std::string referenceFixed(double a, int prec)
{
    std::string whole = roundedAt(exactDigits(a), -prec);
    if (whole.size() < static_cast<std::size_t>(prec) + 1)
        whole.insert(0, static_cast<std::size_t>(prec) + 1 - whole.size(), '0');
    if (prec > 0)
        whole.insert(whole.size() - static_cast<std::size_t>(prec), ".");
    return whole;
}

std::string referenceScientific(double a, int prec)
{
    const Exact x = exactDigits(a);
    std::string d = roundedAt(x, x.exponent - prec);
    int exponent = x.exponent;
    if (d.size() > static_cast<std::size_t>(prec) + 1) { // 9.99 carried to 10.00
        d.pop_back();
        ++exponent;
    }
    std::string out = d.substr(0, 1);
    if (prec > 0)
        out += "." + d.substr(1);
    const std::string digits = std::to_string(std::abs(exponent));
    return out + "e" + (exponent < 0 ? "-" : "+") + std::string(3 - digits.size(), '0') + digits;
}

TEST(CrtFormat, AgreesWithRoundingOfTheExactExpansion)
{
    std::mt19937_64 random(20240607);
    std::vector<double> values;
    // Values of every size.
    for (int i = 0; i < 3000; ++i) {
        const double mantissa = std::uniform_real_distribution<double>(1, 10)(random);
        values.push_back(mantissa * std::pow(10.0, static_cast<int>(random() % 60) - 30));
    }
    // Short binary fractions and whole numbers: the exact ties.
    for (int i = 0; i < 3000; ++i) {
        const auto n = static_cast<double>(random() % 2000000 + 1);
        values.push_back(std::ldexp(n, static_cast<int>(random() % 30) - 20));
    }
    // Whole numbers beyond 64 bits.
    for (int i = 0; i < 200; ++i)
        values.push_back(std::ldexp(static_cast<double>(random() % 100000 + 1), 64 + static_cast<int>(random() % 100)));
    for (const double a : values) {
        for (int prec = 0; prec <= 17; ++prec) {
            const std::string f = "%." + std::to_string(prec) + "f";
            const std::string e = "%." + std::to_string(prec) + "e";
            ASSERT_EQ(crt::format(f, a), referenceFixed(a, prec)) << f << " " << a;
            ASSERT_EQ(crt::format(e, a), referenceScientific(a, prec)) << e << " " << a;
            ASSERT_EQ(crt::format(f, -a), "-" + referenceFixed(a, prec)) << f << " " << -a;
        }
    }
}

// --- Text files ------------------------------------------------------------

TEST(CrtWindows1252, MapsTheLettersAndMarksTheMissingOnes)
{
    EXPECT_EQ(crt::toWindows1252("ñóºáéíúÑ¿¡"), "\xF1\xF3\xBA\xE1\xE9\xED\xFA\xD1\xBF\xA1");
    EXPECT_EQ(crt::toWindows1252("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ"),
              "\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E"
              "\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9E\x9F");
    EXPECT_EQ(crt::toWindows1252("plain\ttext\n"), "plain\ttext\n");
    // Outside the code page: CJK, an emoji, a C1 control, a lone surrogate.
    EXPECT_EQ(crt::toWindows1252("a日b😀c\xC2\x81" "d\xED\xA0\x80"), "a?b?c?d???");
    // Broken UTF-8: a cut sequence, a stray continuation, an overlong form.
    EXPECT_EQ(crt::toWindows1252("x\xC3"), "x?");
    EXPECT_EQ(crt::toWindows1252("\xA9z"), "?z");
    EXPECT_EQ(crt::toWindows1252("\xC0\xAF"), "??");
}

class CrtTextFile : public ::testing::Test {
protected:
    using Step = crt::testing::FileStep;

    void SetUp() override
    {
        dir_ = std::filesystem::temp_directory_path()
            / ("crt_textfile_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override
    {
        crt::testing::failAt({});
        std::filesystem::remove_all(dir_);
    }

    std::string path(const char* name) const { return (dir_ / name).string(); }

    static std::string bytesOf(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void put(const std::string& file, const std::string& bytes)
    {
        std::ofstream(file, std::ios::binary) << bytes;
    }
    // Every name under the folder, hidden ones too, with the bytes of each
    // file and the target of each link.
    std::vector<std::string> contents() const
    {
        std::vector<std::string> all;
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir_)) {
            std::string entry = e.path().lexically_relative(dir_).string();
            if (e.is_symlink())
                entry += " -> " + std::filesystem::read_symlink(e.path()).string();
            else if (e.is_regular_file())
                entry += ": " + bytesOf(e.path().string());
            all.push_back(entry);
        }
        std::sort(all.begin(), all.end());
        return all;
    }
    static bool save(const std::string& file, const std::string& text)
    {
        crt::TextFile f;
        return f.open(file) && f.write(text) && f.close();
    }
    static unsigned modeOf(const std::string& file)
    {
        struct stat st {};
        EXPECT_EQ(::stat(file.c_str(), &st), 0);
        return st.st_mode & 07777;
    }

    std::filesystem::path dir_;
};

// The new file is unnamed until it is closed, or, where the file system or
// the system refuses that, a hidden file of its own or a copy into one.
constexpr crt::testing::FileStep kWays[] = {
    crt::testing::FileStep::None, crt::testing::FileStep::UnnamedFile, crt::testing::FileStep::Link};

TEST_F(CrtTextFile, WritesWindows1252WithCrLf)
{
    crt::TextFile file;
    ASSERT_TRUE(file.open(path("datos.txt")));
    EXPECT_TRUE(file.isOpen());
    EXPECT_TRUE(file.write("Año\tCañón º\n"));
    EXPECT_TRUE(file.write("€ 日\n\nfin"));
    EXPECT_TRUE(file.print("%i\t%.2f\n", 3, 0.125));
    EXPECT_TRUE(file.close());
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(bytesOf(path("datos.txt")),
              "A\xF1o\tCa\xF1\xF3n \xBA\r\n\x80 ?\r\n\r\nfin3\t0.13\r\n");
}

// An old file is replaced only by close(): a file destroyed or opened again
// before it leaves the old bytes and nothing else, whichever way the new
// file is made.
TEST_F(CrtTextFile, ReplacesAnOldFileWholeOnlyWhenClosed)
{
    const std::string a = path("a.txt");
    const std::string largo = std::string(200000, 'x') + "\n";
    for (Step way : kWays) {
        SCOPED_TRACE(static_cast<unsigned>(way));
        crt::testing::failAt({});
        ASSERT_TRUE(save(a, "un texto largo\n"));
        crt::testing::failAt({way});
        {
            crt::TextFile file;
            ASSERT_TRUE(file.open(a));
            file.write(largo);
        }
        {
            crt::TextFile file;
            ASSERT_TRUE(file.open(a));
            file.write(largo);
            ASSERT_TRUE(file.open(path("b.txt")));
        }
        EXPECT_EQ(contents(), std::vector<std::string>{"a.txt: un texto largo\r\n"});
        ASSERT_TRUE(save(a, largo));
        EXPECT_EQ(bytesOf(a), std::string(200000, 'x') + "\r\n");
        EXPECT_EQ(contents().size(), 1u);
    }
}

// Whichever step fails, and whichever way the new file is made, an earlier
// file keeps its bytes, a new name is never made, and no other file is left.
TEST_F(CrtTextFile, AFailureAtAnyStepLeavesTheFolderAsItWas)
{
    const std::string f = path("datos.txt");
    const std::string texto = std::string(100000, 'n') + "\n"; // past one buffer
    for (Step way : kWays) {
        for (Step step : {Step::Open, Step::Write, Step::Flush, Step::Rename}) {
            for (bool earlier : {false, true}) {
                SCOPED_TRACE(::testing::Message() << "way " << static_cast<unsigned>(way)
                                                  << ", step " << static_cast<unsigned>(step) << ", earlier "
                                                  << earlier);
                std::filesystem::remove(f);
                if (earlier)
                    put(f, "antes\r\n");
                const auto before = contents();
                crt::testing::failAt({way, step});
                crt::TextFile file;
                const bool opened = file.open(f);
                EXPECT_EQ(opened, step != Step::Open);
                file.write(texto);
                EXPECT_FALSE(file.close());
                EXPECT_FALSE(file.isOpen());
                EXPECT_EQ(contents(), before);
            }
        }
    }
}

TEST_F(CrtTextFile, OpenFailsInAMissingFolder)
{
    crt::TextFile file;
    EXPECT_FALSE(file.open(path("no_existe/datos.txt")));
    EXPECT_FALSE(file.isOpen());
    EXPECT_FALSE(file.write("x"));
    EXPECT_FALSE(file.close());
    EXPECT_TRUE(contents().empty());
}

// A file that cannot grow (as on a full disk): the open succeeds, the
// writes fail, close says so, and an earlier file keeps its bytes.
TEST_F(CrtTextFile, AFileThatCannotGrowIsReportedByClose)
{
    put(path("poco.txt"), "antes");
    struct rlimit antes {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &antes), 0);
    std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limite = antes;
    limite.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
    bool abierto = false, cerrado = true, escrito = true, recordado = true, pocoCerrado = true;
    {
        crt::TextFile file;
        abierto = file.open(path("lleno.txt"));
        escrito = file.write(std::string(1 << 20, 'x'));
        recordado = file.write("y"); // the failure is remembered
        cerrado = file.close();
    }
    {
        crt::TextFile file;
        file.open(path("poco.txt"));
        file.write(std::string(100, 'z')); // kept in the buffer: fails when flushed
        pocoCerrado = file.close();
    }
    setrlimit(RLIMIT_FSIZE, &antes);
    EXPECT_TRUE(abierto);
    EXPECT_FALSE(escrito);
    EXPECT_FALSE(recordado);
    EXPECT_FALSE(cerrado);
    EXPECT_FALSE(pocoCerrado);
    EXPECT_EQ(contents(), std::vector<std::string>{"poco.txt: antes"});
}

// A named pipe, a device or a directory is never written and never waited
// for, whether something reads the pipe or not.
TEST_F(CrtTextFile, OnlyRegularFilesAreWritten)
{
    const std::string tubo = path("tubo");
    ASSERT_EQ(mkfifo(tubo.c_str(), 0600), 0);
    crt::TextFile file;
    EXPECT_FALSE(file.open(tubo)); // no reader: would block
    const int lector = ::open(tubo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(lector, 0);
    EXPECT_FALSE(file.open(tubo)); // a reader: still no regular file
    char c = 0;
    EXPECT_LE(::read(lector, &c, 1), 0);
    ::close(lector);
    std::filesystem::create_directory(path("carpeta"));
    for (const std::string& otro : {std::string("/dev/null"), std::string("/dev/full"), path("carpeta")})
        EXPECT_FALSE(file.open(otro)) << otro;
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(contents(), (std::vector<std::string>{"carpeta", "tubo"}));
}

// A symbolic link is written through to the file it names, read from the
// link's own folder when relative, and stays as it was; a link to nothing
// creates the file it names; a loop of links is refused.
TEST_F(CrtTextFile, LinksAreWrittenThroughAndStay)
{
    std::filesystem::create_directory(path("sub"));
    std::filesystem::create_symlink("sub/real.txt", path("enlace"));
    const struct Caso {
        const char* link;
        std::string to;      // empty: the link above
        std::string written; // the file that takes the bytes; empty: refused
    } casos[] = {
        {"enlace", "", "sub/real.txt"},
        {"sub/hermano", "real.txt", "sub/real.txt"},
        {"absoluto", path("sub/real.txt"), "sub/real.txt"},
        {"cadena", "enlace", "sub/real.txt"},
        {"roto", "sub/nuevo.txt", "sub/nuevo.txt"},
        {"bucle", "bucle", ""},
    };
    for (Step way : kWays) {
        crt::testing::failAt({way});
        for (const Caso& c : casos) {
            SCOPED_TRACE(::testing::Message() << c.link << ", way " << static_cast<unsigned>(way));
            put(path("sub/real.txt"), "viejo");
            std::filesystem::remove(path("sub/nuevo.txt"));
            std::vector<std::string> esperado = {"enlace -> sub/real.txt", "sub", "sub/real.txt: viejo"};
            if (!c.to.empty()) {
                std::filesystem::create_symlink(c.to, path(c.link));
                esperado.push_back(std::string(c.link) + " -> " + c.to);
            }
            if (c.written == "sub/real.txt")
                esperado[2] = "sub/real.txt: nuevo\r\n";
            else if (!c.written.empty())
                esperado.push_back(c.written + ": nuevo\r\n");
            std::sort(esperado.begin(), esperado.end());
            EXPECT_EQ(save(path(c.link), "nuevo\n"), !c.written.empty());
            EXPECT_EQ(contents(), esperado);
            if (!c.to.empty())
                std::filesystem::remove(path(c.link));
        }
    }
}

// A replaced file keeps its permission bits (and its owner, which root can
// give back); a new one gets 0666 less the umask, as any new file.
TEST_F(CrtTextFile, AReplacedFileKeepsItsModeAndANewOneFollowsTheUmask)
{
    const mode_t umaskAntes = ::umask(027);
    const bool root = ::geteuid() == 0;
    for (Step way : kWays) {
        SCOPED_TRACE(static_cast<unsigned>(way));
        crt::testing::failAt({way});
        std::filesystem::remove(path("nuevo.txt"));
        ASSERT_TRUE(save(path("nuevo.txt"), "n"));
        EXPECT_EQ(modeOf(path("nuevo.txt")), 0640u);
        put(path("viejo.txt"), "v");
        ASSERT_EQ(::chmod(path("viejo.txt").c_str(), 0604), 0);
        if (root) {
            ASSERT_EQ(::chown(path("viejo.txt").c_str(), 65534, 65534), 0);
        }
        ASSERT_TRUE(save(path("viejo.txt"), "w"));
        EXPECT_EQ(bytesOf(path("viejo.txt")), "w");
        EXPECT_EQ(modeOf(path("viejo.txt")), 0604u);
        if (root) {
            struct stat st {};
            ASSERT_EQ(::stat(path("viejo.txt").c_str(), &st), 0);
            EXPECT_EQ(st.st_uid, 65534u);
            EXPECT_EQ(st.st_gid, 65534u);
        }
    }
    ::umask(umaskAntes);
}

// What the system refuses a user who writes the file in place stays refused
// and untouched: a file the user may not write, even in a folder where the
// user may make files; and a file in a folder where the user may make none.
// Root is stopped by neither mode, so a test run as root makes its saves as
// the user nobody, in a child process.
TEST_F(CrtTextFile, AFileTheUserMayNotWriteIsRefusedAndUntouched)
{
    const struct Caso {
        mode_t file, folder;
        bool saved;
    } casos[] = {
        {0444, 0777, false},
        {0666, 0777, true},
        {0666, 0555, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << std::oct << c.file << " in " << c.folder);
        const std::string f = path("datos.txt");
        put(f, "antes");
        ASSERT_EQ(::chmod(f.c_str(), c.file), 0);
        ASSERT_EQ(::chmod(dir_.c_str(), c.folder), 0);
        int status = -1;
        if (::geteuid() != 0) {
            status = save(f, "nuevo") ? 1 : 0;
        } else {
            const pid_t hijo = ::fork();
            ASSERT_GE(hijo, 0);
            if (hijo == 0) {
                const bool nobody = ::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0;
                ::_exit(!nobody ? 2 : save(f, "nuevo") ? 1 : 0);
            }
            int estado = 0;
            ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
            ASSERT_TRUE(WIFEXITED(estado));
            status = WEXITSTATUS(estado);
        }
        ASSERT_NE(status, 2);
        EXPECT_EQ(status == 1, c.saved);
        ::chmod(dir_.c_str(), 0755);
        EXPECT_EQ(contents(), std::vector<std::string>{c.saved ? "datos.txt: nuevo" : "datos.txt: antes"});
        std::filesystem::remove(f);
    }
}

} // namespace
