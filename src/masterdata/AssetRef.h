#pragma once

// A handle to a piece of shipped art or sound (an image, a clip), bound by code after the tables are loaded,
// never from a sheet: the render and audio services map the id to the real resource. Negative id: none.
template <typename Kind>
struct AssetRef {
    static constexpr bool kAssetReference = true;
    int id = -1;

    bool Empty() const { return id < 0; }
    friend bool operator==(const AssetRef&, const AssetRef&) = default;
};

struct ImageKind;
struct ClipKind;
using ImageRef = AssetRef<ImageKind>;
using ClipRef = AssetRef<ClipKind>;
