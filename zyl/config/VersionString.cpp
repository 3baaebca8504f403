#include "zyl/config/VersionString.h"

#include <string>

namespace zyl::config {

namespace {

constexpr const char* kVersionNumber = "1.0.0";
constexpr const char* kVersionName = "Quince";

} // namespace

ryncore::UTF16String GetVersionString()
{
    return ryncore::utility::UTF8to16(std::string(kVersionNumber) + "." + kVersionName);
}

} // namespace zyl::config
