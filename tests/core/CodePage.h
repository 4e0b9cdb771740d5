#pragma once

#ifdef _WIN32
#include "os/AnsiCodePage.h"

// Reads the library's 8-bit strings in the given code page while it lives,
// whatever the system's ANSI code page is.
class CodePage final
{
public:
    explicit CodePage(unsigned codePage) { SetAnsiCodePage(codePage); }
    ~CodePage() { SetAnsiCodePage(0); }
    CodePage(const CodePage&) = delete;
    CodePage& operator=(const CodePage&) = delete;
};
#endif
