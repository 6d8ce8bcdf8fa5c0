/*
 * Remembers the application from its construction to its destruction, so that other code can find
 * it.
 */
#include "platform/engine/app/Application.h"

namespace engine {
namespace {

Application* instance = nullptr;

}  // namespace

Application::Application() { instance = this; }
Application::~Application() { instance = nullptr; }
Application* Application::getInstance() { return instance; }

}  // namespace engine
