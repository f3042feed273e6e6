#include "engine/audio/OpenAlDevice.h"

#include "engine/audio/SoundFile.h"
#include "engine/log/Log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <set>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {

// OpenAL Soft mixes 256 mono sources by default; the game never needs more
// than a few dozen at once, and a voice past this plays silently.
constexpr std::size_t kMostSources = 128;

// Our world is left-handed (z forward), OpenAL's right-handed (-z forward).
void put(ALuint source, ALenum what, const Vec3& v) {
    alSource3f(source, what, v.x, v.y, -v.z);
}

} // namespace

struct OpenAlDevice::Output {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::unordered_map<const AudioClip*, ALuint> buffers;
    std::set<const AudioClip*> unreadable;
    std::vector<ALuint> idle;
    std::size_t made = 0;
    std::unordered_map<Voice, ALuint> voices;
    Voice next = 1;
    std::set<ALenum> told;
    // A frame's changes of gain and place reach the mixer together, at its
    // end, where OpenAL can hold them back; none when it cannot.
    LPALDEFERUPDATESSOFT deferUpdates = nullptr;
    LPALPROCESSUPDATESSOFT processUpdates = nullptr;
    bool deferring = false;
    // Current on the thread that opened it as well, each call finds the
    // context without taking OpenAL's lock over every context.
    PFNALCSETTHREADCONTEXTPROC setThreadContext = nullptr;
    // Whether OpenAL was called since its errors were last read: only a call raises one.
    bool called = false;

    ~Output() {
        for (const auto& [voice, source] : voices)
            idle.push_back(source);
        for (ALuint source : idle) {
            alSourceStop(source);
            alDeleteSources(1, &source);
        }
        for (const auto& [clip, buffer] : buffers)
            alDeleteBuffers(1, &buffer);
        if (setThreadContext) setThreadContext(nullptr);
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    // The buffer of a clip's file, read on first use; 0 when it has none.
    ALuint bufferOf(const AudioClip& clip) {
        if (const auto found = buffers.find(&clip); found != buffers.end()) return found->second;
        if (clip.file.empty() || unreadable.contains(&clip)) return 0;
        SoundFile sound;
        if (const Refusal refusal = SoundFile::read(clip.file, sound)) {
            unreadable.insert(&clip);
            Log::warning("audio: clip '{}' plays silently: {}", clip.name, refusal.reason());
            return 0;
        }
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO16, sound.samples.data(),
                     static_cast<ALsizei>(sound.samples.size() * sizeof(std::int16_t)),
                     sound.sampleRate);
        buffers.emplace(&clip, buffer);
        return buffer;
    }

    ALuint takeSource() {
        if (!idle.empty()) {
            const ALuint source = idle.back();
            idle.pop_back();
            return source;
        }
        if (made == kMostSources) return 0;
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) return 0;
        ++made;
        // The distance is already in the gain: OpenAL only pans.
        alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
#ifndef __EMSCRIPTEN__
        // The browser's OpenAL caps no gain, and refuses a cap above 1.
        alSourcef(source, AL_MAX_GAIN, 4.0f);
#endif
        return source;
    }

    void holdBack() {
        if (deferring || !deferUpdates) return;
        deferUpdates();
        deferring = true;
    }

    void apply(ALuint source, const VoiceState& state) {
        alSourcef(source, AL_GAIN, state.gain);
        alSourcei(source, AL_LOOPING, state.loop ? AL_TRUE : AL_FALSE);
        alSourcei(source, AL_SOURCE_RELATIVE, state.positional ? AL_FALSE : AL_TRUE);
        put(source, AL_POSITION, state.positional ? state.position : Vec3(0.0f));
    }
};

std::unique_ptr<OpenAlDevice> OpenAlDevice::open(std::string& why) {
    auto output = std::make_unique<Output>();
    output->device = alcOpenDevice(nullptr);
    if (!output->device) {
        why = "no OpenAL output device";
        return nullptr;
    }
    output->context = alcCreateContext(output->device, nullptr);
    if (!output->context || !alcMakeContextCurrent(output->context)) {
        why = "the OpenAL output device gave no context";
        return nullptr;
    }
    if (alcIsExtensionPresent(output->device, "ALC_EXT_thread_local_context")) {
        output->setThreadContext = reinterpret_cast<PFNALCSETTHREADCONTEXTPROC>(
            alcGetProcAddress(output->device, "alcSetThreadContext"));
        if (output->setThreadContext && !output->setThreadContext(output->context))
            output->setThreadContext = nullptr;
    }
    alDistanceModel(AL_NONE);
    output->called = true;
    if (alIsExtensionPresent("AL_SOFT_deferred_updates")) {
        output->deferUpdates =
            reinterpret_cast<LPALDEFERUPDATESSOFT>(alGetProcAddress("alDeferUpdatesSOFT"));
        output->processUpdates =
            reinterpret_cast<LPALPROCESSUPDATESSOFT>(alGetProcAddress("alProcessUpdatesSOFT"));
        if (!output->processUpdates) output->deferUpdates = nullptr;
    }
    return std::unique_ptr<OpenAlDevice>(new OpenAlDevice(std::move(output)));
}

OpenAlDevice::OpenAlDevice(std::unique_ptr<Output> output) : output_(std::move(output)) {
}

OpenAlDevice::~OpenAlDevice() = default;

void OpenAlDevice::setListener(const Vec3& position, const Quat& rotation, float gain) {
    output_->called = true;
    output_->holdBack();
    const Vec3 at = rotation * Vec3(0.0f, 0.0f, 1.0f);
    const Vec3 up = rotation * Vec3(0.0f, 1.0f, 0.0f);
    const ALfloat orientation[6] = {at.x, at.y, -at.z, up.x, up.y, -up.z};
    alListener3f(AL_POSITION, position.x, position.y, -position.z);
    alListenerfv(AL_ORIENTATION, orientation);
    alListenerf(AL_GAIN, gain);
}

AudioDevice::Voice OpenAlDevice::start(const VoiceState& state, float offset) {
    const Voice voice = output_->next++;
    output_->called = true;
    const ALuint buffer = state.clip ? output_->bufferOf(*state.clip) : 0;
    if (!buffer) return voice;
    const ALuint source = output_->takeSource();
    if (!source) return voice;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    output_->apply(source, state);
    // A voice joined late starts where its clock is; one past its end is over.
    if (offset > 0.0f && offset < state.clip->length) alSourcef(source, AL_SEC_OFFSET, offset);
    alSourcePlay(source);
    output_->voices.emplace(voice, source);
    return voice;
}

// A voice keeps its clip and flags (a change of them is a new voice): only
// its gain and place move.
void OpenAlDevice::update(Voice voice, const VoiceState& state) {
    const auto found = output_->voices.find(voice);
    if (found == output_->voices.end()) return;
    output_->called = true;
    output_->holdBack();
    alSourcef(found->second, AL_GAIN, state.gain);
    if (state.positional) put(found->second, AL_POSITION, state.position);
}

void OpenAlDevice::stop(Voice voice) {
    const auto found = output_->voices.find(voice);
    if (found == output_->voices.end()) return;
    output_->called = true;
    // A clip that ran out on its own needs no stop, which would wait for the mixer.
    ALint state = AL_STOPPED;
    alGetSourcei(found->second, AL_SOURCE_STATE, &state);
    if (state != AL_STOPPED) alSourceStop(found->second);
    alSourcei(found->second, AL_BUFFER, 0);
    output_->idle.push_back(found->second);
    output_->voices.erase(found);
}

void OpenAlDevice::load(const AudioClip& clip) {
    output_->called = true;
    output_->bufferOf(clip);
}

void OpenAlDevice::endFrame() {
    if (output_->deferring) {
        output_->processUpdates();
        output_->deferring = false;
    }
    if (!output_->called) return;
    output_->called = false;
    const ALenum error = alGetError();
    if (error == AL_NO_ERROR || output_->told.contains(error)) return;
    output_->told.insert(error);
    const ALchar* text = alGetString(error);
    Log::warning("audio: OpenAL error {}", text ? text : "(unknown)");
}

} // namespace engine
