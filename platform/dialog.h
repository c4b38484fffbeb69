// Dialogs built from templates, with data exchange, a message map of control
// notifications and the standard OK / Cancel handling: Enter presses the
// push button that has the focus, else the default button (OK when there is
// none) unless that button is disabled; Escape and the close box are Cancel.
// A dialog opens with the focus on its first control that takes the tab key.
#pragma once

#include "platform/box.h"
#include "platform/window.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QDialog;
class QWidget;
class QPainter;
class QRegion;

struct DialogTemplate {
    int id = 0;
    std::string caption;
    int w = 0, h = 0; // dialog units
    UINT style = 0;   // DS_SYSMENU, DS_MINIMIZEBOX
    std::vector<ControlDef> controls;
    // The bitmaps this dialog and its program show, registered when the
    // dialog is built; a program's main template lists all of its own.
    std::vector<BitmapDef> bitmaps = {};
};

namespace plat {
// number * numerator / denominator rounded to the nearest whole number, a
// half away from zero (denominator > 0).
constexpr int MulDiv(int number, int numerator, int denominator)
{
    const long long product = static_cast<long long>(number) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}
} // namespace plat

// Dialog units to pixels, rounded to the nearest pixel; each of a control's
// x, y, width and height is converted on its own.
constexpr int DluToPixelsX(int x) { return plat::MulDiv(x, 6, 4); }
constexpr int DluToPixelsY(int y) { return plat::MulDiv(y, 13, 8); }

class CDataExchange {
public:
    CDataExchange(CDialog* dlg, bool save) : m_pDlgWnd(dlg), m_bSaveAndValidate(save) {}
    // Reports a field that cannot be read: shows the framework's box, puts
    // the focus on the field and abandons the exchange.
    [[noreturn]] void Fail(int id, const char* message);

    CDialog* m_pDlgWnd;
    bool m_bSaveAndValidate;
    // The field exchanged last, which a validation that fails points at.
    int m_idLastControl = 0;
};

void DDX_Control(CDataExchange* pDX, int id, CWnd& control);
void DDX_Text(CDataExchange* pDX, int id, int& value);
void DDX_Text(CDataExchange* pDX, int id, float& value);
void DDX_Text(CDataExchange* pDX, int id, double& value);
void DDX_Text(CDataExchange* pDX, int id, std::string& value);
// Radio group opened by id: the index of the checked button, -1 for none.
void DDX_Radio(CDataExchange* pDX, int id, int& value);
void DDX_Check(CDataExchange* pDX, int id, int& value);
// Validations of the field exchanged just before: a value outside
// minimum..maximum gets the framework's box ("Introduzca un número entero
// entre 0 y 4500.") and stops the exchange; the member keeps the value read.
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minimum, int maximum);
void DDV_MinMaxFloat(CDataExchange* pDX, float value, float minimum, float maximum);

// Reading of fields, as the data exchange does it; exposed for the tests.
bool ParseWholeNumber(const std::string& text, int& value);
bool ParseRealNumber(const std::string& text, double& value);

class CDialog : public CWnd {
public:
    explicit CDialog(const DialogTemplate& tmpl, CDialog* parent = nullptr);
    ~CDialog() override;

    // Runs the dialog modally and returns the code given to EndDialog.
    int DoModal();
    // Creates the dialog without a modal loop (the main window of a test).
    bool Create();
    void DestroyWindow();
    void EndDialog(int result);
    bool isOpen() const { return open_; }
    int result() const { return result_; }

    bool UpdateData(bool saveAndValidate = true);
    CWnd* GetDlgItem(int id);
    QWidget* controlWidget(int id) const;
    const DialogTemplate& dialogTemplate() const { return tmpl_; }
    // The dialog's owner: its parent dialog, else the application's main window.
    QWidget* ownerWidget() const;

    int MessageBox(const std::string& text, const std::string& caption = "", UINT type = MB_OK);
    int MessageBox(const plat::Box& box);
    void WinHelp(unsigned long data, UINT command = HELP_CONTEXT);
    bool IsIconic() const;
    // While the dialog paints: whether the paint shows part of the dialog
    // itself, not only the ground under controls that repaint themselves (a
    // picture that changes, a slider that moves), as a window of the
    // desktop the programs were made for is painted only when its own area
    // is uncovered or invalidated.
    bool PaintExposesDialog() const { return paintExposes_; }

    // Entries of the window's menu, offered on a right-click of the
    // background and on the context-menu key; choosing one calls
    // OnSysCommand with its command.
    void AppendMenuSeparator();
    void AppendMenuItem(UINT command, const std::string& text);
    bool hasWindowMenu() const { return !menu_.empty(); }
    void SetIcon(const QPixmap& icon);

    // Sends the command of a control as a click would (tests, Enter).
    void SendCommand(int id);
    // Delivered by the Qt window; public so the window can reach them.
    void dispatchChange(int id);
    void dispatchScroll(int id);
    // A control's notification through the message map; the handler's
    // result, 0 when there is no handler.
    LRESULT dispatchNotify(NMHDR* notification);
    void dispatchMousePress(UINT flags, CPoint point);
    void dispatchPaint(QPainter& painter, const QRegion& region);
    void dispatchContextMenu(const CPoint* at);

protected:
    virtual BOOL OnInitDialog();
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual void OnOK();
    virtual void OnCancel();
    virtual void OnDestroy() {}
    virtual void OnLButtonDown(UINT /*flags*/, CPoint /*point*/) {}
    // Paints the dialog; the default paints nothing over the controls.
    virtual void OnPaint(QPainter& /*painter*/) {}
    virtual void OnSysCommand(UINT /*command*/) {}
    virtual void OnHScroll(CSliderCtrl* /*slider*/) {}
    virtual void OnVScroll(CSliderCtrl* /*slider*/) {}
    // Colour of a control's background; nullptr keeps the framework's.
    virtual const CBrush* OnCtlColor(CWnd* /*control*/) { return nullptr; }
    // The same with the text colour: what the handler sets on dc colours the
    // control's text, the brush it returns its background (the pictures
    // keep theirs: a picture covers its own rectangle). ctlColor is one of
    // CTLCOLOR_EDIT, CTLCOLOR_BTN, CTLCOLOR_STATIC. By default the handler
    // above answers.
    virtual const CBrush* OnCtlColor(CDC* /*dc*/, CWnd* control, UINT /*ctlColor*/) { return OnCtlColor(control); }

    // The message map: member handlers of control notifications by id.
    template <class T>
    void ON_BN_CLICKED(int id, void (T::*handler)())
    {
        clicks_[id] = [this, handler] { (static_cast<T*>(this)->*handler)(); };
    }
    template <class T>
    void ON_EN_CHANGE(int id, void (T::*handler)())
    {
        changes_[id] = [this, handler] { (static_cast<T*>(this)->*handler)(); };
    }
    // A notification of control id (UDN_DELTAPOS); the handler sets *result.
    template <class T>
    void ON_NOTIFY(UINT code, int id, void (T::*handler)(NMHDR*, LRESULT*))
    {
        notifies_[{code, id}] = [this, handler](NMHDR* n, LRESULT* r) { (static_cast<T*>(this)->*handler)(n, r); };
    }

    QDialog* dialogWidget() const;

private:
    friend class CDataExchange;
    friend void DDX_Control(CDataExchange*, int, CWnd&);
    bool build();
    // Builds, initialises and shows the dialog; a modal one blocks every
    // other window of the program from the moment it shows.
    void open(bool modal);
    void applyControlColours();
    // Gives the focus to the first control in template order that takes the
    // tab key (a push button, an edit, a check box, a radio button, a
    // trackbar), shown and enabled; a group of radio buttons takes it at its
    // checked button, or at its first when none is checked, and an edit with
    // its text selected. What a dialog gets when its initialisation returns
    // TRUE; with FALSE the initialisation has placed the focus itself.
    void giveFirstFocus();
    void teardown();
    struct Window;

    const DialogTemplate& tmpl_;
    CDialog* parent_;
    std::unique_ptr<Window> window_;
    std::map<int, QWidget*> controls_;
    std::vector<QWidget*> inTemplateOrder_; // every control, addressed or not
    std::map<int, std::unique_ptr<CWnd>> items_;
    std::vector<CWnd*> bound_;
    std::map<int, std::function<void()>> clicks_;
    std::map<int, std::function<void()>> changes_;
    std::map<std::pair<UINT, int>, std::function<void(NMHDR*, LRESULT*)>> notifies_;
    std::vector<std::pair<UINT, std::string>> menu_;
    bool exchanging_ = false;
    bool paintExposes_ = true;
    bool open_ = false;
    bool modal_ = false;
    int result_ = 0;
};

namespace plat {
// The main dialog: the first dialog still open, or nullptr.
CDialog* MainDialog();
} // namespace plat

// Ends the modal loop of the main dialog.
void PostQuitMessage(int code);
