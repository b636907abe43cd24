/*
 * Forks a child that runs the given body, then gathers how it ended. Memory written after the fork
 * is not shared, so the body's stream and its standard error travel through two temporary files.
 * The parent reads them only once waitpid has seen the child end, then deletes them.
 */
#include "tests/tools/deskdrive/child_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace randominput {

namespace {

std::string contentsOf(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

ChildEnd runInChild(const std::function<int(std::ostream& out)>& body, unsigned limitSeconds)
{
    static int runs = 0;
    const std::string base = testing::TempDir() + "random-input-" + std::to_string(getpid()) + "-" +
                             std::to_string(++runs);
    const std::string outFile = base + ".out", errFile = base + ".err";

    // Output still buffered here would be copied into the child and could be written twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const int errors = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (errors < 0 || dup2(errors, 2) < 0)
            _exit(125);
        close(errors);
        alarm(limitSeconds);
        int status = 0;
        {
            // The inner block closes the file, since std::exit destroys no locals.
            std::ofstream out(outFile);
            status = body(out);
        }
        std::fflush(nullptr);
        // Through exit, so that the leak checker looks at what is left.
        std::exit(status);
    }

    ChildEnd end;
    int raw = 0;
    if (child < 0 || waitpid(child, &raw, 0) != child) {
        end.status = -1;
        end.errors = "the child process could not be run";
        return end;
    }
    // A child ended by SIGSEGV, signal 11, gives 128 + 11 = 139.
    end.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    end.output = contentsOf(outFile);
    end.errors = contentsOf(errFile);
    std::error_code ignored;
    std::filesystem::remove(outFile, ignored);
    std::filesystem::remove(errFile, ignored);
    return end;
}

} // namespace randominput
