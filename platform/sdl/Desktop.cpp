#include "platform/sdl/Desktop.h"

#include <map>
#include <optional>

#include <SDL_mixer.h>

#include "platform/base/Numbers.h"
#include "platform/device/Log.h"
#include "platform/sdl/FileStream.h"
#include "platform/sdl/Owned.h"

namespace ink {
namespace {

/// The form that the game's sounds are stored in, so that loading converts nothing.
constexpr int sampleRate = 22050;
constexpr int bufferedSamples = 512;
constexpr int channelCount = 16;

class MixerSpeaker : public Speaker {
public:
    MixerSpeaker() { Mix_AllocateChannels(channelCount); }
    ~MixerSpeaker() override {
        Mix_HaltChannel(-1);
        for (const auto& [file, sound] : sounds_)
            Mix_FreeChunk(sound);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    /// A sound that cannot be loaded is logged once and then stays silent: the game goes on without it.
    void Play(int channel, const Path& sound, bool loop) override {
        const auto [known, added] = sounds_.try_emplace(sound, nullptr);
        if (added)
            known->second = Load(sound);
        if (known->second != nullptr)
            Mix_PlayChannel(channel, known->second, loop ? -1 : 0);
    }
    void Stop(int channel) override {
        if (IsPlaying(channel))
            Mix_HaltChannel(channel);
    }
    void SetVolume(int channel, float volume) override { Mix_Volume(channel, RoundToInt(volume * MIX_MAX_VOLUME)); }
    bool IsPlaying(int channel) override { return Mix_Playing(channel) != 0; }

private:
    /// Opened through the file layer, so that a pipe or a device at the name keeps no one waiting, and read as the
    /// chunk is decoded: the chunk holds the samples, so the file is not needed after.
    static Mix_Chunk* Load(const Path& sound) {
        std::optional<FileDescriptor> file;
        try {
            file.emplace(InstalledFiles().OpenToRead(sound));
        } catch (const FileError& failure) {
            Log::Error("cannot load the sound {}: {}; it is left out", sound.string(), failure.what());
            return nullptr;
        }
        SDL_RWops* source = OpenStream(*file, sound);
        Mix_Chunk* chunk = source != nullptr ? Mix_LoadWAV_RW(source, 1) : nullptr;
        if (chunk == nullptr)
            Log::Error("cannot load the sound {}: {}; it is left out", sound.string(), Mix_GetError());
        return chunk;
    }

    std::map<Path, Mix_Chunk*> sounds_;
};

class BrowserOpener : public UrlOpener {
public:
    void Open(const std::string& url) override {
        if (SDL_OpenURL(url.c_str()) != 0)
            Log::Warning("cannot open {}: {}", url, SDL_GetError());
    }
};

} // namespace

Path UserDataFolder(const std::string& application) {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath(application.c_str(), "data"), &SDL_free);
    if (!folder)
        throw FatalError(std::string("cannot create the data folder: ") + SDL_GetError());
    return folder.get();
}

std::unique_ptr<Speaker> OpenSpeaker() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 1, bufferedSamples, nullptr, 0) == 0)
        return std::make_unique<MixerSpeaker>();
    Log::Warning("no audio device, the game runs silent: {}", SDL_GetError());
    return std::make_unique<Speaker>();
}

void ShowMessageWindow(const std::string& title, const std::string& text) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return;
    // Drivers whose windows nobody sees; SDL would still try the desktop's own message window past them.
    const char* const driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr && std::string_view(driver) != "dummy" && std::string_view(driver) != "offscreen") {
        // The simple message window would name its button in English.
        const SDL_MessageBoxButtonData button{
            SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "确定"};
        const SDL_MessageBoxData message{
            SDL_MESSAGEBOX_ERROR, nullptr, title.c_str(), text.c_str(), 1, &button, nullptr};
        if (int pressed = 0; SDL_ShowMessageBox(&message, &pressed) != 0)
            Log::Warning("cannot show a message window: {}", SDL_GetError());
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<UrlOpener> MakeBrowserOpener() { return std::make_unique<BrowserOpener>(); }

} // namespace ink
