#include "platform/input/InputRecorder.h"

#include <cstdio>

namespace tr {

namespace {

std::string Number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", double(v));  // enough digits to read back the same float
    return buf;
}

}  // namespace

InputRecorder::InputRecorder(std::unique_ptr<IBackend> inner, const std::string& path, std::string* error)
    : m_inner(std::move(inner)) {
    if (!m_out.Open(path, error)) return;
    m_out.Write("# Recorded play. Replay: tidyrooms --headless --script THIS_FILE (with a fresh --prefs)\n");
}

InputRecorder::~InputRecorder() {
    Close();
}

void InputRecorder::WriteOptions(const std::vector<std::string>& optionLines) {
    for (const auto& l : optionLines) m_out.Write("option " + l + "\n");
}

std::string InputRecorder::Line(const InputEvent& e) {
    switch (e.type) {
        case InputType::PointerDown:
            return "input press " + Number(e.x) + " " + Number(e.y);
        case InputType::PointerMove:
            return "input move " + Number(e.x) + " " + Number(e.y);
        case InputType::PointerUp:
            return "input release " + Number(e.x) + " " + Number(e.y);
        case InputType::Back:
            return "input back";
        case InputType::Quit:
            return "input quit";
        case InputType::AppPause:
            return "input app-pause";
        case InputType::AppResume:
            return "input app-resume";
        case InputType::Resize:
            // A headless screen keeps its size; the line says where a replay may part from the play.
            return "# the window was resized to " + std::to_string(e.width) + "x" + std::to_string(e.height);
    }
    return "";
}

void InputRecorder::PollEvents(std::vector<InputEvent>& out) {
    const size_t before = out.size();
    m_inner->PollEvents(out);
    if (!m_out.IsOpen()) return;
    if (out.size() > before) {
        // The events of a frame are queued before it runs: first the quiet frames up to this one.
        std::string lines;
        if (m_pendingFrames > 0) lines += "frames " + std::to_string(m_pendingFrames) + "\n";
        m_pendingFrames = 0;
        for (size_t i = before; i < out.size(); ++i) lines += Line(out[i]) + "\n";
        m_out.Write(lines);
    }
    ++m_pendingFrames;
}

bool InputRecorder::Close(std::string* error) {
    if (!m_out.IsOpen()) return true;
    if (m_pendingFrames > 0) m_out.Write("frames " + std::to_string(m_pendingFrames) + "\n");
    m_pendingFrames = 0;
    return m_out.Close(error);
}

}  // namespace tr
