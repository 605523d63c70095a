// Which renderer the window takes: the option as typed, and the choice from what the display offers.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/backend/sdl/RendererPick.h"
#include "platform/driver/HeadlessDriver.h"

namespace tr {
namespace {

// Checks by table the two steps that lead to a renderer: ParseOptions turns the arguments into a
// RendererChoice, and PickRenderer turns that choice, the display's facts and the value of
// LIBGL_ALWAYS_SOFTWARE into a verdict with a reason. The facts are passed in as plain values, so
// no display is needed. If the option is given twice the last one counts, and without its value
// parsing fails with a message.
TEST(RendererOption, EachValueIsItsChoiceAndAutoIsTheDefault) {
    struct Case {
        std::vector<std::string> args;
        RendererChoice want;
    };
    for (const Case& c : {Case{{}, RendererChoice::Auto}, Case{{"--renderer", "auto"}, RendererChoice::Auto},
                          Case{{"--renderer", "gpu"}, RendererChoice::Gpu},
                          Case{{"--renderer", "software"}, RendererChoice::Software},
                          Case{{"--renderer", "software", "--renderer", "gpu"}, RendererChoice::Gpu}}) {
        DriverOptions o;
        std::string error;
        ASSERT_TRUE(ParseOptions(c.args, &o, &error)) << error;
        EXPECT_EQ(o.renderer, c.want) << ::testing::PrintToString(c.args);
    }
    DriverOptions o;
    std::string error;
    EXPECT_FALSE(ParseOptions({"--renderer"}, &o, &error));
    EXPECT_EQ(error, "--renderer needs a value");
}

struct PickCase {
    const char* name;
    RendererChoice choice;
    std::string videoDriver;
    // An empty string means that the display offers no such extension, which under Auto on x11
    // leads to software. With nullopt it cannot be told, and Auto then stays with the GPU unless
    // the variable forces software.
    std::optional<std::string> gpuExtension;
    // Null when the variable is unset. Under Auto, "1" and "true" force software, while "0" and an
    // empty value do not.
    const char* libglAlwaysSoftware;
    bool software;
    std::string reasonHas;
};

class RendererPicking : public ::testing::TestWithParam<PickCase> {};

// An explicit choice beats the other inputs: GpuAskedForOnXvfb gets the GPU although the extension
// is empty and the variable is "1".
TEST_P(RendererPicking, TakesSoftwareOnlyWhereGlCouldNotBeAGpus) {
    const PickCase& c = GetParam();
    const RendererPick pick =
        PickRenderer(c.choice, DisplayGl{c.videoDriver, c.gpuExtension}, c.libglAlwaysSoftware);
    EXPECT_EQ(pick.software, c.software);
    EXPECT_NE(pick.reason.find(c.reasonHas), std::string::npos) << pick.reason;
}

const auto A = RendererChoice::Auto;
// The lambda at the end makes the test names from the name fields, so these have to be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    , RendererPicking,
    ::testing::Values(
        PickCase{"XvfbHasNoGpuExtension", A, "x11", "", nullptr, true, "no GPU GL on this display"},
        PickCase{"DesktopWithDri3", A, "x11", "DRI3", nullptr, false, "DRI3"},
        PickCase{"OlderDesktopWithDri2", A, "x11", "DRI2", nullptr, false, "DRI2"},
        PickCase{"NvidiasDriver", A, "x11", "NV-GLX", nullptr, false, "NV-GLX"},
        PickCase{"GlForcedToSoftware", A, "x11", "DRI3", "1", true, "LIBGL_ALWAYS_SOFTWARE=1"},
        PickCase{"GlForcedToSoftwareAnyWord", A, "wayland", std::nullopt, "true", true,
                 "LIBGL_ALWAYS_SOFTWARE"},
        PickCase{"GlNotForcedByZero", A, "x11", "DRI3", "0", false, "DRI3"},
        PickCase{"GlNotForcedWhenEmpty", A, "x11", "", "", true, "no GPU GL"},
        PickCase{"WaylandMayHaveAGpu", A, "wayland", std::nullopt, nullptr, false, "wayland"},
        PickCase{"KmsdrmMayHaveAGpu", A, "kmsdrm", std::nullopt, nullptr, false, "kmsdrm"},
        PickCase{"X11ButCannotTell", A, "x11", std::nullopt, nullptr, false, "cannot tell"},
        PickCase{"SoftwareAskedForOnAGpu", RendererChoice::Software, "x11", "DRI3", nullptr, true,
                 "--renderer software"},
        PickCase{"GpuAskedForOnXvfb", RendererChoice::Gpu, "x11", "", "1", false, "--renderer gpu"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tr
