// violation: a folder that the engine's layer order does not name.
#pragma once
