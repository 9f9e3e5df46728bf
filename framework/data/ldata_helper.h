// LDataHelper: where data blocks live on the device and how one is read and written. Each block
// is one file in the folder "DIderazodu" of the data folder, holding the block's type name and
// its fields through the engine's serializer, and replaced atomically on every save. A file that
// can't be read is reported with a warning and moved aside as "<name>.bad", so that the next
// save doesn't destroy what might still be rescued; a missing file is the normal first run.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/type_name.h"
#include "engine/device/serializer.h"

namespace DIderazodu {

namespace detail {

// A block's file: its type, so that one block's file is never read as another's, and its fields.
template <class T>
struct BlockFile {
    std::string type;
    T block{};
    template <class A>
    void Fields(A& a) {
        a("type", type);
        a("block", block);
    }
};

}  // namespace detail

class LDataHelper {
public:
    static constexpr std::string_view s_deviceFolderName = "DIderazodu";

    // The name a block's file and its type tag carry: "Game.DataSettings".
    template <class T>
    static std::string FileName() {
        return engine::DottedName(engine::TypeName<T>());
    }

    // The folder "DIderazodu" in the running device's data folder.
    static std::filesystem::path DeviceFolder();
    static std::filesystem::path GetDevicePath(std::string_view fileName);

    template <class T>
    static std::unique_ptr<T> LoadFromDevice(std::string_view fileName) {
        return Load<T>(GetDevicePath(fileName));
    }
    template <class T>
    static void SaveToDevice(const T& data, std::string_view fileName) {
        Save<T>(data, GetDevicePath(fileName));
    }
    static void DeleteInDevice(std::string_view fileName) { Delete(GetDevicePath(fileName)); }

    // Nothing when there is no file or it can't be read as a T; callers then start afresh.
    template <class T>
    static std::unique_ptr<T> Load(const std::filesystem::path& path) {
        auto file = engine::LoadFile<detail::BlockFile<T>>(path);
        if (!file) {
            ReportLoadFailure(path, file.failure());
            return nullptr;
        }
        if (file->type != FileName<T>()) {
            ReportLoadFailure(path, engine::Fail("{}: holds \"{}\", not \"{}\"", path.string(),
                                                 file->type, FileName<T>()));
            return nullptr;
        }
        return std::make_unique<T>(std::move(file->block));
    }

    // A failure is logged and otherwise swallowed: the old file stays whole and the caller
    // carries on with what it has in memory.
    template <class T>
    static void Save(const T& data, const std::filesystem::path& path) {
        engine::WriteArchive archive;
        archive.BeginObject();
        archive("type", FileName<T>());
        archive("block", data);
        archive.EndObject();
        const auto saved = engine::WriteFileAtomically(path, engine::SealPayload(archive.Cbor()));
        if (!saved) ReportSaveFailure(saved.failure());
    }

    // Deletes the file if there is one; failures are swallowed.
    static void Delete(const std::filesystem::path& path);
    // Deletes every file directly in the device folder (subfolders stay).
    static void DeleteAllInDevice();

    // The diagnostic sink for the normal events of loading (a first run's missing file); silent.
    static void Log(std::string_view message);

private:
    static void ReportLoadFailure(const std::filesystem::path& path, const engine::Failure& why);
    static void ReportSaveFailure(const engine::Failure& why);
};

}  // namespace DIderazodu
