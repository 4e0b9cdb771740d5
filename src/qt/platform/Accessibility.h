#pragma once

#include <QString>

class QWidget;

// Sets a control's hint. A flat button or edit field shows no words that
// name it (a glyph, "->", a checksum), so its hint is also the name a screen
// reader speaks; it follows every change of language with the hint.
void SetHint(QWidget* control, const QString& hint);

// Lets assistive technology see a picture with a hint (the title bar's close
// and minimise images) as a button of that name which can be pressed.
void InstallAccessibleFactory();
