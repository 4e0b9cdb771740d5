/*
 * Maps info-window clicks to IInfoView calls: form and title clicks close the window, and image
 * clicks hand an address to the desktop.
 */
#include "InfoWindow.h"

#include "InfoLinks.h"

TInfoWindow::TInfoWindow(IInfoView& view)
    : m_view(view)
{
}

void TInfoWindow::FormClick()
{
    m_view.CloseWindow();
}

void TInfoWindow::lbl_TITELClick()
{
    m_view.CloseWindow();
}

void TInfoWindow::img_HPClick()
{
    m_view.OpenAddress(InfoLinks::HomePageAddress(), {});
}

void TInfoWindow::img_DONATEClick()
{
    m_view.OpenAddress(InfoLinks::DonationAddress(), {});
}

void TInfoWindow::img_MAILClick()
{
    // The box reads the same in every language, as the info window does.
    const auto noMailClient = [this] { m_view.ShowInfoMessage(FixedMessage(TOutcome::MailFailed)); };
    bool opened = false;
    // A throw counts as not opened, so the mail box shows for an immediate, later or thrown
    // failure.
    try {
        opened = m_view.OpenAddress(InfoLinks::MailAddress(), noMailClient);
    } catch (...) {
        opened = false;
    }
    if (!opened)
        noMailClient();
}
