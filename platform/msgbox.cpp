/*
 * Shows a message box built from MB_ flags and turns the button pressed into an ID code. An
 * installed responder answers instead, before any widget is made. Otherwise the flags choose the
 * icon, one or two buttons and the default, and exec blocks until the box is answered. ButtonsBox
 * closes the ways round a Yes/No question: its close button, Escape and any end without a button.
 */
#include "platform/msgbox.h"

#include "platform/hooks_internal.h"

#include <QApplication>
#include <QMessageBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace {

// A box whose only answers are its buttons: a Yes/No question has no close
// box, and Escape does not answer it.
class ButtonsBox : public QMessageBox {
public:
    ButtonsBox(QWidget* owner, bool onlyButtons) : QMessageBox(owner), onlyButtons_(onlyButtons)
    {
        // The customize hint is what lets a single title bar button be taken away.
        if (onlyButtons_)
            setWindowFlags((windowFlags() | Qt::CustomizeWindowHint) & ~Qt::WindowCloseButtonHint);
    }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        // Left to itself, Qt would take No as the escape button and answer with it.
        if (onlyButtons_ && e->key() == Qt::Key_Escape) {
            e->accept();
            return;
        }
        QMessageBox::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent* e) override
    {
        // A close can also come from the window manager, so hiding the button is not enough.
        if (onlyButtons_ && !answered_) {
            e->ignore();
            return;
        }
        QMessageBox::closeEvent(e);
    }
    void done(int r) override
    {
        // Qt records the clicked button before it calls done; none means that something else is
        // ending the box. The flag is set before the base call so that a close event it causes
        // finds the answer.
        answered_ = clickedButton() != nullptr;
        if (onlyButtons_ && !answered_)
            return;
        QMessageBox::done(r);
    }

private:
    bool onlyButtons_;
    bool answered_ = false;
};

} // namespace

namespace plat {

int ShowMessageBox(QWidget* owner, const std::string& text, const std::string& caption, UINT type)
{
    // The responder gets the caption and flags as passed, before the blank caption is put in.
    if (auto& responder = detail::messageBoxResponder())
        return responder({text, caption, type});

    ButtonsBox box(owner, (type & MB_TYPEMASK) == MB_YESNO);
    // Qt shows the program's name in place of an empty caption; a blank
    // one shows as empty.
    box.setWindowTitle(caption.empty() ? QStringLiteral(" ") : QString::fromStdString(caption));
    box.setText(QString::fromStdString(text));
    switch (type & MB_ICONMASK) {
    case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONEXCLAMATION: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    QMessageBox::StandardButton first = QMessageBox::Ok;
    QMessageBox::StandardButton second = QMessageBox::NoButton;
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        first = QMessageBox::Ok;
        second = QMessageBox::Cancel;
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case MB_YESNO:
        first = QMessageBox::Yes;
        second = QMessageBox::No;
        break;
    default:
        box.setEscapeButton(QMessageBox::Ok);
        break;
    }
    // Types other than OK/Cancel and Yes/No leave second at NoButton and get a single OK.
    box.setStandardButtons(second == QMessageBox::NoButton ? first : (first | second));
    const bool secondDefault = (type & MB_DEFMASK) == MB_DEFBUTTON2 && second != QMessageBox::NoButton;
    // Must follow setStandardButtons, since Qt looks the default up among the buttons present.
    // MB_YESNO with MB_DEFBUTTON2 makes No the default, so Enter returns IDNO.
    box.setDefaultButton(secondDefault ? second : first);
    box.exec();
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    case QMessageBox::Cancel: return IDCANCEL;
    case QMessageBox::Ok: return IDOK;
    default:
        // Reached when no button was clicked: the answer is the second button's code, or IDOK when
        // there is only one.
        return second == QMessageBox::Cancel ? IDCANCEL : (second == QMessageBox::No ? IDNO : IDOK);
    }
}

} // namespace plat
