// The picture menu: a room in which ten objects stand for the eight
// modules, the help and the exit. Pointing at an object lights it; a click
// on the lit object runs its action.
#pragma once

#include "platform/forms.h"

#include <array>

struct RoomObject;

class Form1 : public QWidget {
    Q_OBJECT
public:
    Form1();

private:
    struct Pictures {
        plat::forms::Picture* off = nullptr;
        plat::forms::Picture* on = nullptr;
    };

    // Lights object index (none when -1) and puts out every other.
    void highlight(int index);
    void run(const RoomObject& object);
    void askModule(const RoomObject& object);
    void showHelp();
    void askExit();

    std::array<Pictures, 10> pictures_;
};
