/*
 * Builds and owns a window from a form description. CreateFormWindow registers the class and
 * creates the window. Build then makes one control per described entry, places it under its parent
 * and applies the described properties. The form owns its controls, fonts and pictures, and
 * pictures are shared by name, so each name is created once. Controls get ids in the order they
 * are added, and ArrangeZOrder lifts windowed controls above the others. Tab moves focus through
 * KeyPreview and FocusNext, following the description's tab chain over visible, enabled controls.
 */
#include "TForm.h"

#include "LanguageTexts.h"

#include "Ansi.h"
#include "Exception.h"
#include "TBevel.h"
#include "TFlatButton.h"
#include "TFlatCheckBox.h"
#include "TFlatComboBox.h"
#include "TFlatEdit.h"
#include "TImage.h"
#include "TLabel.h"
#include "TPanel.h"
#include "TPicture.h"
#include "TShape.h"

TForm::TForm() = default;

TForm::~TForm()
{
    // Controls go before the form's window takes their windows with it.
    m_controls.clear();
    // Left only by a constructor that failed half-way: its messages must no
    // longer reach this object.
    DestroyBoundWindow();
}

TControl* TForm::FindControl(const std::string& name) const
{
    // This is a linear search by name, so with duplicate names the first control added wins. No
    // match gives nullptr, which Build takes to mean a control placed directly on the form.
    for (const auto& control : m_controls) {
        if (control->Name() == name)
            return control.get();
    }
    return nullptr;
}

void TForm::AddControl(std::unique_ptr<TControl> control, TControl* parent, int left, int top, int width, int height)
{
    // A child of another control is shifted by that parent's client offset on both axes; for
    // example, an offset of 1 moves (10, 20) to (11, 21). Controls placed directly on the form use
    // their coordinates as given.
    const int offset = parent ? parent->ClientOffset() : 0;
    // Ids count up from FirstControlId in the order controls are added, so the third control gets
    // FirstControlId + 2.
    const int id = FirstControlId + static_cast<int>(m_controls.size());
    control->Create(parent ? parent->Handle() : m_hwnd, id, left + offset, top + offset, width, height);
    // The form's font goes on first, so Apply can later replace it with a font described for the
    // control.
    if (m_font)
        control->SetFont(m_font);
    m_controls.push_back(std::move(control));
}

const TPicture* TForm::Picture(const std::string& name)
{
    // operator[] inserts an empty slot for a new name, which is filled on first use. Later calls
    // with that name return the same picture.
    auto& slot = m_pictures[name];
    if (!slot)
        slot = std::make_unique<TPicture>(name);
    return slot.get();
}

HFONT TForm::MakeFont(const char* face, int height, int weight)
{
    // Each font is kept in m_fonts for the form's lifetime. The returned handle stays owned here.
    m_fonts.emplace_back(CreateFontA(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face));
    return m_fonts.back().get();
}

void TForm::ArrangeZOrder()
{
    // The loop makes two passes, first over controls with IsWindowed false and then true, moving
    // each to the top. As a result, every windowed control ends up above every other control, and
    // creation order is kept within each group.
    for (bool windowed : {false, true}) {
        for (const auto& control : m_controls) {
            if (control->IsWindowed() == windowed)
                SetWindowPos(control->Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
    }
}

void TForm::ShowHintOf(TControl& control)
{
    const auto apply = [this](TControl& c) {
        m_toolTips.Set(c.Handle(), c.Hint());
        // The edit field inside a flat edit is what the pointer rests on.
        if (auto* edit = dynamic_cast<TFlatEdit*>(&c))
            m_toolTips.Set(edit->EditHandle(), c.Hint());
    };
    // The lambda is stored so it can run again when the hint changes, and it is run once now for
    // the current hint.
    control.OnHintChanged = apply;
    apply(control);
}

namespace
{
COLORREF Or(TColor color, COLORREF fallback)
{
    // clDefault in the description means "use the fallback"; any other value is used as the colour
    // itself.
    return color == FormColors::clDefault ? fallback : static_cast<COLORREF>(color);
}
} // namespace

COLORREF TForm::Color() const
{
    // Without a description, the form uses the system button-face colour.
    return m_desc ? static_cast<COLORREF>(m_desc->color) : GetSysColor(COLOR_BTNFACE);
}

void TForm::CreateFormWindow(const char* className, const std::string& text, DWORD style, DWORD exStyle, HWND owner)
{
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof(wc);
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = WndProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hIcon = LoadIconA(wc.hInstance, "MAINICON");
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszClassName = className;
    RegisterClassExA(&wc); // a second registration of the class fails harmlessly
    // this is passed as the creation parameter. The position, size and name come from m_desc,
    // which must be set before this call.
    m_hwnd = CreateWindowExA(exStyle, className, text.c_str(), style, m_desc->left, m_desc->top, m_desc->width,
                             m_desc->height, owner, nullptr, wc.hInstance, this);
    // A failed creation throws before the tooltips are created.
    if (!m_hwnd)
        throw Exception(std::string("The window ") + m_desc->name + " cannot be created");
    m_toolTips.Create(m_hwnd);
}

HFONT TForm::FontOf(const TFontDesc& font)
{
    // The height is negated; to GDI, a negative height asks for a character height rather than a
    // cell height.
    return MakeFont(font.name, -font.height, font.weight);
}

void TForm::Build(const TFormDesc& form)
{
    m_font = FontOf(form.font);
    // FALSE means no redraw now, since the window is still being built.
    SendMessageA(m_hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(m_font), FALSE);
    for (const TControlDesc& desc : form.controls) {
        // Open-dialog entries have no window, so they are skipped here; MakeControl would throw on
        // them.
        if (desc.kind == TControlKind::OpenDialog)
            continue;
        // Parents are looked up among the controls already made, so a parent must come before its
        // children in the description.
        TControl* parent = FindControl(desc.parent);
        auto control = MakeControl(desc);
        // The reference is taken before the move, so Apply can still reach the control once
        // m_controls owns it.
        TControl& made = *control;
        AddControl(std::move(control), parent, desc.left, desc.top, desc.width, desc.height);
        Apply(made, desc);
    }
    ArrangeZOrder();
}

std::unique_ptr<TControl> TForm::MakeControl(const TControlDesc& desc)
{
    switch (desc.kind) {
        case TControlKind::Panel: return std::make_unique<TPanel>(desc.name);
        case TControlKind::Label: return std::make_unique<TLabel>(desc.name);
        case TControlKind::Image: return std::make_unique<TImage>(desc.name);
        case TControlKind::Shape: return std::make_unique<TShape>(desc.name);
        case TControlKind::Bevel: return std::make_unique<TBevel>(desc.name);
        case TControlKind::FlatButton: return std::make_unique<TFlatButton>(desc.name);
        case TControlKind::FlatEdit: return std::make_unique<TFlatEdit>(desc.name);
        case TControlKind::FlatComboBox: return std::make_unique<TFlatComboBox>(desc.name);
        case TControlKind::FlatCheckBox: return std::make_unique<TFlatCheckBox>(desc.name);
        case TControlKind::OpenDialog: break;
    }
    // Reached only for OpenDialog or for a kind value outside the enumeration.
    throw std::logic_error(std::string("no window for ") + desc.name);
}

void TForm::Apply(TControl& control, const TControlDesc& desc)
{
    if (desc.font)
        control.SetFont(FontOf(*desc.font));
    // Caption and hint are converted from UTF-8 to the ANSI strings the A functions use. A null
    // entry gives an empty string.
    const std::string caption = desc.caption ? Utf8ToAnsi(desc.caption) : std::string();
    const std::string hint = desc.hint ? Utf8ToAnsi(desc.hint) : std::string();
    if (auto* panel = dynamic_cast<TPanel*>(&control)) {
        // A colour left at clDefault keeps the panel's current colour. Further down, the same rule
        // leaves a label's colour unchanged, makes text and pens black and shape brushes white,
        // and restores the stock colours of buttons and combo boxes.
        panel->SetColor(Or(desc.color, panel->Color()));
        panel->SetBorderSingle(desc.borderSingle);
        panel->SetBevelOuter(static_cast<TPanel::TBevelCut>(desc.bevelOuter));
        panel->SetBevelInner(static_cast<TPanel::TBevelCut>(desc.bevelInner));
    } else if (auto* label = dynamic_cast<TLabel*>(&control)) {
        label->SetTransparent(desc.transparent);
        if (desc.color != FormColors::clDefault)
            label->SetColor(desc.color);
        label->SetFontColor(Or(desc.fontColor, RGB(0, 0, 0)));
        // Any alignment other than Center and Right becomes Left.
        label->SetAlignment(desc.alignment == TAlignment::Center      ? TLabel::TAlignment::Center
                                : desc.alignment == TAlignment::Right ? TLabel::TAlignment::Right
                                                                      : TLabel::TAlignment::Left);
        label->SetWordWrap(desc.wordWrap);
        label->SetAutoSize(desc.autoSize);
        label->SetCaption(caption);
    } else if (auto* image = dynamic_cast<TImage*>(&control)) {
        image->SetTransparent(desc.transparent);
        image->SetStretchProportional(desc.stretchProportional);
        image->SetAutoSize(desc.autoSize);
        if (desc.picture)
            image->SetPicture(Picture(desc.picture));
        if (desc.handCursor)
            image->SetCursor(LoadCursorA(nullptr, IDC_HAND));
    } else if (auto* shape = dynamic_cast<TShape*>(&control)) {
        shape->SetShapeType(static_cast<TShape::TShapeType>(desc.shape));
        shape->SetPenStyle(static_cast<TShape::TPenStyle>(desc.penStyle));
        shape->SetPenColor(Or(desc.penColor, RGB(0, 0, 0)));
        shape->SetBrushColor(Or(desc.color, RGB(255, 255, 255)));
        shape->SetBrushClear(desc.brushClear);
    } else if (auto* button = dynamic_cast<TFlatButton*>(&control)) {
        button->SetCaption(caption);
        if (desc.picture)
            button->SetGlyph(Picture(desc.picture));
        button->SetLayout(desc.layout);
        button->SetMargin(desc.margin);
        // The defaults come from a default-built colour set, so an unset colour gets the stock
        // value rather than keeping an earlier one.
        constexpr TFlatButtonColors defaults;
        button->SetColor(Or(desc.color, defaults.color));
        button->SetColorBorder(Or(desc.colorBorder, defaults.colorBorder));
        button->SetColorHighLight(Or(desc.colorHighLight, defaults.colorHighLight));
        button->SetColorShadow(Or(desc.colorShadow, defaults.colorShadow));
    } else if (auto* edit = dynamic_cast<TFlatEdit*>(&control)) {
        edit->SetColorFlat(Or(desc.color, TFlatEditColors{}.colorFlat));
        if (desc.maxLength > 0)
            edit->SetMaxLength(desc.maxLength);
        edit->SetReadOnly(desc.readOnly);
        edit->SetText(caption);
        // Dropped files belong to the window, not to the text.
    } else if (auto* combo = dynamic_cast<TFlatComboBox*>(&control)) {
        std::vector<std::string> items;
        for (std::string_view item : ComboItems(desc))
            items.push_back(Utf8ToAnsi(std::string(item)));
        combo->SetItems(std::move(items));
        // The index is set after the items because SetItemIndex checks it against the current
        // items; an index beyond them shows no item.
        combo->SetItemIndex(desc.itemIndex);
        constexpr TFlatComboBoxColors defaults;
        combo->SetColor(Or(desc.color, defaults.color));
        combo->SetFontColor(Or(desc.fontColor, defaults.fontColor));
        combo->SetItemHeight(desc.itemHeight);
    } else if (auto* check = dynamic_cast<TFlatCheckBox*>(&control)) {
        check->SetCaption(caption);
        check->SetChecked(desc.checked);
    }
    // Screen readers read the caption, or the hint of a control that shows a picture only.
    const bool ownText = dynamic_cast<TLabel*>(&control) || dynamic_cast<TFlatCheckBox*>(&control)
        || dynamic_cast<TFlatComboBox*>(&control);
    // Labels, check boxes and combo boxes set their own accessible names, so only the other
    // controls are named here. For example, an image with a hint and no caption is named by its
    // hint.
    if (!ownText)
        control.SetAccessibleName(caption.empty() ? hint : caption);
    control.SetHint(hint);
    // Tooltips are set up for a control with a described hint or with one from the language texts.
    if (desc.hint || HasLanguageHint(desc.name))
        ShowHintOf(control);
    control.SetEnabled(desc.enabled);
    control.SetVisible(desc.visible);
}

bool TForm::KeyPreview(UINT vk)
{
    // Only Tab is taken, and only on a form built from a description. Any such Tab returns true,
    // even when no control can take focus.
    if (vk != VK_TAB || !m_desc)
        return false;
    // The high bit of GetKeyState is set while Shift is held, which turns Tab into a step
    // backwards.
    FocusNext((GetKeyState(VK_SHIFT) & 0x8000) != 0);
    return true;
}

void TForm::FocusNext(bool backwards)
{
    std::vector<TControl*> chain;
    for (const TControlDesc* desc : TabChain(*m_desc)) {
        TControl* control = FindControl(desc->name);
        // Hidden or disabled controls, and chain entries without a matching control, are left out.
        if (control && IsWindowVisible(control->Handle()) && control->Enabled())
            chain.push_back(control);
    }
    if (chain.empty())
        return;
    HWND focus = GetFocus();
    std::size_t at = chain.size();
    for (std::size_t i = 0; i < chain.size(); ++i) {
        // Focus on a child window counts as focus on its control, as with the edit inside a flat
        // edit. If several controls match, the last one wins.
        if (focus == chain[i]->Handle() || IsChild(chain[i]->Handle(), focus))
            at = i;
    }
    std::size_t next = 0;
    // When nothing in the chain has focus, Tab goes to the first control and Shift+Tab to the
    // last.
    if (at == chain.size())
        next = backwards ? chain.size() - 1 : 0;
    else
        next = backwards ? (at + chain.size() - 1) % chain.size() : (at + 1) % chain.size();
    TControl* target = chain[next];
    // A flat edit gets focus on its inner edit, with the whole text selected.
    if (auto* edit = dynamic_cast<TFlatEdit*>(target)) {
        SetFocus(edit->EditHandle());
        edit->SelectAll();
    } else {
        SetFocus(target->Handle());
    }
}
