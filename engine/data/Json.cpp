/*
 * Turns JSON text into ordered values and back. Parse runs nlohmann's event parser into Builder,
 * which fills the result directly and stops at the depth cap; on failure the text is scanned again
 * from its start to turn a byte offset into line and column. ReadFile puts file access and a size
 * check in front of Parse, and ReadNames picks a list of texts out of what ReadFile returns. Read
 * failures travel back in the result, while WriteFile logs its own.
 */
#include "engine/data/Json.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/runtime/Log.h"

namespace engine {

namespace {
// Line and column (both from 1) of a byte offset.
std::pair<size_t, size_t> LineColumn(std::string_view text, size_t byte) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

// nlohmann's message without its "[json.exception.parse_error.101] parse error at line x, column y: " prefix.
std::string Reason(std::string_view what) {
    // The two cuts are separate because an out-of-range number such as 1e999 also arrives here,
    // with the bracketed prefix but no "parse error" part; its text is kept from there on.
    if (size_t end = what.find("] "); what.starts_with("[json.exception.") && end != std::string_view::npos)
        what.remove_prefix(end + 2);
    if (size_t colon = what.find(": "); what.starts_with("parse error") && colon != std::string_view::npos)
        what.remove_prefix(colon + 2);
    return std::string(what);
}

// Offset of the first bracket that opens more than maxDepth at once, brackets inside texts not counted.
size_t FirstTooDeep(std::string_view text, int maxDepth) {
    // Follows the nesting as Builder does, since a stop for depth carries no offset. With maxDepth
    // 2, "[[[" returns 2, the third bracket.
    int depth = 0;
    bool inText = false, escaped = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inText) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inText = false;
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return text.size();
}

std::string TooLarge(const std::string& source, size_t bytes, size_t maxBytes) {
    return Log::Join(source, ": ", bytes, " bytes, over the limit of ", maxBytes);
}

// Builds the value from the parser's events. nlohmann's parser keeps its own stack on the heap, and so does
// this; past maxDepth it stops, so no value deep enough to overflow a recursive copy or dump is ever made.
class Builder {
public:
    Builder(OrderedJson& root, int maxDepth) : root_(root), maxDepth_(maxDepth) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool v) { return Put(v); }
    bool number_integer(OrderedJson::number_integer_t v) { return Put(v); }
    bool number_unsigned(OrderedJson::number_unsigned_t v) { return Put(v); }
    bool number_float(OrderedJson::number_float_t v, const std::string&) { return Put(v); }
    bool string(std::string& v) { return Put(std::move(v)); }
    bool binary(OrderedJson::binary_t& v) { return Put(OrderedJson::binary(std::move(v))); }
    bool start_object(size_t) { return Open(OrderedJson::value_t::object); }
    bool start_array(size_t) { return Open(OrderedJson::value_t::array); }
    bool key(std::string& k) {
        // Held until the value's event arrives; Place uses it at once, so the keys of a nested
        // object may overwrite it.
        key_ = std::move(k);
        return true;
    }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    // Called by the parser for its own errors; when a handler returns false instead, the parser
    // just stops, which is why tooDeep is a separate flag.
    bool parse_error(size_t position, const std::string&, const OrderedJson::exception& e) {
        errorAt = position;
        reason = Reason(e.what());
        return false;
    }

    bool tooDeep = false;
    size_t errorAt = 0;  // one past the offending byte
    std::string reason;

private:
    template <class V>
    OrderedJson& Place(V&& v) {
        if (open_.empty()) return root_ = std::forward<V>(v);
        OrderedJson& parent = *open_.back();
        if (parent.is_array()) return parent.emplace_back(std::forward<V>(v));
        return parent[key_] = std::forward<V>(v);  // a repeated key keeps its place and takes the last value
    }
    template <class V>
    bool Put(V&& v) {
        Place(std::forward<V>(v));
        return true;
    }
    bool Open(OrderedJson::value_t type) {
        // Checked before the container is made: with maxDepth 128 the 128th open bracket passes
        // and the 129th ends the parse.
        if (int(open_.size()) >= maxDepth_) {
            tooDeep = true;
            return false;
        }
        // The address stays good while the child is open: further values go into the innermost
        // container, and its parent, whose growth could move the child, gets nothing new until
        // Close.
        open_.push_back(&Place(type));
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    OrderedJson& root_;
    int maxDepth_;
    std::vector<OrderedJson*> open_;  // the containers being filled, outermost first
    std::string key_;
};
}  // namespace

Json::Result Json::Parse(std::string_view text, const std::string& source, const Limits& limits) {
    Result r;
    if (text.size() > limits.maxBytes) {
        r.error = TooLarge(source, text.size(), limits.maxBytes);
        return r;
    }
    Builder builder(r.value, limits.maxDepth);
    if (OrderedJson::sax_parse(text.begin(), text.end(), &builder)) {
        r.ok = true;
        return r;
    }
    // errorAt counts one past the byte, so 1 becomes offset 0; 0 stays 0, as the unsigned
    // subtraction would wrap.
    size_t at = builder.tooDeep ? FirstTooDeep(text, limits.maxDepth)
                                : (builder.errorAt > 0 ? builder.errorAt - 1 : 0);
    std::string reason =
        builder.tooDeep ? Log::Join("nested deeper than ", limits.maxDepth, " levels") : builder.reason;
    auto [line, column] = LineColumn(text, at);
    r.error = Log::Join(source, ": line ", line, ", column ", column, ": ", reason);
    // Builder wrote straight into r.value, so a failed parse can leave a half-filled tree here.
    r.value = nullptr;
    return r;
}

Json::Result Json::ReadFile(const std::string& path, const std::string& source, const Limits& limits) {
    const std::string& name = source.empty() ? path : source;
    Result r;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        r.missing = true;
        r.error = name + ": cannot open the file";
        return r;
    }
    // The error_code form does not throw; when the size cannot be had, reading goes on and Parse
    // applies the cap to the text.
    std::error_code ec;
    if (uintmax_t size = std::filesystem::file_size(path, ec); !ec && size > limits.maxBytes) {
        r.error = TooLarge(name, size_t(size), limits.maxBytes);
        return r;
    }
    std::ostringstream s;
    s << in.rdbuf();
    if (in.bad()) {
        r.error = name + ": read failed";
        return r;
    }
    return Parse(s.str(), name, limits);
}

Json::Names Json::ReadNames(const std::string& path, const std::string& source, const std::string& key) {
    const std::string& name = source.empty() ? path : source;
    Names out;
    Result read = ReadFile(path, name);
    out.missing = read.missing;
    if (!read.ok) {
        out.error = read.error;
        return out;
    }
    const OrderedJson& j = read.value;
    const OrderedJson* list = j.is_array() ? &j : nullptr;
    // find gives end() on anything but an object, so a bare list stays chosen. An object whose key
    // is absent or holds no list leaves the pointer null and ends in the error below.
    if (auto it = j.find(key); j.is_object() && it != j.end() && it->is_array()) list = &*it;
    if (!list) {
        out.error = Log::Join(name, ": expected {\"", key, "\": [names]}, got ", Describe(j));
        return out;
    }
    // With key "k", {"k": ["a", 3]} gives one name and one logged line for k[1], and is still ok;
    // an empty list is ok too.
    for (size_t i = 0; i < list->size(); ++i) {
        const OrderedJson& entry = (*list)[i];
        if (entry.is_string())
            out.names.push_back(entry.get<std::string>());
        else
            Log::Error(name, ": ", key, "[", i, "]: expected a name, got ", Describe(entry), "; skipped");
    }
    out.ok = true;
    return out;
}

bool Json::WriteFile(const std::string& path, const OrderedJson& value, int indent) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        Log::Error("Json: cannot write ", path);
        return false;
    }
    out << Dump(value, indent) << '\n';
    // Buffered bytes may leave the stream only now, so a full disk can show up first in the check
    // after this.
    out.flush();
    if (!out) {
        Log::Error("Json: write failed for ", path);
        return false;
    }
    return true;
}

std::string Json::Dump(const OrderedJson& value, int indent) {
    return value.dump(indent, ' ', false, OrderedJson::error_handler_t::replace);
}

OrderedJson Json::Float(float v) {
    char buf[32];
    // Cast straight to double, 0.1f would print as 0.10000000149011612; the shortest text "0.1"
    // read as a double prints as 0.1. A whole 2.0f stays a floating-point value and prints as 2.0.
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    if (r.ec != std::errc() || !std::isfinite(v)) return double(v);
    return std::strtod(std::string(buf, r.ptr).c_str(), nullptr);
}

std::string Json::Describe(const OrderedJson& value) {
    std::string shown = Dump(value);
    if (shown.size() > 40) shown = shown.substr(0, 37) + "...";
    switch (value.type()) {
        case OrderedJson::value_t::null:
            return "null";
        case OrderedJson::value_t::boolean:
            return "a boolean " + shown;
        case OrderedJson::value_t::number_integer:
        case OrderedJson::value_t::number_unsigned:
            return "an integer " + shown;
        case OrderedJson::value_t::number_float:
            return "a number " + shown;
        case OrderedJson::value_t::string:
            return "a text " + shown;
        case OrderedJson::value_t::array:
            return "a list " + shown;
        case OrderedJson::value_t::object:
            return "an object " + shown;
        default:
            return shown;
    }
}

}  // namespace engine
