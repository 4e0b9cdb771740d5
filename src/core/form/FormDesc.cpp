/*
 * Lookups and geometry over the static form tables. Controls are found by a linear name search. A
 * box is built by walking parent names up to the form, adding each parent's place and client edge.
 * The tab chain and the drop-down list's rows are derived from the same descriptions.
 */
#include "FormDesc.h"

#include <algorithm>
#include <stdexcept>
#include <string>

const TControlDesc* FindControl(const TFormDesc& form, std::string_view name)
{
    // Linear scan in creation order, so if two controls share a name, the first one is found.
    for (const TControlDesc& control : form.controls) {
        if (name == control.name)
            return &control;
    }
    return nullptr;
}

const TControlDesc& ControlDesc(const TFormDesc& form, std::string_view name)
{
    if (const TControlDesc* control = FindControl(form, name))
        return *control;
    throw std::out_of_range("no control " + std::string(name) + " on " + form.name);
}

int ClientEdge(const TControlDesc& control)
{
    // Only a panel with a single border insets its children: edge 2. Every other control gives 0.
    return control.kind == TControlKind::Panel && control.borderSingle ? SingleBorderEdge : 0;
}

TFormRect PlaceInParent(const TFormDesc& form, const TControlDesc& control)
{
    // A top-level control's parent is the form's name, which is no control, so it gets no edge.
    const TControlDesc* parent = FindControl(form, control.parent);
    const int edge = parent ? ClientEdge(*parent) : 0;
    return {control.left + edge, control.top + edge, control.width, control.height};
}

TFormRect ControlRect(const TFormDesc& form, std::string_view name)
{
    // Throws std::out_of_range for an unknown name, before any walking.
    const TControlDesc& control = ControlDesc(form, name);
    TFormRect rect = PlaceInParent(form, control);
    // Walk up to the form: each parent adds its own place.
    for (const TControlDesc* parent = FindControl(form, control.parent); parent;
         parent = FindControl(form, parent->parent)) {
        // Example: a control at left 5 in a single-border panel placed at left 10 on the form gets
        // 5+2=7 here, plus 10+0 from the panel, so 17. Width and height are never changed.
        const TFormRect outer = PlaceInParent(form, *parent);
        rect.left += outer.left;
        rect.top += outer.top;
    }
    return rect;
}

TFormPoint ControlCentre(const TFormDesc& form, std::string_view name)
{
    const TFormRect rect = ControlRect(form, name);
    // Integer division: a width of 75 puts the centre 37 to the right of left.
    return {rect.left + rect.width / 2, rect.top + rect.height / 2};
}

std::vector<const TControlDesc*> ChildrenOf(const TFormDesc& form, std::string_view parent)
{
    std::vector<const TControlDesc*> children;
    for (const TControlDesc& control : form.controls) {
        // Keeps creation order, which AppendTabStops relies on for equal tab orders.
        if (parent == control.parent)
            children.push_back(&control);
    }
    return children;
}

bool IsWindowedControl(TControlKind kind)
{
    switch (kind) {
        case TControlKind::Panel:
        case TControlKind::FlatButton:
        case TControlKind::FlatEdit:
        case TControlKind::FlatComboBox:
        case TControlKind::FlatCheckBox: return true;
        // Labels, images, shapes, bevels and the open dialog are not windowed.
        default: return false;
    }
}

namespace
{
// Collects a parent's children that have a tab order, sorts them by it and visits them depth
// first.
void AppendTabStops(const TFormDesc& form, std::string_view parent, std::vector<const TControlDesc*>& chain)
{
    std::vector<const TControlDesc*> windowed;
    for (const TControlDesc* child : ChildrenOf(form, parent)) {
        if (child->tabOrder >= 0)
            windowed.push_back(child);
    }
    // stable_sort keeps creation order among children with equal tabOrder.
    std::stable_sort(windowed.begin(), windowed.end(),
                     [](const TControlDesc* a, const TControlDesc* b) { return a->tabOrder < b->tabOrder; });
    for (const TControlDesc* child : windowed) {
        if (child->tabStop)
            chain.push_back(child);
        // Recurses into every child with a tab order, tab stop or not, so a panel that is no tab
        // stop still contributes its own children's tab stops.
        AppendTabStops(form, child->name, chain);
    }
}
} // namespace

std::vector<const TControlDesc*> TabChain(const TFormDesc& form)
{
    std::vector<const TControlDesc*> chain;
    // The search starts at the form's name, the parent of all top-level controls.
    AppendTabStops(form, form.name, chain);
    return chain;
}

std::vector<std::string_view> ComboItems(const TControlDesc& control)
{
    std::vector<std::string_view> items;
    // No items text gives an empty list, while "" gives one empty item.
    if (!control.items)
        return items;
    std::string_view rest(control.items);
    for (;;) {
        const std::size_t bar = rest.find('|');
        // Empty pieces are kept: "A||B" gives three items, and "A|" ends with an empty one.
        items.push_back(rest.substr(0, bar));
        if (bar == std::string_view::npos)
            return items;
        rest.remove_prefix(bar + 1);
    }
}

TFormRect DropDownListRect(const TFormRect& field, int itemCount, int itemHeight, const TFormRect& screen)
{
    // Example: 3 items of height 13 give 3*13 + 2*1 = 41. A negative count is treated as 0.
    const int height = std::max(itemCount, 0) * itemHeight + 2 * DropDownFrame;
    TFormRect list{field.left, field.bottom(), field.width, height};
    // Flips above only when below overflows and above fits. Otherwise the list stays below, even
    // past the screen.
    if (list.bottom() > screen.bottom() && field.top - height >= screen.top)
        list.top = field.top - height;
    return list;
}

int DropDownRowAt(int y, int itemCount, int itemHeight)
{
    // Example: y 15 with item height 13 gives inside 14 and row 1. y 0 falls on the frame and
    // gives -1.
    const int inside = y - DropDownFrame;
    if (inside < 0 || itemHeight <= 0)
        return -1;
    const int row = inside / itemHeight;
    // A row at or past itemCount, below the last item, is off the list.
    return row < itemCount ? row : -1;
}

TFormPoint DropDownRowCentre(const TFormRect& list, int row, int itemHeight)
{
    // Example: list top 100, row 2, item height 13 gives 100+1+26+6 = 133.
    return {list.left + list.width / 2, list.top + DropDownFrame + row * itemHeight + itemHeight / 2};
}
