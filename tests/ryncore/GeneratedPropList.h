#pragma once

#include <string>

namespace ryncore::testsupport {

namespace detail {

// The leaf at that position: each value type in turn, every 97th an array.
inline std::string GeneratedValue(int inLeaf)
{
    if (inLeaf % 97 == 0)
        return "<array><array.type><ustring/></array.type><ustring>\xC3\xA9t\xC3\xA9 " + std::to_string(inLeaf)
            + "</ustring><ustring/></array>";
    switch (inLeaf % 7)
    {
    case 0: return "<int type='signed' size='32'>-" + std::to_string(inLeaf * 211) + "</int>";
    case 1: return "<int type='unsigned' size='32'>" + std::to_string(4000000000u - inLeaf) + "</int>";
    case 2: return "<float>" + std::to_string(inLeaf) + ".25e-3</float>";
    case 3: return "<ustring>\xE6\x97\xA5\xE6\x9C\xAC &amp; " + std::to_string(inLeaf) + "</ustring>";
    case 4: return "<string>a &lt; b " + std::to_string(inLeaf) + "</string>";
    case 5: return "<true/>";
    default: return "<false/>";
    }
}

inline void AppendGeneratedList(std::string& ioText, int inLevels, int& ioLeaf)
{
    ioText += "<prop.list>\r\n";
    for (int at = 0; at < 10; ++at)
    {
        ioText += "<prop.pair><key>k" + std::to_string(at) + "</key>\r\n";
        if (inLevels > 1)
            AppendGeneratedList(ioText, inLevels - 1, ioLeaf);
        else
            ioText += GeneratedValue(ioLeaf++);
        ioText += "\r\n</prop.pair>\r\n";
    }
    ioText += "</prop.list>\r\n";
}

} // namespace detail

// A property list of lists nested 4 deep, 10 pairs each, holding 10,000 leaf values of
// every type and a few arrays.
inline std::string GeneratedPropList()
{
    std::string text = "<?xml version='1.0'?>\r\n<prop.map version='4'>\r\n";
    int leaf = 0;
    detail::AppendGeneratedList(text, 4, leaf);
    return text + "</prop.map>";
}

} // namespace ryncore::testsupport
