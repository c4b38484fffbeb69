// The launcher: the screen check, the splash and its three endings, and the
// picture menu (lighting, module questions and starts, help, exit).
#include "launcher/form1.h"
#include "launcher/frmsplash.h"
#include "launcher/module1.h"
#include "tests/support/testkit.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using plat::forms::ScreenMode;

const char* const kScreenCaption = "Configuración Errónea de la Tarjeta de Video";

// The launcher's windows that are on screen, or that exist at all.
template <class W>
std::vector<W*> windows(bool shownOnly = true)
{
    std::vector<W*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<W*>(w); f && (!shownOnly || f->isVisible()))
            found.push_back(f);
    return found;
}

// Closes the splash and the menu wherever they are open, then forces the pending deletions
// through. Called between the cases of a loop as well as in TearDown, because the window counts of
// the next case start from none.
void unloadAll()
{
    // The list comes back by value, so a close that changes the set of windows does not disturb
    // the walk.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<frmSplash*>(w) || qobject_cast<Form1*>(w))
            w->close();
    // Deferred deletions otherwise wait until control returns to an event loop, which the body of
    // a test does not do by itself. The null receiver means the objects of the whole thread.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// TearDown runs even when an ASSERT has left the test early, so a failed test does not hand its
// windows or its timer setting to the next one.
class LauncherTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The override is set through a free function and outlives the test that made it. A 300 or
        // 30 left behind would break the splash test, which expects the timer's own 5000 ms.
        plat::forms::OverrideTimerIntervals(-1);
        unloadAll();
    }
};

// --- Screen check and splash -----------------------------------------------

struct ModeCase {
    ScreenMode mode;
    // True when the mode must bring up the question box: a size other than 800 x 600, or fewer
    // than 16 bits per pixel.
    bool asks;
};

// Main takes the screen mode from a function, so the test can feed it modes that the real display
// does not have. The three good modes run once and the six others twice, with Yes and with No,
// which makes 15 launches.
TEST_F(LauncherTest, ScreenModeIsCheckedAndTheQuestionDecides)
{
    // 15 against 16 bits marks the lower limit of the depth. 1024 x 768 asks too, so the size must
    // match exactly and not just be large enough. 800 x 768 and 1024 x 600 have one side right,
    // which catches a check that looks at a single side.
    const ModeCase cases[] = {
        {{800, 600, 16}, false},
        {{800, 600, 32}, false},
        {{800, 600, 24}, false},
        {{800, 600, 15}, true},
        {{800, 600, 8}, true},
        {{1024, 768, 32}, true},
        {{640, 480, 32}, true},
        {{800, 768, 32}, true},
        {{1024, 600, 32}, true},
    };
    for (const ModeCase& c : cases) {
        for (const int answer : {IDYES, IDNO}) {
            // A good mode shows no box, so the answer plays no part and the run with No is enough.
            if (!c.asks && answer == IDYES)
                continue;
            SCOPED_TRACE(std::to_string(c.mode.horizontal) + "x" + std::to_string(c.mode.vertical) + "x"
                + std::to_string(c.mode.bitsPerPixel) + (answer == IDYES ? " Yes" : " No"));
            testkit::BoxScript boxes;
            // The answer has to be queued before Main runs, since the box comes up and is answered
            // inside that call.
            if (c.asks)
                boxes.answer(answer);
            // Counts the calls of the reader: the caption, the decision and the splash must all
            // rest on one reading of the mode.
            int reads = 0;
            Main([&] {
                ++reads;
                return c.mode;
            });
            EXPECT_EQ(reads, 1);
            // An ASSERT, because the checks below index the first box and must not run on an empty
            // list.
            ASSERT_EQ(boxes.shown().size(), c.asks ? 1u : 0u);
            if (c.asks) {
                const auto& box = boxes.shown()[0];
                EXPECT_EQ(box.caption, kScreenCaption);
                EXPECT_EQ(box.type, MB_YESNO | MB_ICONINFORMATION);
                // rfind from position 0 can match at the very start or not at all, so this is a
                // prefix test. Together with the find below it pins the opening and the question
                // and leaves the text between them free.
                EXPECT_EQ(box.text.rfind("Este programa necesita para su correcta visualización tener configurada "
                                         "la tarjeta de video a una resolución de 800 x 600, y una paleta de colores "
                                         "mínima de 16 bits.",
                              0),
                    0u);
                EXPECT_NE(box.text.find("¿Desea que se interrumpa la ejecución del programa para poder cambiar "
                                        "manualmente la resolución?"),
                    std::string::npos);
            }
            // The question is whether to interrupt the program, so Yes is the answer that stops
            // it. 800 x 600 x 8 with Yes leaves no form loaded; with No it leaves one splash, just
            // as a good mode does.
            const bool stopped = c.asks && answer == IDYES;
            EXPECT_EQ(plat::forms::AnyFormLoaded(), !stopped);
            EXPECT_EQ(windows<frmSplash>().size(), stopped ? 0u : 1u);
            EXPECT_TRUE(windows<Form1>().empty());
            unloadAll();
        }
    }
}

TEST_F(LauncherTest, MainReadsTheScreenItOpensOn)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    // Compared with what Qt says of the primary screen and not with fixed numbers, so the test
    // holds on a display of whatever size and depth.
    const ScreenMode mode = plat::forms::ReadScreenMode();
    EXPECT_EQ(mode.horizontal, screen->geometry().width());
    EXPECT_EQ(mode.vertical, screen->geometry().height());
    EXPECT_EQ(mode.bitsPerPixel, screen->depth());
}

TEST_F(LauncherTest, SplashIsAFramedCentredPictureWithAFiveSecondTimer)
{
    testkit::BoxScript boxes;
    Main([] { return ScreenMode{800, 600, 32}; });
    ASSERT_EQ(windows<frmSplash>().size(), 1u);
    frmSplash* splash = windows<frmSplash>()[0];
    EXPECT_EQ(splash->size(), QSize(654, 318));
    EXPECT_EQ(splash->frameGeometry().center(), QGuiApplication::primaryScreen()->geometry().center());
    const Qt::WindowFlags flags = splash->windowFlags();
    // windowFlags mixes the window type with the hint bits; the mask leaves the type alone for the
    // comparison.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::SplashScreen);
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(splash->windowIcon().isNull());

    auto* timer = splash->findChild<plat::forms::Timer*>("Timer1");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 5000);
    EXPECT_TRUE(timer->isEnabled());
    EXPECT_TRUE(timer->isPrecise()); // never before the 5000 ms

    // The title picture shows inside the frame.
    const QImage shot = splash->grab().toImage();
    const QImage picture = splash->findChild<QWidget*>("Picture1")->grab().toImage();
    // The picture starts 3 pixels in from the left and the top of the splash, so its point (300,
    // 150) must come out at (303, 153) of the whole window.
    EXPECT_EQ(shot.pixel(3 + 300, 3 + 150), picture.pixel(300, 150));
    EXPECT_TRUE(windows<Form1>().empty());
}

struct KeyCase {
    const char* name;
    Qt::Key key;
    // True when the key must replace the splash with the menu, false when it must leave the splash
    // up.
    bool ends;
};

TEST_F(LauncherTest, OnlyKeysThatTypeACharacterEndTheSplash)
{
    // Enter and Escape count as typed characters because they have control codes, 13 and 27.
    // Shift, an arrow and a function key have none.
    const KeyCase cases[] = {
        {"letter", Qt::Key_A, true},
        {"digit", Qt::Key_5, true},
        {"space", Qt::Key_Space, true},
        {"enter", Qt::Key_Return, true},
        {"escape", Qt::Key_Escape, true},
        {"shift", Qt::Key_Shift, false},
        {"left arrow", Qt::Key_Left, false},
        {"F1", Qt::Key_F1, false},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new splash for each key, since a key that ends the splash uses it up.
        Main([] { return ScreenMode{800, 600, 16}; });
        ASSERT_EQ(windows<frmSplash>().size(), 1u);
        QTest::keyClick(windows<frmSplash>()[0], c.key);
        EXPECT_EQ(windows<Form1>().size(), c.ends ? 1u : 0u);
        EXPECT_EQ(windows<frmSplash>().size(), c.ends ? 0u : 1u);
        unloadAll();
    }
}

TEST_F(LauncherTest, ClickOnThePictureEndsTheSplash)
{
    Main([] { return ScreenMode{800, 600, 16}; });
    QWidget* picture = windows<frmSplash>()[0]->findChild<QWidget*>("Picture1");
    ASSERT_NE(picture, nullptr);
    // The click goes to the picture that fills the splash and not to the window behind it, because
    // that is where a real click lands.
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(320, 150));
    EXPECT_EQ(windows<Form1>().size(), 1u);
    EXPECT_TRUE(windows<frmSplash>().empty());
    // Lets the deletion of the closed splash happen now. Without it the splash would still be
    // counted below, where hidden windows are included.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(windows<frmSplash>(false).empty()) << "the splash is unloaded, not only hidden";
}

TEST_F(LauncherTest, WithoutInputTheTimerOpensTheMenu)
{
    // Set before Main builds the splash, so that the splash runs on 300 ms from its start.
    plat::forms::OverrideTimerIntervals(300);
    QElapsedTimer clock;
    // Started before Main, so the time measured covers the timer's whole interval.
    clock.start();
    Main([] { return ScreenMode{800, 600, 16}; });
    // A third of the interval: a menu that is open by now was not opened by the timer.
    QTest::qWait(100);
    EXPECT_TRUE(windows<Form1>().empty());
    ASSERT_TRUE(QTest::qWaitFor([] { return !windows<Form1>().empty(); }, 3000));
    // 290 and not 300, which leaves 10 ms for the rounding of the two clocks.
    EXPECT_GE(clock.elapsed(), 290);
    EXPECT_TRUE(windows<frmSplash>().empty());
}

TEST_F(LauncherTest, MenuOpensOnceWhenKeyClickAndTimerFallTogether)
{
    // A key ends the splash; a click and another key reach it before it is
    // gone, and its timer falls due soon after.
    plat::forms::OverrideTimerIntervals(30);
    Main([] { return ScreenMode{800, 600, 16}; });
    ASSERT_EQ(windows<frmSplash>().size(), 1u);
    // Kept in a variable because windows() no longer finds the splash once it is hidden, while the
    // later inputs still have to be sent to it. The events are sent directly, without a turn of
    // the event loop that would carry out a deferred deletion between them.
    frmSplash* splash = windows<frmSplash>()[0];
    QWidget* picture = splash->findChild<QWidget*>("Picture1");
    QTest::keyClick(splash, Qt::Key_X);
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::keyClick(splash, Qt::Key_Y);
    // Longer than the 30 ms of the timer, so a timer still running would have fired and opened a
    // second menu.
    QTest::qWait(100);
    // Hidden menus are counted as well, so a second one that was created but not shown is also
    // caught.
    EXPECT_EQ(windows<Form1>(false).size(), 1u);
}

// --- Picture menu ------------------------------------------------------------

// A point of each object that no object above it covers.
const QPoint kBulb(282, 46), kDome(300, 420), kCoins(205, 495), kPinball(595, 135), kExit(713, 33),
    kCylinder(732, 300), kBeaker(600, 456), kDoor(120, 180), kSign(340, 230), kDice(80, 430);
// A point of the room with no object on it; moving here puts the lights out.
const QPoint kBareRoom(450, 350);

// Starts at the menu itself, without screen check or splash, and gives the tests a pointer made of
// plain mouse events sent to whatever lies at a point of the window.
class MenuTest : public LauncherTest {
protected:
    void SetUp() override
    {
        // Made on the heap and not deleted here: the window deletes itself after it is closed, and
        // TearDown closes it if the test has not.
        form = new Form1;
        form->show();
    }

    // The topmost visible child at p, or the window where no child covers it. childAt skips hidden
    // children, so the result is the lit picture while that shows and the plain one otherwise.
    QWidget* under(QPoint p)
    {
        QWidget* t = form->childAt(p);
        return t ? t : form.data();
    }

    void moveTo(QPoint p)
    {
        QWidget* t = under(p);
        // An event carries the position in the coordinates of the widget that receives it, so p
        // has to be translated from the window's.
        const QPoint local = t->mapFrom(form.data(), p);
        QMouseEvent move(QEvent::MouseMove, local, t->mapToGlobal(local), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // sendEvent returns after the handlers have run, so lit() can be read right after a move.
        QApplication::sendEvent(t, &move);
    }

    // Sends press and release without a move before them, so what is lit at the time of the click
    // depends on the moveTo that came earlier.
    void clickAt(QPoint p)
    {
        // The press may run a whole command, even one that unloads the window. The guarded pointer
        // turns null if the widget goes, and the release is then left out.
        QPointer<QWidget> t = under(p);
        const QPoint local = t->mapFrom(form.data(), p);
        QMouseEvent press(QEvent::MouseButtonPress, local, t->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
            Qt::NoModifier);
        QApplication::sendEvent(t, &press);
        // The last button argument is the state after the event: LeftButton for the press,
        // NoButton here, as Qt reports a real release.
        QMouseEvent release(QEvent::MouseButtonRelease, local, t->mapToGlobal(local), Qt::LeftButton, Qt::NoButton,
            Qt::NoModifier);
        if (t)
            QApplication::sendEvent(t, &release);
    }

    // Names of the highlighted pictures on show.
    std::vector<std::string> lit()
    {
        std::vector<std::string> names;
        // The search goes through children of children too. The tests expect one name or none, so
        // the order of the list does not matter.
        for (auto* p : form->findChildren<plat::forms::Picture*>())
            if (p->objectName().endsWith("On") && p->isVisible())
                names.push_back(p->objectName().toStdString());
        return names;
    }

    using Names = std::vector<std::string>;
    // Turns null when the window is deleted, which lets a test check that the menu was unloaded.
    QPointer<Form1> form;
};

TEST_F(MenuTest, WindowShowsTheRoomOnNavyWithTheDiceLit)
{
    EXPECT_EQ(form->windowTitle(), "Programa PELVANTO");
    EXPECT_EQ(form->size(), QSize(789, 544));
    EXPECT_EQ(form->pos(), QPoint(4, 23));
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(lit(), Names{"DadosOn"});

    // Plain pictures always show; each lit one lies exactly over its own.
    for (const char* name : {"Bombilla", "Desintegrador", "Monedas", "Pinball", "Salir", "Difusion", "Quimica",
             "Puerta", "Urnas", "Dados"}) {
        auto* off = form->findChild<QWidget*>(QString(name) + "Off");
        auto* on = form->findChild<QWidget*>(QString(name) + "On");
        ASSERT_TRUE(off && on) << name;
        EXPECT_TRUE(off->isVisible()) << name;
        EXPECT_EQ(off->geometry(), on->geometry()) << name;
    }

    // Beyond the room, when the window is enlarged, the window is navy.
    form->resize(900, 700);
    const QImage shot = form->grab().toImage();
    // (850, 650) lies outside the 789 x 544 room and (400, 300) inside it, so the navy must fill
    // the new area without covering the picture.
    EXPECT_EQ(QColor(shot.pixel(850, 650)), QColor(0, 0, 128));
    EXPECT_NE(QColor(shot.pixel(400, 300)), QColor(0, 0, 128));
}

TEST_F(MenuTest, PointingLightsOneObjectAndTheBareRoomPutsAllOut)
{
    moveTo(kCoins);
    EXPECT_EQ(lit(), Names{"MonedasOn"});
    // Moving over the lit picture itself changes nothing.
    moveTo(kCoins + QPoint(3, 2));
    EXPECT_EQ(lit(), Names{"MonedasOn"});
    moveTo(kBareRoom);
    EXPECT_TRUE(lit().empty());
    moveTo(kPinball);
    EXPECT_EQ(lit(), Names{"PinballOn"});
    // Leaving the window leaves the last object lit.
    QEvent leave(QEvent::Leave);
    // Sent to the window and to the picture under the pointer, since either could react to it;
    // neither may put the light out.
    QApplication::sendEvent(form, &leave);
    QApplication::sendEvent(under(kPinball), &leave);
    EXPECT_EQ(lit(), Names{"PinballOn"});
}

struct PointCase {
    const char* where;
    QPoint p;
    const char* lit; // nullptr: nothing lit
};

TEST_F(MenuTest, WhereObjectsOverlapTheUpperOneLights)
{
    // 197 and 198 are neighbouring columns, so the pair fixes the right edge of the dice to the
    // pixel. Row 543 is the last of the window's 544.
    const PointCase cases[] = {
        {"coins over dice", {150, 480}, "MonedasOn"},
        {"dome drawer over coins", {250, 470}, "DesintegradorOn"},
        {"bulb over door", {245, 60}, "BombillaOn"},
        {"door over sign", {230, 200}, "PuertaOn"},
        {"pinball over exit plate", {670, 62}, "PinballOn"},
        {"cylinder over beaker", {695, 380}, "DifusionOn"},
        {"dice, right edge", {197, 430}, "DadosOn"},
        {"beyond the dice", {198, 430}, nullptr},
        {"coins, bottom row", {205, 543}, "MonedasOn"},
        {"room below the exit plate", {760, 63}, nullptr},
    };
    for (const PointCase& c : cases) {
        SCOPED_TRACE(c.where);
        // Puts the previous light out first. A lit picture left on show could cover the point and
        // be found by childAt in place of the object under test.
        moveTo(kBareRoom);
        moveTo(c.p);
        EXPECT_EQ(lit(), c.lit ? Names{c.lit} : Names{});
    }
}

TEST_F(MenuTest, ClickInAnOverlapAsksTheUpperObject)
{
    testkit::BoxScript boxes;
    // The answers are used up in the order given, one per box: the first for the dome, the second
    // for the coins.
    boxes.answer(IDNO).answer(IDNO);
    moveTo({250, 470});
    clickAt({250, 470});
    moveTo({150, 480});
    clickAt({150, 480});
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[0].caption, "Módulo de la Desintegración");
    EXPECT_EQ(boxes.shown()[1].caption, "Módulo de las Monedas");
}

// A folder of stand-in module programs, made the current folder: each one
// appends its name, its argument count and its folder to "arranques".
class ModuleFolder {
public:
    explicit ModuleFolder(const std::vector<std::string>& programs) : previous_(QDir::currentPath())
    {
        for (const std::string& name : programs) {
            QFile script(dir_.filePath(QString::fromStdString(name)));
            // An EXPECT because googletest's ASSERT returns from the function, which a constructor
            // does not allow.
            EXPECT_TRUE(script.open(QIODevice::WriteOnly));
            // $# is the argument count and >> appends, so repeated starts add lines. The path of
            // the log is relative, so a program started in another folder would leave no line
            // here.
            script.write(("#!/bin/sh\necho \"" + name + " $# $(pwd)\" >> arranques\n").c_str());
            // Closed before it is run: this writes the text out, and Linux refuses to execute a
            // file that is still open for writing.
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        QDir::setCurrent(dir_.path());
    }
    // The body runs before the members are destroyed, so the old folder is current again by the
    // time dir_ removes the temporary one.
    ~ModuleFolder() { QDir::setCurrent(previous_); }
    ModuleFolder(const ModuleFolder&) = delete;
    ModuleFolder& operator=(const ModuleFolder&) = delete;

    QString path() const { return dir_.path(); }

    // The lines written so far: once `count` have come, or after a while
    // (a short while when none are expected).
    std::vector<std::string> starts(size_t count)
    {
        std::vector<std::string> lines;
        const auto read = [&] {
            // Each poll reads the whole file again, so the lines of the poll before must go.
            lines.clear();
            QFile f(dir_.filePath("arranques"));
            if (f.open(QIODevice::ReadOnly))
                for (const QByteArray& l : f.readAll().split('\n'))
                    if (!l.isEmpty())
                        lines.push_back(l.toStdString());
            // Not met for a count of 0, which makes the wait last its full 300 ms and gives an
            // unwanted program time to leave its line.
            return count > 0 && lines.size() >= count;
        };
        // After a timeout the file is read once more, to take in lines that came since the last
        // poll.
        if (!QTest::qWaitFor(read, count ? 5000 : 300))
            read();
        // The programs run side by side and may write in whatever order, so callers compare sorted
        // lists.
        std::sort(lines.begin(), lines.end());
        return lines;
    }

private:
    QTemporaryDir dir_;
    QString previous_;
};

struct ModuleCase {
    QPoint p;
    const char* title;
    const char* text;
    // The file name of the program, which is also the first word of the line it leaves in the log.
    const char* program;
};

// The eight objects that start a program; the bulb and the exit plate are not among them. The dice
// come last, and the test that answers Yes to all of them relies on that when it expects DadosOn
// at the end.
const ModuleCase kModules[] = {
    {kDoor, "Módulo de las Puertas",
        "Al mismo tiempo que estudias probabilidad y asientas tus conocimientos sobre el tema, puedes entrenarte "
        "para participar en algún concurso de televisión. ¿Quieres continuar?",
        "Puertas"},
    {kBeaker, "Módulo de la Química",
        "Comprueba cómo puede cambiar el producto de una reacción química alcanzando diferentes estados de "
        "equilibrio únicamente debido al azar. ¿Quieres comprobarlo?",
        "Quelvir"},
    {kCylinder, "Módulo de la Difusión",
        "Simula la difusión de moléculas entre dos recipientes. Las moléculas se identifican con bolas y los "
        "recipientes con volúmenes. ¿Quieres ver si es posible que todas las moléculas se concentren en un sólo "
        "volumen?",
        "Brastel"},
    {kSign, "Módulo de las Urnas",
        "Simula el proceso de Bernoulli y algunas de las variables aleatorias relacionadas como son: Bernoulli, "
        "binomial, geométrica y binomial negativa utilizando como ilustración el control de recepción de una "
        "fábrica. ¿Deseas continuar?",
        "Urnas"},
    {kPinball, "Módulo de la Ocupación",
        "Algo tan complicado como la física estadística y los problemas de ocupación de partículas distinguibles "
        "e indistinguibles con y sin el principio de exclusión, se pueden estudiar utilizando modelos de "
        "ocupación de urnas mientras echas un Pin-ball. ¿Quieres jugar una partidita?",
        "Ocupacion"},
    {kCoins, "Módulo de las Monedas", "¿Serás capaz de vencer al ordenador adivinando y superando su estrategia?",
        "Dorvane"},
    {kDome, "Módulo de la Desintegración",
        "Repasa las distribuciones exponencial y de Poisson al mismo tiempo que realizas experimentos para "
        "caracterizar la desintegración de núcleos radiactivos. ¿Te atreves a ser candidato al próximo premio "
        "Nobel?",
        "Desintegrador"},
    {kDice, "Módulo de los Dados",
        "Simula el experimento aleatorio del lanzamiento de un número de dados. Se pueden estudiar diferentes "
        "variables aleatorias y el teorema central del límite. ¿Quieres descubrir qué sucede cuando se utilizan "
        "dados trucados?",
        "Dados"},
};

std::vector<std::string> allPrograms()
{
    std::vector<std::string> names;
    for (const ModuleCase& m : kModules)
        names.push_back(m.program);
    return names;
}

TEST_F(MenuTest, EachModuleAsksItsQuestionAndNoChangesNothing)
{
    // The programs are there although none should start, so a wrong start leaves a line in the
    // log.
    ModuleFolder folder(allPrograms());
    testkit::BoxScript boxes;
    for (const ModuleCase& m : kModules) {
        SCOPED_TRACE(m.title);
        // Drops the box of the module before, so that index 0 is this module's question.
        boxes.clear();
        boxes.answer(IDNO);
        moveTo(m.p);
        // Taken after the move and before the click, so the comparison shows what the question and
        // the No changed.
        const Names before = lit();
        clickAt(m.p);
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].caption, m.title);
        EXPECT_EQ(boxes.shown()[0].text, m.text);
        EXPECT_EQ(boxes.shown()[0].type, MB_YESNO | MB_ICONINFORMATION);
        EXPECT_EQ(lit(), before);
        EXPECT_TRUE(form->isVisible());
    }
    EXPECT_TRUE(folder.starts(0).empty()) << "No started a program";
}

TEST_F(MenuTest, DiceAreLitAtStartAndOneClickAsks)
{
    testkit::BoxScript boxes;
    boxes.answer(IDNO);
    // No move comes first: the dice are lit from the start and must react to the first click.
    clickAt(kDice);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].caption, "Módulo de los Dados");
}

TEST_F(MenuTest, YesStartsTheModuleFromTheCurrentFolderWithoutArguments)
{
    ModuleFolder folder(allPrograms());
    testkit::BoxScript boxes;
    std::vector<std::string> expected;
    for (const ModuleCase& m : kModules) {
        boxes.answer(IDYES);
        moveTo(m.p);
        clickAt(m.p);
        // The path has its symbolic links resolved, to match the folder that a script's pwd
        // prints. A line reads like "Puertas 0 /folder", where 0 means no arguments.
        expected.push_back(std::string(m.program) + " 0 " + QDir(folder.path()).canonicalPath().toStdString());
    }
    // The boxes are not cleared in the loop: eight questions, and an error box would make nine.
    EXPECT_EQ(boxes.shown().size(), 8u) << "no error box";
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folder.starts(8), expected);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(lit(), Names{"DadosOn"}) << "the object stays lit";
}

TEST_F(MenuTest, EveryYesStartsOneMoreCopyAndRestoresTheWindow)
{
    ModuleFolder folder({"Dados"});
    testkit::BoxScript boxes;
    boxes.answer(IDYES).answer(IDYES);
    form->setWindowState(Qt::WindowMaximized);
    clickAt(kDice);
    EXPECT_EQ(form->windowState(), Qt::WindowNoState);
    form->setWindowState(Qt::WindowMinimized);
    // The events are sent straight to the widget, so the click arrives even though a real pointer
    // could not reach a minimized window.
    clickAt(kDice);
    EXPECT_EQ(form->windowState(), Qt::WindowNoState);
    // Two lines from two answers: a copy that was started before does not hold back the next.
    EXPECT_EQ(folder.starts(2).size(), 2u);
}

TEST_F(MenuTest, AModuleThatCannotStartIsReportedAndTheLauncherGoesOn)
{
    // Urnas is missing; Dados is there but cannot run.
    ModuleFolder folder({});
    QFile dados(QDir(folder.path()).filePath("Dados"));
    ASSERT_TRUE(dados.open(QIODevice::WriteOnly));
    dados.write("#!/bin/sh\n");
    dados.close();
    // Without the execute permission the file exists but cannot be started, which is a different
    // failure from the missing Urnas.
    dados.setPermissions(QFile::ReadOwner | QFile::WriteOwner);

    const std::pair<QPoint, std::string> cases[] = {{kSign, "Urnas"}, {kDice, "Dados"}};
    testkit::BoxScript boxes;
    for (const auto& [p, program] : cases) {
        SCOPED_TRACE(program);
        boxes.clear();
        // Yes goes to the question and OK to the error box that follows it.
        boxes.answer(IDYES).answer(IDOK);
        moveTo(p);
        clickAt(p);
        ASSERT_EQ(boxes.shown().size(), 2u);
        const auto& error = boxes.shown()[1];
        EXPECT_EQ(error.caption, "Programa PELVANTO");
        EXPECT_EQ(error.text, "No se ha podido iniciar el programa \"" + program
                + "\". Compruebe que se encuentra en la misma carpeta que PELVANTO.");
        EXPECT_EQ(error.type, MB_OK | MB_ICONERROR);
        EXPECT_TRUE(form->isVisible());
    }
    // The menu still answers the pointer.
    moveTo(kCoins);
    EXPECT_EQ(lit(), Names{"MonedasOn"});
}

TEST_F(MenuTest, BulbOpensTheHelpContentsWithoutAQuestion)
{
    testkit::BoxScript boxes;
    // Records the help requests from here on, so it has to exist before the click.
    testkit::HelpLog help;
    moveTo(kBulb);
    EXPECT_EQ(lit(), Names{"BombillaOn"});
    clickAt(kBulb);
    EXPECT_TRUE(boxes.shown().empty());
    ASSERT_EQ(help.requests.size(), 1u);
    EXPECT_EQ(help.requests[0].file, "Pelvanto.hlp");
    EXPECT_EQ(help.requests[0].command, HELP_CONTENTS);
    EXPECT_EQ(help.requests[0].data, 0u);
}

TEST_F(MenuTest, AHelpViewerThatCannotStartIsReported)
{
    testkit::BoxScript boxes;
    boxes.answer(IDOK);
    // With false the viewer reports that it could not start, and the launcher must answer with an
    // error box.
    testkit::HelpLog viewerFails(false);
    moveTo(kBulb);
    clickAt(kBulb);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].type, MB_OK | MB_ICONERROR);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(MenuTest, ExitPlateAsksAndOnlyYesEnds)
{
    testkit::BoxScript boxes;
    boxes.answer(IDNO).answer(IDYES);
    moveTo(kExit);
    clickAt(kExit);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].caption, "QUE TENGA UN BUEN DIA");
    EXPECT_EQ(boxes.shown()[0].text, "¿Desea Abandonar el Programa PELVANTO?");
    EXPECT_EQ(boxes.shown()[0].type, MB_YESNO | MB_ICONINFORMATION);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(lit(), Names{"SalirOn"});

    // No move is needed: after the No the exit plate is still lit under the pointer.
    clickAt(kExit);
    EXPECT_EQ(boxes.shown().size(), 2u);
    // The form no longer counts as loaded as soon as it is closed, while the object itself goes
    // with the deferred deletion flushed below.
    EXPECT_FALSE(plat::forms::AnyFormLoaded());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull()) << "the menu is unloaded";
}

TEST_F(MenuTest, CloseBoxEndsWithoutAQuestion)
{
    testkit::BoxScript boxes; // any box would be a failure
    // close returns true when the window accepted the close event; one that asked first and was
    // refused would return false.
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_FALSE(plat::forms::AnyFormLoaded());
}

} // namespace
