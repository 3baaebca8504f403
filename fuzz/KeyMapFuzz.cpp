// Feeds arbitrary bytes to the key-map reader. A broken document may only end in the
// parser's documented error, with the tables emptied; whatever loads must write a key map
// that reads back to the same key commands.

#include "zyl/uisupport/CommandRegistry.h"
#include "zyl/uisupport/KeyCommand.h"
#include "zyl/uisupport/KeyCommandManager.h"

#include "ryncore/config/Error.h"
#include "rynui/ui/KeyboardCode.h"
#include "rynui/ui/KeyboardEvent.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using rynui::ui::KeyboardCode;
using rynui::ui::KeyboardEvent;
using zyl::uisupport::CommandRegistry;
using zyl::uisupport::KeyCommand;
using zyl::uisupport::KeyCommandManager;

// Bound in code before each load, which must drop the binding. No document can name it.
constexpr std::int32_t kEarlierCommand = 99;

struct Command
{
    std::int32_t id;
    const char16_t* name;
};

const Command kCommands[] = {{10, u"Edit.Copy"}, {11, u"Edit.Paste"}, {12, u"View.Scroll"},
    {13, u"Find & <Replace> ]]>"}, {14, u"Ansicht.Gr\u00F6\u00DFe"}, {15, u"Two\rLines"}};

void RegisterCommands()
{
    static const bool sRegistered = [] {
        for (const Command& command : kCommands)
            CommandRegistry::Get().RegisterCommand(command.id, command.name, u"", false);
        return true;
    }();
    (void)sRegistered;
}

// The global key commands of every id the fuzzer knows, in id order and then list order:
// each bound to its own id, a key-down one.
std::vector<const KeyCommand*> GlobalTable()
{
    std::vector<const KeyCommand*> table;
    std::vector<const KeyCommand*> list;
    for (const std::int32_t id : {10, 11, 12, 13, 14, 15, kEarlierCommand})
    {
        KeyCommandManager::Get().GetShortcutList(id, list);
        for (const KeyCommand* command : list)
            if (command->GetCommandID() != id || command->GetKeyType() != KeyboardEvent::kKeyDown)
                std::abort();
        table.insert(table.end(), list.begin(), list.end());
    }
    return table;
}

std::string Saved()
{
    std::string buffer;
    KeyCommandManager::Get().SaveKeyMappingsToBuffer(buffer);
    return buffer;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* inData, std::size_t inSize)
{
    RegisterCommands();
    KeyCommandManager& manager = KeyCommandManager::Get();
    manager.AppendKeyMapping(kEarlierCommand, KeyboardCode::CreateFromControlCode(36, false), 0,
        KeyboardEvent::kKeyDown, nullptr, false);
    const auto* bytes = reinterpret_cast<const char*>(inData);
    try
    {
        manager.LoadKeyMappingsFromBuffer(std::string(bytes, bytes + inSize));
    }
    catch (const ryncore::Error&)
    {
        if (!GlobalTable().empty())
            std::abort();
        return 0;
    }
    GlobalTable();
    std::vector<const KeyCommand*> earlier;
    manager.GetShortcutList(kEarlierCommand, earlier);
    if (!earlier.empty())
        std::abort();

    // What was read writes a key map that reads back to the same bytes, without an error.
    const std::string written = Saved();
    try
    {
        manager.LoadKeyMappingsFromBuffer(written);
    }
    catch (const ryncore::Error&)
    {
        std::abort();
    }
    std::size_t entries = 0;
    for (std::size_t at = written.find("<keycmd>"); at != std::string::npos; at = written.find("<keycmd>", at + 1))
        ++entries;
    if (Saved() != written || GlobalTable().size() != entries)
        std::abort();
    return 0;
}
