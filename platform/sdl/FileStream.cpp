#include "platform/sdl/FileStream.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "platform/device/Log.h"

namespace ink {
namespace {

/// A stream over a file that it does not own, with a position of its own. It frees itself when it is closed.
class FileStream {
public:
    /// Nothing when the file's size cannot be known.
    static SDL_RWops* Open(const FileDescriptor& file, const Path& name) {
        struct stat status {};
        SDL_RWops* stream = fstat(file.Get(), &status) == 0 ? SDL_AllocRW() : nullptr;
        if (stream == nullptr)
            return nullptr;
        stream->type = SDL_RWOPS_UNKNOWN;
        stream->hidden.unknown.data1 = new FileStream(file.Get(), status.st_size, name);
        stream->size = Size;
        stream->seek = Seek;
        stream->read = Read;
        stream->write = Write;
        stream->close = Close;
        return stream;
    }

private:
    FileStream(int descriptor, Sint64 size, const Path& name) : descriptor_(descriptor), size_(size), name_(name) {}

    static FileStream& Of(SDL_RWops* stream) { return *static_cast<FileStream*>(stream->hidden.unknown.data1); }

    static Sint64 Size(SDL_RWops* stream) { return Of(stream).size_; }

    static Sint64 Seek(SDL_RWops* stream, Sint64 offset, int whence) {
        FileStream& file = Of(stream);
        const Sint64 from = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? file.position_ : file.size_;
        if (from + offset < 0)
            return SDL_SetError("a seek before the start of the file");
        return file.position_ = from + offset;
    }

    /// Small reads, of which the font library makes many, are served from a block read at once.
    static std::size_t Read(SDL_RWops* stream, void* bytes, std::size_t size, std::size_t count) {
        FileStream& file = Of(stream);
        const std::size_t wanted = size * count;
        if (wanted < file.block_.size() && !file.Holds(file.position_, wanted)) {
            file.blockStart_ = file.position_;
            file.blockLength_ = file.ReadAt(file.position_, file.block_.data(), file.block_.size());
        }
        std::size_t got = 0;
        if (file.Holds(file.position_, wanted)) {
            const auto offset = static_cast<std::size_t>(file.position_ - file.blockStart_);
            got = std::min(wanted, file.blockLength_ - offset);
            std::memcpy(bytes, file.block_.data() + offset, got);
        } else {
            got = file.ReadAt(file.position_, static_cast<char*>(bytes), wanted);
        }
        file.position_ += static_cast<Sint64>(got);
        return size == 0 ? 0 : got / size;
    }

    /// Whether the block holds the bytes from `position` on, as many of `length` as the file has.
    bool Holds(Sint64 position, std::size_t length) const {
        const Sint64 end = blockStart_ + static_cast<Sint64>(blockLength_);
        return position >= blockStart_ && position <= end &&
               (position + static_cast<Sint64>(length) <= end || end >= size_);
    }

    /// As many bytes as there are, up to `length`, from `position` on. A file that has lost bytes since it was opened,
    /// or that the disk fails to give, is logged once: what it lacks reads as its end.
    std::size_t ReadAt(Sint64 position, char* into, std::size_t length) {
        std::size_t got = 0;
        int failure = 0;
        while (got < length) {
            const ssize_t read = pread(descriptor_, into + got, length - got, position + static_cast<Sint64>(got));
            if (read < 0 && errno == EINTR)
                continue;
            if (read < 0)
                failure = errno;
            if (read <= 0)
                break;
            got += static_cast<std::size_t>(read);
        }
        if (got < length && position + static_cast<Sint64>(got) < size_ && !reported_) {
            reported_ = true;
            Log::Error("cannot read all of {}: {}", name_.string(),
                       failure != 0 ? std::generic_category().message(failure)
                                    : "it is shorter than when it was opened");
        }
        return got;
    }

    static std::size_t Write(SDL_RWops* /*stream*/, const void* /*bytes*/, std::size_t /*size*/,
                             std::size_t /*count*/) {
        SDL_SetError("the file is open for reading only");
        return 0;
    }

    static int Close(SDL_RWops* stream) {
        delete &Of(stream);
        SDL_FreeRW(stream);
        return 0;
    }

    int descriptor_;
    Sint64 size_;
    Sint64 position_ = 0;
    std::array<char, 4096> block_{};
    Sint64 blockStart_ = 0;
    std::size_t blockLength_ = 0;
    Path name_;
    bool reported_ = false;
};

} // namespace

SDL_RWops* OpenStream(const FileDescriptor& file, const Path& name) { return FileStream::Open(file, name); }

} // namespace ink
