/*
 * Reads, maps and replaces files on a POSIX system. A write goes to a partial file, is flushed to
 * the disk, and takes its final name only by a rename, which readers see as one step. The partial
 * file's name carries the process id, by which a later cleanup tells an abandoned file from one
 * still being written. Failures of system calls become exceptions with the text of errno, while
 * cleanup steps swallow their own errors.
 */
#include "platform/base/files.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/error.h"
#include "platform/base/strings.h"

namespace VRK {

namespace {

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

// Looks at the entry itself and not through a symbolic link, so a link to a folder counts as
// something that the rename replaces, and the folder it points to is left alone.
void ClearPlaceOf(const Path& file, FolderInPlace inPlace) {
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(file))) return; // The rename replaces the rest.
    if (inPlace == FolderInPlace::Refuse)
        throw Error("Cannot write {}: a folder of that name is in the way", file.string());
    std::filesystem::remove_all(file);
}

// Reads errno, so it belongs directly after the call that failed.
[[noreturn]] void ThrowLastError(std::string_view action, const Path& path) {
    throw Error("Cannot {} {}: {}", action, path.string(), std::generic_category().message(errno));
}

/// The nearest offset at or before `offset` where a UTF-8 character starts.
std::size_t CharacterStart(std::string_view text, std::size_t offset) {
    // A UTF-8 character has at most three continuation bytes, so the search need not go back
    // further, even in malformed text.
    const std::size_t earliest = offset - std::min<std::size_t>(offset, 3);
    while (offset > earliest && (text[offset] & 0xC0) == 0x80) --offset;
    return offset;
}

constexpr std::string_view PartialPrefix = ".partial-";

void WriteNewFile(const Path& file, std::string_view content) {
    // The "x" makes opening fail if the file exists, so another writer's partial file is never
    // overwritten.
    const File stream(std::fopen(file.c_str(), "wbx"), &std::fclose);
    // Empty content skips fwrite, which would return 0 as if it had failed. fflush hands the
    // buffer to the system and fsync puts it on the disk; both must come before the caller's
    // rename, or a power cut could leave the final name on incomplete content.
    const bool isWritten = stream &&
                           (content.empty() || std::fwrite(content.data(), content.size(), 1, stream.get())) &&
                           std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0;
    if (!isWritten) ThrowLastError("write", file);
}

} // namespace

FileName::FileName(std::string_view text) : _text(text.empty() ? "_" : text) {
    constexpr std::size_t MaxHead = 180;
    constexpr std::size_t MaxTail = 40;
    if (_text.size() > MaxHead + MaxTail) {
        // Both cuts fall where a character starts. Of 300 ASCII bytes, 180 up to 260 are erased
        // and 220 stay; in other text the tail may keep up to three bytes more.
        const std::size_t cut = CharacterStart(_text, MaxHead);
        _text.erase(cut, CharacterStart(_text, _text.size() - MaxTail) - cut);
    }
    // Taking the byte as unsigned keeps those of multibyte characters, 0x80 and up, from passing
    // for control characters.
    std::ranges::replace_if(
        _text, [](unsigned char c) { return c == '/' || c == '\\' || c < 0x20 || c == 0x7F; }, '_');
    // The smaller of the two covers a name of dots alone, where the search finds nothing: ".."
    // becomes "__".
    std::fill_n(_text.begin(), std::min(_text.find_first_not_of('.'), _text.size()), '_');
}

Bytes ReadFile(const Path& file) {
    const File stream(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!stream) ThrowLastError("read", file);

    Bytes content(std::filesystem::file_size(file), '\0');
    // The size was only an estimate: if the file has shrunk since, the content is cut to what was
    // really read.
    content.resize(std::fread(content.data(), 1, content.size(), stream.get()));
    if (std::ferror(stream.get())) ThrowLastError("read", file);
    return content;
}

MappedFile::MappedFile(const Path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) ThrowLastError("read", file);
    // Closes the descriptor on every way out. A mapping stays valid without it.
    const std::unique_ptr<const int, void (*)(const int*)> closing(&descriptor, [](const int* open) { close(*open); });

    struct stat status {};
    if (fstat(descriptor, &status) != 0) ThrowLastError("read", file);
    _size = static_cast<std::size_t>(status.st_size);
    // mmap refuses a length of zero, so an empty file keeps a null pointer and has an empty view.
    if (_size == 0) return;
    void* bytes = mmap(nullptr, _size, PROT_READ, MAP_PRIVATE, descriptor, 0);
    if (bytes == MAP_FAILED) ThrowLastError("read", file);
    // It is read from start to end, once.
    madvise(bytes, _size, MADV_SEQUENTIAL);
    _bytes = static_cast<const char*>(bytes);
}

void MappedFile::LetGo(std::string_view part) const {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(part.data());
    // The start is rounded up and the end down, so that a page shared with neighbouring bytes is
    // kept. With pages of 4096, a part from address 5000 to 15000 gives back 8192 to 12288; a part
    // that holds no whole page gives back nothing.
    const auto from = (start + page - 1) / page * page;
    const auto to = (start + part.size()) / page * page;
    const auto begin = reinterpret_cast<std::uintptr_t>(_bytes);
    // The mapping is private and never written, so its pages come back from the file as they were.
    if (from < to && from >= begin && to <= begin + _size)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
}

MappedFile::~MappedFile() {
    if (_bytes) munmap(const_cast<char*>(_bytes), _size);
}

void WriteFileAtomically(const Path& file, std::string_view content, const Path& stagingFolder, FolderInPlace inPlace) {
    // Refused before anything is made, so that a folder in the way leaves nothing behind.
    if (inPlace == FolderInPlace::Refuse) ClearPlaceOf(file, inPlace);
    // Made absolute because a bare file name has no parent path, and create_directories needs a
    // folder to make.
    const Path folder = std::filesystem::absolute(file).parent_path();
    const Path staging = stagingFolder.empty() ? folder : stagingFolder;
    std::filesystem::create_directories(folder);
    std::filesystem::create_directories(staging);

    // RemoveAbandonedWrites reads the process id back from this name. The random number keeps
    // writes of the same process apart.
    const Path partial = staging / fmt::format("{}{}-{:x}", PartialPrefix, getpid(), std::random_device{}());
    try {
        WriteNewFile(partial, content);
        // Checked again, since a folder may have appeared during the write. With Remove, the old
        // folder goes only once the new content is complete on the disk.
        ClearPlaceOf(file, inPlace);
        std::filesystem::rename(partial, file);
    } catch (...) {
        std::error_code ignored;
        // Takes an error code, so that a failure here cannot replace the exception that is being
        // passed on.
        std::filesystem::remove(partial, ignored);
        throw;
    }
}

// Consumes the written file: it is renamed into place, or removed on any failure, the refusal of a
// folder in the way included.
void MoveFileAtomically(const Path& written, const Path& file, FolderInPlace inPlace) {
    try {
        const int descriptor = open(written.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0) ThrowLastError("read", written);
        struct stat status {};
        const bool isSynced = fstat(descriptor, &status) == 0 && fsync(descriptor) == 0;
        close(descriptor);
        if (!isSynced) ThrowLastError("write", written);
        // Tested before the destination is touched, so an empty result never replaces a good file.
        if (status.st_size == 0) throw Error("{} is empty", written.string());
        std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
        ClearPlaceOf(file, inPlace);
        std::filesystem::rename(written, file);
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(written, ignored);
        throw;
    }
}

void SetAside(const Path& file) {
    const Path aside = file.string() + ".damaged";
    std::error_code ignored;
    // An earlier damaged entry may be a folder, which a rename could not replace with a file.
    std::filesystem::remove_all(aside, ignored);
    std::filesystem::rename(file, aside, ignored);
}

void RemoveAbandonedWrites(const Path& folder) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        const std::string name = entry.path().filename();
        if (!name.starts_with(PartialPrefix)) continue;
        // A process that still runs may still rename its file into place.
        const std::string_view writer = std::string_view(name).substr(PartialPrefix.size());
        // ".partial-1234-9f" gives 1234.
        const auto pid = ParseInteger(writer.substr(0, writer.find('-')));
        // Signal 0 sends nothing and only asks whether the process exists. Just ESRCH means that
        // it is gone; a process of another user fails with EPERM and is still running, so its file
        // stays.
        if (pid && kill(static_cast<pid_t>(*pid), 0) != 0 && errno == ESRCH) std::filesystem::remove(entry, ignored);
    }
}

Path InstallFolder() {
    // The link leads to the running program, so "/opt/app/bin/tool" gives "/opt/app". The working
    // directory plays no part.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

Path ResourceFolder() {
    return InstallFolder() / "resources";
}

TemporaryFolder::TemporaryFolder() : TemporaryFolder(std::filesystem::temp_directory_path()) {}

TemporaryFolder::TemporaryFolder(const Path& parent) {
    std::filesystem::create_directories(parent);
    std::string pattern = parent / "varnek-XXXXXX";
    // mkdtemp writes the name it chose over the X's in the pattern, so the path can be taken only
    // afterwards.
    if (!mkdtemp(pattern.data())) ThrowLastError("create", pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Errors are swallowed because a destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace VRK
