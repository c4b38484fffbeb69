// The splash window: the title picture for five seconds, or until a key is
// typed or the picture is clicked; then the picture menu opens.
#pragma once

#include "platform/forms.h"

class frmSplash : public QWidget {
    Q_OBJECT
public:
    frmSplash();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Unloads the splash and opens the menu; the first of the key, the
    // click and the timer does it, the others find it done.
    void endSplash();

    plat::forms::Timer* timer1_;
    bool ended_ = false;
};
