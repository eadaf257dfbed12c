// Runs the main scene headless from a new game for a number of seconds, paced to real time, with SDL's disk
// audio driver writing the mixed sound to a file, and saves it as a WAV file to listen to.
//   record_audio SECONDS OUT.wav [--check] [--music PERCENT] [--effects PERCENT]
// --music and --effects store the volume settings in the new game's record before the scene loads (the other
// one at a new game's 50). With --check it also listens, for what those volumes should give: music at a volume
// above 0 plays throughout once the field starts it, from silence without a click; at 0 nothing sounds away
// from the effects. Every pop of generator 1 comes through at an effect volume above 0 and none at 0. No sample
// may reach full scale (clipping). It prints what it measured and fails when a check does not hold.
// The run uses a fresh store in a temporary folder and a fixed seed.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "core/DateStamp.h"
#include "core/SaveData.h"
#include "core/SaveDataJson.h"
#include "engine/app/GameHost.h"
#include "engine/audio/AudioService.h"
#include "engine/random/Random.h"
#include "engine/store/DeviceStore.h"
#include "engine/store/StoreWriter.h"
#include "scene/MainScene.h"
#include "sound/SoundClips.h"
#include "sound/SoundManager.h"

namespace {

constexpr float kFrameDelta = 1.0f / 45.0f;
constexpr std::uint64_t kSeed = 20240101;

std::vector<std::int16_t> ReadRaw(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::copy_n(bytes.data(), samples.size() * 2, reinterpret_cast<char*>(samples.data()));
    return samples;
}

void Put32(std::ofstream& out, std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); }
void Put16(std::ofstream& out, std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); }

bool WriteWav(const std::string& path, const std::vector<std::int16_t>& samples, int rate, int channels) {
    std::ofstream out(path, std::ios::binary);
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    Put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, static_cast<std::uint16_t>(channels));
    Put32(out, static_cast<std::uint32_t>(rate));
    Put32(out, static_cast<std::uint32_t>(rate * channels * 2));
    Put16(out, static_cast<std::uint16_t>(channels * 2));
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, bytes);
    out.write(reinterpret_cast<const char*>(samples.data()), bytes);
    return static_cast<bool>(out);
}

// Energy at one frequency over a window of the left+right mix (Goertzel).
double ToneEnergy(const std::vector<float>& mono, std::size_t from, std::size_t count, double freq, int rate) {
    const double w = 2.0 * std::numbers::pi * freq / rate;
    const double c = 2.0 * std::cos(w);
    double s1 = 0.0, s2 = 0.0;
    for (std::size_t i = from; i < from + count && i < mono.size(); ++i) {
        const double s = mono[i] + c * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    return (s1 * s1 + s2 * s2 - c * s1 * s2) / static_cast<double>(count * count);
}

// The volume settings the run starts with: a new game's, or the ones given on the command line.
struct Volumes {
    int music = 50;
    int effects = 50;
    bool given = false;
};

// What the game started while it was recorded, in seconds into the recording.
struct Started {
    std::vector<double> pops;     // generator 1's pop
    std::vector<double> effects;  // every effect
};

// The recording as the checks hear it: interleaved samples and the left+right mix.
struct Recording {
    const std::vector<std::int16_t>& samples;
    int rate;
    int channels;
    std::vector<float> mono;

    std::size_t frames() const { return mono.size(); }
};

double Decibels(double power) { return 10.0 * std::log10(std::max(power, 1e-12)); }

// Mean power of the mix over [from, from + count).
double Power(const Recording& rec, std::size_t from, std::size_t count) {
    double sum = 0.0;
    for (std::size_t i = from; i < from + count; ++i) sum += static_cast<double>(rec.mono[i]) * rec.mono[i];
    return sum / static_cast<double>(count);
}

// No sample reaches full scale.
bool CheckClipping(const Recording& rec) {
    int peak = 0;
    std::size_t fullScale = 0;
    for (const std::int16_t v : rec.samples) {
        peak = std::max(peak, std::abs(static_cast<int>(v)));
        if (v >= 32767 || v <= -32767) ++fullScale;
    }
    std::printf("listen: %.1f s recorded, peak %.1f dBFS, %zu samples at full scale\n",
                static_cast<double>(rec.frames()) / rec.rate, 20.0 * std::log10(std::max(peak, 1) / 32768.0), fullScale);
    if (fullScale == 0 && peak < 32000) return true;
    std::printf("listen: FAIL the mix clips\n");
    return false;
}

// Music heard: from the moment the field starts it (the recording begins with the device, before the scene has
// made its clips) it rises from silence without a click, and every second is audible (above -45 dBFS RMS).
bool CheckMusicHeard(const Recording& rec) {
    std::size_t music = 0;
    while (music < rec.frames() && std::fabs(rec.mono[music]) < 1e-3f) ++music;
    const auto second = static_cast<std::size_t>(rec.rate);
    std::printf("listen: the music starts at %.2f s\n", static_cast<double>(music) / rec.rate);
    if (music + 5 * second > rec.frames()) {
        std::printf("listen: FAIL the music starts too late or not at all\n");
        return false;
    }
    bool ok = true;
    // A click is a jump between neighbouring samples out of silence; the rise keeps each step tiny.
    const auto channels = static_cast<std::size_t>(rec.channels);
    const std::size_t from = music - std::min(music, second / 10);
    const std::size_t to = std::min(rec.frames() - 1, music + second / 20);
    int step = 0;
    for (std::size_t f = from; f < to; ++f)
        for (std::size_t c = 0; c < channels; ++c)
            step = std::max(step, std::abs(rec.samples[(f + 1) * channels + c] - rec.samples[f * channels + c]));
    std::printf("listen: the music's start steps by at most %d between samples\n", step);
    if (step > 328) {  // 1% of full scale
        std::printf("listen: FAIL the music starts with a click\n");
        ok = false;
    }
    double quietest = 0.0;
    for (std::size_t at = music; at + second <= rec.frames(); at += second)
        quietest = std::min(quietest, Decibels(Power(rec, at, second)));
    std::printf("listen: quietest second %.1f dBFS RMS\n", quietest);
    if (quietest < -45.0) {
        std::printf("listen: FAIL the music drops out\n");
        ok = false;
    }
    return ok;
}

// No music: away from the effects (a little before each start, since on a busy machine the driver's writes
// fall behind the wall clock, to after its end) no 20 ms of the recording rises above -70 dBFS RMS.
bool CheckMusicSilent(const Recording& rec, const std::vector<double>& effects) {
    const auto window = static_cast<std::size_t>(rec.rate / 50);
    const auto nearEffect = [&](double from, double to) {
        return std::any_of(effects.begin(), effects.end(), [&](double t) { return to > t - 0.8 && from < t + 0.8; });
    };
    double loudest = -120.0;
    std::size_t heardFrames = 0;
    for (std::size_t at = 0; at + window <= rec.frames(); at += window) {
        const double from = static_cast<double>(at) / rec.rate;
        if (nearEffect(from, from + static_cast<double>(window) / rec.rate)) continue;
        loudest = std::max(loudest, Decibels(Power(rec, at, window)));
        heardFrames += window;
    }
    const double seconds = static_cast<double>(heardFrames) / rec.rate;
    std::printf("listen: away from the effects (%.1f s) the loudest 20 ms is %.1f dBFS RMS\n", seconds, loudest);
    if (seconds < 5.0) {
        std::printf("listen: FAIL too little of the recording lies away from the effects\n");
        return false;
    }
    if (loudest <= -70.0) return true;
    std::printf("listen: FAIL music plays at a music volume of 0\n");
    return false;
}

// Pops: each one the game started stands out at generator 1's pitch when `heard`: a 20 ms window near it carries
// far more energy there than the recording usually does (a pop is thousands of times above, the music's own
// notes at that pitch a few tens); when not, none does. The window looks a little earlier too: on a busy machine
// the driver's writes fall behind the wall clock.
bool CheckPops(const Recording& rec, const std::vector<double>& pops, bool heard) {
    const auto window = static_cast<std::size_t>(rec.rate / 50);
    std::vector<double> energy;
    for (std::size_t at = 0; at + window <= rec.frames(); at += window)
        energy.push_back(ToneEnergy(rec.mono, at, window, SoundClips::SpawnPitch(1), rec.rate));
    std::vector<double> sorted = energy;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(sorted.size() / 2), sorted.end());
    const double median = std::max(sorted[sorted.size() / 2], 1e-12);
    std::size_t count = 0;
    for (double t : pops) {
        double loudest = 0.0;
        for (double dt = -0.6; dt <= 0.3; dt += 0.02) {
            const auto k = static_cast<long>((t + dt) * 50.0);
            if (k >= 0 && k < static_cast<long>(energy.size())) loudest = std::max(loudest, energy[static_cast<std::size_t>(k)]);
        }
        count += loudest > 300.0 * median ? 1 : 0;
        std::printf("listen: pop at %.2f s, x%.0f the usual level at its pitch\n", t, loudest / median);
    }
    std::printf("listen: %zu of %zu pops of generator 1 heard\n", count, pops.size());
    if (pops.size() < 3) {
        std::printf("listen: FAIL generator 1 started too few pops\n");
        return false;
    }
    if (heard && count < pops.size()) {
        std::printf("listen: FAIL spawn sounds do not come through the music\n");
        return false;
    }
    if (!heard && count > 0) {
        std::printf("listen: FAIL spawn sounds play at an effect volume of 0\n");
        return false;
    }
    return true;
}

// Listens to the recording for what the volumes should give; prints the measures and returns whether every
// check holds.
bool Check(const std::vector<std::int16_t>& samples, int rate, int channels, const Started& started, const Volumes& volumes) {
    Recording rec{samples, rate, channels, std::vector<float>(samples.size() / static_cast<std::size_t>(channels))};
    for (std::size_t f = 0; f < rec.frames(); ++f) {
        float sum = 0.0f;
        for (std::size_t c = 0; c < static_cast<std::size_t>(channels); ++c)
            sum += static_cast<float>(samples[f * static_cast<std::size_t>(channels) + c]) / 32768.0f;
        rec.mono[f] = sum / static_cast<float>(channels);
    }
    std::printf("listen: music volume %d, effect volume %d\n", volumes.music, volumes.effects);
    bool ok = CheckClipping(rec);
    if (static_cast<double>(rec.frames()) / rate < 5.0) {
        std::printf("listen: FAIL the recording is too short\n");
        return false;
    }
    ok &= volumes.music > 0 ? CheckMusicHeard(rec) : CheckMusicSilent(rec, started.effects);
    ok &= CheckPops(rec, started.pops, volumes.effects > 0);
    return ok;
}

// Notes the moment an effect starts on an effect source (a source that was idle is playing), and whether it is
// generator 1's pop (clip 1).
void NoteEffects(Started& started, std::chrono::steady_clock::time_point opened) {
    static std::array<bool, SoundManager::kEffectSources> wasPlaying{};
    SoundManager* sound = SoundManager::Inst();
    if (!sound) return;
    for (std::size_t i = 0; i < wasPlaying.size(); ++i) {
        const engine::AudioSource* source = sound->SEsources[i].get();
        const bool playing = source && source->isPlaying();
        if (playing && !wasPlaying[i]) {
            const double at = std::chrono::duration<double>(std::chrono::steady_clock::now() - opened).count();
            started.effects.push_back(at);
            if (source->clip() == 1) started.pops.push_back(at);
        }
        wasPlaying[i] = playing;
    }
}

// A percent from 0 to 100 written in full; false otherwise.
bool ParsePercent(const char* text, int& percent) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 0 || value > 100) return false;
    percent = static_cast<int>(value);
    return true;
}

// A new game's record holding the volume settings.
std::string RecordWith(const Volumes& volumes) {
    SaveData record;
    record.lastSaveDate = DateStamp::Now();
    record.setting = S_Setting{volumes.effects, volumes.music};
    return SaveDataJson::ToText(record);
}

}  // namespace

int main(int argc, char** argv) {
    const char* usage = "usage: record_audio SECONDS OUT.wav [--check] [--music PERCENT] [--effects PERCENT]\n";
    if (argc < 3) {
        std::fprintf(stderr, "%s", usage);
        return 2;
    }
    char* end = nullptr;
    const double seconds = std::strtod(argv[1], &end);
    if (*end != '\0' || !(seconds > 0.0) || seconds > 600.0) {
        std::fprintf(stderr, "record_audio: SECONDS must be a number above 0 and up to 600, not '%s'\n", argv[1]);
        return 2;
    }
    const std::string out = argv[2];
    bool check = false;
    Volumes volumes;
    for (int i = 3; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--check") {
            check = true;
            continue;
        }
        int* percent = option == "--music" ? &volumes.music : option == "--effects" ? &volumes.effects : nullptr;
        if (!percent || i + 1 == argc) {
            std::fprintf(stderr, "%s", usage);
            return 2;
        }
        if (!ParsePercent(argv[++i], *percent)) {
            std::fprintf(stderr, "record_audio: %s takes a whole percent from 0 to 100, not '%s'\n", option.c_str(), argv[i]);
            return 2;
        }
        volumes.given = true;
    }

    std::error_code ec;
    const auto folder = std::filesystem::temp_directory_path(ec) / ("ballisles-audio-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder, ec);
    const auto raw = folder / "mix.raw";
    // The disk driver writes the mix to the file as it plays, in real time.
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", raw.string().c_str(), 1);
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::DeviceStore::SetFolder(folder.string());
    engine::Random::Seed(kSeed);
    if (volumes.given && !engine::DeviceStore::Get()->SetString("key_playerSaveData", RecordWith(volumes))) {
        std::fprintf(stderr, "record_audio: cannot store the volume settings\n");
        return 1;
    }

    engine::AudioService& audio = engine::AudioService::Get();
    const auto opened = std::chrono::steady_clock::now();  // the recording starts with the device
    if (!audio.available()) {
        std::fprintf(stderr, "record_audio: the disk audio driver did not open\n");
        return 1;
    }
    const int rate = audio.sampleRate();
    Started started;
    {
        engine::GameHost host;
        host.Load(scene::BuildMainScene);
        const int frames = static_cast<int>(seconds / kFrameDelta + 0.5);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < frames; ++i) {
            host.runtime().Step(kFrameDelta);
            NoteEffects(started, opened);
            std::this_thread::sleep_until(start + std::chrono::duration<double>((i + 1) * static_cast<double>(kFrameDelta)));
        }
        engine::StoreWriter::WaitUntilIdle();
    }
    engine::AudioService::Shutdown();  // the file is complete once the device is closed

    const std::vector<std::int16_t> samples = ReadRaw(raw);
    const bool written = WriteWav(out, samples, rate, 2);
    engine::DeviceStore::Install(nullptr);
    std::filesystem::remove_all(folder, ec);
    if (!written) {
        std::fprintf(stderr, "record_audio: cannot write '%s'\n", out.c_str());
        return 1;
    }
    std::printf("record_audio: %.1f s of the main scene -> %s\n", static_cast<double>(samples.size()) / 2.0 / rate,
                out.c_str());
    return check && !Check(samples, rate, 2, started, volumes) ? 1 : 0;
}
