#pragma once

#include "InfoWindow.h"

#include <QDialog>

class QMouseEvent;
class TImage;
class TLabel;
class TShape;

// The info window: title, version, a donation request and three links.
// Frameless and modal; a click on its free area or on the title closes it.
// Its handlers are the core's (TInfoWindow, InfoWindow.cpp).
class Tfrm_INFO final : public QDialog, private IInfoView, public TInfoWindow
{
    Q_OBJECT

public:
    explicit Tfrm_INFO(QWidget* owner = nullptr);

    // Shows the window centred over its owner and returns when it is closed.
    int ShowModal();

    // Controls, named as in the form description.
    TShape* Shape1 = nullptr;
    TShape* Shape2 = nullptr;
    TShape* Shape3 = nullptr;
    TShape* Shape4 = nullptr;
    TImage* img_HP = nullptr;
    TLabel* lbl_TITEL = nullptr;
    TShape* Shape5 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TImage* Image2 = nullptr;
    TImage* img_MAIL = nullptr;
    TLabel* Label1 = nullptr;
    TImage* img_DONATE = nullptr;
    TLabel* lbl_DONATE = nullptr;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // IInfoView
    void CloseWindow() override;
    bool OpenAddress(const std::string& address, const std::function<void()>& onLaterFailure) override;
    void ShowInfoMessage(const TMessage& message) override;

    void BuildForm();
    void BindEvents();
    void CentreOverOwner();

    bool m_leftPressed = false;
};
