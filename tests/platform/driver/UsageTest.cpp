// The options and script commands are written down once: --help, the parser and the README all come from
// the same tables, so a new option cannot be missing from any of them.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>

#include "platform/driver/HeadlessDriver.h"

namespace {

// The text with every run of white space one space, and none at either end.
std::string Squeezed(const std::string& text) {
    std::string out = std::regex_replace(text, std::regex("\\s+"), " ");
    out.erase(0, out.find_first_not_of(' '));
    out.erase(out.find_last_not_of(' ') + 1);
    return out;
}

std::string Readme() {
    std::ifstream f(std::string(TR_SOURCE_DIR) + "/README.md");
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// What the program prints on standard output for these arguments.
std::string Output(const std::string& args, int* status) {
    FILE* p = popen((std::string(TR_BINARY_DIR) + "/tidyrooms " + args).c_str(), "r");
    std::string out;
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    *status = WEXITSTATUS(pclose(p));
    return out;
}

TEST(Usage, TheReadmeSynopsisIsTheParsersTable) {
    const std::string readme = Readme();
    const size_t section = readme.find("## Headless driver");
    ASSERT_NE(section, std::string::npos);
    const size_t from = readme.find("```\n", section) + 4, to = readme.find("```", from);
    EXPECT_EQ(Squeezed(readme.substr(from, to - from)), Squeezed(tr::Synopsis()))
        << "README.md's synopsis should read:\n"
        << tr::Synopsis();
}

TEST(Usage, TheReadmeListsEveryScriptCommand) {
    const std::string readme = Readme(), lead = "A script has one command a line (`#` starts a comment):";
    const size_t from = readme.find(lead);
    ASSERT_NE(from, std::string::npos);
    const size_t to = readme.find("`.", from);
    const std::string listed = readme.substr(from + lead.size(), to + 1 - from - lead.size());
    EXPECT_EQ(Squeezed(listed), tr::ScriptCommandList());
}

TEST(Usage, HelpListsEveryOptionAndEveryOptionParses) {
    int status = -1;
    const std::string help = Output("--help", &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Squeezed(help).find(Squeezed("usage: " + tr::Synopsis())), 0u) << help;
    for (const tr::OptionInfo& o : tr::OptionList()) {
        const std::string line = "\n  " + std::string(o.name) + (*o.value ? " " : "") + o.value + " ";
        EXPECT_NE(help.find(line), std::string::npos) << o.name;
        // The parser knows the name: a flag parses alone, an option with a value asks for it.
        tr::DriverOptions d;
        std::string error;
        const bool parsed = tr::ParseOptions({o.name}, &d, &error);
        EXPECT_EQ(parsed, !*o.value) << o.name << ": " << error;
        if (*o.value) {
            EXPECT_EQ(error, std::string(o.name) + " needs a value");
        }
    }
}

TEST(Usage, VersionIsTheProjects) {
    int status = -1;
    EXPECT_EQ(Output("--version", &status), std::string("tidyrooms ") + TR_VERSION + "\n");
    EXPECT_EQ(status, 0);
}

}  // namespace
