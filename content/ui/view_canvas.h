// The screen canvas that every view of the game sits on.
#pragma once

namespace engine {
class Assets;
}

namespace content {

void RegisterViewCanvas(engine::Assets& assets);

}  // namespace content
