#include "QuarvelMain.h"
#include "TApplication.h"

int main(int argc, char* argv[])
{
    // No arguments are read; Qt's own are left to Qt.
    TApplication app(argc, argv);
    return QuarvelMain(app);
}
