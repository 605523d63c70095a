/*
 * Parses plain JSON in one recursive pass over the text and hands the rest to nlohmann's parser.
 * The methods of PlainReader share one cursor, m_p, which moves forward over what was accepted,
 * and the first false unwinds the whole descent. The reader reports no error of its own: ParseJson
 * and ParseJsonOrDiscarded then parse the text again from its start, and that second pass throws
 * or discards.
 */
#include "platform/core/JsonText.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>

namespace tr {

namespace {

using nlohmann::json;

// A recursive reader over [p, end) for the plain subset of JSON; any doubt gives up (false).
class PlainReader {
public:
    // Keeps bare pointers into the caller's text, which has to stay alive and unchanged while the
    // reader runs.
    PlainReader(const char* p, const char* end) : m_p(p), m_end(end) {}

    // The cursor must stand at the end after the one value: "1 2" reads the 1, stops at the 2 and
    // fails. Empty text fails in Value.
    bool Document(json* out) {
        SkipSpace();
        if (!Value(out, 0)) return false;
        SkipSpace();
        return m_p == m_end;
    }

private:
    // Bounds the recursion, since each nested container takes more stack. The outermost value has
    // depth 0, so 201 arrays inside each other are still read and one more gives up.
    static constexpr int kDeepest = 200;

    void SkipSpace() {
        while (m_p < m_end && (*m_p == ' ' || *m_p == '\n' || *m_p == '\r' || *m_p == '\t')) ++m_p;
    }

    // Checks the length left first, so the view stays inside the text. What follows the word is
    // left to the caller: in "trueX" it meets the X where a comma, a bracket or the end should be,
    // and fails.
    bool Literal(const char* word, std::size_t n) {
        if (std::size_t(m_end - m_p) < n || std::string_view(m_p, n) != std::string_view(word, n))
            return false;
        m_p += n;
        return true;
    }

    bool Value(json* out, int depth) {
        if (m_p == m_end || depth > kDeepest) return false;
        switch (*m_p) {
            case '{':
                return Object(out, depth);
            case '[':
                return Array(out, depth);
            case '"': {
                std::string s;
                if (!String(&s)) return false;
                *out = std::move(s);
                return true;
            }
            case 't':
                // The comma expression stores the value and then yields true, so a stored false or
                // null still counts as success.
                return Literal("true", 4) && (*out = true, true);
            case 'f':
                return Literal("false", 5) && (*out = false, true);
            case 'n':
                return Literal("null", 4) && (*out = nullptr, true);
            default:
                return Number(out);
        }
    }

    bool Object(json* out, int depth) {
        ++m_p;  // {
        *out = json::object();
        SkipSpace();
        if (m_p < m_end && *m_p == '}') {
            ++m_p;
            return true;
        }
        // After a comma the loop demands a key again, so {"a":1,} fails at the closing brace.
        while (true) {
            SkipSpace();
            std::string key;
            if (m_p == m_end || *m_p != '"' || !String(&key)) return false;
            SkipSpace();
            if (m_p == m_end || *m_p != ':') return false;
            ++m_p;
            SkipSpace();
            // A key given twice keeps its last value, as nlohmann's parser does.
            if (!Value(&(*out)[key], depth + 1)) return false;
            SkipSpace();
            if (m_p == m_end) return false;
            if (*m_p == '}') {
                ++m_p;
                return true;
            }
            if (*m_p != ',') return false;
            ++m_p;
        }
    }

    bool Array(json* out, int depth) {
        ++m_p;  // [
        *out = json::array();
        SkipSpace();
        if (m_p < m_end && *m_p == ']') {
            ++m_p;
            return true;
        }
        while (true) {
            SkipSpace();
            // A null goes in first so that Value can build the element in place. The reference
            // stays valid meanwhile, because nested elements are added to that element and not to
            // this array.
            out->push_back(nullptr);
            if (!Value(&out->back(), depth + 1)) return false;
            SkipSpace();
            if (m_p == m_end) return false;
            if (*m_p == ']') {
                ++m_p;
                return true;
            }
            if (*m_p != ',') return false;
            ++m_p;
        }
    }

    // Well-formed UTF-8 only (no overlong forms, no surrogates, nothing past U+10FFFF); no control
    // characters; the short escapes only (\u is left to nlohmann).
    bool String(std::string* out) {
        ++m_p;  // "
        while (true) {
            // Ordinary bytes are gathered as a run and appended in one go; a quote, a backslash, a
            // control character or the end of the text closes the run.
            const char* run = m_p;
            while (m_p < m_end) {
                const unsigned char c = static_cast<unsigned char>(*m_p);
                if (c == '"' || c == '\\' || c < 0x20) break;
                if (c < 0x80) {
                    ++m_p;
                    continue;
                }
                const int n = SequenceLength(m_p);
                if (n == 0) return false;
                m_p += n;
            }
            out->append(run, m_p);
            if (m_p == m_end) return false;
            const char c = *m_p++;
            if (c == '"') return true;
            // A raw control character fails here as well: it ended the run but is neither a quote
            // nor a backslash.
            if (c != '\\' || m_p == m_end) return false;
            switch (*m_p++) {
                case '"':
                    *out += '"';
                    break;
                case '\\':
                    *out += '\\';
                    break;
                case '/':
                    *out += '/';
                    break;
                case 'b':
                    *out += '\b';
                    break;
                case 'f':
                    *out += '\f';
                    break;
                case 'n':
                    *out += '\n';
                    break;
                case 'r':
                    *out += '\r';
                    break;
                case 't':
                    *out += '\t';
                    break;
                default:
                    return false;
            }
        }
    }

    // The length of the well-formed sequence at p (its lead byte >= 0x80), or 0.
    int SequenceLength(const char* p) const {
        const auto at = [&](int i) { return static_cast<unsigned char>(p[i]); };
        const auto tail = [](unsigned char b) { return b >= 0x80 && b <= 0xBF; };
        const std::ptrdiff_t left = m_end - p;
        const unsigned char b0 = at(0);
        // C0 and C1 are left out because they could only begin overlong forms of ASCII characters.
        if (b0 >= 0xC2 && b0 <= 0xDF) return left >= 2 && tail(at(1)) ? 2 : 0;
        if (b0 >= 0xE0 && b0 <= 0xEF) {
            if (left < 3 || !tail(at(2))) return 0;
            const unsigned char b1 = at(1);
            // After E0 a second byte below A0 would be overlong; after ED one above 9F would give
            // a surrogate, as ED A0 80 is U+D800.
            const bool ok = b0 == 0xE0   ? (b1 >= 0xA0 && b1 <= 0xBF)
                            : b0 == 0xED ? (b1 >= 0x80 && b1 <= 0x9F)
                                         : tail(b1);
            return ok ? 3 : 0;
        }
        if (b0 >= 0xF0 && b0 <= 0xF4) {
            if (left < 4 || !tail(at(2)) || !tail(at(3))) return 0;
            const unsigned char b1 = at(1);
            // After F0 a second byte below 90 would be overlong; after F4 one above 8F goes too
            // far, as F4 90 80 80 is U+110000.
            const bool ok = b0 == 0xF0   ? (b1 >= 0x90 && b1 <= 0xBF)
                            : b0 == 0xF4 ? (b1 >= 0x80 && b1 <= 0x8F)
                                         : tail(b1);
            return ok ? 4 : 0;
        }
        return 0;
    }

    static bool Digit(char c) { return c >= '0' && c <= '9'; }

    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)? : whole numbers as nlohmann keeps them (unsigned when
    // not negative), the rest as doubles; a number out of range is left to nlohmann.
    bool Number(json* out) {
        const char* start = m_p;
        const char* p = m_p;
        if (p < m_end && *p == '-') ++p;
        if (p == m_end || !Digit(*p)) return false;
        // A leading zero stands alone: from 012 the token is 0, and the caller then fails at the
        // 1.
        if (*p == '0') {
            ++p;
        } else {
            while (p < m_end && Digit(*p)) ++p;
        }
        bool whole = true;
        if (p < m_end && *p == '.') {
            whole = false;
            ++p;
            if (p == m_end || !Digit(*p)) return false;
            while (p < m_end && Digit(*p)) ++p;
        }
        if (p < m_end && (*p == 'e' || *p == 'E')) {
            whole = false;
            ++p;
            if (p < m_end && (*p == '+' || *p == '-')) ++p;
            if (p == m_end || !Digit(*p)) return false;
            while (p < m_end && Digit(*p)) ++p;
        }
        // The strto functions need a terminated string, which the text between the two pointers is
        // not.
        const std::string token(start, p);
        char* stop = nullptr;
        // A successful conversion leaves errno as it was, so without this an old ERANGE would pass
        // for an overflow.
        errno = 0;
        if (!whole) {
            const double d = std::strtod(token.c_str(), &stop);
            // The stop check also covers a C locale with a decimal comma: strtod then ends at the
            // point in 1.5, and the text goes to nlohmann.
            if (errno == ERANGE || stop != token.c_str() + token.size()) return false;
            *out = d;
        } else if (token[0] == '-') {
            const long long v = std::strtoll(token.c_str(), &stop, 10);
            if (errno == ERANGE || stop != token.c_str() + token.size()) return false;
            *out = static_cast<std::int64_t>(v);
        } else {
            const unsigned long long v = std::strtoull(token.c_str(), &stop, 10);
            if (errno == ERANGE || stop != token.c_str() + token.size()) return false;
            *out = static_cast<std::uint64_t>(v);
        }
        m_p = p;
        return true;
    }

    const char* m_p;
    const char* m_end;
};

}  // namespace

bool ParsePlainJson(const std::string& text, nlohmann::json* out) {
    // Read into a local value, because a failed read can leave half-filled containers behind.
    json value;
    if (!PlainReader(text.data(), text.data() + text.size()).Document(&value)) return false;
    *out = std::move(value);
    return true;
}

nlohmann::json ParseJson(const std::string& text) {
    json value;
    if (ParsePlainJson(text, &value)) return value;
    return json::parse(text);
}

nlohmann::json ParseJsonOrDiscarded(const std::string& text) {
    json value;
    if (ParsePlainJson(text, &value)) return value;
    // The nullptr means no parser callback, and false turns exceptions off.
    return json::parse(text, nullptr, false);
}

}  // namespace tr
