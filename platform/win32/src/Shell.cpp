/*
 * Answers drive, volume and special folder queries from one in-memory table, which SetVolumes and
 * SetSpecialFolder fill. The table has its own mutex, apart from the lock on the window records,
 * and the functions that read or change it hold that mutex while they do. Drive listing and volume
 * lookup both build roots with RootOf, so a listed root can be passed straight back to
 * GetVolumeInformationW. Only the folder check reaches the real file system, and it works on a
 * copied path after the mutex is released.
 */
#include "win32/Testing.h"

#include <shlobj.h>
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct ShellTable
{
    std::mutex mutex;
    // The one default volume has an empty name, which still counts as ready; a volume with no name
    // at all is reported as not ready.
    std::vector<win32testing::Volume> volumes{{u"/", u""}};
    std::map<int, std::u16string> specialFolders;
};

ShellTable& Table()
{
    static ShellTable* table = new ShellTable; // never destroyed: callers may run at exit
    return *table;
}

std::u16string RootOf(const win32testing::Volume& inVolume)
{
    // A path of "/" gives the root "/\", and "C:" gives "C:\".
    return inVolume.path + u'\\';
}

// Copies a text and its terminating null, when it fits.
bool CopyOut(const std::u16string& inText, LPWSTR outBuffer, DWORD inSize)
{
    // A null buffer means the caller does not want this text, which counts as success.
    if (outBuffer == nullptr)
        return true;
    // The null needs room as well: "NTFS" fits in 5 characters but not in 4.
    if (inText.size() + 1 > inSize)
        return false;
    std::copy(inText.begin(), inText.end(), outBuffer);
    outBuffer[inText.size()] = u'\0';
    return true;
}

// Whether the folder is there, made first when asked; false for a path that cannot be
// converted.
bool FolderIsThere(const std::u16string& inFolder, bool inCreate)
{
    try
    {
        const fs::path path(inFolder);
        std::error_code error;
        // An error here is not acted on, since the is_directory test below decides the answer
        // whether the folder was just made, was there before or could not be made.
        if (inCreate)
            fs::create_directories(path, error);
        return fs::is_directory(path, error);
    }
    catch (const std::exception&)
    {
        return false;
    }
}

} // namespace

extern "C" {

DWORD WINAPI GetLogicalDriveStringsW(DWORD nBufferLength, LPWSTR lpBuffer)
{
    ShellTable& table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    std::u16string roots;
    // Each root keeps its own null inside the string. The default volume gives 3 characters, so a
    // buffer of 3 is refused with the answer 4, while a buffer of 4 is filled and the answer is 3.
    for (const win32testing::Volume& volume : table.volumes)
        roots += RootOf(volume) + u'\0';
    // Too small a buffer learns the size it needs, the final null included.
    if (lpBuffer == nullptr || roots.size() + 1 > nBufferLength)
        return static_cast<DWORD>(roots.size() + 1);
    std::copy(roots.begin(), roots.end(), lpBuffer);
    lpBuffer[roots.size()] = u'\0';
    return static_cast<DWORD>(roots.size());
}

BOOL WINAPI GetVolumeInformationW(LPCWSTR lpRootPathName, LPWSTR lpVolumeNameBuffer, DWORD nVolumeNameSize,
    LPDWORD lpVolumeSerialNumber, LPDWORD lpMaximumComponentLength, LPDWORD lpFileSystemFlags,
    LPWSTR lpFileSystemNameBuffer, DWORD nFileSystemNameSize)
{
    ShellTable& table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    // A null root becomes empty text, which matches no volume because RootOf adds a backslash to
    // each one, and so ends as an invalid name.
    const std::u16string root = lpRootPathName != nullptr ? lpRootPathName : u"";
    // A root names its volume with exactly one trailing backslash, as Win32 requires.
    const auto volume = std::find_if(table.volumes.begin(), table.volumes.end(),
        [&](const win32testing::Volume& inVolume) { return RootOf(inVolume) == root; });
    if (volume == table.volumes.end())
    {
        // With neither registered, "X:" lacks the backslash and gives ERROR_INVALID_NAME, while
        // "X:\" is well formed and gives ERROR_PATH_NOT_FOUND.
        SetLastError(root.empty() || root.back() != u'\\' ? ERROR_INVALID_NAME : ERROR_PATH_NOT_FOUND);
        return FALSE;
    }
    if (!volume->name)
    {
        SetLastError(ERROR_NOT_READY);
        return FALSE;
    }
    if (!CopyOut(*volume->name, lpVolumeNameBuffer, nVolumeNameSize)
        || !CopyOut(u"NTFS", lpFileSystemNameBuffer, nFileSystemNameSize))
    {
        SetLastError(ERROR_BAD_LENGTH);
        return FALSE;
    }
    // The serial number is the volume's position counted from 1, so it changes if SetVolumes is
    // given another order.
    if (lpVolumeSerialNumber != nullptr)
        *lpVolumeSerialNumber = static_cast<DWORD>(volume - table.volumes.begin() + 1);
    if (lpMaximumComponentLength != nullptr)
        *lpMaximumComponentLength = 255;
    if (lpFileSystemFlags != nullptr)
        *lpFileSystemFlags = 0;
    return TRUE;
}

HRESULT WINAPI SHGetFolderPathW(HWND, int csidl, HANDLE, DWORD dwFlags, LPWSTR pszPath)
{
    if (pszPath == nullptr || dwFlags > SHGFP_TYPE_DEFAULT)
        return E_INVALIDARG;
    std::u16string folder;
    {
        ShellTable& table = Table();
        std::lock_guard<std::mutex> lock(table.mutex);
        // The flag bits are removed here and in SetSpecialFolder, so both use the same key
        // whatever flags the caller adds.
        const auto found = table.specialFolders.find(csidl & ~CSIDL_FLAG_MASK);
        // A path of MAX_PATH characters would leave no room for the null. Refusing it here means
        // the CopyOut at the end cannot fail.
        if (found == table.specialFolders.end() || found->second.size() >= MAX_PATH)
            return E_FAIL;
        folder = found->second;
    }
    // CSIDL_FLAG_DONT_VERIFY skips the whole check, so with it nothing is created even when
    // CSIDL_FLAG_CREATE is set too.
    if ((csidl & CSIDL_FLAG_DONT_VERIFY) == 0 && !FolderIsThere(folder, (csidl & CSIDL_FLAG_CREATE) != 0))
        return E_FAIL;
    CopyOut(folder, pszPath, MAX_PATH);
    return S_OK;
}

} // extern "C"

namespace win32testing {

void SetVolumes(std::vector<Volume> inVolumes)
{
    ShellTable& table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    // Replaces the whole list, the default volume included.
    table.volumes = std::move(inVolumes);
}

void SetSpecialFolder(int inFolder, std::u16string inPath)
{
    ShellTable& table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    const int id = inFolder & ~CSIDL_FLAG_MASK;
    // An empty path removes the entry, after which SHGetFolderPathW answers E_FAIL for that
    // folder.
    if (inPath.empty())
        table.specialFolders.erase(id);
    else
        table.specialFolders[id] = std::move(inPath);
}

} // namespace win32testing
