#pragma once
// Dialogs and their controls under PM's names: the dialog functions, the control classes
// WC_STATIC, WC_BUTTON, WC_ENTRYFIELD, WC_LISTBOX, WC_COMBOBOX and WC_SPINBUTTON, their
// styles, messages and notifications. Included by os2.h.

// Window styles of frames and dialogs --------------------------------------------------------

constexpr ULONG WS_SAVEBITS = 0x04000000;

constexpr ULONG FS_DLGBORDER = 0x00000080;
constexpr ULONG FS_BORDER = 0x00000100;
constexpr ULONG FS_NOMOVEWITHOWNER = 0x00000020;
constexpr ULONG FS_SIZEBORDER = 0x00000800;

// Messages of dialogs ----------------------------------------------------------------------

// Sent once the dialog and its controls exist: mp1 the control the focus is meant for, mp2
// the creation parameter. FALSE: the dialog manager gives that control the focus; TRUE: the
// procedure has set the focus itself.
constexpr ULONG WM_INITDLG = 0x003B;

// Control classes --------------------------------------------------------------------------

inline constexpr char WC_BUTTON[] = "#3";
inline constexpr char WC_STATIC[] = "#5";
inline constexpr char WC_ENTRYFIELD[] = "#6";
inline constexpr char WC_LISTBOX[] = "#7";
inline constexpr char WC_COMBOBOX[] = "#2";
inline constexpr char WC_SPINBUTTON[] = "#32";

// Static controls: the kind, and for text the DT_ flags of its drawing.
constexpr ULONG SS_TEXT = 0x0001;
constexpr ULONG SS_GROUPBOX = 0x0002;
constexpr ULONG SS_ICON = 0x0003;
constexpr ULONG SS_FGNDFRAME = 0x0008;
constexpr ULONG SS_KINDMASK = 0x000F; // our own: the kind's bits
constexpr ULONG DT_LEFT = 0x0000;
constexpr ULONG DT_CENTER = 0x0100;
constexpr ULONG DT_RIGHT = 0x0200;
constexpr ULONG DT_TOP = 0x0000;
constexpr ULONG DT_VCENTER = 0x0400;
constexpr ULONG DT_MNEMONIC = 0x2000;
constexpr ULONG DT_WORDBREAK = 0x4000;

// Buttons
constexpr ULONG BS_PUSHBUTTON = 0x0000;
constexpr ULONG BS_CHECKBOX = 0x0001;
constexpr ULONG BS_AUTOCHECKBOX = 0x0002;
constexpr ULONG BS_PRIMARYSTYLES = 0x000F;
constexpr ULONG BS_DEFAULT = 0x0400;

constexpr ULONG BM_CLICK = 0x0120;
constexpr ULONG BM_QUERYCHECK = 0x0124;
constexpr ULONG BM_SETCHECK = 0x0125;
constexpr ULONG BM_SETDEFAULT = 0x0126;

constexpr USHORT BN_CLICKED = 1;

// Entry fields
constexpr ULONG ES_LEFT = 0x0000;
constexpr ULONG ES_CENTER = 0x0001;
constexpr ULONG ES_RIGHT = 0x0002;
constexpr ULONG ES_AUTOSCROLL = 0x0004;
constexpr ULONG ES_MARGIN = 0x0008;
constexpr ULONG ES_AUTOTAB = 0x0010;
constexpr ULONG ES_READONLY = 0x0020;

constexpr ULONG EM_QUERYSEL = 0x0141;
constexpr ULONG EM_SETSEL = 0x0142;
constexpr ULONG EM_SETTEXTLIMIT = 0x0143;
constexpr ULONG EM_QUERYREADONLY = 0x014A;
constexpr ULONG EM_SETREADONLY = 0x014B;

constexpr USHORT EN_SETFOCUS = 0x0001;
constexpr USHORT EN_KILLFOCUS = 0x0002;
constexpr USHORT EN_CHANGE = 0x0004;

// An entry field holds at most this many characters until EM_SETTEXTLIMIT says otherwise.
constexpr SHORT kDefaultEntryFieldLimit = 32;

// List boxes
constexpr ULONG LS_NOADJUSTPOS = 0x0004;
constexpr ULONG LS_HORZSCROLL = 0x0008;

constexpr ULONG LM_QUERYITEMCOUNT = 0x0160;
constexpr ULONG LM_INSERTITEM = 0x0161;
constexpr ULONG LM_SETTOPINDEX = 0x0162;
constexpr ULONG LM_DELETEITEM = 0x0163;
constexpr ULONG LM_SELECTITEM = 0x0164;
constexpr ULONG LM_QUERYSELECTION = 0x0165;
constexpr ULONG LM_SETITEMTEXT = 0x0166;
constexpr ULONG LM_QUERYITEMTEXTLENGTH = 0x0167;
constexpr ULONG LM_QUERYITEMTEXT = 0x0168;
constexpr ULONG LM_QUERYTOPINDEX = 0x016D;
constexpr ULONG LM_DELETEALL = 0x016E;

constexpr SHORT LIT_ERROR = -3;
constexpr SHORT LIT_MEMERROR = -2;
constexpr SHORT LIT_NONE = -1;
constexpr SHORT LIT_FIRST = -1;
constexpr SHORT LIT_END = -1;
constexpr SHORT LIT_SORTASCENDING = -2;
constexpr SHORT LIT_SORTDESCENDING = -3;

constexpr USHORT LN_SELECT = 1;
constexpr USHORT LN_SETFOCUS = 2;
constexpr USHORT LN_KILLFOCUS = 3;
constexpr USHORT LN_ENTER = 5;

// Combination boxes: an entry field over a list box, spoken to with the list box's LM_
// messages. A drop-down list shows the chosen item in a field that cannot be typed in.
constexpr ULONG CBS_SIMPLE = 0x0001;
constexpr ULONG CBS_DROPDOWN = 0x0002;
constexpr ULONG CBS_DROPDOWNLIST = 0x0004;

constexpr USHORT CBN_EFCHANGE = 1; // the field changed: an item was chosen, also the same again
constexpr USHORT CBN_LBSELECT = 4;

// Spin buttons: a field whose value steps through an array of texts or a range of numbers;
// a master has the arrows.
constexpr ULONG SPBS_ALLCHARACTERS = 0x0000;
constexpr ULONG SPBS_NUMERICONLY = 0x0001;
constexpr ULONG SPBS_READONLY = 0x0002;
constexpr ULONG SPBS_SERVANT = 0x0000;
constexpr ULONG SPBS_MASTER = 0x0010;
constexpr ULONG SPBS_JUSTDEFAULT = 0x0000;
constexpr ULONG SPBS_JUSTRIGHT = 0x0004;
constexpr ULONG SPBS_JUSTLEFT = 0x0008;
constexpr ULONG SPBS_JUSTCENTER = 0x000C;

constexpr ULONG SPBM_SETTEXTLIMIT = 0x0202;    // mp1: the characters that may be typed
constexpr ULONG SPBM_SPINUP = 0x0203;          // mp1: how many steps
constexpr ULONG SPBM_SPINDOWN = 0x0204;        // mp1: how many steps
constexpr ULONG SPBM_QUERYVALUE = 0x0205;      // mp1: where; mp2: MPFROM2SHORT(size, SPBQ_)
constexpr ULONG SPBM_SETARRAY = 0x0206;        // mp1: the texts (PSZ*); mp2: how many
constexpr ULONG SPBM_SETLIMITS = 0x0207;       // mp1: upper; mp2: lower
constexpr ULONG SPBM_SETCURRENTVALUE = 0x0208; // mp1: an index of the array or a number

// SPBM_QUERYVALUE: the field's value goes to mp1, a LONG when the size is 0 and else a text
// buffer of that size; TRUE when the field holds a value. What the field shows afterwards:
constexpr USHORT SPBQ_UPDATEIFVALID = 0; // the value it holds, made current
constexpr USHORT SPBQ_ALWAYSUPDATE = 1;  // the current value, whatever was typed
constexpr USHORT SPBQ_DONOTUPDATE = 3;   // what it shows now

constexpr USHORT SPBN_UPARROW = 0x020A;
constexpr USHORT SPBN_DOWNARROW = 0x020B;
constexpr USHORT SPBN_ENDSPIN = 0x020C;
constexpr USHORT SPBN_CHANGE = 0x020D;

// Functions -------------------------------------------------------------------------------

// A modal dialog from template `id` of `module`: made, told WM_INITDLG with `createParams`,
// shown and run until WinDismissDlg; its result. DID_ERROR when it cannot be made.
constexpr ULONG DID_ERROR = 0xFFFF;
ULONG WinDlgBox(HWND parent, HWND owner, PFNWP procedure, HMODULE module, ULONG id,
                PVOID createParams);
// The dialog made and initialised, not yet run; visible when its template says so.
HWND WinLoadDlg(HWND parent, HWND owner, PFNWP procedure, HMODULE module, ULONG id,
                PVOID createParams);
BOOL WinDismissDlg(HWND dialog, ULONG result);
MRESULT WinDefDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2);

// The text of a control as a number: signed (-32768 to 32767, a sign allowed) or unsigned
// (0 to 65535, digits only; the value then lies in *result's bits). Leading blanks are
// skipped; FALSE when anything else than the number stands there, or nothing.
BOOL WinQueryDlgItemShort(HWND dialog, ULONG id, SHORT* result, BOOL signedValue);
// At most size - 1 characters and the terminator; the characters copied.
ULONG WinQueryDlgItemText(HWND dialog, ULONG id, LONG size, PSZ buffer);
LONG WinQueryDlgItemTextLength(HWND dialog, ULONG id);
BOOL WinSetDlgItemText(HWND dialog, ULONG id, PCSZ text);
MRESULT WinSendDlgItemMsg(HWND dialog, ULONG id, ULONG msg, MPARAM mp1, MPARAM mp2);
BOOL WinEnableControl(HWND dialog, ULONG id, BOOL enable);
