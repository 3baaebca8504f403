/*
 * Turns lists of key commands into the key-map XML that KeyMapParseHandler reads back. Both public
 * functions end in one loop over sections, which asks the command registry for each command's
 * name, tests name and character, and only then appends the entry, so a refused key command leaves
 * no partial element behind. Text taken from the tables goes through the escaping step; the tags
 * are plain literals. The order of elements within an entry matters, because the reader resets
 * part of its state at each text element.
 */
#include "zyl/uisupport/KeyMapWriter.h"

#include "zyl/uisupport/CommandRegistry.h"

#include "ryncore/utility/Flags.h"
#include "rynui/ui/KeyboardCode.h"

#include <cstddef>
#include <string>

namespace zyl::uisupport {

namespace {

using rynui::ui::KeyboardCode;
using ryncore::utility::ModifierFlags;
namespace modifiers = ryncore::utility::modifiers;

constexpr const char* kLineEnd = "\r\n";

// Whether XML 1.0 can carry the code unit (or the surrogate pair starting at ioAt) as text; a name
// or character that it cannot carry would make the whole key map unreadable.
bool IsXMLCharacterAt(const ryncore::UTF16String& inText, std::size_t& ioAt)
{
    const char16_t unit = inText[ioAt];
    if (unit >= 0xD800 && unit <= 0xDBFF)
    {
        if (ioAt + 1 >= inText.size() || inText[ioAt + 1] < 0xDC00 || inText[ioAt + 1] > 0xDFFF)
            return false;
        // Leaves ioAt on the second half of the pair, so that the caller's own increment passes
        // the whole pair: D83D DE00 at index 0 moves ioAt to 1, and the loop goes on at 2.
        ++ioAt;
        return true;
    }
    if (unit >= 0xDC00 && unit <= 0xDFFF)
        return false;
    // Surrogates were dealt with above, so the wide range lets none through; FFFE and FFFF fall
    // outside it.
    return unit == u'\t' || unit == u'\n' || unit == u'\r' || (unit >= 0x20 && unit <= 0xFFFD);
}

bool IsXMLText(const ryncore::UTF16String& inText)
{
    // An empty text passes, which the global section's empty context relies on.
    for (std::size_t at = 0; at < inText.size(); ++at)
        if (!IsXMLCharacterAt(inText, at))
            return false;
    return true;
}

bool CanWrite(const KeyCommand& inCommand, const ryncore::UTF16String& inName)
{
    const KeyboardCode code = inCommand.GetKeyboardCode();
    // The character is a single code unit, so either half of a surrogate pair is refused here.
    // Other keys are written as decimal digits and need no test.
    if (code.IsPrintable() && !IsXMLText(ryncore::UTF16String(1, code.GetCharacter())))
        return false;
    return IsXMLText(inName);
}

// The text with the markup characters as entity references; a carriage return as a
// character reference, since a reader turns a plain one into a line feed.
void AppendEscaped(ryncore::UTF8String& ioBuffer, const ryncore::UTF16String& inText)
{
    // Going byte by byte is enough: in UTF-8 every byte of a multi-byte character is 0x80 or above
    // and cannot equal a markup character.
    for (const char byte : ryncore::utility::UTF16to8(inText))
    {
        switch (byte)
        {
        case '&':
            ioBuffer += "&amp;";
            break;
        case '<':
            ioBuffer += "&lt;";
            break;
        case '>':
            ioBuffer += "&gt;";
            break;
        case '\r':
            ioBuffer += "&#13;";
            break;
        default:
            ioBuffer += byte;
        }
    }
}

void AppendLine(ryncore::UTF8String& ioBuffer, const char* inText)
{
    ioBuffer += inText;
    ioBuffer += kLineEnd;
}

void AppendKey(ryncore::UTF8String& ioBuffer, KeyboardCode inCode)
{
    if (inCode.IsPrintable())
    {
        ioBuffer += "<uchar>";
        AppendEscaped(ioBuffer, ryncore::UTF16String(1, inCode.GetCharacter()));
        ioBuffer += "</uchar>";
    }
    else
    {
        ioBuffer += "<key>";
        ioBuffer += std::to_string(inCode.GetControlCode());
        ioBuffer += "</key>";
    }
    ioBuffer += kLineEnd;
}

// Modifiers with none of the three written bits still give an empty "mod" element.
void AppendModifiers(ryncore::UTF8String& ioBuffer, ModifierFlags inModifiers)
{
    if (inModifiers.Get() == 0)
        return;
    AppendLine(ioBuffer, "<mod>");
    if (inModifiers.IsSet(modifiers::kShift))
        AppendLine(ioBuffer, "<shift/>");
    if (inModifiers.IsSet(modifiers::kCommand))
        AppendLine(ioBuffer, "<cmdkey/>");
    if (inModifiers.IsSet(modifiers::kAlt))
        AppendLine(ioBuffer, "<alt/>");
    AppendLine(ioBuffer, "</mod>");
}

void AppendEntry(ryncore::UTF8String& ioBuffer, const KeyCommand& inCommand, const ryncore::UTF16String& inName,
    const ryncore::UTF16String& inContext)
{
    AppendLine(ioBuffer, "<keycmd>");
    // No line end may follow the opening tag: the reader collects everything up to the end tag,
    // and a line break would become part of the command name.
    ioBuffer += "<cmd>";
    AppendEscaped(ioBuffer, inName);
    AppendLine(ioBuffer, "</cmd>");
    if (!inContext.empty())
    {
        ioBuffer += "<ctx>";
        AppendEscaped(ioBuffer, inContext);
        AppendLine(ioBuffer, "</ctx>");
    }
    // The key follows "cmd" and "ctx" because the start of either sets the reader's character back
    // to 0.
    AppendKey(ioBuffer, inCommand.GetKeyboardCode());
    // Written after the last text element, since each of those clears the reader's extended flag.
    if (inCommand.GetKeyboardCode().IsExtended())
        AppendLine(ioBuffer, "<ext/>");
    if (inCommand.GetIsRepeat())
        AppendLine(ioBuffer, "<hold/>");
    AppendModifiers(ioBuffer, inCommand.GetModifiers());
    AppendLine(ioBuffer, "</keycmd>");
}

} // namespace

void WriteKeyMap(const KeyCommandList& inCommands, ryncore::UTF8String& outBuffer)
{
    WriteKeyMap(std::vector<KeyMapSection>{{ryncore::UTF8String(), &inCommands}}, outBuffer);
}

void WriteKeyMap(const std::vector<KeyMapSection>& inSections, ryncore::UTF8String& outBuffer)
{
    outBuffer.clear();
    AppendLine(outBuffer, "<?xml version='1.0'?>");
    AppendLine(outBuffer, "<keymap>");
    const CommandRegistry& registry = CommandRegistry::Get();
    ryncore::UTF16String name;
    ryncore::UTF16String description;
    for (const KeyMapSection& section : inSections)
    {
        const ryncore::UTF16String context = ryncore::utility::UTF8to16(section.context);
        // One unusable context drops its whole section; the other sections are still written.
        if (!IsXMLText(context))
            continue;
        for (const auto& command : *section.commands)
        {
            // The lookup comes first because it fills the name that CanWrite tests.
            if (registry.CommandLookup(command.GetCommandID(), name, description) && CanWrite(command, name))
                AppendEntry(outBuffer, command, name, context);
        }
    }
    outBuffer += "</keymap>";
}

} // namespace zyl::uisupport
