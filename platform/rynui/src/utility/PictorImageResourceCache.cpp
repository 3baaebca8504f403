#include "rynui/utility/PictorImageResourceCache.h"

#include "rynui/utility/ResourceManager.h"

#include "ryncore/config/Error.h"

#include <cstring>
#include <string>
#include <utility>

namespace rynui::utility {

namespace {

// A PNG image decoded as far as the headless surfaces need: its size. Its file is kept for
// the pictures that embed it.
class PNGImage : public pictor::ImageInterface
{
public:
    PNGImage(std::int32_t inWidth, std::int32_t inHeight, std::string inName, std::string inFile)
        : mWidth(inWidth), mHeight(inHeight), mName(std::move(inName)), mFile(std::move(inFile))
    {
    }
    std::int32_t GetWidth() const override { return mWidth; }
    std::int32_t GetHeight() const override { return mHeight; }
    std::string GetPNGData() const override { return mFile; }
    std::string Describe() const override
    {
        return "image(" + mName + "," + std::to_string(mWidth) + "x" + std::to_string(mHeight) + ")";
    }

private:
    std::int32_t mWidth;
    std::int32_t mHeight;
    std::string mName;
    std::string mFile;
};

std::uint32_t BigEndian32(const std::string& inBytes, std::size_t inAt)
{
    std::uint32_t value = 0;
    for (std::size_t index = 0; index < 4; ++index)
        value = (value << 8) | static_cast<unsigned char>(inBytes[inAt + index]);
    return value;
}

// The signature, then the header chunk first, as every PNG starts: its length (13), its type,
// then the width and height, each from 1 to 2^31 - 1.
boost::intrusive_ptr<pictor::ImageInterface> DecodePNG(const std::string& inBytes, const std::string& inName)
{
    static const char kStart[] = "\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR";
    const std::size_t startLength = sizeof kStart - 1;
    if (inBytes.size() < startLength + 8 || std::memcmp(inBytes.data(), kStart, startLength) != 0)
        return nullptr;
    const std::uint32_t width = BigEndian32(inBytes, startLength);
    const std::uint32_t height = BigEndian32(inBytes, startLength + 4);
    if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu)
        return nullptr;
    return new PNGImage(static_cast<std::int32_t>(width), static_cast<std::int32_t>(height), inName, inBytes);
}

std::string UpperCase(std::string inText)
{
    for (char& unit : inText)
    {
        if (unit >= 'a' && unit <= 'z')
            unit = static_cast<char>(unit - 'a' + 'A');
    }
    return inText;
}

} // namespace

boost::intrusive_ptr<pictor::ImageInterface> PictorImageResourceCache::GetImage(const ResourceManager* inManager,
    const pictor::SupplierInterface* inSupplier, const ryncore::UTF8String& inName, ImageFileType inType) const
{
    if (inManager == nullptr || inSupplier == nullptr || inType != kImageFilePNG)
        return nullptr;
    const Key key(inManager, UpperCase(inName), inType);
    const auto found = mImages.find(key);
    if (found != mImages.end())
        return found->second;
    std::string bytes;
    try
    {
        bytes = inManager->GetBinary(ryncore::utility::UTF8to16(inName), "PNG");
    }
    catch (const ryncore::Error&)
    {
        return nullptr;
    }
    boost::intrusive_ptr<pictor::ImageInterface> image = DecodePNG(bytes, inName);
    if (image != nullptr)
        mImages.emplace(key, image);
    return image;
}

} // namespace rynui::utility
