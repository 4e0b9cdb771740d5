#pragma once

#include <QString>

#include <functional>

// Hands a document or an address to the desktop, which opens it with the
// program the user has chosen for that kind. Tests answer through a handler
// so that nothing is ever started.
class Shell final
{
public:
    // True when the desktop took the target, or is taking it. A local file that
    // does not exist (or is no readable file) fails before the desktop is asked.
    // Never waits for the program that opens it: where the desktop reports a
    // failure only shortly afterwards, onFailure is called then, from the
    // event loop.
    static bool Open(const QString& target, const std::function<void()>& onFailure = {});

    // Test seam: while set, the handler gets the target as passed to Open()
    // and answers in the desktop's place. An empty function restores the desktop.
    static void setTestHandler(std::function<bool(const QString&)> handler);

    // Test seam: openers started by Open() whose failure could still be
    // reported; 0 once every answer is in.
    static int watchedOpeners();

private:
    Shell() = delete;
};
