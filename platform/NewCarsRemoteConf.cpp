/*
 * Fills the new-cars settings from JSON, each member from the key of its own name; without a
 * reader the untouched defaults are returned.
 */
#include "platform/NewCarsRemoteConf.h"

#include "platform/RemoteJsonReader.h"

NewCarsRemoteConf NewCarsRemoteConf::FromJson(std::string_view text) {
    NewCarsRemoteConf record;
    const auto reader = RemoteJsonReader::Open(text, "NewCarsRemoteConf");
    if (!reader) return record;
    reader->Read("new_users_sessions", record.new_users_sessions);
    reader->Read("old_users_sessions", record.old_users_sessions);
    reader->Read("enable", record.enable);
    return record;
}
