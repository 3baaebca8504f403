#pragma once

#include "ryncore/xml/XMLParser.h"

namespace ryncore::xml {

// The library's own parser, over expat.
class ExpatParser final : public XMLParser
{
public:
    explicit ExpatParser(AbstractParseHandler& inHandler) : mHandler(inHandler) {}

    void ParseFile(const UTF16String& inFullPath) override;
    void ParseBuffer(const UTF8String& inBuffer) override;

private:
    AbstractParseHandler& mHandler;
};

} // namespace ryncore::xml
