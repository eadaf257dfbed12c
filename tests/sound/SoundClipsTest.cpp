#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>

#include "masterdata/DataBase.h"
#include "sound/SoundClips.h"

namespace {

constexpr int kRate = 44100;

const std::map<int, engine::PcmBuffer>& Clips() {
    static const std::map<int, engine::PcmBuffer> clips = SoundClips::Make(kRate);
    return clips;
}

// The largest step between neighbouring samples of one channel.
float LargestStep(const engine::PcmBuffer& clip) {
    float step = 0.0f;
    for (std::size_t f = 1; f < clip.frames(); ++f)
        for (std::size_t c = 0; c < 2; ++c)
            step = std::max(step, std::fabs(clip.samples[f * 2 + c] - clip.samples[(f - 1) * 2 + c]));
    return step;
}

double EnergyAt(const engine::PcmBuffer& clip, double freq) {
    const double w = 2.0 * std::numbers::pi * freq / kRate;
    const double c = 2.0 * std::cos(w);
    double s1 = 0.0, s2 = 0.0;
    for (std::size_t f = 0; f < clip.frames(); ++f) {
        const double s = clip.samples[f * 2] + c * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    return s1 * s1 + s2 * s2 - c * s1 * s2;
}

struct ClipRow {
    const char* name;
    int id;
    float peak;  // the finished level
};

class SoundClip : public ::testing::TestWithParam<ClipRow> {};

// Every clip fades in from silence and out to silence, so it never clicks, and sits at its level.
TEST_P(SoundClip, StartsAndEndsInSilenceAtItsLevel) {
    const auto found = Clips().find(GetParam().id);
    ASSERT_NE(found, Clips().end());
    const engine::PcmBuffer& clip = found->second;
    ASSERT_GT(clip.frames(), 1000u);
    for (std::size_t c = 0; c < 2; ++c) {
        EXPECT_LT(std::fabs(clip.samples[c]), 1e-3f);
        EXPECT_LT(std::fabs(clip.samples[clip.samples.size() - 2 + c]), 1e-3f);
    }
    EXPECT_NEAR(clip.Peak(), GetParam().peak, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Table, SoundClip,
                         ::testing::Values(ClipRow{"Pop1", 1, 0.38f}, ClipRow{"Pop4", 4, 0.38f},
                                           ClipRow{"Pop7", 7, 0.38f}, ClipRow{"ButtonTap", 10, 0.32f},
                                           ClipRow{"BallTapChime", 11, 0.32f}, ClipRow{"SpecialSparkle", 12, 0.32f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SoundClips, EveryCatalogueClipIsMade) {
    for (int id : {1, 2, 3, 4, 5, 6, 7, 10, 11, 12, DataBase::kMusicClipBase + 0})
        EXPECT_TRUE(Clips().count(id)) << id;
}

// The music loops without a seam: the step from its end back to its start is no larger than steps within it.
TEST(SoundClips, TheMusicLoopsWithoutAClick) {
    const engine::PcmBuffer& music = Clips().at(DataBase::kMusicClipBase);
    EXPECT_GT(music.seconds(), 15.0f);
    EXPECT_NEAR(music.Peak(), 0.32f, 1e-4f);
    const float inside = LargestStep(music);
    for (std::size_t c = 0; c < 2; ++c)
        EXPECT_LE(std::fabs(music.samples[c] - music.samples[music.samples.size() - 2 + c]), inside);
}

// Each generator's pop is loudest at its own pitch, one step higher per index.
TEST(SoundClips, PopsArePitchedApartUpward) {
    for (int n = 1; n <= 7; ++n) {
        if (n > 1) {
            EXPECT_GT(SoundClips::SpawnPitch(n), SoundClips::SpawnPitch(n - 1) * 1.05f);
        }
        const engine::PcmBuffer& pop = Clips().at(n);
        const double own = EnergyAt(pop, SoundClips::SpawnPitch(n));
        for (int m = 1; m <= 7; ++m)
            if (m != n) {
                EXPECT_GT(own, 4.0 * EnergyAt(pop, SoundClips::SpawnPitch(m))) << n << " vs " << m;
            }
    }
}

}  // namespace
