/*
 * Asks for one file through FileDialog; a cancelled dialog leaves FileName as it was.
 */
#include "TOpenDialog.h"

#include "FileDialog.h"

bool TOpenDialog::Execute(QWidget* parent)
{
    const QString chosen = FileDialog::getOpenFileName(parent, Title, InitialDir, Filter);
    if (chosen.isEmpty())
        return false;
    FileName = chosen;
    return true;
}
