/*
 * Starts child processes with fork and execv and reports how they ended. Spawn is shared by
 * RunChild, which waits, and StartChild, whose caller collects the child later through WaitChild.
 * RunChild passes stdin and stderr through temporary files, so neither side can block on a full
 * pipe.
 */
#include "tests/support/Subprocess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

// Forks and runs argv with stdin from inPath, stdout to /dev/null and stderr into errPath.
pid_t Spawn(const std::vector<std::string>& argv, const char* inPath, const char* errPath) {
    const pid_t pid = fork();
    if (pid == 0) {
        const int in = open(inPath, O_RDONLY);
        const int out = open("/dev/null", O_WRONLY);
        const int err = open(errPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        // Reached only when execv fails. _exit leaves the parent's copied stdio buffers and exit
        // handlers alone, and 127 reaches the parent as an ordinary exit status.
        _exit(127);
    }
    return pid;
}

}  // namespace

pid_t StartChild(const std::vector<std::string>& argv, const std::string& stderrPath) {
    return Spawn(argv, "/dev/null", stderrPath.c_str());
}

ChildResult WaitChild(pid_t pid) {
    ChildResult r;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
    }
    // At most one of the two applies: a child ended by a signal keeps status -1, and one that
    // exited keeps signal 0.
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
    ChildResult r = WaitChild(Spawn(argv, inPath, errPath));
    std::ifstream f(errPath);
    std::stringstream s;
    s << f.rdbuf();
    r.stderrText = s.str();
    unlink(inPath);
    unlink(errPath);
    return r;
}
