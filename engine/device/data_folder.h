// The folder where the game keeps what it writes: saves, preferences and the settings file. It
// follows XDG ($XDG_DATA_HOME/lastround, else ~/.local/share/lastround) unless the game is given
// another one, and it is created on demand.
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/device/result.h"

namespace engine {

class DataFolder {
public:
    explicit DataFolder(std::filesystem::path root);

    // The folder XDG names for this game. Fails only when neither XDG_DATA_HOME (which must be
    // absolute to count) nor a home folder is known.
    static Result<DataFolder> Default();

    const std::filesystem::path& root() const { return m_root; }
    std::filesystem::path File(std::string_view name) const { return m_root / name; }

    // Creates the folder when missing and checks that a file can be written in it: the check the
    // game makes at start. The failure is one line that names the folder and the cause.
    Result<> Prepare() const;

private:
    std::filesystem::path m_root;
};

}  // namespace engine
