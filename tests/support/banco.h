// What every benchmark program uses: a Qt application in the offscreen
// platform, set up as the programs set theirs up, with beeps and help
// silenced; timing of repeated runs with their best and median; and the
// reference that engine figures are compared with, a plain loop of the
// generator's draws measured in the same run.
#pragma once

#include <QApplication>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bench {

class Application {
public:
    Application(int& argc, char** argv);
    ~Application();

private:
    std::unique_ptr<QApplication> app_;
};

using Clock = std::chrono::steady_clock;
double ms(Clock::duration d);

struct Summary {
    double best;
    double median;
};
Summary summarize(std::vector<double> times);

// Milliseconds of each of `times` runs of `run`, each after `prepare` (not
// timed).
std::vector<double> repeat(int times, const std::function<void()>& prepare, const std::function<void()>& run);

// Milliseconds of a loop of `draws` draws of the generator, summed so that
// the compiler keeps them: the floor that an experiment's runs are set
// against. The median of `times` loops.
double generatorLoop(long draws, int times = 7);

// Prints "what: best B ms, median M ms".
void report(const std::string& what, const Summary& s);

} // namespace bench
