#pragma once

// Headless stand-in for the part of Win32 that this codebase calls, used off Windows only.
// Names, types and constant values are Win32's own, so that the same code builds against
// the real <windows.h>. Only the wide-character (W) functions exist. Everything runs on
// one user-interface thread: the message queue belongs to the process. Tests drive and
// inspect it through <win32/Testing.h>.

#include <cstddef>
#include <cstdint>

// WIN32_STANDIN_API marks what the stand-in library exports.
#define WIN32_STANDIN_API __attribute__((visibility("default")))

#define WINAPI
#define CALLBACK

#define VOID void
#define TRUE 1
#define FALSE 0

// An int, not a truth value: EnableMenuItem returns -1 or the old state bits through it, so a
// caller must not compare such results with TRUE.
typedef int BOOL;
typedef char CHAR;
typedef unsigned short WORD;
// Built on a fixed-width type because unsigned long has 64 bits on common 64-bit systems other
// than Windows, which would change structure layouts and wrap-around.
typedef std::uint32_t DWORD;
typedef DWORD* LPDWORD;
typedef std::int32_t LONG;
typedef std::uint32_t UINT;
typedef std::uint32_t UINT32;
// UTF-16 code units, so that u"" literals and std::u16string fit directly and CharLowerBuffW can
// walk surrogate pairs. The wchar_t of most other systems has 32 bits and would not do.
typedef char16_t WCHAR;
typedef WCHAR* LPWSTR;
typedef const WCHAR* LPCWSTR;
typedef void* LPVOID;
typedef void* HANDLE;
typedef std::intptr_t LONG_PTR;
typedef std::uintptr_t UINT_PTR;
typedef std::uintptr_t ULONG_PTR;
typedef std::uintptr_t DWORD_PTR;
typedef UINT_PTR WPARAM;
typedef LONG_PTR LPARAM;
typedef LONG_PTR LRESULT;
// Signed and 32 bits wide, so failure codes come out negative: 0x80004005 becomes -2147467259, and
// a test for less than zero finds it.
typedef LONG HRESULT;
typedef WORD ATOM;

// STRICT handles: each kind is a distinct pointer type.
#define DECLARE_HANDLE(name) \
    struct name##__ { int unused; }; \
    typedef struct name##__* name

// Being distinct pointer types, an HMENU passed where an HWND belongs fails to compile. The menu
// code uses the handle as a map key and does not read through it.
DECLARE_HANDLE(HWND);
DECLARE_HANDLE(HINSTANCE);
DECLARE_HANDLE(HICON);
DECLARE_HANDLE(HBRUSH);
DECLARE_HANDLE(HMENU);
// The same type as HINSTANCE, so the two convert freely but cannot tell overloads apart.
typedef HINSTANCE HMODULE;
typedef HICON HCURSOR;

typedef LRESULT(CALLBACK* WNDPROC)(HWND, UINT, WPARAM, LPARAM);

// Packs a number into a pointer's low 16 bits. The WORD cast cuts anything larger: 65537 becomes
// 1. The result must not be read as a string.
#define MAKEINTRESOURCEW(i) ((LPWSTR)((ULONG_PTR)((WORD)(i))))
// To be tested before a name is read as text. 32512 is 0x7F00, and shifted by 16 it gives 0, so it
// is a number. A null pointer passes too, as number 0.
#define IS_INTRESOURCE(r) ((((ULONG_PTR)(r)) >> 16) == 0)
// The cast to a pointer-sized integer lets pointers and handles be passed without losing bits
// before the mask. ApplyInfo takes a bitmap handle from dwTypeData this way.
#define LOWORD(l) ((WORD)(((DWORD_PTR)(l)) & 0xffff))
#define HIWORD(l) ((WORD)((((DWORD_PTR)(l)) >> 16) & 0xffff))

// Results and error codes.
#define S_OK ((HRESULT)0)
#define S_FALSE ((HRESULT)1)

// The codes below are plain positive values for GetLastError, not HRESULTs, so a sign test does
// not recognise them as failures. SetMenu starts from this one and fails if a check replaces it.
#define ERROR_SUCCESS 0
#define ERROR_INVALID_HANDLE 6
#define ERROR_INVALID_PARAMETER 87
#define ERROR_MOD_NOT_FOUND 126
#define ERROR_INVALID_WINDOW_HANDLE 1400
#define ERROR_INVALID_MENU_HANDLE 1401
#define ERROR_TLW_WITH_WSCHILD 1406
#define ERROR_CANNOT_FIND_WND_CLASS 1407
#define ERROR_CLASS_ALREADY_EXISTS 1410
#define ERROR_CLASS_DOES_NOT_EXIST 1411
#define ERROR_CLASS_HAS_WINDOWS 1412
#define ERROR_INVALID_INDEX 1413
#define ERROR_CHILD_WINDOW_MENU 1436
// Set when the menu is live but has no such item; a dead menu handle gives
// ERROR_INVALID_MENU_HANDLE instead, since FindItem checks the menu first.
#define ERROR_MENU_ITEM_NOT_FOUND 1456
#define ERROR_RESOURCE_DATA_NOT_FOUND 1812
#define ERROR_RESOURCE_TYPE_NOT_FOUND 1813
#define ERROR_RESOURCE_NAME_NOT_FOUND 1814

// Files and volumes.
#define MAX_PATH 260
#define ERROR_PATH_NOT_FOUND 3
#define ERROR_NOT_READY 21
#define ERROR_BAD_LENGTH 24
#define ERROR_INVALID_NAME 123

// Window messages.
#define WM_NULL 0x0000
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_SETTEXT 0x000C
#define WM_GETTEXT 0x000D
#define WM_GETTEXTLENGTH 0x000E
#define WM_CLOSE 0x0010
#define WM_QUERYENDSESSION 0x0011
#define WM_QUIT 0x0012
#define WM_ERASEBKGND 0x0014
#define WM_ENDSESSION 0x0016
#define WM_SHOWWINDOW 0x0018
#define WM_ACTIVATEAPP 0x001C
#define WM_DISPLAYCHANGE 0x007E
#define WM_NCCREATE 0x0081
#define WM_NCDESTROY 0x0082
#define WM_COMMAND 0x0111
#define WM_INITMENUPOPUP 0x0117
#define WM_USER 0x0400
#define WM_APP 0x8000

// Class and window styles.
#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002

// Zero, so no bit test can detect it; a window is overlapped when neither WS_POPUP nor WS_CHILD is
// set.
#define WS_OVERLAPPED 0x00000000
// The top bit: in the signed style member of CREATESTRUCTW it makes the value negative, so test it
// with & and != 0, not with > 0.
#define WS_POPUP 0x80000000
#define WS_CHILD 0x40000000
#define WS_VISIBLE 0x10000000
// Two bits, so a test for a full caption must compare the masked value with WS_CAPTION; != 0 also
// accepts one bit alone.
#define WS_CAPTION 0x00C00000
#define WS_SYSMENU 0x00080000
#define WS_THICKFRAME 0x00040000
#define WS_MINIMIZEBOX 0x00020000
#define WS_MAXIMIZEBOX 0x00010000
// Adds up to 0x00CF0000. WS_VISIBLE is not in it, so a window made with this style alone starts
// hidden until ShowWindow.
#define WS_OVERLAPPEDWINDOW \
    (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)

// The lowest int, -2147483648, serves as a marker no real coordinate would use; it must reach
// CreateWindowExW unchanged, before any arithmetic.
#define CW_USEDEFAULT ((int)0x80000000)

#define SW_HIDE 0
#define SW_SHOW 5

#define PM_NOREMOVE 0x0000
#define PM_REMOVE 0x0001

#define GWLP_WNDPROC (-4)
#define GWL_STYLE (-16)
#define GWL_EXSTYLE (-20)
#define GWLP_USERDATA (-21)

#define COLOR_SCROLLBAR 0

#define IDC_ARROW MAKEINTRESOURCEW(32512)

typedef struct tagPOINT
{
    LONG x;
    LONG y;
} POINT, *LPPOINT;

// Right and bottom lie just outside the area, so sizes are plain differences: {10, 20, 110, 70} is
// 100 wide and 50 high.
typedef struct tagRECT
{
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
} RECT, *LPRECT;

typedef struct tagMSG
{
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
} MSG, *LPMSG;

typedef struct tagWNDCLASSW
{
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCWSTR lpszMenuName;
    LPCWSTR lpszClassName;
} WNDCLASSW, *LPWNDCLASSW;

typedef struct tagCREATESTRUCTW
{
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    // Size and position stand in the reverse of CreateWindowExW's argument order, so a positional
    // initialiser copied from that call would swap them.
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCWSTR lpszName;
    LPCWSTR lpszClass;
    DWORD dwExStyle;
} CREATESTRUCTW, *LPCREATESTRUCTW;

// Message boxes: the button sets and icons of MessageBoxW's style, and its answers.
#define MB_OK 0x00000000
#define MB_OKCANCEL 0x00000001
#define MB_ABORTRETRYIGNORE 0x00000002
// The button sets are numbers, not flags: 3 has the bits of both 1 and 2. Mask with MB_TYPEMASK
// and compare for equality.
#define MB_YESNOCANCEL 0x00000003
#define MB_YESNO 0x00000004
#define MB_RETRYCANCEL 0x00000005
#define MB_ICONHAND 0x00000010
#define MB_ICONEXCLAMATION 0x00000030
#define MB_ICONASTERISK 0x00000040
#define MB_ICONERROR MB_ICONHAND
#define MB_ICONWARNING MB_ICONEXCLAMATION
#define MB_ICONINFORMATION MB_ICONASTERISK
// Splits a style such as 0x34: the low digit 4 is MB_YESNO, and MB_ICONMASK leaves 0x30,
// MB_ICONEXCLAMATION. That icon value contains MB_ICONHAND's bit, so icons too need an equality
// test.
#define MB_TYPEMASK 0x0000000F
#define MB_ICONMASK 0x000000F0

#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7

#define ERROR_INVALID_MSGBOX_STYLE 1438

// Menus: item flags of AppendMenuW, EnableMenuItem, CheckMenuItem and GetMenuState; the
// MFT_ types and MFS_ states of MENUITEMINFOW share their bits.
DECLARE_HANDLE(HBITMAP);

// Zero, so the menu calls test only MF_BYPOSITION, and leaving both out means a search by command,
// which also goes into submenus.
#define MF_BYCOMMAND 0x00000000
#define MF_BYPOSITION 0x00000400
// This and the two zero values below mean that other bits are absent. IsStringType therefore
// accepts a type with none of the bitmap, separator and owner-draw bits.
#define MF_STRING 0x00000000
#define MF_ENABLED 0x00000000
#define MF_UNCHECKED 0x00000000
#define MF_GRAYED 0x00000001
#define MF_DISABLED 0x00000002
#define MF_BITMAP 0x00000004
#define MF_CHECKED 0x00000008
// Not kept in an item's type: AppendedItem reads it to treat the id as a submenu handle, and
// GetMenuState adds it back for an item that has a submenu.
#define MF_POPUP 0x00000010
#define MF_MENUBARBREAK 0x00000020
#define MF_MENUBREAK 0x00000040
#define MF_HILITE 0x00000080
#define MF_OWNERDRAW 0x00000100
#define MF_SEPARATOR 0x00000800
// AppendMenuW and InsertMenuW drop this bit, as it is not among the state bits they keep; set it
// with MIIM_STATE through SetMenuItemInfoW.
#define MF_DEFAULT 0x00001000
#define MF_RIGHTJUSTIFY 0x00004000

#define MFT_STRING MF_STRING
#define MFT_BITMAP MF_BITMAP
#define MFT_MENUBARBREAK MF_MENUBARBREAK
#define MFT_MENUBREAK MF_MENUBREAK
#define MFT_OWNERDRAW MF_OWNERDRAW
#define MFT_RADIOCHECK 0x00000200
#define MFT_SEPARATOR MF_SEPARATOR
#define MFT_RIGHTORDER 0x00002000
#define MFT_RIGHTJUSTIFY MF_RIGHTJUSTIFY

#define MFS_ENABLED MF_ENABLED
#define MFS_UNCHECKED MF_UNCHECKED
// Both MF_GRAYED and MF_DISABLED. MFS_DISABLED is the same value, so the two names cannot describe
// different states.
#define MFS_GRAYED 0x00000003
#define MFS_DISABLED MFS_GRAYED
#define MFS_CHECKED MF_CHECKED
#define MFS_HILITE MF_HILITE
#define MFS_DEFAULT MF_DEFAULT

#define MIIM_STATE 0x00000001
#define MIIM_ID 0x00000002
#define MIIM_SUBMENU 0x00000004
#define MIIM_CHECKMARKS 0x00000008
// Together with MIIM_FTYPE, MIIM_STRING or MIIM_BITMAP the call fails with
// ERROR_INVALID_PARAMETER; a mask of 0x50, for one, is refused.
#define MIIM_TYPE 0x00000010
#define MIIM_DATA 0x00000020
#define MIIM_STRING 0x00000040
#define MIIM_BITMAP 0x00000080
#define MIIM_FTYPE 0x00000100

typedef struct tagMENUITEMINFOW
{
    // Must be set before the call, and to one of two sizes: the whole structure or the part before
    // hbmpItem, 80 or 72 bytes with 8-byte pointers. Anything else is refused.
    UINT cbSize;
    UINT fMask;
    UINT fType;
    UINT fState;
    UINT wID;
    HMENU hSubMenu;
    HBITMAP hbmpChecked;
    HBITMAP hbmpUnchecked;
    ULONG_PTR dwItemData;
    // Text passed in is read up to its null, whatever cch says. A query with MIIM_TYPE on an item
    // that is not a string overwrites this pointer with the bitmap handle, so set the buffer again
    // before reusing the structure.
    LPWSTR dwTypeData;
    // Goes in as the buffer size with the null and comes out as the count without it. "Save" into
    // a size of 3 gives "Sa" and 2. A null buffer gives 4, so the next call needs 5.
    UINT cch;
    // Has to stay last, because its offset is the accepted shorter size. With that size
    // MIIM_BITMAP is ignored without an error.
    HBITMAP hbmpItem;
} MENUITEMINFOW, *LPMENUITEMINFOW;
typedef const MENUITEMINFOW* LPCMENUITEMINFOW;

// Virtual-key codes, as KeyboardEvent's OS code carries them (negated for an extended
// key). Letters and digits have no names: their codes are the upper-case character's
// ('A' to 'Z', '0' to '9').
#define VK_LBUTTON 0x01
#define VK_RBUTTON 0x02
#define VK_CANCEL 0x03
#define VK_MBUTTON 0x04
#define VK_XBUTTON1 0x05
#define VK_XBUTTON2 0x06
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_CLEAR 0x0C
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_PAUSE 0x13
#define VK_CAPITAL 0x14
#define VK_KANA 0x15
// Shares its value with VK_KANA and VK_HANGUL, so only one of them can be a case label in a
// switch; VK_HANJA and VK_KANJI share one as well.
#define VK_HANGEUL 0x15
#define VK_HANGUL 0x15
#define VK_IME_ON 0x16
#define VK_JUNJA 0x17
#define VK_FINAL 0x18
#define VK_HANJA 0x19
#define VK_KANJI 0x19
#define VK_IME_OFF 0x1A
#define VK_ESCAPE 0x1B
#define VK_CONVERT 0x1C
#define VK_NONCONVERT 0x1D
#define VK_ACCEPT 0x1E
#define VK_MODECHANGE 0x1F
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_SELECT 0x29
#define VK_PRINT 0x2A
#define VK_EXECUTE 0x2B
#define VK_SNAPSHOT 0x2C
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
#define VK_HELP 0x2F
#define VK_LWIN 0x5B
#define VK_RWIN 0x5C
#define VK_APPS 0x5D
#define VK_SLEEP 0x5F
// The keypad digits run without a gap, so code minus VK_NUMPAD0 is the digit: 0x67 gives 7.
#define VK_NUMPAD0 0x60
#define VK_NUMPAD1 0x61
#define VK_NUMPAD2 0x62
#define VK_NUMPAD3 0x63
#define VK_NUMPAD4 0x64
#define VK_NUMPAD5 0x65
#define VK_NUMPAD6 0x66
#define VK_NUMPAD7 0x67
#define VK_NUMPAD8 0x68
#define VK_NUMPAD9 0x69
#define VK_MULTIPLY 0x6A
#define VK_ADD 0x6B
#define VK_SEPARATOR 0x6C
#define VK_SUBTRACT 0x6D
#define VK_DECIMAL 0x6E
#define VK_DIVIDE 0x6F
// F1 to F24 are consecutive: key n is VK_F1 + n - 1, so F13 is 0x70 + 12 = 0x7C.
#define VK_F1 0x70
#define VK_F2 0x71
#define VK_F3 0x72
#define VK_F4 0x73
#define VK_F5 0x74
#define VK_F6 0x75
#define VK_F7 0x76
#define VK_F8 0x77
#define VK_F9 0x78
#define VK_F10 0x79
#define VK_F11 0x7A
#define VK_F12 0x7B
#define VK_F13 0x7C
#define VK_F14 0x7D
#define VK_F15 0x7E
#define VK_F16 0x7F
#define VK_F17 0x80
#define VK_F18 0x81
#define VK_F19 0x82
#define VK_F20 0x83
#define VK_F21 0x84
#define VK_F22 0x85
#define VK_F23 0x86
#define VK_F24 0x87
#define VK_NUMLOCK 0x90
#define VK_SCROLL 0x91
#define VK_OEM_NEC_EQUAL 0x92
#define VK_OEM_FJ_JISHO 0x92
#define VK_OEM_FJ_MASSHOU 0x93
#define VK_OEM_FJ_TOUROKU 0x94
#define VK_OEM_FJ_LOYA 0x95
#define VK_OEM_FJ_ROYA 0x96
#define VK_LSHIFT 0xA0
#define VK_RSHIFT 0xA1
#define VK_LCONTROL 0xA2
#define VK_RCONTROL 0xA3
#define VK_LMENU 0xA4
#define VK_RMENU 0xA5
#define VK_BROWSER_BACK 0xA6
#define VK_BROWSER_FORWARD 0xA7
#define VK_BROWSER_REFRESH 0xA8
#define VK_BROWSER_STOP 0xA9
#define VK_BROWSER_SEARCH 0xAA
#define VK_BROWSER_FAVORITES 0xAB
#define VK_BROWSER_HOME 0xAC
#define VK_VOLUME_MUTE 0xAD
#define VK_VOLUME_DOWN 0xAE
#define VK_VOLUME_UP 0xAF
#define VK_MEDIA_NEXT_TRACK 0xB0
#define VK_MEDIA_PREV_TRACK 0xB1
#define VK_MEDIA_STOP 0xB2
#define VK_MEDIA_PLAY_PAUSE 0xB3
#define VK_LAUNCH_MAIL 0xB4
#define VK_LAUNCH_MEDIA_SELECT 0xB5
#define VK_LAUNCH_APP1 0xB6
#define VK_LAUNCH_APP2 0xB7
#define VK_OEM_1 0xBA
#define VK_OEM_PLUS 0xBB
#define VK_OEM_COMMA 0xBC
#define VK_OEM_MINUS 0xBD
#define VK_OEM_PERIOD 0xBE
#define VK_OEM_2 0xBF
#define VK_OEM_3 0xC0
#define VK_OEM_4 0xDB
#define VK_OEM_5 0xDC
#define VK_OEM_6 0xDD
#define VK_OEM_7 0xDE
#define VK_OEM_8 0xDF
#define VK_OEM_AX 0xE1
#define VK_OEM_102 0xE2
#define VK_ICO_HELP 0xE3
#define VK_ICO_00 0xE4
#define VK_PROCESSKEY 0xE5
#define VK_ICO_CLEAR 0xE6
#define VK_PACKET 0xE7
#define VK_OEM_RESET 0xE9
#define VK_OEM_JUMP 0xEA
#define VK_OEM_PA1 0xEB
#define VK_OEM_PA2 0xEC
#define VK_OEM_PA3 0xED
#define VK_OEM_WSCTRL 0xEE
#define VK_OEM_CUSEL 0xEF
#define VK_OEM_ATTN 0xF0
#define VK_OEM_FINISH 0xF1
#define VK_OEM_COPY 0xF2
#define VK_OEM_AUTO 0xF3
#define VK_OEM_ENLW 0xF4
#define VK_OEM_BACKTAB 0xF5
#define VK_ATTN 0xF6
#define VK_CRSEL 0xF7
#define VK_EXSEL 0xF8
#define VK_EREOF 0xF9
#define VK_PLAY 0xFA
#define VK_ZOOM 0xFB
#define VK_NONAME 0xFC
#define VK_PA1 0xFD
#define VK_OEM_CLEAR 0xFE

// Resources compiled into a module, found by name and type (strings or MAKEINTRESOURCEW
// numbers), and the module that holds an address.
DECLARE_HANDLE(HRSRC);
typedef HANDLE HGLOBAL;

#define RT_RCDATA MAKEINTRESOURCEW(10)
#define RT_GROUP_CURSOR MAKEINTRESOURCEW(12)

// Locales and text comparison.
typedef DWORD LCID;

#define LOCALE_USER_DEFAULT 0x0400
#define LOCALE_SYSTEM_DEFAULT 0x0800
#define NORM_IGNORECASE 0x00000001
#define NORM_IGNOREKANATYPE 0x00010000
#define NORM_IGNOREWIDTH 0x00020000
// Subtracting CSTR_EQUAL turns the three answers into -1, 0 and 1. CompareStringW's 0 means
// failure, so check for it first.
#define CSTR_LESS_THAN 1
#define CSTR_EQUAL 2
#define CSTR_GREATER_THAN 3
#define ERROR_INVALID_FLAGS 1004

#define GET_MODULE_HANDLE_EX_FLAG_PIN 0x00000001
#define GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT 0x00000002
// Makes lpModuleName an address inside the wanted module, cast to a string pointer, instead of a
// name.
#define GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS 0x00000004

extern "C" {

// kernel32
WIN32_STANDIN_API DWORD WINAPI GetLastError(void);
// The menu calls set the last error on failure but do not clear it on success, so clear it first
// where a return value alone is ambiguous.
WIN32_STANDIN_API VOID WINAPI SetLastError(DWORD dwErrCode);
WIN32_STANDIN_API HMODULE WINAPI GetModuleHandleW(LPCWSTR lpModuleName);

// kernel32: volumes
WIN32_STANDIN_API DWORD WINAPI GetLogicalDriveStringsW(DWORD nBufferLength, LPWSTR lpBuffer);
WIN32_STANDIN_API BOOL WINAPI GetVolumeInformationW(LPCWSTR lpRootPathName, LPWSTR lpVolumeNameBuffer,
    DWORD nVolumeNameSize, LPDWORD lpVolumeSerialNumber, LPDWORD lpMaximumComponentLength,
    LPDWORD lpFileSystemFlags, LPWSTR lpFileSystemNameBuffer, DWORD nFileSystemNameSize);

// kernel32: text comparison
WIN32_STANDIN_API int WINAPI CompareStringW(LCID Locale, DWORD dwCmpFlags, LPCWSTR lpString1, int cchCount1,
    LPCWSTR lpString2, int cchCount2);

// kernel32: modules and their resources
WIN32_STANDIN_API BOOL WINAPI GetModuleHandleExW(DWORD dwFlags, LPCWSTR lpModuleName, HMODULE* phModule);
// First of a chain: the HRSRC found here goes to SizeofResource for the byte count and to
// LoadResource, whose result LockResource turns into the data pointer.
WIN32_STANDIN_API HRSRC WINAPI FindResourceW(HMODULE hModule, LPCWSTR lpName, LPCWSTR lpType);
WIN32_STANDIN_API HGLOBAL WINAPI LoadResource(HMODULE hModule, HRSRC hResInfo);
WIN32_STANDIN_API DWORD WINAPI SizeofResource(HMODULE hModule, HRSRC hResInfo);
WIN32_STANDIN_API LPVOID WINAPI LockResource(HGLOBAL hResData);

// user32: window classes and windows
WIN32_STANDIN_API ATOM WINAPI RegisterClassW(const WNDCLASSW* lpWndClass);
WIN32_STANDIN_API BOOL WINAPI UnregisterClassW(LPCWSTR lpClassName, HINSTANCE hInstance);
WIN32_STANDIN_API int WINAPI GetClassNameW(HWND hWnd, LPWSTR lpClassName, int nMaxCount);
WIN32_STANDIN_API HWND WINAPI CreateWindowExW(DWORD dwExStyle, LPCWSTR lpClassName,
    LPCWSTR lpWindowName, DWORD dwStyle, int X, int Y, int nWidth, int nHeight,
    HWND hWndParent, HMENU hMenu, HINSTANCE hInstance, LPVOID lpParam);
WIN32_STANDIN_API BOOL WINAPI DestroyWindow(HWND hWnd);
WIN32_STANDIN_API BOOL WINAPI IsWindow(HWND hWnd);
WIN32_STANDIN_API BOOL WINAPI ShowWindow(HWND hWnd, int nCmdShow);
WIN32_STANDIN_API BOOL WINAPI IsWindowVisible(HWND hWnd);
WIN32_STANDIN_API BOOL WINAPI UpdateWindow(HWND hWnd);
WIN32_STANDIN_API BOOL WINAPI GetWindowRect(HWND hWnd, LPRECT lpRect);
WIN32_STANDIN_API int WINAPI GetWindowTextW(HWND hWnd, LPWSTR lpString, int nMaxCount);
WIN32_STANDIN_API int WINAPI GetWindowTextLengthW(HWND hWnd);
WIN32_STANDIN_API BOOL WINAPI SetWindowTextW(HWND hWnd, LPCWSTR lpString);
WIN32_STANDIN_API LONG_PTR WINAPI GetWindowLongPtrW(HWND hWnd, int nIndex);
WIN32_STANDIN_API LONG_PTR WINAPI SetWindowLongPtrW(HWND hWnd, int nIndex, LONG_PTR dwNewLong);

// user32: window procedures and the message queue
WIN32_STANDIN_API LRESULT WINAPI DefWindowProcW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
WIN32_STANDIN_API LRESULT WINAPI CallWindowProcW(WNDPROC lpPrevWndFunc, HWND hWnd, UINT Msg,
    WPARAM wParam, LPARAM lParam);
WIN32_STANDIN_API LRESULT WINAPI SendMessageW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
WIN32_STANDIN_API BOOL WINAPI PostMessageW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
WIN32_STANDIN_API VOID WINAPI PostQuitMessage(int nExitCode);
// Three answers in a BOOL: 0 for a quit, -1 for a failure, otherwise a message. A loop that tests
// only for non-zero would dispatch a stale MSG after a failure.
WIN32_STANDIN_API BOOL WINAPI GetMessageW(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax);
WIN32_STANDIN_API BOOL WINAPI PeekMessageW(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin,
    UINT wMsgFilterMax, UINT wRemoveMsg);
WIN32_STANDIN_API BOOL WINAPI TranslateMessage(const MSG* lpMsg);
WIN32_STANDIN_API LRESULT WINAPI DispatchMessageW(const MSG* lpMsg);

// user32: resources and menus
WIN32_STANDIN_API HICON WINAPI LoadIconW(HINSTANCE hInstance, LPCWSTR lpIconName);
WIN32_STANDIN_API HCURSOR WINAPI LoadCursorW(HINSTANCE hInstance, LPCWSTR lpCursorName);
WIN32_STANDIN_API HMENU WINAPI CreateMenu(void);
WIN32_STANDIN_API HMENU WINAPI CreatePopupMenu(void);
// Submenus go too, at every depth, so their handles die with it. An item elsewhere that opened the
// destroyed menu stays in place, and GetMenuState then answers -1 for it.
WIN32_STANDIN_API BOOL WINAPI DestroyMenu(HMENU hMenu);
WIN32_STANDIN_API BOOL WINAPI IsMenu(HMENU hMenu);
// Null means either no menu or a bad window handle; only the latter sets the last error.
WIN32_STANDIN_API HMENU WINAPI GetMenu(HWND hWnd);
WIN32_STANDIN_API BOOL WINAPI SetMenu(HWND hWnd, HMENU hMenu);
// Fails with ERROR_INVALID_PARAMETER if the submenu is dead, is hMenu itself or already leads to
// it, since such a cycle would send the recursive searches round without end.
WIN32_STANDIN_API BOOL WINAPI AppendMenuW(HMENU hMenu, UINT uFlags, UINT_PTR uIDNewItem, LPCWSTR lpNewItem);
// By command, the item may land in a submenu of hmenu, beside the item found there; the check for
// cycles is made against that menu.
WIN32_STANDIN_API BOOL WINAPI InsertMenuItemW(HMENU hmenu, UINT item, BOOL fByPosition, LPCMENUITEMINFOW lpmi);
WIN32_STANDIN_API int WINAPI GetMenuItemCount(HMENU hMenu);
WIN32_STANDIN_API UINT WINAPI GetMenuItemID(HMENU hMenu, int nPos);
// Null for a bad menu, a position out of range and an item without a submenu alike; only the bad
// menu sets the last error.
WIN32_STANDIN_API HMENU WINAPI GetSubMenu(HMENU hMenu, int nPos);
// A checked item opening a submenu of 3 items gives (3 << 8) | 0x08 | 0x10 = 0x318. Test for -1
// before splitting the value, as it has every bit set.
WIN32_STANDIN_API UINT WINAPI GetMenuState(HMENU hMenu, UINT uId, UINT uFlags);
// Success is any answer but -1: 0 means that the item was enabled before.
WIN32_STANDIN_API BOOL WINAPI EnableMenuItem(HMENU hMenu, UINT uIDEnableItem, UINT uEnable);
WIN32_STANDIN_API DWORD WINAPI CheckMenuItem(HMENU hMenu, UINT uIDCheckItem, UINT uCheck);
WIN32_STANDIN_API BOOL WINAPI GetMenuItemInfoW(HMENU hmenu, UINT item, BOOL fByPosition, LPMENUITEMINFOW lpmii);
// Changes are made on a copy and stored at the end, so a refused submenu leaves the whole item as
// it was.
WIN32_STANDIN_API BOOL WINAPI SetMenuItemInfoW(HMENU hmenu, UINT item, BOOL fByPosition, LPCMENUITEMINFOW lpmii);

// user32: inserting and removing menu items
WIN32_STANDIN_API BOOL WINAPI InsertMenuW(HMENU hMenu, UINT uPosition, UINT uFlags, UINT_PTR uIDNewItem,
    LPCWSTR lpNewItem);
// After removing an item that opens a submenu, keep that submenu's handle: destroying hMenu no
// longer reaches it, so it needs its own DestroyMenu.
WIN32_STANDIN_API BOOL WINAPI RemoveMenu(HMENU hMenu, UINT uPosition, UINT uFlags);

// user32: message boxes
WIN32_STANDIN_API int WINAPI MessageBoxW(HWND hWnd, LPCWSTR lpText, LPCWSTR lpCaption, UINT uType);

// user32: case mapping, in place; a character whose lower case would change the text's
// length is left as it is
WIN32_STANDIN_API DWORD WINAPI CharLowerBuffW(LPWSTR lpsz, DWORD cchLength);

// ole32
WIN32_STANDIN_API HRESULT WINAPI OleInitialize(LPVOID pvReserved);
WIN32_STANDIN_API VOID WINAPI OleUninitialize(void);
WIN32_STANDIN_API HRESULT WINAPI CoInitialize(LPVOID pvReserved);
WIN32_STANDIN_API VOID WINAPI CoUninitialize(void);

} // extern "C"
