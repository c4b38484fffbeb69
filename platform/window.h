// Windows and controls of the dialog layer. A CWnd wraps one Qt widget that
// the dialog created from its template; member controls of a dialog are
// bound to their widgets by DDX_Control.
#pragma once

#include "platform/winapi.h"

#include <string>

class QWidget;
class QPixmap;
class CDialog;

// One control of a dialog template. Positions and sizes are dialog units;
// the dialog converts them to pixels (x * 6 / 4, y * 13 / 8).
enum class ControlKind {
    DefPushButton, // push button that Enter presses
    PushButton,
    Edit,
    CheckBox,      // automatic check box
    Radio,         // automatic radio button; WS_GROUP opens a group
    GroupBox,
    Text,          // static text
    Picture,       // static picture showing a bitmap by number (text = "#159")
    Trackbar,
    Custom,        // an outside control (chart, grid): bound by DDX_Control
};

// Styles of a template control.
constexpr UINT WS_GROUP = 0x1;
constexpr UINT WS_DISABLED = 0x2;
constexpr UINT ES_NUMBER = 0x10;   // edit: digits only
constexpr UINT ES_CENTER = 0x20;   // edit: centred text
constexpr UINT ES_READONLY = 0x40;
constexpr UINT SS_CENTER = 0x100;  // static text centred
constexpr UINT SS_RIGHT = 0x200;
constexpr UINT TBS_VERT = 0x1000;  // trackbar: vertical
constexpr UINT TBS_AUTOTICKS = 0x2000;
constexpr UINT TBS_TOP = 0x4000;   // ticks above (horizontal) or left (vertical)
constexpr UINT TBS_BOTH = 0x8000;

struct ControlDef {
    int id = -1;            // -1 for controls the program never addresses
    ControlKind kind = ControlKind::Text;
    std::string text;       // caption, or "#n" for the bitmap of a picture
    int x = 0, y = 0, w = 0, h = 0;
    UINT style = 0;
    std::string init;       // stored settings of an outside control
};

// Window styles of a dialog template.
constexpr UINT DS_SYSMENU = 0x1;     // close box and system menu
constexpr UINT DS_MINIMIZEBOX = 0x2;

// A bitmap resource: a number that the program's templates register against
// one of its pictures (platform/pictures.h).
class CBitmap {
public:
    CBitmap();
    ~CBitmap();
    CBitmap(const CBitmap&) = delete;
    CBitmap& operator=(const CBitmap&) = delete;
    bool LoadBitmap(int id);
    void DeleteObject();
    bool isLoaded() const;
    int id() const { return id_; }
    const QPixmap& pixmap() const;

private:
    int id_ = 0;
    QPixmap* pixmap_ = nullptr;
};

// Bitmap number id and the picture it shows (":/dados/fondo").
struct BitmapDef {
    int id;
    const char* picture;
};
// Registers bitmap number id as the picture of that name.
void RegisterBitmap(const BitmapDef& bitmap);
// The picture of bitmap id; a null pixmap if unknown.
QPixmap RenderBitmap(int id);

class CBrush {
public:
    void CreateSolidBrush(COLORREF c) { color_ = c; valid_ = true; }
    void DeleteObject() { valid_ = false; }
    bool isValid() const { return valid_; }
    COLORREF color() const { return color_; }

private:
    COLORREF color_ = 0;
    bool valid_ = false;
};

class CWnd {
public:
    CWnd() = default;
    virtual ~CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    QWidget* widget() const { return widget_; }
    int GetDlgCtrlID() const { return id_; }

    void EnableWindow(bool enable = true);
    bool IsWindowEnabled() const;
    void ShowWindow(int cmd);
    bool IsWindowVisible() const;
    void SetWindowText(const std::string& text);
    std::string GetWindowText() const;
    void SetFocus();
    // Paints the window now, so that it is seen before a busy wait.
    void UpdateWindow();
    void Invalidate();

    // Binds this object to the control widget created from def.
    virtual void Attach(QWidget* w, const ControlDef& def);
    // Called when the dialog that holds the control is destroyed.
    virtual void Detach();

protected:
    friend class CDialog;
    QWidget* widget_ = nullptr;
    int id_ = 0;
};

class CStatic : public CWnd {
public:
    // Shows the bitmap; returns the number of the bitmap shown before (0 none).
    int SetBitmap(const CBitmap& bmp);
    int GetBitmap() const { return shown_; }

private:
    int shown_ = 0;
};

class CButton : public CWnd {
public:
    int GetCheck() const;
    void SetCheck(int state);
};

class CEdit : public CWnd {};

// The trackbar. Only the student's moves notify the dialog (OnHScroll or
// OnVScroll); nothing the program sets does.
class CSliderCtrl : public CWnd {
public:
    void SetRange(int minimum, int maximum, bool redraw = false);
    void SetTicFreq(int freq);
    void SetLineSize(int size);
    void SetPageSize(int size);
    void SetPos(int pos);
    int GetPos() const;
    int GetRangeMin() const;
    int GetRangeMax() const;
};
