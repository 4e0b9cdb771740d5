#pragma once

class TApplication;

// The program entry's work on an application object that exists: title, main
// window, message loop. Every failure on the way is shown in the error box;
// the result is always 0.
int QuarvelMain(TApplication& app);

// Creates the main window into frm_MAIN and runs its FormCreate. When the
// constructor fails, frm_MAIN is null again and the exception goes on to the
// caller; a failure in FormCreate is shown and start-up goes on.
void CreateMainForm();
