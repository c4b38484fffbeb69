#include "platform/msgbox.h"

#include "platform/hooks_internal.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace plat {

int ShowMessageBox(QWidget* owner, const std::string& text, const std::string& caption, UINT type)
{
    if (auto& responder = detail::messageBoxResponder())
        return responder({text, caption, type});

    QMessageBox box(owner);
    box.setWindowTitle(QString::fromStdString(caption));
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
    box.setStandardButtons(second == QMessageBox::NoButton ? first : (first | second));
    const bool secondDefault = (type & MB_DEFMASK) == MB_DEFBUTTON2 && second != QMessageBox::NoButton;
    box.setDefaultButton(secondDefault ? second : first);
    box.exec();
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    case QMessageBox::Cancel: return IDCANCEL;
    case QMessageBox::Ok: return IDOK;
    default:
        return second == QMessageBox::Cancel ? IDCANCEL : (second == QMessageBox::No ? IDNO : IDOK);
    }
}

} // namespace plat
