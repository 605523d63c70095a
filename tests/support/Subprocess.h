// Runs a program of the build as a child process: its exit status and what it wrote to stderr.
#pragma once

#include <csignal>
#include <string>
#include <vector>

struct ChildResult {
    int status = -1;  // exit status, or -1 when it did not exit normally
    int signal = 0;   // the signal that ended it
    std::string stderrText;
};

// Runs argv (argv[0] a path) with stdin from stdinText; waits for it.
ChildResult RunChild(const std::vector<std::string>& argv, const std::string& stdinText = "");

// Starts argv in the background with stdin and stdout from /dev/null and stderr into a file; its pid.
pid_t StartChild(const std::vector<std::string>& argv, const std::string& stderrPath);
// Waits for pid; the result (stderrText left empty).
ChildResult WaitChild(pid_t pid);
