// The info window's links and closing clicks, through a recording view.
#include "InfoLinks.h"
#include "InfoWindow.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// Stands in for the window system. It counts closes, keeps every address asked for, answers each
// open with taken, and keeps the last failure callback so a test can fire it later.
class RecordingInfoView final : public IInfoView
{
public:
    int closes = 0;
    std::vector<std::string> addresses;
    // The answer OpenAddress gives; false plays an address refused at once.
    bool taken = true;
    std::function<void()> laterFailure;
    std::vector<TMessage> messages;

    void CloseWindow() override { ++closes; }
    bool OpenAddress(const std::string& address, const std::function<void()>& onLaterFailure) override
    {
        addresses.push_back(address);
        laterFailure = onLaterFailure;
        return taken;
    }
    void ShowInfoMessage(const TMessage& message) override { messages.push_back(message); }
};

class InfoBehaviourTest : public ::testing::Test
{
protected:
    RecordingInfoView view;
    // Declared after view, which it holds by reference, so view is built first and outlives it.
    TInfoWindow window{view};
};

TEST_F(InfoBehaviourTest, TheFreeAreaAndTheTitleClose)
{
    window.FormClick();
    window.lbl_TITELClick();
    EXPECT_EQ(view.closes, 2);
    EXPECT_TRUE(view.addresses.empty());
}

TEST_F(InfoBehaviourTest, EachLinkOpensItsAddress)
{
    window.img_HPClick();
    window.img_MAILClick();
    window.img_DONATEClick();
    EXPECT_EQ(view.addresses,
              (std::vector<std::string>{InfoLinks::HomePageAddress(), InfoLinks::MailAddress(),
                                        InfoLinks::DonationAddress()}));
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(view.closes, 0);
}

TEST_F(InfoBehaviourTest, AMailProgramThatFailsIsReportedInGermanAtOnceOrLater)
{
    view.taken = false;
    // A refusal at once shows the mail failure message straight away. An accepted open shows
    // nothing until the stored callback runs, and then it shows the same message.
    window.img_MAILClick();
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0], FixedMessage(TOutcome::MailFailed));

    view.messages.clear();
    view.taken = true;
    window.img_MAILClick();
    EXPECT_TRUE(view.messages.empty());
    ASSERT_TRUE(view.laterFailure);
    view.laterFailure();
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0], FixedMessage(TOutcome::MailFailed));
}

TEST_F(InfoBehaviourTest, TheWebLinksReportNothing)
{
    // As the original: a web page the desktop does not open brings no box.
    view.taken = false;
    // With taken false, the home page and donation links still add no message.
    window.img_HPClick();
    window.img_DONATEClick();
    EXPECT_TRUE(view.messages.empty());
}

} // namespace
