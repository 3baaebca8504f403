/*
 * Replaces the marks ^1 to ^4 in a text in two ways. ParamString searches the growing text once
 * per argument, so a later argument can fill a mark that an earlier one brought in.
 * ParamStringOnePass copies the source from left to right and does not rescan what it inserted.
 */
#include "zyl/utility/ParamString.h"

#include <utility>

namespace zyl::utility {

namespace {

template <class Text>
void ReplaceFirstMark(Text& ioText, typename Text::value_type inDigit, const Text* inValue)
{
    if (inValue == nullptr)
        return;
    const typename Text::value_type mark[] = {'^', inDigit};
    const auto found = ioText.find(mark, 0, 2);
    if (found != Text::npos)
        ioText.replace(found, 2, *inValue);
}

template <class Text>
void FillMarks(Text& ioText, const Text* inArg1, const Text* inArg2, const Text* inArg3, const Text* inArg4)
{
    // The order shows in the result: "^1 ^2" with "^2" and "x" becomes "^2 ^2", then "x ^2".
    ReplaceFirstMark(ioText, '1', inArg1);
    ReplaceFirstMark(ioText, '2', inArg2);
    ReplaceFirstMark(ioText, '3', inArg3);
    ReplaceFirstMark(ioText, '4', inArg4);
}

} // namespace

void ParamStringOnePass(ryncore::UTF16String& ioText, const ryncore::UTF16String* inArg1,
    const ryncore::UTF16String* inArg2, const ryncore::UTF16String* inArg3, const ryncore::UTF16String* inArg4)
{
    const ryncore::UTF16String* args[] = {inArg1, inArg2, inArg3, inArg4};
    ryncore::UTF16String text;
    for (std::size_t at = 0; at < ioText.size(); ++at)
    {
        // A '^' in the last place has no digit after it and is copied as plain text.
        const char16_t digit = at + 1 < ioText.size() && ioText[at] == u'^' ? ioText[at + 1] : u'\0';
        if (digit >= u'1' && digit <= u'4' && args[digit - u'1'] != nullptr)
        {
            text += *args[digit - u'1'];
            // Emptying the slot makes a second mark of the same number count as plain text.
            args[digit - u'1'] = nullptr;
            ++at;
            continue;
        }
        text += ioText[at];
    }
    // ioText stays unchanged up to here, so an argument may point at ioText itself.
    ioText = std::move(text);
}

void ParamString(ryncore::UTF16String& ioText, const ryncore::UTF16String* inArg1,
    const ryncore::UTF16String* inArg2, const ryncore::UTF16String* inArg3, const ryncore::UTF16String* inArg4)
{
    FillMarks(ioText, inArg1, inArg2, inArg3, inArg4);
}

void ParamString(std::string& ioText, const std::string* inArg1, const std::string* inArg2,
    const std::string* inArg3, const std::string* inArg4)
{
    FillMarks(ioText, inArg1, inArg2, inArg3, inArg4);
}

} // namespace zyl::utility
