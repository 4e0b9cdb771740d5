// The info window and its form description. Positions count from the
// window's client area; controls created later lie on top of earlier ones.
#include "frmInfo.h"

#include "InfoLinks.h"
#include "MessageBox.h"
#include "Shell.h"
#include "TImage.h"
#include "TLabel.h"
#include "TShape.h"
#include "Version.h"
#include "frmMain.h"

#include <QFont>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>

namespace {
// Colours of the design: white fills the window, and sky blue fills the rule under the title.
const QColor clWhite(255, 255, 255);
const QColor clSkyBlue(166, 202, 240);

// Loads from the Qt resource tree under :/pictures/; a name that is not there gives a null image.
QImage Picture(const char* name)
{
    return QImage(QStringLiteral(":/pictures/") + QLatin1String(name));
}

// Sizes are set in pixels, not points, to match the pixel geometry of the controls.
QFont Face(int pixelSize, int weight = QFont::Normal)
{
    // Stands in for the classic Windows faces of the design.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Weight(weight));
    return font;
}

template <typename T>
T* Make(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* control = new T(parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(left, top, width, height);
    return control;
}

// One pixel of the black frame, in the shape's default pen and brush.
TShape* MakeEdge(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    return Make<TShape>(parent, name, left, top, width, height);
}

TImage* MakeImage(QWidget* parent, const char* name, int left, int top, int width, int height,
                  const char* picture, bool transparent)
{
    auto* image = Make<TImage>(parent, name, left, top, width, height);
    image->setTransparent(transparent);
    image->setPicture(Picture(picture));
    image->setAutoSize(true);
    return image;
}

// A link is an image with a pointing-hand cursor and a tooltip; BindEvents wires up its click.
TImage* MakeLink(QWidget* parent, const char* name, int left, int top, int width, int height,
                 const char* picture, bool transparent, const QString& hint)
{
    auto* image = MakeImage(parent, name, left, top, width, height, picture, transparent);
    image->setCursor(Qt::PointingHandCursor);
    image->setToolTip(hint);
    return image;
}

TLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, int width, int height,
                  const QString& caption, bool transparent)
{
    auto* label = Make<TLabel>(parent, name, left, top, width, height);
    label->setTransparent(transparent);
    label->setAutoSize(true);
    label->setCaption(caption);
    return label;
}
} // namespace

// The window is frameless, so Shape1 to Shape4 draw its one-pixel black border.
Tfrm_INFO::Tfrm_INFO(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    // The controls must exist before BindEvents connects to them.
    BuildForm();
    BindEvents();
}

void Tfrm_INFO::BuildForm()
{
    setObjectName(QStringLiteral("frm_INFO"));
    setWindowTitle(QStringLiteral(" Info..."));
    setModal(true);
    // At 294 by 176 the edges run from x -1 to 293 and y 0 to 175, so each one touches the client
    // area's border.
    setFixedSize(294, 176);
    setFont(Face(11));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, clWhite);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    // Created first, the strip lies under everything; Label3 and Label1 come later and are
    // transparent, so they sit on top of it at x 5.
    Image2 = MakeImage(this, "Image2", 1, 3, 50, 170, "info_strip.jpg", false);
    Shape1 = MakeEdge(this, "Shape1", -1, 0, 295, 1);
    Shape2 = MakeEdge(this, "Shape2", -1, 175, 295, 1);
    Shape3 = MakeEdge(this, "Shape3", 0, 1, 1, 175);
    img_HP = MakeLink(this, "img_HP", 251, 6, 16, 16, "info_hp.bmp", true, QStringLiteral("Homepage"));
    lbl_TITEL = MakeLabel(this, "lbl_TITEL", 38, 51, 227, 30, QStringLiteral("Quarvel"), true);
    // The title gets the Black weight; clicking it also closes the window.
    lbl_TITEL->setFont(Face(21, QFont::Black));
    Shape4 = MakeEdge(this, "Shape4", 293, 1, 1, 175);
    Label2 = MakeLabel(this, "Label2", 90, 90, 178, 13,
                       QStringLiteral("\u00A9 2004-2006 \u2013 Alle Rechte vorbehalten."), false);
    Label3 = MakeLabel(this, "Label3", 5, 3, 53, 13, QStringLiteral("Version " QUARVEL_VERSION_TEXT), true);
    img_MAIL = MakeLink(this, "img_MAIL", 272, 6, 16, 16, "info_mail.bmp", true, QStringLiteral("E-Mail"));
    Label1 = MakeLabel(this, "Label1", 5, 18, 44, 13, QStringLiteral("Freeware"), true);
    // A three-pixel sky-blue bar with no outline under the title, from x 45 to 287.
    Shape5 = Make<TShape>(this, "Shape5", 45, 84, 243, 3);
    Shape5->setBrushColor(clSkyBlue);
    Shape5->setPenStyle(TPenStyle::Clear);
    // It is opaque and has no tooltip, unlike the two small icons.
    img_DONATE = MakeLink(this, "img_DONATE", 210, 141, 80, 31, "info_donate.jpg", false, QString());

    // Right-aligned and wrapped within 196 pixels, the text ends at x 205, just left of the
    // donation image at x 210.
    lbl_DONATE = Make<TLabel>(this, "lbl_DONATE", 10, 138, 196, 33);
    lbl_DONATE->setFont(Face(9));
    lbl_DONATE->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lbl_DONATE->setWordWrap(true);
    lbl_DONATE->setTransparent(true);
    lbl_DONATE->setCaption(QStringLiteral(
        "Wenn Ihnen meine Tools gefallen, k\u00F6nnen Sie mich und die Weiterentwicklung der "
        "Freeware- Projekte durch eine Spende unterst\u00FCtzen."));
}

void Tfrm_INFO::BindEvents()
{
    connect(img_HP, &TImage::clicked, this, &Tfrm_INFO::img_HPClick);
    connect(img_MAIL, &TImage::clicked, this, &Tfrm_INFO::img_MAILClick);
    connect(img_DONATE, &TImage::clicked, this, &Tfrm_INFO::img_DONATEClick);
    connect(lbl_TITEL, &TLabel::clicked, this, &Tfrm_INFO::lbl_TITELClick);
}

// The window is centred before exec(), which blocks until the dialog closes.
int Tfrm_INFO::ShowModal()
{
    CentreOverOwner();
    return exec();
}

void Tfrm_INFO::CentreOverOwner()
{
    // The main window is preferred to the owner; with neither, Qt's own placement stands.
    QWidget* main = frm_MAIN ? static_cast<QWidget*>(frm_MAIN) : parentWidget();
    if (!main)
        return;
    // window() climbs to the top-level widget, so an owner that is a child control still gives the
    // whole window's frame.
    main = main->window();
    const QRect over = main->frameGeometry();
    // Example: an 800 by 600 frame at (100, 50) puts the 294 by 176 dialog at (353, 262).
    QPoint pos(over.x() + (over.width() - width()) / 2, over.y() + (over.height() - height()) / 2);
    // A main window dragged half off the desktop must not take the info window with it.
    if (const QScreen* screen = main->screen()) {
        const QRect desk = screen->virtualGeometry();
        // right() is left() + width() - 1, hence the +1; max() keeps clamp's lower bound at or
        // under its upper one when the desktop is narrower than the dialog.
        pos.setX(std::clamp(pos.x(), desk.left(), std::max(desk.left(), desk.right() + 1 - width())));
        pos.setY(std::clamp(pos.y(), desk.top(), std::max(desk.top(), desk.bottom() + 1 - height())));
    }
    move(pos);
}

void Tfrm_INFO::FormClick()
{
    // On a modal dialog, close() ends exec() with the result Rejected.
    close();
}

void Tfrm_INFO::lbl_TITELClick()
{
    close();
}

void Tfrm_INFO::img_HPClick()
{
    Shell::Open(QString::fromStdString(InfoLinks::HomePageAddress()));
}

void Tfrm_INFO::img_DONATEClick()
{
    Shell::Open(QString::fromStdString(InfoLinks::DonationAddress()));
}

void Tfrm_INFO::img_MAILClick()
{
    // A false return and an exception from the shell call both lead to the same warning.
    bool opened = false;
    try {
        opened = Shell::Open(QString::fromStdString(InfoLinks::MailAddress()));
    } catch (...) {
        opened = false;
    }
    if (!opened) {
        MessageBox::Show(QStringLiteral("Der Standard-E-Mail-Client konnte nicht geladen werden."),
                         QStringLiteral("Fehler"), MessageBox::IconWarning);
    }
}

// The window's own click: a left press and release on its free area. The
// controls keep their clicks to themselves.
void Tfrm_INFO::mousePressEvent(QMouseEvent* event)
{
    // Only a left press arms the click, and the release below disarms it.
    if (event->button() == Qt::LeftButton)
        m_leftPressed = true;
    event->accept();
}

void Tfrm_INFO::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // A release with no left press on this window before it, such as one that began on a control,
    // is not a click.
    if (event->button() != Qt::LeftButton || !m_leftPressed)
        return;
    m_leftPressed = false;
    // Moving off the window before releasing cancels the click.
    if (rect().contains(event->position().toPoint()))
        FormClick();
}

void Tfrm_INFO::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click is treated as a new press, so its release is handled like a single click's.
    mousePressEvent(event);
}
