#pragma once

#include <QString>

class QWidget;

// Sets a control's hint, its tool tip. Which controls a screen reader names
// by their hint is the core's rule (AccessibleNames), applied by the handlers.
void SetHint(QWidget* control, const QString& hint);

// Lets assistive technology see a picture with a hint (the title bar's close
// and minimise images) as a button of that name which can be pressed.
void InstallAccessibleFactory();
