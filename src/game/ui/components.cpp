#include "engine/scene/component.h"

void RegisterMenuComponents() {}
