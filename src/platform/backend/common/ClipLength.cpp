/*
 * Works out how long a sound lasts without decoding it. ReadClipLength looks at the first bytes
 * and hands over to WavLength, which walks the chunks and divides data bytes by the byte rate, or
 * to OggLength, which takes the sample rate from the start of the file and the last sample
 * position from its end. Failures go through Fail, whose -1 cannot be mistaken for a length.
 */
#include "platform/backend/common/ClipLength.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace tr {

namespace {

// Builds the value from little-endian bytes by shifting, so alignment and the host's byte order do
// not matter: 0x44 0xAC gives 0xAC44, or 44100.
uint32_t U16(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8;
}
uint32_t U32(const unsigned char* p) {
    return U16(p) | U16(p + 2) << 16;
}
uint64_t U64(const unsigned char* p) {
    return uint64_t(U32(p)) | uint64_t(U32(p + 4)) << 32;
}

struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// Reads up to count bytes at offset; fewer at the end of the file.
std::vector<unsigned char> ReadAt(FILE* f, long offset, size_t count) {
    std::vector<unsigned char> bytes(count);
    if (std::fseek(f, offset, SEEK_SET) != 0) return {};
    bytes.resize(std::fread(bytes.data(), 1, count, f));
    return bytes;
}

double Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return -1;
}

double WavLength(FILE* f, long fileSize, std::string* error) {
    uint32_t byteRate = 0;
    // The first chunk follows the 12 bytes of RIFF tag, size and WAVE tag.
    long pos = 12;
    while (pos + 8 <= fileSize) {
        const auto head = ReadAt(f, pos, 8);
        if (head.size() < 8) break;
        const uint32_t size = U32(&head[4]);
        const long body = pos + 8;
        if (std::memcmp(head.data(), "fmt ", 4) == 0) {
            const auto fmt = ReadAt(f, body, 16);
            if (fmt.size() < 16) return Fail(error, "truncated format chunk");
            byteRate = U32(&fmt[8]);
            // Sample rate times bytes per sample frame gives the same figure: 44100 * 4 = 176400.
            // If this is zero too, the data chunk is refused, which keeps the division below from
            // dividing by zero.
            if (byteRate == 0) byteRate = U32(&fmt[4]) * U16(&fmt[12]);
        } else if (std::memcmp(head.data(), "data", 4) == 0) {
            if (byteRate == 0) return Fail(error, "no format chunk before the sound data");
            // A streamed or cut-off file claims more than it holds: count what is there.
            const long available = fileSize - body;
            const double bytes = size > uint64_t(available) ? double(available) : double(size);
            return bytes / byteRate;
        }
        // Chunk bodies are padded to an even length: one of 5 bytes takes up 6. Without the extra
        // byte the next header would be read one byte early.
        pos = body + long(size) + long(size & 1);
    }
    return Fail(error, "no sound data chunk");
}

double OggLength(FILE* f, long fileSize, const std::vector<unsigned char>& head, std::string* error) {
    double rate = 0;
    uint64_t preSkip = 0;
    // Tries each offset, since the codec's header sits behind an Ogg page header of varying size.
    // The 19-byte margin keeps the reads below inside head.
    for (size_t i = 0; i + 19 <= head.size() && rate == 0; ++i) {
        if (std::memcmp(&head[i], "\x01vorbis", 7) == 0 && i + 16 <= head.size()) {
            rate = U32(&head[i + 12]);
        } else if (std::memcmp(&head[i], "OpusHead", 8) == 0) {
            // Opus positions count 48000 per second whatever the source's rate, and include the
            // pre-skip samples that are not played: position 48312 with a pre-skip of 312 lasts 1
            // second.
            rate = 48000;
            preSkip = U16(&head[i + 10]);
        }
    }
    if (rate <= 0) return Fail(error, "not an Ogg Vorbis or Opus stream");
    const long tailSize = fileSize < 65536 ? fileSize : 65536;
    const auto tail = ReadAt(f, fileSize - tailSize, size_t(tailSize));
    // Scans backwards, so the first match is the last page. The first i tried is size - 14, where
    // the 8-byte position at offset 6 just fits; a shorter tail skips the loop.
    for (size_t i = tail.size() >= 14 ? tail.size() - 13 : 0; i-- > 0;) {
        if (std::memcmp(&tail[i], "OggS", 4) == 0 && tail[i + 4] == 0) {
            const uint64_t granule = U64(&tail[i + 6]);
            if (granule == ~uint64_t(0)) continue;  // a page on which no packet ends
            return granule > preSkip ? double(granule - preSkip) / rate : 0.0;
        }
    }
    return Fail(error, "no final Ogg page");
}

}  // namespace

double ReadClipLength(const std::string& path, std::string* error) {
    File f(std::fopen(path.c_str(), "rb"));
    if (!f) return Fail(error, std::strerror(errno));
    if (std::fseek(f.get(), 0, SEEK_END) != 0) return Fail(error, "cannot seek");
    const long fileSize = std::ftell(f.get());
    const auto head = ReadAt(f.get(), 0, 4096);
    if (head.size() >= 12 && std::memcmp(head.data(), "RIFF", 4) == 0 &&
        std::memcmp(&head[8], "WAVE", 4) == 0) {
        return WavLength(f.get(), fileSize, error);
    }
    if (head.size() >= 4 && std::memcmp(head.data(), "OggS", 4) == 0) {
        return OggLength(f.get(), fileSize, head, error);
    }
    return Fail(error, "neither a WAV nor an Ogg file");
}

}  // namespace tr
