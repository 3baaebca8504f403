/*
 * Makes and removes the sample's scratch folder, and turns a UI node into an SVG file.
 * PictureFolder clears old pictures once when it is made; after that, Write draws a node into a
 * recording pictor, saves the document, and notes the name if the file reached its final place.
 */
#include "Pictures.h"

#include "rynui/pictor/Pictor.h"
#include "rynui/ui/UI_Node.h"

#include <fstream>
#include <random>

namespace sample {

// The random number in the name keeps runs apart, so that one run's clean-up does not take
// another's files.
ScratchFolder::ScratchFolder()
    : mRoot(std::filesystem::temp_directory_path() / ("zyl-sample-" + std::to_string(std::random_device()())))
{
    std::filesystem::create_directories(Preferences());
    std::filesystem::create_directories(SessionFiles());
}

ScratchFolder::~ScratchFolder()
{
    // The error-code overload reports failure without throwing, which matters in a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(mRoot, ignored);
}

// Pictures of an earlier run go; anything else in the folder stays.
PictureFolder::PictureFolder(std::filesystem::path inFolder) : mFolder(std::move(inFolder))
{
    // A folder that cannot be made is not reported here; it shows later, when Write returns false.
    std::error_code error;
    std::filesystem::create_directories(mFolder, error);
    for (std::filesystem::directory_iterator entry(mFolder, error), end; !error && entry != end; entry.increment(error))
    {
        if (entry->path().extension() == ".svg")
            std::filesystem::remove(entry->path(), error);
    }
}

// Written whole under a passing name first, so that a failed write leaves no half picture.
bool PictureFolder::Write(rynui::ui::UI_Node& inNode, rynui::pictor::SupplierInterface& inSupplier,
    const std::string& inName)
{
    const ryncore::geom::FloatRect frame = inNode.UI_GetLocalRectF();
    rynui::pictor::Pictor pictor(
        ryncore::geom::IntRect(0, 0, static_cast<std::int32_t>(frame.width), static_cast<std::int32_t>(frame.height)),
        &inSupplier, true);
    inNode.UI_Draw(pictor);
    const std::string name = inName + ".svg";
    const std::filesystem::path partial = mFolder / (name + ".part");
    std::ofstream file(partial, std::ios::binary | std::ios::trunc);
    file << pictor.GetSVGDocument();
    // Closed before the test below, so that an error in the last flush counts as a failed write
    // too.
    file.close();
    std::error_code error;
    if (file)
        std::filesystem::rename(partial, mFolder / name, error);
    if (!file || error)
    {
        std::filesystem::remove(partial, error);
        return false;
    }
    mWritten.push_back(name);
    return true;
}

} // namespace sample
