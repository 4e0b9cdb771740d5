#pragma once

// The Windows API with the parts the window layer uses: message crackers,
// common controls, the shell, the common dialogs and OLE pictures.
#include "WinApi.h"

#include <commctrl.h>
#include <commdlg.h>
#include <ole2.h>
#include <olectl.h>
#include <shellapi.h>
#include <windowsx.h>

// windowsx.h names a macro after the message box's own function.
#ifdef MessageBox
#undef MessageBox
#endif
