#include "TForm.h"

#include "TFlatEdit.h"
#include "TPicture.h"

TForm::~TForm()
{
    // Controls go before the form's window takes their windows with it.
    m_controls.clear();
}

TControl* TForm::FindControl(const std::string& name) const
{
    for (const auto& control : m_controls) {
        if (control->Name() == name)
            return control.get();
    }
    return nullptr;
}

void TForm::AddControl(std::unique_ptr<TControl> control, TControl* parent, int left, int top, int width,
                       int height)
{
    const int offset = parent ? parent->ClientOffset() : 0;
    const int id = FirstControlId + static_cast<int>(m_controls.size());
    control->Create(parent ? parent->Handle() : m_hwnd, id, left + offset, top + offset, width, height);
    if (m_font)
        control->SetFont(m_font);
    m_controls.push_back(std::move(control));
}

const TPicture* TForm::Picture(const std::string& name)
{
    auto& slot = m_pictures[name];
    if (!slot)
        slot = std::make_unique<TPicture>(name);
    return slot.get();
}

HFONT TForm::MakeFont(const char* face, int height, int weight)
{
    m_fonts.emplace_back(CreateFontA(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                     DEFAULT_PITCH | FF_DONTCARE, face));
    return m_fonts.back().get();
}

void TForm::ArrangeZOrder()
{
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
    control.OnHintChanged = apply;
    apply(control);
}
