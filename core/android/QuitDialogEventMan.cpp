/*
 * Turns the confirmation of the Java quit dialog into an event, which the dispatcher itself
 * listens to.
 */
#include "core/android/QuitDialogEventMan.h"

#include <jni.h>

#include "platform/engine/app/Application.h"
#include "platform/engine/base/Immortal.h"

namespace tav {

QuitDialogEventMan* QuitDialogEventMan::getInstance() {
  static engine::Immortal<QuitDialogEventMan> instance;
  return instance.get();
}

// Listening from construction on, it hears even the event whose dispatch first creates it.
QuitDialogEventMan::QuitDialogEventMan() { addEventListener(kEventTypeApplicationWillQuit, this, onAppWillQuit); }

void QuitDialogEventMan::onAppWillQuit(WEvent*) {
  // Without an application there is nothing to send to the background.
  if (auto* application = engine::Application::getInstance()) application->applicationDidEnterBackground();
}

}  // namespace tav

extern "C" JNIEXPORT void Java_tav_utils_QuitDialog_applicationWillQuit(JNIEnv*, jclass) {
  tav::QuitDialogEventMan::getInstance()->dispatchEvent(tav::kEventTypeApplicationWillQuit);
}
