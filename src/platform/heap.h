#pragma once

namespace platform {

// Puts the main heap on the processor's large pages where the system allows it. A scene holds thousands of small
// objects strewn over tens of megabytes, and walking them each frame on ordinary pages costs the processor a page
// lookup for nearly every one. Call it first thing in main, before any thread starts.
void PreferLargePages();

}  // namespace platform
