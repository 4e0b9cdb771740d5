// Program entry of quarvel.exe.
#include "QuarvelMain.h"
#include "TApplication.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    TApplication app(instance);
    return QuarvelMain(app);
}
