#include "ryncore/config/Localizer.h"

#include <atomic>
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace ryncore::config {

namespace {

std::atomic<Localizer*> sLocalizer{nullptr};

void ReplaceMark(UTF16String& ioText, char16_t inDigit, const ReplacementValue& inValue)
{
    if (inValue.IsEmpty())
        return;
    const UTF16String mark{u'^', inDigit};
    const auto at = ioText.find(mark);
    if (at != UTF16String::npos)
        ioText.replace(at, mark.size(), inValue.GetText());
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
    if (inKey == nullptr)
        return {};
    // A key in one pair of parentheses, as layouts store their texts, is the key inside.
    const std::size_t length = std::strlen(inKey);
    const bool wrapped = length >= 2 && inKey[0] == '(' && inKey[length - 1] == ')';
    const char* end = inKey + length - (wrapped ? 1 : 0);
    const char* equals = std::find(inKey + (wrapped ? 1 : 0), end, '=');
    UTF16String text;
    if (equals != end)
        utility::AppendUTF8to16(std::string_view(equals + 1, static_cast<std::size_t>(end - equals - 1)), text);
    return text;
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
    ReplaceMark(text, u'1', inValue1);
    ReplaceMark(text, u'2', inValue2);
    ReplaceMark(text, u'3', inValue3);
    ReplaceMark(text, u'4', inValue4);
    return text;
}

} // namespace ryncore::config
