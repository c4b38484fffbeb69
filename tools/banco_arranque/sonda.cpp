// The start-up probe: times, from outside, how soon each program shows its
// first painted window, interleaved with a reference program.
//
// The probe is one X client that holds the display for the whole run: Xvfb
// resets when its last client leaves, and the reset would be charged to
// whichever program connects next. For each trial it starts the program
// itself, sees the map of the program's top-level window (SubstructureNotify
// on the root), then reads a coarse grid of that window's pixels every
// millisecond or so until one of them is not black. Xvfb runs with a black
// root and Qt maps its windows with no background, so a window stays black on
// screen until the program puts its first frame there.
//
// Usage: sonda [-r rounds] [-c capture_dir] [-v] program_dir reference name...
//   -r  rounds of trials (7)
//   -c  once per program, stop it at the instant its paint is detected and
//       write a screenshot of the whole screen there (name.xwd)
//   -v  one line per trial on stderr
// Every time is taken on the monotonic clock; a program's times start just
// before its exec. The report goes to stdout; the exit status is 0 whatever
// the figures.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <poll.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

// The launcher: its splash is clicked to reach the room.
const std::string kLauncher = "PELVANTO";

constexpr double kPaintTimeoutMs = 10000; // from exec (or the click) to a painted window
constexpr double kRestMs = 1500;          // from the last paint to the memory reading
constexpr double kPollMs = 1;             // pause between two reads of the pixels
constexpr double kSettleMs = 200;         // after a trial, before the next program starts
constexpr int kGridRows = 9;
constexpr int kGridColumns = 16;

// The goals, as ratios to the reference and as the room's time.
constexpr double kPaintGoal = 1.25;
constexpr double kMemoryGoal = 1.5;
constexpr double kRoomGoalMs = 40;

double nowMs()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void sleepMs(double ms)
{
    if (ms <= 0)
        return;
    const long long ns = static_cast<long long>(ms * 1e6);
    timespec t{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
    while (nanosleep(&t, &t) != 0) {
    }
}

double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// The held connection and what every trial needs of it.
Display* dpy = nullptr;
Window root = None;
unsigned long black = 0;
Atom netWmPid = None;

// A window read while it goes away gives an error that only means "no pixels".
int ignoreError(Display*, XErrorEvent*) { return 0; }

// ---- The program under trial ------------------------------------------------

// The child writes the clock here just before its exec.
volatile double* execStamp = nullptr;

// The group of the program under trial, for a probe stopped half way.
volatile sig_atomic_t runningGroup = 0;

void onStopSignal(int signal)
{
    if (runningGroup > 0)
        kill(-runningGroup, SIGKILL);
    _exit(128 + signal);
}

struct Child {
    pid_t pid = -1;
    double forkMs = 0;
    double startMs() const { return *execStamp > 0 ? *execStamp : forkMs; }
};

// Starts the program at `path` (relative to `dir`, or absolute) from `dir`.
Child start(const std::string& dir, const std::string& path)
{
    const std::string name = path.substr(path.rfind('/') + 1);
    Child child;
    *execStamp = 0;
    child.forkMs = nowMs();
    child.pid = fork();
    if (child.pid == 0) {
        // A group of its own, so that any helper it starts is stopped with it.
        setpgid(0, 0);
        close(ConnectionNumber(dpy));
        // The programs find their helpers in the current folder.
        if (chdir(dir.c_str()) != 0)
            _exit(127);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        *execStamp = nowMs();
        execl(path.c_str(), name.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    setpgid(child.pid, child.pid);
    runningGroup = child.pid;
    return child;
}

// Whether the process has ended, without reaping it, so that its group id
// stays its own until stop() is done with it.
bool ended(const Child& child)
{
    siginfo_t info{};
    return waitid(P_PID, child.pid, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == child.pid;
}

// SIGTERM to the group, a second to end, then SIGKILL to whatever is left.
void stop(const Child& child)
{
    kill(-child.pid, SIGTERM);
    for (int i = 0; i < 100 && !ended(child); ++i)
        sleepMs(10);
    kill(-child.pid, SIGKILL);
    waitpid(child.pid, nullptr, 0);
    runningGroup = 0;
}

double residentMb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024;
    return -1;
}

// ---- Its windows ------------------------------------------------------------

// Whether the window belongs to the process. Qt marks every top-level window
// with _NET_WM_PID; an unmarked one can only be the trial's, since the probe
// runs one program at a time and has no windows of its own.
bool ownedBy(Window w, pid_t pid)
{
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(dpy, w, netWmPid, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) !=
            Success ||
        !data)
        return true;
    const bool mine = format == 32 && count == 1 && *reinterpret_cast<unsigned long*>(data) == static_cast<unsigned long>(pid);
    XFree(data);
    return mine;
}

// Waits for a top-level window of the process, other than `skip`, to map.
// Returns None at the deadline or when the process has ended.
Window waitForMap(const Child& child, Window skip, double deadline, Rect& where)
{
    for (;;) {
        while (XPending(dpy)) {
            XEvent event;
            XNextEvent(dpy, &event);
            if (event.type != MapNotify || event.xmap.event != root || event.xmap.window == skip ||
                !ownedBy(event.xmap.window, child.pid))
                continue;
            XWindowAttributes a;
            if (!XGetWindowAttributes(dpy, event.xmap.window, &a))
                continue;
            where = {a.x, a.y, a.width, a.height};
            return event.xmap.window;
        }
        const double left = deadline - nowMs();
        if (left <= 0 || ended(child))
            return None;
        pollfd fd{ConnectionNumber(dpy), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(std::min(left, 50.0)) + 1);
    }
}

// Whether any point of a grid over the window, outside `hidden` (in window
// coordinates), is not black. Each row of the grid is read as one line.
bool painted(Window w, const Rect& where, const Rect& hidden)
{
    for (int r = 0; r < kGridRows; ++r) {
        const int y = (2 * r + 1) * where.h / (2 * kGridRows);
        XImage* line = XGetImage(dpy, w, 0, y, where.w, 1, AllPlanes, ZPixmap);
        if (!line)
            continue;
        bool lit = false;
        for (int c = 0; c < kGridColumns && !lit; ++c) {
            const int x = (2 * c + 1) * where.w / (2 * kGridColumns);
            lit = !hidden.contains(x, y) && XGetPixel(line, x, 0) != black;
        }
        XDestroyImage(line);
        if (lit)
            return true;
    }
    return false;
}

// The instant at which the window first shows a painted point (taken just
// after the read that saw it, so at most one read late), or -1.
double waitForPaint(Window w, const Rect& where, const Rect& hidden, double deadline)
{
    while (nowMs() < deadline) {
        if (painted(w, where, hidden))
            return nowMs();
        sleepMs(kPollMs);
    }
    return -1;
}

// A left click at the centre of the window. Qt takes core button events sent
// to its window; an empty event mask sends them to the window's creator.
void click(Window w, const Rect& where)
{
    XEvent event{};
    XButtonEvent& b = event.xbutton;
    b.type = ButtonPress;
    b.display = dpy;
    b.window = w;
    b.root = root;
    b.subwindow = None;
    b.time = CurrentTime;
    b.x = where.w / 2;
    b.y = where.h / 2;
    b.x_root = where.x + b.x;
    b.y_root = where.y + b.y;
    b.button = Button1;
    b.same_screen = True;
    XSendEvent(dpy, w, False, NoEventMask, &event);
    b.type = ButtonRelease;
    b.state = Button1Mask;
    XSendEvent(dpy, w, False, NoEventMask, &event);
    XFlush(dpy);
}

// Stops the program where it is and writes the screen to dir/name.xwd.
void capture(const Child& child, const std::string& dir, const std::string& name)
{
    kill(-child.pid, SIGSTOP);
    const std::string command = "xwd -silent -root -out '" + dir + "/" + name + ".xwd'";
    if (std::system(command.c_str()) != 0)
        std::fprintf(stderr, "sonda: %s failed\n", command.c_str());
    kill(-child.pid, SIGCONT);
}

// ---- One trial --------------------------------------------------------------

struct Trial {
    bool ok = false;
    std::string failure;
    double mapMs = -1;   // from exec to the map of the first window
    double paintMs = -1; // from exec to its first painted point
    double roomMs = -1;  // the launcher: from the click on the splash to the room's first painted point
    double rssMb = -1;   // resident memory at rest
    Rect first, room;
};

struct Options {
    int rounds = 7;
    std::string captureDir;
    bool verbose = false;
    std::string dir;
};

// One start of the program at `path` from `dir`; `name` tells the launcher
// and names the screenshots.
Trial runTrial(const Options& options, const std::string& dir, const std::string& path, const std::string& name,
    bool captureNow)
{
    Trial t;
    XSync(dpy, True); // forget the events of earlier trials
    const Child child = start(dir, path);
    const double deadline = child.forkMs + kPaintTimeoutMs;

    const Window w = waitForMap(child, None, deadline, t.first);
    if (w == None) {
        t.failure = ended(child) ? "ended without showing a window" : "no window within 10 s";
        stop(child);
        return t;
    }
    t.mapMs = nowMs() - child.startMs();
    const double paintedAt = waitForPaint(w, t.first, {}, deadline);
    if (paintedAt < 0) {
        t.failure = "its window did not paint within 10 s";
        stop(child);
        return t;
    }
    t.paintMs = paintedAt - child.startMs();
    if (captureNow)
        capture(child, options.captureDir, name);
    double lastPaint = paintedAt;

    if (name == kLauncher) {
        XSync(dpy, True);
        const double clickAt = nowMs();
        click(w, t.first);
        const double roomDeadline = clickAt + kPaintTimeoutMs;
        const Window room = waitForMap(child, w, roomDeadline, t.room);
        // The splash lies over the room until it closes, and what it leaves
        // on screen stays there until the room paints: its part is not read.
        const Rect splash{t.first.x - t.room.x, t.first.y - t.room.y, t.first.w, t.first.h};
        const double roomAt = room == None ? -1 : waitForPaint(room, t.room, splash, roomDeadline);
        if (roomAt < 0) {
            t.failure = room == None ? "no room after the click" : "the room did not paint within 10 s";
            stop(child);
            return t;
        }
        t.roomMs = roomAt - clickAt;
        if (captureNow)
            capture(child, options.captureDir, name + "_sala");
        lastPaint = roomAt;
    }

    sleepMs(lastPaint + kRestMs - nowMs());
    t.rssMb = residentMb(child.pid);
    stop(child);
    t.ok = true;
    return t;
}

// ---- The report ---------------------------------------------------------------

struct Figures {
    std::string name;
    std::vector<Trial> trials;
    std::vector<Trial> references; // the reference trial just before each of this program's trials
};

std::string yesNo(bool b) { return b ? "yes" : "no"; }

void report(const Options& options, const std::vector<Figures>& all, const std::vector<Trial>& references,
    const std::vector<std::string>& skipped)
{
    auto ok = [](const std::vector<Trial>& trials, auto field) {
        std::vector<double> v;
        for (const Trial& t : trials)
            if (t.ok)
                v.push_back(t.*field);
        return v;
    };
    auto ratios = [](const Figures& f, auto field) {
        std::vector<double> v;
        for (size_t i = 0; i < f.trials.size(); ++i)
            if (f.trials[i].ok && f.references[i].ok)
                v.push_back(f.trials[i].*field / f.references[i].*field);
        return v;
    };

    std::printf("Start-up on %dx%dx%d, %d round(s), medians. A ratio is the median, over the rounds,\n"
                "of a trial's figure over that of the reference trial just before it.\n\n",
        DisplayWidth(dpy, DefaultScreen(dpy)), DisplayHeight(dpy, DefaultScreen(dpy)),
        DefaultDepth(dpy, DefaultScreen(dpy)), options.rounds);
    char paintGoal[16], memoryGoal[16];
    std::snprintf(paintGoal, sizeof paintGoal, "<=%gx", kPaintGoal);
    std::snprintf(memoryGoal, sizeof memoryGoal, "<=%gx", kMemoryGoal);
    std::printf("%-14s %11s %6s %7s   %10s %6s %6s\n", "program", "first paint", "ratio", paintGoal, "RSS (MB)",
        "ratio", memoryGoal);
    std::printf("%-14s %8.1f ms %6s %7s   %10.1f %6s %6s\n", "reference", median(ok(references, &Trial::paintMs)),
        "1.00", "", median(ok(references, &Trial::rssMb)), "1.00", "");
    std::vector<std::string> notes;
    for (const Figures& f : all) {
        const auto paints = ok(f.trials, &Trial::paintMs);
        if (paints.empty()) {
            std::printf("%-14s %s\n", f.name.c_str(), ("no painted window: " + f.trials.front().failure).c_str());
            continue;
        }
        const double paintRatio = median(ratios(f, &Trial::paintMs));
        const double rssRatio = median(ratios(f, &Trial::rssMb));
        std::printf("%-14s %8.1f ms %6.2f %7s   %10.1f %6.2f %6s\n", f.name.c_str(), median(paints), paintRatio,
            yesNo(paintRatio <= kPaintGoal).c_str(), median(ok(f.trials, &Trial::rssMb)), rssRatio,
            yesNo(rssRatio <= kMemoryGoal).c_str());
        if (f.name == kLauncher) {
            const double room = median(ok(f.trials, &Trial::roomMs));
            char line[160];
            std::snprintf(line, sizeof line, "%s room after the click on the splash: %.1f ms (goal <= %.0f ms: %s)",
                f.name.c_str(), room, kRoomGoalMs, yesNo(room <= kRoomGoalMs).c_str());
            notes.push_back(line);
        }
        const size_t failed = f.trials.size() - paints.size();
        if (failed > 0)
            notes.push_back(f.name + ": " + std::to_string(failed) + " of " + std::to_string(f.trials.size()) +
                            " trials failed, the figures are of the others");
    }
    const size_t refFailed = references.size() - ok(references, &Trial::paintMs).size();
    if (refFailed > 0)
        notes.push_back("reference: " + std::to_string(refFailed) + " trials failed");
    for (const std::string& name : skipped)
        notes.push_back(name + ": not in " + options.dir + ", skipped");
    if (!notes.empty())
        std::printf("\n");
    for (const std::string& note : notes)
        std::printf("%s\n", note.c_str());
}

void logTrial(int round, const std::string& name, const Trial& t)
{
    if (!t.ok) {
        std::fprintf(stderr, "round %d %-12s failed: %s\n", round, name.c_str(), t.failure.c_str());
        return;
    }
    std::fprintf(stderr, "round %d %-12s %dx%d+%d+%d mapped %6.1f painted %6.1f ms", round, name.c_str(), t.first.w,
        t.first.h, t.first.x, t.first.y, t.mapMs, t.paintMs);
    if (t.roomMs >= 0)
        std::fprintf(stderr, ", room %dx%d+%d+%d %6.1f ms after the click", t.room.w, t.room.h, t.room.x, t.room.y,
            t.roomMs);
    std::fprintf(stderr, ", RSS %.1f MB\n", t.rssMb);
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    for (int opt; (opt = getopt(argc, argv, "r:c:v")) != -1;) {
        if (opt == 'r')
            options.rounds = std::max(1, std::atoi(optarg));
        else if (opt == 'c')
            options.captureDir = optarg;
        else if (opt == 'v')
            options.verbose = true;
        else
            return 2;
    }
    if (argc - optind < 2) {
        std::fprintf(stderr, "usage: %s [-r rounds] [-c capture_dir] [-v] program_dir reference name...\n", argv[0]);
        return 2;
    }
    options.dir = argv[optind];
    const std::string reference = argv[optind + 1];

    dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "sonda: cannot open display %s\n", XDisplayName(nullptr));
        return 2;
    }
    root = DefaultRootWindow(dpy);
    black = BlackPixel(dpy, DefaultScreen(dpy));
    netWmPid = XInternAtom(dpy, "_NET_WM_PID", False);
    XSetErrorHandler(ignoreError);
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, onStopSignal);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    void* shared = mmap(nullptr, sizeof(double), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) {
        std::perror("sonda: mmap");
        return 2;
    }
    execStamp = static_cast<double*>(shared);

    std::vector<Figures> all;
    std::vector<std::string> skipped;
    for (int i = optind + 2; i < argc; ++i) {
        if (access((options.dir + "/" + argv[i]).c_str(), X_OK) == 0)
            all.push_back({argv[i], {}, {}});
        else
            skipped.push_back(argv[i]);
    }
    // The reference is built with the probe and started, like the programs,
    // from their folder.
    char* absolute = realpath(reference.c_str(), nullptr);
    if (!absolute) {
        std::fprintf(stderr, "sonda: no reference %s\n", reference.c_str());
        return 2;
    }
    const std::string referencePath = absolute;
    free(absolute);

    std::vector<Trial> references;
    for (int round = 1; round <= options.rounds; ++round) {
        for (Figures& f : all) {
            const bool captureNow = round == 1 && !options.captureDir.empty();
            Trial r = runTrial(options, options.dir, referencePath, "referencia", captureNow && &f == &all.front());
            if (options.verbose)
                logTrial(round, "reference", r);
            sleepMs(kSettleMs);
            Trial t = runTrial(options, options.dir, "./" + f.name, f.name, captureNow);
            if (options.verbose)
                logTrial(round, f.name, t);
            sleepMs(kSettleMs);
            references.push_back(r);
            f.references.push_back(r);
            f.trials.push_back(std::move(t));
        }
    }
    report(options, all, references, skipped);
    XCloseDisplay(dpy);
    return 0;
}
