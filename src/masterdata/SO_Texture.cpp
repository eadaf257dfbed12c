/*
 * Looks up icon sprites in three lists through one shared search, where a row must match both the
 * icon index and the skin. The table name passed along serves only the log line.
 */
#include "masterdata/SO_Texture.h"

#include <string>
#include <string_view>

#include "engine/log/Log.h"

namespace {

ImageRef Find(const std::vector<IconData>& rows, std::string_view table, int index, int skinIndex) {
    for (const IconData& row : rows)
        if (row.skinIndex == skinIndex && row.index == index) return row.sprite;
    // The line omits the skin index, so a missing skin reads like a missing icon.
    engine::Log::Info(std::string(table) + " is none.. / index" + std::to_string(index));
    return {};
}

}  // namespace

ImageRef SO_Texture::GetIcon_Ball(int _index, int _skinIndex) const {
    return Find(iconDatas_ball, "IconBall", _index, _skinIndex);
}

ImageRef SO_Texture::GetIcon_Stage(int _index, int _skinIndex) const {
    return Find(iconDatas_stage, "IconStage", _index, _skinIndex);
}

ImageRef SO_Texture::GetIcon_Gate(int _index, int _skinIndex) const {
    return Find(iconDatas_gate, "IconGate", _index, _skinIndex);
}
