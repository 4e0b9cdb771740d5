#include "LanguageTexts.h"
#include "MsgTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <utility>

namespace {

class MsgTableTest : public ::testing::Test
{
protected:
    void SetUp() override { FillMsgTable(table); }

    TMsgTable table;
};

const TLanguageText* FindText(const char* control, TTextProperty property)
{
    for (const auto& t : LanguageTexts) {
        if (std::strcmp(t.control, control) == 0 && t.property == property)
            return &t;
    }
    return nullptr;
}

} // namespace

TEST_F(MsgTableTest, HoldsEveryMessageRowByRowEnglishFirst)
{
    const TMsgTable expected = {
        "Hash is equal!", "Prüfsummen sind identisch!",
        "Information", "Information",
        "Hash is NOT equal!", "Die Prüfsummen sind NICHT identisch!",
        "Warning", "Warnung",
        "File succesfully created:", "Datei erfolgreich angelegt:",
        "Finished", "Fertig",
        "The file could not be created!", "Die Datei konnte nicht angelegt werden!",
        "Error", "Fehler",
        "The checksum could not be created!", "Die Prüfsumme konnte nicht erstellt werden!",
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table[i], expected[i]);
    }
}

TEST_F(MsgTableTest, LookupByRowAndLanguage)
{
    EXPECT_EQ(MsgText(table, msgHashNotEqual, 1), "Die Prüfsummen sind NICHT identisch!");
    EXPECT_EQ(MsgText(table, msgWarning, 1), "Warnung");
    EXPECT_EQ(MsgText(table, msgFileCreated, 0), "File succesfully created:");
    EXPECT_EQ(MsgText(table, msgChecksumFailed, 0), "The checksum could not be created!");
    // Both failures share the error caption.
    EXPECT_EQ(MsgText(table, msgError, 0), "Error");
    EXPECT_EQ(MsgText(table, msgError, 1), "Fehler");
}

TEST_F(MsgTableTest, UnknownLanguageReadsEnglish)
{
    for (const int lang : {-1, 2, 7}) {
        SCOPED_TRACE(lang);
        for (int row = msgHashEqual; row <= msgChecksumFailed; ++row)
            EXPECT_EQ(MsgText(table, row, lang), MsgText(table, row, 0));
    }
    EXPECT_EQ(MsgText(table, msgFinished, 7), "Finished");
}

TEST(LanguageTextsTest, OneEntryPerControlAndPropertyBothLanguagesFilled)
{
    std::set<std::pair<std::string, TTextProperty>> seen;
    for (const auto& t : LanguageTexts) {
        SCOPED_TRACE(t.control);
        EXPECT_TRUE(seen.emplace(t.control, t.property).second) << "entry twice";
        ASSERT_NE(t.english, nullptr);
        ASSERT_NE(t.german, nullptr);
        EXPECT_GT(std::strlen(t.english), 0u);
        EXPECT_GT(std::strlen(t.german), 0u);
    }
    EXPECT_EQ(seen.size(), 24u);
    EXPECT_STREQ(LanguageTexts.front().control, "cmd_COMPARE");
    EXPECT_STREQ(LanguageTexts.back().control, "img_W_MIN_ON");
}

TEST(LanguageTextsTest, CharacteristicTextsExact)
{
    struct Case
    {
        const char* control;
        TTextProperty property;
        const char* english;
        const char* german;
    };
    const Case cases[] = {
        {"cmd_COMPARE", TTextProperty::Caption, "  Compare", "Vergleichen"},
        {"lbl_FILEDATA", TTextProperty::Caption, " File information ", " Dateiinformationen "},
        {"lbl_FILESIZE", TTextProperty::Caption, "Size:", "Größe:"},
        {"cmd_ABOUT", TTextProperty::Hint, "About", "Über..."},
        {"img_W_CLOSE_ON", TTextProperty::Hint, "Close", "Schließen"},
        {"cb_STAYONTOP", TTextProperty::Caption, "StayOnTop", "StayOnTop"},
        {"cmd_SAVE", TTextProperty::Hint, "Save checksum as text file (*.md5)",
         "Prüfsumme als Textdatei speichern (*.md5)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        const TLanguageText* t = FindText(c.control, c.property);
        ASSERT_NE(t, nullptr);
        EXPECT_STREQ(t->text(0), c.english);
        EXPECT_STREQ(t->text(1), c.german);
        EXPECT_EQ(t->text(-1), nullptr);
        EXPECT_EQ(t->text(2), nullptr);
    }
    // Captions and hints are not interchangeable.
    EXPECT_EQ(FindText("cmd_COMPARE", TTextProperty::Hint)->english, std::string("Compare checksums"));
    EXPECT_EQ(FindText("cmd_COPY", TTextProperty::Caption), nullptr);
}

TEST(LanguageTextsTest, OpenDialogTexts)
{
    EXPECT_STREQ(OpenDialogTexts(0).filter, "All files (*.*)|*.*");
    EXPECT_STREQ(OpenDialogTexts(0).title, "Load file");
    EXPECT_STREQ(OpenDialogTexts(1).filter, "Alle Dateien (*.*)|*.*");
    EXPECT_STREQ(OpenDialogTexts(1).title, "Datei laden");
}
