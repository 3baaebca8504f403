#include "zyl/utility/ParamString.h"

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
    ReplaceFirstMark(ioText, '1', inArg1);
    ReplaceFirstMark(ioText, '2', inArg2);
    ReplaceFirstMark(ioText, '3', inArg3);
    ReplaceFirstMark(ioText, '4', inArg4);
}

} // namespace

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
