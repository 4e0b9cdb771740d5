#pragma once

// Builds a window from its form description: one builder for both windows,
// so every control is made, placed and set up the same way.
#include "FormDesc.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QObject>

#include <type_traits>

class QWidget;

QColor ToQColor(TColor color);

// The form's font on this system: "Liberation Sans" stands in for the
// classic Windows faces, at the same pixel height; "Arial Black" keeps its
// black weight.
QFont FormFont(const TFontDesc& font);

// A picture of the form. The window cannot be built without it: a missing
// one throws, and start-up reports it and ends.
QImage FormPicture(const char* name);
// Test seam: the folder pictures are loaded from (with its trailing
// delimiter); empty restores the built-in pictures.
void SetFormPictureFolder(const QString& folder);

// The window itself: name, title, client size, font and colours.
void BuildWindow(QWidget* window, const TFormDesc& form);

// Every control of the form, in creation order, with its state at start and
// the tab order of the tab stops.
void BuildControls(QWidget* window, const TFormDesc& form);

// A control the builder made; a missing one is a fault of the form.
QObject* FindFormControl(QObject* window, const char* name);

template <typename T>
T* FormControl(QObject* window, const char* name)
{
    auto* control = qobject_cast<T*>(FindFormControl(window, name));
    if (!control)
        qFatal("control %s has not the expected class", name);
    return control;
}

// Binds a window's member to the control of the member's own name.
#define QUARVEL_BIND(member) member = FormControl<std::remove_pointer_t<decltype(member)>>(this, #member)
