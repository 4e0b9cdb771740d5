/*
 * Turns a form description, made of one TControlDesc per control, into live Qt widgets.
 * BuildWindow sets the window's own name, title, fixed size, font and palette. BuildControls then
 * walks the controls in table order: it finds each parent among the widgets already made, creates
 * the widget by kind, places it, and applies font, hint, caption, enabled state and visibility
 * before registering it. Once every control exists it links the tab chain. Open dialogs become
 * plain children of the window that are never placed. FindFormControl later fetches any of them by
 * object name.
 */
#include "FormBuilder.h"

#include "Accessibility.h"
#include "Exception.h"
#include "TBevel.h"
#include "TFlatButton.h"
#include "TFlatCheckBox.h"
#include "TFlatComboBox.h"
#include "TFlatEdit.h"
#include "TImage.h"
#include "TLabel.h"
#include "TOpenDialog.h"
#include "TPanel.h"
#include "TShape.h"

#include <QHash>
#include <QPalette>
#include <QWidget>

namespace
{
using FormColors::clDefault;

// Joined to picture names with no separator added, so a folder given to SetFormPictureFolder must
// end in a slash.
QString g_pictureFolder = QStringLiteral(":/pictures/");

// clDefault marks a colour the description leaves open; the builders skip the setter for it, so
// the widget keeps its own default colour.
bool IsSet(TColor color)
{
    return color != clDefault;
}

QString Text(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

// Text always hangs from the top; Left, and any value outside the three cases, falls through to
// left alignment.
Qt::Alignment ToQtAlignment(TAlignment alignment)
{
    switch (alignment) {
        case TAlignment::Center: return Qt::AlignHCenter | Qt::AlignTop;
        case TAlignment::Right: return Qt::AlignRight | Qt::AlignTop;
        case TAlignment::Left: break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

QWidget* MakePanel(QWidget* parent, const TControlDesc& d)
{
    auto* panel = new TPanel(parent);
    panel->setColor(ToQColor(d.color));
    panel->setBorderSingle(d.borderSingle);
    panel->setBevelOuter(d.bevelOuter);
    panel->setBevelInner(d.bevelInner);
    if (!d.acceptsFocus)
        panel->setFocusPolicy(Qt::NoFocus);
    return panel;
}

// Caption and auto-size are left to SetCaptionAndSize, which BuildControls calls after the
// control's own font is set.
QWidget* MakeLabel(QWidget* parent, const TControlDesc& d)
{
    auto* label = new TLabel(parent);
    label->setAlignment(ToQtAlignment(d.alignment));
    label->setWordWrap(d.wordWrap);
    label->setTransparent(d.transparent);
    if (IsSet(d.color))
        label->setColor(ToQColor(d.color));
    if (IsSet(d.fontColor))
        label->setFontColor(ToQColor(d.fontColor));
    return label;
}

// A missing picture throws from FormPicture; the TImage already made stays a child of parent, and
// the throw leaves BuildControls before this control is registered.
QWidget* MakeImage(QWidget* parent, const TControlDesc& d)
{
    auto* image = new TImage(parent);
    image->setPicture(FormPicture(d.picture));
    image->setTransparent(d.transparent);
    image->setStretchProportional(d.stretchProportional);
    if (d.handCursor)
        image->setCursor(Qt::PointingHandCursor);
    return image;
}

QWidget* MakeShape(QWidget* parent, const TControlDesc& d)
{
    auto* shape = new TShape(parent);
    shape->setShapeType(d.shape);
    shape->setBrushClear(d.brushClear);
    if (IsSet(d.color))
        shape->setBrushColor(ToQColor(d.color));
    if (IsSet(d.penColor))
        shape->setPenColor(ToQColor(d.penColor));
    shape->setPenStyle(d.penStyle);
    return shape;
}

QWidget* MakeButton(QWidget* parent, const TControlDesc& d)
{
    auto* button = new TFlatButton(parent);
    button->setGlyph(FormPicture(d.picture));
    button->setLayout(d.layout);
    button->setMargin(d.margin);
    if (IsSet(d.color))
        button->setColor(ToQColor(d.color));
    if (IsSet(d.colorBorder))
        button->setColorBorder(ToQColor(d.colorBorder));
    if (IsSet(d.colorHighLight))
        button->setColorHighLight(ToQColor(d.colorHighLight));
    if (IsSet(d.colorShadow))
        button->setColorShadow(ToQColor(d.colorShadow));
    return button;
}

QWidget* MakeEdit(QWidget* parent, const TControlDesc& d)
{
    auto* edit = new TFlatEdit(parent);
    // A limit of zero or less in the description means 32767 characters.
    edit->setMaxLength(d.maxLength > 0 ? d.maxLength : 32767);
    edit->setReadOnly(d.readOnly);
    if (IsSet(d.color))
        edit->setColorFlat(ToQColor(d.color));
    // Dropped files belong to the window, not to the text.
    edit->setAcceptDrops(false);
    return edit;
}

QWidget* MakeCombo(QWidget* parent, const TControlDesc& d)
{
    auto* combo = new TFlatComboBox(parent);
    // Items are copied with their explicit length, so they need no terminating null; the index is
    // set once all items are in, so it refers to the full list.
    for (const std::string_view item : ComboItems(d))
        combo->addItem(QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())));
    combo->setItemIndex(d.itemIndex);
    if (IsSet(d.color))
        combo->setColor(ToQColor(d.color));
    if (IsSet(d.fontColor))
        combo->setFontColor(ToQColor(d.fontColor));
    combo->setItemHeight(d.itemHeight);
    return combo;
}

QWidget* MakeCheckBox(QWidget* parent, const TControlDesc& d)
{
    auto* box = new TFlatCheckBox(parent);
    box->setChecked(d.checked);
    return box;
}

QWidget* MakeWidget(QWidget* parent, const TControlDesc& d)
{
    switch (d.kind) {
        case TControlKind::Panel: return MakePanel(parent, d);
        case TControlKind::Label: return MakeLabel(parent, d);
        case TControlKind::Image: return MakeImage(parent, d);
        case TControlKind::Shape: return MakeShape(parent, d);
        case TControlKind::Bevel: return new TBevel(parent);
        case TControlKind::FlatButton: return MakeButton(parent, d);
        case TControlKind::FlatEdit: return MakeEdit(parent, d);
        case TControlKind::FlatComboBox: return MakeCombo(parent, d);
        case TControlKind::FlatCheckBox: return MakeCheckBox(parent, d);
        // BuildControls handles open dialogs before calling here, so this case, like any value
        // outside the enumeration, reaches qFatal and never yields a widget.
        case TControlKind::OpenDialog: break;
    }
    qFatal("control %s has no widget", d.name);
}

// Caption and size last: a label sized to its text measures it in its own font.
void SetCaptionAndSize(QWidget* widget, const TControlDesc& d)
{
    // Tried in this order: TLabel, then TImage, then any QAbstractButton, which includes
    // TFlatButton and TFlatCheckBox; any other widget gets no caption.
    if (auto* label = qobject_cast<TLabel*>(widget)) {
        label->setAutoSize(d.autoSize);
        label->setCaption(Text(d.caption));
    } else if (auto* image = qobject_cast<TImage*>(widget)) {
        image->setAutoSize(d.autoSize);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(Text(d.caption));
    }
}

// The dialog never enters the made table, so it can be neither a parent nor a tab stop;
// FindFormControl still finds it by its object name.
void MakeOpenDialog(QWidget* window, const TControlDesc& d)
{
    auto* dialog = new TOpenDialog(window);
    dialog->setObjectName(QLatin1String(d.name));
    dialog->Filter = Text(d.items);
    dialog->Title = Text(d.caption);
}
} // namespace

QColor ToQColor(TColor color)
{
    return QColor(ColorRed(color), ColorGreen(color), ColorBlue(color));
}

QFont FormFont(const TFontDesc& desc)
{
    // The family is the same sans face whatever desc.name says; the name matters only for the one
    // family checked below, which gets the black weight in place of bold or normal.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(desc.height);
    if (QLatin1String(desc.name) == QLatin1String("Arial Black"))
        font.setWeight(QFont::Black);
    else
        font.setWeight(desc.bold() ? QFont::Bold : QFont::Normal);
    return font;
}

QImage FormPicture(const char* name)
{
    QImage image(g_pictureFolder + QLatin1String(name));
    if (image.isNull())
        throw Exception(std::string("Resource ") + name + " not found");
    return image;
}

void SetFormPictureFolder(const QString& folder)
{
    g_pictureFolder = folder.isEmpty() ? QStringLiteral(":/pictures/") : folder;
}

void BuildWindow(QWidget* window, const TFormDesc& form)
{
    window->setObjectName(QLatin1String(form.name));
    window->setWindowTitle(Text(form.caption));
    window->setFixedSize(form.width, form.height);
    window->setFont(FormFont(form.font));
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, ToQColor(form.color));
    pal.setColor(QPalette::WindowText, ToQColor(FormColors::clWindowText));
    window->setPalette(pal);
}

void BuildControls(QWidget* window, const TFormDesc& form)
{
    // Seeded with the window under the form's name, so top-level controls give the form's name as
    // their parent.
    QHash<QString, QWidget*> made{{QLatin1String(form.name), window}};
    for (const TControlDesc& d : form.controls) {
        if (d.kind == TControlKind::OpenDialog) {
            MakeOpenDialog(window, d);
            continue;
        }
        // An unknown name gives null, so a parent listed later in the table, or misspelt, stops
        // the program; parents must come before their children.
        QWidget* parent = made.value(QLatin1String(d.parent));
        if (!parent)
            qFatal("control %s comes before its parent %s", d.name, d.parent);
        QWidget* widget = MakeWidget(parent, d);
        widget->setObjectName(QLatin1String(d.name));
        const TFormRect place = PlaceInParent(form, d);
        widget->setGeometry(place.left, place.top, place.width, place.height);
        if (d.font)
            widget->setFont(FormFont(*d.font));
        if (d.hint)
            SetHint(widget, Text(d.hint));
        SetCaptionAndSize(widget, d);
        widget->setEnabled(d.enabled);
        if (!d.visible)
            widget->hide();
        // A repeated name replaces the earlier entry, so later children and the tab chain find the
        // newest control of that name.
        made.insert(QLatin1String(d.name), widget);
    }
    // Links each control to the next: a chain of n controls makes n - 1 links, and a chain of zero
    // or one makes none.
    const std::vector<const TControlDesc*> chain = TabChain(form);
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(made.value(QLatin1String(chain[i - 1]->name)), made.value(QLatin1String(chain[i]->name)));
}

QObject* FindFormControl(QObject* window, const char* name)
{
    // Searches all descendants, not only direct children, and returns the first with a matching
    // object name; a miss stops the program, so callers never get null.
    QObject* control = window->findChild<QObject*>(QLatin1String(name));
    if (!control)
        qFatal("control %s is missing", name);
    return control;
}
