#pragma once

class TApplication;

// The program entry's work: sets the title, builds the main window, runs its
// FormCreate and the message loop. Whatever fails on the way is shown in the
// error box; the result is always 0. A failed constructor leaves frm_MAIN null.
int QuarvelMain(TApplication& app);
