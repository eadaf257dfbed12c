// Runs the main scene headless from a new game for a number of seconds, paced to real time, with SDL's disk
// audio driver writing the mixed sound to a file, and saves it as a WAV file to listen to.
//   record_audio SECONDS OUT.wav [--check]
// With --check it also listens: the music must play throughout once the field starts it, every pop of
// generator 1 must come through it, and no sample may reach full scale (clipping). It prints what it measured and fails when a check does not hold.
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

// Listens to the recording; prints the measures and returns whether every check holds. `pops` are the
// moments (seconds into the recording) at which the game started generator 1's pop.
bool Check(const std::vector<std::int16_t>& samples, int rate, int channels, const std::vector<double>& pops) {
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    std::vector<float> mono(frames);
    int peak = 0;
    std::size_t fullScale = 0;
    for (std::size_t f = 0; f < frames; ++f) {
        float sum = 0.0f;
        for (int c = 0; c < channels; ++c) {
            const int v = samples[f * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
            peak = std::max(peak, std::abs(v));
            if (v >= 32767 || v <= -32767) ++fullScale;
            sum += static_cast<float>(v) / 32768.0f;
        }
        mono[f] = sum / static_cast<float>(channels);
    }
    bool ok = true;
    const double seconds = static_cast<double>(frames) / rate;
    std::printf("listen: %.1f s recorded, peak %.1f dBFS, %zu samples at full scale\n", seconds,
                20.0 * std::log10(std::max(peak, 1) / 32768.0), fullScale);
    if (seconds < 5.0) {
        std::printf("listen: FAIL the recording is too short\n");
        return false;
    }
    if (fullScale > 0 || peak >= 32000) {
        std::printf("listen: FAIL the mix clips\n");
        ok = false;
    }

    // Music: from the moment the field starts it (the recording begins with the device, before the scene has
    // made its clips), every second is audible (above -45 dBFS RMS).
    std::size_t music = 0;
    while (music < frames && std::fabs(mono[music]) < 1e-3f) ++music;
    const auto second = static_cast<std::size_t>(rate);
    std::printf("listen: the music starts at %.2f s\n", static_cast<double>(music) / rate);
    if (music + 5 * second > frames) {
        std::printf("listen: FAIL the music starts too late or not at all\n");
        return false;
    }
    double quietest = 0.0;
    bool first = true;
    for (std::size_t at = music; at + second <= frames; at += second) {
        double sum = 0.0;
        for (std::size_t i = at; i < at + second; ++i) sum += static_cast<double>(mono[i]) * mono[i];
        const double db = 10.0 * std::log10(std::max(sum / static_cast<double>(second), 1e-12));
        quietest = first ? db : std::min(quietest, db);
        first = false;
    }
    std::printf("listen: quietest second %.1f dBFS RMS\n", quietest);
    if (quietest < -45.0) {
        std::printf("listen: FAIL the music drops out\n");
        ok = false;
    }

    // Pops: each one the game started stands out at generator 1's pitch: a 20 ms window near it carries far more
    // energy there than the recording usually does (a pop is thousands of times above, the music's own notes at
    // that pitch a few tens). The window looks a little earlier too: on a busy machine the driver's writes fall
    // behind the wall clock.
    const auto window = static_cast<std::size_t>(rate / 50);
    std::vector<double> energy;
    for (std::size_t at = 0; at + window <= frames; at += window)
        energy.push_back(ToneEnergy(mono, at, window, SoundClips::SpawnPitch(1), rate));
    std::vector<double> sorted = energy;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(sorted.size() / 2), sorted.end());
    const double median = std::max(sorted[sorted.size() / 2], 1e-12);
    int heard = 0;
    for (double t : pops) {
        double loudest = 0.0;
        for (double dt = -0.6; dt <= 0.3; dt += 0.02) {
            const auto k = static_cast<long>((t + dt) * 50.0);
            if (k >= 0 && k < static_cast<long>(energy.size())) loudest = std::max(loudest, energy[static_cast<std::size_t>(k)]);
        }
        heard += loudest > 300.0 * median ? 1 : 0;
        std::printf("listen: pop at %.2f s, x%.0f the usual level at its pitch\n", t, loudest / median);
    }
    std::printf("listen: %d of %zu pops of generator 1 heard\n", heard, pops.size());
    if (pops.size() < 3 || heard < static_cast<int>(pops.size())) {
        std::printf("listen: FAIL spawn sounds do not come through the music\n");
        ok = false;
    }
    return ok;
}

// Notes the moment generator 1's pop starts on an effect source (a source that was idle is playing clip 1).
void NotePops(std::vector<double>& pops, std::chrono::steady_clock::time_point opened) {
    static std::array<bool, SoundManager::kEffectSources> wasPlaying{};
    SoundManager* sound = SoundManager::Inst();
    if (!sound) return;
    for (std::size_t i = 0; i < wasPlaying.size(); ++i) {
        const engine::AudioSource* source = sound->SEsources[i].get();
        const bool playing = source && source->isPlaying();
        if (playing && !wasPlaying[i] && source->clip() == 1)
            pops.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - opened).count());
        wasPlaying[i] = playing;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4 || (argc == 4 && std::string(argv[3]) != "--check")) {
        std::fprintf(stderr, "usage: record_audio SECONDS OUT.wav [--check]\n");
        return 2;
    }
    char* end = nullptr;
    const double seconds = std::strtod(argv[1], &end);
    if (*end != '\0' || !(seconds > 0.0) || seconds > 600.0) {
        std::fprintf(stderr, "record_audio: SECONDS must be a number above 0 and up to 600, not '%s'\n", argv[1]);
        return 2;
    }
    const std::string out = argv[2];
    const bool check = argc == 4;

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

    engine::AudioService& audio = engine::AudioService::Get();
    const auto opened = std::chrono::steady_clock::now();  // the recording starts with the device
    if (!audio.available()) {
        std::fprintf(stderr, "record_audio: the disk audio driver did not open\n");
        return 1;
    }
    const int rate = audio.sampleRate();
    std::vector<double> pops;
    {
        engine::GameHost host;
        host.Load(scene::BuildMainScene);
        const int frames = static_cast<int>(seconds / kFrameDelta + 0.5);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < frames; ++i) {
            host.runtime().Step(kFrameDelta);
            NotePops(pops, opened);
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
    return check && !Check(samples, rate, 2, pops) ? 1 : 0;
}
