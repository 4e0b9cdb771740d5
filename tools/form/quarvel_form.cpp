// Prints the places of the windows' controls from the form description, so
// that scripts click where the program puts a control:
//   quarvel_form main|info                    every control: name left top width height
//   quarvel_form main|info <control>          left top width height
//   quarvel_form main|info <control> centre   x y
//   quarvel_form main|info <combo> item <n>   x y: centre of row n of the
//                                             opened list, below the field
// All in window coordinates.
#include "FormDesc.h"

#include <climits>
#include <cstdlib>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace
{
int Usage()
{
    std::fputs("usage: quarvel_form main|info [<control> [centre | item <n>]]\n", stderr);
    return 2;
}

void PrintRect(const TFormRect& rect)
{
    std::printf("%d %d %d %d\n", rect.left, rect.top, rect.width, rect.height);
}

int PrintItem(const TFormDesc& form, const char* name, const char* row)
{
    const TControlDesc& combo = ControlDesc(form, name);
    const int count = static_cast<int>(ComboItems(combo).size());
    const int index = std::atoi(row);
    if (combo.kind != TControlKind::FlatComboBox || index < 0 || index >= count)
        return Usage();
    // A screen without end: the list as it opens below the field.
    const TFormRect everywhere{INT_MIN / 2, INT_MIN / 2, INT_MAX, INT_MAX};
    const TFormRect list = DropDownListRect(ControlRect(form, name), count, combo.itemHeight, everywhere);
    const TFormPoint centre = DropDownRowCentre(list, index, combo.itemHeight);
    std::printf("%d %d\n", centre.x, centre.y);
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 5)
        return Usage();
    const std::string which = argv[1];
    if (which != "main" && which != "info")
        return Usage();
    const TFormDesc& form = which == "main" ? MainFormDesc() : InfoFormDesc();
    try {
        if (argc == 2) {
            for (const TControlDesc& control : form.controls) {
                if (control.kind == TControlKind::OpenDialog)
                    continue;
                std::printf("%s ", control.name);
                PrintRect(ControlRect(form, control.name));
            }
            return 0;
        }
        if (argc == 3) {
            PrintRect(ControlRect(form, argv[2]));
            return 0;
        }
        if (argc == 5 && std::string(argv[3]) == "item")
            return PrintItem(form, argv[2], argv[4]);
        if (argc != 4 || std::string(argv[3]) != "centre")
            return Usage();
        const TFormPoint centre = ControlCentre(form, argv[2]);
        std::printf("%d %d\n", centre.x, centre.y);
        return 0;
    } catch (const std::out_of_range& e) {
        std::fprintf(stderr, "quarvel_form: %s\n", e.what());
        return 1;
    }
}
