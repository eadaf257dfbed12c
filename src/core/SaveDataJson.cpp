#include "core/SaveDataJson.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/math/Saturate.h"

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// ---- writing ----
// The text is written directly (the layout is fixed and a save must stay cheap on the frame thread);
// strings that need escapes go through the JSON library's serializer.

class Writer {
public:
    explicit Writer(std::string& out) : out_(out) {}

    void Open() {
        out_ += '{';
        comma_ = false;
    }
    void Close() {
        out_ += '}';
        comma_ = true;
    }
    void Name(const char* name) {
        if (comma_) out_ += ',';
        comma_ = true;
        out_ += '"';
        out_ += name;
        out_ += "\":";
    }
    template <typename Int>
    void Integer(const char* name, Int v) {
        Name(name);
        char buf[24];
        const auto r = std::to_chars(buf, buf + sizeof buf, v);
        out_.append(buf, r.ptr);
    }
    void Bool(const char* name, bool v) {
        Name(name);
        out_ += v ? "true" : "false";
    }
    void String(const char* name, const std::string& v) {
        Name(name);
        if (IsPlain(v)) {
            out_ += '"';
            out_ += v;
            out_ += '"';
        } else {
            out_ += ordered_json(v).dump(-1, ' ', false, ordered_json::error_handler_t::replace);
        }
    }
    void Null(const char* name) {
        Name(name);
        out_ += "null";
    }
    template <typename List, typename Fn>
    void Array(const char* name, const List& list, Fn members) {
        Name(name);
        out_ += '[';
        bool first = true;
        for (const auto& e : list) {
            if (!first) out_ += ',';
            first = false;
            Open();
            members(*this, e);
            Close();
        }
        out_ += ']';
        comma_ = true;
    }

private:
    static bool IsPlain(const std::string& v) {
        for (const unsigned char c : v)
            if (c < 0x20 || c == '"' || c == '\\' || c >= 0x80) return false;
        return true;
    }

    std::string& out_;
    bool comma_ = false;
};

// ---- reading ----

// DOM builder that bounds nesting and saturates integer literals too long for 64 bits (which the lexer
// would otherwise turn into floats).
class BoundedSax {
public:
    explicit BoundedSax(json& root) : dom_(root, false) {}

    bool null() { return dom_.null(); }
    bool boolean(bool v) { return dom_.boolean(v); }
    bool number_integer(json::number_integer_t v) { return dom_.number_integer(v); }
    bool number_unsigned(json::number_unsigned_t v) { return dom_.number_unsigned(v); }
    bool number_float(json::number_float_t v, const std::string& s) {
        if (s.find_first_of(".eE") == std::string::npos) {
            if (!s.empty() && s[0] == '-') return dom_.number_integer(std::numeric_limits<std::int64_t>::min());
            return dom_.number_unsigned(std::numeric_limits<std::uint64_t>::max());
        }
        return dom_.number_float(v, s);
    }
    bool string(std::string& v) { return dom_.string(v); }
    bool binary(json::binary_t& v) { return dom_.binary(v); }
    bool start_object(std::size_t n) { return Enter() && dom_.start_object(n); }
    bool key(std::string& k) { return dom_.key(k); }
    bool end_object() {
        --depth_;
        return dom_.end_object();
    }
    bool start_array(std::size_t n) { return Enter() && dom_.start_array(n); }
    bool end_array() {
        --depth_;
        return dom_.end_array();
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
        error_ = ex.what();
        return false;
    }

    const std::string& Error() const { return error_; }

private:
    bool Enter() {
        if (++depth_ <= SaveDataJson::kMaxDepth) return true;
        error_ = "nested deeper than " + std::to_string(SaveDataJson::kMaxDepth) + " levels";
        return false;
    }

    nlohmann::detail::json_sax_dom_parser<json> dom_;
    int depth_ = 0;
    std::string error_;
};

const char* KindName(const json& v) { return v.type_name(); }

void WrongKind(const std::string& path, const json& v, const char* expected) {
    engine::Log::Error("save data: " + path + " is " + KindName(v) + ", not " + expected + "; read as its default");
}

// Each reader leaves the field unchanged when the member is missing or of the wrong kind.
template <typename Int>
void ReadInt(const json& obj, const char* name, Int& field, const std::string& where) {
    const auto it = obj.find(name);
    if (it == obj.end()) return;
    if (it->is_number_unsigned()) {
        field = engine::SaturateInt<Int>(it->get<std::uint64_t>());
    } else if (it->is_number_integer()) {
        field = engine::SaturateInt<Int>(it->get<std::int64_t>());
    } else {
        WrongKind(where + name, *it, "an integer");
    }
}

void ReadBool(const json& obj, const char* name, bool& field, const std::string& where) {
    const auto it = obj.find(name);
    if (it == obj.end()) return;
    if (it->is_boolean()) field = it->get<bool>();
    else WrongKind(where + name, *it, "a boolean");
}

void ReadString(const json& obj, const char* name, std::string& field, const std::string& where) {
    const auto it = obj.find(name);
    if (it == obj.end()) return;
    if (it->is_string()) field = it->get<std::string>();
    else WrongKind(where + name, *it, "a string");
}

template <typename Entry, typename Fn>
void ReadList(const json& obj, const char* name, std::deque<Entry>& list, Fn readEntry) {
    const auto it = obj.find(name);
    if (it == obj.end()) return;
    if (!it->is_array()) {
        WrongKind(name, *it, "an array");
        return;
    }
    std::size_t i = 0;
    for (const json& e : *it) {
        const std::string where = std::string(name) + "[" + std::to_string(i++) + "].";
        if (!e.is_object()) {
            engine::Log::Error("save data: " + where.substr(0, where.size() - 1) + " is " + KindName(e) +
                               ", not an object; skipped");
            continue;
        }
        Entry entry{};
        readEntry(e, entry, where);
        list.push_back(std::move(entry));
    }
}

}  // namespace

std::string SaveDataJson::ToText(const SaveData& d) {
    std::string out;
    out.reserve(256 + 120 * (d.levelData_island.size() + d.levelData_generator.size()) +
                64 * (d.miniIslandData_rewardDate.size() + d.itemData_backBord.size() + d.itemData_ball.size() +
                      d.levelData_baseUpgrade.size()));
    Writer w(out);
    w.Open();
    w.Integer("coin", d.coin);
    w.Integer("gem", d.gem);
    w.Integer("ballDesignIndex", d.ballDesignIndex);
    w.String("lastSaveDate", d.lastSaveDate);
    w.Array("levelData_island", d.levelData_island, [](Writer& e, const IslandData& v) {
        e.Integer("islandIndex", v.islandIndex);
        e.Bool("isOpen", v.isOpen);
        e.Integer("level_stageObejct", v.level_stageObejct);
        e.Integer("level_gate", v.level_gate);
        e.Integer("level_gateCount", v.level_gateCount);
        e.Integer("level_spike", v.level_spike);
    });
    w.Array("levelData_generator", d.levelData_generator, [](Writer& e, const GeneratorData& v) {
        e.Integer("index", v.index);
        e.Bool("isOpen", v.isOpen);
        e.Integer("level_time", v.level_time);
        e.Integer("level_value", v.level_value);
        e.Integer("level_CTR", v.level_CTR);
    });
    w.Array("miniIslandData_rewardDate", d.miniIslandData_rewardDate,
            [](Writer& e, const MiniIslandRewardDate& v) {
                e.Integer("miniIslandIndex", v.miniIslandIndex);
                e.String("rewardGetDate", v.rewardGetDate);
            });
    w.Array("itemData_backBord", d.itemData_backBord, [](Writer& e, const S_BackBoardDesign& v) {
        e.Integer("index", v.index);
        e.Bool("isGet", v.isGet);
    });
    w.Array("itemData_ball", d.itemData_ball, [](Writer& e, const S_BallDesign& v) {
        e.Integer("index", v.index);
        e.Bool("isGet", v.isGet);
    });
    w.Array("levelData_baseUpgrade", d.levelData_baseUpgrade, [](Writer& e, const S_BaseUpgrade& v) {
        e.Integer("index", v.index);
        e.Integer("level", v.level);
    });
    if (d.setting) {
        w.Name("setting");
        w.Open();
        w.Integer("volume_SE", d.setting->volume_SE);
        w.Integer("Volume_BGM", d.setting->Volume_BGM);
        w.Close();
    } else {
        w.Null("setting");
    }
    w.Close();
    return out;
}

std::optional<SaveData> SaveDataJson::FromText(std::string_view text, std::string* why) {
    json root;
    BoundedSax sax(root);
    const bool parsed = json::sax_parse(text.begin(), text.end(), &sax, json::input_format_t::json, true);
    auto fail = [&](std::string reason) -> std::optional<SaveData> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    if (!parsed) return fail(sax.Error().empty() ? "not JSON" : sax.Error());
    if (!root.is_object()) return fail(std::string("the text is ") + root.type_name() + ", not an object");

    SaveData d;
    const std::string top;
    ReadInt(root, "coin", d.coin, top);
    ReadInt(root, "gem", d.gem, top);
    ReadInt(root, "ballDesignIndex", d.ballDesignIndex, top);
    ReadString(root, "lastSaveDate", d.lastSaveDate, top);
    ReadList(root, "levelData_island", d.levelData_island, [](const json& o, IslandData& e, const std::string& w) {
        ReadInt(o, "islandIndex", e.islandIndex, w);
        ReadBool(o, "isOpen", e.isOpen, w);
        ReadInt(o, "level_stageObejct", e.level_stageObejct, w);
        ReadInt(o, "level_gate", e.level_gate, w);
        ReadInt(o, "level_gateCount", e.level_gateCount, w);
        ReadInt(o, "level_spike", e.level_spike, w);
    });
    ReadList(root, "levelData_generator", d.levelData_generator,
             [](const json& o, GeneratorData& e, const std::string& w) {
                 ReadInt(o, "index", e.index, w);
                 ReadBool(o, "isOpen", e.isOpen, w);
                 ReadInt(o, "level_time", e.level_time, w);
                 ReadInt(o, "level_value", e.level_value, w);
                 ReadInt(o, "level_CTR", e.level_CTR, w);
             });
    ReadList(root, "miniIslandData_rewardDate", d.miniIslandData_rewardDate,
             [](const json& o, MiniIslandRewardDate& e, const std::string& w) {
                 ReadInt(o, "miniIslandIndex", e.miniIslandIndex, w);
                 ReadString(o, "rewardGetDate", e.rewardGetDate, w);
             });
    ReadList(root, "itemData_backBord", d.itemData_backBord,
             [](const json& o, S_BackBoardDesign& e, const std::string& w) {
                 ReadInt(o, "index", e.index, w);
                 ReadBool(o, "isGet", e.isGet, w);
             });
    ReadList(root, "itemData_ball", d.itemData_ball, [](const json& o, S_BallDesign& e, const std::string& w) {
        ReadInt(o, "index", e.index, w);
        ReadBool(o, "isGet", e.isGet, w);
    });
    ReadList(root, "levelData_baseUpgrade", d.levelData_baseUpgrade,
             [](const json& o, S_BaseUpgrade& e, const std::string& w) {
                 ReadInt(o, "index", e.index, w);
                 ReadInt(o, "level", e.level, w);
             });
    if (const auto it = root.find("setting"); it != root.end()) {
        if (it->is_null()) {
            d.setting.reset();
        } else if (it->is_object()) {
            ReadInt(*it, "volume_SE", d.setting->volume_SE, "setting.");
            ReadInt(*it, "Volume_BGM", d.setting->Volume_BGM, "setting.");
        } else {
            WrongKind("setting", *it, "an object");
        }
    }
    return d;
}
