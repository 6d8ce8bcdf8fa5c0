#include "core/app/CoreInit.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>

#include "core/event/WEventDispatchQueue.h"
#include "core/net/HttpMan.h"
#include "core/res/FileMap.h"
#include "core/res/ResUpdateMan.h"
#include "core/res/TAVFileUtils.h"
#include "core/thread/Thread.h"
#include "core/util/ClientUtils.h"
#include "core/util/Time.h"
#include "platform/engine/app/Director.h"

namespace tav {
namespace {

constexpr int kWorkersPerPriority = 4;
constexpr float kShortSide = 640;
constexpr float kMinLongSide = 852;
constexpr float kMaxLongSide = 1136;

void installFileUtils() {
  engine::FileUtils::setDelegate(TAVFileUtils::createFileUtils());
  if (!FileMap::isEnabled()) return;

  // What the updater has downloaded is found before what was packaged.
  std::vector<std::string> searchPaths;
  ResUpdateMan::getInstance()->addSearchPath(searchPaths);
  engine::FileUtils::getInstance()->setSearchPaths(searchPaths);
  FileMap::init();
}

void deliverEventsEveryFrame() {
  WEventDispatchQueue* queue = WEventDispatchQueue::getInstance();
  engine::Director::getInstance()->scheduler().scheduleEveryFrame(queue, "update",
                                                                  [queue](float seconds) { queue->update(seconds); });
}

float longSide(float along, float across) {
  return std::clamp(along * kShortSide / across, kMinLongSide, kMaxLongSide);
}

}  // namespace

void TAVCoreInit() {
  installFileUtils();
  srand48(Time::getTimeInSeconds());
  std::signal(SIGPIPE, SIG_IGN);
  Thread::recordMainThreadId();
  deliverEventsEveryFrame();
  HttpMan::getInstance()->init(
      {{HttpMan::kDownloadPriority, kWorkersPerPriority}, {HttpMan::kMessagePriority, kWorkersPerPriority}});
  ClientUtils::keepScreenOn();
}

void TAVSceneBuilderInit(bool portrait) {
  engine::Director& director = *engine::Director::getInstance();
  const auto [width, height] = director.view().frameSize;
  director.view().designSize =
      portrait ? engine::Size(kShortSide, longSide(height, width)) : engine::Size(longSide(width, height), kShortSide);
  director.setContentScale(1);
  engine::FileUtils::getInstance()->setSearchResolutionsOrder({"resources-iphonehd"});
}

}  // namespace tav
