/*
 * Asks the phone for two repeating reminders when the component starts, each at its own time of
 * day and counted from today's date.
 */
#include "game/services/local_notification_manager.h"

#include "engine/device.h"

namespace {

using namespace std::chrono_literals;

// First due after one interval.
void Schedule(int id, std::chrono::days interval, std::chrono::minutes timeOfDay, std::string title,
              std::string message) {
  Device& device = Device::Current();
  device.phone.notifier.ScheduleRepeating(
      {.id = id,
       .firstTime = std::chrono::local_days(device.clock.Today()) + interval + timeOfDay,
       .interval = interval,
       .title = std::move(title),
       .message = std::move(message),
       .channel = "default",
       .background = {255, 0, 0, 255},
       .sound = true,
       .vibrate = true,
       .lights = true});
}

}  // namespace

void LocalNotificationManager::OnStart() {
  // Started on a Monday, id 2 is first due on Tuesday at 09:10 and id 3 on Wednesday at 19:30;
  // they then repeat every one and two days.
  Schedule(2, std::chrono::days(1), 9h + 10min, "Your daily bonus is ready to claim!!!", "CLAIM NOW");
  Schedule(3, std::chrono::days(2), 19h + 30min, "The King of Dark is HERE!!!",
           "Are you afraid of the Dark? Beat them!!!");
}
