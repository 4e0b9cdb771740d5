#pragma once

#include "FormDesc.h"
#include "Handles.h"
#include "TBaseWindow.h"
#include "TControl.h"
#include "TToolTips.h"

#include <map>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

class TPicture;

// What the two windows share: their controls by name, their pictures,
// fonts and hints. A control's window carries its place in the form's list
// as its id, so another program finds it with GetDlgItem on its parent.
class TForm : public TBaseWindow<TForm>
{
public:
    TForm();
    virtual ~TForm();

    // The control of that name, or nullptr.
    TControl* FindControl(const std::string& name) const;
    const std::vector<std::unique_ptr<TControl>>& Controls() const { return m_controls; }
    const TToolTips& ToolTips() const { return m_toolTips; }

    // The window of a control whose id is that place in the list, counted from FirstControlId.
    static constexpr int FirstControlId = 100;

    // What the controls see behind them.
    COLORREF Color() const;
    // Keyboard keys the form handles before the focused control: Tab and
    // Shift+Tab move along the form's tab chain. True when handled.
    virtual bool KeyPreview(UINT vk);
    // Moves the focus to the next (or previous) tab stop that can take it.
    void FocusNext(bool backwards);

protected:
    // Creates the top-level window of class className (registered here)
    // with that window text; its messages go to HandleMessage.
    void CreateFormWindow(const char* className, const std::string& text, DWORD style, DWORD exStyle, HWND owner);
    virtual LRESULT HandleMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) = 0;
    // Builds every control of the description, parents first, in its
    // creation order, with its texts, colours, fonts, hints and states.
    void Build(const TFormDesc& form);
    // The control of that name cast to its class; a missing one is a fault of the build.
    template <typename T>
    T* Control(const char* name) const
    {
        auto* control = dynamic_cast<T*>(FindControl(name));
        if (!control)
            throw std::logic_error(std::string("control missing: ") + name);
        return control;
    }

    // Creates control T on parent (the form itself when null) at the given
    // place in the parent's client area, in the form's regular font.
    template <typename T>
    T* Add(TControl* parent, const std::string& name, int left, int top, int width, int height)
    {
        auto control = std::make_unique<T>(name);
        T* raw = control.get();
        AddControl(std::move(control), parent, left, top, width, height);
        return raw;
    }
    void AddControl(std::unique_ptr<TControl> control, TControl* parent, int left, int top, int width, int height);

    // The picture resource of that name, loaded once per form.
    const TPicture* Picture(const std::string& name);
    HFONT MakeFont(const char* face, int height, int weight);
    // Stacks every parent's children: windowed controls above the others,
    // within each kind a later control above an earlier one.
    void ArrangeZOrder();
    // Shows control's hint as its tool tip from now on.
    void ShowHintOf(TControl& control);

    HFONT m_font = nullptr;
    const TFormDesc* m_desc = nullptr;
    TToolTips m_toolTips;

private:
    friend class TBaseWindow<TForm>;
    static constexpr const char* WindowProperty = "QuarvelForm";

    std::unique_ptr<TControl> MakeControl(const TControlDesc& desc);
    void Apply(TControl& control, const TControlDesc& desc);
    HFONT FontOf(const TFontDesc& font);

    std::vector<std::unique_ptr<TControl>> m_controls;
    std::map<std::string, std::unique_ptr<TPicture>> m_pictures;
    std::vector<TFontHandle> m_fonts;
};
