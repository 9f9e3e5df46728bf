/*
 * Builds the paths of block files, deletes them and deals with files that fail to load or save.
 * The header's Load and Save templates call the two report functions. A rejected file is renamed
 * before Load returns nothing, so a block built afresh can save to the usual path.
 */
#include "framework/data/ldata_helper.h"

#include <cerrno>
#include <system_error>

#include "engine/core/log.h"
#include "engine/device/device.h"

namespace DIderazodu {

namespace fs = std::filesystem;

fs::path LDataHelper::DeviceFolder() {
    return engine::Device::Current().dataFolder().root() / s_deviceFolderName;
}

fs::path LDataHelper::GetDevicePath(std::string_view fileName) { return DeviceFolder() / fileName; }

void LDataHelper::Delete(const fs::path& path) {
    std::error_code error;
    // remove returns false without an error when the file was missing, so the two cases need
    // separate tests.
    if (!fs::remove(path, error) && !error)
        Log("Can't delete, file " + path.string() + " does not exist!");
    else if (error)
        Log("Delete failed: " + error.message());
}

void LDataHelper::DeleteAllInDevice() {
    std::error_code error;
    const fs::path folder = DeviceFolder();
    if (!fs::is_directory(folder, error)) return;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        std::error_code ignored;
        // Takes regular files whatever their names, so copies kept as .bad go too; one that can't
        // be removed is skipped.
        if (entry.is_regular_file(ignored)) fs::remove(entry.path(), ignored);
    }
}

void LDataHelper::Log(std::string_view) {}

void LDataHelper::ReportLoadFailure(const fs::path& path, const engine::Failure& why) {
    // No file there (also when a file stands where the folder should be: the save says so).
    if (why.systemError == ENOENT || why.systemError == ENOTDIR) {
        Log("Can't load, file " + path.string() + " does not exist! creating new file");
        return;
    }
    // Moved aside now, so that the save of the fresh block can't overwrite it.
    fs::path bad = path;
    // += extends the name itself, where / would add a path level: Game.DataSettings becomes
    // Game.DataSettings.bad. The rename replaces an older .bad file, so just the latest rejected
    // one is kept.
    bad += ".bad";
    std::error_code error;
    fs::rename(path, bad, error);
    if (error)
        engine::log::Warning("Load failed: {} (could not keep it as {}: {})", why.message,
                             bad.filename().string(), error.message());
    else
        engine::log::Warning("Load failed: {} (kept as {})", why.message, bad.filename().string());
}

void LDataHelper::ReportSaveFailure(const engine::Failure& why) {
    engine::log::Warning("Save failed: {}", why.message);
}

}  // namespace DIderazodu
