/*
 * Builds Qt dialogs from templates and runs them, turning widget signals and window events into
 * calls keyed by control id. Opening goes through build, OnInitDialog, colouring and first focus
 * before the window shows; DoModal then waits in Qt's event loop until EndDialog stores a result,
 * and destroys the window. Field values travel through UpdateData, which has DoDataExchange call
 * the DDX and DDV functions; a rejected field throws out of them and is caught there. Open dialogs
 * share one list, which supplies the main dialog and the default owner of new windows. Widgets
 * live from build to teardown, so pointers to them must not outlast that.
 */
#include "platform/dialog.h"

#include "platform/app.h"
#include "platform/crt.h"
#include "platform/help.h"
#include "platform/hooks_internal.h"
#include "platform/msgbox.h"
#include "platform/pictures.h"
#include "platform/updown.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>
#include <QSlider>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <stdexcept>

namespace {

// Dialogs open now, the first (the main dialog) at the bottom.
std::vector<CDialog*>& openDialogs()
{
    static std::vector<CDialog*> open;
    return open;
}

// Thrown by CDataExchange::Fail and caught in UpdateData, to leave a DoDataExchange of any depth
// at the first bad field. It carries nothing, as the user has already seen the message by then.
struct ExchangeFailure {};

// The text broken into lines no wider than width, at blanks.
QString wrapped(const QFontMetrics& fm, const QString& text, int width)
{
    QString out, line;
    // Runs of blanks collapse to one, as empty parts are skipped. A single word wider than width
    // is not broken but gets a line of its own. No newline ends the result, so the number of lines
    // is the newlines plus one.
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && fm.horizontalAdvance(longer) > width) {
            out += line + QLatin1Char('\n');
            line = word;
        } else {
            line = longer;
        }
    }
    return out + line;
}

// What a numbers-only edit lets be typed: the digits 0 to 9 and nothing else.
class DigitsValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        // An empty text passes, as all_of holds for no characters, so the field can be cleared
        // while typing. A sign is refused too, so such a field cannot hold a negative number.
        const bool digits = std::all_of(input.cbegin(), input.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        return digits ? Acceptable : Invalid;
    }
};

// Shrinks the font of a text control until its text fits the control's
// fixed rectangle, so that no text of a template is cut. The text of a
// multi-line button wraps to the lines its height holds.
void fitText(QWidget* w, const QString& text, bool multiline = false)
{
    if (text.isEmpty())
        return;
    QFont font = w->font();
    auto* button = qobject_cast<QAbstractButton*>(w);
    // Room taken by the check mark or radio circle and the gap after it. It is 0 for anything but
    // a button, and so also tells the branches below which kind of control they measure.
    const int indicator = button
        ? w->style()->pixelMetric(QStyle::PM_IndicatorWidth) + w->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing) + 2
        : 0;
    // Tries each pixel size from the present one down to 8 and stops at the first that fits; when
    // none does, 8 is kept. A font set in points reports a pixel size of -1, so the loop is
    // skipped and the font stays as it is.
    for (int size = font.pixelSize(); size > 7; --size) {
        font.setPixelSize(size);
        const QFontMetrics fm(font);
        bool fits;
        if (indicator && multiline) {
            const QString lines = wrapped(fm, text, w->width() - indicator);
            // Two pixels of excess are tolerated: with a line spacing of 14 and a height of 26,
            // two lines need 28 and still fit.
            fits = fm.lineSpacing() * (lines.count(QLatin1Char('\n')) + 1) <= w->height() + 2;
            // The broken text is set only at the final size, as the breaks depend on the font. At
            // size 8 it is set even if too high, so that the text wraps in any case.
            if (fits || size == 8)
                button->setText(lines);
        } else if (indicator) {
            fits = fm.horizontalAdvance(text) + indicator <= w->width();
        } else {
            // The rectangle is far higher than any control, so the result shows the height the
            // wrapped text really needs. The width is tested too, because one long word can stick
            // out of the wrapping width.
            const QRect need = fm.boundingRect(QRect(0, 0, w->width(), 10000), Qt::TextWordWrap, text);
            fits = need.width() <= w->width() && need.height() <= w->height();
        }
        if (fits)
            break;
    }
    if (font.pixelSize() != w->font().pixelSize())
        w->setFont(font);
}

std::string trimmed(const std::string& text)
{
    // Only blanks and tabs are cut; a text of nothing else gives an empty string.
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

} // namespace

CDialog* plat::MainDialog()
{
    // The front is the dialog opened earliest among those still open. EndDialog takes a dialog off
    // the list, so after the first has ended the next one counts as main.
    return openDialogs().empty() ? nullptr : openDialogs().front();
}

void PostQuitMessage(int code)
{
    // The code becomes the main dialog's result, which its DoModal returns. With no dialog open
    // the call does nothing.
    if (CDialog* main = plat::MainDialog())
        main->EndDialog(code);
}

// --- Reading fields --------------------------------------------------------

bool ParseWholeNumber(const std::string& text, int& value)
{
    // The characters are checked by hand first, so "+-5", "1.5" and "12a" fail before any
    // conversion. value is written only on success.
    const std::string t = trimmed(text);
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    if (i == t.size())
        return false;
    for (std::size_t k = i; k < t.size(); ++k)
        if (t[k] < '0' || t[k] > '9')
            return false;
    // from_chars takes a leading minus but no plus, so a plus is stepped over: " +12 " is trimmed
    // to "+12" and read from the 1. t is not empty here, as an empty text has already returned.
    const char* begin = t.data() + (t[0] == '+' ? 1 : 0);
    int parsed = 0;
    auto [end, ec] = std::from_chars(begin, t.data() + t.size(), parsed);
    // A number outside the range of int, such as 3000000000 with a 32-bit int, ends here with an
    // error code instead of wrapping round.
    if (ec != std::errc() || end != t.data() + t.size())
        return false;
    value = parsed;
    return true;
}

// A real number as C writes it: sign, digits with an optional decimal point,
// an optional exponent. Infinities, NaN, hexadecimal and a decimal comma are
// not numbers here.
bool ParseRealNumber(const std::string& text, double& value)
{
    // The syntax is walked through first because from_chars alone would also accept "inf" and
    // "nan". As in ParseWholeNumber, value stays untouched on failure.
    const std::string t = trimmed(text);
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
        ++i;
        ++digits;
    }
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
            ++i;
            ++digits;
        }
    }
    // One digit on either side of the point is enough: "5." and ".5" pass, while "." and "-" do
    // not.
    if (digits == 0)
        return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        std::size_t expDigits = 0;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
            ++i;
            ++expDigits;
        }
        // An exponent letter needs digits after it, so "1e" and "1e+" are refused.
        if (expDigits == 0)
            return false;
    }
    if (i != t.size())
        return false;
    const char* begin = t.data() + (t[0] == '+' ? 1 : 0);
    double parsed = 0;
    auto [end, ec] = std::from_chars(begin, t.data() + t.size(), parsed);
    // from_chars reports too large and too small with the same error and leaves parsed alone, so
    // the sign of the exponent decides: "1e-400" reads as 0 and "1e400" is refused.
    if (ec == std::errc::result_out_of_range && end == t.data() + t.size()) {
        // A number too small for a double reads as 0, as the run time reads
        // it; one too large is no number.
        const auto e = t.find_first_of("eE");
        if (e == std::string::npos || e + 1 >= t.size() || t[e + 1] != '-')
            return false;
        value = t[0] == '-' ? -0.0 : 0.0;
        return true;
    }
    if (ec != std::errc() || end != t.data() + t.size())
        return false;
    value = parsed;
    return true;
}

// --- The Qt window of a dialog ---------------------------------------------

struct CDialog::Window : QDialog {
    Window(CDialog* owner, QWidget* parent) : QDialog(parent), owner(owner) {}

    // Not owned: the CDialog holds this window in window_ and so outlives it.
    CDialog* owner;
    // The command sent by Enter when no push button has the focus. build replaces it with the id
    // of the template's default button; without one, Enter still sends IDOK.
    int defaultId = IDOK;

    void keyPressEvent(QKeyEvent* e) override
    {
        switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            int id = defaultId;
            // A focused push button takes Enter ahead of the default one. Its id comes from the
            // ctrlId property that build sets on each control.
            if (auto* b = qobject_cast<QPushButton*>(focusWidget()))
                id = b->property("ctrlId").toInt();
            // A disabled button must not be triggered from the keyboard. An id without a control
            // passes, so IDOK works in a dialog that has no such button.
            if (QWidget* w = owner->controlWidget(id); w && !w->isEnabled())
                return;
            owner->SendCommand(id);
            return;
        }
        case Qt::Key_Escape:
            // Handled here so that QDialog does not reject the dialog by itself: the command goes
            // through SendCommand, where a handler may decide to keep the dialog open.
            owner->SendCommand(IDCANCEL);
            return;
        default:
            QDialog::keyPressEvent(e);
        }
    }
    void closeEvent(QCloseEvent* e) override
    {
        // Qt must not close the window on its own. The event is refused and treated as Cancel, and
        // the window goes away only if the command's handling ends the dialog.
        e->ignore();
        owner->SendCommand(IDCANCEL);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton) {
            UINT flags = 0;
            // For a press, Qt's buttons() already includes the button just pressed, so MK_LBUTTON
            // is set along with any other button held down.
            const auto b = e->buttons();
            if (b & Qt::LeftButton) flags |= MK_LBUTTON;
            if (b & Qt::RightButton) flags |= MK_RBUTTON;
            if (b & Qt::MiddleButton) flags |= MK_MBUTTON;
            if (e->modifiers() & Qt::ShiftModifier) flags |= MK_SHIFT;
            if (e->modifiers() & Qt::ControlModifier) flags |= MK_CONTROL;
            const QPoint p = e->position().toPoint();
            owner->dispatchMousePress(flags, {p.x(), p.y()});
        }
        QDialog::mousePressEvent(e);
    }
    void contextMenuEvent(QContextMenuEvent* e) override
    {
        if (e->reason() == QContextMenuEvent::Mouse) {
            const CPoint at{e->pos().x(), e->pos().y()};
            owner->dispatchContextMenu(&at);
        } else {
            // A menu asked for from the keyboard has no mouse position; the null pointer makes
            // dispatchContextMenu choose a place itself.
            owner->dispatchContextMenu(nullptr);
        }
    }
    void paintEvent(QPaintEvent* e) override
    {
        QPainter painter(this);
        owner->dispatchPaint(painter, e->region());
    }
};

// --- Data exchange ---------------------------------------------------------

void CDataExchange::Fail(int id, const char* message)
{
    // The message comes before the focus change, as the box takes the focus while it is up.
    // Afterwards the field is focused with its text selected, so that typing replaces the bad
    // value. This function does not return normally, so callers need no return after it.
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    if (QWidget* w = m_pDlgWnd->controlWidget(id)) {
        w->setFocus(Qt::OtherFocusReason);
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->selectAll();
    }
    throw ExchangeFailure{};
}

namespace {
QLineEdit* editOf(CDataExchange* pDX, int id)
{
    return qobject_cast<QLineEdit*>(pDX->m_pDlgWnd->controlWidget(id));
}

void setEditText(CDataExchange* pDX, int id, const std::string& text)
{
    if (auto* e = editOf(pDX, id)) {
        const QString t = QString::fromStdString(text);
        // Setting only a text that differs spares the user's cursor position and selection when
        // the field already shows the value.
        if (e->text() != t) {
            e->setText(t);
            e->setCursorPosition(0); // the start of a long number shows
        }
    }
}

std::string editText(CDataExchange* pDX, int id)
{
    auto* e = editOf(pDX, id);
    // A missing edit reads as an empty text, which the number exchanges then refuse with their
    // message.
    return e ? e->text().toStdString() : std::string();
}
} // namespace

void DDX_Control(CDataExchange* pDX, int id, CWnd& control)
{
    CDialog* dlg = pDX->m_pDlgWnd;
    QWidget* w = dlg->controlWidget(id);
    // DoDataExchange runs with each UpdateData, so a control already attached to this widget is
    // left alone and enters bound_ only once per window.
    if (!w || control.widget() == w)
        return;
    const auto& defs = dlg->dialogTemplate().controls;
    auto def = std::find_if(defs.begin(), defs.end(), [id](const ControlDef& d) { return d.id == id; });
    // The definition is found whenever the widget is, since build fills controls_ from this same
    // template.
    control.Attach(w, *def);
    // teardown detaches the controls listed here before the widgets die, and dispatchScroll
    // searches them for the slider that moved.
    dlg->bound_.push_back(&control);
}

void DDX_Text(CDataExchange* pDX, int id, int& value)
{
    // Remembered for a DDV call, which has no id of its own and reports against the last control
    // noted. Such a check must therefore come directly after the exchange of its field.
    pDX->m_idLastControl = id;
    if (pDX->m_bSaveAndValidate) {
        if (!ParseWholeNumber(editText(pDX, id), value))
            pDX->Fail(id, "Introduzca un número entero.");
    } else {
        setEditText(pDX, id, crt::format("%d", value));
    }
}

void DDX_Text(CDataExchange* pDX, int id, double& value)
{
    pDX->m_idLastControl = id;
    if (pDX->m_bSaveAndValidate) {
        if (!ParseRealNumber(editText(pDX, id), value))
            pDX->Fail(id, "Introduzca un número.");
    } else {
        // Fifteen significant digits show 0.1 as 0.1, where seventeen would show
        // 0.10000000000000001.
        setEditText(pDX, id, crt::format("%.15g", value));
    }
}

void DDX_Text(CDataExchange* pDX, int id, float& value)
{
    pDX->m_idLastControl = id;
    if (pDX->m_bSaveAndValidate) {
        double d = 0;
        // The range is tested while the number is still a double, because converting one beyond
        // float's range is undefined; 1e39 is refused here.
        if (!ParseRealNumber(editText(pDX, id), d) || std::abs(d) > 3.402823466e38)
            pDX->Fail(id, "Introduzca un número.");
        value = static_cast<float>(d);
    } else {
        // Six digits are what a float holds for certain: 0.1 shows as 0.1, while nine digits would
        // bring out 0.100000001.
        setEditText(pDX, id, crt::format("%.6g", static_cast<double>(value)));
    }
}

// An edit, or the text of any other control (a label, say).
void DDX_Text(CDataExchange* pDX, int id, std::string& value)
{
    pDX->m_idLastControl = id;
    if (editOf(pDX, id)) {
        if (pDX->m_bSaveAndValidate)
            value = editText(pDX, id);
        else
            setEditText(pDX, id, value);
    } else if (CWnd* control = pDX->m_pDlgWnd->GetDlgItem(id)) {
        if (pDX->m_bSaveAndValidate)
            value = control->GetWindowText();
        else
            control->SetWindowText(value);
    }
}

void DDX_Radio(CDataExchange* pDX, int id, int& value)
{
    auto* first = qobject_cast<QRadioButton*>(pDX->m_pDlgWnd->controlWidget(id));
    if (!first)
        return;
    // The value is the position within the button's group, counted from 0 in template order, and
    // -1 when none is checked. A button without a group is treated as a group of one.
    auto* group = first->group();
    const QList<QAbstractButton*> buttons = group ? group->buttons() : QList<QAbstractButton*>{first};
    if (pDX->m_bSaveAndValidate) {
        value = -1;
        for (int i = 0; i < buttons.size(); ++i)
            if (buttons[i]->isChecked())
                value = i;
    } else {
        // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while
        // the states are set. That lets -1 clear the whole group. setChecked does not emit
        // clicked, so no command is sent by this.
        if (group)
            group->setExclusive(false);
        for (int i = 0; i < buttons.size(); ++i)
            if (buttons[i]->isChecked() != (i == value))
                buttons[i]->setChecked(i == value);
        if (group)
            group->setExclusive(true);
    }
}

void DDX_Check(CDataExchange* pDX, int id, int& value)
{
    auto* box = qobject_cast<QCheckBox*>(pDX->m_pDlgWnd->controlWidget(id));
    if (!box)
        return;
    // Any nonzero value shows as checked but is saved as 1, so a 5 comes back as 1.
    if (pDX->m_bSaveAndValidate)
        value = box->isChecked() ? 1 : 0;
    else if (box->isChecked() != (value != 0))
        box->setChecked(value != 0);
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minimum, int maximum)
{
    // Both limits are allowed values, and nothing is checked while the fields are being filled.
    if (!pDX->m_bSaveAndValidate || (minimum <= value && value <= maximum))
        return;
    const std::string text = crt::format("Introduzca un número entero entre %d y %d.", minimum, maximum);
    pDX->Fail(pDX->m_idLastControl, text.c_str());
}

void DDV_MinMaxFloat(CDataExchange* pDX, float value, float minimum, float maximum)
{
    // Written as a test for being inside the range, so that a NaN, for which each comparison is
    // false, is refused as well.
    if (!pDX->m_bSaveAndValidate || (minimum <= value && value <= maximum))
        return;
    const std::string text = crt::format("Introduzca un número entre %.6g y %.6g.", minimum, maximum);
    pDX->Fail(pDX->m_idLastControl, text.c_str());
}

// --- CDialog ---------------------------------------------------------------

CDialog::CDialog(const DialogTemplate& tmpl, CDialog* parent) : tmpl_(tmpl), parent_(parent) {}

CDialog::~CDialog()
{
    // A dialog destroyed while still open must leave the list, or MainDialog and ownerWidget would
    // hand out a dangling pointer. OnDestroy is not called on this path.
    if (open_) {
        auto& open = openDialogs();
        open.erase(std::remove(open.begin(), open.end(), this), open.end());
    }
    // The member controls of a derived dialog are already gone.
    bound_.clear();
    // With bound_ emptied, teardown calls Detach on no destroyed object and only drops the item
    // wrappers and the window.
    teardown();
}

QDialog* CDialog::dialogWidget() const { return window_.get(); }

QWidget* CDialog::controlWidget(int id) const
{
    auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : it->second;
}

QWidget* CDialog::ownerWidget() const
{
    // The owner is the given parent if it has a window, else the most recently opened other dialog
    // that has one, else nothing.
    if (parent_ && parent_->window_)
        return parent_->window_.get();
    for (auto it = openDialogs().rbegin(); it != openDialogs().rend(); ++it)
        if (*it != this && (*it)->window_)
            return (*it)->window_.get();
    return nullptr;
}

bool CDialog::build()
{
    // Building again starts from nothing, so no map still points at widgets of an earlier window.
    teardown();
    for (const BitmapDef& b : tmpl_.bitmaps)
        RegisterBitmap(b);
    // The pictures of the template start unpacking at once, side by side,
    // the background (the last control) as early as the first.
    std::vector<int> pictures;
    // Such a text names a bitmap by number after the hash: "#120" gives 120. A lone "#" is left
    // out, as stoi throws when it finds no digits.
    for (const ControlDef& def : tmpl_.controls)
        if ((def.kind == ControlKind::Picture || def.kind == ControlKind::Icon) && def.text.size() > 1
            && def.text[0] == '#')
            pictures.push_back(std::stoi(def.text.substr(1)));
    PrefetchBitmaps(pictures);
    window_ = std::make_unique<Window>(this, ownerWidget());
    Window* win = window_.get();
    widget_ = win;
    id_ = tmpl_.id;

    // CustomizeWindowHint switches off Qt's default title bar buttons, so the close and minimize
    // buttons appear only where the template's style asks for them.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::MSWindowsFixedSizeDialogHint;
    if (tmpl_.style & DS_SYSMENU)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (tmpl_.style & DS_MINIMIZEBOX)
        flags |= Qt::WindowMinimizeButtonHint;
    win->setWindowFlags(flags);
    win->setWindowTitle(QString::fromStdString(tmpl_.caption));
    win->setFixedSize(DluToPixelsX(tmpl_.w), DluToPixelsY(tmpl_.h));

    // The group that consecutive radio buttons join. Any other control ends it, as does WS_GROUP
    // on a radio button: Radio, Radio, Edit, Radio makes two groups.
    QButtonGroup* group = nullptr;
    // Filled once per definition, so its indexes match those of tmpl_.controls; giveFirstFocus
    // walks the two side by side.
    std::vector<QWidget*> created;
    for (const ControlDef& def : tmpl_.controls) {
        const QString text = QString::fromStdString(def.text);
        QWidget* w = nullptr;
        if (def.kind != ControlKind::Radio)
            group = nullptr;
        switch (def.kind) {
        case ControlKind::DefPushButton:
        case ControlKind::PushButton: {
            auto* b = new QPushButton(text, win);
            // Keeps Qt from making a focused button the default one; Enter is dealt with in
            // Window::keyPressEvent.
            b->setAutoDefault(false);
            if (def.kind == ControlKind::DefPushButton) {
                b->setDefault(true);
                win->defaultId = def.id;
            }
            // The id is copied into the closure, and with win as context the connection ends
            // together with the window.
            QObject::connect(b, &QPushButton::clicked, win, [this, id = def.id] { SendCommand(id); });
            w = b;
            break;
        }
        case ControlKind::Edit: {
            auto* e = new QLineEdit(win);
            if (def.style & ES_NUMBER)
                e->setValidator(new DigitsValidator(e));
            if (def.style & ES_CENTER)
                e->setAlignment(Qt::AlignCenter);
            else if (def.style & ES_RIGHT)
                e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            e->setReadOnly(def.style & ES_READONLY);
            // textChanged also fires when the program sets the text, which is why dispatchChange
            // stays silent during an exchange.
            QObject::connect(e, &QLineEdit::textChanged, win, [this, id = def.id] { dispatchChange(id); });
            w = e;
            break;
        }
        case ControlKind::CheckBox: {
            auto* c = new QCheckBox(text, win);
            // clicked fires for the user's action only, so setChecked in DDX_Check sends no
            // command.
            QObject::connect(c, &QCheckBox::clicked, win, [this, id = def.id] { SendCommand(id); });
            w = c;
            break;
        }
        case ControlKind::Radio: {
            auto* r = new QRadioButton(text, win);
            if (!group || (def.style & WS_GROUP)) {
                group = new QButtonGroup(win);
                group->setExclusive(true);
            }
            group->addButton(r);
            QObject::connect(r, &QRadioButton::clicked, win, [this, id = def.id] { SendCommand(id); });
            w = r;
            break;
        }
        case ControlKind::GroupBox: {
            plat::PrepareImagePlugins();
            auto* g = new QGroupBox(text, win);
            // Presses on the frame pass through to what lies beneath, so the dialog still gets its
            // mouse press and context menu events there. The labels below do the same.
            g->setAttribute(Qt::WA_TransparentForMouseEvents);
            w = g;
            break;
        }
        case ControlKind::Text: {
            auto* l = new QLabel(text, win);
            l->setWordWrap(true);
            Qt::Alignment a = Qt::AlignTop | Qt::AlignLeft;
            if (def.style & SS_CENTER)
                a = Qt::AlignTop | Qt::AlignHCenter;
            else if (def.style & SS_RIGHT)
                a = Qt::AlignTop | Qt::AlignRight;
            // Only the vertical part of the alignment is replaced; left, centre or right stays as
            // chosen above.
            if (def.style & SS_CENTERIMAGE)
                a = (a & ~Qt::AlignTop) | Qt::AlignVCenter;
            l->setAlignment(a);
            l->setAttribute(Qt::WA_TransparentForMouseEvents);
            w = l;
            break;
        }
        case ControlKind::Picture: {
            auto* l = new QLabel(win);
            l->setAttribute(Qt::WA_TransparentForMouseEvents);
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            if (def.text.size() > 1 && def.text[0] == '#')
                plat::ShowBitmap(l, std::stoi(def.text.substr(1)));
            w = l;
            break;
        }
        case ControlKind::Icon: {
            // Whatever the picture's size, the icon shows at the desktop's
            // large-icon size at the template's place, as the template's
            // own size is not the icon's.
            auto* l = new QLabel(win);
            l->setAttribute(Qt::WA_TransparentForMouseEvents);
            if (def.text.size() > 1 && def.text[0] == '#')
                l->setPixmap(RenderIcon(std::stoi(def.text.substr(1))));
            w = l;
            break;
        }
        case ControlKind::Trackbar: {
            auto* s = new QSlider(def.style & TBS_VERT ? Qt::Vertical : Qt::Horizontal, win);
            if (def.style & TBS_VERT) {
                // A vertical trackbar has its minimum at the top, and the Up
                // key, Page Up and the wheel turned up move it towards it.
                s->setInvertedAppearance(true);
                s->setInvertedControls(true);
            }
            if (def.style & TBS_AUTOTICKS) {
                s->setTickInterval(1);
                s->setTickPosition((def.style & TBS_BOTH) ? QSlider::TicksBothSides
                        : (def.style & TBS_TOP)           ? QSlider::TicksAbove
                                                          : QSlider::TicksBelow);
            }
            // valueChanged reports moves made by the program as well as the user's, so a scroll
            // handler runs for both.
            QObject::connect(s, &QSlider::valueChanged, win, [this, id = def.id] { dispatchScroll(id); });
            w = s;
            break;
        }
        case ControlKind::Custom:
            w = new QWidget(win);
            break;
        case ControlKind::UpDown: {
            auto* u = new plat::UpDown(win, def.style);
            // The notification goes out before the move, and a nonzero result from its handler
            // stops it. Without a handler dispatchNotify gives 0 and the move goes ahead.
            u->setBeforeMove([this, id = def.id](int pos, int delta) {
                NMUPDOWN n;
                n.hdr = {id, UDN_DELTAPOS};
                n.iPos = pos;
                n.iDelta = delta;
                return dispatchNotify(&n.hdr) == 0;
            });
            // The buddy is the control created just before, so the template has to list it
            // directly ahead of the up-down control.
            if ((def.style & UDS_AUTOBUDDY) && !created.empty())
                u->setBuddy(created.back());
            w = u;
            break;
        }
        }
        // A picture keeps the size it has by now and is only moved; the template's size serves
        // when that size is empty.
        if (def.kind == ControlKind::Icon)
            w->setGeometry(DluToPixelsX(def.x), DluToPixelsY(def.y), kLargeIconSize, kLargeIconSize);
        else if (def.kind != ControlKind::Picture || w->size().isEmpty())
            w->setGeometry(DluToPixelsX(def.x), DluToPixelsY(def.y), DluToPixelsX(def.w), DluToPixelsY(def.h));
        else
            w->move(DluToPixelsX(def.x), DluToPixelsY(def.y));
        if (def.kind == ControlKind::Picture && w->size().isEmpty())
            w->resize(DluToPixelsX(def.w), DluToPixelsY(def.h));
        // Must follow the placing above, which would otherwise put the control back at the
        // template's position.
        if (def.kind == ControlKind::UpDown)
            static_cast<plat::UpDown*>(w)->alignToBuddy();
        // Comes after the geometry is set, because fitText measures against the control's width
        // and height. The multi-line flag has no effect on a label, whose indicator width is 0.
        if (def.kind == ControlKind::Text || def.kind == ControlKind::CheckBox
            || (def.kind == ControlKind::Radio && !def.text.empty()))
            fitText(w, text, def.style & BS_MULTILINE);
        if (def.style & WS_DISABLED)
            w->setEnabled(false);
        w->setProperty("ctrlId", def.id);
        // Controls with id -1 stay out of the map and so cannot be reached by id, whether by the
        // exchange, GetDlgItem or the colouring.
        if (def.id != -1)
            controls_[def.id] = w;
        created.push_back(w);
    }
    // The first control of the template lies on top, the last at the bottom.
    for (QWidget* w : created)
        w->lower();
    inTemplateOrder_ = std::move(created);
    return true;
}

void CDialog::teardown()
{
    // Controls are detached and wrappers dropped while the widgets still exist; resetting window_
    // then deletes the window with its children. Calling this without a window does no harm to the
    // empty lists.
    for (CWnd* c : bound_)
        c->Detach();
    bound_.clear();
    items_.clear();
    controls_.clear();
    inTemplateOrder_.clear();
    window_.reset();
    widget_ = nullptr;
}

void CDialog::applyControlColours()
{
    auto colour = [](COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); };
    for (const ControlDef& def : tmpl_.controls) {
        // Colours are asked for once per control as the dialog opens, not with each repaint.
        // OnInitDialog has run by then, so OnCtlColor can use what it set up.
        QWidget* w = controlWidget(def.id);
        if (!w)
            continue;
        // Outside controls and up-down controls paint themselves.
        if (def.kind == ControlKind::Custom || def.kind == ControlKind::UpDown)
            continue;
        // A read-only edit counts as static, like a label, when the dialog is asked for its
        // colours.
        const bool typed = def.kind == ControlKind::Edit && !(def.style & ES_READONLY);
        const bool button = def.kind == ControlKind::PushButton || def.kind == ControlKind::DefPushButton;
        CDC dc;
        const CBrush* brush
            = OnCtlColor(&dc, GetDlgItem(def.id), typed ? CTLCOLOR_EDIT : button ? CTLCOLOR_BTN : CTLCOLOR_STATIC);
        QPalette pal = w->palette();
        bool changed = false;
        if (dc.hasTextColor()) {
            const QColor t = colour(dc.textColor());
            // Labels, edits and buttons draw their text from different palette roles, so all three
            // are set without regard to the kind.
            pal.setColor(QPalette::WindowText, t);
            pal.setColor(QPalette::Text, t);
            pal.setColor(QPalette::ButtonText, t);
            changed = true;
        }
        if (brush && brush->isValid()) {
            const QColor q = colour(brush->color());
            pal.setColor(QPalette::Window, q);
            pal.setColor(QPalette::Button, q);
            // A picture shows its bitmap and nothing around it.
            if (def.kind != ControlKind::Picture && def.kind != ControlKind::Icon)
                w->setAutoFillBackground(true);
            changed = true;
        }
        if (changed)
            w->setPalette(pal);
    }
}

void CDialog::open(bool modal)
{
    {
        // The window's pictures get their pixels just before it shows,
        // unpacked meanwhile on other threads.
        struct Hold {
            // The release sits in a destructor, so held bitmaps are also shown when something in
            // the block throws. The block ends before the window is shown.
            Hold() { plat::HoldBitmaps(); }
            ~Hold() { plat::ShowHeldBitmaps(); }
        } hold;
        build();
        open_ = true;
        result_ = 0;
        // The dialog is on the list and marked open before OnInitDialog, so boxes and dialogs
        // raised there find it as owner, and EndDialog called there takes effect.
        openDialogs().push_back(this);
        const BOOL defaultFocus = OnInitDialog();
        applyControlColours();
        // A false return from OnInitDialog means it has placed the focus itself. open_ is tested
        // again because it may have ended the dialog.
        if (defaultFocus && open_)
            giveFirstFocus();
    }
    // Qt registers a modality only when it is set before the window shows.
    if (modal)
        window_->setWindowModality(Qt::ApplicationModal);
    window_->show();
}

void CDialog::giveFirstFocus()
{
    for (std::size_t i = 0; i < tmpl_.controls.size() && i < inTemplateOrder_.size(); ++i) {
        switch (tmpl_.controls[i].kind) {
        case ControlKind::DefPushButton:
        case ControlKind::PushButton:
        case ControlKind::Edit:
        case ControlKind::CheckBox:
        case ControlKind::Radio:
        case ControlKind::Trackbar:
            break;
        default:
            continue;
        }
        QWidget* w = inTemplateOrder_[i];
        // The window is not shown yet, so isVisible would be false for every control; isVisibleTo
        // asks whether the control will show once the window does.
        if (!w->isEnabled() || !w->isVisibleTo(window_.get()))
            continue;
        // A group of radio buttons is entered at its checked button.
        if (auto* r = qobject_cast<QRadioButton*>(w); r && !r->isChecked() && r->group() && r->group()->checkedButton())
            continue;
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->selectAll();
        w->setFocus(Qt::TabFocusReason);
        return;
    }
}

bool CDialog::Create()
{
    // Returns with the window showing and no event loop of its own. EndDialog later only hides it;
    // DestroyWindow or the destructor frees it.
    open(false);
    return true;
}

int CDialog::DoModal()
{
    open(true);
    modal_ = true;
    if (auto& driver = plat::detail::modalDriver()) {
        // Queued on the window, so the driver runs once exec below is handling events. If it
        // leaves the dialog open, the dialog is cancelled, or exec would go on waiting.
        QTimer::singleShot(0, window_.get(), [this, driver] {
            driver(*this);
            if (open_)
                EndDialog(IDCANCEL);
        });
    }
    // Skipped when OnInitDialog has already ended the dialog, as nothing would then end the wait.
    if (open_)
        window_->exec();
    modal_ = false;
    DestroyWindow();
    // The result survives DestroyWindow, as teardown does not touch it.
    return result_;
}

void CDialog::DestroyWindow()
{
    if (!window_)
        return;
    // Called while the window and its controls still exist, so an override can read them. A second
    // DestroyWindow returns above and does not call it again.
    OnDestroy();
    if (open_) {
        open_ = false;
        auto& open = openDialogs();
        open.erase(std::remove(open.begin(), open.end(), this), open.end());
    }
    teardown();
}

void CDialog::EndDialog(int result)
{
    result_ = result;
    if (!open_)
        return;
    // Cleared before done, so that a nested call made while the window closes stops at the test
    // above. The window is not destroyed here, since this often runs inside a signal of one of its
    // own buttons.
    open_ = false;
    auto& open = openDialogs();
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
    if (window_)
        window_->done(result);
}

bool CDialog::UpdateData(bool save)
{
    if (!window_)
        return false;
    // Mutes dispatchChange, so that filling the fields does not look like typing to the change
    // handlers.
    exchanging_ = true;
    CDataExchange dx(this, save);
    try {
        DoDataExchange(&dx);
    } catch (const ExchangeFailure&) {
        // Fields exchanged before the failing one keep their new values; nothing is rolled back.
        exchanging_ = false;
        return false;
    }
    exchanging_ = false;
    return true;
}

CWnd* CDialog::GetDlgItem(int id)
{
    QWidget* w = controlWidget(id);
    if (!w)
        return nullptr;
    // The wrapper is made on first request and kept, so repeated calls give the same pointer until
    // teardown clears items_. It is separate from a control bound by DDX_Control.
    auto& item = items_[id];
    if (!item) {
        item = std::make_unique<CWnd>();
        ControlDef def;
        def.id = id;
        item->Attach(w, def);
    }
    return item.get();
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(false);
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK()
{
    // A refused field keeps the dialog open, with the focus already on that field.
    if (!UpdateData(true))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

int CDialog::MessageBox(const std::string& text, const std::string& caption, UINT type)
{
    return plat::ShowMessageBox(window_ ? window_.get() : ownerWidget(), text, caption, type);
}

int CDialog::MessageBox(const plat::Box& box)
{
    return box.framework ? AfxMessageBox(box.text, box.type) : MessageBox(box.text, box.caption, box.type);
}

void CDialog::WinHelp(unsigned long data, UINT command)
{
    // A failure to close the help is passed over in silence, as the user asked for nothing.
    if (!plat::Help(plat::HelpFilePath(), command, data) && command != HELP_QUIT)
        AfxMessageBox("Imposible ejecutar la ayuda.", MB_OK | MB_ICONEXCLAMATION);
}

bool CDialog::IsIconic() const { return window_ && window_->isMinimized(); }

// Command 0 marks a separator, which dispatchContextMenu relies on, so a real item needs a nonzero
// command.
void CDialog::AppendMenuSeparator() { menu_.emplace_back(0u, std::string()); }

void CDialog::AppendMenuItem(UINT command, const std::string& text) { menu_.emplace_back(command, text); }

void CDialog::SetIcon(const QPixmap& icon)
{
    if (window_)
        window_->setWindowIcon(QIcon(icon));
}

void CDialog::SendCommand(int id)
{
    if (auto it = clicks_.find(id); it != clicks_.end()) {
        // Copied before the call, so that a handler which changes its own entry in the map does
        // not destroy the function being run. A registered handler replaces OnOK or OnCancel, and
        // other ids without one are ignored.
        auto handler = it->second;
        handler();
    } else if (id == IDOK) {
        OnOK();
    } else if (id == IDCANCEL) {
        OnCancel();
    }
}

void CDialog::dispatchChange(int id)
{
    if (exchanging_)
        return;
    if (auto it = changes_.find(id); it != changes_.end()) {
        auto handler = it->second;
        handler();
    }
}

void CDialog::dispatchScroll(int id)
{
    auto* s = qobject_cast<QSlider*>(controlWidget(id));
    if (!s)
        return;
    CSliderCtrl* slider = nullptr;
    // A slider bound to a member is passed as that member, so a handler can tell sliders apart by
    // comparing addresses.
    for (CWnd* c : bound_)
        if (c->widget() == s)
            slider = dynamic_cast<CSliderCtrl*>(c);
    // Stands in for a slider that no member is bound to. It lives only until this function
    // returns, so a handler must not keep the pointer.
    CSliderCtrl temporary;
    if (!slider) {
        ControlDef def;
        def.id = id;
        temporary.Attach(s, def);
        slider = &temporary;
    }
    if (s->orientation() == Qt::Horizontal)
        OnHScroll(slider);
    else
        OnVScroll(slider);
}

LRESULT CDialog::dispatchNotify(NMHDR* notification)
{
    // Handlers are looked up by code and control id together; with none, the result 0 lets the
    // sender proceed.
    auto it = notifies_.find({notification->code, notification->idFrom});
    if (it == notifies_.end())
        return 0;
    auto handler = it->second;
    LRESULT result = 0;
    handler(notification, &result);
    return result;
}

void CDialog::dispatchMousePress(UINT flags, CPoint point) { OnLButtonDown(flags, point); }

void CDialog::dispatchPaint(QPainter& painter, const QRegion& region)
{
    // The region left once every control is taken out, but for a picture
    // that covers the whole dialog (its background, which may reach beyond
    // the dialog's edges).
    QRegion own = region;
    const QRect all = window_ ? window_->rect() : QRect();
    for (const auto& [id, w] : controls_)
        if (w->isVisible() && !w->geometry().contains(all))
            own -= w->geometry();
    // False when only controls need repainting, as when the region lies wholly within one button.
    // OnPaint is called either way and the flag goes back to true afterwards.
    paintExposes_ = !own.isEmpty();
    OnPaint(painter);
    paintExposes_ = true;
}

void CDialog::dispatchContextMenu(const CPoint* at)
{
    if (menu_.empty() || !window_)
        return;
    if (auto& responder = plat::detail::menuResponder()) {
        std::vector<std::string> texts;
        for (const auto& item : menu_)
            texts.push_back(item.second);
        // The answer is an index into menu_ with separators counted: for an item, a separator and
        // an item, 2 picks the last and 1 picks nothing. An index out of range also means no
        // choice.
        const int chosen = responder(texts);
        if (chosen >= 0 && chosen < static_cast<int>(menu_.size()) && menu_[chosen].first != 0)
            OnSysCommand(menu_[chosen].first);
        return;
    }
    QMenu menu(window_.get());
    for (const auto& [command, text] : menu_) {
        if (command == 0)
            menu.addSeparator();
        else
            menu.addAction(QString::fromStdString(text))->setData(command);
    }
    // exec wants screen coordinates. Without a mouse position the menu opens just inside the
    // window's top left corner.
    const QPoint pos = at ? window_->mapToGlobal(QPoint(at->x, at->y)) : window_->mapToGlobal(QPoint(8, 8));
    // exec returns null when the menu is dismissed, and then no command is sent.
    if (QAction* chosen = menu.exec(pos))
        OnSysCommand(chosen->data().toUInt());
}
