// LDataBlock<T>: the base of a block of saved data, one instance per class for the whole
// process. The first `instance()` reads the block's file (or starts from the constructor's
// defaults when there is no usable one) and calls Init; from then on the block is written back
// whenever the application goes to the background, when it quits and on Save.
//
//   struct DataSettings : LDataBlock<DataSettings> {
//       LValue<float> _musicVolume{1};
//       template <class A> void Fields(A& a) { a("_musicVolume", _musicVolume); }
//   };
#pragma once

#include <memory>
#include <vector>

#include "framework/core/delegate.h"
#include "framework/core/mono_callback.h"
#include "framework/data/ldata_helper.h"

namespace DIderazodu {

class LDataBlockHelper {
public:
    // Every loaded block forgets its instance.
    static inline Event<> eventDelete;

    // Forgets every loaded block and deletes every block file on the device.
    static void ClearDeviceData() {
        eventDelete.Raise();
        LDataHelper::DeleteAllInDevice();
    }
};

template <class T>
class LDataBlock {
public:
    virtual ~LDataBlock() = default;

    static T& instance() {
        if (s_instance) return *s_instance;
        s_instance = LDataHelper::LoadFromDevice<T>(LDataHelper::FileName<T>());
        if (!s_instance) s_instance = std::make_unique<T>();
        s_instance->Init();
        return *s_instance;
    }

    static bool isLoaded() { return s_instance != nullptr; }

    static void Save() { LDataHelper::SaveToDevice<T>(instance(), LDataHelper::FileName<T>()); }

    // Forgets the instance and deletes the file. References to the old instance stay valid.
    static void Delete() {
        Forget();
        LDataHelper::DeleteInDevice(LDataHelper::FileName<T>());
    }

    // Set-up after load or creation; a block's override calls this first, then gives every
    // value its file lacked its default. Subscribes the class to pause, quit and delete once:
    // the handlers act on whichever instance the class holds when they run.
    virtual void Init() {
        LDataBlockHelper::eventDelete.Remove(Delegate<>::Static<&Forget>());
        LDataBlockHelper::eventDelete.Add(Delegate<>::Static<&Forget>());
        // A block first used while the application quits finds no hub and subscribes nothing.
        MonoCallback* hub = MonoCallback::Instance();
        if (!hub) return;
        hub->EventApplicationPause.Remove(Delegate<bool>::Static<&OnPause>());
        hub->EventApplicationPause.Add(Delegate<bool>::Static<&OnPause>());
        hub->EventApplicationQuit.Remove(Delegate<>::Static<&OnQuit>());
        hub->EventApplicationQuit.Add(Delegate<>::Static<&OnQuit>());
    }

private:
    static void OnPause(bool paused) {
        if (paused) Save();
    }
    static void OnQuit() { Save(); }
    static void Forget() {
        // Kept alive: code may still hold the old block, as it held it before the delete.
        if (s_instance) s_retired.push_back(std::move(s_instance));
    }

    static inline std::unique_ptr<T> s_instance;
    static inline std::vector<std::unique_ptr<T>> s_retired;
};

}  // namespace DIderazodu
