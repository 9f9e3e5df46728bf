// Opening a web page in the player's browser (the store page, a link on a button). Only http and
// https addresses are opened, and never through a shell: the address is handed to the desktop's
// opener as one argument.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when the address is refused or nothing could be started to open it.
    virtual bool Open(std::string_view url) = 0;
};

// Opens nothing: the stand-in for a device without a browser.
class NoUrlOpener final : public UrlOpener {
public:
    bool Open(std::string_view) override { return false; }
};

// An http or https address with a host and no spaces or control characters.
bool IsWebUrl(std::string_view url);

// The desktop's opener: starts `xdg-open URL` (or the program given) without waiting for it.
class SystemUrlOpener final : public UrlOpener {
public:
    explicit SystemUrlOpener(std::string program = "xdg-open") : m_program(std::move(program)) {}
    bool Open(std::string_view url) override;

private:
    std::string m_program;
};

}  // namespace engine
