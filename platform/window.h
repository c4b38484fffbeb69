// Windows and controls of the dialog layer. A CWnd wraps one Qt widget that
// the dialog created from its template; member controls of a dialog are
// bound to their widgets by DDX_Control.
#pragma once

#include "platform/winapi.h"

#include <string>
#include <vector>

class QWidget;
class QPixmap;
class CDialog;

// One control of a dialog template. Positions and sizes are dialog units;
// the dialog converts them to pixels (x * 6 / 4, y * 13 / 8, each rounded
// to the nearest pixel).
enum class ControlKind {
    DefPushButton, // push button that Enter presses
    PushButton,
    Edit,
    CheckBox,      // automatic check box
    Radio,         // automatic radio button; WS_GROUP opens a group
    GroupBox,
    Text,          // static text
    Picture,       // static picture showing a bitmap by number (text = "#159")
    Icon,          // static icon: a bitmap by number shown as a large icon
    Trackbar,
    Custom,        // an outside control (chart, grid): bound by DDX_Control
    UpDown,        // up-down (spin) control: a pair of arrows stepping a position
};

// Styles of a template control.
constexpr UINT WS_GROUP = 0x1;
constexpr UINT WS_DISABLED = 0x2;
constexpr UINT ES_NUMBER = 0x10;   // edit: digits only
constexpr UINT ES_CENTER = 0x20;   // edit: centred text
constexpr UINT ES_READONLY = 0x40;
constexpr UINT ES_RIGHT = 0x80;    // edit: right-aligned text
constexpr UINT SS_CENTER = 0x100;  // static text centred
constexpr UINT SS_RIGHT = 0x200;
constexpr UINT SS_CENTERIMAGE = 0x400; // static text centred vertically
constexpr UINT BS_MULTILINE = 0x800;   // radio or check box: its text wraps
constexpr UINT TBS_VERT = 0x1000;  // trackbar: vertical, its minimum at the top
constexpr UINT TBS_AUTOTICKS = 0x2000;
constexpr UINT TBS_TOP = 0x4000;   // ticks above (horizontal) or left (vertical)
constexpr UINT TBS_BOTH = 0x8000;
// Up-down control.
constexpr UINT UDS_WRAP = 0x10000;        // past one end of the range comes the other
constexpr UINT UDS_SETBUDDYINT = 0x20000; // every move writes the position into the buddy
constexpr UINT UDS_ALIGNLEFT = 0x40000;   // sits at the buddy's left edge, the buddy narrowed
constexpr UINT UDS_ALIGNRIGHT = 0x80000;  // sits at the buddy's right edge, the buddy narrowed
constexpr UINT UDS_AUTOBUDDY = 0x100000;  // the control before it in the template is its buddy
constexpr UINT UDS_ARROWKEYS = 0x200000;  // the up and down keys in the buddy step it too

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
// one of its pictures (platform/pictures.h). Loading checks that the picture
// exists; it is drawn when it is first shown.
class CBitmap {
public:
    CBitmap() = default;
    CBitmap(const CBitmap&) = delete;
    CBitmap& operator=(const CBitmap&) = delete;
    bool LoadBitmap(int id);
    void DeleteObject();
    bool isLoaded() const;
    int id() const { return id_; }
    // The picture, unpacked at the first call (and kept by the program's
    // pictures); a null pixmap when nothing is loaded.
    QPixmap pixmap() const;

private:
    int id_ = 0;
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
// The size of the desktop's large icon, square: an icon control shows its
// picture at this size, and a minimised window paints its icon at it.
constexpr int kLargeIconSize = 32;
// The picture of bitmap id as a large icon, scaled smoothly when the picture
// has another size; a null pixmap if unknown.
QPixmap RenderIcon(int id);
// Starts unpacking the pictures of these bitmaps (platform/pictures.h).
void PrefetchBitmaps(const std::vector<int>& ids);

class QLabel;
namespace plat {
// While a window is made, the bitmaps its pictures show are unpacked on
// threads of their own, side by side with the making: a picture not on show
// that is given a bitmap in that time takes the bitmap's size at once and
// its pixels when the window is ready to show (ShowHeldBitmaps), instead of
// waiting for them. Calls nest; outside them, and on a window already on
// show, a bitmap is shown at once.
void HoldBitmaps();
// Gives every picture shown while bitmaps were held its bitmap, waiting for
// the ones still being unpacked, and ends the hold begun last.
void ShowHeldBitmaps();
// Shows bitmap id on the picture, or holds it while bitmaps are held.
void ShowBitmap(QLabel* picture, int id);
} // namespace plat

// What a control's colour handler sets for the text of the control.
class CDC {
public:
    COLORREF SetTextColor(COLORREF c)
    {
        const COLORREF before = text_;
        text_ = c;
        hasText_ = true;
        return before;
    }
    // The background of the glyphs; the brush the handler returns fills the
    // whole control, so a control coloured by a brush shows that brush.
    COLORREF SetBkColor(COLORREF c)
    {
        const COLORREF before = bk_;
        bk_ = c;
        return before;
    }
    bool hasTextColor() const { return hasText_; }
    COLORREF textColor() const { return text_; }
    COLORREF bkColor() const { return bk_; }

private:
    COLORREF text_ = 0;
    COLORREF bk_ = RGB(255, 255, 255);
    bool hasText_ = false;
};

// The kinds of control a colour handler is asked about.
constexpr UINT CTLCOLOR_EDIT = 1;   // an edit that can be typed into
constexpr UINT CTLCOLOR_BTN = 3;    // a push button
constexpr UINT CTLCOLOR_STATIC = 6; // texts, pictures, group boxes, radios, check boxes,
                                    // read-only edits, trackbars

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

// Notifications of controls to their dialog (ON_NOTIFY).
using LRESULT = long;
struct NMHDR {
    int idFrom = 0;
    UINT code = 0;
};
// Sent by an up-down control before it moves: a handler that sets its
// result to a nonzero value keeps the control where it is.
constexpr UINT UDN_DELTAPOS = 0U - 722U;
struct NMUPDOWN {
    NMHDR hdr;
    int iPos = 0;   // the position before the move
    int iDelta = 0; // the change proposed
};

// One step of an up-down control's acceleration: from nSec seconds of a
// held arrow on, each step moves the position by nInc.
struct UDACCEL {
    UINT nSec;
    UINT nInc;
    bool operator==(const UDACCEL&) const = default;
};

// The up-down control. Its arrows (and, with UDS_ARROWKEYS, the up and down
// keys in its buddy) step the position; a held arrow repeats, by the
// acceleration table. Every step first tells the dialog (UDN_DELTAPOS),
// which may refuse it; with UDS_SETBUDDYINT the position is taken from the
// buddy's number before a step and written back into it after.
class CSpinButtonCtrl : public CWnd {
public:
    // An up arrow moves toward upper, also when upper is below lower.
    void SetRange(int lower, int upper);
    void SetRange32(int lower, int upper) { SetRange(lower, upper); }
    void GetRange(int& lower, int& upper) const;
    // Returns the position before.
    int SetPos(int pos);
    int GetPos() const;
    // The table is kept sorted by nSec. Returns FALSE for an empty table.
    BOOL SetAccel(int count, const UDACCEL* accel);
    // Copies up to count entries into accel; returns the table's size.
    UINT GetAccel(int count, UDACCEL* accel) const;
    CWnd* GetBuddy();

private:
    CWnd buddy_;
};

