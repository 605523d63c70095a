#include "tests/support/Subprocess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

std::vector<char*> Argv(const std::vector<std::string>& argv) {
    std::vector<char*> out;
    for (const auto& a : argv) out.push_back(const_cast<char*>(a.c_str()));
    out.push_back(nullptr);
    return out;
}

}  // namespace

pid_t StartChild(const std::vector<std::string>& argv, const std::string& stderrPath) {
    const pid_t pid = fork();
    if (pid == 0) {
        const int in = open("/dev/null", O_RDONLY);
        const int err = open(stderrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(in, 0);
        dup2(in, 1);
        dup2(err, 2);
        auto args = Argv(argv);
        execv(args[0], args.data());
        _exit(127);
    }
    return pid;
}

ChildResult WaitChild(pid_t pid) {
    ChildResult r;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
    }
    if (WIFEXITED(status)) r.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
    return r;
}

ChildResult RunChild(const std::vector<std::string>& argv, const std::string& stdinText) {
    char inPath[] = "/tmp/tr-child-in-XXXXXX";
    char errPath[] = "/tmp/tr-child-err-XXXXXX";
    const int inFd = mkstemp(inPath);
    const int errFd = mkstemp(errPath);
    if (write(inFd, stdinText.data(), stdinText.size()) < 0) {
    }
    close(inFd);
    close(errFd);
    const pid_t pid = fork();
    if (pid == 0) {
        const int in = open(inPath, O_RDONLY);
        const int out = open("/dev/null", O_WRONLY);
        const int err = open(errPath, O_WRONLY | O_TRUNC);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        auto args = Argv(argv);
        execv(args[0], args.data());
        _exit(127);
    }
    ChildResult r = WaitChild(pid);
    std::ifstream f(errPath);
    std::stringstream s;
    s << f.rdbuf();
    r.stderrText = s.str();
    unlink(inPath);
    unlink(errPath);
    return r;
}
