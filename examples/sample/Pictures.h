#pragma once

// Where the sample keeps what it makes: a scratch folder for its preferences and the files
// its open-file dialog browses, gone when the sample ends, and the pictures of its views.

#include <filesystem>
#include <string>
#include <vector>

namespace rynui::pictor { class SupplierInterface; }
namespace rynui::ui { class UI_Node; }

namespace sample {

// A fresh folder under the system's temporary folder, with "Preferences" and "Session
// Files" in it; removed with everything in it when the object goes.
class ScratchFolder
{
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path Preferences() const { return mRoot / "Preferences"; }
    std::filesystem::path SessionFiles() const { return mRoot / "Session Files"; }

private:
    std::filesystem::path mRoot;
};

// The pictures of the views, as SVG documents in one folder, which starts empty of them.
class PictureFolder
{
public:
    explicit PictureFolder(std::filesystem::path inFolder);

    // Draws inNode, with its children in their frames, onto a recording surface the size
    // of its frame and writes what it drew as inName.svg. False when the file could not be
    // written.
    bool Write(rynui::ui::UI_Node& inNode, rynui::pictor::SupplierInterface& inSupplier, const std::string& inName);

    const std::filesystem::path& Path() const { return mFolder; }
    // The files written so far, in order.
    const std::vector<std::string>& Written() const { return mWritten; }

private:
    std::filesystem::path mFolder;
    std::vector<std::string> mWritten;
};

} // namespace sample
