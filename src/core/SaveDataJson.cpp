/*
 * Turns the save record into JSON text and back, with one description of the layout for both
 * directions. The Members overloads name the members, and a visitor handles them: Writer appends
 * to a string, Reader looks the names up in a parsed document. Reading takes two passes:
 * BoundedSax builds the document and settles unusual number forms, then Reader copies the values
 * into a record that starts with its defaults. Text that does not parse gives no record, while a
 * bad member costs just that member.
 */
#include "core/SaveDataJson.h"

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/math/Saturate.h"

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// ---- the record's members, in the order of the text ----
// `f.Field(name, field)` for a number, flag or text, `f.List(name, list)` for a list of entries (each
// visited with Members again), `f.Setting(name, setting)` for the settings object. The writer visits a
// const record, the reader the record it fills.

template <typename R, typename T>
concept RecordOf = std::same_as<std::remove_const_t<R>, T>;

// The quoted names are the keys of the stored text, spelling included (level_stageObejct). If one
// changed, a save written earlier would lack that member and the field would keep its default.
template <typename F, RecordOf<IslandData> R>
void Members(F& f, R& v) {
    f.Field("islandIndex", v.islandIndex);
    f.Field("isOpen", v.isOpen);
    f.Field("level_stageObejct", v.level_stageObejct);
    f.Field("level_gate", v.level_gate);
    f.Field("level_gateCount", v.level_gateCount);
    f.Field("level_spike", v.level_spike);
}

template <typename F, RecordOf<GeneratorData> R>
void Members(F& f, R& v) {
    f.Field("index", v.index);
    f.Field("isOpen", v.isOpen);
    f.Field("level_time", v.level_time);
    f.Field("level_value", v.level_value);
    f.Field("level_CTR", v.level_CTR);
}

template <typename F, RecordOf<MiniIslandRewardDate> R>
void Members(F& f, R& v) {
    f.Field("miniIslandIndex", v.miniIslandIndex);
    f.Field("rewardGetDate", v.rewardGetDate);
}

template <typename F, typename R>
    requires RecordOf<R, S_BackBoardDesign> || RecordOf<R, S_BallDesign>
void Members(F& f, R& v) {
    f.Field("index", v.index);
    f.Field("isGet", v.isGet);
}

template <typename F, RecordOf<S_BaseUpgrade> R>
void Members(F& f, R& v) {
    f.Field("index", v.index);
    f.Field("level", v.level);
}

template <typename F, RecordOf<S_Setting> R>
void Members(F& f, R& v) {
    f.Field("volume_SE", v.volume_SE);
    f.Field("Volume_BGM", v.Volume_BGM);
}

// A field added to SaveData is neither stored nor read until it is named here.
template <typename F, RecordOf<SaveData> R>
void Members(F& f, R& d) {
    f.Field("coin", d.coin);
    f.Field("gem", d.gem);
    f.Field("ballDesignIndex", d.ballDesignIndex);
    f.Field("lastSaveDate", d.lastSaveDate);
    f.List("levelData_island", d.levelData_island);
    f.List("levelData_generator", d.levelData_generator);
    f.List("miniIslandData_rewardDate", d.miniIslandData_rewardDate);
    f.List("itemData_backBord", d.itemData_backBord);
    f.List("itemData_ball", d.itemData_ball);
    f.List("levelData_baseUpgrade", d.levelData_baseUpgrade);
    f.Setting("setting", d.setting);
}

// ---- writing ----
// The text is written directly (the layout is fixed and a save must stay cheap on the frame thread);
// strings that need escapes go through the JSON library's serializer.

class Writer {
public:
    // Member names are views so that the length of each literal is known where Members names it.
    explicit Writer(std::string& out) : out_(out) {}

    // comma_ tells whether the next name needs a comma before it: cleared after an opening brace,
    // set once a member or nested object is written. In {"coin":5,"gem":2} the second Name call
    // adds the comma.
    void Open() {
        out_ += '{';
        comma_ = false;
    }
    void Close() {
        out_ += '}';
        comma_ = true;
    }
    void Name(std::string_view name) {
        if (comma_) out_ += ',';
        comma_ = true;
        out_ += '"';
        out_ += name;
        out_ += "\":";
    }
    template <typename Int>
    void Integer(std::string_view name, Int v) {
        Name(name);
        // The longest 64-bit value, -9223372036854775808, takes 20 characters, so the conversion
        // cannot run out of room and its error code needs no test.
        char buf[24];
        const auto r = std::to_chars(buf, buf + sizeof buf, v);
        out_.append(buf, r.ptr);
    }
    void Bool(std::string_view name, bool v) {
        Name(name);
        out_ += v ? "true" : "false";
    }
    void String(std::string_view name, const std::string& v) {
        Name(name);
        if (IsPlain(v)) {
            out_ += '"';
            out_ += v;
            out_ += '"';
        } else {
            // The serializer adds the quotes and escapes. The replace handler puts U+FFFD in place
            // of invalid UTF-8, where the default one would throw and stop the save.
            out_ += ordered_json(v).dump(-1, ' ', false, ordered_json::error_handler_t::replace);
        }
    }
    void Null(std::string_view name) {
        Name(name);
        out_ += "null";
    }
    template <typename List>
    void Array(std::string_view name, const List& list) {
        Name(name);
        out_ += '[';
        // Commas between entries need their own flag, since Open and Close change comma_ for the
        // members inside.
        bool first = true;
        for (const auto& e : list) {
            if (!first) out_ += ',';
            first = false;
            Open();
            Members(*this, e);
            Close();
        }
        out_ += ']';
        comma_ = true;
    }

    // The visits of Members.
    template <std::integral Int>
    void Field(std::string_view name, Int v) {
        Integer(name, v);
    }
    void Field(std::string_view name, bool v) { Bool(name, v); }
    void Field(std::string_view name, const std::string& v) { String(name, v); }
    template <typename Entries>
    void List(std::string_view name, const Entries& list) {
        Array(name, list);
    }
    // No setting is written as null, which Reader::Setting turns back into none, so that state
    // survives a round trip.
    void Setting(std::string_view name, const std::optional<S_Setting>& setting) {
        if (!setting) {
            Null(name);
            return;
        }
        Name(name);
        Open();
        Members(*this, *setting);
        Close();
    }

private:
    // Control characters, quotes and backslashes need escapes, and bytes from 0x80 up may be
    // invalid UTF-8, so such texts take the slower path. A date stamp, digits with perhaps a minus
    // sign, takes the quick one.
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
    // Literals with a point or exponent arrive here, and integers that fit no 64-bit type. The
    // literal s tells them apart, since v has already been rounded to a double.
    bool number_float(json::number_float_t v, const std::string& s) {
        const bool negative = !s.empty() && s[0] == '-';
        const std::size_t point = s.find('.');
        const bool exponent = s.find_first_of("eE") != std::string::npos;
        if (point == std::string::npos && !exponent) return Saturated(negative);
        // A whole number written as a float stands for that integer: "1500000.0" exactly, by its digits;
        // "1.5e6" by its value.
        if (!exponent && s.find_first_not_of('0', point + 1) == std::string::npos) {
            // The digits are read instead of v, because 9007199254740993.0 would round to
            // 9007199254740992 as a double. A number beyond 64 bits makes from_chars report an
            // error and takes the limit.
            const char* first = s.data();
            const char* last = s.data() + point;
            if (negative) {
                std::int64_t n = 0;
                const auto r = std::from_chars(first, last, n);
                return r.ec == std::errc() ? dom_.number_integer(n) : Saturated(true);
            }
            std::uint64_t n = 0;
            const auto r = std::from_chars(first, last, n);
            return r.ec == std::errc() ? dom_.number_unsigned(n) : Saturated(false);
        }
        // With an exponent the double decides: 1.5e6 is whole and becomes 1500000, while 1.5e-1
        // stays a float, which an integer field rejects. The bounds are tested before the cast
        // because converting a double outside the target's range is undefined; 1e20 becomes the
        // unsigned limit.
        if (exponent && std::isfinite(v) && v == std::trunc(v)) {
            if (v >= 0.0)
                return v < 0x1p64 ? dom_.number_unsigned(static_cast<std::uint64_t>(v)) : Saturated(false);
            return v >= -0x1p63 ? dom_.number_integer(static_cast<std::int64_t>(v)) : Saturated(true);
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
    // An integer beyond 64 bits, as its limit.
    bool Saturated(bool negative) {
        return negative ? dom_.number_integer(std::numeric_limits<std::int64_t>::min())
                        : dom_.number_unsigned(std::numeric_limits<std::uint64_t>::max());
    }
    // The root object is level 1, a list level 2 and its entry level 3, well below the limit. The
    // 17th level returns false, which stops the parse with error_ set.
    bool Enter() {
        if (++depth_ <= SaveDataJson::kMaxDepth) return true;
        error_ = "nested deeper than " + std::to_string(SaveDataJson::kMaxDepth) + " levels";
        return false;
    }

    nlohmann::detail::json_sax_dom_parser<json> dom_;
    int depth_ = 0;
    std::string error_;
};

// The visits of Members: reads the members of one JSON object, `where` naming it in log lines. A member that
// is missing or of the wrong kind leaves its field unchanged; each one of the wrong kind writes a log line and
// goes into `wrongKind`.
class Reader {
public:
    // obj_ and wrongKind_ are references, so the document and the list must outlive the reader;
    // nested readers add to the same list. `where` is empty for the root and otherwise ends in a
    // dot, so a name can be appended directly.
    Reader(const json& obj, std::string where, std::vector<std::string>& wrongKind)
        : obj_(obj), where_(std::move(where)), wrongKind_(wrongKind) {}

    template <std::integral Int>
    void Field(const char* name, Int& field) {
        const json* v = Find(name);
        if (!v) return;
        // The unsigned test comes first because is_number_integer is true for unsigned values too;
        // read as signed, 18446744073709551615 would become -1 instead of the field's maximum. A
        // gem value of 3000000000 is cut to 2147483647.
        if (v->is_number_unsigned()) field = engine::SaturateInt<Int>(v->get<std::uint64_t>());
        else if (v->is_number_integer()) field = engine::SaturateInt<Int>(v->get<std::int64_t>());
        else WrongKind(where_ + name, *v, "an integer", "read as its default");
    }
    void Field(const char* name, bool& field) {
        const json* v = Find(name);
        if (!v) return;
        if (v->is_boolean()) field = v->get<bool>();
        else WrongKind(where_ + name, *v, "a boolean", "read as its default");
    }
    void Field(const char* name, std::string& field) {
        const json* v = Find(name);
        if (!v) return;
        if (v->is_string()) field = v->get<std::string>();
        else WrongKind(where_ + name, *v, "a string", "read as its default");
    }
    template <typename Entry>
    void List(const char* name, std::deque<Entry>& list) {
        const json* v = Find(name);
        if (!v) return;
        if (!v->is_array()) {
            WrongKind(where_ + name, *v, "an array", "read as its default");
            return;
        }
        std::size_t i = 0;
        for (const json& e : *v) {
            // The index counts skipped entries too, so the path gives the place in the text: after
            // a number at [1] is skipped, the object at [2] keeps that path although it becomes
            // the list's second entry.
            const std::string entry = where_ + name + "[" + std::to_string(i++) + "]";
            if (!e.is_object()) {
                WrongKind(entry, e, "an object", "skipped");
                continue;
            }
            Reader r(e, entry + ".", wrongKind_);
            Members(r, list.emplace_back());
        }
    }
    void Setting(const char* name, std::optional<S_Setting>& setting) {
        const json* v = Find(name);
        if (!v) return;
        if (v->is_null()) {
            setting.reset();
        } else if (v->is_object()) {
            Reader r(*v, where_ + name + ".", wrongKind_);
            // `setting` must hold a value here. It does, because SaveData starts with default
            // settings and this function clears them just for null.
            Members(r, *setting);
        } else {
            WrongKind(where_ + name, *v, "an object", "read as its default");
        }
    }

private:
    const json* Find(const char* name) const {
        // A null pointer means the member is absent; a stored null is found and judged by the
        // caller. The lookup needs an object, which is tested before each Reader is made.
        const auto it = obj_.find(name);
        return it == obj_.end() ? nullptr : &*it;
    }
    void WrongKind(const std::string& path, const json& v, const char* expected, const char* outcome) {
        engine::Log::Error("save data: " + path + " is " + v.type_name() + ", not " + expected + "; " + outcome);
        wrongKind_.push_back(path);
    }

    const json& obj_;
    std::string where_;
    std::vector<std::string>& wrongKind_;
};

}  // namespace

std::string SaveDataJson::ToText(const SaveData& d) {
    std::string out;
    // A rough size that spares the string repeated growth; a longer text still fits.
    out.reserve(256 + 120 * (d.levelData_island.size() + d.levelData_generator.size()) +
                64 * (d.miniIslandData_rewardDate.size() + d.itemData_backBord.size() + d.itemData_ball.size() +
                      d.levelData_baseUpgrade.size()));
    Writer w(out);
    w.Open();
    Members(w, d);
    w.Close();
    return out;
}

std::optional<SaveData> SaveDataJson::FromText(std::string_view text, std::string* why,
                                              std::vector<std::string>* wrongKind) {
    json root;
    BoundedSax sax(root);
    // The last argument makes the parse strict, so further text after the closing brace is an
    // error and not ignored.
    const bool parsed = json::sax_parse(text.begin(), text.end(), &sax, json::input_format_t::json, true);
    auto fail = [&](std::string reason) -> std::optional<SaveData> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    if (!parsed) return fail(sax.Error().empty() ? "not JSON" : sax.Error());
    if (!root.is_object()) return fail(std::string("the text is ") + root.type_name() + ", not an object");

    SaveData d;
    std::vector<std::string> wrong;
    Reader reader(root, "", wrong);
    Members(reader, d);
    // Set just on success, as *why is set just on failure; the other output keeps what it held
    // before the call.
    if (wrongKind) *wrongKind = std::move(wrong);
    return d;
}
