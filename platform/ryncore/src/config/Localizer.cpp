/*
 * Turns a key of the form name=text into the text to show and puts values at its marks ^1 to ^4.
 * LocalizeString asks the installed localizer, or takes the default text after the '=' when there
 * is none, and FillMarks then works on the result.
 */
#include "ryncore/config/Localizer.h"

#include <atomic>
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

namespace ryncore::config {

namespace {

std::atomic<Localizer*> sLocalizer{nullptr};

// One pass from left to right: a value (a path, a name) that holds a mark is put in as it
// stands and never takes a later value.
void FillMarks(UTF16String& ioText, const ReplacementValue* const (&inValues)[4])
{
    // Each value is used once: "^1 of ^1" with the value "a" becomes "a of ^1". A mark whose value
    // is empty also stays as written.
    bool filled[4] = {};
    UTF16String text;
    for (std::size_t at = 0; at < ioText.size(); ++at)
    {
        const char16_t digit = at + 1 < ioText.size() && ioText[at] == u'^' ? ioText[at + 1] : u'\0';
        // Wraps to a huge number for a digit below '1', so it may serve as an index only after the
        // range test.
        const std::size_t index = static_cast<std::size_t>(digit - u'1');
        if (digit >= u'1' && digit <= u'4' && !filled[index] && !inValues[index]->IsEmpty())
        {
            text += inValues[index]->GetText();
            filled[index] = true;
            // Together with the loop's own step this passes both the '^' and its digit.
            ++at;
            continue;
        }
        text += ioText[at];
    }
    ioText = std::move(text);
}

} // namespace

Localizer::~Localizer() = default;

void Localizer::Set(Localizer* inLocalizer)
{
    sLocalizer = inLocalizer;
}

Localizer* Localizer::Get()
{
    return sLocalizer;
}

UTF16String Localizer::Localize(const char* inKey) const
{
    return inKey == nullptr ? UTF16String() : DoLocalize(inKey);
}

UTF16String Localizer::DefaultText(const char* inKey)
{
    UTF16String text;
    if (inKey != nullptr)
        AppendDefaultText(inKey, text);
    return text;
}

void Localizer::AppendDefaultText(std::string_view inKey, UTF16String& ioText)
{
    // A key in one pair of parentheses, as layouts store their texts, is the key inside.
    const std::size_t length = inKey.size();
    // "(a=b)" has length 5, so the search covers "a=b" and "b" is appended.
    const bool wrapped = length >= 2 && inKey[0] == '(' && inKey[length - 1] == ')';
    const char* end = inKey.data() + length - (wrapped ? 1 : 0);
    // The first '=' divides the key, so "k=a=b" gives "a=b"; without one nothing is appended.
    const char* equals = std::find(inKey.data() + (wrapped ? 1 : 0), end, '=');
    if (equals != end)
        utility::AppendUTF8to16(std::string_view(equals + 1, static_cast<std::size_t>(end - equals - 1)), ioText);
}

UTF16String Localizer::DoLocalize(const char* inKey) const
{
    return DefaultText(inKey);
}

UTF16String LocalizeString(const char* inKey, const ReplacementValue& inValue1,
    const ReplacementValue& inValue2, const ReplacementValue& inValue3,
    const ReplacementValue& inValue4)
{
    const Localizer* localizer = Localizer::Get();
    UTF16String text = localizer != nullptr ? localizer->Localize(inKey) : Localizer::DefaultText(inKey);
    const ReplacementValue* const values[] = {&inValue1, &inValue2, &inValue3, &inValue4};
    FillMarks(text, values);
    return text;
}

} // namespace ryncore::config
