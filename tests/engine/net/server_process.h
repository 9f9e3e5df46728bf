// A test server in its own process on loopback: started with a command, it prints its ports on
// its first line; it is killed when this goes. Also makes a throw-away certificate for 127.0.0.1
// with the openssl command.
#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>

extern char** environ;

namespace engine::testing {

class ServerProcess {
public:
    explicit ServerProcess(std::vector<std::string> args) : m_args(std::move(args)) { Start(); }
    ~ServerProcess() { Stop(); }

    void Start() {
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("pipe failed");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<char*> argv;
        for (auto& a : m_args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            throw std::runtime_error("could not start " + m_args[0]);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        m_firstLine = ReadLine(out[0]);
        close(out[0]);
        if (m_firstLine.empty()) throw std::runtime_error("the test server did not start");
    }

    void Stop() {
        if (m_pid <= 0) return;
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        m_pid = 0;
    }

    // Starts it again with other arguments, after stopping it.
    void Restart(std::vector<std::string> args) {
        Stop();
        m_args = std::move(args);
        Start();
    }
    // Freezes and thaws the process: a server that hangs with its connections open.
    void Freeze() { kill(m_pid, SIGSTOP); }
    void Thaw() { kill(m_pid, SIGCONT); }

    // The numbers of the first line, in order.
    std::vector<int> Ports() const {
        std::istringstream in(m_firstLine);
        std::vector<int> ports;
        for (int p; in >> p;) ports.push_back(p);
        return ports;
    }

private:
    static std::string ReadLine(int fd) {
        std::string line;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) continue;
            char c;
            if (read(fd, &c, 1) != 1) break;
            if (c == '\n') return line;
            line += c;
        }
        return {};
    }

    std::vector<std::string> m_args;
    pid_t m_pid = 0;
    std::string m_firstLine;
};

// A self-signed certificate and key for 127.0.0.1 in the folder; returns false when openssl fails.
inline bool MakeTestCertificate(const std::filesystem::path& folder) {
    std::string command =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1"
        " -addext subjectAltName=IP:127.0.0.1 -keyout '" +
        (folder / "key.pem").string() + "' -out '" + (folder / "cert.pem").string() +
        "' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

}  // namespace engine::testing
