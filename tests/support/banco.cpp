/*
 * Prepares Qt for the benchmarks and times their work. repeat() collects one duration for each
 * run, summarize() reduces them to best and median, and report() prints the result;
 * generatorLoop() goes through the same two steps.
 */
#include "tests/support/banco.h"

#include "platform/app.h"
#include "platform/crt.h"
#include "platform/hooks.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace bench {

Application::Application(int& argc, char** argv)
{
    // Must come before the QApplication, which reads it; the 0 keeps a value already set.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    plat::hooks::setProgramFolder(PELVANTO_PROGRAMS_DIR);
    plat::PrepareFonts();
    app_ = std::make_unique<QApplication>(argc, argv);
    plat::InitApplication(*app_);
    plat::hooks::setBeepRecorder([](unsigned, unsigned) {});
    plat::hooks::setHelpRecorder([](const std::string&, UINT, unsigned long) { return true; });
}

Application::~Application() = default;

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Sorts its own copy and needs at least one time. Of four times the median is the third, index 2,
// not a mean.
Summary summarize(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return {times.front(), times[times.size() / 2]};
}

std::vector<double> repeat(int times, const std::function<void()>& prepare, const std::function<void()>& run)
{
    std::vector<double> out;
    for (int i = 0; i < times; ++i) {
        if (prepare)
            prepare();
        const auto t0 = Clock::now();
        run();
        out.push_back(ms(Clock::now() - t0));
    }
    return out;
}

double generatorLoop(long draws, int times)
{
    // The volatile write makes each sum observable, so the loop cannot be dropped.
    volatile long sink = 0;
    const auto t = repeat(times, {}, [&] {
        long sum = 0;
        for (long i = 0; i < draws; ++i)
            sum += crt::rand();
        sink = sink + sum;
    });
    return summarize(t).median;
}

void report(const std::string& what, const Summary& s)
{
    std::printf("%s: best %.2f ms, median %.2f ms\n", what.c_str(), s.best, s.median);
}

} // namespace bench
