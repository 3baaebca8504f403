/*
 * Keeps five process-wide texts that describe the client behind one mutex. The setters and getters
 * pass a pointer to member to Store or Load, which lock for the length of one copy. Texts go in
 * and out by value, so a later set leaves a caller's copy alone, and a text reads as empty until
 * it is set.
 */
#include "ryncore/config/ClientInfo.h"

#include <mutex>

namespace ryncore::config {

namespace {

struct ClientStrings
{
    std::mutex mutex;
    UTF16String name;
    UTF16String version;
    UTF16String internalVersion;
    UTF16String company;
    UTF16String buildNumber;
};

// Never destroyed: a static destructor may still ask for the client name.
ClientStrings& Strings()
{
    // The first call makes the object, once even if several threads arrive together.
    static ClientStrings* strings = new ClientStrings;
    return *strings;
}

void Store(UTF16String ClientStrings::*inField, const UTF16String& inValue)
{
    ClientStrings& strings = Strings();
    std::lock_guard<std::mutex> lock(strings.mutex);
    strings.*inField = inValue;
}

UTF16String Load(UTF16String ClientStrings::*inField)
{
    ClientStrings& strings = Strings();
    std::lock_guard<std::mutex> lock(strings.mutex);
    // The result is copied before the lock is released, so a reader cannot see a half-written
    // string.
    return strings.*inField;
}

} // namespace

void SetClientName(const UTF16String& inName) { Store(&ClientStrings::name, inName); }
void SetClientVersion(const UTF16String& inVersion) { Store(&ClientStrings::version, inVersion); }
void SetClientInternalVersion(const UTF16String& inVersion) { Store(&ClientStrings::internalVersion, inVersion); }
void SetCompanyName(const UTF16String& inName) { Store(&ClientStrings::company, inName); }
void SetClientBuildNumber(const UTF16String& inNumber) { Store(&ClientStrings::buildNumber, inNumber); }

UTF16String GetClientName() { return Load(&ClientStrings::name); }
UTF16String GetClientVersion() { return Load(&ClientStrings::version); }
UTF16String GetClientInternalVersion() { return Load(&ClientStrings::internalVersion); }
UTF16String GetCompanyName() { return Load(&ClientStrings::company); }
UTF16String GetClientBuildNumber() { return Load(&ClientStrings::buildNumber); }

} // namespace ryncore::config
