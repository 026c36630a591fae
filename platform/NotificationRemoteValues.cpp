/*
 * Fills the notification settings from JSON, each member from the key of its own name; without a
 * reader the record returns untouched, with both platform switches on and both numbers at 0.
 */
#include "platform/NotificationRemoteValues.h"

#include "platform/RemoteJsonReader.h"

NotificationRemoteValues NotificationRemoteValues::FromJson(std::string_view text) {
    NotificationRemoteValues record;
    const auto reader = RemoteJsonReader::Open(text, "NotificationRemoteValues");
    if (!reader) return record;
    reader->Read("enable_ios_notification", record.enable_ios_notification);
    reader->Read("enable_android_notification", record.enable_android_notification);
    reader->Read("cant_missions", record.cant_missions);
    reader->Read("cant_sessions", record.cant_sessions);
    return record;
}
