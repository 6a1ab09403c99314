#include "game/ui/widgets/button_sound.h"

void RegisterMenuComponents() { RegisterComponents<ButtonSound>(); }
