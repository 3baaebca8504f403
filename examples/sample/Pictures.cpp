#include "Pictures.h"

#include "rynui/pictor/Pictor.h"
#include "rynui/ui/UI_Node.h"

#include <fstream>
#include <random>

namespace sample {

ScratchFolder::ScratchFolder()
    : mRoot(std::filesystem::temp_directory_path() / ("zyl-sample-" + std::to_string(std::random_device()())))
{
    std::filesystem::create_directories(Preferences());
    std::filesystem::create_directories(SessionFiles());
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(mRoot, ignored);
}

// Pictures of an earlier run go; anything else in the folder stays.
PictureFolder::PictureFolder(std::filesystem::path inFolder) : mFolder(std::move(inFolder))
{
    std::filesystem::create_directories(mFolder);
    for (const auto& entry : std::filesystem::directory_iterator(mFolder))
    {
        if (entry.path().extension() == ".svg")
            std::filesystem::remove(entry.path());
    }
}

bool PictureFolder::Write(rynui::ui::UI_Node& inNode, rynui::pictor::SupplierInterface& inSupplier,
    const std::string& inName)
{
    const ryncore::geom::FloatRect frame = inNode.UI_GetLocalRectF();
    rynui::pictor::Pictor pictor(
        ryncore::geom::IntRect(0, 0, static_cast<std::int32_t>(frame.width), static_cast<std::int32_t>(frame.height)),
        &inSupplier, true);
    inNode.UI_Draw(pictor);
    const std::string name = inName + ".svg";
    std::ofstream file(mFolder / name, std::ios::binary | std::ios::trunc);
    file << pictor.GetSVGDocument();
    file.close();
    if (!file)
        return false;
    mWritten.push_back(name);
    return true;
}

} // namespace sample
