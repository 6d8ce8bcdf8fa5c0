#pragma once

// The first steps of a launch. Each runs once, on the main thread.
namespace tav {

/// Installs the library's file access, makes this the main thread, and starts the event hand-over and the HTTP workers.
void TAVCoreInit();

/// Fits the design area to the window: 640 points on its short side and 852 to 1136 on its long one.
void TAVSceneBuilderInit(bool portrait);

/// Studio-made scenes need no preparation.
inline void TAVSceneStudioInit(bool /*portrait*/) {}

}  // namespace tav
