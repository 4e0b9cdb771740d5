#pragma once

// The info window's behaviour, written once for both window layers: its
// links and the clicks that close it. A layer implements IInfoView and
// forwards each event to the handler of the same name.

#include "MainRules.h"

#include <functional>
#include <string>

class IInfoView
{
public:
    virtual ~IInfoView() = default;

    virtual void CloseWindow() = 0;
    // Hands an address to the desktop; false when it was not taken. A failure
    // the desktop reports only later calls onLaterFailure then.
    virtual bool OpenAddress(const std::string& address, const std::function<void()>& onLaterFailure) = 0;
    // A box modal to the info window.
    virtual void ShowInfoMessage(const TMessage& message) = 0;
};

class TInfoWindow
{
public:
    explicit TInfoWindow(IInfoView& view);
    virtual ~TInfoWindow() = default;

    TInfoWindow(const TInfoWindow&) = delete;
    TInfoWindow& operator=(const TInfoWindow&) = delete;

    void FormClick();
    void lbl_TITELClick();
    void img_HPClick();
    void img_DONATEClick();
    void img_MAILClick();

private:
    IInfoView& m_view;
};
