/*
 * Turns text or whole files into ordered JSON and back. ReadFile takes in the complete file and
 * hands its text to Parse, which turns the library's parse exception into an error with a
 * position. WriteFile and Describe both go through Dump, so they share its handling of bad UTF-8.
 */
#include "engine/data/Json.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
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

// nlohmann's message without its "[json.exception...] parse error at line x, column y: " prefix.
std::string Reason(const std::string& what) {
    size_t colon = what.find(": ");
    return colon == std::string::npos ? what : what.substr(colon + 2);
}
}  // namespace

Json::Result Json::Parse(std::string_view text, const std::string& source) {
    Result r;
    try {
        r.value = OrderedJson::parse(text.begin(), text.end());
        r.ok = true;
    } catch (const OrderedJson::parse_error& e) {
        // e.byte is one past the offending character.
        auto [line, column] = LineColumn(text, e.byte > 0 ? e.byte - 1 : 0);
        r.error = Log::Join(source, ": line ", line, ", column ", column, ": ", Reason(e.what()));
        r.value = nullptr;
    }
    return r;
}

Json::Result Json::ReadFile(const std::string& path, const std::string& source) {
    const std::string& name = source.empty() ? path : source;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Result r;
        // Only this failure sets missing, so a caller can tell an absent file from a broken one.
        r.missing = true;
        r.error = name + ": cannot open the file";
        return r;
    }
    std::ostringstream s;
    s << in.rdbuf();
    // An empty file passes this check and goes on to Parse, which reports it as a syntax error.
    if (in.bad()) {
        Result r;
        r.error = name + ": read failed";
        return r;
    }
    return Parse(s.str(), name);
}

bool Json::WriteFile(const std::string& path, const OrderedJson& value, int indent) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        Log::Error("Json: cannot write ", path);
        return false;
    }
    out << Dump(value, indent) << '\n';
    // Flushing here brings buffered write errors to light before the stream is tested.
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
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    if (r.ec != std::errc() || !std::isfinite(v)) return double(v);
    // Widening 0.1f directly would give 0.10000000149011612; its shortest text "0.1" read as a
    // double gives 0.1. The buffer has no terminating zero, hence the string.
    return std::strtod(std::string(buf, r.ptr).c_str(), nullptr);
}

std::string Json::Describe(const OrderedJson& value) {
    std::string shown = Dump(value);
    // 37 bytes plus three dots keep the result at 40.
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
