/*
 * Spawns a program with its standard streams bound to files, waits for it to end and returns its
 * exit code and what it printed. RunProgram keeps the arguments and environment as its own
 * strings, lends pointers to them to posix_spawn, and reads the output files after the wait.
 */
#include "support/Program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>

#include "support/Files.h"

extern char** environ;

namespace engine_tests {

namespace {

// The pointers lead into list's strings, so list must outlive them unchanged. The null at the end
// is how posix_spawn finds the length.
std::vector<char*> Pointers(std::vector<std::string>& list) {
    std::vector<char*> p;
    for (auto& s : list) p.push_back(s.data());
    p.push_back(nullptr);
    return p;
}

std::vector<std::string> Environment(const std::map<std::string, std::string>& changes) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string var = *e;
        // Each changed name is dropped here and added again below if it has a value, so no name
        // appears twice: LANG set to "C" replaces the old entry, LANG set to "" just loses it.
        if (!changes.contains(var.substr(0, var.find('=')))) env.push_back(var);
    }
    for (const auto& [name, value] : changes)
        if (!value.empty()) env.push_back(name + "=" + value);
    return env;
}

}  // namespace

ProgramRun RunProgram(const std::vector<std::string>& argv, const std::string& scratchDir,
                      const std::map<std::string, std::string>& env) {
    ProgramRun run;
    if (argv.empty()) return run;
    std::vector<std::string> args = argv, vars = Environment(env);
    auto argsP = Pointers(args), varsP = Pointers(vars);
    // The names are fixed, so runs that overlap need a scratchDir each.
    const std::string outPath = scratchDir + "/program.out", errPath = scratchDir + "/program.err";

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, args[0].c_str(), &files, nullptr, argsP.data(), varsP.data());
    posix_spawn_file_actions_destroy(&files);
    if (rc != 0) {
        run.err = "cannot start " + args[0] + ": " + std::strerror(rc);
        return run;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A program killed by signal 9 gives 137.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = ReadText(outPath);
    run.err = ReadText(errPath);
    return run;
}

}  // namespace engine_tests
