// Writes what the player does as a driver script while the game runs: the start options, then every
// input event with the frame it arrived in, so that a reported play replays headless frame for frame
// (tidyrooms --headless --script FILE). It sits between the engine and the real backend and passes
// everything through unchanged.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/core/SafeFile.h"

namespace tr {

class InputRecorder : public IBackend {
public:
    // The file is made afresh (never written through a link); *error says why it could not be.
    InputRecorder(std::unique_ptr<IBackend> inner, const std::string& path, std::string* error = nullptr);
    ~InputRecorder() override;
    bool Opened() const { return m_out.IsOpen(); }
    // Option lines for the top of the script (seed, size, scene, clock, store contents).
    void WriteOptions(const std::vector<std::string>& optionLines);
    // The frames since the last input; called when the run ends. False with the reason when a line
    // could not be written.
    bool Close(std::string* error = nullptr);

    bool Headless() const override { return m_inner->Headless(); }
    int ScreenWidth() const override { return m_inner->ScreenWidth(); }
    int ScreenHeight() const override { return m_inner->ScreenHeight(); }
    double NextFrameDelta() override { return m_inner->NextFrameDelta(); }
    void PollEvents(std::vector<InputEvent>& out) override;
    void InjectEvent(const InputEvent& e) override { m_inner->InjectEvent(e); }
    bool WantsDraw() const override { return m_inner->WantsDraw(); }
    void RequestDrawNextFrame() override { m_inner->RequestDrawNextFrame(); }
    IRenderer& Renderer() override { return m_inner->Renderer(); }
    IAudio& Audio() override { return m_inner->Audio(); }
    void SetScreenSaverEnabled(bool enabled) override { m_inner->SetScreenSaverEnabled(enabled); }
    bool OpenUrl(const std::string& url, std::string* error) override { return m_inner->OpenUrl(url, error); }
    RendererFacts RendererInUse() const override { return m_inner->RendererInUse(); }
    bool Fullscreen() const override { return m_inner->Fullscreen(); }

    // The script line that replays one event ("input press 10.5 20").
    static std::string Line(const InputEvent& e);

private:
    std::unique_ptr<IBackend> m_inner;
    safefile::Stream m_out;
    long long m_pendingFrames = 0;  // frames polled since the last written line
};

}  // namespace tr
