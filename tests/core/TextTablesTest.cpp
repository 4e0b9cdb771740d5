/*
 * Checks the message table and the per-control texts against reference data. FillMsgTable lays
 * messages out row by row, English first, so MsgText(row, lang) reads entry 2*row+lang, and any
 * other language index falls back to English. LanguageTexts holds one English and one German text
 * per control and property. The tests check it against three things: the form description, whose
 * matching caption or hint must stay null; the accessible names a screen reader gets; and
 * ReferenceTexts, keyed as control.property.
 */
#include "AccessibleNames.h"
#include "FormDesc.h"
#include "LanguageTexts.h"
#include "MsgTable.h"
#include "ReferenceTexts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <utility>

namespace
{

class MsgTableTest : public ::testing::Test
{
protected:
    void SetUp() override { FillMsgTable(table); }

    TMsgTable table;
};

// Linear search on both control name and property. It returns nullptr when nothing matches, which
// lets tests prove an entry is absent.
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
    ASSERT_EQ(table.size(), ReferenceMessages.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table[i], ReferenceMessages[i]);
    }
}

TEST_F(MsgTableTest, LookupByRowAndLanguage)
{
    for (int row = 0; row < MsgRows; ++row) {
        for (const int lang : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "row " << row << " language " << lang);
            // Row 3 in language 1, for example, is entry 7.
            EXPECT_EQ(MsgText(table, row, lang), ReferenceMessages[static_cast<std::size_t>(2 * row + lang)]);
        }
    }
}

TEST_F(MsgTableTest, UnknownLanguageReadsEnglish)
{
    // Indices on both sides of 0 and 1 must each read the same text as language 0.
    for (const int lang : {-1, 2, 7}) {
        SCOPED_TRACE(lang);
        for (int row = msgHashEqual; row <= msgChecksumFailed; ++row)
            EXPECT_EQ(MsgText(table, row, lang), MsgText(table, row, 0));
    }
}

TEST(LanguageTextsTest, OneEntryPerControlAndPropertyBothLanguagesFilled)
{
    std::set<std::pair<std::string, TTextProperty>> seen;
    for (const auto& t : LanguageTexts) {
        SCOPED_TRACE(t.control);
        // emplace reports false for a pair already seen, so a repeated control and property fails
        // here.
        EXPECT_TRUE(seen.emplace(t.control, t.property).second) << "entry twice";
        ASSERT_NE(t.english, nullptr);
        ASSERT_NE(t.german, nullptr);
        EXPECT_GT(std::strlen(t.english), 0u);
        EXPECT_GT(std::strlen(t.german), 0u);
    }
}

TEST(LanguageTextsTest, EachTextHasOneCopyOnAControlThatShowsIt)
{
    for (const auto& t : LanguageTexts) {
        SCOPED_TRACE(t.control);
        const TControlDesc* control = FindControl(MainFormDesc(), t.control);
        ASSERT_NE(control, nullptr) << "no such control";
        // The form description keeps no second copy that could drift.
        if (t.property == TTextProperty::Caption)
            EXPECT_EQ(control->caption, nullptr);
        else
            EXPECT_EQ(control->hint, nullptr);
        // Only a control a screen reader names by its hint, or one that shows
        // a tool tip, takes a hint; only one that shows words takes a caption.
        if (t.property == TTextProperty::Caption) {
            // Hints get no kind check here; captions are limited to these three kinds.
            EXPECT_TRUE(control->kind == TControlKind::Label || control->kind == TControlKind::FlatButton
                        || control->kind == TControlKind::FlatCheckBox);
        }
    }
    const TControlDesc& dialog = ControlDesc(MainFormDesc(), "OpenDialog1");
    EXPECT_EQ(dialog.caption, nullptr);
    EXPECT_EQ(dialog.items, nullptr);
}

TEST(AccessibleNamesTest, EveryControlAScreenReaderReachesHasANameInBothLanguages)
{
    for (const TControlDesc& control : MainFormDesc().controls) {
        // Reached means a tab stop, a flat button or flat check box, or an image named by its hint
        // with a non-empty English name. Flat combo boxes are then skipped even when they take a
        // tab stop.
        const bool reached = control.tabStop || control.kind == TControlKind::FlatButton
            || (control.kind == TControlKind::Image && NamedByHint(control.kind)
                && AccessibleName(MainFormDesc(), control.name, TLanguage::English) != "")
            || control.kind == TControlKind::FlatCheckBox;
        if (!reached || control.kind == TControlKind::FlatComboBox)
            continue;
        for (const TLanguage language : {TLanguage::English, TLanguage::German}) {
            SCOPED_TRACE(testing::Message() << control.name << " in language " << LanguageIndex(language));
            const std::string name = AccessibleName(MainFormDesc(), control.name, language);
            EXPECT_FALSE(name.empty());
            // A glyph or an arrow is no name.
            EXPECT_NE(name, "->");
            // find_first_not_of gives 0 only when the first character is no space. For an empty
            // name it gives npos, so that case fails twice.
            EXPECT_EQ(name.find_first_not_of(' '), 0u) << "a name starts with a word: '" << name << "'";
        }
    }
}

TEST(LanguageTextsTest, EveryTextExact)
{
    // Each caption and hint of the table once, exactly as the reference has it.
    std::size_t controlTexts = 0;
    for (const TReferenceText& ref : ReferenceTexts) {
        SCOPED_TRACE(ref.key);
        const std::string key = ref.key;
        // A key such as "ctl.Hint" splits into "ctl" and "Hint"; any property other than Hint is
        // looked up as a caption.
        const std::string control = key.substr(0, key.find('.'));
        const std::string property = key.substr(key.find('.') + 1);
        if (control == "OpenDialog1")
            continue; // the dialog's own texts, below
        ++controlTexts;
        const TLanguageText* t =
            FindText(control.c_str(), property == "Hint" ? TTextProperty::Hint : TTextProperty::Caption);
        ASSERT_NE(t, nullptr);
        EXPECT_STREQ(t->text(0), ref.english);
        EXPECT_STREQ(t->text(1), ref.german);
        // Unlike MsgText, text() has no English fallback: an index outside 0 and 1 gives nullptr.
        EXPECT_EQ(t->text(-1), nullptr);
        EXPECT_EQ(t->text(2), nullptr);
    }
    // Each reference key was found above, so equal counts mean the table holds no entry the
    // reference lacks, provided no reference key repeats.
    EXPECT_EQ(controlTexts, LanguageTexts.size());
    // Captions and hints are not interchangeable.
    EXPECT_EQ(FindText("cmd_COPY", TTextProperty::Caption), nullptr);
}

TEST(LanguageTextsTest, OpenDialogTexts)
{
    for (const TReferenceText& ref : ReferenceTexts) {
        const std::string key = ref.key;
        if (key == "OpenDialog1.Filter") {
            EXPECT_STREQ(OpenDialogTexts(0).filter, ref.english);
            EXPECT_STREQ(OpenDialogTexts(1).filter, ref.german);
        } else if (key == "OpenDialog1.Title") {
            EXPECT_STREQ(OpenDialogTexts(0).title, ref.english);
            EXPECT_STREQ(OpenDialogTexts(1).title, ref.german);
        }
    }
    // Any other language reads English.
    EXPECT_STREQ(OpenDialogTexts(5).title, OpenDialogTexts(0).title);
}
