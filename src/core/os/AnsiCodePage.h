#pragma once

// Windows only: the code page the library's 8-bit strings are read in. The
// system's ANSI code page (GetACP) unless SetAnsiCodePage chose another; 0
// goes back to the system's. Tests play double-byte code pages through it.
unsigned AnsiCodePage() noexcept;
void SetAnsiCodePage(unsigned codePage) noexcept;
