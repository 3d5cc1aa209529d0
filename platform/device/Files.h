#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace ink {

using Path = std::filesystem::path;

/// Its message names the file and the reason, and its code, where the system gave one, says what went wrong.
class FileError : public std::runtime_error {
public:
    explicit FileError(const std::string& message, std::error_code code = {})
        : std::runtime_error(message), code_(code) {}

    std::error_code Code() const { return code_; }

private:
    std::error_code code_;
};

/// The file system. Every operation that fails throws a FileError.
class Files {
public:
    virtual ~Files() = default;

    virtual bool Exists(const Path& path) = 0;
    virtual bool IsFolder(const Path& path) = 0;
    /// The entries of a folder, sorted.
    virtual std::vector<Path> List(const Path& folder) = 0;
    /// Refuses what is not a regular file, such as a folder, a pipe or a device, without waiting on it.
    virtual std::string Read(const Path& file) = 0;

    /// Creates or replaces the file in place. The bytes are safe from a power cut only after Flush.
    virtual void Write(const Path& file, std::string_view bytes) = 0;
    /// Waits until a file's bytes, or a folder's entries, are on the disk.
    virtual void Flush(const Path& path) = 0;
    virtual void CreateFolders(const Path& folder) = 0;
    /// Removes a file, or a folder with all it holds. One that is not there is no failure.
    virtual void Remove(const Path& path) = 0;
    /// Atomic; replaces a file at `to`.
    virtual void Rename(const Path& from, const Path& to) = 0;

    void Copy(const Path& from, const Path& to) { Write(to, Read(from)); }
    /// Whatever happens, the file ends up with all of its old bytes or all of the new ones.
    void Replace(const Path& file, std::string_view bytes);
};

class DiskFiles : public Files {
public:
    bool Exists(const Path& path) override;
    bool IsFolder(const Path& path) override;
    std::vector<Path> List(const Path& folder) override;
    std::string Read(const Path& file) override;
    void Write(const Path& file, std::string_view bytes) override;
    void Flush(const Path& path) override;
    void CreateFolders(const Path& folder) override;
    void Remove(const Path& path) override;
    void Rename(const Path& from, const Path& to) override;
};

} // namespace ink
