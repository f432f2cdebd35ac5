/*
 * Starts the tool as a child process with a controlled environment, collects both of its output
 * streams through pipes until they end, and then takes its exit status. The test fixture builds on
 * this: it makes a folder per test, creates the sample database there on first use by running the
 * tool's own init, and puts that database before the arguments of each run. Direct SQL works on
 * the same file, so changes made that way are seen by the next run.
 */
#include "cli_runner.hpp"

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

// POSIX leaves the declaration of this variable to the program.
extern char** environ;

namespace halvoran::cli_testing {
namespace {

// A newline at the end adds no empty line: "a\nb\n" gives two lines and an empty text none, while
// an empty line in the middle is kept.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto end = text.find('\n', at);
        lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return lines;
}

// Closes a descriptor once.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Setting -1 keeps the destructor from closing the number again, which by then may belong to
    // another descriptor.
    void reset() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

}  // namespace

std::vector<std::string> Outcome::errLines() const {
    return splitLines(err);
}
std::vector<std::string> Outcome::outLines() const {
    return splitLines(out);
}

Outcome runTool(const std::vector<std::string>& arguments, const std::string& halvoranDb) {
    std::vector<std::string> argv{HALVORAN_CLI_PATH};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    // These pointers refer into the strings of argv, which must not change or grow until the
    // process is started.
    std::vector<char*> argp;
    for (auto& a : argv) argp.push_back(a.data());
    argp.push_back(nullptr);

    std::vector<std::string> env;
    // Drops the variable of whoever runs the tests. The 12 characters include the equals sign, so
    // a longer name with the same beginning is kept.
    for (char** e = environ; *e != nullptr; ++e)
        if (std::strncmp(*e, "HALVORAN_DB=", 12) != 0) env.emplace_back(*e);
    if (!halvoranDb.empty()) env.push_back("HALVORAN_DB=" + halvoranDb);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    int outFds[2], errFds[2];
    if (::pipe(outFds) != 0 || ::pipe(errFds) != 0) throw std::runtime_error("pipe failed");
    Descriptor outRead(outFds[0]), outWrite(outFds[1]), errRead(errFds[0]), errWrite(errFds[1]);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outWrite.get(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errWrite.get(), STDERR_FILENO);
    for (int fd : {outRead.get(), errRead.get(), outWrite.get(), errWrite.get()})
        posix_spawn_file_actions_addclose(&actions, fd);
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, argp[0], &actions, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("cannot start " + argv[0]);
    // While the parent holds a write end, the pipe never reports its end and the loop below would
    // wait forever.
    outWrite.reset();
    errWrite.reset();

    Outcome run;
    // Both pipes are watched together; reading one to its end first could block the tool on the
    // other once that is full.
    std::array<pollfd, 2> fds{pollfd{outRead.get(), POLLIN, 0}, pollfd{errRead.get(), POLLIN, 0}};
    std::array<std::string*, 2> sinks{&run.out, &run.err};
    int open = 2;
    while (open > 0) {
        if (::poll(fds.data(), fds.size(), -1) < 0) break;
        for (std::size_t i = 0; i < fds.size(); ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char buffer[4096];
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(n));
            } else {
                // End of stream or a read error finishes this pipe; poll skips negative
                // descriptors.
                fds[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

CliTest::CliTest() {
    static std::atomic<int> counter{0};
    const char* root = std::getenv("HALVORAN_TEST_TMP");
    const auto base = root ? std::filesystem::path(root) : std::filesystem::temp_directory_path();
    // The process id separates test programs running at once, the counter the tests within one.
    folder_ =
        base / ("halvoran-cli-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(folder_);
}

CliTest::~CliTest() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::string CliTest::createDatabase(const std::string& name, bool sample) {
    const auto file = (folder_ / name).string();
    std::vector<std::string> arguments{"init", file};
    if (sample) arguments.emplace_back("--sample");
    // Uses runTool because run() would ask for the sample database and so come back here.
    const Outcome made = runTool(arguments);
    EXPECT_EQ(made.status, 0) << made.err;
    return "Provider=SQLite;Data Source=" + file;
}

const std::string& CliTest::sampleConnection() {
    if (sample_.empty()) sample_ = createDatabase("claims.db", true);
    return sample_;
}

std::string CliTest::samplePath() {
    sampleConnection();
    return (folder_ / "claims.db").string();
}

Outcome CliTest::run(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"--db", sampleConnection()});
    return runTool(arguments);
}

void CliTest::execSql(const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(samplePath().c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    const std::string text = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    // Checked last, so that a failure, which returns at once, leaves neither the message nor the
    // database open.
    ASSERT_EQ(rc, SQLITE_OK) << text;
}

nlohmann::ordered_json parsed(const Outcome& run) {
    try {
        return nlohmann::ordered_json::parse(run.out);
    } catch (const nlohmann::json::exception& e) {
        ADD_FAILURE() << "not JSON (" << e.what() << "):\n" << run.out;
        return nullptr;
    }
}

}  // namespace halvoran::cli_testing
