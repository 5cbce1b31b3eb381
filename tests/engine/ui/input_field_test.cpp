/*
 * Checks how a text field filters typed text, when it reports changes and the end of an edit, and
 * which field owns the keyboard. The first fixture calls the field directly and records its
 * events. The pointer fixture sends taps, text and keys through Input and runs frames, so focus,
 * label and placeholder are exercised together. At most one field has the focus at a time, and
 * typed text reaches only that one. The number parsers are tested on their own, without a scene.
 */
#include "engine/ui/input_field.h"

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "widget_fixture.h"

namespace eng {
namespace {

class InputFieldTest : public testing::SceneTest {
protected:
    InputField* field = nullptr;
    // Every notification is kept in order, so a test notices a repeated event as well as a missing
    // one.
    std::vector<std::string> changes, endEdits;

    void SetUp() override {
        SceneTest::SetUp();
        field = GameObject::CreateUI("Field")->AddComponent<InputField>();
        field->onValueChanged.Subscribe([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.Subscribe([this](const std::string& t) { endEdits.push_back(t); });
    }
};

TEST_F(InputFieldTest, TypedTextIsFilteredByContentTypeAndLimit) {
    struct Case {
        InputContentType type;
        int limit;
        const char* typed;
        const char* expected;
    };
    // A minus counts only at the front and a decimal point only once; other characters are dropped
    // and typing goes on. So "1-." loses the minus but keeps the point. A comma is taken as a
    // point. The sign uses up the limit: "-1234" with limit 3 gives "-12". Unfinished numbers such
    // as "-" stay, since the user may still be typing.
    const Case cases[] = {
        {InputContentType::IntegerNumber, 0, "12a3", "123"},
        {InputContentType::IntegerNumber, 0, "-5-", "-5"},
        {InputContentType::IntegerNumber, 0, "5-1", "51"},
        {InputContentType::IntegerNumber, 0, "1.5", "15"},
        {InputContentType::IntegerNumber, 3, "-1234", "-12"},
        {InputContentType::DecimalNumber, 0, "3.1.4", "3.14"},
        {InputContentType::DecimalNumber, 0, "-0,5", "-0.5"},
        {InputContentType::DecimalNumber, 0, ".5", ".5"},
        {InputContentType::DecimalNumber, 0, "a-b", "-"},
        {InputContentType::DecimalNumber, 0, "1-.", "1."},
        {InputContentType::DecimalNumber, 4, "1.2345", "1.23"},
        {InputContentType::Standard, 5, "h\xC3\xA9llo w\xC3\xB6rld", "h\xC3\xA9llo"}, // counts characters
        {InputContentType::Standard, 0, "a\nb\tc\x7F", "abc"},                        // one line, printable
        {InputContentType::Standard, 0, "x\xFFy\xC3", "xy"},                          // damaged UTF-8 dropped
        {InputContentType::Standard, 2, "\xF0\x9F\xA7\xB5\xF0\x9F\xAA\xA1!", "\xF0\x9F\xA7\xB5\xF0\x9F\xAA\xA1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        field->contentType = c.type;
        // A limit of 0 means no limit.
        field->characterLimit = c.limit;
        // Typed at once, typed one byte at a time, and set from code: the same text.
        field->SetTextWithoutNotify("");
        // InjectText is ignored without the focus, so the field is activated before typing.
        // Clearing the text below does not end the edit.
        field->ActivateInputField();
        field->InjectText(c.typed);
        EXPECT_EQ(field->text(), c.expected);
        field->SetTextWithoutNotify("");
        for (const char* p = c.typed; *p; ++p)
            field->InjectText(std::string(1, *p));
        // Some Standard rows hold multi-byte characters, and a single byte of one is damaged UTF-8
        // by itself. Only the number types are therefore compared after typing byte by byte.
        if (c.type != InputContentType::Standard) {
            EXPECT_EQ(field->text(), c.expected);
        }
        field->SetTextWithoutNotify("");
        field->SetText(c.typed);
        EXPECT_EQ(field->text(), c.expected);
        field->DeactivateInputField();
    }
}

TEST_F(InputFieldTest, ChangesNotifyOnceAndOnlyWhenTheTextChanges) {
    field->SetText("ab");
    field->SetText("ab");
    // Changes the text silently: "abc" is missing from the list here, yet the typing below
    // continues from it.
    field->SetTextWithoutNotify("abc");
    EXPECT_EQ(changes, (std::vector<std::string>{"ab"}));

    field->ActivateInputField();
    field->InjectText("\xC3\xA9");
    // Removes the whole two-byte character, giving "abc" again; the next one removes the "c".
    field->Backspace();
    field->Backspace();
    field->characterLimit = 2;
    field->InjectText("zz"); // "ab" + nothing: at the limit
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(changes, (std::vector<std::string>{"ab", "abc\xC3\xA9", "abc", "ab"}));

    field->DeactivateInputField();
    // Ending an edit that is already over must not report it again.
    field->DeactivateInputField();
    EXPECT_EQ(endEdits, (std::vector<std::string>{"ab"}));
}

TEST_F(InputFieldTest, OnlyTheFocusedInteractableFieldTakesText) {
    field->InjectText("x");
    field->Backspace();
    EXPECT_EQ(field->text(), "");

    auto* other = GameObject::CreateUI("Other")->AddComponent<InputField>();
    field->ActivateInputField();
    other->ActivateInputField(); // takes the focus: the first field's edit ends
    EXPECT_FALSE(field->isFocused());
    // The end of an edit is reported even though nothing was typed.
    EXPECT_EQ(endEdits.size(), 1u);
    field->InjectText("x");
    other->InjectText("y");
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(other->text(), "y");

    other->SetInteractable(false);
    // The loss of focus is checked after a frame, whereas hiding the field below must take effect
    // at once.
    Frames(1);
    EXPECT_FALSE(other->isFocused());
    // A field that is not interactable refuses the focus.
    other->ActivateInputField();
    EXPECT_EQ(InputField::focused(), nullptr);

    field->ActivateInputField();
    field->gameObject()->SetActive(false); // hiding the field ends its edit
    EXPECT_EQ(InputField::focused(), nullptr);
    // One from losing the focus to the other field, one from being hidden. The other field's
    // events are not recorded.
    EXPECT_EQ(endEdits.size(), 2u);
}

class InputFieldPointerTest : public testing::WidgetTest {};

TEST_F(InputFieldPointerTest, TapFocusesTypingGoesInAndATapElsewhereEndsTheEdit) {
    GameObject* go = Box("Field", {0, 0}, {300, 60});
    auto* label = GameObject::CreateUI("Text", go->transform())->AddComponent<Text>();
    label->rectTransform()->StretchToParent();
    // Label and placeholder cover the whole field, so they must not be targets if the tap is to
    // land on the field's own box.
    label->SetRaycastTarget(false);
    Graphic* placeholder = Box("Placeholder", {}, {}, go->transform())->GetComponent<Graphic>();
    placeholder->rectTransform()->StretchToParent();
    placeholder->SetRaycastTarget(false);
    auto* field = go->AddComponent<InputField>();
    field->textComponent = label;
    field->placeholder = placeholder;
    field->contentType = InputContentType::DecimalNumber;
    Box("Other", {500, 0}, {100, 100});
    std::vector<std::string> endEdits;
    std::vector<bool> keyboard;
    field->onEndEdit.Subscribe([&](const std::string& t) { endEdits.push_back(t); });
    // This event is shared by all fields: true when an edit starts, false when it ends.
    InputField::textInputRequested.Subscribe(field, [&](bool on) { keyboard.push_back(on); });
    // Press and release each get their own frame, so the field sees one complete keystroke.
    auto key = [](Key k) {
        Input::InjectKey(k, true);
        Frames(1);
        Input::InjectKey(k, false);
        Frames(1);
    };

    // Text typed without focus is lost, not saved up: the field later reads "1.5", not "91.5".
    Input::InjectText("9"); // nothing has the focus
    Frames(1);
    Tap(Screen({0, 0}));
    ASSERT_TRUE(field->isFocused());
    Input::InjectText("1x.5");
    Frames(1);
    EXPECT_EQ(field->text(), "1.5");
    EXPECT_EQ(label->text(), "1.5");
    EXPECT_FALSE(placeholder->enabled());
    key(Key::Backspace);
    EXPECT_EQ(field->text(), "1.");
    // Enter ends the edit and reports the text as it stands; the trailing point is not tidied
    // away.
    key(Key::Enter);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(endEdits, (std::vector<std::string>{"1."}));

    Tap(Screen({0, 0}));
    EXPECT_TRUE(field->isFocused());
    Tap(Screen({500, 0})); // another object
    EXPECT_FALSE(field->isFocused());
    Tap(Screen({0, 0}));
    Tap(Screen({-800, 400})); // empty space
    EXPECT_FALSE(field->isFocused());
    // Three edits: ended by Enter, by the tap on Other and by the tap on empty space.
    EXPECT_EQ(endEdits.size(), 3u);
    EXPECT_EQ(keyboard, (std::vector<bool>{true, false, true, false, true, false}));

    field->SetText("");
    // The placeholder returns as soon as the text is empty, with no frame in between.
    EXPECT_TRUE(placeholder->enabled());
    EXPECT_EQ(label->text(), "");
}

TEST(InputFieldParse, NumbersReadLocaleIndependently) {
    struct Case {
        const char* text;
        bool ok;
        float value;
    };
    // The whole string must be a plain decimal number. A point may lead or trail, but spaces,
    // exponents, words and a second point fail.
    const Case floats[] = {{"1.5", true, 1.5f}, {"-0.25", true, -0.25f}, {".5", true, 0.5f}, {"5.", true, 5},
                           {"12", true, 12},    {"", false, 0},          {"-", false, 0},    {".", false, 0},
                           {"1.2.3", false, 0}, {"1e3", false, 0},       {"nan", false, 0},  {" 1", false, 0},
                           {"1e999", false, 0}};
    for (const auto& c : floats) {
        // A marker value: a failed parse must return false and leave the output untouched.
        float v = -42;
        EXPECT_EQ(InputField::ParseFloat(c.text, v), c.ok) << c.text;
        EXPECT_FLOAT_EQ(v, c.ok ? c.value : -42) << c.text;
    }
    // The last entry does not fit in an int and must fail rather than wrap round.
    const Case ints[] = {{"42", true, 42}, {"-7", true, -7},  {"", false, 0},
                         {"-", false, 0},  {"4.2", false, 0}, {"99999999999", false, 0}};
    for (const auto& c : ints) {
        int v = -42;
        EXPECT_EQ(InputField::ParseInt(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v, c.ok ? int(c.value) : -42) << c.text;
    }
}

} // namespace
} // namespace eng
