#pragma once

#include <compare>
#include <filesystem>
#include <string>
#include <string_view>

namespace VRK {

using Path = std::filesystem::path;

/// The content of a file or a download.
using Bytes = std::string;

/// The name of one file inside a folder. Whatever text it is made from, it cannot lead out of that folder.
class FileName {
public:
    /// Keeps an ordinary name as it is. Separators, control characters and leading dots become "_", an empty name
    /// becomes "_", and an overlong one is cut in the middle, so that its extension stays.
    explicit FileName(std::string_view text);

    const std::string& Text() const { return _text; }

    auto operator<=>(const FileName&) const = default;
    friend Path operator/(const Path& folder, const FileName& name) { return folder / name._text; }

private:
    std::string _text;
};

/// Throws when the file cannot be read.
Bytes ReadFile(const Path& file);

/// A file's bytes, read straight from the file as they are looked at, for a large file that is read once: they take
/// no room in the heap, and are given back whole when it goes. The file must not shrink meanwhile.
class MappedFile {
public:
    /// Throws when the file cannot be read.
    explicit MappedFile(const Path& file);
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    std::string_view View() const { return {_bytes, _size}; }
    /// Has the system take back the pages that lie wholly inside `part`, bytes of `View()` that have been copied or
    /// decoded, so that they are no longer counted as held: they are read from the file again should anything look.
    /// Other bytes are left alone.
    void LetGo(std::string_view part) const;

private:
    const char* _bytes = nullptr;
    std::size_t _size = 0;
};

/// What a write does with a folder that stands where its file is to be.
enum class FolderInPlace {
    /// Throws, and leaves the folder and all it holds as they are: for any path that a user or a script named.
    Refuse,
    /// Removes it with all it holds, since it would refuse the file for good: only for a store that owns every name
    /// of its own folder, as the cache does.
    Remove,
};

/// Makes or replaces a file, and its folders, so that whatever happens the file is whole or as it was. The content is
/// written in `stagingFolder` (on the same disk; by default the file's own) and then renamed. Throws on failure, and
/// leaves whatever was there as it was.
void WriteFileAtomically(const Path& file, std::string_view content, const Path& stagingFolder = {},
                         FolderInPlace inPlace = FolderInPlace::Refuse);
/// The same for a file that was written elsewhere on the same disk: it is flushed to the disk and renamed, and
/// removed when that fails. Throws on failure, and for a file that is missing or empty.
void MoveFileAtomically(const Path& written, const Path& file, FolderInPlace inPlace = FolderInPlace::Refuse);
/// Renames a file that cannot be read as what it should be, as "NAME.damaged" beside it, in place of an earlier one, so
/// that a new one can be made in its place and the old one can still be looked at. Says nothing of a failure.
void SetAside(const Path& file);
/// Removes what such writes left in the folder when their process was killed.
void RemoveAbandonedWrites(const Path& folder);

/// The folder that holds bin/, resources/ and whatever else was built with the programs.
Path InstallFolder();
Path ResourceFolder();

/// A new, empty folder that is removed with all that it holds.
class TemporaryFolder {
public:
    /// In the system's folder for temporary files.
    TemporaryFolder();
    /// Inside `parent`, which is made if need be.
    explicit TemporaryFolder(const Path& parent);
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const Path& GetPath() const { return _path; }
    Path operator/(const Path& relative) const { return _path / relative; }

private:
    Path _path;
};

} // namespace VRK
