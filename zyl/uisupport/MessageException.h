#pragma once

#include "zyl/Export.h"

#include "ryncore/utility/UTFString.h"

#include <exception>
#include <string>

namespace zyl::uisupport {

// An exception that carries the message the user should see: ReportError shows its
// GetMsg. A host derives from it for its own failures.
class ZYL_API MessageException : public std::exception
{
public:
    ~MessageException() override;

    // Writes the message to show into outMsg.
    virtual void GetMsg(ryncore::UTF16String& outMsg) const = 0;
};

// A message exception with a ready-made text, shown as it is.
class ZYL_API StringException : public MessageException
{
public:
    explicit StringException(const ryncore::UTF16String& inMsg);
    ~StringException() override;

    // The text given at construction.
    void GetMsg(ryncore::UTF16String& outMsg) const override;

private:
    ryncore::UTF16String mMsg;
};

// A message exception named by a localisation key ("$$$/area/Name=Default text"), put
// into the user's language when it is shown.
class ZYL_API StringKeyException : public MessageException
{
public:
    // inKey must not be null.
    explicit StringKeyException(const char* inKey);
    ~StringKeyException() override;

    // The key's text through the process-wide localiser; when that gives no text, the
    // key itself, each byte taken as one character.
    void GetMsg(ryncore::UTF16String& outMsg) const override;
    // The key given at construction.
    virtual void GetKey(std::string& outKey) const;

private:
    std::string mKey;
};

} // namespace zyl::uisupport
