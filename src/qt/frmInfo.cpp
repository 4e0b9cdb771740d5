// The info window, built from its form description in the core (InfoForm.cpp).
#include "frmInfo.h"

#include "FormBuilder.h"
#include "MessageBox.h"
#include "Shell.h"
#include "TImage.h"
#include "TLabel.h"
#include "TShape.h"
#include "WindowRules.h"

#include <QMouseEvent>
#include <QPointer>
#include <QScreen>

// Both bases are set up before any control exists; BuildForm must run before BindEvents, because
// every member that BindEvents connects stays null until QUARVEL_BIND fills it.
Tfrm_INFO::Tfrm_INFO(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
    , TInfoWindow(static_cast<IInfoView&>(*this))
{
    BuildForm();
    BindEvents();
}

void Tfrm_INFO::BuildForm()
{
    const TFormDesc& form = InfoFormDesc();
    BuildWindow(this, form);
    setModal(true);
    setAutoFillBackground(true);
    // Each QUARVEL_BIND looks up the control named like the member and ends the program if it is
    // missing or of another class.
    BuildControls(this, form);
    QUARVEL_BIND(Shape1);
    QUARVEL_BIND(Shape2);
    QUARVEL_BIND(Shape3);
    QUARVEL_BIND(Shape4);
    QUARVEL_BIND(img_HP);
    QUARVEL_BIND(lbl_TITEL);
    QUARVEL_BIND(Shape5);
    QUARVEL_BIND(Label2);
    QUARVEL_BIND(Label3);
    QUARVEL_BIND(Image2);
    QUARVEL_BIND(img_MAIL);
    QUARVEL_BIND(Label1);
    QUARVEL_BIND(img_DONATE);
    QUARVEL_BIND(lbl_DONATE);
}

void Tfrm_INFO::BindEvents()
{
    // The handlers are TInfoWindow's; with this window as context object, each connection ends
    // when the window is destroyed.
    connect(img_HP, &TImage::clicked, this, [this] { img_HPClick(); });
    connect(img_MAIL, &TImage::clicked, this, [this] { img_MAILClick(); });
    connect(img_DONATE, &TImage::clicked, this, [this] { img_DONATEClick(); });
    connect(lbl_TITEL, &TLabel::clicked, this, [this] { lbl_TITELClick(); });
}

int Tfrm_INFO::ShowModal()
{
    // The position is set before exec, so the window shows at its place.
    CentreOverOwner();
    return exec();
}

void Tfrm_INFO::CentreOverOwner()
{
    QWidget* owner = parentWidget();
    if (!owner)
        return;
    // The owner's top-level window and its frame, so a child widget as owner still centres the
    // dialog over the whole window.
    owner = owner->window();
    const QRect over = owner->frameGeometry();
    const TFormRect ownerBox{over.x(), over.y(), over.width(), over.height()};
    TFormPoint pos = CentredOver(ownerBox, width(), height());
    if (const QScreen* screen = owner->screen()) {
        const QRect desk = screen->virtualGeometry();
        // Recomputed with the virtual desktop's rectangle when the owner has a screen; without
        // one, the plain centred position stands.
        pos = CentredOver(ownerBox, width(), height(), {desk.x(), desk.y(), desk.width(), desk.height()});
    }
    move(pos.x, pos.y);
}

void Tfrm_INFO::CloseWindow()
{
    close();
}

bool Tfrm_INFO::OpenAddress(const std::string& address, const std::function<void()>& onLaterFailure)
{
    // A failure reported later reaches this window only while it is there.
    const QPointer<Tfrm_INFO> self(this);
    // The QPointer turns null once the window is destroyed, so a failure reported after that calls
    // nothing; an empty onLaterFailure is skipped too.
    const auto failed = [self, onLaterFailure] {
        if (self && onLaterFailure)
            onLaterFailure();
    };
    return Shell::Open(QString::fromStdString(address), failed);
}

void Tfrm_INFO::ShowInfoMessage(const TMessage& message)
{
    MessageBox::Show(message);
}

// The window's own click: a left press and release on its free area. The
// controls keep their clicks to themselves.
void Tfrm_INFO::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_leftPressed = true;
    event->accept();
}

void Tfrm_INFO::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // A release with no left press first on this window, such as one that began on a control, is
    // no click.
    if (event->button() != Qt::LeftButton || !m_leftPressed)
        return;
    m_leftPressed = false;
    // Releasing outside the window cancels the click.
    if (rect().contains(event->position().toPoint()))
        FormClick();
}

void Tfrm_INFO::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double-click counts as a fresh press, so its second release also clicks.
    mousePressEvent(event);
}
