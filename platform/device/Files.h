#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace ink {

using Path = std::filesystem::path;

class FolderLock;

/// Its message names the file and the reason, and its code, where the system gave one, says what went wrong.
class FileError : public std::runtime_error {
public:
    explicit FileError(const std::string& message, std::error_code code = {})
        : std::runtime_error(message), code_(code) {}

    std::error_code Code() const { return code_; }

private:
    std::error_code code_;
};

/// A file larger than a read allows, which is refused before any byte of it is read.
class FileTooLarge : public FileError {
public:
    FileTooLarge(const Path& file, std::uintmax_t size, std::size_t limit)
        : FileError("cannot read " + file.string() + ": it holds " + std::to_string(size) + " bytes, more than the " +
                        std::to_string(limit) + " that a file of its kind may hold",
                    std::make_error_code(std::errc::file_too_large)) {}
};

/// Something that the game never puts there stands in the way: a link, or an entry of another kind than the one that
/// belongs at the name, such as a folder where a file is written. The message names it and where it stands.
class ForeignEntry : public FileError {
public:
    ForeignEntry(const std::string& message, Path entry, std::error_code code = {})
        : FileError(message, code), entry_(std::move(entry)) {}

    /// Where it stands.
    const Path& Entry() const { return entry_; }

private:
    Path entry_;
};

/// An open file's descriptor, closed when this goes.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&&) = delete;
    ~FileDescriptor();

    int Get() const { return descriptor_; }

private:
    int descriptor_;
};

/// The bytes of an open file, which must be a regular one of no more than `limit` bytes. Its size is looked at before
/// any byte is read, and a file too large for the memory left is a failure to read it like any other: every failure
/// is a FileError, which names the file as `file`.
std::string ReadOpenFile(int descriptor, const Path& file, std::size_t limit);

/// What stands at a name. A link is taken as itself, never as what it points to.
enum class EntryKind { None, File, Folder, Link, Other };

/// The file system, and the one way in which the game reaches it. Nothing here waits on a pipe or a device, and
/// nothing writes through a link. Every operation that fails throws a FileError.
class Files {
public:
    virtual ~Files() = default;

    virtual EntryKind KindOf(const Path& path) = 0;
    /// The entries of a folder, sorted.
    virtual std::vector<Path> List(const Path& folder) = 0;
    /// Refuses what is not a regular file, such as a folder, a pipe or a device, without waiting on it. Follows links,
    /// but for those below a folder that the game holds (see DiskFiles).
    virtual std::string Read(const Path& file) = 0;
    /// Reads as Read does, but only a regular file that stands at the name itself: a link there is refused, never
    /// followed, also one that takes the file's place after it was looked at.
    virtual std::string ReadOwnFile(const Path& file) {
        if (KindOf(file) == EntryKind::Link)
            throw FileError("cannot read " + file.string() + ": it is a link");
        return Read(file);
    }
    /// Reads as ReadOwnFile does, but refuses a file of more than `limit` bytes before it reads any.
    virtual std::string ReadOwnFileUpTo(const Path& file, std::size_t limit) {
        std::string bytes = ReadOwnFile(file);
        if (bytes.size() > limit)
            throw FileTooLarge(file, bytes.size(), limit);
        return bytes;
    }

    /// Creates the file afresh: whatever stood at its name, a link among them, is removed first and never followed,
    /// and a folder there is a failure. The bytes are safe from a power cut only after Flush.
    virtual void Write(const Path& file, std::string_view bytes) = 0;
    /// Waits until a file's bytes, or a folder's entries, are on the disk.
    virtual void Flush(const Path& path) = 0;
    virtual void CreateFolders(const Path& folder) = 0;
    /// Removes a file, or a folder with all it holds. One that is not there is no failure.
    virtual void Remove(const Path& path) = 0;
    /// Atomic; replaces a file at `to`. Works on an entry of any kind.
    virtual void Rename(const Path& from, const Path& to) = 0;

    /// Anything at all at the name, a broken link too.
    bool Exists(const Path& path) { return KindOf(path) != EntryKind::None; }
    bool IsFolder(const Path& path) { return KindOf(path) == EntryKind::Folder; }
    void Copy(const Path& from, const Path& to) { Write(to, Read(from)); }
    /// Whatever happens, the file ends up with all of its old bytes or all of the new ones, and when it returns the
    /// new ones are on the disk.
    void Replace(const Path& file, std::string_view bytes);
    /// Moves whatever stands at the name, of any kind, out of the way under the first free name of "<file>.<reason>",
    /// "<file>.<reason>.2", "<file>.<reason>.3" and so on, and returns that name once the move is on the disk. With
    /// `as`, the names are made from that one in place of `file`.
    Path SetAside(const Path& file, std::string_view reason, const Path& as = {});

protected:
    /// Runs the steps of a change at the path that takes several, such as Replace and SetAside, as one: where the file
    /// system can tell, all of them land in the same folder or are refused.
    virtual void AsOneChange(const Path& /*path*/, const std::function<void()>& steps) { steps(); }
};

/// The files that come with the game, such as the assets, the font and the settings, which it only ever reads. It has
/// no operation that changes anything, so nothing that goes through it can pass the data folder's lock.
class InstalledFiles {
public:
    /// As Files::Read: follows links, but refuses what is not a regular file without waiting on it.
    std::string Read(const Path& file) const;
    /// Opens what Read would read, for reading only, so that it can be read as it is needed rather than all at once.
    FileDescriptor OpenToRead(const Path& file) const;
};

/// The disk. Below the folder of its lock, every operation goes through the lock's open folder, one name at a time,
/// and follows no link at any step, the folders on the way included: whatever stands at a path, the game reads and
/// writes only in the folder that it holds. Paths outside that folder are taken as they stand.
class DiskFiles : public Files {
public:
    /// Holds no folder: for the programs and tests that prepare or look at a data folder from outside a game.
    DiskFiles() = default;
    /// Every change below the lock's folder first confirms that this game still holds it.
    explicit DiskFiles(const FolderLock& lock);

    EntryKind KindOf(const Path& path) override;
    std::vector<Path> List(const Path& folder) override;
    /// Below the lock's folder, a link is refused there as anywhere else on the way.
    std::string Read(const Path& file) override;
    std::string ReadOwnFile(const Path& file) override;
    std::string ReadOwnFileUpTo(const Path& file, std::size_t limit) override;
    void Write(const Path& file, std::string_view bytes) override;
    void Flush(const Path& path) override;
    void CreateFolders(const Path& folder) override;
    /// A link inside a folder is removed, never entered.
    void Remove(const Path& path) override;
    void Rename(const Path& from, const Path& to) override;

protected:
    /// Below the lock's folder, the steps are one FolderLock::Work.
    void AsOneChange(const Path& path, const std::function<void()>& steps) override;
    /// Runs in Write between the removal of what stood at the name and the creation of the new file, so that a test
    /// can put something in that place at that moment.
    virtual void BeforeCreating(const Path& /*file*/) {}

private:
    /// Whether the path lies in the folder of this game's lock.
    bool Holds(const Path& path) const;
    void BeforeChanging(const Path& path);
    /// The path below the lock's folder, or nothing when the path lies outside it or there is no lock.
    std::optional<Path> Beneath(const Path& path) const;

    /// Shares what it holds with the device's lock.
    std::shared_ptr<FolderLock> lock_;
};

} // namespace ink
