// Fixture for the layer check: a header at the bottom of the engine.
#pragma once
