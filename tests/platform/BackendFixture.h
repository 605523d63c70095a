// What the backend tests share: a temporary assets folder with a few pictures, a sound and the game's
// fonts, the headless backend on it, one frame drawn and read back as a picture, and small sound files.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "platform/Backend.h"

namespace tr::backendtest {

namespace fs = std::filesystem;

// Left half red, right half blue: shows which way a sprite was turned or flipped.
inline const char* kHalvesSvg = R"(<?xml version="1.0"?>
<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
  <rect x="0" y="0" width="50" height="100" fill="#ff0000"/>
  <rect x="50" y="0" width="50" height="100" fill="#0000ff"/>
</svg>)";
inline const char* kWhiteSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40"><rect width="40" height="40" fill="#fff"/></svg>)";
inline const char* kMillimetreSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="25.4mm" height="12.7mm"></svg>)";
inline const char* kViewBoxOnlySvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 300 150"></svg>)";

struct Rgba {
    int r, g, b, a;
};

inline void PutLe(std::ofstream& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(char((v >> (8 * i)) & 0xFF));
}

// A mono 16-bit tone of the given length; optionally with an odd-sized info chunk first, or a data
// chunk that claims more bytes than the file holds.
inline void WriteWav(const fs::path& p, double seconds, bool infoChunk = false, uint32_t claimedExtra = 0) {
    const uint32_t rate = 8000, samples = uint32_t(std::lround(seconds * rate)), dataBytes = samples * 2;
    std::ofstream out(p, std::ios::binary);
    out << "RIFF";
    PutLe(out, 36 + dataBytes + (infoChunk ? 12 : 0), 4);
    out << "WAVE";
    if (infoChunk) {
        out << "LIST";
        PutLe(out, 3, 4);
        out << "abc" << '\0';
    }
    out << "fmt ";
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);
    PutLe(out, 1, 2);
    PutLe(out, rate, 4);
    PutLe(out, rate * 2, 4);
    PutLe(out, 2, 2);
    PutLe(out, 16, 2);
    out << "data";
    PutLe(out, dataBytes + claimedExtra, 4);
    for (uint32_t i = 0; i < samples; ++i)
        PutLe(out, uint32_t(int16_t(3000 * std::sin(i * 0.3))) & 0xFFFF, 2);
}

// Just the two pages whose headers tell an Ogg Vorbis stream's length: the first with the sample rate,
// the last with the final sample number.
inline void WriteOgg(const fs::path& p, uint32_t rate, uint64_t lastSample) {
    std::ofstream out(p, std::ios::binary);
    auto page = [&](uint64_t granule, const std::string& body) {
        out << "OggS" << '\0' << '\0';
        PutLe(out, uint32_t(granule), 4);
        PutLe(out, uint32_t(granule >> 32), 4);
        PutLe(out, 1, 4);  // stream serial
        PutLe(out, 0, 4);  // page number
        PutLe(out, 0, 4);  // checksum (not read)
        out << '\1' << char(body.size()) << body;
    };
    std::string id = std::string("\x01") + "vorbis";
    id += std::string(4, '\0') + '\2';
    for (int i = 0; i < 4; ++i) id += char((rate >> (8 * i)) & 0xFF);
    id += std::string(16, '\0');
    page(0, id);
    page(lastSample / 2, std::string(40, 'x'));
    page(lastSample, std::string(40, 'y'));
}

class Picture {
public:
    explicit Picture(const std::string& path) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            m_surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture() {
        if (m_surface) SDL_FreeSurface(m_surface);
    }
    bool Ok() const { return m_surface != nullptr; }
    int Width() const { return m_surface->w; }
    int Height() const { return m_surface->h; }
    Rgba At(int x, int y) const {
        const auto* p = static_cast<const uint8_t*>(m_surface->pixels) + y * m_surface->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    // Pixels that are not the black background, and the columns they span.
    int CountLit(int x0, int y0, int x1, int y1, int* minX = nullptr, int* maxX = nullptr) const {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const Rgba c = At(x, y);
                if (c.r + c.g + c.b < 60) continue;
                ++n;
                if (minX && (n == 1 || x < *minX)) *minX = x;
                if (maxX && (n == 1 || x > *maxX)) *maxX = x;
            }
        }
        return n;
    }

private:
    SDL_Surface* m_surface = nullptr;
};

inline ::testing::AssertionResult Near(Rgba c, Rgba want) {
    if (std::abs(c.r - want.r) <= 8 && std::abs(c.g - want.g) <= 8 && std::abs(c.b - want.b) <= 8) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got (" << c.r << "," << c.g << "," << c.b << ") want (" << want.r
                                         << "," << want.g << "," << want.b << ")";
}

inline constexpr Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255},
    kMagenta{255, 0, 255, 255};

class BackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tr-backend-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        fs::create_directories(m_dir / "art");
        fs::create_directories(m_dir / "audio");
        std::ofstream(m_dir / "art" / "halves.svg") << kHalvesSvg;
        std::ofstream(m_dir / "art" / "white.svg") << kWhiteSvg;
        std::ofstream(m_dir / "art" / "mm.svg") << kMillimetreSvg;
        std::ofstream(m_dir / "art" / "viewbox.svg") << kViewBoxOnlySvg;
        WriteWav(m_dir / "audio" / "halfSecond.wav", 0.5);
        // Text is drawn with the game's own faces, from its assets.
        fs::create_directory_symlink(fs::path(TR_SOURCE_DIR) / "assets" / "fonts", m_dir / "fonts");
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::unique_ptr<IBackend> Headless(int w = 200, int h = 200) {
        BackendOptions o;
        o.width = w;
        o.height = h;
        o.assetsDir = m_dir.string();
        return CreateHeadlessBackend(o);
    }

    // Draws one frame on black and reads it back.
    std::unique_ptr<Picture> Shoot(IBackend& b, const std::function<void(IRenderer&)>& draw) {
        IRenderer& r = b.Renderer();
        b.RequestDrawNextFrame();  // a window keeps only the pixels of a frame asked for
        r.BeginFrame(Color{0, 0, 0, 1});
        draw(r);
        r.EndFrame();
        const std::string png = (m_dir / "shot.png").string();
        std::string error;
        EXPECT_TRUE(r.SavePng(png, &error)) << error;
        return std::make_unique<Picture>(png);
    }

    static SpriteDraw Sprite(const std::string& texture, float cx, float cy, float w, float h) {
        SpriteDraw d;
        d.texture = texture;
        d.centerX = cx;
        d.centerY = cy;
        d.width = w;
        d.height = h;
        return d;
    }

    fs::path m_dir;
};

}  // namespace tr::backendtest
